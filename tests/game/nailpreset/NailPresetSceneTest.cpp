// The salon as a player meets it: the entry, the panels and their items reshaping the nails
// and putting rings on the hand, a nail tapped open and its design back on the hand, apply to
// all, a second visit to a nail, and the back key.
#include <gtest/gtest.h>

#include "SalonStage.h"
#include "depends/component/scribble/ScribbleShapeNode.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Scene.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Texture2D.h"

namespace nail_test {
namespace {

class NailPresetSceneTest : public SalonStage {
protected:
    void SetUp() override {
        SalonStage::SetUp();
        GL_TEST_REQUIRE();
        drawFrames();
    }

    // Polish painted over the right half of the nail on the open design screen: the first
    // polish of the strip picked, then strokes up the right half.
    void paintRightHalf(NailDesignLayer* design) {
        tapItem(design->getStrip(), 1);
        FingerLayer* finger = design->getFingerLayer();
        for (float y = 40; y <= 240; y += 25)
            stroke(onNail(finger, 120, y), onNail(finger, 190, y), 4);
    }
    void tapButton(engine::Node* root, const std::string& name) {
        engine::Node* button = StudioLayer::findNodeByName(root, name);
        ASSERT_NE(button, nullptr) << name;
        tapNode(button);
    }
};

TEST_F(NailPresetSceneTest, TheEntryPlaysTheMusicAndGuideRaisesTheTableAndOpensTheLengthStrip) {
    ASSERT_NO_FATAL_FAILURE(openSalon(false));
    EXPECT_EQ(sound->currentMusic(), "sound/bg/nail_bg.mp3");
    EXPECT_TRUE(played("sound/model/nail/nail_guide.mp3"));
    EXPECT_EQ(analytics->screens(), std::vector<std::string>{"zentor2.0_minigame_nailsalon"});

    engine::ui::Widget* table = salon->getTable();
    ASSERT_NE(table, nullptr);
    const float height = table->getContentSize().height;
    // Just below the screen, then up by its height in 0.8 s.
    EXPECT_NEAR(table->convertToWorldSpace(Vec2(0, height)).y, 0, 0.5f);
    wait(0.4f);
    EXPECT_FALSE(played("sound/slide_in.mp3"));
    wait(0.45f);
    EXPECT_TRUE(played("sound/slide_in.mp3"));
    EXPECT_NEAR(table->convertToWorldSpace(Vec2(0, 0)).y, 0, 0.5f);
    EXPECT_TRUE(panelButton("length")->isSelected());
    EXPECT_FALSE(panelButton("form")->isSelected());
    wait(0.5f);
    const NailItemStrip& strip = salon->getStrip();
    EXPECT_TRUE(strip.getPopup()->isVisible());
    EXPECT_EQ(strip.getAdapter()->getType(), "length");
    EXPECT_EQ(strip.getGrid()->getCells().size(), 3u);
    // The strip sits above the table, under nothing of the hand's nails.
    EXPECT_GT(strip.getPopup()->convertToWorldSpace(Vec2()).y, height - 40);

    // Every nail shows the blank nail, a pulsing guide ring on each; ring 1 is on the hand.
    for (int k = 1; k <= 5; ++k) {
        ASSERT_NE(nailSkin(k), nullptr);
        EXPECT_TRUE(nailSkin(k)->isFlippedY()) << k;
        EXPECT_EQ(nailSkin(k)->getTexture(), nailSkin(1)->getTexture()) << k;
        ASSERT_NE(guideRing(k), nullptr) << k;
        EXPECT_GT(guideRing(k)->getNumberOfRunningActions(), 0) << k;
    }
    EXPECT_NE(salon->getHand()->getBone("ring_1")->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(analytics->screens().size(), 1u);
}

TEST_F(NailPresetSceneTest, TheHandShowsTheModelsPictureAndBlankNailsOnScreen) {
    GameData::getInstance()->setModelId(2);
    ASSERT_NO_FATAL_FAILURE(openSalon());
    auto* hand =
        dynamic_cast<engine::Sprite*>(salon->getHand()->getBone("hand")->getDisplayRenderNode());
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getTexture(),
              engine::TextureCache::getInstance().addImage("content/nailpreset/hands/hand_3.png"));
    const engine::Image shot = screen();
    // The bare nail colour in the middle of every nail, the hand's skin beside it.
    for (int k = 1; k <= 5; ++k) {
        const auto nail = screenAt(shot, onHandNail(k, 100, 60));
        EXPECT_TRUE(near(nail, kBareNail, 24)) << "nail " << k << ": " << describe(nail);
    }
}

// A pick on the form or length strip gives every nail the shape of (form, length) and a fresh
// render; the paint on them stays.
TEST_F(NailPresetSceneTest, AFormOrLengthPickReshapesAndRendersAllFiveNails) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    NailController* nails = NailController::getInstance();
    FingerLayer* second = nails->findFingerLayer(FingerLayer::FINGER_2);
    second->setUseBrush(kThickBrush);
    second->setPaintEnable(true);
    second->setStickerScribble(kRedPolish);
    for (float y = 30; y <= 150; y += 20)
        second->getScribbleShapeNode()->paint(onNail(second, 20, y), onNail(second, 180, y));
    std::vector<engine::Texture2D*> before;
    for (int k = 1; k <= 5; ++k)
        before.push_back(nailSkin(k)->getTexture());

