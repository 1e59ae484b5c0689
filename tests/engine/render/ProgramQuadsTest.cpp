// Quads drawn with a caller's program, a second texture and uniforms; programs kept by the
// program cache and released when the director tears down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "engine/core/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture2D.h"
#include "support/GLTestContext.h"
#include "support/LogCapture.h"

using engine::Image;
using render_test::makeQuad;
using render_test::near;
using render_test::RGBA;
using testsupport::GLTestContext;

namespace {

// Height of the shared framebuffer, needed to turn y from the bottom into an image row.
constexpr int H = GLTestContext::kHeight;
constexpr RGBA kWhite{255, 255, 255, 255};

// Unit 0 times unit 1 times a uniform colour.
const char* const kTwoTextureFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_second;
uniform vec4 u_tint;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_second, v_texCoord) * u_tint;
}
)";
// Nothing in these tests sets u_projection, so the renderer has to supply it by that name. Vertex
// colours are not passed on, which is why the quads' own white plays no part in the result.
const char* const kTwoTextureVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
}
)";

// All 16 texels of the 4x4 texture are equal, so neither filtering nor texture coordinates can
// change the sampled colour.
engine::RefPtr<engine::Texture2D> solidTexture(RGBA c) {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < 16; ++i) {
        pixels.insert(pixels.end(),
                      {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                       static_cast<unsigned char>(c.b), static_cast<unsigned char>(c.a)});
    }
    return engine::Texture2D::createWithData(pixels.data(), engine::PixelFormat::RGBA8888, 4, 4,
                                             true);
}

class ProgramQuadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GL_TEST_REQUIRE();
        renderer = GLTestContext::renderer();
        renderer->discard();
        renderer->setViewport(0, 0, GLTestContext::kWidth, H);
        renderer->resetStats();
        // Every test starts from opaque black, which is what pixels outside the quads are compared
        // with.
        renderer->clear(0, 0, 0, 1);
        // The lookup is repeated for every test because the reset in TearDown empties the program
        // cache.
        program = engine::GLProgramCache::getInstance().getProgram(
            "test-two-textures", kTwoTextureVertex, kTwoTextureFragment);
        ASSERT_TRUE(program);
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    // Makes two new textures and describes a draw that multiplies them by tint in all four
    // channels. Blending is off, so the shader's output lands in the framebuffer unmixed and can
    // be predicted by plain multiplication.
    engine::ProgramDraw drawWith(RGBA first, RGBA second, float tint) {
        textures.push_back(solidTexture(first));
        textures.push_back(solidTexture(second));
        engine::ProgramDraw draw;
        draw.program = program;
        // The two textures just added are the last ones in the list, so this stays right when a
        // test calls the helper more than once.
        draw.textures[0] = textures[textures.size() - 2]->getName();
        draw.textures[1] = textures.back()->getName();
        // Samplers start out at unit 0, so without this both lookups would read the first texture.
        draw.uniforms.setInt(program->getUniformLocation("u_second"), 1);
        draw.uniforms.setVec4(program->getUniformLocation("u_tint"), tint, tint, tint, tint);
        draw.blend = engine::BlendFunc::DISABLE;
        return draw;
    }
    // Reads the framebuffer back on each call, so it shows queued quads only after render has run.
    Image::Pixel at(int x, int y) const {
        return GLTestContext::context()->readPixels().getPixel(x, H - 1 - y);
    }

    engine::Renderer* renderer = nullptr;
    std::shared_ptr<const engine::GLProgram> program;
    // Holds the textures until the fixture is destroyed. A ProgramDraw stores only their GL names,
    // which do not keep them alive.
    std::vector<engine::RefPtr<engine::Texture2D>> textures;
};

TEST_F(ProgramQuadsTest, DrawsWithTheCallersProgramTexturesAndUniforms) {
    // Red is 255 * 128 / 255 = 128, green is 128 * 255 / 255 = 128 and blue is 0, with a tint that
    // changes nothing.
    const engine::ProgramDraw draw = drawWith({255, 128, 0, 255}, {128, 255, 255, 255}, 1.0f);
    // The quad covers 10 to 30 on both axes, so (20, 20) is its centre and (5, 5) still shows the
    // clear colour.
    const engine::Quad quad = makeQuad(10, 10, 20, 20, kWhite);
    renderer->addProgramQuads(&quad, 1, draw);
    renderer->render();
    EXPECT_TRUE(near(at(20, 20), {128, 128, 0, 255})) << at(20, 20);
    EXPECT_TRUE(near(at(5, 5), {0, 0, 0, 255})) << at(5, 5);
}

