/*
 * Turns ten rows of text into the global game state and back again. LoadBoard parses into a local
 * copy and stores it only once every row has passed, while BoardText reads the live state, so a
 * test can set up a position, play on it and compare the result as text.
 */
#include "support/board_fixture.h"

#include <cstring>

#include "rules/game_state.h"
#include "settings/settings.h"

bool LoadBoard(const char* const rows[10]) {
    for (int r = 0; r < FieldRows; ++r) {
        // Gutter, space, 15 cells, space and gutter make 19 characters. All rows are measured
        // first, so the fixed indexes below stay inside each string.
        if (rows[r] == nullptr || std::strlen(rows[r]) != 19) return false;
    }
    // Starting from the current state keeps the fields not set here, such as the dice; an early
    // return drops the copy.
    GameState s = gGameState;
    int tokens = 0;
    int sinkholes = 0;
    // Slots the board does not fill keep NoPosition.
    for (int i = 0; i < TokenSlots; ++i) s.tokenColumn[i] = s.tokenRow[i] = NoPosition;
    for (int i = 0; i < SinkholeSlots; ++i) s.sinkholeColumn[i] = s.sinkholeRow[i] = NoPosition;
    s.marbleCount[0] = s.marbleCount[1] = 0;
    for (int r = 0; r < FieldRows; ++r) {
        const char* line = rows[r];
        if (line[1] != ' ' || line[17] != ' ') return false;
        if (line[0] != 'G' && line[0] != '.') return false;
        if (line[18] != 'T' && line[18] != '.') return false;
        s.gutter[0][r] = line[0] == 'G' ? Gold : Empty;
        s.gutter[1][r] = line[18] == 'T' ? Teal : Empty;
        s.marbleCount[0] += line[0] == 'G';
        s.marbleCount[1] += line[18] == 'T';
    }
    // Tokens and sinkholes are listed column by column, like every scan of the field.
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            // Column 0 sits at index 2: in ". ..G" the G at index 4 is column 2.
            const char ch = rows[r][2 + c];
            s.field[c][r] = Empty;
            switch (ch) {
                case '.': break;
                case 'G': s.field[c][r] = Gold; ++s.marbleCount[0]; break;
                case 'T': s.field[c][r] = Teal; ++s.marbleCount[1]; break;
                case '*':
                    if (tokens == TokenSlots) return false;
                    s.tokenColumn[tokens] = c;
                    s.tokenRow[tokens] = r;
                    ++tokens;
                    break;
                case '@':
                    s.sinkholeColumn[sinkholes] = c;
                    s.sinkholeRow[sinkholes] = r;
                    ++sinkholes;
                    break;
                default: return false;
            }
        }
    }
    s.tokenCount = tokens;
    s.selectedArea = AreaNone;
    for (int i = 0; i < SelectionSlots; ++i) s.selectionColumn[i] = s.selectionRow[i] = NoPosition;
    s.pressActive = s.pressHover = s.buttonDown = 0;
    // No return false comes after this point, so state and sinkhole count change together.
    gGameState = s;
    gSettings.SinkholeCount = sinkholes;
    return true;
}

// A cell shows one thing: a marble hides a token, and a token hides a sinkhole.
std::string BoardText() {
    std::string out;
    for (int r = 0; r < FieldRows; ++r) {
        out += gGameState.gutter[0][r] == Gold ? 'G' : '.';
        out += ' ';
        for (int c = 0; c < FieldColumns; ++c) {
            char ch = '.';
            if (gGameState.field[c][r] == Gold) ch = 'G';
            else if (gGameState.field[c][r] == Teal) ch = 'T';
            else if (HasToken(c, r)) ch = '*';
            else {
                // Only the sinkholes in force are looked at, so later slots do not show.
                for (int i = 0; i < SinkholesInForce(); ++i) {
                    if (gGameState.sinkholeColumn[i] == c && gGameState.sinkholeRow[i] == r) ch = '@';
                }
            }
            out += ch;
        }
        out += ' ';
        out += gGameState.gutter[1][r] == Teal ? 'T' : '.';
        if (r != FieldRows - 1) out += '\n';
    }
    return out;
}
