// The computer's view of the board before one of its moves: every straight move each teal
// marble could make with each die in each direction, rated for playability, captures on the
// way and how exposed the destination and the source are. Building it only reads the game
// state; sinkholes play no part, since the computer does not know where they are.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

// Whether a candidate can be played. Only Open and OpenToken can.
enum CandidateStatus : int32_t {
    BlockedOwn = 1,       // a teal marble stands on the destination
    Open = 2,             // an empty field cell without a token
    BlockedOpponent = 3,  // a gold marble stands on the destination
    OpenToken = 4,        // a free-marble token lies on the destination
    Invalid = 5,          // the destination is off the field, or the slot has no marble
};

constexpr int DangerDirections = 4;
constexpr int CaptureSlots = 10;
constexpr int MarbleSlots = 20;  // marbles and tokens together never exceed 20
constexpr int MoveDirections = 4;
constexpr int CandidatesPerDie = MarbleSlots * MoveDirections;

// Move directions in the order the table is filled: down, right, up, left. The index decides
// ties between moves.
constexpr Direction MoveOrder[MoveDirections] = {DirectionDown, DirectionRight, DirectionUp,
                                                 DirectionLeft};
constexpr int MoveDx[MoveDirections] = {StepX[MoveOrder[0]], StepX[MoveOrder[1]],
                                        StepX[MoveOrder[2]], StepX[MoveOrder[3]]};
constexpr int MoveDy[MoveDirections] = {StepY[MoveOrder[0]], StepY[MoveOrder[1]],
                                        StepY[MoveOrder[2]], StepY[MoveOrder[3]]};

// Danger directions are the rules' own, in their order: the threat lists are indexed so.
static_assert(DangerDirections == Directions);

// One move of one teal marble with one die in one direction. A plain record of 32-bit
// integers in a fixed order; its operations fill it from the game state.
struct Candidate {
    int32_t sourceColumn;  // 0-14 on the field, 15 in Teal's gutter
    int32_t sourceRow;
    int32_t destColumn;
    int32_t destRow;
    int32_t status;                               // CandidateStatus
    int32_t destDanger;                           // 0-6
    int32_t sourceDanger;                         // 0-6; 0 for a gutter marble
    int32_t destThreatColumns[DangerDirections];  // -1 for Gold's gutter, NoPosition for none
    int32_t destThreatRows[DangerDirections];
    int32_t sourceThreatColumns[DangerDirections];
    int32_t sourceThreatRows[DangerDirections];
    int32_t capturedColumns[CaptureSlots];  // nearest to the source first
    int32_t capturedRows[CaptureSlots];
    int32_t capturedCount;

    // Fills the candidate for the marble at (column, row) moving by the current value of die
    // dieIndex in direction (dx, dy). 0 when it is Invalid, else 1.
    int EvaluateCandidate(int column, int row, int dx, int dy, int dieIndex);
    int MeasureDestinationDanger();
    int MeasureSourceDanger();
    // The danger of field cell (column, row), 0-6: the largest number of die faces with which
    // the nearest gold marble in one direction could jump over the cell and land on the field.
    int MeasureDanger(int column, int row, int32_t threatColumns[DangerDirections],
                      int32_t threatRows[DangerDirections]);
};

// Row 0 for die 1, row 1 for die 2; slot = marble index * 4 + move direction.
struct CandidateTable {
    Candidate row[2][CandidatesPerDie];
};

// Fills the whole table from the game state; returns the number of teal marbles listed.
int BuildCandidates(CandidateTable* table);

inline int IsPlayable(int status) {
    return status == Open || status == OpenToken;
}

static_assert(sizeof(Candidate) == 44 * sizeof(int32_t), "a Candidate is 44 plain integers");
