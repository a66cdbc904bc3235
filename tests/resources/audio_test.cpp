// The game's sounds and music: the formats in which the program and the music
// player take them, their lengths, and that the generators still make exactly the files that
// are committed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "resources/resource_ids.h"
#include "resources/resources.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// A path that cannot be opened gives an empty vector instead of an error, so a caller that must
// tell a missing file from a bad one checks for emptiness itself.
Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts at the highest index and shifts down to the lowest, so the first byte in the file ends up
// least significant: 22 56 00 00 in hex gives 0x5622, or 22050. There is no bounds check here;
// callers make sure that `at + size` lies within `b`. The result holds at most four bytes.
std::uint32_t Little(const Bytes& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

// The mirror image of Little, for MIDI files, which store the most significant byte first: 07 A1
// 20 in hex gives 500000. The caller checks the bounds here too.
std::uint32_t Big(const Bytes& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i) v = (v << 8) | b[at + i];
    return v;
}

// ---- WAVE effects ---------------------------------------------------------------------------

struct Wave {
    int format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
    Bytes samples;
};

// Walks the RIFF chunks; the format chunk must come before the data.
bool ParseWave(const Bytes& b, Wave& wave, std::string& error) {
    // The length test comes first so that the two strings are not built from bytes beyond the end
    // of a short file.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return false;
    }
    // The RIFF size field counts what follows it, which leaves out the four-byte tag and the field
    // itself, hence the 8. The length test above keeps this subtraction from wrapping below zero.
    if (Little(b, 4, 4) != b.size() - 8) {
        error = "RIFF size does not match the file";
        return false;
    }
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk header takes eight bytes, a tag and a length. Fewer than that left at the end stops
    // the walk, and the file is reported as having no data chunk.
    while (at + 8 <= b.size()) {
        std::string id(b.begin() + at, b.begin() + at + 4);
        std::uint32_t size = Little(b, at + 4, 4);
        // Checked before any of the body is read, so the field reads and the copy of the samples
        // below stay inside the file.
        if (at + 8 + size > b.size()) {
            error = "chunk " + id + " runs past the end";
            return false;
        }
        if (id == "fmt ") {
            // The six fields read below fill exactly 16 bytes, from `at + 8` up to `at + 24`. A
            // longer format chunk is accepted and its extra bytes are skipped.
            if (size < 16) {
                error = "short format chunk";
                return false;
            }
            wave.format = Little(b, at + 8, 2);
            wave.channels = Little(b, at + 10, 2);
            wave.rate = Little(b, at + 12, 4);
            wave.byteRate = Little(b, at + 16, 4);
            wave.blockAlign = Little(b, at + 20, 2);
            wave.bits = Little(b, at + 22, 2);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data before format";
                return false;
            }
            wave.samples.assign(b.begin() + at + 8, b.begin() + at + 8 + size);
            // The walk ends with the first data chunk; chunks after it are not examined.
            return true;
        }
        // RIFF pads a chunk of odd length with one byte that its size does not count. A size of 5
        // therefore advances by 8 + 5 + 1 = 14 bytes; without the last term the next tag would be
        // read one byte early.
        at += 8 + size + (size & 1);
    }
    error = "no data chunk";
    return false;
}

// One row of the table below. The id finds both the embedded resource and the committed file
// `<id>.wav`, and the role becomes the last part of the test's name, so it must be unique and made
// of characters gtest accepts there.
struct Effect {
    int id;
    double seconds;
    const char* role;
};

// Drives the WaveEffect tests and also the list of files that the generator test compares, so a
// sound left out here is checked by neither.
const Effect kEffects[] = {
    {SoundSelect, 0.16, "Select"},        {SoundRefuse, 0.40, "Refuse"},
    {SoundQuestion, 2.0, "Question"},     {SoundError, 1.2, "Error"},
    {SoundSorry, 0.31, "Sorry"},          {SoundCapture, 1.0, "Capture"},
    {SoundFreeMarble, 1.0, "FreeMarble"}, {SoundSinkhole, 0.5, "Sinkhole"},
};

