/*
 * Checks the computer player's move choice at three levels: how candidates are sorted into lists,
 * which list positions the strategies look at, and which move comes out on whole boards. Most
 * board tests follow one path: load the rows, set the dice, build the candidate table, then derive
 * lists whose entries point into that table. The board and dice are global state, so they have to
 * be in place before the table is built, and the table has to outlive its lists. The list-range
 * tests skip the board and use hand-made candidates instead.
 */
#include "computer/choice.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "support/boards.h"
#include "computer/candidates.h"
#include "rules/game_state.h"
#include "settings/settings.h"
#include "support/recorder.h"

namespace {

// --- The orderings ---------------------------------------------------------------------------

// Where a list entry sits in the table: die row and slot.
std::pair<int, int> DieAndSlot(const CandidateTable& table, const Candidate* c) {
    // The subtraction treats both die rows as one continuous array, so `c` must point into this
    // very table; a copy of a candidate would give a meaningless index. The quotient is then the
    // die row and the remainder the slot.
    const int index = static_cast<int>(c - &table.row[0][0]);
    return {index / CandidatesPerDie, index % CandidatesPerDie};
}

// A list's entries must follow strictly increasing keys (primary, destDanger, slot, die),
// and hold exactly the candidates that `belongs` accepts.
template <typename List, typename Primary, typename Belongs>
void ExpectOrdered(const CandidateTable& table, const List& list, Primary primary,
                   Belongs belongs) {
    // Membership is counted from the table itself, independently of the list. A list of the right
    // length whose entries are all accepted and whose keys strictly increase can't repeat a
    // candidate, so it can't have left one out either.
    int expected = 0;
    for (int die = 0; die < 2; ++die) {
        for (const Candidate& c : table.row[die]) expected += belongs(c) ? 1 : 0;
    }
    // `last` is an index, not a count: three accepted candidates mean 2, and none means -1, which
    // also keeps the loop below from running.
    ASSERT_EQ(list.last, expected - 1);
    // The starting key must sort below every real one. Callers negate their counts to get
    // descending order, so the first field begins far below zero.
    std::tuple<int, int, int, int> previous{-100, -1, -1, -1};
    for (int i = 0; i <= list.last; ++i) {
        const Candidate* c = list.entry[i];
        ASSERT_TRUE(belongs(*c)) << i;
        const auto [die, slot] = DieAndSlot(table, c);
        const std::tuple<int, int, int, int> key{primary(*c), c->destDanger, slot, die};
        EXPECT_LT(previous, key) << "entry " << i;
        previous = key;
    }
}

// Each parameter is a pair of dice. The table is built after the dice are set, and every ordering
// test then reads the same board, so only the dice change which moves exist.
class OrderingTest : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    void SetUp() override {
        // A mid-game board with captures, tokens, threats from the field and the gutter.
        LoadRows({{0, ". ..T....G..T.... ."},
                  {1, "G .T..G.....*..T. T"},
                  {2, ". ....T.G........ ."},
                  {3, ". .G...*..T.G.... T"},
                  {4, "G ..T..G..T..G... ."},
                  {5, ". ......T.G....T. T"},
                  {6, ". .G..T.......... ."},
                  {7, ". ....*..G.T..... ."},
                  {8, "G ...T......G.... T"},
                  {9, ". .T.....G....T.. ."}});
        SetDice(GetParam().first, GetParam().second);
        BuildCandidates(&table);
    }
    CandidateTable table;
};

TEST_P(OrderingTest, CaptureListByCountThenDangerThenSlotThenDie) {
    CaptureList captures;
    const int highest = OrderByCaptures(table, &captures);
    EXPECT_EQ(captures.highestCount, highest);
    // The highest count is worked out again by hand over the valid candidates. Requiring it to be
    // above zero guards the test itself: without a capture on the board, the ordering by count
    // would go unchecked.
    int best = 0;
    for (int die = 0; die < 2; ++die) {
        for (const Candidate& c : table.row[die]) {
            if (c.status != Invalid && c.capturedCount > best) best = c.capturedCount;
        }
    }
    EXPECT_EQ(highest, best);
    EXPECT_GT(highest, 0);
    ExpectOrdered(
        table, captures, [](const Candidate& c) { return -c.capturedCount; },
        [](const Candidate& c) { return c.status != Invalid; });
}

