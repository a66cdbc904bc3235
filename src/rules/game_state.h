// The one record of all game state, its constants, and the small services everyone uses.
#pragma once

#include <cstdint>

#include "settings/settings.h"

// What a board cell holds. Side s has the value s + 1.
enum CellValue : int32_t { Empty = 0, Gold = 1, Teal = 2 };

// Where a clicked or moving marble lies.
enum Area : int32_t { AreaNone = 0, AreaLeftGutter = 1, AreaRightGutter = 2, AreaField = 3 };

constexpr int SideGold = 0;
constexpr int SideTeal = 1;

constexpr int FieldColumns = 15;
constexpr int FieldRows = 10;
constexpr int GutterSlots = 10;
constexpr int SinkholeSlots = MaxSinkholes;
constexpr int TokenSlots = 20;
constexpr int SelectionSlots = 9;
constexpr int MarblesPerSide = 10;

constexpr int NoPosition = 15;  // empty entry of a position list
constexpr int UsedDie = 50;     // a die spent this turn; every cell reached with it is off the field

// Virtual columns of the gutters in move arithmetic.
constexpr int GoldGutterColumn = -1;
constexpr int TealGutterColumn = 15;

// Where a move's column arithmetic starts: a gutter marble stands beside the field.
constexpr int SourceColumn(int area, int column) {
    return area == AreaLeftGutter ? GoldGutterColumn : area == AreaRightGutter ? TealGutterColumn
                                                                               : column;
}

// The four directions of a move, in the order every scan of the rules uses.
enum Direction : int { DirectionUp = 0, DirectionRight = 1, DirectionDown = 2, DirectionLeft = 3 };
constexpr int Directions = 4;
constexpr int StepX[Directions] = {0, 1, 0, -1};
constexpr int StepY[Directions] = {-1, 0, 1, 0};

struct GameState {
    int32_t gutter[2][GutterSlots];           // by side, then slot
    int32_t field[FieldColumns][FieldRows];   // by column, then row
    int32_t sinkholeColumn[SinkholeSlots];
    int32_t sinkholeRow[SinkholeSlots];
    int32_t tokenCount;
    int32_t tokenColumn[TokenSlots];
    int32_t tokenRow[TokenSlots];
    int32_t die[2];
    int32_t openingRoll[2];
    int32_t currentPlayer;
    int32_t score[2];
    int32_t marbleCount[2];
    int32_t selectedArea;
    int32_t selectionColumn[SelectionSlots];  // slot 0: the selected marble; 1-8 destinations
    int32_t selectionRow[SelectionSlots];
    int32_t cursorX;
    int32_t cursorY;
    int32_t wrongClicks;
    int32_t buttonDown;
    int32_t pressActive;
    int32_t pressHover;
    int32_t pressColumn;
    int32_t pressRow;
    int32_t pressOnToken;
    int32_t pressX;
    int32_t pressY;
    // What every player has seen of the sinkholes this game: the cells a marble has landed on
    // (no hidden sinkhole can be there any more) and how many sinkholes have swallowed one.
    int32_t landed[FieldColumns][FieldRows];
    int32_t sinkholesFound;
};

extern GameState gGameState;

// The field cell at (column, row), or -1 for any position off the field.
int CellAt(int column, int row);
// 1 when a token lies on the field position (column, row).
int HasToken(int column, int row);
// The sinkholes of this game: gSettings.SinkholeCount, kept in range so that a stray value
// cannot overrun the list (the options dialog and the options file keep it in range already).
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