class WaveEffect : public testing::TestWithParam<Effect> {
  protected:
    // The effect as the program plays it: from the embedded resources.
    void SetUp() override {
        resources::Blob blob = resources::Wave(GetParam().id);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests below can
        // rely on a parsed `wave_`.
        ASSERT_NE(blob.data, nullptr) << "sound " << GetParam().id << " is not embedded";
        bytes_.assign(blob.data, blob.data + blob.size);
        std::string error;
        ASSERT_TRUE(ParseWave(bytes_, wave_, error)) << error;
    }
    // The whole file including its headers, kept beside the parsed form because the comparison
    // with the committed file is made on raw bytes.
    Bytes bytes_;
    Wave wave_;
};

// The fields must agree with each other as well as with the format: one channel of 8 bits makes a
// block of 1 byte, and 22050 such blocks a second give a byte rate equal to the sample rate.
TEST_P(WaveEffect, IsMonoEightBitPcmAt22050Hz) {
    EXPECT_EQ(wave_.format, 1);
    EXPECT_EQ(wave_.channels, 1);
    EXPECT_EQ(wave_.rate, 22050);
    EXPECT_EQ(wave_.byteRate, 22050);
    EXPECT_EQ(wave_.blockAlign, 1);
    EXPECT_EQ(wave_.bits, 8);
}

TEST_P(WaveEffect, LastsItsLengthWithinFivePercent) {
    // With one byte per sample the byte count is the sample count. An effect of 0.16 s should have
    // 3528 samples, and five percent allows about 176 more or fewer.
    double seconds = wave_.samples.size() / 22050.0;
    EXPECT_NEAR(seconds, GetParam().seconds, GetParam().seconds * 0.05);
}

TEST_P(WaveEffect, FadesInFromAndOutToTrueSilence) {
    const Bytes& s = wave_.samples;
    // The loops below count back from the end by 32 and by 110 samples. The size is unsigned, so
    // on a shorter sound those subtractions could wrap around; the fatal assertion stops the test
    // first.
    ASSERT_GT(s.size(), 200u);
    // Eight-bit WAVE samples are unsigned, so silence is the midpoint 128 and not 0. The distances
    // below are measured from it.
    EXPECT_EQ(s.front(), 128);
    // The tail is faded out before it sinks into the last bits: it ends in exact silence
    // instead of a buzz or a hiss of the lowest step.
    for (std::size_t i = s.size() - 32; i < s.size(); ++i) EXPECT_EQ(s[i], 128) << "sample " << i;
    // No click at the start: the first samples stay close to silence.
    for (int i = 0; i < 8; ++i) EXPECT_LE(std::abs(s[i] - 128), 16) << "sample " << i;
    // Faded out, not cut off: the last 5 ms are near silence on average.
    int tail = 22050 / 200;
    // 22050 / 200 gives 110 samples. The average is an integer division that drops the remainder,
    // so a sum of up to 769 still counts as 6 and 770 is the first to fail.
    long sum = 0;
    for (std::size_t i = s.size() - tail; i < s.size(); ++i) sum += std::abs(s[i] - 128);
    EXPECT_LE(sum / tail, 6);
}

// Catches a program built from an older copy of the sound than the one in the source tree.
TEST_P(WaveEffect, EmbeddedCopyIsTheCommittedFile) {
    fs::path path =
        SourceDir() / "src/resources/sounds" / (std::to_string(GetParam().id) + ".wav");
    EXPECT_EQ(bytes_, ReadAll(path)) << path;
}

INSTANTIATE_TEST_SUITE_P(Sounds, WaveEffect, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<Effect>& info) {
                             return std::string(info.param.role);
                         });

// ---- MIDI music -----------------------------------------------------------------------------

struct Midi {
    // The count declared in the header, which ParseMidi holds against the chunks it really finds.
    int format = 0, trackCount = 0, division = 0;
    // One entry for each track, in file order. Ticks here and below are absolute, counted from the
    // start of the track and not from the previous event.
    std::vector<int> trackEnds;                        // tick of each track's end of track
    std::vector<std::pair<int, std::uint32_t>> tempi;  // tick, microseconds per quarter
    std::vector<std::pair<int, int>> keys;             // sharps or flats, minor
    int barTicks = 0;                                  // from the first time signature
    // Whether a program came before a note is judged inside one track, in file order; a program
    // change in another track does not count.
    std::set<int> channelsWithNotes, channelsWithProgramBeforeNotes;
    // Program numbers as stored, from 0, gathered from all channels and tracks without saying
    // which channel uses which.
    std::set<int> programs;
    struct Note {
        int channel, key, start, end;
        // Compares channel, key, start and end in the order they are declared, and supplies the
        // equality used on whole bars. A new field would become part of both the sorting and the
        // comparison of bars.
        auto operator<=>(const Note&) const = default;
    };
    std::vector<Note> notes;
};

