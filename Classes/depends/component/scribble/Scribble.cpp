/*
 * Paints strokes into a render texture as brush-sized quads, drawn together by a shader variant
 * that fits the current target and mask. The use and set methods store settings; dabsBetween turns
 * a piece of a drag into points, and paint turns points into quads, fills the uniforms and draws.
 * A target is either a picture or a colour, and one mask slot serves both pattern and shape. paint
 * returns the number of dabs drawn, 0 when something it needs is absent.
 */
#include "depends/component/scribble/Scribble.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace {

// Texture units of the dab program.
constexpr int kBrushUnit = 0;
// Brush, target and mask can be bound in the same draw, so each has its own unit.
constexpr int kTargetUnit = 1;
constexpr int kMaskUnit = 2;
// Pattern texels are 8-bit: a little over one step absorbs the rounding of premultiplying.
constexpr float kPatternTolerance = 1.0f / 255.0f + 0.001f;

// The uniform names are put together from the prefix and the axis: "u_mask" and "S" give u_maskS.
void setRows(engine::UniformValues& uniforms, const engine::GLProgram& program,
             const std::string& prefix, const scribble::CanvasPicture::Map& map) {
    const auto row = [&](const char* axis, const std::array<float, 3>& r) {
        uniforms.setVec3(program.getUniformLocation(prefix + axis), r[0], r[1], r[2]);
    };
    row("S", map.s);
    row("T", map.t);
    row("U", map.u);
    row("V", map.v);
}

}  // namespace

engine::BlendFunc Scribble::blendFor(BrushType type, bool antiAliasingBrush) {
    switch (type) {
        case BrushType::Replace:
            // With anti-aliasing the canvas shows through the soft edge of the brush; the plain
            // copy overwrites it, alpha included.
            return antiAliasingBrush ? engine::BlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}
                                     : engine::BlendFunc{GL_ONE, GL_ZERO};
        case BrushType::Over:
            return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
        case BrushType::StraightOver:
            return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        case BrushType::Erase:
            // Adds no colour and scales what the canvas holds by the source alpha: 0 wipes it, 1
            // leaves it, and 0.25 keeps a quarter.
            return {GL_ZERO, GL_SRC_ALPHA};
        case BrushType::Clear:
            return {GL_ZERO, GL_ZERO};
    }
    // Reached for a value that none of the cases names, and treated as a plain Replace.
    return {GL_ONE, GL_ZERO};
}

Scribble::Scribble(const engine::Size& canvasSize)
    : _canvasSize(canvasSize), _blend(blendFor(BrushType::Replace, false)) {}

void Scribble::useBrush(const std::string& path, BrushType type, float scale) {
    // An empty path leaves brush, scale and type as they were.
    if (path.empty()) return;
    engine::Texture2D* brush = engine::TextureCache::getInstance().addImage(path);
    if (!brush) engine::log("Scribble: brush picture '%s' does not load; no brush", path.c_str());
    // A failed load replaces the old brush with none, so readyToPaint refuses to paint until
    // another one loads.
    _brush = brush;
    _brushPath = brush ? path : std::string();
    // A scale within 0.001 of 1 is stored as exactly 1.
    _brushScale = std::fabs(scale - 1.0f) > 0.001f ? scale : 1.0f;
    useBrush(type);
}

void Scribble::useBrush(BrushType type) {
    _type = type;
    _blend = blendFor(type, _antiAliasingBrush);
}

int Scribble::getDabSpacing() const {
    if (!_brush) return 1;
    const int spacing = static_cast<int>(_brush->getPixelsWide() * _brushScale / 4.0f);
    return std::max(spacing, 1);
}

void Scribble::useTarget(const std::string& path) {
    // The sprite is kept per path, so coming back to a picture finds the same sprite with any
    // placement it was given. Failed loads are not stored and are tried again next time.
    auto found = _targetsByPath.find(path);
    if (found == _targetsByPath.end()) {
        engine::Sprite* picture = scribble::centredPicture(path, _canvasSize);
        if (!picture) {
            engine::log("Scribble: target picture '%s' does not load; no target", path.c_str());
            // Clears the earlier target, so that strokes do not go on laying the previous picture.
            useTarget(static_cast<engine::Sprite*>(nullptr));
            return;
        }
        found = _targetsByPath.emplace(path, picture).first;
    }
    useTarget(found->second.get());
}

