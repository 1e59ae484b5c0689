/*
 * Tracks one touch by ID with its current, previous and starting locations. All three begin equal,
 * so the delta is zero until the first moveTo(); the start never changes after that.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

// One finger, in design points (y up).
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);
    Touch(int id, const Vec2& location)
        : _id(id), _location(location), _previous(location), _start(location) {}

    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

    // A move: the current location becomes the previous one.
    void moveTo(const Vec2& location) {
        // Must run before _location is overwritten. Going from (10, 0) to (15, 0) leaves a delta
        // of (5, 0).
        _previous = _location;
        _location = location;
    }

private:
    int _id;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

inline Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new (std::nothrow) Touch(id, location);
    if (touch) touch->autorelease();
    return touch;
}

}  // namespace engine
