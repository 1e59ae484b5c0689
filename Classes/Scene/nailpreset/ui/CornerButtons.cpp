/*
 * Makes two buttons by one recipe and stacks them; the second takes its place from the first, so
 * the first must be positioned before it.
 */
#include "Scene/nailpreset/ui/CornerButtons.h"

#include "depends/CFLayer.h"
#include "depends/CMVisibleRect.h"
#include "engine/ui/Button.h"

std::pair<engine::ui::Button*, engine::ui::Button*> addCornerButtons(
    CFLayer* owner, const CornerButton& upper, const CornerButton& lower, float rightInset,
    const engine::ui::Widget::TouchCallback& handler) {
    const auto make = [owner, &handler](const CornerButton& look) {
        engine::ui::Button* button = engine::ui::Button::create(look.picture);
        button->setName(look.name);
        button->setAnchorPoint(engine::Vec2(1, 1));
        button->addTouchEventListener(handler);
        owner->addToUILayer(button, 0);
        return button;
    };
    engine::ui::Button* first = make(upper);
    // The first button's height sets both steps: at 80, its top lies 112 below the screen's top
    // and the second button's top 96 below that.
    const float height = first->getContentSize().height;
    CMVisibleRect::setPosition(first, rightInset, height + 32, CMVisibleRect::kBorderRight,
                               CMVisibleRect::kBorderTop);
    engine::ui::Button* second = make(lower);
    second->setPosition(first->getPosition().x, first->getPosition().y - 16 - height);
    return {first, second};
}
