// The dress-up scene's two item grids: building them, opening and closing them with the
// layout's timelines, the nudge when the category changes, and what a picked item does.
#include "Scene/DressModel.h"
#include "Scene/DressUpScene.h"
#include "Scene/ItemGrids.h"
#include "UIButtonLayer.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/component/IconCells.h"
#include "engine/base/Log.h"

namespace {

constexpr float kGridHeightCut = 85.0f;
constexpr float kGoodGridShift = 25.0f;
constexpr float kOpenGlideSeconds = 0.3f;
constexpr float kNudgeGlideSeconds = 0.1f;

}  // namespace

// Can be called again: grids and adapters that exist are kept, and both grids end up hidden. An
// adapter needs its grid, so a grid that could not be made leaves its adapter null, which the
// other methods check for.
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
    // Both grids share one tap handler; the tag given here is how itemClick() tells them apart.
    return itemgrids::makeGrid(findNodeByName(getRootNode(), containerName), "DressUpScene",
                               containerName, kGridHeightCut, engine::Vec2(shiftX, 0), tag,
                               [this](GridView* tapped, long index) { itemClick(tapped, index); });
}

bool DressUpScene::gridsShown() const {
    // The good grid speaks for both, since setGridsVisible() switches the pair together.
    return itemgrids::isShown(_gridView);
}

bool DressUpScene::isGridHidePending() const {
    return _gridHide.isPending(this);
}

void DressUpScene::setGridsVisible(bool visible) {
    itemgrids::setVisible(_gridView, _badGridView, visible);
}

void DressUpScene::showGrid() {
    if (isTimelinePlaying()) return;
    // During the half second of closing the grids still count as shown. The pending hide must be
    // cancelled, or it would blank the grids just after they reopened.
    if (isGridHidePending()) {
        // Closing still: the grids slid away, so they open afresh instead.
        _gridHide.cancel(this);
        // Makes gridsShown() false, so the code below takes the opening branch instead of the
        // nudge.
        setGridsVisible(false);
    }
    if (!gridsShown()) {
        playAction("in_2", false);
        syncTableBox();
        itemgrids::openWithGlide(_gridView, kOpenGlideSeconds);
        itemgrids::openWithGlide(_badGridView, kOpenGlideSeconds);
    } else {
        // The grids are already open, so only the category changed; a nudge in progress is not
        // started over.
        if (_isNudging) return;
        nudgeGrids();
    }
    if (_buttonLayer && _buttonLayer->isSettingOpen()) _buttonLayer->closeSetting();
}

void DressUpScene::nudgeGrids() {
    for (GridView* grid : {_badGridView, _gridView}) {
        if (grid) grid->scrollToLeftAndTop(kNudgeGlideSeconds, true);
    }
    // Set before the call, so that the callback has the last word even if nudge() were to run it
    // at once.
    _isNudging = true;
    itemgrids::nudge(_gridView, _badGridView, kNudgeDistance, kNudgeSeconds,
                     [this] { _isNudging = false; });
}

void DressUpScene::hideGrid() {
    if (isTimelinePlaying() || !gridsShown() || isGridHidePending()) return;
    playAction("out", false);
    syncTableBox();
    // The grids stay visible while the "out" timeline plays and are hidden after 0.5 seconds.
    _gridHide.schedule(this, kGridHideSeconds, [this] { setGridsVisible(false); });
}

void DressUpScene::itemClick(GridView* grid, long index) {
    const int tag = grid ? grid->getTag() : 0;
    std::string kind;
    // The adapter remembers the type from changeGridData(): with shoes open, tag 11101 gives
    // "shoes" and tag 10101 gives "shoes_b".
    if (tag == kGoodGridTag && _adapter) kind = _adapter->getType();
    if (tag == kBadGridTag && _badAdapter) kind = _badAdapter->getType();
    changeClothes(kind, index);
    itemgrids::frameChoice(tag, kGoodGridTag, kBadGridTag, index, _adapter.get(),
                           _badAdapter.get());
    playPickVoice();
}

void DressUpScene::playPickVoice() {
    // On the scene's own scheduler: the cooldown ends with the scene.
    if (_voiceCooldown.start(this)) CMAudioUtil::getInstance()->playRandomEffect(_voiceList);
}

void DressUpScene::changeGridData(const std::string& kind) {
    // Only logs: each adapter that does exist is still filled below.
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
    // emplace() keeps an entry that is already there, so the map holds the first list loaded for a
    // kind while the caller gets the fresh one.
    _iconMap.emplace(kind, cells);
    return cells;
}
