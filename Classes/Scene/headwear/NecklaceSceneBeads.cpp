// Beads on the necklace: an ellipse with five slots on each side of the pendant. A tapped bead
// slides in to the next free slot; a dragged bead (from the list or picked off the necklace)
// opens a gap where it would land, the beads beyond it stepping one slot out; the drop fills
// the gap, or goes to the end of the side, or is thrown away off the necklace.
#include <cmath>

#include "Scene/headwear/HeadwearItems.h"
#include "Scene/headwear/NecklaceScene.h"
#include "depends/CMVisibleRect.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/render/Sprite.h"

namespace {

constexpr const char* kBeadPictures = "content/necklace/bead/%ld.png";
constexpr float kHalfAxisX = 215;
constexpr float kHalfAxisY = 230;
const engine::Vec2 kDesignCentre(320, 860);
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kNearNecklace = 0.5f;
// A finger above this design height is off the necklace...
constexpr float kDesignHeightLimit = 690;
// ...unless it is still within this of the highest slot, so a bead put back where it stood
// in a top slot stays.
constexpr float kTopSlotReach = 20;
constexpr float kPickedShare = 0.9f;

}  // namespace

void NecklaceScene::initPath() {
    _ellipse.a = kHalfAxisX;
    _ellipse.b = kHalfAxisY;
    _ellipse.centre = toContent(CMVisibleRect::getPosition(kDesignCentre.x, kDesignCentre.y));
}

engine::Vec2 NecklaceScene::toContent(const engine::Vec2& world) const {
    return getContentLayer()->convertToNodeSpace(world);
}

engine::Vec2 NecklaceScene::toWorld(const engine::Node* bead) const {
    return getContentLayer()->convertToWorldSpace(bead->getPosition());
}

float NecklaceScene::slotAngle(Side side, int index) {
    return side == kLeft ? -100.0f - kSlotStep * index : -80.0f + kSlotStep * index;
}

float NecklaceScene::beadAngle(const engine::Node* bead) {
    return 90.0f - bead->getRotation();
}

float NecklaceScene::heightLimit() const {
    float highestSlot = -1e9f;
    for (Side side : {kLeft, kRight}) {
        for (int i = 0; i < kBeadsPerSide; ++i) {
            const float radians = slotAngle(side, i) / kDegreesPerRadian;
            highestSlot = std::max(highestSlot, _ellipse.centre.y + _ellipse.b * std::sin(radians));
        }
    }
    const float designLimit = toContent(CMVisibleRect::getPosition(0, kDesignHeightLimit)).y;
    return getContentLayer()
        ->convertToWorldSpace(engine::Vec2(0, std::max(designLimit, highestSlot + kTopSlotReach)))
        .y;
}

float NecklaceScene::countPositionInEllipse(const engine::Vec2& point) const {
    const engine::Vec2 p = toContent(point);
    const float x = (p.x - _ellipse.centre.x) / _ellipse.a;
    const float y = (p.y - _ellipse.centre.y) / _ellipse.b;
    return x * x + y * y;
}

std::vector<engine::Sprite*> NecklaceScene::getLeftBeads() const {
    return engine::rawPointers(_leftBeads);
}

std::vector<engine::Sprite*> NecklaceScene::getRightBeads() const {
    return engine::rawPointers(_rightBeads);
}

engine::Sprite* NecklaceScene::makeBead(long number) {
    engine::Sprite* bead = engine::Sprite::create(numberedPath(kBeadPictures, number));
    if (!bead) return nullptr;
    addToContentLayer(bead, 0, static_cast<int>(number));
    bead->setName(kInSlot);
    return bead;
}

void NecklaceScene::addLeftBead(long number) {
    addBead(kLeft, number);
}

void NecklaceScene::addRightBead(long number) {
    addBead(kRight, number);
}

void NecklaceScene::addBead(Side side, long number) {
    BeadList& beads = beadsOf(side);
    if (beads.size() >= kBeadsPerSide) return;
    engine::Sprite* bead = makeBead(number);
    if (!bead) return;
    if (_touchListener) _touchListener->setEnabled(false);
    const float target = slotAngle(side, static_cast<int>(beads.size()));
    beads.emplace_back(bead);
    // From the side of the necklace down to the slot. Tagged like a step aside, so no step
    // aside or back starts on a bead still sliding in.
    engine::Action* slide = bead->runAction(engine::Sequence::create(
        EllipseMoveTo::create(kSlideSeconds, _ellipse, side == kLeft ? -180.0f : 0.0f, target),
        engine::CallFunc::create([this] {
            if (_touchListener) _touchListener->setEnabled(true);
        })));
    slide->setTag(kBeadActionTag);
}

void NecklaceScene::placeBead(engine::Sprite* bead, float angle) {
    auto* place = EllipseMoveBy::create(0, _ellipse, angle, 0);
    bead->runAction(place);
    // In its slot now, not only from the next frame on.
    place->update(1.0f);
}

void NecklaceScene::logSide(Side side, const char* line) {
    _side = side;
    // Once for each change of side rather than every frame.
    if (_loggedSide == side) return;
    _loggedSide = side;
    engine::log("%s", line);
}

