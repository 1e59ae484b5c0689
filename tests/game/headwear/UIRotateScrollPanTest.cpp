// The pendant designer's wheels under a finger: claiming, turning, spinning, snapping, the
// window of icons and the selection.
#include "Scene/headwear/component/UIRotateScrollPan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "HeadwearStage.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"

namespace headwear_test {
namespace {

// With a step of 60 degrees, six icons fill a turn. Many expected numbers below follow from these
// values, such as icon 1 at 60 degrees, so a change here means working them out again.
constexpr float kRadius = 80;
constexpr float kStep = 60;
const Vec2 kCentre(320, 480);

// A test writes its own icon files, builds a wheel from them, then turns it by touch or by setting
// the container's rotation, and steps frames so the wheel can spin, snap and choose. Selections
// reported through the callback gather in a list in the order they came. The helpers that read the
// wheel go through the wheel member, which makeWheel does not set: a test must store the result
// there first.
class UIRotateScrollPanTest : public HeadwearStage {
protected:
    // Icons "<writable>/wheel/icon_<n>.png" for first..last, 20x20, except `missing`.
    std::string writeIcons(int first, int last, int missing = -1) {
        // Calls within a test share this folder, so files from an earlier call stay and those with
        // the same number are overwritten.
        const std::string folder = _writable.path() + "wheel";
        engine::FileUtils::getInstance().createDirectory(folder);
        std::vector<unsigned char> bytes(20 * 20 * 4, 200);
        engine::Image image;
        image.initWithRawData(bytes.data(), bytes.size(), 20, 20, engine::PixelFormat::RGBA8888);
        for (int n = first; n <= last; ++n) {
            if (n != missing) image.saveToFile(folder + "/icon_" + std::to_string(n) + ".png");
        }
        // The %d stays in the text for the wheel to fill in with each number.
        return folder + "/icon_%d.png";
    }

    // A wheel of `count` icons (0..count-1) at the centre of the screen, its selections noted.
    UIRotateScrollPan* makeWheel(int count, float scaleX = 1) {
        // The last index is included, hence count - 1 in both calls.
        UIRotateScrollPan* made =
            UIRotateScrollPan::create(writeIcons(0, count - 1), kRadius, kStep, 0, count - 1);
        made->setPosition(kCentre);
        made->setScaleX(scaleX);
        // Set before the wheel joins the scene, so a selection reported in its first frame is
        // noted too.
        made->setRotateEventCallBack([this, made](UIRotateScrollPan* sender, int index) {
            EXPECT_EQ(sender, made);
            selections.push_back(index);
        });
        scene->addChild(made);
        return made;
    }

    // Turning happens on the container inside the wheel; the wheel node's own rotation is not what
    // these tests read.
    float rotation() const { return wheel->getItemContainer()->getRotation(); }
    void expectOnAStep() const {
        // remainder measures from the nearest step, above or below. A rotation of 119.999 gives
        // -0.001, where fmod would give 59.999 and fail the check.
        const float rest = std::remainder(rotation(), kStep);
        EXPECT_NEAR(rest, 0, 1e-3) << "rotation " << rotation();
    }
    // The icon's angle relative to the marker, in [0, 360).
    int relativeAngle(int index) const {
        // Icon angles grow counter-clockwise and rotation clockwise, hence the subtraction: icon 1
        // at 60 degrees under a rotation of 70 gives -10, which becomes 350 below. The cast drops
        // fractions, so a result can be a degree off.
        const int angle =
            static_cast<int>(UIRotateScrollPan::angleOf(wheel->getIcon(index)) - rotation()) % 360;
        return angle < 0 ? angle + 360 : angle;
    }
    int shownIcons() const {
        int shown = 0;
        for (engine::Node* icon : wheel->getItemContainer()->getChildren())
            shown += icon->isVisible() ? 1 : 0;
        return shown;
    }

    UIRotateScrollPan* wheel = nullptr;
    std::vector<int> selections;
};

TEST_F(UIRotateScrollPanTest, IconsGoRoundTheCircleAStepApartAndMissingOnesAreLeftOut) {
    // Seven numbers but six files, as number 2 is never written.
    wheel = UIRotateScrollPan::create(writeIcons(0, 6, 2), kRadius, kStep, 0, 6);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->getItemCount(), 6);
    EXPECT_EQ(wheel->getWindowSize(), 6);
    EXPECT_EQ(wheel->getItemContainer()->getLocalZOrder(), 100);
    // Tags and angles close up over the missing picture: they run 0 to 5 with no gap, and there is
    // no tag 6.
    const struct {
        int tag, angle;
        bool shown;
    } expected[] = {{0, 0, true},   {1, 60, true},  {2, 120, true},
                    {3, 180, true}, {4, 240, true}, {5, 300, true}};
    for (const auto& e : expected) {
        engine::Node* icon = wheel->getIcon(e.tag);
        ASSERT_NE(icon, nullptr) << e.tag;
        EXPECT_EQ(UIRotateScrollPan::angleOf(icon), e.angle);
        EXPECT_EQ(icon->isVisible(), e.shown);
        EXPECT_NEAR(icon->getPositionX(), kRadius * std::cos(e.angle * M_PI / 180), 1e-3);
        EXPECT_NEAR(icon->getPositionY(), kRadius * std::sin(e.angle * M_PI / 180), 1e-3);
    }
    EXPECT_EQ(wheel->getIcon(6), nullptr);

