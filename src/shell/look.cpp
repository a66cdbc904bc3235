/*
 * Holds the look and the scheme in force in two variables, and keeps the window, the menu ticks
 * and the stored preferences in step with them. StartLook fills the pair from the preferences,
 * ChooseLook changes it by command and stores it, and both end in ShowLook, which hands the pair
 * to the window system.
 */
#include "shell/look.h"

#include "platform/preferences.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "settings/preferences.h"

namespace {

int gLook = platform::LookSmooth;
int gScheme = platform::SchemeDesktop;

// The scheme keeps its tick under Classic too, so the menu still shows the colours that choosing
// Smooth again brings back.
void ShowLook() {
    platform::WindowSystem& windows = platform::Windows();
    windows.SetLook(gLook, gScheme);
    windows.CheckMenuItem(CommandLookClassic, gLook == platform::LookClassic);
    windows.CheckMenuItem(CommandLookSmooth, gLook == platform::LookSmooth);
    windows.CheckMenuItem(CommandSchemeLight, gScheme == platform::SchemeLight);
    windows.CheckMenuItem(CommandSchemeDark, gScheme == platform::SchemeDark);
    windows.CheckMenuItem(CommandSchemeDesktop, gScheme == platform::SchemeDesktop);
}

}  // namespace

void StartLook() {
    const platform::Preferences& preferences = platform::CurrentPreferences();
    // The last argument is the value used until the player has chosen; the two before it bound
    // what is accepted.
    gLook = preferences.Number(preference::Look, platform::LookClassic,
                               platform::LookSmooth, platform::LookSmooth);
    gScheme = preferences.Number(preference::Scheme, platform::SchemeDesktop,
                                 platform::SchemeDark, platform::SchemeDesktop);
    ShowLook();
}

int ChooseLook(int command) {
    switch (command) {
        case CommandLookClassic:
            gLook = platform::LookClassic;
            break;
        case CommandLookSmooth:
            gLook = platform::LookSmooth;
            break;
        case CommandSchemeLight:
            gScheme = platform::SchemeLight;
            break;
        case CommandSchemeDark:
            gScheme = platform::SchemeDark;
            break;
        case CommandSchemeDesktop:
            gScheme = platform::SchemeDesktop;
            break;
        default:
            // Any other command leaves before the pair, the preferences or the window is touched.
            return 0;
    }
    // Choosing colours shows them: the Classic look has none to choose.
    if (command != CommandLookClassic && command != CommandLookSmooth) gLook = platform::LookSmooth;
    platform::Preferences& preferences = platform::CurrentPreferences();
    // Both are stored because one command can change both: Dark chosen under Classic gives Smooth
    // and Dark.
    preferences.SetNumber(preference::Look, gLook);
    preferences.SetNumber(preference::Scheme, gScheme);
    ShowLook();
    return 1;
}
