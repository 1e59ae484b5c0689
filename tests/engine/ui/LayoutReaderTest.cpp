/*
 * Feeds JSON layouts to LayoutReader and checks the node tree, the timeline and the log lines that
 * come back. One constant text, kScreen, supplies both a tree and a timeline; the timeline reaches
 * its nodes through their actionTag once it runs as an action on the root. LayoutReaderTest loads
 * that text into the scene, and TimelineTest goes on to run the timeline and look up the animated
 * nodes, so its tests only play ranges and step frames. LayoutFileTest works on files it writes
 * into a folder on the search paths, for broken input, missing pictures and embedded files.
 */
#include "engine/ui/LayoutReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutNode.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/UIHelper.h"
#include "support/ScopedTempDir.h"

namespace ui_test {
namespace {

using engine::Node;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;
using namespace engine::ui;

// No pictures and no texts: this tree builds without GL.
const char* kScreen = R"({
  "format": "makeover-layout", "version": 1,
  "root": { "type": "Node", "name": "root", "size": [640, 960], "children": [
    { "type": "Panel", "name": "bar", "tag": 5, "actionTag": 1, "position": [0, 860],
      "size": [640, 100], "backgroundColor": [10, 20, 30], "clipping": true, "children": [
        { "type": "Button", "name": "public_btn_home", "tag": 11, "actionTag": 2,
          "position": [60, 50], "size": [80, 80], "normal": "no_such_button.png",
          "sound": "sound/ui/click.mp3", "userData": "home" },
        { "type": "CheckBox", "name": "public_btn_list", "actionTag": 3,
          "position": [160, 50], "size": [80, 80], "selected": true }
    ] },
    { "type": "Node", "name": "group", "actionTag": 4, "opacity": 200, "children": [
      { "type": "Node", "name": "inner", "children": [
        { "type": "Button", "name": "deep", "tag": 77, "size": [10, 10] } ] } ] },
    { "type": "ListView", "name": "list", "size": [200, 300], "gap": 10, "children": [
      { "type": "Panel", "name": "item0", "size": [200, 100] },
      { "type": "Panel", "name": "item1", "size": [200, 100] } ] },
    { "type": "PageView", "name": "pager", "size": [300, 200], "children": [
      { "type": "Panel", "name": "page0" }, { "type": "Panel", "name": "page1" } ] },
    { "type": "ScrollView", "name": "scroll", "size": [100, 100], "innerSize": [100, 400],
      "direction": "vertical", "bounce": true, "children": [
        { "type": "Node", "name": "content" } ] },
    { "type": "Slider", "name": "mystery" }
  ] },
  "animation": {
    "duration": 90,
    "timelines": [
      { "actionTag": 1, "property": "position",
        "frames": [ { "frame": 0, "value": [0, 1060] }, { "frame": 30, "value": [0, 860] } ] },
      { "actionTag": 1, "property": "opacity",
        "frames": [ { "frame": 0, "value": 0, "ease": "quadIn" },
                    { "frame": 20, "value": 255 } ] },
      { "actionTag": 2, "property": "visible",
        "frames": [ { "frame": 0, "value": false }, { "frame": 10, "value": true } ] },
      { "actionTag": 3, "property": "rotation",
        "frames": [ { "frame": 30, "value": 0 }, { "frame": 60, "value": 90 },
                    { "frame": 90, "value": 0 } ] },
      { "actionTag": 4, "property": "scale",
        "frames": [ { "frame": 40, "value": [1, 1] }, { "frame": 50, "value": [2, 3] } ] }
    ],
    "animations": [ { "name": "in", "start": 0, "end": 30 },
                    { "name": "standby", "start": 30, "end": 90 } ]
  }
})";

// The cast is unchecked and holds only because kScreen gives "list" the type ListView; the first
// test below proves it with a dynamic_cast. Changing that type in the text would make this
// undefined behaviour.
ListView* list(Node* root) {
    return static_cast<ListView*>(root->getChildByName("list"));
}

