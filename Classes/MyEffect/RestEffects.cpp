/*
 * Gives a tool its look and idle motion at rest. Both shadow effects use the selected picture as
 * the shadow of the in-use one and share layShadow() for the placing; the action variant then adds
 * an endless hop. DefaultNext_Scale shows the normal picture alone and makes it pulse.
 */
#include "MyEffect/RestEffects.h"

#include "depends/module/Tool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using engine::Sprite;
using engine::Vec2;

namespace {

void layShadow(Tool* tool) {
    Sprite* normal = tool->getDefaultImg();
    Sprite* selected = tool->getSelectImg();
    Sprite* inUse = tool->getUseImg();
    for (Sprite* picture : {normal, selected, inUse})
        picture->setVisible(true);
    // Centred across the tool with the lower edge at y 0: at scale 1, a height of 100 and an
    // anchor of 0.5 give y 50, and the picture reaches 50 below that.
    inUse->setPosition(tool->getContentSize().width / 2,
                       inUse->getContentSize().height * inUse->getAnchorPoint().y);
    // Sharing the anchor as well as the position makes the two pictures meet at the same relative
    // point, whatever their sizes.
    selected->setAnchorPoint(inUse->getAnchorPoint());
    selected->setPosition(inUse->getPosition());
    // Saved only after both pictures are placed, because the hops land on these stored origins.
    tool->saveOriginPos();
}

}  // namespace

DefaultShadow_8* DefaultShadow_8::createRuntime() {
    return engine::createAutoreleased<DefaultShadow_8>();
}

void DefaultShadow_8::execute(Tool* tool, bool /*continued*/) {
    if (tool) layShadow(tool);
}

DefaultShadow_8_action* DefaultShadow_8_action::createRuntime() {
    return engine::createAutoreleased<DefaultShadow_8_action>();
}

void DefaultShadow_8_action::execute(Tool* tool, bool /*continued*/) {
    if (!tool) return;
    layShadow(tool);
    // The shadow's hop starts from the in-use picture's own sequence, so the two stay together;
    // it reaches the shadow through the tool, which owns both.
    auto hopShadow = engine::CallFuncN::create([](engine::Node* inUse) {
        Tool* owner = dynamic_cast<Tool*>(inUse->getParent());
        if (!owner) return;
        // The negative height sends the shadow down while the picture goes up; equal time and jump
        // count bring both back together.
        owner->getSelectImg()->runAction(
            engine::JumpTo::create(kJumpSeconds, owner->getOriginSelect(), -kJumpHeight, kJumps));
    });
    // Each round waits, starts the shadow's hop, which takes no time in this sequence, and then
    // hops itself.
    tool->getUseImg()->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kRestSeconds), hopShadow,
        engine::JumpTo::create(kJumpSeconds, tool->getOriginUse(), kJumpHeight, kJumps))));
}

DefaultNext_Scale* DefaultNext_Scale::createRuntime() {
    return engine::createAutoreleased<DefaultNext_Scale>();
}

void DefaultNext_Scale::execute(Tool* tool, bool /*continued*/) {
    if (!tool) return;
    tool->getDefaultImg()->setVisible(true);
    tool->getSelectImg()->setVisible(false);
    // One pulse lasts twice kPulseSeconds: to full size, then to kSmallScale.
    tool->getDefaultImg()->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, 1.0f),
                                 engine::ScaleTo::create(kPulseSeconds, kSmallScale))));
    tool->saveOriginPos();
}
