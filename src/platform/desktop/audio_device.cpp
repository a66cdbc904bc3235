#include "platform/desktop/audio_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <fluidsynth.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/desktop/content_hash.h"
#include "platform/desktop/music_cache.h"
#include "platform/desktop/music_encoder.h"
#include "platform/desktop/music_stream.h"
#include "platform/desktop/music_synth.h"
#include "platform/files.h"

namespace platform {

namespace {

constexpr int OutputChunkFrames = 1024;
// A rendering into a file is compressed in blocks of this many frames (93 ms of music).
constexpr int FileBlockFrames = 4096;
// Its thread's niceness: against a busy thread of normal priority it still has a quarter of a
// core, ten times what it needs.
constexpr int RendererNiceness = 5;
constexpr std::size_t LargestTrack = 8u << 20;

constexpr std::string_view OpenPrefix = "open ";
constexpr std::string_view OpenSuffix = " type sequencer alias MUSIC";

uint32_t Big32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint32_t Big16(const unsigned char* p) {
    return uint32_t(p[0]) << 8 | uint32_t(p[1]);
}

// Reads a variable-length quantity (at most four bytes); false when it runs off the end.
bool ReadVarLength(const unsigned char* data, std::size_t end, std::size_t& at, uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end) return false;
        const unsigned char b = data[at++];
        value = value << 7 | (b & 0x7F);
        if ((b & 0x80) == 0) return true;
    }
    return false;
}

// Where a player meets an event: by tick, then by track, then by place in its track.
struct EventKey {
    uint64_t tick = UINT64_MAX;
    uint32_t track = 0, place = 0;
    bool operator<(const EventKey& o) const {
        return tick != o.tick     ? tick < o.tick
               : track != o.track ? track < o.track
                                  : place < o.place;
    }
};

// What a walk through a file learns besides its structure.
struct MidiWalk {
    uint64_t longest = 0;       // the latest end-of-track tick
    EventKey firstNote[16];     // each channel's first sounding note
    EventKey firstProgram[16];  // and its first program change
};

// Walks the events of one track's data; true when they are well formed and the last one is
// the end-of-track event, whose tick (the sum of every delta time) goes to `ticks`.
bool TrackEndsProperly(const unsigned char* data, std::size_t begin, std::size_t end,
                       uint32_t track, uint64_t& ticks, MidiWalk& walk) {
    std::size_t at = begin;
    unsigned char running = 0;
    ticks = 0;
    for (uint32_t place = 0; at < end; ++place) {
        uint32_t delta;
        if (!ReadVarLength(data, end, at, delta)) return false;
        ticks += delta;
        if (at >= end) return false;
        unsigned char status = data[at];
        if (status & 0x80) {
            ++at;
        } else if (running == 0) {
            return false;  // data byte without any status to run on
        } else {
            status = running;
        }

        if (status == 0xFF) {
            if (at >= end) return false;
            const unsigned char type = data[at++];
            uint32_t length;
            if (!ReadVarLength(data, end, at, length)) return false;
            if (length > end - at) return false;
            at += length;
            if (type == 0x2F) return length == 0 && at == end;
            running = 0;
        } else if (status == 0xF0 || status == 0xF7) {
            uint32_t length;
            if (!ReadVarLength(data, end, at, length)) return false;
            if (length > end - at) return false;
            at += length;
            running = 0;
        } else if (status >= 0xF1) {
            return false;  // system common or real-time messages have no place in a file
        } else {
            const unsigned high = status & 0xF0;
            const std::size_t dataBytes = (high == 0xC0 || high == 0xD0) ? 1 : 2;
            if (dataBytes > end - at) return false;
            for (std::size_t i = 0; i < dataBytes; ++i) {
                if (data[at + i] & 0x80) return false;
            }
            const EventKey key{ticks, track, place};
            const unsigned channel = status & 0x0F;
            if (high == 0x90 && data[at + 1] != 0) {
                walk.firstNote[channel] = std::min(walk.firstNote[channel], key);
            } else if (high == 0xC0) {
                walk.firstProgram[channel] = std::min(walk.firstProgram[channel], key);
            }
            at += dataBytes;
            running = status;
        }
    }
    return false;  // the data ran out before any end-of-track event
}

