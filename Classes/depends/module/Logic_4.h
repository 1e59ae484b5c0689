#pragma once

#include "depends/module/OperateLogic.h"
#include "depends/module/StrokeHits.h"

// Wipes away the nodes handed to it (its results, given with addResult): from touch down to
// touch end, every 0.3 s, each listed node whose world box the stroke passed over since the
// last look leaves the list and shrinks away (stroke_hits::wipeCrossedResults).
class Logic_4 : public OperateLogic {
public:
    static constexpr float kCheckInterval = 0.3f;

    static Logic_4* createRuntime();

    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

    void checkBubbles(float dt);
    // Where the finger is now.
    const engine::Vec2& getPoint() const { return _point; }

protected:
    // The stroke starts at `point`, and looks run every `interval` seconds until touch end.
    void startChecks(const engine::Vec2& point, float interval);

    engine::Vec2 _point;
    stroke_hits::StrokePath _stroke;
};
