// The self-play host over many games, run by CI (label "long").
#include <gtest/gtest.h>

#include "sim_run.h"

namespace {

// A thousand whole games with every invariant checked after every move. Under the asan
// preset this is the sanitized program.
TEST(SimLong, ThousandGamesKeepEveryInvariant) {
    const SimRun run = RunSim({"--seed", "1000", "--games", "1000", "--check"});
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    RecordShape shape;
    EXPECT_EQ(CheckRecord(run.out, 1000, 15, 3000, &shape), "");
    EXPECT_EQ(shape.overs + shape.caps, 1000);
}

}  // namespace
