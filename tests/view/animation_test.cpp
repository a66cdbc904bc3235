// Board animations frame by frame: the repaint rule, the wipe, flights, bursts, sinking and
// forming, the selection cursor, the token sparkle and the destination markers.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "rules/game_state.h"
#include "settings/settings.h"
#include "support/recorder.h"
#include "view/geometry.h"
#include "view/view.h"
#include "view/view_fixture.h"

namespace {

using AnimationTest = ViewTest;

// Sheet pixels name their own place: red is the sheet x, green the sheet y and blue the sheet's
// tag, so one pixel on a target tells which sheet pixel was copied there. FindSprite reads the
// same coding backwards.
QRgb Pieces(int x, int y) {
    return SheetColour(PiecesTag, x, y);
}
QRgb Effects(int x, int y) {
    return SheetColour(EffectsTag, x, y);
}

// A picture whose every pixel names its place (and differs from every sheet colour).
QRgb Coded(int x, int y) {
    // The x needs nine bits, so its high bit goes into blue: x = 488 (0x1E8) gives red 0xE8 and
    // blue 0x81. The y stays below 256 and fits in green.
    return qRgb(x & 0xFF, y, 0x80 | (x >> 8));
}
void FillCoded(QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, Coded(x, y));
}

// Until FrameReady is set, a paint fills the window with FillIdle and returns 0. Afterwards it
// copies the 489 x 254 window area of the FrameBuffer and returns 1.
TEST_F(AnimationTest, PaintWindowCopiesTheFrameBufferOnlyOnceTheFrameIsReady) {
    FillCoded(FrameBuffer);
    machine.WindowPicture().fill(0xFF000000u);
    EXPECT_EQ(PaintWindow(), 0);
    EXPECT_EQ(Window(0, 0), FillIdle);
    EXPECT_EQ(Window(488, 253), FillIdle);
    FrameReady = 1;
    EXPECT_EQ(PaintWindow(), 1);
    EXPECT_EQ(machine.WindowPicture(), FrameBuffer.copy(0, 0, 489, 254));
}

// The rectangle covers columns 100 to 119 and rows 50 to 59. Column 120 and row 60 are therefore
// the first ones outside it and must keep their black, whatever the FrameBuffer holds there.
TEST_F(AnimationTest, RepaintOfARectangleKeepsThePassingFramesOutsideIt) {
    FillCoded(FrameBuffer);
    machine.WindowPicture().fill(0xFF000000u);  // as if a passing frame covered everything
    EXPECT_EQ(PaintWindow(100, 50, 20, 10), 0);
    EXPECT_EQ(Window(100, 50), FillIdle);
    EXPECT_EQ(Window(99, 50), 0xFF000000u);
    FrameReady = 1;
    EXPECT_EQ(PaintWindow(100, 50, 20, 10), 1);
    EXPECT_EQ(Window(100, 50), Coded(100, 50));
    EXPECT_EQ(Window(119, 59), Coded(119, 59));
    EXPECT_EQ(Window(120, 59), 0xFF000000u);
    EXPECT_EQ(Window(119, 60), 0xFF000000u);
}

// --- WipeInScene

struct WipeCase {
    // Direction of the starting offset on each axis: 1 starts right of or below the window, -1
    // left of or above it, 0 leaves that axis still. One of the two is 0 in each case, as the
    // scene slides along one axis.
    int h, v;
    const char* from;
};

class WipeTest : public ViewTest, public ::testing::WithParamInterface<WipeCase> {};

