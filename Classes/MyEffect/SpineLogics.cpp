/*
 * Carries a painting tool from its bean to strokes on a skeleton's slot. A refresh runs findSlot,
 * which sets the skeleton and the target path, and goes on from there to take the cached canvas or
 * build one with makeCanvas. touchDown and touchMove then paint on the canvas the refresh left, if
 * there is one. Tools for the same slot share one canvas, so the target and brush one of them sets
 * stay until another sets its own.
 */
#include "MyEffect/SpineLogics.h"

#include "depends/module/LogicMessages.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Slot.h"

using engine::Size;
using engine::Vec2;
using engine::spine::Attachment;
using engine::spine::AttachmentType;

namespace {

// The size the attachment is drawn at; zero for attachments without a picture.
Size attachmentSize(const Attachment* attachment) {
    if (!attachment) return Size();
    if (attachment->getType() == AttachmentType::Region) {
        const auto* region = static_cast<const engine::spine::RegionAttachment*>(attachment);
        return Size(region->width, region->height);
    }
    if (attachment->getType() == AttachmentType::Mesh) {
        const auto* mesh = static_cast<const engine::spine::MeshAttachment*>(attachment);
        return Size(mesh->width, mesh->height);
    }
    return Size();
}

}  // namespace

engine::spine::SkeletonAnimation* spineModelOrLog(const ToolBean* bean) {
    // The cast gives null both for a missing model and for a model of another class.
    auto* skeleton =
        bean ? dynamic_cast<engine::spine::SkeletonAnimation*>(bean->model.get()) : nullptr;
    if (bean && !skeleton) engine::log("%s", logic_messages::kDataMismatch);
    return skeleton;
}

bool SpineCanvasLogic::findSlot() {
    Logic_MakeUp::dataRefresh();
    _skeleton = spineModelOrLog(getBean());
    if (!_skeleton) return false;
    if (!_skeleton->findSlot(_bean->boneName)) {
        engine::log("逻辑要操作的骨骼不存在：%s", _bean->boneName.c_str());
        return false;
    }
    _targetPath = makeupTargetPath(_bean->targetPath, _index);
    return true;
}

// Call it after findSlot has returned true: the skeleton and the slot are used here without
// another test.
ScribbleSpineNode* SpineCanvasLogic::makeCanvas() {
    engine::spine::Slot* slot = _skeleton->findSlot(_bean->boneName);
    Size size;
    if (engine::Texture2D* target = engine::TextureCache::getInstance().addImage(_targetPath)) {
        size = target->getContentSize();
    } else {
        // Without its picture the canvas still covers the slot one to one.
        size = attachmentSize(slot->getAttachment());
        engine::log(
            "SpineLogic: target '%s' did not load; the canvas of '%s' takes its slot's "
            "size %gx%g",
            _targetPath.c_str(), _bean->boneName.c_str(), size.width, size.height);
    }
    // The keyed create puts the canvas in the cache, where later tools for this slot find it. A
    // slot without a picture gives size 0 x 0 when the target is missing too, and then no canvas
    // is made.
    ScribbleSpineNode* canvas = ScribbleSpineNode::create(size, _bean->boneName);
    if (!canvas) {
        engine::log("SpineLogic: no canvas for slot '%s'", _bean->boneName.c_str());
        return nullptr;
    }
    // The order matters: setSlot refuses a slot whose skeleton is not set yet, and displaySkin
    // needs both.
    canvas->setSkeletonAnimation(_skeleton.get());
    canvas->setSlot(slot);
    canvas->displaySkin();
    canvas->setIgnoreAnchorPointForPosition(false);
    canvas->useTarget(_targetPath);
    canvas->useBrush(_bean->brushPath, Scribble::BrushType::Replace);
    canvas->disable();
    canvas->setBrushSolid(true, 1.0f);
    if (engine::Node* parent = _skeleton->getParent()) {
        // A canvas already under this parent stays there; one under another parent is detached
        // first, since a node can have just one.
        if (canvas->getParent() != parent) {
            canvas->removeFromParent();
            parent->addChild(canvas, kCanvasZ);
        }
    } else {
        engine::log(
            "SpineLogic: the skeleton has no parent yet; the canvas of '%s' is not shown "
            "under it",
            _bean->boneName.c_str());
    }
    return canvas;
}

void SpineCanvasLogic::touchDown(const Vec2& point) {
    Logic_MakeUp::touchDown(point);
    if (!_canvas) return;
    // Another tool may have changed the shared canvas since this tool's refresh, so its target and
    // brush type are set again before the stroke.
    _canvas->useTarget(_targetPath);
    _canvas->useBrush(Scribble::BrushType::Replace);
    _canvas->getScribble()->setTargetSolid(true, 1.0f);
    addResult(_canvas.get());
}

void SpineCanvasLogic::touchMove(const Vec2& previous, const Vec2& current) {
    Logic_MakeUp::touchMove(previous, current);
    if (_canvas) _canvas->paint(previous, current);
}

SpineLogic* SpineLogic::createRuntime() {
    return engine::createAutoreleased<SpineLogic>();
}

void SpineLogic::dataRefresh() {
    if (!findSlot()) return;
    // The assignment is also the test. A cached canvas keeps the skeleton, slot and parent it
    // already has; just its target and brush change here.
    if ((_canvas = ScribbleSpineNode::getScribbleNodeIncache(_bean->boneName))) {
        _canvas->useTarget(_targetPath);
        _canvas->useBrush(_bean->brushPath, Scribble::BrushType::Replace);
        return;
    }
    _canvas = makeCanvas();
}

SpineLogic1* SpineLogic1::createRuntime() {
    return engine::createAutoreleased<SpineLogic1>();
}

void SpineFirstDabLogic::dataRefresh() {
    if (!findSlot()) return;
    // Returning here keeps a second refresh from dabbing again while the canvas is still cached.
    if ((_canvas = ScribbleSpineNode::getScribbleNodeIncache(_bean->boneName))) return;
    _canvas = makeCanvas();
    if (!_canvas) return;
    // The canvas is enabled for the dab alone and then goes back to the disabled state makeCanvas
    // left it in.
    _canvas->enable();
    _canvas->useBrush(firstDabBrush(), Scribble::BrushType::Replace);
    // The canvas's centre, where it sits before it first follows its slot.
    const Size size = _canvas->getContentSize();
    // paint takes world points, so the local centre is converted first: (100, 50) for a canvas of
    // 200 x 100.
    _canvas->paint(_canvas->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    _canvas->disable();
}

SpineLogic_Ext* SpineLogic_Ext::createRuntime() {
    return engine::createAutoreleased<SpineLogic_Ext>();
}

SpineLogic_Ext1* SpineLogic_Ext1::createRuntime() {
    return engine::createAutoreleased<SpineLogic_Ext1>();
}
