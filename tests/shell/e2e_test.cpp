// The real vantaro program under its own Xvfb display, played with the mouse as a person
// would: "Play", "OK" on the opening roll, the scene wiped in, two Gold moves, the computer's
// answer, and the exit through the menu with its question. Screenshots of every step are
// kept in the build tree (tests/shell/e2e-shots) for a look.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "settings_file/settings_file.h"
#include "shell_support.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "view/geometry.h"
#include "view/view.h"

namespace {

using namespace std::chrono_literals;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// What a shell command line wrote to its standard output and error.
std::string Capture(const std::string& command) {
    const ProcessResult run = RunShell(command);
    return run.out + run.err;
}

class EndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* binary = std::getenv("VANTARO_BINARY_DIR");
        const char* source = std::getenv("VANTARO_SOURCE_DIR");
        ASSERT_NE(binary, nullptr);
        ASSERT_NE(source, nullptr);
        program_ = std::string(binary) + "/src/shell/vantaro";
        shots_ = std::string(binary) + "/tests/shell/e2e-shots";
        std::filesystem::create_directories(shots_);
        // Every picture compared here is the Classic look's, pixel for pixel.
        std::filesystem::create_directories(work_ + "/config/vantaro");
        std::ofstream(work_ + "/config/vantaro/preferences.conf") << "[window]\nlook=0\n";
        ASSERT_TRUE(std::filesystem::exists(program_)) << program_;
        for (const char* tool : {"Xvfb", "xdotool", "import"}) {
            ASSERT_EQ(RunShell(std::string("command -v ") + tool).exitCode, 0)
                << tool << " is needed (scripts/deps.sh --test installs it)";
        }

        // Xvfb picks a free display and writes its number to the pipe.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        xvfb_ = StartProcess({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                              "1024x768x24", "-nolisten", "tcp", "-noreset"});
        close(fds[1]);
        ASSERT_GT(xvfb_, 0);
        char number[32] = {};
        ssize_t got = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        ASSERT_GT(got, 0) << "Xvfb gave no display";
        display_ = ":" + std::string(number, number + got - (number[got - 1] == '\n'));

