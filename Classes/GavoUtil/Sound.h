#pragma once

// Music and sound effects that respect the player's two switches. Main thread only.

#include <string_view>

/// Loops the file. With the music switched off it is loaded and paused, ready for when it is switched on.
void NtfPlayBkgMusic(std::string_view file);
void NtfPauseBkgMusic(bool pause);
void NtfStopBkgMusic();
bool IsBkgMusicPlaying();
float GetBkgVolume();
void SetBkgVolume(float volume);

/// 0 stands for no effect.
using SoundId = unsigned;

SoundId NtfPlaySound(std::string_view file, bool loop = false);

/// Stops the effect and sets the id to 0.
void NtfStopSound(SoundId& id);

/// The click of every button.
inline void NtfPlayDefBtnSnd() {
    NtfPlaySound("Sound/Click.mp3");
}
/// A card is dealt.
inline void NtfPlayLicensing() {
    NtfPlaySound("Sound/Licensing.mp3");
}
inline void NtfPlayClose() {
    NtfPlaySound("Sound/CloseClick.mp3");
}
inline void NtfPlayGuidge() {
    NtfPlaySound("Sound/guided_fly.mp3");
}
inline void NtfPlayBuy() {
    NtfPlaySound("Sound/buy_succeed.mp3");
}
inline void NtfPlayFraction() {
    NtfPlaySound("Sound/Fraction.mp3");
}
/// Menus open silently.
inline void NtfPlayDefMenuSnd() {}
