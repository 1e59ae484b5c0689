// The dress-up scene played through the director with virtual time and taps: the entry guide,
// categories opening both grids, the nudge, the table, the voices, the frames, the settings
// list, the back key and the way on to the nail salon.
#include <gtest/gtest.h>

#include <algorithm>

#include "DressUpStage.h"
#include "SceneController.h"
#include "engine/actions/Action.h"

namespace dressup_test {
namespace {

// Adds two lookups to the shared stage. Both go through the scene pointer, so they must not be
// called once a test has set it to null.
class DressUpFlowTest : public DressUpStage {
protected:
    // Counts only the effects that are in the scene's own voice list, which leaves out the sounds
    // of taps and categories. Each matching entry adds one, so the same voice listed twice counts
    // as two. Tests clear the sound requests first to count from a known point.
    int voicesPlayed() const {
        const auto& voices = scene->getVoiceList();
        const std::vector<std::string> effects = effectsPlayed();
        return int(std::count_if(effects.begin(), effects.end(), [&](const std::string& e) {
            return std::find(voices.begin(), voices.end(), e) != voices.end();
        }));
    }
    engine::Node* table() const { return scene->findViewByName(DressUpScene::kTable); }
};

TEST_F(DressUpFlowTest, TheFirstEntryLocksForTwoSecondsWhileTheGuidePlays) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(analytics->screens(), std::vector<std::string>{DressUpScene::kScreenName});
    EXPECT_TRUE(played(DressUpScene::kGuideVoice));
    EXPECT_EQ(sound->currentMusic(), DressUpScene::kMusic);
    EXPECT_TRUE(showsAnimation(scene->getTimeline(), "in"));
    EXPECT_TRUE(showsAnimation(scene->getButtonLayer()->getTimeline(), "in"));
    EXPECT_TRUE(screenLocked());
    // The two waits bracket the moment of unlocking: 1.85 s is still inside the two-second lock,
    // and 1.85 + 0.2 = 2.05 s is just past it.
    wait(1.85f);
    EXPECT_TRUE(screenLocked());
    wait(0.2f);
    EXPECT_FALSE(screenLocked());

    // A later entry of the same scene reports the screen again but plays no guide.
    sound->clearRequests();
    // Called by hand to stand for a second entry of the same scene object. The requests have to be
    // cleared before it, or the guide voice of the first entry would still be found.
    scene->onEnterTransitionDidFinish();
    EXPECT_EQ(analytics->screens().size(), 2u);
    EXPECT_FALSE(played(DressUpScene::kGuideVoice));
    EXPECT_FALSE(screenLocked());
}

TEST_F(DressUpFlowTest, TheLayoutIsFittedOutAsTheSceneUsesIt) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto* bar = scene->findViewByName<engine::ui::ScrollView>(DressUpScene::kCategoryBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize().width, 640) << "widened by 100";
    EXPECT_EQ(bar->getPositionY(), 10) << "lifted by 20";
    EXPECT_FALSE(bar->isScrollBarEnabled());
    ASSERT_NE(scene->getBackground(), nullptr);
    EXPECT_EQ(scene->getButtonLayer()->getParent(), scene->getUILayer());
    EXPECT_EQ(scene->getButtonLayer()->getLocalZOrder(), 100);

    // The grids fill their panels but for 85 points, the good one 25 right of the middle.
    for (GridView* grid : {scene->getGridView(), scene->getBadGridView()}) {
        ASSERT_NE(grid, nullptr);
        const engine::Size panel = grid->getParent()->getContentSize();
        EXPECT_EQ(grid->getContentSize(), engine::Size(panel.width, panel.height - 85));
        EXPECT_EQ(grid->getAnchorPoint(), Vec2(0.5f, 0.5f));
        const float shift = grid == scene->getGridView() ? 25 : 0;
        // Positions are those of the centre, because the anchor is (0.5, 0.5). In a panel 300 wide
        // the good grid sits at x = 150 + 25 = 175 and the bad one at 150.
        EXPECT_EQ(grid->getPosition(), Vec2(panel.width / 2 + shift, panel.height / 2));
        EXPECT_EQ(grid->getGridDirection(), GridView::kVertical);
        EXPECT_EQ(grid->getLineCount(), 1);
        EXPECT_EQ(grid->getVSpace(), 10);
        EXPECT_FALSE(grid->isVisible());
    }
    EXPECT_EQ(scene->getGridView()->getParent()->getName(), DressUpScene::kGoodContainer);
    EXPECT_EQ(scene->getBadGridView()->getParent()->getName(), DressUpScene::kBadContainer);
    EXPECT_EQ(scene->getVoiceList().size(), 11u);

