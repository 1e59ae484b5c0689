/*
 * Builds picture paths from numbers and categories, loads numbered icons and puts pictures on
 * armature bones. Callers pass a finished path to showPictureOnBone. No state is kept here between
 * calls.
 */
#include "Scene/headwear/HeadwearItems.h"

#include "depends/component/FileUtility.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

std::vector<engine::Node*> loadItemIcons(const std::string& root, const std::string& category) {
    const std::string folder = root + "/" + category + "/icon";
    const int count = FileUtility::getImgFileCount(folder);
    engine::log("==== Count = %d ====", count);
    std::vector<engine::Node*> icons;
    // The count is the upper bound for the names, so files should be numbered without gaps.
    for (int n = 1; n <= count; ++n) {
        engine::Sprite* icon = engine::Sprite::create(folder + "/" + std::to_string(n) + ".png");
        if (!icon) continue;
        // The tag preserves the file number: if 2.png fails to load, the second icon returned is
        // tagged 3.
        icon->setTag(n);
        icons.push_back(icon);
    }
    return icons;
}

std::string numberedPath(const std::string& pattern, long number) {
    for (const char* conversion : {"%ld", "%d"}) {
        const size_t at = pattern.find(conversion);
        if (at == std::string::npos) continue;
        std::string path = pattern;
        // "frame%ld.png" with 3 becomes "frame3.png"; a pattern without a placeholder comes back
        // unchanged.
        path.replace(at, std::char_traits<char>::length(conversion), std::to_string(number));
        return path;
    }
    return pattern;
}

std::string categoryPath(const std::string& pattern, const std::string& category) {
    std::string path = pattern;
    const size_t at = path.find("%s");
    if (at != std::string::npos) path.replace(at, 2, category);
    return path;
}

bool showPictureOnBone(engine::Armature* armature, const std::string& boneName,
                       const std::string& picture, bool forgetCached) {
    engine::Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    auto* display = bone ? dynamic_cast<engine::Sprite*>(bone->getDisplayAt(0)) : nullptr;
    if (!display) return false;
    // Must precede the create below, which could otherwise reuse the old cached texture.
    if (forgetCached) engine::TextureCache::getInstance().removeTextureForKey(picture);
    engine::Sprite* source = engine::Sprite::create(picture);
    // The bone is first touched after this check, so a failed load changes nothing on it.
    if (!source) return false;
    bone->changeDisplayWithIndex(0, true);
    display->setSpriteFrame(source->getSpriteFrame());
    display->setVisible(true);
    return true;
}