        ASSERT_FALSE(work_.empty());
        std::filesystem::copy_file(std::string(source) + "/data/help.txt", work_ + "/help.txt");
        WriteSettings();
    }

    void TearDown() override {
        if (game_ > 0) {
            kill(game_, SIGTERM);
            waitpid(game_, nullptr, 0);
        }
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
    }

    // Quiet, no music, Show Moves on, the computer playing Teal, the shortest waits, and no
    // sinkholes, so that a move lands where it is aimed. Written by the game's own options
    // file into the scratch directory, which is the working directory meanwhile.
    void WriteSettings() {
        ResetSettings();
        gSettings.SoundEffectsOn = 0;
        gSettings.MusicOn = 0;
        gSettings.ShowMovesOn = 1;
        gSettings.ComputerPlayer = 1;
        gSettings.ShuffleMusic = 0;
        gSettings.PaceFactor = 3.0;
        gSettings.SinkholeCount = 0;
        SetPlayerName(SideGold, "Goldie");
        SetPlayerName(SideTeal, "Computer");
        ASSERT_EQ(SaveSettings(), 1);
    }

    std::string X(const std::string& command) {
        return Capture("DISPLAY=" + display_ + " " + command + " 2>/dev/null");
    }
    void Click(int x, int y) {
        X("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }
    QImage Shot(const std::string& name) {
        const std::string path = shots_ + "/" + name + ".png";
        X("import -window root " + path);
        return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    }
    // The game's top-level windows named "Vantaro" (the main window and its dialogs).
    std::vector<Rect> Windows() {
        std::vector<Rect> found;
        std::istringstream ids(X("xdotool search --onlyvisible --name '^Vantaro$'"));
        std::string id;
        while (ids >> id) {
            std::istringstream shell(X("xdotool getwindowgeometry --shell " + id));
            Rect r;
            std::string line;
            while (std::getline(shell, line)) {
                if (line.rfind("X=", 0) == 0) r.x = std::stoi(line.substr(2));
                if (line.rfind("Y=", 0) == 0) r.y = std::stoi(line.substr(2));
                if (line.rfind("WIDTH=", 0) == 0) r.w = std::stoi(line.substr(6));
                if (line.rfind("HEIGHT=", 0) == 0) r.h = std::stoi(line.substr(7));
            }
            if (r.w > 1) found.push_back(r);
        }
        return found;
    }
    // Waits for a window of that client size; empty rect when none came within `limit`.
    Rect WaitForWindow(int w, int h, std::chrono::milliseconds limit = 15s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            for (const Rect& r : Windows()) {
                if (r.w == w && (h < 0 || r.h == h)) return r;
            }
            std::this_thread::sleep_for(100ms);
        }
        return Rect{};
    }
    // The id of a visible window whose caption is exactly `caption`; "" when none came.
    std::string WaitForCaption(const std::string& caption, std::chrono::milliseconds limit = 10s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            std::istringstream ids(X("xdotool search --onlyvisible --name '.'"));
            std::string id;
            while (ids >> id) {
                std::string name = X("xdotool getwindowname " + id);
                if (!name.empty() && name.back() == '\n') name.pop_back();
                if (name == caption) return id;
            }
            std::this_thread::sleep_for(100ms);
        }
        return "";
    }
    bool GameRunning() { return waitpid(game_, &status_, WNOHANG) == 0; }
    // The game on the test's X display, in the scratch directory, with a configuration and a
    // runtime directory of its own.
    void StartGameOnTheDisplay() {
        const std::string runtime = work_ + "/runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        ProcessOptions run;
        run.directory = work_;
        run.environment = {"DISPLAY=" + display_, "XDG_RUNTIME_DIR=" + runtime,
                           "SDL_AUDIODRIVER=dummy", "QT_QPA_PLATFORM=xcb",
                           "XDG_CONFIG_HOME=" + work_ + "/config"};
        game_ = StartProcess({program_}, run);
    }

    ScratchWorkingDirectory scratch_{"e2e"};
    std::string program_, shots_, display_, work_ = scratch_.Path().string();
    pid_t xvfb_ = -1, game_ = -1;
    int status_ = 0;
};

struct Cell {
    int column, row;
};

// The picture of a fresh game's scene, drawn by the game's own view on the headless machine,
// with Gold's gutter marbles of the given rows moved to those field cells.
QImage Scene(const std::vector<Cell>& goldMoves = {}) {
    platform::HeadlessMachine backend;
    platform::Install(&backend);
    seam::Reset();
    WireView();
    ResetSettings();
    gSettings.SinkholeCount = 0;
    SetPlayerName(0, "Goldie");
    SetPlayerName(1, "Computer");
    CreateGraphics();
    StartNewGame();
    DrawBoardScene();
    gGameState.currentPlayer = SideGold;  // the moves are Gold's
    for (const Cell& cell : goldMoves) {
        gGameState.gutter[SideGold][cell.row] = Empty;
        EraseCell(AreaLeftGutter, 0, cell.row);
        gGameState.field[cell.column][cell.row] = Gold;
        DrawMarbleAt(AreaField, cell.column, cell.row);
    }
    QImage scene = FrameBuffer.copy(0, 0, platform::WindowWidth, platform::WindowHeight);
    ReleaseGraphics();
    seam::Reset();
    platform::Install(nullptr);
    return scene;
}

int DifferingPixels(const QImage& a, int ax, int ay, const QImage& b, int bx, int by, int w,
                    int h) {
    int differ = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (a.pixel(ax + x, ay + y) != b.pixel(bx + x, by + y)) ++differ;
        }
    }
    return differ;
}

