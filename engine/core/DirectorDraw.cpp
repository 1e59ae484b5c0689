// Drawing needs the renderer's definition, which lives in engine/render; until that folder
// provides it the director skips drawing (the scene graph still runs).
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"

#if __has_include("engine/render/Renderer.h")
#include "engine/render/Renderer.h"
#define ENGINE_CORE_HAS_RENDERER 1
#endif

namespace engine {

void Director::drawScene() {
    if (!_renderer || !_runningScene) return;
#ifdef ENGINE_CORE_HAS_RENDERER
    _renderer->beginFrame();
    _runningScene->visit(*_renderer, AffineTransform::IDENTITY, 0);
    _renderer->endFrame();
    if (_view) _view->swapBuffers();
#endif
}

}  // namespace engine
