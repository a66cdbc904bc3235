// The game's core of plain values: where everything stands (Position), a move (Move), what a
// move did (Outcome), and the two functions that are the only home of the rules of moving:
// LegalMoves and Apply. Nothing here draws, sounds, speaks or reads a setting; the turn cycle,
// the mouse, the computer players, the hint, undo, the announcements and the self-play host
// all work through these.
//
// A Position is what every player may know. Where the hidden sinkholes lie is not part of it:
// they are kept apart (Sinkholes), and only Apply, given them, finds out whether a landing is
// swallowed. A Position with its sinkholes moved elsewhere has the same legal moves.
//
// The game's own record (GameState, rules/game_state.h) is a Position with the sinkholes, the
// opening roll and the human player's selection and press beside it: `Position p = gGameState`
// takes the position, `static_cast<Position&>(gGameState) = p` puts one back.
#pragma once

#include <cstdint>

// What a board cell holds. Side s has the value s + 1.
enum CellValue : int32_t { Empty = 0, Gold = 1, Teal = 2 };

// Where a clicked or moving marble lies.
enum Area : int32_t { AreaNone = 0, AreaLeftGutter = 1, AreaRightGutter = 2, AreaField = 3 };

constexpr int SideGold = 0;
constexpr int SideTeal = 1;

constexpr int FieldColumns = 15;
constexpr int FieldRows = 10;
constexpr int FieldCells = FieldColumns * FieldRows;
constexpr int GutterSlots = 10;
constexpr int SinkholeSlots = 50;
constexpr int TokenSlots = 20;
constexpr int MarblesPerSide = 10;

constexpr int NoPosition = 15;  // empty entry of a position list
constexpr int UsedDie = 50;  // a die spent this turn; every cell reached with it is off the field

// Virtual columns of the gutters in move arithmetic.
constexpr int GoldGutterColumn = -1;
constexpr int TealGutterColumn = 15;

// Where a move's column arithmetic starts: a gutter marble stands beside the field.
constexpr int SourceColumn(int area, int column) {
    return area == AreaLeftGutter    ? GoldGutterColumn
           : area == AreaRightGutter ? TealGutterColumn
                                     : column;
}

// The four directions of a move, in the order every scan of the rules uses.
enum Direction : int { DirectionUp = 0, DirectionRight = 1, DirectionDown = 2, DirectionLeft = 3 };
constexpr int Directions = 4;
constexpr int StepX[Directions] = {0, 1, 0, -1};
constexpr int StepY[Directions] = {-1, 0, 1, 0};

// Everything a player can see of a game, copied in one assignment.
struct Position {
    int32_t gutter[2][GutterSlots];          // by side, then slot
    int32_t field[FieldColumns][FieldRows];  // by column, then row
    int32_t tokenCount;
    int32_t tokenColumn[TokenSlots];  // oldest first; NoPosition past tokenCount
    int32_t tokenRow[TokenSlots];
    int32_t die[2];     // the side to move's dice: 1 to 6, or UsedDie once spent
    int32_t rolled[2];  // the faces this turn's roll showed; 0 before the game's first roll
    int32_t currentPlayer;
    int32_t score[2];
    int32_t marbleCount[2];
    // Where a marble has landed this game (no hidden sinkhole can be there any more), how
    // many such cells there are, and how many sinkholes no marble has found yet.
    uint8_t landed[FieldColumns][FieldRows];
    int32_t landedCount;
    int32_t sinkholesHidden;
};

// The hidden sinkholes of a game: slots 0 to count - 1, NoPosition once one has swallowed a
// marble (the cell is an ordinary hole from then on).
struct Sinkholes {
    int32_t count;
    int32_t column[SinkholeSlots];
    int32_t row[SinkholeSlots];
};

// One move of the side to move: from a field cell or a gutter slot (fromColumn is then the
// gutter's virtual column, -1 or 15, and fromRow the slot), straight to a field cell, spending
// die 0 or 1 (the first unspent die that shows the move's length).
struct Move {
    int8_t fromColumn;
    int8_t fromRow;
    int8_t toColumn;
    int8_t toRow;
    int8_t die;

    bool FromGutter() const { return fromColumn < 0 || fromColumn >= FieldColumns; }
    // AreaField, or the gutter the move leaves.
    int FromArea() const {
        return fromColumn < 0               ? AreaLeftGutter
               : fromColumn >= FieldColumns ? AreaRightGutter
                                            : AreaField;
    }
    // The column as an (area, column, row) place names it: Gold's gutter 0, Teal's 15.
    int AreaColumn() const { return fromColumn < 0 ? 0 : fromColumn; }
    int Length() const;
    Direction Heading() const;
    bool operator==(const Move& other) const = default;
};

// The move from (area, column, row) to a field cell, as a click or the Classic computer names
// it (a gutter's column is not read), with the die it would spend in `p`.
Move MoveFrom(const Position& p, int area, int column, int row, int toColumn, int toRow);

// Every legal move of the side to move with its unspent dice, each once: marbles in the
// gutter's slot order, then the field's column by column; each marble's moves up, right, down,
// left, the first die before the second (with a double, the second die adds nothing).
constexpr int MaxMoves = 160;  // 20 marbles, four directions, two dice
struct MoveList {
    Move move[MaxMoves];
    int count;
};
MoveList LegalMoves(const Position& p);
// Whether the side to move has a legal move (stops at the first).
bool HasLegalMove(const Position& p);

// What a move did, in the order it happened.
constexpr int MaxCaptures = 5;  // a six passes at most five cells
struct Outcome {
    int8_t captured;                     // opposing marbles passed over, nearest first
    int8_t capturedColumn[MaxCaptures];  // each leaves a token there
    int8_t capturedRow[MaxCaptures];
    bool swallowed;     // a hidden sinkhole took the marble at its landing
    bool collected;     // the landing took a token: 50 points
    int8_t formedSlot;  // the gutter slot of the free marble; -1 when none formed
    int8_t dieSpent;    // 0 or 1; -1 when the move ended the game
    bool turnEnds;      // both dice spent, or nothing can use the other
    bool gameOver;      // a side has no marbles left
    int8_t winner;      // once gameOver: Teal when both sides are empty
};

// Plays a legal move of the side to move: every opposing marble passed over is captured (100
// points, a token on its cell), the marble lands, a sinkhole there swallows it, a token there
// is collected (50 points, a marble in the first free gutter slot when there is one), then a
// die is spent unless the game is over. The side to move does not change: handing the turn
// over (and rolling) is the turn cycle's. The sinkhole that swallows is used up.
Outcome Apply(Position& p, const Move& move, Sinkholes& sinkholes);
// The same move as a player must imagine it, not knowing the sinkholes: `swallowed` says
// whether the landing is taken to hold one.
Outcome Apply(Position& p, const Move& move, bool swallowed);

// The chance, as a player sees it, that a marble landing on the field cell is swallowed.
double SinkChance(const Position& p, int column, int row);
