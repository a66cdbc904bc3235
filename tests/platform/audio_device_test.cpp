// The real audio device. SDL's disk driver writes what would have been heard to a file
// (signed 16-bit stereo at the music's rate), so the tests can listen; it plays in real time.
#include "platform/desktop/audio_device.h"
#include "platform/desktop/music_cache.h"
#include "platform/desktop/music_synth.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// --- small MIDI and WAVE images

void PutBig(Bytes& b, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void PutVarLength(Bytes& b, uint32_t v) {
    unsigned char groups[4];
    int n = 0;
    do {
        groups[n++] = v & 0x7F;
        v >>= 7;
    } while (v != 0);
    while (n-- > 0) b.push_back(static_cast<unsigned char>(groups[n] | (n > 0 ? 0x80 : 0)));
}

Bytes Chunk(const char* id, const Bytes& body, int32_t claimedExtra = 0) {
    Bytes b(id, id + 4);
    PutBig(b, static_cast<uint32_t>(body.size() + claimedExtra), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

constexpr int TicksPerSecond = 960;  // 480 per quarter at the default 120 beats a minute

// A track that holds a five-note piano chord, forte, for `noteSeconds` and ends at
// `endSeconds`; `endOfTrack` false leaves the end-of-track event out.
Bytes ChordTrack(double noteSeconds, double endSeconds, bool endOfTrack = true,
                 unsigned char velocity = 96) {
    Bytes e;
    PutVarLength(e, 0);
    e.insert(e.end(), {0xC0, 0});
    for (unsigned char key : {48, 55, 60, 64, 67}) {
        PutVarLength(e, 0);
        e.insert(e.end(), {0x90, key, velocity});
    }
    const auto noteTicks = static_cast<uint32_t>(noteSeconds * TicksPerSecond);
    const auto endTicks = static_cast<uint32_t>(endSeconds * TicksPerSecond);
    bool first = true;
    for (unsigned char key : {48, 55, 60, 64, 67}) {
        PutVarLength(e, first ? noteTicks : 0);
        e.insert(e.end(), {key, 0});  // running status: still note-on, velocity 0
        first = false;
    }
    if (endOfTrack) {
        PutVarLength(e, endTicks - noteTicks);
        e.insert(e.end(), {0xFF, 0x2F, 0x00});
    }
    return e;
}

Bytes Midi(const std::vector<Bytes>& tracks, int format = 0) {
    Bytes header;
    PutBig(header, static_cast<uint32_t>(format), 2);
    PutBig(header, static_cast<uint32_t>(tracks.size()), 2);
    PutBig(header, 480, 2);
    Bytes file = Chunk("MThd", header);
    for (const auto& t : tracks) {
        const Bytes c = Chunk("MTrk", t);
        file.insert(file.end(), c.begin(), c.end());
    }
    return file;
}

// 8-bit mono PCM at 22050 Hz: a 440 Hz tone at two fifths of full scale, the ceiling of the
// game's own effects.
Bytes Tone(double seconds) {
    const auto samples = static_cast<uint32_t>(seconds * 22050);
    Bytes b{'R', 'I', 'F', 'F'};
    auto little = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    little(36 + samples, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    little(16, 4);
    little(1, 2);      // PCM
    little(1, 2);      // mono
    little(22050, 4);  // samples per second
    little(22050, 4);  // bytes per second
    little(1, 2);      // block
    little(8, 2);      // bits
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    little(samples, 4);
    for (uint32_t i = 0; i < samples; ++i)
        b.push_back(static_cast<unsigned char>(
            128 + std::lround(51 * std::sin(i * 2 * M_PI * 440 / 22050))));
    return b;
}

// --- the structure check

TEST(MidiStructure, AcceptsOnlyCompleteFiles) {
    const Bytes good = Midi({ChordTrack(0.1, 0.2)});
    Bytes truncated = good;
    truncated.resize(good.size() - 1);
    Bytes wrongMagic = good;
    wrongMagic[1] = 'X';
    Bytes headerTooShort = good;
    headerTooShort[7] = 5;
    Bytes trackClaimsMore = Midi({});
    {
        const Bytes t = Chunk("MTrk", ChordTrack(0.1, 0.2), 10);
        trackClaimsMore[11] = 1;
        trackClaimsMore.insert(trackClaimsMore.end(), t.begin(), t.end());
    }
    Bytes eventsAfterEnd = ChordTrack(0.1, 0.2);
    eventsAfterEnd.insert(eventsAfterEnd.end(), {0x00, 0x90, 60, 100});
    Bytes withForeignChunk = Midi({});
    {
        withForeignChunk[11] = 1;
        const Bytes alien = Chunk("XFIH", Bytes{1, 2, 3});
        const Bytes t = Chunk("MTrk", ChordTrack(0.1, 0.2));
        withForeignChunk.insert(withForeignChunk.end(), alien.begin(), alien.end());
        withForeignChunk.insert(withForeignChunk.end(), t.begin(), t.end());
    }
    Bytes dataWithoutStatus;
    PutVarLength(dataWithoutStatus, 0);
    dataWithoutStatus.insert(dataWithoutStatus.end(), {60, 100, 0x00, 0xFF, 0x2F, 0x00});

    const struct {
        const char* what;
        Bytes file;
        int wellFormed;
    } cases[] = {
        {"good", good, 1},
        {"two tracks, format 1", Midi({ChordTrack(0.1, 0.2), ChordTrack(0.1, 0.3)}, 1), 1},
        {"a foreign chunk passed over", withForeignChunk, 1},
        {"empty", {}, 0},
        {"cut by one byte", truncated, 0},
        {"not MThd", wrongMagic, 0},
        {"header shorter than 6", headerTooShort, 0},
        {"no track", Midi({}), 0},
        {"format 0 with two tracks", Midi({ChordTrack(0.1, 0.2), ChordTrack(0.1, 0.2)}, 0), 0},
        {"track longer than the file", trackClaimsMore, 0},
        {"no end-of-track", Midi({ChordTrack(0.1, 0.2, false)}), 0},
        {"events after the end", Midi({eventsAfterEnd}), 0},
        {"data byte without status", Midi({dataWithoutStatus}), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::IsWellFormedMidi(c.file.data(), c.file.size()), c.wellFormed) << c.what;
    }
    Bytes announcesTwo = Midi({ChordTrack(0.1, 0.2)}, 1);
    announcesTwo[11] = 2;
    EXPECT_EQ(platform::IsWellFormedMidi(announcesTwo.data(), announcesTwo.size()), 0);
}

// The music ends at the latest end-of-track event of any track, running status and meta
// events counted in; what is not well formed has no length.
TEST(MidiStructure, TheLengthIsTheLatestEndOfTrack) {
    const struct {
        const char* what;
        Bytes file;
        int ticks;
    } cases[] = {
        {"one track", Midi({ChordTrack(0.1, 0.25)}), 240},
        {"the longer of two", Midi({ChordTrack(0.1, 0.3), ChordTrack(0.2, 0.5)}, 1), 480},
        {"the longer first", Midi({ChordTrack(0.1, 0.5), ChordTrack(0.2, 0.3)}, 1), 480},
        {"no end-of-track", Midi({ChordTrack(0.1, 0.2, false)}), -1},
        {"empty", {}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::MidiTotalTicks(c.file.data(), c.file.size()), c.ticks) << c.what;
}

// --- the instruments a track needs, read ahead of its play

TEST(MidiStructure, ThePresetsATrackChoosesWithTheirBanks) {
    Bytes melody{0x00, 0xC0, 0x00};                                           // piano at once
    melody.insert(melody.end(), {0x00, 0xB0, 0x00, 0x01, 0x00, 0xC0, 0x18});  // bank 1, guitar
    melody.insert(melody.end(), {0x10, 0xC0, 0x00});                          // piano, bank 1
    melody.insert(melody.end(), {0x00, 0xC1, 0x49, 0x00, 0xC1, 0x49});        // flute twice
    melody.insert(melody.end(), {0x00, 0xFF, 0x2F, 0x00});
    const Bytes drums{0x00, 0xC9, 0x19, 0x00, 0xFF, 0x2F, 0x00};  // a drum kit
    const Bytes file = Midi({melody, drums}, 1);
    ASSERT_EQ(platform::IsWellFormedMidi(file.data(), file.size()), 1);
    const std::vector<platform::Preset> expected = {{0, 0}, {1, 24}, {1, 0}, {0, 73}, {128, 25}};
    EXPECT_EQ(platform::TrackPresets(file.data(), file.size()), expected);
}

// A track on `channel` that sounds a loud note for `seconds`, choosing `program` first (or
// after the note when `programAfter`, or never when it is negative).
Bytes NoteTrack(int channel, int program, double seconds, bool programAfter = false) {
    Bytes e;
    const auto ch = static_cast<unsigned char>(channel);
    const auto chooseProgram = [&] {
        PutVarLength(e, 0);
        e.insert(e.end(), {static_cast<unsigned char>(0xC0 | ch), static_cast<unsigned char>(program)});
    };
    if (program >= 0 && !programAfter) chooseProgram();
    PutVarLength(e, 0);
    e.insert(e.end(), {static_cast<unsigned char>(0x90 | ch), 60, 127});
    if (program >= 0 && programAfter) chooseProgram();
    PutVarLength(e, static_cast<uint32_t>(seconds * TicksPerSecond));
    e.insert(e.end(), {static_cast<unsigned char>(0x90 | ch), 60, 0});
    PutVarLength(e, 0);
    e.insert(e.end(), {0xFF, 0x2F, 0x00});
    return e;
}

// The channels that sound before they choose a program keep the one they start with; the
// order is the player's: by tick, then by track.
TEST(MidiStructure, TheChannelsThatPlayBeforeChoosingAProgram) {
    Bytes laterNote;  // a program at tick 0, the note a beat later
    PutVarLength(laterNote, 0);
    laterNote.insert(laterNote.end(), {0xC3, 5});
    PutVarLength(laterNote, 480);
    laterNote.insert(laterNote.end(), {0x93, 60, 100});
    PutVarLength(laterNote, 480);
    laterNote.insert(laterNote.end(), {0x93, 60, 0, 0x00, 0xFF, 0x2F, 0x00});
    Bytes cut = Midi({NoteTrack(0, -1, 0.1)});
    cut.pop_back();
    const struct {
        const char* what;
        Bytes file;
        unsigned channels;
    } cases[] = {
        {"a program first", Midi({NoteTrack(0, 40, 0.1)}), 0},
        {"no program", Midi({NoteTrack(2, -1, 0.1)}), 1u << 2},
        {"the drums, no program", Midi({NoteTrack(9, -1, 0.1)}), 1u << 9},
        {"the program after the note", Midi({NoteTrack(4, 40, 0.1, true)}), 1u << 4},
        {"a program in a later track, the note at the same tick",
         Midi({NoteTrack(1, -1, 0.1), NoteTrack(1, 40, 0.1)}, 1), 1u << 1},
        {"a program in an earlier track, the note at the same tick",
         Midi({NoteTrack(1, 40, 0.1), NoteTrack(1, -1, 0.1)}, 1), 0},
        {"a program, then a note later", Midi({laterNote}), 0},
        {"several", Midi({NoteTrack(0, -1, 0.1), NoteTrack(9, -1, 0.1), NoteTrack(3, 7, 0.1)}, 1),
         1u << 0 | 1u << 9},
        {"not well formed", cut, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::MidiChannelsPlayedBeforeAProgram(c.file.data(), c.file.size()),
                  c.channels)
            << c.what;
}

// --- the device

int ThreadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task")) ++count;
    return count;
}

class Device : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir_ / "heard.raw").c_str(), 1);
        device_.SetTrackEndHandler([this](unsigned generation) {
            std::lock_guard<std::mutex> guard(mutex_);
            ends_.push_back(generation);
            endTimes_.push_back(Clock::now());
            arrived_.notify_all();
        });
    }
    void TearDown() override {
        device_.Close();
    }

    void OpenWithMusic() {
        ASSERT_TRUE(device_.Open());
        if (!device_.MusicAvailable()) GTEST_SKIP() << "no soundfont on this machine";
    }
    void WriteTrack(const char* name, const Bytes& midi) {
        std::ofstream(name, std::ios::binary)
            .write(reinterpret_cast<const char*>(midi.data()), std::streamsize(midi.size()));
    }
    void OpenTrack(const char* name) {
        ASSERT_EQ(device_.MusicCommand("close all"), 1);
        ASSERT_EQ(device_.MusicCommand(
                      (std::string("open ") + name + " type sequencer alias MUSIC").c_str()),
                  1);
    }
    // Waits until `count` ends have arrived (or the time is up); the ends so far.
    std::vector<unsigned> WaitForEnds(std::size_t count, std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> guard(mutex_);
        arrived_.wait_for(guard, limit, [&] { return ends_.size() >= count; });
        return ends_;
    }
    Clock::time_point EndTime(std::size_t i) {
        std::lock_guard<std::mutex> guard(mutex_);
        return endTimes_.at(i);
    }
    // Waits until the device's resting is `resting` (or the time is up); whether it is.
    bool WaitForResting(bool resting, std::chrono::milliseconds limit) {
        const auto end = Clock::now() + limit;
        while (device_.Resting() != resting && Clock::now() < end) std::this_thread::sleep_for(5ms);
        return device_.Resting() == resting;
    }
    // Frames written so far to the output file, and the first frame at or after `from` that
    // is not silent (-1 for none).
    long FramesHeard() { return static_cast<long>(fs::file_size(dir_ / "heard.raw") / 4); }
    long FirstSoundAfter(long from) {
        std::ifstream in(dir_ / "heard.raw", std::ios::binary);
        std::vector<char> raw(std::istreambuf_iterator<char>(in), {});
        for (std::size_t i = static_cast<std::size_t>(from) * 4; i + 1 < raw.size(); i += 2) {
            if (raw[i] != 0 || raw[i + 1] != 0) return static_cast<long>(i / 4);
        }
        return -1;
    }
    // The loudest sample heard so far, and how many samples sat at full scale.
    std::pair<int, int> Heard() {
        std::ifstream in(dir_ / "heard.raw", std::ios::binary);
        std::vector<char> raw(std::istreambuf_iterator<char>(in), {});
        int peak = 0, clipped = 0;
        for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
            const int16_t s = static_cast<int16_t>(static_cast<unsigned char>(raw[i]) |
                                                   static_cast<unsigned char>(raw[i + 1]) << 8);
            const int a = s < 0 ? -s : s;
            peak = std::max(peak, a);
            if (a >= 32767) ++clipped;
        }
        return {peak, clipped};
    }

    platform::AudioDevice device_;
    ScratchWorkingDirectory scratch_{"audio"};
    const fs::path dir_ = scratch_.Path();
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<unsigned> ends_;
    std::vector<Clock::time_point> endTimes_;
};

