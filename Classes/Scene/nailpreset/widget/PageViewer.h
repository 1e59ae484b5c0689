#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Layer.h"

namespace engine {
class Event;
class Layer;
class Sprite;
class Touch;
}  // namespace engine

// A horizontal pager as wide as the visible area: full-width pages, each holding a row of item
// nodes spread evenly across it, and a row of page dots. A swipe turns the page once the current
// page has moved a tenth of the width; pressing an item dims it, and releasing it without a
// larger horizontal move reports it to the item-click delegate.
//
// Page numbers given to addItem, setPage and scrollToPage (and to the scroll callback) count
// from 1; the current page index and the indices given to the delegate count from 0.
class PageViewer : public engine::LayerColor {
public:
    // The item, its page (0-based) and its position on that page (0-based).
    using ItemClickDelegate = std::function<void(engine::Node* item, int page, int index)>;
    // The page reached (1-based).
    using ScrollCallback = std::function<void(int page)>;

    static constexpr float kTurnFraction = 0.1f;  // of the width, to turn a page
    static constexpr float kSnapSeconds = 0.2f;   // a snap after a drag
    static constexpr float kPressSlop = 10.0f;    // points of one move that end a press
    static constexpr float kDotSpacing = 20.0f;   // between two dots
    static constexpr int kDotZOrder = 100;
    static constexpr int kSelectedDotTag = 1001;
    static constexpr uint8_t kPressedOpacity = 127;
    static constexpr const char* kMissingPictureMessage = "not found img:%s";

    static PageViewer* create(float height);
    ~PageViewer() override;
    using engine::LayerColor::init;
    bool init(float height);

    // A page number past the last page (or the first item of all) starts a new page at the end.
    // A page number below 1 is taken as page 1. A null node is refused.
    void addItem(engine::Node* item, int page);
    void setItemClickDelegate(const ItemClickDelegate& delegate) { _itemClickDelegate = delegate; }
    // Dots for the pages there are and for those added later. A dot picture that does not load
    // is logged and changes nothing; a second call replaces the dots.
    void setIndicate(const std::string& dotPicture, const std::string& selectedDotPicture);
    // Jumps to the page (clamped to the pages there are); a running scroll stops.
    void setPage(int page);
    // Scrolls so the page reaches the front in `duration` seconds, then calls back with the
    // page. A page outside the pages or a negative duration is ignored; 0 jumps.
    void scrollToPage(int page, float duration, const ScrollCallback& callback);
    int getCurPageIndex() const { return _currentPage; }

    // What tests and owners read.
    size_t getPageCount() const { return _pages.size(); }
    engine::Layer* getPage(size_t index) const;
    const std::vector<engine::Node*>& getItemsOnPage(size_t index) const;
    const std::vector<engine::Sprite*>& getDots() const { return _dots; }
    bool isAutoScrolling() const { return _autoScrolling; }

    void onEnter() override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld,
               uint32_t parentFlags) override;
    void update(float dt) override;

    virtual void scrollPages(float dx);
    virtual void handleMoveLogic(engine::Touch* touch);
    virtual void handleReleaseLogic(engine::Touch* touch, bool allowTurn);
    virtual void doLayout();

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

private:
    engine::Layer* appendPage();
    void addDot();
    void removeDots();
    void placeItemsOn(engine::Layer* page);
    void selectDots();
    // Lays out now when something changed since the last layout.
    void layoutIfNeeded();
    void scrollToPageIndex(int index, float seconds);
    void releasePressedItem();
    // The end of a touch; a cancelled one never clicks.
    void release(engine::Touch* touch, bool cancelled);
    bool hasHiddenAncestor() const;

    std::vector<engine::Sprite*> _dots;  // retained
    std::string _dotPicture;
    std::string _selectedDotPicture;
    float _dotWidth = 0;
    float _dotHeight = 0;
    bool _indicatorSet = false;
    bool _multiPage = false;
    engine::Node* _pressedItem = nullptr;  // one of the items, so held through _allItems
    ItemClickDelegate _itemClickDelegate;
    std::vector<engine::Layer*> _pages;    // retained
    std::vector<engine::Node*> _allItems;  // retained
    std::vector<std::vector<engine::Node*>> _itemsPerPage;
    bool _autoScrolling = false;
    float _remainingDistance = 0;
    float _scrollSpeed = 0;
    bool _movingRight = false;
    int _currentPage = 0;
    int _dragDirection = 0;  // 0 the last drag moved left, 1 right
    engine::Layer* _firstPage = nullptr;
    engine::Layer* _lastPage = nullptr;
    bool _layoutDirty = false;
};
