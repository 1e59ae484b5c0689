// The makeup station played through the director with virtual time and injected touches: the
// entry guide, painting and erasing on the face's canvases, the grids of a category, picks that
// re-target a painting tool or dress and record the model, the voice ration, the finish into
// "make.png" and the record, a cancelled finish, the back key and what the station leaves
// behind in the tool runtime.
#include <gtest/gtest.h>

#include <filesystem>

#include "MakeUpStage.h"
#include "MyEffect/SpineLogics.h"
#include "SceneController.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "support/ScopedTempDir.h"

namespace makeup_test {
namespace {

// Plays the whole makeup station through the real director: a test enters the station, waits in
// virtual time, taps or drags tools, then reads the outcome from the scene, the game record, the
// sound requests and the canvas pixels. Apart from the two tests that watch the entry itself, the
// tests first wait until the guide has freed the bar, because a locked bar uses no tool. A pick
// goes from a tool tap to an open grid and from there to a cell. The tool runtime, the canvas
// cache and the game record are reached as shared instances, so state left in them would outlive a
// scene.
class MakeUpStationTest : public MakeUpStage {};

// Brackets the guide in time: just before the delay ends the bar must still be locked, and shortly
// after the scroll it must be free and on page 1.
TEST_F(MakeUpStationTest, TheEntryGuideScrollsTheLockedBarFromPageNineToPageOne) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(analytics->screens(), std::vector<std::string>{MakeUpScene::kScreenName});
    EXPECT_TRUE(played(MakeUpScene::kGuideVoice));
    EXPECT_EQ(sound->currentMusic(), MakeUpScene::kMusic);
    EXPECT_TRUE(showsAnimation(scene->getTimeline(), "in"));
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->getPageCount(), 12);
    EXPECT_EQ(bar()->getCurrentPage(), 9);
    EXPECT_TRUE(bar()->isTouchLocked());
    // A touch on the locked bar uses no tool.
    tap(middleOf(tool(9, 1)));
    EXPECT_EQ(ToolManager::getInstance()->getCurrentTool(), nullptr);

    // Stops 0.05 s short of the delay. The next wait adds the scroll time and 0.15 s, so the pair
    // ends about 0.1 s after the guide should be done.
    wait(MakeUpScene::kGuideDelay - 0.05f);
    EXPECT_TRUE(bar()->isTouchLocked());
    wait(MakeUpScene::kGuideScrollSeconds + 0.15f);
    EXPECT_EQ(bar()->getCurrentPage(), 1);
    EXPECT_FALSE(bar()->isTouchLocked());

    // A later entry of the same scene reports the screen again and plays no guide.
    sound->clearRequests();
    // Called directly, without leaving the scene. The sound requests were cleared just before, so
    // a guide voice found now could only come from this second entry.
    scene->onEnterTransitionDidFinish();
    EXPECT_EQ(analytics->screens().size(), 2u);
    EXPECT_FALSE(played(MakeUpScene::kGuideVoice));
    EXPECT_FALSE(bar()->isTouchLocked());
}

