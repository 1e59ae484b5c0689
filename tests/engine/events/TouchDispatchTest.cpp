#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "support/VirtualTime.h"

namespace {

using namespace engine;

class TouchDispatch : public testsupport::VirtualTimeTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }

    // A square that claims touches inside it and logs what it gets.
    Node* square(Node* parent, const std::string& name, Vec2 position, int z = 0,
                 bool swallow = true) {
        Node* node = Node::create();
        node->setName(name);
        node->setContentSize(Size(100, 100));
        node->setPosition(position);
        parent->addChild(node, z);
        listen(node, node, swallow);
        return node;
    }

    EventListenerTouchOneByOne* listen(Node* hitNode, Node* priorityNode, bool swallow) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        const std::string name = hitNode->getName();
        listener->onTouchBegan = [this, hitNode, name](Touch* touch, Event*) {
            const Vec2 local = hitNode->convertTouchToNodeSpace(touch);
            const bool hit = Rect(Vec2::ZERO, hitNode->getContentSize()).containsPoint(local);
            log.push_back("began " + name + (hit ? "" : " (miss)"));
            return hit;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back("moved " + name); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back("ended " + name); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) {
            log.push_back("cancelled " + name);
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, priorityNode);
        return listener;
    }

    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
    void touch(TouchPhase phase, std::vector<TouchPoint> points) {
        time.view().dispatchTouches(phase, points);
    }
    std::vector<std::string> began(Vec2 at) {
        log.clear();
        touch(TouchPhase::BEGAN, {{0, at}});
        touch(TouchPhase::CANCELLED, {{0, at}});
        std::vector<std::string> result;
        for (const auto& line : log) {
            if (line.rfind("began", 0) == 0) result.push_back(line);
        }
        return result;
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(TouchDispatch, FrontMostSwallowerTakesTheTouch) {
    square(scene, "back", {0, 0}, 0);
    square(scene, "front", {50, 50}, 1);
    EXPECT_EQ(began({75, 75}), (std::vector<std::string>{"began front"}));
    EXPECT_EQ(began({25, 25}), (std::vector<std::string>{"began front (miss)", "began back"}));
}

TEST_F(TouchDispatch, WithoutSwallowingEveryoneBehindHearsIt) {
    square(scene, "back", {0, 0}, 0, false);
    square(scene, "front", {50, 50}, 1, false);
    EXPECT_EQ(began({75, 75}), (std::vector<std::string>{"began front", "began back"}));
}

TEST_F(TouchDispatch, DrawOrderDecides) {
    // Same z: the later sibling is drawn on top. A child with z >= 0 is drawn after its
    // parent, one with negative z before it. Global z beats the tree.
    Node* first = square(scene, "first", {0, 0});
    square(scene, "second", {0, 0});
    square(first, "childAbove", {0, 0}, 0);
    square(first, "childBelow", {0, 0}, -1);
    Node* lifted = square(scene, "lifted", {0, 0}, -10);
    lifted->setGlobalZOrder(5);
    auto order = [&] {
        std::vector<std::string> names;
        for (auto& line : began({10, 10}))
            names.push_back(line.substr(6));
        return names;
    };
    for (Node* n :
         {scene->getChildByName("first"), scene->getChildByName("second"),
          first->getChildByName("childAbove"), first->getChildByName("childBelow"), lifted}) {
        for (EventListener* l : dispatcher()->getEventListenersForTarget(n)) {
            static_cast<EventListenerTouchOneByOne*>(l)->setSwallowTouches(false);
        }
    }
    EXPECT_EQ(order(),
              (std::vector<std::string>{"lifted", "second", "childAbove", "first", "childBelow"}));
    scene->reorderChild(first, 0);  // in front of its equals now
    EXPECT_EQ(order(),
              (std::vector<std::string>{"lifted", "childAbove", "first", "childBelow", "second"}));
}

TEST_F(TouchDispatch, PriorityNodeNeedNotBeTheOwner) {
    Node* owner = square(scene, "owner", {0, 0}, 0, true);
    Node* high = Node::create();
    scene->addChild(high, 5);
    Node* hitArea = Node::create();
    hitArea->setName("other");
    hitArea->setContentSize(Size(100, 100));
    scene->addChild(hitArea, -5);
    listen(hitArea, high, true);  // hit-tests hitArea, ordered as `high`
    EXPECT_EQ(began({10, 10}), (std::vector<std::string>{"began other"}));
    (void)owner;
}

TEST_F(TouchDispatch, FixedPrioritiesSurroundTheSceneGraph) {
    square(scene, "graph", {0, 0}, 0, false);
    std::vector<std::string> order;
    auto fixed = [&](int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&order, priority](Touch*, Event*) {
            order.push_back(std::to_string(priority));
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
    };
    fixed(2);
    fixed(-1);
    fixed(1);
    fixed(-5);
    auto* graphLog = &log;
    began({10, 10});
    order.insert(order.begin() + 2, (*graphLog)[0]);
    EXPECT_EQ(order, (std::vector<std::string>{"-5", "-1", "began graph", "1", "2"}));
}

TEST_F(TouchDispatch, MovedAndEndedGoOnlyToTheClaimer) {
    square(scene, "back", {0, 0}, 0, false);
    square(scene, "front", {50, 50}, 1, false);
    touch(TouchPhase::BEGAN, {{3, {25, 25}}});
    touch(TouchPhase::MOVED, {{3, {80, 80}}});
    touch(TouchPhase::ENDED, {{3, {80, 80}}});
    EXPECT_EQ(log, (std::vector<std::string>{"began front (miss)", "began back", "moved back",
                                             "ended back"}));
}

TEST_F(TouchDispatch, EachFingerOnItsOwnAndLeftoversToAllAtOnce) {
    square(scene, "left", {0, 0});
    square(scene, "right", {200, 0});
    std::vector<int> allAtOnce;
    auto* multi = EventListenerTouchAllAtOnce::create();
    multi->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches)
            allAtOnce.push_back(t->getID());
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(multi, scene);
    touch(TouchPhase::BEGAN, {{1, {250, 50}}, {2, {50, 50}}, {3, {500, 500}}});
    EXPECT_EQ(log, (std::vector<std::string>{"began right", "began right (miss)", "began left",
                                             "began right (miss)", "began left (miss)"}));
    EXPECT_EQ(allAtOnce, (std::vector<int>{3}));
    log.clear();
    touch(TouchPhase::ENDED, {{2, {50, 50}}, {1, {250, 50}}});
    EXPECT_EQ(log, (std::vector<std::string>{"ended left", "ended right"}));
}

