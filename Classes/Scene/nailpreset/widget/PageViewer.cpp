// Pages, items, dots and layout of the pager; touches and scrolling are in PageViewerScroll.cpp.
#include "Scene/nailpreset/widget/PageViewer.h"

#include "Scene/nailpreset/core/TouchHooks.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

PageViewer* PageViewer::create(float height) {
    return engine::createAutoreleased<PageViewer>(height);
}

// Each release matches the one retain taken when the dot, page or item was stored; being a child
// of the viewer or of a page is a separate hold.
PageViewer::~PageViewer() {
    for (engine::Sprite* dot : _dots)
        dot->release();
    for (engine::Layer* page : _pages)
        page->release();
    for (engine::Node* item : _allItems)
        item->release();
}

bool PageViewer::init(float height) {
    // The colour's alpha is 0, so the layer itself paints nothing.
    if (!initWithColor(engine::Color4B(255, 255, 0, 0))) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setContentSize(engine::Size(visible.width, height));
    // With the anchor honoured and set to the middle, the viewer's position names its centre.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    addTouchHooks(this, this, &PageViewer::onTouchBegan, &PageViewer::onTouchMoved,
                  &PageViewer::onTouchEnded, &PageViewer::onTouchCancelled);
    return true;
}

engine::Layer* PageViewer::getPage(size_t index) const {
    return index < _pages.size() ? _pages[index] : nullptr;
}

const std::vector<engine::Node*>& PageViewer::getItemsOnPage(size_t index) const {
    // Static, so the reference returned for an index out of range stays valid after the call.
    static const std::vector<engine::Node*> kNone;
    return index < _itemsPerPage.size() ? _itemsPerPage[index] : kNone;
}

void PageViewer::addItem(engine::Node* item, int page) {
    if (!item) {
        engine::log("PageViewer::addItem: no item to add");
        return;
    }
    // With two pages, page 5 becomes a new third page (index 2), not a fifth; page 0 or -3 becomes
    // number 1, index 0.
    const size_t number = static_cast<size_t>(std::max(page, 1));
    const bool newPage = _pages.empty() || number > _pages.size();
    // Read before appendPage grows the list, so the old size is the new page's index.
    const size_t index = newPage ? _pages.size() : number - 1;
    engine::Layer* holder = newPage ? appendPage() : _pages[index];

    // Presses are found by the hit test in onTouchBegan, so a widget must not handle the touch
    // itself.
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(item)) widget->setTouchEnabled(false);
    holder->addChild(item);
    // The item lists and _pressedItem are raw pointers; this retain keeps them valid until the
    // destructor.
    item->retain();
    _allItems.push_back(item);
    _itemsPerPage[index].push_back(item);
    // The column width depends on how many items the page has, so the earlier ones move too.
    placeItemsOn(holder);
    if (_pages.size() > 1) _multiPage = true;
    _layoutDirty = true;
}

// Grows _pages and _itemsPerPage together, so one index serves both. The page gets its position in
// doLayout, so the caller has to mark the layout dirty.
engine::Layer* PageViewer::appendPage() {
    engine::Layer* page = engine::Layer::create();
    page->setContentSize(getContentSize());
    page->retain();
    _pages.push_back(page);
    _itemsPerPage.emplace_back();
    addChild(page);
    if (_indicatorSet) addDot();
    return page;
}

void PageViewer::placeItemsOn(engine::Layer* page) {
    const std::vector<engine::Node*>& children = page->getChildren();
    // Half a column: at width 600 with three children it is 100, which puts their centres at 100,
    // 300 and 500. There must be at least one child.
    const float column = page->getContentSize().width / (2.0f * children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->setAnchorPoint(engine::Vec2(0.5f, 0));
        children[i]->setPosition((2.0f * i + 1) * column, 0);
    }
}

void PageViewer::setIndicate(const std::string& dotPicture, const std::string& selectedDotPicture) {
    // Loaded before anything is changed, so a failure keeps the old dots. Its size also becomes
    // the size the dot row is laid out with.
    engine::Sprite* probe = engine::Sprite::create(dotPicture);
    if (!probe) {
        engine::log(kMissingPictureMessage, dotPicture.c_str());
        return;
    }
    removeDots();
    _dotPicture = dotPicture;
    _selectedDotPicture = selectedDotPicture;
    _dotWidth = probe->getContentSize().width;
    _dotHeight = probe->getContentSize().height;
    _indicatorSet = true;
    for (size_t i = 0; i < _pages.size(); ++i)
        addDot();
    _layoutDirty = true;
}

