/*
 * Builds Armature nodes from JSON files and checks their bones, displays, geometry, drawing and
 * animation. ArmatureNodeTest writes pictures and armature files to the temp directory and loads
 * the files into the shared data manager, and after that Armature::create finds an armature by
 * name. Static tests read transforms and bounds or draw into an image and look at pixels.
 * ArmatureOnStage adds a running scene and virtual time, so movements advance by a known number of
 * frames and their events are collected in a list.
 */
#include "engine/armature/Armature.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "../render/NodeRenderFixture.h"
#include "ArmatureTestData.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "support/VirtualTime.h"

using namespace engine;
using namespace render_test;

namespace {

// Two bones listed front first: z decides the order, not the list.
const char* kStackFile = R"({
  "format": "makeover-armature", "version": 1,
  "armatures": [ { "name": "stack", "bones": [
      { "name": "front", "x": 32, "y": 32, "z": 5, "displays": [ { "type": "sprite", "name": "red.png" } ] },
      { "name": "back", "x": 32, "y": 32, "z": 1, "displays": [ { "type": "sprite", "name": "green.png" } ] },
      { "name": "side", "x": 8, "y": 8, "z": 0, "displays": [ { "type": "sprite", "name": "green.png" } ] } ] } ]
})";

// Puts the pictures in the same directory as the armature files, because the JSON names them
// without a path. Both files are loaded before a test body runs, so "hand", "ring" and "stack" can
// be created straight away.
class ArmatureNodeTest : public NodeRenderTest {
protected:
    void SetUp() override {
        NodeRenderTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be checked
        // here before any pictures are made.
        if (IsSkipped()) return;
        ArmatureDataManager::getInstance()->removeAll();
        picture("palm.png", 4, 2, kRed);
        picture("fist.png", 3, 3, kGreen);
        picture("finger.png", 2, 6, kBlue);
        picture("ring.png", 1, 1, kWhite);
        picture("red.png", 16, 16, kRed);
        picture("green.png", 16, 16, kGreen);
        handFile = armature_test::writeTemp("hand.ExportJson", armature_test::kHandFile);
        stackFile = armature_test::writeTemp("stack.ExportJson", kStackFile);
        ArmatureDataManager::getInstance()->addArmatureFileInfo(handFile);
        ArmatureDataManager::getInstance()->addArmatureFileInfo(stackFile);
    }
    void TearDown() override {
        // Torn down in the reverse order of SetUp. This also runs after a skipped SetUp.
        ArmatureDataManager::destroyInstance();
        NodeRenderTest::TearDown();
    }

