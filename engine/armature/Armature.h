#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"
#include "engine/core/Node.h"

namespace engine {

// An armature of the UI editor: bones made from the data that ArmatureDataManager holds,
// each showing its display; the displays are drawn by bone z order (ties in bone order).
// Other children are drawn as usual: negative z before the bones, the rest after.
//
// Its content rectangle is the bounds of the displays shown in the setup pose, in the
// armature's own space (where the bones are), so it usually starts away from (0, 0); the
// anchor point starts as the fraction of that rectangle where the armature's origin lies, so
// the position is the origin until the anchor is changed (anchor 0.5, 0.5 centres the
// displays on the position). Movements and display changes do not change it.
class Armature : public Node {
public:
    // Null (and a log line) when no armature of that name has been added.
    static Armature* create(const std::string& name);
    bool init(const std::string& name);

    const std::string& getArmatureName() const { return _data->name; }
    const ArmatureData* getArmatureData() const { return _data.get(); }
    ArmatureAnimation* getAnimation() const { return _animation.get(); }

    Bone* getBone(const std::string& name) const;
    // Bones by name, in name order.
    const std::map<std::string, Bone*>& getBoneDic() const { return _boneDic; }
    // Bones in file order (parents first).
    const std::vector<Bone*>& getBones() const { return _bones; }

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld,
               uint32_t parentFlags) override;

    Armature() = default;
    ~Armature() override;

private:
    Node* makeDisplay(const DisplayData& display) const;
    // The shown displays' rectangle in the armature's space; empty when nothing shows.
    Rect displayBounds() const;
    void takeSetupBounds();

    std::shared_ptr<const ArmatureData> _data;
    std::unique_ptr<ArmatureAnimation> _animation;
    std::vector<Bone*> _bones;  // held as children of the armature or of their parents
    std::map<std::string, Bone*> _boneDic;
};

}  // namespace engine
