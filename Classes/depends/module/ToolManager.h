#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "depends/component/SingleTon.h"
#include "depends/module/Tool.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/math/Vec2.h"

// What a touch that starts on the tool runtime comes to.
enum class ToolTouchResult {
    None,     // no tool took it
    Taken,    // a tool is current and follows the finger
    Refused,  // a tool was hit but the touch check said no
};

// The callbacks of the scene that uses the tools. Empty ones are skipped; a missing
// touchTool answers yes.
struct ToolCallbacks {
    std::function<void(Tool*)> begin;      // the tool went in use
    std::function<void(Tool*)> move;       // a stroke step of a tool in use
    std::function<void(Tool*)> end;        // a tool in use was let go (or cancelled, see cancel)
    std::function<void(Tool*)> click;      // a tap
    std::function<bool(Tool*)> touchTool;  // may this touch use the tool? (down, 10 px, tap)
    std::function<void(Tool*)> notUse;     // touchTool said no
    // A tool in use whose touch was cancelled (a second finger, the stage leaving, a swipe
    // giving up the tool); when empty, end is called instead.
    std::function<void(Tool*)> cancel;
};

// The tool runtime: the registered tools, the effect and logic names of the tool table, and
// the touch flow that turns a finger on a tool into effects, logic strokes and callbacks.
//
// Touch flow (one finger at a time):
// - Down: a tool left current (tapped last, or still under another finger) is sent
//   "cancel_current_tool" and ended: a tool in use as on a cancel, otherwise its after
//   effect. The first registered tool under the finger (shown, not action-locked) becomes
//   current and is raised above the other tools; with none hit the active tool, if set, goes
//   on and this touch's effects get true. Then touchTool, the before effect and a 0.3 s timer.
// - The tool goes in use when the timer fires or when the moves add up to more than 10 px
//   (that move paints nothing, and touchTool is asked again): the in-use picture's drag point
//   goes under the finger, the logic's touchDown, then the using effect and the begin callback
//   (timer) or the begin callback and the using effect (moves). Later moves: the in-use
//   picture follows, the logic's touchMove, the move callback.
// - Release in use: the logic's touchEnd, the in-use picture back to its origin, the after
//   effect, the end callback. Tap (released before going in use): touchTool, the logic's
//   touchClick, the click callback, then the click effect if the tool is still current; the
//   tool stays current, so its after effect comes with the next touch.
// - Cancel: a tool in use ends as on a release; one not yet in use gets only its after effect
//   (no touchEnd, no end callback: nothing began).
// - touchTool answering no: the not-use callback and the after effect instead.
// - No effect runs while the tool is action-locked, nor for the name "none" or an empty one;
//   a name no class bears does nothing (logged once).
//
// Lifetime: registerManager puts a small node of the runtime's into the scene. When that node
// leaves the stage the touch in progress is cancelled; when it is cleaned up or freed (the
// scene replaced, the layer removed) the runtime forgets its tools, names, timers and
// callbacks, so nothing of a gone scene is kept or called.
class ToolManager : public SingleTon<ToolManager> {
public:
    static constexpr float kUseDelay = 0.3f;      // seconds held still before a tool is in use
    static constexpr float kUseDistance = 10.0f;  // points moved before a tool is in use
    static constexpr const char* kNoEffect = "none";

    // Sits in `parent` at `zOrder`: logics add their particles to `parent`, and touches that
    // reach that place in the scene (and no tool bar in front took) go to the tools.
    void registerManager(engine::Node* parent, int zOrder);
    // Where the runtime sits (the `parent` given), null when unregistered.
    engine::Node* getManagerParent() const { return _parent; }

    // Makes the tool's logic (by its logic name; a plain OperateLogic when no class has that
    // name), gives it tool, node and bean, runs dataRefresh, then the default effect (false).
    void registerTool(Tool* tool);
    // The tool stops taking touches; a touch it had is cancelled.
    void unregisterTool(Tool* tool);
    bool isRegistered(const Tool* tool) const;
    const std::vector<engine::RefPtr<Tool>>& getTools() const { return _tools; }

    // Ends the touch in progress (without effects or callbacks). With `dropTools` also
    // forgets every tool, the active tool and the name lists.
    void clear(bool dropTools);

