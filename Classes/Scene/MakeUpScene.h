#pragma once

#include <string>
#include <vector>

#include "Scene/ItemGrids.h"
#include "UIButtonLayer.h"
#include "depends/module/MakeUpLayer.h"

namespace engine {
class Scene;
class Sprite;
namespace spine {
class SkeletonAnimation;
}
}  // namespace engine

// A tool's place on the paged tool bar, both from 1.
struct ToolAddress {
    int page;
    int index;
};

// The makeup station: the model's face close up, a paged bar of tools read from the tool
// table, and two item grids (a category's own items and its "_b" set) that tools open. Dragged
// tools paint the face through their logics; a pick from a grid either changes what the
// current painting tool lays or puts the item on the model and records it. The finish tool
// renders the face into "make.png", keeps it in the makeover record and goes on to the
// headpiece designer; the back key asks whether to return to the map.
class MakeUpScene : public MakeUpLayer {
public:
    ENGINE_CREATE_FUNC(MakeUpScene)
    // A scene named "MakeUpScene" holding a new station; null when it cannot be built.
    static engine::Scene* scene();
    ~MakeUpScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;

    void initModel() override;
    void replaceModel() override;
    void initSaveBoneNames(std::vector<std::string>& names) override;
    void initGridAndAdapter() override;
    void showGrid() override;
    void hideGrid() override;
    void itemClick(GridView* grid, long index) override;
    void pageChange(int page) override;
    bool touchTool(Tool* tool) override;
    void toolBegin(Tool* tool) override;
    void toolEnd(Tool* tool) override;
    void toolCancel(Tool* tool) override;
    void toolClick(Tool* tool) override;
    GridCells getIconData(const std::string& type) override;
    GridCells loadIconData(const std::string& type) override;
    void changeGridData(const std::string& type) override;
    engine::Sprite* saveMakeUpSprite(float x, float y) override;
    void changeClothes(const std::string& type, long index) override;

    // Leaves for the headpiece designer with the screen locked.
    void transactionScene();

    // The roles of the bar's places.
    static const std::vector<ToolAddress>& gridClosingTools();
    static const std::vector<ToolAddress>& beginGridTools();  // open their grids when dragged
    static const std::vector<ToolAddress>& clickGridTools();  // open and close them on taps
    static constexpr ToolAddress kChimeTool{10, 1};
    static constexpr ToolAddress kFinishTool{12, 3};
    bool isTool(const Tool* tool, const ToolAddress& address) const;
    bool isAnyOf(const Tool* tool, const std::vector<ToolAddress>& addresses) const;

    // A category without its trailing "_b".
    static std::string baseName(const std::string& type);

    engine::spine::SkeletonAnimation* getSkeleton() const;
    GridView* getBadGridView() const { return _badGridView; }
    ChoiceAdapter* getBadAdapter() const { return _badAdapter.get(); }
    UIButtonLayer* getButtonLayer() const { return _buttonLayer; }
    engine::Sprite* getTableSprite() const { return _tableSprite; }
    const std::vector<std::string>& getVoiceList() const { return _voiceList; }
    const std::string& getCurrentType() const { return _currentType; }
    bool isVoiceCooling() const { return _voiceCooldown.isCooling(); }
    bool isNudging() const { return _isNudging; }
    bool isCloseEye() const { return _isCloseEye; }
    bool isGridHidePending() const { return _gridHide.isPending(this); }