// Reads a variable-length quantity of at most four bytes.
bool ReadVariable(const Bytes& b, std::size_t& at, std::size_t end, std::uint32_t& value) {
    // Each byte adds seven bits, and its top bit says that another follows: 83 60 in hex is 3 *
    // 128 + 96 = 480. It fails if `end` comes first or if the fourth byte still asks for more, and
    // `at` has by then moved past the bytes read.
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end) return false;
        std::uint8_t c = b[at++];
        value = (value << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
    }
    return false;
}

// A strict reader of standard MIDI files: the header, every chunk's declared length, running
// status, end of track as each track's last event, and every note released by then.
bool ParseMidi(const Bytes& b, Midi& midi, std::string& error) {
    // Gives each rejection a single return statement. On failure `midi` keeps whatever was
    // gathered up to that point, so callers use it only after success and pass in a fresh one.
    auto fail = [&](const std::string& why) {
        error = why;
        return false;
    };
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Big(b, 4, 4) != 6)
        return fail("no MThd header of length 6");
    midi.format = Big(b, 8, 2);
    midi.trackCount = Big(b, 10, 2);
    midi.division = Big(b, 12, 2);
    if (midi.format > 2) return fail("unknown format");
    // With the top bit set, the division counts ticks by time-code frames and not by quarter note,
    // which the tempo arithmetic could not use. Zero is refused because Seconds divides by it.
    if (midi.division == 0 || (midi.division & 0x8000)) return fail("division is not in ticks");
    std::size_t at = 14;
    for (int t = 0; t < midi.trackCount; ++t) {
        if (at + 8 > b.size() || std::string(b.begin() + at, b.begin() + at + 4) != "MTrk")
            return fail("track " + std::to_string(t) + ": no MTrk chunk");
        // The declared length alone sets where the track stops. The reads below are held to `end`,
        // so a wrong length shows up as a cut or surplus event.
        std::size_t end = at + 8 + Big(b, at + 4, 4);
        if (end > b.size()) return fail("track " + std::to_string(t) + ": runs past the file");
        at += 8;
        std::uint32_t tick = 0;
        int status = 0;
        bool ended = false;
        // Per channel and key, `sounding` counts the strikes not yet released and `struck` keeps
        // their start ticks, oldest first. Both begin empty with each track, so a note has to be
        // released in the track that struck it.
        std::map<std::pair<int, int>, int> sounding;
        std::map<std::pair<int, int>, std::vector<int>> struck;
        std::set<int> programmed;
        while (at < end) {
            // Tested when another event would begin, so an end of track is accepted only if it
            // uses up the declared length exactly.
            if (ended) return fail("track " + std::to_string(t) + ": events after end of track");
            std::uint32_t delta;
            if (!ReadVariable(b, at, end, delta)) return fail("bad delta time");
            tick += delta;
            if (at >= end) return fail("delta time without event");
            std::uint8_t first = b[at];
            if (first == 0xFF) {
                if (at + 2 > end) return fail("truncated meta event");
                int type = b[at + 1];
                at += 2;
                std::uint32_t length;
                if (!ReadVariable(b, at, end, length) || at + length > end)
                    return fail("bad meta event length");
                // End of track is noted here, but its tick is already final: the delta time before
                // it was added above, so silence after the last note counts towards the length.
                if (type == 0x2F) {
                    if (length != 0) return fail("end of track with data");
                    ended = true;
                    midi.trackEnds.push_back(static_cast<int>(tick));
                } else if (type == 0x51) {
                    if (length != 3) return fail("tempo event of wrong length");
                    midi.tempi.push_back({static_cast<int>(tick), Big(b, at, 3)});
                } else if (type == 0x59) {
                    if (length != 2) return fail("key signature of wrong length");
                    // The first byte is signed, with flats below zero: FF in hex is -1, one flat.
                    // Without the cast it would be read as 255.
                    midi.keys.push_back({static_cast<std::int8_t>(b[at]), b[at + 1]});
                } else if (type == 0x58 && length == 4 && midi.barTicks == 0 && b[at + 1] < 8) {
                    // The second byte is the denominator as a power of two, and the test for less
                    // than 8 keeps the shift small. At 480 ticks a quarter, 6/8 is stored as 6 and
                    // 3, giving 480 * 4 * 6 / 8 = 1440 ticks. Once set, the value stays, so later
                    // time signatures are ignored.
                    midi.barTicks = midi.division * 4 * b[at] / (1 << b[at + 1]);
                }
                at += length;
                // A meta event cancels running status, as does a system exclusive below, so the
                // next channel message must bring its own status byte.
                status = 0;
                continue;
            }
            if (first == 0xF0 || first == 0xF7) {
                ++at;
                std::uint32_t length;
                if (!ReadVariable(b, at, end, length) || at + length > end)
                    return fail("bad system exclusive length");
                at += length;
                status = 0;
                continue;
            }
            if (first >= 0xF0) return fail("system message in a file");
            // A byte below 0x80 is already the first data byte of a message under running status.
            // It is then left unread, so that the code below takes it as data.
            if (first & 0x80) {
                status = first;
                ++at;
            } else if (status == 0) {
                return fail("track " + std::to_string(t) + ": running status without a status");
            }
            int kind = status & 0xF0, channel = status & 0x0F;
            // Program change and channel pressure carry one data byte, the other channel messages
            // two. A wrong size here would throw off the reading of everything after it.
            int size = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (at + size > end) return fail("truncated channel message");
            for (int i = 0; i < size; ++i)
                if (b[at + i] & 0x80) return fail("status byte where data was expected");
            int key = b[at], value = size == 2 ? b[at + 1] : 0;
            at += size;
            if (kind == 0xC0) {
                programmed.insert(channel);
                midi.programs.insert(key);
            }
            // A note-on with velocity 0 means a release. It fails this test and falls into the
            // next branch together with true note-offs, which is how running status can cover both
            // strike and release.
            if (kind == 0x90 && value > 0) {
                ++sounding[{channel, key}];
                struck[{channel, key}].push_back(static_cast<int>(tick));
                midi.channelsWithNotes.insert(channel);
                if (programmed.count(channel)) midi.channelsWithProgramBeforeNotes.insert(channel);
            } else if (kind == 0x80 || kind == 0x90) {
                // The count is compared before it is lowered. A key not seen before is created
                // with 0, so its release is refused just like one release too many.
                if (sounding[{channel, key}]-- == 0) return fail("release of a note never struck");
                auto& starts = struck[{channel, key}];
                // A release ends the oldest strike still open. Strikes of one key at ticks 0 and
                // 240 with releases at 480 and 720 give notes 0-480 and 240-720. Notes are
                // therefore stored in order of release, not of start.
                midi.notes.push_back({channel, key, starts.front(), static_cast<int>(tick)});
                starts.erase(starts.begin());
            }
        }
        if (!ended) return fail("track " + std::to_string(t) + ": no end of track");
        // Released keys stay in the map with a count of 0, so the count is tested and not whether
        // the map is empty.
        for (const auto& [note, count] : sounding)
            if (count != 0) return fail("track " + std::to_string(t) + ": a note still sounds");
    }
    if (at != b.size()) return fail("bytes after the last track");
    return true;
}

