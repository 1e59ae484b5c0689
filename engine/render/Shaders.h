#pragma once

namespace engine {

// The engine's shader sources. Colours are multiplied in as given: premultiplied pictures get
// premultiplied vertex colours, straight ones straight colours; the blend function tells GL
// which kind it is blending.
namespace shaders {

extern const char* const positionTextureColorVertex;
extern const char* const positionTextureColorFragment;
// Drops fragments whose alpha is at or below u_alphaThreshold (stencil shapes).
extern const char* const positionTextureColorAlphaTestFragment;
extern const char* const positionColorVertex;
extern const char* const positionColorFragment;

// Brush dabs: a quad of the brush picture (u_texture, unit 0) laid at a point of a canvas,
// drawn into the canvas's render texture. What the dab lays comes from a target laid on the
// same canvas: with TARGET_PICTURE defined, the picture in u_target; otherwise the colour
// u_targetColor. Pictures are placed on the canvas by affine maps from the canvas point
// (x, y, 1): u_targetS/T give the place across the picture's quad (0..1; outside lays
// nothing), u_targetU/V the texture coordinate there (masks likewise with u_mask*).
//
// - u_alphaTest: brush texels of alpha up to it lay nothing (discarded).
// - u_solid > 0.5 lays the target (times u_targetColor, the picture's premultiplied tint);
//   otherwise u_unsolidColor. u_targetStraight > 0.5 premultiplies a straight-alpha picture.
// - u_antiAliasBrush > 0.5 multiplies what is laid by the brush texel's alpha.
// - MASK_PATTERN: only where the pattern texel (u_mask) equals u_patternColor times that
//   texel's alpha, within u_patternTolerance per channel.
// - MASK_SHAPE: only where the shape texel (u_mask) has alpha of at least 0.5.
// Compose a variant by putting "#define NAME\n" lines before the fragment source.
extern const char* const brushDabVertex;
extern const char* const brushDabFragment;

}  // namespace shaders
}  // namespace engine
