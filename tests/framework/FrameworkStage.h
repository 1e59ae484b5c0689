#pragma once

// A director on virtual time with a view of a chosen screen size, for driving framework layers
// the way a player does: frames, taps and the back key. Assets come from the generated pack
// (with the game's "content/" and "studio/" search paths); settings go to a temporary folder;
// sounds go to a recording backend.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "depends/CMVisibleRect.h"
#include "depends/component/CMAudioUtil.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/ScopedTempDir.h"
#include "support/TwoFingers.h"

namespace framework_test {

class FrameworkStage : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Director::getInstance()->reset();
        auto clock = std::make_unique<engine::VirtualClock>();
        _clock = clock.get();
        _previousClock = engine::Clock::install(std::move(clock));
        engine::setLogSink([this](const std::string& line) { _log.push_back(line); });
        useScreen(640, 960);

        engine::FileUtils& files = engine::FileUtils::getInstance();
        _savedRoot = files.getResourceRoot();
        if (const char* pack = std::getenv("MAKEOVER_ASSET_ROOT")) files.setResourceRoot(pack);
        files.setSearchPaths({"content/", "studio/"});
        files.setWritablePath(_writable.path());
        engine::UserDefault::resetForTests();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        sound = backend.get();
        engine::AudioEngine::getInstance().setBackend(std::move(backend));
        CMAudioUtil::getInstance()->setAudioState(true);
        sound->clearRequests();
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().clear();
        engine::setLogSink(nullptr);
        engine::Clock::install(std::move(_previousClock));
        _view = nullptr;
        engine::AudioEngine::getInstance().setBackend(nullptr);
        engine::UserDefault::resetForTests();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setWritablePath("");
        files.setSearchPaths({});
        files.setResourceRoot(_savedRoot);
    }

    // Effects asked for since the test began (or since the last clear), by name.
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> names;
        for (const engine::AudioRequest& request : sound->requests()) {
            if (request.kind == engine::AudioRequest::Kind::PlayEffect) {
                names.push_back(request.name);
            }
        }
        return names;
    }

    // A view of that frame size, with the game's 640x960 design area set up on it.
    void useScreen(float width, float height) {
        _view = engine::GLView::create("framework-test", width, height);
        engine::Director::getInstance()->setOpenGLView(_view.get());
        CMVisibleRect::setupVisibleRect(640, 960);
    }

    // A new scene holding `node`, running at once.
    engine::Scene* runWith(engine::Node* node) {
        engine::Scene* scene = engine::Scene::create();
        if (node) scene->addChild(node);
        auto* director = engine::Director::getInstance();
        if (director->getRunningScene()) {
            director->replaceScene(scene);
        } else {
            director->runWithScene(scene);
        }
        step();
        return scene;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _clock->advance(kFrame);
            engine::Director::getInstance()->mainLoop();
        }
    }

    void wait(float seconds) { step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // A finger put down and lifted at a world point, one frame between.
    void tap(const engine::Vec2& point) {
        touchDown(point);
        touchUp(point);
    }
    void touchDown(const engine::Vec2& point) {
        _view->dispatchTouches(engine::TouchPhase::BEGAN, {{1, point}});
        step();
    }
    void touchMove(const engine::Vec2& point) {
        _view->dispatchTouches(engine::TouchPhase::MOVED, {{1, point}});
        step();
    }
    void touchUp(const engine::Vec2& point) {
        _view->dispatchTouches(engine::TouchPhase::ENDED, {{1, point}});
        step();
    }
    // A tap on the middle of the node's content.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }

    // Two fingers with their own touch ids, a frame after each event (pinches and twists).
    testsupport::TwoFingers twoFingers() {
        return testsupport::TwoFingers(*_view, [this] { step(); });
    }

    // The device's back key: pressed, then released.
    void pressBackKey() {
        engine::EventKeyboard down(engine::KeyCode::KEY_BACK, true);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&down);
        engine::EventKeyboard up(engine::KeyCode::KEY_BACK, false);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&up);
        step();
    }

    bool logged(const std::string& piece) const {
        for (const std::string& line : _log) {
            if (line.find(piece) != std::string::npos) return true;
        }
        return false;
    }

    engine::VirtualClock* _clock = nullptr;
    engine::RefPtr<engine::GLView> _view;
    std::vector<std::string> _log;
    engine::RecordingAudioBackend* sound = nullptr;
    testsupport::ScopedTempDir _writable;

private:
    std::unique_ptr<engine::Clock> _previousClock;
    std::string _savedRoot;
};

}  // namespace framework_test
