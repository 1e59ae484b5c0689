#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/ProgramDraw.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class GLProgram;
class GLView;

// Collects the draw commands of a frame while the scene is visited, then draws them in order.
//
// - Commands land in the current group; pushGroup()/popGroup() nest groups (clipping, render
//   targets). Within a group commands are stably sorted by global z, so equal z keeps visit
//   order; a group is drawn at its own place in its parent.
// - Consecutive geometry with the same texture, blend function and program becomes one draw
//   call (up to 65536 vertices, the reach of 16-bit indices).
// - Custom commands run in order with everything before them already drawn.
// - Offscreen targets (render textures) are drawn immediately when they end.
//
// The renderer needs a current GL context for its whole life.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the shaders and buffers; false (with a log line) when GL refuses.
    bool init();

    // The screen: the framebuffer to draw into (0 for a window, the headless context's FBO),
    // its viewport in pixels, and the design-point area shown in that viewport.
    void setDefaultFramebuffer(GLuint framebuffer) { _screen.framebuffer = framebuffer; }
    GLuint getDefaultFramebuffer() const { return _screen.framebuffer; }
    void setViewport(int x, int y, int width, int height);
    void setProjection(float left, float bottom, float width, float height);
    // Viewport and projection of a view: its design area onto its viewport rectangle.
    void applyView(const GLView& view);
    // A view whose viewport and design area every beginFrame() applies again (so a changed
    // design resolution takes effect); not owned, null to stop.
    void setView(const GLView* view) { _view = view; }
    // Clears the screen now (colour, depth and stencil).
    void clear(float r, float g, float b, float a);

    // The director's frame: beginFrame() clears the screen to the clear colour and resets the
    // counters; endFrame() draws what the visit submitted (render()).
    void setClearColor(const Color4F& color) { _clearColor = color; }
    const Color4F& getClearColor() const { return _clearColor; }
    void beginFrame();
    // Also hands the frame to the GPU: a screen that is never swapped (a headless view, a test's
    // view) would otherwise keep queueing every frame's commands in the driver.
    void endFrame();

    // --- submitted by nodes while visiting ---
    // Texture 0 draws plain colour. Vertices are in world points.
    void addQuads(const Quad* quads, size_t count, GLuint texture, const BlendFunc& blend,
                  float globalZ = 0);
    void addTriangles(const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                      size_t indexCount, GLuint texture, const BlendFunc& blend, float globalZ = 0);
    // Quads drawn with a caller's program, textures and uniforms (see ProgramDraw). Consecutive
    // submissions with an equal ProgramDraw are one draw call. The program is kept alive until
    // the quads are drawn. Inside a clip shape the program is used as it is (no alpha test).
    void addProgramQuads(const Quad* quads, size_t count, const ProgramDraw& draw,
                         float globalZ = 0);
    // A plain-colour quad; corners bottom-left, bottom-right, top-left, top-right. The colour
    // is sent as given: premultiply it for a premultiplied blend.
    void drawSolidQuad(const Vec2 corners[4], const Color4B& color, const BlendFunc& blend,
                       float globalZ = 0);
    void addCustom(std::function<void()> callback, float globalZ = 0);
    // Clears the whole current target (ignoring any scissor) when its turn comes.
    // `buffers` is a mask of GL_COLOR_BUFFER_BIT, GL_DEPTH_BUFFER_BIT, GL_STENCIL_BUFFER_BIT.
    void addClear(GLbitfield buffers, float r, float g, float b, float a, float depth = 1.0f,
                  int stencil = 0, float globalZ = 0);
    void pushGroup(float globalZ = 0);
    void popGroup();

    // Scissor in world points, intersected with the scissor in force (which stays as it is
    // when the two do not meet); popScissor restores the scissor before the push.
    void pushScissor(float x, float y, float width, float height, float globalZ = 0);
    void popScissor(float globalZ = 0);

    // Stencil clipping, one stencil bit per nesting level (8 levels): between beginClip and
    // endClipShape the submitted geometry only marks the stencil; textured shape pixels with
    // alpha at or below alphaThreshold leave no mark when alphaThreshold < 1. Until endClip,
    // only pixels inside every enclosing shape (outside, when inverted) are drawn.
    void beginClip(bool inverted, float alphaThreshold, float globalZ = 0);
    void endClipShape(float globalZ = 0);
    void endClip(float globalZ = 0);

    // Offscreen drawing: commands go to a fresh frame drawn into `framebuffer` (width x height
    // pixels, projection 0..width x 0..height) when endTarget() is called.
    void beginTarget(GLuint framebuffer, int width, int height);
    void endTarget();
    bool isDrawingToTarget() const { return _frames.size() > 1; }

    // Draws everything submitted to the screen and empties the queue.
    void render();
    // Drops everything submitted without drawing it.
    void discard();

    // For custom commands that draw with GL themselves: the projection (column-major) and the
    // size in pixels of the target being drawn when the command runs (the screen otherwise).
    // Vertices in world points times this matrix give clip space.
    const std::array<float, 16>& getDrawingProjection() const;
    void getDrawingTargetSize(int& width, int& height) const;

    const RenderStats& getStats() const { return _stats; }
    void resetStats() { _stats = RenderStats(); }

    using Matrix = std::array<float, 16>;

