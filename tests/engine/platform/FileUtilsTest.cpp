/*
 * Checks how FileUtils resolves names against its search paths, reads and writes files, handles
 * folders and picks the writable path. FileUtils is one shared instance, so the fixture saves its
 * root and search paths, points it at two temporary folders and restores it after each test. Tests
 * put assets below root and saved data below writable, then compare full paths. The last test runs
 * without the fixture and restores the root itself.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/ScopedTempDir.h"

namespace {

using engine::FileUtils;

// Points FileUtils at a temporary asset root with the game's two search paths, and puts the
// real configuration back afterwards.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _savedRoot = files().getResourceRoot();
        _savedPaths = files().getSearchPaths();
        files().setResourceRoot(root.path());
        files().setSearchPaths({"content/", "studio/"});
        files().setWritablePath(writable.path());
    }
    void TearDown() override {
        files().setResourceRoot(_savedRoot);
        // getSearchPaths() lists the root first, but setSearchPaths() takes only the appended
        // paths. Without this erase the root would be appended a second time after each test.
        _savedPaths.erase(_savedPaths.begin());
        files().setSearchPaths(_savedPaths);
        // An empty path drops the temporary folder and goes back to the default taken from the
        // environment.
        files().setWritablePath("");
    }
    static FileUtils& files() { return FileUtils::getInstance(); }

    testsupport::ScopedTempDir root;
    testsupport::ScopedTempDir writable;

private:
    std::string _savedRoot;
    std::vector<std::string> _savedPaths;
};

TEST_F(FileUtilsTest, SearchPathsAreTheRootThenTheAppendedOnesInOrder) {
    const std::vector<std::string> expected{root.path(), root.path() + "content/",
                                            root.path() + "studio/"};
    EXPECT_EQ(files().getSearchPaths(), expected);

    // The missing final slash is added, and an absolute path is not placed below the root, which
    // is why it stays put when the root moves.
    files().addSearchPath("/elsewhere");
    EXPECT_EQ(files().getSearchPaths().back(), "/elsewhere/");

    // A new root keeps the appended paths, now below it.
    files().setResourceRoot(writable.path());
    const std::vector<std::string> moved{writable.path(), writable.path() + "content/",
                                         writable.path() + "studio/", "/elsewhere/"};
    EXPECT_EQ(files().getSearchPaths(), moved);
}

TEST_F(FileUtilsTest, FirstSearchPathHoldingTheNameWins) {
    const std::string inContent = root.write("content/both.png", "content");
    root.write("studio/both.png", "studio");
    const std::string inStudio = root.write("studio/only.png", "studio");
    // The root comes before the appended paths, so this file hides content/top.png, just as
    // content/both.png hides the one in studio/.
    const std::string atRoot = root.write("top.png", "root");
    root.write("content/top.png", "content");

    EXPECT_EQ(files().fullPathForFilename("both.png"), inContent);
    EXPECT_EQ(files().fullPathForFilename("only.png"), inStudio);
    EXPECT_EQ(files().fullPathForFilename("top.png"), atRoot);
    EXPECT_EQ(files().getStringFromFile("both.png"), "content");
    // A name with its folder is found from the root.
    EXPECT_EQ(files().fullPathForFilename("studio/both.png"), root.path() + "studio/both.png");
}

TEST_F(FileUtilsTest, MissingNamesResolveToNothing) {
    root.write("content/folder/inside.png", "x");
    // Covers a name found nowhere, an empty name, a name that exists but is a folder, and an
    // absolute path with nothing there. The empty name must not resolve to the root itself.
    for (const std::string name : {"absent.png", "", "folder", "/no/such/file"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files().fullPathForFilename(name), "");
        EXPECT_FALSE(files().isFileExist(name));
        EXPECT_TRUE(files().getDataFromFile(name).empty());
        EXPECT_EQ(files().getStringFromFile(name), "");
    }
}

TEST_F(FileUtilsTest, AbsolutePathsAreTakenAsTheyAre) {
    const std::string outside = writable.write("save.png", "saved");
    EXPECT_EQ(files().fullPathForFilename(outside), outside);
    EXPECT_EQ(files().getStringFromFile(outside), "saved");
}

TEST_F(FileUtilsTest, ChangingTheSearchPathsForgetsEarlierLookups) {
    const std::string inContent = root.write("content/a.png", "c");
    const std::string inStudio = root.write("studio/a.png", "s");
    // This lookup comes first so that a remembered result exists; if it survived the change of
    // paths, the next check would still get the content/ file.
    ASSERT_EQ(files().fullPathForFilename("a.png"), inContent);

    files().setSearchPaths({"studio/"});
    EXPECT_EQ(files().fullPathForFilename("a.png"), inStudio);

    files().setSearchPaths({"content/"});
    files().addSearchPath("studio/");
    EXPECT_EQ(files().fullPathForFilename("a.png"), inContent);
}

TEST_F(FileUtilsTest, ARemovedFileIsNotServedFromTheCache) {
    const std::string inContent = root.write("content/a.png", "c");
    const std::string inStudio = root.write("studio/a.png", "s");
    ASSERT_EQ(files().fullPathForFilename("a.png"), inContent);
    // The search paths stay the same here, so the deletion alone has to make the next lookup move
    // on to studio/.
    ASSERT_TRUE(files().removeFile(inContent));
    EXPECT_EQ(files().fullPathForFilename("a.png"), inStudio);
}

// The same relative name is searched along the same paths, but each lookup accepts just its own
// kind: a folder is no file, and a file is no directory.
TEST_F(FileUtilsTest, FoldersAreResolvedSeparatelyFromFiles) {
    root.write("studio/items/icon/1.png", "1");
    EXPECT_TRUE(files().isDirectoryExist("items/icon"));
    EXPECT_EQ(files().fullPathForDirectory("items/icon"), root.path() + "studio/items/icon");
    EXPECT_FALSE(files().isFileExist("items/icon"));
    EXPECT_FALSE(files().isDirectoryExist("items/icon/1.png"));
}

TEST_F(FileUtilsTest, WritesReplaceAndReadBack) {
    const std::string path = writable.path() + "note.txt";
    ASSERT_TRUE(files().writeStringToFile("first, longer text", path));
    // The second text is shorter, so a write that did not truncate would leave the tail of the
    // first behind.
    ASSERT_TRUE(files().writeStringToFile("second", path));
    EXPECT_EQ(files().getStringFromFile(path), "second");

    // Zero bytes at the start and in the middle show that the length is kept and data is not cut
    // as a C string.
    const std::vector<unsigned char> bytes{0, 1, 255, 0, 7};
    ASSERT_TRUE(files().writeDataToFile(bytes, writable.path() + "data.bin"));
    EXPECT_EQ(files().getDataFromFile(writable.path() + "data.bin"), bytes);

    // Writing does not create missing parent folders; it fails instead.
    EXPECT_FALSE(files().writeStringToFile("x", writable.path() + "no/folder/file.txt"));
}

TEST_F(FileUtilsTest, FoldersAreCreatedListedAndRemoved) {
    const std::string nested = writable.path() + "a/b/c";
    ASSERT_TRUE(files().createDirectory(nested));
    EXPECT_TRUE(files().createDirectory(nested));  // an existing folder is no error
    // Written in reverse so the expected list shows that listFiles() sorts. It returns bare names
    // and includes folders, without a final slash.
    files().writeStringToFile("2", nested + "/2.png");
    files().writeStringToFile("1", nested + "/1.png");
    files().createDirectory(nested + "/icon");

    const std::vector<std::string> expected{"1.png", "2.png", "icon"};
    EXPECT_EQ(files().listFiles(nested), expected);
    EXPECT_TRUE(files().listFiles(writable.path() + "none").empty());

    EXPECT_FALSE(files().removeFile(nested));  // not a file
    // Removes the whole tree, including the files and the icon folder still inside it.
    EXPECT_TRUE(files().removeDirectory(writable.path() + "a"));
    EXPECT_FALSE(files().isDirectoryExist(nested));
}

// Sets an environment variable for the scope, putting the old value back afterwards.
class ScopedEnvironment {
public:
    // A null value unsets the variable. The old value is copied before the change, since the
    // pointer from getenv() may not outlive it. The name is kept as a pointer, so it must outlive
    // this object; a literal does.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        const char* old = std::getenv(name);
        _hadValue = old != nullptr;
        if (old) _old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (_hadValue) {
            setenv(_name, _old.c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    // Tells a variable that was unset from one that was set to an empty string.
    bool _hadValue = false;
    std::string _old;
};

TEST_F(FileUtilsTest, WritablePathEndsWithASlashAndDefaultsToTheUserDataFolder) {
    files().setWritablePath(writable.path() + "custom");
    EXPECT_EQ(files().getWritablePath(), writable.path() + "custom/");
    EXPECT_TRUE(files().isDirectoryExist(writable.path() + "custom"));

    ScopedEnvironment noTestRoot("MAKEOVER_WRITABLE_ROOT", nullptr);
    ScopedEnvironment dataHome("XDG_DATA_HOME", (writable.path() + "xdg").c_str());
    // The default is worked out again from the environment on this call, so it has to follow the
    // variable changes.
    files().setWritablePath("");
    EXPECT_EQ(files().getWritablePath(), writable.path() + "xdg/makeover/");

    // Overrides the same variable a second time. Locals are destroyed in reverse order, so this
    // one puts back the xdg value and dataHome then puts back the original.
    ScopedEnvironment noDataHome("XDG_DATA_HOME", nullptr);
    ScopedEnvironment home("HOME", (writable.path() + "home").c_str());
    files().setWritablePath("");
    EXPECT_EQ(files().getWritablePath(), writable.path() + "home/.local/share/makeover/");
}

TEST_F(FileUtilsTest, TestProcessesGetAWritableFolderOfTheirOwn) {
    const char* root = std::getenv("MAKEOVER_WRITABLE_ROOT");
    if (!root) GTEST_SKIP() << "the test runner sets MAKEOVER_WRITABLE_ROOT";
    files().setWritablePath("");
    const std::string path = files().getWritablePath();
    // rfind() with position 0 can match only at the start, so this is a prefix test. The local
    // root hides the fixture's folder of the same name.
    EXPECT_EQ(path.rfind(std::string(root) + "/run-", 0), 0u) << path;
    EXPECT_TRUE(files().isDirectoryExist(path));
}

}  // namespace

// A root given relative to the working folder still gives full paths that can be looked up
// again (an image loader resolves the path it is handed once more).
TEST(FileUtilsRoots, RelativeRootsBecomeAbsolute) {
    auto& files = engine::FileUtils::getInstance();
    // The first search path is the resource root, already absolute, so it can be handed back to
    // setResourceRoot() at the end.
    const std::string previousRoot = files.getSearchPaths().front();
    files.setResourceRoot("relative/pack");
    const std::string root = files.getSearchPaths().front();
    EXPECT_EQ(root.front(), '/');
    EXPECT_NE(root.find("/relative/pack/"), std::string::npos);
    files.setResourceRoot(previousRoot);
}
