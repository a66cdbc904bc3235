// The record's reader and writer: what reads back as it was written, and each kind of damage
// refused with its line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "record/game_text.h"
#include "record/record.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* Header =
    "vantaro-record 1\n"
    "date 2026-01-02T03:04:05Z\n"
    "gold person Ånna Ü\n"
    "teal expert Computer\n"
    "sinkholes 2\n"
    "seed 4294967295\n";

// The text holds one line of each kind, and several of its numbers sit at the edge of their range.
// Since Format must give back the very same bytes, a field that is dropped, reordered or spaced
// differently in either direction fails here.
TEST(RecordFormat, EveryKindOfLineReadsBackAsItWasWritten) {
    // The "sinkholes 2" of the header has to agree with the two cells listed here, and side 1
    // begins because its opening roll of 4 beats 0.
    const std::string text = std::string(Header) +
                             "game 3 first 1 rolls 0 4 sinkholes 14,9 0,0\n"
                             "roll 1 6 1\n"
                             "random 0\n"
                             "move 1 2 15 9 9 9 score 0 100 marbles 10 9 tokens 1\n"
                             "nofree 1\n"
                             "move 0 1 0 0 1 0 score 0 100 marbles 10 9 tokens 1\n"
                             "move 0 3 1 0 1 6 score 50 100 marbles 10 9 tokens 0\n"
                             "nomoves 0\n"
                             "error 7\n"
                             "over 0 score 50 100 clock 18446744073709551615\n";
    record::Record r;
    record::Failure failure;
    ASSERT_TRUE(record::Parse(text, r, failure)) << failure.Text();
    EXPECT_EQ(record::Format(r), text);
    EXPECT_EQ(r.header.name[0], "Ånna Ü");
    EXPECT_EQ(r.header.player[1], record::Player::Expert);
    EXPECT_EQ(r.header.seed, 4294967295u);
    EXPECT_EQ(r.setup.number, 3);
    ASSERT_EQ(r.setup.sinkholes.size(), 2u);
    EXPECT_EQ(r.setup.sinkholes[0].column, 14);
    ASSERT_NE(r.Ending(), nullptr);
    // The clock of the "over" line arrives in the event's number. Its value is 2^64 - 1, so a
    // signed or narrower type on the way would change it.
    EXPECT_EQ(r.Ending()->number, 18446744073709551615ull);
    EXPECT_EQ(r.events[3].line, 11);

    // A whole game of the self-play host, and the same game still in progress.
    const std::string game = Game();
    // The same r is parsed into again, so anything left over from the first record would show in
    // the formatted text.
    ASSERT_TRUE(record::Parse(game, r, failure)) << failure.Text();
    EXPECT_EQ(record::Format(r), game);
    // The cut falls just before a "roll" line, leaving only whole lines; a cut inside a line is
    // refused instead.
    const std::string going = game.substr(0, game.find("roll 1 6 6\n"));
    ASSERT_TRUE(record::Parse(going, r, failure)) << failure.Text();
    EXPECT_EQ(r.Ending(), nullptr);
}

TEST(RecordFormat, ANameMayBeEmptyAndAGameWithoutSinkholesSaysSo) {
    // The space after "gold person" stays although no name follows it, and "-" stands for the
    // empty list of cells.
    const std::string text =
        "vantaro-record 1\ndate 2026-01-02T03:04:05Z\ngold person \nteal person Bo\n"
        "sinkholes 0\nseed 0\ngame 1 first 0 rolls 5 1 sinkholes -\n";
    record::Record r;
    record::Failure failure;
    ASSERT_TRUE(record::Parse(text, r, failure)) << failure.Text();
    EXPECT_EQ(r.header.name[0], "");
    EXPECT_TRUE(r.setup.sinkholes.empty());
    EXPECT_EQ(record::Format(r), text);
}

// One damaged record and the complaint it must bring. A failing line of 0 means that the text as a
// whole is refused, as when it is empty or too large.
struct Damage {
    const char* what;
    int line;             // the line to put in place (0: `text` is the whole record)
    std::string text;     // the line put in its place ("" removes it), or the whole record
    int failingLine;      // the line the reader names
    const char* message;  // a piece of what it says
};

