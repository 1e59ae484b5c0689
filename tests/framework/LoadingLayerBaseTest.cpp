/*
 * Checks that LoadingLayerBase holds on to one current loading layer, and that its hook runs when
 * the entry transition of that layer ends. The current layer and the hook are static, so they are
 * shared by the tests and reset after each one. Ownership is read off reference counts, and the
 * timing is checked by stepping through a fade.
 */
#include <vector>

#include "FrameworkStage.h"
#include "depends/LoadingLayerBase.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionScene.h"

using namespace engine;

namespace framework_test {
namespace {

class LoadingLayer : public LoadingLayerBase {
public:
    ENGINE_CREATE_FUNC(LoadingLayer)
};

// A loading layer whose own part of the initialisation fails after the base kept it.
class BrokenLoadingLayer : public LoadingLayerBase {
public:
    ENGINE_CREATE_FUNC(BrokenLoadingLayer)
    bool init() override { return LoadingLayerBase::init() && false; }
};

class LoadingLayerBaseTest : public FrameworkStage {
protected:
    // Both calls clear static state. The hook may also capture a local variable of the test that
    // set it, which is gone by now.
    void TearDown() override {
        LoadingLayerBase::setEntryFinishedHook(nullptr);
        LoadingLayerBase::dropCurrentLoadingLayer();
        FrameworkStage::TearDown();
    }
};

TEST_F(LoadingLayerBaseTest, KeepsOnlyTheNewestLoadingLayerAlive) {
    LoadingLayer* first = LoadingLayer::create();
    ASSERT_NE(first, nullptr);
    const unsigned firstCount = first->getReferenceCount();
    EXPECT_EQ(LoadingLayerBase::getCurrentLoadingLayer(), first);
    // Kept past the end of the frame although nobody else holds it.
    RefPtr<LoadingLayer> watch(first);
    // The watch added one reference and emptying the pool takes one away. The count matches
    // firstCount only while the base still holds its own.
    AutoreleasePool::current().clear();
    EXPECT_EQ(first->getReferenceCount(), firstCount);

    LoadingLayer* second = LoadingLayer::create();
    EXPECT_EQ(LoadingLayerBase::getCurrentLoadingLayer(), second);
    // The new layer made the base let go of the first, and the watch still keeps it alive for this
    // look.
    EXPECT_EQ(first->getReferenceCount(), firstCount - 1);

    LoadingLayerBase::dropCurrentLoadingLayer();
    EXPECT_EQ(LoadingLayerBase::getCurrentLoadingLayer(), nullptr);
}

TEST_F(LoadingLayerBaseTest, ALayerThatFailsItsOwnInitialisationIsNotKept) {
    LoadingLayer* good = LoadingLayer::create();
    EXPECT_EQ(BrokenLoadingLayer::create(), nullptr);
    // The failed layer had already pushed out the good one, so the result is no current layer
    // rather than a return to the earlier one.
    EXPECT_EQ(LoadingLayerBase::getCurrentLoadingLayer(), nullptr);
    (void)good;
}

TEST_F(LoadingLayerBaseTest, RunsTheHookOnceWhenItsEntryTransitionEnds) {
    std::vector<std::string> calls;
    LoadingLayerBase::setEntryFinishedHook([&calls] { calls.push_back("entry finished"); });
    runWith(nullptr);

    Scene* loading = Scene::create();
    loading->addChild(LoadingLayer::create());
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, loading));
    step();
    EXPECT_TRUE(calls.empty());
    wait(0.5f);
    EXPECT_TRUE(calls.empty()) << "the fade is still running";
    // Together with the first wait this makes 1.1 seconds, just past the fade of 1.0.
    wait(0.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"entry finished"});
    // Another second on stage shows that the hook does not run again.
    wait(1.0f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(LoadingLayerBaseTest, WithoutAHookTheEntryEndsQuietly) {
    runWith(nullptr);
    Scene* loading = Scene::create();
    loading->addChild(LoadingLayer::create());
    // No transition is used here, so the entry ends at once, with no hook to call.
    Director::getInstance()->replaceScene(loading);
    step(2);
    EXPECT_TRUE(loading->isRunning());
}

}  // namespace
}  // namespace framework_test
