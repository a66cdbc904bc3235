// The smooth look drawn from what the view draws: a position in the middle of a game, drawn the
// way play draws it, shown at several window sizes; and the Classic pixels it leaves alone.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>

#include "platform/headless/headless.h"
#include "platform/smooth/smooth_art.h"
#include "resources/sheet_layout.h"
#include "rules/board_text.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "settings/settings.h"
#include "view/geometry.h"
#include "view/traces.h"
#include "view/view.h"

namespace smooth = platform::smooth;

namespace {

// clang-format off
const char* const kBoard[FieldRows] = {
    "G .....T......... T",
    ". ..G...*........ T",
    "G ...........T... .",
    ". .G....T........ T",
    "G ......*...G.... T",
    "G .....G......... .",
    ". ...*.....T..... T",
    "G .........G..... T",
    "G ..T............ .",
    "G ............... T",
};
// clang-format on

class SmoothScene : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "view_smooth_tests";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
    void SetUp() override {
        platform::Install(&machine_);
        ResetSettings();
        gGameState = GameState{};
        ASSERT_TRUE(LoadBoard(kBoard));
        gGameState.currentPlayer = SideGold;
    }
    void TearDown() override {
        ReleaseGraphics();
        smooth::SetRecording(false);
    }

    // The board the way play leaves it: gutters emptied where the board has no marble,
    // marbles drawn where it has them, tokens laid, dice rolled.
    void DrawPosition() {
        CreateGraphics();
        DrawBoardScene();
        WipeInScene();
        FrameReady = 1;
        const int rolled[2] = {3, 5};
        DrawPositionOnScene(rolled);
    }

    platform::HeadlessMachine machine_;
};

// How far a pixel is from being of a side's glass: positive inside a marble of that side.
int SideHue(QRgb pixel, int side) {
    return side == SideGold ? qRed(pixel) - qBlue(pixel) : qGreen(pixel) - qRed(pixel);
}

TEST_F(SmoothScene, EveryMarbleAndHoleLiesWhereTheClassicSceneHasItScaledAtEverySize) {
    smooth::SetRecording(true);
    DrawPosition();
    const smooth::Record* record = smooth::Find(machine_.WindowPicture());
    ASSERT_NE(record, nullptr);
    const QSize picture(platform::WindowWidth, platform::WindowHeight);
    struct Size {
        const char* name;
        QSize canvas;
    };
    const Size sizes[] = {{"1x", {489, 254}},
                          {"1.5x", {734, 381}},
                          {"2x", {978, 508}},
                          {"4x", {1956, 1016}},
                          {"3840 x 2160", {3840, 2160}}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.name);
        smooth::ScenePainter painter;
        const QImage shown =
            smooth::PaintCanvas(painter, record, picture, size.canvas, smooth::Scheme::Light);
        const smooth::Fit fit = smooth::FitInto(size.canvas, picture);
        const double s = fit.scale;
        auto at = [&](double x, double y) {
            return shown.pixel(fit.area.left() + static_cast<int>(std::floor(x * s)),
                               fit.area.top() + static_cast<int>(std::floor(y * s)));
        };
        // The window fills as far as it can and the rest is the margin's colour.
        EXPECT_TRUE(fit.area.width() == size.canvas.width() ||
                    fit.area.height() == size.canvas.height());
        if (fit.area.top() > 0) {
            EXPECT_EQ(shown.pixel(0, 0), smooth::MarginColour(smooth::Scheme::Light).rgb());
        }

        const QRgb panel = smooth::ToneColour(smooth::Tone::Panel, 0, smooth::Scheme::Light).rgb();
        for (int column = 0; column < FieldColumns; ++column) {
            for (int row = 0; row < FieldRows; ++row) {
                SCOPED_TRACE(testing::Message() << "cell " << column << "," << row);
                const int cell = gGameState.field[column][row];
                // Between two holes lies the bare panel.
                if (row > 0) {
                    EXPECT_EQ(at(ColumnX(column) + 23.5, RowY(row) - 4), panel);
                }
                if (cell == Empty) {
                    if (HasToken(column, row)) continue;
                    // The pit, darker than the panel around it.
                    EXPECT_LT(qGray(at(ColumnX(column) + 10, RowY(row) + 2)), qGray(panel) - 60);
                    continue;
                }
                // The marble's disc spans 13 pixels across its centre, 3 pixels into the cell:
                // its edges lie where the Classic disc's do, scaled, within a pixel each side.
                const int side = cell - 1;
                const double cy = RowY(row) - 5 + 6.5;
                const double cx = ColumnX(column) + 9.5;
                ASSERT_GT(SideHue(at(cx, cy), side), 40);
                const int y = fit.area.top() + static_cast<int>(std::floor(cy * s));
                int left = fit.area.left() + static_cast<int>(std::floor(cx * s));
                int right = left;
                while (SideHue(shown.pixel(left - 1, y), side) > 25) --left;
                while (SideHue(shown.pixel(right + 1, y), side) > 25) ++right;
                const double tolerance = 1.0 + 0.2 * s;
                EXPECT_NEAR(left - fit.area.left(), (cx - 6.5) * s, tolerance);
                EXPECT_NEAR(right + 1 - fit.area.left(), (cx + 6.5) * s, tolerance);
            }
        }
    }
}

