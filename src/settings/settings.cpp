/*
 * Holds the options record; a reset puts the English defaults back first, because only names still
 * equal to them are then translated.
 */
#include "settings/settings.h"

#include <cstring>

Settings gSettings = {1, 1, 1, 0, 1, 2.0, 15, {"Player 1", "Player 2"}};

int ResetSettings() {
    gSettings = Settings{1, 1, 1, 0, 1, 2.0, 15, {"Player 1", "Player 2"}};
    LocaliseDefaultNames();
    return 1;
}

int LocaliseDefaultNames() {
    for (int side = 0; side < 2; ++side) {
        if (std::strcmp(gSettings.PlayerName[side], DefaultPlayerNames[side]) == 0)
            SetPlayerName(side, platform::Translate("PlayerNames", DefaultPlayerNames[side]));
    }
    return 1;
}

int SetPlayerName(int side, const char* name) {
    if (side < 0 || side > 1 || name == nullptr) return 0;
    char* field = gSettings.PlayerName[side];
    std::memset(field, 0, PlayerNameBytes);
    // strncpy adds no zero when the name fills its limit; the cleared 15th byte ends it.
    std::strncpy(field, name, PlayerNameBytes - 1);
    return 1;
}
