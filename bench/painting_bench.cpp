// Painting strokes on a 512x512 canvas with a 64 px brush and a target picture: the canvas
// (painter, dab rule, renderer batch with its program) against a hand-written GL loop that
// stamps the same dabs with the same shader into the same framebuffer. One benchmark runs both
// paths stroke by stroke and reports the dabs per second of each and the ratio (goal: the
// canvas within 1.5x of the hand-written loop). Also the read-back of the canvas.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "depends/component/scribble/ScribbleNode.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/GLProgram.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shaders.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace {

// Width and height of the stage, the canvas, the target picture and the viewport. The stroke ends
// in strokeOf are written for this size, so the two have to change together.
constexpr int kSize = 512;
constexpr const char* kBrush = "content/brush/brush_hard.png";

// A 512x512 picture to lay: a colour gradient, opaque.
engine::RefPtr<engine::Texture2D> targetTexture() {
    std::vector<unsigned char> pixels;
    pixels.reserve(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Halving maps 0..511 onto 0..255, so each channel climbs once across the picture and
            // doesn't wrap: x = 511 gives 255.
            pixels.insert(pixels.end(), {static_cast<unsigned char>(x / 2),
                                         static_cast<unsigned char>(y / 2), 160, 255});
        }
    }
    return engine::Texture2D::createWithData(pixels.data(), engine::PixelFormat::RGBA8888, kSize,
                                             kSize, true);
}

// The strokes of both paths: diagonals and rows across the canvas, changing every iteration.
void strokeOf(int i, engine::Vec2& from, engine::Vec2& to) {
    // 37 and 400 share no factor, so the offset takes 400 different values before the strokes
    // repeat. Stroke 1 gets 37, stroke 11 gets 407 % 400 = 7.
    const float offset = static_cast<float>((i * 37) % 400);
    if (i % 2) {
        // Odd strokes are diagonals that flatten as the offset grows. Stroke 1 runs from (32,
        // 41.25) to (480, 470.75). The 32 px margin is half a 64 px brush, so no dab is clipped at
        // the canvas edge.
        from = engine::Vec2(32, 32 + offset / 4);
        to = engine::Vec2(480, 480 - offset / 4);
    } else {
        // Even strokes are rows 432 px long. Their offset is even and at most 398, so y stays
        // within 56..454 and the dabs stay on the canvas.
        from = engine::Vec2(40, 56 + offset);
        to = engine::Vec2(472, 56 + offset);
    }
}

// The hand-written path: its own program from the same sources, a tight vertex layout
// (x, y, u, v), every dab of a stroke in one buffer and one draw.
class HandWrittenStamper {
public:
    bool init(engine::Texture2D* brush, engine::Texture2D* target) {
        _brush = brush;
        _target = target;
        // The define goes ahead of the source because the preprocessor sees a macro only below the
        // line that defines it.
        const std::string fragment =
            std::string("#define TARGET_PICTURE\n") + engine::shaders::brushDabFragment;
        // A failed build returns before any buffer is made, which leaves the names at 0 for the
        // destructor to test.
        if (!_program.initWithSources("bench-dabs", engine::shaders::brushDabVertex,
                                      fragment.c_str())) {
            return false;
        }
        glGenBuffers(2, _buffers);
        return true;
    }
    ~HandWrittenStamper() {
        if (_buffers[0]) glDeleteBuffers(2, _buffers);
    }

