#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scene/nailpreset/finger/FingerLayer.h"
#include "Scene/nailpreset/strip/NailItemStrip.h"
#include "depends/StudioLayer.h"

class PageViewer;
namespace engine {
class RenderTexture;
class Sprite;
namespace ui {
class Button;
class CheckBox;
}  // namespace ui
}  // namespace engine

// The full-screen design of one finger: its canvas (taken from NailController and given back
// when the screen goes), a table at the bottom with a paged bar of six categories (three
// polishes, sticker, gems, decorations), the pop-up strip of the chosen category's items, and
// two buttons that finish: done, and apply to all. Finishing renders the finger (copying the
// design to the other four for apply to all), hands the render to the delegate and closes the
// screen. While it shows it takes every touch on the screen and the back key does nothing.
class NailDesignLayer : public StudioLayer {
public:
    // The finger, its render and whether the design went onto every finger.
    using Delegate = std::function<void(FingerLayer::FingerType, engine::RenderTexture*, bool)>;

    // Null when the screen cannot be built. Once added to a parent, the scene graph owns it.
    static NailDesignLayer* create(FingerLayer::FingerType finger);
    ~NailDesignLayer() override;
    using StudioLayer::init;
    bool initWithFingerType(FingerLayer::FingerType finger);

    void setDelegate(const Delegate& delegate) { _delegate = delegate; }
    void startRender(bool all);
    void menuClick(engine::Node* item, int page, int index);
    void itemClick(GridView* grid, long number);
    void uiClick(engine::Ref* widget, engine::ui::Widget::TouchEventType type);
    void showItemPanel(const std::string& category);
    void prepareItemData(const std::string& category) { _strip.prepareItemData(category); }
    void playIconAnimation(const GridCells& icons) { _strip.playIconAnimation(icons); }
    void setMenusState(bool selected);

    void onEnter() override;
    void cleanup() override;
    // Nothing leaves the screen but its two buttons.
    bool onBackKeyDown() override { return true; }

    // What tests and the salon read.
    FingerLayer::FingerType getFinger() const { return _finger; }
    FingerLayer* getFingerLayer() const { return _fingerLayer; }
    PageViewer* getPageViewer() const { return _pageViewer; }
    engine::Sprite* getTable() const { return _table; }
    const std::vector<engine::ui::CheckBox*>& getCategoryBoxes() const { return _categoryBoxes; }
    const NailItemStrip& getStrip() const { return _strip; }
    const std::string& getCategory() const { return _category; }
    bool isVoiceAllowed() const { return _voiceAllowed; }

    static constexpr const char* kLayoutFile = "studio/empty.json";
    static constexpr const char* kBackground = "content/nailpreset/bg.jpg";
    static constexpr const char* kTablePicture = "studio/studio_ui/public/public_table.png";
    static constexpr const char* kFingerSkin = "content/naildesign/fingers/finger_%d.png";
    static constexpr const char* kApplyAllButton = "public_btn_applyall";
    static constexpr const char* kDoneButton = "public_btn_done";
    static constexpr float kBarHeight = 137.0f;
    static constexpr float kBarRaise = 45.0f;
    static constexpr int kFirstPage = 3;
    static constexpr float kTableRiseSeconds = 0.6f;
    static constexpr float kBarScrollSeconds = 1.0f;
    static constexpr float kVoicePauseSeconds = 5.0f;

protected:
    NailDesignLayer() = default;

private:
    void addCategoryBar();
    void addFinishButtons();
    void showFinger();
    void takeEveryTouch();
    void playEntry();

    bool _voiceAllowed = true;
    bool _firstEntry = true;
    std::vector<engine::ui::CheckBox*> _categoryBoxes;  // held by the page viewer
    NailItemStrip _strip;
    FingerLayer::FingerType _finger = FingerLayer::FINGER_NONE;
    FingerLayer* _fingerLayer = nullptr;  // the controller's, shown here
    Delegate _delegate;
    engine::Sprite* _table = nullptr;   // child of the UI layer
    PageViewer* _pageViewer = nullptr;  // child of the table
    std::string _category;              // the category chosen on the bar
};
