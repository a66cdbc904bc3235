#include "computer/choice.h"

#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"

// The orderings scan the table once for every combination of key values, slots 0 to 79 with
// die 1 before die 2 in each scan, so equal keys keep the table's order.

int OrderByCaptures(const CandidateTable& table, CaptureList* captures) {
    int highest = 0;
    for (int die = 0; die < 2; ++die) {
        for (const Candidate& c : table.row[die]) {
            if (c.status != Invalid && c.capturedCount > highest) highest = c.capturedCount;
        }
    }
    int n = 0;
    for (int count = highest; count >= 0; --count) {
        for (int danger = 0; danger <= 6; ++danger) {
            for (int slot = 0; slot < CandidatesPerDie; ++slot) {
                for (int die = 0; die < 2; ++die) {
                    const Candidate& c = table.row[die][slot];
                    if (c.status != Invalid && c.capturedCount == count && c.destDanger == danger) {
                        captures->entry[n++] = &c;
                    }
                }
            }
        }
    }
    captures->last = n - 1;
    captures->highestCount = highest;
    return highest;
}

int OrderBySourceDanger(const CandidateTable& table, DangerList* dangers) {
    int highest = 0;
    for (int die = 0; die < 2; ++die) {
        for (const Candidate& c : table.row[die]) {
            if (c.status != Invalid && c.sourceDanger > highest) highest = c.sourceDanger;
        }
    }
    // Marbles nobody threatens (source danger 0) are left out.
    int n = 0;
    for (int source = highest; source >= 1; --source) {
        for (int danger = 0; danger <= 6; ++danger) {
            for (int slot = 0; slot < CandidatesPerDie; ++slot) {
                for (int die = 0; die < 2; ++die) {
                    const Candidate& c = table.row[die][slot];
                    if (c.status != Invalid && c.sourceDanger == source && c.destDanger == danger) {
                        dangers->entry[n++] = &c;
                    }
                }
            }
        }
    }
    dangers->last = n - 1;
    dangers->highestDanger = highest;
    return highest;
}

int ListByStatus(const CandidateTable& table, int status, StatusList* list) {
    int least = 6;
    for (int die = 0; die < 2; ++die) {
        for (const Candidate& c : table.row[die]) {
            if (c.status == status && c.destDanger < least) least = c.destDanger;
        }
    }
    int n = 0;
    int leastCount = 0;
    for (int danger = 0; danger <= 6; ++danger) {
        for (int slot = 0; slot < CandidatesPerDie; ++slot) {
            for (int die = 0; die < 2; ++die) {
                const Candidate& c = table.row[die][slot];
                if (c.status == status && c.destDanger == danger) {
                    list->entry[n++] = &c;
                    if (danger == least) ++leastCount;
                }
            }
        }
    }
    list->last = n - 1;
    list->leastDangerCount = leastCount;
    return n - 1;
}

int FindThreatCapture(const DangerList& dangers, const CaptureList& captures, int captureLast,
                      MatchList* matches) {
    matches->count = 0;
    if (dangers.last < 0) return 0;
    const Candidate& target = *dangers.entry[0];
    // A threat in Gold's gutter (column -1) never matches: captures lie on the field.
    for (int j = 0; j < captureLast; ++j) {
        const Candidate& c = *captures.entry[j];
        if (!IsPlayable(c.status)) continue;
        for (int p = 0; p < CaptureSlots; ++p) {
            for (int t = 0; t < DangerDirections; ++t) {
                const int column = target.sourceThreatColumns[t];
                const int row = target.sourceThreatRows[t];
                if (column == NoPosition || row == NoPosition) continue;
                if (c.capturedColumns[p] == column && c.capturedRows[p] == row) {
                    matches->index[matches->count++] = j;
                    if (matches->count == MatchSlots) return 1;
                }
            }
        }
    }
    return matches->count > 0 ? 1 : 0;
}

// The loops over the danger and capture lists stop one short of the last index, so an entry
// found only at a list's last index is never taken; later strategies decide instead.

