// vantaro-synth-bench: what the music costs to render and how far each of the synthesizer's
// choices takes it from the fullest rendering (a timed tool, not a test).
//
//   vantaro-synth-bench [--font FILE] [--seconds S] MUSIC_DIR
//
// Renders the first S seconds (default 30) of each of MUSIC_DIR/VantMusic1.mid to 8.mid
// through the game's synthesizer settings (platform/desktop/music_synth.h): the fullest
// rendering at each rate, the game's own choices, and those with one choice changed at a
// time. For each it prints:
//   - the CPU time the rendering took per second of music (this thread's clock);
//   - how far it strays from the fullest rendering (fourth-order interpolation, reverb and
//     chorus, 256 voices) at its own rate, or for the rates themselves at 44.1 kHz, as the
//     mean difference of the third-octave band levels from 50 Hz to 10 kHz (what every rate
//     keeps): of the whole renderings (its colour), and over 93 ms frames, counting the bands
//     within 50 dB of their frame's loudest (colour, and how notes start, ring and die away).
//     About 0.1 dB cannot be told apart. Another rate also gives the reverb a room of its own;
//   - how loud the part of the fullest rendering above its rate's upper limit is, against the
//     whole: what that rate cannot play.
#include <fluidsynth.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop/music_synth.h"

namespace {

struct Choice {
    const char* name;
    int rate = 0;  // 0 for this and -1 for the others: the game's own
    int interpolation = -1;
    int chorus = -1;
    int reverb = -1;
    int polyphony = -1;
};

// The fullest rendering at a rate: what a choice at that rate is compared with.
Choice Fullest(int rate) {
    return {"", rate, FLUID_INTERP_4THORDER, 1, 1, 256};
}

// The rates on their own first, each compared with the fullest at 44.1 kHz; then the game's
// choices, each undone on its own and a few further steps, each compared with the fullest
// rendering at its own rate.
const Choice Choices[] = {
    {"fullest at 44.1 kHz: 4th order, reverb, chorus, 256 voices", 44100,
     FLUID_INTERP_4THORDER, 1, 1, 256},
    {"fullest at 32 kHz", 32000, FLUID_INTERP_4THORDER, 1, 1, 256},
    {"fullest at 22.05 kHz", 22050, FLUID_INTERP_4THORDER, 1, 1, 256},
    {"the game's choices", 0},
    {"game but 4th-order interpolation", 0, FLUID_INTERP_4THORDER},
    {"game but with chorus", 0, -1, 1},
    {"game but 256 voices", 0, -1, -1, -1, 256},
    {"game but no reverb", 0, -1, -1, 0},
    {"game but 48 voices", 0, -1, -1, -1, 48},
    {"game but 32 kHz", 32000},
    {"game but 22.05 kHz", 22050},
};

// The first three rows are the rates' own: compared with the fullest at 44.1 kHz.
constexpr std::size_t RateRows = 3;

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

std::vector<unsigned char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Renders `seconds` of `midi` with `choice`; the mono sum of the output and the CPU seconds.
bool Render(const std::vector<unsigned char>& midi, const std::string& font, const Choice& choice,
            double seconds, std::vector<float>& mono, int& rate, double& cpu) {
    fluid_settings_t* settings = platform::NewMusicSettings();
    if (choice.rate > 0) fluid_settings_setnum(settings, "synth.sample-rate", choice.rate);
    if (choice.chorus >= 0) fluid_settings_setint(settings, "synth.chorus.active", choice.chorus);
    if (choice.reverb >= 0) fluid_settings_setint(settings, "synth.reverb.active", choice.reverb);
    if (choice.polyphony > 0) fluid_settings_setint(settings, "synth.polyphony", choice.polyphony);
    double r = 0;
    fluid_settings_getnum(settings, "synth.sample-rate", &r);
    rate = static_cast<int>(r);
    fluid_synth_t* synth = platform::NewMusicSynth(settings);
    bool ok = platform::LoadSoundFont(synth, font);
    if (ok && choice.interpolation >= 0) fluid_synth_set_interp_method(synth, -1, choice.interpolation);
    fluid_player_t* player = ok ? new_fluid_player(synth) : nullptr;
    ok = player != nullptr && fluid_player_add_mem(player, midi.data(), midi.size()) == FLUID_OK &&
         fluid_player_play(player) == FLUID_OK;
    mono.clear();
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<std::int16_t> slice(platform::MusicSliceFrames * platform::MusicChannels);
    const double start = ThreadSeconds();
    while (ok && mono.size() < frames) {
        platform::WriteMusic(synth, platform::MusicSliceFrames, slice.data());
        for (int i = 0; i < platform::MusicSliceFrames; ++i)
            mono.push_back((slice[2 * i] + slice[2 * i + 1]) / 65536.0f);
    }
    cpu = ThreadSeconds() - start;
    if (player != nullptr) {
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
    if (synth != nullptr) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return ok;
}

void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> u = 1;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto x = a[i + k], y = a[i + k + len / 2] * u;
                a[i + k] = x + y;
                a[i + k + len / 2] = x - y;
                u *= w;
            }
        }
    }
}

