// The board, the status strip and every happening of a game in words, for a player who cannot
// see the picture: what assistive technology reads on the board table and the status strip,
// and what it is told once as it happens (each roll, move, capture, sinkhole, collected token,
// "no move" and the end of the game).
//
// A sinkhole is never named before a marble falls into it: an unused one is an "empty" cell
// like any other, and once used it is an ordinary hole again.
#include <cstdio>
#include <cstring>

#include "platform/access.h"
#include "platform/language.h"
#include "rules/game_state.h"
#include "rules/geometry.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "shell/shell.h"

namespace {

constexpr int TextBytes = 256;

// A text being put together in a fixed buffer; whatever does not fit is cut off.
class Words {
  public:
    Words(char* text, int size) : text_(text), size_(size) {
        if (size_ > 0) text_[0] = 0;
    }
    template <class... Arguments>
    Words& Add(const char* format, Arguments... arguments) {
        if (used_ < size_ - 1) {
            const int n = std::snprintf(text_ + used_, static_cast<std::size_t>(size_ - used_),
                                        format, arguments...);
            if (n > 0 && used_ + n >= size_) {
                used_ = WholeCharacters(text_, size_ - 1);
                text_[used_] = 0;
            } else if (n > 0) {
                used_ += n;
            }
        }
        return *this;
    }
    int Length() const { return used_; }

  private:
    // How much of the first `end` bytes of a cut-off text to keep: no character in halves.
    static int WholeCharacters(const char* text, int end) {
        int lead = end - 1;
        while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
        if (lead < 0) return 0;
        const unsigned char c = static_cast<unsigned char>(text[lead]);
        const int length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        return lead + length > end ? lead : end;
    }

