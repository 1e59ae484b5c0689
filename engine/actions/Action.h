#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager calls step(dt) every frame
// until isDone(); update(t) applies the state at progress t (0 start, 1 end).
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    virtual void update(float t);
    virtual bool isDone() const;
    // A fresh copy, not started; null for actions that cannot be copied (custom actions
    // that don't say how).
    virtual Action* clone() const { return nullptr; }
    // The action that undoes this one, or null when there is none.
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

// An action with a known duration (instant actions have none).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    FiniteTimeAction* clone() const override { return nullptr; }
    FiniteTimeAction* reverse() const override { return nullptr; }
    // True for actions that happen at once (no duration, done after one step).
    virtual bool isInstant() const { return false; }

protected:
    float _duration = 0.0f;
};

// Runs an inner action at a multiple of its speed.
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);
    bool init(Action* action, float speed);
    ~Speed() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    Speed* clone() const override;
    Speed* reverse() const override;

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    Action* getInnerAction() const { return _inner; }

private:
    Action* _inner = nullptr;
    float _speed = 1.0f;
};

}  // namespace engine
