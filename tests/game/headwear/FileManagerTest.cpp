// The saved pendant designs on the device's storage: slots, icons, listing and what comes
// back when a saved picture is shown again.
#include "Scene/headwear/FileManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "HeadwearStage.h"
#include "depends/component/FileUtility.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"

namespace headwear_test {
namespace {

namespace fs = std::filesystem;
using Pixel = engine::Image::Pixel;

constexpr const char* kFolder = "necklaceDIY";
const engine::Vec2 kDesignerIconOffset(0, -33);

class FileManagerTest : public HeadwearStage {
protected:
    static FileManager* store() { return FileManager::getInstance(); }

    // Design number k: a 40x50 picture of one colour of its own (opaque unless said).
    static Pixel colourOf(int k, uint8_t alpha = 255) {
        return {static_cast<uint8_t>(40 * k), static_cast<uint8_t>(255 - 40 * k), 100, alpha};
    }
    static engine::RenderTexture* design(Pixel colour) {
        engine::RenderTexture* texture =
            engine::RenderTexture::create(40, 50, engine::PixelFormat::RGBA8888, true);
        engine::Sprite* fill = picture(40, 50, colour);
        fill->setPosition(20, 25);
        texture->beginWithClear(0, 0, 0, 0);
        texture->visitNode(fill);
        texture->end();
        return texture;
    }
    void save(int k) { store()->saveFile(design(colourOf(k)), kFolder, 1.0f, kDesignerIconOffset); }

