#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/ParticleConfig.h"

namespace engine {

struct Particle {
    float x = 0, y = 0;            // relative to where the emitter was when it was born
    float startX = 0, startY = 0;  // the emitter's position at birth (free and relative)
    ParticleColor color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity emitters.
    float dirX = 0, dirY = 0, radialAcceleration = 0, tangentialAcceleration = 0;
    // Radius emitters.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

// The simulation of a particle system, without drawing: emits, moves and ages particles.
// Randomness comes from its own seeded generator, so a run repeats exactly.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleConfig config, uint32_t seed = 1);

    // `emitterX/Y`: where the emitter is now, in the space the position type counts in.
    void update(float delta, float emitterX = 0, float emitterY = 0);

    void stop();
    void reset();
    bool isActive() const { return _active; }
    bool isFull() const { return particleCount() >= _config.maxParticles; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    float elapsed() const { return _elapsed; }

    ParticleConfig& config() { return _config; }
    const ParticleConfig& config() const { return _config; }
    // Changing the total drops the particles beyond it.
    void setTotalParticles(int total);
    void setSeed(uint32_t seed) { _random = seed ? seed : 1; }

private:
    float random11();
    void emit(float emitterX, float emitterY);
    void advance(Particle& p, float delta) const;

    ParticleConfig _config;
    std::vector<Particle> _particles;
    uint32_t _random;
    float _emitCounter = 0;
    float _elapsed = 0;
    bool _active = true;
};

}  // namespace engine
