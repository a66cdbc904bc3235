// The shell's start-up, window procedure, commands and shut-down, run with every real
// subsystem on the headless machine: the dialogs answer from a script, waits are virtual.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "computer/computer.h"
#include "computer/strength.h"
#include "media/media.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_window.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "resources/resource_ids.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "shell/shell.h"
#include "shell_support.h"
#include "view/view.h"

namespace {

using platform::HeadlessWindowSystem;
using platform::WindowEvent;
using platform::WindowMessage;

// Counts finished moves through the NoteMoveDone seam. SetUp zeroes it, so it holds the moves of
// the current test only.
int gMovesDone = 0;
void CountMove(const Move&, const Outcome&) {
    ++gMovesDone;
}

// Gives each test a fresh headless machine, window system, preference store and scratch directory,
// with settings, music state and seams reset. Tests script dialog answers first, then call Start,
// and afterwards read what the fakes recorded: dialogs, music commands, timers, menu marks and the
// settings file.
class StartUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        directory_ = std::make_unique<ScratchWorkingDirectory>("shell");
        platform::Install(&backend_);
        platform::InstallWindowSystem(&windows_);
        platform::InstallPreferences(&preferences_);
        // Records each music command in place of playing it. The 1 is the answer for success, so
        // the music code goes on to its next command.
        backend_.onMusicCommand = [this](const char* command) {
            music_.push_back(command);
            return 1;
        };
        ResetSettings();
        gSettings.ShuffleMusic = 0;  // tracks in numbered order
        gMusic = MusicState{};
        FrameReady = 0;
        seam::Reset();
        // A welcome dialog with no scripted click left is answered with Play, so tests that don't
        // care about it get straight into a game.
        windows_.SetDefaultCommand(DialogWelcome, WelcomePlay);
        gMovesDone = 0;
    }
    void TearDown() override {
        // Graphics are released while the machine is still installed, and the fakes are
        // uninstalled before the fixture's members are destroyed, so no global pointer outlives
        // its object. The scratch directory goes last.
        ReleaseGraphics();
        platform::InstallPreferences(nullptr);
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
        seam::Reset();
        directory_.reset();
    }

    // The start-up as the program runs it, with every subsystem wired.
    int Start() {
        WireProgram();
        // Set after WireProgram so that the wiring cannot replace the counter, and before StartUp
        // so that moves made during the start are counted.
        seam::gTable.NoteMoveDone = CountMove;
        return StartUp();
    }
    // Dialogs stand in the order they opened, so a question asked from inside the welcome comes
    // after the welcome and before the roll.
    std::vector<int> DialogNumbers() const {
        std::vector<int> numbers;
        for (const auto& record : windows_.Dialogs()) numbers.push_back(record.number);
        return numbers;
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& record : windows_.Dialogs()) {
            if (record.number == DialogMessage) texts.push_back(record.texts.at(MessageText));
        }
        return texts;
    }
    // Reads the whole file as bytes. A missing file gives an empty string, which is why callers
    // assert the size before they index into it.
    std::string SettingsFile() const {
        std::ifstream in(directory_->Path() / "settings.stg", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool PictureIsAll(const QImage& picture, QRgb colour) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != colour) return false;
            }
        }
        return true;
    }
    // Hands the message straight to the window procedure and returns its answer, without the queue
    // that PostCommand and RunMessageLoop go through. Fields not set here stay zero.
    int Send(WindowEvent event, int value = 0) {
        WindowMessage message{};
        message.event = event;
        message.value = value;
        return windows_.Send(message);
    }

    int Paint(const QRect& area) {
        WindowMessage message{};
        message.event = WindowEvent::Paint;
        message.left = area.x();
        message.top = area.y();
        message.width = area.width();
        message.height = area.height();
        return windows_.Send(message);
    }

    platform::HeadlessMachine backend_;
    HeadlessWindowSystem windows_;
    platform::MemoryPreferences preferences_;
    std::vector<std::string> music_;
    std::unique_ptr<ScratchWorkingDirectory> directory_;
};

