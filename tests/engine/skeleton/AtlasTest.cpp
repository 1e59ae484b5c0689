/*
 * Parses atlas texts and checks the pages, regions and texture coordinates that come out, the log
 * lines for bad input, and the escaping of names in the log. A counting loader takes the place of
 * real textures: it records the paths it loads and the references held on each texture, and it can
 * be told that a picture is missing. The log capture is set up before the call whose lines are
 * checked.
 */
#include "engine/skeleton/Atlas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SkeletonTestData.h"
#include "engine/base/Log.h"
#include "engine/base/LogText.h"
#include "engine/skeleton/SkeletonJson.h"
#include "support/LogCapture.h"

using engine::spine::Atlas;
using engine::spine::AtlasFilter;
using engine::spine::AtlasFormat;
using engine::spine::AtlasWrap;
using skeleton_test::CountingLoader;

namespace {

using testsupport::LogCapture;

TEST(Atlas, ReadsPagesAndRegionsOfTheClassicLayout) {
    CountingLoader loader;
    auto atlas = Atlas::parse(skeleton_test::kAtlasText, "pics/", &loader);
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->getPages().size(), 1u);
    const auto& page = *atlas->getPages()[0];
    EXPECT_EQ(page.name, "test.png");
    EXPECT_EQ(page.width, 64);
    EXPECT_EQ(page.format, AtlasFormat::RGBA8888);
    EXPECT_EQ(page.minFilter, AtlasFilter::Linear);
    EXPECT_EQ(page.uWrap, AtlasWrap::ClampToEdge);
    EXPECT_THAT(loader.loadedPaths, ::testing::ElementsAre("pics/test.png"));
    EXPECT_NE(page.rendererObject, nullptr);

    const auto* head = atlas->findRegion("head");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->page, &page);
    EXPECT_FALSE(head->rotate);
    // The head takes 16 of the page's 64 pixels across and 32 down: 16 / 64 = 0.25 and 32 / 64 =
    // 0.5.
    EXPECT_FLOAT_EQ(head->u2, 0.25f);
    EXPECT_FLOAT_EQ(head->v2, 0.5f);
    const auto* body = atlas->findRegion("body");
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->rotate);
    // Stored turned: 16 pixels wide and 8 high in the page.
    EXPECT_FLOAT_EQ(body->u, 0.25f);
    EXPECT_FLOAT_EQ(body->u2, 0.5f);
    EXPECT_FLOAT_EQ(body->v2, 0.125f);
    EXPECT_EQ(atlas->findRegion("nothing"), nullptr);
}

TEST(Atlas, ReadsTheBoundsLayoutOfLaterExports) {
    CountingLoader loader;
    // The blank line ends the first page, so the name after it opens a second page and not another
    // region.
    const char* text = R"(page.png
size: 128, 64
format: RGB565
filter: Nearest, MipMapLinearLinear
repeat: xy
pma: true
arm
  bounds: 10, 20, 30, 40
  offsets: 1, 2, 33, 44
  rotate: 90
leg
  index: 2
  bounds: 0, 0, 8, 8

second.png
size: 32, 32
hat
  bounds: 0, 0, 16, 16
)";
    auto atlas = Atlas::parse(text, "", &loader);
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->getPages().size(), 2u);
    const auto& page = *atlas->getPages()[0];
    EXPECT_EQ(page.format, AtlasFormat::RGB565);
    // The filter line gives the minifying filter first and the magnifying one second.
    EXPECT_EQ(page.magFilter, AtlasFilter::MipMapLinearLinear);
    EXPECT_EQ(page.uWrap, AtlasWrap::Repeat);
    EXPECT_EQ(page.vWrap, AtlasWrap::Repeat);
    EXPECT_TRUE(page.premultipliedAlpha);
    const auto* arm = atlas->findRegion("arm");
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->x, 10);
    EXPECT_EQ(arm->height, 40);
    EXPECT_EQ(arm->offsetY, 2);
    EXPECT_EQ(arm->originalWidth, 33);
    EXPECT_TRUE(arm->rotate);
    // A turned region swaps its sides in the page: 40 across and 30 down, giving 50 / 128 =
    // 0.390625 and 50 / 64 = 0.78125, while width and height keep the unturned 30 and 40.
    EXPECT_FLOAT_EQ(arm->u2, (10 + 40) / 128.0f);
    EXPECT_FLOAT_EQ(arm->v2, (20 + 30) / 64.0f);
    const auto* leg = atlas->findRegion("leg");
    ASSERT_TRUE(leg);
    EXPECT_EQ(leg->index, 2);
    // Without an offsets line the original size falls back to the size in bounds.
    EXPECT_EQ(leg->originalWidth, 8);
    ASSERT_TRUE(atlas->findRegion("hat"));
    EXPECT_EQ(atlas->findRegion("hat")->page, atlas->getPages()[1].get());
}

