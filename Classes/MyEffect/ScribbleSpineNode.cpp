/*
 * Keeps a painting canvas and a Spine slot in step: displaySkin hands the canvas's texture to the
 * slot's attachment, and update moves the node to where that attachment lies. Each frame runs from
 * update to followRegion or followMesh, which reduce the attachment to three corners, and on to
 * layOver, which turns the corners into rotation, scale and position. The skeleton has to be set
 * before its slot, and both before displaySkin. Canvases created with a key are shared through a
 * static map, so two callers with the same key get the same node.
 */
#include "MyEffect/ScribbleSpineNode.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>

#include "depends/component/SpineUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/math/MathUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace spine = engine::spine;

namespace {

using Cache = std::map<std::string, engine::RefPtr<ScribbleSpineNode>>;

Cache& cache() {
    // The map is allocated on first use and never deleted, so no static destructor releases
    // canvases at process exit, when the GL context is gone. The hook empties the map but leaves
    // it usable.
    static Cache* canvases = [] {
        auto* made = new Cache();
        engine::Director::getInstance()->addTeardownHook([made] { made->clear(); });
        return made;
    }();
    return *canvases;
}

// Below this a side of the attachment counts as collapsed (a bone scaled to nothing).
constexpr float kCollapsed = 1e-4f;

struct Box {
    float minX, minY, maxX, maxY;
};

// The box around the first `count` / 2 points of x, y pairs (count >= 2).
Box boxOf(const std::vector<float>& pairs, size_t count) {
    Box box{pairs[0], pairs[1], pairs[0], pairs[1]};
    // The bound drops an odd trailing value, so whole pairs are read. With count 2 the box is a
    // single point of zero size.
    for (size_t i = 0; i + 1 < count; i += 2) {
        box.minX = std::min(box.minX, pairs[i]);
        box.maxX = std::max(box.maxX, pairs[i]);
        box.minY = std::min(box.minY, pairs[i + 1]);
        box.maxY = std::max(box.maxY, pairs[i + 1]);
    }
    return box;
}

}  // namespace

ScribbleSpineNode* ScribbleSpineNode::create(const engine::Size& size) {
    return startCanvas(new (std::nothrow) ScribbleSpineNode(), size);
}

ScribbleSpineNode* ScribbleSpineNode::create(const engine::Size& size, const std::string& key) {
    if (ScribbleSpineNode* cached = getScribbleNodeIncache(key)) return cached;
    ScribbleSpineNode* made = create(size);
    // A failed creation stores nothing, so the next call with this key tries again instead of
    // finding a null entry.
    if (made) cache()[key] = made;
    return made;
}

ScribbleSpineNode* ScribbleSpineNode::getScribbleNodeIncache(const std::string& key) {
    const auto found = cache().find(key);
    // The pointer is borrowed: a caller that must keep the canvas past a clearing of the cache
    // needs its own reference.
    return found == cache().end() ? nullptr : found->second.get();
}

void ScribbleSpineNode::clearScribbleNodeInCache(const std::string& /*key*/) {
    cache().clear();
}

bool ScribbleSpineNode::initWithSize(const engine::Size& size) {
    if (!ScribbleTouchNode::initWithSize(size)) return false;
    getTouchListener()->setSwallowTouches(false);
    scheduleUpdate();
    return true;
}

spine::SkeletonAnimation* ScribbleSpineNode::getSkeletonAnimation() const {
    return _skeleton.get();
}

void ScribbleSpineNode::setSkeletonAnimation(spine::SkeletonAnimation* skeleton) {
    // The slot is a raw pointer into the old skeleton, so it is dropped before the assignment
    // below can release that skeleton. Setting the same skeleton again keeps the slot.
    if (skeleton != _skeleton.get()) _slot = nullptr;
    _skeleton = skeleton;
}

void ScribbleSpineNode::setSlot(spine::Slot* slot) {
    // A null slot passes and unsets the current one. With no skeleton set, a non-null slot is
    // refused just like a foreign one.
    if (slot && (!_skeleton || &slot->getSkeleton() != _skeleton->getSkeleton())) {
        engine::log("ScribbleSpineNode: slot %s is not a slot of the canvas's skeleton",
                    slot->getData().name.c_str());
        return;
    }
    _slot = slot;
}

bool ScribbleSpineNode::displaySkin() {
    if (!_skeleton || !_slot) {
        engine::log("ScribbleSpineNode: no skeleton or slot to show the canvas on");
        return false;
    }
    return SpineUtils::showTexture(_skeleton.get(), _slot, getCanvas()->getTexture(),
                                   SpineUtils::kCanvasPageName, spine::TextureRows::BottomFirst);
}

