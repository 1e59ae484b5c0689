/*
 * Drives CMAudioUtil and checks which requests reach the fixture's sound device, in what order,
 * and what is left playing there. The switches and volumes go through UserDefault, so one test
 * writes them with one object and reads them back with another. The random picks draw from the
 * process-wide lrand48 sequence, which those tests seed themselves to compare against draws of
 * their own.
 */
#include "depends/component/CMAudioUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/base/Log.h"

namespace {

using Lines = std::vector<std::string>;

class CMAudioUtilTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The tests name these sounds without the "content/" prefix they are stored under. The
        // files hold plain text, so no check here rests on real audio data.
        for (const char* name : {"sound/bg/home.mp3", "sound/bg/makeup.mp3", "sound/ui/magic.mp3",
                                 "sound/v1.mp3", "sound/v2.mp3", "sound/v3.mp3"}) {
            assets.write(std::string("content/") + name, "sound");
        }
        // Log lines are swallowed during these tests, and TearDown puts the default sink back.
        engine::setLogSink([](const std::string&) {});
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        FrameworkFixture::TearDown();
    }
};

TEST_F(CMAudioUtilTest, SwitchesDefaultToOnAndFullVolume) {
    CMAudioUtil audio;
    audio.loadAudioConfig();
    EXPECT_TRUE(audio.getAudioState());
    EXPECT_TRUE(audio.getVoiceState());
    EXPECT_TRUE(audio.getBgMusicState());
    EXPECT_TRUE(audio.getEffectState());
    EXPECT_FLOAT_EQ(audio.getBgVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.getEffectVolume(), 1.0f);
}

TEST_F(CMAudioUtilTest, SwitchesAreStoredAndReadBackByTheNextLaunch) {
    {
        CMAudioUtil audio;
        audio.loadAudioConfig();
        // This is a toggle: the state defaults to on, so one call leaves it off. The music switch
        // is not touched and must still read true afterwards.
        audio.switchAllAudio();
        audio.setVoiceState(false);
        audio.setEffectState(false);
        audio.setBgVolume(0.5f);
        audio.setEffectVolume(0.25f);
    }
    // Drops the settings object between the two utilities, so the second one has to work from what
    // was stored.
    engine::UserDefault::resetForTests();
    CMAudioUtil next;
    next.loadAudioConfig();
    EXPECT_FALSE(next.getAudioState());
    EXPECT_FALSE(next.getVoiceState());
    EXPECT_TRUE(next.getBgMusicState());
    EXPECT_FALSE(next.getEffectState());
    EXPECT_FLOAT_EQ(next.getBgVolume(), 0.5f);
    EXPECT_FLOAT_EQ(next.getEffectVolume(), 0.25f);
    // The volumes must arrive at the engine as well, not just in the getters.
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getEffectsVolume(), 0.25f);

    engine::UserDefault& settings = engine::UserDefault::getInstance();
    // The fallbacks passed here differ from the expected values, so a key that was never written
    // would fail the check: true against false, 1.0 against 0.5.
    EXPECT_FALSE(settings.getBoolForKey("AllAudio", true));
    EXPECT_FLOAT_EQ(settings.getFloatForKey("BgVolume", 1.0f), 0.5f);
}

TEST_F(CMAudioUtilTest, TheCurrentMusicIsNotRestarted) {
    CMAudioUtil audio;
    audio.loadAudioConfig();
    // Whatever loading the configuration requested is dropped, so the list below holds the music
    // calls alone.
    sound->clearRequests();
    audio.playBackGroundMusic("sound/bg/home.mp3");
    audio.playBackGroundMusic("sound/bg/home.mp3");
    audio.playBackGroundMusic("sound/bg/makeup.mp3");
    audio.playBackGroundMusic("sound/bg/makeup.mp3");
    // Four calls give two requests: a call naming the track that is already current sends nothing.
    EXPECT_EQ(sound->describeRequests(),
              (Lines{"playMusic sound/bg/home.mp3 loop", "playMusic sound/bg/makeup.mp3 loop"}));
}

TEST_F(CMAudioUtilTest, ClearingTheMusicNameStartsTheSameTrackAfresh) {
    CMAudioUtil audio;
    audio.playBackGroundMusic("sound/bg/home.mp3");
    // A repeated name is what makes the second call a no-op. With the name cleared, the same track
    // counts as new and is requested again.
    audio.setBgMusicName("");
    audio.playBackGroundMusic("sound/bg/home.mp3");
    EXPECT_EQ(sound->describeRequests(),
              (Lines{"playMusic sound/bg/home.mp3 loop", "playMusic sound/bg/home.mp3 loop"}));
}

