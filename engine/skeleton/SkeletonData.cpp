/*
 * Looks up the parts of a loaded skeleton by name with linear scans, so the first of two equal
 * names wins; a miss gives -1 for bones and slots and null for the rest.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace spine {

void Skin::addAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> a) {
    // Assigning through the map means that a second attachment under the same slot and name
    // replaces the first.
    _attachments[{slotIndex, name}] = std::move(a);
}

Attachment* Skin::getAttachment(int slotIndex, const std::string& name) const {
    const auto it = _attachments.find({slotIndex, name});
    // The skin keeps its share of ownership; the raw pointer lasts at least as long as the entry.
    return it == _attachments.end() ? nullptr : it->second.get();
}

int SkeletonData::findBoneIndex(const std::string& name) const {
    for (const auto& bone : bones) {
        if (bone.name == name) return bone.index;
    }
    return -1;
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    for (const auto& slot : slots) {
        if (slot.name == name) return slot.index;
    }
    return -1;
}

Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const auto& skin : skins) {
        if (skin->getName() == name) return skin.get();
    }
    return nullptr;
}

Animation* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& animation : animations) {
        if (animation->getName() == name) return animation.get();
    }
    return nullptr;
}

}  // namespace spine
}  // namespace engine
