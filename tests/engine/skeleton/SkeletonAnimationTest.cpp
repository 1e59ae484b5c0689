/*
 * Builds skeleton nodes from files on disk, draws them into an image and checks single pixels,
 * bounds, bone angles and attachments. The fixture writes the picture, atlas and JSON anew before
 * each test, and a test makes its node from them at a chosen scale. Tests of pixels draw the node
 * directly in its setup pose; tests of animation put it in a scene run by the director and step
 * virtual time, since the node advances with the frames of the running scene.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../render/NodeRenderFixture.h"
#include "SkeletonTestData.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/AtlasTextures.h"
#include "support/ScopedTempDir.h"
#include "support/VirtualTime.h"

using engine::spine::AttachmentType;
using engine::spine::RegionAttachment;
using engine::spine::SkeletonAnimation;
using namespace render_test;

namespace {

// The test skeleton on disk, with a 64x64 page: "head" (x < 16, y < 32) red, "body"
// (16 <= x < 32, y < 8) green, the rest blue.
class SkeletonNodeTest : public NodeRenderTest {
protected:
    void SetUp() override {
        NodeRenderTest::SetUp();
        // A skip in the base class only ends the base SetUp, so this one has to check for it and
        // stop as well.
        if (IsSkipped()) return;
        dir = std::filesystem::path(testsupport::processTempDir().path()).parent_path();
        std::vector<RGBA> pixels;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                pixels.push_back(x < 16 && y < 32             ? kRed
                                 : x >= 16 && x < 32 && y < 8 ? kGreen
                                                              : kBlue);
            }
        }
        const std::string picture = writePicture("page.png", 64, 64, pixels);
        // The atlas names its page test.png, so the picture must lie beside it under that name; a
        // copy left by an earlier test is overwritten.
        std::filesystem::copy_file(picture, dir / "test.png",
                                   std::filesystem::copy_options::overwrite_existing);
        write("test.atlas", skeleton_test::kAtlasText);
        write("test.json", skeleton_test::skeletonJson(skeleton_test::kSkinsAsMap));
    }

    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned. Binary mode keeps line ends as they are.
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    SkeletonAnimation* make(float scale = 1) {
        return SkeletonAnimation::createWithJsonFile(path("test.json"), path("test.atlas"), scale);
    }

    std::filesystem::path dir;
};

TEST_F(SkeletonNodeTest, LoadsFromJsonAndAtlasAtAScale) {
    SkeletonAnimation* node = make(2);
    ASSERT_TRUE(node);
    ASSERT_TRUE(node->findSlot("body"));
    EXPECT_EQ(node->findSlot("nope"), nullptr);
    EXPECT_EQ(node->findBone("nope"), nullptr);
    // The scale is applied while loading: both the torso's x and the skeleton's width are already
    // doubled in the data, from 10 and 100.
    EXPECT_FLOAT_EQ(node->findBone("torso")->getData().x, 20);
    EXPECT_FLOAT_EQ(node->getSkeletonData()->width, 200);
    // The body's corners (x 4..36, y 32..48) and the face mesh (x 18..22, y 48..52).
    const engine::Rect bounds = node->getSkeletonBounds();
    EXPECT_NEAR(bounds.getMinX(), 4, 1e-3);
    // The top comes from the face mesh at 52, not from the body, which ends at 48: meshes count in
    // the bounds too.
    EXPECT_NEAR(bounds.getMaxY(), 52, 1e-3);
    EXPECT_NEAR(bounds.getMaxX(), 36, 1e-3);
    auto* texture = engine::spine::pageTexture(*node->getAtlas()->getFirstPage());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixelsWide(), 64);
}

// Touch handlers test the bounding box: a skeleton's is its drawn figure, placed and scaled
// by the node, not its (empty) content rectangle.
TEST_F(SkeletonNodeTest, BoundingBoxIsTheDrawnFigureInTheParentsSpace) {
    SkeletonAnimation* node = make();
    ASSERT_TRUE(node);
    // The figure is in the node's own space, x 2 to 18 and y 16 to 26 at scale 1. Doubled and
    // moved by (100, 200) it must become x 104 to 136 and y 232 to 252.
    const engine::Rect figure = node->getSkeletonBounds();
    node->setPosition(100, 200);
    node->setScale(2);
    const engine::Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 100 + 2 * figure.getMinX(), 1e-3);
    EXPECT_NEAR(box.getMinY(), 200 + 2 * figure.getMinY(), 1e-3);
    EXPECT_NEAR(box.size.width, 2 * figure.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, 2 * figure.size.height, 1e-3);
    EXPECT_TRUE(
        box.containsPoint(engine::Vec2(100 + 2 * figure.getMidX(), 200 + 2 * figure.getMidY())));
}

TEST_F(SkeletonNodeTest, BadFilesGiveNullOrLeaveThePartOut) {
    captureLog();
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile(path("missing.json"), path("test.atlas")),
              nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile(path("test.json"), path("missing.atlas")),
              nullptr);
    write("broken.json", "{\"bones\": [");
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile(path("broken.json"), path("test.atlas")),
              nullptr);
    write("broken.atlas", "page.png\nsize: x\n");
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile(path("test.json"), path("broken.atlas")),
              nullptr);
    EXPECT_THAT(logLines, ::testing::Contains(::testing::HasSubstr("missing.json")));
    EXPECT_THAT(logLines, ::testing::Contains(::testing::HasSubstr("missing.atlas")));

    // A page picture that does not load: the skeleton is there, it draws nothing.
    std::string atlas = skeleton_test::kAtlasText;
    atlas.replace(atlas.find("test.png"), 8, "gone.png");
    write("nopicture.atlas", atlas);
    logLines.clear();
    SkeletonAnimation* node =
        SkeletonAnimation::createWithJsonFile(path("test.json"), path("nopicture.atlas"));
    ASSERT_TRUE(node);
    EXPECT_THAT(logLines, ::testing::Contains(::testing::HasSubstr("gone.png")));
    renderer->resetStats();
    drawToImage(node);
    EXPECT_EQ(renderer->getStats().quads, 0u);
}

TEST_F(SkeletonNodeTest, DrawsRegionsAndMeshesWithSlotColourAndNodeOpacity) {
    SkeletonAnimation* node = make(2);
    ASSERT_TRUE(node);
    // Nearest sampling keeps the colours of neighbouring regions out of the edges, so each checked
    // pixel has one plain colour.
    engine::spine::pageTexture(*node->getAtlas()->getFirstPage())->setAliasTexParameters();
    // Body: x 4..36, y 32..48, green tinted by the slot's (1, 0.5, 0), added. Face mesh:
    // x 18..22, y 48..52, red.
    engine::Image image = drawToImage(node);
    EXPECT_TRUE(near(at(image, 20, 40), {0, 128, 0, 255})) << at(image, 20, 40);
    EXPECT_TRUE(near(at(image, 20, 50), kRed)) << at(image, 20, 50);
    EXPECT_TRUE(near(at(image, 50, 10), kBlack)) << at(image, 50, 10);

    node->setOpacity(128);
    image = drawToImage(node);
    // Half opacity halves the tinted green once more: 128 * 128 / 255 is about 64. The last
    // argument widens the tolerance for rounding.
    EXPECT_TRUE(near(at(image, 20, 40), {0, 64, 0, 255}, 3)) << at(image, 20, 40);
    node->setOpacity(255);
    node->setColor(engine::Color3B(0, 0, 255));
    image = drawToImage(node);
    EXPECT_TRUE(near(at(image, 20, 50), kBlack)) << at(image, 20, 50);
}

TEST_F(SkeletonNodeTest, SlotBlendModesMixWithWhatIsBehind) {
    // The body (green tinted to half) over mid grey.
    const struct {
        const char* blend;
        // The body's colour is (0, 128, 0) over 128 in each channel. Additive green is 128 + 128,
        // capped at 255; multiply gives 128 * 128 / 255, about 64; screen adds both and takes that
        // product off, 128 + 128 - 64 = 192, within the tolerance of 191.
        RGBA expected;
    } cases[] = {
        {"normal", {0, 128, 0, 255}},
        {"additive", {128, 255, 128, 255}},
        {"multiply", {0, 64, 0, 255}},
        {"screen", {128, 191, 128, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blend);
        std::string json = skeleton_test::skeletonJson(skeleton_test::kSkinsAsMap);
        // The 10 characters include both quotes. The sample text has to hold this blend name,
        // since replace throws when find returns npos.
        json.replace(json.find("\"additive\""), 10, std::string("\"") + c.blend + "\"");
        write("blend.json", json);
        SkeletonAnimation* node =
            SkeletonAnimation::createWithJsonFile(path("blend.json"), path("test.atlas"), 2);
        ASSERT_TRUE(node);
        engine::spine::pageTexture(*node->getAtlas()->getFirstPage())->setAliasTexParameters();
        engine::Node* stage = engine::Node::create();
        // The grey layer goes in before the node, so it lies behind and gives the blend something
        // to mix with.
        stage->addChild(engine::LayerColor::create(engine::Color4B(128, 128, 128, 255), 64, 64));
        stage->addChild(node);
        const engine::Image image = drawToImage(stage);
        EXPECT_TRUE(near(at(image, 20, 40), c.expected, 3)) << at(image, 20, 40);
    }
}

TEST_F(SkeletonNodeTest, PicturesOnPagesMadeAtRunTimeShowUpright) {
    SkeletonAnimation* node = make(2);
    ASSERT_TRUE(node);
    // Pixels run row by row from the top: a green row over a white one, so a picture shown upside
    // down would swap the two colours checked below.
    const std::string picture = writePicture("swap.png", 2, 2, {kGreen, kGreen, kWhite, kWhite});
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(picture);
    ASSERT_TRUE(texture);
    texture->setAliasTexParameters();
    auto& atlas = *node->getAtlas();
    auto* page = engine::spine::createTexturePage(atlas, "SelfAtlasPage", texture);
    EXPECT_EQ(page->width, 2);
    EXPECT_EQ(page->minFilter, atlas.getFirstPage()->minFilter);
    auto& region = *static_cast<RegionAttachment*>(node->findSlot("body")->getAttachment());
    region.region->page = page;
    // A new page does not change the coordinates, which still describe the old one. The whole
    // picture is used, and false says that it is not stored turned, unlike the old region.
    region.setUVs(0, 0, 1, 1, false);
    engine::spine::pageTexture(*page)->setAliasTexParameters();
    // The body lies on its side (torso turned a quarter): its top edge is on the left.
    const engine::Image image = drawToImage(node);
    EXPECT_TRUE(near(at(image, 8, 40), {0, 128, 0, 255})) << at(image, 8, 40);
    EXPECT_TRUE(near(at(image, 32, 40), {255, 128, 0, 255})) << at(image, 32, 40);
    // The count is compared with its earlier value, because others, such as the cache, hold the
    // texture as well.
    const unsigned before = texture->getReferenceCount();
    atlas.freePage(page);
    EXPECT_EQ(texture->getReferenceCount(), before - 1);
}

class SkeletonOnStage : public SkeletonNodeTest {
protected:
    testsupport::VirtualTime time;
};

TEST_F(SkeletonOnStage, AnimatesEveryFrameAndRecordsRegionCorners) {
    SkeletonAnimation* node = make();
    ASSERT_TRUE(node);
    // Before any update the face slot's mesh gives no corners; the body's region does.
    EXPECT_THAT(node->findSlot("face")->getLastDrawnQuad(), ::testing::Each(0.0f));
    const auto setup = node->findSlot("body")->getLastDrawnQuad();
    EXPECT_THAT(std::vector<float>(setup.begin(), setup.end()),
                ::testing::Pointwise(::testing::FloatNear(1e-4),
                                     std::vector<float>{18, 16, 2, 16, 2, 24, 18, 24}));

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(node);
    engine::Director::getInstance()->runWithScene(scene);
    node->setAnimation(0, "walk", true);
    node->setAnimation(1, "blink", false);
    time.step(15);  // 0.25 s
    EXPECT_EQ(node->findSlot("face")->getAttachment()->getName(), "face");
    EXPECT_EQ(node->findSlot("body")->getAttachment()->getName(), "body");
    // That makes 31 frames, a little over half a second; the body's attachment changes between the
    // two checks.
    time.step(16);
    EXPECT_EQ(node->findSlot("body")->getAttachment()->getName(), "body_alt");
    // The recorded corners follow the bone as it turns and the root as it moves.
    const auto& quad = node->findSlot("body")->getLastDrawnQuad();
    EXPECT_NE(quad[0], 18.0f);
}

TEST_F(SkeletonOnStage, KeepsAnimatingWhenMovedToTheNextScene) {
    SkeletonAnimation* node = make();
    ASSERT_TRUE(node);
    // Holds the node while it has no parent; without it, removal from the first scene could free
    // it. The release comes only after the second scene has taken it.
    node->retain();
    engine::Scene* first = engine::Scene::create();
    first->addChild(node);
    engine::Director::getInstance()->runWithScene(first);
    node->setAnimation(0, "walk", true);
    time.step(6);
    const float early = node->findBone("torso")->rotation;
    EXPECT_GT(early, 90);

    // As the dress-up scene leaves its model to the next scene.
    node->removeFromParent();
    engine::Scene* second = engine::Scene::create();
    second->addChild(node);
    node->release();
    engine::Director::getInstance()->replaceScene(second);
    // Another 12 frames must turn the torso more than 5 degrees further, which fails if the node
    // stopped updating when it left the first scene.
    time.step(12);
    EXPECT_GT(node->findBone("torso")->rotation, early + 5);

    std::vector<int> completions;
    node->setCompleteListener([&](int track, int) { completions.push_back(track); });
    // These 60 frames hold exactly one end of the looping walk; a loop reports completion although
    // it goes on playing.
    time.step(60);
    EXPECT_THAT(completions, ::testing::ElementsAre(0));
}

TEST_F(SkeletonOnStage, SetupPoseAndAttachmentsByName) {
    SkeletonAnimation* node = make();
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->setAttachment("body", "body_alt"));
    EXPECT_FALSE(node->setAttachment("body", "nothing"));
    EXPECT_TRUE(node->setSkin("blue"));
    EXPECT_FALSE(node->setSkin("nothing"));
    EXPECT_TRUE(node->getAttachment("face", "face"));
    EXPECT_EQ(node->getAttachment("face", "nothing"), nullptr);
    // Moves the bone off its setup angle, so the check below shows that the reset put it back.
    node->findBone("torso")->rotation = 0;
    node->setToSetupPose();
    EXPECT_FLOAT_EQ(node->findBone("torso")->rotation, 90);
    EXPECT_EQ(node->findSlot("body")->getAttachment()->getType(), AttachmentType::Region);
}

}  // namespace
