// How often the Master beats the Expert, and how long it plans (a timed tool, not a test):
// seeded games on the game's Position, the Master Gold in every other game.
//
//     vantaro-master-bench [--games N] [--seed S] [--sinkholes K] [--threads T]
//
// Goals: at least 60 % of 1000 games at 15 sinkholes; median plan at most 50 ms, the slowest
// at most 500 ms (time them with --threads 1: one core).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "selfplay.h"

namespace {

using selfplay::Player;

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * (v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
    int games = 1000;
    uint32_t seed = 90000;
    int sinkholes = 15;
    int threads = 6;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--games") == 0)
            games = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<uint32_t>(std::atol(argv[i + 1]));
        else if (std::strcmp(argv[i], "--sinkholes") == 0)
            sinkholes = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--threads") == 0)
            threads = std::atoi(argv[i + 1]);
    }
    if (games < 1 || threads < 1 || sinkholes < 0 || sinkholes > 50) {
        std::fprintf(stderr, "usage: vantaro-master-bench [--games N] [--seed S] "
                             "[--sinkholes K] [--threads T]\n");
        return 2;
    }
    std::vector<int> won(games, -1);
    std::vector<double> ms;
    std::mutex lock;
    selfplay::Parallel(games, threads, [&](int g) {
        const bool masterGold = g % 2 == 0;
        std::vector<double> mine;
        const selfplay::Game game = selfplay::Play(
            seed + g, sinkholes, masterGold ? Player::Master : Player::Expert,
            masterGold ? Player::Expert : Player::Master, [&](Player p, double t) {
                if (p == Player::Master) mine.push_back(t);
            });
        if (game.winner >= 0) won[g] = (game.winner == 0) == masterGold ? 1 : 0;
        std::lock_guard<std::mutex> hold(lock);
        ms.insert(ms.end(), mine.begin(), mine.end());
    });
    int decided = 0;
    int master = 0;
    for (int w : won) {
        if (w < 0) continue;
        ++decided;
        master += w;
    }
    std::printf("Master won %d of %d decided games against Expert (%.1f %%; %d played, %d "
                "sinkholes)\n",
                master, decided, decided ? 100.0 * master / decided : 0.0, games, sinkholes);
    std::printf("Master plans: %zu, median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms "
                "(%d threads)\n",
                ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.99), Percentile(ms, 1.0),
                threads);
    return 0;
}
