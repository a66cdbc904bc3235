// A small, copyable model of the game for looking ahead: the board, the tokens, the dice and
// what a player knows about the sinkholes, with the moves and their consequences exactly as
// the rules make them. The Strong and Expert players search with it; it never touches the
// game itself, and the tests hold it against the real rules move for move.
//
// It knows only what a player sees: where marbles have landed (no hidden sinkhole can be
// there any more) and how many sinkholes are still hidden. Where one of them lies it cannot
// know, so a landing on a cell nobody has landed on is a chance: the search weighs both
// outcomes.
#pragma once

#include <cstdint>

struct GameState;

namespace model {

constexpr int Columns = 15;
constexpr int Rows = 10;
constexpr int Cells = Columns * Rows;  // a field cell's index is column * Rows + row
constexpr int Slots = 10;              // gutter slots per side
constexpr int Spent = 50;              // a die used this turn, as the rules mark it

constexpr int Index(int column, int row) {
    return column * Rows + row;
}

// One move: from a field cell, or from a gutter slot (column -1 for Gold's, 15 for Teal's),
// straight to a field cell.
struct Move {
    int8_t fromColumn;
    int8_t fromRow;
    int8_t toColumn;
    int8_t toRow;

    bool FromGutter() const { return fromColumn < 0 || fromColumn >= Columns; }
    int Length() const;
    bool operator==(const Move& other) const = default;
};

struct Position {
    int8_t cell[Cells];    // 0 empty, 1 gold, 2 teal (side s is s + 1)
    uint8_t token[Cells];  // 1 where a free-marble token lies
    uint8_t known[Cells];  // 1 where no hidden sinkhole can be: a marble has landed there
    int8_t gutter[2][Slots];
    int8_t marbles[2];
    int8_t die[2];    // 1 to 6, or Spent
    int8_t side;      // the side to move
    int8_t hidden;    // sinkholes not yet revealed
    int16_t unknown;  // cells where they may lie: never landed on
    int16_t tokens;
    int32_t score[2];

    // The chance that a marble landing on the cell is swallowed.
    double SinkChance(int index) const {
        return known[index] || hidden <= 0 || unknown <= 0 ? 0.0
                                                           : static_cast<double>(hidden) / unknown;
    }
    bool Over() const { return marbles[0] == 0 || marbles[1] == 0; }
    // The winner once Over(): Teal when both sides are empty, as the rules have it.
    int Winner() const { return marbles[0] != 0 ? 0 : 1; }
    bool HasFreeSlot(int s) const;
};

// The model of the game as a player sees it: the board, tokens, dice, side to move, marble
// counts and scores, the cells landed on and the number of sinkholes not yet revealed out of
// `sinkholeCount`. It reads nothing of where the hidden sinkholes lie.
Position FromGame(const GameState& game, int sinkholeCount);

// Moves of the side to move with a die of `length`, in the rules' scan order: gutter slots 0
// to 9, then field cells column by column, each in the order down, right, up, left. Returns
// how many were written (at most MaxMoves).
constexpr int MaxMoves = 80;
int ListMoves(const Position& p, int length, Move* moves);
// 1 when the side to move has a move with an unspent die.
bool CanMove(const Position& p);

// What a move did, for the search's bookkeeping.
struct Outcome {
    int8_t captured;   // opposing marbles passed over
    int8_t collected;  // 1 when the landing took a token (the free marble may have found no slot)
    int8_t swallowed;  // 1 when a sinkhole took the marble
};

// Plays a move of the side to move as the rules do: captures on the way (each leaves a token
// and gives 100 points), the landing, a sinkhole there when `swallowed`, a token there (50
// points and a marble in the first free gutter slot, when there is one), then the die spent
// unless the game is over: the first die when its value fits, else the second. The side to
// move does not change; that belongs to the turn (EndTurn).
Outcome Play(Position& p, const Move& move, bool swallowed);

// Hands the turn to the other side with both dice still to be rolled (marked 0).
void EndTurn(Position& p);

}  // namespace model
