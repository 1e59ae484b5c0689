#ifdef MAKEOVER_HAVE_DESKTOP_AUDIO

#include "hosts/desktop/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/ScopedTempDir.h"

namespace {

void appendLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A mono 16-bit PCM WAV file of a tone lasting `seconds`.
std::string toneWav(double seconds) {
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    std::string wav = "RIFF";
    appendLittleEndian(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);
    appendLittleEndian(wav, 1, 2);  // PCM
    appendLittleEndian(wav, 1, 2);  // mono
    appendLittleEndian(wav, rate, 4);
    appendLittleEndian(wav, rate * 2, 4);
    appendLittleEndian(wav, 2, 2);
    appendLittleEndian(wav, 16, 2);
    wav += "data";
    appendLittleEndian(wav, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        appendLittleEndian(
            wav, static_cast<uint16_t>(static_cast<int16_t>(6000 * std::sin(i * 0.1))), 2);
    }
    return wav;
}

class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        _savedRoot = engine::FileUtils::getInstance().getResourceRoot();
        engine::FileUtils::getInstance().setResourceRoot(assets.path());
        assets.write("sound/long.wav", toneWav(5.0));
        assets.write("sound/broken.mp3", "this is no sound at all");
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
        auto backend = SdlMixerAudioBackend::open();
        ASSERT_NE(backend, nullptr);
        mixer = backend.get();
        engine::AudioEngine::getInstance().setBackend(std::move(backend));
    }
    void TearDown() override {
        engine::AudioEngine::getInstance().setBackend(nullptr);
        engine::setLogSink(nullptr);
        engine::FileUtils::getInstance().setResourceRoot(_savedRoot);
    }
    static engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

    testsupport::ScopedTempDir assets;
    SdlMixerAudioBackend* mixer = nullptr;
    std::vector<std::string> logged;

private:
    std::string _savedRoot;
};

TEST_F(SdlMixerAudioBackendTest, MusicPlaysPausesResumesAndStops) {
    audio().playBackgroundMusic("sound/long.wav");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudioBackendTest, EffectsAreStoppedByTheirOwnId) {
    const int first = audio().playEffect("sound/long.wav", true);
    const int second = audio().playEffect("sound/long.wav");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    EXPECT_TRUE(mixer->isEffectPlaying(first));
    EXPECT_TRUE(mixer->isEffectPlaying(second));

    audio().stopEffect(first);
    EXPECT_FALSE(mixer->isEffectPlaying(first));
    EXPECT_TRUE(mixer->isEffectPlaying(second));
    audio().stopAllEffects();
    EXPECT_FALSE(mixer->isEffectPlaying(second));
}

TEST_F(SdlMixerAudioBackendTest, UndecodableAndMissingFilesAreLoggedAndPlayNothing) {
    EXPECT_EQ(audio().playEffect("sound/broken.mp3"), engine::AudioEngine::kInvalidId);
    EXPECT_EQ(audio().playEffect("sound/none.mp3"), engine::AudioEngine::kInvalidId);
    audio().playBackgroundMusic("sound/broken.mp3");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getCurrentBackgroundMusic(), "");
    EXPECT_GE(logged.size(), 3u);
}

}  // namespace

#endif  // MAKEOVER_HAVE_DESKTOP_AUDIO
