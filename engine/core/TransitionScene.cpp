/*
 * Stands between two scenes: it holds a reference to both, draws whichever is current and hands
 * the running state from one to the other partway through. A subclass drives it by calling
 * swapScenes() at the changeover and finish() at the end, as TransitionFade does from the action
 * sequence it starts on entering. Event dispatch is switched off in onEnter() and comes back in
 * finish() or onExit(), and onExit() also tidies up when the transition is cut off early.
 */
#include "engine/core/TransitionScene.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

TransitionScene::~TransitionScene() {
    if (_inScene) _inScene->release();
    if (_outScene) _outScene->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    if (!inScene) {
        log("TransitionScene: no incoming scene");
        return false;
    }
    // Both early returns come before the retains, so the scene pointers are still null and the
    // destructor has nothing to release.
    if (!Scene::init()) return false;
    _duration = duration > 0 ? duration : 0;
    _inScene = inScene;
    _inScene->retain();
    _outScene = Director::getInstance()->getRunningScene();
    // If the incoming scene is already the running one, there is nothing to leave, and
    // swapScenes() must not exit it.
    if (_outScene == inScene) _outScene = nullptr;
    if (_outScene) _outScene->retain();
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // No touches while scenes change hands.
    getEventDispatcher()->setEnabled(false);
}

void TransitionScene::swapScenes() {
    // finish() calls this again to cover a transition that never swapped; the flag keeps the hooks
    // from running twice.
    if (_inSceneShown) return;
    _inSceneShown = true;
    if (_outScene && _outScene->isRunning()) {
        _outScene->onExitTransitionDidStart();
        _outScene->onExit();
    }
    if (!_inScene->isRunning()) _inScene->onEnter();
}

void TransitionScene::finish() {
    if (_finished) return;
    _finished = true;
    swapScenes();
    getEventDispatcher()->setEnabled(true);
    Director::getInstance()->replaceScene(_inScene);
}

void TransitionScene::onExit() {
    Scene::onExit();
    getEventDispatcher()->setEnabled(true);
    // Cut short (replaced by something else, or the game ended): nothing stays on stage.
    Director* director = Director::getInstance();
    if (_outScene && _outScene->isRunning()) {
        _outScene->onExitTransitionDidStart();
        _outScene->onExit();
    }
    // After finish() the incoming scene is the director's next scene and has to keep running, so
    // it is exited just when it is neither next nor on the stack.
    if (_inScene->isRunning() && director->getNextScene() != _inScene &&
        !director->isSceneInStack(_inScene)) {
        _inScene->onExitTransitionDidStart();
        _inScene->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // The scene we came from was replaced, not pushed: it goes for good.
    if (_outScene && !Director::getInstance()->isSceneInStack(_outScene)) _outScene->cleanup();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                            uint32_t parentFlags) {
    Scene* shown = _inSceneShown ? _inScene : _outScene;
    if (shown) shown->visit(renderer, parentToWorld, parentFlags);
    Scene::visit(renderer, parentToWorld, parentFlags);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* transition = new (std::nothrow) TransitionFade();
    if (transition && transition->initWithDuration(duration, scene, color)) {
        transition->autorelease();
        return transition;
    }
    // A failed init may already have retained both scenes; the destructor gives them back.
    delete transition;
    return nullptr;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    _color = color;
    _fadeLayer = LayerColor::create(Color4B(color, 0));
    if (!_fadeLayer) return false;
    // Over everything, even what the scenes lift with their own global z-order.
    _fadeLayer->setGlobalZOrder(kFadeGlobalZOrder);
    addChild(_fadeLayer, 0);
    return true;
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    // With a duration of 1, the layer turns opaque by 0.5, the swap happens behind it, and
    // finish() runs at 1.
    const float half = getDuration() / 2;
    _fadeLayer->setOpacity(0);
    _fadeLayer->runAction(
        Sequence::create({FadeIn::create(half), CallFunc::create([this] { swapScenes(); }),
                          FadeOut::create(half), CallFunc::create([this] { finish(); })}));
}

}  // namespace engine