TEST(RecordFormat, DamageIsRefusedWithTheLineThatFails) {
    const std::string game = Game();
    // The shared game has 175 lines, hence 176 for a line added after its ending. The tied roll
    // comes with an empty sinkhole list, yet the tie is what must be reported. The text with the
    // NUL needs its length of 18 given, or the string would stop at the NUL.
    const Damage cases[] = {
        {"empty", 0, "", 0, "empty"},
        {"another file", 1, "[General]", 1, "not a Vantaro game record"},
        {"newer version", 1, "vantaro-record 2", 1, "newer version of Vantaro (format 2"},
        {"version zero", 1, "vantaro-record 0", 1, "version"},
        {"bad date", 2, "date 2026-13-01T00:00:00Z", 2, "YYYY-MM-DD"},
        {"sides swapped", 3, "teal person Player 1", 3, "expected 'gold'"},
        {"unknown player", 4, "teal grandmaster Computer", 4, "person, classic, strong"},
        {"name not UTF-8", 3, "gold person \xC3\x28", 3, "not UTF-8"},
        {"overlong UTF-8", 3, "gold person \xC0\xAF", 3, "not UTF-8"},
        {"name with a tab", 3, "gold person A\tB", 3, "control character"},
        {"name too long", 3, "gold person " + std::string(65, 'x'), 3, "too long"},
        {"too many sinkholes", 5, "sinkholes 51", 5, "from 0 to 50"},
        {"seed too large", 6, "seed 4294967296", 6, "seed"},
        {"seed with a sign", 6, "seed -1", 6, "seed"},
        {"fewer sinkholes", 7, "game 1 first 0 rolls 2 0 sinkholes 0,9 1,7", 7, "has fewer"},
        {"sinkhole off the field", 7,
         "game 1 first 0 rolls 2 0 sinkholes 0,9 1,7 4,8 5,1 7,8 15,9 7,2 2,0", 7, "0-14,0-9"},
        {"sinkholes on one cell", 7,
         "game 1 first 0 rolls 2 0 sinkholes 0,9 1,7 4,8 5,1 7,8 0,9 7,2 2,0", 7, "one cell"},
        {"tied opening roll", 7, "game 1 first 0 rolls 2 2 sinkholes -", 7, "tie"},
        {"wrong side begins", 7,
         "game 1 first 1 rolls 2 0 sinkholes 0,9 1,7 4,8 5,1 7,8 14,9 7,2 2,0", 7, "begins"},
        {"a seventh die", 8, "roll 0 7 3", 8, "from 1 to 6"},
        {"a number with a leading zero", 8, "roll 0 03 3", 8, "not '03'"},
        {"two spaces", 8, "roll 0  3 3", 8, "the first die"},
        {"a word too many", 8, "roll 0 3 3 3", 8, "unexpected '3'"},
        {"unknown line", 8, "undo 0", 8, "unknown line 'undo'"},
        {"a gutter that is not the side's", 10, "move 0 2 15 0 2 0 score 0 0 marbles 9 10 tokens 0",
         10, "not one its side moves from"},
        {"cut short in a move", 10, "move 0 1 0 0 2 0 score 0 0", 10, "marbles"},
        {"a carriage return", 8, "roll 0 3 3\r", 8, "carriage return"},
        {"a line too long", 8, std::string(600, 'x'), 8, "too long"},
        {"after the ending", 0, game + "roll 0 1 1\n", 176, "already ended"},
        {"cut in the middle of a line", 0, game.substr(0, game.size() - 5), 175, "cut short"},
        {"cut in the header", 0, "vantaro-record 1\ndate 2026-01-02T03:04:05Z\n", 2,
         "cut short in its header"},
        {"no game line", 0, Header, 6, "before its game line"},
        {"too large", 0, game + std::string(record::MaxRecordBytes, '\n'), 0, "too large"},
        {"NUL bytes", 0, std::string("vantaro-record 1\0\n", 18), 1, "version"},
    };
    for (const Damage& d : cases) {
        // WithLine works on its own copy of the game, so damage never adds up from one case to the
        // next.
        const std::string text = d.line == 0 ? d.text : WithLine(game, d.line, d.text);
        record::Record r;
        // A mark to find again below: a refused text must leave the caller's record as it was.
        r.header.name[0] = "untouched";
        record::Failure failure;
        EXPECT_FALSE(record::Parse(text, r, failure)) << d.what;
        EXPECT_EQ(failure.line, d.failingLine) << d.what << ": " << failure.Text();
        EXPECT_NE(failure.message.find(d.message), std::string::npos)
            << d.what << ": " << failure.Text();
        EXPECT_EQ(r.header.name[0], "untouched") << d.what;
    }
}

TEST(RecordFormat, DatesAreUtcAndReadBack) {
    EXPECT_EQ(record::DateText(0), "1970-01-01T00:00:00Z");
    // 1798761600 is midnight, and the other 610 seconds make 10 minutes and 10 seconds.
    EXPECT_EQ(record::DateText(1798762210), "2027-01-01T00:10:10Z");
    // Leap days, the turn of a century that is no leap year, and one that is.
    for (const int64_t t : {int64_t{0}, int64_t{1798762210}, int64_t{951782400}, int64_t{951868799},
                            int64_t{4107542400}, int64_t{4107628799}, int64_t{1709251199}}) {
        // Among these are the first and last second of 2000-02-29, both ends of 2100-03-01, the
        // day after 28 February in that year, and the last second of 2024-02-29. The round trip
        // alone would miss a shift common to both functions, which the fixed texts above catch.
        EXPECT_EQ(record::DateSeconds(record::DateText(t)), t) << record::DateText(t);
    }
}

}  // namespace
