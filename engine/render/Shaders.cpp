/*
 * Holds the GLSL sources as raw string literals, to be compiled elsewhere as vertex and fragment
 * stages. A pair shares its varyings by name and type, so renaming one in a vertex source means
 * renaming it in every fragment source used with it. The brush pair computes its placements per
 * vertex, then discards and colours per fragment.
 */
#include "engine/render/Shaders.h"

namespace engine {
namespace shaders {

const char* const positionTextureColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const positionTextureColorFragment = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// The test reads the texel's alpha before the tint, so fading a sprite does not change its shape.
// With a threshold of 0.5, alpha 0.5 is dropped and 0.51 kept. A discarded fragment leaves the
// stencil buffer alone, which a merely transparent one would not.
const char* const positionTextureColorAlphaTestFragment = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mediump float u_alphaThreshold;
void main() {
    lowp vec4 color = texture2D(u_texture, v_texCoord);
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = v_color * color;
}
)";

const char* const positionColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_projection;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
}
)";

const char* const positionColorFragment = R"(
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

// Each map is a row (a, b, c) giving a*x + b*y + c, as p ends in 1. With u_targetS = (0.01, 0,
// -0.5), canvas x = 50 lands at 0 and x = 150 at 1. The maps are linear, so interpolating them
// from the corners is exact as long as the projection keeps w constant.
const char* const brushDabVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec3 u_targetS;
uniform vec3 u_targetT;
uniform vec3 u_targetU;
uniform vec3 u_targetV;
uniform vec3 u_maskS;
uniform vec3 u_maskT;
uniform vec3 u_maskU;
uniform vec3 u_maskV;
varying mediump vec2 v_brushCoord;
varying mediump vec4 v_target;
varying mediump vec4 v_mask;
void main() {
    gl_Position = u_projection * a_position;
    v_brushCoord = a_texCoord;
    vec3 p = vec3(a_position.xy, 1.0);
    v_target = vec4(dot(u_targetS, p), dot(u_targetT, p), dot(u_targetU, p), dot(u_targetV, p));
    v_mask = vec4(dot(u_maskS, p), dot(u_maskT, p), dot(u_maskU, p), dot(u_maskV, p));
}
)";

// insideOf() is 1 within 0..1, edges included, and 0 elsewhere. It tests the place (xy), not the
// texture coordinate (zw), so a picture that is part of an atlas ends at its own edge. Outside the
// mask its texel counts as zero: MASK_SHAPE discards there, while MASK_PATTERN compares zero with
// zero and passes. The soft brush scales all four channels because the laid colour is
// premultiplied.
const char* const brushDabFragment = R"(
precision mediump float;
varying vec2 v_brushCoord;
varying vec4 v_target;
varying vec4 v_mask;
uniform sampler2D u_texture;
uniform float u_alphaTest;
uniform float u_antiAliasBrush;
uniform float u_solid;
uniform vec4 u_unsolidColor;
uniform vec4 u_targetColor;
#ifdef TARGET_PICTURE
uniform sampler2D u_target;
uniform float u_targetStraight;
#endif
#if defined(MASK_PATTERN) || defined(MASK_SHAPE)
uniform sampler2D u_mask;
#endif
#ifdef MASK_PATTERN
uniform vec4 u_patternColor;
uniform float u_patternTolerance;
#endif

float insideOf(vec2 st) {
    vec2 low = step(vec2(0.0), st);
    vec2 high = step(st, vec2(1.0));
    return low.x * low.y * high.x * high.y;
}

void main() {
    float brushAlpha = texture2D(u_texture, v_brushCoord).a;
    if (brushAlpha <= u_alphaTest) discard;
#ifdef MASK_PATTERN
    vec4 pattern = texture2D(u_mask, v_mask.zw) * insideOf(v_mask.xy);
    vec4 difference = abs(pattern - u_patternColor * pattern.a);
    if (max(max(difference.r, difference.g), max(difference.b, difference.a)) >
        u_patternTolerance) discard;
#endif
#ifdef MASK_SHAPE
    if (texture2D(u_mask, v_mask.zw).a * insideOf(v_mask.xy) < 0.5) discard;
#endif
    vec4 laid = u_unsolidColor;
    if (u_solid > 0.5) {
#ifdef TARGET_PICTURE
        vec4 picture = texture2D(u_target, v_target.zw);
        picture.rgb *= mix(1.0, picture.a, u_targetStraight);
        laid = picture * u_targetColor * insideOf(v_target.xy);
#else
        laid = u_targetColor;
#endif
    }
    if (u_antiAliasBrush > 0.5) laid *= brushAlpha;
    gl_FragColor = laid;
}
)";

}  // namespace shaders
}  // namespace engine
