#pragma once

#include <memory>
#include <string>

#include "GavoCtrl/GavoLayer.h"
#include "platform/photo/ImagePicker.h"

/// The sheet that slides up to ask where a photo should come from: the album or the camera.
class CZnImgPicker final : public CZunLayer {
public:
    using Listener = Callback<void(CZnImgPicker*)>;

    static CZnImgPicker* create();

    /// Told when a file has been chosen, which it reads from ChosenPath().
    void SetListener(Listener listener) { listener_ = std::move(listener); }
    const std::string& ChosenPath() const { return chosen_path_; }

    /// Gets the chosen picture's bytes.
    void SetOnImageDataFunc(ImageReceiver receiver) { receiver_ = std::move(receiver); }

    /// Takes the host's choice and leaves. An empty path is no choice.
    void CallListener(const std::string& path);
    void ExitScene();

    void NtfEnterScene() override;
    void NtfExitScene() override { ExitScene(); }
    bool touchBegan(const Touch& touch) override;

private:
    enum Child { kSheet = 1000 };

    bool init() override;
    void OnClickPhoto() { picker_->pickImageFromAlbum(receiver_); }
    void OnClickCamera() { picker_->pickImageFromCamera(receiver_); }
    void OnClickCancel() { ExitScene(); }

    std::string chosen_path_;
    Listener listener_;
    ImageReceiver receiver_;
    std::shared_ptr<ImagePicker> picker_ = std::make_shared<ImagePicker>();
};

/// Hands the host's choice to the panel, if that is open.
void GavoSelImage(const std::string& path);