TEST_P(WipeTest, SceneSlidesInOverTheOldPictureThroughTheStatedPositions) {
    const WipeCase c = GetParam();
    // Choose a seed that makes the two draws pick this side.
    uint32_t seed = 1;
    // Tries seeds on a separate generator, drawing in the order the wipe is expected to: first the
    // axis, then the sign, where a draw of 0 means +1 and 1 means -1. "left" (-1, 0), for example,
    // needs the draws 0 and 1. An extra or reordered draw in WipeInScene would make the seed found
    // here pick another side.
    for (;; ++seed) {
        RandomGenerator g{seed};
        const int vertical = g.Below(2) != 0;
        const int sign = 1 - 2 * g.Below(2);
        if ((vertical ? c.v : c.h) == sign && (vertical ? c.h : c.v) == 0) break;
    }
    SeedRandom(seed);
    // Offsets after i of 20 steps, with the fraction cut off: 488 * (20 - i) / 20 across and 253 *
    // (20 - i) / 20 down. Step 1 gives 463.6, so 463, and 240.35, so 240.
    const int fromRight[21] = {488, 463, 439, 414, 390, 366, 341, 317, 292, 268, 244,
                               219, 195, 170, 146, 122, 97,  73,  48,  24,  0};
    const int fromBottom[21] = {253, 240, 227, 215, 202, 189, 177, 164, 151, 139, 126,
                                113, 101, 88,  75,  63,  50,  37,  25,  12,  0};
    FillCoded(FrameBuffer);
    // Blue is 1 here, while a Coded pixel has at least 0x80 in blue, so the old picture cannot be
    // mistaken for the scene.
    const QRgb old = 0xFF000001u;
    machine.WindowPicture().fill(old);
    RecordFrames();
    EXPECT_EQ(WipeInScene(), 1);
    ASSERT_EQ(shots.size(), 21u);
    for (int i = 0; i <= 20; ++i) {
        // Signed position of the scene's corner on the window. At step 1 it is 463 from the right
        // and -463 from the left; the axis that stands still multiplies to 0.
        const int px = c.h * fromRight[i], py = c.v * fromBottom[i];
        const QImage& w = shots[i].window;
        // The scene's visible corners, and the old picture just beyond its edges.
        const int xs[] = {std::max(px, 0), std::min(px + 488, 488)};
        const int ys[] = {std::max(py, 0), std::min(py + 252, 253)};
        for (int x : xs) {
            for (int y : ys) {
                // Skips points that hold no scene. At step 0 from the top py is -253, so the scene
                // lies wholly above the window and ys becomes 0 and -1, neither of which can be
                // compared. The other three sides already show one row or column at step 0.
                if (y >= 0 && y - py < 253) {
                    EXPECT_EQ(w.pixel(x, y), Coded(x - px, y - py)) << c.from << " step " << i;
                }
            }
        }
        if (px > 0) {
            EXPECT_EQ(w.pixel(px - 1, 100), old) << c.from << " step " << i;
        }
        if (px < 0) {
            // A scene 489 columns wide standing at px ends at px + 488, so this is the first
            // column past its right edge: 26 when px is -463.
            EXPECT_EQ(w.pixel(px + 489, 100), old) << c.from << " step " << i;
        }
        if (py > 0) {
            EXPECT_EQ(w.pixel(100, py - 1), old) << c.from << " step " << i;
        }
        if (py < 0) {
            EXPECT_EQ(w.pixel(100, py + 253), old) << c.from << " step " << i;
        }
    }
    // Row 253 of the window is below the scene: only a scene coming from below crosses it as
    // it slides, and with the last step the row takes the FrameBuffer's bottom row.
    for (int i = 0; i < 20 && c.v != 1; ++i) EXPECT_EQ(shots[i].window.pixel(0, 253), old) << i;
    for (int x = 0; x < 489; ++x) ASSERT_EQ(shots[20].window.pixel(x, 253), Coded(x, 253)) << x;
}

INSTANTIATE_TEST_SUITE_P(Sides, WipeTest,
                         ::testing::Values(WipeCase{1, 0, "right"}, WipeCase{-1, 0, "left"},
                                           WipeCase{0, 1, "bottom"}, WipeCase{0, -1, "top"}));

// --- AnimateFlight

// Where the sprite whose sheet corner is (sx, sy) stands on the picture, from any of its
// pixels that show (each names its sheet place), or (-99, -99) when none shows.
std::pair<int, int> FindSprite(const QImage& picture, int sx, int sy) {
    // Takes the first pixel, in row order, that carries the pieces tag and steps back by its
    // offset within the sprite. For corner (41, 15), a pixel coded (44, 17) found at (203, 60)
    // puts the sprite at (200, 58). This also finds a sprite partly cut off at the top, whose y is
    // then negative. Nothing else from the pieces sheet may be on the picture.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qBlue(p) == PiecesTag) return {x - (qRed(p) - sx), y - (qGreen(p) - sy)};
        }
    }
    return {-99, -99};
}

