/*
 * Checks how the disk-backed file utilities turn names into paths, read files and choose a
 * writable directory. The lookup and reading tests build a small asset tree in a temporary
 * directory, and lookup depends on the order in which search folders are added. The last test
 * works on environment variables alone and touches no files.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "ServiceTestSupport.h"
#include "TempDir.h"
#include "engine/FileUtils.h"

namespace bc {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// root/: black.png, sounds/{selection.mp3, welcome.mp3}, misc/{welcome.mp3, black.png}, scenes/a.csb
struct AssetTree {
    TempDir dir;
    AssetTree() {
        // The folders must exist before files are written into them; promotion stays empty.
        for (const char* folder : {"sounds", "misc", "scenes", "promotion"})
            fs::create_directory(dir / folder);
        test::writeWhole(dir / "black.png", "root black");
        test::writeWhole(dir / "sounds/selection.mp3", "selection");
        test::writeWhole(dir / "sounds/welcome.mp3", "welcome from sounds");
        test::writeWhole(dir / "misc/welcome.mp3", "welcome from misc");
        test::writeWhole(dir / "misc/black.png", "misc black");
        test::writeWhole(dir / "scenes/a.csb", "scene");
        // A directory with a file-like name, to show that lookup tests for regular files and not
        // for mere existence.
        fs::create_directory(dir / "misc/folderNotFile.png");
    }
};

TEST(FileUtils, NamesResolveAlongTheSearchPathsInOrder) {
    AssetTree tree;
    TempDir data;
    auto files = createDiskFileUtils(tree.dir.path(), data.path());
    // Two of these folders are absent from the tree and must not disturb the search. With misc
    // ahead of sounds, welcome.mp3 misses in the root and in the absent first folder, then stops
    // at misc.
    for (const char* folder : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
        files->addSearchPath(folder);
    const std::string root = tree.dir.path();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"black.png", root + "black.png"},           // the root comes before every appended folder
        {"welcome.mp3", root + "misc/welcome.mp3"},  // first appended folder that has it
        {"selection.mp3", root + "sounds/selection.mp3"},
        {"sounds/selection.mp3", root + "sounds/selection.mp3"},  // prefixed: relative to the root
        {"a.csb", root + "scenes/a.csb"},
        {"nothing.png", ""},
        {"folderNotFile.png", ""},  // folders are not files
        {"", ""},
        {root + "scenes/a.csb", root + "scenes/a.csb"},  // absolute names stay as they are
        {"/no/such/file", ""},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(files->fullPathForFilename(name), expected) << name;
        EXPECT_EQ(files->isFileExist(name), !expected.empty()) << name;
        EXPECT_EQ(files->resolver()(name), expected) << name;
    }
    EXPECT_EQ(files->searchPaths().front(), root);
    EXPECT_EQ(files->searchPaths().back(), root + "promotion/");
}

TEST(FileUtils, ReadsWholeFiles) {
    AssetTree tree;
    auto files = createDiskFileUtils(tree.dir.path(), tree.dir / "data");
    files->addSearchPath("sounds");
    // The old content shows that a read replaces the string instead of appending, and that a
    // failed read clears it.
    std::string bytes = "stale";
    EXPECT_TRUE(files->readFile("selection.mp3", bytes));
    EXPECT_EQ(bytes, "selection");
    EXPECT_FALSE(files->readFile("missing.mp3", bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST(FileUtils, WritableDirectoryIsCreatedOnDemandAndEndsWithASeparator) {
    TempDir dir;
    auto files = createDiskFileUtils(dir.path(), dir / "a/b");
    EXPECT_FALSE(fs::exists(dir / "a/b"));
    // Asking for the path is what creates the directory, missing parents included, so the check
    // that it is absent has to come first.
    EXPECT_EQ(files->writablePath(), dir / "a/b/");
    EXPECT_TRUE(fs::is_directory(dir / "a/b"));
    files->setWritablePath(dir / "c");
    EXPECT_EQ(files->writablePath(), dir / "c/");
    EXPECT_TRUE(fs::is_directory(dir / "c"));
}

TEST(FileUtils, DefaultWritableDirectoryFollowsXdg) {
    // The values are copied because a later setenv may invalidate the pointer getenv returned.
    std::string savedXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(defaultWritablePath(), "/xdg/data/brightchores/");
    // The XDG rules accept absolute paths only, so a relative value falls back to HOME just as an
    // unset one does.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(defaultWritablePath(), "/home/kid/.local/share/brightchores/");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultWritablePath(), "/home/kid/.local/share/brightchores/");
    // The environment belongs to the whole process, so later tests would otherwise see these
    // paths. An XDG value that was empty or unset ends up unset.
    savedXdg.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace bc