    // The next button breathes between 0.9 and 0.8 for ever.
    engine::Node* next = scene->findButton(DressUpScene::kNextButton);
    // Each wait of 1.5 s ends on a turning point: 0.9 after 1.5 s, 0.8 after 3 s and 0.9 again
    // after 4.5 s, which shows that the movement repeats. The tolerance of 0.02 leaves room for
    // steps that do not fall exactly on the turn.
    wait(1.5f);
    EXPECT_NEAR(next->getScale(), 0.9f, 0.02f);
    wait(1.5f);
    EXPECT_NEAR(next->getScale(), 0.8f, 0.02f);
    wait(1.5f);
    EXPECT_NEAR(next->getScale(), 0.9f, 0.02f);
}

TEST_F(DressUpFlowTest, ACategoryOpensItsItemsAndItsBadSetSideBySide) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    // Both grids are checked as hidden first, so that finding them visible later can be put down
    // to the tap.
    EXPECT_FALSE(scene->getGridView()->isVisible());
    EXPECT_FALSE(scene->getBadGridView()->isVisible());
    ASSERT_NO_FATAL_FAILURE(tapCategory("top"));

    EXPECT_TRUE(played(DressUpScene::kCategorySound));
    EXPECT_EQ(scene->getCurrentType(), "top");
    EXPECT_EQ(scene->getAdapter()->getType(), "top");
    // The bad set goes by the category's name with "_b" added, while the current type stays the
    // plain name.
    EXPECT_EQ(scene->getBadAdapter()->getType(), "top_b");
    EXPECT_EQ(scene->getGridView()->getCells().size(), 6u);
    EXPECT_EQ(scene->getBadGridView()->getCells().size(), 6u);
    EXPECT_TRUE(scene->getGridView()->isVisible());
    EXPECT_TRUE(scene->getBadGridView()->isVisible());
    EXPECT_TRUE(showsAnimation(scene->getTimeline(), "in_2"));
    EXPECT_TRUE(box("top")->isSelected());
    EXPECT_EQ(scene->getGridView()->getTag(), DressUpScene::kGoodGridTag);
    EXPECT_EQ(scene->getBadGridView()->getTag(), DressUpScene::kBadGridTag);
    // The tap locks the screen for a second.
    EXPECT_TRUE(screenLocked());
    wait(1.05f);
    EXPECT_FALSE(screenLocked());

    // Each list glides back to its first item.
    EXPECT_EQ(scene->getGridView()->getContentOffset().y,
              scene->getGridView()->getMinContainerOffset().y);
}

TEST_F(DressUpFlowTest, AnotherCategoryNudgesTheOpenGridsOnceAndTheSameOneClosesThem) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("top"));
    GridView* good = scene->getGridView();
    GridView* bad = scene->getBadGridView();
    // Taken before the nudge, since both grids must come back to exactly these positions. A nudge
    // that ended a little off would add up over many category changes.
    const Vec2 goodHome = good->getPosition(), badHome = bad->getPosition();

    ASSERT_NO_FATAL_FAILURE(tapCategory("bottom"));
    EXPECT_FALSE(box("top")->isSelected());
    EXPECT_TRUE(box("bottom")->isSelected());
    EXPECT_EQ(scene->getBadAdapter()->getType(), "bottom_b");
    EXPECT_TRUE(scene->isNudging());
    // A quarter of a second in, the grids are about as far out as they go, the good one to the
    // right and the bad one to the left. The 3 points allow for the step the wait happens to end
    // on.
    wait(0.25f);
    EXPECT_NEAR(good->getPositionX(), goodHome.x + DressUpScene::kNudgeDistance, 3);
    EXPECT_NEAR(bad->getPositionX(), badHome.x - DressUpScene::kNudgeDistance, 3);
    wait(0.3f);
    EXPECT_EQ(good->getPosition(), goodHome);
    EXPECT_EQ(bad->getPosition(), badHome);
    EXPECT_FALSE(scene->isNudging());
    // Brings the time since the tap to 0.25 + 0.3 + 0.5 = 1.05 s, past the one-second lock, so
    // that the next category tap gets through.
    wait(0.5f);

    // The open category tapped again: the grids slide out and hide half a second later.
    ASSERT_NO_FATAL_FAILURE(tapCategory("bottom"));
    EXPECT_TRUE(showsAnimation(scene->getTimeline(), "out"));
    // The grids must still be visible here, as hiding them at once would cut off the slide out.
    EXPECT_TRUE(good->isVisible());
    wait(0.55f);
    EXPECT_FALSE(good->isVisible());
    EXPECT_FALSE(bad->isVisible());
    for (const std::string& name : DressUpScene::categoryBoxNames())
        EXPECT_FALSE(box(name)->isSelected()) << name;
}

