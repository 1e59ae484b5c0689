/*
 * Turns the drawing submitted during a scene visit into a small number of OpenGL ES draw calls.
 * Submission only records commands and copies geometry into the topmost Frame; GL sees them when
 * render() or endTarget() passes a frame to drawFrame(). drawGroup() then walks the groups,
 * appendToBatch() merges neighbouring geometry of equal state, and flush() uploads and draws the
 * batch. Scissor and stencil clips travel as custom commands, so they change GL state in draw
 * order, not in submission order. Pushes and pops must balance, and init() must succeed before
 * anything can be drawn.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GLView.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Shaders.h"

namespace engine {
namespace {

constexpr size_t kMaxBatchVertices = 65536;  // what 16-bit indices reach
constexpr int kStencilBits = 8;
// Corner numbers follow the member order of Quad: 0 bl, 1 br, 2 tl, 3 tr. Both triangles share the
// br-tl edge and wind counter-clockwise.
const uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

// Column-major matrix that maps the area's edges to -1 and 1. With left 100 and width 200, m[0] is
// 0.01 and m[12] is -2, so x = 100 gives -1 and x = 300 gives 1. Width and height must not be
// zero. A z from -1024 to 1024 stays inside clip space.
Renderer::Matrix ortho(float left, float bottom, float width, float height) {
    Renderer::Matrix m{};
    m[0] = 2.0f / width;
    m[5] = 2.0f / height;
    m[10] = -1.0f / 1024.0f;
    m[12] = -1.0f - 2.0f * left / width;
    m[13] = -1.0f - 2.0f * bottom / height;
    m[15] = 1.0f;
    return m;
}

// The low `levels` bits set, one per clip in force: 3 levels give 7, and the full 8 give 255.
GLint stencilMaskFor(int levels) {
    return (1 << levels) - 1;
}

}  // namespace

// Makes no GL call; it only gives the screen target a valid 1x1 area, so later divisions by the
// area's size have something to work with.
Renderer::Renderer() {
    setViewport(0, 0, 1, 1);
}

// The names are still zero when init() never got as far as creating the buffers, and then no GL
// call is made here.
Renderer::~Renderer() {
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
    if (_indexBuffer) glDeleteBuffers(1, &_indexBuffer);
}

// Stops at the first failure, leaving the remaining slots null; flush() checks for a null program
// and drops the batch instead of drawing with it.
bool Renderer::init() {
    struct Source {
        ProgramKind kind;
        const char* name;
        const char* vertex;
        const char* fragment;
    };
    const Source sources[] = {
        {ProgramKind::TextureColor, "position-texture-colour", shaders::positionTextureColorVertex,
         shaders::positionTextureColorFragment},
        {ProgramKind::TextureColorAlphaTest, "position-texture-colour-alpha-test",
         shaders::positionTextureColorVertex, shaders::positionTextureColorAlphaTestFragment},
        {ProgramKind::Color, "position-colour", shaders::positionColorVertex,
         shaders::positionColorFragment},
    };
    for (const Source& source : sources) {
        auto program = std::make_unique<GLProgram>();
        if (!program->initWithSources(source.name, source.vertex, source.fragment)) return false;
        // Stored by kind, not by position in the list, because programFor() indexes the array with
        // the enum value.
        _programs[static_cast<int>(source.kind)] = std::move(program);
    }
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    if (!_vertexBuffer || !_indexBuffer) {
        log("Renderer: cannot create GL buffers");
        return false;
    }
    return true;
}

// Also resets the projection to one point per pixel, so a different design area has to be set with
// setProjection() after this call, not before.
void Renderer::setViewport(int x, int y, int width, int height) {
    _screen.viewport[0] = x;
    _screen.viewport[1] = y;
    _screen.viewport[2] = width;
    _screen.viewport[3] = height;
    setProjection(0, 0, static_cast<float>(width), static_cast<float>(height));
}

void Renderer::setProjection(float left, float bottom, float width, float height) {
    // A bad size leaves the former area and projection in force. Both ortho() and worldToPixels()
    // divide by these values.
    if (width <= 0 || height <= 0) {
        log("Renderer: bad projection area %gx%g", width, height);
        return;
    }
    _screen.area[0] = left;
    _screen.area[1] = bottom;
    _screen.area[2] = width;
    _screen.area[3] = height;
    _screen.projection = ortho(left, bottom, width, height);
}

// Rounds the view's rectangle to whole pixels and keeps at least one pixel each way. The viewport
// is written directly, as setViewport() would first install a pixel projection that the design
// area replaces at once.
void Renderer::applyView(const GLView& view) {
    const Rect& port = view.getViewPortRect();
    _screen.viewport[0] = static_cast<int>(std::lround(port.origin.x));
    _screen.viewport[1] = static_cast<int>(std::lround(port.origin.y));
    _screen.viewport[2] = std::max(1, static_cast<int>(std::lround(port.size.width)));
    _screen.viewport[3] = std::max(1, static_cast<int>(std::lround(port.size.height)));
    const Size& design = view.getDesignResolutionSize();
    setProjection(0, 0, design.width, design.height);
}

// The counters are reset before the visit, so render textures drawn while nodes are visited count
// towards this frame too.
void Renderer::beginFrame() {
    resetStats();
    if (_view) applyView(*_view);
    clear(_clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
}

// Acts at once on the screen's framebuffer, even while another one is bound, and then binds the
// earlier one again. Queued commands are not affected.
void Renderer::clear(float r, float g, float b, float a) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.framebuffer);
    glViewport(_screen.viewport[0], _screen.viewport[1], _screen.viewport[2], _screen.viewport[3]);
    // glClear obeys the scissor box and the write masks, so whatever an earlier draw left behind
    // must be lifted for the whole surface to be cleared.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(r, g, b, a);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

// --- submission ---

std::vector<Renderer::Command>& Renderer::currentGroup() {
    Frame& f = frame();
    return f.groups[f.openGroups.back()];
}

// Picks the engine program at submission time. Inside a clip shape with a threshold of 0.5,
// textured geometry gets the alpha-test program; with a threshold of 1 or more it gets the
// ordinary one. The threshold is recorded only for the alpha test, so that other states still
// compare equal and can share a batch.
Renderer::DrawState Renderer::stateFor(GLuint texture, const BlendFunc& blend) const {
    DrawState state;
    state.texture = texture;
    state.blend = blend;
    if (!texture) {
        state.program = ProgramKind::Color;
    } else if (!_alphaTests.empty() && _alphaTests.back() < 1.0f) {
        state.program = ProgramKind::TextureColorAlphaTest;
        state.alphaThreshold = _alphaTests.back();
    } else {
        state.program = ProgramKind::TextureColor;
    }
    return state;
}

// Copies the caller's geometry into the frame, so the arrays need not outlive the call. The
// command stores offsets instead of pointers because these vectors move as they grow. Indices stay
// relative to the command's own first vertex until appendToBatch() rebases them.
void Renderer::addGeometry(const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                           size_t indexCount, uint32_t quads, const DrawState& state,
                           float globalZ) {
    if (vertexCount == 0 || indexCount == 0) return;
    if (vertexCount > kMaxBatchVertices) {
        log("Renderer: %zu vertices in one command is more than %zu; dropped", vertexCount,
            kMaxBatchVertices);
        return;
    }
    Frame& f = frame();
    Command command{};
    command.type = CommandType::Geometry;
    command.globalZ = globalZ;
    command.first = static_cast<uint32_t>(f.vertices.size());
    command.vertexCount = static_cast<uint32_t>(vertexCount);
    command.firstIndex = static_cast<uint32_t>(f.indices.size());
    command.indexCount = static_cast<uint32_t>(indexCount);
    command.quads = quads;
    command.state = state;
    f.vertices.insert(f.vertices.end(), vertices, vertices + vertexCount);
    // Quads keep no indices: their pattern is made while batching.
    if (quads == 0) f.indices.insert(f.indices.end(), indices, indices + indexCount);
    currentGroup().push_back(command);
}

void Renderer::addQuads(const Quad* quads, size_t count, GLuint texture, const BlendFunc& blend,
                        float globalZ) {
    if (count == 0) return;
    // One command must fit in one batch, so larger runs are halved until they do. For example,
    // 20000 quads are 80000 vertices and become two commands of 10000 quads, submitted in their
    // original order.
    if (count * 4 > kMaxBatchVertices) {
        const size_t half = count / 2;
        addQuads(quads, half, texture, blend, globalZ);
        addQuads(quads + half, count - half, texture, blend, globalZ);
        return;
    }
    // addGeometry() reads the quads as a flat vertex array starting at the first quad's bl, which
    // holds only while Quad has no padding.
    static_assert(sizeof(Quad) == 4 * sizeof(Vertex), "a quad is four packed vertices");
    addGeometry(&quads->bl, count * 4, nullptr, count * 6, static_cast<uint32_t>(count),
                stateFor(texture, blend), globalZ);
}

// Same splitting as addQuads(), but the state refers to an entry in the frame's programDraws,
// which holds the program, textures and uniforms until the frame is drawn.
void Renderer::addProgramQuads(const Quad* quads, size_t count, const ProgramDraw& draw,
                               float globalZ) {
    if (count == 0) return;
    if (!draw.program) {
        log("Renderer: program quads without a program; %zu quads dropped", count);
        return;
    }
    if (count * 4 > kMaxBatchVertices) {
        const size_t half = count / 2;
        addProgramQuads(quads, half, draw, globalZ);
        addProgramQuads(quads + half, count - half, draw, globalZ);
        return;
    }
    Frame& f = frame();
    // Strokes submit the same draw dab after dab: only a change needs a new entry.
    if (f.programDraws.empty() || f.programDraws.back() != draw) f.programDraws.push_back(draw);
    DrawState state;
    state.texture = draw.textures[0];
    state.blend = draw.blend;
    // One-based, since 0 stands for an engine program. A submission that reuses the last entry
    // gets the same number and can batch with it; the sequence A, B, A makes three entries, so the
    // two A runs stay separate draws.
    state.programDraw = static_cast<uint32_t>(f.programDraws.size());
    addGeometry(&quads->bl, count * 4, nullptr, count * 6, static_cast<uint32_t>(count), state,
                globalZ);
}

void Renderer::addTriangles(const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                            size_t indexCount, GLuint texture, const BlendFunc& blend,
                            float globalZ) {
    // An index past the caller's vertices would, once rebased, reach into the geometry of another
    // command in the same batch. One such index drops the whole submission.
    for (size_t i = 0; i < indexCount; ++i) {
        if (indices[i] >= vertexCount) {
            log("Renderer: triangle index %u past %zu vertices; dropped", indices[i], vertexCount);
            return;
        }
    }
    // Leftover indices that do not complete a triangle are cut off: 8 indices draw 2 triangles,
    // and 2 indices draw nothing.
    addGeometry(vertices, vertexCount, indices, indexCount - indexCount % 3, 0,
                stateFor(texture, blend), globalZ);
}

// Positions and colour are filled in; z and the texture coordinates keep their zero defaults.
// Texture 0 makes stateFor() choose the plain colour program.
void Renderer::drawSolidQuad(const Vec2 corners[4], const Color4B& color, const BlendFunc& blend,
                             float globalZ) {
    Quad quad;
    Vertex* vertices[4] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
    for (int i = 0; i < 4; ++i) {
        vertices[i]->x = corners[i].x;
        vertices[i]->y = corners[i].y;
        vertices[i]->r = color.r;
        vertices[i]->g = color.g;
        vertices[i]->b = color.b;
        vertices[i]->a = color.a;
    }
    addQuads(&quad, 1, 0, blend, globalZ);
}

// The callback is kept in the frame and run by drawGroup() later, so whatever it captures by
// reference or pointer must live until then. An empty function is accepted and skipped when its
// turn comes.
void Renderer::addCustom(std::function<void()> callback, float globalZ) {
    Frame& f = frame();
    Command command{};
    command.type = CommandType::Custom;
    command.globalZ = globalZ;
    command.first = static_cast<uint32_t>(f.customs.size());
    f.customs.push_back(std::move(callback));
    currentGroup().push_back(command);
}

void Renderer::addClear(GLbitfield buffers, float r, float g, float b, float a, float depth,
                        int stencil, float globalZ) {
    // Held in an array so that the lambda captures the values themselves; runClear() gets a
    // pointer into that copy when it runs.
    const std::array<float, 4> color{r, g, b, a};
    addCustom(
        [this, buffers, color, depth, stencil] { runClear(buffers, color.data(), depth, stencil); },
        globalZ);
}

// The group's command goes into the parent first, while the parent is still the open group; after
// openGroups grows, currentGroup() means the new one. Groups are named by index because
// emplace_back() may move them all.
void Renderer::pushGroup(float globalZ) {
    Frame& f = frame();
    Command command{};
    command.type = CommandType::Group;
    command.globalZ = globalZ;
    command.first = static_cast<uint32_t>(f.groups.size());
    currentGroup().push_back(command);
    f.groups.emplace_back();
    f.openGroups.push_back(command.first);
}

void Renderer::popGroup() {
    Frame& f = frame();
    // The root group at index 0 must stay open, as currentGroup() reads the last entry without
    // checking.
    if (f.openGroups.size() <= 1) {
        log("Renderer: popGroup without pushGroup");
        return;
    }
    f.openGroups.pop_back();
}

void Renderer::pushScissor(float x, float y, float width, float height, float globalZ) {
    addCustom([this, x, y, width, height] { runPushScissor(x, y, width, height); }, globalZ);
}

void Renderer::popScissor(float globalZ) {
    addCustom([this] { runPopScissor(); }, globalZ);
}

// Works at two times: the stencil setup is queued for drawing, while the threshold is pushed now,
// because stateFor() chooses the shape's program as the geometry is submitted. endClipShape() pops
// it, so the clipped content no longer takes this threshold.
void Renderer::beginClip(bool inverted, float alphaThreshold, float globalZ) {
    addCustom([this, inverted] { runBeginClip(inverted); }, globalZ);
    _alphaTests.push_back(alphaThreshold);
}

void Renderer::endClipShape(float globalZ) {
    if (!_alphaTests.empty()) _alphaTests.pop_back();
    addCustom([this] { runEndClipShape(); }, globalZ);
}

void Renderer::endClip(float globalZ) {
    addCustom([this] { runEndClip(); }, globalZ);
}

// Starts a frame on top of the stack, and submissions go there until endTarget(). Sizes below 1
// become 1, which keeps the divisions in ortho() and worldToPixels() defined.
void Renderer::beginTarget(GLuint framebuffer, int width, int height) {
    _frames.emplace_back();
    Target& target = _frames.back().target;
    target.framebuffer = framebuffer;
    target.viewport[2] = std::max(width, 1);
    target.viewport[3] = std::max(height, 1);
    target.area[2] = static_cast<float>(target.viewport[2]);
    target.area[3] = static_cast<float>(target.viewport[3]);
    target.projection = ortho(0, 0, target.area[2], target.area[3]);
}

void Renderer::endTarget() {
    if (_frames.size() <= 1) {
        log("Renderer: endTarget without beginTarget");
        return;
    }
    // Taken off the stack first: whatever is submitted while it draws belongs to the frame below.
    Frame drawn = std::move(_frames.back());
    _frames.pop_back();
    drawFrame(drawn);
}

// Draws the bottom frame to the screen and leaves an empty one in its place before drawing begins,
// so commands that callbacks submit meanwhile wait for the next render().
void Renderer::render() {
    if (_frames.size() > 1) {
        log("Renderer: %zu render targets were begun and never ended; their drawing is dropped",
            _frames.size() - 1);
        _frames.resize(1);
    }
    // The frame drawn last time comes back empty but with its memory, so a steady scene
    // allocates nothing per frame.
    Frame drawn = std::move(_frames.front());
    _frames.front() = std::move(_recycled);
    // The recycled frame still holds its old commands, and a moved-from one has unspecified
    // contents. The reset restores what submission relies on: one root group, and that group open.
    resetFrame(_frames.front());
    // The screen's target is copied only now, so a viewport or projection changed during the visit
    // applies to everything already queued.
    drawn.target = _screen;
    drawFrame(drawn);
    _recycled = std::move(drawn);
}

void Renderer::resetFrame(Frame& f) {
    f.groups.resize(1);
    f.groups[0].clear();
    f.openGroups.assign(1, 0);
    f.vertices.clear();
    f.indices.clear();
    f.customs.clear();
    f.programDraws.clear();
}

// Also abandons render targets that were begun and not ended, and forgets the thresholds of open
// clip shapes.
void Renderer::discard() {
    _frames.clear();
    _frames.emplace_back();
    _alphaTests.clear();
}

// --- drawing ---

const std::array<float, 16>& Renderer::getDrawingProjection() const {
    return (_target ? *_target : _screen).projection;
}

void Renderer::getDrawingTargetSize(int& width, int& height) const {
    const Target& target = _target ? *_target : _screen;
    width = target.viewport[2];
    height = target.viewport[3];
}

// Can run inside another drawFrame(), when a custom command ends a render target of its own. The
// outer frame's target, scissors and clips are therefore set aside, this frame starts with none,
// and they are put back at the end. The batch needs no saving, because drawGroup() flushes before
// it runs a callback.
void Renderer::drawFrame(Frame& f) {
    const Target* previousTarget = _target;
    const Scissor previousScissor = _scissor;
    std::vector<Scissor> previousScissors;
    previousScissors.swap(_scissors);
    const int previousStencilLevels = _stencilLevels;
    std::vector<bool> previousOverflow;
    previousOverflow.swap(_clipOverflowed);

    _target = &f.target;
    _scissor = Scissor();
    _stencilLevels = 0;
    applyTarget(f.target);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    drawGroup(f, 0);
    flush();
    // Returns the scissor, stencil and colour masks to neutral even if this frame left a clip or
    // scissor open.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    _target = previousTarget;
    _scissor = previousScissor;
    _scissors.swap(previousScissors);
    _stencilLevels = previousStencilLevels;
    _clipOverflowed.swap(previousOverflow);
    // Only a nested call has an outer target. GL must then be brought back in line with the
    // restored fields before the outer frame goes on.
    if (_target) {
        applyTarget(*_target);
        if (_scissor.enabled) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(_scissor.box[0], _scissor.box[1], _scissor.box[2], _scissor.box[3]);
        }
        if (_stencilLevels > 0) applyStencilLevel();
    }
}

// Sorts by global z within this group only, so a child group moves as one block with its own
// command's z. The stable sort keeps submission order for equal values, and the check before it
// spares the usual already-sorted list the work.
void Renderer::drawGroup(Frame& f, uint32_t group) {
    std::vector<Command>& commands = f.groups[group];
    const auto byZ = [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; };
    if (!std::is_sorted(commands.begin(), commands.end(), byZ)) {
        std::stable_sort(commands.begin(), commands.end(), byZ);
    }
    for (const Command& command : commands) {
        switch (command.type) {
            case CommandType::Geometry:
                appendToBatch(f, command);
                break;
            case CommandType::Custom:
                // Earlier geometry has to reach GL before the callback, which may draw or change
                // state such as the scissor. Batching also ends here, so many custom commands mean
                // many draw calls.
                flush();
                if (f.customs[command.first]) f.customs[command.first]();
                // The callback may have bound other buffers or changed vertex attributes, so the
                // next flush() binds the engine's again.
                _glStateDirty = true;
                break;
            case CommandType::Group:
                // No flush around a child group: its first geometry may join the batch begun in
                // the parent if the states match.
                drawGroup(f, command.first);
                break;
        }
    }
}

void Renderer::appendToBatch(const Frame& f, const Command& command) {
    const bool fits = _batchVertices.size() + command.vertexCount <= kMaxBatchVertices;
    // The old batch must be drawn before _batchState is overwritten, since flush() draws with that
    // state.
    if (!_batchVertices.empty() && (!(command.state == _batchState) || !fits)) flush();
    if (_batchVertices.empty()) {
        _batchState = command.state;
        _batchDraw =
            command.state.programDraw ? &f.programDraws[command.state.programDraw - 1] : nullptr;
    }
    // Fits 16 bits because the command has at least one vertex and the total is at most 65536.
    // With 65532 vertices waiting, one more quad uses indices 65532 to 65535.
    const uint16_t base = static_cast<uint16_t>(_batchVertices.size());
    _batchVertices.insert(_batchVertices.end(), f.vertices.begin() + command.first,
                          f.vertices.begin() + command.first + command.vertexCount);
    const size_t at = _batchIndices.size();
    _batchIndices.resize(at + command.indexCount);
    uint16_t* out = _batchIndices.data() + at;
    if (command.quads > 0) {
        // The second quad of an empty batch starts at corner 4 and yields 4, 5, 6, 6, 5, 7.
        for (uint32_t q = 0; q < command.quads; ++q) {
            const uint16_t corner = static_cast<uint16_t>(base + q * 4);
            for (int i = 0; i < 6; ++i)
                *out++ = static_cast<uint16_t>(corner + kQuadIndices[i]);
        }
    } else {
        const uint16_t* source = f.indices.data() + command.firstIndex;
        for (uint32_t i = 0; i < command.indexCount; ++i) {
            out[i] = static_cast<uint16_t>(source[i] + base);
        }
    }
    _batchQuads += command.quads;
}

void Renderer::applyTarget(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewport[0], target.viewport[1], target.viewport[2], target.viewport[3]);
    _glStateDirty = true;
}

// Needed only after the target changed or a callback ran; between plain flushes these bindings
// persist. The attribute pointers refer to the buffer object, so they stay valid when flush()
// gives that buffer new data.
void Renderer::bindGeometryState() {
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(GLProgram::POSITION);
    glVertexAttribPointer(GLProgram::POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(GLProgram::COLOR);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(GLProgram::TEX_COORD);
    glVertexAttribPointer(GLProgram::TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // With no depth test, what is drawn later covers what came before, whatever its z.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    _glStateDirty = false;
}

// Empties the batch whether it was drawn or dropped, so vertices that cannot be drawn do not pile
// up.
void Renderer::flush() {
    if (_batchVertices.empty()) return;
    const GLProgram* program = programFor(_batchState);
    if (!program || !_target) {
        log("Renderer: drawing before init(); %zu vertices dropped", _batchVertices.size());
    } else {
        if (_glStateDirty) bindGeometryState();
        glBufferData(GL_ARRAY_BUFFER, _batchVertices.size() * sizeof(Vertex), _batchVertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, _batchIndices.size() * sizeof(uint16_t),
                     _batchIndices.data(), GL_STREAM_DRAW);
        // Must come before the uniform calls, which act on the program in use, including those
        // made by applyProgramDraw().
        program->use();
        glUniformMatrix4fv(program->projectionLocation(), 1, GL_FALSE, _target->projection.data());
        if (_batchState.texture) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, _batchState.texture);
            glUniform1i(program->textureLocation(), 0);
        }
        if (_batchDraw) {
            applyProgramDraw(*_batchDraw);
        } else if (program->alphaThresholdLocation() >= 0) {
            glUniform1f(program->alphaThresholdLocation(), _batchState.alphaThreshold);
        }
        glBlendFunc(_batchState.blend.src, _batchState.blend.dst);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_batchIndices.size()), GL_UNSIGNED_SHORT,
                       nullptr);
        ++_stats.drawCalls;
        _stats.quads += _batchQuads;
        _stats.triangles += _batchIndices.size() / 3;
    }
    _batchVertices.clear();
    _batchIndices.clear();
    _batchQuads = 0;
    _batchDraw = nullptr;
}

const GLProgram* Renderer::programFor(const DrawState& state) const {
    if (state.programDraw) return _batchDraw ? _batchDraw->program.get() : nullptr;
    return _programs[static_cast<int>(state.program)].get();
}

void Renderer::applyProgramDraw(const ProgramDraw& draw) const {
    // Unit 0 is bound with the batch's texture already; the others here, then back to unit 0
    // so the engine's own draws find their texture where they expect it.
    for (int unit = 1; unit < ProgramDraw::kTextureUnits; ++unit) {
        if (!draw.textures[unit]) continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, draw.textures[unit]);
    }
    glActiveTexture(GL_TEXTURE0);
    draw.uniforms.apply();
}

// --- execution-time scissor and stencil ---

void Renderer::worldToPixels(float x, float y, float& px, float& py) const {
    const Target& t = *_target;
    px = t.viewport[0] + (x - t.area[0]) * t.viewport[2] / t.area[2];
    py = t.viewport[1] + (y - t.area[1]) * t.viewport[3] / t.area[3];
}

void Renderer::runPushScissor(float x, float y, float width, float height) {
    // Saved before any early return, so that each push has an entry for its pop even when the box
    // does not change.
    _scissors.push_back(_scissor);
    float x0, y0, x1, y1;
    worldToPixels(x, y, x0, y0);
    worldToPixels(x + width, y + height, x1, y1);
    // Edges are rounded, not sizes, so neighbouring rectangles meet without a gap: at one pixel
    // per point, 0 to 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21. Taking min and max
    // accepts negative widths and heights.
    GLint left = static_cast<GLint>(std::lround(std::min(x0, x1)));
    GLint bottom = static_cast<GLint>(std::lround(std::min(y0, y1)));
    GLint right = static_cast<GLint>(std::lround(std::max(x0, x1)));
    GLint top = static_cast<GLint>(std::lround(std::max(y0, y1)));
    if (_scissor.enabled) {
        // Intersects edge by edge: a box from 100 to 300 with a push from 250 to 400 leaves 250 to
        // 300, a width of 50.
        const GLint l = std::max(left, _scissor.box[0]);
        const GLint b = std::max(bottom, _scissor.box[1]);
        const GLint r = std::min(right, _scissor.box[0] + _scissor.box[2]);
        const GLint t = std::min(top, _scissor.box[1] + _scissor.box[3]);
        // Disjoint from the scissor in force: that one stays as it is.
        if (r <= l || t <= b) return;
        left = l, bottom = b, right = r, top = t;
    }
    _scissor.enabled = true;
    _scissor.box[0] = left;
    _scissor.box[1] = bottom;
    _scissor.box[2] = std::max(right - left, 0);
    _scissor.box[3] = std::max(top - bottom, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(_scissor.box[0], _scissor.box[1], _scissor.box[2], _scissor.box[3]);
}

void Renderer::runPopScissor() {
    if (_scissors.empty()) {
        log("Renderer: popScissor without pushScissor");
        return;
    }
    _scissor = _scissors.back();
    _scissors.pop_back();
    if (_scissor.enabled) {
        glScissor(_scissor.box[0], _scissor.box[1], _scissor.box[2], _scissor.box[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void Renderer::runClear(GLbitfield buffers, const float color[4], float depth, int stencil) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(color[0], color[1], color[2], color[3]);
    glClearDepthf(depth);
    glClearStencil(stencil);
    glClear(buffers);
    // Puts back the scissor test, and the locked stencil writes that content inside a clip is
    // drawn with.
    if (_scissor.enabled) glEnable(GL_SCISSOR_TEST);
    if (_stencilLevels > 0) glStencilMask(0);
}

// Passes only pixels that have the bit of every level in force, and keeps the content drawn there
// from altering the stencil.
void Renderer::applyStencilLevel() {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, stencilMaskFor(_stencilLevels),
                  static_cast<GLuint>(stencilMaskFor(_stencilLevels)));
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Prepares to draw a shape into the stencil alone, with colour and depth writes off. The level
// gets the bit above those in force: with 2 clips active it is bit 4, and the content is later
// tested against 7.
void Renderer::runBeginClip(bool inverted) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    if (_stencilLevels >= kStencilBits) {
        if (std::find(_clipOverflowed.begin(), _clipOverflowed.end(), true) ==
            _clipOverflowed.end()) {
            log("Renderer: more than %d nested clips; the innermost ones do not clip",
                kStencilBits);
        }
        // Recorded although nothing will be clipped, so that runEndClipShape() and runEndClip()
        // know this level owns no bit and leave the count alone.
        _clipOverflowed.push_back(true);
        glStencilMask(0);
        return;
    }
    _clipOverflowed.push_back(false);
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    if (stencilBits == 0 && !_warnedNoStencil) {
        _warnedNoStencil = true;
        log("Renderer: clipping into a target without a stencil buffer does not clip");
    }
    const GLuint bit = 1u << _stencilLevels;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    // Only this level's bit is cleared: the scissor in force limits the clear too, and nothing
    // outside the scissor is drawn anyway.
    glClearStencil(inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Each shape fragment fails the test on purpose, and the fail operation writes the reference
    // value. A normal shape sets the bit on a cleared area; an inverted one clears it in an area
    // of ones. Either way a set bit means visible, so applyStencilLevel() needs no separate case.
    glStencilFunc(GL_NEVER, inverted ? 0 : static_cast<GLint>(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
}

void Renderer::runEndClipShape() {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    if (_clipOverflowed.empty()) return;
    // Counted only once the shape is complete, because from here on the content is tested against
    // the new bit as well.
    if (!_clipOverflowed.back()) ++_stencilLevels;
    applyStencilLevel();
}

void Renderer::runEndClip() {
    if (_clipOverflowed.empty()) {
        log("Renderer: endClip without beginClip");
        return;
    }
    const bool overflowed = _clipOverflowed.back();
    _clipOverflowed.pop_back();
    if (overflowed) return;
    // The finished level's bit stays in the buffer; lower levels do not test it, and the next clip
    // at this depth clears it first.
    --_stencilLevels;
    if (_stencilLevels > 0) {
        applyStencilLevel();
    } else {
        glDisable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
    }
}

// Call after the visit has submitted everything; later submissions wait for the next render().
void Renderer::endFrame() {
    render();
    glFlush();
}

}  // namespace engine
