#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "computer/choice.h"
#include "computer/computer.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "rules/errors.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "support/boards.h"
#include "support/recorder.h"

namespace {

struct MoveCall {
    int area, column, row, destColumn, destRow;
};

MoveCall ParseMove(const std::string& call) {
    MoveCall m{};
    EXPECT_EQ(std::sscanf(call.c_str(), "NoteMoveDone(%d,%d,%d,%d,%d)", &m.area, &m.column, &m.row,
                          &m.destColumn, &m.destRow),
              5)
        << call;
    return m;
}

int Length(const MoveCall& m) {
    return std::abs(m.destColumn - SourceColumn(m.area, m.column)) + std::abs(m.destRow - m.row);
}

// The real rules on the virtual clock, with the seam recorded. The slowest pace makes
// any pacing of the computer's own pauses show.
class ComputerPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Install(&machine);
        ResetSettings();
        gSettings.ComputerPlayer = 1;
        gSettings.PaceFactor = 3.0;
        rec.NoteWaitsOf(machine);
        rec.AnswerWith([](const char*, const char*, const char* second) {
            return second != nullptr ? 1 : 2;  // "Quit" at the end of a game
        });
        SeedRandom(12345);
    }
    void TearDown() override { platform::Install(nullptr); }

    void TealToMove(int die0, int die1) {
        SetDice(die0, die1);
        gGameState.currentPlayer = SideTeal;
    }

    platform::VirtualClock machine;
    Recorder rec;
};

TEST_F(ComputerPlayTest, TurnPausesUnpacedAndPlaysOneMovePerDie) {
    LoadRows({{2, ". ..G............ ."}, {5, ". ..........T.... ."}});
    TealToMove(3, 5);
    ComputerTurn();

    const auto steps = rec.CallsNamed({"Wait", "NoteMoveDone"});
    ASSERT_GE(steps.size(), 5u) << rec.Dump();
    EXPECT_EQ(steps[0], "Wait(1000)");
    EXPECT_EQ(steps[2], "Wait(500)");
    EXPECT_EQ(steps[4], "Wait(250)");  // the rules' paced pause before the turn passes
    const MoveCall first = ParseMove(steps[1]);
    const MoveCall second = ParseMove(steps[3]);
    EXPECT_EQ(Length(first) + Length(second), 8);
    EXPECT_NE(Length(first), Length(second));
    // The second move is chosen on the board the first one left.
    EXPECT_EQ(second.column, first.destColumn);
    EXPECT_EQ(second.row, first.destRow);
    EXPECT_EQ(gGameState.currentPlayer, SideGold);
}

TEST_F(ComputerPlayTest, FirstMoveThatEndsTheGameIsTheOnlyOne) {
    // The threatened marble takes Gold's last marble.
    LoadRows({{5, ". ...T.G......... ."}});
    TealToMove(3, 1);
    ComputerTurn();
    EXPECT_EQ(
        rec.CallsNamed({"Wait", "NoteMoveDone", "NoteGameOver"}),
        (std::vector<std::string>{"Wait(1000)", "NoteMoveDone(3,3,5,6,5)", "NoteGameOver(1)"}))
        << rec.Dump();
    EXPECT_EQ(rec.Count("DestroyMainWindow"), 1);
}

TEST_F(ComputerPlayTest, FullGutterStillTakesTheOnlyTokenMove) {
    // Every gutter marble but the last is blocked by gold; the last one can only reach a token,
    // and the gutter is full. A legal move exists, so the game must go on.
    LoadRows({{0, ". ..............G T"},
              {1, ". ..............G T"},
              {2, ". ..............G T"},
              {3, ". ..............G T"},
              {4, ". ..............G T"},
              {5, ". ..............G T"},
              {6, ". ..............G T"},
              {7, ". ..............G T"},
              {8, ". ..............G T"},
              {9, ". ..............* T"}});
    TealToMove(UsedDie, 1);
    gGameState.score[SideTeal] = 0;

    CandidateTable table;
    BuildCandidates(&table);
    const Candidate* pick = nullptr;
    EXPECT_EQ(TryTakeToken(table, &pick), 0);  // the strategy itself still declines

    EXPECT_EQ(ComputerMove(), 1);
    EXPECT_EQ(rec.Count("ReportError"), 0) << rec.Dump();
    EXPECT_EQ(rec.CallsNamed("NoteMoveDone"),
              std::vector<std::string>{"NoteMoveDone(2,15,9,14,9)"});
    EXPECT_EQ(gGameState.tokenCount, 0);
    EXPECT_EQ(gGameState.score[SideTeal], 50);
    EXPECT_EQ(gGameState.currentPlayer, SideGold);
}

