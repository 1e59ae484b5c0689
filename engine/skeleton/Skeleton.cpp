/*
 * Builds a live pose from shared skeleton data and changes it by name or index. Bones and slots
 * are stored in data order, so data indices address them directly, while the draw order is a
 * separate list of pointers to the same slots. World transforms follow from the local poses
 * through updateWorldTransform, which the constructor runs once but the pose and skin methods
 * leave to the caller.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace spine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    for (const BoneData& boneData : _data->bones) {
        // Indexes the bones built so far, so a parent has to precede its children in the data; a
        // negative index makes a root.
        Bone* parent = boneData.parentIndex >= 0 ? _bones[boneData.parentIndex].get() : nullptr;
        _bones.push_back(std::make_unique<Bone>(boneData, *this, parent));
    }
    for (const SlotData& slotData : _data->slots) {
        _slots.push_back(std::make_unique<Slot>(slotData, *_bones[slotData.boneIndex]));
        _drawOrder.push_back(_slots.back().get());
    }
    setSlotsToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) const {
    const int index = _data->findBoneIndex(name);
    return index < 0 ? nullptr : _bones[index].get();
}

Slot* Skeleton::findSlot(const std::string& name) const {
    const int index = _data->findSlotIndex(name);
    return index < 0 ? nullptr : _slots[index].get();
}

void Skeleton::updateWorldTransform() {
    for (auto& bone : _bones)
        bone->updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& bone : _bones)
        bone->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    // Rebuilding the list undoes any reordering: slots return to data order along with their setup
    // state.
    _drawOrder.clear();
    for (auto& slot : _slots) {
        _drawOrder.push_back(slot.get());
        slot->setToSetupPose();
    }
}

bool Skeleton::setSkin(const std::string& name) {
    if (name.empty()) {
        setSkin(nullptr);
        return true;
    }
    Skin* skin = _data->findSkin(name);
    if (!skin) return false;
    setSkin(skin);
    return true;
}

void Skeleton::setSkin(Skin* skin) {
    if (skin == _skin) return;
    if (skin) {
        for (auto& slot : _slots) {
            const int index = slot->getData().index;
            std::string name;
            if (_skin) {
                Attachment* current = slot->getAttachment();
                // The pointer comparison limits the swap to attachments that came from the old
                // skin. A slot showing the old skin's "hat" takes the new skin's "hat", or keeps
                // the old one if there is none; an attachment from elsewhere stays.
                if (current && _skin->getAttachment(index, current->getName()) == current) {
                    name = current->getName();
                }
            } else {
                name = slot->getData().attachmentName;
            }
            if (name.empty()) continue;
            if (Attachment* replacement = skin->getAttachment(index, name)) {
                slot->setAttachment(replacement);
            }
        }
    }
    _skin = skin;
}

Attachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
    if (name.empty()) return nullptr;
    if (_skin) {
        if (Attachment* attachment = _skin->getAttachment(slotIndex, name)) return attachment;
    }
    return _data->defaultSkin ? _data->defaultSkin->getAttachment(slotIndex, name) : nullptr;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    Slot* slot = findSlot(slotName);
    if (!slot) return false;
    if (attachmentName.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    Attachment* attachment = getAttachment(slot->getData().index, attachmentName);
    if (!attachment) return false;
    slot->setAttachment(attachment);
    return true;
}

}  // namespace spine
}  // namespace engine
