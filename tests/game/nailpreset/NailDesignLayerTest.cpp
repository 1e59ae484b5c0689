// The design screen on its own, as the salon opens it: the entry with its bar turning from page
// 3 to page 1, categories and their strips, brushes and painting, the sticker toggle and its
// frame, gems and decorations, the voice pause, done and apply to all, the back key, and a
// screen replaced in the middle of its pauses.
#include <gtest/gtest.h>

#include "SalonStage.h"
#include "Scene/nailpreset/widget/NailDecoSprite.h"
#include "depends/component/scribble/ScribbleShapeNode.h"

namespace nail_test {
namespace {

struct Finished {
    FingerLayer::FingerType finger = FingerLayer::FINGER_NONE;
    engine::RenderTexture* render = nullptr;
    bool all = false;
    int calls = 0;
};

class NailDesignLayerTest : public SalonStage {
protected:
    void SetUp() override {
        SalonStage::SetUp();
        GL_TEST_REQUIRE();
        drawFrames();
        NailController::getInstance()->loadData();
    }

    // The screen for finger 2 on a stage of its own, before or after its entry.
    NailDesignLayer* openScreen(bool settle = true) {
        design = NailDesignLayer::create(FingerLayer::FINGER_2);
        if (!design) return nullptr;
        design->setDelegate(
            [this](FingerLayer::FingerType finger, engine::RenderTexture* render, bool all) {
                finished.finger = finger;
                finished.render = render;
                finished.all = all;
                ++finished.calls;
            });
        runWith(design);
        if (settle) wait(2.0f);
        return design;
    }

    engine::ui::CheckBox* category(const std::string& name) const {
        for (engine::ui::CheckBox* box : design->getCategoryBoxes()) {
            if (box->getName() == name) return box;
        }
        return nullptr;
    }
    // A category chosen on the bar (its page scrolled to first).
    void chooseCategory(const std::string& name) {
        engine::ui::CheckBox* box = category(name);
        ASSERT_NE(box, nullptr);
        const auto& boxes = design->getCategoryBoxes();
        const int index = int(std::find(boxes.begin(), boxes.end(), box) - boxes.begin());
        const int page = index < 3 ? 1 : index == 3 ? 2 : 3;
        design->getPageViewer()->setPage(page);
        step();
        tapNode(box);
        wait(0.8f);
    }
    const NailItemStrip& strip() const { return design->getStrip(); }
    FingerLayer* finger() const { return design->getFingerLayer(); }
    int timesPlayed(const std::string& effect) const {
        int times = 0;
        for (const std::string& name : effectsPlayed())
            times += name == effect;
        return times;
    }
    int voices() const {
        int count = 0;
        for (int n = 1; n <= 5; ++n)
            count += timesPlayed("sound/model/nail/nail_" + std::to_string(n) + ".mp3");
        return count;
    }

    static size_t decorations(engine::Node* layer) {
        size_t count = 0;
        for (engine::Node* child : layer->getChildren())
            count += dynamic_cast<NailDecoSprite*>(child) != nullptr;
        return count;
    }

