// The second way in and out of the game, for players who do not use the mouse or cannot see
// the picture: the keyboard cursor's frame, drawn on top of the picture as it is shown, and
// the board, the status strip and what just happened, in words, for assistive technology.
//
// The game says what there is and when it changed (in its own terms: a table of board cells,
// texts); the machine shows the frame and tells assistive technology (the desktop through
// Qt's accessibility and AT-SPI). Nothing here writes into the window's picture.
#pragma once

namespace platform {

// The board as assistive technology reads it: a table of 10 rows and 17 columns, Gold's
// gutter in column 0, the field's 15 columns in 1 to 15, Teal's gutter in 16.
constexpr int BoardTableRows = 10;
constexpr int BoardTableColumns = 17;

// The words, asked for whenever they are read. Each writes a text of at most `size` bytes
// with its terminating zero (UTF-8) and returns the number of bytes written.
struct BoardWords {
    // What is on the cell: "Gold marble", "empty, possible move", ...
    int (*cell)(int row, int column, char* text, int size);
    // Where the cell is: "column 3, row 4".
    int (*place)(int row, int column, char* text, int size);
    // The status strip: names, scores, marbles left, whose turn, the dice.
    int (*status)(char* text, int size);
    // The cell's rectangle in picture pixels.
    void (*cellRect)(int row, int column, int* x, int* y, int* w, int* h);
};

class Access {
  public:
    virtual ~Access() = default;

    virtual void SetBoardWords(const BoardWords& words) = 0;
    // Cells may read differently now (a move, a selection, a new game).
    virtual void BoardChanged() = 0;
    // The status strip reads differently now.
    virtual void StatusChanged() = 0;
    // Said once, as it happens: the live text now reads `text`.
    virtual void Announce(const char* text) = 0;
    // The keyboard cursor is on that cell, which takes the focus; row -1: on none.
    virtual void FocusCell(int row, int column) = 0;
    // The keyboard cursor's frame around this rectangle of picture pixels, on top of the
    // picture; an empty rectangle hides it.
    virtual void ShowKeyboardFrame(int x, int y, int w, int h) = 0;
};

// Installs the access part (nullptr: none). The caller keeps ownership.
void InstallAccess(Access* access);
// The installed one. A program that forgot to install one stops here with a message.
Access& CurrentAccess();
// The installed access part, or nullptr: for a caller that stands in front of it.
Access* InstalledAccess();

}  // namespace platform
