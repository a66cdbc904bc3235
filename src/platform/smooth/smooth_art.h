// The smooth look: every piece of the game's art as shapes (circles, ovals, arcs, paths and
// gradients) drawn anti-aliased at whatever size the window asks for, in a light and a dark
// scheme, and the painter that draws a scene record (scene_record.h) with them.
//
// The shapes follow the pixel art's own geometry (a marble's centre and radius in its cell, the
// hole's oval, the hoop's arch, the letter's strokes), so that at any size each piece covers
// what its sprite covers, scaled.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/smooth/scene_record.h"

class QPainter;

namespace platform::smooth {

enum class Scheme : uint8_t { Light, Dark };

// The capture burst's specks: the direction each flies in (radians), its speed and life (parts
// of the burst's reach and length) and its size (pixels). The pixel art and the smooth look
// scatter the same ones.
struct BurstSpeck {
    double angle, speed, life, size;
};
const std::vector<BurstSpeck>& BurstSpecks();

// The size of one frame of a piece, in picture pixels.
QSize FrameSize(Art art);

// Draws one frame of a piece with its top-left at the painter's origin, one unit a picture pixel.
void DrawArt(QPainter& painter, Art art, int side, int frame, Scheme scheme);

// The colour of a tone (`rgb`: its pixel colour, for Other).
QColor ToneColour(Tone tone, QRgb rgb, Scheme scheme);
// What lies around the picture: the status strip's colour.
QColor MarginColour(Scheme scheme);

// Draws records at one scale, keeping each piece drawn once for that scale.
class ScenePainter {
  public:
    // Draws what `record` shows on the picture pixels `area` with `painter`, whose (0, 0) is
    // the picture's top-left in device pixels, `scale` device pixels to a picture pixel.
    // Nothing outside the device pixels of `area` (ToDevice) is drawn; the painter's clip is
    // left as it was. A null record draws the ground.
    void Paint(QPainter& painter, const Record* record, const QRect& area, double scale,
               Scheme scheme);

    // The device rectangle of a rectangle of picture pixels at a scale: edges are rounded to
    // the nearest device pixel, so neighbouring rectangles meet without a gap.
    static QRect ToDevice(const QRect& picture, double scale);
    // The picture pixels a device rectangle touches.
    static QRect ToPicture(const QRect& device, double scale);

    // How many pieces are kept drawn now.
    int CachedPieces() const { return static_cast<int>(cache_.size()); }

  private:
    const QImage& PieceImage(Art art, int side, int frame, double scale, Scheme scheme);

    double cacheScale_ = 0;
    Scheme cacheScheme_ = Scheme::Light;
    std::map<std::tuple<int, int, int>, QImage> cache_;
};

// The scale and place at which a picture of `picture` pixels fills a canvas of `canvas` device
// pixels as far as it can, centred.
struct Fit {
    double scale;
    QRect area;  // the picture's device pixels on the canvas
};
Fit FitInto(QSize canvas, QSize picture);

// A whole canvas: the record's picture of `picture` pixels drawn smooth where FitInto places
// it, on the margin's colour.
QImage PaintCanvas(ScenePainter& painter, const Record* record, QSize picture, QSize canvas,
                   Scheme scheme);

}  // namespace platform::smooth