// Every flight of a move starts at the marble's picture in its cell (a gutter's column is not
// read), and the moving marble shows its side's colour.
TEST(FlightSpecs, StartAtTheSourcesPicture) {
    // Puts the whole spec into one string, so that a mismatch prints every field at once.
    auto text = [](const FlightSpec& f) {
        char t[160];
        std::snprintf(t, sizeof t, "from %d,%d to %d,%d sprite %d,%d %dx%d mask %d,%d delay %d",
                      f.fromX, f.fromY, f.toX, f.toY, f.spriteX, f.spriteY, f.width, f.height,
                      f.maskX, f.maskY, f.delay);
        return std::string(t);
    };
    // A shot starts 7 right of its cell's x and a marble 3 right, which from the left gutter's x
    // of 13 gives 20 and 16. Above the row's y they stand 7 and 5 higher: row 3 is at 82, hence 75
    // and 77.
    EXPECT_EQ(text(CaptureShotSpec(AreaLeftGutter, 0, 3, 1, 3)),
              "from 20,75 to 79,75 sprite 59,91 5x5 mask 22,14 delay 40");
    EXPECT_EQ(text(MoveFlightSpec(SideGold, AreaLeftGutter, 0, 3, 3, 3)),
              "from 16,77 to 129,77 sprite 41,0 16x16 mask 0,0 delay 30");
    // Column 15 is passed here and column 0 for the flight from the same gutter below, yet both
    // start from the gutter's x of 456: 456 + 7 = 463 and 456 + 3 = 459.
    EXPECT_EQ(text(CaptureShotSpec(AreaRightGutter, 15, 2, 13, 2)),
              "from 463,58 to 403,58 sprite 59,91 5x5 mask 22,14 delay 40");
    // The marble's sprite row follows the side, 15 rows to each: y 0 for Gold and 15 for Teal.
    EXPECT_EQ(text(MoveFlightSpec(SideTeal, AreaRightGutter, 0, 2, 12, 2)),
              "from 459,60 to 372,60 sprite 41,15 16x16 mask 0,0 delay 30");
    EXPECT_EQ(text(MoveFlightSpec(SideTeal, AreaField, 7, 9, 7, 3)),
              "from 237,179 to 237,77 sprite 41,15 16x16 mask 0,0 delay 30");
    EXPECT_EQ(text(CaptureShotSpec(AreaField, 2, 4, 4, 4)),
              "from 106,92 to 160,92 sprite 59,91 5x5 mask 22,14 delay 40");
    EXPECT_EQ(text(MoveFlightSpec(SideGold, AreaField, 2, 4, 6, 4)),
              "from 102,94 to 210,94 sprite 41,0 16x16 mask 0,0 delay 30");
}

TEST_F(AnimationTest, MarbleFliesInAnArcAboveTheStraightLineAndLeavesTheWindowAsItWas) {
    gGameState.currentPlayer = 1;
    const FlightSpec flight{
        ColumnX(2) + 3, RowY(4) - 5, ColumnX(9) + 3, RowY(4) - 5, 41, 15, 16, 16, 0, 0, 30};
    FillBoth(0xFF101010u);
    machine.WindowPicture().setPixel(200, 60, 0xFF202020u);  // a window-only frame
    // The window now differs from the FrameBuffer by one pixel, so the final comparison holds the
    // flight to the window's own earlier picture; copying the whole FrameBuffer over it would not
    // pass.
    const QImage before = machine.WindowPicture().copy();
    const QImage frameBuffer = FrameBuffer.copy();
    RecordFrames();
    EXPECT_EQ(AnimateFlight(flight), 1);
    ASSERT_EQ(shots.size(), 14u);
    // The arc's height at step i is i * (15 - i): 1 * 14 = 14 at the first step and 7 * 8 = 56 at
    // the top. Steps 0 and 15, the two ends, get no frame, which leaves 14 shots.
    const int rise[14] = {14, 26, 36, 44, 50, 54, 56, 56, 54, 50, 44, 36, 26, 14};
    // From column 2 to column 9 this is 189 / 15 = 12.6 pixels a step. The position is cut to a
    // whole pixel at each step and not accumulated, so step 1 stands at 114.6, shown as 114.
    const double dx = (flight.toX - flight.fromX) / 15.0;
    for (int i = 1; i <= 14; ++i) {
        const auto [x, y] = FindSprite(shots[i - 1].window, 41, 15);
        EXPECT_EQ(x, static_cast<int>(i * dx + flight.fromX)) << "step " << i;
        EXPECT_EQ(y, flight.fromY - rise[i - 1]) << "step " << i;
        // A spec delay of 30 is held as 15 ms a frame.
        EXPECT_EQ(shots[i - 1].ms, 15u);
    }
    EXPECT_EQ(machine.WindowPicture(), before);
    EXPECT_EQ(FrameBuffer, frameBuffer);
}

