// The preferences file: what reads back, and the bad cases, which read as the defaults without
// a word and never hang, and whose failed writes lose nothing else.
#include "platform/desktop/preferences_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

using platform::FilePreferences;

constexpr const char* kZoom = "window/zoom";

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
    FilePreferences File() const { return FilePreferences(QString::fromStdString(path_)); }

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
    EXPECT_EQ(file.SetNumber("other/thing", 9), 1);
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

TEST_F(PreferencesFileTest, AFailedWriteLosesNothingElse) {
    Write("[other]\nthing=5\n[window]\nzoom=2\n");
    const std::string before = Read();
    // Where QSettings would put its lock, something that is no file: the write is refused at
    // once instead of waiting for ever, and the file stays as it was.
    std::filesystem::create_directory(path_ + ".lock");
    EXPECT_EQ(File().SetNumber(kZoom, 3), 0);
    EXPECT_EQ(Read(), before);
    EXPECT_EQ(File().Number(kZoom, 1, 6, 1), 2);
    std::filesystem::remove(path_ + ".lock");

    // No configuration directory can be made: the write fails, the reads give the fallback.
    const std::string blocked = directory_ + "/blocked";
    std::ofstream(blocked) << "a file where the directory should be";
    FilePreferences nowhere(QString::fromStdString(blocked + "/vantaro/preferences.conf"));
    EXPECT_EQ(nowhere.SetNumber(kZoom, 3), 0);
    EXPECT_EQ(nowhere.Number(kZoom, 1, 6, 1), 1);

    if (geteuid() != 0) {
        // An unreadable file reads as the fallback; its bytes stay.
        chmod(path_.c_str(), 0);
        EXPECT_EQ(File().Number(kZoom, 1, 6, 1), 1);
        EXPECT_EQ(File().SetNumber(kZoom, 3), 0);
        chmod(path_.c_str(), 0600);
        EXPECT_EQ(Read(), before);
    }
}

}  // namespace
