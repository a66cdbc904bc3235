// What a whole game against the computer shows and sounds, in order: the picture at every
// paced wait with the wait's length, every sound, every announcement and every dialog. The
// game is played through the window's messages, by the mouse and by keys in turn, on the
// headless machine; its trace is kept as a golden file, so that a change to how the turn is
// driven cannot move a frame, a sound or a wait without this test saying where.
//
// To write the golden file again (and say why in the commit):
//     VANTARO_WRITE_TRACE=1 ctest --preset default -R GameTrace
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "platform/headless/headless_window.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "resources/resource_ids.h"
#include "rules/game_state.h"
#include "rules/geometry.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "shell/shell.h"
#include "shell_support.h"
#include "support/temp_dir.h"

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
    Trace(platform::HeadlessMachine& machine, platform::HeadlessWindowSystem& windows)
        : machine_(machine), windows_(windows) {}

    // What happened since the last line that is not a wait or a sound: the announcements and
    // the dialogs come before whatever is noted next.
    void Catch() {
        const auto& said = machine_.Announcements();
        for (; said_ < said.size(); ++said_) out_ << "say " << said[said_] << "\n";
        const auto& dialogs = windows_.Dialogs();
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
    platform::HeadlessMachine& machine_;
    platform::HeadlessWindowSystem& windows_;
    std::ostringstream out_;
    std::size_t said_ = 0;
    std::size_t dialogs_ = 0;
};

int gGameOvers = 0;
void (*gNoteGameOver)(int) = nullptr;
void CountGameOver(int winner) {
    ++gGameOvers;
    gNoteGameOver(winner);
}

TEST(GameTrace, AWholeGameByMouseAndKeysShowsAndSoundsAsItAlwaysHas) {
    EnsureApplication();
    ScratchWorkingDirectory directory("trace");
    platform::HeadlessMachine machine;
    platform::HeadlessWindowSystem windows;
    platform::MemoryPreferences preferences;
    platform::Install(&machine);
    platform::InstallWindowSystem(&windows);
    platform::InstallPreferences(&preferences);
    ResetSettings();
    gSettings.ComputerPlayer = 1;
    gSettings.MusicOn = 0;
    gSettings.SoundEffectsOn = 1;
    gSettings.SinkholeCount = 15;
    gSettings.PaceFactor = 2.0;
    seam::Reset();
    windows.SetDefaultCommand(DialogWelcome, WelcomePlay);
    // The first game's end is answered "New Game" (the default); the test stops once the
    // second game waits for Gold.

    Trace trace(machine, windows);
    machine.SetSnapshotHook([&](uint32_t ms, const QImage& picture) { trace.Wait(ms, picture); });
    machine.onWave = [&](const unsigned char* data, std::size_t size) { trace.Wave(data, size); };

    WireProgram();
    gGameOvers = 0;
    gNoteGameOver = seam::gTable.NoteGameOver;
    seam::gTable.NoteGameOver = CountGameOver;
    machine.SetVirtualTime(1000);  // the seed
    ASSERT_EQ(StartUp(), 1);

    const auto send = [&](platform::WindowEvent event, int x, int y, int value = 0) {
        platform::WindowMessage message{};
        message.event = event;
        message.x = static_cast<uint16_t>(x);
        message.y = static_cast<uint16_t>(y);
        message.value = value;
        windows.Send(message);
    };
    const auto key = [&](int k) { send(platform::WindowEvent::BoardKey, 0, 0, k); };
    const auto click = [&](int x, int y) {
        send(platform::WindowEvent::LeftButtonDown, x, y);
        send(platform::WindowEvent::LeftButtonUp, x, y);
    };

    for (int turn = 0; turn < 400 && gGameOvers == 0; ++turn) {
        ASSERT_EQ(gGameState.currentPlayer, SideGold);
        const MoveList moves = LegalMoves(gGameState);
        ASSERT_GT(moves.count, 0);
        const Move& m = moves.move[(turn * 7) % moves.count];
        const int fromX = ClickX(m.FromArea(), m.AreaColumn());
        const int fromY = ClickY(m.fromRow);
        const int toX = ClickX(AreaField, m.toColumn);
        const int toY = ClickY(m.toRow);
        trace.Note("turn " + std::to_string(turn));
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
    // On a difference, the first line that differs, not two walls of hashes.
    std::istringstream a(kept.str()), b(text);
    std::string wanted, got;
    int line = 0;
    while (true) {
        const bool moreWanted = static_cast<bool>(std::getline(a, wanted));
        const bool moreGot = static_cast<bool>(std::getline(b, got));
        ++line;
        if (!moreWanted && !moreGot) break;
        ASSERT_EQ(moreGot ? got : "(end)", moreWanted ? wanted : "(end)") << "at line " << line;
    }

    machine.SetSnapshotHook(nullptr);
    machine.onWave = nullptr;
    platform::InstallPreferences(nullptr);
    platform::InstallWindowSystem(nullptr);
    platform::Install(nullptr);
    seam::Reset();
}

}  // namespace
