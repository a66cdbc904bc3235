// The mouse's presses by cell: selecting and deselecting, refused presses, the destinations
// of a selected marble, pressing one. Where a pixel lands is the view's (view/mouse_test.cpp).

#include <cstring>

#include "rules_fixture.h"

namespace {

using ::testing::ElementsAre;

using Input = RulesTest;

TEST_F(Input, APressOnNoCellOnlyHoldsTheButton) {
    FillWithMover(SideGold);
    PressBoard(AreaNone, 0, 0);
    EXPECT_EQ(gGameState.buttonDown, 1);
    EXPECT_EQ(gGameState.selectedArea, AreaNone);
    EXPECT_EQ(FollowPress(true), false);
    ReleasePress(true);
    EXPECT_EQ(gGameState.buttonDown, 0);
    EXPECT_THAT(rec.Calls(), ElementsAre("ReleaseMouseCapture()"));
}

TEST_F(Input, DirectCallsOutsideTheTablesDoNothing) {
    FillWithMover(SideGold);
    const GameState before = gGameState;
    const int cases[][3] = {
        {AreaField, -1, 0},       {AreaField, 15, 0}, {AreaField, 0, 10}, {AreaLeftGutter, 0, -1},
        {AreaRightGutter, 0, 10}, {AreaNone, 0, 0},   {7, 0, 0},          {-3, 2, 2}};
    for (const auto& c : cases) EXPECT_EQ(HandleCellClick(c[0], c[1], c[2]), 1);
    EXPECT_EQ(std::memcmp(&before, &gGameState, sizeof before), 0);
    EXPECT_TRUE(rec.Calls().empty()) << rec.Dump();
    EXPECT_EQ(ExecuteMove(AreaField, 20, 3, 3, 3), 0);
    EXPECT_EQ(ExecuteMove(AreaLeftGutter, 0, 12, 3, 3), 0);
    EXPECT_EQ(ExecuteMove(AreaField, 2, 3, 3, -1), 0);
    EXPECT_TRUE(rec.Calls().empty()) << rec.Dump();
}

const SparseBoard kOpen = {{
    {0, "G ............... T"},
    {3, "G ...G....T...... T"},
    {5, ". ........G...... ."},
    {9, "G ............... T"},
}};

TEST_F(Input, SelectDeselectAndReselect) {
    Board(kOpen, SideGold, 2, 5);
    // Select the marble at (3,3).
    EXPECT_EQ(HandleCellClick(AreaField, 3, 3), 1);
    EXPECT_THAT(rec.Calls(), ElementsAre("PlaySoundEffect(132)", "ShowSelectionCursor(3,3,3)",
                                         "ShowDestinationMarkers(1)"));

    // The same marble again: deselected, without a sound.
    rec.Clear();
    EXPECT_EQ(HandleCellClick(AreaField, 3, 3), 0);
    EXPECT_THAT(rec.Calls(), ElementsAre("HideSelectionCursor()", "ShowDestinationMarkers(0)"));
    EXPECT_EQ(gGameState.selectedArea, AreaNone);
    for (int i = 0; i < SelectionSlots; ++i) {
        EXPECT_EQ(gGameState.selectionColumn[i], NoPosition);
        EXPECT_EQ(gGameState.selectionRow[i], NoPosition);
    }

    // Select, then another own marble: the old cursor and rings go first.
    HandleCellClick(AreaField, 3, 3);
    rec.Clear();
    EXPECT_EQ(HandleCellClick(AreaLeftGutter, 0, 9), 1);
    EXPECT_THAT(rec.Calls(), ElementsAre("HideSelectionCursor()", "ShowDestinationMarkers(0)",
                                         "PlaySoundEffect(132)", "ShowSelectionCursor(1,0,9)",
                                         "ShowDestinationMarkers(1)"));
    EXPECT_EQ(gGameState.selectedArea, AreaLeftGutter);
    EXPECT_EQ(gGameState.selectionColumn[0], 0);
    EXPECT_EQ(gGameState.selectionRow[0], 9);

    // The gutter marble in slot 3 is another marble: the row tells them apart.
    rec.Clear();
    EXPECT_EQ(HandleCellClick(AreaLeftGutter, 0, 3), 1);
    EXPECT_EQ(rec.Count("PlaySoundEffect"), 1);
    EXPECT_EQ(HandleCellClick(AreaLeftGutter, 0, 3), 0);
    EXPECT_EQ(gGameState.selectedArea, AreaNone);
}

TEST_F(Input, AFieldMarbleInTheSelectedGutterSlotsRowIsNotTheSelection) {
    Board(kOpen, SideGold, 2, 5);
    HandleCellClick(AreaLeftGutter, 0, 3);
    // Same column and row numbers as slot 0 holds, but on the field.
    gGameState.field[0][3] = Gold;
    EXPECT_EQ(HandleCellClick(AreaField, 0, 3), 1);
    EXPECT_EQ(gGameState.selectedArea, AreaField);
}

struct DestinationCase {
    const char* name;
    int area, column, row, die0, die1;
    int want[9][2];  // slots 1-8 (slot 0 unused here); {15,15} empty
};

void PrintTo(const DestinationCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int N = NoPosition;

const DestinationCase kDestinations[] = {
    // From (3,3) with 2 and 5 on kOpen: up 2 (3,1), up 5 off, right 2 (5,3), right 5 lands on
    // Teal at (8,3), down 2 (3,5), down 5 (3,8), left 2 (1,3), left 5 off.
    {"field",
     AreaField,
     3,
     3,
     2,
     5,
     {{N, N}, {3, 1}, {N, N}, {5, 3}, {N, N}, {3, 5}, {3, 8}, {1, 3}, {N, N}}},
    // A jump over Teal at (8,3) to (9,3) counts: only the landing matters.
    {"jumps",
     AreaField,
     3,
     3,
     6,
     UsedDie,
     {{N, N}, {N, N}, {N, N}, {9, 3}, {N, N}, {3, 9}, {N, N}, {N, N}, {N, N}}},
    // A double fills both slots of a direction with the same cell.
    {"double",
     AreaField,
     8,
     5,
     1,
     1,
     {{N, N}, {8, 4}, {8, 4}, {9, 5}, {9, 5}, {8, 6}, {8, 6}, {7, 5}, {7, 5}}},
    // A gutter marble enters only along its own row.
    {"gold gutter",
     AreaLeftGutter,
     0,
     9,
     2,
     5,
     {{N, N}, {N, N}, {N, N}, {1, 9}, {4, 9}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {"teal gutter",
     AreaRightGutter,
     0,
     0,
     6,
     1,
     {{N, N}, {N, N}, {N, N}, {N, N}, {N, N}, {N, N}, {N, N}, {9, 0}, {14, 0}}},
    // A spent die offers nothing.
    {"spent",
     AreaLeftGutter,
     0,
     3,
     UsedDie,
     3,
     {{N, N}, {N, N}, {N, N}, {N, N}, {2, 3}, {N, N}, {N, N}, {N, N}, {N, N}}},
};

class Destinations : public RulesTest, public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(Destinations, FillTheSlotsByDirectionAndDie) {
    const DestinationCase& c = GetParam();
    Board(kOpen, c.area == AreaRightGutter ? SideTeal : SideGold, c.die0, c.die1);
    gGameState.selectionColumn[0] = 77;  // slot 0 is not touched
    ComputeDestinations(c.area, c.column, c.row);
    EXPECT_EQ(gGameState.selectionColumn[0], 77);
    for (int i = 1; i < SelectionSlots; ++i) {
        EXPECT_EQ(gGameState.selectionColumn[i], c.want[i][0]) << "slot " << i;
        EXPECT_EQ(gGameState.selectionRow[i], c.want[i][1]) << "slot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Destinations, ::testing::ValuesIn(kDestinations),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

struct WrongSideCase {
    int computer;
    int side;
    const char* text;
};

class WrongSide : public RulesTest, public ::testing::WithParamInterface<WrongSideCase> {};

TEST_P(WrongSide, TheThirdPressAndEveryLaterOneAlsoSaysSo) {
    const WrongSideCase c = GetParam();
    gSettings.ComputerPlayer = c.computer;
    Board(kOpen, c.side, 2, 5);
    // A marble of the other side: (8,3) is Teal, (3,3) Gold.
    const int other = c.side == SideGold ? 8 : 3;
    const std::string message = std::string("ShowMessage(1,140,136,\"") + c.text + "\",\"OK\",-)";
    for (int press = 1; press <= 4; ++press) {
        rec.Clear();
        EXPECT_EQ(HandleCellClick(AreaField, other, 3), 1);
        EXPECT_EQ(gGameState.wrongClicks, press);
        if (press <= 2) {
            EXPECT_THAT(rec.Calls(), ElementsAre("PlaySoundEffect(136)"));
        } else {
            EXPECT_THAT(rec.Calls(), ElementsAre("PlaySoundEffect(136)", message));
        }
        EXPECT_EQ(gGameState.selectedArea, AreaNone);
    }
    // Selecting an own marble starts the count again.
    HandleCellClick(AreaField, c.side == SideGold ? 3 : 8, 3);
    EXPECT_EQ(gGameState.wrongClicks, 0);
    rec.Clear();
    HandleCellClick(AreaField, other, 3);
    EXPECT_THAT(rec.Calls(), ElementsAre("PlaySoundEffect(136)"));
    // So does handing over the turn.
    gGameState.wrongClicks = 5;
    PassTurn();
    EXPECT_EQ(gGameState.wrongClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WrongSide,
    ::testing::Values(
        WrongSideCase{0, SideGold, "It is not Player 2's turn, click on a gold marble."},
        WrongSideCase{0, SideTeal, "It is not Player 1's turn, click on a teal marble."},
        WrongSideCase{
            1, SideGold,
            "Player 1, you cannot move the computer's marbles.  Click on a gold marble."}));

TEST_F(Input, WrongSideKeepsTheSelectionAndTheOtherGutterRefusesToo) {
    Board(kOpen, SideGold, 2, 5);
    HandleCellClick(AreaField, 3, 3);
    rec.Clear();
    HandleCellClick(AreaRightGutter, 0, 0);
    EXPECT_THAT(rec.Calls(), ElementsAre("PlaySoundEffect(136)"));
    EXPECT_EQ(gGameState.selectedArea, AreaField);
    // An empty gutter slot does nothing at all.
    rec.Clear();
    HandleCellClick(AreaRightGutter, 0, 5);
    HandleCellClick(AreaLeftGutter, 0, 5);
    EXPECT_TRUE(rec.Calls().empty());
    EXPECT_EQ(gGameState.wrongClicks, 1);
}

TEST_F(Input, ATokenDestinationIsPressedWithItsVariant) {
    Board(kOpen, SideGold, 2, 5);
    gGameState.tokenColumn[0] = 5;
    gGameState.tokenRow[0] = 3;
    gGameState.tokenCount = 1;
    HandleCellClick(AreaField, 3, 3);
    PressDestination(5, 3);
    EXPECT_EQ(gGameState.pressOnToken, 1);
}

}  // namespace
