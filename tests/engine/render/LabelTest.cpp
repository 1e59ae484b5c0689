/*
 * Checks text labels from two sides: the size, line height and line count they report, and the
 * columns of ink in a rendered picture. Ink positions and text widths are mostly tested against
 * ranges, because exact glyph shapes depend on the font. UTF-8 decoding is tested on its own and
 * draws nothing.
 */
#include "engine/render/Label.h"

#include <gtest/gtest.h>

#include "NodeRenderFixture.h"
#include "engine/render/FontFace.h"
#include "engine/render/TextRasterizer.h"

using engine::Image;
using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using namespace render_test;

namespace {

// Adds ink measurement to the rendering fixture. It looks at red alone, so a test must give its
// text a colour with strong red in it.
class LabelTest : public NodeRenderTest {
protected:
    // The columns (x) that hold any ink, as [first, last]; {-1, -1} when blank.
    static std::pair<int, int> inkColumns(const Image& image, int minRed = 100) {
        int first = -1, last = -1;
        for (int x = 0; x < image.getWidth(); ++x) {
            for (int y = 0; y < image.getHeight(); ++y) {
                // The threshold skips faint antialiased edge pixels, so the range can be slightly
                // narrower than the glyphs.
                if (image.getPixel(x, y).r >= minRed) {
                    if (first < 0) first = x;
                    last = x;
                    // One inked pixel settles the column. The outer loop goes on, which leaves
                    // last at the rightmost inked column.
                    break;
                }
            }
        }
        return {first, last};
    }
};

TEST(Utf8, DecodesCodePointsAndReplacesMalformedBytes) {
    // One character each of 1, 2, 3 and 4 bytes. For example C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    EXPECT_EQ(engine::decodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              (std::vector<uint32_t>{'A', 0xE9, 0x20AC, 0x1F600}));
    // The literal is split because a hex escape takes every hex digit that follows, and b would be
    // read as part of it.
    EXPECT_EQ(engine::decodeUtf8("a\xFF"
                                 "b"),
              (std::vector<uint32_t>{'a', 0xFFFD, 'b'}));
    // A sequence that is cut short yields one replacement per byte. In the next check the bad lead
    // byte must not swallow the valid bracket after it.
    EXPECT_EQ(engine::decodeUtf8("\xE2\x82"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));
    EXPECT_EQ(engine::decodeUtf8("\xC3("), (std::vector<uint32_t>{0xFFFD, '('}));
}

TEST_F(LabelTest, DrawsTextInItsColourWithinItsContentSize) {
    Label* label = Label::createWithTTF("Hello", "", 24);
    ASSERT_NE(label, nullptr);
    label->setTextColor(engine::Color4B::RED);
    const Size size = label->getContentSize();
    EXPECT_GT(size.width, 40);
    EXPECT_LT(size.width, 90);
    EXPECT_EQ(size.height, label->getLineHeight());
    EXPECT_EQ(label->getLineCount(), 1);
    // With the anchor in the corner, the label's box starts at x = 0 and ink columns can be
    // compared with its width directly.
    label->setAnchorPoint(engine::Vec2(0, 0));
    const Image image = drawToImage(label, 128, 64);
    const auto ink = inkColumns(image);
    EXPECT_GE(ink.first, 0);
    EXPECT_LE(ink.second, static_cast<int>(size.width));
    // Only red ink: green and blue stay dark everywhere.
    int greenest = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            greenest = std::max<int>(greenest, image.getPixel(x, y).g);
    EXPECT_LT(greenest, 10);
}

TEST_F(LabelTest, WrapsAtTheWidthAndBreaksLines) {
    Label* one = Label::createWithTTF("word word word word", "", 20);
    // Only the width is fixed. The height of 0 leaves the box to grow with its lines, here one
    // line for each word.
    Label* wrapped = Label::createWithTTF("word word word word", "", 20, Size(60, 0));
    Label* broken = Label::createWithTTF("one\ntwo\nthree", "", 20);
    ASSERT_TRUE(one && wrapped && broken);
    EXPECT_EQ(one->getLineCount(), 1);
    EXPECT_EQ(wrapped->getLineCount(), 4);
    EXPECT_EQ(wrapped->getContentSize().width, 60);
    EXPECT_EQ(wrapped->getContentSize().height, 4 * wrapped->getLineHeight());
    EXPECT_EQ(broken->getLineCount(), 3);
    // Emptying the text must also drop the texture, or the old words would stay on screen.
    broken->setString("");
    EXPECT_EQ(broken->getLineCount(), 0);
    EXPECT_EQ(broken->getTexture(), nullptr);
}

TEST_F(LabelTest, AlignmentPlacesLinesInTheBox) {
    struct Case {
        TextHAlignment alignment;
        int minFirst, maxFirst, minLast, maxLast;
    };
    // The box is as wide as the 128 pixel image. Left ink must start within the first columns,
    // right ink must end in the last ones, and centred ink must lie around 64.
    const Case cases[] = {{TextHAlignment::LEFT, 0, 4, 0, 60},
                          {TextHAlignment::CENTER, 30, 70, 60, 100},
                          {TextHAlignment::RIGHT, 60, 128, 120, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        Label* label = Label::createWithTTF("ii", "", 24, Size(128, 0), c.alignment);
        ASSERT_NE(label, nullptr);
        label->setTextColor(engine::Color4B::RED);
        label->setAnchorPoint(engine::Vec2(0, 0));
        const auto ink = inkColumns(drawToImage(label, 128, 64));
        EXPECT_GE(ink.first, c.minFirst);
        EXPECT_LE(ink.first, c.maxFirst);
        EXPECT_GE(ink.second, c.minLast);
        EXPECT_LE(ink.second, c.maxLast);
    }
}

TEST_F(LabelTest, AnyTtfByPathAndMissingFontsGiveNull) {
    EXPECT_NE(Label::createWithTTF("x", engine::FontFace::kDefaultFontPath, 12), nullptr);
    captureLog();
    EXPECT_EQ(Label::createWithTTF("x", "fonts/none.ttf", 12), nullptr);
    // The file exists but holds a PNG, so this fails when the font is parsed and not when the file
    // is opened. Each of the two failures logs one line.
    const std::string notAFont = writePicture("not-a-font.ttf", 1, 1, {kRed});
    EXPECT_EQ(Label::createWithTTF("x", notAFont, 12), nullptr);
    EXPECT_EQ(logLines.size(), 2u);
}

}  // namespace
