/*
 * Turns Spine JSON text into a SkeletonData. Bones come first, then slots, which look up their
 * bones, then skins, which look up slots and check bone numbers; after that linked meshes copy
 * their parents' shape, and last the animations are read against the finished parts. Changing this
 * order makes the lookups miss. Faults in bones, slots or the top-level layout stop the load with
 * a message in error, whereas a bad attachment is just left out.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/LogText.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/ResourceText.h"
#include "engine/skeleton/SkeletonJsonAnimations.h"
#include "engine/skeleton/SpineJsonFields.h"

namespace engine {
namespace spine {

namespace {

using namespace json_fields;

// A recognised "transform" name wins; otherwise the two inherit flags decide, with rotation tested
// first. A bone with both inheritRotation and inheritScale false therefore gets
// NoRotationOrReflection, and one with neither field stays Normal.
TransformMode parseTransformMode(const Json& bone) {
    const std::string mode = text(bone, "transform");
    if (mode == "onlyTranslation") return TransformMode::OnlyTranslation;
    if (mode == "noRotationOrReflection") return TransformMode::NoRotationOrReflection;
    if (mode == "noScale") return TransformMode::NoScale;
    if (mode == "noScaleOrReflection") return TransformMode::NoScaleOrReflection;
    if (!flag(bone, "inheritRotation", true)) return TransformMode::NoRotationOrReflection;
    if (!flag(bone, "inheritScale", true)) return TransformMode::NoScale;
    return TransformMode::Normal;
}

BlendMode parseBlendMode(const std::string& blend) {
    if (blend == "additive") return BlendMode::Additive;
    if (blend == "multiply") return BlendMode::Multiply;
    if (blend == "screen") return BlendMode::Screen;
    return BlendMode::Normal;
}

// One reader serves one file: _linked and error are filled while reading and nothing resets them,
// so readSkeletonJson makes a fresh reader for each text.
class SkeletonReader {
public:
    SkeletonReader(Atlas* atlas, float scale) : _atlas(atlas), _scale(scale) {}

    std::shared_ptr<SkeletonData> read(const Json& root) {
        if (!root.is_object()) return fail("the root is not an object");
        _data = std::make_shared<SkeletonData>();
        if (const auto it = root.find("skeleton"); it != root.end() && it->is_object()) {
            _data->version = text(*it, "spine");
            _data->width = number(*it, "width", 0) * _scale;
            _data->height = number(*it, "height", 0) * _scale;
        }
        if (!readBones(root) || !readSlots(root) || !readSkins(root)) return nullptr;
        // Needs all skins loaded, and must precede the animations because deform keys size their
        // offsets from the vertices copied here.
        resolveLinkedMeshes();
        if (!readSkeletonAnimations(root, *_data, _scale, error)) return nullptr;
        return _data;
    }

    std::string error;

private:
    // A linked mesh waiting for its parent. The pointer is shared with the skin entry, so filling
    // the mesh later also changes what the skin hands out. The parent is looked up in the same
    // slot.
    struct LinkedMesh {
        std::shared_ptr<MeshAttachment> mesh;
        std::string skin;
        int slotIndex;
        std::string parent;
    };

    std::shared_ptr<SkeletonData> fail(const std::string& what) {
        error = what;
        return nullptr;
    }

    bool readBones(const Json& root) {
        const auto bones = root.find("bones");
        if (bones == root.end() || !bones->is_array()) {
            error = "no bones";
            return false;
        }
        for (const auto& bone : *bones) {
            BoneData data;
            data.index = static_cast<int>(_data->bones.size());
            data.name = text(bone, "name");
            if (data.name.empty()) return failed("a bone without a name");
            const std::string parent = text(bone, "parent");
            if (!parent.empty()) {
                // Only bones already stored are searched, so a parent must come before its
                // children, and a bone naming itself fails. That keeps parentIndex below index and
                // rules out cycles.
                data.parentIndex = _data->findBoneIndex(parent);
                if (data.parentIndex < 0)
                    return failed("bone " + data.name + ": no parent " + parent);
            }
            // Lengths and positions take the scale; angles, scale factors and shear do not. With
            // _scale 0.5, x 40 and scaleX 2 become x 20 and scaleX 2.
            data.length = number(bone, "length", 0) * _scale;
            data.x = number(bone, "x", 0) * _scale;
            data.y = number(bone, "y", 0) * _scale;
            data.rotation = number(bone, "rotation", 0);
            data.scaleX = number(bone, "scaleX", 1);
            data.scaleY = number(bone, "scaleY", 1);
            data.shearX = number(bone, "shearX", 0);
            data.shearY = number(bone, "shearY", 0);
            data.transformMode = parseTransformMode(bone);
            _data->bones.push_back(data);
        }
        if (_data->bones.empty()) return failed("no bones");
        return true;
    }

    bool failed(const std::string& what) {
        error = what;
        return false;
    }

    bool readSlots(const Json& root) {
        const auto slots = root.find("slots");
        if (slots == root.end()) return true;
        if (!slots->is_array()) return failed("slots is not a list");
        for (const auto& slot : *slots) {
            SlotData data;
            data.index = static_cast<int>(_data->slots.size());
            data.name = text(slot, "name");
            const std::string bone = text(slot, "bone");
            data.boneIndex = _data->findBoneIndex(bone);
            if (data.name.empty() || data.boneIndex < 0) {
                return failed("slot \"" + data.name + "\": no bone \"" + bone + "\"");
            }
            data.color = parseColor(text(slot, "color", "ffffffff"));
            data.attachmentName = text(slot, "attachment");
            data.blendMode = parseBlendMode(text(slot, "blend", "normal"));
            _data->slots.push_back(data);
        }
        return true;
    }

    bool readSkins(const Json& root) {
        const auto skins = root.find("skins");
        if (skins == root.end()) return true;
        // Both layouts end in readSkin: in a map the key is the skin's name and the value its
        // slots, while in a list each entry carries "name" and "attachments".
        if (skins->is_object()) {
            for (const auto& [name, slots] : skins->items())
                readSkin(name, slots);
        } else if (skins->is_array()) {
            for (const auto& skin : *skins) {
                const auto attachments = skin.find("attachments");
                readSkin(text(skin, "name"), attachments != skin.end() ? *attachments : Json());
            }
        } else {
            return failed("skins is neither a map nor a list");
        }
        // Looked up after the loops because the default skin may stand anywhere in the file; stays
        // null when there is none.
        _data->defaultSkin = _data->findSkin("default");
        return true;
    }

    void readSkin(const std::string& name, const Json& slots) {
        auto skin = std::make_unique<Skin>(name);
        if (slots.is_object()) {
            for (const auto& [slotName, attachments] : slots.items()) {
                const int slotIndex = _data->findSlotIndex(slotName);
                if (slotIndex < 0) {
                    engine::log("Skeleton: skin %s names no slot %s", name.c_str(),
                                slotName.c_str());
                    continue;
                }
                if (!attachments.is_object()) continue;
                for (const auto& [attachmentName, map] : attachments.items()) {
                    auto attachment = readAttachment(map, slotIndex, attachmentName);
                    // Stored under the map key, not the attachment's own name, since setup poses
                    // and deform keys ask for the key. With key "head", name "boy/head" and no
                    // path, the picture is sought as "boy/head" but the skin answers to "head".
                    if (attachment) skin->addAttachment(slotIndex, attachmentName, attachment);
                }
            }
        }
        _data->skins.push_back(std::move(skin));
    }

    AtlasRegion* findRegion(const std::string& path) {
        // Without an atlas each region counts as missing, so no region, mesh or linked mesh is
        // loaded; bounding boxes need no picture and still are.
        AtlasRegion* region = _atlas ? _atlas->findRegion(path) : nullptr;
        if (!region) {
            const std::string atlas = _atlas ? _atlas->getSourceName() : "";
            engine::log("Skeleton: no atlas region %s in %s", printableForLog(path).c_str(),
                        atlas.empty() ? "the atlas" : printableForLog(atlas).c_str());
        }
        return region;
    }

    std::shared_ptr<Attachment> readAttachment(const Json& map, int slotIndex,
                                               const std::string& key) {
        if (!map.is_object()) return nullptr;
        const std::string name = text(map, "name", key);
        const std::string type = text(map, "type", "region");
        if (type == "region") return readRegion(map, name);
        // The two names other than "mesh" force the weighted layout, whereas for a plain "mesh"
        // readMesh has to judge by the amount of numbers.
        if (type == "mesh" || type == "skinnedmesh" || type == "weightedmesh") {
            return readMesh(map, name, type != "mesh");
        }
        if (type == "linkedmesh") return readLinkedMesh(map, name, slotIndex);
        if (type == "boundingbox") return readBoundingBox(map, name);
        engine::log("Skeleton: attachment %s has a type we do not draw (%s)", name.c_str(),
                    type.c_str());
        return nullptr;
    }

    std::shared_ptr<Attachment> readRegion(const Json& map, const std::string& name) {
        auto region = std::make_shared<RegionAttachment>(name);
        region->path = text(map, "path", name);
        AtlasRegion* atlasRegion = findRegion(region->path);
        if (!atlasRegion) return nullptr;
        region->x = number(map, "x", 0) * _scale;
        region->y = number(map, "y", 0) * _scale;
        region->scaleX = number(map, "scaleX", 1);
        region->scaleY = number(map, "scaleY", 1);
        region->rotation = number(map, "rotation", 0);
        region->width = number(map, "width", 32) * _scale;
        region->height = number(map, "height", 32) * _scale;
        region->color = parseColor(text(map, "color", "ffffffff"));
        region->setRegion(atlasRegion);
        return region;
    }

    // Reads "vertices" for `vertexCount` vertices: plain x, y pairs, or per vertex a bone count
    // and (bone, x, y, weight) for each bone.
    bool readVertices(const Json& map, VertexAttachment& attachment, int vertexCount,
                      bool weighted) {
        // A false result can leave the attachment partly filled, so both callers drop it.
        const std::vector<float> values = floats(map, "vertices");
        attachment.worldVerticesLength = vertexCount * 2;
        if (!weighted) {
            if (static_cast<int>(values.size()) < vertexCount * 2) return false;
            attachment.vertices.assign(values.begin(), values.begin() + vertexCount * 2);
            for (float& v : attachment.vertices)
                v *= _scale;
            return true;
        }
        size_t i = 0;
        for (int vertex = 0; vertex < vertexCount; ++vertex) {
            if (i >= values.size()) return false;
            // The count goes into bones ahead of its indices, and vertices gets x, y and the
            // unscaled weight for each bone. At scale 2 the input 2, 0, 10, 0, 0.5, 3, -5, 0, 0.5
            // leaves bones 2, 0, 3 and vertices 20, 0, 0.5, -10, 0, 0.5.
            const int bones = clampedInt(values[i++], 0, 1 << 16);
            attachment.bones.push_back(bones);
            for (int b = 0; b < bones; ++b) {
                // Four numbers must remain for each bone, so a count larger than the data fails
                // here instead of reading past the end.
                if (i + 4 > values.size()) return false;
                // The lower limit of -1 lets a negative index fail the check below; a limit of 0
                // would quietly turn it into the first bone.
                const int boneIndex = clampedInt(values[i], -1, 1 << 16);
                if (boneIndex < 0 || boneIndex >= static_cast<int>(_data->bones.size())) {
                    return false;
                }
                attachment.bones.push_back(boneIndex);
                attachment.vertices.push_back(values[i + 1] * _scale);
                attachment.vertices.push_back(values[i + 2] * _scale);
                attachment.vertices.push_back(values[i + 3]);
                i += 4;
            }
        }
        return true;
    }

    // The region must not be null. Its corners and rotation are copied before updateUVs runs, and
    // regionUVs has to be set by then as well, which is why a linked mesh gets here only after
    // taking its parent's.
    void setMeshRegion(MeshAttachment& mesh, AtlasRegion* region) {
        mesh.region = region;
        mesh.regionU = region->u;
        mesh.regionV = region->v;
        mesh.regionU2 = region->u2;
        mesh.regionV2 = region->v2;
        mesh.regionRotate = region->rotate;
        mesh.updateUVs();
    }

    std::shared_ptr<Attachment> readMesh(const Json& map, const std::string& name,
                                         bool alwaysWeighted) {
        auto mesh = std::make_shared<MeshAttachment>(name);
        mesh->path = text(map, "path", name);
        AtlasRegion* region = findRegion(mesh->path);
        if (!region) return nullptr;
        mesh->regionUVs = floats(map, "uvs");
        const int vertexCount = static_cast<int>(mesh->regionUVs.size() / 2);
        // A plain mesh has as many vertex numbers as UV numbers, two per vertex. Three vertices
        // give 6 of each, while the weighted form with one bone per vertex has 15, a count plus
        // four numbers each, so more than 6 means weighted.
        const bool weighted =
            alwaysWeighted || floats(map, "vertices").size() > mesh->regionUVs.size();
        for (float t : floats(map, "triangles")) {
            if (t < 0 || t >= vertexCount) {
                engine::log("Skeleton: mesh %s has a triangle past its vertices", name.c_str());
                return nullptr;
            }
            mesh->triangles.push_back(static_cast<unsigned short>(t));
        }
        // Without UVs there are no vertices, which readVertices would accept as a complete but
        // empty shape, so the count is tested first.
        if (vertexCount == 0 || !readVertices(map, *mesh, vertexCount, weighted)) {
            engine::log("Skeleton: mesh %s has malformed vertices", name.c_str());
            return nullptr;
        }
        // The hull is given in vertices but stored in floats, so 4 becomes 8. The clamp keeps it
        // within the vertex list.
        mesh->hullLength = clampedInt(number(map, "hull", 0), 0, vertexCount) * 2;
        mesh->width = number(map, "width", 0) * _scale;
        mesh->height = number(map, "height", 0) * _scale;
        mesh->color = parseColor(text(map, "color", "ffffffff"));
        setMeshRegion(*mesh, region);
        return mesh;
    }

    std::shared_ptr<Attachment> readLinkedMesh(const Json& map, const std::string& name,
                                               int slotIndex) {
        auto mesh = std::make_shared<MeshAttachment>(name);
        mesh->path = text(map, "path", name);
        AtlasRegion* region = findRegion(mesh->path);
        if (!region) return nullptr;
        mesh->region = region;
        mesh->color = parseColor(text(map, "color", "ffffffff"));
        mesh->width = number(map, "width", 0) * _scale;
        mesh->height = number(map, "height", 0) * _scale;
        // Region, color and size are the mesh's own and known now; the shape follows in
        // resolveLinkedMeshes. The parent is sought in the default skin unless the entry names
        // another.
        _linked.push_back({mesh, text(map, "skin", "default"), slotIndex, text(map, "parent")});
        return mesh;
    }

    // Linked meshes take the shape of a mesh that may be in a skin read later.
    void resolveLinkedMeshes() {
        for (auto& link : _linked) {
            Skin* skin = _data->findSkin(link.skin);
            Attachment* parent = skin ? skin->getAttachment(link.slotIndex, link.parent) : nullptr;
            // A dynamic_cast of null gives null, so a missing skin, a missing parent and a parent
            // that is no mesh all meet in the one check below.
            auto* parentMesh = dynamic_cast<MeshAttachment*>(parent);
            if (!parentMesh) {
                engine::log("Skeleton: linked mesh %s has no parent mesh %s",
                            link.mesh->getName().c_str(), link.parent.c_str());
                continue;
            }
            MeshAttachment& mesh = *link.mesh;
            mesh.bones = parentMesh->bones;
            mesh.vertices = parentMesh->vertices;
            mesh.worldVerticesLength = parentMesh->worldVerticesLength;
            mesh.regionUVs = parentMesh->regionUVs;
            mesh.triangles = parentMesh->triangles;
            mesh.hullLength = parentMesh->hullLength;
            setMeshRegion(mesh, mesh.region);
        }
    }

    std::shared_ptr<Attachment> readBoundingBox(const Json& map, const std::string& name) {
        auto box = std::make_shared<BoundingBoxAttachment>(name);
        const std::vector<float> values = floats(map, "vertices");
        // Files before 3.4 have no vertexCount and only plain x, y pairs.
        const int vertexCount = clampedInt(
            number(map, "vertexCount", static_cast<float>(values.size() / 2)), 0, 1 << 16);
        // Plain pairs take exactly twice the vertex count, and a surplus means weighted: with
        // vertexCount 4, 8 numbers are plain and 20 are weighted. Without the field, 8 numbers
        // count as 4 vertices and so as plain.
        const bool weighted = static_cast<int>(values.size()) > vertexCount * 2;
        if (!readVertices(map, *box, vertexCount, weighted)) {
            engine::log("Skeleton: bounding box %s has malformed vertices", name.c_str());
            return nullptr;
        }
        return box;
    }

    // Not owned and may be null. Meshes keep pointers to its regions, so it must outlive the
    // skeleton data.
    Atlas* _atlas;
    float _scale;
    std::shared_ptr<SkeletonData> _data;
    std::vector<LinkedMesh> _linked;
};

}  // namespace

std::shared_ptr<SkeletonData> readSkeletonJson(const std::string& jsonText, Atlas* atlas,
                                               float scale) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value instead
    // of a throw.
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        engine::log("Skeleton: malformed JSON");
        return nullptr;
    }
    SkeletonReader reader(atlas, scale);
    auto data = reader.read(root);
    if (!data) engine::log("Skeleton: not a skeleton (%s)", reader.error.c_str());
    return data;
}

std::shared_ptr<SkeletonData> readSkeletonJsonFile(const std::string& path, Atlas* atlas,
                                                   float scale) {
    std::string jsonText;
    if (!readResourceText(path, jsonText)) {
        engine::log("Skeleton: cannot read %s", path.c_str());
        return nullptr;
    }
    auto data = readSkeletonJson(jsonText, atlas, scale);
    // Follows the reason already logged by readSkeletonJson and adds the path, which that function
    // does not know.
    if (!data) engine::log("Skeleton: %s not loaded", path.c_str());
    return data;
}

}  // namespace spine
}  // namespace engine
