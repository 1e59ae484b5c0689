/*
 * Places a node at its setup pose plus the offsets of a movement, and shows at most one of its
 * displays as a child. Every switch of display goes through changeDisplayWithIndex, which detaches
 * the old node, attaches the new one and gives it the bone's blend. Bones nest as nodes, so
 * children follow their parent's position, rotation and scale, but opacity and colour come to them
 * from the armature.
 */
#include "engine/armature/Bone.h"

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

Bone* Bone::create(const BoneData& data, Armature* armature) {
    auto* bone = new (std::nothrow) Bone();
    if (bone && bone->init(data, armature)) {
        bone->autorelease();
        return bone;
    }
    delete bone;
    return nullptr;
}

bool Bone::init(const BoneData& data, Armature* armature) {
    if (!Node::init()) return false;
    _data = data;
    _armature = armature;
    _hasBlend = data.hasBlend;
    _blend = BlendFunc{data.blendSource, data.blendDestination};
    setName(data.name);
    setLocalZOrder(data.z);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // Comes after _data is set, since the setup pose is read from it.
    setToSetupPose();
    return true;
}

Bone* Bone::getParentBone() const {
    return dynamic_cast<Bone*>(getParent());
}

Node* Bone::getDisplayAt(int index) const {
    if (index < 0 || index >= getDisplayCount()) return nullptr;
    return _displays[index].get();
}

// Without a blend of its own the bone leaves the sprite's as it is. Displays that aren't sprites,
// such as nested armatures, are passed over.
void Bone::applyBlend(Node* display) const {
    if (!_hasBlend) return;
    if (auto* sprite = dynamic_cast<Sprite*>(display)) sprite->setBlendFunc(_blend);
}

// An index outside the list, such as -1, appends the display without showing it; a valid one
// replaces that entry.
void Bone::addDisplay(Node* display, int index) {
    if (!display) return;
    if (index < 0 || index >= getDisplayCount()) {
        _displays.emplace_back(display);
        return;
    }
    const bool showing = index == _displayIndex;
    // Hidden before the entry is replaced, while the old node can still be found through the
    // current index and detached.
    if (showing) changeDisplayWithIndex(-1, true);
    _displays[index] = RefPtr<Node>(display);
    if (showing) changeDisplayWithIndex(index, true);
}

// Valid indices run from -1, which shows nothing, to the display count less one; others are logged
// and change nothing. With force, the same index is detached and attached again.
void Bone::changeDisplayWithIndex(int index, bool force) {
    if (index >= getDisplayCount() || index < -1) {
        engine::log("Bone %s: no display %d (it has %d)", _data.name.c_str(), index,
                    getDisplayCount());
        return;
    }
    if (index == _displayIndex && !force) return;
    if (Node* old = getDisplayRenderNode()) {
        if (old->getParent() == this) removeChild(old, false);
    }
    _displayIndex = index;
    Node* display = getDisplayRenderNode();
    if (!display) return;
    // The node may still hang under another parent, so it is taken from there before it is added
    // here.
    if (display->getParent()) display->removeFromParentAndCleanup(false);
    applyBlend(display);
    addChild(display);
}

void Bone::setBlendFunc(const BlendFunc& blend) {
    _blend = blend;
    _hasBlend = true;
    for (const auto& display : _displays)
        applyBlend(display.get());
}

// Works outwards from this bone and stops at the first parent that isn't a bone, so the armature's
// own transform is left out. A bone at (5, 0) in an unrotated, unscaled parent at (10, 20) ends up
// at (15, 20).
AffineTransform Bone::getNodeToArmatureTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Bone* bone = getParentBone(); bone; bone = bone->getParentBone()) {
        transform = AffineTransform::concat(transform, bone->getNodeToParentTransform());
    }
    return transform;
}

void Bone::applyPose(const FramePose& pose) {
    setPosition(_data.x + pose.x, _data.y + pose.y);
    setRotation(_data.rotation + pose.rotation);
    setScaleX(_data.scaleX * pose.scaleX);
    setScaleY(_data.scaleY * pose.scaleY);
    // Clamped first, as a value outside 0 to 255 must not reach the cast; adding 0.5 makes the cut
    // round, so 127.5 gives 128.
    setOpacity(static_cast<uint8_t>(std::clamp(pose.opacity, 0.0f, 255.0f) + 0.5f));
    if (pose.hasDisplayIndex) changeDisplayWithIndex(pose.displayIndex, false);
}

void Bone::setToSetupPose() {
    setPosition(_data.x, _data.y);
    setRotation(_data.rotation);
    setScaleX(_data.scaleX);
    setScaleY(_data.scaleY);
    setOpacity(255);
}

// A bone under another bone takes the armature's opacity instead of its parent's, so a fade keyed
// on one bone doesn't spread to its child bones: with the armature at 255 and the parent at 128,
// the child is passed 255.
void Bone::updateDisplayedOpacity(uint8_t parentOpacity) {
    const bool underBone = getParentBone() != nullptr;
    Node::updateDisplayedOpacity(underBone && _armature ? _armature->getDisplayedOpacity()
                                                        : parentOpacity);
}

void Bone::updateDisplayedColor(const Color3B& parentColor) {
    const bool underBone = getParentBone() != nullptr;
    Node::updateDisplayedColor(underBone && _armature ? _armature->getDisplayedColor()
                                                      : parentColor);
}

}  // namespace engine
