#pragma once

#include <memory>
#include <string>

class ImagePickerDelegate;

/// Drives the host's album, camera and cropper. A camera photo is cropped before it is delivered.
class ImagePickerAndroid {
public:
    /// The host's result code for success.
    static constexpr int kPicked = 0;

    static ImagePickerAndroid* sharedInstance();

    void SetDelegate(std::shared_ptr<ImagePickerDelegate> delegate) { delegate_ = std::move(delegate); }

    bool PickPhotoFromGallery();
    bool PickImageFromCamera();

    // The host's answers, on any thread.
    void OnPickPhotoFromGallery(int result, const std::string& path);
    void OnPickImageFromCamera(int result, const std::string& path);
    void OnCropImage(int result, const std::string& path);

private:
    static bool CropImage(const std::string& source);
    void OnImageFile(const std::string& path);
    static void DeleteCameraFile();

    static inline std::string s_strCameraFile;
    std::shared_ptr<ImagePickerDelegate> delegate_;
};
