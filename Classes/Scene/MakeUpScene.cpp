// The makeup station's scene and flow: layout, tool bar, the entry guide, what the station
// does when a tool is touched, dragged, tapped or let go, the page change, the voices and the
// model's reactions, the finish and the back key. The grids, the model and the face render are
// in MakeUpSceneItems.cpp.
#include "Scene/MakeUpScene.h"

#include "MyEffect/ScribbleSpineNode.h"
#include "SceneEnterController.h"
#include "base/GameData.h"
#include "depends/CMVisibleRect.h"
#include "depends/PopDialog.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/device/Analytics.h"
#include "depends/module/ToolManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "myutils/SceneHolding.h"
#include "myutils/UtilSet.h"

namespace {

// The table's size as the station uses it, and where the bar sits on it.
constexpr float kTableWidth = 768, kTableHeight = 263;
// A share of the table's height, measured from its bottom edge: 263 * 0.4 puts the bar 105.2 up.
constexpr float kBarHeightOnTable = 0.4f;

}  // namespace

engine::Scene* MakeUpScene::scene() {
    return sceneHolding<MakeUpScene>(kSceneName);
}

MakeUpScene::~MakeUpScene() {
    // The next station starts with clean canvases; pictures nobody shows any more go.
    ScribbleSpineNode::clearScribbleNodeInCache("");
    // Comes after the clearing, so that a picture whose last holder was a cached scribble node can
    // go as well.
    engine::TextureCache::getInstance().removeUnusedTextures();
}

const std::vector<ToolAddress>& MakeUpScene::gridClosingTools() {
    static const std::vector<ToolAddress> tools = {{8, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 1}};
    return tools;
}

const std::vector<ToolAddress>& MakeUpScene::beginGridTools() {
    static const std::vector<ToolAddress> tools = {{1, 1},  {2, 2},  {2, 3},  {3, 3}, {3, 5},
                                                   {4, 2},  {4, 3},  {5, 2},  {5, 3}, {8, 6},
                                                   {11, 1}, {11, 2}, {12, 1}, {12, 2}};
    return tools;
}

const std::vector<ToolAddress>& MakeUpScene::clickGridTools() {
    static const std::vector<ToolAddress> tools = {{1, 1},  {2, 2},  {2, 3},  {3, 9}, {3, 5},
                                                   {4, 2},  {4, 3},  {5, 2},  {5, 3}, {8, 6},
                                                   {11, 1}, {11, 2}, {12, 1}, {12, 2}};
    return tools;
}

// Compares pointers with what the bar holds at that place now, so it answers false for a null tool
// and, when the bar did not load, for every address. The role lists then match nothing and the
// touch handlers need no check of their own.
bool MakeUpScene::isTool(const Tool* tool, const ToolAddress& address) const {
    const ToolPageControl* bar = getToolBar();
    return tool && bar && bar->getTool(address.page, address.index) == tool;
}

bool MakeUpScene::isAnyOf(const Tool* tool, const std::vector<ToolAddress>& addresses) const {
    for (const ToolAddress& address : addresses) {
        if (isTool(tool, address)) return true;
    }
    return false;
}

bool MakeUpScene::init() {
    if (!MakeUpLayer::initWithCSBFile(kLayout)) return false;
    setBackground(kBackground);
    // The manager is a singleton and outlives the scene, so it is emptied before this station
    // registers its content layer and before placeToolBar() loads the tools.
    ToolManager* manager = ToolManager::getInstance();
    manager->clear(true);
    manager->clearToolfnCall();
    manager->registerManager(getContentLayer(), kToolManagerZ);
    if (engine::Node* root = getRootNode()) root->setPositionY(root->getPositionY() + kLayoutLift);
    if (engine::Node* table = findNodeByName(getRootNode(), kTable)) {
        // This layout node is sized but hidden; the table the player sees is the separate sprite
        // that placeToolBar() adds to the UI layer.
        table->setContentSize(engine::Size(kTableWidth, kTableHeight));
        table->setVisible(false);
    } else {
        engine::log("MakeUpScene: the layout has no %s", kTable);
    }
    placeToolBar();
    initVoices();
    _buttonLayer = UIButtonLayer::create("btn_2.csb", false);
    if (_buttonLayer) {
        addToUILayer(_buttonLayer, 100, 0);
        _buttonLayer->settingOpenCallback = [this] { onSettingOpen(); };
    } else {
        engine::log("MakeUpScene: no top bar");
    }
    return true;
}

