#include "MyEffect/FadingStrokeLogic.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/RenderTexture.h"

namespace {

// The picture that shows the canvas's texture. It sits outside the node tree, so it runs
// actions only while woken by hand (its enter hook) and is put to sleep after.
engine::Node* pictureOf(ScribbleTouchNode* canvas) {
    return canvas->getCanvas()->getSprite();
}

void clearAfterFade(ScribbleTouchNode* canvas) {
    canvas->resetCanvas();
    engine::Node* picture = pictureOf(canvas);
    picture->setOpacity(255);
    if (picture->isRunning()) picture->onExit();
}

}  // namespace

MyLogic_e1* MyLogic_e1::createRuntime() {
    return engine::createAutoreleased<MyLogic_e1>();
}

bool MyLogic_e1::isFading() const {
    return _canvas && pictureOf(_canvas.get())->getActionByTag(kFadeTag);
}

void MyLogic_e1::touchDown(const engine::Vec2& point) {
    if (isFading()) {
        pictureOf(_canvas.get())->stopActionByTag(kFadeTag);
        clearAfterFade(_canvas.get());
    }
    Logic_1::touchDown(point);
}

void MyLogic_e1::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    clearResults();
}

void MyLogic_e1::clearResults() {
    Logic_1::clearResults();
    if (!_canvas) return;
    engine::Node* picture = pictureOf(_canvas.get());
    picture->stopActionByTag(kFadeTag);
    if (!picture->isRunning()) picture->onEnter();
    // The picture lives no longer than its canvas (the canvas's texture holds it), so the
    // canvas is still there whenever the fade's end runs.
    ScribbleTouchNode* canvas = _canvas.get();
    auto* fade = engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(kFadeSeconds),
                              engine::TintTo::create(kFadeSeconds, 0, 0, 0)),
        engine::CallFunc::create([canvas] { clearAfterFade(canvas); }));
    fade->setTag(kFadeTag);
    picture->runAction(fade);
}
