/*
 * Gives each test its own folders, settings and sound recorder by redirecting the engine's shared
 * services in SetUp and putting them back in TearDown. A derived fixture that overrides either
 * must call the one here.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/ScopedTempDir.h"

// A temporary asset root (with the game's "content/" and "studio/" search paths), a temporary
// writable folder with a fresh settings store, and a recording sound system.
class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // Read before it is overwritten, so that TearDown can restore it.
        _savedRoot = files.getResourceRoot();
        files.setResourceRoot(assets.path());
        files.setSearchPaths({"content/", "studio/"});
        files.setWritablePath(writable.path());
        // Follows the change of writable path, so that the settings start over with the temporary
        // folder in place.
        engine::UserDefault::resetForTests();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        sound = backend.get();
        engine::AudioEngine::getInstance().setBackend(std::move(backend));
        sound->clearRequests();
    }
    void TearDown() override {
        // The engine owns the recorder, so sound must not be used after this.
        engine::AudioEngine::getInstance().setBackend(nullptr);
        engine::AudioEngine::getInstance().setBackgroundMusicVolume(1.0f);
        engine::AudioEngine::getInstance().setEffectsVolume(1.0f);
        engine::UserDefault::resetForTests();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setWritablePath("");
        files.setSearchPaths({});
        files.setResourceRoot(_savedRoot);
    }

    // As members, both folders last until the fixture is destroyed, which is after TearDown.
    testsupport::ScopedTempDir assets;
    testsupport::ScopedTempDir writable;
    engine::RecordingAudioBackend* sound = nullptr;

private:
    std::string _savedRoot;
};
