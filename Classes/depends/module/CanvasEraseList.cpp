/*
 * Keeps two lists for an eraser: names still without a canvas, and canvases already found.
 * Collecting moves entries from the first to the second, and the brush and paint calls then reach
 * only the found ones.
 */
#include "depends/module/CanvasEraseList.h"

#include <algorithm>

#include "depends/component/BraceList.h"
#include "engine/base/Log.h"

bool CanvasEraseList::readNames(const std::string& braceList) {
    // Only the names start afresh; canvases found earlier stay listed.
    _waiting.clear();
    return readBraceList(braceList, &_waiting);
}

void CanvasEraseList::collect(const Finder& find) {
    // Going backwards, erasing a name moves only names already looked at. The test before the
    // decrement also ends the loop correctly at index 0 and for an empty list.
    for (size_t i = _waiting.size(); i-- > 0;) {
        const std::string name = _waiting[i];
        engine::log("bone name = %s", name.c_str());
        ScribbleTouchNode* canvas = find(name);
        if (!canvas) continue;
        // Two names may lead to the same canvas, which would then be painted twice per step. The
        // second name is dropped all the same.
        const bool listed = std::any_of(
            _canvases.begin(), _canvases.end(),
            [canvas](const engine::RefPtr<ScribbleTouchNode>& held) { return held == canvas; });
        if (!listed) _canvases.emplace_back(canvas);
        _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CanvasEraseList::useEraseBrush(const std::string& brushPath) {
    for (const engine::RefPtr<ScribbleTouchNode>& canvas : _canvases)
        canvas->useBrush(brushPath, Scribble::BrushType::Erase);
}

void CanvasEraseList::prepareToErase(const std::string& brushPath) {
    useEraseBrush(brushPath);
    for (const engine::RefPtr<ScribbleTouchNode>& canvas : _canvases)
        canvas->setBrushSolid(false, 1.0f);
}

void CanvasEraseList::paint(const engine::Vec2& previous, const engine::Vec2& current) {
    for (const engine::RefPtr<ScribbleTouchNode>& canvas : _canvases)
        canvas->paint(previous, current);
}
