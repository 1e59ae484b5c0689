#pragma once

#include <functional>
#include <map>
#include <string>

#include "depends/module/OperateLogic.h"
#include "engine/armature/Armature.h"
#include "engine/math/Rect.h"

// Named areas of an armature: at refresh every bone whose name contains the boneName and that
// shows a display is mapped to that display's box in world points. A model that is no
// armature is logged and maps nothing.
class OperateLogic_rect : public OperateLogic {
public:
    static constexpr const char* kNoRect = "no_rect";

    static OperateLogic_rect* createRuntime();

    void dataRefresh() override;

    // The first name, in name order, whose area holds the world point; "no_rect" when none.
    std::string isInRect(const engine::Vec2& worldPoint) const;
    // The same among the names `accept` takes.
    std::string isInRect(const engine::Vec2& worldPoint,
                         const std::function<bool(const std::string&)>& accept) const;

    const std::map<std::string, engine::Rect>& getRects() const { return _rects; }
    engine::Armature* getArmature() const { return _armature.get(); }

protected:
    // The armature of the bean, or null after logging the mismatch.
    engine::Armature* takeArmature();
    // Maps `name` to its bone's display box, unless the name is mapped already; false when the
    // bone has no display.
    bool mapBone(const std::string& name, const engine::Bone* bone);

    engine::RefPtr<engine::Armature> _armature;
    std::map<std::string, engine::Rect> _rects;
};
