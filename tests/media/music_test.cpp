// The sound effects and the playlist, against a recording music device that behaves like
// the real one: "open" succeeds only for a file present in the current directory, play and
// stop only while a track is open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "media/media.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/silent_sound.h"
#include "resources/resource_ids.h"
#include "resources/resources.h"
#include "rules/game_state.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

std::string Open(int track) {
    return "open VantMusic" + std::to_string(track) + ".mid type sequencer alias MUSIC";
}

// Each command the music code sends goes through backend_ to Answer, which logs it and decides
// whether it succeeds. The tests then compare the log and gMusic with what they expect. The tracks
// lie in dir_ while the current directory is another one, so an open succeeds only if the code
// under test changes back first.
class Music : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        ASSERT_EQ(fs::path(platform::WorkingDirectory()), dir_);
        // The music code must make the working directory current itself.
        fs::create_directory(dir_ / "elsewhere");
        fs::current_path(dir_ / "elsewhere");

        ResetSettings();
        // gMusic and gRandom are globals: resetting one and seeding the other keeps a test
        // independent of those run before it and its shuffles repeatable.
        gMusic = MusicState{};
        SeedRandom(12345);
        backend_.onMusicCommand = [this](const char* command) { return Answer(command); };
        platform::Install(&backend_);
    }
    // Runs before the fixture's members are destroyed, so the platform never keeps a pointer to a
    // dead backend_.
    void TearDown() override { platform::Install(nullptr); }

    void AddTracks(std::initializer_list<int> tracks) {
        // The temporary stream creates an empty file, which is enough because Answer only asks
        // whether the name exists.
        for (int t : tracks) std::ofstream(dir_ / ("VantMusic" + std::to_string(t) + ".mid"));
    }

    // An open is refused while another track is open, so the code must send "close all" first. A
    // stop leaves open_ set, and a later play therefore succeeds, as on a device that keeps its
    // track while stopped.
    int Answer(const std::string& command) {
        commands_.push_back(command);
        if (command == "close all") {
            open_ = false;
            return 1;
        }
        if (command.rfind("open ", 0) == 0) {
            // Takes the text between "open " and the next space: in "open VantMusic3.mid type ..."
            // that space is at 19, giving the 14 characters of "VantMusic3.mid".
            const std::string name = command.substr(5, command.find(' ', 5) - 5);
            open_ = !open_ && fs::exists(name);  // relative: to whatever is current
            return open_ ? 1 : 0;
        }
        return open_ ? 1 : 0;
    }

    // The tracks opened, in order.
    std::vector<int> Opened() const {
        std::vector<int> tracks;
        for (const auto& c : commands_) {
            // Refused attempts count too, since the log holds every command sent. The prefix is 14
            // characters long, and stoi stops at the dot of ".mid".
            if (c.rfind("open VantMusic", 0) == 0) tracks.push_back(std::stoi(c.substr(14)));
        }
        return tracks;
    }

    platform::SilentSound backend_;
    Strings commands_;
    bool open_ = false;
    ScratchWorkingDirectory scratch_{"music"};
    // Must stay declared after scratch_, because members are initialized in the order of their
    // declaration.
    const fs::path dir_ = scratch_.Path();
};

TEST_F(Music, StartSendsTheThreeCommandsOfATrack) {
    gSettings.ShuffleMusic = 0;
    AddTracks({1, 2, 3, 4, 5, 6, 7, 8});
    StartMusic();
    EXPECT_EQ(commands_, (Strings{"close all", Open(1), "play MUSIC from 0 notify"}));
    EXPECT_EQ(gMusic.MusicPlaying, 1);
    EXPECT_EQ(gMusic.TrackCounter, 1);

    commands_.clear();
    gSettings.MusicOn = 0;
    StartMusic();  // music off at start-up: nothing at all
    EXPECT_TRUE(commands_.empty());
}

TEST_F(Music, NumberedOrderGoesRound) {
    gSettings.ShuffleMusic = 0;
    AddTracks({1, 2, 3, 4, 5, 6, 7, 8});
    StartMusic();
    // The start opens one track and each of the nine ends opens the next, ten in all, so the order
    // wraps after 8.
    for (int i = 0; i < 9; ++i) MusicOnTrackEnded();
    EXPECT_EQ(Opened(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2}));
}

