// The one record of all game state, its constants, and the small services everyone uses.
#pragma once

#include <cstdint>

#include "rules/position.h"
#include "settings/settings.h"

static_assert(SinkholeSlots == MaxSinkholes, "the sinkhole list holds the most a game may have");

constexpr int SelectionSlots = 9;

// The one record of the game: its Position (what every player sees), the hidden sinkholes
// apart from it, the opening roll, and the human player's selection and press.
struct GameState : Position {
    Sinkholes sinkholes;
    int32_t openingRoll[2];
    int32_t selectedArea;
    int32_t selectionColumn[SelectionSlots];  // slot 0: the selected marble; 1-8 destinations
    int32_t selectionRow[SelectionSlots];
    int32_t wrongClicks;
    int32_t buttonDown;
    int32_t pressActive;
    int32_t pressHover;
    int32_t pressColumn;
    int32_t pressRow;
    int32_t pressOnToken;
};

extern GameState gGameState;

// The field cell at (column, row), or -1 for any position off the field.
int CellAt(int column, int row);
// 1 when a token lies on the field position (column, row).
int HasToken(int column, int row);
// The sinkholes a new game places: gSettings.SinkholeCount, kept in range so that a stray
// value cannot overrun the list (the options dialog and the options file keep it in range
// already).
int SinkholesInForce();

// The game's random source: a 32-bit linear congruential generator. A second generator of
// the same kind (the self-play host's) is made from the same type.
struct RandomGenerator {
    uint32_t state = 0;
    int Draw();          // 0 to 32767
    int Below(int n);    // 0 to n - 1, n from 1 to 32767, with the rejection rule
};

extern RandomGenerator gRandom;

int SeedRandom(uint32_t seed);
int RandomBelow(int n);

// The one paced wait: n / PaceFactor milliseconds, cut toward zero.
int PaceDelay(int n);
