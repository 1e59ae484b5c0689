// The screen lock and the lock it shares with UtilSet through the tag.
#include "NodeHelperFixture.h"
#include "Scene/nailpreset/core/NodeHelper.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "myutils/UtilSet.h"

namespace nodehelper_test {
namespace {

class NodeHelperLock : public NodeHelperTest {
protected:
    int locksOnScene() const {
        int count = 0;
        for (engine::Node* child : scene->getChildren()) {
            if (child->getTag() == NodeHelper::kScreenLockTag) ++count;
        }
        return count;
    }
    engine::Node* lock() const { return scene->getChildByTag(NodeHelper::kScreenLockTag); }
};

TEST_F(NodeHelperLock, TheLockIsAnInvisibleLayerOverTheVisibleArea) {
    static_assert(NodeHelper::kScreenLockTag == UtilSet::kScreenLockTag, "one tag for both locks");
    NodeHelper::getInstance()->lockScreen();
    auto* layer = dynamic_cast<engine::LayerColor*>(lock());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(layer->getContentSize(), engine::Director::getInstance()->getVisibleSize());
    EXPECT_EQ(layer->getLocalZOrder(), 65534);
    EXPECT_FLOAT_EQ(layer->getGlobalZOrder(), 65534.0f);
}

TEST_F(NodeHelperLock, TouchesOnTheVisibleAreaAreSwallowedUntilTheUnlock) {
    addTouchCounterBehind();
    // A node wired above everything else the scene has, still below the lock.
    engine::Node* front = engine::Node::create();
    front->setContentSize(engine::Size(640, 960));
    scene->addChild(front, 1000);
    int frontTouches = 0;
    NodeHelper::getInstance()->addNodeEvent(
        front, [&frontTouches](NodeHelper::_EventParams p) { frontTouches += p.isTouchBegan(); },
        false);

    NodeHelper::getInstance()->lockScreen();
    for (const engine::Vec2 point :
         {engine::Vec2(1, 1), engine::Vec2(320, 480), engine::Vec2(639, 959)}) {
        tap(point);
    }
    EXPECT_EQ(frontTouches, 0);
    EXPECT_EQ(touchesBehind(), 0);

    NodeHelper::getInstance()->unlockScreen();
    EXPECT_EQ(lock(), nullptr);
    tap({320, 480});
    EXPECT_EQ(frontTouches, 1);
    EXPECT_EQ(touchesBehind(), 1);
}

TEST_F(NodeHelperLock, LockingTwiceGivesOneLayerAndUnlockingWithoutALockDoesNothing) {
    NodeHelper::getInstance()->unlockScreen();
    EXPECT_EQ(locksOnScene(), 0);
    NodeHelper::getInstance()->lockScreen();
    NodeHelper::getInstance()->lockScreen();
    EXPECT_EQ(locksOnScene(), 1);
    NodeHelper::getInstance()->unlockScreen();
    EXPECT_EQ(locksOnScene(), 0);
}

TEST_F(NodeHelperLock, UtilSetsLockBlocksANewLockHereAndIsRemovedByThisUnlock) {
    UtilSet::getInstance()->lockScreen();
    engine::Node* utilLock = lock();
    ASSERT_NE(utilLock, nullptr);
    NodeHelper::getInstance()->lockScreen();
    EXPECT_EQ(locksOnScene(), 1);
    EXPECT_EQ(lock(), utilLock);
    NodeHelper::getInstance()->unlockScreen();
    EXPECT_EQ(locksOnScene(), 0);
}

TEST_F(NodeHelperLock, ThisLockBlocksUtilSetsLockAndIsRemovedByItsUnlock) {
    NodeHelper::getInstance()->lockScreen();
    engine::Node* ownLock = lock();
    UtilSet::getInstance()->lockScreen();
    EXPECT_EQ(locksOnScene(), 1);
    EXPECT_EQ(lock(), ownLock);
    EXPECT_EQ(countLog(UtilSet::kAlreadyLockedMessage), 1);
    // No owner and no count: the first unlock ends it, whoever locked.
    UtilSet::getInstance()->unlockScreen();
    EXPECT_EQ(locksOnScene(), 0);
    addTouchCounterBehind();
    tap({320, 480});
    EXPECT_EQ(touchesBehind(), 1);
}

TEST_F(NodeHelperLock, TheLockGoesWithItsScene) {
    NodeHelper::getInstance()->lockScreen();
    engine::Scene* next = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(next);
    time.step(2);
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), next);
    EXPECT_EQ(next->getChildByTag(NodeHelper::kScreenLockTag), nullptr);
    NodeHelper::getInstance()->lockScreen();
    EXPECT_NE(next->getChildByTag(NodeHelper::kScreenLockTag), nullptr);
}

TEST(NodeHelperLockWithoutScene, LockAndUnlockDoNothingWithoutARunningScene) {
    testsupport::VirtualTime time;
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    NodeHelper::getInstance()->lockScreen();
    NodeHelper::getInstance()->unlockScreen();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
}

}  // namespace
}  // namespace nodehelper_test
