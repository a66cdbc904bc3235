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
WindowSystem* InstalledWindowSystem() {
    return gWindows;
}

ScreenRect PlaceBeside(const ScreenRect& main, const ScreenRect& screen, int width, int height,
                       bool sideFirst) {
    const int right = screen.left + screen.width, bottom = screen.top + screen.height;
    // Along the main window's edge, from its top-left, but never past the screen's far side.
    const auto along = [](int start, int size, int low, int high) {
        return start + size > high ? (high - size > low ? high - size : low) : start;
    };
    const ScreenRect below{along(main.left, width, screen.left, right), main.top + main.height,
                           width, height};
    const ScreenRect above{below.left, main.top - height, width, height};
    const ScreenRect after{main.left + main.width, along(main.top, height, screen.top, bottom),
                           width, height};
    const ScreenRect before{main.left - width, after.top, width, height};
    const ScreenRect belowFirst[] = {below, after, before, above};
    const ScreenRect sideways[] = {after, before, below, above};
    for (const ScreenRect& r : sideFirst ? sideways : belowFirst) {
        if (r.left >= screen.left && r.top >= screen.top && r.left + width <= right &&
            r.top + height <= bottom)
            return r;
    }
    return ScreenRect{screen.left, screen.top, width, height};
}

void InstallPreferences(Preferences* preferences) {
    gPreferences = preferences;
}
Preferences& CurrentPreferences() {
    return Required(gPreferences, "preferences");
}

}  // namespace platform
