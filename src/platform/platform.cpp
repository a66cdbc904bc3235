// Where the calls of the game reach the installed machine. Nothing is installed by default:
// a program that forgot its machine stops at the first call, saying which part is missing,
// instead of running on a stand-in that draws, sounds and waits nowhere.
#include <cstdio>
#include <cstdlib>

#include "platform/access.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/window.h"

namespace platform {

namespace {

Clock* gClock = nullptr;
SoundOutput* gSound = nullptr;
Screen* gScreen = nullptr;
Access* gAccess = nullptr;
WindowSystem* gWindows = nullptr;
Preferences* gPreferences = nullptr;

template <class Part>
Part& Required(Part* part, const char* what) {
    if (part == nullptr) {
        std::fprintf(stderr, "vantaro: no %s installed: the program must install its machine\n",
                     what);
        std::abort();
    }
    return *part;
}

}  // namespace

void InstallClock(Clock* clock) {
    gClock = clock;
}
Clock& CurrentClock() {
    return Required(gClock, "clock");
}
Clock* InstalledClock() {
    return gClock;
}

void InstallSound(SoundOutput* sound) {
    gSound = sound;
}
SoundOutput& CurrentSound() {
    return Required(gSound, "sound output");
}

void InstallScreen(Screen* screen) {
    gScreen = screen;
}
Screen& CurrentScreen() {
    return Required(gScreen, "screen");
}

void InstallAccess(Access* access) {
    gAccess = access;
}
Access& CurrentAccess() {
    return Required(gAccess, "access part");
}
Access* InstalledAccess() {
    return gAccess;
}

void InstallWindowSystem(WindowSystem* windows) {
    gWindows = windows;
}
WindowSystem& Windows() {
    return Required(gWindows, "window system");
}

void InstallPreferences(Preferences* preferences) {
    gPreferences = preferences;
}
Preferences& CurrentPreferences() {
    return Required(gPreferences, "preferences");
}

}  // namespace platform
