// Keyboard play: a cursor over the board's cells (both gutters and the field, the board table
// of platform/access.h) that the arrow keys move, Tab and Shift+Tab jump, and Space or Enter
// presses. A press is the left button's press and release on the cell, given to the rules by
// cell as the mouse's are, so that what it selects, moves, refuses, says and sounds is
// exactly what a click would. The cursor shows with the first key and hides when the pointer
// moves; the cell under it has the focus for assistive technology.
#include <cstdio>

#include "platform/access.h"
#include "platform/language.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "resources/sheet_layout.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "shell/move_aids.h"
#include "shell/shell.h"
#include "view/geometry.h"
#include "view/view.h"

namespace {

constexpr int Rows = platform::BoardTableRows;
constexpr int Columns = platform::BoardTableColumns;
constexpr int Cells = Rows * Columns;

struct Cursor {
    int row = 0;
    int column = 0;
    bool shown = false;
    bool pointerKnown = false;
    int pointerX = 0;
    int pointerY = 0;
};

Cursor gCursor;

// Tab goes through the cells in reading order: row by row, left to right.
int OrderOf(int row, int column) {
    return row * Columns + column;
}

int TableColumnOf(int area, int fieldColumn) {
    if (area == AreaLeftGutter) return 0;
    if (area == AreaRightGutter) return Columns - 1;
    return fieldColumn + 1;
}

void ShowCursor() {
    gCursor.shown = true;
    int area, c;
    BoardCellOf(gCursor.row, gCursor.column, &area, &c);
    // Three pixels around the marble's picture: outside the selection cursor, clear of the
    // neighbouring marbles.
    platform::Access& access = platform::CurrentAccess();
    access.ShowKeyboardFrame(CellX(area, c) - 3, CellY(gCursor.row) - 3, sheet::CellWidth + 6,
                             sheet::CellHeight + 6);
    access.FocusCell(gCursor.row, gCursor.column);
}

// The cells Tab visits, by their reading order, marked in `target`: the selected marble's
// destinations, or else (nothing selected, or nowhere to go) every marble of the side to move
// that has a move. Returns how many there are.
int MarkTargets(bool target[Cells]) {
    const GameState& g = gGameState;
    for (int i = 0; i < Cells; ++i) target[i] = false;
    int count = 0;
    if (g.selectedArea != AreaNone) {
        for (int i = 1; i < SelectionSlots; ++i) {
            if (g.selectionColumn[i] == NoPosition) continue;
            bool& cell = target[OrderOf(g.selectionRow[i], g.selectionColumn[i] + 1)];
            if (!cell) ++count;
            cell = true;
        }
        if (count > 0) return count;
    }
    const int own = g.currentPlayer + 1;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            int area, c;
            BoardCellOf(row, column, &area, &c);
            int content;
            if (area == AreaField) {
                content = g.field[c][row];
            } else {
                // Only the side's own gutter holds its marbles.
                const int side = area == AreaLeftGutter ? SideGold : SideTeal;
                content = side == g.currentPlayer ? g.gutter[side][row] : Empty;
            }
            if (content != own) continue;
            int columns[8], rows[8];
            if (DestinationsOf(area, c, row, columns, rows) == 0) continue;
            target[OrderOf(row, column)] = true;
            ++count;
        }
    }
    return count;
}

void Jump(int step) {
    bool target[Cells];
    if (MarkTargets(target) == 0) return;
    // From a cursor that does not show yet, its own cell is the first one looked at.
    const int from = OrderOf(gCursor.row, gCursor.column) - (gCursor.shown ? 0 : step);
    for (int i = 1; i <= Cells; ++i) {
        const int at = ((from + step * i) % Cells + Cells) % Cells;
        if (target[at]) {
            gCursor.row = at / Columns;
            gCursor.column = at % Columns;
            return;
        }
    }
}

struct Selection {
    int area, column, row;  // of the rules: AreaNone when nothing is selected
    bool operator==(const Selection& other) const {
        return area == other.area && column == other.column && row == other.row;
    }
};

Selection SelectionNow() {
    const GameState& g = gGameState;
    if (g.selectedArea == AreaNone) return Selection{AreaNone, 0, 0};
    return Selection{g.selectedArea, g.selectionColumn[0], g.selectionRow[0]};
}

