#pragma once

#include "depends/module/OperateLogic_rect.h"

// Hides what a stroke reaches: each move hides the display of the area under the finger.
class Logic_6 : public OperateLogic_rect {
public:
    static Logic_6* createRuntime();

    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};
