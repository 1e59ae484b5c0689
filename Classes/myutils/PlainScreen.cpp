/*
 * Builds the two pieces of a plain screen, each created, placed by the director's visible area and
 * handed to a layer of the CFLayer. The returned pointer is for further changes; null means
 * nothing was added.
 */
#include "myutils/PlainScreen.h"

#include "depends/CFLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/render/Label.h"

namespace plainscreen {

engine::LayerColor* addBackground(CFLayer& screen, const engine::Color4B& color) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* background = engine::LayerColor::create(color, visible.width, visible.height);
    if (!background) return nullptr;
    // The visible area need not begin at (0, 0), so its origin is applied as well as its size.
    background->setPosition(engine::Director::getInstance()->getVisibleOrigin());
    screen.addToBgLayer(background);
    return background;
}

engine::Label* addCentredText(CFLayer& screen, const std::string& text, const std::string& name,
                              float fontSize, const engine::Color3B& color, float wrapWidth) {
    auto* label = engine::Label::createWithSystemFont(text, "", fontSize);
    if (!label) return nullptr;
    label->setName(name);
    if (wrapWidth > 0) {
        label->setWidth(wrapWidth);
        label->setAlignment(engine::TextHAlignment::CENTER);
    }
    label->setColor(color);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    // With origin (0, 20) and a visible size of 640 by 960 this gives (320, 500).
    label->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    screen.addToUILayer(label);
    return label;
}

}  // namespace plainscreen
