#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace spine {

AnimationState::Track& AnimationState::track(int index) {
    if (static_cast<int>(_tracks.size()) <= index) _tracks.resize(index + 1);
    return _tracks[index];
}

std::unique_ptr<TrackEntry> AnimationState::makeEntry(int trackIndex, const std::string& name,
                                                      bool loop) {
    const Animation* animation = _data->findAnimation(name);
    if (!animation) {
        engine::log("Skeleton: no animation %s", name.c_str());
        return nullptr;
    }
    auto entry = std::make_unique<TrackEntry>();
    entry->trackIndex = trackIndex;
    entry->animation = animation;
    entry->loop = loop;
    return entry;
}

void AnimationState::retire(std::unique_ptr<TrackEntry> entry) {
    if (!entry) return;
    _events.push_back({Event::Kind::End, entry->trackIndex, 0});
    _retired.push_back(std::move(entry));
}

void AnimationState::start(Track& t, std::unique_ptr<TrackEntry> entry) {
    retire(std::move(t.current));
    _events.push_back({Event::Kind::Start, entry->trackIndex, 0});
    t.current = std::move(entry);
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const std::string& name, bool loop) {
    if (trackIndex < 0) return nullptr;
    auto entry = makeEntry(trackIndex, name, loop);
    if (!entry) return nullptr;
    Track& t = track(trackIndex);
    for (auto& queued : t.queue)
        _retired.push_back(std::move(queued));
    t.queue.clear();
    TrackEntry* result = entry.get();
    start(t, std::move(entry));
    fireEvents();
    return result;
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const std::string& name, bool loop,
                                         float delay) {
    if (trackIndex < 0) return nullptr;
    auto entry = makeEntry(trackIndex, name, loop);
    if (!entry) return nullptr;
    TrackEntry* result = entry.get();
    Track& t = track(trackIndex);
    const TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!last) {
        // Nothing on the track: it starts after the delay.
        entry->delay = delay > 0 ? delay : 0;
        start(t, std::move(entry));
        fireEvents();
        return result;
    }
    entry->delay = delay <= 0 ? delay + last->getDuration() : delay;
    if (entry->delay < 0) entry->delay = 0;
    t.queue.push_back(std::move(entry));
    return result;
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(_tracks.size())) return nullptr;
    return _tracks[trackIndex].current.get();
}

void AnimationState::clearTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(_tracks.size())) return;
    Track& t = _tracks[trackIndex];
    for (auto& queued : t.queue)
        _retired.push_back(std::move(queued));
    t.queue.clear();
    retire(std::move(t.current));
    fireEvents();
}

void AnimationState::clearTracks() {
    for (int i = 0; i < static_cast<int>(_tracks.size()); ++i)
        clearTrack(i);
}

void AnimationState::updateTrack(Track& t, float delta) {
    TrackEntry* current = t.current.get();
    if (!current) return;
    delta *= current->timeScale;
    if (current->delay > 0) {
        current->delay -= delta;
        if (current->delay > 0) return;
        delta = -current->delay;
        current->delay = 0;
    }
    const float before = current->time;
    current->time += delta;
    const float duration = current->getDuration();
    if (current->loop && duration > 0) {
        const int loops = static_cast<int>(std::floor(current->time / duration));
        while (current->completedLoops < loops) {
            ++current->completedLoops;
            _events.push_back(
                {Event::Kind::Complete, current->trackIndex, current->completedLoops});
        }
    } else if (before < duration || (duration == 0 && current->completedLoops == 0)) {
        if (current->time >= duration) {
            current->completedLoops = 1;
            _events.push_back({Event::Kind::Complete, current->trackIndex, 1});
        }
    }
    // Queued entries start when the time into the entry before them reaches their delay;
    // the time past that carries over.
    while (!t.queue.empty() && t.current->time >= t.queue.front()->delay) {
        auto next = std::move(t.queue.front());
        t.queue.pop_front();
        next->time = t.current->time - next->delay;
        next->delay = 0;
        start(t, std::move(next));
    }
}

void AnimationState::update(float delta) {
    if (!_firing) _retired.clear();
    delta *= timeScale;
    for (auto& t : _tracks)
        updateTrack(t, delta);
    fireEvents();
}

void AnimationState::fireEvents() {
    if (_firing) return;
    _firing = true;
    // Listeners may start animations, which queue more events; take them in order.
    for (size_t i = 0; i < _events.size(); ++i) {
        const Event event = _events[i];
        switch (event.kind) {
            case Event::Kind::Start:
                if (_onStart) _onStart(event.trackIndex);
                break;
            case Event::Kind::End:
                if (_onEnd) _onEnd(event.trackIndex);
                break;
            case Event::Kind::Complete:
                if (_onComplete) _onComplete(event.trackIndex, event.loopCount);
                break;
        }
    }
    _events.clear();
    _firing = false;
}

void AnimationState::apply(Skeleton& skeleton) const {
    for (const auto& t : _tracks) {
        const TrackEntry* current = t.current.get();
        if (!current || current->delay > 0) continue;
        float time = current->time;
        if (!current->loop && time > current->getDuration()) time = current->getDuration();
        current->animation->apply(skeleton, time, current->loop);
    }
}

}  // namespace spine
}  // namespace engine
