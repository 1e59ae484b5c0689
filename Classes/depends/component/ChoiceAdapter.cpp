/*
 * Switches one grid between types of item and moves a single frame sprite from cell to cell.
 * setData swaps the cells and makes sure the type has a remembered choice; setChoose and
 * defaultChoose both end in showFrameOn, which clears the old frame before it looks for the new
 * cell. The frame is a child of the framed cell, so it scrolls along with it and is taken off
 * before the cells are swapped.
 */
#include "depends/component/ChoiceAdapter.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

ChoiceAdapter* ChoiceAdapter::create(GridView* grid, const std::string& framePicture) {
    return engine::createAutoreleased<ChoiceAdapter>(grid, framePicture);
}

bool ChoiceAdapter::init(GridView* grid, const std::string& framePicture) {
    if (!grid) {
        engine::log("ChoiceAdapter: no grid to feed");
        return false;
    }
    _grid = grid;
    _frame = engine::Sprite::create(framePicture);
    if (!_frame) {
        engine::log("ChoiceAdapter: frame picture %s did not load; choices show no frame",
                    framePicture.c_str());
    }
    return true;
}

ChoiceAdapter::~ChoiceAdapter() {
    // The grid and its cells can outlive the adapter, and the cell holding the frame would go on
    // showing it.
    hideFrame();
}

void ChoiceAdapter::setData(GridCells cells, const std::string& type) {
    hideFrame();
    _type = type;
    // emplace leaves an existing entry alone, so a type shown before keeps its last choice.
    _choices.emplace(type, kFirstItem);
    _grid->setCells(std::move(cells));
}

void ChoiceAdapter::setChoose(long number) {
    _choices[_type] = number;
    showFrameOn(number);
}

void ChoiceAdapter::defaultChoose() {
    showFrameOn(getChoose());
}

long ChoiceAdapter::getChoose(const std::string& type) const {
    const auto found = _choices.find(type);
    return found == _choices.end() ? kFirstItem : found->second;
}

engine::Sprite* ChoiceAdapter::getFrame() const {
    return _frame.get();
}

void ChoiceAdapter::showFrameOn(long number) {
    hideFrame();
    engine::Node* cell = number > 0 ? _grid->findCell(number) : nullptr;
    if (!cell) return;
    // Stored before the sprite check, so the number is kept even when the frame picture did not
    // load.
    _framedNumber = number;
    if (!_frame) return;
    const engine::Size& size = cell->getContentSize();
    _frame->setPosition(size.width / 2, size.height / 2);
    cell->addChild(_frame.get(), kFrameZOrder);
}

void ChoiceAdapter::hideFrame() {
    _framedNumber = 0;
    if (_frame && _frame->getParent()) _frame->removeFromParent();
}
