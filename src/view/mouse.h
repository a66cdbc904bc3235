// The player's mouse on the board: the client pixel of a press, a movement or a release is
// found in its cell, or in the pressed destination's marker, and the rules are told in cells.
// Pixels come as the platform gives them, unsigned 16-bit values (a captured pointer left of
// or above the window gives large ones).
#pragma once

// A cell of the board as the rules name it: AreaNone where the point lies in no cell.
struct BoardCell {
    int area;
    int column;
    int row;
};
BoardCell CellAtPoint(int x, int y);

// Whether the point lies in the pressed destination's marker.
bool PointerOverTarget(int x, int y);

void ClickBoard(int x, int y);
// Whether the press is tracked: a destination is pressed and its marker follows the pointer.
bool HoverPressed(int x, int y);
void ReleaseButton(int x, int y);
