// The sprites as the drawing code names them (resources/sheet_layout.h says where each
// lies on its sheet), and a few places on the screen that more than one drawing file needs.
#pragma once

#include "resources/sheet_layout.h"
#include "rules/game_state.h"
#include "view/geometry.h"

// The drawing code names the sprites without their namespace.
using namespace sheet;
using SheetPoint = sheet::Point;

// The rules' press rectangle is the marker's picture.
static_assert(MarkerWidth == MarkerRectWidth && MarkerHeight == MarkerRectHeight,
              "a destination marker is as large as the rectangle its release must hit");

// The marker strip (MarkerStrip) holds the ring frames and, below them, the resting marker.
constexpr int MarkerRestingRow = MarkerFrameCount * MarkerHeight;

constexpr SheetPoint CellBackgroundOf(int row) {
    return row == 0 ? CellBackgroundTop : CellBackground;
}
