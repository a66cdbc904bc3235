#include "platform/desktop/music_synth.h"

#include <fluidsynth.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>

#include "platform/desktop/content_hash.h"

namespace platform {

namespace {

// The synthesizer's gain for the soundfonts whose level is known: each brings the music to
// about -21 LUFS (vantaro-loudness in tools/audio measures it), a few decibels under the
// effects, and keeps its loudest moment with the loudest effect on top below full scale.
// TimGM6mb plays the same tracks about 1 dB quieter than FluidR3 GM.
struct FontGain {
    std::string_view file;  // the font's own file name, after any link is followed
    double gain;
};
constexpr FontGain KnownFonts[] = {
    {"FluidR3_GM.sf2", 1.25},
    {"TimGM6mb.sf2", 1.44},
};
// Any other General MIDI font: as the large one.
constexpr double OtherFontGain = 1.25;

// The standard places of a General MIDI soundfont on a Linux desktop, best first: the large
// FluidR3 GM sounds much the best, then whatever the distribution names its default, then
// the small TimGM6mb.
constexpr const char* SoundFontPlaces[] = {
    "usr/share/sounds/sf2/FluidR3_GM.sf2",  "usr/share/soundfonts/FluidR3_GM.sf2",
    "usr/share/sounds/sf2/default-GM.sf2",  "usr/share/sounds/sf3/default-GM.sf3",
    "usr/share/soundfonts/default.sf2",     "usr/share/soundfonts/default.sf3",
    "usr/local/share/soundfonts/default.sf2", "usr/share/sounds/sf2/TimGM6mb.sf2",
    "usr/share/soundfonts/TimGM6mb.sf2",
};

std::string Canonical(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) return path;
    std::string result(real);
    free(real);
    return result;
}

double GainFor(const std::string& font) {
    const std::string real = Canonical(font);
    const std::string_view name = std::string_view(real).substr(real.rfind('/') + 1);
    for (const FontGain& known : KnownFonts) {
        if (name == known.file) return known.gain;
    }
    return OtherFontGain;
}

void SilenceFluidSynthLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, nullptr, nullptr);
    }
}

// The state of an offline rendering: where its player's last end-of-track event lies.
struct RenderEnd {
    fluid_player_t* player = nullptr;
    int total = -1;
    bool reached = false;
};

int OnRenderTick(void* data, int tick) {
    auto* end = static_cast<RenderEnd*>(data);
    if (end->total < 0) end->total = fluid_player_get_total_ticks(end->player);
    if (end->total > 0 && tick >= end->total) end->reached = true;
    return FLUID_OK;
}

}  // namespace

std::uint64_t TrackRenderingTag(const std::vector<unsigned char>& midi) {
    ContentHash hash;
    hash.Add(std::string_view(MusicRenderingSettings));
    hash.Add(std::int64_t(MusicRate));
    hash.Add(std::string_view(RenderingFontFile));
    hash.Add(std::int64_t(midi.size()));
    hash.Add(midi.data(), midi.size());
    return hash.value;
}

std::vector<std::string> SoundFontCandidates(const std::string& root) {
    std::string base = root.empty() ? std::string("/") : root;
    if (base.back() != '/') base += '/';
    std::vector<std::string> found, seen;
    std::vector<std::string> places;
    // A player who has a General MIDI font of their own names it, and it comes first.
    if (const char* own = getenv("VANTARO_SOUNDFONT"); own != nullptr && *own != '\0')
        places.emplace_back(own);
    for (const char* place : SoundFontPlaces) places.push_back(base + place);
    for (const std::string& path : places) {
        struct stat info;
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        const std::string real = Canonical(path);
        if (std::find(seen.begin(), seen.end(), real) != seen.end()) continue;
        seen.push_back(real);
        found.push_back(path);
    }
    return found;
}

fluid_settings_t* NewMusicSettings() {
    SilenceFluidSynthLog();
    fluid_settings_t* settings = new_fluid_settings();
    if (settings == nullptr) return nullptr;
    fluid_settings_setnum(settings, "synth.sample-rate", MusicRate);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    // A sample is read from the soundfont only when a program that uses it is chosen: the
    // large font's whole 140 MB never sits in memory, only the few instruments of a track.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // The player must advance with the samples rendered, not with the wall clock: then its
    // position, its stop and its end follow what is actually heard.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    // What the music costs to render, chosen by measurement (bench/audio): the chorus unit
    // costs a tenth of the work for a shimmer the tracks barely ask for, the reverb they do
    // ask for stays; the tracks never sound more than about 90 voices at once.
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.polyphony", 128);
    return settings;
}

