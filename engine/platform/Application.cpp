/*
 * Keeps the process-wide application pointer, graphics context settings and URL opener, each in a
 * function-local static that is created on first use and so does not depend on the order in which
 * globals are initialised.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {
namespace {

Application*& currentApplication() {
    static Application* application = nullptr;
    return application;
}

GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

Application::UrlOpener& urlOpener() {
    static Application::UrlOpener opener;
    return opener;
}

}  // namespace

Application::Application() {
    if (currentApplication()) log("Application: a second application replaces the first");
    currentApplication() = this;
}

Application::~Application() {
    // Only the current application clears the pointer. If B replaced A, destroying A leaves B in
    // place, while destroying B leaves null and does not bring A back.
    if (currentApplication() == this) currentApplication() = nullptr;
}

Application* Application::getInstance() {
    return currentApplication();
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs() = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return contextAttrs();
}

bool Application::openURL(const std::string& url) {
    log("Application: open URL %s", url.c_str());
    if (!urlOpener()) return false;
    return urlOpener()(url);
}

void Application::setUrlOpener(UrlOpener opener) {
    urlOpener() = std::move(opener);
}

void Application::end() {
    Director::getInstance()->end();
}

}  // namespace engine
