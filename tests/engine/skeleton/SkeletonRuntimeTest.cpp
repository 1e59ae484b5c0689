/*
 * Checks a 2D skeleton runtime from JSON text to final vertex positions. A fixture parses an atlas
 * through a counting fake loader, reads skeleton data against that atlas and builds a Skeleton
 * with its world transforms up to date. Tests then change bones directly or through AnimationState
 * and Animation, and compare corners, UVs and attachments with numbers worked out by hand. After a
 * bone is changed, updateWorldTransform has to run before vertices are computed, because they are
 * placed by the bones' world transforms. The SkeletonJson tests at the end need no fixture and
 * hand the reader their own JSON, some of it broken or partial.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonTestData.h"
#include "engine/base/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "support/LogCapture.h"

using namespace engine::spine;
using skeleton_test::CountingLoader;

namespace {

using testsupport::LogCapture;

// GoogleTest builds a new fixture for each test, so a test may change bones, slots or mesh UV
// fields without disturbing the next one.
class SkeletonRuntime : public ::testing::Test {
protected:
    // A failed ASSERT here ends SetUp and keeps the test body from running, so tests can use data
    // and skeleton without null checks. The closing updateWorldTransform gives the bones their
    // setup-pose world positions, which the corner and mesh tests read without calling it first.
    void SetUp() override {
        atlas = Atlas::parse(skeleton_test::kAtlasText, "", &loader);
        ASSERT_TRUE(atlas);
        data =
            readSkeletonJson(skeleton_test::skeletonJson(skeleton_test::kSkinsAsMap), atlas.get());
        ASSERT_TRUE(data);
        skeleton = std::make_unique<Skeleton>(data);
        skeleton->updateWorldTransform();
    }

    // The cast is unchecked. It holds while slot "body" shows a region, as it does in the setup
    // pose; after setAttachment("body", "") there would be no attachment to dereference.
    RegionAttachment& bodyRegion() {
        return *static_cast<RegionAttachment*>(skeleton->findSlot("body")->getAttachment());
    }

    // Members are destroyed in reverse order, so the loader goes last. The atlas was given its
    // address, so it must not be declared after the atlas.
    CountingLoader loader;
    std::unique_ptr<Atlas> atlas;
    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
};

// Compares as many floats as expected holds, so actual must point to at least that many. The
// printed index counts floats, not points: with x, y pairs, index 5 is the y of the third point.
void expectFloats(const float* actual, std::vector<float> expected) {
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4) << "at " << i;
    }
}

// Lookups of unknown names return null rather than failing, and parents and slot bones resolve to
// the same Bone objects that findBone returns.
TEST_F(SkeletonRuntime, ReadsBonesSlotsAndSkins) {
    EXPECT_EQ(data->version, "3.6.53");
    ASSERT_EQ(skeleton->getBones().size(), 3u);
    EXPECT_EQ(skeleton->findBone("head")->getParent(), skeleton->findBone("torso"));
    EXPECT_EQ(skeleton->findBone("nope"), nullptr);
    EXPECT_EQ(skeleton->findSlot("nope"), nullptr);
    Slot* body = skeleton->findSlot("body");
    ASSERT_TRUE(body);
    EXPECT_EQ(&body->getBone(), skeleton->findBone("torso"));
    // The slot colour is the hex text "ff8000ff", read as RGBA: green is 0x80 = 128, scaled to
    // 0..1.
    EXPECT_NEAR(body->color.g, 128 / 255.0f, 1e-6);
    EXPECT_EQ(body->getData().blendMode, BlendMode::Additive);
    ASSERT_TRUE(body->getAttachment());
    EXPECT_EQ(body->getAttachment()->getType(), AttachmentType::Region);
    ASSERT_TRUE(skeleton->findSlot("face")->getAttachment());
    EXPECT_EQ(skeleton->findSlot("face")->getAttachment()->getType(), AttachmentType::Mesh);
    ASSERT_TRUE(data->findSkin("blue"));
}

// Reads the same skins written in the other JSON form and compares them attachment by attachment,
// by type only. Both reads use the same slots, so slot indices in the keys match.
TEST_F(SkeletonRuntime, SkinsReadTheSameAsAMapOrAList) {
    auto fromList =
        readSkeletonJson(skeleton_test::skeletonJson(skeleton_test::kSkinsAsList), atlas.get());
    ASSERT_TRUE(fromList);
    ASSERT_EQ(fromList->skins.size(), data->skins.size());
    for (size_t i = 0; i < data->skins.size(); ++i) {
        const Skin& a = *data->skins[i];
        // Found by name, not by position, so the two forms may store their skins in a different
        // order.
        const Skin* b = fromList->findSkin(a.getName());
        ASSERT_TRUE(b) << a.getName();
        ASSERT_EQ(a.getAttachments().size(), b->getAttachments().size());
        for (const auto& [key, attachment] : a.getAttachments()) {
            // An attachment's key is a pair of slot index and attachment name; the same name may
            // therefore occur under several slots.
            Attachment* other = b->getAttachment(key.first, key.second);
            ASSERT_TRUE(other) << key.second;
            EXPECT_EQ(other->getType(), attachment->getType());
        }
    }
    // The default skin must be the very object held in the list of skins, not a second copy.
    EXPECT_EQ(fromList->defaultSkin, fromList->findSkin("default"));
}

TEST_F(SkeletonRuntime, RegionCornersFollowTheBone) {
    // Torso at (10, 20) turned a quarter: the 8x16 quad lies on its side.
    float corners[8];
    // Corners run lower-left, upper-left, upper-right, lower-right. A quarter turn maps (x, y) to
    // (-y, x), so the lower-left (-4, -8) becomes (8, -4), and adding (10, 20) gives (18, 16).
    bodyRegion().computeWorldVertices(skeleton->findSlot("body")->getBone(), corners);
    expectFloats(corners, {18, 16, 2, 16, 2, 24, 18, 24});

    // Moving the skeleton shifts the root and so the torso to (110, 20). With no rotation the
    // lower-left is (110 - 4, 20 - 8) = (106, 12). Neither change reaches the corners until
    // updateWorldTransform runs.
    skeleton->x = 100;
    skeleton->findBone("torso")->rotation = 0;
    skeleton->updateWorldTransform();
    bodyRegion().computeWorldVertices(skeleton->findSlot("body")->getBone(), corners);
    expectFloats(corners, {106, 12, 106, 28, 114, 28, 114, 12});
}

// Builds a region by hand, with a 6x10 drawn part inside an 8x16 untrimmed picture, so the offsets
// can be checked without a bone.
TEST_F(SkeletonRuntime, RegionCornersHonourTrimAndAttachmentPlacement) {
    RegionAttachment region("trimmed");
    AtlasRegion picture;
    picture.width = 6;
    picture.height = 10;
    picture.originalWidth = 8;
    picture.originalHeight = 16;
    picture.offsetX = 1;
    picture.offsetY = 2;
    region.width = 16;
    region.height = 32;
    region.x = 3;
    // Placement and size are set first, since setRegion is the last call before the offsets are
    // read. Left is -8 + 3 + 1 * 2 = -3 and right is -3 + 6 * 2 = 9; bottom is -16 + 2 * 2 = -12
    // and top is -12 + 10 * 2 = 8.
    region.setRegion(&picture);
    // Twice the picture's size: trim and drawn part scale by 2.
    expectFloats(region.getOffset().data(), {-3, -12, -3, 8, 9, 8, 9, -12});
}

// The 8x16 "body" takes up 16x8 pixels of the page from (16, 0), hence u from 16/64 = 0.25 to
// 32/64 = 0.5 and v from 0 to 8/64 = 0.125. UVs follow the same corner order as the world
// vertices.
TEST_F(SkeletonRuntime, RegionUVsWithAndWithoutRotate) {
    // "body" is stored turned in the page.
    expectFloats(bodyRegion().getUVs().data(), {0.5f, 0.125f, 0.25f, 0.125f, 0.25f, 0, 0.5f, 0});
    // Fetches the attachment by slot index and name without showing it on the slot. "body_alt"
    // draws the upright "head" picture.
    auto* head = static_cast<RegionAttachment*>(
        skeleton->getAttachment(skeleton->findSlotIndex("body"), "body_alt"));
    ASSERT_TRUE(head);
    expectFloats(head->getUVs().data(), {0, 0.5f, 0, 0, 0.25f, 0, 0.25f, 0.5f});
    // A whole page shown upside down (a render texture).
    head->setUVs(0, 1, 1, 0, false);
    expectFloats(head->getUVs().data(), {0, 0, 0, 1, 1, 1, 1, 0});
}

// Mesh UVs in the JSON run 0..1 over the picture; updateUVs maps them into the page rectangle held
// in the region fields. Changing those fields has no effect on getUVs until updateUVs is called
// again.
TEST_F(SkeletonRuntime, MeshUVsFollowTheRegionAndItsRotation) {
    auto& mesh = *static_cast<MeshAttachment*>(skeleton->findSlot("face")->getAttachment());
    expectFloats(mesh.getUVs().data(), {0, 0, 0.25f, 0, 0.25f, 0.5f, 0, 0.5f});
    const AtlasRegion& body = *atlas->findRegion("body");
    mesh.regionU = body.u;
    mesh.regionV = body.v;
    mesh.regionU2 = body.u2;
    mesh.regionV2 = body.v2;
    // With rotation the axes swap: page u grows with the mesh's v, and page v falls as the mesh's
    // u grows. Mesh point (1, 0) lands at (0.25, 0.125 - 0.125) = (0.25, 0).
    mesh.regionRotate = true;
    mesh.updateUVs();
    // The picture's top-left lies at the page region's lower-left.
    expectFloats(mesh.getUVs().data(), {0.25f, 0.125f, 0.25f, 0, 0.5f, 0, 0.5f, 0.125f});
    mesh.regionU = 0;
    mesh.regionV = 1;
    mesh.regionU2 = 1;
    mesh.regionV2 = 0;
    mesh.regionRotate = false;
    mesh.updateUVs();
    expectFloats(mesh.getUVs().data(), {0, 1, 1, 1, 1, 0, 0, 0});
}

TEST_F(SkeletonRuntime, MeshWorldVertices) {
    Slot& face = *skeleton->findSlot("face");
    auto& mesh = *static_cast<MeshAttachment*>(face.getAttachment());
    // The mesh has eight vertex numbers for eight UV numbers, that is one x, y pair per vertex, so
    // it follows the slot's bone alone.
    ASSERT_FALSE(mesh.isWeighted());
    ASSERT_EQ(mesh.getVertexCount(), 4);
    std::vector<float> world(8);
    mesh.computeWorldVertices(face, world.data());
    // Head bone at torso + (5, 0) turned a quarter: (10, 25).
    expectFloats(world.data(), {9, 24, 9, 26, 11, 26, 11, 24});
}

// Here the vertex list is longer than the UV list. Each vertex is a bone count followed by bone
// index, x, y and weight for each bone, so "2, 0, 4, 0, 0.5, 1, 4, 0, 0.5" is one vertex shared by
// bones 0 and 1.
TEST_F(SkeletonRuntime, WeightedMeshBlendsItsBones) {
    const std::string json = R"({
      "bones": [ { "name": "root" }, { "name": "right", "parent": "root", "x": 10 } ],
      "slots": [ { "name": "s", "bone": "root", "attachment": "m" } ],
      "skins": { "default": { "s": { "m": { "type": "mesh", "path": "head",
          "uvs": [0, 0, 1, 0, 1, 1],
          "triangles": [0, 1, 2],
          "vertices": [1, 0, 0, 0, 1,   2, 0, 4, 0, 0.5, 1, 4, 0, 0.5,   1, 1, 0, 2, 1],
          "hull": 3 } } } } })";
    auto weighted = readSkeletonJson(json, atlas.get(), 2.0f);
    ASSERT_TRUE(weighted);
    Skeleton s(weighted);
    // Set after loading, so the load scale of 2 does not apply and y stays 6, while the x of 10
    // from the JSON has become 20.
    s.findBone("right")->y = 6;
    s.updateWorldTransform();
    Slot& slot = *s.findSlot("s");
    auto& mesh = *static_cast<MeshAttachment*>(slot.getAttachment());
    ASSERT_TRUE(mesh.isWeighted());
    std::vector<float> world(6);
    mesh.computeWorldVertices(slot, world.data());
    // Scale 2: right bone at (20, 6); vertex 1 halfway between (8, 0) and (28, 6).
    expectFloats(world.data(), {0, 0, 18, 3, 20, 10});
}

// Skin lookups try the current skin and fall back to the default one. A name that is not found
// gives false.
TEST_F(SkeletonRuntime, SkinsAndAttachmentsSwitchByName) {
    Slot& body = *skeleton->findSlot("body");
    Attachment* plain = body.getAttachment();
    EXPECT_TRUE(skeleton->setSkin("blue"));
    // Both skins call this attachment "body", so only the pointer and the path show that the
    // switch happened.
    ASSERT_NE(body.getAttachment(), plain);
    EXPECT_EQ(static_cast<RegionAttachment*>(body.getAttachment())->path, "head");
    // The face has nothing in "blue": the default skin's stays.
    EXPECT_EQ(skeleton->findSlot("face")->getAttachment()->getName(), "face");
    EXPECT_FALSE(skeleton->setSkin("green"));

    // "blue" has no "body_alt", so this name is found in the default skin while "blue" is still
    // set.
    EXPECT_TRUE(skeleton->setAttachment("body", "body_alt"));
    EXPECT_EQ(body.getAttachment()->getName(), "body_alt");
    EXPECT_FALSE(skeleton->setAttachment("body", "missing"));
    EXPECT_FALSE(skeleton->setAttachment("missing", "body"));
    // An empty name counts as success and clears the slot, unlike an unknown name.
    EXPECT_TRUE(skeleton->setAttachment("body", ""));
    EXPECT_EQ(body.getAttachment(), nullptr);
    body.color.a = 0.5f;
    skeleton->setSlotsToSetupPose();
    EXPECT_EQ(body.getAttachment()->getName(), "body");
    EXPECT_FLOAT_EQ(body.color.a, 1.0f);
}

// The tracks touch different slots: "walk" drives the torso, root and "body", "blink" only "face",
// so both results show in one pose.
TEST_F(SkeletonRuntime, AnimationsOnTwoTracksPoseBonesAndSlots) {
    AnimationState state(data);
    ASSERT_TRUE(state.setAnimation(0, "walk", true));
    ASSERT_TRUE(state.setAnimation(1, "blink", false));
    Slot& body = *skeleton->findSlot("body");
    Slot& face = *skeleton->findSlot("face");
    Bone& torso = *skeleton->findBone("torso");
    Bone& root = *skeleton->findBone("root");

    // update moves the clocks and apply writes the pose. At 0.1 s "walk" has turned the torso by
    // 90 * 0.1 = 9 degrees on top of its setup 90, and moved root.x by 10 * 0.1 = 1. The null name
    // in blink's first key hides the face.
    state.update(0.1f);
    state.apply(*skeleton);
    EXPECT_EQ(face.getAttachment(), nullptr);
    EXPECT_EQ(body.getAttachment()->getName(), "body");
    EXPECT_NEAR(torso.rotation, 90 + 9, 1e-3);
    EXPECT_NEAR(root.x, 1, 1e-4);
    EXPECT_FLOAT_EQ(root.scaleX, 1);  // stepped

    // The clock reaches 0.5 s, just where "walk" switches to "body_alt", so a key takes effect at
    // its own time and not after it.
    state.update(0.4f);
    state.apply(*skeleton);
    EXPECT_EQ(face.getAttachment()->getName(), "face");
    EXPECT_EQ(body.getAttachment()->getName(), "body_alt");
    EXPECT_NEAR(body.color.a, 0.5f, 1e-4);

    // Looping walk wraps: at 1.2 s it is back at the first half.
    state.update(0.7f);
    state.apply(*skeleton);
    EXPECT_EQ(body.getAttachment()->getName(), "body");
    EXPECT_NEAR(torso.rotation, 90 + 18, 1e-3);
    // The blink is over and holds its last key.
    EXPECT_EQ(face.getAttachment()->getName(), "face");
    EXPECT_TRUE(state.getCurrent(1)->isComplete());
}

// Follows one track through two queued changes, with the listeners recording the order in which
// events arrive.
TEST_F(SkeletonRuntime, QueuedAnimationsStartAfterTheirDelay) {
    AnimationState state(data);
    std::vector<std::string> events;
    state.setStartListener([&](int track) { events.push_back("start " + std::to_string(track)); });
    state.setEndListener([&](int track) { events.push_back("end " + std::to_string(track)); });
    state.setCompleteListener([&](int track, int loops) {
        events.push_back("complete " + std::to_string(track) + " " + std::to_string(loops));
    });
    state.setAnimation(0, "blink", false);
    // Delay 0: after blink's 0.25 s; then walk once more 0.3 s into the first walk.
    TrackEntry* walk = state.addAnimation(0, "walk", true, 0);
    ASSERT_TRUE(walk);
    // A delay of 0 is replaced by the time left until the previous animation ends.
    EXPECT_FLOAT_EQ(walk->delay, 0.25f);
    state.addAnimation(0, "blink", false, 0.3f);
    // An unknown name returns null and queues nothing; the event list below has no trace of it.
    EXPECT_EQ(state.addAnimation(0, "missing", false, 0), nullptr);

    state.update(0.2f);
    EXPECT_EQ(state.getCurrent(0)->animation->getName(), "blink");
    // At 0.3 s "blink" has run 0.05 s past its end. "walk" takes over that rest, so no time is
    // lost at the change.
    state.update(0.1f);
    ASSERT_EQ(state.getCurrent(0)->animation->getName(), "walk");
    EXPECT_NEAR(state.getCurrent(0)->time, 0.05f, 1e-5);
    state.update(0.2f);
    EXPECT_EQ(state.getCurrent(0)->animation->getName(), "walk");
    // "walk" is now at 0.35 s, past the 0.3 s delay of the entry behind it.
    state.update(0.1f);
    EXPECT_EQ(state.getCurrent(0)->animation->getName(), "blink");
    // The second "end" has no "complete" before it, because "walk" was replaced before it finished
    // its first 1 s loop.
    EXPECT_THAT(events, ::testing::ElementsAre("start 0", "complete 0 1", "end 0", "start 0",
                                               "end 0", "start 0"));

    // A delayed first entry waits before it poses anything.
    AnimationState later(data);
    later.addAnimation(2, "blink", false, 1.0f);
    later.update(0.5f);
    // A waiting entry is already the track's current one; its remaining delay tells that it has
    // not begun. The next update uses up the last 0.5 s and leaves 0.25 s of play.
    EXPECT_GT(later.getCurrent(2)->delay, 0);
    later.update(0.75f);
    EXPECT_NEAR(later.getCurrent(2)->time, 0.25f, 1e-5);
}

// 25 steps of 0.1 s make 2.5 s, so the 1 s "walk" passes its end twice and the count grows with
// each pass.
TEST_F(SkeletonRuntime, LoopsReportEachCompletion) {
    AnimationState state(data);
    std::vector<int> loops;
    state.setCompleteListener([&](int, int count) { loops.push_back(count); });
    state.setAnimation(0, "walk", true);
    for (int i = 0; i < 25; ++i)
        state.update(0.1f);
    EXPECT_THAT(loops, ::testing::ElementsAre(1, 2));
    // An unknown name leaves the playing animation in place, whereas clearTracks empties the
    // track.
    state.setAnimation(0, "nope", true);
    EXPECT_EQ(state.getCurrent(0)->animation->getName(), "walk");
    state.clearTracks();
    EXPECT_EQ(state.getCurrent(0), nullptr);
}

// The listener replaces the track's entry while update is still working on that track. The new
// entry must survive the rest of the update.
TEST_F(SkeletonRuntime, ListenersMayStartAnimations) {
    AnimationState state(data);
    state.setCompleteListener([&](int track, int) { state.setAnimation(track, "walk", true); });
    state.setAnimation(0, "blink", false);
    state.update(0.3f);
    ASSERT_TRUE(state.getCurrent(0));
    EXPECT_EQ(state.getCurrent(0)->animation->getName(), "walk");
}

// Deform offsets are kept on the slot and added to the mesh's own vertices, so the shared mesh
// attachment is not altered.
TEST_F(SkeletonRuntime, DeformKeysMoveMeshVertices) {
    std::string json = skeleton_test::skeletonJson(skeleton_test::kSkinsAsMap);
    // Inserts another animation just before "blink". The search text must match skeletonJson
    // exactly: if it is not found, replace throws std::out_of_range. The inserted text ends in a
    // comma to keep the JSON valid.
    json.replace(json.find("\"blink\": {"), 0,
                 R"("squash": { "deform": { "default": { "face": { "face": [
        { "time": 0 }, { "time": 1, "offset": 2, "vertices": [4, 0] } ] } } } },
    )");
    auto squash = readSkeletonJson(json, atlas.get());
    ASSERT_TRUE(squash);
    Skeleton s(squash);
    s.updateWorldTransform();
    const Animation* animation = squash->findAnimation("squash");
    ASSERT_TRUE(animation);
    EXPECT_FLOAT_EQ(animation->getDuration(), 1);
    Slot& face = *s.findSlot("face");
    // The offset of 2 skips two floats, so [4, 0] applies to vertex 1. Half way between the keys
    // it is (2, 0): the vertex goes from (1, 1) to (3, 1) in bone space, and to (10 - 1, 25 + 3) =
    // (9, 28) in the world.
    animation->apply(s, 0.5f, false);
    std::vector<float> world(8);
    static_cast<MeshAttachment*>(face.getAttachment())->computeWorldVertices(face, world.data());
    // Vertex 1 moves 2 along the head bone's x, which points up the skeleton.
    expectFloats(world.data(), {9, 24, 9, 28, 11, 26, 11, 24});
    // Another attachment on the slot drops the deform.
    face.setAttachment(nullptr);
    EXPECT_TRUE(face.deform.empty());
}

// Input that cannot give a usable skeleton returns null and leaves a log line instead of throwing.
TEST(SkeletonJson, BadInputGivesNullAndALogLine) {
    CountingLoader loader;
    auto atlas = Atlas::parse(skeleton_test::kAtlasText, "", &loader);
    const struct {
        const char* name;
        std::string json;
    } cases[] = {
        {"not json", "{ bones: "},
        {"not an object", "[1, 2]"},
        {"no bones", R"({"slots": []})"},
        {"unknown parent", R"({"bones": [{"name": "a", "parent": "b"}]})"},
        {"slot on a missing bone",
         R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})"},
        {"skins not a map", R"({"bones": [{"name": "a"}], "skins": 3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a line logged by an earlier case cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_EQ(readSkeletonJson(c.json, atlas.get()), nullptr);
        EXPECT_FALSE(log.lines.empty());
    }
    LogCapture log;
    EXPECT_EQ(readSkeletonJsonFile("/no/such/skeleton.json", atlas.get()), nullptr);
    EXPECT_THAT(log.lines, ::testing::Contains(::testing::HasSubstr("/no/such/skeleton.json")));
}

// One bad attachment is dropped with the rest of the skin kept. In "broken", a triangle names
// vertex 5 although the UVs describe a single vertex.
TEST(SkeletonJson, LeavesOutAttachmentsItCannotShow) {
    CountingLoader loader;
    auto atlas = Atlas::parse(skeleton_test::kAtlasText, "", &loader);
    const std::string json = R"({
      "bones": [ { "name": "root" } ],
      "slots": [ { "name": "s", "bone": "root", "attachment": "p" } ],
      "skins": { "default": { "s": {
          "p": { "type": "path", "vertices": [] },
          "gone": { "path": "not-in-atlas" },
          "broken": { "type": "mesh", "path": "head", "uvs": [0, 0], "triangles": [0, 5], "vertices": [1, 1] },
          "box": { "type": "boundingbox", "vertexCount": 2, "vertices": [0, 0, 4, 4] },
          "ok": { "path": "head" } } } } })";
    LogCapture log;
    auto data = readSkeletonJson(json, atlas.get());
    ASSERT_TRUE(data);
    const Skin& skin = *data->defaultSkin;
    EXPECT_EQ(skin.getAttachment(0, "p"), nullptr);
    EXPECT_EQ(skin.getAttachment(0, "gone"), nullptr);
    EXPECT_EQ(skin.getAttachment(0, "broken"), nullptr);
    // A bounding box has no picture, so it loads without an atlas entry.
    ASSERT_TRUE(skin.getAttachment(0, "box"));
    EXPECT_EQ(skin.getAttachment(0, "box")->getType(), AttachmentType::BoundingBox);
    EXPECT_TRUE(skin.getAttachment(0, "ok"));
    EXPECT_THAT(log.lines, ::testing::Contains(::testing::HasSubstr("path")));
    EXPECT_THAT(log.lines, ::testing::Contains(::testing::HasSubstr("not-in-atlas")));
    // The slot's setup attachment "p" was dropped, so the slot starts out empty and the skeleton
    // is still built.
    Skeleton skeleton(data);
    EXPECT_EQ(skeleton.findSlot("s")->getAttachment(), nullptr);
}

// Covers both ways to write a curve: four numbers in a list, or "curve" with separate "c3", where
// the absent "c2" and "c4" stand for 0 and 1.
TEST(SkeletonJson, ReadsCurvesAndDrawOrder) {
    const std::string json = R"({
      "bones": [ { "name": "root" } ],
      "slots": [ { "name": "a", "bone": "root" }, { "name": "b", "bone": "root" }, { "name": "c", "bone": "root" } ],
      "animations": { "move": {
        "bones": { "root": { "translate": [ { "time": 0, "x": 0, "curve": [0.5, 0, 1, 0.5] }, { "time": 2, "x": 100 } ],
                             "rotate": [ { "time": 0, "angle": 350, "curve": 0.25, "c3": 0.75 }, { "time": 2, "angle": 10 } ] } },
        "drawOrder": [ { "time": 1, "offsets": [ { "slot": "a", "offset": 2 } ] }, { "time": 1.5 } ]
      } } })";
    // No atlas is needed, as this skeleton has no attachments that would look up a picture.
    auto data = readSkeletonJson(json, nullptr);
    ASSERT_TRUE(data);
    const Animation* move = data->findAnimation("move");
    ASSERT_TRUE(move);
    EXPECT_FLOAT_EQ(move->getDuration(), 2);
    Skeleton skeleton(data);
    move->apply(skeleton, 1.0f, false);
    Bone& root = *skeleton.getRootBone();
    // Control points under the diagonal: slower than straight at the half.
    EXPECT_GT(root.x, 1);
    EXPECT_LT(root.x, 45);
    // A symmetric ease meets the straight line at the half; 350 -> 10 goes through 360.
    EXPECT_NEAR(std::remainder(root.rotation, 360.0f), 0, 1e-3);
    const auto& order = skeleton.getDrawOrder();
    // An offset of 2 moves "a" from place 0 to place 2, and the slots without an offset close up
    // in their old order.
    EXPECT_EQ(order[0]->getData().name, "b");
    EXPECT_EQ(order[1]->getData().name, "c");
    EXPECT_EQ(order[2]->getData().name, "a");
    // The key at 1.5 s has no offsets, which restores the setup order.
    move->apply(skeleton, 1.6f, false);
    EXPECT_EQ(skeleton.getDrawOrder()[0]->getData().name, "a");
}

}  // namespace