// The music's tests run twice: synthesized live, and rendered into a file that is played
// back while it is written (the game's way where it has a directory to keep tracks in).
enum class Rendering { Live, IntoAFile };

class Music : public Device, public ::testing::WithParamInterface<Rendering> {
  protected:
    void SetUp() override {
        Device::SetUp();
        if (GetParam() == Rendering::IntoAFile) device_.SetMusicCacheDirectory(kept_.string());
    }
    const fs::path kept_ = dir_ / "kept";
};

INSTANTIATE_TEST_SUITE_P(Rendered, Music,
                         ::testing::Values(Rendering::Live, Rendering::IntoAFile),
                         [](const ::testing::TestParamInfo<Rendering>& info) {
                             return info.param == Rendering::Live ? "Live" : "IntoAFile";
                         });

// --- the soundfont

// A directory standing in for "/", with fake soundfont files and links at standard places.
class FontRoot : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(root_.empty()); }
    fs::path Place(const std::string& place) {
        const fs::path path = root_ / place;
        fs::create_directories(path.parent_path());
        return path;
    }
    void File(const std::string& place, const std::string& bytes = "not a soundfont") {
        std::ofstream(Place(place), std::ios::binary) << bytes;
    }
    void Link(const std::string& place, const fs::path& target) {
        fs::create_symlink(target, Place(place));
    }
    std::vector<std::string> Found() {
        std::vector<std::string> names;
        for (const std::string& path : platform::SoundFontCandidates(root_.string()))
            names.push_back(fs::path(path).lexically_relative(root_).string());
        return names;
    }
    TempDir scratch_{"fonts"};
    const fs::path root_ = scratch_.Path();
};

