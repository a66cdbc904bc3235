// How well the win chances are calibrated, and how long one takes (a timed tool, not a test):
// seeded games between the planned players in every pairing (other seeds than the ones the
// weights were fitted on), the chance of the side to move estimated at every turn as it
// starts, and, in each tenth of the estimates, the share of those positions whose side to
// move went on to win. The same for the chance after a finished turn. Both also over all
// positions at once, and the mean step of a side's chance from the end of its turn to the end
// of the other side's next one: either away from zero is a bias by whose turn it is.
//
//     vantaro-chance-calibration [--games N] [--seed S] [--sinkholes K] [--threads T]
//
// Goals: in every tenth the share won within 3 points of the mean estimate; an estimate at
// most 5 ms (the slowest, timed on one core).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "computer/chances.h"
#include "selfplay.h"

namespace {

using selfplay::Player;

struct Tenth {
    int count = 0;
    double estimated = 0.0;
    double won = 0.0;
};

void Print(const char* title, const std::vector<double>& p, const std::vector<double>& y) {
    Tenth tenth[10];
    for (size_t i = 0; i < p.size(); ++i) {
        const int t = std::min(9, static_cast<int>(p[i] * 10.0));
        tenth[t].count += 1;
        tenth[t].estimated += p[i];
        tenth[t].won += y[i];
    }
    std::printf("%s\n\n| estimate | positions | mean estimate | share won | difference |\n"
                "|---|---|---|---|---|\n",
                title);
    double worst = 0.0;
    for (int t = 0; t < 10; ++t) {
        if (tenth[t].count == 0) continue;
        const double e = 100.0 * tenth[t].estimated / tenth[t].count;
        const double w = 100.0 * tenth[t].won / tenth[t].count;
        worst = std::max(worst, std::fabs(e - w));
        std::printf("| %d–%d %% | %d | %.1f %% | %.1f %% | %+.1f |\n", 10 * t, 10 * t + 10,
                    tenth[t].count, e, w, w - e);
    }
    double estimated = 0.0;
    double won = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        estimated += p[i];
        won += y[i];
    }
    std::printf("\nlargest difference: %.1f points\n", worst);
    // A bias in the mean is a bias by whose turn it is: the graph of a game would zigzag.
    if (!p.empty())
        std::printf("all positions: mean estimate %.1f %%, share won %.1f %% (%+.1f)\n\n",
                    100.0 * estimated / p.size(), 100.0 * won / p.size(),
                    100.0 * (won - estimated) / p.size());
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * (v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
    int games = 400;
    uint32_t seed = 50000;
    int sinkholes = 15;
    int threads = 6;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--games") == 0)
            games = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<uint32_t>(std::atol(argv[++i]));
        else if (std::strcmp(argv[i], "--sinkholes") == 0)
            sinkholes = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--threads") == 0)
            threads = std::atoi(argv[++i]);
    }
    if (games < 1 || threads < 1) {
        std::fprintf(stderr, "usage: vantaro-chance-calibration [--games N] [--seed S] "
                             "[--sinkholes K] [--threads T]\n");
        return 2;
    }
    std::vector<std::pair<Player, Player>> pairs;
    const Player players[2] = {Player::Strong, Player::Expert};
    for (const Player a : players)
        for (const Player b : players) pairs.push_back({a, b});

    std::vector<selfplay::Game> played(games);
    selfplay::Parallel(games, threads, [&](int g) {
        const auto& pair = pairs[g % pairs.size()];
        played[g] = selfplay::Play(seed + g, sinkholes, pair.first, pair.second);
    });

    std::vector<const Position*> starts;
    std::vector<double> startWon;
    std::vector<double> after;
    std::vector<double> afterWon;
    for (const selfplay::Game& game : played) {
        if (game.winner < 0) continue;
        for (const Position& p : game.starts) {
            starts.push_back(&p);
            startWon.push_back(p.currentPlayer == game.winner ? 1.0 : 0.0);
        }
        for (const Position& q : game.ends) {
            after.push_back(chances::AfterTurn(q, q.currentPlayer));
            afterWon.push_back(q.currentPlayer == game.winner ? 1.0 : 0.0);
        }
    }
    // From one turn's end to the next, the first mover's chance should not move on average:
    // a mean step away from zero is a bias by whose turn it is.
    double step = 0.0;
    int steps = 0;
    for (const selfplay::Game& game : played) {
        for (size_t k = 0; k + 1 < game.ends.size(); ++k) {
            const Position& q = game.ends[k];
            const Position& r = game.ends[k + 1];
            if (q.currentPlayer == r.currentPlayer) continue;
            step += (1.0 - chances::AfterTurn(r, r.currentPlayer)) -
                    chances::AfterTurn(q, q.currentPlayer);
            ++steps;
        }
    }
    std::vector<double> estimate(starts.size());
    std::vector<double> ms(starts.size());
    selfplay::Parallel(static_cast<int>(starts.size()), threads, [&](int i) {
        const auto begin = std::chrono::steady_clock::now();
        estimate[i] = chances::WinChance(*starts[i]);
        const auto end = std::chrono::steady_clock::now();
        ms[i] = std::chrono::duration<double, std::milli>(end - begin).count();
    });
    std::printf("%d games from seed %u, %d sinkholes, every pairing of Strong and Expert\n\n",
                games, seed, sinkholes);
    Print("The side to move's chance as its turn starts (WinChance):", estimate, startWon);
    Print("The mover's chance after its turn (AfterTurn):", after, afterWon);
    if (steps > 0)
        std::printf("The mover's chance after the other side's next turn, against after its "
                    "own: %+.2f points on average over %d turns\n\n",
                    100.0 * step / steps, steps);
    std::printf("WinChance: %zu estimates, median %.2f ms, 99th percentile %.2f ms, slowest "
                "%.2f ms (with %d threads running; time one with --threads 1)\n",
                ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.99), Percentile(ms, 1.0),
                threads);
    return 0;
}