TEST_F(StartUpTest, PlayRunsTheStartInItsOrder) {
    // StartUp returns before the message loop runs, so what is checked below is the state left by
    // the start alone.
    ASSERT_EQ(Start(), 1);
    EXPECT_TRUE(windows_.Shown());
    EXPECT_EQ(std::string(windows_.Spec().caption), "Vantaro");
    EXPECT_EQ(windows_.Spec().clientWidth, 489);
    EXPECT_EQ(windows_.Spec().clientHeight, 254);
    EXPECT_EQ(DialogNumbers(), (std::vector<int>{DialogWelcome, DialogRoll}));
    // The winner is random, so the expected text is built from the player whose turn it now is.
    EXPECT_EQ(windows_.Dialogs()[1].texts.at(RollResult),
              std::string(gSettings.PlayerName[gGameState.currentPlayer]) + " has won the roll.");
    EXPECT_EQ(FrameReady, 1);
    EXPECT_EQ(windows_.TimerPeriod(1), 100);
    EXPECT_EQ(windows_.TimerPeriod(2), 75);
    EXPECT_GE(gGameState.die[0], 1);
    EXPECT_GE(gGameState.die[1], 1);
    // The music starts after the welcome, at position 1.
    EXPECT_EQ(music_, (std::vector<std::string>{"close all",
                                                "open VantMusic1.mid type sequencer alias MUSIC",
                                                "play MUSIC from 0 notify"}));
    for (int command : {CommandSoundEffects, CommandMusic, CommandShowMoves, CommandMedium})
        EXPECT_TRUE(windows_.MenuItemChecked(command)) << command;
    EXPECT_FALSE(windows_.MenuItemChecked(CommandFast));
    EXPECT_FALSE(windows_.MenuItemChecked(CommandSlow));
}

TEST_F(StartUpTest, WindowIsCentredByItsFormula) {
    // The left edge is half the width less 249, here 512 - 249 = 263. The top is 384 - 148.5 =
    // 235.5, cut to 235.
    const MainWindowPlace place = MainWindowPlaceFor(1024, 768);
    EXPECT_EQ(place.left, 263);
    EXPECT_EQ(place.top, 235);
    // Half the height less 148.5 is cut toward zero, also when it is negative.
    EXPECT_EQ(MainWindowPlaceFor(300, 200).top, -48);
    EXPECT_EQ(MainWindowPlaceFor(300, 200).left, -99);
}

// The first start opens at the largest zoom whose window fits in 60 % of the screen; later
// starts at the player's last, as far as the screen holds it.
TEST_F(StartUpTest, StartZoomFitsTheScreenOrIsThePlayersLast) {
    // A remembered value of 0 stands for nothing stored. The base window is 489 x 254: on 1920 x
    // 1080 the 60 % limit is 1152 x 648, which holds zoom 2 (978 x 508) but not zoom 3 (1467
    // wide). A remembered zoom is measured against the full screen instead, so 3 on 1024 x 768
    // drops to 2, as 978 still fits in 1024.
    const struct {
        int width, height, remembered, zoom;
    } cases[] = {
        {1024, 768, 0, 1}, {1366, 768, 0, 1}, {1920, 1080, 0, 2}, {2560, 1440, 0, 3},
        {3840, 2160, 0, 4}, {3840, 2160, 1, 1}, {3840, 2160, 6, 6},
        {1024, 768, 3, 2},  // remembered from a larger screen: what this one holds
        {800, 600, 2, 1},
    };
    for (const auto& c : cases) {
        // Each case has a store of its own, so a zoom remembered in one row cannot leak into the
        // next.
        platform::MemoryPreferences preferences;
        if (c.remembered) preferences.SetNumber(preference::Zoom, c.remembered);
        platform::InstallPreferences(&preferences);
        windows_.SetScreenSize(c.width, c.height);
        EXPECT_EQ(StartZoom(), c.zoom) << c.width << "x" << c.height << " " << c.remembered;
    }
    // The loop's stores are gone by now, so the fixture's own is installed again in place of a
    // dangling pointer.
    platform::InstallPreferences(&preferences_);
}

