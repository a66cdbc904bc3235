/*
 * Runs the vantaro-sim program as a separate process and checks the text it prints. RunSim brings
 * back the exit code and both output streams, Lines cuts text into lines, and CheckRecord walks
 * those lines once as a small state machine. A game line resets the per-game state, later lines
 * are judged against it and advance it, and the first broken rule ends the walk with its message.
 */
#include "sim_run.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>

#include "support/process.h"

// The program's path goes in front of the caller's arguments, so callers give options only.
SimRun RunSim(const std::vector<std::string>& args, long fileSizeLimit) {
    std::vector<std::string> argv = {VANTARO_SIM_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessOptions options;
    options.fileSizeLimit = fileSizeLimit;
    const ProcessResult run = RunProcess(argv, options);
    return SimRun{run.exitCode, run.out, run.err};
}

// A final line end adds no empty last line: "a\nb" and "a\nb\n" both give two lines. That is why
// CheckRecord looks at the last character itself.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string CheckRecord(const std::string& record, int endings, int sinkholes, int cap,
                        RecordShape* shapeOut) {
    // Built once and kept between calls. Each pattern has to match a whole line, so a single
    // trailing space puts a line outside the grammar.
    static const std::regex game(
        R"(game (\d+) first ([01]) rolls ([0-5]) ([0-5]) sinkholes (-|\d+,\d+( \d+,\d+)*))");
    static const std::regex roll(R"(roll ([01]) ([1-6]) ([1-6]))");
    static const std::regex move(
        R"(move ([01]) ([123]) (\d+) (\d+) (\d+) (\d+) score (\d+) (\d+) marbles (\d+) (\d+) tokens (\d+))");
    static const std::regex side(R"((nomoves|nofree) ([01]))");
    static const std::regex error(R"(error (\d+))");
    static const std::regex over(R"(over ([01]) score (\d+) (\d+) clock (\d+))");

    RecordShape shape;
    const std::vector<std::string> lines = Lines(record);
    if (!record.empty() && record.back() != '\n') return "the record does not end with a line end";
    int rollSide = -1;    // side of the last roll in this game
    int firstSide = -1;   // the opening roll's winner
    int gameMoves = 0;    // move lines of the current game
    int movesAtWait = 0;  // move lines of the game before its latest Gold move
    // Tells "Gold has not moved" from "Gold moved when the count was 0"; without it a cap of 0
    // would fail even when no Gold move was made.
    bool sawGold = false;
    // Not reset by a game line, so the clock is compared across games too.
    long long lastClock = 0;
    bool ended = true;  // the previous game's end allows a new game line
    int endingsSeen = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        const std::string where = " (line " + std::to_string(i + 1) + ": '" + l + "')";
        // Tested before the line is parsed, so even a well-formed line is refused here.
        if (endingsSeen == endings) return "lines after the last ending" + where;
        std::smatch m;
        if (std::regex_match(l, m, game)) {
            if (!ended) return "a new game without an ending or an error before it" + where;
            if (std::stoi(m[1]) != shape.games + 1) return "games not numbered in order" + where;
            ++shape.games;
            firstSide = std::stoi(m[2]);
            const int a = std::stoi(m[3]);
            const int b = std::stoi(m[4]);
            // The second number belongs to side 1: "rolls 2 5" needs "first 1", "rolls 5 2" needs
            // "first 0", and a tie is refused.
            if (a == b || firstSide != (b > a ? 1 : 0))
                return "opening roll and first side disagree" + where;
            std::set<std::string> cells;
            const std::string list = m[5];
            if (list != "-") {
                std::istringstream in(list);
                std::string cell;
                while (in >> cell) {
                    const int c = std::stoi(cell.substr(0, cell.find(',')));
                    const int r = std::stoi(cell.substr(cell.find(',') + 1));
                    if (c > 14 || r > 9) return "sinkhole off the field" + where;
                    cells.insert(cell);
                }
            }
            // A place listed twice counts once in the set and so falls short of the number. The
            // "-" list leaves the set empty, which fits only 0 sinkholes.
            if (static_cast<int>(cells.size()) != sinkholes)
                return "wrong number of distinct sinkholes" + where;
            // With -1 a move before any roll matches no side, and the next roll is known to be the
            // game's first.
            rollSide = -1;
            gameMoves = 0;
            movesAtWait = 0;
            sawGold = false;
            ended = false;
        } else if (std::regex_match(l, m, roll)) {
            if (shape.games == 0) return "a roll before the first game" + where;
            const int s = std::stoi(m[1]);
            if (rollSide == -1 && s != firstSide)
                return "the first roll is not the winner's" + where;
            rollSide = s;
        } else if (std::regex_match(l, m, move)) {
            const int s = std::stoi(m[1]);
            if (s != rollSide) return "a move by a side that has not rolled" + where;
            if (s == 0) {
                // Taken before the count goes up, so it is the number of moves already made when
                // Gold chose this one.
                movesAtWait = gameMoves;
                sawGold = true;
            }
            ++gameMoves;
            ++shape.moves;
            const int area = std::stoi(m[2]);
            if ((s == 0 && area == 2) || (s == 1 && area == 1))
                return "a move from the other gutter" + where;
        } else if (std::regex_match(l, m, side)) {
            if (m[1] == "nomoves") {
                ++shape.noMoves;
            } else {
                ++shape.noFree;
            }
        } else if (std::regex_match(l, m, error)) {
            ++shape.errors;
            // Not counted as an ending, so a record can hold more games than endings.
            ended = true;  // the computer's error: the host starts a new game
        } else if (std::regex_match(l, m, over)) {
            const long long clock = std::stoll(m[4]);
            if (clock < lastClock) return "the clock ran backwards" + where;
            lastClock = clock;
            ++shape.overs;
            ++endingsSeen;
            ended = true;
        } else if (l == "cap") {
            if (gameMoves < cap) return "a cap before the game had its moves" + where;
            // With a cap of 12, a last Gold move made after 11 moves is fine, but one made after
            // 12 means the game went on past a wait where it should have stopped.
            if (sawGold && movesAtWait >= cap)
                return "the cap came later than the first chance" + where;
            ++shape.caps;
            ++endingsSeen;
            ended = true;
        } else {
            return "a line outside the record's grammar" + where;
        }
    }
    if (endingsSeen != endings) {
        return "the record has " + std::to_string(endingsSeen) + " endings, not " +
               std::to_string(endings);
    }
    // Filled in only when the whole record holds; on a failure the caller's shape keeps its old
    // values.
    if (shapeOut != nullptr) *shapeOut = shape;
    return "";
}
