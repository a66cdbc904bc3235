/*
 * Keeps the one preferences record of the run and converts a strength between its number and its
 * written name by position in a single table.
 */
#include "settings/preferences.h"

#include <cstring>

namespace {

// Indexed by ComputerStrength's values, so the order must follow the enum.
constexpr const char* kStrengthNames[] = {"classic", "strong", "expert"};
constexpr int kStrengths = 3;

}  // namespace

Preferences gPreferences = {StrengthClassic};

int ResetPreferences() {
    gPreferences = Preferences{StrengthClassic};
    return 1;
}

const char* StrengthName(int strength) {
    // A number outside 0 to 2 reads as "classic".
    return strength >= 0 && strength < kStrengths ? kStrengthNames[strength] : kStrengthNames[0];
}

int StrengthFromName(const char* name, int* strength) {
    if (name == nullptr) return 0;
    for (int s = 0; s < kStrengths; ++s) {
        if (std::strcmp(name, kStrengthNames[s]) == 0) {
            *strength = s;
            return 1;
        }
    }
    return 0;
}