// Stands the bar on the table sprite as its child, so that it moves with the table. The table is
// anchored at the middle of its bottom edge and pinned to the bottom of the screen.
void MakeUpScene::placeToolBar() {
    _tableSprite = engine::Sprite::create(kTablePicture);
    if (!_tableSprite) {
        engine::log("MakeUpScene: %s did not load; the tools stand on nothing", kTablePicture);
        // An empty sprite of the expected size replaces the picture, because the bar's position is
        // derived from the table's size: 768 by 263 puts it at (384, 105.2). Without that size the
        // bar would land in the corner.
        _tableSprite = engine::Sprite::create();
        _tableSprite->setContentSize(engine::Size(kTableWidth, kTableHeight));
    }
    _tableSprite->setAnchorPoint(engine::Vec2(0.5f, 0));
    addToUILayer(_tableSprite, 0, 0);
    CMVisibleRect::setPosition(_tableSprite, 320, 0, CMVisibleRect::kBorderDesign,
                               CMVisibleRect::kBorderBottom);
    ToolPageControl* bar = loadTools(kToolTable, kBarHeight, kBarMargin);
    // The table stays without a bar. Code that uses the bar later has to test getToolBar() for
    // null, as onEnterTransitionDidFinish() and isTool() do.
    if (!bar) return;
    setToolBar(bar);
    bar->setAnchorPoint(engine::Vec2(0.5f, 0));
    // Centred on the table, 40 % of its height up.
    bar->setPosition(_tableSprite->getContentSize().width * 0.5f,
                     _tableSprite->getContentSize().height * kBarHeightOnTable);
    _tableSprite->addChild(bar, 50);
    // The bar starts on page 9 so that the entry guide can scroll it back to page 1 past the
    // player's eyes.
    bar->setPage(kStartPage);
    bar->setIndicate(kDot, kSelectedDot);
}

void MakeUpScene::initVoices() {
    _voiceList.insert(
        _voiceList.end(),
        {"sound/model/Make/makeup_blusher1.mp3", "sound/model/Make/makeup_blusher2.mp3",
         "sound/model/Make/makeup_brow1.mp3", "sound/model/Make/makeup_brow2.mp3",
         "sound/model/Make/makeup_eyelash1.mp3", "sound/model/Make/makeup_eyelash2.mp3",
         "sound/model/Make/makeup_gloss.mp3", "sound/model/Make/makeup_hearwear.mp3",
         "sound/model/Make/makeup_rouge.mp3", "sound/model/Make/makeup_shadow3.mp3"});
}

