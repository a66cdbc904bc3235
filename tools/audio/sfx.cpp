// vantaro-sfx: synthesises the game's eight sound effects and writes them as
// <outdir>/<number>.wav (mono, 8-bit unsigned PCM, 22050 Hz).
//
// Everything is made from sine partials, band-limited tones, filtered noise from a fixed
// linear congruential generator, and envelopes, so the output is the same on every run.
// Each effect is brought to its own loudness (ITU-R BS.1770, as the loudness tool measures
// it), so that the rewards of the game sound at least as loud as the refusals and no effect
// stands out; a gentle limiter keeps every peak under a ceiling low enough that music and
// the loudest effect together never reach full scale. Short raised-cosine fades start and
// end each effect exactly on the 8-bit midpoint, a decaying tail is faded out before it
// sinks into the last bits, and the 8-bit samples are dithered with the noise pushed up in
// frequency, so quiet passages neither buzz nor hiss.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bs1770.h"
#include "resources/resource_ids.h"

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2.0 * Pi;

using Signal = std::vector<double>;

// Sample count for a length in seconds, rounded to an even number so the RIFF data chunk
// never needs a pad byte.
int SamplesFor(double seconds) {
    int n = static_cast<int>(std::lround(seconds * Rate));
    return n + (n & 1);
}

// A fixed white-noise source in [-1, 1).
struct Noise {
    std::uint32_t state;
    explicit Noise(std::uint32_t seed) : state(seed) {}
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

// State-variable filter (trapezoidal form): stable under sweeping cutoffs.
struct Filter {
    double ic1 = 0.0, ic2 = 0.0;
    double low = 0.0, band = 0.0, high = 0.0;
    void Run(double x, double cutoff, double q) {
        cutoff = std::clamp(cutoff, 20.0, Rate * 0.45);
        double g = std::tan(Pi * cutoff / Rate);
        double k = 1.0 / q;
        double a1 = 1.0 / (1.0 + g * (g + k));
        double a2 = g * a1;
        double a3 = g * a2;
        double v3 = x - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        low = v2;
        band = v1;
        high = x - k * v1 - v2;
    }
};

// Attack-decay envelope: a smooth rise over `attack` seconds into an exponential decay with
// time constant `decay`. Zero before t = 0.
double Strike(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    double rise = t < attack ? 0.5 - 0.5 * std::cos(Pi * t / attack) : 1.0;
    return rise * std::exp(-t / decay);
}

// A gate with smooth edges: 0 outside [start, end], raised-cosine ramps of `ramp` seconds.
double Gate(double t, double start, double end, double ramp) {
    if (t <= start || t >= end) return 0.0;
    double a = std::min(1.0, (t - start) / ramp);
    double b = std::min(1.0, (end - t) / ramp);
    double v = std::min(a, b);
    return 0.5 - 0.5 * std::cos(Pi * v);
}

// A struck bell-like note: inharmonic partials that die away faster the higher they are.
struct Partial {
    double ratio, level, decay;
};

void AddBell(Signal& s, double start, double freq, double level, const Partial* partials, int count,
             double attack) {
    int first = static_cast<int>(start * Rate);
    for (int i = std::max(first, 0); i < static_cast<int>(s.size()); ++i) {
        double t = static_cast<double>(i - first) / Rate;
        double v = 0.0;
        for (int p = 0; p < count; ++p) {
            double f = freq * partials[p].ratio;
            if (f >= Rate * 0.45) continue;
            v += partials[p].level * Strike(t, attack, partials[p].decay) * std::sin(TwoPi * f * t);
        }
        s[i] += level * v;
    }
}

// Band-limited tone of the given harmonic amplitudes, with its own phase accumulator so the
// pitch may glide. `pitch(t)` and `amp(t)` are evaluated per sample.
template <typename Pitch, typename Amp>
void AddTone(Signal& s, const double* harmonics, int count, Pitch pitch, Amp amp) {
    double phase = 0.0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        double t = static_cast<double>(i) / Rate;
        double f = pitch(t);
        double a = amp(t);
        if (a != 0.0) {
            double v = 0.0;
            for (int h = 0; h < count; ++h) {
                if (f * (h + 1) >= Rate * 0.45) break;
                v += harmonics[h] * std::sin(phase * (h + 1));
            }
            s[i] += a * v;
        }
        phase += TwoPi * f / Rate;
        if (phase > TwoPi * 64.0) phase -= TwoPi * 64.0;
    }
}