// Checks what the other tests lean on: where the bar hangs, the layer tools are managed in, the
// slots that are saved, and grids that start hidden.
TEST_F(MakeUpStationTest, TheLayoutAndTheBarAreFittedOutAsTheStationUsesThem) {
    ASSERT_NO_FATAL_FAILURE(enter());
    engine::Node* table = StudioLayer::findNodeByName(scene->getRootNode(), MakeUpScene::kTable);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getContentSize(), engine::Size(768, 263));
    // The layout's own table stays hidden; the bar hangs on a separate table sprite in the UI
    // layer.
    EXPECT_FALSE(table->isVisible());
    EXPECT_EQ(bar()->getParent(), scene->getTableSprite());
    // Half the table's width of 768 gives x = 384, and 0.4 of its height of 263 gives y = 105.2.
    EXPECT_EQ(bar()->getPosition(), Vec2(384, 263 * 0.4f));
    EXPECT_EQ(scene->getTableSprite()->getParent(), scene->getUILayer());
    EXPECT_EQ(ToolManager::getInstance()->getManagerParent(), scene->getContentLayer());
    // The order counts here as well as the names, since whole vectors are compared.
    EXPECT_EQ(scene->getSaveBoneNames(),
              (std::vector<std::string>{"h_eye", "eyeliner", "h_brow", "eye_shadow", "eyelash",
                                        "blusher", "face", "mouth"}));
    EXPECT_EQ(scene->getMakeUpSize(), engine::Size(512, 512));
    EXPECT_EQ(scene->getVoiceList().size(), 10u);
    for (GridView* grid : {scene->getGridView(), scene->getBadGridView()}) {
        ASSERT_NE(grid, nullptr);
        EXPECT_FALSE(grid->isVisible());
    }
    // The placeholders are on, the chosen model's skin too.
    EXPECT_EQ(textureOn("necklace"), packTexture(MakeUpScene::kPlaceholder));
    // Both sides are texture pointers, so this holds only if the slot shows the very texture the
    // cache hands out for that path.
    EXPECT_EQ(textureOn("h_model"), packTexture("content/makeup/model/model1.png"));
}

// Paints and wipes along the same path, so the wipe passes over what the stroke laid. Tool 2 of
// page 5 is the lipstick and tool 1 the eraser.
TEST_F(MakeUpStationTest, ALipstickStrokeChangesTheMouthCanvasAlongItAndTheEraserClearsIt) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    ScribbleSpineNode* mouth = canvas("mouth");
    ASSERT_NE(mouth, nullptr);
    // An empty canvas at the start proves that the paint found later comes from this stroke.
    EXPECT_EQ(paintedPixels(mouth), 0);
    const Vec2 lips(kFaceX, kLipsY);
    // Runs from (206, 452) to (406, 452) in steps of 20 points, so the sixth touch position puts
    // the tool's response point exactly on the lips at (306, 452).
    paint(5, 2, lips - Vec2(100, 0), lips + Vec2(100, 0));
    const Rgba laid = pixelAt(mouth, lips);
    // Canvas pixels are premultiplied. Full alpha means the colour compared on the next line is
    // the plain colour, not one darkened by transparency.
    EXPECT_EQ(laid.a, 255) << "the lips are painted";
    EXPECT_GT(laid.r, laid.g + 60) << "lipstick red";
    // Only along the stroke: the canvas's top edge, above the brush, stays clear.
    EXPECT_EQ(pixelAt(mouth, lips + Vec2(0, 28)).a, 0);
    EXPECT_EQ(paintedPixels(canvas("eye_shadow")), 0) << "another slot was painted";
    EXPECT_GT(voicesPlayed(), 0) << "a voice with the reaction";

    paint(5, 1, lips - Vec2(100, 0), lips + Vec2(100, 0));
    EXPECT_EQ(pixelAt(mouth, lips).a, 0) << "the wipe cleared the lips";
}

// A tap on a grid tool works as a toggle. The first tap fills both grids, the good one with the
// category and the bad one with its "_b" twin; the second starts the closing animation and gives
// up the current tool.
TEST_F(MakeUpStationTest, AGridToolOpensTheGridsOfItsCategoryAndASecondTapClosesThem) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    tapTool(5, 2);
    EXPECT_TRUE(showsAnimation(scene->getTimeline(), "in_2"));
    EXPECT_TRUE(scene->getGridView()->isVisible());
    EXPECT_TRUE(scene->getBadGridView()->isVisible());
    EXPECT_EQ(scene->getAdapter()->getType(), "lipstick");
    EXPECT_EQ(scene->getBadAdapter()->getType(), "lipstick_b");
    EXPECT_EQ(scene->getGridView()->getCells().size(), 6u);
    // No cell has been tapped yet, so the frame on number 1 comes from the choice the station
    // starts with.
    EXPECT_EQ(scene->getAdapter()->getFramedNumber(), 1) << "the remembered choice";
    wait(0.5f);
    tapTool(5, 2);
    EXPECT_TRUE(showsAnimation(scene->getTimeline(), "out_2"));
    // Closing does not hide the grids at once: the hide runs after a delay, so visibility is only
    // read once that has passed.
    wait(MakeUpScene::kGridHideSeconds + 0.05f);
    EXPECT_FALSE(scene->getGridView()->isVisible());
    EXPECT_EQ(scene->getCurrentTool(), nullptr);
}