    static constexpr const char* kSceneName = "MakeUpScene";
    static constexpr const char* kLayout = "make.csb";
    static constexpr const char* kBackground = "content/makeup/makeup_bg.png";
    static constexpr const char* kToolTable = "content/makeup/MakeConfig.csv";
    static constexpr const char* kTablePicture = "studio/studio_ui/public/table.png";
    static constexpr const char* kDot = "content/point_1.png";
    static constexpr const char* kSelectedDot = "content/point_2.png";
    static constexpr const char* kMusic = "sound/bg/makeup_bg.mp3";
    static constexpr const char* kGuideVoice = "sound/model/Make/makeup_guide.mp3";
    static constexpr const char* kChimeSound = "sound/ui/magic.mp3";
    static constexpr const char* kNextSound = "sound/ui/button_next.mp3";
    static constexpr const char* kBadHairVoice = "sound/model/Makeup/makeup_badhair.mp3";
    static constexpr const char* kBadHeadwearVoice = "sound/model/Makeup/makeup_hairwearbad.mp3";
    static constexpr const char* kScreenName = "zentor2.0_core_makeup";
    static constexpr const char* kBackQuestion = UIButtonLayer::kMapQuestion;
    static constexpr const char* kSkeletonFile = "content/makeup/model/makeup.json";
    static constexpr const char* kAtlasFile = "content/makeup/model/makeup.atlas";
    static constexpr const char* kPlaceholder = "content/makeup/model/placeholder.png";
    static constexpr const char* kReaction = "animation";
    static constexpr const char* kCloseEye = "close_eye";
    // The face render's file in the writable folder, "make.png" (written, not shipped).
    static std::string faceFileName() { return std::string(kFaceFileStem) + ".png"; }
    static constexpr const char* kFaceFileStem = "make";
    static constexpr const char* kTable = "table";
    static constexpr const char* kGoodHost = "make_item_good";
    static constexpr const char* kBadHost = "make_item_bad";
    static constexpr const char* kCellPicture = "content/table.png";
    static constexpr const char* kFramePicture = "content/border.png";
    static constexpr const char* kNoAdapterMessage = "数据适配器Apdapter未初始化";
    static constexpr const char* kNoModelMessage = "没有初始化MakeUp界面的模特...";
    static constexpr int kGoodGridTag = 11101;
    static constexpr int kBadGridTag = 10101;
    static constexpr int kToolManagerZ = 49;
    static constexpr int kModelTrack = 1;
    static constexpr int kStartPage = 9;
    static constexpr int kOpenEyesPage = 4;
    static constexpr float kLayoutLift = 100.0f;
    static constexpr float kBarHeight = 200.0f;
    static constexpr float kBarMargin = 20.0f;
    static constexpr float kGuideDelay = 0.5f;
    static constexpr float kGuideScrollSeconds = 1.0f;
    static constexpr float kVoiceCooldownSeconds = 3.0f;
    static constexpr float kGridHideSeconds = 0.5f;
    static constexpr float kOpenGlideSeconds = 0.5f;
    static constexpr float kNudgeDistance = 150.0f;
    static constexpr float kNudgeSeconds = 0.25f;
    static constexpr int kFaceSize = 512;
    // Where the chosen eyes are drawn in the face render.
    static constexpr float kEyeX = 261, kEyeY = 248;

private:
    void placeToolBar();
    void initVoices();
    void onSettingOpen();
    // The model's reaction: "animation", then "close_eye" while the eyes still close.
    void react();
    void finish();
    void playPickVoice(const std::string& type);
    // Re-targets a painting tool on a pick; false when the grids show another category.
    bool retarget(Tool* tool, const std::string& type, long index);
    void putOnModel(const std::string& base, const std::string& type, long index);

    std::string _currentType;
    bool _isNudging = false;
    GridView* _badGridView = nullptr;  // in the node tree
    engine::RefPtr<ChoiceAdapter> _badAdapter;
    std::vector<std::string> _voiceList;
    UIButtonLayer* _buttonLayer = nullptr;  // child of the UI layer
    bool _isFirstEnter = true;
    bool _isCloseEye = true;
    itemgrids::Cooldown _voiceCooldown{"makeup.voiceCooldown", kVoiceCooldownSeconds};
    itemgrids::DelayedStep _gridHide{"makeup.hideGrid"};
    engine::Sprite* _tableSprite = nullptr;  // child of the UI layer
    bool _leaving = false;
};
