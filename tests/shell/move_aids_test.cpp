// The Game menu at the board, with every real subsystem on the headless machine: Undo Move
// puts the game and the picture back as they were before the move, pixel for pixel, or
// refuses; Hint flashes the Expert's move and leaves everything as it was; the strength
// items choose the computer and keep the choice in the preferences.
#include "shell/move_aids.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "computer/chances.h"
#include "computer/strength.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_window.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "resources/resource_ids.h"
#include "resources/sheet_layout.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "shell/shell.h"
#include "shell_support.h"
#include "support/boards.h"
#include "view/geometry.h"
#include "view/traces.h"
#include "view/view.h"

namespace {

using platform::WindowEvent;
using platform::WindowMessage;

struct Place {
    int area, column, row;
};

class MoveAidsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        directory_ = std::make_unique<ScratchWorkingDirectory>("aids");
        platform::Install(&backend_);
        platform::InstallWindowSystem(&windows_);
        platform::InstallPreferences(&preferences_);
        ResetSettings();
        ResetPreferences();
        gSettings.MusicOn = 0;
        gSettings.SoundEffectsOn = 0;
        FrameReady = 0;
        seam::Reset();
        ForgetMoveToUndo();
        windows_.SetDefaultCommand(DialogWelcome, WelcomePlay);
        windows_.SetDefaultCommand(DialogMessage, MessageSecond);  // "OK", "New Game"
        WireProgram();
        ASSERT_EQ(StartUp(), 1);
        gSettings.ComputerPlayer = 1;
        gSettings.PaceFactor = 1.0;
    }
    void TearDown() override {
        ReleaseGraphics();
        platform::InstallPreferences(nullptr);
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
        seam::Reset();
        directory_.reset();
    }

    // A board on the screen, `side` to move with the dice given, nothing selected.
    void Board(std::initializer_list<std::pair<int, const char*>> rows, int side, int die0,
               int die1) {
        LoadRows(rows);
        Show(side, die0, die1);
    }
    void Board(const SparseBoard& rows, int side, int die0, int die1) {
        LoadSparseBoard(rows);
        Show(side, die0, die1);
    }
    // The board drawn as play would have left it.
    void Show(int side, int die0, int die1) {
        gGameState.currentPlayer = side;
        SetDice(die0, die1);
        DrawPosition();
        ForgetMoveToUndo();
        UpdateGameMenu();
    }

    int Send(WindowEvent event, int x = 0, int y = 0, int value = 0) {
        WindowMessage message{};
        message.event = event;
        message.x = static_cast<uint16_t>(x);
        message.y = static_cast<uint16_t>(y);
        message.value = value;
        return windows_.Send(message);
    }
    // A press and a release in the middle of a cell or gutter slot.
    void Click(const Place& p) {
        const int x = p.area == AreaField        ? ColumnX(p.column) + 10
                      : p.area == AreaLeftGutter ? GutterX(AreaLeftGutter) + 9
                                                 : GutterX(AreaRightGutter) + 9;
        const int y = RowY(p.row) + 4;
        Send(WindowEvent::LeftButtonDown, x, y);
        Send(WindowEvent::LeftButtonUp, x, y);
    }
    void Command(int command) { Send(WindowEvent::Command, 0, 0, command); }

    static QImage Window() { return platform::WindowPicture().copy(); }

    platform::HeadlessMachine backend_;
    platform::HeadlessWindowSystem windows_;
    platform::MemoryPreferences preferences_;
    std::unique_ptr<ScratchWorkingDirectory> directory_;
};

// What a test compares of the game: everything but the cells known to have been landed on,
// which stay known after a move is taken back.
GameState WithoutLandings(GameState g) {
    std::memset(g.landed, 0, sizeof g.landed);
    g.landedCount = 0;
    return g;
}

struct UndoCase {
    const char* name;
    SparseBoard rows;
    int side, die0, die1;
    Place marble;
    Place destination;
    int captures;
};

