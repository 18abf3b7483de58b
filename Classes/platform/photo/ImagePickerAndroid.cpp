/*
 * Carries a pick from the request to the picture's bytes. An album photo goes from the host's
 * answer straight to OnImageFile; a camera photo is first sent to the cropper, and reaches
 * OnImageFile from the cropper's answer. The file is read on the main thread and its bytes go to
 * the delegate set last. A step that fails ends the pick without word to the delegate.
 */
#include "platform/photo/ImagePickerAndroid.h"

#include <cstdio>

#include "GavoUtil/FileData.h"
#include "GavoUtil/Log.h"
#include "engine/base/Clock.h"
#include "platform/java/CallFunctionImmediately.h"
#include "platform/java/Device.h"
#include "platform/java/JavaMethods.h"
#include "platform/photo/ImagePicker.h"

ImagePickerAndroid* ImagePickerAndroid::sharedInstance() {
    static ImagePickerAndroid instance;
    return &instance;
}

bool ImagePickerAndroid::PickPhotoFromGallery() {
    const std::string target = GetWritablePath() + "gallery.jpg";
    EngineLog("PickPhotoFromGallery, file:%s", target.c_str());
    return AskJava<bool>(java::kPickFromGallery, {target}).value_or(false);
}

bool ImagePickerAndroid::PickImageFromCamera() {
    const auto folder = SysUtil::sharedInstance()->GetExternalStorageDirectory();
    // Without external storage there is nowhere to put the photo, so the camera is not opened.
    if (!folder) return false;
    // The time sets one photo's name apart from the next. The path is kept in the static so that
    // DeleteCameraFile can find the photo after cropping.
    s_strCameraFile = *folder + "vcamera_" + std::to_string(engine::clock::wallSeconds()) + ".jpg";
    EngineLog("PickImageFromCamera file:%s", s_strCameraFile.c_str());
    return CallJava(java::kPickFromCamera, {s_strCameraFile}).has_value();
}

bool ImagePickerAndroid::CropImage(const std::string& source) {
    const std::string target = GetWritablePath() + "camera.jpg";
    EngineLog("CropImage, srcfile:%s,dstfile:%s", source.c_str(), target.c_str());
    return AskJava<bool>(java::kCropImage, {source, target}).value_or(false);
}

void ImagePickerAndroid::OnPickPhotoFromGallery(int result, const std::string& path) {
    if (result == kPicked) CallFunctionImmediately([this, path] { OnImageFile(path); });
}

void ImagePickerAndroid::OnPickImageFromCamera(int result, const std::string& path) {
    // Needs no queueing, as it only asks the host again; the delegate is not reached until the
    // crop has been answered.
    if (result == kPicked) CropImage(path);
}

void ImagePickerAndroid::OnCropImage(int result, const std::string& path) {
    CallFunctionImmediately([this, result, path] {
        // Done whether or not the crop succeeded: the cropped picture has a file of its own, so
        // the photo is no longer needed.
        DeleteCameraFile();
        if (result == kPicked) OnImageFile(path);
    });
}

void ImagePickerAndroid::DeleteCameraFile() {
    if (s_strCameraFile.empty()) return;
    EngineLog("delete temp camera file:%s", s_strCameraFile.c_str());
    std::remove(s_strCameraFile.c_str());
    // Cleared so that a further call, with no new photo taken, does nothing.
    s_strCameraFile.clear();
}

void ImagePickerAndroid::OnImageFile(const std::string& path) {
    EngineLog("STRFILE:%s", path.c_str());
    const auto bytes = ZunReadFile(path);
    if (!bytes) return;
    const int length = static_cast<int>(bytes->size());
    EngineLog("count the file content len = %d", length);
    EngineLog("has read Length = %d", length);
    // A copy, since the receiver may start the next pick.
    if (const auto delegate = delegate_) delegate->onImageData(*bytes);
}
