/*
 * Sends keyboard and custom events through the Director's EventDispatcher and checks who hears
 * them, in which order and for how long a listener stays registered. Keyboard listeners are
 * attached to nodes and heard front to back, while custom ones are found by event name.
 * Dispatching runs the callbacks before it returns, so results are compared right after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "support/VirtualTime.h"

namespace {

using namespace engine;

class KeyAndCustomEvents : public testsupport::VirtualTimeTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
    Scene* scene = nullptr;
};

TEST_F(KeyAndCustomEvents, BackKeyReleaseReachesTheFrontMostFirst) {
    std::vector<std::string> heard;
    auto listenOn = [&](Node* node, const std::string& name, bool stop) {
        auto* keys = EventListenerKeyboard::create();
        // The name and the stop flag are captured by value because they are parameters of
        // listenOn, which has returned by the time a key arrives.
        keys->onKeyReleased = [&heard, name, stop](KeyCode key, Event* event) {
            if (key != KeyCode::KEY_BACK) return;
            heard.push_back(name);
            if (stop) event->stopPropagation();
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(keys, node);
    };
    Node* dialog = Node::create();
    // The z-order of 10 puts the dialog in front of the scene, so it hears the key first although
    // its listener is added second.
    scene->addChild(dialog, 10);
    listenOn(scene, "scene", false);
    listenOn(dialog, "dialog", false);

    EventKeyboard pressed(KeyCode::KEY_BACK, true);
    // Only onKeyReleased is set, so the press must leave no trace.
    dispatcher()->dispatchEvent(&pressed);
    EXPECT_TRUE(heard.empty());
    EventKeyboard released(KeyCode::KEY_BACK, false);
    dispatcher()->dispatchEvent(&released);
    EXPECT_EQ(heard, (std::vector<std::string>{"dialog", "scene"}));

    // A dialog that handles the key keeps it from the scene.
    heard.clear();
    // The first listener lets the key pass, so it is taken off before one that stops it is added.
    // With both in place, the dialog would have two listeners for the key.
    dispatcher()->removeEventListenersForTarget(dialog);
    listenOn(dialog, "dialog", true);
    EventKeyboard again(KeyCode::KEY_BACK, false);
    dispatcher()->dispatchEvent(&again);
    EXPECT_EQ(heard, (std::vector<std::string>{"dialog"}));
}

TEST_F(KeyAndCustomEvents, CustomEventsByNameCarryUserData) {
    int payload = 41;
    std::vector<int> received;
    auto* listener = EventListenerCustom::create("score", [&](EventCustom* event) {
        received.push_back(*static_cast<int*>(event->getUserData()));
    });
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    dispatcher()->addCustomEventListener("other", [&](EventCustom*) { received.push_back(-1); });
    dispatcher()->dispatchCustomEvent("score", &payload);
    payload = 42;
    dispatcher()->dispatchCustomEvent("score", &payload);
    // The callback gets the address of payload and reads it during the dispatch, so each call
    // delivers the value of that moment. There is no -1 because the listener for "other" hears a
    // different name.
    EXPECT_EQ(received, (std::vector<int>{41, 42}));
    EXPECT_TRUE(dispatcher()->hasEventListener("other"));
    dispatcher()->removeCustomEventListeners("score");
    dispatcher()->dispatchCustomEvent("score", &payload);
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(KeyAndCustomEvents, ListenerRemovingItselfWhileHearing) {
    int calls = 0;
    EventListener* self = nullptr;
    // The callback captures self by reference, since the pointer is assigned only when this call
    // returns; by the first dispatch it is set.
    self = dispatcher()->addCustomEventListener("once", [&](EventCustom*) {
        ++calls;
        dispatcher()->removeEventListener(self);
        dispatcher()->addCustomEventListener("once", [&](EventCustom*) { calls += 10; });
    });
    dispatcher()->dispatchCustomEvent("once");
    // The listener added during the dispatch does not hear the event already under way, or calls
    // would be 11 here. The second dispatch reaches only the new one, which adds 10.
    EXPECT_EQ(calls, 1);
    dispatcher()->dispatchCustomEvent("once");
    EXPECT_EQ(calls, 11);
}

TEST_F(KeyAndCustomEvents, AListenerIsRegisteredOnceCloneForMore) {
    auto* listener = EventListenerCustom::create("x", [](EventCustom*) {});
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    // Adding a listener that is already registered changes nothing in the count. The clone below
    // is an object of its own and can be registered next to it.
    dispatcher()->addEventListenerWithFixedPriority(listener, 2);
    EXPECT_EQ(dispatcher()->getEventListeners().size(), 1u);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), scene);
    EXPECT_EQ(dispatcher()->getEventListeners().size(), 2u);
    EXPECT_EQ(dispatcher()->getEventListenersForTarget(scene).size(), 1u);
}

TEST_F(KeyAndCustomEvents, CleanupOfTheNodeUnregistersItsListeners) {
    // The extra reference keeps the listener readable after the dispatcher has let go of it.
    RefPtr<EventListenerCustom> kept(EventListenerCustom::create("y", [](EventCustom*) {}));
    dispatcher()->addEventListenerWithSceneGraphPriority(kept.get(), scene);
    EXPECT_TRUE(kept->isRegistered());
    EXPECT_FALSE(kept->isPaused());
    scene->cleanup();
    EXPECT_FALSE(kept->isRegistered());
    // Drops the creation reference, so a count of 1 shows that only the test's own reference is
    // left and the dispatcher holds none.
    AutoreleasePool::current().clear();
    EXPECT_EQ(kept->getReferenceCount(), 1u);
}

}  // namespace