TEST_F(StartUpTest, ZoomedWindowIsCentredAndTheViewCommandsSizeItAndAreRemembered) {
    windows_.SetScreenSize(1920, 1080);
    ASSERT_EQ(Start(), 1);
    // Zoom 2: the formula's window moved up and left by half of what the zoom adds.
    EXPECT_EQ(windows_.Spec().zoom, 2);
    // Zoom 2 adds 489 x 254 to the window, so it moves left by 244 and up by 127: 960 - 249 - 244
    // = 467, and 540 - 148.5 - 127 = 264.5, cut to 264.
    EXPECT_EQ(windows_.Spec().left, 960 - 249 - 489 / 2);
    EXPECT_EQ(windows_.Spec().top, static_cast<int>(540 - 148.5 - 127));
    // With the unzoomed size passed in, nothing is added and the plain formula holds: 711.
    EXPECT_EQ(MainWindowPlaceFor(1920, 1080, 489, 254).left, 960 - 249);

    const auto zoomAfter = [&](int command) {
        Send(WindowEvent::Command, command);
        return windows_.Zoom();
    };
    // The last argument is what comes back when nothing is stored. It is 0, outside the valid
    // range from 1, so a missing zoom cannot be mistaken for a chosen one.
    const auto remembered = [&] {
        return preferences_.Number(preference::Zoom, 1, platform::MaxZoom, 0);
    };
    EXPECT_EQ(zoomAfter(CommandZoomIn), 3);
    EXPECT_EQ(remembered(), 3);
    EXPECT_EQ(zoomAfter(CommandZoomIn), 3);  // 4 does not fit 1920 x 1080
    EXPECT_EQ(zoomAfter(CommandZoomOut), 2);
    EXPECT_EQ(zoomAfter(CommandActualSize), 1);
    // Zoom 1 is the lower end, so zooming out there changes nothing.
    EXPECT_EQ(zoomAfter(CommandZoomOut), 1);
    EXPECT_EQ(remembered(), 1);

    EXPECT_EQ(windows_.FullScreen(), 0);
    Send(WindowEvent::Command, CommandLeaveFullScreen);  // Esc outside full screen: nothing
    EXPECT_EQ(windows_.FullScreen(), 0);
    Send(WindowEvent::Command, CommandFullScreen);
    EXPECT_EQ(windows_.FullScreen(), 1);
    Send(WindowEvent::Command, CommandLeaveFullScreen);
    EXPECT_EQ(windows_.FullScreen(), 0);
    Send(WindowEvent::Command, CommandFullScreen);
    Send(WindowEvent::Command, CommandFullScreen);  // F11 again leaves it too
    EXPECT_EQ(windows_.FullScreen(), 0);

    // The player resized the window to another zoom: the end remembers it.
    windows_.SetZoom(2);
    // Resizing alone writes nothing: the store still holds the 1 from the menu until the window is
    // destroyed.
    EXPECT_EQ(remembered(), 1);
    DestroyMainWindow();
    EXPECT_EQ(remembered(), 2);
}

// The start picks zoom 2 by itself here. Storing that at the end would turn a fitted zoom into a
// player's choice, and the next start would no longer fit the window to its screen.
TEST_F(StartUpTest, AZoomNeverChosenIsNotRemembered) {
    windows_.SetScreenSize(1920, 1080);
    ASSERT_EQ(Start(), 1);
    DestroyMainWindow();
    EXPECT_EQ(preferences_.Number(preference::Zoom, 1, platform::MaxZoom, 0), 0);
}

