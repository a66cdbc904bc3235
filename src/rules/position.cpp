#include "rules/position.h"

#include <cstdlib>

namespace {

bool OnField(int column, int row) {
    return column >= 0 && column < FieldColumns && row >= 0 && row < FieldRows;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

bool TokenAt(const Position& p, int column, int row, int* slot) {
    // Every slot past tokenCount holds NoPosition, so scanning all of them is safe.
    for (int i = 0; i < TokenSlots; ++i) {
        if (p.tokenColumn[i] == column && p.tokenRow[i] == row) {
            *slot = i;
            return true;
        }
    }
    return false;
}

// Everything but the sinkhole: that is the caller's to know or to guess.
Outcome Play(Position& p, const Move& move, bool swallowed) {
    Outcome out{};
    out.formedSlot = -1;
    out.dieSpent = -1;
    const int side = p.currentPlayer;
    const int own = side + 1;
    const int opponent = 2 - side;
    const int dx = Sign(move.toColumn - move.fromColumn);
    const int dy = Sign(move.toRow - move.fromRow);
    const int length = move.Length();

    // Only the cells passed over, nearest first; the landing cell is not one of them. Own
    // marbles, tokens and sinkholes on the way change nothing.
    for (int i = 1; i < length; ++i) {
        const int c = move.fromColumn + dx * i;
        const int r = move.fromRow + dy * i;
        if (!OnField(c, r) || p.field[c][r] != opponent) continue;
        p.field[c][r] = Empty;
        // Marbles and tokens together never exceed twenty, so the list cannot fill while a
        // marble is moving; should it ever, the token is not kept rather than overrunning it.
        if (p.tokenCount >= 0 && p.tokenCount < TokenSlots) {
            p.tokenColumn[p.tokenCount] = c;
            p.tokenRow[p.tokenCount] = r;
            ++p.tokenCount;
        }
        --p.marbleCount[1 - side];
        p.score[side] += 100;
        if (out.captured < MaxCaptures) {
            out.capturedColumn[out.captured] = static_cast<int8_t>(c);
            out.capturedRow[out.captured] = static_cast<int8_t>(r);
        }
        ++out.captured;
    }

    if (move.FromGutter()) {
        p.gutter[side][move.fromRow] = Empty;
    } else {
        p.field[move.fromColumn][move.fromRow] = Empty;
    }
    const int to = move.toColumn;
    const int tr = move.toRow;
    p.field[to][tr] = own;
    if (!p.landed[to][tr]) {
        p.landed[to][tr] = 1;
        ++p.landedCount;
    }
    if (swallowed) {
        p.field[to][tr] = Empty;
        if (p.sinkholesHidden > 0) --p.sinkholesHidden;
        --p.marbleCount[side];
        out.swallowed = true;
    }
    int token = -1;
    if (TokenAt(p, to, tr, &token)) {
        // The list stays oldest first.
        for (int i = token; i < TokenSlots - 1; ++i) {
            p.tokenColumn[i] = p.tokenColumn[i + 1];
            p.tokenRow[i] = p.tokenRow[i + 1];
        }
        p.tokenColumn[TokenSlots - 1] = NoPosition;
        p.tokenRow[TokenSlots - 1] = NoPosition;
        --p.tokenCount;
        p.score[side] += 50;
        out.collected = true;
        // No room in the gutter: the free marble is lost, the points stay.
        for (int s = 0; s < GutterSlots; ++s) {
            if (p.gutter[side][s] != Empty) continue;
            p.gutter[side][s] = own;
            ++p.marbleCount[side];
            out.formedSlot = static_cast<int8_t>(s);
            break;
        }
    }

    // A move that ends the game spends no die. When both sides are empty, Gold has nothing
    // left either: Teal wins.
    if (p.marbleCount[SideGold] == 0 || p.marbleCount[SideTeal] == 0) {
        out.gameOver = true;
        out.winner = p.marbleCount[SideGold] != 0 ? SideGold : SideTeal;
        return out;
    }
    if (length == p.die[0]) {
        p.die[0] = UsedDie;
        out.dieSpent = 0;
    } else if (length == p.die[1]) {
        p.die[1] = UsedDie;
        out.dieSpent = 1;
    }
    out.turnEnds = (p.die[0] == UsedDie && p.die[1] == UsedDie) || !HasLegalMove(p);
    return out;
}

}  // namespace

int Move::Length() const {
    return std::abs(toColumn - fromColumn) + std::abs(toRow - fromRow);
}

Direction Move::Heading() const {
    if (toRow < fromRow) return DirectionUp;
    if (toRow > fromRow) return DirectionDown;
    return toColumn > fromColumn ? DirectionRight : DirectionLeft;
}

Move MoveFrom(const Position& p, int area, int column, int row, int toColumn, int toRow) {
    Move m{static_cast<int8_t>(SourceColumn(area, column)), static_cast<int8_t>(row),
           static_cast<int8_t>(toColumn), static_cast<int8_t>(toRow), 0};
    m.die = static_cast<int8_t>(m.Length() == p.die[0] ? 0 : 1);
    return m;
}

namespace {

// Offers every legal move in turn to `take`, which answers false to stop.
template <class Take>
void ForEachLegalMove(const Position& p, Take&& take) {
    const int side = p.currentPlayer;
    // Only the landing cell counts: a marble jumps whatever lies between. A spent die reaches
    // off the field and so offers nothing; a gutter marble enters along its own row.
    auto from = [&](int column, int row) {
        for (int k = 0; k < Directions; ++k) {
            for (int d = 0; d < 2; ++d) {
                if (d == 1 && p.die[1] == p.die[0]) continue;
                const int length = p.die[d];
                if (length < 1 || length > 6) continue;
                const int c = column + StepX[k] * length;
                const int r = row + StepY[k] * length;
                if (!OnField(c, r) || p.field[c][r] != Empty) continue;
                if (!take(Move{static_cast<int8_t>(column), static_cast<int8_t>(row),
                               static_cast<int8_t>(c), static_cast<int8_t>(r),
                               static_cast<int8_t>(d)}))
                    return false;
            }
        }
        return true;
    };
    const int gutterColumn = side == SideGold ? GoldGutterColumn : TealGutterColumn;
    for (int s = 0; s < GutterSlots; ++s) {
        if (p.gutter[side][s] != Empty && !from(gutterColumn, s)) return;
    }
    const int own = side + 1;
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            if (p.field[c][r] == own && !from(c, r)) return;
        }
    }
}

}  // namespace

