/*
 * Loads a small screen from a layout file into a layer, shows it on a headless stage and checks
 * what comes out of it. The fixture writes the JSON text below to a temporary file, and the tests
 * build a recording subclass from it and run it on the stage. Touches sent by the stage helpers
 * pass through the widgets into the two overridden handlers, whose records are compared with the
 * expected names and phases, while sounds and log lines are read back from the stage. A
 * parameterised fixture repeats the load on two screen sizes, and there the size has to be set
 * before the layer is created.
 */
#include <string>
#include <utility>
#include <vector>

#include "FrameworkStage.h"
#include "depends/StudioLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/GLTestContext.h"

using namespace engine;
using engine::ui::CheckBox;
using engine::ui::Widget;

namespace framework_test {
namespace {

// Has to stay equal to the "sound" entries in kLayout: the raw string cannot refer to this
// constant, and the tests compare the names of played effects with it.
constexpr const char* kClickSound = "sound/ui/button_common2.mp3";

// A small screen: a button with a sound that slides in with "in", one without a sound, a
// button inside a group, a check box, a text, and a bar pinned to the top edge.
const char* const kLayout = R"({
  "format": "makeover-layout", "version": 1,
  "root": { "type": "Node", "name": "root", "size": [640, 960], "children": [
    { "type": "Button", "name": "btn_play", "actionTag": 1, "position": [320, 480],
      "anchor": [0.5, 0.5], "normal": "studio/studio_ui/public/public_btn_home.png",
      "sound": "sound/ui/button_common2.mp3" },
    { "type": "Button", "name": "btn_quiet", "actionTag": 2, "position": [320, 200],
      "anchor": [0.5, 0.5], "normal": "studio/studio_ui/public/public_btn_map.png" },
    { "type": "Node", "name": "group", "actionTag": 3, "position": [0, 0], "children": [
      { "type": "Button", "name": "btn_nested", "actionTag": 4, "position": [100, 700],
        "anchor": [0.5, 0.5], "normal": "studio/studio_ui/public/public_btn_rate.png",
        "sound": "sound/ui/button_common2.mp3" } ] },
    { "type": "CheckBox", "name": "box_music", "actionTag": 5, "position": [540, 700],
      "anchor": [0.5, 0.5], "background": "studio/studio_ui/public/public_btn_music.png",
      "cross": "studio/studio_ui/public/public_btn_music_off.png" },
    { "type": "Text", "name": "title", "actionTag": 6, "position": [320, 900], "text": "Hello" },
    { "type": "Panel", "name": "top_bar", "actionTag": 7, "position": [0, 960],
      "anchor": [0, 1], "size": [640, 100],
      "layout": { "edges": ["left", "top"], "margins": { "left": 0, "top": 0 } } } ] },
  "animation": { "duration": 100,
    "timelines": [
      { "actionTag": 1, "property": "position",
        "frames": [ { "frame": 0, "value": [320, -100] }, { "frame": 30, "value": [320, 480] } ] },
      { "actionTag": 2, "property": "rotation",
        "frames": [ { "frame": 40, "value": 0 }, { "frame": 100, "value": 90 } ] } ],
    "animations": [ { "name": "in", "start": 0, "end": 30 },
                    { "name": "standby", "start": 40, "end": 100 } ] }
})";

