// Common ground of the rules tests: a fresh game state and settings, the virtual clock
// and a recorder on the seam, for every test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "rules/board_text.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "settings/settings.h"
#include "support/boards.h"
#include "support/recorder.h"

class RulesTest : public ::testing::Test {
  protected:
    RulesTest() {
        gGameState = {};
        ResetSettings();
        SeedRandom(0);
        platform::Install(&machine);
    }
    ~RulesTest() override { platform::Install(nullptr); }

    // Loads the board (see rules/board_text.h; a sparse one, support/boards.h, has only the
    // rows that hold something) and puts `side` to move with the two dice.
    void Board(const char* const (&rows)[FieldRows], int side = SideGold, int die0 = 1,
               int die1 = 1) {
        ASSERT_TRUE(LoadBoard(rows));
        ToMove(side, die0, die1);
    }
    void Board(const SparseBoard& board, int side = SideGold, int die0 = 1, int die1 = 1) {
        LoadSparseBoard(board);
        ToMove(side, die0, die1);
    }
    void ToMove(int side, int die0, int die1) {
        gGameState.currentPlayer = side;
        gGameState.die[0] = die0;
        gGameState.die[1] = die1;
    }

    platform::VirtualClock machine;
    Recorder rec;
};

// A press and release of the button on a cell, as the mouse tells them: the middle of a cell
// lies in its marker when the cell is a pressed destination.
inline void ClickCell(int area, int column, int row) {
    PressBoard(area, column, row);
    ReleasePress(true);
}

// Every cell holds a marble of the side to move, so wherever a press lands it selects.
inline void FillWithMover(int side) {
    GameState& g = gGameState;
    for (int c = 0; c < FieldColumns; ++c)
        for (int r = 0; r < FieldRows; ++r) g.field[c][r] = side + 1;
    for (int s = 0; s < GutterSlots; ++s) {
        g.gutter[0][s] = Gold;
        g.gutter[1][s] = Teal;
    }
    for (int i = 0; i < SelectionSlots; ++i) g.selectionColumn[i] = g.selectionRow[i] = NoPosition;
    for (int i = 0; i < TokenSlots; ++i) g.tokenColumn[i] = g.tokenRow[i] = NoPosition;
    g.currentPlayer = side;
    g.die[0] = 1;
    g.die[1] = 2;
}
