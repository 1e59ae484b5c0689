/*
 * Switches what a slot shows and returns it to its setup pose; setToSetupPose goes through
 * setAttachment, so both share its handling of deform.
 */
#include "engine/skeleton/Slot.h"

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace spine {

Skeleton& Slot::getSkeleton() const {
    return _bone.getSkeleton();
}

void Slot::setAttachment(Attachment* attachment) {
    // Setting the same attachment again keeps its deform; a different one must not inherit those
    // values.
    if (attachment == _attachment) return;
    _attachment = attachment;
    deform.clear();
}

void Slot::setToSetupPose() {
    color = _data.color;
    if (_data.attachmentName.empty()) {
        setAttachment(nullptr);
        return;
    }
    setAttachment(getSkeleton().getAttachment(_data.index, _data.attachmentName));
}

}  // namespace spine
}  // namespace engine