// The highest sample any effect may reach: with the loudest moment of the music on top
// (about -5 dBFS, see tools/audio/loudness) it stays below full scale.
constexpr double Ceiling = 0.40;

// The loudest momentary loudness of an effect as heard on both output channels.
double Loudness(const Signal& s) {
    bs1770::Sound sound;
    sound.rate = Rate;
    sound.channels = 1;
    sound.samples = s;
    return bs1770::MomentaryMax(sound, 2);
}

// A limiter that looks ahead: the gain falls before a peak so that no sample passes the
// ceiling, and it recovers over `release` seconds.
Signal Limit(const Signal& s, double ceiling, double release) {
    const int n = static_cast<int>(s.size());
    const int look = Rate / 700;  // about 1.5 ms
    std::vector<double> need(n);
    for (int i = 0; i < n; ++i)
        need[i] = std::fabs(s[i]) > ceiling ? ceiling / std::fabs(s[i]) : 1.0;
    // The smallest gain needed near each sample, then averaged so that the gain moves
    // smoothly; the average of minima over a wider window never exceeds what a peak needs.
    std::vector<double> low(n);
    for (int i = 0; i < n; ++i) {
        double m = 1.0;
        for (int j = std::max(0, i - look); j <= std::min(n - 1, i + look); ++j) m = std::min(m, need[j]);
        low[i] = m;
    }
    std::vector<double> gain(n);
    const int half = look / 2;
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        int count = 0;
        for (int j = std::max(0, i - half); j <= std::min(n - 1, i + half); ++j) sum += low[j], ++count;
        gain[i] = sum / count;
    }
    const double rise = 1.0 / (release * Rate);
    Signal out(n);
    double g = 1.0;
    for (int i = 0; i < n; ++i) {
        g = std::min(gain[i], g + rise);
        out[i] = s[i] * g;
    }
    return out;
}

// Brings an effect to `loudness` under the ceiling, fades its edges, fades out a tail that
// has decayed to the last few bits, and converts it to 8-bit unsigned samples with shaped
// dither. The first and last samples are exactly 128.
std::vector<std::uint8_t> Finish(const Signal& made, double loudness, double fadeIn, double fadeOut) {
    Signal s = made;
    double scale = std::pow(10.0, (loudness - Loudness(s)) / 20.0);
    for (int pass = 0; pass < 6; ++pass) {
        Signal scaled(made.size());
        for (std::size_t i = 0; i < made.size(); ++i) scaled[i] = made[i] * scale;
        s = Limit(scaled, Ceiling, 0.06);
        scale *= std::pow(10.0, (loudness - Loudness(s)) / 20.0);
    }

    const int n = static_cast<int>(s.size());
    const int in = std::max(2, static_cast<int>(fadeIn * Rate));
    const int out = std::max(2, static_cast<int>(fadeOut * Rate));
    // Where the tail has died down to about two steps of 8 bits, it is faded out over 40 ms.
    const double floor = 2.0 / 128.0;
    const int tailFade = Rate / 25;
    double envelope = 0.0;
    int lastLoud = 0;
    for (int i = 0; i < n; ++i) {
        envelope = std::max(std::fabs(s[i]), envelope * 0.999);
        if (envelope > floor) lastLoud = i;
    }
    std::vector<std::uint8_t> bytes(n);
    std::uint32_t noise = 0x2545F491u;
    auto uniform = [&noise] {
        noise = noise * 1664525u + 1013904223u;
        return static_cast<double>(noise >> 8) / 16777216.0 - 0.5;
    };
    double error = 0.0;
    for (int i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < in) g *= 0.5 - 0.5 * std::cos(Pi * i / in);
        if (n - 1 - i < out) g *= 0.5 - 0.5 * std::cos(Pi * (n - 1 - i) / out);
        if (i > lastLoud) g *= i - lastLoud >= tailFade ? 0.0 : 0.5 + 0.5 * std::cos(Pi * (i - lastLoud) / tailFade);
        const double x = 127.0 * s[i] * g;
        if (g == 0.0 || x == 0.0) {
            bytes[i] = 128;  // true silence: no dither, nothing to hiss
            error = 0.0;
            continue;
        }
        // Triangular dither, its size following the fades; the error of each step is taken
        // off the next, which moves the noise towards the top of the band.
        const double wanted = x - error;
        const long q = std::lround(wanted + g * (uniform() + uniform()));
        const long clamped = std::clamp(q, -127L, 127L);
        error = static_cast<double>(clamped) - wanted;
        bytes[i] = static_cast<std::uint8_t>(128 + clamped);
    }
    bytes.front() = 128;
    bytes.back() = 128;
    return bytes;
}

