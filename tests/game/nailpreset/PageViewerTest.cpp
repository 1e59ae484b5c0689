// The category pager of the nail design screen: items spread over their page, page turns at a
// tenth of the width, the half-page pull at either end, presses and clicks, dots, and jumps and
// scrolls asked for from code.
#include <gtest/gtest.h>

#include <vector>

#include "NailStage.h"
#include "Scene/nailpreset/widget/PageViewer.h"
#include "engine/ui/CheckBox.h"

namespace nail_test {
namespace {

constexpr float kHeight = 137;
// The viewer takes this as its own width: create gets only the height, and the layout test expects
// a content size of 640 by 137. The limits used below follow from it: 64 points turn a page, 320
// is the furthest pull past either end.
constexpr float kWidth = 640;
// Where the viewer's middle sits on the screen: its lower-left corner is at (0, 100).
const Vec2 kCentre(320, 100 + kHeight / 2);
// A point in the viewer away from every item (items are 40 high, standing on the bottom).
const Vec2 kEmptySpot(320, 100 + kHeight - 10);

// Page and index both count from zero here, while addItem, setPage and scrollToPage count pages
// from 1. The last item, added to page 3, is reported as page 2, index 1.
struct Click {
    engine::Node* item;
    int page;
    int index;
};

// Each test gets a new fixture, so items and clicks start empty, but within one test they only
// grow. The item pointers are raw and keep nothing alive: they serve only while the viewer that
// holds them is on stage.
class PageViewerTest : public NailStage {
protected:
    // Items on pages 1, 1, 1, 2, 3, 3 (40x40 boxes), the dots set, on stage.
    PageViewer* makeViewer(bool withDelegate = true) {
        PageViewer* viewer = PageViewer::create(kHeight);
        if (!viewer) return nullptr;
        for (int page : {1, 1, 1, 2, 3, 3}) {
            engine::Node* item = box(40, 40);
            viewer->addItem(item, page);
            // Nothing is cleared here, so a test that builds a second viewer must empty items
            // first. Otherwise items[0] to items[5] would still be the nodes of the earlier
            // viewer.
            items.push_back(item);
        }
        if (withDelegate) {
            viewer->setItemClickDelegate([this](engine::Node* item, int page, int index) {
                clicks.push_back({item, page, index});
            });
        }
        viewer->setIndicate(kDotPicture, kSelectedDotPicture);
        viewer->setPosition(kCentre);
        runWith(viewer);
        return viewer;
    }

    // Takes a page index from zero. At rest a page stands at (its index - the current index) *
    // 640, so the current page reads 0.
    static float pageX(PageViewer* viewer, size_t page) {
        return viewer->getPage(page)->getPositionX();
    }

    // Returns the zero-based index of the dot whose selected mark is visible, or -1 when none is.
    // A second visible mark is reported as a failure without stopping the loop, so the last one
    // found is returned.
    static int selectedDot(PageViewer* viewer) {
        int selected = -1;
        for (size_t i = 0; i < viewer->getDots().size(); ++i) {
            engine::Node* mark = viewer->getDots()[i]->getChildByTag(PageViewer::kSelectedDotTag);
            if (mark && mark->isVisible()) {
                EXPECT_EQ(selected, -1) << "two dots selected";
                selected = static_cast<int>(i);
            }
        }
        return selected;
    }

    // Where an item's middle is on the screen.
    static Vec2 onScreen(engine::Node* item) {
        // The conversion goes through the page's present position, so call this after the page has
        // come to rest. The third item of page 1 gives x = 5/6 * 640, about 533, and y = 120.
        const engine::Size size = item->getContentSize();
        return item->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }

    // Exactly one click, of that item at that page and position.
    void expectOneClick(engine::Node* item, int page, int index) const {
        // The assertion guards the reads of clicks[0] below. It leaves only this helper, and the
        // calling test carries on.
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].item, item);
        EXPECT_EQ(clicks[0].page, page);
        EXPECT_EQ(clicks[0].index, index);
    }

