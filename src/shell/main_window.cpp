// The entry point, the start-up, the main window's procedure, the menu commands and timers,
// and the shut-down.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "computer/computer.h"
#include "media/media.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/window.h"
#include "resources/images.h"
#include "resources/resource_ids.h"
#include "resources/resources.h"
#include "resources/templates.h"
#include "rules/errors.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "settings_file/settings_file.h"
#include "shell/look.h"
#include "shell/kept_games.h"
#include "shell/review_window.h"
#include "shell/move_aids.h"
#include "shell/shell.h"
#include "view/mouse.h"
#include "view/view.h"

namespace {

constexpr int CursorTimer = 1;
constexpr int CursorTimerPeriod = 100;
constexpr int SparkleTimer = 2;
constexpr int SparkleTimerPeriod = 75;

// The three Animation items show which pace is in force: exactly one of them is ticked.
void CheckPaceItems() {
    platform::WindowSystem& windows = platform::Windows();
    windows.CheckMenuItem(CommandFast, gSettings.PaceFactor == 1.0);
    windows.CheckMenuItem(CommandMedium, gSettings.PaceFactor == 2.0);
    windows.CheckMenuItem(CommandSlow, gSettings.PaceFactor == 3.0);
}

int RunCommand(int command) {
    switch (command) {
        case CommandExit:
            ConfirmExit(OwnerMainWindow);
            return 1;
        case CommandFast:
        case CommandSlow:
        case CommandMedium:
            ChoosePace(command);
            return 1;
        case CommandSoundEffects:
            ToggleOption(command, &gSettings.SoundEffectsOn);
            PrepareSound();
            return 1;
        case CommandMusic:
            ToggleOption(command, &gSettings.MusicOn);
            MusicMenuToggled();
            return 1;
        case CommandShowMoves:
            // Off: the rings come off before the option goes; on: they show after it came.
            ShowDestinationMarkers(gSettings.ShowMovesOn == 0 ? ShowRings : HideRings);
            ToggleOption(command, &gSettings.ShowMovesOn);
            ShowDestinationMarkers(gSettings.ShowMovesOn != 0 ? ShowRings : HideRings);
            return 1;
        case CommandHowToPlay:
            HelpDialog(OwnerMainWindow);
            return 1;
        case CommandAbout:
            AboutDialog();
            return 1;
        case CommandStatistics:
            StatisticsDialog();
            return 1;
        case CommandReplay:
            ReplayDialog();
            return 1;
        case CommandReview:
            ReviewDialog();
            return 1;
        case CommandMoveHistory:
            ShowMoveHistory();
            return 1;
        case CommandOpenRecord:
            OpenRecordFile();
            return 1;
        case CommandSaveRecordAs:
            SaveRecordFile();
            return 1;
        case CommandKeysAndCommands:
            KeysDialog();
            return 1;
        case CommandNewGame:
            ForgetMoveToUndo();
            RestartGame();
            return 1;
        case CommandUndoMove:
            UndoMove();
            return 1;
        case CommandHint:
            GiveHint();
            return 1;
        case CommandClassicComputer:
        case CommandStrongComputer:
        case CommandExpertComputer:
            ChooseStrength(command);
            return 1;
        case CommandZoomIn:
            ChangeZoom(platform::Windows().Zoom() + 1);
            return 1;
        case CommandZoomOut:
            ChangeZoom(platform::Windows().Zoom() - 1);
            return 1;
        case CommandActualSize:
            ChangeZoom(1);
            return 1;
        case CommandFullScreen:
            platform::Windows().SetFullScreen(!platform::Windows().FullScreen());
            return 1;
        case CommandLeaveFullScreen:
            if (platform::Windows().FullScreen()) platform::Windows().SetFullScreen(0);
            return 1;
        case CommandLookClassic:
        case CommandLookSmooth:
        case CommandSchemeLight:
        case CommandSchemeDark:
        case CommandSchemeDesktop:
            ChooseLook(command);
            return 1;
    }
    return 0;  // 104 (the accelerators) and anything else: the default, which does nothing
}

void ShowWaitCursor() {
    platform::SetCursorShape(platform::CursorShape::Wait);
}
void CaptureMouse() {
    platform::CaptureMouse();
}
void ReleaseMouseCapture() {
    platform::ReleaseMouse();
}
void SetFrameReady(bool ready) {
    FrameReady = ready;
}

// `text` with its first "%s" replaced by `word` (by nothing when there is none).
std::string FillWord(const char* text, const char* word) {
    std::string filled = text;
    const std::size_t at = filled.find("%s");
    if (at != std::string::npos) filled.replace(at, 2, word ? word : "");
    return filled;
}

}  // namespace

MainWindowPlace MainWindowPlaceFor(int screenWidth, int screenHeight, int clientWidth,
                                   int clientHeight) {
    // The top is half the height less 148.5, cut toward zero; a larger client moves the window
    // up and left by half of what it adds.
    const int wider = clientWidth - platform::WindowWidth;
    const int taller = clientHeight - platform::WindowHeight;
    return MainWindowPlace{screenWidth / 2 - 249 - wider / 2,
                           static_cast<int>(screenHeight / 2 - 148.5 - taller / 2.0)};
}

