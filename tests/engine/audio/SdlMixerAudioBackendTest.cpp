/*
 * Runs the engine through the real SDL2_mixer backend, and is compiled only when desktop audio is
 * available. The fixture selects SDL's dummy driver, so no sound hardware is needed, and writes a
 * generated tone and an undecodable file as assets. Tests then go through AudioEngine and ask the
 * mixer itself whether an effect is playing. The last test stands outside the fixture: it opens
 * the backend with no device to find and checks what is logged and printed.
 */
#ifdef MAKEOVER_HAVE_DESKTOP_AUDIO

#include "hosts/desktop/SdlMixerAudioBackend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/ScopedTempDir.h"

namespace {

// Writes the low byte first whatever the byte order of the host, as WAV requires. For example
// 22050 is 0x5622, so four bytes come out as 22 56 00 00.
void appendLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A mono 16-bit PCM WAV file of a tone lasting `seconds`.
std::string toneWav(double seconds) {
    const uint32_t rate = 22050;
    // Five seconds give 110250 samples, which is 220500 bytes of data at two bytes each.
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first eight bytes: 36 more header bytes plus the data, so
    // 220536 for five seconds.
    appendLittleEndian(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);
    appendLittleEndian(wav, 1, 2);  // PCM
    appendLittleEndian(wav, 1, 2);  // mono
    appendLittleEndian(wav, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // one channel of 16 bits and must change together with it.
    appendLittleEndian(wav, rate * 2, 4);
    appendLittleEndian(wav, 2, 2);
    appendLittleEndian(wav, 16, 2);
    wav += "data";
    appendLittleEndian(wav, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        // The cast through int16_t keeps the bit pattern of negative samples, so -1 is written as
        // FF FF. An amplitude of 6000 stays far inside the 16-bit range.
        appendLittleEndian(
            wav, static_cast<uint16_t>(static_cast<int16_t>(6000 * std::sin(i * 0.1))), 2);
    }
    return wav;
}

class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before open(), because SDL reads the driver name when audio is
        // initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        _savedRoot = engine::FileUtils::getInstance().getResourceRoot();
        engine::FileUtils::getInstance().setResourceRoot(assets.path());
        // Long enough that the tone is still playing when the checks look at it, even when it is
        // not looped.
        assets.write("sound/long.wav", toneWav(5.0));
        assets.write("sound/broken.mp3", "this is no sound at all");
        // Installed before the backend reaches the engine, so the line announcing the backend is
        // captured for the test that looks for it.
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
        auto backend = SdlMixerAudioBackend::open();
        // A failure here ends SetUp and skips the test body, but TearDown still runs, which is why
        // the old root is saved earlier.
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

// Both effects play the same file, so only the id can tell them apart: stopping the looping one
// must leave the other running.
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

// The broken file exists and fails at decoding, while the other fails at lookup. Callers see the
// same invalid id for both.
TEST_F(SdlMixerAudioBackendTest, UndecodableAndMissingFilesAreLoggedAndPlayNothing) {
    EXPECT_EQ(audio().playEffect("sound/broken.mp3"), engine::AudioEngine::kInvalidId);
    EXPECT_EQ(audio().playEffect("sound/none.mp3"), engine::AudioEngine::kInvalidId);
    audio().playBackgroundMusic("sound/broken.mp3");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getCurrentBackgroundMusic(), "");
    // A lower bound, since the sink was already in place during SetUp and may hold other lines as
    // well.
    EXPECT_GE(logged.size(), 3u);
}

TEST_F(SdlMixerAudioBackendTest, TheEngineSaysWhichBackendPlaysTheSound) {
    bool said = false;
    for (const std::string& line : logged)
        said = said || line == "AudioEngine: sound through SDL2_mixer on the dummy audio driver";
    EXPECT_TRUE(said);
}

// Standard error of this process into a file while it lives.
class StandardErrorCapture {
public:
    StandardErrorCapture() : _path(_dir.path() + "stderr.txt") {
        // Text still buffered from before the capture must go to the old destination, not into the
        // file.
        std::fflush(stderr);
        // The duplicate keeps the original destination open, so finish() can put it back after
        // descriptor 2 has been pointed at the file.
        _saved = ::dup(STDERR_FILENO);
        const int file = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    // What was written; standard error is put back.
    std::string finish() {
        // Flushed while descriptor 2 still refers to the file; later the text would reach the
        // terminal instead.
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
        return _dir.read("stderr.txt");
    }

private:
    testsupport::ScopedTempDir _dir;
    std::string _path;
    int _saved = -1;
};

// No sound card: ALSA is given an empty configuration, so it knows no device, whatever the
// machine has.
TEST(SdlMixerWithoutADevice, SaysOnceThatSoundIsOffAndWhyAndNothingElse) {
    testsupport::ScopedTempDir dir;
    const std::string config = dir.write("empty-alsa.conf", "");
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });

    // The capture covers just the open() call, so messages from the checks below are not
    // redirected.
    StandardErrorCapture capture;
    const auto backend = SdlMixerAudioBackend::open();
    const std::string printed = capture.finish();
    engine::setLogSink(nullptr);
    unsetenv("ALSA_CONFIG_PATH");
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    EXPECT_EQ(backend, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(lines[0].rfind("audio: sound is off: ", 0), 0u) << lines[0];
    EXPECT_EQ(printed, lines[0] + "\n") << "only the one line reaches the terminal";
}

}  // namespace

#endif  // MAKEOVER_HAVE_DESKTOP_AUDIO
