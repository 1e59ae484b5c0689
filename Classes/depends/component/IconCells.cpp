/*
 * Builds grid cells from a folder of pictures named by number. The folder's picture count bounds
 * the loop, and each number up to it is then looked up by name, so a missing or unloadable one is
 * skipped.
 */
#include "depends/component/IconCells.h"

#include "depends/component/FileUtility.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace {

// The icon on its cell picture; the icon alone when the cell picture is missing.
engine::Node* cellFor(engine::Sprite* icon, const std::string& cellPicture) {
    // The icon itself becomes the cell, at its own size.
    if (cellPicture.empty()) return icon;
    engine::Sprite* cell = engine::Sprite::create(cellPicture);
    if (!cell) return icon;
    const engine::Size& size = cell->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    cell->addChild(icon);
    return cell;
}

}  // namespace

GridCells loadNumberedIcons(const std::string& iconFolder, const std::string& cellPicture) {
    GridCells cells;
    const int count = FileUtility::getImgFileCount(iconFolder);
    // The bound is a count and not the highest name, so icons are reached for certain when they
    // are numbered from 1 without gaps.
    for (int number = 1; number <= count; ++number) {
        const std::string path = iconFolder + "/" + std::to_string(number) + ".png";
        if (!FileUtility::isFileExist(path)) continue;
        engine::Sprite* icon = engine::Sprite::create(path);
        if (!icon) continue;
        cells.push_back({cellFor(icon, cellPicture), number});
    }
    return cells;
}
