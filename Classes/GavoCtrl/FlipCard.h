#pragma once

#include <string_view>

#include "GavoCtrl/Engine.h"

/// A card that turns over around its upright axis. Its position is its centre, and it starts face down.
class CZunOrbitImg : public Sprite {
public:
    /// Receives the back's picture when the card lies face up.
    using Opened = Callback<void(Node*)>;

    static CZunOrbitImg* create(std::string_view faceFile, std::string_view backFile);

    Sprite* Face() const { return face_; }
    Sprite* Back() const { return back_; }

    /// Shows both sides at this size.
    void SetScale(Size size);
    void openCard(float seconds, Opened opened = {}) { openDelay(seconds, 0, std::move(opened)); }
    void openDelay(float seconds, float delay, Opened opened = {});
    /// Shows one side at once.
    void openInCard(bool faceUp);
    /// The face swings back into place.
    void RunShake();

protected:
    /// The back may be null.
    void SetSides(Sprite* face, Sprite* back, int z);

private:
    Sprite* face_ = nullptr;
    Sprite* back_ = nullptr;
};

/// The same card with other faces.
class CZunOrbitImgOther final : public CZunOrbitImg {
public:
    /// A card that has only a face.
    static CZunOrbitImgOther* create(std::string_view faceFile);
    /// A blank face with a large pip and a corner index on it.
    static CZunOrbitImgOther* create(std::string_view pipFile, std::string_view indexFile, std::string_view backFile);
};

/// A card that turns over by being squeezed flat and drawn out again.
class CZunScaleTo final : public Node {
public:
    static CZunScaleTo* create(std::string_view faceFile, std::string_view backFile);

    void openCard();
    void openInCard(bool faceUp);

private:
    Sprite* face_ = nullptr;
    Sprite* back_ = nullptr;
};
