#include "sim_moves.h"

#include "rules/game_state.h"
#include "rules/geometry.h"
#include "rules/rules.h"
#include "rules/seam.h"

namespace {

int AlreadyListed(const GoldMove* moves, int from, int count, int column, int row) {
    for (int i = from; i < count; ++i) {
        if (moves[i].destColumn == column && moves[i].destRow == row) return 1;
    }
    return 0;
}

}  // namespace

int ListGoldMoves(GoldMove* moves, int capacity) {
    // ComputeDestinations writes the selection slots, which the game reads later; the listing
    // must leave no trace, so it works on the live record and puts it back whole afterwards.
    // The seam is quiet meanwhile, so that nothing the listing touches can draw or sound.
    const GameState saved = gGameState;
    const seam::Table wired = seam::gTable;
    seam::Reset();

    int count = 0;
    auto consider = [&](int area, int column, int row) {
        const int first = count;  // pairs of one marble can only repeat within its own list
        ComputeDestinations(area, column, row);
        for (int slot = 1; slot < SelectionSlots && count < capacity; ++slot) {
            const int c = gGameState.selectionColumn[slot];
            const int r = gGameState.selectionRow[slot];
            if (c == NoPosition || r == NoPosition) continue;
            if (AlreadyListed(moves, first, count, c, r)) continue;
            moves[count++] = GoldMove{area, column, row, c, r};
        }
    };
    for (int slot = 0; slot < GutterSlots; ++slot) {
        if (saved.gutter[SideGold][slot] == Gold) consider(AreaLeftGutter, 0, slot);
    }
    for (int column = 0; column < FieldColumns; ++column) {
        for (int row = 0; row < FieldRows; ++row) {
            if (saved.field[column][row] == Gold) consider(AreaField, column, row);
        }
    }

    gGameState = saved;
    seam::gTable = wired;
    return count;
}

int PointOfCell(int area, int column, int row, int& x, int& y) {
    x = ClickX(area, column);
    y = ClickY(row);
    return 1;
}
