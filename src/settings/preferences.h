// The player's preferences: choices that the options file settings.stg has no room for. They
// are kept in a file of their own, through the platform's preferences (platform/preferences.h);
// this is the record alone.
#pragma once

#include <cstdint>

// Who plays Teal when the computer does: the computer as it always was, or one of the two
// that look further ahead.
enum ComputerStrength : int32_t { StrengthClassic = 0, StrengthStrong = 1, StrengthExpert = 2 };

// The names they are kept under in the platform's preferences, each with its range.
namespace preference {
// The main window's zoom, 1 to platform::MaxZoom.
constexpr const char* Zoom = "window/zoom";
// The computer's strength: a ComputerStrength.
constexpr const char* ComputerStrength = "computer/strength";
// The picture's look: platform::LookClassic or LookSmooth; Smooth until the player chooses.
constexpr const char* Look = "window/look";
// The smooth look's colours: platform::SchemeDesktop, SchemeLight or SchemeDark.
constexpr const char* Scheme = "window/scheme";

// Game › Statistics counts the games begun from this moment on (seconds since the epoch, UTC;
// 0: every game): its Reset sets it, and the games themselves stay in the history.
constexpr const char* StatisticsSince = "statistics/since";

// Every name above. The file keeps these, and whatever else the game used in a run; anything
// more is not written back.
constexpr const char* const Known[] = {Zoom, ComputerStrength, Look, Scheme, StatisticsSince};
}  // namespace preference

struct Preferences {
    int32_t ComputerStrength;
};

extern Preferences gPreferences;

// The defaults: the Classic computer.
int ResetPreferences();

// The strength's name as the preferences file and the self-play host write it ("classic",
// "strong", "expert"), and back: 1 and *strength set when the name is one of them.
const char* StrengthName(int strength);
int StrengthFromName(const char* name, int* strength);