    char* text_;
    int size_;
    int used_ = 0;
};

// A player's name as the settings hold it: at most 14 characters.
const char* Name(int side) {
    return gSettings.PlayerName[side];
}
// The side's colour as it stands beside a name: "Goldie (gold)".
const char* Colour(int side) {
    //: A side's colour in brackets after a player's name: "Goldie (gold) rolls 2 and 5."
    return side == SideGold ? platform::Translate("BoardWords", "gold")
                            //: A side's colour in brackets after a player's name.
                            : platform::Translate("BoardWords", "teal");
}

// Table column 0 is Gold's gutter, 1 to 15 the field's columns, 16 Teal's gutter.
int AreaOfColumn(int column) {
    if (column == 0) return AreaLeftGutter;
    if (column == platform::BoardTableColumns - 1) return AreaRightGutter;
    return AreaField;
}

bool InTable(int row, int column) {
    return row >= 0 && row < platform::BoardTableRows && column >= 0 &&
           column < platform::BoardTableColumns;
}

// Field column c (0-based) is "column c + 1"; a gutter marble is in its own gutter's "row".
void AddPlace(Words& words, int area, int column, int row) {
    if (area == AreaField) {
        words.Add(platform::Translate("BoardWords", "column %d, row %d"), column + 1, row + 1);
    } else if (area == AreaLeftGutter) {
        words.Add(platform::Translate("BoardWords", "gold gutter, row %d"), row + 1);
    } else {
        words.Add(platform::Translate("BoardWords", "teal gutter, row %d"), row + 1);
    }
}

// --- The announcer's memory: the board before the move that is being made, and the faces
// of this turn's dice (a spent die keeps only UsedDie in the game state).
struct BoardBefore {
    int32_t gutter[2][GutterSlots];
    int32_t field[FieldColumns][FieldRows];
    int32_t tokenColumn[TokenSlots];
    int32_t tokenRow[TokenSlots];
    int32_t tokenCount;
};

BoardBefore gBefore{};
int gRolled[2] = {0, 0};  // 0: no roll yet in this game

void Remember() {
    const GameState& g = gGameState;
    std::memcpy(gBefore.gutter, g.gutter, sizeof gBefore.gutter);
    std::memcpy(gBefore.field, g.field, sizeof gBefore.field);
    std::memcpy(gBefore.tokenColumn, g.tokenColumn, sizeof gBefore.tokenColumn);
    std::memcpy(gBefore.tokenRow, g.tokenRow, sizeof gBefore.tokenRow);
    gBefore.tokenCount = g.tokenCount;
}

bool TokenBefore(int column, int row) {
    for (int i = 0; i < gBefore.tokenCount && i < TokenSlots; ++i) {
        if (gBefore.tokenColumn[i] == column && gBefore.tokenRow[i] == row) return true;
    }
    return false;
}

void Tell(const char* text, bool boardChanged) {
    platform::Access& access = platform::CurrentAccess();
    access.Announce(text);
    if (boardChanged) access.BoardChanged();
    access.StatusChanged();
}

// --- The observers. They only read the game; the announcer's memory is theirs.

void NoteGameSetUp() {
    Remember();
    gRolled[0] = gRolled[1] = 0;
    platform::CurrentAccess().BoardChanged();
    platform::CurrentAccess().StatusChanged();
}

void NoteDiceRolled() {
    const GameState& g = gGameState;
    Remember();
    gRolled[0] = g.die[0];
    gRolled[1] = g.die[1];
    char text[TextBytes];
    Words(text, sizeof text)
        .Add(platform::Translate("BoardWords", "%s (%s) rolls %d and %d."), Name(g.currentPlayer),
             Colour(g.currentPlayer), g.die[0], g.die[1]);
    Tell(text, false);
}

void NoteMoveDone(int area, int column, int row, int destColumn, int destRow) {
    const GameState& g = gGameState;
    const int mover = g.currentPlayer;
    const int opponent = 2 - mover;  // the other side's cell value
    char text[TextBytes];
    Words words(text, sizeof text);
    //: Followed by the cell a marble leaves: "Goldie moves from column 2, row 5".
    words.Add(area == AreaField
                  ? platform::Translate("BoardWords", "%s moves from ")
                  //: Followed by a gutter: "Goldie moves from the gold gutter, row 1".
                  : platform::Translate("BoardWords", "%s moves from the "),
              Name(mover));
    AddPlace(words, area, column, row);
    //: Between the cell a marble leaves and the cell it lands on.
    words.Add(platform::Translate("BoardWords", ", to "));
    AddPlace(words, AreaField, destColumn, destRow);
    words.Add(".");

    // Every opposing marble that was on the field before the move and is gone now was jumped.
    int captured = 0;
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            if (gBefore.field[c][r] == opponent && g.field[c][r] != opponent) ++captured;
        }
    }
    if (captured > 0) {
        if (captured == 1) {
            //: Followed by the cell of the captured marble: "... at column 3, row 5."
            words.Add(mover == SideGold
                          ? platform::Translate("BoardWords", " Captures the teal marble at ")
                          : platform::Translate("BoardWords", " Captures the gold marble at "));
        } else {
            words.Add(mover == SideGold
                          ? platform::Translate("BoardWords", " Captures %d teal marbles at ")
                          : platform::Translate("BoardWords", " Captures %d gold marbles at "),
                      captured);
        }
        int told = 0;
        for (int c = 0; c < FieldColumns; ++c) {
            for (int r = 0; r < FieldRows; ++r) {
                if (gBefore.field[c][r] != opponent || g.field[c][r] == opponent) continue;
                if (told > 0) {
                    //: Before the last of several cells of captured marbles.
                    const char* last = platform::Translate("BoardWords", " and ");
                    //: Between the cells of captured marbles, before all but the last.
                    const char* between = platform::Translate("BoardWords", "; ");
                    words.Add(told == captured - 1 ? last : between);
                }
                AddPlace(words, AreaField, c, r);
                ++told;
            }
        }
        words.Add(".");
    }
    // The marble was put on its destination; only a sinkhole takes it away again.
    if (g.field[destColumn][destRow] != mover + 1) {
        words.Add(
            platform::Translate("BoardWords", " The marble falls into a sinkhole and is lost."));
    }
    if (TokenBefore(destColumn, destRow)) {
        //: Followed by where the new marble forms, or that it finds no place.
        words.Add(platform::Translate("BoardWords", " Collects a free-marble token, 50 points"));
        int slot = -1;
        for (int s = 0; s < GutterSlots && slot < 0; ++s) {
            if (gBefore.gutter[mover][s] == Empty && g.gutter[mover][s] == mover + 1) slot = s;
        }
        if (slot >= 0) {
            words.Add(mover == SideGold
                          ? platform::Translate("BoardWords",
                                                ": a new marble in the gold gutter, row %d.")
                          : platform::Translate("BoardWords",
                                                ": a new marble in the teal gutter, row %d."),
                      slot + 1);
        } else {
            words.Add(platform::Translate(
                "BoardWords", ", but there is no place in the gutter for the free marble."));
        }
    }
    Remember();
    Tell(text, true);
}

