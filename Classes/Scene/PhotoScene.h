#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "depends/StudioLayer.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/device/RuntimePermissionDelegate.h"
#include "engine/base/Ref.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/math/Size.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/RenderTexture.h"

namespace engine {
class Scene;
class Sprite;
namespace spine {
class SkeletonAnimation;
}
}  // namespace engine

class UIButtonLayer;

// The last place of the makeover: the dressed model before a backdrop. The player drags her,
// picks one of the backdrops, switches six particle effects on and off and takes a photo,
// which goes to the album "Glimmerwick 2" and shows in the photo panel, from where it can be
// mailed. The back key (confirmed) and the top bar lead away.
class PhotoScene : public StudioLayer, public RuntimePermissionDelegate {
public:
    ENGINE_CREATE_FUNC(PhotoScene)
    // A scene named "PhotoScene" holding a new photo scene; null when it cannot be built.
    static engine::Scene* scene();

    ~PhotoScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type) override;

    // The dressed model of the record, or a fresh one dressed from the record; draggable.
    virtual void initModel();
    // Acts on a grant for this scene's own request code only.
    void onPermissionGrantedResult(int requestCode, bool granted) override;

    // The particle bar.
    void showHideButton();
    void hideParticleButton();
    // Switches effect n (1..6) of the check box called `name` on or off.
    void playParticleSystem(const std::string& name, int n);

    // The camera: the backdrop and everything on it, without the buttons, into the album and
    // the photo panel.
    void takePhoto();
    void saveToPhotoAlbum(engine::RenderTexture* photo);
    // The framed photo as "Glimmerwick 2.png" in the storage folder, handed to the composer.
    void sendeMail();

    // Alpha 1 or 0 on a slot of the skeleton; a slot it lacks is ignored.
    static void slotShow(engine::spine::SkeletonAnimation* skeleton, const std::string& slotName,
                         bool show);
    // The sprite's picture drawn at `scale` into a render texture, upright on a slot; null
    // when nothing can be drawn (no picture, under a pixel, no renderer).
    static engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

    // What the scene shows, for its tests.
    engine::spine::SkeletonAnimation* getModel() const { return _model; }
    engine::Node* getPhotoPanel() const { return _photoPanel; }
    engine::ui::ActionTimeline* getPhotoPanelTimeline() const { return _photoPanelTimeline.get(); }
    engine::Node* getBackdropChooser() const { return _bgChooser; }
    engine::ParticleSystemQuad* getRunningParticle(const std::string& checkBoxName) const;
    engine::ParticleSystemQuad* getExtraEmitter() const { return _extraEmitter.get(); }
    bool isParticleBarOpen() const { return _isParticleBarOpen; }
    int getVoiceId() const { return _voiceId; }
    UIButtonLayer* getButtonLayer() const { return _buttonLayer; }

    static constexpr const char* kSceneName = "PhotoScene";
    static constexpr const char* kScreenName = "zentor2.0_core_photo";
    static constexpr const char* kLayout = "show_1.csb";
    static constexpr const char* kChooserLayout = "show_2.csb";
    static constexpr const char* kPhotoPanelLayout = "show_4.csb";
    static constexpr const char* kAlbumName = "Glimmerwick 2";
    static constexpr const char* kMailSubject = "The Best Selfie with the awesome friends";
    static constexpr const char* kMailBody =
        "Hey, my dear friend,Look at the fabulous selfie with the awesome friends in the fantasy "
        "magic high school. I love them all!Do you want to have a magic makeover like the girl in "
        "the selfie? You will try tons of fashion styles and be the cool girl you want to "
        "be.Don\u2019t hesitate to join it with me. It\u2019s FREE!   ";
    static constexpr const char* kSavedMessage = "Save Successfully!";
    static constexpr const char* kSaveFailedMessage = "Save Failed!";
    static constexpr const char* kBackQuestion =
        "Are you sure you want to return to the main menu? Your current progress will be lost.";
    static constexpr const char* kPhotoSpriteName = "RenderSprite";
    static constexpr int kPhotoRequestCode = 1;
    static constexpr int kEffectZOrder = 32767;
    static constexpr int kPhotoPanelZOrder = 110;
    static constexpr float kExtraEmitterShift = 381.0f;
    static constexpr int kEffectCount = 6;
    static constexpr int kHighestBackdrop = 9;
    // The model's feet, in design coordinates.
    static constexpr float kModelX = 320.0f;
    static constexpr float kModelY = 150.0f;

private:
    // A layout besides the scene's own, hidden in the UI layer: laid out for the screen, its
    // buttons and check boxes reporting to this scene, its timeline running on it.
    engine::Node* addHiddenLayout(const char* path, int zOrder,
                                  engine::RefPtr<engine::ui::ActionTimeline>& timeline);
    // Logged when the layout lacks the animation.
    static void playTimeline(engine::ui::ActionTimeline* timeline, const char* name, bool loop);
    void addButtonLayer();
    void addBackdropChooser();
    void addPhotoPanel();
    void turnPeopleButtonIntoBackdropButton();
    void fillParticleFiles();

    void buildFreshModel();
    void placeModel();
    void addModelDrag();
    void replaceModel();
    void applyRecordedItem(long itemId, const std::string& category, const char* slot,
                           const char* logLine);

    void openBackdropChooser();
    void closeBackdropChooser();
    void chooseBackdrop(const std::string& buttonName);
    void startEffect(const std::string& name, int n);
    void stopEffect(const std::string& name);
    void playVoice(const std::string& path);

    void askForCameraPermission();
    void showPhoto();
    void closePhotoPanel();
    void setMailButtonsVisible(bool visible);
    // Writes the framed photo to `path`; false when any step fails.
    bool writeFramedPhoto(const std::string& path);
    engine::Node* findInPhotoPanel(const std::string& name) const;

    bool _isParticleBarOpen = false;
    engine::Size _visibleSize;
    std::vector<std::string> _particleFiles;
    engine::Node* _photoPanel = nullptr;  // child of the UI layer
    engine::RefPtr<engine::ui::ActionTimeline> _photoPanelTimeline;
    std::map<std::string, engine::RefPtr<engine::ParticleSystemQuad>> _runningParticles;
    engine::Node* _bgChooser = nullptr;  // child of the UI layer
    engine::RefPtr<engine::ui::ActionTimeline> _bgChooserTimeline;
    bool _isFirstEnter = true;
    int _voiceId = CMAudioUtil::kNoSound;       // the last voice the scene started
    engine::ui::Button* _mailButton = nullptr;  // in the photo panel
    engine::ui::Button* _closeButton = nullptr;
    UIButtonLayer* _buttonLayer = nullptr;  // child of the UI layer
    // Held by the scene too: the model's cleanup drops the dispatcher's hold on it.
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    engine::spine::SkeletonAnimation* _model = nullptr;  // child of the content layer
    engine::RefPtr<engine::ParticleSystemQuad> _extraEmitter;
    int _requestCode = kPhotoRequestCode;

    // This scene's device work in progress; each starts clear when the scene enters.
    bool _isTakingPhoto = false;
    bool _isMailing = false;
    // Shared with a pending album answer, which may arrive after the scene is gone.
    std::shared_ptr<bool> _isSavingToAlbum;
    // The photo between the capture and the panel.
    engine::RefPtr<engine::RenderTexture> _pendingPhoto;
    // Lives while the scene is on stage; the permission answer reaches the scene through it.
    std::shared_ptr<PhotoScene*> _stageToken;
};
