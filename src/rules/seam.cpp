#include "rules/seam.h"

#include "rules/game_state.h"

namespace seam {

namespace {

int Quiet0() { return 1; }
int Quiet1(int) { return 1; }
int Quiet2(int, int) { return 1; }
int Quiet3(int, int, int) { return 1; }
int Quiet4(int, int, int, int) { return 1; }
int QuietFlight(const FlightSpec&) { return 1; }
void QuietVoid() {}
void QuietVoid1(int) {}
void QuietMove(int, int, int, int, int) {}

// Without a presentation the score still has to change: that part is the rules' business.
int StateOnlyAddScore(int side, int points) {
    gGameState.score[side] += points;
    return 1;
}

// A message nobody answers counts as its second answer, as a box closed without a choice.
int UnansweredMessage(int, int, int, const char*, const char*, const char*) { return 2; }
int QuietError(int, int) { return 0; }
int QuietRoll() { return 2; }

constexpr Table kQuiet = {
    .DrawBoardScene = Quiet0,
    .WipeInScene = Quiet0,
    .DrawPlayerBanner = Quiet2,
    .SlideDie = Quiet4,
    .MarkDieUsed = Quiet2,
    .EraseCell = Quiet3,
    .DrawMarbleAt = Quiet3,
    .AnimateFlight = QuietFlight,
    .AnimateCaptureBurst = Quiet2,
    .AnimateSinkOrForm = Quiet3,
    .DrawTokenSparkle = Quiet2,
    .DrawMarbleBar = Quiet3,
    .AddScore = StateOnlyAddScore,
    .ShowSelectionCursor = Quiet2,
    .HideSelectionCursor = Quiet0,
    .ShowDestinationMarkers = Quiet1,
    .BuildMarkerFrames = Quiet4,
    .AnimatePressedMarker = Quiet0,
    .DrawRestingMarker = QuietVoid,
    .PlaySoundEffect = Quiet1,
    .ShowMessage = UnansweredMessage,
    .ReportError = QuietError,
    .RollDialog = QuietRoll,
    .DestroyMainWindow = Quiet0,
    .SetFrameReady = QuietVoid1,
    .ShowWaitCursor = QuietVoid,
    .CaptureMouse = QuietVoid,
    .ReleaseMouseCapture = QuietVoid,
    .ComputerTurn = Quiet0,
    .SaveSettings = Quiet0,
    .NoteGameSetUp = QuietVoid,
    .NoteDiceRolled = QuietVoid,
    .NoteMoveDone = QuietMove,
    .NoteNoMoves = QuietVoid1,
    .NoteNoFreeSlot = QuietVoid1,
    .NoteGameOver = QuietVoid1,
    .NoteError = QuietVoid1,
};

}  // namespace

Table gTable = kQuiet;

void Reset() { gTable = kQuiet; }

}  // namespace seam
