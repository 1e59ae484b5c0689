#pragma once

#include <string>

#include "depends/module/CanvasEraseList.h"
#include "depends/module/OperateLogic.h"

// The stroke of an eraser that works on several canvases together (the canvases of a brace
// list of bones or slots, see CanvasEraseList). Touch down takes up the canvases that exist
// now (collectCanvases), sets each to the brushPath brush, type 3, not solid with rate 1 (the
// brush clears what it covers) and sends "logic_begin"; moves erase on every canvas in list
// order; touch end sends "logic_done". Both events carry the boneName text whole, and go
// whatever the model and the list.
class CanvasEraserLogic : public OperateLogic {
public:
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

    const CanvasEraseList& getEraseList() const { return _eraseList; }

protected:
    // Lists the canvases of waiting names that exist now.
    virtual void collectCanvases() = 0;
    std::string boneNameText() const { return _bean ? _bean->boneName : std::string(); }

    CanvasEraseList _eraseList;
};
