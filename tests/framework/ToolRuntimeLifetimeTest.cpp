// What the tool runtime keeps: the touch by id and place, the tool left current until the
// next touch, and nothing of a scene once that scene is gone.
#include <string>
#include <vector>

#include "ToolStage.h"
#include "depends/module/MakeUpLayer.h"
#include "depends/module/RuntimeFactory.h"
#include "depends/module/ToolEvents.h"
#include "engine/core/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"

using engine::Vec2;
using Lines = std::vector<std::string>;

namespace framework_test {
namespace {

// Stage points for touches. SetUp puts A and B at these positions, so a touch at kOnA lands on A
// and one at kOnB on B.
const Vec2 kOnA(200, 300);
const Vec2 kOnB(450, 300);

class ToolRuntimeLifetimeTest : public ToolStage {
protected:
    // GTEST_SKIP in the base SetUp returns from that function only, so the flag has to be checked
    // again here before the manager or a tool is used. The lines written while the two tools are
    // built are dropped, so each test's journal starts with its own first touch.
    void SetUp() override {
        ToolStage::SetUp();
        if (IsSkipped()) return;
        a = showStageWithTool(kOnA);
        b = makeTool("B", kOnB);
        takeJournal();
        // The event writes into the same journal as the effects, logic and callbacks, so a test
        // can check its place among them and not just that it was sent.
        listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            tool_events::kCancelCurrentTool, [this](engine::EventCustom* event) {
                cancelled.push_back(static_cast<Tool*>(event->getUserData()));
                toolJournal().push_back("event");
            });
    }
    void TearDown() override {
        // TearDown runs after a skipped SetUp too, where listener is still null. The lambda
        // captures this, so it has to leave the dispatcher before the fixture is destroyed.
        if (listener)
            engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        ToolStage::TearDown();
    }

