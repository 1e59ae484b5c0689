#pragma once

#include "depends/component/scribble/ScribbleNode.h"
#include "engine/base/Ref.h"

namespace engine {
class EventListenerTouchOneByOne;
}

// A canvas that paints from touches by itself: while enabled (as it starts) it claims every
// touch, lays a dab where the touch begins and strokes along every move. Its listener swallows
// the touches it claims, so nothing behind it gets them.
class ScribbleTouchNode : public ScribbleNode {
public:
    static ScribbleTouchNode* create(const engine::Size& size);

    bool initWithSize(const engine::Size& size) override;

    void enable() { _enabled = true; }
    void disable() { _enabled = false; }
    bool isEnabled() const { return _enabled; }

    // The canvas's touch listener (registered with scene-graph priority on this node).
    engine::EventListenerTouchOneByOne* getTouchListener() const { return _listener.get(); }

protected:
    ScribbleTouchNode() = default;

private:
    bool _enabled = true;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
};