MoveList LegalMoves(const Position& p) {
    MoveList list;
    list.count = 0;
    ForEachLegalMove(p, [&](const Move& m) {
        if (list.count < MaxMoves) list.move[list.count++] = m;
        return true;
    });
    return list;
}

bool HasLegalMove(const Position& p) {
    bool found = false;
    ForEachLegalMove(p, [&](const Move&) {
        found = true;
        return false;
    });
    return found;
}

Outcome Apply(Position& p, const Move& move, Sinkholes& sinkholes) {
    bool swallowed = false;
    const int count = sinkholes.count < 0               ? 0
                      : sinkholes.count > SinkholeSlots ? SinkholeSlots
                                                        : sinkholes.count;
    for (int i = 0; i < count; ++i) {
        if (sinkholes.column[i] != move.toColumn || sinkholes.row[i] != move.toRow) continue;
        // Used up: from now on the cell is an ordinary hole.
        sinkholes.column[i] = NoPosition;
        sinkholes.row[i] = NoPosition;
        swallowed = true;
        break;
    }
    return Play(p, move, swallowed);
}

Outcome Apply(Position& p, const Move& move, bool swallowed) {
    return Play(p, move, swallowed);
}

double SinkChance(const Position& p, int column, int row) {
    const int unknown = FieldCells - p.landedCount;
    return p.landed[column][row] || p.sinkholesHidden <= 0 || unknown <= 0
               ? 0.0
               : static_cast<double>(p.sinkholesHidden) / unknown;
}
