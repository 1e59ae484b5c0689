// The necklace scene as a player goes through it: the chain, pendant and bead steps, the item
// list and what a tap or a drop does to the armature, the saved designs first among the
// pendants, the designer's button, the sounds, the back key and the way on to dress-up.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "NecklaceStage.h"
#include "Scene/headwear/FileManager.h"
#include "SceneController.h"
#include "base/GameData.h"
#include "depends/CMVisibleRect.h"
#include "depends/PopDialog.h"
#include "depends/device/Analytics.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/particles/ParticleSystemQuad.h"

namespace headwear_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPopping = "sound/ui/popping.mp3";

class NecklaceSceneTest : public NecklaceStage {
protected:
    void SetUp() override {
        HeadwearStage::SetUp();
        if (IsSkipped()) return;
        auto analytics = std::make_unique<RecordingAnalyticsSink>();
        reports = analytics.get();
        Analytics::setSink(std::move(analytics));
        // No change left over from an earlier test.
        SceneController* controller = SceneController::getInstance();
        controller->setNextScene(nullptr);
        controller->setLayerReady(false);
        controller->exitLoading();
        controller->enterForeground();
        openScene();
    }
    void TearDown() override {
        HeadwearStage::TearDown();
        Analytics::setSink(nullptr);
    }

    // A saved design in slot `slot`: a picture of w x h and its icon, `age` seconds old.
    static void saveDesign(int slot, int w, int h, int age) {
        for (const std::string& path : {FileManager::designPath("necklaceDIY", slot),
                                        FileManager::iconPath("necklaceDIY", slot)}) {
            fs::create_directories(fs::path(path).parent_path());
            std::vector<unsigned char> pixels(size_t(w) * h * 4, 200);
            engine::Image image;
            image.initWithRawData(pixels.data(), pixels.size(), w, h,
                                  engine::PixelFormat::RGBA8888);
            ASSERT_TRUE(image.saveToFile(path, true));
            fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(age));
        }
    }

    bool reached(const std::string& sceneName, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            engine::Scene* running = engine::Director::getInstance()->getRunningScene();
            if (running && running->getName() == sceneName &&
                !engine::Director::getInstance()->isRunningTransition()) {
                return true;
            }
            step();
        }
        return false;
    }

    RecordingAnalyticsSink* reports = nullptr;  // owned by Analytics
};

TEST_F(NecklaceSceneTest, StartsOnTheChainStepWithTheChainsInTheList) {
    EXPECT_EQ(necklace->getStep(), 1);
    EXPECT_EQ(necklace->getCategory(), "chain");
    EXPECT_EQ(listItems().size(), 6u);
    EXPECT_FALSE(necklace->getDesignerButton()->isVisible());
    EXPECT_FALSE(boneDisplay("pendant")->isVisible()) << "no pendant until one is picked";
    EXPECT_TRUE(boneDisplay("chain")->isVisible()) << "the armature's own chain";
    EXPECT_EQ(sound->currentMusic(), "sound/bg/headpiece_bg.mp3");
    EXPECT_EQ(reports->screens(), std::vector<std::string>{NecklaceScene::kScreenName});
    EXPECT_NE(necklace->getTopBar(), nullptr);
    // The next button stays within the screen, below the top bar's settings toggle.
    const engine::Rect next = necklace->getNextButton()->getBoundingBox();
    EXPECT_LE(next.getMaxX(), 640);
    EXPECT_LE(next.getMaxY(), 960 - 108);
}

TEST_F(NecklaceSceneTest, TappingAChainPutsItOnTheChainBoneWithASparkleAndAPop) {
    const size_t contentChildren = necklace->getContentLayer()->getChildrenCount();
    tapItem(3);
    EXPECT_TRUE(boneShows("chain", "content/necklace/chain/3.png"));
    EXPECT_EQ(timesPlayed(kPopping), 1);
    EXPECT_EQ(necklace->getContentLayer()->getChildrenCount(), contentChildren + 1)
        << "the sparkle";
    wait(2);
    EXPECT_EQ(necklace->getContentLayer()->getChildrenCount(), contentChildren)
        << "gone when finished";
}

TEST_F(NecklaceSceneTest, TheNextButtonGoesThroughTheStepsToDressUp) {
    pressNext();
    EXPECT_EQ(necklace->getStep(), 2);
    EXPECT_EQ(necklace->getCategory(), "pendant");
    EXPECT_TRUE(necklace->getDesignerButton()->isVisible());
    EXPECT_EQ(listItems().size(), 8u);
    EXPECT_EQ(timesPlayed("sound/ui/button_next.mp3"), 1);
    tapItem(2);
    EXPECT_TRUE(boneShows("pendant", "content/necklace/pendant/2.png"));

    pressNext();
    EXPECT_EQ(necklace->getStep(), 3);
    EXPECT_EQ(necklace->getCategory(), "bead");
    EXPECT_FALSE(necklace->getDesignerButton()->isVisible());
    EXPECT_EQ(listItems().size(), 10u);
    EXPECT_TRUE(necklace->isScheduled(NecklaceScene::kBeadCheckKey));

    pressNext();
    EXPECT_FALSE(necklace->getNextButton()->isVisible());
    EXPECT_TRUE(SceneController::getInstance()->isChanging());
    EXPECT_TRUE(reached("DressUpScene", 8));
}

