/*
 * Declares the wrappers that run an interval action along a curve. The base class holds the inner
 * action and forwards start, stop and update to it, while each macro-made class supplies the
 * curve, its copy and its reverse. An ease is itself an interval action, so it can sit in a
 * sequence or inside another ease.
 */
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Easing.h"

namespace engine {

// Runs an inner interval action with its progress reshaped by ease(t).
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    // Returns false for null. It must succeed before any other call, since start, stop and update
    // use _inner without a check.
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The ease keeps its reference; a caller that needs the action for longer must retain it.
    ActionInterval* getInnerAction() const { return _inner; }

    // Takes the even progress and returns the progress the inner action is given.
    virtual float ease(float t) const = 0;

protected:
    // Set once by initWithAction and released in the destructor.
    ActionInterval* _inner = nullptr;  // retained
};

// clone returns the class itself, but reverse only promises an ActionEase, because the opposite
// curve is usually another class.
#define ENGINE_DECLARE_EASE(Name)                    \
    class Name : public ActionEase {                 \
    public:                                          \
        static Name* create(ActionInterval* action); \
        float ease(float t) const override;          \
        Name* clone() const override;                \
        ActionEase* reverse() const override;        \
    };

ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseExponentialIn)
ENGINE_DECLARE_EASE(EaseExponentialOut)
ENGINE_DECLARE_EASE(EaseExponentialInOut)
ENGINE_DECLARE_EASE(EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackOut)
ENGINE_DECLARE_EASE(EaseBackInOut)
ENGINE_DECLARE_EASE(EaseBounceIn)
ENGINE_DECLARE_EASE(EaseBounceOut)
ENGINE_DECLARE_EASE(EaseBounceInOut)

#undef ENGINE_DECLARE_EASE

// Easing with a parameter: the rate (power) or the elastic period.
#define ENGINE_DECLARE_PARAM_EASE(Name, Param, Default)                     \
    class Name : public ActionEase {                                        \
    public:                                                                 \
        static Name* create(ActionInterval* action, float Param = Default); \
        float ease(float t) const override;                                 \
        Name* clone() const override;                                       \
        ActionEase* reverse() const override;                               \
        float getParameter() const { return _param; }                       \
                                                                            \
    private:                                                                \
        float _param = Default;                                             \
    };

ENGINE_DECLARE_PARAM_EASE(EaseIn, rate, 2.0f)
ENGINE_DECLARE_PARAM_EASE(EaseOut, rate, 2.0f)
ENGINE_DECLARE_PARAM_EASE(EaseInOut, rate, 2.0f)
ENGINE_DECLARE_PARAM_EASE(EaseElasticIn, period, 0.3f)
ENGINE_DECLARE_PARAM_EASE(EaseElasticOut, period, 0.3f)
ENGINE_DECLARE_PARAM_EASE(EaseElasticInOut, period, 0.3f)

#undef ENGINE_DECLARE_PARAM_EASE

}  // namespace engine
