// The item adapter: one remembered choice per category, item 1 for a category not seen yet,
// the frame over the chosen cell and no frame for a number no cell carries; and the icon
// cells of an item folder, numbered by their files.
#include "depends/component/ChoiceAdapter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FrameworkStage.h"
#include "TestPictures.h"
#include "depends/component/IconCells.h"
#include "engine/render/Sprite.h"
#include "support/GLTestContext.h"

namespace framework_test {
namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

// Gives each test a one-column grid on the running stage and a 60x60 frame picture in a temporary
// directory.
class ChoiceAdapterTest : public FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        // The skip returns from SetUp at once, so the members below stay unset. GoogleTest then
        // does not run the test body either.
        if (!testsupport::GLTestContext::renderer()) GTEST_SKIP() << "no headless GL";
        framePicture = pictures.path() + "frame.png";
        solidPicture(60, 60, 255, 0, 0).saveToFile(framePicture);
        grid = GridView::create(Size(200, 400));
        grid->setDirection(GridView::kVertical, 1);
        runWith(grid);
    }

    // Cells numbered as given, 60x60 each.
    static GridCells cellsNumbered(const std::vector<long>& numbers) {
        // The numbers are free and need not match the positions, which lets tests leave gaps.
        GridCells cells;
        for (long number : numbers) {
            Node* node = Node::create();
            node->setContentSize(Size(60, 60));
            cells.push_back({node, number});
        }
        return cells;
    }

    // The cell the frame lies on, null when it shows nowhere.
    Node* framedCell(ChoiceAdapter* adapter) const {
        // There are two ways to show nowhere: no frame sprite at all, or one without a parent.
        engine::Sprite* frame = adapter->getFrame();
        return frame ? frame->getParent() : nullptr;
    }

    testsupport::ScopedTempDir pictures;
    std::string framePicture;
    GridView* grid = nullptr;
};

TEST_F(ChoiceAdapterTest, EachTypeRemembersItsOwnChoiceAndStartsOnItemOne) {
    engine::RefPtr<ChoiceAdapter> adapter = ChoiceAdapter::create(grid, framePicture);
    ASSERT_TRUE(adapter);
    adapter->setData(cellsNumbered({1, 2, 3, 4}), "top");
    EXPECT_EQ(adapter->getType(), "top");
    EXPECT_EQ(adapter->getChoose(), 1);
    adapter->setChoose(3);
    EXPECT_EQ(adapter->getChoose(), 3);

    // A new type starts on item 1, and switching to it leaves the choice stored for "top" alone.
    adapter->setData(cellsNumbered({1, 2}), "top_b");
    EXPECT_EQ(adapter->getChoose(), 1);
    EXPECT_EQ(adapter->getChoose("top"), 3);
    // Asking for an unknown type gives the first item instead of failing.
    EXPECT_EQ(adapter->getChoose("never seen"), ChoiceAdapter::kFirstItem);

    adapter->setData(cellsNumbered({1, 2, 3, 4}), "top");
    EXPECT_EQ(adapter->getChoose(), 3) << "a type seen before keeps its choice";
    EXPECT_EQ(framedCell(adapter.get()), nullptr) << "new cells show no frame by themselves";
    // setData restores the remembered number but not the frame. This call puts the frame on the
    // remembered cell, here number 3.
    adapter->defaultChoose();
    EXPECT_EQ(framedCell(adapter.get()), grid->findCell(3));
    EXPECT_EQ(adapter->getFramedNumber(), 3);
}

TEST_F(ChoiceAdapterTest, TheFrameLiesCentredOverTheChosenCellOnly) {
    engine::RefPtr<ChoiceAdapter> adapter = ChoiceAdapter::create(grid, framePicture);
    adapter->setData(cellsNumbered({1, 2, 3}), "shoes");
    adapter->setChoose(2);
    Node* cell = grid->findCell(2);
    ASSERT_EQ(framedCell(adapter.get()), cell);
    // Half of the 60x60 cell on each axis, so the frame is centred.
    EXPECT_EQ(adapter->getFrame()->getPosition(), Vec2(30, 30));
    EXPECT_EQ(adapter->getFrame()->getLocalZOrder(), ChoiceAdapter::kFrameZOrder);
    adapter->setChoose(1);
    EXPECT_EQ(framedCell(adapter.get()), grid->findCell(1));
    // Choosing another cell must take the frame off the old one, which is left without children.
    EXPECT_EQ(cell->getChildrenCount(), 0u) << "one frame, moved";
}