// ---- the eight effects ----------------------------------------------------------------

// A marble tapped: a short glassy "tick" with a soft woody body under it.
Signal Select() {
    Signal s(SamplesFor(0.16), 0.0);
    static const Partial glass[] = {{1.0, 1.0, 0.028}, {2.32, 0.35, 0.014}, {4.05, 0.12, 0.008}};
    static const Partial body[] = {{1.0, 1.0, 0.045}, {2.0, 0.2, 0.02}};
    AddBell(s, 0.0, 1480.0, 0.8, glass, 3, 0.0012);
    AddBell(s, 0.0, 740.0, 0.45, body, 2, 0.002);
    Noise noise(132);
    Filter f;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        double t = static_cast<double>(i) / Rate;
        f.Run(noise.Next(), 3200.0, 1.2);
        s[i] += 0.25 * f.band * Strike(t, 0.0006, 0.004);
    }
    return s;
}

// "Uh-uh": two soft, low buzzes, the second a step lower.
Signal Refuse() {
    Signal s(SamplesFor(0.40), 0.0);
    double harmonics[24];
    for (int h = 0; h < 24; ++h) harmonics[h] = 1.0 / std::pow(h + 1.0, 1.35);
    auto pitch = [](double t) {
        double base = t < 0.19 ? 174.6 : 146.8;
        return base * (1.0 + 0.004 * std::sin(TwoPi * 5.5 * t));
    };
    auto amp = [](double t) {
        return Gate(t, 0.005, 0.165, 0.018) + 0.9 * Gate(t, 0.205, 0.385, 0.022);
    };
    AddTone(s, harmonics, 24, pitch, amp);
    // A slightly detuned twin makes the buzz beat gently instead of sounding like a pure tone.
    auto pitch2 = [&](double t) { return pitch(t) * 1.012; };
    auto amp2 = [&](double t) { return 0.5 * amp(t); };
    AddTone(s, harmonics, 24, pitch2, amp2);
    // Round off the top so the buzz is warm, not rasping.
    Filter f;
    for (double& v : s) {
        f.Run(v, 1800.0, 0.7);
        v = f.low;
    }
    return s;
}

const Partial kChime[] = {{1.0, 1.0, 0.9},  {2.0, 0.45, 0.55}, {3.0, 0.2, 0.35},
                          {4.2, 0.1, 0.22}, {5.4, 0.05, 0.15}, {0.5, 0.18, 1.1}};

