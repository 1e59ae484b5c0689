// Delayed calls with and without a node, their keys, and random integers.
#include <climits>
#include <set>
#include <string>

#include "NodeHelperFixture.h"
#include "Scene/nailpreset/core/NodeHelper.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace nodehelper_test {
namespace {

class NodeHelperDelay : public NodeHelperTest {
protected:
    std::function<void()> counter() {
        return [this] { ++calls; };
    }
    int calls = 0;
};

TEST_F(NodeHelperDelay, ANodesCallRunsOnceAfterTheDelay) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    NodeHelper::getInstance()->delayInvoked(0.5f, counter(), node);
    time.stepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    time.stepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    time.stepSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeHelperDelay, ANodeRemovedBeforeTheDelayEndsNeverCalls) {
    const struct {
        const char* name;
        std::function<void(engine::Node*)> end;
    } cases[] = {
        {"removed", [](engine::Node* n) { n->removeFromParent(); }},
        {"actions stopped", [](engine::Node* n) { n->stopAllActions(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        NodeHelper::getInstance()->delayInvoked(1.0f, counter(), node);
        time.stepSeconds(0.5);
        c.end(node);
        time.stepSeconds(2);
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(NodeHelperDelay, ACallWithoutANodeSurvivesTheSceneThatAskedForIt) {
    NodeHelper::getInstance()->delayInvoked(1.0f, counter(), nullptr);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    time.stepSeconds(0.5);
    ASSERT_NE(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(calls, 0);
    time.stepSeconds(0.6);
    EXPECT_EQ(calls, 1);
    time.stepSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeHelperDelay, ACallMadeWhileTheDirectorIsPausedWaitsForTheResume) {
    engine::Director* director = engine::Director::getInstance();
    director->pause();
    NodeHelper::getInstance()->delayInvoked(0.2f, counter(), nullptr);
    time.stepSeconds(1);
    EXPECT_EQ(calls, 0);
    director->resume();
    time.stepSeconds(0.1);
    EXPECT_EQ(calls, 0);
    time.stepSeconds(0.15);
    EXPECT_EQ(calls, 1);
    // Later calls are not held back by the one made during the pause.
    NodeHelper::getInstance()->delayInvoked(0.2f, counter(), nullptr);
    time.stepSeconds(0.25);
    EXPECT_EQ(calls, 2);
}

TEST_F(NodeHelperDelay, CallsWithTheSameDelayEachRunOnceUnderTheirOwnKeys) {
    const std::string first = NodeHelper::getInstance()->delayInvoked(0.2f, counter(), nullptr);
    const std::string second = NodeHelper::getInstance()->delayInvoked(0.2f, counter(), nullptr);
    EXPECT_NE(first, second);
    time.stepSeconds(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(NodeHelperDelay, KeysAreUpperCaseLettersInEightFourFourFourTwelveGroups) {
    std::set<std::string> keys;
    for (int i = 0; i < 50; ++i) {
        const std::string key = NodeHelper::getInstance()->delayInvoked(0.1f, counter(), nullptr);
        keys.insert(key);
        ASSERT_EQ(key.size(), 36u);
        for (size_t pos = 0; pos < key.size(); ++pos) {
            if (pos == 8 || pos == 13 || pos == 18 || pos == 23) {
                EXPECT_EQ(key[pos], '-') << key;
            } else {
                EXPECT_TRUE(key[pos] >= 'A' && key[pos] <= 'Z') << key << " at " << pos;
            }
        }
    }
    EXPECT_EQ(keys.size(), 50u);
}

TEST(NodeHelperKey, LowerCaseKeysUseLowerCaseLetters) {
    std::set<char> letters;
    for (int i = 0; i < 20; ++i) {
        const std::string key = NodeHelper::getInstance()->randomUUID(true);
        ASSERT_EQ(key.size(), 36u);
        for (size_t pos = 0; pos < key.size(); ++pos) {
            const bool dash = pos == 8 || pos == 13 || pos == 18 || pos == 23;
            if (dash) {
                EXPECT_EQ(key[pos], '-');
            } else {
                EXPECT_TRUE(key[pos] >= 'a' && key[pos] <= 'z') << key;
                letters.insert(key[pos]);
            }
        }
    }
    // 640 letters drawn: every letter of the alphabet comes up.
    EXPECT_EQ(letters.size(), 26u);
}

TEST(NodeHelperRandom, DrawsEveryValueOfTheClosedRangeAndNothingElse) {
    const struct { int min, max; } ranges[] = {{-20, 20}, {-40, 0}, {-10, 10}, {5, 5}, {0, 1}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(std::to_string(r.min) + ".." + std::to_string(r.max));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = NodeHelper::getInstance()->randomI(r.min, r.max);
            ASSERT_GE(value, r.min);
            ASSERT_LE(value, r.max);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(r.max - r.min + 1));
    }
}

TEST(NodeHelperRandom, RangesAtTheEndsOfIntStayInRange) {
    const struct {
        int min, max;
    } ranges[] = {{INT_MIN, INT_MIN + 1}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN}};
    for (const auto& r : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(NodeHelper::getInstance()->randomI(r.min, r.max));
        EXPECT_EQ(*seen.begin(), r.min);
        EXPECT_EQ(*seen.rbegin(), r.max);
    }
}

TEST_F(NodeHelperDelay, AReversedRangeIsReportedAndGivesTheMinimum) {
    EXPECT_EQ(NodeHelper::getInstance()->randomI(3, 2), 3);
    EXPECT_EQ(countLog(NodeHelper::kBadRangeMessage), 1);
    EXPECT_EQ(countLog("最小值大于最大值错误"), 1);
}

}  // namespace
}  // namespace nodehelper_test
