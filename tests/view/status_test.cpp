// The status strip: the banner sweep, scores, the marble bars' coloured columns, the dice
// slides and the face the FrameBuffer keeps.
#include <cstring>

#include "rules/game_state.h"
#include "settings/settings.h"
#include "view/view.h"
#include "view/view_fixture.h"

namespace {

using StatusTest = ViewTest;

QRgb Pieces(int x, int y) {
    return SheetColour(PiecesTag, x, y);
}

// Columns of the banner's bottom outline row that show the side's active outline.
int SweptColumns(const QImage& picture, int side) {
    // Gold's banner starts at column 6 and Teal's 277 further right, at 283. Row 246 is the
    // outline's bottom row, which holds no text that could disturb the count.
    const int x = 6 + 277 * side;
    const QRgb pen = side == 0 ? PenGold : PenTeal;
    int n = 0;
    for (int c = 0; c < 200; ++c) n += picture.pixel(x + c, 246) == pen;
    return n;
}

// Width of a marble bar's coloured part: one past the last column of row 5 in the side's
// colours (the idle part holds only idle colours, its text included).
int ColouredColumns(const QImage& picture, int side) {
    // The bars start at columns 12 and 276 and are 201 wide. Row 17 is five below their top row,
    // 12.
    const int x = 12 + 264 * side;
    const QRgb pen = side == 0 ? PenGold : PenTeal, fill = side == 0 ? FillGold : FillTeal;
    int w = 0;
    for (int c = 0; c < 201; ++c) {
        const QRgb p = picture.pixel(x + c, 17);
        // Keeping the last match instead of counting matches means that pixels of another colour
        // inside the coloured part do not make it look narrower.
        if (p == pen || p == fill) w = c + 1;
    }
    return w;
}

TEST_F(StatusTest, BannerOfTheSideToMoveSweepsInOverTwentyOneStepsOfTenPixels) {
    gGameState.currentPlayer = 1;
    FillBoth(0xFF000000u);
    RecordFrames();
    EXPECT_EQ(DrawPlayerBanner(1, Animated), 1);
    ASSERT_EQ(shots.size(), 21u);
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(shots[i].ms, 15u / 2u);
        EXPECT_EQ(SweptColumns(shots[i].window, 1), 10 * i) << "step " << i;
    }
    EXPECT_EQ(SweptColumns(FrameBuffer, 1), 200);
    // The name and score took the active colour where the sweep passed: no grey text is left.
    bool ink = false;
    for (int y = 228; y < 246; ++y) {
        for (int x = 283 + 21; x < 283 + 195; ++x) {
            EXPECT_NE(FrameBuffer.pixel(x, y), PenIdle) << x << "," << y;
            ink = ink || FrameBuffer.pixel(x, y) == PenTeal;
        }
    }
    EXPECT_TRUE(ink);
}

TEST_F(StatusTest, StillBannerOfTheSideToMoveIsColouredAtOnceAndWaitsOnce) {
    gGameState.currentPlayer = 0;
    FillBoth(0xFF000000u);
    const QImage window = machine.WindowPicture().copy();
    RecordFrames();
    DrawPlayerBanner(0, Still);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].ms, 7u);
    EXPECT_EQ(SweptColumns(FrameBuffer, 0), 200);
    EXPECT_EQ(machine.WindowPicture(), window);
}

TEST_F(StatusTest, BannerOfTheOtherSideIsIdleAndNeverWaits) {
    gGameState.currentPlayer = 0;
    FillBoth(0xFF000000u);
    DrawPlayerBanner(1, Still);
    EXPECT_EQ(Window(283, 246), 0xFF000000u);  // still: the FrameBuffer only
    DrawPlayerBanner(1, Animated);
    EXPECT_EQ(machine.WaitCount(), 0u);
    for (const QImage* p : {&FrameBuffer, &machine.WindowPicture()}) {
        EXPECT_EQ(SweptColumns(*p, 1), 0);
        EXPECT_EQ(p->pixel(283, 246), PenIdle);
        EXPECT_EQ(p->pixel(283 + 164, 228), FillIdle);  // its score is idle too
    }
}

