#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/ui/LayoutData.h"

namespace engine {
namespace ui {

// A named frame range of a timeline.
struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

// The keyframe animation of a layout file, run on the file's root like an action
// (root->runAction(timeline)); it never finishes by itself. play(name, loop) runs a named
// range once or looped, and a new play replaces the one running. Frames run at 60 a second.
// During a play only the properties with a key inside its range change; the others keep
// their values.
class ActionTimeline : public Action {
public:
    using Callback = std::function<void()>;

    ActionTimeline();
    static ActionTimeline* create(std::shared_ptr<const layout::AnimationSpec> description);
    bool init(std::shared_ptr<const layout::AnimationSpec> description);

    // An unknown name is logged and changes nothing.
    void play(const std::string& name, bool loop);
    void gotoFrameAndPlay(int startFrame);
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    // Shows that frame of every timeline and stops.
    void gotoFrameAndPause(int frame);
    void pause() { _playing = false; }
    void resume() { _playing = _endFrame > _startFrame || _loop; }
    bool isPlaying() const { return _playing; }

    // The last frame of the whole animation.
    int getDuration() const { return _spec->duration; }
    int getCurrentFrame() const;
    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _endFrame; }
    void setTimeSpeed(float speed) { _timeSpeed = speed; }
    float getTimeSpeed() const { return _timeSpeed; }

    bool IsAnimationInfoExists(const std::string& name) const;
    // An empty info (frames 0 to 0) when there is none of that name.
    AnimationInfo getAnimationInfo(const std::string& name) const;
    std::vector<AnimationInfo> getAnimationInfos() const;

    // Called whenever a play reaches its end frame (each round when looped).
    void setLastFrameCallFunc(Callback callback) { _lastFrameCallback = std::move(callback); }
    void clearLastFrameCallFunc() { _lastFrameCallback = nullptr; }
    // Called whenever a play of that named range reaches its end frame.
    void setAnimationEndCallFunc(const std::string& name, Callback callback);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionTimeline* clone() const override;

private:
    struct Binding {
        const layout::Timeline* timeline;
        RefPtr<Node> node;
    };

    void bindNodes(Node* root);
    void startPlay(int startFrame, int endFrame, bool loop, const std::string& name);
    void applyFrame(double frame);
    void reachEnd();

    std::shared_ptr<const layout::AnimationSpec> _spec;
    std::vector<Binding> _bindings;
    double _frame = 0.0;
    int _startFrame = 0;
    int _endFrame = 0;
    bool _loop = false;
    bool _playing = false;
    bool _rangeOnly = false;  // only timelines with a key in the range change
    std::string _playingName;
    float _timeSpeed = 1.0f;
    Callback _lastFrameCallback;
    std::map<std::string, Callback> _endCallbacks;
};

}  // namespace ui
}  // namespace engine
