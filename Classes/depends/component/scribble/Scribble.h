#pragma once

#include <map>
#include <string>
#include <vector>

#include "depends/component/scribble/CanvasPicture.h"
#include "engine/base/Ref.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
class RenderTexture;
}

// The painter of a painting canvas: lays its target (a picture or a colour) through its brush
// picture, dab by dab, into the canvas's render texture.
//
// What one dab lays, in premultiplied colour: the target's pixel under the dab when solid,
// otherwise black of alpha 1 - rate; times the brush texel's alpha when the anti-aliasing brush
// is on; nothing where the brush texel's alpha is at or below the alpha test value (0 at first,
// so the brush's transparent pixels never lay anything). The brush type's blend pair then puts
// it on the canvas. New painters: solid, rate 1, type Replace, anti-aliasing brush off.
class Scribble {
public:
    // Blend pairs (source, destination) with the canvas.
    enum class BrushType {
        // (ONE, ZERO): replaces the canvas; (ONE, ONE_MINUS_SRC_ALPHA) when the anti-aliasing
        // brush was on as the type was set.
        Replace = 0,
        // (ONE, ONE_MINUS_SRC_ALPHA): premultiplied over.
        Over = 1,
        // (SRC_ALPHA, ONE_MINUS_SRC_ALPHA): straight-alpha over.
        StraightOver = 2,
        // (ZERO, SRC_ALPHA): scales the canvas by the laid alpha (erasing).
        Erase = 3,
        // (ZERO, ZERO): clears.
        Clear = 4,
    };
    static engine::BlendFunc blendFor(BrushType type, bool antiAliasingBrush);

    explicit Scribble(const engine::Size& canvasSize);

    // --- brush ---
    // The brush picture and type; `scale` counts only when it differs from 1 by over 0.001.
    // An empty path changes nothing; a picture that does not load leaves no brush (logged).
    void useBrush(const std::string& path, BrushType type, float scale = 1.0f);
    // The type only; the blend pair follows the anti-aliasing brush as it is now.
    void useBrush(BrushType type);
    engine::Texture2D* getBrush() const { return _brush.get(); }
    const std::string& getBrushPath() const { return _brushPath; }
    BrushType getBrushType() const { return _type; }
    float getBrushScale() const { return _brushScale; }
    const engine::BlendFunc& getBlendFunc() const { return _blend; }
    // Distance between dabs: brush width times its scale / 4, truncated, at least 1.
    int getDabSpacing() const;

    // --- target ---
    // One picture per path, centred on the canvas, made the first time the path is used; a
    // picture that does not load leaves no target (logged).
    void useTarget(const std::string& path);
    // The caller's sprite, placed in canvas coordinates (its position, scale, rotation,
    // colour and opacity count); null leaves no target.
    void useTarget(engine::Sprite* sprite);
    // A colour (straight alpha, 0..1).
    void useTarget(const engine::Color4F& color);
    bool hasTarget() const;
    engine::Sprite* getTargetSprite() const { return _targetPicture.sprite(); }
    void setTargetSolid(bool solid, float rate);
    bool isTargetSolid() const { return _solid; }
    float getTargetRate() const { return _rate; }

    void setBrushAlphaTestValue(float value);
    float getBrushAlphaTestValue() const { return _alphaTest; }
    void setAntiAliasingBrush(bool on) { _antiAliasingBrush = on; }
    bool isAntiAliasingBrush() const { return _antiAliasingBrush; }

    // --- where it may paint (a canvas has at most one of these; none paints everywhere) ---
    // Only where the pattern picture (centred) has the pattern colour times its alpha, within
    // 1/255 per channel.
    void setPattern(const std::string& path);
    void setPatternColor(const engine::Color4F& color) { _patternColor = color; }
    const engine::Color4F& getPatternColor() const { return _patternColor; }
    // Only where the shape picture (centred) is opaque (alpha of at least one half).
    void setShape(const std::string& path);
    engine::Sprite* getMaskSprite() const { return _mask.sprite(); }

    // --- painting, in canvas pixel coordinates ---
    // The dab centres of a stroke: from `from` toward `to` every getDabSpacing() pixels, `to`
    // itself excluded; none for points under 1 px apart.
    std::vector<engine::Vec2> dabsBetween(const engine::Vec2& from, const engine::Vec2& to) const;
    // Lays a dab at each point whose centre lies on the canvas (edges included); returns how
    // many. Nothing without a brush, or without a target when solid (logged once).
    int paint(engine::RenderTexture& canvas, const std::vector<engine::Vec2>& points);

    const engine::Size& getCanvasSize() const { return _canvasSize; }

private:
    enum class MaskKind { None, Pattern, Shape };
    bool readyToPaint();
    // The dab shader's variant for this target and mask.
    std::string shaderDefines() const;

    engine::Size _canvasSize;
    engine::RefPtr<engine::Texture2D> _brush;
    std::string _brushPath;
    float _brushScale = 1.0f;
    BrushType _type = BrushType::Replace;
    engine::BlendFunc _blend;

    std::map<std::string, engine::RefPtr<engine::Sprite>> _targetsByPath;
    scribble::CanvasPicture _targetPicture;
    bool _targetIsColor = false;
    engine::Color4F _targetColor;
    bool _solid = true;
    float _rate = 1.0f;
    float _alphaTest = 0.0f;
    bool _antiAliasingBrush = false;

    MaskKind _maskKind = MaskKind::None;
    scribble::CanvasPicture _mask;
    engine::Color4F _patternColor;

    bool _warnedNotReady = false;
};