TEST(Atlas, RejectsMalformedText) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"property before a page", "size: 4, 4\n"},
        {"bad page size", "p.png\nsize: four, 4\n"},
        {"unknown format", "p.png\nformat: RGB999\n"},
        {"bad filter", "p.png\nfilter: Linear\n"},
        {"short xy", "p.png\nsize: 4,4\nr\n  xy: 1\n"},
        {"bad rotate", "p.png\nsize: 4,4\nr\n  rotate: 45\n"},
        {"short bounds", "p.png\nr\n  bounds: 1, 2, 3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountingLoader loader;
        LogCapture log;
        EXPECT_EQ(Atlas::parse(c.text, "", &loader), nullptr);
        EXPECT_FALSE(log.lines.empty());
        // Some of these texts break only after a good page header, so textures may be requested
        // only once the whole text has been read.
        EXPECT_TRUE(loader.loadedPaths.empty());
    }
}

TEST(Atlas, KeepsAPageWhosePictureDoesNotLoadWithoutTexture) {
    CountingLoader loader;
    loader.missing["test.png"] = true;
    LogCapture log;
    auto atlas = Atlas::parse(skeleton_test::kAtlasText, "", &loader);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getPages()[0]->rendererObject, nullptr);
    EXPECT_THAT(log.lines, ::testing::Contains(::testing::HasSubstr("test.png")));
}

TEST(Atlas, MissingFileGivesNull) {
    CountingLoader loader;
    LogCapture log;
    EXPECT_EQ(Atlas::createFromFile("/no/such/file.atlas", &loader), nullptr);
    EXPECT_THAT(log.lines, ::testing::Contains(::testing::HasSubstr("/no/such/file.atlas")));
}

TEST(Atlas, PagesMadeAtRunTimeHoldTheirTextureUntilFreed) {
    CountingLoader loader;
    // Only the address of this variable matters: it serves as a texture handle that the loader
    // counts.
    int canvas = 0;
    {
        auto atlas = Atlas::parse(skeleton_test::kAtlasText, "", &loader);
        ASSERT_TRUE(atlas);
        auto* first = atlas->getFirstPage();
        // The last argument is a page whose settings, such as the filters, are taken over by the
        // new one.
        auto* page = atlas->createPage("SelfAtlasPage", &canvas, 20, 10, first);
        EXPECT_EQ(loader.referencesOf(&canvas), 1);
        EXPECT_EQ(page->name, "SelfAtlasPage");
        EXPECT_EQ(page->width, 20);
        EXPECT_EQ(page->minFilter, AtlasFilter::Linear);
        EXPECT_EQ(page->rendererObject, &canvas);
        EXPECT_TRUE(atlas->ownsPage(page));

        auto* head = atlas->findRegion("head");
        head->page = page;
        head->x = head->y = 0;
        head->width = 20;
        head->height = 10;
        head->rotate = false;
        // The coordinates do not follow the fields by themselves. With x and y at 0 they become 20
        // / 20 and 10 / 10; if the region were turned, the first would be 10 / 20 = 0.5.
        head->updateUVs();
        EXPECT_FLOAT_EQ(head->u2, 1.0f);
        EXPECT_FLOAT_EQ(head->v2, 1.0f);

        // Freeing a page gives back its texture and clears the pointer in the region that used it,
        // so the region is not left pointing at a freed page.
        atlas->freePage(page);
        EXPECT_EQ(loader.referencesOf(&canvas), 0);
        EXPECT_EQ(head->page, nullptr);
        EXPECT_EQ(atlas->getPages().size(), 1u);
        // Not freed by hand: this reference must go when the atlas does, at the end of the block.
        atlas->createPage("again", &canvas, 4, 4);
        EXPECT_EQ(loader.referencesOf(&canvas), 1);
    }
    // The atlas lets go of every page it held.
    EXPECT_EQ(loader.referencesOf(&canvas), 0);
    for (const auto& [texture, count] : loader.references)
        EXPECT_EQ(count, 0);
}

