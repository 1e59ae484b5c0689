/*
 * Walks a parsed script in order and stops at the first step that fails. run() hands each step to
 * runStep(), and whatever needs game time to pass ends up in frames(), the one place that calls
 * the frame hook and counts frames. Touches and keys go straight to the engine through its
 * Director, while frames, screen reading and lifecycle changes go through the hooks, so the host
 * decides how time advances. A failing step leaves its text in _error through fail(), and the
 * false travels back to the caller of run().
 */
#include "hosts/common/ScriptRunner.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/render/Image.h"

namespace host {
namespace {

enum TouchStep { kDown, kMove, kUp };

engine::TouchPhase phaseOf(int step) {
    switch (step) {
        case kDown:
            return engine::TouchPhase::BEGAN;
        case kMove:
            return engine::TouchPhase::MOVED;
        default:
            return engine::TouchPhase::ENDED;
    }
}

bool gameEnded() {
    return engine::Director::getInstance()->hasEnded();
}

}  // namespace

// During a transition the name is held back, so an expected scene counts as reached once the
// transition is over, not when it starts.
std::string visibleSceneName() {
    auto* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene || director->isRunningTransition()) return "";
    return scene->getName();
}

ScriptRunner::ScriptRunner(Hooks hooks, std::string outputFolder)
    : _hooks(std::move(hooks)), _outputFolder(std::move(outputFolder)) {}

bool ScriptRunner::run(const Script& script) {
    for (const ScriptStep& step : script.steps) {
        // Checked before every step, so a game that quits in the middle of a wait cuts that wait
        // short in frames() and then ends the script here as a success.
        if (gameEnded()) {
            engine::log("headless: the game ended before line %d; the rest is skipped", step.line);
            return true;
        }
        if (!runStep(step)) return false;
    }
    return true;
}

// Numbers are read by position with no size check, so the parser has to supply them: one for a
// wait, two for a tap or touch, five for a drag. Only expectScene() accepts an empty list.
bool ScriptRunner::runStep(const ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    switch (step.kind) {
        case Kind::Wait:
            waitSeconds(step.numbers[0]);
            return true;
        case Kind::Tap:
            touch(kDown, 0, step.numbers[0], step.numbers[1]);
            touch(kUp, 0, step.numbers[0], step.numbers[1]);
            return true;
        case Kind::Drag:
            drag(step);
            return true;
        case Kind::TouchDown:
            touch(kDown, step.touchId, step.numbers[0], step.numbers[1]);
            return true;
        case Kind::TouchMove:
            touch(kMove, step.touchId, step.numbers[0], step.numbers[1]);
            return true;
        case Kind::TouchUp:
            touch(kUp, step.touchId, step.numbers[0], step.numbers[1]);
            return true;
        case Kind::Back:
            backKey();
            return true;
        case Kind::Background:
            _hooks.enterBackground();
            frames(1);
            return true;
        case Kind::Foreground:
            _hooks.enterForeground();
            frames(1);
            return true;
        case Kind::Screenshot:
            return screenshot(step);
        case Kind::ExpectScene:
            return expectScene(step);
    }
    return fail(step, "unknown step");
}

void ScriptRunner::frames(int count) {
    // The end of the game is tested before each frame, so the hook is not called again once the
    // Director has ended.
    for (int i = 0; i < count && !gameEnded(); ++i) {
        _hooks.frame();
        ++_frames;
    }
}

void ScriptRunner::waitSeconds(float seconds) {
    // Rounds to the nearest whole frame: 0.5 s gives 30 frames, while 0.005 s is 0.3 of a frame
    // and runs none.
    frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

// A finger changes between frames, as a device delivers it; one frame runs after each change.
void ScriptRunner::touch(int step, int id, float x, float y) {
    // Without a view the touch is dropped, but the frame below still runs, so the script's timing
    // stays the same.
    if (auto* view = engine::Director::getInstance()->getOpenGLView())
        view->dispatchTouches(phaseOf(step), {engine::TouchPoint{id, engine::Vec2(x, y)}});
    frames(1);
}

void ScriptRunner::drag(const ScriptStep& step) {
    const float x1 = step.numbers[0], y1 = step.numbers[1];
    const float x2 = step.numbers[2], y2 = step.numbers[3];
    // At least one move is sent, so even a drag of zero seconds reaches its end point before the
    // finger lifts. A drag of 0.5 s makes 30 moves and takes 32 frames, counting the press and the
    // release.
    const int moves = std::max(1, static_cast<int>(std::lround(step.numbers[4] / kFrameSeconds)));
    touch(kDown, 0, x1, y1);
    for (int i = 1; i <= moves; ++i) {
        // Runs from 1/moves up to exactly 1. Going from x 100 to 400 in 30 moves, move 15 has t =
        // 0.5 and lands on x 250.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        touch(kMove, 0, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    touch(kUp, 0, x2, y2);
}

void ScriptRunner::backKey() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Press and release are both dispatched before the next frame, unlike a tap, which has a frame
    // between them.
    engine::EventKeyboard pressed(engine::KeyCode::KEY_BACK, true);
    dispatcher->dispatchEvent(&pressed);
    engine::EventKeyboard released(engine::KeyCode::KEY_BACK, false);
    dispatcher->dispatchEvent(&released);
    frames(1);
}

bool ScriptRunner::screenshot(const ScriptStep& step) {
    const engine::Image image = _hooks.readScreen();
    const std::string path = _outputFolder + "/" + step.text;
    if (image.isEmpty() || !image.saveToFile(path, false))
        return fail(step, "could not write the screenshot " + path);
    // DressUpTourTest searches the output for the file name followed by the scene in brackets, so
    // changing this wording breaks it.
    engine::log("headless: screenshot %s (scene %s)", path.c_str(), visibleSceneName().c_str());
    return true;
}

bool ScriptRunner::expectScene(const ScriptStep& step) {
    const float limit = step.numbers.empty() ? kDefaultSceneWaitSeconds : step.numbers[0];
    // The default of 15 s gives 900 frames. The name is checked before a frame is run, so a scene
    // that is already visible costs no time.
    const int maxFrames = static_cast<int>(std::lround(limit / kFrameSeconds));
    for (int i = 0; i <= maxFrames; ++i) {
        if (visibleSceneName() == step.text) {
            engine::log("headless: reached %s", step.text.c_str());
            return true;
        }
        // A game that ends while a scene is awaited fails the step, whereas one that ends before a
        // step begins lets run() succeed.
        if (gameEnded()) break;
        frames(1);
    }
    return fail(step, "expected the scene " + step.text + ", but the player sees '" +
                          visibleSceneName() + "'");
}

// Returns false so that a step can record its error and give up in a single return statement.
bool ScriptRunner::fail(const ScriptStep& step, const std::string& message) {
    _error = "line " + std::to_string(step.line) + ": " + message;
    return false;
}

}  // namespace host
