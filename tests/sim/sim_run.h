// Runs the vantaro-sim program and reads its record back, for the tests of its contract.
#pragma once

#include <string>
#include <vector>

struct SimRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs vantaro-sim with the arguments and waits for it. A `fileSizeLimit` above 0 lets no
// file of the run grow beyond that many bytes (RLIMIT_FSIZE, the signal ignored): every write
// past it fails, as on a full disk.
SimRun RunSim(const std::vector<std::string>& args, long fileSizeLimit = 0);

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// What a well-formed record says about itself.
struct RecordShape {
    int games = 0;    // game lines
    int overs = 0;    // endings by game-over
    int caps = 0;     // endings by the cap
    int moves = 0;    // move lines
    int errors = 0;   // error lines
    int noMoves = 0;  // nomoves lines
    int noFree = 0;   // nofree lines
};

// Checks every line against the record's grammar and the order of events a game can have:
// games numbered from 1 with consecutive numbers; the side of each move is the side of the
// last roll; the opening roll's winner rolls first; `sinkholes` places per game line, all
// distinct; a cap only once the game has `cap` moves, and at the first chance; the clock never
// runs backwards; the record ends with its `endings`-th ending. Returns "" when it holds, else
// what is wrong and where.
std::string CheckRecord(const std::string& record, int endings, int sinkholes, int cap,
                        RecordShape* shape = nullptr);
