// The drawing layer: exact bitwise operations, masked drawing, clipping at a sheet's edge,
// empty rectangles, the fonts, and drawing nothing once the graphics are released.
#include <QFontInfo>

#include "rules/game_state.h"
#include "view/view.h"
#include "view/view_fixture.h"

namespace {

using GraphicsTest = ViewTest;

// RGB32 pixels read back with 0xFF in the top byte, so each expected colour below is written with
// that byte set.
QImage Solid(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// XOR and AND each get their own copy of the target, so neither works on the other's result. In
// the first case the colour bytes give 12^00=12, 34^FF=CB, 56^0F=59 for XOR and 00, 34, 06 for
// AND. The two top bytes would cancel to 00 under XOR, yet the result must still read as opaque.
TEST_F(GraphicsTest, ExclusiveOrAndAndAreExactOnTheColourBits) {
    struct Case {
        QRgb target, source, xorResult, andResult;
    } cases[] = {
        {0xFF123456, 0xFF00FF0F, 0xFF12CB59, 0xFF003406},
        {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000},
        {0xFFA5A5A5, 0xFFA5A5A5, 0xFF000000, 0xFFA5A5A5},
    };
    for (const Case& c : cases) {
        QImage source = Solid(3, 3, c.source);
        QImage x = Solid(3, 3, c.target), a = Solid(3, 3, c.target);
        XorBlock(x, 0, 0, 3, 3, source, 0, 0);
        AndBlock(a, 0, 0, 3, 3, source, 0, 0);
        EXPECT_EQ(x.pixel(1, 1), c.xorResult) << std::hex << c.target << " ^ " << c.source;
        EXPECT_EQ(a.pixel(1, 1), c.andResult) << std::hex << c.target << " & " << c.source;
        EXPECT_EQ(x.format(), QImage::Format_RGB32);
    }
}

TEST_F(GraphicsTest, MaskedDrawShowsTheSpriteWhereTheMaskIsBlackAndKeepsTheTargetElsewhere) {
    QImage target = Solid(4, 2, 0xFF3366CC);
    QImage sprite(4, 2, QImage::Format_RGB32);
    // Red follows the column and green the row, so a sprite pixel taken from the wrong place shows
    // as a wrong colour: (3,1) is 30, 21, 200.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) sprite.setPixel(x, y, qRgb(10 * x, 20 * y + 1, 200));
    QImage mask = SyntheticMask();
    DrawMasked(target, 0, 0, 4, 2, sprite, 0, 0, mask, 0, 0);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) {
            // Sprite, mask and target all start at 0,0, so one pair of coordinates serves for all
            // three.
            const QRgb expected = CheckerBlack(x, y) ? sprite.pixel(x, y) : 0xFF3366CC;
            EXPECT_EQ(target.pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(GraphicsTest, SourcePastTheSheetEdgeLeavesTheTargetAndEmptyRectanglesDrawNothing) {
    const QImage sheet = Solid(10, 10, 0xFF00AA00);
    QImage target = Solid(20, 20, 0xFF0000FF);
    // Rows 8 and 9 of the sheet exist, rows 10 to 13 do not.
    CopyBlock(target, 2, 2, 5, 6, sheet, 0, 8);
    // Target row 2 takes sheet row 8 and row 3 takes row 9; row 4 would need sheet row 10 and
    // stays blue.
    EXPECT_EQ(target.pixel(2, 2), 0xFF00AA00u);
    EXPECT_EQ(target.pixel(2, 3), 0xFF00AA00u);
    EXPECT_EQ(target.pixel(2, 4), 0xFF0000FFu);
    // Left of the sheet: nothing there either.
    CopyBlock(target, 10, 10, 4, 1, sheet, -2, 0);
    // Target column 10 stands for sheet column -2, so column 11 (sheet -1) stays blue and column
    // 12 takes sheet column 0. Clipping must not shift the part that remains.
    EXPECT_EQ(target.pixel(11, 10), 0xFF0000FFu);
    EXPECT_EQ(target.pixel(12, 10), 0xFF00AA00u);

    QImage untouched = Solid(20, 20, 0xFF0000FF);
    // The copies above have painted green into the target, so it starts afresh before the whole
    // picture is compared.
    target = untouched.copy();
    CopyBlock(target, 0, 0, 0, 5, sheet, 0, 0);
    CopyBlock(target, 0, 0, 5, 0, sheet, 0, 0);
    XorBlock(target, 0, 0, 0, 20, sheet, 0, 0);
    // The last four numbers are edges, not sizes: left and right are both 5 here, and top and
    // bottom are both 6 in the box below, so each is empty though its other side has length.
    FillBlock(target, 5, 5, 5, 9, 0xFFFF0000);
    DrawBox(target, 0xFFFF0000, 0xFFFF0000, 6, 6, 9, 6);
    EXPECT_EQ(target, untouched);
}

TEST_F(GraphicsTest, BoxHasAOnePixelOutlineAndCoversRightAndBottomExclusive) {
    QImage target = Solid(8, 8, 0xFF000000);
    // The edges 1,1,5,4 cover columns 1 to 4 and rows 1 to 3. The outline takes the outer ring,
    // which leaves columns 2 and 3 of row 2 for the fill colour.
    DrawBox(target, 0xFF111111, 0xFF222222, 1, 1, 5, 4);
    EXPECT_EQ(target.pixel(1, 1), 0xFF111111u);
    EXPECT_EQ(target.pixel(4, 3), 0xFF111111u);
    EXPECT_EQ(target.pixel(2, 2), 0xFF222222u);
    EXPECT_EQ(target.pixel(3, 2), 0xFF222222u);
    EXPECT_EQ(target.pixel(5, 2), 0xFF000000u);
    EXPECT_EQ(target.pixel(2, 4), 0xFF000000u);
}

TEST_F(GraphicsTest, FontsAreBoldSansAtTenAndBoldFixedPitchAtFourteenPixels) {
    ASSERT_NE(NameFont, nullptr);
    ASSERT_NE(CountFont, nullptr);
    // QFontInfo tells which font was really matched, not which was asked for, so a machine without
    // these fonts fails here.
    const QFontInfo name(*NameFont), count(*CountFont);
    EXPECT_EQ(name.pixelSize(), 10);
    EXPECT_TRUE(name.bold());
    EXPECT_FALSE(name.fixedPitch());
    // The condensed bold cut (fonts-dejavu-extra): every machine renders the same names.
    EXPECT_EQ(name.family(), "DejaVu Sans");
    EXPECT_EQ(name.styleName(), "Condensed Bold");
    EXPECT_EQ(count.pixelSize(), 14);
    EXPECT_TRUE(count.bold());
    EXPECT_TRUE(count.fixedPitch());
    EXPECT_EQ(count.family(), "Liberation Mono");
    EXPECT_FALSE(NameFont->styleStrategy() & QFont::PreferAntialias);
    EXPECT_TRUE(NameFont->styleStrategy() & QFont::NoAntialias);
}

TEST_F(GraphicsTest, TextIsCutAtItsRectangleAndDrawnWithoutAntialiasing) {
    QImage target = Solid(60, 20, 0xFFFFFFFF);
    // Ten wide letters need far more than the 25 columns from 5 to 30, so the text must be cut at
    // the right edge.
    DrawTextIn(target, "WWWWWWWWWW", *NameFont, 0xFF000000, 5, 2, 30, 18, AlignTextLeft);
    // Without this a call that drew nothing would pass, since a blank white sheet meets every
    // check in the loop.
    bool inked = false;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) {
            const QRgb p = target.pixel(x, y);
            EXPECT_TRUE(p == 0xFFFFFFFFu || p == 0xFF000000u) << "grey at " << x << "," << y;
            if (p == 0xFF000000u) {
                inked = true;
                EXPECT_TRUE(x >= 5 && x < 30 && y >= 2 && y < 18) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(inked);
}

TEST_F(GraphicsTest, AfterReleaseEveryOperationDrawsNothing) {
    // A side to move, a selected area and a laid token are set up, so the zeros below don't merely
    // come from an empty position.
    gGameState.currentPlayer = 1;
    gGameState.selectedArea = AreaField;
    gGameState.tokenCount = 1;
    gGameState.tokenColumn[0] = 3;
    gGameState.tokenRow[0] = 3;
    // A deep copy, taken before the release, so the comparison at the end also covers what
    // releasing itself does to the window.
    const QImage before = machine.WindowPicture().copy();
    ReleaseGraphics();
    FlightSpec flight{16, 26, 96, 26, 41, 0, 16, 16, 0, 0, 30};
    EXPECT_EQ(DrawBoardScene(), 0);
    EXPECT_EQ(WipeInScene(), 0);
    EXPECT_EQ(EraseCell(AreaField, 2, 2), 0);
    EXPECT_EQ(DrawMarbleAt(AreaField, 2, 2), 0);
    EXPECT_EQ(DrawPlayerBanner(1, Animated), 0);
    EXPECT_EQ(DrawMarbleBar(1, Animated, 10, -1), 0);
    EXPECT_EQ(SlideDie(SlideIn, 1, 3, 0), 0);
    EXPECT_EQ(MarkDieUsed(0, 1), 0);
    EXPECT_EQ(AnimateFlight(flight), 0);
    EXPECT_EQ(AnimateCaptureBurst(2, 2), 0);
    EXPECT_EQ(AnimateSinkOrForm(2, 2, Sink), 0);
    EXPECT_EQ(DrawTokenSparkle(3, 3), 0);
    EXPECT_EQ(TickTokenSparkle(), 0);
    EXPECT_EQ(ShowSelectionCursor(AreaField, 0, 0), 0);
    EXPECT_EQ(TickSelectionCursor(), 0);
    EXPECT_EQ(HideSelectionCursor(), 0);
    EXPECT_EQ(ShowDestinationMarkers(ShowRings), 0);
    EXPECT_EQ(AnimatePressedMarker(), 0);
    // This call's result isn't checked; only the picture and the counts below speak for it.
    DrawRestingMarker();
    EXPECT_EQ(PaintWindow(), 0);
    EXPECT_EQ(ShowScore(1, 100), 0);
    EXPECT_EQ(machine.WindowPicture(), before);
    // An unchanged picture alone would not show an animation that still ran through its delays or
    // presented the same frame again; the two counts do.
    EXPECT_EQ(machine.WaitCount(), 0u);
    EXPECT_EQ(machine.PresentCount(), 0u);
}

}  // namespace