int TryRescue(const DangerList& dangers, const CaptureList& captures, int highestSourceDanger,
              int dangerLast, int captureLast, const Candidate** pick) {
    if (highestSourceDanger < 2 || dangerLast < 0) return 0;
    MatchList matches;
    if (FindThreatCapture(dangers, captures, captureLast, &matches)) {
        *pick = captures.entry[matches.index[0]];
        return 1;
    }
    for (int i = 0; i < dangerLast; ++i) {
        if (IsPlayable(dangers.entry[i]->status)) {
            *pick = dangers.entry[i];
            return 1;
        }
    }
    return 0;
}

int TryCapture(const CaptureList& captures, int highestCount, int captureLast,
               const Candidate** pick) {
    if (highestCount == 0) return 0;
    for (int i = 0; i < captureLast; ++i) {
        if (IsPlayable(captures.entry[i]->status)) {
            *pick = captures.entry[i];
            return 1;
        }
    }
    return 0;
}

namespace {

int TealGutterHasRoom() {
    for (int s = 0; s < GutterSlots; ++s) {
        if (gGameState.gutter[SideTeal][s] == Empty) return 1;
    }
    return 0;
}

// A uniform pick among the least dangerous entries of a status list.
int PickLeastDangerous(const CandidateTable& table, int status, const Candidate** pick) {
    StatusList list;
    if (ListByStatus(table, status, &list) < 0) return 0;
    *pick = list.entry[RandomBelow(list.leastDangerCount)];
    return 1;
}

}  // namespace

int TryTakeToken(const CandidateTable& table, const Candidate** pick) {
    StatusList list;
    if (ListByStatus(table, OpenToken, &list) < 0) return 0;
    // A token collected into a full gutter would form no marble.
    if (!TealGutterHasRoom()) return 0;
    *pick = list.entry[RandomBelow(list.leastDangerCount)];
    return 1;
}

int TryPlainMove(const CandidateTable& table, const Candidate** pick) {
    return PickLeastDangerous(table, Open, pick);
}

namespace {

// A strategy's pick counts only if it can be played; otherwise the cascade goes on.
int Taken(int chose, const Candidate* pick) {
    return chose && IsPlayable(pick->status);
}

}  // namespace

int ChooseComputerMove(Candidate* chosen) {
    CandidateTable table;
    BuildCandidates(&table);
    CaptureList captures;
    const int highestCount = OrderByCaptures(table, &captures);
    const int captureLast = captures.last;
    DangerList dangers;
    const int highestDanger = OrderBySourceDanger(table, &dangers);
    const int dangerLast = dangers.last;

    const Candidate* pick = nullptr;
    if (Taken(TryRescue(dangers, captures, highestDanger, dangerLast, captureLast, &pick), pick) ||
        Taken(TryCapture(captures, highestCount, captureLast, &pick), pick) ||
        Taken(TryTakeToken(table, &pick), pick) || Taken(TryPlainMove(table, &pick), pick) ||
        // Only token moves are left and the gutter is full: take the token anyway and lose
        // the free marble, as a human would have to, rather than stall the game.
        Taken(PickLeastDangerous(table, OpenToken, &pick), pick)) {
        *chosen = *pick;
        return 1;
    }
    return 0;
}

int PlayCandidate(const Candidate& candidate, int* refused) {
    if (!IsPlayable(candidate.status)) {
        *refused = 1;
        return 1;
    }
    *refused = 0;
    const int area = candidate.sourceColumn == TealGutterColumn ? AreaRightGutter : AreaField;
    return ExecuteMove(area, candidate.sourceColumn, candidate.sourceRow, candidate.destColumn,
                       candidate.destRow);
}

int ComputerMove() {
    Candidate chosen;
    if (!ChooseComputerMove(&chosen)) {
        seam::ReportError(4, OwnerMainWindow);
        return 0;
    }
    int refused = 0;
    return PlayCandidate(chosen, &refused);
}
