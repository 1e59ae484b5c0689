#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

namespace engine {
namespace spine {

// A live pose of a skeleton's data: bones, slots in draw order, the current skin.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *_data; }
    const std::vector<std::unique_ptr<Bone>>& getBones() const { return _bones; }
    const std::vector<std::unique_ptr<Slot>>& getSlots() const { return _slots; }
    std::vector<Slot*>& getDrawOrder() { return _drawOrder; }
    const std::vector<Slot*>& getDrawOrder() const { return _drawOrder; }
    Bone* getRootBone() const { return _bones.empty() ? nullptr : _bones.front().get(); }

    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    int findSlotIndex(const std::string& name) const { return _data->findSlotIndex(name); }

    // Bones are listed parents first, so one pass in order is enough.
    void updateWorldTransform();
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    Skin* getSkin() const { return _skin; }
    // Switches skins: slots showing an attachment of the old skin (or, from no skin, their
    // setup attachment) take the new skin's attachment of the same name. False when the skin
    // is unknown; an empty name removes the skin.
    bool setSkin(const std::string& name);
    void setSkin(Skin* skin);
    // Looks in the current skin, then the default skin.
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    // False when the slot is unknown or it has no attachment of that name; an empty
    // attachment name hides the slot's picture.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

    Color color;
    float x = 0, y = 0;
    bool flipX = false, flipY = false;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::unique_ptr<Bone>> _bones;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<Slot*> _drawOrder;
    Skin* _skin = nullptr;
};

}  // namespace spine
}  // namespace engine
