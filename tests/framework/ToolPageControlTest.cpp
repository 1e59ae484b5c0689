// The paged tool bar: where its tools and dots sit, and how a finger on it turns pages or
// drags a tool.
#include <algorithm>
#include <string>
#include <vector>

#include "ToolTableStage.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"

using engine::Vec2;
using Lines = std::vector<std::string>;

namespace framework_test {
namespace {

// Holds a loaded bar and its first tool. The cached width, tool and touch point belong to the bar
// loaded in SetUp, so a test that loads another bar has to measure again.
class ToolPageControlTest : public ToolTableStage {
protected:
    // The bar is measured after it has loaded, and the journal is emptied last, so tests see just
    // the lines their own touches cause.
    void SetUp() override {
        ToolTableStage::SetUp();
        if (IsSkipped()) return;
        ASSERT_NE(loadBar(kToolTable), nullptr);  // pages of 3, 3 and 1 tools
        width = bar->getContentSize().width;
        brush = bar->getTool(1, 1);
        onBrush = centreOf(brush);
        takeJournal();
    }

    // Where the pages are: 0 on page 1, -width on page 2...
    float stripX() const { return bar->getPageNode(1)->convertToWorldSpace(Vec2()).x; }

    // A finger down on the brush, moved by `steps` one frame each, then lifted.
    void drag(const Vec2& from, const std::vector<Vec2>& steps, bool lift = true) {
        // Steps add up: {-6, 0} and {-6, 1} leave the finger at (-12, 1) from the start. With lift
        // false the finger stays down, so the test can go on with the same touch.
        down(from);
        Vec2 at = from;
        for (const Vec2& stepBy : steps) {
            at += stepBy;
            move(at);
        }
        if (lift) up(at);
    }

    // Journal lines that are page changes.
    static Lines pageChanges(const Lines& journal) {
        Lines pages;
        for (const std::string& line : journal) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // prefix test.
            if (line.rfind("page:", 0) == 0) pages.push_back(line);
        }
        return pages;
    }

