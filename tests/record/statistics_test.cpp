// The statistics of a made-up history: each opponent apart, streaks in the order the games
// began (not the order they are given in), and only the games that ended by a win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/statistics.h"

namespace {

using record::Player;

record::Record Game(const char* date, Player teal, int winner, int goldScore,
                    record::Kind ending = record::Kind::Over) {
    record::Record r;
    r.header.date = date;
    r.header.player[1] = teal;
    r.haveSetup = true;
    record::Event e;
    e.kind = ending;
    e.side = winner;
    e.score[0] = goldScore;
    e.score[1] = 500;
    r.events.push_back(e);
    return r;
}

TEST(Statistics, EachOpponentApartWithStreaksInTheOrderTheGamesBegan) {
    const std::vector<record::Record> history = {
        Game("2026-01-05T10:00:00Z", Player::Strong, 0, 900),
        Game("2026-01-01T10:00:00Z", Player::Strong, 0, 400),
        Game("2026-01-02T10:00:00Z", Player::Strong, 1, 1200),
        Game("2026-01-03T10:00:00Z", Player::Strong, 0, 300),
        Game("2026-01-04T10:00:00Z", Player::Strong, 0, 700),
        Game("2026-01-06T10:00:00Z", Player::Strong, 0, 5000, record::Kind::Cap),  // not a win
        Game("2026-01-02T11:00:00Z", Player::Expert, 1, 150),
        Game("2026-01-03T11:00:00Z", Player::Person, 0, 600),
    };
    const record::Statistics s = record::Tally(history, "");
    const record::Standing& strong = s.against[static_cast<int>(Player::Strong)];
    EXPECT_EQ(strong.games, 5);
    EXPECT_EQ(strong.won, 4);
    EXPECT_EQ(strong.lost, 1);
    EXPECT_EQ(strong.SharePercent(), 80);
    EXPECT_EQ(strong.bestScore, 1200);  // the best score, won or lost
    EXPECT_EQ(strong.longestStreak, 3);  // 3rd, 4th, 5th; the 1st alone
    EXPECT_EQ(strong.currentStreak, 3);
    const record::Standing& expert = s.against[static_cast<int>(Player::Expert)];
    EXPECT_EQ(expert.games, 1);
    EXPECT_EQ(expert.won, 0);
    EXPECT_EQ(expert.SharePercent(), 0);
    EXPECT_EQ(expert.currentStreak, 0);
    EXPECT_EQ(s.against[static_cast<int>(Player::Person)].won, 1);
    EXPECT_EQ(s.against[static_cast<int>(Player::Classic)].games, 0);
    EXPECT_EQ(s.against[static_cast<int>(Player::Classic)].SharePercent(), 0);

    // After a reset only the games begun since count.
    const record::Statistics since = record::Tally(history, "2026-01-03T00:00:00Z");
    const record::Standing& later = since.against[static_cast<int>(Player::Strong)];
    EXPECT_EQ(later.games, 3);
    EXPECT_EQ(later.longestStreak, 3);
    EXPECT_EQ(since.against[static_cast<int>(Player::Expert)].games, 0);
}

TEST(Statistics, ShareIsRoundedToTheNearestPercent) {
    std::vector<record::Record> history;
    for (int i = 0; i < 3; ++i) {
        history.push_back(Game(("2026-02-0" + std::to_string(i + 1) + "T00:00:00Z").c_str(),
                               Player::Classic, i == 0 ? 1 : 0, 100));
    }
    EXPECT_EQ(record::Tally(history, "").against[1].SharePercent(), 67);
}

}  // namespace
