// Gold's legal moves as the self-play host sees them, and where the mouse goes to make one.
#pragma once

struct GoldMove {
    int area;    // AreaLeftGutter or AreaField
    int column;  // 0 for a gutter marble, as a click on the gutter gives it
    int row;
    int destColumn;
    int destRow;
};

// Gold has at most 19 marbles while the game goes on, each with at most 8 destinations.
constexpr int MaxGoldMoves = 160;

// Lists Gold's legal moves (none while Teal is to move), in the order of the rules'
// LegalMoves: gutter slots 0 to 9, then field cells column by column and row by row; for each
// marble up, right, down, left, the first die before the second, a double's pair once.
// Returns the number of moves listed (at most `capacity`).
int ListGoldMoves(GoldMove* moves, int capacity);

// The client pixel a press on the cell lands on: a field cell for AreaField, else a slot of
// the gutter of `area`.
int PointOfCell(int area, int column, int row, int& x, int& y);
