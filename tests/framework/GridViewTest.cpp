// The item grid: where cells go for each direction, spacing and margins, the ends of the
// scroll, and which item a finger picks.
#include "depends/component/GridView.h"

#include <gtest/gtest.h>

#include <vector>

#include "FrameworkStage.h"
#include "engine/core/Node.h"

namespace framework_test {
namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

// A plain node of the given size: cells need no pictures to be laid out and tapped.
engine::RefPtr<Node> box(float width, float height) {
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

GridCells boxes(int count, float width, float height, long firstNumber = 0) {
    GridCells cells;
    for (int i = 0; i < count; ++i)
        cells.push_back({box(width, height), firstNumber ? firstNumber + i : 0});
    return cells;
}

// The centre of a cell in the grid's inner container.
Vec2 centreOf(const Node* cell) {
    const engine::Rect box = cell->getBoundingBox();
    return Vec2(box.getMidX(), box.getMidY());
}

class GridViewTest : public FrameworkStage {
protected:
    // A grid of `size` with its lower-left corner at (100, 100) on a running scene, reporting
    // taps into `clicks`.
    GridView* makeGrid(const Size& size) {
        GridView* grid = GridView::create(size);
        grid->setPosition(100, 100);
        grid->setOnItemClick([this](GridView*, long number) { clicks.push_back(number); });
        runWith(grid);
        return grid;
    }

    // Where a finger must go to touch the centre of a cell.
    static Vec2 onScreen(const Node* cell) {
        return cell->getParent()->convertToWorldSpace(centreOf(cell));
    }

    std::vector<long> clicks;
};

TEST_F(GridViewTest, OneColumnStartsBelowTheTopMarginAndIsCentredBetweenTheSideMargins) {
    GridView* grid = makeGrid(Size(200, 300));
    grid->setDirection(GridView::kVertical, 1);
    grid->setVSpace(10);
    grid->setMarginTop(15);
    grid->setMarginBottom(5);
    grid->setMarginLeft(20);
    grid->setCells(boxes(4, 120, 80));

    // 15 + 4 x 80 + 3 x 10 + 5.
    EXPECT_EQ(grid->getInnerContainerSize(), Size(200, 370));
    const float rows[] = {315, 225, 135, 45};
    for (int i = 0; i < 4; ++i) {
        // The 180 points right of the left margin hold the 120-point column in their middle.
        EXPECT_EQ(centreOf(grid->getCells()[i].node.get()), Vec2(110, rows[i])) << i;
    }
    // It opens on its first row; its far end is the bottom.
    EXPECT_EQ(grid->getContentOffset(), Vec2(0, -70));
    EXPECT_EQ(grid->getMaxOffset(), Vec2(0, 0));
}

TEST_F(GridViewTest, OneRowStartsAtTheLeftMarginAndIsCentredBetweenTopAndBottomMargins) {
    GridView* grid = makeGrid(Size(300, 150));
    grid->setDirection(GridView::kHorizontal, 1);
    grid->setHSpace(15);
    grid->setMarginTop(15);
    grid->setCells(boxes(4, 100, 100));

    EXPECT_EQ(grid->getInnerContainerSize(), Size(445, 150));
    const float columns[] = {50, 165, 280, 395};
    for (int i = 0; i < 4; ++i) {
        // 135 points under the top margin hold the 100-point row in their middle.
        EXPECT_EQ(centreOf(grid->getCells()[i].node.get()), Vec2(columns[i], 67.5f)) << i;
    }
    EXPECT_EQ(grid->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(grid->getMaxOffset(), Vec2(-145, 0));
}

TEST_F(GridViewTest, SeveralLinesFillAcrossTheScrollFirst) {
    GridView* vertical = makeGrid(Size(230, 200));
    vertical->setDirection(GridView::kVertical, 2);
    vertical->setHSpace(10);
    vertical->setVSpace(10);
    vertical->setCells(boxes(3, 100, 50));
    const GridCells& v = vertical->getCells();
    EXPECT_EQ(centreOf(v[0].node.get()), Vec2(60, 175));
    EXPECT_EQ(centreOf(v[1].node.get()), Vec2(170, 175));
    EXPECT_EQ(centreOf(v[2].node.get()), Vec2(60, 115));

    GridView* horizontal = makeGrid(Size(200, 110));
    horizontal->setDirection(GridView::kHorizontal, 2);
    horizontal->setHSpace(10);
    horizontal->setVSpace(10);
    horizontal->setCells(boxes(3, 50, 50));
    const GridCells& h = horizontal->getCells();
    EXPECT_EQ(centreOf(h[0].node.get()), Vec2(25, 85));
    EXPECT_EQ(centreOf(h[1].node.get()), Vec2(25, 25));
    EXPECT_EQ(centreOf(h[2].node.get()), Vec2(85, 85));
}

TEST_F(GridViewTest, CellsOfMixedSizesAndAnchorsAreCentredInEvenSlots) {
    GridView* grid = makeGrid(Size(300, 100));
    grid->setDirection(GridView::kHorizontal, 1);
    GridCells cells = boxes(2, 40, 40);
    cells.push_back({box(80, 60), 0});
    cells[1].node->setAnchorPoint(Vec2(0.5f, 0.5f));
    cells[1].node->setScale(0.5f);
    grid->setCells(cells);
    EXPECT_EQ(centreOf(grid->getCells()[0].node.get()), Vec2(40, 50));
    EXPECT_EQ(centreOf(grid->getCells()[1].node.get()), Vec2(120, 50));
    EXPECT_EQ(centreOf(grid->getCells()[2].node.get()), Vec2(200, 50));

    // A cell that grows gets a wider slot on refresh.
    grid->getCells()[0].node->setContentSize(Size(100, 40));
    grid->refresh();
    EXPECT_EQ(centreOf(grid->getCells()[2].node.get()), Vec2(250, 50));
}

TEST_F(GridViewTest, EndsAreReachedAtOnceOrOverTheGivenTime) {
    GridView* grid = makeGrid(Size(200, 300));
    grid->setDirection(GridView::kVertical, 1);
    grid->setVSpace(10);
    grid->setCells(boxes(6, 100, 100));  // 650 tall
    grid->scrollToRightAndBottom(0, true);
    EXPECT_EQ(grid->getContentOffset(), grid->getMaxOffset());
    grid->scrollToLeftAndTop(0.3f, true);
    wait(0.15f);
    EXPECT_GT(grid->getContentOffset().y, -350);
    EXPECT_LT(grid->getContentOffset().y, 0);
    wait(0.2f);
    EXPECT_EQ(grid->getContentOffset(), Vec2(0, -350));

    grid->setContentOffset(grid->getMaxOffset());
    EXPECT_EQ(grid->getContentOffset(), Vec2(0, 0));
}

TEST_F(GridViewTest, ATapReportsTheCellsPositionPlusOne) {
    GridView* grid = makeGrid(Size(200, 300));
    grid->setDirection(GridView::kVertical, 1);
    grid->setVSpace(10);
    grid->setCells(boxes(3, 100, 80));
    tap(onScreen(grid->getCells()[1].node.get()));
    tap(onScreen(grid->getCells()[0].node.get()));
    EXPECT_EQ(clicks, (std::vector<long>{2, 1}));
    // Between two cells: no item.
    tap(grid->convertToWorldSpace(Vec2(100, 300 - 85)));
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(GridViewTest, NumberedCellsReportTheirOwnNumbersWhateverTheirPosition) {
    GridView* grid = makeGrid(Size(200, 300));
    grid->setDirection(GridView::kVertical, 1);
    // Icons 1, 3 and 4 of a folder whose icon 2 is missing.
    GridCells cells = boxes(1, 100, 80, 1);
    for (GridCell cell : boxes(2, 100, 80, 3))
        cells.push_back(cell);
    grid->setCells(cells);
    tap(onScreen(grid->getCells()[1].node.get()));
    tap(onScreen(grid->getCells()[2].node.get()));
    EXPECT_EQ(clicks, (std::vector<long>{3, 4}));
    EXPECT_EQ(grid->findCell(3), grid->getCells()[1].node.get());
    EXPECT_EQ(grid->findCell(2), nullptr);
}

TEST_F(GridViewTest, ADragScrollsWithoutPickingAndHiddenOrClippedCellsCannotBeTapped) {
    GridView* grid = makeGrid(Size(200, 300));
    grid->setDirection(GridView::kVertical, 1);
    grid->setCells(boxes(6, 100, 100));
    const Vec2 start = onScreen(grid->getCells()[1].node.get());
    touchDown(start);
    touchMove(start + Vec2(0, 20));
    touchMove(start + Vec2(0, 40));
    touchUp(start + Vec2(0, 40));
    EXPECT_TRUE(clicks.empty());
    EXPECT_NE(grid->getContentOffset(), Vec2(0, -300));

    // Cell 6 hangs below the view at the near end: its centre is outside the clipping.
    grid->scrollToLeftAndTop(0, false);
    const Vec2 hidden = onScreen(grid->getCells()[5].node.get());
    ASSERT_LT(hidden.y, 100);
    tap(hidden);
    EXPECT_TRUE(clicks.empty());

    grid->setVisible(false);
    tap(onScreen(grid->getCells()[0].node.get()));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(GridViewTest, NewCellsReplaceTheOldOnesAndStartAtTheNearEnd) {
    GridView* grid = makeGrid(Size(200, 300));
    grid->setDirection(GridView::kVertical, 1);
    GridCells first = boxes(6, 100, 100);
    grid->setCells(first);
    grid->scrollToRightAndBottom(0, false);
    GridCells second = boxes(2, 100, 100);
    grid->setCells(second);
    EXPECT_EQ(first[0].node->getParent(), nullptr);
    EXPECT_EQ(second[0].node->getParent(), grid->getInnerContainer());
    EXPECT_EQ(grid->getInnerContainer()->getChildrenCount(), 2u);
    EXPECT_EQ(grid->getContentOffset(), Vec2(0, 0));  // shorter than the view: no scroll

    // A cell that still hangs in another grid moves over.
    GridView* other = GridView::create(Size(200, 300));
    other->setCells({second[0]});
    EXPECT_EQ(second[0].node->getParent(), other->getInnerContainer());
}

TEST_F(GridViewTest, TheScrollViewsDirectionKeepsTheNumberOfLines) {
    GridView* grid = makeGrid(Size(200, 200));
    grid->setDirection(GridView::kVertical, 3);
    grid->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(grid->getGridDirection(), GridView::kHorizontal);
    EXPECT_EQ(grid->getLineCount(), 3);
    grid->setDirection(7, 0);
    EXPECT_EQ(grid->getGridDirection(), GridView::kVertical);
    EXPECT_EQ(grid->getLineCount(), 1);
    EXPECT_TRUE(logged("GridView: unknown direction 7"));
}

}  // namespace
}  // namespace framework_test