// Writes down what reaches the layer's two handlers.
class RecordingStudioLayer : public StudioLayer {
public:
    // Builds in two steps. If loading fails, nothing else owns the layer yet, so it is deleted
    // here and the caller gets null. On success the autorelease pool holds the reference, so a
    // caller that wants to keep the layer has to run it or retain it before the pool is cleared.
    static RecordingStudioLayer* create(const std::string& path) {
        auto* layer = new RecordingStudioLayer();
        if (!layer->initWithCSBFile(path)) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    // Records each phase it is given, not just the release, so that tests can look at order and
    // cancellation. It does not call the base handler, so a click sound heard in a test does not
    // depend on this method.
    void onButtonClick(Ref* sender, Widget::TouchEventType type) override {
        buttons.emplace_back(static_cast<Node*>(sender)->getName(), type);
    }
    void onCheckBoxClick(Ref* sender, CheckBox::EventType type) override {
        boxes.emplace_back(static_cast<Node*>(sender)->getName(), type);
    }

    // Both lists keep arrival order and are not emptied between taps, so a later check also sees
    // the earlier ones.
    std::vector<std::pair<std::string, Widget::TouchEventType>> buttons;
    std::vector<std::pair<std::string, CheckBox::EventType>> boxes;
};

class StudioLayerTest : public FrameworkStage {
protected:
    // The skip returns from this method before the layout is written, and the test body does not
    // run either. The file has a .csb name but holds the JSON text of kLayout.
    void SetUp() override {
        FrameworkStage::SetUp();
        if (!testsupport::GLTestContext::renderer()) GTEST_SKIP() << "no headless GL";
        _layoutPath = _files.write("screens/test_screen.csb", kLayout);
    }

    // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value. The caller does not own the returned pointer.
    RecordingStudioLayer* showScreen() {
        RecordingStudioLayer* layer = RecordingStudioLayer::create(_layoutPath);
        EXPECT_NE(layer, nullptr);
        runWith(layer);
        return layer;
    }

    // Keeps the releases that count as clicks, in order. A full tap gives its name once; a press
    // that ends in CANCELED gives nothing.
    std::vector<std::string> buttonEnds(const RecordingStudioLayer* layer) const {
        std::vector<std::string> names;
        for (const auto& [name, type] : layer->buttons) {
            if (type == Widget::TouchEventType::ENDED) names.push_back(name);
        }
        return names;
    }

    testsupport::ScopedTempDir _files;
    std::string _layoutPath;
};

TEST_F(StudioLayerTest, LoadsTheLayoutIntoTheUILayerWithItsTimeline) {
    RecordingStudioLayer* layer = showScreen();
    ASSERT_NE(layer->getRootNode(), nullptr);
    EXPECT_TRUE(layer->getUILayer()->isAncestorOf(layer->getRootNode()));
    ASSERT_NE(layer->getTimeline(), nullptr);
    EXPECT_NE(layer->findButton("btn_play"), nullptr);
    // This button sits inside "group", so the search has to go deeper than the root's direct
    // children.
    EXPECT_NE(layer->findButton("btn_nested"), nullptr);
    EXPECT_NE(layer->findCheckBox("box_music"), nullptr);
    ASSERT_NE(layer->findText("title"), nullptr);
    EXPECT_EQ(layer->findText("box_music"), nullptr) << "a check box is not a text";
    EXPECT_EQ(layer->findViewByName("group"), nullptr) << "a plain node is not a widget";
    // The static search returns any node, while the find methods above also require a widget of
    // the right type.
    EXPECT_NE(StudioLayer::findNodeByName(layer->getRootNode(), "group"), nullptr);
    EXPECT_EQ(layer->findViewByName("nothing"), nullptr);
}

TEST_F(StudioLayerTest, EveryButtonReportsEveryPhaseAndPlaysItsOwnSoundOnRelease) {
    RecordingStudioLayer* layer = showScreen();
    tapNode(layer->findButton("btn_play"));
    // A tap gives at least BEGAN and ENDED; the lower bound leaves room for phases in between.
    ASSERT_GE(layer->buttons.size(), 2u);
    EXPECT_EQ(layer->buttons.front(),
              std::make_pair(std::string("btn_play"), Widget::TouchEventType::BEGAN));
    EXPECT_EQ(buttonEnds(layer), std::vector<std::string>{"btn_play"});
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{kClickSound});

    // Separates the sounds of the next tap from those of the last. The button records are not
    // cleared, which is why the next check lists both names.
    sound->clearRequests();
    tapNode(layer->findButton("btn_quiet"));
    EXPECT_EQ(buttonEnds(layer), (std::vector<std::string>{"btn_play", "btn_quiet"}));
    EXPECT_TRUE(effectsPlayed().empty()) << "a button without a sound plays none";

