// vantaro-loudness: how loud the game's sound effects and music are as a player hears them.
//
//   vantaro-loudness [--font FILE] [--wav DIR] SOUNDS_DIR MUSIC_DIR
//
// Reads the eight effects (SOUNDS_DIR/<number>.wav) and the eight tracks
// (MUSIC_DIR/VantMusic<n>.mid). Each track is rendered through the game's own synthesizer
// settings (platform/desktop/music_synth.h), through FILE or else the soundfont the game
// would choose, and measured as the 16-bit stereo the game sends to the sound card; with
// --wav the renderings are also written there as VantMusic<n>.wav to listen to.
//
// Loudness is ITU-R BS.1770 K-weighted loudness in LUFS. A track's is its gated integrated
// loudness; an effect's is its loudest momentary loudness (a 400 ms window, or the effect's
// whole length when it is shorter), counted on both output channels as it is played. RMS
// and sample peak are in dB below full scale. The last lines give the music's headroom: the
// loudest track's peak and the loudest effect's peak together, which is the most that music
// and an effect playing at once can reach.
//
// Output, one line per sound, fields separated by spaces:
//   soundfont PATH
//   effect NUMBER NAME SECONDS LUFS RMS PEAK
//   track NUMBER NAME SECONDS LUFS RMS PEAK
//   together PEAK
// Exit status 0, or 1 when a file is missing or unreadable, 2 on a usage error.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/desktop/music_synth.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

using Bytes = std::vector<unsigned char>;

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One sound as floating-point frames of `channels` interleaved channels in [-1, 1).
struct Sound {
    int rate = 0, channels = 0;
    std::vector<double> samples;
    std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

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

// ---- ITU-R BS.1770 loudness ----------------------------------------------------------------

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;
    double Run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The K-weighting filter (a high shelf of +4 dB above about 1.7 kHz, then a high pass at
// 38 Hz), designed for any sample rate from its analogue prototype.
void KWeighting(int rate, Biquad& shelf, Biquad& highPass) {
    {
        const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
        const double k = std::tan(Pi * f0 / rate);
        const double vh = std::pow(10.0, gain / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        shelf = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                 (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                 (1.0 - k / q + k * k) / a0};
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(Pi * f0 / rate);
        const double a0 = 1.0 + k / q + k * k;
        highPass = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
}

// The K-weighted power of every frame, summed over the channels (each weighted 1: left and
// right; a mono effect counts twice, once on each side it is heard from).
std::vector<double> WeightedPower(const Sound& sound, int heardChannels) {
    std::vector<double> power(sound.Frames(), 0.0);
    for (int c = 0; c < sound.channels; ++c) {
        Biquad shelf{}, highPass{};
        KWeighting(sound.rate, shelf, highPass);
        for (std::size_t i = 0; i < power.size(); ++i) {
            const double y = highPass.Run(shelf.Run(sound.samples[i * sound.channels + c]));
            power[i] += y * y;
        }
    }
    const double copies = static_cast<double>(heardChannels) / sound.channels;
    for (double& p : power) p *= copies;
    return power;
}

double Lufs(double meanPower) {
    return meanPower > 0.0 ? -0.691 + 10.0 * std::log10(meanPower) : -200.0;
}

// Mean power of each window of `window` frames, stepping by `hop`.
std::vector<double> Blocks(const std::vector<double>& power, std::size_t window, std::size_t hop) {
    std::vector<double> prefix(power.size() + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i) prefix[i + 1] = prefix[i] + power[i];
    std::vector<double> blocks;
    for (std::size_t start = 0; start + window <= power.size(); start += hop)
        blocks.push_back((prefix[start + window] - prefix[start]) / window);
    return blocks;
}

// Gated integrated loudness: 400 ms blocks overlapping by three quarters, an absolute gate
// at -70 LUFS and a relative gate 10 LU below the loudness of the blocks that pass it.
double IntegratedLoudness(const Sound& sound) {
    const std::vector<double> power = WeightedPower(sound, sound.channels);
    const std::size_t window = static_cast<std::size_t>(std::lround(0.4 * sound.rate));
    const std::vector<double> blocks = Blocks(power, window, window / 4);
    auto gatedMean = [&](double gate) {
        double sum = 0.0;
        int count = 0;
        for (double b : blocks) {
            if (Lufs(b) > gate) sum += b, ++count;
        }
        return count > 0 ? sum / count : 0.0;
    };
    const double relativeGate = Lufs(gatedMean(-70.0)) - 10.0;
    return Lufs(gatedMean(std::max(-70.0, relativeGate)));
}

// The loudest momentary loudness of a short sound heard on `heardChannels` channels.
double MomentaryMax(const Sound& sound, int heardChannels) {
    const std::vector<double> power = WeightedPower(sound, heardChannels);
    const std::size_t window =
        std::min(power.size(), static_cast<std::size_t>(std::lround(0.4 * sound.rate)));
    const std::size_t hop = std::max<std::size_t>(1, sound.rate / 100);
    double loudest = 0.0;
    for (double b : Blocks(power, window, hop)) loudest = std::max(loudest, b);
    return Lufs(loudest);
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

struct EffectName {
    int number;
    const char* name;
};
constexpr EffectName Effects[] = {
    {132, "Select"}, {136, "Refuse"},  {142, "Question"},   {143, "Error"},
    {162, "Sorry"},  {163, "Capture"}, {164, "FreeMarble"}, {167, "Sinkhole"},
};

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--font FILE] [--wav DIR] SOUNDS_DIR MUSIC_DIR\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string font, wavDir;
    std::vector<std::string> dirs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--font" || arg == "--wav") && i + 1 < argc) {
            (arg == "--font" ? font : wavDir) = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage(argv[0]);
        } else {
            dirs.push_back(arg);
        }
    }
    if (dirs.size() != 2) return Usage(argv[0]);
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
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "VantMusic" + std::to_string(n);
        const Bytes midi = ReadAll(dirs[1] + "/" + name + ".mid");
        std::vector<std::int16_t> frames;
        if (midi.empty() || font.empty() || !platform::RenderTrack(midi, font, frames)) {
            std::fprintf(stderr, "cannot render %s/%s.mid\n", dirs[1].c_str(), name.c_str());
            ++failures;
            continue;
        }
        if (!wavDir.empty() && !WriteWave(wavDir + "/" + name + ".wav", frames,
                                          platform::MusicChannels, platform::MusicRate)) {
            std::fprintf(stderr, "cannot write %s/%s.wav\n", wavDir.c_str(), name.c_str());
            ++failures;
        }
        Sound sound;
        sound.rate = platform::MusicRate;
        sound.channels = platform::MusicChannels;
        sound.samples.reserve(frames.size());
        for (std::int16_t s : frames) sound.samples.push_back(s / 32768.0);
        const double peak = Peak(sound);
        loudestTrack = std::max(loudestTrack, peak);
        std::printf("track %d %s %.1f %.1f %.1f %.1f\n", n, name.c_str(),
                    static_cast<double>(sound.Frames()) / sound.rate, IntegratedLoudness(sound),
                    Decibels(Rms(sound)), Decibels(peak));
        std::fflush(stdout);
    }
    std::printf("together %.1f\n", Decibels(loudestEffect + loudestTrack));
    return failures == 0 ? 0 : 1;
}
