// Widgets drawn into the shared headless GL context and read back pixel by pixel.
#include <gtest/gtest.h>
#include "support/GLTestContext.h"
#include "support/ScopedTempDir.h"

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/ReadPixels.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIHelper.h"

namespace {

using engine::Image;
using engine::Size;
using engine::Vec2;
using namespace engine::ui;

// One colour with 8 bits a channel, in the byte order of the RGBA8888 pixels written below.
struct Rgba {
    uint8_t r, g, b, a;
};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
// What draw() clears to, so it stands for a pixel that nothing was drawn on.
constexpr Rgba kNone{0, 0, 0, 0};

class WidgetDrawingTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp() keeps the test body from running without a folder to write to.
    void SetUp() override { ASSERT_FALSE(folder.empty()); }
    void TearDown() override { engine::AutoreleasePool::current().clear(); }

    // A picture of `width` x `height` whose pixel colour `colourAt(x, y)` gives (y from the
    // top), saved as PNG; returns its path.
    template <typename ColourAt>
    std::string picture(const std::string& name, int width, int height, ColourAt colourAt) {
        // Rows go in from the top, four bytes a pixel: a 40 x 20 picture makes 3200 bytes.
        std::vector<unsigned char> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgba c = colourAt(x, y);
                pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
            }
        }
        Image image;
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value;
        // after a failure the path is still returned.
        EXPECT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), width, height,
                                          engine::PixelFormat::RGBA8888));
        const std::string path = folder + name;
        EXPECT_TRUE(image.saveToFile(path));
        return path;
    }
    std::string solid(const std::string& name, int width, int height, Rgba colour) {
        return picture(name, width, height, [colour](int, int) { return colour; });
    }

    // Clears the target and the counters first, so that both the pixels and the quad count belong
    // to this call alone. visit() walks the node tree and render() then carries out the drawing; a
    // test has to call this again after changing a widget.
    void draw(engine::Node* node) {
        engine::Renderer* renderer = testsupport::GLTestContext::renderer();
        renderer->clear(0, 0, 0, 0);
        renderer->resetStats();
        node->visit(*renderer, engine::AffineTransform::IDENTITY, 0);
        renderer->render();
    }

    ::testing::AssertionResult pixelIs(int x, int y, Rgba expected) {
        engine::Renderer* renderer = testsupport::GLTestContext::renderer();
        const Image image =
            engine::readFramebufferPixels(renderer->getDefaultFramebuffer(), x, y, 1, 1);
        const Image::Pixel p = image.getPixel(0, 0);
        // Allows 3 steps a channel for rounding: 252 passes for 255, 251 does not.
        const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
        if (close(p.r, expected.r) && close(p.g, expected.g) && close(p.b, expected.b) &&
            close(p.a, expected.a)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << int(p.r) << "," << int(p.g) << ","
               << int(p.b) << "," << int(p.a);
    }

    // Must stay above `folder`, because members are initialised in the order of declaration and
    // `folder` asks this one for its path.
    testsupport::ScopedTempDir files;
    std::string folder = files.path();
};

TEST_F(WidgetDrawingTest, ClippingPanelCutsItsChildrenAtItsEdges) {
    GL_TEST_REQUIRE();
    // The panel has no parent, so the RefPtr is what keeps it alive; the child is held by the
    // panel.
    engine::RefPtr<Layout> panel(Layout::create());
    panel->setContentSize(Size(100, 100));
    panel->setBackGroundColor(engine::Color3B(255, 0, 0));
    panel->setClippingEnabled(true);
    Layout* child = Layout::create();
    child->setContentSize(Size(200, 50));
    // The child covers x 50..250, y 20..70, so it reaches 150 points past the panel's right edge.
    child->setPosition(50, 20);
    child->setBackGroundColor(engine::Color3B(0, 255, 0));
    panel->addChild(child);
    draw(panel.get());
    // Left of the child, where the panel's own colour shows. The next two are on the child, inside
    // and outside the panel's 0..100.
    EXPECT_TRUE(pixelIs(25, 80, kRed));
    EXPECT_TRUE(pixelIs(75, 40, kGreen));
    EXPECT_TRUE(pixelIs(150, 40, kNone));
    // The pixel that was empty turns green, so clipping was what hid it and not the child's place.
    panel->setClippingEnabled(false);
    draw(panel.get());
    EXPECT_TRUE(pixelIs(150, 40, kGreen));
}

TEST_F(WidgetDrawingTest, ButtonTakesItsPictureSizeAndShowsThePressedPictureWhileHeld) {
    GL_TEST_REQUIRE();
    engine::RefPtr<Button> button(
        Button::create(solid("normal.png", 40, 20, kBlue), solid("pressed.png", 40, 20, kGreen)));
    EXPECT_EQ(button->getContentSize(), Size(40, 20));
    // Centred on the position, the button covers x 80..120, y 90..110; x 125 is just outside.
    button->setPosition(100, 100);
    draw(button.get());
    EXPECT_TRUE(pixelIs(100, 100, kBlue));
    EXPECT_TRUE(pixelIs(125, 100, kNone));
    // Sets the pressed state directly, so this test needs no scene or touch.
    button->setHighlighted(true);
    draw(button.get());
    EXPECT_TRUE(pixelIs(100, 100, kGreen));
    button->setHighlighted(false);
    button->setEnabled(false);  // no disabled picture: the normal one
    draw(button.get());
    EXPECT_TRUE(pixelIs(100, 100, kBlue));
}

