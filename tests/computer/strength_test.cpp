// The Strong and Expert players: their moves are legal, they read nothing of the hidden
// sinkholes and draw nothing from the game's generator, they weigh what the player knows of
// the sinkholes, and in the game their turn keeps the Classic computer's time.
#include "computer/strength.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "computer/computer.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "support/boards.h"
#include "support/recorder.h"

namespace {

constexpr int Strengths[] = {StrengthStrong, StrengthExpert};

struct Board {
    const char* name;
    std::vector<std::pair<int, const char*>> rows;
    int side;
    int die0, die1;
};

// '@' marks a hidden sinkhole (the fixture's notation).
const Board kBoards[] = {
    {"opening, Teal", {{0, "G ............... T"}, {4, "G ............... T"}}, SideTeal, 3, 5},
    {"opening, Gold", {{0, "G ............... T"}, {4, "G ............... T"}}, SideGold, 6, 6},
    {"captures both ways",
     {{1, "G .T..G.....*..T. T"},
      {3, ". .G...*..T.G.... T"},
      {4, "G ..T.@G..T..G... ."},
      {5, ". ......T.G....T. T"},
      {8, "G ...T......G.@.. T"}},
     SideTeal,
     2,
     4},
    {"captures both ways, Gold",
     {{1, "G .T..G.....*..T. T"},
      {3, ". .G...*..T.G.... T"},
      {4, "G ..T.@G..T..G... ."},
      {5, ". ......T.G....T. T"},
      {8, "G ...T......G.@.. T"}},
     SideGold,
     5,
     1},
    {"second move, one die spent",
     {{2, ". ....T..G....... ."}, {6, ". ..G...@...T.... T"}},
     SideTeal,
     UsedDie,
     4},
    {"only one die has a move",
     {{7, ". ..............G ."}, {8, ". .............GT ."}, {9, ". ...........@GTT ."}},
     SideTeal,
     1,
     2},
    {"a token and a full gutter",
     {{0, ". ..............G T"},
      {1, ". ..............G T"},
      {2, ". ..............G T"},
      {3, ". ..............G T"},
      {4, ". ..............G T"},
      {5, ". ..............G T"},
      {6, ". ..............G T"},
      {7, ". ..............G T"},
      {8, ". ..............G T"},
      {9, ". ..............* T"}},
     SideTeal,
     UsedDie,
     1},
    {"last marbles", {{3, ". ...T.G...@..... ."}, {6, ". ..G........T... ."}}, SideTeal, 3, 1},
};

// A clock that moves on while the player thinks: every reading is 120 ms later than the last.
class SlowThinking : public platform::VirtualClock {
  public:
    uint32_t TickCount() override {
        extra_ += 120;
        return static_cast<uint32_t>(VirtualTime() + extra_);
    }

  private:
    uint64_t extra_ = 0;
};

class StrengthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Install(&machine);
        ResetSettings();
        ResetPreferences();
        gSettings.ComputerPlayer = 1;
        gSettings.PaceFactor = 3.0;
        rec.NoteWaitsOf(machine);
        rec.AnswerWith([](const char*, const char*, const char* second) {
            return second != nullptr ? 1 : 2;  // "Quit" at the end of a game
        });
        SeedRandom(2024);
    }
    void TearDown() override { platform::Install(nullptr); }

    void Load(const Board& b) {
        const char* text[10];
        for (auto& t : text) t = kEmptyRow;
        for (const auto& [row, line] : b.rows) text[row] = line;
        ASSERT_TRUE(LoadBoard(text)) << b.name;
        SetDice(b.die0, b.die1);
        gGameState.currentPlayer = b.side;
    }

    platform::VirtualClock machine;
    SlowThinking slowClock;  // both clocks outlive the recorder, which hooks their waits
    Recorder rec;
};

// One of the legal moves of the side to move.
bool RulesAllow(const Move& m) {
    const MoveList legal = LegalMoves(gGameState);
    for (int i = 0; i < legal.count; ++i) {
        if (legal.move[i] == m) return true;
    }
    return false;
}

std::string Text(const Move& m) {
    char text[32];
    std::snprintf(text, sizeof text, "%d,%d>%d,%d", m.fromColumn, m.fromRow, m.toColumn, m.toRow);
    return text;
}

