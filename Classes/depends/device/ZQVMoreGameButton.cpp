/*
 * Builds the more-games button, places it in a bottom corner and handles its taps. Showing it
 * registers it with the more-games manager, which holds a plain pointer, and the destructor takes
 * that registration back. A tap goes to the screen's own call when there is one, and otherwise to
 * the manager.
 */
#include "depends/device/ZQVMoreGameButton.h"

#include "depends/CMVisibleRect.h"
#include "depends/device/ZQVMoreGameManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// How the desktop brings the more-games page in (the only way it has).
constexpr int kPageAnimation = 2;

}  // namespace

ZQVMoreGameButton* ZQVMoreGameButton::create(bool pulsing) {
    auto* button = new (std::nothrow) ZQVMoreGameButton();
    if (button && button->init(pulsing)) {
        // Only a button that was set up goes to the autorelease pool; a failed one is deleted
        // directly below.
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ZQVMoreGameButton::~ZQVMoreGameButton() {
    ZQVMoreGameManager* manager = ZQVMoreGameManager::getInstance();
    // Another button may have been shown since, and its registration must stay.
    if (manager->getCurrentButton() == this) manager->setCurrentButton(nullptr);
}

bool ZQVMoreGameButton::init(bool pulsing) {
    if (!Button::init(kPicture, "", "")) return false;
    setName(kName);
    setTouchEnabled(true);
    addTouchEventListener([this](Ref*, TouchEventType type) {
        // Only a completed tap counts; presses, moves and cancelled touches are ignored.
        if (type == TouchEventType::ENDED) click();
    });
    if (pulsing) startPulsing();
    return true;
}

void ZQVMoreGameButton::showButton(Node* parent, bool atRight) {
    if (!parent) {
        log("ZQVMoreGameButton: no parent to show the button in");
        return;
    }
    if (getParent()) removeFromParentAndCleanup(false);
    // The anchor is the button's own outer bottom corner, so the position set next applies to that
    // corner and not to the middle.
    setAnchorPoint(Vec2(atRight ? 1.0f : 0.0f, 0.0f));
    CMVisibleRect::setPosition(this, kMargin, kMargin,
                               atRight ? CMVisibleRect::kBorderRight : CMVisibleRect::kBorderLeft,
                               CMVisibleRect::kBorderBottom);
    parent->addChild(this, kZOrder);
    ZQVMoreGameManager::getInstance()->setCurrentButton(this);
}

void ZQVMoreGameButton::click() {
    if (_clickCall) {
        // Runs a copy, because the call may set another click call or remove the button, which
        // would destroy the function while it runs.
        const std::function<void()> call = _clickCall;
        call();
        return;
    }
    ZQVMoreGameManager::getInstance()->show(kPageAnimation);
}

void ZQVMoreGameButton::startPulsing() {
    // One breath takes 1.2 seconds and ends at scale 1, where the next one starts, so the loop has
    // no jump.
    auto* pulse = Sequence::create(ScaleTo::create(0.6f, 1.08f), ScaleTo::create(0.6f, 1.0f));
    runAction(RepeatForever::create(pulse));
}