    float width = 0;
    Tool* brush = nullptr;
    Vec2 onBrush;
};

TEST_F(ToolPageControlTest, TheBarSpansTheScreenAndSpreadsEachPagesToolsEvenly) {
    EXPECT_EQ(width, engine::Director::getInstance()->getVisibleSize().width);
    EXPECT_EQ(bar->getContentSize().height, 200);
    EXPECT_EQ(bar->getPageCount(), 3);
    for (int page = 1; page <= 3; ++page) {
        const int count = bar->getToolCount(page);
        for (int index = 1; index <= count; ++index) {
            const Tool* tool = bar->getTool(page, index);
            // Goes through world space so that the result does not depend on the tool's anchor.
            const Vec2 bottomCentre =
                tool->convertToWorldSpace(Vec2(tool->getContentSize().width / 2, 0));
            const Vec2 inPage = bar->getPageNode(page)->convertToNodeSpace(bottomCentre);
            // Each tool stands in the middle of an equal share of the page: three tools on a bar
            // 600 wide are centred at 100, 300 and 500.
            EXPECT_NEAR(inPage.x, (index - 0.5f) * width / count, 0.01f) << page << "." << index;
            EXPECT_NEAR(inPage.y, 20, 0.01f) << page << "." << index;
        }
    }
    // A new margin has to move tools that are already laid out, without changing their horizontal
    // place.
    bar->setMarginBottom(35);
    EXPECT_NEAR(bar->getTool(3, 1)->getPositionY(), 35, 0.01f);
    EXPECT_NEAR(bar->getTool(3, 1)->getPositionX(), width / 2, 0.01f);
}

TEST_F(ToolPageControlTest, ASidewaysDragFromAToolSwipesToTheNextPage) {
    // The first step, 6 points, decides nothing. The second brings the finger to (-12, 1), past
    // the ten points and nearly level, so the bar takes the touch from the tool.
    drag(onBrush, {{-6, 0}, {-6, 1}}, false);
    EXPECT_TRUE(bar->isSwiping());
    EXPECT_EQ(takeJournal(),
              (Lines{"brush:touchTool", "brush:before(false)", "brush:after(false)"}))
        << "the tool lets the touch go without being used";
    move(onBrush + Vec2(-100, 1));
    // The distance counts from where the finger went down, not from where the swipe was
    // recognised.
    EXPECT_NEAR(stripX(), -100, 0.01f) << "the pages follow the finger";
    up(onBrush + Vec2(-100, 1));
    // The current page changes at the lift, while the strip still has to slide into place.
    EXPECT_EQ(bar->getCurrentPage(), 2);
    wait(0.1f);
    EXPECT_TRUE(takeJournal().empty()) << "the page change comes once the pages settle";
    wait(0.15f);
    EXPECT_NEAR(stripX(), -width, 0.01f);
    EXPECT_EQ(takeJournal(), (Lines{"page:2", "hideGrid"}));
}

TEST_F(ToolPageControlTest, AMoveSteeperThanFortyFiveDegreesDragsTheTool) {
    // (3, 6) is still too short to decide. (6, 12) is long enough and rises more than it goes
    // sideways, so the tool keeps the touch.
    drag(onBrush, {{3, 6}, {3, 6}}, false);
    EXPECT_FALSE(bar->isSwiping());
    EXPECT_TRUE(brush->isInUse());
    EXPECT_EQ(takeJournal(), (Lines{"brush:touchTool", "brush:before(false)", "brush:touchTool",
                                    "brush:begin", "brush:using(false)"}));
    // Just as far sideways as would turn the page in a swipe, but the tool already owns this
    // touch.
    move(onBrush + Vec2(-150, 12));
    EXPECT_NEAR(stripX(), 0, 0.01f) << "a tool in use never turns the page";
    up(onBrush + Vec2(-150, 12));
    wait(0.3f);
    EXPECT_EQ(bar->getCurrentPage(), 1);
    EXPECT_TRUE(pageChanges(takeJournal()).empty());
}

TEST_F(ToolPageControlTest, AToolAlreadyInUseIsDraggedSideways) {
    down(onBrush);
    // The hold time puts the tool in use before the finger moves, so the direction of the later
    // move no longer matters.
    wait(0.35f);
    ASSERT_TRUE(brush->isInUse());
    move(onBrush + Vec2(-40, 0));
    EXPECT_FALSE(bar->isSwiping());
    EXPECT_NEAR(stripX(), 0, 0.01f);
}

TEST_F(ToolPageControlTest, OnASinglePageBarEveryDragDragsTheTool) {
    const std::string path =
        writeTable({kHeader, toolLine("brush", "1"), toolLine("sponge", "1")}, "\r\n");
    // The first bar and its tools are dropped before another is loaded; brush and onBrush belong
    // to the old bar and are not used from here on.
    manager->clear(true);
    bar->removeFromParent();
    ASSERT_NE(loadBar(path), nullptr);
    ASSERT_EQ(bar->getPageCount(), 1);
    const Vec2 on = centreOf(bar->getTool(1, 1));
    takeJournal();
    // As level a drag as the one that swipes on the bar of three pages; here there is no page to
    // turn to.
    drag(on, {{-8, 0}, {-8, 0}}, false);
    EXPECT_FALSE(bar->isSwiping());
    EXPECT_TRUE(bar->getTool(1, 1)->isInUse());
}

TEST_F(ToolPageControlTest, RisingThirtyPointsDuringASwipeGivesTheToolBackToTheFinger) {
    drag(onBrush, {{-12, 0}, {-38, 10}}, false);
    ASSERT_TRUE(bar->isSwiping());
    takeJournal();
    // The height is measured from where the finger went down, and the give-back happens at exactly
    // 30 points.
    move(onBrush + Vec2(-50, 29));
    EXPECT_TRUE(bar->isSwiping()) << "29 points is not yet 30";
    move(onBrush + Vec2(-50, 30));
    EXPECT_FALSE(bar->isSwiping());
    EXPECT_TRUE(brush->isInUse());
    // The swipe had already ended the first touch with the after effect, so the tool is asked
    // again and its before effect runs a second time, ahead of begin.
    EXPECT_EQ(takeJournal(), (Lines{"brush:touchTool", "brush:before(false)", "brush:begin",
                                    "brush:using(false)"}));
    wait(0.3f);
    EXPECT_NEAR(stripX(), 0, 0.01f) << "the pages settled back";
    EXPECT_TRUE(pageChanges(takeJournal()).empty()) << "and no page change was called";
    move(onBrush + Vec2(-60, 80));
    up(onBrush + Vec2(-60, 80));
    EXPECT_EQ(takeJournal(), (Lines{"brush:move", "brush:after(false)", "brush:end"}));
}

// The distance moved is a share of the bar's width, negative to the left, and pages count from 1.
struct ReleaseCase {
    const char* name;
    int startPage;
    float moved;
    int endPage;
};

class ToolPageReleaseTest : public ToolPageControlTest,
                            public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ToolPageReleaseTest, ASwipeTurnsAPageWhenItMovedMoreThanATenthOfTheWidth) {
    const ReleaseCase& c = GetParam();
    // Jumping calls no page change, so the journal holds nothing but what the swipe causes.
    bar->setPage(c.startPage);
    // The bar is 200 high, so 185 is still on it.
    const Vec2 start(width / 2, 185);  // above the tools: a touch that takes no tool
    // On a bar 640 wide, -0.11 is about -70 points, beyond the tenth of 64, while -0.09 is about
    // -58 and falls back.
    const float moved = c.moved * width;
    drag(start, {{moved / 2, 0}, {moved / 2, 0}});
    EXPECT_EQ(bar->getCurrentPage(), c.endPage);
    wait(0.25f);
    EXPECT_NEAR(stripX(), -width * (c.endPage - 1), 0.01f);
    EXPECT_EQ(pageChanges(takeJournal()), Lines{"page:" + std::to_string(c.endPage)})
        << "called even for the same page";
}

