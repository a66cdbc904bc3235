// Tracks kept as the synthesizer rendered them, so that a track is synthesized once and every
// later play is read back: the synthesizer costs a few per cent of a core while it renders in
// time with the music, and rendering a whole track at once takes a second or two of one core,
// a third to a half of that, after which the music costs nothing to speak of.
//
// A kept track is a file <directory>/<key as 16 hex digits>.pcm: a 32-byte header ("VANTPCM1",
// the key, the number of frames, all little-endian) and the frames, 16-bit stereo at
// MusicRate. The key covers the track's bytes, the soundfont (its real path, size and time of
// change) and the synthesizer's settings, so a change to any of them renders the track anew.
// A file that is not exactly what its header says is never played.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr std::size_t MusicCacheHeaderBytes = 32;
constexpr int MusicFrameBytes = 4;  // 16-bit stereo
// The most kept tracks: the game's eight through one soundfont, each 18 to 30 MB (176 kB a
// second of music), some 190 MB in all.
constexpr int MusicCacheMostFiles = 8;

// $XDG_CACHE_HOME/vantaro/music, or ~/.cache/vantaro/music (HOME, else the password
// database); "" when there is no home to be found.
std::string MusicCacheDirectory();

// The key of a track rendered through `font` with the game's synthesizer settings.
std::uint64_t MusicRenderingKey(const std::vector<unsigned char>& midi, const std::string& font);

// Opens the kept rendering with `key` in `directory` for reading: its descriptor, and its
// number of frames in `frames`; -1 when there is none or it is not whole.
int OpenKeptTrack(const std::string& directory, std::uint64_t key, long& frames);

// A new unnamed file in `directory` (made, 0700, where it is missing) that a rendering is
// written to, frames from MusicCacheHeaderBytes on, and read back from while it is written;
// -1 when the directory cannot have one.
int NewTrackFile(const std::string& directory);
// Writes `frames` frames of `data` as the frames from `first` on; false when they cannot all be
// written (a full disk).
bool WriteTrackFrames(int descriptor, long first, const std::int16_t* data, long frames);
// Writes the header of `frames` frames and gives the file its name; the oldest kept tracks
// beyond MusicCacheMostFiles are removed. False when it cannot be kept (the descriptor stays
// open and readable either way).
bool KeepTrackFile(int descriptor, const std::string& directory, std::uint64_t key, long frames);

}  // namespace platform
