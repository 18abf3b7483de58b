#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Music and effects. Without a sound device everything works the same, silently; a missing or damaged file gives
/// one log line and silence. Main thread only.
namespace engine::audio {

/// Opens the sound device. The host calls it; false leaves the game silent.
bool openDevice();
/// Stops everything and frees the sounds and the device.
void shutDown();

void playMusic(std::string_view file, bool loop);
void pauseMusic();
void resumeMusic();
/// Stops the music and frees it.
void stopMusic();
/// False while it is paused.
bool isMusicPlaying();
/// Volumes are 0 to 1.
float musicVolume();
void setMusicVolume(float volume);

/// Never 0 for an effect that was started.
using EffectId = unsigned;
EffectId playEffect(std::string_view file, bool loop = false);
void stopEffect(EffectId id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
float effectsVolume();
void setEffectsVolume(float volume);

/// The files of the latest effects, oldest first, since this was last called.
std::vector<std::string> takeRecentEffects();
/// Whether a file can be played; needs an open device.
bool canDecode(std::string_view file);

}  // namespace engine::audio