// Decodes a WAVE image into the device's own format, as a mixer does when it loads one (the
// same conversion: 8-bit mono at 22050 Hz becomes exactly the samples it would play). False
// when it is not a WAVE that can be played.
bool DecodeWave(const unsigned char* data, std::size_t size, std::vector<unsigned char>& out) {
    if (size > std::size_t(INT_MAX)) return false;
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (source == nullptr) return false;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) return false;
    SDL_AudioCVT convert{};
    const int needed = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq,
                                         AUDIO_S16SYS, MusicChannels, MusicRate);
    bool ok = needed >= 0 && length > 0;
    if (ok) {
        out.assign(samples, samples + length);
        if (needed > 0) {
            out.resize(std::size_t(length) * std::size_t(convert.len_mult));
            convert.buf = out.data();
            convert.len = int(length);
            ok = SDL_ConvertAudio(&convert) == 0;
            out.resize(ok ? std::size_t(convert.len_cvt) : 0);
        }
        // Whole frames only: the mixing works frame by frame.
        out.resize(out.size() - out.size() % MusicFrameBytes);
        out.shrink_to_fit();
        ok = ok && !out.empty();
    }
    SDL_FreeWAV(samples);
    return ok;
}

// A regular file only: a FIFO or a device in a track's place would never end its read.
bool ReadWholeFile(const char* name, std::vector<unsigned char>& bytes) {
    bytes.clear();
    const int descriptor = OpenRegularFile(name, O_RDONLY);
    if (descriptor < 0) return false;
    struct stat info;
    bool ok = fstat(descriptor, &info) == 0 && info.st_size >= 0 &&
              static_cast<std::size_t>(info.st_size) <= LargestTrack;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (ok && got < bytes.size()) {
            const ssize_t r = read(descriptor, bytes.data() + got, bytes.size() - got);
            if (r < 0 && errno == EINTR) continue;
            ok = r > 0;
            if (ok) got += static_cast<std::size_t>(r);
        }
    }
    close(descriptor);
    return ok;
}

// The structure check of IsWellFormedMidi, and what the walk learns.
int CheckMidi(const unsigned char* data, std::size_t size, MidiWalk& walk) {
    walk = MidiWalk{};
    if (data == nullptr || size < 14 || std::memcmp(data, "MThd", 4) != 0) return 0;
    const uint32_t headerLength = Big32(data + 4);
    if (headerLength < 6 || headerLength > size - 8) return 0;
    const uint32_t format = Big16(data + 8);
    const uint32_t tracks = Big16(data + 10);
    if (format > 2 || tracks == 0 || (format == 0 && tracks != 1)) return 0;
    if (Big16(data + 12) == 0) return 0;  // no ticks per quarter note

    std::size_t at = 8 + headerLength;
    uint32_t found = 0;
    while (found < tracks) {
        if (size - at < 8) return 0;
        const uint32_t length = Big32(data + at + 4);
        const bool isTrack = std::memcmp(data + at, "MTrk", 4) == 0;
        at += 8;
        if (length > size - at) return 0;
        if (isTrack) {
            uint64_t ticks;
            if (!TrackEndsProperly(data, at, at + length, found, ticks, walk)) return 0;
            walk.longest = std::max(walk.longest, ticks);
            ++found;
        }
        at += length;  // chunks of other kinds are passed over
    }
    return 1;
}

// Leaves a program only on the channels in `keep` (bit c for channel c): the others choose
// their own or play nothing. A reset gives every channel the piano or the drums, and the
// samples of a program stay in memory while any channel has it, some 12 MB for the large
// font's piano even when no track plays it.
void ReleasePrograms(fluid_synth_t* synth, unsigned keep) {
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel) {
        if (channel >= 16 || (keep & (1u << channel)) == 0)
            fluid_synth_unset_program(synth, channel);
    }
}