TEST_F(StartUpTest, RepaintShowsGreyUntilTheFirstWipeAndCopiesOnlyItsRectangle) {
    const QRect asked(100, 50, 40, 30);
    // Pixels outside the asked rectangle must keep the marker colour 1, 2, 3 that the picture was
    // filled with beforehand; those inside must match want. It stops at the first wrong pixel, so
    // one fault does not report thousands.
    auto expectOnlyAskedIs = [&](auto want) {
        const QImage& picture = platform::WindowPicture();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb expected = asked.contains(x, y) ? want(x, y) : qRgb(1, 2, 3);
                if (picture.pixel(x, y) != expected) {
                    ADD_FAILURE() << "pixel " << x << "," << y;
                    return;
                }
            }
        }
    };
    // Runs while the welcome is waiting for its answer, which is before the first frame is ready,
    // so a repaint has only the idle colour to show.
    windows_.onWaiting = [&](platform::Dialog& dialog) {
        if (dialog.Template().number != DialogWelcome) return;
        platform::WindowPicture().fill(qRgb(1, 2, 3));
        Paint(asked);
        expectOnlyAskedIs([](int, int) { return QRgb(FillIdle); });
    };
    ASSERT_EQ(Start(), 1);
    // The frame is ready now. Filling with the marker again proves that the repaint copies the
    // same coordinates from the frame buffer and leaves the rest alone.
    platform::WindowPicture().fill(qRgb(1, 2, 3));
    Paint(asked);
    expectOnlyAskedIs([](int x, int y) { return FrameBuffer.pixel(x, y); });
    Paint(QRect(0, 0, 489, 254));
    EXPECT_EQ(platform::WindowPicture().copy(0, 0, 489, 254), FrameBuffer.copy(0, 0, 489, 254));
}

// Leaving from the welcome still counts as a successful start: StartUp returns 1, and the exit
// shows in the destroyed window and in the message loop ending at once with 0.
TEST_F(StartUpTest, ExitFromTheWelcomeSavesAndEndsWithoutAGame) {
    windows_.ScriptText(DialogWelcome, WelcomeGoldName, "Leaver");
    windows_.ScriptClick(DialogWelcome, WelcomeExit);
    windows_.ScriptClick(DialogMessage, MessageFirst);  // "Exit"
    ASSERT_EQ(Start(), 1);
    EXPECT_TRUE(windows_.Destroyed());
    EXPECT_EQ(windows_.RunMessageLoop(), 0);
    EXPECT_EQ(backend_.PresentCount(), 0u);  // nothing drawn on the window
    EXPECT_EQ(FrameReady, 0);
    EXPECT_EQ(GraphicsLive(), 0);
    // Music starts only after the welcome is answered with Play, so the closing command is the
    // only one sent.
    EXPECT_EQ(music_, std::vector<std::string>{"close all"});
    const std::string file = SettingsFile();
    ASSERT_EQ(file.size(), 62u);
    // The first player's name starts at byte 32. The explicit length of 7 keeps the terminating
    // zero in the comparison, so leftovers of a longer name would be noticed.
    EXPECT_EQ(file.substr(32, 7), std::string("Leaver\0", 7));
}

TEST_F(StartUpTest, ExitDeclinedLeavesTheWelcomeOpen) {
    windows_.ScriptText(DialogWelcome, WelcomeGoldName, "Stayer");
    windows_.ScriptClick(DialogWelcome, WelcomeExit);
    windows_.ScriptClick(DialogMessage, MessageSecond);  // "Cancel"
    // The welcome is still the same open dialog, so its second scripted click answers it here and
    // it appears only once in the list below.
    windows_.ScriptClick(DialogWelcome, WelcomePlay);
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(DialogNumbers(), (std::vector<int>{DialogWelcome, DialogMessage, DialogRoll}));
    EXPECT_STREQ(gSettings.PlayerName[0], "Stayer");
    EXPECT_FALSE(windows_.Destroyed());
}

TEST_F(StartUpTest, FailedWindowReportsItsErrorAndExitsWithOne) {
    windows_.FailCreation(true);
    WireProgram();
    testing::internal::CaptureStderr();
    // RunGame is called in place of Start because the exit code is under test. The message goes
    // both to the error stream and to a box, which has no owner since there is no window to own
    // it.
    EXPECT_EQ(RunGame(), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("An error has occurred during creation of the main window."),
              std::string::npos);
    ASSERT_EQ(windows_.Dialogs().size(), 1u);
    EXPECT_EQ(windows_.Dialogs()[0].owner, OwnerNone);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                  "An error has occurred during creation of the main window."});
}

