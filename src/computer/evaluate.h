// How good a position is for one side, just after that side's turn, with the other side to
// roll next. Marbles are what decide the game (a side with none has lost; the score decides
// nothing), so everything is counted in marbles: the difference in marbles, what the
// opponent can be expected to capture or collect with its coming roll, and, weighed less
// because the opponent moves first, what this side threatens in return; and the sinkholes:
// a side that can use a die only by landing where nobody has landed risks a marble.
#pragma once

#include "computer/model.h"

namespace model {

// One marble, in the units of Evaluate.
constexpr double MarbleValue = 1000.0;
// A won (or lost) game: more than any difference in marbles.
constexpr double WinValue = 1000000.0;

// What one side could do with a single move of each length 1 to 6 on the board as it stands.
struct Reach {
    int8_t captures[7];  // the most opposing marbles one move of that length passes over
    int8_t token[7];     // 1 when a move of that length lands on a token
    int8_t land[7];      // 1 when a move of that length lands anywhere
    int8_t safe[7];      // 1 when one lands where no hidden sinkhole can be
};
Reach ReachOf(const Position& p, int side);

// The chance of rolling, with two dice, at least one of the lengths marked in `lengths`.
double ChanceOfAny(const int8_t lengths[7]);

// The value of the position for `me`, whose turn has just ended (or who is about to hand the
// turn over): positive is good for `me`.
double Evaluate(const Position& p, int me);

}  // namespace model
