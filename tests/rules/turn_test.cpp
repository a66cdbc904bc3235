// Dice, spending them move by move, and handing the turn over, also when a side is blocked.

#include "rules_fixture.h"

namespace {

using ::testing::ElementsAre;

using Turn = RulesTest;

TEST_F(Turn, RollDiceDrawsBothThenSlidesThemIn) {
    gGameState.currentPlayer = SideTeal;
    SeedRandom(0);  // draws 38 and 7719: faces 1 and 2
    RollDice();
    EXPECT_EQ(gGameState.die[0], 1);
    EXPECT_EQ(gGameState.die[1], 2);
    EXPECT_THAT(rec.Calls(),
                ElementsAre("NoteDiceRolled()", "SlideDie(0,1,1,0)", "SlideDie(0,1,2,1)"));
}

// Dice 4 and 4: each move spends one, die 0 first; the second ends the turn.
TEST_F(Turn, ADoubleSpendsDieZeroThenDieOne) {
    const SparseBoard rows = {{
        {0, "G G.............. T"},
        {9, "G ............... T"},
    }};
    Board(rows, SideGold, 4, 4);
    EXPECT_EQ(ExecuteMove(AreaField, 0, 0, 4, 0), 1);
    EXPECT_EQ(gGameState.die[0], UsedDie);
    EXPECT_EQ(gGameState.die[1], 4);
    EXPECT_EQ(gGameState.currentPlayer, SideGold);
    EXPECT_EQ(rec.Count("SlideDie"), 0);

    EXPECT_EQ(ExecuteMove(AreaLeftGutter, 0, 9, 3, 9), 1);
    EXPECT_EQ(gGameState.currentPlayer, SideTeal);
    EXPECT_THAT(rec.CallsNamed({"MarkDieUsed", "SlideDie"}),
                ElementsAre("MarkDieUsed(0,0)", "MarkDieUsed(1,0)", "SlideDie(1,0,50,0)",
                            "SlideDie(1,0,50,1)", "SlideDie(0,1,1,0)", "SlideDie(0,1,2,1)"));
}

// Dice 3 and 5: a move of 5 spends die 1; then only moves of 3 are offered and found.
TEST_F(Turn, AfterSpendingTheFiveOnlyThreesCount) {
    const SparseBoard rows = {{
        {0, ". G..T........... ."},
        {3, ". T.............. ."},
    }};
    Board(rows, SideGold, 3, 5);
    // From (0,0) the threes land on Teal marbles; only a five reaches (5,0).
    EXPECT_EQ(CheckAnyMove(), 1);
    gGameState.die[1] = UsedDie;
    EXPECT_EQ(CheckAnyMove(), 0);
    gGameState.die[0] = UsedDie;
    gGameState.die[1] = 5;
    EXPECT_EQ(CheckAnyMove(), 1);

    // Now the board with a free three: the first move uses the five.
    const SparseBoard rows2 = {{
        {0, ". G.............. ."},
        {9, ". ............... T"},
    }};
    Board(rows2, SideGold, 3, 5);
    EXPECT_EQ(ExecuteMove(AreaField, 0, 0, 5, 0), 1);
    EXPECT_EQ(gGameState.die[0], 3);
    EXPECT_EQ(gGameState.die[1], UsedDie);
    EXPECT_THAT(rec.CallsNamed("MarkDieUsed"), ElementsAre("MarkDieUsed(1,0)"));
    ComputeDestinations(AreaField, 5, 0);
    const int expected[9][2] = {{15, 15}, {15, 15}, {15, 15}, {8, 0},  {15, 15},
                                {5, 3},   {15, 15}, {2, 0},   {15, 15}};
    for (int i = 1; i < 9; ++i) {
        EXPECT_EQ(gGameState.selectionColumn[i], expected[i][0]) << "slot " << i;
        EXPECT_EQ(gGameState.selectionRow[i], expected[i][1]) << "slot " << i;
    }
}

TEST_F(Turn, PassTurnHandsOverInOrder) {
    const SparseBoard rows = {{
        {0, "G ............... T"},
    }};
    Board(rows, SideGold, UsedDie, UsedDie);
    gGameState.wrongClicks = 4;
    SeedRandom(0);
    PassTurn();
    EXPECT_EQ(gGameState.wrongClicks, 0);
    EXPECT_EQ(gGameState.currentPlayer, SideTeal);
    EXPECT_THAT(rec.Calls(),
                ElementsAre("SlideDie(1,0,50,0)", "SlideDie(1,0,50,1)", "DrawPlayerBanner(0,1)",
                            "DrawPlayerBanner(1,1)", "NoteDiceRolled()", "SlideDie(0,1,1,0)",
                            "SlideDie(0,1,2,1)"));
}

TEST_F(Turn, PassTurnStartsTheComputerOnlyForTeal) {
    const SparseBoard rows = {{
        {0, "G ............... T"},
    }};
    gSettings.ComputerPlayer = 1;
    Board(rows, SideGold, UsedDie, UsedDie);
    int turns = 0;
    rec.ForwardComputerTurn([&] {
        ++turns;
        EXPECT_EQ(gGameState.currentPlayer, SideTeal);
    });
    PassTurn();
    EXPECT_EQ(turns, 1);
    PassTurn();  // back to Gold: no computer
    EXPECT_EQ(turns, 1);
    gSettings.ComputerPlayer = 0;
    PassTurn();
    EXPECT_EQ(turns, 1);
}

// After the first move the other die gives nothing: the mover is told so and the turn
// passes, also with marbles still in the gutter.
struct BlockedCase {
    int side;
    int computer;
    const char* text;
};

class BlockedAfterFirstMove : public RulesTest,
                              public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedAfterFirstMove, ToldAndTurnPasses) {
    const BlockedCase c = GetParam();
    gSettings.ComputerPlayer = c.computer;
    if (c.side == SideGold) {
        // (0,0) moves 2 to (2,0); the 5 would land on (7,0), (2,5) or, from slot 9, (4,9).
        const SparseBoard rows = {{
            {0, ". G......T....... ."},
            {5, ". ..T............ ."},
            {9, "G ....T.......... T"},
        }};
        Board(rows, SideGold, 2, 5);
        EXPECT_EQ(ExecuteMove(AreaField, 0, 0, 2, 0), 0);
    } else {
        // Mirrored for Teal: (14,9) moves 2 to (12,9); (7,9), (12,4) and, from slot 0, (10,0) are
        // taken.
        const SparseBoard rows = {{
            {0, "G ..........G.... T"},
            {4, ". ............G.. ."},
            {9, ". .......G......T ."},
        }};
        Board(rows, SideTeal, 2, 5);
        EXPECT_EQ(ExecuteMove(AreaField, 14, 9, 12, 9), 0);
    }
    EXPECT_EQ(gGameState.currentPlayer, 1 - c.side);
    const std::string message = std::string("ShowMessage(1,141,162,\"") + c.text + "\",\"OK\",-)";
    EXPECT_THAT(rec.CallsNamed({"NoteNoMoves", "ShowMessage", "DrawPlayerBanner"}),
                ElementsAre("NoteNoMoves(" + std::to_string(c.side) + ")", message,
                            "DrawPlayerBanner(" + std::to_string(c.side) + ",1)",
                            "DrawPlayerBanner(" + std::to_string(1 - c.side) + ",1)"))
        << rec.Dump();
    // The die that could not be used leaves unspent.
    EXPECT_EQ(rec.CallsNamed("SlideDie")[1], "SlideDie(1," + std::to_string(c.side) + ",5,1)");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BlockedAfterFirstMove,
    ::testing::Values(BlockedCase{SideGold, 0, "Sorry Player 1, no moves could be detected."},
                      BlockedCase{SideGold, 1, "Sorry Player 1, no moves could be detected."},
                      BlockedCase{SideTeal, 0, "Sorry Player 2, no moves could be detected."},
                      BlockedCase{SideTeal, 1, "The computer has no moves."}));

