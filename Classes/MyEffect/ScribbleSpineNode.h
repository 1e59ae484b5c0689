#pragma once

#include <string>
#include <vector>

#include "depends/component/scribble/ScribbleTouchNode.h"
#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {
namespace spine {
class SkeletonAnimation;
class Slot;
class MeshAttachment;
}  // namespace spine
}  // namespace engine

// A painting canvas shown as the picture of one Spine slot: displaySkin() puts its render
// texture on the slot's attachment, so every stroke shows on the skeleton at once, and every
// frame the canvas node is laid exactly over the slot's current attachment, so strokes given in
// world points land where the finger is on the skeleton, however the skeleton node is moved,
// scaled or turned.
//
// Canvases live in a process-wide cache by key (the slot name), which holds a reference to each
// and is emptied by clearScribbleNodeInCache, and when the director tears down (so no canvas,
// with its GL objects, outlives the context).
class ScribbleSpineNode : public ScribbleTouchNode {
public:
    // A new canvas, or null when the size is under one pixel.
    static ScribbleSpineNode* create(const engine::Size& size);
    // The canvas cached under `key` (whatever its size), else a new one stored there.
    static ScribbleSpineNode* create(const engine::Size& size, const std::string& key);
    static ScribbleSpineNode* getScribbleNodeIncache(const std::string& key);
    // Empties the whole cache, releasing every canvas; the key is not used.
    static void clearScribbleNodeInCache(const std::string& key = "");

    // The touch canvas's start, with a listener that lets touches through, and the per-frame
    // following scheduled.
    bool initWithSize(const engine::Size& size) override;

    // The skeleton is held while set (a slot of a skeleton that is gone is never touched);
    // a new skeleton forgets the slot.
    virtual engine::spine::SkeletonAnimation* getSkeletonAnimation() const;
    virtual void setSkeletonAnimation(engine::spine::SkeletonAnimation* skeleton);
    // A slot of the skeleton; one of another skeleton is refused (logged).
    virtual engine::spine::Slot* getSlot() const { return _slot; }
    virtual void setSlot(engine::spine::Slot* slot);

    // Shows the canvas as the slot's current picture, upright over the attachment's region.
    // False (logged) without skeleton, slot or a region or mesh attachment.
    bool displaySkin();

    // Lays the canvas over the slot's current attachment (region or mesh); keeps its place
    // while the slot shows nothing or a bounding box, and while skeleton or slot is unset.
    void update(float dt) override;

protected:
    ScribbleSpineNode() = default;

private:
    void followRegion();
    void followMesh(const engine::spine::MeshAttachment& mesh);
    // Places, scales and turns the canvas so that its bottom-left, bottom-right and top-left
    // corners land on these points of the skeleton node's space.
    void layOver(const engine::Vec2& bottomLeft, const engine::Vec2& bottomRight,
                 const engine::Vec2& topLeft);

    engine::RefPtr<engine::spine::SkeletonAnimation> _skeleton;
    engine::spine::Slot* _slot = nullptr;
    std::vector<float> _worldVertices;  // sized from the attachment each frame
};
