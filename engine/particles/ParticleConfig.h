#pragma once

#include <string>
#include <vector>

namespace engine {

struct PlistDict;

struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
};

// The settings of a particle system, as the particle plist keys give them.
struct ParticleConfig {
    enum class EmitterType { Gravity = 0, Radius = 1 };
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };
    // A finish size or end radius of -1 means "same as at the start".
    static constexpr float kSameAsStart = -1.0f;

    int maxParticles = 0;
    float duration = -1;  // seconds; exactly -1 runs until stopped (any other negative: one update)
    float emissionRate = 0;  // particles a second; maxParticles / lifespan unless given
    EmitterType emitterType = EmitterType::Gravity;
    PositionType positionType = PositionType::Free;

    float angle = 0, angleVariance = 0;
    float lifespan = 0, lifespanVariance = 0;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = 0, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    ParticleColor startColor, startColorVariance, finishColor, finishColorVariance;
    float sourceX = 0, sourceY = 0, sourceVarianceX = 0, sourceVarianceY = 0;

    // Gravity emitters.
    float gravityX = 0, gravityY = 0;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radius emitters.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    unsigned blendSource = 0x0302;       // GL_SRC_ALPHA
    unsigned blendDestination = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    std::string textureFileName;
    // The picture file's bytes (a PNG) when the plist carries it inline.
    std::vector<unsigned char> textureImage;
    // The plist's yCoordFlipped of -1: the picture is stored upside down.
    bool yCoordFlipped = false;
};

// Fills `config` from a plist dictionary. False (with `error` set) when a value has the wrong
// type or the settings cannot make a system (no particles, unknown emitter type, bad inline
// picture data).
bool readParticleConfig(const PlistDict& dict, ParticleConfig& config, std::string& error);

// Reads a particle plist file; a missing or malformed file is logged and gives false.
bool loadParticleConfigFile(const std::string& path, ParticleConfig& config);

}  // namespace engine
