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

}  // namespace shaders
}  // namespace engine
