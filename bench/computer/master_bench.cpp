// How often the Master beats the Expert, and how long it plans (a timed tool, not a test):
// seeded games on the game's Position, the Master Gold in every other game, the dice and the
// sinkholes from each game's own generator.
//
//     vantaro-master-bench [--games N] [--seed S] [--sinkholes K] [--threads T]
//                          [--candidates C] [--work W] [--reply-moves R] [--own-moves O]
//                          [--replies P] [--quick-own-rolls 0|1] [--quick-replies 0|1]
//                          [--weights second,opponent,own,opponent-token,own-token,
//                                     opponent-sink,own-sink]
//
// The other options play a Master that looks ahead otherwise than its own (planner.h's
// LookAhead), to measure an idea before it is built in. Goals: at least 60 % of 1000 games at
// 15 sinkholes; median plan at most 50 ms, the slowest at most 500 ms (time them with
// --threads 1 on an idle core).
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

bool ReadWeights(const char* text, planner::Weights& w) {
    double* parts[] = {&w.secondCapture,    &w.opponentThreat,   &w.ownThreat, &w.opponentToken,
                       &w.ownToken,         &w.opponentSinkRisk, &w.ownSinkRisk};
    for (double* part : parts) {
        char* end = nullptr;
        *part = std::strtod(text, &end);
        if (end == text) return false;
        text = *end == ',' ? end + 1 : end;
    }
    return *text == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    int games = 1000;
    uint32_t seed = 90000;
    int sinkholes = 15;
    int threads = 6;
    planner::LookAhead& look = selfplay::gMasterLook;
    bool ok = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* value = argv[i + 1];
        if (std::strcmp(argv[i], "--games") == 0)
            games = std::atoi(value);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<uint32_t>(std::atol(value));
        else if (std::strcmp(argv[i], "--sinkholes") == 0)
            sinkholes = std::atoi(value);
        else if (std::strcmp(argv[i], "--threads") == 0)
            threads = std::atoi(value);
        else if (std::strcmp(argv[i], "--candidates") == 0)
            look.candidates = std::atoi(value);
        else if (std::strcmp(argv[i], "--work") == 0)
            look.work = std::atoll(value);
        else if (std::strcmp(argv[i], "--reply-moves") == 0)
            look.replyFirstMoves = std::atoi(value);
        else if (std::strcmp(argv[i], "--own-moves") == 0)
            look.ownFirstMoves = std::atoi(value);
        else if (std::strcmp(argv[i], "--quick-own-rolls") == 0)
            look.quickOwnRolls = std::atoi(value) != 0;
        else if (std::strcmp(argv[i], "--quick-replies") == 0)
            look.quickReplies = std::atoi(value) != 0;
        else if (std::strcmp(argv[i], "--replies") == 0)
            look.replyCandidates = std::atoi(value);
        else if (std::strcmp(argv[i], "--weights") == 0)
            ok = ok && ReadWeights(value, look.weights);
        else
            ok = false;
    }
    if (!ok || games < 1 || threads < 1 || sinkholes < 0 || sinkholes > 50 ||
        look.candidates < 1 || look.replyFirstMoves < 0 || look.ownFirstMoves < 0 ||
        look.replyCandidates < 1) {
        std::fprintf(stderr,
                     "usage: vantaro-master-bench [--games N] [--seed S] [--sinkholes K] "
                     "[--threads T] [--candidates C] [--work W] [--reply-moves R] "
                     "[--own-moves O] [--replies P] [--quick-own-rolls 0|1] [--quick-replies 0|1] "
                     "[--weights a,b,c,d,e,f,g]\n");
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
                "sinkholes, seed %u)\n",
                master, decided, decided ? 100.0 * master / decided : 0.0, games, sinkholes,
                seed);
    std::printf("Master plans: %zu, median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms "
                "(%d threads)\n",
                ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.99), Percentile(ms, 1.0),
                threads);
    return 0;
}
