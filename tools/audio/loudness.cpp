// vantaro-loudness: how loud the game's sound effects and music are as a player hears them.
//
//   vantaro-loudness [--font FILE] [--wav DIR] [--compare DIR] SOUNDS_DIR MUSIC...
//
// Reads the eight effects (SOUNDS_DIR/<number>.wav) and the tracks: each MUSIC argument is a
// directory, for its VantMusic1.mid to VantMusic8.mid, or a MIDI file. Each track is
// rendered through the game's own synthesizer settings (platform/desktop/music_synth.h),
// through FILE or else the soundfont the game would choose, and measured as the 16-bit
// stereo the game sends to the sound card; with --wav the renderings are also written there
// (as <name>.wav) to listen to.
//
// Loudness is ITU-R BS.1770 K-weighted loudness in LUFS. A track's is its gated integrated
// loudness; an effect's is its loudest momentary loudness (a 400 ms window, or the effect's
// whole length when it is shorter), counted on both output channels as it is played. RMS
// and sample peak are in dB below full scale. The last lines give the music's headroom: the
// loudest track's peak and the loudest effect's peak together, which is the most that music
// and an effect playing at once can reach.
//
// With --compare, each track's rendering the game is built with (DIR/<name>.ogg) is decoded
// as the game decodes it and set beside the live rendering: its loudness and how far it lies
// from the live one, how many frames longer it is, and what the compression changed (the
// rendering less the live one, K-weighted): over the whole track, and in its worst 400 ms
// window, in LU under the music there (a dropout, a click or a time shift would come up to
// the music's own level), the same below 8 kHz (where a codec's artefacts are heard first; above
// it the encoder stands noise of the same spectrum in for some detail, which changes the wave
// but not the sound), and how many of its samples sit at full scale.
//
// Output, one line per sound, fields separated by spaces:
//   soundfont PATH
//   effect NUMBER NAME SECONDS LUFS RMS PEAK
//   track NUMBER NAME SECONDS LUFS RMS PEAK       (NUMBER counts from 1 in the order given)
//   together PEAK
//   rendering NUMBER NAME LUFS LIVE_LU_DIFFERENCE EXTRA_FRAMES CHANGE_LU WORST_WINDOW_LU
//             WORST_WINDOW_BELOW_8KHZ_LU CLIPPED
// Exit status 0, or 1 when a file is missing or unreadable, 2 on a usage error.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "bs1770.h"
#include "platform/desktop/music_synth.h"
#include "resources/resource_ids.h"

