#include "sim_host.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <string>

#include "computer/computer.h"
#include "computer/strength.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_window.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "platform/kept_files.h"
#include "record/record.h"
#include "resources/resource_ids.h"
#include "rules/game_state.h"
#include "rules/recorder.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "shell/kept_games.h"
#include "shell/shell.h"
#include "sim_check.h"
#include "sim_moves.h"
#include "view/view.h"

namespace {

struct Host {
    SimOptions options;
    platform::HeadlessMachine* backend = nullptr;
    FILE* out = nullptr;
    RandomGenerator pick;  // the host's own choices, apart from the game's generator
    int game = 0;          // number of the game being played, from 1
    int movesInGame = 0;   // move lines since the last game was set up
    int endings = 0;       // games ended by game-over or by the cap
    platform::HeadlessWindowSystem* windows = nullptr;
};

Host gHost;

void Line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(gHost.out, format, args);
    va_end(args);
}

[[noreturn]] void Finish(int code) {
    // A record that did not reach its file (a full disk) is a failure, not a finished run.
    if (std::fflush(gHost.out) != 0 || std::ferror(gHost.out)) {
        std::fprintf(stderr, "vantaro-sim: cannot write the record\n");
        if (code == 0) code = 1;
    }
    std::fflush(stderr);
    std::_Exit(code);
}

void StopIfBroken(const char* broken) {
    if (broken == nullptr) return;
    std::fflush(gHost.out);
    std::fprintf(stderr, "vantaro-sim: broken invariant: %s (game %d, move %d)\n%s", broken,
                 gHost.game, gHost.movesInGame, DescribeBoard().c_str());
    Finish(3);
}

// An ending has been printed; after the last one nothing more may happen.
void CountEnding() {
    if (++gHost.endings >= gHost.options.games) Finish(0);
}

void NoteGameSetUp() {
    ++gHost.game;
    gHost.movesInGame = 0;
    gHost.windows->ClearDialogs();  // the headless dialogs keep what they showed: not needed
    const GameState& g = gGameState;
    char list[SinkholeSlots * 6 + 2] = "-";  // "cc,r " per sinkhole at most
    int used = 0;
    for (int i = 0; i < g.sinkholes.count; ++i) {
        used += std::snprintf(list + used, sizeof list - used, "%s%d,%d", i > 0 ? " " : "",
                              g.sinkholes.column[i], g.sinkholes.row[i]);
    }
    Line("game %d first %d rolls %d %d sinkholes %s\n", gHost.game, g.currentPlayer,
         g.openingRoll[SideGold], g.openingRoll[SideTeal], list);
    if (gHost.options.check) StopIfBroken(BrokenSetUpInvariant());
}

void NoteDiceRolled() {
    const GameState& g = gGameState;
    Line("roll %d %d %d\n", g.currentPlayer, g.die[0], g.die[1]);
}

void SavePicture() {
    char name[64];
    std::snprintf(name, sizeof name, "/game%04d-move%04d.png", gHost.game, gHost.movesInGame);
    const std::string path = gHost.options.pngDirectory + name;
    if (!gHost.backend->SavePicture(path)) {
        std::fflush(gHost.out);
        std::fprintf(stderr, "vantaro-sim: cannot write %s\n", path.c_str());
        Finish(1);
    }
}

void NoteMoveDone(const Move& move, const Outcome&) {
    ++gHost.movesInGame;
    const GameState& g = gGameState;
    Line("move %d %d %d %d %d %d score %d %d marbles %d %d tokens %d\n", g.currentPlayer,
         move.FromArea(), move.AreaColumn(), move.fromRow, move.toColumn, move.toRow, g.score[0],
         g.score[1], g.marbleCount[0], g.marbleCount[1], g.tokenCount);
    if (gHost.options.check) StopIfBroken(BrokenInvariant(DiceCheck::MoveMade));
    if (!gHost.options.pngDirectory.empty()) SavePicture();
}

