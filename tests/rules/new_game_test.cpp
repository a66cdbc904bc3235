// Setting up a game: the board, the hidden sinkholes and the opening roll, and restarting.

#include "rules_fixture.h"

namespace {

using ::testing::ElementsAre;

// What a new game draws, in order, worked out on a copy of the generator.
struct Expected {
    // Column first, then row, in the order of placing. Only the first count entries mean anything;
    // Predict leaves the rest zero.
    int sinkhole[SinkholeSlots][2];
    int roll[2];
    // Compared with the game's generator at the end, so a draw too many or too few shows even when
    // every cell and roll agrees.
    uint32_t stateAfter;
};

// Repeats the set-up's draws on a local generator, so it can run before or after StartNewGame
// without moving gRandom. Count must not exceed the 150 field cells: with every cell taken the
// search for a free one would never end.
Expected Predict(uint32_t seed, int count) {
    Expected e = {};
    RandomGenerator g;
    g.state = seed;
    bool taken[FieldColumns][FieldRows] = {};
    // The first candidate is drawn outside the loop, so a count of 0 still uses up a column and a
    // row. Column must come before row, since each call advances the same generator.
    int c = g.Below(15);
    int r = g.Below(10);
    for (int i = 0; i < count; ++i) {
        // From the second sinkhole on, c and r still name the cell just taken, so this loop draws
        // at least once. It repeats the whole pair, not one coordinate, until the cell is free.
        while (taken[c][r]) {
            c = g.Below(15);
            r = g.Below(10);
        }
        taken[c][r] = true;
        e.sinkhole[i][0] = c;
        e.sinkhole[i][1] = r;
    }
    // A tie throws both numbers away and draws both again. Faces count from 0 here, so they run
    // from 0 to 5.
    do {
        e.roll[0] = g.Below(6);
        e.roll[1] = g.Below(6);
    } while (e.roll[0] == e.roll[1]);
    e.stateAfter = g.state;
    return e;
}

using NewGame = RulesTest;

// Every field is first given a value that a fresh game would not have, so a reset that misses one
// is seen, and so is a reset that touches the dice or press fields.
TEST_F(NewGame, SetsUpTheBoardAndKeepsDiceCursorAndPressFields) {
    GameState& g = gGameState;
    g.field[3][3] = Teal;
    g.gutter[0][4] = Empty;
    g.score[0] = 700;
    g.marbleCount[1] = 3;
    g.tokenCount = 4;
    // Slot 7 lies beyond the token count of 4, so clearing just the counted slots would not pass.
    // Selection slot 5 below is set to make the same kind of check.
    g.tokenColumn[7] = 2;
    g.wrongClicks = 2;
    g.buttonDown = 1;
    g.selectedArea = AreaField;
    g.selectionColumn[5] = 4;
    g.die[0] = 5;
    g.die[1] = UsedDie;
    g.pressColumn = 7;
    g.pressActive = 1;
    StartNewGame();

    for (int c = 0; c < FieldColumns; ++c)
        for (int r = 0; r < FieldRows; ++r) EXPECT_EQ(g.field[c][r], Empty);
    for (int s = 0; s < GutterSlots; ++s) {
        // Slot 4 of Gold's gutter was emptied above, so this also proves that a gap is filled
        // again.
        EXPECT_EQ(g.gutter[0][s], Gold);
        EXPECT_EQ(g.gutter[1][s], Teal);
    }
    for (int i = 0; i < TokenSlots; ++i) {
        EXPECT_EQ(g.tokenColumn[i], NoPosition);
        EXPECT_EQ(g.tokenRow[i], NoPosition);
    }
    for (int i = 0; i < SelectionSlots; ++i) {
        EXPECT_EQ(g.selectionColumn[i], NoPosition);
        EXPECT_EQ(g.selectionRow[i], NoPosition);
    }
    EXPECT_EQ(g.tokenCount, 0);
    // The count must be set along with the gutters; side 1 stood at 3 before.
    EXPECT_EQ(g.marbleCount[0], 10);
    EXPECT_EQ(g.marbleCount[1], 10);
    EXPECT_EQ(g.score[0], 0);
    EXPECT_EQ(g.score[1], 0);
    EXPECT_EQ(g.wrongClicks, 0);
    EXPECT_EQ(g.buttonDown, 0);
    EXPECT_EQ(g.selectedArea, AreaNone);
    // The dice keep their old values, one live and one spent, because setting up makes the opening
    // roll but does not put it on the dice.
    EXPECT_EQ(g.die[0], 5);
    EXPECT_EQ(g.die[1], UsedDie);
    EXPECT_EQ(g.pressColumn, 7);
    EXPECT_EQ(g.pressActive, 1);
    // No drawing: the scene is drawn by the caller once the game is set up.
    EXPECT_THAT(rec.Calls(), ElementsAre("NoteGameSetUp()"));
}

TEST_F(NewGame, SeedZeroPutsTheFirstSinkholeAtTheFirstTwoDraws) {
    // Draws 38 and 7719: column 38 / 2184 = 0, row 7719 / 3276 = 2.
    gSettings.SinkholeCount = 1;
    // No seed is set here: the draws named above hold because the fixture starts the generator at
    // 0.
    StartNewGame();
    EXPECT_EQ(gGameState.sinkholes.column[0], 0);
    EXPECT_EQ(gGameState.sinkholes.row[0], 2);
}

struct DrawCase {
    uint32_t seed;
    int sinkholes;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name the case in a
// failure instead of dumping its bytes.
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << "seed " << c.seed << ", " << c.sinkholes << " sinkholes";
}

// The parameter interface is added to the rules fixture, because TestWithParam would bring its own
// base without that fixture's set-up.
class NewGameDraws : public RulesTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(NewGameDraws, DrawsSinkholesThenTheOpeningRollInOrder) {
    const DrawCase c = GetParam();
    gSettings.SinkholeCount = c.sinkholes;
    // Seeded directly before the new game, so that the first draw of StartNewGame is the first
    // draw of Predict.
    SeedRandom(c.seed);
    StartNewGame();
    const Expected e = Predict(c.seed, c.sinkholes);
    for (int i = 0; i < c.sinkholes; ++i) {
        EXPECT_EQ(gGameState.sinkholes.column[i], e.sinkhole[i][0]) << "sinkhole " << i;
        EXPECT_EQ(gGameState.sinkholes.row[i], e.sinkhole[i][1]) << "sinkhole " << i;
    }
    EXPECT_EQ(gGameState.openingRoll[0], e.roll[0]);
    EXPECT_EQ(gGameState.openingRoll[1], e.roll[1]);
    EXPECT_EQ(gRandom.state, e.stateAfter) << "no draw more or less";
}

// 0 sinkholes still draws one cell first.
INSTANTIATE_TEST_SUITE_P(Table, NewGameDraws,
                         ::testing::Values(DrawCase{0, 0}, DrawCase{0, 1}, DrawCase{1, 15},
                                           DrawCase{99, 2}, DrawCase{4242, 50},
                                           DrawCase{0xFFFFFFFFu, 50}));

TEST_F(NewGame, NoSinkholesStillDrawsACellBeforeTheRoll) {
    gSettings.SinkholeCount = 0;
    StartNewGame();
    // At seed 0 neither of the first two draws is rejected, so two raw draws pass exactly over the
    // unused cell. The next two, 21238 and 2437, divided by 5461 give Gold 3 and Teal 0.
    RandomGenerator g;
    g.state = 0;
    g.Draw();
    g.Draw();
    // Separate statements fix the order of the draws, Gold's before Teal's.
    const int gold = g.Below(6);
    const int teal = g.Below(6);
    ASSERT_NE(gold, teal) << "seed 0 should not need a second roll";
    EXPECT_EQ(gGameState.openingRoll[0], gold);
    EXPECT_EQ(gGameState.openingRoll[1], teal);
}

TEST_F(NewGame, FiftySinkholesLieOnFiftyDistinctCells) {
    gSettings.SinkholeCount = 50;
    for (uint32_t seed : {0u, 7u, 123456u}) {
        SeedRandom(seed);
        StartNewGame();
        // Declared inside the seed loop, so each game starts with a clear table.
        bool seen[FieldColumns][FieldRows] = {};
        for (int i = 0; i < 50; ++i) {
            const int c = gGameState.sinkholes.column[i];
            const int r = gGameState.sinkholes.row[i];
            // CellAt gives -1 off the field. The assertion has to stop the test here, before c and
            // r index the table.
            ASSERT_GE(CellAt(c, r), 0) << "sinkhole " << i << " off the field";
            EXPECT_FALSE(seen[c][r]) << "two sinkholes at " << c << "," << r;
            seen[c][r] = true;
        }
    }
}

TEST_F(NewGame, OpeningRollIsNeverEqualAndTheHigherRollMovesFirst) {
    bool sawRepeat = false;
    bool sawWinner[2] = {};
    // With no sinkholes just one cell is drawn before the roll, which the probe below passes over
    // with two raw draws.
    gSettings.SinkholeCount = 0;
    for (uint32_t seed = 0; seed < 300; ++seed) {
        SeedRandom(seed);
        // The probe only asks whether the two rolls are equal, so the order in which the
        // comparison evaluates them does not matter.
        RandomGenerator probe;
        probe.state = seed;
        probe.Draw();
        probe.Draw();
        // Seeds whose first pair of rolls is equal must roll again.
        if (probe.Below(6) == probe.Below(6)) sawRepeat = true;
        StartNewGame();
        const GameState& g = gGameState;
        ASSERT_NE(g.openingRoll[0], g.openingRoll[1]) << "seed " << seed;
        ASSERT_GE(g.openingRoll[0], 0);
        ASSERT_LE(g.openingRoll[0], 5);
        ASSERT_GE(g.openingRoll[1], 0);
        ASSERT_LE(g.openingRoll[1], 5);
        EXPECT_EQ(g.currentPlayer, g.openingRoll[1] > g.openingRoll[0] ? SideTeal : SideGold);
        // The side is used as an index, Gold 0 and Teal 1, matching the order of openingRoll.
        sawWinner[g.currentPlayer] = true;
    }
    // These two checks keep the loop honest: the 300 seeds must have included a tie and a win for
    // each side.
    EXPECT_TRUE(sawRepeat);
    EXPECT_TRUE(sawWinner[0] && sawWinner[1]);
}

// Restarting: the old dice leave, the new game is set up, drawn and wiped in, the new dice
// come, and the computer plays at once when it won the roll.
struct RestartCase {
    // The computer plays Teal, so it moves at once just when it is switched on and Teal wins the
    // roll.
    int computer;
    bool tealWins;
    bool computerMoves;
};

class Restart : public RulesTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(Restart, RunsTheStepsInOrder) {
    const RestartCase c = GetParam();
    gSettings.ComputerPlayer = c.computer;
    gSettings.SinkholeCount = 3;
    SetPlayerName(0, "Ann");
    // Find a seed whose new game goes to the wanted side.
    uint32_t seed = 0;
    // Tries seeds until the opening roll falls to the wanted side. There is no upper bound, so
    // both sides must be able to win.
    for (;; ++seed) {
        SeedRandom(seed);
        StartNewGame();
        if ((gGameState.currentPlayer == SideTeal) == c.tealWins) break;
    }
    // The old game is made to differ from the new one: Gold to move with one spent die. The old
    // dice must therefore leave from side 0, the spent one logged as 50.
    gGameState.currentPlayer = SideGold;
    gGameState.die[0] = UsedDie;
    gGameState.die[1] = 4;
    // The search used up draws, so the seed is set again for RestartGame to reach the same winner.
    // The log is cleared next because each trial game also left a NoteGameSetUp entry.
    SeedRandom(seed);
    rec.Clear();
    RestartGame();

