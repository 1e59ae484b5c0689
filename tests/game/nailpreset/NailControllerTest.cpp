// The salon's five finger canvases: made once per visit, found by finger, rendered, one design
// copied onto the other four, and still alive and working after the screen that showed one
// has gone.
#include <gtest/gtest.h>

#include <cmath>

#include "FingerStage.h"
#include "Scene/nailpreset/widget/NailDecoSprite.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/TextureCache.h"

namespace nail_test {
namespace {

using Type = FingerLayer::FingerType;

// Each test starts with an empty controller, because FingerStage clears that shared singleton
// before and after it. A test that needs all five canvases therefore calls loadData itself. The
// helpers read the controller and the node tree afresh on each call, so they show the state at
// that moment.
class NailControllerTest : public FingerStage {
protected:
    static NailController* controller() { return NailController::getInstance(); }

    // Lists finger values in the order the controller holds the canvases, not sorted. The enum
    // counts from zero, so FINGER_4 appears as 3 and a full, ordered set reads 0 to 4.
    static std::vector<int> types() {
        std::vector<int> found;
        for (FingerLayer* layer : controller()->getFingerLayers()) {
            found.push_back(layer->getFingerType());
        }
        return found;
    }

    // Keeps the direct children that are decorations and skips other nodes. The result follows
    // child order, which lets a test pair a source gem with its copy by index. The pointers own
    // nothing and are good only while the layer keeps those children.
    static std::vector<NailDecoSprite*> decorationsOf(engine::Node* layer) {
        std::vector<NailDecoSprite*> found;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* deco = dynamic_cast<NailDecoSprite*>(child)) found.push_back(deco);
        }
        return found;
    }

    // The number of pixels whose channels differ by more than `tolerance`.
    static int differingPixels(const engine::Image& a, const engine::Image& b, int tolerance = 2) {
        // Images of different size have no pixel-by-pixel match, and reading both with one pair of
        // coordinates could leave the smaller one. The -1 cannot be taken for a count, so a
        // comparison with 0 fails.
        if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) return -1;
        int differing = 0;
        for (int y = 0; y < a.getHeight(); ++y) {
            for (int x = 0; x < a.getWidth(); ++x) {
                const engine::Image::Pixel p = a.getPixel(x, y), q = b.getPixel(x, y);
                // A pixel counts once however many channels differ. The limit is inclusive: with
                // tolerance 2, a channel going from 100 to 102 still matches, while 103 makes the
                // pixel differ.
                if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
                    std::abs(p.b - q.b) > tolerance || std::abs(p.a - q.a) > tolerance) {
                    ++differing;
                }
            }
        }
        return differing;
    }
};

TEST_F(NailControllerTest, LoadingMakesFiveFingersInOrderAndASecondLoadAddsNone) {
    drawFrames();
    controller()->loadData();
    EXPECT_EQ(types(), (std::vector<int>{0, 1, 2, 3, 4}));
    const std::vector<FingerLayer*> first = controller()->getFingerLayers();
    controller()->loadData();
    // This compares the pointers, so a second load that rebuilt five canvases of the same types
    // would fail here although types() would look right.
    EXPECT_EQ(controller()->getFingerLayers(), first);
    step();
    // No canvas has been shown yet, so no parent holds one. A count above one after the step would
    // mean that something besides the controller kept a reference.
    for (FingerLayer* layer : first)
        EXPECT_EQ(layer->getReferenceCount(), 1u);
}

