// The static board: the scene's regions and colours, the gutters' marbles and the field's
// holes, and the cells that change in play on both targets.
#include "rules/game_state.h"
#include "support/boards.h"
#include "view/geometry.h"
#include "view/traces.h"
#include "view/view.h"
#include "view/view_fixture.h"

namespace {

using BoardTest = ViewTest;

QRgb Pieces(int x, int y) {
    return SheetColour(PiecesTag, x, y);
}

// No drawing ever reaches row 253: it is made in the strip's colour, so that it reads as
// part of the strip instead of a black line along the bottom of the picture, and a whole
// scene leaves it so. The three columns right of the scene stay as made.
TEST_F(BoardTest, TheBottomRowIsMadeInTheStripsColourAndStaysSo) {
    ReleaseGraphics();
    CreateGraphics();
    for (int x = 0; x < FrameBufferWidth; ++x) ASSERT_EQ(FrameBuffer.pixel(x, 253), FillStrip) << x;
    for (int x = 489; x < FrameBufferWidth; ++x)
        for (int y = 0; y < SceneHeight; ++y) ASSERT_EQ(FrameBuffer.pixel(x, y), 0xFF000000u);
    DrawBoardScene();
    for (int x = 0; x < FrameBufferWidth; ++x) ASSERT_EQ(FrameBuffer.pixel(x, 253), FillStrip) << x;
}

TEST_F(BoardTest, SceneRegionsHaveTheirColoursAtTheirEdges) {
    FrameBuffer.fill(0xFF000000u);
    DrawBoardScene();
    struct Point {
        int x, y;
        QRgb colour;
        const char* what;
    } points[] = {
        {0, 0, PenFrame, "outer frame outline"},
        {488, 219, PenFrame, "outer frame outline, far corner"},
        {1, 1, FillFrame, "outer frame inside"},
        {5, 215, FillFrame, "outer frame inside, below the panel"},
        {0, 220, FillStrip, "status strip"},
        {488, 252, FillStrip, "status strip, far corner"},
        {230, 240, FillStrip, "dice well left empty"},
        {9, 9, PenPanel, "panel outline"},
        {479, 211, PenPanel, "panel outline, far corner"},
        {10, 10, FillPanel, "panel"},
        {10, 195, FillLine, "line"},
        {478, 195, FillLine, "line, right end"},
        {10, 196, FillBand, "band"},
        {478, 210, FillBand, "band, far corner"},
        {12, 25, PenIdle, "top rail outline"},
        {100, 26, FillIdle, "top rail inside"},
        {476, 28, PenIdle, "top rail far corner"},
        {37, 31, PenGold, "gold rail outline"},
        {38, 32, FillGold, "gold rail inside"},
        {40, 192, PenGold, "gold rail far corner"},
        {448, 31, PenTeal, "teal rail outline"},
        {449, 100, FillTeal, "teal rail inside"},
        {451, 192, PenTeal, "teal rail far corner"},
        {6, 227, PenGold, "Gold's banner, Gold to move"},
        {283, 227, PenIdle, "Teal's banner, idle"},
        {12, 12, PenGold, "Gold's bar"},
        {476, 22, PenIdle, "Teal's bar, idle end"},
    };
    for (const Point& p : points)
        EXPECT_EQ(FrameBuffer.pixel(p.x, p.y), p.colour) << p.what << " at " << p.x << "," << p.y;
    // Row 253 and the three right columns are never drawn.
    for (int x = 0; x < FrameBufferWidth; ++x) EXPECT_EQ(FrameBuffer.pixel(x, 253), 0xFF000000u);
    for (int x = 489; x < FrameBufferWidth; ++x)
        for (int y = 0; y < FrameBufferHeight; ++y) ASSERT_EQ(FrameBuffer.pixel(x, y), 0xFF000000u);
    // The scene is the FrameBuffer's alone until it is wiped in.
    for (int y = 0; y < platform::WindowHeight; y += 17) EXPECT_EQ(Window(100, y), FillIdle);
}

TEST_F(BoardTest, FieldHolesAndFullGuttersStandOnThePanel) {
    DrawBoardScene();
    for (int column : {0, 7, 14}) {
        for (int row : {0, 4, 9}) {
            for (int j = 0; j < 9; ++j) {
                EXPECT_EQ(FrameBuffer.pixel(ColumnX(column) + 19, RowY(row) + j),
                          Pieces(80, 131 + j));
                EXPECT_EQ(FrameBuffer.pixel(ColumnX(column), RowY(row) + j), Pieces(61, 131 + j));
            }
            // The five rows above a hole are panel until a marble or background is drawn.
            EXPECT_EQ(FrameBuffer.pixel(ColumnX(column) + 5, RowY(row) - 2), FillPanel);
        }
    }
    for (int side = 0; side < 2; ++side) {
        const int x = GutterX(side + 1);
        for (int slot : {1, 5, 9}) {
            const int y = RowY(slot) - 5;
            for (int b = 0; b < 14; ++b) {
                for (int a = 0; a < 20; ++a) {
                    const QRgb expected =
                        CheckerBlack(16 + a, b) ? Pieces(57 + a, 14 * side + b) : FillPanel;
                    ASSERT_EQ(FrameBuffer.pixel(x + a, y + b), expected)
                        << "side " << side << " slot " << slot << " at " << a << "," << b;
                }
            }
        }
    }
}

struct CellCase {
    int area, column, row;
    int x, y;         // the cell picture's corner
    int backgroundY;  // row of the cell background on the pieces sheet
};

class CellTest : public ViewTest, public ::testing::WithParamInterface<CellCase> {
  protected:
    // Checks the 20 x 14 picture on both targets and that the pixel left of it is untouched.
    void ExpectCell(bool marble, int side) {
        const CellCase& c = GetParam();
        for (const QImage* target : {&FrameBuffer, &machine.WindowPicture()}) {
            for (int b = 0; b < 14; ++b) {
                for (int a = 0; a < 20; ++a) {
                    QRgb expected = Pieces(61 + a, c.backgroundY + b);
                    if (marble && CheckerBlack(16 + a, b)) expected = Pieces(57 + a, 14 * side + b);
                    ASSERT_EQ(target->pixel(c.x + a, c.y + b), expected)
                        << (target == &FrameBuffer ? "FrameBuffer" : "window") << " at " << a << ","
                        << b;
                }
            }
            EXPECT_EQ(target->pixel(c.x - 1, c.y), 0xFF123456u);
            EXPECT_EQ(target->pixel(c.x, c.y + 14), 0xFF123456u);
        }
        EXPECT_GT(machine.PresentCount(), 0u);
    }
};

TEST_P(CellTest, EraseCellPaintsTheRowsBackgroundOnBothTargets) {
    FillBoth(0xFF123456u);
    const CellCase& c = GetParam();
    EXPECT_EQ(EraseCell(c.area, c.column, c.row), 1);
    ExpectCell(false, 0);
}

TEST_P(CellTest, DrawMarbleAtDrawsTheSideToMoveWhateverTheCellHolds) {
    FillBoth(0xFF123456u);
    const CellCase& c = GetParam();
    for (int side : {1, 0}) {
        gGameState.currentPlayer = side;
        if (c.area == AreaField) gGameState.field[c.column][c.row] = Gold;  // ignored
        EXPECT_EQ(DrawMarbleAt(c.area, c.column, c.row), 1);
        ExpectCell(true, side);
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, CellTest,
                         ::testing::Values(CellCase{AreaField, 4, 0, 153, 26, 112},
                                           CellCase{AreaField, 14, 6, 423, 128, 126},
                                           CellCase{AreaLeftGutter, 9, 0, 13, 26, 112},
                                           CellCase{AreaRightGutter, 0, 9, 456, 179, 126}));

}  // namespace

// What play leaves on the picture that the position does not hold, with sheets whose every
// pixel says where it came from: a hole a marble has left, a marker's rim under a marble that
// landed since, markers resting over a token with the letter's lower part in another frame
// than the letter's own, a marble formed in its gutter, a bar that has moved. Drawn again on
// a blank scene from the position and the traces, the picture is the same to the pixel; with
// any one trace forgotten, it is not.
class TracesTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        GameState& g = gGameState;
        LoadRows({{2, "G ...G.*......... T"}, {5, "G ..T............ ."}});
        g.marbleCount[SideGold] = 10;
        g.marbleCount[SideTeal] = 10;
        g.currentPlayer = SideGold;
        g.rolled[0] = g.die[0] = 2;
        g.rolled[1] = g.die[1] = 2;
        SparklePhase = 2;
        DrawPosition();