    // Which design a slot holds, by its colour; 0 when it is empty or unknown.
    static int designIn(int slot) {
        const engine::Image picture =
            engine::Image::fromFile(FileManager::designPath(kFolder, slot));
        if (picture.isEmpty()) return 0;
        for (int k = 1; k <= 6; ++k) {
            if (picture.getPixel(20, 25) == colourOf(k)) return k;
        }
        return -1;
    }
    // Makes the slots' designs older the lower the slot (slot 1 saved first).
    static void ageSlots() {
        const auto now = fs::file_time_type::clock::now();
        for (int slot = 1; slot <= FileManager::kSlotCount; ++slot) {
            fs::last_write_time(FileManager::designPath(kFolder, slot),
                                now - std::chrono::hours(10 - slot));
        }
    }
    static void setAge(int slot, int hoursAgo) {
        fs::last_write_time(FileManager::designPath(kFolder, slot),
                            fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }
    void load(std::vector<std::string>& designs, std::vector<std::string>& icons) {
        store()->loadFile(designs, icons, kFolder);
    }
};

TEST_F(FileManagerTest, SavesFillSlotsOneTwoThreeThenReplaceTheOldest) {
    save(1);
    EXPECT_TRUE(logged(FileUtility::getStoragePath()));
    save(2);
    save(3);
    EXPECT_EQ((std::vector<int>{designIn(1), designIn(2), designIn(3)}),
              (std::vector<int>{1, 2, 3}));
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_TRUE(fs::is_regular_file(FileManager::iconPath(kFolder, slot))) << slot;
    EXPECT_FALSE(fs::exists(FileManager::designPath(kFolder, 4)));

    ageSlots();
    save(4);
    EXPECT_EQ(designIn(1), 4) << "slot 1 held the oldest design";
    setAge(1, 1);
    save(5);
    EXPECT_EQ(designIn(2), 5);
    setAge(2, 0);
    save(6);
    EXPECT_EQ(designIn(3), 6);
    EXPECT_EQ((std::vector<int>{designIn(1), designIn(2), designIn(3)}),
              (std::vector<int>{4, 5, 6}));
}

TEST_F(FileManagerTest, AMissingSlotIsFilledFirst) {
    struct Case {
        const char* name;
        std::string removed;  // relative to the folder
        int filled;
    };
    const Case cases[] = {
        {"picture 1 deleted", "1.png", 1},
        {"picture 2 deleted", "2.png", 2},
        {"icon 3 deleted", "icon/3.png", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(FileManager::folderPath(kFolder));
        save(1);
        save(2);
        save(3);
        ageSlots();
        fs::remove(FileManager::folderPath(kFolder) + "/" + c.removed);
        EXPECT_EQ(store()->nextSlot(kFolder), c.filled);
        save(4);
        EXPECT_EQ(designIn(c.filled), 4);
        for (int slot = 1; slot <= 3; ++slot) {
            if (slot != c.filled) {
                EXPECT_EQ(designIn(slot), slot) << "slot " << slot << " kept";
            }
        }
    }
}

TEST_F(FileManagerTest, OtherFilesAndFoldersAreNeitherCountedNorListed) {
    const std::string folder = FileManager::folderPath(kFolder);
    _writable.write(std::string(kFolder) + "/notes.txt", "text");
    _writable.write(std::string(kFolder) + "/4.png", "not a slot");
    _writable.write(std::string(kFolder) + "/old.jpg", "not a slot");
    _writable.write(std::string(kFolder) + "/LOUD.PNG", "upper case");
    _writable.write(std::string(kFolder) + "/icon/4.png", "not a slot");
    fs::create_directories(folder + "/folder.png");

    save(1);
    save(2);
    EXPECT_EQ(designIn(1), 1);
    EXPECT_EQ(designIn(2), 2);
    std::vector<std::string> designs, icons;
    load(designs, icons);
    EXPECT_EQ(designs.size(), 2u);
    EXPECT_EQ(icons.size(), 2u);

    // The plain listing takes every lower-case .png and .jpg file, nothing else.
    std::vector<std::string> files;
    store()->getFilesPathByDir(folder, files);
    EXPECT_EQ(files, (std::vector<std::string>{folder + "/1.png", folder + "/2.png",
                                               folder + "/4.png", folder + "/old.jpg"}));
}

TEST_F(FileManagerTest, IconsArePairedWithTheirDesignsNewestFirst) {
    save(1);
    save(2);
    save(3);
    setAge(1, 3);
    setAge(2, 1);
    setAge(3, 2);
    std::vector<std::string> designs = {"kept"}, icons = {"kept"};
    load(designs, icons);
    const std::string folder = FileManager::folderPath(kFolder);
    EXPECT_EQ(designs, (std::vector<std::string>{"kept", folder + "/2.png", folder + "/3.png",
                                                 folder + "/1.png"}));
    EXPECT_EQ(icons, (std::vector<std::string>{"kept", folder + "/icon/2.png",
                                               folder + "/icon/3.png", folder + "/icon/1.png"}));
    for (size_t i = 1; i < designs.size(); ++i) {
        // The icon is its design moved down 33 rows: the top rows stay clear.
        const engine::Image design = engine::Image::fromFile(designs[i]);
        const engine::Image icon = engine::Image::fromFile(icons[i]);
        ASSERT_EQ(icon.getWidth(), 40);
        ASSERT_EQ(icon.getHeight(), 50);
        EXPECT_EQ(icon.getPixel(20, 40), design.getPixel(20, 5)) << icons[i];
        EXPECT_EQ(icon.getPixel(20, 10).a, 0) << icons[i];
    }

    // A design whose icon is gone is not offered, so the pairs stay pairs.
    fs::remove(folder + "/icon/3.png");
    designs.clear();
    icons.clear();
    load(designs, icons);
    EXPECT_EQ(designs, (std::vector<std::string>{folder + "/2.png", folder + "/1.png"}));
    EXPECT_EQ(icons, (std::vector<std::string>{folder + "/icon/2.png", folder + "/icon/1.png"}));
}

TEST_F(FileManagerTest, IconsAreScaledToTheirOwnSize) {
    engine::RenderTexture* texture = design(colourOf(2));
    store()->saveFile(texture, kFolder, 0.5f, engine::Vec2(0, 0));
    const engine::Image icon = engine::Image::fromFile(FileManager::iconPath(kFolder, 1));
    EXPECT_EQ(icon.getWidth(), 20);
    EXPECT_EQ(icon.getHeight(), 25);
    EXPECT_EQ(icon.getPixel(10, 12), colourOf(2));
    // The caller's texture shows as it did.
    EXPECT_EQ(texture->getSprite()->getScale(), 1.0f);
    EXPECT_EQ(texture->getSprite()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(FileManagerTest, ATranslucentDesignComesBackAsItWasSaved) {
    const Pixel translucent{200, 40, 120, 128};
    engine::RenderTexture* original = design(translucent);
    const engine::Image drawn = original->newImage();
    store()->saveFile(original, kFolder, 1.0f, engine::Vec2(0, 0));

    // On disk the colour is straight, as picture files hold it.
    const engine::Image file = engine::Image::fromFile(FileManager::designPath(kFolder, 1));
    const Pixel stored = file.getPixel(20, 25);
    EXPECT_NEAR(stored.r, 200, 2);
    EXPECT_NEAR(stored.g, 40, 2);
    EXPECT_EQ(stored.a, 128);

    // Shown again from the listing, it draws as the original did.
    std::vector<std::string> designs, icons;
    load(designs, icons);
    ASSERT_EQ(designs.size(), 1u);
    engine::Sprite* shown = engine::Sprite::create(designs[0]);
    ASSERT_NE(shown, nullptr);
    shown->setPosition(20, 25);
    engine::RenderTexture* again =
        engine::RenderTexture::create(40, 50, engine::PixelFormat::RGBA8888, true);
    again->beginWithClear(0, 0, 0, 0);
    again->visitNode(shown);
    again->end();
    const Pixel before = drawn.getPixel(20, 25);
    const Pixel after = again->newImage().getPixel(20, 25);
    EXPECT_NEAR(after.r, before.r, 2);
    EXPECT_NEAR(after.g, before.g, 2);
    EXPECT_NEAR(after.b, before.b, 2);
    EXPECT_EQ(after.a, before.a);
}

TEST_F(FileManagerTest, NothingSavedListsNothingAndAnUnreadableFolderLogs) {
    std::vector<std::string> designs, icons;
    load(designs, icons);
    EXPECT_TRUE(designs.empty());
    EXPECT_TRUE(icons.empty());

    _writable.write("plain.png", "a file, not a folder");
    std::vector<std::string> files;
    store()->getFilesPathByDir(FileUtility::getStoragePath() + "/plain.png", files);
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(logged("invalid path"));

    _log.clear();
    store()->saveFile(nullptr, kFolder, 1, engine::Vec2(0, 0));
    EXPECT_FALSE(fs::exists(FileManager::designPath(kFolder, 1)));
    EXPECT_TRUE(logged("nothing to save"));
}

TEST_F(FileManagerTest, AStoragePathWithOrWithoutATrailingSlashIsTheSameStore) {
    for (const std::string& root : {_writable.path(), _writable.path() + "/"}) {
        engine::FileUtils::getInstance().setWritablePath(root);
        EXPECT_EQ(FileManager::folderPath(kFolder), _writable.path() + kFolder);
    }
    save(1);
    engine::FileUtils::getInstance().setWritablePath(
        _writable.path().substr(0, _writable.path().size() - 1));
    std::vector<std::string> designs, icons;
    load(designs, icons);
    EXPECT_EQ(designs, (std::vector<std::string>{_writable.path() + kFolder + "/1.png"}));
}

}  // namespace
}  // namespace headwear_test