constexpr double FrameSeconds = 4096.0 / 44100;
constexpr double LowestBand = 50, HighestCompared = 10000;
constexpr std::size_t FftSize = 8192;

// Third-octave band energies of each frame (bands from 50 Hz up to the rate's limit); with
// `spectrum`, the energy of each frequency bin summed over the frames is added there.
std::vector<std::vector<double>> Bands(const std::vector<float>& mono, int rate,
                                       std::vector<double>* spectrum = nullptr) {
    const auto window = static_cast<std::size_t>(FrameSeconds * rate);
    std::vector<double> edges;
    for (double f = LowestBand; f < rate / 2.0; f *= std::pow(2.0, 1 / 3.0)) edges.push_back(f);
    std::vector<std::vector<double>> frames;
    if (spectrum != nullptr) spectrum->assign(FftSize / 2, 0);
    std::vector<std::complex<double>> a(FftSize);
    for (std::size_t at = 0; at + window <= mono.size(); at += window / 2) {
        std::fill(a.begin(), a.end(), 0);
        for (std::size_t i = 0; i < window; ++i)
            a[i] = mono[at + i] * (0.5 - 0.5 * std::cos(2 * M_PI * i / window));
        Fft(a);
        std::vector<double> energy(edges.size(), 0);
        for (std::size_t k = 1; k < FftSize / 2; ++k) {
            // Per sample of the window, so that every rate's frames weigh alike.
            const double f = k * static_cast<double>(rate) / FftSize;
            const double p = std::norm(a[k]) / static_cast<double>(window);
            if (spectrum != nullptr) (*spectrum)[k] += p;
            const auto band = std::upper_bound(edges.begin(), edges.end(), f) - edges.begin() - 1;
            if (band >= 0) energy[band] += p;
        }
        frames.push_back(std::move(energy));
    }
    return frames;
}

// The mean absolute difference in dB of the compared bands of the whole renderings: a change
// of colour.
double ColourDifference(const std::vector<std::vector<double>>& ref,
                        const std::vector<std::vector<double>>& other) {
    std::vector<double> a, b;
    for (std::size_t f = 0; f < std::min(ref.size(), other.size()); ++f) {
        const std::size_t bands = std::min(ref[f].size(), other[f].size());
        a.resize(std::max(a.size(), bands), 0);
        b.resize(std::max(b.size(), bands), 0);
        for (std::size_t i = 0; i < bands; ++i) {
            a[i] += ref[f][i];
            b[i] += other[f][i];
        }
    }
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowestBand * std::pow(2.0, (i + 1) / 3.0) > HighestCompared) break;
        if (a[i] <= 0) continue;
        sum += std::fabs(10 * std::log10((b[i] + 1e-12) / a[i]));
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

