// The game in progress kept as the game keeps it: killed at any moment, the next start goes on
// from the last move, with the same dice to come as if it had never stopped.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "record/record.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Teal is the Classic computer, which draws from the game's generator as it chooses; Gold the
// Strong player, which draws nothing, so that the game is the same however often it stops.
const std::vector<std::string> Game = {VANTARO_SIM_PATH, "--seed", "3", "--gold", "strong",
                                       "--keep"};

ProcessOptions In(const fs::path& home) {
    ProcessOptions options;
    options.keepOutput = false;
    options.environment = {"XDG_STATE_HOME=" + (home / "state").string(),
                           "XDG_DATA_HOME=" + (home / "data").string()};
    return options;
}

bool Read(const fs::path& path, record::Record& r, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    record::Failure failure;
    const bool ok = record::Parse(text.str(), r, failure);
    why = failure.Text();
    return ok;
}

// The game's one finished record in the history.
record::Record Finished(const fs::path& home) {
    record::Record r;
    std::string why;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(home / "data/vantaro/games")) {
        ++files;
        EXPECT_TRUE(Read(entry.path(), r, why)) << entry.path() << ": " << why;
    }
    EXPECT_EQ(files, 1);
    return r;
}

// The body as text, the ending's clock (the self-play host's own time) left out.
std::vector<std::string> Body(const record::Record& r) {
    std::vector<std::string> lines = {record::FormatSetup(r.setup)};
    for (record::Event e : r.events) {
        if (e.kind == record::Kind::Over) e.number = 0;
        lines.push_back(record::FormatEvent(e));
    }
    return lines;
}

TEST(SimKeep, AGameKilledAtAnyMomentGoesOnFromItsLastMoveWithTheSameDice) {
    TempDir dir("keep");
    const fs::path once = dir / "once";
    ASSERT_EQ(RunProcess(Game, In(once)).exitCode, 0);
    const std::vector<std::string> whole = Body(Finished(once));
    // The record the game kept replays in vantaro-sim to the same end.
    for (const auto& entry : fs::directory_iterator(once / "data/vantaro/games")) {
        const ProcessResult replay = RunProcess({VANTARO_SIM_PATH, "--replay", entry.path()});
        EXPECT_EQ(replay.exitCode, 0) << replay.err;
        EXPECT_NE(replay.out.find("replays to its end"), std::string::npos) << replay.out;
    }
    int moves = 0;
    for (const std::string& line : whole) moves += line.rfind("move ", 0) == 0;
    ASSERT_GT(moves, 20);
    EXPECT_FALSE(fs::exists(once / "state/vantaro/current.vrec"));  // let go at the end

    std::mt19937 random(29);
    int continued = 0;
    for (int run = 0; run < 6; ++run) {
        const fs::path home = dir / ("run" + std::to_string(run));
        const fs::path keptPath = home / "state/vantaro/current.vrec";
        const pid_t pid = StartProcess(Game, In(home));
        ASSERT_GT(pid, 0);
        // Killed at some moment after a chosen number of moves have been kept: wherever the
        // kill falls, between writes or inside one.
        const int target = std::uniform_int_distribution<int>(1, moves - 2)(random);
        for (;;) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) break;  // the game ended first
            record::Record sofar;
            std::string why;
            int made = 0;
            if (Read(keptPath, sofar, why)) {
                for (const record::Event& e : sofar.events) made += e.kind == record::Kind::Move;
            }
            if (made >= target) {
                usleep(std::uniform_int_distribution<int>(0, 3000)(random));
                kill(pid, SIGKILL);
                WaitForProcess(pid);
                break;
            }
            usleep(200);
        }
        if (!fs::exists(keptPath)) continue;  // killed before the first roll, or after the end

        // Whole, whatever the moment: its moves are the game's so far.
        record::Record kept;
        std::string why;
        ASSERT_TRUE(Read(keptPath, kept, why)) << why;
        std::vector<std::string> sofar = Body(kept);
        ASSERT_FALSE(kept.events.empty());
        if (kept.events.back().kind == record::Kind::Random &&
            kept.events[kept.events.size() - 2].kind != record::Kind::Roll)
            sofar.pop_back();  // where the generator stood when it was kept
        ASSERT_LE(sofar.size(), whole.size());
        EXPECT_EQ(sofar, std::vector<std::string>(whole.begin(), whole.begin() + sofar.size()))
            << "run " << run;

        const ProcessResult next = RunProcess(Game, In(home));
        ASSERT_EQ(next.exitCode, 0) << next.err;
        // The game that went on is the game that never stopped, line for line, the
        // generator's states after every roll included.
        EXPECT_EQ(Body(Finished(home)), whole) << "run " << run;
        EXPECT_FALSE(fs::exists(keptPath));
        ++continued;
    }
    EXPECT_GE(continued, 4);
}

}  // namespace
