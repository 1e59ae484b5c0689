#pragma once

#include <functional>

#include "engine/math/Vec2.h"

namespace engine {
class GLView;
}

namespace testsupport {

// Two fingers on a view, each with its own touch id, for pinches and twists. Every event is
// followed by `afterEach` (a test's frame step), as a device delivers fingers between frames.
// Both fingers move in one multi-touch event, as a device reports them.
class TwoFingers {
public:
    static constexpr int kFirstID = 1;
    static constexpr int kSecondID = 2;

    explicit TwoFingers(engine::GLView& view, std::function<void()> afterEach = {},
                        int firstID = kFirstID, int secondID = kSecondID);

    // One finger alone: down, moved, lifted or cancelled (0 = first, 1 = second).
    void down(int finger, const engine::Vec2& point);
    void move(int finger, const engine::Vec2& point);
    void up(int finger);
    void cancel(int finger);

    // Both fingers down (first, then second in the same event), moved together in `steps`
    // equal steps to the new points, lifted together.
    void press(const engine::Vec2& first, const engine::Vec2& second);
    void moveTo(const engine::Vec2& first, const engine::Vec2& second, int steps = 4);
    void lift();

    // Both fingers on a line through `centre` (the first on the left at angle 0), `from` apart,
    // spread (or closed) to `to` apart; they stay down.
    void pinch(const engine::Vec2& centre, float from, float to, int steps = 4);
    // Both fingers `radius` from `centre` on opposite sides, turned together by `degrees`
    // counter-clockwise (negative: clockwise); they stay down.
    void twist(const engine::Vec2& centre, float radius, float degrees, int steps = 6);

    const engine::Vec2& at(int finger) const { return _at[finger]; }
    int id(int finger) const { return _ids[finger]; }

private:
    void after();

    engine::GLView& _view;
    std::function<void()> _afterEach;
    int _ids[2];
    engine::Vec2 _at[2];
    bool _down[2] = {false, false};
};

}  // namespace testsupport
