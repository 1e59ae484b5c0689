// Nodes that remove themselves (dropping their last reference) from inside their own
// callbacks: the engine must finish the callback's bookkeeping without touching freed memory
// (the sanitizer build checks) and must not call the node again.
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "support/VirtualTime.h"

namespace {

using namespace engine;

class SelfRemoval : public testsupport::VirtualTimeTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        time.step();  // the pool lets go of the scene's creation reference
    }
    // A node only its parent holds, destroyed when it leaves.
    Node* orphanable() {
        auto* node = new Node();
        scene->addChild(node);
        node->release();
        return node;
    }
    Scene* scene = nullptr;
};

TEST_F(SelfRemoval, FromItsOwnTimer) {
    int calls = 0;
    Node* node = orphanable();
    node->schedule(
        [&calls, node](float) {
            ++calls;
            node->removeFromParent();
        },
        "bye");
    node->schedule([&calls](float) { calls += 100; }, "after");
    time.step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SelfRemoval, FromItsOwnUpdate) {
    struct Leaving : Node {
        int* updates = nullptr;
        void update(float) override {
            ++*updates;
            removeFromParent();
        }
    };
    int updates = 0;
    auto* node = new Leaving();
    node->updates = &updates;
    scene->addChild(node);
    node->release();
    node->scheduleUpdate();
    time.step(3);
    EXPECT_EQ(updates, 1);
}

TEST_F(SelfRemoval, FromItsOwnAction) {
    Node* node = orphanable();
    int after = 0;
    node->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create()));
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.01f), CallFunc::create([&after] { ++after; }))));
    time.step(10);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_LE(after, 4);
}

TEST_F(SelfRemoval, FromItsOwnTouchHandler) {
    Node* node = orphanable();
    int behind = 0;
    // Of two listeners on one node the later one hears first.
    auto* second = EventListenerTouchOneByOne::create();
    second->onTouchBegan = [](Touch*, Event*) { return true; };
    second->onTouchEnded = [&behind](Touch*, Event*) { ++behind; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(second,
                                                                                          node);
    auto* own = EventListenerTouchOneByOne::create();
    own->onTouchBegan = [](Touch*, Event*) { return true; };
    own->onTouchEnded = [node](Touch*, Event*) { node->removeFromParent(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(own,
                                                                                          node);
    time.tap({1, 1});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The node's listeners went with it, even the one still waiting its turn.
    EXPECT_EQ(behind, 0);
    EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->getEventListeners().empty());
}

}  // namespace
