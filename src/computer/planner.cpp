#include "computer/planner.h"

#include <cstring>
#include <limits>

#include "computer/evaluate.h"
#include "computer/turn_search.h"

namespace planner {

namespace {

// Expert: 6 or 8 candidates made it no stronger against Strong over 420 games, only slower.
const LookAhead kExpert{Weights{}, 4, 200000, 6, 0, 1, false, false};

struct StaticLeaf {
    int me;
    const Weights& weights;
    double operator()(const Position& q) const { return Evaluate(q, me, weights); }
};

TurnPlan PlanStrong(const Position& p) {
    const Weights defaults{};
    StaticLeaf leaf{p.currentPlayer, defaults};
    TurnSearch<StaticLeaf> search{leaf, true};
    return search.Best(p);
}

// One way to finish the turn, as Strong values it, for Expert to look at further.
struct Line {
    Move move[2];
    int count;
    double value;     // Strong's value of the line, sinkholes weighed
    double survives;  // the chance that no landing of the line is swallowed
};

// The best lines, best first; among equal values the one found first goes first.
constexpr int KeptLines = 16;
struct BestLines {
    Line line[KeptLines];
    int count = 0;

    void Offer(const Line& l) {
        if (count == KeptLines && !(l.value > line[count - 1].value)) return;
        int at = count < KeptLines ? count++ : count - 1;
        while (at > 0 && l.value > line[at - 1].value) {
            line[at] = line[at - 1];
            --at;
        }
        line[at] = l;
    }
};

// Strong's best lines of the turn, each with its value.
void StrongLines(const Position& p, const Weights& weights, BestLines& lines, int64_t& work) {
    StaticLeaf leaf{p.currentPlayer, weights};
    TurnSearch<StaticLeaf> search{leaf, true};
    ForEachFirstMove(p, [&](const Move& m) {
        const double sink = SinkChance(p, m.toColumn, m.toRow);
        double sunk = 0.0;
        if (sink > 0.0) {
            Position s = p;
            Apply(s, m, true);
            Move unused{};
            int unusedCount = 0;
            sunk = search.Rest(s, &unused, &unusedCount);
        }
        Position q = p;
        Apply(q, m, false);
        const int k = Over(q) ? -1 : RemainingDie(q);
        Move seconds[MaxMoves];
        const int n2 = k < 0 ? 0 : MovesWithDie(q, k, seconds);
        if (n2 == 0) {
            const double v = search.Value(q);
            lines.Offer(Line{{m, Move{}}, 1, (1.0 - sink) * v + sink * sunk, 1.0 - sink});
            return;
        }
        for (int j = 0; j < n2; ++j) {
            const double v = search.Landing(q, seconds[j]);
            const double sink2 = SinkChance(q, seconds[j].toColumn, seconds[j].toRow);
            lines.Offer(Line{{m, seconds[j]},
                             2,
                             (1.0 - sink) * v + sink * sunk,
                             (1.0 - sink) * (1.0 - sink2)});
        }
    });
    work += search.work;
}

// The chance that no landing of a planned turn is swallowed; `q` is left as the turn leaves
// it then.
double PlayedSafely(Position& q, const TurnPlan& plan) {
    double survives = 1.0;
    for (int i = 0; i < plan.count; ++i) {
        survives *= 1.0 - SinkChance(q, plan.move[i].toColumn, plan.move[i].toRow);
        Apply(q, plan.move[i], false);
    }
    return survives;
}

// What `q` is worth to `me`, who rolls next: the average over its 21 rolls of its best turn,
// each searched as the opponent's best reply is.
double ValueOfOwnRollInFull(const Position& q, int me, const LookAhead& look, int64_t& work) {
    double sum = 0.0;
    for (int a = 1; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) {
            Position r = q;
            r.currentPlayer = me;
            r.die[0] = a;
            r.die[1] = b;
            StaticLeaf leaf{me, look.weights};
            TurnSearch<StaticLeaf> search{leaf, false};
            const TurnPlan turn = search.BestOfSome(r, look.ownFirstMoves);
            work += search.work;
            sum += (a == b ? 1.0 : 2.0) / 36.0 * turn.value;
        }
    }
    return sum;
}

// The same, quicker: of each roll's first moves only the `ownFirstMoves` whose own positions look best are
// followed up (a capture or a token shows in the position it leaves). A first move of one
// length is the same in every roll that has that length, so each is judged once.
constexpr int MostOwnFirstMoves = 8;
double ValueOfOwnRoll(const Position& q, int me, const LookAhead& look, int64_t& work) {
    if (!look.quickOwnRolls) return ValueOfOwnRollInFull(q, me, look, work);
    StaticLeaf leaf{me, look.weights};
    TurnSearch<StaticLeaf> search{leaf, false};
    const int keep =
        look.ownFirstMoves < MostOwnFirstMoves ? look.ownFirstMoves : MostOwnFirstMoves;
    Position r = q;
    r.currentPlayer = me;
    // By length: the best first moves, best first; among equals the one found first.
    Move best[7][MostOwnFirstMoves];
    double bestValue[7][MostOwnFirstMoves];
    int kept[7] = {};
    for (int length = 1; length <= 6; ++length) {
        r.die[0] = length;
        r.die[1] = UsedDie;
        Move moves[MaxMoves];
        const int n = MovesWithDie(r, 0, moves);
        for (int i = 0; i < n; ++i) {
            Position s = r;
            Apply(s, moves[i], false);
            const double v = search.Value(s);
            int& count = kept[length];
            if (count == keep && !(v > bestValue[length][count - 1])) continue;
            int at = count < keep ? count++ : count - 1;
            while (at > 0 && v > bestValue[length][at - 1]) {
                best[length][at] = best[length][at - 1];
                bestValue[length][at] = bestValue[length][at - 1];
                --at;
            }
            best[length][at] = moves[i];
            bestValue[length][at] = v;
        }
    }
    double sum = 0.0;
    for (int a = 1; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) {
            r.die[0] = a;
            r.die[1] = b;
            // The two lengths' best, merged: the first die's go first among equals.
            int ia = 0;
            int ib = 0;
            const int nb = a == b ? 0 : kept[b];
            double turn = Lowest;
            for (int taken = 0; taken < keep && (ia < kept[a] || ib < nb); ++taken) {
                const bool fromA =
                    ib >= nb || (ia < kept[a] && !(bestValue[b][ib] > bestValue[a][ia]));
                const Move& m = fromA ? best[a][ia++] : best[b][ib++];
                Move second{};
                int secondCount = 0;
                const double v = search.First(r, m, &second, &secondCount);
                if (v > turn) turn = v;
            }
            if (turn == Lowest) turn = search.Value(r);  // nothing can move
            sum += (a == b ? 1.0 : 2.0) / 36.0 * turn;
        }
    }
    work += search.work;
    return sum;
}