// The launcher's reason for not starting reaches a player who has no terminal: in the
// error box, with no window, no settings file and no game.
TEST_F(StartUpTest, StartErrorShowsTheLaunchersTextAndEndsWithOne) {
    // The fixture has wired nothing at this point, so the error box must work without WireProgram
    // or a main window.
    const char* reason = "Cannot make the game's directory /nowhere/vantaro.";
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowStartError(reason), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(reason), std::string::npos);
    ASSERT_EQ(windows_.Dialogs().size(), 1u);
    EXPECT_EQ(windows_.Dialogs()[0].owner, OwnerNone);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{reason});
    EXPECT_EQ(windows_.Dialogs()[0].texts.at(MessageSecond), "OK");
    EXPECT_FALSE(windows_.MainWindowExists());
    EXPECT_FALSE(std::ifstream(directory_->Path() / "settings.stg").good());
}

TEST_F(StartUpTest, ComputerPlaysItsFirstTurnBeforeTheLoop) {
    // A tick count whose seed gives Teal the opening roll.
    uint32_t tick = 0;
    // Tries seeds 0, 1, 2 and so on until a new game gives Teal the first turn. The virtual clock
    // is then set to that tick, so that the start seeds itself with the same number and repeats
    // the roll. This holds only while the start draws no random number between seeding and the
    // opening roll.
    for (;; ++tick) {
        SeedRandom(tick);
        StartNewGame();
        if (gGameState.currentPlayer == SideTeal) break;
    }
    backend_.SetVirtualTime(tick);
    gSettings.ComputerPlayer = 1;
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(gSettings.ComputerPlayer, 1);
    EXPECT_GE(gMovesDone, 1);
    // The computer's whole turn ran inside StartUp, as no message loop has been started.
    EXPECT_EQ(gGameState.currentPlayer, SideGold);  // the turn came back
}

// At the strength the player chose: the Expert's first turn, planned on the first roll.
planner::TurnPlan gPlanned{};
Move gFirstMove{};
// Called when dice are rolled. It plans from the position the computer is about to play from, and
// only before the first move, so later rolls cannot overwrite the plan.
void PlanOnTealsRoll() {
    if (gGameState.currentPlayer == SideTeal && gMovesDone == 0)
        gPlanned = PlanFromGame(StrengthExpert);
}
// The counter is tested before it is raised, so only the first move is kept while later ones are
// still counted.
void NoteFirstMove(const Move& move, const Outcome&) {
    if (gMovesDone++ == 0) gFirstMove = move;
}

TEST_F(StartUpTest, ComputersFirstTurnIsPlayedAtTheChosenStrength) {
    uint32_t tick = 0;
    for (;; ++tick) {
        SeedRandom(tick);
        StartNewGame();
        if (gGameState.currentPlayer == SideTeal) break;
    }
    backend_.SetVirtualTime(tick);
    gSettings.ComputerPlayer = 1;
    preferences_.SetNumber(preference::ComputerStrength, StrengthExpert);
    // Cleared so that a plan left by an earlier run cannot stand in for one made here; the count
    // check below would then fail.
    gPlanned = planner::TurnPlan{};
    WireProgram();
    // Both hooks go in after the wiring and before StartUp, because the turn they watch is played
    // during the start. Start is not used, as it would install CountMove.
    seam::gTable.NoteDiceRolled = PlanOnTealsRoll;
    seam::gTable.NoteMoveDone = NoteFirstMove;
    ASSERT_EQ(StartUp(), 1);
    EXPECT_EQ(windows_.MenuItemChecked(CommandExpertComputer), 1);
    ASSERT_EQ(gPlanned.count, 2);
    EXPECT_EQ(gFirstMove, gPlanned.move[0]);
}

