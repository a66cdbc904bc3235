/*
 * Plans one turn by listing the lines the mover can play, then testing the best few against the
 * opponent's replies. AllLines values each line by the chance of winning right after the turn and
 * offers it to BestLines, which keeps the highest. PlanTurn walks these from the top, skips boards
 * already seen and corrects each value with ChanceAfterReplies. The highest corrected value
 * becomes the plan. No state outlives a call; the work count is passed along by reference.
 */
#include "computer/master.h"

#include <cstring>

#include "computer/chances.h"
#include "computer/turn_search.h"

namespace master {

namespace {

// How many of its best turns it looks beyond, and a bound on the positions one plan may
// judge.
constexpr int Candidates = 4;
constexpr int64_t MostWork = 200000;
// In the opponent's replies, how many first moves are followed up besides every capture and
// every token taken.
constexpr int ReplyFirstMoves = 6;

// Judges end positions for the turn search from the side of `me`: the mover in AllLines, the
// opponent in ChanceAfterReplies.
struct ChanceLeaf {
    int me;
    double operator()(const Position& q) const { return chances::AfterTurn(q, me); }
};

struct Line {
    Move move[2];
    int count;
    double value;     // the chance after the line, sinkholes weighed
    double survives;  // the chance that no landing of the line is swallowed
    Position after;   // the board when nothing is swallowed
};

void TokenCells(const Position& p, uint8_t token[FieldColumns][FieldRows]) {
    // The size is spelled out because `token` is a pointer here, so sizeof token would not cover
    // the table.
    std::memset(token, 0, sizeof(uint8_t) * FieldCells);
    for (int t = 0; t < p.tokenCount && t < TokenSlots; ++t) {
        const int c = p.tokenColumn[t];
        const int r = p.tokenRow[t];
        if (c >= 0 && c < FieldColumns && r >= 0 && r < FieldRows) token[c][r] = 1;
    }
}

// Tokens are compared as maps of cells, so the order in which two lines created them does not
// matter. Dice and scores are not compared.
bool SameBoard(const Position& a, const Position& b) {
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

// More lines are kept than are looked beyond, since several may end on the same board, as when two
// marbles move in either order.
constexpr int KeptLines = 4 * Candidates;
struct BestLines {
    Line line[KeptLines];
    int count = 0;

    void Offer(const Line& l) {
        // A full list takes only a line that beats its last one, which is then overwritten. Equal
        // values keep the order of arrival.
        if (count == KeptLines && !(l.value > line[count - 1].value)) return;
        int at = count < KeptLines ? count++ : count - 1;
        while (at > 0 && l.value > line[at - 1].value) {
            line[at] = line[at - 1];
            --at;
        }
        line[at] = l;
    }
};

void AllLines(const Position& p, BestLines& lines, int64_t& work) {
    ChanceLeaf leaf{p.currentPlayer};
    planner::TurnSearch<ChanceLeaf> search{leaf, true};
    planner::ForEachFirstMove(p, [&](const Move& m) {
        const double sink = SinkChance(p, m.toColumn, m.toRow);
        double sunk = 0.0;
        if (sink > 0.0) {
            // If the first marble is swallowed the turn may still go on, so that branch gets its
            // own value. With sink 0.1, v 0.6 and sunk 0.4 the line is worth 0.54 + 0.04 = 0.58.
            Position s = p;
            Apply(s, m, true);
            Move unused{};
            int unusedCount = 0;
            sunk = search.Rest(s, &unused, &unusedCount);
        }
        Position q = p;
        Apply(q, m, false);
        const int k = planner::Over(q) ? -1 : planner::RemainingDie(q);
        Move seconds[MaxMoves];
        const int n2 = k < 0 ? 0 : planner::MovesWithDie(q, k, seconds);
        if (n2 == 0) {
            const double v = search.Value(q);
            lines.Offer(Line{{m, Move{}}, 1, (1.0 - sink) * v + sink * sunk, 1.0 - sink, q});
            return;
        }
        for (int j = 0; j < n2; ++j) {
            const double v = search.Landing(q, seconds[j]);
            const double sink2 = SinkChance(q, seconds[j].toColumn, seconds[j].toRow);
            Position after = q;
            Apply(after, seconds[j], false);
            lines.Offer(Line{{m, seconds[j]},
                             2,
                             (1.0 - sink) * v + sink * sunk,
                             (1.0 - sink) * (1.0 - sink2),
                             after});
        }
    });
    work += search.work;
}

// The chance `me` wins after its turn once the opponent has rolled and replied as well as
// it can, over the 21 rolls by their chances.
double ChanceAfterReplies(const Position& after, int me, int64_t& work) {
    const int them = 1 - me;
    double sum = 0.0;
    // Doubles weigh 1/36 and the 15 mixed rolls 2/36, so the weights sum to 6/36 + 30/36 = 1.
    for (int a = 1; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) {
            const double weight = (a == b ? 1.0 : 2.0) / 36.0;
            Position r = after;
            r.currentPlayer = them;
            r.die[0] = a;
            r.die[1] = b;
            ChanceLeaf leaf{them};
            planner::TurnSearch<ChanceLeaf> search{leaf, true};
            const planner::TurnPlan reply = search.BestOfSome(r, ReplyFirstMoves);
            work += search.work;
            // The reply is valued for the opponent, so its complement is the chance for `me`.
            sum += weight * (1.0 - reply.value);
        }
    }
    return sum;
}

}  // namespace

planner::TurnPlan PlanTurn(const Position& p) {
    int64_t work = 0;
    BestLines lines;
    AllLines(p, lines, work);
    planner::TurnPlan plan{};
    if (lines.count == 0) {
        plan.value = chances::AfterTurn(p, p.currentPlayer);
        plan.work = work + 1;
        return plan;
    }
    const Line& top = lines.line[0];
    if (top.value >= 1.0) {
        plan.count = top.count;
        plan.move[0] = top.move[0];
        plan.move[1] = top.move[1];
        plan.value = top.value;
        plan.work = work;
        return plan;
    }
    const Position* seen[Candidates];
    int looked = 0;
    plan.value = planner::Lowest;
    for (int i = 0; i < lines.count && looked < Candidates; ++i) {
        // Tested only between candidates: the first is always examined, and the last one started
        // may carry the work past the bound.
        if (looked > 0 && work >= MostWork) break;
        const Line& line = lines.line[i];
        bool repeated = false;
        for (int s = 0; s < looked; ++s) repeated = repeated || SameBoard(*seen[s], line.after);
        if (repeated) continue;
        seen[looked++] = &line.after;
        double value = line.value;
        if (!planner::Over(line.after)) {
            const double deep = ChanceAfterReplies(line.after, p.currentPlayer, work);
            // Only the share of the value where nothing is swallowed is corrected. With value
            // 0.60, survives 0.9, and the chance falling from 0.62 to 0.52, the result is 0.51.
            value += line.survives * (deep - chances::AfterTurn(line.after, p.currentPlayer));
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

}  // namespace master
