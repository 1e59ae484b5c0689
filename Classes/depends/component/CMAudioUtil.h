#pragma once

#include <string>
#include <vector>

#include "depends/component/SingleTon.h"

// The game's sound front: looped background music, sound effects (one at random from a list,
// stopped by id), and the sound switches kept in the stored settings. With sound off nothing
// plays; turning it on again starts the remembered music afresh.
class CMAudioUtil : public SingleTon<CMAudioUtil> {
public:
    static constexpr const char* kAllAudioKey = "AllAudio";
    static constexpr const char* kVoiceAudioKey = "VoiceAudio";
    static constexpr const char* kBgMusicKey = "BgMusic";
    static constexpr const char* kEffectMusicKey = "EffectMusic";
    static constexpr const char* kBgVolumeKey = "BgVolume";
    static constexpr const char* kEffectVolumeKey = "EffectVolume";
    static constexpr int kNoSound = -1;

    // The game uses getInstance(); tests may make their own.
    CMAudioUtil() = default;

    // Reads the switches and volumes from the stored settings (true and 1.0 when absent) and
    // hands the volumes to the audio engine.
    void loadAudioConfig();

    // Starts `path` looped, unless it is already the music (then it goes on undisturbed).
    void playBackGroundMusic(const std::string& path);
    // Sets the remembered music name; an empty name makes the next playBackGroundMusic start
    // its track afresh even when it is the current music.
    void setBgMusicName(const std::string& name) { _bgMusicName = name; }
    const std::string& getBgMusicName() const { return _bgMusicName; }
    void stopBackGroundMusic();

    // The id of the effect, or kNoSound when sound is off or the file is missing.
    int playEffect(const std::string& path, bool loop = false);
    // Plays one of the paths, picked by lrand48 (drawn even when sound is off, so the game's
    // random sequence does not depend on the switch). kNoSound for an empty list.
    int playRandomEffect(const std::vector<std::string>& paths, bool loop = false);
    void stopEffectBySoundId(int soundId);
    void stopAllEffects();

    // Whether sound is on (the "AllAudio" switch).
    bool getAudioState() const { return _allAudio; }
    // Turns all sound off or on and stores the choice.
    void switchAllAudio();
    void setAudioState(bool on);

    bool getVoiceState() const { return _voiceAudio; }
    void setVoiceState(bool on);
    bool getBgMusicState() const { return _bgMusic; }
    void setBgMusicState(bool on);
    bool getEffectState() const { return _effectMusic; }
    void setEffectState(bool on);

    float getBgVolume() const { return _bgVolume; }
    void setBgVolume(float volume);
    float getEffectVolume() const { return _effectVolume; }
    void setEffectVolume(float volume);

private:
    bool musicAllowed() const { return _allAudio && _bgMusic; }
    bool effectsAllowed() const { return _allAudio && _effectMusic; }
    void storeSwitch(const char* key, bool value);
    // Brings the music in line with the switches: silent when not allowed, the remembered
    // track when allowed and not yet playing.
    void applyMusicState();

    bool _allAudio = true;
    bool _voiceAudio = true;
    bool _bgMusic = true;
    bool _effectMusic = true;
    float _bgVolume = 1.0f;
    float _effectVolume = 1.0f;
    // The music the game asked for last (the engine knows the one actually playing).
    std::string _bgMusicName;
};