TEST_P(OrderingTest, DangerListLeavesOutUnthreatenedMarbles) {
    DangerList dangers;
    const int highest = OrderBySourceDanger(table, &dangers);
    EXPECT_EQ(dangers.highestDanger, highest);
    EXPECT_GE(highest, 2);
    EXPECT_EQ(dangers.entry[0]->sourceDanger, highest);
    // The danger is negated so that the most threatened marble comes first. Candidates with source
    // danger 0 must be missing altogether, not merely sorted to the end.
    ExpectOrdered(
        table, dangers, [](const Candidate& c) { return -c.sourceDanger; },
        [](const Candidate& c) { return c.status != Invalid && c.sourceDanger >= 1; });
}

TEST_P(OrderingTest, StatusListsByDangerWithTheLeastDangerCount) {
    for (int status : {BlockedOwn, Open, BlockedOpponent, OpenToken}) {
        SCOPED_TRACE(status);
        StatusList list;
        const int last = ListByStatus(table, status, &list);
        EXPECT_EQ(last, list.last);
        // The constant primary key takes the first field out of play, which leaves destination
        // danger, then slot, then die as the order within one status.
        ExpectOrdered(
            table, list, [](const Candidate&) { return 0; },
            [status](const Candidate& c) { return c.status == status; });
        // An empty list has no first entry to compare with, so the run count below must not be
        // attempted.
        if (last < 0) {
            EXPECT_EQ(list.leastDangerCount, 0);
            continue;
        }
        // Counts the leading run of entries that share the first entry's destination danger.
        // Dangers 0, 0, 2 would give 2. Because the list is sorted by danger, that run is the
        // complete set of least dangerous moves.
        int count = 0;
        while (count <= last && list.entry[count]->destDanger == list.entry[0]->destDanger) {
            ++count;
        }
        EXPECT_EQ(list.leastDangerCount, count);
    }
}

// Distinct dice, doubles (die 1 and die 2 tie in every slot) and a spent first die.
INSTANTIATE_TEST_SUITE_P(Dice, OrderingTest,
                         ::testing::Values(std::pair{2, 5}, std::pair{3, 3},
                                           std::pair{UsedDie, 4}));

TEST(OrderingEmpty, NoTealMarblesGiveEmptyLists) {
    // Only Gold has marbles here and both dice are usable, so the empty results come from the
    // missing Teal marbles and not from the dice.
    LoadRows({{4, "G ....G.......... ."}});
    SetDice(2, 3);
    CandidateTable table;
    BuildCandidates(&table);
    CaptureList captures;
    DangerList dangers;
    StatusList open;
    EXPECT_EQ(OrderByCaptures(table, &captures), 0);
    EXPECT_EQ(captures.last, -1);
    EXPECT_EQ(OrderBySourceDanger(table, &dangers), 0);
    EXPECT_EQ(dangers.last, -1);
    EXPECT_EQ(ListByStatus(table, Open, &open), -1);
    EXPECT_EQ(open.leastDangerCount, 0);
}

// --- The literal index ranges ----------------------------------------------------------------

Candidate Pretend(int status, int column) {
    Candidate c{};
    c.status = status;
    c.sourceColumn = column;
    // Zero is a real column and row, so zero-initialised positions would look like threats and
    // captures at (0,0). Each one is set to NoPosition, and a test then fills in just the
    // positions it needs.
    for (int d = 0; d < DangerDirections; ++d) {
        c.sourceThreatColumns[d] = c.sourceThreatRows[d] = NoPosition;
        c.destThreatColumns[d] = c.destThreatRows[d] = NoPosition;
    }
    for (int i = 0; i < CaptureSlots; ++i) c.capturedColumns[i] = c.capturedRows[i] = NoPosition;
    return c;
}

