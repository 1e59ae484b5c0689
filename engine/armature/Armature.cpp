/*
 * Builds a tree of bones with their displays from named armature data, then animates and draws it.
 * init creates the bones, picks each one's first display and takes the content size and anchor
 * from that pose; afterwards update only advances the animation. Drawing does not follow the bone
 * tree: visit sorts all bones in one flat list and places each display through its bone's
 * transform to the armature. A display may itself be an armature, so creation can recurse through
 * makeDisplay.
 */
#include "engine/armature/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// The anchor fraction of an axis that puts the armature's origin on its position, picked
// among the nearest floats so that origin + fraction * size is exactly 0: a bone placed at
// a whole point stays there.
float originFraction(float origin, float size) {
    // Also avoids dividing by zero on an axis without extent.
    if (size <= 0) return 0.0f;
    const float guess = -origin / size;
    // Rounding in the division can leave the sum slightly off 0, so the floats on either side are
    // tried too. An origin of -50 with size 100 gives 0.5, which already sums to 0; if none of the
    // three does, the plain quotient is used.
    const float candidates[] = {guess, std::nextafter(guess, 1e9f), std::nextafter(guess, -1e9f)};
    for (float fraction : candidates) {
        if (origin + fraction * size == 0.0f) return fraction;
    }
    return guess;
}

}  // namespace

Armature* Armature::create(const std::string& name) {
    auto* armature = new (std::nothrow) Armature();
    if (armature && armature->init(name)) {
        armature->autorelease();
        return armature;
    }
    // Reached before autorelease, so a failed armature is still owned here; deleting null is
    // harmless.
    delete armature;
    return nullptr;
}

Armature::~Armature() = default;

bool Armature::init(const std::string& name) {
    _data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!_data) {
        engine::log("Armature: no armature named %s", name.c_str());
        return false;
    }
    if (!Node::init()) return false;
    setName(name);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    _animation = std::make_unique<ArmatureAnimation>(
        *this, ArmatureDataManager::getInstance()->getAnimationData(name));
    for (const BoneData& boneData : _data->bones) {
        Bone* bone = Bone::create(boneData, this);
        if (!bone) return false;
        for (const DisplayData& display : boneData.displays) {
            bone->addDisplay(makeDisplay(display), -1);
        }
        // A parent is found only if it came earlier in the data's bone list; a bone with no parent
        // found hangs directly on the armature.
        Bone* parent = getBone(boneData.parent);
        if (parent) {
            parent->addChild(bone);
        } else {
            addChild(bone);
        }
        _bones.push_back(bone);
        _boneDic[boneData.name] = bone;
        // Runs after the displays are added, as the index is checked against their count: with two
        // displays, index 2 falls back to -1.
        bone->changeDisplayWithIndex(
            boneData.displayIndex < bone->getDisplayCount() ? boneData.displayIndex : -1, true);
    }
    // Needs every bone attached and showing its first display, so it comes after the loop.
    takeSetupBounds();
    scheduleUpdate();
    return true;
}

Rect Armature::displayBounds() const {
    Rect bounds;
    // Without this flag the empty starting rectangle would pull the point (0, 0) into the union.
    bool any = false;
    for (const Bone* bone : _bones) {
        const Node* display = bone->getDisplayRenderNode();
        if (!display) continue;
        const Rect local = display->getContentRect();
        // Skips a display only when both sides are empty; one with just a width or just a height
        // still counts.
        if (local.size.width <= 0 && local.size.height <= 0) continue;
        // Goes from the display to its bone, then from the bone to the armature, the same path
        // visit uses, so the bounds match what is drawn.
        const AffineTransform toArmature = AffineTransform::concat(
            display->getNodeToParentTransform(), bone->getNodeToArmatureTransform());
        const Rect rect = toArmature.applyToRect(local);
        bounds = any ? bounds.unionWithRect(rect) : rect;
        any = true;
    }
    return bounds;
}

