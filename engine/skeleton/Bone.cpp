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

namespace {

// A 2x2 transform: world x = a * local x + b * local y, world y = c * local x + d * local y.
// Its columns (a, c) and (b, d) are where the bone's x and y axes point.
struct Axes {
    float a, b, c, d;

    Axes operator*(const Axes& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d};
    }
    float determinant() const { return a * d - b * c; }
};

constexpr float kVanishingLength = 0.0001f;

// The bone's own turn, scale and shear: its x axis at rotation + shearX, its y axis at
// rotation + 90 + shearY, each as long as its scale.
Axes localAxes(float rotation, float scaleX, float scaleY, float shearX, float shearY) {
    const float rotationY = rotation + 90 + shearY;
    return {cosDegrees(rotation + shearX) * scaleX, cosDegrees(rotationY) * scaleY,
            sinDegrees(rotation + shearX) * scaleX, sinDegrees(rotationY) * scaleY};
}

// The parent's scale without its turn or reflection: its x axis keeps its length, its y axis
// becomes the perpendicular that keeps the parent's area, and both are turned back by the
// parent's angle. Scale is taken along the parent's own axes, so an unevenly scaled, turned
// parent still stretches the bone along the directions it stretches everything else.
Axes noRotationOrReflection(const Axes& parent, float rotation, float scaleX, float scaleY,
                            float shearX, float shearY) {
    const float lengthSquared = parent.a * parent.a + parent.c * parent.c;
    float parentTurn;
    Axes kept;
    if (lengthSquared > kVanishingLength) {
        parentTurn = atan2Degrees(parent.c, parent.a);
        const float ratio = std::fabs(parent.determinant()) / lengthSquared;
        kept = {parent.a, -parent.c * ratio, parent.c, parent.a * ratio};
    } else {
        // The x axis has vanished: the turn is read off the y axis.
        parentTurn = atan2Degrees(parent.d, parent.b) - 90;
        kept = {0, parent.b, 0, parent.d};
    }
    return kept * localAxes(rotation - parentTurn, scaleX, scaleY, shearX, shearY);
}

// The parent's turn without its scale: the bone's x axis points where the parent takes the
// direction of the bone's own rotation, at unit length, and its y axis is perpendicular to it
// (mirrored when the parent reflects and reflection is inherited). The bone's own scale and
// shear then apply along those axes.
Axes noScale(const Axes& parent, float rotation, float scaleX, float scaleY, float shearX,
             float shearY, bool inheritReflection) {
    const float cos = cosDegrees(rotation), sin = sinDegrees(rotation);
    float x = parent.a * cos + parent.b * sin;
    float y = parent.c * cos + parent.d * sin;
    const float length = std::sqrt(x * x + y * y);
    if (length > kVanishingLength) {
        x /= length;
        y /= length;
    } else {
        x = 1, y = 0;
    }
    const float side = inheritReflection && parent.determinant() < 0 ? -1.0f : 1.0f;
    const Axes direction{x, -y * side, y, x * side};
    return direction * localAxes(0, scaleX, scaleY, shearX, shearY);
}

}  // namespace

void Bone::updateWorldTransform() {
    const Axes local = localAxes(rotation, scaleX, scaleY, shearX, shearY);
    const float flipX = _skeleton.flipX ? -1.0f : 1.0f;
    const float flipY = _skeleton.flipY ? -1.0f : 1.0f;
    if (!_parent) {
        _a = local.a * flipX;
        _b = local.b * flipX;
        _c = local.c * flipY;
        _d = local.d * flipY;
        _worldX = x * flipX + _skeleton.x;
        _worldY = y * flipY + _skeleton.y;
        return;
    }
    _parent->localToWorld(x, y, _worldX, _worldY);
    const Axes parent{_parent->_a, _parent->_b, _parent->_c, _parent->_d};
    if (_data.transformMode == TransformMode::Normal) {
        const Axes world = parent * local;
        setAxes(world.a, world.b, world.c, world.d);
        return;
    }
    // The other modes say what the bone takes from its parent as posed, before the skeleton's
    // flip; the flip then mirrors the bone with the rest of the skeleton.
    const Axes unflipped{parent.a * flipX, parent.b * flipX, parent.c * flipY, parent.d * flipY};
    Axes inherited = local;
    switch (_data.transformMode) {
        case TransformMode::Normal:
        case TransformMode::OnlyTranslation:
            break;
        case TransformMode::NoRotationOrReflection:
            inherited = noRotationOrReflection(unflipped, rotation, scaleX, scaleY, shearX, shearY);
            break;
        case TransformMode::NoScale:
        case TransformMode::NoScaleOrReflection:
            inherited = noScale(unflipped, rotation, scaleX, scaleY, shearX, shearY,
                                _data.transformMode == TransformMode::NoScale);
            break;
    }
    setAxes(inherited.a * flipX, inherited.b * flipX, inherited.c * flipY, inherited.d * flipY);
}

void Bone::setAxes(float a, float b, float c, float d) {
    _a = a;
    _b = b;
    _c = c;
    _d = d;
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
