// A strand: the game's work run on a stack of its own, so that it can stop at a wait and give
// the thread back to the event loop, and go on from the same place when the wait is over. The
// work's code stays the plain sequence of steps it is: what it draws, sounds and says comes in
// the same order whichever way its waits are done. One strand runs one piece of work at a
// time, on the thread that made it.
#pragma once

#include <cstddef>
#include <functional>

namespace platform {

class Strand {
  public:
    Strand();
    ~Strand();
    Strand(const Strand&) = delete;
    Strand& operator=(const Strand&) = delete;

    // Runs `work` on the strand until it finishes or stops at Suspend. True when it finished.
    // Only while the strand is idle (no work begun and not finished).
    bool Start(std::function<void()> work);
    // Goes on with suspended work until it finishes or stops again. True when it finished.
    bool Resume();
    // From inside the work: back to whoever started or resumed it.
    void Suspend();

    // The caller runs on the strand (inside the work).
    bool Inside() const { return inside_; }
    // Work has begun and not finished (it is running or suspended).
    bool Busy() const { return busy_; }

  private:
    struct Context;
    static void Entry();
    void SwitchIn();
    void SwitchOut();

    Context* context_;
    void* stack_ = nullptr;
    std::size_t stackSize_ = 0;
    std::function<void()> work_;
    bool inside_ = false;
    bool busy_ = false;
    bool made_ = false;
};

}  // namespace platform
