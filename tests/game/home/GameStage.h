#pragma once

// The game as a player meets it, for the home screen and the top bar: a director on virtual
// time with the asset pack, a recording sound system, analytics, device services and URL
// opener, a fresh loading controller and makeover record, and the helpers to find what is on
// the screen.

#include <memory>
#include <string>
#include <vector>

#include "SceneController.h"
#include "base/GameData.h"
#include "depends/PopDialog.h"
#include "depends/device/Analytics.h"
#include "depends/device/InternalLibBackend.h"
#include "depends/device/ZQVInternalLibManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/TransitionScene.h"
#include "engine/platform/Application.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ActionTimeline.h"
#include "framework/FrameworkStage.h"
#include "myutils/UtilSet.h"
#include "support/GLTestContext.h"

namespace game_test {

// The shell's process-wide state as a new process finds it: an idle loading controller and an
// empty makeover record.
inline void resetShellState() {
    SceneController* controller = SceneController::getInstance();
    controller->setNextScene(nullptr);
    controller->setLayerReady(false);
    controller->exitLoading();
    controller->enterForeground();
    GameData::getInstance()->clearAllData();
    GameData::getInstance()->setModelId(0);
}

// An application object, so the game's open-URL calls have one to go through.
class StageApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

class GameStage : public framework_test::FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        // Pictures loaded without a renderer stay blank when drawn later: start from none.
        engine::TextureCache::getInstance().removeUnusedTextures();
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        analytics = sink.get();
        Analytics::setSink(std::move(sink));
        auto device = std::make_unique<RecordingInternalLib>();
        internalLib = device.get();
        ZQVInternalLibManager::setBackend(std::move(device));
        _application = std::make_unique<StageApplication>();
        engine::Application::setUrlOpener([this](const std::string& url) {
            urlsOpened.push_back(url);
            return true;
        });
        resetShellState();
        // The music a previous test left playing would not be asked for again.
        CMAudioUtil::getInstance()->setBgMusicName("");
    }

    void TearDown() override {
        PopDialog::clearDialog();
        FrameworkStage::TearDown();
        engine::TextureCache::getInstance().removeUnusedTextures();
        GameData::getInstance()->clearAllData();
        GameData::getInstance()->setModelId(0);
        engine::Application::setUrlOpener(nullptr);
        _application.reset();
        ZQVInternalLibManager::setBackend(nullptr);
        Analytics::setSink(nullptr);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // The running scene's name; for a transition, "->" and the incoming scene's name.
    static std::string runningSceneName() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return "";
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
            return "->" + (transition->getInScene() ? transition->getInScene()->getName() : "");
        }
        return scene->getName();
    }

    // `scene` on stage (in place of the running one), after one frame.
    void showScene(engine::Scene* scene) {
        if (director()->getRunningScene()) {
            director()->replaceScene(scene);
        } else {
            director()->runWithScene(scene);
        }
        step();
    }

    // Frames until `done` holds or `limit` seconds have passed; true when it held.
    template <typename Done>
    bool stepUntil(Done done, float limit) {
        for (float spent = 0; spent <= limit; spent += kFrame) {
            if (done()) return true;
            step();
        }
        return done();
    }

    // Frames are drawn from now on (slow: only for tests that look at pixels). Pictures are
    // uploaded as they load, so call it before building what is drawn.
    static void drawFrames() { director()->setRenderer(testsupport::GLTestContext::renderer()); }

    static bool screenLocked() {
        engine::Scene* scene = director()->getRunningScene();
        return scene && scene->getChildByTag(UtilSet::kScreenLockTag) != nullptr;
    }

    static bool sceneChangeAsked() { return SceneController::getInstance()->isChanging(); }

    bool played(const std::string& effect) const {
        for (const std::string& name : effectsPlayed()) {
            if (name == effect) return true;
        }
        return false;
    }

    // The named animation of a layout's timeline is the one on show (playing or held at its
    // end).
    static bool showsAnimation(engine::ui::ActionTimeline* timeline, const std::string& name) {
        if (!timeline || !timeline->IsAnimationInfoExists(name)) return false;
        const auto info = timeline->getAnimationInfo(name);
        return timeline->getStartFrame() == info.startIndex &&
               timeline->getEndFrame() == info.endIndex;
    }

    RecordingAnalyticsSink* analytics = nullptr;
    RecordingInternalLib* internalLib = nullptr;
    std::vector<std::string> urlsOpened;

private:
    std::unique_ptr<StageApplication> _application;
};

}  // namespace game_test