TEST(AtlasErrors, AMalformedAtlasNamesItsFile) {
    CountingLoader loader;
    LogCapture log;
    // The text stops inside the fourth line, where xy has one number and no line break follows;
    // lines are counted from 1.
    const std::string cut = "p.png\nsize: 4,4\nr\n  xy: 1";
    EXPECT_EQ(Atlas::parse(cut, "", &loader, "animation/map/nail/skeleton.atlas"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], ::testing::HasSubstr("animation/map/nail/skeleton.atlas"));
    EXPECT_THAT(log.lines[0], ::testing::HasSubstr("line 4"));
}

TEST(AtlasErrors, ARegionMissingFromAnAtlasThatBrokeOffNamesTheAtlas) {
    // The atlas ends after its first region: the skeleton's "body" region is not there.
    const std::string text = skeleton_test::kAtlasText;
    // The cut falls between two regions, so the shorter text still parses; the loss shows only
    // when the skeleton looks for its region.
    const std::string cut = text.substr(0, text.find("body"));
    CountingLoader loader;
    auto atlas = Atlas::parse(cut, "", &loader, "home/model1/model_1.atlas");
    ASSERT_TRUE(atlas);
    LogCapture log;
    engine::spine::readSkeletonJson(skeleton_test::skeletonJson(skeleton_test::kSkinsAsMap),
                                    atlas.get());
    EXPECT_TRUE(log.contains("no atlas region body in home/model1/model_1.atlas"))
        << ::testing::PrintToString(log.lines);
}

TEST(AtlasErrors, UnprintableBytesOfAPageNameAreEscapedInTheLog) {
    CountingLoader loader;
    // A hex escape in a C++ literal runs on while hex digits follow; here the bracket and the dot
    // end them.
    const std::string name = "pa\x1b[2Jge\xff.png";
    loader.missing[name] = true;
    LogCapture log;
    auto atlas = Atlas::parse(name + "\nsize: 4,4\n", "", &loader, "odd.atlas");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], ::testing::HasSubstr("pa\\x1B[2Jge\\xFF.png"));
    EXPECT_THAT(log.lines[0], ::testing::HasSubstr("odd.atlas"));
    for (char c : log.lines[0]) {
        // Plain char may be signed, and 0xFF would then compare as -1.
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 && byte < 0x7F) << "raw byte " << int(byte);
    }
}

struct PrintableCase {
    const char* text;
    const char* shown;
};

class PrintableForLog : public ::testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableForLog, EscapesControlBytesAndBrokenUtf8Only) {
    EXPECT_EQ(engine::printableForLog(GetParam().text), GetParam().shown);
}

// Valid UTF-8 passes unchanged, even beyond ASCII. Each byte of a bad sequence is escaped on its
// own: E5 announces three bytes, so E5 A4 at the end of the text is cut short and both are shown
// in hex.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableForLog,
    ::testing::Values(PrintableCase{"plain/name_1.png", "plain/name_1.png"},
                      PrintableCase{"\xe5\xa4\xb4\xe5\x8f\x91.png", "\xe5\xa4\xb4\xe5\x8f\x91.png"},
                      PrintableCase{"tab\there", "tab\\x09here"},
                      PrintableCase{"del\x7f", "del\\x7F"},
                      PrintableCase{"cut\xe5\xa4", "cut\\xE5\\xA4"},
                      PrintableCase{"overlong\xc0\xaf", "overlong\\xC0\\xAF"},
                      PrintableCase{"lone\x80", "lone\\x80"},
                      PrintableCase{"surrogate\xed\xa0\x80", "surrogate\\xED\\xA0\\x80"}));

}  // namespace
