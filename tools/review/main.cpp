// vantaro-review: the review of a kept game, as a table of its turns and their chances.
//
//     vantaro-review FILE [--threads N]
//
// For every turn: its number, the side that moved, the dice, the moves made, the mover's
// chance with the best turn and with the turn as it was chosen, and Gold's chance once it
// was over; a turn that lost 5 points or more against the best one is marked with "!" and
// the best turn. The chances come from what every player could see: the sinkholes the
// record names play no part. The work is shared over every core (or N threads); how far it
// has come goes to standard error.
//
// Exit codes: 0 after the table, 1 when the file cannot be read or is not a game the rules
// allow, 2 for a bad command line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "computer/review.h"
#include "record/record.h"

namespace {

std::string MoveText(const Move& m) {
    char text[40];
    if (m.FromGutter()) {
        std::snprintf(text, sizeof text, "%s gutter %d>%d,%d", m.fromColumn < 0 ? "gold" : "teal",
                      m.fromRow + 1, m.toColumn + 1, m.toRow + 1);
    } else {
        std::snprintf(text, sizeof text, "%d,%d>%d,%d", m.fromColumn + 1, m.fromRow + 1,
                      m.toColumn + 1, m.toRow + 1);
    }
    return text;
}

std::string TurnText(const Move* moves, int count) {
    if (count == 0) return "-";
    std::string text = MoveText(moves[0]);
    if (count > 1) text += " " + MoveText(moves[1]);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const char* file = nullptr;
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
        } else if (file == nullptr && argv[i][0] != '-') {
            file = argv[i];
        } else {
            file = nullptr;
            break;
        }
    }
    if (file == nullptr || threads < 1) {
        std::fprintf(stderr, "usage: vantaro-review FILE [--threads N]\n");
        return 2;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "vantaro-review: cannot read %s\n", file);
        return 1;
    }
    record::Record game;
    record::Failure failure;
    if (!record::Parse(text.str(), game, failure)) {
        std::fprintf(stderr, "vantaro-review: %s: %s\n", file, failure.Text().c_str());
        return 1;
    }
    std::vector<review::Turn> turns;
    if (!review::TurnsOfRecord(game, turns)) {
        std::fprintf(stderr, "vantaro-review: %s: not a game the rules allow\n", file);
        return 1;
    }
    const int total = static_cast<int>(turns.size());
    const review::Analysis analysis = review::Analyse(turns, threads, [&](int judged) {
        std::fprintf(stderr, "\rjudged %d of %d turns", judged, total);
    });
    std::fprintf(stderr, "\n");
    std::printf("turn\tside\tdice\tplayed\tbest %%\tplayed %%\tgold after %%\tbetter\n");
    for (int i = 0; i < total; ++i) {
        const review::Turn& t = turns[i];
        const review::Judgement& j = analysis.turns[i];
        std::printf("%d\t%s\t%d %d\t%s\t%.0f\t%.0f\t%.0f\t%s\n", i + 1,
                    j.mover == SideGold ? "gold" : "teal", t.start.rolled[0], t.start.rolled[1],
                    TurnText(t.move, t.count).c_str(), 100.0 * j.best, 100.0 * j.played,
                    100.0 * j.goldAfter,
                    j.marked ? ("! " + TurnText(j.bestTurn.move, j.bestTurn.count)).c_str()
                             : "");
    }
    return 0;
}
