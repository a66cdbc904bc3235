#include "computer/choice.h"

#include "rules/errors.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"

namespace {

constexpr int ScanLength = 2 * CandidatesPerDie;
constexpr int DangerValues = 7;  // 0 to 6
constexpr uint8_t LeftOut = 0xFF;

// Place i of the scan order: slots 0 to 79, and within a slot die 1 before die 2.
const Candidate& InScanOrder(const CandidateTable& table, int i) {
    return table.row[i & 1][i >> 1];
}

// The orderings are defined by scanning the table once for every combination of key values,
// from the first to the last, so that equal keys keep the scan order. Each candidate's
// combination is packed into one small key here; a scan for a key no candidate has is
// skipped and a scan ends at its last candidate, which leaves the order as defined.
int AppendInKeyOrder(const CandidateTable& table, const uint8_t (&key)[ScanLength], int keyValues,
                     const Candidate** entry) {
    int count[256] = {};
    for (int i = 0; i < ScanLength; ++i) ++count[key[i]];
    int n = 0;
    for (int k = 0; k < keyValues; ++k) {
        for (int i = 0, left = count[k]; left > 0; ++i) {
            if (key[i] != k) continue;
            entry[n++] = &InScanOrder(table, i);
            --left;
        }
    }
    return n;
}

}  // namespace

int OrderByCaptures(const CandidateTable& table, CaptureList* captures) {
    // Most captures first, then the safest destination.
    uint8_t key[ScanLength];
    int highest = 0;
    for (int i = 0; i < ScanLength; ++i) {
        const Candidate& c = InScanOrder(table, i);
        if (c.status == Invalid) {
            key[i] = LeftOut;
            continue;
        }
        if (c.capturedCount > highest) highest = c.capturedCount;
        key[i] =
            static_cast<uint8_t>((CaptureSlots - c.capturedCount) * DangerValues + c.destDanger);
    }
    const int n = AppendInKeyOrder(table, key, (CaptureSlots + 1) * DangerValues, captures->entry);
    captures->last = n - 1;
    captures->highestCount = highest;
    return highest;
}

int OrderBySourceDanger(const CandidateTable& table, DangerList* dangers) {
    // Most endangered marble first, then the safest destination. Marbles nobody threatens
    // (source danger 0) are left out.
    uint8_t key[ScanLength];
    int highest = 0;
    for (int i = 0; i < ScanLength; ++i) {
        const Candidate& c = InScanOrder(table, i);
        key[i] = LeftOut;
        if (c.status == Invalid) continue;
        if (c.sourceDanger > highest) highest = c.sourceDanger;
        if (c.sourceDanger >= 1) {
            key[i] = static_cast<uint8_t>((6 - c.sourceDanger) * DangerValues + c.destDanger);
        }
    }
    const int n = AppendInKeyOrder(table, key, 6 * DangerValues, dangers->entry);
    dangers->last = n - 1;
    dangers->highestDanger = highest;
    return highest;
}

int ListByStatus(const CandidateTable& table, int status, StatusList* list) {
    uint8_t key[ScanLength];
    int least = 6;
    for (int i = 0; i < ScanLength; ++i) {
        const Candidate& c = InScanOrder(table, i);
        key[i] = LeftOut;
        if (c.status != status) continue;
        key[i] = static_cast<uint8_t>(c.destDanger);
        if (c.destDanger < least) least = c.destDanger;
    }
    const int n = AppendInKeyOrder(table, key, DangerValues, list->entry);
    int leastCount = 0;
    while (leastCount < n && list->entry[leastCount]->destDanger == least) ++leastCount;
    list->last = n - 1;
    list->leastDangerCount = leastCount;
    return n - 1;
}

int FindThreatCapture(const DangerList& dangers, const CaptureList& captures, int captureLast,
                      MatchList* matches) {
    matches->count = 0;
    if (dangers.last < 0) return 0;
    const Candidate& target = *dangers.entry[0];
    // Entries naming no threat are skipped. A threat in Gold's gutter (column -1) never
    // matches, since captures lie on the field.
    int threatColumn[DangerDirections];
    int threatRow[DangerDirections];
    int threats = 0;
    for (int t = 0; t < DangerDirections; ++t) {
        if (target.sourceThreatColumns[t] == NoPosition || target.sourceThreatRows[t] == NoPosition)
            continue;
        threatColumn[threats] = target.sourceThreatColumns[t];
        threatRow[threats] = target.sourceThreatRows[t];
        ++threats;
    }
    // The last entry is never examined. Captured positions past capturedCount hold NoPosition
    // and match no threat, so only the used ones are compared.
    for (int j = 0; j < captureLast; ++j) {
        const Candidate& c = *captures.entry[j];
        if (!IsPlayable(c.status)) continue;
        for (int p = 0; p < c.capturedCount; ++p) {
            for (int t = 0; t < threats; ++t) {
                if (c.capturedColumns[p] != threatColumn[t] || c.capturedRows[p] != threatRow[t])
                    continue;
                matches->index[matches->count++] = j;
                if (matches->count == MatchSlots) return 1;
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

int ChooseComputerMove(Candidate* chosen) {
    CandidateTable table;
    BuildCandidates(&table);
    CaptureList captures;
    const int highestCount = OrderByCaptures(table, &captures);
    const int captureLast = captures.last;
    DangerList dangers;
    const int highestDanger = OrderBySourceDanger(table, &dangers);
    const int dangerLast = dangers.last;

    // A strategy's pick counts only if it can be played; otherwise the cascade goes on.
    const Candidate* pick = nullptr;
    int found = TryRescue(dangers, captures, highestDanger, dangerLast, captureLast, &pick) &&
                IsPlayable(pick->status);
    if (!found) {
        found = TryCapture(captures, highestCount, captureLast, &pick) && IsPlayable(pick->status);
    }
    if (!found) found = TryTakeToken(table, &pick) && IsPlayable(pick->status);
    if (!found) found = TryPlainMove(table, &pick) && IsPlayable(pick->status);
    if (!found) {
        // Only token moves are left and the gutter is full. Take one anyway, as a human would
        // have to, rather than stall the game: its free marble forms only if the move itself
        // leaves the gutter, else it is lost.
        found = PickLeastDangerous(table, OpenToken, &pick) && IsPlayable(pick->status);
    }
    if (!found) return 0;
    *chosen = *pick;
    return 1;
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
        seam::ReportError(ErrorComputerCannotMove, OwnerMainWindow);
        return 0;
    }
    int refused = 0;
    return PlayCandidate(chosen, &refused);
}
