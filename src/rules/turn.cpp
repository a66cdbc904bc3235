// A new game, the dice and the hand-over of the turn.

#include <cstdlib>

#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"

bool ComputerPlays(int side) {
    return gSettings.ComputerPlayer != 0 && side == SideTeal;
}

bool ComputerToMove() {
    return ComputerPlays(gGameState.currentPlayer);
}

void StartNewGame() {
    GameState& g = gGameState;
    bool taken[FieldColumns][FieldRows] = {};
    seam::NoteGameSettingUp();

    // The first sinkhole's cell is drawn before anything else, even when no sinkhole is
    // placed: the opening roll and every later draw follow from these two.
    int c = RandomBelow(FieldColumns);
    int r = RandomBelow(FieldRows);

    for (int col = 0; col < FieldColumns; ++col) {
        for (int row = 0; row < FieldRows; ++row) {
            g.field[col][row] = Empty;
            g.landed[col][row] = 0;
        }
    }
    g.landedCount = 0;
    g.rolled[0] = g.rolled[1] = 0;
    for (int i = 0; i < SelectionSlots; ++i) g.selectionColumn[i] = g.selectionRow[i] = NoPosition;
    for (int i = 0; i < TokenSlots; ++i) g.tokenColumn[i] = g.tokenRow[i] = NoPosition;
    for (int s = 0; s < GutterSlots; ++s) {
        g.gutter[SideGold][s] = Gold;
        g.gutter[SideTeal][s] = Teal;
    }

    const int count = SinkholesInForce();
    g.sinkholes.count = count;
    g.sinkholesHidden = count;
    for (int i = 0; i < count; ++i) {
        while (taken[c][r]) {
            c = RandomBelow(FieldColumns);
            r = RandomBelow(FieldRows);
        }
        taken[c][r] = true;
        g.sinkholes.column[i] = c;
        g.sinkholes.row[i] = r;
    }

    g.marbleCount[SideGold] = g.marbleCount[SideTeal] = MarblesPerSide;
    g.score[SideGold] = g.score[SideTeal] = 0;
    g.tokenCount = 0;
    g.wrongClicks = 0;
    g.selectedArea = AreaNone;
    g.buttonDown = 0;

    do {
        g.openingRoll[SideGold] = RandomBelow(6);
        g.openingRoll[SideTeal] = RandomBelow(6);
    } while (g.openingRoll[SideGold] == g.openingRoll[SideTeal]);
    g.currentPlayer = g.openingRoll[SideTeal] > g.openingRoll[SideGold] ? SideTeal : SideGold;

    seam::NoteGameSetUp();
}

void RollDice() {
    GameState& g = gGameState;
    g.die[0] = RandomBelow(6) + 1;
    g.die[1] = RandomBelow(6) + 1;
    g.rolled[0] = g.die[0];
    g.rolled[1] = g.die[1];
    seam::NoteDiceRolled();
    seam::SlideDie(SlideIn, g.currentPlayer, g.die[0], 0);
    seam::SlideDie(SlideIn, g.currentPlayer, g.die[1], 1);
}

void PassTurn() {
    GameState& g = gGameState;
    g.wrongClicks = 0;
    seam::SlideDie(SlideOut, g.currentPlayer, g.die[0], 0);
    seam::SlideDie(SlideOut, g.currentPlayer, g.die[1], 1);
    const int moved = g.currentPlayer;
    g.currentPlayer = 1 - g.currentPlayer;
    seam::DrawPlayerBanner(moved, Animated);
    seam::DrawPlayerBanner(g.currentPlayer, Animated);
    RollDice();
    // A blocked side passes the turn again from inside ReportNoMoves; then nothing is left to
    // do here.
    if (ReportNoMoves() && ComputerToMove()) seam::ComputerTurn();
}

bool CheckAnyMove() {
    return HasLegalMove(gGameState);
}

bool ReportNoMoves() {
    if (CheckAnyMove()) return true;
    seam::NoteNoMoves(gGameState.currentPlayer);
    seam::TellNoMoves(gGameState.currentPlayer);
    PassTurn();
    return false;
}

bool CheckGameOver() {
    const GameState& g = gGameState;
    if (g.marbleCount[SideGold] != 0 && g.marbleCount[SideTeal] != 0) return false;
    // When a move empties both sides, Gold has nothing left either: Teal wins.
    const int winner = g.marbleCount[SideGold] != 0 ? SideGold : SideTeal;
    seam::NoteGameOver(winner);
    if (seam::AskPlayAgain(winner) == 1) {
        seam::SaveSettings();
        seam::DestroyMainWindow();
    } else {
        RestartGame();
    }
    return true;
}

void RestartGame() {
    GameState& g = gGameState;
    // The dice of the game that ends leave before the new game is set up.
    seam::SlideDie(SlideOut, g.currentPlayer, g.die[0], 0);
    seam::SlideDie(SlideOut, g.currentPlayer, g.die[1], 1);
    OpenGame();
}

void OpenGame(const GameOpening& opening) {
    StartNewGame();
    seam::DrawBoardScene();
    if (opening.sceneDrawn != nullptr) opening.sceneDrawn();
    seam::ShowWaitCursor();
    seam::RollDialog();
    seam::SetFrameReady(false);
    seam::WipeInScene();
    seam::SetFrameReady(true);
    if (opening.sceneShown != nullptr) opening.sceneShown();
    RollDice();
    if (ComputerToMove()) seam::ComputerTurn();
}