    // More than a turn: those past 360 degrees wait hidden until the window shows them.
    UIRotateScrollPan* big = UIRotateScrollPan::create(writeIcons(0, 8), kRadius, kStep, 0, 8);
    // The limit is inclusive: icon 6 stands at 6 * 60 = 360 and still shows.
    EXPECT_TRUE(big->getIcon(6)->isVisible()) << "at 360";
    EXPECT_FALSE(big->getIcon(7)->isVisible()) << "at 420";
}

TEST_F(UIRotateScrollPanTest, OnlyPatternsWithOneNumberAreFilledIn) {
    const std::string folder = _writable.path() + "wheel/";
    writeIcons(1, 3);
    struct Case {
        std::string format;
        int icons;
    };
    // A single whole-number placeholder is filled in, whether written %d, %ld or %1d. A text
    // placeholder, two placeholders or none leave the wheel empty.
    const Case cases[] = {
        {folder + "icon_%d.png", 3},       {folder + "icon_%ld.png", 3},
        {folder + "icon_%1d.png", 3},      {folder + "icon_%s.png", 0},
        {folder + "icon_%d_%d.png", 0},    {folder + "icon.png", 0},
        {folder + "100%%_icon_%d.png", 0},  // a percent sign that is text: nothing by that name
    };
    for (const Case& c : cases) {
        _log.clear();
        UIRotateScrollPan* made = UIRotateScrollPan::create(c.format, kRadius, kStep, 1, 3);
        ASSERT_NE(made, nullptr) << c.format;
        EXPECT_EQ(made->getItemCount(), c.icons) << c.format;
    }
    UIRotateScrollPan* flat = UIRotateScrollPan::create(folder + "icon_%d.png", kRadius, 0, 1, 3);
    // A step of 0 cannot space icons round a circle. Callers have to look at the item count, since
    // the pointer is not null here.
    ASSERT_NE(flat, nullptr) << "the factory returns the wheel even when it cannot be built";
    EXPECT_EQ(flat->getItemCount(), 0);
}

TEST_F(UIRotateScrollPanTest, TouchesWithinATwelfthMoreThanTheRadiusAreClaimed) {
    wheel = makeWheel(6);
    step();
    struct Case {
        const char* name;
        Vec2 point;
        bool claimed;
    };
    // With a radius of 80 the points lie 95.2 and 96.8 from the centre, which puts the limit
    // between them, at about 96. Right and below are both tried, so a limit on one axis alone
    // would not pass.
    const Case cases[] = {
        {"centre", kCentre, true},
        {"1.19 radii to the right", kCentre + Vec2(1.19f * kRadius, 0), true},
        {"1.21 radii to the right", kCentre + Vec2(1.21f * kRadius, 0), false},
        {"1.19 radii below", kCentre + Vec2(0, -1.19f * kRadius), true},
        {"1.21 radii below", kCentre + Vec2(0, -1.21f * kRadius), false},
    };
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The count is above 0 once raised, so this both counts the touch and claims it.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below > 0; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        listener, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        below = 0;
        press(c.point);
        EXPECT_EQ(wheel->isHolding(), c.claimed);
        // Expected for claimed and unclaimed points alike: the wheel follows a touch and still
        // lets it go on to listeners behind it.
        EXPECT_EQ(below, 1) << "the wheel never swallows a touch";
        release();
        step();
    }
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    // Leaving its parent drops a reference that may be the last one. Holding one across the move
    // keeps the wheel alive until the new parent has it, and the release afterwards balances it.
    wheel->retain();
    wheel->removeFromParent();
    parent->addChild(wheel);
    wheel->release();
    // Only the parent is hidden; the wheel's own flag stays as it was, so the wheel has to look up
    // its ancestors.
    parent->setVisible(false);
    press(kCentre);
    EXPECT_FALSE(wheel->isHolding()) << "a wheel under a hidden parent";
    release();
    // The listener belongs to no node that would take it away, and it holds a reference to a local
    // variable that ends with this test.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(UIRotateScrollPanTest, APointOfTravelTurnsATenthOfADegreeAndSmallMovesAddUp) {
    wheel = makeWheel(6);
    step();
    press(kCentre + Vec2(kRadius, 0));
    moveBy(Vec2(0, 2));
    EXPECT_FLOAT_EQ(rotation(), 0) << "2 points are not yet a move";
    moveBy(Vec2(0, 2));
    // The first 2 points are not lost: they wait until the total reaches a move, and then all 4
    // count, at 0.1 degree each.
    EXPECT_NEAR(rotation(), -0.4f, 1e-4) << "4 points up on the right: counter-clockwise";
    moveBy(Vec2(0, -10));
    EXPECT_NEAR(rotation(), 0.6f, 1e-4) << "10 points down: clockwise";
    // Over the left side, where the polar angle jumps from 180 to -180, upwards is clockwise.
    release();
    // Lets the wheel come to rest on a step, so the turn that follows is measured from a settled
    // rotation.
    step(3);
    const float before = rotation();
    // From 2 points below the centre line to 2 above it, the finger's angle goes from about -178.6
    // to 178.6. Taken as a plain difference that is nearly a full turn the other way, but the
    // wheel must turn by just 0.4.
    press(kCentre + Vec2(-kRadius, -2));
    moveBy(Vec2(0, 4));
    EXPECT_NEAR(rotation() - before, 0.4f, 1e-4);
    release();
}

