/*
 * Finds the result nodes a finger's path passes over and wipes them away. StrokePath gathers world
 * points, and wipeCrossedResults tests it against each node's worldBoundingBox, piece by piece
 * through segmentCrossesRect. Wiping does not shorten the path: the caller does that with
 * restartFromLast between looks.
 */
#include "depends/module/StrokeHits.h"

#include <algorithm>
#include <initializer_list>

#include "depends/module/OperateLogic.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using engine::Rect;
using engine::Vec2;

namespace stroke_hits {

Rect worldBoundingBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::AffineTransform toWorld = node->getNodeToWorldTransform();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    // Under rotation any corner can be the outermost, so all four are taken. A 10 by 10 node
    // turned by 45 degrees gets a box about 14.1 wide, which also covers points outside the node.
    for (const Vec2& corner :
         {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)}) {
        const Vec2 world = toWorld.apply(corner);
        // The first corner seeds the limits; starting from 0 would stretch the box to the world
        // origin.
        minX = first ? world.x : std::min(minX, world.x);
        minY = first ? world.y : std::min(minY, world.y);
        maxX = first ? world.x : std::max(maxX, world.x);
        maxY = first ? world.y : std::max(maxY, world.y);
        first = false;
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool segmentCrossesRect(const Vec2& a, const Vec2& b, const Rect& rect) {
    // Clips the segment's parameter range against each pair of edges in turn.
    float enter = 0.0f, leave = 1.0f;
    const float delta[2] = {b.x - a.x, b.y - a.y};
    const float from[2] = {a.x, a.y};
    const float low[2] = {rect.getMinX(), rect.getMinY()};
    const float high[2] = {rect.getMaxX(), rect.getMaxY()};
    for (int axis = 0; axis < 2; ++axis) {
        // With no movement on this axis the division below is impossible, so the fixed coordinate
        // must lie within the edges.
        if (delta[axis] == 0.0f) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        float t1 = (low[axis] - from[axis]) / delta[axis];
        float t2 = (high[axis] - from[axis]) / delta[axis];
        if (t1 > t2) std::swap(t1, t2);
        // From (0,5) to (10,5) against x 4 to 6 and y 0 to 10, the x axis narrows the range to 0.4
        // to 0.6 and the y axis leaves it, so they meet.
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}

void StrokePath::start(const Vec2& point) {
    _points.assign(1, point);
}

void StrokePath::add(const Vec2& point) {
    _points.push_back(point);
}

void StrokePath::restartFromLast() {
    // Points p1, p2, p3 become p3 alone, so adding p4 tests the piece from p3 to p4.
    if (_points.size() > 1) _points.erase(_points.begin(), _points.end() - 1);
}

bool StrokePath::crosses(const Rect& rect) const {
    if (_points.size() == 1) return rect.containsPoint(_points.front());
    for (size_t i = 1; i < _points.size(); ++i) {
        if (segmentCrossesRect(_points[i - 1], _points[i], rect)) return true;
    }
    return false;
}

int wipeCrossedResults(OperateLogic& logic, const StrokePath& path, int limit) {
    if (path.empty()) return 0;
    // removeResult erases from the logic's own list, which would upset a walk over it. The copy
    // also keeps each node alive for the action below.
    const std::vector<engine::RefPtr<engine::Node>> walked = logic.getResults();
    int wiped = 0;
    for (const engine::RefPtr<engine::Node>& node : walked) {
        if (limit > 0 && wiped >= limit) break;
        if (!path.crosses(worldBoundingBox(node.get()))) continue;
        // Out of the list first, so a later look does not count a node that is still shrinking.
        logic.removeResult(node.get());
        // The node's parent keeps it until the action removes it; one not on stage just goes.
        node->stopAllActions();
        node->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kShrinkSeconds, kShrinkScale), engine::RemoveSelf::create()));
        ++wiped;
    }
    return wiped;
}

}  // namespace stroke_hits