class LayoutReaderTest : public UiSceneTest {
protected:
    // Puts the tree into the scene, which taps and running actions depend on. A null root is
    // passed on instead of asserted here, so callers have to check the result themselves.
    Node* load() {
        Node* root = LayoutReader::createNodeFromText(kScreen, "screen.csb");
        if (root) scene()->addChild(root);
        return root;
    }
};

TEST_F(LayoutReaderTest, BuildsTheTreeWithTypesNamesAndFields) {
    Node* root = load();
    ASSERT_NE(root, nullptr);
    // The type "Node" in the text becomes a LayoutNode, for the root as well.
    EXPECT_NE(dynamic_cast<LayoutNode*>(root), nullptr);
    EXPECT_EQ(root->getName(), "root");

    auto* bar = dynamic_cast<Layout*>(root->getChildByName("bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getTag(), 5);
    EXPECT_EQ(bar->getActionTag(), 1);
    EXPECT_EQ(bar->getContentSize(), Size(640, 100));
    // The text gives a colour but no colour type, so the colour alone has to switch the panel to a
    // solid background.
    EXPECT_EQ(bar->getBackGroundColorType(), Layout::BackGroundColorType::SOLID);
    EXPECT_TRUE(bar->isClippingEnabled());

    auto* home = dynamic_cast<Button*>(bar->getChildByName("public_btn_home"));
    // The ASSERT forms stop the test before a null pointer is used; the EXPECT checks that follow
    // can then dereference freely.
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getClickSound(), "sound/ui/click.mp3");
    EXPECT_EQ(home->getUserDataWord(), "home");
    EXPECT_EQ(home->getContentSize(), Size(80, 80));  // the file's size: no picture loaded
    EXPECT_EQ(home->getPosition(), Vec2(60, 50));
    EXPECT_TRUE(home->isTouchEnabled());

    auto* box = dynamic_cast<CheckBox*>(bar->getChildByName("public_btn_list"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isSelected());

    EXPECT_EQ(root->getChildByName("group")->getOpacity(), 200);
    auto* list = dynamic_cast<ListView*>(root->getChildByName("list"));
    ASSERT_NE(list, nullptr);
    // Fatal on a wrong count, because the next check dereferences item 1.
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "item1");
    // The two items and the gap need only 100 + 10 + 100 = 210 points, less than the view's 300,
    // so the inner container keeps the view's height and the items hang from its top.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 300));
    // Panels anchor at their bottom-left corner.
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(0, 300 - 100 - 10 - 100));

    auto* pager = dynamic_cast<PageView*>(root->getChildByName("pager"));
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->getPageCount(), 2u);
    // page1 has no size in the text; the pager stretches it to its own 300 x 200.
    EXPECT_EQ(pager->getItem(1)->getContentSize(), Size(300, 200));

    auto* scroll = dynamic_cast<ScrollView*>(root->getChildByName("scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(100, 400));
    // Children of a scroll view in the text go into its inner container, so that is the parent to
    // expect, not the scroll view itself.
    EXPECT_EQ(Helper::seekNodeByName(root, "content")->getParent(), scroll->getInnerContainer());

    // An unknown type does not break the load: a plain LayoutNode takes its place under the same
    // name, and the log tells of it.
    EXPECT_NE(dynamic_cast<LayoutNode*>(root->getChildByName("mystery")), nullptr);
    EXPECT_TRUE(logged("unknown node type 'Slider'"));
    EXPECT_TRUE(logged("no_such_button.png"));
}

TEST_F(LayoutReaderTest, WidgetSearchReachesAnyDepthButReturnsOnlyWidgets) {
    Node* root = load();
    ASSERT_NE(root, nullptr);
    Widget* deep = Helper::seekWidgetByName(root, "deep");
    ASSERT_NE(deep, nullptr);
    // "deep" lies two plain nodes down, root to group to inner, so the search has to pass through
    // nodes that are not widgets themselves.
    EXPECT_EQ(deep->getParent()->getName(), "inner");
    EXPECT_EQ(Helper::seekWidgetByTag(root, 77), deep);
    EXPECT_EQ(Helper::seekWidgetByName(root, "group"), nullptr);  // a plain node
    // The node search finds what the widget search above skipped, which shows that "group" exists
    // and was left out because of its class.
    EXPECT_EQ(Helper::seekNodeByName(root, "group")->getName(), "group");
    EXPECT_EQ(Helper::seekWidgetByName(root, "nobody"), nullptr);
    // item0 hangs in the list's inner container, so the search has to descend through that too.
    EXPECT_EQ(Helper::seekWidgetByName(root, "item0"), list(root)->getItem(0));
    // A null root is accepted and yields null.
    EXPECT_EQ(Helper::seekWidgetByName(nullptr, "deep"), nullptr);
}

TEST_F(LayoutReaderTest, ButtonsInTheTreeTakeTouches) {
    Node* root = load();
    ASSERT_NE(root, nullptr);
    // The static_cast relies on kScreen declaring this name as a Button.
    auto* home = static_cast<Button*>(Helper::seekWidgetByName(root, "public_btn_home"));
    int clicks = 0;
    home->addClickEventListener([&](engine::Ref*) { ++clicks; });
    tap(60, 910);  // bar at y 860, button centred 50 above its bottom
    EXPECT_EQ(clicks, 1);
}

// Adds a running timeline to the loaded screen. The timeline is on the root but not yet playing
// when a test starts, so tests choose the range themselves.
class TimelineTest : public LayoutReaderTest {
protected:
    // The base SetUp has to come first, since load() needs the scene. A failed ASSERT in here also
    // keeps the test body from running, so the tests can use these pointers without checking root
    // or timeline again.
    void SetUp() override {
        LayoutReaderTest::SetUp();
        root = load();
        ASSERT_NE(root, nullptr);
        // Built from the same text as the tree, so that the actionTag keys of the timelines match
        // those of the nodes.
        timeline = LayoutReader::createTimelineFromText(kScreen, "screen.csb");
        ASSERT_NE(timeline.get(), nullptr);
        root->runAction(timeline.get());
        bar = Helper::seekWidgetByName(root, "bar");
        home = Helper::seekWidgetByName(root, "public_btn_home");
        box = Helper::seekWidgetByName(root, "public_btn_list");
        group = Helper::seekNodeByName(root, "group");
    }
    Node* root = nullptr;
    // The fixture keeps its own reference, so the timeline stays valid even after a test calls
    // stopAllActions on the root. The nodes around it are raw pointers into the tree.
    RefPtr<ActionTimeline> timeline;
    Node* bar = nullptr;
    Node* home = nullptr;
    Node* box = nullptr;
    Node* group = nullptr;
};

TEST_F(TimelineTest, NamedRangesAndDuration) {
    EXPECT_EQ(timeline->getDuration(), 90);
    EXPECT_TRUE(timeline->IsAnimationInfoExists("in"));
    EXPECT_FALSE(timeline->IsAnimationInfoExists("out"));
    const AnimationInfo standby = timeline->getAnimationInfo("standby");
    EXPECT_EQ(standby.startIndex, 30);
    EXPECT_EQ(standby.endIndex, 90);
    // Asking for an unknown name gives an info whose end is 0 rather than an error;
    // IsAnimationInfoExists is the way to tell the two apart.
    EXPECT_EQ(timeline->getAnimationInfo("out").endIndex, 0);
}

TEST_F(TimelineTest, PlayOnceShowsTheKeyframesAtTheirFrames) {
    timeline->play("in", false);
    EXPECT_TRUE(timeline->isPlaying());
    // play shows the start frame at once: these values hold before a single frame has been
    // stepped.
    EXPECT_EQ(bar->getPosition(), Vec2(0, 1060));
    EXPECT_EQ(bar->getOpacity(), 0);
    EXPECT_FALSE(home->isVisible());
    frames(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    // Frame 10 is a third of the way from key 0 to key 30, so the bar has moved 200 / 3 down from
    // 1060, to about 993.3.
    EXPECT_NEAR(bar->getPosition().y, 1060 - 200.0f / 3.0f, 0.1f);
    // The opacity keys lie on frames 0 and 20, so frame 10 is half way; quadIn squares 0.5 to
    // 0.25, which gives 63.75, and the tolerance covers rounding to a whole opacity.
    EXPECT_NEAR(bar->getOpacity(), 255 * 0.25f, 1.0f);  // quadIn at half way
    // A visibility key takes effect on its own frame: the key on frame 10 already shows here.
    EXPECT_TRUE(home->isVisible());
    frames(5);
    // Frame 15 is half way between the position keys: 1060 - 100 = 960.
    EXPECT_NEAR(bar->getPosition().y, 960, 0.1f);
    frames(15);
    EXPECT_EQ(bar->getPosition(), Vec2(0, 860));
    // Reaching the end frame of a range that does not loop stops the play in that same step.
    EXPECT_FALSE(timeline->isPlaying());
    frames(10);
    // Ten more frames change nothing, as a finished timeline stays on its last frame.
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    // The check box's rotation has a key on frame 30 only in this range; the group's scale
    // has none and keeps its value.
    EXPECT_EQ(box->getRotation(), 0);
    EXPECT_EQ(group->getScaleX(), 1);
}

TEST_F(TimelineTest, PropertiesWithoutKeysInTheRangeKeepTheirValues) {
    bar->setOpacity(77);  // its keys are on frames 0 and 20, outside "standby"
    timeline->play("standby", true);
    // The range starts on frame 30, so this reaches frame 50, the last key of the group's scale.
    frames(20);
    EXPECT_EQ(bar->getOpacity(), 77);
    EXPECT_EQ(bar->getPosition(), Vec2(0, 860));  // its key on frame 30 is inside
    // Frame 50 is 20 of the 30 frames between the keys 0 and 90 degrees: 90 * 20 / 30 = 60.
    EXPECT_NEAR(box->getRotation(), 60, 0.1f);
    EXPECT_EQ(group->getScaleX(), 2);
    EXPECT_EQ(group->getScaleY(), 3);
}

TEST_F(TimelineTest, LoopWrapsAndCallsBackEachRound) {
    int lastFrames = 0;
    int standbyEnds = 0;
    int inEnds = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    timeline->setAnimationEndCallFunc("standby", [&] { ++standbyEnds; });
    timeline->setAnimationEndCallFunc("in", [&] { ++inEnds; });
    timeline->play("standby", true);
    // 60 frames lead from 30 to the end at 90. The wrap happens in the same step, so the current
    // frame reads 30 again and not 90.
    frames(60);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    frames(30);
    EXPECT_EQ(timeline->getCurrentFrame(), 60);
    EXPECT_NEAR(box->getRotation(), 90, 0.1f);
    frames(30);
    EXPECT_EQ(lastFrames, 2);
    EXPECT_EQ(standbyEnds, 2);
    // "in" ends on frame 30, which is also where "standby" starts and wraps to. Its callback still
    // stays silent, because only the range being played reports its end.
    EXPECT_EQ(inEnds, 0);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, NewPlayReplacesTheRunningOne) {
    int inEnds = 0;
    timeline->setAnimationEndCallFunc("in", [&] { ++inEnds; });
    timeline->play("standby", true);
    frames(5);
    // "standby" stands on frame 35 here. The new play jumps straight to frame 0 and takes over;
    // the old loop must not carry on, or the timeline would still be playing after 30 frames.
    timeline->play("in", false);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    frames(30);
    EXPECT_EQ(inEnds, 1);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(bar->getPosition(), Vec2(0, 860));
}

TEST_F(TimelineTest, EndCallbackMayStartTheNextPlay) {
    // The callback calls play from inside the step that ends "in". That new play has to survive
    // the rest of the step; clearing the playing state after the callback would undo it.
    timeline->setAnimationEndCallFunc("in", [this] { timeline->play("standby", true); });
    timeline->play("in", false);
    // The first 30 frames finish "in", the next 30 take "standby" from frame 30 to 60, where the
    // rotation key is 90.
    frames(30 + 30);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 30);
    EXPECT_NEAR(box->getRotation(), 90, 0.1f);
}

TEST_F(TimelineTest, GotoFrameAndPauseShowsEveryTimelineAtThatFrame) {
    timeline->gotoFrameAndPause(45);
    EXPECT_FALSE(timeline->isPlaying());
    // Frame 45 lies after the last position key, on frame 30, so that key's value holds.
    EXPECT_EQ(bar->getPosition(), Vec2(0, 860));
    // Half way between the keys on frames 30 and 60. The scale below is half way too, between
    // frames 40 and 50: y goes from 1 to 3, hence 2.
    EXPECT_NEAR(box->getRotation(), 45, 0.1f);
    EXPECT_NEAR(group->getScaleY(), 2, 0.01f);
    // Stepping a paused timeline must not move it.
    frames(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 45);
    // Without a named range the play runs to the end of the whole timeline, frame 90.
    timeline->gotoFrameAndPlay(0, false);
    frames(90);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 90);
}