    // Lays one stroke and returns its number of dabs. The ends must differ, because the direction
    // is divided by their distance, and the brush must be at least 4 px wide, because the spacing
    // is an integer quarter of its width and a spacing of 0 would never end the loop.
    int stamp(GLuint framebuffer, const engine::Vec2& from, const engine::Vec2& to,
              GLenum blendSource, GLenum blendDestination) {
        // The dab rule, written out: every brush width / 4 px, the end excluded.
        const float spacing = static_cast<float>(_brush->getPixelsWide() / 4);
        const float length = from.distance(to);
        const engine::Vec2 direction = (to - from) / length;
        const float half = _brush->getPixelsWide() / 2.0f;
        _vertices.clear();
        _indices.clear();
        int dabs = 0;
        // With a 64 px brush the spacing is 16, so a 432 px row gets 27 dabs, at 0, 16 and so on
        // up to 416. The one at 432 fails the test.
        for (float along = 0; along < length; along += spacing, ++dabs) {
            const engine::Vec2 p = from + direction * along;
            // A vertex is four floats, so the size divided by 4 is the index of the next vertex.
            // The third dab finds 32 floats and starts at vertex 8.
            const auto base = static_cast<uint16_t>(_vertices.size() / 4);
            // Corners go bottom left, bottom right, top left, top right. v is 1 at the bottom
            // because y points up here while the first row of an image is its top.
            _vertices.insert(_vertices.end(),
                             {p.x - half, p.y - half, 0, 1, p.x + half, p.y - half, 1, 1,
                              p.x - half, p.y + half, 0, 0, p.x + half, p.y + half, 1, 0});
            for (uint16_t k : {0, 1, 2, 2, 1, 3})
                _indices.push_back(static_cast<uint16_t>(base + k));
        }
        // The canvas paints between two calls and leaves its own GL state behind, so the
        // framebuffer, program, textures, blending and vertex layout are set again for each
        // stroke.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, kSize, kSize);
        _program.use();
        // Column by column, an orthographic projection from canvas pixels to clip space: x = 0
        // goes to -1, 256 to 0 and 512 to 1, and y likewise.
        const float projection[16] = {
            2.0f / kSize, 0, 0, 0, 0, 2.0f / kSize, 0, 0, 0, 0, -1.0f / 1024, 0, -1, -1, 0, 1};
        glUniformMatrix4fv(_program.projectionLocation(), 1, GL_FALSE, projection);
        // Sampler uniforms take texture unit numbers, not texture names: the brush is on unit 0
        // and the target on unit 1, matching the binds below.
        glUniform1i(_program.textureLocation(), 0);
        glUniform1i(_program.getUniformLocation("u_target"), 1);
        glUniform1f(_program.getUniformLocation("u_solid"), 1);
        glUniform4f(_program.getUniformLocation("u_targetColor"), 1, 1, 1, 1);
        // The target covers the canvas: s = x / 512, t = y / 512, its top row at the top.
        glUniform3f(_program.getUniformLocation("u_targetS"), 1.0f / kSize, 0, 0);
        glUniform3f(_program.getUniformLocation("u_targetT"), 0, 1.0f / kSize, 0);
        glUniform3f(_program.getUniformLocation("u_targetU"), 1.0f / kSize, 0, 0);
        glUniform3f(_program.getUniformLocation("u_targetV"), 0, -1.0f / kSize, 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, _target->getName());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _brush->getName());
        glEnable(GL_BLEND);
        glBlendFunc(blendSource, blendDestination);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(float), _vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, _indices.size() * sizeof(uint16_t), _indices.data(),
                     GL_STREAM_DRAW);
        // This layout has no colour. If the array were still enabled from an earlier draw, GL
        // would go on fetching from whatever its old pointer refers to.
        glDisableVertexAttribArray(engine::GLProgram::COLOR);
        glEnableVertexAttribArray(engine::GLProgram::POSITION);
        glEnableVertexAttribArray(engine::GLProgram::TEX_COORD);
        glVertexAttribPointer(engine::GLProgram::POSITION, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                              nullptr);
        // u and v follow x and y, so they start 8 bytes into each 16-byte vertex.
        glVertexAttribPointer(engine::GLProgram::TEX_COORD, 2, GL_FLOAT, GL_FALSE,
                              4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT,
                       nullptr);
        return dabs;
    }