TEST_F(Music, EachShuffledPassIsANewPermutationWithTrackOneEarly) {
    AddTracks({1, 2, 3, 4, 5, 6, 7, 8});
    StartMusic();
    // 47 ends and the opening by StartMusic make 48 tracks, exactly six passes of eight. Shuffling
    // is on here because ResetSettings leaves it so.
    for (int i = 0; i < 8 * 6 - 1; ++i) MusicOnTrackEnded();
    const std::vector<int> opened = Opened();
    ASSERT_EQ(opened.size(), 48u);
    std::set<std::vector<int>> passes;
    for (int pass = 0; pass < 6; ++pass) {
        std::vector<int> order(opened.begin() + 8 * pass, opened.begin() + 8 * pass + 8);
        const auto one = std::find(order.begin(), order.end(), 1) - order.begin();
        EXPECT_LT(one, 5) << "pass " << pass;
        // The order has to be stored before the sort below, which would make every pass look
        // alike.
        passes.insert(order);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "pass " << pass;
    }
    EXPECT_GT(passes.size(), 1u);
}

TEST_F(Music, ShuffleDrawsTheFirstSlotBelowFiveThenRedrawsFromTheLastSlotTaken) {
    // The same draws, made by hand on a twin of the game's generator.
    RandomGenerator twin = gRandom;
    int expected[8] = {};
    int slot = twin.Below(5);
    // Each track after the first begins at the slot just filled, so it always draws at least once
    // more. If track 1 lands in slot 2, track 2 finds slot 2 taken and draws below 8 until it hits
    // a slot still holding 0.
    for (int track = 1; track <= 8; ++track) {
        while (expected[slot] != 0) slot = twin.Below(8);
        expected[slot] = track;
    }
    gMusic.PlayOrder[3] = 99;  // stale contents are cleared first
    EXPECT_EQ(ShufflePlaylist(), 1);
    EXPECT_TRUE(std::equal(expected, expected + 8, gMusic.PlayOrder));
    EXPECT_EQ(gRandom.state, twin.state);  // and no draw more or less
}

TEST_F(Music, MissingTracksAreSkippedInPlaylistOrder) {
    gSettings.ShuffleMusic = 0;
    AddTracks({3});
    StartMusic();
    EXPECT_EQ(Opened(), (std::vector<int>{1, 2, 3}));
    commands_.clear();
    MusicOnTrackEnded();
    // After track 3 the search passes the missing 4 to 8, 1 and 2 and comes back to 3, a full
    // round of eight attempts.
    EXPECT_EQ(Opened(), (std::vector<int>{4, 5, 6, 7, 8, 1, 2, 3}));
    EXPECT_EQ(commands_.back(), "play MUSIC from 0 notify");
    // A refused open must not be followed by a play; only the track that opened gets one.
    EXPECT_EQ(std::count(commands_.begin(), commands_.end(), "play MUSIC from 0 notify"), 1);
}

TEST_F(Music, NoTrackAtAllMakesEightAttemptsPerStartAndStaysSilent) {
    gSettings.ShuffleMusic = 0;
    Strings attempts;
    for (int t = 1; t <= 8; ++t) {
        // Every attempt closes the device again before its open, and with no file present no play
        // is ever sent.
        attempts.push_back("close all");
        attempts.push_back(Open(t));
    }
    StartMusic();
    EXPECT_EQ(commands_, attempts);
    EXPECT_EQ(gMusic.MusicPlaying, 1);  // the attempts never touch the flag

    commands_.clear();
    gSettings.MusicOn = 0;
    MusicMenuToggled();
    gSettings.MusicOn = 1;
    // Drops whatever switching off sent, so that only the restart is compared.
    commands_.clear();
    MusicMenuToggled();
    EXPECT_EQ(commands_, attempts);
}

TEST_F(Music, MusicOffAndOnRestartsAtPositionOneWithAFreshShuffle) {
    AddTracks({1, 2, 3, 4, 5, 6, 7, 8});
    StartMusic();
    MusicOnTrackEnded();
    MusicOnTrackEnded();
    ASSERT_EQ(gMusic.TrackCounter, 3);

    gSettings.MusicOn = 0;
    commands_.clear();
    MusicMenuToggled();
    EXPECT_EQ(commands_, (Strings{"stop MUSIC"}));
    EXPECT_EQ(gMusic.MusicPlaying, 0);
    MusicOnTrackEnded();  // the stopped play's notice changes nothing
    EXPECT_EQ(commands_.size(), 1u);

    RandomGenerator before = gRandom;
    gSettings.MusicOn = 1;
    commands_.clear();
    MusicMenuToggled();
    EXPECT_EQ(gMusic.TrackCounter, 1);
    EXPECT_NE(gRandom.state, before.state);  // a new shuffle was drawn
    // All eight files exist, so the restart needs a single open, that of the first entry in the
    // new order.
    EXPECT_EQ(Opened(), (std::vector<int>{gMusic.PlayOrder[0]}));
    EXPECT_EQ(gMusic.MusicPlaying, 1);
}

