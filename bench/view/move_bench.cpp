// view_bench: draws one whole move as the rules play it (a shot at a captured marble, its
// burst, the token, the opponent's bar and the score; the marble's flight; a sinkhole that
// swallows it and the mover's bar) on the headless machine, whose waits cost nothing. The
// time measured is the drawing alone; "share" is that time as a part of the move's waits at
// the "Slow Computer" pace, which must stay under 2 %.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>

#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "settings/settings.h"
#include "view/geometry.h"
#include "view/view.h"

namespace {

platform::HeadlessMachine gMachine;

void SetUpBoard() {
    GameState& g = gGameState;
    g = GameState{};
    for (int t = 0; t < TokenSlots; ++t) g.tokenColumn[t] = g.tokenRow[t] = NoPosition;
    for (int j = 0; j < SelectionSlots; ++j) g.selectionColumn[j] = g.selectionRow[j] = NoPosition;
    g.marbleCount[0] = g.marbleCount[1] = MarblesPerSide;
    g.currentPlayer = SideGold;
    DrawBoardScene();
    FrameReady = 1;
    PaintWindow();
}

// Gold's marble in column 2 of row 4 jumps four cells to column 6, over Teal's marble in
// column 4, and lands on a sinkhole.
void PlayMove() {
    GameState& g = gGameState;
    const int row = 4, from = 2, over = 4, to = 6;
    g.tokenCount = 0;
    g.marbleCount[0] = g.marbleCount[1] = MarblesPerSide;
    AnimateFlight({ColumnX(from) + 7, RowY(row) - 7, ColumnX(over) + 7, RowY(row) - 7, 59, 91, 5, 5,
                   22, 14, 40});
    EraseCell(AreaField, over, row);
    AnimateCaptureBurst(over, row);
    g.tokenColumn[0] = over;
    g.tokenRow[0] = row;
    g.tokenCount = 1;
    DrawTokenSparkle(over, row);
    DrawMarbleBar(SideTeal, Animated, g.marbleCount[SideTeal], -1);
    --g.marbleCount[SideTeal];
    g.score[SideGold] += 100;
    ShowScore(SideGold, g.score[SideGold]);
    EraseCell(AreaField, from, row);
    AnimateFlight({ColumnX(from) + 3, RowY(row) - 5, ColumnX(to) + 3, RowY(row) - 5, 41, 0, 16, 16,
                   0, 0, 30});
    DrawMarbleAt(AreaField, to, row);
    AnimateSinkOrForm(to, row, Sink);
    DrawMarbleBar(SideGold, Animated, g.marbleCount[SideGold], -1);
    --g.marbleCount[SideGold];
    // Put the board back for the next round.
    DrawMarbleAt(AreaField, from, row);
    g.currentPlayer = SideTeal;
    DrawMarbleAt(AreaField, over, row);
    g.currentPlayer = SideGold;
}

void BM_WholeMove(benchmark::State& state) {
    gSettings.PaceFactor = 3.0;
    SetUpBoard();
    double drawing = 0;
    uint64_t waited = 0;
    for (auto _ : state) {
        const uint64_t before = gMachine.VirtualTime();
        const auto start = std::chrono::steady_clock::now();
        PlayMove();
        drawing +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        waited += gMachine.VirtualTime() - before;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["drawing_ms"] = drawing / n;
    state.counters["waits_ms"] = static_cast<double>(waited) / n;
    state.counters["share_%"] = 100.0 * drawing / static_cast<double>(waited);
}
BENCHMARK(BM_WholeMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::Install(&gMachine);
    ResetSettings();
    CreateGraphics();
    if (PiecesSheet.isNull() || MaskSheet.isNull() || EffectsSheet.isNull()) {
        std::fprintf(stderr, "view_bench: the sprite sheets are missing\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseGraphics();
    return 0;
}
