#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace spine {

class Skeleton;

// One animation playing (or queued) on a track.
struct TrackEntry {
    int trackIndex = 0;
    const Animation* animation = nullptr;
    bool loop = false;
    // Queued: the time into the previous entry at which this one starts. Current: time left
    // before it starts.
    float delay = 0;
    float time = 0;
    float timeScale = 1;
    int completedLoops = 0;

    float getDuration() const { return animation ? animation->getDuration() : 0; }
    bool isComplete() const { return !loop && time >= getDuration(); }
};

// Tracks of animations applied in track order, later tracks over earlier ones. Each track
// plays its current entry and then the entries queued behind it.
class AnimationState {
public:
    using TrackListener = std::function<void(int trackIndex)>;
    using CompleteListener = std::function<void(int trackIndex, int loopCount)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

    // Plays `name` on the track now, dropping what was playing or queued there. Null (and a
    // log line) when the animation is unknown.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // Queues `name` after the track's last entry. A delay <= 0 counts from the end of that
    // entry (the previous animation's duration plus the delay).
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay);
    TrackEntry* getCurrent(int trackIndex) const;
    void clearTrack(int trackIndex);
    void clearTracks();

    void update(float delta);
    void apply(Skeleton& skeleton) const;

    float timeScale = 1;

    void setStartListener(TrackListener listener) { _onStart = std::move(listener); }
    void setEndListener(TrackListener listener) { _onEnd = std::move(listener); }
    // Called each time an entry reaches its end: loopCount is how many times it has.
    void setCompleteListener(CompleteListener listener) { _onComplete = std::move(listener); }

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };
    struct Event {
        enum class Kind { Start, End, Complete } kind;
        int trackIndex;
        int loopCount;
    };

    Track& track(int index);
    std::unique_ptr<TrackEntry> makeEntry(int trackIndex, const std::string& name, bool loop);
    void start(Track& track, std::unique_ptr<TrackEntry> entry);
    void retire(std::unique_ptr<TrackEntry> entry);
    void updateTrack(Track& track, float delta);
    void fireEvents();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    std::vector<Event> _events;
    // Entries that ended stay alive until the next update, as listeners may still hold them.
    std::vector<std::unique_ptr<TrackEntry>> _retired;
    bool _firing = false;
    TrackListener _onStart;
    TrackListener _onEnd;
    CompleteListener _onComplete;
};

}  // namespace spine
}  // namespace engine