// A cell's name changing is not heard by every screen reader: a marble taken or put down by
// keys is told as an announcement of its own, "Gold marble at column 3, row 5 selected, 2
// possible moves."
void TellSelection(const Selection& before, const Selection& after) {
    if (before == after) return;
    const Selection& marble = after.area != AreaNone ? after : before;
    const int tableColumn = TableColumnOf(marble.area, marble.column);
    char place[128], what[128], text[384];
    PlaceWords(marble.row, tableColumn, place, sizeof place);
    const GameState& g = gGameState;
    const int side = marble.area == AreaLeftGutter    ? SideGold
                     : marble.area == AreaRightGutter ? SideTeal
                     : g.field[marble.column][marble.row] == Teal ? SideTeal
                                                                  : SideGold;
    std::snprintf(what, sizeof what, "%s",
                  side == SideGold ? platform::Translate("BoardWords", "Gold marble")
                                   : platform::Translate("BoardWords", "Teal marble"));
    if (after.area == AreaNone) {
        //: A marble put down again by keys: "Gold marble at column 3, row 5 dropped."
        std::snprintf(text, sizeof text, platform::Translate("BoardWords", "%s at %s dropped."),
                      what, place);
    } else {
        bool seen[Cells] = {};
        int moves = 0;
        for (int i = 1; i < SelectionSlots; ++i) {
            if (g.selectionColumn[i] == NoPosition) continue;
            bool& cell = seen[OrderOf(g.selectionRow[i], g.selectionColumn[i] + 1)];
            if (!cell) ++moves;
            cell = true;
        }
        std::snprintf(
            text, sizeof text,
            moves == 1
                //: A marble taken by keys, the place and its one destination.
                ? platform::Translate("BoardWords", "%s at %s selected, %d possible move.")
                //: A marble taken by keys, its place and how many destinations it has.
                : platform::Translate("BoardWords", "%s at %s selected, %d possible moves."),
            what, place, moves);
    }
    platform::CurrentAccess().Announce(text);
}

// A press and release on the cell, as the rules take the mouse's, with what the window's
// procedure does around the mouse's (what Undo Move keeps, the Game menu's greying), so that
// a key selects, moves, refuses, says and sounds exactly what a click on the cell would.
void PressCell(int row, int column) {
    int area, c;
    if (!BoardCellOf(row, column, &area, &c)) return;
    NoteBeforePress();
    PressBoard(area, c, row);
    // The release is on the pressed cell's marker. It may play the move, the computer's whole
    // answer and even a new game.
    ReleasePress(true);
    NoteAfterRelease();
    UpdateGameMenu();
}

}  // namespace

int KeyboardKey(int key) {
    const GameState& g = gGameState;
    if (key == platform::KeyEscape && g.selectedArea == AreaNone) return 0;  // the window's
    if (key < platform::KeyLeft || key > platform::KeyEscape) return 0;
    // As with the mouse: nothing before the scene is in, while a button is held, or while the
    // computer is to move.
    if (FrameReady == 0 || g.buttonDown != 0 || ComputerToMove()) return 1;

    const bool wasShown = gCursor.shown;
    switch (key) {
        case platform::KeyLeft:
        case platform::KeyRight:
        case platform::KeyUp:
        case platform::KeyDown:
        {
            // The first key only shows where the cursor is.
            if (!wasShown) break;
            const Cursor before = gCursor;
            if (key == platform::KeyLeft && gCursor.column > 0) --gCursor.column;
            if (key == platform::KeyRight && gCursor.column < Columns - 1) ++gCursor.column;
            if (key == platform::KeyUp && gCursor.row > 0) --gCursor.row;
            if (key == platform::KeyDown && gCursor.row < Rows - 1) ++gCursor.row;
            // At the board's edge the key answers with the refusal a wrong click gets, so
            // that a player who cannot see the board knows the cursor stayed.
            if (gCursor.row == before.row && gCursor.column == before.column)
                seam::PlaySoundEffect(SoundRefuse);
            break;
        }
        case platform::KeyNext:
            Jump(1);
            break;
        case platform::KeyPrevious:
            Jump(-1);
            break;
        case platform::KeyPress: {
            if (!wasShown) break;
            const Selection before = SelectionNow();
            const bool onSelected =
                before.area != AreaNone && gCursor.row == before.row &&
                gCursor.column == TableColumnOf(before.area, before.column);
            PressCell(gCursor.row, gCursor.column);
            // A press on a destination is told by the move's own announcement.
            const Selection after = SelectionNow();
            if (after.area != AreaNone || onSelected) TellSelection(before, after);
            break;
        }
        case platform::KeyEscape: {
            // Dropped as the mouse drops it: a press on the selected marble.
            const Selection before = SelectionNow();
            PressCell(g.selectionRow[0], TableColumnOf(g.selectedArea, g.selectionColumn[0]));
            TellSelection(before, SelectionNow());
            break;
        }
    }
    ShowCursor();
    return 1;
}

int KeyboardPointerMoved(int x, int y) {
    const bool moved = !gCursor.pointerKnown || x != gCursor.pointerX || y != gCursor.pointerY;
    gCursor.pointerKnown = true;
    gCursor.pointerX = x;
    gCursor.pointerY = y;
    if (!moved || !gCursor.shown) return 0;
    gCursor.shown = false;
    platform::CurrentAccess().ShowKeyboardFrame(0, 0, 0, 0);
    return 1;
}

int KeyboardCursorRow() {
    return gCursor.row;
}
int KeyboardCursorColumn() {
    return gCursor.column;
}
int KeyboardCursorShown() {
    return gCursor.shown ? 1 : 0;
}

void ResetKeyboard() {
    gCursor = Cursor{};
}