// Two cases lie on either side of the tenth to the left and one beyond it to the right. The others
// show that the first and last pages hold, and that a long swipe turns no more than one page.
INSTANTIATE_TEST_SUITE_P(TenthOfTheWidth, ToolPageReleaseTest,
                         ::testing::Values(ReleaseCase{"LeftPastATenth", 1, -0.11f, 2},
                                           ReleaseCase{"LeftUnderATenth", 1, -0.09f, 1},
                                           ReleaseCase{"RightPastATenth", 2, 0.11f, 1},
                                           ReleaseCase{"RightOnTheFirstPage", 1, 0.5f, 1},
                                           ReleaseCase{"LeftOnTheLastPage", 3, -0.5f, 3},
                                           ReleaseCase{"FarLeftTurnsOnePage", 1, -0.9f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolPageControlTest, ATapOnTheBarBesideTheToolsChangesNothing) {
    // Three points are too few to become a swipe, so there is no page line at all, unlike a short
    // swipe that settles back on its page.
    drag(Vec2(width / 2, 185), {{3, 0}});
    wait(0.3f);
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_EQ(bar->getCurrentPage(), 1);
}

TEST_F(ToolPageControlTest, ACancelledSwipeSettlesBackWithoutAPageChange) {
    drag(onBrush, {{-12, 0}, {-88, 0}}, false);
    takeJournal();
    // The finger is 100 points to the left, where a lift turned the page in the test above; a
    // cancel has to bring the strip back instead.
    cancel(onBrush + Vec2(-100, 0));
    wait(0.3f);
    EXPECT_EQ(bar->getCurrentPage(), 1);
    EXPECT_NEAR(stripX(), 0, 0.01f);
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(ToolPageControlTest, ALockedBarIgnoresTouchesThatStartOnIt) {
    bar->setTouchLock(true);
    drag(onBrush, {{-30, 0}, {-100, 0}});
    // Long enough for a held tool to go in use, had the bar let the touch through.
    wait(0.5f);
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_EQ(bar->getCurrentPage(), 1);
    bar->setTouchLock(false);
    // The lock is looked at when a touch begins, so the next finger works again.
    down(onBrush);
    EXPECT_EQ(takeJournal(), (Lines{"brush:touchTool", "brush:before(false)"}));
}

TEST_F(ToolPageControlTest, SetPageJumpsAndScrollToPageMovesThenCalls) {
    bar->setPage(3);
    EXPECT_EQ(bar->getCurrentPage(), 3);
    EXPECT_NEAR(stripX(), -2 * width, 0.01f);
    // A page past the end is brought back to the last one, here 3.
    bar->setPage(9);
    EXPECT_EQ(bar->getCurrentPage(), 3) << "kept within the bar";

    std::vector<int> done;
    bar->scrollToPage(1, 1.0f, [&done](int page) { done.push_back(page); });
    wait(0.5f);
    EXPECT_TRUE(done.empty());
    // Halfway through the second the strip has to be between page 3 and page 1, at neither end.
    EXPECT_GT(stripX(), -2 * width);
    EXPECT_LT(stripX(), 0);
    down(onBrush - Vec2(stripX(), 0));  // a touch while the pages move is held, not used
    up(onBrush - Vec2(stripX(), 0));
    EXPECT_TRUE(takeJournal().empty());
    // Together with the first wait this makes 1.05 s, just past the length of the move.
    wait(0.55f);
    EXPECT_EQ(done, std::vector<int>{1});
    EXPECT_NEAR(stripX(), 0, 0.01f);

    bar->scrollToPage(2, 0.0f, [&done](int page) { done.push_back(page); });
    EXPECT_EQ(done, (std::vector<int>{1, 2})) << "at once for 0 seconds";
    EXPECT_NEAR(stripX(), -width, 0.01f);
    EXPECT_TRUE(pageChanges(takeJournal()).empty()) << "code moves call no page change";
}

TEST_F(ToolPageControlTest, DotsShowThePagesAndTheSelectedOneFollowsTheCurrentPage) {
    bar->setIndicate("content/test/tools/dot.png", "content/test/tools/dot_on.png");
    const auto& dots = bar->getDots();
    ASSERT_EQ(dots.size(), 3u);
    ASSERT_NE(bar->getSelectedDot(), nullptr);
    const float dotWidth = dots[0]->getContentSize().width;
    EXPECT_NEAR(dots[1]->getPositionX(), width / 2, 0.01f) << "centred";
    // The dots are 20 points apart: 16 wide each, they would stand at 36 points to either side of
    // the middle one.
    EXPECT_NEAR(dots[1]->getPositionX() - dots[0]->getPositionX(), dotWidth + 20, 0.01f);
    EXPECT_NEAR(dots[0]->getPositionY() - dots[0]->getContentSize().height / 2, 0, 0.01f)
        << "on the bottom edge";
    // The selected dot covers the plain one: same position, higher in the drawing order.
    EXPECT_EQ(bar->getSelectedDot()->getPosition(), dots[0]->getPosition());
    EXPECT_GT(bar->getSelectedDot()->getLocalZOrder(), dots[0]->getLocalZOrder());

    // Checked with no wait after the lift, since the dot follows the current page and not the
    // sliding strip.
    drag(Vec2(width / 2, 185), {{-40, 0}, {-40, 0}});
    EXPECT_EQ(bar->getSelectedDot()->getPosition(), dots[1]->getPosition());
    bar->setPage(3);
    EXPECT_EQ(bar->getSelectedDot()->getPosition(), dots[2]->getPosition());
}

TEST_F(ToolPageControlTest, ASceneReplacedMidSwipeLeavesNothingRunning) {
    drag(onBrush, {{-12, 0}, {-60, 0}}, false);
    ASSERT_TRUE(bar->isSwiping());
    // Keeps the bar alive after its scene is gone, so that its state can still be asked for.
    engine::RefPtr<ToolPageControl> held(bar);
    runWith(engine::Layer::create());
    EXPECT_FALSE(held->isSwiping());
    EXPECT_FALSE(held->isPageMoving());
    // The finger is lifted after the scene has changed, and this late lift must not turn a page.
    up(onBrush + Vec2(-72, 0));
    wait(0.3f);
    EXPECT_TRUE(pageChanges(takeJournal()).empty());
    EXPECT_TRUE(manager->getTools().empty());
}

TEST_F(ToolPageControlTest, ASceneReplacedWhileAToolIsHeldOnTheBarCancelsIt) {
    down(onBrush);
    takeJournal();
    runWith(engine::Layer::create());
    // The tool was held but not yet in use, so the after effect runs and there is no end.
    EXPECT_EQ(takeJournal(), (Lines{"brush:after(false)"}));
    // Passes the hold time: a timer left running would put the tool in use here.
    wait(0.5f);
    up(onBrush);
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(ToolPageControlTest, TheShownPageDrawsItsToolsWhereTheyAreLaidOut) {
    // Below each tool's label, where its normal picture shows its plain colour.
    auto colourUnder = [](const engine::Image& shot, const Tool* tool) {
        const Vec2 at = centreOf(tool) - Vec2(0, 35);
        // Picture rows count from the top and scene points from the bottom: in a shot 960 high, a
        // point at y 100 is read from row 859.
        return shot.getPixel(static_cast<int>(at.x), shot.getHeight() - 1 - static_cast<int>(at.y));
    };
    auto near = [](const engine::Image::Pixel& p, int r, int g, int b) {
        // A difference of 3 a channel is allowed for small changes in drawing.
        return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3;
    };
    engine::Image shot = engine::captureScene();
    ASSERT_FALSE(shot.isEmpty());
    EXPECT_TRUE(near(colourUnder(shot, bar->getTool(1, 1)), 236, 64, 122)) << "the rose brush";
    EXPECT_TRUE(near(colourUnder(shot, bar->getTool(1, 2)), 244, 143, 177)) << "the pink lipstick";
    EXPECT_TRUE(near(colourUnder(shot, bar->getTool(1, 3)), 128, 203, 196)) << "the mint cream";
    bar->setPage(2);
    shot = engine::captureScene();
    EXPECT_TRUE(near(colourUnder(shot, bar->getTool(2, 1)), 186, 104, 200)) << "the lilac shadow";
}

}  // namespace
}  // namespace framework_test