TEST_F(AnimationTest, FlightDownAColumnKeepsItsXAndFirstClimbsAboveItsStart) {
    const FlightSpec flights[] = {
        {ColumnX(5) + 7, RowY(2) - 7, ColumnX(5) + 7, RowY(8) - 7, 59, 91, 5, 5, 22, 14, 40},
        // From row 0 the arc leaves the window: its y is cut toward zero, not down.
        {ColumnX(1) + 3, RowY(0) - 5, ColumnX(1) + 3, RowY(3) - 5, 41, 0, 16, 16, 0, 0, 30},
    };
    for (const FlightSpec& f : flights) {
        shots.clear();
        FillBoth(0xFF101010u);
        RecordFrames();
        AnimateFlight(f);
        ASSERT_EQ(shots.size(), 14u);
        const double dy = (f.fromY - f.toY) / 15.0;
        for (int i = 1; i <= 14; ++i) {
            // Arc and straight line are added before the single cut to an integer. In the flight
            // from row 0, step 7 gives -56 + 23.8 + 26 = -6.2, which becomes -6, where rounding
            // down would give -7. The shot from row 2 gives -14 + 6.8 + 58 = 50.8 at step 1, so
            // 50, above its start at 58.
            const int y = static_cast<int>((i * i - 15 * i) - i * dy + f.fromY);
            const auto found = FindSprite(shots[i - 1].window, f.spriteX, f.spriteY);
            // A sprite that ends above row 0 leaves no pixel to find, so FindSprite's "none"
            // answer is the right one.
            if (y + f.height <= 0) {
                EXPECT_EQ(found.first, -99) << "step " << i;
                continue;
            }
            EXPECT_EQ(found.first, f.fromX) << "step " << i;
            EXPECT_EQ(found.second, y) << "step " << i;
        }
        EXPECT_LT(FindSprite(shots[0].window, f.spriteX, f.spriteY).second, f.fromY);
    }
}

TEST_F(AnimationTest, FlightAlongRowZeroIsCutOffAtTheWindowsTopEdge) {
    const FlightSpec flight{
        ColumnX(0) + 3, RowY(0) - 5, ColumnX(12) + 3, RowY(0) - 5, 41, 0, 16, 16, 0, 0, 30};
    FillBoth(0xFF101010u);
    const QImage before = machine.WindowPicture().copy();
    RecordFrames();
    AnimateFlight(flight);
    ASSERT_EQ(shots.size(), 14u);
    // At its highest the marble is out of sight; low steps still show it.
    EXPECT_EQ(FindSprite(shots[6].window, 41, 0).first, -99);
    EXPECT_EQ(FindSprite(shots[0].window, 41, 0).second, 26 - 14);
    EXPECT_EQ(machine.WindowPicture(), before);
}

// --- AnimateCaptureBurst

TEST_F(AnimationTest, BurstShowsFramesOneToEightAndEndsOnTheBareHole) {
    Recorder rec;
    const QRgb hole = 0xFF404040u;
    // Hole and window get different colours, which shows that the burst is laid over the
    // FrameBuffer's picture and not over what the window held.
    FrameBuffer.fill(hole);
    machine.WindowPicture().fill(0xFF000000u);
    std::vector<QImage> frames;
    std::vector<int> soundsAtWait;
    machine.SetSnapshotHook([&](uint32_t, const QImage& picture) {
        // One column and one row more than the burst's 27 x 19, so that column 27 can show that
        // nothing is painted past the right edge.
        frames.push_back(picture.copy(122, 58, 28, 20));
        // Notes how many sounds had been played by each wait; a 1 at the first wait means that the
        // sound comes before the first frame is held.
        soundsAtWait.push_back(rec.Count("PlaySoundEffect"));
    });
    EXPECT_EQ(AnimateCaptureBurst(3, 2), 1);  // x = 122, y = 58
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_EQ(rec.CallsNamed("PlaySoundEffect"), std::vector<std::string>{"PlaySoundEffect(163)"});
    EXPECT_EQ(soundsAtWait.front(), 1);
    for (int k = 1; k <= 8; ++k) {
        const QImage& f = frames[k - 1];
        for (int b = 0; b < 19; ++b) {
            // Row in the strip of 19-row frames. The letters of the burst stop at strip row 141,
            // so frame 7, which begins at 133, has only 8 rows left to show, and frame 8, from
            // 152, is the bare hole.
            const int r = 19 * k + b;
            for (int a = 0; a < 27; ++a) {
                QRgb expected = hole;
                if (a < 26 && r < 141 && CheckerBlack(27 + a, r)) expected = Effects(1 + a, r);
                ASSERT_EQ(f.pixel(a, b), expected) << "frame " << k << " at " << a << "," << b;
            }
            EXPECT_EQ(f.pixel(27, b), 0xFF000000u);  // outside the burst
        }
    }
    EXPECT_EQ(frames[7].copy(0, 0, 27, 19), FrameBuffer.copy(122, 58, 27, 19));
}

// --- AnimateSinkOrForm

// Frame k of the sinking strip at (a, b): the marble's top rows, 2k rows lower, down to the
// hole's rim, over the cell background.
QRgb SinkPixel(int side, int row, int k, int a, int b) {
    const int backgroundY = row == 0 ? 112 : 126;
    // The marble is 16 wide, set in by 2, and starts 2k rows down: at k = 3 rows 0 to 5 are
    // background and row 6 shows the marble's top row. At k = 6 a single one of the 13 rows is
    // left to it.
    if (a >= 2 && a < 18 && b >= 2 * k) return Pieces(41 + a - 2, 15 * side + b - 2 * k);
    return Pieces(61 + a, backgroundY + b);
}

