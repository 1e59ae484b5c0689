#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// The desktop's sound system: SDL2_mixer, music on its music stream, effects on mixing
// channels. Decoded effects are kept by path, since the game replays the same few sounds.
class SdlMixerAudioBackend : public engine::AudioBackend {
public:
    // Opens the audio device; null when there is none, with one log line saying that sound is
    // off and why (the sound libraries' own complaints are kept off the terminal).
    static std::unique_ptr<SdlMixerAudioBackend> open();
    ~SdlMixerAudioBackend() override;

    std::string describe() const override;

    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    bool playMusic(const std::string& name, const std::string& fullPath, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    bool playEffect(int id, const std::string& name, const std::string& fullPath,
                    bool loop) override;
    void stopEffect(int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    // Whether the effect started with `id` is still sounding (a finished or stopped one is not).
    bool isEffectPlaying(int id) const;

private:
    SdlMixerAudioBackend() = default;
    Mix_Chunk* loadChunk(const std::string& fullPath);
    int channelOf(int id) const;

    Mix_Music* _music = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> _chunks;
    // The effect id that last started on each channel.
    std::vector<int> _channelOwners;
};