namespace {

using bs1770::IntegratedLoudness;
using bs1770::MomentaryMax;
using bs1770::Sound;
using Bytes = std::vector<unsigned char>;

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t Little(const Bytes& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | b[at + i];
    return v;
}

// A PCM WAVE file of 8-bit unsigned or 16-bit signed samples.
bool ReadWave(const std::string& path, Sound& sound) {
    const Bytes b = ReadAll(path);
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = Little(b, at + 4, 4);
        if (size > b.size() - at - 8) return false;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (Little(b, at + 8, 2) != 1) return false;
            sound.channels = static_cast<int>(Little(b, at + 10, 2));
            sound.rate = static_cast<int>(Little(b, at + 12, 4));
            bits = static_cast<int>(Little(b, at + 22, 2));
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (sound.channels <= 0 || (bits != 8 && bits != 16)) return false;
            const std::size_t begin = at + 8;
            if (bits == 8) {
                for (std::size_t i = 0; i < size; ++i)
                    sound.samples.push_back((b[begin + i] - 128) / 128.0);
            } else {
                for (std::size_t i = 0; i + 1 < size; i += 2)
                    sound.samples.push_back(
                        static_cast<std::int16_t>(Little(b, begin + i, 2)) / 32768.0);
            }
            return true;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

double Decibels(double v) {
    return v > 0.0 ? 20.0 * std::log10(v) : -200.0;
}

double Rms(const Sound& sound) {
    double sum = 0.0;
    for (double s : sound.samples) sum += s * s;
    return sound.samples.empty() ? 0.0 : std::sqrt(sum / sound.samples.size());
}

double Peak(const Sound& sound) {
    double peak = 0.0;
    for (double s : sound.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

bool WriteWave(const std::string& path, const std::vector<std::int16_t>& frames, int channels,
               int rate) {
    std::vector<unsigned char> out;
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    const auto dataBytes = static_cast<std::uint32_t>(frames.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put(36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (std::int16_t s : frames) put(static_cast<std::uint16_t>(s), 2);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && ok;
}

// Decodes an Ogg Vorbis file into 16-bit frames, as the game does.
std::size_t FileRead(void* into, std::size_t size, std::size_t count, void* file) {
    return std::fread(into, size, count, static_cast<std::FILE*>(file));
}
int FileSeek(void* file, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<std::FILE*>(file), off_t(offset), whence);
}
long FileTell(void* file) {
    return static_cast<long>(ftello(static_cast<std::FILE*>(file)));
}

bool DecodeVorbis(const std::string& path, std::vector<std::int16_t>& frames) {
    frames.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    OggVorbis_File vorbis;
    const ov_callbacks callbacks = {&FileRead, &FileSeek, nullptr, &FileTell};
    bool ok = ov_open_callbacks(file, &vorbis, nullptr, 0, callbacks) == 0;
    if (ok) {
        char buffer[16384];
        int section = 0;
        for (long got; (got = ov_read(&vorbis, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;) {
            if (got == OV_HOLE) continue;
            if (got < 0) {
                ok = false;
                break;
            }
            const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
            frames.insert(frames.end(), samples, samples + got / 2);
        }
        ov_clear(&vorbis);
    }
    std::fclose(file);
    return ok && !frames.empty();
}

Sound ToSound(const std::vector<std::int16_t>& frames) {
    Sound sound;
    sound.rate = platform::MusicRate;
    sound.channels = platform::MusicChannels;
    sound.samples.reserve(frames.size());
    for (std::int16_t v : frames) sound.samples.push_back(v / 32768.0);
    return sound;
}

// How a rendering differs from the live one (see the top of the file).
struct Comparison {
    double lufs = 0.0, extraFrames = 0.0, change = 0.0, worst = -200.0, clipped = 0.0;
    double worstLow = -200.0;  // the worst window of what changed below 8 kHz
};

// `sound` through a fourth-order low-pass at `corner` Hz (two second-order Butterworth
// sections), channel by channel.
Sound LowPass(const Sound& sound, double corner) {
    const double w = 2.0 * M_PI * corner / sound.rate, alpha = std::sin(w) / std::sqrt(2.0);
    const double a0 = 1.0 + alpha, c = std::cos(w);
    Sound out = sound;
    for (int channel = 0; channel < sound.channels; ++channel) {
        for (int pass = 0; pass < 2; ++pass) {
            bs1770::Biquad f{(1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0,
                             -2.0 * c / a0, (1.0 - alpha) / a0};
            for (std::size_t i = channel; i < out.samples.size(); i += out.channels)
                out.samples[i] = f.Run(out.samples[i]);
        }
    }
    return out;
}

// The worst 400 ms window of `change` in LU under `music` there, where the music is heard.
double WorstWindow(const Sound& music, const Sound& change) {
    const std::size_t window = static_cast<std::size_t>(std::lround(0.4 * music.rate));
    const std::vector<double> a =
        bs1770::Blocks(bs1770::WeightedPower(music, music.channels), window, window / 4);
    const std::vector<double> b =
        bs1770::Blocks(bs1770::WeightedPower(change, change.channels), window, window / 4);
    double worst = -200.0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (bs1770::Lufs(a[i]) > -50.0)
            worst = std::max(worst, bs1770::Lufs(b[i]) - bs1770::Lufs(a[i]));
    }
    return worst;
}

Comparison Compare(const Sound& live, const std::vector<std::int16_t>& rendered) {
    Comparison c;
    const Sound heard = ToSound(rendered);
    c.lufs = bs1770::IntegratedLoudness(heard);
    c.extraFrames = double(heard.Frames()) - double(live.Frames());
    for (std::int16_t v : rendered) c.clipped += (v >= 32767 || v <= -32768) ? 1 : 0;
    Sound change = live;
    const std::size_t common = std::min(live.samples.size(), heard.samples.size());
    change.samples.resize(common);
    for (std::size_t i = 0; i < common; ++i) change.samples[i] = heard.samples[i] - live.samples[i];
    c.change = bs1770::IntegratedLoudness(change) - bs1770::IntegratedLoudness(live);
    c.worst = WorstWindow(live, change);
    c.worstLow = WorstWindow(live, LowPass(change, 8000.0));
    return c;
}

struct EffectName {
    int number;
    const char* name;
};
constexpr EffectName Effects[] = {
    {SoundSelect, "Select"}, {SoundRefuse, "Refuse"},   {SoundQuestion, "Question"},
    {SoundError, "Error"},   {SoundSorry, "Sorry"},     {SoundCapture, "Capture"},
    {SoundFreeMarble, "FreeMarble"}, {SoundSinkhole, "Sinkhole"},
};

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--font FILE] [--wav DIR] SOUNDS_DIR MUSIC...\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string font, wavDir, compareDir;
    std::vector<std::string> dirs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--font" || arg == "--wav" || arg == "--compare") && i + 1 < argc) {
            (arg == "--font" ? font : arg == "--wav" ? wavDir : compareDir) = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage(argv[0]);
        } else {
            dirs.push_back(arg);
        }
    }
    if (dirs.size() < 2) return Usage(argv[0]);
    std::vector<std::string> tracks;
    for (std::size_t i = 1; i < dirs.size(); ++i) {
        const std::string& m = dirs[i];
        if (m.size() > 4 && m.compare(m.size() - 4, 4, ".mid") == 0) {
            tracks.push_back(m);
        } else {
            for (int n = 1; n <= 8; ++n) tracks.push_back(m + "/VantMusic" + std::to_string(n) + ".mid");
        }
    }
    if (font.empty()) {
        const std::vector<std::string> candidates = platform::SoundFontCandidates("/");
        if (!candidates.empty()) font = candidates.front();
    }

    int failures = 0;
    double loudestEffect = 0.0, loudestTrack = 0.0;
    for (const EffectName& e : Effects) {
        Sound sound;
        const std::string path = dirs[0] + "/" + std::to_string(e.number) + ".wav";
        if (!ReadWave(path, sound) || sound.Frames() == 0) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            ++failures;
            continue;
        }
        const double peak = Peak(sound);
        loudestEffect = std::max(loudestEffect, peak);
        std::printf("effect %d %s %.2f %.1f %.1f %.1f\n", e.number, e.name,
                    static_cast<double>(sound.Frames()) / sound.rate,
                    MomentaryMax(sound, platform::MusicChannels), Decibels(Rms(sound)),
                    Decibels(peak));
    }

    std::printf("soundfont %s\n", font.empty() ? "none" : font.c_str());
    // The tracks render side by side, a few at a time, each in a process of its own: two
    // synthesizers in one process share the soundfont's sample cache, which is not safe to
    // load into from two threads. Their lines come out in order.
    struct Result {
        bool ok = false;
        double seconds = 0.0, lufs = 0.0, rms = 0.0, peak = 0.0;
        bool compared = false;
        Comparison rendering;
        std::string error;
    };
    const int count = static_cast<int>(tracks.size());
    std::vector<Result> results(count);
    auto nameOf = [&](int i) {
        std::string name = tracks[i].substr(tracks[i].rfind('/') + 1);
        return name.substr(0, name.size() - 4);
    };
    auto measure = [&](int i) {
        Result r;
        const std::string name = nameOf(i);
        const Bytes midi = ReadAll(tracks[i]);
        std::vector<std::int16_t> frames;
        if (midi.empty() || font.empty() || !platform::RenderTrack(midi, font, frames)) {
            r.error = "cannot render " + tracks[i];
            return r;
        }
        if (!wavDir.empty() && !WriteWave(wavDir + "/" + name + ".wav", frames,
                                          platform::MusicChannels, platform::MusicRate)) {
            r.error = "cannot write " + wavDir + "/" + name + ".wav";
            return r;
        }
        const Sound sound = ToSound(frames);
        if (!compareDir.empty()) {
            std::vector<std::int16_t> rendered;
            if (!DecodeVorbis(compareDir + "/" + name + ".ogg", rendered)) {
                r.error = "cannot decode " + compareDir + "/" + name + ".ogg";
                return r;
            }
            r.compared = true;
            r.rendering = Compare(sound, rendered);
        }
        r.ok = true;
        r.seconds = static_cast<double>(sound.Frames()) / sound.rate;
        r.lufs = IntegratedLoudness(sound);
        r.rms = Decibels(Rms(sound));
        r.peak = Peak(sound);
        return r;
    };
    struct Worker {
        pid_t pid;
        int pipe;
        int track;
    };
    std::vector<Worker> running;
    auto collect = [&](const Worker& w) {
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = read(w.pipe, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        close(w.pipe);
        int status = 0;
        waitpid(w.pid, &status, 0);
        Result& r = results[w.track];
        Comparison& c = r.rendering;
        const int fields = std::sscanf(text.c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf",
                                       &r.seconds, &r.lufs, &r.rms, &r.peak, &c.lufs,
                                       &c.extraFrames, &c.change, &c.worst, &c.clipped,
                                       &c.worstLow);
        if (fields == 4 || fields == 10) {
            r.ok = true;
            r.compared = fields == 10;
        } else {
            r.error = text.empty() ? "cannot render " + tracks[w.track] : text;
        }
    };
    const int parallel = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(running.size()) == parallel) {
            collect(running.front());
            running.erase(running.begin());
        }
        std::fflush(nullptr);
        int ends[2];
        if (pipe(ends) != 0) {
            results[i].error = "cannot make a pipe";
            continue;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            const Result r = measure(i);
            char line[256];
            const Comparison& c = r.rendering;
            const int n =
                !r.ok ? std::snprintf(line, sizeof line, "%s", r.error.c_str())
                : r.compared
                    ? std::snprintf(line, sizeof line, "%.6f %.6f %.6f %.9f %.6f %.0f %.6f %.6f %.0f %.6f",
                                    r.seconds, r.lufs, r.rms, r.peak, c.lufs, c.extraFrames,
                                    c.change, c.worst, c.clipped, c.worstLow)
                    : std::snprintf(line, sizeof line, "%.6f %.6f %.6f %.9f", r.seconds, r.lufs,
                                    r.rms, r.peak);
            ssize_t ignored = write(ends[1], line, static_cast<std::size_t>(std::max(0, n)));
            (void)ignored;
            _exit(0);
        }
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            results[i] = measure(i);  // no process to spare: here, one after the other
            continue;
        }
        running.push_back({pid, ends[0], i});
    }
    for (const Worker& w : running) collect(w);
    for (int i = 0; i < count; ++i) {
        const Result& r = results[i];
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", r.error.c_str());
            ++failures;
            continue;
        }
        loudestTrack = std::max(loudestTrack, r.peak);
        std::printf("track %d %s %.1f %.1f %.1f %.1f\n", i + 1, nameOf(i).c_str(), r.seconds,
                    r.lufs, r.rms, Decibels(r.peak));
    }
    std::printf("together %.1f\n", Decibels(loudestEffect + loudestTrack));
    for (int i = 0; i < count; ++i) {
        const Result& r = results[i];
        if (!r.ok || !r.compared) continue;
        const Comparison& c = r.rendering;
        std::printf("rendering %d %s %.2f %+.2f %.0f %.1f %.1f %.1f %.0f\n", i + 1,
                    nameOf(i).c_str(), c.lufs, c.lufs - r.lufs, c.extraFrames, c.change, c.worst,
                    c.worstLow, c.clipped);
    }
    return failures == 0 ? 0 : 1;
}
