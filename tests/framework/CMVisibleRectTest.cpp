/*
 * Checks where CMVisibleRect places nodes when the screen's shape differs from the 640x960 design
 * area. The parameterised tests run on one taller and one wider screen, and compare the results
 * with sizes worked out by hand. Two further tests use the stage fixture directly, for the default
 * screen and for a null node. Positions are compared relative to the visible area's origin, with a
 * tolerance of 0.01 points.
 */
#include <vector>

#include "FrameworkStage.h"
#include "depends/CMVisibleRect.h"
#include "engine/core/Node.h"

using namespace engine;

namespace framework_test {
namespace {

using B = CMVisibleRect::BorderType;

// One screen shape with its expected result. The frame size is the input for useScreen, and the
// visible size is in design points.
struct Screen {
    const char* name;
    float frameWidth;
    float frameHeight;
    // What the 640x960 design area becomes on it, worked out by hand (the view rounds the
    // grown axis up to whole points).
    float visibleWidth;
    float visibleHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Screen. Failures then show the screen's name and size instead of raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name << " " << screen.frameWidth << "x" << screen.frameHeight;
}

// A phone taller than 2:3 (the width is kept, the height grows) and a tablet wider than 2:3
// (the height is kept, the width grows).
const Screen kTaller{"taller", 750, 1334, 640, 1139};  // 1334 * 640 / 750 = 1138.35
const Screen kWider{"wider", 768, 1024, 720, 960};     // 768 * 960 / 1024

class CMVisibleRectTest : public FrameworkStage, public ::testing::WithParamInterface<Screen> {
protected:
    // The stage is set up first and then switched to the screen under test, so every body starts
    // with the new visible area in place.
    void SetUp() override {
        FrameworkStage::SetUp();
        useScreen(GetParam().frameWidth, GetParam().frameHeight);
    }
};

TEST_P(CMVisibleRectTest, TheWholeDesignAreaShowsCentredInTheVisibleArea) {
    const Screen& screen = GetParam();
    const Rect visible = CMVisibleRect::getVisibleRect();
    EXPECT_NEAR(visible.size.width, screen.visibleWidth, 0.01f);
    EXPECT_NEAR(visible.size.height, screen.visibleHeight, 0.01f);
    // Neither axis may fall below the design size, or part of the design area would be cut off.
    EXPECT_GE(visible.size.width, 640.0f - 0.01f);
    EXPECT_GE(visible.size.height, 960.0f - 0.01f);

    const Vec2 offset = CMVisibleRect::getDesignOffset();
    // The extra space is split evenly on both sides. On the taller screen the offset from the
    // origin is 0 and (1139 - 960) / 2 = 89.5, on the wider one (720 - 640) / 2 = 40 and 0.
    EXPECT_NEAR(offset.x, visible.origin.x + (screen.visibleWidth - 640) / 2, 0.01f);
    EXPECT_NEAR(offset.y, visible.origin.y + (screen.visibleHeight - 960) / 2, 0.01f);
    const Vec2 centre = CMVisibleRect::getDesignCenter();
    EXPECT_NEAR(centre.x, visible.getMidX(), 0.01f);
    EXPECT_NEAR(centre.y, visible.getMidY(), 0.01f);
}

TEST_P(CMVisibleRectTest, EachBorderTypePlacesFromItsEdge) {
    const Screen& screen = GetParam();
    const Rect visible = CMVisibleRect::getVisibleRect();
    const float left = visible.getMinX();
    const float bottom = visible.getMinY();
    // The far edges come from the hand-worked sizes and not from the rectangle under test, so a
    // wrong visible size shows up here too.
    const float right = left + screen.visibleWidth;
    const float top = bottom + screen.visibleHeight;
    const float designX = left + (screen.visibleWidth - 640) / 2;
    const float designY = bottom + (screen.visibleHeight - 960) / 2;

    struct Case {
        int borderX;
        int borderY;
        Vec2 given;
        Vec2 expected;
    };
    // Left and bottom borders add the given distance to their edge, while right and top subtract
    // it, so positive values point inwards. On the wider screen, design x 320 lands at 40 + 320 =
    // 360 from the left edge, and right x 16 at 720 - 16 = 704. Negative values are not clamped:
    // -30 from the bottom lies below the visible area.
    const std::vector<Case> cases = {
        {B::kBorderDesign, B::kBorderDesign, {320, 480}, {designX + 320, designY + 480}},
        {B::kBorderDesign, B::kBorderDesign, {320, -250}, {designX + 320, designY - 250}},
        {B::kBorderLeft, B::kBorderDesign, {80, 430}, {left + 80, designY + 430}},
        {B::kBorderRight, B::kBorderTop, {16, 100}, {right - 16, top - 100}},
        {B::kBorderDesign, B::kBorderBottom, {320, 0}, {designX + 320, bottom}},
        {B::kBorderDesign, B::kBorderBottom, {320, -30}, {designX + 320, bottom - 30}},
        {B::kBorderLeft, B::kBorderBottom, {10, 10}, {left + 10, bottom + 10}},
        {B::kBorderRight, B::kBorderDesign, {10, 0}, {right - 10, designY}},
        {B::kBorderDesign, B::kBorderTop, {0, 10}, {designX, top - 10}},
    };
    for (const Case& c : cases) {
        // Both placing functions must give the same position for the same borders.
        for (bool adapted : {false, true}) {
            // A fresh node for each round keeps a position from an earlier case from hiding a call
            // that did nothing.
            RefPtr<Node> node(Node::create());
            if (adapted) {
                CMVisibleRect::setPositionAdapted(node.get(), c.given.x, c.given.y, c.borderX,
                                                  c.borderY);
            } else {
                CMVisibleRect::setPosition(node.get(), c.given, c.borderX, c.borderY);
            }
            SCOPED_TRACE(::testing::Message()
                         << screen.name << " borders " << c.borderX << "/" << c.borderY << " at "
                         << c.given.x << "," << c.given.y << (adapted ? " adapted" : ""));
            EXPECT_NEAR(node->getPositionX(), c.expected.x, 0.01f);
            EXPECT_NEAR(node->getPositionY(), c.expected.y, 0.01f);
        }
    }
}

TEST_P(CMVisibleRectTest, DefaultBordersAreTheDesignArea) {
    RefPtr<Node> node(Node::create());
    // Leaving the borders out must mean the design area on both axes.
    CMVisibleRect::setPosition(node.get(), 10, 20);
    const Vec2 offset = CMVisibleRect::getDesignOffset();
    EXPECT_NEAR(node->getPositionX(), offset.x + 10, 0.01f);
    EXPECT_NEAR(node->getPositionY(), offset.y + 20, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CMVisibleRectTest, ::testing::Values(kTaller, kWider),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // just letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// Runs on the plain stage without useScreen. The visible area equals the design area there, so
// both offsets are 0.
TEST_F(FrameworkStage, VisibleRectOnTheDesignShapeIsTheDesignArea) {
    EXPECT_NEAR(CMVisibleRect::getDesignOffset().x, 0, 0.01f);
    EXPECT_NEAR(CMVisibleRect::getDesignOffset().y, 0, 0.01f);
    EXPECT_NEAR(CMVisibleRect::getVisibleRect().size.width, 640, 0.01f);
    EXPECT_NEAR(CMVisibleRect::getVisibleRect().size.height, 960, 0.01f);
}

TEST_F(FrameworkStage, PlacingNoNodeIsLoggedNotFatal) {
    CMVisibleRect::setPosition(nullptr, 1, 2);
    EXPECT_TRUE(logged("CMVisibleRect"));
}

}  // namespace
}  // namespace framework_test