void Scribble::useTarget(engine::Sprite* sprite) {
    _targetPicture = scribble::CanvasPicture(sprite);
    _targetIsColor = false;
}

void Scribble::useTarget(const engine::Color4F& color) {
    // Drops the picture, since a colour and a picture exclude each other.
    _targetPicture = scribble::CanvasPicture();
    _targetIsColor = true;
    _targetColor = color;
}

bool Scribble::hasTarget() const {
    return _targetIsColor || _targetPicture.texture();
}

void Scribble::setTargetSolid(bool solid, float rate) {
    _solid = solid;
    _rate = std::clamp(rate, 0.0f, 1.0f);
}

void Scribble::setBrushAlphaTestValue(float value) {
    _alphaTest = std::clamp(value, 0.0f, 1.0f);
}

void Scribble::setPattern(const std::string& path) {
    engine::Sprite* pattern = scribble::centredPicture(path, _canvasSize);
    if (!pattern) engine::log("Scribble: pattern picture '%s' does not load", path.c_str());
    // Shares _mask with setShape, so the later call replaces the earlier one. A picture that does
    // not load also removes the mask that was there.
    _mask = scribble::CanvasPicture(pattern);
    _maskKind = pattern ? MaskKind::Pattern : MaskKind::None;
}

void Scribble::setShape(const std::string& path) {
    engine::Sprite* shape = scribble::centredPicture(path, _canvasSize);
    if (!shape) engine::log("Scribble: shape picture '%s' does not load", path.c_str());
    _mask = scribble::CanvasPicture(shape);
    _maskKind = shape ? MaskKind::Shape : MaskKind::None;
}

std::vector<engine::Vec2> Scribble::dabsBetween(const engine::Vec2& from,
                                                const engine::Vec2& to) const {
    std::vector<engine::Vec2> dabs;
    const float length = from.distance(to);
    // Besides skipping tiny moves, this keeps the division by length below away from 0.
    if (length < 1.0f) return dabs;
    // A 20-pixel move with a spacing of 8 gives dabs at 0, 8 and 16 pixels from the start.
    const float spacing = static_cast<float>(getDabSpacing());
    const engine::Vec2 direction = (to - from) / length;
    // `to` itself gets no dab: it is where the next stroke of a drag starts.
    for (float along = 0; along < length; along += spacing)
        dabs.push_back(from + direction * along);
    return dabs;
}

bool Scribble::readyToPaint() {
    // A target is required only while _solid is set; without it a brush is enough. The message is
    // logged once, since a drag can call this for each move.
    const bool ready = _brush && (!_solid || hasTarget());
    if (!ready && !_warnedNotReady) {
        _warnedNotReady = true;
        engine::log("Scribble: painting without a %s paints nothing", _brush ? "target" : "brush");
    }
    return ready;
}

std::string Scribble::shaderDefines() const {
    std::string defines;
    // Also defined when there is no target at all, which an unsolid stroke allows.
    if (!_targetIsColor) defines += "#define TARGET_PICTURE\n";
    if (_maskKind == MaskKind::Pattern) defines += "#define MASK_PATTERN\n";
    if (_maskKind == MaskKind::Shape) defines += "#define MASK_SHAPE\n";
    return defines;
}

