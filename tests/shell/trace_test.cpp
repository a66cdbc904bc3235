// What a whole game against the computer shows and sounds, in order: the picture at every
// paced wait with the wait's length, every sound, every announcement and every dialog. The
// game is played through the window's messages, by the mouse and by keys in turn, on the
// headless machine; its trace is kept as a golden file, so that a change to how the turn is
// driven cannot move a frame, a sound or a wait without this test saying where.
//
// To write the golden file again (and say why in the commit):
//     VANTARO_WRITE_TRACE=1 ctest --preset default -R GameTrace
// VANTARO_KEEP_TRACES=DIR keeps the two runs' traces of the window's test there, for a diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QEventLoop>

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_dialog.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_window.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "resources/resource_ids.h"
#include "rules/game_state.h"
#include "view/geometry.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "shell/shell.h"
#include "shell_support.h"
#include "support/temp_dir.h"
#include "view/view.h"

namespace {

uint64_t Hash(const unsigned char* data, std::size_t size) {
    uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

std::string Hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

class Trace {
  public:
    // The headless machine's announcements, and its dialogs unless `windows` is null, are
    // caught up with before every line; a trace of another machine is told them (Say).
    Trace(platform::HeadlessMachine* machine, platform::HeadlessWindowSystem* windows)
        : machine_(machine), windows_(windows) {}
    void Say(const char* text) { out_ << "say " << text << "\n"; }

    // What happened since the last line that is not a wait or a sound: the announcements and
    // the dialogs come before whatever is noted next.
    void Catch() {
        if (machine_ == nullptr) return;
        const auto& said = machine_->Announcements();
        for (; said_ < said.size(); ++said_) out_ << "say " << said[said_] << "\n";
        if (windows_ == nullptr) return;
        const auto& dialogs = windows_->Dialogs();
        for (; dialogs_ < dialogs.size(); ++dialogs_)
            out_ << "dialog " << dialogs[dialogs_].number << " " << dialogs[dialogs_].result << "\n";
    }
    void Wait(uint32_t ms, const QImage& picture) {
        Catch();
        out_ << "wait " << ms << " " << Hex(Hash(picture.constBits(), picture.sizeInBytes()))
             << "\n";
    }
    void Wave(const unsigned char* data, std::size_t size) {
        Catch();
        out_ << "sound " << size << " " << Hex(Hash(data, size)) << "\n";
    }
    void Note(const std::string& line) {
        Catch();
        out_ << line << "\n";
    }
    std::string Text() {
        Catch();
        return out_.str();
    }

  private:
    platform::HeadlessMachine* machine_;
    platform::HeadlessWindowSystem* windows_;
    std::ostringstream out_;
    std::size_t said_ = 0;
    std::size_t dialogs_ = 0;
};

// Gold's turn `turn` of the scripted game, through the main window's messages: by keys, or
// by the mouse in one of three ways, the move chosen from the legal ones by the turn's number.
void PlayGold(int turn, const std::function<void(const platform::WindowMessage&)>& deliver) {
    const auto send = [&](platform::WindowEvent event, int x, int y, int value = 0) {
        platform::WindowMessage message{};
        message.event = event;
        message.x = static_cast<uint16_t>(x);
        message.y = static_cast<uint16_t>(y);
        message.value = value;
        deliver(message);
    };
    const auto key = [&](int k) { send(platform::WindowEvent::BoardKey, 0, 0, k); };
    const auto click = [&](int x, int y) {
        send(platform::WindowEvent::LeftButtonDown, x, y);
        send(platform::WindowEvent::LeftButtonUp, x, y);
    };
    const MoveList moves = LegalMoves(gGameState);
    ASSERT_GT(moves.count, 0);
    const Move& m = moves.move[(turn * 7) % moves.count];
    const int fromX = ClickX(m.FromArea(), m.AreaColumn());
    const int fromY = ClickY(m.fromRow);
    const int toX = ClickX(AreaField, m.toColumn);
    const int toY = ClickY(m.toRow);
    switch (turn % 4) {
        case 0:  // Tab to a marble, Space, Tab to its destination, Space
            key(platform::KeyNext);
            key(platform::KeyPress);
            key(platform::KeyNext);
            key(platform::KeyPress);
            break;
        case 1:  // a click on the other side's marbles first, then the move
            for (int row = 0; row < GutterSlots; ++row) {
                if (gGameState.gutter[SideTeal][row] != Teal) continue;
                click(ClickX(AreaRightGutter, 0), ClickY(row));
                break;
            }
            click(fromX, fromY);
            click(toX, toY);
            break;
        case 2:  // the pressed destination left and come back to before the release
            click(fromX, fromY);
            send(platform::WindowEvent::LeftButtonDown, toX, toY);
            send(platform::WindowEvent::MouseMove, toX + 40, toY + 30);
            send(platform::WindowEvent::MouseMove, toX, toY);
            send(platform::WindowEvent::LeftButtonUp, toX, toY);
            break;
        default:  // selected, put down, selected again and moved
            click(fromX, fromY);
            click(fromX, fromY);
            click(fromX, fromY);
            click(toX, toY);
            break;
    }
}

int gGameOvers = 0;
void (*gNoteGameOver)(int) = nullptr;
void CountGameOver(int winner) {
    ++gGameOvers;
    gNoteGameOver(winner);
}

// Fails at the first line that differs, not with two walls of hashes.
void ExpectSameLines(const std::string& wanted, const std::string& got) {
    std::istringstream a(wanted), b(got);
    std::string w, g;
    int line = 0;
    while (true) {
        const bool moreWanted = static_cast<bool>(std::getline(a, w));
        const bool moreGot = static_cast<bool>(std::getline(b, g));
        ++line;
        if (!moreWanted && !moreGot) break;
        ASSERT_EQ(moreGot ? g : "(end)", moreWanted ? w : "(end)") << "at line " << line;
    }
}

// The game on the headless machine, installed while this lives, its pictures and sounds
// traced (and its dialogs, when `dialogs`).
struct HeadlessRun {
    explicit HeadlessRun(bool dialogs) : trace(&machine, dialogs ? &windows : nullptr) {
        platform::Install(&machine);
        platform::InstallWindowSystem(&windows);
        platform::InstallPreferences(&preferences);
        machine.SetSnapshotHook([this](uint32_t ms, const QImage& picture) { trace.Wait(ms, picture); });
        machine.onWave = [this](const unsigned char* data, std::size_t size) { trace.Wave(data, size); };
    }
    ~HeadlessRun() {
        machine.SetSnapshotHook(nullptr);
        machine.onWave = nullptr;
        platform::InstallPreferences(nullptr);
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
    }
    void Send(const platform::WindowMessage& message) { windows.Send(message); }

    ScratchWorkingDirectory directory{"trace"};
    platform::HeadlessMachine machine;
    platform::HeadlessWindowSystem windows;
    platform::MemoryPreferences preferences;
    Trace trace;
};

TEST(GameTrace, AWholeGameByMouseAndKeysShowsAndSoundsAsItAlwaysHas) {
    EnsureApplication();
    HeadlessRun run(true);
    Trace& trace = run.trace;
    ResetSettings();
    gSettings.ComputerPlayer = 1;
    gSettings.MusicOn = 0;
    gSettings.SoundEffectsOn = 1;
    gSettings.SinkholeCount = 15;
    gSettings.PaceFactor = 2.0;
    seam::Reset();
    run.windows.SetDefaultCommand(DialogWelcome, WelcomePlay);
    // The first game's end is answered "New Game" (the default); the test stops once the
    // second game waits for Gold.

    WireProgram();
    gGameOvers = 0;
    gNoteGameOver = seam::gTable.NoteGameOver;
    seam::gTable.NoteGameOver = CountGameOver;
    run.machine.SetVirtualTime(1000);  // the seed
    ASSERT_EQ(StartUp(), 1);

    const auto send = [&](const platform::WindowMessage& message) { run.Send(message); };
    for (int turn = 0; turn < 400 && gGameOvers == 0; ++turn) {
        ASSERT_EQ(gGameState.currentPlayer, SideGold);
        trace.Note("turn " + std::to_string(turn));
        ASSERT_NO_FATAL_FAILURE(PlayGold(turn, send));
    }
    ASSERT_EQ(gGameOvers, 1) << "the first game ended";
    EXPECT_EQ(gGameState.currentPlayer, SideGold);
    const std::string text = trace.Text();

    const std::string golden = VANTARO_TRACE_GOLDEN;
    if (std::getenv("VANTARO_WRITE_TRACE") != nullptr) {
        std::ofstream(golden) << text;
        GTEST_SKIP() << "written: " << golden;
    }
    std::ifstream in(golden);
    ASSERT_TRUE(in) << "missing " << golden;
    std::stringstream kept;
    kept << in.rdbuf();
    ExpectSameLines(kept.str(), text);
    seam::Reset();
}

// The game's generator as the scripted games start it, whatever the clock says.
void (*gNoteSettingUp)() = nullptr;
void SeedTheGame() {
    SeedRandom(1000);
    gNoteSettingUp();
}

// `directory` holds the run's kept and finished games: the second run must not be offered
// the first one's game to continue. Against the Classic computer: a planner's pause waits out
// what is left of it after planning, a few milliseconds less on a real clock.
void SetUpScriptedGame(const ScratchWorkingDirectory& directory,
                       platform::MemoryPreferences& preferences) {
    setenv("XDG_STATE_HOME", (directory / "state").c_str(), 1);
    setenv("XDG_DATA_HOME", (directory / "data").c_str(), 1);
    preferences.SetNumber(preference::ComputerStrength, StrengthClassic);
    preferences.SetNumber(preference::Look, 0);  // Classic: its pictures are the game's own
    ResetSettings();
    gSettings.ComputerPlayer = 1;
    gSettings.MusicOn = 0;
    gSettings.SoundEffectsOn = 1;
    gSettings.SinkholeCount = 15;
    gSettings.PaceFactor = 3.0;  // the shortest waits: the window's run takes real time
    ResetKeyboard();
    seam::Reset();
    WireProgram();
    gNoteSettingUp = seam::gTable.NoteGameSettingUp;
    seam::gTable.NoteGameSettingUp = SeedTheGame;
}

// The trace with each picture's hash replaced by "frame N", N counting the distinct pictures
// in the order they first showed.
std::string FramesNamedInOrder(const std::string& trace) {
    std::map<std::string, int> names;
    std::istringstream in(trace);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("wait ", 0) == 0) {
            const std::size_t at = line.rfind(' ');
            const auto found = names.emplace(line.substr(at + 1), static_cast<int>(names.size()));
            line = line.substr(0, at) + " frame " + std::to_string(found.first->second);
        }
        out << line << "\n";
    }
    return out.str();
}

