// Touch wrappers on plain nodes: who takes a touch, what the callback hears, dragging.
#include <vector>

#include "NodeHelperFixture.h"
#include "Scene/nailpreset/core/NodeHelper.h"
#include "engine/core/Node.h"

namespace nodehelper_test {
namespace {

using Params = NodeHelper::_EventParams;

class NodeHelperTouch : public NodeHelperTest {
protected:
    // A 100x100 box with its bottom-left corner at (100, 200), two levels below the scene.
    void SetUp() override {
        NodeHelperTest::SetUp();
        grandparent = engine::Node::create();
        parent = engine::Node::create();
        box = engine::Node::create();
        box->setContentSize(engine::Size(100, 100));
        box->setPosition(100, 200);
        scene->addChild(grandparent);
        grandparent->addChild(parent);
        parent->addChild(box);
    }

    NodeHelper::NodeEventCallback recorder() {
        return [this](Params params) { heard.push_back(params); };
    }

    std::vector<int> phasesHeard() const {
        std::vector<int> phases;
        for (const Params& p : heard)
            phases.push_back(p.phase);
        return phases;
    }

    engine::Node* grandparent = nullptr;
    engine::Node* parent = nullptr;
    engine::Node* box = nullptr;
    std::vector<Params> heard;
};

TEST_F(NodeHelperTouch, ReportsEveryPhaseOfATouchThatBeganOnTheNode) {
    NodeHelper::getInstance()->addNodeEvent(box, recorder(), true);
    touchBegin({150, 250});
    touchMove({160, 260});
    touchEnd({160, 260});
    touchBegin({120, 220}, 2);
    touchCancel({120, 220}, 2);

    EXPECT_EQ(phasesHeard(), (std::vector<int>{0, 1, 2, 0, 3}));
    for (const Params& p : heard) {
        EXPECT_EQ(p.node, box);
        EXPECT_NE(p.touch, nullptr);
        EXPECT_NE(p.event, nullptr);
    }
    EXPECT_TRUE(heard[0].isTouchBegan());
    EXPECT_TRUE(heard[1].isTouchMoved());
    EXPECT_TRUE(heard[2].isTouchEnded());
    EXPECT_TRUE(heard[4].isTouchCanceled());
    EXPECT_FALSE(heard[0].isTouchEnded());
}

TEST_F(NodeHelperTouch, TouchesOutsideTheBoundingBoxInTheParentsSpaceAreRefused) {
    // Moving the parent moves the box in world space: the test is made in the parent's space.
    parent->setPosition(300, 0);
    NodeHelper::getInstance()->addNodeEvent(box, recorder(), true);
    tap({150, 250});
    EXPECT_TRUE(heard.empty());
    tap({450, 250});
    EXPECT_EQ(phasesHeard(), (std::vector<int>{0, 2}));
    // A touch refused at its start is not followed by its moves and end.
    heard.clear();
    touchBegin({50, 50});
    touchMove({450, 250});
    touchEnd({450, 250});
    EXPECT_TRUE(heard.empty());
}

TEST_F(NodeHelperTouch, AHiddenNodeOrAnyHiddenAncestorRefusesTheTouch) {
    const struct {
        const char* hidden;
        bool taken;
    } cases[] = {{"none", true}, {"node", false}, {"parent", false}, {"grandparent", false}};
    addTouchCounterBehind();
    NodeHelper::getInstance()->addNodeEvent(box, recorder(), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hidden);
        const std::string hidden = c.hidden;
        box->setVisible(hidden != "node");
        parent->setVisible(hidden != "parent");
        grandparent->setVisible(hidden != "grandparent");
        EXPECT_EQ(NodeHelper::getInstance()->isAncestorsVisible(box), c.taken);
        heard.clear();
        const int behindBefore = touchesBehind();
        tap({150, 250});
        EXPECT_EQ(heard.size(), c.taken ? 2u : 0u);
        // A refused touch goes on to what lies behind.
        EXPECT_EQ(touchesBehind() - behindBefore, c.taken ? 0 : 1);
    }
}

TEST_F(NodeHelperTouch, ANullNodeCountsAsVisible) {
    EXPECT_TRUE(NodeHelper::getInstance()->isAncestorsVisible(nullptr));
    scene->setVisible(false);
    EXPECT_FALSE(NodeHelper::getInstance()->isAncestorsVisible(box));
}

TEST_F(NodeHelperTouch, SwallowDecidesWhetherTheNodesBehindSeeTheTouch) {
    addTouchCounterBehind();
    NodeHelper::getInstance()->addNodeEvent(box, recorder(), false);
    tap({150, 250});
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(touchesBehind(), 1);

    engine::Node* front = engine::Node::create();
    front->setContentSize(engine::Size(100, 100));
    front->setPosition(100, 200);
    scene->addChild(front, 10);
    NodeHelper::getInstance()->addNodeEvent(front, nullptr, true);
    tap({150, 250});
    EXPECT_EQ(heard.size(), 2u) << "the swallowing node in front keeps the touch";
    EXPECT_EQ(touchesBehind(), 1);
}

TEST_F(NodeHelperTouch, AnEmptyCallbackStillTakesAndSwallowsTheTouch) {
    addTouchCounterBehind();
    NodeHelper::getInstance()->addNodeEvent(box, nullptr, true);
    touchBegin({150, 250});
    touchMove({170, 270});
    touchEnd({170, 270});
    EXPECT_EQ(touchesBehind(), 0);
    tap({500, 800});
    EXPECT_EQ(touchesBehind(), 1);
}

TEST_F(NodeHelperTouch, AMoveNodeFollowsEveryDeltaAlsoOutsideItsStartingBox) {
    NodeHelper::getInstance()->addNodeMoveEvent(box, recorder());
    touchBegin({150, 250});
    touchMove({160, 230});
    EXPECT_EQ(box->getPosition(), engine::Vec2(110, 180));
    // Far outside the box the node was in when the touch began.
    touchMove({560, 830});
    EXPECT_EQ(box->getPosition(), engine::Vec2(510, 780));
    touchEnd({560, 830});
    EXPECT_EQ(phasesHeard(), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(box->getPosition(), engine::Vec2(510, 780));
}

TEST_F(NodeHelperTouch, WithoutMoveTheNodeStaysWhereItIs) {
    NodeHelper::getInstance()->addNodeEvent(box, recorder(), true);
    touchBegin({150, 250});
    touchMove({300, 400});
    touchEnd({300, 400});
    EXPECT_EQ(box->getPosition(), engine::Vec2(100, 200));
    EXPECT_EQ(phasesHeard(), (std::vector<int>{0, 1, 2}));
}

TEST_F(NodeHelperTouch, TheListenerGoesWithTheNode) {
    NodeHelper::getInstance()->addNodeEvent(box, recorder(), true);
    box->removeFromParent();
    tap({150, 250});
    EXPECT_TRUE(heard.empty());
}

TEST_F(NodeHelperTouch, ACallbackMayRemoveAndFreeItsOwnNode) {
    // The node goes (and is freed) inside its own began callback; the sanitizer build sees any
    // use of it afterwards.
    NodeHelper::getInstance()->addNodeEvent(
        box, [](Params p) { static_cast<engine::Node*>(p.node)->removeFromParent(); }, true);
    addTouchCounterBehind();
    tap({150, 250});
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(touchesBehind(), 0);
    tap({150, 250});
    EXPECT_EQ(touchesBehind(), 1);
}

TEST_F(NodeHelperTouch, ANullNodeIsLoggedAndIgnored) {
    NodeHelper::getInstance()->addNodeEvent(nullptr, recorder(), true);
    EXPECT_EQ(countLog("NodeHelper::setNodeEvent"), 1);
}

}  // namespace
}  // namespace nodehelper_test
