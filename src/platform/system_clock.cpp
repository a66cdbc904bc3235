#include "platform/system_clock.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point gEpoch = Clock::now();
// Only the user-interface thread waits, so plain counters do.
WaitStatistics gStatistics;
}  // namespace

WaitStatistics RealWaitStatistics() { return gStatistics; }

SystemClock::SystemClock(uint32_t offset) : offset_(offset) {}

uint32_t SystemClock::TickCount() const {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - gEpoch).count();
    return static_cast<uint32_t>(static_cast<uint64_t>(ms) + offset_);
}

void SystemClock::Wait(uint32_t ms) const {
    // The deadline is kept on the 64-bit monotonic clock, so a wrap of the 32-bit tick
    // counter during the wait cannot shorten it.
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::milliseconds(ms);
    const auto margin = std::chrono::microseconds(1100);
    for (;;) {
        auto now = Clock::now();
        if (now >= deadline) {
            if (ms > 0) {
                using std::chrono::microseconds;
                const auto late = std::chrono::duration_cast<microseconds>(now - deadline).count();
                ++gStatistics.waits;
                if (late > 1000) ++gStatistics.lateWaits;
                if (static_cast<uint64_t>(late) > gStatistics.worstLateUs) gStatistics.worstLateUs = late;
                gStatistics.totalWaitedUs +=
                    std::chrono::duration_cast<microseconds>(now - start).count();
            }
            return;
        }
        auto left = deadline - now;
        if (left > margin) {
            std::this_thread::sleep_for(left - margin);
        } else {
            std::this_thread::yield();
        }
    }
}

}  // namespace platform
