#include "depends/component/CMAudioUtil.h"

#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/UserDefault.h"

namespace {

engine::AudioEngine& audio() {
    return engine::AudioEngine::getInstance();
}
engine::UserDefault& settings() {
    return engine::UserDefault::getInstance();
}

}  // namespace

void CMAudioUtil::loadAudioConfig() {
    _allAudio = settings().getBoolForKey(kAllAudioKey, true);
    _voiceAudio = settings().getBoolForKey(kVoiceAudioKey, true);
    _bgMusic = settings().getBoolForKey(kBgMusicKey, true);
    _effectMusic = settings().getBoolForKey(kEffectMusicKey, true);
    _bgVolume = settings().getFloatForKey(kBgVolumeKey, 1.0f);
    _effectVolume = settings().getFloatForKey(kEffectVolumeKey, 1.0f);
    audio().setBackgroundMusicVolume(_bgVolume);
    audio().setEffectsVolume(_effectVolume);
    applyMusicState();
}

void CMAudioUtil::playBackGroundMusic(const std::string& path) {
    if (path == _bgMusicName && path == audio().getCurrentBackgroundMusic()) return;
    _bgMusicName = path;
    if (musicAllowed()) {
        audio().playBackgroundMusic(path, true);
    } else {
        stopBackGroundMusic();
    }
}

void CMAudioUtil::stopBackGroundMusic() {
    if (!audio().getCurrentBackgroundMusic().empty()) audio().stopBackgroundMusic();
}

void CMAudioUtil::applyMusicState() {
    if (!musicAllowed()) {
        stopBackGroundMusic();
    } else if (!_bgMusicName.empty() && audio().getCurrentBackgroundMusic() != _bgMusicName) {
        audio().playBackgroundMusic(_bgMusicName, true);
    }
}

int CMAudioUtil::playEffect(const std::string& path, bool loop) {
    if (!effectsAllowed()) return kNoSound;
    return audio().playEffect(path, loop);
}

int CMAudioUtil::playRandomEffect(const std::vector<std::string>& paths, bool loop) {
    if (paths.empty()) return kNoSound;
    const size_t pick = static_cast<size_t>(lrand48()) % paths.size();
    return playEffect(paths[pick], loop);
}

void CMAudioUtil::stopEffectBySoundId(int soundId) {
    if (soundId != kNoSound) audio().stopEffect(soundId);
}

void CMAudioUtil::stopAllEffects() {
    audio().stopAllEffects();
}

void CMAudioUtil::storeSwitch(const char* key, bool value) {
    settings().setBoolForKey(key, value);
    settings().flush();
}

void CMAudioUtil::switchAllAudio() {
    setAudioState(!_allAudio);
}

void CMAudioUtil::setAudioState(bool on) {
    _allAudio = on;
    storeSwitch(kAllAudioKey, on);
    if (!on) audio().stopAllEffects();
    applyMusicState();
}

void CMAudioUtil::setVoiceState(bool on) {
    _voiceAudio = on;
    storeSwitch(kVoiceAudioKey, on);
}

void CMAudioUtil::setBgMusicState(bool on) {
    _bgMusic = on;
    storeSwitch(kBgMusicKey, on);
    applyMusicState();
}

void CMAudioUtil::setEffectState(bool on) {
    _effectMusic = on;
    storeSwitch(kEffectMusicKey, on);
    if (!on) audio().stopAllEffects();
}

void CMAudioUtil::setBgVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
    _bgVolume = audio().getBackgroundMusicVolume();
    settings().setFloatForKey(kBgVolumeKey, _bgVolume);
    settings().flush();
}

void CMAudioUtil::setEffectVolume(float volume) {
    audio().setEffectsVolume(volume);
    _effectVolume = audio().getEffectsVolume();
    settings().setFloatForKey(kEffectVolumeKey, _effectVolume);
    settings().flush();
}
