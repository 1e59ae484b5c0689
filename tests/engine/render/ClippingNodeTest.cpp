/*
 * Renders small scenes through a clipping node and reads single pixels back to see which part of
 * the content survives. The drawing tests pair a stencil with a coloured fill as large as the
 * 64x64 target, pass the tree to drawToImage and probe it with at, which counts y from the bottom.
 * Black in an expectation means nothing was painted there, because the fixture clears its target
 * to black. Two tests also follow the enter and exit calls that the clipping node passes on to its
 * stencil.
 */
#include "engine/render/ClippingNode.h"

#include <gtest/gtest.h>

#include "NodeRenderFixture.h"
#include "engine/core/Layer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using engine::ClippingNode;
using engine::Color4F;
using engine::DrawNode;
using engine::Image;
using engine::LayerColor;
using engine::Vec2;
using namespace render_test;

namespace {

class ClippingNodeTest : public NodeRenderTest {
protected:
    // Both corners are in the shape's own coordinates. The shape is opaque white, a colour no fill
    // here uses, so a stencil that was painted by mistake would show up in the probes.
    static DrawNode* rectShape(float x0, float y0, float x1, float y1) {
        DrawNode* shape = DrawNode::create();
        shape->drawSolidRect(Vec2(x0, y0), Vec2(x1, y1), Color4F(1, 1, 1, 1));
        return shape;
    }
    // The fill matches the default target size, so a black pixel comes from the clipping and not
    // from the fill ending early. A null stencil is accepted and is passed on as it is.
    static ClippingNode* clipWithFill(engine::Node* stencil, const engine::Color4B& fill) {
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->addChild(LayerColor::create(fill, 64, 64));
        return clip;
    }
};

TEST_F(ClippingNodeTest, ChildrenShowOnlyInsideTheStencilOrOutsideWhenInverted) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "normal");
        ClippingNode* clip = clipWithFill(rectShape(16, 16, 48, 48), engine::Color4B::GREEN);
        clip->setInverted(inverted);
        const Image image = drawToImage(clip);
        // The square spans 16 to 48 on both axes, so (32, 32) is inside. (8, 8) misses it on both
        // axes and (56, 32) on x alone, and inverting swaps the two expected colours.
        const RGBA inside = inverted ? kBlack : kGreen;
        const RGBA outside = inverted ? kGreen : kBlack;
        EXPECT_TRUE(near(at(image, 32, 32), inside)) << at(image, 32, 32);
        EXPECT_TRUE(near(at(image, 8, 8), outside)) << at(image, 8, 8);
        EXPECT_TRUE(near(at(image, 56, 32), outside)) << at(image, 56, 32);
    }
}

TEST_F(ClippingNodeTest, StencilFollowsTheClippingNodesTransform) {
    ClippingNode* clip = clipWithFill(rectShape(0, 0, 16, 16), engine::Color4B::GREEN);
    // The 16x16 stencil now covers x 32 to 48 and y 8 to 24, which puts (40, 16) inside. The fill
    // moves along with it and starts at x = 32, so (8, 16) stays black.
    clip->setPosition(32, 8);
    const Image image = drawToImage(clip);
    EXPECT_TRUE(near(at(image, 40, 16), kGreen)) << at(image, 40, 16);
    EXPECT_TRUE(near(at(image, 8, 16), kBlack));
}

