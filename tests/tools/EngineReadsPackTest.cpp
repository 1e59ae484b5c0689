// The engine's own readers take every generated file without a complaint: what the
// generator writes is what the engine understands, not only valid JSON or XML.
#include <gtest/gtest.h>

#include <vector>

#include "AssetPack.h"
#include "PackFiles.h"
#include "engine/armature/ArmatureData.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/ui/LayoutParser.h"

namespace assetcheck {
namespace {

namespace fs = std::filesystem;

// Each test gets its own fixture, so `logged` starts empty and collects what the engine logs while
// the test runs. The tests clear it before each file they read. A failure therefore lists the
// lines of that file alone, and a reader that succeeds but still logs something fails the test
// too.
class EngineReadsPackTest : public ::testing::Test {
protected:
    // Skipping returns from here before the sink is set, and the test body does not run.
    void SetUp() override {
        if (AssetPack::rootFromEnvironment().empty()) GTEST_SKIP() << "MAKEOVER_ASSET_ROOT unset";
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    // The sink holds `this`, so it has to go before the fixture is destroyed. This also runs after
    // a skip, where no sink was set.
    void TearDown() override { engine::setLogSink(nullptr); }

    std::string full(const std::string& file) const { return (pack.root() / file).string(); }
    std::string loggedText() const {
        std::string text;
        for (const std::string& line : logged)
            text += "\n  " + line;
        return text;
    }

    AssetPack pack{AssetPack::rootFromEnvironment()};
    std::vector<std::string> logged;
};

TEST_F(EngineReadsPackTest, LayoutParserTakesEveryLayoutWhole) {
    for (const std::string& file : manifestFilesEndingWith(pack, ".csb")) {
        logged.clear();
        EXPECT_TRUE(engine::layout::parseLayout(readText(full(file)), file).has_value()) << file;
        EXPECT_TRUE(logged.empty()) << file << ":" << loggedText();
    }
}

TEST_F(EngineReadsPackTest, SkeletonReaderTakesEverySkeletonWithItsAtlas) {
    for (const std::string& file : manifestFilesEndingWith(pack, ".json")) {
        // Other kinds of file end in ".json" as well, so the content decides which ones are
        // skeletons.
        if (!isSpineSkeleton(readJson(full(file)))) continue;
        logged.clear();
        // The atlas lies beside the skeleton under the same stem: "a/b.json" goes with
        // "a/b.atlas". The log was cleared before this, so complaints about the atlas count as
        // well.
        fs::path atlasPath = full(file);
        atlasPath.replace_extension(".atlas");
        auto atlas = engine::spine::Atlas::createFromFile(atlasPath.string(), nullptr);
        ASSERT_NE(atlas, nullptr) << atlasPath;
        const auto data = engine::spine::readSkeletonJsonFile(full(file), atlas.get());
        // This has to be an ASSERT, since the next line dereferences `data`. It ends the whole
        // test, so later skeletons are not tried.
        ASSERT_NE(data, nullptr) << file << ":" << loggedText();
        EXPECT_FALSE(data->animations.empty()) << file;
        EXPECT_TRUE(logged.empty()) << file << ":" << loggedText();
    }
}

TEST_F(EngineReadsPackTest, ParticleReaderTakesEveryPlist) {
    for (const std::string& file : manifestFilesEndingWith(pack, ".plist")) {
        logged.clear();
        // A new config for each file keeps values of the previous plist out of this one.
        engine::ParticleConfig config;
        EXPECT_TRUE(engine::loadParticleConfigFile(full(file), config)) << file << loggedText();
        EXPECT_TRUE(logged.empty()) << file << ":" << loggedText();
    }
}

TEST_F(EngineReadsPackTest, ArmatureReaderTakesEveryArmatureFile) {
    for (const std::string& file : manifestFilesEndingWith(pack, ".ExportJson")) {
        logged.clear();
        engine::ArmatureFileData data;
        std::string error;
        const fs::path path = full(file);
        // parent_path() leaves off the closing slash, so it is added to the folder handed over
        // with the text.
        EXPECT_TRUE(engine::readArmatureFile(readText(path), path.parent_path().string() + "/",
                                             data, error))
            << file << ": " << error;
        EXPECT_FALSE(data.armatures.empty()) << file;
        EXPECT_TRUE(logged.empty()) << file << ":" << loggedText();
    }
}

}  // namespace
}  // namespace assetcheck
