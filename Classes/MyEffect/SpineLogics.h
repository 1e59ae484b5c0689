#pragma once

#include <string>

#include "MyEffect/ScribbleSpineNode.h"
#include "depends/module/Logic_MakeUp.h"
#include "engine/skeleton/SkeletonAnimation.h"

// The bean's model seen as a Spine skeleton; null, logging "传入数据与逻辑处理类所需数据不符...",
// when there is a bean whose model is none.
engine::spine::SkeletonAnimation* spineModelOrLog(const ToolBean* bean);

// What the spine painting logics share: the slot canvas (ScribbleSpineNode) of the slot the
// tool's boneName names, found in the canvas cache or made, and strokes painted onto it
// through the tool's brush, laying the target picture "makeup/<targetPath>/<item>.png".
//
// Refresh: the plain refresh; the bean's model must be a Spine skeleton ("传入数据与逻辑处理类
// 所需数据不符..." otherwise) with that slot ("逻辑要操作的骨骼不存在：<name>" otherwise); a tool
// that stops there works without a canvas and only plays its sounds and particle.
class SpineCanvasLogic : public Logic_MakeUp {
public:
    static constexpr int kCanvasZ = -1000;  // behind everything: it shows through the slot

    // Takes up the target picture again (type 0, solid; the brush picture stays the canvas's)
    // and adds the canvas to the results.
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;

    // The station's item pick sets the picture the next touch down lays.
    const std::string& getTargetPath() const { return _targetPath; }
    void setTargetPath(const std::string& path) { _targetPath = path; }
    engine::spine::SkeletonAnimation* getSkeleton() const { return _skeleton.get(); }
    ScribbleSpineNode* getCanvas() const { return _canvas.get(); }

protected:
    // Steps shared by every refresh: the plain refresh, the skeleton, the slot and the target
    // path. False when the logic stops without a canvas.
    bool findSlot();
    // A new canvas on the slot, of the target picture's size (the attachment's when the
    // picture is missing), shown on the slot, touches off, laying the target through the
    // brushPath brush, under the skeleton's parent at z -1000. Null (logged) when it cannot be
    // made.
    ScribbleSpineNode* makeCanvas();

    std::string _targetPath;
    engine::RefPtr<engine::spine::SkeletonAnimation> _skeleton;
    engine::RefPtr<ScribbleSpineNode> _canvas;
};

// Paints makeup on a slot. A canvas another tool made for the slot takes this tool's target
// and brush picture (the last registered sets the brush both then paint with).
class SpineLogic : public SpineCanvasLogic {
public:
    static SpineLogic* createRuntime();
    void dataRefresh() override;
};

// Paints exactly as SpineLogic does.
class SpineLogic1 : public SpineLogic {
public:
    static SpineLogic1* createRuntime();
};

// Like SpineLogic, but a canvas found in the cache is left as it is, and a canvas it makes
// gets a first dab at its centre through its own brush picture, which stays the canvas's brush.
class SpineFirstDabLogic : public SpineCanvasLogic {
public:
    void dataRefresh() override;

protected:
    virtual const char* firstDabBrush() const = 0;
};

// The first dab through "111.png".
class SpineLogic_Ext : public SpineFirstDabLogic {
public:
    static constexpr const char* kBrush = "111.png";
    static SpineLogic_Ext* createRuntime();

protected:
    const char* firstDabBrush() const override { return kBrush; }
};

// The first dab through "browmask.png".
class SpineLogic_Ext1 : public SpineFirstDabLogic {
public:
    static constexpr const char* kBrush = "browmask.png";
    static SpineLogic_Ext1* createRuntime();

protected:
    const char* firstDabBrush() const override { return kBrush; }
};
