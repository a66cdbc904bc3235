// A record played again through the rules: a whole game of the self-play host plays to its
// end, and what the rules would not have done is refused with its line.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/virtual_clock.h"
#include "record/game_text.h"
#include "record/record.h"
#include "rules/game_state.h"
#include "rules/recorder.h"
#include "rules/replay.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "support/temp_dir.h"

namespace {

// A text that does not parse fails the test, but the function still returns, so later checks may
// then fail as well.
record::Record Parsed(const std::string& text) {
    record::Record r;
    record::Failure failure;
    EXPECT_TRUE(record::Parse(text, r, failure)) << failure.Text();
    return r;
}

// Each test starts with the seam and the settings reset, so nothing set by an earlier test reaches
// the replay.
class Replay : public ::testing::Test {
  protected:
    void SetUp() override {
        seam::Reset();
        ResetSettings();
        platform::InstallClock(&clock);
    }
    // The clock is installed by address and belongs to the fixture, so it must be taken out before
    // the fixture is destroyed.
    void TearDown() override { platform::InstallClock(nullptr); }
    platform::VirtualClock clock;
};

TEST_F(Replay, AGameOfTheSelfPlayHostPlaysToItsEndAndLeavesTheGameAsItWas) {
    const record::Record game = Parsed(Game());
    // Odd values in the score, the generator and the saved table show at the end whether the
    // replay put everything back.
    gGameState.score[0] = 12345;
    gRandom.state = 99;
    const seam::Table before = seam::gTable;
    int seen = 0;
    // The set-up is reported as event -1, so the start has to lie below that for the first
    // comparison to hold.
    int last = -2;
    int lastScore = -1;
    ReplayOptions options;
    options.afterEvent = [&](int event) {
        // Every event but the generator's states, in order, after the set-up as -1.
        EXPECT_GT(event, last);
        EXPECT_TRUE(event < 0 || game.events[event].kind != record::Kind::Random);
        last = event;
        ++seen;
        // The test for a negative index comes first, because the set-up has no entry in events.
        if (event >= 0 && game.events[event].kind == record::Kind::Move) {
            EXPECT_EQ(gGameState.score[1], game.events[event].score[1]);
            lastScore = gGameState.score[1];
        }
    };
    const ReplayResult result = ReplayRecord(game, options);
    ASSERT_TRUE(result.ok) << result.failure.Text();
    // Starts at 1 for the call after the set-up; each event that is not a generator state then
    // adds one.
    int shown = 1;
    for (const record::Event& e : game.events) shown += e.kind != record::Kind::Random;
    EXPECT_EQ(seen, shown);
    EXPECT_EQ(lastScore, 1000);
    // The rules produced nothing after the record's last line.
    EXPECT_TRUE(result.beyond.empty());
    // Without keepGame the replay only borrows the global game, so the score, generator and seam
    // table must be as they were.
    EXPECT_EQ(gGameState.score[0], 12345);
    EXPECT_EQ(gRandom.state, 99u);
    EXPECT_EQ(std::memcmp(&seam::gTable, &before, sizeof before), 0);
}

TEST_F(Replay, AGameInProgressIsKeptWithTheDiceThatFollowItsLastMove) {
    const std::string game = Game();
    // Up to Teal's first move after the roll of 6 and 6: the turn is half played.
    const std::size_t cut = game.find("\n", game.find("move 1 3 12 2 6 2")) + 1;
    const record::Record going = Parsed(game.substr(0, cut));
    ReplayOptions options;
    // Leaves the replayed game in the globals, which is what the checks below read.
    options.keepGame = true;
    const ReplayResult result = ReplayRecord(going, options);
    ASSERT_TRUE(result.ok) << result.failure.Text();
    EXPECT_TRUE(result.beyond.empty());
    EXPECT_EQ(gGameState.currentPlayer, SideTeal);
    EXPECT_EQ(DiceSpent(), 1);
    // The number of sinkholes comes from the record, since SetUp had just reset the settings.
    EXPECT_EQ(gSettings.SinkholeCount, 8);

    // Cut after the last move of a turn, the rules roll the next dice themselves, which the
    // record then goes on with.
    const std::size_t turn = game.find("roll 0 ", cut);
    // Ends directly before Gold's roll, so the rules have to hand over the turn and roll without a
    // line to follow.
    const record::Record turned = Parsed(game.substr(0, turn));
    const ReplayResult next = ReplayRecord(turned);
    ASSERT_TRUE(next.ok) << next.failure.Text();
    // What the rules did past the end of the record is handed back: Gold's roll and the
    // generator's state after it.
    ASSERT_EQ(next.beyond.size(), 2u);
    EXPECT_EQ(next.beyond[0].kind, record::Kind::Roll);
    EXPECT_EQ(next.beyond[0].side, SideGold);
    EXPECT_EQ(next.beyond[1].kind, record::Kind::Random);
}

struct Damage {
    const char* what;
    int line;
    std::string text;
    int failingLine;
    // A part of the message is enough. It makes sure that the record is refused for the intended
    // reason and not for another on the same line.
    const char* message;
};

TEST_F(Replay, WhatTheRulesWouldNotHaveDoneIsRefusedWithItsLine) {
    const std::string game = Game();
    const Damage cases[] = {
        {"another seed", 6, "seed 55", 7, "the seed gives"},
        {"other sinkholes", 7,
         "game 1 first 0 rolls 2 0 sinkholes 0,9 1,7 4,8 5,1 7,8 14,9 7,2 2,1", 7,
         "other sinkholes"},
        {"other dice", 8, "roll 0 3 4", 8, "not drawn by the game's generator"},
        {"the roll's state lost", 9, "", 8, "a roll here"},
        {"an illegal destination", 10, "move 0 1 0 0 4 0 score 0 0 marbles 9 10 tokens 0", 10,
         "not a legal move"},
        {"a marble that is not there", 11, "move 0 3 7 7 7 4 score 0 0 marbles 9 10 tokens 0",
         11, "not a legal move"},
        {"the wrong side", 11, "move 1 2 15 0 12 0 score 0 0 marbles 9 10 tokens 0", 11,
         "not a legal move"},
        {"another score", 10, "move 0 1 0 0 2 0 score 50 0 marbles 9 10 tokens 0", 10,
         "outcome of the move"},
        {"a roll that comes too soon", 11, "roll 1 3 3", 11, "Gold is to move"},
        {"a side without moves that had some", 147, "", 147, "a side without moves"},
        {"the wrong winner", 175, "over 0 score 150 1000 clock 89037", 175, "the end"},
    };
    for (const Damage& d : cases) {
        // Parsed also checks that the damaged text can still be read, so the refusal comes from
        // the rules and not from the parser.
        const record::Record r = Parsed(WithLine(game, d.line, d.text));
        const ReplayResult result = ReplayRecord(r);
        EXPECT_FALSE(result.ok) << d.what;
        EXPECT_EQ(result.failure.line, d.failingLine) << d.what << ": " << result.failure.Text();
        EXPECT_NE(result.failure.message.find(d.message), std::string::npos)
            << d.what << ": " << result.failure.Text();
    }
}

TEST_F(Replay, TheRecorderWritesWhatReplays) {
    // A game played through the rules with the recorder on, Gold and Teal each taking the
    // first move the rules offer, replays line for line.
    RecorderHooks hooks;
    // The date and names are supplied from outside the rules, through this hook.
    hooks.header = [] {
        record::Header h;
        h.date = "2026-12-31T12:00:00Z";
        h.name[0] = "A";
        h.name[1] = "B";
        return h;
    };
    int changes = 0;
    hooks.changed = [&](const record::Record&, bool) { ++changes; };
    // Must come before StartNewGame, or the set-up would not be in the record.
    InstallRecorder(hooks);
    gSettings.SinkholeCount = 5;
    // Without a computer player, the loop below moves both sides itself.
    gSettings.ComputerPlayer = 0;
    SeedRandom(31);
    StartNewGame();
    gRandom.Draw();  // as the picture draws for its wipe
    RollDice();
    for (int moves = 0; moves < 40; ++moves) {
        const GameState& g = gGameState;
        bool moved = false;
        // One step past the last field column stands for the gutter, so field marbles are tried
        // first and the gutter last.
        for (int c = 0; c < FieldColumns + 1 && !moved; ++c) {
            for (int r = 0; r < FieldRows && !moved; ++r) {
                const int side = g.currentPlayer;
                const bool gutter = c == FieldColumns;
                const int area = gutter ? (side == SideGold ? AreaLeftGutter : AreaRightGutter)
                                        : AreaField;
                const int column = gutter ? (side == SideGold ? 0 : 15) : c;
                // A marble is stored as its side plus one, so this passes over empty places and
                // the opponent's marbles.
                if (gutter ? g.gutter[side][r] != side + 1 : g.field[c][r] != side + 1) continue;
                // Four directions times two dice; places without a legal destination hold
                // NoPosition.
                int columns[8], rows[8];
                DestinationsOf(area, column, r, columns, rows);
                for (int i = 0; i < 8 && !moved; ++i) {
                    if (columns[i] == NoPosition) continue;
                    ExecuteMove(area, column, r, columns[i], rows[i]);
                    // Ends all three loops at once. They must not go on, because the move has
                    // changed the board and perhaps the side to move.
                    moved = true;
                }
            }
        }
        // The chosen seed has to offer a move at each of the 40 steps.
        ASSERT_TRUE(moved);
        // A draw outside the rules, which a replay could not foresee; the record must carry the
        // generator's state for the next roll to agree.
        gRandom.Draw();  // as the computer thinking draws
    }
    // Fetched while the recorder is still installed.
    const record::Record kept = RecordToKeep();
    RemoveRecorder();
    EXPECT_GT(changes, 40);
    // The record ends with the generator's state, which is what lets the last check succeed.
    ASSERT_EQ(kept.events.back().kind, record::Kind::Random);
    const uint32_t stood = gRandom.state;
    // Written as text and read back, so the format is tested along with the replay.
    const record::Record read = Parsed(record::Format(kept));
    ReplayOptions options;
    options.keepGame = true;
    // Moved off its value on purpose: the state compared at the end can then only come from the
    // record.
    gRandom.state = 1;
    const ReplayResult result = ReplayRecord(read, options);
    ASSERT_TRUE(result.ok) << result.failure.Text();
    EXPECT_EQ(gRandom.state, stood);
}

}  // namespace
