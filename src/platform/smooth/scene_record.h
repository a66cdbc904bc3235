// What was drawn where, in words the smooth look can draw again at any size.
//
// The game composes its picture from blocks: sprites of the sheets, filled rectangles, boxes,
// texts, and copies of one surface onto another (a layer onto the FrameBuffer, the FrameBuffer
// onto the window, the window into a flight's saved picture). Next to the pixels of each
// surface a record keeps the same drawing as a list of operations in the surface's pixels:
// which piece of art at which place, which rectangle in which tone, which text in which box,
// each cut to the part of the surface it may still show on. A copy carries the operations of
// the copied part over, moved and cut, so that the window's record always says what the
// window's picture shows, animations included, and the smooth look draws it from there.
//
// A surface is known by its image's data (its serial number, QImage::cacheKey), so a record
// follows the image however the image is passed around; an image that detaches from shared
// data takes a copy of the record along. Records of images long gone are dropped once the
// records together hold too many operations.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::smooth {

// The pieces of art, one for each sprite of the pixel art (a few frames each).
enum class Art : uint8_t {
    DieFace,        // frame: the pips 1 to 6, 0 the used die; side
    BoardMarble,    // a marble resting in its cell; side
    FlyingMarble,   // a marble in flight; side
    SinkingMarble,  // frame k: the marble 2k pixels down into its hole, cut at the rim; side
    Ring,           // frame 0-3: a destination's ring, dark red to olive
    RevealRing,     // frame 0-3: a ring appearing, light to dark grey
    PlainMarker,    // the hole in the room a ring takes
    PersonIcon,
    ComputerIcon,
    Shot,
    CellBackground,  // frame 0: of row 0 (it continues the top rail), 1: of the other rows
    Hole,
    Cursor,       // frame 0-4: the spinning hoop; 5 bare
    Burst,        // frame 0-8: a capture's specks
    TokenLetter,  // frame 0-6: light to dark
};

// The colours of the picture by what they are for; the smooth look gives each its own shade in
// light and dark.
enum class Tone : uint8_t {
    Ground,  // a new surface before anything is drawn on it
    Frame,
    FrameEdge,
    Teal,
    TealEdge,
    Gold,
    GoldEdge,
    Idle,
    IdleEdge,
    Strip,
    Band,
    Line,
    Panel,
    PanelEdge,
    Other,  // any other colour: drawn as it is
};

enum class TextFont : uint8_t { Name, Count };
enum class TextAlign : uint8_t { Left, Centre, Right };

struct Op {
    enum class Kind : uint8_t { Fill, Box, Piece, Text, Pixels };
    Kind kind = Kind::Fill;
    // The drawing call it came from: copies keep it, so that a picture put back where it was
    // taken from is known for what is there already.
    uint64_t id = 0;
    // Where the operation may still show, in the surface's pixels.
    QRect clip;
    // Fill and Box: the rectangle; Text: its box; Piece: the whole frame's place; Pixels: where
    // the picture's top-left lands and its size.
    QRect rect;
    Tone fill = Tone::Other;
    Tone edge = Tone::Other;
    QRgb fillRgb = 0;
    QRgb edgeRgb = 0;
    // Piece
    Art art = Art::Hole;
    uint8_t side = 0;
    uint8_t frame = 0;
    bool opaque = true;  // covers its clip wholly: what lies below it there is gone
    // Text
    TextFont font = TextFont::Name;
    TextAlign align = TextAlign::Left;
    std::shared_ptr<const std::string> text;
    // Pixels: a picture that came from an image without a record, drawn as it is.
    QImage pixels;
};

struct Record {
    std::vector<Op> ops;  // in drawing order
    // Passing frames leave pieces of what they covered when they are taken back; once there
    // are this many operations, those hidden by later ones are forgotten.
    std::size_t compactAt = 1024;
};

// Whether drawing is recorded. Off unless a machine that can show the smooth look turns it on.
bool Recording();
void SetRecording(bool on);

// The key of an image's data, as it is now (0 for a null image).
int64_t KeyOf(const QImage& image);

// The record of an image (nullptr when it has none).
const Record* Find(const QImage& image);

// Everything below is called right after the pixels were drawn, with the target's key from
// before the drawing (an image that detached takes its record along).

// A new surface in one colour, its record started afresh.
void Fresh(const QImage& surface);
// A rectangle in one tone (`rgb`: the pixel colour).
void Fill(int64_t before, const QImage& target, const QRect& rect, Tone tone, QRgb rgb);
// A box: its edge and its inside.
void Box(int64_t before, const QImage& target, const QRect& rect, Tone edge, QRgb edgeRgb,
         Tone fill, QRgb fillRgb);
// A piece of art whose whole frame lies at `place`, shown within `clip`.
void Piece(int64_t before, const QImage& target, Art art, int side, int frame, const QRect& place,
           const QRect& clip, bool opaque);
// One line of text in its box, cut to `clip`.
void Text(int64_t before, const QImage& target, const std::string& text, TextFont font,
          TextAlign align, Tone tone, QRgb rgb, const QRect& box, const QRect& clip);
// The part `from` of `source` copied with its top-left at `to` on the target (`from` already
// cut to both images). A source without a record is kept as its pixels.
void Copy(int64_t before, const QImage& target, QPoint to, const QImage& source, const QRect& from);

// For tests: how many records are kept, and drops them all.
int RecordCount();
void ForgetAll();

}  // namespace platform::smooth