// Seconds up to `tick` through the tempo map (120 beats a minute until the first tempo).
double Seconds(const Midi& midi, int tick) {
    // Tempo events were gathered track by track and may be out of time order, so a copy is sorted.
    // The sort is stable so that, of several at one tick, the last in the file takes effect.
    auto tempi = midi.tempi;
    std::stable_sort(tempi.begin(), tempi.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    double seconds = 0.0;
    int at = 0;
    double us = 500000.0;
    for (const auto& [t, tempo] : tempi) {
        if (t >= tick) break;
        // Ticks over division gives quarters, times microseconds per quarter, over a million gives
        // seconds: 960 * 500000 / 480 / 1e6 = 1.0. `us` is a double, so the product does not
        // overflow an int on long tracks.
        seconds += (t - at) * us / midi.division / 1e6;
        at = t;
        us = tempo;
    }
    return seconds + (tick - at) * us / midi.division / 1e6;
}

// Builds a file from raw track bodies, declaring each chunk's length as given (or the true
// length when -1), so that a fixture can lie about one thing at a time.
Bytes Smf(int format, int declaredTracks, const std::vector<Bytes>& bodies,
          const std::vector<long>& lengths = {}) {
    // The last two bytes are the division, 0x01E0 = 480 ticks a quarter. Format and track count
    // are written as one byte each, so they must stay below 256.
    Bytes out{'M',  'T',
              'h',  'd',
              0,    0,
              0,    6,
              0,    static_cast<std::uint8_t>(format),
              0,    static_cast<std::uint8_t>(declaredTracks),
              0x01, 0xE0};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Only the declared number changes; the body is written out in full either way. Tracks
        // beyond the end of `lengths` also get their true length.
        long length = i < lengths.size() && lengths[i] >= 0 ? lengths[i] : bodies[i].size();
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        for (int s = 3; s >= 0; --s) out.push_back(static_cast<std::uint8_t>(length >> (8 * s)));
        out.insert(out.end(), bodies[i].begin(), bodies[i].end());
    }
    return out;
}

