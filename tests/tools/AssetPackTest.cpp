// Every asset path that the game's sources name resolves in the generated pack.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AssetPack.h"
#include "AssetReferences.h"
#include "SourceLiterals.h"

namespace assetcheck {
namespace {

namespace fs = std::filesystem;

// The project's sources; MAKEOVER_SOURCE_DIR in the environment checks another tree.
fs::path sourceRoot() {
    // The quoted name is looked up in the environment; the bare one on the next line is a macro
    // set by the build, used as the fallback.
    const char* overridden = std::getenv("MAKEOVER_SOURCE_DIR");
    return overridden ? fs::path(overridden) : fs::path(MAKEOVER_SOURCE_DIR);
}

std::vector<fs::path> gameSources() {
    std::vector<fs::path> sources;
    const fs::path classes = sourceRoot() / "Classes";
    // Iterating over a folder that does not exist would throw, so the list is returned empty
    // instead.
    if (!fs::is_directory(classes)) return sources;
    for (const auto& entry : fs::recursive_directory_iterator(classes)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) {
            sources.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the failure report the same from run
    // to run.
    std::sort(sources.begin(), sources.end());
    return sources;
}

class AssetPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests do not use a pack with an
        // empty root.
        if (AssetPack::rootFromEnvironment().empty()) GTEST_SKIP() << "MAKEOVER_ASSET_ROOT unset";
    }
    // Member initialisers run before SetUp, so the pack is built even when the variable is unset.
    AssetPack pack{AssetPack::rootFromEnvironment()};
};

TEST_F(AssetPackTest, EveryAssetPathOfTheGameSourcesResolves) {
    std::vector<std::string> missing;
    for (const fs::path& source : gameSources()) {
        // Literals are gathered one source at a time, because a bare file name is matched with the
        // path templates of its own file.
        const auto literals = stringLiterals(readText(source));
        for (const std::string& m : missingAssets(pack, literals)) {
            missing.push_back(fs::relative(source, sourceRoot()).string() + ": " + m);
        }
    }
    std::string report;
    for (const std::string& m : missing)
        report += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "asset paths missing from the pack:" << report;
}

TEST_F(AssetPackTest, EveryAllowedPatternExpandsToPackFiles) {
    for (const AllowedPattern& allowed : allowedPatterns()) {
        for (const std::string& value : allowed.expansions) {
            // One value per expansion is enough, since the listed patterns hold a single
            // conversion.
            const std::string path = formatPattern(allowed.pattern, {value});
            EXPECT_TRUE(pack.resolve(path)) << path << " (" << allowed.reason << ")";
        }
    }
}

TEST_F(AssetPackTest, SearchPathsResolveInTheGamesOrder) {
    struct Case {
        const char* name;
        const char* resolvesTo;  // relative to the root; empty: does not resolve
    };
    // "studio/empty.csb" is found directly under the root, the first place tried, while "home.csb"
    // is found after the root and "content/" have failed. The last row names a file through a
    // leading slash, which resolve refuses.
    const Case cases[] = {
        {"content/default/studio_loading.jpg", "content/default/studio_loading.jpg"},
        {"home.csb", "studio/home.csb"},
        {"home/model_1.png", "content/home/model_1.png"},
        {"studio_ui/home/btn_PrivacyPolicy.png", "studio/studio_ui/home/btn_PrivacyPolicy.png"},
        {"studio/empty.csb", "studio/empty.csb"},
        {"no/such/file.png", ""},
        {"/content/home/home_bg.png", ""},
    };
    for (const Case& c : cases) {
        const auto resolved = pack.resolve(c.name);
        if (std::string(c.resolvesTo).empty()) {
            EXPECT_FALSE(resolved) << c.name;
        } else {
            ASSERT_TRUE(resolved) << c.name;
            EXPECT_EQ(*resolved, pack.root() / c.resolvesTo) << c.name;
        }
    }
}

TEST_F(AssetPackTest, LiteralsOfASourceAreCheckedAgainstThePack) {
    struct Case {
        const char* source;
        std::vector<std::string> missing;
    };
    // "map_nail.mp3" passes because the "%s" path beside it can hold it, while "orphan_piece.mp3"
    // has no such template and is reported. "gone%d.png" is not on the allow-list and its item 1
    // is absent, so the whole pattern is reported. "%s.json" passes by being filled with the other
    // literal of its source.
    const Case cases[] = {
        {R"(auto s = Sprite::create("content/home/home_bg.png");)", {}},
        {R"(play("sound/model/map/%s"); const char* v = "map_nail.mp3";)", {}},
        {R"(load("studio/nothing_here.csb");)", {"studio/nothing_here.csb"}},
        {R"(sprintf(b, "content/bg/map/parts/shine%d.png", i);)", {}},
        {R"(sprintf(b, "content/bg/map/parts/gone%d.png", i);)",
         {"content/bg/map/parts/gone%d.png (no filling from this file resolves)"}},
        {R"(x("%s.json", "animation/map/photo/skeleton");)", {}},
        {R"(// "studio/commented_out.csb"
            /* "content/also_commented.png" */ y("home.csb");)",
         {}},
        {R"(z("orphan_piece.mp3");)", {"orphan_piece.mp3"}},
    };
    for (const Case& c : cases) {
        // The comparison covers order and wording too, so a changed message in missingAssets must
        // be changed in the table as well.
        EXPECT_EQ(missingAssets(pack, stringLiterals(c.source)), c.missing) << c.source;
    }
}

}  // namespace
}  // namespace assetcheck