// Field columns of `row` whose cells look different in `after` than in `before`.
std::vector<int> ChangedCells(const QImage& before, const QImage& after, int ox, int oy, int row) {
    std::vector<int> columns;
    for (int c = 0; c < FieldColumns; ++c) {
        if (DifferingPixels(before, ox + ColumnX(c) - 2, oy + RowY(row) - 1, after,
                            ox + ColumnX(c) - 2, oy + RowY(row) - 1, 24, 15) > 10)
            columns.push_back(c);
    }
    return columns;
}

// Whatever platform is asked for, a missing display is the main window's error and exit 1, never an abort.
TEST_F(EndToEndTest, WithoutADisplayTheWindowErrorEndsTheProgramWithOne) {
    const struct {
        std::string environment, arguments, text;
    } cases[] = {
        {"", "", "An error has occurred during creation of the main window."},
        {"QT_QPA_PLATFORM=xcb", "", "An error has occurred during creation of the main window."},
        {"QT_QPA_PLATFORM=wayland", "",
         "An error has occurred during creation of the main window."},
        {"", "-platform xcb", "An error has occurred during creation of the main window."},
        // A Wayland session whose compositor is gone, and no X display behind it.
        {"WAYLAND_DISPLAY=vantaro-no-compositor", "",
         "An error has occurred during creation of the main window."},
        {"XDG_SESSION_TYPE=wayland", "",
         "An error has occurred during creation of the main window."},
        // The launcher's reason, when it has no display to show it on either.
        {"", "--error-box 'No directory.'", "No directory."},
    };
    for (const auto& c : cases) {
        const std::string out =
            Capture("cd " + work_ + " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                    c.environment + " " + program_ + " " + c.arguments + " 2>&1; echo \"exit $?\"");
        EXPECT_NE(out.find(c.text), std::string::npos) << c.environment << c.arguments << out;
        EXPECT_NE(out.find("exit 1"), std::string::npos) << c.environment << c.arguments << out;
    }
}

// Under a Wayland compositor with no X display at all (Weston's headless backend) the game
// runs natively: the client's own protocol log shows its main window and, owned by it, the
// welcome dialog of 302 x 202 pixels, which the compositor configures.
TEST_F(EndToEndTest, StartsNativelyOnWaylandWithoutAnXDisplay) {
    ASSERT_FALSE(Capture("command -v weston").empty())
        << "weston is needed (scripts/deps.sh --test installs it)";
    const std::string runtime = work_ + "/wayland";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::string socket = "vantaro-e2e";
    ProcessOptions options;
    options.directory = work_;
    options.environment = {"XDG_RUNTIME_DIR=" + runtime};
    const pid_t weston = StartProcess(
        {"sh", "-c",
         "exec env -u DISPLAY -u WAYLAND_DISPLAY weston --backend=headless-backend.so "
         "--socket=" + socket + " --idle-time=0 --no-config --width=1920 --height=1080"},
        options);
    ASSERT_GT(weston, 0);
    for (int i = 0; i < 250 && !std::filesystem::exists(runtime + "/" + socket); ++i)
        std::this_thread::sleep_for(20ms);
    const bool listening = std::filesystem::exists(runtime + "/" + socket);

    const std::string log = work_ + "/wayland-client.log";
    if (listening) {
        // Its standard error is the client's protocol log.
        options.environment = {"XDG_RUNTIME_DIR=" + runtime, "WAYLAND_DISPLAY=" + socket,
                               "WAYLAND_DEBUG=client", "SDL_AUDIODRIVER=dummy",
                               "XDG_CONFIG_HOME=" + work_ + "/config"};
        game_ = StartProcess({"sh", "-c", "exec env -u DISPLAY -u QT_QPA_PLATFORM \"$0\" 2>\"$1\"",
                              program_, log},
                             options);
    }
    // The welcome dialog: a toplevel with the main window as its parent, of its fixed size,
    // configured by the compositor.
    const auto welcomeShown = [&] {
        std::ifstream in(log);
        std::vector<std::string> lines;
        std::string dialog;
        for (std::string line; std::getline(in, line);) {
            const std::size_t at = line.find("-> xdg_toplevel@");
            if (at != std::string::npos && line.find(".set_min_size(302, 202)") != std::string::npos)
                dialog = line.substr(at + 3, line.find('.', at) - at - 3);
            lines.push_back(line);
        }
        bool parented = false, configured = false;
        for (const std::string& line : lines) {
            if (dialog.empty()) break;
            parented = parented || line.find("-> " + dialog + ".set_parent(") != std::string::npos;
            configured = configured || line.find(" " + dialog + ".configure(") != std::string::npos;
        }
        return parented && configured;
    };
    bool shown = false;
    for (int i = 0; listening && game_ > 0 && i < 150 && !shown && GameRunning(); ++i) {
        std::this_thread::sleep_for(100ms);
        shown = welcomeShown();
    }
    const bool running = game_ > 0 && GameRunning();
    kill(weston, SIGTERM);
    waitpid(weston, nullptr, 0);
    ASSERT_TRUE(listening) << "weston did not start";
    if (!shown) {
        std::ifstream in(log);
        std::string line, toplevels;
        while (std::getline(in, line)) {
            if (line.find("xdg_toplevel") != std::string::npos || line.find("rror") != std::string::npos)
                toplevels += line + "\n";
        }
        ADD_FAILURE() << "no welcome dialog on the compositor; the client said:\n" << toplevels;
    }
    EXPECT_TRUE(running) << "the game ended";
}

