// The plain logic every tool logic builds on: the particle and sounds of the tool's bean,
// results held by reference, and the events logics send.
#include <string>
#include <vector>

#include "ToolStage.h"
#include "depends/module/OperateLogic.h"
#include "depends/module/ToolEvents.h"
#include "engine/core/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"

using engine::Vec2;

namespace framework_test {
namespace {

// The place given to tool A, and also the point where the finger goes down on it.
const Vec2 kOnA(200, 300);
constexpr const char* kLoop = "sound/test/tools/stroke_loop.mp3";
constexpr const char* kClick = "sound/ui/button_common2.mp3";

class ToolLogicTest : public ToolStage {
protected:
    // A skip in the base SetUp returns from that method alone, so it has to be checked here before
    // the stage is used. The stage comes before the tool that is put on it, and the sound requests
    // are cleared last so that nothing from the setup is counted.
    void SetUp() override {
        ToolStage::SetUp();
        if (IsSkipped()) return;
        showStage();
        ToolBean bean;
        bean.particle = "content/test/tools/sparkle.plist";
        bean.soundLoop = kLoop;
        bean.soundClick = kClick;
        bean.boneName = "face";
        a = makeTool("A", kOnA, nullptr, bean);
        ASSERT_NE(a, nullptr);
        logic = a->getLogic();
        sound->clearRequests();
    }

    // Effects started looped, by name.
    std::vector<std::string> loopsPlayed() const {
        // Reads the history of requests, so a loop is still listed after it has been stopped;
        // activeEffects tells what is playing now.
        std::vector<std::string> names;
        for (const engine::AudioRequest& request : sound->requests()) {
            if (request.kind == engine::AudioRequest::Kind::PlayEffect && request.loop) {
                names.push_back(request.name);
            }
        }
        return names;
    }

    Tool* a = nullptr;
    OperateLogic* logic = nullptr;
};

TEST_F(ToolLogicTest, TheParticleWaitsHiddenInTheRuntimesNodeAndShowsAtTheActionPointWhileDown) {
    engine::ParticleSystemQuad* particle = logic->getParticle();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getParent(), stage);
    EXPECT_EQ(particle->getLocalZOrder(), OperateLogic::kParticleZ);
    EXPECT_FALSE(particle->isVisible());
    // The particle's parking place, outside the screen, to which it also returns after the
    // release.
    EXPECT_EQ(particle->getPosition(), Vec2(-100, -100));

    down(kOnA);
    // Longer than the hold of 0.3 s after which a still finger puts the tool in use.
    wait(0.35f);
    EXPECT_TRUE(particle->isVisible());
    EXPECT_TRUE(particle->getPosition().fuzzyEquals(a->getActionWorldPoint(), 0.01f));
    move(Vec2(260, 500));
    EXPECT_TRUE(particle->getPosition().fuzzyEquals(a->getActionWorldPoint(), 0.01f));
    // The action point lies 0.7 of the image's height above the finger: with an image 100 high and
    // the finger at (260, 500), the particle is at (260, 570).
    const float reach = (1.0f - 0.3f) * a->getUseImg()->getContentSize().height;
    EXPECT_TRUE(particle->getPosition().fuzzyEquals(Vec2(260, 500 + reach), 0.01f));

    up(Vec2(260, 500));
    EXPECT_FALSE(particle->isVisible());
    EXPECT_EQ(particle->getPosition(), Vec2(-100, -100));
}

TEST_F(ToolLogicTest, TheLoopSoundPlaysLoopedWhileDownAndTheClickSoundOnATap) {
    down(kOnA);
    EXPECT_TRUE(loopsPlayed().empty()) << "not before the tool is in use";
    wait(0.35f);
    EXPECT_EQ(loopsPlayed(), std::vector<std::string>{kLoop});
    EXPECT_EQ(sound->activeEffects().size(), 1u);
    up(kOnA);
    EXPECT_TRUE(sound->activeEffects().empty());

    sound->clearRequests();
    // Down and up with no wait between them stay below the hold time, so this is a tap and the
    // loop must not start.
    down(kOnA);
    up(kOnA);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{kClick});
    EXPECT_TRUE(loopsPlayed().empty());
}

TEST_F(ToolLogicTest, ResultsAreHeldByReferenceOnceEach) {
    // The test's own reference keeps the sprite alive through the removals, and the count read
    // next is the baseline for the checks.
    engine::RefPtr<engine::Sprite> canvas(engine::Sprite::create());
    const auto count = canvas->getReferenceCount();
    logic->addResult(canvas.get());
    logic->addResult(canvas.get());
    // Null is ignored, as is the repeated sprite above, so the list holds one entry and the count
    // rises by one, not two.
    logic->addResult(nullptr);
    ASSERT_EQ(logic->getResults().size(), 1u);
    EXPECT_EQ(canvas->getReferenceCount(), count + 1);
    EXPECT_TRUE(logic->removeResult(canvas.get()));
    // A second removal finds nothing and must not release the sprite again.
    EXPECT_FALSE(logic->removeResult(canvas.get()));
    EXPECT_EQ(canvas->getReferenceCount(), count);
    logic->addResult(canvas.get());
    logic->clearResults();
    EXPECT_TRUE(logic->getResults().empty());
    EXPECT_EQ(canvas->getReferenceCount(), count);
}

TEST_F(ToolLogicTest, LogicEventsCarryTheToolAndAName) {
    std::vector<std::pair<Tool*, std::string>> seen;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener(
        tool_events::kLogicDone, [&seen](engine::EventCustom* event) {
            // The tool and the name are copied out during the call, so the checks below do not
            // rely on the event's data outliving it.
            const auto* data = static_cast<const LogicData*>(event->getUserData());
            seen.emplace_back(data->tool, data->name);
        });
    auto* journal = dynamic_cast<JournalLogic*>(logic);
    ASSERT_NE(journal, nullptr);
    journal->sendLogicEvent(tool_events::kLogicDone, "{eye_l,eye_r}");
    // The listener writes to a local list, so it has to go before the test body returns.
    dispatcher->removeEventListener(listener);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, a);
    EXPECT_EQ(seen[0].second, "{eye_l,eye_r}");
}

TEST_F(ToolLogicTest, TheLogicSeesTheBeanItsToolIsGivenLater) {
    ToolBean bean;
    bean.targetPath = "blusher";
    // The logic was created with the first bean; it has to find the new one without being made
    // again.
    a->setToolBean(bean);
    ASSERT_NE(logic->getBean(), nullptr);
    EXPECT_EQ(logic->getBean()->targetPath, "blusher");
}

TEST_F(ToolLogicTest, ALogicOutlivingItsToolNoLongerReachesIt) {
    // Keeps the logic alive while the tool goes away.
    engine::RefPtr<OperateLogic> kept(logic);
    manager->clear(true);
    a->removeFromParent();
    a = nullptr;
    // The tool has left the manager and the stage by now; clearing the pool drops references still
    // waiting there, so that the tool is really destroyed before the logic is asked for it.
    engine::AutoreleasePool::current().clear();
    EXPECT_EQ(kept->getTool(), nullptr);
    EXPECT_EQ(kept->getNode(), nullptr);
    kept->touchDown(kOnA);  // nothing to reach, nothing breaks
    kept->touchEnd(kOnA);
}

}  // namespace
}  // namespace framework_test
