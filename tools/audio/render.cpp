// vantaro-render: renders one of the game's tracks as the game plays it and writes it as Ogg
// Vorbis, the form the game is installed with.
//
//   vantaro-render --font FILE [--quality Q] [--wav FILE] TRACK.mid OUT.ogg
//
// The track goes through the game's own synthesizer settings (platform/desktop/music_synth.h)
// and FILE, from its start to its last end-of-track event, and is encoded at Vorbis quality Q
// (default 4, about 128 kbit/s for these tracks; see the README for how it was chosen). The
// stream carries the tag the game checks before it plays it, and its serial number comes from
// that tag, so the same track, font and settings always give the same bytes. With --wav the
// rendering is also written there, uncompressed, to compare with. OUT is written beside itself
// first and then takes its name: a stopped build never leaves half a rendering.
//
// Exit status 0; 1 when the track does not render or OUT cannot be written; 2 on a usage
// error.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/desktop/music_encoder.h"
#include "platform/desktop/music_synth.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Encodes the frames as the game keeps its music, in steps of 4096 frames.
bool Encode(const std::vector<std::int16_t>& frames, std::uint64_t tag, float quality,
            std::FILE* out) {
    platform::MusicEncoder encoder(tag, quality, [out](const unsigned char* data, std::size_t size) {
        return size == 0 || std::fwrite(data, 1, size, out) == size;
    });
    const long total = long(frames.size() / platform::MusicChannels);
    constexpr long Step = 4096;
    bool ok = true;
    for (long at = 0; ok && at < total; at += Step)
        ok = encoder.Add(frames.data() + at * platform::MusicChannels, std::min(Step, total - at));
    return ok && encoder.Finish();
}

bool WriteWave(const std::string& path, const std::vector<std::int16_t>& frames) {
    std::ofstream out(path, std::ios::binary);
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    const std::uint32_t data = std::uint32_t(frames.size() * 2);
    out.write("RIFF", 4);
    put(36 + data, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);
    put(platform::MusicChannels, 2);
    put(platform::MusicRate, 4);
    put(platform::MusicRate * platform::MusicChannels * 2, 4);
    put(platform::MusicChannels * 2, 2);
    put(16, 2);
    out.write("data", 4);
    put(data, 4);
    out.write(reinterpret_cast<const char*>(frames.data()), std::streamsize(data));
    return bool(out);
}

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s --font FILE [--quality Q] [--wav FILE] TRACK.mid OUT.ogg\n",
                 program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string font, wav;
    float quality = platform::RenderingQuality;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--font" && i + 1 < argc) {
            font = argv[++i];
        } else if (arg == "--wav" && i + 1 < argc) {
            wav = argv[++i];
        } else if (arg == "--quality" && i + 1 < argc) {
            quality = std::strtof(argv[++i], nullptr);
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage(argv[0]);
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2 || font.empty() || quality < -1.0f || quality > 10.0f)
        return Usage(argv[0]);
    std::ifstream in(files[0], std::ios::binary);
    const Bytes midi((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> frames;
    if (midi.empty() || !platform::RenderTrack(midi, font, frames)) {
        std::fprintf(stderr, "vantaro-render: cannot render %s through %s\n", files[0].c_str(),
                     font.c_str());
        return 1;
    }
    if (!wav.empty() && !WriteWave(wav, frames)) {
        std::fprintf(stderr, "vantaro-render: cannot write %s\n", wav.c_str());
        return 1;
    }
    const std::string part = files[1] + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    bool ok = out != nullptr && Encode(frames, platform::TrackRenderingTag(midi), quality, out);
    if (out != nullptr) ok = std::fclose(out) == 0 && ok;
    if (!ok || std::rename(part.c_str(), files[1].c_str()) != 0) {
        std::remove(part.c_str());
        std::fprintf(stderr, "vantaro-render: cannot write %s\n", files[1].c_str());
        return 1;
    }
    return 0;
}
