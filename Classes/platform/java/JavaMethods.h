#pragma once

#include "platform/java/JavaHost.h"

/// Every method of the application's Java part that the game calls.
namespace java {

constexpr std::string_view kSysUtil = "com/qmtwk/common/SysUtil";
constexpr std::string_view kHelper = "com/qmtwk/common/GavoJniHelper";

constexpr JavaMethod OnInstance(std::string_view className, std::string_view name, std::string_view signature) {
    return {JavaMethod::Kind::Instance, className, name, signature};
}

constexpr JavaMethod OnClass(std::string_view className, std::string_view name, std::string_view signature) {
    return {JavaMethod::Kind::Static, className, name, signature};
}

constexpr std::string_view kGivesText = "()Ljava/lang/String;";
constexpr std::string_view kTakesText = "(Ljava/lang/String;)V";
constexpr std::string_view kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

constexpr auto kLogin = OnInstance(kSysUtil, "login", "()V");
constexpr auto kLogout = OnInstance(kSysUtil, "logout", "()V");
/// Bill number, account, product, price in fen, coin pack id.
constexpr auto kPay = OnInstance(kSysUtil, "pay", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V");

constexpr auto kExternalStorage = OnInstance(kSysUtil, "getExternalStorageDirectory", kGivesText);
constexpr auto kClipboard = OnInstance(kSysUtil, "getClipboardContent", kGivesText);
constexpr auto kAppVersion = OnClass(kHelper, "GetAppVersion", kGivesText);
constexpr auto kCity = OnClass(kHelper, "GetMyCity", kGivesText);

/// The file to save the picture in.
constexpr auto kPickFromGallery = OnInstance(kSysUtil, "pickPhotoFromGallery", "(Ljava/lang/String;)Z");
constexpr auto kPickFromCamera = OnInstance(kSysUtil, "pickImageFromCamera", kTakesText);
/// Source file, target file.
constexpr auto kCropImage = OnInstance(kSysUtil, "cropImage", "(Ljava/lang/String;Ljava/lang/String;)Z");

/// x, y from the top, width and height in frame pixels; the URL's bytes.
constexpr auto kShowWebView = OnClass(kSysUtil, "showWebView", "(IIII[B)V");
constexpr auto kHideWebView = OnClass(kSysUtil, "hideWebView", "()V");
constexpr auto kLockWebView = OnClass(kHelper, "GavoLockWebView", "(Z)V");
constexpr auto kCloseWebView = OnClass(kHelper, "GavoCloseWebView", "()V");

/// Application id, channel id.
constexpr auto kStartAnalytics = OnClass(kHelper, "InitTalkingDataGA", kTakesTwoTexts);

}  // namespace java