TEST_F(AnimationTest, SinkingMarbleGoesDownTwoPixelsAFrameAndReachesTheFrameBufferOnlyAtTheEnd) {
    Recorder rec;
    gGameState.currentPlayer = 0;
    FillBoth(0xFF101010u);
    const QImage frameBuffer = FrameBuffer.copy();
    RecordFrames();
    EXPECT_EQ(AnimateSinkOrForm(6, 3, Sink), 1);  // x = 207, y = 77
    ASSERT_EQ(shots.size(), 7u);
    // Each wait comes before its frame: the first shows nothing yet.
    EXPECT_EQ(shots[0].window.pixel(207, 77), 0xFF101010u);
    // Because the wait precedes the drawing, shot n shows frame n - 1. The seven shots therefore
    // cover frames 0 to 5.
    for (int n = 1; n < 7; ++n) {
        const int k = n - 1;
        for (int b = 0; b < 13; ++b)
            for (int a = 0; a < 20; ++a)
                ASSERT_EQ(shots[n].window.pixel(207 + a, 77 + b), SinkPixel(0, 3, k, a, b))
                    << "frame " << k << " at " << a << "," << b;
        EXPECT_EQ(shots[n].window.pixel(207, 90), 0xFF101010u);  // 13 rows only
        EXPECT_EQ(shots[n].frameBuffer, frameBuffer);
    }
    // The end: the empty cell on both targets, then the sound.
    for (const QImage* p : {&FrameBuffer, &machine.WindowPicture()}) {
        EXPECT_EQ(p->pixel(210, 78), Pieces(64, 127));
        // This is row 13 of the cell picture, which the 13-row frames leave alone. Finding
        // background here shows that the whole 14-row cell was painted at the end.
        EXPECT_EQ(p->pixel(226, 90), Pieces(80, 139));
    }
    EXPECT_EQ(rec.CallsNamed("PlaySoundEffect"), std::vector<std::string>{"PlaySoundEffect(167)"});
}

TEST_F(AnimationTest, FormingMarbleRisesInTheGutterSlotAndIsDrawnThereAtTheEnd) {
    Recorder rec;
    gGameState.currentPlayer = 1;
    FillBoth(0xFF101010u);
    const QImage frameBuffer = FrameBuffer.copy();
    RecordFrames();
    AnimateSinkOrForm(9, 0, Form);  // Teal's gutter slot 0: x = 456, y = 26; the column is ignored
    ASSERT_EQ(shots.size(), 7u);
    for (int n = 1; n < 7; ++n) {
        // Forming runs the same frames backwards, so the shots show k from 6 down to 1 and the
        // marble comes up two pixels a frame.
        const int k = 6 - (n - 1);
        for (int b = 0; b < 13; ++b)
            for (int a = 0; a < 20; ++a)
                ASSERT_EQ(shots[n].window.pixel(456 + a, 26 + b), SinkPixel(1, 0, k, a, b))
                    << "frame " << k << " at " << a << "," << b;
        EXPECT_EQ(shots[n].frameBuffer, frameBuffer);
    }
    // DrawMarbleAt in the slot: Teal's board marble on the row-0 background, both targets.
    for (const QImage* p : {&FrameBuffer, &machine.WindowPicture()}) {
        // The mask decides between neighbours: column 0 is a black mask pixel and shows the
        // marble, column 1 is white and shows the background.
        EXPECT_EQ(p->pixel(456, 26), Pieces(57, 14));
        EXPECT_EQ(p->pixel(457, 26), Pieces(62, 112));
    }
    EXPECT_EQ(rec.Count("PlaySoundEffect"), 0);
}

// --- The selection cursor

class CursorTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        gGameState.selectedArea = AreaField;
        gGameState.selectionColumn[0] = 5;
        gGameState.selectionRow[0] = 3;
        // Window and FrameBuffer start out different, so that a Coded pixel around the hoop proves
        // that the cursor took its background from the window.
        FillCoded(machine.WindowPicture());
        FrameBuffer.fill(0xFF000000u);
    }
    // Frame f of the cursor at (a, b) over the window's picture at showing time.
    QRgb CursorPixel(int f, int a, int b) {
        // Row in the strip of 17-row frames. The mask is read from row 16 on and the hoop from
        // (65, 28) on the pieces sheet; where the mask is white or has ended, the saved window
        // picture shows.
        const int r = 17 * f + b;
        if (16 + r < 100 && CheckerBlack(a, 16 + r)) return Pieces(65 + a, 28 + r);
        return Coded(x + a, y + b);
    }
    void ExpectFrame(const QImage& picture, int f) {
        for (int b = 0; b < 17; ++b)
            for (int a = 0; a < 22; ++a)
                ASSERT_EQ(picture.pixel(x + a, y + b), CursorPixel(f, a, b))
                    << "frame " << f << " at " << a << "," << b;
    }
    const int x = ColumnX(5) - 1, y = RowY(3) - 7;
};