// Opening the grids must call off a hide that is still waiting. Otherwise grids that have just
// been reopened would vanish a moment later.
TEST_F(MakeUpStationTest, GridsShownAgainBeforeTheirHideRunsStayOpen) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    tapTool(4, 2);
    wait(0.4f);
    scene->hideGrid();
    wait(0.4f);  // "out_2" is over, the hide still pending
    // Guards the premise: had the hide already run, the rest would only show that closed grids can
    // be opened.
    ASSERT_TRUE(scene->isGridHidePending());
    scene->showGrid();
    EXPECT_FALSE(scene->isGridHidePending());
    // Counted from the reopening, this lasts longer than the full hide delay, so a hide left over
    // from before would have come due within it.
    wait(MakeUpScene::kGridHideSeconds + 0.1f);
    EXPECT_TRUE(scene->getGridView()->isVisible());
    EXPECT_TRUE(scene->getBadGridView()->isVisible());
}

// Follows one pick from each grid. Category and number are recorded as a pair, so cell 3 of the
// good grid gives "h_eye" with 3, and cell 2 of the bad grid then replaces both with "h_eye_b" and
// 2.
TEST_F(MakeUpStationTest, AnEyePickRecordsTheItemAndShowsItOnTheSlot) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    Tool* eyes = tool(1, 1);
    ASSERT_NE(eyes, nullptr);
    // Painting tools carry a SpineLogic, and a pick made with one only changes its paint. The eye
    // tool needs another kind of logic for its picks to reach the record.
    EXPECT_EQ(dynamic_cast<SpineLogic*>(eyes->getLogic()), nullptr)
        << "the eye tool's logic must record its picks";
    tapTool(1, 1);
    wait(0.6f);
    tapItem(scene->getGridView(), 3);
    GameData* record = GameData::getInstance();
    EXPECT_EQ(record->getEyeId(), 3);
    EXPECT_EQ(record->getEyeStr(), "h_eye");
    EXPECT_EQ(textureOn("h_eye"), packTexture("content/makeup/h_eye/3.png"));
    EXPECT_EQ(scene->getAdapter()->getFramedNumber(), 3);
    EXPECT_EQ(voicesPlayed(), 1);

    tapItem(scene->getBadGridView(), 2);
    EXPECT_EQ(record->getEyeStr(), "h_eye_b");
    EXPECT_EQ(record->getEyeId(), 2);
    EXPECT_EQ(scene->getBadAdapter()->getFramedNumber(), 2);
    // Number 0 means no frame. A pick in one grid clears the other, so the two never show a choice
    // at the same time here.
    EXPECT_EQ(scene->getAdapter()->getFramedNumber(), 0);
    EXPECT_EQ(voicesPlayed(), 1) << "a second pick within 3 s plays no voice";
    // Waits a full cooldown after the second pick, which is more than a cooldown after the voice
    // that started it, so the next pick may speak again.
    wait(MakeUpScene::kVoiceCooldownSeconds);
    tapItem(scene->getBadGridView(), 4);
    EXPECT_EQ(voicesPlayed(), 2);
}