TEST_F(EndToEndTest, PlayMovesAndExit) {
    EnsureApplication();
    const QImage scene = Scene();
    ASSERT_FALSE(scene.isNull());

    StartGameOnTheDisplay();
    ASSERT_GT(game_, 0);

    // The welcome dialog, centred: 201 x 124 dialog units are 302 x 202 pixels.
    const Rect welcome = WaitForWindow(302, 202);
    ASSERT_GT(welcome.w, 0) << "no welcome dialog";
    EXPECT_EQ(welcome.x, (1024 - 302) / 2);
    Shot("1-welcome");

    // The captions are exactly the templates': nothing is appended to them.
    const int buttonX = welcome.x + 216 + 37;
    Click(buttonX, welcome.y + 39 + 11);  // "Options"
    const std::string options = WaitForCaption("Vantaro Options");
    EXPECT_FALSE(options.empty()) << "no dialog captioned \"Vantaro Options\"";
    if (!options.empty()) X("xdotool windowfocus --sync " + options + " key Escape");
    Click(buttonX, welcome.y + 67 + 11);  // "How To Play"
    const std::string help = WaitForCaption("Help");
    EXPECT_FALSE(help.empty()) << "no dialog captioned \"Help\"";
    if (!help.empty()) X("xdotool windowfocus --sync " + help + " key Escape");
    ASSERT_GT(WaitForWindow(302, 202).w, 0) << "the welcome dialog is gone";
    std::this_thread::sleep_for(300ms);

    Click(buttonX, welcome.y + 11 + 11);  // "Play"

    // The opening roll at its own place; its "OK" once both dice have slid in.
    const Rect roll = WaitForWindow(164, 141);
    ASSERT_GT(roll.w, 0) << "no roll dialog";
    EXPECT_EQ(roll.x, static_cast<int>(512 - 84.5));
    EXPECT_EQ(roll.y, static_cast<int>(384 - 82.5));
    std::this_thread::sleep_for(1s);
    Shot("2-roll");
    Click(roll.x + 38 + 44, roll.y + 106 + 12);

    const Rect main = WaitForWindow(489, -1);
    ASSERT_GT(main.w, 0) << "no main window";
    EXPECT_EQ(main.x, 512 - 249);
    const int ox = main.x, oy = main.y + main.h - platform::WindowHeight;  // the client origin

    // The scene wiped in: Gold's gutter and the field's first three columns, which the
    // computer cannot reach in a first turn, show exactly the fresh game's pixels.
    QImage screen;
    int differ = -1;
    for (int i = 0; i < 50 && differ != 0; ++i) {
        std::this_thread::sleep_for(200ms);
        screen = Shot("3-scene");
        differ = DifferingPixels(screen, ox, oy + 26, scene, 0, 26, ColumnX(3), 174);
    }
    ASSERT_EQ(differ, 0) << "the scene did not arrive";
    // Whose turn it is shows in the banners: the side to move has its colour.
    const auto goldToMove = [&](const QImage& shot) {
        return shot.pixel(ox + 150, oy + 237) == FillGold;
    };
    // Screenshots until `done` holds for two in a row taken a moment apart that look alike.
    const auto waitFor = [&](const std::string& name, auto done) {
        QImage last;
        for (int i = 0; i < 120; ++i) {
            std::this_thread::sleep_for(250ms);
            QImage shot = Shot(name);
            if (done(shot) && shot == last) return shot;
            last = shot;
        }
        ADD_FAILURE() << "waited in vain: " << name;
        return last;
    };
    // When the computer won the roll, its first turn comes before Gold's.
    QImage still = waitFor("4-gold-to-move", goldToMove);

    // Two Gold moves from the gutter, each in a row the computer has not entered: select the
    // marble, wait for its rings, press on the first.
    std::vector<Cell> moves;
    for (int move = 0; move < 2; ++move) {
        int row = -1;
        for (int r = 0; r < FieldRows && row < 0; ++r) {
            const bool inGutter = DifferingPixels(still, ox, oy + RowY(r) - 1, scene, 0,
                                                  RowY(r) - 1, ColumnX(0) - 2, 15) == 0;
            const bool rowEmpty =
                DifferingPixels(still, ox + ColumnX(0) - 2, oy + RowY(r) - 1, scene, ColumnX(0) - 2,
                                RowY(r) - 1, ColumnX(6) - ColumnX(0), 15) == 0;
            if (inGutter && rowEmpty) row = r;
        }
        ASSERT_GE(row, 0) << "no free row for move " << move;
        Click(ox + GutterX(AreaLeftGutter) + 8, oy + RowY(row) + 8);
        std::vector<int> rings, previous;
        for (int i = 0; i < 40 && (rings.empty() || rings != previous); ++i) {
            std::this_thread::sleep_for(250ms);
            previous = rings;
            rings = ChangedCells(still, Shot("5-selected" + std::to_string(move)), ox, oy, row);
        }
        ASSERT_FALSE(rings.empty()) << "no destination shown for move " << move;
        const int column = rings.front();
        Click(ox + ColumnX(column) + 10, oy + RowY(row) + 5);

        // The gold marble arrives at its destination; its gutter slot is empty.
        moves.push_back(Cell{column, row});
        const QImage expected = Scene(moves);
        const auto arrived = [&](const QImage& shot) {
            return DifferingPixels(shot, ox + ColumnX(column) - 2, oy + RowY(row) - 1, expected,
                                   ColumnX(column) - 2, RowY(row) - 1, 24, 15) == 0 &&
                   DifferingPixels(shot, ox, oy + RowY(row) - 1, expected, 0, RowY(row) - 1,
                                   ColumnX(0) - 2, 15) == 0;
        };
        QImage moved;
        for (int i = 0; i < 40 && !arrived(moved); ++i) {
            std::this_thread::sleep_for(250ms);
            moved = Shot("6-moved" + std::to_string(move));
        }
        ASSERT_TRUE(arrived(moved)) << "move " << move << " to column " << column;
        if (move == 0) still = waitFor("6-still", goldToMove);
    }

    // The computer answers: Gold's turn again, with Teal's side changed. (Its whole turn may
    // fall between two screenshots on a busy machine, so Teal's own turn is not waited for.)
    const QImage afterGold = Shot("7-after-gold");
    const auto tealMoved = [&](const QImage& shot) {
        return DifferingPixels(afterGold, ox + ColumnX(6), oy + 26, shot, ox + ColumnX(6), oy + 26,
                               475 - ColumnX(6), 174) > 100;
    };
    const QImage answered = waitFor(
        "8-computer", [&](const QImage& shot) { return goldToMove(shot) && tealMoved(shot); });
    EXPECT_TRUE(tealMoved(answered)) << "the computer did not move";

    // File > Exit by its mnemonic, then the question's left-hand button "Exit".
    Click(main.x + 20, main.y + 9);
    std::this_thread::sleep_for(500ms);
    Shot("9-menu");
    X("xdotool key x");
    const Rect question = WaitForWindow(233, 99, 5s);
    ASSERT_GT(question.w, 0) << "no exit question";
    Shot("10-question");
    Click(question.x + 68 + 37, question.y + 65 + 11);

    for (int i = 0; i < 100 && GameRunning(); ++i) std::this_thread::sleep_for(100ms);
    ASSERT_FALSE(GameRunning()) << "the game did not end";
    game_ = -1;
    ASSERT_TRUE(WIFEXITED(status_));
    EXPECT_EQ(WEXITSTATUS(status_), 0);
    EXPECT_EQ(std::filesystem::file_size(work_ + "/settings.stg"), 62u);
}

