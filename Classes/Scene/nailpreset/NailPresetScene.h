#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scene/nailpreset/core/NodeHelper.h"
#include "Scene/nailpreset/finger/FingerLayer.h"
#include "Scene/nailpreset/strip/NailItemStrip.h"
#include "depends/StudioLayer.h"
#include "depends/device/RuntimePermissionDelegate.h"

class UIButtonLayer;
namespace engine {
class Armature;
class RenderTexture;
class Scene;
namespace ui {
class Button;
class CheckBox;
}  // namespace ui
}  // namespace engine

// The nail salon: the model's hand with five nails over a table whose three panel buttons
// (length, form, ring) swap a pop-up strip of items. A tap on a nail opens the design screen
// for that finger; when it closes, its render goes onto the nail (or onto all five). Picking a
// form or length reshapes every nail, a ring goes onto the hand. The camera saves a picture
// of the hand to the album; next leads to the photo scene. The salon owns the visit's five
// finger canvases (NailController): filled when it is built, emptied when it goes.
class NailPresetScene : public StudioLayer, public RuntimePermissionDelegate {
public:
    // A scene named "NailPresetScene" holding a new salon (the factory of the loading road);
    // null when the salon cannot be built.
    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(NailPresetScene)
    ~NailPresetScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;
    // The panel buttons are the layout's only check boxes.
    void onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type) override;

    void uiClick(engine::Ref* widget, engine::ui::Widget::TouchEventType type);
    void menuClick(engine::Ref* box, engine::ui::CheckBox::EventType type);
    void itemClick(GridView* grid, long number);
    void nailClick(const NodeHelper::_EventParams& event);
    void nailDesignCallBack(FingerLayer::FingerType finger, engine::RenderTexture* render,
                            bool all);
    void changeNailFormsAndLength();
    void changeClothes(engine::Armature* armature, const std::string& prefix, long number,
                       bool hide);
    void showItemPanel(const std::string& panel);
    void hideItemPanel();
    void prepareItemData(const std::string& panel) { _strip.prepareItemData(panel); }
    void playIconAnimation(const GridCells& icons) { _strip.playIconAnimation(icons); }
    void setMenusState(bool selected);

    void takePicture();
    void onPermissionGrantedResult(int requestCode, bool granted) override;
    void saveImage();

    // What tests and the design screen's owner read.
    engine::Armature* getHand() const { return _hand; }
    UIButtonLayer* getTopBar() const { return _topBar; }
    const std::vector<engine::ui::CheckBox*>& getPanelButtons() const { return _panelButtons; }
    const NailItemStrip& getStrip() const { return _strip; }
    engine::ui::Widget* getTable() const;
    int getForm() const { return _form; }
    int getLength() const { return _length; }
    // Whether an album save is on its way (one for the whole process).
    static bool isSaving() { return _saving; }

    static constexpr const char* kSceneName = "NailPresetScene";
    static constexpr const char* kLayoutFile = "studio/nail_design_1.json";
    static constexpr const char* kBackground = "content/nailpreset/bg.jpg";
    static constexpr const char* kTopBarFile = "btn_2.csb";
    static constexpr const char* kArmatureFile = "animation/nail/nailpreset/nail.ExportJson";
    static constexpr const char* kArmatureName = "nail";
    static constexpr const char* kHandBone = "hand";
    static constexpr const char* kNailBonePrefix = "f_nail_";
    static constexpr const char* kRingPrefix = "ring";
    static constexpr const char* kGuidePrefix = "nail_tips_";
    static constexpr const char* kCameraButton = "public_btn_photo";
    static constexpr const char* kNextButton = "btn_next";
    static constexpr const char* kTableWidget = "table";
    static constexpr const char* kPanelHolder = "nail_scroll";
    static constexpr const char* kAlbumName = "Glimmerwick";
    static constexpr const char* kScreenName = "zentor2.0_minigame_nailsalon";
    static constexpr const char* kMapQuestion =
        "Are you sure you want to return to the main menu? Your current progress will be lost.";
    static constexpr const char* kSavedText = "Save Successfully!";
    static constexpr const char* kFailedText = "Save Failed!";
    static constexpr int kPermissionRequestCode = 2;
    static constexpr int kTopBarZOrder = 101;
    // Above the top bar: the design screen covers the whole screen, bar included.
    static constexpr int kDesignScreenZOrder = kTopBarZOrder + 1;
    static constexpr int kGuideZOrder = 65534;
    static constexpr float kTableRiseSeconds = 0.8f;
    static constexpr float kGuidePulseSeconds = 0.85f;
    static const engine::Vec2 kHandPosition;

private:
    void addCornerButtons();
    void initPanels();
    void initArmature();
    void addGuideRings();
    void raiseTable();
    void openDesignScreen(FingerLayer::FingerType finger);
    void removeGuideRing(int number);
    void showRenderOn(engine::Sprite* skin, engine::RenderTexture* render, bool wholePicture);
    void showPanelItem(const std::string& panel, long number);

    bool _entryPending = true;
    UIButtonLayer* _topBar = nullptr;                  // child of the UI layer
    std::vector<engine::ui::CheckBox*> _panelButtons;  // in the layout
    NailItemStrip _strip;
    engine::Armature* _hand = nullptr;  // child of the content layer
    int _form = 1;
    int _length = 1;

    static bool _saving;
};
