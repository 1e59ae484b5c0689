/*
 * Connects the particle simulation to the scene graph. Loading fills the emitter from a config and
 * then looks for a picture; the scheduled update passes the node's current position to the
 * emitter, and draw() turns the living particles into world-space quads for the renderer. Birth
 * positions and drawing both go through emitterPosition(), which gives the position types their
 * different ways of following the node. Without a texture the simulation still runs, but nothing
 * is drawn.
 */
#include "engine/particles/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/particles/TiffPicture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ResourceText.h"

namespace engine {

// A successful system is autoreleased, so the caller does not delete it. A failed one is deleted
// here, which is harmless if the allocation itself returned null.
ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* system = new (std::nothrow) ParticleSystemQuad();
    if (system && system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

// No picture is loaded on this path, not even one named in the config; the caller has to use
// setTexture() before anything is drawn.
ParticleSystemQuad* ParticleSystemQuad::createWithConfig(const ParticleConfig& config) {
    auto* system = new (std::nothrow) ParticleSystemQuad();
    if (system && system->initWithConfig(config)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    ParticleConfig config;
    if (!loadParticleConfigFile(plistFile, config)) return false;
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(plistFile);
    // Must come before loadTexture(), which reads the picture settings from the emitter's config.
    // A missing picture is only logged and does not make the load fail.
    if (!initWithConfig(config)) return false;
    if (!loadTexture(directoryOf(fullPath), fullPath)) {
        engine::log("Particles: %s has no picture that loads; it draws nothing", plistFile.c_str());
    }
    return true;
}

bool ParticleSystemQuad::initWithConfig(const ParticleConfig& config) {
    if (!Node::init() || config.maxParticles < 1) return false;
    // Replaces the whole emitter, dropping any particles and returning to the default seed of 1. A
    // call to setRandomSeed() therefore belongs after initialisation.
    _emitter = ParticleEmitter(config);
    // Drawing uses this copy, so later changes to the blend go through setBlendFunc() and not
    // through the config.
    _blend = BlendFunc{config.blendSource, config.blendDestination};
    setAnchorPoint(Vec2(0.5f, 0.5f));
    scheduleUpdate();
    return true;
}

// Tries the named file first and the inline picture only if that gives no texture. `directory` is
// put directly in front of the file name, so it must end with a separator unless it is empty.
bool ParticleSystemQuad::loadTexture(const std::string& directory, const std::string& key) {
    const ParticleConfig& config = _emitter.config();
    Texture2D* texture = nullptr;
    if (!config.textureFileName.empty()) {
        const std::string beside = directory + config.textureFileName;
        FileUtils& files = FileUtils::getInstance();
        // Quietly look beside the plist first; the cache logs a picture missing everywhere.
        texture = !directory.empty() && files.isFileExist(beside)
                      ? TextureCache::getInstance().addImage(beside)
                      : TextureCache::getInstance().addImage(config.textureFileName);
    }
    if (!texture && !config.textureImage.empty()) {
        Image image;
        const unsigned char* data = config.textureImage.data();
        const size_t length = config.textureImage.size();
        bool decoded = false;
        // TIFF data has its own decoder; other data goes to Image, which works out the format
        // itself.
        if (looksLikeTiff(data, length)) {
            decoded = decodeTiff(data, length, image);
            if (!decoded)
                log("ParticleSystemQuad: the TIFF picture of %s cannot be read", key.c_str());
        } else {
            decoded = image.initWithImageData(data, length, key + " picture data");
        }
        if (decoded) {
            // The suffix gives the inline picture a cache key of its own, distinct from the
            // plist's path.
            texture = TextureCache::getInstance().addImage(image, key + "#textureImageData");
        }
    }
    // Also runs when nothing loaded, which clears any earlier texture.
    setTexture(texture);
    return texture != nullptr;
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    _texture = RefPtr<Texture2D>(texture);
}

void ParticleSystemQuad::stopSystem() {
    _emitter.stop();
}
void ParticleSystemQuad::resetSystem() {
    _emitter.reset();
}

Vec2 ParticleSystemQuad::getSourcePosition() const {
    return Vec2(_emitter.config().sourceX, _emitter.config().sourceY);
}

void ParticleSystemQuad::setSourcePosition(const Vec2& position) {
    _emitter.config().sourceX = position.x;
    _emitter.config().sourceY = position.y;
}

Vec2 ParticleSystemQuad::getPosVar() const {
    return Vec2(_emitter.config().sourceVarianceX, _emitter.config().sourceVarianceY);
}

void ParticleSystemQuad::setPosVar(const Vec2& variance) {
    _emitter.config().sourceVarianceX = variance.x;
    _emitter.config().sourceVarianceY = variance.y;
}

// The point that new particles are tied to: the node's origin in the world for free, its position
// within the parent for relative, and a constant (0, 0) for grouped, where no correction is
// needed.
Vec2 ParticleSystemQuad::emitterPosition() const {
    switch (getPositionType()) {
        case PositionType::Free:
            return convertToWorldSpace(Vec2(0, 0));
        case PositionType::Relative:
            return getPosition();
        case PositionType::Grouped:
            break;
    }
    return Vec2(0, 0);
}

// Takes back the emitter's movement since birth. A particle with x 5, born with the emitter at 100
// and drawn with it at 130, gives 5 - (130 - 100) = -25, which an unscaled, unrotated node at 130
// puts back at 105. Both positions must be in the same space, so changing the position type while
// particles live shifts them.
Vec2 ParticleSystemQuad::drawnPosition(const Particle& p) const {
    if (getPositionType() == PositionType::Grouped) return Vec2(p.x, p.y);
    const Vec2 at = emitterPosition();
    return Vec2(p.x - (at.x - p.startX), p.y - (at.y - p.startY));
}

void ParticleSystemQuad::onEnter() {
    Node::onEnter();
    // Moved between parents with cleanup, the update was dropped.
    scheduleUpdate();
}

void ParticleSystemQuad::update(float dt) {
    const Vec2 at = emitterPosition();
    _emitter.update(dt, at.x, at.y);
    // A system without a parent is left alone, as there is nothing to remove it from.
    if (_autoRemoveOnFinish && isFinished() && getParent()) {
        unscheduleUpdate();
        // Stay alive to the end of the frame: the scheduler is still calling us.
        retain();
        removeFromParent();
        // Gives back the reference taken by retain() above, but only later, so this object
        // outlives the current call.
        autorelease();
    }
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& nodeToWorld,
                              uint32_t /*flags*/) {
    if (!_texture || _emitter.particleCount() == 0) return;
    const bool premultiplied = _texture->hasPremultipliedAlpha();
    BlendFunc blend = _blend;
    // Premultiplied pictures carry alpha in their colour already.
    if (premultiplied && blend.src == GL_SRC_ALPHA) blend.src = GL_ONE;
    // The node's opacity and colour are applied to the vertices here, so they affect living
    // particles at once.
    const float opacity = getDisplayedOpacity() / 255.0f;
    const Color3B& tint = getDisplayedColor();
    // v0 goes to the upper corners and v1 to the lower ones. Normally these are 0 and 1; a flipped
    // picture swaps them.
    const float v0 = _emitter.config().yCoordFlipped ? 1.0f : 0.0f;
    const float v1 = 1.0f - v0;
    // Clearing keeps the vector's capacity, so the buffer is reused from frame to frame.
    _quads.clear();
    for (const Particle& p : _emitter.particles()) {
        const Vec2 position = drawnPosition(p);
        const float x = position.x;
        const float y = position.y;
        const float half = p.size / 2;
        // The sign makes positive rotations clockwise: 90 degrees turns the offset (1, 0) into (0,
        // -1).
        const float radians = -p.rotation * 3.14159265358979323846f / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const float alpha = std::clamp(p.color.a * opacity, 0.0f, 1.0f);
        // Premultiplied textures need vertex colours scaled by alpha as well, or faded particles
        // would stay too bright. Full red at alpha 0.5 is stored as 128 here, and as 255 for other
        // textures.
        const float factor = premultiplied ? alpha : 1.0f;
        const auto byte = [](float value) {
            // Adding 0.5 rounds to the nearest value instead of cutting off, and the clamp keeps
            // the result within a byte.
            return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        // Turns the offset around the particle's centre in node space first, then applies the
        // node's transform, so the node's own scale and rotation affect the quad too.
        const auto corner = [&](float dx, float dy, float u, float v) {
            const Vec2 world = nodeToWorld.apply(Vec2(x + dx * c - dy * s, y + dx * s + dy * c));
            Vertex vertex;
            vertex.x = world.x;
            vertex.y = world.y;
            vertex.u = u;
            vertex.v = v;
            vertex.r = byte(p.color.r * tint.r / 255.0f * factor);
            vertex.g = byte(p.color.g * tint.g / 255.0f * factor);
            vertex.b = byte(p.color.b * tint.b / 255.0f * factor);
            vertex.a = byte(alpha);
            return vertex;
        };
        // The corners go in as lower left, lower right, upper left, upper right.
        _quads.push_back(Quad{corner(-half, -half, 0, v1), corner(half, -half, 1, v1),
                              corner(-half, half, 0, v0), corner(half, half, 1, v0)});
    }
    renderer.addQuads(_quads.data(), _quads.size(), _texture->getName(), blend, getGlobalZOrder());
}

}  // namespace engine