TEST_F(StatusTest, LongNameIsCoveredByTheScoreBox) {
    gGameState.currentPlayer = 1;
    SetPlayerName(0, "WWWWWWWWWWWWWW");
    DrawPlayerBanner(0, Still);
    bool inkBeforeScore = false;
    for (int y = 228; y < 245; ++y) {
        for (int x = 6 + 150; x < 6 + 164; ++x)
            inkBeforeScore |= FrameBuffer.pixel(x, y) == PenIdle;
        // The score "0" sits at the right of its box; the box's left part is bare.
        for (int x = 6 + 164; x < 6 + 180; ++x)
            ASSERT_EQ(FrameBuffer.pixel(x, y), FillIdle) << x << "," << y;
    }
    EXPECT_TRUE(inkBeforeScore);
}

TEST_F(StatusTest, TealShowsTheComputerIconOnlyWhenTheComputerPlays) {
    for (int computer : {0, 1}) {
        gSettings.ComputerPlayer = computer;
        DrawPlayerBanner(0, Still);
        DrawPlayerBanner(1, Still);
        for (int side = 0; side < 2; ++side) {
            const int iconY = side == 1 && computer ? 91 : 75;
            const int x = 6 + 277 * side + 3, y = 229;
            // Black mask pixels (x + y even on the sheet) show the icon.
            EXPECT_EQ(FrameBuffer.pixel(x + 1, y), Pieces(43, iconY)) << side << computer;
            EXPECT_EQ(FrameBuffer.pixel(x + 6, y + 9), Pieces(48, iconY + 9)) << side << computer;
        }
    }
}

TEST_F(StatusTest, ShowScoreRedrawsTheScoreInTheLookOfTheSide) {
    gGameState.currentPlayer = 1;
    gGameState.score[1] = 200;
    FillBoth(0xFF000000u);
    EXPECT_EQ(ShowScore(1, 300), 1);
    EXPECT_EQ(ShowScore(0, 50), 1);
    // The score shown is the one given; the game's own is the rules' to change.
    EXPECT_EQ(gGameState.score[1], 200);
    for (const QImage* p : {&FrameBuffer, &machine.WindowPicture()}) {
        EXPECT_EQ(p->pixel(447, 228), FillTeal);
        EXPECT_EQ(p->pixel(477, 244), FillTeal);
        EXPECT_EQ(p->pixel(446, 228), 0xFF000000u);
        EXPECT_EQ(p->pixel(478, 244), 0xFF000000u);
        EXPECT_EQ(p->pixel(170, 228), FillIdle);  // Gold is not to move
    }
    EXPECT_EQ(machine.WaitCount(), 0u);
}

TEST_F(StatusTest, StillBarShowsTenPerMarblePlusOneColumn) {
    struct Case {
        int side, count, coloured;
    } cases[] = {{0, 10, 101}, {1, 3, 31}, {0, 0, 0}, {1, 21, 201}, {0, 25, 201}};
    for (const Case& c : cases) {
        FillBoth(0xFF000000u);
        DrawMarbleBar(c.side, Still, c.count, 0);
        EXPECT_EQ(ColouredColumns(FrameBuffer, c.side), c.coloured) << c.count;
        EXPECT_EQ(Window(12 + 264 * c.side, 12), 0xFF000000u);  // FrameBuffer only
    }
    EXPECT_EQ(machine.WaitCount(), 0u);
    // No marbles: all idle, and the "0" in grey.
    DrawMarbleBar(0, Still, 0, 0);
    bool grey = false;
    for (int x = 14; x < 211; ++x) grey |= FrameBuffer.pixel(x, 17) == PenIdle;
    EXPECT_TRUE(grey);
}

