/*
 * Declares actions that make a single change to a node or call a function. They share one base,
 * which tracks whether the step has happened; each class adds only its effect in update and the
 * values that its clone passes to create again.
 */
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// Happens at once: done after its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Stays false when a parent calls update without step, so parents go by isInstant instead.
    bool isDone() const override { return _done; }
    bool isInstant() const override { return true; }
    ActionInstant* clone() const override = 0;
    // Null here also makes the reverse of a whole Sequence or Spawn holding this action null.
    ActionInstant* reverse() const override { return nullptr; }

private:
    bool _done = false;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override { return create(); }
    // Gives a Hide whatever the node's visibility was before; nothing is remembered.
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override { return create(); }
    // Toggling twice restores the first state, so the reverse is simply another toggle.
    ToggleVisibility* reverse() const override { return create(); }
};

// Removes the node from its parent (with cleanup unless told otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override { return create(_cleanup); }

private:
    bool _cleanup = true;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    // The old position is not kept, so there is no reverse.
    Place* clone() const override { return create(_position); }

private:
    Vec2 _position;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    void update(float t) override;
    // Copies the function object; pointers it captured still refer to the same things.
    CallFunc* clone() const override { return create(_function); }

private:
    std::function<void()> _function;
};

// Calls the function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    void update(float t) override;
    CallFuncN* clone() const override { return create(_function); }

private:
    std::function<void(Node*)> _function;
};

}  // namespace engine