    tapItem(salon->getStrip(), 3);  // length 3
    EXPECT_TRUE(played("sound/ui/button_common2.mp3"));
    EXPECT_EQ(salon->getLength(), 3);
    ASSERT_NO_FATAL_FAILURE(tapNode(panelButton("form")));
    EXPECT_TRUE(played("sound/tool/select7.mp3"));
    EXPECT_TRUE(panelButton("form")->isSelected());
    EXPECT_FALSE(panelButton("length")->isSelected());
    wait(0.8f);
    EXPECT_EQ(salon->getStrip().getAdapter()->getType(), "form");
    tapItem(salon->getStrip(), 2);
    EXPECT_EQ(salon->getForm(), 2);

    const engine::Texture2D* shape =
        engine::TextureCache::getInstance().addImage("content/nailpreset/form&length/2_3.png");
    const engine::Texture2D* gloss =
        engine::TextureCache::getInstance().addImage("content/nailpreset/form_light/2_3.png");
    for (FingerLayer* finger : nails->getFingerLayers()) {
        auto* stencil = dynamic_cast<engine::Sprite*>(finger->getClipingNode()->getStencil());
        ASSERT_NE(stencil, nullptr);
        EXPECT_EQ(stencil->getTexture(), shape) << finger->getFingerType();
        EXPECT_EQ(finger->getHightLight()->getTexture(), gloss) << finger->getFingerType();
    }
    const engine::Image shot = screen();
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NE(nailSkin(k)->getTexture(), before[k - 1]) << "nail " << k << " kept its render";
        EXPECT_TRUE(nailSkin(k)->isFlippedY()) << k;
        // The square long nail reaches near the top of the nail area, the short round one
        // did not.
        const auto tip = screenAt(shot, onHandNail(k, 100, 300));
        EXPECT_TRUE(near(tip, kBareNail, 30)) << "nail " << k << ": " << describe(tip);
    }
    // Finger 2's paint is still there near its base.
    EXPECT_TRUE(near(screenAt(shot, onHandNail(2, 100, 60)), kRed, 30));
}

TEST_F(NailPresetSceneTest, TappingTheOpenPanelHidesTheStripAndAnotherSwapsIt) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    const NailItemStrip& strip = salon->getStrip();
    ASSERT_TRUE(strip.getPopup()->isVisible());
    ASSERT_NO_FATAL_FAILURE(tapNode(panelButton("length")));
    EXPECT_FALSE(panelButton("length")->isSelected());
    wait(0.3f);
    EXPECT_FALSE(strip.getPopup()->isVisible());
    ASSERT_NO_FATAL_FAILURE(tapNode(panelButton("ring")));
    wait(0.6f);
    EXPECT_TRUE(strip.getPopup()->isVisible());
    EXPECT_EQ(strip.getAdapter()->getType(), "ring");
    EXPECT_EQ(strip.getGrid()->getCells().size(), 6u);
}

