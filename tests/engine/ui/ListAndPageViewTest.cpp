/*
 * Checks how ListView stacks its items and how PageView turns its pages, with touches and time
 * stepped by the scene fixture. List changes only mark the layout dirty, and the frames stepped
 * here do not draw, so tests ask for the layout before they read positions. The page tests record
 * the current index at every turn event, which separates the moment the index changes from the
 * moment the turn is reported. The last tests cover item selection by touch, the scroll delegate
 * and the scroll bar.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

namespace ui_test {
namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Layout;
using engine::ui::ListView;
using engine::ui::PageView;
using engine::ui::Widget;

// The items keep the widget's default anchor in the middle, so the expected positions below are
// centres unless a test sets another anchor.
Widget* makeItem(float width, float height) {
    Widget* item = Widget::create();
    item->setContentSize(Size(width, height));
    return item;
}

class ListViewTest : public UiSceneTest {
protected:
    void SetUp() override {
        UiSceneTest::SetUp();
        list = ListView::create();
        list->setContentSize(Size(200, 300));
        scene()->addChild(list);
    }
    ListView* list = nullptr;
};

TEST_F(ListViewTest, ColumnStacksItemsFromTheTopWithTheGap) {
    list->setItemsMargin(10);
    Widget* a = makeItem(100, 150);
    Widget* b = makeItem(200, 100);
    Widget* c = makeItem(50, 120);
    c->setAnchorPoint(Vec2(0, 0));
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    list->pushBackCustomItem(c);
    list->forceDoLayout();
    // 150 + 100 + 120 + 2 gaps = 390 high; the view shows the top end.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 390));
    // The content is 90 points higher than the view, so showing its top end takes an offset of 300
    // - 390 = -90.
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -90));
    EXPECT_EQ(a->getPosition(), Vec2(100, 390 - 75));
    // Counted down from the top at 390: the first item, the gap, then half of b's own height,
    // which gives 180.
    EXPECT_EQ(b->getPosition(), Vec2(100, 390 - 150 - 10 - 50));
    EXPECT_EQ(c->getPosition(), Vec2(75, 0));  // bottom-left anchor, centred across
    list->setGravity(ListView::Gravity::LEFT);
    list->forceDoLayout();
    // Against the left edge, the centre of a 100 wide item lies at 50.
    EXPECT_EQ(a->getPosition().x, 50);
    list->setGravity(ListView::Gravity::RIGHT);
    list->forceDoLayout();
    // Against the right edge, c starts at 200 - 50 = 150; its anchor is the left corner, so that
    // is its position.
    EXPECT_EQ(c->getPosition().x, 150);
}

TEST_F(ListViewTest, RowPlacesItemsFromTheLeft) {
    list->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    list->setItemsMargin(5);
    Widget* a = makeItem(150, 100);
    Widget* b = makeItem(150, 40);
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    list->forceDoLayout();
    // Along the row the width is 150 + 5 + 150; across it the container keeps the view's height.
    EXPECT_EQ(list->getInnerContainerSize(), Size(305, 300));
    EXPECT_EQ(a->getPosition(), Vec2(75, 150));
    EXPECT_EQ(b->getPosition(), Vec2(155 + 75, 150));
    list->setGravity(ListView::Gravity::TOP);
    list->forceDoLayout();
    // At the top the 40 high item has its centre 20 below 300.
    EXPECT_EQ(b->getPosition().y, 280);
}

TEST_F(ListViewTest, InsertRemoveAndLookUp) {
    Widget* a = makeItem(10, 10);
    Widget* b = makeItem(10, 20);
    Widget* c = makeItem(10, 30);
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(c);
    list->insertCustomItem(b, 1);
    ASSERT_EQ(list->getItems(), (std::vector<Widget*>{a, b, c}));
    EXPECT_EQ(list->getIndex(c), 2);
    EXPECT_EQ(list->getItem(1), b);
    // An index past the end gives null, and a widget that is not in the list gives -1 below.
    EXPECT_EQ(list->getItem(3), nullptr);
    EXPECT_EQ(list->getIndex(Widget::create()), -1);
    // Items are children of the inner container, not of the list itself.
    EXPECT_EQ(b->getParent(), list->getInnerContainer());

    list->removeItem(0);
    EXPECT_EQ(list->getItems(), (std::vector<Widget*>{b, c}));
    EXPECT_EQ(a->getParent(), nullptr);
    list->removeItem(7);  // out of range: nothing
    EXPECT_EQ(list->getItems().size(), 2u);
    list->forceDoLayout();
    // b and c need only 50 of the 300 points, so the container is as high as the view and b's
    // centre lies 10 below its top.
    EXPECT_EQ(b->getPosition().y, 300 - 10);  // the first item now starts at the top
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(ListViewTest, LayoutWaitsForTheNextDrawingUnlessForced) {
    Widget* a = makeItem(10, 10);
    list->pushBackCustomItem(a);
    EXPECT_TRUE(list->isLayoutDirty());
    // Enough without forcing, because the list is dirty from the push.
    list->doLayout();
    EXPECT_EQ(a->getPosition(), Vec2(100, 295));
}

TEST_F(ListViewTest, APendingLayoutRunsWhenAskedForWithoutDrawing) {
    Widget* a = makeItem(10, 10);
    list->pushBackCustomItem(a);
    // Nested in a plain node, as a layout file holds it: the tree walk finds it.
    engine::Node* holder = engine::Node::create();
    scene()->addChild(holder);
    // Holds the list while it has no parent, between leaving the scene and joining the holder.
    const engine::RefPtr<ListView> keep(list);
    list->removeFromParentAndCleanup(false);
    holder->addChild(list);
    frames(1);  // no renderer: frames do not draw, so nothing is laid out
    EXPECT_TRUE(list->isLayoutDirty());
    EXPECT_EQ(a->getPosition(), Vec2(0, 0));

    // Walks down from the scene and lays out what is dirty, through the plain holder node too.
    scene()->layoutTreeIfNeeded();
    EXPECT_FALSE(list->isLayoutDirty());
    EXPECT_EQ(a->getPosition(), Vec2(100, 295));

    Widget* b = makeItem(10, 20);
    list->pushBackCustomItem(b);
    list->layoutIfNeeded();
    // Below the 10 high first item: 300 - 10 - 10 = 280.
    EXPECT_EQ(b->getPosition(), Vec2(100, 280));
    // Once laid out, asking again changes nothing.
    b->setPosition(1, 1);
    // The list is clean now, so the position set by hand survives; a forced layout would have put
    // it back.
    list->layoutIfNeeded();
    EXPECT_EQ(b->getPosition(), Vec2(1, 1));
}

// Three 200 x 300 pages at (0, 0).
class PageViewTest : public UiSceneTest {
protected:
    void SetUp() override {
        UiSceneTest::SetUp();
        pages = PageView::create();
        pages->setContentSize(Size(200, 300));
        for (int i = 0; i < 3; ++i)
            pages->addPage(Layout::create());
        // Registered after the pages are added, and stores the index as it stands when the event
        // arrives.
        pages->addEventListener([this](engine::Ref*, PageView::EventType) {
            turns.push_back(pages->getCurrentPageIndex());
        });
        scene()->addChild(pages);
    }

    // The steps set the speed: the drag is spread over that many frames, so fewer steps over the
    // same distance make a faster swipe.
    void swipe(float fromX, float toX, int steps) {
        press(fromX, 150);
        dragTo(toX, 150, steps);
        release();
    }

    PageView* pages = nullptr;
    std::vector<ssize_t> turns;
};

TEST_F(PageViewTest, PagesLieSideBySideAtTheViewSize) {
    ASSERT_EQ(pages->getPageCount(), 3u);
    EXPECT_EQ(pages->getInnerContainerSize(), Size(600, 300));
    EXPECT_EQ(pages->getItem(2)->getPosition(), Vec2(400, 0));
    EXPECT_EQ(pages->getItem(2)->getContentSize(), Size(200, 300));
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getContentOffset(), Vec2(0, 0));
}

TEST_F(PageViewTest, SlowDragPastHalfTurnsThePageWhenTheSnapEnds) {
    // 60 percent of a page at about 240 points a second, so the distance decides and not the
    // speed.
    swipe(180, 60, 30);  // 120 of 200 points, slowly
    // The index changes on release already, while the event waits until the snap has come to rest.
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_TRUE(turns.empty());
    seconds(PageView::kSnapSeconds + 0.05f);
    EXPECT_EQ(pages->getContentOffset(), Vec2(-200, 0));
    EXPECT_EQ(turns, (std::vector<ssize_t>{1}));
}

TEST_F(PageViewTest, ShortSlowDragSnapsBackWithoutATurn) {
    // A quarter of a page at about 100 points a second: too short and too slow to turn.
    swipe(150, 100, 30);
    seconds(0.5f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getContentOffset(), Vec2(0, 0));
    EXPECT_TRUE(turns.empty());
}

TEST_F(PageViewTest, ShortFastFlickTurnsThePage) {
    swipe(150, 110, 2);  // 40 points in 2 frames: 1200 points a second
    seconds(0.5f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(turns, (std::vector<ssize_t>{1}));
    // The direction of the flick picks the page, so moving right goes back.
    swipe(50, 90, 2);  // and back
    seconds(0.5f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, NoPageBeforeTheFirstOrAfterTheLast) {
    // Fast and far enough to turn, but there is no page before the first, so it snaps back.
    swipe(20, 180, 4);
    seconds(0.5f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getContentOffset(), Vec2(0, 0));
    pages->setCurrentPageIndex(2);
    swipe(180, 20, 4);
    seconds(0.5f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    EXPECT_EQ(pages->getContentOffset(), Vec2(-400, 0));
}

TEST_F(PageViewTest, ScrollToPageTakesItsTimeAndReports) {
    pages->scrollToPage(2, 1.0f);
    seconds(0.5f);
    // At an even speed half the time would give exactly -200.
    EXPECT_LT(pages->getContentOffset().x, -200);  // attenuated: past the middle
    EXPECT_TRUE(turns.empty());
    seconds(0.5f);
    EXPECT_EQ(pages->getContentOffset(), Vec2(-400, 0));
    EXPECT_EQ(turns, (std::vector<ssize_t>{2}));
    // With a time of 0 the move and its event both happen within the call, with no frame stepped.
    pages->scrollToPage(0, 0.0f);
    EXPECT_EQ(pages->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(turns, (std::vector<ssize_t>{2, 0}));
    pages->scrollToPage(5, 1.0f);  // no such page
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, SetCurrentPageJumpsSilently) {
    pages->setCurrentPageIndex(1);
    EXPECT_EQ(pages->getContentOffset(), Vec2(-200, 0));
    seconds(0.5f);
    EXPECT_TRUE(turns.empty());
    // Page 2 goes first, which leaves the current page 1 as the last one. Removing that takes the
    // current page away, and both index and offset fall back to page 0.
    pages->removePageAtIndex(2);
    pages->removePageAtIndex(1);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getContentOffset(), Vec2(0, 0));
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// Uses makeItem and the using declarations from above: the reopened unnamed namespace is the same
// one within a translation unit.
class ListViewSelectionTest : public UiSceneTest {
protected:
    void SetUp() override {
        UiSceneTest::SetUp();
        list = ListView::create();
        list->setContentSize(Size(200, 300));
        // Without inertia the content stops with the finger, so nothing goes on moving after a
        // release.
        list->setInertiaScrollEnabled(false);
        for (int i = 0; i < 5; ++i) {
            Widget* item = makeItem(200, 100);
            item->setTouchEnabled(true);
            // Five items of 100 make 500 points of content in a view of 300, so there is something
            // to scroll.
            list->pushBackCustomItem(item);
        }
        list->forceDoLayout();
        list->addEventListener([this](engine::Ref*, ListView::EventType type) {
            events.push_back({type, list->getCurSelectedIndex()});
        });
        scene()->addChild(list);
    }
    ListView* list = nullptr;
    std::vector<std::pair<ListView::EventType, ssize_t>> events;
};

TEST_F(ListViewSelectionTest, TapOnAnItemSelectsItDragDoesNot) {
    tap(100, 150);  // the second item from the top: y 100..200 of the view
    using E = ListView::EventType;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::make_pair(E::ON_SELECTED_ITEM_START, ssize_t(1)));
    EXPECT_EQ(events[1], std::make_pair(E::ON_SELECTED_ITEM_END, ssize_t(1)));
    events.clear();
    press(100, 150);
    // Moving 100 points turns the touch into a scroll: the start of the selection has been
    // reported already, but the end event is withheld.
    dragTo(100, 250, 5);
    release();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, E::ON_SELECTED_ITEM_START);
    EXPECT_TRUE(list->isScrolled());
}

// Counts the scroll notices and nothing else.
class DidScrollCounter : public engine::ui::ScrollViewDelegate {
public:
    void scrollViewDidScroll(engine::ui::ScrollView*) override { ++calls; }
    int calls = 0;
};

TEST_F(ListViewSelectionTest, DelegateHearsEveryMoveAndTheScrollBarFollows) {
    DidScrollCounter counter;
    list->setDelegate(&counter);
    const engine::Rect atTop = list->getScrollBarRect(true);
    // The bar covers the same share of the view as the view does of the content: 300 / 500 of 300
    // is 180.
    EXPECT_FLOAT_EQ(atTop.size.height, 300.0f * 300.0f / 500.0f);
    EXPECT_FLOAT_EQ(atTop.getMaxY(), 300.0f);
    list->jumpToBottom();
    // A jump counts as one move, so the delegate hears of it once.
    EXPECT_EQ(counter.calls, 1);
    EXPECT_FLOAT_EQ(list->getScrollBarRect(true).getMinY(), 0.0f);
    EXPECT_EQ(list->getScrollBarRect(false).size.width, 0.0f);  // nothing to scroll across
    // The counter is a local and ends with this test, before the fixture is torn down, so the list
    // must not keep a pointer to it.
    list->setDelegate(nullptr);
}

}  // namespace
}  // namespace ui_test