// A rising two-note chime that asks; a soft third note lets it ring on.
Signal Question() {
    Signal s(SamplesFor(2.0), 0.0);
    AddBell(s, 0.0, 659.26, 0.8, kChime, 6, 0.004);   // E5
    AddBell(s, 0.30, 880.00, 1.0, kChime, 6, 0.004);  // A5
    AddBell(s, 0.30, 1108.7, 0.25, kChime, 5, 0.02);  // C#6 shimmer with the A5
    return s;
}

// Two mellow falling tones with a low octave under them: "something went wrong".
Signal Error() {
    Signal s(SamplesFor(1.2), 0.0);
    static const double tri[] = {1.0, 0.0, 1.0 / 9.0, 0.0, 1.0 / 25.0, 0.0, 1.0 / 49.0};
    auto pitch = [](double t) { return t < 0.32 ? 392.0 : 311.13; };  // G4, then E-flat 4
    auto amp = [](double t) {
        if (t < 0.32) return Strike(t, 0.008, 0.5) * Gate(t, 0.0, 0.32, 0.02);
        return 1.1 * Strike(t - 0.32, 0.008, 0.32);
    };
    AddTone(s, tri, 7, pitch, amp);
    auto low = [&](double t) { return pitch(t) * 0.5; };
    auto lowAmp = [&](double t) { return 0.35 * amp(t); };
    static const double sine[] = {1.0};
    AddTone(s, sine, 1, low, lowAmp);
    return s;
}

// A short sad slide downwards: "sorry".
Signal Sorry() {
    Signal s(SamplesFor(0.31), 0.0);
    static const double harmonics[] = {1.0, 0.32, 0.12, 0.05};
    auto pitch = [](double t) {
        double k = std::min(t / 0.27, 1.0);
        return 698.46 * std::pow(0.5, k * k * 0.9 + k * 0.1) *
               (1.0 + 0.006 * std::sin(TwoPi * 7 * t));
    };
    auto amp = [](double t) { return Gate(t, 0.0, 0.305, 0.012) * (1.0 - 0.45 * t / 0.31); };
    AddTone(s, harmonics, 4, pitch, amp);
    return s;
}

// A burst that pays: a soft thump, a rush of noise that darkens as it dies, scattered
// crackles, and over them two bright bell notes rising a fifth.
Signal Capture() {
    Signal s(SamplesFor(1.0), 0.0);
    Noise noise(163);
    Noise crackleRng(1163);
    Filter rush, crackle;
    double thumpPhase = 0.0;
    double spark = 0.0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        double t = static_cast<double>(i) / Rate;
        // Thump: a low sine dropping from 170 to 55 Hz.
        double thumpFreq = 55.0 + 115.0 * std::exp(-t / 0.05);
        thumpPhase += TwoPi * thumpFreq / Rate;
        double v = 0.55 * Strike(t, 0.004, 0.07) * std::sin(thumpPhase);
        // Rush: noise through a low-pass that closes from 5 kHz to 300 Hz.
        double cutoff = 300.0 + 4700.0 * std::exp(-t / 0.14);
        rush.Run(noise.Next(), cutoff, 0.8);
        v += 0.9 * Strike(t, 0.004, 0.2) * rush.low;
        // Crackles: sparse clicks, thinning out, rung through a band-pass so they sparkle.
        double density = 0.012 * std::exp(-t / 0.25);
        double r = crackleRng.Next();
        if (t > 0.03 && (r + 1.0) * 0.5 < density) spark = crackleRng.Next() > 0.0 ? 1.0 : -1.0;
        crackle.Run(spark, 2600.0, 4.0);
        spark *= 0.6;
        v += 1.2 * crackle.band * std::exp(-t / 0.35);
        s[i] = v;
    }
    static const Partial ring[] = {{1.0, 1.0, 0.32}, {2.0, 0.3, 0.16}, {3.0, 0.12, 0.09}};
    AddBell(s, 0.05, 1318.5, 0.32, ring, 3, 0.003);  // E6
    AddBell(s, 0.17, 1975.5, 0.36, ring, 3, 0.003);  // B6
    return s;
}

