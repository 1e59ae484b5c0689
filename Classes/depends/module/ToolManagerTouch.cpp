// The touch flow of the tool runtime: which tool a finger takes, when it goes in use, and
// what a release, a tap, a cancel or a refusal runs. Every call out (effects, logic,
// callbacks, event listeners) may change the runtime, so the tool is held meanwhile and the
// touch is checked again after each.
#include <algorithm>

#include "depends/module/OperateLogic.h"
#include "depends/module/ToolEvents.h"
#include "depends/module/ToolManager.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

constexpr const char* kUseTimerKey = "tool_use_timer";

}  // namespace

ToolTouchResult ToolManager::touchBegan(int touchId, const Vec2& location) {
    // Comes before the hit test: takeTool overwrites _current, so the old tool would miss its
    // after effect, and what runs here may change which tools are shown or locked. A second finger
    // thus ends the first finger's tool even when it hits nothing itself.
    leaveCurrentTool();
    Tool* tool = findToolAt(location);
    bool continued = false;
    if (tool) {
        raiseAboveOtherTools(tool);
    } else if (_active && isRegistered(_active.get()) && !_active->isActionLocked()) {
        tool = _active.get();
        continued = true;
    }
    if (!tool) return ToolTouchResult::None;
    return takeTool(tool, touchId, location, continued) ? ToolTouchResult::Taken
                                                        : ToolTouchResult::Refused;
}

void ToolManager::touchMoved(int touchId, const Vec2& location) {
    RefPtr<Tool> tool(touchedTool(touchId));
    if (!tool) return;
    // Read before the touch and the picture move on, as it is the start of the stroke step passed
    // to the logic.
    const Vec2 previousPoint = tool->getResponseWorldPoint();
    ToolTouch& touch = *tool->_touch;
    touch.previous = touch.location;
    touch.location = location;
    if (!tool->_inUse) {
        // Adds up the path, not the distance from the start: 6 points right and 6 back make 12 and
        // put the tool in use, although the finger is where it began. A sum of exactly 10 is not
        // yet enough.
        tool->_moved += touch.location.distance(touch.previous);
        if (tool->_moved <= kUseDistance) return;
        stopUseTimer(tool.get());
        if (!askTouchTool(tool.get())) {
            refuse(tool.get());
            return;
        }
        if (stillTouching(tool.get(), touchId)) goInUse(tool.get(), false);
        return;
    }
    tool->followTouch();
    if (OperateLogic* logic = tool->getLogic()) {
        logic->touchMove(previousPoint, tool->getResponseWorldPoint());
    }
    if (stillTouching(tool.get(), touchId) && _callbacks.move) _callbacks.move(tool.get());
}

void ToolManager::touchEnded(int touchId, const Vec2& location) {
    RefPtr<Tool> tool(touchedTool(touchId));
    if (!tool) return;
    tool->_touch->location = location;
    stopUseTimer(tool.get());
    if (tool->_inUse) {
        finishUse(tool.get(), true);
        return;
    }
    if (!askTouchTool(tool.get())) {
        refuse(tool.get());
        return;
    }
    if (!stillTouching(tool.get(), touchId)) return;
    // A tap: the tool stays current without a finger, its after effect still to come.
    forgetTouch(tool.get());
    if (OperateLogic* logic = tool->getLogic()) logic->touchClick(tool->getResponseWorldPoint());
    // The touch is already forgotten, so stillTouching would be false here; being current is the
    // test that remains. The logic or the click callback may have ended that.
    if (_current == tool && _callbacks.click) _callbacks.click(tool.get());
    if (_current == tool) executeEffect(tool.get(), ToolPhase::Click, _continued);
}

void ToolManager::touchCancelled(int touchId, const Vec2& /*location*/) {
    // A finger that does not hold the current tool gives null, so a late or repeated cancel does
    // nothing.
    RefPtr<Tool> tool(touchedTool(touchId));
    if (!tool) return;
    stopUseTimer(tool.get());
    if (tool->_inUse) {
        finishUse(tool.get(), true, true);
        return;
    }
    // Only the before effect began: the after effect answers it, nothing else.
    forgetTouch(tool.get());
    // Cleared before the effect, so whatever the effect runs finds no tool current.
    _current = nullptr;
    executeEffect(tool.get(), ToolPhase::After, _continued);
}

