/*
 * Finds the armature and bones a tool works on, and swaps a bone's picture for a canvas that can
 * be painted. The lookups accept null and pass it on, so they can be chained and checked once at
 * the end. The swap is made once per bone display: later calls find the canvas already shown and
 * return it with its strokes.
 */
#include "depends/module/BoneCanvas.h"

#include "depends/module/LogicMessages.h"
#include "engine/base/Log.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/render/RenderTexture.h"

using engine::Bone;
using engine::Node;
using engine::Vec2;

namespace bone_canvas {

engine::Armature* armatureOf(const ToolBean* bean) {
    return bean ? dynamic_cast<engine::Armature*>(bean->model.get()) : nullptr;
}

engine::Armature* armatureOrLog(const ToolBean* bean) {
    engine::Armature* armature = armatureOf(bean);
    // A missing bean stays silent; only a bean with the wrong kind of model, or with none, is
    // logged.
    if (bean && !armature) engine::log("%s", logic_messages::kDataMismatch);
    return armature;
}

Bone* findBone(engine::Armature* armature, const std::string& name) {
    Bone* bone = armature ? armature->getBone(name) : nullptr;
    if (armature && !bone) engine::log("%s: %s", logic_messages::kNoSuchBone, name.c_str());
    return bone;
}

ScribbleTouchNode* shownCanvas(const Bone* bone) {
    return bone ? dynamic_cast<ScribbleTouchNode*>(bone->getDisplayRenderNode()) : nullptr;
}

namespace {

// Draws the display, upright and unscaled, into the canvas's texture.
void copyPicture(Node* display, ScribbleTouchNode* canvas) {
    // The display is changed only for the drawing. Its place, scale and turn are kept here and put
    // back afterwards, since obtain copies them to the canvas next.
    const Vec2 position = display->getPosition();
    const float scaleX = display->getScaleX(), scaleY = display->getScaleY();
    const float rotation = display->getRotation();
    const engine::Size size = display->getContentSize();
    const Vec2 anchor = display->getAnchorPoint();
    // Puts the picture's bottom-left corner on the texture's origin: a 200 x 100 picture with
    // anchor (0.5, 0.5) goes to (100, 50).
    display->setPosition(anchor.x * size.width, anchor.y * size.height);
    display->setScale(1.0f);
    display->setRotation(0.0f);
    engine::RenderTexture* texture = canvas->getCanvas();
    texture->begin();
    texture->visitNode(display);
    texture->end();
    display->setPosition(position);
    display->setScaleX(scaleX);
    display->setScaleY(scaleY);
    display->setRotation(rotation);
}

}  // namespace

ScribbleTouchNode* obtain(Bone* bone, Start start) {
    if (!bone) return nullptr;
    // Here `start` has no effect: an existing canvas is neither cleared nor filled again.
    if (ScribbleTouchNode* canvas = shownCanvas(bone)) return canvas;
    Node* display = bone->getDisplayRenderNode();
    if (!display) {
        engine::log("bone %s shows nothing to paint on", bone->getBoneName().c_str());
        return nullptr;
    }
    ScribbleTouchNode* canvas = ScribbleTouchNode::create(display->getContentSize());
    if (!canvas) {
        engine::log("bone %s: no canvas for its picture", bone->getBoneName().c_str());
        return nullptr;
    }
    // The logics paint the canvas themselves, so its own touch handling is off and must not keep
    // touches from others.
    canvas->disable();
    canvas->getTouchListener()->setSwallowTouches(false);
    if (start == Start::WithPicture) copyPicture(display, canvas);
    canvas->setAnchorPoint(display->getAnchorPoint());
    canvas->setPosition(display->getPosition());
    canvas->setScaleX(display->getScaleX());
    canvas->setScaleY(display->getScaleY());
    canvas->setRotation(display->getRotation());
    // Comes last, because the picture and its transform are read from the display while the bone
    // still shows it. Using the current index puts the canvas in the slot being shown.
    bone->addDisplay(canvas, bone->getDisplayIndex());
    return canvas;
}

}  // namespace bone_canvas