void NoteNoMoves(int side) {
    char text[TextBytes];
    Words(text, sizeof text)
        .Add(platform::Translate("BoardWords", "%s (%s) has no move; the turn passes."), Name(side),
             Colour(side));
    Tell(text, false);
}

// Told with the move: its gutter has no new marble.
void NoteNoFreeSlot(int) {}

void NoteGameOver(int winner) {
    char text[TextBytes];
    Words(text, sizeof text)
        .Add(platform::Translate("BoardWords", "%s (%s) has won the game."), Name(winner),
             Colour(winner));
    Tell(text, false);
}

// An error is shown in a message box, which assistive technology reads by itself.
void NoteError(int) {}

}  // namespace

void AnnounceMoveTakenBack() {
    const GameState& g = gGameState;
    // The board before the next move is the one put back.
    Remember();
    char text[TextBytes];
    Words(text, sizeof text)
        //: Undo Move took back the turn's first move: "Goldie (gold) takes back the move."
        .Add(platform::Translate("BoardWords", "%s (%s) takes back the move."),
             Name(g.currentPlayer), Colour(g.currentPlayer));
    Tell(text, true);
}

void AnnounceHint(int area, int column, int row, int destColumn, int destRow) {
    char text[TextBytes];
    Words words(text, sizeof text);
    if (area == AreaField) {
        //: Followed by the cell the hinted move leaves: "Hint: move from column 2, row 5".
        words.Add("%s", platform::Translate("BoardWords", "Hint: move from "));
    } else {
        //: Followed by a gutter: "Hint: move from the gold gutter, row 1".
        words.Add("%s", platform::Translate("BoardWords", "Hint: move from the "));
    }
    AddPlace(words, area, column, row);
    words.Add(platform::Translate("BoardWords", ", to "));
    AddPlace(words, AreaField, destColumn, destRow);
    words.Add(".");
    Tell(text, false);
}

int BoardCellOf(int row, int column, int* area, int* fieldColumn) {
    if (!InTable(row, column)) return 0;
    *area = AreaOfColumn(column);
    *fieldColumn = *area == AreaField ? column - 1 : 0;
    return 1;
}

int CellWords(int row, int column, char* text, int size) {
    int area, c;
    Words words(text, size);
    if (!BoardCellOf(row, column, &area, &c)) return 0;
    const GameState& g = gGameState;
    const int content = area == AreaField
                            ? CellAt(c, row)
                            : g.gutter[area == AreaLeftGutter ? SideGold : SideTeal][row];
    if (content == Gold) {
        words.Add("%s", platform::Translate("BoardWords", "Gold marble"));
    } else if (content == Teal) {
        words.Add("%s", platform::Translate("BoardWords", "Teal marble"));
    } else if (area == AreaField && HasToken(c, row)) {
        words.Add("%s", platform::Translate("BoardWords", "free-marble token"));
    } else {
        //: A cell with nothing on it (an unused sinkhole reads the same).
        words.Add("%s", platform::Translate("BoardWords", "empty"));
    }
    const bool selected = g.selectedArea == area && g.selectionRow[0] == row &&
                          (area != AreaField || g.selectionColumn[0] == c);
    if (content != Empty && selected)
        words.Add("%s", platform::Translate("BoardWords", ", selected"));
    if (area == AreaField && content == Empty && g.selectedArea != AreaNone &&
        IsDestination(c, row))
        //: After "empty": the selected marble can land here.
        words.Add("%s", platform::Translate("BoardWords", ", possible move"));
    return words.Length();
}

