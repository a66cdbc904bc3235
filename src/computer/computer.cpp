#include "computer/computer.h"

#include "computer/choice.h"
#include "computer/strength.h"
#include "platform/clock.h"
#include "rules/seam.h"

void BusyWait(int n) {
    platform::Wait(n > 0 ? static_cast<uint32_t>(n) : 0u);
}

// The turn may be entered again from within its own last move (Gold cannot move and the
// turn comes straight back); it keeps no state, and the outer turn then moves no more:
// that move was either the second one or returned 0.
void ComputerTurn() {
    BusyWait(1000);
    if (ComputerMove() != 0) {
        BusyWait(500);
        ComputerMove();
    }
}

void WireComputer() {
    // The seam's entry is the turn at the chosen strength; at the Classic strength that is
    // ComputerTurn itself.
    seam::gTable.ComputerTurn = ComputerTurnAtChosenStrength;
}
