// Tracks kept as the synthesizer rendered them through a player's own soundfont, so that a
// track is synthesized once and every later play is read back: the synthesizer costs a few per
// cent of a core while it renders in time with the music, and rendering and compressing a
// whole track at once takes a second or two of one core, after which the music costs what its
// decoding does.
//
// A kept track is a file <directory>/<key as 16 hex digits>.track: a 32-byte header
// ("VANTOGG1", the key, the length of the stream and a checksum of it, all little-endian) and
// the track as an Ogg Vorbis stream, encoded as the game's own renderings are
// (music_encoder.h): 2 to 3 MB for a track of the game's, where its frames would take 18 to
// 30 MB. The key covers the track's bytes, the soundfont (its real path, size and time of
// change) and the synthesizer's settings, so a change to any of them renders the track anew.
// A file that is not exactly what its header says, to its last byte, is never played: it is
// rendered anew.
//
// The directory is used only while it is the player's own and no one else can write it (else
// another user could have their sound played), and only through a descriptor of it taken once,
// never by its path looked up again. What is written there keeps the free-space rule
// (platform/files.h); what cannot be kept is done without, and said once on standard error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr std::size_t MusicCacheHeaderBytes = 32;
constexpr int MusicFrameBytes = 4;  // 16-bit stereo
// The most kept tracks, and the most bytes they take together: the game's eight through one
// soundfont come to some 17 MB. Beyond either the oldest go.
constexpr int MusicCacheMostFiles = 8;
constexpr std::uint64_t MusicCacheMostBytes = 20u << 20;

// $XDG_CACHE_HOME/vantaro/music, or ~/.cache/vantaro/music (HOME, else the password
// database); "" when there is no home to be found.
std::string MusicCacheDirectory();

// The key of a track rendered through `font` with the game's synthesizer settings.
std::uint64_t MusicRenderingKey(const std::vector<unsigned char>& midi, const std::string& font);

// Opens the directory of kept tracks, making it (0700) and the ones above it where they are
// missing: its descriptor, or -1 when it cannot be had or is not the player's own with no one
// else able to write it (said once on standard error). Removes what a process that is gone
// left half made (<key>.<pid>.part).
int OpenMusicCacheDirectory(const std::string& directory);

// Opens the kept rendering with `key` in the directory `folder` for reading: its descriptor,
// and the length of its stream in `bytes`; -1 when there is none or it is not whole and
// unchanged (its length and its checksum are checked).
int OpenKeptTrack(int folder, std::uint64_t key, long& bytes);

// A new unnamed file in `folder` that a rendering is written to, its stream from
// MusicCacheHeaderBytes on, and read back from while it is written; -1 when there is none to
// be had, or the free-space rule leaves no room for a track (`directory` names it in the
// message).
int NewTrackFile(int folder, const std::string& directory);
// Writes `size` bytes of the stream at `first` bytes into it; false when they cannot all be
// written: the free-space rule, a full disk, or the process's limit on a file's size (never
// reached: the write is not made).
bool WriteTrackBytes(int descriptor, long first, const unsigned char* data, std::size_t size);
// Writes the header of a stream of `bytes` bytes with its `checksum` and gives the file its
// name; the oldest kept tracks beyond MusicCacheMostFiles or MusicCacheMostBytes are removed
// (never this one). False when it cannot be kept (the descriptor stays open and readable
// either way).
bool KeepTrackFile(int descriptor, int folder, std::uint64_t key, long bytes,
                   std::uint64_t checksum);
// The checksum a kept file carries, of its stream as written.
std::uint64_t KeptChecksum(const unsigned char* data, std::size_t size);

}  // namespace platform
