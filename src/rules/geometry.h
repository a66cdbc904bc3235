// Pixel geometry of the board, shared by the rules (cursor and press positions, flights) and
// the drawing.
#pragma once

// Left edge of a field column's holes.
constexpr int ColumnX(int column) { return 27 * column + 45; }
// Top edge of a row's holes (a gutter slot uses its slot number as the row).
constexpr int RowY(int row) { return 17 * row + 31; }
// Left edge of a gutter's marbles: 13 for the left gutter, 456 for the right.
constexpr int GutterX(int area) { return 443 * area - 430; }
