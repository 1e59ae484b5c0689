#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One background music track and any number of sound effects. Names are resolved through
// FileUtils; a file that is missing or cannot be decoded is logged and plays nothing.
// Until a host installs its sound system, requests go to a RecordingAudioBackend.
class AudioEngine {
public:
    static constexpr int kInvalidId = -1;

    static AudioEngine& getInstance();

    // Replaces the sound system (stopping everything on the old one). Null installs a fresh
    // RecordingAudioBackend. Volumes carry over to the new backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& getBackend() { return *_backend; }

    // Starts `name` from its beginning, replacing the current music.
    void playBackgroundMusic(const std::string& name, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Playing and not paused.
    bool isBackgroundMusicPlaying() const;
    // The name last started, "" after a stop or when the last start failed.
    const std::string& getCurrentBackgroundMusic() const { return _musicName; }
    // Volumes are clamped to [0, 1].
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return _musicVolume; }

    // The id of this play (positive, never reused), or kInvalidId when nothing plays.
    int playEffect(const std::string& name, bool loop = false);
    void stopEffect(int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return _effectsVolume; }

private:
    AudioEngine();
    void reportBackend();

    std::unique_ptr<AudioBackend> _backend;
    std::string _backendDescription;
    std::string _musicName;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    int _nextEffectId = 1;
};

}  // namespace engine
