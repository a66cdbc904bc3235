// Keyboard play and the board in words, on the headless machine: the cursor over the board
// table, Tab through what can move, Space as exactly the mouse's press and release, the keys
// that do nothing when the mouse would do nothing; what the cells and the status strip say,
// what is announced (and that no sinkhole is ever given away); and a whole game against the
// computer played by keys alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/headless/headless_window.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "resources/resource_ids.h"
#include "rules/board_text.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "shell/shell.h"
#include "shell_support.h"
#include "support/boards.h"
#include "support/recorder.h"
#include "support/temp_dir.h"
#include "view/geometry.h"
#include "view/view.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

struct Cell {
    int row, column;  // of the board table
    bool operator==(const Cell& other) const { return row == other.row && column == other.column; }
};

void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.row << "," << c.column << ")";
}

class Keyboard : public ::testing::Test {
  protected:
    Keyboard() {
        gGameState = {};
        ResetSettings();
        SetPlayerName(SideGold, "Goldie");
        SetPlayerName(SideTeal, "Tealia");
        SeedRandom(0);
        platform::Install(&machine);
        platform::InstallWindowSystem(&windows);
        FrameReady = 1;
        ResetKeyboard();
        InstallBoardWords();
    }
    ~Keyboard() override {
        FrameReady = 0;
        ResetKeyboard();
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
    }

    void Board(const SparseBoard& board, int side, int die0, int die1) {
        LoadSparseBoard(board);
        gGameState.currentPlayer = side;
        gGameState.die[0] = die0;
        gGameState.die[1] = die1;
    }
    static Cell Cursor() { return Cell{KeyboardCursorRow(), KeyboardCursorColumn()}; }
    // Shows the cursor, then walks it to the cell with the arrow keys.
    static void WalkTo(Cell to) {
        KeyboardKey(platform::KeyUp);
        while (KeyboardCursorRow() > to.row) KeyboardKey(platform::KeyUp);
        while (KeyboardCursorRow() < to.row) KeyboardKey(platform::KeyDown);
        while (KeyboardCursorColumn() > to.column) KeyboardKey(platform::KeyLeft);
        while (KeyboardCursorColumn() < to.column) KeyboardKey(platform::KeyRight);
    }
    static std::string Words(Cell c) {
        char text[256];
        CellWords(c.row, c.column, text, sizeof text);
        return text;
    }
    static std::string Status() {
        char text[512];
        StatusWords(text, sizeof text);
        return text;
    }

    platform::HeadlessMachine machine;
    platform::HeadlessWindowSystem windows;
    Recorder rec;
};

// Gold to move with a 2: the marble at field (0, 0) and the gutter marble of row 1 are
// blocked, the gutter marble of row 4 and the field marble at (7, 5) can move.
const SparseBoard kTabBoard = {{
    {0, ". G.T............ ."},
    {1, "G .T............. ."},
    {2, ". T.............. ."},
    {3, ". ............... T"},
    {4, "G ............... ."},
    {5, ". .......G....... ."},
}};

