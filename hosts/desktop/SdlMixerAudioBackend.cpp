#include "hosts/desktop/SdlMixerAudioBackend.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"

namespace {

constexpr int kEffectChannels = 32;
constexpr int kNoOwner = 0;

int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log("audio: no audio device (%s); sounds are off", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::log("audio: cannot open the mixer (%s); sounds are off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    const int channels = Mix_AllocateChannels(kEffectChannels);
    backend->_channelOwners.assign(static_cast<size_t>(channels), kNoOwner);
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (_music) Mix_FreeMusic(_music);
    for (auto& entry : _chunks)
        Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioBackend::playMusic(const std::string& name, const std::string& fullPath,
                                     bool loop) {
    stopMusic();
    if (fullPath.empty()) return false;
    _music = Mix_LoadMUS(fullPath.c_str());
    if (!_music) {
        engine::log("audio: cannot decode music %s (%s)", name.c_str(), Mix_GetError());
        return false;
    }
    if (Mix_PlayMusic(_music, loop ? -1 : 1) != 0) {
        engine::log("audio: cannot play music %s (%s)", name.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void SdlMixerAudioBackend::stopMusic() {
    Mix_HaltMusic();
    if (_music) Mix_FreeMusic(_music);
    _music = nullptr;
}

void SdlMixerAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
    return _music && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* SdlMixerAudioBackend::loadChunk(const std::string& fullPath) {
    const auto cached = _chunks.find(fullPath);
    if (cached != _chunks.end()) return cached->second;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (chunk) _chunks.emplace(fullPath, chunk);
    return chunk;
}

bool SdlMixerAudioBackend::playEffect(int id, const std::string& name, const std::string& fullPath,
                                      bool loop) {
    if (fullPath.empty()) return false;
    Mix_Chunk* chunk = loadChunk(fullPath);
    if (!chunk) {
        engine::log("audio: cannot decode effect %s (%s)", name.c_str(), Mix_GetError());
        return false;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= _channelOwners.size()) {
        engine::log("audio: no free channel for %s", name.c_str());
        return false;
    }
    _channelOwners[static_cast<size_t>(channel)] = id;
    return true;
}

int SdlMixerAudioBackend::channelOf(int id) const {
    for (size_t channel = 0; channel < _channelOwners.size(); ++channel) {
        if (_channelOwners[channel] == id) return static_cast<int>(channel);
    }
    return -1;
}

bool SdlMixerAudioBackend::isEffectPlaying(int id) const {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerAudioBackend::stopEffect(int id) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    // A channel that finished on its own may since have been taken by a newer effect; the
    // owner table says which id started there last, so only that one is halted.
    Mix_HaltChannel(channel);
    _channelOwners[static_cast<size_t>(channel)] = kNoOwner;
}

void SdlMixerAudioBackend::pauseAllEffects() {
    Mix_Pause(-1);
}

void SdlMixerAudioBackend::resumeAllEffects() {
    Mix_Resume(-1);
}

void SdlMixerAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(_channelOwners.begin(), _channelOwners.end(), kNoOwner);
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    Mix_Volume(-1, mixerVolume(volume));
}