    std::vector<engine::Node*> items;
    std::vector<Click> clicks;
};

TEST_F(PageViewerTest, ItemsStandInEqualColumnsOfTheirPage) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->getPageCount(), 3u);
    EXPECT_EQ(viewer->getContentSize(), engine::Size(kWidth, kHeight));

    // With n items on a page, item i stands at (2i + 1) / 2n of the width: three items at about
    // 107, 320 and 533, two at 160 and 480. The page numbers in this table count from zero.
    const struct {
        size_t page;
        std::vector<float> fractions;
    } pages[] = {{0, {1 / 6.0f, 3 / 6.0f, 5 / 6.0f}}, {1, {1 / 2.0f}}, {2, {1 / 4.0f, 3 / 4.0f}}};
    for (const auto& page : pages) {
        const std::vector<engine::Node*>& onPage = viewer->getItemsOnPage(page.page);
        ASSERT_EQ(onPage.size(), page.fractions.size()) << "page " << page.page;
        for (size_t i = 0; i < onPage.size(); ++i) {
            EXPECT_FLOAT_EQ(onPage[i]->getPositionX(), page.fractions[i] * kWidth);
            EXPECT_FLOAT_EQ(onPage[i]->getPositionY(), 0);
            EXPECT_EQ(onPage[i]->getAnchorPoint(), Vec2(0.5f, 0));
        }
    }
    // Page 1 in front, the others to its right.
    EXPECT_FLOAT_EQ(pageX(viewer, 0), 0);
    EXPECT_FLOAT_EQ(pageX(viewer, 1), kWidth);
    EXPECT_FLOAT_EQ(pageX(viewer, 2), 2 * kWidth);
}

TEST_F(PageViewerTest, ADragOfATenthOfTheWidthTurnsThePageAndLessSnapsBack) {
    // Each distance divides evenly by its steps, so the finger travels exactly 64 in eight moves
    // of 8, or 63 in seven moves of 9, and rounding cannot blur the limit between them.
    const struct {
        int startPage;
        float dx;
        int steps;
        int expectedIndex;
    } cases[] = {
        {1, -64, 8, 1},                     // a tenth of the width leftwards: the next page
        {1, -63, 7, 0},                     // just under: back
        {2, 64, 8, 0},                      // rightwards from page 2: the previous page
        {2, 63, 7, 1},   {3, -200, 10, 2},  // no page after the last: back
        {1, 200, 10, 0},                    // none before the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from page " << c.startPage << " by " << c.dx);
        // Every case builds its own viewer, so the nodes of the previous one are dropped from the
        // list first.
        items.clear();
        PageViewer* viewer = makeViewer();
        ASSERT_NE(viewer, nullptr);
        viewer->setPage(c.startPage);
        step();
        drag(kEmptySpot, c.dx, c.steps);
        // The extra 0.05 s lets the snap finish. Before that the page would still be off its place
        // and isAutoScrolling would be true.
        wait(PageViewer::kSnapSeconds + 0.05f);
        EXPECT_EQ(viewer->getCurPageIndex(), c.expectedIndex);
        EXPECT_FALSE(viewer->isAutoScrolling());
        EXPECT_NEAR(pageX(viewer, c.expectedIndex), 0, 0.01f);
        EXPECT_EQ(selectedDot(viewer), c.expectedIndex);
    }
}

TEST_F(PageViewerTest, TheSnapTakesATenthOfASecondFromHalfway) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    // Eight moves of 40 bring page 2 from 640 to 320, which is where the snap starts.
    drag(kEmptySpot, -320, 8);
    // The next page travels from 320 to 0 in 0.2 s: halfway after 0.1 s (the frame of the
    // release is the first of them).
    wait(0.1f - kFrame);
    EXPECT_NEAR(pageX(viewer, 1), 160, 1);
    EXPECT_TRUE(viewer->isAutoScrolling());
    wait(0.15f);
    EXPECT_NEAR(pageX(viewer, 1), 0, 0.01f);
}

