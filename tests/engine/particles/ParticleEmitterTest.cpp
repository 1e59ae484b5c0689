#include "engine/particles/ParticleEmitter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>

#include "ParticleTestData.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleTextureData.h"
#include "engine/particles/Plist.h"
#include "support/LogCapture.h"

using engine::ParticleConfig;
using engine::ParticleEmitter;

namespace {

using testsupport::LogCapture;

ParticleConfig configFrom(const std::map<std::string, std::string>& values) {
    engine::PlistDict dict;
    std::string error;
    ParticleConfig config;
    EXPECT_TRUE(engine::parsePlist(particle_test::plist(values), dict, error)) << error;
    EXPECT_TRUE(engine::readParticleConfig(dict, config, error)) << error;
    return config;
}

TEST(ParticleConfig, ReadsTheCommonKeys) {
    const ParticleConfig c = configFrom(particle_test::fountain());
    EXPECT_EQ(c.maxParticles, 10);
    EXPECT_EQ(c.duration, -1);
    EXPECT_EQ(c.emitterType, ParticleConfig::EmitterType::Gravity);
    EXPECT_FLOAT_EQ(c.emissionRate, 10);
    EXPECT_FLOAT_EQ(c.gravityY, -50);
    EXPECT_FLOAT_EQ(c.startColor.r, 1);
    EXPECT_EQ(c.blendSource, 770u);
    EXPECT_EQ(c.blendDestination, 1u);
    EXPECT_FLOAT_EQ(c.sourceVarianceX, 4);
    EXPECT_FALSE(c.yCoordFlipped);

    auto radius = particle_test::fountain();
    radius["emitterType"] = "1";
    radius["maxRadius"] = "50";
    radius["minRadius"] = "10";
    radius["rotatePerSecond"] = "90";
    radius["yCoordFlipped"] = "-1";
    radius["positionType"] = "2";
    radius["textureFileName"] = "spark.png";
    const ParticleConfig r = configFrom(radius);
    EXPECT_EQ(r.emitterType, ParticleConfig::EmitterType::Radius);
    EXPECT_FLOAT_EQ(r.maxRadius, 50);
    EXPECT_TRUE(r.yCoordFlipped);
    EXPECT_EQ(r.positionType, ParticleConfig::PositionType::Grouped);
    EXPECT_EQ(r.textureFileName, "spark.png");
}

TEST(ParticleConfig, DecodesInlinePictureData) {
    const std::vector<unsigned char> picture = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7};
    auto values = particle_test::fountain();
    values["textureImageData"] = particle_test::base64(particle_test::gzip(picture));
    EXPECT_EQ(configFrom(values).textureImage, picture);

    std::vector<unsigned char> plain;
    ASSERT_TRUE(engine::decodeTextureImageData(particle_test::base64(picture), plain));
    EXPECT_EQ(plain, picture);
}

