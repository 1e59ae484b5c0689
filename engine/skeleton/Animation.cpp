#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace spine {

namespace {
float bezier(float p1, float p2, float s) {
    const float inv = 1 - s;
    return 3 * inv * inv * s * p1 + 3 * inv * s * s * p2 + s * s * s;
}
}  // namespace

float Curve::apply(float t) const {
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return 0;
        case Kind::Bezier:
            break;
    }
    // x(s) rises monotonically for control points inside [0, 1]: bisect for s.
    float low = 0;
    float high = 1;
    for (int i = 0; i < 24; ++i) {
        const float mid = (low + high) / 2;
        if (bezier(cx1, cx2, mid) < t) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return bezier(cy1, cy2, (low + high) / 2);
}

void KeyedTimeline::addKey(float time, const std::vector<float>& values, Curve curve) {
    _times.push_back(time);
    for (int i = 0; i < _valuesPerKey; ++i) {
        _values.push_back(i < static_cast<int>(values.size()) ? values[i] : 0.0f);
    }
    _curves.push_back(curve);
}

int KeyedTimeline::findKeyBefore(float time) const {
    const auto it = std::upper_bound(_times.begin(), _times.end(), time);
    return static_cast<int>(it - _times.begin()) - 1;
}

bool KeyedTimeline::sample(float time, float* out) const {
    const int key = findKeyBefore(time);
    if (key < 0) return false;
    const float* from = &_values[key * _valuesPerKey];
    if (key + 1 >= getKeyCount()) {
        std::copy(from, from + _valuesPerKey, out);
        return true;
    }
    const float* to = from + _valuesPerKey;
    const float span = _times[key + 1] - _times[key];
    const float t = span > 0 ? _curves[key].apply((time - _times[key]) / span) : 1.0f;
    for (int i = 0; i < _valuesPerKey; ++i)
        out[i] = from[i] + (to[i] - from[i]) * t;
    return true;
}

bool KeyedTimeline::sampleAngle(float time, float& out) const {
    const int key = findKeyBefore(time);
    if (key < 0) return false;
    const float from = _values[key * _valuesPerKey];
    if (key + 1 >= getKeyCount()) {
        out = from;
        return true;
    }
    const float to = _values[(key + 1) * _valuesPerKey];
    const float span = _times[key + 1] - _times[key];
    const float t = span > 0 ? _curves[key].apply((time - _times[key]) / span) : 1.0f;
    out = from + std::remainder(to - from, 360.0f) * t;
    return true;
}

void RotateTimeline::apply(Skeleton& skeleton, float time) const {
    float angle = 0;
    if (!sampleAngle(time, angle)) return;
    Bone& bone = *skeleton.getBones()[_boneIndex];
    bone.rotation = bone.getData().rotation + angle;
}

void TranslateTimeline::apply(Skeleton& skeleton, float time) const {
    float value[2];
    if (!sample(time, value)) return;
    Bone& bone = *skeleton.getBones()[_boneIndex];
    const BoneData& setup = bone.getData();
    switch (_kind) {
        case Kind::Translate:
            bone.x = setup.x + value[0];
            bone.y = setup.y + value[1];
            break;
        case Kind::Scale:
            bone.scaleX = setup.scaleX * value[0];
            bone.scaleY = setup.scaleY * value[1];
            break;
        case Kind::Shear:
            bone.shearX = setup.shearX + value[0];
            bone.shearY = setup.shearY + value[1];
            break;
    }
}

void ColorTimeline::apply(Skeleton& skeleton, float time) const {
    float value[4];
    if (!sample(time, value)) return;
    Slot& slot = *skeleton.getSlots()[_slotIndex];
    slot.color = Color{value[0], value[1], value[2], value[3]};
}

void AttachmentTimeline::addKey(float time, const std::string& attachmentName) {
    _times.push_back(time);
    _names.push_back(attachmentName);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time) const {
    const auto it = std::upper_bound(_times.begin(), _times.end(), time);
    if (it == _times.begin()) return;
    const size_t key = static_cast<size_t>(it - _times.begin()) - 1;
    Slot& slot = *skeleton.getSlots()[_slotIndex];
    slot.setAttachment(skeleton.getAttachment(_slotIndex, _names[key]));
}

void DrawOrderTimeline::addKey(float time, std::vector<int> order) {
    _times.push_back(time);
    _orders.push_back(std::move(order));
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time) const {
    const auto it = std::upper_bound(_times.begin(), _times.end(), time);
    if (it == _times.begin()) return;
    const std::vector<int>& order = _orders[static_cast<size_t>(it - _times.begin()) - 1];
    auto& drawOrder = skeleton.getDrawOrder();
    const auto& slots = skeleton.getSlots();
    if (order.size() != slots.size()) {
        for (size_t i = 0; i < slots.size(); ++i)
            drawOrder[i] = slots[i].get();
        return;
    }
    for (size_t i = 0; i < order.size(); ++i)
        drawOrder[i] = slots[order[i]].get();
}

void Animation::apply(Skeleton& skeleton, float time, bool loop) const {
    if (loop && _duration > 0) time = std::fmod(time, _duration);
    for (const auto& timeline : _timelines)
        timeline->apply(skeleton, time);
}

}  // namespace spine
}  // namespace engine
