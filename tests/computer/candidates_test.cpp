#include "computer/candidates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/boards.h"

namespace {

class CandidateTableTest : public ::testing::Test {
  protected:
    // Fills the table with a pattern first, so that a field left unset shows up.
    int Build() {
        std::memset(&table, 0x5A, sizeof table);
        return BuildCandidates(&table);
    }
    const Candidate& At(int die, int slot) const { return table.row[die][slot]; }

    CandidateTable table;
};

void ExpectNoCaptures(const Candidate& c) {
    EXPECT_EQ(c.capturedCount, 0);
    for (int i = 0; i < CaptureSlots; ++i) {
        EXPECT_EQ(c.capturedColumns[i], NoPosition);
        EXPECT_EQ(c.capturedRows[i], NoPosition);
    }
}

TEST_F(CandidateTableTest, NoTealMarblesGivesAnInvalidTable) {
    LoadRows({{0, "G G.............. ."}});
    SetDice(3, 4);
    EXPECT_EQ(Build(), 0);
    for (int die = 0; die < 2; ++die) {
        for (int slot = 0; slot < CandidatesPerDie; ++slot)
            EXPECT_EQ(At(die, slot).status, Invalid);
    }
}

TEST_F(CandidateTableTest, MarblesInScanOrderAndSlotsByDirection) {
    // Field column by column, each column top to bottom, then Teal's gutter.
    LoadRows({{0, ". .......T....... ."},
              {2, ". ...T........... ."},
              {4, ". ............... T"},
              {5, ". ...T........... ."}});
    SetDice(2, 3);
    ASSERT_EQ(Build(), 4);

    struct Expect {
        int die, slot, sourceColumn, sourceRow, destColumn, destRow, status;
    };
    const Expect cases[] = {
        {0, 0, 3, 2, 3, 4, Open},       // marble 0 (3,2) down
        {0, 1, 3, 2, 5, 2, Open},       // right
        {0, 2, 3, 2, 3, 0, Open},       // up
        {0, 3, 3, 2, 1, 2, Open},       // left
        {0, 5, 3, 5, 5, 5, Open},       // marble 1 (3,5) right
        {0, 10, 7, 0, 7, -2, Invalid},  // marble 2 (7,0) up: off the field
        {0, 15, 15, 4, 13, 4, Open},    // marble 3, gutter slot 4, left
        {1, 4, 3, 5, 3, 8, Open},       // die 2: marble 1 down by 3
        {1, 15, 15, 4, 12, 4, Open},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(testing::Message() << "die " << e.die << " slot " << e.slot);
        const Candidate& c = At(e.die, e.slot);
        EXPECT_EQ(c.sourceColumn, e.sourceColumn);
        EXPECT_EQ(c.sourceRow, e.sourceRow);
        EXPECT_EQ(c.destColumn, e.destColumn);
        EXPECT_EQ(c.destRow, e.destRow);
        EXPECT_EQ(c.status, e.status);
    }
    for (int die = 0; die < 2; ++die) {
        for (int slot = 16; slot < CandidatesPerDie; ++slot)
            EXPECT_EQ(At(die, slot).status, Invalid);
    }
}

TEST_F(CandidateTableTest, GutterMarbleEntersOnlyLeftwardsToColumns9To14) {
    // A gold marble right beside the gutter must not make the gutter marble look threatened.
    LoadRows({{6, ". ..............G T"}});
    for (int die = 1; die <= 6; ++die) {
        SCOPED_TRACE(testing::Message() << "die " << die);
        SetDice(die, die);
        ASSERT_EQ(Build(), 1);
        const Candidate& left = At(0, 3);
        EXPECT_EQ(left.sourceColumn, 15);
        EXPECT_EQ(left.sourceRow, 6);
        EXPECT_EQ(left.destColumn, 15 - die);
        EXPECT_EQ(left.destRow, 6);
        EXPECT_EQ(left.status, die == 1 ? BlockedOpponent : Open);
        EXPECT_EQ(left.capturedCount, die == 1 ? 0 : 1);
        EXPECT_EQ(left.sourceDanger, 0);
        for (int d = 0; d < DangerDirections; ++d) {
            EXPECT_EQ(left.sourceThreatColumns[d], NoPosition);
            EXPECT_EQ(left.sourceThreatRows[d], NoPosition);
        }
        for (int dir = 0; dir < 3; ++dir) EXPECT_EQ(At(0, dir).status, Invalid) << dir;
    }
}

TEST_F(CandidateTableTest, UsedDieInvalidatesItsWholeRow) {
    LoadRows({{3, ". ..TG.T......... T"}, {4, ". ...T........... ."}});
    SetDice(UsedDie, 2);
    const int marbles = Build();
    ASSERT_EQ(marbles, 4);
    for (int slot = 0; slot < CandidatesPerDie; ++slot) {
        SCOPED_TRACE(slot);
        const Candidate& c = At(0, slot);
        EXPECT_EQ(c.status, Invalid);
        if (slot < marbles * MoveDirections) ExpectNoCaptures(c);
    }
    // The marble at (2,3) still sees its capture of (3,3) with the other die.
    EXPECT_EQ(At(1, 1).status, Open);
    EXPECT_EQ(At(1, 1).capturedCount, 1);
}

TEST_F(CandidateTableTest, StatusByDestinationWithTheTokenTestFirst) {
    LoadRows({{3, ". .......*....... ."}, {5, ". .....T.T.G..... ."}, {7, ". .......T....... ."}});
    SetDice(2, 6);
    ASSERT_EQ(Build(), 3);
    // Marble 1 is (7,5); marble 0 is (5,5), marble 2 is (7,7).
    EXPECT_EQ(At(0, 4 + 0).status, BlockedOwn);       // down to (7,7)
    EXPECT_EQ(At(0, 4 + 1).status, BlockedOpponent);  // right to (9,5)
    EXPECT_EQ(At(0, 4 + 2).status, OpenToken);        // up to the token at (7,3)
    EXPECT_EQ(At(0, 4 + 3).status, BlockedOwn);       // left to (5,5)
    EXPECT_EQ(At(0, 0 + 3).status, Open);             // (5,5) left to (3,5)
    EXPECT_EQ(At(1, 4 + 2).status, Invalid);          // up by 6 leaves the field
}

TEST_F(CandidateTableTest, BlockedCandidatesStillGetCapturesAndDangers) {
    LoadRows({{1, ". ..T............ ."},
              {2, ". ..G............ ."},
              {3, ". ..T............ ."},
              {5, ". .....TGG....... ."}});
    SetDice(2, 1);
    ASSERT_EQ(Build(), 3);

    // (2,1) down by 2 onto its own marble at (2,3), over gold at (2,2).
    const Candidate& own = At(0, 0);
    EXPECT_EQ(own.status, BlockedOwn);
    EXPECT_EQ(own.capturedCount, 1);
    EXPECT_EQ(own.capturedColumns[0], 2);
    EXPECT_EQ(own.capturedRows[0], 2);
    EXPECT_EQ(own.destDanger, 5);    // gold right above the destination
    EXPECT_EQ(own.sourceDanger, 1);  // gold right below the source, one row of room above

    // (5,5) right by 2 onto gold at (7,5), over gold at (6,5).
    const Candidate& opponent = At(0, 2 * 4 + 1);
    EXPECT_EQ(opponent.status, BlockedOpponent);
    EXPECT_EQ(opponent.capturedCount, 1);
    EXPECT_EQ(opponent.capturedColumns[0], 6);
    // The gold marble on the destination is found at distance 0 in every direction.
    for (int d = 0; d < DangerDirections; ++d) {
        EXPECT_EQ(opponent.destThreatColumns[d], 7) << d;
        EXPECT_EQ(opponent.destThreatRows[d], 5) << d;
    }
    EXPECT_EQ(opponent.destDanger, 6);
    EXPECT_EQ(opponent.sourceDanger, 5);
}

TEST_F(CandidateTableTest, CapturesListTheGoldCellsPassedInOrderOfDistance) {
    // Right by 6 from (0,4) over gold, teal, gold, empty, gold.
    LoadRows({{4, ". TGTG.G......... ."}});
    SetDice(6, 1);
    ASSERT_EQ(Build(), 2);
    const Candidate& c = At(0, 1);
    EXPECT_EQ(c.status, Open);
    ASSERT_EQ(c.capturedCount, 3);
    const int columns[CaptureSlots] = {1, 3, 5, 15, 15, 15, 15, 15, 15, 15};
    const int rows[CaptureSlots] = {4, 4, 4, 15, 15, 15, 15, 15, 15, 15};
    for (int i = 0; i < CaptureSlots; ++i) {
        EXPECT_EQ(c.capturedColumns[i], columns[i]) << i;
        EXPECT_EQ(c.capturedRows[i], rows[i]) << i;
    }
    // Measured before the move: the marble about to be captured at (5,4) threatens (6,4).
    EXPECT_EQ(c.destDanger, 5);
    EXPECT_EQ(c.destThreatColumns[3], 5);
    EXPECT_EQ(c.destThreatRows[3], 4);
}

TEST_F(CandidateTableTest, DoublesFillBothRowsAlike) {
    LoadRows({{1, ". ..T..G......... T"}, {4, "G .G...T..*...... ."}, {8, ". ......G.....T.. T"}});
    SetDice(3, 3);
    const int marbles = Build();
    for (int slot = 0; slot < marbles * MoveDirections; ++slot) {
        SCOPED_TRACE(slot);
        const Candidate& a = At(0, slot);
        const Candidate& b = At(1, slot);
        if (a.status != Invalid) {
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
        } else {
            EXPECT_EQ(b.status, Invalid);
            EXPECT_EQ(a.destColumn, b.destColumn);
            EXPECT_EQ(a.destRow, b.destRow);
        }
    }
}

TEST_F(CandidateTableTest, TableHoldsWhatEvaluateCandidateGives) {
    // The table shares each marble's source danger between its candidates; every valid one
    // must still be exactly what EvaluateCandidate makes of it.
    LoadRows({{0, ". ...T....G...... ."},
              {1, ". .G....T...*.... T"},
              {3, "G ..T.......G.T.. ."},
              {5, "G .G.....G...T... ."},
              {6, ". .....T......... T"},
              {8, ". ........T...... ."}});
    SetDice(2, 5);
    const int marbles = Build();
    int valid = 0;
    for (int die = 0; die < 2; ++die) {
        for (int slot = 0; slot < marbles * MoveDirections; ++slot) {
            const Candidate& c = At(die, slot);
            Candidate fresh;
            std::memset(&fresh, 0x5A, sizeof fresh);
            const int d = slot % MoveDirections;
            EXPECT_EQ(
                fresh.EvaluateCandidate(c.sourceColumn, c.sourceRow, MoveDx[d], MoveDy[d], die),
                c.status == Invalid ? 0 : 1);
            if (c.status == Invalid) continue;
            ++valid;
            EXPECT_EQ(std::memcmp(&fresh, &c, sizeof c), 0) << "die " << die << " slot " << slot;
        }
    }
    EXPECT_GT(valid, 30);
}

// MeasureDanger on one cell of a small board: the value of the threatening direction, with
// its room cap, and the threat it records.
struct DangerCase {
    const char* name;
    std::vector<std::pair<int, const char*>> rows;
    int column, row;
    int danger;
    int direction;  // up, right, down, left
    int threatColumn, threatRow;
};

class MeasureDangerTest : public ::testing::TestWithParam<DangerCase> {};

TEST_P(MeasureDangerTest, ValueAndThreat) {
    const DangerCase& t = GetParam();
    const char* text[10];
    for (auto& r : text) r = kEmptyRow;
    for (const auto& [row, line] : t.rows) text[row] = line;
    ASSERT_TRUE(LoadBoard(text));
    Candidate c;
    int32_t columns[4], rows[4];
    EXPECT_EQ(c.MeasureDanger(t.column, t.row, columns, rows), t.danger);
    for (int d = 0; d < DangerDirections; ++d) {
        EXPECT_EQ(columns[d], d == t.direction ? t.threatColumn : NoPosition) << d;
        EXPECT_EQ(rows[d], d == t.direction ? t.threatRow : NoPosition) << d;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Danger, MeasureDangerTest,
    ::testing::Values(
        // Gold right above a marble in row 9 has nowhere to land.
        DangerCase{"Row9NoRoomBelow",
                   {{8, ". ....G.......... ."}, {9, ". ....T.......... ."}},
                   4,
                   9,
                   0,
                   0,
                   4,
                   8},
        DangerCase{"AboveInRow5",
                   {{4, ". ....G.......... ."}, {5, ". ....T.......... ."}},
                   4,
                   5,
                   4,
                   0,
                   4,
                   4},
        // Gold directly to the left: min(5, 14 - column).
        DangerCase{"LeftInColumn14", {{3, ". .............GT ."}}, 14, 3, 0, 3, 13, 3},
        DangerCase{"LeftInColumn10", {{3, ". .........GT.... ."}}, 10, 3, 4, 3, 9, 3},
        DangerCase{"LeftInColumn6", {{3, ". .....GT........ ."}}, 6, 3, 5, 3, 5, 3},
        // Gold directly to the right lands to the left: room = column.
        DangerCase{"RightInColumn2", {{3, ". ..TG........... ."}}, 2, 3, 2, 1, 3, 3},
        DangerCase{"BelowInRow1",
                   {{1, ". ..T............ ."}, {2, ". ..G............ ."}},
                   2,
                   1,
                   1,
                   2,
                   2,
                   2},
        // A gutter marble always lands on the field: no cap, value 5 - column.
        DangerCase{"GutterToColumn0", {{6, "G T.............. ."}}, 0, 6, 5, 3, -1, 6},
        DangerCase{"GutterToColumn3", {{6, "G ...T........... ."}}, 3, 6, 2, 3, -1, 6},
        DangerCase{"GutterToColumn5", {{6, "G .....T......... ."}}, 5, 6, 0, 3, -1, 6},
        // Gold at distance 6 counts for nothing but is recorded.
        DangerCase{"Distance6",
                   {{1, ". .......G....... ."}, {7, ". .......T....... ."}},
                   7,
                   7,
                   0,
                   0,
                   7,
                   1},
        // Teal marbles in between do not shield.
        DangerCase{
            "TealDoesNotShield",
            {{3, ". .....G......... ."}, {4, ". .....T......... ."}, {5, ". .....T......... ."}},
            5,
            5,
            4,
            0,
            5,
            3},
        // The nearest gold marble of a direction is the one that counts.
        DangerCase{"NearestGold", {{2, "G ...G.T......... ."}}, 5, 2, 4, 3, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