// Hair is recorded as one string made of the grid's kind and the cell number, such as "good3" or
// "bad2", whereas headwear keeps a number and a category apart.
TEST_F(MakeUpStationTest, HairAndHeadwearPicksRecordTheirNamesAndPlayTheirVoices) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    tapTool(8, 6);
    wait(0.6f);
    tapItem(scene->getGridView(), 3);
    EXPECT_EQ(GameData::getInstance()->getHairstr(), "good3");
    // Hair pictures carry a second number after the choice: cell 3 puts "3_1.png" on the slot
    // "hair_1".
    EXPECT_EQ(textureOn("hair_1"), packTexture("content/makeup/hair/3_1.png"));
    // Without this wait the voice of the previous pick could still be cooling and the bad hair
    // voice would be held back. The same goes for the wait before the headwear.
    wait(MakeUpScene::kVoiceCooldownSeconds);
    tapItem(scene->getBadGridView(), 2);
    EXPECT_EQ(GameData::getInstance()->getHairstr(), "bad2");
    EXPECT_TRUE(played(MakeUpScene::kBadHairVoice));

    wait(MakeUpScene::kVoiceCooldownSeconds);
    tapTool(12, 1);
    wait(0.6f);
    tapItem(scene->getBadGridView(), 5);
    EXPECT_EQ(GameData::getInstance()->getHeadwearId(), 5);
    EXPECT_EQ(GameData::getInstance()->getHeadwearStr(), "headwear_b");
    EXPECT_TRUE(played(MakeUpScene::kBadHeadwearVoice));
    EXPECT_EQ(textureOn("headwear"), packTexture("content/makeup/headwear_b/5.png"));
}

// With a painting tool in hand a pick only swaps the picture the tool lays: nothing is recorded
// and no voice is heard until a stroke is made.
TEST_F(MakeUpStationTest, APickWhileAPaintingToolIsCurrentChangesOnlyWhatItPaints) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    tapTool(5, 2);
    wait(0.6f);
    tapItem(scene->getGridView(), 4);
    auto* logic = dynamic_cast<SpineLogic*>(tool(5, 2)->getLogic());
    ASSERT_NE(logic, nullptr);
    // The target path has no "content/" in front, unlike the paths used for textures in these
    // tests.
    EXPECT_EQ(logic->getTargetPath(), "makeup/lipstick/4.png");
    EXPECT_EQ(voicesPlayed(), 0) << "a painting pick has no voice";
    // Still the untouched value of the record: a lipstick number must not slip into the eye field.
    EXPECT_EQ(GameData::getInstance()->getEyeId(), 0);
    tapItem(scene->getBadGridView(), 1);
    EXPECT_EQ(logic->getTargetPath(), "makeup/lipstick_b/1.png");

    // The new picture is what the next stroke lays.
    const Vec2 lips(kFaceX, kLipsY);
    paint(5, 2, lips - Vec2(100, 0), lips + Vec2(100, 0));
    const Rgba laid = pixelAt(canvas("mouth"), lips);
    EXPECT_GT(laid.a, 200);
    // The channels are premultiplied, so green above 150 needs a strong green and a nearly opaque
    // stroke together.
    EXPECT_GT(laid.g, 150) << "the green of lipstick_b 1";
}

// A drag changes the current tool without a tap, so the open grids and the tool in hand can belong
// to different categories. A pick must then be dropped, or the shimmer tool would be given an eye
// shadow's number.
TEST_F(MakeUpStationTest, AToolDraggedSinceTheGridsOpenedDoesNotTakeAnotherCategorysNumbers) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    // The shadow brush opens the eye shadows when dragged.
    pressAndPaint(3, 3, Vec2(20, 100), Vec2(40, 100));
    touchUp(Vec2(20, 20));
    EXPECT_EQ(scene->getAdapter()->getType(), "eye_shadow");
    ASSERT_TRUE(scene->getGridView()->isVisible());
    // Emptied so that the search for "icon count" sees only what the second drag logs.
    _log.clear();
    // Dragged again, the same category is not loaded again.
    pressAndPaint(3, 3, Vec2(20, 100), Vec2(40, 100));
    touchUp(Vec2(20, 20));
    EXPECT_FALSE(logged("icon count"));
    // The shimmer tool paints a category of its own: a pick from the eye shadows is left.
    pressAndPaint(3, 8, Vec2(20, 100), Vec2(40, 100));
    touchUp(Vec2(20, 20));
    wait(0.3f);
    // Shows that the mismatch is really set up: the shimmer tool is in hand when the eye shadow
    // cell is tapped.
    ASSERT_EQ(scene->getCurrentTool(), tool(3, 8));
    tapItem(scene->getGridView(), 2);
    auto* shimmer = dynamic_cast<SpineLogic*>(tool(3, 8)->getLogic());
    ASSERT_NE(shimmer, nullptr);
    // Cell 2 was tapped, yet the path still ends in 1: the tool keeps its own category and its own
    // number.
    EXPECT_EQ(shimmer->getTargetPath(), "makeup/shimmer/1.png");
}