TEST_F(CursorTest, TicksTurnTheHoopThroughFramesZeroToFourOnTheWindowOnly) {
    // A leftover frame number, which showing the cursor must reset: the first tick below has to
    // draw frame 0.
    CursorFrame = 3;
    EXPECT_EQ(ShowSelectionCursor(AreaField, 5, 3), 1);
    ExpectFrame(FrameBuffer, 0);
    ExpectFrame(machine.WindowPicture(), 0);
    // The first tick draws frame 0, the one already showing, and after frame 4 the count wraps to
    // 0. Frame 5 is left out of the turn, being the bare picture that hiding needs.
    for (int f : {0, 1, 2, 3, 4, 0, 1}) {
        EXPECT_EQ(TickSelectionCursor(), 1);
        ExpectFrame(machine.WindowPicture(), f);
    }
    ExpectFrame(FrameBuffer, 0);
    EXPECT_EQ(machine.WaitCount(), 0u);
}

TEST_F(CursorTest, FrameFiveIsTheBarePictureAndHidingPutsItBack) {
    ShowSelectionCursor(AreaField, 5, 3);
    // The mask ends 84 rows into the strip: frame 4 loses its last row, frame 5 is bare.
    for (int a = 0; a < 22; ++a) EXPECT_EQ(CursorFrames.pixel(a, 84), Coded(x + a, y + 16));
    for (int b = 85; b < 102; ++b)
        for (int a = 0; a < 22; ++a)
            ASSERT_EQ(CursorFrames.pixel(a, b), Coded(x + a, y + (b - 85) % 17));
    TickSelectionCursor();
    EXPECT_EQ(HideSelectionCursor(), 1);
    // The FrameBuffer was black before the cursor was shown, yet it too ends with the window's
    // picture, since both targets get the bare frame.
    for (const QImage* p : {&FrameBuffer, &machine.WindowPicture()})
        for (int b = 0; b < 17; ++b)
            for (int a = 0; a < 22; ++a) ASSERT_EQ(p->pixel(x + a, y + b), Coded(x + a, y + b));
}

TEST_F(CursorTest, WithoutASelectionHideAndTickDoNothing) {
    ShowSelectionCursor(AreaField, 5, 3);
    // Clearing the area alone is enough to stop both calls, although slot 0 still names the cell.
    // The frame number must stand still as well.
    gGameState.selectedArea = AreaNone;
    const QImage window = machine.WindowPicture().copy(), frameBuffer = FrameBuffer.copy();
    const int frame = CursorFrame;
    EXPECT_EQ(TickSelectionCursor(), 0);
    EXPECT_EQ(HideSelectionCursor(), 0);
    EXPECT_EQ(CursorFrame, frame);
    EXPECT_EQ(machine.WindowPicture(), window);
    EXPECT_EQ(FrameBuffer, frameBuffer);
}

// --- The token sparkle

class SparkleTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        FillBoth(0xFF303030u);
    }
    void AddToken(int column, int row) {
        gGameState.tokenColumn[gGameState.tokenCount] = column;
        gGameState.tokenRow[gGameState.tokenCount] = row;
        ++gGameState.tokenCount;
    }
    // The letter's top-left pixel (a black mask pixel) shows letter frame f's.
    static QRgb Letter(int f) { return Effects(53, 11 * f); }
    static int LX(int column) { return ColumnX(column) + 6; }
    static int LY(int row) { return RowY(row) - 4; }
};

TEST_F(SparkleTest, LettersPulseOnTheWindowWhileTheFrameBufferKeepsTheirFirstFrame) {
    AddToken(3, 3);
    AddToken(10, 7);
    DrawTokenSparkle(3, 3);
    DrawTokenSparkle(10, 7);
    for (const QImage* p : {&FrameBuffer, &machine.WindowPicture()}) {
        EXPECT_EQ(p->pixel(LX(3), LY(3)), Letter(0));
        EXPECT_EQ(p->pixel(LX(3) + 1, LY(3)), 0xFF303030u);  // white mask pixel
        EXPECT_EQ(p->pixel(LX(3) + 8, LY(3) + 10), Effects(61, 10));
    }
    int shown = 0;
    // The cycle has 13 phases: 0 to 6 show the frame of their own number and 7 to 12 show 12 less
    // the phase. Phases 12 and 0 both show frame 0, which is why 0 comes twice in a row.
    for (int f : {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2}) {
        const uint64_t presents = machine.PresentCount();
        EXPECT_EQ(TickTokenSparkle(), 1);
        EXPECT_EQ(SparkleFrame(), f);
        // Each letter shown, but not where the frame is the one already showing.
        EXPECT_EQ(machine.PresentCount() - presents, f == shown ? 0u : 2u) << f;
        shown = f;
        EXPECT_EQ(Window(LX(3), LY(3)), Letter(f));
        EXPECT_EQ(Window(LX(10), LY(7)), Letter(f));
        EXPECT_EQ(FrameBuffer.pixel(LX(3), LY(3)), Letter(0));
    }
}