// Gold's or Teal's first move of a turn, taken back: the game and the picture are exactly as
// they were with the marble selected before the move, and the die is there to play again.
TEST_F(MoveAidsTest, UndoPutsBackTheGameAndThePicture) {
    const UndoCase cases[] = {
        {"plain",
         {{{2, "G ...G........... ."}, {7, ". ..........T.... T"}}},
         SideGold,
         2,
         5,
         {AreaField, 3, 2},
         {AreaField, 5, 2},
         0},
        {"capturing one",
         {{{4, "G ..GT........... ."}, {8, ". .......T....... T"}}},
         SideGold,
         2,
         5,
         {AreaField, 2, 4},
         {AreaField, 4, 4},
         1},
        {"capturing three",
         {{{4, "G .GTT.T......... ."}, {8, ". .......T....... T"}}},
         SideGold,
         6,
         1,
         {AreaField, 1, 4},
         {AreaField, 7, 4},
         3},
        {"landing on a token",
         {{{3, ". ...G.*......... ."}, {6, "G ............T.. T"}}},
         SideGold,
         2,
         4,
         {AreaField, 3, 3},
         {AreaField, 5, 3},
         0},
        {"from the gutter",
         {{{5, "G ............... ."}, {6, "G ........T...... T"}}},
         SideGold,
         3,
         1,
         {AreaLeftGutter, 0, 5},
         {AreaField, 2, 5},
         0},
        {"Teal between two players",
         {{{1, "G ....G.......... T"}, {6, ". ..........T.... T"}}},
         SideTeal,
         4,
         2,
         {AreaRightGutter, 0, 1},
         {AreaField, 11, 1},
         0},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        gSettings.ComputerPlayer = c.side == SideTeal ? 0 : 1;
        Board(c.rows, c.side, c.die0, c.die1);
        EXPECT_EQ(windows_.MenuItemEnabled(CommandUndoMove), 0);
        Click(c.marble);
        ASSERT_NE(gGameState.selectedArea, AreaNone);
        const GameState before = gGameState;
        const QImage picture = Window();
        const QImage frame = FrameBuffer.copy();

        Click(c.destination);
        ASSERT_EQ(gGameState.currentPlayer, c.side) << "the turn goes on";
        EXPECT_EQ(gGameState.marbleCount[1 - c.side], before.marbleCount[1 - c.side] - c.captures);
        EXPECT_NE(Window(), picture);
        EXPECT_EQ(windows_.MenuItemEnabled(CommandUndoMove), 1);
        // Whatever drew from the game's generator since the move (the music's shuffle) is
        // taken back with it: the dice to come stay the dice they were.
        const uint32_t generator = gRandom.state;
        RandomBelow(8);

        Command(CommandUndoMove);
        const GameState now = WithoutLandings(gGameState);
        const GameState then = WithoutLandings(before);
        EXPECT_EQ(std::memcmp(&now, &then, sizeof now), 0) << BoardText();
        EXPECT_EQ(gGameState.landed[c.destination.column][c.destination.row], 1);
        EXPECT_EQ(gRandom.state, generator);
        EXPECT_TRUE(Window() == picture);
        EXPECT_TRUE(FrameBuffer == frame);
        EXPECT_EQ(windows_.MenuItemEnabled(CommandUndoMove), 0);
        // The die is back: the same move can be made again.
        Click(c.destination);
        EXPECT_EQ(gGameState.field[c.destination.column][c.destination.row], c.side + 1);
    }
}

// A game between two players, played on from its first roll: the first move of every turn
// is taken back and made again. However much play has left on the picture by then (holes
// emptied, markers rested with rings and without, token letters drawn in other phases than
// the one they show, marbles formed in their gutters), the picture Undo draws from the
// position and the board's traces is the one the board had, pixel for pixel, and drawing
// them again from a blank changes nothing.
TEST_F(MoveAidsTest, UndoDrawsThePictureAPlayedBoardHad) {
    gSettings.ComputerPlayer = 0;
    Command(CommandNewGame);
    RandomGenerator pick;  // the test's own choices: the game's generator deals the dice
    pick.state = 26;
    int takenBack = 0;
    for (int made = 0; made < 250; ++made) {
        const MoveList legal = LegalMoves(gGameState);
        ASSERT_GT(legal.count, 0) << "move " << made;
        const Move m = legal.move[pick.Below(legal.count)];
        for (int ticks = pick.Below(13); ticks > 0; --ticks) TickTokenSparkle();
        if (pick.Below(6) == 0) Command(CommandShowMoves);
        const bool first = gGameState.die[0] != UsedDie && gGameState.die[1] != UsedDie;
        const Place destination{AreaField, m.toColumn, m.toRow};
        Click({m.FromArea(), m.FromArea() == AreaField ? m.fromColumn : 0, m.fromRow});
        ASSERT_NE(gGameState.selectedArea, AreaNone) << "move " << made;
        const QImage frame = FrameBuffer.copy();
        Click(destination);
        if (!first || !CanUndoMove()) continue;

        Command(CommandUndoMove);
        ASSERT_TRUE(FrameBuffer == frame) << "move " << made;
        const Traces traces = gTraces;
        FillBlock(FrameBuffer, 0, 0, SceneWidth, SceneHeight, 0xFF00FF00u);  // all a scene draws
        DrawPosition(traces);
        ASSERT_TRUE(FrameBuffer == frame) << "move " << made;
        ++takenBack;
        Click(destination);
    }
    EXPECT_GT(takenBack, 80);
}

