// How a bone takes its parent's transform, in each of the format's transform modes, under a
// parent that is turned and scaled unevenly. The expected axes are worked out by hand below.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

using namespace engine::spine;

namespace {

// Parent: turned by 90 degrees, scaled 2 along its x axis and `parentScaleY` along its y.
// Child: at (10, 4) in the parent, turned by 45, scaled 1.5 along its own x.
std::string skeletonWith(const std::string& mode, float parentScaleY) {
    return R"({"skeleton": {"spine": "3.6.53"}, "bones": [
        {"name": "root"},
        {"name": "parent", "parent": "root", "rotation": 90, "scaleX": 2, "scaleY": )" +
           std::to_string(parentScaleY) + R"(},
        {"name": "child", "parent": "parent", "x": 10, "y": 4, "rotation": 45, "scaleX": 1.5,
         "transform": ")" +
           mode + R"("}]})";
}

struct Axes {
    float a, b, c, d;  // world x axis (a, c), world y axis (b, d)
};

struct ModeCase {
    const char* mode;
    float parentScaleY;
    Axes expected;
    float worldX, worldY;
};

// With s = sin 45 = cos 45 = 0.70711, the child's own axes are L = [1.5c -s; 1.5s c] =
// [1.06066 -0.70711; 1.06066 0.70711], and the parent's P = [0 -0.5; 2 0] (or [0 0.5; 2 0]
// when its y is mirrored, scaleY -0.5). The child stands at P (10, 4) = (-2, 20) (or (2, 20)).
//
// normal: P L.
// onlyTranslation: L.
// noRotationOrReflection: the parent's scale along its own axes, R(90) diag(2, 0.5) R(-90) =
//   [0.5 0; 0 2] (its x axis, stretched by 2, points up), times L; a mirrored parent is taken
//   unmirrored, so the same.
// noScale: the child's x axis points along P (c, s) = (-0.35355, 1.41421), i.e. (-1, 4)/sqrt 17
//   = (-0.24254, 0.97014), at unit length; its y axis is the perpendicular (-0.97014, -0.24254);
//   then its own scale 1.5 along x. Under the mirrored parent the x axis is (1, 4)/sqrt 17 and
//   the perpendicular is mirrored with the parent: (0.97014, -0.24254).
// noScaleOrReflection: as noScale, but the y axis is never mirrored: (-0.97014, 0.24254) under
//   the mirrored parent.
const ModeCase kCases[] = {
    {"normal", 0.5f, {-0.53033f, -0.35355f, 2.12132f, -1.41421f}, -2, 20},
    {"onlyTranslation", 0.5f, {1.06066f, -0.70711f, 1.06066f, 0.70711f}, -2, 20},
    {"noRotationOrReflection", 0.5f, {0.53033f, -0.35355f, 2.12132f, 1.41421f}, -2, 20},
    {"noScale", 0.5f, {-0.36380f, -0.97014f, 1.45521f, -0.24254f}, -2, 20},
    {"noScaleOrReflection", 0.5f, {-0.36380f, -0.97014f, 1.45521f, -0.24254f}, -2, 20},
    {"normal", -0.5f, {0.53033f, 0.35355f, 2.12132f, -1.41421f}, 2, 20},
    {"onlyTranslation", -0.5f, {1.06066f, -0.70711f, 1.06066f, 0.70711f}, 2, 20},
    {"noRotationOrReflection", -0.5f, {0.53033f, -0.35355f, 2.12132f, 1.41421f}, 2, 20},
    {"noScale", -0.5f, {0.36380f, 0.97014f, 1.45521f, -0.24254f}, 2, 20},
    {"noScaleOrReflection", -0.5f, {0.36380f, -0.97014f, 1.45521f, 0.24254f}, 2, 20},
};

class BoneTransformModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(BoneTransformModeTest, TakesThePartOfTheParentTheModeNames) {
    const ModeCase& c = GetParam();
    std::shared_ptr<SkeletonData> data =
        readSkeletonJson(skeletonWith(c.mode, c.parentScaleY), nullptr);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    const Bone* child = skeleton.findBone("child");
    ASSERT_TRUE(child);
    constexpr float kTolerance = 1e-4f;
    EXPECT_NEAR(child->getA(), c.expected.a, kTolerance);
    EXPECT_NEAR(child->getB(), c.expected.b, kTolerance);
    EXPECT_NEAR(child->getC(), c.expected.c, kTolerance);
    EXPECT_NEAR(child->getD(), c.expected.d, kTolerance);
    EXPECT_NEAR(child->getWorldX(), c.worldX, kTolerance);
    EXPECT_NEAR(child->getWorldY(), c.worldY, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, BoneTransformModeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return std::string(info.param.mode) +
                                    (info.param.parentScaleY < 0 ? "UnderAMirroredParent" : "");
                         });

// A flipped skeleton mirrors every bone, whatever it inherits: the bone is the mirror image of
// the same bone in the unflipped skeleton.
TEST(BoneTransformModeFlip, AFlippedSkeletonMirrorsTheBoneAsItStandsUnflipped) {
    for (const char* mode : {"normal", "onlyTranslation", "noRotationOrReflection", "noScale",
                             "noScaleOrReflection"}) {
        std::shared_ptr<SkeletonData> data = readSkeletonJson(skeletonWith(mode, 0.5f), nullptr);
        ASSERT_TRUE(data);
        Skeleton plain(data), flipped(data);
        flipped.flipX = true;
        plain.updateWorldTransform();
        flipped.updateWorldTransform();
        const Bone* a = plain.findBone("child");
        const Bone* b = flipped.findBone("child");
        EXPECT_NEAR(b->getA(), -a->getA(), 1e-4) << mode;
        EXPECT_NEAR(b->getB(), -a->getB(), 1e-4) << mode;
        EXPECT_NEAR(b->getC(), a->getC(), 1e-4) << mode;
        EXPECT_NEAR(b->getD(), a->getD(), 1e-4) << mode;
        EXPECT_NEAR(b->getWorldX(), -a->getWorldX(), 1e-4) << mode;
        EXPECT_NEAR(b->getWorldY(), a->getWorldY(), 1e-4) << mode;
    }
}

}  // namespace