constexpr const char* Fluid = "usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr const char* DefaultGm = "usr/share/sounds/sf2/default-GM.sf2";
constexpr const char* DefaultGm3 = "usr/share/sounds/sf3/default-GM.sf3";
constexpr const char* Tim = "usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* RealTim = "/usr/share/sounds/sf2/TimGM6mb.sf2";

TEST_F(FontRoot, TheLargeFontComesFirstThenTheDefaultLinkThenTheSmallFont) {
    EXPECT_TRUE(Found().empty());
    File(Tim);
    EXPECT_EQ(Found(), (std::vector<std::string>{Tim}));
    File("usr/share/sounds/sf2/Other.sf2");
    Link(DefaultGm, root_ / "usr/share/sounds/sf2/Other.sf2");
    EXPECT_EQ(Found(), (std::vector<std::string>{DefaultGm, Tim}));
    File(Fluid);
    EXPECT_EQ(Found(), (std::vector<std::string>{Fluid, DefaultGm, Tim}));
}

TEST_F(FontRoot, AFileReachedByTwoNamesIsTriedOnceAndOnlyFilesCount) {
    File(Fluid);
    Link(DefaultGm, root_ / Fluid);  // the alternatives system points the default at it
    Link(DefaultGm3, root_ / Fluid);
    Link("usr/share/soundfonts/default.sf2", root_ / "nowhere.sf2");  // dangling
    fs::create_directories(root_ / "usr/share/soundfonts/default.sf3");
    Link(Tim, root_ / Fluid);
    EXPECT_EQ(Found(), (std::vector<std::string>{Fluid}));
}

TEST_F(FontRoot, TheFontThePlayerNamesComesFirstWhenItIsAFile) {
    File(Fluid);
    File("home/mine.sf2");
    struct Case {
        std::string named;
        std::vector<std::string> found;
    } cases[] = {
        {(root_ / "home/mine.sf2").string(), {"home/mine.sf2", Fluid}},
        {(root_ / Fluid).string(), {Fluid}},  // the same file once, not twice
        {(root_ / "home").string(), {Fluid}},  // a directory
        {(root_ / "home/missing.sf2").string(), {Fluid}},
        {"", {Fluid}},
    };
    for (const Case& c : cases) {
        setenv("VANTARO_SOUNDFONT", c.named.c_str(), 1);
        EXPECT_EQ(Found(), c.found) << c.named;
    }
    unsetenv("VANTARO_SOUNDFONT");
}

TEST_F(FontRoot, TheDeviceFallsBackToTheNextFontThatLoads) {
    if (!fs::exists(RealTim)) GTEST_SKIP() << "TimGM6mb is not installed";
    File(Fluid);  // broken: the synthesizer refuses it
    Link(Tim, RealTim);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::AudioDevice device;
    device.SetSoundFontRoot(root_.string());
    ASSERT_TRUE(device.Open());
    EXPECT_TRUE(device.MusicAvailable());
    EXPECT_EQ(fs::path(device.SoundFontPath()), root_ / Tim);
    device.Close();

    fs::remove(root_ / Tim);
    ASSERT_TRUE(device.Open());
    EXPECT_TRUE(device.EffectsAvailable()) << "effects need no soundfont";
    EXPECT_FALSE(device.MusicAvailable());
    EXPECT_STREQ(device.SoundFontPath(), "");
    // The renderings the game is built with need none: the music device still answers.
    EXPECT_EQ(device.MusicCommand("close all"), 1);
}

TEST_F(Device, WithoutAnAudioDeviceEverythingIsQuietlySilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(device_.Open());
    const Bytes wave = Tone(0.1);
    device_.PlayWave(wave.data(), wave.size());
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.1, 0.2)}));
    EXPECT_EQ(device_.MusicCommand("open VantMusic1.mid type sequencer alias MUSIC"), 0);
    EXPECT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 0);
    device_.Close();
    device_.Close();
}

// Nothing is opened before sound is needed: with no track open, closing succeeds and playing
// or stopping fails without any device. The first track opens it, with one thread of its own
// (the device's; the synthesizer brings no workers).
TEST_F(Device, NothingOpensBeforeATrackNeedsIt) {
    const int before = ThreadCount();
    EXPECT_EQ(device_.MusicCommand("close all"), 1);
    EXPECT_EQ(device_.MusicCommand("play MUSIC notify"), 0);
    EXPECT_EQ(device_.MusicCommand("stop MUSIC"), 0);
    EXPECT_FALSE(device_.EffectsAvailable());
    EXPECT_EQ(ThreadCount(), before);

    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.1, 0.2)}));
    const int opened = device_.MusicCommand("open VantMusic1.mid type sequencer alias MUSIC");
    EXPECT_TRUE(device_.EffectsAvailable());
    EXPECT_EQ(ThreadCount(), before + 1);
    if (!device_.MusicAvailable()) GTEST_SKIP() << "no soundfont on this machine";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    EXPECT_EQ(WaitForEnds(1, 5s).size(), 1u);
}

// Opened in the background, the device is ready for whatever comes next, which waits for it;
// the thread that opened it is gone.
TEST_F(Device, OpenedInTheBackgroundItServesTheNextCall) {
    const int before = ThreadCount();
    device_.OpenInBackground();
    device_.OpenInBackground();  // once is enough
    if (!device_.MusicAvailable()) GTEST_SKIP() << "no soundfont on this machine";
    EXPECT_EQ(ThreadCount(), before + 1);
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.3, 0.4)}));
    OpenTrack("VantMusic1.mid");
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    EXPECT_EQ(WaitForEnds(1, 5s).size(), 1u);
    device_.Close();
    EXPECT_GT(Heard().first, 1000);
}

