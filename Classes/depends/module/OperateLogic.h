#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "depends/component/CMAudioUtil.h"
#include "depends/module/ToolBean.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/math/Vec2.h"
#include "engine/particles/ParticleSystemQuad.h"

class Tool;

// What a tool does with its strokes. One object per tool, made by the registered name of its
// table row when the tool is registered (ToolManager::registerTool), which gives it the tool,
// the node the tool runtime sits in and the tool's bean, then runs dataRefresh.
//
// The plain logic: the bean's particle waits hidden at (-100,-100) in the node at z 50 and is
// shown at the tool's action point from touchDown to touchEnd; the bean's soundLoop plays
// looped over the same time; soundClick plays on a tap. Points are the in-use picture's
// response point in world coordinates. Subclasses call these before their own work.
class OperateLogic : public engine::Ref {
public:
    static constexpr int kParticleZ = 50;
    static const engine::Vec2 kParticleRestPosition;

    static OperateLogic* createRuntime();
    ~OperateLogic() override;

    virtual bool init() { return true; }
    // The tool runtime's hand-over; dataRefresh is run by the caller after it.
    void setData(Tool* tool, engine::Node* node, const ToolBean* bean);

    virtual void dataRefresh();
    virtual void touchDown(const engine::Vec2& point);
    virtual void touchMove(const engine::Vec2& previous, const engine::Vec2& current);
    virtual void touchEnd(const engine::Vec2& point);
    virtual void touchClick(const engine::Vec2& point);
    // What the logic made or works on (canvases, bubbles), each once, each held with a
    // reference until it leaves the list.
    virtual void addResult(engine::Node* result);
    virtual void clearResults();
    bool removeResult(engine::Node* result);
    const std::vector<engine::RefPtr<engine::Node>>& getResults() const { return _results; }

    Tool* getTool() const { return _tool; }
    engine::Node* getNode() const { return _node; }
    // Null when the tool has no bean.
    const ToolBean* getBean() const { return _bean ? &*_bean : nullptr; }
    engine::ParticleSystemQuad* getParticle() const { return _particle.get(); }

    // The tool goes first: the logic no longer reaches it.
    void forgetTool() { _tool = nullptr; }
    // The node the runtime sat in is going: the logic no longer adds anything to it.
    void forgetNode() { _node = nullptr; }
    void setBean(const ToolBean* bean);

protected:
    // Sends "logic_begin" or "logic_done" (or another name) with a LogicData of this logic's
    // tool and `text`.
    void dispatchLogicEvent(const std::string& eventName, const std::string& text) const;
    // The particle at the tool's action point (in the particle's parent), if there is one.
    void placeParticleAtActionPoint();

    // Timers of this logic on the director's scheduler, one per key; they never outlive the
    // logic. `every` runs each `interval` seconds until unscheduled, `once` after `delay`.
    using Timer = std::function<void(float)>;
    void scheduleEvery(const Timer& timer, float interval, const std::string& key);
    void scheduleOnce(const Timer& timer, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;

    Tool* _tool = nullptr;          // owns this logic
    engine::Node* _node = nullptr;  // where the tool runtime sits; not owned
    std::optional<ToolBean> _bean;
    std::vector<engine::RefPtr<engine::Node>> _results;
    engine::RefPtr<engine::ParticleSystemQuad> _particle;  // a child of _node
    int _loopSoundId = CMAudioUtil::kNoSound;

private:
    void stopLoopSound();
};
