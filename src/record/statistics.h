// How the player at the screen (Gold) does against each opponent, worked out from the
// finished games' records: nothing is kept besides the records themselves.
#pragma once

#include <string>
#include <vector>

#include "record/record.h"

namespace record {

struct Standing {
    int games = 0;
    int won = 0;
    int lost = 0;
    int bestScore = 0;      // Gold's best final score
    int longestStreak = 0;  // games won in a row
    int currentStreak = 0;  // games won in a row up to the last one

    // The share of games won, in whole per cent (0 before the first game).
    int SharePercent() const;
};

// By the player of Teal: another person at this screen, Classic, Strong or Expert.
struct Statistics {
    Standing against[4];
};

// The games that ended by a win (`over`) and began at or after `since` (a header date; ""
// counts every game), in the order they began.
Statistics Tally(std::vector<Record> games, const std::string& since);

}  // namespace record
