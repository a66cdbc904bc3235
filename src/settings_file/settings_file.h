// The options file settings.stg: the 62-byte record in the working directory that keeps the
// options and the two player names between runs.
//
// Layout, all integers 32-bit little-endian: 0 marker 123, 4 SoundEffectsOn, 8 MusicOn,
// 12 ShowMovesOn, 16 ComputerPlayer, 20 ShuffleMusic, 24 PaceCode (1, 2 or 3), 28
// SinkholeCount, 32 Gold's 15 name bytes, 47 Teal's 15 name bytes.
#pragma once

#include <cstdint>

#include "settings/settings.h"

constexpr int32_t SettingsMarker = 123;
constexpr int SettingsFileBytes = 62;
constexpr const char* SettingsFileName = "settings.stg";

// Reads gSettings from the file, once at start-up. 1 when the file could be opened, whatever
// it held (a missing, empty, short or foreign file is silently rewritten from memory); 0 when
// it could not, after ErrorLoadSettings — the defaults then stay in force.
int LoadSettings();
// Writes gSettings to the file. 1 when all 62 bytes were written; 0 after ErrorSaveSettings
// when the file could not be opened or the write failed or fell short. Bytes after the 62nd
// stay.
// After a load that found the file held by another running copy, nothing is written for
// the rest of the run (ErrorSaveSettings each time): that copy's names and options are kept.
int SaveSettings();
// SaveSettings for a choice the player has just made (a menu toggle, the pace, the welcome's
// Play), so that a game that ends without its exit loses nothing: the same write, but a
// failure is not shown in a box each time (a full disk is said on standard error, and the
// next save at one of the usual moments reports it as ever).
int SaveChosenSettings();

// The file's form of PaceFactor: 1.0 -> 1, 2.0 -> 2, anything else -> 3; and back:
// 1 -> 1.0, 2 -> 2.0, anything else -> 3.0.
int32_t PaceCodeFor(double paceFactor);
double PaceFactorFor(int32_t paceCode);

// Copies a UTF-8 name into a 15-byte name field: at most 14 bytes, never cut inside a
// character, the rest of the field zero. Returns the number of name bytes kept.
int FitPlayerName(const char* utf8, char* field);
// FitPlayerName into gSettings.PlayerName[side]. 1 when side is 0 or 1.
int StorePlayerName(int side, const char* utf8);

// Stores SaveSettings (VANTARO_SEAM_OPTIONS_FILE) in the seam. Returns 1.
int WireSettingsFile();