void NoteNoMoves(int side) {
    Line("nomoves %d\n", side);
}

void NoteNoFreeSlot(int side) {
    Line("nofree %d\n", side);
}

void NoteGameOver(int winner) {
    const GameState& g = gGameState;
    Line("over %d score %d %d clock %" PRIu64 "\n", winner, g.score[0], g.score[1],
         gHost.backend->VirtualTime());
    CountEnding();
}

void NoteError(int number) {
    Line("error %d\n", number);
}

void SetUpSettings() {
    ResetSettings();
    gSettings.ComputerPlayer = 1;
    gSettings.MusicOn = 0;
    gSettings.SinkholeCount = gHost.options.sinkholes;
    gSettings.PaceFactor = 2.0;
    SetPlayerName(SideGold, "Player 1");
    SetPlayerName(SideTeal, "Computer");
    ResetPreferences();
    gPreferences.ComputerStrength = gHost.options.teal;
}

// The program's own presentation, computer player and shell (its message box and opening-roll
// dialog run on the headless window system with scripted answers). Music, sound effects and
// the options file stay unwired: the host plays silently and writes no files.
void WireHost() {
    WireView();
    WireComputer();
    WireShell();
    VANTARO_SEAM_OBSERVERS(VANTARO_SEAM_WIRE)
}

// Input reaches the game as the window's messages do, through the main window's procedure.
// --record: each game's record in a file of its own as soon as it ends, before the ending's
// line reaches the standard output (after the last one the host ends the process).
record::Header RecordHeader() {
    record::Header h;
    h.date = record::DateText(static_cast<int64_t>(std::time(nullptr)));
    // Gold at random moves through the mouse as a person does.
    h.player[SideGold] = gHost.options.gold == GoldRandom ? record::Player::Person
                                                          : static_cast<record::Player>(
                                                                1 + gHost.options.gold);
    h.player[SideTeal] = static_cast<record::Player>(1 + gHost.options.teal);
    h.name[SideGold] = gSettings.PlayerName[SideGold];
    h.name[SideTeal] = gSettings.PlayerName[SideTeal];
    return h;
}

void WriteRecordFile(const record::Record& r, bool ended) {
    if (!ended) return;
    char name[32];
    std::snprintf(name, sizeof name, "/game%04d.vrec", r.setup.number);
    const std::string path = gHost.options.recordDirectory + name;
    const std::string text = record::Format(r);
    if (!platform::WriteFileDurably(path, text.data(), text.size())) {
        std::fflush(gHost.out);
        std::fprintf(stderr, "vantaro-sim: cannot write %s\n", path.c_str());
        Finish(1);
    }
}

void WireRecorder() {
    if (gHost.options.recordDirectory.empty()) return;
    RecorderHooks hooks;
    hooks.header = RecordHeader;
    hooks.changed = WriteRecordFile;
    hooks.clock = [] { return gHost.backend->VirtualTime(); };
    InstallRecorder(hooks);
}

void Send(platform::WindowEvent event, int x, int y) {
    platform::WindowMessage message{};
    message.event = event;
    message.x = static_cast<uint16_t>(x);
    message.y = static_cast<uint16_t>(y);
    MainWindowProc(message);
}

void NewGameFromMenu() {
    platform::WindowMessage message{};
    message.event = platform::WindowEvent::Command;
    message.value = CommandNewGame;
    MainWindowProc(message);
}


// The move a planning player chooses for Gold, as one of Gold's legal moves: its index in
// `moves`, or -1 when the plan is none of them.
int PlannedGoldMove(const GoldMove* moves, int count) {
    const planner::TurnPlan plan = PlanFromGame(gHost.options.gold);
    if (plan.count == 0) return -1;
    const Move& m = plan.move[0];
    for (int i = 0; i < count; ++i) {
        if (moves[i].area == m.FromArea() && moves[i].column == m.AreaColumn() &&
            moves[i].row == m.fromRow && moves[i].destColumn == m.toColumn &&
            moves[i].destRow == m.toRow)
            return i;
    }
    return -1;
}

