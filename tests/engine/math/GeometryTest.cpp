#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

struct PointCase {
    Vec2 point;
    bool inside;
};

TEST(Rect, ContainsPointIncludingEdges) {
    const Rect rect(10, 20, 100, 50);
    const PointCase cases[] = {
        {{10, 20}, true},      {{110, 70}, true},    {{60, 45}, true},     {{9.9f, 45}, false},
        {{110.1f, 45}, false}, {{60, 19.9f}, false}, {{60, 70.1f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rect.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST(Rect, IntersectsAndUnion) {
    const Rect a(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool intersects;
        Rect united;
    };
    const Case cases[] = {
        {{5, 5, 10, 10}, true, {0, 0, 15, 15}},
        {{10, 0, 5, 5}, true, {0, 0, 15, 10}},  // touching edges count
        {{11, 11, 2, 2}, false, {0, 0, 13, 13}},
        {{-5, 2, 2, 2}, false, {-5, 0, 15, 10}},
        {{2, 2, 2, 2}, true, {0, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(a.intersectsRect(c.other), c.intersects);
        EXPECT_EQ(c.other.intersectsRect(a), c.intersects);
        EXPECT_EQ(a.unionWithRect(c.other), c.united);
    }
    EXPECT_FLOAT_EQ(a.getMidX(), 5);
    EXPECT_FLOAT_EQ(a.getMaxY(), 10);
}

TEST(AffineTransform, ConcatAppliesFirstThenSecond) {
    const auto scale = AffineTransform::scale(2, 3);
    const auto move = AffineTransform::translation(10, 20);
    const Vec2 p(1, 1);
    EXPECT_EQ(AffineTransform::concat(scale, move).apply(p), Vec2(12, 23));
    EXPECT_EQ(AffineTransform::concat(move, scale).apply(p), Vec2(22, 63));
}

TEST(AffineTransform, RotationIsClockwiseInDegrees) {
    const Vec2 turned = AffineTransform::rotation(90).apply(Vec2(1, 0));
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, -1, 1e-6);
}

TEST(AffineTransform, InvertUndoes) {
    const auto t = AffineTransform::concat(
        AffineTransform::concat(AffineTransform::scale(2, 0.5f), AffineTransform::rotation(30)),
        AffineTransform::translation(-7, 13));
    const Vec2 p(3, -4);
    const Vec2 back = t.invert().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
}

TEST(AffineTransform, RectGetsTheBoxAroundItsCorners) {
    const Rect box = AffineTransform::rotation(45).applyToRect(Rect(0, 0, 2, 2));
    const float half = std::sqrt(2.0f);
    EXPECT_NEAR(box.getMinX(), 0, 1e-5);
    EXPECT_NEAR(box.getMaxX(), 2 * half, 1e-5);
    EXPECT_NEAR(box.getMinY(), -half, 1e-5);
    EXPECT_NEAR(box.getMaxY(), half, 1e-5);
}

TEST(Color, ConversionsRoundTrip) {
    const engine::Color4B c(255, 128, 0, 64);
    const engine::Color4F f(c);
    EXPECT_NEAR(f.g, 128 / 255.0f, 1e-6);
    EXPECT_EQ(engine::Color4B(f), c);
    EXPECT_EQ(engine::Color3B(c), engine::Color3B(255, 128, 0));
    EXPECT_EQ(engine::Color4B(engine::Color3B::RED, 7), engine::Color4B(255, 0, 0, 7));
}

TEST(BlendFunc, NamedModesUseTheGlFactors) {
    EXPECT_EQ(engine::BlendFunc::ALPHA_PREMULTIPLIED.src, static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED.src, static_cast<GLenum>(GL_SRC_ALPHA));
    EXPECT_EQ(engine::BlendFunc::ADDITIVE.dst, static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(engine::BlendFunc::DISABLE.dst, static_cast<GLenum>(GL_ZERO));
}

TEST(Vec2, Arithmetic) {
    const Vec2 a(3, 4);
    EXPECT_FLOAT_EQ(a.length(), 5);
    EXPECT_EQ(a + Vec2(1, 1), Vec2(4, 5));
    EXPECT_EQ(a * 2, Vec2(6, 8));
    EXPECT_FLOAT_EQ(a.dot(Vec2(1, 0)), 3);
    EXPECT_TRUE(a.getNormalized().fuzzyEquals(Vec2(0.6f, 0.8f), 1e-6f));
    EXPECT_EQ(a.lerp(Vec2(5, 8), 0.5f), Vec2(4, 6));
}

}  // namespace
