#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One request the audio engine made, as the recording backend saw it.
struct AudioRequest {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        PauseAllEffects,
        ResumeAllEffects,
        StopAllEffects,
        EffectsVolume,
    };
    Kind kind = Kind::PlayMusic;
    std::string name;      // the name asked for (play requests)
    std::string resolved;  // the full path, or "missing" (play requests)
    int id = 0;            // the effect's id (effect requests)
    bool loop = false;
    float volume = 0.0f;  // volume requests

    // A one-line text such as "playEffect 3 sound/a.mp3 loop" or "playMusic bg.mp3 missing".
    std::string describe() const;
};

// The sound system of tests and headless runs: plays nothing, keeps every request in order,
// and tracks what would be audible, so a test can ask what music and effects are on.
class RecordingAudioBackend : public AudioBackend {
public:
    std::string describe() const override { return "the recording backend (nothing is heard)"; }
    bool playMusic(const std::string& name, const std::string& fullPath, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return !_musicName.empty() && !_musicPaused; }
    void setMusicVolume(float volume) override;

    bool playEffect(int id, const std::string& name, const std::string& fullPath,
                    bool loop) override;
    void stopEffect(int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    const std::vector<AudioRequest>& requests() const { return _requests; }
    // The requests' one-line texts, in order.
    std::vector<std::string> describeRequests() const;
    void clearRequests() { _requests.clear(); }

    // The music name that is on (playing or paused), "" when none.
    const std::string& currentMusic() const { return _musicName; }
    bool isMusicPaused() const { return _musicPaused; }
    // Ids of the effects started and not stopped (a recording never finishes by itself).
    const std::set<int>& activeEffects() const { return _activeEffects; }
    bool areEffectsPaused() const { return _effectsPaused; }

private:
    void record(AudioRequest request) { _requests.push_back(std::move(request)); }

    std::vector<AudioRequest> _requests;
    std::string _musicName;
    bool _musicPaused = false;
    std::set<int> _activeEffects;
    bool _effectsPaused = false;
};

}  // namespace engine
