// Game › Replay: a finished game of the history watched again on the board, a move at a time.
// Each step's picture is drawn from the position the rules reach at that move; the sinkholes
// show where they were found, and all of them at the end. The game being played is put back
// as it was when the replay closes.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/access.h"
#include "platform/language.h"
#include "platform/window.h"
#include "record/record.h"
#include "resources/palette.h"
#include "resources/resource_ids.h"
#include "resources/sheet_layout.h"
#include "resources/templates.h"
#include "rules/game_state.h"
#include "rules/replay.h"
#include "settings/settings.h"
#include "shell/kept_games.h"
#include "shell/messages.h"
#include "shell/review_window.h"
#include "shell/shell.h"
#include "view/geometry.h"
#include "view/overlay.h"
#include "view/view.h"

namespace {

struct Step {
    GameState position;
    std::array<int, 2> rolled;
    PlayTraces traces;
    std::string words;  // the roll, the move and what followed it, as they were announced
};

struct Viewer {
    std::vector<record::Record> games;  // newest first
    int game = 0;
    std::vector<Step> steps;  // the set-up, then the position after each move
    int step = 0;
};

Viewer gViewer;
std::string gTold;  // the words told since the last step

const char* Opponent(record::Player p) {
    switch (p) {
        case record::Player::Classic:
            return platform::Translate("ReplayDialog", "the Classic computer");
        case record::Player::Strong:
            return platform::Translate("ReplayDialog", "the Strong computer");
        case record::Player::Expert:
            return platform::Translate("ReplayDialog", "the Expert computer");
        default:
            return platform::Translate("ReplayDialog", "another player");
    }
}

// The positions of the game, from the rules.
void LoadGame() {
    gViewer.steps.clear();
    gViewer.step = 0;
    const record::Record& r = gViewer.games[gViewer.game];
    std::array<int, 2> rolled = {0, 0};
    // The turns are told in the players' names.
    SetPlayerName(SideGold, r.header.name[SideGold].c_str());
    SetPlayerName(SideTeal, r.header.name[SideTeal].c_str());
    gTold.clear();
    ReplayOptions options;
    options.afterEvent = [&](int event) {
        if (event >= 0) {
            const record::Event& e = r.events[event];
            if (e.kind == record::Kind::Roll) rolled = {e.value[0], e.value[1]};
            if (e.kind != record::Kind::Move) return;
        }
        gViewer.steps.push_back(Step{gGameState, rolled,
                                     TracesOf(r, static_cast<std::size_t>(event + 1)), gTold});
        gTold.clear();
    };
    ReplayTellingTurns(r, options, [](const char* text) {
        if (!gTold.empty()) gTold += ' ';
        gTold += text;
    });
    // The end of the game, or the roll that follows the last move of a game still going on.
    if (!gViewer.steps.empty() && !gTold.empty()) {
        std::string& last = gViewer.steps.back().words;
        last += last.empty() ? gTold : " " + gTold;
    }
    gTold.clear();
}

// A found sinkhole: a dark hole in its cell.
void MarkSinkhole(int column, int row) {
    FillBlock(FrameBuffer, ColumnX(column) + 2, RowY(row) + 1, ColumnX(column) + sheet::CellWidth - 2,
              RowY(row) + sheet::HoleHeight - 1, PenPanel);
}

// With `tell`, the step's words are said as well: a step is what the player asked to hear.
void ShowStep(platform::Dialog& dialog, bool tell) {
    if (gViewer.steps.empty()) return;
    const record::Record& r = gViewer.games[gViewer.game];
    const Step& s = gViewer.steps[gViewer.step];
    // Every sinkhole shows at the last step only of a game that ended: a record of a game still
    // going on (saved mid-game, or the kept one) must not give away those not yet found.
    const bool last = gViewer.step + 1 == static_cast<int>(gViewer.steps.size()) &&
                      r.Ending() != nullptr;
    gGameState = s.position;
    SetPlayerName(SideGold, r.header.name[SideGold].c_str());
    SetPlayerName(SideTeal, r.header.name[SideTeal].c_str());
    DrawBoardScene();
    for (const record::Cell& c : r.setup.sinkholes) {
        bool live = false;
        for (int i = 0; i < SinkholeSlots; ++i) {
            live = live || (s.position.sinkholes.column[i] == c.column &&
                            s.position.sinkholes.row[i] == c.row);
        }
        if (!live || last) MarkSinkhole(c.column, c.row);
    }
    PaintWindow();
    DrawPositionOnScene(s.rolled.data());
    DrawPlayTraces(s.traces);
    ShowOnWindow(0, 0, SceneWidth, SceneHeight + 1);

    const record::Event* end = r.Ending();
    char text[MessageTextBytes * 2];
    char result[MessageTextBytes] = "";
    if (end != nullptr && end->kind == record::Kind::Over) {
        std::snprintf(result, sizeof result,
                      platform::Translate("ReplayDialog", "%s won, %d to %d."),
                      NameAsSubject(r.header.name[end->side].c_str(),
                                    r.header.player[end->side] != record::Player::Person),
                      end->score[end->side], end->score[1 - end->side]);
    }
    std::snprintf(text, sizeof text,
                  platform::Translate("ReplayDialog",
                                      "Game %d of %d: %s against %s, begun %s. %s\nMove %d of %d."),
                  gViewer.game + 1, static_cast<int>(gViewer.games.size()),
                  r.header.name[SideGold].c_str(), Opponent(r.header.player[SideTeal]),
                  platform::DateTimeText(record::DateSeconds(r.header.date)).c_str(), result,
                  gViewer.step,
                  static_cast<int>(gViewer.steps.size()) - 1);
    std::string shown = text;
    if (!s.words.empty()) shown += "\n" + s.words;
    dialog.SetItemText(ReplayText, shown.c_str());
    if (platform::Access* access = platform::InstalledAccess(); tell && access != nullptr) {
        std::snprintf(text, sizeof text, platform::Translate("ReplayDialog", "Move %d of %d."),
                      gViewer.step, static_cast<int>(gViewer.steps.size()) - 1);
        access->Announce((s.words.empty() ? std::string(text) : text + (" " + s.words)).c_str());
    }
}

int ReplayDialogHandler(platform::Dialog& dialog, platform::DialogEvent event, int command) {
    if (event == platform::DialogEvent::Init) {
        // The board and its status strip stay in sight: they are what is being watched.
        dialog.PlaceBesideMainWindow();
        dialog.BindKey(platform::DialogKey::Home, ReplayFirst);
        dialog.BindKey(platform::DialogKey::Left, ReplayBack);
        dialog.BindKey(platform::DialogKey::Right, ReplayNext);
        dialog.BindKey(platform::DialogKey::End, ReplayLast);
        ShowStep(dialog, false);
        return 1;
    }
    if (event != platform::DialogEvent::Command) return 0;
    const int count = static_cast<int>(gViewer.steps.size());
    switch (command) {
        case ReplayClose:
            dialog.End(ReplayClose);
            return 1;
        case ReplayReview:
            ReviewGame(gViewer.games[gViewer.game], dialog.Handle());
            return 1;
        case ReplayFirst:
            gViewer.step = 0;
            break;
        case ReplayBack:
            if (gViewer.step > 0) --gViewer.step;
            break;
        case ReplayNext:
            if (gViewer.step + 1 < count) ++gViewer.step;
            break;
        case ReplayLast:
            gViewer.step = count > 0 ? count - 1 : 0;
            break;
        case ReplayOlder:
        case ReplayNewer: {
            const int next = gViewer.game + (command == ReplayOlder ? 1 : -1);
            if (next < 0 || next >= static_cast<int>(gViewer.games.size())) return 1;
            gViewer.game = next;
            LoadGame();
            break;
        }
        default:
            return 0;
    }
    ShowStep(dialog, true);
    return 1;
}

}  // namespace

