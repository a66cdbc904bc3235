// The games the program keeps, as the shell keeps them: the move history holds the game's
// announcements word for word and starts afresh with a new game; a finished game goes into
// the history and the kept one is let go.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/access.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_window.h"
#include "platform/kept_files.h"
#include "platform/virtual_clock.h"
#include "rules/game_state.h"
#include "resources/sheet_layout.h"
#include "resources/palette.h"
#include "rules/recorder.h"
#include "rules/rules.h"
#include "resources/resource_ids.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "shell/kept_games.h"
#include "shell/shell.h"
#include "support/temp_dir.h"
#include "view/geometry.h"
#include "view/view.h"

namespace {

struct Heard final : platform::Access {
    std::vector<std::string> said;
    void SetBoardWords(const platform::BoardWords&) override {}
    void BoardChanged() override {}
    void StatusChanged() override {}
    void Announce(const char* text) override { said.emplace_back(text); }
    void FocusCell(int, int) override {}
    void ShowKeyboardFrame(int, int, int, int) override {}
};

// The side to move makes the first move the rules offer it.
bool MoveFirstOffered() {
    const GameState& g = gGameState;
    const int side = g.currentPlayer;
    for (int c = 0; c <= FieldColumns; ++c) {
        for (int r = 0; r < FieldRows; ++r) {
            const bool gutter = c == FieldColumns;
            const int area = gutter ? (side == SideGold ? AreaLeftGutter : AreaRightGutter)
                                    : AreaField;
            const int column = gutter ? (side == SideGold ? 0 : 15) : c;
            if (gutter ? g.gutter[side][r] != side + 1
                       : g.field[c][r] != side + 1)
                continue;
            int columns[8], rows[8];
            DestinationsOf(area, column, r, columns, rows);
            for (int i = 0; i < 8; ++i) {
                if (columns[i] == NoPosition) continue;
                ExecuteMove(area, column, r, columns[i], rows[i]);
                return true;
            }
        }
    }
    return false;
}

// The move history is the game's announcements word for word, in a window that follows the
// game without taking the keyboard; a game picked up again has its whole history, told again
// without a word said aloud.
TEST(KeptGames, TheMoveHistoryFollowsTheAnnouncementsAndIsWholeAfterAResume) {
    Heard heard;
    platform::VirtualClock clock;
    platform::HeadlessWindowSystem windows;
    platform::InstallAccess(&heard);
    platform::InstallClock(&clock);
    platform::InstallWindowSystem(&windows);
    seam::Reset();
    ResetSettings();
    gSettings.ComputerPlayer = 0;
    WireAnnouncer();
    WireKeeping();
    SeedRandom(12);
    StartNewGame();
    RollDice();
    ASSERT_TRUE(MoveFirstOffered());
    ShowMoveHistory();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(MoveFirstOffered());
    // A hint is no turn.
    AnnounceHint(AreaField, 1, 1, 2, 1);
    const std::vector<std::string> turns(heard.said.begin(), heard.said.end() - 1);
    EXPECT_GT(turns.size(), 6u);
    EXPECT_EQ(MoveHistoryLines(), turns);
    const platform::HeadlessWindowSystem::LineWindowState* window = windows.LineWindow(1);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->open);
    EXPECT_EQ(window->lines, turns);
    EXPECT_EQ(window->activations, 1);  // opened with the keyboard, and never took it again

    // The kept game holds every move made so far.
    record::Record kept;
    std::string why;
    ASSERT_EQ(ReadKeptGame(kept, why), 1) << why;
    int moves = 0;
    for (const record::Event& e : kept.events) moves += e.kind == record::Kind::Move;
    EXPECT_EQ(moves, 6);

    StartNewGame();
    EXPECT_TRUE(MoveHistoryLines().empty());
    ASSERT_EQ(windows.LineWindow(1)->lines.size(), 1u);  // "nothing yet"
    EXPECT_NE(windows.LineWindow(1)->lines[0], turns[0]);
    EXPECT_FALSE(std::filesystem::exists(KeptGamePath()));  // the game abandoned is let go

    const std::size_t said = heard.said.size();
    ASSERT_EQ(ContinueKeptGame(kept), 1);
    EXPECT_EQ(heard.said.size(), said);
    EXPECT_EQ(MoveHistoryLines(), turns);
    EXPECT_EQ(windows.LineWindow(1)->lines, turns);
    RemoveRecorder();
    platform::InstallWindowSystem(nullptr);
    platform::InstallAccess(nullptr);
    platform::InstallClock(nullptr);
}

