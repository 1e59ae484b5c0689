#pragma once

#include <string>

#include "depends/component/scribble/ScribbleTouchNode.h"
#include "depends/module/Logic_MakeUp.h"
#include "engine/armature/Armature.h"

// Makeup painted on a bone of an armature: at refresh the bone named by boneName gets an
// empty canvas in place of its picture (or keeps the one it shows), laying the target picture
// "makeup/<targetPath>/<item>.png" through the brushPath brush. Touch down takes up the target
// again with type 0 and solid, and adds the canvas to the results; moves paint from the
// previous to the current point. A model that is no armature is logged at refresh, and the
// tool then only plays its sounds and particle.
class Logic_10 : public Logic_MakeUp {
public:
    static Logic_10* createRuntime();

    void dataRefresh() override;
    // The target picture follows the item.
    void updateIndex(long index) override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;

    engine::Armature* getArmature() const { return _armature.get(); }
    ScribbleTouchNode* getCanvas() const { return _canvas.get(); }
    const std::string& getTargetPath() const { return _targetPath; }
    void setTargetPath(const std::string& path) { _targetPath = path; }

protected:
    std::string _targetPath;
    engine::RefPtr<engine::Armature> _armature;
    engine::RefPtr<ScribbleTouchNode> _canvas;
};
