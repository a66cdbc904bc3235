/*
 * Flattens the rules' legal moves into plain records for the host and maps a cell to its click
 * pixel.
 */
#include "sim_moves.h"

#include "rules/game_state.h"
#include "rules/position.h"
#include "view/geometry.h"

int ListGoldMoves(GoldMove* moves, int capacity) {
    const GameState& g = gGameState;
    if (g.currentPlayer != SideGold) return 0;
    const MoveList legal = LegalMoves(g);
    int count = 0;
    // A list longer than `capacity` loses its tail; the order of the rest stays.
    for (int i = 0; i < legal.count && count < capacity; ++i) {
        const Move& m = legal.move[i];
        const int area = m.FromArea();
        moves[count++] =
            GoldMove{area, area == AreaField ? m.fromColumn : 0, m.fromRow, m.toColumn, m.toRow};
    }
    return count;
}

int PointOfCell(int area, int column, int row, int& x, int& y) {
    x = ClickX(area, column);
    y = ClickY(row);
    return 1;
}