TEST_F(StatusTest, AnimatedBarMovesAPixelPerStepAndEndsAtTenPerMarble) {
    struct Case {
        int side, count, delta;
    } cases[] = {{0, 10, -1}, {1, 9, +1}, {1, 1, -1}, {0, 0, +1}};
    for (const Case& c : cases) {
        shots.clear();
        RecordFrames();
        DrawMarbleBar(c.side, Animated, c.count, c.delta);
        ASSERT_EQ(shots.size(), 10u);
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(shots[i - 1].ms, 10u);
            EXPECT_EQ(ColouredColumns(shots[i - 1].window, c.side), 10 * c.count + i * c.delta)
                << c.count << c.delta << " step " << i;
        }
        EXPECT_EQ(ColouredColumns(FrameBuffer, c.side), 10 * (c.count + c.delta));
    }
}

TEST_F(StatusTest, AnimatedBarShowsTheNewNumberFromTheFirstStep) {
    DrawMarbleBar(0, Still, 9, 0);
    const QImage still = FrameBuffer.copy();
    RecordFrames();
    DrawMarbleBar(0, Animated, 10, -1);
    // Right of the coloured part, the first frame equals a still bar of 9 (same number).
    for (int x = 12 + 100; x < 213; ++x)
        for (int y = 12; y < 23; ++y)
            ASSERT_EQ(shots[0].window.pixel(x, y), still.pixel(x, y)) << x << "," << y;
}

TEST_F(StatusTest, DieSlidesInFromBelowTheStripAndStaysInTheFrameBuffer) {
    FillBoth(FillStrip);
    RecordFrames();
    EXPECT_EQ(SlideDie(SlideIn, 1, 3, 1), 1);
    ASSERT_EQ(shots.size(), 15u);
    for (int i = 1; i <= 15; ++i) {
        const int y = 256 - 2 * i;
        const QImage& w = shots[i - 1].window;
        EXPECT_EQ(shots[i - 1].ms, 2u);
        if (y < 254) {
            EXPECT_EQ(w.pixel(246, y), Pieces(20, 40)) << "step " << i;
        }
        if (y + 21 < 254) {
            EXPECT_EQ(w.pixel(246, y + 21), FillStrip) << "step " << i;
        }
    }
    for (int b = 0; b < 21; ++b)
        for (int a = 0; a < 21; ++a)
            ASSERT_EQ(FrameBuffer.pixel(246 + a, 226 + b), Pieces(20 + a, 40 + b));
}

TEST_F(StatusTest, UsedDieSlidesOutDownwardsWhileTheFrameBufferKeepsTheOldFace) {
    FillBoth(FillStrip);
    MarkDieUsed(0, 0);
    const QImage frameBuffer = FrameBuffer.copy();
    RecordFrames();
    SlideDie(SlideOut, 0, UsedDie, 0);
    ASSERT_EQ(shots.size(), 15u);
    for (int i = 1; i <= 13; ++i) {
        EXPECT_EQ(shots[i - 1].window.pixel(222, 226 + 2 * i), Pieces(0, 120)) << "step " << i;
        EXPECT_EQ(shots[i - 1].window.pixel(222, 225 + 2 * i), FillStrip) << "step " << i;
    }
    EXPECT_EQ(FrameBuffer, frameBuffer);
    for (int y = 226; y < 254; ++y)
        for (int x = 222; x < 243; ++x) ASSERT_EQ(Window(x, y), FillStrip) << x << "," << y;
}

// Two opposite corners, 20 pixels apart both on the target and on the sheet, pin down the position
// and the size of the crossed face.
TEST_F(StatusTest, MarkDieUsedCrossesTheDieOnBothTargets) {
    EXPECT_EQ(MarkDieUsed(1, 1), 1);
    for (const QImage* p : {&FrameBuffer, &machine.WindowPicture()}) {
        EXPECT_EQ(p->pixel(246, 226), Pieces(20, 120));
        EXPECT_EQ(p->pixel(266, 246), Pieces(40, 140));
    }
}

}  // namespace
