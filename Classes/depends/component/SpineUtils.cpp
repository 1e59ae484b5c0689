/*
 * Swaps the picture of a skeleton slot by putting the texture on a new atlas page and pointing the
 * slot's attachment at it. Both changeDisplay forms narrow down to showTexture: the first loads
 * the picture, the second finds the slot, and showTexture makes the page, shows it and frees the
 * run-time page it replaces. Failures return false.
 */
#include "depends/component/SpineUtils.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace spine = engine::spine;

bool SpineUtils::changeDisplay(spine::SkeletonAnimation* skeleton, const std::string& slotName,
                               const std::string& picturePath) {
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(picturePath);
    if (!texture) {
        engine::log("SpineUtils: picture %s not found; slot %s unchanged", picturePath.c_str(),
                    slotName.c_str());
        return false;
    }
    return changeDisplay(skeleton, slotName, texture);
}

bool SpineUtils::changeDisplay(spine::SkeletonAnimation* skeleton, const std::string& slotName,
                               engine::Texture2D* texture) {
    if (!skeleton || !texture) {
        engine::log("SpineUtils: no %s to show on slot %s", skeleton ? "picture" : "skeleton",
                    slotName.c_str());
        return false;
    }
    spine::Slot* slot = skeleton->findSlot(slotName);
    if (!slot || !slot->getAttachment()) {
        engine::log("==== attachment is nullptr ====");
        return false;
    }
    return showTexture(skeleton, slot, texture, kPicturePageName, spine::TextureRows::TopFirst);
}

bool SpineUtils::showTexture(spine::SkeletonAnimation* skeleton, spine::Slot* slot,
                             engine::Texture2D* texture, const std::string& pageName,
                             spine::TextureRows rows) {
    spine::Atlas* atlas = skeleton ? skeleton->getAtlas() : nullptr;
    spine::Attachment* attachment = slot ? slot->getAttachment() : nullptr;
    // Callers can come here without changeDisplay, so the arguments are checked again, together
    // with the atlas and its loader.
    if (!atlas || !atlas->getLoader() || !attachment || !texture) {
        engine::log("SpineUtils: nothing to show %s on", pageName.c_str());
        return false;
    }
    // Tested before a page is made, so there is nothing to free on this way out.
    if (attachment->getType() == spine::AttachmentType::BoundingBox) return false;
    spine::AtlasPage* page = spine::createTexturePage(*atlas, pageName, texture);
    spine::AtlasPage* previous = nullptr;
    if (!spine::showPageOnAttachment(*atlas, *attachment, *page, rows, &previous)) {
        // The page already belongs to the atlas at this point and would stay there unused.
        atlas->freePage(page);
        return false;
    }
    // Pages that came with the atlas can serve other attachments, so only pages with a run-time
    // name are freed, and not the one just shown.
    if (previous && previous != page && isRunTimePageName(previous->name)) {
        atlas->freePage(previous);
    }
    return true;
}

bool SpineUtils::isRunTimePageName(const std::string& name) {
    // A new run-time page name has to be added here, or its pages would stay on the atlas after
    // being replaced.
    return name == kPicturePageName || name == kCanvasPageName;
}