// Nothing to take back: the menu item is greyed and the command changes nothing.
TEST_F(MoveAidsTest, UndoRefusesWhatCannotBeTakenBack) {
    auto expectNothingToUndo = [&](const char* why) {
        SCOPED_TRACE(why);
        EXPECT_EQ(CanUndoMove(), 0);
        EXPECT_EQ(windows_.MenuItemEnabled(CommandUndoMove), 0);
        const GameState state = gGameState;
        const QImage picture = Window();
        Command(CommandUndoMove);
        EXPECT_EQ(std::memcmp(&state, &gGameState, sizeof state), 0);
        EXPECT_TRUE(Window() == picture);
    };

    // A sinkhole swallowed the marble: what it revealed stays revealed.
    Board({{2, "G ...G.@......... ."}, {7, ". ..........T.... T"}}, SideGold, 2, 5);
    Click({AreaField, 3, 2});
    Click({AreaField, 5, 2});
    ASSERT_EQ(gGameState.sinkholesHidden, 0);
    ASSERT_EQ(gGameState.currentPlayer, SideGold);
    expectNothingToUndo("swallowed");

    // Both dice played: the turn has passed, the computer has played its turn, and its moves
    // are not Gold's to take back either.
    Board({{2, "G ...G........... ."}, {7, ". ..........T.... T"}}, SideGold, 2, 5);
    Click({AreaField, 3, 2});
    Click({AreaField, 5, 2});
    ASSERT_EQ(CanUndoMove(), 1);
    // From the computer's first pause (1000 ms) to the end of its turn the items are greyed,
    // and Ctrl+Z, arriving in that pause, changes nothing.
    int computerWaits = 0, offered = 0, undone = 0;
    backend_.onWait = [&](uint32_t ms) {
        if (gGameState.currentPlayer != SideTeal || (computerWaits == 0 && ms != 1000)) return;
        offered +=
            windows_.MenuItemEnabled(CommandUndoMove) + windows_.MenuItemEnabled(CommandHint);
        if (computerWaits++ == 0) {
            const GameState state = gGameState;
            Command(CommandUndoMove);
            undone += std::memcmp(&state, &gGameState, sizeof state) != 0;
        }
    };
    Click({AreaLeftGutter, 0, 2});
    Click({AreaField, 4, 2});
    backend_.onWait = nullptr;
    EXPECT_GT(computerWaits, 0);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(undone, 0);
    ASSERT_EQ(gGameState.currentPlayer, SideGold);
    ASSERT_NE(gGameState.die[0], UsedDie);
    expectNothingToUndo("the turn passed");

    // The first move left nothing to do with the other die: the turn passed at once.
    Board({{4, ". G.............. ."}, {5, ". ......T........ T"}}, SideGold, 1, 6);
    Click({AreaField, 0, 4});
    Click({AreaField, 0, 5});
    expectNothingToUndo("no move for the other die");

    // A new game.
    Board({{2, "G ...G........... ."}, {7, ". ..........T.... T"}}, SideGold, 2, 5);
    Click({AreaField, 3, 2});
    Click({AreaField, 5, 2});
    ASSERT_EQ(CanUndoMove(), 1);
    Command(CommandNewGame);
    if (gGameState.currentPlayer == SideGold) expectNothingToUndo("new game");
}

