/*
 * Stores rendered pictures as numbered slot files with matching icons and lists them again. There
 * is no index in memory: which slots are complete, and how old they are, is read from the disk on
 * each call. A save creates the folders, picks one slot, draws the icon and then writes icon and
 * design, each through a temporary file and a rename. Choosing a slot and loading share one test,
 * that design and icon both exist, and one clock, the design's modification time, so these must be
 * changed together.
 */
#include "Scene/headwear/FileManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "depends/component/FileUtility.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PixelFormat.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace fs = std::filesystem;

namespace {

bool endsWith(const std::string& text, const char* suffix) {
    const std::string tail(suffix);
    // The length is tested first because the subtraction is unsigned and would wrap for a text
    // shorter than the suffix. The comparison is case-sensitive.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool isRegularFile(const std::string& path) {
    // The error_code overload does not throw for a path that cannot be examined; such a path
    // simply counts as no file.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

fs::file_time_type modifiedAt(const std::string& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    // A time that cannot be read counts as the oldest possible, so that slot is replaced first and
    // listed last.
    return error ? fs::file_time_type::min() : time;
}

// "1.png" for slot 1.
std::string slotName(int slot) {
    return std::to_string(slot) + ".png";
}

// Written beside the slot and renamed over it, so a save cut short leaves the old design.
bool writePicture(const engine::Image& picture, const std::string& path) {
    // A leftover "1.png.partial" does not end in ".png", so neither the slot checks nor
    // getFilesPathByDir take it for a picture.
    const std::string partial = path + ".partial";
    if (!picture.unpremultiplied().saveToFile(partial, true)) return false;
    std::error_code error;
    fs::rename(partial, path, error);
    if (!error) return true;
    engine::log("FileManager: cannot write %s: %s", path.c_str(), error.message().c_str());
    // This call overwrites the error code, so the rename's message has to be logged before it.
    fs::remove(partial, error);
    return false;
}

// The texture's own sprite drawn scaled and moved into a new texture of the scaled size. The
// sprite is put back as it was.
engine::Image drawIcon(engine::RenderTexture* texture, float scale, const engine::Vec2& offset) {
    engine::Sprite* sprite = texture->getSprite();
    const engine::Size size = sprite->getContentSize();
    // Fractions are cut off: 101 points at scale 0.5 give 50 pixels, and 1 point gives 0, for
    // which no canvas is made and an empty image is returned.
    const int width = static_cast<int>(size.width * scale);
    const int height = static_cast<int>(size.height * scale);
    engine::RenderTexture* icon =
        width > 0 && height > 0
            ? engine::RenderTexture::create(width, height, engine::PixelFormat::RGBA8888, true)
            : nullptr;
    if (!icon) return engine::Image();
    const engine::Vec2 anchor = sprite->getAnchorPoint();
    const engine::Vec2 position = sprite->getPosition();
    // The two scales are kept apart because they may differ, for example in a mirrored sprite, and
    // one common value could not restore that.
    const float scaleX = sprite->getScaleX();
    const float scaleY = sprite->getScaleY();
    // Anchored at its lower-left corner, the sprite fills the canvas exactly at offset (0, 0); any
    // other offset slides part of it out of view.
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(offset);
    sprite->setScale(scale);
    // Cleared to full transparency, so the strip that an offset leaves uncovered stays
    // see-through.
    icon->beginWithClear(0, 0, 0, 0);
    icon->visitNode(sprite);
    icon->end();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    return icon->newImage();
}

}  // namespace

FileManager* FileManager::getInstance() {
    // Created on the first call and kept until the process ends.
    static FileManager* instance = new FileManager();
    return instance;
}

std::string FileManager::folderPath(const std::string& folder) {
    return FileUtility::getStoragePath() + "/" + folder;
}

std::string FileManager::designPath(const std::string& folder, int slot) {
    return folderPath(folder) + "/" + slotName(slot);
}

std::string FileManager::iconPath(const std::string& folder, int slot) {
    return folderPath(folder) + "/" + kIconFolder + "/" + slotName(slot);
}

int FileManager::nextSlot(const std::string& folder) const {
    int oldest = 1;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // A design without its icon is never listed: its slot is free.
        if (!isRegularFile(designPath(folder, slot)) || !isRegularFile(iconPath(folder, slot))) {
            return slot;
        }
        // The strict comparison keeps the lower slot when times are equal, which agrees with
        // loadFile, where the higher slot counts as newer.
        if (modifiedAt(designPath(folder, slot)) < modifiedAt(designPath(folder, oldest))) {
            oldest = slot;
        }
    }
    return oldest;
}

void FileManager::saveFile(engine::RenderTexture* texture, const std::string& folder,
                           float iconScale, const engine::Vec2& iconOffset) {
    if (!texture) {
        engine::log("FileManager: nothing to save into %s", folder.c_str());
        return;
    }
    // The texture's drawing has been carried out: RenderTexture::end() draws at once.
    const std::string storage = FileUtility::getStoragePath();
    engine::log("%s", storage.c_str());
    // Parents are created before their children.
    FileUtility::createDirectory(storage);
    FileUtility::createDirectory(folderPath(folder));
    FileUtility::createDirectory(folderPath(folder) + "/" + kIconFolder);

    // Asked once, so icon and design are sure to get the same number.
    const int slot = nextSlot(folder);
    const engine::Image icon = drawIcon(texture, iconScale, iconOffset);
    // Checked before any write, so a failed drawing leaves the slot's old pair untouched.
    if (icon.isEmpty()) {
        engine::log("FileManager: no icon of %d.png in %s", slot, folder.c_str());
        return;
    }
    // The icon first: the design's time is the slot's age.
    if (!writePicture(icon, iconPath(folder, slot))) return;
    writePicture(texture->newImage(), designPath(folder, slot));
}

void FileManager::loadFile(std::vector<std::string>& designs, std::vector<std::string>& icons,
                           const std::string& folder) {
    std::vector<int> slots;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (isRegularFile(designPath(folder, slot)) && isRegularFile(iconPath(folder, slot))) {
            slots.push_back(slot);
        }
    }
    // Newest first; of two saved in the same instant, the higher slot was filled later.
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
        const auto timeA = modifiedAt(designPath(folder, a));
        const auto timeB = modifiedAt(designPath(folder, b));
        // After four saves, into slots 1, 2, 3 and 1 again, the order is 1, 3, 2, and slot 2 is
        // the next to be replaced.
        return timeA != timeB ? timeA > timeB : a > b;
    });
    for (int slot : slots) {
        designs.push_back(designPath(folder, slot));
        icons.push_back(iconPath(folder, slot));
    }
}

void FileManager::getFilesPathByDir(const std::string& folderPath,
                                    std::vector<std::string>& paths) {
    std::error_code error;
    if (!fs::exists(folderPath, error)) return;
    std::vector<std::string> names;
    for (fs::directory_iterator it(folderPath, error), end; !error && it != end;
         it.increment(error)) {
        // A separate code, so an entry whose type cannot be read is skipped without ending the
        // walk or being reported as an unreadable folder.
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(typeError) && (endsWith(name, ".png") || endsWith(name, ".jpg"))) {
            names.push_back(name);
        }
    }
    // A failure partway drops the names gathered so far: the caller gets the full list or nothing.
    if (error) {
        engine::log("%s", kInvalidPathMessage);
        return;
    }
    // Directory order is unspecified, hence the sort. It compares characters, not numbers, so
    // "10.png" comes before "2.png".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        paths.push_back(folderPath + "/" + name);
}
