#include "engine/services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "engine/services/Files.h"

namespace engine::audio {
namespace {

constexpr int kChannels = 24;
constexpr size_t kRecentEffects = 256;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Stream = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

/// The mixer decodes the music as it plays, so its bytes must outlive the stream.
std::string musicBytes;
Stream music;
bool deviceOpen = false;
bool musicStarted = false;
bool musicPaused = false;
float musicLevel = 1;
float effectsLevel = 1;
std::map<std::string, Chunk, std::less<>> chunks;
std::array<EffectId, kChannels> effectOnChannel{};
EffectId lastEffect = 0;
std::vector<std::string> recentEffects;

SDL_RWops* readerOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int mixerLevel(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

Chunk decode(std::string_view file) {
    const auto bytes = files::readResource(file);
    if (!bytes || !deviceOpen) return nullptr;
    Chunk chunk(Mix_LoadWAV_RW(readerOf(*bytes), 1));
    if (!chunk) files::reportBadResource(file, "not a sound");
    return chunk;
}

Mix_Chunk* cachedEffect(std::string_view file) {
    auto found = chunks.find(file);
    if (found == chunks.end()) found = chunks.emplace(file, decode(file)).first;
    return found->second.get();
}

}  // namespace

bool openDevice() {
    if (deviceOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    deviceOpen = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!deviceOpen) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    chunks.clear();
    return true;
}

void shutDown() {
    stopMusic();
    stopAllEffects();
    chunks.clear();
    recentEffects.clear();
    musicLevel = effectsLevel = 1;
    if (!std::exchange(deviceOpen, false)) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(std::string_view file, bool loop) {
    stopMusic();
    auto bytes = files::readResource(file);
    musicStarted = bytes.has_value();
    if (!bytes || !deviceOpen) return;

    musicBytes = std::move(*bytes);
    music.reset(Mix_LoadMUS_RW(readerOf(musicBytes), 1));
    musicStarted = music && Mix_PlayMusic(music.get(), loop ? -1 : 1) == 0;
    if (!musicStarted) files::reportBadResource(file, "not music");
}

void pauseMusic() {
    musicPaused = true;
    if (deviceOpen) Mix_PauseMusic();
}

void resumeMusic() {
    musicPaused = false;
    if (deviceOpen) Mix_ResumeMusic();
}

void stopMusic() {
    music.reset();
    musicBytes = std::string();
    musicStarted = musicPaused = false;
}

bool isMusicPlaying() {
    return musicStarted && !musicPaused && (!deviceOpen || Mix_PlayingMusic());
}

float musicVolume() {
    return musicLevel;
}

void setMusicVolume(float volume) {
    musicLevel = std::clamp(volume, 0.f, 1.f);
    if (deviceOpen) Mix_VolumeMusic(mixerLevel(musicLevel));
}

EffectId playEffect(std::string_view file, bool loop) {
    if (recentEffects.size() == kRecentEffects) recentEffects.erase(recentEffects.begin());
    recentEffects.emplace_back(file);
    ++lastEffect;
    if (Mix_Chunk* chunk = cachedEffect(file)) {
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel >= 0) effectOnChannel.at(static_cast<size_t>(channel)) = lastEffect;
    }
    return lastEffect;
}

void stopEffect(EffectId id) {
    const auto found = std::ranges::find(effectOnChannel, id);
    if (deviceOpen && found != effectOnChannel.end())
        Mix_HaltChannel(static_cast<int>(found - effectOnChannel.begin()));
}

void stopAllEffects() {
    if (deviceOpen) Mix_HaltChannel(-1);
}

void pauseAllEffects() {
    if (deviceOpen) Mix_Pause(-1);
}

void resumeAllEffects() {
    if (deviceOpen) Mix_Resume(-1);
}

float effectsVolume() {
    return effectsLevel;
}

void setEffectsVolume(float volume) {
    effectsLevel = std::clamp(volume, 0.f, 1.f);
    if (deviceOpen) Mix_Volume(-1, mixerLevel(effectsLevel));
}

std::vector<std::string> takeRecentEffects() {
    return std::exchange(recentEffects, {});
}

bool canDecode(std::string_view file) {
    return decode(file) != nullptr;
}

}  // namespace engine::audio