// A packed field with two holes, at (0,0) and (14,9), and empty gutters. In line with a
// hole, Gold stands at distances 1 to 3 and Teal at 4 to 6; so Gold is blocked when both
// dice show 4 or more, Teal when both show 3 or less.
const char* const kPacked[10] = {
    ". .GGGTTTTTTTTTTT .",  // 0
    ". GTTTTTTTTTTTTTT .",  // 1
    ". GTTTTTTTTTTTTTT .",  // 2
    ". GTTTTTTTTTTTTTT .",  // 3
    ". TTTTTTTTTTTTTTT .",  // 4
    ". TTTTTTTTTTTTTTT .",  // 5
    ". TTTTTTTTTTTTTTG .",  // 6
    ". TTTTTTTTTTTTTTG .",  // 7
    ". TTTTTTTTTTTTTTG .",  // 8
    ". TTTTTTTTTTTGGG. .",  // 9
};

bool GoldBlocked(int a, int b) {
    return a >= 4 && b >= 4;
}
bool TealBlocked(int a, int b) {
    return a <= 3 && b <= 3;
}

TEST_F(Turn, CheckAnyMoveLooksOnlyAtTheLandingCellAndUnspentDice) {
    Board(kPacked);
    for (int side = 0; side < 2; ++side) {
        for (int a = 1; a <= 6; ++a) {
            for (int b = 1; b <= 6; ++b) {
                gGameState.currentPlayer = side;
                gGameState.die[0] = a;
                gGameState.die[1] = b;
                const bool blocked = side == SideGold ? GoldBlocked(a, b) : TealBlocked(a, b);
                EXPECT_EQ(CheckAnyMove(), blocked ? 0 : 1) << "side " << side << " dice " << a << b;
                gGameState.die[0] = UsedDie;
                const bool blockedOne = side == SideGold ? b >= 4 : b <= 3;
                EXPECT_EQ(CheckAnyMove(), blockedOne ? 0 : 1) << "side " << side << " die " << b;
            }
        }
    }
    gGameState.die[1] = UsedDie;
    EXPECT_EQ(CheckAnyMove(), 0) << "two spent dice offer nothing";
}