// For example, statuses {BlockedOwn, Open, BlockedOpponent} expect 1: the first entry can't be
// played, the second can, and it isn't the last. With {BlockedOwn, Open} the only playable entry
// is the last one, so the expectation is -1.
struct LastEntryCase {
    std::vector<int> statuses;
    int expected;  // index of the entry taken, -1 for none
};

class LastEntryTest : public ::testing::TestWithParam<LastEntryCase> {
  protected:
    void SetUp() override {
        for (size_t i = 0; i < GetParam().statuses.size(); ++i) {
            // The source column carries the entry's index, which lets `Taken` turn a returned
            // pointer back into the number that `expected` uses.
            pool[i] = Pretend(GetParam().statuses[i], static_cast<int>(i));
        }
    }
    int Last() const { return static_cast<int>(GetParam().statuses.size()) - 1; }
    int Taken(const Candidate* pick) const { return pick == nullptr ? -1 : pick->sourceColumn; }
    Candidate pool[8];
};

TEST_P(LastEntryTest, TryCaptureNeverTakesTheLastEntry) {
    CaptureList captures{};
    for (int i = 0; i <= Last(); ++i) captures.entry[i] = &pool[i];
    captures.last = Last();
    const Candidate* pick = nullptr;
    // The limit passed is the index of the last entry, and the search stops before reaching it. A
    // list of one entry therefore yields nothing, even when that entry is open.
    const int played = TryCapture(captures, 1, captures.last, &pick);
    EXPECT_EQ(played, GetParam().expected >= 0 ? 1 : 0);
    EXPECT_EQ(Taken(pick), GetParam().expected);
}