constexpr int WindowTurns = 3;

// The same game on the desktop machine, whose waits give the thread back to the event loop
// and take the game up again from a timer, shows the same picture at every wait, in the same
// order, with the same lengths, sounds and words as on the headless machine, whose waits
// return at once.
TEST(GameTrace, TheWindowsRunOfAGameShowsAndSoundsWhatTheStraightRunDoes) {
    EnsureApplication();
    std::string straight;
    {
        HeadlessRun run(false);
        SetUpScriptedGame(run.directory, run.preferences);
        run.windows.SetDefaultCommand(DialogWelcome, WelcomePlay);
        // The window's first exposure, which a desktop paints (grey: no scene is ready yet)
        // while the welcome waits for the player.
        run.windows.onWaiting = [](platform::Dialog& dialog) {
            if (dialog.Template().number == DialogWelcome) PaintWindow();
        };
        ASSERT_EQ(StartUp(), 1);
        for (int turn = 0; turn < WindowTurns; ++turn) {
            run.trace.Note("turn " + std::to_string(turn));
            ASSERT_NO_FATAL_FAILURE(
                PlayGold(turn, [&](const platform::WindowMessage& m) { run.Send(m); }));
        }
        straight = run.trace.Text();
    }

    std::string windowed;
    {
        ScratchWorkingDirectory directory("trace");
        platform::DesktopMachine machine;
        platform::MemoryPreferences preferences;
        platform::Install(&machine);
        platform::InstallWindowSystem(&machine);
        platform::InstallPreferences(&preferences);
        SetUpScriptedGame(directory, preferences);
        Trace trace(nullptr, nullptr);
        machine.onWait = [&](uint32_t ms) { trace.Wait(ms, machine.WindowPicture()); };
        machine.onWave = [&](const unsigned char* data, std::size_t size) { trace.Wave(data, size); };
        machine.onAnnounce = [&](const char* text) { trace.Say(text); };
        {
            DialogDriver driver(machine);
            driver.Then(DialogWelcome, [](platform::DesktopDialog& d) { Click(d, WelcomePlay); });
            driver.Then(DialogRoll, [](platform::DesktopDialog& d) { Click(d, RollOk); });
            ASSERT_EQ(StartUp(), 1);
            EXPECT_TRUE(machine.GameBusy()) << "the opening waits with the thread given back";
            while (machine.GameBusy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::processEvents();
            EXPECT_EQ(driver.StepsLeft(), 0);
        }
        int returnedEarly = 0;
        for (int turn = 0; turn < WindowTurns; ++turn) {
            trace.Note("turn " + std::to_string(turn));
            ASSERT_NO_FATAL_FAILURE(PlayGold(turn, [&](const platform::WindowMessage& m) {
                machine.SendToMainWindow(m);
                if (machine.GameBusy()) ++returnedEarly;
                // Until the game's work is done and what came meanwhile has been delivered.
                while (machine.GameBusy())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                QCoreApplication::processEvents();
            }));
        }
        // The moves, the computer's answers and the marbles' selections all waited with
        // the thread given back.
        EXPECT_GE(returnedEarly, WindowTurns);
        windowed = trace.Text();
        machine.onWait = nullptr;
        machine.onWave = nullptr;
        machine.onAnnounce = nullptr;
        platform::InstallPreferences(nullptr);
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
    }
    seam::Reset();
    if (const char* keep = std::getenv("VANTARO_KEEP_TRACES")) {
        std::ofstream(std::string(keep) + "/straight.txt") << straight;
        std::ofstream(std::string(keep) + "/windowed.txt") << windowed;
    }

    // The desktop's idle colour is its palette's, so the two machines' pictures differ in
    // colour: each picture is named by the order in which it first showed, and the two runs
    // must show the same pictures at the same waits.
    ExpectSameLines(FramesNamedInOrder(straight), FramesNamedInOrder(windowed));
    EXPECT_GT(std::count(straight.begin(), straight.end(), '\n'), 200);
}

}  // namespace
