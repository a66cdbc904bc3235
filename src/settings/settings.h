// The player's options and the two player names: one record for the whole run.
#pragma once

#include <cstdint>

#include "platform/language.h"

constexpr int PlayerNameBytes = 15;  // at most 14 bytes of name and a terminating zero

// How many sinkholes a game may have. The options dialog refuses a count outside this range,
// the options file and the self-play host keep to it.
constexpr int MinSinkholes = 0;
constexpr int MaxSinkholes = 50;
// The count kept within MinSinkholes to MaxSinkholes.
constexpr int ClampSinkholes(int count) {
    return count < MinSinkholes ? MinSinkholes : count > MaxSinkholes ? MaxSinkholes : count;
}

struct Settings {
    int32_t SoundEffectsOn;
    int32_t MusicOn;
    int32_t ShowMovesOn;
    int32_t ComputerPlayer;
    int32_t ShuffleMusic;
    double PaceFactor;  // 1.0 "Fast Computer", 2.0 "Medium Computer", 3.0 "Slow Computer"
    int32_t SinkholeCount;
    char PlayerName[2][PlayerNameBytes];
};

extern Settings gSettings;

// The built-in names of the two sides, in English.
constexpr const char* DefaultPlayerNames[2] = {VANTARO_TEXT("PlayerNames", "Player 1"),
                                               VANTARO_TEXT("PlayerNames", "Player 2")};

// Puts the built-in defaults in place: sound, music and Show Moves on, no computer player,
// shuffled music, medium pace, 15 sinkholes, "Player 1" and "Player 2" in the player's language.
int ResetSettings();
// A name that is still its side's built-in English default becomes that default in the player's
// language. The start-up calls it before the options file is read, so that a first start shows
// and keeps the names in that language. Returns 1.
int LocaliseDefaultNames();

// Copies `name` into side's name field, cut to 14 bytes, the rest of the field zero.
int SetPlayerName(int side, const char* name);
