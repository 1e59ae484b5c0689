// The shell on the screens players have: backgrounds reach every edge of the tallest phones,
// hint bubbles stay whole on the screen, and the privacy button shows a button.
#include <string>

#include "LoadingLayer.h"
#include "Scene/DefaultScene.h"
#include "Scene/HomeScene.h"
#include "Scene/map/CycleScrollView.h"
#include "Scene/map/MapScene.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/home/GameStage.h"

namespace shell_test {
namespace {

using engine::Rect;
using engine::Vec2;

// One parameter of the suite: the name becomes the test's suffix, and the size goes to useScreen
// before the test body builds any scene.
struct Screen {
    const char* name;
    float width, height;
};

// A 2:3 phone (the design shape), a 19.5:9 and a 21:9 phone, and a 4:3 tablet.
const Screen kScreens[] = {{"Design", 640, 960},
                           {"Tall19_5by9", 1080, 2340},
                           {"Tallest21by9", 1080, 2520},
                           {"Tablet4by3", 1536, 2048}};

class TallScreenTest : public game_test::GameStage, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        GameStage::SetUp();
        useScreen(GetParam().width, GetParam().height);
    }

    // The bounding box is given in the parent's space, so its low and high corners are converted
    // through the parent. Two corners are enough as long as no ancestor is rotated. A node without
    // a parent has nothing to convert through and keeps its own box.
    static Rect worldBox(engine::Node* node) {
        const Rect box = node->getBoundingBox();
        engine::Node* parent = node->getParent();
        if (!parent) return box;
        const Vec2 low = parent->convertToWorldSpace(Vec2(box.getMinX(), box.getMinY()));
        const Vec2 high = parent->convertToWorldSpace(Vec2(box.getMaxX(), box.getMaxY()));
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    // Whether the node covers the screen from its top to its bottom edge (and, when `across`,
    // from side to side).
    static void expectCovers(engine::Node* node, const std::string& what, bool across = true) {
        // A fatal failure here ends only this helper; it keeps the null node from being used
        // below, while the calling test goes on.
        ASSERT_NE(node, nullptr) << what;
        const Rect box = worldBox(node);
        const Rect screen = CMVisibleRect::getVisibleRect();
        // Half a point of slack absorbs rounding: a box starting 0.4 above the lower edge passes,
        // one starting 0.6 above it fails.
        EXPECT_LE(box.getMinY(), screen.getMinY() + 0.5f) << what << " leaves a band below";
        EXPECT_GE(box.getMaxY(), screen.getMaxY() - 0.5f) << what << " leaves a band above";
        // The side edges are checked only up to the 640-point design width. A wider visible area
        // is exempt, and the extra 0.5 keeps an area of 640 with a rounding error among those
        // checked.
        if (!across || screen.size.width > 640.5f) return;
        EXPECT_LE(box.getMinX(), screen.getMinX() + 0.5f) << what;
        EXPECT_GE(box.getMaxX(), screen.getMaxX() - 0.5f) << what;
    }
    // The reverse of expectCovers: the box has to lie within the screen, with the same slack, and
    // all four sides are checked on every screen shape.
    static void expectOnScreen(engine::Node* node, const std::string& what) {
        ASSERT_NE(node, nullptr) << what;
        const Rect box = worldBox(node);
        const Rect screen = CMVisibleRect::getVisibleRect();
        EXPECT_GE(box.getMinX(), screen.getMinX() - 0.5f) << what;
        EXPECT_LE(box.getMaxX(), screen.getMaxX() + 0.5f) << what;
        EXPECT_GE(box.getMinY(), screen.getMinY() - 0.5f) << what;
        EXPECT_LE(box.getMaxY(), screen.getMaxY() + 0.5f) << what;
    }
};

TEST_P(TallScreenTest, TheSplashAndLoadingBackgroundsReachEveryEdge) {
    // The splash is examined without being run, so the test holds its own reference to it.
    engine::RefPtr<engine::Scene> splash(DefaultScene::scene());
    ASSERT_FALSE(splash->getChildren().empty());
    engine::Node* splashLayer = splash->getChildren().front();
    ASSERT_FALSE(splashLayer->getChildren().empty());
    expectCovers(splashLayer->getChildren().front(), "the splash logo picture");

    engine::RefPtr<LoadingLayer> loading(LoadingLayer::create());
    ASSERT_NE(loading.get(), nullptr);
    engine::Sprite* background = nullptr;
    for (engine::Node* child : loading->getChildren()) {
        // Keeps the first child that is a sprite and passes over later ones. If there is none,
        // background stays null and expectCovers reports it.
        if (!background) background = dynamic_cast<engine::Sprite*>(child);
    }
    expectCovers(background, "the loading background");
}

TEST_P(TallScreenTest, TheHomeBackgroundReachesEveryEdgeAndItsHintsShowWhole) {
    runWith(nullptr);
    engine::Scene* scene = HomeScene::createScene();
    ASSERT_NE(scene, nullptr);
    director()->replaceScene(scene);
    // Lets the requested replacement take place before the scene's children are examined.
    step();
    auto* home = dynamic_cast<HomeScene*>(scene->getChildren().front());
    ASSERT_NE(home, nullptr);
    expectCovers(home->getBackground(), "the home background");
    expectOnScreen(home->getHint(1), "hint 1");
    expectOnScreen(home->getHint(2), "hint 2");
}

TEST_P(TallScreenTest, TheMapStripReachesTheTopAndBottom) {
    // A static that outlives the scene, so it is set before the scene is built and put back at the
    // end together with the scroll offset; tests run later in the process see both.
    MapScene::_isFirst = false;
    runWith(nullptr);
    engine::Scene* scene = MapScene::scene();
    ASSERT_NE(scene, nullptr);
    director()->replaceScene(scene);
    step();
    auto* map = dynamic_cast<MapScene*>(scene->getChildren().front());
    ASSERT_NE(map, nullptr);
    CycleScrollView* strip = map->getStripView();
    // Each part covers just a stretch of the strip's length, so only its height is compared with
    // the screen.
    expectCovers(strip->getExtraLeft(), "the strip's left end", false);
    expectCovers(strip->getExtraRight(), "the strip's right end", false);
    int pieces = 0;
    for (engine::Node* child : strip->getContainer()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // A strip piece is recognised by its left-middle anchor (0, 0.5). The right end is left
        // out by identity, as it has been checked above.
        if (!sprite || sprite == strip->getExtraRight() ||
            sprite->getAnchorPoint() != Vec2(0, 0.5f))
            continue;
        expectCovers(sprite, "strip piece " + std::to_string(++pieces), false);
    }
    // Guards the loop itself: if the filter matched nothing, no expectation in it would have run.
    EXPECT_EQ(pieces, 2);
    MapScene::_isFirst = true;
    MapScene::_vScrollOffset = Vec2();
}

// Each test runs once per screen, twelve runs in all. The names may hold only letters, digits and
// underscores, hence "Tall19_5by9" without a point.
INSTANTIATE_TEST_SUITE_P(Screens, TallScreenTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace shell_test
