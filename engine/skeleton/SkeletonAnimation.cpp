/*
 * Puts a skeleton on stage as a node: loads its data and atlas, advances its animations and
 * submits its slots to the renderer. Each update moves the tracks on, applies them to the
 * skeleton, then refreshes world transforms and region corners; draw reads those transforms and
 * turns attachments into tinted quads or triangles. The skeleton and the animation state are built
 * from one shared data object and exist only after a successful init, which the track and pose
 * methods rely on. Changes to the local pose reach the drawing once updateWorldTransform has run.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/AtlasTextures.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {
namespace spine {

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonJson,
                                                         const std::string& atlasFile,
                                                         float scale) {
    // A null from nothrow new and a failed init share the delete path, since deleting null does
    // nothing; only a fully initialised node is autoreleased.
    auto* node = new (std::nothrow) SkeletonAnimation();
    if (node && node->initWithJsonFile(skeletonJson, atlasFile, scale)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<SkeletonData> data,
                                                     std::shared_ptr<Atlas> atlas) {
    auto* node = new (std::nothrow) SkeletonAnimation();
    if (node && node->initWithData(std::move(data), std::move(atlas))) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool SkeletonAnimation::initWithJsonFile(const std::string& skeletonJson,
                                         const std::string& atlasFile, float scale) {
    std::shared_ptr<Atlas> atlas =
        Atlas::createFromFile(atlasFile, TextureCacheAtlasLoader::shared());
    if (!atlas) {
        engine::log("SkeletonAnimation: no atlas %s for %s", atlasFile.c_str(),
                    skeletonJson.c_str());
        return false;
    }
    for (const auto& page : atlas->getPages())
        applyPageSettings(*page);
    // The reader borrows the atlas by raw pointer; ownership moves on only afterwards, in the call
    // below.
    auto data = readSkeletonJsonFile(skeletonJson, atlas.get(), scale);
    if (!data) return false;
    return initWithData(std::move(data), std::move(atlas));
}

bool SkeletonAnimation::initWithData(std::shared_ptr<SkeletonData> data,
                                     std::shared_ptr<Atlas> atlas) {
    if (!data || !Node::init()) return false;
    _atlas = std::move(atlas);
    _data = std::move(data);
    _skeleton = std::make_unique<Skeleton>(_data);
    _state = std::make_unique<AnimationState>(_data);
    // Gives slots that show a region their corners at once, before the first update.
    updateWorldTransform();
    scheduleUpdate();
    return true;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    return _state->setAnimation(trackIndex, name, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop,
                                            float delay) {
    return _state->addAnimation(trackIndex, name, loop, delay);
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    return _state->getCurrent(trackIndex);
}

void SkeletonAnimation::clearTracks() {
    _state->clearTracks();
}
void SkeletonAnimation::clearTrack(int trackIndex) {
    _state->clearTrack(trackIndex);
}

void SkeletonAnimation::setStartListener(AnimationState::TrackListener listener) {
    _state->setStartListener(std::move(listener));
}
void SkeletonAnimation::setEndListener(AnimationState::TrackListener listener) {
    _state->setEndListener(std::move(listener));
}
void SkeletonAnimation::setCompleteListener(AnimationState::CompleteListener listener) {
    _state->setCompleteListener(std::move(listener));
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!_skeleton->setSkin(name)) {
        engine::log("SkeletonAnimation: no skin %s", name.c_str());
        return false;
    }
    return true;
}

bool SkeletonAnimation::setAttachment(const std::string& slotName,
                                      const std::string& attachmentName) {
    return _skeleton->setAttachment(slotName, attachmentName);
}

Attachment* SkeletonAnimation::getAttachment(const std::string& slotName,
                                             const std::string& name) const {
    const int slot = _skeleton->findSlotIndex(slotName);
    return slot < 0 ? nullptr : _skeleton->getAttachment(slot, name);
}

void SkeletonAnimation::setToSetupPose() {
    _skeleton->setToSetupPose();
}
void SkeletonAnimation::setBonesToSetupPose() {
    _skeleton->setBonesToSetupPose();
}
void SkeletonAnimation::setSlotsToSetupPose() {
    _skeleton->setSlotsToSetupPose();
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Taken off a stage with cleanup (moved to another scene), the update was dropped.
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    // The order matters: apply poses from the track times just advanced, and world transforms are
    // computed from the local pose it leaves. Refreshing the transforms before apply would draw
    // the figure one update behind.
    _state->update(dt);
    _state->apply(*_skeleton);
    updateWorldTransform();
}

void SkeletonAnimation::updateWorldTransform() {
    _skeleton->updateWorldTransform();
    recordRegionCorners();
}

// Needs current bone world transforms. Only slots showing a region are written; the others keep
// the quad they had.
void SkeletonAnimation::recordRegionCorners() {
    float corners[8];
    for (Slot* slot : _skeleton->getDrawOrder()) {
        Attachment* attachment = slot->getAttachment();
        if (!attachment || attachment->getType() != AttachmentType::Region) continue;
        static_cast<RegionAttachment*>(attachment)->computeWorldVertices(slot->getBone(), corners);
        slot->setLastDrawnQuad(corners);
    }
}

// Recomputes vertices from the current bone transforms instead of using the recorded corners, so
// meshes count as well. Extreme corners at (-10, 0) and (30, 50) give a box at (-10, 0) sized 40
// by 50.
Rect SkeletonAnimation::getSkeletonBounds() const {
    // The box starts inside out, so the first vertex sets both ends of each axis; if no vertex
    // comes, minX stays above maxX and an empty rect is returned.
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = -minX;
    float maxY = -minX;
    std::vector<float> vertices;
    for (const Slot* slot : _skeleton->getDrawOrder()) {
        const Attachment* attachment = slot->getAttachment();
        if (!attachment) continue;
        if (attachment->getType() == AttachmentType::Region) {
            // The buffer is shared between slots and resized to each attachment, so the loop below
            // reads no floats left by a larger one.
            vertices.resize(8);
            static_cast<const RegionAttachment*>(attachment)
                ->computeWorldVertices(slot->getBone(), vertices.data());
        } else if (attachment->getType() == AttachmentType::Mesh) {
            const auto* mesh = static_cast<const MeshAttachment*>(attachment);
            vertices.resize(mesh->worldVerticesLength);
            mesh->computeWorldVertices(*slot, vertices.data());
        } else {
            continue;
        }
        for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
            minX = std::min(minX, vertices[i]);
            maxX = std::max(maxX, vertices[i]);
            minY = std::min(minY, vertices[i + 1]);
            maxY = std::max(maxY, vertices[i + 1]);
        }
    }
    if (minX > maxX) return Rect(0, 0, 0, 0);
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect SkeletonAnimation::getBoundingBox() const {
    const Rect bounds = getSkeletonBounds();
    // Both sizes must be zero to fall back, so a pose flattened to a line still yields its own
    // box.
    if (bounds.size.width <= 0 && bounds.size.height <= 0) return Node::getBoundingBox();
    return getNodeToParentTransform().applyToRect(bounds);
}

// Premultiplied textures already carry alpha in their colour, so multiplying by it again would
// darken soft edges; hence GL_ONE. With alpha 0.5, a straight colour of 0.8 and a premultiplied
// one of 0.4 both contribute 0.4. The flag changes only Normal and Additive.
BlendFunc SkeletonAnimation::blendFuncFor(BlendMode mode, bool premultipliedAlpha) {
    const GLenum source = premultipliedAlpha ? GL_ONE : GL_SRC_ALPHA;
    switch (mode) {
        case BlendMode::Normal:
            return {source, GL_ONE_MINUS_SRC_ALPHA};
        case BlendMode::Additive:
            return {source, GL_ONE};
        case BlendMode::Multiply:
            return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
        case BlendMode::Screen:
            return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    }
    // Reached only by a value outside the four cases, which then blends as Normal.
    return {source, GL_ONE_MINUS_SRC_ALPHA};
}

Color SkeletonAnimation::tintFor(const Slot& slot, const Color& attachmentColor) const {
    Color color = _skeleton->color;
    color *= slot.color;
    color *= attachmentColor;
    const Color3B& node = getDisplayedColor();
    color.r *= node.r / 255.0f;
    color.g *= node.g / 255.0f;
    color.b *= node.b / 255.0f;
    color.a *= getDisplayedOpacity() / 255.0f;
    return color;
}

namespace {

Texture2D* textureOf(const AtlasRegion* region) {
    return region && region->page ? pageTexture(*region->page) : nullptr;
}

// Colour is scaled by alpha only for premultiplied textures, to match their texels. Red 1 with
// alpha 0.5 is stored as 128 and 128 when premultiplied, 255 and 128 otherwise.
void setColor(Vertex& vertex, const Color& color, bool premultiplied) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const float factor = premultiplied ? alpha : 1.0f;
    const auto byte = [](float v) {
        // Clamping first keeps the cast within a byte; adding 0.5 rounds to nearest instead of
        // truncating.
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    vertex.r = byte(color.r * factor);
    vertex.g = byte(color.g * factor);
    vertex.b = byte(color.b * factor);
    vertex.a = byte(alpha);
}

// Applies the node's transform here, so the renderer receives positions already in world space.
Vertex vertexAt(const AffineTransform& toWorld, float x, float y, float u, float v,
                const Color& color, bool premultiplied) {
    const Vec2 world = toWorld.apply(Vec2(x, y));
    Vertex vertex;
    vertex.x = world.x;
    vertex.y = world.y;
    vertex.u = u;
    vertex.v = v;
    setColor(vertex, color, premultiplied);
    return vertex;
}

}  // namespace

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld,
                             uint32_t /*flags*/) {
    for (Slot* slot : _skeleton->getDrawOrder()) {
        Attachment* attachment = slot->getAttachment();
        if (!attachment) continue;
        if (attachment->getType() == AttachmentType::Region) {
            drawRegion(renderer, nodeToWorld, *slot, *static_cast<RegionAttachment*>(attachment));
        } else if (attachment->getType() == AttachmentType::Mesh) {
            drawMesh(renderer, nodeToWorld, *slot, *static_cast<MeshAttachment*>(attachment));
        }
    }
}