void PageViewer::addDot() {
    engine::Sprite* dot = engine::Sprite::create(_dotPicture);
    if (!dot) {
        engine::log(kMissingPictureMessage, _dotPicture.c_str());
        // An empty sprite of the same size keeps the place, so the dot's index still equals its
        // page's index.
        dot = engine::Sprite::create();
        dot->setContentSize(engine::Size(_dotWidth, _dotHeight));
    }
    engine::Sprite* selected = engine::Sprite::create(_selectedDotPicture);
    if (!selected) {
        engine::log(kMissingPictureMessage, _selectedDotPicture.c_str());
        selected = engine::Sprite::create();
    }
    selected->setPosition(dot->getContentSize().width / 2, dot->getContentSize().height / 2);
    selected->setVisible(false);
    dot->addChild(selected, 0, kSelectedDotTag);
    addChild(dot, kDotZOrder);
    dot->retain();
    _dots.push_back(dot);
    _layoutDirty = true;
}

void PageViewer::removeDots() {
    for (engine::Sprite* dot : _dots) {
        // The viewer's retain keeps the dot alive through its removal, so the release comes after.
        dot->removeFromParent();
        dot->release();
    }
    _dots.clear();
}

void PageViewer::selectDots() {
    for (size_t i = 0; i < _dots.size(); ++i) {
        if (engine::Node* selected = _dots[i]->getChildByTag(kSelectedDotTag)) {
            selected->setVisible(static_cast<int>(i) == _currentPage);
        }
    }
}

void PageViewer::setPage(int page) {
    const int count = static_cast<int>(_pages.size());
    // An empty pager is handled apart because clamp needs an upper bound no lower than 0. With
    // three pages, page 9 gives index 2.
    _currentPage = count == 0 ? 0 : std::clamp(page - 1, 0, count - 1);
    _autoScrolling = false;
    _layoutDirty = true;
}

void PageViewer::layoutIfNeeded() {
    if (!_layoutDirty) return;
    // Cleared first, so a change marked during the layout is kept for the next pass.
    _layoutDirty = false;
    doLayout();
}

void PageViewer::doLayout() {
    const engine::Size size = getContentSize();
    const int count = static_cast<int>(_pages.size());
    _currentPage = count == 0 ? 0 : std::clamp(_currentPage, 0, count - 1);
    for (int i = 0; i < count; ++i) {
        // The current page sits at 0: with three pages 600 wide and index 1 current, they stand at
        // -600, 0 and 600.
        _pages[i]->setPosition((i - _currentPage) * size.width, 0);
        _pages[i]->setContentSize(size);
    }
    // scrollPages measures its limits from these two and does nothing while they are null.
    _firstPage = count ? _pages.front() : nullptr;
    _lastPage = count ? _pages.back() : nullptr;
    if (!_indicatorSet) return;

    const float n = static_cast<float>(_dots.size());
    // Three dots 10 wide make a row of 30 + 40 = 70. At width 600 the first centre is 265 + 5 =
    // 270, then 300 and 330.
    const float rowWidth = n * _dotWidth + kDotSpacing * (n - 1);
    float x = (size.width - rowWidth) / 2 + _dotWidth / 2;
    for (engine::Sprite* dot : _dots) {
        dot->setPosition(x, _dotHeight / 2);
        x += kDotSpacing + _dotWidth;
    }
    selectDots();
}

void PageViewer::onEnter() {
    engine::LayerColor::onEnter();
    // The per-frame update is what moves a running scroll.
    scheduleUpdate();
}

// Laid out before drawing, and also before anything reads the pages (a scroll asked for before
// the first frame, a touch, a frame without drawing), so the pages are never read stale.
void PageViewer::visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld,
                       uint32_t parentFlags) {
    // A hidden viewer keeps its dirty flag, so the layout is still due when it is shown.
    if (isVisible()) layoutIfNeeded();
    engine::LayerColor::visit(renderer, parentToWorld, parentFlags);
}
