#include "engine/particles/ParticleSystemQuad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "../render/NodeRenderFixture.h"
#include "ParticleTestData.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/particles/TiffPicture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "support/VirtualTime.h"

using engine::ParticleSystemQuad;
using namespace render_test;

namespace {

class ParticleNodeTest : public NodeRenderTest {
protected:
    void SetUp() override {
        NodeRenderTest::SetUp();
        if (IsSkipped()) return;
        const std::string spark = writePicture("spark.png", 4, 4, std::vector<RGBA>(16, kWhite));
        const auto dir = std::filesystem::path(particle_test::writeTemp("x", "")).parent_path();
        std::filesystem::copy_file(spark, dir / "spark.png",
                                   std::filesystem::copy_options::overwrite_existing);
        sparkBytes = engine::FileUtils::getInstance().getDataFromFile(spark);
    }

    std::string fountainFile(std::map<std::string, std::string> changes = {}) {
        auto values = particle_test::fountain();
        values["textureFileName"] = "spark.png";
        for (const auto& [key, value] : changes)
            values[key] = value;
        return particle_test::writeTemp("fountain.plist", particle_test::plist(values));
    }

    std::vector<unsigned char> sparkBytes;
};

TEST_F(ParticleNodeTest, ReadsThePlistAndItsPicture) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(fountainFile());
    ASSERT_TRUE(system);
    EXPECT_EQ(system->getTotalParticles(), 10);
    EXPECT_EQ(system->getDuration(), -1);
    ASSERT_TRUE(system->getTexture());
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(system->getBlendFunc(), (engine::BlendFunc{GL_SRC_ALPHA, GL_ONE}));
    EXPECT_EQ(system->getPositionType(), ParticleSystemQuad::PositionType::Free);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleNodeTest, ReadsAnInlinePicture) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(fountainFile(
        {{"textureFileName", ""},
         {"textureImageData", particle_test::base64(particle_test::gzip(sparkBytes))}}));
    ASSERT_TRUE(system);
    ASSERT_TRUE(system->getTexture());
    EXPECT_EQ(system->getTexture()->getPixelsHigh(), 4);
}

// Top row red then green, bottom row blue then half-transparent white.
const std::vector<unsigned char> kFourColours = {255, 0, 0,   255, 0,   255, 0,   255,
                                                 0,   0, 255, 255, 255, 255, 255, 128};

TEST_F(ParticleNodeTest, ReadsAnInlineGzippedTiffAsTheEditorWritesIt) {
    const auto tiff = particle_test::tinyTiff(2, 2, kFourColours);
    ParticleSystemQuad* system = ParticleSystemQuad::create(
        fountainFile({{"textureFileName", ""},
                      {"textureImageData", particle_test::base64(particle_test::gzip(tiff))}}));
    ASSERT_TRUE(system);
    ASSERT_TRUE(system->getTexture());
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 2);
    EXPECT_EQ(system->getTexture()->getPixelsHigh(), 2);
}

TEST(TiffPicture, DecodesRowsTopFirstWithTheirAlpha) {
    const auto tiff = particle_test::tinyTiff(2, 2, kFourColours);
    engine::Image image;
    ASSERT_TRUE(engine::decodeTiff(tiff.data(), tiff.size(), image));
    ASSERT_EQ(image.getWidth(), 2);
    ASSERT_EQ(image.getHeight(), 2);
    EXPECT_EQ(std::vector<unsigned char>(image.getData(), image.getData() + image.getDataLen()),
              kFourColours);
}

TEST(TiffPicture, RefusesWhatIsNotATiffOrIsCutShort) {
    const auto tiff = particle_test::tinyTiff(2, 2, kFourColours);
    engine::Image image;
    for (size_t length : {size_t(0), size_t(3), size_t(20), tiff.size() - 8}) {
        EXPECT_FALSE(engine::decodeTiff(tiff.data(), length, image)) << length;
        EXPECT_TRUE(image.isEmpty());
    }
    const std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    EXPECT_FALSE(engine::looksLikeTiff(png.data(), png.size()));
}