TEST_F(Music, BackgroundAndBackResumeTheSameTrack) {
    gSettings.ShuffleMusic = 0;
    AddTracks({1, 2, 3, 4, 5, 6, 7, 8});
    // Showing the window activates the program before anything is open: refused, ignored.
    MusicOnActivate(1);
    EXPECT_EQ(commands_, (Strings{"play MUSIC notify"}));
    commands_.clear();
    StartMusic();
    MusicOnTrackEnded();
    ASSERT_EQ(gMusic.TrackCounter, 2);

    commands_.clear();
    MusicOnActivate(0);
    MusicOnTrackEnded();  // the interrupted play's notice
    MusicOnActivate(1);
    // The resuming play has no "from 0", which would start the track over. The end notice that
    // came in between added no command and did not move the counter.
    EXPECT_EQ(commands_, (Strings{"stop MUSIC", "play MUSIC notify"}));
    EXPECT_EQ(gMusic.TrackCounter, 2);
    EXPECT_EQ(gMusic.MusicPlaying, 1);

    // With the music off, going away still stops it, coming back leaves it stopped.
    gSettings.MusicOn = 0;
    MusicMenuToggled();
    commands_.clear();
    MusicOnActivate(0);
    MusicOnActivate(1);
    MusicOnTrackEnded();
    // The single stop comes from going away; neither the return nor the late notice adds a command
    // while the music is off.
    EXPECT_EQ(commands_, (Strings{"stop MUSIC"}));
}

TEST_F(Music, DestroyClosesTheDevice) {
    gSettings.ShuffleMusic = 0;
    AddTracks({1});
    StartMusic();
    commands_.clear();
    MusicOnDestroy();
    EXPECT_EQ(commands_, (Strings{"close all"}));
}

TEST_F(Music, SoundIsPreparedWhenEffectsOrMusicAreOn) {
    int notices = 0;
    backend_.onExpectSound = [&] { ++notices; };
    // With both options on there is still one notice, not one for each option.
    const struct {
        int effects, music, notices;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    for (const auto& c : cases) {
        notices = 0;
        gSettings.SoundEffectsOn = c.effects;
        gSettings.MusicOn = c.music;
        EXPECT_EQ(PrepareSound(), 1);
        EXPECT_EQ(notices, c.notices) << "effects " << c.effects << ", music " << c.music;
    }
    EXPECT_TRUE(commands_.empty());  // nothing is sent to the device itself
}

TEST_F(Music, EffectsPlayTheirWaveOnlyWhileSoundEffectsAreOn) {
    std::vector<std::pair<const unsigned char*, std::size_t>> played;
    backend_.onWave = [&](const unsigned char* data, std::size_t size) {
        played.emplace_back(data, size);
    };
    // Connects the rules' seam to the real media code; the reset at the end undoes this so that
    // later tests do not reach it.
    WireMedia();
    const resources::Blob capture = resources::Wave(SoundCapture);
    ASSERT_NE(capture.data, nullptr);

    gSettings.SoundEffectsOn = 0;
    EXPECT_EQ(seam::PlaySoundEffect(SoundCapture), 1);
    EXPECT_TRUE(played.empty());

    gSettings.SoundEffectsOn = 1;
    EXPECT_EQ(seam::PlaySoundEffect(SoundCapture), 1);
    EXPECT_EQ(PlaySoundEffect(12345), 1);  // no such sound: nothing, quietly
    // Of the three calls only the second plays: the first came with effects off, and the third
    // names no sound.
    ASSERT_EQ(played.size(), 1u);
    // Comparing pointers shows that the device receives the resource's own bytes, not a copy.
    EXPECT_EQ(played[0].first, capture.data);
    EXPECT_EQ(played[0].second, capture.size);
    seam::Reset();
}

}  // namespace