TEST_F(DressUpFlowTest, GridsOpenedAgainWhileClosingStayOpen) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("dress"));
    // The settings list closes the grids without locking the screen.
    engine::ui::CheckBox* settings =
        scene->getButtonLayer()->findCheckBox(UIButtonLayer::kSettingToggle);
    ASSERT_NE(settings, nullptr);
    tapNode(settings);
    EXPECT_TRUE(scene->getButtonLayer()->isSettingOpen());
    // From here until the hide runs the grids are on their way out but still visible, which is the
    // state the next category tap has to cope with.
    EXPECT_TRUE(scene->isGridHidePending());
    for (const std::string& name : DressUpScene::categoryBoxNames())
        EXPECT_FALSE(box(name)->isSelected()) << name;
    // The grids have slid out ("out" is over) but are not hidden yet: a category now opens
    // them afresh, and the old hide must not close them.
    wait(0.35f);
    // The wait has to end between the end of "out" and the hide due at half a second. If the
    // timings change and this window is missed, the test stops here instead of checking some other
    // case.
    ASSERT_FALSE(scene->isTimelinePlaying());
    ASSERT_NO_FATAL_FAILURE(tapCategory("hair"));
    EXPECT_FALSE(scene->isGridHidePending());
    EXPECT_TRUE(showsAnimation(scene->getTimeline(), "in_2"));
    EXPECT_FALSE(scene->getButtonLayer()->isSettingOpen()) << "showing the grids closes the list";
    // The old hide was due about 0.15 s after the category tap, so one that had not been cancelled
    // would have closed the grids well before this second is over.
    wait(1);
    EXPECT_TRUE(scene->getGridView()->isVisible());
    EXPECT_TRUE(scene->getBadGridView()->isVisible());
    EXPECT_TRUE(box("hair")->isSelected());
}

TEST_F(DressUpFlowTest, ShoesLowerTheTableOnceAndTheTabRaisesItAgain) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    engine::Node* counter = table();
    ASSERT_NE(counter, nullptr);
    const float raised = counter->getPositionY();
    // The table goes down by its own height less 120 points: one 400 high would drop by 280.
    const float drop = counter->getContentSize().height - 120;

    ASSERT_NO_FATAL_FAILURE(tapCategory("shoes"));
    EXPECT_TRUE(box(DressUpScene::kTableBox)->isSelected());
    wait(0.3f);
    EXPECT_FLOAT_EQ(counter->getPositionY(), raised - drop);
    EXPECT_TRUE(scene->isTableLowered());
    // Lets the unlock left over from the first shoes tap go by, 1.3 s after it, so that it cannot
    // free the screen in the middle of the checks below.
    wait(1);

    // Another category and shoes again: the grids nudge, the table stays where it is, and
    // the tap takes no one-second lock.
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("top"));
    ASSERT_NO_FATAL_FAILURE(tapCategory("shoes"));
    EXPECT_FALSE(screenLocked());
    wait(0.6f);
    EXPECT_FLOAT_EQ(counter->getPositionY(), raised - drop);
    EXPECT_TRUE(box(DressUpScene::kTableBox)->isSelected()) << "the tab shows the lowered table";

    // Closing and opening the grids moves nothing either.
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("shoes"));
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("shoes"));
    // The first shoes tap closed the grids and the second opened them again. A table lowered on
    // each opening would now be at raised - 2 * drop.
    EXPECT_FLOAT_EQ(counter->getPositionY(), raised - drop);

    sound->clearRequests();
    tapNode(box(DressUpScene::kTableBox));
    EXPECT_TRUE(played(DressUpScene::kTableSound));
    // This lock lasts only while the table moves: it is gone after 0.3 s, where the lock of a
    // category tap holds for a second.
    EXPECT_TRUE(screenLocked());
    wait(0.3f);
    EXPECT_FLOAT_EQ(counter->getPositionY(), raised);
    EXPECT_FALSE(box(DressUpScene::kTableBox)->isSelected());
    EXPECT_FALSE(screenLocked());
}

