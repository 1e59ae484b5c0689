#pragma once

#include <functional>
#include <string>
#include <vector>

#include "depends/component/scribble/ScribbleTouchNode.h"
#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

// The canvases that one eraser works on together, named by a brace list ("{a,b}"). A name
// waits until its canvas exists; `collect` takes up those that exist now, so a canvas made
// after the eraser is found at its next look. Each canvas is listed once and held with a
// reference.
class CanvasEraseList {
public:
    // The canvas of a name, or null while there is none.
    using Finder = std::function<ScribbleTouchNode*(const std::string&)>;

    // Reads the brace list into the waiting names; false (nothing waits) when it is no list.
    bool readNames(const std::string& braceList);
    // Goes through the waiting names from the last to the first (logging "bone name = <name>")
    // and lists the canvases found, dropping their names.
    void collect(const Finder& find);

    // Every listed canvas: the brush picture with type 3 (erase).
    void useEraseBrush(const std::string& brushPath);
    // ... and not solid with rate 1, so the brush clears what it covers.
    void prepareToErase(const std::string& brushPath);
    // A stroke step on every listed canvas, in list order.
    void paint(const engine::Vec2& previous, const engine::Vec2& current);

    const std::vector<engine::RefPtr<ScribbleTouchNode>>& getCanvases() const { return _canvases; }
    const std::vector<std::string>& getWaitingNames() const { return _waiting; }

private:
    std::vector<engine::RefPtr<ScribbleTouchNode>> _canvases;
    std::vector<std::string> _waiting;
};
