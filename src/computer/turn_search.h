// The search over the whole turn of the side to move that the planned players and the win
// chances share: every way of playing the dice still to play, on copies of a Position, with
// each landing on a cell nobody has landed on weighed by its chance of a sinkhole. What a
// finished turn is worth is the caller's (the Leaf).
#pragma once

#include <cstring>
#include <limits>

#include "computer/evaluate.h"
#include "computer/planner.h"
#include "rules/position.h"

namespace planner {

constexpr double Lowest = -std::numeric_limits<double>::infinity();

// The die still to play once one is spent, or -1.
inline int RemainingDie(const Position& p) {
    if (p.die[0] >= 1 && p.die[0] <= 6) return 0;
    if (p.die[1] >= 1 && p.die[1] <= 6) return 1;
    return -1;
}

// The lengths a first move may have: each unspent die once (a double counts once).
inline int FirstLengths(const Position& p, int lengths[2]) {
    int n = 0;
    for (int k = 0; k < 2; ++k) {
        const int d = p.die[k];
        if (d < 1 || d > 6) continue;
        if (n == 1 && lengths[0] == d) continue;
        lengths[n++] = d;
    }
    return n;
}

// The legal moves that spend die `d`, in the order the search tries them (the order decides
// ties): marbles in the rules' order, each marble's moves down, right, up, left.
inline int MovesWithDie(const Position& p, int d, Move* out) {
    // The search's place of each of the rules' directions (up, right, down, left).
    constexpr int Rank[Directions] = {2, 1, 0, 3};
    const MoveList all = LegalMoves(p);
    int n = 0;
    for (int i = 0; i < all.count;) {
        // A marble's moves are listed together.
        Move byRank[Directions];
        bool has[Directions] = {};
        int j = i;
        for (; j < all.count && all.move[j].fromColumn == all.move[i].fromColumn &&
               all.move[j].fromRow == all.move[i].fromRow;
             ++j) {
            if (all.move[j].die != d) continue;
            const int rank = Rank[all.move[j].Heading()];
            byRank[rank] = all.move[j];
            has[rank] = true;
        }
        for (int r = 0; r < Directions; ++r) {
            if (has[r]) out[n++] = byRank[r];
        }
        i = j;
    }
    return n;
}

// Calls visit(move) for every first move of the turn: the first die's moves, then the
// second's (a double's once).
template <class Visit>
void ForEachFirstMove(const Position& p, Visit&& visit) {
    int lengths[2];
    const int nl = FirstLengths(p, lengths);
    for (int l = 0; l < nl; ++l) {
        Move moves[MaxMoves];
        const int d = p.die[0] == lengths[l] ? 0 : 1;
        const int n = MovesWithDie(p, d, moves);
        for (int i = 0; i < n; ++i) visit(moves[i]);
    }
}

// The turn search for the side `me`, whatever values its leaves get. `branch`: weigh a
// sinkhole at a landing by playing both outcomes (the player's own turn); without it a
// swallowed marble is only counted as lost (the opponent's replies, where time is short).
template <class Leaf>
struct TurnSearch {
    Leaf& leaf;
    bool branch;
    int64_t work = 0;

    double Value(const Position& q) {
        ++work;
        return leaf(q);
    }

    // The last move of a turn: its landing, with the chance of a sinkhole there.
    double Landing(const Position& q, const Move& m) {
        const double sink = SinkChance(q, m.toColumn, m.toRow);
        Position r = q;
        Apply(r, m, false);
        double v = Value(r);
        if (sink > 0.0) {
            double lost;
            if (branch) {
                Position s = q;
                Apply(s, m, true);
                lost = Value(s);
            } else {
                lost = v - MarbleValue;
            }
            v = (1.0 - sink) * v + sink * lost;
        }
        return v;
    }

    // The rest of the turn after a move: the best use of the remaining die, if any.
    double Rest(const Position& q, Move* second, int* count) {
        *count = 0;
        if (Over(q)) return Value(q);
        const int k = RemainingDie(q);
        if (k < 0) return Value(q);
        Move moves[MaxMoves];
        const int n = MovesWithDie(q, k, moves);
        if (n == 0) return Value(q);  // the turn passes after one move
        double best = Lowest;
        for (int i = 0; i < n; ++i) {
            const double v = Landing(q, moves[i]);
            if (v > best) {
                best = v;
                *second = moves[i];
            }
        }
        *count = 1;
        return best;
    }