TEST_F(PageViewerTest, TheStripStopsHalfAPageBeyondEitherEndAndSpringsBack) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    viewer->setPage(3);
    step();
    touchDown(kEmptySpot);
    Vec2 at = kEmptySpot;
    // Twelve moves of 60 ask for 720 points, more than a whole page, so the strip must meet its
    // stop at 320 before the finger lifts.
    for (int i = 0; i < 12; ++i)
        touchMove(at -= Vec2(60, 0));
    EXPECT_FLOAT_EQ(pageX(viewer, 2), -kWidth / 2);
    touchUp(at);
    wait(0.3f);
    EXPECT_NEAR(pageX(viewer, 2), 0, 0.01f);

    viewer->setPage(1);
    step();
    touchDown(kEmptySpot);
    at = kEmptySpot;
    for (int i = 0; i < 12; ++i)
        touchMove(at += Vec2(60, 0));
    EXPECT_FLOAT_EQ(pageX(viewer, 0), kWidth / 2);
    touchUp(at);
    wait(0.3f);
    EXPECT_NEAR(pageX(viewer, 0), 0, 0.01f);
}

TEST_F(PageViewerTest, APressedItemKeepsItsPressThroughSmallMovesAndClicks) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    engine::Node* third = items[2];
    Vec2 at = onScreen(third);
    touchDown(at);
    EXPECT_EQ(third->getOpacity(), PageViewer::kPressedOpacity);
    // The moves add up to 45 points, yet the press holds, because the ten-point limit applies to a
    // single move and not to the distance from where the finger went down. The finger even ends
    // outside the 40-point item and still clicks it.
    for (int i = 0; i < 5; ++i)
        touchMove(at += Vec2(9, 0));
    EXPECT_EQ(third->getOpacity(), PageViewer::kPressedOpacity);
    EXPECT_FLOAT_EQ(pageX(viewer, 0), 0) << "pages do not move while an item is pressed";
    touchUp(at);
    expectOneClick(third, 0, 2);
    EXPECT_EQ(third->getOpacity(), 255);
}

TEST_F(PageViewerTest, AClickOnALaterPageReportsThatPageAndPosition) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    viewer->setPage(3);
    // Without the jump being in place, onScreen would give the item's spot two pages to the right,
    // at 1760 instead of 480.
    step();
    tap(onScreen(items[5]));
    expectOneClick(items[5], 2, 1);
}

TEST_F(PageViewerTest, AMoveOfMoreThanTenPointsEndsThePressAndDragsThePages) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    engine::Node* first = items[0];
    Vec2 at = onScreen(first);
    touchDown(at);
    // One move of 11 passes the limit. It restores the item's opacity at once and already drags
    // the page by the full 11 points.
    touchMove(at -= Vec2(11, 0));
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_FLOAT_EQ(pageX(viewer, 0), -11);
    // The drag now totals 71 points, more than 64, so lifting the finger turns to the second page.
    touchMove(at -= Vec2(60, 0));
    touchUp(at);
    wait(0.3f);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(viewer->getCurPageIndex(), 1);
}

TEST_F(PageViewerTest, APressWithoutADelegateOrACancelledPressNeverClicksAndIsRestored) {
    // With no delegate set, a tap must still run through press and release and give the item its
    // opacity back.
    PageViewer* silent = makeViewer(false);
    ASSERT_NE(silent, nullptr);
    tap(onScreen(items[1]));
    EXPECT_EQ(items[1]->getOpacity(), 255);

    items.clear();
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    const Vec2 at = onScreen(items[1]);
    touchDown(at);
    touchCancel(at);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(items[1]->getOpacity(), 255);
    EXPECT_EQ(viewer->getCurPageIndex(), 0);
}