TEST_F(StartUpTest, ExactlyOnePaceIsTicked) {
    ASSERT_EQ(Start(), 1);
    struct Case {
        int command;
        double pace;
    };
    // Slow is chosen twice on purpose: a pace already ticked must stay ticked, where an on/off
    // option would flip. The default is Medium, so its row comes last, after another pace has
    // replaced it.
    for (Case c : {Case{CommandSlow, 3.0}, Case{CommandSlow, 3.0}, Case{CommandFast, 1.0},
                   Case{CommandMedium, 2.0}}) {
        windows_.PostCommand(c.command);
        windows_.RunMessageLoop();
        EXPECT_EQ(gSettings.PaceFactor, c.pace);
        EXPECT_EQ(windows_.MenuItemChecked(CommandFast), c.command == CommandFast);
        EXPECT_EQ(windows_.MenuItemChecked(CommandMedium), c.command == CommandMedium);
        EXPECT_EQ(windows_.MenuItemChecked(CommandSlow), c.command == CommandSlow);
    }
}

TEST_F(StartUpTest, MusicOffAndOnRestartsAtPositionOne) {
    ASSERT_EQ(Start(), 1);
    Send(WindowEvent::MusicTrackEnded);  // track 1 played to its end: track 2 follows
    // With shuffling off in SetUp, the track that follows number 1 is known to be number 2.
    EXPECT_EQ(music_.back(), "play MUSIC from 0 notify");
    EXPECT_EQ(music_[music_.size() - 2], "open VantMusic2.mid type sequencer alias MUSIC");
    // Emptied before each step, so that the comparison after it sees only the commands that step
    // caused.
    music_.clear();
    Send(WindowEvent::Command, CommandMusic);
    EXPECT_EQ(gSettings.MusicOn, 0);
    EXPECT_FALSE(windows_.MenuItemChecked(CommandMusic));
    EXPECT_EQ(music_, std::vector<std::string>{"stop MUSIC"});
    Send(WindowEvent::MusicTrackEnded);  // the stopped track's notice does not advance
    music_.clear();
    Send(WindowEvent::Command, CommandMusic);
    EXPECT_TRUE(windows_.MenuItemChecked(CommandMusic));
    EXPECT_EQ(music_, (std::vector<std::string>{"close all",
                                                "open VantMusic1.mid type sequencer alias MUSIC",
                                                "play MUSIC from 0 notify"}));
}

TEST_F(StartUpTest, BackgroundStopsTheMusicAndForegroundResumesIt) {
    ASSERT_EQ(Start(), 1);
    music_.clear();
    Send(WindowEvent::ActivateApp, 0);
    Send(WindowEvent::ActivateApp, 1);
    // The resuming command has no "from 0", so the track goes on from where it was stopped instead
    // of starting over.
    EXPECT_EQ(music_, (std::vector<std::string>{"stop MUSIC", "play MUSIC notify"}));
}

TEST_F(StartUpTest, TogglesFlipTheirOptionAndCheckMark) {
    ASSERT_EQ(Start(), 1);
    Send(WindowEvent::Command, CommandSoundEffects);
    EXPECT_EQ(gSettings.SoundEffectsOn, 0);
    EXPECT_FALSE(windows_.MenuItemChecked(CommandSoundEffects));
    Send(WindowEvent::Command, CommandShowMoves);
    EXPECT_EQ(gSettings.ShowMovesOn, 0);
    EXPECT_FALSE(windows_.MenuItemChecked(CommandShowMoves));
    // Chosen a second time to show that the option also comes back on, with its mark.
    Send(WindowEvent::Command, CommandShowMoves);
    EXPECT_EQ(gSettings.ShowMovesOn, 1);
    EXPECT_TRUE(windows_.MenuItemChecked(CommandShowMoves));
    // The accelerators' command and unknown numbers go to the default, which does nothing.
    EXPECT_EQ(Send(WindowEvent::Command, 104), 0);
}

