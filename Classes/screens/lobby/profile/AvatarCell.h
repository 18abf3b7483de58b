#pragma once

#include "GavoCtrl/Button.h"
#include "GavoCtrl/Cell.h"

/// One avatar of the avatar choice, above its button.
class AvatarCell final : public CZunCell {
public:
    /// An empty file name gives the default avatar.
    explicit AvatarCell(std::string picture) : picture_(std::move(picture)) {}

    /// Lights the cell and gilds its ring.
    void Highlight(bool on);

    // Each replaces the button.
    void OfferUnlock(CZunButton::Handler unlock);
    void Offer(std::string_view caption, CZunButton::Handler handler);
    bool IsLocked() const { return child(kLock) != nullptr; }
    /// Whether the button says that this is the player's avatar.
    void MarkChosen(bool chosen);

private:
    enum Child { kButton = 5002, kLock = 5005 };

    bool init() override;

    std::string picture_;
    Sprite* ring_ = nullptr;
};