TEST_F(TimelineTest, UnknownAnimationIsLoggedAndChangesNothing) {
    timeline->play("out", false);
    // The timeline was idle before the call, and the unknown name leaves it so.
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_TRUE(logged("no animation named 'out'"));
}

TEST_F(TimelineTest, PlayBeforeRunningAppliesOnceRun) {
    RefPtr<ActionTimeline> fresh = LayoutReader::createTimelineFromText(kScreen, "screen.csb");
    // Played while it belongs to no node, so there is nothing to apply the start frame to yet;
    // runAction has to catch up on that.
    fresh->play("in", false);
    // Takes the fixture's timeline off the root, leaving the fresh one as the only one that drives
    // these nodes.
    root->stopAllActions();
    root->runAction(fresh.get());
    EXPECT_EQ(bar->getPosition(), Vec2(0, 1060));
    frames(30);
    EXPECT_EQ(bar->getPosition(), Vec2(0, 860));
}

TEST_F(LayoutReaderTest, LaysOutAgainForAnotherVisibleSize) {
    Node* root = LayoutReader::createNodeFromText(R"({"root": {"type": "Node", "children": [
        {"type": "Panel", "name": "corner", "size": [100, 50], "anchor": [0.5, 0.5],
         "layout": {"edges": ["right", "top"], "margins": {"right": 10, "top": 20}}},
        {"type": "Node", "name": "centre", "layout": {"percentPosition": [0.5, 0.5]}},
        {"type": "Panel", "name": "band", "size": [10, 30], "scale": [2, 1],
         "layout": {"edges": ["left", "right", "bottom"],
                    "margins": {"left": 20, "right": 40, "bottom": 5}}},
        {"type": "Panel", "name": "half", "layout": {"percentSize": [0.5, 0.25]}},
        {"type": "Panel", "name": "fixed", "position": [7, 8]}]}})",
                                                  "layout.csb");
    ASSERT_NE(root, nullptr);
    // The layout runs on a tree that was never added to a scene; the size handed in is what the
    // edges and percentages are measured against, and the root takes it over.
    LayoutReader::doLayout(root, Size(720, 1280));
    EXPECT_EQ(root->getContentSize(), Size(720, 1280));
    // Margins count from the edge of the panel, not from its anchor: with a centred anchor half
    // the size, 50 and 25, comes off as well, which gives (660, 1235).
    EXPECT_EQ(root->getChildByName("corner")->getPosition(), Vec2(720 - 10 - 50, 1280 - 20 - 25));
    EXPECT_EQ(root->getChildByName("centre")->getPosition(), Vec2(360, 640));
    Node* band = root->getChildByName("band");
    // Held at left and right, the band stretches over 720 - 20 - 40 = 660 points on screen. With a
    // scale of 2 across, its unscaled width must be 330.
    EXPECT_EQ(band->getContentSize(), Size((720 - 60) / 2.0f, 30));
    EXPECT_EQ(band->getPosition(), Vec2(20, 5));
    EXPECT_EQ(root->getChildByName("half")->getContentSize(), Size(360, 320));
    // No "layout" block, so the position from the text stays as it is.
    EXPECT_EQ(root->getChildByName("fixed")->getPosition(), Vec2(7, 8));
}