TEST_P(LastEntryTest, TryRescueNeverTakesTheLastEntry) {
    DangerList dangers{};
    for (int i = 0; i <= Last(); ++i) dangers.entry[i] = &pool[i];
    dangers.last = Last();
    CaptureList captures{};
    // With -1 the capture list is empty, so no capture can answer the threat and the result has to
    // come from the danger list.
    captures.last = -1;
    const Candidate* pick = nullptr;
    const int played = TryRescue(dangers, captures, 3, dangers.last, captures.last, &pick);
    EXPECT_EQ(played, GetParam().expected >= 0 ? 1 : 0);
    EXPECT_EQ(Taken(pick), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LastEntryTest,
    ::testing::Values(LastEntryCase{{Open}, -1}, LastEntryCase{{BlockedOwn, Open}, -1},
                      LastEntryCase{{BlockedOwn, OpenToken}, -1},
                      LastEntryCase{{BlockedOwn, Open, BlockedOpponent}, 1},
                      LastEntryCase{{BlockedOpponent, BlockedOwn, OpenToken, Open}, 2},
                      LastEntryCase{{Open, Open}, 0}));

TEST(FindThreatCaptureTest, MatchesOnlyPlayableCapturesBeforeTheLastEntry) {
    Candidate target = Pretend(Open, 0);
    target.sourceThreatColumns[0] = 7;
    target.sourceThreatRows[0] = 4;
    target.sourceThreatColumns[3] = GoldGutterColumn;  // a gutter threat never matches
    target.sourceThreatRows[3] = 2;
    DangerList dangers{};
    dangers.entry[0] = &target;
    dangers.last = 0;

    Candidate blocked = Pretend(BlockedOwn, 1), other = Pretend(Open, 2),
              hit = Pretend(OpenToken, 3), lastHit = Pretend(Open, 4);
    // Three of the four candidates capture the threatening marble at (7,4), each failing or
    // passing for its own reason: `blocked` can't be played, `lastHit` stands at the last index,
    // and only `hit` at index 2 qualifies. `other` is playable but captures (7,5), so the row has
    // to be compared as well as the column.
    blocked.capturedColumns[0] = hit.capturedColumns[1] = lastHit.capturedColumns[0] = 7;
    blocked.capturedRows[0] = hit.capturedRows[1] = lastHit.capturedRows[0] = 4;
    other.capturedColumns[0] = 7;
    other.capturedRows[0] = 5;
    // The wanted marble sits in the second capture slot of `hit`, behind (6,4). A search that
    // looked only at the first slot would miss it.
    hit.capturedColumns[0] = 6;
    hit.capturedRows[0] = 4;
    blocked.capturedCount = other.capturedCount = lastHit.capturedCount = 1;
    hit.capturedCount = 2;
    CaptureList captures{};
    const Candidate* order[] = {&blocked, &other, &hit, &lastHit};
    for (int i = 0; i < 4; ++i) captures.entry[i] = order[i];
    captures.last = 3;

    MatchList matches;
    EXPECT_EQ(FindThreatCapture(dangers, captures, captures.last, &matches), 1);
    ASSERT_EQ(matches.count, 1);
    EXPECT_EQ(matches.index[0], 2);

    // Without `hit`, the only match stands at the last index and is not examined.
    captures.entry[2] = &other;
    // `matches` still holds the result of the previous call, so this also shows that the count is
    // reset when nothing is found.
    EXPECT_EQ(FindThreatCapture(dangers, captures, captures.last, &matches), 0);
    EXPECT_EQ(matches.count, 0);
}

TEST(FindThreatCaptureTest, MatchListStopsAtTen) {
    // Six marbles can each jump the gold marble at (7,4) with either of the doubles: twelve
    // matching captures, of which the list keeps the first ten.
    LoadRows({{1, ". .......T....... ."},
              {2, ". .......T....... ."},
              {3, ". .......T....... ."},
              {4, ". .....TTGT...... ."}});
    SetDice(4, 4);
    CandidateTable table;
    BuildCandidates(&table);
    CaptureList captures;
    DangerList dangers;
    OrderByCaptures(table, &captures);
    OrderBySourceDanger(table, &dangers);
    MatchList matches;
    ASSERT_EQ(FindThreatCapture(dangers, captures, captures.last, &matches), 1);
    ASSERT_EQ(matches.count, MatchSlots);
    for (int i = 0; i < MatchSlots; ++i) {
        const Candidate& c = *captures.entry[matches.index[i]];
        EXPECT_TRUE(IsPlayable(c.status)) << i;
        EXPECT_EQ(c.capturedCount, 1);
        EXPECT_EQ(c.capturedColumns[0], 7);
        EXPECT_EQ(c.capturedRows[0], 4);
        if (i > 0) {
            // Matches are recorded in list order, so rising indices also prove that none was
            // stored twice.
            EXPECT_GT(matches.index[i], matches.index[i - 1]);
        }
    }
}

// --- The cascade on whole boards -------------------------------------------------------------

struct Move {
    int sourceColumn, sourceRow, destColumn, destRow;
};

Move Chosen() {
    Candidate c;
    // The choice is made from the global board and dice, so both must be loaded before this call.
    // The result is copied into a local candidate and needs no table to stay alive.
    EXPECT_EQ(ChooseComputerMove(&c), 1);
    return {c.sourceColumn, c.sourceRow, c.destColumn, c.destRow};
}

void ExpectMove(const Move& got, const Move& want) {
    EXPECT_EQ(got.sourceColumn, want.sourceColumn);
    EXPECT_EQ(got.sourceRow, want.sourceRow);
    EXPECT_EQ(got.destColumn, want.destColumn);
    EXPECT_EQ(got.destRow, want.destRow);
}

// The lists point into the `table` member of the same object. Copying a `Lists` would leave the
// copy's entries pointing at the original's table.
struct Lists {
    CandidateTable table;
    CaptureList captures;
    DangerList dangers;
    Lists() {
        BuildCandidates(&table);
        OrderByCaptures(table, &captures);
        OrderBySourceDanger(table, &dangers);
    }
};

// Rows are given by number and those not named are empty. The name becomes part of the test's
// name.
struct CascadeCase {
    const char* name;
    std::vector<std::pair<int, const char*>> rows;
    int die0, die1;
    Move expected;
};

class CascadeTest : public ::testing::TestWithParam<CascadeCase> {
  protected:
    void SetUp() override {
        const char* text[10];
        // All ten rows get a default first because the loader is handed the complete array, and a
        // case names only the rows that hold something.
        for (auto& r : text) r = kEmptyRow;
        for (const auto& [row, line] : GetParam().rows) text[row] = line;
        ASSERT_TRUE(LoadBoard(text));
        SetDice(GetParam().die0, GetParam().die1);
        gGameState.currentPlayer = SideTeal;
    }
};

TEST_P(CascadeTest, ChoosesTheExpectedMoveWithoutMoving) {
    const std::string before = BoardText();
    // Board and generator state are captured before the choice. An unchanged generator shows that
    // the move follows from the rules of preference alone, so the expected move doesn't depend on
    // a seed.
    const uint32_t random = gRandom.state;
    ExpectMove(Chosen(), GetParam().expected);
    EXPECT_EQ(BoardText(), before);
    // Every case here is decided without a random pick.
    EXPECT_EQ(gRandom.state, random);
}

// In the third case, a 2 takes (7,0) over the threat at (7,1) to (7,2), while a 4 takes (0,8) over
// (1,8) and (2,8) to (4,8). In the last case, the only usable die is 2, and (0,8) would land on
// the gold marble at (2,8), which blocks the capture.
INSTANTIATE_TEST_SUITE_P(
    Boards, CascadeTest,
    ::testing::Values(
        // The marble at (7,5) has source danger 2 from (7,1): the rescue moves it to its
        // safest cell, although a capture is there for the taking.
        CascadeCase{
            "RescueAtSourceDanger2",
            {{1, ". .......G....... ."}, {5, ". .......T....... ."}, {8, ". TG............. ."}},
            1,
            3,
            {7, 5, 7, 8}},
        // With the threat one row further away (danger 1) the capture wins.
        CascadeCase{
            "NoRescueAtSourceDanger1",
            {{0, ". .......G....... ."}, {5, ". .......T....... ."}, {8, ". TG............. ."}},
            1,
            3,
            {0, 8, 3, 8}},
        // (7,4) is threatened by (7,1); capturing that one marble from (7,0) beats the
        // double capture from (0,8), though it lands on a more dangerous cell.
        CascadeCase{"ThreatCaptureBeforeBiggerCapture",
                    {{0, ". .......T....... ."},
                     {1, ". .......G....... ."},
                     {4, ". .......T....... ."},
                     {8, ". TGG............ ."}},
                    2,
                    4,
                    {7, 0, 7, 2}},
        // The only threat stands in Gold's gutter: no capture can remove it, so the marble
        // itself moves to its safest cell.
        CascadeCase{"GutterThreatMovesTheMarble",
                    {{4, "G ..T............ ."}, {8, ". TG............. ."}},
                    1,
                    5,
                    {2, 4, 2, 5}},
        // The one capture on the board is blocked: the capture strategy still plays, and
        // takes the safest playable move in table order, not a random one.
        CascadeCase{
            "OnlyBlockedCapturesPlayTheSafest",
            {{3, ". .....T......... ."}, {6, "G ............... ."}, {8, ". TGG............ ."}},
            UsedDie,
            2,
            {5, 3, 5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CascadeStrategies, BiggerCaptureIsWhatTheCaptureStrategyAloneWouldPlay) {
    // The same board and dice as the ThreatCaptureBeforeBiggerCapture case. Called by itself, the
    // capture strategy takes both gold marbles, so the different move there must come from a
    // strategy that is asked earlier.
    LoadRows({{0, ". .......T....... ."},
              {1, ". .......G....... ."},
              {4, ". .......T....... ."},
              {8, ". TGG............ ."}});
    SetDice(2, 4);
    Lists lists;
    const Candidate* pick = nullptr;
    ASSERT_EQ(TryCapture(lists.captures, lists.captures.highestCount, lists.captures.last, &pick),
              1);
    EXPECT_EQ(pick->sourceColumn, 0);
    EXPECT_EQ(pick->destColumn, 4);
    EXPECT_EQ(pick->capturedCount, 2);
}

TEST(CascadeStrategies, TokenMovesWaitForRoomInTheGutter) {
    // One safe token move and one dangerous one; an open move elsewhere.
    LoadRows({{2, ". ..T.*.......... T"}, {5, "G ..*............ ."}, {9, ". ..........T.... ."}});
    // From (2,2), a 2 reaches the token at (4,2) and a 3 reaches the one at (2,5), so both token
    // moves are available and danger decides between them.
    SetDice(2, 3);
    CandidateTable table;
    BuildCandidates(&table);
    const Candidate* pick = nullptr;
    ASSERT_EQ(TryTakeToken(table, &pick), 1);
    EXPECT_EQ(pick->status, OpenToken);
    EXPECT_EQ(pick->destColumn, 4);  // (4,2) is safe; (2,5) is in reach of the gutter
    EXPECT_EQ(pick->destRow, 2);

    // Fills every slot of Teal's gutter, leaving no room for another marble. The table is then
    // rebuilt, since it was made from the earlier state.
    for (int s = 0; s < GutterSlots; ++s) gGameState.gutter[SideTeal][s] = Teal;
    BuildCandidates(&table);
    pick = nullptr;
    EXPECT_EQ(TryTakeToken(table, &pick), 0);
    // Then the plain move goes to an open cell, never to a token.
    ASSERT_EQ(TryPlainMove(table, &pick), 1);
    EXPECT_EQ(pick->status, Open);
}

TEST(CascadeStrategies, RandomPickIsUniformOverTheLeastDangerous) {
    // Two open moves of danger 0, then one within reach of the gutter.
    LoadRows({{5, "G T.............. ."}});
    SetDice(UsedDie, 2);
    CandidateTable table;
    BuildCandidates(&table);
    StatusList open;
    ASSERT_EQ(ListByStatus(table, Open, &open), 2);  // (0,7) and (0,3) safe, (2,5) not
    int seen[StatusListSlots] = {};
    for (uint32_t seed = 0; seed < 600; ++seed) {
        // Each pass sets its own fixed seed, so the counts are the same on every run. Two equally
        // safe moves should each get about 300 of the 600 picks, and the bound of 100 leaves a
        // wide margin.
        SeedRandom(seed * 7919u);
        const Candidate* pick = nullptr;
        ASSERT_EQ(TryPlainMove(table, &pick), 1);
        // The pick is found by address, which works because `open` and the strategy both point
        // into the same table.
        int index = 0;
        while (open.entry[index] != pick) ++index;
        ++seen[index];
    }
    for (int i = 0; i < open.leastDangerCount; ++i) EXPECT_GT(seen[i], 100) << i;
    for (int i = open.leastDangerCount; i <= open.last; ++i) EXPECT_EQ(seen[i], 0) << i;
}

TEST(PlayCandidateTest, RefusesWhatCannotBePlayed) {
    Recorder rec;
    LoadRows({{3, ". .....T......... ."}});
    const std::string before = BoardText();
    for (int status : {BlockedOwn, BlockedOpponent, Invalid}) {
        // The marble really stands at (5,3) and (5,5) is empty, so it is the status that marks the
        // move as unplayable. The return value is 1 even so; the refusal is reported through the
        // second argument.
        Candidate c = Pretend(status, 5);
        c.sourceRow = 3;
        c.destColumn = 5;
        c.destRow = 5;
        int refused = 0;
        EXPECT_EQ(PlayCandidate(c, &refused), 1);
        EXPECT_EQ(refused, 1);
    }
    EXPECT_TRUE(rec.Calls().empty()) << rec.Dump();
    EXPECT_EQ(BoardText(), before);
}

}  // namespace
