// The game's tool effects on virtual time: the eye-mask tool's pieces and numbers, the shadowed
// tool that hops, the pulsing "next" tool.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "MyEffect/EyeMaskEffects.h"
#include "MyEffect/RestEffects.h"
#include "ToolEffectStage.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using engine::Vec2;

namespace myeffect_test {
namespace {

const std::string kEffects = "content/test/effects/";

// The effects are listed by phase: default, before, using, after and click. Only the "before"
// phase has none here.
ToolSpec maskTool() {
    ToolSpec spec;
    spec.normal = kEffects + "mask_tool.png";
    spec.selected = kEffects + "mask_tool_s.png";
    spec.inUse = kEffects + "mask_tool_u.png";
    spec.effects = {"DefaultEyeMask", "none", "UsingEyeMask", "AfterEyeMask", "ClickEyeMask"};
    return spec;
}

// The shadow takes the place of the selected picture, so the tests reach it through getSelectImg.
// The drag point's height of 0.2 is also where the standing test expects the in-use picture.
ToolSpec shadowTool(const std::string& defaultEffect) {
    ToolSpec spec;
    spec.normal = kEffects + "shadow_tool.png";
    spec.selected = kEffects + "shadow.png";
    spec.inUse = kEffects + "shadow_tool_u.png";
    spec.effects = {defaultEffect, "none", "none", "none", "none"};
    spec.dragPoint = Vec2(0.5f, 0.2f);
    return spec;
}

class ToolEffectsTest : public ToolEffectStage {
protected:
    void SetUp() override {
        ToolEffectStage::SetUp();
        if (IsSkipped()) return;
        showStage();
    }

    // Piece 1 is the left one and piece 2 the right one, each a child found by its tag. Null if
    // the child is missing or is not a sprite.
    static engine::Sprite* piece(Tool* tool, int number) {
        return dynamic_cast<engine::Sprite*>(tool->getChildByTag(number));
    }

    // The mask number whose pictures the tool's pieces show; 0 when they show another.
    static int maskNumberOf(Tool* tool) {
        // Compares texture pointers, relying on the cache to return the same texture for the same
        // path. Both pieces must match one number, so a left and a right piece from different
        // masks count as 0.
        for (int n = 1; n <= DefaultEyeMask::kMaskCount; ++n) {
            char left[64], right[64];
            std::snprintf(left, sizeof left, "spa/eye_mask%d_s1.png", n);
            std::snprintf(right, sizeof right, "spa/eye_mask%d_s2.png", n);
            auto& cache = engine::TextureCache::getInstance();
            if (piece(tool, 1) && piece(tool, 2) &&
                piece(tool, 1)->getTexture() == cache.addImage(left) &&
                piece(tool, 2)->getTexture() == cache.addImage(right)) {
                return n;
            }
        }
        return 0;
    }

    // A point on the tool's left or right half, a quarter of its width from its centre.
    static Vec2 onHalf(Tool* tool, int side) {
        // Side 1 is the left half, and any other value gives the right half.
        const engine::Size size = tool->getContentSize();
        return tool->convertToWorldSpace(
            Vec2(size.width * (side == 1 ? 0.25f : 0.75f), size.height / 2));
    }

    // Steps frames until `seconds` have passed since the first call's count began (the
    // tools are made before it).
    void waitUntil(float seconds) {
        // Rounds to the nearest frame at 60 per second: 7.125 s is 427.5 frames and becomes 428.
        // Counting from the start keeps rounding errors from adding up over several calls.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        // Steps only the frames still missing, so the times passed in must rise. Frames stepped by
        // other helpers are not counted, so a test that uses this clock should not mix them in.
        step(frames - _framesStepped);
        _framesStepped = frames;
    }

