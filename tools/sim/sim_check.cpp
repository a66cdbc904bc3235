/*
 * Tests the global game state against rules that must hold between moves, and puts it into words
 * when one fails. Each check reads gGameState without changing it and returns either nullptr or a
 * fixed sentence naming the broken rule. BrokenInvariant chains the checks and keeps the first
 * failure, and BrokenSetUpInvariant adds the opening roll to that. The self-play host prints the
 * sentence with DescribeBoard's dump and ends the run.
 */
#include "sim_check.h"

#include <cstdio>

#include "rules/board_text.h"
#include "rules/game_state.h"
#include "settings/settings.h"

namespace {

bool OnField(int column, int row) {
    return column >= 0 && column < FieldColumns && row >= 0 && row < FieldRows;
}

// One set coordinate is enough to count as live, so a half-cleared slot is still checked instead
// of being skipped as gone.
bool LiveSinkhole(int i) {
    return gGameState.sinkholes.column[i] != NoPosition ||
           gGameState.sinkholes.row[i] != NoPosition;
}

const char* BrokenCells() {
    const GameState& g = gGameState;
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < GutterSlots; ++slot) {
            const int v = g.gutter[side][slot];
            // A marble is stored as its side plus 1: gutter 0 may hold only Empty or 1, gutter 1
            // only Empty or 2.
            if (v != Empty && v != side + 1) return "a gutter holds only its own side's marbles";
        }
    }
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            const int v = g.field[c][r];
            if (v != Empty && v != Gold && v != Teal)
                return "every field cell is Empty, Gold or Teal";
        }
    }
    return nullptr;
}

// Recounts the marbles in gutters and field, so a move that changes a cell without its
// marbleCount, or the reverse, shows up here.
const char* BrokenCounts() {
    const GameState& g = gGameState;
    int cells[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < GutterSlots; ++slot) {
            if (g.gutter[side][slot] == side + 1) ++cells[side];
        }
    }
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            if (g.field[c][r] == Gold) ++cells[0];
            if (g.field[c][r] == Teal) ++cells[1];
        }
    }
    if (g.marbleCount[0] != cells[0] || g.marbleCount[1] != cells[1]) {
        return "each side's marble count equals its cells";
    }
    // With 9 and 8 marbles on the board, 3 tokens make 20 and pass; a fourth fails.
    if (g.tokenCount < 0 || cells[0] + cells[1] + g.tokenCount > 20) {
        return "marbles on the board plus tokens never above 20";
    }
    return nullptr;
}

const char* BrokenTokens() {
    const GameState& g = gGameState;
    const char* const broken = "tokens only on empty field cells, never two on one cell";
    // The loop below ends at TokenSlots, so a larger count has to be caught here.
    if (g.tokenCount > TokenSlots) return broken;
    for (int i = 0; i < TokenSlots; ++i) {
        const int c = g.tokenColumn[i];
        const int r = g.tokenRow[i];
        // Tokens fill the slots from the front: with a count of 2, slots 0 and 1 must hold cells
        // and each later slot must be cleared in both coordinates.
        if (i >= g.tokenCount) {
            if (c != NoPosition || r != NoPosition) return broken;
            continue;
        }
        // OnField comes first because field may be indexed only with a cell that exists.
        if (!OnField(c, r) || g.field[c][r] != Empty) return broken;
        for (int j = 0; j < i; ++j) {
            if (g.tokenColumn[j] == c && g.tokenRow[j] == r) return broken;
        }
    }
    return nullptr;
}

const char* BrokenSinkholes() {
    const GameState& g = gGameState;
    const char* const broken = "no marble on a live sinkhole, no two sinkholes on one cell";
    const int n = gGameState.sinkholes.count;
    for (int i = 0; i < n; ++i) {
        // Unlike tokens, sinkholes may leave cleared slots among the first count entries, so these
        // are passed over, here and in the pair comparison.
        if (!LiveSinkhole(i)) continue;
        const int c = g.sinkholes.column[i];
        const int r = g.sinkholes.row[i];
        if (!OnField(c, r) || g.field[c][r] != Empty) return broken;
        for (int j = 0; j < i; ++j) {
            if (LiveSinkhole(j) && g.sinkholes.column[j] == c && g.sinkholes.row[j] == r)
                return broken;
        }
    }
    return nullptr;
}

