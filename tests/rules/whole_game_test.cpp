// Whole games between two humans, played to their end through the mouse alone (each move a
// pick among the rules' legal moves), with the board's invariants checked after every move.

#include <set>
#include <utility>

#include "rules_fixture.h"

namespace {

// The invariants every move keeps; empty when all hold, else which one broke.
std::string BrokenInvariant(bool duringTurn) {
    // Each side's marbles are counted afresh from gutter and field, so the stored counts are
    // compared with the board itself. A gutter slot may be empty but never holds the other side's
    // colour.
    const GameState& g = gGameState;
    int cells[2] = {};
    for (int s = 0; s < GutterSlots; ++s) {
        if (g.gutter[0][s] != Empty && g.gutter[0][s] != Gold)
            return "Gold's gutter holds a stranger";
        if (g.gutter[1][s] != Empty && g.gutter[1][s] != Teal)
            return "Teal's gutter holds a stranger";
        cells[0] += g.gutter[0][s] == Gold;
        cells[1] += g.gutter[1][s] == Teal;
    }
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            if (g.field[c][r] == Gold) ++cells[0];
            if (g.field[c][r] == Teal) ++cells[1];
        }
    }
    // The stored count covers gutter and field together, so a marble entering from the gutter
    // leaves it unchanged.
    if (cells[0] != g.marbleCount[0] || cells[1] != g.marbleCount[1]) return "marble count";
    if (cells[0] + cells[1] + g.tokenCount > 20) return "marbles and tokens above 20";
    // With one marble still standing, the limit of 20 above leaves room for 19 tokens.
    if (g.tokenCount < 0 || g.tokenCount > 19) return "token count";
    std::set<std::pair<int, int>> tokens;
    for (int i = 0; i < TokenSlots; ++i) {
        const int c = g.tokenColumn[i];
        const int r = g.tokenRow[i];
        // Tokens fill the slots from the front: from the count on, both coordinates must be
        // cleared.
        if (i >= g.tokenCount) {
            if (c != NoPosition || r != NoPosition) return "token slot past the count";
            continue;
        }
        if (CellAt(c, r) != Empty) return "token not on an empty field cell";
        if (!tokens.insert({c, r}).second) return "two tokens on one cell";
    }
    std::set<std::pair<int, int>> sinkholes;
    for (int i = 0; i < gSettings.SinkholeCount; ++i) {
        const int c = g.sinkholes.column[i];
        const int r = g.sinkholes.row[i];
        // Unlike tokens, sinkholes may leave gaps in their list, so a cleared slot is skipped and
        // the later ones are still checked.
        if (c == NoPosition && r == NoPosition) continue;
        if (CellAt(c, r) != Empty) return "marble on a live sinkhole";
        if (!sinkholes.insert({c, r}).second) return "two sinkholes on one cell";
    }
    if (g.selectedArea == AreaNone) {
        for (int i = 0; i < SelectionSlots; ++i)
            if (g.selectionColumn[i] != NoPosition || g.selectionRow[i] != NoPosition)
                return "selection slot set with nothing selected";
    }
    // These hold only while the game goes on: a side with both dice spent must have handed over
    // before the move returns, but the winning move may leave them spent.
    if (duringTurn) {
        for (int k = 0; k < 2; ++k)
            if (!(g.die[k] == UsedDie || (g.die[k] >= 1 && g.die[k] <= 6))) return "die value";
        if (g.die[0] == UsedDie && g.die[1] == UsedDie) return "both dice spent and the turn kept";
    }
    return "";
}

struct GameCase {
    uint32_t seed;
    int sinkholes;
};

// GoogleTest finds this by argument-dependent lookup and names the case with it in its output.
void PrintTo(const GameCase& c, std::ostream* os) {
    *os << "seed " << c.seed << ", " << c.sinkholes << " sinkholes";
}

class WholeGame : public RulesTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(WholeGame, PlayedByMouseToTheEnd) {
    const GameCase c = GetParam();
    gSettings.SinkholeCount = c.sinkholes;
    bool ended = false;
    int made = 0;
    std::string lastMove;
    // Clearing the list loses earlier calls, so the end, the number of moves and the last move are
    // kept in locals that outlive it.
    rec.OnCall([&](const std::string& call) {
        if (call == "DestroyMainWindow()") ended = true;
        if (call.rfind("NoteMoveDone(", 0) == 0) {
            ++made;
            lastMove = call;
        }
        // Only the latest calls matter here; keep the list short.
        if (rec.Calls().size() > 1000) rec.Clear();
    });
    // One-button messages are acknowledged; the game-over question is answered "Quit".
    rec.AnswerWith([](const char*, const char*, const char* second) { return second ? 1 : 2; });

    SeedRandom(c.seed);
    StartNewGame();
    RollDice();
    // Picks come from a generator of their own, so choosing a move draws nothing from the dice's
    // sequence. The seed is unsigned: 0xFFFFFFFF + 1 wraps to 0.
    RandomGenerator pick;
    pick.state = c.seed + 1;

    int moves = 0;
    // The cap turns a game that never ends into a failure below instead of a hang.
    for (; moves < 20000 && !ended; ++moves) {
        const MoveList legal = LegalMoves(gGameState);
        // A blocked side should already have lost the turn, and the pick below needs a count above
        // 0.
        ASSERT_GT(legal.count, 0) << "the side to move has no move but kept the turn, move "
                                  << moves;
        const Move m = legal.move[pick.Below(legal.count)];
        const int done = made;
        const std::string expected = "NoteMoveDone(" + std::to_string(m.FromArea()) + "," +
                                     std::to_string(m.AreaColumn()) + "," +
                                     std::to_string(m.fromRow) + "," + std::to_string(m.toColumn) +
                                     "," + std::to_string(m.toRow) + ")";

        // The mouse names a gutter's cells by their row alone.
        ClickCell(m.FromArea(), m.FromArea() == AreaField ? m.fromColumn : 0, m.fromRow);
        // The first click selects the marble; this one makes the move, including any hand-over and
        // new roll, before it returns.
        ClickCell(AreaField, m.toColumn, m.toRow);

        ASSERT_EQ(made, done + 1) << "move " << moves << " was not made";
        ASSERT_EQ(lastMove, expected);
        const std::string broken = BrokenInvariant(!ended);
        ASSERT_EQ(broken, "") << "after move " << moves << "\n" << BoardText();
        ASSERT_EQ(gGameState.pressActive, 0);
        ASSERT_EQ(gGameState.buttonDown, 0);
    }
    ASSERT_TRUE(ended) << "no end after " << moves << " moves";
    // If both sides still had marbles, this would name Gold and the next check would fail on
    // Teal's count.
    const int winner = gGameState.marbleCount[SideGold] != 0 ? SideGold : SideTeal;
    EXPECT_EQ(gGameState.marbleCount[1 - winner], 0);
    EXPECT_EQ(rec.LastMessageText(), std::string(gSettings.PlayerName[winner]) +
                                         " has won the game! Do you want to play again?");
    EXPECT_GT(moves, 20);
    RecordProperty("moves", moves);
}

// The sinkhole counts include 0 and 50, the bounds to which loading the settings clamps them.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame,
                         ::testing::Values(GameCase{1, 15}, GameCase{2, 0}, GameCase{3, 50},
                                           GameCase{20240611, 15}, GameCase{0xFFFFFFFFu, 5}));

}  // namespace
