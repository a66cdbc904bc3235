// Who is ahead: the chance that a side wins, from what every player can see. Where the hidden
// sinkholes lie is never read (a Position does not hold it): a landing on a cell nobody has
// landed on is weighed by the chance of a sinkhole there, the number still hidden over the
// cells not yet landed on.
//
// A finished turn is judged by a small logistic model of the position it leaves, fitted to
// self-play between the planned players (bench/computer/chance_train.cpp writes its weights
// into computer/chance_weights.h). A position with dice still to play is judged by the best
// way to play them, searched as the Strong player searches, each way valued by that model.
// Nothing here draws a random number: the same position always gets the same chance.
#pragma once

#include "rules/position.h"

namespace chances {

// What the model reads of a position at the end of `me`'s turn (the other side rolls next).
constexpr int Features = 7;
void Describe(const Position& q, int me, double x[Features]);

// The chance, 0 to 1, that `me` wins, `me` having just finished its turn: the other side
// rolls next. 1 or 0 once a side has no marbles left.
double AfterTurn(const Position& q, int me);

// The chance, 0 to 1, that the side to move wins, playing the dice it has left as well as it
// can; with both dice spent, AfterTurn for it.
double WinChance(const Position& p);

// One way of playing the rest of a turn, with the chance the mover wins after it.
struct Turn {
    int count;  // 0 when nothing can move; 1 or 2
    Move move[2];
    double chance;
};

// The `most` best different turns of the side to move (two turns that leave the same board
// count once), best first; how many there are.
int BestTurns(const Position& p, Turn* out, int most);

// The chance of a turn as it was chosen: its moves in order (count 0 to 2), the second one
// planned for the first landing as it stands; were the first marble swallowed, the rest of
// the turn is taken to be played as well as it can be. A first move that cannot be played
// gives the chance of the best turn.
double TurnChance(const Position& p, const Move* moves, int count);

}  // namespace chances
