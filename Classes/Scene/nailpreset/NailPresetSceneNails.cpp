// The salon's nails: a tap opens the design screen, its render comes back onto the hand; the
// buttons; the camera's permission and the album save.
#include <cctype>

#include "Scene/nailpreset/NailDesignLayer.h"
#include "Scene/nailpreset/NailPresetScene.h"
#include "SceneEnterController.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/device/RuntimePermissionManager.h"
#include "depends/device/ZQVInternalLibManager.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* kCameraSound = "sound/ui/public/button_camera.mp3";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
constexpr const char* kDesignNextButton = "next";

}  // namespace

// Acts on the end of a touch only, so a press that is cancelled leaves the guide ring in place.
// The last character of the node's name picks the nail: a name ending in 3 removes "nail_tips_3"
// and opens the design screen for finger value 2.
void NailPresetScene::nailClick(const NodeHelper::_EventParams& event) {
    if (!event.isTouchEnded()) return;
    auto* node = dynamic_cast<engine::Node*>(event.node);
    const std::string name = node ? node->getName() : "";
    // The empty test must come first, since back() needs a character; the cast keeps isdigit
    // defined for bytes above 127.
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) return;
    const int number = name.back() - '0';
    // A digit alone is not enough: 0 and 6 to 9 have no nail on the hand.
    if (number < 1 || number > 5) return;
    removeGuideRing(number);
    // Nail names count from 1 and finger values from 0; nailDesignCallBack adds the 1 back when it
    // looks up the bone.
    openDesignScreen(static_cast<FingerLayer::FingerType>(number - 1));
}

// A ring that is already gone is simply not found, so repeated taps on the same nail are harmless
// here.
void NailPresetScene::removeGuideRing(int number) {
    if (!_hand) return;
    if (engine::Node* guide = _hand->getChildByName(kGuidePrefix + std::to_string(number)))
        guide->removeFromParent();
}

void NailPresetScene::openDesignScreen(FingerLayer::FingerType finger) {
    NailDesignLayer* design = NailDesignLayer::create(finger);
    if (!design) {
        engine::log("NailPresetScene: the design screen for finger %d could not be built",
                    int(finger));
        return;
    }
    design->setDelegate([this](FingerLayer::FingerType type, engine::RenderTexture* render,
                               bool all) { nailDesignCallBack(type, render, all); });
    addToUILayer(design, kDesignScreenZOrder);
}

// With `all` the render goes onto bones f_nail_1 to f_nail_5; without it only the bone numbered
// finger + 1 takes it, so finger value 2 changes f_nail_3. FINGER_NONE is the case that shows the
// render's whole picture and leaves the guide rings up.
void NailPresetScene::nailDesignCallBack(FingerLayer::FingerType finger,
                                         engine::RenderTexture* render, bool all) {
    // Tested before anything is touched, so a missing render leaves both rings and nails as they
    // were.
    if (!render || !render->getTexture()) {
        engine::log("NailPresetScene: no render of finger %d; the hand keeps its nails",
                    int(finger));
        return;
    }
    // The tap removed just the tapped nail's ring; a design spread over the whole hand has to
    // clear the others too.
    if (all && finger != FingerLayer::FINGER_NONE) {
        for (int k = 1; k <= 5; ++k)
            removeGuideRing(k);
    }
    if (!_hand) return;
    for (int k = 1; k <= 5; ++k) {
        if (!all && k != finger + 1) continue;
        const std::string boneName = kNailBonePrefix + std::to_string(k);
        engine::Bone* bone = _hand->getBone(boneName);
        auto* skin = bone ? dynamic_cast<engine::Sprite*>(bone->getDisplayRenderNode()) : nullptr;
        // A missing bone or a display that is not a sprite skips this nail only; the loop still
        // serves the rest.
        if (!skin) {
            engine::log("NailPresetScene: %s shows no picture to take the nail", boneName.c_str());
            continue;
        }
        showRenderOn(skin, render, finger == FingerLayer::FINGER_NONE);
    }
}

// The first call gives every nail the render's whole picture, flipped upright (render textures
// hold their rows bottom first); later renders have the same size and only swap the texture.
void NailPresetScene::showRenderOn(engine::Sprite* skin, engine::RenderTexture* render,
                                   bool wholePicture) {
    if (wholePicture) {
        skin->setTexture(render->getTexture());
        skin->setFlippedY(true);
        return;
    }
    // The rect is read before the texture changes and set again after it, so the nail keeps
    // showing the same part of the picture. The flip is not set on this path: it stays from the
    // whole-picture call.
    const engine::Rect rect = skin->getTextureRect();
    skin->setTexture(render->getTexture());
    skin->setTextureRect(rect);
}

void NailPresetScene::uiClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    auto* widget = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node yields an empty name, which matches none of the buttons below.
    const std::string name = widget ? widget->getName() : "";
    if (name == kCameraButton) {
        CMAudioUtil::getInstance()->playEffect(kCameraSound);
        takePicture();
    } else if (name == kNextButton) {
        CMAudioUtil::getInstance()->playEffect(kNextSound);
        SceneEnterController::getInstance()->enterPhotoScene();
    } else if (name == kDesignNextButton) {
        openDesignScreen(FingerLayer::FINGER_4);
    }
}

void NailPresetScene::takePicture() {
    RuntimePermissionManager* permissions = RuntimePermissionManager::getInstance();
    // Set before the request, so that an answer arriving at once already finds its receiver.
    permissions->setPermissionResultCallback(
        [this](int code, bool granted) { onPermissionGrantedResult(code, granted); });
    permissions->requestRuntimePermissions(kPermissionRequestCode,
                                           RuntimePermissionManager::kPhotoLibraryPermission);
}

void NailPresetScene::onPermissionGrantedResult(int requestCode, bool granted) {
    // Answers to requests made under another code are ignored.
    if (requestCode != kPermissionRequestCode) return;
    if (!granted) {
        engine::log("-------->anroid runtime permisson was not  granted,requestcode = %d",
                    requestCode);
        return;
    }
    // The next frame, on this scene: a salon that has gone saves nothing.
    NodeHelper::getInstance()->delayInvoked(
        0, [this] { saveImage(); }, this);
    engine::log("-------->anroid runtime permisson was granted,requestcode = %d", requestCode);
}

void NailPresetScene::saveImage() {
    // The flag is static, so a save begun in one salon also holds back a second one from the next
    // salon until the album answers.
    if (_saving) return;
    _saving = true;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Background first, so the hand in the content layer is drawn over it; the UI layer is left
    // out, which keeps the buttons off the picture. `true` draws at scale 1.
    engine::RenderTexture* picture =
        NodeHelper::getInstance()->captureScreen({getBgLayer(), getContentLayer()}, visible, true);
    if (!picture) {
        engine::log("NailPresetScene: the picture could not be taken; nothing is saved");
        // No album answer will follow on this path, so the flag is cleared here; otherwise every
        // later save would return at the top.
        _saving = false;
        return;
    }
    // The answer may come after the salon has gone: it touches nothing of it.
    ZQVInternalLibManager::saveToAlbum(
        picture->newImage(),
        [](bool saved) {
            ZQVInternalLibManager::popAlertDialog(saved ? kSavedText : kFailedText);
            _saving = false;
        },
        kAlbumName);
}
