/*
 * Slides a popup up from below the screen and fills its grid with the icons of one category.
 * show() queues the load between the slide down and the slide up, so the icons change out of
 * sight. prepareItemData takes the icons from the cache or loads them and starts their jump, and
 * choose() marks the category as picked, which decides whether its item is framed next time.
 * build() comes first: without a popup show and hide do nothing, and without an adapter
 * prepareItemData and choose do nothing.
 */
#include "Scene/nailpreset/strip/NailItemStrip.h"

#include <algorithm>

#include "Scene/map/MapPaths.h"
#include "depends/CFLayer.h"
#include "depends/CMVisibleRect.h"
#include "depends/component/IconCells.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"

void NailItemStrip::build(CFLayer* owner, const Style& style, const ItemClick& itemClick) {
    _owner = owner;
    _style = style;
    _popup = engine::Sprite::create(kPopupPicture);
    if (!_popup) {
        engine::log("NailItemStrip: no popup %s; the screen has no item strip", kPopupPicture);
        return;
    }
    _popup->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    placeAtHome();
    _popup->setVisible(false);
    owner->addToUILayer(_popup, kPopupZOrder);

    const engine::Size popupSize = _popup->getContentSize();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // As wide as the visible screen, whatever the width of the popup picture.
    _grid = GridView::create(engine::Size(visible.width, popupSize.height));
    if (!_grid) return;
    _grid->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _grid->setPosition(popupSize.width / 2, popupSize.height / 2 - kGridDrop);
    _popup->addChild(_grid);
    _grid->setDirection(GridView::kHorizontal, 1);
    _grid->setHSpace(kIconSpacing);
    _grid->setMarginTop(kIconSpacing);
    _grid->setOnItemClick(itemClick);
    _adapter = ChoiceAdapter::create(_grid, kChosenFrame);
}

void NailItemStrip::placeAtHome() const {
    CMVisibleRect::setPositionAdapted(_popup, kPopupX, kPopupY, CMVisibleRect::kBorderDesign,
                                      CMVisibleRect::kBorderBottom);
}

void NailItemStrip::show(const std::string& category, float tableHeight) {
    if (!_popup) return;
    // With a table of 100 and a popup of 150 the rise is 250: the popup goes up 249 and comes down
    // 250.
    const float rise = tableHeight + _popup->getContentSize().height;
    auto* load = engine::CallFunc::create([this, category] {
        // Puts the popup back at its start before every rise. The way down is one longer than the
        // way up, and a slide cut short can stop anywhere, so without this the offsets would add
        // up from swap to swap.
        placeAtHome();
        prepareItemData(category);
    });
    auto* showUp = engine::Sequence::create(engine::Show::create(),
                                            engine::MoveBy::create(kSwapSeconds, {0, rise - 1}));
    // Drops a slide still under way, along with a load it had not reached yet, so the last
    // category asked for wins.
    _popup->stopAllActions();
    if (_popup->isVisible()) {
        auto* away = engine::Sequence::create(engine::MoveBy::create(kSwapSeconds, {0, -rise}),
                                              engine::Hide::create());
        _popup->runAction(engine::Sequence::create(away, load, showUp));
    } else {
        _popup->runAction(engine::Sequence::create(load, showUp));
    }
}

void NailItemStrip::hide() {
    if (!_popup) return;
    // The table height is not known here, so twice the popup's height stands in for it. The popup
    // does not end at its home position, which show() sets again.
    const float drop = 2 * _popup->getContentSize().height;
    _popup->stopAllActions();
    _popup->runAction(engine::Sequence::create(engine::MoveBy::create(kSwapSeconds, {0, -drop}),
                                               engine::Hide::create()));
}

void NailItemStrip::prepareItemData(const std::string& category) {
    if (!_adapter) return;
    auto cached = _iconCache.find(category);
    if (cached != _iconCache.end()) {
        if (_style.logCacheHits) engine::log("%s", kCacheHitMessage);
    } else {
        const std::string pattern = fillPathPattern(_style.iconPattern.c_str(), category);
        // Keeps the folder part alone: a filled pattern such as gems/star/%d.png gives gems/star.
        GridCells icons = loadNumberedIcons(pattern.substr(0, pattern.rfind('/')));
        // An empty result is cached too, so a category that gave no icons is not loaded again by
        // this strip.
        cached = _iconCache.emplace(category, std::move(icons)).first;
        // Can come before setData because the jump starts after kAnimationDelay, when the icons
        // are already on the grid.
        playIconAnimation(cached->second);
    }
    _adapter->setData(cached->second, category);
    if (_style.frameUnpickedChoice || _pickedCategories.count(category)) _adapter->defaultChoose();
    _grid->refresh();
}

void NailItemStrip::playIconAnimation(const GridCells& icons) {
    if (!_owner || icons.empty()) return;
    GridView* grid = _grid;
    // The style and the icons are copied into the action, which runs after this call has returned.
    const Style style = _style;
    auto* start = engine::CallFunc::create([grid, icons, style] {
        grid->setContentOffset(grid->getMaxOffset());
        const size_t n = icons.size();
        // With 12 icons and jumpingIcons at 5, first is 7 and icons 7 to 11 jump; with 3 icons all
        // of them do.
        const size_t first =
            style.jumpingIcons == 0 || n <= style.jumpingIcons ? 0 : n - style.jumpingIcons;
        for (size_t i = first; i < n; ++i) {
            // The wait shrinks as the index grows: of five jumping icons the last starts after 0.1
            // s and the lowest after 0.5 s. The lowest is therefore the last to land, and it is
            // the one that scrolls the row back.
            std::vector<engine::FiniteTimeAction*> steps = {
                engine::DelayTime::create(float(n - i) * kJumpStep),
                engine::JumpBy::create(kJumpSeconds, engine::Vec2(), kJumpHeight, 1)};
            if (style.restAfterJump > 0)
                steps.push_back(engine::DelayTime::create(style.restAfterJump));
            // The icons only move while they are on this grid, so the grid is there when the
            // lowest one lands.
            if (i == first) {
                steps.push_back(engine::CallFunc::create(
                    [grid] { grid->scrollToLeftAndTop(kScrollBackSeconds, true); }));
            }
            icons[i].node->runAction(engine::Sequence::create(steps));
        }
    });
    _owner->runAction(engine::Sequence::create(engine::DelayTime::create(kAnimationDelay), start));
}

void NailItemStrip::choose(long number) {
    if (!_adapter) return;
    // Done for any number, so taking the frame away with -1 or 0 also counts as a pick in this
    // category.
    _pickedCategories.insert(_adapter->getType());
    _adapter->setChoose(number);
}