TEST_F(ComputerPlayTest, NoPlayableMoveReportsTheErrorOnceAndKeepsTheTurn) {
    LoadRows({{7, ". ..............G ."}, {8, ". .............GT ."}, {9, ". ............GTT ."}});
    TealToMove(1, 1);
    const std::string before = BoardText();
    ComputerTurn();
    EXPECT_EQ(rec.CallsNamed({"Wait", "ReportError", "NoteMoveDone"}),
              (std::vector<std::string>{"Wait(1000)", CallOf("ReportError", ErrorComputerCannotMove, OwnerMainWindow)}))
        << rec.Dump();
    EXPECT_EQ(BoardText(), before);
    EXPECT_EQ(gGameState.currentPlayer, SideTeal);
    EXPECT_EQ(gGameState.die[0], 1);
    EXPECT_EQ(gGameState.die[1], 1);
}

// --- A whole game against a scripted Gold ---------------------------------------------------

// Gold's script: the first legal move in scan order, field marbles before gutter marbles,
// die 1 before die 2.
bool PlayGoldMove() {
    const GameState& g = gGameState;
    for (int k = 0; k < 2; ++k) {
        const int d = g.die[k];
        if (d == UsedDie) continue;
        for (int c = 0; c < FieldColumns; ++c) {
            for (int r = 0; r < FieldRows; ++r) {
                if (g.field[c][r] != Gold) continue;
                for (int dir = 0; dir < Directions; ++dir) {
                    const int tc = c + StepX[dir] * d, tr = r + StepY[dir] * d;
                    if (CellAt(tc, tr) == Empty) {
                        ExecuteMove(AreaField, c, r, tc, tr);
                        return true;
                    }
                }
            }
        }
        for (int s = 0; s < GutterSlots; ++s) {
            if (g.gutter[SideGold][s] == Gold && CellAt(d - 1, s) == Empty) {
                ExecuteMove(AreaLeftGutter, 0, s, d - 1, s);
                return true;
            }
        }
    }
    return false;
}

class WholeGameTest : public ComputerPlayTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(WholeGameTest, ComputerPlaysLegallyToTheEnd) {
    WireComputer();  // the real turn, started by the rules themselves
    SeedRandom(GetParam());

    bool over = false;
    int tealMoves = 0;
    rec.OnCall([&](const std::string& call) {
        if (call.rfind("NoteGameOver", 0) == 0) over = true;
        if (call.rfind("NoteMoveDone", 0) != 0 || gGameState.currentPlayer != SideTeal) return;
        // A straight move by one of the dice rolled, landed; its die is spent by now.
        const MoveCall m = ParseMove(call);
        ++tealMoves;
        const int length = Length(m);
        const bool byDie = gGameState.rolled[0] == length || gGameState.rolled[1] == length;
        EXPECT_TRUE(byDie) << call;
        const int column = SourceColumn(m.area, m.column);
        EXPECT_TRUE((column == m.destColumn) != (m.row == m.destRow)) << call;
        if (m.area == AreaRightGutter) {
            EXPECT_EQ(m.destRow, m.row) << call;
        }
        EXPECT_NE(gGameState.field[m.destColumn][m.destRow], Gold) << call;
    });

    RestartGame();
    int goldMoves = 0;
    while (!over) {
        ASSERT_EQ(gGameState.currentPlayer, SideGold);
        ASSERT_TRUE(PlayGoldMove()) << BoardText();
        ASSERT_LT(++goldMoves, 5000) << "the game does not end";
        ASSERT_EQ(rec.Count("ReportError"), 0) << rec.Dump();
        rec.Clear();
    }
    EXPECT_GT(tealMoves, 0);
    EXPECT_TRUE(gGameState.marbleCount[SideGold] == 0 || gGameState.marbleCount[SideTeal] == 0);
    EXPECT_EQ(rec.Count("ReportError"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameTest, ::testing::Values(1u, 2024u, 777777u));

}  // namespace
