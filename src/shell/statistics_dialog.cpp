// Game › Statistics.
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/language.h"
#include "platform/preferences.h"
#include "platform/window.h"
#include "record/statistics.h"
#include "resources/resource_ids.h"
#include "resources/templates.h"
#include "settings/preferences.h"
#include "shell/kept_games.h"
#include "shell/shell.h"

namespace {

// The opponents in the order they are shown, with their headings.
constexpr record::Player Opponents[] = {record::Player::Classic, record::Player::Strong,
                                        record::Player::Expert, record::Player::Person};
// Runs parallel to Opponents: Headings[i] stands over the figures of Opponents[i], so the two must
// change together, and the loop bound of 4 in Figures with them. The entries are the English
// texts; Figures translates them when it shows them.
const char* const Headings[] = {
    VANTARO_TEXT("StatisticsDialog", "Against the Classic computer"),
    VANTARO_TEXT("StatisticsDialog", "Against the Strong computer"),
    VANTARO_TEXT("StatisticsDialog", "Against the Expert computer"),
    VANTARO_TEXT("StatisticsDialog", "Against another player at this screen"),
};

// The reset time as date text, or an empty text while none is stored: only a number above 0
// becomes a date.
std::string Since() {
    const int since = platform::CurrentPreferences().Number(preference::StatisticsSince, 0,
                                                            2147483647, 0);
    return since > 0 ? record::DateText(since) : "";
}

// Reads the history and tallies it anew at each call, so a reset shows as soon as the dialog asks
// again. Each opponent gets a heading and its figures, with a blank line between opponents.
std::string Figures() {
    int unreadable = 0;
    const record::Statistics s = record::Tally(ReadHistory(&unreadable), Since());
    std::string text;
    char line[512];
    for (int i = 0; i < 4; ++i) {
        // The tally is indexed by the Player value, not by the place on screen, so the order shown
        // can differ from the enum's.
        const record::Standing& t = s.against[static_cast<int>(Opponents[i])];
        if (!text.empty()) text += "\n\n";
        text += platform::Translate("StatisticsDialog", Headings[i]);
        text += "\n";
        // An opponent without games keeps its heading but gets this one sentence in place of a row
        // of zeros.
        if (t.games == 0) {
            text += platform::Translate("StatisticsDialog", "No finished games yet.");
            continue;
        }
        // A translation must keep the four numbers in this order, and the doubled sign, which
        // prints a single "%". Text beyond 511 bytes is cut off.
        std::snprintf(line, sizeof line,
                      platform::Translate("StatisticsDialog",
                                          "Games: %d. Won: %d. Lost: %d. Winning share: %d %%."),
                      t.games, t.won, t.lost, t.SharePercent());
        text += line;
        text += "\n";
        std::snprintf(line, sizeof line,
                      platform::Translate("StatisticsDialog",
                                          "Best score: %d. Longest winning streak: %d. Current "
                                          "winning streak: %d."),
                      t.bestScore, t.longestStreak, t.currentStreak);
        text += line;
    }
    if (unreadable > 0) {
        std::snprintf(line, sizeof line,
                      platform::Translate("StatisticsDialog",
                                          "%d files in the history are not finished games and "
                                          "are not counted."),
                      unreadable);
        text += "\n\n";
        text += line;
    }
    return text;
}

int StatisticsDialogHandler(platform::Dialog& dialog, platform::DialogEvent event, int command) {
    if (event == platform::DialogEvent::Init) {
        dialog.SetItemText(StatisticsField, Figures().c_str());
        return 1;
    }
    if (event != platform::DialogEvent::Command) return 0;
    if (command == StatisticsClose) {
        dialog.End(StatisticsClose);
        return 1;
    }
    // Handled either way, but only the first button's 1 resets; any other answer leaves the
    // figures as they were.
    if (command == StatisticsReset) {
        if (ShowMessage(dialog.Handle(), IconQuestion, SoundQuestion,
                        platform::Translate("StatisticsDialog",
                                            "Start the statistics afresh? The games played so "
                                            "far are no longer counted; their records are kept."),
                        platform::Translate("StatisticsDialog", "Reset"),
                        platform::Translate("StatisticsDialog", "Cancel")) == 1) {
            // Must be stored before Figures runs again, because Since reads it back from the
            // preferences. No record is touched here.
            platform::CurrentPreferences().SetNumber(preference::StatisticsSince,
                                                     static_cast<int>(std::time(nullptr)));
            dialog.SetItemText(StatisticsField, Figures().c_str());
        }
        return 1;
    }
    return 0;
}

}  // namespace

// Returns 1 even when the template isn't found; no dialog opens then.
int StatisticsDialog() {
    const platform::DialogTemplate* dialog = resources::Dialog(DialogStatistics);
    if (dialog == nullptr) return 1;
    platform::Windows().RunDialog(*dialog, OwnerMainWindow, StatisticsDialogHandler);
    return 1;
}
