// Boards written as text, one line per row 0 to 9, gutters included:
//
//     "G ...G....T..... T"
//
// column 0 is Gold's gutter slot ('G' or '.'), then a space, the 15 field cells, a space,
// and Teal's gutter slot ('T' or '.'). Field cells: '.' empty, 'G' gold, 'T' teal,
// '*' a token on an empty cell, '@' a live sinkhole on an empty cell.
#pragma once

#include <string>

// Sets up gGameState from the ten rows: board, tokens (in reading order: column by column,
// row by row), sinkholes (gSettings.SinkholeCount becomes their number), marble counts, no
// selection, nothing pressed. Dice, scores and currentPlayer are left to the caller.
// Returns false (and changes nothing) when the text is malformed.
bool LoadBoard(const char* const rows[10]);

// The board in the same notation, rows joined by '\n'.
std::string BoardText();
