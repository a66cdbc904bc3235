// The desktop program as a whole process: what it does before the game starts.
#include <gtest/gtest.h>

#include "support/process.h"
#include "support/temp_dir.h"

namespace {

TEST(DesktopProgram, AWritePastTheFileSizeLimitFailsAndNeverKillsTheGame) {
    const TempDir dir("limit");
    ProcessOptions options;
    options.fileSizeLimit = 4096;
    options.fileSizeSignalIgnored = false;  // as a shell's ulimit -f leaves it
    options.environment = {"QT_QPA_PLATFORM=offscreen"};
    const ProcessResult run = RunProcess({VANTARO_LIMITED_WRITER, (dir / "big").string()}, options);
    EXPECT_EQ(run.exitCode, 0) << run.err;  // 153 is SIGXFSZ's death
    EXPECT_EQ(run.out, "EFBIG\n");
}

}  // namespace
