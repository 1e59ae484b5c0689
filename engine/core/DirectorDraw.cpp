// The director's drawing step, kept apart from the scene bookkeeping: it is the one place
// the director needs the renderer's definition.
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"

namespace engine {

void Director::drawScene() {
    if (!_renderer || !_runningScene) return;
    _renderer->beginFrame();
    _runningScene->visit(*_renderer, AffineTransform::IDENTITY, 0);
    _renderer->endFrame();
    if (_view) _view->swapBuffers();
}

}  // namespace engine