    // The callbacks go when the runtime's node that is in place now leaves for good, or when
    // their owner drops them.
    void setCallbacks(const ToolCallbacks& callbacks, const void* owner = nullptr);
    // Forgets the callbacks.
    void clearToolfnCall();
    // Forgets them only when `owner` set them.
    void clearToolfnCall(const void* owner);
    bool hasCallbacks() const;

    // --- names of the tool table ---
    // Adds a name to a phase's list once; gives its position.
    int addEffectName(ToolPhase phase, const std::string& name);
    int addLogicName(const std::string& name);
    const std::vector<std::string>& getEffectNames(ToolPhase phase) const;
    const std::vector<std::string>& getLogicNames() const { return _logicNames; }
    // Sets the tool's effect of a phase (or its logic) by name.
    void setToolEffect(Tool* tool, ToolPhase phase, const std::string& name);
    void setToolLogic(Tool* tool, const std::string& name);
    const std::string& getEffectName(const Tool* tool, ToolPhase phase) const;
    const std::string& getLogicName(const Tool* tool) const;

    // Runs the effect at `index` of `names` on the tool: a fresh object each time.
    void executeEffect(Tool* tool, int index, const std::vector<std::string>& names,
                       bool continued);
    void executeEffect(Tool* tool, ToolPhase phase, bool continued);

    // --- the touch flow (the runtime's own node and tool bars feed it) ---
    ToolTouchResult touchBegan(int touchId, const engine::Vec2& location);
    void touchMoved(int touchId, const engine::Vec2& location);
    void touchEnded(int touchId, const engine::Vec2& location);
    void touchCancelled(int touchId, const engine::Vec2& location);
    // A tool bar takes the touch over for a page swipe: the tool (not in use) gets its after
    // effect and lets the touch go.
    void releaseTouch(int touchId);
    // The swipe gave the touch back: the tool takes it again and is dragged from here on.
    void retakeTouch(Tool* tool, int touchId, const engine::Vec2& location);

    // The tool of the touch in progress, or the one tapped last; null when none.
    Tool* getCurrentTool() const { return _current.get(); }
    // A tool that goes on with touches that hit no tool (none by default).
    void setActiveTool(Tool* tool) { _active = tool; }
    Tool* getActiveTool() const { return _active.get(); }

private:
    friend class SingleTon<ToolManager>;
    friend class ToolManagerNode;

    ToolManager() = default;
    ~ToolManager();

    Tool* findToolAt(const engine::Vec2& location) const;
    void raiseAboveOtherTools(Tool* tool);
    // Whether the touch `touchId` is still on `tool` and it is still current.
    bool stillTouching(const Tool* tool, int touchId) const;
    Tool* touchedTool(int touchId) const;
    // Makes the tool current under the finger: touchTool, the before effect, the timer.
    bool takeTool(Tool* tool, int touchId, const engine::Vec2& location, bool continued);
    bool askTouchTool(Tool* tool);
    void refuse(Tool* tool);
    void goInUse(Tool* tool, bool byTimer);
    void finishUse(Tool* tool, bool withCallbacks, bool cancelled = false);
    void leaveCurrentTool();
    void forgetTouch(Tool* tool);
    void startUseTimer(Tool* tool);
    static void stopUseTimer(Tool* tool);
    void endTouchQuietly();
    void onNodeExit(const engine::Node* node);
    void onNodeGone(const engine::Node* node);

    std::vector<engine::RefPtr<Tool>> _tools;
    engine::RefPtr<Tool> _current;
    engine::RefPtr<Tool> _active;
    bool _continued = false;

    engine::Node* _parent = nullptr;       // not owned; forgotten with the node
    engine::Node* _managerNode = nullptr;  // a child of _parent

    ToolCallbacks _callbacks;
    const void* _callbacksOwner = nullptr;
    // The runtime's node when the callbacks were set: they go with that node's scene.
    const engine::Node* _callbacksNode = nullptr;

    std::array<std::vector<std::string>, kToolPhaseCount> _effectNames;
    std::vector<std::string> _logicNames;
    std::set<std::string> _reportedNames;  // unknown names already logged
};
