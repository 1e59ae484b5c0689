#include "engine/skeleton/Bone.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SpineMath.h"

namespace engine {
namespace spine {

void Bone::setToSetupPose() {
    x = _data.x;
    y = _data.y;
    rotation = _data.rotation;
    scaleX = _data.scaleX;
    scaleY = _data.scaleY;
    shearX = _data.shearX;
    shearY = _data.shearY;
}

void Bone::updateWorldTransform() {
    const float rotationY = rotation + 90 + shearY;
    const float la = cosDegrees(rotation + shearX) * scaleX;
    const float lb = cosDegrees(rotationY) * scaleY;
    const float lc = sinDegrees(rotation + shearX) * scaleX;
    const float ld = sinDegrees(rotationY) * scaleY;
    if (!_parent) {
        _a = la;
        _b = lb;
        _c = lc;
        _d = ld;
        _worldX = x + _skeleton.x;
        _worldY = y + _skeleton.y;
        if (_skeleton.flipX) {
            _a = -_a;
            _b = -_b;
            _worldX = -x + _skeleton.x;
        }
        if (_skeleton.flipY) {
            _c = -_c;
            _d = -_d;
            _worldY = -y + _skeleton.y;
        }
        return;
    }
    _parent->localToWorld(x, y, _worldX, _worldY);
    inheritFromParent(la, lb, lc, ld);
}

void Bone::inheritFromParent(float la, float lb, float lc, float ld) {
    float pa = _parent->_a, pb = _parent->_b, pc = _parent->_c, pd = _parent->_d;
    switch (_data.transformMode) {
        case TransformMode::Normal:
            break;
        case TransformMode::OnlyTranslation:
            pa = 1, pb = 0, pc = 0, pd = 1;
            if (_skeleton.flipX) pa = -1;
            if (_skeleton.flipY) pd = -1;
            break;
        case TransformMode::NoRotationOrReflection: {
            // Keep the parent's scale, drop its turn.
            const float sx = std::sqrt(pa * pa + pc * pc);
            const float sy = sx > 0.0001f ? std::fabs(pa * pd - pb * pc) / sx : 0.0f;
            pa = sx, pb = 0, pc = 0, pd = sy;
            break;
        }
        case TransformMode::NoScale:
        case TransformMode::NoScaleOrReflection: {
            // Keep the parent's turn, drop its scale.
            const float turn = atan2Degrees(pc, pa);
            pa = cosDegrees(turn), pb = -sinDegrees(turn), pc = sinDegrees(turn),
            pd = cosDegrees(turn);
            break;
        }
    }
    _a = pa * la + pb * lc;
    _b = pa * lb + pb * ld;
    _c = pc * la + pd * lc;
    _d = pc * lb + pd * ld;
}

float Bone::getWorldRotationX() const {
    return atan2Degrees(_c, _a);
}
float Bone::getWorldScaleX() const {
    return std::sqrt(_a * _a + _c * _c);
}
float Bone::getWorldScaleY() const {
    return std::sqrt(_b * _b + _d * _d);
}

}  // namespace spine
}  // namespace engine