// The mean absolute difference in dB of the compared bands, frame by frame: changes of colour
// and of how notes start, ring and die away.
double BandDifference(const std::vector<std::vector<double>>& ref,
                      const std::vector<std::vector<double>>& other) {
    double sum = 0;
    long count = 0;
    for (std::size_t f = 0; f < std::min(ref.size(), other.size()); ++f) {
        const double loudest = *std::max_element(ref[f].begin(), ref[f].end());
        if (loudest <= 0) continue;
        for (std::size_t b = 0; b < std::min(ref[f].size(), other[f].size()); ++b) {
            if (LowestBand * std::pow(2.0, (b + 1) / 3.0) > HighestCompared) break;
            if (ref[f][b] < loudest * 1e-5) continue;
            sum += std::fabs(10 * std::log10((other[f][b] + 1e-12) / (ref[f][b] + 1e-12)));
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

int Usage() {
    std::fprintf(stderr, "usage: vantaro-synth-bench [--font FILE] [--seconds S] MUSIC_DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string font, dir;
    double seconds = 30;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
            font = argv[++i];
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (argv[i][0] == '-' || !dir.empty()) {
            return Usage();
        } else {
            dir = argv[i];
        }
    }
    if (dir.empty() || seconds <= 0) return Usage();
    if (font.empty()) {
        const auto fonts = platform::SoundFontCandidates("/");
        if (fonts.empty()) {
            std::fprintf(stderr, "vantaro-synth-bench: no soundfont installed\n");
            return 1;
        }
        font = fonts.front();
    }

    constexpr std::size_t ChoiceCount = std::size(Choices);
    std::vector<double> cpu(ChoiceCount, 0), difference(ChoiceCount, 0), colour(ChoiceCount, 0),
        lost(ChoiceCount, 0);
    int tracks = 0;
    for (int t = 1; t <= 8; ++t) {
        const auto midi = ReadAll(dir + "/VantMusic" + std::to_string(t) + ".mid");
        if (midi.empty()) continue;
        // The fullest rendering at each rate, made when first needed.
        std::map<int, std::vector<std::vector<double>>> fullest;
        std::vector<double> spectrum;  // of the fullest at 44.1 kHz
        const auto FullestBands = [&](int rate) -> const std::vector<std::vector<double>>& {
            auto found = fullest.find(rate);
            if (found != fullest.end()) return found->second;
            std::vector<float> mono;
            int r = 0;
            double ignored = 0;
            Render(midi, font, Fullest(rate), seconds, mono, r, ignored);
            return fullest[rate] = Bands(mono, r, rate == 44100 ? &spectrum : nullptr);
        };
        FullestBands(44100);
        for (std::size_t c = 0; c < ChoiceCount; ++c) {
            std::vector<float> mono;
            int rate = 0;
            double took = 0;
            if (!Render(midi, font, Choices[c], seconds, mono, rate, took)) {
                std::fprintf(stderr, "vantaro-synth-bench: track %d does not play\n", t);
                return 1;
            }
            cpu[c] += took;
            if (c == 0) continue;
            const auto bands = Bands(mono, rate);
            const auto& reference = FullestBands(c < RateRows ? 44100 : rate);
            difference[c] += BandDifference(reference, bands);
            colour[c] += ColourDifference(reference, bands);
            // What the fullest rendering at 44.1 kHz holds above this rate's limit.
            double high = 0, total = 0;
            for (std::size_t k = 1; k < spectrum.size(); ++k) {
                total += spectrum[k];
                if (k * 44100.0 / FftSize > rate / 2.0) high += spectrum[k];
            }
            lost[c] += total > 0 ? high / total : 0;
        }
        ++tracks;
    }
    if (tracks == 0) {
        std::fprintf(stderr, "vantaro-synth-bench: no track in %s\n", dir.c_str());
        return 1;
    }
    std::printf("%d tracks, %.0f s each, through %s:\n\n", tracks, seconds, font.c_str());
    std::printf("| choice | CPU per second of music | compared with | colour | frame by frame | "
                "above the rate's limit |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (std::size_t c = 0; c < ChoiceCount; ++c) {
        const double perSecond = 1000 * cpu[c] / (tracks * seconds);
        if (c == 0) {
            std::printf("| %s | %.1f ms | – | – | – | – |\n", Choices[c].name, perSecond);
            continue;
        }
        const double share = lost[c] / tracks;
        char above[32] = "nothing";
        if (share > 0) std::snprintf(above, sizeof above, "%.0f dB", 10 * std::log10(share));
        const int rate = Choices[c].rate > 0 ? Choices[c].rate : platform::MusicRate;
        std::printf("| %s | %.1f ms (%.0f %%) | fullest at %.5g kHz | %.2f dB | %.2f dB | %s |\n",
                    Choices[c].name, perSecond, 100 * cpu[c] / cpu[0],
                    (c < RateRows ? 44100 : rate) / 1000.0, colour[c] / tracks,
                    difference[c] / tracks, above);
    }
    return 0;
}
