// makeover-headless: plays the game on virtual time without a display, following a script.
// Exit codes: 0 the script ran, 1 the game or a step failed, 2 bad options or script.
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "hosts/common/GameHost.h"
#include "hosts/common/HeadlessGLView.h"
#include "hosts/common/HeadlessScript.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/ScriptRunner.h"

namespace {

// Leaves text untouched when the file cannot be opened. An empty file counts as read and gives an
// empty string.
bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

int run(const host::HostOptions& options, const host::Script& script) {
    auto clock = std::make_unique<engine::VirtualClock>();
    // The reference is taken before the clock is moved into Clock::install(), because the pointer
    // is null afterwards and the frame hook still has to advance the time.
    engine::VirtualClock& time = *clock;
    engine::Clock::install(std::move(clock));

    // Declared empty ahead of the game because locals are destroyed in reverse order, then filled
    // in once the game object exists.
    engine::RefPtr<host::HeadlessGLView> view;  // its context outlives the game's objects
    host::GameHost game(options);
    view = host::HeadlessGLView::create("makeover-headless", options.width, options.height);
    if (!view) {
        std::fprintf(stderr, "makeover-headless: no headless OpenGL ES context\n");
        return 1;
    }
    if (!game.launch(view.get(), view->getRenderer())) {
        std::fprintf(stderr, "makeover-headless: the game did not launch\n");
        return 1;
    }

    host::ScriptRunner::Hooks hooks;
    hooks.frame = [&] {
        // Time moves before the frame, so the game sees the new time in that same frame. Sixty
        // calls make one virtual second, however long they really take.
        time.advance(host::ScriptRunner::kFrameSeconds);
        game.frame();
    };
    // The hooks capture locals of run() by reference, so the runner must not be used after run()
    // returns.
    hooks.readScreen = [&] { return view->readScreen(); };
    hooks.enterBackground = [&] { game.enterBackground(); };
    hooks.enterForeground = [&] { game.enterForeground(); };
    host::ScriptRunner runner(hooks, options.outputFolder);
    if (!runner.run(script)) {
        std::fprintf(stderr, "makeover-headless: %s: %s\n", options.script.c_str(),
                     runner.error().c_str());
        return 1;
    }
    std::printf("makeover-headless: played %s, %d frames\n", options.script.c_str(),
                runner.framesRun());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = host::parseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Parsing can succeed without a script, so that case gets its own message and the same exit
    // code 2.
    if (!parsed.options || parsed.options->script.empty()) {
        std::fprintf(stderr, "makeover-headless: %s\n%s\n",
                     parsed.options ? "--script is required" : parsed.error.c_str(),
                     host::hostUsage("makeover-headless").c_str());
        return 2;
    }
    host::HostOptions options = *parsed.options;
    // A width of 0 replaces both dimensions, whatever the height was. DressUpTourTest passes no
    // size and compares areas in 640x960 pixels, so it depends on this default.
    if (options.width == 0) {
        options.width = 640;  // one pixel per design point
        options.height = 960;
    }
    std::string text;
    if (!readFile(options.script, text)) {
        std::fprintf(stderr, "makeover-headless: cannot read %s\n", options.script.c_str());
        return 2;
    }
    // The script is parsed in full before the game starts, so a syntax error exits with 2 and no
    // step is played.
    const auto script = host::parseScript(text);
    if (!script.script) {
        std::fprintf(stderr, "makeover-headless: %s:%d: %s\n", options.script.c_str(),
                     script.error.line, script.error.message.c_str());
        return 2;
    }
    // Screenshots are written into this folder, so it is created before the first step runs.
    engine::FileUtils::getInstance().createDirectory(options.outputFolder);
    return run(options, *script.script);
}