// Show Moves switched off after the move: the picture put back shows no rings either.
TEST_F(MoveAidsTest, UndoFollowsShowMovesChangedSinceTheMove) {
    Board({{2, "G ...G........... ."}, {7, ". ..........T.... T"}}, SideGold, 2, 5);
    Click({AreaField, 3, 2});
    const QImage withRings = Window();
    Command(CommandShowMoves);  // off: the rings go
    const QImage withoutRings = Window();
    Command(CommandShowMoves);  // on again
    ASSERT_TRUE(Window() == withRings);
    Click({AreaField, 5, 2});
    Command(CommandShowMoves);
    Command(CommandUndoMove);
    EXPECT_TRUE(Window() == withoutRings);
}

// The hint flashes the move that starts the turn with the best chance for a second at the
// default pace, on the window only, with the chances of the three best turns in boxes beside
// their landings, and leaves the game, the picture and the generator as they were.
TEST_F(MoveAidsTest, HintFlashesTheBestTurnWithTheChancesAndChangesNothing) {
    Board({{1, "G .T..G.....*..T. T"},
           {3, ". .G...*..T.G.... T"},
           {5, "G ......T.G....T. ."},
           {8, "G ...T......G.... T"}},
          SideGold, 4, 2);
    Click({AreaField, 4, 1});  // a marble selected, its rings shown
    chances::Turn turns[3];
    const int found = chances::BestTurns(gGameState, turns, 3);
    ASSERT_EQ(found, 3);
    const Move& m = turns[0].move[0];
    const QRect marble(CellX(m.FromArea(), m.AreaColumn()) - 2, CellY(m.fromRow),
                       sheet::MarkerWidth,
                       MarkerY(m.fromRow) + sheet::MarkerHeight - CellY(m.fromRow));
    const QRect destination(MarkerX(m.toColumn), MarkerY(m.toRow), sheet::MarkerWidth,
                            sheet::MarkerHeight);
    // Each chance's box: a column wide, under its landing's ring.
    std::vector<QRect> boxes;
    for (const chances::Turn& t : turns) {
        boxes.emplace_back(ColumnX(t.move[0].toColumn) - 4,
                           MarkerY(t.move[0].toRow) + sheet::MarkerHeight, 27, 12);
    }

    gSettings.PaceFactor = 2.0;
    const GameState state = gGameState;
    const uint32_t generator = gRandom.state;
    const QImage picture = Window();
    const QImage frame = FrameBuffer.copy();
    const QImage strip = MarkerStrip.copy();
    std::vector<QImage> shown;
    uint64_t waited = 0;
    backend_.onWait = [&](uint32_t ms) {
        waited += ms;
        shown.push_back(Window());
    };
    Command(CommandHint);
    backend_.onWait = nullptr;

    EXPECT_EQ(waited, 1000u);
    ASSERT_FALSE(shown.empty());
    // While it shows, only the two places and the boxes differ, and each of them does.
    bool marbleLit = false, destinationLit = false, elsewhere = false;
    std::vector<bool> boxLit(boxes.size(), false);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (shown[0].pixel(x, y) == picture.pixel(x, y)) continue;
            bool inBox = false;
            for (size_t b = 0; b < boxes.size(); ++b) {
                if (!boxes[b].contains(x, y)) continue;
                boxLit[b] = true;
                inBox = true;
            }
            marbleLit = marbleLit || marble.contains(x, y);
            destinationLit = destinationLit || destination.contains(x, y);
            elsewhere = elsewhere || (!marble.contains(x, y) && !destination.contains(x, y) &&
                                      !inBox);
        }
    }
    EXPECT_TRUE(marbleLit);
    EXPECT_TRUE(destinationLit);
    for (size_t b = 0; b < boxes.size(); ++b) EXPECT_TRUE(boxLit[b]) << "box " << b;
    EXPECT_FALSE(elsewhere);
    // Between the flashes the picture is as it was.
    EXPECT_TRUE(shown[1] == picture);
    EXPECT_TRUE(Window() == picture);
    EXPECT_TRUE(FrameBuffer == frame);
    EXPECT_TRUE(MarkerStrip == strip);
    EXPECT_EQ(std::memcmp(&state, &gGameState, sizeof state), 0);
    EXPECT_EQ(gRandom.state, generator);
}

