// The board, the status strip and every happening of a game in words, for a player who cannot
// see the picture: what assistive technology reads on the board table and the status strip,
// and what it is told once as it happens (each roll, move, capture, sinkhole, collected token,
// "no move" and the end of the game).
//
// A sinkhole is never named before a marble falls into it: an unused one is an "empty" cell
// like any other, and once used it is an ordinary hole again.
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/access.h"
#include "platform/language.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "shell/messages.h"
#include "shell/shell.h"
#include "view/geometry.h"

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

// The same into a text of its own, to be filled into a sentence.
struct Place {
    char text[64] = {};
    Place() = default;
    Place(int area, int column, int row) {
        Words words(text, sizeof text);
        AddPlace(words, area, column, row);
    }
};

// Adds a whole sentence (a format and its arguments) after those already there, with the
// language's space between two sentences.
template <class... Arguments>
void AddSentence(Words& words, const char* format, Arguments... arguments) {
    //: Between two sentences of one announcement or of the status strip's words: a space, or
    //: nothing in a language that writes its sentences without one.
    if (words.Length() > 0) words.Add("%s", platform::Translate("BoardWords", " "));
    words.Add(format, arguments...);
}

// Places joined as a list, in the language's own way: "column 3, row 5; column 4, row 5 and
// column 5, row 5". Each join is a pattern of its own, so a language may order and punctuate
// it as it does.
void AddPlaceList(Words& words, const Place* places, int count) {
    char joined[TextBytes];
    char rest[TextBytes];
    Words(joined, sizeof joined).Add("%s", count > 0 ? places[count - 1].text : "");
    if (count >= 2) {
        std::snprintf(rest, sizeof rest, "%s", joined);
        //: The last two of several cells in a list: "column 4, row 5 and column 5, row 5".
        Words(joined, sizeof joined)
            .Add(platform::Translate("BoardWords", "%s and %s"), places[count - 2].text, rest);
    }
    for (int i = count - 3; i >= 0; --i) {
        std::snprintf(rest, sizeof rest, "%s", joined);
        //: A cell before the rest of a list: "column 3, row 5; column 4, row 5 and ...".
        Words(joined, sizeof joined).Add(platform::Translate("BoardWords", "%s; %s"),
                                         places[i].text, rest);
    }
    words.Add("%s", joined);
}

void Tell(const char* text, bool boardChanged) {
    platform::Access& access = platform::CurrentAccess();
    access.Announce(text);
    if (boardChanged) access.BoardChanged();
    access.StatusChanged();
}

TurnListener gTurnListener = nullptr;

// What happened in the game itself, as against what the player asked about (a hint).
void TellTurn(const char* text, bool boardChanged) {
    Tell(text, boardChanged);
    if (gTurnListener != nullptr) gTurnListener(text);
}

// --- The observers. They only read the game; the announcer's memory is theirs.

void NoteGameSetUp() {
    platform::CurrentAccess().BoardChanged();
    platform::CurrentAccess().StatusChanged();
}

void NoteDiceRolled() {
    const GameState& g = gGameState;
    char text[TextBytes];
    Words(text, sizeof text)
        .Add(platform::Translate("BoardWords", "%s (%s) rolls %d and %d."),
             SideAsSubject(g.currentPlayer), Colour(g.currentPlayer), g.die[0], g.die[1]);
    TellTurn(text, false);
}