    tapNode(layer->findButton("btn_nested"));
    EXPECT_EQ(buttonEnds(layer).back(), "btn_nested");
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{kClickSound});
}

TEST_F(StudioLayerTest, APressReleasedOutsideIsCancelledAndPlaysNothing) {
    RecordingStudioLayer* layer = showScreen();
    // A zero offset from the anchor is the middle of this button, whose anchor is (0.5, 0.5).
    touchDown(layer->findButton("btn_play")->convertToWorldSpaceAR(Vec2(0, 0)));
    touchMove(Vec2(20, 20));
    touchUp(Vec2(20, 20));
    EXPECT_TRUE(buttonEnds(layer).empty());
    ASSERT_FALSE(layer->buttons.empty());
    EXPECT_EQ(layer->buttons.back().second, Widget::TouchEventType::CANCELED);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(StudioLayerTest, CheckBoxesReportSelectedThenUnselected) {
    RecordingStudioLayer* layer = showScreen();
    CheckBox* box = layer->findCheckBox("box_music");
    tapNode(box);
    tapNode(box);
    using E = CheckBox::EventType;
    // The box starts unselected, so the first tap selects it and the second undoes that.
    EXPECT_EQ(layer->boxes, (std::vector<std::pair<std::string, E>>{{"box_music", E::SELECTED},
                                                                    {"box_music", E::UNSELECTED}}));
    // Check box touches must not reach the button handler as well.
    EXPECT_TRUE(layer->buttons.empty());
}

TEST_F(StudioLayerTest, PlaysTimelinesByNameOnceOrLooped) {
    RecordingStudioLayer* layer = showScreen();
    ui::Button* play = layer->findButton("btn_play");
    EXPECT_TRUE(layer->playAction("in", false));
    // The two keys are 580 points and 30 frames apart, about 19 points a frame, so after one step
    // from -100 the button is still below zero.
    step();
    EXPECT_LT(play->getPositionY(), 0.0f) << "the slide starts below the screen";
    wait(0.6f);
    EXPECT_NEAR(play->getPositionY(), 480.0f, 0.5f);
    EXPECT_FALSE(layer->isTimelinePlaying());

    ui::Button* quiet = layer->findButton("btn_quiet");
    EXPECT_TRUE(layer->playAction("standby", true));
    // The wait for "in" already needs 30 frames to fit in 0.6 s, so at least 50 a second. At that
    // rate the 60 frames of "standby" take at most 1.2 s, and 1.5 s reaches past the end.
    wait(1.5f);
    EXPECT_TRUE(layer->isTimelinePlaying()) << "a looped play goes on past its end";
    EXPECT_GT(quiet->getRotation(), 0.0f);
    EXPECT_NEAR(play->getPositionY(), 480.0f, 0.5f) << "standby has no key for btn_play";

    EXPECT_FALSE(layer->playAction("nonexistent", false));
    EXPECT_TRUE(logged("nonexistent"));
}

TEST_F(StudioLayerTest, HandlersGivenToTheWiringReplaceTheLayersOwn) {
    RecordingStudioLayer* layer = showScreen();
    std::vector<std::string> own;
    // The lambda refers to a local list, so no button may be touched once the test body has
    // returned.
    layer->setClickForBtns(layer->getRootNode(), [&own](Ref* sender, Widget::TouchEventType t) {
        if (t == Widget::TouchEventType::ENDED)
            own.push_back(static_cast<Node*>(sender)->getName());
    });
    tapNode(layer->findButton("btn_play"));
    EXPECT_EQ(own, std::vector<std::string>{"btn_play"});
    // The given handler takes the place of the layer's own instead of being called beside it.
    EXPECT_TRUE(layer->buttons.empty());
    EXPECT_TRUE(effectsPlayed().empty()) << "the handler decides about sounds";
}

TEST_F(StudioLayerTest, AFileThatDoesNotLoadFailsTheInitialisation) {
    EXPECT_EQ(RecordingStudioLayer::create(_files.path() + "screens/missing.csb"), nullptr);
    EXPECT_TRUE(logged("missing.csb"));
    // Here the file exists but cannot be parsed, a different failure from the absent file above,
    // and it goes through StudioLayer's own factory.
    const std::string broken = _files.write("screens/broken.csb", "{ not json");
    EXPECT_EQ(StudioLayer::createWithCSB(broken), nullptr);
}

TEST_F(StudioLayerTest, TheBackgroundSitsInTheBackgroundLayerAndChangesItsPicture) {
    RecordingStudioLayer* layer = showScreen();
    layer->setBackground("content/home/home_bg.png");
    Sprite* background = layer->getBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getParent(), layer->getBgLayer());
    EXPECT_NEAR(background->getPositionX(), CMVisibleRect::getDesignCenter().x, 0.01f);
    EXPECT_NEAR(background->getPositionY(), CMVisibleRect::getDesignCenter().y, 0.01f);
    // Kept to compare addresses; it is not dereferenced after the picture changes.
    Texture2D* first = background->getTexture();

    layer->setBackground("content/default/studio_loading.jpg");
    // The second call reuses the sprite: same pointer, another texture, and still one child in the
    // background layer.
    EXPECT_EQ(layer->getBackground(), background);
    EXPECT_NE(background->getTexture(), first);
    EXPECT_EQ(layer->getBgLayer()->getChildrenCount(), 1u);
}