// Replaces the scene while the voice timer is still running, then lets more time pass than the
// timer needs, so a callback that still pointed at the old station would fire during the test.
TEST_F(MakeUpStationTest, TheStationReplacedDuringTheVoiceCooldownIsSafe) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    tapTool(11, 1);
    wait(0.6f);
    tapItem(scene->getGridView(), 2);
    ASSERT_TRUE(scene->isVoiceCooling());
    EXPECT_EQ(GameData::getInstance()->getEarringId(), 2);
    director()->replaceScene(engine::Scene::create());
    // The station goes away with its scene, so the fixture's plain pointer is dropped before time
    // moves on.
    scene = nullptr;
    wait(MakeUpScene::kVoiceCooldownSeconds + 0.5f);
    // The runtime forgot the station's tools and callbacks.
    EXPECT_TRUE(ToolManager::getInstance()->getTools().empty());
    EXPECT_FALSE(ToolManager::getInstance()->hasCallbacks());
    // The canvas cache is looked up by slot name and is not part of the scene, so the old
    // station's mouth canvas must be taken out of it.
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("mouth"), nullptr);
}

// The painted face leaves the station in two forms, a sprite in the game record and a file in the
// writable folder. Both must be there before the next scene takes over.
TEST_F(MakeUpStationTest, TheFinishSavesThePaintedFaceIntoTheRecordAndGoesOn) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    const Vec2 lips(kFaceX, kLipsY);
    paint(5, 2, lips - Vec2(100, 0), lips + Vec2(100, 0));
    tapTool(12, 3);
    EXPECT_TRUE(played(MakeUpScene::kNextSound));
    EXPECT_TRUE(sceneChangeAsked());
    engine::Sprite* face = GameData::getInstance()->getMakeUpSprite();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getContentSize(), engine::Size(512, 512));
    // The sprite carries a vertical flip, while the saved file is read below with its top row
    // first.
    EXPECT_TRUE(face->isFlippedY());

    const std::string file =
        engine::FileUtils::getInstance().getWritablePath() + "/" + MakeUpScene::faceFileName();
    ASSERT_TRUE(std::filesystem::exists(file));
    const engine::Image saved = engine::Image::fromFile(file);
    ASSERT_EQ(saved.getWidth(), 512);
    ASSERT_EQ(saved.getHeight(), 512);
    // Four bytes for each pixel, 1048576 in all, which the index arithmetic below depends on.
    ASSERT_EQ(saved.getDataLen(), 512u * 512u * 4u);
    // The lips at render point (256, 102), rows top first; the corners stay clear.
    const unsigned char* lipsPixel = saved.getData() + ((511 - 102) * 512 + 256) * 4;
    EXPECT_EQ(lipsPixel[3], 255);
    EXPECT_GT(lipsPixel[0], lipsPixel[1] + 60);
    // Byte 3 is the alpha of the first pixel, the top left corner.
    EXPECT_EQ(saved.getData()[3], 0);

    // The scene change about to run destroys the station, so the pointer must not be used after
    // this.
    scene = nullptr;
    EXPECT_TRUE(stepUntil([] { return runningSceneName() == "NecklaceScene"; }, 10));
    EXPECT_NE(GameData::getInstance()->getMakeUpSprite(), nullptr) << "the face outlives it";
}

