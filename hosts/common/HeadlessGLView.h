#pragma once

#include <memory>
#include <string>

#include "engine/core/GLView.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "hosts/common/HeadlessGLContext.h"

namespace host {

// The view of the headless runner: a surfaceless GL context whose framebuffer is the screen,
// and the renderer that draws into it, following the view's design resolution.
//
//     auto* view = host::HeadlessGLView::create("makeover", 640, 960);
//     view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::SHOW_ALL);
//     director->setOpenGLView(view);
//     director->setRenderer(view->getRenderer());
//     ... director->mainLoop() per frame; view->readScreen() for what the screen shows
//
// The renderer lives as long as the view: set the director's renderer to null before the view
// goes (the destructor does it when the director still holds this one).
class HeadlessGLView : public engine::GLView {
public:
    // Null (with a log line) when no headless context can be made.
    static HeadlessGLView* create(const std::string& name, int frameWidth, int frameHeight);
    ~HeadlessGLView() override;

    bool isOpenGLReady() override { return _context != nullptr; }
    void makeCurrent() override;
    // Waits for the frame's GL work, as a swap would.
    void swapBuffers() override;
    // The framebuffer has a fixed size: another frame size is refused with a log line.
    void setFrameSize(float width, float height) override;

    engine::Renderer* getRenderer() const { return _renderer.get(); }
    HeadlessGLContext* getContext() const { return _context.get(); }
    // The whole framebuffer (letterbox included) as the last frame left it, top row first.
    engine::Image readScreen() const;

protected:
    HeadlessGLView() = default;
    bool initContext(const std::string& name, int frameWidth, int frameHeight);

private:
    std::unique_ptr<HeadlessGLContext> _context;
    std::unique_ptr<engine::Renderer> _renderer;
};

}  // namespace host
