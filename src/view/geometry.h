// Pixel geometry of the board, shared by the drawing, the mouse (which finds the cell under the
// pointer, view/mouse.h) and whatever clicks on the board for a player (the self-play host,
// tests). The rules know cells only.
#pragma once

#include "rules/game_state.h"

// Left edge of a field column's holes.
constexpr int ColumnX(int column) { return 27 * column + 45; }
// Top edge of a row's holes (a gutter slot uses its slot number as the row).
constexpr int RowY(int row) { return 17 * row + 31; }
// Left edge of a gutter's marbles: 13 for the left gutter, 456 for the right.
constexpr int GutterX(int area) { return 443 * area - 430; }

// The picture of a cell's marble: left edge of a field column's, or of a gutter's (the column
// is then ignored), and top edge of a row's.
constexpr int CellX(int area, int column) {
    return area == AreaField ? ColumnX(column) : GutterX(area);
}
constexpr int CellY(int row) { return RowY(row) - 5; }

// Top-left of the selection cursor around a marble.
constexpr int SelectionCursorX(int area, int column) { return CellX(area, column) - 1; }
constexpr int SelectionCursorY(int row) { return RowY(row) - 7; }

// A destination marker's rectangle: a press counts anywhere in the cell's band (below), the
// release only inside the marker.
constexpr int MarkerRectWidth = 24;
constexpr int MarkerRectHeight = 11;

// Top-left of a destination marker on the field.
constexpr int MarkerX(int column) { return ColumnX(column) - 2; }
constexpr int MarkerY(int row) { return RowY(row) - 1; }

// The middle of a cell's marble: well inside both the cell's hit band and its pressed
// marker, so a press and release there selects the marble or makes the move.
constexpr int ClickX(int area, int column) {
    return area == AreaField ? ColumnX(column) + 10 : GutterX(area) + 9;
}
constexpr int ClickY(int row) { return RowY(row) + 4; }

// Hit bands in client pixels, both ends included. They cover the marble pictures; each row
// band is 17 pixels high and each column band 27 wide, so the gap right of a marble belongs
// to that marble.
constexpr int HitTop = 26;
constexpr int HitBottom = 192;
constexpr int LeftGutterLeft = 13;
constexpr int LeftGutterRight = 32;
constexpr int RightGutterLeft = 456;
constexpr int RightGutterRight = 475;
constexpr int FieldLeft = 45;
constexpr int FieldRight = 443;
constexpr int RowBand = 17;
constexpr int ColumnBand = 27;
