#pragma once

#include "depends/module/Logic_6.h"
#include "depends/module/OperateLogic_rect.h"

// Logics that watch which named bone areas a stroke reaches.

// The boneName is a brace list of bones ("{eye_l,eye_r}"), each mapped to its display's world
// box at refresh; every move that starts in one of them sends "logic_done" with that bone's
// name. A model that is no armature is logged and sends nothing.
class MyLogic_3 : public OperateLogic_rect {
public:
    static MyLogic_3* createRuntime();

    void dataRefresh() override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

// Hides crossed bones: the areas of every bone whose name contains the boneName; a move that
// starts on a bone still shown hides its display (opacity 0) and sends "logic_done" with the
// bone's full name, once per bone. A hidden bone no longer covers the bones after it.
class MyLogic_e6 : public Logic_6 {
public:
    static MyLogic_e6* createRuntime();

    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;

private:
    // The display of a bone of the armature that is still shown, or null.
    engine::Node* shownDisplay(const std::string& boneName) const;
};
