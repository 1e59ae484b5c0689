// The six particle effects of the photo scene: switched on and off by the check boxes of the
// particle bar, the fireworks' second emitter, the voices, and names and files that give no
// effect.
#include <string>
#include <vector>

#include "PhotoStage.h"
#include "engine/ui/CheckBox.h"

namespace photo_test {
namespace {

// Drives the photo scene through its particle check boxes and checks the particle systems, sounds
// and log lines that result. A box name such as btn_particle_3 is both the widget to tap and the
// key under which the scene keeps the running effect. Each test opens a settled scene first, then
// switches boxes by number and asks the scene and the recorded sounds what changed. This table is
// indexed by box number minus one, so its order has to match the boxes.
const char* const kEffectFiles[] = {
    "particle/photo_fireworks_downup.plist",
    "particle/photo_heart.plist",
    "particle/particle24.plist",
    "particle/photo_golden_powder.plist",
    "particle/photo_particle2.plist",
    "particle/photo_particle1.plist",
};

class PhotoEffectsTest : public PhotoStage {
protected:
    // Keeps the played sounds whose path begins with the voice prefix, in playing order, so the
    // magic sound and other interface sounds don't count as voices.
    std::vector<std::string> voicesPlayed() const {
        std::vector<std::string> voices;
        for (const std::string& name : effectsPlayed()) {
            if (name.find("sound/model/show/photo_particle_") == 0) voices.push_back(name);
        }
        return voices;
    }
    static std::string box(int n) { return "btn_particle_" + std::to_string(n); }
};

TEST_F(PhotoEffectsTest, EachBoxSwitchesItsOwnEffectOnWithTheMagicSoundAndAVoice) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    for (int n = 1; n <= 6; ++n) {
        // The effects of earlier boxes keep running, so the record is emptied for each box;
        // otherwise the single voice expected below would be two by box 2.
        sound->clearRequests();
        switchEffect(n);
        engine::ParticleSystemQuad* effect = photo->getRunningParticle(box(n));
        ASSERT_NE(effect, nullptr) << n;
        EXPECT_EQ(effect->getParent(), photo->getContentLayer()) << n;
        EXPECT_EQ(effect->getLocalZOrder(), PhotoScene::kEffectZOrder) << n;
        EXPECT_TRUE(played("sound/ui/magic.mp3")) << n;
        EXPECT_EQ(voicesPlayed().size(), 1u) << n;
        // The effect is the one its file describes.
        const auto expected = engine::ParticleSystemQuad::create(kEffectFiles[n - 1]);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(effect->getTotalParticles(), expected->getTotalParticles()) << n;
        EXPECT_EQ(effect->getSourcePosition(), expected->getSourcePosition()) << n;
        auto* checkBox = dynamic_cast<engine::ui::CheckBox*>(widget(box(n)));
        ASSERT_NE(checkBox, nullptr);
        EXPECT_TRUE(checkBox->isSelected()) << n;
    }
    // A particle system starts with no particles; thirty frames give it time to emit some.
    step(30);
    EXPECT_GT(photo->getRunningParticle(box(2))->getParticleCount(), 0);
}

TEST_F(PhotoEffectsTest, FireworksRiseFromTwoEmitters381ApartAndBothGoWhenSwitchedOff) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    switchEffect(1);
    engine::ParticleSystemQuad* first = photo->getRunningParticle(box(1));
    engine::ParticleSystemQuad* second = photo->getExtraEmitter();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(effectsRunningOnStage(), 2);
    EXPECT_EQ(second->getParent(), photo->getContentLayer());
    EXPECT_EQ(second->getLocalZOrder(), PhotoScene::kEffectZOrder);
    // The second emitter is moved by its source position, not its node position: a first source at
    // x = 100 would put the second at 481, at the same height.
    EXPECT_EQ(second->getSourcePosition(), first->getSourcePosition() + Vec2(381, 0));
    EXPECT_EQ(second->getTotalParticles(), first->getTotalParticles());

    switchEffect(1);
    EXPECT_EQ(photo->getRunningParticle(box(1)), nullptr);
    EXPECT_EQ(photo->getExtraEmitter(), nullptr);
    EXPECT_EQ(effectsRunningOnStage(), 0);
}