// By keys and in words: a move made by keys can be taken back as one made by the mouse, the
// hint and the taking back are told, and the next move is told with all it did again.
TEST_F(MoveAidsTest, KeysTakeBackAndHintAsTheMouseAndSayWhatTheyDid) {
    // Gold's one marble that can move jumps the teal one with either 4.
    Board({{4, ". ..G.T.......... T"}}, SideGold, 4, 4);
    seam::NoteGameSetUp();  // the announcer learns the board
    ResetKeyboard();
    const auto key = [&](int k) { Send(WindowEvent::BoardKey, 0, 0, k); };
    const auto last = [&] {
        return backend_.Announcements().empty() ? std::string() : backend_.Announcements().back();
    };
    const auto cell = [](int row, int column) {
        char text[256];
        CellWords(row, column, text, sizeof text);
        return std::string(text);
    };
    const std::string move =
        "Player 1 moves from column 3, row 5, to column 7, row 5. Captures the teal marble at "
        "column 5, row 5.";

    Command(CommandHint);
    // The best turn's first move as the hint always said it, then its second, its chance
    // and the next best with theirs.
    const std::string hint = last();
    EXPECT_EQ(hint.rfind("Hint: move from column 3, row 5, to column 7, row 5. Then from ", 0),
              0u)
        << hint;
    EXPECT_NE(hint.find(". Chance of winning: "), std::string::npos) << hint;
    EXPECT_NE(hint.find("%. Next best, "), std::string::npos) << hint;
    // Tab to the marble, Space, Tab to its first destination, Space; the second time the
    // marble is still selected, as before the move, and the cursor on the destination.
    const std::vector<std::vector<int>> rounds = {
        {platform::KeyNext, platform::KeyPress, platform::KeyNext, platform::KeyPress},
        {platform::KeyPress}};
    for (const auto& keys : rounds) {
        SCOPED_TRACE(keys.size());
        for (const int k : keys) key(k);
        EXPECT_EQ(last(), move);
        EXPECT_EQ(cell(4, 5), "free-marble token");
        ASSERT_EQ(windows_.MenuItemEnabled(CommandUndoMove), 1);
        Command(CommandUndoMove);
        EXPECT_EQ(last(), "Player 1 (gold) takes back the move.");
        EXPECT_EQ(cell(4, 3), "Gold marble, selected");
        EXPECT_EQ(cell(4, 5), "Teal marble");
    }
}

TEST_F(MoveAidsTest, NoHintForTheComputersSide) {
    Board({{2, "G ...G........... ."}, {7, ". ..........T.... T"}}, SideTeal, 2, 5);
    EXPECT_EQ(windows_.MenuItemEnabled(CommandHint), 0);
    const QImage picture = Window();
    const uint64_t before = backend_.VirtualTime();
    Command(CommandHint);
    EXPECT_EQ(backend_.VirtualTime(), before);
    EXPECT_TRUE(Window() == picture);
    gSettings.ComputerPlayer = 0;  // two players: Teal may ask
    UpdateGameMenu();
    EXPECT_EQ(windows_.MenuItemEnabled(CommandHint), 1);
}

TEST_F(MoveAidsTest, StrengthItemsChooseTheComputerAndKeepTheChoice) {
    struct Case {
        int command, strength;
    };
    for (const Case& c :
         {Case{CommandExpertComputer, StrengthExpert}, Case{CommandStrongComputer, StrengthStrong},
          Case{CommandClassicComputer, StrengthClassic}}) {
        Command(c.command);
        EXPECT_EQ(gPreferences.ComputerStrength, c.strength);
        EXPECT_EQ(preferences_.Number(preference::ComputerStrength, 0, 2, -1),
                  c.strength);
        for (int item : {CommandClassicComputer, CommandStrongComputer, CommandExpertComputer})
            EXPECT_EQ(windows_.MenuItemChecked(item), item == c.command) << item;
    }
    // At start-up: what is stored (the Classic kept as chosen), or Strong when nothing
    // usable is, as for a new player.
    preferences_.SetNumber(preference::ComputerStrength, StrengthClassic);
    LoadComputerStrength();
    EXPECT_EQ(gPreferences.ComputerStrength, StrengthClassic);
    EXPECT_EQ(windows_.MenuItemChecked(CommandClassicComputer), 1);
    preferences_.SetNumber(preference::ComputerStrength, 7);
    LoadComputerStrength();
    EXPECT_EQ(gPreferences.ComputerStrength, StrengthStrong);
    EXPECT_EQ(windows_.MenuItemChecked(CommandStrongComputer), 1);
}

}  // namespace
