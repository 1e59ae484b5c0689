/*
 * Runs the particle, sounds, results list and timers that a tool's logic shares with its
 * subclasses. setData stores the tool, node and bean, and dataRefresh then builds the hidden
 * particle from them, so it has to come second. A stroke goes through touchDown, touchMove and
 * touchEnd, which start, move and stop the particle, while the loop sound is tracked by its id.
 * The tool and node are bare pointers that their owners clear through forgetTool and forgetNode.
 */
#include "depends/module/OperateLogic.h"

#include <algorithm>

#include "depends/component/CMAudioUtil.h"
#include "depends/module/Tool.h"
#include "depends/module/ToolEvents.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"

using engine::Node;
using engine::Vec2;

const Vec2 OperateLogic::kParticleRestPosition{-100.0f, -100.0f};

OperateLogic* OperateLogic::createRuntime() {
    return engine::createAutoreleased<OperateLogic>();
}

OperateLogic::~OperateLogic() {
    // The particle is the node's child and goes with it; it is not taken out here, since a
    // logic may be freed while the node tree that holds the particle is being torn down.
    stopLoopSound();
    // Timers are scheduled with this object as their target, so one call drops them all. One left
    // behind would run on a freed logic.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void OperateLogic::setData(Tool* tool, Node* node, const ToolBean* bean) {
    _tool = tool;
    _node = node;
    setBean(bean);
}

// The bean is copied, so the caller's may change or go afterwards. A particle already made stays
// as it is, since dataRefresh returns early once there is one.
void OperateLogic::setBean(const ToolBean* bean) {
    if (bean) {
        _bean = *bean;
    } else {
        _bean.reset();
    }
}

void OperateLogic::dataRefresh() {
    if (_particle || !_node || !_bean || _bean->particle.empty()) return;
    engine::ParticleSystemQuad* particle = engine::ParticleSystemQuad::create(_bean->particle);
    if (!particle) return;  // the engine has logged why
    particle->setPosition(kParticleRestPosition);
    particle->setVisible(false);
    particle->stopSystem();
    _node->addChild(particle, kParticleZ);
    _particle = particle;
}

void OperateLogic::touchDown(const Vec2& /*point*/) {
    if (_bean && !_bean->soundLoop.empty()) {
        // A second touchDown without a touchEnd would otherwise overwrite the id, and the first
        // loop could no longer be stopped.
        stopLoopSound();
        _loopSoundId = CMAudioUtil::getInstance()->playEffect(_bean->soundLoop, true);
    }
    if (_particle) {
        placeParticleAtActionPoint();
        _particle->setVisible(true);
        _particle->resetSystem();
    }
}

void OperateLogic::touchMove(const Vec2& /*previous*/, const Vec2& /*current*/) {
    placeParticleAtActionPoint();
}

void OperateLogic::touchEnd(const Vec2& /*point*/) {
    stopLoopSound();
    if (_particle) {
        _particle->stopSystem();
        _particle->setVisible(false);
        _particle->setPosition(kParticleRestPosition);
    }
}

void OperateLogic::touchClick(const Vec2& /*point*/) {
    if (_bean && !_bean->soundClick.empty()) {
        // The sound's id is not kept, so touchEnd cannot cut a click short.
        CMAudioUtil::getInstance()->playEffect(_bean->soundClick);
    }
}

void OperateLogic::addResult(Node* result) {
    if (!result) return;
    auto same = [result](const engine::RefPtr<Node>& held) { return held.get() == result; };
    if (std::none_of(_results.begin(), _results.end(), same)) _results.emplace_back(result);
}

void OperateLogic::clearResults() {
    _results.clear();
}

bool OperateLogic::removeResult(Node* result) {
    auto found =
        std::find_if(_results.begin(), _results.end(),
                     [result](const engine::RefPtr<Node>& held) { return held == result; });
    if (found == _results.end()) return false;
    // This drops the list's reference, which may be the last one. A caller that goes on using the
    // node needs its own, as wipeCrossedResults has.
    _results.erase(found);
    return true;
}

void OperateLogic::dispatchLogicEvent(const std::string& eventName, const std::string& text) const {
    // The data lives on the stack and goes out by address, so a listener must copy what it wants
    // to keep.
    LogicData data{_tool, text};
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, &data);
}

void OperateLogic::placeParticleAtActionPoint() {
    if (!_particle || !_tool) return;
    Node* parent = _particle->getParent();
    const Vec2 world = _tool->getActionWorldPoint();
    // Positions are relative to the parent: under an unscaled, unrotated parent with its origin at
    // world (100,50), a world point (130,70) becomes (30,20).
    _particle->setPosition(parent ? parent->convertToNodeSpace(world) : world);
}

void OperateLogic::stopLoopSound() {
    if (_loopSoundId == CMAudioUtil::kNoSound) return;
    CMAudioUtil::getInstance()->stopEffectBySoundId(_loopSoundId);
    // Clearing the id makes a repeated stop do nothing, such as the destructor's after touchEnd.
    _loopSoundId = CMAudioUtil::kNoSound;
}

void OperateLogic::scheduleEvery(const Timer& timer, float interval, const std::string& key) {
    engine::Director::getInstance()->getScheduler()->schedule(timer, this, interval, false, key);
}

void OperateLogic::scheduleOnce(const Timer& timer, float delay, const std::string& key) {
    engine::Director::getInstance()->getScheduler()->schedule(timer, this, 0.0f, 0, delay, false,
                                                              key);
}

void OperateLogic::unschedule(const std::string& key) {
    engine::Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool OperateLogic::isScheduled(const std::string& key) const {
    return engine::Director::getInstance()->getScheduler()->isScheduled(key, this);
}