// The position a line leads to when no marble of it is swallowed.
Position AfterLine(const Position& p, const Line& line) {
    Position q = p;
    for (int i = 0; i < line.count; ++i) Apply(q, line.move[i], false);
    return q;
}

// The opponent's best lines in `r`, found as its best reply is (TurnSearch::BestOfSome): every
// first move judged by the position it leaves, and only the `replyFirstMoves` best of them,
// with every capture and token taken, followed by the other die; a swallowed marble only
// counted as lost.
void ReplyLines(const Position& r, const LookAhead& look, BestLines& lines, int64_t& work) {
    StaticLeaf leaf{r.currentPlayer, look.weights};
    TurnSearch<StaticLeaf> search{leaf, false};
    struct Start {
        Move move;
        double value;
        bool chosen;
    };
    Start starts[MaxMoves];
    int count = 0;
    ForEachFirstMove(r, [&](const Move& move) {
        Position q = r;
        const Outcome out = Apply(q, move, false);
        starts[count++] = Start{move, search.Value(q), out.captured > 0 || out.collected};
    });
    for (int kept = 0; kept < look.replyFirstMoves; ++kept) {
        int best = -1;
        for (int i = 0; i < count; ++i) {
            if (!starts[i].chosen && (best < 0 || starts[i].value > starts[best].value)) best = i;
        }
        if (best < 0) break;
        starts[best].chosen = true;
    }
    for (int i = 0; i < count; ++i) {
        if (!starts[i].chosen) continue;
        const Move& m = starts[i].move;
        const double sink = SinkChance(r, m.toColumn, m.toRow);
        Position q = r;
        Apply(q, m, false);
        const int k = Over(q) ? -1 : RemainingDie(q);
        Move seconds[MaxMoves];
        const int n2 = k < 0 ? 0 : MovesWithDie(q, k, seconds);
        if (n2 == 0) {
            lines.Offer(Line{{m, Move{}}, 1, starts[i].value - sink * MarbleValue, 1.0 - sink});
            continue;
        }
        for (int j = 0; j < n2; ++j) {
            const double v = search.Landing(q, seconds[j]);
            const double sink2 = SinkChance(q, seconds[j].toColumn, seconds[j].toRow);
            lines.Offer(
                Line{{m, seconds[j]}, 2, v - sink * MarbleValue, (1.0 - sink) * (1.0 - sink2)});
        }
    }
    work += search.work;
}