// At the program's end the device is left to the process's end: from then on nothing more
// is heard or reported, every call does nothing, and the process ends as usual with the
// device's thread still running.
TEST_F(Device, AnAbandonedDeviceFallsSilentAndEndsWithTheProcess) {
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.3, 0.4)}));
    const Bytes wave = Tone(0.3);
    EXPECT_EXIT(
        {
            bool ok = true;
            {
                platform::AudioDevice device;
                device.SetTrackEndHandler([](unsigned) { std::_Exit(3); });
                if (device.Open() && device.MusicAvailable()) {
                    ok = device.MusicCommand(
                             "open VantMusic1.mid type sequencer alias MUSIC") == 1 &&
                         device.MusicCommand("play MUSIC from 0 notify") == 1;
                }
                device.PlayWave(wave.data(), wave.size());
                device.Abandon();
                std::this_thread::sleep_for(700ms);  // past the track's end
                device.PlayWave(wave.data(), wave.size());
                ok = ok && !device.Open() && !device.EffectsAvailable() &&
                     device.MusicCommand("open VantMusic1.mid type sequencer alias MUSIC") == 0;
            }
            std::exit(ok ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Device, AnEffectIsHeard) {
    // Opened by the effect itself.
    const Bytes wave = Tone(0.3);
    const Bytes notAWave{'R', 'I', 'F', 'F', 1, 2, 3};
    device_.PlayWave(notAWave.data(), notAWave.size());  // ignored
    device_.PlayWave(wave.data(), wave.size());
    std::this_thread::sleep_for(500ms);
    device_.Close();
    EXPECT_GT(Heard().first, 4000);
}

// While nothing sounds the device rests; an effect sets it going at once (its first sound
// comes no later than it would from a device that never rested: the buffers already on their
// way), it keeps going to the effect's end, then it rests again.
TEST_F(Device, ItRestsWhileNothingSoundsAndAnEffectWakesItAtOnce) {
    ASSERT_TRUE(device_.Open());
    ASSERT_TRUE(WaitForResting(true, 2s));
    const Bytes wave = Tone(0.3);
    for (int round = 0; round < 2; ++round) {
        const long before = FramesHeard();
        const auto played = Clock::now();
        device_.PlayWave(wave.data(), wave.size());
        EXPECT_FALSE(device_.Resting());
        ASSERT_TRUE(WaitForResting(true, 3s));
        EXPECT_GE(Clock::now() - played, 250ms) << "rested before the effect's end";
        const long first = FirstSoundAfter(before);
        ASSERT_GE(first, 0) << "round " << round;
        EXPECT_LE(first - before, 3 * 1024) << "round " << round;  // stdio's buffer, and two of the device's
    }
}

// Music keeps the device going until its last note has died away; a stop lets it rest, and a
// play from there or from the start sets it going again.
TEST_P(Music, MusicKeepsItGoingUntilItsLastNoteHasDiedAway) {
    OpenWithMusic();
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.5, 0.6)}));
    OpenTrack("VantMusic1.mid");
    ASSERT_TRUE(WaitForResting(true, 2s)) << "an open track plays nothing";
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    EXPECT_FALSE(device_.Resting());
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(device_.Resting());
    ASSERT_EQ(device_.MusicCommand("stop MUSIC"), 1);
    EXPECT_TRUE(WaitForResting(true, 1s));
    ASSERT_EQ(device_.MusicCommand("play MUSIC notify"), 1);
    EXPECT_FALSE(device_.Resting());
    ASSERT_EQ(WaitForEnds(1, 5s).size(), 1u);
    EXPECT_TRUE(WaitForResting(true, 5s)) << "the chord's release is over";
    const long before = FramesHeard();
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    EXPECT_FALSE(device_.Resting());
    ASSERT_EQ(WaitForEnds(2, 5s).size(), 2u);
    const long first = FirstSoundAfter(before);
    ASSERT_GE(first, 0);
    EXPECT_LE(first - before, 3 * 1024);
}

TEST_P(Music, CommandsAreUnderstoodExactlyAsTheMediaCodeSendsThem) {
    OpenWithMusic();
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.1, 0.2)}));
    Bytes broken = Midi({ChordTrack(0.1, 0.2)});
    broken.resize(broken.size() - 2);
    WriteTrack("VantMusic2.mid", broken);
    // Not a regular file: each is refused at once, none is waited on.
    ASSERT_EQ(mkfifo("VantMusic3.mid", 0600), 0);
    fs::create_symlink("/dev/zero", "VantMusic4.mid");
    fs::create_directory("VantMusic5.mid");
    const struct {
        const char* command;
        int answer;
    } steps[] = {
        {"play MUSIC notify", 0},  // nothing open yet
        {"stop MUSIC", 0},
        {"open VantMusic9.mid type sequencer alias MUSIC", 0},  // missing
        {"open VantMusic2.mid type sequencer alias MUSIC", 0},  // broken
        {"open VantMusic3.mid type sequencer alias MUSIC", 0},  // a FIFO
        {"open VantMusic4.mid type sequencer alias MUSIC", 0},  // a device
        {"open VantMusic5.mid type sequencer alias MUSIC", 0},  // a directory
        {"open VantMusic1.mid type sequencer alias OTHER", 0},
        {"open VantMusic1.mid type sequencer alias MUSIC", 1},
        {"open VantMusic1.mid type sequencer alias MUSIC", 0},  // the alias is taken
        {"PLAY MUSIC FROM 0 NOTIFY", 0},
        {"play MUSIC from 0 notify", 1},
        {"stop MUSIC", 1},
        {"play MUSIC notify", 1},
        {"pause MUSIC", 0},
        {"close all", 1},
        {"play MUSIC from 0 notify", 0},
        {"close all", 1},
    };
    for (const auto& s : steps) EXPECT_EQ(device_.MusicCommand(s.command), s.answer) << s.command;
}

TEST_P(Music, ATrackIsHeardAndItsMusicalEndArrives) {
    OpenWithMusic();
    // The chord stops at 0.3 s, the track ends at 0.8 s.
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.3, 0.8)}));
    OpenTrack("VantMusic1.mid");
    const auto start = Clock::now();
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    const auto ends = WaitForEnds(1, 5s);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(device_.IsCurrent(ends[0]));
    const auto took = EndTime(0) - start;
    EXPECT_GE(took, 750ms);   // not at the last note
    EXPECT_LT(took, 2000ms);  // nor long after the end
    device_.Close();
    const auto [peak, clipped] = Heard();
    EXPECT_GT(peak, 1000);
    EXPECT_EQ(clipped, 0);
}

// A channel that plays before it chooses a program sounds on the one it starts with, the
// piano or, on channel 10, the drums: the programs no channel needs are let go, not those.
TEST_P(Music, ChannelsWithoutAProgramPlayOnTheOneTheyStartWith) {
    OpenWithMusic();
    WriteTrack("VantMusic1.mid", Midi({NoteTrack(0, -1, 0.3), NoteTrack(9, -1, 0.3)}, 1));
    OpenTrack("VantMusic1.mid");
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    ASSERT_EQ(WaitForEnds(1, 5s).size(), 1u);
    device_.Close();
    EXPECT_GT(Heard().first, 1000);
}

