/*
 * Plays music and sound effects through SDL2_mixer. open() starts the audio subsystem and the
 * device and returns a backend only when both work, so the other methods can assume an open mixer.
 * Music is a single stream held in _music, while effects come from the _chunks cache and play on
 * whichever channel is free. _channelOwners links the caller's effect ids to those channels, and
 * stopping or querying an effect goes through it. SDL itself must stay up until the destructor has
 * run.
 */
#include "hosts/desktop/SdlMixerAudioBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"

namespace {

constexpr int kEffectChannels = 32;
// Marks a channel without an owner, so effect ids must not be 0: channelOf(0) would match a free
// channel.
constexpr int kNoOwner = 0;

// Standard error goes to /dev/null while it lives (restored on the way out).
class QuietStandardError {
public:
    QuietStandardError() {
        // Text already buffered is flushed first, so it still reaches the real standard error.
        std::fflush(stderr);
        _saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // If either descriptor is missing, standard error simply stays as it was.
        if (_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        if (_saved < 0) return;
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved = -1;
};

int mixerVolume(float volume) {
    // Adding 0.5 rounds to the nearest step. MIX_MAX_VOLUME is 128, so 0.7 becomes 90 and 1.0
    // becomes the full 128. Volumes are expected between 0 and 1, as nothing is clamped here.
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open() {
    std::string failure;
    {
        // Sound libraries print a page of complaints of their own when there is no device; the
        // player gets one line saying why sound is off instead.
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = std::string("no sound system could be started (") + SDL_GetError() + ")";
        } else {
            Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
                // The error text is copied before the mixer and the subsystem are shut down again,
                // and it is logged after the block, once standard error is back.
                failure = std::string("no sound device could be opened (") + Mix_GetError() + ")";
                Mix_Quit();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (!failure.empty()) {
        engine::log("audio: sound is off: %s", failure.c_str());
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    const int channels = Mix_AllocateChannels(kEffectChannels);
    // Sized by the number of channels the mixer really granted, not by the number asked for.
    backend->_channelOwners.assign(static_cast<size_t>(channels), kNoOwner);
    return backend;
}

std::string SdlMixerAudioBackend::describe() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("SDL2_mixer on the ") + (driver ? driver : "unknown") + " audio driver";
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Playback stops before any sound data is freed, and the data is freed before the device
    // closes.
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
    // The old track goes first, so a failed call leaves silence rather than the previous music.
    stopMusic();
    if (fullPath.empty()) return false;
    _music = Mix_LoadMUS(fullPath.c_str());
    if (!_music) {
        engine::log("audio: cannot decode music %s (%s)", name.c_str(), Mix_GetError());
        return false;
    }
    // For music 1 means play once and -1 loops forever. If playing fails, _music stays loaded
    // until the next stopMusic() or the destructor frees it.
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
    // The mixer still reports paused music as playing, hence the separate check for a pause.
    return _music && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* SdlMixerAudioBackend::loadChunk(const std::string& fullPath) {
    const auto cached = _chunks.find(fullPath);
    if (cached != _chunks.end()) return cached->second;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    // Failed loads are not remembered, so the next request tries the file again. Cached chunks
    // stay until the destructor frees them, which keeps their pointers valid while channels play
    // them.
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
    // Channel -1 asks for the first free one. The last argument counts extra repeats, so 0 plays
    // once, unlike the 1 used for music. When all channels are busy the result is -1 and the
    // effect is dropped.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= _channelOwners.size()) {
        engine::log("audio: no free channel for %s", name.c_str());
        return false;
    }
    // Overwrites the id of an effect that finished here earlier, so from now on channelOf() no
    // longer finds that older id.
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
    // An effect that ends by itself keeps its table entry, so the mixer has to confirm that the
    // channel is still active. A paused effect counts as playing.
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
    // Clearing the table makes later stopEffect() calls for the old ids do nothing.
    std::fill(_channelOwners.begin(), _channelOwners.end(), kNoOwner);
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    Mix_Volume(-1, mixerVolume(volume));
}