// The parameter is the screen's width and height in that order.
class StudioLayerScreenTest : public StudioLayerTest,
                              public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(StudioLayerScreenTest, DesignContentIsCentredAndPinnedContentKeepsToItsEdge) {
    // Set before the layer is built and the visible rect is read, so that both see the same
    // screen.
    useScreen(GetParam().first, GetParam().second);
    RecordingStudioLayer* layer = showScreen();
    const Rect visible = CMVisibleRect::getVisibleRect();
    const Vec2 centre = CMVisibleRect::getDesignCenter();

    // The layout gives the root 640 by 960, yet it has to end up as large as the visible area.
    EXPECT_NEAR(layer->getRootNode()->getContentSize().width, visible.size.width, 0.01f);
    EXPECT_NEAR(layer->getRootNode()->getContentSize().height, visible.size.height, 0.01f);
    const Vec2 offset = CMVisibleRect::getDesignOffset();
    // No timeline moves this button and its group sits at (0, 0), so its place is the design
    // offset plus its own (100, 700).
    const Vec2 nested = layer->findButton("btn_nested")->convertToWorldSpaceAR(Vec2(0, 0));
    EXPECT_NEAR(nested.x, offset.x + 100, 0.01f);
    EXPECT_NEAR(nested.y, offset.y + 700, 0.01f);

    Node* bar = StudioLayer::findNodeByName(layer->getRootNode(), "top_bar");
    // Node space starts at the lower left corner, so (0, height) is the top left one, the corner
    // the layout pins.
    const Vec2 barTopLeft = bar->convertToWorldSpace(Vec2(0, bar->getContentSize().height));
    EXPECT_NEAR(barTopLeft.x, visible.getMinX(), 0.01f);
    EXPECT_NEAR(barTopLeft.y, visible.getMaxY(), 0.01f);

    // The timeline's design coordinates land on the centred design area too.
    layer->playAction("in", false);
    wait(0.6f);
    // The last key of "in" is (320, 480), the middle of the 640 by 960 design, so the button has
    // to end on the design centre.
    const Vec2 played = layer->findButton("btn_play")->convertToWorldSpaceAR(Vec2(0, 0));
    EXPECT_NEAR(played.x, centre.x, 0.5f);
    EXPECT_NEAR(played.y, centre.y, 0.5f);
}

// The design's width is 0.67 of its height. The first screen is narrower in shape (0.56) and the
// second wider (0.75), so the offset is tried on both sides of the design's shape.
INSTANTIATE_TEST_SUITE_P(Screens, StudioLayerScreenTest,
                         ::testing::Values(std::make_pair(750.0f, 1334.0f),
                                           std::make_pair(768.0f, 1024.0f)));

}  // namespace
}  // namespace framework_test
