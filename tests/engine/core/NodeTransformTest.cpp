/*
 * Checks where a node's points land in its parent and in the world, given anchor, scale, rotation
 * and nesting, and that the inverse transforms lead back. Rotation is in degrees and clockwise
 * with y pointing up. The later tests cover what is derived from the same transform: bounding
 * boxes, positions relative to the parent's size, and content that does not start at the node's
 * origin.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "support/VirtualTime.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using NodeTransform = testsupport::VirtualTimeTest;

// Rotation goes through float sines and cosines, so exact comparison would fail on rounding.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

// The caller gets no reference of its own: the node belongs to the autorelease pool, and to a
// parent once it is added to one.
Node* makeNode(float w, float h, Vec2 anchor, Vec2 position) {
    Node* node = Node::create();
    node->setContentSize(Size(w, h));
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

struct CornerCase {
    const char* name;
    Vec2 anchor;
    bool ignoreAnchor;
    float scaleX, scaleY, rotation;
    Vec2 localPoint;
    Vec2 expectedInParent;
};

// The anchor point is what lands on the position, and scale and rotation work around it. With a
// middle anchor and scale (2, 3), local (0, 0) is (-50, -25) from the anchor, becomes (-100, -75)
// and lands at (100, 225). Scale comes before rotation: (10, 0) doubles to (20, 0) and turns to
// (0, -20), while the other order would give (0, -10).
TEST_F(NodeTransform, LocalPointsLandInTheParent) {
    // A 100x50 node at (200, 300).
    const CornerCase cases[] = {
        {"anchor bottom-left", {0, 0}, false, 1, 1, 0, {0, 0}, {200, 300}},
        {"anchor middle", {0.5f, 0.5f}, false, 1, 1, 0, {0, 0}, {150, 275}},
        {"anchor top-right", {1, 1}, false, 1, 1, 0, {100, 50}, {200, 300}},
        {"ignored anchor", {0.5f, 0.5f}, true, 1, 1, 0, {0, 0}, {200, 300}},
        {"scale around anchor", {0.5f, 0.5f}, false, 2, 3, 0, {0, 0}, {100, 225}},
        {"scale bottom-left", {0, 0}, false, 2, 3, 0, {10, 10}, {220, 330}},
        {"mirrored x", {0, 0}, false, -1, 1, 0, {10, 0}, {190, 300}},
        {"rotation clockwise", {0, 0}, false, 1, 1, 90, {10, 0}, {200, 290}},
        {"rotation around anchor", {0.5f, 0.5f}, false, 1, 1, 180, {0, 0}, {250, 325}},
        {"ignored anchor still turns around it", {0.5f, 0.5f}, true, 1, 1, 180, {0, 0}, {300, 350}},
        {"scale then rotate", {0, 0}, false, 2, 1, 90, {10, 0}, {200, 280}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode(100, 50, c.anchor, {200, 300});
        // Ignoring the anchor moves the bottom-left corner to the position, but the anchor remains
        // the pivot. At 180 degrees the pivot is (250, 325), so the corner swings over to (300,
        // 350).
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        expectNear(node->getNodeToParentTransform().apply(c.localPoint), c.expectedInParent);
        expectNear(node->getParentToNodeTransform().apply(c.expectedInParent), c.localPoint);
    }
}

TEST_F(NodeTransform, NestedParentsComposeToWorld) {
    Node* root = makeNode(640, 960, {0, 0}, {0, 0});
    Node* parent = makeNode(200, 200, {0.5f, 0.5f}, {320, 480});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = makeNode(20, 20, {0, 0}, {150, 100});
    root->addChild(parent);
    parent->addChild(child);

    // Child origin: (150,100) in the parent is 50 right, 0 up of the parent's anchor
    // (100,100); scaled by 2 -> (100, 0); turned clockwise 90 -> (0, -100).
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(320, 380));
    expectNear(child->convertToNodeSpace(Vec2(320, 380)), Vec2(0, 0));
    // AR variants measure from the anchor point.
    child->setAnchorPoint({0.5f, 0.5f});
    expectNear(child->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(320, 380));
    expectNear(child->convertToNodeSpaceAR(Vec2(320, 380)), Vec2(0, 0));
    // With a middle anchor, the child's local (10, 10) sits on its position, so the same world
    // point now reads (10, 10) from the corner but (0, 0) from the anchor.
    expectNear(child->convertToNodeSpace(Vec2(320, 380)), Vec2(10, 10));

    // Moving the parent moves the child's world position too.
    parent->setPosition(0, 0);
    // The parent's anchor is now at the world origin, so only the scaled and turned offset
    // remains.
    expectNear(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(0, -100));
}

TEST_F(NodeTransform, BoundingBoxIsInParentSpace) {
    Node* node = makeNode(100, 50, {0.5f, 0.5f}, {200, 300});
    EXPECT_EQ(node->getBoundingBox(), Rect(150, 275, 100, 50));
    node->setScale(2);
    EXPECT_EQ(node->getBoundingBox(), Rect(100, 250, 200, 100));
    node->setScale(1);
    node->setRotation(90);
    // A quarter turn about the centre (200, 300) swaps the sides: 50 wide, so x starts at 200 - 25
    // = 175.
    const Rect turned = node->getBoundingBox();
    EXPECT_NEAR(turned.getMinX(), 175, 1e-3);
    EXPECT_NEAR(turned.size.width, 50, 1e-3);
    EXPECT_NEAR(turned.size.height, 100, 1e-3);
}

// The fractions are taken of the parent's 400x200 size, giving 200 and 50, and the position is up
// to date without running a frame.
TEST_F(NodeTransform, NormalizedPositionFollowsTheParentSize) {
    Node* parent = makeNode(400, 200, {0, 0}, {0, 0});
    Node* child = Node::create();
    parent->addChild(child);
    child->setNormalizedPosition(Vec2(0.5f, 0.25f));
    EXPECT_EQ(child->getPosition(), Vec2(200, 50));
}

// A node whose content starts away from its origin (as an armature's displays do).
class OffsetContentNode : public Node {
public:
    // The creator's reference goes to the pool, so callers must retain the node to keep it past a
    // clear.
    static OffsetContentNode* create(const Rect& content) {
        auto* node = new OffsetContentNode();
        node->setContentOrigin(content.origin);
        node->setContentSize(content.size);
        node->autorelease();
        return node;
    }
};

TEST_F(NodeTransform, AContentOriginShiftsWhatTheAnchorAndBoundingBoxMeasure) {
    // Content x -40..60, y 10..30.
    OffsetContentNode* node = OffsetContentNode::create(Rect(-40, 10, 100, 20));
    node->setPosition(200, 300);
    EXPECT_EQ(node->getContentRect(), Rect(-40, 10, 100, 20));
    // Anchor (0, 0) is the content's corner, which lands on the position.
    expectNear(node->getNodeToParentTransform().apply(Vec2(-40, 10)), Vec2(200, 300));
    EXPECT_EQ(node->getBoundingBox(), Rect(200, 300, 100, 20));

    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The anchor is measured from the content's corner: -40 + 50 = 10 and 10 + 10 = 20.
    EXPECT_EQ(node->getAnchorPointInPoints(), Vec2(10, 20));
    expectNear(node->getNodeToParentTransform().apply(Vec2(10, 20)), Vec2(200, 300));
    EXPECT_EQ(node->getBoundingBox(), Rect(150, 290, 100, 20));
    expectNear(node->convertToNodeSpaceAR(Vec2(200, 300)), Vec2(0, 0));

    // An ignored anchor puts the content's corner at the position whatever the anchor.
    node->setIgnoreAnchorPointForPosition(true);
    EXPECT_EQ(node->getBoundingBox(), Rect(200, 300, 100, 20));
    node->setScale(2);
    // The pivot sits at (250, 310) in the parent. The corner is (-50, -10) from it, doubled to
    // (-100, -20).
    expectNear(node->getBoundingBox().origin, Vec2(150, 290));  // scaled around the anchor
}

}  // namespace
