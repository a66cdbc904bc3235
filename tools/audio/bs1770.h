// ITU-R BS.1770 loudness, shared by the generator of the sound effects (which sets each
// effect's level by it) and the tool that measures effects and music as a player hears them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace bs1770 {

constexpr double Pi = 3.14159265358979323846;

// One sound as floating-point frames of `channels` interleaved channels in [-1, 1).
struct Sound {
    int rate = 0, channels = 0;
    std::vector<double> samples;
    std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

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
inline void KWeighting(int rate, Biquad& shelf, Biquad& highPass) {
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
inline std::vector<double> WeightedPower(const Sound& sound, int heardChannels) {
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

inline double Lufs(double meanPower) {
    return meanPower > 0.0 ? -0.691 + 10.0 * std::log10(meanPower) : -200.0;
}

// Mean power of each window of `window` frames, stepping by `hop`.
inline std::vector<double> Blocks(const std::vector<double>& power, std::size_t window, std::size_t hop) {
    std::vector<double> prefix(power.size() + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i) prefix[i + 1] = prefix[i] + power[i];
    std::vector<double> blocks;
    for (std::size_t start = 0; start + window <= power.size(); start += hop)
        blocks.push_back((prefix[start + window] - prefix[start]) / window);
    return blocks;
}

// Gated integrated loudness: 400 ms blocks overlapping by three quarters, an absolute gate
// at -70 LUFS and a relative gate 10 LU below the loudness of the blocks that pass it.
inline double IntegratedLoudness(const Sound& sound) {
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
inline double MomentaryMax(const Sound& sound, int heardChannels) {
    const std::vector<double> power = WeightedPower(sound, heardChannels);
    const std::size_t window =
        std::min(power.size(), static_cast<std::size_t>(std::lround(0.4 * sound.rate)));
    const std::size_t hop = std::max<std::size_t>(1, sound.rate / 100);
    double loudest = 0.0;
    for (double b : Blocks(power, window, hop)) loudest = std::max(loudest, b);
    return Lufs(loudest);
}

}  // namespace bs1770