int Scribble::paint(engine::RenderTexture& canvas, const std::vector<engine::Vec2>& points) {
    if (points.empty() || !readyToPaint()) return 0;
    const float width = static_cast<float>(canvas.getPixelsWide());
    const float height = static_cast<float>(canvas.getPixelsHigh());
    const float halfW = _brush->getPixelsWide() * _brushScale / 2;
    const float halfH = _brush->getPixelsHigh() * _brushScale / 2;
    std::vector<engine::Quad> quads;
    quads.reserve(points.size());
    for (const engine::Vec2& p : points) {
        // Tests the centre of the dab: one centred just inside the edge is drawn even though part
        // of it lies beyond the canvas, and one centred just outside is dropped whole.
        if (p.x < 0 || p.y < 0 || p.x > width || p.y > height) continue;
        engine::Quad quad;
        // The brush picture upright: its top row (v = 0) at the top of the dab.
        quad.bl.x = quad.tl.x = p.x - halfW;
        quad.br.x = quad.tr.x = p.x + halfW;
        quad.bl.y = quad.br.y = p.y - halfH;
        quad.tl.y = quad.tr.y = p.y + halfH;
        quad.bl.u = quad.tl.u = 0;
        quad.br.u = quad.tr.u = 1;
        quad.bl.v = quad.br.v = 1;
        quad.tl.v = quad.tr.v = 0;
        quads.push_back(quad);
    }
    if (quads.empty()) return 0;

    const std::string defines = shaderDefines();
    engine::ProgramDraw draw;
    // The defines are part of the cache key as well as of the source. Without them in the key, the
    // first variant built would be returned for every other combination of target and mask.
    draw.program = engine::GLProgramCache::getInstance().getProgram(
        "scribble-dab\n" + defines, engine::shaders::brushDabVertex,
        defines + engine::shaders::brushDabFragment);
    if (!draw.program) return 0;
    const engine::GLProgram& program = *draw.program;
    engine::UniformValues& u = draw.uniforms;
    draw.blend = _blend;
    draw.textures[kBrushUnit] = _brush->getName();
    u.setFloat(program.getUniformLocation("u_alphaTest"), _alphaTest);
    u.setFloat(program.getUniformLocation("u_antiAliasBrush"), _antiAliasingBrush ? 1.0f : 0.0f);
    u.setFloat(program.getUniformLocation("u_solid"), _solid ? 1.0f : 0.0f);
    // The alpha is what the rate leaves over: a rate of 0.25 gives 0.75.
    u.setVec4(program.getUniformLocation("u_unsolidColor"), 0, 0, 0, 1.0f - _rate);

    scribble::CanvasPicture::Map map;
    if (_targetIsColor) {
        const engine::Color4F& c = _targetColor;
        // The colour is stored straight and premultiplied here: (1, 0.5, 0, 0.5) is sent as (0.5,
        // 0.25, 0, 0.5).
        u.setVec4(program.getUniformLocation("u_targetColor"), c.r * c.a, c.g * c.a, c.b * c.a,
                  c.a);
    } else if (_targetPicture.map(map)) {
        draw.textures[kTargetUnit] = _targetPicture.texture()->getName();
        u.setInt(program.getUniformLocation("u_target"), kTargetUnit);
        u.setVec4(program.getUniformLocation("u_targetColor"), _targetPicture.tint());
        // Tells the shader whether the texels still have straight alpha, 1 meaning they do.
        u.setFloat(program.getUniformLocation("u_targetStraight"),
                   _targetPicture.texture()->hasPremultipliedAlpha() ? 0.0f : 1.0f);
        setRows(u, program, "u_target", map);
    } else if (_solid) {
        return 0;  // a target sprite without a picture or area: nothing to lay
    }
    if (_maskKind != MaskKind::None) {
        // A mask that cannot be mapped stops the stroke instead of letting it paint unmasked.
        // `map` can be reused because the target's rows are already in the uniforms.
        if (!_mask.map(map)) return 0;
        draw.textures[kMaskUnit] = _mask.texture()->getName();
        u.setInt(program.getUniformLocation("u_mask"), kMaskUnit);
        setRows(u, program, "u_mask", map);
        u.setVec4(program.getUniformLocation("u_patternColor"), _patternColor);
        u.setFloat(program.getUniformLocation("u_patternTolerance"), kPatternTolerance);
    }

    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    if (!renderer) return 0;
    // The quads are added between begin and end so that they land on the canvas and not on the
    // screen.
    canvas.begin();
    renderer->addProgramQuads(quads.data(), quads.size(), draw);
    canvas.end();
    return static_cast<int>(quads.size());
}