// Odd rings have a band and a jewel; even rings only the plain picture, which goes onto part 1
// while part 2 is hidden.
TEST_F(NailPresetSceneTest, ARingPickShowsItsPartsAndHidesThoseItLacks) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    ASSERT_NO_FATAL_FAILURE(tapNode(panelButton("ring")));
    wait(0.8f);
    engine::Bone* band = salon->getHand()->getBone("ring_1");
    engine::Bone* jewel = salon->getHand()->getBone("ring_2");
    auto pictureOf = [](engine::Bone* bone) -> engine::Texture2D* {
        auto* sprite = dynamic_cast<engine::Sprite*>(bone->getDisplayRenderNode());
        return sprite ? sprite->getTexture() : nullptr;
    };
    auto texture = [](const char* path) {
        return engine::TextureCache::getInstance().addImage(path);
    };

    tapItem(salon->getStrip(), 2);
    EXPECT_EQ(pictureOf(band), texture("content/nailpreset/ring/2.png"));
    EXPECT_EQ(jewel->getDisplayRenderNode(), nullptr);
    EXPECT_EQ(jewel->getDisplayIndex(), -1);

    tapItem(salon->getStrip(), 3);
    EXPECT_EQ(pictureOf(band), texture("content/nailpreset/ring/3_1.png"));
    EXPECT_EQ(pictureOf(jewel), texture("content/nailpreset/ring/3_2.png"));
    // The ring shows on the screen, on the ring finger.
    const engine::Size size = jewel->getDisplayRenderNode()->getContentSize();
    const auto shot = screen();
    const auto middle = screenAt(shot, jewel->getDisplayRenderNode()->convertToWorldSpace(
                                           Vec2(size.width / 2, size.height / 2)));
    EXPECT_TRUE(near(middle, {128, 203, 196, 255}, 30)) << describe(middle);  // mint
}

TEST_F(NailPresetSceneTest, ChangingClothesWithoutAnArmatureOnlyLogs) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    salon->changeClothes(nullptr, "ring", 1, true);
    EXPECT_TRUE(logged("The Armature is nullptr"));
}

// Nail 3 tapped: its guide ring goes, the design screen for finger type 2 opens over the whole
// salon (the top bar included) and done puts its render on nail 3 alone.
TEST_F(NailPresetSceneTest, ANailTapOpensItsDesignScreenAndDonePutsTheDesignOnThatNail) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    ASSERT_NO_FATAL_FAILURE(tapNail(3));
    EXPECT_EQ(guideRing(3), nullptr);
    for (int k : {1, 2, 4, 5})
        EXPECT_NE(guideRing(k), nullptr) << k;
    NailDesignLayer* design = designScreen();
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->getFinger(), FingerLayer::FINGER_3);
    EXPECT_EQ(design->getLocalZOrder(), NailPresetScene::kDesignScreenZOrder);
    EXPECT_GT(design->getLocalZOrder(), salon->getTopBar()->getLocalZOrder());
    wait(2.0f);

    std::vector<engine::Texture2D*> before;
    for (int k = 1; k <= 5; ++k)
        before.push_back(nailSkin(k)->getTexture());
    paintRightHalf(design);
    ASSERT_NO_FATAL_FAILURE(tapButton(design, NailDesignLayer::kDoneButton));
    step();
    EXPECT_EQ(designScreen(), nullptr);
    for (int k : {1, 2, 4, 5})
        EXPECT_EQ(nailSkin(k)->getTexture(), before[k - 1]) << k;
    EXPECT_NE(nailSkin(3)->getTexture(), before[2]);

    // The painted half is the right one, upright: red on the right near the base, bare on the
    // left, and the tip of the nail still at the top.
    const engine::Image shot = screen();
    const auto right = screenAt(shot, onHandNail(3, 160, 100));
    const auto left = screenAt(shot, onHandNail(3, 40, 100));
    EXPECT_TRUE(near(right, kRed, 30)) << describe(right);
    EXPECT_TRUE(near(left, kBareNail, 30)) << describe(left);
    EXPECT_NE(screenAt(shot, onHandNail(3, 100, 380)).r, kRed.r) << "the band above the nail";
}

TEST_F(NailPresetSceneTest, TheDesignOfTheLittleFingerShowsUprightOnItsNail) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    NailDesignLayer* design = openDesign(5);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->getFinger(), FingerLayer::FINGER_5);
    paintRightHalf(design);
    ASSERT_NO_FATAL_FAILURE(tapButton(design, NailDesignLayer::kDoneButton));
    step();
    EXPECT_TRUE(nailSkin(5)->isFlippedY());
    const engine::Image shot = screen();
    EXPECT_TRUE(near(screenAt(shot, onHandNail(5, 160, 100)), kRed, 30));
    EXPECT_TRUE(near(screenAt(shot, onHandNail(5, 40, 100)), kBareNail, 30));
}

TEST_F(NailPresetSceneTest, ApplyToAllPutsTheDesignOnAllFiveNailsAndTakesTheGuideRings) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    NailDesignLayer* design = openDesign(2);
    ASSERT_NE(design, nullptr);
    paintRightHalf(design);
    ASSERT_NO_FATAL_FAILURE(tapButton(design, NailDesignLayer::kApplyAllButton));
    step();
    EXPECT_EQ(designScreen(), nullptr);
    const engine::Image shot = screen();
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(guideRing(k), nullptr) << k;
        EXPECT_TRUE(near(screenAt(shot, onHandNail(k, 160, 100)), kRed, 30)) << k;
        EXPECT_TRUE(near(screenAt(shot, onHandNail(k, 40, 100)), kBareNail, 30)) << k;
    }
}

