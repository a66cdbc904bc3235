// The preferences file: what reads back, and the bad cases, which read as the defaults without
// a word and never hang, and whose failed writes lose nothing else.
#include "platform/desktop/preferences_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

using platform::FilePreferences;

constexpr const char* kZoom = "window/zoom";
// The names the game gives the file to keep.
constexpr const char* const kKnown[] = {kZoom, "computer/strength"};

class PreferencesFileTest : public ::testing::Test {
  protected:
    void Write(const std::string& bytes) {
        std::filesystem::create_directories(directory_ + "/vantaro");
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    std::string Read() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    FilePreferences File() const { return FilePreferences(QString::fromStdString(path_), kKnown); }

    TempDir scratch_{"preferences"};
    std::string directory_ = scratch_.Path().string();
    std::string path_ = directory_ + "/vantaro/preferences.conf";
};

TEST_F(PreferencesFileTest, DefaultPlaceIsTheConfigurationDirectory) {
    // Every test program has its own XDG_CONFIG_HOME.
    const char* home = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(FilePreferences().Path().toStdString(),
              std::string(home) + "/vantaro/preferences.conf");
}

TEST_F(PreferencesFileTest, WrittenValuesReadBackAndKeepTheOthers) {
    FilePreferences file = File();
    EXPECT_EQ(file.Number(kZoom, 1, 6, 0), 0);  // no file, no directory yet
    EXPECT_EQ(file.SetNumber(kZoom, 3), 1);
    EXPECT_EQ(file.SetNumber("other/thing", 9), 1);  // a name used in the run is kept too
    EXPECT_EQ(file.SetNumber(kZoom, 4), 1);
    EXPECT_EQ(File().Number(kZoom, 1, 6, 0), 4);
    EXPECT_EQ(File().Number("other/thing", 0, 10, 0), 9);
}

TEST_F(PreferencesFileTest, WhatCannotBeUsedReadsAsTheFallback) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"out of range", "[window]\nzoom=7\n"},
        {"below the range", "[window]\nzoom=0\n"},
        {"not a number", "[window]\nzoom=large\n"},
        {"a fraction", "[window]\nzoom=2.5\n"},
        {"empty", ""},
        {"binary", std::string("\x00\xff\xfe[[[\x01\n=zoom\n", 15)},
    };
    for (const auto& c : cases) {
        Write(c.bytes);
        EXPECT_EQ(File().Number(kZoom, 1, 6, 2), 2) << c.what;
    }
    // A corrupt file is replaced by a sound one when a value is written.
    FilePreferences file = File();
    EXPECT_EQ(file.SetNumber(kZoom, 5), 1);
    EXPECT_EQ(File().Number(kZoom, 1, 6, 2), 5);
}

TEST_F(PreferencesFileTest, NothingButARegularFileIsOpened) {
    // A pipe would block whoever opens it; a directory cannot be read as a file.
    std::filesystem::create_directories(directory_ + "/vantaro");
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
    EXPECT_EQ(File().Number(kZoom, 1, 6, 2), 2);
    EXPECT_EQ(File().SetNumber(kZoom, 3), 0);
    EXPECT_TRUE(std::filesystem::is_fifo(path_));
    std::filesystem::remove(path_);

    std::filesystem::create_directory(path_);
    EXPECT_EQ(File().Number(kZoom, 1, 6, 2), 2);
    EXPECT_EQ(File().SetNumber(kZoom, 3), 0);
    std::filesystem::remove(path_);

    // A symbolic link to a regular file is that file.
    const std::string elsewhere = directory_ + "/elsewhere.conf";
    std::ofstream(elsewhere) << "[window]\nzoom=4\n";
    std::filesystem::create_symlink(elsewhere, path_);
    EXPECT_EQ(File().Number(kZoom, 1, 6, 2), 4);
}

