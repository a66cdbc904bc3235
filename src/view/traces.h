// What play leaves on the board's picture that the position does not hold: how each hole and
// gutter slot was last drawn. A hole a marble has left shows the cell's background rather
// than the new board's hole; a resting marker stays until the hole is drawn again, and its
// rim (it is wider and taller than the cell) even after that; a token letter keeps the frame
// it was drawn in, and the part of it a marker carries the frame of that marker; a marble
// that formed in its gutter stands on the slot's background; a marble bar that has moved
// ends a pixel shorter than one drawn still.
//
// The drawing keeps the board's traces as it draws (gTraces). They are a plain value: taken
// with the position, they draw that picture again pixel for pixel (DrawPosition).
#pragma once

#include <cstdint>

#include "rules/position.h"

enum class Rim : uint8_t { None, Plain, Rings };

struct HoleTrace {
    bool left = false;          // a marble has left the hole (or sunk into it)
    uint8_t letter = 0;         // the frame its token's letter was drawn in
    Rim marker = Rim::None;     // the last resting marker drawn on it
    bool markerOnTop = false;   // ... since the cell was last drawn whole (else its rim only)
    uint8_t markerLetter = 0;   // the frame of the letter's lower part in that marker
    bool operator==(const HoleTrace&) const = default;
};

struct Traces {
    HoleTrace hole[FieldColumns][FieldRows];
    bool formed[2][GutterSlots] = {};  // the slot's marble formed there
    bool barMoved[2] = {};             // the side's marble bar was last drawn moving
    bool operator==(const Traces&) const = default;
};

// The board's traces as it is drawn now; a new scene has none.
extern Traces gTraces;
