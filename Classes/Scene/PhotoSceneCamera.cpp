// The photo scene's camera: the permission, the photo of backdrop, model and effects, the
// album save, the photo panel, and the framed photo sent by e-mail.
#include <algorithm>

#include "Scene/PhotoScene.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/component/FileUtility.h"
#include "depends/device/RuntimePermissionManager.h"
#include "depends/device/ZQVInternalLibManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "myutils/UtilSet.h"

namespace {

constexpr const char* kCameraSound = "sound/ui/button_camera.mp3";
constexpr const char* kPhotoDoneSound = "sound/model/show/photo_done.mp3";
constexpr const char* kFlash = "particle/photo_photo.plist";
constexpr const char* kPhotoArea = "show_Panel";
constexpr const char* kFrame = "show_frame";
constexpr float kPanelAfterCapture = 0.2f;
constexpr float kStandbyAfterIn = 0.3f;
constexpr float kHidePanelAfterOut = 0.3f;
constexpr int kPanelActionTag = 21303;

// The answer of the album keeps only the scene's flag, never the scene.
void answerAlbumSave(const std::weak_ptr<bool>& savingFlag, bool ok) {
    // The dialog needs nothing from the scene, so the player is told the result even when the flag
    // below can no longer be reached.
    ZQVInternalLibManager::popAlertDialog(ok ? PhotoScene::kSavedMessage
                                             : PhotoScene::kSaveFailedMessage);
    if (std::shared_ptr<bool> saving = savingFlag.lock()) *saving = false;
}

}  // namespace

// When the layout does not load, _photoPanel stays null and the button members are left as they
// were; the other methods here check the panel, directly or through findInPhotoPanel, before using
// it.
void PhotoScene::addPhotoPanel() {
    _photoPanel = addHiddenLayout(kPhotoPanelLayout, kPhotoPanelZOrder, _photoPanelTimeline);
    if (!_photoPanel) return;
    UtilSet* util = UtilSet::getInstance();
    _mailButton = util->findViewByName<engine::ui::Button>(_photoPanel, "btn_mail");
    _closeButton = util->findViewByName<engine::ui::Button>(_photoPanel, "popup_btn_close");
    if (!_mailButton || !_closeButton) engine::log("PhotoScene: the photo panel lacks a button");
}

engine::Node* PhotoScene::findInPhotoPanel(const std::string& name) const {
    engine::Node* node = _photoPanel ? findNodeByName(_photoPanel, name) : nullptr;
    if (!node) engine::log("PhotoScene: the photo panel has no %s", name.c_str());
    return node;
}

void PhotoScene::askForCameraPermission() {
    RuntimePermissionManager* permissions = RuntimePermissionManager::getInstance();
    // The answer may arrive after the scene is gone, so the callback holds a weak token instead of
    // this. Locking it fails once the scene's token has been released, and the answer is then
    // dropped.
    std::weak_ptr<PhotoScene*> stage = _stageToken;
    // Registered before the request is made, so that an answer given at once still finds its
    // callback.
    permissions->setPermissionResultCallback([stage](int requestCode, bool granted) {
        if (std::shared_ptr<PhotoScene*> scene = stage.lock()) {
            (*scene)->onPermissionGrantedResult(requestCode, granted);
        }
    });
    permissions->requestRuntimePermissions(_requestCode,
                                           RuntimePermissionManager::kPhotoLibraryPermission);
}

void PhotoScene::onPermissionGrantedResult(int requestCode, bool granted) {
    // An answer to another request, or a refusal, ends here without any message.
    if (requestCode != _requestCode || !granted) return;
    engine::log("screen shot granted-------->");
    // The zero delay moves the sound and the capture out of the permission callback and into the
    // scene's own action update.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([this] {
                                     CMAudioUtil::getInstance()->playEffect(kCameraSound);
                                     takePhoto();
                                 })));
}