// While something is selected the slots are in use and nothing about them is checked.
const char* BrokenSelection() {
    const GameState& g = gGameState;
    if (g.selectedArea != AreaNone) return nullptr;
    for (int i = 0; i < SelectionSlots; ++i) {
        if (g.selectionColumn[i] != NoPosition || g.selectionRow[i] != NoPosition) {
            return "all nine selection slots empty when nothing is selected";
        }
    }
    return nullptr;
}

const char* BrokenDice(DiceCheck check) {
    const GameState& g = gGameState;
    const char* const broken = "each die 1 to 6 or UsedDie during a turn, never both used";
    for (int k = 0; k < 2; ++k) {
        const int d = g.die[k];
        if (d != UsedDie && (d < 1 || d > 6)) return broken;
    }
    // After a move, 0 dice left is legal because the turn is about to pass; while a move is
    // awaited it would leave nothing to play.
    if (check == DiceCheck::AwaitingMove && g.die[0] == UsedDie && g.die[1] == UsedDie)
        return broken;
    if (g.currentPlayer != SideGold && g.currentPlayer != SideTeal) return broken;
    return nullptr;
}

}  // namespace

// The order decides which sentence is reported when several rules are broken, as later checks run
// only if the earlier ones hold.
const char* BrokenInvariant(DiceCheck dice) {
    const char* broken = BrokenCells();
    if (broken == nullptr) broken = BrokenCounts();
    if (broken == nullptr) broken = BrokenTokens();
    if (broken == nullptr) broken = BrokenSinkholes();
    if (broken == nullptr) broken = BrokenSelection();
    if (broken == nullptr && dice != DiceCheck::None) broken = BrokenDice(dice);
    return broken;
}

// Opening rolls are kept as 0 to 5, not 1 to 6 like the dice. A tie is refused, so one side is
// strictly higher: Gold 2 against Teal 4 requires Teal to be the current player.
const char* BrokenSetUpInvariant() {
    const char* broken = BrokenInvariant(DiceCheck::None);
    if (broken != nullptr) return broken;
    const GameState& g = gGameState;
    const int gold = g.openingRoll[SideGold];
    const int teal = g.openingRoll[SideTeal];
    if (gold < 0 || gold > 5 || teal < 0 || teal > 5 || gold == teal ||
        g.currentPlayer != (teal > gold ? SideTeal : SideGold)) {
        return "the side with the higher opening roll moves first";
    }
    return nullptr;
}

std::string DescribeBoard() {
    const GameState& g = gGameState;
    const int sinkholes = gGameState.sinkholes.count;
    std::string text = BoardText() + "\n";
    char line[160];
    std::snprintf(line, sizeof line,
                  "dice %d %d, side to move %d, score %d %d, marbles %d %d, tokens %d\n", g.die[0],
                  g.die[1], g.currentPlayer, g.score[0], g.score[1], g.marbleCount[0],
                  g.marbleCount[1], g.tokenCount);
    text += line;
    text += "token slots:";
    // Prints unused slots too, so a stale position beyond tokenCount can be seen.
    for (int i = 0; i < TokenSlots; ++i) {
        std::snprintf(line, sizeof line, " %d,%d", g.tokenColumn[i], g.tokenRow[i]);
        text += line;
    }
    text += "\nsinkholes:";
    // Covers the first count entries, with cleared ones shown as their NoPosition values.
    for (int i = 0; i < sinkholes; ++i) {
        std::snprintf(line, sizeof line, " %d,%d", g.sinkholes.column[i], g.sinkholes.row[i]);
        text += line;
    }
    text += "\nselection:";
    std::snprintf(line, sizeof line, " area %d", g.selectedArea);
    text += line;
    for (int i = 0; i < SelectionSlots; ++i) {
        std::snprintf(line, sizeof line, " %d,%d", g.selectionColumn[i], g.selectionRow[i]);
        text += line;
    }
    text += '\n';
    return text;
}
