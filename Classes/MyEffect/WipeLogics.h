#pragma once

#include "depends/module/Logic_2.h"
#include "depends/module/Logic_4.h"
#include "depends/module/StrokeHits.h"

// Logics that wipe away the nodes handed to them (their results, given with addResult):
// every check, each listed node whose world box the stroke passed over since the last check
// leaves the list and shrinks away.

// Logic_2's wiping of the bone's picture, and every 0.1 s from touch down to touch end a check
// that wipes at most 10 nodes (the rest go at the next check).
class MyLogic_2 : public Logic_2 {
public:
    static constexpr float kCheckInterval = 0.1f;
    static constexpr int kWipesPerCheck = 10;

    static MyLogic_2* createRuntime();

    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

    void checkBubbles(float dt);
    // Whether the stroke from `from` to `to` passes over the node's world box.
    static bool isCrossRect(const engine::Node* node, const engine::Vec2& from,
                            const engine::Vec2& to);
    const engine::Vec2& getCurrentPoint() const { return _currentPoint; }

private:
    engine::Vec2 _currentPoint;
    stroke_hits::StrokePath _checkedStroke;
};

// Logic_4, checking every 0.1 s instead of every 0.3 s.
class MyLogic_e4 : public Logic_4 {
public:
    static constexpr float kCheckInterval = 0.1f;

    static MyLogic_e4* createRuntime();

    void touchDown(const engine::Vec2& point) override;
};
