// A game's record: plain UTF-8 text that a person can read and a program can check. The
// game keeps the game in progress and every finished game in it, vantaro-sim writes and
// replays it, and the tests read it, all through this one reader and writer.
//
//     vantaro-record 1
//     date 2026-12-31T23:30:12Z
//     gold person Anna
//     teal strong Computer
//     sinkholes 15
//     seed 1
//     game 1 first 1 rolls 0 3 sinkholes 0,5 2,8 8,4 ...
//     roll 1 4 2
//     random 3383259873
//     move 1 2 15 8 13 8 score 0 0 marbles 10 10 tokens 0
//     ...
//     over 1 score 100 850 clock 95892
//
// The header comes first, in that order, one field a line: the format's version, the moment
// the game began (UTC), then for each side who played it (person, classic, strong or expert)
// and the name shown for it, the number of sinkholes and the generator's state when the game
// was set up. The body is the self-play host's notation, one line for each thing that
// happened: the game set up (its number, the side that begins, the opening roll and the
// sinkholes' cells, or "-"), each roll (side, dice), each move (side, area, column, row,
// destination column and row, then both scores, both marble counts and the tokens on the
// field after it), a side left without moves ("nomoves"), a token that found its gutter
// full ("nofree"), an error reported ("error"), and the ending: "over" (winner, scores,
// the virtual clock, 0 where there is none) or "cap" (cut short by the self-play host). A
// "random" line gives the generator's state just after the line before it: every drawing of
// the dice is followed by one, and a game in progress ends with one, so that a game picked up
// again draws the same dice as if it had never stopped. A record without an ending is a game
// still in progress. Every line ends with a line feed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace record {

constexpr int FormatVersion = 1;

// What a reader takes at most: longer input is refused, never read in full. A capped game
// of 3000 moves with its rolls is under 300 kB.
constexpr std::size_t MaxRecordBytes = 4u << 20;
constexpr std::size_t MaxLineBytes = 512;
constexpr std::size_t MaxNameBytes = 64;
constexpr int MaxSinkholeCells = 50;

// Who played a side.
enum class Player { Person, Classic, Strong, Expert };

const char* PlayerWord(Player player);

struct Header {
    int version = FormatVersion;
    std::string date;  // YYYY-MM-DDTHH:MM:SSZ
    Player player[2] = {Player::Person, Player::Person};
    std::string name[2];
    int sinkholes = 0;
    uint32_t seed = 0;
};

struct Cell {
    int column = 0;
    int row = 0;
};

// The game line: how the game was set up.
struct Setup {
    int number = 1;
    int first = 0;
    int openingRoll[2] = {0, 0};
    std::vector<Cell> sinkholes;
};

enum class Kind { Roll, Random, Move, NoMoves, NoFree, Error, Over, Cap };

struct Event {
    Kind kind = Kind::Roll;
    int line = 0;  // its line in the text it was read from (0 for one made by the program)
    int side = 0;  // Roll, Move, NoMoves, NoFree; the winner of Over
    // Roll: the two dice. Move: area, column, row, destination column, destination row.
    // Error: its number in value[0].
    int value[5] = {0, 0, 0, 0, 0};
    int score[2] = {0, 0};    // Move, Over
    int marbles[2] = {0, 0};  // Move
    int tokens = 0;           // Move
    uint64_t number = 0;      // Random: the state; Over: the clock
};

struct Record {
    Header header;
    Setup setup;
    bool haveSetup = false;  // false only while a game is being set up
    std::vector<Event> events;

    // The ending's event, or nullptr while the game goes on.
    const Event* Ending() const;
};

// What kind of wrong, for a reader who needs no more than that (a player, in their language).
enum class Fault : uint8_t {
    Damaged,     // a line is not as the format has it
    NotARecord,  // the text is no game record at all
    Newer,       // a newer version's format
    CutShort,    // the text ends in the middle of a line or before the game
    NotLegal,    // a line does not follow from the game's rules (the replay's)
};

// Why a text is not a record: the line (from 1; 0 for the text as a whole) and what is wrong.
struct Failure {
    int line = 0;
    std::string message;
    Fault fault = Fault::Damaged;

    // "line N: message", or the message alone for line 0.
    std::string Text() const;
};

// Reads a record. True with `out` filled, or false with `failure` said and `out` untouched.
// Only the text's form is checked here (each line's shape and ranges, the order of the
// header, one game line first, nothing after the ending); whether the moves are those of
// the game's rules is the replay's to say.
bool Parse(std::string_view text, Record& out, Failure& failure);

// The record as text, as Parse reads it.
std::string Format(const Record& record);
// One body line, line feed included.
std::string FormatSetup(const Setup& setup);
std::string FormatEvent(const Event& event);

// The moment `seconds` after the epoch as the header's date, in UTC.
std::string DateText(int64_t seconds);
// The header's date (as Parse accepts it) as seconds after the epoch.
int64_t DateSeconds(std::string_view date);

}  // namespace record