// Captures at the content size of the panel's photo area, so the picture later fills that area
// without scaling. Each early return comes before _isTakingPhoto is set, so a failed attempt does
// not block the next one.
void PhotoScene::takePhoto() {
    if (_isTakingPhoto) return;
    engine::Node* area = findInPhotoPanel(kPhotoArea);
    if (!area) return;
    const engine::Size size = area->getContentSize();
    engine::RenderTexture* photo =
        UtilSet::getInstance()->captureScreen({getBgLayer(), getContentLayer()}, size);
    if (!photo) {
        engine::log("PhotoScene: no photo of %.0fx%.0f could be taken", size.width, size.height);
        return;
    }
    _isTakingPhoto = true;
    CMAudioUtil::getInstance()->playEffect(kPhotoDoneSound);
    // Added to the content layer only after the capture, otherwise the flash would be part of the
    // photo.
    if (engine::ParticleSystemQuad* flash = engine::ParticleSystemQuad::create(kFlash)) {
        flash->setAutoRemoveOnFinish(true);
        addToContentLayer(flash, kEffectZOrder, 0);
    }
    // Keeps the render texture alive until showPhoto runs; the delayed action itself captures only
    // this.
    _pendingPhoto = photo;
    if (engine::Texture2D* texture = photo->getTexture()) texture->setAntiAliasTexParameters();
    saveToPhotoAlbum(photo);
    runAction(engine::Sequence::create(engine::DelayTime::create(kPanelAfterCapture),
                                       engine::CallFunc::create([this] { showPhoto(); })));
}

// Runs one save at a time: while the flag is up, a further photo is still shown but not handed to
// the album.
void PhotoScene::saveToPhotoAlbum(engine::RenderTexture* photo) {
    if (!photo || !_isSavingToAlbum || *_isSavingToAlbum) return;
    *_isSavingToAlbum = true;
    const engine::Image image = photo->newImage();
    // The callback gets a weak copy of the flag, so a slow album neither keeps the flag alive nor
    // writes to it after the scene has let it go.
    const std::weak_ptr<bool> saving = _isSavingToAlbum;
    ZQVInternalLibManager::saveToAlbum(
        image, [saving](bool ok) { answerAlbumSave(saving, ok); }, kAlbumName);
}

void PhotoScene::showPhoto() {
    // Cleared before the early return below, because a missing photo or area would otherwise block
    // every later photo.
    _isTakingPhoto = false;
    // Moving the picture out empties the member, so the scene does not hold on to it after this
    // call.
    const engine::RefPtr<engine::RenderTexture> photo = std::move(_pendingPhoto);
    // A found area also proves that _photoPanel is not null, which the code below relies on.
    engine::Node* area = findInPhotoPanel(kPhotoArea);
    if (!photo || !area) return;
    engine::Texture2D* texture = photo->getTexture();
    auto* shown = dynamic_cast<engine::Sprite*>(area->getChildByName(kPhotoSpriteName));
    if (shown) {
        // A later photo only swaps the texture. Flip, anchor and position stay valid because
        // takePhoto captures at the area's size each time.
        shown->setTexture(texture);
    } else if ((shown = engine::Sprite::createWithTexture(texture))) {
        shown->setName(kPhotoSpriteName);
        // Render textures hold their rows bottom first.
        shown->setFlippedY(true);
        shown->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size size = area->getContentSize();
        shown->setPosition(size.width / 2, size.height / 2);
        area->addChild(shown);
    }
    // Stops a hide still waiting from closePhotoPanel, which would otherwise make the reopened
    // panel vanish up to 0.3 seconds later. The standby action started below carries the same tag,
    // so closing can stop it in turn.
    _photoPanel->stopActionByTag(kPanelActionTag);
    _photoPanel->setVisible(true);
    playTimeline(_photoPanelTimeline.get(), "in", false);
    engine::ui::ActionTimeline* timeline = _photoPanelTimeline.get();
    engine::Action* standby = _photoPanel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kStandbyAfterIn),
        engine::CallFunc::create([timeline] { playTimeline(timeline, "standby", true); })));
    if (standby) standby->setTag(kPanelActionTag);
}

