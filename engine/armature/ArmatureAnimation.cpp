/*
 * Runs one movement at a time over an armature's bones: an optional tween from their current
 * poses, then the movement's own keys. play picks the movement and resets the clock; update turns
 * seconds into frames, spends them on the tween first and on the movement after, and hands the
 * resulting poses to the bones. Events are queued along the way and reach the callback at the end
 * of update, so the START queued by play waits for an update, even if stop or pause is called in
 * between.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr float kFramesPerSecond = 60.0f;

// Inverse of Bone::applyPose: finds the offsets from the setup pose that give the bone's present
// state. With a setup x of 10 and the bone at 15, x is 5; with scales 2 and 3, scaleX is 1.5. A
// setup scale of 0 can't be divided by, so the factor is 1 there. No display index is set.
FramePose currentPose(const Bone& bone) {
    const BoneData& setup = *bone.getBoneData();
    FramePose pose;
    pose.x = bone.getPositionX() - setup.x;
    pose.y = bone.getPositionY() - setup.y;
    pose.rotation = bone.getRotation() - setup.rotation;
    pose.scaleX = setup.scaleX != 0 ? bone.getScaleX() / setup.scaleX : 1;
    pose.scaleY = setup.scaleY != 0 ? bone.getScaleY() / setup.scaleY : 1;
    pose.opacity = bone.getOpacity();
    return pose;
}
}  // namespace

void ArmatureAnimation::play(const std::string& name, int durationTo, int loop) {
    const MovementData* movement = _data ? _data->findMovement(name) : nullptr;
    if (!movement) {
        engine::log("Armature %s: no movement %s", _armature.getArmatureName().c_str(),
                    name.c_str());
        return;
    }
    // The name is known by now; an unknown one has returned above and leaves the running movement
    // as it was.
    _movement = movement;
    _loop = loop < 0 ? movement->loop : loop > 0;
    _frame = 0;
    _playing = true;
    _paused = false;
    _complete = false;
    _blendFrames = durationTo > 0 ? static_cast<float>(durationTo) : 0;
    _blendDone = 0;
    _blendFrom.clear();
    if (_blendFrames > 0) {
        // One pose per bone in getBones order, since applyBlend pairs them by index.
        for (const Bone* bone : _armature.getBones())
            _blendFrom.push_back(currentPose(*bone));
    } else {
        // Without a tween the bones take the first pose at once instead of at the next update.
        applyFrame(0);
    }
    queue(MovementEventType::START);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    if (!_data || index < 0 || index >= static_cast<int>(_data->movements.size())) {
        engine::log("Armature %s: no movement number %d", _armature.getArmatureName().c_str(),
                    index);
        return;
    }
    play(_data->movements[index].name, durationTo, loop);
}

void ArmatureAnimation::stop() {
    _playing = false;
    _paused = false;
}

void ArmatureAnimation::pause() {
    if (_playing) _paused = true;
}

void ArmatureAnimation::resume() {
    _paused = false;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string none;
    return _movement && _playing ? _movement->name : none;
}

int ArmatureAnimation::getMovementCount() const {
    return _data ? static_cast<int>(_data->movements.size()) : 0;
}

std::vector<std::string> ArmatureAnimation::getMovementNames() const {
    std::vector<std::string> names;
    if (!_data) return names;
    for (const auto& movement : _data->movements)
        names.push_back(movement.name);
    return names;
}

void ArmatureAnimation::applyFrame(float frame) {
    for (Bone* bone : _armature.getBones()) {
        const MovementBoneData* keys = _movement->findBone(bone->getBoneName());
        FramePose pose;
        if (keys && sampleFrames(keys->frames, frame, pose)) {
            bone->applyPose(pose);
        } else {
            // A bone without keys goes back to setup, so no offset from an earlier movement stays
            // on it.
            bone->setToSetupPose();
        }
    }
}

void ArmatureAnimation::applyBlend(float t) {
    const auto& bones = _armature.getBones();
    for (size_t i = 0; i < bones.size() && i < _blendFrom.size(); ++i) {
        const MovementBoneData* keys = _movement->findBone(bones[i]->getBoneName());
        FramePose target;
        // A default FramePose is the setup pose (offsets 0, scales 1, opacity 255), so bones
        // without keys tween towards that.
        if (!keys || !sampleFrames(keys->frames, 0, target)) target = FramePose();
        const FramePose& from = _blendFrom[i];
        const auto mix = [t](float a, float b) { return a + (b - a) * t; };
        FramePose pose = target;
        pose.x = mix(from.x, target.x);
        pose.y = mix(from.y, target.y);
        pose.rotation = mix(from.rotation, target.rotation);
        pose.scaleX = mix(from.scaleX, target.scaleX);
        pose.scaleY = mix(from.scaleY, target.scaleY);
        pose.opacity = mix(from.opacity, target.opacity);
        // The display changes when the tween is done.
        pose.hasDisplayIndex = pose.hasDisplayIndex && t >= 1;
        bones[i]->applyPose(pose);
    }
}

void ArmatureAnimation::update(float dt) {
    if (_playing && !_paused && _movement) {
        float frames = dt * kFramesPerSecond * _speedScale;
        if (_blendDone < _blendFrames) {
            _blendDone += frames;
            applyBlend(std::min(1.0f, _blendDone / _blendFrames));
            // Frames left when the tween ends go to the movement: with 8 of 10 done and 4 more, t
            // is capped at 1 and the movement gets 2. While the tween is unfinished, -1 keeps the
            // movement's clock and keys out of this update.
            frames = std::max(0.0f, _blendDone - _blendFrames);
            if (_blendDone < _blendFrames) frames = -1;
        }
        if (frames >= 0) {
            const float duration = static_cast<float>(_movement->duration);
            _frame += frames;
            // The duration check keeps the loop below from running forever on a movement of 0
            // frames, which completes at once instead. With a duration of 30, 28 plus 5 wraps to
            // 3; a step that spans several rounds queues an event for each.
            if (_loop && duration > 0) {
                while (_frame >= duration) {
                    _frame -= duration;
                    queue(MovementEventType::LOOP_COMPLETE);
                }
            } else if (_frame >= duration) {
                _frame = duration;
                _playing = false;
                _complete = true;
                queue(MovementEventType::COMPLETE);
            }
            applyFrame(_frame);
        }
    }
    deliverEvents();
}

void ArmatureAnimation::deliverEvents() {
    if (_events.empty()) return;
    // Callbacks may play another movement, which queues more events for the next update.
    std::vector<PendingEvent> events;
    events.swap(_events);
    for (const auto& event : events) {
        if (_callback) _callback(&_armature, event.type, event.id);
    }
}

}  // namespace engine