TEST_P(Music, StoppedReplacedAndClosedPlaysAreNeverReported) {
    OpenWithMusic();
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.2, 0.4)}));
    OpenTrack("VantMusic1.mid");

    // Stopped before its end: nothing comes.
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    std::this_thread::sleep_for(100ms);
    ASSERT_EQ(device_.MusicCommand("stop MUSIC"), 1);
    EXPECT_TRUE(WaitForEnds(1, 800ms).empty());

    // Replayed from the start while playing: one end, the second play's.
    ASSERT_EQ(device_.MusicCommand("play MUSIC notify"), 1);
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    auto ends = WaitForEnds(1, 5s);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(device_.IsCurrent(ends[0]));
    EXPECT_EQ(WaitForEnds(2, 600ms).size(), 1u);

    // An end already on its way goes stale with the next command.
    ASSERT_EQ(device_.MusicCommand("stop MUSIC"), 1);
    EXPECT_FALSE(device_.IsCurrent(ends[0]));

    // A play of a finished track ends at once, and closing makes that play stale too.
    ASSERT_EQ(device_.MusicCommand("play MUSIC notify"), 1);
    ends = WaitForEnds(2, 2s);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(device_.IsCurrent(ends[1]));
    ASSERT_EQ(device_.MusicCommand("close all"), 1);
    EXPECT_FALSE(device_.IsCurrent(ends[1]));
}

TEST_P(Music, StopKeepsThePlaceAndFromZeroStartsAgain) {
    OpenWithMusic();
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(1.9, 2.0)}));
    OpenTrack("VantMusic1.mid");

    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    std::this_thread::sleep_for(1200ms);
    ASSERT_EQ(device_.MusicCommand("stop MUSIC"), 1);
    std::this_thread::sleep_for(300ms);
    auto resumed = Clock::now();
    ASSERT_EQ(device_.MusicCommand("play MUSIC notify"), 1);
    ASSERT_EQ(WaitForEnds(1, 5s).size(), 1u);
    // About 0.8 s were left; starting over would have taken 2 s.
    EXPECT_LT(EndTime(0) - resumed, 1600ms);

    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    std::this_thread::sleep_for(1200ms);
    const auto restarted = Clock::now();
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    ASSERT_EQ(WaitForEnds(2, 5s).size(), 2u);
    EXPECT_GE(EndTime(1) - restarted, 1900ms);
}

TEST_P(Music, MusicAndAnEffectTogetherDoNotClip) {
    OpenWithMusic();
    // A chord below the loudest moment of the game's tracks (-5.2 dBFS). At velocity 96 its
    // attack is hotter than that, and an effect falling on it could reach full scale where a
    // rendering into a file puts the music's start a buffer or two later.
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.8, 0.9, true, 72)}));
    OpenTrack("VantMusic1.mid");
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    std::this_thread::sleep_for(150ms);
    const Bytes wave = Tone(0.4);
    device_.PlayWave(wave.data(), wave.size());
    std::this_thread::sleep_for(600ms);
    device_.Close();
    const auto [peak, clipped] = Heard();
    EXPECT_GT(peak, 4000);
    EXPECT_EQ(clipped, 0) << "peak " << peak;
}

// --- tracks kept as rendered

std::vector<int16_t> Samples(const fs::path& file, std::size_t skip = 0) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> raw(std::istreambuf_iterator<char>(in), {});
    std::vector<int16_t> samples((raw.size() - std::min(skip, raw.size())) / 2);
    std::memcpy(samples.data(), raw.data() + skip, samples.size() * 2);
    return samples;
}

// The frames of a kept track, decoded as the game decodes them.
std::vector<int16_t> Decoded(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> raw(std::istreambuf_iterator<char>(in), {});
    std::vector<int16_t> frames;
    if (raw.size() <= platform::MusicCacheHeaderBytes) return frames;
    std::FILE* stream = fmemopen(raw.data() + platform::MusicCacheHeaderBytes,
                                 raw.size() - platform::MusicCacheHeaderBytes, "rb");
    OggVorbis_File vorbis;
    if (stream == nullptr || ov_open_callbacks(stream, &vorbis, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        if (stream != nullptr) std::fclose(stream);
        return frames;
    }
    char buffer[16384];
    int section = 0;
    for (long got; (got = ov_read(&vorbis, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;) {
        if (got < 0) continue;
        const auto* samples = reinterpret_cast<const int16_t*>(buffer);
        frames.insert(frames.end(), samples, samples + got / 2);
    }
    ov_clear(&vorbis);  // closes the stream
    return frames;
}

class KeptTracks : public Device {
  protected:
    void SetUp() override {
        Device::SetUp();
        device_.SetMusicCacheDirectory(kept_.string());
    }
    // The names in the directory of kept tracks.
    std::vector<std::string> Kept() {
        std::vector<std::string> names;
        if (fs::is_directory(kept_)) {
            for (const auto& entry : fs::directory_iterator(kept_))
                names.push_back(entry.path().filename().string());
        }
        return names;
    }
    // Plays the open track from the start to its end.
    void PlayThrough(std::size_t endsSoFar) {
        ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
        ASSERT_EQ(WaitForEnds(endsSoFar + 1, 5s).size(), endsSoFar + 1);
    }
    // Whether the first 0.2 s of sound in the kept file were heard unchanged after frame
    // `from` (the last buffer of a track may still be on its way to the output file).
    bool HeardFrom(long from, const fs::path& file) {
        const std::vector<int16_t> kept = Decoded(file);
        const std::vector<int16_t> heard = Samples(dir_ / "heard.raw", std::size_t(from) * 4);
        const auto sound = std::find_if(kept.begin(), kept.end(), [](int16_t v) { return v != 0; });
        if (kept.end() - sound < 2 * 8820) return false;
        return std::search(heard.begin(), heard.end(), sound, sound + 2 * 8820) != heard.end();
    }
    const fs::path kept_ = dir_ / "kept";
};

// The first play renders the track into a file and is heard from it; the file is kept under
// the track's key, and the next play hears exactly those frames again from the same file.
TEST_F(KeptTracks, ATrackIsRenderedOnceAndEveryPlayHearsTheSameFrames) {
    OpenWithMusic();
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.4, 0.6)}));
    OpenTrack("VantMusic1.mid");
    PlayThrough(0);
    ASSERT_EQ(Kept().size(), 1u);
    const fs::path file = kept_ / Kept()[0];
    // 0.6 s of music and no more than the slice in which it ends, compressed.
    const std::size_t frames = Decoded(file).size() / 2;
    EXPECT_NEAR(double(frames), 0.6 * 44100, 200);
    EXPECT_LT(fs::file_size(file), frames) << "kept uncompressed";
    EXPECT_TRUE(HeardFrom(0, file));

    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    const long second = FramesHeard();
    OpenTrack("VantMusic1.mid");
    PlayThrough(1);
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "rendered again";
    EXPECT_EQ(Kept().size(), 1u);
    EXPECT_TRUE(HeardFrom(second, file));

    // Another track is another file.
    WriteTrack("VantMusic2.mid", Midi({ChordTrack(0.2, 0.3)}));
    OpenTrack("VantMusic2.mid");
    PlayThrough(2);
    EXPECT_EQ(Kept().size(), 2u);
}