TEST_F(UIRotateScrollPanTest, TheIconsFollowTheFingerOnAMirroredWheelToo) {
    for (float scaleX : {1.0f, -1.0f}) {
        SCOPED_TRACE(scaleX);
        wheel = makeWheel(6, scaleX);
        step();
        engine::Node* icon = wheel->getIcon(0);  // on the side of the finger when not mirrored
        const Vec2 before = icon->getParent()->convertToWorldSpace(icon->getPosition());
        press(kCentre + Vec2(kRadius, 0));
        moveBy(Vec2(0, 30));
        release();
        // Read before another frame runs: 30 points turn the wheel only 3 degrees, and the next
        // frame would snap that back to 0.
        const Vec2 after = icon->getParent()->convertToWorldSpace(icon->getPosition());
        // Counter-clockwise on the screen: up on the right, down on the left.
        if (before.x > kCentre.x) {
            EXPECT_GT(after.y, before.y);
        } else {
            EXPECT_LT(after.y, before.y);
        }
        // Otherwise the next round's press would reach both wheels, as neither swallows it.
        wheel->removeFromParent();
        step();
    }
}

TEST_F(UIRotateScrollPanTest, AFlickSpinsAtTheCappedSpeedSlowsToAStopAndSnaps) {
    wheel = makeWheel(17);
    step();
    selections.clear();
    press(kCentre + Vec2(kRadius, 0));
    // Six frames of a sixtieth of a second make the hold time. The moves that follow take no
    // frames, so the speed before the cap is 200 / 0.1 = 2000 points a second.
    step(6);  // held 0.1 s
    for (int i = 0; i < 4; ++i)
        moveBy(Vec2(0, 50));
    release();
    EXPECT_FLOAT_EQ(wheel->getSpinStartSpeed(), 1000) << "200 points in 0.1 s, capped";
    EXPECT_TRUE(logged("operator() : 1000.000000"));
    EXPECT_FLOAT_EQ(wheel->getHoldTime(), 0);
    int frames = 0;
    // The frame limit ends the loop if the wheel never stops; the checks below then fail instead
    // of the test hanging.
    while (wheel->isSpinning() && frames < 200) {
        step();
        ++frames;
    }
    // 1000 points a second lost at 800 a second: 1.25 s.
    EXPECT_GE(frames, 75);
    // 1.25 s is 75 frames, and one more is allowed for rounding in the last one.
    EXPECT_LE(frames, 76);
    expectOnAStep();
    // 20 degrees of drag and 625 points (125 degrees) of spin, then the nearest step.
    EXPECT_NEAR(rotation(), -120, 1e-3);
    const int selected = wheel->getSelectedIndex();
    EXPECT_EQ(relativeAngle(selected), 0);
    // Has to stop the test when it fails, since back() on an empty list is undefined.
    ASSERT_FALSE(selections.empty());
    EXPECT_EQ(selections.back(), selected);
    for (size_t i = 1; i < selections.size(); ++i)
        EXPECT_NE(selections[i], selections[i - 1]) << "one report per change";
    const size_t reports = selections.size();
    step(30);
    EXPECT_EQ(selections.size(), reports) << "a wheel at rest reports nothing";
    EXPECT_FLOAT_EQ(rotation(), -120);
}

