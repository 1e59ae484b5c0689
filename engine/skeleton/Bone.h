#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace spine {

class Skeleton;

// A bone of a live skeleton: its local pose and, after updateWorldTransform, its transform in
// skeleton coordinates (y up, angles counter-clockwise in degrees).
class Bone {
public:
    Bone(const BoneData& data, Skeleton& skeleton, Bone* parent)
        : _data(data), _skeleton(skeleton), _parent(parent) {
        setToSetupPose();
    }

    const BoneData& getData() const { return _data; }
    Bone* getParent() const { return _parent; }
    Skeleton& getSkeleton() const { return _skeleton; }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;

    void setToSetupPose();
    // Needs the parent's world transform to be current. How much of the parent's transform the
    // bone takes is its data's transform mode (docs/engine.md, "Bone transform modes").
    void updateWorldTransform();

    float getA() const { return _a; }
    float getB() const { return _b; }
    float getC() const { return _c; }
    float getD() const { return _d; }
    float getWorldX() const { return _worldX; }
    float getWorldY() const { return _worldY; }
    float getWorldRotationX() const;
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    // A point in the bone's space into skeleton coordinates.
    void localToWorld(float localX, float localY, float& worldX, float& worldY) const {
        worldX = _a * localX + _b * localY + _worldX;
        worldY = _c * localX + _d * localY + _worldY;
    }

private:
    void setAxes(float a, float b, float c, float d);

    const BoneData& _data;
    Skeleton& _skeleton;
    Bone* _parent;
    float _a = 1, _b = 0, _c = 0, _d = 1, _worldX = 0, _worldY = 0;
};

}  // namespace spine
}  // namespace engine