TEST_F(SparkleTest, ALetterCoveredOnTheWindowIsDrawnAgainOnItsRepeatedFrame) {
    AddToken(3, 3);
    DrawTokenSparkle(3, 3);
    // Phase 11 shows frame 1; the next two ticks go to phases 12 and 0, both showing frame 0. The
    // second of them would normally present nothing.
    SparklePhase = 11;
    TickTokenSparkle();  // the first frame, then the same again
    ASSERT_EQ(SparkleFrame(), 0);
    FillBlock(machine.WindowPicture(), LX(3), LY(3), LX(3) + 2, LY(3) + 1, 0xFF00FF00u);
    const uint64_t presents = machine.PresentCount();
    TickTokenSparkle();
    EXPECT_EQ(SparkleFrame(), 0);
    EXPECT_EQ(machine.PresentCount() - presents, 1u);
    EXPECT_EQ(Window(LX(3), LY(3)), Letter(0));
    // White in the mask, yet the green is gone here too: the repair puts back the background along
    // with the letter.
    EXPECT_EQ(Window(LX(3) + 1, LY(3)), 0xFF303030u);
}

TEST_F(SparkleTest, PhaseStandsStillWithoutTokensAndGoesOnFromThereAfterwards) {
    SparklePhase = 4;
    const QImage window = machine.WindowPicture().copy();
    EXPECT_EQ(TickTokenSparkle(), 0);
    EXPECT_EQ(TickTokenSparkle(), 0);
    EXPECT_EQ(SparklePhase, 4);
    EXPECT_EQ(machine.WindowPicture(), window);
    AddToken(6, 0);
    DrawTokenSparkle(6, 0);
    // Drawing a token uses the phase as it stands, so the FrameBuffer gets letter frame 4 here
    // instead of frame 0.
    EXPECT_EQ(FrameBuffer.pixel(LX(6), LY(0)), Letter(4));
    EXPECT_EQ(TickTokenSparkle(), 1);
    EXPECT_EQ(SparklePhase, 5);
    EXPECT_EQ(Window(LX(6), LY(0)), Letter(5));
}

// --- Destination markers

class MarkerTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        FillBoth(0xFF303030u);
        // A double: slots 1 and 2 name the same cell; slot 3 is empty; slot 4 holds a token.
        SetSlot(1, 4, 2);
        SetSlot(2, 4, 2);
        SetSlot(4, 8, 5);
        gGameState.tokenColumn[0] = 8;
        gGameState.tokenRow[0] = 5;
        gGameState.tokenCount = 1;
    }
    static void SetSlot(int j, int column, int row) {
        gGameState.selectionColumn[j] = column;
        gGameState.selectionRow[j] = row;
    }
    // A marker picture is 24 x 11 and begins 2 left of and 1 above the hole's own corner.
    static int MX(int column) { return ColumnX(column) - 2; }
    static int MY(int row) { return RowY(row) - 1; }
};

TEST_F(MarkerTest, RevealDarkensInFourWavesOneDestinationAtATimeAndRestsOnTheRing) {
    RecordFrames();
    EXPECT_EQ(ShowDestinationMarkers(ShowRings), 1);
    ASSERT_EQ(shots.size(), 12u);  // 4 frames x 3 filled slots, the double counted twice
    for (int n = 0; n < 12; ++n) {
        // Each wave visits the filled slots in order before the next, darker frame begins: shot 7
        // is frame 2 at slot 2. The empty slot 3 costs no wait.
        const int f = n / 3, slot = n % 3;  // slots 1, 2, 4 in turn
        const int column = slot == 2 ? 8 : 4, row = slot == 2 ? 5 : 2;
        EXPECT_EQ(shots[n].ms, 7u);
        EXPECT_EQ(shots[n].window.pixel(MX(column), MY(row)), Effects(53, 91 + 11 * f)) << n;
        EXPECT_EQ(shots[n].frameBuffer.pixel(MX(column), MY(row)), 0xFF303030u) << n;
    }
    // The first wave has not reached the token cell while the double's waits run.
    EXPECT_EQ(shots[1].window.pixel(MX(8), MY(5)), 0xFF303030u);
    for (const QImage* p : {&FrameBuffer, &machine.WindowPicture()}) {
        EXPECT_EQ(p->pixel(MX(4), MY(2)), Pieces(41, 31));
        EXPECT_EQ(p->pixel(MX(4) + 23, MY(2) + 10), Pieces(64, 41));
        EXPECT_EQ(p->pixel(MX(8), MY(5)), Pieces(41, 31));
        // The token's letter sits in the ring: black mask pixels show it, white keep the ring.
        EXPECT_EQ(p->pixel(MX(8) + 9, MY(5)), Effects(54, 3));
        EXPECT_EQ(p->pixel(MX(8) + 8, MY(5)), Pieces(49, 31));
    }
}

