#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"

// One cell of an item grid: the node it shows and the item number a tap on it reports.
struct GridCell {
    engine::RefPtr<engine::Node> node;
    // The item this cell stands for (an icon's file number); 0 or less: its position + 1.
    long number = 0;
};
using GridCells = std::vector<GridCell>;

// A scroll view that lays its cells out in even slots, line by line, and reports a tapped cell
// by its item number. A vertical grid has a number of columns and scrolls up and down; a
// horizontal grid has a number of rows and scrolls sideways. Every slot is as large as the
// largest cell, and each cell is centred in its slot. Along the scrolling direction the cells
// start at the first margin (top or left) and end at the last one; across it the block of
// lines is centred between the two margins.
class GridView : public engine::ui::ScrollView {
public:
    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;
    // The grid and the tapped cell's item number.
    using ItemClickCallback = std::function<void(GridView* grid, long number)>;

    static GridView* create(const engine::Size& size);
    bool init(const engine::Size& size);

    // kHorizontal with its number of rows, or kVertical with its number of columns (at
    // least 1). Lays the cells out again.
    void setDirection(int direction, int lineCount);
    // The scroll view's own form: keeps the number of lines.
    void setDirection(Direction direction) override;
    int getGridDirection() const { return _gridDirection; }
    int getLineCount() const { return _lineCount; }

    // Gaps between slots, and the margins around them; each lays the cells out again.
    void setHSpace(float space);
    void setVSpace(float space);
    void setMarginTop(float margin);
    void setMarginBottom(float margin);
    void setMarginLeft(float margin);
    void setMarginRight(float margin);
    float getHSpace() const { return _hSpace; }
    float getVSpace() const { return _vSpace; }
    float getMarginTop() const { return _marginTop; }
    float getMarginBottom() const { return _marginBottom; }
    float getMarginLeft() const { return _marginLeft; }
    float getMarginRight() const { return _marginRight; }

    // Called when a cell is tapped: pressed and released on the same cell without a drag.
    void setOnItemClick(ItemClickCallback callback) { _onItemClick = std::move(callback); }

    // The cells shown from now on (the old ones leave the grid), laid out, from the start.
    void setCells(GridCells cells);
    const GridCells& getCells() const { return _cells; }
    // The number a tap on the cell at `position` (from 0) reports; 0 past the end.
    long getItemNumber(size_t position) const;
    // The first cell that reports `number`; null when none does.
    engine::Node* findCell(long number) const;
    // The number of the cell under a world point that shows inside the view; 0 when none.
    long itemNumberAt(const engine::Vec2& worldPoint) const;

    // Lays the cells out again (after a cell changed size, for example), keeping the offset
    // where it still fits.
    void refresh();

    // The offset that shows the far end: the right end of a horizontal grid, the bottom end of
    // a vertical one (the near end is the offset (0, min.y) of the scroll view).
    engine::Vec2 getMaxOffset() const;
    // To the near end (left, top) or the far end (right, bottom); 0 seconds jumps.
    void scrollToLeftAndTop(float seconds, bool attenuated);
    void scrollToRightAndBottom(float seconds, bool attenuated);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    engine::Size slotSize() const;
    engine::Size contentExtent(const engine::Size& slot) const;
    engine::Vec2 slotCentre(size_t position, const engine::Size& slot,
                            const engine::Size& inner) const;
    void layoutCells();
    void detachCells();

    int _gridDirection = kVertical;
    int _lineCount = 1;
    float _hSpace = 0.0f;
    float _vSpace = 0.0f;
    float _marginTop = 0.0f;
    float _marginBottom = 0.0f;
    float _marginLeft = 0.0f;
    float _marginRight = 0.0f;
    GridCells _cells;
    ItemClickCallback _onItemClick;
    long _pressedNumber = 0;
};
