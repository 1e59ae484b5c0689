// makeover: the game in a desktop window. The mouse is a finger (Ctrl adds a mirrored second
// one), Escape is the device's back key, losing and regaining focus send the game to the
// background and back.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/platform/Application.h"
#include "engine/render/ReadPixels.h"
#include "hosts/common/GameHost.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/ScriptRunner.h"
#include "hosts/desktop/DesktopInput.h"
#include "hosts/desktop/DesktopWindow.h"
#include "hosts/desktop/SdlMixerAudioBackend.h"

namespace {

void sendBackKey() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::EventKeyboard pressed(engine::KeyCode::KEY_BACK, true);
    dispatcher->dispatchEvent(&pressed);
    engine::EventKeyboard released(engine::KeyCode::KEY_BACK, false);
    dispatcher->dispatchEvent(&released);
}

// Handles one window event; false when the player closed the window.
bool handleEvent(const SDL_Event& event, host::GameHost& game, host::DesktopInput& input) {
    if (event.type == SDL_QUIT) return false;
    if (input.handle(event)) return true;
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) sendBackKey();
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input.cancel();
            game.enterBackground();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            game.enterForeground();
        }
    }
    return true;
}

// Vertical sync paces most displays; this keeps a display without it (a virtual one) from
// spinning faster than the game's frame rate.
void paceFrame(Uint64 frameStartMs, double interval) {
    const double spentMs = static_cast<double>(SDL_GetTicks64() - frameStartMs);
    const double leftMs = interval * 1000.0 - spentMs;
    if (leftMs >= 1.0) SDL_Delay(static_cast<Uint32>(leftMs));
}

// The mixer must close while SDL is still up, whichever way run() returns.
struct MixerShutdown {
    ~MixerShutdown() { engine::AudioEngine::getInstance().setBackend(nullptr); }
};

bool saveScreen(const std::string& path, int width, int height) {
    const engine::Image image = engine::readFramebufferPixels(0, 0, 0, width, height);
    return !image.isEmpty() && image.saveToFile(path, false);
}

int run(const host::HostOptions& options) {
    engine::RefPtr<host::DesktopWindow> window;  // its GL context outlives the game's objects
    host::GameHost game(options);
    window = host::DesktopWindow::create("Makeover", options.width, options.height);
    if (!window) return 1;
    if (auto backend = SdlMixerAudioBackend::open())
        engine::AudioEngine::getInstance().setBackend(std::move(backend));
    const MixerShutdown closeMixerFirst;
    engine::Application::setUrlOpener(engine::openUrlWithDesktopOpener);
    if (!game.launch(window.get(), window->getRenderer())) return 1;

    host::DesktopInput input(*window);
    auto* director = engine::Director::getInstance();
    const Uint64 start = SDL_GetTicks64();
    bool open = true;
    while (open && !director->hasEnded()) {
        SDL_Event event;
        while (open && SDL_PollEvent(&event))
            open = handleEvent(event, game, input);
        const Uint64 frameStart = SDL_GetTicks64();
        game.frame();
        paceFrame(frameStart, director->getAnimationInterval());
        const double elapsed = static_cast<double>(SDL_GetTicks64() - start) / 1000.0;
        if (options.seconds > 0 && elapsed >= options.seconds) break;
    }
    std::printf("makeover: stopped on %s\n", host::visibleSceneName().c_str());
    if (!options.screenshot.empty() && !director->hasEnded()) {
        const auto frame = window->getFrameSize();
        if (!saveScreen(options.screenshot, static_cast<int>(frame.width),
                        static_cast<int>(frame.height))) {
            std::fprintf(stderr, "makeover: could not write %s\n", options.screenshot.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = host::parseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "makeover: %s\n%s\n", parsed.error.c_str(),
                     host::hostUsage("makeover").c_str());
        return 2;
    }
    host::HostOptions options = *parsed.options;
    if (options.width == 0) {
        options.width = 480;  // the design area at three quarters fits most desktop screens
        options.height = 720;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "makeover: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    const int status = run(options);
    SDL_Quit();
    return status;
}
