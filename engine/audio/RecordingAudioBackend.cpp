/*
 * Stands in for a sound system by appending each request to a list and updating a small model of
 * what would be on. The play, stop, pause, resume and volume methods record first and then change
 * the music name, paused flags or set of effect ids where needed. Those fields answer the state
 * queries, while describeRequests turns the list into text. Clearing the list does not touch the
 * modelled state.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <cstdio>

namespace engine {
namespace {

const char* kindName(AudioRequest::Kind kind) {
    switch (kind) {
        case AudioRequest::Kind::PlayMusic:
            return "playMusic";
        case AudioRequest::Kind::StopMusic:
            return "stopMusic";
        case AudioRequest::Kind::PauseMusic:
            return "pauseMusic";
        case AudioRequest::Kind::ResumeMusic:
            return "resumeMusic";
        case AudioRequest::Kind::MusicVolume:
            return "musicVolume";
        case AudioRequest::Kind::PlayEffect:
            return "playEffect";
        case AudioRequest::Kind::StopEffect:
            return "stopEffect";
        case AudioRequest::Kind::PauseAllEffects:
            return "pauseAllEffects";
        case AudioRequest::Kind::ResumeAllEffects:
            return "resumeAllEffects";
        case AudioRequest::Kind::StopAllEffects:
            return "stopAllEffects";
        case AudioRequest::Kind::EffectsVolume:
            return "effectsVolume";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// The other fields keep their defaults; callers fill in those that their kind uses.
AudioRequest requestOf(AudioRequest::Kind kind) {
    AudioRequest request;
    request.kind = kind;
    return request;
}

}  // namespace

std::string AudioRequest::describe() const {
    std::string text = kindName(kind);
    switch (kind) {
        case Kind::PlayEffect:
            text += " " + std::to_string(id);
            // An effect's text is the music text with the id put in front of the name, so both
            // share the code below. A missing effect a.mp3 with id -1 reads "playEffect -1 a.mp3
            // missing".
            [[fallthrough]];
        case Kind::PlayMusic:
            text += " " + name;
            if (loop) text += " loop";
            // Compares with the marker that playMusic and playEffect store for an empty path; the
            // two places must keep the same word.
            if (resolved == "missing") text += " missing";
            break;
        case Kind::StopEffect:
            text += " " + std::to_string(id);
            break;
        case Kind::MusicVolume:
        case Kind::EffectsVolume: {
            char buffer[32];
            // Two decimals keep the text stable for comparison: 0.5 becomes " 0.50". snprintf cuts
            // off what does not fit the buffer.
            std::snprintf(buffer, sizeof buffer, " %.2f", volume);
            text += buffer;
            break;
        }
        default:
            break;
    }
    return text;
}

bool RecordingAudioBackend::playMusic(const std::string& name, const std::string& fullPath,
                                      bool loop) {
    AudioRequest request = requestOf(AudioRequest::Kind::PlayMusic);
    request.name = name;
    request.resolved = fullPath.empty() ? "missing" : fullPath;
    request.loop = loop;
    // Recorded before the path is checked, so a request for a missing file shows up in the list
    // too.
    record(std::move(request));
    if (fullPath.empty()) return false;
    _musicName = name;
    // New music starts unpaused, even if the previous track was paused.
    _musicPaused = false;
    return true;
}

void RecordingAudioBackend::stopMusic() {
    record(requestOf(AudioRequest::Kind::StopMusic));
    _musicName.clear();
    _musicPaused = false;
}

void RecordingAudioBackend::pauseMusic() {
    record(requestOf(AudioRequest::Kind::PauseMusic));
    // With no music on, the request is recorded but the flag stays false, so isMusicPaused is true
    // only while a track is named.
    if (!_musicName.empty()) _musicPaused = true;
}

void RecordingAudioBackend::resumeMusic() {
    record(requestOf(AudioRequest::Kind::ResumeMusic));
    _musicPaused = false;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    AudioRequest request = requestOf(AudioRequest::Kind::MusicVolume);
    request.volume = volume;
    record(std::move(request));
}

bool RecordingAudioBackend::playEffect(int id, const std::string& name, const std::string& fullPath,
                                       bool loop) {
    AudioRequest request = requestOf(AudioRequest::Kind::PlayEffect);
    request.id = id;
    request.name = name;
    request.resolved = fullPath.empty() ? "missing" : fullPath;
    request.loop = loop;
    record(std::move(request));
    if (fullPath.empty()) return false;
    // Effects stay in this set until stopped, looping or not, because nothing here plays to an
    // end.
    _activeEffects.insert(id);
    return true;
}

void RecordingAudioBackend::stopEffect(int id) {
    AudioRequest request = requestOf(AudioRequest::Kind::StopEffect);
    request.id = id;
    record(std::move(request));
    // Erasing an id that is not in the set does nothing, so stopping twice is harmless; both
    // requests are still recorded.
    _activeEffects.erase(id);
}

void RecordingAudioBackend::pauseAllEffects() {
    record(requestOf(AudioRequest::Kind::PauseAllEffects));
    // One flag covers the effects as a group. Their ids stay in _activeEffects, since a paused
    // effect still counts as started.
    _effectsPaused = true;
}

void RecordingAudioBackend::resumeAllEffects() {
    record(requestOf(AudioRequest::Kind::ResumeAllEffects));
    _effectsPaused = false;
}

void RecordingAudioBackend::stopAllEffects() {
    record(requestOf(AudioRequest::Kind::StopAllEffects));
    // Only the ids go; the paused flag keeps its value until resumeAllEffects.
    _activeEffects.clear();
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    AudioRequest request = requestOf(AudioRequest::Kind::EffectsVolume);
    request.volume = volume;
    record(std::move(request));
}

std::vector<std::string> RecordingAudioBackend::describeRequests() const {
    std::vector<std::string> lines;
    for (const AudioRequest& request : _requests)
        lines.push_back(request.describe());
    return lines;
}

}  // namespace engine
