// The invariant checks: a sound board passes, and each kind of damage is named.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/board_text.h"
#include "rules/game_state.h"
#include "settings/settings.h"
#include "sim_check.h"

namespace {

// Gold: 9 in the gutter, (5,3) and (0,8); Teal: 7 on the field; tokens (2,2) and (8,6);
// sinkholes (3,6) and (5,2). 20 pieces in all, the most there can be.
const char* const kBoard[10] = {
    "G ....T.......... .",  //
    "G ............... .",  //
    "G ..*..@......... .",  //
    "G .....G......T.. .",  //
    "G ............... .",  //
    "G ......T.....T.. .",  //
    "G ...@....*...... .",  //
    "G .......TT...... .",  //
    "G G.............. .",  //
    ". ...........T... .",  //
};

// Loads the shared starting point: one die of 3 still to play, the other spent, and Teal to move
// because its opening 4 beats Gold's 1. The ASSERT inside returns from this helper only, so a
// calling test still runs on after a failed load.
void LoadSound() {
    ASSERT_TRUE(LoadBoard(kBoard));
    gGameState.currentPlayer = SideTeal;
    gGameState.die[0] = 3;
    gGameState.die[1] = UsedDie;
    gGameState.openingRoll[0] = 1;
    gGameState.openingRoll[1] = 4;
}

// The other tests build on this one: a null result means nothing is broken, otherwise the result
// is text naming the fault.
TEST(Invariants, SoundBoardPasses) {
    LoadSound();
    const char* broken = BrokenInvariant(DiceCheck::AwaitingMove);
    EXPECT_EQ(broken, nullptr) << broken << "\n" << DescribeBoard();
    EXPECT_EQ(BrokenSetUpInvariant(), nullptr);
}

// One way to spoil the sound board; apply changes the global game state in place.
struct Damage {
    const char* what;
    std::function<void()> apply;
    const char* named;  // a word the named invariant must contain
};

TEST(Invariants, EachDamageIsNamed) {
    GameState& g = gGameState;
    const Damage cases[] = {
        {"count off by one", [&] { g.marbleCount[1] = 9; }, "marble count"},
        {"marble vanished", [&] { g.field[5][3] = Empty; }, "marble count"},
        {"teal marble in gold gutter", [&] { g.gutter[0][9] = Teal; }, "gutter"},
        {"bad cell value", [&] { g.field[0][0] = 7; }, "field cell"},
        {"too many tokens", [&] { g.tokenCount = 13; }, "20"},
        {"token under a marble",
         [&] {
             // Cell (5,3) holds a Gold marble.
             g.tokenColumn[0] = 5;
             g.tokenRow[0] = 3;
         },
         "tokens"},
        {"two tokens on one cell",
         [&] {
             // Slot 0 already holds (2,2), so slot 1 now repeats it.
             g.tokenColumn[1] = 2;
             g.tokenRow[1] = 2;
         },
         "tokens"},
        {"stale slot past the count",
         [&] {
             // Cell (3,3) is empty and the count stays 2, so the only fault is that slot 5 is
             // filled at all.
             g.tokenColumn[5] = 3;
             g.tokenRow[5] = 3;
         },
         "tokens"},
        {"token off the field", [&] { g.tokenColumn[0] = 15; }, "tokens"},
        {"marble on a live sinkhole",
         [&] {
             // The marble is moved rather than added, so Gold's count still matches and only the
             // sinkhole rule is broken.
             g.field[5][3] = Empty;
             g.field[5][2] = Gold;
         },
         "sinkhole"},
        {"two sinkholes on one cell",
         [&] {
             g.sinkholes.column[1] = 3;
             g.sinkholes.row[1] = 6;
         },
         "sinkhole"},
        {"half-used sinkhole", [&] { g.sinkholes.column[0] = NoPosition; }, "sinkhole"},
        {"selection left behind", [&] { g.selectionColumn[4] = 3; }, "selection"},
        {"die of seven", [&] { g.die[0] = 7; }, "die"},
        {"die of zero", [&] { g.die[0] = 0; }, "die"},
        {"both dice spent", [&] { g.die[0] = UsedDie; }, "die"},
    };
    for (const Damage& d : cases) {
        // Reloaded for each case, so one damage can't hide or cause the next.
        LoadSound();
        d.apply();
        const char* broken = BrokenInvariant(DiceCheck::AwaitingMove);
        // Has to stop the test on null, since the next line builds a std::string from the pointer.
        ASSERT_NE(broken, nullptr) << d.what;
        EXPECT_NE(std::string(broken).find(d.named), std::string::npos) << d.what << ": " << broken;
    }
}

TEST(Invariants, SinkholeUsedUpAndSlotsBeyondTheCountAreNotRead) {
    LoadSound();
    // A used sinkhole holds NoPosition twice and its cell may take a marble.
    gGameState.sinkholes.column[0] = gGameState.sinkholes.row[0] = NoPosition;
    // Gold's marble goes from (5,3) to the used sinkhole's cell (3,6), which keeps the marble
    // count right.
    gGameState.field[5][3] = Empty;
    gGameState.field[3][6] = Gold;
    // Past SinkholeCount the lists are never read: a slot there under a marble is no fault.
    gGameState.sinkholes.column[2] = 0;
    gGameState.sinkholes.row[2] = 8;
    EXPECT_EQ(BrokenInvariant(DiceCheck::AwaitingMove), nullptr);
}

TEST(Invariants, DiceAreNotCheckedBeforeTheFirstRoll) {
    LoadSound();
    // Zero dice pass only while dice aren't checked; once a move is awaited, the same state is a
    // fault.
    gGameState.die[0] = gGameState.die[1] = 0;
    EXPECT_EQ(BrokenInvariant(DiceCheck::None), nullptr);
    EXPECT_NE(BrokenInvariant(DiceCheck::AwaitingMove), nullptr);
}

TEST(Invariants, OpeningRollDecidesWhoMovesFirst) {
    LoadSound();
    gGameState.currentPlayer = SideGold;  // Teal rolled the higher
    EXPECT_NE(BrokenSetUpInvariant(), nullptr);
    // Gold is still the side to move, now with a 4 against Teal's 4.
    gGameState.openingRoll[0] = 4;  // equal rolls never stand
    EXPECT_NE(BrokenSetUpInvariant(), nullptr);
}

TEST(Invariants, BoardDescriptionShowsCellsTokensAndSinkholes) {
    LoadSound();
    const std::string text = DescribeBoard();
    // Each row is 19 characters and a line end, so 20 * 3 covers the first three rows, in the same
    // notation LoadBoard reads.
    EXPECT_EQ(text.substr(0, 20 * 3),
              "G ....T.......... .\nG ............... .\n"
              "G ..*..@......... .\n");
    // The 50 is how UsedDie prints, and side 1 is Teal.
    EXPECT_NE(text.find("dice 3 50, side to move 1"), std::string::npos) << text;
}

}  // namespace
