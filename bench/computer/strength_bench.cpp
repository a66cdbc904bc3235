// How often each computer wins (a timed tool, not a test): seeded games of vantaro-sim, the
// game's own rules, computer players and drawing, run in parallel processes.
//
//     vantaro-strength-bench [--games N] [--jobs J] [--seed S] [--only strong|expert|match]
//                            [--sinkholes K]
//
// Each match plays N games (default 1000), split over J processes (default 8) with seeds S,
// S + 1, ...: Strong and then Expert as Gold against the Classic computer as Teal, at 0, 15
// and 50 sinkholes, and Expert against Strong at 15 sinkholes, each side Gold in half of the
// games. --only plays one of the three, --sinkholes one count of sinkholes. Goals: Strong wins at
// least 98 % at 15 sinkholes and 95 % at 0 and 50; Expert at least as often; Expert at least 60 %
// against Strong.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Tally {
    int gold = 0;
    int teal = 0;
    int cut = 0;  // games cut short at the cap
};

// Runs vantaro-sim with the arguments, its record into `path`. The process id, or -1.
pid_t Start(const std::vector<std::string>& args, const std::string& path) {
    std::vector<std::string> argv = {VANTARO_SIM_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void Count(const std::string& path, Tally& tally) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("over 0", 0) == 0) ++tally.gold;
        if (line.rfind("over 1", 0) == 0) ++tally.teal;
        if (line == "cap") ++tally.cut;
    }
}

// Plays `games` games of Teal `teal` against Gold `gold`, over `jobs` processes.
bool Play(const char* teal, const char* gold, int sinkholes, int games, int jobs, int seed,
          Tally& tally) {
    std::vector<pid_t> pids;
    std::vector<std::string> paths;
    char dir[] = "/tmp/vantaro-strength-XXXXXX";
    if (mkdtemp(dir) == nullptr) return false;
    for (int j = 0; j < jobs; ++j) {
        const int share = games / jobs + (j < games % jobs ? 1 : 0);
        if (share == 0) continue;
        const std::string path = std::string(dir) + "/" + std::to_string(j) + ".txt";
        const pid_t pid =
            Start({"--seed", std::to_string(seed + j), "--games", std::to_string(share),
                   "--sinkholes", std::to_string(sinkholes), "--teal", teal, "--gold", gold},
                  path);
        if (pid < 0) return false;
        pids.push_back(pid);
        paths.push_back(path);
    }
    bool ok = true;
    for (pid_t pid : pids) {
        int status = -1;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    for (const std::string& path : paths) {
        Count(path, tally);
        std::remove(path.c_str());
    }
    rmdir(dir);
    return ok;
}

double Percent(int part, int whole) {
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    int games = 1000;
    int jobs = 8;
    int seed = 1;
    std::string only;
    int onlySinkholes = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--games") == 0)
            games = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--jobs") == 0)
            jobs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
        else if (std::strcmp(argv[i], "--sinkholes") == 0)
            onlySinkholes = std::atoi(argv[i + 1]);
    }
    if (games < 2 || jobs < 1) {
        std::fprintf(stderr,
                     "usage: vantaro-strength-bench [--games N] [--jobs J] [--seed S] "
                     "[--only strong|expert|match] [--sinkholes K]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    for (const char* player : {"strong", "expert"}) {
        if (!only.empty() && only != player) continue;
        for (int sinkholes : {0, 15, 50}) {
            if (onlySinkholes >= 0 && sinkholes != onlySinkholes) continue;
            Tally t;
            const auto start = std::chrono::steady_clock::now();
            if (!Play("classic", player, sinkholes, games, jobs, seed, t)) {
                std::fprintf(stderr, "vantaro-strength-bench: vantaro-sim failed\n");
                return 1;
            }
            const double s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf(
                "%-6s (Gold) against Classic (Teal), %2d sinkholes: won %d of %d (%.1f %%), "
                "lost %d, cut short %d  [%.0f s]\n",
                player, sinkholes, t.gold, games, Percent(t.gold, games), t.teal, t.cut, s);
            std::fflush(stdout);
        }
    }
    if (only.empty() || only == "match") {
        Tally expertGold, expertTeal;
        const auto start = std::chrono::steady_clock::now();
        const int sinkholes = onlySinkholes >= 0 ? onlySinkholes : 15;
        if (!Play("strong", "expert", sinkholes, games / 2, jobs, seed, expertGold) ||
            !Play("expert", "strong", sinkholes, games - games / 2, jobs, seed + jobs,
                  expertTeal)) {
            std::fprintf(stderr, "vantaro-strength-bench: vantaro-sim failed\n");
            return 1;
        }
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const int won = expertGold.gold + expertTeal.teal;
        std::printf(
            "Expert against Strong, %d sinkholes, sides swapped in half: won %d of %d "
            "(%.1f %%; %d of %d as Gold, %d of %d as Teal), cut short %d  [%.0f s]\n",
            sinkholes, won, games, Percent(won, games), expertGold.gold, games / 2, expertTeal.teal,
            games - games / 2, expertGold.cut + expertTeal.cut, s);
    }
    return 0;
}
