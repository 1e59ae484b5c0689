/*
 * Turns finger gestures into touch events on a view, remembering for both fingers the last point
 * and whether they are down. The single-finger calls and press record that state before they
 * dispatch, and moveTo and lift read it to choose which fingers go into the event. pinch and twist
 * are built from press and moveTo and leave both fingers down, so the caller ends them with lift,
 * or with up or cancel for one finger.
 */
#include "TwoFingers.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GLView.h"

namespace testsupport {

TwoFingers::TwoFingers(engine::GLView& view, std::function<void()> afterEach, int firstID,
                       int secondID)
    : _view(view), _afterEach(std::move(afterEach)), _ids{firstID, secondID} {}

void TwoFingers::after() {
    if (_afterEach) _afterEach();
}

void TwoFingers::down(int finger, const engine::Vec2& point) {
    _at[finger] = point;
    _down[finger] = true;
    _view.dispatchTouches(engine::TouchPhase::BEGAN, {{_ids[finger], point}});
    after();
}

void TwoFingers::move(int finger, const engine::Vec2& point) {
    _at[finger] = point;
    _view.dispatchTouches(engine::TouchPhase::MOVED, {{_ids[finger], point}});
    after();
}

// The caller gives no point, so the event carries the last one stored in _at.
void TwoFingers::up(int finger) {
    _down[finger] = false;
    _view.dispatchTouches(engine::TouchPhase::ENDED, {{_ids[finger], _at[finger]}});
    after();
}

void TwoFingers::cancel(int finger) {
    _down[finger] = false;
    _view.dispatchTouches(engine::TouchPhase::CANCELLED, {{_ids[finger], _at[finger]}});
    after();
}

void TwoFingers::press(const engine::Vec2& first, const engine::Vec2& second) {
    _at[0] = first;
    _at[1] = second;
    _down[0] = _down[1] = true;
    _view.dispatchTouches(engine::TouchPhase::BEGAN, {{_ids[0], first}, {_ids[1], second}});
    after();
}

void TwoFingers::moveTo(const engine::Vec2& first, const engine::Vec2& second, int steps) {
    // The start points are copied because the loop overwrites _at. From x = 0 to 100 in 4 steps, t
    // is 0.25, 0.5, 0.75 and 1, which gives 25, 50, 75 and 100.
    const engine::Vec2 from[2] = {_at[0], _at[1]};
    const engine::Vec2 to[2] = {first, second};
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        std::vector<engine::TouchPoint> points;
        for (int finger = 0; finger < 2; ++finger) {
            _at[finger] = from[finger] + (to[finger] - from[finger]) * t;
            // A raised finger still has its point updated but is left out of the event.
            if (_down[finger]) points.push_back({_ids[finger], _at[finger]});
        }
        _view.dispatchTouches(engine::TouchPhase::MOVED, points);
        after();
    }
}

void TwoFingers::lift() {
    std::vector<engine::TouchPoint> points;
    for (int finger = 0; finger < 2; ++finger) {
        if (_down[finger]) points.push_back({_ids[finger], _at[finger]});
        _down[finger] = false;
    }
    _view.dispatchTouches(engine::TouchPhase::ENDED, points);
    after();
}

void TwoFingers::pinch(const engine::Vec2& centre, float from, float to, int steps) {
    // A pinch from 100 to 200 starts 50 either side of the centre; 4 steps then give gaps of 125,
    // 150, 175 and 200.
    const engine::Vec2 half(from / 2, 0);
    press(centre - half, centre + half);
    const engine::Vec2 spread(to / 2, 0);
    moveTo(centre - spread, centre + spread, steps);
}

void TwoFingers::twist(const engine::Vec2& centre, float radius, float degrees, int steps) {
    press(centre - engine::Vec2(radius, 0), centre + engine::Vec2(radius, 0));
    for (int step = 1; step <= steps; ++step) {
        // Measured from the start angle at each step, so rounding does not add up: 90 degrees in 6
        // steps gives 15, 30 and so on to 90.
        const float radians = degrees * static_cast<float>(step) / steps * 3.14159265f / 180;
        const engine::Vec2 arm(radius * std::cos(radians), radius * std::sin(radians));
        // Along the circle, so the fingers stay as far apart as they started.
        moveTo(centre - arm, centre + arm, 1);
    }
}

}  // namespace testsupport