void NoteMoveDone(const Move& move, const Outcome& out) {
    const int mover = gGameState.currentPlayer;
    const int area = move.FromArea();
    char text[TextBytes];
    Words words(text, sizeof text);
    const Place from(area, move.AreaColumn(), move.fromRow);
    const Place to(AreaField, move.toColumn, move.toRow);
    AddSentence(words,
                area == AreaField
                    //: A move: the mover's name, the cell it leaves, the cell it lands on:
                    //: "Goldie moves from column 2, row 5, to column 8, row 5."
                    ? platform::Translate("BoardWords", "%s moves from %s, to %s.")
                    //: A move out of a gutter: "Goldie moves from the gold gutter, row 1, to
                    //: column 3, row 1."
                    : platform::Translate("BoardWords", "%s moves from the %s, to %s."),
                SideAsSubject(mover), from.text, to.text);

    const int captured = out.captured < MaxCaptures ? out.captured : MaxCaptures;
    if (captured > 0) {
        // The cells are told in the board's reading order, column by column, whichever way
        // the marble went.
        int order[MaxCaptures];
        for (int i = 0; i < captured; ++i) order[i] = i;
        auto key = [&](int i) { return out.capturedColumn[i] * FieldRows + out.capturedRow[i]; };
        for (int i = 1; i < captured; ++i) {
            for (int j = i; j > 0 && key(order[j]) < key(order[j - 1]); --j)
                std::swap(order[j], order[j - 1]);
        }
        Place cells[MaxCaptures];
        for (int i = 0; i < captured; ++i) {
            cells[i] = Place(AreaField, out.capturedColumn[order[i]], out.capturedRow[order[i]]);
        }
        char list[TextBytes];
        Words listed(list, sizeof list);
        AddPlaceList(listed, cells, captured);
        if (captured == 1) {
            AddSentence(words,
                        mover == SideGold
                            //: One captured marble and its cell: "Captures the teal marble at
                            //: column 3, row 5."
                            ? platform::Translate("BoardWords", "Captures the teal marble at %s.")
                            : platform::Translate("BoardWords", "Captures the gold marble at %s."),
                        list);
        } else {
            const int count = captured;
            AddSentence(words,
                        mover == SideGold
                            //: Several captured marbles (the count) and the list of their cells.
                            ? platform::Translate("BoardWords", "Captures %d teal marbles at %s.",
                                                  "Captures %d teal marble at %s.", count)
                            //: Several captured marbles (the count) and the list of their cells.
                            : platform::Translate("BoardWords", "Captures %d gold marbles at %s.",
                                                  "Captures %d gold marble at %s.", count),
                        count, list);
        }
    }
    if (out.swallowed) {
        AddSentence(words, "%s",
                    platform::Translate("BoardWords", "The marble falls into a sinkhole and is lost."));
    }
    if (out.collected) {
        const int row = out.formedSlot + 1;
        if (out.formedSlot < 0) {
            AddSentence(words, "%s",
                        platform::Translate("BoardWords",
                                            "Collects a free-marble token, 50 points, but there is "
                                            "no place in the gutter for the free marble."));
        } else {
            AddSentence(words,
                        mover == SideGold
                            //: The gutter row where the new marble forms.
                            ? platform::Translate("BoardWords",
                                                  "Collects a free-marble token, 50 points: a "
                                                  "new marble in the gold gutter, row %d.")
                            //: The gutter row where the new marble forms.
                            : platform::Translate("BoardWords",
                                                  "Collects a free-marble token, 50 points: a "
                                                  "new marble in the teal gutter, row %d."),
                        row);
        }
    }
    TellTurn(text, true);
}

void NoteNoMoves(int side) {
    char text[TextBytes];
    Words(text, sizeof text)
        .Add(platform::Translate("BoardWords", "%s (%s) has no move; the turn passes."),
             SideAsSubject(side), Colour(side));
    TellTurn(text, false);
}

// Told with the move: its gutter has no new marble.
void NoteNoFreeSlot(int) {}

void NoteGameOver(int winner) {
    char text[TextBytes];
    Words(text, sizeof text)
        .Add(platform::Translate("BoardWords", "%s (%s) has won the game."), SideAsSubject(winner),
             Colour(winner));
    TellTurn(text, false);
}

// An error is shown in a message box, which assistive technology reads by itself.
void NoteError(int) {}

}  // namespace

void AnnounceMoveTakenBack() {
    const GameState& g = gGameState;
    char text[TextBytes];
    Words(text, sizeof text)
        //: Undo Move took back the turn's first move: "Goldie (gold) takes back the move."
        .Add(platform::Translate("BoardWords", "%s (%s) takes back the move."),
             SideAsSubject(g.currentPlayer), Colour(g.currentPlayer));
    TellTurn(text, true);
}

void AnnounceHint(int area, int column, int row, int destColumn, int destRow) {
    char text[TextBytes];
    Words words(text, sizeof text);
    const Place from(area, column, row);
    const Place to(AreaField, destColumn, destRow);
    AddSentence(words,
                area == AreaField
                    //: The hinted move: the cell it leaves, the cell it lands on.
                    ? platform::Translate("BoardWords", "Hint: move from %s, to %s.")
                    //: The hinted move out of a gutter: "Hint: move from the gold gutter, row
                    //: 1, to column 3, row 1."
                    : platform::Translate("BoardWords", "Hint: move from the %s, to %s."),
                from.text, to.text);
    Tell(text, false);
}

