// The loading layer's and the splash's own behaviour: sound, timeline, scene names, purges.
#include <algorithm>
#include <string>
#include <vector>

#include "LoadingLayer.h"
#include "LoadingScene.h"
#include "Scene/DefaultScene.h"
#include "SceneController.h"
#include "SceneEnterController.h"
#include "ShellTestFixture.h"
#include "depends/LoadingLayerBase.h"
#include "depends/StudioLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionScene.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ActionTimeline.h"
#include "support/GLTestContext.h"

namespace shell_test {
namespace {

// Steps the director, audio engine and texture cache through loading changes and checks what the
// loading layer and the splash do when made, on stage and on destruction. The loading layer tests
// share a fixture that installs a recording audio backend and puts a bare "Origin" scene on stage,
// so a change has something to leave. Frames run only when a test advances time, so a check made
// straight after a create or replace call sees the state before the next frame. Where lifetimes
// matter, a test holds a RefPtr and clears the autorelease pool first, which makes the moment of
// destruction exact.
engine::Director* director() {
    return engine::Director::getInstance();
}

// The test keeps no reference to the texture, so a purge of unused textures may drop it. The
// ASSERT returns from this helper alone; the caller carries on and has to check the cache itself.
void addUnheldTexture(const std::string& key) {
    const std::vector<unsigned char> pixels(8 * 8 * 4, 200);
    engine::Image image;
    ASSERT_TRUE(
        image.initWithRawData(pixels.data(), pixels.size(), 8, 8, engine::PixelFormat::RGBA8888));
    engine::TextureCache::getInstance().addImage(image, key);
}

class LoadingLayerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        GL_TEST_REQUIRE();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // Taken before the move, because the unique_ptr is empty once the engine owns the
        // recorder.
        _audio = backend.get();
        engine::AudioEngine::getInstance().setBackend(std::move(backend));
        engine::Scene* origin = engine::Scene::create();
        origin->setName("Origin");
        runFirstScene(origin);
        advance(0.1);
    }
    void TearDown() override {
        // The scenes go down first, while the recorder is still installed. After
        // setBackend(nullptr) _audio must not be used.
        ShellTest::TearDown();
        engine::AudioEngine::getInstance().setBackend(nullptr);
    }

    // A running total since SetUp, not a count per change, because the recorder's requests are
    // never cleared here.
    int enterSounds() const {
        return static_cast<int>(
            std::count_if(_audio->requests().begin(), _audio->requests().end(),
                          [](const engine::AudioRequest& r) {
                              return r.kind == engine::AudioRequest::Kind::PlayEffect &&
                                     r.name == LoadingLayer::kEnterSound && !r.loop;
                          }));
    }

    engine::RecordingAudioBackend* _audio = nullptr;  // owned by the audio engine
};

TEST_F(LoadingLayerTest, MagicSoundPlaysOnceEachTimeALoadingLayerEnters) {
    std::vector<std::string> names{"First", "Second"};
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string name = names[i];
        // The factory runs frames later, when the loading scene is left, so it carries its own
        // copy of the name.
        SceneEnterController::getInstance()->transitionScene([name]() -> engine::Scene* {
            engine::Scene* scene = engine::Scene::create();
            scene->setName(name);
            return engine::TransitionFade::create(1.0f, scene);
        });
        ASSERT_TRUE(advanceUntil([&] { return runningSceneName() == name; }, 6.0));
        // The total must be 1 after the first change and 2 after the second; a sound played twice
        // or left out shows at once.
        EXPECT_EQ(enterSounds(), static_cast<int>(i + 1));
    }
}