// Each menu choice reaches the file at once, so that a display that dies right after it
// loses nothing.
TEST_F(StartUpTest, MenuChoicesAreSavedWhenTheyAreMade) {
    ASSERT_EQ(Start(), 1);
    // Only one byte of each integer is compared. The values are small and stored lowest byte
    // first, so the byte at the offset holds the whole value. The last row switches the sound
    // effects back on, which shows that a 1 is written as well as a 0.
    const struct {
        int command;
        std::size_t offset;  // of its integer in the file
        char value;
    } cases[] = {
        {CommandSoundEffects, 4, 0}, {CommandMusic, 8, 0},  {CommandShowMoves, 12, 0},
        {CommandFast, 24, 1},        {CommandSlow, 24, 3},  {CommandSoundEffects, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Send(WindowEvent::Command, c.command);
        const std::string file = SettingsFile();
        // Stops the test on a missing or short file, before the offset is used as an index.
        ASSERT_EQ(file.size(), 62u);
        EXPECT_EQ(file[c.offset], c.value);
    }
}

TEST_F(StartUpTest, NewGameRunsTheRollAgain) {
    ASSERT_EQ(Start(), 1);
    windows_.PostCommand(CommandNewGame);
    // LoopRanDry means that the queue emptied with no quit posted, so the game is still running.
    EXPECT_EQ(windows_.RunMessageLoop(), HeadlessWindowSystem::LoopRanDry);
    // A new game repeats the roll but not the welcome.
    EXPECT_EQ(DialogNumbers(), (std::vector<int>{DialogWelcome, DialogRoll, DialogRoll}));
    EXPECT_EQ(FrameReady, 1);
}

TEST_F(StartUpTest, CloseAsksAndCancelKeepsTheGame) {
    ASSERT_EQ(Start(), 1);
    Send(WindowEvent::Command, CommandSlow);
    // Scripted answers are used up in the order given: the first close is cancelled, the second
    // confirmed.
    windows_.ScriptClick(DialogMessage, MessageSecond);  // "Cancel"
    windows_.ScriptClick(DialogMessage, MessageFirst);   // "Exit"
    windows_.PostClose();
    EXPECT_EQ(windows_.RunMessageLoop(), HeadlessWindowSystem::LoopRanDry);
    EXPECT_FALSE(windows_.Destroyed());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Are you sure you want to exit?"});
    windows_.PostClose();
    EXPECT_EQ(windows_.RunMessageLoop(), 0);
    EXPECT_TRUE(windows_.Destroyed());
    EXPECT_EQ(music_.back(), "close all");
    EXPECT_EQ(GraphicsLive(), 0);
    const std::string file = SettingsFile();
    ASSERT_EQ(file.size(), 62u);
    EXPECT_EQ(file[24], 3);  // the pace chosen from the menu was saved on the way out
}

TEST_F(StartUpTest, QuitInTheGameOverQuestionEndsWithZero) {
    ASSERT_EQ(Start(), 1);
    // Taking Gold's count to zero is enough to make CheckGameOver ask its question; the marbles on
    // the board need not be removed.
    gGameState.marbleCount[SideGold] = 0;
    windows_.ScriptClick(DialogMessage, MessageFirst);  // "Quit"
    EXPECT_EQ(CheckGameOver(), 1);
    EXPECT_TRUE(windows_.Destroyed());
    EXPECT_EQ(GraphicsLive(), 0);
    EXPECT_EQ(windows_.RunMessageLoop(), 0);
    // Nothing reaches the destroyed window any more.
    windows_.FireTimer(1);
    EXPECT_EQ(Send(WindowEvent::Paint), 0);
}

uint64_t gPresentsAtDestroy = 0;
int (*gRealDestroy)() = nullptr;
// Stands in for the DestroyMainWindow seam: it notes how many frames had been presented so far,
// then calls the real function. The cast relies on the fixture's headless machine being the
// installed screen.
int NoteDestroy() {
    gPresentsAtDestroy =
        static_cast<platform::HeadlessMachine&>(platform::CurrentScreen()).PresentCount();
    return gRealDestroy();
}

// The hard case for quitting: the window and graphics go away while ComputerTurn is still on the
// call stack, and the turn must then unwind without drawing.
TEST_F(StartUpTest, QuitFromInsideTheComputersTurnEndsCleanly) {
    gSettings.ComputerPlayer = 1;
    ASSERT_EQ(Start(), 1);
    // Gold's last marble stands in the path of a Teal gutter marble that the dice carry past.
    GameState& g = gGameState;
    for (int c = 0; c < FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) g.field[c][r] = Empty;
    }
    for (int r = 0; r < GutterSlots; ++r) {
        g.gutter[SideGold][r] = Empty;
        g.gutter[SideTeal][r] = Teal;
    }
    g.field[10][5] = Gold;
    // The counts are kept apart from the board, so they are set by hand to agree with it. At 1,
    // the capture of this marble ends the game.
    g.marbleCount[SideGold] = 1;
    g.marbleCount[SideTeal] = 10;
    g.currentPlayer = SideTeal;
    g.die[0] = g.die[1] = 6;
    DrawBoardScene();
    // Swapped only now, since Start wires the table and would have put the real function back.
    // TearDown resets the seams.
    gRealDestroy = seam::gTable.DestroyMainWindow;
    seam::gTable.DestroyMainWindow = NoteDestroy;
    windows_.ScriptClick(DialogMessage, MessageFirst);  // "Quit" in the game-over question
    gPresentsAtDestroy = 0;

    ComputerTurn();

    EXPECT_EQ(MessageTexts().back(), std::string(gSettings.PlayerName[SideTeal]) +
                                         " has won the game! Do you want to play again?");
    EXPECT_TRUE(windows_.Destroyed());
    EXPECT_EQ(GraphicsLive(), 0);
    // The count above zero shows that the wrapper ran after some drawing. Without it, the equality
    // below could hold with both counts at zero.
    EXPECT_GT(gPresentsAtDestroy, 0u);
    EXPECT_EQ(backend_.PresentCount(), gPresentsAtDestroy);  // nothing drawn afterwards
    EXPECT_EQ(windows_.RunMessageLoop(), 0);
    EXPECT_EQ(SettingsFile().size(), 62u);
}