void SkeletonAnimation::drawRegion(Renderer& renderer, const AffineTransform& toWorld, Slot& slot,
                                   RegionAttachment& region) {
    float corners[8];
    // Corners are recorded before the texture check, so the slot's quad stays current even when
    // its region has no texture to draw.
    region.computeWorldVertices(slot.getBone(), corners);
    slot.setLastDrawnQuad(corners);
    Texture2D* texture = textureOf(region.region);
    if (!texture) return;
    const bool premultiplied = texture->hasPremultipliedAlpha();
    const Color color = tintFor(slot, region.color);
    const auto& uvs = region.getUVs();
    // Corner i takes floats i * 2 and i * 2 + 1 from both arrays, so corner 3 reads 6 and 7.
    const auto corner = [&](int i) {
        return vertexAt(toWorld, corners[i * 2], corners[i * 2 + 1], uvs[i * 2], uvs[i * 2 + 1],
                        color, premultiplied);
    };
    Quad quad;
    quad.bl = corner(RegionAttachment::BL);
    quad.tl = corner(RegionAttachment::UL);
    quad.tr = corner(RegionAttachment::UR);
    quad.br = corner(RegionAttachment::BR);
    renderer.addQuads(&quad, 1, texture->getName(),
                      blendFuncFor(slot.getData().blendMode, premultiplied), getGlobalZOrder());
}

