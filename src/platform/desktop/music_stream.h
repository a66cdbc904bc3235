// A track played back from a file, read ahead of the music on a thread of its own.
//
// The audio thread must never wait on a disk: a read that blocks there is heard as a gap (on
// a disk reading 4 MB/s one read took 127 ms). So a stream's reader thread reads (or decodes)
// the file into a ring that holds two seconds of frames and tops it up whenever a second is
// free: it wakes once a second of music, and decoding a second at a time costs less than
// the same in smaller pieces. The audio thread only copies out of the ring. A disk that
// stalls for less than a second is not heard at all, and a longer stall is heard as silence,
// never as a wait.
//
// The file is one of two kinds, both Ogg Vorbis, decoded here: a rendering the game was built
// with, or a track the synthesizer renders through a player's own soundfont into a file of the
// cache (music_cache.h), either kept from an earlier play or being written while it plays (the
// reader then waits for the renderer, which is forty times faster than the music). A file
// that ends early or fails to read ends the track where it ends: the stream is marked ended and
// the playlist goes on.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// How a stream reads its file: pread(2) unless a test stands a slower disk in.
using TrackReader = std::function<ssize_t(int descriptor, void* buffer, std::size_t bytes,
                                          off_t at)>;

// The file a track plays back from, and the rendering into it: all that the rendering's
// thread shares with the device, so that the device can leave a rendering under way to the
// process's end.
struct TrackFile {
    int descriptor = -1;
    std::atomic<long> bytes{0};         // of its stream on the file so far
    std::atomic<bool> complete{false};  // they are the whole track
    std::atomic<bool> failed{false};    // the file ends where writing failed
    std::atomic<bool> stop{false};      // the rendering is no longer wanted
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;  // under lock: the rendering has ended
    ~TrackFile();
};

// A rendering the game was built with (the stream is the whole file), or a file of the cache
// (the stream after its header, perhaps still being written).
enum class TrackFileKind { Rendering, Kept };

class MusicStream {
  public:
    // Two seconds of music; topped up when a second is free.
    static constexpr long RingFrames = 88200;
    static constexpr long RefillFrames = 44100;

    // Starts reading `file` from its start on a thread of its own, which ends by itself once
    // the stream is given up (End) or its file is read to the end.
    static std::shared_ptr<MusicStream> Start(std::shared_ptr<TrackFile> file, TrackFileKind kind,
                                              TrackReader reader);
    ~MusicStream();

    // On the audio thread: copies up to `frames` frames into `out` (16-bit stereo) without
    // waiting; the number copied.
    long Take(std::int16_t* out, long frames);
    // Whether every frame of the track has been taken: the music has reached its end.
    bool Finished() const;
    // Whether anything has been taken yet.
    bool Started() const { return taken_.load(std::memory_order_relaxed) > 0; }
    // Gives the stream up: its thread stops at its next step and lets go of it.
    void End();

  private:
    MusicStream() = default;
    void Read();  // the reader thread
    long Room() const {
        return RingFrames - (put_.load(std::memory_order_acquire) -
                             taken_.load(std::memory_order_acquire));
    }

    std::shared_ptr<TrackFile> file_;
    TrackFileKind kind_ = TrackFileKind::Rendering;
    TrackReader reader_;
    std::vector<std::int16_t> ring_;
    std::atomic<long> put_{0}, taken_{0};  // frames since the track's start
    std::atomic<bool> ended_{false};       // put_ is the track's last frame
    std::atomic<bool> stop_{false};
    std::mutex lock_;
    std::condition_variable room_;
};

// The rendering the game was built with for the MIDI track `midi` read from `trackPath`:
// `<directory>/<the track's file name>.ogg` (VantMusic3.mid: VantMusic3.ogg), opened for
// reading, when it carries the track's tag and is 16-bit stereo at the music's rate, and
// when only its owner (the player or root) can write it and the directory it is in. Null
// otherwise: the track is then synthesized.
std::shared_ptr<TrackFile> OpenTrackRendering(const std::string& directory,
                                              const std::string& trackPath,
                                              const std::vector<unsigned char>& midi,
                                              const TrackReader& reader);

// 1 when the file or directory open on `descriptor` belongs to the player or to root and no
// one else can write it.
int OnlyItsOwnerWrites(int descriptor);

}  // namespace platform
