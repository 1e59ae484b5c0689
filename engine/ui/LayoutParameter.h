#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {
namespace ui {

// Distances a widget keeps from the edges of its parent when the layout is done again.
struct Margin {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    Margin() = default;
    Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    bool operator==(const Margin& other) const {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
    bool operator!=(const Margin& other) const { return !(*this == other); }
};

// How a node is placed again inside its parent for another parent size: percent position and
// size, and margins to the edges named in `edges` (an edge rule wins over a percent position
// on its axis; left and right together stretch the width, top and bottom the height).
class LayoutParameter : public Ref {
public:
    enum Edge : uint8_t { LEFT = 1, TOP = 2, RIGHT = 4, BOTTOM = 8 };

    static LayoutParameter* create();
    bool init() { return true; }

    void setMargin(const Margin& margin) { _margin = margin; }
    const Margin& getMargin() const { return _margin; }
    void setEdges(uint8_t edges) { _edges = edges; }
    uint8_t getEdges() const { return _edges; }
    void setPercentPosition(std::optional<Vec2> percent) { _percentPosition = percent; }
    const std::optional<Vec2>& getPercentPosition() const { return _percentPosition; }
    void setPercentSize(std::optional<Vec2> percent) { _percentSize = percent; }
    const std::optional<Vec2>& getPercentSize() const { return _percentSize; }

    // Whether laying out again changes anything.
    bool hasRules() const { return _edges != 0 || _percentPosition || _percentSize; }

private:
    Margin _margin;
    uint8_t _edges = 0;
    std::optional<Vec2> _percentPosition;
    std::optional<Vec2> _percentSize;
};

}  // namespace ui
}  // namespace engine
