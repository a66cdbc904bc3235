/*
 * Sorts the records by starting date, then walks them once, adding each counted game to the
 * standing of its Teal player.
 */
#include "record/statistics.h"

#include <algorithm>

namespace record {

int Standing::SharePercent() const {
    // Adding half the divisor rounds to the nearest per cent: 2 won of 3 gives (200 + 1) / 3 = 67.
    return games > 0 ? (won * 100 + games / 2) / games : 0;
}

Statistics Tally(std::vector<Record> games, const std::string& since) {
    // Dates are written so that their order as text is the order in time.
    std::stable_sort(games.begin(), games.end(), [](const Record& a, const Record& b) {
        return a.header.date < b.header.date;
    });
    Statistics s;
    for (const Record& game : games) {
        const Event* end = game.Ending();
        if (end == nullptr || end->kind != Kind::Over || game.header.date < since) continue;
        Standing& t = s.against[static_cast<int>(game.header.player[1])];
        ++t.games;
        t.bestScore = std::max(t.bestScore, end->score[0]);
        if (end->side == 0) {
            ++t.won;
            // Relies on the date order: won, won, lost, won leaves longest 2 and current 1.
            t.longestStreak = std::max(t.longestStreak, ++t.currentStreak);
        } else {
            ++t.lost;
            t.currentStreak = 0;
        }
    }
    return s;
}

}  // namespace record