void ScribbleSpineNode::update(float /*dt*/) {
    if (!_skeleton || !_slot || !_slot->getAttachment()) return;
    const spine::Attachment& attachment = *_slot->getAttachment();
    switch (attachment.getType()) {
        case spine::AttachmentType::Region:
            followRegion();
            break;
        case spine::AttachmentType::Mesh:
            followMesh(static_cast<const spine::MeshAttachment&>(attachment));
            break;
        case spine::AttachmentType::BoundingBox:
            break;
    }
}

void ScribbleSpineNode::followRegion() {
    const auto& region = static_cast<const spine::RegionAttachment&>(*_slot->getAttachment());
    // Four x, y pairs, one for each corner. Three corners are enough for layOver: they fix the
    // place, both side lengths and the turn.
    float corners[8];
    region.computeWorldVertices(_slot->getBone(), corners);
    const auto corner = [&](int i) { return engine::Vec2(corners[i * 2], corners[i * 2 + 1]); };
    layOver(corner(spine::RegionAttachment::BL), corner(spine::RegionAttachment::BR),
            corner(spine::RegionAttachment::UL));
}

void ScribbleSpineNode::followMesh(const spine::MeshAttachment& mesh) {
    // A negative length is clamped first, as the cast would make it a huge count. Under two values
    // there is no point, and boxOf reads the first pair unconditionally.
    const size_t count = static_cast<size_t>(std::max(mesh.worldVerticesLength, 0));
    if (count < 2) return;
    _worldVertices.assign(count, 0.0f);
    mesh.computeWorldVertices(*_slot, _worldVertices.data());
    Box box = boxOf(_worldVertices, count);
    // The canvas spans the mesh's whole picture; a hull inside the picture leaves a margin,
    // which the extent of its picture coordinates (v down) tells.
    if (mesh.regionUVs.size() >= count) {
        const Box picture = boxOf(mesh.regionUVs, count);
        if (picture.maxX - picture.minX > kCollapsed && picture.maxY - picture.minY > kCollapsed) {
            // Stretches the hull's box to the whole picture. A box from x 100 to 200 showing u
            // 0.25 to 0.75 gives width 100 / 0.5 = 200, so minX becomes 100 - 0.25 * 200 = 50 and
            // maxX 250.
            const float width = (box.maxX - box.minX) / (picture.maxX - picture.minX);
            const float height = (box.maxY - box.minY) / (picture.maxY - picture.minY);
            box.minX -= picture.minX * width;
            box.maxX = box.minX + width;
            // The smallest v is the top edge, so the top moves first and the bottom is measured
            // from it. With y 0 to 80 and v 0.2 to 0.6 the height is 200, maxY becomes 120 and
            // minY -80.
            box.maxY += picture.minY * height;
            box.minY = box.maxY - height;
        }
    }
    layOver({box.minX, box.minY}, {box.maxX, box.minY}, {box.minX, box.maxY});
}

void ScribbleSpineNode::layOver(const engine::Vec2& bottomLeft, const engine::Vec2& bottomRight,
                                const engine::Vec2& topLeft) {
    // Skeleton coordinates are the skeleton node's own; the canvas is placed in its parent's.
    engine::AffineTransform toParent = _skeleton->getNodeToWorldTransform();
    if (getParent()) {
        // Skeleton space to world, then world to the parent's space. Without a parent, world
        // coordinates serve as they are.
        toParent = engine::AffineTransform::concat(toParent,
                                                   getParent()->getNodeToWorldTransform().invert());
    }
    const engine::Vec2 origin = toParent.apply(bottomLeft);
    const engine::Vec2 across = toParent.apply(bottomRight) - origin;
    const engine::Vec2 up = toParent.apply(topLeft) - origin;
    const engine::Size& size = getContentSize();
    // Also keeps a zero content size out of the divisions below.
    if (across.length() < kCollapsed || up.length() < kCollapsed || size.width <= 0 ||
        size.height <= 0) {
        return;  // collapsed: no direction to take, the canvas keeps its last place
    }
    // Clockwise degrees from upright, as node rotation turns.
    setRotation(engine::radiansToDegrees(std::atan2(up.x, up.y)));
    // A negative cross product means the picture is mirrored: across (-2, 0) and up (0, 3) give
    // -6. The rotation follows up alone, so a picture flipped top to bottom comes out as a half
    // turn with a negative x scale.
    const bool mirrored = across.x * up.y - across.y * up.x < 0;
    setScaleX((mirrored ? -1.0f : 1.0f) * across.length() / size.width);
    setScaleY(up.length() / size.height);
    const engine::Vec2& anchor = getAnchorPoint();
    // Walks from the bottom-left corner along both sides by the anchor's share; anchor (0.5, 0.5)
    // lands on the centre.
    engine::Vec2 position = origin + across * anchor.x + up * anchor.y;
    if (isIgnoreAnchorPointForPosition()) {
        position -= engine::Vec2(anchor.x * size.width, anchor.y * size.height);
    }
    setPosition(position);
}