// A player's tick callback: notes when it passes the track's musical end. The live player's
// runs while the synthesizer renders, so under the device's lock already.
int OnTick(void* data, int tick) {
    auto* end = static_cast<TrackEnd*>(data);
    if (end->endTick > 0 && tick >= end->endTick) end->reached = true;
    return FLUID_OK;
}

// What a rendering into a file renders, and where the file is kept once whole.
struct RenderJob {
    std::vector<unsigned char> midi;
    int endTick = -1;            // the last end-of-track tick
    unsigned startPrograms = 0;  // the channels that play on the program they start with
    std::string font;
    fluid_settings_t* settings = nullptr;  // the device's, which outlive every rendering
    int folder = -1;  // the directory it is kept in, the job's own descriptor of it
    std::uint64_t key = 0;
};

// Renders a track whole into its file, on a thread of its own. A synthesizer of its own, for
// as long as the rendering takes: a program change reads its samples from the soundfont on
// this thread, and they go with it.
void RenderWhole(std::shared_ptr<TrackFile> file, RenderJob job) {
    // It needs a fortieth of a core to stay ahead of the music: the game's own threads come
    // first while it takes the rest.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), RendererNiceness);
    fluid_synth_t* synth = NewMusicSynth(job.settings);
    bool ok = LoadSoundFont(synth, job.font);
    if (ok) ReleasePrograms(synth, job.startPrograms);
    TrackEnd progress{job.endTick};
    fluid_player_t* player = ok ? new_fluid_player(synth) : nullptr;
    ok = player != nullptr;
    if (ok) {
        fluid_player_set_tick_callback(player, &OnTick, &progress);
        ok = fluid_player_add_mem(player, job.midi.data(), job.midi.size()) == FLUID_OK &&
             fluid_player_play(player) == FLUID_OK;
    }
    // As it is heard live: slice by slice, up to and with the slice in which the player passes
    // the last end-of-track tick (or runs out of events).
    // Compressed as the game's own renderings are, page by page onto the file, each page
    // readable as soon as it is there.
    const long limit = long(MusicRate) * 3600;
    std::vector<std::int16_t> block(std::size_t(FileBlockFrames) * MusicChannels);
    long frames = 0, written = 0;
    int inBlock = 0;
    bool ended = false;
    ContentChecksum checksum;
    MusicEncoder encoder(job.key, RenderingQuality,
                         [&](const unsigned char* data, std::size_t size) {
                             if (!WriteTrackBytes(file->descriptor, written, data, size))
                                 return false;
                             checksum.Add(data, size);
                             written += long(size);
                             file->bytes.store(written, std::memory_order_release);
                             return true;
                         });
    while (ok && !ended && !file->stop.load(std::memory_order_relaxed)) {
        WriteMusic(synth, MusicSliceFrames, block.data() + std::size_t(inBlock) * MusicChannels);
        inBlock += MusicSliceFrames;
        ended = progress.reached || fluid_player_get_status(player) != FLUID_PLAYER_PLAYING ||
                frames + inBlock >= limit;
        if (inBlock == FileBlockFrames || ended) {
            ok = encoder.Add(block.data(), inBlock);
            frames += inBlock;
            inBlock = 0;
        }
    }
    ok = ok && ended && encoder.Finish();
    if (player != nullptr) {
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
    if (synth != nullptr) delete_fluid_synth(synth);
    malloc_trim(0);
    if (ok && written > 0) {
        file->complete.store(true, std::memory_order_release);
        KeepTrackFile(file->descriptor, job.folder, job.key, written, checksum.Value());
    } else if (!file->stop.load()) {
        // A full disk, or a track the player would not take: it ends where its file does.
        file->failed.store(true, std::memory_order_release);
    }
    close(job.folder);
    std::lock_guard<std::mutex> guard(file->lock);
    file->done = true;
    file->ended.notify_all();
}

}  // namespace