    const int side = c.tealWins ? 1 : 0;
    // The new faces are read back from the game, since this test fixes the order, side and slot of
    // the slides and not the numbers rolled.
    const std::string in0 =
        "SlideDie(0," + std::to_string(side) + "," + std::to_string(gGameState.die[0]) + ",0)";
    const std::string in1 =
        "SlideDie(0," + std::to_string(side) + "," + std::to_string(gGameState.die[1]) + ",1)";
    std::vector<std::string> expected = {"SlideDie(1,0,50,0)",
                                         "SlideDie(1,0,4,1)",
                                         "NoteGameSetUp()",
                                         "DrawBoardScene()",
                                         "ShowWaitCursor()",
                                         "RollDialog()",
                                         "SetFrameReady(0)",
                                         "WipeInScene()",
                                         "SetFrameReady(1)",
                                         "NoteDiceRolled()",
                                         in0,
                                         in1};
    if (c.computerMoves) expected.push_back("ComputerTurn()");
    EXPECT_EQ(rec.Calls(), expected) << rec.Dump();
    EXPECT_EQ(gGameState.currentPlayer, side);
    // Dice on the board count from 1 to 6, unlike openingRoll, which counts from 0 to 5.
    EXPECT_GE(gGameState.die[0], 1);
    EXPECT_LE(gGameState.die[0], 6);
    // What the player chose carries over.
    EXPECT_EQ(gSettings.ComputerPlayer, c.computer);
    EXPECT_EQ(gSettings.SinkholeCount, 3);
    EXPECT_STREQ(gSettings.PlayerName[0], "Ann");
}

INSTANTIATE_TEST_SUITE_P(Table, Restart,
                         ::testing::Values(RestartCase{0, false, false},
                                           RestartCase{0, true, false},
                                           RestartCase{1, false, false},
                                           RestartCase{1, true, true}));

}  // namespace