TEST_F(ParticleNodeTest, MissingOrMalformedFilesGiveNull) {
    captureLog();
    EXPECT_EQ(ParticleSystemQuad::create("/no/such/effect.plist"), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(particle_test::writeTemp("bad.plist", "<plist>")),
              nullptr);
    EXPECT_EQ(logLines.size(), 2u);
    // A picture that is not there: the system runs and draws nothing.
    logLines.clear();
    ParticleSystemQuad* blind =
        ParticleSystemQuad::create(fountainFile({{"textureFileName", "nope.png"}}));
    ASSERT_TRUE(blind);
    EXPECT_EQ(blind->getTexture(), nullptr);
    EXPECT_FALSE(logLines.empty());
    blind->update(0.5f);
    EXPECT_GT(blind->getParticleCount(), 0);
    renderer->resetStats();
    drawToImage(blind);
    EXPECT_EQ(renderer->getStats().quads, 0u);
}

TEST_F(ParticleNodeTest, DrawsOneQuadPerParticle) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(fountainFile());
    ASSERT_TRUE(system);
    system->setPosition(32, 32);
    system->update(0.35f);
    ASSERT_EQ(system->getParticleCount(), 3);
    renderer->resetStats();
    const engine::Image image = drawToImage(system);
    EXPECT_EQ(renderer->getStats().quads, 3u);
    // White sparks, red to begin with and added onto black, rising above the node.
    bool sawRed = false;
    for (int y = 32; y < 64 && !sawRed; ++y) {
        for (int x = 24; x < 40 && !sawRed; ++x)
            sawRed = at(image, x, y).r > 100;
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(near(at(image, 5, 5), kBlack));
}

class ParticlesOnStage : public ParticleNodeTest {
protected:
    engine::Scene* stage() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        return scene;
    }
    testsupport::VirtualTime time;
};

TEST_F(ParticlesOnStage, CountOverTimeWhileOnStage) {
    engine::Scene* scene = stage();
    ParticleSystemQuad* system = ParticleSystemQuad::create(fountainFile());
    ASSERT_TRUE(system);
    scene->addChild(system);
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        time.step(15);
        counts.push_back(system->getParticleCount());
    }
    EXPECT_THAT(counts, ::testing::ElementsAre(2, 4, 7, 9));
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    time.step(90);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene);  // not asked to go
    system->resetSystem();
    time.step(15);
    EXPECT_EQ(system->getParticleCount(), 2);
}

TEST_F(ParticlesOnStage, RemovesItselfWhenFinishedIfAsked) {
    engine::Scene* scene = stage();
    ParticleSystemQuad* system = ParticleSystemQuad::create(fountainFile());
    ASSERT_TRUE(system);
    system->setDuration(0.2f);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system, 100);
    engine::RefPtr<ParticleSystemQuad> watch(system);
    time.step(15);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParent(), scene);
    time.step(70);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(watch->getReferenceCount(), 1u);
}

TEST_F(ParticlesOnStage, PositionTypeDecidesWhatParticlesFollow) {
    engine::Scene* scene = stage();
    // Where a resting particle is seen after its system's parent and then the system moved.
    const struct {
        ParticleSystemQuad::PositionType type;
        engine::Vec2 afterParentMoved, afterNodeMoved;
    } cases[] = {
        {ParticleSystemQuad::PositionType::Free, {100, 100}, {100, 100}},
        {ParticleSystemQuad::PositionType::Relative, {150, 100}, {150, 100}},
        {ParticleSystemQuad::PositionType::Grouped, {150, 100}, {170, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::Node* holder = engine::Node::create();
        holder->setPosition(100, 100);
        scene->addChild(holder);
        ParticleSystemQuad* system =
            ParticleSystemQuad::create(fountainFile({{"speed", "0"},
                                                     {"gravityy", "0"},
                                                     {"sourcePositionVariancex", "0"},
                                                     {"maxParticles", "1"},
                                                     {"emissionRate", "100"}}));
        ASSERT_TRUE(system);
        system->setPositionType(c.type);
        holder->addChild(system);
        time.step(1);
        ASSERT_EQ(system->getParticleCount(), 1);
        const auto seen = [&] {
            return system->convertToWorldSpace(
                system->drawnPosition(system->getEmitter().particles()[0]));
        };
        EXPECT_NEAR(seen().x, 100, 1e-3);
        holder->setPosition(150, 100);
        EXPECT_NEAR(seen().x, c.afterParentMoved.x, 1e-3);
        system->setPosition(20, 0);
        EXPECT_NEAR(seen().x, c.afterNodeMoved.x, 1e-3);
        EXPECT_NEAR(seen().y, c.afterNodeMoved.y, 1e-3);
        holder->removeFromParent();
    }
}

}  // namespace
