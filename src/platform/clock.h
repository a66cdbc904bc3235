// The game's clock: a wrapping millisecond tick counter and waits that handle no events.
// The real one is SystemClock (system_clock.h), the headless one VirtualClock
// (virtual_clock.h). Neither needs a toolkit, so the rules and the computer player, which
// only wait, link none.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;

    // Milliseconds since some start, wrapping at 2^32.
    virtual uint32_t TickCount() = 0;
    // Returns after `ms` milliseconds. Handles no events meanwhile.
    virtual void Wait(uint32_t ms) = 0;
};

// Installs the clock that the calls below go to (nullptr: none). The caller keeps ownership.
void InstallClock(Clock* clock);
// The installed clock. A program that forgot to install one stops here with a message.
Clock& CurrentClock();
// The installed clock, or nullptr: for a caller that puts another in its place for a while.
Clock* InstalledClock();

inline uint32_t TickCount() {
    return CurrentClock().TickCount();
}
inline void Wait(uint32_t ms) {
    CurrentClock().Wait(ms);
}

}  // namespace platform
