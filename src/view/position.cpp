// A whole position drawn at once over a fresh scene: a game picked up again, a step of a
// replay. Play draws the same pieces one move at a time.
#include "rules/game_state.h"
#include "rules/seam.h"
#include "view/view.h"

int DrawPositionOnScene(const int rolled[2]) {
    if (!GraphicsLive()) return 0;
    GameState& g = gGameState;
    const int mover = g.currentPlayer;
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < GutterSlots; ++slot) {
            if (g.gutter[side][slot] == Empty) EraseCell(side + 1, 0, slot);
        }
    }
    for (int column = 0; column < FieldColumns; ++column) {
        for (int row = 0; row < FieldRows; ++row) {
            const int cell = g.field[column][row];
            if (cell != Gold && cell != Teal) continue;
            g.currentPlayer = cell - 1;  // DrawMarbleAt draws the side to move's colour
            DrawMarbleAt(AreaField, column, row);
        }
    }
    g.currentPlayer = mover;
    for (int t = 0; t < g.tokenCount && t < TokenSlots; ++t)
        DrawTokenSparkle(g.tokenColumn[t], g.tokenRow[t]);
    for (int k = 0; k < 2; ++k) {
        if (rolled[k] < 1 || rolled[k] > 6) continue;
        SlideDie(SlideIn, mover, rolled[k], k);
        if (g.die[k] == UsedDie) MarkDieUsed(k, mover);
    }
    return 1;
}
