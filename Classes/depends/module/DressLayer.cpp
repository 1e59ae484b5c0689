/*
 * Sets up a dressing screen from its layout file and feeds its item grid with the icons of a
 * chosen kind. Icons are loaded the first time a kind is asked for and come from a map after that.
 */
#include "depends/module/DressLayer.h"

#include "depends/component/IconCells.h"
#include "engine/base/Log.h"

bool DressLayer::initWithCSBFile(const std::string& path) {
    if (!StudioLayer::initWithCSBFile(path)) return false;
    // These steps run only once the layout has loaded, with the model handled before the grid.
    initModel();
    replaceModel();
    initGridAndAdapter();
    return true;
}

void DressLayer::showGrid() {
    if (_gridView) _gridView->setVisible(true);
}

void DressLayer::hideGrid() {
    if (_gridView) _gridView->setVisible(false);
}

void DressLayer::itemClick(GridView*, long) {}

void DressLayer::changeGridData(const std::string& kind) {
    if (!_adapter) {
        engine::log("DressLayer: no adapter for the items of %s", kind.c_str());
        return;
    }
    _adapter->setData(getIconData(kind), kind);
}

GridCells DressLayer::getIconData(const std::string& kind) {
    const auto found = _iconMap.find(kind);
    if (found != _iconMap.end()) return found->second;
    return loadIconData(kind);
}

GridCells DressLayer::loadIconData(const std::string& kind) {
    GridCells cells = loadNumberedIcons(getIconPath(kind));
    // An empty result is remembered too, so icons added later for that kind are not noticed.
    _iconMap.emplace(kind, cells);
    return cells;
}

std::string DressLayer::getIconPath(const std::string& kind) const {
    // With the root "dress" and the kind "hat" this gives "dress/hat/icon".
    return getDressRootPath() + "/" + kind + "/icon";
}