TEST_F(LoadingLayerTest, LayerSitsInOneLoadingSceneOnly) {
    LoadingScene* first = LoadingScene::create();
    LoadingScene* second = LoadingScene::create();
    LoadingLayer* layer = LoadingLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(first->getName(), LoadingScene::kSceneName);
    first->addLoadingLayer(layer);
    // The layer already has a parent, so this call must change neither scene. The null layer below
    // is ignored too, which leaves the first scene with its one child.
    second->addLoadingLayer(layer);
    EXPECT_EQ(layer->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    first->addLoadingLayer(nullptr);
    EXPECT_EQ(first->getChildrenCount(), 1u);
}

TEST_F(LoadingLayerTest, LeavingTheStageEndsInLoading) {
    // Even without a factory the road goes through the loading scene, which is all this test
    // needs.
    SceneEnterController::getInstance()->transitionScene(nullptr);
    ASSERT_TRUE(advanceUntil([] { return SceneController::getInstance()->isInloading(); }, 2.0));
    // Another scene takes over before the road is done with the loading scene.
    engine::Scene* elsewhere = engine::Scene::create();
    director()->replaceScene(elsewhere);
    // The flag has to fall because the loading layer leaves the stage, not because the road came
    // to its end.
    advance(kFrame * 2);
    EXPECT_FALSE(SceneController::getInstance()->isInloading());
}

TEST_F(LoadingLayerTest, StandbyTimelineLoopsWhileOnStage) {
    LoadingScene* scene = LoadingScene::create();
    LoadingLayer* layer = LoadingLayer::create();
    scene->addLoadingLayer(layer);
    director()->replaceScene(scene);
    ASSERT_NE(layer->getStudioLayer(), nullptr);
    engine::ui::ActionTimeline* timeline = layer->getStudioLayer()->getTimeline();
    ASSERT_NE(timeline, nullptr);
    const engine::ui::AnimationInfo standby =
        timeline->getAnimationInfo(LoadingLayer::kLoopTimeline);
    // An empty range would make rangeSeconds zero, and the advance below would then prove nothing.
    ASSERT_GT(standby.endIndex, standby.startIndex);
    EXPECT_EQ(timeline->getStartFrame(), standby.startIndex);
    EXPECT_EQ(timeline->getEndFrame(), standby.endIndex);
    int rounds = 0;
    timeline->setLastFrameCallFunc([&rounds] { ++rounds; });

    // Timeline frames run at 60 a second. A range of 120 frames lasts 2 s, so 2.5 rounds take 5 s
    // and pass the last frame at 2 s and 4 s: two calls, with half a round to spare on either
    // side.
    const double rangeSeconds = (standby.endIndex - standby.startIndex) / 60.0;
    advance(rangeSeconds * 2.5);
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_GE(timeline->getCurrentFrame(), standby.startIndex);
    EXPECT_LE(timeline->getCurrentFrame(), standby.endIndex);
    // The callback writes to a local of this test, while the scene stays on stage until TearDown.
    // Left in place, it could write to a dead variable.
    timeline->clearLastFrameCallFunc();
}

TEST_F(LoadingLayerTest, BackgroundSitsBelowTheLayout) {
    LoadingLayer* layer = LoadingLayer::create();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getStudioLayer(), nullptr);
    EXPECT_EQ(layer->getStudioLayer()->getLocalZOrder(), LoadingLayer::kLayoutZOrder);
    ASSERT_EQ(layer->getChildrenCount(), 2u);
    // The layout is one of the two children, so the front one must be the background, listed first
    // because it is drawn first.
    engine::Node* background = layer->getChildren().front();
    EXPECT_EQ(background->getLocalZOrder(), LoadingLayer::kBackgroundZOrder);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(background), nullptr);
}

TEST_F(LoadingLayerTest, NewestLoadingLayerIsKeptUntilTheNextIsMade) {
    engine::RefPtr<LoadingLayer> first(LoadingLayer::create());
    // Drops the reference that create() left to the pool, so that the counts below are exact.
    engine::AutoreleasePool::current().clear();
    EXPECT_EQ(LoadingLayerBase::getCurrentLoadingLayer(), first.get());
    EXPECT_EQ(first->getReferenceCount(), 2u);  // ours and the framework's
    LoadingLayer* second = LoadingLayer::create();
    EXPECT_EQ(LoadingLayerBase::getCurrentLoadingLayer(), second);
    // The framework's reference has moved to the second layer, and only the RefPtr keeps the first
    // one alive.
    EXPECT_EQ(first->getReferenceCount(), 1u);
}

class SplashSceneTest : public ShellTest {};

TEST_F(SplashSceneTest, IsNamedAndHoldsTheSplashLayer) {
    GL_TEST_REQUIRE();
    // The scene never goes on stage here; the RefPtr alone carries it through the checks.
    engine::RefPtr<engine::Scene> scene(DefaultScene::scene());
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->getName(), DefaultScene::kSceneName);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<DefaultScene*>(scene->getChildren().front()), nullptr);
}

TEST_F(SplashSceneTest, GoingAwayFreesTexturesNobodyHolds) {
    GL_TEST_REQUIRE();
    engine::RefPtr<engine::Scene> scene(DefaultScene::scene());
    // With the pool emptied, the RefPtr is the last holder and reset() destroys the scene on the
    // spot. Otherwise the scene would outlive the reset and the texture would still be cached.
    engine::AutoreleasePool::current().clear();
    addUnheldTexture("after-splash");
    // Shows that the texture was there before, so the null after the reset can only come from the
    // purge.
    ASSERT_NE(engine::TextureCache::getInstance().getTextureForKey("after-splash"), nullptr);
    scene.reset();
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("after-splash"), nullptr);
}

}  // namespace
}  // namespace shell_test
