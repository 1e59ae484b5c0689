/*
 * Joins a headless context and a renderer into a view the engine can draw through. Creation makes
 * the context first, since the renderer's setup and framebuffer depend on it, and teardown frees
 * the renderer before the context goes. Frame calls pass straight on to the context.
 */
#include "hosts/common/HeadlessGLView.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace host {

HeadlessGLView* HeadlessGLView::create(const std::string& name, int frameWidth, int frameHeight) {
    HeadlessGLView* view = new (std::nothrow) HeadlessGLView();
    if (view && view->initContext(name, frameWidth, frameHeight)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool HeadlessGLView::initContext(const std::string& name, int frameWidth, int frameHeight) {
    _context = HeadlessGLContext::create(frameWidth, frameHeight);
    if (!_context) return false;
    // Stays local until every step has succeeded; on an early return it is destroyed while the
    // context still exists.
    auto renderer = std::make_unique<engine::Renderer>();
    if (!renderer->init()) return false;
    renderer->setDefaultFramebuffer(_context->framebuffer());
    if (!init(name, static_cast<float>(frameWidth), static_cast<float>(frameHeight))) return false;
    renderer->setView(this);
    renderer->applyView(*this);
    _renderer = std::move(renderer);
    return true;
}

HeadlessGLView::~HeadlessGLView() {
    engine::Director* director = engine::Director::getInstance();
    // Clears only a pointer to this view's own renderer; one set by somebody else stays.
    if (_renderer && director->getRenderer() == _renderer.get()) director->setRenderer(nullptr);
    // The renderer's GL objects must be freed under their own context, which is destroyed after
    // this body with the members.
    if (_context) _context->makeCurrent();
    _renderer.reset();
}

void HeadlessGLView::makeCurrent() {
    if (_context) _context->makeCurrent();
}

void HeadlessGLView::swapBuffers() {
    if (_context) _context->finish();
}

void HeadlessGLView::setFrameSize(float width, float height) {
    // Compares whole pixels, so 640.5 by 960 passes as 640 by 960.
    if (_context && (static_cast<int>(width) != _context->width() ||
                     static_cast<int>(height) != _context->height())) {
        engine::log("HeadlessGLView: the frame stays %dx%d (asked for %gx%g)", _context->width(),
                    _context->height(), width, height);
        return;
    }
    GLView::setFrameSize(width, height);
}

engine::Image HeadlessGLView::readScreen() const {
    return _context ? _context->readPixels() : engine::Image();
}

}  // namespace host