// The opponent to move in `r`: of its most promising replies, the one that leaves `me` worst
// off once `me` has rolled again and played its best turn. The opponent looks as far as `me`
// does: judged by the position it leaves, a reply may look good and yet hand `me` a capture.
double WorstReply(const Position& r, int me, const LookAhead& look, int64_t& work) {
    const int them = 1 - me;
    BestLines replies;
    if (look.quickReplies) {
        ReplyLines(r, look, replies, work);
    } else {
        StrongLines(r, look.weights, replies, work);
    }
    if (replies.count == 0) return ValueOfOwnRoll(r, me, look, work);
    if (replies.line[0].value >= WinValue) return -replies.line[0].value;
    Position seen[KeptLines];
    int looked = 0;
    double worst = -Lowest;
    for (int i = 0; i < replies.count && looked < look.replyCandidates; ++i) {
        const Line& line = replies.line[i];
        const Position q = AfterLine(r, line);
        bool repeated = false;
        for (int s = 0; s < looked; ++s) repeated = repeated || SameBoard(seen[s], q);
        if (repeated) continue;
        seen[looked++] = q;
        double value = -line.value;
        if (!Over(q)) {
            const double deep = ValueOfOwnRoll(q, me, look, work);
            ++work;
            value += line.survives * (deep + Evaluate(q, them, look.weights));
        }
        if (value < worst) worst = value;
    }
    return worst;
}

// What the position after `me`'s turn is worth to `me` once the opponent has rolled and
// replied as well as it can: the average over the 21 rolls, by their chances.
double ValueAfterReplies(const Position& after, int me, const LookAhead& look, int64_t& work) {
    const int them = 1 - me;
    double sum = 0.0;
    for (int a = 1; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) {
            const double weight = (a == b ? 1.0 : 2.0) / 36.0;
            Position r = after;
            r.currentPlayer = them;
            r.die[0] = a;
            r.die[1] = b;
            if (look.ownFirstMoves > 0 && look.replyCandidates > 1) {
                sum += weight * WorstReply(r, me, look, work);
                continue;
            }
            StaticLeaf leaf{them, look.weights};
            TurnSearch<StaticLeaf> search{leaf, false};
            const TurnPlan reply = search.BestOfSome(r, look.replyFirstMoves);
            work += search.work;
            // A roll the opponent cannot use hands the turn straight back: Best then values
            // the position as it stands, from the opponent's side.
            double value = -reply.value;
            if (look.ownFirstMoves > 0) {
                Position q = r;
                const double survives = PlayedSafely(q, reply);
                if (!Over(q)) {
                    const double deep = ValueOfOwnRoll(q, me, look, work);
                    ++work;
                    value += survives * (deep + Evaluate(q, them, look.weights));
                }
            }
            sum += weight * value;
        }
    }
    return sum;
}

}  // namespace

LookAhead MasterLookAhead() {
    return LookAhead{Weights{}, 3, 400000, 6, 2, 2, true, false};
}

TurnPlan PlanAhead(const Position& p, const LookAhead& look) {
    int64_t work = 0;
    BestLines lines;
    StrongLines(p, look.weights, lines, work);
    TurnPlan plan{};
    const int me = p.currentPlayer;
    if (lines.count == 0) {
        plan.value = Evaluate(p, me, look.weights);
        plan.work = work + 1;
        return plan;
    }
    const Line& top = lines.line[0];
    if (top.value >= WinValue) {
        // A turn that wins needs no further look.
        plan.count = top.count;
        plan.move[0] = top.move[0];
        plan.move[1] = top.move[1];
        plan.value = top.value;
        plan.work = work;
        return plan;
    }

    if (look.ownFirstMoves > 0 && lines.count == 1) {
        // Nothing to choose: a look ahead that costs as much as this one is spared.
        plan.count = top.count;
        plan.move[0] = top.move[0];
        plan.move[1] = top.move[1];
        plan.value = top.value;
        plan.work = work;
        return plan;
    }

    Position seen[KeptLines];
    int looked = 0;
    plan.value = Lowest;
    for (int i = 0; i < lines.count && looked < look.candidates; ++i) {
        if (looked > 0 && work >= look.work) break;
        const Line& line = lines.line[i];
        const Position after = AfterLine(p, line);
        bool repeated = false;
        for (int s = 0; s < looked; ++s) repeated = repeated || SameBoard(seen[s], after);
        if (repeated) continue;
        seen[looked++] = after;

        double value = line.value;
        if (!Over(after)) {
            const double deep = ValueAfterReplies(after, me, look, work);
            value += line.survives * (deep - Evaluate(after, me, look.weights));
        }
        if (value > plan.value) {
            plan.value = value;
            plan.count = line.count;
            plan.move[0] = line.move[0];
            plan.move[1] = line.move[1];
        }
    }
    plan.work = work;
    return plan;
}

TurnPlan PlanTurn(const Position& p, Level level) {
    switch (level) {
        case Level::Expert:
            return PlanAhead(p, kExpert);
        case Level::Master:
            return PlanAhead(p, MasterLookAhead());
        default:
            return PlanStrong(p);
    }
}

}  // namespace planner
