/*
 * Checks the host that runs without a real window: its file calls resolve names against a base
 * folder and refuse those that lead out of it, and its clock and closing follow what the test
 * sets.
 */
#include "host/HeadlessHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(HeadlessHost, FilesStayUnderTheBaseFolder) {
    fs::path base = fs::temp_directory_path() / ("korvex-host-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    HeadlessHost host;
    host.SetBaseFolder(base.string());
    const uint8_t bytes[] = {1, 2, 3};
    EXPECT_EQ(host.WriteFile("Bitmaps_0/MAIN.bmp", bytes, 3), PegWriteResult::NoFolder);
    EXPECT_TRUE(host.CreateFolder("Bitmaps_0"));
    EXPECT_EQ(host.WriteFile("Bitmaps_0/MAIN.bmp", bytes, 3), PegWriteResult::Written);
    EXPECT_EQ(fs::file_size(base / "Bitmaps_0" / "MAIN.bmp"), 3u);
    EXPECT_EQ(host.WriteFile("../escape.bmp", bytes, 3), PegWriteResult::Failed);
    EXPECT_EQ(host.WriteFile("/tmp/escape.bmp", bytes, 3), PegWriteResult::Failed);
    // The path goes down one folder and up two, so it ends beside the base although it does not
    // start with dots.
    EXPECT_FALSE(host.CreateFolder("a/../../b"));
    fs::remove_all(base);
}

TEST(HeadlessHost, ClockAndClose) {
    HeadlessHost host;
    host.SetClock(PegLocalTime{2024, 3, 5, 14, 30, 0});
    EXPECT_EQ(host.LocalTime().minute, 30);
    EXPECT_EQ(host.LocalTime().month, 3);
    // The pump that closes the window still returns true; the next one returns false, which ends a
    // loop.
    EXPECT_TRUE(host.Pump(true));  // without a source the host closes its window
    EXPECT_TRUE(host.IsClosed());
    EXPECT_FALSE(host.Pump(true));
}
