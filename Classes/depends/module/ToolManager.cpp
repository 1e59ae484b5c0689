/*
 * Keeps the registered tools, gives each one its logic, and makes effect objects by name whenever
 * a phase asks for one. Names are stored once in lists and a tool carries only positions in them,
 * so a position is good only until clear(true) empties the lists. registerTool looks up the logic
 * and the default effect at once, so both names must be set on the tool before it, and
 * registerManager must already have supplied the parent that the logic receives. The node placed
 * in that parent feeds touches in and reports when it goes, which empties this state.
 */
#include "depends/module/ToolManager.h"

#include <algorithm>

#include "depends/module/Effect.h"
#include "depends/module/OperateLogic.h"
#include "depends/module/RuntimeFactory.h"
#include "depends/module/ToolManagerNode.h"
#include "engine/base/Log.h"

using engine::Node;
using engine::RefPtr;

namespace {

// The getters return references, so a missing name needs a string that outlives the call.
const std::string kEmpty;

bool runsNothing(const std::string& name) {
    return name.empty() || name == ToolManager::kNoEffect;
}

// Positions stay stable because a name is never removed singly. With {"a", "b"}, adding "a" gives
// 0 and adding "c" gives 2.
int addOnce(std::vector<std::string>& names, const std::string& name) {
    auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
}

// An index outside the list gives kEmpty, which runsNothing accepts, so an unset effect runs
// nothing. With two names, 1 gives the second one, while -1 and 2 give kEmpty.
const std::string& nameAt(const std::vector<std::string>& names, int index) {
    if (index < 0 || index >= static_cast<int>(names.size())) return kEmpty;
    return names[static_cast<size_t>(index)];
}

}  // namespace

ToolManager::~ToolManager() {
    _current = nullptr;
    _active = nullptr;
    _tools.clear();
}

void ToolManager::registerManager(Node* parent, int zOrder) {
    if (_managerNode) {
        endTouchQuietly();
        // Detaching comes before the removal: the node's exit and cleanup would otherwise report
        // back and clear the tools, names and callbacks that must survive the move.
        static_cast<ToolManagerNode*>(_managerNode)->detachFromManager();
        _managerNode->removeFromParent();
        _managerNode = nullptr;
    }
    _parent = parent;
    if (!parent) return;
    ToolManagerNode* node = ToolManagerNode::create(this);
    if (!node) return;
    parent->addChild(node, zOrder);
    // Not retained here: the parent holds the node, and onNodeGone nulls this pointer when the
    // node is cleaned up or freed.
    _managerNode = node;
}

void ToolManager::registerTool(Tool* tool) {
    // A second registration is ignored, so a tool has one list entry and keeps the logic it has.
    if (!tool || isRegistered(tool)) return;
    _tools.emplace_back(tool);
    const std::string& logicName = getLogicName(tool);
    RefPtr<OperateLogic> logic;
    if (!runsNothing(logicName)) {
        logic = CreateDynamic<OperateLogic>(logicName);
        if (!logic) {
            engine::log(
                "ToolManager: no logic class named '%s'; the tool plays only its sounds "
                "and particle",
                logicName.c_str());
        }
    }
    // With the plain logic as fallback, the calls below need no null check. setData precedes
    // dataRefresh so that the refresh finds the tool, node and bean in place.
    if (!logic) logic = OperateLogic::createRuntime();
    tool->setLogic(logic.get());
    logic->setData(tool, _parent, tool->getToolBean());
    logic->dataRefresh();
    executeEffect(tool, ToolPhase::Default, false);
}

void ToolManager::unregisterTool(Tool* tool) {
    if (!isRegistered(tool)) return;
    // Erasing may drop the last reference, and the cancel below can run callbacks that do the
    // same.
    RefPtr<Tool> keep(tool);
    if (_current == tool) {
        // Cancelled while still current, because touchCancelled ignores a tool that is not. A tool
        // current only through a tap has no touch and leaves without its after effect.
        if (tool->hasCurrentTouch()) touchCancelled(tool->getCurrentTouch()->id, {});
        _current = nullptr;
    }
    if (_active == tool) _active = nullptr;
    _tools.erase(std::remove(_tools.begin(), _tools.end(), RefPtr<Tool>(tool)), _tools.end());
}

