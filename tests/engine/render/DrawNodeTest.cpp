/*
 * Draws filled shapes, a segment and a bordered polygon into a 64x64 target, then probes pixels on
 * and beside them. Coordinates count from the bottom-left corner, and black marks a spot where
 * nothing was painted.
 */
#include "engine/render/DrawNode.h"

#include <gtest/gtest.h>

#include "NodeRenderFixture.h"

using engine::Color4F;
using engine::DrawNode;
using engine::Image;
using engine::Vec2;
using namespace render_test;

namespace {

using DrawNodeTest = NodeRenderTest;

TEST_F(DrawNodeTest, FillsRectsPolygonsAndCirclesInPlace) {
    DrawNode* node = DrawNode::create();
    node->drawSolidRect(Vec2(0, 0), Vec2(20, 20), Color4F(1, 0, 0, 1));
    // The slanted edge is y = x - 40. At x = 60 it stands at 20, so (60, 4) is inside, and at x =
    // 44 it stands at 4, so (44, 20) is outside.
    node->drawSolidPoly({Vec2(40, 0), Vec2(64, 0), Vec2(64, 24)}, Color4F(0, 1, 0, 1));
    node->drawSolidCircle(Vec2(32, 48), 8, Color4F(0, 0, 1, 1));
    node->drawSegment(Vec2(0, 62), Vec2(64, 62), 1, Color4F(1, 1, 1, 1));
    const Image image = drawToImage(node);
    EXPECT_TRUE(near(at(image, 10, 10), kRed));
    EXPECT_TRUE(near(at(image, 25, 10), kBlack));
    EXPECT_TRUE(near(at(image, 60, 4), kGreen)) << "inside the triangle";
    EXPECT_TRUE(near(at(image, 44, 20), kBlack)) << "above its slope";
    EXPECT_TRUE(near(at(image, 32, 48), kBlue));
    EXPECT_TRUE(near(at(image, 32, 58), kBlack));
    EXPECT_TRUE(near(at(image, 32, 62), kWhite));
}

TEST_F(DrawNodeTest, OpacityAndStraightColoursBlendAsPremultiplied) {
    DrawNode* node = DrawNode::create();
    node->drawSolidRect(Vec2(0, 0), Vec2(64, 64), Color4F(1, 1, 1, 0.5f));
    // The two opacities multiply: 0.5 * 128 / 255 is about 0.25, and 255 times that gives 64 over
    // black. Alpha stays 255 because the background is already opaque.
    node->setOpacity(128);
    const Image image = drawToImage(node);
    EXPECT_TRUE(near(at(image, 32, 32), {64, 64, 64, 255}, 3)) << at(image, 32, 32);
}

TEST_F(DrawNodeTest, PolygonBorderAndClear) {
    DrawNode* node = DrawNode::create();
    node->drawPolygon({Vec2(8, 8), Vec2(56, 8), Vec2(56, 56), Vec2(8, 56)}, Color4F(0, 0, 0, 0), 4,
                      Color4F(0, 1, 0, 1));
    Image image = drawToImage(node);
    EXPECT_TRUE(near(at(image, 32, 8), kGreen));
    EXPECT_TRUE(near(at(image, 32, 32), kBlack)) << "transparent fill";
    // The target is cleared for each drawing, so the second image can show only what the node
    // still holds.
    node->clear();
    EXPECT_EQ(node->getVertexCount(), 0u);
    image = drawToImage(node);
    EXPECT_TRUE(near(at(image, 32, 8), kBlack));
}

}  // namespace
