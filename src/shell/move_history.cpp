// View › Move History: the game's turns in the words they were announced in, in a window of
// lines beside the board that follows the game while it is open.
#include <string>
#include <utility>
#include <vector>

#include "platform/access.h"
#include "platform/language.h"
#include "platform/window.h"
#include "rules/seam.h"
#include "shell/kept_games.h"
#include "shell/shell.h"

namespace {

constexpr int MoveHistoryWindow = 1;
// A game never comes near it; a record made up to be endless stops here.
constexpr std::size_t MaxHistoryLines = 20000;

std::vector<std::string> gLines;

const char* Caption() {
    return platform::Translate("MoveHistoryDialog", "Move History");
}

platform::WindowSystem* OpenWindows() {
    platform::WindowSystem* windows = platform::InstalledWindowSystem();
    return windows != nullptr && windows->LineWindowOpen(MoveHistoryWindow) ? windows : nullptr;
}

// What the window shows: the lines, or a word that there are none yet.
void ShowAll(platform::WindowSystem& windows) {
    if (gLines.empty()) {
        windows.SetLines(MoveHistoryWindow,
                         {platform::Translate("MoveHistoryDialog", "Nothing has happened yet.")});
    } else {
        windows.SetLines(MoveHistoryWindow, gLines);
    }
}

void AddTurn(const char* text) {
    if (gLines.size() >= MaxHistoryLines) return;
    gLines.emplace_back(text);
    if (platform::WindowSystem* windows = OpenWindows()) {
        if (gLines.size() == 1) {
            ShowAll(*windows);  // in place of "nothing yet"
        } else {
            windows->AddLine(MoveHistoryWindow, text);
        }
    }
}

// Hears the announcer while a game is told again, and says nothing aloud.
class Silent final : public platform::Access {
  public:
    void SetBoardWords(const platform::BoardWords&) override {}
    void BoardChanged() override {}
    void StatusChanged() override {}
    void Announce(const char*) override {}
    void FocusCell(int, int) override {}
    void ShowKeyboardFrame(int, int, int, int) override {}
};

// The announcer's observers alone, as WireAnnouncer gives them.
seam::Table AnnouncerObservers() {
    const seam::Table saved = seam::gTable;
    seam::gTable = seam::Quiet();
    WireAnnouncer();
    const seam::Table announcer = seam::gTable;
    seam::gTable = saved;
    return announcer;
}

}  // namespace

const std::vector<std::string>& MoveHistoryLines() {
    return gLines;
}

void FollowTurnsInMoveHistory() {
    ListenToTurnWords(AddTurn);
}

void ClearMoveHistory() {
    gLines.clear();
    if (platform::WindowSystem* windows = OpenWindows()) ShowAll(*windows);
}

ReplayResult ReplayTellingTurns(const record::Record& r, ReplayOptions options,
                                TurnListener told) {
    const seam::Table announcer = AnnouncerObservers();
    options.observers = &announcer;
    Silent silent;
    platform::Access* const access = platform::InstalledAccess();
    platform::InstallAccess(&silent);
    const TurnListener before = ListenToTurnWords(told);
    const ReplayResult result = ReplayRecord(r, options);
    ListenToTurnWords(before);
    platform::InstallAccess(access);
    return result;
}

ReplayResult RetellInMoveHistory(const record::Record& kept, ReplayOptions options) {
    gLines.clear();
    const ReplayResult result = ReplayTellingTurns(kept, std::move(options), AddTurn);
    if (!result.ok) gLines.clear();
    if (platform::WindowSystem* windows = OpenWindows()) ShowAll(*windows);
    return result;
}

int ShowMoveHistory() {
    platform::WindowSystem& windows = platform::Windows();
    ShowAll(windows);
    windows.ShowLineWindow(MoveHistoryWindow, Caption());
    return 1;
}
