// The Master player: Expert's look one turn ahead, but every position judged by its chance of
// winning (computer/chances.h) rather than by marbles, and more of its own turns looked at.
// Playing for the win rather than for marbles, it takes a risk when behind and avoids one
// when ahead. Like the others it draws no random number and reads nothing of where the
// hidden sinkholes lie; its work is bounded by a fixed count, so it plans the same move on
// every machine.
#pragma once

#include "computer/planner.h"

namespace master {

planner::TurnPlan PlanTurn(const Position& p);

}  // namespace master