TEST_F(ProgramQuadsTest, EqualDrawsBatchAndAnotherUniformStartsANewDrawCall) {
    const engine::ProgramDraw full = drawWith({255, 255, 255, 255}, {255, 255, 255, 255}, 1.0f);
    // A copy shares the program and both textures, so the tint is the only thing that can split
    // the batch.
    engine::ProgramDraw half = full;
    half.uniforms.setVec4(program->getUniformLocation("u_tint"), 0.5f, 0.5f, 0.5f, 0.5f);
    const engine::Quad a = makeQuad(0, 0, 10, 10, kWhite);
    const engine::Quad b = makeQuad(20, 0, 10, 10, kWhite);
    const engine::Quad c = makeQuad(40, 0, 10, 10, kWhite);
    renderer->addProgramQuads(&a, 1, full);
    renderer->addProgramQuads(&b, 1, full);
    renderer->addProgramQuads(&c, 1, half);
    renderer->render();
    // The first two quads go out together and the third needs its own call, which makes 2 calls
    // for 3 quads.
    EXPECT_EQ(renderer->getStats().drawCalls, 2u);
    EXPECT_EQ(renderer->getStats().quads, 3u);
    EXPECT_TRUE(near(at(25, 5), {255, 255, 255, 255})) << at(25, 5);
    // White times 0.5 is about 128. Alpha drops as well, because the tint covers it and blending
    // is off.
    EXPECT_TRUE(near(at(45, 5), {128, 128, 128, 128})) << at(45, 5);
}

TEST_F(ProgramQuadsTest, EngineQuadsAfterwardsStillSampleTheirOwnTexture) {
    const engine::ProgramDraw draw = drawWith({255, 0, 0, 255}, {255, 255, 255, 255}, 1.0f);
    const engine::Quad custom = makeQuad(0, 0, 10, 10, kWhite);
    renderer->addProgramQuads(&custom, 1, draw);
    // This reference has to last until render, since addQuads is given only the texture's name.
    const auto green = solidTexture({0, 255, 0, 255});
    const engine::Quad plain = makeQuad(20, 0, 10, 10, kWhite);
    // The quad before this one used another program and a second texture unit. If the renderer did
    // not switch back to its own state, this quad would not come out green.
    renderer->addQuads(&plain, 1, green->getName(), engine::BlendFunc::DISABLE);
    renderer->render();
    EXPECT_TRUE(near(at(5, 5), {255, 0, 0, 255})) << at(5, 5);
    EXPECT_TRUE(near(at(25, 5), {0, 255, 0, 255})) << at(25, 5);
}

TEST_F(ProgramQuadsTest, UniformsAreFoundByName) {
    EXPECT_GE(program->getUniformLocation("u_tint"), 0);
    EXPECT_GE(program->getUniformLocation("u_second"), 0);
    EXPECT_EQ(program->getUniformLocation("u_tint"), program->getUniformLocation("u_tint"));
    EXPECT_EQ(program->getUniformLocation("u_missing"), -1);
    // A program that was never built answers -1 like an unknown name, and OpenGL ignores a uniform
    // set at location -1.
    EXPECT_EQ(engine::GLProgram().getUniformLocation("u_tint"), -1);
}

TEST_F(ProgramQuadsTest, AQuadWithoutAProgramIsDropped) {
    // The program pointer is left unset, so the renderer has nothing to draw with and must skip
    // the quad without counting a draw call.
    engine::ProgramDraw draw;
    const engine::Quad quad = makeQuad(0, 0, 10, 10, kWhite);
    renderer->addProgramQuads(&quad, 1, draw);
    renderer->render();
    EXPECT_EQ(renderer->getStats().drawCalls, 0u);
}

TEST(GLProgramCacheTest, ProgramsAreSharedAndReleasedWhenTheDirectorTearsDown) {
    GL_TEST_REQUIRE();
    engine::GLProgramCache& cache = engine::GLProgramCache::getInstance();
    auto first = cache.getProgram("test-cached", engine::shaders::positionColorVertex,
                                  engine::shaders::positionColorFragment);
    ASSERT_TRUE(first);
    // The sources differ from the first call, yet the same program comes back: the name alone is
    // the key, and sources matter only on a miss.
    EXPECT_EQ(cache.getProgram("test-cached", "", ""), first);
    EXPECT_EQ(cache.findProgram("test-cached"), first);

    engine::Director::getInstance()->reset();
    // The cache must be empty although first still holds its own reference to the program.
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.findProgram("test-cached"), nullptr);

    cache.getProgram("test-cached", engine::shaders::positionColorVertex,
                     engine::shaders::positionColorFragment);
    // The second way to tear down: end followed by one turn of the main loop must empty the cache
    // just as reset does.
    engine::Director::getInstance()->end();
    engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(cache.size(), 0u);
    // Leaves the director reset for the tests that run after this one.
    engine::Director::getInstance()->reset();
}

TEST(GLProgramCacheTest, SourcesThatDoNotBuildGiveNoProgram) {
    GL_TEST_REQUIRE();
    engine::GLProgramCache& cache = engine::GLProgramCache::getInstance();
    testsupport::LogCapture log;
    EXPECT_EQ(cache.getProgram("test-broken", "not a shader", "nor this"), nullptr);
    EXPECT_TRUE(log.contains("test-broken"));
    // A failed build must leave no entry behind, or later lookups by this name would find a
    // program that cannot draw.
    EXPECT_EQ(cache.findProgram("test-broken"), nullptr);
}

}  // namespace