// A delta time of 0 followed by the end-of-track event, the shortest body ParseMidi accepts.
const Bytes kEnd{0x00, 0xFF, 0x2F, 0x00};

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(MidiReader, AcceptsRunningStatusAndTimesTempoChanges) {
    // 480 ticks a quarter: one second at 120, then tempo doubles at tick 960; the note and
    // its release share one status byte.
    Bytes conductor = Join({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20},
                            {0x87, 0x40, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90},
                            {0x87, 0x40, 0xFF, 0x2F, 0x00}});
    // Program 5 on channel 0, then key 60 struck at tick 0. The bytes 83 60 wait 480 ticks, and
    // `60, 0` without a status byte releases the key by velocity 0.
    Bytes notes = Join({{0x00, 0xC0, 0x05, 0x00, 0x90, 60, 80, 0x83, 0x60, 60, 0}, kEnd});
    Midi midi;
    std::string error;
    ASSERT_TRUE(ParseMidi(Smf(1, 2, {conductor, notes}), midi, error)) << error;
    ASSERT_EQ(midi.trackEnds.size(), 2u);
    EXPECT_EQ(midi.trackEnds[0], 1920);
    // The first 960 ticks are two quarters of 500000 microseconds, or 1.0 s; the other 960 are two
    // quarters of 250000, or 0.5 s.
    EXPECT_DOUBLE_EQ(Seconds(midi, 1920), 1.5);
    EXPECT_EQ(midi.channelsWithProgramBeforeNotes, std::set<int>{0});
}

TEST(MidiReader, RejectsMalformedFiles) {
    // Struck and released properly but without an end of track, so when used alone that omission
    // is the only thing wrong with it.
    Bytes note = {0x00, 0x90, 60, 80, 0x60, 60, 0};
    // Each fixture breaks one rule. With a declared length of 5, for instance, the track would end
    // at byte 27 of a 26-byte file; with 3, it ends before the length byte of the end-of-track
    // event.
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"track count larger than the chunks", Smf(1, 2, {kEnd})},
        {"declared length longer than the track", Smf(1, 1, {kEnd}, {5})},
        {"declared length shorter: end of track cut", Smf(1, 1, {kEnd}, {3})},
        {"no end of track", Smf(1, 1, {note})},
        {"events after end of track", Smf(1, 1, {Join({kEnd, note})})},
        {"running status at the start", Smf(1, 1, {Join({{0x00, 60, 80}, kEnd})})},
        {"running status after a meta event",
         Smf(1, 1, {Join({{0x00, 0x90, 60, 80, 0x00, 0xFF, 0x01, 0x00, 0x10, 60, 0}, kEnd})})},
        {"a note left sounding", Smf(1, 1, {Join({{0x00, 0x90, 60, 80}, kEnd})})},
        {"bytes after the last track", Join({Smf(1, 1, {kEnd}), {0x00}})},
    };
    for (const Case& c : cases) {
        Midi midi;
        std::string error;
        EXPECT_FALSE(ParseMidi(c.file, midi, error)) << c.what;
    }
}

