// The model the Strong and Expert players search with, held against the real rules: over
// whole games played through ExecuteMove, every position's moves are the rules' moves, and
// every move leaves the model where the rules leave the game.
#include "computer/model.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "computer/strength.h"
#include "platform/platform.h"
#include "platform/virtual_clock.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"

namespace {

using MoveKey = std::tuple<int, int, int, int, int>;  // area, column, row, destination

// Every legal move of the side to move, as the rules' own selection finds them.
std::set<MoveKey> RulesMoves() {
    // Asking the rules for destinations writes the selection into the global game state. The loops
    // read the marbles from this copy, and the state is put back at the end, so that listing moves
    // leaves the game as it was.
    const GameState saved = gGameState;
    std::set<MoveKey> moves;
    auto consider = [&](int area, int column, int row) {
        ComputeDestinations(area, column, row);
        // Destinations are read from slot 1 onwards, and an unused slot holds NoPosition. Using a
        // set means that a destination found twice counts once.
        for (int slot = 1; slot < SelectionSlots; ++slot) {
            const int c = gGameState.selectionColumn[slot];
            const int r = gGameState.selectionRow[slot];
            if (c != NoPosition) moves.insert({area, column, row, c, r});
        }
    };
    const int side = saved.currentPlayer;
    const int gutterArea = side == SideGold ? AreaLeftGutter : AreaRightGutter;
    // Gold's gutter is passed to the rules as column 0 and told apart from the field by its area.
    // The keys made from the model go through ToRulesMove and must follow the same convention to
    // compare equal.
    const int gutterColumn = side == SideGold ? 0 : TealGutterColumn;
    for (int s = 0; s < GutterSlots; ++s) {
        if (saved.gutter[side][s] != Empty) consider(gutterArea, gutterColumn, s);
    }
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            // A field cell holds the owner's side number plus one, so the side index has to be
            // shifted before comparing.
            if (saved.field[c][r] == side + 1) consider(AreaField, c, r);
        }
    }
    gGameState = saved;
    return moves;
}

std::set<MoveKey> ModelMoves(const model::Position& p) {
    std::set<MoveKey> moves;
    // Moves are listed for each die separately and merged in the set. With doubles both passes
    // find the same moves, which collapse into one entry each, as in the rules' own set.
    for (int k = 0; k < 2; ++k) {
        model::Move list[model::MaxMoves];
        const int n = model::ListMoves(p, p.die[k], list);
        for (int i = 0; i < n; ++i) {
            const RulesMove m = ToRulesMove(list[i]);
            moves.insert({m.area, m.column, m.row, m.destColumn, m.destRow});
        }
    }
    return moves;
}

bool LiveSinkholeAt(int column, int row) {
    for (int i = 0; i < gSettings.SinkholeCount; ++i) {
        if (gGameState.sinkholeColumn[i] == column && gGameState.sinkholeRow[i] == row) return true;
    }
    return false;
}

// The parts of two positions that a move decides, named where they differ.
std::string Differences(const model::Position& a, const model::Position& b, bool turnToo) {
    std::ostringstream out;
    for (int i = 0; i < model::Cells; ++i) {
        if (a.cell[i] != b.cell[i]) out << "cell " << i << "; ";
        if (a.token[i] != b.token[i]) out << "token " << i << "; ";
        if (a.known[i] != b.known[i]) out << "known " << i << "; ";
    }
    for (int s = 0; s < 2; ++s) {
        for (int slot = 0; slot < model::Slots; ++slot) {
            if (a.gutter[s][slot] != b.gutter[s][slot])
                out << "gutter " << s << "," << slot << "; ";
        }
        if (a.marbles[s] != b.marbles[s]) out << "marbles " << s << "; ";
        if (a.score[s] != b.score[s]) out << "score " << s << "; ";
        // Dice and side are compared only on request. When the turn passes, the rules roll new
        // dice for the other side, which the model has no way to predict.
        if (turnToo && a.die[s] != b.die[s]) out << "die " << s << "; ";
    }
    if (a.hidden != b.hidden) out << "hidden; ";
    if (a.unknown != b.unknown) out << "unknown; ";
    if (a.tokens != b.tokens) out << "tokens; ";
    if (turnToo && a.side != b.side) out << "side; ";
    return out.str();
}

class ModelAgainstRulesTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        platform::Install(&machine);
        seam::Reset();  // no picture, no sound; a game over answers "New Game"
        ResetSettings();
        gSettings.ComputerPlayer = 0;
        // The test parameter is the number of sinkholes. It is set after ResetSettings, which
        // would otherwise overwrite it.
        gSettings.SinkholeCount = GetParam();
    }
    void TearDown() override {
        seam::Reset();
        // Uninstalls the clock before the fixture that owns it is destroyed, so no pointer to it
        // remains.
        platform::Install(nullptr);
    }
    platform::VirtualClock machine;
};