void Armature::takeSetupBounds() {
    const Rect bounds = displayBounds();
    // An axis without extent keeps its origin at 0, so the anchor cannot move the armature.
    const Vec2 origin(bounds.size.width > 0 ? bounds.origin.x : 0.0f,
                      bounds.size.height > 0 ? bounds.origin.y : 0.0f);
    setContentOrigin(origin);
    setContentSize(bounds.size);
    // The anchor point falls on the armature's own origin, so setting a position places that
    // origin and not a corner of the bounds. Bounds from -50 to 50 across and 0 to 200 up give an
    // anchor of (0.5, 0).
    setAnchorPoint(Vec2(originFraction(origin.x, bounds.size.width),
                        originFraction(origin.y, bounds.size.height)));
}

// Gives back a node even when the armature or picture cannot be made, so the displays added in
// init keep the same indexes as in the data.
Node* Armature::makeDisplay(const DisplayData& display) const {
    if (display.type == DisplayData::Type::Armature) {
        // Armatures shown inside each other in a ring would never end.
        static int nesting = 0;
        constexpr int kMaxNesting = 8;
        if (nesting >= kMaxNesting) {
            engine::log("Armature %s: armature displays nest too deep at %s", _data->name.c_str(),
                        display.name.c_str());
            return Node::create();
        }
        // Armature::create comes back here through init for each inner display, so the counter
        // holds the depth of the current chain. Eight levels inside the outermost armature are
        // built; a ninth becomes an empty node.
        ++nesting;
        Armature* inner = Armature::create(display.name);
        --nesting;
        if (inner) return inner;
        return Node::create();
    }
    // Pictures are looked up beside the armature file first.
    const std::string beside = _data->directory + display.name;
    const bool besideExists =
        !_data->directory.empty() && FileUtils::getInstance().isFileExist(beside);
    Sprite* sprite = Sprite::create(besideExists ? beside : display.name);
    if (!sprite) {
        engine::log("Armature %s: picture %s not found", _data->name.c_str(), display.name.c_str());
        sprite = Sprite::create();
    }
    return sprite;
}

Bone* Armature::getBone(const std::string& name) const {
    const auto it = _boneDic.find(name);
    // init relies on null for an unknown name to tell that a bone has no parent to hang on.
    return it == _boneDic.end() ? nullptr : it->second;
}

void Armature::onEnter() {
    Node::onEnter();
    // Moved between parents with cleanup, the update was dropped.
    scheduleUpdate();
}

void Armature::update(float dt) {
    _animation->update(dt);
}

// Draws in the order: other children with negative z, the armature itself, the bones' displays,
// then the remaining children. Bones among the children are skipped in both child loops, as their
// displays are drawn in the middle pass.
void Armature::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                     uint32_t parentFlags) {
    if (!isVisible()) return;
    const AffineTransform toWorld =
        AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
    const auto isBone = [](Node* node) { return dynamic_cast<Bone*>(node) != nullptr; };
    const auto& children = getChildren();
    for (Node* child : children) {
        if (!isBone(child) && child->getLocalZOrder() < 0) {
            child->visit(renderer, toWorld, parentFlags);
        }
    }
    draw(renderer, toWorld, parentFlags);
    // Sorting a copy leaves _bones in data order, and the stable sort keeps that order for bones
    // of equal z.
    std::vector<Bone*> byZ = _bones;
    std::stable_sort(byZ.begin(), byZ.end(), [](const Bone* a, const Bone* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    });
    for (Bone* bone : byZ) {
        Node* display = bone->getDisplayRenderNode();
        // Asks only this bone about visibility, without walking up to its parent bones.
        if (!display || !bone->isVisible()) continue;
        // The bone's transform already takes in its parent bones, so only the armature's own world
        // transform is added.
        const AffineTransform boneToWorld =
            AffineTransform::concat(bone->getNodeToArmatureTransform(), toWorld);
        display->visit(renderer, boneToWorld, parentFlags);
    }
    for (Node* child : children) {
        if (!isBone(child) && child->getLocalZOrder() >= 0) {
            child->visit(renderer, toWorld, parentFlags);
        }
    }
}

}  // namespace engine
