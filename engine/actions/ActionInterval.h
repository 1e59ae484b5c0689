#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

// An action spread over a duration. The first step after starting applies t = 0; later
// steps add the frame's delta. Subclasses override update(t) with t in [0, 1] (easing may
// go beyond).
class ActionInterval : public FiniteTimeAction {
public:
    // Float frame deltas summed over many frames: an end due within this much is reached,
    // so a 0.5 s step driven by 1/60 s frames ends on the 30th frame.
    static constexpr double kTimeTolerance = 1e-5;

    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    ActionInterval* clone() const override { return nullptr; }
    ActionInterval* reverse() const override { return nullptr; }

    float getElapsed() const { return static_cast<float>(_elapsed); }
    // Seconds this step went past the end (for repeating without drift).
    double getOverflow() const { return _elapsed > _duration ? _elapsed - _duration : 0.0; }

protected:
    double _elapsed = 0;
    bool _firstTick = true;
    bool _done = false;
};

// Runs actions one after another. A step that ends within a frame hands the rest of the
// frame to the next; a zero-length interval (DelayTime 0) lets the next step wait a frame.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
        return create(std::vector<FiniteTimeAction*>{one, two});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    // Done when the time is up and every step has run (zero delays may need extra frames).
    bool isDone() const override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
    const std::vector<FiniteTimeAction*>& getActions() const { return _actions; }

private:
    bool reachedEnd(size_t index, double time, float t) const;

    std::vector<FiniteTimeAction*> _actions;  // each retained
    std::vector<double> _starts;
    size_t _current = 0;
    bool _currentStarted = false;
    // Updates so far, and the one in which the current step started: a zero-length
    // interval ends in a later update than the one it started in.
    unsigned _updates = 0;
    unsigned _currentStartedAt = 0;
    // Stepped by the action manager (or a repeat-forever) rather than driven by a parent:
    // only then can the sequence outlast its time for pending zero delays.
    bool _inStep = false;
};

// Runs actions at the same time; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
        return create(std::vector<FiniteTimeAction*>{one, two});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<FiniteTimeAction*> _actions;  // each retained
    std::vector<bool> _finished;
};

// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return _inner; }

private:
    FiniteTimeAction* _inner = nullptr;  // retained
    unsigned _times = 1;
    unsigned _completed = 0;
    bool _innerRunning = false;
};

// Runs an interval action again and again; never done.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return _inner; }

private:
    ActionInterval* _inner = nullptr;  // retained
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    DelayTime* clone() const override { return create(_duration); }
    DelayTime* reverse() const override { return create(_duration); }
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(_duration, _delta); }
    MoveBy* reverse() const override { return create(_duration, -_delta); }

protected:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override { return create(_duration, _end); }
    MoveTo* reverse() const override { return nullptr; }

private:
    Vec2 _end;
};

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override { return create(_duration, _delta, _height, _jumps); }
    JumpBy* reverse() const override { return create(_duration, -_delta, _height, _jumps); }

protected:
    Vec2 _delta;
    float _height = 0;
    int _jumps = 1;
    Vec2 _start;
    Vec2 _previous;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override { return create(_duration, _end, _height, _jumps); }
    JumpTo* reverse() const override { return nullptr; }

private:
    Vec2 _end;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(_duration, _endX, _endY); }
    ScaleTo* reverse() const override { return nullptr; }

protected:
    float _endX = 1, _endY = 1;
    float _startX = 1, _startY = 1;
    float _deltaX = 0, _deltaY = 0;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override { return create(_duration, _endX, _endY); }
    ScaleBy* reverse() const override;
};

// Turns the shortest way to the angle (degrees, clockwise).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(_duration, _end); }
    RotateTo* reverse() const override { return nullptr; }

private:
    float _end = 0;
    float _start = 0;
    float _delta = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(_duration, _delta); }
    RotateBy* reverse() const override { return create(_duration, -_delta); }

private:
    float _delta = 0;
    float _start = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(_duration, _to); }
    FadeTo* reverse() const override { return nullptr; }

protected:
    uint8_t _to = 255;
    uint8_t _from = 255;
};

// To full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override { return create(_duration); }
    FadeTo* reverse() const override;
};

// To transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(_duration); }
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) {
        return create(duration, Color3B(r, g, b));
    }
    bool init(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override { return create(_duration, _to); }
    TintTo* reverse() const override { return nullptr; }

private:
    Color3B _to;
    Color3B _from;
};

// Adds (or with negative values removes) colour channels, clamped to 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaR, int16_t deltaG, int16_t deltaB);
    bool init(float duration, int16_t deltaR, int16_t deltaG, int16_t deltaB);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override { return create(_duration, _dr, _dg, _db); }
    TintBy* reverse() const override { return create(_duration, -_dr, -_dg, -_db); }

private:
    int16_t _dr = 0, _dg = 0, _db = 0;
    Color3B _from;
};

// Toggles visibility `blinks` times over the duration; puts the original back at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    bool init(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override { return create(_duration, _blinks); }
    Blink* reverse() const override { return create(_duration, _blinks); }

private:
    int _blinks = 1;
    bool _originalVisible = true;
};

}  // namespace engine