bool ToolManager::isRegistered(const Tool* tool) const {
    return tool && std::any_of(_tools.begin(), _tools.end(),
                               [tool](const RefPtr<Tool>& held) { return held.get() == tool; });
}

void ToolManager::clear(bool dropTools) {
    endTouchQuietly();
    if (!dropTools) return;
    _current = nullptr;
    _active = nullptr;
    for (const RefPtr<Tool>& tool : _tools) {
        // A tool may live on through a reference held elsewhere, so its logic is told before the
        // list lets go.
        if (OperateLogic* logic = tool->getLogic()) logic->forgetNode();
    }
    _tools.clear();
    for (auto& names : _effectNames)
        names.clear();
    _logicNames.clear();
    _reportedNames.clear();
}

void ToolManager::setCallbacks(const ToolCallbacks& callbacks, const void* owner) {
    _callbacks = callbacks;
    _callbacksOwner = owner;
    // With no node in place this stores null, and no node's end will then drop the callbacks;
    // register the node first if they are to go with the scene.
    _callbacksNode = _managerNode;
}

void ToolManager::clearToolfnCall() {
    _callbacks = ToolCallbacks();
    _callbacksOwner = nullptr;
    _callbacksNode = nullptr;
}

void ToolManager::clearToolfnCall(const void* owner) {
    // An owner that goes late cannot drop callbacks set since by another. A null owner matches
    // callbacks that were set without one.
    if (owner == _callbacksOwner) clearToolfnCall();
}

bool ToolManager::hasCallbacks() const {
    const ToolCallbacks& c = _callbacks;
    return c.begin || c.move || c.end || c.click || c.touchTool || c.notUse;
}

int ToolManager::addEffectName(ToolPhase phase, const std::string& name) {
    return addOnce(_effectNames[static_cast<size_t>(phase)], name);
}

int ToolManager::addLogicName(const std::string& name) {
    return addOnce(_logicNames, name);
}

const std::vector<std::string>& ToolManager::getEffectNames(ToolPhase phase) const {
    return _effectNames[static_cast<size_t>(phase)];
}

void ToolManager::setToolEffect(Tool* tool, ToolPhase phase, const std::string& name) {
    if (tool) tool->setEffectIndex(phase, addEffectName(phase, name));
}

void ToolManager::setToolLogic(Tool* tool, const std::string& name) {
    if (tool) tool->setLogicIndex(addLogicName(name));
}

const std::string& ToolManager::getEffectName(const Tool* tool, ToolPhase phase) const {
    return tool ? nameAt(getEffectNames(phase), tool->getEffectIndex(phase)) : kEmpty;
}

const std::string& ToolManager::getLogicName(const Tool* tool) const {
    return tool ? nameAt(_logicNames, tool->getLogicIndex()) : kEmpty;
}

void ToolManager::executeEffect(Tool* tool, int index, const std::vector<std::string>& names,
                                bool continued) {
    if (!tool || tool->isActionLocked()) return;
    const std::string& name = nameAt(names, index);
    if (runsNothing(name)) return;
    RefPtr<engine::Ref> made(RuntimeFactory::getInstance().create(name));
    // The cast gives null both for an unknown name and for a class that is not an Effect.
    auto* effect = dynamic_cast<Effect*>(made.get());
    if (!effect) {
        if (_reportedNames.insert(name).second) {
            engine::log("ToolManager: no effect class named '%s'; that phase does nothing",
                        name.c_str());
        }
        return;
    }
    // The effect may unregister the tool or clear the name lists, so the tool is held and the name
    // is not read after execute.
    RefPtr<Tool> keep(tool);
    effect->execute(tool, continued);
}

void ToolManager::executeEffect(Tool* tool, ToolPhase phase, bool continued) {
    if (tool) executeEffect(tool, tool->getEffectIndex(phase), getEffectNames(phase), continued);
}
