#include "computer/planner.h"

#include <cstring>
#include <limits>

#include "computer/evaluate.h"
#include "computer/turn_search.h"

namespace planner {

namespace {

// Expert: how many of Strong's best turns it looks beyond (6 or 8 made it no stronger
// against Strong over 420 games, only slower), and the most positions it may evaluate for one
// plan: a bound on its time whatever the board.
constexpr int ExpertCandidates = 4;
constexpr int64_t ExpertWork = 200000;
// In the opponent's replies, how many first moves are followed up, besides every capture
// and every token taken: the rest are judged by the position they leave.
constexpr int ReplyFirstMoves = 6;

struct StaticLeaf {
    int me;
    double operator()(const Position& q) const { return Evaluate(q, me); }
};

TurnPlan PlanStrong(const Position& p) {
    StaticLeaf leaf{p.currentPlayer};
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
constexpr int KeptLines = 4 * ExpertCandidates;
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
void StrongLines(const Position& p, BestLines& lines, int64_t& work) {
    StaticLeaf leaf{p.currentPlayer};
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

// The opponent's best reply to a position, as the opponent values it.
struct ReplyLeaf {
    int them;
    double operator()(const Position& q) const { return Evaluate(q, them); }
};

// What the position after `me`'s turn is worth to `me` once the opponent has rolled and
// replied as well as it can: the average over the 21 rolls, by their chances.
double ValueAfterReplies(const Position& after, int me, int64_t& work) {
    const int them = 1 - me;
    double sum = 0.0;
    for (int a = 1; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) {
            const double weight = (a == b ? 1.0 : 2.0) / 36.0;
            Position r = after;
            r.currentPlayer = them;
            r.die[0] = a;
            r.die[1] = b;
            ReplyLeaf leaf{them};
            TurnSearch<ReplyLeaf> search{leaf, false};
            const TurnPlan reply = search.BestOfSome(r, ReplyFirstMoves);
            work += search.work;
            // A roll the opponent cannot use hands the turn straight back: Best then values
            // the position as it stands, from the opponent's side.
            sum += weight * -reply.value;
        }
    }
    return sum;
}

// The position a line leads to when no marble of it is swallowed.
Position AfterLine(const Position& p, const Line& line) {
    Position q = p;
    for (int i = 0; i < line.count; ++i) Apply(q, line.move[i], false);
    return q;
}

TurnPlan PlanExpert(const Position& p) {
    int64_t work = 0;
    BestLines lines;
    StrongLines(p, lines, work);
    TurnPlan plan{};
    if (lines.count == 0) {
        plan.value = Evaluate(p, p.currentPlayer);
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

    Position seen[ExpertCandidates];
    int looked = 0;
    plan.value = Lowest;
    for (int i = 0; i < lines.count && looked < ExpertCandidates; ++i) {
        if (looked > 0 && work >= ExpertWork) break;
        const Line& line = lines.line[i];
        const Position after = AfterLine(p, line);
        bool repeated = false;
        for (int s = 0; s < looked; ++s) repeated = repeated || SameBoard(seen[s], after);
        if (repeated) continue;
        seen[looked++] = after;

        double value = line.value;
        if (!Over(after)) {
            const double deep = ValueAfterReplies(after, p.currentPlayer, work);
            value += line.survives * (deep - Evaluate(after, p.currentPlayer));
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

}  // namespace

TurnPlan PlanTurn(const Position& p, Level level) {
    return level == Level::Expert ? PlanExpert(p) : PlanStrong(p);
}

}  // namespace planner