// The design screen gives its canvas back uncleaned: on the second visit the same nail still
// paints, and its gems still drag.
TEST_F(NailPresetSceneTest, ASecondVisitToANailCanStillPaintAndDrag) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    NailDesignLayer* design = openDesign(4);
    ASSERT_NE(design, nullptr);
    FingerLayer* finger = design->getFingerLayer();
    FingerLayer::_bFirstTips = false;  // no zoom hint over the gem
    NailController::getInstance()->addFingerGem(FingerLayer::FINGER_4, kGemPicture);
    wait(0.5f);
    ASSERT_NO_FATAL_FAILURE(tapButton(design, NailDesignLayer::kDoneButton));
    step();
    EXPECT_EQ(finger->getParent(), nullptr);
    EXPECT_EQ(finger->getReferenceCount(), 1u);

    design = openDesign(4);
    ASSERT_NE(design, nullptr);
    ASSERT_EQ(design->getFingerLayer(), finger);
    ASSERT_EQ(finger->getGemLayer()->getChildren().size(), 1u);
    engine::Node* gem = finger->getGemLayer()->getChildren().front();
    const Vec2 at = gem->getParent()->convertToWorldSpace(gem->getPosition());
    drag(at, 30, 3);
    EXPECT_NEAR(gem->getParent()->convertToWorldSpace(gem->getPosition()).x, at.x + 30, 1.0f);

    paintRightHalf(design);
    const engine::Image render = renderOf(finger);
    EXPECT_TRUE(near(renderedAt(render, 160, 60), kRed, 30))
        << describe(renderedAt(render, 160, 60));
}

// While the design screen shows, nothing of the salon below reacts: not the top bar, not the
// other nails, not the back key.
TEST_F(NailPresetSceneTest, TheDesignScreenTakesEveryTouchAndTheBackKey) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    NailDesignLayer* design = openDesign(1);
    ASSERT_NE(design, nullptr);
    engine::Node* home = StudioLayer::findNodeByName(salon->getTopBar(), "public_btn_home");
    ASSERT_NE(home, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapNode(home));
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    ASSERT_NO_FATAL_FAILURE(tapNail(5));
    EXPECT_EQ(designScreen(), design);
    EXPECT_NE(guideRing(5), nullptr);
    pressBackKey();
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_EQ(designScreen(), design);
}

TEST_F(NailPresetSceneTest, TheBackKeyAsksBeforeLeavingForTheMap) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    pressBackKey();
    PopDialog* dialog = PopDialog::getShowingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), salon);
    EXPECT_FALSE(sceneChangeAsked());
    dialog->answerYes();
    EXPECT_TRUE(sceneChangeAsked());
}

TEST_F(NailPresetSceneTest, NextLeadsToThePhotoScene) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    ASSERT_NO_FATAL_FAILURE(tapButton(salon, NailPresetScene::kNextButton));
    EXPECT_TRUE(played("sound/ui/button_next.mp3"));
    EXPECT_TRUE(sceneChangeAsked());
    EXPECT_TRUE(stepUntil([] { return runningSceneName() == "PhotoScene"; }, 8));
}

// Leaving the salon ends the visit: the next one starts with five blank canvases.
TEST_F(NailPresetSceneTest, LeavingTheSalonEndsTheVisitsDesigns) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    EXPECT_EQ(NailController::getInstance()->getFingerLayers().size(), 5u);
    runWith(engine::Node::create());
    step();
    EXPECT_TRUE(NailController::getInstance()->getFingerLayers().empty());
    EXPECT_EQ(engine::ArmatureDataManager::getInstance()->getArmatureData("nail"), nullptr);
}

// The salon replaced while its design screen is open, in the voice pause and the icons' jump:
// the canvases go with the visit and nothing is left to run.
TEST_F(NailPresetSceneTest, ASalonReplacedWithItsDesignScreenOpenLeavesNothingRunning) {
    ASSERT_NO_FATAL_FAILURE(openSalon());
    NailDesignLayer* design = openDesign(2);
    ASSERT_NE(design, nullptr);
    tapItem(design->getStrip(), 1);
    EXPECT_FALSE(design->isVoiceAllowed());
    runWith(engine::Node::create());
    salon = nullptr;
    wait(6.0f);
    EXPECT_TRUE(NailController::getInstance()->getFingerLayers().empty());
}

}  // namespace
}  // namespace nail_test