// A kept file that is not whole, or not this track's, is never played: the track is rendered
// anew and the file replaced by a whole one.
TEST_F(KeptTracks, AFileThatIsNotWhatItsHeaderSaysIsRenderedAnew) {
    OpenWithMusic();
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.3, 0.4)}));
    WriteTrack("VantMusic2.mid", Midi({ChordTrack(0.2, 0.3)}));
    OpenTrack("VantMusic2.mid");
    PlayThrough(0);
    const fs::path other = kept_ / Kept()[0];
    OpenTrack("VantMusic1.mid");
    PlayThrough(1);
    fs::remove(other);
    ASSERT_EQ(Kept().size(), 1u);
    const fs::path file = kept_ / Kept()[0];
    const auto whole = fs::file_size(file);
    const std::vector<int16_t> original = Samples(file);

    const struct {
        const char* damage;
        std::function<void()> make;
    } damages[] = {
        {"a byte cut off", [&] { fs::resize_file(file, whole - 1); }},
        {"a byte too many", [&] { fs::resize_file(file, whole + 1); }},
        {"only the header", [&] { fs::resize_file(file, platform::MusicCacheHeaderBytes); }},
        {"a byte of its music changed", [&] {
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(long(whole / 2));
             const char was = char(f.peek());
             f.seekp(long(whole / 2));
             f.put(char(was ^ 0x55));
         }},
        {"another track's rendering under its name", [&] {
             WriteTrack("VantMusic2.mid", Midi({ChordTrack(0.2, 0.3)}));
             OpenTrack("VantMusic2.mid");
             PlayThrough(ends_.size());
             const auto names = Kept();
             for (const auto& n : names) {
                 if (kept_ / n != file) fs::rename(kept_ / n, file);
             }
         }},
        {"not a file", [&] {
             fs::remove(file);
             fs::create_directory(file);
         }},
    };
    for (const auto& d : damages) {
        d.make();
        const long from = FramesHeard();
        OpenTrack("VantMusic1.mid");
        PlayThrough(ends_.size());
        if (fs::is_directory(file)) {
            EXPECT_GT(Heard().first, 1000) << d.damage;  // heard from a file of its own
            fs::remove(file);
            continue;
        }
        EXPECT_EQ(fs::file_size(file), whole) << d.damage;
        EXPECT_TRUE(Samples(file) == original) << d.damage << ": not rendered anew";
        EXPECT_TRUE(HeardFrom(from, file)) << d.damage;
    }
}

// A kept file that shrinks while it plays ends its track where it can be read: the end
// arrives (and with it the next track) long before the track's length.
TEST_F(KeptTracks, AKeptFileThatShrinksWhileItPlaysEndsItsTrack) {
    OpenWithMusic();
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(3.5, 4)}));
    OpenTrack("VantMusic1.mid");
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    ASSERT_EQ(WaitForEnds(1, 6s).size(), 1u);
    ASSERT_EQ(Kept().size(), 1u);
    OpenTrack("VantMusic1.mid");
    const auto start = Clock::now();
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    std::this_thread::sleep_for(300ms);
    // Cut to its headers and the first moments of the chord: the reader is two seconds past.
    fs::resize_file(kept_ / Kept()[0], platform::MusicCacheHeaderBytes + 8192);
    ASSERT_EQ(WaitForEnds(2, 6s).size(), 2u);
    EXPECT_LT(EndTime(1) - start, 3200ms);
}

// On a small file system a track is not kept where it would eat into the free-space margin:
// it is synthesized live, whole, and the file system keeps what it had free.
TEST_F(KeptTracks, OnASmallFileSystemNothingIsKeptAndTheTrackPlaysWhole) {
    SmallFileSystem small{"music", 3u << 20};
    if (small.Path().empty()) GTEST_SKIP() << small.Reason();
    device_.SetMusicCacheDirectory((small / "kept").string());
    OpenWithMusic();
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(1.5, 2)}));
    const auto free = fs::space(small.Path()).available;
    OpenTrack("VantMusic1.mid");
    const auto start = Clock::now();
    PlayThrough(0);
    EXPECT_GT(EndTime(0) - start, 1800ms) << "cut short";
    EXPECT_GE(fs::space(small.Path()).available + (64u << 10), free);
    EXPECT_TRUE(fs::is_empty(small / "kept"));
    EXPECT_GT(Heard().first, 1000);
}

// Where no file can be written the music is synthesized live; a track closed while it is being
// rendered leaves nothing behind.
TEST_F(KeptTracks, WithoutAPlaceToKeepItTheTrackIsSynthesizedLiveAndAClosedOneLeavesNothing) {
    std::ofstream(dir_ / "a file") << "x";
    device_.SetMusicCacheDirectory((dir_ / "a file" / "kept").string());
    OpenWithMusic();
    WriteTrack("VantMusic1.mid", Midi({ChordTrack(0.3, 0.4)}));
    OpenTrack("VantMusic1.mid");
    PlayThrough(0);
    EXPECT_GT(Heard().first, 1000);

    device_.SetMusicCacheDirectory(kept_.string());
    WriteTrack("VantMusic2.mid", Midi({ChordTrack(600, 600.5)}));  // ten minutes
    OpenTrack("VantMusic2.mid");
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    std::this_thread::sleep_for(50ms);
    ASSERT_EQ(device_.MusicCommand("close all"), 1);
    EXPECT_TRUE(Kept().empty());
}

// The directory keeps the newest renderings only: at most so many, and at most so many bytes
// together; the one just kept stays whatever its size.
TEST(KeptTrackFiles, TheOldestGoBeyondTheirNumberOrSizeAndAKeyFollowsTrackAndFont) {
    TempDir scratch{"kept"};
    const struct {
        const char* bound;
        int files;
        std::size_t bytes;
        int oldestGone;
    } cases[] = {
        {"their number", platform::MusicCacheMostFiles + 1, 64, 1},
        {"their size", 7, 3u << 20, 1},
        {"one larger than the bound", 1, (platform::MusicCacheMostBytes + 1), 0},
    };
    for (const auto& c : cases) {
        const std::string dir = (scratch.Path() / c.bound).string();
        const int folder = platform::OpenMusicCacheDirectory(dir);
        ASSERT_GE(folder, 0);
        const std::vector<unsigned char> stream(c.bytes, 7);
        std::vector<std::uint64_t> keys;
        for (int i = 0; i < c.files; ++i) {
            const int file = platform::NewTrackFile(folder, dir);
            ASSERT_GE(file, 0);
            ASSERT_TRUE(platform::WriteTrackBytes(file, 0, stream.data(), stream.size()));
            keys.push_back(0x1000 + i);
            ASSERT_TRUE(platform::KeepTrackFile(file, folder, keys.back(), long(stream.size()),
                                                platform::KeptChecksum(stream.data(), stream.size())));
            close(file);
            // Each older than the one after it.
            struct timespec times[2] = {{1000 + i, 0}, {1000 + i, 0}};
            char path[64];
            std::snprintf(path, sizeof path, "%016llx.track",
                          static_cast<unsigned long long>(keys.back()));
            ASSERT_EQ(utimensat(AT_FDCWD, (dir + "/" + path).c_str(), times, 0), 0);
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            long count = 0;
            const int file = platform::OpenKeptTrack(folder, keys[i], count);
            EXPECT_EQ(file >= 0, int(i) >= c.oldestGone) << c.bound << ": " << i;
            if (file >= 0) {
                EXPECT_EQ(count, long(stream.size()));
                close(file);
            }
        }
        close(folder);
    }

    const fs::path font = scratch.Path() / "font.sf2";
    std::ofstream(font) << "font";
    const Bytes a = Midi({ChordTrack(0.1, 0.2)}), b = Midi({ChordTrack(0.1, 0.3)});
    const auto key = platform::MusicRenderingKey(a, font.string());
    EXPECT_EQ(platform::MusicRenderingKey(a, font.string()), key);
    EXPECT_NE(platform::MusicRenderingKey(b, font.string()), key);
    struct timespec later[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, font.c_str(), later, 0), 0);
    EXPECT_NE(platform::MusicRenderingKey(a, font.string()), key) << "the font changed";
}