TEST_P(ModelAgainstRulesTest, EveryMoveOfWholeGamesAsTheRulesMakeIt) {
    SeedRandom(977u + static_cast<uint32_t>(GetParam()));
    // Moves are picked with a separate generator, so the test's choices don't use up numbers from
    // the game's own random sequence.
    RandomGenerator pick{4242u};
    StartNewGame();
    RollDice();
    int endings = 0;
    int swallowed = 0;
    int captures = 0;
    int collected = 0;
    int turnsPassed = 0;
    for (int moves = 0; moves < 3000; ++moves) {
        const model::Position before = model::FromGame(gGameState, gSettings.SinkholeCount);
        const std::set<MoveKey> legal = ModelMoves(before);
        ASSERT_EQ(legal, RulesMoves()) << "move " << moves;
        ASSERT_FALSE(legal.empty()) << "the rules hand over a turn only with a move";

        // A capture when there is one (so that games end), else any move.
        std::vector<model::Move> choices[2];
        for (const auto& [area, column, row, destColumn, destRow] : legal) {
            // Translates the rules' key back into the model's terms: column 0 in the left gutter
            // becomes GoldGutterColumn, which keeps it distinct from field column 0.
            const int fromColumn = area == AreaLeftGutter ? GoldGutterColumn : column;
            const model::Move m{static_cast<int8_t>(fromColumn), static_cast<int8_t>(row),
                                static_cast<int8_t>(destColumn), static_cast<int8_t>(destRow)};
            // Play changes the position it is given, so each move is tried on a fresh copy. Only
            // the capture count matters here, hence no sinking.
            model::Position trial = before;
            choices[model::Play(trial, m, false).captured > 0 ? 1 : 0].push_back(m);
        }
        const std::vector<model::Move>& from = choices[choices[1].empty() ? 0 : 1];
        const model::Move m = from[pick.Below(static_cast<int>(from.size()))];
        const RulesMove r = ToRulesMove(m);
        // This has to be asked before ExecuteMove changes the game. The model doesn't know where
        // hidden sinkholes lie, so it must be told whether this landing sinks.
        const bool sinks = LiveSinkholeAt(m.toColumn, m.toRow);

        model::Position predicted = before;
        const model::Outcome outcome = model::Play(predicted, m, sinks);
        swallowed += outcome.swallowed;
        captures += outcome.captured;
        collected += outcome.collected;
        ExecuteMove(r.area, r.column, r.row, r.destColumn, r.destRow);

        if (predicted.Over()) {
            ++endings;  // the rules have started the next game already
            continue;
        }
        const model::Position after = model::FromGame(gGameState, gSettings.SinkholeCount);
        // If the model finds no further move for the side to play, the rules must have passed the
        // turn. Dice and side are then left out of the comparison, and the first die is checked to
        // be unspent instead.
        const bool turnGoesOn = model::CanMove(predicted);
        if (!turnGoesOn) ++turnsPassed;
        ASSERT_EQ(Differences(predicted, after, turnGoesOn), "") << "move " << moves;
        if (!turnGoesOn) {
            ASSERT_NE(after.die[0], model::Spent);
        }
    }
    // Every kind of move came up.
    EXPECT_GE(endings, 5);
    EXPECT_GT(captures, 100);
    EXPECT_GE(collected, 10);
    EXPECT_GT(turnsPassed, 300);
    if (GetParam() > 0) {
        EXPECT_GT(swallowed, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Sinkholes, ModelAgainstRulesTest, ::testing::Values(0, 15, 50));

TEST(ModelFromGame, KnowsOnlyWhatAPlayerHasSeen) {
    GameState& g = gGameState;
    g = GameState{};
    // Zeroed coordinates would place a token at (0,0), so every slot is marked unused before one
    // is filled.
    for (int i = 0; i < TokenSlots; ++i) g.tokenColumn[i] = g.tokenRow[i] = NoPosition;
    g.field[3][4] = Teal;  // stands where it landed
    g.landed[7][1] = 1;    // landed on, since left
    g.tokenColumn[0] = 9;  // a capture's token: a marble stood there
    g.tokenRow[0] = 2;
    g.tokenCount = 1;
    g.sinkholesFound = 2;
    g.sinkholeColumn[0] = 12;  // where a hidden one lies is not for the model
    g.sinkholeRow[0] = 8;
    const model::Position p = model::FromGame(g, 15);
    // Of 15 sinkholes, 2 have been found, which leaves 13. The field has 150 cells and three are
    // known to be solid, so each of the other 147 has a chance of 13/147, about 0.088. The cell at
    // (12,8) gets that same chance although a sinkhole really lies there, which shows that its
    // position doesn't leak into the model.
    EXPECT_EQ(p.hidden, 13);
    EXPECT_EQ(p.unknown, 150 - 3);
    EXPECT_EQ(p.SinkChance(model::Index(3, 4)), 0.0);
    EXPECT_EQ(p.SinkChance(model::Index(7, 1)), 0.0);
    EXPECT_EQ(p.SinkChance(model::Index(9, 2)), 0.0);
    EXPECT_DOUBLE_EQ(p.SinkChance(model::Index(12, 8)), 13.0 / 147.0);
    EXPECT_DOUBLE_EQ(p.SinkChance(model::Index(0, 0)), 13.0 / 147.0);
    EXPECT_EQ(p.tokens, 1);
}

}  // namespace
