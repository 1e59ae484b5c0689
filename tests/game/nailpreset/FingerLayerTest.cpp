// The finger canvas as the design screen shows it: where its pieces are, polish painted inside
// the nail's shape only, the remover, the sticker toggle, the hints, gems and decorations with
// their clipping, removal and copies, the nail reshaped, and the render's size.
#include <gtest/gtest.h>

#include "FingerStage.h"
#include "Scene/nailpreset/widget/NailDecoSprite.h"
#include "depends/component/scribble/ScribbleShapeNode.h"
#include "engine/armature/Armature.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Screenshot.h"

namespace nail_test {
namespace {

// The nail area on the screen: the container's origin (the finger is 300x800 at (320, 380)
// and the container 7 left of its middle, 445 up) and the nail's size.
const Vec2 kNailOrigin(213, 425);
constexpr float kNailWidth = 200;
constexpr float kNailHeight = 320;
// The default nail shape: round, reaching 270 up; straight sides 10 in from the area's edges
// up to 180, then a half disc.
constexpr float kStencilTop = 270;

class FingerLayerTest : public FingerStage {
protected:
    static engine::Image::Pixel screenAt(const engine::Image& screen, const Vec2& world) {
        return screen.getPixel(static_cast<int>(world.x),
                               screen.getHeight() - 1 - static_cast<int>(world.y));
    }

    // A polish picked and painting on, as a polish category and item give it.
    static void pickPolish(FingerLayer* finger, const char* polish = kRedPolish) {
        finger->setUseBrush(kThickBrush);
        finger->setPaintEnable(true);
        finger->setStickerScribble(polish);
    }

    // A horizontal stroke across the whole finger at a height of the nail.
    void strokeAcross(FingerLayer* finger, float nailY) {
        stroke(onNail(finger, -60, nailY), onNail(finger, 260, nailY));
    }
};

TEST_F(FingerLayerTest, TheFingerNailAndToolsSitWhereTheScreenExpects) {
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getFingerType(), FingerLayer::FINGER_3);
    EXPECT_FALSE(finger->getPaintEnable());
    EXPECT_EQ(finger->getContentSize(), engine::Size(640, 960));
    EXPECT_EQ(finger->getOpacity(), 0) << "a clear layer";
    EXPECT_FALSE(finger->isCascadeOpacityEnabled());
    EXPECT_EQ(finger->getFingerSprite()->getPosition(), Vec2(320, 380));

    engine::LayerColor* container = finger->getNailContainer();
    EXPECT_EQ(container->getContentSize(), engine::Size(kNailWidth, kNailHeight + 200));
    EXPECT_EQ(container->convertToWorldSpace(Vec2(0, 0)), kNailOrigin);
    EXPECT_EQ(finger->getClipingNode()->convertToWorldSpace(Vec2(0, 0)), kNailOrigin);
    EXPECT_FLOAT_EQ(finger->getClipingNode()->getAlphaThreshold(), 0.1f);
    ASSERT_NE(finger->getScribbleShapeNode(), nullptr);
    EXPECT_EQ(finger->getScribbleShapeNode()->getContentSize(),
              engine::Size(kNailWidth, kNailHeight));

    // The stencil is the nail's visible base, drawn first; the active rectangle is the nail.
    engine::Node* stencil = finger->getClipingNode()->getChildByTag(FingerLayer::kStencilTag);
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(finger->getClipingNode()->getChildren().front(), stencil);
    EXPECT_EQ(finger->getActiveRect(),
              engine::Rect(kNailOrigin.x, kNailOrigin.y, kNailWidth, kNailHeight));
    // Gems are outside the clipping, decorations inside it.
    EXPECT_EQ(finger->getGemLayer()->getParent(), container);
    EXPECT_EQ(finger->getDecorateLayer()->getParent(), finger->getClipingNode());