// Layout files on disk, in a folder of their own on the search paths.
class LayoutFileTest : public UiSceneTest {
protected:
    void SetUp() override {
        UiSceneTest::SetUp();
        ASSERT_FALSE(folder.empty());
        // FileUtils is one shared instance, so the paths are copied before the folder is added and
        // TearDown can restore them for later tests.
        saved = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().addSearchPath(folder);
    }
    void TearDown() override {
        // This reference hides the fixture's member of the same name within TearDown.
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths(std::vector<std::string>(saved.begin() + 1, saved.end()));
        UiSceneTest::TearDown();
    }
    // Folder and name are joined as they are, so the folder has to end with a separator. A failed
    // ASSERT leaves only this helper; the calling test runs on.
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile(text, folder + name));
    }
    // Must be declared before folder: members are initialised in order of declaration, and folder
    // takes its value from this one.
    testsupport::ScopedTempDir files;
    std::string folder = files.path();
    std::vector<std::string> saved;
};

// One row of the table below. The label appears only in failure messages, to tell which row went
// wrong.
struct BadFile {
    const char* label;
    const char* name;
    const char* text;  // null: the file is not written
    // False where the file as a whole is unusable, true where only one node in it is at fault. The
    // same flag serves for the timeline.
    bool rootExpected;
    const char* logged;
};

