/*
 * Translates SDL mouse events into touch calls on the view. handle() tracks one press from button
 * down to button up, and send() turns each position into one or two fingers. _down and _mirrored
 * carry the state of that press between events, and cancel() ends it early.
 */
#include "hosts/desktop/DesktopInput.h"

#include "engine/core/GLView.h"

namespace host {
namespace {
enum Phase { kBegin, kMove, kEnd };
}

bool DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Other buttons, and a second press while one is held, are swallowed: true still tells
            // the caller that the event is dealt with.
            if (event.button.button != SDL_BUTTON_LEFT || _down) return true;
            _down = true;
            // Ctrl is read once per press. Letting go of it in mid-drag keeps the second finger,
            // so both fingers that went down also move and lift together.
            _mirrored = (SDL_GetModState() & KMOD_CTRL) != 0;
            send(kBegin, static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                 _mirrored);
            return true;
        case SDL_MOUSEMOTION:
            if (_down)
                send(kMove, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                     _mirrored);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !_down) return true;
            send(kEnd, static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                 _mirrored);
            _down = false;
            return true;
        default:
            return false;
    }
}

void DesktopInput::cancel() {
    if (!_down) return;
    _view.cancelAllTouches();
    // The button may still be held here. With _down cleared, its later release is ignored instead
    // of ending touches that were already cancelled.
    _down = false;
}

// Window points are frame pixels for a window without high-DPI scaling, which is what the
// desktop window asks for.
void DesktopInput::send(int phase, float x, float y, bool withMirror) {
    const engine::Size frame = _view.getFrameSize();
    const int ids[2] = {0, 1};
    // In a 480x720 frame a press at (100, 200) puts the mirrored finger at (380, 520). Without a
    // mirror, count is 1 and the second entries go unused.
    const float xs[2] = {x, frame.width - x};
    const float ys[2] = {y, frame.height - y};
    const int count = withMirror ? 2 : 1;
    switch (phase) {
        case kBegin:
            _view.handleTouchesBegin(count, ids, xs, ys);
            break;
        case kMove:
            _view.handleTouchesMove(count, ids, xs, ys);
            break;
        default:
            _view.handleTouchesEnd(count, ids, xs, ys);
            break;
    }
}

}  // namespace host