TEST_F(SmoothScene, KeepingTheRecordLeavesEveryClassicPixelAsItWas) {
    DrawPosition();
    const QImage window = machine_.WindowPicture().copy();
    const QImage frame = FrameBuffer.copy();
    ReleaseGraphics();
    machine_.WindowPicture().fill(platform::WindowBackground);
    ASSERT_TRUE(LoadBoard(kBoard));
    smooth::SetRecording(true);
    DrawPosition();
    EXPECT_EQ(machine_.WindowPicture(), window);
    EXPECT_EQ(FrameBuffer, frame);
}

TEST_F(SmoothScene, PassingFramesAndTheirUndoingShowInTheRecord) {
    smooth::SetRecording(true);
    DrawPosition();
    const QSize picture(platform::WindowWidth, platform::WindowHeight);
    const QSize canvas(978, 508);
    smooth::ScenePainter painter;
    const QImage still = smooth::PaintCanvas(painter, smooth::Find(machine_.WindowPicture()),
                                             picture, canvas, smooth::Scheme::Dark);
    // A capture's burst over an empty hole ends on the bare hole; a selection's cursor comes
    // and goes: the smooth picture afterwards is the one before, to the pixel.
    AnimateCaptureBurst(0, 2);
    gGameState.selectedArea = AreaField;
    gGameState.selectionColumn[0] = 3;
    gGameState.selectionRow[0] = 1;
    ShowSelectionCursor(AreaField, 3, 1);
    const QImage selected = smooth::PaintCanvas(painter, smooth::Find(machine_.WindowPicture()),
                                                picture, canvas, smooth::Scheme::Dark);
    EXPECT_NE(selected, still);
    HideSelectionCursor();
    const QImage after = smooth::PaintCanvas(painter, smooth::Find(machine_.WindowPicture()),
                                             picture, canvas, smooth::Scheme::Dark);
    EXPECT_EQ(after, still);
}

// Undo draws the picture again from the position and the board's traces: the smooth look
// paints it as it painted the picture play drew.
TEST_F(SmoothScene, ThePictureDrawnAgainFromItsTracesPaintsAsBefore) {
    smooth::SetRecording(true);
    gGameState.rolled[0] = gGameState.die[0] = 3;
    gGameState.rolled[1] = gGameState.die[1] = 5;
    DrawPosition();
    gGameState.selectedArea = AreaField;
    gGameState.selectionColumn[0] = 3;
    gGameState.selectionRow[0] = 1;
    gGameState.selectionColumn[3] = 5;
    gGameState.selectionRow[3] = 1;
    ShowSelectionCursor(AreaField, 3, 1);
    ShowDestinationMarkers(ShowRings);
    const QSize picture(platform::WindowWidth, platform::WindowHeight);
    const QSize canvas(978, 508);
    smooth::ScenePainter painter;
    const QImage played = smooth::PaintCanvas(painter, smooth::Find(machine_.WindowPicture()),
                                              picture, canvas, smooth::Scheme::Dark);
    const Traces traces = gTraces;
    ::DrawPosition(traces);
    smooth::ScenePainter again;
    EXPECT_EQ(smooth::PaintCanvas(again, smooth::Find(machine_.WindowPicture()), picture, canvas,
                                  smooth::Scheme::Dark),
              played);
}

TEST_F(SmoothScene, FlightsThatPassOverTheBoardLeaveItsRecordAsItWas) {
    // Each frame of a flight is taken back by the picture it covered; however many fly, the
    // window's record says no more than before.
    smooth::SetRecording(true);
    DrawPosition();
    const std::size_t before = smooth::Find(machine_.WindowPicture())->ops.size();
    for (int flight = 0; flight < 40; ++flight) {
        const int row = flight % FieldRows;
        FlightSpec spec{};
        spec.fromX = ColumnX(flight % 5) + 3;
        spec.fromY = RowY(row) - 5;
        spec.toX = ColumnX(14 - flight % 5) + 3;
        spec.toY = RowY(9 - row) - 5;
        spec.spriteX = sheet::FlyingMarble(flight % 2).x;
        spec.spriteY = sheet::FlyingMarble(flight % 2).y;
        spec.width = spec.height = sheet::FlyingMarbleSize;
        spec.maskX = sheet::FlyingMarbleMask.x;
        spec.maskY = sheet::FlyingMarbleMask.y;
        spec.delay = 30;
        AnimateFlight(spec);
    }
    EXPECT_LE(smooth::Find(machine_.WindowPicture())->ops.size(), before);
}

}  // namespace
