/*
 * Drives the renderer directly and checks either the pixels that reach the screen or the draw
 * calls and quads it counted. A test typically clears, submits quads mixed with groups, scissors,
 * clips or custom commands, and calls render() to carry them out; the results are read afterwards.
 * The renderer is shared between tests, so the fixture drops leftover commands and resets viewport
 * and counters before each one. Positions are design points with y going up, which at() turns into
 * the top-down rows of an image. Blending is checked against a small integer model of GL's
 * formula.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "support/GLTestContext.h"
#include "support/LogCapture.h"

using engine::BlendFunc;
using engine::Image;
using engine::Renderer;
using render_test::makeQuad;
using render_test::near;
using render_test::RGBA;
using testsupport::GLTestContext;

namespace {

constexpr int W = GLTestContext::kWidth;
constexpr int H = GLTestContext::kHeight;

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        GL_TEST_REQUIRE();
        renderer = GLTestContext::renderer();
        // Work left queued by an earlier test would otherwise be drawn by this test's first
        // render().
        renderer->discard();
        renderer->setViewport(0, 0, W, H);
        renderer->resetStats();
    }

    // Texture 0 means plain colour, so the defaults give an untextured quad at z 0.
    void quad(float x, float y, float w, float h, RGBA c, GLuint texture = 0,
              BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED, float z = 0) {
        // q is gone when this returns, while render() runs later, so the helper relies on addQuads
        // having taken its own copy of the vertices.
        const engine::Quad q = makeQuad(x, y, w, h, c);
        renderer->addQuads(&q, 1, texture, blend, z);
    }
    // Pixel at design point (x, y), y up from the bottom.
    Image::Pixel at(const Image& image, int x, int y) const { return image.getPixel(x, H - 1 - y); }
    Image screen() const { return GLTestContext::context()->readPixels(); }

    Renderer* renderer = nullptr;
};

// A size x size texture of one colour. It is returned retained, so the caller must release() it
// once nothing queued uses it any more.
engine::Texture2D* solidTexture(RGBA c, int size = 4) {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < size * size; ++i) {
        pixels.insert(pixels.end(),
                      {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                       static_cast<unsigned char>(c.b), static_cast<unsigned char>(c.a)});
    }
    Image image;
    image.initWithRawData(pixels.data(), pixels.size(), size, size, engine::PixelFormat::RGBA8888);
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image, false);
    texture->retain();
    return texture;
}

TEST_F(RendererTest, ProjectionMapsTheDesignAreaOntoTheViewport) {
    renderer->clear(0, 0, 0, 1);
    quad(0, 0, 320, 480, {255, 0, 0, 255});
    renderer->render();
    const Image image = screen();
    // Checked right at the edges: 319 and 479 are the last column and row the 320x480 quad covers,
    // 320 and 480 the first beyond it.
    EXPECT_TRUE(near(at(image, 10, 10), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 319, 479), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 320, 10), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 10, 480), {0, 0, 0, 255}));

    // Half the design area shown in the whole viewport doubles everything.
    renderer->setProjection(0, 0, W / 2.0f, H / 2.0f);
    renderer->clear(0, 0, 0, 1);
    quad(0, 0, 160, 240, {0, 255, 0, 255});
    renderer->render();
    const Image zoomed = screen();
    // The 160x240 quad now fills 320x480 pixels, so (315, 475) is inside and (325, 485) outside.
    // At the old projection both would be black.
    EXPECT_TRUE(near(at(zoomed, 315, 475), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(zoomed, 325, 485), {0, 0, 0, 255}));
}

struct BlendCase {
    const char* name;
    GLenum src, dst;
};

// Gives a GL blend factor scaled to 0..255 for one channel; the caller divides by 255. The alpha
// factors are the same for all four channels, while the colour factors depend on the channel being
// computed.
int factor(GLenum f, int channel, RGBA src, RGBA dst, int srcChannel, int dstChannel) {
    (void)channel;
    switch (f) {
        case GL_ZERO:
            return 0;
        case GL_ONE:
            return 255;
        case GL_SRC_ALPHA:
            return src.a;
        case GL_ONE_MINUS_SRC_ALPHA:
            return 255 - src.a;
        case GL_DST_ALPHA:
            return dst.a;
        case GL_ONE_MINUS_DST_ALPHA:
            return 255 - dst.a;
        case GL_SRC_COLOR:
            return srcChannel;
        case GL_ONE_MINUS_SRC_COLOR:
            return 255 - srcChannel;
        case GL_DST_COLOR:
            return dstChannel;
        case GL_ONE_MINUS_DST_COLOR:
            return 255 - dstChannel;
    }
    // A factor without a case counts as 0, just like GL_ZERO, so a new BlendCase that uses another
    // factor needs its own case above.
    return 0;
}

// Works out source times its factor plus destination times its factor, channel by channel. For red
// 200 with alpha 128 over red 20, using SRC_ALPHA and ONE_MINUS_SRC_ALPHA, that is 200 * 128 / 255
// = 100 plus 20 * 127 / 255 = 9, so 109.
RGBA blendExpected(const BlendCase& c, RGBA src, RGBA dst) {
    const int s[4] = {src.r, src.g, src.b, src.a};
    const int d[4] = {dst.r, dst.g, dst.b, dst.a};
    int out[4];
    for (int i = 0; i < 4; ++i) {
        const int value = s[i] * factor(c.src, i, src, dst, s[i], d[i]) / 255 +
                          d[i] * factor(c.dst, i, src, dst, s[i], d[i]) / 255;
        // Sums saturate as they do in an 8-bit framebuffer: with SRC_ALPHA, ONE the blue channel
        // comes to 20 + 240 = 260 and is held at 255.
        out[i] = value > 255 ? 255 : value;
    }
    return {out[0], out[1], out[2], out[3]};
}

TEST_F(RendererTest, BlendFunctionsCombineKnownColoursAsGLDefinesThem) {
    const BlendCase cases[] = {
        {"ONE, ZERO", GL_ONE, GL_ZERO},
        {"ZERO, SRC_ALPHA", GL_ZERO, GL_SRC_ALPHA},
        {"ZERO, ZERO", GL_ZERO, GL_ZERO},
        {"ONE, ONE_MINUS_SRC_ALPHA", GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
        {"SRC_ALPHA, ONE_MINUS_SRC_ALPHA", GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {"SRC_ALPHA, ONE", GL_SRC_ALPHA, GL_ONE},
        {"DST_COLOR, ZERO", GL_DST_COLOR, GL_ZERO},
        {"ONE_MINUS_DST_ALPHA, ONE", GL_ONE_MINUS_DST_ALPHA, GL_ONE},
    };
    // Both alphas lie strictly between 0 and 255, so that an alpha factor can't be mistaken for
    // GL_ZERO or GL_ONE.
    const RGBA src{200, 100, 40, 128};
    const RGBA dst{20, 60, 240, 200};
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The clear supplies the destination colour, alpha included, and wipes the previous case's
        // result.
        renderer->clear(dst.r / 255.0f, dst.g / 255.0f, dst.b / 255.0f, dst.a / 255.0f);
        quad(100, 100, 200, 200, src, 0, BlendFunc{c.src, c.dst});
        renderer->render();
        const Image image = screen();
        const RGBA expected = blendExpected(c, src, dst);
        // Each of the two divisions in blendExpected rounds down, so the expected value can be
        // almost 2 too low; the tolerance is widened to 3 for that.
        EXPECT_TRUE(near(at(image, 200, 200), expected, 3))
            << at(image, 200, 200) << " expected (" << expected.r << "," << expected.g << ","
            << expected.b << "," << expected.a << ")";
        EXPECT_TRUE(near(at(image, 50, 50), dst, 1)) << "outside the quad is untouched";
    }
}

TEST_F(RendererTest, GlobalZOrdersWithinAGroupAndKeepsSubmissionOrderOnTies) {
    renderer->clear(0, 0, 0, 1);
    quad(0, 0, 100, 100, {255, 0, 0, 255}, 0, BlendFunc::DISABLE, 1);
    quad(0, 0, 100, 100, {0, 255, 0, 255}, 0, BlendFunc::DISABLE, 0);  // drawn first: lower z
    quad(200, 0, 100, 100, {0, 0, 255, 255}, 0, BlendFunc::DISABLE, 0);
    quad(200, 0, 100, 100, {255, 255, 0, 255}, 0, BlendFunc::DISABLE, 0);  // tie: later wins
    // A group sorts as one unit by its own z, its contents among themselves.
    renderer->pushGroup(-1);
    // If this z of 5 counted outside its group, magenta would cover the cyan quad submitted next
    // at z 0. The group's own -1 has to decide, which leaves cyan on top.
    quad(400, 0, 100, 100, {255, 0, 255, 255}, 0, BlendFunc::DISABLE, 5);
    renderer->popGroup();
    quad(400, 0, 100, 100, {0, 255, 255, 255}, 0, BlendFunc::DISABLE, 0);
    renderer->render();
    const Image image = screen();
    // Red was submitted first but has the higher z, so it is drawn last and stays visible.
    EXPECT_TRUE(near(at(image, 50, 50), {255, 0, 0, 255})) << at(image, 50, 50);
    EXPECT_TRUE(near(at(image, 250, 50), {255, 255, 0, 255})) << at(image, 250, 50);
    EXPECT_TRUE(near(at(image, 450, 50), {0, 255, 255, 255})) << at(image, 450, 50);
}

TEST_F(RendererTest, BatchesConsecutiveQuadsOfOneTextureBlendAndShader) {
    engine::Texture2D* a = solidTexture({255, 255, 255, 255});
    engine::Texture2D* b = solidTexture({255, 0, 0, 255});
    struct Case {
        const char* name;
        std::function<void()> submit;
        uint64_t drawCalls;
        uint64_t quads;
    };
    const Case cases[] = {
        {"one texture",
         [&] {
             for (int i = 0; i < 1000; ++i)
                 quad(i % 600, i % 900, 8, 8, {255, 255, 255, 255}, a->getName());
         },
         1, 1000},
        {"alternating textures",
         [&] {
             // Every quad switches texture, so none can join the one before it and ten quads cost
             // ten draw calls.
             for (int i = 0; i < 10; ++i)
                 quad(i * 10, 0, 8, 8, {255, 255, 255, 255}, (i % 2 ? a : b)->getName());
         },
         10, 10},
        {"blend change",
         [&] {
             quad(0, 0, 8, 8, {255, 255, 255, 255}, a->getName());
             // The first additive quad starts a second batch and the next one joins it: three
             // quads, two draw calls.
             quad(0, 0, 8, 8, {255, 255, 255, 255}, a->getName(), BlendFunc::ADDITIVE);
             quad(0, 0, 8, 8, {255, 255, 255, 255}, a->getName(), BlendFunc::ADDITIVE);
         },
         2, 3},
        {"texture then colour",
         [&] {
             quad(0, 0, 8, 8, {255, 255, 255, 255}, a->getName());
             quad(0, 0, 8, 8, {255, 255, 255, 255});
             quad(0, 0, 8, 8, {255, 255, 255, 255});
         },
         2, 3},
        {"custom command in between",
         [&] {
             quad(0, 0, 8, 8, {255, 255, 255, 255}, a->getName());
             // Even an empty command splits the batch, because the quads queued before it must be
             // drawn before it runs. It adds nothing to the draw-call count itself.
             renderer->addCustom([] {});
             quad(0, 0, 8, 8, {255, 255, 255, 255}, a->getName());
         },
         2, 2},
        {"groups do not break a batch",
         [&] {
             quad(0, 0, 8, 8, {255, 255, 255, 255}, a->getName());
             renderer->pushGroup();
             quad(0, 0, 8, 8, {255, 255, 255, 255}, a->getName());
             renderer->popGroup();
         },
         1, 2},
        {"more quads than 16-bit indices reach",
         [&] {
             // 16-bit indices reach 65536 vertices, which is 16384 quads of four. 20000 quads need
             // 80000 vertices, so the rest must go into a second draw call.
             for (int i = 0; i < 20000; ++i)
                 quad(0, 0, 2, 2, {255, 255, 255, 255}, a->getName());
         },
         2, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters add up from one render() to the next, so each case starts them again from
        // zero.
        renderer->resetStats();
        c.submit();
        renderer->render();
        EXPECT_EQ(renderer->getStats().drawCalls, c.drawCalls);
        EXPECT_EQ(renderer->getStats().quads, c.quads);
    }
    // Released only after the loop, since the cases ask the textures for their names each time
    // they submit.
    a->release();
    b->release();
}

TEST_F(RendererTest, CustomCommandsRunInOrderAfterEverythingBeforeThem) {
    std::vector<std::string> order;
    renderer->clear(0, 0, 0, 1);
    quad(0, 0, 10, 10, {255, 0, 0, 255});
    // Runs inside render(), which is why it may write to the local vector by reference.
    renderer->addCustom([&] {
        // The quad before must already be in the framebuffer.
        unsigned char pixel[4] = {};
        glReadPixels(5, 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        // Were the quad not drawn yet, this would record the clear colour as "first:0".
        order.push_back("first:" + std::to_string(pixel[0]));
    });
    renderer->addCustom([&] { order.push_back("second"); });
    renderer->render();
    EXPECT_EQ(order, (std::vector<std::string>{"first:255", "second"}));
}

TEST_F(RendererTest, ScissorsIntersectAndRestore) {
    renderer->clear(0, 0, 0, 1);
    renderer->pushScissor(100, 100, 300, 300);  // 100..400
    renderer->pushScissor(250, 0, 400, 200);    // 250..650 x 0..200 -> 250..400 x 100..200
    quad(0, 0, W, H, {255, 0, 0, 255});
    renderer->popScissor();
    quad(0, 300, W, 200, {0, 255, 0, 255});  // the outer scissor again: 100..400 x 300..400
    renderer->popScissor();
    quad(0, 600, W, 100, {0, 0, 255, 255});  // no scissor
    renderer->render();
    const Image image = screen();
    // The inner scissor's four sides in practice: (300, 150) is in both areas, (200, 150) only in
    // the outer one, (300, 250) above the inner one, and (450, 150) right of the outer one.
    EXPECT_TRUE(near(at(image, 300, 150), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 200, 150), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 300, 250), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 450, 150), {0, 0, 0, 255}));
    // The green quad spans the full width at y 300..500. It shows at x 150, which the inner
    // scissor would have cut off, but not at 50 or 450, beyond the outer one.
    EXPECT_TRUE(near(at(image, 150, 350), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(image, 50, 350), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 450, 350), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 10, 650), {0, 0, 255, 255}));
    EXPECT_TRUE(near(at(image, 630, 650), {0, 0, 255, 255}));
}

TEST_F(RendererTest, ADisjointScissorKeepsTheOneInForce) {
    renderer->clear(0, 0, 0, 1);
    renderer->pushScissor(100, 100, 100, 100);
    renderer->pushScissor(300, 300, 100, 100);  // does not meet the first
    quad(0, 0, W, H, {255, 0, 0, 255});
    // The push that changed nothing still takes a pop of its own, so pushes and pops stay paired.
    renderer->popScissor();
    renderer->popScissor();
    renderer->render();
    const Image image = screen();
    // Two areas that don't meet do not give an empty scissor: drawing goes on inside the first,
    // and the second area stays black.
    EXPECT_TRUE(near(at(image, 150, 150), {255, 0, 0, 255})) << at(image, 150, 150);
    EXPECT_TRUE(near(at(image, 350, 350), {0, 0, 0, 255})) << at(image, 350, 350);
    EXPECT_TRUE(near(at(image, 50, 50), {0, 0, 0, 255}));
}

TEST_F(RendererTest, StencilClipsToTheShapeNestedClipsToTheIntersection) {
    const RGBA red{255, 0, 0, 255};
    renderer->clear(0, 0, 0, 1);
    // Quads up to endClipShape() form the shape, and those from there to endClip() are the content
    // it clips. A threshold of 1 takes the shape's pixels whatever their alpha.
    renderer->beginClip(false, 1);
    quad(100, 100, 200, 200, red);  // 100..300
    renderer->endClipShape();
    quad(0, 0, W, H, {0, 255, 0, 255});
    // Opened among the outer clip's content, so this shape counts only where the outer one already
    // lets pixels through.
    renderer->beginClip(false, 1);
    quad(200, 200, 200, 200, red);  // 200..400
    renderer->endClipShape();
    quad(0, 0, W, H, {0, 0, 255, 255});  // only 200..300
    renderer->endClip();
    renderer->endClip();
    quad(500, 500, 50, 50, {255, 255, 255, 255});  // unclipped again
    renderer->render();
    const Image image = screen();
    // Inside the outer shape but not the inner one, so the green from before the nested clip
    // remains.
    EXPECT_TRUE(near(at(image, 150, 150), {0, 255, 0, 255})) << at(image, 150, 150);
    EXPECT_TRUE(near(at(image, 250, 250), {0, 0, 255, 255})) << at(image, 250, 250);
    EXPECT_TRUE(near(at(image, 350, 350), {0, 0, 0, 255})) << "outside the outer shape";
    EXPECT_TRUE(near(at(image, 50, 50), {0, 0, 0, 255})) << "the shape itself leaves no colour";
    EXPECT_TRUE(near(at(image, 520, 520), {255, 255, 255, 255}));
}

TEST_F(RendererTest, InvertedStencilDrawsOutsideTheShape) {
    renderer->clear(0, 0, 0, 1);
    renderer->beginClip(true, 1);
    quad(100, 100, 200, 200, {255, 0, 0, 255});
    renderer->endClipShape();
    quad(0, 0, 400, 400, {0, 255, 0, 255});
    renderer->endClip();
    renderer->render();
    const Image image = screen();
    EXPECT_TRUE(near(at(image, 150, 150), {0, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 50, 50), {0, 255, 0, 255}));
    // Beyond the shape's edge at 300 but still within the 400x400 content, so both sides of the
    // hole are covered.
    EXPECT_TRUE(near(at(image, 350, 350), {0, 255, 0, 255}));
}

TEST_F(RendererTest, AlphaThresholdLetsOnlyOpaqueEnoughShapePixelsClip) {
    // A 2x1 shape texture: left texel alpha 0, right texel alpha 200.
    const unsigned char pixels[] = {255, 255, 255, 0, 255, 255, 255, 200};
    Image image;
    image.initWithRawData(pixels, sizeof(pixels), 2, 1, engine::PixelFormat::RGBA8888);
    engine::Texture2D* shape = engine::Texture2D::createWithImage(image);
    shape->retain();
    // Nearest sampling gives each half of the quad the alpha of a single texel, with no ramp from
    // 0 to 200 in the middle.
    shape->setAliasTexParameters();
    struct Case {
        float threshold;
        bool leftPasses, rightPasses;
    };
    // An alpha of 200 is 200 / 255 = 0.78, which passes 0.5 and fails 0.9. At 0 the left texel
    // still fails, so alpha must be above the threshold, not equal to it. At 1 there is no alpha
    // test and the whole quad clips.
    const Case cases[] = {
        {0.0f, false, true}, {0.5f, false, true}, {0.9f, false, false}, {1.0f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        renderer->clear(0, 0, 0, 1);
        renderer->beginClip(false, c.threshold);
        // Stretched over 200 points, the left texel covers x 0..100 and the right one 100..200;
        // the checks sample the middle of each.
        quad(0, 0, 200, 100, {255, 255, 255, 255}, shape->getName());
        renderer->endClipShape();
        quad(0, 0, W, H, {0, 255, 0, 255});
        renderer->endClip();
        renderer->render();
        const Image result = screen();
        EXPECT_EQ(near(at(result, 50, 50), {0, 255, 0, 255}), c.leftPasses) << at(result, 50, 50);
        EXPECT_EQ(near(at(result, 150, 50), {0, 255, 0, 255}), c.rightPasses)
            << at(result, 150, 50);
    }
    shape->release();
}

TEST_F(RendererTest, BadTrianglesAreDroppedWithALogLine) {
    // Must exist before the bad call, or its line would not be captured.
    testsupport::LogCapture log;
    engine::Vertex vertices[3];
    // With three vertices the valid indices are 0 to 2, so the 7 makes the whole submission
    // unusable.
    const uint16_t indices[] = {0, 1, 7};
    renderer->addTriangles(vertices, 3, indices, 3, 0, BlendFunc::ALPHA_PREMULTIPLIED);
    renderer->render();
    EXPECT_EQ(renderer->getStats().drawCalls, 0u);
    // An assertion rather than an expectation, because the next line reads the first entry.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("past 3 vertices"), std::string::npos);
}

}  // namespace
