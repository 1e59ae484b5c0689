#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

class OperateLogic;

// Which nodes a stroke passes over, for the logics that wipe nodes away.
namespace stroke_hits {

// The node's content rectangle taken to world points, as an upright box.
engine::Rect worldBoundingBox(const engine::Node* node);

// Whether the segment from a to b meets the rectangle (edges included).
bool segmentCrossesRect(const engine::Vec2& a, const engine::Vec2& b, const engine::Rect& rect);

// The points a finger passed since the last look, in order. The first is where the previous
// look ended (or the stroke began), so consecutive looks leave no gap.
class StrokePath {
public:
    void start(const engine::Vec2& point);
    void add(const engine::Vec2& point);
    // Keeps only the last point: the next look starts there.
    void restartFromLast();
    bool empty() const { return _points.empty(); }
    const std::vector<engine::Vec2>& points() const { return _points; }
    // Whether any piece of the path meets the rectangle (a path of one point: that point).
    bool crosses(const engine::Rect& rect) const;

private:
    std::vector<engine::Vec2> _points;
};

// Every node of the logic's results that the path passes over leaves the results and shrinks
// away (to scale 0.1 in 0.2 s, then removes itself), at most `limit` of them (no limit below
// 1). The results are walked in a copy, so every node is looked at. Returns how many went.
constexpr float kShrinkSeconds = 0.2f;
constexpr float kShrinkScale = 0.1f;
int wipeCrossedResults(OperateLogic& logic, const StrokePath& path, int limit);

}  // namespace stroke_hits
