// The vantaro-sim program as other tools use it: its record, its options and its failures.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim_run.h"

namespace {

TEST(SimRecord, SameSeedGivesTheSameRecordAndAnotherSeedAnother) {
    const SimRun first = RunSim({"--seed", "7", "--games", "3"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(CheckRecord(first.out, 3, 15, 3000), "");
    const SimRun second = RunSim({"--seed", "7", "--games", "3"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(first.out, second.out);
    const SimRun other = RunSim({"--seed", "8", "--games", "3"});
    EXPECT_NE(first.out, other.out);
}

TEST(SimRecord, MatchesTheGoldenRecord) {
    std::ifstream in(VANTARO_SIM_GOLDEN);
    ASSERT_TRUE(in) << "missing " << VANTARO_SIM_GOLDEN << " (tools/sim/regen-golden.sh)";
    std::stringstream golden;
    golden << in.rdbuf();
    const SimRun run = RunSim({"--seed", "1", "--games", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, golden.str())
        << "the record of --seed 1 --games 2 changed; if on purpose, run "
           "tools/sim/regen-golden.sh and give the reason in the commit";
}

// The record check must not pass everything: a few faults a host could make are caught.
TEST(SimRecord, CheckCatchesDamagedRecords) {
    const SimRun run = RunSim({"--seed", "4", "--games", "2", "--cap", "30"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(CheckRecord(run.out, 2, 15, 30), "");
    const std::vector<std::string> lines = Lines(run.out);
    auto join = [](const std::vector<std::string>& ls) {
        std::string text;
        for (const std::string& l : ls) text += l + "\n";
        return text;
    };
    auto without = [&](size_t i) {
        std::vector<std::string> ls = lines;
        ls.erase(ls.begin() + static_cast<long>(i));
        return join(ls);
    };
    size_t secondGame = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].rfind("game ", 0) == 0) secondGame = i;
    }
    ASSERT_GT(secondGame, 0u);
    EXPECT_NE(CheckRecord(without(1), 2, 15, 30), "") << "first roll dropped";
    EXPECT_NE(CheckRecord(without(secondGame - 1), 2, 15, 30), "") << "ending dropped";
    EXPECT_NE(CheckRecord(run.out + "cap\n", 2, 15, 30), "") << "a line after the end";
    int firstGameMoves = 0;
    for (size_t i = 0; i < secondGame; ++i) firstGameMoves += lines[i].rfind("move ", 0) == 0;
    ASSERT_EQ(lines[secondGame - 1], "cap");
    EXPECT_NE(CheckRecord(run.out, 2, 15, firstGameMoves + 1), "") << "cap too early";
    EXPECT_NE(CheckRecord(run.out, 2, 14, 30), "") << "sinkholes miscounted";
    std::vector<std::string> spaced = lines;
    spaced[2] += " ";
    EXPECT_NE(CheckRecord(join(spaced), 2, 15, 30), "") << "trailing space";
    EXPECT_NE(CheckRecord(run.out.substr(0, run.out.size() - 1), 2, 15, 30), "")
        << "no final line end";
}

TEST(SimRecord, CapEndsGamesAtTheFirstWaitPastIt) {
    const SimRun run = RunSim({"--seed", "5", "--games", "3", "--cap", "12"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    RecordShape shape;
    ASSERT_EQ(CheckRecord(run.out, 3, 15, 12, &shape), "") << run.out;
    EXPECT_EQ(shape.caps, 3);
    EXPECT_EQ(Lines(run.out).back(), "cap");
    // A cap of 0 ends each game before its first move.
    const SimRun none = RunSim({"--seed", "5", "--games", "2", "--cap", "0"});
    ASSERT_EQ(none.exitCode, 0) << none.err;
    ASSERT_EQ(CheckRecord(none.out, 2, 15, 0, &shape), "") << none.out;
    EXPECT_EQ(shape.caps, 2);
    // Only the computer's opening turn, played before the first wait, can show moves.
    EXPECT_EQ(none.out.find("move 0 "), std::string::npos) << none.out;
}

TEST(SimRecord, SinkholeCountsAndSeedLimits) {
    struct Case {
        std::vector<std::string> args;
        int sinkholes;
    };
    const Case cases[] = {
        {{"--seed", "2", "--sinkholes", "0", "--cap", "40"}, 0},
        {{"--seed", "2", "--sinkholes", "50", "--cap", "40"}, 50},
        // The host's own generator takes the seed plus one, which wraps here.
        {{"--seed", "4294967295", "--cap", "40"}, 15},
        {{"--seed", "0", "--cap", "40"}, 15},
    };
    for (const Case& c : cases) {
        const SimRun run = RunSim(c.args);
        ASSERT_EQ(run.exitCode, 0) << c.args[1] << ": " << run.err;
        EXPECT_EQ(CheckRecord(run.out, 1, c.sinkholes, 40), "") << c.args[1];
        if (c.sinkholes == 0) {
            EXPECT_NE(run.out.find(" sinkholes -\n"), std::string::npos);
        }
    }
}

TEST(SimRecord, PngWritesThePictureAfterEveryMove) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vantaro-sim-png-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const SimRun run = RunSim({"--seed", "3", "--cap", "6", "--png", dir.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    RecordShape shape;
    ASSERT_EQ(CheckRecord(run.out, 1, 15, 6, &shape), "");
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        QImage picture(QString::fromStdString(entry.path().string()));
        EXPECT_EQ(picture.size(), QSize(489, 254)) << entry.path();
        ++pictures;
    }
    EXPECT_EQ(pictures, shape.moves);
    const QImage first(QString::fromStdString((dir / "game0001-move0001.png").string()));
    const QImage last(QString::fromStdString(
        (dir / ("game0001-move" + std::string(4 - std::to_string(shape.moves).size(), '0') +
                std::to_string(shape.moves) + ".png"))
            .string()));
    EXPECT_FALSE(first.isNull());
    EXPECT_FALSE(last.isNull());
    EXPECT_NE(first, last);
    std::filesystem::remove_all(dir);
}

TEST(SimArguments, BadArgumentsAreNamedAndNoRecordIsWritten) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    const Case cases[] = {
        {{}, "--seed"},
        {{"--seed"}, "--seed"},
        {{"--seed", "abc"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "1", "--bogus"}, "--bogus"},
        {{"--seed", "1", "extra"}, "extra"},
        {{"--seed", "1", "--sinkholes", "51"}, "--sinkholes"},
        {{"--seed", "1", "--sinkholes", "-1"}, "--sinkholes"},
        {{"--seed", "1", "--games", "0"}, "--games"},
        {{"--seed", "1", "--games", "two"}, "--games"},
        {{"--seed", "1", "--cap", "x"}, "--cap"},
        {{"--seed", "1", "--games"}, "--games"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        const SimRun run = RunSim(c.args);
        EXPECT_EQ(run.exitCode, 2) << line;
        EXPECT_EQ(run.out, "") << line;
        const std::vector<std::string> err = Lines(run.err);
        ASSERT_EQ(err.size(), 1u) << line << "\n" << run.err;
        EXPECT_NE(err[0].find(c.named), std::string::npos) << line << "\n" << run.err;
    }
}

}  // namespace
