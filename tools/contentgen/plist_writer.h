// Particle systems as Apple property lists with the common particle keys.
#pragma once

#include <string>

#include "pack.h"
#include "png_canvas.h"

namespace contentgen {

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleConfig {
    int maxParticles = 40;
    float duration = -1;  // seconds; -1 emits for ever
    int emitterType = 0;  // 0 gravity, 1 radius
    float angle = 90, angleVariance = 30;
    float speed = 120, speedVariance = 40;
    float lifespan = 1.2f, lifespanVariance = 0.4f;
    float startSize = 32, startSizeVariance = 8;
    float finishSize = 12, finishSizeVariance = 4;
    float gravityX = 0, gravityY = -60;
    float sourceX = 0, sourceY = 0;  // where it emits, in its parent's space
    float positionVarianceX = 20, positionVarianceY = 10;
    float rotationStart = 0, rotationStartVariance = 30;
    float rotationEnd = 0, rotationEndVariance = 90;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    int blendSource = 770;       // GL_SRC_ALPHA
    int blendDestination = 771;  // GL_ONE_MINUS_SRC_ALPHA
};

// `textureFileName` is written as given: a picture beside the plist.
std::string particlePlist(const ParticleConfig& config, const std::string& textureFileName);

// Writes `plistPath` and its texture beside it.
void writeParticle(Pack& pack, const std::string& plistPath, const ParticleConfig& config,
                   const std::string& textureFileName, const Canvas& texture);

}  // namespace contentgen
