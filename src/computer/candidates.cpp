#include "computer/candidates.h"

#include "rules/game_state.h"

namespace {

// Room on the far side of the cell in each danger direction: a gold marble jumping over the
// cell must still land on the field.
int DangerRoom(int direction, int column, int row) {
    // A marble jumping down over the cell lands below it, one jumping left lands to its left,
    // and so on.
    switch (direction) {
        case 0:
            return 9 - row;
        case 1:
            return column;
        case 2:
            return row;
        default:
            return 14 - column;
    }
}

// How many steps in a danger direction stay on the field.
int FieldReach(int direction, int column, int row) {
    switch (direction) {
        case 0:
            return row;
        case 1:
            return FieldColumns - 1 - column;
        case 2:
            return FieldRows - 1 - row;
        default:
            return column;
    }
}

}  // namespace

int Candidate::MeasureDanger(int column, int row, int32_t threatColumns[DangerDirections],
                             int32_t threatRows[DangerDirections]) {
    const GameState& g = gGameState;
    int danger = 0;
    for (int d = 0; d < DangerDirections; ++d) {
        int room = DangerRoom(d, column, row);
        int level = 0;
        threatColumns[d] = NoPosition;
        threatRows[d] = NoPosition;
        const int reach = FieldReach(d, column, row);
        const int last = reach < 6 ? reach : 6;
        int k = 0;
        for (; k <= last; ++k) {
            const int c = column + StepX[d] * k;
            const int r = row + StepY[d] * k;
            if (g.field[c][r] == Gold) {
                threatColumns[d] = c;
                threatRows[d] = r;
                level = 6 - k;
                break;
            }
        }
        // Looking left, the step after the field's edge is Gold's gutter slot of this row. A
        // gutter marble enters along its row and always lands on the field: no cap.
        if (k > last && d == 3 && reach < 6 && g.gutter[SideGold][row] == Gold) {
            threatColumns[d] = GoldGutterColumn;
            threatRows[d] = row;
            level = 6 - (reach + 1);
            room = 7;
        }
        const int value = level < room ? level : room;
        if (value > danger) danger = value;
    }
    return danger;
}

int Candidate::MeasureDestinationDanger() {
    destDanger = MeasureDanger(destColumn, destRow, destThreatColumns, destThreatRows);
    return 1;
}

int Candidate::MeasureSourceDanger() {
    if (sourceColumn == TealGutterColumn) {
        for (int d = 0; d < DangerDirections; ++d) {
            sourceThreatColumns[d] = NoPosition;
            sourceThreatRows[d] = NoPosition;
        }
        sourceDanger = 0;
        return 1;
    }
    sourceDanger = MeasureDanger(sourceColumn, sourceRow, sourceThreatColumns, sourceThreatRows);
    return 1;
}

namespace {

// Everything of a candidate but its source's danger; 0 when it is Invalid.
int FillMove(Candidate& m, int column, int row, int dx, int dy, int dieIndex) {
    const GameState& g = gGameState;
    const int value = g.die[dieIndex];
    m.sourceColumn = column;
    m.sourceRow = row;
    m.capturedCount = 0;
    m.destColumn = column + dx * value;
    m.destRow = row + dy * value;
    for (int i = 0; i < CaptureSlots; ++i) {
        m.capturedColumns[i] = NoPosition;
        m.capturedRows[i] = NoPosition;
    }
    if (m.destColumn < 0 || m.destColumn > FieldColumns - 1 || m.destRow < 0 ||
        m.destRow > FieldRows - 1) {
        m.status = Invalid;
        return 0;
    }

    // A token lies on an empty cell, so it is tested before the cell's content.
    if (HasToken(m.destColumn, m.destRow)) {
        m.status = OpenToken;
    } else {
        const int cell = g.field[m.destColumn][m.destRow];
        m.status = cell == Empty ? Open : cell == Teal ? BlockedOwn : BlockedOpponent;
    }

    // Blocked candidates get their captures too: the orderings rank them all.
    for (int i = 1; i < value; ++i) {
        const int c = column + dx * i;
        const int r = row + dy * i;
        if (c < 0 || c > FieldColumns - 1 || r < 0 || r > FieldRows - 1) break;
        if (g.field[c][r] == Gold && m.capturedCount < CaptureSlots) {
            m.capturedColumns[m.capturedCount] = c;
            m.capturedRows[m.capturedCount] = r;
            ++m.capturedCount;
        }
    }

    m.MeasureDestinationDanger();
    return 1;
}

void CopySourceDanger(Candidate& to, const Candidate& from) {
    to.sourceDanger = from.sourceDanger;
    for (int d = 0; d < DangerDirections; ++d) {
        to.sourceThreatColumns[d] = from.sourceThreatColumns[d];
        to.sourceThreatRows[d] = from.sourceThreatRows[d];
    }
}

}  // namespace

int Candidate::EvaluateCandidate(int column, int row, int dx, int dy, int dieIndex) {
    if (!FillMove(*this, column, row, dx, dy, dieIndex)) return 0;
    MeasureSourceDanger();
    return 1;
}

int BuildCandidates(CandidateTable* table) {
    const GameState& g = gGameState;
    // Each listed marble's source danger, measured once: all eight of its candidates share it.
    Candidate source[MarbleSlots];
    int marbles = 0;
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            if (g.field[c][r] == Teal && marbles < MarbleSlots) {
                source[marbles].sourceColumn = c;
                source[marbles].sourceRow = r;
                ++marbles;
            }
        }
    }
    for (int s = 0; s < GutterSlots; ++s) {
        if (g.gutter[SideTeal][s] == Teal && marbles < MarbleSlots) {
            source[marbles].sourceColumn = TealGutterColumn;
            source[marbles].sourceRow = s;
            ++marbles;
        }
    }
    for (int m = 0; m < marbles; ++m) source[m].MeasureSourceDanger();

    for (int die = 0; die < 2; ++die) {
        Candidate* row = table->row[die];
        for (int m = 0; m < marbles; ++m) {
            for (int d = 0; d < MoveDirections; ++d) {
                // What EvaluateCandidate does, with the shared source danger.
                Candidate& c = row[m * MoveDirections + d];
                if (FillMove(c, source[m].sourceColumn, source[m].sourceRow, MoveDx[d], MoveDy[d],
                             die)) {
                    CopySourceDanger(c, source[m]);
                }
            }
        }
        for (int slot = marbles * MoveDirections; slot < CandidatesPerDie; ++slot) {
            row[slot].status = Invalid;
        }
    }
    return marbles;
}
