// The literal scanner and the pattern helpers the asset check is built on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AssetReferences.h"
#include "SourceLiterals.h"

namespace assetcheck {
namespace {

// Pairs small sources with the literals expected from them. Several rows place a quote where it
// opens no string: in a comment, a character literal, an escape, a digit separator or a raw
// string. A scanner misled by one of these would lose or invent the literal that follows.
TEST(SourceLiteralsTest, FindsTheLiteralsTheCompilerSees) {
    struct Case {
        const char* source;
        std::vector<std::string> literals;
    };
    const Case cases[] = {
        {R"(f("a.png", "b.csb");)", {"a.png", "b.csb"}},
        {R"(f("sound/" "ui/x.mp3");)", {"sound/ui/x.mp3"}},
        {"f(\"a\" /* gap */ \"b\");", {"ab"}},
        {"// \"commented.png\"\nf(\"kept.png\");", {"kept.png"}},
        {"/* \"x.png\" \n \"y.png\" */ g();", {}},
        {R"(f("say \"hi\".png");)", {"say \"hi\".png"}},
        {R"(c = '"'; f("after.png");)", {"after.png"}},
        {R"(n = 1'000; f("digits.png");)", {"digits.png"}},
        {"f(R\"(raw \"quoted\" text)\");", {"raw \"quoted\" text"}},
        {"f(R\"x(a)\"b)x\");", {"a)\"b"}},
        {R"(f(u8"utf.png", L"wide.png");)", {"utf.png", "wide.png"}},
        {R"(Label("x"); LR("y");)", {"x", "y"}},
        {R"(f("a.png"); g("b.png");)", {"a.png", "b.png"}},
        {"f(\"unterminated", {"unterminated"}},
    };
    // The source is printed on a failure, as the rows have no names.
    for (const Case& c : cases)
        EXPECT_EQ(stringLiterals(c.source), c.literals) << c.source;
}

// The two answers are independent: "home.csb" is an asset but no pattern, "di_key%ld" a pattern
// but no asset, and "%s/%d.png" is both. An extension alone, as in ".png", does not make a path.
TEST(AssetReferencesTest, TellsAssetPathsFromOtherText) {
    struct Case {
        const char* literal;
        bool asset;
        bool pattern;
    };
    const Case cases[] = {
        {"home.csb", true, false},          {"content/bg/map/1.png", true, false},
        {"model.ExportJson", true, false},  {"content/makeup/MakeConfig.csv", true, false},
        {"sound/model/map/%s", true, true}, {"content/bg/map/parts/shine%d.png", true, true},
        {"%s/%d.png", true, true},          {"di_key%ld", false, true},
        {"model11 click", false, false},    {".png", false, false},
        {"public_btn_home", false, false},  {"png", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(looksLikeAssetPath(c.literal), c.asset) << c.literal;
        EXPECT_EQ(isFormatPattern(c.literal), c.pattern) << c.literal;
    }
}

// Values are put in as given, one for each conversion: width and padding are ignored, so %02d with
// "7" gives 7 and not 07. A conversion without a value stays in the text, and a value without a
// conversion is dropped.
TEST(AssetReferencesTest, FillsConversionsInOrder) {
    EXPECT_EQ(formatPattern("a/%s/icon/%d.png", {"eye", "3"}), "a/eye/icon/3.png");
    EXPECT_EQ(formatPattern("shine%ld.png", {"12"}), "shine12.png");
    EXPECT_EQ(formatPattern("n%02d.png", {"7"}), "n7.png");
    EXPECT_EQ(formatPattern("%s%s", {"x"}), "x%s");
    EXPECT_EQ(formatPattern("plain.png", {"x"}), "plain.png");
}

}  // namespace
}  // namespace assetcheck

namespace assetcheck {
namespace {

namespace fs = std::filesystem;

// A throw-away pack with numbered item folders.
class NumberedItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's name, so the tests of this fixture do not share
        // a folder.
        root_ =
            fs::temp_directory_path() /
            ("numbered-items-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left behind, since stray files would change the
        // counts.
        fs::remove_all(root_);
        // The eye folder has three icons but only two items, while lip has two of each; both tests
        // below depend on that difference.
        for (const char* file :
             {"content/makeup/eye/icon/1.png", "content/makeup/eye/icon/2.png",
              "content/makeup/eye/icon/3.png", "content/makeup/eye/1.png",
              "content/makeup/eye/2.png", "content/makeup/lip/icon/1.png",
              "content/makeup/lip/icon/2.png", "content/makeup/lip/1.png",
              "content/makeup/lip/2.png", "studio/shell/1.png", "studio/shell/2.png"}) {
            // An ofstream does not create folders, so without this the files would silently not be
            // written.
            fs::create_directories((root_ / file).parent_path());
            std::ofstream(root_ / file) << "x";
        }
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_F(NumberedItemsTest, CountsItemsFromTheIconFolder) {
    const AssetPack pack(root_);
    EXPECT_EQ(numberedItemCount(pack, "content/makeup/%s/icon/%d.png", {"eye"}), 3);
    // Only two eye items exist, yet 3 is expected, because the count comes from the icon folder
    // beside them. Counting the items themselves would never reveal a missing one.
    EXPECT_EQ(numberedItemCount(pack, "content/makeup/%s/%d.png", {"eye"}), 3);
    EXPECT_EQ(numberedItemCount(pack, "content/makeup/%s/%d.png", {"lip"}), 2);
    // The files lie under studio/shell, so this also needs the pack to find names below studio/.
    // There is no icon folder here, and the numbered files themselves are counted.
    EXPECT_EQ(numberedItemCount(pack, "shell/%d.png", {}), 2);
    EXPECT_EQ(numberedItemCount(pack, "content/makeup/%s/%d.png", {"none"}), 0);
}

// Runs the scanner and the reference check together. The kinds "eye" and "lip" are literals of the
// same source and supply the values for %s. Three eye icons against two items leave 3.png as the
// single miss; lip is complete and must add nothing.
TEST_F(NumberedItemsTest, ReportsItemsMissingBesideTheirIcons) {
    const AssetPack pack(root_);
    const auto source = R"(
        const char* kinds[] = {"eye", "lip"};
        sprintf(icon, "content/makeup/%s/icon/%d.png", kind, i);
        sprintf(item, "content/makeup/%s/%d.png", kind, i);
    )";
    EXPECT_EQ(
        missingAssets(pack, stringLiterals(source)),
        std::vector<std::string>{"content/makeup/eye/3.png (item of content/makeup/%s/%d.png)"});
}

}  // namespace
}  // namespace assetcheck