void ToolManager::releaseTouch(int touchId) {
    // Handing the finger over ends the tool's part of it just as a cancel does.
    touchCancelled(touchId, Vec2());
}

void ToolManager::retakeTouch(Tool* tool, int touchId, const Vec2& location) {
    if (!isRegistered(tool) || tool->isActionLocked()) return;
    // Leaving the current tool runs effects and listeners that may unregister this one.
    RefPtr<Tool> keep(tool);
    leaveCurrentTool();
    if (!takeTool(tool, touchId, location, false)) return;
    // takeTool has asked touchTool, run the before effect and started the timer. The finger is
    // already dragging, so the tool goes in use at once instead of waiting for the delay or the
    // distance.
    stopUseTimer(tool);
    goInUse(tool, false);
}

Tool* ToolManager::findToolAt(const Vec2& location) const {
    // Registration order decides, not drawing order: where two tools overlap, the one registered
    // first is taken even if the other was raised above it.
    for (const RefPtr<Tool>& tool : _tools) {
        if (!tool->isActionLocked() && tool->isShownOnStage() &&
            tool->containsWorldPoint(location)) {
            return tool.get();
        }
    }
    return nullptr;
}

void ToolManager::raiseAboveOtherTools(Tool* tool) {
    engine::Node* parent = tool->getParent();
    if (!parent) return;
    // Takes the highest order among tools of the same parent without going beyond it, so the
    // values do not climb with each touch. With orders 0, 3 and 5, the tool at 0 gets 5, not 6.
    // Other children of the parent with a higher order stay in front.
    int top = tool->getLocalZOrder();
    for (const RefPtr<Tool>& other : _tools) {
        if (other->getParent() == parent) top = std::max(top, other->getLocalZOrder());
    }
    // Reordering gives a fresh arrival, so the tool is drawn in front of its equals.
    parent->reorderChild(tool, top);
}

bool ToolManager::stillTouching(const Tool* tool, int touchId) const {
    // The id matters as well: a callback may have ended the touch and let another finger take the
    // same tool.
    return _current == tool && tool->_touch && tool->_touch->id == touchId;
}

Tool* ToolManager::touchedTool(int touchId) const {
    Tool* tool = _current.get();
    return tool && stillTouching(tool, touchId) ? tool : nullptr;
}

bool ToolManager::takeTool(Tool* tool, int touchId, const Vec2& location, bool continued) {
    RefPtr<Tool> keep(tool);
    _current = tool;
    _continued = continued;
    // The points start out equal, so the first move is measured from where the finger came down.
    // All of this is set before touchTool is asked, since the callback may look at the current
    // tool.
    tool->_touch = ToolTouch{touchId, location, location, location};
    tool->_inUse = false;
    tool->_moved = 0.0f;
    if (!askTouchTool(tool)) {
        refuse(tool);
        return false;
    }
    // False without a refusal: the callback itself ended the touch, and what ended it has already
    // run its effects.
    if (!stillTouching(tool, touchId)) return false;
    executeEffect(tool, ToolPhase::Before, continued);
    if (!stillTouching(tool, touchId)) return false;
    // Started last, so a touch that the before effect ended leaves no timer behind.
    startUseTimer(tool);
    return true;
}

bool ToolManager::askTouchTool(Tool* tool) {
    return !_callbacks.touchTool || _callbacks.touchTool(tool);
}

void ToolManager::refuse(Tool* tool) {
    RefPtr<Tool> keep(tool);
    stopUseTimer(tool);
    // Forgotten before the callback, so a cancel coming from there finds no touch and cannot run
    // the after effect a second time.
    forgetTouch(tool);
    if (_current == tool) _current = nullptr;
    if (_callbacks.notUse) _callbacks.notUse(tool);
    executeEffect(tool, ToolPhase::After, _continued);
}

