/*
 * Checks the easing curves and the sampling of keyframe timelines as pure calculations, without a
 * scene. applyEase() turns the fraction of the way between two keys into an eased fraction, and
 * sampleTimeline() uses it to blend the keys on either side of a frame. Key lists are written in
 * ascending frame order.
 */
#include "engine/ui/TimelineMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace layout {
namespace {

// One row of the table: the curve, the fraction put in and the value that should come out.
struct EaseCase {
    EaseKind ease;
    float at;
    float expected;
};

TEST(TimelineMath, EasesMeetTheirEndsAndShapeTheMiddle) {
    // The two halves of QuadInOut mirror each other: 2 * 0.25 * 0.25 = 0.125 and 1 - 0.125 =
    // 0.875. BackIn comes out at about -0.088, below its start.
    const EaseCase cases[] = {
        {EaseKind::Linear, 0.25f, 0.25f},
        {EaseKind::SineIn, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
        {EaseKind::SineOut, 0.5f, std::sin(3.14159265f / 4.0f)},
        {EaseKind::SineInOut, 0.5f, 0.5f},
        {EaseKind::QuadIn, 0.5f, 0.25f},
        {EaseKind::QuadOut, 0.5f, 0.75f},
        {EaseKind::QuadInOut, 0.25f, 0.125f},
        {EaseKind::QuadInOut, 0.75f, 0.875f},
        {EaseKind::BackIn, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {EaseKind::BounceOut, 0.5f, 0.765625f},
        {EaseKind::Instant, 0.99f, 0.0f},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(applyEase(c.ease, c.at), c.expected, 1e-4f) << int(c.ease) << " at " << c.at;
    }
    // Walks the enum by number, so it relies on Linear being first, Instant last and no gaps
    // between; a kind placed outside that span would not be tested.
    for (int e = int(EaseKind::Linear); e <= int(EaseKind::Instant); ++e) {
        EXPECT_NEAR(applyEase(EaseKind(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(applyEase(EaseKind(e), 1.0f), 1.0f, 1e-5f) << e;
    }
}

TEST(TimelineMath, BackAndElasticOvershoot) {
    EXPECT_LT(applyEase(EaseKind::BackIn, 0.2f), 0.0f);
    EXPECT_GT(applyEase(EaseKind::BackOut, 0.8f), 1.0f);
    EXPECT_GT(applyEase(EaseKind::ElasticOut, 0.1f), 1.0f);
}

// Four keys ten frames apart with different eases; just the first of the three components is used.
Timeline rotationTimeline() {
    Timeline timeline;
    timeline.property = TimelineProperty::Rotation;
    timeline.frames = {{10, {0, 0, 0}, EaseKind::Linear},
                       {20, {100, 0, 0}, EaseKind::QuadIn},
                       {30, {200, 0, 0}, EaseKind::Instant},
                       {40, {-50, 0, 0}, EaseKind::Linear}};
    return timeline;
}

TEST(TimelineMath, SamplesBetweenKeysWithTheEaseOfTheEarlierKey) {
    const Timeline timeline = rotationTimeline();
    // Frame 15 is half way on a linear key: 0 + 0.5 * 100 = 50. Past the last key its value stays.
    const std::pair<float, float> samples[] = {
        {0.0f, 0.0f},  // before the first key: its value
        {10.0f, 0.0f},   {15.0f, 50.0f},
        {20.0f, 100.0f}, {25.0f, 125.0f},  // quadIn: 100 + 100 * 0.25
        {30.0f, 200.0f}, {39.5f, 200.0f},  // instant holds until the next key
        {40.0f, -50.0f}, {500.0f, -50.0f},
    };
    for (const auto& [frame, expected] : samples) {
        EXPECT_NEAR(sampleTimeline(timeline, frame)[0], expected, 1e-3f) << "frame " << frame;
    }
}

TEST(TimelineMath, VisibleHoldsEachKeyAndPairsInterpolateEachComponent) {
    Timeline visible;
    visible.property = TimelineProperty::Visible;
    // Both keys say Linear, yet the property makes the value hold: at 9.9 a blend would give 0.01
    // instead of 1.
    visible.frames = {{0, {1, 0, 0}, EaseKind::Linear}, {10, {0, 0, 0}, EaseKind::Linear}};
    EXPECT_FLOAT_EQ(sampleTimeline(visible, 9.9f)[0], 1.0f);
    EXPECT_FLOAT_EQ(sampleTimeline(visible, 10.0f)[0], 0.0f);

    Timeline position;
    position.property = TimelineProperty::Position;
    position.frames = {{0, {0, 100, 0}, EaseKind::Linear}, {4, {40, -100, 0}, EaseKind::Linear}};
    // Frame 1 of 4 is a quarter of the way: 0.25 * 40 = 10 and 100 - 0.25 * 200 = 50.
    const std::array<float, 3> value = sampleTimeline(position, 1.0f);
    EXPECT_FLOAT_EQ(value[0], 10.0f);
    EXPECT_FLOAT_EQ(value[1], 50.0f);
}

TEST(TimelineMath, KeyInRangeIncludesBothEnds) {
    const Timeline timeline = rotationTimeline();
    // The keys lie at 10, 20, 30 and 40, so the first range touches one with its lower end and the
    // second with its upper end.
    EXPECT_TRUE(hasKeyInRange(timeline, 40, 60));
    EXPECT_TRUE(hasKeyInRange(timeline, 0, 10));
    EXPECT_FALSE(hasKeyInRange(timeline, 41, 90));
    EXPECT_FALSE(hasKeyInRange(timeline, 11, 19));
}

}  // namespace
}  // namespace layout
}  // namespace engine
