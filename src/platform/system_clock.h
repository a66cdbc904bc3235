// The real clock: a wrapping millisecond tick counter and waits that never end early.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// How the real waits of this process have kept their deadlines (for the timing tools).
struct WaitStatistics {
    uint64_t waits = 0;          // waits of 1 ms or more
    uint64_t lateWaits = 0;      // of those, ended more than 1 ms after their deadline
    uint64_t worstLateUs = 0;    // the latest end, in microseconds past the deadline
    uint64_t totalWaitedUs = 0;  // time spent in waits
};
WaitStatistics RealWaitStatistics();

class SystemClock {
public:
    // `offset` shifts the tick counter, so that tests can place it just before its wrap.
    explicit SystemClock(uint32_t offset = 0);

    uint32_t TickCount() const;
    // Sleeps until a quarter of a millisecond before the deadline and spins the rest: the wait
    // never ends early, rarely more than 1 ms late, and does not keep a core busy.
    void Wait(uint32_t ms) const;
    // The same for a wait of `ms` milliseconds that began at `start` on the monotonic clock
    // (a caller that spent part of it otherwise finishes it here, and it counts as one wait).
    void FinishWait(std::chrono::steady_clock::time_point start, uint32_t ms) const;

private:
    uint32_t offset_;
};

}  // namespace platform