    Tool* a = nullptr;
    Tool* b = nullptr;
    engine::EventListener* listener = nullptr;
    std::vector<Tool*> cancelled;
};

TEST_F(ToolRuntimeLifetimeTest, TheTouchIsKeptByIdAndPlace) {
    down(kOnA, 3);
    ASSERT_TRUE(a->hasCurrentTouch());
    EXPECT_EQ(a->getCurrentTouch()->id, 3);
    move(kOnA + Vec2(4, 2), 3);
    EXPECT_EQ(a->getCurrentTouch()->location, kOnA + Vec2(4, 2));
    EXPECT_EQ(a->getCurrentTouch()->previous, kOnA);
    EXPECT_EQ(a->getCurrentTouch()->start, kOnA);
    takeJournal();
    // Calls the manager directly, past the view, with id 4 while the kept touch has id 3. The
    // position stays where finger 3 left it and nothing is journalled.
    manager->touchMoved(4, kOnA + Vec2(50, 0));  // another finger
    EXPECT_EQ(a->getCurrentTouch()->location, kOnA + Vec2(4, 2));
    EXPECT_TRUE(takeJournal().empty());
    up(kOnA + Vec2(4, 2), 3);
    EXPECT_FALSE(a->hasCurrentTouch());
}

TEST_F(ToolRuntimeLifetimeTest, TheInUsePictureIsHeldByItsDragPointAndStrokesUseTheResponsePoint) {
    down(kOnA);
    // A hold of 0.35 s outlasts the tool's 0.3 s timer, which turns the press into use. The other
    // tests that wait this long do it for the same reason.
    wait(0.35f);
    const float useHeight = a->getUseImg()->getContentSize().height;
    // makeTool sets the drag point at 0.3 and the response point at 0.85 of the height, so strokes
    // land 0.55 of the picture's height above the finger: 110 for a picture 200 high.
    const float reach = (0.85f - 0.3f) * useHeight;  // response point above the drag point
    ASSERT_EQ(toolLogicPoints().size(), 1u);
    EXPECT_TRUE(toolLogicPoints()[0].fuzzyEquals(kOnA + Vec2(0, reach), 0.01f));
    EXPECT_TRUE(a->getUseImg()->convertToWorldSpaceAR(Vec2()).fuzzyEquals(kOnA, 0.01f));

    move(Vec2(230, 520));
    // Index 0 is the point from touchDown and index 1 the one from this move. The same offset
    // applies to both.
    EXPECT_TRUE(toolLogicPoints()[1].fuzzyEquals(Vec2(230, 520 + reach), 0.01f));
    EXPECT_TRUE(a->getResponseWorldPoint().fuzzyEquals(Vec2(230, 520 + reach), 0.01f));
    up(Vec2(230, 520));
    EXPECT_EQ(a->getUseImg()->getPosition(), a->getOriginUse()) << "back in its place";
}

TEST_F(ToolRuntimeLifetimeTest, ATappedToolLeftCurrentIsCancelledWhenTheNextTouchStarts) {
    down(kOnA);
    up(kOnA);
    takeJournal();
    down(kOnB);
    // The tap ended before the timer fired, so A was never in use but stayed current. Its
    // cancelling therefore gives the event and the after effect, with no touchEnd and no end
    // callback, and comes before B is asked.
    EXPECT_EQ(cancelled, std::vector<Tool*>{a});
    EXPECT_EQ(takeJournal(), (Lines{"event", "A:after(false)", "B:touchTool", "B:before(false)"}));
    EXPECT_EQ(manager->getCurrentTool(), b);
}

TEST_F(ToolRuntimeLifetimeTest, ASecondFingerCancelsTheToolInUseAndTakesItsOwn) {
    down(kOnA, 1);
    wait(0.35f);
    takeJournal();
    down(kOnB, 2);
    EXPECT_EQ(cancelled, std::vector<Tool*>{a});
    // Unlike a tapped tool, A is in use here, so its logic gets touchEnd and its end callback
    // runs, all before B's first line.
    EXPECT_EQ(takeJournal(), (Lines{"event", "A:touchEnd", "A:after(false)", "A:end", "B:touchTool",
                                    "B:before(false)"}));
    move(kOnA + Vec2(40, 0), 1);
    up(kOnA + Vec2(40, 0), 1);
    EXPECT_TRUE(takeJournal().empty()) << "the first finger no longer drives anything";
    up(kOnB, 2);
    // B is released before its timer, so this is a click. touchTool is asked again on release,
    // then come the logic's touchClick, the click callback (no brackets) and the click effect
    // (with its flag).
    EXPECT_EQ(takeJournal(), (Lines{"B:touchTool", "B:touchClick", "B:click", "B:click(false)"}));
}

TEST_F(ToolRuntimeLifetimeTest, ReleasedToolsAreNotCancelledAgain) {
    down(kOnA);
    wait(0.35f);
    // Lifting the finger after real use finishes the tool, so nothing is left current for B's
    // touch to cancel.
    up(kOnA);
    takeJournal();
    down(kOnB);
    EXPECT_TRUE(cancelled.empty());
    EXPECT_EQ(takeJournal(), (Lines{"B:touchTool", "B:before(false)"}));
}

TEST_F(ToolRuntimeLifetimeTest, TheRuntimeForgetsAReplacedScenesToolsTimersAndCallbacks) {
    // Keeps the tool alive past its scene, so its count can still be read at the end. A count of 1
    // there means neither the scene tree nor the runtime kept a reference.
    engine::RefPtr<Tool> held(a);
    down(kOnA);  // its 0.3 s timer is running
    takeJournal();
    runWith(engine::Layer::create());
    EXPECT_TRUE(manager->getTools().empty());
    EXPECT_FALSE(manager->hasCallbacks());
    EXPECT_EQ(manager->getManagerParent(), nullptr);
    EXPECT_EQ(manager->getCurrentTool(), nullptr);
    EXPECT_TRUE(manager->getEffectNames(ToolPhase::Before).empty());
    EXPECT_TRUE(manager->getLogicNames().empty());
    // The 0.3 s timer had not fired, so the logic never got touchDown and gets no touchEnd either.
    EXPECT_EQ(takeJournal(), (Lines{"A:after(false)"})) << "the touch was cancelled on exit";
    wait(0.5f);
    up(kOnA);
    EXPECT_TRUE(takeJournal().empty()) << "no timer and no touch outlive the scene";
    EXPECT_EQ(held->getReferenceCount(), 1u) << "only this test still holds the tool";
}

TEST_F(ToolRuntimeLifetimeTest, ASceneReplacedMidStrokeEndsTheStrokeAndItsLoopSound) {
    ToolBean bean;
    bean.soundLoop = "sound/test/tools/stroke_loop.mp3";
    a->setToolBean(bean);
    down(kOnA);
    wait(0.35f);
    move(kOnA + Vec2(0, 30));
    // One running effect shows the loop sound really started. Without this check the later empty
    // list would prove nothing.
    ASSERT_EQ(sound->activeEffects().size(), 1u);
    takeJournal();
    runWith(engine::Layer::create());
    // The end callback still runs here, since journalCallbacks set it without naming an owner.
    // Compare the station layer below, whose own hooks stay silent when it leaves.
    EXPECT_EQ(takeJournal(), (Lines{"A:touchEnd", "A:after(false)", "A:end"}));
    EXPECT_TRUE(sound->activeEffects().empty());
    move(kOnA + Vec2(0, 60));
    up(kOnA + Vec2(0, 60));
    wait(0.5f);
    EXPECT_TRUE(takeJournal().empty());
}

// A station-like layer: the runtime's callbacks are its hooks while it is on stage.
class HookLayer : public MakeUpLayer {
public:
    // Until autorelease the layer belongs to this function, so a failed init has to delete it by
    // hand.
    static HookLayer* create() {
        auto* layer = new HookLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    void toolBegin(Tool* tool) override {
        toolJournal().push_back(tool->getToolTag() + ":hookBegin");
    }
    void toolEnd(Tool* tool) override { toolJournal().push_back(tool->getToolTag() + ":hookEnd"); }
};

TEST_F(ToolRuntimeLifetimeTest, AStationLayerLeavingMidStrokeIsNotCalledBack) {
    HookLayer* layer = HookLayer::create();
    ASSERT_NE(layer, nullptr);
    runWith(layer);
    // Replacing the scene made the runtime drop its parent, tools and callbacks, so it is seated
    // again in the new layer. The tool needs an explicit parent as well, because the default one,
    // stage, belongs to the replaced scene.
    manager->registerManager(layer->getContentLayer(), kManagerZ);
    Tool* tool = makeTool("C", kOnA, layer->getContentLayer());
    ASSERT_TRUE(manager->hasCallbacks());
    takeJournal();
    down(kOnA);
    wait(0.35f);
    // "C:hookBegin" stands where "C:begin" would be: the layer's hooks have taken the place of the
    // journal callbacks from SetUp.
    EXPECT_EQ(takeJournal(),
              (Lines{"C:before(false)", "C:touchDown", "C:using(false)", "C:hookBegin"}));
    (void)tool;
    runWith(engine::Layer::create());
    EXPECT_EQ(takeJournal(), (Lines{"C:touchEnd", "C:after(false)"}))
        << "the stroke ends, the leaving layer is not called";
    EXPECT_FALSE(manager->hasCallbacks());
    EXPECT_TRUE(manager->getTools().empty());
}

TEST_F(ToolRuntimeLifetimeTest, CallbacksAreDroppedOnlyByTheirOwner) {
    int owner = 0;
    int other = 0;
    // The two ints only lend their addresses as distinct owners; their values play no part. One
    // filled callback is enough for hasCallbacks to be true.
    manager->setCallbacks(ToolCallbacks{[](Tool*) {}, {}, {}, {}, {}, {}, {}}, &owner);
    manager->clearToolfnCall(&other);
    EXPECT_TRUE(manager->hasCallbacks());
    manager->clearToolfnCall(&owner);
    EXPECT_FALSE(manager->hasCallbacks());
}

TEST_F(ToolRuntimeLifetimeTest, ClearWithoutDroppingToolsOnlyEndsTheTouch) {
    down(kOnA);
    wait(0.35f);
    takeJournal();
    // With false the logic's stroke is closed, but the after effect and the end callback are left
    // out and both tools stay registered. The next touch shows the runtime is still ready for use.
    manager->clear(false);
    EXPECT_EQ(takeJournal(), (Lines{"A:touchEnd"})) << "quietly: no effects, no callbacks";
    EXPECT_EQ(manager->getTools().size(), 2u);
    down(kOnB, 2);
    EXPECT_EQ(manager->getCurrentTool(), b);
}

TEST(RuntimeFactoryTest, TheFirstCreatorOfANameIsKept) {
    RuntimeFactory& factory = RuntimeFactory::getInstance();
    // The factory is one shared object, so this passes only while the name is untaken. No other
    // test may register it.
    EXPECT_TRUE(factory.registerClass("FactoryTestLogic", [] {
        return static_cast<engine::Ref*>(OperateLogic::createRuntime());
    }));
    EXPECT_FALSE(factory.registerClass("FactoryTestLogic", [] {
        return static_cast<engine::Ref*>(Logic_MakeUp::createRuntime());
    }));
    EXPECT_FALSE(factory.registerClass("", [] { return nullptr; }));
    OperateLogic* logic = CreateDynamic<OperateLogic>("FactoryTestLogic");
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(dynamic_cast<Logic_MakeUp*>(logic), nullptr) << "still the first class";
    // The creator does run, but it makes a plain OperateLogic, which fails the cast to the derived
    // class and comes back as null.
    EXPECT_EQ(CreateDynamic<Logic_MakeUp>("FactoryTestLogic"), nullptr) << "not that type";
    EXPECT_EQ(CreateDynamic<OperateLogic>("NoSuchClass"), nullptr);
    // No stage steps frames in a plain TEST, so the pool is emptied by hand. The pointers obtained
    // above must not be used after this.
    engine::AutoreleasePool::current().clear();
}

TEST(RuntimeFactoryTest, TheFrameworkEntersItsOwnLogicsByClassName) {
    // Earlier tests may have entered these names already. Repeating the call does no harm, since
    // registerClass keeps the first creator and returns false.
    registerToolTestClasses();
    RuntimeFactory& factory = RuntimeFactory::getInstance();
    EXPECT_TRUE(factory.isRegistered("OperateLogic"));
    EXPECT_TRUE(factory.isRegistered("Logic_MakeUp"));
    auto* makeUp = CreateDynamic<Logic_MakeUp>("Logic_MakeUp");
    ASSERT_NE(makeUp, nullptr);
    EXPECT_EQ(makeUp->getIndex(), 1) << "items count from 1";
    makeUp->updateIndex(4);
    EXPECT_EQ(makeUp->getIndex(), 4);
    engine::AutoreleasePool::current().clear();
}

}  // namespace
}  // namespace framework_test