int ReplayDialog() {
    int unreadable = 0;
    std::vector<record::Record> games = ReadHistory(&unreadable);
    std::vector<record::Record> newestFirst;
    // Only the games that play through the rules to their own end are shown.
    for (auto it = games.rbegin(); it != games.rend(); ++it) {
        if (ReplayRecord(*it).ok) newestFirst.push_back(std::move(*it));
    }
    if (newestFirst.empty()) {
        ShowMessage(OwnerMainWindow, IconSorry, SoundSorry,
                    platform::Translate("ReplayDialog", "No finished game has been kept yet."),
                    platform::Translate("MessageBox", "OK"), nullptr);
        return 1;
    }
    return ReplayGames(std::move(newestFirst));
}

int ReplayGames(std::vector<record::Record> games) {
    gViewer = Viewer{};
    gViewer.games = std::move(games);
    if (gViewer.games.empty()) return 1;
    const platform::DialogTemplate* dialog = resources::Dialog(DialogReplay);
    PictureSnapshot picture;
    if (dialog == nullptr || !SnapshotPicture(&picture)) return 1;
    const GameState game = gGameState;
    const Settings settings = gSettings;
    const RandomGenerator random = gRandom;
    LoadGame();
    platform::Windows().RunDialog(*dialog, OwnerMainWindow, ReplayDialogHandler);
    gGameState = game;
    gSettings = settings;
    gRandom = random;
    RestorePicture(picture);
    gViewer = Viewer{};
    return 1;
}
