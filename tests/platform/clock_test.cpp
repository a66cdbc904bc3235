#include <gtest/gtest.h>

#include <time.h>

#include <chrono>

#include "platform/headless/headless.h"
#include "platform/system_clock.h"
#include "rules/game_state.h"
#include "settings/settings.h"

namespace {

using Steady = std::chrono::steady_clock;

double MeasureMs(const platform::SystemClock& clock, uint32_t ms) {
    auto t0 = Steady::now();
    clock.Wait(ms);
    return std::chrono::duration<double, std::milli>(Steady::now() - t0).count();
}

TEST(SystemClock, WaitsNeverEndEarly) {
    platform::SystemClock clock;
    for (uint32_t ms : {0u, 1u, 3u, 17u}) {
        EXPECT_GE(MeasureMs(clock, ms), static_cast<double>(ms)) << ms;
    }
}

TEST(SystemClock, WrapOfTheTickCounterKeepsTheFullWait) {
    // Start 5 ms before the counter wraps to 0 and wait across the wrap.
    platform::SystemClock clock(0xFFFFFFFFu - 5u - platform::SystemClock().TickCount());
    const uint32_t before = clock.TickCount();
    EXPECT_GE(MeasureMs(clock, 20), 20.0);
    // For example, from 0xFFFFFFFA to 14 the unsigned difference is 6 + 14 = 20, although the
    // later count is the smaller number.
    const uint32_t after = clock.TickCount();
    EXPECT_LT(after, before);            // it did wrap
    EXPECT_GE(after - before, 20u);      // and modular difference shows the whole wait
}

// The game seeds its generator with the tick count at start-up: counted from the program's own
// start it would be about the same small number at every launch, and so would the first game.
TEST(SystemClock, TickCountRunsFromTheSystemsStartNotTheProgramsStart) {
    timespec now{};
    ASSERT_EQ(clock_gettime(CLOCK_MONOTONIC, &now), 0);
    const uint64_t sinceBoot = static_cast<uint64_t>(now.tv_sec) * 1000u +
                               static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    const uint32_t ticks = platform::SystemClock().TickCount();
    EXPECT_LE(static_cast<uint32_t>(ticks - static_cast<uint32_t>(sinceBoot)), 1000u)
        << "ticks " << ticks << ", milliseconds since boot " << sinceBoot;
}

class HeadlessPace : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Install(&machine);
        ResetSettings();
    }
    // Uninstalls before the machine member is destroyed, so no pointer to it stays installed.
    void TearDown() override { platform::Install(nullptr); }
    platform::HeadlessMachine machine;
};

TEST_F(HeadlessPace, PaceDelayDividesByThePaceFactorCuttingTowardZero) {
    struct Case {
        double pace;
        int units;
        uint64_t ms;
    } cases[] = {{1.0, 750, 750}, {2.0, 750, 375}, {3.0, 750, 250}, {3.0, 5, 1},
                 {3.0, 2, 0},     {2.0, 15, 7},    {1.0, 0, 0}};
    for (const Case& c : cases) {
        gSettings.PaceFactor = c.pace;
        // Virtual time adds up across the cases, so each is measured from its own start; 5 units
        // at pace 3.0 give 1.67, cut to 1.
        const uint64_t start = machine.VirtualTime();
        EXPECT_EQ(PaceDelay(c.units), 1);
        EXPECT_EQ(machine.VirtualTime() - start, c.ms) << c.pace << " " << c.units;
    }
}

TEST_F(HeadlessPace, EveryWaitIsSnapshotted) {
    int snapshots = 0;
    uint64_t total = 0;
    machine.SetSnapshotHook([&](uint32_t ms, const QImage& picture) {
        ++snapshots;
        total += ms;
        EXPECT_EQ(picture.width(), platform::WindowWidth);
    });
    PaceDelay(30);
    PaceDelay(40);
    EXPECT_EQ(snapshots, 2);
    // With the settings as reset, both waits are halved: 15 + 20.
    EXPECT_EQ(total, 35u);
}

}  // namespace
