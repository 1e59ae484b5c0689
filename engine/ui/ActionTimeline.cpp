/*
 * Plays keyframe timelines on a node tree. startWithTarget matches each timeline to a node by
 * action tag, and step then advances a fractional frame counter, samples the bound timelines there
 * and writes the values to the nodes. The play methods only set the range, loop flag and counter,
 * so they may be called before the action runs: with no bindings nothing is drawn, and
 * startWithTarget applies the frame later. Callbacks run last in a step, once the play state is
 * settled, so they can start another play.
 */
#include "engine/ui/ActionTimeline.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutNode.h"
#include "engine/ui/TimelineMath.h"
#include "engine/ui/UIHelper.h"

namespace engine {
namespace ui {
namespace {

// Frames are counted in doubles; a step that lands this close to a frame counts as on it.
constexpr double kFrameEpsilon = 1e-4;

// Rounds to nearest and clamps before the cast, which would otherwise wrap: 127.5 gives 128, 300
// gives 255.
uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Properties with fewer than three components ignore the rest of v.
void applyValue(Node& node, layout::TimelineProperty property, const std::array<float, 3>& v) {
    switch (property) {
        case layout::TimelineProperty::Position:
            node.setPosition(v[0], v[1]);
            break;
        case layout::TimelineProperty::Scale:
            node.setScaleX(v[0]);
            node.setScaleY(v[1]);
            break;
        case layout::TimelineProperty::Rotation:
            node.setRotation(v[0]);
            break;
        case layout::TimelineProperty::Opacity:
            node.setOpacity(toByte(v[0]));
            break;
        case layout::TimelineProperty::Visible:
            node.setVisible(v[0] > 0.5f);
            break;
        case layout::TimelineProperty::Color:
            node.setColor(Color3B(toByte(v[0]), toByte(v[1]), toByte(v[2])));
            break;
    }
}

}  // namespace

ActionTimeline::ActionTimeline() = default;

ActionTimeline* ActionTimeline::create(std::shared_ptr<const layout::AnimationSpec> description) {
    return createAutoreleased<ActionTimeline>(std::move(description));
}

bool ActionTimeline::init(std::shared_ptr<const layout::AnimationSpec> description) {
    // A null description becomes an empty spec, so the other methods can use _spec without a
    // check.
    _spec = description ? std::move(description) : std::make_shared<const layout::AnimationSpec>();
    // Gives resume() the whole animation as its range when nothing has been played yet.
    _endFrame = _spec->duration;
    return true;
}

void ActionTimeline::play(const std::string& name, bool loop) {
    for (const layout::AnimationRange& range : _spec->animations) {
        if (range.name == name) {
            // The first range of that name wins, as in getAnimationInfo.
            startPlay(range.start, range.end, loop, name);
            return;
        }
    }
    engine::log("ActionTimeline: no animation named '%s'", name.c_str());
}

void ActionTimeline::gotoFrameAndPlay(int startFrame) {
    gotoFrameAndPlay(startFrame, true);
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, bool loop) {
    gotoFrameAndPlay(startFrame, _spec->duration, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    startPlay(startFrame, endFrame, loop, "");
    _rangeOnly = false;
}

// _rangeOnly has to be off before applyFrame, or timelines without a key in the last range would
// be skipped. The range and loop flag stay, so resume() carries on towards the old end frame.
void ActionTimeline::gotoFrameAndPause(int frame) {
    _playing = false;
    _rangeOnly = false;
    _playingName.clear();
    _frame = std::max(0, frame);
    applyFrame(_frame);
}

void ActionTimeline::startPlay(int startFrame, int endFrame, bool loop, const std::string& name) {
    _startFrame = std::max(0, startFrame);
    // An end before the start collapses to a range of length 0, which step ends at once, even when
    // looped.
    _endFrame = std::max(_startFrame, endFrame);
    _loop = loop;
    _playingName = name;
    _rangeOnly = true;
    _frame = _startFrame;
    _playing = true;
    applyFrame(_frame);
}

int ActionTimeline::getCurrentFrame() const {
    // The epsilon hides accumulated rounding error: 9.99995 reports frame 10, not 9.
    return static_cast<int>(std::floor(_frame + kFrameEpsilon));
}

bool ActionTimeline::IsAnimationInfoExists(const std::string& name) const {
    return std::any_of(_spec->animations.begin(), _spec->animations.end(),
                       [&](const layout::AnimationRange& range) { return range.name == name; });
}

AnimationInfo ActionTimeline::getAnimationInfo(const std::string& name) const {
    for (const layout::AnimationRange& range : _spec->animations) {
        if (range.name == name) return AnimationInfo{range.name, range.start, range.end};
    }
    return AnimationInfo{};
}

std::vector<AnimationInfo> ActionTimeline::getAnimationInfos() const {
    std::vector<AnimationInfo> infos;
    for (const layout::AnimationRange& range : _spec->animations) {
        infos.push_back(AnimationInfo{range.name, range.start, range.end});
    }
    return infos;
}

void ActionTimeline::setAnimationEndCallFunc(const std::string& name, Callback callback) {
    if (callback) {
        // Each name holds one callback; a new one replaces it, and an empty one removes it.
        _endCallbacks[name] = std::move(callback);
    } else {
        _endCallbacks.erase(name);
    }
}

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    bindNodes(target);
    applyFrame(_frame);
}

void ActionTimeline::stop() {
    // The bindings hold references to the nodes, so they are dropped here to let the nodes go.
    _bindings.clear();
    Action::stop();
}

// Walks the tree depth first and pairs timelines with nodes. Nodes added afterwards stay unbound
// until the action is started again.
void ActionTimeline::bindNodes(Node* root) {
    _bindings.clear();
    std::map<int, Node*> byTag;
    const std::function<void(Node*)> collect = [&](Node* node) {
        const int tag = Helper::actionTagOf(node);
        // emplace keeps the first node found when a tag occurs twice.
        if (tag >= 0) byTag.emplace(tag, node);
        for (Node* child : node->getChildren()) {
            // An embedded file's nodes answer to that file's own timeline.
            const auto* plain = dynamic_cast<const LayoutNode*>(child);
            // The embedded root itself can still be animated from here by its own tag; only its
            // descendants are left out. The walk's starting node is not tested, so an embedded
            // file's own timeline can run on it.
            if (plain && plain->isEmbeddedFileRoot()) {
                const int childTag = plain->getActionTag();
                if (childTag >= 0) byTag.emplace(childTag, child);
                continue;
            }
            collect(child);
        }
    };
    if (root) collect(root);
    for (const layout::Timeline& timeline : _spec->timelines) {
        const auto found = byTag.find(timeline.actionTag);
        // The pointer goes into _spec's own list and stays valid because the spec is const and
        // held by this object.
        if (found != byTag.end()) _bindings.push_back({&timeline, RefPtr<Node>(found->second)});
    }
}

void ActionTimeline::applyFrame(double frame) {
    for (const Binding& binding : _bindings) {
        const layout::Timeline& timeline = *binding.timeline;
        if (_rangeOnly && !layout::hasKeyInRange(timeline, _startFrame, _endFrame)) continue;
        applyValue(*binding.node, timeline.property,
                   layout::sampleTimeline(timeline, static_cast<float>(frame)));
    }
}

void ActionTimeline::step(float dt) {
    if (!_playing) return;
    // A callback run from reachEnd may drop the last outside reference to this timeline.
    RefPtr<ActionTimeline> keepAlive(this);
    _frame += static_cast<double>(dt) * layout::kTimelineFramesPerSecond * _timeSpeed;
    if (_frame + kFrameEpsilon < _endFrame) {
        applyFrame(_frame);
        return;
    }
    const int length = _endFrame - _startFrame;
    if (_loop && length > 0) {
        // Shows the exact end pose, since the step may have jumped past it. The wrapped frame is
        // first drawn by the next step.
        applyFrame(_endFrame);
        // Carries the overshoot into the next round: in range 10 to 40, frame 45 becomes 10 + 5 =
        // 15. max() covers a frame accepted just below the end, which would otherwise land before
        // the start. A step spanning several rounds still reports one end.
        _frame = _startFrame + std::fmod(std::max(0.0, _frame - _endFrame), double(length));
        reachEnd();
        return;
    }
    _frame = _endFrame;
    applyFrame(_frame);
    // Cleared before reachEnd, so a play started by a callback is not switched off again.
    if (!_loop || length == 0) _playing = false;
    reachEnd();
}

void ActionTimeline::reachEnd() {
    // Copied because the first callback may start another play and change _playingName; the named
    // callback still belongs to the play that ended.
    const std::string name = _playingName;
    if (_lastFrameCallback) {
        const Callback callback = _lastFrameCallback;  // it may replace itself
        callback();
    }
    const auto found = _endCallbacks.find(name);
    if (!name.empty() && found != _endCallbacks.end()) {
        const Callback callback = found->second;
        callback();
    }
}

ActionTimeline* ActionTimeline::clone() const {
    // The copy shares the spec but starts with default speed, play state and no callbacks.
    return create(_spec);
}

}  // namespace ui
}  // namespace engine
