/*
 * Passes music and effect calls on to the engine's audio service, and asks the saved settings when
 * a track or an effect is started.
 */
#include "GavoUtil/Sound.h"

#include <utility>

#include "GavoUtil/Settings.h"
#include "engine/services/Audio.h"

namespace audio = engine::audio;

void NtfPlayBkgMusic(std::string_view file) {
    audio::playMusic(file, /*loop=*/true);
    if (!GetZunBool(setting::kMusicOn, true)) audio::pauseMusic();
}

void NtfPauseBkgMusic(bool pause) {
    if (pause) {
        audio::pauseMusic();
    } else {
        audio::resumeMusic();
    }
}

void NtfStopBkgMusic() {
    audio::stopMusic();
}

bool IsBkgMusicPlaying() {
    return audio::isMusicPlaying();
}

float GetBkgVolume() {
    return audio::musicVolume();
}

void SetBkgVolume(float volume) {
    audio::setMusicVolume(volume);
}

SoundId NtfPlaySound(std::string_view file, bool loop) {
    // With effects switched off the answer is 0, an id that NtfStopSound ignores.
    return GetZunBool(setting::kEffectsOn, true) ? audio::playEffect(file, loop) : 0;
}

void NtfStopSound(SoundId& id) {
    // The id is already 0 when stopEffect runs, so a second stop does nothing.
    if (id != 0) audio::stopEffect(std::exchange(id, 0));
}
