/*
 * Holds the setup data of one skeleton: bones, slots that hang on bones, skins that map a slot and
 * a name to an attachment, and animations. Slots, bones and skin entries refer to one another by
 * index, so the order of the vectors must not change once they are filled.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Color.h"

namespace engine {
namespace spine {

enum class TransformMode {
    Normal,
    OnlyTranslation,
    NoRotationOrReflection,
    NoScale,
    NoScaleOrReflection
};
enum class BlendMode { Normal, Additive, Multiply, Screen };

struct BoneData {
    int index = 0;
    std::string name;
    // -1 marks a bone without a parent. The JSON reader wants parents listed first, so any other
    // value is below index.
    int parentIndex = -1;
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    TransformMode transformMode = TransformMode::Normal;
};

struct SlotData {
    int index = 0;
    std::string name;
    int boneIndex = 0;
    Color color;
    std::string attachmentName;  // empty: nothing shown in the setup pose
    BlendMode blendMode = BlendMode::Normal;
};

// Attachments by (slot index, attachment name).
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}
    const std::string& getName() const { return _name; }

    void addAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> a);
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    const std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>>& getAttachments()
        const {
        return _attachments;
    }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>> _attachments;
};

struct SkeletonData {
    std::string version;
    float width = 0, height = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    // The vector holds pointers, so a Skin keeps its address when the vector grows; defaultSkin
    // depends on that.
    std::vector<std::unique_ptr<Skin>> skins;
    // Not owned: points to an element of skins, or is null when none is called "default".
    Skin* defaultSkin = nullptr;
    std::vector<std::unique_ptr<Animation>> animations;

    int findBoneIndex(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    Skin* findSkin(const std::string& name) const;
    Animation* findAnimation(const std::string& name) const;
};

}  // namespace spine
}  // namespace engine