TEST_F(WidgetDrawingTest, CheckBoxShowsItsCrossOnlyWhenSelected) {
    GL_TEST_REQUIRE();
    // Both pictures share a centre: the box covers 80..120 and the smaller cross 90..110. That is
    // why (85, 85) stays blue when the box is selected.
    engine::RefPtr<CheckBox> box(
        CheckBox::create(solid("box.png", 40, 40, kBlue), solid("cross.png", 20, 20, kWhite)));
    box->setPosition(100, 100);
    draw(box.get());
    EXPECT_TRUE(pixelIs(100, 100, kBlue));
    box->setSelected(true);
    draw(box.get());
    EXPECT_TRUE(pixelIs(100, 100, kWhite));
    EXPECT_TRUE(pixelIs(85, 85, kBlue));
}

TEST_F(WidgetDrawingTest, NineSliceImageKeepsItsCornersAndStretchesItsCentre) {
    GL_TEST_REQUIRE();
    // A red frame 10 pixels wide around a green 10 x 10 middle, so the colour tells which part of
    // the picture a pixel came from.
    const std::string path = picture("frame.png", 30, 30, [](int x, int y) {
        const bool centre = x >= 10 && x < 20 && y >= 10 && y < 20;
        return centre ? kGreen : kRed;
    });
    engine::RefPtr<ImageView> view(ImageView::create(path));
    EXPECT_EQ(view->getContentSize(), Size(30, 30));
    view->setScale9Enabled(true);
    // The rectangle marks the part that stretches: the green middle. The 10 points left on each
    // side keep their size.
    view->setCapInsets(engine::Rect(10, 10, 10, 10));
    // The middle grows to 280 x 70, covering x 10..290, y 10..80.
    view->setContentSize(Size(300, 90));
    // With the anchor in the corner and no position set, the view's own coordinates are also the
    // pixel coordinates.
    view->setAnchorPoint(Vec2(0, 0));
    draw(view.get());
    // Three columns by three rows make nine quads.
    EXPECT_EQ(testsupport::GLTestContext::renderer()->getStats().quads, 9u);
    EXPECT_TRUE(pixelIs(150, 45, kGreen));
    // Scaled as a whole, the picture would be ten times as wide and its red edge would reach x
    // 100; green here rules that out.
    EXPECT_TRUE(pixelIs(30, 45, kGreen));  // the stretched centre starts 10 from the edge
    EXPECT_TRUE(pixelIs(5, 45, kRed));     // the left edge keeps its 10 points
    EXPECT_TRUE(pixelIs(295, 85, kRed));
}

TEST_F(WidgetDrawingTest, TextTakesItsLabelSizeOrItsArea) {
    GL_TEST_REQUIRE();
    engine::RefPtr<Text> text(Text::create("Hello", "", 30));
    // ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(text.get(), nullptr);
    const Size size = text->getContentSize();
    EXPECT_GT(size.width, 30.0f);
    EXPECT_GT(size.height, 20.0f);
    // With no area set, the widget takes its size from the label that draws it, and a longer
    // string widens it.
    EXPECT_EQ(size, text->getVirtualRenderer()->getContentSize());
    text->setString("Hello, world");
    EXPECT_GT(text->getContentSize().width, size.width);
    // A fixed area replaces the measured size, whatever the string needs.
    text->setTextAreaSize(Size(300, 100));
    EXPECT_EQ(text->getContentSize(), Size(300, 100));
    text->setFontName("no_such_font.ttf");
    EXPECT_EQ(text->getFontName(), "");
}

TEST_F(WidgetDrawingTest, LayoutFileWithPicturesAndTexts) {
    GL_TEST_REQUIRE();
    const std::string normal = solid("ok.png", 60, 30, kBlue);
    // The raw string is split to insert the picture's path. It goes into the JSON unescaped, so it
    // must contain no quotes or backslashes.
    const std::string layout = R"({"root": {"type": "Node", "children": [
        {"type": "Button", "name": "ok", "normal": ")" +
                               normal + R"(", "size": [5, 5],
         "title": "OK", "fontSize": 18, "titleColor": [1, 2, 3]},
        {"type": "Text", "name": "caption", "text": "Choose", "fontSize": 24,
         "hAlign": "center", "areaSize": [200, 40]}]}})";
    engine::RefPtr<engine::Node> root(LayoutReader::createNodeFromText(layout, "pics.csb"));
    ASSERT_NE(root.get(), nullptr);
    // The cast gives null for a missing widget as well as for one of another type, so the check
    // below covers both.
    auto* ok = dynamic_cast<Button*>(Helper::seekWidgetByName(root.get(), "ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getContentSize(), Size(60, 30));  // the picture's size wins
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_EQ(ok->getTitleFontSize(), 18);
    EXPECT_EQ(ok->getTitleColor(), engine::Color3B(1, 2, 3));
    auto* caption = dynamic_cast<Text*>(Helper::seekWidgetByName(root.get(), "caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Choose");
    // The area size from the file decides here, not the width of the word.
    EXPECT_EQ(caption->getContentSize(), Size(200, 40));
    EXPECT_EQ(caption->getTextHorizontalAlignment(), engine::TextHAlignment::CENTER);
}

}  // namespace
