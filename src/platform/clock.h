// The game's clock: a wrapping millisecond tick counter, and waits in which the game sees no
// events.
// The real one is SystemClock (system_clock.h), the headless one VirtualClock
// (virtual_clock.h). Neither needs a toolkit, so the rules and the computer player, which
// only wait, link none.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;

    // Milliseconds since some start, wrapping at 2^32.
    virtual uint32_t TickCount() = 0;
    // Returns after `ms` milliseconds. Whatever the machine does meanwhile (the desktop keeps
    // its window answering), the game sees nothing of it: no input, message or timer tick
    // reaches the game before the chain of work that waits has finished.
    virtual void Wait(uint32_t ms) = 0;
    // Returns once `work` has run to its end. A machine with a window runs it on another
    // thread and keeps the window answering meanwhile, as during Wait; so `work` must touch
    // nothing that the game or the window touches (a computation on its own copy does).
    virtual void WaitFor(const std::function<void()>& work) { work(); }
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
inline void WaitFor(const std::function<void()>& work) {
    CurrentClock().WaitFor(work);
}

}  // namespace platform
