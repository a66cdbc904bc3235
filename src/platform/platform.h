// The game's view of the machine, in the game's own terms: the clock (clock.h), the sound
// output (sound.h), the window's picture and the pointer (screen.h), the keyboard cursor's
// frame and the words for assistive technology (access.h), the window and dialog services
// (window.h) and the files (files.h). A machine implements some of these parts; the
// desktop one (desktop/) all of them with Qt Widgets and SDL, the headless one (headless/) with
// a virtual clock and the picture in memory. VirtualClock and SilentSound need no toolkit, so a
// test of the rules or the computer player runs on them alone.
#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/access.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/sound.h"

namespace platform {

// Makes `machine` the clock, the sound output, the screen and the access part, as far as it is
// each of them;
// the parts it is not are then missing, and calling on them stops the program. The caller
// keeps ownership. The window system is installed on its own (InstallWindowSystem).
template <class Machine>
void Install(Machine* machine) {
    Clock* clock = nullptr;
    SoundOutput* sound = nullptr;
    Screen* screen = nullptr;
    Access* access = nullptr;
    if constexpr (std::is_base_of_v<Clock, Machine>) clock = machine;
    if constexpr (std::is_base_of_v<SoundOutput, Machine>) sound = machine;
    if constexpr (std::is_base_of_v<Screen, Machine>) screen = machine;
    if constexpr (std::is_base_of_v<Access, Machine>) access = machine;
    static_assert(std::is_base_of_v<Clock, Machine> || std::is_base_of_v<SoundOutput, Machine> ||
                      std::is_base_of_v<Screen, Machine>,
                  "a machine is a clock, a sound output or a screen");
    InstallClock(clock);
    InstallSound(sound);
    InstallScreen(screen);
    InstallAccess(access);
}

// Removes the clock, the sound output, the screen and the access part.
inline void Install(std::nullptr_t) {
    InstallClock(nullptr);
    InstallSound(nullptr);
    InstallScreen(nullptr);
    InstallAccess(nullptr);
}

}  // namespace platform