void NecklaceScene::detectedItemPosition(float) {
    const float closeness = countPositionInEllipse(_dragPoint);
    const engine::Vec2 fromCentre = toContent(_dragPoint) - _ellipse.centre;
    const float angle = std::atan2(fromCentre.y, fromCentre.x) * kDegreesPerRadian;
    const bool onNecklace =
        std::fabs(closeness - 1.0f) <= kNearNecklace && _dragPoint.y <= heightLimit();
    if (!onNecklace) {
        logSide(kOff, "OUt--------");
        stepBackAll(_leftBeads);
        stepBackAll(_rightBeads);
        return;
    }
    if (angle <= -90.0f || angle >= 90.0f) {
        logSide(kLeft, "LEFT--------");
        stepBackAll(_rightBeads);
        checkSide(kLeft, angle);
    } else {
        logSide(kRight, "RIGHT--------");
        stepBackAll(_leftBeads);
        checkSide(kRight, angle);
    }
}

void NecklaceScene::checkSide(Side side, float fingerAngle) {
    BeadList& beads = beadsOf(side);
    if (beads.size() >= kBeadsPerSide) return;
    // The beads further from the pendant than the finger step out and open a gap at it.
    const BeadList snapshot = beads;
    for (const engine::RefPtr<engine::Sprite>& bead : snapshot) {
        const float angle = beadAngle(bead.get());
        const bool beyond = side == kLeft ? angle < fingerAngle : angle > fingerAngle;
        if (beyond) {
            itemChangePosition(bead.get());
        } else {
            itemResetPosition(bead.get());
        }
    }
}

void NecklaceScene::stepBackAll(BeadList& beads) {
    const BeadList snapshot = beads;
    for (const engine::RefPtr<engine::Sprite>& bead : snapshot)
        itemResetPosition(bead.get());
}

namespace {

// Left beads stand left of the bottom of the necklace (-90 degrees), right beads right of it.
bool onLeftSide(const engine::Node* bead) {
    return NecklaceScene::beadAngle(bead) < -90.0f;
}

bool isMoving(const engine::Node* bead) {
    const engine::Action* action = bead->getActionByTag(NecklaceScene::kBeadActionTag);
    return action && !action->isDone();
}

}  // namespace

void NecklaceScene::itemChangePosition(engine::Node* bead) {
    if (bead->getName() != kInSlot || isMoving(bead)) return;
    auto* step = EllipseMoveBy::create(kStepSeconds, _ellipse, beadAngle(bead),
                                       onLeftSide(bead) ? -kSlotStep : kSlotStep);
    step->setTag(kBeadActionTag);
    bead->runAction(step);
    bead->setName(kSteppedAside);
}

void NecklaceScene::itemResetPosition(engine::Node* bead) {
    if (bead->getName() != kSteppedAside || isMoving(bead)) return;
    auto* step = EllipseMoveBy::create(kStepSeconds, _ellipse, beadAngle(bead),
                                       onLeftSide(bead) ? kSlotStep : -kSlotStep);
    step->setTag(kBeadActionTag);
    bead->runAction(step);
    bead->setName(kInSlot);
}

void NecklaceScene::dropBead(long number) {
    if (_side == kOff) {
        stepBackAll(_leftBeads);
        stepBackAll(_rightBeads);
        return;
    }
    if (insertIntoGap(_side, number)) return;
    addBead(_side, number);
}

bool NecklaceScene::insertIntoGap(Side side, long number) {
    BeadList& beads = beadsOf(side);
    size_t gap = 0;
    while (gap < beads.size() && beads[gap]->getName() != kSteppedAside)
        ++gap;
    if (gap == beads.size()) return false;
    engine::Sprite* bead = makeBead(number);
    if (!bead) return true;
    placeBead(bead, slotAngle(side, static_cast<int>(gap)));
    beads.insert(beads.begin() + static_cast<long>(gap), engine::RefPtr<engine::Sprite>(bead));
    for (const engine::RefPtr<engine::Sprite>& each : beads)
        each->setName(kInSlot);
    return true;
}

bool NecklaceScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 location = toContent(touch->getLocation());
    for (Side side : {kLeft, kRight}) {
        BeadList& beads = beadsOf(side);
        for (size_t i = 0; i < beads.size(); ++i) {
            engine::Sprite* bead = beads[i].get();
            const engine::Size size = bead->getContentSize() * kPickedShare;
            const engine::Vec2 corner =
                bead->getPosition() - engine::Vec2(size.width / 2, size.height / 2);
            if (!engine::Rect(corner, size).containsPoint(location)) continue;
            _pickedBead = bead;
            // The finger alone moves it now.
            bead->stopAllActions();
            if (side == kLeft) bead->setLocalZOrder(1);
            // Each bead after it now stands one slot further out than its new place.
            for (size_t after = i + 1; after < beads.size(); ++after)
                beads[after]->setName(kSteppedAside);
            beads.erase(beads.begin() + static_cast<long>(i));
            itemMoveCallback(bead->getTag(), toWorld(bead));
            return true;
        }
    }
    return false;
}

void NecklaceScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!_pickedBead) return;
    _pickedBead->setPosition(_pickedBead->getPosition() + touch->getDelta());
    itemMoveCallback(_pickedBead->getTag(), toWorld(_pickedBead.get()));
}

void NecklaceScene::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!_pickedBead) return;
    // The drop makes a new bead where it lands; this one goes.
    const engine::RefPtr<engine::Sprite> picked = _pickedBead;
    _pickedBead = nullptr;
    itemEndCallback(picked->getTag(), toWorld(picked.get()));
    picked->removeFromParent();
}
