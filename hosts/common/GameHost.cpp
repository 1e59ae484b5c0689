/*
 * Drives one game through its life: the constructor points the file system at its folders and
 * obtains the application, launch hands over the view and renderer, and frame then advances the
 * game. The view and renderer are kept as plain pointers, so both have to outlive the last frame.
 */
#include "hosts/common/GameHost.h"

#include "GameApplication.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"

namespace host {

GameHost::GameHost(const HostOptions& options) {
    auto& files = engine::FileUtils::getInstance();
    files.setResourceRoot(options.assetRoot);
    if (!options.writablePath.empty()) files.setWritablePath(options.writablePath);
    files.createDirectory(files.getWritablePath());
    _application = makeover_main();
    _application->initGLContextAttrs();
}

GameHost::~GameHost() {
    auto* director = engine::Director::getInstance();
    // Objects waiting in the pool are released while the director still has its renderer.
    director->reset();
    engine::AutoreleasePool::current().clear();
    director->setRenderer(nullptr);
}

bool GameHost::launch(engine::GLView* view, engine::Renderer* renderer) {
    _view = view;
    _renderer = renderer;
    auto* director = engine::Director::getInstance();
    director->setRenderer(renderer);
    director->setOpenGLView(view);
    return _application->applicationDidFinishLaunching();
}

// Needs launch first, since both pointers start out null.
void GameHost::frame() {
    _renderer->applyView(*_view);
    engine::Director::getInstance()->mainLoop();
}

void GameHost::enterBackground() {
    _application->applicationDidEnterBackground();
}
void GameHost::enterForeground() {
    _application->applicationWillEnterForeground();
}

}  // namespace host
