// The win chances: they read nothing of where the hidden sinkholes lie, they are certain
// where the game is decided, and the Hint's ranking agrees with the chance itself.
#include "computer/chances.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/game_state.h"
#include "settings/settings.h"
#include "support/boards.h"

namespace {

struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> rows;
    int side;
    int die0, die1;
};

// '@' marks a hidden sinkhole.
const Case kCases[] = {
    {"opening", {{0, "G .....@......... T"}, {4, "G ..@............ T"}}, SideTeal, 3, 5},
    {"captures both ways",
     {{1, "G .T..G.....*..T. T"},
      {3, ". .G...*..T.G.... T"},
      {4, "G ..T.@G..T..G... ."},
      {5, ". ......T.G....T. T"},
      {8, "G ...T......G.@.. T"}},
     SideGold,
     5,
     1},
    {"second move", {{2, ". ....T..G....... ."}, {6, ". ..G...@...T.... T"}}, SideTeal, UsedDie,
     4},
};

void Load(const Case& c) {
    const char* text[FieldRows];
    for (auto& t : text) t = kEmptyRow;
    for (const auto& [row, line] : c.rows) text[row] = line;
    ASSERT_TRUE(LoadBoard(text)) << c.name;
    SetDice(c.die0, c.die1);
    gGameState.currentPlayer = c.side;
}

struct Seen {
    double chance;
    double after;
    std::vector<chances::Turn> best;
};

Seen Look() {
    Seen s{};
    s.chance = chances::WinChance(gGameState);
    s.after = chances::AfterTurn(gGameState, SideGold);
    chances::Turn turns[3];
    s.best.assign(turns, turns + chances::BestTurns(gGameState, turns, 3));
    return s;
}

TEST(Chances, NothingDependsOnWhereTheHiddenSinkholesLie) {
    for (const Case& c : kCases) {
        Load(c);
        ASSERT_GT(gSettings.SinkholeCount, 0) << c.name;
        const uint32_t generator = gRandom.state;
        const Seen before = Look();
        // The same number hidden, each somewhere else (or nowhere: an empty slot).
        for (int i = 0; i < gSettings.SinkholeCount; ++i) {
            gGameState.sinkholes.column[i] = (gGameState.sinkholes.column[i] + 7) % FieldColumns;
            if (i % 2 == 1) gGameState.sinkholes.row[i] = NoPosition;
        }
        const Seen moved = Look();
        EXPECT_EQ(moved.chance, before.chance) << c.name;
        EXPECT_EQ(moved.after, before.after) << c.name;
        ASSERT_EQ(moved.best.size(), before.best.size()) << c.name;
        for (size_t i = 0; i < before.best.size(); ++i) {
            EXPECT_EQ(moved.best[i].chance, before.best[i].chance) << c.name;
            EXPECT_EQ(moved.best[i].move[0], before.best[i].move[0]) << c.name;
        }
        EXPECT_EQ(gRandom.state, generator) << c.name << ": the game's generator was drawn";
    }
}

TEST(Chances, CertainWhereTheGameIsDecided) {
    // Gold has no marble left: Teal has won, whoever is to move.
    LoadRows({{3, ". ...T........... ."}});
    SetDice(2, 5);
    for (const int side : {SideGold, SideTeal}) {
        gGameState.currentPlayer = side;
        EXPECT_EQ(chances::WinChance(gGameState), side == SideTeal ? 1.0 : 0.0);
        EXPECT_EQ(chances::AfterTurn(gGameState, side), side == SideTeal ? 1.0 : 0.0);
    }

    // Teal's 3 jumps Gold's last marble: a win, whatever the sinkholes do to the landing.
    LoadRows({{3, ". ...T.G......... ."}, {6, ". ..........T.... ."}});
    gGameState.sinkholesHidden = 50;
    SetDice(3, 1);
    gGameState.currentPlayer = SideTeal;
    EXPECT_EQ(chances::WinChance(gGameState), 1.0);
    chances::Turn best[3];
    ASSERT_GE(chances::BestTurns(gGameState, best, 3), 1);
    EXPECT_EQ(best[0].chance, 1.0);
    EXPECT_EQ(best[0].move[0], (Move{3, 3, 6, 3, 0}));
    // The other marble's 1 first still leaves the 3 to win with; both dice spent elsewhere
    // leave Gold a chance.
    const Move slow[2] = {{10, 6, 10, 7, 1}, {10, 7, 10, 4, 0}};
    EXPECT_EQ(chances::TurnChance(gGameState, slow, 1), 1.0);
    EXPECT_LT(chances::TurnChance(gGameState, slow, 2), 1.0);
    EXPECT_GT(chances::TurnChance(gGameState, slow, 2), 0.0);
}

TEST(Chances, TheBestTurnsComeBestFirstAndTheFirstIsTheChance) {
    for (const Case& c : kCases) {
        Load(c);
        chances::Turn turns[3];
        const int n = chances::BestTurns(gGameState, turns, 3);
        ASSERT_GE(n, 1) << c.name;
        EXPECT_DOUBLE_EQ(turns[0].chance, chances::WinChance(gGameState)) << c.name;
        for (int i = 0; i < n; ++i) {
            EXPECT_GT(turns[i].chance, 0.0) << c.name;
            EXPECT_LT(turns[i].chance, 1.0) << c.name;
            if (i > 0) {
                EXPECT_GE(turns[i - 1].chance, turns[i].chance) << c.name;
            }
            // A ranked turn played as it is ranked has the chance it is ranked with.
            EXPECT_DOUBLE_EQ(chances::TurnChance(gGameState, turns[i].move, turns[i].count),
                             turns[i].chance)
                << c.name << " turn " << i;
            for (int j = 0; j < i; ++j) {
                const bool same = turns[j].count == turns[i].count &&
                                  turns[j].move[0] == turns[i].move[0] &&
                                  (turns[i].count < 2 || turns[j].move[1] == turns[i].move[1]);
                EXPECT_FALSE(same) << c.name << ": turn " << i << " listed twice";
            }
        }
    }
}

}  // namespace
