// Textured sprites per frame into a 640x960 render target: the engine path (nodes, visit,
// command queue, batching) against hand-written GL that streams the same quads with one
// buffer and one draw call.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
// At 50000 sprites, 256 pixels each make 12.8 million, about 21 layers over the 640x960 target, so
// the large runs measure fill as well as submission.
constexpr int kSpriteSize = 16;

// The flag is separate from the pointers because a start that fails halfway can leave a context or
// renderer set. It turns true once the texture exists too.
struct Gl : bench::HeadlessRenderer {
    engine::RefPtr<engine::Texture2D> texture;
    bool ok = false;
};

// Built on the first call and never deleted, so the context and texture outlast every benchmark. A
// failed start is remembered as well: later calls get the same object with ok false and don't try
// again.
Gl& gl() {
    static Gl* shared = [] {
        auto* g = new Gl();
        if (!bench::startHeadlessRenderer(*g, kWidth, kHeight)) return g;
        engine::Director::getInstance()->setRenderer(g->renderer.get());
        // The bytes step by 7 and wrap at 256, alpha included, so byte 40 is 280 - 256 = 24 and
        // the sprites are partly transparent.
        std::vector<unsigned char> pixels(kSpriteSize * kSpriteSize * 4);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<unsigned char>(i * 7);
        engine::Image image;
        image.initWithRawData(pixels.data(), pixels.size(), kSpriteSize, kSpriteSize,
                              engine::PixelFormat::RGBA8888);
        g->texture = engine::Texture2D::createWithImage(image);
        g->ok = g->texture.get() != nullptr;
        return g;
    }();
    return *shared;
}

// Scatters sprite i over the target the same way in both paths.
void placeOf(int i, float& x, float& y) {
    // The modulus leaves room for a whole sprite, so none is clipped. Sprite 18 lands at x = 666 %
    // 624 = 42, y = 954 % 944 = 10.
    x = static_cast<float>((i * 37) % (kWidth - kSpriteSize));
    y = static_cast<float>((i * 53) % (kHeight - kSpriteSize));
}

