// Pictures and blending of armature bones.
#include "Scene/nailpreset/core/NodeHelper.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"
#include "engine/math/BlendFunc.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

void NodeHelper::changeBoneSkin(engine::Armature* armature, const std::string& boneName,
                                const std::string& picturePath) {
    changeBoneSkin(armature, boneName, engine::Sprite::create(picturePath));
}

void NodeHelper::changeBoneSkin(engine::Armature* armature, const std::string& boneName,
                                engine::Sprite* sprite) {
    if (!armature) {
        engine::log("%s", kNoArmatureMessage);
        return;
    }
    engine::Bone* bone = armature->getBone(boneName);
    if (!bone) return;
    bone->changeDisplayWithIndex(0, true);
    // A picture that did not load changes nothing, whatever the bone shows.
    if (!sprite) return;
    if (auto* skin = dynamic_cast<engine::Sprite*>(bone->getDisplayRenderNode())) {
        // An empty sprite has no frame to give; the skin keeps its own.
        if (engine::SpriteFrame* frame = sprite->getSpriteFrame()) skin->setSpriteFrame(frame);
        return;
    }
    bone->addDisplay(sprite, 0);
    bone->changeDisplayWithIndex(0, true);
}

void NodeHelper::setBonesBlendFuncAlpha(engine::Armature* armature) {
    if (!armature) {
        engine::log("%s", kNoArmatureMessage);
        return;
    }
    for (const auto& entry : armature->getBoneDic()) {
        entry.second->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    }
}
