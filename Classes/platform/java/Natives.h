#pragma once

#include <optional>
#include <string>

/// What the host calls in the game, on any thread. A result of 0 means success.
namespace natives {

/// A Java string that may be null.
using Text = std::optional<std::string>;

void setPackageName(const std::string& name);

void OnLoginCallback(const std::string& channelAccount, const std::string& token);
void OnPayCallback();

/// Tells the photo panel which file was chosen, and closes it.
void setSelecedImg(const std::string& path);
void OnPickPhotoFromGallery(int result, const Text& path);
void OnPickImageFromCamera(int result, const Text& path);
void OnCropImage(int result, const Text& path);

/// Whether the web view may go to the URL.
bool onRequestURL(const std::string& url);
void OnPageFinished(const Text& url);

}  // namespace natives
