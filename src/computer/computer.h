// The computer player: it plays Teal's whole turn when the computer player is on.
#pragma once

// Plays Teal's turn: a pause, the first move, and when the turn goes on a shorter pause and
// the second move.
void ComputerTurn();

// Chooses and plays one move (see computer/choice.h).
int ComputerMove();

// Returns after n milliseconds of the platform clock. Not paced: the computer's thinking
// pauses are the same at every speed setting.
void BusyWait(int n);

// Stores the computer's turn at the chosen strength (computer/strength.h, Classic's
// ComputerTurn by default) in the seam (VANTARO_SEAM_COMPUTER), so the turn cycle starts the
// computer.
void WireComputer();