int IsWellFormedMidi(const unsigned char* data, std::size_t size) {
    MidiWalk ignored;
    return CheckMidi(data, size, ignored);
}

int MidiTotalTicks(const unsigned char* data, std::size_t size) {
    MidiWalk walk;
    if (!CheckMidi(data, size, walk)) return -1;
    return static_cast<int>(std::min<uint64_t>(walk.longest, INT_MAX));
}

unsigned MidiChannelsPlayedBeforeAProgram(const unsigned char* data, std::size_t size) {
    MidiWalk walk;
    if (!CheckMidi(data, size, walk)) return 0;
    unsigned channels = 0;
    for (unsigned c = 0; c < 16; ++c) {
        if (walk.firstNote[c].tick != UINT64_MAX && walk.firstNote[c] < walk.firstProgram[c])
            channels |= 1u << c;
    }
    return channels;
}

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open() {
    FinishOpening();
    if (!openingStarted_ && !abandoned_) {
        openingStarted_ = true;
        OpenNow();
    }
    return deviceOpen_;
}

void AudioDevice::OpenInBackground() {
    if (openingStarted_ || abandoned_) return;
    openingStarted_ = true;
    opener_ = std::thread([this] { OpenNow(); });
}

void AudioDevice::FinishOpening() {
    if (opener_.joinable()) opener_.join();
}

void AudioDevice::OpenNow() {
    // SDL's own SIGINT/SIGTERM handlers would swallow Ctrl+C for the whole program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    sdlStarted_ = true;
    // Exactly this format, so the synthesizer can render straight into the stream. The
    // callback also runs while nothing sounds: it is where the device is paused.
    SDL_AudioSpec wanted{};
    wanted.freq = MusicRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = MusicChannels;
    wanted.samples = OutputChunkFrames;
    wanted.callback = &AudioDevice::Mix;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (deviceId_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlStarted_ = false;
        return;
    }
    deviceOpen_ = true;
    SDL_PauseAudioDevice(deviceId_, 0);
    // No synthesizer and no soundfont are looked at until a track must be synthesized
    // (EnsureSoundFont), which at the defaults none is.
}

bool AudioDevice::EnsureSoundFont() {
    if (!fontSearched_ && deviceOpen_) {
        fontSearched_ = true;
        settings_ = NewMusicSettings();
        // The first font that loads is the one in use; the synthesizer it was tried on goes (a
        // track synthesized live makes its own, a rendering into a file has one of its own).
        fluid_synth_t* synth = NewMusicSynth(settings_);
        soundFont_ = LoadBestSoundFont(synth, soundFontRoot_);
        if (synth != nullptr) delete_fluid_synth(synth);
        malloc_trim(0);
    }
    return !soundFont_.empty();
}

