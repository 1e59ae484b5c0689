#pragma once

#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/math/BlendFunc.h"

namespace engine {

class Armature;

// A bone of an armature: a node under its parent bone (or the armature) posed by the setup
// data plus the playing movement. It shows one of its displays (a sprite or any node, the
// "skin") as its child; the armature draws the bones' displays in the bones' z order.
class Bone : public Node {
public:
    static Bone* create(const BoneData& data, Armature* armature);
    bool init(const BoneData& data, Armature* armature);

    const std::string& getBoneName() const { return _data.name; }
    // The setup pose from the file.
    const BoneData* getBoneData() const { return &_data; }
    Armature* getArmature() const { return _armature; }
    // Null for a bone at the armature's root.
    Bone* getParentBone() const;

    // Puts `display` at `index` (replacing what was there, and showing it if that index is
    // showing), or appends it when index is -1 or past the end.
    void addDisplay(Node* display, int index);
    // Shows display `index`; -1 shows nothing. Nothing happens for the index already showing
    // unless `force`; an index past the end is logged and ignored.
    void changeDisplayWithIndex(int index, bool force);
    int getDisplayIndex() const { return _displayIndex; }
    int getDisplayCount() const { return static_cast<int>(_displays.size()); }
    Node* getDisplayAt(int index) const;
    // The display showing, null for none.
    Node* getDisplayRenderNode() const { return getDisplayAt(_displayIndex); }

    // Applied to the bone's sprite displays, now and when they are shown later.
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return _blend; }

    // The bone's transform into the armature's space.
    AffineTransform getNodeToArmatureTransform() const;

    // Poses the bone: the setup values with a movement key's offsets (scales multiply).
    void applyPose(const FramePose& pose);
    void setToSetupPose();

    // A bone's opacity and colour reach its displays, not the bones below it.
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

    Bone() = default;

private:
    void applyBlend(Node* display) const;

    BoneData _data;
    Armature* _armature = nullptr;
    std::vector<RefPtr<Node>> _displays;
    int _displayIndex = -1;
    BlendFunc _blend;
    bool _hasBlend = false;
};

}  // namespace engine
