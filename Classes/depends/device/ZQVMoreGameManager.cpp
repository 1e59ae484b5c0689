/*
 * Opens the more-games address through the application; the animation type and the parameters only
 * reach the log.
 */
#include "depends/device/ZQVMoreGameManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"

bool ZQVMoreGameManager::show(int animationType, const std::string& parameters) {
    engine::log("more games: show (animation %d%s%s)", animationType,
                parameters.empty() ? "" : ", ", parameters.c_str());
    engine::Application* application = engine::Application::getInstance();
    // Without an application there is nothing to open the page with, so the caller gets false.
    if (!application) {
        engine::log("more games: no application to open %s", _url.c_str());
        return false;
    }
    return application->openURL(_url);
}