TEST_F(StrengthTest, PlansAreLegalSeeNoHiddenSinkholeAndDrawNothing) {
    for (const Board& b : kBoards) {
        for (const int strength : Strengths) {
            const std::string label = std::string(b.name) + ", " + StrengthName(strength);
            Load(b);
            const uint32_t generator = gRandom.state;
            const GameState game = gGameState;
            const planner::TurnPlan plan = PlanFromGame(strength);
            EXPECT_EQ(gRandom.state, generator) << label;
            ASSERT_GE(plan.count, 1) << label;
            EXPECT_TRUE(RulesAllow(plan.move[0])) << label << " " << Text(plan.move[0]);
            if (plan.count == 2) {
                // The forecast second move is legal on the board the first one leaves.
                Position after = gGameState;
                Apply(after, plan.move[0], false);
                const MoveList moves = LegalMoves(after);
                bool found = false;
                for (int i = 0; i < moves.count; ++i)
                    found = found || moves.move[i] == plan.move[1];
                EXPECT_TRUE(found) << label << " " << Text(plan.move[1]);
            }

            // The same board with the hidden sinkholes elsewhere, or none at all where they
            // were: the same plan. (Their number is known to every player and stays.)
            for (int i = 0; i < gSettings.SinkholeCount; ++i) {
                gGameState.sinkholes.column[i] = (game.sinkholes.column[i] + 7) % FieldColumns;
                gGameState.sinkholes.row[i] = NoPosition;
            }
            const planner::TurnPlan moved = PlanFromGame(strength);
            EXPECT_EQ(moved.count, plan.count) << label;
            EXPECT_EQ(moved.move[0], plan.move[0]) << label;
            EXPECT_EQ(moved.move[1], plan.move[1]) << label;
            EXPECT_EQ(gRandom.state, generator) << label;
        }
    }
}

// Two captures alike in every way but where they land (the board is the same seen from either
// end): with 50 sinkholes hidden among the cells nobody has landed on, the player takes the
// one that lands where a marble has been.
TEST_F(StrengthTest, LandsWhereAMarbleHasLandedWhenSinkholesAreMany) {
    struct Case {
        int landedColumn;
        Move expected;
    };
    const Case cases[] = {
        {4, {2, 5, 4, 5, 1}},
        {10, {12, 5, 10, 5, 1}},
    };
    for (const int strength : Strengths) {
        for (const Case& c : cases) {
            LoadRows({{5, ". ..TG.......GT.. ."}});
            gGameState.sinkholesHidden = 50;
            SetDice(UsedDie, 2);
            gGameState.currentPlayer = SideTeal;
            gGameState.landed[c.landedColumn][5] = 1;
            ++gGameState.landedCount;
            const planner::TurnPlan plan = PlanFromGame(strength);
            ASSERT_GE(plan.count, 1);
            EXPECT_EQ(plan.move[0], c.expected)
                << StrengthName(strength) << " " << Text(plan.move[0]);
        }
    }
}

// The planned turn keeps the Classic computer's pauses: 1000 ms before the first move and
// 500 ms before the second, unpaced, and the second move is planned on the board the first
// left.
TEST_F(StrengthTest, TurnPausesLikeTheClassicComputer) {
    for (const int strength : Strengths) {
        rec.Clear();
        LoadRows({{2, ". ..G............ ."}, {5, ". ..........T.... ."}});
        SetDice(3, 5);
        gGameState.currentPlayer = SideTeal;
        PlannedComputerTurn(strength);
        const auto steps = rec.CallsNamed({"Wait", "NoteMoveDone"});
        ASSERT_GE(steps.size(), 5u) << rec.Dump();
        EXPECT_EQ(steps[0], "Wait(1000)");
        EXPECT_EQ(steps[1].rfind("NoteMoveDone(", 0), 0u);
        EXPECT_EQ(steps[2], "Wait(500)");
        EXPECT_EQ(steps[3].rfind("NoteMoveDone(", 0), 0u);
        EXPECT_EQ(steps[4], "Wait(250)");  // the rules' paced pause before the turn passes
        EXPECT_EQ(gGameState.currentPlayer, SideGold);
    }
}

TEST_F(StrengthTest, PlanningTimeComesOutOfThePause) {
    platform::Install(&slowClock);
    rec.NoteWaitsOf(slowClock);
    LoadRows({{2, ". ..G............ ."}, {5, ". ..........T.... ."}});
    SetDice(3, 5);
    gGameState.currentPlayer = SideTeal;
    PlannedComputerTurn(StrengthExpert);
    const auto waits = rec.CallsNamed("Wait");
    ASSERT_GE(waits.size(), 2u) << rec.Dump();
    EXPECT_EQ(waits[0], "Wait(880)");
    EXPECT_EQ(waits[1], "Wait(380)");
}

// At the Classic strength the seam's turn is the Classic computer's, call for call.
TEST_F(StrengthTest, ClassicStrengthIsTheClassicTurn) {
    auto play = [&](auto turn) {
        rec.Clear();
        SeedRandom(99);
        LoadRows(
            {{1, ". ...T....G...... ."}, {3, ". ..G...T..G..... T"}, {6, ". .T...G......... ."}});
        SetDice(4, 2);
        gGameState.currentPlayer = SideTeal;
        gGameState.score[SideGold] = gGameState.score[SideTeal] = 0;
        turn();
        return rec.Calls();
    };
    gPreferences.ComputerStrength = StrengthClassic;
    const auto classic = play([] { ComputerTurn(); });
    const auto chosen = play([] { ComputerTurnAtChosenStrength(); });
    EXPECT_EQ(chosen, classic);
    gPreferences.ComputerStrength = StrengthStrong;
    const auto strong = play([] { ComputerTurnAtChosenStrength(); });
    EXPECT_NE(strong, classic);
}

}  // namespace