TEST_F(StartUpTest, LeftPressSelectsTheMoversMarble) {
    ASSERT_EQ(Start(), 1);
    const int side = gGameState.currentPlayer;
    // Either side may have won the roll, so the press goes to the mover's own gutter, Gold's at
    // the left edge or Teal's at the right of the 489 wide window.
    const int x = side == SideGold ? 20 : 460;
    windows_.PostMouse(WindowEvent::LeftButtonDown, x, 40);
    windows_.PostMouse(WindowEvent::LeftButtonUp, x, 40);
    windows_.RunMessageLoop();
    EXPECT_EQ(gGameState.selectedArea, side == SideGold ? AreaLeftGutter : AreaRightGutter);
}

struct PaceCase {
    double pace;
    // Cutting each step matters: at pace 2 a placement takes 7 and not 7.5, so 36 of them take 252
    // instead of 270.
    uint64_t waited;  // 250 / pace, then 36 placements of 15 / pace, each cut toward zero
};

class RollPaceTest : public StartUpTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(RollPaceTest, SlidesTakeTheirPacedTime) {
    // Only the shell is wired and the dialog is called directly, so the virtual clock measures the
    // roll and nothing else of the start.
    WireShell();
    gSettings.PaceFactor = GetParam().pace;
    const uint64_t before = backend_.VirtualTime();
    EXPECT_EQ(RollDialog(), RollOk);
    EXPECT_EQ(backend_.VirtualTime() - before, GetParam().waited);
    ASSERT_EQ(windows_.Dialogs().size(), 1u);
    EXPECT_EQ(windows_.Dialogs()[0].repaints, 1 + 36);  // shown once, each placement drawn
}

// The totals are 790, 377 and 263 for Fast, Medium and Slow.
INSTANTIATE_TEST_SUITE_P(Paces, RollPaceTest,
                         ::testing::Values(PaceCase{1.0, 250 + 36 * 15},
                                           PaceCase{2.0, 125 + 36 * 7},
                                           PaceCase{3.0, 83 + 36 * 5}));

}  // namespace
