#include "platform/desktop/music_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fcntl.h>
#include <pthread.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/desktop/music_cache.h"
#include "platform/desktop/music_synth.h"

namespace platform {

TrackFile::~TrackFile() {
    if (descriptor >= 0) close(descriptor);
}

namespace {

constexpr long FrameBytes = MusicChannels * sizeof(std::int16_t);
// While a track is still being rendered into its file, the reader looks again this often.
constexpr auto RendererWait = std::chrono::milliseconds(10);

// What the Vorbis decoder reads through: the file's descriptor, read with the stream's reader,
// from `base` on; and for a file of the cache, the file as it is being written, and whether the
// stream was given up meanwhile.
struct VorbisSource {
    int descriptor;
    off_t at = 0;
    off_t size = 0;
    const TrackReader* reader;
    off_t base = 0;
    const TrackFile* growing = nullptr;
    const std::atomic<bool>* stop = nullptr;
};

std::size_t VorbisRead(void* into, std::size_t size, std::size_t count, void* data) {
    auto* source = static_cast<VorbisSource*>(data);
    std::size_t wanted = size * count;
    if (wanted == 0 || size != 1) return 0;
    if (const TrackFile* file = source->growing) {
        // A rendering under way says first that it is whole, then how far it got.
        for (;;) {
            const bool whole = file->complete.load(std::memory_order_acquire) ||
                               file->failed.load(std::memory_order_acquire);
            const long onFile = file->bytes.load(std::memory_order_acquire);
            if (source->at < onFile) {
                wanted = std::min(wanted, std::size_t(onFile - source->at));
                break;
            }
            if (whole || source->stop->load(std::memory_order_relaxed)) return 0;
            std::this_thread::sleep_for(RendererWait);
        }
    }
    ssize_t got;
    do {
        got = (*source->reader)(source->descriptor, into, wanted, source->base + source->at);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return 0;
    source->at += got;
    return static_cast<std::size_t>(got) / size;
}

int VorbisSeek(void* data, ogg_int64_t offset, int whence) {
    auto* source = static_cast<VorbisSource*>(data);
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? source->at : source->size;
    if (base + offset < 0) return -1;
    source->at = base + off_t(offset);
    return 0;
}

long VorbisTell(void* data) {
    return static_cast<long>(static_cast<VorbisSource*>(data)->at);
}

constexpr ov_callbacks VorbisCallbacks = {&VorbisRead, &VorbisSeek, nullptr, &VorbisTell};
constexpr ov_callbacks StreamCallbacks = {&VorbisRead, nullptr, nullptr, &VorbisTell};

ssize_t ReadAt(int descriptor, void* buffer, std::size_t bytes, off_t at) {
    return pread(descriptor, buffer, bytes, at);
}

// Whether the comments of a rendering name the tag `expected` (tags are case-blind).
bool CarriesTag(const vorbis_comment* comments, std::uint64_t expected) {
    if (comments == nullptr) return false;
    char wanted[64];
    std::snprintf(wanted, sizeof wanted, "%s=%016llx", RenderingTagComment,
                  static_cast<unsigned long long>(expected));
    const std::size_t length = std::strlen(wanted);
    for (int i = 0; i < comments->comments; ++i) {
        if (comments->comment_lengths[i] == int(length) &&
            strncasecmp(comments->user_comments[i], wanted, length) == 0)
            return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<MusicStream> MusicStream::Start(std::shared_ptr<TrackFile> file,
                                                TrackFileKind kind, TrackReader reader) {
    std::shared_ptr<MusicStream> stream(new MusicStream);
    stream->file_ = std::move(file);
    stream->kind_ = kind;
    stream->reader_ = reader ? std::move(reader) : TrackReader(&ReadAt);
    stream->ring_.resize(std::size_t(RingFrames) * MusicChannels);
    try {
        std::thread([stream] { stream->Read(); }).detach();
    } catch (const std::system_error&) {
        stream->ended_ = true;  // no thread to spare: the track is silent and ends at once
    }
    return stream;
}

MusicStream::~MusicStream() = default;

void MusicStream::End() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stop_ = true;
    }
    room_.notify_all();
}

long MusicStream::Take(std::int16_t* out, long frames) {
    const long taken = taken_.load(std::memory_order_relaxed);
    const long count = std::clamp(put_.load(std::memory_order_acquire) - taken, 0L, frames);
    const long at = taken % RingFrames;
    const long first = std::min(count, RingFrames - at);
    std::memcpy(out, ring_.data() + at * MusicChannels, std::size_t(first * FrameBytes));
    std::memcpy(out + first * MusicChannels, ring_.data(), std::size_t((count - first) * FrameBytes));
    taken_.store(taken + count, std::memory_order_release);
    // Never waits: at worst the reader wakes on its own a little later.
    if (Room() >= RefillFrames) room_.notify_one();
    return count;
}

bool MusicStream::Finished() const {
    return ended_.load(std::memory_order_acquire) &&
           taken_.load(std::memory_order_acquire) >= put_.load(std::memory_order_acquire);
}

void MusicStream::Read() {
    pthread_setname_np(pthread_self(), "music reader");  // as the scheduler's account names it
    OggVorbis_File vorbis;
    VorbisSource source{file_->descriptor, 0, 0, &reader_};
    int opened;
    if (kind_ == TrackFileKind::Rendering) {
        struct stat info {};
        source.size = fstat(file_->descriptor, &info) == 0 ? info.st_size : 0;
        opened = ov_open_callbacks(&source, &vorbis, nullptr, 0, VorbisCallbacks);
    } else {
        // Read as it comes, never sought: its end may not be written yet.
        source.base = off_t(MusicCacheHeaderBytes);
        source.growing = file_.get();
        source.stop = &stop_;
        opened = ov_open_callbacks(&source, &vorbis, nullptr, 0, StreamCallbacks);
    }
    if (opened != 0) {
        ended_.store(true, std::memory_order_release);
        return;
    }
    bool ended = false;
    while (!ended) {
        {
            std::unique_lock<std::mutex> guard(lock_);
            // No timeout: a stopped track's reader does not wake at all. The audio thread
            // tells it of room after every buffer it takes while there is room, so a word
            // missed between the look and the wait is said again a buffer later.
            room_.wait(guard, [&] { return stop_.load() || Room() >= RefillFrames; });
            if (stop_) break;
            if (Room() < RefillFrames) continue;
        }
        // Up to the ring's end, never past what the audio thread has still to take.
        while (!ended && !stop_.load(std::memory_order_relaxed) && Room() > 0) {
            const long put = put_.load(std::memory_order_relaxed);
            const long slot = put % RingFrames;
            long count = std::min(Room(), RingFrames - slot);
            std::int16_t* into = ring_.data() + slot * MusicChannels;
            int section = 0;
            const long bytes = ov_read(&vorbis, reinterpret_cast<char*>(into),
                                       int(count * FrameBytes), 0, 2, 1, &section);
            if (bytes == OV_HOLE) continue;  // a gap in the stream: the decoder goes on
            // Its end, or a file that shrank or cannot be read: the track ends where it can be
            // read.
            if (bytes <= 0) ended = true;
            const long got = bytes > 0 ? bytes / FrameBytes : 0;
            put_.store(put + got, std::memory_order_release);
        }
    }
    ov_clear(&vorbis);
    ended_.store(true, std::memory_order_release);
}

int OnlyItsOwnerWrites(int descriptor) {
    struct stat info;
    return descriptor >= 0 && fstat(descriptor, &info) == 0 &&
           (info.st_uid == getuid() || info.st_uid == 0) &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::shared_ptr<TrackFile> OpenTrackRendering(const std::string& directory,
                                              const std::string& trackPath,
                                              const std::vector<unsigned char>& midi,
                                              const TrackReader& reader) {
    if (directory.empty()) return nullptr;
    std::string name = trackPath.substr(trackPath.rfind('/') + 1);
    if (name.size() > 4 && std::string_view(name).substr(name.size() - 4) == ".mid")
        name.resize(name.size() - 4);
    name += ".ogg";
    const int folder = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return nullptr;
    // Never a FIFO or a device, never through a link another user may have put there.
    const int descriptor =
        OnlyItsOwnerWrites(folder)
            ? openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)
            : -1;
    close(folder);
    if (descriptor < 0) return nullptr;
    auto file = std::make_shared<TrackFile>();
    file->descriptor = descriptor;
    struct stat info;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || !OnlyItsOwnerWrites(descriptor))
        return nullptr;
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    const TrackReader read = reader ? reader : TrackReader(&ReadAt);
    VorbisSource source{descriptor, 0, info.st_size, &read};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&source, &vorbis, nullptr, 0, VorbisCallbacks) != 0) return nullptr;
    const vorbis_info* format = ov_info(&vorbis, -1);
    const bool fits = format != nullptr && format->channels == MusicChannels &&
                      format->rate == MusicRate &&
                      CarriesTag(ov_comment(&vorbis, -1), TrackRenderingTag(midi));
    ov_clear(&vorbis);
    if (!fits) return nullptr;
    file->complete = true;
    return file;
}

}  // namespace platform