// A file-size limit too small for a track, with the signal it raises left at its default:
// the game exits 0 when both tracks played whole (synthesized live) and nothing was kept.
[[noreturn]] void PlayUnderAFileSizeLimit(const fs::path& kept, const fs::path& longer,
                                          const fs::path& shorter) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{256 << 10, 256 << 10};  // a second and a half of music
    setrlimit(RLIMIT_FSIZE, &limit);
    platform::AudioDevice device;
    device.SetMusicCacheDirectory(kept.string());
    std::atomic<unsigned> ends{0};
    device.SetTrackEndHandler([&](unsigned) { ++ends; });
    if (!device.Open() || !device.MusicAvailable()) std::_Exit(0);  // no soundfont
    auto play = [&](const fs::path& track, unsigned end, std::chrono::milliseconds least) {
        device.MusicCommand("close all");
        const std::string open = "open " + track.string() + " type sequencer alias MUSIC";
        if (device.MusicCommand(open.c_str()) != 1) std::_Exit(10 + end);
        const auto start = Clock::now();
        device.MusicCommand("play MUSIC from 0 notify");
        while (ends < end && Clock::now() < start + 5s) std::this_thread::sleep_for(10ms);
        if (ends < end) std::_Exit(20 + end);
        if (Clock::now() - start < least) std::_Exit(40 + end);  // cut short
        if (fs::exists(kept) && !fs::is_empty(kept)) std::_Exit(30 + end);
    };
    play(longer, 1, 2500ms);
    play(shorter, 2, 300ms);
    std::_Exit(0);
}

TEST(KeptTrackFiles, UnderAFileSizeLimitNothingIsKeptAndEveryTrackPlaysWhole) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir scratch{"full"};
    const fs::path kept = scratch.Path() / "kept";
    const fs::path longer = scratch.Path() / "long.mid", shorter = scratch.Path() / "short.mid";
    for (const auto& [path, midi] : {std::pair{longer, Midi({ChordTrack(2.5, 3)})},
                                     std::pair{shorter, Midi({ChordTrack(0.3, 0.4)})}}) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(midi.data()), std::streamsize(midi.size()));
    }
    EXPECT_EXIT(PlayUnderAFileSizeLimit(kept, longer, shorter), ::testing::ExitedWithCode(0), "");
}

// The cache is used only while it is the player's alone: a directory others can write, or
// that is another user's, or a link in its place, is left alone and nothing is kept there.
TEST(KeptTrackFiles, ACacheOthersCanWriteOrOwnIsNotUsed) {
    TempDir scratch{"cache"};
    const fs::path dir = scratch.Path() / "music";
    const struct {
        const char* what;
        std::function<bool()> make;  // false: the case cannot be made here
    } cases[] = {
        {"the player's own, 0700", [] { return true; }},
        {"writable by the group", [&] { fs::permissions(dir, fs::perms(0770)); return true; }},
        {"writable by anyone", [&] { fs::permissions(dir, fs::perms(01777)); return true; }},
        {"a link to the player's own", [&] {
             fs::create_directory(scratch.Path() / "elsewhere");
             fs::permissions(scratch.Path() / "elsewhere", fs::perms(0700));
             fs::remove(dir);
             fs::create_directory_symlink(scratch.Path() / "elsewhere", dir);
             return true;
         }},
        {"another user's", [&] { return getuid() == 0 && chown(dir.c_str(), 65534, 65534) == 0; }},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::remove_all(scratch.Path() / "elsewhere");
        fs::create_directory(dir);
        fs::permissions(dir, fs::perms(0700));
        if (!c.make()) continue;
        const int folder = platform::OpenMusicCacheDirectory(dir.string());
        EXPECT_EQ(folder >= 0, &c == &cases[0]) << c.what;
        if (folder >= 0) close(folder);
    }
}

// What a process that is gone left half named is removed when the cache is opened, and so are
// the uncompressed tracks of an earlier version; what a running copy of the game is naming is
// not.
TEST(KeptTrackFiles, LeftoversOfAGoneProcessAreRemoved) {
    TempDir scratch{"leftovers"};
    const fs::path dir = scratch.Path() / "music";
    fs::create_directory(dir);
    fs::permissions(dir, fs::perms(0700));
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string key = "00000000000000ab";
    const std::string dead = key + "." + std::to_string(gone) + ".part";
    const std::string mine = key + "." + std::to_string(getpid()) + ".part";
    const std::string running = key + ".1.part";
    const std::string other = "notes.part";
    const std::string uncompressed = key + ".pcm";  // what an earlier version kept
    for (const auto& name : {dead, mine, running, other, uncompressed}) std::ofstream(dir / name) << "x";
    const int folder = platform::OpenMusicCacheDirectory(dir.string());
    ASSERT_GE(folder, 0);
    close(folder);
    EXPECT_FALSE(fs::exists(dir / dead));
    EXPECT_FALSE(fs::exists(dir / mine));
    EXPECT_TRUE(fs::exists(dir / running)) << "pid 1 is running";
    EXPECT_TRUE(fs::exists(dir / other));
    EXPECT_FALSE(fs::exists(dir / uncompressed));
}

// --- the renderings the game is built with

// A working directory with the game's first two tracks, and a directory of their renderings
// copied from the build; no soundfont anywhere, so a track that is not heard from its
// rendering cannot be heard at all.
class Renderings : public Device {
  protected:
    void SetUp() override {
        Device::SetUp();
        const fs::path built = BinaryDir() / "share/vantaro/music";
        if (!fs::exists(built / "VantMusic1.ogg")) GTEST_SKIP() << "the tracks are not rendered";
        unsetenv("VANTARO_SOUNDFONT");
        fs::create_directories(music_);
        fs::create_directories(dir_ / "no fonts");
        for (const char* n : {"1", "2"}) {
            const std::string stem = std::string("VantMusic") + n;
            fs::copy_file(SourceDir() / "data" / (stem + ".mid"), dir_ / (stem + ".mid"));
            fs::copy_file(built / (stem + ".ogg"), music_ / (stem + ".ogg"));
        }
        fs::permissions(music_, fs::perms(0755));
        device_.SetRenderingsDirectory(music_.string());
        device_.SetSoundFontRoot((dir_ / "no fonts").string());
    }
    void TearDown() override {
        unsetenv("VANTARO_SOUNDFONT");
        Device::TearDown();
    }
    int Open(const char* name) {
        device_.MusicCommand("close all");
        return device_.MusicCommand((std::string("open ") + name + " type sequencer alias MUSIC").c_str());
    }
    const fs::path music_ = dir_ / "music";
};

