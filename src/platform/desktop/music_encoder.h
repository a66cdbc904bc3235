// The compressed form the music is kept in: Ogg Vorbis, as the game's renderings are made when
// it is built (tools/audio) and as a track synthesized through a player's own soundfont is kept
// in the cache (music_cache.h). One encoder for both, so that what a player keeps sounds as
// what the game is installed with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Vorbis quality 4 (on its scale of -1 to 10): about 128 kbit/s for the game's tracks, 2 to 3 MB
// each, transparent at the music's level.
constexpr float RenderingQuality = 4.0f;

class MusicEncoder {
  public:
    // Where the stream's bytes go, page by page; false stops the encoding.
    using Sink = std::function<bool(const unsigned char* data, std::size_t size)>;

    // A stream of 16-bit stereo at MusicRate, carrying the comment RenderingTagComment=`tag`
    // (16 hex digits), its serial number taken from the tag so that the same frames always give
    // the same bytes; its headers go to `sink` at once. `quality` on Vorbis's scale.
    MusicEncoder(std::uint64_t tag, float quality, Sink sink);
    ~MusicEncoder();
    MusicEncoder(const MusicEncoder&) = delete;
    MusicEncoder& operator=(const MusicEncoder&) = delete;

    // Encodes `count` interleaved frames (at most 4096 at a time, as the renderings are made);
    // the pages they complete go to the sink. False once anything failed.
    bool Add(const std::int16_t* frames, long count);
    // Ends the stream: its last pages go to the sink. False once anything failed.
    bool Finish();

  private:
    struct State;
    std::unique_ptr<State> state_;
    Sink sink_;
    bool ok_ = false;
    bool PageOut(bool flush);
};

}  // namespace platform
