/*
 * Waiting adds to the virtual time and the count without sleeping.
 */
#include "platform/virtual_clock.h"

namespace platform {

void VirtualClock::Wait(uint32_t ms) {
    virtualTime_ += ms;
    ++waitCount_;
    if (onWait) onWait(ms);
}

}  // namespace platform
