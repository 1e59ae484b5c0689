/*
 * Gives the sprite a layout parameter of its own once the base init succeeds; setLayoutParameter
 * can replace it later.
 */
#include "engine/ui/LayoutSprite.h"

namespace engine {
namespace ui {

LayoutSprite::LayoutSprite() = default;

LayoutSprite* LayoutSprite::create() {
    return createAutoreleased<LayoutSprite>();
}

bool LayoutSprite::init() {
    if (!Sprite::init()) return false;
    _layoutParameter = LayoutParameter::create();
    return true;
}

}  // namespace ui
}  // namespace engine