TEST_F(LayoutFileTest, BadFilesAreLoggedAndNeverCrash) {
    const BadFile cases[] = {
        {"missing file", "gone.csb", nullptr, false, "gone.csb: file not found"},
        {"malformed JSON", "broken.csb", R"({"root": {"type": "Node", )", false,
         "broken.csb: not valid JSON"},
        {"empty file", "empty.json", "", false, "empty.json: not valid JSON"},
        {"no root", "rootless.csb", R"({"animation": {}})", false, "rootless.csb: no root"},
        {"unknown type", "odd.csb", R"({"root": {"type": "Gizmo"}})", true,
         "unknown node type 'Gizmo'"},
        {"missing picture", "pics.csb",
         R"({"root": {"type": "Node", "children": [{"type": "ImageView", "name": "photo",
             "size": [30, 40], "image": "nowhere.png"}]}})",
         true, "ImageView 'photo': picture 'nowhere.png' does not load"},
        {"missing embedded file", "outer.csb",
         R"({"root": {"type": "Node", "children": [{"type": "File", "name": "part",
             "file": "absent.csb"}]}})",
         true, "absent.csb: file not found"},
        {"file embedding itself", "self.csb",
         R"({"root": {"type": "Node", "children": [{"type": "File", "file": "self.csb"}]}})", true,
         "more than 8 deep"},
    };
    for (const BadFile& bad : cases) {
        if (bad.text) write(bad.name, bad.text);
        // Counted before the load, so a line left over from an earlier row cannot pass for this
        // row's message.
        const size_t before = logLines().size();
        Node* root = LayoutReader::createNode(bad.name);
        EXPECT_EQ(root != nullptr, bad.rootExpected) << bad.label;
        EXPECT_TRUE(logged(bad.logged)) << bad.label;
        EXPECT_GT(logLines().size(), before) << bad.label;
        ActionTimeline* timeline = LayoutReader::createTimeline(bad.name);
        // A usable root is what counts, not an "animation" block: odd.csb has none and still
        // yields a timeline, while rootless.csb has one and yields null.
        EXPECT_EQ(timeline != nullptr, bad.rootExpected) << bad.label;
    }
}

