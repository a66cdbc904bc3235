// The board written as text, one line per row 0 to 9, gutters included:
//
//     "G ...G....T..... T"
//
// column 0 is Gold's gutter slot ('G' or '.'), then a space, the 15 field cells, a space,
// and Teal's gutter slot ('T' or '.'). Field cells: '.' empty, 'G' gold, 'T' teal,
// '*' a token on an empty cell, '@' a live sinkhole on an empty cell. Tests write their boards
// so, the self-play host reports a broken board so, and the scene tool sets its position so.
#pragma once

#include <string>

#include "rules/game_state.h"

// Sets up gGameState from the ten rows: board, tokens (in reading order: column by column,
// row by row), sinkholes (gSettings.SinkholeCount becomes their number), marble counts, no
// selection, nothing pressed. Dice, scores and currentPlayer are left to the caller.
// Returns false (and changes nothing) when the text is malformed.
bool LoadBoard(const char* const rows[FieldRows]);

// The board in the same notation, rows joined by '\n'. A cell or slot holding anything but
// what belongs there shows as '?'.
std::string BoardText();
