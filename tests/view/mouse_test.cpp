// The mouse on the board: which cell a press lands in, the pressed destination's marker that
// a release must hit, and dragging out of it and back, with and without Show Moves.

#include <climits>

#include "../rules/rules_fixture.h"
#include "view/geometry.h"
#include "view/mouse.h"

namespace {

using ::testing::ElementsAre;

// The middle of a field cell.
constexpr int CellPixelX(int column) {
    return ClickX(AreaField, column);
}
constexpr int CellPixelY(int row) {
    return ClickY(row);
}

using Input = RulesTest;

struct HitCase {
    int x, y;
    int side;  // the side to move
    int area;  // AreaNone: nothing selected
    int column, row;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << "press at " << c.x << "," << c.y;
}

class HitAreas : public RulesTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitAreas, MapThePixelToItsCell) {
    const HitCase c = GetParam();
    FillWithMover(c.side);
    ClickBoard(c.x, c.y);
    EXPECT_EQ(gGameState.buttonDown, 1) << "every press counts as a press";
    EXPECT_EQ(gGameState.selectedArea, c.area);
    if (c.area == AreaNone) {
        EXPECT_TRUE(rec.Calls().empty()) << rec.Dump();
        EXPECT_EQ(gGameState.wrongClicks, 0);
    } else {
        EXPECT_EQ(gGameState.selectionColumn[0], c.column);
        EXPECT_EQ(gGameState.selectionRow[0], c.row);
    }
    ReleaseButton(c.x, c.y);
    EXPECT_EQ(gGameState.buttonDown, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, HitAreas,
    ::testing::Values(
        HitCase{45, 26, SideGold, AreaField, 0, 0}, HitCase{44, 100, SideGold, AreaNone, 0, 0},
        HitCase{443, 192, SideGold, AreaField, 14, 9}, HitCase{444, 100, SideGold, AreaNone, 0, 0},
        HitCase{100, 25, SideGold, AreaNone, 0, 0}, HitCase{100, 193, SideGold, AreaNone, 0, 0},
        HitCase{71, 42, SideGold, AreaField, 0, 0},  // the gap right of a marble
        HitCase{72, 43, SideGold, AreaField, 1, 1}, HitCase{13, 26, SideGold, AreaLeftGutter, 0, 0},
        HitCase{32, 192, SideGold, AreaLeftGutter, 0, 9},
        HitCase{12, 100, SideGold, AreaNone, 0, 0}, HitCase{33, 100, SideGold, AreaNone, 0, 0},
        HitCase{456, 26, SideTeal, AreaRightGutter, 0, 0},
        HitCase{475, 192, SideTeal, AreaRightGutter, 0, 9},
        HitCase{455, 100, SideTeal, AreaNone, 0, 0}, HitCase{476, 100, SideTeal, AreaNone, 0, 0}));

// Pointers off the window: negative, huge, or the large unsigned values a captured pointer
// left of or above the window gives. Just above the board the row would round to 0.
INSTANTIATE_TEST_SUITE_P(BadInput, HitAreas,
                         ::testing::Values(HitCase{-1, -1, SideGold, AreaNone, 0, 0},
                                           HitCase{20, -5, SideGold, AreaNone, 0, 0},
                                           HitCase{20, 10, SideGold, AreaNone, 0, 0},
                                           HitCase{100, 12, SideGold, AreaNone, 0, 0},
                                           HitCase{-30, 100, SideGold, AreaNone, 0, 0},
                                           HitCase{100, -200, SideGold, AreaNone, 0, 0},
                                           HitCase{65535, 65535, SideGold, AreaNone, 0, 0},
                                           HitCase{65535, 100, SideGold, AreaNone, 0, 0},
                                           HitCase{100, 65535, SideGold, AreaNone, 0, 0},
                                           HitCase{INT_MIN, INT_MAX, SideGold, AreaNone, 0, 0},
                                           HitCase{INT_MAX, INT_MIN, SideGold, AreaNone, 0, 0},
                                           HitCase{489, 254, SideGold, AreaNone, 0, 0}));

const SparseBoard kOpen = {{
    {0, "G ............... T"},
    {3, "G ...G....T...... T"},
    {5, ". ........G...... ."},
    {9, "G ............... T"},
}};

// The pressed marker of (5,3): 24 x 11 from (178, 81).
TEST_F(Input, PointerOverTargetIsTheMarkerRectangle) {
    Board(kOpen, SideGold, 2, 5);
    HandleCellClick(AreaField, 3, 3);
    PressDestination(5, 3);
    const int cases[][3] = {{178, 81, 1},      {201, 91, 1},         {177, 85, 0}, {202, 85, 0},
                            {190, 80, 0},      {190, 92, 0},         {-1, -1, 0},  {65535, 85, 0},
                            {190, INT_MIN, 0}, {INT_MAX, INT_MAX, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PointerOverTarget(c[0], c[1]), c[2]) << c[0] << "," << c[1];
}

TEST_F(Input, PressDragOutAndBackAndReleaseInsideMoves) {
    Board(kOpen, SideGold, 2, 5);
    ClickBoard(CellPixelX(3), CellPixelY(3));
    ReleaseButton(CellPixelX(3), CellPixelY(3));
    rec.Clear();

    ClickBoard(CellPixelX(5), CellPixelY(3));
    EXPECT_THAT(rec.Calls(), ElementsAre("CaptureMouse()", "BuildPressedMarkerFrames()",
                                         "AnimatePressedMarker()"));
    EXPECT_EQ(gGameState.pressActive, 1);
    EXPECT_EQ(gGameState.pressHover, 1);
    EXPECT_EQ(gGameState.pressColumn, 5);
    EXPECT_EQ(gGameState.pressRow, 3);
    EXPECT_EQ(gGameState.pressOnToken, 0);

    rec.Clear();
    EXPECT_EQ(HoverPressed(190, 85), 1);  // inside, already lit: nothing
    EXPECT_EQ(HoverPressed(205, 85), 1);  // out
    EXPECT_EQ(gGameState.pressHover, 0);
    EXPECT_EQ(HoverPressed(300, 300), 1);  // still out: the resting frame again
    EXPECT_EQ(HoverPressed(-5, 65535), 1);
    EXPECT_EQ(HoverPressed(190, 85), 1);  // back in
    EXPECT_EQ(gGameState.pressHover, 1);
    EXPECT_EQ(HoverPressed(191, 86), 1);
    EXPECT_THAT(rec.Calls(), ElementsAre("DrawRestingMarker()", "DrawRestingMarker()",
                                         "DrawRestingMarker()", "AnimatePressedMarker()"));

    rec.Clear();
    ReleaseButton(190, 85);
    EXPECT_EQ(CellAt(5, 3), Gold);
    EXPECT_EQ(CellAt(3, 3), Empty);
    EXPECT_EQ(gGameState.pressActive, 0);
    EXPECT_EQ(gGameState.pressHover, 0);
    EXPECT_EQ(gGameState.buttonDown, 0);
    EXPECT_EQ(gGameState.selectedArea, AreaNone);
    // The pointer goes free before the move is shown: its turn may run on into the computer's.
    ASSERT_GE(rec.Calls().size(), 3u);
    EXPECT_EQ(rec.Calls()[0], "DrawRestingMarker()");
    EXPECT_EQ(rec.Calls()[1], "ReleaseMouseCapture()");
    // Pointer movement with nothing pressed is not tracked.
    EXPECT_EQ(HoverPressed(190, 85), 0);
}

TEST_F(Input, ReleaseOutsideTheMarkerKeepsTheSelection) {
    Board(kOpen, SideGold, 2, 5);
    ClickBoard(CellPixelX(3), CellPixelY(3));
    ReleaseButton(CellPixelX(3), CellPixelY(3));
    // Pressed in the band of (5,3) right of its marker, released there too.
    ClickBoard(ColumnX(5) + 24, CellPixelY(3));
    ASSERT_EQ(gGameState.pressActive, 1);
    rec.Clear();
    ReleaseButton(ColumnX(5) + 24, CellPixelY(3));
    EXPECT_THAT(rec.Calls(), ElementsAre("DrawRestingMarker()", "ReleaseMouseCapture()"));
    EXPECT_EQ(CellAt(5, 3), Empty);
    EXPECT_EQ(gGameState.selectedArea, AreaField);
    EXPECT_EQ(gGameState.pressActive, 0);
    // Far outside the window, as a captured pointer may be.
    ClickBoard(CellPixelX(5), CellPixelY(3));
    ReleaseButton(65535, 65535);
    EXPECT_EQ(CellAt(5, 3), Empty);
    EXPECT_EQ(gGameState.selectedArea, AreaField);
}

TEST_F(Input, PressesOnEmptyCellsThatAreNoDestination) {
    Board(kOpen, SideGold, 2, 5);
    // Nothing selected, Show Moves on: silence.
    ClickBoard(CellPixelX(10), CellPixelY(7));
    ReleaseButton(CellPixelX(10), CellPixelY(7));
    EXPECT_THAT(rec.Calls(), ElementsAre("ReleaseMouseCapture()"));
    // Show Moves off: a beep, with or without a selection.
    gSettings.ShowMovesOn = 0;
    rec.Clear();
    PressDestination(10, 7);
    HandleCellClick(AreaField, 3, 3);
    PressDestination(10, 7);
    EXPECT_EQ(rec.CallsNamed("PlaySoundEffect"),
              (std::vector<std::string>{"PlaySoundEffect(136)", "PlaySoundEffect(132)",
                                        "PlaySoundEffect(136)"}));
    EXPECT_EQ(gGameState.pressActive, 0);
}

TEST_F(Input, ShowMovesOffStillNeedsPressAndReleaseOnTheDestination) {
    gSettings.ShowMovesOn = 0;
    Board(kOpen, SideGold, 2, 5);
    ClickBoard(CellPixelX(3), CellPixelY(3));
    ReleaseButton(CellPixelX(3), CellPixelY(3));
    ClickBoard(CellPixelX(5), CellPixelY(3));
    EXPECT_EQ(gGameState.pressActive, 1);
    rec.Clear();
    // Movements are not followed, and the release draws no marker.
    EXPECT_EQ(HoverPressed(300, 300), 0);
    EXPECT_EQ(gGameState.pressHover, 1);
    ReleaseButton(300, 300);
    EXPECT_THAT(rec.Calls(), ElementsAre("ReleaseMouseCapture()"));
    EXPECT_EQ(CellAt(5, 3), Empty);
    // Pressed and released on it: the move.
    ClickBoard(CellPixelX(5), CellPixelY(3));
    ReleaseButton(CellPixelX(5), CellPixelY(3));
    EXPECT_EQ(CellAt(5, 3), Gold);
    EXPECT_EQ(rec.Count("DrawRestingMarker"), 0);
}

}  // namespace
