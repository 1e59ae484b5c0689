#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

// Maps the fixed design area (640x960 for this game) onto whatever screen we run on. The whole
// design area is always visible; on a screen of another shape the visible area grows beyond it
// on one axis and the design area sits centred in it.
//
// Placement takes a border type per axis:
//   kBorderDesign (1): the coordinate is a design coordinate (the design offset is added);
//   kBorderLeft (2) / kBorderRight (4): x is the distance in from that edge of the visible area;
//   kBorderTop (8) / kBorderBottom (16): y is the distance in from that edge.
class CMVisibleRect {
public:
    enum BorderType {
        kBorderDesign = 1,
        kBorderLeft = 2,
        kBorderRight = 4,
        kBorderTop = 8,
        kBorderBottom = 16,
    };

    // Sets the design size and gives the director's view the resolution policy that keeps all
    // of it on screen: fixed width on screens taller than the design shape, fixed height on
    // wider ones.
    static void setupVisibleRect(float designWidth, float designHeight);

    static engine::Size getDesignSize();
    // The visible area in world points (the director's visible origin and size).
    static engine::Rect getVisibleRect();
    // Where the design area's bottom-left corner lies in the visible area.
    static engine::Vec2 getDesignOffset();
    // The centre of the design area in world points.
    static engine::Vec2 getDesignCenter();

    // The world point that (x, y) with these border types stands for.
    static engine::Vec2 getPosition(float x, float y, int borderX = kBorderDesign,
                                    int borderY = kBorderDesign);

    static void setPosition(engine::Node* node, float x, float y, int borderX = kBorderDesign,
                            int borderY = kBorderDesign);
    static void setPosition(engine::Node* node, const engine::Vec2& point,
                            int borderX = kBorderDesign, int borderY = kBorderDesign);
    // Same placement rules; the name the salon and pendant screens call it by.
    static void setPositionAdapted(engine::Node* node, float x, float y,
                                   int borderX = kBorderDesign, int borderY = kBorderDesign);

private:
    static float placeX(float x, int border, const engine::Rect& visible, float offsetX);
    static float placeY(float y, int border, const engine::Rect& visible, float offsetY);
};
