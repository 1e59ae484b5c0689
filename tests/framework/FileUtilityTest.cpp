/*
 * Checks the path, picture counting and folder helpers against real files in the fixture's
 * temporary asset and writable folders.
 */
#include "depends/component/FileUtility.h"

#include <gtest/gtest.h>

#include "FrameworkFixture.h"

namespace {

class FileUtilityTest : public FrameworkFixture {};

TEST_F(FileUtilityTest, StoragePathIsTheWritableFolderWithoutItsSlash) {
    const std::string storage = FileUtility::getStoragePath();
    // The path comes without a final slash, so callers put one before whatever they append, as the
    // tests below do.
    EXPECT_EQ(storage + "/", writable.path());
}

TEST_F(FileUtilityTest, CountsOnlyThePicturesOfAnAssetFolder) {
    // Seven files are written in all, counting the one in sub, yet the expected total is 4, so
    // three of them must be left out.
    for (const char* name : {"1.png", "2.png", "3.jpg", "4.jpeg", "notes.txt", "5.PNG"}) {
        assets.write(std::string("content/makeup/eye/icon/") + name, "x");
    }
    assets.write("content/makeup/eye/icon/sub/6.png", "x");
    EXPECT_EQ(FileUtility::getImgFileCount("content/makeup/eye/icon"), 4);
    // Found through the search paths too, as the item folders are named.
    EXPECT_EQ(FileUtility::getImgFileCount("makeup/eye/icon"), 4);
    // A folder that does not exist counts as empty.
    EXPECT_EQ(FileUtility::getImgFileCount("content/makeup/none/icon"), 0);
}

TEST_F(FileUtilityTest, CreatesNestedFoldersAndTestsPaths) {
    const std::string folder = FileUtility::getStoragePath() + "/necklaceDIY/icon";
    EXPECT_FALSE(FileUtility::isDirectoryExist(folder));
    EXPECT_TRUE(FileUtility::createDirectory(folder));
    // Creating a folder that is already there also succeeds, so callers need not test for it
    // first.
    EXPECT_TRUE(FileUtility::createDirectory(folder));
    EXPECT_TRUE(FileUtility::isDirectoryExist(folder));
    // A folder passes this test too: it tells whether the path exists, and only isDirectoryExist
    // tells a folder from a file.
    EXPECT_TRUE(FileUtility::isFileExist(folder));

    const std::string picture = writable.write("necklaceDIY/1.png", "png");
    EXPECT_TRUE(FileUtility::isFileExist(picture));
    EXPECT_FALSE(FileUtility::isDirectoryExist(picture));
    EXPECT_FALSE(FileUtility::isFileExist(FileUtility::getStoragePath() + "/necklaceDIY/2.png"));
}

}  // namespace
