#pragma once

// What the game remembers between runs. Every write is on the disk before the call returns. Main thread only.

#include <string>
#include <string_view>

/// Every key in the store.
namespace setting {

constexpr std::string_view kPackCopied = "ANDROID_COPY_RESOURCE";
constexpr std::string_view kLocalVersion = "localVersion";
constexpr std::string_view kShowFps = "DbgFPS";
constexpr std::string_view kMusicOn = "BkgSndOn";
constexpr std::string_view kEffectsOn = "MusicOn";  ///< Despite its text, this is the switch for sound effects.
constexpr std::string_view kFourColorCards = "FourColorCrd";
constexpr std::string_view kAutoSeat = "AutoSeat";
constexpr std::string_view kCardFaceStyle = "CardFaceStyle";
constexpr std::string_view kCardBackStyle = "CardBkgStyle";
constexpr std::string_view kHeadIcon = "HeadIcon";
constexpr std::string_view kAvatarUrl = "avatarUrl";
constexpr std::string_view kNickName = "nickName";
constexpr std::string_view kOpenId = "openId";
constexpr std::string_view kAccessToken = "accessToken";
constexpr std::string_view kLoginType = "loginType";
constexpr std::string_view kGuestAccount = "LastAcc";
constexpr std::string_view kTypedAccount = "LastAcc2";
constexpr std::string_view kPasswordLength = "PassLen";
constexpr std::string_view kPasswordDigest = "PassSav";  ///< A credential: stored encrypted.
constexpr std::string_view kLastServer = "LastSvr";
constexpr std::string_view kSkipStory = "SkipStory";
constexpr std::string_view kPickedImage = "ImagePicker_Image";

}  // namespace setting

int GetZunInt(std::string_view key, int fallback = 0);
bool GetZunBool(std::string_view key, bool fallback = false);
float GetZunFloat(std::string_view key, float fallback = 0);
double GetZunDouble(std::string_view key, double fallback = 0);
std::string GetZunString(std::string_view key, std::string_view fallback = {});

void SetZunInt(std::string_view key, int value);
void SetZunBool(std::string_view key, bool value);
void SetZunFloat(std::string_view key, float value);
void SetZunDouble(std::string_view key, double value);
void SetZunString(std::string_view key, std::string_view value);