    // A move that the rest of the turn may follow.
    double First(const Position& p, const Move& m, Move* second, int* secondCount) {
        const double sink = SinkChance(p, m.toColumn, m.toRow);
        Position q = p;
        Apply(q, m, false);
        double v = Rest(q, second, secondCount);
        if (sink > 0.0) {
            double lost;
            if (branch) {
                Position s = p;
                Apply(s, m, true);
                Move unused{};
                int unusedCount = 0;
                lost = Rest(s, &unused, &unusedCount);
            } else {
                lost = v - MarbleValue;
            }
            v = (1.0 - sink) * v + sink * lost;
        }
        return v;
    }

    // The whole turn still to play, following up only the `keep` first moves whose own
    // positions look best, and every first move that captures or takes a token.
    TurnPlan BestOfSome(const Position& p, int keep) {
        struct Start {
            Move move;
            double value;  // of the position the move leaves, mid-turn
            bool gains;    // it captures or takes a token
        };
        Start starts[MaxMoves];
        int count = 0;
        ForEachFirstMove(p, [&](const Move& move) {
            Position q = p;
            const Outcome out = Apply(q, move, false);
            starts[count++] = Start{move, Value(q), out.captured > 0 || out.collected};
        });
        TurnPlan plan{};
        plan.value = Lowest;
        if (count == 0) {
            plan.value = Value(p);
            plan.work = work;
            return plan;
        }
        bool chosen[MaxMoves];
        for (int i = 0; i < count; ++i) chosen[i] = starts[i].gains;
        // Of the others, the `keep` best; among equals the first found.
        for (int kept = 0; kept < keep; ++kept) {
            int best = -1;
            for (int i = 0; i < count; ++i) {
                if (!chosen[i] && (best < 0 || starts[i].value > starts[best].value)) best = i;
            }
            if (best < 0) break;
            chosen[best] = true;
        }
        for (int i = 0; i < count; ++i) {
            if (!chosen[i]) continue;
            Move second{};
            int secondCount = 0;
            const double v = First(p, starts[i].move, &second, &secondCount);
            if (v > plan.value) {
                plan.value = v;
                plan.count = 1 + secondCount;
                plan.move[0] = starts[i].move;
                plan.move[1] = second;
            }
        }
        plan.work = work;
        return plan;
    }

    // The whole turn still to play.
    TurnPlan Best(const Position& p) {
        TurnPlan plan{};
        plan.value = Lowest;
        ForEachFirstMove(p, [&](const Move& move) {
            Move second{};
            int secondCount = 0;
            const double v = First(p, move, &second, &secondCount);
            if (v > plan.value) {
                plan.value = v;
                plan.count = 1 + secondCount;
                plan.move[0] = move;
                plan.move[1] = second;
            }
        });
        if (plan.count == 0) plan.value = Value(p);
        plan.work = work;
        return plan;
    }
};

// The cells holding a token, whatever order the list has them in.
inline void TokenCells(const Position& p, uint8_t token[FieldColumns][FieldRows]) {
    std::memset(token, 0, sizeof(uint8_t) * FieldCells);
    for (int t = 0; t < p.tokenCount && t < TokenSlots; ++t) {
        const int c = p.tokenColumn[t];
        const int r = p.tokenRow[t];
        if (c >= 0 && c < FieldColumns && r >= 0 && r < FieldRows) token[c][r] = 1;
    }
}

inline bool SameBoard(const Position& a, const Position& b) {
    if (std::memcmp(a.field, b.field, sizeof a.field) != 0 ||
        std::memcmp(a.gutter, b.gutter, sizeof a.gutter) != 0 ||
        std::memcmp(a.landed, b.landed, sizeof a.landed) != 0)
        return false;
    uint8_t ta[FieldColumns][FieldRows];
    uint8_t tb[FieldColumns][FieldRows];
    TokenCells(a, ta);
    TokenCells(b, tb);
    return std::memcmp(ta, tb, sizeof ta) == 0;
}

}  // namespace planner
