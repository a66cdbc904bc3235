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

// How much each part of the value counts, in marbles. The defaults are the Strong and Expert
// players' own.
struct Weights {
    // How much of a second capture in the same turn counts: the two best captures of a roll
    // often take the same marbles, or the first move spoils the second.
    double secondCapture = 0.6;
    // What the opponent, who rolls next, can be expected to capture.
    double opponentThreat = 1.0;
    // What the side that has just moved threatens counts for less: the opponent moves first.
    double ownThreat = 0.3;
    // A token within the opponent's reach is most of a marble to it (when its gutter has
    // room).
    double opponentToken = 0.8;
    double ownToken = 0.3;
    // The risk of a forced landing on an unknown cell, for the side to move next and, later,
    // for this side.
    double opponentSinkRisk = 1.0;
    double ownSinkRisk = 0.7;
};

// The value of the position for `me`, whose turn has just ended (or who is about to hand the
// turn over): positive is good for `me`.
double Evaluate(const Position& p, int me);
double Evaluate(const Position& p, int me, const Weights& weights);

}  // namespace planner
