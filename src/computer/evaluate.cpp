#include "computer/evaluate.h"

#include "computer/candidates.h"

namespace planner {

namespace {

constexpr int Columns = FieldColumns;
constexpr int Rows = FieldRows;
constexpr int Cells = FieldCells;
constexpr int Slots = GutterSlots;

// A field cell's index in a flat table: the field is stored column by column.
constexpr int Index(int column, int row) {
    return column * Rows + row;
}

// What one side could do with a single move of each length 1 to 6 on the board as it stands.
struct Reach {
    int8_t captures[7];  // the most opposing marbles one move of that length passes over
    int8_t token[7];     // 1 when a move of that length lands on a token
    int8_t land[7];      // 1 when a move of that length lands anywhere
    int8_t safe[7];      // 1 when one lands where no hidden sinkhole can be
};

// The board as flat tables: what each cell holds, where tokens lie, where a marble has landed.
struct Board {
    const int32_t* cell;
    uint8_t token[Cells];
    const uint8_t* known;

    explicit Board(const Position& p) : cell(&p.field[0][0]), token{}, known(&p.landed[0][0]) {
        for (int t = 0; t < p.tokenCount && t < TokenSlots; ++t) {
            const int c = p.tokenColumn[t];
            const int r = p.tokenRow[t];
            if (c >= 0 && c < Columns && r >= 0 && r < Rows) token[Index(c, r)] = 1;
        }
    }
};

bool HasFreeSlot(const Position& p, int side) {
    for (int slot = 0; slot < Slots; ++slot) {
        if (p.gutter[side][slot] == Empty) return true;
    }
    return false;
}


// The cells a move from a place passes and lands on, nearest first: for each field cell and
// each of the four directions, and for each gutter slot of each side (straight into the
// field), at most six cells, as far as the field goes.
struct Ray {
    int8_t length;
    uint8_t cell[6];
};

struct Rays {
    Ray field[Cells][4];
    Ray gutter[2][Slots];

    static Ray Make(int c, int r, int dx, int dy) {
        Ray ray{};
        for (int k = 1; k <= 6; ++k) {
            const int tc = c + dx * k;
            const int tr = r + dy * k;
            if (tc < 0 || tc >= Columns || tr < 0 || tr >= Rows) break;
            ray.cell[ray.length++] = static_cast<uint8_t>(Index(tc, tr));
        }
        return ray;
    }

    Rays() : field{}, gutter{} {
        for (int c = 0; c < Columns; ++c) {
            for (int r = 0; r < Rows; ++r) {
                for (int d = 0; d < MoveDirections; ++d) {
                    field[Index(c, r)][d] = Make(c, r, MoveDx[d], MoveDy[d]);
                }
            }
        }
        for (int slot = 0; slot < Slots; ++slot) {
            gutter[SideGold][slot] = Make(GoldGutterColumn, slot, 1, 0);
            gutter[SideTeal][slot] = Make(TealGutterColumn, slot, -1, 0);
        }
    }
};

const Rays kRays;

// Marks, for each length, the captures and tokens a move along the ray would get.
inline void Walk(const Board& p, const Ray& ray, int victim, Reach& reach) {
    int passed = 0;
    for (int k = 0; k < ray.length; ++k) {
        const int i = ray.cell[k];
        const int held = p.cell[i];
        if (held == 0) {
            if (passed > reach.captures[k + 1]) reach.captures[k + 1] = static_cast<int8_t>(passed);
            reach.token[k + 1] |= p.token[i];
            reach.land[k + 1] = 1;
            reach.safe[k + 1] |= p.known[i];
        } else if (held == victim) {
            ++passed;
        }
    }
}

// Both sides' reach in one pass over the board.
void ReachOfBoth(const Position& position, Reach reach[2]) {
    const Board p(position);
    reach[0] = Reach{};
    reach[1] = Reach{};
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < Slots; ++slot) {
            if (position.gutter[side][slot] != 0)
                Walk(p, kRays.gutter[side][slot], 2 - side, reach[side]);
        }
    }
    for (int i = 0; i < Cells; ++i) {
        const int held = p.cell[i];
        if (held == 0) continue;
        const int side = held - 1;
        const Ray* rays = kRays.field[i];
        for (int d = 0; d < 4; ++d) Walk(p, rays[d], 2 - side, reach[side]);
    }
}

// The captures to expect from a roll, over the 36 rolls of two dice: the better of the two
// dice's captures and part of the other's.
double ExpectedCaptures(const int8_t captures[7], double secondCapture) {
    // Over all 36 ordered rolls, max + s * min = (1 - s) * max + s * (x + y).
    int sorted[6];
    int sum = 0;
    for (int n = 0; n < 6; ++n) {
        const int v = captures[n + 1];
        sum += v;
        int at = n;
        while (at > 0 && sorted[at - 1] > v) {
            sorted[at] = sorted[at - 1];
            --at;
        }
        sorted[at] = v;
    }
    // The k-th smallest value is the larger of a roll in 2k - 1 of the 36 (k from 1).
    int sumOfMax = 0;
    for (int k = 0; k < 6; ++k) sumOfMax += (2 * k + 1) * sorted[k];
    return ((1.0 - secondCapture) * sumOfMax + secondCapture * 12.0 * sum) / 36.0;
}

// The marbles a side can expect to lose to sinkholes with its coming roll: each die that it
// can use only by landing on a cell nobody has landed on risks one, with the chance of a
// sinkhole there.
double ExpectedSinkLoss(const Position& p, const Reach& reach) {
    const int hidden = p.sinkholesHidden;
    const int unknown = Cells - p.landedCount;
    if (hidden <= 0 || unknown <= 0) return 0.0;
    int forced = 0;
    for (int n = 1; n <= 6; ++n) forced += reach.land[n] && !reach.safe[n];
    // Over the 36 rolls each die shows each face six times.
    return 2.0 * forced / 6.0 * hidden / unknown;
}

// The chance of rolling, with two dice, at least one of the lengths marked in `lengths`.
double ChanceOfAny(const int8_t lengths[7]) {
    int faces = 0;
    for (int n = 1; n <= 6; ++n) faces += lengths[n] != 0;
    const double miss = (6 - faces) / 6.0;
    return 1.0 - miss * miss;
}

}  // namespace

double Evaluate(const Position& p, int me) {
    return Evaluate(p, me, Weights{});
}

double Evaluate(const Position& p, int me, const Weights& w) {
    if (Over(p)) return Winner(p) == me ? WinValue : -WinValue;
    const int opponent = 1 - me;
    Reach reach[2];
    ReachOfBoth(p, reach);
    const Reach& theirs = reach[opponent];
    const Reach& mine = reach[me];

    double value = p.marbleCount[me] - p.marbleCount[opponent];
    value -= w.opponentThreat * ExpectedCaptures(theirs.captures, w.secondCapture);
    value += w.ownThreat * ExpectedCaptures(mine.captures, w.secondCapture);
    value += w.opponentSinkRisk * ExpectedSinkLoss(p, theirs);
    value -= w.ownSinkRisk * ExpectedSinkLoss(p, mine);
    if (p.tokenCount > 0) {
        if (HasFreeSlot(p, opponent)) value -= w.opponentToken * ChanceOfAny(theirs.token);
        if (HasFreeSlot(p, me)) value += w.ownToken * ChanceOfAny(mine.token);
    }
    return value * MarbleValue;
}

}  // namespace planner
