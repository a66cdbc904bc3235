/*
 * Turns drawing calls into entries of the smooth record: a block copied from a sheet becomes the
 * art frames it shows, and a colour becomes its tone. Block looks the source rectangle up in its
 * sheet's strip table through SheetPieces and FindFrame, and falls back to a plain copy entry when
 * no frame matches. Piece skips that lookup, since its caller already names the art and frame.
 * Quiet objects and On share one counter, and Piece asks On before it records.
 */
#include "view/record.h"

#include "resources/palette.h"
#include "view/sprites.h"
#include "view/view.h"

namespace record {

namespace {

using platform::smooth::Art;
using platform::smooth::Tone;

// The number of living Quiet objects. A count rather than a flag lets them nest: with two alive it
// is 2, and the end of the inner one leaves 1, so On stays false until the outer one ends too.
int gQuiet = 0;

// A strip of frames on a sheet: frame k at (x, y + k * step), each w x h, showing `art`
// frame `first + k`.
struct Strip {
    int x, y, w, h;
    int frames, step;
    Art art;
    int side;
    int first;
};

// The die strips have `first` = 1, so k = 0 records face 1 and k = 5 face 6; frame 0 of the same
// art is the used die. The cell backgrounds also share one art: frame 0 is the top row's, frame 1
// the other rows'. A step of 0 does where there is a single frame, as k stays 0.
constexpr Strip PiecesStrips[] = {
    {DieFace(0, 1).x, DieFace(0, 1).y, DieSize, DieSize, 6, 20, Art::DieFace, 0, 1},
    {DieFace(1, 1).x, DieFace(1, 1).y, DieSize, DieSize, 6, 20, Art::DieFace, 1, 1},
    {UsedDieFace(0).x, UsedDieFace(0).y, DieSize, DieSize, 1, 0, Art::DieFace, 0, 0},
    {UsedDieFace(1).x, UsedDieFace(1).y, DieSize, DieSize, 1, 0, Art::DieFace, 1, 0},
    {BoardMarble(0).x, BoardMarble(0).y, CellWidth, CellHeight, 1, 0, Art::BoardMarble, 0, 0},
    {BoardMarble(1).x, BoardMarble(1).y, CellWidth, CellHeight, 1, 0, Art::BoardMarble, 1, 0},
    {FlyingMarble(0).x, FlyingMarble(0).y, FlyingMarbleSize, FlyingMarbleSize, 1, 0,
     Art::FlyingMarble, 0, 0},
    {FlyingMarble(1).x, FlyingMarble(1).y, FlyingMarbleSize, FlyingMarbleSize, 1, 0,
     Art::FlyingMarble, 1, 0},
    {RingFrames.x, RingFrames.y, MarkerWidth, MarkerHeight, MarkerFrameCount, MarkerHeight,
     Art::Ring, 0, 0},
    {PersonIcon.x, PersonIcon.y, IconSize, IconSize, 1, 0, Art::PersonIcon, 0, 0},
    {ComputerIcon.x, ComputerIcon.y, IconSize, IconSize, 1, 0, Art::ComputerIcon, 0, 0},
    {Shot.x, Shot.y, ShotSize, ShotSize, 1, 0, Art::Shot, 0, 0},
    {PlainMarker.x, PlainMarker.y, MarkerWidth, MarkerHeight, 1, 0, Art::PlainMarker, 0, 0},
    {CellBackgroundTop.x, CellBackgroundTop.y, CellWidth, CellHeight, 1, 0, Art::CellBackground, 0,
     0},
    {CellBackground.x, CellBackground.y, CellWidth, CellHeight, 1, 0, Art::CellBackground, 0, 1},
    {Hole.x, Hole.y, CellWidth, HoleHeight, 1, 0, Art::Hole, 0, 0},
    {CursorStrip.x, CursorStrip.y, CursorWidth, CursorHeight, CursorFrameCount, CursorHeight,
     Art::Cursor, 0, 0},
};

constexpr Strip EffectsStrips[] = {
    {BurstStrip.x, BurstStrip.y, BurstWidth, BurstFrameHeight, BurstFrameCount, BurstFrameHeight,
     Art::Burst, 0, 0},
    {TokenLetter(0).x, TokenLetter(0).y, TokenWidth, TokenHeight, TokenFrameCount, TokenHeight,
     Art::TokenLetter, 0, 0},
    {RevealFrames.x, RevealFrames.y, MarkerWidth, MarkerHeight, MarkerFrameCount, MarkerHeight,
     Art::RevealRing, 0, 0},
};

// Searches in table order and stops at the first match. When it returns false, `strip` and `frame`
// are left unwritten.
template <std::size_t N>
bool FindFrame(const Strip (&strips)[N], QPoint at, bool exact, const Strip** strip, int* frame) {
    for (const Strip& s : strips) {
        for (int k = 0; k < s.frames; ++k) {
            const QRect place(s.x, s.y + k * s.step, s.w, s.h);
            if (exact ? place.topLeft() == at : place.contains(at)) {
                *strip = &s;
                *frame = k;
                return true;
            }
        }
    }
    return false;
}

template <std::size_t N>
bool SheetPieces(const Strip (&strips)[N], int64_t before, const QImage& target, QPoint to,
                 const QRect& from, const QRect& clip, bool masked) {
    // A block that begins on a frame's corner is that frame (and the frames of its strip that
    // follow within the block); any other begins inside the frame that holds its corner.
    const Strip* strip = nullptr;
    int frame = 0;
    // The exact search has to come first. With frames 21 high and a step of 20, say, the corner of
    // frame 1 also lies in the last row of frame 0, and a containment search alone would return
    // frame 0.
    if (!FindFrame(strips, from.topLeft(), true, &strip, &frame) &&
        !FindFrame(strips, from.topLeft(), false, &strip, &frame))
        return false;
    // From sheet to target: a block at (40, 60) drawn to (100, 30) gives (60, -30), so a frame at
    // (40, 80) lands at (100, 50).
    const QPoint shift = to - from.topLeft();
    for (int k = frame; k < strip->frames; ++k) {
        const QRect place(strip->x, strip->y + k * strip->step, strip->w, strip->h);
        // Frames of a strip may share their border rows: a later one counts only when the
        // block holds all of it.
        if (k > frame && !from.contains(place)) break;
        // A sprite never draws outside its frame.
        const QRect at = place.translated(shift);
        platform::smooth::Piece(before, target, strip->art, strip->side, strip->first + k, at,
                                clip & at, !masked);
    }
    return true;
}

}  // namespace

bool On() {
    return gQuiet == 0 && platform::smooth::Recording();
}

Quiet::Quiet() {
    ++gQuiet;
}
Quiet::~Quiet() {
    --gQuiet;
}

// The alpha bits are set before the match, so 0x00RRGGBB and 0xFFRRGGBB give the same tone. Case
// labels must differ, so no two palette colours listed here may have the same value.
Tone ToneOf(QRgb colour) {
    switch (colour | 0xFF000000u) {
        case FillFrame:
            return Tone::Frame;
        case FillTeal:
            return Tone::Teal;
        case FillGold:
            return Tone::Gold;
        case FillIdle:
            return Tone::Idle;
        case FillStrip:
            return Tone::Strip;
        case FillBand:
            return Tone::Band;
        case FillLine:
            return Tone::Line;
        case FillPanel:
            return Tone::Panel;
        case PenTeal:
            return Tone::TealEdge;
        case PenGold:
            return Tone::GoldEdge;
        case PenIdle:
            return Tone::IdleEdge;
        case PenFrame:
            return Tone::FrameEdge;
        case PenPanel:
            return Tone::PanelEdge;
    }
    return Tone::Other;
}

void Block(int64_t before, const QImage& target, QPoint to, const QImage& source, const QRect& from,
           const QRect& clip, bool masked) {
    // This tests Recording() and not On(), so a living Quiet does not hold a block back as it does
    // a Piece.
    if (!platform::smooth::Recording()) return;
    bool known = false;
    // The sheets are recognised by address, so a copy of a sheet's QImage takes the fallback
    // below.
    if (&source == &PiecesSheet)
        known = SheetPieces(PiecesStrips, before, target, to, from, clip, masked);
    else if (&source == &EffectsSheet)
        known = SheetPieces(EffectsStrips, before, target, to, from, clip, masked);
    // A sheet block whose corner lies in no listed frame also goes on to the copy.
    if (known) return;
    // Any other surface: its own record, or its pixels where it has none.
    platform::smooth::Copy(before, target, clip.topLeft(), source,
                           clip.translated(from.topLeft() - to));
}

void Piece(const QImage& target, Art art, int side, int frame, const QRect& place,
           const QRect& clip) {
    if (!On()) return;
    // The key is read from the target here, while Block is handed one by its caller. The final
    // false is what a masked sprite passes too.
    platform::smooth::Piece(platform::smooth::KeyOf(target), target, art, side, frame, place, clip,
                            false);
}

}  // namespace record