// A sparkle: a quick rising pentatonic run of little bells, the last one ringing on.
Signal FreeMarble() {
    Signal s(SamplesFor(1.0), 0.0);
    static const Partial bell[] = {{1.0, 1.0, 0.22}, {2.0, 0.25, 0.1}, {3.01, 0.1, 0.06}};
    static const Partial last[] = {{1.0, 1.0, 0.45}, {2.0, 0.3, 0.2}, {3.01, 0.12, 0.1}};
    static const double notes[] = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0};
    for (int n = 0; n < 6; ++n) {
        bool final = n == 5;
        AddBell(s, 0.055 * n, notes[n], final ? 1.0 : 0.7, final ? last : bell, 3, 0.002);
    }
    // A soft upper octave echo of the last two notes adds glitter.
    AddBell(s, 0.33, 3136.0, 0.22, bell, 1, 0.003);
    AddBell(s, 0.39, 4186.0, 0.16, bell, 1, 0.003);
    return s;
}

// A gulp: a round "bloop" that drops into the hole, then a small bubble.
Signal Sinkhole() {
    Signal s(SamplesFor(0.5), 0.0);
    static const double harmonics[] = {1.0, 0.25, 0.08};
    auto pitch = [](double t) { return 85.0 + 420.0 * std::exp(-t / 0.09); };
    auto amp = [](double t) { return Strike(t, 0.012, 0.13); };
    AddTone(s, harmonics, 3, pitch, amp);
    static const double sine[] = {1.0};
    auto bubblePitch = [](double t) { return 380.0 + 2600.0 * std::max(0.0, t - 0.34); };
    auto bubbleAmp = [](double t) { return 0.3 * Strike(t - 0.34, 0.004, 0.03); };
    AddTone(s, sine, 1, bubblePitch, bubbleAmp);
    Noise noise(167);
    Filter f;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        double t = static_cast<double>(i) / Rate;
        f.Run(noise.Next(), 200.0 + 900.0 * std::exp(-t / 0.08), 1.0);
        s[i] += 0.25 * f.low * Strike(t, 0.01, 0.08);
    }
    return s;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

bool WriteWave(const std::string& path, const std::vector<std::uint8_t>& samples) {
    std::vector<std::uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    Put32(out, static_cast<std::uint32_t>(36 + samples.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);     // PCM
    Put16(out, 1);     // mono
    Put32(out, Rate);  // samples per second
    Put32(out, Rate);  // bytes per second
    Put16(out, 1);     // block align
    Put16(out, 8);     // bits per sample
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, static_cast<std::uint32_t>(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    // Loudness in LUFS: the events of the game (a capture, a free marble, a sinkhole) at
    // least as loud as the refusals and apologies, the tap of a selection, heard with every
    // click, the softest; all within a few decibels of each other.
    struct Effect {
        int number;
        Signal (*make)();
        double loudness, fadeIn, fadeOut;
    };
    const Effect effects[] = {
        {SoundSelect, Select, -17.5, 0.0008, 0.02},
        {SoundRefuse, Refuse, -16.0, 0.004, 0.02},
        {SoundQuestion, Question, -16.0, 0.002, 0.25},
        {SoundError, Error, -16.0, 0.003, 0.15},
        {SoundSorry, Sorry, -16.0, 0.004, 0.03},
        {SoundCapture, Capture, -14.5, 0.001, 0.15},
        {SoundFreeMarble, FreeMarble, -14.5, 0.001, 0.2},
        {SoundSinkhole, Sinkhole, -15.0, 0.003, 0.05},
    };
    int failures = 0;
    for (const Effect& e : effects) {
        std::string path = std::string(argv[1]) + "/" + std::to_string(e.number) + ".wav";
        if (!WriteWave(path, Finish(e.make(), e.loudness, e.fadeIn, e.fadeOut))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
