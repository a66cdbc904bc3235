#include "view/mouse.h"

#include "rules/game_state.h"
#include "rules/rules.h"
#include "view/geometry.h"

namespace {

bool Within(int v, int low, int high) {
    return v >= low && v <= high;
}

}  // namespace

BoardCell CellAtPoint(int x, int y) {
    // Positions outside the window fall outside every band; nothing is computed from them.
    if (!Within(y, HitTop, HitBottom)) return {AreaNone, 0, 0};
    const int row = (y - HitTop) / RowBand;
    if (Within(x, LeftGutterLeft, LeftGutterRight)) return {AreaLeftGutter, 0, row};
    if (Within(x, RightGutterLeft, RightGutterRight)) return {AreaRightGutter, 0, row};
    if (Within(x, FieldLeft, FieldRight)) return {AreaField, (x - FieldLeft) / ColumnBand, row};
    return {AreaNone, 0, 0};
}

// The pressed destination's marker is smaller than its cell's band: a press counts anywhere
// in the band, the release only inside the marker.
bool PointerOverTarget(int x, int y) {
    const GameState& g = gGameState;
    const int left = MarkerX(g.pressColumn), top = MarkerY(g.pressRow);
    return Within(x, left, left + MarkerRectWidth - 1) &&
           Within(y, top, top + MarkerRectHeight - 1);
}

void ClickBoard(int x, int y) {
    const BoardCell cell = CellAtPoint(x, y);
    PressBoard(cell.area, cell.column, cell.row);
}

bool HoverPressed(int x, int y) {
    return FollowPress(PointerOverTarget(x, y));
}

void ReleaseButton(int x, int y) {
    ReleasePress(PointerOverTarget(x, y));
}