TEST_F(DressUpFlowTest, ATableLoweredByTheTabIsNotLoweredAgainByShoes) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    engine::Node* counter = table();
    const float raised = counter->getPositionY();
    tapNode(box(DressUpScene::kTableBox));
    wait(0.3f);
    const float lowered = counter->getPositionY();
    // Makes sure that the tab did move the table. Without this, the last check would also pass for
    // a table that never moved at all.
    ASSERT_LT(lowered, raised);
    // Opening the grids leaves the tab showing the lowered table.
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("accessories"));
    EXPECT_TRUE(box(DressUpScene::kTableBox)->isSelected());
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("shoes"));
    EXPECT_FLOAT_EQ(counter->getPositionY(), lowered);
}

TEST_F(DressUpFlowTest, APickFramesItsCellAndClearsTheOtherGridsFrame) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("necklace"));
    ASSERT_NO_FATAL_FAILURE(tapItem(scene->getGridView(), 3));
    EXPECT_EQ(scene->getAdapter()->getFramedNumber(), 3);
    EXPECT_EQ(scene->getBadAdapter()->getFramedNumber(), 0);
    ASSERT_NO_FATAL_FAILURE(tapItem(scene->getBadGridView(), 5));
    // The pick in the bad grid has to reach both adapters: its own takes the frame at 5, and the
    // good one drops from 3 back to 0, which stands for no frame.
    EXPECT_EQ(scene->getBadAdapter()->getFramedNumber(), 5);
    EXPECT_EQ(scene->getAdapter()->getFramedNumber(), 0);
    EXPECT_EQ(scene->getAdapter()->getChoose(), 0);
    // The slot keeps the plain category name while the picture comes from the "_b" folder, so item
    // 5 of the bad grid puts necklace_b/5.png on "necklace".
    EXPECT_EQ(textureOn("necklace"), packTexture("content/makeup/necklace_b/5.png"));
}

TEST_F(DressUpFlowTest, OneVoiceInThreeSecondsOfPicks) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("earings"));
    sound->clearRequests();
    ASSERT_NO_FATAL_FAILURE(tapItem(scene->getGridView(), 1));
    EXPECT_EQ(voicesPlayed(), 1);
    EXPECT_TRUE(scene->isVoiceCooling());
    wait(1);
    ASSERT_NO_FATAL_FAILURE(tapItem(scene->getGridView(), 2));
    // Together with the second before it this makes 2.8 s, so the third pick, made in the other
    // grid, still falls inside the three seconds. Both grids share one cooldown.
    wait(1.8f);
    ASSERT_NO_FATAL_FAILURE(tapItem(scene->getBadGridView(), 2));
    EXPECT_EQ(voicesPlayed(), 1) << "picks within 3 s play no voice";
    wait(0.3f);
    // At about 3.1 s from the first pick the cooldown is over, which also shows that the silent
    // picks in between did not start it again.
    EXPECT_FALSE(scene->isVoiceCooling());
    ASSERT_NO_FATAL_FAILURE(tapItem(scene->getGridView(), 4));
    EXPECT_EQ(voicesPlayed(), 2);
}

TEST_F(DressUpFlowTest, AScenePickedInAndReplacedDuringTheCooldownLeavesNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("hair"));
    ASSERT_NO_FATAL_FAILURE(tapItem(scene->getGridView(), 2));
    // Without a running cooldown there would be no voice timer to outlive the scene, and the test
    // would prove nothing about it.
    ASSERT_TRUE(scene->isVoiceCooling());
    // Category taps, the grids' hide and the voice cooldown are all still pending.
    ASSERT_NO_FATAL_FAILURE(tapCategory("hair"));
    runWith(engine::Node::create());
    // The replaced scene is freed, so the pointer is dropped before time moves on. The 4 s that
    // follow outlast the longest pending timer, the three-second cooldown.
    scene = nullptr;
    // The sanitizer build reports any timer that still writes into the freed scene.
    wait(4);
    EXPECT_NE(director()->getRunningScene(), nullptr);
}

