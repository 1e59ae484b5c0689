/*
 * SetUp() swaps the engine's clock for a virtual one and runs an empty scene; from then on time
 * passes just when frames() advances that clock and runs the main loop. Touches go through the
 * director's dispatcher at once, without waiting for a frame. press() creates the touch that the
 * moves and the release reuse, so it must come first.
 */
#pragma once

// A running scene on virtual time with a finger to press, move and release, for widget tests
// that need no GL.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"

namespace ui_test {

class UiSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto clock = std::make_unique<engine::VirtualClock>();
        // Kept as a plain pointer because install() takes the ownership; it is good until
        // TearDown() puts the old clock back.
        _clock = clock.get();
        _previousClock = engine::Clock::install(std::move(clock));
        engine::Director::getInstance()->reset();
        _scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(_scene);
        engine::setLogSink([this](const std::string& line) { _log.push_back(line); });
    }

    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is.
        engine::setLogSink(nullptr);
        _finger.reset();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().clear();
        // Last, so that the scene is torn down while the virtual clock is still installed.
        engine::Clock::install(std::move(_previousClock));
    }

    engine::Scene* scene() const { return _scene; }

    // Frames of 1/60 s on the virtual clock.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            _clock->advance(1.0 / 60.0);
            engine::Director::getInstance()->mainLoop();
        }
    }
    // Adding 0.5 rounds to the nearest frame: 0.5 s gives 30, even if the product falls just short
    // of a whole number.
    void seconds(float duration) { frames(static_cast<int>(duration * 60.0f + 0.5f)); }

    void press(float x, float y) {
        _finger = engine::RefPtr<engine::Touch>(engine::Touch::create(1, engine::Vec2(x, y)));
        send(engine::EventTouch::EventCode::BEGAN);
    }
    void moveTo(float x, float y) {
        _finger->moveTo(engine::Vec2(x, y));
        send(engine::EventTouch::EventCode::MOVED);
    }
    // Moves in equal steps, one frame apart.
    void dragTo(float x, float y, int steps) {
        // Copied before the loop, since every step changes the touch's own location.
        const engine::Vec2 from = _finger->getLocation();
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            const float t = float(i) / float(steps);
            moveTo(from.x + (x - from.x) * t, from.y + (y - from.y) * t);
        }
    }
    void release() { send(engine::EventTouch::EventCode::ENDED); }
    void cancel() { send(engine::EventTouch::EventCode::CANCELLED); }
    // No frame runs between the press and the release.
    void tap(float x, float y) {
        press(x, y);
        release();
    }

    bool logged(const std::string& part) const {
        for (const std::string& line : _log) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    const std::vector<std::string>& logLines() const { return _log; }

private:
    void send(engine::EventTouch::EventCode code) {
        engine::EventTouch event(code, {_finger.get()});
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }

    engine::VirtualClock* _clock = nullptr;
    std::unique_ptr<engine::Clock> _previousClock;
    engine::Scene* _scene = nullptr;
    engine::RefPtr<engine::Touch> _finger;
    std::vector<std::string> _log;
};

}  // namespace ui_test
