// The Strong and Expert players' planning: a search over the whole turn of the side to move,
// on copies of the game's Position played with the rules' own LegalMoves and Apply, never on
// the game itself. A landing on a cell nobody has landed on is a chance: the search weighs
// both outcomes, for it cannot know where the hidden sinkholes lie.
//
// Strong tries every way of playing the dice it has left (each legal move with either die,
// then each legal move with the other), weighs the chance of a sinkhole at every landing on a
// cell nobody has landed on, and keeps the turn whose position evaluates best.
//
// Expert takes Strong's most promising turns and looks one turn further: for each of the 21
// rolls the opponent can get, weighted by its chance, the opponent's best reply (found by
// the same search from the opponent's side), and keeps the turn whose replies leave it best
// off. Its work is bounded by a fixed count, so it plans the same move on every machine.
//
// Master, measured in bench/ and not offered in the game (it is still too slow for the
// computer's pause), looks one roll further: after each of the opponent's two best replies to
// each roll, its own 21 rolls and best turns, and the opponent is taken to choose the reply
// that leaves Master worst off. Judging the replies by the position they leave, as Expert does,
// made it weaker than Expert: the opponent must look as far as Master does.
//
// None draws a random number: ties go to the first turn found, in the rules' scan order.
#pragma once

#include <cstdint>

#include "computer/evaluate.h"
#include "rules/position.h"

namespace planner {

enum class Level { Strong, Expert, Master };

struct TurnPlan {
    int count;     // 0 when the side to move has no move; 1 or 2
    Move move[2];  // move[1] is a forecast only: it is planned again once move[0] has landed
    double value;  // the value the search gave the turn, for the side to move
    int64_t work;  // positions evaluated
};

// The best turn of the side to move in `p`, with the dice it has not spent.
TurnPlan PlanTurn(const Position& p, Level level);

// How a planner looks beyond the turn, as Expert does: Strong's best turns, each followed by
// the opponent's 21 rolls and best replies.
struct LookAhead {
    Weights weights;  // the evaluation's, at every leaf and for Strong's turns
    // How many of Strong's best turns are looked beyond, and the most positions one plan may
    // evaluate (a bound on its time whatever the board; the first turn is always looked at).
    int candidates;
    int64_t work;
    // In the opponent's replies, how many first moves are followed up, besides every capture
    // and every token taken: the rest are judged by the position they leave.
    int replyFirstMoves;
    // 0: a reply is judged by the position it leaves. Otherwise each reply is followed by the
    // mover's own 21 rolls and best turns, this many first moves of each followed up.
    int ownFirstMoves;
    // With the mover's own rolls looked at: how many of the opponent's best replies to each
    // roll are followed, the one that leaves the mover worst off taken (1: its best by the
    // position it leaves).
    int replyCandidates;
    // Quicker ways, at a cost in strength: the mover's own rolls with only the best first
    // moves followed (each length's judged once for all rolls), and the opponent's replies
    // found as its best reply is rather than as Strong finds its turns.
    bool quickOwnRolls;
    bool quickReplies;
};

// The Master's way of looking ahead, and a plan made with any.
LookAhead MasterLookAhead();
TurnPlan PlanAhead(const Position& p, const LookAhead& look);

}  // namespace planner
