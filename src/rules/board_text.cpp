/*
 * Turns ten lines of text into the game's position and back, through the shared gGameState.
 * LoadBoard checks the shape of the rows, fills a copy of the state and stores it only once every
 * character has been accepted. BoardText reads the state and changes nothing. The trip is not
 * exact: an empty cell where a marble once landed is written as '.', and loading that marks it as
 * not landed.
 */
#include "rules/board_text.h"

#include <cstring>

#include "settings/settings.h"

namespace {

// 15 + 4 = 19 characters: slot at 0, space at 1, cells at 2 to 16, space at 17, slot at 18.
constexpr int RowLength = FieldColumns + 4;  // both gutter slots and the two spaces

char Mark(int value) {
    return value == Gold ? 'G' : value == Teal ? 'T' : value == Empty ? '.' : '?';
}

bool LiveSinkholeAt(int column, int row) {
    const Sinkholes& holes = gGameState.sinkholes;
    // The second bound keeps the scan inside the arrays even if count is too large.
    for (int i = 0; i < holes.count && i < SinkholeSlots; ++i) {
        if (holes.column[i] == column && holes.row[i] == row) return true;
    }
    return false;
}

}  // namespace

bool LoadBoard(const char* const rows[FieldRows]) {
    for (int r = 0; r < FieldRows; ++r) {
        // Checked for all rows first, because the loops below index them at fixed places.
        if (rows[r] == nullptr || std::strlen(rows[r]) != RowLength) return false;
    }
    // Work on a copy, so that a refusal halfway leaves the game untouched and the fields not set
    // below keep their values.
    GameState s = gGameState;
    int tokens = 0;
    int sinkholes = 0;
    for (int i = 0; i < TokenSlots; ++i) s.tokenColumn[i] = s.tokenRow[i] = NoPosition;
    for (int i = 0; i < SinkholeSlots; ++i) s.sinkholes.column[i] = s.sinkholes.row[i] = NoPosition;
    s.marbleCount[0] = s.marbleCount[1] = 0;
    s.landedCount = 0;
    for (int r = 0; r < FieldRows; ++r) {
        const char* line = rows[r];
        if (line[1] != ' ' || line[RowLength - 2] != ' ') return false;
        if (line[0] != 'G' && line[0] != '.') return false;
        if (line[RowLength - 1] != 'T' && line[RowLength - 1] != '.') return false;
        s.gutter[SideGold][r] = line[0] == 'G' ? Gold : Empty;
        s.gutter[SideTeal][r] = line[RowLength - 1] == 'T' ? Teal : Empty;
        s.marbleCount[SideGold] += line[0] == 'G';
        s.marbleCount[SideTeal] += line[RowLength - 1] == 'T';
    }
    // Tokens and sinkholes are listed column by column, like every scan of the field.
    for (int c = 0; c < FieldColumns; ++c) {
        // Columns outside, rows inside: a token at column 3, row 9 is listed before one at column
        // 4, row 0.
        for (int r = 0; r < FieldRows; ++r) {
            const char ch = rows[r][2 + c];
            s.field[c][r] = Empty;
            // A marble or a token stands only where a marble has landed; nothing else has.
            s.landed[c][r] = ch == 'G' || ch == 'T' || ch == '*';
            s.landedCount += s.landed[c][r];
            switch (ch) {
                case '.':
                    break;
                case 'G':
                    s.field[c][r] = Gold;
                    ++s.marbleCount[SideGold];
                    break;
                case 'T':
                    s.field[c][r] = Teal;
                    ++s.marbleCount[SideTeal];
                    break;
                case '*':
                    if (tokens == TokenSlots) return false;
                    s.tokenColumn[tokens] = c;
                    s.tokenRow[tokens] = r;
                    ++tokens;
                    break;
                case '@':
                    if (sinkholes == SinkholeSlots) return false;
                    s.sinkholes.column[sinkholes] = c;
                    s.sinkholes.row[sinkholes] = r;
                    ++sinkholes;
                    break;
                default:
                    return false;
            }
        }
    }
    s.tokenCount = tokens;
    s.sinkholes.count = sinkholes;
    // Each loaded sinkhole counts as still hidden.
    s.sinkholesHidden = sinkholes;
    s.selectedArea = AreaNone;
    for (int i = 0; i < SelectionSlots; ++i) s.selectionColumn[i] = s.selectionRow[i] = NoPosition;
    s.pressActive = s.pressHover = s.buttonDown = 0;
    gGameState = s;
    gSettings.SinkholeCount = sinkholes;
    return true;
}

std::string BoardText() {
    const GameState& g = gGameState;
    std::string out;
    for (int r = 0; r < FieldRows; ++r) {
        out += Mark(g.gutter[SideGold][r]);
        out += ' ';
        for (int c = 0; c < FieldColumns; ++c) {
            const int v = g.field[c][r];
            // A marble hides whatever shares its cell, and a token takes precedence over a
            // sinkhole.
            if (v == Empty && HasToken(c, r)) {
                out += '*';
            } else if (v == Empty && LiveSinkholeAt(c, r)) {
                out += '@';
            } else {
                out += Mark(v);
            }
        }
        out += ' ';
        out += Mark(g.gutter[SideTeal][r]);
        if (r != FieldRows - 1) out += '\n';
    }
    return out;
}
