// What the map shows when it opens: the booths, the decorations, the top bar and the strip,
// and the tap box of a booth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "MapStage.h"
#include "UIButtonLayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/AnimationState.h"

namespace map_test {
namespace {

using MapBuildTest = MapStage;

// Takes the expected values from the place table itself, so it checks that the map follows the
// table, not that the table holds certain numbers. On the taller screen each booth is raised by
// (1088 - 960) / 2 = 64 points; on the design screen the raise is 0. As in the other tests not
// concerned with a first visit, laterVisit comes before openMap.
TEST_F(MapBuildTest, TheFiveBoothsStandWhereThePlaceTableSaysOnATallScreenToo) {
    for (const float screenHeight : {960.0f, 1088.0f}) {
        useScreen(640, screenHeight);
        laterVisit(Vec2());
        ASSERT_NO_FATAL_FAILURE(openMap());
        const float raise = (screenHeight - 960) / 2;
        // Must stop the test on a wrong count, since the loop indexes this list.
        ASSERT_EQ(map->getPlaceSkeletons().size(), 5u);
        for (int i = 0; i < MapScene::kPlaceCount; ++i) {
            const MapScene::_ModelInfo& info = MapScene::_modelInfos[i];
            engine::spine::SkeletonAnimation* booth = place(i);
            ASSERT_NE(booth, nullptr) << "place " << i;
            // The booth found by place and the one in the list at the same index must be the same
            // node.
            EXPECT_EQ(map->getPlaceSkeletons()[i], booth);
            EXPECT_EQ(booth->getPosition(), info.position + Vec2(0, raise)) << "place " << i;
            EXPECT_FLOAT_EQ(booth->getScale(), info.scale);
            EXPECT_EQ(booth->getLocalZOrder(), info.localZ);
            engine::spine::TrackEntry* track = booth->getCurrent(0);
            ASSERT_NE(track, nullptr);
            EXPECT_EQ(track->animation->getName(), "animation");
            EXPECT_TRUE(track->loop);
        }
        EXPECT_EQ(director()->getRunningScene()->getName(), "MapScene");
    }
}

// The only test here without laterVisit, so the map opens as on a first visit: scrolled fully to
// the right, at 640 - 2048 = -1408. Opening also stores that offset and clears the first-visit
// flag, both static and so shared by later maps.
TEST_F(MapBuildTest, TheFirstMapOfARunOpensAtTheRightEndOfTheStrip) {
    ASSERT_NO_FATAL_FAILURE(openMap());
    // Two strip pictures of 1024 points on a 640-point screen.
    EXPECT_EQ(offset(), Vec2(640 - 2048, 0));
    EXPECT_EQ(MapScene::_vScrollOffset, Vec2(640 - 2048, 0));
    EXPECT_FALSE(MapScene::_isFirst);
    EXPECT_NE(map->getStripView()->getExtraLeft(), nullptr);
    EXPECT_EQ(map->getStripView()->getExtraRight()->getPosition().x, 2048);
}

// Follows the swing frame by frame and keeps for each shine the widest angle seen and the first
// direction it turned.
TEST_F(MapBuildTest, ShinesSwingBackAndForthEachByItsOwnAngleAndPace) {
    laterVisit(Vec2());
    ASSERT_NO_FATAL_FAILURE(openMap());
    std::vector<engine::Node*> shines;
    for (engine::Node* child : container()->getChildren()) {
        // The shines are recognised by their z order of 1 in the container.
        if (child->getLocalZOrder() == 1) shines.push_back(child);
    }
    ASSERT_EQ(shines.size(), 8u);
    // The anchor lies almost at the top edge, so the picture swings from there like something hung
    // up.
    EXPECT_EQ(shines.front()->getAnchorPoint(), Vec2(0.42f, 0.99f));

    std::vector<float> widest(shines.size(), 0.0f);
    std::vector<float> sign(shines.size(), 0.0f);
    // 305 frames, a little over five seconds at 60 frames a second.
    for (int frame = 0; frame < 60 * 5 + 5; ++frame) {
        step();
        for (size_t i = 0; i < shines.size(); ++i) {
            const float rotation = shines[i]->getRotation();
            if (std::fabs(rotation) > widest[i]) widest[i] = std::fabs(rotation);
            if (sign[i] == 0 && rotation != 0) sign[i] = rotation > 0 ? 1.0f : -1.0f;
        }
    }
    std::set<int> distinctAngles;
    for (size_t i = 0; i < shines.size(); ++i) {
        // Within five seconds every shine reaches its turning point at 10 to 20 degrees (seen
        // to within the 1/6 degree it turns in a frame at most).
        EXPECT_GE(widest[i], 10.0f - 0.2f) << "shine " << i + 1;
        EXPECT_LE(widest[i], 20.0f + 0.01f) << "shine " << i + 1;
        // Angles are compared in hundredths of a degree, so 12.34 is kept as 1234.
        distinctAngles.insert(static_cast<int>(widest[i] * 100));
    }
    // Asks only for two different angles among the eight, as some may coincide.
    EXPECT_GT(distinctAngles.size(), 1u);
    // A sign still at 0 would mean a shine that never turned.
    EXPECT_EQ(std::count(sign.begin(), sign.end(), 0.0f), 0);
}

// Tells the pieces apart by z order alone, 50 for the lights and 4 for the stool, so giving
// another piece one of these orders would upset the counts.
TEST_F(MapBuildTest, LightsAndTheStoolStandOnTheStrip) {
    laterVisit(Vec2());
    ASSERT_NO_FATAL_FAILURE(openMap());
    int lights = 0, stools = 0;
    for (engine::Node* child : container()->getChildren()) {
        if (child->getLocalZOrder() == 50) ++lights;
        if (child->getLocalZOrder() == 4) {
            ++stools;
            EXPECT_EQ(child->getPosition(), Vec2(1314.58f, 359.9f));
        }
    }
    EXPECT_EQ(lights, 3);
    EXPECT_EQ(stools, 1);
}

// The bar has to come after the tap layer among the UI layer's children, so that the full-screen
// tap layer does not cover its buttons.
TEST_F(MapBuildTest, TheTopBarHidesItsMapButtonAndLiesAboveTheTapLayer) {
    laterVisit(Vec2());
    ASSERT_NO_FATAL_FAILURE(openMap());
    UIButtonLayer* bar = map->getTopBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->findViewByName("public_btn_map"), nullptr);
    EXPECT_FALSE(bar->findViewByName("public_btn_map")->isVisible());
    EXPECT_TRUE(bar->findViewByName("public_btn_home")->isVisible());
    EXPECT_TRUE(showsAnimation(bar->getTimeline(), "in"));