class MusicTrack : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        path_ = SourceDir() / "data" / ("VantMusic" + std::to_string(GetParam()) + ".mid");
        Bytes bytes = ReadAll(path_);
        // ReadAll returns nothing for a missing file, so this reports the absence as such before
        // the parser could complain about a header.
        ASSERT_FALSE(bytes.empty()) << path_;
        std::string error;
        ASSERT_TRUE(ParseMidi(bytes, midi_, error)) << path_ << ": " << error;
    }
    fs::path path_;
    Midi midi_;
};

TEST_P(MusicTrack, IsAStandardMidiFileOfSeveralTracks) {
    EXPECT_EQ(midi_.format, 1);
    EXPECT_GE(midi_.trackCount, 3);
    EXPECT_FALSE(midi_.channelsWithNotes.empty());
}

TEST_P(MusicTrack, LastsOneToThreeMinutes) {
    // Tracks may end at different ticks; the piece lasts until the latest of them.
    int end = *std::max_element(midi_.trackEnds.begin(), midi_.trackEnds.end());
    double seconds = Seconds(midi_, end);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);
}

TEST_P(MusicTrack, ChoosesAnInstrumentForEveryMelodicChannel) {
    std::set<int> melodic = midi_.channelsWithNotes;
    // Channels are counted from 0 here, so 9 is MIDI channel 10, which General MIDI reserves for
    // drums and which needs no program change. The message below adds 1 for the same reason.
    melodic.erase(9);  // percussion
    for (int channel : melodic)
        EXPECT_TRUE(midi_.channelsWithProgramBeforeNotes.count(channel))
            << "channel " << channel + 1 << " plays before any program change";
}

// Range leaves out its upper bound, so this makes tracks 1 to 8.
INSTANTIATE_TEST_SUITE_P(Playlist, MusicTrack, testing::Range(1, 9));

