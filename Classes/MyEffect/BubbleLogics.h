#pragma once

#include "depends/module/Logic_3.h"

// Bubbles where a stroke passes over the opaque pixels of a bone's picture (the bone named by
// boneName; the bubble picture is the targetPath): a move that starts in the area makes one
// there, growing from 0.1 to a scale of 0.5 to 1.4. On a model that is no armature they find
// no area and make nothing, silently.

// The area is the bone's picture at the bone's setup scale; at most 151 bubbles in all.
class MyLogic_1 : public Logic_3 {
public:
    static constexpr int kBubbleLimit = 150;  // one more may come while this many exist
    static constexpr float kBubbleCooldown = 0.02f;

    static MyLogic_1* createRuntime();

    void dataRefresh() override;
    void createBubbles(const engine::Vec2& worldPoint) override;
};

// The area is the bone's picture at its own size (the stock refresh); no limit on the bubbles.
class MyLogic_5 : public Logic_3 {
public:
    static MyLogic_5* createRuntime();

    void createBubbles(const engine::Vec2& worldPoint) override;
};
