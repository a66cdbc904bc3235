// The vantaro-sim program as other tools use it: its record, its options and its failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "sim_moves.h"
#include "sim_run.h"
#include "support/temp_dir.h"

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

// The fresh board of the record's game line with the roll's dice, Gold to move.
void SetUpFirstTurn(const std::string& gameLine, int d0, int d1) {
    GameState& g = gGameState;
    g = GameState{};
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) g.field[c][r] = Empty;
    }
    for (int s = 0; s < GutterSlots; ++s) {
        g.gutter[SideGold][s] = Gold;
        g.gutter[SideTeal][s] = Teal;
    }
    for (int i = 0; i < TokenSlots; ++i) g.tokenColumn[i] = g.tokenRow[i] = NoPosition;
    for (int i = 0; i < SelectionSlots; ++i) g.selectionColumn[i] = g.selectionRow[i] = NoPosition;
    std::istringstream cells(gameLine.substr(gameLine.find("sinkholes ") + 10));
    std::string cell;
    int n = 0;
    while (cells >> cell) {
        g.sinkholes.column[n] = std::stoi(cell.substr(0, cell.find(',')));
        g.sinkholes.row[n] = std::stoi(cell.substr(cell.find(',') + 1));
        ++n;
    }
    gSettings.SinkholeCount = n;
    g.sinkholes.count = n;
    g.sinkholesHidden = n;
    g.marbleCount[SideGold] = g.marbleCount[SideTeal] = MarblesPerSide;
    g.currentPlayer = SideGold;
    g.die[0] = d0;
    g.die[1] = d1;
}

std::string MoveText(const GoldMove& m) {
    return "move 0 " + std::to_string(m.area) + " " + std::to_string(m.column) + " " +
           std::to_string(m.row) + " " + std::to_string(m.destColumn) + " " +
           std::to_string(m.destRow) + " ";
}

