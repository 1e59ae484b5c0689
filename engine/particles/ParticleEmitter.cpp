/*
 * Simulates particles without drawing them. An update first emits new particles while the emitter
 * is active, then ages all living ones, removing those whose time is up and moving the rest.
 * Emission turns the config's base values and variances into a start state and per-second rates of
 * change, which advance() then applies. Stopping ends only the emission, so update() must still be
 * called for the remaining particles to die out. The random draws come from one sequence, so their
 * order is part of a repeatable run.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kRadians = 3.14159265358979323846f / 180.0f;

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}
}  // namespace

// A seed of 0 is replaced by 1, because xorshift maps 0 to 0 and would return the same number
// forever.
ParticleEmitter::ParticleEmitter(ParticleConfig config, uint32_t seed)
    : _config(std::move(config)), _random(seed ? seed : 1) {
    _particles.reserve(static_cast<size_t>(std::max(0, _config.maxParticles)));
}

float ParticleEmitter::random11() {
    // xorshift32: small, fast and the same on every platform.
    _random ^= _random << 13;
    // The state is never 0, as these steps turn a non-zero state into another non-zero one.
    // Changing the shifts or their order would change the seeded runs.
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // Scales the state to the range -1 to 1: a state of 2147483648 gives about 0. A setting with
    // base 10 and variance 3 thus falls between 7 and 13.
    return static_cast<float>(_random) / 4294967295.0f * 2.0f - 1.0f;
}

void ParticleEmitter::stop() {
    _active = false;
    _elapsed = _config.duration;
    _emitCounter = 0;
}

void ParticleEmitter::reset() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

// Shrinking cuts from the back of the vector. Since removal in update() moves particles around,
// the ones dropped are not always the youngest.
void ParticleEmitter::setTotalParticles(int total) {
    _config.maxParticles = std::max(0, total);
    if (particleCount() > _config.maxParticles) _particles.resize(_config.maxParticles);
}

void ParticleEmitter::emit(float emitterX, float emitterY) {
    const ParticleConfig& c = _config;
    Particle p;
    p.timeToLive = std::max(0.0f, c.lifespan + c.lifespanVariance * random11());
    p.x = c.sourceX + c.sourceVarianceX * random11();
    p.y = c.sourceY + c.sourceVarianceY * random11();
    p.startX = emitterX;
    p.startY = emitterY;

    // Braced initialisation evaluates from left to right, so the four draws happen in the order r,
    // g, b, a with any compiler.
    const auto pick = [this](const ParticleColor& base, const ParticleColor& variance) {
        return ParticleColor{
            clamp01(base.r + variance.r * random11()), clamp01(base.g + variance.g * random11()),
            clamp01(base.b + variance.b * random11()), clamp01(base.a + variance.a * random11())};
    };
    const ParticleColor start = pick(c.startColor, c.startColorVariance);
    const ParticleColor end = pick(c.finishColor, c.finishColorVariance);
    // Divisor for the rates below. A particle with no lifetime uses 1 to avoid dividing by zero,
    // and is removed later in the same update.
    const float life = p.timeToLive > 0 ? p.timeToLive : 1.0f;
    p.color = start;
    // Change per second: alpha going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * random11());
    // The marker is compared before any variance is added. When it matches, deltaSize stays 0 and
    // one random draw is skipped.
    if (c.finishSize != ParticleConfig::kSameAsStart) {
        const float endSize = std::max(0.0f, c.finishSize + c.finishSizeVariance * random11());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = c.rotationStart + c.rotationStartVariance * random11();
    const float endRotation = c.rotationEnd + c.rotationEndVariance * random11();
    p.deltaRotation = (endRotation - p.rotation) / life;

    const float angle = c.angle + c.angleVariance * random11();
    if (c.emitterType == ParticleConfig::EmitterType::Gravity) {
        const float speed = c.speed + c.speedVariance * random11();
        p.dirX = std::cos(angle * kRadians) * speed;
        p.dirY = std::sin(angle * kRadians) * speed;
        p.radialAcceleration = c.radialAcceleration + c.radialAccelerationVariance * random11();
        p.tangentialAcceleration =
            c.tangentialAcceleration + c.tangentialAccelerationVariance * random11();
    } else {
        // For this type `radius` starts at the maximum and moves towards the minimum, which may
        // also be the larger of the two.
        p.radius = c.maxRadius + c.maxRadiusVariance * random11();
        p.angle = angle * kRadians;
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVariance * random11());
        if (c.minRadius != ParticleConfig::kSameAsStart) {
            const float endRadius = c.minRadius + c.minRadiusVariance * random11();
            p.deltaRadius = (endRadius - p.radius) / life;
        }
        // Replaces the position set from the source settings above, so those have no effect on
        // radius emitters. The minus signs put angle 0 on the left: a radius of 100 gives (-100,
        // 0).
        p.x = -std::cos(p.angle) * p.radius;
        p.y = -std::sin(p.angle) * p.radius;
    }
    _particles.push_back(p);
}

void ParticleEmitter::advance(Particle& p, float delta) const {
    const ParticleConfig& c = _config;
    if (c.emitterType == ParticleConfig::EmitterType::Gravity) {
        float radialX = 0;
        float radialY = 0;
        const float length = std::sqrt(p.x * p.x + p.y * p.y);
        // At the centre there is no outward direction; the radial vector stays (0, 0), which
        // avoids dividing by zero and leaves only gravity acting.
        if (length > 0) {
            radialX = p.x / length;
            radialY = p.y / length;
        }
        // The outward direction turned by 90 degrees counter-clockwise: at (10, 0) outward is (1,
        // 0) and the tangent is (0, 1).
        const float tangentialX = -radialY * p.tangentialAcceleration;
        const float tangentialY = radialX * p.tangentialAcceleration;
        p.dirX += (radialX * p.radialAcceleration + tangentialX + c.gravityX) * delta;
        p.dirY += (radialY * p.radialAcceleration + tangentialY + c.gravityY) * delta;
        // Uses the velocity just updated; moving before accelerating would give different paths.
        p.x += p.dirX * delta;
        p.y += p.dirY * delta;
    } else {
        p.angle += p.degreesPerSecond * kRadians * delta;
        p.radius += p.deltaRadius * delta;
        p.x = -std::cos(p.angle) * p.radius;
        p.y = -std::sin(p.angle) * p.radius;
    }
    p.color.r = clamp01(p.color.r + p.deltaColor.r * delta);
    p.color.g = clamp01(p.color.g + p.deltaColor.g * delta);
    p.color.b = clamp01(p.color.b + p.deltaColor.b * delta);
    p.color.a = clamp01(p.color.a + p.deltaColor.a * delta);
    p.size = std::max(0.0f, p.size + p.deltaSize * delta);
    p.rotation += p.deltaRotation * delta;
}

void ParticleEmitter::update(float delta, float emitterX, float emitterY) {
    if (delta < 0) delta = 0;
    if (_active) {
        if (_config.emissionRate > 0) {
            // An infinite rate gives an interval of 0, so the loop below then ends only when the
            // emitter is full.
            const float interval = 1.0f / _config.emissionRate;
            // No time is saved up while full, which prevents a burst once places free up. At 50 a
            // second the interval is 0.02, so a step of 0.05 emits two particles and carries 0.01
            // over.
            if (!isFull()) _emitCounter += delta;
            while (!isFull() && _emitCounter > interval) {
                emit(emitterX, emitterY);
                _emitCounter -= interval;
            }
        }
        _elapsed += delta;
        // Checked after emitting, so the update that passes the end of the duration still emits.
        if (_config.duration != -1 && _config.duration < _elapsed) stop();
    }
    // Particles born in this update are also aged by the full delta.
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.timeToLive -= delta;
        if (p.timeToLive > 0) {
            advance(p, delta);
            ++i;
            continue;
        }
        // The last particle takes the dead one's place: removal stays cheap.
        p = _particles.back();
        // The index is not advanced here, because the particle moved into this place has not been
        // aged yet.
        _particles.pop_back();
    }
}

}  // namespace engine
