#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/math/BlendFunc.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Texture2D;

// A particle system drawn as one textured quad per particle. Particles are born at the
// node's origin (plus the source position); how they follow the node afterwards is the
// position type: free (they stay where they were born in the world), relative (they follow
// the node's parent), grouped (they move with the node).
class ParticleSystemQuad : public Node {
public:
    using PositionType = ParticleConfig::PositionType;

    // Null (with a log line) when the file is missing or is not a particle plist.
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithConfig(const ParticleConfig& config);
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config);

    // --- emission ---
    void stopSystem();
    void resetSystem();
    bool isActive() const { return _emitter.isActive(); }
    // Stopped and every particle gone.
    bool isFinished() const { return !isActive() && getParticleCount() == 0; }
    int getParticleCount() const { return _emitter.particleCount(); }
    int getTotalParticles() const { return _emitter.config().maxParticles; }
    void setTotalParticles(int total) { _emitter.setTotalParticles(total); }
    // Seconds; -1 emits until stopped.
    float getDuration() const { return _emitter.config().duration; }
    void setDuration(float seconds) { _emitter.config().duration = seconds; }
    float getEmissionRate() const { return _emitter.config().emissionRate; }
    void setEmissionRate(float perSecond) { _emitter.config().emissionRate = perSecond; }
    // Removes itself from its parent once finished.
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    // --- where particles are born and how they follow the node ---
    Vec2 getSourcePosition() const;
    void setSourcePosition(const Vec2& position);
    Vec2 getPosVar() const;
    void setPosVar(const Vec2& variance);
    PositionType getPositionType() const { return _emitter.config().positionType; }
    void setPositionType(PositionType type) { _emitter.config().positionType = type; }

    // --- look ---
    Texture2D* getTexture() const { return _texture.get(); }
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return _blend; }
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }

    // Every setting; changes apply to particles born afterwards.
    ParticleConfig& getConfig() { return _emitter.config(); }
    const ParticleEmitter& getEmitter() const { return _emitter; }
    void setRandomSeed(uint32_t seed) { _emitter.setSeed(seed); }
    // Where a particle is drawn, in the node's space (after the emitter moved on).
    Vec2 drawnPosition(const Particle& particle) const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

    ParticleSystemQuad() = default;

private:
    Vec2 emitterPosition() const;
    bool loadTexture(const std::string& directory, const std::string& key);

    ParticleEmitter _emitter{ParticleConfig{}};
    RefPtr<Texture2D> _texture;
    BlendFunc _blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool _autoRemoveOnFinish = false;
    std::vector<Quad> _quads;
};

}  // namespace engine