TEST_F(MarkerTest, HidingPutsBackThePlainHoleAndTheTokensLetterFrozenInItsFrame) {
    ShowDestinationMarkers(ShowRings);
    // Sets the clock back so that Waited() leaves out the time of the reveal; hiding itself must
    // take none.
    machine.SetVirtualTime(0);
    SparklePhase = 9;  // letter frame 3 while the markers are built
    EXPECT_EQ(ShowDestinationMarkers(HideRings), 1);
    EXPECT_EQ(Waited(), 0u);
    for (const QImage* p : {&FrameBuffer, &machine.WindowPicture()}) {
        EXPECT_EQ(p->pixel(MX(4), MY(2)), Pieces(59, 130));
        EXPECT_EQ(p->pixel(MX(8), MY(5)), Pieces(59, 130));
        // Phase 9 shows letter frame 12 - 9 = 3, whose rows begin at 33, so letter row 3 is sheet
        // row 36.
        EXPECT_EQ(p->pixel(MX(8) + 9, MY(5)), Effects(54, 36));
        EXPECT_EQ(p->pixel(MX(8) + 9, MY(5) + 1), Pieces(68, 131));  // white mask pixel
    }
}

TEST_F(MarkerTest, NothingIsShownWithShowMovesOffOrWithoutDestinations) {
    const QImage window = machine.WindowPicture().copy(), frameBuffer = FrameBuffer.copy();
    gSettings.ShowMovesOn = 0;
    EXPECT_EQ(ShowDestinationMarkers(ShowRings), 0);
    EXPECT_EQ(ShowDestinationMarkers(HideRings), 0);
    gGameState.pressColumn = 4;
    gGameState.pressRow = 2;
    // The frames are built and a cell is pressed, so that the setting is what stops the animation.
    BuildMarkerFrames(BitmapPiecesSheet, ShowRings, 41, 31);
    EXPECT_EQ(AnimatePressedMarker(), 0);
    gSettings.ShowMovesOn = 1;
    // Starts at 1 because slot 0 is the selected marble, not a destination. With the setting on
    // and no destinations the call still returns 1, but it neither waits nor draws.
    for (int j = 1; j < SelectionSlots; ++j) SetSlot(j, NoPosition, NoPosition);
    EXPECT_EQ(ShowDestinationMarkers(ShowRings), 1);
    EXPECT_EQ(machine.WaitCount(), 0u);
    EXPECT_EQ(machine.WindowPicture(), window);
    EXPECT_EQ(FrameBuffer, frameBuffer);
}

TEST_F(MarkerTest, PressedMarkerRunsThroughTheColouredRingsAndRestsOnTheDarkRed) {
    for (int onToken : {0, 1}) {
        shots.clear();
        gGameState.pressOnToken = onToken;
        gGameState.pressColumn = onToken ? 8 : 4;
        gGameState.pressRow = onToken ? 5 : 2;
        const int x = MX(gGameState.pressColumn), y = MY(gGameState.pressRow);
        BuildMarkerFrames(BitmapPiecesSheet, ShowRings, 41, 31);
        const QImage frameBuffer = FrameBuffer.copy();
        RecordFrames();
        EXPECT_EQ(AnimatePressedMarker(), 1);
        ASSERT_EQ(shots.size(), 4u);
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(shots[f].ms, 12u);
            // The four rings stand 11 rows apart on the pieces sheet, at rows 31, 42, 53 and 64.
            EXPECT_EQ(shots[f].window.pixel(x, y), Pieces(41, 31 + 11 * f));
            // Over a token this pixel belongs to the letter, which keeps its frame while the ring
            // around it changes colour; elsewhere it is the ring's own, at 41 + 9 = 50.
            EXPECT_EQ(shots[f].window.pixel(x + 9, y),
                      onToken ? Effects(54, 3) : Pieces(50, 31 + 11 * f));
        }
        machine.SetSnapshotHook(nullptr);
        DrawRestingMarker();
        // Back to the first ring, on the window alone: the FrameBuffer must come through both the
        // animation and the resting marker unchanged.
        EXPECT_EQ(Window(x, y), Pieces(41, 31));
        EXPECT_EQ(FrameBuffer, frameBuffer);
    }
}

}  // namespace
