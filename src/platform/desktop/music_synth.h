// The synthesizer the music is heard through, set up in one place: the game's audio device
// and the tool that measures how loud the tracks come out (tools/audio) both build it here,
// so what is measured is what a player hears.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace platform {

// The output the music is rendered into: signed 16-bit, interleaved stereo. The synthesizer's
// work grows with the rate: 32 kHz would take a quarter less, but gives the reverb another
// room, whose loudest moments come up to 0.8 dB higher, and drops what lies above 16 kHz
// (bench/audio measures each choice's cost and how far it strays).
constexpr int MusicRate = 44100;
constexpr int MusicChannels = 2;
// The synthesizer renders in slices of this many frames, so that a command waits for no more
// than a sliver of rendering.
constexpr int MusicSliceFrames = 128;

// What the settings below render, by a name: a track kept as rendered (music_cache.h) is
// played again only while it is the same. Give it a new name whenever a choice made in
// NewMusicSettings, NewMusicSynth, LoadSoundFont or WriteMusic changes what is heard.
constexpr const char* MusicRenderingSettings = "2026-12 reverb, no chorus, linear, 128 voices";

// The game's eight tracks are rendered when it is built, through these settings and the large
// General MIDI font, and installed compressed: at the defaults nothing is synthesized. Each
// rendering carries the tag of what it was made from (the settings, the rate, the font's file
// name and the track's bytes) as the comment RenderingTagComment=<16 hex digits>, and is
// played only for a track whose tag it carries.
constexpr const char* RenderingFontFile = "FluidR3_GM.sf2";
constexpr const char* RenderingTagComment = "VANTARO_RENDERING";
std::uint64_t TrackRenderingTag(const std::vector<unsigned char>& midi);

// The General MIDI soundfonts found under `root` ("/" on a real machine; a test passes a
// directory of its own), best first: FluidR3 GM, then the distribution's default GM link,
// then TimGM6mb; the file VANTARO_SOUNDFONT names, where it is set, before them all. Only
// regular files (or links to them) count, and a file reached by two names is listed once.
std::vector<std::string> SoundFontCandidates(const std::string& root);

// New synthesizer settings with every choice the music's sound and level depend on.
struct _fluid_hashtable_t* NewMusicSettings();
// A new synthesizer on those settings, with the choices that are made per synthesizer.
struct _fluid_synth_t* NewMusicSynth(struct _fluid_hashtable_t* settings);

// Loads one soundfont and sets the gain that font needs for the music's level; false when
// the synthesizer does not accept it.
bool LoadSoundFont(struct _fluid_synth_t* synth, const std::string& font);
// Loads the first candidate under `root` that the synthesizer accepts; returns its path ("" when
// none loads).
std::string LoadBestSoundFont(struct _fluid_synth_t* synth, const std::string& root);

// A General MIDI preset: bank and program.
using Preset = std::pair<int, int>;

// The presets a well-formed MIDI file chooses: each program change with the bank its channel
// has selected by then, the percussion channel's in the drum bank.
std::vector<Preset> TrackPresets(const unsigned char* data, std::size_t size);

// Reads the samples of `presets` from the soundfont now, so that a track's program changes
// find them in memory (with dynamic sample loading, a program change reads them from disk on
// the thread that renders, a few to a few hundred milliseconds), and lets go of those of
// `previous` that are not among them.
void PinPresets(struct _fluid_synth_t* synth, const std::vector<Preset>& presets,
                const std::vector<Preset>& previous);

// Renders `frames` frames of the synthesizer's output into `out`.
void WriteMusic(struct _fluid_synth_t* synth, int frames, std::int16_t* out);

// Renders a whole MIDI file image as the game plays it, from its start to its last
// end-of-track event, through the soundfont `font`. False when the font does not load or the
// image does not play.
bool RenderTrack(const std::vector<unsigned char>& midi, const std::string& font,
                 std::vector<std::int16_t>& out);

}  // namespace platform
