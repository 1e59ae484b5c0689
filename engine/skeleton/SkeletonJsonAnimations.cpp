/*
 * Reads each entry of the "animations" map into an Animation. For one entry the readers of bones,
 * slots, draw order and deforms append timelines to a common list and raise _duration to the
 * latest key time; only then is the Animation built from both. Names become indices through the
 * skeleton data, so bones, slots and skins must be complete, linked meshes included. Only an
 * "animations" value of the wrong type fails the read; unknown names inside are skipped.
 */
#include "engine/skeleton/SkeletonJsonAnimations.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/skeleton/SpineJsonFields.h"

namespace engine {
namespace spine {

namespace {

using namespace json_fields;

// Timelines of the "animations" map: bones (rotate, translate, scale, shear), slots
// (attachment, color), draw order and mesh deforms. Keys naming missing parts are skipped.
class AnimationReader {
public:
    AnimationReader(SkeletonData& data, float scale) : _data(data), _scale(scale) {}

    bool read(const Json& root) {
        const auto animations = root.find("animations");
        if (animations == root.end()) return true;
        if (!animations->is_object()) {
            error = "animations is not a map";
            return false;
        }
        for (const auto& [name, map] : animations->items()) {
            if (!map.is_object()) continue;
            // Starts anew for each entry, or a short animation would inherit the length of a
            // longer one read before it.
            _duration = 0;
            auto animation = std::vector<std::unique_ptr<Timeline>>();
            readBoneTimelines(map, animation);
            readSlotTimelines(map, animation);
            readDrawOrder(map, animation);
            // "deform" and "ffd" share one layout, so the same reader takes both, and an absent
            // one adds nothing.
            readDeform(map, "deform", animation);
            readDeform(map, "ffd", animation);
            // Built after the timelines because the duration passed in is the latest key time they
            // found: keys at 0, 0.5 and 1.2 give 1.2.
            auto result = std::make_unique<Animation>(name, _duration);
            for (auto& timeline : animation)
                result->addTimeline(std::move(timeline));
            _data.animations.push_back(std::move(result));
        }
        return true;
    }

    std::string error;

private:
    // Serves timelines of one value, where second is null, and of two. An absent field takes the
    // fallback, which is 1 for scale and 0 otherwise, so a scale key with only x 2 gives 2, 1.
    template <typename T>
    void fillKeys(T& timeline, const Json& keys, const char* first, const char* second,
                  float fallback, float scale) {
        for (const auto& key : keys) {
            if (!key.is_object()) continue;
            std::vector<float> values{number(key, first, fallback) * scale};
            if (second) values.push_back(number(key, second, fallback) * scale);
            const float time = number(key, "time", 0);
            timeline.addKey(time, values, parseCurve(key));
            _duration = std::max(_duration, time);
        }
    }

    void readBoneTimelines(const Json& map, std::vector<std::unique_ptr<Timeline>>& out) {
        const auto bones = map.find("bones");
        if (bones == map.end() || !bones->is_object()) return;
        for (const auto& [boneName, timelines] : bones->items()) {
            const int bone = _data.findBoneIndex(boneName);
            if (bone < 0 || !timelines.is_object()) {
                engine::log("Skeleton: animation keys a missing bone %s", boneName.c_str());
                continue;
            }
            for (const auto& [type, keys] : timelines.items()) {
                if (!keys.is_array()) continue;
                if (type == "rotate") {
                    auto timeline = std::make_unique<RotateTimeline>(bone);
                    // The first key decides which field name is read for the whole timeline. The
                    // empty test comes first because an empty const array must not be indexed.
                    const bool modern = !keys.empty() && keys[0].contains("value");
                    fillKeys(*timeline, keys, modern ? "value" : "angle", nullptr, 0, 1);
                    out.push_back(std::move(timeline));
                    continue;
                }
                TranslateTimeline::Kind kind;
                float fallback = 0;
                float scale = 1;
                if (type == "translate") {
                    kind = TranslateTimeline::Kind::Translate;
                    scale = _scale;
                } else if (type == "scale") {
                    kind = TranslateTimeline::Kind::Scale;
                    fallback = 1;
                } else if (type == "shear") {
                    kind = TranslateTimeline::Kind::Shear;
                } else {
                    // Other types must leave here, as kind has no value for them.
                    continue;
                }
                auto timeline = std::make_unique<TranslateTimeline>(kind, bone);
                fillKeys(*timeline, keys, "x", "y", fallback, scale);
                out.push_back(std::move(timeline));
            }
        }
    }

    void readSlotTimelines(const Json& map, std::vector<std::unique_ptr<Timeline>>& out) {
        const auto slots = map.find("slots");
        if (slots == map.end() || !slots->is_object()) return;
        for (const auto& [slotName, timelines] : slots->items()) {
            const int slot = _data.findSlotIndex(slotName);
            if (slot < 0 || !timelines.is_object()) {
                engine::log("Skeleton: animation keys a missing slot %s", slotName.c_str());
                continue;
            }
            for (const auto& [type, keys] : timelines.items()) {
                if (!keys.is_array()) continue;
                if (type == "attachment") {
                    auto timeline = std::make_unique<AttachmentTimeline>(slot);
                    for (const auto& key : keys) {
                        const float time = number(key, "time", 0);
                        timeline->addKey(time, text(key, "name"));
                        _duration = std::max(_duration, time);
                    }
                    out.push_back(std::move(timeline));
                } else if (type == "color" || type == "rgba") {
                    auto timeline = std::make_unique<ColorTimeline>(slot);
                    for (const auto& key : keys) {
                        // The color may stand under "color" or "value": the inner call supplies
                        // the fallback of the outer one and itself ends in opaque white.
                        const Color c =
                            parseColor(text(key, "color", text(key, "value", "ffffffff")));
                        const float time = number(key, "time", 0);
                        timeline->addKey(time, {c.r, c.g, c.b, c.a}, parseCurve(key));
                        _duration = std::max(_duration, time);
                    }
                    out.push_back(std::move(timeline));
                }
            }
        }
    }

