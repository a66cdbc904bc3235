// How the computer picks one move from the candidate table: three orderings of the table and
// a fixed cascade of four strategies (rescue, capture, take a token, plain move).
//
// The strategies choose; one PlayCandidate call plays what they chose. That way the choice
// can be made (and measured, and tested) without moving anything, and the game plays
// exactly the move the choice names.
#pragma once

#include <cstdint>

#include "computer/candidates.h"

constexpr int OrderedListSlots = 180;
constexpr int StatusListSlots = 160;
constexpr int MatchSlots = 10;

// Candidates by capturedCount (highest first), then destDanger (lowest first), then slot.
struct CaptureList {
    const Candidate* entry[OrderedListSlots];
    int32_t last;          // -1 when empty
    int32_t highestCount;  // the highest capturedCount of any candidate that is not Invalid
};

// Candidates of threatened marbles by sourceDanger (highest first), then destDanger, then slot.
struct DangerList {
    const Candidate* entry[OrderedListSlots];
    int32_t last;
    int32_t highestDanger;  // the highest sourceDanger of any candidate that is not Invalid
};

// Candidates of one status by destDanger (lowest first), then slot.
struct StatusList {
    const Candidate* entry[StatusListSlots];
    int32_t last;
    int32_t leastDangerCount;  // entries sharing the lowest destDanger; always the first ones
};

// Indexes into a CaptureList of moves that capture a threat of the most endangered marble.
struct MatchList {
    int32_t index[MatchSlots];
    int32_t count;
};

// Each returns what its list's comment names: the highest count or danger, or the last index.
int OrderByCaptures(const CandidateTable& table, CaptureList* captures);
int OrderBySourceDanger(const CandidateTable& table, DangerList* dangers);
int ListByStatus(const CandidateTable& table, int status, StatusList* list);
// 1 when some capture takes a threat of the DangerList's first entry. The CaptureList's last
// entry is never examined.
int FindThreatCapture(const DangerList& dangers, const CaptureList& captures, int captureLast,
                      MatchList* matches);

// The strategies, in cascade order. Each returns 1 and sets *pick when it has chosen a move.
int TryRescue(const DangerList& dangers, const CaptureList& captures, int highestSourceDanger,
              int dangerLast, int captureLast, const Candidate** pick);
int TryCapture(const CaptureList& captures, int highestCount, int captureLast,
               const Candidate** pick);
int TryTakeToken(const CandidateTable& table, const Candidate** pick);
int TryPlainMove(const CandidateTable& table, const Candidate** pick);

// Chooses the computer's next move from the board as it stands, without playing it.
// 1 and *chosen filled when a move was chosen; 0 when no candidate can be played.
int ChooseComputerMove(Candidate* chosen);

// Plays a candidate through the rules. A candidate that cannot be played is refused:
// *refused becomes 1 and the result is 1. Otherwise the result of ExecuteMove.
int PlayCandidate(const Candidate& candidate, int* refused);

// Chooses and plays one move: the result of ExecuteMove, or 0 when none could be chosen
// (ErrorComputerCannotMove has then been reported).
int ComputerMove();
