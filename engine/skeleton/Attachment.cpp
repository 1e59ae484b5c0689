/*
 * Computes where attachments are drawn and which part of a page they show. Region attachments
 * cache four corners relative to the bone, so a draw only has to apply the bone's transform;
 * meshes and bounding boxes go from their vertex lists to skeleton coordinates on each call.
 * Texture coordinates are cached as well, and have to be made again when the region or its
 * rectangle changes.
 */
#include "engine/skeleton/Attachment.h"

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Slot.h"
#include "engine/skeleton/SpineMath.h"

namespace engine {
namespace spine {

void RegionAttachment::setRegion(AtlasRegion* newRegion) {
    region = newRegion;
    // Null clears only the pointer; sizes, corners and texture coordinates keep their last values.
    if (!region) return;
    regionOffsetX = static_cast<float>(region->offsetX);
    regionOffsetY = static_cast<float>(region->offsetY);
    regionWidth = static_cast<float>(region->width);
    regionHeight = static_cast<float>(region->height);
    regionOriginalWidth = static_cast<float>(region->originalWidth);
    regionOriginalHeight = static_cast<float>(region->originalHeight);
    setUVs(region->u, region->v, region->u2, region->v2, region->rotate);
    updateOffset();
}

// Pairs follow the Corner order BL, UL, UR, BR. Page v grows downward, so an unrotated bottom
// corner takes v2.
void RegionAttachment::setUVs(float u, float v, float u2, float v2, bool rotate) {
    if (rotate) {
        // Stored turned counter-clockwise: the picture's top edge runs down the page's left.
        _uvs = {u2, v2, u, v2, u, v, u2, v};
    } else {
        _uvs = {u, v2, u, v, u2, v, u2, v2};
    }
}

// Call again after changing position, rotation, scale or size, since computeWorldVertices reads
// just the cached corners.
void RegionAttachment::updateOffset() {
    // Without atlas data the quad is the attachment's own size.
    const float originalWidth = regionOriginalWidth > 0 ? regionOriginalWidth : width;
    const float originalHeight = regionOriginalHeight > 0 ? regionOriginalHeight : height;
    const float drawnWidth = regionWidth > 0 ? regionWidth : originalWidth;
    const float drawnHeight = regionHeight > 0 ? regionHeight : originalHeight;
    const float regionScaleX = originalWidth > 0 ? width / originalWidth * scaleX : scaleX;
    const float regionScaleY = originalHeight > 0 ? height / originalHeight * scaleY : scaleY;
    // Places the trimmed picture inside the full one. Example: width 100, original width 50,
    // region width 40, offset 5 and scaleX 1 give a region scale of 2, so left = -50 + 10 = -40
    // and right = -40 + 80 = 40.
    const float left = -width / 2 * scaleX + regionOffsetX * regionScaleX;
    const float bottom = -height / 2 * scaleY + regionOffsetY * regionScaleY;
    const float right = left + drawnWidth * regionScaleX;
    const float top = bottom + drawnHeight * regionScaleY;
    const float c = cosDegrees(rotation);
    const float s = sinDegrees(rotation);
    // Rotates about the attachment's origin first and then shifts by x, y, so the rotation does
    // not move that origin.
    const auto place = [&](int corner, float px, float py) {
        _offset[corner * 2] = px * c - py * s + x;
        _offset[corner * 2 + 1] = px * s + py * c + y;
    };
    place(BL, left, bottom);
    place(UL, left, top);
    place(UR, right, top);
    place(BR, right, bottom);
}

void RegionAttachment::computeWorldVertices(const Bone& bone, float* worldVertices) const {
    for (int i = 0; i < 4; ++i) {
        bone.localToWorld(_offset[i * 2], _offset[i * 2 + 1], worldVertices[i * 2],
                          worldVertices[i * 2 + 1]);
    }
}

// `worldVertices` needs room for worldVerticesLength floats. The deform replaces unweighted
// positions but is added to weighted ones.
void VertexAttachment::computeWorldVertices(const Slot& slot, float* worldVertices) const {
    const bool deformed = !slot.deform.empty();
    const std::vector<float>& source = deformed ? slot.deform : vertices;
    if (!isWeighted()) {
        const Bone& bone = slot.getBone();
        // The smaller count keeps a short source from being read past its end; output beyond it is
        // left untouched.
        const size_t count = std::min(source.size(), static_cast<size_t>(worldVerticesLength));
        for (size_t i = 0; i + 1 < count; i += 2) {
            bone.localToWorld(source[i], source[i + 1], worldVertices[i], worldVertices[i + 1]);
        }
        return;
    }
    // Weighted: the deform holds x, y offsets per influence.
    const auto& skeletonBones = slot.getSkeleton().getBones();
    // Three cursors move at different speeds: b through counts and bone indices, v by 3 per
    // influence, f by 2. Example: bones {2, 0, 3, 1, 0} is one vertex on bones 0 and 3 and one on
    // bone 0, using 9 floats of `vertices` and 6 of deform.
    size_t b = 0;
    size_t v = 0;
    size_t f = 0;
    for (int w = 0; w < worldVerticesLength && b < bones.size(); w += 2) {
        float wx = 0;
        float wy = 0;
        const int influences = bones[b++];
        for (int n = 0; n < influences && b < bones.size() && v + 2 < vertices.size();
             ++n, v += 3, f += 2) {
            const Bone& bone = *skeletonBones[bones[b++]];
            float vx = vertices[v];
            float vy = vertices[v + 1];
            const float weight = vertices[v + 2];
            if (deformed && f + 1 < slot.deform.size()) {
                vx += slot.deform[f];
                vy += slot.deform[f + 1];
            }
            float px, py;
            bone.localToWorld(vx, vy, px, py);
            // Weights are used as stored, so they should sum to 1 per vertex: x = 10 at 0.75 and x
            // = 20 at 0.25 give 12.5.
            wx += px * weight;
            wy += py * weight;
        }
        worldVertices[w] = wx;
        worldVertices[w + 1] = wy;
    }
}

// Has to run after any change to the regionU..regionV2 rectangle or regionRotate. Example: with
// regionU 0.25 and regionU2 0.75, an unrotated s of 0.5 gives u = 0.25 + 0.5 * 0.5 = 0.5.
void MeshAttachment::updateUVs() {
    const float width = regionU2 - regionU;
    const float height = regionV2 - regionV;
    _uvs.resize(regionUVs.size());
    for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        const float s = regionUVs[i];
        const float t = regionUVs[i + 1];
        if (regionRotate) {
            // Stored turned counter-clockwise: the picture's left edge lies along the bottom.
            _uvs[i] = regionU + t * width;
            _uvs[i + 1] = regionV + (1 - s) * height;
        } else {
            _uvs[i] = regionU + s * width;
            _uvs[i + 1] = regionV + t * height;
        }
    }
}

}  // namespace spine
}  // namespace engine
