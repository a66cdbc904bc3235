// The games the program keeps, as the shell keeps them: the move history holds the game's
// announcements word for word and starts afresh with a new game; a finished game goes into
// the history and the kept one is let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/access.h"
#include "platform/headless/headless_window.h"
#include "platform/kept_files.h"
#include "platform/virtual_clock.h"
#include "rules/game_state.h"
#include "rules/recorder.h"
#include "rules/rules.h"
#include "resources/resource_ids.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "shell/kept_games.h"
#include "shell/shell.h"
#include "support/temp_dir.h"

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

TEST(KeptGames, TheMoveHistoryIsTheGamesAnnouncementsAndTheKeptGameFollowsEachMove) {
    Heard heard;
    platform::VirtualClock clock;
    platform::InstallAccess(&heard);
    platform::InstallClock(&clock);
    seam::Reset();
    ResetSettings();
    gSettings.ComputerPlayer = 0;
    WireAnnouncer();
    WireKeeping();
    SeedRandom(12);
    StartNewGame();
    RollDice();
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(MoveFirstOffered());
    EXPECT_FALSE(heard.said.empty());
    EXPECT_EQ(MoveHistoryLines(), heard.said);
    // The kept game holds every move made so far.
    record::Record kept;
    std::string why;
    ASSERT_EQ(ReadKeptGame(kept, why), 1) << why;
    int moves = 0;
    for (const record::Event& e : kept.events) moves += e.kind == record::Kind::Move;
    EXPECT_EQ(moves, 6);

    heard.said.clear();
    StartNewGame();
    EXPECT_TRUE(MoveHistoryLines().empty());
    EXPECT_FALSE(std::filesystem::exists(KeptGamePath()));  // the game abandoned is let go
    RemoveRecorder();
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

}  // namespace