TEST_F(PageViewerTest, DotsSitInARowAndFollowTheCurrentPage) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    const std::vector<engine::Sprite*>& dots = viewer->getDots();
    ASSERT_EQ(dots.size(), 3u);
    const engine::Size dot = dots[0]->getContentSize();
    // Dots are placed by their middles, hence the added half dot after the centred row's left
    // edge. If dots were 20 wide and 10 apart, the row would be 80 wide and the first would stand
    // at 290.
    const float first =
        (kWidth - (3 * dot.width + 2 * PageViewer::kDotSpacing)) / 2 + dot.width / 2;
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_FLOAT_EQ(dots[i]->getPositionX(), first + i * (dot.width + PageViewer::kDotSpacing));
        EXPECT_FLOAT_EQ(dots[i]->getPositionY(), dot.height / 2);
        EXPECT_EQ(dots[i]->getLocalZOrder(), PageViewer::kDotZOrder);
    }
    EXPECT_EQ(selectedDot(viewer), 0);

    // A page added later gets its dot, and the row is centred again.
    viewer->addItem(box(40, 40), 4);
    step();
    ASSERT_EQ(viewer->getDots().size(), 4u);
    EXPECT_FLOAT_EQ(viewer->getDots()[0]->getPositionX(),
                    (kWidth - (4 * dot.width + 3 * PageViewer::kDotSpacing)) / 2 + dot.width / 2);
}

TEST_F(PageViewerTest, AMissingDotPictureIsLoggedAndShowsNoDots) {
    PageViewer* viewer = PageViewer::create(kHeight);
    ASSERT_NE(viewer, nullptr);
    viewer->addItem(box(40, 40), 1);
    viewer->setIndicate("content/naildesign/ui/none.png", kSelectedDotPicture);
    EXPECT_TRUE(logged("not found img:content/naildesign/ui/none.png"));
    EXPECT_TRUE(viewer->getDots().empty());
    // A new page normally brings a new dot, but not after the pictures failed to load.
    viewer->addItem(box(40, 40), 2);
    EXPECT_TRUE(viewer->getDots().empty());
}

TEST_F(PageViewerTest, SetPageJumpsAndIsClampedToThePages) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    viewer->setPage(3);
    step();
    EXPECT_EQ(viewer->getCurPageIndex(), 2);
    EXPECT_FLOAT_EQ(pageX(viewer, 2), 0);
    EXPECT_FLOAT_EQ(pageX(viewer, 0), -2 * kWidth);
    EXPECT_EQ(selectedDot(viewer), 2);

    // The cases run on one viewer, each starting from the page the one before left. Numbers below
    // 1 become the first page and numbers above 3 the last, while 2 passes unchanged.
    const struct {
        int page;
        int index;
    } cases[] = {{0, 0}, {-5, 0}, {99, 2}, {2, 1}};
    for (const auto& c : cases) {
        viewer->setPage(c.page);
        step();
        EXPECT_EQ(viewer->getCurPageIndex(), c.index) << "setPage(" << c.page << ")";
        EXPECT_FLOAT_EQ(pageX(viewer, c.index), 0);
        EXPECT_EQ(selectedDot(viewer), c.index);
    }
    // After setPage(0) a touch reads the first page's items.
    viewer->setPage(0);
    step();
    tap(onScreen(items[0]));
    expectOneClick(items[0], 0, 0);
}

TEST_F(PageViewerTest, ScrollToPageMovesAtItsOwnSpeedAndCallsBack) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    viewer->setPage(3);
    step();
    std::vector<int> reached;
    viewer->scrollToPage(1, 1.0f, [&reached](int page) { reached.push_back(page); });
    // The index names the target as soon as the scroll starts, while the selected dot changes only
    // on arrival. That is why the dot still reads 2 halfway through.
    EXPECT_EQ(viewer->getCurPageIndex(), 0);
    wait(0.5f);
    // Two widths at two widths a second: halfway.
    EXPECT_NEAR(pageX(viewer, 0), -kWidth, 25);
    EXPECT_TRUE(reached.empty());
    EXPECT_EQ(selectedDot(viewer), 2);
    wait(0.55f);
    EXPECT_NEAR(pageX(viewer, 0), 0, 0.01f);
    EXPECT_EQ(selectedDot(viewer), 0);
    // The callback receives the page as it was asked for, counted from 1, not the index.
    EXPECT_EQ(reached, std::vector<int>{1});
}