// The second emitter belongs to no box of its own, so switching off any other effect takes it
// away. The count goes from three (two fireworks emitters and the heart) to one, the first
// fireworks emitter.
TEST_F(PhotoEffectsTest, SwitchingAnotherEffectOffEndsTheSecondFireworksEmitterOnly) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    switchEffect(1);
    switchEffect(2);
    EXPECT_EQ(effectsRunningOnStage(), 3);
    switchEffect(2);
    EXPECT_EQ(photo->getRunningParticle(box(2)), nullptr);
    EXPECT_EQ(photo->getExtraEmitter(), nullptr);
    ASSERT_NE(photo->getRunningParticle(box(1)), nullptr);
    EXPECT_EQ(effectsRunningOnStage(), 1);
}

TEST_F(PhotoEffectsTest, EachVoiceStopsTheOneBefore) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    switchEffect(3);
    const int first = photo->getVoiceId();
    ASSERT_GT(first, 0);
    switchEffect(4);
    EXPECT_NE(photo->getVoiceId(), first);
    // The id has to be gone from the active sounds; a changed voice id alone would not show that
    // the old voice fell silent.
    EXPECT_EQ(sound->activeEffects().count(first), 0u) << "the first voice was stopped";
    EXPECT_EQ(sound->activeEffects().count(photo->getVoiceId()), 1u);
}

TEST_F(PhotoEffectsTest, TheTwoModelsHearTheBadFamilyAndOnlyALaterOneTheGood) {
    struct Case {
        int modelId;
        const char* family;
    };
    for (const Case c : {Case{1, "bad"}, Case{2, "bad"}, Case{3, "good"}}) {
        // The model is set before the scene opens, and a fresh scene is opened for each model, so
        // the six voices counted at the end are that model's alone.
        GameData::getInstance()->setModelId(c.modelId);
        ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
        for (int n = 1; n <= 6; ++n)
            switchEffect(n);
        for (const std::string& voice : voicesPlayed()) {
            const std::string prefix = std::string("sound/model/show/photo_particle_") + c.family;
            ASSERT_EQ(voice.rfind(prefix, 0), 0u) << "model " << c.modelId << ": " << voice;
            // The character right after the family is the voice number, '2' in a name that goes on
            // with bad2. The assertion above guarantees the prefix; a name ending there would give
            // a null character and fail the range check.
            const char number = voice[prefix.size()];
            EXPECT_TRUE(number >= '1' && number <= '3') << voice;
        }
        EXPECT_EQ(voicesPlayed().size(), 6u);
    }
}

TEST_F(PhotoEffectsTest, ABoxNameThatNamesNoEffectStartsNothing) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    // 0 and 7 lie just outside the valid 1 to 6, and x is no number at all.
    for (const char* name : {"btn_particle_0", "btn_particle_7", "btn_particle_x"}) {
        engine::ui::CheckBox* stray = engine::ui::CheckBox::create();
        stray->setName(name);
        // The scene has no such boxes to tap, so the handler is called directly with a stray one.
        photo->onCheckBoxClick(stray, engine::ui::CheckBox::EventType::SELECTED);
        EXPECT_TRUE(logged(std::string(name) + " names no effect")) << name;
    }
    photo->playParticleSystem("btn_particle_9", 9);
    EXPECT_EQ(effectsRunningOnStage(), 0);
    EXPECT_TRUE(effectsPlayed().empty());
}

// A pack whose particle folder is missing.
class PhotoEffectsWithoutParticlesTest : public PhotoEffectsTest {
protected:
    void SetUp() override {
        PhotoEffectsTest::SetUp();
        // Comes after the base set-up, and before the test opens the scene, so the scene finds no
        // particle files.
        usePackWithout({"particle"});
    }
};

TEST_F(PhotoEffectsWithoutParticlesTest, AnEffectWhoseFileDoesNotLoadStartsNothingAndSaysNothing) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    switchEffect(1);
    EXPECT_EQ(photo->getRunningParticle(box(1)), nullptr);
    EXPECT_EQ(photo->getExtraEmitter(), nullptr) << "no second emitter without the first";
    EXPECT_EQ(effectsRunningOnStage(), 0);
    // The voice depends on the effect having loaded; a box without an effect stays without a
    // voice.
    EXPECT_TRUE(voicesPlayed().empty());
    EXPECT_TRUE(logged("effect 1 (particle/photo_fireworks_downup.plist) did not load"));
    // The box stays where the player put it, and a second tap tries again.
    switchEffect(1);
    EXPECT_EQ(effectsRunningOnStage(), 0);
}

}  // namespace
}  // namespace photo_test