void PercentText(int percent, char* text, int size) {
    //: A chance of winning in whole percents, on the board beside a hinted move and in the
    //: hint's words: "62%".
    Words(text, size).Add(platform::Translate("BoardWords", "%d%%"), percent);
}

void AnnounceHintWithChances(const HintTurn* turns, int count) {
    if (count <= 0 || turns[0].count <= 0) return;
    char text[TextBytes * 2];
    Words words(text, sizeof text);
    char percent[16];
    const Move& first = turns[0].move[0];
    const Place from(first.FromArea(), first.AreaColumn(), first.fromRow);
    const Place to(AreaField, first.toColumn, first.toRow);
    AddSentence(words,
                first.FromArea() == AreaField
                    ? platform::Translate("BoardWords", "Hint: move from %s, to %s.")
                    : platform::Translate("BoardWords", "Hint: move from the %s, to %s."),
                from.text, to.text);
    if (turns[0].count == 2) {
        const Move& second = turns[0].move[1];
        const Place from2(second.FromArea(), second.AreaColumn(), second.fromRow);
        const Place to2(AreaField, second.toColumn, second.toRow);
        AddSentence(words,
                    second.FromArea() == AreaField
                        //: The hinted turn's second move, after "Hint: move from ..., to ...".
                        ? platform::Translate("BoardWords", "Then from %s, to %s.")
                        //: The hinted turn's second move, out of a gutter: "Then from the gold
                        //: gutter, row 2, to column 1, row 2."
                        : platform::Translate("BoardWords", "Then from the %s, to %s."),
                    from2.text, to2.text);
    }
    PercentText(turns[0].percent, percent, sizeof percent);
    //: The hinted turn's chance of winning, as a percent text: "Chance of winning: 62%."
    AddSentence(words, platform::Translate("BoardWords", "Chance of winning: %s."), percent);
    for (int i = 1; i < count; ++i) {
        if (turns[i].count <= 0) continue;
        const Move& m = turns[i].move[0];
        const Place f(m.FromArea(), m.AreaColumn(), m.fromRow);
        const Place t(AreaField, m.toColumn, m.toRow);
        PercentText(turns[i].percent, percent, sizeof percent);
        AddSentence(words,
                    m.FromArea() == AreaField
                        //: One of the next best turns after the hint, its chance first: "Next
                        //: best, 58%: from column 2, row 4, to column 5, row 4."
                        ? platform::Translate("BoardWords", "Next best, %s: from %s, to %s.")
                        //: The same, its first move out of a gutter.
                        : platform::Translate("BoardWords",
                                              "Next best, %s: from the %s, to %s."),
                    percent, f.text, t.text);
    }
    Tell(text, false);
}

int TurnWords(const Move* moves, int count, char* text, int size) {
    Words words(text, size);
    if (count <= 0) {
        //: A turn in which nothing could move, in the review's table of turns.
        words.Add("%s", platform::Translate("BoardWords", "no move"));
        return words.Length();
    }
    char first[TextBytes];
    for (int i = 0; i < count && i < 2; ++i) {
        const Move& m = moves[i];
        const Place from(m.FromArea(), m.AreaColumn(), m.fromRow);
        const Place to(AreaField, m.toColumn, m.toRow);
        char one[TextBytes];
        Words(one, sizeof one)
            .Add(m.FromArea() == AreaField
                     //: One move of a turn in the review's table: "from column 2, row 5, to
                     //: column 8, row 5".
                     ? platform::Translate("BoardWords", "from %s, to %s")
                     //: One move of a turn out of a gutter: "from the gold gutter, row 1, to
                     //: column 3, row 1".
                     : platform::Translate("BoardWords", "from the %s, to %s"),
                 from.text, to.text);
        if (i == 0) {
            std::snprintf(first, sizeof first, "%s", one);
            words.Add("%s", first);
        } else {
            Words(text, size)
                //: A turn's two moves in the review's table: "from column 2, row 5, to column
                //: 8, row 5, then from column 4, row 1, to column 4, row 4".
                .Add(platform::Translate("BoardWords", "%s, then %s"), first, one);
        }
    }
    return static_cast<int>(std::strlen(text));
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
    const bool selected = content != Empty && g.selectedArea == area &&
                          g.selectionRow[0] == row &&
                          (area != AreaField || g.selectionColumn[0] == c);
    const bool destination = area == AreaField && content == Empty &&
                             g.selectedArea != AreaNone && IsDestination(c, row);
    const char* said;
    if (content == Gold) {
        said = selected ? platform::Translate("BoardWords", "Gold marble, selected")
                        : platform::Translate("BoardWords", "Gold marble");
    } else if (content == Teal) {
        said = selected ? platform::Translate("BoardWords", "Teal marble, selected")
                        : platform::Translate("BoardWords", "Teal marble");
    } else if (area == AreaField && g.tokenCount > 0 && HasToken(c, row)) {
        // (Before the first game the token list is not set up yet: no token then.)
        said = destination
                   //: A token the selected marble can land on.
                   ? platform::Translate("BoardWords", "free-marble token, possible move")
                   : platform::Translate("BoardWords", "free-marble token");
    } else {
        said = destination
                   //: An empty cell the selected marble can land on.
                   ? platform::Translate("BoardWords", "empty, possible move")
                   //: A cell with nothing on it (an unused sinkhole reads the same).
                   : platform::Translate("BoardWords", "empty");
    }
    words.Add("%s", said);
    return words.Length();
}

