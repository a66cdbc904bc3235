// The headless clock: waits return at once and add up to a virtual time.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/clock.h"

namespace platform {

class VirtualClock : public Clock {
  public:
    uint32_t TickCount() override { return static_cast<uint32_t>(virtualTime_); }
    void Wait(uint32_t ms) override;

    // Virtual time in milliseconds since the clock was made (64 bits: never wraps).
    uint64_t VirtualTime() const { return virtualTime_; }
    void SetVirtualTime(uint64_t ms) { virtualTime_ = ms; }
    uint64_t WaitCount() const { return waitCount_; }

    // Called at every wait, after the time has advanced, with the length of the wait.
    std::function<void(uint32_t ms)> onWait;

  private:
    uint64_t virtualTime_ = 0;
    uint64_t waitCount_ = 0;
};

}  // namespace platform
