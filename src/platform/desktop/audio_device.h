// The desktop's sound output, one SDL audio device: WAVE effects on one channel (a new effect
// cuts off the one still playing), added on top of the music, which is heard from its
// rendering or rendered by a FluidSynth player.
//
// MusicCommand understands exactly the forms the media code sends:
//   "close all"                                  closes the track (always succeeds)
//   "open <file> type sequencer alias MUSIC"     reads and checks the MIDI file, opens it
//   "play MUSIC from 0 notify"                   plays from the start
//   "play MUSIC notify"                          plays on from where it stopped
//   "stop MUSIC"                                 stops, keeping the position
// and answers 1 when the command succeeded, 0 otherwise (unknown form, nothing open,
// broken file, no sound at all).
//
// Every play gets a new generation number. When a track reaches its musical end, the
// track-end handler is called on the audio thread with that play's generation; a stop, a new
// play or a close makes that generation stale, so the receiver (on its own thread) asks
// IsCurrent before it lets the playlist advance.
//
// Nothing is opened until sound is first needed: OpenInBackground gets the device and the
// soundfont ready without holding up its caller, and an effect or a track opens them at once
// if that was never called. Before anything is open, closing and stopping need no device.
//
// A track is heard from a file wherever one can be had, read ahead of the music on a thread of
// its own (music_stream.h): the audio thread never touches a disk. At the defaults that file
// is the track's rendering the game was built with (SetRenderingsDirectory), and neither a
// soundfont nor a synthesizer is ever loaded. A track is synthesized only where it has no
// rendering or the player names a soundfont of their own (VANTARO_SOUNDFONT): where a
// directory for kept tracks is given (SetMusicCacheDirectory), it is rendered whole into a new
// file on a thread of its own as soon as it is opened, compressed as the game's renderings
// are, forty times faster than it plays, and played back from that file while it is written;
// once whole, the file is kept (music_cache.h) and read back at the next play. What is heard
// is the same: the same rendering, from the same start to the same musical end; a stop keeps
// the place, a play goes on from it. Where no file can be written the track is synthesized
// live, as without a directory.
//
// Without an audio device everything is silent: Open answers false, PlayWave does nothing,
// MusicCommand answers 0; a track that must be synthesized and finds no soundfont fails to
// open. Nothing is reported and nothing crashes.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/desktop/music_stream.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace platform {

// How far a track's player has got: whether it has passed the tick of the track's last
// end-of-track event (its musical end, which the player itself reports only once every note
// has died away).
struct TrackEnd {
    int endTick = -1;
    bool reached = false;
};

// 1 when `data` is a complete standard MIDI file: an "MThd" header of at least 6 bytes with
// format 0 to 2 and at least one track, then as many "MTrk" chunks as it announces, each
// lying wholly inside the file and ending with its end-of-track event (FF 2F 00).
int IsWellFormedMidi(const unsigned char* data, std::size_t size);
// The tick of the latest end-of-track event among the tracks of a well-formed MIDI file (the
// sum of that track's delta times), where its music ends; -1 when it is not well formed.
int MidiTotalTicks(const unsigned char* data, std::size_t size);
// The channels (bit c for channel c) on which a well-formed MIDI file sounds a note before it
// chooses a program, in the order a player meets its events (by tick, then track, then place):
// those play on the program a channel has at the start. 0 when it is not well formed.
unsigned MidiChannelsPlayedBeforeAProgram(const unsigned char* data, std::size_t size);

