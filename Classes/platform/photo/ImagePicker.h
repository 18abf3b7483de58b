#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

/// Takes the result 0 and an encoded picture.
using ImageReceiver = engine::Callback<void(int result, std::string_view bytes)>;

class ImagePickerDelegate {
public:
    virtual ~ImagePickerDelegate() = default;
    virtual void onImageData(std::string_view bytes) = 0;
};

/// Asks the host for a photo and hands it to a receiver, once for each pick. It is shared, because the host may answer
/// after the panel that asked has closed.
class ImagePicker final : public ImagePickerDelegate, public std::enable_shared_from_this<ImagePicker> {
public:
    void setCallback(ImageReceiver receiver) { receiver_ = std::move(receiver); }
    void pickImageFromAlbum(ImageReceiver receiver);
    void pickImageFromCamera(ImageReceiver receiver);
    void onImageData(std::string_view bytes) override;

    /// The file that createSpriteWithImageData last kept.
    static std::optional<std::string> pickerImageFile();

private:
    ImageReceiver receiver_;
};
