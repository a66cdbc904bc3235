// The graph of a game's chances, drawn at two zooms: each turn's chance where its turn and
// chance put it, the line between them, the marked turn's dot, and nothing where no line is.
#include "view/chance_graph.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace {

// The fixture gives the application the labels' font needs.
class ChanceGraph : public ViewTest {};

TEST_F(ChanceGraph, EachTurnWhereItsChanceIsAtEveryZoom) {
    const double gold[] = {0.5, 0.9, 0.2, 0.6, 0.6};
    const bool marked[] = {false, false, true, false, false};
    constexpr int count = 5;
    for (const int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        const QImage picture = graph::Draw(gold, marked, count, zoom);
        ASSERT_EQ(picture.width(), graph::Width * zoom);
        ASSERT_EQ(picture.height(), graph::Height * zoom);
        auto at = [&](int x, int y) { return picture.pixel(x, y) | 0xFF000000u; };
        for (int i = 0; i < count; ++i) {
            const int x = graph::TurnX(i, count, zoom);
            const int y = graph::ChanceY(gold[i], zoom);
            EXPECT_EQ(at(x, y), marked[i] ? graph::Mark : graph::Line) << "turn " << i;
        }
        // Halfway along a level stretch, and half a marble's height above and below it.
        const int midX = (graph::TurnX(3, count, zoom) + graph::TurnX(4, count, zoom)) / 2;
        const int y = graph::ChanceY(0.6, zoom);
        EXPECT_EQ(at(midX, y), graph::Line);
        EXPECT_EQ(at(midX, y - 10 * zoom), graph::Background);
        EXPECT_EQ(at(midX, y + 10 * zoom), graph::Background);
        // The even chance runs across where the line is not.
        EXPECT_EQ(at(midX, graph::ChanceY(0.5, zoom)), graph::Even);
        // Turn 1 stands at 90 %, not at 70 %.
        EXPECT_EQ(at(graph::TurnX(1, count, zoom), graph::ChanceY(0.7, zoom)),
                  graph::Background);
        // The first turn on the left axis, the last at the right end.
        EXPECT_EQ(graph::TurnX(0, count, zoom), graph::Left * zoom);
        EXPECT_EQ(graph::TurnX(count - 1, count, zoom), (graph::Width - graph::Right) * zoom);
    }
}

// Beside a dark board the graph is dark too; the turn chosen in the table stands as a line
// from top to bottom, under the chances.
TEST_F(ChanceGraph, DarkColoursAndTheChosenTurn) {
    const double gold[] = {0.5, 0.9, 0.2};
    const bool marked[] = {false, false, true};
    for (const int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        const QImage picture = graph::Draw(gold, marked, 3, zoom, graph::Dark, 1);
        auto at = [&](int x, int y) { return picture.pixel(x, y) | 0xFF000000u; };
        const int x = graph::TurnX(1, 3, zoom);
        EXPECT_EQ(at(x, graph::ChanceY(0.9, zoom)), graph::Dark.line);
        EXPECT_EQ(at(graph::TurnX(2, 3, zoom), graph::ChanceY(0.2, zoom)), graph::Dark.mark);
        EXPECT_EQ(at(x, graph::ChanceY(0.3, zoom)), graph::Dark.chosen);
        EXPECT_EQ(at(x + 10 * zoom, graph::ChanceY(0.95, zoom)), graph::Dark.background);
    }
}

// The scale is written as the caller's language writes a percentage: a wider "50 %" reaches
// further left than "50%", and nothing right of the axis changes with it.
TEST_F(ChanceGraph, ScaleLabelsAsGiven) {
    const double gold[] = {0.5, 0.7};
    const char* const spaced[3] = {"0 %", "50 %", "100 %"};
    const QImage plain = graph::Draw(gold, nullptr, 2, 1);
    const QImage written = graph::Draw(gold, nullptr, 2, 1, graph::Light, -1, spaced);
    auto leftmostInk = [](const QImage& picture, int y) {
        for (int x = 0; x < graph::Left; ++x) {
            if ((picture.pixel(x, y) | 0xFF000000u) != graph::Background) return x;
        }
        return graph::Left;
    };
    int plainInk = graph::Left;
    int writtenInk = graph::Left;
    const int mid = graph::ChanceY(0.5, 1);
    for (int y = mid - 5; y <= mid + 5; ++y) {
        plainInk = std::min(plainInk, leftmostInk(plain, y));
        writtenInk = std::min(writtenInk, leftmostInk(written, y));
    }
    EXPECT_LT(writtenInk, plainInk);
    EXPECT_EQ(plain.copy(graph::Left + 1, 0, graph::Width - graph::Left - 1, graph::Height),
              written.copy(graph::Left + 1, 0, graph::Width - graph::Left - 1, graph::Height));
}

}  // namespace