class AudioDevice {
  public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Starts SDL audio and the mixer (no soundfont: that is looked for when a track is first
    // synthesized), once until Close, and waits for an opening in the background to finish.
    // True when sound can be heard; false means silence from then on.
    bool Open();
    // Opens as Open does, on a thread of its own, and returns at once: the device and the
    // soundfont take tens of milliseconds. Every other call waits for it to finish first.
    // Does nothing once an opening has started.
    void OpenInBackground();
    // Stops everything and gives the audio device back. Safe to call twice.
    void Close();
    // For the end of the process: silences everything and ends every call into this object,
    // but leaves the device, the decoded effects and the synthesizer for the process's end to
    // take back, at once: closing the device waits for its driver to drain two buffers.
    // The device stays closed from then on.
    void Abandon();

    // Whether effects and music can be heard; both wait for an opening in the background.
    bool EffectsAvailable() {
        FinishOpening();
        return deviceOpen_;
    }
    // Whether a track can be synthesized: a soundfont loads (looked for now, once).
    bool MusicAvailable() {
        FinishOpening();
        return deviceOpen_ && EnsureSoundFont();
    }

    // Plays a WAVE file image on the one effects channel, opening the device first when it is
    // not. The bytes must stay valid for the device's lifetime (the program's resources do):
    // the decoded sound is kept per image.
    void PlayWave(const unsigned char* data, std::size_t size);
    int MusicCommand(const char* command);

    // Called on the audio thread when a track has played to its end.
    void SetTrackEndHandler(std::function<void(unsigned generation)> handler);
    // True while `generation` is the play still running (not stopped, replaced or closed).
    bool IsCurrent(unsigned generation) const;

    // Whether the device rests: it is paused while no effect and no music sounds, and an
    // effect or a play sets it going again at once.
    bool Resting();

    // The soundfont in use ("" when none was found): the best that loads of the standard
    // places (see SoundFontCandidates).
    const char* SoundFontPath() {
        FinishOpening();
        EnsureSoundFont();
        return soundFont_.c_str();
    }
    // Where the standard places are looked for: "/" unless a test gives a directory of its
    // own. Takes effect at the next Open.
    void SetSoundFontRoot(std::string root) { soundFontRoot_ = std::move(root); }
    // Where tracks are kept as rendered ("" for none: every track is synthesized live). Takes
    // effect at the next track opened.
    void SetMusicCacheDirectory(std::string directory) {
        cacheDirectory_ = std::move(directory);
        cacheFailed_ = false;
        DropCacheFolder();
    }

    // Where the tracks' renderings the game was built with are ("" for none). Takes effect at
    // the next track opened.
    void SetRenderingsDirectory(std::string directory) {
        renderingsDirectory_ = std::move(directory);
    }
    // How tracks are read from their files: pread unless a test stands a slower disk in.
    // Takes effect at the next track opened.
    void SetTrackReader(TrackReader reader) { reader_ = std::move(reader); }

  private:
    void OpenNow();
    // Finds the soundfont that loads, the first time a track must be synthesized; whether
    // there is one.
    bool EnsureSoundFont();
    // Whether the player names a soundfont of their own that loads: the music is then heard
    // through it.
    bool PlayersOwnFont();
    void Wake();           // sets a resting device going; not under lock_
    void FinishOpening();  // waits for an opening in the background
    // The device's callback, on the audio thread: the music, the effect on top, and rest.
    static void Mix(void* self, unsigned char* stream, int length);
    // Writes the music into the whole buffer; whether it is silent.
    bool Render(unsigned char* stream, int length);
    // Ends the track's player and resets the synthesizer, leaving a program only on the
    // channels in `keepPrograms`. The caller holds lock_.
    void DropPlayer(unsigned keepPrograms = 0);
    bool StartPlayer(bool fromStart);  // caller holds lock_
    // Stops a rendering under way and waits for its thread, at most `limit` (then the thread
    // is left to end with the process); not under lock_.
    void EndRendering(std::chrono::milliseconds limit = std::chrono::milliseconds::max());
    void DropCacheFolder();
    // Lets go of the file the open track plays back from, if any; the caller holds lock_.
    void DropTrackFile();
    // The part of MusicCommand that runs under lock_, once the file is read.
    int LockedMusicCommand(std::string_view text, bool isOpen, bool readable, int ticks,
                           std::vector<unsigned char>& bytes);

    bool openingStarted_ = false;  // until Close
    bool abandoned_ = false;
    std::thread opener_;
    bool sdlStarted_ = false;
    bool deviceOpen_ = false;
    unsigned deviceId_ = 0;  // the mixer's device, once it is open

    struct _fluid_hashtable_t* settings_ = nullptr;
    // The synthesizer that renders live; where tracks are rendered into files, none until a
    // track is first synthesized live.
    struct _fluid_synth_t* synth_ = nullptr;
    struct _fluid_player_t* player_ = nullptr;  // the open track, if any
    std::vector<unsigned char> track_;          // its MIDI bytes, for a restart from 0
    TrackEnd musicalEnd_;              // where its music ends, and whether its player has passed it
    unsigned trackStartPrograms_ = 0;  // its channels that play on the program they start with
    bool trackOpen_ = false;
    bool playing_ = false;
    bool preparing_ = false;                   // samples are being read: the audio thread keeps off
    std::vector<std::pair<int, int>> pinned_;  // presets held in memory for the open track
    bool finished_ = false;                    // the open track played to its end
    bool notified_ = false;

    // The track played back from a file (see above).
    std::string cacheDirectory_;
    int cacheFolder_ = -1;                  // its descriptor, once a track is first kept there
    bool cacheFailed_ = false;  // it is not the player's own, or a rendering could not be written
    std::shared_ptr<TrackFile> trackFile_;  // the open track's, none while it is synthesized live
    TrackFileKind trackKind_ = TrackFileKind::Rendering;
    std::shared_ptr<MusicStream> stream_;   // what is read ahead of it
    std::string renderingsDirectory_;
    TrackReader reader_;
    std::thread renderer_;                  // the rendering into it, while under way

    // Each effect's image and its sound as the device plays it, decoded at its first play.
    std::vector<std::pair<const unsigned char*, std::vector<unsigned char>>> chunks_;
    // The part of the effect playing that is still to be heard; under the device's own lock.
    const unsigned char* effect_ = nullptr;
    std::size_t effectLeft_ = 0;
    std::string soundFont_;
    bool fontSearched_ = false;
    std::string soundFontRoot_ = "/";

    mutable std::mutex lock_;  // between the commands and the audio thread
    std::atomic<unsigned> generation_{0};
    std::function<void(unsigned)> trackEnd_;
};

}  // namespace platform