// Builds the nodes once, outside the timing. Each iteration then clears the target, visits the
// tree and waits for the GPU.
void BM_EngineSprites(benchmark::State& state) {
    Gl& g = gl();
    if (!g.ok) {
        state.SkipWithError("no headless GL context");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    engine::RefPtr<engine::RenderTexture> target = engine::RenderTexture::create(kWidth, kHeight);
    engine::RefPtr<engine::Node> root = engine::Node::create();
    for (int i = 0; i < count; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(g.texture.get());
        float x, y;
        placeOf(i, x, y);
        // Makes the position the lower left corner, as in the hand-written quads. With another
        // anchor the two paths would cover different pixels.
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        sprite->setPosition(x, y);
        root->addChild(sprite);
    }
    // The root now holds the sprites and the RefPtrs hold the root and target, so emptying the
    // pool frees leftovers without touching the scene.
    engine::AutoreleasePool::current().clear();
    uint64_t drawCalls = 0;
    for (auto _ : state) {
        // Without the reset the count would add up over the iterations instead of describing one
        // frame.
        g.renderer->resetStats();
        target->beginWithClear(0, 0, 0, 1);
        target->visitNode(root.get());
        target->end();
        glFinish();
        drawCalls = g.renderer->getStats().drawCalls;
    }
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    // This flag multiplies the value by the iterations and divides by the elapsed time: 1000
    // sprites at 2 ms a frame show as 500000 per second.
    state.counters["sprites_per_second"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MinimalGL(benchmark::State& state) {
    Gl& g = gl();
    if (!g.ok) {
        state.SkipWithError("no headless GL context");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    engine::RefPtr<engine::RenderTexture> target = engine::RenderTexture::create(kWidth, kHeight);
    engine::GLProgram program;
    program.initWithSources("bench", engine::shaders::positionTextureColorVertex,
                            engine::shaders::positionTextureColorFragment);
    // The same per-frame work a game has at its simplest: write every quad's vertices, upload
    // them, draw once.
    std::vector<engine::Vertex> vertices(static_cast<size_t>(count) * 4);
    std::vector<uint16_t> indices;
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    // Column by column, maps 0..640 and 0..960 to -1..1 with y up, so placeOf's pixel positions
    // serve both paths unchanged.
    const float projection[16] = {
        2.0f / kWidth, 0, 0, 0, 0, 2.0f / kHeight, 0, 0, 0, 0, -1.0f / 1024, 0, -1, -1, 0, 1};
    uint64_t drawCalls = 0;
    for (auto _ : state) {
        drawCalls = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, target->getFramebuffer());
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        for (int i = 0; i < count; ++i) {
            float x, y;
            placeOf(i, x, y);
            engine::Vertex* v = &vertices[static_cast<size_t>(i) * 4];
            const float s = kSpriteSize;
            // Position, colour, then u and v. The corners go bottom left, bottom right, top left,
            // top right, with v = 1 at the bottom so the image's first row ends up on top.
            v[0] = {x, y, 0, 255, 255, 255, 255, 0, 1};
            v[1] = {x + s, y, 0, 255, 255, 255, 255, 1, 1};
            v[2] = {x, y + s, 0, 255, 255, 255, 255, 0, 0};
            v[3] = {x + s, y + s, 0, 255, 255, 255, 255, 1, 0};
        }
        program.use();
        glUniformMatrix4fv(program.projectionLocation(), 1, GL_FALSE, projection);
        glUniform1i(program.textureLocation(), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, g.texture->getName());
        glEnable(GL_BLEND);
        // Blends as premultiplied alpha: the source colour is added as it stands and alpha scales
        // down just what lies beneath.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        // A pointer call records the array buffer bound at that moment, so the bind must come
        // first. One setup serves all the draws below, since each uploads its vertices to the
        // start of that same buffer.
        glVertexAttribPointer(engine::GLProgram::POSITION, 3, GL_FLOAT, GL_FALSE,
                              sizeof(engine::Vertex),
                              reinterpret_cast<const void*>(offsetof(engine::Vertex, x)));
        // GL_TRUE normalizes the bytes, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(engine::GLProgram::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE,
                              sizeof(engine::Vertex),
                              reinterpret_cast<const void*>(offsetof(engine::Vertex, r)));
        glVertexAttribPointer(engine::GLProgram::TEX_COORD, 2, GL_FLOAT, GL_FALSE,
                              sizeof(engine::Vertex),
                              reinterpret_cast<const void*>(offsetof(engine::Vertex, u)));
        glEnableVertexAttribArray(engine::GLProgram::POSITION);
        glEnableVertexAttribArray(engine::GLProgram::COLOR);
        glEnableVertexAttribArray(engine::GLProgram::TEX_COORD);
        // 16-bit indices reach 16384 quads per draw.
        constexpr int kQuadsPerDraw = 16384;
        // 50000 sprites take four draws, three of 16384 and one of 848. The smaller runs take one.
        for (int first = 0; first < count; first += kQuadsPerDraw) {
            const int quads = std::min(kQuadsPerDraw, count - first);
            indices.resize(static_cast<size_t>(quads) * 6);
            for (int q = 0; q < quads; ++q) {
                // Indices restart at 0 for each draw because the upload holds that draw's vertices
                // alone. The last quad has base 16383 * 4 = 65532 and reaches 65535, the largest
                // 16-bit index.
                const uint16_t base = static_cast<uint16_t>(q * 4);
                const uint16_t pattern[6] = {0, 1, 2, 2, 1, 3};
                for (int k = 0; k < 6; ++k)
                    indices[q * 6 + k] = static_cast<uint16_t>(base + pattern[k]);
            }
            // Replaces the buffer's whole contents. GL keeps the order of commands, so a draw
            // already issued still uses the vertices it was given.
            glBufferData(GL_ARRAY_BUFFER, quads * 4 * sizeof(engine::Vertex),
                         &vertices[static_cast<size_t>(first) * 4], GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(),
                         GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT,
                           nullptr);
            ++drawCalls;
        }
        glFinish();
    }
    // Raw names have no owner to free them. The early return above comes before they are
    // generated, so it has nothing to delete.
    glDeleteBuffers(2, buffers);
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["sprites_per_second"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

// The same counts as the hand-written runs, so results pair up by sprite count. Real time includes
// the wait for the GPU, which CPU time can miss.
BENCHMARK(BM_EngineSprites)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MinimalGL)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
