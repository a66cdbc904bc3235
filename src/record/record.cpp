/*
 * Turns a game record between text and a Record: six header lines, one game line, then one line
 * for each event. Parse cuts the text at line feeds and gives each line a LineReader, which
 * ReadHeaderLine, ReadSetup or ReadEvent checks word by word, chosen by how far the record has
 * got. The first check to fail fills the caller's Failure and returns false up the whole chain.
 * Format, FormatSetup and FormatEvent write the same line shapes, so a change to a line's words
 * must be made on both sides. Two helpers at the end convert dates to and from seconds since 1970.
 */
#include "record/record.h"

#include <cinttypes>
#include <cstdio>
#include <ctime>

namespace record {

namespace {

constexpr const char* Magic = "vantaro-record";
// The position of a word is the numeric value of its Player: reading casts the index to Player and
// PlayerWord casts back, so the order here must follow the enum.
constexpr const char* PlayerWords[] = {"person", "classic", "strong", "expert"};
// Indexed by side: 0 is gold, 1 is teal, in the header lines as in the events.
constexpr const char* SideWords[] = {"gold", "teal"};

// The words of one line, split at single spaces.
class Words {
  public:
    // Only a view is kept, so the line's text must outlive this object and every word taken from
    // it.
    explicit Words(std::string_view line) : rest_(line) {}

    // Two spaces in a row give an empty word between them: "a  b" yields "a", "" and "b". A line
    // that ends in a space yields one last empty word, and an empty line yields one empty word
    // before this returns false.
    bool Next(std::string_view& word) {
        if (done_) return false;
        const std::size_t space = rest_.find(' ');
        word = rest_.substr(0, space);
        if (space == std::string_view::npos) {
            done_ = true;
        } else {
            rest_.remove_prefix(space + 1);
        }
        return true;
    }
    // True only once a word with no space after it has been taken, so a trailing space still
    // counts as something left over.
    bool AtEnd() const { return done_; }
    // What is left after the words taken so far, spaces included.
    std::string_view Rest() const { return done_ ? std::string_view() : rest_; }

