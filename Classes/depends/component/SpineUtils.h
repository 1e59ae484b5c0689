#pragma once

#include <string>

#include "engine/skeleton/AtlasTextures.h"

namespace engine {
class Texture2D;
namespace spine {
class SkeletonAnimation;
class Slot;
}  // namespace spine
}  // namespace engine

// Changes what a slot of a Spine skeleton shows: any picture in place of the picture of the
// slot's current attachment, keeping the attachment's shape, placement and animation.
//
// The picture goes onto an atlas page of its own made on the skeleton's atlas; that page holds
// the one reference that keeps the texture loaded while the slot shows it, so the texture
// cache's purge drops it once no skeleton shows it any more. Showing something else on the same
// attachment frees the page made before it (pages of either run-time name), so repeated
// changes do not pile pages up.
class SpineUtils {
public:
    // The run-time page names: pictures shown here, and slot canvases (render textures).
    static constexpr const char* kPicturePageName = "SelfAtlasPage";
    static constexpr const char* kCanvasPageName = "ScribbleSpineAtlasPage";

    // Loads the picture through the texture cache and shows it upright on the slot's current
    // attachment. A picture that does not load logs and changes nothing.
    static bool changeDisplay(engine::spine::SkeletonAnimation* skeleton,
                              const std::string& slotName, const std::string& picturePath);
    // A slot the skeleton lacks, or one that shows nothing now, logs
    // "==== attachment is nullptr ====" and changes nothing (nothing is remembered for later).
    static bool changeDisplay(engine::spine::SkeletonAnimation* skeleton,
                              const std::string& slotName, engine::Texture2D* texture);

    // Shows `texture` whole on the slot's current attachment (region, mesh or weighted mesh;
    // false for other types) on a new page named `pageName`, with the rows as the texture
    // stores them. Slot canvases call it with their render texture.
    static bool showTexture(engine::spine::SkeletonAnimation* skeleton, engine::spine::Slot* slot,
                            engine::Texture2D* texture, const std::string& pageName,
                            engine::spine::TextureRows rows);

    static bool isRunTimePageName(const std::string& name);
};
