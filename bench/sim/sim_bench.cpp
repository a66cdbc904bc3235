// Times vantaro-sim over many whole games: the rules, the computer and every animation drawn,
// with the virtual clock, so the figure is the host's real speed. Each run is one process
// playing N games from its own seed; the best run counts, and the start-up of a process (a
// run with the cap at 0) is reported on its own and taken off.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

// Seconds that vantaro-sim takes with the arguments; negative when it failed.
double TimeSim(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {VANTARO_SIM_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessOptions quiet;
    quiet.keepOutput = false;
    const auto start = std::chrono::steady_clock::now();
    const int code = RunProcess(argv, quiet).exitCode;
    const auto end = std::chrono::steady_clock::now();
    if (code != 0) return -1.0;
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int games = 500;
    int runs = 3;
    double minimum = 0.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--games") == 0)
            games = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--min") == 0)
            minimum = std::atof(argv[i + 1]);
    }
    if (games < 1 || runs < 1) {
        std::fprintf(stderr, "usage: vantaro-sim-bench [--games N] [--runs R] [--min G]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    double startUp = 1e9;
    for (int r = 0; r < 3; ++r) {
        const double t = TimeSim({"--seed", "1", "--cap", "0"});
        if (t >= 0.0 && t < startUp) startUp = t;
    }
    double best = 1e9;
    for (int r = 0; r < runs; ++r) {
        const double t =
            TimeSim({"--seed", std::to_string(r + 1), "--games", std::to_string(games)});
        if (t < 0.0) {
            std::fprintf(stderr, "vantaro-sim-bench: vantaro-sim failed\n");
            return 1;
        }
        std::printf("run %d: %d games in %.3f s\n", r + 1, games, t);
        if (t < best) best = t;
    }
    const double play = best > startUp ? best - startUp : best;
    const double perSecond = games / play;
    std::printf("start-up of one process: %.1f ms\n", startUp * 1000.0);
    std::printf("%.1f games per second (%.2f ms a game, best of %d runs of %d games)\n", perSecond,
                play * 1000.0 / games, runs, games);
    if (minimum > 0.0 && perSecond < minimum) {
        std::printf("below the goal of %.0f games per second\n", minimum);
        return 1;
    }
    return 0;
}