void ToolManager::goInUse(Tool* tool, bool byTimer) {
    RefPtr<Tool> keep(tool);
    // The tool must have a touch here; callers make sure of it. The id is copied because the logic
    // or a callback may reset the touch.
    const int touchId = tool->_touch->id;
    // Set before the logic runs: if touchDown leads to a cancel, the tool then ends through
    // finishUse and the logic gets its touchEnd.
    tool->_inUse = true;
    tool->followTouch();
    if (OperateLogic* logic = tool->getLogic()) logic->touchDown(tool->getResponseWorldPoint());
    if (!stillTouching(tool, touchId)) return;
    if (byTimer) {
        executeEffect(tool, ToolPhase::Using, _continued);
        if (stillTouching(tool, touchId) && _callbacks.begin) _callbacks.begin(tool);
    } else {
        if (_callbacks.begin) _callbacks.begin(tool);
        if (stillTouching(tool, touchId)) executeEffect(tool, ToolPhase::Using, _continued);
    }
}

void ToolManager::finishUse(Tool* tool, bool withCallbacks, bool cancelled) {
    RefPtr<Tool> keep(tool);
    // Read while the touch still exists. The state is then cleared before any call out, so a
    // nested cancel or unregister cannot finish the same use twice.
    const Vec2 point = tool->getResponseWorldPoint();
    forgetTouch(tool);
    if (_current == tool) _current = nullptr;
    if (OperateLogic* logic = tool->getLogic()) logic->touchEnd(point);
    tool->getUseImg()->setPosition(tool->getOriginUse());
    // Even a quiet end gives the logic its touchEnd and puts the picture back; only the effect and
    // the callbacks are left out.
    if (!withCallbacks) return;
    executeEffect(tool, ToolPhase::After, _continued);
    if (cancelled && _callbacks.cancel) {
        _callbacks.cancel(tool);
    } else if (_callbacks.end) {
        _callbacks.end(tool);
    }
}

void ToolManager::leaveCurrentTool() {
    if (!_current) return;
    RefPtr<Tool> tool = _current;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        tool_events::kCancelCurrentTool, tool.get());
    if (_current != tool) return;  // a listener already dealt with it
    if (tool->_touch) {
        touchCancelled(tool->_touch->id, tool->_touch->location);
        return;
    }
    _current = nullptr;
    // Reached by a tool that was tapped and stayed current without a finger; this is its postponed
    // after effect.
    executeEffect(tool.get(), ToolPhase::After, _continued);
}

void ToolManager::forgetTouch(Tool* tool) {
    stopUseTimer(tool);
    tool->_touch.reset();
    tool->_inUse = false;
    tool->_moved = 0.0f;
}

void ToolManager::startUseTimer(Tool* tool) {
    // The id is captured so that a timer firing for an older touch does nothing, even when the
    // same tool is held again.
    const int touchId = tool->_touch->id;
    tool->scheduleOnce(
        [this, tool, touchId](float) {
            if (!stillTouching(tool, touchId) || tool->_inUse) return;
            goInUse(tool, true);
        },
        kUseDelay, kUseTimerKey);
}

void ToolManager::stopUseTimer(Tool* tool) {
    tool->unschedule(kUseTimerKey);
}

void ToolManager::endTouchQuietly() {
    RefPtr<Tool> tool = _current;
    // A tool that is current only through a tap is left as it is.
    if (!tool || !tool->_touch) return;
    if (tool->_inUse) {
        finishUse(tool.get(), false);
    } else {
        forgetTouch(tool.get());
        _current = nullptr;
    }
}

void ToolManager::onNodeExit(const engine::Node* node) {
    // The exit of a node that is no longer the runtime's must not cancel a touch begun in its
    // successor.
    if (node != _managerNode || !_current || !_current->_touch) return;
    touchCancelled(_current->_touch->id, _current->_touch->location);
}

void ToolManager::onNodeGone(const engine::Node* node) {
    if (node != _managerNode) return;
    // Nulled before clear, which may still call a logic's touchEnd; getManagerParent then no
    // longer gives the node of the scene that is going.
    _managerNode = nullptr;
    _parent = nullptr;
    clear(true);
    // Callbacks a newer scene set (its entry can come before this one's end) stay.
    if (_callbacksNode == node) clearToolfnCall();
}