TEST_F(ClippingNodeTest, AlphaThresholdDecidesWhichStencilPixelsCount) {
    // Left half fully transparent, right half alpha 100 (of 255).
    const std::string path =
        writePicture("halves.png", 2, 1, {{255, 255, 255, 0}, {255, 255, 255, 100}});
    struct Case {
        float threshold;
        bool left, right;
    };
    // Alpha 100 of 255 is about 0.39, so it passes a threshold of 0.3 and fails 0.5. At 0 a fully
    // transparent pixel still does not count, while at 1 the whole quad counts, transparent half
    // included.
    const Case cases[] = {
        {0.0f, false, true}, {0.3f, false, true}, {0.5f, false, false}, {1.0f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        engine::Sprite* stencil = engine::Sprite::create(path);
        ASSERT_NE(stencil, nullptr);
        // Nearest sampling keeps a hard edge between the two texels. Smoothing would spread alpha
        // values between 0 and 100 across the enlarged picture.
        stencil->getTexture()->setAliasTexParameters();
        stencil->setPosition(32, 32);
        // Centred on (32, 32), the sprite spans x 0 to 64 and y 16 to 48, with the texel edge at x
        // = 32. The probes at x 16 and 48 hit the middle of each half, and y = 60 lies above the
        // quad.
        stencil->setScale(32);  // 64x32
        ClippingNode* clip = clipWithFill(stencil, engine::Color4B::GREEN);
        clip->setAlphaThreshold(c.threshold);
        const Image image = drawToImage(clip);
        EXPECT_EQ(near(at(image, 16, 32), kGreen), c.left) << at(image, 16, 32);
        EXPECT_EQ(near(at(image, 48, 32), kGreen), c.right) << at(image, 48, 32);
        EXPECT_TRUE(near(at(image, 48, 60), kBlack)) << "outside the sprite's quad";
    }
}

TEST_F(ClippingNodeTest, NestedClipsShowTheIntersection) {
    ClippingNode* outer = ClippingNode::create(rectShape(0, 0, 40, 40));
    outer->addChild(LayerColor::create(engine::Color4B::BLUE, 64, 64));
    // The stencils overlap from 24 to 40. (32, 32) is in both and shows green, (10, 10) is in the
    // outer one only and shows blue, and (50, 50) is in the inner one only, so the outer clip must
    // still hide it.
    ClippingNode* inner = clipWithFill(rectShape(24, 24, 64, 64), engine::Color4B::GREEN);
    outer->addChild(inner);
    LayerColor* after = LayerColor::create(engine::Color4B::RED, 8, 8);
    after->setPosition(56, 0);  // outside both clips, drawn after them
    engine::Node* root = engine::Node::create();
    root->addChild(outer);
    root->addChild(after);
    const Image image = drawToImage(root);
    EXPECT_TRUE(near(at(image, 32, 32), kGreen)) << at(image, 32, 32);
    EXPECT_TRUE(near(at(image, 10, 10), kBlue)) << at(image, 10, 10);
    EXPECT_TRUE(near(at(image, 50, 50), kBlack)) << at(image, 50, 50);
    EXPECT_TRUE(near(at(image, 60, 4), kRed)) << "clipping ends with the clipping node";
}

TEST_F(ClippingNodeTest, WithoutAStencilNothingShowsUnlessInverted) {
    for (bool inverted : {false, true}) {
        ClippingNode* clip = clipWithFill(nullptr, engine::Color4B::GREEN);
        clip->setInverted(inverted);
        const Image image = drawToImage(clip);
        // A missing stencil behaves like an empty shape: no pixel is inside it, so normal clipping
        // hides everything and inverted clipping hides nothing.
        EXPECT_EQ(near(at(image, 32, 32), kGreen), inverted);
    }
}

TEST_F(ClippingNodeTest, TheStencilEntersAndExitsWithTheClippingNode) {
    DrawNode* stencil = rectShape(0, 0, 1, 1);
    ClippingNode* clip = ClippingNode::create(stencil);
    EXPECT_FALSE(stencil->isRunning());
    clip->onEnter();
    EXPECT_TRUE(stencil->isRunning());
    DrawNode* replacement = rectShape(0, 0, 1, 1);
    // Swapping the stencil while the clip is running must end the old one and start the new one at
    // once, without waiting for the next enter or exit.
    clip->setStencil(replacement);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(replacement->isRunning());
    clip->onExit();
    EXPECT_FALSE(replacement->isRunning());
}

// Counts its hooks and then forwards to Node, so that it still enters and exits like an ordinary
// node. The pool takes over the creating reference, so a test never deletes one itself.
class CountingNode : public engine::Node {
public:
    static CountingNode* create() {
        auto* node = new CountingNode();
        node->init();
        node->autorelease();
        return node;
    }
    void onEnter() override {
        ++enters;
        Node::onEnter();
    }
    void onExit() override {
        ++exits;
        Node::onExit();
    }
    int enters = 0;
    int exits = 0;
};

TEST_F(ClippingNodeTest, AStencilThatIsAlsoAChildGetsItsHooksOnceAndDrawsInColour) {
    CountingNode* stencil = CountingNode::create();
    stencil->addChild(rectShape(0, 0, 32, 32));
    ClippingNode* clip = ClippingNode::create();
    clip->addChild(stencil);
    // The node now has two roles, child and stencil, and each could pass on the hooks. The counts
    // of one below show that only one of them does.
    clip->setStencil(stencil);
    LayerColor* paint = LayerColor::create(engine::Color4B(0, 255, 0, 128), 64, 64);
    clip->addChild(paint);
    clip->onEnter();
    clip->onExit();
    EXPECT_EQ(stencil->enters, 1);
    EXPECT_EQ(stencil->exits, 1);
    // Green at alpha 128 over white leaves 255 * 127 / 255 = 127 in red and blue, and 128 + 127 =
    // 255 in green. Alpha is blended the same way: 128 * 128 / 255 + 127 = 191.
    const Image image = drawToImage(clip);
    // White shape drawn as a child, half-transparent green over it, nothing outside the shape.
    EXPECT_TRUE(near(at(image, 16, 16), {127, 255, 127, 191}, 3)) << at(image, 16, 16);
    EXPECT_TRUE(near(at(image, 48, 48), kBlack)) << at(image, 48, 48);
}

}  // namespace