private:
    enum class ProgramKind { TextureColor, TextureColorAlphaTest, Color, Count };
    struct DrawState {
        GLuint texture = 0;
        BlendFunc blend{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
        ProgramKind program = ProgramKind::Color;
        float alphaThreshold = 1;
        // 1 + index into the frame's programDraws for a caller's program; 0 for the engine's.
        uint32_t programDraw = 0;
        bool operator==(const DrawState& o) const {
            return texture == o.texture && blend == o.blend && program == o.program &&
                   alphaThreshold == o.alphaThreshold && programDraw == o.programDraw;
        }
    };
    enum class CommandType { Geometry, Custom, Group };
    struct Command {
        CommandType type;
        float globalZ;
        uint32_t first;  // vertex offset / custom index / group index
        uint32_t vertexCount;
        uint32_t firstIndex;
        uint32_t indexCount;
        uint32_t quads;
        DrawState state;
    };
    struct Target {
        GLuint framebuffer = 0;
        int viewport[4] = {0, 0, 0, 0};
        float area[4] = {0, 0, 1, 1};  // left, bottom, width, height in points
        Matrix projection{};
    };
    struct Frame {
        std::vector<std::vector<Command>> groups{1};
        std::vector<uint32_t> openGroups{0};
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        std::vector<std::function<void()>> customs;
        std::vector<ProgramDraw> programDraws;
        Target target;
    };

    Frame& frame() { return _frames.back(); }
    static void resetFrame(Frame& frame);
    std::vector<Command>& currentGroup();
    DrawState stateFor(GLuint texture, const BlendFunc& blend) const;
    // `quads` > 0: the vertices are that many quads and `indices` is unused.
    void addGeometry(const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                     size_t indexCount, uint32_t quads, const DrawState& state, float globalZ);
    const GLProgram* programFor(const DrawState& state) const;
    void applyProgramDraw(const ProgramDraw& draw) const;

    void drawFrame(Frame& frame);
    void drawGroup(Frame& frame, uint32_t group);
    void appendToBatch(const Frame& frame, const Command& command);
    void flush();
    void applyTarget(const Target& target);
    void bindGeometryState();
    void applyStencilLevel();
    void worldToPixels(float x, float y, float& px, float& py) const;

    // Execution-time state, run from custom commands.
    void runBeginClip(bool inverted);
    void runEndClipShape();
    void runEndClip();
    void runPushScissor(float x, float y, float width, float height);
    void runPopScissor();
    void runClear(GLbitfield buffers, const float color[4], float depth, int stencil);

    std::unique_ptr<GLProgram> _programs[static_cast<int>(ProgramKind::Count)];
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    Target _screen;
    std::deque<Frame> _frames{1};
    Frame _recycled;
    std::vector<float> _alphaTests;  // thresholds of the stencil shapes being submitted

    // While drawing:
    const Target* _target = nullptr;
    std::vector<Vertex> _batchVertices;
    std::vector<uint16_t> _batchIndices;
    DrawState _batchState;
    const ProgramDraw* _batchDraw = nullptr;  // of the frame being drawn, for a caller's program
    uint32_t _batchQuads = 0;
    bool _glStateDirty = true;
    int _stencilLevels = 0;  // clips in force
    struct Scissor {
        bool enabled = false;
        GLint box[4] = {0, 0, 0, 0};
    };
    Scissor _scissor;
    std::vector<Scissor> _scissors;
    std::vector<bool> _clipOverflowed;
    bool _warnedNoStencil = false;  // per clip in force: beyond the stencil bits

    RenderStats _stats;
    Color4F _clearColor{0, 0, 0, 1};
    const GLView* _view = nullptr;
};

}  // namespace engine
