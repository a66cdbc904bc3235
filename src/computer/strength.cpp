#include "computer/strength.h"

#include "computer/computer.h"
#include "platform/clock.h"
#include "rules/errors.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/preferences.h"
#include "settings/settings.h"

namespace {

// The same pauses as the Classic computer's; planning happens inside them.
constexpr uint32_t FirstPause = 1000;
constexpr uint32_t SecondPause = 500;

planner::Level LevelOf(int strength) {
    return strength == StrengthExpert ? planner::Level::Expert : planner::Level::Strong;
}

// Waits until `pause` milliseconds have passed since `start` (at once when they have).
void WaitOut(uint32_t start, uint32_t pause) {
    const uint32_t used = platform::TickCount() - start;
    BusyWait(used < pause ? static_cast<int>(pause - used) : 0);
}

// Plans the side to move's next move and plays it once the pause is over: the result of
// ExecuteMove, or 0 when no move could be planned (error 4 reported).
int PlanAndPlay(int strength, uint32_t pause) {
    const uint32_t start = platform::TickCount();
    // A plan can take longer than a frame: it is made on its own copy of the position, so
    // that the window goes on answering meanwhile.
    const Position p = gGameState;
    planner::TurnPlan plan{};
    platform::WaitFor([&] { plan = planner::PlanTurn(p, LevelOf(strength)); });
    WaitOut(start, pause);
    if (plan.count == 0) {
        seam::ReportError(ErrorComputerCannotMove, OwnerMainWindow);
        return 0;
    }
    return ExecuteMove(plan.move[0]);
}

}  // namespace

planner::TurnPlan PlanFromGame(int strength) {
    return planner::PlanTurn(gGameState, LevelOf(strength));
}

// Like Classic's turn, it keeps no state: it may be entered again from within its own last
// move, and the outer turn then moves no more.
void PlannedComputerTurn(int strength) {
    // The second move is planned afresh on the board the first one left: its landing may
    // have revealed a sinkhole.
    if (PlanAndPlay(strength, FirstPause) != 0) PlanAndPlay(strength, SecondPause);
}

int ComputerSecondMoveAtChosenStrength() {
    const int strength = gPreferences.ComputerStrength;
    if (strength == StrengthStrong || strength == StrengthExpert) {
        PlanAndPlay(strength, SecondPause);
    } else {
        BusyWait(SecondPause);
        ComputerMove();
    }
    return 1;
}

void ComputerTurnAtChosenStrength() {
    const int strength = gPreferences.ComputerStrength;
    if (strength == StrengthStrong || strength == StrengthExpert) {
        PlannedComputerTurn(strength);
    } else {
        ComputerTurn();
    }
}
