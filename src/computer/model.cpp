/*
 * Turns the live game into a self-contained Position and applies the rules' moves to that copy.
 * FromGame builds the starting position; ListMoves then offers landings for one die, and Play
 * changes the position it is given, so a caller that wants to compare moves copies it first. Play
 * trusts its move to be one that ListMoves produced for the same position. It leaves the side
 * alone, so both moves of a turn can follow each other before EndTurn passes play on.
 */
#include "computer/model.h"

#include <cstdlib>

#include "computer/candidates.h"
#include "rules/game_state.h"

namespace model {

namespace {

// Must be asked before Index, which does not reject bad rows: column 2, row 10 gives 30, the same
// index as column 3, row 0.
bool OnField(int column, int row) {
    return column >= 0 && column < Columns && row >= 0 && row < Rows;
}

}  // namespace

// Moves are straight, so one of the two terms is zero. Gutter columns count as one step outside
// the field: from -1 to 5 is 6.
int Move::Length() const {
    return std::abs(toColumn - fromColumn) + std::abs(toRow - fromRow);
}

bool Position::HasFreeSlot(int s) const {
    for (int slot = 0; slot < Slots; ++slot) {
        if (gutter[s][slot] == 0) return true;
    }
    return false;
}

Position FromGame(const GameState& game, int sinkholeCount) {
    Position p{};
    int unknown = 0;
    for (int c = 0; c < Columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            const int i = Index(c, r);
            p.cell[i] = static_cast<int8_t>(game.field[c][r]);
            // A marble or a token stands only where a marble has landed.
            p.known[i] = game.landed[c][r] != 0 || game.field[c][r] != Empty;
            if (!p.known[i]) ++unknown;
        }
    }
    for (int t = 0; t < TokenSlots; ++t) {
        const int c = game.tokenColumn[t];
        const int r = game.tokenRow[t];
        // Off-field coordinates would index outside the arrays or hit another cell.
        if (!OnField(c, r)) continue;
        const int i = Index(c, r);
        // Two slots naming the same cell count once, so tokens stays equal to the number of marked
        // cells.
        if (!p.token[i]) ++p.tokens;
        p.token[i] = 1;
        if (!p.known[i]) {
            p.known[i] = 1;
            --unknown;
        }
    }
    for (int s = 0; s < 2; ++s) {
        for (int slot = 0; slot < Slots; ++slot)
            p.gutter[s][slot] = static_cast<int8_t>(game.gutter[s][slot]);
        p.marbles[s] = static_cast<int8_t>(game.marbleCount[s]);
        p.score[s] = game.score[s];
        p.die[s] = static_cast<int8_t>(game.die[s]);
    }
    p.side = static_cast<int8_t>(game.currentPlayer);
    int hidden = sinkholeCount - game.sinkholesFound;
    if (hidden < 0) hidden = 0;
    // Together with the floor at zero this keeps SinkChance between 0 and 1. It has to follow the
    // token loop, which can still lower unknown.
    if (hidden > unknown) hidden = unknown;
    p.hidden = static_cast<int8_t>(hidden);
    p.unknown = static_cast<int16_t>(unknown);
    return p;
}

int ListMoves(const Position& p, int length, Move* moves) {
    if (length < 1 || length > 6) return 0;
    const int side = p.side;
    const int own = side + 1;
    int n = 0;
    // Gutter marbles enter along their own row.
    const int gutterColumn = side == SideGold ? GoldGutterColumn : TealGutterColumn;
    // One step from the gutter is the edge column, so a 6 enters at column 5 for side 0 and at
    // column 9 for the other.
    const int entry = side == 0 ? length - 1 : Columns - length;
    for (int slot = 0; slot < Slots; ++slot) {
        if (p.gutter[side][slot] == 0 || p.cell[Index(entry, slot)] != 0) continue;
        moves[n++] = Move{static_cast<int8_t>(gutterColumn), static_cast<int8_t>(slot),
                          static_cast<int8_t>(entry), static_cast<int8_t>(slot)};
    }
    for (int c = 0; c < Columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            if (p.cell[Index(c, r)] != own) continue;
            for (int d = 0; d < MoveDirections; ++d) {
                const int tc = c + MoveDx[d] * length;
                const int tr = r + MoveDy[d] * length;
                // Only the landing cell must be empty; marbles in between never block a move.
                if (!OnField(tc, tr) || p.cell[Index(tc, tr)] != 0) continue;
                moves[n++] = Move{static_cast<int8_t>(c), static_cast<int8_t>(r),
                                  static_cast<int8_t>(tc), static_cast<int8_t>(tr)};
            }
        }
    }
    return n;
}

bool CanMove(const Position& p) {
    Move moves[MaxMoves];
    for (int k = 0; k < 2; ++k) {
        // The range test passes over both unrolled dice (0) and Spent ones (50).
        if (p.die[k] >= 1 && p.die[k] <= 6 && ListMoves(p, p.die[k], moves) > 0) return true;
    }
    return false;
}

Outcome Play(Position& p, const Move& move, bool swallowed) {
    Outcome out{};
    const int side = p.side;
    const int own = side + 1;
    const int opponent = 2 - side;
    const int dx = (move.toColumn > move.fromColumn) - (move.toColumn < move.fromColumn);
    const int dy = (move.toRow > move.fromRow) - (move.toRow < move.fromRow);
    const int length = move.Length();

    // Every opposing marble passed over is captured and leaves a token.
    for (int k = 1; k < length; ++k) {
        const int c = move.fromColumn + dx * k;
        const int r = move.fromRow + dy * k;
        if (!OnField(c, r)) continue;
        const int i = Index(c, r);
        if (p.cell[i] != opponent) continue;
        p.cell[i] = 0;
        if (!p.token[i]) {
            p.token[i] = 1;
            ++p.tokens;
        }
        --p.marbles[1 - side];
        p.score[side] += 100;
        ++out.captured;
    }

    if (move.FromGutter()) {
        // Emptied before the token is handled, so a marble entering from a full gutter frees the
        // very slot that its token's marble then fills.
        p.gutter[side][move.fromRow] = 0;
    } else {
        p.cell[Index(move.fromColumn, move.fromRow)] = 0;
    }
    const int to = Index(move.toColumn, move.toRow);
    // Either outcome of the landing settles what the cell holds, so it stops being unknown even
    // when the marble is swallowed.
    if (!p.known[to]) {
        p.known[to] = 1;
        --p.unknown;
    }
    if (swallowed) {
        --p.hidden;
        --p.marbles[side];
        out.swallowed = 1;
    } else {
        p.cell[to] = static_cast<int8_t>(own);
        if (p.token[to]) {
            p.token[to] = 0;
            --p.tokens;
            p.score[side] += 50;
            out.collected = 1;
            for (int slot = 0; slot < Slots; ++slot) {
                if (p.gutter[side][slot] != 0) continue;
                p.gutter[side][slot] = static_cast<int8_t>(own);
                ++p.marbles[side];
                break;
            }
        }
    }

    // A move that ends the game spends no die.
    if (p.Over()) return out;
    // With a double such as 4 and 4, the first move spends die 0; the second no longer matches 50
    // there and spends die 1.
    if (length == p.die[0]) {
        p.die[0] = Spent;
    } else if (length == p.die[1]) {
        p.die[1] = Spent;
    }
    return out;
}

void EndTurn(Position& p) {
    p.side = static_cast<int8_t>(1 - p.side);
    p.die[0] = 0;
    p.die[1] = 0;
}

}  // namespace model