TEST_F(DressUpFlowTest, TheBackKeyAsksAndNoLeavesTheSceneAsItWas) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("dress"));
    pressBackKey();
    PopDialog* dialog = PopDialog::getShowingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), scene);
    ASSERT_NE(dialog->findText("Text_dialog"), nullptr);
    EXPECT_EQ(dialog->findText("Text_dialog")->getString(), DressUpScene::kBackQuestion);
    dialog->answerNo();
    // The dialog is checked only after one more step, which gives the answer time to take it off
    // the scene.
    step();
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_FALSE(sceneChangeAsked());
    EXPECT_TRUE(scene->getGridView()->isVisible());
    EXPECT_TRUE(box("dress")->isSelected());

    // Asking a second time shows that answering no left the back key working and that a new dialog
    // can open after the first.
    pressBackKey();
    ASSERT_NE(PopDialog::getShowingDialog(), nullptr);
    PopDialog::getShowingDialog()->answerYes();
    EXPECT_TRUE(sceneChangeAsked());
    // The answer only asks for the change. The map takes over later, so the test steps on until it
    // is the running scene or the limit is reached.
    EXPECT_TRUE(stepUntil([] { return runningSceneName() == "MapScene"; }, 15));
}

TEST_F(DressUpFlowTest, NextStoresTheDressedModelAndGoesOnToTheNailSalon) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    ASSERT_NO_FATAL_FAILURE(tapCategoryAndSettle("dress"));
    ASSERT_NO_FATAL_FAILURE(tapItem(scene->getGridView(), 4));
    // Shoes free the screen when the table is down (0.25 s) and leave the tap's unlock pending.
    ASSERT_NO_FATAL_FAILURE(tapCategory("shoes"));
    wait(0.4f);
    ASSERT_FALSE(screenLocked());
    engine::spine::SkeletonAnimation* model = scene->getModel();
    // Kept from before the tap, because the lock is looked up on this scene while the change is
    // under way and the director may by then report another one.
    engine::Scene* stage = director()->getRunningScene();
    sound->clearRequests();
    tapNode(scene->findButton(DressUpScene::kNextButton));

    // The model is stored as the tap is handled, before the scene changes, and it is the same
    // object the scene was showing, not a copy.
    EXPECT_EQ(GameData::getInstance()->getGameSpine(), model);
    EXPECT_TRUE(played(DressUpScene::kNextSound));
    EXPECT_TRUE(showsAnimation(scene->getButtonLayer()->getTimeline(), "out"));
    EXPECT_TRUE(sceneChangeAsked());
    // Locked until the scene is gone: the pending unlock does not free it on the way out.
    EXPECT_NE(stage->getChildByTag(UtilSet::kScreenLockTag), nullptr);
    // The shoes tap's unlock was due one second after it. With the 0.4 s already waited this makes
    // 1.1 s, so it has had its chance to remove the lock.
    wait(0.7f);
    EXPECT_NE(stage->getChildByTag(UtilSet::kScreenLockTag), nullptr);
    // The old scene goes away during the steps below, so nothing may reach through this pointer
    // from here on. The model has its own pointer for the checks after that.
    scene = nullptr;
    ASSERT_TRUE(stepUntil([] { return runningSceneName() == "NailPresetScene"; }, 15));

    // The stored model outlives the scene, dressed as it was left.
    ASSERT_EQ(GameData::getInstance()->getGameSpine(), model);
    // Having no parent shows that the model was taken off the old scene and is not tied to a node
    // that is gone.
    EXPECT_EQ(model->getParent(), nullptr);
    EXPECT_TRUE(dressmodel::isSlotShown(model, "dress"));
    // A dress takes the place of both separate pieces, so wearing one leaves the top and bottom
    // slots hidden.
    EXPECT_FALSE(dressmodel::isSlotShown(model, "top"));
    EXPECT_FALSE(dressmodel::isSlotShown(model, "bottom"));
    // Stops the test when the track is empty, since the next check reads the animation through
    // this entry. The look has to survive the change of scene along with the clothes.
    ASSERT_NE(model->getCurrent(dressmodel::kLookTrack), nullptr);
    EXPECT_EQ(model->getCurrent(dressmodel::kLookTrack)->animation->getName(), "bad1");
}

}  // namespace
}  // namespace dressup_test