private:
    // Borrowed, not retained: both textures must outlive the stamper. In the benchmark a RefPtr
    // holds the target and the texture cache supplies the brush.
    engine::Texture2D* _brush = nullptr;
    engine::Texture2D* _target = nullptr;
    engine::GLProgram _program;
    GLuint _buffers[2] = {0, 0};
    // Kept as members because clear() leaves the capacity in place, so later strokes of similar
    // length need no allocation inside the timed part.
    std::vector<float> _vertices;
    std::vector<uint16_t> _indices;
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Paints each stroke through the canvas and then by hand, timing the halves separately. The time
// the framework reports covers both together, so the comparison is in the counters.
void BM_StrokeCanvasAgainstHandWrittenGL(benchmark::State& state) {
    // Declared first so that it is destroyed last: the stamper, canvas and target let go of their
    // GL objects before the stage resets the director and drops unused textures.
    bench::VirtualStage stage("painting-bench", kSize, kSize);
    const auto type = static_cast<Scribble::BrushType>(state.range(0));
    engine::RefPtr<engine::Texture2D> target = targetTexture();
    engine::RefPtr<ScribbleNode> canvas = ScribbleNode::create(engine::Size(kSize, kSize));
    engine::Texture2D* brush = engine::TextureCache::getInstance().addImage(kBrush);
    if (!engine::Director::getInstance()->getRenderer() || !canvas || !brush || !target) {
        state.SkipWithError("no headless GL context or no brush in the asset pack");
        return;
    }
    canvas->setPosition(kSize / 2.0f, kSize / 2.0f);  // canvas pixels are world points
    engine::Sprite* picture = engine::Sprite::createWithTexture(target.get());
    picture->setPosition(kSize / 2.0f, kSize / 2.0f);
    canvas->useTarget(picture);
    canvas->useBrush(kBrush, type);
    HandWrittenStamper hand;
    if (!hand.init(brush, target.get())) {
        state.SkipWithError("the dab shader does not build");
        return;
    }
    // Read after the brush is set, so that the hand-written path blends the way the canvas does
    // for this brush type.
    const engine::BlendFunc blend = canvas->getScribble()->getBlendFunc();
    // Drops what the setup left in the pool before timing starts. The canvas and target survive
    // through their RefPtrs.
    engine::AutoreleasePool::current().clear();

    double canvasSeconds = 0, handSeconds = 0;
    int64_t canvasDabs = 0, handDabs = 0;
    int stroke = 0;
    for (auto _ : state) {
        engine::Vec2 from, to;
        strokeOf(stroke++, from, to);
        Clock::time_point start = Clock::now();
        canvasDabs += canvas->paint(from, to);
        // GL calls may return before the GPU has drawn. Waiting here charges the canvas for its
        // own drawing and keeps that work out of the hand-written time.
        glFinish();
        canvasSeconds += secondsSince(start);

        start = Clock::now();
        // Goes into the framebuffer the canvas has just painted, over the same pixels, so both
        // halves fill the same area.
        handDabs +=
            hand.stamp(canvas->getCanvas()->getFramebuffer(), from, to, blend.src, blend.dst);
        glFinish();
        handSeconds += secondsSince(start);
    }
    // Dabs per second rather than plain times, so the ratio stays a cost per dab even if the two
    // counts differ. The tests avoid dividing by zero when nothing was timed.
    const double canvasRate = canvasSeconds > 0 ? canvasDabs / canvasSeconds : 0;
    const double handRate = handSeconds > 0 ? handDabs / handSeconds : 0;
    state.counters["canvas_dabs_per_s"] = canvasRate;
    state.counters["gl_dabs_per_s"] = handRate;
    // How many times longer the canvas takes for the same dabs (goal: at most 1.5).
    state.counters["canvas_over_gl"] = canvasRate > 0 ? handRate / canvasRate : 0;
    state.counters["dabs_per_stroke"] = stroke > 0 ? static_cast<double>(canvasDabs) / stroke : 0;
}

void BM_ReadBack512Canvas(benchmark::State& state) {
    bench::VirtualStage stage("painting-bench", kSize, kSize);
    engine::RefPtr<ScribbleNode> canvas = ScribbleNode::create(engine::Size(kSize, kSize));
    if (!engine::Director::getInstance()->getRenderer() || !canvas) {
        state.SkipWithError("no headless GL context");
        return;
    }
    canvas->getCanvas()->clear(0.2f, 0.4f, 0.6f, 0.8f);
    size_t bytes = 0;
    for (auto _ : state) {
        const engine::Image image = canvas->getCanvas()->newImage();
        bytes = image.getDataLen();
        // Keeps the compiler from dropping a read-back whose result is otherwise unused.
        benchmark::DoNotOptimize(image.getData());
    }
    // The image has the same size on each pass, so the last byte count times the iterations is the
    // total.
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}

}  // namespace

// The argument is cast to the brush type, giving one run for each of the two types. Real time is
// used because CPU time can miss the waiting in glFinish.
BENCHMARK(BM_StrokeCanvasAgainstHandWrittenGL)
    ->ArgName("type")
    ->Arg(0)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_ReadBack512Canvas)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
