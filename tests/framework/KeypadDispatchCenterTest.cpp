/*
 * Drives the back key through the chain that KeypadDispatchCenter keeps and checks which layers
 * get asked, and in what order. Layers join by being added to the running scene and leave by being
 * removed from it, so runWith comes before addLayer in the tests. Each layer writes its name into
 * a list owned by the fixture, and the tests compare that list with the expected order. The
 * keyboard listener and the center's layer count are checked as well, since they have to follow
 * the layers on stage.
 */
#include <string>
#include <vector>

#include "FrameworkStage.h"
#include "depends/CFLayer.h"
#include "depends/KeypadDispatchCenter.h"
#include "engine/events/EventListenerKeyboard.h"

using namespace engine;

namespace framework_test {
namespace {

// Writes its name down when asked for the back key and answers as told.
class AnsweringLayer : public CFLayer {
public:
    // The layer keeps the bare pointer to the list and writes through it at every key, so the list
    // has to outlive the layer.
    static AnsweringLayer* create(std::string name, bool takesKey,
                                  std::vector<std::string>* asked) {
        auto* layer = new AnsweringLayer();
        layer->_name = std::move(name);
        layer->_takesKey = takesKey;
        layer->_asked = asked;
        // Until autorelease the layer belongs to nobody else, so a failed init deletes it here and
        // the caller gets null.
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    bool onBackKeyDown() override {
        // The name goes in before the hook runs, so the list shows the order of asking even when
        // the hook takes layers off the stage.
        _asked->push_back(_name);
        // The hook may remove this very layer, and _takesKey is read after it. The object
        // therefore has to stay alive until this method returns.
        if (whenAsked) whenAsked();
        return _takesKey;
    }

    std::function<void()> whenAsked;

private:
    std::string _name;
    bool _takesKey = false;
    std::vector<std::string>* _asked = nullptr;
};

class KeypadDispatchCenterTest : public FrameworkStage {
protected:
    // Needs a running scene, so runWith comes first. The scene owns the layer afterwards and the
    // returned pointer is borrowed.
    AnsweringLayer* addLayer(const std::string& name, bool takesKey) {
        AnsweringLayer* layer = AnsweringLayer::create(name, takesKey, &_asked);
        Director::getInstance()->getRunningScene()->addChild(layer);
        return layer;
    }

    bool keyboardListenerPresent() const {
        return Director::getInstance()->getEventDispatcher()->hasEventListener(
            EventListenerKeyboard::LISTENER_ID);
    }

    std::vector<std::string> _asked;
};

TEST_F(KeypadDispatchCenterTest, AsksNewestFirstAndStopsAtTheFirstThatTakesTheKey) {
    struct Case {
        std::vector<bool> takes;  // per layer, in the order they enter
        std::vector<std::string> expected;
    };
    // In the second row layers 0, 1 and 2 enter in that order. Layer 2 is asked first and
    // declines, layer 1 takes the key, and layer 0 is not asked.
    const std::vector<Case> cases = {
        {{false, false, false}, {"2", "1", "0"}},
        {{false, true, false}, {"2", "1"}},
        {{true, true, true}, {"2"}},
        {{true, false, false}, {"2", "1", "0"}},
    };
    for (const Case& c : cases) {
        runWith(nullptr);
        for (size_t i = 0; i < c.takes.size(); ++i)
            addLayer(std::to_string(i), c.takes[i]);
        _asked.clear();
        pressBackKey();
        EXPECT_EQ(_asked, c.expected);
    }
}

TEST_F(KeypadDispatchCenterTest, OnlyTheReleaseOfTheBackKeyAsks) {
    runWith(nullptr);
    addLayer("a", true);
    // The layer would take the key, so a reaction to the press or to another key's release would
    // leave "a" in the list.
    EventKeyboard pressed(KeyCode::KEY_BACK, true);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&pressed);
    EventKeyboard otherKey(KeyCode::KEY_MENU, false);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&otherKey);
    EXPECT_TRUE(_asked.empty());
    EventKeyboard released(KeyCode::KEY_BACK, false);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&released);
    EXPECT_EQ(_asked, std::vector<std::string>{"a"});
}

TEST_F(KeypadDispatchCenterTest, LayersLeaveTheChainWithTheStageAndComeBackInFront) {
    runWith(nullptr);
    AnsweringLayer* first = addLayer("first", false);
    addLayer("second", false);
    // Removal drops the scene's reference. This one keeps the layer alive so that it can be added
    // again below.
    const RefPtr<AnsweringLayer> keep(first);
    first->removeFromParent();
    pressBackKey();
    EXPECT_EQ(_asked, std::vector<std::string>{"second"});

    // The place in the chain follows the latest entry, not the creation: "first" is now newer than
    // "second".
    Director::getInstance()->getRunningScene()->addChild(first);
    _asked.clear();
    pressBackKey();
    EXPECT_EQ(_asked, (std::vector<std::string>{"first", "second"}));
}

TEST_F(KeypadDispatchCenterTest, ALayerClosedByANewerOneIsNotAskedAndOneClosingItselfSurvives) {
    runWith(nullptr);
    AnsweringLayer* older = addLayer("older", false);
    AnsweringLayer* middle = addLayer("middle", false);
    AnsweringLayer* newest = addLayer("newest", false);
    // The middle layer leaves while the newest is still being asked, so the walk has to notice
    // changes made during the dispatch.
    newest->whenAsked = [middle] { middle->removeFromParent(); };
    older->whenAsked = [older] { older->removeFromParent(); };
    pressBackKey();
    EXPECT_EQ(_asked, (std::vector<std::string>{"newest", "older"}));
    // Three layers entered and two left during the key press, which leaves the newest.
    EXPECT_EQ(KeypadDispatchCenter::getInstance()->getLayerCount(), 1u);
}

TEST_F(KeypadDispatchCenterTest, TheKeyboardListenerLivesWhileTheChainIsNotEmpty) {
    runWith(nullptr);
    EXPECT_FALSE(keyboardListenerPresent());
    AnsweringLayer* layer = addLayer("only", true);
    EXPECT_TRUE(keyboardListenerPresent());
    EXPECT_TRUE(KeypadDispatchCenter::getInstance()->isRegistered(layer));
    layer->removeFromParent();
    EXPECT_FALSE(keyboardListenerPresent());
    EXPECT_EQ(KeypadDispatchCenter::getInstance()->getLayerCount(), 0u);
}

TEST_F(KeypadDispatchCenterTest, ALayerOffStageIsNeverAsked) {
    // It would take the key if asked, and the layer on stage declines, so nothing else would stop
    // the key from reaching it.
    const RefPtr<AnsweringLayer> offStage(AnsweringLayer::create("off", true, &_asked));
    runWith(nullptr);
    addLayer("on", false);
    pressBackKey();
    EXPECT_EQ(_asked, std::vector<std::string>{"on"});
}

}  // namespace
}  // namespace framework_test
