/*
 * Runs the engine on a clock that moves when a test steps it, one frame of time before one pass of
 * the director's main loop. The constructor swaps the clock in before it resets the director, and
 * the destructor undoes this in reverse, with the old clock put back last.
 */
#include "VirtualTime.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"

namespace testsupport {

VirtualTime::VirtualTime() {
    auto clock = std::make_unique<engine::VirtualClock>();
    // The raw pointer is taken before the move below empties the unique_ptr; step() advances the
    // clock through it.
    _clock = clock.get();
    _previousClock = engine::Clock::install(std::move(clock));
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setAnimationInterval(kFrameSeconds);
}

VirtualTime::~VirtualTime() {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::current().clear();
    engine::Clock::install(std::move(_previousClock));
}

void VirtualTime::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _clock->advance(kFrameSeconds);
        engine::Director::getInstance()->mainLoop();
    }
}

void VirtualTime::stepSeconds(double seconds) {
    // The small subtraction keeps a rounding error from adding a frame: 0.5 s is 30 frames, even
    // if the division lands just above 30, while 0.51 s is 30.6 and becomes 31.
    step(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-9)));
}

engine::GLView& VirtualTime::view() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) {
        engine::GLView* view = engine::GLView::create("test", 640, 960);
        view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
    }
    return *director->getOpenGLView();
}

void VirtualTime::tap(const engine::Vec2& point, int touchID) {
    view().dispatchTouches(engine::TouchPhase::BEGAN, {{touchID, point}});
    view().dispatchTouches(engine::TouchPhase::ENDED, {{touchID, point}});
}

}  // namespace testsupport
