// The game's record as it is played: every game set up, roll, move and ending, noted from the
// seam's observers as they happen, before whichever observers were wired already (the
// announcer, the self-play host), which still hear everything.
#pragma once

#include <functional>
#include <vector>

#include "record/record.h"
#include "rules/position.h"

// What the recorder asks its owner and tells it.
struct RecorderHooks {
    // The header of a game about to be set up: who plays each side and under what name, and
    // when it began. The recorder fills in the seed and the number of sinkholes itself.
    std::function<record::Header()> header;
    // The record has grown by one line (or more: a roll and its state); `ended` once the
    // game has ended. Called before the other observers hear of it.
    std::function<void(const record::Record& record, bool ended)> changed;
    // The clock an ending gives (0 when not set).
    std::function<uint64_t()> clock;
};

// The record's line for `move`, just made, with the scores, marbles and tokens it left.
record::Event MoveEvent(const Move& move);

// Starts noting: chains the recorder's observers in front of those wired now. Wire the other
// observers first. Calling it again replaces the hooks and chains nothing twice.
void InstallRecorder(RecorderHooks hooks);
// Stops noting: the observers that were wired before are put back.
void RemoveRecorder();

// The record of the game being played (empty before the first game is set up).
const record::Record& CurrentRecord();
// The record as the game stands now: a game in progress ends with the generator's state, so
// that it is picked up again with the same dice to come.
record::Record RecordToKeep();
// Goes on from a replayed record (a game picked up again): the record becomes `record`, with
// what the rules did past its end (`beyond`, the replay's), and later events are added to it.
void ContinueRecord(const record::Record& record, const std::vector<record::Event>& beyond);
// Changes the header of the game being played (nothing before the first game is set up).
void AmendHeader(const std::function<void(record::Header& header)>& amend);
// The self-play host cut the game short.
void RecordCap();
// The player took the last move back: it leaves the record, with what it brought about.
void RecordMoveTakenBack();
// The record's last roll as rolled ({0, 0} before the first): the dice a picture shows.
void LastRoll(int rolled[2]);
