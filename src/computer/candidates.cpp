#include "computer/candidates.h"

#include "rules/game_state.h"

namespace {

// Room on the far side of the cell in each danger direction: a gold marble jumping over the
// cell must still land on the field.
int DangerRoom(int direction, int column, int row) {
    switch (direction) {
        case 0:
            return 9 - row;  // from above, lands below
        case 1:
            return column;  // from the right, lands to the left
        case 2:
            return row;  // from below, lands above
        default:
            return 14 - column;  // from the left, lands to the right
    }
}

}  // namespace

int Candidate::MeasureDanger(int column, int row, int32_t threatColumns[DangerDirections],
                             int32_t threatRows[DangerDirections]) {
    int danger = 0;
    for (int d = 0; d < DangerDirections; ++d) {
        int room = DangerRoom(d, column, row);
        int level = 0;
        threatColumns[d] = NoPosition;
        threatRows[d] = NoPosition;
        for (int k = 0; k <= 6; ++k) {
            const int c = column + DangerDx[d] * k;
            const int r = row + DangerDy[d] * k;
            if (c == GoldGutterColumn && gGameState.gutter[SideGold][r] == Gold) {
                // A gutter marble enters along its row and always lands on the field.
                threatColumns[d] = c;
                threatRows[d] = r;
                level = 6 - k;
                room = 7;
                break;
            }
            const int cell = CellAt(c, r);
            if (cell < 0) break;
            if (cell == Gold) {
                threatColumns[d] = c;
                threatRows[d] = r;
                level = 6 - k;
                break;
            }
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

int Candidate::EvaluateCandidate(int column, int row, int dx, int dy, int dieIndex) {
    const int value = gGameState.die[dieIndex];
    sourceColumn = column;
    sourceRow = row;
    capturedCount = 0;
    destColumn = column + dx * value;
    destRow = row + dy * value;
    for (int i = 0; i < CaptureSlots; ++i) {
        capturedColumns[i] = NoPosition;
        capturedRows[i] = NoPosition;
    }
    if (destColumn < 0 || destColumn > FieldColumns - 1 || destRow < 0 || destRow > FieldRows - 1) {
        status = Invalid;
        return 0;
    }

    // A token lies on an empty cell, so it is tested before the cell's content.
    if (HasToken(destColumn, destRow)) {
        status = OpenToken;
    } else {
        const int cell = gGameState.field[destColumn][destRow];
        status = cell == Empty ? Open : cell == Teal ? BlockedOwn : BlockedOpponent;
    }

    // Blocked candidates get their captures too: the orderings rank them all.
    for (int i = 1; i < value; ++i) {
        const int cell = CellAt(column + dx * i, row + dy * i);
        if (cell < 0) break;
        if (cell == Gold && capturedCount < CaptureSlots) {
            capturedColumns[capturedCount] = column + dx * i;
            capturedRows[capturedCount] = row + dy * i;
            ++capturedCount;
        }
    }

    MeasureDestinationDanger();
    MeasureSourceDanger();
    return 1;
}

int BuildCandidates(CandidateTable* table) {
    int marbleColumn[MarbleSlots];
    int marbleRow[MarbleSlots];
    int marbles = 0;
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            if (gGameState.field[c][r] == Teal && marbles < MarbleSlots) {
                marbleColumn[marbles] = c;
                marbleRow[marbles] = r;
                ++marbles;
            }
        }
    }
    for (int s = 0; s < GutterSlots; ++s) {
        if (gGameState.gutter[SideTeal][s] == Teal && marbles < MarbleSlots) {
            marbleColumn[marbles] = TealGutterColumn;
            marbleRow[marbles] = s;
            ++marbles;
        }
    }

    for (int die = 0; die < 2; ++die) {
        Candidate* row = table->row[die];
        for (int m = 0; m < marbles; ++m) {
            for (int d = 0; d < MoveDirections; ++d) {
                row[m * MoveDirections + d].EvaluateCandidate(marbleColumn[m], marbleRow[m],
                                                              MoveDx[d], MoveDy[d], die);
            }
        }
        for (int slot = marbles * MoveDirections; slot < CandidatesPerDie; ++slot) {
            row[slot].status = Invalid;
        }
    }
    return marbles;
}