// Plays the closing animation and hides the panel 0.3 seconds later, so the animation can be seen.
// Stopping the tagged action first keeps a pending standby loop from replacing "out".
void PhotoScene::closePhotoPanel() {
    if (!_photoPanel) return;
    _photoPanel->stopActionByTag(kPanelActionTag);
    playTimeline(_photoPanelTimeline.get(), "out", false);
    engine::Node* panel = _photoPanel;
    engine::Action* hide = _photoPanel->runAction(
        engine::Sequence::create(engine::DelayTime::create(kHidePanelAfterOut),
                                 engine::CallFunc::create([panel] { panel->setVisible(false); })));
    if (hide) hide->setTag(kPanelActionTag);
}

void PhotoScene::setMailButtonsVisible(bool visible) {
    if (_mailButton) _mailButton->setVisible(visible);
    if (_closeButton) _closeButton->setVisible(visible);
}

// Writes the framed picture to one fixed path in the storage folder, replacing the previous one,
// and opens the composer only when that succeeded. Without a frame in the panel neither the
// composer nor a dialog appears.
void PhotoScene::sendeMail() {
    if (_isMailing) return;
    _isMailing = true;
    const std::string path = FileUtility::getStoragePath() + "/" + kAlbumName + ".png";
    if (findInPhotoPanel(kFrame)) {
        if (writeFramedPhoto(path)) {
            ZQVInternalLibManager::sendEmailAndFilePic(kMailSubject, kMailBody, path);
        } else {
            // Never the composer with an old picture, or none.
            ZQVInternalLibManager::popAlertDialog(kSaveFailedMessage);
        }
    }
    _isMailing = false;
    setMailButtonsVisible(true);
}

// Draws the panel into a canvas the size of the frame and saves it. The caller must have made sure
// that the frame exists, since it is used here unchecked.
bool PhotoScene::writeFramedPhoto(const std::string& path) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.removeFile(path);
    // The result of the removal is not looked at; instead, anything still at the path, file or
    // folder, stops the writing.
    if (files.isFileExist(path) || files.isDirectoryExist(path)) {
        engine::log("PhotoScene: %s is in the way of the mail picture", path.c_str());
        return false;
    }
    engine::Node* frame = findInPhotoPanel(kFrame);
    const engine::Size frameSize = frame->getContentSize();
    // Only the width is limited to the screen. A frame 700 wide on a visible width of 640 gives a
    // 640 wide picture that loses 30 on each side, as the frame is centred.
    const int width = static_cast<int>(std::min(_visibleSize.width, frameSize.width));
    const int height = static_cast<int>(frameSize.height);
    engine::RefPtr<engine::RenderTexture> canvas = engine::RenderTexture::create(width, height);
    if (!canvas) {
        engine::log("PhotoScene: no mail picture of %dx%d can be drawn", width, height);
        return false;
    }
    // The panel moves so that the frame's middle is the picture's middle.
    const engine::Vec2 frameMiddle = _photoPanel->getParent()->convertToNodeSpace(
        frame->convertToWorldSpace(engine::Vec2(frameSize.width / 2, frameSize.height / 2)));
    const engine::Vec2 placed = _photoPanel->getPosition();
    // Worked in the parent's coordinates, as the panel's position is. With a 600x800 canvas and
    // the frame's middle at (320, 500), the panel moves by (300 - 320, 400 - 500) = (-20, -100).
    _photoPanel->setPosition(placed + engine::Vec2(width / 2.0f, height / 2.0f) - frameMiddle);
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->visitNode(_photoPanel);
    canvas->end();
    // Put back before the result is checked, so a failed write leaves the panel where it was too.
    _photoPanel->setPosition(placed);
    if (engine::Texture2D* texture = canvas->getTexture()) texture->setAntiAliasTexParameters();
    if (!canvas->newImage().saveToFile(path, false)) {
        engine::log("PhotoScene: the mail picture could not be written to %s", path.c_str());
        return false;
    }
    return true;
}