TEST_F(Keyboard, ArrowsWalkTheTableShowingTheFrameAndStopAtItsEdges) {
    Board(kTabBoard, SideGold, 2, UsedDie);
    EXPECT_EQ(KeyboardCursorShown(), 0);
    EXPECT_EQ(machine.KeyboardFrame()[2], 0);

    // The first key only shows where the cursor is.
    EXPECT_EQ(KeyboardKey(platform::KeyRight), 1);
    EXPECT_EQ(KeyboardCursorShown(), 1);
    EXPECT_EQ(Cursor(), (Cell{0, 0}));
    const struct {
        int key, times;
        Cell expected;
    } steps[] = {
        {platform::KeyLeft, 1, {0, 0}},    {platform::KeyUp, 1, {0, 0}},
        {platform::KeyRight, 20, {0, 16}}, {platform::KeyDown, 20, {9, 16}},
        {platform::KeyLeft, 3, {9, 13}},   {platform::KeyUp, 2, {7, 13}},
    };
    for (const auto& step : steps) {
        for (int i = 0; i < step.times; ++i) KeyboardKey(step.key);
        EXPECT_EQ(Cursor(), step.expected);
        // The frame lies around the cell's marble, clear of its neighbours' marbles, and the
        // cell has the focus.
        int area, column;
        BoardCellOf(step.expected.row, step.expected.column, &area, &column);
        const int* frame = machine.KeyboardFrame();
        const int mx = CellX(area, column), my = CellY(step.expected.row);
        EXPECT_THAT(std::vector<int>(frame, frame + 4), ElementsAre(mx - 3, my - 3, 26, 20));
        // The neighbours' pictures: 27 pixels to either side, 17 above and below, 20 x 14.
        EXPECT_LE(frame[1] + frame[3], my + 17);
        EXPECT_GE(frame[1], my - 17 + 14);
        EXPECT_LE(frame[0] + frame[2], mx + 27);
        EXPECT_GE(frame[0], mx - 27 + 20);
        EXPECT_EQ((Cell{machine.FocusRow(), machine.FocusColumn()}), step.expected);
    }
    // Walking touches nothing of the game; a key that would leave the board is refused
    // aloud: Left and Up at the top-left, the four Rights and eleven Downs too many.
    EXPECT_EQ(rec.Calls().size(), 17u) << rec.Dump();
    EXPECT_EQ(rec.Count("PlaySoundEffect"), 17) << rec.Dump();
    EXPECT_EQ(rec.CallsNamed("PlaySoundEffect").front(), CallOf("PlaySoundEffect", SoundRefuse));
    // What assistive technology takes for the cells' places tile the field.
    int x0, y0, w0, h0, x1, y1, w1, h1;
    CellRectangle(3, 5, &x0, &y0, &w0, &h0);
    CellRectangle(4, 6, &x1, &y1, &w1, &h1);
    EXPECT_EQ(x0 + w0, x1);
    EXPECT_EQ(y0 + h0, y1);
}

TEST_F(Keyboard, TabGoesThroughTheMoversMarblesThatCanMoveAndThenTheSelectionsDestinations) {
    Board(kTabBoard, SideGold, 2, UsedDie);
    const auto tab = [](int key) {
        KeyboardKey(key);
        return Cursor();
    };
    // From a hidden cursor on (0, 0) the first Tab looks at that cell first: it is blocked.
    EXPECT_EQ(tab(platform::KeyNext), (Cell{4, 0}));
    EXPECT_EQ(tab(platform::KeyNext), (Cell{5, 8}));
    EXPECT_EQ(tab(platform::KeyNext), (Cell{4, 0}));  // round again
    EXPECT_EQ(tab(platform::KeyPrevious), (Cell{5, 8}));
    EXPECT_EQ(tab(platform::KeyPrevious), (Cell{4, 0}));
    EXPECT_TRUE(rec.Calls().empty()) << rec.Dump();

    // Selected with a 2 and a 5: its two entries into the field, then round again.
    gGameState.die[1] = 5;
    KeyboardKey(platform::KeyPress);
    ASSERT_EQ(gGameState.selectedArea, AreaLeftGutter);
    EXPECT_EQ(tab(platform::KeyNext), (Cell{4, 2}));
    EXPECT_EQ(tab(platform::KeyNext), (Cell{4, 5}));
    EXPECT_EQ(tab(platform::KeyNext), (Cell{4, 2}));
    EXPECT_EQ(tab(platform::KeyPrevious), (Cell{4, 5}));
    EXPECT_EQ(Words(Cursor()), "empty, possible move");

    // Teal to move: only Teal's marbles (the three on the field and the gutter's of row 3).
    KeyboardKey(platform::KeyEscape);
    ASSERT_EQ(gGameState.selectedArea, AreaNone);
    gGameState.currentPlayer = SideTeal;
    EXPECT_EQ(tab(platform::KeyNext), (Cell{0, 3}));
    EXPECT_EQ(tab(platform::KeyNext), (Cell{1, 2}));
    EXPECT_EQ(tab(platform::KeyPrevious), (Cell{0, 3}));
    EXPECT_EQ(tab(platform::KeyPrevious), (Cell{3, 16}));
}

// One step of a scenario: a press (Space) on the cell, or Escape.
struct Step {
    Cell cell;
    bool escape = false;
};