TEST_F(Turn, GutterMarblesEnterOnlyAlongTheirRow) {
    const SparseBoard rows = {{
        {0, "G ..T............ ."},
        {9, ". ........G...... T"},
    }};
    // Gold's slot-0 marble with a 3 would land on Teal at (2,0); its other moves leave the field.
    Board(rows, SideGold, 3, UsedDie);
    gGameState.field[8][9] = Empty;
    gGameState.marbleCount[0] = 1;
    EXPECT_EQ(CheckAnyMove(), 0);
    gGameState.die[0] = 4;
    EXPECT_EQ(CheckAnyMove(), 1);
    // Teal's slot-9 marble with a 6 lands on Gold at (9,9).
    gGameState.field[8][9] = Empty;
    gGameState.field[9][9] = Gold;
    gGameState.field[2][0] = Empty;
    gGameState.currentPlayer = SideTeal;
    gGameState.die[0] = 6;
    EXPECT_EQ(CheckAnyMove(), 0);
    gGameState.die[0] = 5;
    EXPECT_EQ(CheckAnyMove(), 1);
}

// Both sides blocked in turn: each hand-over rolls afresh and tells the new side, until a
// side can move.
class BlockedBothWays : public RulesTest, public ::testing::WithParamInterface<int> {};

TEST_P(BlockedBothWays, HandTheTurnBackAndForth) {
    gSettings.ComputerPlayer = GetParam();
    // A seed whose rolls block Gold, then Teal, then let Gold move.
    uint32_t seed = 0;
    int rolls[3][2] = {};
    for (;; ++seed) {
        RandomGenerator g;
        g.state = seed;
        for (auto& r : rolls) {
            r[0] = g.Below(6) + 1;
            r[1] = g.Below(6) + 1;
        }
        if (GoldBlocked(rolls[0][0], rolls[0][1]) && TealBlocked(rolls[1][0], rolls[1][1]) &&
            !GoldBlocked(rolls[2][0], rolls[2][1]))
            break;
    }
    Board(kPacked, SideTeal, UsedDie, UsedDie);
    SeedRandom(seed);
    PassTurn();

    EXPECT_EQ(gGameState.currentPlayer, SideGold);
    EXPECT_EQ(gGameState.die[0], rolls[2][0]);
    EXPECT_EQ(gGameState.die[1], rolls[2][1]);
    const char* teal =
        GetParam() ? "The computer has no moves." : "Sorry Player 2, no moves could be detected.";
    EXPECT_THAT(
        rec.CallsNamed({"ShowMessage", "DrawPlayerBanner", "ComputerTurn"}),
        ElementsAre(
            "DrawPlayerBanner(1,1)", "DrawPlayerBanner(0,1)",
            "ShowMessage(1,141,162,\"Sorry Player 1, no moves could be detected.\",\"OK\",-)",
            "DrawPlayerBanner(0,1)", "DrawPlayerBanner(1,1)",
            "ShowMessage(1,141,162,\"" + std::string(teal) + "\",\"OK\",-)",
            "DrawPlayerBanner(1,1)", "DrawPlayerBanner(0,1)"))
        << rec.Dump();
    // The dice of each blocked roll leave unspent.
    EXPECT_THAT(rec.CallsNamed("SlideDie"),
                ElementsAre("SlideDie(1,1,50,0)", "SlideDie(1,1,50,1)",
                            "SlideDie(0,0," + std::to_string(rolls[0][0]) + ",0)",
                            "SlideDie(0,0," + std::to_string(rolls[0][1]) + ",1)",
                            "SlideDie(1,0," + std::to_string(rolls[0][0]) + ",0)",
                            "SlideDie(1,0," + std::to_string(rolls[0][1]) + ",1)",
                            "SlideDie(0,1," + std::to_string(rolls[1][0]) + ",0)",
                            "SlideDie(0,1," + std::to_string(rolls[1][1]) + ",1)",
                            "SlideDie(1,1," + std::to_string(rolls[1][0]) + ",0)",
                            "SlideDie(1,1," + std::to_string(rolls[1][1]) + ",1)",
                            "SlideDie(0,0," + std::to_string(rolls[2][0]) + ",0)",
                            "SlideDie(0,0," + std::to_string(rolls[2][1]) + ",1)"));
}

INSTANTIATE_TEST_SUITE_P(HumanAndComputer, BlockedBothWays, ::testing::Values(0, 1));

}  // namespace
