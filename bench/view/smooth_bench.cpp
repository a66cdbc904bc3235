// smooth_bench: the smooth look's cost at 3840 x 2160 full screen. A mid-game board (marbles on
// the field, emptied gutter slots, tokens, both dice) is drawn as play draws it, with the record
// kept; then the whole window is drawn smooth from it: once as the first picture at a new size
// (every piece drawn afresh), then as every later whole picture is (a wipe's step, a repaint),
// and then a sparkle's letter as each tick of it draws. The whole picture must take less than
// the shortest step of a wipe (15 ms at the fastest pace), which redraws it all at every step.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include "platform/headless/headless.h"
#include "platform/smooth/smooth_art.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "settings/settings.h"
#include "view/geometry.h"
#include "view/view.h"

namespace {

namespace smooth = platform::smooth;

platform::HeadlessMachine gMachine;
const QSize kScreen(3840, 2160);
const QSize kPicture(platform::WindowWidth, platform::WindowHeight);

void DrawBoard() {
    GameState& g = gGameState;
    g = GameState{};
    for (int t = 0; t < TokenSlots; ++t) g.tokenColumn[t] = g.tokenRow[t] = NoPosition;
    for (int j = 0; j < SelectionSlots; ++j) g.selectionColumn[j] = g.selectionRow[j] = NoPosition;
    g.marbleCount[0] = g.marbleCount[1] = MarblesPerSide;
    g.currentPlayer = SideGold;
    DrawBoardScene();
    FrameReady = 1;
    PaintWindow();
    for (int side = 0; side < 2; ++side) {
        g.currentPlayer = side;
        for (int i = 0; i < 6; ++i) {
            EraseCell(side + 1, 0, 2 * i % GutterSlots);
            DrawMarbleAt(AreaField, (5 * i + 3 * side) % FieldColumns, (3 * i + side) % FieldRows);
        }
    }
    g.currentPlayer = SideGold;
    for (int t = 0; t < 3; ++t) {
        g.tokenColumn[t] = 4 + 3 * t;
        g.tokenRow[t] = 2 + 2 * t;
        DrawTokenSparkle(g.tokenColumn[t], g.tokenRow[t]);
    }
    g.tokenCount = 3;
    SlideDie(SlideIn, SideGold, 3, 0);
    SlideDie(SlideIn, SideGold, 6, 1);
}

void Whole(benchmark::State& state, bool fresh) {
    const smooth::Record* record = smooth::Find(gMachine.WindowPicture());
    const smooth::Fit fit = smooth::FitInto(kScreen, kPicture);
    QImage screen(kScreen, QImage::Format_RGB32);
    smooth::ScenePainter painter;
    for (auto _ : state) {
        if (fresh) painter = smooth::ScenePainter();
        QPainter p(&screen);
        p.translate(fit.area.topLeft());
        painter.Paint(p, record, QRect(QPoint(0, 0), kPicture), fit.scale,
                      smooth::Scheme::Light);
    }
}

void BM_WholeAtANewSize(benchmark::State& state) {
    Whole(state, true);
}
BENCHMARK(BM_WholeAtANewSize)->Unit(benchmark::kMillisecond);

void BM_Whole(benchmark::State& state) {
    Whole(state, false);
}
BENCHMARK(BM_Whole)->Unit(benchmark::kMillisecond);

// One tick of the sparkle: each token's letter composed again and drawn where it lies.
void BM_SparkleTick(benchmark::State& state) {
    const smooth::Fit fit = smooth::FitInto(kScreen, kPicture);
    QImage screen(kScreen, QImage::Format_RGB32);
    smooth::ScenePainter painter;
    for (auto _ : state) {
        TickTokenSparkle();
        const smooth::Record* record = smooth::Find(gMachine.WindowPicture());
        QPainter p(&screen);
        p.translate(fit.area.topLeft());
        for (int t = 0; t < gGameState.tokenCount; ++t) {
            const QRect letter(ColumnX(gGameState.tokenColumn[t]) + 6,
                               RowY(gGameState.tokenRow[t]) - 4, 9, 11);
            painter.Paint(p, record, letter, fit.scale, smooth::Scheme::Light);
        }
    }
}
BENCHMARK(BM_SparkleTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::Install(&gMachine);
    ResetSettings();
    smooth::SetRecording(true);
    CreateGraphics();
    DrawBoard();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ReleaseGraphics();
    return 0;
}