        // Gold's marble at (3,2) selected: its destinations (5,2), on the token, and (3,4).
        g.selectedArea = AreaField;
        g.selectionColumn[0] = 3;
        g.selectionRow[0] = 2;
        g.selectionColumn[1] = 5, g.selectionRow[1] = 2;
        g.selectionColumn[5] = 3, g.selectionRow[5] = 4;
        ShowSelectionCursor(AreaField, 3, 2);
        SparklePhase = 9;
        ShowDestinationMarkers(ShowRings);
        // The move to (3,4): the selection goes, the marble flies.
        HideSelectionCursor();
        SparklePhase = 5;
        ShowDestinationMarkers(HideRings);
        g.selectedArea = AreaNone;
        for (int j = 0; j < SelectionSlots; ++j) g.selectionColumn[j] = g.selectionRow[j] = NoPosition;
        EraseCell(AreaField, 3, 2);
        g.field[3][2] = Empty;
        DrawMarbleAt(AreaField, 3, 4);
        g.field[3][4] = Gold;
        // Teal's free marble forms in its empty slot 5; Gold's bar loses one.
        g.currentPlayer = SideTeal;
        DrawMarbleAt(AreaRightGutter, 0, 5);
        g.gutter[SideTeal][5] = Teal;
        DrawMarbleBar(SideGold, Animated, 10, -1);
        g.marbleCount[SideGold] = 9;
        g.currentPlayer = SideGold;
        played = FrameBuffer.copy();
    }
    const QImage& DrawnAgain(const Traces& traces) {
        FillBlock(FrameBuffer, 0, 0, SceneWidth, SceneHeight, 0xFF00FF00u);
        DrawPosition(traces);
        return FrameBuffer;
    }
    QImage played;
};

TEST_F(TracesTest, APlayedBoardIsDrawnAgainFromItsTraces) {
    const Traces traces = gTraces;
    EXPECT_TRUE(DrawnAgain(traces) == played);
    EXPECT_TRUE(gTraces == traces);

    struct Forgotten {
        const char* what;
        void (*forget)(Traces&);
    } const forgotten[] = {
        {"the hole left", [](Traces& t) { t.hole[3][2].left = false; }},
        {"the rim under the marble", [](Traces& t) { t.hole[3][4].marker = Rim::None; }},
        {"the marker over the token", [](Traces& t) { t.hole[5][2].markerOnTop = false; }},
        {"the marker's letter frame", [](Traces& t) { t.hole[5][2].markerLetter = 2; }},
        {"the letter's frame", [](Traces& t) { t.hole[5][2].letter = 3; }},
        {"the formed marble", [](Traces& t) { t.formed[SideTeal][5] = false; }},
        {"the moved bar", [](Traces& t) { t.barMoved[SideGold] = false; }},
    };
    for (const Forgotten& f : forgotten) {
        Traces partial = traces;
        f.forget(partial);
        EXPECT_FALSE(DrawnAgain(partial) == played) << f.what;
    }
}