    void readDrawOrder(const Json& map, std::vector<std::unique_ptr<Timeline>>& out) {
        auto keys = map.find("drawOrder");
        if (keys == map.end()) keys = map.find("draworder");
        if (keys == map.end() || !keys->is_array()) return;
        auto timeline = std::make_unique<DrawOrderTimeline>();
        const int slotCount = static_cast<int>(_data.slots.size());
        for (const auto& key : *keys) {
            const float time = number(key, "time", 0);
            _duration = std::max(_duration, time);
            const auto offsets = key.find("offsets");
            if (offsets == key.end() || !offsets->is_array()) {
                // A key without offsets gets an empty list, the same value drawOrderFromOffsets
                // returns for offsets it cannot apply.
                timeline->addKey(time, {});
                continue;
            }
            timeline->addKey(time, drawOrderFromOffsets(*offsets, slotCount));
        }
        out.push_back(std::move(timeline));
    }

    // deform: skin > slot > mesh > keys of { time, offset, vertices } (offsets from the setup).
    void readDeform(const Json& map, const char* key, std::vector<std::unique_ptr<Timeline>>& out) {
        const auto skins = map.find(key);
        if (skins == map.end() || !skins->is_object()) return;
        for (const auto& [skinName, slots] : skins->items()) {
            const Skin* skin = _data.findSkin(skinName);
            if (!skin || !slots.is_object()) continue;
            for (const auto& [slotName, meshes] : slots.items()) {
                const int slot = _data.findSlotIndex(slotName);
                if (slot < 0 || !meshes.is_object()) continue;
                for (const auto& [meshName, keys] : meshes.items()) {
                    const auto* mesh =
                        dynamic_cast<const VertexAttachment*>(skin->getAttachment(slot, meshName));
                    if (!mesh || !keys.is_array()) continue;
                    // A weighted list holds x, y and weight for each bone of a vertex, and only x
                    // and y can be moved, so two thirds count: 30 floats give 20 offsets. An
                    // unweighted list is x and y alone, so its size is used as it is.
                    const size_t length =
                        mesh->isWeighted() ? mesh->vertices.size() / 3 * 2 : mesh->vertices.size();
                    auto timeline = std::make_unique<DeformTimeline>(slot, mesh);
                    for (const auto& k : keys) {
                        // The values start at "offset" and the rest stay 0. With length 8, offset
                        // 4 and values 1, 2 at scale 1 the result is 0, 0, 0, 0, 1, 2, 0, 0;
                        // values past the length are dropped.
                        std::vector<float> offsets(length, 0.0f);
                        const std::vector<float> values = floats(k, "vertices");
                        const size_t start =
                            static_cast<size_t>(clampedInt(number(k, "offset", 0), 0, 1 << 20));
                        for (size_t i = 0; i < values.size() && start + i < length; ++i) {
                            offsets[start + i] = values[i] * _scale;
                        }
                        const float time = number(k, "time", 0);
                        timeline->addKey(time, std::move(offsets), parseCurve(k));
                        _duration = std::max(_duration, time);
                    }
                    out.push_back(std::move(timeline));
                }
            }
        }
    }

    // Each offset moves one slot by that many places; the other slots keep their order.
    std::vector<int> drawOrderFromOffsets(const Json& offsets, int slotCount) {
        // -1 marks a free place. Moved slots take theirs first and the others fill the gaps. With
        // 4 slots and slot 0 moved by 2, order becomes -1, -1, 0, -1 and unchanged 1, 2, 3, which
        // ends as 1, 2, 0, 3.
        std::vector<int> order(slotCount, -1);
        std::vector<int> unchanged;
        int original = 0;
        for (const auto& offset : offsets) {
            const int slot = _data.findSlotIndex(text(offset, "slot"));
            const int shift = clampedInt(number(offset, "offset", 0), -(1 << 20), 1 << 20);
            // original only grows, so offsets must be listed by rising slot index. This test
            // refuses a lower or repeated slot as well as the -1 of an unknown name; without it
            // the loop below would run past slot and not stop.
            if (slot < original) return {};
            while (original != slot)
                unchanged.push_back(original++);
            const int target = original + shift;
            // A place outside the list or already taken rejects the whole key, since two slots
            // cannot share one position.
            if (target < 0 || target >= slotCount || order[target] != -1) return {};
            order[target] = original++;
        }
        while (original < slotCount)
            unchanged.push_back(original++);
        // Filled from the back because pop_back removes the highest remaining slot first, which
        // keeps the unmoved slots in ascending order.
        for (int i = slotCount - 1; i >= 0; --i) {
            if (order[i] != -1) continue;
            if (unchanged.empty()) return {};
            order[i] = unchanged.back();
            unchanged.pop_back();
        }
        return order;
    }

    SkeletonData& _data;
    float _scale;
    float _duration = 0;
};

}  // namespace

// On failure data is unchanged, since the type of the map is checked before any animation is
// added.
bool readSkeletonAnimations(const Json& root, SkeletonData& data, float scale, std::string& error) {
    AnimationReader reader(data, scale);
    if (reader.read(root)) return true;
    error = reader.error;
    return false;
}

}  // namespace spine
}  // namespace engine