fluid_synth_t* NewMusicSynth(fluid_settings_t* settings) {
    fluid_synth_t* synth = settings != nullptr ? new_fluid_synth(settings) : nullptr;
    // Linear interpolation between a sample's points takes a fifth less work than the
    // fourth-order default, and what it changes lies some 35 to 50 dB under the music.
    if (synth != nullptr) fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_LINEAR);
    return synth;
}

bool LoadSoundFont(fluid_synth_t* synth, const std::string& font) {
    if (synth == nullptr || fluid_synth_sfload(synth, font.c_str(), 1) == FLUID_FAILED)
        return false;
    fluid_synth_set_gain(synth, static_cast<float>(GainFor(font)));
    return true;
}

std::string LoadBestSoundFont(fluid_synth_t* synth, const std::string& root) {
    for (const std::string& font : SoundFontCandidates(root)) {
        if (LoadSoundFont(synth, font)) return font;
    }
    return {};
}

std::vector<Preset> TrackPresets(const unsigned char* data, std::size_t size) {
    std::vector<Preset> presets;
    auto big = [&](std::size_t at, int bytes) {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v = v << 8 | data[at + i];
        return v;
    };
    if (size < 14) return presets;
    std::size_t at = 8 + big(4, 4);
    int banks[16] = {};
    while (at + 8 <= size) {
        const std::size_t end = std::min(size, at + 8 + big(at + 4, 4));
        const bool track = std::equal(data + at, data + at + 4, "MTrk");
        at += 8;
        unsigned char running = 0;
        while (track && at < end) {
            while (at < end && (data[at++] & 0x80)) {}  // the delta time
            if (at >= end) break;
            unsigned char status = data[at];
            if (status & 0x80) ++at; else status = running;
            if (status == 0xFF || status == 0xF0 || status == 0xF7) {
                if (status == 0xFF) ++at;  // the meta event's type
                std::uint32_t length = 0;
                while (at < end) {
                    const unsigned char b = data[at++];
                    length = length << 7 | (b & 0x7F);
                    if (!(b & 0x80)) break;
                }
                at += length;
                running = 0;
                continue;
            }
            running = status;
            const int kind = status & 0xF0, channel = status & 0x0F;
            const std::size_t bytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
            if (at + bytes > end) break;
            if (kind == 0xB0 && data[at] == 0) banks[channel] = data[at + 1];
            if (kind == 0xC0) {
                const Preset preset{channel == 9 ? 128 : banks[channel], data[at]};
                if (std::find(presets.begin(), presets.end(), preset) == presets.end())
                    presets.push_back(preset);
            }
            at += bytes;
        }
        at = end;
    }
    return presets;
}

void PinPresets(fluid_synth_t* synth, const std::vector<Preset>& presets,
                const std::vector<Preset>& previous) {
    fluid_sfont_t* font = synth != nullptr ? fluid_synth_get_sfont(synth, 0) : nullptr;
    if (font == nullptr) return;
    const int id = fluid_sfont_get_id(font);
    for (const Preset& p : presets) fluid_synth_pin_preset(synth, id, p.first, p.second);
    for (const Preset& p : previous) {
        if (std::find(presets.begin(), presets.end(), p) == presets.end())
            fluid_synth_unpin_preset(synth, id, p.first, p.second);
    }
}

void WriteMusic(fluid_synth_t* synth, int frames, std::int16_t* out) {
    fluid_synth_write_s16(synth, frames, out, 0, MusicChannels, out, 1, MusicChannels);
}

bool RenderTrack(const std::vector<unsigned char>& midi, const std::string& font,
                 std::vector<std::int16_t>& out) {
    out.clear();
    fluid_settings_t* settings = NewMusicSettings();
    if (settings == nullptr) return false;
    fluid_synth_t* synth = NewMusicSynth(settings);
    fluid_player_t* player = nullptr;
    bool ok = false;
    if (LoadSoundFont(synth, font)) player = new_fluid_player(synth);
    RenderEnd end;
    end.player = player;
    if (player != nullptr) {
        fluid_player_set_tick_callback(player, &OnRenderTick, &end);
        ok = fluid_player_add_mem(player, midi.data(), midi.size()) == FLUID_OK &&
             fluid_player_play(player) == FLUID_OK;
    }
    // An hour at most, whatever the file claims.
    const std::size_t limit = std::size_t(MusicRate) * 3600 * MusicChannels;
    while (ok && !end.reached && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING &&
           out.size() < limit) {
        const std::size_t at = out.size();
        out.resize(at + std::size_t(MusicSliceFrames) * MusicChannels);
        WriteMusic(synth, MusicSliceFrames, out.data() + at);
    }
    if (player != nullptr) {
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
    if (synth != nullptr) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return ok && !out.empty();
}

}  // namespace platform
