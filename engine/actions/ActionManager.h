#pragma once

#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once a frame, target by target in the order targets first got
// an action. Targets are not retained (a node drops its actions when it goes), except while
// their actions are being stepped.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target; `paused` applies when the target is new.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Element;
    Element* findElement(const Node* target) const;
    void detach(Element& element, size_t index);

    std::vector<std::shared_ptr<Element>> _elements;
};

}  // namespace engine
