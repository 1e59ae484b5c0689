#pragma once

#include <string>
#include <vector>

#include "Scene/ItemGrids.h"
#include "UIButtonLayer.h"
#include "depends/module/DressLayer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// The dress-up place: the made-up model, ten clothing categories opened by their check boxes,
// and two item grids side by side, the category's own items and its "_b" set. A picked item is
// put on the model at once. A tab lowers and raises the table in front of her legs (choosing
// shoes lowers it by itself); next stores the dressed model in the makeover record and goes on
// to the nail salon; the back key asks whether to return to the map.
class DressUpScene : public DressLayer {
public:
    ENGINE_CREATE_FUNC(DressUpScene)
    // A scene named "DressUpScene" holding a new dress-up layer; null when it cannot be built.
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type) override;
    void initModel() override;
    void replaceModel() override;
    void initGridAndAdapter() override;
    void showGrid() override;
    void hideGrid() override;
    void itemClick(GridView* grid, long index) override;
    void changeGridData(const std::string& kind) override;
    std::string getDressRootPath() const override;
    GridCells getIconData(const std::string& kind) override;
    GridCells loadIconData(const std::string& kind) override;

    // The model operations (see Scene/DressModel.h).
    void changeClothes(const std::string& kind, long index);
    void showHair(const std::string& kind, long index);
    static void slotShow(engine::spine::SkeletonAnimation* model, const std::string& name,
                         bool show);
    static engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

    GridView* getBadGridView() const { return _badGridView; }
    ChoiceAdapter* getBadAdapter() const { return _badAdapter.get(); }
    UIButtonLayer* getButtonLayer() const { return _buttonLayer; }
    const std::vector<std::string>& getVoiceList() const { return _voiceList; }
    bool isVoiceCooling() const { return _voiceCooldown.isCooling(); }
    bool isNudging() const { return _isNudging; }
    bool isTableLowered() const { return _tableLowered; }
    bool isGridHidePending() const;

    // The category check boxes, in order.
    static const std::vector<std::string>& categoryBoxNames();
    // The category a box opens: its own name, but "accessories" opens "bag" and "handle" "hand".
    static std::string categoryOf(const std::string& boxName);

    static constexpr const char* kSceneName = "DressUpScene";
    static constexpr const char* kLayout = "dress.csb";
    static constexpr const char* kBackground = "content/dressup/dress_bg.png";
    static constexpr const char* kMusic = "sound/bg/dressup_bg.mp3";
    static constexpr const char* kGuideVoice = "sound/model/Dress/dressup_guide.mp3";
    static constexpr const char* kCategorySound = "sound/tool/select7.mp3";
    static constexpr const char* kTableSound = "sound/ui/button1.mp3";
    static constexpr const char* kNextSound = "sound/ui/button_next.mp3";
    static constexpr const char* kScreenName = "zentor2.0_core_dressup";
    // The same question as the top bar's map button.
    static constexpr const char* kBackQuestion = UIButtonLayer::kMapQuestion;
    static constexpr const char* kNextButton = "dress_btn_next";
    static constexpr const char* kTableBox = "dress_down";
    static constexpr const char* kTable = "table";
    static constexpr const char* kCategoryBar = "Scroll_dress";
    static constexpr const char* kGoodContainer = "dress_item_good";
    static constexpr const char* kBadContainer = "dress_item_bad";
    static constexpr const char* kCellPicture = "content/table.png";
    static constexpr const char* kFramePicture = "content/border.png";
    static constexpr const char* kNoAdapterMessage = "数据适配器Apdapter未初始化";
    static constexpr int kGoodGridTag = 11101;
    static constexpr int kBadGridTag = 10101;
    static constexpr float kGuideLockSeconds = 2.0f;
    static constexpr float kTapLockSeconds = 1.0f;
    static constexpr float kVoiceCooldownSeconds = 3.0f;
    static constexpr float kGridHideSeconds = 0.5f;
    static constexpr float kTableMoveSeconds = 0.25f;
    static constexpr float kNudgeDistance = 150.0f;
    static constexpr float kNudgeSeconds = 0.25f;

private:
    void initNeedHiddenPanel();
    void initUi();
    void initRandMusic();
    GridView* makeGrid(const char* containerName, float shiftX, int tag);

    void onTableBoxClick(engine::ui::CheckBox::EventType type);
    // Moves the table to lowered or raised, when that is a change; unlocks the screen after.
    void moveTable(bool lowered);
    // The tab always shows where the table is.
    void syncTableBox();
    void onSettingOpen();
    void clearCategoryBoxes();
    bool gridsShown() const;
    void setGridsVisible(bool visible);
    void nudgeGrids();
    void playPickVoice();
    // Unlocks the screen unless the scene is on its way out.
    void unlock();

    UIButtonLayer* _buttonLayer = nullptr;  // child of the UI layer
    bool _isFirstEnter = true;
    float _tableOffset = 0.0f;
    bool _isNudging = false;
    GridView* _badGridView = nullptr;  // in the node tree
    engine::RefPtr<ChoiceAdapter> _badAdapter;
    std::vector<std::string> _voiceList;
    itemgrids::Cooldown _voiceCooldown{"dress.voiceCooldown", kVoiceCooldownSeconds};
    itemgrids::DelayedStep _gridHide{"dress.hideGrid"};

    engine::ui::CheckBox* _tableBox = nullptr;  // in the layout
    engine::ui::Widget* _table = nullptr;       // in the layout
    bool _tableLowered = false;
    bool _leaving = false;
};
