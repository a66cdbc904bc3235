// The free-space rule: nothing the game writes may fill a disk.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

constexpr std::uint64_t MB = 1000 * 1000;

TEST(FreeSpaceRule, KeepsFivePercentOrAHundredMegabytesWhicheverIsLess) {
    const struct {
        std::uint64_t available, total, bytes;
        int allowed;
    } cases[] = {
        {8 * MB, 8 * MB, 7 * MB, 1},                  // 5 % of 8 MB is 400 kB
        {8 * MB, 8 * MB, 7 * MB + 600'001, 0},        // one byte into the margin
        {8 * MB, 8 * MB, 7 * MB + 600'000, 1},        // the margin exactly left
        {300'000, 8 * MB, 1, 0},                      // already inside the margin
        {1000 * MB, 1'000'000 * MB, 900 * MB, 1},     // a large disk keeps 100 MB, not 5 %
        {1000 * MB, 1'000'000 * MB, 900 * MB + 1, 0},
        {0, 0, 0, 1},                                 // nothing to write, nothing to keep
        {10 * MB, 20 * MB, ~std::uint64_t(0), 0},     // an estimate that would wrap around
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.available) + " free of " + std::to_string(c.total) +
                     ", writing " + std::to_string(c.bytes));
        EXPECT_EQ(platform::LeavesFreeSpaceMargin(c.available, c.total, c.bytes), c.allowed);
    }
    EXPECT_EQ(platform::FreeSpaceMargin(8 * MB), 400'000u);
    EXPECT_EQ(platform::FreeSpaceMargin(1'000'000 * MB), 100 * MB);
}

TEST(FreeSpaceRule, ASmallFileSystemIsNeverFilled) {
    const SmallFileSystem disk("room", 8 * 1024 * 1024);
    if (disk.Path().empty()) GTEST_SKIP() << disk.Reason();
    const std::string directory = disk.Path().string();
    const std::string big(7 * 1024 * 1024 + 900 * 1024, 'x');  // within 8 MiB, not its margin

    EXPECT_EQ(platform::RoomInDirectory(directory.c_str(), 1024), 1);
    EXPECT_EQ(platform::RoomInDirectory(directory.c_str(), big.size()), 0);
    errno = 0;
    EXPECT_EQ(platform::WriteWholeFile((disk / "big").c_str(), big.data(), big.size()), 0);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_TRUE(std::filesystem::is_empty(disk.Path())) << "nothing is left behind";
    EXPECT_EQ(platform::WriteWholeFile((disk / "small").c_str(), "62", 2), 1);

    // Said once for each kind of thing, however often it is refused.
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::RoomToWrite(directory.c_str(), big.size(), "the test's file"), 0);
    EXPECT_EQ(platform::RoomToWrite(directory.c_str(), big.size(), "the test's file"), 0);
    EXPECT_EQ(platform::RoomToWrite(directory.c_str(), 1024, "the test's file"), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "vantaro: not enough free space in " + directory +
                        ": the test's file is not written\n");
}

TEST(FreeSpaceRule, AFileSystemThatTellsNothingDoesNotStopAWrite) {
    EXPECT_EQ(platform::RoomInDirectory("/nonexistent/vantaro", 100), 1);
    EXPECT_EQ(platform::RoomInDirectoryAt(-1, 100), 1);
}

}  // namespace
