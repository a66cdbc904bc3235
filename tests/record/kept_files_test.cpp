// The files games are kept in: what is refused without waiting or reading it all, and a
// write that replaces a file only once the new one is whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/kept_files.h"
#include "support/temp_dir.h"

namespace {

TEST(KeptFiles, WhatIsNoRecordIsRefusedWithoutWaitingOrReadingIt) {
    TempDir dir("kept");
    ASSERT_FALSE(dir.Path().empty());
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    dir.WriteFile("big", std::string(5000, 'x'));
    dir.WriteFile("small", "abc");
    struct Case {
        std::string path;
        const char* why;
    } cases[] = {
        {fifo, "not a regular file"},                 // opening it must not wait for a writer
        {dir.Path().string(), "not a regular file"},  // a directory
        {dir / "big", "too large"},
        {dir / "missing", "no such file"},
    };
    for (const Case& c : cases) {
        std::string text = "kept";
        std::string why;
        EXPECT_EQ(platform::ReadWholeFile(c.path, 4096, text, why), 0) << c.path;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
        EXPECT_EQ(text, "kept");
    }
    std::string text, why;
    ASSERT_EQ(platform::ReadWholeFile(dir / "small", 3, text, why), 1) << why;
    EXPECT_EQ(text, "abc");
}

TEST(KeptFiles, ADurableWriteReplacesAndACreationNeverDoes) {
    TempDir dir("kept");
    const std::string path = dir / "game.vrec";
    ASSERT_EQ(platform::WriteFileDurably(path, "one", 3), 1);
    ASSERT_EQ(platform::WriteFileDurably(path, "two!", 4), 1);
    std::string text, why;
    ASSERT_EQ(platform::ReadWholeFile(path, 100, text, why), 1);
    EXPECT_EQ(text, "two!");
    EXPECT_EQ(platform::CreateFileDurably(path, "three", 5), 0);
    ASSERT_EQ(platform::ReadWholeFile(path, 100, text, why), 1);
    EXPECT_EQ(text, "two!");
    EXPECT_EQ(platform::CreateFileDurably(dir / "new.vrec", "new", 3), 1);
    // Nothing but the two files is left behind.
    EXPECT_EQ(platform::ListFiles(dir.Path().string(), "", 10).size(), 2u);
    EXPECT_EQ(platform::ListFiles(dir.Path().string(), ".vrec", 10),
              (std::vector<std::string>{"game.vrec", "new.vrec"}));
    // A directory that cannot be made is said so.
    EXPECT_EQ(platform::MakeDirectories(path + "/below"), 0);
    EXPECT_EQ(platform::MakeDirectories(dir / "a/b/c"), 1);
}

TEST(KeptFiles, TheDirectoriesFollowTheXdgVariablesAndIgnoreRelativeOnes) {
    const char* savedState = std::getenv("XDG_STATE_HOME");
    const std::string keep = savedState != nullptr ? savedState : "";
    setenv("HOME", "/home/anna", 1);
    setenv("XDG_STATE_HOME", "/var/state", 1);
    EXPECT_EQ(platform::StateDirectory(), "/var/state/vantaro");
    setenv("XDG_STATE_HOME", "relative", 1);
    EXPECT_EQ(platform::StateDirectory(), "/home/anna/.local/state/vantaro");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::DataDirectory(), "/home/anna/.local/share/vantaro");
    if (savedState != nullptr) setenv("XDG_STATE_HOME", keep.c_str(), 1);
    else unsetenv("XDG_STATE_HOME");
}

}  // namespace