// A cancelled touch must leave no trace even though the tool was already in use: no scene change,
// no saved face and no locked screen. The same tool must then still finish on a normal release.
TEST_F(MakeUpStationTest, AFinishToolWhoseTouchIsCancelledStays) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    showPage(12);
    Tool* finish = tool(12, 3);
    touchDown(middleOf(finish));
    wait(ToolManager::kUseDelay + 0.05f);
    // Without this the cancel might reach a tool that never got going, and the checks after it
    // would prove nothing.
    ASSERT_TRUE(finish->isInUse());
    engine::Director::getInstance()->getOpenGLView()->dispatchTouches(engine::TouchPhase::CANCELLED,
                                                                      {{1, middleOf(finish)}});
    step();
    EXPECT_FALSE(sceneChangeAsked());
    EXPECT_EQ(GameData::getInstance()->getMakeUpSprite(), nullptr);
    EXPECT_FALSE(screenLocked());

    // Let go after a drag, it finishes.
    touchDown(middleOf(finish));
    // This time there is no hold before the move, so the drag alone has to bring the tool into
    // use; the release 40 points higher still finishes.
    touchMove(middleOf(finish) + Vec2(0, 40));
    touchUp(middleOf(finish) + Vec2(0, 40));
    EXPECT_TRUE(sceneChangeAsked());
    EXPECT_NE(GameData::getInstance()->getMakeUpSprite(), nullptr);
}

// After the answer the dialog must be gone and touches must reach the tools again, which the last
// tap proves by opening a grid.
TEST_F(MakeUpStationTest, TheBackKeyAsksAndNoLeavesTheStationAsItWas) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    pressBackKey();
    PopDialog* dialog = PopDialog::getShowingDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->answerNo();
    step();
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_FALSE(sceneChangeAsked());
    tapTool(5, 2);
    EXPECT_TRUE(scene->getGridView()->isVisible()) << "the station still works";
}

// Swaps in a layout holding nothing but a root node. Each piece that is missing is reported in the
// log, and whatever does not depend on those pieces goes on working.
TEST_F(MakeUpStationTest, ALayoutWithoutItsNamedPiecesStillGivesAWorkingStation) {
    testsupport::ScopedTempDir root;
    root.write("make.csb", R"({"format": "makeover-layout", "version": 1,
        "root": {"type": "Node", "name": "root", "size": [640, 960], "children": []}})");
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string pack = files.getResourceRoot();
    files.setResourceRoot(root.path());
    // The temporary folder is now the root, so its "make.csb" is found there, while other assets
    // are still found through the pack's folders. This has to happen before the station is
    // entered, since that is when the layout is read.
    files.setSearchPaths({pack, pack + "content/", pack + "studio/"});
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    for (const char* piece : {"table", "make_item_good", "make_item_bad"}) {
        EXPECT_TRUE(logged(std::string("the layout has no ") + piece)) << piece;
    }
    EXPECT_EQ(scene->getGridView(), nullptr);
    // With no grids there is nothing to open, so the tap ends in a message.
    tapTool(5, 2);
    EXPECT_TRUE(logged(MakeUpScene::kNoAdapterMessage));
    const Vec2 lips(kFaceX, kLipsY);
    paint(5, 2, lips - Vec2(100, 0), lips + Vec2(100, 0));
    // Painting needs the model's canvases and the tool bar, neither of which comes from the
    // layout's named pieces.
    EXPECT_EQ(pixelAt(canvas("mouth"), lips).a, 255);
}

// The change goes one way: page 4 clears the flag, and going back to page 1 does not set it again.
TEST_F(MakeUpStationTest, AfterPageFourTheModelKeepsHerEyesOpen) {
    ASSERT_NO_FATAL_FAILURE(enterAndWaitForTheGuide());
    EXPECT_TRUE(scene->isCloseEye());
    // Calls the page handler directly, so the bar itself does not move.
    scene->pageChange(4);
    EXPECT_FALSE(scene->isCloseEye());
    scene->pageChange(1);
    EXPECT_FALSE(scene->isCloseEye());
}

}  // namespace
}  // namespace makeup_test
