// The win chance over a whole game, as a picture a player reads at a glance: Gold's chance
// after each turn as a line from left to right (Teal's is the rest up to the top), the even
// chance as a line across, each turn marked as a mistake as a dot on the line, and the turn
// chosen in the table beside it as a line up and down.
#pragma once

#include <QImage>

namespace graph {

// The picture at zoom 1; every length grows with the zoom.
constexpr int Width = 400;
constexpr int Height = 160;
constexpr int Left = 34;
constexpr int Right = 8;
constexpr int Top = 8;
constexpr int Bottom = 18;

constexpr uint32_t Background = 0xFFFFFFFF;
constexpr uint32_t Axis = 0xFF000000;
constexpr uint32_t Even = 0xFFB0B0B0;
constexpr uint32_t Line = 0xFF7B5F2B;  // Gold's own colour
constexpr uint32_t Mark = 0xFFC00000;
constexpr uint32_t Chosen = 0xFF5B8FD0;

// The colours of the picture: the light ones above, or dark ones beside a dark board.
struct Colours {
    uint32_t background, axis, even, line, mark, chosen;
};
constexpr Colours Light = {Background, Axis, Even, Line, Mark, Chosen};
constexpr Colours Dark = {0xFF1E2023, 0xFFE6E6E6, 0xFF6A6D72, 0xFFE0B858, 0xFFFF6B5E, 0xFF7FAEE8};

// Where turn `turn` of `count` and a chance stand in the picture at `zoom`.
int TurnX(int turn, int count, int zoom);
int ChanceY(double chance, int zoom);

// Gold's chance after each of `count` turns (0 to 1), `marked[i]` for a turn to mark (may be
// null), `chosen` the turn to show as chosen (-1: none). `scale` labels 0, 50 and 100 % in the
// player's language (null: "0%", "50%", "100%").
QImage Draw(const double* gold, const bool* marked, int count, int zoom,
            const Colours& colours = Light, int chosen = -1,
            const char* const* scale = nullptr);

}  // namespace graph
