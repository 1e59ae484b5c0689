/*
 * Lays tools out on pages that sit side by side on one strip, and shows a page by moving the strip
 * sideways. Page numbers start at 1 while the vectors behind them start at 0; a current page of 0
 * means that none is open yet. _pages and _tools grow together in openPage, so one index serves
 * both. Jumps and slides both set the current page first and the strip after it, and the optional
 * dots follow the current page. A touch still down when the control leaves the stage is settled in
 * onExit.
 */
#include "depends/module/ToolPageControl.h"

#include <algorithm>

#include "depends/module/NodeOnStage.h"
#include "depends/module/ToolManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"

using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

// Lets a running slide be found and stopped without touching other actions of the strip.
constexpr int kPageMoveTag = 0x7001;

}  // namespace

ToolPageControl* ToolPageControl::create(float height) {
    return engine::createAutoreleased<ToolPageControl>(height);
}

bool ToolPageControl::init(float height) {
    if (!Node::init()) return false;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // As wide as the visible screen, which is also the distance between pages; a negative height
    // becomes 0.
    setContentSize(Size(width, std::max(height, 0.0f)));
    _strip = Node::create();
    addChild(_strip);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return onTouchBegan(touch->getID(), touch->getLocation());
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        onTouchMoved(touch->getID(), touch->getLocation(), touch->getDelta());
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        onTouchEnded(touch->getID(), touch->getLocation());
    };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) {
        onTouchCancelled(touch->getID(), touch->getLocation());
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

ToolPageControl::~ToolPageControl() = default;

int ToolPageControl::addTool(Tool* tool, int page) {
    // 0 is no page number, so it tells the caller that nothing was added.
    if (!tool) return 0;
    // A number past the end opens just one page: asking for 5 with two pages open puts the tool on
    // page 3. The page really used is returned.
    if (_pages.empty() || page > getPageCount()) {
        page = openPage();
    } else if (page <= 0) {
        page = 1;
    }
    // Anchored at the bottom centre, so layoutPage can give the middle of a column as x and the
    // bottom margin as y.
    tool->setAnchorPoint(Vec2(0.5f, 0.0f));
    _pages[static_cast<size_t>(page - 1)]->addChild(tool);
    _tools[static_cast<size_t>(page - 1)].emplace_back(tool);
    layoutPage(page);
    return page;
}

int ToolPageControl::openPage() {
    const Size size = getContentSize();
    Node* page = Node::create();
    page->setContentSize(size);
    // Placed before it is counted: with a width of 1000 the third page finds two in the vector and
    // sits at 2000.
    page->setPosition(size.width * static_cast<float>(_pages.size()), 0.0f);
    _strip->addChild(page);
    _pages.push_back(page);
    _tools.emplace_back();
    // Set before the dots are laid out, so the first page's dot can be marked at once.
    if (_currentPage == 0) _currentPage = 1;
    // One more page shifts the whole centred row, so the dots are rebuilt. Without a dot picture
    // there is no row.
    if (!_dotPicture.empty()) layoutDots();
    return getPageCount();
}

void ToolPageControl::layoutPage(int page) {
    const auto& tools = _tools[static_cast<size_t>(page - 1)];
    const float width = getContentSize().width;
    const float count = static_cast<float>(tools.size());
    for (size_t i = 0; i < tools.size(); ++i) {
        // Each tool gets the middle of an equal column. With a width of 1000 and four tools, x is
        // 125, 375, 625 and 875. An empty page skips the loop, so the division by a zero count is
        // not reached.
        const float x = (static_cast<float>(i) + 0.5f) * width / count;
        tools[i]->setPosition(x, _marginBottom);
    }
}

Tool* ToolPageControl::getTool(int page, int index) const {
    if (page < 1 || page > getPageCount()) return nullptr;
    const auto& tools = _tools[static_cast<size_t>(page - 1)];
    if (index < 1 || index > static_cast<int>(tools.size())) return nullptr;
    return tools[static_cast<size_t>(index - 1)].get();
}

int ToolPageControl::getToolCount(int page) const {
    if (page < 1 || page > getPageCount()) return 0;
    return static_cast<int>(_tools[static_cast<size_t>(page - 1)].size());
}

Node* ToolPageControl::getPageNode(int page) const {
    if (page < 1 || page > getPageCount()) return nullptr;
    return _pages[static_cast<size_t>(page - 1)];
}

int ToolPageControl::clampPage(int page) const {
    // Needs at least one open page, since the upper bound must not be below 1; setPage and
    // scrollToPage return early when there is none.
    return std::clamp(page, 1, getPageCount());
}

float ToolPageControl::pageOffset(int page) const {
    // The strip moves left by the pages in front: with a width of 1000, page 1 is at 0 and page 3
    // at -2000.
    return -getContentSize().width * static_cast<float>(page - 1);
}

void ToolPageControl::setPage(int page) {
    if (_pages.empty()) return;
    _strip->stopActionByTag(kPageMoveTag);
    // Reset by hand, because the stopped slide no longer reaches the step that clears it. Its done
    // callback is not called either.
    _pageMoving = false;
    _currentPage = clampPage(page);
    _strip->setPosition(pageOffset(_currentPage), 0.0f);
    updateSelectedDot();
}

void ToolPageControl::scrollToPage(int page, float seconds, PageCallback done) {
    if (_pages.empty()) return;
    const int target = clampPage(page);
    // The target counts as current from the start of the slide, so the dot moves at once and an
    // exit halfway comes to rest on the target. The callback gets the clamped page, not the one
    // asked for.
    _currentPage = target;
    updateSelectedDot();
    movePagesTo(target, seconds, [done = std::move(done), target] {
        if (done) done(target);
    });
}

void ToolPageControl::movePagesTo(int page, float seconds, std::function<void()> done) {
    // A new move replaces the running one, whose done callback is then dropped.
    _strip->stopActionByTag(kPageMoveTag);
    if (seconds <= 0.0f) {
        _pageMoving = false;
        _strip->setPosition(pageOffset(page), 0.0f);
        // Without a duration, done runs before this method returns.
        if (done) done();
        return;
    }
    _pageMoving = true;
    auto* move =
        engine::Sequence::create(engine::MoveTo::create(seconds, Vec2(pageOffset(page), 0.0f)),
                                 engine::CallFunc::create([this, done = std::move(done)] {
                                     // Cleared before done, so that a callback starting another
                                     // slide does not have its flag wiped afterwards.
                                     _pageMoving = false;
                                     if (done) done();
                                 }));
    move->setTag(kPageMoveTag);
    _strip->runAction(move);
}

void ToolPageControl::setMarginBottom(float margin) {
    _marginBottom = margin;
    for (int page = 1; page <= getPageCount(); ++page)
        layoutPage(page);
}

void ToolPageControl::setIndicate(const std::string& dotPicture,
                                  const std::string& selectedDotPicture) {
    _dotPicture = dotPicture;
    _selectedDotPicture = selectedDotPicture;
    layoutDots();
}

void ToolPageControl::layoutDots() {
    // The vector holds plain pointers to child nodes, so it is cleared as soon as they are
    // removed.
    for (Sprite* dot : _dots)
        dot->removeFromParent();
    _dots.clear();
    if (_selectedDot) _selectedDot->removeFromParent();
    _selectedDot = nullptr;
    // The picture names are kept even with no page open; openPage builds the row later.
    if (_pages.empty()) return;
    for (int page = 1; page <= getPageCount(); ++page) {
        Sprite* dot = Sprite::create(_dotPicture);
        if (!dot) {
            engine::log("ToolPageControl: page dot '%s' did not load", _dotPicture.c_str());
            // One failed dot takes down the whole row, so there is either a dot for each page or
            // none, and updateSelectedDot can use the page as its index.
            for (Sprite* made : _dots)
                made->removeFromParent();
            _dots.clear();
            return;
        }
        addChild(dot, kDotZ);
        _dots.push_back(dot);
    }
    const Size dotSize = _dots.front()->getContentSize();
    const float step = dotSize.width + kDotGap;
    // Centres the row, measured between dot centres. With a width of 1000 and a step of 30, three
    // dots stand at 470, 500 and 530.
    const float first =
        getContentSize().width / 2 - step * static_cast<float>(_dots.size() - 1) / 2;
    for (size_t i = 0; i < _dots.size(); ++i) {
        _dots[i]->setPosition(first + step * static_cast<float>(i), dotSize.height / 2);
    }
    _selectedDot = Sprite::create(_selectedDotPicture);
    if (!_selectedDot) {
        engine::log("ToolPageControl: selected page dot '%s' did not load",
                    _selectedDotPicture.c_str());
        // The plain dots stay; updateSelectedDot does nothing while there is no marker.
        return;
    }
    addChild(_selectedDot, kDotZ + 1);
    updateSelectedDot();
}

void ToolPageControl::updateSelectedDot() {
    if (!_selectedDot || _currentPage < 1 || _currentPage > static_cast<int>(_dots.size())) {
        return;
    }
    _selectedDot->setPosition(_dots[static_cast<size_t>(_currentPage - 1)]->getPosition());
}

bool ToolPageControl::containsWorldPoint(const Vec2& world) const {
    return node_on_stage::contains(this, world);
}

bool ToolPageControl::isShownOnStage() const {
    return node_on_stage::isShown(this);
}

void ToolPageControl::onExit() {
    // A finger still down is gone with the stage: its tool touch is cancelled and the pages
    // rest on the current page.
    if (_touch.kind == TouchKind::Tool && !_touch.swiping) {
        ToolManager::getInstance()->touchCancelled(_touch.id, _touch.start);
    }
    // setPage also stops a slide in progress, so the strip is not left between two pages.
    if (_touch.swiping || _pageMoving) setPage(_currentPage);
    resetTouch();
    Node::onExit();
}
