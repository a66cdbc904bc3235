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

#include "computer/strength.h"
#include "platform/access.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_window.h"
#include "platform/kept_files.h"
#include "platform/preferences.h"
#include "platform/virtual_clock.h"
#include "resources/palette.h"
#include "resources/resource_ids.h"
#include "resources/sheet_layout.h"
#include "rules/game_state.h"
#include "rules/recorder.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "shell/kept_games.h"
#include "shell/move_aids.h"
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

// A game the computer played at more than one strength counts against the weakest of them,
// and a game picked up again goes on at the strength chosen last.
TEST(KeptGames, AGameIsCountedUnderTheWeakestStrengthItWasPlayedAt) {
    platform::VirtualClock clock;
    platform::HeadlessWindowSystem windows;
    platform::MemoryPreferences preferences;
    platform::InstallClock(&clock);
    platform::InstallWindowSystem(&windows);
    platform::InstallPreferences(&preferences);
    seam::Reset();
    ResetSettings();
    gSettings.ComputerPlayer = 1;
    ChooseStrength(CommandExpertComputer);
    WireKeeping();
    SeedRandom(12);
    StartNewGame();
    RollDice();
    const auto teal = [] { return RecordToKeep().header.player[SideTeal]; };
    EXPECT_EQ(teal(), record::Player::Expert);
    ChooseStrength(CommandStrongComputer);
    EXPECT_EQ(teal(), record::Player::Strong);
    ChooseStrength(CommandExpertComputer);
    EXPECT_EQ(teal(), record::Player::Strong);  // the Strong played some of it

    const record::Record kept = RecordToKeep();
    ChooseStrength(CommandClassicComputer);  // chosen while the game was put away
    StartNewGame();
    ASSERT_EQ(ContinueKeptGame(kept), 1);
    EXPECT_EQ(gPreferences.ComputerStrength, StrengthClassic);
    EXPECT_EQ(teal(), record::Player::Classic);

    RemoveRecorder();
    platform::InstallPreferences(nullptr);
    platform::InstallWindowSystem(nullptr);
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
    EXPECT_NE(said.find("line " + std::to_string(line) + " does not follow from the game's rules"),
              std::string::npos)
        << said;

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

// What the game showed after each of its moves, through the real rules and drawing.
std::vector<QImage> gShownAfterMove;
std::vector<Sinkholes> gSinkholesAfterMove;  // those still hidden
int gSwallowed = 0, gCaptured = 0;
void (*gNoteMoveDoneBefore)(const Move&, const Outcome&) = nullptr;
void ShowAfterMove(const Move& move, const Outcome& outcome) {
    gNoteMoveDoneBefore(move, outcome);
    gSwallowed += outcome.swallowed ? 1 : 0;
    gCaptured += outcome.captured;
    gShownAfterMove.push_back(FrameBuffer.copy());
    gSinkholesAfterMove.push_back(gGameState.sinkholes);
}
// The die the move spent is marked once the move is done: that too is the move's picture.
int (*gMarkDieUsedBefore)(int, int) = nullptr;
int MarkDieUsedAndShow(int k, int side) {
    const int done = gMarkDieUsedBefore(k, side);
    gShownAfterMove.back() = FrameBuffer.copy();
    return done;
}

// The replay's picture at each step is the one the game itself showed after that move: the
// same board, marbles, scores, dice and found sinkholes.
TEST(KeptGames, TheReplayShowsAtEachStepWhatTheGameShowedAfterThatMove) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "shell_kept_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    platform::HeadlessMachine machine;
    platform::HeadlessWindowSystem windows;
    platform::Install(&machine);
    platform::InstallWindowSystem(&windows);
    seam::Reset();
    ResetSettings();
    gSettings.ComputerPlayer = 0;
    gSettings.SinkholeCount = 3;
    ASSERT_EQ(CreateGraphics(), 1);
    WireView();
    WireShell();
    WireAnnouncer();
    WireKeeping();
    gNoteMoveDoneBefore = seam::gTable.NoteMoveDone;
    seam::gTable.NoteMoveDone = ShowAfterMove;
    gMarkDieUsedBefore = seam::gTable.MarkDieUsed;
    seam::gTable.MarkDieUsed = MarkDieUsedAndShow;
    gShownAfterMove.clear();
    gSinkholesAfterMove.clear();
    gSwallowed = gCaptured = 0;
    SeedRandom(4);  // a game whose first moves capture and lose a marble in a sinkhole
    StartNewGame();
    DrawBoardScene();  // as a game opens
    RollDice();
    constexpr int Moves = 12;
    for (int i = 0; i < Moves; ++i) ASSERT_TRUE(MoveFirstOffered());
    ASSERT_EQ(gShownAfterMove.size(), static_cast<std::size_t>(Moves));
    EXPECT_GT(gSwallowed, 0);
    EXPECT_GT(gCaptured, 0);
    const record::Record played = RecordToKeep();

    // Each step also reads as the game told its move.
    std::vector<std::string> moves;
    for (const std::string& line : MoveHistoryLines()) {
        if (line.find(" moves from ") != std::string::npos) moves.push_back(line);
    }
    ASSERT_EQ(moves.size(), static_cast<std::size_t>(Moves));

    std::vector<QImage> stepped;
    std::vector<std::string> read;
    windows.onWaiting = [&](platform::Dialog& dialog) {
        stepped.push_back(FrameBuffer.copy());
        char text[2048];
        dialog.ItemText(ReplayText, text, sizeof text);
        read.emplace_back(text);
    };
    for (int i = 0; i < Moves; ++i) windows.ScriptKey(DialogReplay, platform::DialogKey::Right);
    windows.ScriptClose(DialogReplay);
    ReplayGames({played});
    windows.onWaiting = nullptr;
    ASSERT_EQ(stepped.size(), static_cast<std::size_t>(Moves + 1));  // the set-up, then each move
    for (int i = 0; i < Moves; ++i) {
        const QImage& game = gShownAfterMove[i];
        const QImage& replay = stepped[i + 1];
        // The replay marks each sinkhole found so far in its hole, which the game does not.
        std::vector<QRect> found;
        for (const record::Cell& c : played.setup.sinkholes) {
            bool live = false;
            for (int k = 0; k < SinkholeSlots; ++k) {
                live = live || (gSinkholesAfterMove[i].column[k] == c.column &&
                                gSinkholesAfterMove[i].row[k] == c.row);
            }
            if (live) continue;
            found.emplace_back(ColumnX(c.column), RowY(c.row), sheet::CellWidth,
                               sheet::HoleHeight);
            EXPECT_EQ(replay.pixel(found.back().center()), PenPanel) << "move " << i + 1;
        }
        int differ = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < game.height(); ++y) {
            for (int x = 0; x < game.width(); ++x) {
                if (game.pixel(x, y) == replay.pixel(x, y)) continue;
                if (std::any_of(found.begin(), found.end(),
                                [&](const QRect& r) { return r.contains(x, y); }))
                    continue;
                if (differ++ == 0) first = QPoint(x, y);
            }
        }
        EXPECT_EQ(differ, 0) << "after move " << i + 1 << ", first at " << first.x() << ","
                             << first.y();
        EXPECT_NE(read[i + 1].find(moves[i]), std::string::npos) << read[i + 1];
        // Each move shows: a replay a step behind would differ.
        EXPECT_NE(game, i > 0 ? gShownAfterMove[i - 1] : stepped[0]) << "move " << i + 1;
    }

    RemoveRecorder();
    ReleaseGraphics();
    platform::InstallWindowSystem(nullptr);
    platform::Install(nullptr);
}

}  // namespace
