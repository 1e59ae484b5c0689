#pragma once

#include "depends/module/Logic_11.h"

// Erases several bone canvases together (Logic_11); at touch end every canvas takes the
// brushPath brush with type 3 again before "logic_done" goes with the boneName text.
class MyLogic_11 : public Logic_11 {
public:
    static MyLogic_11* createRuntime();

    void touchEnd(const engine::Vec2& point) override;
};