// Track `n` of the playlist, as committed.
testing::AssertionResult ReadTrack(int n, Midi& midi) {
    const fs::path path = SourceDir() / "data" / ("VantMusic" + std::to_string(n) + ".mid");
    std::string error;
    // Returned as an AssertionResult so that ASSERT_TRUE in the tests prints the path and the
    // parser's reason, not just that something was false.
    if (ParseMidi(ReadAll(path), midi, error)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << path << ": " << error;
}

TEST(Playlist, TracksDifferInTempoAndKey) {
    std::set<std::uint32_t> tempi;
    std::set<std::pair<int, int>> keys;
    for (int n = 1; n <= 8; ++n) {
        Midi midi;
        ASSERT_TRUE(ReadTrack(n, midi));
        ASSERT_FALSE(midi.tempi.empty());
        ASSERT_FALSE(midi.keys.empty());
        // Only the first tempo and key in file order stand for the track. A set drops duplicates,
        // so a size of 8 below means that all eight differ.
        tempi.insert(midi.tempi.front().second);
        keys.insert(midi.keys.front());
    }
    EXPECT_EQ(tempi.size(), 8u);
    EXPECT_EQ(keys.size(), 8u);
}

// Eight tracks that do not sound like one: no eight bars of any track come back exactly
// (every part, every note's pitch, place and length; a repeat is always varied), and no two
// tracks are played by the same band.
TEST(Playlist, EachTrackIsAPieceOfItsOwn) {
    std::vector<std::set<int>> bands;
    for (int n = 1; n <= 8; ++n) {
        Midi midi;
        ASSERT_TRUE(ReadTrack(n, midi));
        ASSERT_GT(midi.barTicks, 0) << n << ": no time signature";
        // The notes of each bar, counted from the first bar line after one beat of lead-in.
        const int lead = midi.division;
        int last = 0;
        for (const auto& note : midi.notes) last = std::max(last, note.start);
        // Counts bars up to the one in which the last note starts. With a lead of 480 and bars of
        // 1920 ticks, a last start at 4320 gives 3840 / 1920 + 1 = 3.
        const int bars = (last - lead) / midi.barTicks + 1;
        std::vector<std::vector<Midi::Note>> perBar(bars);
        for (const auto& note : midi.notes) {
            // Notes struck during the lead-in would come out negative; they are put into the first
            // bar, where their relative start stays below zero.
            const int bar = std::max(0, note.start - lead) / midi.barTicks;
            Midi::Note relative = note;
            // Makes positions relative to the bar so that bars from different places can be
            // compared. A note at tick 2400 falls in bar 1 and starts at 2400 - 480 - 1920 = 0.
            relative.start -= lead + bar * midi.barTicks;
            relative.end -= lead + bar * midi.barTicks;
            perBar[bar].push_back(relative);
        }
        // Notes arrive track by track in order of release. Sorting makes two bars with the same
        // notes equal whatever order the file gave them.
        for (auto& bar : perBar) std::sort(bar.begin(), bar.end());
        constexpr int Span = 8;
        // Compares stretches that start on any bar but do not overlap, since the second begins at
        // least eight bars after the first. A track of fewer than 16 bars has no such pair.
        for (int a = 0; a + Span <= bars; ++a)
            for (int b = a + Span; b + Span <= bars; ++b) {
                bool same = true;
                for (int k = 0; k < Span && same; ++k) same = perBar[a + k] == perBar[b + k];
                EXPECT_FALSE(same) << "track " << n << ": bars " << a + 1 << "-" << a + Span
                                   << " come back unchanged at bar " << b + 1;
            }
        // A band is the set of programs used; two tracks with the same instruments on different
        // channels would count as the same band.
        bands.push_back(midi.programs);
    }
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            EXPECT_NE(bands[a], bands[b]) << "tracks " << a + 1 << " and " << b + 1;
}

// ---- loudness as a player hears it ----------------------------------------------------------

// What tools/audio's loudness tool prints for the committed effects and tracks.
struct Loudness {
    struct Sound {
        double seconds, lufs, rms, peak;
    };
    std::string font;
    std::map<std::string, Sound> effects;  // by name
    std::vector<Sound> tracks;
    // Stays 0.0 if the tool prints no such line, and the test wants it strictly below zero, so a
    // missing figure fails rather than passes.
    double together = 0.0;
};

bool Measure(const std::string& font, Loudness& out, std::string& error) {
    const fs::path tool = BinaryDir() / "tools/audio/vantaro-loudness";
    if (!fs::exists(tool)) {
        error = tool.string() + " has not been built";
        return false;
    }
    const ProcessResult run =
        RunProcess({tool.string(), "--font", font, (SourceDir() / "src/resources/sounds").string(),
                    (SourceDir() / "data").string()});
    if (run.exitCode != 0) {
        error = tool.string() + " failed: " + run.err;
        return false;
    }
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        char name[64], text[400];
        int number;
        Loudness::Sound s;
        // A line belongs to a pattern only if all its values were read, hence the 6. The widths 63
        // and 399 leave room for the terminating zero in the buffers. Lines that match no pattern
        // are skipped, and tracks are kept in the order printed.
        if (std::sscanf(line.c_str(), "effect %d %63s %lf %lf %lf %lf", &number, name, &s.seconds,
                        &s.lufs, &s.rms, &s.peak) == 6) {
            out.effects[name] = s;
        } else if (std::sscanf(line.c_str(), "track %d %63s %lf %lf %lf %lf", &number, name,
                               &s.seconds, &s.lufs, &s.rms, &s.peak) == 6) {
            out.tracks.push_back(s);
        } else if (std::sscanf(line.c_str(), "together %lf", &out.together) == 1) {
        } else if (std::sscanf(line.c_str(), "soundfont %399s", text) == 1) {
            out.font = text;
        }
    }
    return true;
}

// The General MIDI soundfonts the game may play through, the one it prefers first.
const char* const kFonts[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                              "/usr/share/sounds/sf2/TimGM6mb.sf2"};

class HeardThrough : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // A machine without this soundfont skips the test instead of failing it.
        if (!fs::exists(GetParam())) GTEST_SKIP() << GetParam() << " is not installed";
        std::string error;
        ASSERT_TRUE(Measure(GetParam(), heard_, error)) << error;
        // Effects are keyed by name, so two lines with one name would count once and be noticed
        // here.
        ASSERT_EQ(heard_.effects.size(), 8u);
        ASSERT_EQ(heard_.tracks.size(), 8u);
    }
    Loudness heard_;
};

