#pragma once

#include "depends/module/Logic_1.h"

// A stroke that fades away: Logic_1's painting on a bone canvas, and at touch end the canvas's
// picture fades out and darkens to black over 0.3 s, after which the canvas is cleared and
// shown again at full opacity. A new stroke stops a fade still running and clears the canvas
// at once. On a model that is no armature it only plays the tool's sounds and particle.
class MyLogic_e1 : public Logic_1 {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr int kFadeTag = 0x4531;

    static MyLogic_e1* createRuntime();

    void touchDown(const engine::Vec2& point) override;
    void touchEnd(const engine::Vec2& point) override;
    void clearResults() override;

    bool isFading() const;
};