namespace {
// The zoom the window opened at or was last given by a command.
int gChosenZoom = 0;
}  // namespace

int StartZoom() {
    platform::WindowSystem& windows = platform::Windows();
    int zoom = platform::CurrentPreferences().Number(preference::Zoom, 1,
                                                     platform::MaxZoom, 0);
    if (zoom == 0) {
        // The frame and menu of the window the placement formula was made for: 6 x 43 pixels.
        zoom = 1;
        for (int next = 2; next <= platform::MaxZoom; ++next) {
            int width = 0, height = 0;
            windows.ZoomedClientSize(next, &width, &height);
            if ((width + 6) * 10 > windows.ScreenWidth() * 6 ||
                (height + 43) * 10 > windows.ScreenHeight() * 6)
                break;
            zoom = next;
        }
    }
    return std::min(zoom, windows.LargestZoom());
}

void ChangeZoom(int zoom) {
    gChosenZoom = platform::Windows().SetZoom(zoom);
    platform::CurrentPreferences().SetNumber(preference::Zoom, gChosenZoom);
}

int RememberZoom() {
    // Only a zoom the player chose is remembered: one who never changed it gets the zoom that
    // fits the screen of the day at the next start too.
    const int zoom = platform::Windows().Zoom();
    if (zoom == gChosenZoom) return 1;
    gChosenZoom = zoom;
    return platform::CurrentPreferences().SetNumber(preference::Zoom, zoom);
}

int RunGame() {
    WireProgram();
    if (!StartUp()) return 1;  // no window: a failure, not a success
    return platform::Windows().RunMessageLoop();
}

const char* const LauncherReasons[] = {
    VANTARO_TEXT("Launcher",
                 "Cannot find your home directory, so the game has no directory of its own."),
    VANTARO_TEXT("Launcher", "Cannot make the game's directory %s."),
    VANTARO_TEXT("Launcher", "The game's directory %s belongs to another user."),
    VANTARO_TEXT("Launcher", "The game's directory %s can be written by other users."),
    VANTARO_TEXT("Launcher", "%s belongs to another user."),
    VANTARO_TEXT("Launcher", "Cannot enter the game's directory %s."),
    VANTARO_TEXT("Launcher",
                 "The folder %s above the game's directory can be written by other users."),
};
const int LauncherReasonCount = sizeof LauncherReasons / sizeof LauncherReasons[0];

int GameMain(int argc, char** argv) {
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--error-box") == 0)
        return ShowStartError(argv[2], argc == 4 ? argv[3] : nullptr);
    return RunGame();
}

int ShowStartError(const char* text, const char* word) {
    WireProgram();
    platform::Windows().SetImageSource(
        platform::ImageSource{resources::Icon, resources::Bitmap, resources::ImageName});
    // The text comes from outside: it is never a printf format, only its first "%s" is filled.
    std::fprintf(stderr, "vantaro: %s\n", FillWord(text, word).c_str());
    ShowMessage(OwnerNone, IconError, SoundError,
                FillWord(platform::Translate("Launcher", text), word).c_str(),
                platform::Translate("MessageBox", "OK"), nullptr);
    return 1;
}

void WireProgram() {
    WireView();
    WireComputer();
    WireGameMenu();
    WireMedia();
    WireSettingsFile();
    WireShell();
    WireAnnouncer();
    WireKeeping();  // last: the record hears every moment before the others
}

namespace {

// A tick that would draw nothing need not wake the program: the ticks say when they have
// something to show.
void StartIdleTimers() {
    platform::WindowSystem& windows = platform::Windows();
    windows.StartTimer(CursorTimer, CursorTimerPeriod, TimerProc, SelectionCursorTicking);
    windows.StartTimer(SparkleTimer, SparkleTimerPeriod, TimerProc, TokensSparkling);
}

}  // namespace

int StartUp() {
    platform::WindowSystem& windows = platform::Windows();
    windows.SetImageSource(
        platform::ImageSource{resources::Icon, resources::Bitmap, resources::ImageName});

    const int zoom = StartZoom();
    int clientWidth = 0, clientHeight = 0;
    windows.ZoomedClientSize(zoom, &clientWidth, &clientHeight);
    const MainWindowPlace place =
        MainWindowPlaceFor(windows.ScreenWidth(), windows.ScreenHeight(), clientWidth, clientHeight);
    platform::MainWindowSpec spec{};
    spec.caption = "Vantaro";
    spec.icon = IconApplication;
    spec.smallIcon = IconApplicationSmall;
    spec.left = place.left;
    spec.top = place.top;
    spec.clientWidth = platform::WindowWidth;
    spec.clientHeight = platform::WindowHeight;
    spec.zoom = zoom;
    gChosenZoom = zoom;
    spec.menu = resources::Menu(MenuMain);
    spec.accelerators = resources::Accelerators(AcceleratorsMain);
    spec.handler = MainWindowProc;
    if (!windows.CreateMainWindow(spec)) {
        // Where no display exists the box cannot show: the text goes to standard error too.
        std::fprintf(stderr, "vantaro: %s\n", ErrorText(ErrorMainWindow));
        ReportError(ErrorMainWindow, OwnerNone);
        return 0;
    }
    StartLook();

    InstallBoardWords();
    SeedRandom(platform::TickCount());
    platform::CaptureWorkingDirectory();
    LocaliseDefaultNames();
    LoadSettings();
    LoadComputerStrength();
    PrepareSound();
    CreateGraphics();
    windows.ShowMainWindow();  // only the grey background shows: no scene is ready yet
    // What follows waits (the opening's dice, the wipe, the computer's first turn): it is
    // the game's work like a move's, so the window answers meanwhile.
    windows.RunGameWork(OpenFirstGame);
    return 1;
}