    NailDesignLayer* design = nullptr;
    Finished finished;
};

TEST_F(NailDesignLayerTest, TheEntryRaisesTheTableTurnsTheBarToPageOneAndOpensThePolishes) {
    ASSERT_NE(openScreen(false), nullptr);
    EXPECT_EQ(finger()->getParent(), design);
    EXPECT_FALSE(finger()->getPaintEnable());
    EXPECT_EQ(finger()->getBrushPath(), "content/brush_solid/solid_brush_48.png");
    PageViewer* bar = design->getPageViewer();
    EXPECT_EQ(bar->getPageCount(), 3u);
    EXPECT_EQ(bar->getCurPageIndex(), 2);
    engine::Sprite* table = design->getTable();
    EXPECT_NEAR(table->convertToWorldSpace(Vec2()).y, -table->getContentSize().height, 0.5f);
    wait(0.6f);
    EXPECT_NEAR(table->convertToWorldSpace(Vec2()).y, 0, 0.5f);
    EXPECT_TRUE(category("bottle_1")->isSelected());
    wait(0.5f);
    EXPECT_TRUE(bar->isAutoScrolling());
    wait(0.6f);
    EXPECT_EQ(bar->getCurPageIndex(), 0);
    EXPECT_TRUE(strip().getPopup()->isVisible());
    EXPECT_EQ(strip().getAdapter()->getType(), "bottle_1");
    EXPECT_EQ(strip().getAdapter()->getFramedNumber(), 1);
    EXPECT_FALSE(finger()->getPaintEnable()) << "painting starts off";
}

TEST_F(NailDesignLayerTest, TheFinePolishShowsThePlainPolishesAndPaintsThemWithTheThinBrush) {
    ASSERT_NE(openScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseCategory("bottle_2"));
    EXPECT_TRUE(played("sound/tool/select7.mp3"));
    EXPECT_TRUE(category("bottle_2")->isSelected());
    EXPECT_FALSE(category("bottle_1")->isSelected());
    EXPECT_TRUE(finger()->getPaintEnable());
    EXPECT_EQ(finger()->getBrushPath(), "content/brush_solid/solid_brush_20.png");
    EXPECT_EQ(strip().getAdapter()->getType(), "bottle_1");
    EXPECT_TRUE(logged("load image resource from cache!"));

    tapItem(strip(), 5);
    stroke(onNail(finger(), 40, 100), onNail(finger(), 160, 100));
    EXPECT_TRUE(near(renderedAt(renderOf(finger()), 100, 100), kBlue, 30));
    ASSERT_NO_FATAL_FAILURE(chooseCategory("bottle_3"));
    EXPECT_EQ(finger()->getBrushPath(), "content/brush_solid/solid_brush_48.png");
    EXPECT_EQ(strip().getAdapter()->getType(), "bottle_3");
}

// Freshly loaded icons jump, the last first: all of four, the last six of more.
TEST_F(NailDesignLayerTest, OnlyTheLastSixIconsOfAFreshStripJump) {
    ASSERT_NE(openScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseCategory("gem"));
    const GridCells& cells = strip().getGrid()->getCells();
    ASSERT_GE(cells.size(), 1u);
    // The gem strip has six icons: every one jumped, and by now all are back in their row.
    wait(1.0f);
    for (const GridCell& cell : cells)
        EXPECT_EQ(cell.node->getNumberOfRunningActions(), 0u);
    // Reopening a category shows its icons at once, without a jump.
    ASSERT_NO_FATAL_FAILURE(chooseCategory("bottle_1"));
    for (const GridCell& cell : strip().getGrid()->getCells())
        EXPECT_EQ(cell.node->getNumberOfRunningActions(), 0u);

    // A strip of eight (the plain polishes): icons 3..8 jump, 1 and 2 stay.
    design = nullptr;
    ASSERT_NE(openScreen(false), nullptr);
    wait(0.6f + 0.25f + 0.1f + kFrame);
    const GridCells& polishes = strip().getGrid()->getCells();
    ASSERT_EQ(polishes.size(), 8u);
    for (size_t i = 0; i < polishes.size(); ++i)
        EXPECT_EQ(polishes[i].node->getNumberOfRunningActions() > 0, i >= 2) << "icon " << i;
}

TEST_F(NailDesignLayerTest, TheChosenStickerPickedAgainTakesItOffAndItsFrame) {
    ASSERT_NE(openScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseCategory("sticker"));
    EXPECT_FALSE(finger()->getPaintEnable());
    // Sticker 1 is the remembered choice: the first pick puts it on without a frame.
    tapItem(strip(), 1);
    EXPECT_EQ(finger()->getSticker()->getName(), "content/naildesign/sticker/1.png");
    EXPECT_EQ(strip().getAdapter()->getFramedNumber(), 0);
    tapItem(strip(), 3);
    EXPECT_EQ(strip().getAdapter()->getFramedNumber(), 3);
    tapItem(strip(), 3);
    EXPECT_EQ(strip().getAdapter()->getFramedNumber(), 0);
    EXPECT_EQ(finger()->getSticker()->getName(), FingerLayer::kNoSticker);
    // Back to a polish: painting goes on with that category's brush.
    ASSERT_NO_FATAL_FAILURE(chooseCategory("bottle_1"));
    EXPECT_TRUE(finger()->getPaintEnable());
}

TEST_F(NailDesignLayerTest, EveryGemOrDecorationPickAddsOneMore) {
    ASSERT_NE(openScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseCategory("gem"));
    tapItem(strip(), 2);
    tapItem(strip(), 2);
    EXPECT_EQ(decorations(finger()->getGemLayer()), 2u);
    EXPECT_FALSE(finger()->getPaintEnable());
    ASSERT_NO_FATAL_FAILURE(chooseCategory("decorate"));
    tapItem(strip(), 1);
    EXPECT_EQ(decorations(finger()->getDecorateLayer()), 1u);
}

TEST_F(NailDesignLayerTest, PicksWithinFiveSecondsPlayOneVoiceAndEveryPickClicks) {
    ASSERT_NE(openScreen(), nullptr);
    sound->clearRequests();
    tapItem(strip(), 1);
    tapItem(strip(), 2);
    EXPECT_EQ(voices(), 1);
    EXPECT_EQ(timesPlayed("sound/ui/button_common2.mp3"), 2);
    EXPECT_FALSE(design->isVoiceAllowed());
    wait(5.0f);
    EXPECT_TRUE(design->isVoiceAllowed());
    tapItem(strip(), 3);
    EXPECT_EQ(voices(), 2);
}

TEST_F(NailDesignLayerTest, DoneHandsOverTheRenderAndClosesTheScreen) {
    ASSERT_NE(openScreen(), nullptr);
    engine::Node* done = design->getUILayer()->getChildByName(NailDesignLayer::kDoneButton);
    ASSERT_NE(done, nullptr);
    FingerLayer* canvas = finger();
    const engine::RefPtr<NailDesignLayer> held(design);
    tapNode(done);
    EXPECT_EQ(finished.calls, 1);
    EXPECT_EQ(finished.finger, FingerLayer::FINGER_2);
    EXPECT_FALSE(finished.all);
    EXPECT_NE(finished.render, nullptr);
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(canvas->getParent(), nullptr);
}

// Apply to all: the render is taken before the copy and the delegate hears "all".
TEST_F(NailDesignLayerTest, ApplyToAllCopiesTheDesignAfterTheRender) {
    ASSERT_NE(openScreen(), nullptr);
    tapItem(strip(), 1);
    stroke(onNail(finger(), 40, 100), onNail(finger(), 160, 100));
    engine::Node* all = design->getUILayer()->getChildByName(NailDesignLayer::kApplyAllButton);
    ASSERT_NE(all, nullptr);
    tapNode(all);
    EXPECT_EQ(finished.calls, 1);
    EXPECT_TRUE(finished.all);
    for (FingerLayer* other : NailController::getInstance()->getFingerLayers())
        EXPECT_TRUE(near(renderedAt(renderOf(other), 100, 100), kRed, 30))
            << other->getFingerType();
}

TEST_F(NailDesignLayerTest, TheBackKeyDoesNothing) {
    ASSERT_NE(openScreen(), nullptr);
    pressBackKey();
    EXPECT_EQ(finished.calls, 0);
    EXPECT_NE(design->getParent(), nullptr);
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
}

TEST_F(NailDesignLayerTest, AScreenWithoutItsLayoutIsNotMade) {
    NailDesignLayer* layer = nullptr;
    {
        engine::FileUtils::getInstance().setSearchPaths({});
        engine::FileUtils::getInstance().setResourceRoot(_writable.path());
        layer = NailDesignLayer::create(FingerLayer::FINGER_1);
    }
    EXPECT_EQ(layer, nullptr);
    EXPECT_TRUE(logged("StudioLayer: layout studio/empty.json did not load"));
}

// A screen replaced in the middle of its entry and its voice pause leaves nothing behind.
TEST_F(NailDesignLayerTest, AScreenReplacedDuringItsEntryOrVoicePauseLeavesNothingRunning) {
    ASSERT_NE(openScreen(false), nullptr);
    FingerLayer* canvas = finger();
    wait(0.3f);
    runWith(engine::Node::create());
    design = nullptr;
    wait(2.0f);
    EXPECT_EQ(canvas->getParent(), nullptr);

    ASSERT_NE(openScreen(), nullptr);
    tapItem(strip(), 1);
    EXPECT_FALSE(design->isVoiceAllowed());
    runWith(engine::Node::create());
    design = nullptr;
    wait(6.0f);
    EXPECT_EQ(voices(), 1);
    // The finger still paints on the next screen.
    ASSERT_NE(openScreen(), nullptr);
    tapItem(strip(), 5);
    stroke(onNail(finger(), 40, 100), onNail(finger(), 160, 100));
    EXPECT_TRUE(near(renderedAt(renderOf(finger()), 100, 100), kBlue, 30));
}

}  // namespace
}  // namespace nail_test