  private:
    std::string_view rest_;
    bool done_ = false;
};

// Reads plain decimal digits, with no sign and no spaces, up to and including `limit`. On failure
// `value` keeps what it had. Twenty digits are enough for the largest 64-bit number.
bool Number(std::string_view word, uint64_t limit, uint64_t& value) {
    if (word.empty() || word.size() > 20) return false;
    if (word.size() > 1 && word[0] == '0') return false;  // one spelling for each number
    uint64_t v = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Both tests come before the arithmetic they guard, so `v` can neither pass the limit nor
        // wrap. With limit 14 and "15": v is 1, not above 14 / 10, and becomes 10; then 5 is more
        // than 14 - 10, so the word is refused.
        if (v > limit / 10) return false;
        v *= 10;
        if (digit > limit - v) return false;
        v += digit;
    }
    value = v;
    return true;
}

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte must lie inside the text, or the loop below would read past
        // its end.
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: for C3 A9 the code starts as 3 and becomes 3 *
            // 64 + 0x29 = 0xE9.
            code = (code << 6) | (t & 0x3F);
        }
        // Overlong forms, surrogates and what lies past the last code point are not UTF-8.
        if ((extra == 1 && code < 0x80) || (extra == 2 && code < 0x800) ||
            (extra == 3 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

bool ValidDate(std::string_view d) {
    // YYYY-MM-DDTHH:MM:SSZ
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
    if (d.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // A 'd' in the shape stands for one digit; every other character must match exactly. This
        // has to pass before `two` does its arithmetic, which relies on digits at its places.
        if (shape[i] == 'd' ? (d[i] < '0' || d[i] > '9') : d[i] != shape[i]) return false;
    }
    auto two = [&](std::size_t at) { return (d[at] - '0') * 10 + (d[at + 1] - '0'); };
    // Hours, minutes and seconds need no lower bound, being made of digits. Second 60 is allowed
    // for a leap second.
    return two(5) >= 1 && two(5) <= 12 && two(8) >= 1 && two(8) <= 31 && two(11) <= 23 &&
           two(14) <= 59 && two(17) <= 60;
}

// Reads a line's words against a list of expectations, reporting the first that fails.
class LineReader {
  public:
    // The failure is held by reference, so what Fail writes reaches the caller of Parse directly.
    LineReader(std::string_view line, Failure& failure, int number)
        : words_(line), failure_(failure), number_(number) {}

    bool Keyword(std::string_view expected) {
        std::string_view w;
        if (!words_.Next(w)) return Fail(std::string("expected '") + std::string(expected) + "'");
        if (w != expected) {
            return Fail("expected '" + std::string(expected) + "', found '" + Shown(w) + "'");
        }
        return true;
    }
    // `low` and `high` must not be negative, as both are compared as unsigned numbers. `value` is
    // written only when the word is in range.
    bool Int(const char* what, int low, int high, int& value) {
        std::string_view w;
        uint64_t v = 0;
        if (!words_.Next(w)) return Fail(std::string(what) + " is missing");
        if (!Number(w, static_cast<uint64_t>(high), v) || v < static_cast<uint64_t>(low)) {
            return Fail(std::string(what) + " must be a whole number from " +
                        std::to_string(low) + " to " + std::to_string(high) + ", not '" +
                        Shown(w) + "'");
        }
        value = static_cast<int>(v);
        return true;
    }
    bool Big(const char* what, uint64_t high, uint64_t& value) {
        std::string_view w;
        if (!words_.Next(w)) return Fail(std::string(what) + " is missing");
        if (!Number(w, high, value)) {
            return Fail(std::string(what) + " must be a whole number up to " +
                        std::to_string(high) + ", not '" + Shown(w) + "'");
        }
        return true;
    }
    // An empty word, left by a doubled or trailing space, counts as missing.
    bool Word(const char* what, std::string_view& value) {
        if (!words_.Next(value) || value.empty()) return Fail(std::string(what) + " is missing");
        return true;
    }
    // Called after a line's last expected word, so that extra words, or even one trailing space,
    // make the line fail.
    bool End() {
        if (!words_.AtEnd()) return Fail("unexpected '" + Shown(words_.Rest()) + "' at the end");
        return true;
    }
    // For lines whose length is not fixed: the list of sinkholes and the free text of a name.
    Words& words() { return words_; }

    // Returns false in every case, so that a check can report and give up in one `return`.
    bool Fail(std::string message, Fault fault = Fault::Damaged) {
        failure_.line = number_;
        failure_.message = std::move(message);
        failure_.fault = fault;
        return false;
    }

  private:
    // A piece of the damaged line, short and printable, for the message.
    static std::string Shown(std::string_view w) {
        std::string out;
        // At most 24 bytes are shown, and control characters become '?', so a damaged line cannot
        // upset the display of the message.
        for (const char c : w.substr(0, 24)) {
            const unsigned char u = static_cast<unsigned char>(c);
            out += (u < 0x20 || u == 0x7F) ? '?' : c;
        }
        if (w.size() > 24) out += "...";
        return out;
    }

    Words words_;
    Failure& failure_;
    int number_;
};

bool ReadSide(LineReader& in, int& side) {
    return in.Int("the side", 0, 1, side);
}

// Takes a word already read, because the caller must first see whether it is "-". "3,7" gives
// column 3, row 7; a second comma falls into the row's part and is refused there as no digit.
bool ReadCell(LineReader& in, std::string_view word, Cell& cell) {
    const std::size_t comma = word.find(',');
    uint64_t c = 0, r = 0;
    if (comma == std::string_view::npos || !Number(word.substr(0, comma), 14, c) ||
        !Number(word.substr(comma + 1), 9, r)) {
        return in.Fail("a sinkhole must be a cell 'column,row' (0-14,0-9), not '" +
                       std::string(word.substr(0, 24)) + "'");
    }
    cell.column = static_cast<int>(c);
    cell.row = static_cast<int>(r);
    return true;
}

// Fills `setup` as it goes, so a failure leaves it half written; Parse reads into a record of its
// own that it then drops.
bool ReadSetup(LineReader& in, int sinkholes, Setup& setup) {
    if (!in.Keyword("game") || !in.Int("the game's number", 1, 1000000000, setup.number) ||
        !in.Keyword("first") || !ReadSide(in, setup.first) || !in.Keyword("rolls") ||
        !in.Int("Gold's opening roll", 0, 5, setup.openingRoll[0]) ||
        !in.Int("Teal's opening roll", 0, 5, setup.openingRoll[1]) || !in.Keyword("sinkholes"))
        return false;
    if (setup.openingRoll[0] == setup.openingRoll[1]) {
        return in.Fail("the opening roll cannot be a tie");
    }
    // With rolls 2 and 5 the line must say first 1; with 5 and 2, first 0. The tie is refused
    // beforehand, since this test would take it as a win for side 0.
    if (setup.first != (setup.openingRoll[1] > setup.openingRoll[0] ? 1 : 0)) {
        return in.Fail("the side that begins is not the one with the higher opening roll");
    }
    std::string_view word;
    if (!in.Word("the sinkholes", word)) return false;
    setup.sinkholes.clear();
    // A lone "-" stands for an empty list, so the word after the keyword is required even when
    // there are no sinkholes.
    if (word == "-") {
        if (sinkholes != 0) return in.Fail("the header has sinkholes but this game has none");
        return in.End();
    }
    // One flag for each cell; ReadCell's limits of 14 and 9 keep the indexes inside the array.
    bool taken[15][10] = {};
    for (;;) {
        Cell cell;
        if (!ReadCell(in, word, cell)) return false;
        if (taken[cell.column][cell.row]) return in.Fail("two sinkholes on one cell");
        taken[cell.column][cell.row] = true;
        setup.sinkholes.push_back(cell);
        // Stops at the first cell too many: if the header says 2 and the line lists 4, the third
        // ends the loop. One extra is enough for the message below to say "has more".
        if (static_cast<int>(setup.sinkholes.size()) > sinkholes) break;
        if (!in.words().Next(word)) break;
    }
    if (static_cast<int>(setup.sinkholes.size()) != sinkholes) {
        return in.Fail("the header says " + std::to_string(sinkholes) + " sinkholes, this line " +
                       (static_cast<int>(setup.sinkholes.size()) > sinkholes ? "has more"
                                                                            : "has fewer"));
    }
    return in.End();
}

bool ReadMove(LineReader& in, Event& e) {
    e.kind = Kind::Move;
    // The order of the calls is the order of the words, and the first failure skips the rest.
    // `value` holds area, column, row, destination column and destination row; a marble may start
    // from column 15 but not end there.
    if (!ReadSide(in, e.side) || !in.Int("the area", 1, 3, e.value[0]) ||
        !in.Int("the column", 0, 15, e.value[1]) || !in.Int("the row", 0, 9, e.value[2]) ||
        !in.Int("the destination column", 0, 14, e.value[3]) ||
        !in.Int("the destination row", 0, 9, e.value[4]) || !in.Keyword("score") ||
        !in.Int("Gold's score", 0, 100000000, e.score[0]) ||
        !in.Int("Teal's score", 0, 100000000, e.score[1]) || !in.Keyword("marbles") ||
        !in.Int("Gold's marbles", 0, 99, e.marbles[0]) ||
        !in.Int("Teal's marbles", 0, 99, e.marbles[1]) || !in.Keyword("tokens") ||
        !in.Int("the tokens", 0, 20, e.tokens))
        return false;
    // The gutter a marble comes from is its own side's, where the column is fixed.
    const int area = e.value[0];
    // Area 1 belongs to side 0 and has column 0, area 2 belongs to side 1 and has column 15, and
    // area 3 is open to both sides in columns 0 to 14. So side 1, area 2, column 15 passes, while
    // side 0 with area 2 is refused.
    if ((area == 1 && (e.side != 0 || e.value[1] != 0)) ||
        (area == 2 && (e.side != 1 || e.value[1] != 15)) || (area == 3 && e.value[1] > 14)) {
        return in.Fail("the marble's place is not one its side moves from");
    }
    return in.End();
}

// The keyword has already been taken from `in`, so each branch reads on from the second word.
// Fields that a kind does not use are left untouched.
bool ReadEvent(LineReader& in, std::string_view keyword, Event& e) {
    if (keyword == "roll") {
        e.kind = Kind::Roll;
        return ReadSide(in, e.side) && in.Int("the first die", 1, 6, e.value[0]) &&
               in.Int("the second die", 1, 6, e.value[1]) && in.End();
    }
    if (keyword == "random") {
        e.kind = Kind::Random;
        // Shares the 64-bit `number` field with the clock of an "over" line, but is held to 32
        // bits here.
        return in.Big("the generator's state", UINT32_MAX, e.number) && in.End();
    }
    if (keyword == "move") return ReadMove(in, e);
    if (keyword == "nomoves" || keyword == "nofree") {
        e.kind = keyword == "nomoves" ? Kind::NoMoves : Kind::NoFree;
        return ReadSide(in, e.side) && in.End();
    }
    if (keyword == "error") {
        e.kind = Kind::Error;
        return in.Int("the error's number", 0, 9999, e.value[0]) && in.End();
    }
    if (keyword == "over") {
        e.kind = Kind::Over;
        return ReadSide(in, e.side) && in.Keyword("score") &&
               in.Int("Gold's score", 0, 100000000, e.score[0]) &&
               in.Int("Teal's score", 0, 100000000, e.score[1]) && in.Keyword("clock") &&
               in.Big("the clock", UINT64_MAX, e.number) && in.End();
    }
    if (keyword == "cap") {
        e.kind = Kind::Cap;
        return in.End();
    }
    return in.Fail("unknown line '" + std::string(keyword.substr(0, 24)) + "'");
}

// `index` counts the lines from 0, and the order of the cases is the order of the header. The seed
// is the default case, so the caller must stop at HeaderLines.
bool ReadHeaderLine(LineReader& in, int index, Header& h) {
    switch (index) {
        case 0: {
            std::string_view magic;
            if (!in.Word("the first word", magic)) return false;
            // A fault of its own, so that a foreign file can be told from a damaged record.
            if (magic != Magic) return in.Fail("this is not a Vantaro game record", Fault::NotARecord);
            std::string_view word;
            if (!in.Word("the format's version", word)) return false;
            uint64_t version = 0;
            if (!Number(word, 1000000, version) || version < 1) {
                return in.Fail("the format's version must be a whole number, not '" +
                               std::string(word.substr(0, 24)) + "'");
            }
            // Tested before End, so that a later format with more words on this line is still
            // reported as newer and not as damaged.
            if (version > static_cast<uint64_t>(FormatVersion)) {
                return in.Fail("the record was made by a newer version of Vantaro (format " +
                                   std::to_string(version) + "; this one reads format " +
                                   std::to_string(FormatVersion) + ")",
                               Fault::Newer);
            }
            h.version = static_cast<int>(version);
            return in.End();
        }
        case 1: {
            std::string_view date;
            if (!in.Keyword("date") || !in.Word("the date", date)) return false;
            if (!ValidDate(date)) return in.Fail("the date must be YYYY-MM-DDTHH:MM:SSZ");
            h.date = std::string(date);
            return in.End();
        }
        case 2:
        case 3: {
            const int side = index - 2;
            std::string_view who;
            if (!in.Keyword(SideWords[side]) || !in.Word("who played", who)) return false;
            int found = -1;
            for (int i = 0; i < 4; ++i) {
                if (who == PlayerWords[i]) found = i;
            }
            if (found < 0) {
                return in.Fail("who played must be person, classic, strong or expert, not '" +
                               std::string(who.substr(0, 24)) + "'");
            }
            // The name is everything after the player's word, so it may contain spaces or be
            // empty. Its limit counts bytes, not characters.
            const std::string_view name = in.words().Rest();
            if (name.size() > MaxNameBytes) return in.Fail("the name is too long");
            if (!ValidUtf8(name)) return in.Fail("the name is not UTF-8");
            for (const char c : name) {
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    return in.Fail("the name holds a control character");
                }
            }
            h.player[side] = static_cast<Player>(found);
            h.name[side] = std::string(name);
            // No call to End here: Rest takes nothing from the words, so End would refuse any line
            // with a name.
            return true;
        }
        case 4:
            return in.Keyword("sinkholes") &&
                   in.Int("the number of sinkholes", 0, MaxSinkholeCells, h.sinkholes) &&
                   in.End();
        default: {
            uint64_t seed = 0;
            if (!in.Keyword("seed") || !in.Big("the seed", UINT32_MAX, seed) || !in.End())
                return false;
            // Big has already held the seed to 32 bits, so the cast loses nothing.
            h.seed = static_cast<uint32_t>(seed);
            return true;
        }
    }
}

// Must equal the number of lines ReadHeaderLine knows; Parse takes the line after these as the
// game line.
constexpr int HeaderLines = 6;

void AppendNumber(std::string& out, uint64_t v) {
    out += std::to_string(v);
}

}  // namespace