TEST_F(ChoiceAdapterTest, NumbersThatNoCellCarriesShowNoFrame) {
    engine::RefPtr<ChoiceAdapter> adapter = ChoiceAdapter::create(grid, framePicture);
    adapter->setData(cellsNumbered({1, 3, 4}), "sticker");
    // 0 and -1 lie below the first number, 2 falls into the gap between 1 and 3, and 9 lies past
    // the last.
    for (long none : {0L, -1L, 2L, 9L}) {
        // Each round first puts the frame on cell 4, so the check sees it being taken away and not
        // merely absent from the start.
        adapter->setChoose(4);
        ASSERT_NE(framedCell(adapter.get()), nullptr);
        adapter->setChoose(none);
        EXPECT_EQ(framedCell(adapter.get()), nullptr) << none;
        EXPECT_EQ(adapter->getFramedNumber(), 0) << none;
        // The choice and the frame are kept apart: the choice takes any number, while the framed
        // number falls back to 0 when no cell matches.
        EXPECT_EQ(adapter->getChoose(), none) << "the number is still remembered";
    }
}

TEST_F(ChoiceAdapterTest, WithoutAFramePictureChoicesAreStillKept) {
    engine::RefPtr<ChoiceAdapter> adapter = ChoiceAdapter::create(grid, "missing/frame.png");
    // A picture that does not load is logged, but the adapter is still created.
    ASSERT_TRUE(adapter);
    EXPECT_TRUE(logged("ChoiceAdapter: frame picture missing/frame.png did not load"));
    adapter->setData(cellsNumbered({1, 2}), "bag");
    adapter->setChoose(2);
    // The framed number follows the choice even with no sprite to show, so it tells which cell is
    // chosen without relying on the frame.
    EXPECT_EQ(adapter->getFramedNumber(), 2);
    EXPECT_EQ(adapter->getFrame(), nullptr);
    // Without a grid there is nothing to feed, so creation fails with null and a log line.
    EXPECT_EQ(ChoiceAdapter::create(nullptr, framePicture), nullptr);
    EXPECT_TRUE(logged("ChoiceAdapter: no grid to feed"));
}

TEST_F(ChoiceAdapterTest, AMissingIconLeavesAGapInTheNumbersNotAShift) {
    // Three pictures counted, icon 2 missing: cells 1 and 3 (icon 4 lies past the count).
    std::filesystem::create_directories(pictures.path() + "icon");
    for (int number : {1, 3, 4}) {
        solidPicture(40, 40, 0, 0, 255)
            .saveToFile(pictures.path() + "icon/" + std::to_string(number) + ".png");
    }
    const std::string folder = pictures.path() + "icon";
    GridCells plain = loadNumberedIcons(folder);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].number, 1);
    // The second cell keeps the number of its file. Numbering by position would give 2 here and
    // shift each later choice by one.
    EXPECT_EQ(plain[1].number, 3);
    EXPECT_EQ(plain[1].node->getContentSize(), Size(40, 40));
    EXPECT_FALSE(logged("not found")) << "a missing icon is skipped quietly";

    // With a background picture the cell takes that picture's size, 60x60, and the 40x40 icon
    // becomes its one child. Without one, as above, the cell has the size of the icon itself.
    GridCells onCells = loadNumberedIcons(folder, framePicture);
    ASSERT_EQ(onCells.size(), 2u);
    Node* cell = onCells[1].node.get();
    EXPECT_EQ(cell->getContentSize(), Size(60, 60));
    ASSERT_EQ(cell->getChildrenCount(), 1u);
    // The middle of the 60x60 background.
    EXPECT_EQ(cell->getChildren().front()->getPosition(), Vec2(30, 30));

    // Through the grid and the adapter a tap on the second cell picks item 3, and choosing 3
    // frames that cell.
    engine::RefPtr<ChoiceAdapter> adapter = ChoiceAdapter::create(grid, framePicture);
    std::vector<long> picks;
    grid->setOnItemClick([&](GridView*, long number) { picks.push_back(number); });
    adapter->setData(onCells, "hair");
    // Cell 3 is second in the list, so a click that reported positions would give 2 instead of 3.
    tapNode(grid->findCell(3));
    EXPECT_EQ(picks, std::vector<long>{3});
    adapter->setChoose(picks.back());
    // The framed node is the very one the loader made, so the number leads from file to cell to
    // choice unchanged.
    EXPECT_EQ(framedCell(adapter.get()), cell);

    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(loadNumberedIcons(pictures.path() + "nothing here").empty());
}

}  // namespace
}  // namespace framework_test
