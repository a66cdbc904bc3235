// A review of a whole game: for every turn, the chance its mover had of winning with the
// best way to play the dice, the chance the turn as played left, and where the difference is
// large, the turn that was best. Like the hint it works from what every player could see: the
// hidden sinkholes play no part, even once the game is over.
//
// The analysis of a long game takes a while: it runs on as many threads as it is given, tells
// how far it has come, and stops early when asked to.
#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "computer/chances.h"
#include "record/record.h"
#include "rules/position.h"

namespace review {

// A turn lost this much of its mover's chance or more against the best turn is marked.
constexpr double MarkedLoss = 0.05;

// One turn of a game as it was played.
struct Turn {
    Position start;  // as the turn began, its dice rolled
    Move move[2];    // the moves made, in order
    int count;       // 0 to 2
    Position end;    // once they were made (the mover still to move)
};

struct Judgement {
    int mover;
    double best;       // the mover's chance with the best turn
    double played;     // the mover's chance with the turn as it was chosen
    double goldAfter;  // Gold's chance once the turn was over, as it turned out
    chances::Turn bestTurn;
    bool marked;  // best - played >= MarkedLoss
};

struct Analysis {
    std::vector<Judgement> turns;  // one for each turn, in order; none when stopped early
    bool complete = false;         // false when it was stopped early
};

// The turns of a kept game, from its record alone: the board as every player saw it (where
// a marble was swallowed is taken from the marbles the record counts after the move, never
// from the sinkholes it names). False when the record does not follow from the rules as
// far as this can tell: a move that is not legal, or counts that do not match.
bool TurnsOfRecord(const record::Record& game, std::vector<Turn>& turns);

// Judges every turn, on `threads` threads (at least one). `progress`, when given, is called
// with the number of turns judged so far, from whichever thread judged the last of them;
// `stop`, when given and set, ends the work early.
Analysis Analyse(const std::vector<Turn>& turns, int threads,
                 const std::function<void(int judged)>& progress = {},
                 const std::atomic<bool>* stop = nullptr);

}  // namespace review