TEST_F(UIRotateScrollPanTest, AReleaseWithNoHoldTimeGivesNoSpin) {
    struct Case {
        const char* name;
        Vec2 move;
    };
    const Case cases[] = {{"a flick between two frames", Vec2(0, 50)}, {"a tap", Vec2(0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wheel = makeWheel(6);
        step();
        press(kCentre + Vec2(kRadius, 0));
        // No frame runs between press and release, so the hold time is 0. A plain division would
        // give infinity for the flick and not-a-number for the tap, which is why the rotation is
        // checked to be finite below.
        moveBy(c.move);
        release();
        EXPECT_FLOAT_EQ(wheel->getSpinStartSpeed(), 0);
        step();
        EXPECT_FALSE(wheel->isSpinning()) << "stopped and snapped at the next frame";
        EXPECT_TRUE(std::isfinite(rotation()));
        expectOnAStep();
        const float rest = rotation();
        // Ten more frames show that the snap happens once and the wheel does not drift afterwards.
        step(10);
        EXPECT_FLOAT_EQ(rotation(), rest);
        wheel->removeFromParent();
    }
}

TEST_F(UIRotateScrollPanTest, ACancelledTouchLeavesNoHoldTimeForTheNext) {
    wheel = makeWheel(6);
    step();
    press(kCentre + Vec2(kRadius, 0));
    step(30);
    EXPECT_NEAR(wheel->getHoldTime(), 0.5f, 1e-4);
    cancelTouch();
    EXPECT_FALSE(wheel->isHolding());
    EXPECT_FLOAT_EQ(wheel->getHoldTime(), 0);
    step();
    EXPECT_FALSE(wheel->isSpinning()) << "a cancel spins nothing";

    // A new flick released before any frame was held for no time at all.
    press(kCentre + Vec2(kRadius, 0));
    // Had the 0.5 s of the cancelled touch been kept, these 100 points would give 200 points a
    // second and not 0.
    moveBy(Vec2(0, 100));
    release();
    EXPECT_FLOAT_EQ(wheel->getSpinStartSpeed(), 0);
}

TEST_F(UIRotateScrollPanTest, SeventeenIconsShowSixAtATimeAndAllReachTheMarker) {
    wheel = makeWheel(17);
    step();
    EXPECT_TRUE(selections.empty()) << "icon 0 at the start is not reported";
    // Hundreds of frames: there is nothing to look at, so none is drawn.
    engine::Director::getInstance()->setRenderer(nullptr);
    for (float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        // Both directions start from the same place, and the frame lets the wheel bring its window
        // of icons back in line with it.
        wheel->getItemContainer()->setRotation(0);
        step();
        std::set<int> reached;
        // 17 steps of 60 degrees are 1020, so 1080 takes in each icon. Moving 5 degrees a frame
        // keeps every turn well under a step, and no icon passes the marker between two looks.
        for (float turned = 0; turned <= 1080; turned += 5) {  // 17 steps take almost three turns
            wheel->getItemContainer()->setRotation(direction * turned);
            step();
            ASSERT_EQ(shownIcons(), 6) << "at " << direction * turned;
            std::set<int> relatives;
            for (engine::Node* icon : wheel->getItemContainer()->getChildren()) {
                // Rounds to the nearest ten degrees, so the degree lost in relativeAngle does no
                // harm. Icons a step apart fall about six groups apart; two shown at the same
                // place would share a group and leave fewer than six.
                if (icon->isVisible()) relatives.insert((relativeAngle(icon->getTag()) + 5) / 10);
            }
            EXPECT_EQ(relatives.size(), 6u) << "evenly spread at " << direction * turned;
            reached.insert(wheel->getSelectedIndex());
        }
        EXPECT_EQ(reached.size(), 17u);
    }
}

TEST_F(UIRotateScrollPanTest, TheMarkerTakesAnIconUpToHalfAStepCounterClockwiseOfIt) {
    wheel = makeWheel(6);
    step();
    struct Case {
        float rotation;
        int selected;
    };
    // Half a step is 30 degrees. The cases run on one wheel in this order, and the second depends
    // on the first: with no icon between 0 and 30, the wheel keeps what it had.
    const Case cases[] = {
        {50, 1},   // icon 1 at relative 10
        {70, 1},   // icon 1 at relative 350, icon 2 at 50: none is taken, 1 stays
        {95, 2},   // icon 2 at relative 25
        {-25, 0},  // icon 0 at relative 25
    };
    for (const Case& c : cases) {
        wheel->getItemContainer()->setRotation(c.rotation);
        step();
        EXPECT_EQ(wheel->getSelectedIndex(), c.selected) << c.rotation;
    }
    // Four cases but three reports, because the second changes nothing.
    EXPECT_EQ(selections, (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(logged("_updateMakerSelected : 2 selected"));
}

}  // namespace
}  // namespace headwear_test