void OpenFirstGame() {
    // A game left unfinished is offered before the welcome; continued, it goes on exactly
    // where it stood, its dice to come included.
    const int continued = OfferKeptGame();
    if (!continued && WelcomeDialog() == 2) {
        // The settings were saved by the dialog; the quit ends the loop at its first turn.
        DestroyMainWindow();
        return;
    }
    PrepareSound();  // the welcome dialog's options may have switched sound on
    ShowWaitCursor();
    UpdateMenuChecks();
    if (continued) {
        // The music's order and the wipe draw from the game's generator; a continued game's
        // dice to come are the ones it stood at.
        const RandomGenerator dice = gRandom;
        DrawBoardScene();
        StartMusic();
        WipeInScene();
        gRandom = dice;
        FrameReady = 1;
        DrawKeptPosition();
        StartIdleTimers();
        ContinueKeptTurn();
    } else {
        // When the computer wins the roll its whole first turn is played before any input.
        OpenGame(GameOpening{[] { StartMusic(); }, StartIdleTimers});
    }
    UpdateGameMenu();
}

int MainWindowProc(const platform::WindowMessage& message) {
    switch (message.event) {
        case platform::WindowEvent::Paint:
            // Only the rectangle the request names.
            PaintWindow(message.left, message.top, message.width, message.height);
            return 1;
        case platform::WindowEvent::Close:
            ConfirmExit(OwnerMainWindow);
            return 1;
        case platform::WindowEvent::Destroy:
            KeepGameNow();
            RememberZoom();
            MusicOnDestroy();
            ReleaseGraphics();
            platform::Windows().PostQuit(0);
            return 1;
        case platform::WindowEvent::ActivateApp:
            MusicOnActivate(message.value);
            return 1;
        case platform::WindowEvent::Command: {
            const int handled = RunCommand(message.value);
            UpdateGameMenu();
            return handled;
        }
        case platform::WindowEvent::LeftButtonDown:
            NoteBeforePress();
            ClickBoard(message.x, message.y);
            return 1;
        case platform::WindowEvent::MouseMove:
            HoverPressed(message.x, message.y);
            KeyboardPointerMoved(message.x, message.y);
            return 1;
        case platform::WindowEvent::LeftButtonUp:
            ReleaseButton(message.x, message.y);
            NoteAfterRelease();
            UpdateGameMenu();
            return 1;
        case platform::WindowEvent::MusicTrackEnded:
            MusicOnTrackEnded();
            return 1;
        case platform::WindowEvent::BoardKey:
            return KeyboardKey(message.value);
    }
    return 0;
}

void TimerProc(int timer) {
    if (timer == CursorTimer) {
        TickSelectionCursor();
    } else if (timer == SparkleTimer) {
        TickTokenSparkle();
    }
}

int UpdateMenuChecks() {
    platform::WindowSystem& windows = platform::Windows();
    windows.CheckMenuItem(CommandSoundEffects, gSettings.SoundEffectsOn != 0);
    windows.CheckMenuItem(CommandMusic, gSettings.MusicOn != 0);
    windows.CheckMenuItem(CommandShowMoves, gSettings.ShowMovesOn != 0);
    CheckPaceItems();
    CheckStrengthItems();
    return 1;
}

// An option chosen from the menu is kept at once, as the preferences are: a game that ends
// without its exit (the display gone, the session ended) loses nothing the player chose.
int ToggleOption(int command, int32_t* option) {
    *option = *option == 0 ? 1 : 0;
    platform::Windows().CheckMenuItem(command, *option);
    seam::SaveChosenSettings();
    return 1;
}

int ChoosePace(int command) {
    gSettings.PaceFactor = command == CommandFast ? 1.0 : command == CommandMedium ? 2.0 : 3.0;
    CheckPaceItems();
    seam::SaveChosenSettings();
    return 1;
}

int ConfirmExit(int owner) {
    if (AskToExit(owner) != 1) return 0;
    seam::SaveSettings();
    DestroyMainWindow();
    return 1;
}

int DestroyMainWindow() {
    platform::Windows().DestroyMainWindow();
    return 1;
}

void WireShell() {
    VANTARO_SEAM_SHELL(VANTARO_SEAM_WIRE)
}
