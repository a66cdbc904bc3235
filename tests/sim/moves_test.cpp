// Gold's move listing: its order, no repeated pairs, and no trace left in the game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rules/board_text.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "sim_moves.h"
#include "support/boards.h"

namespace {

std::string Text(const GoldMove& m) {
    return std::to_string(m.area) + ":" + std::to_string(m.column) + "," + std::to_string(m.row) +
           ">" + std::to_string(m.destColumn) + "," + std::to_string(m.destRow);
}

std::vector<std::string> ListWithDice(const SparseBoard& board, int die0, int die1) {
    LoadSparseBoard(board);
    gGameState.currentPlayer = SideGold;
    gGameState.die[0] = die0;
    gGameState.die[1] = die1;
    GoldMove moves[MaxGoldMoves];
    const int n = ListGoldMoves(moves, MaxGoldMoves);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(Text(moves[i]));
    return out;
}

// Gutter slot 0, a field marble at (2,1), one at (2,7) further down the same column, one at
// (0,9); Teal on (5,1) blocks a destination, a token on (2,4) and a sinkhole on (2,3) do not.
const SparseBoard kBoard = {{
    {0, "G ............... T"},
    {1, ". ..G..T......... T"},
    {3, ". ..@............ ."},
    {4, ". ..*............ ."},
    {7, ". ..G............ ."},
    {9, ". G.............. ."},
}};

TEST(GoldMoves, GutterFirstThenFieldByColumnAndRowEachInSlotOrder) {
    // Dice 2 and 3. Slots: up d0, up d1, right d0, right d1, down d0, down d1, left d0, left d1.
    const std::vector<std::string> expected = {
        "1:0,0>1,0", "1:0,0>2,0",                            // gutter slot 0, column 0 given
        "3:0,9>0,7", "3:0,9>0,6", "3:0,9>2,9", "3:0,9>3,9",  // column 0 comes first
        "3:2,1>4,1", "3:2,1>2,3", "3:2,1>2,4", "3:2,1>0,1",  // (5,1) holds Teal
        "3:2,7>2,5", "3:2,7>2,4", "3:2,7>4,7", "3:2,7>5,7", "3:2,7>2,9", "3:2,7>0,7",
    };
    EXPECT_EQ(ListWithDice(kBoard, 2, 3), expected);
}

TEST(GoldMoves, DoubleListsEachPairOnceAndUsedDieAddsNothing) {
    // With a double both slots of a direction hold the same cell; (2,4) stays listed for
    // two different marbles.
    EXPECT_EQ(ListWithDice(kBoard, 3, 3),
              (std::vector<std::string>{"1:0,0>2,0", "3:0,9>0,6", "3:0,9>3,9", "3:2,1>2,4",
                                        "3:2,7>2,4", "3:2,7>5,7"}));
    EXPECT_EQ(ListWithDice(kBoard, UsedDie, 2),
              (std::vector<std::string>{"1:0,0>1,0", "3:0,9>0,7", "3:0,9>2,9", "3:2,1>4,1",
                                        "3:2,1>2,3", "3:2,1>0,1", "3:2,7>2,5", "3:2,7>4,7",
                                        "3:2,7>2,9", "3:2,7>0,7"}));
}

int gDrawCalls = 0;
int CountingMarkers(Rings) {
    return ++gDrawCalls;
}
int CountingCursor(int, int, int) {
    return ++gDrawCalls;
}

TEST(GoldMoves, ListingLeavesGameStateAndSeamAsTheyWere) {
    LoadSparseBoard(kBoard);
    gGameState.currentPlayer = SideGold;
    gGameState.die[0] = 4;
    gGameState.die[1] = 1;
    // A marble selected with its destinations shown, as between a click and the next one.
    gGameState.selectedArea = AreaField;
    gGameState.selectionColumn[0] = 2;
    gGameState.selectionRow[0] = 7;
    ComputeDestinations(AreaField, 2, 7);
    seam::gTable.ShowDestinationMarkers = CountingMarkers;
    seam::gTable.ShowSelectionCursor = CountingCursor;
    const GameState before = gGameState;
    const seam::Table wired = seam::gTable;

    GoldMove moves[MaxGoldMoves];
    EXPECT_GT(ListGoldMoves(moves, MaxGoldMoves), 0);

    EXPECT_EQ(std::memcmp(&before, &gGameState, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&wired, &seam::gTable, sizeof wired), 0);
    EXPECT_EQ(gDrawCalls, 0);
    seam::Reset();
}

TEST(GoldMoves, ListStopsAtCapacity) {
    LoadSparseBoard(kBoard);
    gGameState.die[0] = 2;
    gGameState.die[1] = 3;
    GoldMove moves[3];
    EXPECT_EQ(ListGoldMoves(moves, 3), 3);
    EXPECT_EQ(Text(moves[2]), "3:0,9>0,7");
}

// The pointer positions of a cell: the click must select exactly that cell.
TEST(GoldMoves, PointsHitTheirCells) {
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            int x = 0, y = 0;
            PointOfCell(AreaField, c, r, x, y);
            EXPECT_EQ((x - 45) / 27, c);
            EXPECT_EQ((y - 26) / 17, r);
            // Inside the pressed marker's rectangle, so the release makes the move.
            EXPECT_GE(x, 27 * c + 45 - 2);
            EXPECT_LE(x, 27 * c + 45 - 2 + 23);
            EXPECT_GE(y, 17 * r + 31 - 1);
            EXPECT_LE(y, 17 * r + 31 - 1 + 10);
        }
    }
    int x = 0, y = 0;
    PointOfCell(AreaLeftGutter, 0, 9, x, y);
    EXPECT_EQ(x, 22);
    EXPECT_EQ(y, 17 * 9 + 35);
}

}  // namespace
