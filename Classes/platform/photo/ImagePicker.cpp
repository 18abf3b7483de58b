/*
 * Starts a pick through ImagePickerAndroid and gives the picture to the receiver of the latest
 * request. The receiver is stored and this picker registered as delegate before the host is asked,
 * so that an answer finds both in place.
 */
#include "platform/photo/ImagePicker.h"

#include <utility>

#include "GavoUtil/Log.h"
#include "GavoUtil/Settings.h"
#include "platform/photo/ImagePickerAndroid.h"

void ImagePicker::pickImageFromAlbum(ImageReceiver receiver) {
    setCallback(std::move(receiver));
    EngineLog("ImagePicker::pickImageFromAlbum");
    // shared_from_this needs a picker already owned by a shared_ptr. The delegate's share then
    // keeps it alive if the panel goes first.
    ImagePickerAndroid::sharedInstance()->SetDelegate(shared_from_this());
    ImagePickerAndroid::sharedInstance()->PickPhotoFromGallery();
}

void ImagePicker::pickImageFromCamera(ImageReceiver receiver) {
    setCallback(std::move(receiver));
    ImagePickerAndroid::sharedInstance()->SetDelegate(shared_from_this());
    ImagePickerAndroid::sharedInstance()->PickImageFromCamera();
}

void ImagePicker::onImageData(std::string_view bytes) {
    EngineLog("ImagePicker::onImageData");
    // Empties receiver_ before the call, so that a receiver which starts the next pick does not
    // have its new receiver wiped afterwards.
    std::exchange(receiver_, {})(0, bytes);
}

std::optional<std::string> ImagePicker::pickerImageFile() {
    std::string path = GetZunString(setting::kPickedImage);
    if (path.empty()) return std::nullopt;
    return path;
}