// Whether the synthesizer's library is mapped into this process.
bool SynthesizerMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("libfluidsynth") != std::string::npos) return true;
    }
    return false;
}

// A track and an effect heard at the defaults never bring in the synthesizer (its library and
// those it links hold some 2 MB).
TEST_F(Renderings, ATrackIsHeardFromItsRenderingWithoutAnySoundfont) {
    const bool mappedBefore = SynthesizerMapped();  // by an earlier test in this process
    ASSERT_TRUE(device_.Open());
    ASSERT_EQ(Open("VantMusic1.mid"), 1);
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    const Bytes wave = Tone(0.1);
    device_.PlayWave(wave.data(), wave.size());
    std::this_thread::sleep_for(1500ms);
    EXPECT_GT(Heard().first, 1000);
    if (!mappedBefore) EXPECT_FALSE(SynthesizerMapped());
    EXPECT_FALSE(device_.MusicAvailable()) << "nothing could have been synthesized";
}

// Only a rendering that is this track's, whole, and that no other user can have put there is
// heard; anything else leaves the track to the synthesizer, which here has no font.
TEST_F(Renderings, ARenderingIsHeardOnlyWhenItIsTheTracksOwnAndNoOtherUserCanWriteIt) {
    const fs::path file = music_ / "VantMusic1.ogg";
    const fs::path spare = dir_ / "spare.ogg";
    fs::copy_file(file, spare);
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"another track's rendering under its name",
         [&] { fs::copy_file(music_ / "VantMusic2.ogg", file, fs::copy_options::overwrite_existing); }},
        {"cut short in its headers", [&] { fs::resize_file(file, 200); }},
        {"writable by others", [&] { fs::permissions(file, fs::perms(0666)); }},
        {"in a directory others can write", [&] { fs::permissions(music_, fs::perms(0777)); }},
        {"a link", [&] {
             fs::remove(file);
             fs::create_symlink(spare, file);
         }},
    };
    ASSERT_TRUE(device_.Open());
    for (const auto& c : cases) {
        fs::remove(file);
        fs::copy_file(spare, file);
        fs::permissions(file, fs::perms(0644));
        fs::permissions(music_, fs::perms(0755));
        ASSERT_EQ(Open("VantMusic1.mid"), 1) << "before: " << c.what;
        c.make();
        EXPECT_EQ(Open("VantMusic1.mid"), 0) << c.what;
    }
}

// A player who names a soundfont of their own hears the music through it: the renderings are
// not read at all.
TEST_F(Renderings, APlayersOwnSoundfontStillPlays) {
    std::string own;
    for (const char* font : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        if (own.empty() && fs::exists(font)) own = font;
    }
    if (own.empty()) GTEST_SKIP() << "no soundfont on this machine";
    setenv("VANTARO_SOUNDFONT", own.c_str(), 1);
    auto reads = std::make_shared<std::atomic<int>>(0);
    device_.SetTrackReader([reads](int descriptor, void* buffer, std::size_t bytes, off_t at) {
        ++*reads;
        return pread(descriptor, buffer, bytes, at);
    });
    ASSERT_TRUE(device_.Open());
    ASSERT_EQ(Open("VantMusic1.mid"), 1);
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    std::this_thread::sleep_for(1500ms);
    EXPECT_GT(Heard().first, 1000);
    EXPECT_EQ(fs::path(device_.SoundFontPath()), fs::path(own));
    EXPECT_EQ(reads->load(), 0) << "the rendering was read";
}

// A font the player names that does not load leaves the music to the renderings.
TEST_F(Renderings, APlayersFontThatDoesNotLoadLeavesTheMusicToTheRenderings) {
    std::ofstream(dir_ / "broken.sf2") << "not a soundfont";
    setenv("VANTARO_SOUNDFONT", (dir_ / "broken.sf2").c_str(), 1);
    ASSERT_TRUE(device_.Open());
    ASSERT_EQ(Open("VantMusic1.mid"), 1);
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    std::this_thread::sleep_for(1500ms);
    EXPECT_GT(Heard().first, 1000);
}

// A disk that stalls holds up only the thread that reads ahead: the device goes on in time, an
// effect is heard, every command answers at once; once the disk answers again the music comes.
TEST_F(Renderings, TheAudioThreadNeverWaitsOnASlowDisk) {
    struct Disk {
        std::mutex lock;
        std::condition_variable answered;
        bool stalled = true;
        std::thread::id caller;
    };
    auto disk = std::make_shared<Disk>();
    disk->caller = std::this_thread::get_id();
    device_.SetTrackReader([disk](int descriptor, void* buffer, std::size_t bytes, off_t at) {
        // The open's own look at the headers is left alone; every read ahead stalls.
        if (std::this_thread::get_id() != disk->caller) {
            std::unique_lock<std::mutex> guard(disk->lock);
            disk->answered.wait(guard, [&] { return !disk->stalled; });
        }
        return pread(descriptor, buffer, bytes, at);
    });
    auto answer = [disk] {
        {
            std::lock_guard<std::mutex> guard(disk->lock);
            disk->stalled = false;
        }
        disk->answered.notify_all();
    };
    ASSERT_TRUE(device_.Open());
    ASSERT_EQ(Open("VantMusic1.mid"), 1);
    ASSERT_EQ(device_.MusicCommand("play MUSIC from 0 notify"), 1);
    std::this_thread::sleep_for(300ms);
    const long before = FramesHeard();
    const auto start = Clock::now();
    const Bytes wave = Tone(0.2);
    device_.PlayWave(wave.data(), wave.size());
    std::this_thread::sleep_for(600ms);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_GT(double(FramesHeard() - before) / 44100, seconds - 0.25) << "the device fell behind";
    EXPECT_GT(Heard().first, 1000) << "the effect was not heard";

    const auto asked = Clock::now();
    EXPECT_EQ(device_.MusicCommand("stop MUSIC"), 1);
    EXPECT_EQ(device_.MusicCommand("play MUSIC notify"), 1);
    EXPECT_LT(Clock::now() - asked, 100ms);

    answer();
    const long answered = FramesHeard();
    std::this_thread::sleep_for(1000ms);
    EXPECT_GE(FirstSoundAfter(answered + 8820), 0) << "no music once the disk answered";
    EXPECT_EQ(device_.MusicCommand("close all"), 1);
}

// The game's tracks as it is built: each has a rendering that is its own (the device takes
// it with no font to synthesize with), and all eight together fit in 20 MB.
TEST_F(Renderings, EveryTrackHasItsOwnRenderingAndAllFitIn20MB) {
    const fs::path built = BinaryDir() / "share/vantaro/music";
    device_.SetRenderingsDirectory(built.string());
    ASSERT_TRUE(device_.Open());
    std::uintmax_t total = 0;
    for (int n = 1; n <= 8; ++n) {
        const std::string stem = "VantMusic" + std::to_string(n);
        const fs::path midi = SourceDir() / "data" / (stem + ".mid");
        EXPECT_EQ(Open(midi.c_str()), 1) << stem << "'s rendering is not its own";
        total += fs::file_size(built / (stem + ".ogg"));
    }
    EXPECT_LE(total, 20'000'000u);
}

}  // namespace
