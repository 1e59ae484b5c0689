#include "NodeHelperFixture.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Layer.h"
#include "engine/events/EventListenerTouch.h"
#include "support/GLTestContext.h"

namespace nodehelper_test {

void NodeHelperTest::SetUp() {
    engine::setLogSink([this](const std::string& line) { _log.push_back(line); });
    time.view();
    engine::Director::getInstance()->setRenderer(testsupport::GLTestContext::renderer());
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    time.step();
}

void NodeHelperTest::TearDown() {
    engine::setLogSink(nullptr);
}

namespace {

void dispatch(engine::TouchPhase phase, const engine::Vec2& point, int id) {
    engine::Director::getInstance()->getOpenGLView()->dispatchTouches(phase, {{id, point}});
}

}  // namespace

void NodeHelperTest::touchBegin(const engine::Vec2& point, int id) {
    dispatch(engine::TouchPhase::BEGAN, point, id);
}

void NodeHelperTest::touchMove(const engine::Vec2& point, int id) {
    dispatch(engine::TouchPhase::MOVED, point, id);
}

void NodeHelperTest::touchEnd(const engine::Vec2& point, int id) {
    dispatch(engine::TouchPhase::ENDED, point, id);
}

void NodeHelperTest::touchCancel(const engine::Vec2& point, int id) {
    dispatch(engine::TouchPhase::CANCELLED, point, id);
}

void NodeHelperTest::tap(const engine::Vec2& point, int id) {
    touchBegin(point, id);
    touchEnd(point, id);
}

void NodeHelperTest::addTouchCounterBehind() {
    engine::Layer* behind = engine::Layer::create();
    scene->addChild(behind, -100);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        ++_touchesBehind;
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, behind);
}

int NodeHelperTest::countLog(const std::string& text) const {
    return static_cast<int>(std::count_if(_log.begin(), _log.end(), [&text](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

}  // namespace nodehelper_test
