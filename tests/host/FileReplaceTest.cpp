/*
 * Checks that replacing a file either puts the new bytes in place or leaves the folder as it was.
 * Each test works in a folder of its own, made fresh before it and removed after it, so a count of
 * the directory entries shows up any working file left beside the target.
 */
#include "host/FileReplace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class FileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs at the same time out of each other's folders.
        folder = fs::temp_directory_path() / ("korvex-replace-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    size_t EntryCount(const fs::path& p) const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(p), fs::directory_iterator()));
    }
    fs::path folder;
};
}  // namespace

TEST_F(FileReplaceTest, SecondWriteReplacesTheFirst) {
    const uint8_t first[] = {1, 2, 3, 4};
    const uint8_t second[] = {9, 8};
    std::string path = (folder / "MAIN.bmp").string();
    EXPECT_EQ(ReplaceFileContents(path, first, sizeof first), PegWriteResult::Written);
    EXPECT_EQ(ReplaceFileContents(path, second, sizeof second), PegWriteResult::Written);
    // Two bytes, not four: nothing of the longer first write remains behind the shorter second
    // one.
    EXPECT_EQ(fs::file_size(path), 2u);
    EXPECT_EQ(EntryCount(folder), 1u);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(FileReplaceTest, MissingFolderThenCreated) {
    const uint8_t bytes[] = {7};
    std::string sub = (folder / "Bitmaps_0").string();
    EXPECT_EQ(ReplaceFileContents(sub + "/LOGIN.bmp", bytes, 1), PegWriteResult::NoFolder);
    EXPECT_TRUE(CreateOneFolder(sub));
    // The folder exists by now, and that counts as success, so a caller can ask for it without
    // looking first.
    EXPECT_TRUE(CreateOneFolder(sub));
    EXPECT_EQ(ReplaceFileContents(sub + "/LOGIN.bmp", bytes, 1), PegWriteResult::Written);
}

TEST_F(FileReplaceTest, FailureLeavesNothingBehind) {
    const uint8_t bytes[] = {7};
    // A folder where the file should go: the rename into place fails after the write.
    fs::create_directory(folder / "taken.bmp");
    EXPECT_EQ(ReplaceFileContents((folder / "taken.bmp").string(), bytes, 1), PegWriteResult::Failed);
    // The one entry is the folder taken.bmp itself; a second would be a leftover of the failed
    // write.
    EXPECT_EQ(EntryCount(folder), 1u);
    EXPECT_TRUE(fs::is_empty(folder / "taken.bmp"));
    // A plain file where the folder should be.
    std::ofstream(folder / "plain") << "x";
    // A parent that is a plain file is reported like a missing one, not as a failed write.
    EXPECT_EQ(ReplaceFileContents((folder / "plain" / "a.bmp").string(), bytes, 1), PegWriteResult::NoFolder);
    EXPECT_FALSE(CreateOneFolder((folder / "plain").string()));
    EXPECT_EQ(EntryCount(folder), 2u);
}