// One rendering per soundfont serves every check: it takes a while.
TEST_P(HeardThrough, MusicUnderTheEffectsAndEffectsInProportion) {
    // Every track at the same level, and the loudest moment of any track with the loudest
    // effect on top below full scale.
    double quietest = 0.0, loudest = -100.0;
    // The starting values lie at the far ends of the expected range, so the first track replaces
    // both. This relies on levels between -100 and 0.
    for (std::size_t i = 0; i < heard_.tracks.size(); ++i) {
        const double lufs = heard_.tracks[i].lufs;
        EXPECT_NEAR(lufs, -20.0, 2.0) << "track " << i + 1;
        quietest = std::min(quietest, lufs);
        loudest = std::max(loudest, lufs);
    }
    // Narrower than the check on each track: -21.5 and -18.5 are both within 2 of -20, yet they
    // differ by 3 and fail here.
    EXPECT_LE(loudest - quietest, 2.0);
    EXPECT_LT(heard_.together, 0.0);

    // The effects balanced by loudness, the events of the game at least as loud as the
    // refusals, and each of them above the music.
    double softestEffect = 0.0, loudestEffect = -100.0;
    for (const auto& [name, e] : heard_.effects) {
        softestEffect = std::min(softestEffect, e.lufs);
        loudestEffect = std::max(loudestEffect, e.lufs);
        EXPECT_LT(e.peak, -1.0) << name;
        // Compared with the loudest track, not the average, so the loop over the tracks has to run
        // first.
        EXPECT_GT(e.lufs, loudest) << name << " is not heard over the music";
    }
    EXPECT_LE(loudestEffect - softestEffect, 6.0);
    // The softest event is held against the loudest refusal, which covers all pairs of the two
    // groups with one comparison. `at` throws if the tool did not report one of these names.
    double softestEvent = 0.0, loudestScolding = -100.0;
    for (const char* name : {"Capture", "FreeMarble", "Sinkhole"})
        softestEvent = std::min(softestEvent, heard_.effects.at(name).lufs);
    for (const char* name : {"Refuse", "Sorry", "Error"})
        loudestScolding = std::max(loudestScolding, heard_.effects.at(name).lufs);
    EXPECT_GE(softestEvent, loudestScolding);
}

INSTANTIATE_TEST_SUITE_P(Soundfonts, HeardThrough, testing::ValuesIn(kFonts),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string name = fs::path(info.param).stem().string();
                             std::string id;
                             // gtest accepts only letters, digits and underscores in a test name.
                             // Everything but letters and digits is dropped, so FluidR3_GM becomes
                             // FluidR3GM. The cast is needed because isalnum is undefined for
                             // negative char values.
                             for (char c : name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) id += c;
                             return id;
                         });

// ---- the generators -------------------------------------------------------------------------

TEST(AudioGenerators, RemakeTheCommittedFilesByteForByte) {
    fs::path tools = BinaryDir() / "tools/audio";
    const TempDir scratch("audio");
    const fs::path& dir = scratch.Path();
    for (const char* tool : {"vantaro-sfx", "vantaro-music"}) {
        ASSERT_TRUE(fs::exists(tools / tool)) << (tools / tool) << " has not been built";
        // Both generators write into the same scratch directory, and each must exit with 0 before
        // any comparison, so a crash is reported with the tool's own error output.
        const ProcessResult run = RunProcess({(tools / tool).string(), dir.string()});
        ASSERT_EQ(run.exitCode, 0) << tool << ": " << run.err;
    }
    for (const Effect& e : kEffects) {
        std::string name = std::to_string(e.id) + ".wav";
        // Compares whole files, headers included, so a change to a generator must be committed
        // together with the files it makes.
        EXPECT_EQ(ReadAll(dir / name), ReadAll(SourceDir() / "src/resources/sounds" / name))
            << name;
    }
    for (int n = 1; n <= 8; ++n) {
        std::string name = "VantMusic" + std::to_string(n) + ".mid";
        EXPECT_EQ(ReadAll(dir / name), ReadAll(SourceDir() / "data" / name)) << name;
    }
}

}  // namespace