// One Gold move through the mouse: press and release on the marble, then on its destination.
int PlayGoldMove() {
    GoldMove moves[MaxGoldMoves];
    const int count = ListGoldMoves(moves, MaxGoldMoves);
    if (count == 0) return 0;
    const int chosen =
        gHost.options.gold == GoldRandom ? gHost.pick.Below(count) : PlannedGoldMove(moves, count);
    if (chosen < 0) return 0;
    const GoldMove& move = moves[chosen];
    int x = 0;
    int y = 0;
    PointOfCell(move.area, move.column, move.row, x, y);
    Send(platform::WindowEvent::LeftButtonDown, x, y);
    Send(platform::WindowEvent::LeftButtonUp, x, y);
    const int movesBefore = gHost.movesInGame;
    const int gameBefore = gHost.game;
    PointOfCell(AreaField, move.destColumn, move.destRow, x, y);
    Send(platform::WindowEvent::LeftButtonDown, x, y);
    Send(platform::WindowEvent::LeftButtonUp, x, y);
    // The clicks must have made the move; otherwise the host would pick again for ever.
    return gHost.movesInGame != movesBefore || gHost.game != gameBefore;
}

}  // namespace

int RunSelfPlay(const SimOptions& options, platform::HeadlessMachine& backend, FILE* record) {
    // Every dialog is answered at once: the messages with their right-hand button ("OK" of a
    // one-button message, the second answer, "New Game", of a question), the opening roll with
    // its "OK".
    platform::HeadlessWindowSystem windows;
    windows.SetDefaultCommand(DialogMessage, MessageSecond);
    windows.SetDefaultCommand(DialogRoll, RollOk);

    gHost = Host{};
    gHost.options = options;
    gHost.backend = &backend;
    gHost.windows = &windows;
    gHost.out = record;
    gHost.pick.state = options.seed + 1u;

    platform::Install(&backend);
    platform::InstallWindowSystem(&windows);
    SetUpSettings();
    SeedRandom(options.seed);
    CreateGraphics();
    WireHost();
    WireRecorder();

    record::Record kept;
    std::string why, detail;
    if (options.keep) {
        // As the game keeps its game in progress: after every roll and move, and a kept one
        // is continued at the start, from where it stood.
        WireKeeping();
        if (ReadKeptGame(kept, why, &detail) < 0) {
            std::fprintf(stderr, "vantaro-sim: the kept game cannot be continued: %s\n",
                         detail.c_str());
            return 1;
        }
    }
    if (options.keep && kept.haveSetup && ContinueKeptGame(kept)) {
        gHost.game = kept.setup.number;
        for (const record::Event& e : kept.events) gHost.movesInGame += e.kind == record::Kind::Move;
        const RandomGenerator dice = gRandom;
        seam::DrawBoardScene();
        seam::WipeInScene();
        gRandom = dice;
        seam::SetFrameReady(true);
        DrawKeptPosition();
        ContinueKeptTurn();
    } else {
        OpenGame();
    }
    // Here the program waits for input.
    for (;;) {
        if (options.check) StopIfBroken(BrokenInvariant(DiceCheck::AwaitingMove));
        if (gHost.movesInGame >= options.cap) {
            Line("cap\n");
            if (!options.recordDirectory.empty()) RecordCap();
            CountEnding();
            NewGameFromMenu();
        } else if (gGameState.currentPlayer == SideGold) {
            if (!PlayGoldMove()) {
                std::fflush(gHost.out);
                std::fprintf(stderr,
                             "vantaro-sim: Gold is to move but no move could be made (game %d, "
                             "move %d)\n%s",
                             gHost.game, gHost.movesInGame, DescribeBoard().c_str());
                return 1;
            }
        } else {
            // Teal to move while the program waits: the computer reported it cannot move.
            NewGameFromMenu();
        }
    }
}