TEST_F(PreferencesFileTest, NoLockFileEverStandsInTheWay) {
    // What another program, or a copy of the game killed at the wrong moment, may leave where
    // a lock file would go: none of it is waited for, and the value is written.
    const struct {
        const char* what;
        void (*make)(const std::string& lock);
    } cases[] = {
        {"a dangling link", [](const std::string& lock) {
             std::filesystem::create_symlink("/nonexistent/vantaro", lock);
         }},
        {"mode 000", [](const std::string& lock) {
             std::ofstream(lock) << "12345\n";
             chmod(lock.c_str(), 0);
         }},
        {"an empty fresh file", [](const std::string& lock) { std::ofstream{lock}; }},
        {"a directory", [](const std::string& lock) { std::filesystem::create_directory(lock); }},
        {"a pipe", [](const std::string& lock) { mkfifo(lock.c_str(), 0600); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("[window]\nzoom=2\n");
        const std::string lock = path_ + ".lock";
        c.make(lock);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(File().SetNumber(kZoom, 3), 1);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_EQ(File().Number(kZoom, 1, 6, 1), 3);
        std::filesystem::remove_all(lock);
    }
}

TEST_F(PreferencesFileTest, TheFileIsReadOnceAndOnlyTheGamesNamesAreWrittenBack) {
    Write("[window]\nzoom=2\n[computer]\nstrength=1\n[junk]\nthing=5\n");
    FilePreferences file = File();
    EXPECT_EQ(file.Number(kZoom, 1, 6, 1), 2);
    // Changed behind the game's back: what was read stays in force.
    Write("[window]\nzoom=5\n");
    EXPECT_EQ(file.Number(kZoom, 1, 6, 1), 2);
    EXPECT_EQ(file.SetNumber(kZoom, 4), 1);
    EXPECT_EQ(Read(), "[computer]\nstrength=1\n\n[window]\nzoom=4\n");

    // A file far beyond what the game writes is not read at all, and a change replaces it.
    std::string huge = "[window]\nzoom=3\n";
    huge += std::string(FilePreferences::MaxFileBytes, '#');
    Write(huge);
    FilePreferences big = File();
    EXPECT_EQ(big.Number(kZoom, 1, 6, 1), 1);
    EXPECT_EQ(big.SetNumber(kZoom, 6), 1);
    EXPECT_EQ(Read(), "[window]\nzoom=6\n");
}

TEST_F(PreferencesFileTest, AFailedWriteLosesNothingElse) {
    // No configuration directory can be made: the write fails, the value holds for the run.
    const std::string blocked = directory_ + "/blocked";
    std::ofstream(blocked) << "a file where the directory should be";
    FilePreferences nowhere(QString::fromStdString(blocked + "/vantaro/preferences.conf"));
    EXPECT_EQ(nowhere.SetNumber(kZoom, 3), 0);
    EXPECT_EQ(nowhere.Number(kZoom, 1, 6, 1), 3);
    EXPECT_EQ(FilePreferences(nowhere.Path()).Number(kZoom, 1, 6, 1), 1);

    if (geteuid() != 0) {
        // An unreadable file reads as the fallback and is never written over: its bytes stay.
        Write("[other]\nthing=5\n[window]\nzoom=2\n");
        const std::string before = Read();
        chmod(path_.c_str(), 0);
        EXPECT_EQ(File().Number(kZoom, 1, 6, 1), 1);
        EXPECT_EQ(File().SetNumber(kZoom, 3), 0);
        chmod(path_.c_str(), 0600);
        EXPECT_EQ(Read(), before);
    }
}

TEST_F(PreferencesFileTest, AFullDiskKeepsItsMarginAndTheOldFile) {
    const SmallFileSystem disk("preferences-disk", 1024 * 1024);
    if (disk.Path().empty()) GTEST_SKIP() << disk.Reason();
    const std::string path = (disk / "preferences.conf").string();
    FilePreferences file(QString::fromStdString(path));
    ASSERT_EQ(file.SetNumber(kZoom, 2), 1);
    // Fill the disk up to its margin (5 % of 1 MiB): the next change is not written.
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        filler << std::string(1024 * 1024 - 40 * 1024, 'x');
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(file.SetNumber(kZoom, 5), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not enough free space"),
              std::string::npos);
    EXPECT_EQ(file.Number(kZoom, 1, 6, 1), 5);  // the run goes on with the choice
    EXPECT_EQ(FilePreferences(QString::fromStdString(path)).Number(kZoom, 1, 6, 1), 2);
}

TEST(ConfigurationHome, OnlyAnAbsoluteXdgConfigHomeIsFollowed) {
    const std::string saved = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const struct {
        const char* value;  // nullptr: unset
        std::string expected;
    } cases[] = {
        {"/elsewhere/config", "/elsewhere/config"},
        {"relative/config", home + "/.config"},
        {"", home + "/.config"},
        {nullptr, home + "/.config"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value) setenv("XDG_CONFIG_HOME", c.value, 1);
        else unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(platform::ConfigurationHome(), c.expected);
    }
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

}  // namespace