bool AudioDevice::PlayersOwnFont() {
    const char* own = getenv("VANTARO_SOUNDFONT");
    struct stat info;
    if (own == nullptr || *own == '\0' || stat(own, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Only a font that loads: one the synthesizer refuses leaves the music to the renderings.
    return EnsureSoundFont() && soundFont_ == own;
}

void AudioDevice::DropCacheFolder() {
    if (cacheFolder_ >= 0) close(cacheFolder_);
    cacheFolder_ = -1;
}

void AudioDevice::Wake() {
    if (deviceId_ != 0) SDL_PauseAudioDevice(deviceId_, 0);
}

void AudioDevice::Close() {
    FinishOpening();
    openingStarted_ = false;
    if (deviceOpen_) {
        SDL_CloseAudioDevice(deviceId_);  // returns once the audio thread has left the callback
        chunks_.clear();
        effect_ = nullptr;
        effectLeft_ = 0;
        deviceOpen_ = false;
        deviceId_ = 0;
    }
    EndRendering();
    {
        std::lock_guard<std::mutex> guard(lock_);
        DropTrackFile();
        DropPlayer();
        track_.clear();
        trackOpen_ = false;
        playing_ = false;
        ++generation_;
    }
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    synth_ = nullptr;
    if (settings_ != nullptr) delete_fluid_settings(settings_);
    settings_ = nullptr;
    soundFont_.clear();
    fontSearched_ = false;
    DropCacheFolder();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlStarted_ = false;
}

void AudioDevice::Abandon() {
    FinishOpening();
    abandoned_ = true;
    if (deviceOpen_) {
        // Left paused: its thread never calls back into this object again, which may be gone
        // long before the process (nothing sets it going: the device is forgotten below).
        SDL_LockAudioDevice(deviceId_);
        effect_ = nullptr;
        effectLeft_ = 0;
        SDL_PauseAudioDevice(deviceId_, 1);
        SDL_UnlockAudioDevice(deviceId_);
    }
    EndRendering(std::chrono::milliseconds(20));
    // Kept where the leak checker sees them still in reach: they are the process's to end.
    struct LeftOver {
        fluid_settings_t* settings;
        fluid_synth_t* synth;
        fluid_player_t* player;
        std::vector<std::pair<const unsigned char*, std::vector<unsigned char>>> chunks;
    };
    static auto* leftOvers = new std::vector<LeftOver>;
    {
        std::lock_guard<std::mutex> guard(lock_);
        DropTrackFile();
        leftOvers->push_back({settings_, synth_, player_, std::move(chunks_)});
        settings_ = nullptr;
        synth_ = nullptr;
        player_ = nullptr;
        chunks_.clear();
        track_.clear();
        trackOpen_ = false;
        playing_ = false;
        ++generation_;
    }
    deviceOpen_ = false;
    deviceId_ = 0;
    sdlStarted_ = false;
    soundFont_.clear();
    fontSearched_ = true;  // never searched again
}

void AudioDevice::PlayWave(const unsigned char* data, std::size_t size) {
    if (data == nullptr || size == 0 || !Open()) return;
    const std::vector<unsigned char>* sound = nullptr;
    for (const auto& entry : chunks_) {
        if (entry.first == data) sound = &entry.second;
    }
    if (sound == nullptr) {
        std::vector<unsigned char> decoded;
        if (!DecodeWave(data, size, decoded)) return;  // not a WAVE we can play: silence
        chunks_.emplace_back(data, std::move(decoded));
        sound = &chunks_.back().second;
    }
    // Cuts off the one still playing.
    SDL_LockAudioDevice(deviceId_);
    effect_ = sound->data();
    effectLeft_ = sound->size();
    SDL_UnlockAudioDevice(deviceId_);
    Wake();
}

void AudioDevice::DropPlayer(unsigned keepPrograms) {
    if (player_ != nullptr) {
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    if (synth_ != nullptr) {
        fluid_synth_system_reset(synth_);  // no note of it rings on
        ReleasePrograms(synth_, keepPrograms);
    }
    finished_ = false;
    musicalEnd_.reached = false;
}

bool AudioDevice::StartPlayer(bool fromStart) {
    if (trackFile_ != nullptr) {
        if (fromStart) {
            // From the start again: a stream that has been heard is given up for a new one,
            // which reads the file from its start on its own thread.
            if (stream_ == nullptr || stream_->Started() || stream_->Finished()) {
                if (stream_ != nullptr) stream_->End();
                stream_ = MusicStream::Start(trackFile_, trackKind_, reader_);
            }
            finished_ = false;
        }
    } else if (fromStart || player_ == nullptr) {
        DropPlayer(trackStartPrograms_);
        player_ = new_fluid_player(synth_);
        if (player_ == nullptr) return false;
        fluid_player_set_tick_callback(player_, &OnTick, &musicalEnd_);
        if (fluid_player_add_mem(player_, track_.data(), track_.size()) != FLUID_OK ||
            fluid_player_play(player_) != FLUID_OK) {
            DropPlayer();
            return false;
        }
    } else if (!finished_) {
        if (fluid_player_play(player_) != FLUID_OK) return false;
    }
    // A track that already played to its end is at once at its end again: the next render
    // reports it, as a play from the end position would.
    playing_ = true;
    notified_ = false;
    ++generation_;
    return true;
}

int AudioDevice::MusicCommand(const char* command) {
    if (command == nullptr) return 0;
    const std::string_view text(command);
    const bool isOpen = text.size() > OpenPrefix.size() + OpenSuffix.size() &&
                        text.starts_with(OpenPrefix) && text.ends_with(OpenSuffix);
    // With no track open, playing or stopping fails and closing needs no device: none is
    // opened for them. Only a track needs the synthesizer.
    if (!trackOpen_ && !isOpen) {
        if (text != "close all") return 0;
        if (!openingStarted_) return 1;
        FinishOpening();
        return deviceOpen_ ? 1 : 0;
    }
    if (!Open()) return 0;
    // A track's file is read before the lock is taken: the audio thread never waits on a disk.
    std::vector<unsigned char> bytes;
    bool readable = false;
    int ticks = -1;
    std::string name;
    if (isOpen) {
        name = std::string(
            text.substr(OpenPrefix.size(), text.size() - OpenPrefix.size() - OpenSuffix.size()));
        readable = ReadWholeFile(name.c_str(), bytes);
        // The length is worked out once: the player asks at every tick whether it has passed it.
        ticks = readable ? MidiTotalTicks(bytes.data(), bytes.size()) : -1;
        readable = ticks >= 0;
    }
    const bool opening = isOpen && readable && !trackOpen_;
    // A track is played back from a file where one can be had: the rendering the game was
    // built with (unless the player hears the music through a font of their own), else the one
    // kept from an earlier play, else a new one it is rendered into from now on.
    std::shared_ptr<TrackFile> source;
    TrackFileKind kind = TrackFileKind::Rendering;
    std::uint64_t key = 0;
    bool render = false;
    if (opening && !PlayersOwnFont())
        source = OpenTrackRendering(renderingsDirectory_, name, bytes, reader_);
    if (opening && source == nullptr) {
        if (!EnsureSoundFont()) return 0;
        kind = TrackFileKind::Kept;
        if (!cacheDirectory_.empty() && !cacheFailed_ && cacheFolder_ < 0) {
            cacheFolder_ = OpenMusicCacheDirectory(cacheDirectory_);
            if (cacheFolder_ < 0) cacheFailed_ = true;
        }
        if (cacheFolder_ >= 0 && !cacheFailed_) {
            key = MusicRenderingKey(bytes, soundFont_);
            long keptBytes = 0;
            int file = OpenKeptTrack(cacheFolder_, key, keptBytes);
            // Where none can be kept (no room, a limit on a file's size) the track is
            // synthesized live, whole, and the next one looks again.
            if (file < 0) file = NewTrackFile(cacheFolder_, cacheDirectory_);
            if (file >= 0) {
                source = std::make_shared<TrackFile>();
                source->descriptor = file;
                source->bytes = keptBytes;
                source->complete = keptBytes > 0;
                render = keptBytes == 0;
            }
        }
    }
    if (opening && source == nullptr && synth_ == nullptr) {
        // Synthesized live: the device's own synthesizer, made on the first such track.
        fluid_synth_t* synth = NewMusicSynth(settings_);
        if (LoadSoundFont(synth, soundFont_)) {
            ReleasePrograms(synth, 0);
        } else if (synth != nullptr) {
            delete_fluid_synth(synth);
            synth = nullptr;
        }
        if (synth == nullptr) return 0;
        std::lock_guard<std::mutex> guard(lock_);
        synth_ = synth;
    }
    // The instruments of a track synthesized live are read from the soundfont here, not on the
    // audio thread when it plays; meanwhile that thread renders silence (nothing sounds before
    // an open) without touching the synthesizer. A track played from a file has none read
    // here: only those a live track held are let go.
    if (opening && (source == nullptr || !pinned_.empty())) {
        const std::vector<Preset> live =
            source == nullptr ? TrackPresets(bytes.data(), bytes.size()) : std::vector<Preset>();
        {
            std::lock_guard<std::mutex> guard(lock_);
            preparing_ = true;
        }
        PinPresets(synth_, live, pinned_);
        pinned_ = live;
        malloc_trim(0);
        std::lock_guard<std::mutex> guard(lock_);
        preparing_ = false;
    }
    if (text == "close all") EndRendering();
    // A reset gives every channel the piano or the drums for a moment, and most of those
    // samples are let go at once: their memory goes back once the lock is given up.
    const bool resets = text == "close all" || text == "play MUSIC from 0 notify";
    const int result = [&] {
        std::lock_guard<std::mutex> guard(lock_);
        const int answer = LockedMusicCommand(text, isOpen, readable, ticks, bytes);
        if (answer == 1 && source != nullptr) {
            trackFile_ = source;
            trackKind_ = kind;
            // Read ahead from now on, so that the play that follows finds its first seconds.
            stream_ = MusicStream::Start(source, kind, reader_);
        }
        return answer;
    }();
    if (result == 1 && render) {
        renderer_ = std::thread(RenderWhole, trackFile_,
                                RenderJob{track_, musicalEnd_.endTick, trackStartPrograms_,
                                          soundFont_, settings_,
                                          fcntl(cacheFolder_, F_DUPFD_CLOEXEC, 0), key});
    }
    if (resets) malloc_trim(0);
    // Only now that the lock is given up: the audio thread takes it inside the device's own.
    if (result == 1 && text.starts_with("play ")) Wake();
    return result;
}

int AudioDevice::LockedMusicCommand(std::string_view text, bool isOpen, bool readable, int ticks,
                                    std::vector<unsigned char>& bytes) {
    if (text == "close all") {
        DropTrackFile();
        DropPlayer();
        track_.clear();
        trackOpen_ = false;
        playing_ = false;
        ++generation_;
        return 1;
    }
    if (isOpen) {
        if (trackOpen_ || !readable) return 0;  // the alias is taken until it is closed
        trackStartPrograms_ = MidiChannelsPlayedBeforeAProgram(bytes.data(), bytes.size());
        track_ = std::move(bytes);
        musicalEnd_.endTick = ticks;
        trackOpen_ = true;
        return 1;
    }
    if (!trackOpen_) return 0;
    if (text == "play MUSIC from 0 notify") return StartPlayer(true) ? 1 : 0;
    if (text == "play MUSIC notify") return StartPlayer(false) ? 1 : 0;
    if (text == "stop MUSIC") {
        if (player_ != nullptr && playing_ && !finished_) {
            fluid_player_stop(player_);  // keeps its position
            fluid_synth_all_sounds_off(synth_, -1);
        }
        playing_ = false;
        ++generation_;
        return 1;
    }
    return 0;
}

void AudioDevice::EndRendering(std::chrono::milliseconds limit) {
    if (!renderer_.joinable()) return;
    const std::shared_ptr<TrackFile> file = trackFile_;
    file->stop = true;
    bool done;
    {
        std::unique_lock<std::mutex> guard(file->lock);
        if (limit == std::chrono::milliseconds::max()) {
            file->ended.wait(guard, [&] { return file->done; });
            done = true;
        } else {
            done = file->ended.wait_for(guard, limit, [&] { return file->done; });
        }
    }
    // A rendering stops within a slice, but not while its soundfont loads (some 40 ms for
    // the large one): at the process's end it is not waited for.
    if (done) {
        renderer_.join();
    } else {
        renderer_.detach();
    }
    if (file->failed) cacheFailed_ = true;
}

void AudioDevice::DropTrackFile() {
    if (stream_ != nullptr) stream_->End();
    stream_.reset();
    trackFile_.reset();
}

void AudioDevice::SetTrackEndHandler(std::function<void(unsigned generation)> handler) {
    std::lock_guard<std::mutex> guard(lock_);
    trackEnd_ = std::move(handler);
}

bool AudioDevice::IsCurrent(unsigned generation) const {
    return generation == generation_.load();
}

void AudioDevice::Mix(void* self, unsigned char* stream, int length) {
    auto* device = static_cast<AudioDevice*>(self);
    const bool silent = device->Render(stream, length);
    // The effect on top, added as a mixer adds it: clipped at full scale.
    if (device->effectLeft_ > 0) {
        const std::size_t part = std::min(device->effectLeft_, std::size_t(std::max(length, 0)));
        SDL_MixAudioFormat(stream, device->effect_, AUDIO_S16SYS, Uint32(part), SDL_MIX_MAXVOLUME);
        device->effect_ += part;
        device->effectLeft_ -= part;
        return;
    }
    // Nothing sounds and nothing is about to: the device rests, and this is not called
    // again until an effect or a play wakes it (an effect that ended in this buffer was mixed
    // above: the device rests a buffer later). Both run in the device's lock, which this
    // thread holds: a wake comes after this pause, never before it. Whatever is silent at
    // the end of a buffer is silent at the start of the next, so resting makes no click.
    if (silent && device->deviceId_ != 0) {
        std::lock_guard<std::mutex> guard(device->lock_);
        if (!device->playing_) SDL_PauseAudioDevice(device->deviceId_, 1);
    }
}

bool AudioDevice::Render(unsigned char* stream, int length) {
    const int frameBytes = static_cast<int>(MusicChannels * sizeof(int16_t));
    std::function<void(unsigned)> handler;
    unsigned generation = 0;
    bool silent = true;
    if (const int frames = length / frameBytes; frames > 0) {
        std::lock_guard<std::mutex> guard(lock_);
        if (MusicStream* music = stream_.get()) {
            // Played back from a file: what its reader has read ahead, never a read here;
            // silence for the rest (the reader is far ahead of the music, so that is only ever
            // a stop, or a disk that stalled for more than a second).
            long got = 0;
            if (playing_) {
                silent = false;
                got = music->Take(reinterpret_cast<std::int16_t*>(stream), frames);
                if (got < frames && music->Finished() && !notified_) {
                    finished_ = true;
                    notified_ = true;
                    playing_ = false;
                    generation = generation_.load();
                    handler = trackEnd_;
                }
            }
            std::memset(stream + got * frameBytes, 0, std::size_t(length - got * frameBytes));
            length = 0;  // nothing left for the live rendering below
        }
    }
    // In slices, so that a command never waits for more than a sliver of rendering.
    for (int done = 0; done < length / frameBytes;) {
        const int frames = std::min(MusicSliceFrames, length / frameBytes - done);
        void* out = stream + done * frameBytes;
        std::lock_guard<std::mutex> guard(lock_);
        if (synth_ == nullptr || preparing_ ||
            (!playing_ && fluid_synth_get_active_voice_count(synth_) == 0)) {
            // Nothing sounds: silence costs nothing, while the synthesizer would spend a few
            // per cent of a core rendering it.
            std::memset(out, 0, static_cast<size_t>(frames) * frameBytes);
            done += frames;
            continue;
        }
        WriteMusic(synth_, frames, static_cast<int16_t*>(out));
        done += frames;
        silent = false;
        // The player itself reports its end only once every note has died away and a grace
        // time has passed; the tick of the last end-of-track event is the end one hears.
        if (playing_ && !notified_ && player_ != nullptr &&
            (musicalEnd_.reached || fluid_player_get_status(player_) == FLUID_PLAYER_DONE)) {
            finished_ = true;
            notified_ = true;
            playing_ = false;
            generation = generation_.load();
            handler = trackEnd_;
        }
    }
    if (handler) handler(generation);
    return silent;
}

bool AudioDevice::Resting() {
    FinishOpening();
    return deviceId_ != 0 && SDL_GetAudioDeviceStatus(deviceId_) == SDL_AUDIO_PAUSED;
}

}  // namespace platform