TEST_F(LayoutFileTest, MissingPictureLeavesTheWidgetInPlaceWithoutIt) {
    write("pics.csb", R"({"root": {"type": "Node", "children": [
        {"type": "ImageView", "name": "photo", "size": [30, 40], "image": "nowhere.png"},
        {"type": "Button", "name": "ok", "size": [50, 20], "normal": "nowhere.png"},
        {"type": "Sprite", "name": "star", "image": "nowhere.png"}]}})");
    Node* root = LayoutReader::createNode("pics.csb");
    ASSERT_NE(root, nullptr);
    auto* photo = dynamic_cast<ImageView*>(Helper::seekWidgetByName(root, "photo"));
    ASSERT_NE(photo, nullptr);
    EXPECT_FALSE(photo->hasPicture());
    EXPECT_EQ(photo->getContentSize(), Size(30, 40));
    auto* ok = dynamic_cast<Button*>(Helper::seekWidgetByName(root, "ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getShownPicture(), nullptr);
    // With no picture to take a size from, the size in the file stands, so the widget keeps its
    // place in the layout.
    EXPECT_EQ(ok->getContentSize(), Size(50, 20));
    EXPECT_NE(root->getChildByName("star"), nullptr);
}

TEST_F(LayoutFileTest, EmbeddedFileBringsItsTreeUnderTheNodeOfTheOuterFile) {
    // Both files use actionTag 2 on purpose: here for the inner button, in whole.csb for the File
    // node. This file's own animation would put the button at (99, 99).
    write("part.json", R"({"root": {"type": "Node", "actionTag": 1, "children": [
        {"type": "Button", "name": "inside", "actionTag": 2, "size": [5, 5]}]},
        "animation": {"timelines": [{"actionTag": 2, "property": "position",
          "frames": [{"frame": 0, "value": [99, 99]}]}]}})");
    write("whole.csb", R"({"root": {"type": "Node", "children": [
        {"type": "File", "name": "part", "file": "part.json", "position": [10, 20],
         "actionTag": 2},
        {"type": "Panel", "name": "own", "actionTag": 3}]},
        "animation": {"timelines": [{"actionTag": 2, "property": "position",
          "frames": [{"frame": 0, "value": [1, 2]}]}]}})");
    Node* root = LayoutReader::createNode("whole.csb");
    ASSERT_NE(root, nullptr);
    Node* part = root->getChildByName("part");
    ASSERT_NE(part, nullptr);
    // The outer file's fields are applied to the embedded root, which brings no position of its
    // own.
    EXPECT_EQ(part->getPosition(), Vec2(10, 20));
    Widget* inside = Helper::seekWidgetByName(root, "inside");
    ASSERT_NE(inside, nullptr);
    // The outer timeline moves the embedded root (its actionTag in the outer file), not the
    // inner button that has the same key in its own file.
    scene()->addChild(root);
    ActionTimeline* timeline = LayoutReader::createTimeline("whole.csb");
    root->runAction(timeline);
    // Frame 0 carries the only key. Had the inner button answered to it, it would sit at (1, 2),
    // and had the embedded file's animation run, at (99, 99).
    timeline->gotoFrameAndPause(0);
    EXPECT_EQ(part->getPosition(), Vec2(1, 2));
    EXPECT_EQ(inside->getPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace ui_test
