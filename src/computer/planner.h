// The Strong and Expert players' planning: a search over the whole turn of the side to move,
// on copies of the game's Position played with the rules' own LegalMoves and Apply, never on
// the game itself. A landing on a cell nobody has landed on is a chance: the search weighs
// both outcomes, for it cannot know where the hidden sinkholes lie.
//
// Strong tries every way of playing the dice it has left (each legal move with either die,
// then each legal move with the other), weighs the chance of a sinkhole at every landing on a
// cell nobody has landed on, and keeps the turn whose position evaluates best.
//
// Expert takes Strong's most promising turns and looks one turn further: for each of the 21
// rolls the opponent can get, weighted by its chance, the opponent's best reply (found by
// the same search from the opponent's side), and keeps the turn whose replies leave it best
// off. Its work is bounded by a fixed count, so it plans the same move on every machine.
//
// Neither draws a random number: ties go to the first turn found, in the rules' scan order.
#pragma once

#include <cstdint>

#include "rules/position.h"

namespace planner {

enum class Level { Strong, Expert, Master };

struct TurnPlan {
    int count;     // 0 when the side to move has no move; 1 or 2
    Move move[2];  // move[1] is a forecast only: it is planned again once move[0] has landed
    double value;  // the value the search gave the turn, for the side to move
    int64_t work;  // positions evaluated
};

// The best turn of the side to move in `p`, with the dice it has not spent.
TurnPlan PlanTurn(const Position& p, Level level);

}  // namespace planner