    // The remover 80 in from the left at 430; its pad on the bottle's foot.
    EXPECT_EQ(finger->getRemover()->getPosition(), Vec2(80, 430));
    ASSERT_NE(finger->getCottonPad(), nullptr);
    EXPECT_EQ(finger->getCottonPad()->getAnchorPoint(), Vec2(0.5f, 0));
    ASSERT_NE(finger->getTouchParticle(), nullptr);
    EXPECT_EQ(finger->getTouchParticle()->getPosition(), Vec2(-500, -500));
    EXPECT_EQ(finger->getTouchParticle()->getLocalZOrder(), FingerLayer::kTopZOrder);
}

TEST_F(FingerLayerTest, PolishShowsInsideTheNailShapeOnlyAndNeverInTheBand) {
    GL_TEST_REQUIRE();
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    pickPolish(finger);
    strokeAcross(finger, 160);  // across the straight part of the nail
    strokeAcross(finger, 250);  // across its round tip
    strokeAcross(finger, 300);  // above its tip, still in the nail area
    strokeAcross(finger, 360);  // in the band above the nail area

    const engine::Image render = renderOf(finger);
    ASSERT_FALSE(render.isEmpty());
    const struct {
        float x, y;
        Rgba colour;
    } points[] = {
        {150, 160, kRed},     {100, 250, kRed},    // painted nail
        {4, 160, kClear},     {196, 160, kClear},  // beside the straight sides
        {15, 250, kClear},    {190, 250, kClear},  // beside the round tip
        {100, 300, kClear},   {100, 360, kClear},  // above the tip, in the band
        {150, 60, kBareNail},                      // not stroked: the bare nail
    };
    for (const auto& p : points) {
        const engine::Image::Pixel pixel = renderedAt(render, p.x, p.y);
        EXPECT_TRUE(near(pixel, p.colour))
            << "at " << p.x << ", " << p.y << ": " << describe(pixel);
    }

    // On the screen the stroke beside the nail shows the finger, not polish.
    const engine::Image screen = engine::captureScene();
    const engine::Image::Pixel beside = screenAt(screen, onNail(finger, -20, 160));
    EXPECT_FALSE(near(beside, kRed, 60)) << describe(beside);
    EXPECT_TRUE(near(screenAt(screen, onNail(finger, 150, 160)), kRed));
}

TEST_F(FingerLayerTest, WithPaintingOffOrWithoutMovementNothingIsPainted) {
    GL_TEST_REQUIRE();
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    pickPolish(finger);
    finger->setPaintEnable(false);
    touchDown(onNail(finger, 150, 160));
    EXPECT_EQ(finger->getTouchParticle()->getPosition(), Vec2(-500, -500));
    touchMove(onNail(finger, 150, 200));
    touchUp(onNail(finger, 150, 200));
    EXPECT_TRUE(near(renderedAt(renderOf(finger), 150, 160), kBareNail));

    finger->setPaintEnable(true);
    touchDown(onNail(finger, 150, 160));
    EXPECT_EQ(finger->getTouchParticle()->getPosition(),
              finger->convertToNodeSpace(onNail(finger, 150, 160)));
    touchUp(onNail(finger, 150, 160));
    EXPECT_TRUE(near(renderedAt(renderOf(finger), 150, 160), kBareNail)) << "a tap lays nothing";
    EXPECT_EQ(finger->getTouchParticle()->getPosition(), Vec2(-500, -500));
}

TEST_F(FingerLayerTest, TheRemoverRestoresTheBareNailAndLaterStrokesWaitForAPolish) {
    GL_TEST_REQUIRE();
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    pickPolish(finger);
    strokeAcross(finger, 160);
    ASSERT_TRUE(near(renderedAt(renderOf(finger), 150, 160), kRed));

    // The pad follows the finger from the bottle across the paint.
    engine::Sprite* pad = finger->getCottonPad();
    const Vec2 padHome = pad->getPosition();
    const Vec2 grip = pad->convertToWorldSpace(
        Vec2(pad->getContentSize().width / 2, pad->getContentSize().height / 2));
    touchDown(grip);
    touchMove(onNail(finger, -60, 160));
    for (int i = 1; i <= 8; ++i)
        touchMove(onNail(finger, -60 + 40 * i, 160));
    EXPECT_NE(pad->getPosition(), padHome);
    touchUp(onNail(finger, 260, 160));
    EXPECT_TRUE(near(renderedAt(renderOf(finger), 150, 160), kBareNail));
    wait(0.2f);
    EXPECT_EQ(pad->getPosition(), padHome) << "the pad goes back to its bottle";

    // Strokes now change nothing, until a polish is picked again.
    strokeAcross(finger, 160);
    EXPECT_TRUE(near(renderedAt(renderOf(finger), 150, 160), kBareNail));
    finger->setStickerScribble(kBluePolish);
    strokeAcross(finger, 160);
    EXPECT_TRUE(near(renderedAt(renderOf(finger), 150, 160), kBlue));
    EXPECT_EQ(finger->getBrushPath(), kThickBrush);
}

TEST_F(FingerLayerTest, ADecorationIsCutAtTheNailsOutlineAndAGemIsNot) {
    GL_TEST_REQUIRE();
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    finger->addDecorate(kDecorationPicture);
    finger->addGem(kGemPicture);
    wait(0.3f);
    ASSERT_EQ(finger->getDecorateLayer()->getChildrenCount(), 2u) << "the bow and its sparkle";
    auto* bow = dynamic_cast<NailDecoSprite*>(finger->getDecorateLayer()->getChildren().front());
    auto* gem = dynamic_cast<NailDecoSprite*>(finger->getGemLayer()->getChildren().front());
    ASSERT_NE(bow, nullptr);
    ASSERT_NE(gem, nullptr);
    for (engine::Node* node : {finger->getDecorateLayer(), finger->getGemLayer()}) {
        for (engine::Node* child : std::vector<engine::Node*>(node->getChildren())) {
            if (!dynamic_cast<NailDecoSprite*>(child)) child->removeFromParent();  // sparkles
        }
    }
    // Both straddle the left side of the nail, the bow low (below the gloss) and the gem high;
    // their middles on the outline.
    bow->setAnchorPoint(Vec2(0.5f, 0.5f));
    bow->setPosition(10, 40);
    gem->setAnchorPoint(Vec2(0.5f, 0.5f));
    gem->setPosition(10, 200);
    step();

    const engine::Image screen = engine::captureScene();
    // The bow's left wing beyond the nail is cut off: the finger shows there.
    const engine::Image::Pixel wing = screenAt(screen, onNail(finger, -24, 40));
    EXPECT_FALSE(near(wing, {236, 64, 122, 255}, 40)) << describe(wing);
    const engine::Image::Pixel rightWing = screenAt(screen, onNail(finger, 40, 40));
    EXPECT_TRUE(near(rightWing, {236, 64, 122, 255}, 40)) << describe(rightWing);
    // The gem's left facet beyond the nail shows.
    const engine::Image::Pixel facet = screenAt(screen, onNail(finger, -6, 204));
    EXPECT_FALSE(near(facet, {255, 214, 186, 255}, 30)) << describe(facet);
    EXPECT_GT(facet.r, 200);
    EXPECT_LT(facet.g, 180);

    // In the render, the gem stands out above the nail's tip; a bow there is cut away.
    gem->setPosition(100, kStencilTop + 30);
    bow->setPosition(100, kStencilTop + 60);
    const engine::Image render = renderOf(finger);
    EXPECT_GT(renderedAt(render, 100, kStencilTop + 30).a, 200);
    EXPECT_EQ(renderedAt(render, 100, kStencilTop + 60).a, 0);
}

TEST_F(FingerLayerTest, TheRenderHasTheContainersSizeAndLeavesTheNailInPlace) {
    GL_TEST_REQUIRE();
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    engine::RenderTexture* render = finger->renderDesignNail();
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(render->getPixelsWide(), 200);
    EXPECT_EQ(render->getPixelsHigh(), 520);
    EXPECT_TRUE(render->hasDepthStencil());
    EXPECT_EQ(finger->getNailContainer()->convertToWorldSpace(Vec2(0, 0)), kNailOrigin);
    EXPECT_EQ(finger->getNailContainer()->getAnchorPoint(), Vec2(0.5f, 0));
    // The bare nail and the transparent band.
    const engine::Image image = render->newImage();
    EXPECT_TRUE(near(renderedAt(image, 150, 160), kBareNail));
    EXPECT_EQ(renderedAt(image, 100, 400).a, 0);
}

TEST_F(FingerLayerTest, TheSameStickerTwiceTakesItOffAndAThirdTimePutsItBack) {
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    const std::string sticker = "content/naildesign/sticker/2.png";
    engine::Sprite* shown = finger->getSticker();
    finger->setStickerSkin(sticker);
    EXPECT_EQ(shown->getName(), sticker);
    engine::Texture2D* picture = shown->getTexture();
    ASSERT_NE(picture, nullptr);
    finger->setStickerSkin(sticker);
    EXPECT_EQ(shown->getName(), FingerLayer::kNoSticker);
    EXPECT_NE(shown->getTexture(), picture);
    finger->setStickerSkin(sticker);
    EXPECT_EQ(shown->getTexture(), picture);
    // A sticker that does not load changes nothing.
    finger->setStickerSkin("content/naildesign/sticker/none.png");
    EXPECT_EQ(shown->getTexture(), picture);
    EXPECT_TRUE(logged("no sticker content/naildesign/sticker/none.png"));
}

// A copied sticker carries its name, so the toggle on the copy behaves as on the source; a
// source without a sticker leaves the copy bare.
TEST_F(FingerLayerTest, ACopiedStickerKeepsItsNameAndAnEmptySourceClearsTheCopy) {
    FingerLayer* target = openFinger(FingerLayer::FINGER_2);
    FingerLayer* source = NailController::getInstance()->findFingerLayer(FingerLayer::FINGER_4);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(source, nullptr);
    const std::string sticker = "content/naildesign/sticker/3.png";
    source->setStickerSkin(sticker);
    target->setStickerSkin("content/naildesign/sticker/1.png");

    target->changeStickerSkin(source->getSticker());
    EXPECT_EQ(target->getSticker()->getTexture(), source->getSticker()->getTexture());
    EXPECT_EQ(target->getSticker()->getName(), sticker);
    // Picking that sticker on the copy takes it off, as it would on the source.
    target->setStickerSkin(sticker);
    EXPECT_EQ(target->getSticker()->getName(), FingerLayer::kNoSticker);

    target->setStickerSkin("content/naildesign/sticker/1.png");
    FingerLayer* bare = NailController::getInstance()->findFingerLayer(FingerLayer::FINGER_5);
    ASSERT_EQ(bare->getSticker()->getTexture(), nullptr);
    target->changeStickerSkin(bare->getSticker());
    EXPECT_EQ(target->getSticker()->getTexture(), nullptr);
    EXPECT_EQ(target->getSticker()->getName(), "");
    target->changeStickerSkin(nullptr);
    EXPECT_EQ(target->getSticker()->getTexture(), nullptr);
    // The sticker the copy had before can be put on again at once.
    target->setStickerSkin("content/naildesign/sticker/1.png");
    EXPECT_NE(target->getSticker()->getTexture(), nullptr);
}

TEST_F(FingerLayerTest, AStickerShowsOnTheRenderedNail) {
    GL_TEST_REQUIRE();
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    finger->setStickerSkin("content/naildesign/sticker/2.png");  // a rose heart in the middle
    const engine::Image::Pixel heart = renderedAt(renderOf(finger), 100, 130);
    EXPECT_TRUE(near(heart, {236, 64, 122, 255}, 20)) << describe(heart);
}

TEST_F(FingerLayerTest, TheHandHintStrokesThreeTimesAndNeverStacks) {
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    finger->setStickerScribble(kRedPolish);
    engine::Node* hint = finger->getFingerSprite()->getChildByTag(FingerLayer::kHandTipsTag);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(hint->getPosition(), Vec2(80, 800));
    finger->setStickerScribble(kBluePolish);
    int hints = 0;
    for (engine::Node* child : finger->getFingerSprite()->getChildren()) {
        hints += child->getTag() == FingerLayer::kHandTipsTag;
    }
    EXPECT_EQ(hints, 1);
    // Three strokes of 0.55 + 0.05 + 0.55 s, each 70 lower in the end.
    wait(3.4f);
    ASSERT_NE(finger->getFingerSprite()->getChildByTag(FingerLayer::kHandTipsTag), nullptr);
    wait(0.1f);
    EXPECT_EQ(finger->getFingerSprite()->getChildByTag(FingerLayer::kHandTipsTag), nullptr);
}

TEST_F(FingerLayerTest, GemsAndDecorationsRiseToTheNailWithASparkle) {
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    FingerLayer::_bFirstTips = false;
    finger->addGem(kGemPicture);
    finger->addDecorate(kDecorationPicture);
    auto* gem = dynamic_cast<NailDecoSprite*>(finger->getGemLayer()->getChildren().front());
    auto* bow = dynamic_cast<NailDecoSprite*>(finger->getDecorateLayer()->getChildren().front());
    ASSERT_NE(gem, nullptr);
    ASSERT_NE(bow, nullptr);
    // They start below the middle of the container and of the nail.
    EXPECT_EQ(gem->getPosition(), Vec2(100, 60));
    EXPECT_EQ(bow->getPosition(), Vec2(100, -40));
    EXPECT_TRUE(gem->isTouchEnabled());
    EXPECT_FLOAT_EQ(gem->getMaxScale(), 2.0f);
    EXPECT_FLOAT_EQ(gem->getMinScale(), 0.5f);
    EXPECT_EQ(gem->getActiveRect(), finger->getActiveRect());
    ASSERT_EQ(finger->getGemLayer()->getChildrenCount(), 2u);
    engine::Node* sparkle = finger->getGemLayer()->getChildren().back();
    EXPECT_NE(dynamic_cast<engine::ParticleSystemQuad*>(sparkle), nullptr);

    wait(0.25f);
    // Near the container's middle (100, 260): a gem up to 20 aside and 40 lower, a bow 10.
    EXPECT_NEAR(gem->getPositionX(), 100, 20);
    EXPECT_GE(gem->getPositionY(), 220);
    EXPECT_LE(gem->getPositionY(), 260);
    EXPECT_EQ(sparkle->getPosition(), gem->getPosition());
    EXPECT_NEAR(bow->getPositionX(), 100, 10);
    EXPECT_NEAR(bow->getPositionY(), 260, 10);
    EXPECT_EQ(finger->getChildByName("zoom_hint"), nullptr);
}

TEST_F(FingerLayerTest, TheFirstGemOrDecorationBringsTheZoomHintMirroredAfterAGem) {
    for (bool gemFirst : {true, false}) {
        SCOPED_TRACE(gemFirst ? "gem" : "decoration");
        FingerLayer::_bFirstTips = true;
        FingerLayer* finger = openFinger();
        ASSERT_NE(finger, nullptr);
        if (gemFirst) {
            finger->addGem(kGemPicture);
        } else {
            finger->addDecorate(kDecorationPicture);
        }
        wait(0.25f);
        engine::Node* hint = finger->getChildByName("zoom_hint");
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getLocalZOrder(), FingerLayer::kTopZOrder);
        auto* armature = dynamic_cast<engine::Armature*>(hint->getChildren().front());
        ASSERT_NE(armature, nullptr);
        EXPECT_FLOAT_EQ(armature->getScaleX(), gemFirst ? -1 : 1);
        // Over the middle of what was added.
        engine::Node* layer = gemFirst ? finger->getGemLayer() : finger->getDecorateLayer();
        engine::Node* added = layer->getChildren().front();
        const engine::Size size = added->getContentSize();
        EXPECT_EQ(hint->getPosition(), finger->convertToNodeSpace(added->convertToWorldSpace(
                                           Vec2(size.width / 2, size.height / 2))));
        NailController::getInstance()->clearData();
    }
}