int PlaceWords(int row, int column, char* text, int size) {
    int area, c;
    Words words(text, size);
    if (!BoardCellOf(row, column, &area, &c)) return 0;
    AddPlace(words, area, c, row);
    return words.Length();
}

int StatusWords(char* text, int size) {
    const GameState& g = gGameState;
    Words words(text, size);
    for (int side = SideGold; side <= SideTeal; ++side) {
        const int left = g.marbleCount[side];
        const int score = g.score[side];
        const bool computer = gSettings.ComputerPlayer != 0 && side == SideTeal;
        AddSentence(words,
                    computer
                        //: The side the computer plays: name, colour, score, marbles left (the
                        //: count). The name there is always the computer's ("Computer"), so a
                        //: language need not say it twice.
                        ? platform::Translate("BoardWords",
                                              "%s (%s, the computer): score %d, %d marbles left.",
                                              "%s (%s, the computer): score %d, %d marble left.",
                                              left)
                        //: A side: name, colour, score, marbles left (the count).
                        : platform::Translate("BoardWords", "%s (%s): score %d, %d marbles left.",
                                              "%s (%s): score %d, %d marble left.", left),
                    Name(side), Colour(side), score, left);
    }
    if (NamesTheComputer(Name(g.currentPlayer), ComputerPlays(g.currentPlayer))) {
        //: Whose turn it is, when it is the computer's under its own name "Computer": the
        //: computer as the language says it there ("À l'ordinateur de jouer.").
        AddSentence(words, "%s", platform::Translate("BoardWords", "Computer to move."));
    } else {
        AddSentence(words, platform::Translate("BoardWords", "%s to move."), Name(g.currentPlayer));
    }
    const int first = g.rolled[0], second = g.rolled[1];
    const bool firstUsed = g.die[0] == UsedDie, secondUsed = g.die[1] == UsedDie;
    if (first == 0) {
        AddSentence(words, "%s", platform::Translate("BoardWords", "No dice rolled yet."));
    } else if (firstUsed && secondUsed) {
        //: This turn's dice, both used.
        AddSentence(words, platform::Translate("BoardWords", "Dice %d (used) and %d (used)."),
                    first, second);
    } else if (firstUsed) {
        //: This turn's dice, the first one used.
        AddSentence(words, platform::Translate("BoardWords", "Dice %d (used) and %d."), first,
                    second);
    } else if (secondUsed) {
        //: This turn's dice, the second one used.
        AddSentence(words, platform::Translate("BoardWords", "Dice %d and %d (used)."), first,
                    second);
    } else {
        //: This turn's dice, neither used yet.
        AddSentence(words, platform::Translate("BoardWords", "Dice %d and %d."), first, second);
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
    words.status = StatusWords;
    words.cellRect = CellRectangle;
    platform::CurrentAccess().SetBoardWords(words);
    return 1;
}

TurnListener ListenToTurnWords(TurnListener listener) {
    const TurnListener before = gTurnListener;
    gTurnListener = listener;
    return before;
}

int WireAnnouncer() {
    VANTARO_SEAM_OBSERVERS(VANTARO_SEAM_WIRE)
    return 1;
}
