/*
 * Turns a position into a win chance in two layers. At the bottom, AfterTurn weighs the features
 * from Describe, bends the sum through the calibration table and squashes it to 0..1. Above it,
 * WinChance, TurnChance and BestTurns hand that model to the turn search as its leaf, through
 * ChanceLeaf, and combine the outcomes of a first landing that stands and one that sinks. Searched
 * values go through Rescaled once, at the very end, so mixing is done on the raw scale.
 */
#include "computer/chances.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "computer/chance_calibration.h"
#include "computer/chance_weights.h"
#include "computer/evaluate.h"
#include "computer/turn_search.h"

namespace chances {

static_assert(sizeof(AfterTurnWeights) / sizeof(AfterTurnWeights[0]) == Features,
              "one weight for each feature");

namespace {

double Logistic(double z) {
    return 1.0 / (1.0 + std::exp(-z));
}

// The clamp keeps the logarithm finite: 0 and 1 come out as about -20.7 and 20.7.
double Logit(double p) {
    p = std::clamp(p, 1e-9, 1.0 - 1e-9);
    return std::log(p / (1.0 - p));
}

// The search's value for the mover, rescaled; certain outcomes stay certain.
double Rescaled(double raw) {
    if (raw <= 0.0 || raw >= 1.0) return raw;
    return Logistic(SearchScale * Logit(raw) + SearchShift);
}

// The side is fixed when the search starts, so leaves are valued for the same player even if
// currentPlayer differs in the position reached.
struct ChanceLeaf {
    int me;
    double operator()(const Position& q) const { return AfterTurn(q, me); }
};

using Search = planner::TurnSearch<ChanceLeaf>;

bool DiceLeft(const Position& p) {
    return planner::RemainingDie(p) >= 0;
}

bool IsLegal(const Position& p, const Move& m) {
    const MoveList all = LegalMoves(p);
    for (int i = 0; i < all.count; ++i) {
        if (all.move[i] == m) return true;
    }
    return false;
}

// The chance of the rest of a turn after its first move: the played second move when it
// can be played there, otherwise the best one.
double RestAfter(Search& search, const Position& q, const Move* second) {
    // The played move is checked against this board, since the first move may have changed what is
    // legal; if it fails, the best rest of the turn is valued instead.
    if (second != nullptr && !planner::Over(q) && DiceLeft(q) && IsLegal(q, *second))
        return search.Landing(q, *second);
    Move unused{};
    int unusedCount = 0;
    return search.Rest(q, &unused, &unusedCount);
}

}  // namespace

// Both sides must still have marbles: the counts are divisors here and go into a logarithm.
// AfterTurn settles finished games before calling.
void Describe(const Position& q, int me, double x[Features]) {
    const int them = 1 - me;
    const double mine = q.marbleCount[me];
    const double theirs = q.marbleCount[them];
    // In marbles; a won or lost game never gets here.
    const double e = std::clamp(planner::Evaluate(q, me) / planner::MarbleValue, -20.0, 20.0);
    const int unknown = FieldCells - q.landedCount;
    const double density = unknown > 0 ? static_cast<double>(q.sinkholesHidden) / unknown : 0.0;
    // The constant feature lets its weight act as the model's intercept.
    x[0] = 1.0;
    x[1] = e;
    // The same lead weighs more when few marbles are left to lose.
    x[2] = e * 10.0 / (mine + theirs);
    // Zero at equal counts, and the same size with opposite sign when the sides are swapped.
    x[3] = std::log(mine / theirs);
    x[4] = 1.0 / mine;
    x[5] = 1.0 / theirs;
    // Sinkholes still to find make any lead less sure.
    x[6] = e * density;
}

double AfterTurn(const Position& q, int me) {
    if (planner::Over(q)) return planner::Winner(q) == me ? 1.0 : 0.0;
    double x[Features];
    Describe(q, me, x);
    double z = 0.0;
    for (int i = 0; i < Features; ++i) z += AfterTurnWeights[i] * x[i];
    static constexpr calibration::Table table{KnotLogit, KnotCalibrated, Knots};
    return Logistic(table.Logit(z));
}

double WinChance(const Position& p) {
    const int me = p.currentPlayer;
    if (planner::Over(p)) return planner::Winner(p) == me ? 1.0 : 0.0;
    if (!DiceLeft(p)) return AfterTurn(p, me);
    ChanceLeaf leaf{me};
    Search search{leaf, true};
    return Rescaled(search.Best(p).value);
}

double TurnChance(const Position& p, const Move* moves, int count) {
    const int me = p.currentPlayer;
    if (planner::Over(p)) return planner::Winner(p) == me ? 1.0 : 0.0;
    ChanceLeaf leaf{me};
    Search search{leaf, true};
    if (count <= 0 || !IsLegal(p, moves[0])) return Rescaled(search.Best(p).value);
    const Move& m = moves[0];
    const Move* second = count > 1 ? &moves[1] : nullptr;
    // Taken from the board before the move, because landing changes what is known about the cell.
    const double sink = SinkChance(p, m.toColumn, m.toRow);
    Position q = p;
    Apply(q, m, false);
    double v = RestAfter(search, q, second);
    if (sink > 0.0) {
        Position s = p;
        Apply(s, m, true);
        // With sink 0.1, 0.6 if the marble stands and 0.4 if it is swallowed, this gives 0.9 * 0.6
        // + 0.1 * 0.4 = 0.58. The planned second move is dropped in the swallowed case.
        v = (1.0 - sink) * v + sink * RestAfter(search, s, nullptr);
    }
    return Rescaled(v);
}

int BestTurns(const Position& p, Turn* out, int most) {
    // Also guarantees keep is at least 1, without which offer would index lines[-1].
    if (most <= 0) return 0;
    const int me = p.currentPlayer;
    ChanceLeaf leaf{me};
    Search search{leaf, true};
    struct Line {
        Turn turn;
        Position after;
    };
    // Caps the result: at most eight turns come back, however large most is.
    constexpr int Kept = 8;
    Line lines[Kept];
    int count = 0;
    const int keep = std::min(most, Kept);
    // Keeps lines sorted best first, with no board twice. A better duplicate is removed and then
    // inserted anew, as its rank may have risen.
    auto offer = [&](const Turn& t, const Position& after) {
        for (int i = 0; i < count; ++i) {
            if (planner::SameBoard(lines[i].after, after)) {
                if (t.chance > lines[i].turn.chance) {
                    // The better way to the same board takes its place.
                    for (int j = i; j + 1 < count; ++j) lines[j] = lines[j + 1];
                    --count;
                    break;
                }
                return;
            }
        }
        // On a tie the earlier turn stays; when the list is full, a better one overwrites the
        // last.
        if (count == keep && !(t.chance > lines[count - 1].turn.chance)) return;
        int at = count < keep ? count++ : count - 1;
        while (at > 0 && t.chance > lines[at - 1].turn.chance) {
            lines[at] = lines[at - 1];
            --at;
        }
        lines[at] = Line{t, after};
    };
    if (!planner::Over(p) && DiceLeft(p)) {
        planner::ForEachFirstMove(p, [&](const Move& m) {
            const double sink = SinkChance(p, m.toColumn, m.toRow);
            double sunk = 0.0;
            if (sink > 0.0) {
                Position s = p;
                Apply(s, m, true);
                Move unused{};
                int unusedCount = 0;
                // Worked out once per first move, as it does not depend on which second move is
                // planned.
                sunk = search.Rest(s, &unused, &unusedCount);
            }
            Position q = p;
            Apply(q, m, false);
            const int k = planner::Over(q) ? -1 : planner::RemainingDie(q);
            Move seconds[MaxMoves];
            const int n2 = k < 0 ? 0 : planner::MovesWithDie(q, k, seconds);
            // The game is over, no die is left or the other die has no move, so the turn ends
            // after one move.
            if (n2 == 0) {
                const double v = search.Value(q);
                offer(Turn{1, {m, Move{}}, Rescaled((1.0 - sink) * v + sink * sunk)}, q);
                return;
            }
            for (int j = 0; j < n2; ++j) {
                const double v = search.Landing(q, seconds[j]);
                Position after = q;
                // The board with both marbles standing serves only to recognise equal turns; the
                // chance comes from Landing.
                Apply(after, seconds[j], false);
                offer(Turn{2, {m, seconds[j]}, Rescaled((1.0 - sink) * v + sink * sunk)}, after);
            }
        });
    }
    // Reached when the game is over, the dice are spent or no first move exists.
    if (count == 0) {
        out[0] = Turn{0, {}, WinChance(p)};
        return 1;
    }
    for (int i = 0; i < count; ++i) out[i] = lines[i].turn;
    return count;
}

}  // namespace chances
