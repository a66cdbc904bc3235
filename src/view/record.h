// What the drawing layer tells the smooth look's record (platform/smooth/scene_record.h) about
// each drawing call: the pieces of the sheets by what they show, the colours by what they are
// for. Nothing here changes a pixel, and nothing runs while recording is off.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <cstdint>

#include "platform/smooth/scene_record.h"

namespace record {

// Whether this drawing call is recorded: recording is on, and the call is not a part of
// another one that records itself (a box's two fills, a masked draw's three blocks).
bool On();

// While one lives, the drawing calls made are parts of the caller's own.
class Quiet {
  public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
};

platform::smooth::Tone ToneOf(QRgb colour);

// The block `from` of `source` copied with its top-left at `to`, cut to `clip` on the
// target: a sheet's sprites as pieces (`masked`: over what lies below), any other surface as
// its own record.
void Block(int64_t before, const QImage& target, QPoint to, const QImage& source, const QRect& from,
           const QRect& clip, bool masked);

// A piece the drawing composes by itself rather than by a block of a sheet.
void Piece(const QImage& target, platform::smooth::Art art, int side, int frame, const QRect& place,
           const QRect& clip);

}  // namespace record
