#pragma once

#include <string>
#include <vector>

#include "Scene/headwear/component/EllipseActions.h"
#include "depends/StudioLayer.h"

namespace engine {
class Armature;
class EventListenerTouchOneByOne;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class CircularAdapter;
class CircularScrollView;
class DecorationListView;
class UIButtonLayer;

// The headpiece place: the player builds a necklace on the armature "toushi" in three steps,
// chain, pendant (the player's own saved designs first, and a button that opens the pendant
// designer) and beads threaded onto the necklace, five on each side of the pendant. The next
// button goes through the steps; its third press leaves for the dress-up scene. Nothing of it
// is kept but the saved pendant designs.
class NecklaceScene : public StudioLayer {
public:
    enum Side { kLeft = 0, kRight = 1, kOff = 2 };

    ENGINE_CREATE_FUNC(NecklaceScene)
    // A scene named "NecklaceScene" holding a new necklace scene; null when it cannot be built.
    static engine::Scene* scene();
    ~NecklaceScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    static std::string getRootPath() { return "content/necklace"; }

    void initUI();
    void initNecklace();
    void initPath();
    void initCircularScrollView();
    std::vector<engine::Node*> loadItemData(const std::string& category);
    std::vector<engine::Node*> loadDIYItemData();
    void addDIYItems();
    void diyCallback();

    // The item list's callbacks: a tap (1-based index), a dragged item's moves and its drop
    // (world points). Picked beads report through the last two as well.
    void itemClick(CircularScrollView* view, long index);
    void itemMoveCallback(long index, const engine::Vec2& point);
    void itemEndCallback(long index, const engine::Vec2& point);
    void circularScrollViewback();
    void saveNecklace();

    // Beads.
    float countPositionInEllipse(const engine::Vec2& point) const;
    void detectedItemPosition(float dt);
    void itemChangePosition(engine::Node* bead);
    void itemResetPosition(engine::Node* bead);
    void addLeftBead(long number);
    void addRightBead(long number);
    // The angle of slot `index` (0 nearest the pendant) on a side.
    static float slotAngle(Side side, int index);
    // A bead's angle on the necklace, read from its rotation.
    static float beadAngle(const engine::Node* bead);

    // State, for tests.
    int getStep() const { return _step; }
    const std::string& getCategory() const { return _category; }
    engine::Armature* getArmature() const { return _armature; }
    DecorationListView* getItemList() const { return _itemList; }
    CircularAdapter* getItemAdapter() const { return _itemAdapter; }
    engine::ui::Button* getDesignerButton() const { return _designerButton; }
    engine::ui::Button* getNextButton() const { return _nextButton; }
    UIButtonLayer* getTopBar() const { return _topBar; }
    std::vector<engine::Sprite*> getLeftBeads() const;
    std::vector<engine::Sprite*> getRightBeads() const;
    engine::Sprite* getPickedBead() const { return _pickedBead.get(); }
    Side getSide() const { return _side; }
    const EllipseConfig& getEllipse() const { return _ellipse; }
    const std::vector<std::string>& getSavedDesignImages() const { return _designImages; }
    const std::vector<std::string>& getSavedDesignIcons() const { return _designIcons; }
    // The highest point, in world coordinates, at which a dragged bead still counts as on the
    // necklace.
    float heightLimit() const;

    static constexpr const char* kSceneName = "NecklaceScene";
    static constexpr const char* kLayout = "studio/necklace.csb";
    static constexpr const char* kBackground = "content/bg/necklace_bg.jpg";
    static constexpr const char* kArmatureFile = "animation/pendant/toushi.ExportJson";
    static constexpr const char* kArmatureName = "toushi";
    static constexpr const char* kNextButton = "btn_next";
    static constexpr const char* kDesignerButton = "diy_bg";
    static constexpr const char* kSaveButton = "Button_1";
    static constexpr const char* kDesignItemName = "DIYItem";
    static constexpr const char* kDesignFolder = "necklaceDIY";
    static constexpr const char* kNecklaceFolder = "necklace";
    static constexpr const char* kBeadCheckKey = "test_schedule";
    static constexpr const char* kScreenName = "zentor2.0_noncore_headpiecedesign";
    static constexpr const char* kBackQuestion =
        "Are you sure you want to return to the main menu? Your current progress will be lost.";
    static constexpr const char* kInSlot = "origin";
    static constexpr const char* kSteppedAside = "changed";
    static constexpr int kBeadActionTag = 2;
    static constexpr int kBeadsPerSide = 5;
    static constexpr int kDesignerZOrder = 200;
    static constexpr float kSlotStep = 12.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kStepSeconds = 0.1f;

private:
    using BeadList = std::vector<engine::RefPtr<engine::Sprite>>;

    void nextStep();
    void openDesigner();
    void playPopping();
    bool applyItem(long index);
    void addSparkle();
    std::string itemPicture(long index) const;
    engine::Sprite* boneDisplay() const;

    engine::Sprite* makeBead(long number);
    void addBead(Side side, long number);
    void placeBead(engine::Sprite* bead, float angle);
    void dropBead(long number);
    bool insertIntoGap(Side side, long number);
    void checkSide(Side side, float fingerAngle);
    void stepBackAll(BeadList& beads);
    BeadList& beadsOf(Side side) { return side == kLeft ? _leftBeads : _rightBeads; }
    engine::Vec2 toContent(const engine::Vec2& world) const;
    engine::Vec2 toWorld(const engine::Node* bead) const;
    void logSide(Side side, const char* line);

    UIButtonLayer* _topBar = nullptr;  // child of the UI layer
    bool _firstEntry = true;
    engine::ui::Button* _designerButton = nullptr;  // in the layout
    engine::ui::Button* _nextButton = nullptr;      // child of the UI layer
    int _step = 1;
    std::string _category;
    bool _gearsLock = false;
    DecorationListView* _itemList = nullptr;  // child of "stripe"
    CircularAdapter* _itemAdapter = nullptr;  // held by its list
    std::vector<engine::RefPtr<engine::Node>> _designItems;
    std::vector<std::string> _designImages;
    std::vector<std::string> _designIcons;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // held by the dispatcher
    engine::Armature* _armature = nullptr;                         // child of the content layer

    EllipseConfig _ellipse;
    Side _side = kOff;
    int _loggedSide = -1;  // the side the log last named, -1 before the first
    engine::Vec2 _dragPoint;
    BeadList _leftBeads;
    BeadList _rightBeads;
    engine::RefPtr<engine::Sprite> _pickedBead;
};