// File › Save Record As writes the game so far where the player chose; File › Open Record
// refuses a record whose moves the rules do not allow, with the line, and opens nothing.
TEST(KeptGames, ARecordIsSavedWhereChosenAndADamagedOneIsRefusedWithItsLine) {
    TempDir dir("kept-save");
    platform::HeadlessWindowSystem windows;
    platform::InstallWindowSystem(&windows);
    platform::VirtualClock clock;
    platform::InstallClock(&clock);
    seam::Reset();
    ResetSettings();
    gSettings.ComputerPlayer = 0;
    WireShell();
    WireKeeping();
    SeedRandom(21);
    StartNewGame();
    RollDice();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(MoveFirstOffered());

    const std::string saved = (dir / "game.vrec").string();
    windows.SetChosenFile(saved);
    SaveRecordFile();
    EXPECT_TRUE(windows.LastChoiceWasSave());
    std::string text, why;
    ASSERT_EQ(platform::ReadWholeFile(saved, record::MaxRecordBytes, text, why), 1) << why;
    EXPECT_EQ(text, record::Format(RecordToKeep()));

    // Its third move sent somewhere the dice do not reach.
    std::string damaged = text;
    std::size_t at = 0;
    for (int n = 0; n < 3; ++n) at = damaged.find("\nmove ", at + 1);
    const std::size_t line = std::count(damaged.begin(), damaged.begin() + at + 1, '\n') + 1;
    damaged.replace(damaged.find(" score", at) - 3, 3, "9 9");
    dir.WriteFile("damaged.vrec", damaged);
    windows.ClearDialogs();
    windows.SetChosenFile((dir / "damaged.vrec").string());
    OpenRecordFile();
    ASSERT_EQ(windows.Dialogs().size(), 1u);  // the message, and no viewer
    EXPECT_EQ(windows.Dialogs()[0].number, DialogMessage);
    const std::string said = windows.Dialogs()[0].texts.at(MessageText);
    EXPECT_NE(said.find("line " + std::to_string(line) + ":"), std::string::npos) << said;

    RemoveRecorder();
    platform::InstallWindowSystem(nullptr);
    platform::InstallClock(nullptr);
}

// A record of a game still going on (saved mid-game, or the kept one) watched to its last
// move shows the sinkholes found and no other: only a finished game's replay shows them all.
TEST(KeptGames, AGameStillGoingOnWatchedToItsEndKeepsItsSinkholesHidden) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "shell_kept_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    TempDir dir("kept-hidden");
    platform::HeadlessMachine machine;
    platform::HeadlessWindowSystem windows;
    platform::Install(&machine);
    platform::InstallWindowSystem(&windows);
    seam::Reset();
    ResetSettings();
    gSettings.ComputerPlayer = 0;
    ASSERT_EQ(CreateGraphics(), 1);
    WireShell();
    WireKeeping();
    SeedRandom(21);
    StartNewGame();
    RollDice();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(MoveFirstOffered());
    const std::string saved = (dir / "game.vrec").string();
    windows.SetChosenFile(saved);
    SaveRecordFile();
    std::string text, why;
    ASSERT_EQ(platform::ReadWholeFile(saved, record::MaxRecordBytes, text, why), 1) << why;
    record::Record opened;
    record::Failure failure;
    ASSERT_TRUE(record::Parse(text, opened, failure));
    ASSERT_EQ(opened.Ending(), nullptr);

    QImage lastStep;
    windows.onWaiting = [&](platform::Dialog&) { lastStep = FrameBuffer.copy(); };
    windows.ScriptClick(DialogReplay, ReplayLast);
    windows.ScriptClose(DialogReplay);
    windows.SetChosenFile(saved);
    OpenRecordFile();
    windows.onWaiting = nullptr;
    ASSERT_FALSE(lastStep.isNull()) << "the replay never showed";
    int hidden = 0;
    for (const record::Cell& c : opened.setup.sinkholes) {
        bool live = false;
        for (int i = 0; i < SinkholeSlots; ++i) {
            live = live || (gGameState.sinkholes.column[i] == c.column &&
                            gGameState.sinkholes.row[i] == c.row);
        }
        if (!live || gGameState.field[c.column][c.row] != Empty) continue;
        ++hidden;
        const QPoint centre(ColumnX(c.column) + sheet::CellWidth / 2,
                            RowY(c.row) + sheet::HoleHeight / 2);
        EXPECT_NE(lastStep.pixel(centre), PenPanel)
            << "the sinkhole at " << c.column << "," << c.row << " is shown";
    }
    EXPECT_GT(hidden, 0);

    RemoveRecorder();
    ReleaseGraphics();
    platform::InstallWindowSystem(nullptr);
    platform::Install(nullptr);
}

}  // namespace