    // Makes a one-coloured picture with the base fixture's helper and copies it next to the
    // armature files. Overwriting is needed because each test makes the same names again, and
    // copy_file throws when the target exists.
    void picture(const std::string& name, int w, int h, RGBA colour) {
        const std::string written = writePicture(name, w, h, std::vector<RGBA>(w * h, colour));
        std::filesystem::copy_file(written, armature_test::tempDir() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    std::string handFile;
    std::string stackFile;
};

TEST_F(ArmatureNodeTest, UnknownArmatureIsNull) {
    captureLog();
    EXPECT_EQ(Armature::create("foot"), nullptr);
    EXPECT_THAT(logLines, ::testing::Contains(::testing::HasSubstr("foot")));
}

// "ping" shows "pong" and "pong" shows "ping", so building displays without a limit would never
// end. The armature is still created with its first nested level, and the cut is logged once, not
// once per level.
TEST_F(ArmatureNodeTest, ArmaturesShowingEachOtherStopNesting) {
    const std::string loop = armature_test::writeTemp("loop.ExportJson", R"({
      "format": "makeover-armature",
      "armatures": [
        { "name": "ping", "bones": [ { "name": "b", "displays": [ { "type": "armature", "name": "pong" } ] } ] },
        { "name": "pong", "bones": [ { "name": "b", "displays": [ { "type": "armature", "name": "ping" } ] } ] } ] })");
    ArmatureDataManager::getInstance()->addArmatureFileInfo(loop);
    captureLog();
    Armature* ping = Armature::create("ping");
    ASSERT_TRUE(ping);
    EXPECT_TRUE(dynamic_cast<Armature*>(ping->getBone("b")->getDisplayRenderNode()));
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(ArmatureNodeTest, BonesAreFoundByNameWithTheirSetupAndDisplays) {
    Armature* hand = Armature::create("hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->getBone("thumb"), nullptr);
    Bone* palm = hand->getBone("palm");
    ASSERT_TRUE(palm);
    EXPECT_FLOAT_EQ(palm->getBoneData()->scaleX, 2);
    EXPECT_FLOAT_EQ(palm->getBoneData()->scaleY, 0.5f);
    EXPECT_EQ(palm->getParentBone(), hand->getBone("root"));
    std::vector<std::string> names;
    for (const auto& [name, bone] : hand->getBoneDic())
        names.push_back(name);
    // ElementsAre checks the order too: the dictionary runs by name, whereas the file lists root,
    // palm, finger.
    EXPECT_THAT(names, ::testing::ElementsAre("finger", "palm", "root"));

    auto* skin = dynamic_cast<Sprite*>(palm->getDisplayRenderNode());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->getContentSize(), Size(4, 2));
    // The display is a child of its bone, which is how it follows the bone's transform.
    EXPECT_EQ(skin->getParent(), palm);
    // The file's blend reaches the bone's sprites.
    EXPECT_EQ(skin->getBlendFunc(), (BlendFunc{GL_SRC_ALPHA, GL_ONE}));
    // The finger starts with nothing shown; its second display is the ring armature.
    Bone* finger = hand->getBone("finger");
    EXPECT_EQ(finger->getDisplayIndex(), -1);
    EXPECT_EQ(finger->getDisplayRenderNode(), nullptr);
    EXPECT_TRUE(dynamic_cast<Armature*>(finger->getDisplayAt(1)));
}

TEST_F(ArmatureNodeTest, DisplaysSwitchByIndexAndCanBeAdded) {
    Armature* hand = Armature::create("hand");
    ASSERT_TRUE(hand);
    Bone* palm = hand->getBone("palm");
    Node* open = palm->getDisplayRenderNode();
    // Switching detaches the old display from the bone and attaches the new one, so a bone holds
    // at most one of its displays as a child.
    palm->changeDisplayWithIndex(1, false);
    ASSERT_TRUE(palm->getDisplayRenderNode());
    EXPECT_EQ(palm->getDisplayRenderNode()->getContentSize(), Size(3, 3));
    EXPECT_EQ(open->getParent(), nullptr);
    palm->changeDisplayWithIndex(-1, false);
    EXPECT_EQ(palm->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(palm->getChildrenCount(), 1u);  // the finger bone only
    captureLog();
    // An index past the end is logged and changes nothing, so the bone stays at -1.
    palm->changeDisplayWithIndex(5, false);
    EXPECT_EQ(palm->getDisplayIndex(), -1);
    EXPECT_EQ(logLines.size(), 1u);

    // Replacing the display showing shows the new one at once; appending does not.
    palm->changeDisplayWithIndex(0, false);
    Sprite* canvas = Sprite::create();
    canvas->setContentSize(Size(10, 20));
    // An index that exists replaces that display, and the new sprite takes on the bone's blend.
    palm->addDisplay(canvas, 0);
    EXPECT_EQ(palm->getDisplayRenderNode(), canvas);
    EXPECT_EQ(canvas->getParent(), palm);
    EXPECT_EQ(canvas->getBlendFunc(), (BlendFunc{GL_SRC_ALPHA, GL_ONE}));
    Node* extra = Node::create();
    // -1 appends here, unlike in changeDisplayWithIndex, where it hides. The count goes from 2 to
    // 3 because the canvas took an existing slot.
    palm->addDisplay(extra, -1);
    EXPECT_EQ(palm->getDisplayCount(), 3);
    EXPECT_EQ(palm->getDisplayRenderNode(), canvas);
    palm->changeDisplayWithIndex(2, false);
    EXPECT_EQ(palm->getDisplayRenderNode(), extra);

    palm->changeDisplayWithIndex(0, false);
    // A blend set on the bone is passed on to the sprite already showing.
    palm->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(canvas->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

TEST_F(ArmatureNodeTest, BoneTransformsComposeDownTheTree) {
    Armature* hand = Armature::create("hand");
    ASSERT_TRUE(hand);
    // Palm at (100, 50), turned a quarter clockwise, scaled (2, 0.5): the finger's (10, 0)
    // lands 20 below it.
    const Vec2 finger = hand->getBone("finger")->getNodeToArmatureTransform().apply(Vec2(0, 0));
    EXPECT_NEAR(finger.x, 100, 1e-3);
    EXPECT_NEAR(finger.y, 30, 1e-3);

    hand->setPosition(200, 300);
    hand->setScaleX(-1);
    // The armature's own mirroring and position come last: x is 200 - 100 = 100 and y is 300 + 30
    // = 330.
    const Vec2 world = hand->getBone("finger")->getNodeToWorldTransform().apply(Vec2(0, 0));
    EXPECT_NEAR(world.x, 100, 1e-3);
    EXPECT_NEAR(world.y, 330, 1e-3);
    // A display's corner in world space goes through its bone.
    Node* skin = hand->getBone("palm")->getDisplayRenderNode();
    // The point (0, 0) is relative to the sprite's anchor, so it lands on the palm itself: 200 -
    // 100 = 100 and 300 + 50 = 350.
    const Vec2 centre = skin->convertToWorldSpaceAR(Vec2(0, 0));
    EXPECT_NEAR(centre.x, 100, 1e-3);
    EXPECT_NEAR(centre.y, 350, 1e-3);
}

// One 16x16 picture on a bone 20 left of the origin and 10 above it, and one bone showing
// nothing far away: the displays lie at x -28..-12, y 2..18.
const char* kOffsetFile = R"({
  "format": "makeover-armature", "version": 1,
  "armatures": [
    { "name": "offset", "bones": [
        { "name": "gem", "x": -20, "y": 10, "displays": [ { "type": "sprite", "name": "red.png" } ] },
        { "name": "empty", "x": 500, "y": 500, "displayIndex": -1,
          "displays": [ { "type": "sprite", "name": "green.png" } ] } ] },
    { "name": "bare", "bones": [ { "name": "b", "x": 40, "y": 40 } ] } ]
})";

// The content rectangle covers the displays shown in the setup pose, not the bones. For "stack"
// the pictures cover 24 to 40 and 0 to 16 on both axes, together 0 to 40. Bones without a visible
// display add nothing, so the empty bone at (500, 500) does not stretch "offset", and "bare" has
// no size at all.
TEST_F(ArmatureNodeTest, ContentSizeIsTheSetupPoseDisplayBounds) {
    ArmatureDataManager::getInstance()->addArmatureFileInfo(
        armature_test::writeTemp("offset.ExportJson", kOffsetFile));
    struct Case {
        const char* name;
        Rect content;  // origin and size in the armature's space
    };
    const Case cases[] = {
        {"stack", Rect(0, 0, 40, 40)},
        {"offset", Rect(-28, 2, 16, 16)},
        // Turned a quarter, the palm's 4x2 picture scaled (2, 0.5) stands 1 wide, 8 high.
        {"hand", Rect(99.5f, 46, 1, 8)},
        {"bare", Rect(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Armature* armature = Armature::create(c.name);
        ASSERT_TRUE(armature);
        EXPECT_NEAR(armature->getContentOrigin().x, c.content.origin.x, 1e-4);
        EXPECT_NEAR(armature->getContentOrigin().y, c.content.origin.y, 1e-4);
        EXPECT_NEAR(armature->getContentSize().width, c.content.size.width, 1e-4);
        EXPECT_NEAR(armature->getContentSize().height, c.content.size.height, 1e-4);
        // The origin stays on the position, exactly: bones are where they always were.
        armature->setPosition(200, 300);
        // Compared exactly, without a tolerance: the rectangle may start away from the origin, as
        // in "offset", but that must not shift the bones by even a rounding error.
        EXPECT_EQ(armature->getNodeToParentTransform().apply(Vec2(0, 0)), Vec2(200, 300));
        // The bounding box is the content rectangle moved by the position, so "offset" starts at
        // 200 - 28 = 172 and 300 + 2 = 302.
        const Rect box = armature->getBoundingBox();
        EXPECT_NEAR(box.origin.x, 200 + c.content.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, 300 + c.content.origin.y, 1e-3);
    }
}

TEST_F(ArmatureNodeTest, ACentredArmatureFillsACaptureOfItsContentSize) {
    ArmatureDataManager::getInstance()->addArmatureFileInfo(
        armature_test::writeTemp("offset.ExportJson", kOffsetFile));
    Armature* offset = Armature::create("offset");
    ASSERT_TRUE(offset);
    const Size size = offset->getContentSize();
    offset->setAnchorPoint(Vec2(0.5f, 0.5f));
    // A centred anchor puts the middle of the displays, (-20, 10) in armature space, on (8, 8), so
    // the picture covers the 16x16 image exactly.
    offset->setPosition(size.width / 2, size.height / 2);
    const Image image = drawToImage(offset, int(size.width), int(size.height));
    // The four corner pixels and one near the middle; a shift by a whole pixel would leave a
    // corner without red.
    for (const auto& [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}, {8, 8}})
        EXPECT_TRUE(near(at(image, x, y), kRed)) << x << "," << y << " " << at(image, x, y);

    // With the anchor ignored the position is the displays' corner.
    offset->setAnchorPoint(Vec2(0, 0));
    offset->setIgnoreAnchorPointForPosition(true);
    offset->setPosition(10, 20);
    EXPECT_EQ(offset->getBoundingBox().origin, Vec2(10, 20));
}

// "front" and "back" share the point (32, 32), so the colour there tells which was drawn last. The
// label is a plain child and not a bone, and it has to be drawn as well.
TEST_F(ArmatureNodeTest, DrawsDisplaysInBoneZOrderAndOtherChildren) {
    Armature* stack = Armature::create("stack");
    ASSERT_TRUE(stack);
    Node* label = Sprite::create(armature_test::tempDir().string() + "/red.png");
    label->setName("label");
    label->setPosition(56, 8);
    stack->addChild(label, 1);
    EXPECT_EQ(stack->getChildByName("label"), label);
    const Image image = drawToImage(stack);
    EXPECT_TRUE(near(at(image, 32, 32), kRed)) << at(image, 32, 32);
    EXPECT_TRUE(near(at(image, 8, 8), kGreen)) << at(image, 8, 8);
    EXPECT_TRUE(near(at(image, 56, 8), kRed)) << at(image, 56, 8);

    // Moving "front" from 5 to 0 puts it below "back", which has z 1, so green covers red from the
    // next drawing on.
    stack->getBone("front")->setLocalZOrder(0);
    const Image swapped = drawToImage(stack);
    EXPECT_TRUE(near(at(swapped, 32, 32), kGreen)) << at(swapped, 32, 32);
    // Hiding the upper display uncovers the red one, which shows that it was covered and not lost.
    stack->getBone("back")->changeDisplayWithIndex(-1, false);
    EXPECT_TRUE(near(at(drawToImage(stack), 32, 32), kRed));
}

class ArmatureOnStage : public ArmatureNodeTest {
protected:
    // Creates the armature, runs it in a scene so that time steps reach it, and records movement
    // events as text such as "start wave". An unknown name returns null before a scene is made,
    // and the callers check for that.
    Armature* onStage(const std::string& name) {
        Armature* armature = Armature::create(name);
        if (!armature) return nullptr;
        Scene* scene = Scene::create();
        scene->addChild(armature);
        Director::getInstance()->runWithScene(scene);
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& id) {
                // Indexed by the enum's value, so the order here must match MovementEventType:
                // start, complete, loop.
                const char* names[] = {"start", "complete", "loop"};
                events.push_back(std::string(names[static_cast<int>(type)]) + " " + id);
            });
        return armature;
    }

    testsupport::VirtualTime time;
    std::vector<std::string> events;
};

TEST_F(ArmatureOnStage, LoopedMovementPosesBonesFrameByFrame) {
    Armature* hand = onStage("hand");
    ASSERT_TRUE(hand);
    ArmatureAnimation& animation = *hand->getAnimation();
    EXPECT_EQ(animation.getMovementCount(), 2);
    animation.play("wave");
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_EQ(animation.getCurrentMovementID(), "wave");
    Bone* palm = hand->getBone("palm");
    // One step is one movement frame. Frame 15 gives the offsets x 15 and rotation 30, added to
    // the palm's setup of 100 and 90.
    time.step(15);
    EXPECT_NEAR(palm->getPositionX(), 115, 1e-3);
    EXPECT_NEAR(palm->getRotation(), 120, 1e-3);
    EXPECT_EQ(palm->getDisplayIndex(), 0);
    EXPECT_NEAR(palm->getOpacity(), 128, 1);
    time.step(30);  // frame 45: the instant key holds
    EXPECT_NEAR(palm->getPositionX(), 130, 1e-3);
    EXPECT_EQ(palm->getDisplayIndex(), 1);
    // 15 + 30 + 20 is 65 frames, which wraps to frame 5 of the next round, so x is 100 + 5. The
    // wrap sends a loop event, with no second start and no complete.
    time.step(20);  // past frame 60: round again
    EXPECT_NEAR(palm->getPositionX(), 105, 1e-3);
    EXPECT_THAT(events, ::testing::ElementsAre("start wave", "loop wave"));

    // Pausing keeps the frame: ten steps pass without effect, and after resuming the movement goes
    // on from 5 to 15.
    animation.pause();
    time.step(10);
    EXPECT_NEAR(palm->getPositionX(), 105, 1e-3);
    EXPECT_FALSE(animation.isPlaying());
    animation.resume();
    time.step(10);
    EXPECT_NEAR(palm->getPositionX(), 115, 1e-3);
    // Stopping leaves the bones in their last pose and clears the movement's name.
    animation.stop();
    time.step(10);
    EXPECT_NEAR(palm->getPositionX(), 115, 1e-3);
    EXPECT_EQ(animation.getCurrentMovementID(), "");
}

TEST_F(ArmatureOnStage, OnceMovementCompletesAndHoldsItsLastFrame) {
    Armature* hand = onStage("hand");
    ASSERT_TRUE(hand);
    ArmatureAnimation& animation = *hand->getAnimation();
    animation.playWithIndex(1);
    Bone* finger = hand->getBone("finger");
    // The first frame's display shows as soon as play returns, before any time has passed.
    EXPECT_EQ(finger->getDisplayIndex(), 0);
    time.step(15);
    EXPECT_NEAR(finger->getScaleX(), 2, 1e-3);
    // 35 frames is past the end at 30, so the last key holds: scale 3 and nothing shown.
    time.step(20);
    EXPECT_EQ(finger->getDisplayIndex(), -1);
    EXPECT_NEAR(finger->getScaleX(), 3, 1e-3);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_TRUE(animation.isComplete());
    EXPECT_THAT(events, ::testing::ElementsAre("start point", "complete point"));

    // Looping asked for explicitly; a complete callback may start another movement.
    events.clear();
    // Replaces the callback set by onStage. Start events arrive here too, so the type check keeps
    // "wave" from starting itself again.
    animation.setMovementEventCallFunc(
        [&](Armature* armature, MovementEventType type, const std::string& id) {
            events.push_back(id);
            if (type == MovementEventType::COMPLETE) armature->getAnimation()->play("wave");
        });
    animation.play("point", -1, 0);
    // One step more than the 30 frames of "point", enough to complete it and let the callback
    // start "wave".
    time.step(31);
    EXPECT_EQ(animation.getCurrentMovementID(), "wave");
    captureLog();
    // An unknown name and an index past the end each log one line and leave the running movement
    // alone.
    animation.play("jump");
    animation.playWithIndex(7);
    EXPECT_EQ(logLines.size(), 2u);
    EXPECT_EQ(animation.getCurrentMovementID(), "wave");
}

TEST_F(ArmatureOnStage, TweensIntoAMovementOverDurationTo) {
    Armature* hand = onStage("hand");
    ASSERT_TRUE(hand);
    Bone* palm = hand->getBone("palm");
    palm->setPositionX(160);  // 60 past the setup
    // The second argument is the number of frames spent moving from the current pose to the
    // movement's first one. From 160 to 100 over 10 frames, x is 130 after 5.
    hand->getAnimation()->play("wave", 10);
    time.step(5);
    EXPECT_NEAR(palm->getPositionX(), 130, 1e-3);
    time.step(5);
    EXPECT_NEAR(palm->getPositionX(), 100, 1e-3);
    // The movement's own frames count only after the lead-in, so 20 steps in all give frame 10 and
    // x 110.
    time.step(10);
    EXPECT_NEAR(palm->getPositionX(), 110, 1e-3);
}

TEST_F(ArmatureOnStage, KeepsItsDataWhenTheFileIsRemoved) {
    ArmatureDataManager& manager = *ArmatureDataManager::getInstance();
    // SetUp has already read this file, so it must be forgotten before adding it reads it again.
    manager.forgetArmatureFile(handFile);
    manager.addArmatureFileInfo(handFile);
    Armature* hand = onStage("hand");
    manager.removeArmatureFileInfo(handFile);
    ASSERT_TRUE(hand);
    // New armatures can no longer be made by this name, while the one created earlier keeps its
    // own hold on the bone and movement data and can still play.
    EXPECT_EQ(Armature::create("hand"), nullptr);
    hand->getAnimation()->play("wave");
    time.step(15);
    EXPECT_NEAR(hand->getBone("palm")->getPositionX(), 115, 1e-3);
}

}  // namespace
