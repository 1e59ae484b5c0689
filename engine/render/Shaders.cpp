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

}  // namespace shaders
}  // namespace engine
