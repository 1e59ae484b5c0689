#pragma once

#include <string>

namespace engine {

// What the audio engine asks of a sound system. The engine has already resolved the file:
// `fullPath` is empty when the name was not found, and a backend then plays nothing. Calls
// come from the main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // What plays the sound, for the log line the engine writes when the backend is installed.
    virtual std::string describe() const { return "a custom sound backend"; }

    // True when the music started.
    virtual bool playMusic(const std::string& name, const std::string& fullPath, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // `id` is the engine's handle for this play (positive), or -1 for a file that was missing.
    // True when the effect started.
    virtual bool playEffect(int id, const std::string& name, const std::string& fullPath,
                            bool loop) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