TEST_F(TouchDispatch, ClaimsClearOnEndEvenWhenPropagationStops) {
    auto* front = EventListenerTouchOneByOne::create();
    front->onTouchBegan = [](Touch*, Event*) { return true; };
    front->onTouchEnded = [](Touch*, Event* event) { event->stopPropagation(); };
    auto* back = EventListenerTouchOneByOne::create();
    int backEnded = 0, backMoved = 0;
    back->onTouchBegan = [](Touch*, Event*) { return true; };
    back->onTouchEnded = [&](Touch*, Event*) { ++backEnded; };
    back->onTouchMoved = [&](Touch*, Event*) { ++backMoved; };
    dispatcher()->addEventListenerWithFixedPriority(front, -1);
    dispatcher()->addEventListenerWithFixedPriority(back, 1);

    touch(TouchPhase::BEGAN, {{0, {1, 1}}});
    EXPECT_TRUE(back->hasClaimedTouch(0));
    touch(TouchPhase::ENDED, {{0, {1, 1}}});
    EXPECT_EQ(backEnded, 0);
    EXPECT_FALSE(back->hasClaimedTouch(0));
    EXPECT_FALSE(front->hasClaimedTouch(0));

    // The same id coming back is a new finger: nobody has claimed it until it begins.
    back->onTouchBegan = [](Touch*, Event*) { return false; };
    touch(TouchPhase::BEGAN, {{0, {1, 1}}});
    touch(TouchPhase::MOVED, {{0, {2, 2}}});
    EXPECT_EQ(backMoved, 0);
}