void MakeUpScene::onEnter() {
    MakeUpLayer::onEnter();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

// The screen event is sent on each entry, the guide runs on the first one alone. The bar is locked
// at once and opens when its scroll has ended: 0.5 seconds of delay plus 1 second of scrolling,
// about 1.5 seconds in all. The "in" timeline and the guide voice do not wait for the delay.
void MakeUpScene::onEnterTransitionDidFinish() {
    Analytics::sendScreenEvent(kScreenName);
    MakeUpLayer::onEnterTransitionDidFinish();
    if (!_isFirstEnter) return;
    _isFirstEnter = false;
    if (ToolPageControl* bar = getToolBar()) bar->setTouchLock(true);
    if (_buttonLayer) _buttonLayer->playEnterAction();
    // An action of the scene: it ends with the scene.
    runAction(engine::Sequence::create(engine::DelayTime::create(kGuideDelay),
                                       engine::CallFunc::create([this] {
                                           ToolPageControl* bar = getToolBar();
                                           if (!bar) return;
                                           bar->scrollToPage(1, kGuideScrollSeconds, [this](int) {
                                               if (ToolPageControl* scrolled = getToolBar())
                                                   scrolled->setTouchLock(false);
                                           });
                                       })));
    playAction("in", false);
    CMAudioUtil::getInstance()->playEffect(kGuideVoice);
}

void MakeUpScene::onExit() {
    MakeUpLayer::onExit();
}

// Returns true at once, before the player has answered. The map is entered from the dialog's first
// callback; the other one is null, so that answer has no effect of its own here.
bool MakeUpScene::onBackKeyDown() {
    PopDialog::showInNode(
        this, kBackQuestion, this, [] { SceneEnterController::getInstance()->enterMapScene(); },
        nullptr);
    return true;
}

// The result is true for any tool; the list decides just whether the grids close.
bool MakeUpScene::touchTool(Tool* tool) {
    if (isAnyOf(tool, gridClosingTools())) hideGrid();
    return true;
}

void MakeUpScene::toolBegin(Tool* tool) {
    if (isTimelinePlaying()) return;
    // Set before the list is tested, so that a tool that opens no grid becomes the current one
    // too.
    setCurrentTool(tool);
    if (!isAnyOf(tool, beginGridTools())) return;
    const ToolBean* bean = tool->getToolBean();
    // The tool's target path doubles as the grid category; a tool without a bean counts as the
    // empty category.
    const std::string type = bean ? bean->targetPath : std::string();
    // Reloaded only when the grids show another category.
    if (type != _currentType) {
        // The data is changed before the grids are shown, so they open with the new category's
        // items.
        changeGridData(type);
        showGrid();
    }
}

void MakeUpScene::toolClick(Tool* tool) {
    if (isTimelinePlaying()) return;
    if (isTool(tool, kChimeTool)) CMAudioUtil::getInstance()->playEffect(kChimeSound);
    // Taps on tools outside the list do not reach the base class's click handling.
    if (isAnyOf(tool, clickGridTools())) MakeUpLayer::toolClick(tool);
    if (isTool(tool, kFinishTool)) finish();
}

// The base class ends the stroke first and finish() comes last, since it renders the face and
// leaves the scene. A finish tool can arrive here as well as through toolClick(); the flag in
// finish() lets the first one through.
void MakeUpScene::toolEnd(Tool* tool) {
    MakeUpLayer::toolEnd(tool);
    react();
    CMAudioUtil::getInstance()->playRandomEffect(_voiceList);
    if (isTool(tool, kFinishTool)) finish();
}

void MakeUpScene::toolCancel(Tool* /*tool*/) {
    // A cancelled touch was no choice of the player's: the model reacts, nothing finishes.
    react();
    CMAudioUtil::getInstance()->playRandomEffect(_voiceList);
}

void MakeUpScene::react() {
    engine::spine::SkeletonAnimation* model = getSkeleton();
    if (!model) return;
    // Track 1 leaves whatever plays on track 0 alone. Setting the reaction replaces what track 1
    // was playing, so quick repeats restart it instead of piling up; "close_eye" is queued behind
    // it with no extra delay.
    model->setAnimation(kModelTrack, kReaction, false);
    if (_isCloseEye) model->addAnimation(kModelTrack, kCloseEye, false, 0);
}

void MakeUpScene::finish() {
    if (_leaving) return;
    // Raised before the work starts and left raised, so the face is saved and the next scene
    // entered once per station.
    _leaving = true;
    // The face has to be rendered while this scene still exists; the record lives in a singleton
    // and carries it over to the next scene.
    GameData::getInstance()->setMakeUpSprite(saveMakeUpSprite(0, 0));
    CMAudioUtil::getInstance()->playEffect(kNextSound);
    transactionScene();
}

// Saves nothing by itself: finish() has put the face in the record before it calls this.
void MakeUpScene::transactionScene() {
    // The lock stays until the scene is replaced.
    UtilSet::getInstance()->lockScreen();
    if (_buttonLayer) _buttonLayer->playUIAction("out", false);
    SceneEnterController::getInstance()->enterMiniTwo();
}

void MakeUpScene::pageChange(int page) {
    // Reaching page 4 opens the eyes: from then on react() plays the reaction without "close_eye"
    // after it. Going back to an earlier page does not close them again here.
    if (page == kOpenEyesPage) _isCloseEye = false;
    MakeUpLayer::pageChange(page);
}

// Called by the top bar through the callback set in init(). The good grid's visibility stands for
// the pair, and a grid that was never made counts as hidden.
void MakeUpScene::onSettingOpen() {
    if (itemgrids::isShown(_gridView)) hideGrid();
}