    // Presses at a chosen point, where pressUntilInUse takes the tool's centre. `finger` must be
    // set too, because dragTo and release continue from it.
    void holdUntilInUse(const Vec2& point) {
        finger = point;
        touchDown(point);
        wait(ToolManager::kUseDelay + 0.05f);
    }

private:
    int _framesStepped = 0;
};

TEST_F(ToolEffectsTest, EyeMaskToolsTakeTheMaskNumbersInTurn) {
    // The counter belongs to the whole program: dress tools until the next one takes 1.
    while (DefaultEyeMask::getNextMaskNumber() != 1)
        ASSERT_TRUE(makeTool(maskTool()));
    std::vector<int> numbers;
    // Five tools for four masks, so that the last one shows the counter wrapping back to 1.
    for (int i = 0; i < 5; ++i) {
        Tool* tool = makeTool(maskTool());
        ASSERT_TRUE(tool);
        numbers.push_back(maskNumberOf(tool));
        EXPECT_EQ(piece(tool, 1)->getLocalZOrder(), DefaultEyeMask::kPieceZ);
        // Both pieces belong to one face picture, and the first is checked to sit at the tool's
        // centre.
        EXPECT_EQ(piece(tool, 1)->getPosition(),
                  Vec2(tool->getContentSize().width / 2, tool->getContentSize().height / 2));
        // The tool's normal and selected pictures stay visible together with the pieces.
        EXPECT_TRUE(tool->getDefaultImg()->isVisible());
        EXPECT_TRUE(tool->getSelectImg()->isVisible());
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST_F(ToolEffectsTest, DraggingUsesThePieceOnTheFingersSideAndReleasingRestoresBoth) {
    for (int side : {1, 2}) {
        SCOPED_TRACE(side == 1 ? "left half" : "right half");
        Tool* tool = makeTool(maskTool());
        ASSERT_TRUE(tool && piece(tool, 1) && piece(tool, 2));
        holdUntilInUse(onHalf(tool, side));
        ASSERT_TRUE(tool->isInUse());
        // The piece under the finger is hidden by opacity while the in-use picture is shown in its
        // place. The other piece stays as it was.
        EXPECT_EQ(piece(tool, side)->getOpacity(), 0);
        // 3 - side names the other piece: 3 - 1 = 2 and 3 - 2 = 1.
        EXPECT_EQ(piece(tool, 3 - side)->getOpacity(), 255);
        EXPECT_TRUE(tool->getUseImg()->isVisible());
        EXPECT_EQ(tool->getUseImg()->getOpacity(), 255);
        dragTo(Vec2(finger.x, finger.y + 120));
        release();
        EXPECT_EQ(piece(tool, 1)->getOpacity(), 255);
        EXPECT_EQ(piece(tool, 2)->getOpacity(), 255);
        EXPECT_FALSE(tool->getUseImg()->isVisible());
        // The in-use picture moved during the drag, so it must be back at its origin for the next
        // use.
        EXPECT_EQ(tool->getUseImg()->getPosition(), tool->getOriginUse());
        // Every tool of this test is made at the same spot. Left in place, the first one would lie
        // under the finger together with the second.
        manager->unregisterTool(tool);
        tool->removeFromParent();
    }
}

TEST_F(ToolEffectsTest, TheSideIsJudgedInTheToolsOwnParentWhereverThatParentSits) {
    // The tool's box is in its parent's space: a moved parent must not change the side.
    engine::Node* holder = engine::Node::create();
    // The tool ends up at world (320, 240) while its own position is (60, 200). Comparing the
    // finger's world x with a centre at 60 would choose the right half, although the finger is on
    // the left.
    holder->setPosition(260, 40);
    stage->addChild(holder, 100);
    Tool* tool = makeTool(maskTool());
    ASSERT_TRUE(tool);
    tool->removeFromParent();
    tool->setPosition(60, 200);
    holder->addChild(tool);
    holdUntilInUse(onHalf(tool, 1));
    EXPECT_EQ(piece(tool, 1)->getOpacity(), 0);
    EXPECT_EQ(piece(tool, 2)->getOpacity(), 255);
    release();
}

TEST_F(ToolEffectsTest, TheInUsePictureGlidesToTheFinger) {
    Tool* tool = makeTool(maskTool());
    ASSERT_TRUE(tool);
    const Vec2 point = onHalf(tool, 2);
    holdUntilInUse(point);
    // The picture needs kFollowSeconds to arrive, and the small extra covers the last frame.
    wait(UsingEyeMask::kFollowSeconds + 0.05f);
    const Vec2 shown = tool->getUseImg()->getPosition();
    // The in-use picture is placed in the tool's own space, so the finger's world point is
    // converted before the two are compared.
    const Vec2 expected = tool->convertToNodeSpace(point);
    EXPECT_NEAR(shown.x, expected.x, 0.5f);
    EXPECT_NEAR(shown.y, expected.y, 0.5f);
    release();
}

TEST_F(ToolEffectsTest, AToolWithAChildTaggedThirtyIsLeftAsItIs) {
    Tool* tool = makeTool(maskTool());
    ASSERT_TRUE(tool);
    // The effect looks for a child with this tag when the drag begins and then leaves the tool
    // alone. An empty node is enough, since only the tag counts.
    tool->addChild(engine::Node::create(), 0, UsingEyeMask::kBusyTag);
    // A value that is neither 0 nor 255, so that both hiding and restoring the picture would show
    // in the check below.
    tool->getDefaultImg()->setOpacity(90);
    holdUntilInUse(onHalf(tool, 1));
    EXPECT_EQ(piece(tool, 1)->getOpacity(), 255);
    EXPECT_EQ(tool->getDefaultImg()->getOpacity(), 90);
    EXPECT_FALSE(tool->getUseImg()->isVisible());
    release();
}

TEST_F(ToolEffectsTest, ATapJumpsTheUnusedPiecesOntoTheInUseOriginUnderALock) {
    Tool* tool = makeTool(maskTool());
    ASSERT_TRUE(tool);
    tap(onHalf(tool, 1));
    EXPECT_TRUE(tool->isActionLocked());
    // Looks halfway through the jump, when the lock must still be held.
    wait(ClickEyeMask::kJumpSeconds / 2);
    EXPECT_TRUE(tool->isActionLocked());
    // A tap during the jump is ignored: nothing starts again.
    tap(onHalf(tool, 1));
    wait(ClickEyeMask::kJumpSeconds);
    EXPECT_FALSE(tool->isActionLocked());
    for (int side : {1, 2}) {
        // Both pieces end on the same point, the in-use picture's origin, wherever on the tool the
        // tap was.
        EXPECT_NEAR(piece(tool, side)->getPosition().x, tool->getOriginUse().x, 0.01f);
        EXPECT_NEAR(piece(tool, side)->getPosition().y, tool->getOriginUse().y, 0.01f);
    }
}

TEST_F(ToolEffectsTest, MissingMaskPicturesLeaveNoPiecesAndTheToolStillWorks) {
    // Without the "content/" search path the mask pieces cannot be found.
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Changed only while the tool is made and put back at once, so that later loads work. The
    // tool's own pictures have "content/" in their paths, while the mask pieces are asked for as
    // "spa/..." and need the search path.
    files.setSearchPaths({"studio/"});
    Tool* tool = makeTool(maskTool());
    files.setSearchPaths({"content/", "studio/"});
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->getChildByTag(1), nullptr);
    EXPECT_EQ(tool->getChildByTag(2), nullptr);
    EXPECT_TRUE(logged("spa/eye_mask"));
    holdUntilInUse(onHalf(tool, 1));
    // The using effect has to cope with both pieces missing: the tool still goes into use and can
    // be released.
    EXPECT_TRUE(tool->isInUse());
    release();
    // With no piece to jump, the tap does not leave the tool locked for good.
    tap(onHalf(tool, 2));
    // The lock must not be held here, since with no piece to move there would be no jump whose end
    // could lift it.
    EXPECT_FALSE(tool->isActionLocked());
    holdUntilInUse(onHalf(tool, 2));
    EXPECT_TRUE(tool->isInUse());
    release();
}

TEST_F(ToolEffectsTest, TheShadowedToolStandsOnItsShadow) {
    Tool* tool = makeTool(shadowTool("DefaultShadow_8"));
    ASSERT_TRUE(tool);
    engine::Sprite* inUse = tool->getUseImg();
    engine::Sprite* shadow = tool->getSelectImg();
    for (engine::Sprite* picture : {tool->getDefaultImg(), shadow, inUse})
        EXPECT_TRUE(picture->isVisible());
    EXPECT_FLOAT_EQ(inUse->getPosition().x, tool->getContentSize().width / 2);
    // The picture's height times 0.2 matches the drag point given in shadowTool.
    EXPECT_FLOAT_EQ(inUse->getPosition().y, inUse->getContentSize().height * 0.2f);
    // The shadow must share the anchor as well as the position, otherwise the two pictures would
    // not line up.
    EXPECT_EQ(shadow->getAnchorPoint(), inUse->getAnchorPoint());
    EXPECT_EQ(shadow->getPosition(), inUse->getPosition());
    // The origins must be the adjusted positions, because they are the places the pictures are
    // later compared with and returned to.
    EXPECT_EQ(tool->getOriginUse(), inUse->getPosition());
    EXPECT_EQ(tool->getOriginSelect(), shadow->getPosition());
    wait(8.0f);
    EXPECT_EQ(inUse->getPosition(), tool->getOriginUse());  // no hop without the action
}

TEST_F(ToolEffectsTest, TheShadowedToolHopsEverySevenSecondsWithItsShadowGoingTheOtherWay) {
    Tool* tool = makeTool(shadowTool("DefaultShadow_8_action"));
    ASSERT_TRUE(tool);
    engine::Sprite* inUse = tool->getUseImg();
    engine::Sprite* shadow = tool->getSelectImg();
    const Vec2 useOrigin = tool->getOriginUse();
    const Vec2 shadowOrigin = tool->getOriginSelect();
    // Seconds since the tool was dressed: the first hop's first jump tops out at 7.125 s and
    // the hop lands at 7.5 s; the next hop comes 7 s after that.
    waitUntil(6.9f);
    // Just before the hop starts at 7 s, so both pictures must still be at rest.
    EXPECT_EQ(inUse->getPosition(), useOrigin);
    EXPECT_EQ(shadow->getPosition(), shadowOrigin);
    // The second hop is offset by 7.5 s, a 7 s pause plus the 0.5 s hop, so its first top is at
    // 7.5 + 7.125 = 14.625 s.
    for (float hop : {0.0f, 7.5f}) {
        SCOPED_TRACE(hop == 0.0f ? "first hop" : "second hop");
        waitUntil(hop + 7.125f);
        // The top falls between two frames (427.5), and the tolerance of 1.5 absorbs the
        // difference.
        EXPECT_NEAR(inUse->getPosition().y - useOrigin.y, 30.0f, 1.5f);
        // The shadow goes down by as much as the tool goes up.
        EXPECT_NEAR(shadow->getPosition().y - shadowOrigin.y, -30.0f, 1.5f);
        EXPECT_NEAR(inUse->getPosition().x, useOrigin.x, 0.01f);
        // A tenth of a second after landing, when both pictures must be back at their origins and
        // the next pause has begun.
        waitUntil(hop + 7.6f);
        EXPECT_NEAR(inUse->getPosition().y, useOrigin.y, 0.01f);
        EXPECT_NEAR(shadow->getPosition().y, shadowOrigin.y, 0.01f);
    }
}

TEST_F(ToolEffectsTest, TheNextToolPulsesAndKeepsItsSelectedPictureHidden) {
    ToolSpec spec;
    // No in-use picture is named, so the default one of ToolSpec is used.
    spec.normal = kEffects + "next.png";
    spec.selected = kEffects + "mask_tool_s.png";
    spec.effects = {"DefaultNext_Scale", "none", "none", "none", "none"};
    Tool* tool = makeTool(spec);
    ASSERT_TRUE(tool);
    engine::Sprite* normal = tool->getDefaultImg();
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(tool->getSelectImg()->isVisible());
    // Scale to 1 over 1.5 s (it already is), then to 0.85 over 1.5 s, for ever.
    const std::pair<float, float> times[] = {{0.75f, 1.0f}, {1.5f, 1.0f},    {2.25f, 0.925f},
                                             {3.0f, 0.85f}, {3.75f, 0.925f}, {4.5f, 1.0f},
                                             {6.0f, 0.85f}};
    // A full cycle is 3 s. Halfway down, at 2.25 s, the scale is (1 + 0.85) / 2 = 0.925, and 3.75
    // s gives the same on the way up. The entries at 4.5 s and 6 s fall in the second cycle and
    // show that the pulse repeats.
    for (const auto& [time, scale] : times) {
        waitUntil(time);
        // The scale changes by 0.15 over 90 frames, about 0.0017 a frame, so the tolerance allows
        // roughly two frames of drift.
        EXPECT_NEAR(normal->getScale(), scale, 0.004f) << "at " << time << " s";
    }
}

}  // namespace
}  // namespace myeffect_test