TEST_F(NecklaceSceneTest, PendantsListTheSavedDesignsFirstNewestFirst) {
    saveDesign(1, 120, 90, 20);
    saveDesign(2, 130, 100, 10);
    goToStep(2);
    const auto items = listItems();
    ASSERT_EQ(items.size(), 2u + 8u);
    EXPECT_EQ(items[0]->getName(), NecklaceScene::kDesignItemName);
    EXPECT_EQ(items[1]->getName(), NecklaceScene::kDesignItemName);
    EXPECT_FLOAT_EQ(items[0]->getContentSize().width, 130) << "slot 2 is the newer";
    bool sparkles = false;
    for (engine::Node* child : items[0]->getChildren())
        sparkles = sparkles || dynamic_cast<engine::ParticleSystemQuad*>(child);
    EXPECT_TRUE(sparkles) << "the newest design sparkles";

    tapItem(1);
    EXPECT_TRUE(boneShows("pendant", FileManager::designPath("necklaceDIY", 2)));
    tapItem(2);
    EXPECT_TRUE(boneShows("pendant", FileManager::designPath("necklaceDIY", 1)));
    tapItem(3);
    EXPECT_TRUE(boneShows("pendant", "content/necklace/pendant/1.png"));
}

TEST_F(NecklaceSceneTest, WithoutSavedDesignsThePendantsStandAlone) {
    goToStep(2);
    const auto items = listItems();
    ASSERT_EQ(items.size(), 8u);
    for (engine::Node* item : items)
        EXPECT_NE(item->getName(), NecklaceScene::kDesignItemName);
    tapItem(1);
    EXPECT_TRUE(boneShows("pendant", "content/necklace/pendant/1.png"));
}

TEST_F(NecklaceSceneTest, AnItemDroppedOnItsBoneIsAppliedElsewhereNothing) {
    goToStep(2);
    engine::Sprite* pendant = boneDisplay("pendant");
    const Vec2 onPendant = pendant->convertToWorldSpace(
        Vec2(pendant->getContentSize().width / 2, pendant->getContentSize().height / 2));
    dragItemTo(4, CMVisibleRect::getPosition(80, 500));
    dropHere();
    EXPECT_FALSE(pendant->isVisible());
    dragItemTo(4, onPendant);
    dropHere();
    EXPECT_TRUE(boneShows("pendant", "content/necklace/pendant/4.png"));
    EXPECT_EQ(timesPlayed(kPopping), 0) << "a drop plays nothing";
}

TEST_F(NecklaceSceneTest, ScrollingTheListPlaysTheGearsAtMostOnceASecond) {
    const Vec2 start = itemOnScreen(2);
    press(start);
    for (int i = 1; i <= 10; ++i) {
        moveTo(start + Vec2(-8.0f * i, 0));
        step();
    }
    release();
    wait(0.5f);
    EXPECT_EQ(timesPlayed("sound/ui/gears.mp3"), 1);
    wait(0.6f);
    necklace->circularScrollViewback();
    EXPECT_EQ(timesPlayed("sound/ui/gears.mp3"), 2);
}

TEST_F(NecklaceSceneTest, TheDesignerButtonOpensTheDesignerOverTheScene) {
    goToStep(2);
    tapNode(necklace->getDesignerButton());
    DIYLayer* opened = designer();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getLocalZOrder(), NecklaceScene::kDesignerZOrder);
    EXPECT_GE(timesPlayed("sound/ui/button_common2.mp3"), 1);
}

TEST_F(NecklaceSceneTest, TheBackKeyAsksOnceAndYesLeavesForTheMap) {
    pressBackKey();
    PopDialog* dialog = PopDialog::getShowingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(necklace->onBackKeyDown());
    EXPECT_EQ(PopDialog::getShowingDialog(), dialog) << "one dialog at a time";
    EXPECT_FALSE(SceneController::getInstance()->isChanging());

    GameData::getInstance()->setEyeId(5);
    dialog->answerYes();
    EXPECT_TRUE(SceneController::getInstance()->isChanging());
    EXPECT_TRUE(reached("MapScene", 8));
    EXPECT_EQ(GameData::getInstance()->getEyeId(), 0) << "the map starts a new makeover";
}

TEST_F(NecklaceSceneTest, NoLeavesTheSceneAsItWas) {
    goToStep(2);
    pressBackKey();
    ASSERT_NE(PopDialog::getShowingDialog(), nullptr);
    PopDialog::getShowingDialog()->answerNo();
    step();
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_FALSE(SceneController::getInstance()->isChanging());
    EXPECT_EQ(necklace->getStep(), 2);
}

// The scene's timed work (the gears lock, a bead sliding in, the designer's close) belongs to
// the scene: replaced in the middle of it, nothing runs on what is gone.
TEST_F(NecklaceSceneTest, ReplacedDuringItsDelayedCallsLeavesNothingRunning) {
    goToStep(2);
    tapNode(necklace->getDesignerButton());
    ASSERT_NE(designer(), nullptr);
    wait(1.1f);
    tapNode(StudioLayer::findNodeByName(designer()->getDoneLayout(), "btn_done"));
    necklace->circularScrollViewback();
    runWith(nullptr);
    wait(1.0f);

    openScene();
    goToStep(3);
    tapItem(1);
    runWith(nullptr);
    wait(1.0f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace headwear_test