// Gold's first two moves of a game it opens, rebuilt with the rules and the host's listing:
// each is the pick of the host's own generator, seeded with the seed plus one, whose draws
// carry on from one move to the next. (Consecutive seeds give close first draws, so only the
// second move tells the seeds apart.)
TEST(SimRecord, GoldsMovesArePicksOfTheHostsOwnGenerator) {
    int checked = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        const SimRun run = RunSim({"--seed", std::to_string(seed), "--cap", "2"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_GE(lines.size(), 4u);
        if (lines[0].find(" first 0 ") == std::string::npos) continue;  // Teal moved first
        int d0 = 0, d1 = 0;
        ASSERT_EQ(std::sscanf(lines[1].c_str(), "roll 0 %d %d", &d0, &d1), 2) << lines[1];
        SetUpFirstTurn(lines[0], d0, d1);
        RandomGenerator pick;
        pick.state = seed + 1;
        GoldMove moves[MaxGoldMoves];
        int n = ListGoldMoves(moves, MaxGoldMoves);
        const GoldMove first = moves[pick.Below(n)];
        EXPECT_EQ(lines[2].rfind(MoveText(first), 0), 0u) << "seed " << seed << ": " << lines[2];
        // The second move, unless the first one's die left Gold nothing to do.
        if (lines[3].rfind("move 0 ", 0) != 0) continue;
        seam::Reset();
        ExecuteMove(first.area, first.column, first.row, first.destColumn, first.destRow);
        n = ListGoldMoves(moves, MaxGoldMoves);
        ASSERT_GT(n, 0);
        const GoldMove second = moves[pick.Below(n)];
        EXPECT_EQ(lines[3].rfind(MoveText(second), 0), 0u) << "seed " << seed << ": " << lines[3];
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

// The first game's dice, in order (the side of each roll left out).
std::vector<std::string> FirstGameDice(const std::string& record) {
    std::vector<std::string> dice;
    for (const std::string& line : Lines(record)) {
        if (line.rfind("game 2 ", 0) == 0) break;
        if (line.rfind("roll ", 0) == 0) dice.push_back(line.substr(7));
    }
    return dice;
}

// The Strong and Expert players on either side: their games keep every invariant (each move
// is checked against the rules as the host makes it through the mouse) and a seed gives the
// same record again. They draw nothing from the game's generator, so with either of them
// playing Teal a game gets the same sinkholes and the same dice whoever plays: only the
// Classic computer draws (to choose among equally safe moves).
TEST(SimRecord, StrongAndExpertPlayersOnEitherSide) {
    const std::vector<std::string> base = {"--seed", "6", "--cap", "40", "--check"};
    const std::vector<std::vector<std::string>> sides = {
        {"--teal", "strong"},
        {"--teal", "expert", "--gold", "strong"},
        {"--teal", "strong", "--gold", "expert"},
        {"--teal", "classic", "--gold", "strong"},
    };
    const SimRun classic = RunSim(base);
    ASSERT_EQ(classic.exitCode, 0) << classic.err;
    std::vector<std::string> firstDice;
    for (const std::vector<std::string>& extra : sides) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        std::string name;
        for (const std::string& a : extra) name += a + " ";
        const SimRun run = RunSim(args);
        ASSERT_EQ(run.exitCode, 0) << name << ": " << run.err;
        EXPECT_EQ(CheckRecord(run.out, 1, 15, 40), "") << name;
        EXPECT_NE(run.out, classic.out) << name;
        EXPECT_EQ(Lines(run.out)[0], Lines(classic.out)[0]) << name;
        if (extra.size() == 4 && extra[1] == "expert") {
            EXPECT_EQ(RunSim(args).out, run.out) << name;
        }
        if (extra[1] == "classic") continue;
        const std::vector<std::string> dice = FirstGameDice(run.out);
        if (firstDice.empty()) firstDice = dice;
        const size_t common = std::min(dice.size(), firstDice.size());
        ASSERT_GT(common, 10u) << name;
        EXPECT_EQ(std::vector<std::string>(dice.begin(), dice.begin() + common),
                  std::vector<std::string>(firstDice.begin(), firstDice.begin() + common))
            << name;
    }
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
    // The players named as they are by default play the same games.
    const SimRun named =
        RunSim({"--seed", "1", "--games", "2", "--teal", "classic", "--gold", "random"});
    EXPECT_EQ(named.out, golden.str());
}

// --record: the standard output stays the golden record; each game's file holds the same
// lines (and the generator's states) under its header, and replays to its end.
TEST(SimRecord, RecordFilesHoldEachGameAndReplayToTheirEnd) {
    std::ifstream in(VANTARO_SIM_GOLDEN);
    std::stringstream golden;
    golden << in.rdbuf();
    TempDir dir("sim-record");
    const std::string files = (dir / "games").string();
    const SimRun run = RunSim({"--seed", "1", "--games", "2", "--record", files});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, golden.str());
    std::string bodies;
    for (const char* name : {"game0001.vrec", "game0002.vrec"}) {
        const std::string path = files + "/" + name;
        std::ifstream file(path);
        ASSERT_TRUE(file) << path;
        std::string line;
        std::vector<std::string> header;
        while (std::getline(file, line)) {
            if (header.size() < 6) {
                header.push_back(line);
            } else if (line.rfind("random ", 0) != 0) {
                bodies += line + "\n";
            }
        }
        ASSERT_EQ(header.size(), 6u);
        EXPECT_EQ(header[0], "vantaro-record 1");
        EXPECT_EQ(header[2], "gold person Player 1");
        EXPECT_EQ(header[3], "teal classic Computer");
        EXPECT_EQ(header[4], "sinkholes 15");
        const SimRun replay = RunSim({"--replay", path});
        EXPECT_EQ(replay.exitCode, 0) << replay.err;
        EXPECT_NE(replay.out.find("replays to its end: Teal wins"), std::string::npos)
            << replay.out;
    }
    EXPECT_EQ(bodies, golden.str());
    const SimRun strong = RunSim({"--seed", "5", "--cap", "20", "--teal", "strong", "--gold",
                                  "expert", "--record", files});
    ASSERT_EQ(strong.exitCode, 0) << strong.err;
    const SimRun replay = RunSim({"--replay", files + "/game0001.vrec"});
    EXPECT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_NE(replay.out.find("cut short"), std::string::npos) << replay.out;
}

// --replay: what is no record, or not one the rules would play, is exit 1 with the reason.
TEST(SimRecord, ReplayRefusesWhatDoesNotPlay) {
    TempDir dir("sim-replay");
    std::ifstream in(SourceDir() / "tests/record/games/seed54.vrec");
    std::stringstream game;
    game << in.rdbuf();
    std::string illegal = game.str();
    illegal.replace(illegal.find("move 0 1 0 0 2 0"), 16, "move 0 1 0 0 4 0");
    dir.WriteFile("illegal.vrec", illegal);
    dir.WriteFile("newer.vrec", "vantaro-record 9\n");
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, const char*> cases[] = {
        {(dir / "illegal.vrec").string(), "line 10: this is not a legal move"},
        {(dir / "newer.vrec").string(), "line 1: the record was made by a newer version"},
        {fifo, "not a regular file"},
        {dir.Path().string(), "not a regular file"},
    };
    for (const auto& [path, said] : cases) {
        const SimRun run = RunSim({"--replay", path});
        EXPECT_EQ(run.exitCode, 1) << path;
        EXPECT_NE(run.err.find(said), std::string::npos) << path << ": " << run.err;
    }
}

// The Strong and Expert players' own games, each on both sides: their choices, the sinkholes
// they meet and the turns that follow are kept as they were recorded.
TEST(SimRecord, PlanningPlayersMatchTheirGoldenRecords) {
    struct Golden {
        const char* file;
        std::vector<std::string> args;
    };
    const std::vector<Golden> records = {
        {"seed1_games3_strong.txt",
         {"--seed", "1", "--games", "3", "--gold", "strong", "--teal", "strong"}},
        {"seed2_games2_expert.txt",
         {"--seed", "2", "--games", "2", "--gold", "expert", "--teal", "expert", "--cap", "80",
          "--sinkholes", "30"}},
    };
    for (const Golden& record : records) {
        const std::string path = std::string(VANTARO_SIM_GOLDEN_DIR) + "/" + record.file;
        std::ifstream in(path);
        ASSERT_TRUE(in) << "missing " << path << " (tools/sim/regen-golden.sh)";
        std::stringstream golden;
        golden << in.rdbuf();
        const SimRun run = RunSim(record.args);
        ASSERT_EQ(run.exitCode, 0) << record.file << ": " << run.err;
        EXPECT_EQ(run.out, golden.str())
            << record.file << " changed; if on purpose, run tools/sim/regen-golden.sh and give "
            << "the reason in the commit";
    }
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
    const TempDir scratch("sim-png");
    const std::filesystem::path dir = scratch / "pictures";  // vantaro-sim makes it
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
}

// A disk that fills up mid-run: a picture or a record that cannot be written ends the run
// with 1 and says so, and leaves no empty or cut-off picture behind.
TEST(SimRecord, AFailedWriteIsExitOneWithAMessage) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vantaro-sim-full-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    // Room for the short record of a capped game, not for a picture.
    SimRun run = RunSim({"--seed", "3", "--cap", "2", "--png", dir.string()}, 4096);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("vantaro-sim: cannot write " + (dir / "game0001-move0001.png").string()),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);

    // Room for the messages, not for the record of five games.
    run = RunSim({"--seed", "3", "--games", "5"}, 1024);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("vantaro-sim: cannot write the record"), std::string::npos) << run.err;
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
        {{"--seed", "1", "--teal", "random"}, "--teal"},
        {{"--seed", "1", "--teal", "Strong"}, "--teal"},
        {{"--seed", "1", "--gold", "classic"}, "--gold"},
        {{"--seed", "1", "--gold"}, "--gold"},
        {{"--seed", "1", "--record", ""}, "--record"},
        {{"--replay", "a.vrec", "--seed", "1"}, "--replay"},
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