void SkeletonAnimation::drawMesh(Renderer& renderer, const AffineTransform& toWorld,
                                 const Slot& slot, const MeshAttachment& mesh) {
    Texture2D* texture = textureOf(mesh.region);
    const auto& uvs = mesh.getUVs();
    const size_t count = static_cast<size_t>(mesh.getVertexCount());
    // Each vertex needs a u and a v, so 10 vertices require at least 20 floats; a shorter list
    // would be read past its end below.
    if (!texture || count == 0 || uvs.size() < count * 2 || mesh.triangles.empty()) return;
    // This buffer and _meshVertices are members reused between draws: resize keeps their capacity,
    // so memory is allocated only when a larger mesh comes along.
    _worldVertices.resize(count * 2);
    mesh.computeWorldVertices(slot, _worldVertices.data());
    const bool premultiplied = texture->hasPremultipliedAlpha();
    const Color color = tintFor(slot, mesh.color);
    _meshVertices.resize(count);
    for (size_t i = 0; i < count; ++i) {
        _meshVertices[i] = vertexAt(toWorld, _worldVertices[i * 2], _worldVertices[i * 2 + 1],
                                    uvs[i * 2], uvs[i * 2 + 1], color, premultiplied);
    }
    // The triangle list is passed unchanged, which works because the vertices were written in the
    // mesh's own order.
    renderer.addTriangles(_meshVertices.data(), count, mesh.triangles.data(), mesh.triangles.size(),
                          texture->getName(), blendFuncFor(slot.getData().blendMode, premultiplied),
                          getGlobalZOrder());
}

}  // namespace spine
}  // namespace engine
