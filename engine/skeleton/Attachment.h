#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/skeleton/Color.h"

namespace engine {
namespace spine {

class Bone;
class Slot;
struct AtlasRegion;

enum class AttachmentType { Region, Mesh, BoundingBox };

class Attachment {
public:
    explicit Attachment(std::string name) : _name(std::move(name)) {}
    virtual ~Attachment() = default;
    virtual AttachmentType getType() const = 0;
    const std::string& getName() const { return _name; }

private:
    std::string _name;
};

// A picture on a bone: a quad placed by offset, rotation and scale from the bone.
class RegionAttachment : public Attachment {
public:
    enum Corner { BL = 0, UL = 1, UR = 2, BR = 3 };

    using Attachment::Attachment;
    AttachmentType getType() const override { return AttachmentType::Region; }

    std::string path;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color color;
    AtlasRegion* region = nullptr;
    // What the quad shows of the page, copied from the region when the attachment was made.
    float regionOffsetX = 0, regionOffsetY = 0, regionWidth = 0, regionHeight = 0;
    float regionOriginalWidth = 0, regionOriginalHeight = 0;

    // Takes trim and size from `region` (and its u/v) and recomputes the corner offsets.
    void setRegion(AtlasRegion* newRegion);
    // Texture coordinates of the four corners; `rotate` when the picture is stored turned
    // 90 degrees counter-clockwise.
    void setUVs(float u, float v, float u2, float v2, bool rotate);
    void updateOffset();

    // Corners in skeleton coordinates, in the order lower-left, upper-left, upper-right,
    // lower-right: x0 y0 x1 y1 ...
    void computeWorldVertices(const Bone& bone, float* worldVertices) const;

    const std::array<float, 8>& getOffset() const { return _offset; }
    const std::array<float, 8>& getUVs() const { return _uvs; }

private:
    std::array<float, 8> _offset{};
    std::array<float, 8> _uvs{};
};

// Vertices shared by meshes and bounding boxes: either positions in the bone's space, or
// (weighted) per vertex a list of (bone index, x, y, weight).
class VertexAttachment : public Attachment {
public:
    using Attachment::Attachment;

    // Unweighted: x, y per vertex. Weighted: `bones` holds for each vertex the count followed
    // by skeleton bone indices; `vertices` holds x, y, weight per bone influence.
    std::vector<int> bones;
    std::vector<float> vertices;
    int worldVerticesLength = 0;  // two floats per vertex

    bool isWeighted() const { return !bones.empty(); }
    int getVertexCount() const { return worldVerticesLength / 2; }
    // `deform`, when not empty, replaces the setup vertices (an animated mesh).
    void computeWorldVertices(const Slot& slot, float* worldVertices) const;
};

class MeshAttachment : public VertexAttachment {
public:
    using VertexAttachment::VertexAttachment;
    AttachmentType getType() const override { return AttachmentType::Mesh; }

    std::string path;
    Color color;
    AtlasRegion* region = nullptr;
    std::vector<float> regionUVs;  // 0..1 over the picture, v down
    std::vector<unsigned short> triangles;
    int hullLength = 0;
    float width = 0, height = 0;
    // The part of the page the mesh maps onto.
    float regionU = 0, regionV = 0, regionU2 = 0, regionV2 = 0;
    bool regionRotate = false;

    // Maps the region u/v rectangle onto the mesh's picture coordinates.
    void updateUVs();
    const std::vector<float>& getUVs() const { return _uvs; }

private:
    std::vector<float> _uvs;
};

class BoundingBoxAttachment : public VertexAttachment {
public:
    using VertexAttachment::VertexAttachment;
    AttachmentType getType() const override { return AttachmentType::BoundingBox; }
};

}  // namespace spine
}  // namespace engine