TEST(ParticleConfig, RejectsMalformedFiles) {
    auto gz = particle_test::gzip({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    gz.resize(gz.size() / 2);
    const auto with = [](const char* key, const char* value) {
        auto values = particle_test::fountain();
        values[key] = value;
        return particle_test::plist(values);
    };
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"empty", ""},
        {"not xml", "maxParticles = 10"},
        {"unclosed", "<plist><dict><key>maxParticles</key><real>10</real>"},
        {"no dict", "<plist><array/></plist>"},
        {"key without value", "<plist><dict><key>maxParticles</key></dict></plist>"},
        {"no particles", with("maxParticles", "0")},
        {"absurdly many particles", with("maxParticles", "1e12")},
        {"blend factor out of range", with("blendFuncSource", "-3")},
        {"number is text", with("speed", "fast")},
        {"unknown emitter", with("emitterType", "3")},
        {"unknown position type", with("positionType", "7")},
        {"picture not base64", with("textureImageData", "@@@@")},
        {"picture cut short", with("textureImageData", particle_test::base64(gz).c_str())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = particle_test::writeTemp("bad.plist", c.xml);
        LogCapture log;
        ParticleConfig config;
        EXPECT_FALSE(engine::loadParticleConfigFile(path, config));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_THAT(log.lines[0], ::testing::HasSubstr(path));
    }
    LogCapture log;
    ParticleConfig config;
    EXPECT_FALSE(engine::loadParticleConfigFile("/no/such/file.plist", config));
    EXPECT_THAT(log.lines, ::testing::ElementsAre(::testing::HasSubstr("/no/such/file.plist")));
}

TEST(ParticleEmitter, CountRisesWithTheRateAndLevelsAtTheLifespan) {
    auto values = particle_test::fountain();
    values["particleLifespan"] = "2";
    values["emissionRate"] = "10";
    ParticleEmitter emitter(configFrom(values));
    std::vector<int> counts;
    for (int frame = 1; frame <= 120; ++frame) {
        emitter.update(1.0f / 60);
        if (frame % 15 == 0) counts.push_back(emitter.particleCount());
    }
    // One every 0.1 s, each living 2 s: never more than the ten allowed.
    EXPECT_THAT(counts, ::testing::ElementsAre(2, 4, 7, 9, 10, 10, 10, 10));
    EXPECT_TRUE(emitter.isActive());
}

TEST(ParticleEmitter, StopsAfterItsDurationAndEmptiesAsParticlesDie) {
    auto values = particle_test::fountain();
    values["duration"] = "0.5";
    ParticleEmitter emitter(configFrom(values));
    for (int i = 0; i < 36; ++i)
        emitter.update(1.0f / 60);
    EXPECT_FALSE(emitter.isActive());
    const int atStop = emitter.particleCount();
    EXPECT_GE(atStop, 4);
    EXPECT_LE(atStop, 6);
    for (int i = 0; i < 60; ++i)
        emitter.update(1.0f / 60);
    EXPECT_EQ(emitter.particleCount(), 0);
    emitter.reset();
    EXPECT_TRUE(emitter.isActive());
    emitter.update(0.25f);
    EXPECT_GT(emitter.particleCount(), 0);
}

TEST(ParticleEmitter, ALifespanOfZeroEmitsUpToTheMaximumAtOnce) {
    auto values = particle_test::fountain();
    values["particleLifespan"] = "0";
    values["particleLifespanVariance"] = "1";
    ParticleEmitter emitter(configFrom(values));
    emitter.update(1.0f / 60);
    // Particles whose variance left them no life are gone at once; the rest are all there.
    EXPECT_GT(emitter.particleCount(), 0);
    int emitted = emitter.particleCount();
    for (int i = 0; i < 5; ++i) {
        emitter.update(1.0f / 60);
        emitted = std::max(emitted, emitter.particleCount());
    }
    EXPECT_LE(emitted, 10);
    EXPECT_GE(emitted, 4);
}

struct DurationCase {
    const char* duration;
    bool activeAfterASecond;
};

class ParticleDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(ParticleDuration, OnlyMinusOneRunsForever) {
    auto values = particle_test::fountain();
    values["duration"] = GetParam().duration;
    ParticleEmitter emitter(configFrom(values));
    emitter.update(1.0f / 60);
    for (int i = 0; i < 60; ++i)
        emitter.update(1.0f / 60);
    EXPECT_EQ(emitter.isActive(), GetParam().activeAfterASecond);
}

INSTANTIATE_TEST_SUITE_P(Durations, ParticleDuration,
                         ::testing::Values(DurationCase{"-1", true}, DurationCase{"-2", false},
                                           DurationCase{"-0.5", false}, DurationCase{"2", true},
                                           DurationCase{"0.5", false}),
                         [](const ::testing::TestParamInfo<DurationCase>& info) {
                             std::string name = info.param.duration;
                             for (char& c : name)
                                 if (c == '-')
                                     c = 'm';
                                 else if (c == '.')
                                     c = 'p';
                             return name;
                         });

TEST(ParticleEmitter, ANegativeDurationOtherThanMinusOneStopsAfterTheFirstUpdate) {
    auto values = particle_test::fountain();
    values["duration"] = "-3";
    ParticleEmitter emitter(configFrom(values));
    EXPECT_TRUE(emitter.isActive());
    emitter.update(1.0f / 60);
    EXPECT_FALSE(emitter.isActive());
}

TEST(ParticleEmitter, GravityAndColourShapeEachParticle) {
    auto values = particle_test::fountain();
    values["sourcePositionVariancex"] = "0";
    values["maxParticles"] = "1";
    values["emissionRate"] = "100";
    ParticleEmitter emitter(configFrom(values));
    emitter.update(0.011f);
    ASSERT_EQ(emitter.particleCount(), 1);
    for (int i = 0; i < 30; ++i)
        emitter.update(1.0f / 60);
    ASSERT_EQ(emitter.particleCount(), 1);
    const engine::Particle& p = emitter.particles()[0];
    EXPECT_NEAR(p.x, 0, 1e-3);
    // Up at 100/s, slowed by 50/s^2, for ~0.51 s.
    EXPECT_GT(p.y, 40);
    EXPECT_LT(p.y, 51);
    EXPECT_LT(p.dirY, 100);
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(p.size, 5, 0.1f);
}

TEST(ParticleEmitter, RadiusEmittersCircleTheSource) {
    auto values = particle_test::fountain();
    values["emitterType"] = "1";
    values["maxRadius"] = "50";
    values["minRadius"] = "50";
    values["rotatePerSecond"] = "90";
    values["maxParticles"] = "1";
    values["sourcePositionVariancex"] = "0";
    values["angle"] = "0";
    values["emissionRate"] = "100";
    ParticleEmitter emitter(configFrom(values));
    emitter.update(0.011f);
    emitter.update(0.5f);
    ASSERT_EQ(emitter.particleCount(), 1);
    const engine::Particle& p = emitter.particles()[0];
    EXPECT_NEAR(std::hypot(p.x, p.y), 50, 1e-2);
}

TEST(ParticleEmitter, SameSeedSameRun) {
    const ParticleConfig config = configFrom(particle_test::fountain());
    ParticleEmitter a(config, 7);
    ParticleEmitter b(config, 7);
    ParticleEmitter c(config, 8);
    for (int i = 0; i < 30; ++i) {
        a.update(1.0f / 60);
        b.update(1.0f / 60);
        c.update(1.0f / 60);
    }
    ASSERT_EQ(a.particleCount(), b.particleCount());
    ASSERT_GT(a.particleCount(), 0);
    bool anyDifferent = false;
    for (int i = 0; i < a.particleCount(); ++i) {
        EXPECT_EQ(a.particles()[i].x, b.particles()[i].x);
        anyDifferent |= a.particles()[i].x != c.particles()[i].x;
    }
    EXPECT_TRUE(anyDifferent);
}

}  // namespace
