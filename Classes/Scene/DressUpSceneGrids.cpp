// The dress-up scene's two item grids: building them, opening and closing them with the
// layout's timelines, the nudge when the category changes, and what a picked item does.
#include "Scene/DressModel.h"
#include "Scene/DressUpScene.h"
#include "UIButtonLayer.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/component/IconCells.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kHideGridKey = "dress.hideGrid";
constexpr const char* kVoiceCooldownKey = "dress.voiceCooldown";
constexpr float kGridHeightCut = 85.0f;
constexpr float kGoodGridShift = 25.0f;
constexpr float kGridSpacing = 10.0f;
constexpr float kOpenGlideSeconds = 0.3f;
constexpr float kNudgeGlideSeconds = 0.1f;

}  // namespace

void DressUpScene::initGridAndAdapter() {
    if (!_gridView) _gridView = makeGrid(kGoodContainer, kGoodGridShift, kGoodGridTag);
    if (_gridView && !_adapter) _adapter = ChoiceAdapter::create(_gridView, kFramePicture);
    if (_gridView) _gridView->setVisible(false);
    if (!_badGridView) _badGridView = makeGrid(kBadContainer, 0, kBadGridTag);
    if (_badGridView && !_badAdapter) {
        _badAdapter = ChoiceAdapter::create(_badGridView, kFramePicture);
    }
    if (_badGridView) _badGridView->setVisible(false);
}

GridView* DressUpScene::makeGrid(const char* containerName, float shiftX, int tag) {
    engine::Node* container = findNodeByName(getRootNode(), containerName);
    if (!container) {
        engine::log("DressUpScene: the layout has no %s; that grid is left out", containerName);
        return nullptr;
    }
    const engine::Size size = container->getContentSize();
    GridView* grid = GridView::create(engine::Size(size.width, size.height - kGridHeightCut));
    if (!grid) return nullptr;
    grid->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    grid->setPosition(size.width * 0.5f + shiftX, size.height / 2);
    container->addChild(grid);
    grid->setDirection(GridView::kVertical, 1);
    grid->setVSpace(kGridSpacing);
    grid->setTag(tag);
    grid->setOnItemClick([this](GridView* tapped, long index) { itemClick(tapped, index); });
    return grid;
}

bool DressUpScene::gridsShown() const {
    return _gridView && _gridView->isVisible();
}

bool DressUpScene::isGridHidePending() const {
    return isScheduled(kHideGridKey);
}

void DressUpScene::setGridsVisible(bool visible) {
    if (_gridView) _gridView->setVisible(visible);
    if (_badGridView) _badGridView->setVisible(visible);
}

void DressUpScene::showGrid() {
    if (isTimelinePlaying()) return;
    if (isGridHidePending()) {
        // Closing still: the grids slid away, so they open afresh instead.
        unschedule(kHideGridKey);
        setGridsVisible(false);
    }
    if (!gridsShown()) {
        playAction("in_2", false);
        syncTableBox();
        for (GridView* grid : {_gridView, _badGridView}) {
            if (!grid) continue;
            grid->setVisible(true);
            grid->scrollToRightAndBottom(0, true);
            grid->scrollToLeftAndTop(kOpenGlideSeconds, true);
        }
    } else {
        if (_isNudging) return;
        nudgeGrids();
    }
    if (_buttonLayer && _buttonLayer->isSettingOpen()) _buttonLayer->closeSetting();
}

void DressUpScene::nudgeGrids() {
    for (GridView* grid : {_badGridView, _gridView}) {
        if (grid) grid->scrollToLeftAndTop(kNudgeGlideSeconds, true);
    }
    _isNudging = true;
    auto nudge = [this](GridView* grid, float direction, bool last) {
        const engine::Vec2 out(kNudgeDistance * direction, 0);
        engine::Sequence* moves =
            last
                ? engine::Sequence::create(engine::MoveBy::create(kNudgeSeconds, out),
                                           engine::MoveBy::create(kNudgeSeconds, -out),
                                           engine::CallFunc::create([this] { _isNudging = false; }))
                : engine::Sequence::create(engine::MoveBy::create(kNudgeSeconds, out),
                                           engine::MoveBy::create(kNudgeSeconds, -out));
        grid->runAction(moves);
    };
    if (_gridView) nudge(_gridView, 1, !_badGridView);
    if (_badGridView) nudge(_badGridView, -1, true);
}

void DressUpScene::hideGrid() {
    if (isTimelinePlaying() || !gridsShown() || isGridHidePending()) return;
    playAction("out", false);
    syncTableBox();
    scheduleOnce([this](float) { setGridsVisible(false); }, kGridHideSeconds, kHideGridKey);
}

void DressUpScene::itemClick(GridView* grid, long index) {
    const int tag = grid ? grid->getTag() : 0;
    std::string kind;
    if (tag == kGoodGridTag && _adapter) kind = _adapter->getType();
    if (tag == kBadGridTag && _badAdapter) kind = _badAdapter->getType();
    changeClothes(kind, index);
    ChoiceAdapter* picked = tag == kBadGridTag ? _badAdapter.get() : _adapter.get();
    ChoiceAdapter* other = tag == kBadGridTag ? _adapter.get() : _badAdapter.get();
    if (tag == kGoodGridTag || tag == kBadGridTag) {
        if (picked) picked->setChoose(index);
        if (other) other->setChoose(0);
    }
    playPickVoice();
}

void DressUpScene::playPickVoice() {
    if (_isVoiceCooling) return;
    CMAudioUtil::getInstance()->playRandomEffect(_voiceList);
    _isVoiceCooling = true;
    // On the scene's own scheduler: the cooldown ends with the scene.
    scheduleOnce([this](float) { _isVoiceCooling = false; }, kVoiceCooldownSeconds,
                 kVoiceCooldownKey);
}

void DressUpScene::changeGridData(const std::string& kind) {
    if (!_adapter || !_badAdapter) engine::log("Assert failed: %s", kNoAdapterMessage);
    if (_adapter) _adapter->setData(getIconData(kind), kind);
    const std::string alternate = kind + "_b";
    if (_badAdapter) _badAdapter->setData(getIconData(alternate), alternate);
}

std::string DressUpScene::getDressRootPath() const {
    return dressmodel::kItemRoot;
}

GridCells DressUpScene::getIconData(const std::string& kind) {
    // Rebuilt on every opening: nothing comes from the map.
    return loadIconData(kind);
}

GridCells DressUpScene::loadIconData(const std::string& kind) {
    GridCells cells = loadNumberedIcons(getIconPath(kind), kCellPicture);
    _iconMap.emplace(kind, cells);
    return cells;
}
