// Sound effects and the music playlist.
//
// Effects are the program's own WAVE sounds, played one at a time (a new one cuts off the
// one still playing) while SoundEffectsOn is set. The music is the eight tracks
// VantMusic1.mid to VantMusic8.mid of the working directory, played one after another in
// numbered or shuffled order through the platform's music device, whose command language is
// "close all", "open <file> type sequencer alias MUSIC", "play MUSIC from 0 notify",
// "stop MUSIC" and "play MUSIC notify".
#pragma once

#include <cstdint>

#include "rules/seam.h"

struct MusicState {
    int32_t MusicPlaying;  // 1 while the end of a track should lead to the next one
    int32_t TrackCounter;  // playlist position 1 to 8; 0: nothing started since the reset
    int32_t PlayOrder[8];  // shuffled order: slot p - 1 holds the track played at position p
};

extern MusicState gMusic;

constexpr int MusicTracks = 8;

// Plays the WAVE resource `sound` when SoundEffectsOn is set. Always 1.
int PlaySoundEffect(int sound);

// Draws a new PlayOrder: track 1 in one of the first five slots, each later track in a free
// slot found by redrawing from the slot the track before it took. Always 1.
int ShufflePlaylist();
// The track number at the current TrackCounter.
int CurrentTrack();
// "close all", the open command for CurrentTrack's file, "play MUSIC from 0 notify".
// 1 when all three succeeded; 0 at the first that failed.
int OpenAndPlayTrack();
// Advances the playlist (reshuffling at each pass through position 1) until a track starts,
// at most 8 attempts. 1 when one started. Never changes MusicPlaying.
int PlayNextTrack();
// MusicPlaying = 0, then "stop MUSIC" (the device keeps the position). 1 when accepted.
int StopMusic();
// MusicPlaying = 1, then "play MUSIC notify" (goes on from the position). 1 when accepted.
int ResumeMusic();
// "close all". 1 when accepted.
int CloseMusic();

// When effects or music are on, lets the sound output get ready in the background before
// the first sound is played: the shell calls it once the options are known and whenever
// they may have changed. Always 1.
int PrepareSound();

// What drives the music; the shell calls these. Each returns 1.
// Start-up, after the welcome and the new game: starts the playlist when MusicOn is set.
int StartMusic();
// The Music menu item has just changed MusicOn: on restarts the playlist at position 1
// (a fresh shuffle), off stops it.
int MusicMenuToggled();
// The program went to the background (active 0) or came back (active 1).
int MusicOnActivate(int active);
// The music device reported the end of a track.
int MusicOnTrackEnded();
// The main window is being destroyed.
int MusicOnDestroy();

// The sound of one of the rules' cues (media/cues.h), through PlaySoundEffect.
int PlayCue(Cue cue);

// Stores PlaySoundEffect and PlayCue (VANTARO_SEAM_SOUND) in the seam. Returns 1.
int WireMedia();