// Both gutters full, the field empty.
const SparseBoard kStart = {{
    {0, "G ............... T"},
    {1, "G ............... T"},
    {2, "G ............... T"},
    {3, "G ............... T"},
    {4, "G ............... T"},
    {5, "G ............... T"},
    {6, "G ............... T"},
    {7, "G ............... T"},
    {8, "G ............... T"},
    {9, "G ............... T"},
}};
// Gold's marble at (2, 4) can jump the teal one at (4, 4) onto the token at (6, 4).
const SparseBoard kCaptureAndToken = {{
    {1, "G ............... T"},
    {2, "G ............... T"},
    {3, "G ............... T"},
    {4, "G ..G.T.*........ T"},
    {5, "G ............... T"},
    {6, "G ............... T"},
    {7, "G ............... T"},
    {8, "G ............... T"},
    {9, "G ............... ."},
}};

struct PressCase {
    const char* what;
    const SparseBoard& rows;
    int die0, die1;
    int showMoves;
    std::vector<Step> steps;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.what;
}

// clang-format off
const PressCase kPresses[] = {
    {"select a gutter marble",
     kStart,
     3, 4, 1, {{{2, 0}}}},
    {"select another marble, then the first again to drop it",
     kStart,
     3, 4, 1, {{{2, 0}}, {{5, 0}}, {{5, 0}}}},
    {"a move that captures, lands on a token and ends the turn",
     kCaptureAndToken,
     UsedDie, 4, 1, {{{4, 3}}, {{4, 7}}}},
    {"three presses on the other side's marble: two beeps, then the message",
     kStart,
     3, 4, 1, {{{1, 16}}, {{1, 16}}, {{1, 16}}}},
    {"without the rings a press on an empty cell that is no destination beeps",
     kStart,
     3, 4, 0, {{{2, 0}}, {{2, 9}}, {{2, 3}}}},
    {"Escape drops the selection",
     kStart,
     3, 4, 1, {{{6, 0}}, {{0, 0}, true}}},
};
// clang-format on

class Presses : public Keyboard, public ::testing::WithParamInterface<PressCase> {
  protected:
    void Set() {
        const PressCase& c = GetParam();
        gGameState = {};
        Board(c.rows, SideGold, c.die0, c.die1);
        gSettings.ShowMovesOn = c.showMoves;
        SeedRandom(7);
        rec.Clear();
    }
};

