#include "platform/system_clock.h"

#include <sys/prctl.h>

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
    FinishWait(Clock::now(), ms);
}

void SystemClock::FinishWait(Clock::time_point start, uint32_t ms) const {
    // The deadline is kept on the 64-bit monotonic clock, so a wrap of the 32-bit tick
    // counter during the wait cannot shorten it.
    const auto deadline = start + std::chrono::milliseconds(ms);
    // The kernel wakes a sleeper a little after its time (tens of microseconds here, once the
    // thread's timer slack is small); the last stretch before the deadline is spun. A longer
    // spin only burns the core: animation steps of 2 to 10 ms would spend a fifth of it.
    static const bool slackSet = [] {
        prctl(PR_SET_TIMERSLACK, 10000UL, 0, 0, 0);  // 10 microseconds
        return true;
    }();
    (void)slackSet;
    const auto margin = std::chrono::microseconds(250);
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
