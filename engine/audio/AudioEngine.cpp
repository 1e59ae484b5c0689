/*
 * Forwards music and effect requests to one replaceable backend, after resolving sound names to
 * full paths and clamping volumes. The engine itself keeps the current music name, both volumes
 * and the effect id counter, so these do not depend on which backend is installed. A backend is in
 * place from construction on, which is why the calls use it without a null check.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

float clampVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

// Logs a missing file here, so callers only log a failure when the path was found.
std::string resolveSound(const std::string& name) {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(name);
    if (fullPath.empty()) log("AudioEngine: sound file not found: %s", name.c_str());
    return fullPath;
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::AudioEngine() : _backend(std::make_unique<RecordingAudioBackend>()) {
    reportBackend();
}

void AudioEngine::reportBackend() {
    const std::string described = _backend->describe();
    // Said once per change, so a silent game always tells what it plays sound through.
    if (described == _backendDescription) return;
    _backendDescription = described;
    log("AudioEngine: sound through %s", described.c_str());
}

// The old backend is silenced before it is replaced, and the new one gets the stored volumes at
// once. The effect id counter runs on, so an old id cannot name an effect on the new backend.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    _backend->stopAllEffects();
    _backend->stopMusic();
    _musicName.clear();
    _backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    reportBackend();
    _backend->setMusicVolume(_musicVolume);
    _backend->setEffectsVolume(_effectsVolume);
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    const std::string fullPath = resolveSound(name);
    const bool started = _backend->playMusic(name, fullPath, loop);
    if (!started && !fullPath.empty()) log("AudioEngine: cannot play music %s", name.c_str());
    // A failed start clears the name, even if other music was named before.
    _musicName = started ? name : std::string();
}

void AudioEngine::stopBackgroundMusic() {
    _backend->stopMusic();
    _musicName.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    _backend->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    _backend->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return _backend->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    _musicVolume = clampVolume(volume);
    _backend->setMusicVolume(_musicVolume);
}

int AudioEngine::playEffect(const std::string& name, bool loop) {
    const std::string fullPath = resolveSound(name);
    if (fullPath.empty()) {
        // The backend still hears of a missing file, under kInvalidId, so it can note the request;
        // no id is used up.
        _backend->playEffect(kInvalidId, name, fullPath, loop);
        return kInvalidId;
    }
    // The id is taken before the start is tried, so a refused effect leaves a gap in the
    // numbering.
    const int id = _nextEffectId++;
    if (!_backend->playEffect(id, name, fullPath, loop)) {
        log("AudioEngine: cannot play effect %s", name.c_str());
        return kInvalidId;
    }
    return id;
}

void AudioEngine::stopEffect(int id) {
    // Lets callers pass on the result of a failed playEffect unchecked.
    if (id != kInvalidId) _backend->stopEffect(id);
}

void AudioEngine::pauseAllEffects() {
    _backend->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    _backend->resumeAllEffects();
}

void AudioEngine::stopAllEffects() {
    _backend->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume);
    _backend->setEffectsVolume(_effectsVolume);
}

}  // namespace engine