TEST_F(NailControllerTest, ALookupMakesAMissingFingerOnceAndRefusesWhatIsNoFinger) {
    drawFrames();
    // On an empty controller this lookup creates the canvas. The plain getter below must then
    // return that same object.
    FingerLayer* fourth = controller()->findFingerLayer(FingerLayer::FINGER_4);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->getFingerType(), FingerLayer::FINGER_4);
    EXPECT_EQ(controller()->getFingerLayerByType(FingerLayer::FINGER_4), fourth);
    // With one canvas made, the list holds a single entry whose value is 3. A position in the list
    // equals the finger value only after loadData has filled the gaps.
    EXPECT_EQ(types(), std::vector<int>{3});
    // Loading afterwards still gives fingers 1 to 5 in order, finger 4 the one made first.
    controller()->loadData();
    EXPECT_EQ(types(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(controller()->getFingerLayers()[3], fourth);

    // FINGER_NONE has the value 5, one past the last finger. The lookup must return null and log
    // it without adding a sixth canvas, and rendering by that value must give null as well.
    EXPECT_EQ(controller()->findFingerLayer(FingerLayer::FINGER_NONE), nullptr);
    EXPECT_TRUE(logged("NailController: 5 is not a finger"));
    EXPECT_EQ(controller()->getFingerLayers().size(), 5u);
    EXPECT_EQ(controller()->renderDesignNail(FingerLayer::FINGER_NONE), nullptr);
}

TEST_F(NailControllerTest, ForwardedCallsReachTheirFinger) {
    drawFrames();
    controller()->loadData();
    FingerLayer* second = controller()->findFingerLayer(FingerLayer::FINGER_2);
    // The flag is static, so one assignment covers all the canvases. SetUp puts it back to true
    // for the next test.
    FingerLayer::_bFirstTips = false;
    controller()->setPaintEnable(FingerLayer::FINGER_2, true);
    controller()->setFingerUseBrush(FingerLayer::FINGER_2, kThickBrush);
    controller()->setFingerStickerSkin(FingerLayer::FINGER_2, "content/naildesign/sticker/1.png");
    controller()->addFingerGem(FingerLayer::FINGER_2, kGemPicture);
    controller()->addFingerDecorate(FingerLayer::FINGER_2, kDecorationPicture);
    controller()->setFingerStickerScribble(FingerLayer::FINGER_2, kRedPolish);
    EXPECT_TRUE(second->getPaintEnable());
    EXPECT_EQ(second->getBrushPath(), kThickBrush);
    EXPECT_EQ(second->getSticker()->getName(), "content/naildesign/sticker/1.png");
    EXPECT_EQ(decorationsOf(second->getGemLayer()).size(), 1u);
    EXPECT_EQ(decorationsOf(second->getDecorateLayer()).size(), 1u);
    EXPECT_NE(second->getFingerSprite()->getChildByTag(FingerLayer::kHandTipsTag), nullptr);
    // The other four must show no trace of the calls: painting stays off and their gem layers stay
    // empty. This catches a call that is sent to every finger instead of the one named.
    for (FingerLayer* layer : controller()->getFingerLayers()) {
        if (layer == second) continue;
        EXPECT_FALSE(layer->getPaintEnable());
        EXPECT_EQ(layer->getGemLayer()->getChildrenCount(), 0u);
    }

    // Shapes and highlights go to every finger.
    controller()->setFingersStencil("content/nailpreset/form&length/3_2.png");
    controller()->setFingerHighLight("content/nailpreset/form_light/3_2.png");
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    for (FingerLayer* layer : controller()->getFingerLayers()) {
        // The cast gives null both when no child has the tag and when the child is not a sprite,
        // so the assertion covers either case before the texture is read.
        auto* stencil = dynamic_cast<engine::Sprite*>(
            layer->getClipingNode()->getChildByTag(FingerLayer::kStencilTag));
        ASSERT_NE(stencil, nullptr);
        // The texture cache is expected to return one texture object per path, so equal pointers
        // show that the stencil uses this very picture. The highlight is checked the same way.
        EXPECT_EQ(stencil->getTexture(),
                  textures.addImage("content/nailpreset/form&length/3_2.png"));
        EXPECT_EQ(layer->getHightLight()->getTexture(),
                  textures.addImage("content/nailpreset/form_light/3_2.png"));
    }
}

TEST_F(NailControllerTest, RenderingAllGivesFiveRendersByFinger) {
    GL_TEST_REQUIRE();
    drawFrames();
    controller()->loadData();
    const NailController::Renders renders = controller()->renderAllDesignNail();
    ASSERT_EQ(renders.size(), 5u);
    int expected = 0;
    // The entries must come in ascending finger order, 0 to 4, each with a render of its own. The
    // null check is an assertion because the size is read through the pointer next.
    for (const auto& [type, render] : renders) {
        EXPECT_EQ(type, expected++);
        ASSERT_NE(render, nullptr);
        EXPECT_EQ(render->getPixelsWide(), 200);
        EXPECT_EQ(render->getPixelsHigh(), 520);
    }
}

TEST_F(NailControllerTest, ApplyToAllMakesTheOtherFourMatchTheSource) {
    GL_TEST_REQUIRE();
    drawFrames();
    controller()->loadData();
    FingerLayer::_bFirstTips = false;
    // Finger 3 designed on its screen: polish, a sticker, two gems and a bow.
    DesignHost* host = DesignHost::create(FingerLayer::FINGER_3);
    // The host has to be running before the stroke, since the polish is laid on by touches sent
    // through the screen and not by a direct call.
    runWith(host);
    FingerLayer* source = host->finger;
    source->setUseBrush(kThickBrush);
    source->setPaintEnable(true);
    source->setStickerScribble(kRedPolish);
    // The stroke covers 280 units in 8 moves of 35, so x runs -40, -5, 30 and on to 240. It begins
    // and ends outside the 200 wide render and so crosses its full width.
    stroke(onNail(source, -40, 150), onNail(source, 240, 150));
    source->setStickerSkin("content/naildesign/sticker/1.png");
    source->addGem(kGemPicture);
    source->addGem("content/naildesign/gem/2.png");
    source->addDecorate(kDecorationPicture);
    wait(0.3f);
    std::vector<NailDecoSprite*> sourceGems = decorationsOf(source->getGemLayer());
    ASSERT_EQ(sourceGems.size(), 2u);
    // Only the second gem is changed, so the two gems differ in scale and rotation. A copy that
    // merely added the same pictures again, or swapped the gems, would be caught.
    sourceGems[1]->setScale(1.7f);
    sourceGems[1]->setRotation(40);
    // Finger 1 had a decoration of its own before.
    controller()->addFingerDecorate(FingerLayer::FINGER_1, "content/naildesign/decorate/4.png");
    // The picture is taken after the last change to the source and before the copying, so it
    // serves as the reference for the source and for the four copies.
    const engine::Image before = renderOf(source);

    controller()->applyToAllNail(FingerLayer::FINGER_3);

    EXPECT_EQ(differingPixels(renderOf(source), before), 0) << "the source is untouched";
    for (FingerLayer* layer : controller()->getFingerLayers()) {
        if (layer == source) continue;
        SCOPED_TRACE(testing::Message() << "finger " << layer->getFingerType());
        EXPECT_EQ(differingPixels(renderOf(layer), before), 0);
        EXPECT_EQ(layer->getSticker()->getTexture(), source->getSticker()->getTexture());
        const std::vector<NailDecoSprite*> gems = decorationsOf(layer->getGemLayer());
        const std::vector<NailDecoSprite*> bows = decorationsOf(layer->getDecorateLayer());
        // The counts are assertions because the loop below indexes sourceGems by the size of gems,
        // and bows[0] needs an element to exist.
        ASSERT_EQ(gems.size(), 2u);
        ASSERT_EQ(bows.size(), 1u);
        EXPECT_EQ(bows[0]->filePath, kDecorationPicture) << "its own decoration is gone";
        for (size_t i = 0; i < gems.size(); ++i) {
            EXPECT_EQ(gems[i]->filePath, sourceGems[i]->filePath);
            EXPECT_EQ(gems[i]->getPosition(), sourceGems[i]->getPosition());
            EXPECT_FLOAT_EQ(gems[i]->getScale(), sourceGems[i]->getScale());
            EXPECT_FLOAT_EQ(gems[i]->getRotation(), sourceGems[i]->getRotation());
        }
    }
}

TEST_F(NailControllerTest, AFingerKeepsItsDesignWhenItsScreenClosesAndOpensAgain) {
    GL_TEST_REQUIRE();
    drawFrames();
    controller()->loadData();
    FingerLayer::_bFirstTips = false;
    DesignHost* first = DesignHost::create(FingerLayer::FINGER_2);
    runWith(first);
    FingerLayer* finger = first->finger;
    // Brush, painting and polish are set only here. The stroke on the second screen relies on the
    // canvas having kept all three.
    finger->setUseBrush(kThickBrush);
    finger->setPaintEnable(true);
    finger->setStickerScribble(kRedPolish);
    finger->addGem(kGemPicture);
    wait(0.3f);
    const engine::Image designed = renderOf(finger);

    // The screen closes with cleanup, as the design screen does; the next one shows the same
    // canvas, which still paints and still lets its gem be dragged.
    first->removeFromParent();
    EXPECT_EQ(finger->getParent(), nullptr);
    DesignHost* second = DesignHost::create(FingerLayer::FINGER_2);
    runWith(second);
    ASSERT_EQ(second->finger, finger);
    EXPECT_EQ(differingPixels(renderOf(finger), designed), 0);

    stroke(onNail(finger, -40, 150), onNail(finger, 240, 150));
    // The point (150, 150) counts up from the bottom of the render. In its 520 rows that is image
    // row 520 - 1 - 150 = 369.
    EXPECT_TRUE(near(renderedAt(renderOf(finger), 150, 150), kRed));
    NailDecoSprite* gem = decorationsOf(finger->getGemLayer()).front();
    // Touches are given in screen coordinates but the gem's position is in those of its parent, so
    // it is converted here and again after the drag before the two are compared.
    const Vec2 grip = gem->getParent()->convertToWorldSpace(gem->getPosition());
    touchDown(grip);
    EXPECT_TRUE(gem->isHeld());
    touchMove(grip + Vec2(12, 6));
    touchUp(grip + Vec2(12, 6));
    EXPECT_EQ(gem->getParent()->convertToWorldSpace(gem->getPosition()), grip + Vec2(12, 6));

    // The pad's wiping still works too.
    engine::Sprite* pad = finger->getCottonPad();
    // The grip is the middle of the pad, worked out in the pad's own space and then converted, so
    // it holds wherever the canvas has placed the pad.
    const Vec2 padGrip = pad->convertToWorldSpace(
        Vec2(pad->getContentSize().width / 2, pad->getContentSize().height / 2));
    touchDown(padGrip);
    // The first move carries the pad to the left of the nail. The eight moves of 35 units then
    // wipe along the same line that was painted, ending at x = 240.
    touchMove(onNail(finger, -40, 150));
    for (int i = 1; i <= 8; ++i)
        touchMove(onNail(finger, -40 + 35 * i, 150));
    touchUp(onNail(finger, 240, 150));
    // The same point was red a moment ago, so the bare nail colour can only come from the wiping.
    EXPECT_TRUE(near(renderedAt(renderOf(finger), 150, 150), kBareNail));
}

TEST_F(NailControllerTest, AScreenReplacedWithItsSceneGivesTheCanvasBackToo) {
    drawFrames();
    controller()->loadData();
    DesignHost* host = DesignHost::create(FingerLayer::FINGER_5);
    runWith(host);
    FingerLayer* finger = host->finger;
    // Leaving the scene (the map's top bar) cleans the whole scene up.
    runWith(engine::Node::create());
    EXPECT_EQ(finger->getParent(), nullptr);
    DesignHost* again = DesignHost::create(FingerLayer::FINGER_5);
    runWith(again);
    finger->setPaintEnable(true);
    touchDown(onNail(finger, 100, 100));
    // The touch particle serves as the sign that the touch arrived. It lies in the canvas's own
    // space, hence the conversion of the screen point.
    EXPECT_EQ(finger->getTouchParticle()->getPosition(),
              finger->convertToNodeSpace(onNail(finger, 100, 100)))
        << "the canvas still takes touches";
    touchUp(onNail(finger, 100, 100));
}

TEST_F(NailControllerTest, ClearingEndsTheVisitAndTheNextVisitStartsBlank) {
    GL_TEST_REQUIRE();
    drawFrames();
    controller()->loadData();
    DesignHost* host = DesignHost::create(FingerLayer::FINGER_1);
    runWith(host);
    FingerLayer* finger = host->finger;
    finger->setStickerSkin("content/naildesign/sticker/1.png");
    // This reference keeps the canvas alive after clearData, so its parent and its count can still
    // be read.
    const engine::RefPtr<FingerLayer> watched(finger);
    controller()->clearData();
    EXPECT_TRUE(controller()->getFingerLayers().empty());
    // The design screen is still running, so clearData itself must have taken the canvas off it.
    EXPECT_EQ(finger->getParent(), nullptr);
    EXPECT_EQ(watched->getReferenceCount(), 1u) << "only the test still holds it";

    controller()->loadData();
    ASSERT_EQ(controller()->getFingerLayers().size(), 5u);
    // The old canvas is still held by watched, so its address cannot have been reused and
    // different pointers do prove a new object.
    EXPECT_NE(controller()->getFingerLayers()[0], finger);
    EXPECT_EQ(controller()->getFingerLayers()[0]->getSticker()->getTexture(), nullptr);
    EXPECT_TRUE(
        near(renderedAt(renderOf(controller()->getFingerLayers()[0]), 150, 160), kBareNail));
}

}  // namespace
}  // namespace nail_test
