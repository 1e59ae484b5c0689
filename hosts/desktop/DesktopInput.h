#pragma once

#include <SDL.h>

namespace engine {
class GLView;
}

namespace host {

// Turns the mouse into fingers: the left button is finger 0; with Ctrl held a second finger
// (id 1) mirrors it through the window's centre, so a drag pinches or turns.
class DesktopInput {
public:
    explicit DesktopInput(engine::GLView& view) : _view(view) {}

    // True when the event was a pointer event and has been handled.
    bool handle(const SDL_Event& event);
    // Lifts every finger without a tap (the window lost focus).
    void cancel();

private:
    void send(int phase, float x, float y, bool withMirror);

    engine::GLView& _view;
    bool _down = false;
    bool _mirrored = false;
};

}  // namespace host
