// A record played again through the game's own rules, headless and without waits: from the
// header's seed the rules set the game up (so its sinkholes, hidden or not, are the rules'
// own), every move is checked against the dice and the board and made with ExecuteMove, and
// everything the rules then do (captures, scores, the next roll, a side without moves, the
// end) must be what the record says, line by line. The record's "random" lines put the
// generator where it stood in the game, so the dice drawn after the computer's or the
// picture's own draws come out the same.
#pragma once

#include <functional>
#include <vector>

#include "record/record.h"
#include "rules/game_state.h"
#include "rules/seam.h"

// How a replay may go on past its record's last line, for a game in progress.
struct ReplayOptions {
    // Leave the position, the options and the generator as the replay leaves them (a game
    // picked up again); otherwise they are as they were before the replay.
    bool keepGame = false;
    // Called with the event's index after each event of the record has been played, and
    // with -1 once the game is set up, before its first roll: the position is then
    // gGameState.
    std::function<void(int event)> afterEvent;
    // Observers that hear the replay's moments as the game's own observers heard the game's
    // (its set-up, each roll, move, side without moves and ending, past the record's end too):
    // the announcer, to say a game picked up again as it was said. None when null.
    const seam::Table* observers = nullptr;
};

struct ReplayResult {
    bool ok = false;
    record::Failure failure;  // when not ok: the line that does not follow from the rules
    // What the rules did past the record's end (a game in progress: the roll that follows
    // its last move), as the record would go on.
    std::vector<record::Event> beyond;
};

ReplayResult ReplayRecord(const record::Record& record, const ReplayOptions& options = {});

// How many of the turn's dice are spent (0, 1 or 2).
int DiceSpent();
