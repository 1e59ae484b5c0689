#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

class Armature;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

// Plays an armature's movements: 60 frames a second, scaled by the speed scale.
class ArmatureAnimation {
public:
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& id)>;

    ArmatureAnimation(Armature& armature, std::shared_ptr<const AnimationData> data)
        : _armature(armature), _data(std::move(data)) {}

    // `durationTo`: frames to tween from the current pose into the movement (-1 or 0: none).
    // `loop`: -1 as the movement says, 0 once, 1 looped. An unknown name is logged.
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    void stop();
    void pause();
    void resume();
    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    bool isComplete() const { return _complete; }
    const std::string& getCurrentMovementID() const;
    int getMovementCount() const;
    // Movement names in file order.
    std::vector<std::string> getMovementNames() const;
    float getCurrentFrameIndex() const { return _frame; }
    void setSpeedScale(float scale) { _speedScale = scale; }
    float getSpeedScale() const { return _speedScale; }
    const AnimationData* getAnimationData() const { return _data.get(); }

    void setMovementEventCallFunc(MovementEventCallback callback) {
        _callback = std::move(callback);
    }

    // Advances by dt seconds and poses the bones; events are delivered after posing.
    void update(float dt);

private:
    void applyFrame(float frame);
    void applyBlend(float t);
    void queue(MovementEventType type) {
        _events.push_back({type, _movement ? _movement->name : ""});
    }
    void deliverEvents();

    struct PendingEvent {
        MovementEventType type;
        std::string id;
    };

    Armature& _armature;
    std::shared_ptr<const AnimationData> _data;
    const MovementData* _movement = nullptr;
    float _frame = 0;
    bool _loop = false;
    bool _playing = false;
    bool _paused = false;
    bool _complete = false;
    float _speedScale = 1;
    // Tweening into a movement: the poses the bones had and how far the tween is.
    std::vector<FramePose> _blendFrom;
    float _blendFrames = 0;
    float _blendDone = 0;
    std::vector<PendingEvent> _events;
    MovementEventCallback _callback;
};

}  // namespace engine
