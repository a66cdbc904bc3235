// How long the Strong and Expert players take to plan (a timed tool, not a test): whole games
// on the game's Position, Strong against Expert with the sides swapped every other game, the dice
// and the sinkholes drawn from the tool's own generator, every plan timed.
//
//     vantaro-plan-time-bench [--games N] [--seed S] [--sinkholes K]
//
// Prints, for each player, for the plan of a whole turn and for the second move planned
// again after the first has landed, the number of plans, the median, the 99th percentile and
// the slowest, with the positions evaluated; and how often Expert won. Goals: median at most 5 ms
// (Strong) and 50 ms (Expert), the slowest at most 500 ms.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "computer/planner.h"
#include "rules/position.h"
#include "selfplay.h"

namespace {

using planner::Level;

// The same games as the chance tools play, from the same seeded generator.
using selfplay::Generator;
using selfplay::NewGame;

struct Timings {
    std::vector<double> ms;
    std::vector<double> work;
};

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t at = static_cast<size_t>(q * (v.size() - 1) + 0.5);
    return v[at];
}

// One move of the side to move, planned and timed; the landing resolved against the real
// sinkholes. false when the plan had no move.
bool PlayPlanned(Position& p, Level level, Sinkholes& holes, Timings& t) {
    const auto start = std::chrono::steady_clock::now();
    const planner::TurnPlan plan = planner::PlanTurn(p, level);
    const auto end = std::chrono::steady_clock::now();
    t.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    t.work.push_back(static_cast<double>(plan.work));
    if (plan.count == 0) return false;
    Apply(p, plan.move[0], holes);
    return true;
}

// 0 or 1: the winner; -1 when the game was cut short.
int PlayGame(Generator& random, int sinkholes, Level gold, Level teal, Timings times[2][2]) {
    Sinkholes holes;
    Position p = NewGame(random, sinkholes, holes);
    for (int moves = 0; moves < 3000;) {
        p.die[0] = random.Below(6) + 1;
        p.die[1] = random.Below(6) + 1;
        const Level level = p.currentPlayer == 0 ? gold : teal;
        // Each player's whole turn is planned first; the second move is planned again once
        // the first has landed.
        Timings* t = times[level == Level::Expert ? 1 : 0];
        for (int k = 0; k < 2 && HasLegalMove(p); ++k) {
            if (!PlayPlanned(p, level, holes, t[k])) break;
            ++moves;
            if (p.marbleCount[0] == 0 || p.marbleCount[1] == 0)
                return p.marbleCount[0] != 0 ? 0 : 1;
        }
        p.currentPlayer = 1 - p.currentPlayer;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    int games = 40;
    uint32_t seed = 1;
    int sinkholes = 15;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--games") == 0)
            games = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<uint32_t>(std::atol(argv[i + 1]));
        else if (std::strcmp(argv[i], "--sinkholes") == 0)
            sinkholes = std::atoi(argv[i + 1]);
    }
    if (games < 1 || sinkholes < 0 || sinkholes > 50) {
        std::fprintf(stderr,
                     "usage: vantaro-plan-time-bench [--games N] [--seed S] [--sinkholes K]\n");
        return 2;
    }
    Generator random{seed};
    Timings times[2][2];  // by player, then turn or second move
    int expertWins = 0;
    int decided = 0;
    for (int g = 0; g < games; ++g) {
        const bool expertGold = g % 2 == 0;
        const int winner = PlayGame(random, sinkholes, expertGold ? Level::Expert : Level::Strong,
                                    expertGold ? Level::Strong : Level::Expert, times);
        if (winner < 0) continue;
        ++decided;
        if ((winner == 0) == expertGold) ++expertWins;
    }
    const char* names[2] = {"Strong", "Expert"};
    const char* parts[2] = {"turn", "second move"};
    for (int l = 0; l < 2; ++l) {
        for (int k = 0; k < 2; ++k) {
            const Timings& t = times[l][k];
            std::printf(
                "%s, %s: %zu plans, median %.2f ms, 99th percentile %.2f ms, slowest "
                "%.2f ms; positions evaluated: median %.0f, most %.0f\n",
                names[l], parts[k], t.ms.size(), Percentile(t.ms, 0.5), Percentile(t.ms, 0.99),
                Percentile(t.ms, 1.0), Percentile(t.work, 0.5), Percentile(t.work, 1.0));
        }
    }
    std::printf("Expert won %d of %d decided games (%d played, %d sinkholes)\n", expertWins,
                decided, games, sinkholes);
    return 0;
}