// A choice from the Options menu reaches settings.stg at once: the X server dying right after
// it loses nothing. Before that, a resize far beyond the screen (there is no window manager
// here to hold the window to its maximum) is taken back to what the screen shows.
TEST_F(EndToEndTest, AHugeResizeIsTakenBackAndAMenuChoiceSurvivesTheDisplayDying) {
    gSettings.ComputerPlayer = 0;  // two players: the window answers the menu at once
    ASSERT_EQ(SaveSettings(), 1);
    StartGameOnTheDisplay();
    ASSERT_GT(game_, 0);
    const Rect welcome = WaitForWindow(302, 202);
    ASSERT_GT(welcome.w, 0) << "no welcome dialog";
    std::this_thread::sleep_for(300ms);
    Click(welcome.x + 216 + 37, welcome.y + 11 + 11);  // "Play"
    const Rect roll = WaitForWindow(164, 141);
    ASSERT_GT(roll.w, 0) << "no roll dialog";
    std::this_thread::sleep_for(1s);
    Click(roll.x + 38 + 44, roll.y + 106 + 12);
    const Rect main = WaitForWindow(489, -1);
    ASSERT_GT(main.w, 0) << "no main window";
    std::this_thread::sleep_for(500ms);

    const std::string id = WaitForCaption("Vantaro");
    ASSERT_FALSE(id.empty());
    X("xdotool windowsize " + id + " 20000 20000");
    std::this_thread::sleep_for(1s);
    const std::vector<Rect> shown = Windows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_LE(shown[0].w, 1024);
    EXPECT_LE(shown[0].h, 768);
    X("xdotool windowsize " + id + " " + std::to_string(main.w) + " " + std::to_string(main.h));
    std::this_thread::sleep_for(500ms);

    // Options > Sound Effects (off in the file the fixture wrote), then the server is gone.
    const auto soundInFile = [&] {
        std::ifstream in(work_ + "/settings.stg", std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        return bytes.size() == 62 ? int(bytes[4]) : -1;
    };
    ASSERT_EQ(soundInFile(), 0);
    Click(main.x + 68, main.y + 9);  // the menu bar's "Options"
    std::this_thread::sleep_for(500ms);
    X("xdotool key s");
    for (int i = 0; i < 50 && soundInFile() != 1; ++i) std::this_thread::sleep_for(100ms);
    kill(xvfb_, SIGKILL);
    waitpid(xvfb_, nullptr, 0);
    xvfb_ = -1;
    for (int i = 0; i < 100 && GameRunning(); ++i) std::this_thread::sleep_for(100ms);
    if (!GameRunning()) game_ = -1;  // reaped: nothing left to end
    EXPECT_EQ(soundInFile(), 1);
}

}  // namespace