TEST_F(PageViewerTest, AScrollCallbackDiesWithItsScene) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    bool called = false;
    viewer->scrollToPage(3, 1.0f, [&called](int) { called = true; });
    wait(0.5f);
    runWith(engine::Node::create());
    // This passes the moment at which the scroll would have ended, so a callback that outlived the
    // scene would show up here.
    wait(1.0f);
    EXPECT_FALSE(called);
}

TEST_F(PageViewerTest, AScrollAskedForBeforeTheFirstFrameStillRuns) {
    // As the design screen does: page 3 at once, a scroll back to page 1 before any drawing.
    PageViewer* viewer = PageViewer::create(kHeight);
    ASSERT_NE(viewer, nullptr);
    for (int page : {1, 2, 3})
        viewer->addItem(box(40, 40), page);
    viewer->setPage(3);
    viewer->scrollToPage(1, 1.0f, nullptr);
    EXPECT_TRUE(viewer->isAutoScrolling());
    runWith(viewer);
    wait(1.1f);
    EXPECT_EQ(viewer->getCurPageIndex(), 0);
    EXPECT_NEAR(pageX(viewer, 0), 0, 0.01f);
    EXPECT_NEAR(pageX(viewer, 2), 2 * kWidth, 0.01f);
}

TEST_F(PageViewerTest, ScrollsToPagesThatDoNotExistAreIgnoredAndZeroSecondsJumps) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    std::vector<int> reached;
    const auto record = [&reached](int page) { reached.push_back(page); };
    // Unlike setPage, scrollToPage does not clamp: pages 0 and 4 lie outside 1 to 3 and the call
    // is dropped, as is one with a negative time.
    viewer->scrollToPage(0, 1.0f, record);
    viewer->scrollToPage(4, 1.0f, record);
    viewer->scrollToPage(2, -1.0f, record);
    EXPECT_FALSE(viewer->isAutoScrolling());
    wait(1.1f);
    EXPECT_TRUE(reached.empty());

    viewer->scrollToPage(2, 0, record);
    // With zero seconds the callback has already run when scrollToPage returns, before any frame.
    EXPECT_EQ(reached, std::vector<int>{2});
    step();
    EXPECT_EQ(viewer->getCurPageIndex(), 1);
    EXPECT_FLOAT_EQ(pageX(viewer, 1), 0);
}

TEST_F(PageViewerTest, AHiddenViewerTakesNoTouchAndWidgetItemsLeaveTheirTouchesToIt) {
    PageViewer* viewer = makeViewer();
    ASSERT_NE(viewer, nullptr);
    engine::ui::CheckBox* box = engine::ui::CheckBox::create("content/naildesign/ui/diamond_s.png",
                                                             "content/naildesign/ui/diamond_d.png");
    ASSERT_NE(box, nullptr);
    viewer->addItem(box, 2);
    EXPECT_FALSE(box->isTouchEnabled());

    // The parent is hidden, not the viewer, so the viewer has to heed its ancestors' visibility as
    // well as its own.
    viewer->getParent()->setVisible(false);
    tap(onScreen(items[0]));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(items[0]->getOpacity(), 255);
}

TEST_F(PageViewerTest, ASinglePageNeverDrags) {
    PageViewer* viewer = PageViewer::create(kHeight);
    ASSERT_NE(viewer, nullptr);
    viewer->addItem(box(40, 40), 1);
    viewer->setPosition(kCentre);
    runWith(viewer);
    touchDown(kEmptySpot);
    // With more pages, a pull of 100 at an end would move the strip, since the stop is at 320. A
    // lone page must not move at all.
    touchMove(kEmptySpot - Vec2(100, 0));
    EXPECT_FLOAT_EQ(pageX(viewer, 0), 0);
    touchUp(kEmptySpot - Vec2(100, 0));
}

}  // namespace
}  // namespace nail_test