TEST_F(TouchDispatch, ListenersOfNodesOffStageOrGoneAreNeverCalled) {
    Node* removed = square(scene, "removed", {0, 0}, 3);
    Node* detached = square(scene, "detached", {0, 0}, 2);
    square(scene, "floor", {0, 0}, 1);
    RefPtr<Node> keepDetached(detached);
    removed->removeFromParent();
    detached->removeFromParentAndCleanup(false);
    EXPECT_EQ(began({10, 10}), (std::vector<std::string>{"began floor"}));
    EXPECT_TRUE(dispatcher()->getEventListenersForTarget(removed).empty());
    EXPECT_EQ(dispatcher()->getEventListenersForTarget(detached).size(), 1u);

    scene->addChild(detached, 2);
    EXPECT_EQ(began({10, 10}), (std::vector<std::string>{"began detached"}));

    detached->removeFromParentAndCleanup(false);
    keepDetached.reset();
    time.step();  // the pool lets the node go
    EXPECT_EQ(dispatcher()->getEventListeners().size(), 1u);
    EXPECT_EQ(began({10, 10}), (std::vector<std::string>{"began floor"}));
}

TEST_F(TouchDispatch, ChangesDuringDispatchWaitForTheNextEvent) {
    square(scene, "a", {0, 0}, 2, false);
    Node* b = square(scene, "b", {0, 0}, 1, false);
    auto* remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [&](Touch*, Event*) {
        dispatcher()->removeEventListenersForTarget(b);
        square(scene, "late", {0, 0}, 9, false);
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(remover, -1);
    EXPECT_EQ(began({10, 10}), (std::vector<std::string>{"began a"}));
    dispatcher()->removeEventListener(remover);
    EXPECT_EQ(began({10, 10}), (std::vector<std::string>{"began late", "began a"}));
}

TEST_F(TouchDispatch, DisabledListenersAndDispatcherHearNothing) {
    square(scene, "a", {0, 0});
    auto* listener = dispatcher()->getEventListenersForTarget(scene->getChildByName("a"))[0];
    listener->setEnabled(false);
    EXPECT_TRUE(began({10, 10}).empty());
    listener->setEnabled(true);
    dispatcher()->setEnabled(false);
    EXPECT_TRUE(began({10, 10}).empty());
    dispatcher()->setEnabled(true);
    EXPECT_EQ(began({10, 10}).size(), 1u);
}

TEST_F(TouchDispatch, TouchKnowsWhereItStartedAndMoved) {
    std::vector<Vec2> seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchMoved = [&](Touch* t, Event*) {
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()};
    };
    dispatcher()->addEventListenerWithFixedPriority(l, 1);
    touch(TouchPhase::BEGAN, {{4, {10, 10}}});
    touch(TouchPhase::MOVED, {{4, {15, 12}}});
    touch(TouchPhase::MOVED, {{4, {20, 20}}});
    EXPECT_EQ(seen, (std::vector<Vec2>{{20, 20}, {15, 12}, {10, 10}, {5, 8}}));
    EXPECT_EQ(time.view().getActiveTouchCount(), 1u);
    touch(TouchPhase::CANCELLED, {{4, {20, 20}}});
    EXPECT_EQ(time.view().getActiveTouchCount(), 0u);
}

TEST_F(TouchDispatch, LaterPhasesOfAnUnknownFingerAreIgnored) {
    square(scene, "a", {0, 0});
    log.clear();
    touch(TouchPhase::ENDED, {{8, {10, 10}}});
    EXPECT_TRUE(log.empty());
}

}  // namespace
