// The review of a game: a made-up game in which one turn is plainly bad is marked there, and
// only there, with the turn that was best; the work can be shared and stopped.
#include "computer/review.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "support/boards.h"

namespace {

// Plays the moves from the board as it stands and keeps the turn.
review::Turn Played(int side, int die0, int die1, std::vector<Move> moves) {
    SetDice(die0, die1);
    gGameState.currentPlayer = side;
    review::Turn t{};
    t.start = gGameState;
    Position p = gGameState;
    for (const Move& m : moves) {
        t.move[t.count++] = m;
        Apply(p, m, false);
    }
    t.end = p;
    return t;
}

// The best turn of the side to move with these dice, played.
review::Turn PlayedBest(int side, int die0, int die1) {
    SetDice(die0, die1);
    gGameState.currentPlayer = side;
    chances::Turn best[1];
    chances::BestTurns(gGameState, best, 1);
    return Played(side, die0, die1, {best[0].move, best[0].move + best[0].count});
}

// Three turns: Teal, able to jump Gold's one marble on the field with its 3 (Gold would be
// left with the one in its gutter), moves its other marble up and down instead; then Gold
// and Teal each play their best.
std::vector<review::Turn> MadeUpGame() {
    std::vector<review::Turn> turns;
    LoadRows({{3, ". ...T.G......... ."}, {6, "G ..........T.... ."}});
    turns.push_back(Played(SideTeal, 3, 1, {Move{10, 6, 10, 3, 0}, Move{10, 3, 10, 4, 1}}));
    static_cast<Position&>(gGameState) = turns.back().end;
    turns.push_back(PlayedBest(SideGold, 2, 2));
    static_cast<Position&>(gGameState) = turns.back().end;
    turns.push_back(PlayedBest(SideTeal, 5, 3));
    return turns;
}

TEST(Review, MarksThePlainlyBadTurnWithTheBestOne) {
    const std::vector<review::Turn> turns = MadeUpGame();
    const review::Analysis a = review::Analyse(turns, 1);
    ASSERT_TRUE(a.complete);
    ASSERT_EQ(a.turns.size(), 3u);
    EXPECT_FALSE(a.turns[1].marked);
    EXPECT_FALSE(a.turns[2].marked);
    const review::Judgement& bad = a.turns[0];
    EXPECT_TRUE(bad.marked);
    EXPECT_EQ(bad.mover, SideTeal);
    EXPECT_GE(bad.best - bad.played, review::MarkedLoss);
    // The best turn is the one the chances rank first, and it jumps the gold marble.
    chances::Turn best[1];
    chances::BestTurns(turns[0].start, best, 1);
    EXPECT_EQ(bad.bestTurn.move[0], best[0].move[0]);
    Position p = turns[0].start;
    EXPECT_EQ(Apply(p, bad.bestTurn.move[0], false).captured, 1);
    // Gold's chance after each turn, as the graph shows it.
    for (const review::Judgement& j : a.turns) {
        EXPECT_GT(j.goldAfter, 0.0);
        EXPECT_LT(j.goldAfter, 1.0);
    }
}

TEST(Review, SharedOverThreadsItJudgesAlikeAndTellsItsProgress) {
    const std::vector<review::Turn> turns = MadeUpGame();
    const review::Analysis alone = review::Analyse(turns, 1);
    std::vector<int> told;
    const review::Analysis shared =
        review::Analyse(turns, 4, [&](int judged) { told.push_back(judged); });
    ASSERT_TRUE(shared.complete);
    ASSERT_EQ(shared.turns.size(), alone.turns.size());
    for (size_t i = 0; i < alone.turns.size(); ++i) {
        EXPECT_EQ(shared.turns[i].played, alone.turns[i].played);
        EXPECT_EQ(shared.turns[i].marked, alone.turns[i].marked);
    }
    ASSERT_EQ(told.size(), turns.size());
    for (size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i], static_cast<int>(i) + 1);

    std::atomic<bool> stop{true};
    const review::Analysis stopped = review::Analyse(turns, 4, {}, &stop);
    EXPECT_FALSE(stopped.complete);
    EXPECT_TRUE(stopped.turns.empty());
}

}  // namespace

namespace {

// A kept game turns into the turns the review judges: each move legal where it was made, the
// counts the record gives after it, sinkholes known only from the marbles lost to them.
TEST(Review, TurnsOfAKeptGame) {
    std::string text;
    {
        std::FILE* f = std::fopen(VANTARO_TEST_SOURCE_DIR "/tests/record/games/seed54.vrec", "rb");
        ASSERT_NE(f, nullptr);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    record::Record game;
    record::Failure failure;
    ASSERT_TRUE(record::Parse(text, game, failure)) << failure.Text();
    std::vector<review::Turn> turns;
    ASSERT_TRUE(review::TurnsOfRecord(game, turns));
    int rolls = 0;
    int moves = 0;
    for (const record::Event& e : game.events) {
        rolls += e.kind == record::Kind::Roll;
        moves += e.kind == record::Kind::Move;
    }
    ASSERT_EQ(static_cast<int>(turns.size()), rolls);
    int made = 0;
    for (const review::Turn& t : turns) made += t.count;
    EXPECT_EQ(made, moves);
    // The first move landed on a sinkhole: the marble is gone, the sinkhole's cell is not told.
    EXPECT_EQ(turns[0].end.marbleCount[SideGold], MarblesPerSide - 1);
    EXPECT_EQ(turns[0].end.sinkholesHidden, game.header.sinkholes - 1);

    // A move the rules do not allow there: not a game.
    for (record::Event& e : game.events) {
        if (e.kind != record::Kind::Move) continue;
        e.value[3] = e.value[3] == 14 ? 13 : 14;
        break;
    }
    EXPECT_FALSE(review::TurnsOfRecord(game, turns));
}

}  // namespace