// Whatever the keys do goes through the mouse's own path: the same calls in the same order and
// the same game state as presses and releases of the left button on the same cells.
TEST_P(Presses, AreTheMousesPressAndReleaseOnTheCell) {
    const PressCase& c = GetParam();
    Set();
    // The left button pressed and released, as the window procedure gets it.
    const auto click = [](int x, int y) {
        platform::WindowMessage message{};
        message.x = static_cast<uint16_t>(x);
        message.y = static_cast<uint16_t>(y);
        for (const auto event :
             {platform::WindowEvent::LeftButtonDown, platform::WindowEvent::LeftButtonUp}) {
            message.event = event;
            MainWindowProc(message);
        }
    };
    for (const Step& step : c.steps) {
        int area, column;
        ASSERT_TRUE(BoardCellOf(step.cell.row, step.cell.column, &area, &column));
        if (step.escape) {
            click(ClickX(gGameState.selectedArea, gGameState.selectionColumn[0]),
                  ClickY(gGameState.selectionRow[0]));
        } else {
            click(ClickX(area, column), ClickY(step.cell.row));
        }
    }
    const std::vector<std::string> mouse = rec.Calls();
    const GameState byMouse = gGameState;

    Set();
    ResetKeyboard();
    for (const Step& step : c.steps) {
        if (step.escape) {
            EXPECT_EQ(KeyboardKey(platform::KeyEscape), 1);
        } else {
            WalkTo(step.cell);
            EXPECT_EQ(KeyboardKey(platform::KeyPress), 1);
        }
    }
    EXPECT_EQ(rec.Calls(), mouse) << rec.Dump();
    EXPECT_EQ(std::memcmp(&gGameState, &byMouse, sizeof byMouse), 0);
    EXPECT_FALSE(mouse.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Presses, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Taking and putting down a marble by keys is told in words; a move is told by its own
// announcement only.
TEST_F(Keyboard, SelectingAndDroppingAreTold) {
    Board(kTabBoard, SideGold, 2, UsedDie);
    machine.ClearAnnouncements();
    WalkTo(Cell{4, 0});  // Gold's gutter marble of row 5, which has one move
    KeyboardKey(platform::KeyPress);
    KeyboardKey(platform::KeyEscape);
    WalkTo(Cell{5, 8});  // the field marble at column 8, row 6
    KeyboardKey(platform::KeyPress);
    KeyboardKey(platform::KeyPress);  // on itself: put down
    KeyboardKey(platform::KeyPress);
    EXPECT_THAT(machine.Announcements(),
                ElementsAre("Gold marble at gold gutter, row 5 selected, 1 possible move.",
                            "Gold marble at gold gutter, row 5 dropped.",
                            "Gold marble at column 8, row 6 selected, 4 possible moves.",
                            "Gold marble at column 8, row 6 dropped.",
                            "Gold marble at column 8, row 6 selected, 4 possible moves."));
    KeyboardKey(platform::KeyNext);  // to its first destination
    machine.ClearAnnouncements();
    KeyboardKey(platform::KeyPress);
    for (const std::string& said : machine.Announcements())
        EXPECT_THAT(said, Not(HasSubstr("selected"))) << said;
}

TEST_F(Keyboard, KeysDoNothingWhenTheMouseWouldDoNothing) {
    const struct {
        const char* what;
        int computer, side, frameReady, buttonDown;
    } cases[] = {
        {"the computer is to move", 1, SideTeal, 1, 0},
        {"the scene is not in yet", 0, SideGold, 0, 0},
        {"the mouse button is held", 0, SideGold, 1, 1},
    };
    for (const auto& c : cases) {
        Board(kTabBoard, c.side, 2, 5);
        gSettings.ComputerPlayer = c.computer;
        FrameReady = c.frameReady;
        gGameState.buttonDown = c.buttonDown;
        ResetKeyboard();
        rec.Clear();
        const GameState before = gGameState;
        for (int key :
             {platform::KeyNext, platform::KeyPress, platform::KeyDown, platform::KeyPress})
            EXPECT_EQ(KeyboardKey(key), 1) << c.what;
        EXPECT_TRUE(rec.Calls().empty()) << c.what << "\n" << rec.Dump();
        EXPECT_EQ(std::memcmp(&gGameState, &before, sizeof before), 0) << c.what;
        EXPECT_EQ(KeyboardCursorShown(), 0) << c.what;
    }
    // Escape with nothing selected is the window's (to leave the full screen, say).
    FrameReady = 1;
    gGameState.buttonDown = 0;
    gSettings.ComputerPlayer = 0;
    EXPECT_EQ(KeyboardKey(platform::KeyEscape), 0);
    EXPECT_EQ(KeyboardKey(0), 0);
}

TEST_F(Keyboard, PointerMovementHidesTheCursorUntilTheNextKey) {
    Board(kTabBoard, SideGold, 2, UsedDie);
    KeyboardPointerMoved(100, 100);
    KeyboardKey(platform::KeyNext);
    ASSERT_EQ(KeyboardCursorShown(), 1);
    // A move message without movement (a window appearing over a still pointer) keeps it.
    EXPECT_EQ(KeyboardPointerMoved(100, 100), 0);
    EXPECT_EQ(KeyboardCursorShown(), 1);
    EXPECT_EQ(KeyboardPointerMoved(101, 100), 1);
    EXPECT_EQ(KeyboardCursorShown(), 0);
    EXPECT_EQ(machine.KeyboardFrame()[2], 0);
    // It comes back where it was.
    KeyboardKey(platform::KeyLeft);
    EXPECT_EQ(Cursor(), (Cell{4, 0}));
    EXPECT_GT(machine.KeyboardFrame()[2], 0);
}

// --- The board in words

TEST_F(Keyboard, CellsSayWhatIsOnThemAndASinkholeIsEmptyBeforeAndAfter) {
    const SparseBoard rows = {{
        {0, "G G.@*........... T"},
        {1, "G ............... T"},
        {2, ". .T............. T"},
    }};
    Board(rows, SideGold, 2, 3);
    const struct {
        Cell cell;
        const char* words;
    } before[] = {
        {{0, 0}, "Gold marble"}, {{0, 1}, "Gold marble"},       {{0, 2}, "empty"},
        {{0, 3}, "empty"},       {{0, 4}, "free-marble token"}, {{0, 16}, "Teal marble"},
        {{2, 0}, "empty"},       {{2, 2}, "Teal marble"},       {{3, 16}, "empty"},
    };
    for (const auto& c : before)
        EXPECT_EQ(Words(c.cell), c.words) << c.cell.row << "," << c.cell.column;

    // Field (0, 0) selected: its destinations are possible moves, the sinkhole's among them.
    HandleCellClick(AreaField, 0, 0);
    EXPECT_EQ(Words({0, 1}), "Gold marble, selected");
    EXPECT_EQ(Words({0, 3}), "empty, possible move");  // (2, 0): the sinkhole
    EXPECT_EQ(Words({0, 4}), "free-marble token, possible move");
    EXPECT_EQ(Words({2, 1}), "empty, possible move");
    EXPECT_EQ(Words({0, 2}), "empty");

    // The marble falls in; the used sinkhole is an ordinary hole.
    ExecuteMove(AreaField, 0, 0, 2, 0);
    EXPECT_EQ(Words({0, 3}), "empty");
    EXPECT_EQ(Words({0, 1}), "empty");

    // Each cell's place in the game's own words: the gutters by name, the field from column 1.
    char text[64];
    const struct {
        int row, column;
        const char* place;
    } places[] = {{0, 0, "gold gutter, row 1"},
                  {3, 16, "teal gutter, row 4"},
                  {9, 1, "column 1, row 10"},
                  {0, 15, "column 15, row 1"}};
    for (const auto& p : places) {
        PlaceWords(p.row, p.column, text, sizeof text);
        EXPECT_STREQ(text, p.place);
    }
    // Short buffers are cut, never overrun.
    char tiny[6];
    EXPECT_EQ(CellWords(0, 16, tiny, sizeof tiny), 5);
    EXPECT_STREQ(tiny, "Teal ");
}

// Before the first game nothing is drawn on the board, and nothing is on it in words.
TEST_F(Keyboard, TheBoardHoldsNothingBeforeTheFirstGame) {
    gGameState = {};
    for (int row = 0; row < platform::BoardTableRows; ++row) {
        for (int column = 0; column < platform::BoardTableColumns; ++column)
            EXPECT_EQ(Words(Cell{row, column}), "empty") << row << "," << column;
    }
}

TEST_F(Keyboard, StatusSaysNamesScoresMarblesTurnAndDice) {
    WireAnnouncer();
    Board(kTabBoard, SideGold, 2, 5);
    // A game just set up has rolled nothing yet; the roll keeps its faces in the game.
    gGameState.rolled[0] = gGameState.rolled[1] = 0;
    EXPECT_THAT(Status(), HasSubstr("No dice rolled yet."));
    gGameState.score[SideGold] = 150;
    gSettings.ComputerPlayer = 1;
    gGameState.rolled[0] = 2;
    gGameState.rolled[1] = 5;
    EXPECT_EQ(Status(),
              "Goldie (gold): score 150, 4 marbles left. Tealia (teal, the computer): score 0, 4 "
              "marbles left. Goldie to move. Dice 2 and 5.");
    // A spent die keeps the face it showed, marked used.
    gGameState.die[1] = UsedDie;
    gGameState.marbleCount[SideTeal] = 1;
    EXPECT_THAT(Status(), HasSubstr("score 0, 1 marble left."));
    EXPECT_THAT(Status(), HasSubstr("Dice 2 and 5 (used)."));
}

struct AnnouncedMove {
    const char* what;
    SparseBoard rows;
    int side, die0, die1;
    int area, column, row, destColumn, destRow;
    const char* words;
};

void PrintTo(const AnnouncedMove& c, std::ostream* os) {
    *os << c.what;
}

// clang-format off
const AnnouncedMove kAnnounced[] = {
    {"a gutter marble enters",
     {{{0, "G ............... T"}}},
     SideGold, 3, 4, AreaLeftGutter, 0, 0, 2, 0,
     "Goldie moves from the gold gutter, row 1, to column 3, row 1."},
    {"two captures and a token with a free slot",
     {{{1, "G ............... T"}, {2, "G ............... T"}, {3, "G ............... T"},
      {4, "G .GT.T..*....... T"}, {5, "G ............... T"}, {6, "G ............... T"},
      {7, "G ............... T"}, {8, "G ............... T"}, {9, "G ............... ."}}},
     SideGold, UsedDie, 6, AreaField, 1, 4, 7, 4,
     "Goldie moves from column 2, row 5, to column 8, row 5. Captures 2 teal marbles at "
     "column 3, row 5 and column 5, row 5. Collects a free-marble token, 50 points: a new "
     "marble in the gold gutter, row 1."},
    {"one capture, a token and a full gutter",
     {{{0, "G ............... T"}, {1, "G ............... T"}, {2, "G ............... T"},
      {3, "G ............... T"}, {4, "G ..G.T.*........ T"}, {5, "G ............... T"},
      {6, "G ............... T"}, {7, "G ............... T"}, {8, "G ............... T"},
      {9, "G ............... T"}}},
     SideGold, 4, 1, AreaField, 2, 4, 6, 4,
     "Goldie moves from column 3, row 5, to column 7, row 5. Captures the teal marble at "
     "column 5, row 5. Collects a free-marble token, 50 points, but there is no place in the "
     "gutter for the free marble."},
    {"Teal enters beside a sinkhole that stays hidden",
     {{{0, "G ............... T"}, {8, ". ............@.. ."}}},
     SideTeal, 3, 1, AreaRightGutter, 0, 0, 14, 0,
     "Tealia moves from the teal gutter, row 1, to column 15, row 1."},
    {"Teal lands on the sinkhole",
     {{{0, "G ............... ."}, {8, ". ............@.. T"}, {9, ". ............... T"}}},
     SideTeal, 3, 1, AreaRightGutter, 0, 8, 12, 8,
     "Tealia moves from the teal gutter, row 9, to column 13, row 9. The marble falls into a "
     "sinkhole and is lost."},
};
// clang-format on

class Announced : public Keyboard, public ::testing::WithParamInterface<AnnouncedMove> {};

TEST_P(Announced, EachMoveIsToldOnceWithAllItDid) {
    const AnnouncedMove& c = GetParam();
    WireAnnouncer();
    Board(c.rows, c.side, c.die0, c.die1);
    rec.AnswerWith([](const char*, const char*, const char*) { return 2; });
    seam::NoteGameSetUp();
    machine.ClearAnnouncements();
    ExecuteMove(c.area, c.column, c.row, c.destColumn, c.destRow);
    ASSERT_FALSE(machine.Announcements().empty());
    EXPECT_EQ(machine.Announcements().front(), c.words);
    // Nothing else names the move again; a sinkhole is only named when it swallowed.
    for (std::size_t i = 1; i < machine.Announcements().size(); ++i) {
        EXPECT_THAT(machine.Announcements()[i], Not(HasSubstr("moves from")));
        EXPECT_THAT(machine.Announcements()[i], Not(HasSubstr("sinkhole")));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Announced, ::testing::ValuesIn(kAnnounced),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Keyboard, RollsNoMovesAndTheEndAreToldInWords) {
    WireAnnouncer();
    Board(kTabBoard, SideTeal, 3, 5);
    seam::NoteDiceRolled();
    seam::NoteNoMoves(SideGold);
    seam::NoteGameOver(SideTeal);
    EXPECT_THAT(machine.Announcements(), ElementsAre("Tealia (teal) rolls 3 and 5.",
                                                     "Goldie (gold) has no move; the turn passes.",
                                                     "Tealia (teal) has won the game."));
}

// --- A whole game by keys alone, on the headless program

int gRolls = 0, gMoves = 0, gNoMoves = 0, gGameOvers = 0;
void (*gAnnounceRoll)() = nullptr;
void (*gAnnounceMove)(const Move&, const Outcome&) = nullptr;
void (*gAnnounceNoMoves)(int) = nullptr;
void (*gAnnounceGameOver)(int) = nullptr;
void CountRoll() {
    ++gRolls;
    gAnnounceRoll();
}
void CountMove(const Move& move, const Outcome& outcome) {
    ++gMoves;
    gAnnounceMove(move, outcome);
}
void CountNoMoves(int side) {
    ++gNoMoves;
    gAnnounceNoMoves(side);
}
void CountGameOver(int winner) {
    ++gGameOvers;
    gAnnounceGameOver(winner);
}

TEST(KeyboardGame, AWholeGameAgainstTheComputerByKeysAloneEndsInTheGameOverQuestion) {
    EnsureApplication();
    ScratchWorkingDirectory directory("keys");
    platform::HeadlessMachine machine;
    platform::HeadlessWindowSystem windows;
    platform::MemoryPreferences preferences;
    platform::Install(&machine);
    platform::InstallWindowSystem(&windows);
    platform::InstallPreferences(&preferences);
    ResetSettings();
    gSettings.ComputerPlayer = 1;
    gSettings.MusicOn = 0;
    gSettings.SinkholeCount = 15;
    seam::Reset();
    ResetKeyboard();
    windows.SetDefaultCommand(DialogWelcome, WelcomePlay);
    // The game-over question is answered "Quit"; every other message "OK".
    int questions = 0;
    windows.onWaiting = [&](platform::Dialog& dialog) {
        if (dialog.Template().number != DialogMessage) return;
        char text[256];
        dialog.ItemText(MessageText, text, sizeof text);
        if (std::strstr(text, "has won the game") == nullptr) return;
        ++questions;
        windows.ScriptClick(DialogMessage, MessageFirst);
    };

    WireProgram();
    gRolls = gMoves = gNoMoves = gGameOvers = 0;
    gAnnounceRoll = seam::gTable.NoteDiceRolled;
    gAnnounceMove = seam::gTable.NoteMoveDone;
    gAnnounceNoMoves = seam::gTable.NoteNoMoves;
    gAnnounceGameOver = seam::gTable.NoteGameOver;
    seam::gTable.NoteDiceRolled = CountRoll;
    seam::gTable.NoteMoveDone = CountMove;
    seam::gTable.NoteNoMoves = CountNoMoves;
    seam::gTable.NoteGameOver = CountGameOver;
    ASSERT_EQ(StartUp(), 1);

    const auto key = [&](int k) {
        platform::WindowMessage message{};
        message.event = platform::WindowEvent::BoardKey;
        message.value = k;
        windows.Send(message);
    };
    int goldMoves = 0;
    for (int turn = 0; turn < 2000 && !windows.Destroyed(); ++turn) {
        ASSERT_EQ(gGameState.currentPlayer, SideGold) << "the keys come in Gold's turns";
        const int before = gMoves;
        key(platform::KeyNext);
        key(platform::KeyPress);
        key(platform::KeyNext);
        key(platform::KeyPress);
        ASSERT_GT(gMoves, before) << "Tab, Space, Tab, Space always moves\n" << BoardText();
        ++goldMoves;
    }
    EXPECT_TRUE(windows.Destroyed());
    EXPECT_EQ(questions, 1);
    EXPECT_GT(goldMoves, 5);

    // Every roll, move, "no move" and the end was told exactly once, in order of play.
    const std::vector<std::string>& said = machine.Announcements();
    int rolls = 0, moves = 0, noMoves = 0, ends = 0, selections = 0;
    for (const std::string& text : said) {
        // Taking a marble by keys is told too (SelectingAndDroppingAreTold).
        selections += text.find(" selected, ") != std::string::npos;
        rolls += text.find(" rolls ") != std::string::npos;
        moves += text.find(" moves from ") != std::string::npos;
        noMoves += text.find("has no move") != std::string::npos;
        ends += text.find("has won the game") != std::string::npos;
    }
    EXPECT_EQ(rolls, gRolls);
    EXPECT_EQ(moves, gMoves);
    EXPECT_EQ(noMoves, gNoMoves);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(gGameOvers, 1);
    EXPECT_GT(selections, 0);
    EXPECT_LE(selections, moves);  // one for each of Gold's moves by keys
    EXPECT_EQ(static_cast<int>(said.size()),
              gRolls + gMoves + gNoMoves + gGameOvers + selections);
    EXPECT_THAT(said.back(), HasSubstr("has won the game."));

    ReleaseGraphics();
    platform::InstallPreferences(nullptr);
    platform::InstallWindowSystem(nullptr);
    platform::Install(nullptr);
    seam::Reset();
    ResetKeyboard();
}

}  // namespace