TEST_F(FingerLayerTest, OnlyOneZoomHintShowsInTheProcessAndATouchTakesItAway) {
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    finger->addGem(kGemPicture);
    wait(0.25f);
    engine::Node* hint = finger->getChildByName("zoom_hint");
    ASSERT_NE(hint, nullptr);
    finger->addDecorate(kDecorationPicture);
    wait(0.25f);
    int hints = 0;
    for (engine::Node* child : finger->getChildren())
        hints += child->getName() == "zoom_hint";
    EXPECT_EQ(hints, 1);

    // A touch on the hint takes it away and goes no further: the gem under it is not held.
    const Vec2 onHint = hint->convertToWorldSpace(Vec2(80, 80));
    touchDown(onHint);
    EXPECT_EQ(finger->getChildByName("zoom_hint"), nullptr);
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
    touchUp(onHint);
}

TEST_F(FingerLayerTest, ADecorationDroppedOffTheNailFadesAwayUntouchable) {
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    FingerLayer::_bFirstTips = false;
    finger->addGem(kGemPicture);
    wait(0.25f);
    auto* gem = dynamic_cast<NailDecoSprite*>(finger->getGemLayer()->getChildren().front());
    ASSERT_NE(gem, nullptr);
    const engine::RefPtr<NailDecoSprite> watched(gem);
    const Vec2 grip = gem->getParent()->convertToWorldSpace(gem->getPosition());
    touchDown(grip);
    touchMove(Vec2(560, 100));
    touchUp(Vec2(560, 100));
    EXPECT_FALSE(gem->isTouchEnabled());
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
    // Fading: a touch on it now is not taken.
    touchDown(Vec2(560, 100));
    EXPECT_FALSE(gem->isHeld());
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
    touchUp(Vec2(560, 100));
    wait(0.25f);
    EXPECT_EQ(gem->getParent(), nullptr);
    EXPECT_LT(gem->getScale(), 0.05f);

    // Other objects are ignored.
    finger->deleteSprite(finger->getSticker());
    EXPECT_EQ(finger->getSticker()->getParent(), finger->getClipingNode());
}