int PlaceWords(int row, int column, char* text, int size) {
    int area, c;
    Words words(text, size);
    if (!BoardCellOf(row, column, &area, &c)) return 0;
    AddPlace(words, area, c, row);
    return words.Length();
}

int ColumnHeaderWords(int column, char* text, int size) {
    Words words(text, size);
    if (column == 0) {
        words.Add("%s", platform::Translate("BoardWords", "gold gutter"));
    } else if (column == platform::BoardTableColumns - 1) {
        words.Add("%s", platform::Translate("BoardWords", "teal gutter"));
    } else if (column > 0 && column < platform::BoardTableColumns) {
        words.Add(platform::Translate("BoardWords", "column %d"), column);
    }
    return words.Length();
}

int RowHeaderWords(int row, char* text, int size) {
    Words words(text, size);
    if (row >= 0 && row < platform::BoardTableRows)
        words.Add(platform::Translate("BoardWords", "row %d"), row + 1);
    return words.Length();
}

int StatusWords(char* text, int size) {
    const GameState& g = gGameState;
    Words words(text, size);
    //: After the colour of the side the computer plays: "Tealia (teal, the computer)".
    const char* computer = platform::Translate("BoardWords", ", the computer");
    for (int side = SideGold; side <= SideTeal; ++side) {
        if (side != SideGold) words.Add(" ");
        const char* played = gSettings.ComputerPlayer != 0 && side == SideTeal ? computer : "";
        const int left = g.marbleCount[side];
        words.Add(
            //: Name, colour, ", the computer" or nothing, the score, the marbles left (the count).
            platform::Translate("BoardWords", "%s (%s%s): score %d, %d marbles left.",
                                "%s (%s%s): score %d, %d marble left.", left),
            Name(side), Colour(side), played, g.score[side], left);
    }
    words.Add(platform::Translate("BoardWords", " %s to move."), Name(g.currentPlayer));
    if (gRolled[0] == 0) {
        words.Add("%s", platform::Translate("BoardWords", " No dice rolled yet."));
    } else {
        //: After a die's face when the die has been used this turn.
        const char* used = platform::Translate("BoardWords", " (used)");
        //: Each die's face, each followed by " (used)" or nothing.
        words.Add(platform::Translate("BoardWords", " Dice %d%s and %d%s."), gRolled[0],
                  g.die[0] == UsedDie ? used : "", gRolled[1], g.die[1] == UsedDie ? used : "");
    }
    return words.Length();
}

void CellRectangle(int row, int column, int* x, int* y, int* w, int* h) {
    int area, c;
    if (!BoardCellOf(row, column, &area, &c)) {
        *x = *y = *w = *h = 0;
        return;
    }
    // The cell's band, 27 by 17 pixels around the marble's picture: the bands of the field's
    // cells tile it.
    *x = CellX(area, c) - 3;
    *y = CellY(row) - 1;
    *w = 27;
    *h = 17;
}

int InstallBoardWords() {
    platform::BoardWords words{};
    words.cell = CellWords;
    words.place = PlaceWords;
    words.columnHeader = ColumnHeaderWords;
    words.rowHeader = RowHeaderWords;
    words.status = StatusWords;
    words.cellRect = CellRectangle;
    platform::CurrentAccess().SetBoardWords(words);
    return 1;
}

int WireAnnouncer() {
    VANTARO_SEAM_OBSERVERS(VANTARO_SEAM_WIRE)
    return 1;
}
