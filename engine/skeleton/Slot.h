#pragma once

#include <array>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace spine {

class Bone;
class Skeleton;

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : _data(data), _bone(bone) {}

    const SlotData& getData() const { return _data; }
    Bone& getBone() const { return _bone; }
    Skeleton& getSkeleton() const;

    Color color;
    // Animated mesh vertices (empty: the attachment's own).
    std::vector<float> deform;

    Attachment* getAttachment() const { return _attachment; }
    // Shows `attachment` (null hides the slot's picture); a new one drops the deform.
    void setAttachment(Attachment* attachment);
    void setToSetupPose();

    // The corners of the region attachment this slot last drew, in skeleton coordinates
    // (lower-left, upper-left, upper-right, lower-right); all zero until it drew one.
    const std::array<float, 8>& getLastDrawnQuad() const { return _lastQuad; }
    void setLastDrawnQuad(const float* corners) {
        for (int i = 0; i < 8; ++i)
            _lastQuad[i] = corners[i];
    }

private:
    const SlotData& _data;
    Bone& _bone;
    Attachment* _attachment = nullptr;
    std::array<float, 8> _lastQuad{};
};

}  // namespace spine
}  // namespace engine