TEST_F(FingerLayerTest, AMissingDecorationPictureAddsNothing) {
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    finger->addGem("content/naildesign/gem/none.png");
    finger->addDecorate("content/naildesign/decorate/none.png");
    EXPECT_EQ(finger->getGemLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(finger->getDecorateLayer()->getChildrenCount(), 0u);
    EXPECT_TRUE(logged("no decoration content/naildesign/gem/none.png"));
}

TEST_F(FingerLayerTest, APolishThatDoesNotLoadKeepsTheOneInUse) {
    GL_TEST_REQUIRE();
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    pickPolish(finger);
    finger->setStickerScribble("content/naildesign/bottle_1/none.png");
    EXPECT_TRUE(logged("no polish content/naildesign/bottle_1/none.png"));
    strokeAcross(finger, 160);
    EXPECT_TRUE(near(renderedAt(renderOf(finger), 150, 160), kRed));
}

TEST_F(FingerLayerTest, LeavingTheSceneWhileAGemArrivesAndTheVisitEndingIsSafe) {
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    finger->addGem(kGemPicture);
    finger->addDecorate(kDecorationPicture);
    finger->setStickerScribble(kRedPolish);  // the hand hint starts too
    step(3);
    runWith(engine::Node::create());
    wait(0.3f);
    EXPECT_EQ(finger->getChildByName("zoom_hint"), nullptr) << "paused while off the stage";
    NailController::getInstance()->clearData();
    wait(0.3f);
}

TEST_F(FingerLayerTest, AReshapedNailGivesPlacedGemsAndDecorationsItsArea) {
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    FingerLayer::_bFirstTips = false;
    finger->addGem(kGemPicture);
    finger->addDecorate(kDecorationPicture);
    // The finger canvas moved since (as the design screen may place it), then a new shape.
    finger->setPosition(finger->getPosition() + Vec2(0, 30));
    finger->setFingerStencil("content/nailpreset/form&length/2_3.png");
    const engine::Rect moved(kNailOrigin.x, kNailOrigin.y + 30, kNailWidth, kNailHeight);
    EXPECT_EQ(finger->getActiveRect(), moved);
    for (engine::Node* layer : {finger->getGemLayer(), finger->getDecorateLayer()}) {
        auto* deco = dynamic_cast<NailDecoSprite*>(layer->getChildren().front());
        ASSERT_NE(deco, nullptr);
        EXPECT_EQ(deco->getActiveRect(), moved);
    }
}

TEST_F(FingerLayerTest, AMissingNailShapeKeepsTheNailAsItWas) {
    GL_TEST_REQUIRE();
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    engine::Node* stencil = finger->getClipingNode()->getStencil();
    const engine::Rect area = finger->getActiveRect();
    finger->setFingerStencil("content/nailpreset/form&length/9_9.png");
    EXPECT_TRUE(logged("no nail shape content/nailpreset/form&length/9_9.png"));
    EXPECT_EQ(finger->getClipingNode()->getStencil(), stencil);
    EXPECT_EQ(finger->getActiveRect(), area);
    EXPECT_TRUE(near(renderedAt(renderOf(finger), 150, 160), kBareNail));
}

TEST_F(FingerLayerTest, ANewShapeChangesWhereThePolishShows) {
    GL_TEST_REQUIRE();
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    pickPolish(finger);
    strokeAcross(finger, 300);
    EXPECT_EQ(renderedAt(renderOf(finger), 100, 300).a, 0) << "above the short round nail";
    // The long square nail reaches the top of the area: the paint above shows now.
    finger->setFingerStencil("content/nailpreset/form&length/2_3.png");
    EXPECT_TRUE(near(renderedAt(renderOf(finger), 100, 300), kRed));
    EXPECT_EQ(finger->getClipingNode()->getChildByTag(FingerLayer::kStencilTag),
              finger->getClipingNode()->getChildren().front())
        << "the shown shape changed its picture, it was not stacked";
}

TEST_F(FingerLayerTest, CopiesReplaceDecorationsAndKeepTheirPlacement) {
    FingerLayer* finger = openFinger();
    ASSERT_NE(finger, nullptr);
    FingerLayer::_bFirstTips = false;
    FingerLayer* source = NailController::getInstance()->findFingerLayer(FingerLayer::FINGER_1);
    ASSERT_NE(source, nullptr);
    source->addDecorate(kDecorationPicture);
    source->addDecorate("content/naildesign/decorate/3.png");
    finger->addDecorate("content/naildesign/decorate/5.png");
    auto* first = dynamic_cast<NailDecoSprite*>(source->getDecorateLayer()->getChildren()[0]);
    ASSERT_NE(first, nullptr);
    first->setAnchorPoint(Vec2(0.2f, 0.7f));
    first->setPosition(40, 90);
    first->setScale(1.6f);
    first->setRotation(-35);

    finger->changeDecorates(source->getDecorateLayer()->getChildren());
    std::vector<NailDecoSprite*> copies;
    for (engine::Node* child : finger->getDecorateLayer()->getChildren()) {
        auto* deco = dynamic_cast<NailDecoSprite*>(child);
        ASSERT_NE(deco, nullptr) << "sparkles are not copied";
        copies.push_back(deco);
    }
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->filePath, kDecorationPicture);
    EXPECT_EQ(copies[1]->filePath, "content/naildesign/decorate/3.png");
    EXPECT_EQ(copies[0]->getAnchorPoint(), Vec2(0.2f, 0.7f));
    EXPECT_EQ(copies[0]->getPosition(), Vec2(40, 90));
    EXPECT_FLOAT_EQ(copies[0]->getScale(), 1.6f);
    EXPECT_FLOAT_EQ(copies[0]->getRotation(), -35);
    EXPECT_EQ(copies[0]->getActiveRect(), finger->getActiveRect());
    EXPECT_TRUE(copies[0]->isTouchEnabled());
    EXPECT_EQ(copies[0]->getTexture(), first->getTexture());
}

}  // namespace
}  // namespace nail_test
