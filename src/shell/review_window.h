// Game › Review: a game's chance of winning after each of its turns, as a graph and as a table
// of turns and chances, with each of the people's turns that lost 5 points or more shown with
// the turn that was best. The turns are judged in the background on every core while the
// window shows how far it has come; Cancel, Esc or the close box stop the work.
//
// Only what every player saw goes into it: the dice, the moves, and the marbles each move
// left, never where the record says the sinkholes lie. A game still going on can therefore be
// reviewed as far as it has gone without giving away a sinkhole.
#pragma once

#include <atomic>
#include <functional>

#include "record/record.h"

// Game › Review: the game on the board, or the last finished one when no turn of it has been
// played yet. Returns 1.
int ReviewDialog();
// The review of `game` in a window owned by `owner` (the main window or a running dialog's
// handle). Returns 1, also when the game has no turn to review (the player is told).
int ReviewGame(const record::Record& game, int owner);

// For tests: told on the judging thread after each turn judged, with how many are and the
// flag that asks the work to stop. Empty: nobody is told.
void WatchReviewWork(std::function<void(int judged, const std::atomic<bool>& stop)> watcher);