    const auto& ui = map->getUILayer()->getChildren();
    const auto tapLayer = std::find(ui.begin(), ui.end(), map->getTapLayer());
    const auto topBar = std::find(ui.begin(), ui.end(), bar);
    // Both searches must succeed before the positions are compared, as an end iterator would give
    // a meaningless distance.
    ASSERT_NE(tapLayer, ui.end());
    ASSERT_NE(topBar, ui.end());
    EXPECT_LT(tapLayer - ui.begin(), topBar - ui.begin());
    EXPECT_EQ(map->getTapLayer()->getContentSize(), engine::Size(640, 960));
    EXPECT_EQ(map->getTapLayer()->getDisplayedColor4B().a, 0);
}

// The box is the drawn bounds moved by the booth's position, with the scale left out. A booth
// drawn 200 points wide at scale 0.5 would still have a box 200 wide, not 100.
TEST_F(MapBuildTest, ABoothsTapBoxIsWhatItDrewAtItsPositionButNotScaled) {
    laterVisit(Vec2());
    ASSERT_NO_FATAL_FAILURE(openMap());
    for (int i = 0; i < MapScene::kPlaceCount; ++i) {
        engine::spine::SkeletonAnimation* booth = place(i);
        // Brings the bones up to date first, so that both rectangles are measured on the same
        // pose.
        booth->updateWorldTransform();
        const engine::Rect drawn = booth->getSkeletonBounds();  // the node's own coordinates
        const engine::Rect box = map->getSkeletonBoundingBox(booth);
        EXPECT_NEAR(box.origin.x, booth->getPositionX() + drawn.origin.x, 0.01f) << i;
        EXPECT_NEAR(box.origin.y, booth->getPositionY() + drawn.origin.y, 0.01f) << i;
        EXPECT_NEAR(box.size.width, drawn.size.width, 0.01f) << i;
        EXPECT_NEAR(box.size.height, drawn.size.height, 0.01f) << i;
        // Booths drawn smaller than 1 are still tapped on their full size.
        if (booth->getScale() < 1) {
            // The extra point keeps rounding from passing a scaled box off as a full one.
            EXPECT_GT(box.size.width, drawn.size.width * booth->getScale() + 1) << i;
        }
    }
}

// With nothing drawn the bounds stay inverted, with a huge corner and a negative width. No x can
// be both at least 32767 and at most 32767 plus a negative number, so not even the corner itself
// counts as a hit.
TEST_F(MapBuildTest, ABoothThatNeverDrewHasABoxHoldingNoPoint) {
    laterVisit(Vec2());
    ASSERT_NO_FATAL_FAILURE(openMap());
    // A skeleton with slots but nothing to show in them.
    std::string folder = _writable.path();
    // The file names are appended directly, so the folder must end in a slash.
    if (folder.back() != '/') folder += '/';
    engine::FileUtils::getInstance().writeStringToFile(
        R"({"skeleton": {}, "bones": [{"name": "root"}],
            "slots": [{"name": "a", "bone": "root"}, {"name": "b", "bone": "root"}]})",
        folder + "empty.json");
    engine::FileUtils::getInstance().writeStringToFile(
        "\nempty.png\nsize: 4,4\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n",
        folder + "empty.atlas");
    auto* fresh = engine::spine::SkeletonAnimation::createWithJsonFile(folder + "empty.json",
                                                                       folder + "empty.atlas");
    ASSERT_NE(fresh, nullptr);
    // A position other than zero, to show that it does not shift the corner expected below.
    fresh->setPosition(200, 300);
    fresh->update(0.1f);
    const engine::Rect box = map->getSkeletonBoundingBox(fresh);
    EXPECT_EQ(box.origin, Vec2(32767, 32767));
    EXPECT_LT(box.size.width, 0);
    for (const Vec2& point : {Vec2(0, 0), Vec2(32767, 32767), Vec2(-100, 50)})
        EXPECT_FALSE(box.containsPoint(point));
}

}  // namespace
}  // namespace map_test
