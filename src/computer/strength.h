// The computer at each strength, in the game: Classic (computer/computer.h, exactly as it
// always played) or the Strong and Expert players, which plan on a model of the game as a
// player sees it (computer/planner.h) and play through the rules like everyone else.
//
// At every strength a computer turn takes the same time: the Strong and Expert players plan
// inside the pauses Classic makes (1000 ms before the first move, 500 ms before the second)
// and wait out the rest. They draw nothing from the game's generator and read nothing of
// where the hidden sinkholes lie.
#pragma once

#include "computer/planner.h"

// The plan of the given strength (StrengthStrong or StrengthExpert; anything else plans as
// Strong) for the side to move, from the game's Position as it stands: the board, the dice
// still to play, the cells landed on and the number of sinkholes still hidden.
planner::TurnPlan PlanFromGame(int strength);

// Teal's turn at the strength chosen in the preferences: Classic's ComputerTurn, or the
// planned turn with the same pauses.
void ComputerTurnAtChosenStrength();
// The planned turn of Strong or Expert.
void PlannedComputerTurn(int strength);
// The rest of a turn whose first move was made before the game stopped (a game picked up
// again): the second move alone, at the chosen strength, after the second move's pause.
// Returns 1.
int ComputerSecondMoveAtChosenStrength();
