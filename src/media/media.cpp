/*
 * Plays sound effects from the WAVE resources and runs the music playlist through text commands to
 * the platform's music device. The shell's events end in PlayNextTrack, which moves TrackCounter
 * on and has OpenAndPlayTrack start the file CurrentTrack names, or in a stop, resume or close.
 * MusicPlaying links them: stopping clears it, so a later track-end report starts nothing and a
 * return to the foreground knows to resume.
 */
#include "media/media.h"

#include <cstdio>

#include "media/cues.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "resources/resources.h"
#include "rules/game_state.h"
#include "rules/seam.h"
#include "settings/settings.h"

MusicState gMusic = {0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

namespace {
constexpr const char* TrackStem = "VantMusic";
constexpr int FirstTrackSlots = 5;  // track 1 always lands among the first five positions
}  // namespace

int PlaySoundEffect(int sound) {
    if (gSettings.SoundEffectsOn == 0) return 1;
    const resources::Blob wave = resources::Wave(sound);
    if (wave.data != nullptr && wave.size > 0) platform::PlayWave(wave.data, wave.size);
    return 1;
}

int PlayCue(Cue cue) {
    return PlaySoundEffect(CueSound(cue));
}

int ShufflePlaylist() {
    // With the order cleared below, track 1 takes this slot without a redraw.
    int slot = RandomBelow(FirstTrackSlots);
    for (int& entry : gMusic.PlayOrder) entry = 0;
    for (int track = 1; track <= MusicTracks; ++track) {
        while (gMusic.PlayOrder[slot] != 0) slot = RandomBelow(MusicTracks);
        gMusic.PlayOrder[slot] = track;
    }
    return 1;
}

int CurrentTrack() {
    if (gSettings.ShuffleMusic != 0) {
        // Positions count from 1, slots from 0: position 3 reads PlayOrder[2], and the reset value
        // 0 gives slot -1, hence track 0.
        const int slot = gMusic.TrackCounter - 1;
        if (slot < 0 || slot >= MusicTracks) return 0;
        return gMusic.PlayOrder[slot];
    }
    return gMusic.TrackCounter;
}

int OpenAndPlayTrack() {
    char fileName[32];
    std::snprintf(fileName, sizeof fileName, "%s%d.mid", TrackStem, CurrentTrack());
    char openCommand[96];
    std::snprintf(openCommand, sizeof openCommand, "open %s type sequencer alias MUSIC", fileName);
    platform::MakeWorkingDirectoryCurrent();
    // The device refuses an open while another track holds the MUSIC alias, so that one is closed
    // first.
    if (platform::MusicCommand("close all") == 0) return 0;
    if (platform::MusicCommand(openCommand) == 0) return 0;
    if (platform::MusicCommand("play MUSIC from 0 notify") == 0) return 0;
    return 1;
}

int PlayNextTrack() {
    for (int attempt = 0; attempt < MusicTracks; ++attempt) {
        // Wraps after the last position: 7 goes to 8, then 8 to 1. A failed track is skipped,
        // since the next attempt advances again.
        gMusic.TrackCounter = gMusic.TrackCounter >= MusicTracks ? 1 : gMusic.TrackCounter + 1;
        if (gSettings.ShuffleMusic != 0 && gMusic.TrackCounter == 1) ShufflePlaylist();
        if (OpenAndPlayTrack() != 0) return 1;
    }
    return 0;
}

int StopMusic() {
    gMusic.MusicPlaying = 0;
    return platform::MusicCommand("stop MUSIC") != 0 ? 1 : 0;
}

int ResumeMusic() {
    gMusic.MusicPlaying = 1;
    return platform::MusicCommand("play MUSIC notify") != 0 ? 1 : 0;
}

int CloseMusic() {
    return platform::MusicCommand("close all") != 0 ? 1 : 0;
}

int PrepareSound() {
    if (gSettings.SoundEffectsOn != 0 || gSettings.MusicOn != 0) platform::ExpectSound();
    return 1;
}

int StartMusic() {
    if (gSettings.MusicOn != 0) {
        // Set before the track starts, because MusicOnTrackEnded goes on to the next one only
        // while this is 1.
        gMusic.MusicPlaying = 1;
        PlayNextTrack();
    }
    return 1;
}

int MusicMenuToggled() {
    if (gSettings.MusicOn != 0) {
        gMusic.MusicPlaying = 1;
        gMusic.TrackCounter = 0;  // position 1 again, with a fresh shuffle
        PlayNextTrack();
    } else {
        gMusic.MusicPlaying = 0;
        StopMusic();
    }
    return 1;
}

int MusicOnActivate(int active) {
    if (active == 0) {
        StopMusic();
    } else if (gSettings.MusicOn != 0 && gMusic.MusicPlaying == 0) {
        // Before the first track is open the device refuses this; the start-up's own start
        // follows.
        ResumeMusic();
    }
    return 1;
}

int MusicOnTrackEnded() {
    // The flag tells a track that played to its end from one that was interrupted.
    if (gSettings.MusicOn != 0 && gMusic.MusicPlaying == 1) PlayNextTrack();
    return 1;
}

int MusicOnDestroy() {
    CloseMusic();
    return 1;
}

int WireMedia() {
    VANTARO_SEAM_SOUND(VANTARO_SEAM_WIRE)
    return 1;
}
