/*
 * Drives the AudioEngine singleton with a backend that plays nothing and keeps each request, then
 * compares the requests, written out as text, with an expected list. The fixture points resource
 * lookup at a temporary directory with three small files, so resolved paths are predictable. The
 * engine, the resource root and the log sink are shared by the whole process, so what SetUp
 * replaces has to be put back in TearDown or it would leak into the next test.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/ScopedTempDir.h"

namespace {

using engine::AudioEngine;
using engine::RecordingAudioBackend;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the next line replaces the root, since TearDown needs the old value.
        _savedRoot = engine::FileUtils::getInstance().getResourceRoot();
        engine::FileUtils::getInstance().setResourceRoot(assets.path());
        assets.write("sound/bg.mp3", "music");
        assets.write("sound/other.mp3", "music");
        assets.write("sound/click.mp3", "effect");
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move, because the unique_ptr is null afterwards. The engine owns the
        // backend, so this pointer is good only until another backend is installed.
        recording = backend.get();
        audio().setBackend(std::move(backend));
        // Installing a backend sends it the current volumes. Dropping those requests lets each
        // expected list start with the test's own first call.
        recording->clearRequests();
        // Installed after the backend, so a line about the backend change in SetUp cannot upset
        // tests that check `logged` exactly.
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        // The sink captures `this`, so it goes before the backend change below can log and before
        // the fixture is destroyed.
        engine::setLogSink(nullptr);
        audio().setBackend(nullptr);
        // The volumes live in the engine and survive a backend change, so a test that alters them
        // would otherwise affect later ones.
        audio().setBackgroundMusicVolume(1.0f);
        audio().setEffectsVolume(1.0f);
        engine::FileUtils::getInstance().setResourceRoot(_savedRoot);
    }
    static AudioEngine& audio() { return AudioEngine::getInstance(); }

    testsupport::ScopedTempDir assets;
    RecordingAudioBackend* recording = nullptr;
    std::vector<std::string> logged;

private:
    std::string _savedRoot;
};

TEST_F(AudioEngineTest, EffectsGetFreshIdsAndAreRecordedInOrder) {
    const int first = audio().playEffect("sound/click.mp3");
    const int second = audio().playEffect("sound/click.mp3", true);
    audio().stopEffect(first);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    const int third = audio().playEffect("sound/bg.mp3");
    audio().stopAllEffects();

    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GT(third, second);
    const std::vector<std::string> expected{
        "playEffect " + std::to_string(first) + " sound/click.mp3",
        "playEffect " + std::to_string(second) + " sound/click.mp3 loop",
        "stopEffect " + std::to_string(first),
        "pauseAllEffects",
        "resumeAllEffects",
        "playEffect " + std::to_string(third) + " sound/bg.mp3",
        "stopAllEffects",
    };
    EXPECT_EQ(recording->describeRequests(), expected);
    // The resolved path is the resource root followed directly by the requested name.
    EXPECT_EQ(recording->requests()[0].resolved, assets.path() + "sound/click.mp3");
    EXPECT_TRUE(recording->activeEffects().empty());
}

// A failed lookup still reaches the backend as a request marked missing, with -1 as the effect's
// id, and each of the two failures logs one line.
TEST_F(AudioEngineTest, AMissingSoundIsLoggedRecordedAndPlaysNothing) {
    const int id = audio().playEffect("sound/none.mp3");
    audio().playBackgroundMusic("sound/none_bg.mp3");

    EXPECT_EQ(id, AudioEngine::kInvalidId);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getCurrentBackgroundMusic(), "");
    // The music request says "loop" although the call gave no such argument: looping is the
    // default for music, while effects play once unless told otherwise.
    const std::vector<std::string> expected{"playEffect -1 sound/none.mp3 missing",
                                            "playMusic sound/none_bg.mp3 loop missing"};
    EXPECT_EQ(recording->describeRequests(), expected);
    EXPECT_EQ(recording->requests()[0].resolved, "missing");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("sound/none.mp3"), std::string::npos);

    audio().stopEffect(id);  // an invalid id reaches no backend
    EXPECT_EQ(recording->requests().size(), 2u);
}

TEST_F(AudioEngineTest, OneMusicTrackPausesResumesAndIsReplaced) {
    audio().playBackgroundMusic("sound/bg.mp3");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    // Starting a second track replaces the first directly: the expected list has no "stopMusic"
    // between the two "playMusic" entries.
    audio().playBackgroundMusic("sound/other.mp3", false);
    EXPECT_EQ(recording->currentMusic(), "sound/other.mp3");
    EXPECT_EQ(audio().getCurrentBackgroundMusic(), "sound/other.mp3");
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getCurrentBackgroundMusic(), "");

    const std::vector<std::string> expected{"playMusic sound/bg.mp3 loop", "pauseMusic",
                                            "resumeMusic", "playMusic sound/other.mp3",
                                            "stopMusic"};
    EXPECT_EQ(recording->describeRequests(), expected);
}

// Volumes are held to 0..1, so 1.5 becomes 1 and -0.5 becomes 0. A new backend is told both values
// at once, without any setter being called again.
TEST_F(AudioEngineTest, VolumesAreClampedAndCarriedToANewBackend) {
    audio().setBackgroundMusicVolume(1.5f);
    audio().setEffectsVolume(-0.5f);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.0f);
    audio().setEffectsVolume(0.25f);

    auto next = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend* nextRecording = next.get();
    audio().setBackend(std::move(next));
    const std::vector<std::string> expected{"musicVolume 1.00", "effectsVolume 0.25"};
    EXPECT_EQ(nextRecording->describeRequests(), expected);
}

// A backend that plays nothing and names itself.
class NamedBackend : public RecordingAudioBackend {
public:
    std::string describe() const override { return "a test speaker"; }
};

// Three changes give two lines. The second backend describes itself like the first, so nothing is
// logged for it, and a null backend makes the engine fall back to a recording one, which is
// announced.
TEST_F(AudioEngineTest, SaysWhichBackendPlaysTheSoundWhenItChanges) {
    audio().setBackend(std::make_unique<NamedBackend>());
    audio().setBackend(std::make_unique<NamedBackend>());
    audio().setBackend(nullptr);
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "AudioEngine: sound through a test speaker",
                          "AudioEngine: sound through the recording backend (nothing is heard)"}));
}

}  // namespace
