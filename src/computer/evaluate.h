// How good a position is for one side, just after that side's turn, with the other side to
// roll next. Marbles are what decide the game (a side with none has lost; the score decides
// nothing), so everything is counted in marbles: the difference in marbles, what the
// opponent can be expected to capture or collect with its coming roll, and, weighed less
// because the opponent moves first, what this side threatens in return; and the sinkholes:
// a side that can use a die only by landing where nobody has landed risks a marble.
#pragma once

#include "rules/position.h"

namespace planner {

// One marble, in the units of Evaluate.
constexpr double MarbleValue = 1000.0;
// A won (or lost) game: more than any difference in marbles.
constexpr double WinValue = 1000000.0;

// 1 when a side has no marbles left.
inline bool Over(const Position& p) {
    return p.marbleCount[SideGold] == 0 || p.marbleCount[SideTeal] == 0;
}
// The winner once Over(): Teal when both sides are empty, as the rules have it.
inline int Winner(const Position& p) {
    return p.marbleCount[SideGold] != 0 ? SideGold : SideTeal;
}

// The value of the position for `me`, whose turn has just ended (or who is about to hand the
// turn over): positive is good for `me`.
double Evaluate(const Position& p, int me);

}  // namespace planner
