/*
 * Keeps a list of elements, one per target, each with the retained actions running on it, and
 * steps them all from update. Removal may come from inside an action's own step, so a removed
 * action leaves a null slot and a removed target is flagged, and update clears up once its loops
 * no longer depend on the positions. An action is retained when it is added and released when its
 * slot is emptied. A target whose element has gone gets a fresh one the next time an action is
 * added.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"

namespace engine {

// Held by shared_ptr, so the copy of the list that update walks keeps an element valid after it
// has been erased from _elements.
struct ActionManager::Element {
    Node* target = nullptr;
    // Null slots are actions removed while the element was being stepped.
    std::vector<Action*> actions;
    bool paused = false;
    // Set as the element leaves _elements; update reads it through its own copy of the list to
    // stop stepping at once.
    bool removed = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::findElement(const Node* target) const {
    for (const auto& element : _elements) {
        if (!element->removed && element->target == target) return element.get();
    }
    return nullptr;
}

// For a target that already has an element the paused argument is ignored and the element's own
// state holds. The action is retained and in its slot before it starts, so code run by
// startWithTarget can already find or remove it.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = findElement(target);
    if (!element) {
        auto created = std::make_shared<Element>();
        created->target = target;
        created->paused = paused;
        _elements.push_back(created);
        element = created.get();
    }
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

// Empties the slot without shrinking the vector, so indexes held by a running update stay right.
// The slot is nulled before the release, so code run by the action's destructor no longer finds
// the pointer here. The action's stop() is not called.
void ActionManager::detach(Element& element, size_t index) {
    Action* action = element.actions[index];
    element.actions[index] = nullptr;
    if (action) action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (const auto& element : _elements) {
        if (element->removed) continue;
        auto& actions = element->actions;
        for (size_t i = 0; i < actions.size(); ++i) {
            if (actions[i] == action) {
                detach(*element, i);
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = findElement(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i];
        if (action && action->getTag() == tag) {
            detach(*element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* element = findElement(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i];
        if (action && action->getTag() == tag) detach(*element, i);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = findElement(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i)
        detach(*element, i);
    // The flag tells an update in progress to leave this element; erasing drops only the list's
    // own reference.
    element->removed = true;
    _elements.erase(std::remove_if(_elements.begin(), _elements.end(),
                                   [&](const auto& e) { return e.get() == element; }),
                    _elements.end());
}

void ActionManager::removeAllActions() {
    // Works on a copy because each call below erases from _elements.
    const auto elements = _elements;
    for (const auto& element : elements)
        removeAllActionsFromTarget(element->target);
    _elements.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = findElement(target);
    if (!element) return nullptr;
    for (Action* action : element->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = findElement(target);
    if (!element) return 0;
    // Emptied slots stay in the vector until the next unpaused update, so its size may be larger
    // than the number of running actions.
    return static_cast<size_t>(
        std::count_if(element->actions.begin(), element->actions.end(),
                      [](const Action* action) { return action != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = findElement(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = findElement(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = findElement(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    // The copy lets steps add or remove targets freely; a target added meanwhile is first stepped
    // on the next call.
    const auto elements = _elements;
    for (const auto& element : elements) {
        if (element->removed || element->paused) continue;
        // Keeps the node alive while its own actions remove it from the scene.
        RefPtr<Node> keepTarget(element->target);
        // Actions started during this loop wait for the next frame.
        const size_t count = element->actions.size();
        // Both flags are read again before each action, since the one just stepped may have paused
        // or removed the target. With three actions, a fourth added by the first lands at index 3
        // and is not reached in this pass.
        for (size_t i = 0; i < count && !element->removed && !element->paused; ++i) {
            // The extra reference keeps the action alive if its own step removes it, which
            // releases the manager's reference.
            RefPtr<Action> action(element->actions[i]);
            if (!action) continue;
            action->step(dt);
            // A step that removed its own action has emptied the slot, so isDone and stop are
            // skipped for it.
            if (element->removed || element->actions[i] != action.get()) continue;
            if (action->isDone()) {
                action->stop();
                // stop() can remove the action or the whole target too, so the slot is checked
                // again to avoid releasing twice.
                if (!element->removed && element->actions[i] == action.get()) detach(*element, i);
            }
        }
        if (!element->removed) {
            auto& actions = element->actions;
            actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        }
    }
    // Forget targets without actions.
    for (const auto& element : _elements) {
        // The paused state goes with the element, so the next addAction for this target decides it
        // anew.
        if (!element->removed && element->actions.empty()) element->removed = true;
    }
    _elements.erase(std::remove_if(_elements.begin(), _elements.end(),
                                   [](const auto& e) { return e->removed; }),
                    _elements.end());
}

}  // namespace engine