const char* PlayerWord(Player player) {
    return PlayerWords[static_cast<int>(player)];
}

// Null while the game is unfinished. Looking at the last event is enough for a parsed record,
// since Parse accepts nothing after an ending. The pointer leads into `events` and lasts only
// until that list changes.
const Event* Record::Ending() const {
    if (events.empty()) return nullptr;
    const Event& last = events.back();
    return last.kind == Kind::Over || last.kind == Kind::Cap ? &last : nullptr;
}

std::string Failure::Text() const {
    return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

// `out` is changed only on success, while `failure` is cleared at the start of each call.
bool Parse(std::string_view text, Record& out, Failure& failure) {
    failure = Failure{};
    if (text.size() > MaxRecordBytes) {
        failure.message = "the file is too large to be a game record";
        return false;
    }
    if (text.empty()) {
        failure.message = "the file is empty";
        return false;
    }
    Record r;
    int number = 0;
    bool ended = false;
    std::size_t at = 0;
    while (at < text.size()) {
        ++number;
        const std::size_t feed = text.find('\n', at);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed;
        const std::string_view line = text.substr(at, end - at);
        LineReader in(line, failure, number);
        if (line.size() > MaxLineBytes) return in.Fail("the line is too long");
        // Every line needs its line feed, the last one too. Without this rule a file cut off
        // inside "seed 1234" could pass as "seed 12".
        if (feed == std::string_view::npos) {
            return in.Fail("the record is cut short in the middle of this line", Fault::CutShort);
        }
        // Lines end in a bare line feed, so a file saved with CR LF endings fails at its first
        // line.
        if (line.find('\r') != std::string_view::npos) {
            return in.Fail("the line holds a carriage return");
        }
        at = feed + 1;
        if (number <= HeaderLines) {
            if (!ReadHeaderLine(in, number - 1, r.header)) return false;
            continue;
        }
        if (!r.haveSetup) {
            if (!ReadSetup(in, r.header.sinkholes, r.setup)) return false;
            r.haveSetup = true;
            continue;
        }
        // Nothing may follow an "over" or "cap" line, not even an empty line.
        if (ended) return in.Fail("the game has already ended");
        std::string_view keyword;
        if (!in.Word("the line's first word", keyword)) return false;
        Event e;
        e.line = number;
        if (!ReadEvent(in, keyword, e)) return false;
        ended = e.kind == Kind::Over || e.kind == Kind::Cap;
        r.events.push_back(e);
    }
    // Reached when the text ends cleanly between two lines but too early: after 3 lines the header
    // is incomplete, after 6 only the game line is absent. A record with a game line and no ending
    // is accepted.
    if (!r.haveSetup) {
        failure.line = number;
        failure.message = number < HeaderLines ? "the record is cut short in its header"
                                               : "the record is cut short before its game line";
        failure.fault = Fault::CutShort;
        return false;
    }
    out = std::move(r);
    return true;
}

// Writes what ReadSetup accepts, such as "game 1 first 1 rolls 2 5 sinkholes 3,7", with "-" for an
// empty list.
std::string FormatSetup(const Setup& s) {
    std::string out = "game " + std::to_string(s.number) + " first " + std::to_string(s.first) +
                      " rolls " + std::to_string(s.openingRoll[0]) + " " +
                      std::to_string(s.openingRoll[1]) + " sinkholes";
    if (s.sinkholes.empty()) out += " -";
    for (const Cell& c : s.sinkholes) {
        out += " " + std::to_string(c.column) + "," + std::to_string(c.row);
    }
    out += '\n';
    return out;
}

std::string FormatEvent(const Event& e) {
    // snprintf keeps within this buffer and would cut a longer line, line feed included, so
    // MaxLineBytes must stay above the longest event line.
    char line[MaxLineBytes];
    switch (e.kind) {
        case Kind::Roll:
            std::snprintf(line, sizeof line, "roll %d %d %d\n", e.side, e.value[0], e.value[1]);
            break;
        case Kind::Random:
            std::snprintf(line, sizeof line, "random %" PRIu64 "\n", e.number);
            break;
        case Kind::Move:
            std::snprintf(line, sizeof line,
                          "move %d %d %d %d %d %d score %d %d marbles %d %d tokens %d\n", e.side,
                          e.value[0], e.value[1], e.value[2], e.value[3], e.value[4], e.score[0],
                          e.score[1], e.marbles[0], e.marbles[1], e.tokens);
            break;
        case Kind::NoMoves:
            std::snprintf(line, sizeof line, "nomoves %d\n", e.side);
            break;
        case Kind::NoFree:
            std::snprintf(line, sizeof line, "nofree %d\n", e.side);
            break;
        case Kind::Error:
            std::snprintf(line, sizeof line, "error %d\n", e.value[0]);
            break;
        case Kind::Over:
            std::snprintf(line, sizeof line, "over %d score %d %d clock %" PRIu64 "\n", e.side,
                          e.score[0], e.score[1], e.number);
            break;
        case Kind::Cap:
            std::snprintf(line, sizeof line, "cap\n");
            break;
    }
    return line;
}

// Values are written as they stand, without the checks Parse makes. An empty name leaves a space
// at the end of its line, which reads back as an empty name.
std::string Format(const Record& r) {
    const Header& h = r.header;
    std::string out = std::string(Magic) + " " + std::to_string(h.version) + "\n";
    out += "date " + h.date + "\n";
    for (int side = 0; side < 2; ++side) {
        out += std::string(SideWords[side]) + " " + PlayerWord(h.player[side]) + " " +
               h.name[side] + "\n";
    }
    out += "sinkholes " + std::to_string(h.sinkholes) + "\n";
    out += "seed ";
    AppendNumber(out, h.seed);
    out += "\n";
    // The header alone is a valid beginning for a file, but Parse reports it as cut short until
    // the game line follows.
    if (!r.haveSetup) return out;
    out += FormatSetup(r.setup);
    for (const Event& e : r.events) out += FormatEvent(e);
    return out;
}

// Expects the shape that ValidDate checks, and does not test for digits itself. A shorter text is
// not read past its end; the absent digits are simply left out.
int64_t DateSeconds(std::string_view date) {
    const auto number = [&date](std::size_t at, std::size_t digits) {
        int64_t n = 0;
        for (std::size_t i = at; i < at + digits && i < date.size(); ++i)
            n = n * 10 + (date[i] - '0');
        return n;
    };
    int64_t year = number(0, 4);
    const int64_t month = number(5, 2), day = number(8, 2);
    // Days from 1970-01-01 to the civil date, the year taken to begin in March.
    year -= month <= 2 ? 1 : 0;
    // Rounds down for negative years too, so that the year within the 400-year era is always 0 to
    // 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Months count from March as 0, which puts the leap day at the year's end. The fraction gives
    // the days before the month: for April, (153 * 1 + 2) / 5 = 31.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 moves day 0 to 1970-01-01. That date becomes year 1969,
    // era 4, year of era 369, day of year 306 and day of era 135080: 584388 + 135080 - 719468 = 0.
    const int64_t days = era * 146097 + dayOfEra - 719468;
    return days * 86400 + number(11, 2) * 3600 + number(14, 2) * 60 + number(17, 2);
}

std::string DateText(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // Gives UTC, as the closing "Z" says, whatever the machine's time zone; the result goes into
    // `parts` and not into a shared buffer.
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace record