TEST_F(CMAudioUtilTest, WithSoundOffNothingPlaysAndTheMusicComesBackWhenOn) {
    CMAudioUtil audio;
    audio.playBackGroundMusic("sound/bg/home.mp3");
    audio.switchAllAudio();
    EXPECT_FALSE(sound->isMusicPlaying());

    // A refused play returns kNoSound rather than an effect id, for a single effect and for a
    // random pick alike.
    EXPECT_EQ(audio.playEffect("sound/ui/magic.mp3"), CMAudioUtil::kNoSound);
    EXPECT_EQ(audio.playRandomEffect({"sound/v1.mp3", "sound/v2.mp3"}), CMAudioUtil::kNoSound);
    audio.playBackGroundMusic("sound/bg/makeup.mp3");  // remembered, not played
    EXPECT_FALSE(sound->isMusicPlaying());

    audio.switchAllAudio();
    EXPECT_TRUE(audio.getAudioState());
    // The track named while sound was off replaces the earlier one, so makeup.mp3 comes back and
    // not home.mp3.
    EXPECT_EQ(sound->currentMusic(), "sound/bg/makeup.mp3");
    EXPECT_TRUE(sound->isMusicPlaying());
    EXPECT_GT(audio.playEffect("sound/ui/magic.mp3"), 0);
    EXPECT_EQ(sound->describeRequests().front(), "playMusic sound/bg/home.mp3 loop");
}

TEST_F(CMAudioUtilTest, TurningSoundOffStopsRunningEffects) {
    CMAudioUtil audio;
    // The effect loops, so it would not end by itself and an empty active set means it was
    // stopped.
    const int loop = audio.playEffect("sound/ui/magic.mp3", true);
    ASSERT_GT(loop, 0);
    audio.setAudioState(false);
    EXPECT_TRUE(sound->activeEffects().empty());
}

TEST_F(CMAudioUtilTest, TheMusicSwitchAloneSilencesOnlyTheMusic) {
    CMAudioUtil audio;
    audio.playBackGroundMusic("sound/bg/home.mp3");
    audio.setBgMusicState(false);
    // The music switch is separate from the overall one: an effect still gets a real id here, and
    // switching back on resumes the same track without a new play call.
    EXPECT_FALSE(sound->isMusicPlaying());
    EXPECT_GT(audio.playEffect("sound/ui/magic.mp3"), 0);
    audio.setBgMusicState(true);
    EXPECT_EQ(sound->currentMusic(), "sound/bg/home.mp3");
}

TEST_F(CMAudioUtilTest, EffectsAreStoppedByTheirId) {
    CMAudioUtil audio;
    const int first = audio.playEffect("sound/v1.mp3");
    const int second = audio.playEffect("sound/v2.mp3", true);
    audio.stopEffectBySoundId(first);
    // Stopping kNoSound must send no request, so the last one recorded is still the stop for the
    // first effect.
    audio.stopEffectBySoundId(CMAudioUtil::kNoSound);
    EXPECT_EQ(sound->activeEffects(), (std::set<int>{second}));
    EXPECT_EQ(sound->describeRequests().back(), "stopEffect " + std::to_string(first));
}

TEST_F(CMAudioUtilTest, RandomEffectsFollowTheUnseededSequence) {
    const std::vector<std::string> voices{"sound/v1.mp3", "sound/v2.mp3", "sound/v3.mp3"};
    srand48(1234);
    // The expected picks are worked out first, one draw per pick, with the draw modulo 3 as the
    // index into the list.
    Lines expected;
    for (int i = 0; i < 8; ++i)
        expected.push_back(voices[static_cast<size_t>(lrand48()) % 3]);

    // Seeding again rewinds the sequence. The eight picks match just if each call makes exactly
    // one draw and nothing else draws in between.
    srand48(1234);
    CMAudioUtil audio;
    Lines played;
    for (int i = 0; i < 8; ++i) {
        audio.playRandomEffect(voices);
        played.push_back(sound->requests().back().name);
    }
    EXPECT_EQ(played, expected);
    // An empty list has nothing to pick from and gives kNoSound.
    EXPECT_EQ(audio.playRandomEffect({}), CMAudioUtil::kNoSound);
}

TEST_F(CMAudioUtilTest, TheRandomDrawHappensEvenWithSoundOff) {
    CMAudioUtil audio;
    audio.setAudioState(false);
    srand48(99);
    audio.playRandomEffect({"sound/v1.mp3", "sound/v2.mp3"});
    // The silent pick should have used up the first number after the seed, so this reads the
    // second one.
    const long afterSilentPick = lrand48();
    srand48(99);
    // Discards the first number, which leaves the second for the comparison. If a silent pick
    // skipped its draw, later picks would depend on whether sound was on.
    lrand48();
    EXPECT_EQ(afterSilentPick, lrand48());
}

TEST_F(CMAudioUtilTest, TheSharedInstanceIsOne) {
    EXPECT_EQ(CMAudioUtil::getInstance(), CMAudioUtil::getInstance());
}

}  // namespace
