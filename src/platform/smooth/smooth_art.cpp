/*
 * Draws a recorded scene as smooth shapes at any scale, in light or dark shades. Each piece of art
 * has a routine that paints it in picture pixels from its frame's top-left; DrawArt picks the
 * routine, and PieceImage renders its result once at the current scale and keeps it in a cache
 * that is emptied when the scale or scheme changes. Paint maps the record's operations to device
 * pixels, works from the last one back to find what large rectangles hide, then draws the rest in
 * recorded order. PaintCanvas wraps this for a whole canvas: it fits the picture in, fills the
 * margins and calls Paint. All rounding between picture and device goes through Round, so that
 * neighbouring parts meet without gaps.
 */
#include "platform/smooth/smooth_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::smooth {

namespace {

constexpr double Pi = 3.14159265358979323846;

bool Dark(Scheme scheme) {
    return scheme == Scheme::Dark;
}

// The literals here carry no alpha byte, and QColor::fromRgb ignores that byte anyway; the opacity
// comes from `alpha` alone. A recorded pixel colour therefore comes out opaque too.
QColor Hex(QRgb rgb, int alpha = 255) {
    QColor c = QColor::fromRgb(rgb);
    c.setAlpha(alpha);
    return c;
}

// Clamping t lets callers pass values outside 0 to 1, as the burst's heat does, and get the nearer
// end. Alpha is mixed as well: halfway from an opaque colour to one with alpha 0 is half
// transparent.
QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// --- The board's colours

QColor Panel(Scheme scheme) {
    return ToneColour(Tone::Panel, 0, scheme);
}

// A marble's glass: deep at the rim, its body, the light it focuses, and its sheen.
struct Glass {
    // The first four colour the sphere's gradients. `rim` is not read by Sphere: the callers turn
    // it into the outline colour with an alpha of their own.
    QRgb deep, body, light, glow, rim;
};

Glass GlassOf(int side, Scheme scheme) {
    // Side 0 has the gold glass; any other value gets the teal one.
    if (side == 0)
        return Dark(scheme) ? Glass{0x6A4000, 0xE0A01C, 0xFFE07A, 0xFFF2C0, 0x2A1A00}
                            : Glass{0x7A4A00, 0xE8A820, 0xFFE27A, 0xFFF4C0, 0x4A2E00};
    return Dark(scheme) ? Glass{0x003A36, 0x16A494, 0x7AF0DC, 0xD0FFF6, 0x001A18}
                        : Glass{0x00403C, 0x18A898, 0x7AF0DC, 0xD0FFF6, 0x002C2A};
}

// A glass sphere lit from the upper left: its body darkening to the rim, the light it focuses
// on the lower right, a soft sheen above and the window's small hard reflection.
void Sphere(QPainter& p, QPointF c, double r, const Glass& g, QColor outline, double outlineWidth) {
    p.save();
    p.setPen(Qt::NoPen);
    // The focal point sits about 0.39 r from the centre, up and to the left. It must stay inside
    // the circle; moving it is what shifts the bright part of the body off centre.
    QRadialGradient body(c, r, c - QPointF(0.25 * r, 0.3 * r));
    body.setColorAt(0.0, Mix(Hex(g.body), Hex(g.light), 0.25));
    body.setColorAt(0.55, Hex(g.body));
    body.setColorAt(1.0, Hex(g.deep));
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    // The light the glass gathers on the far side from the lamp.
    QRadialGradient caustic(c + QPointF(0.34 * r, 0.40 * r), 0.55 * r);
    caustic.setColorAt(0.0, Hex(g.light, 220));
    caustic.setColorAt(1.0, Hex(g.light, 0));
    p.setBrush(caustic);
    // This glow's centre is about 0.52 r out and its radius 0.55 r, so it would reach 1.07 r.
    // Filling the sphere's own circle with it, and not the glow's, keeps it from spilling past the
    // rim.
    p.drawEllipse(c, r, r);
    QRadialGradient sheen(c + QPointF(-0.22 * r, -0.45 * r), 0.55 * r);
    sheen.setColorAt(0.0, Hex(g.glow, 150));
    sheen.setColorAt(1.0, Hex(g.glow, 0));
    p.setBrush(sheen);
    p.drawEllipse(c + QPointF(-0.22 * r, -0.45 * r), 0.6 * r, 0.42 * r);
    QRadialGradient spec(c + QPointF(-0.38 * r, -0.40 * r), 0.22 * r);
    spec.setColorAt(0.0, QColor(255, 255, 255, 250));
    spec.setColorAt(0.55, QColor(255, 255, 255, 190));
    spec.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(spec);
    p.drawEllipse(c + QPointF(-0.38 * r, -0.40 * r), 0.24 * r, 0.19 * r);
    if (outlineWidth > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(outline, outlineWidth));
        // The pen straddles its path, so the path is drawn half a width inside: with r 6.5 and
        // width 0.45 it runs at 6.275 and the stroke's outer side ends at 6.5.
        p.drawEllipse(c, r - outlineWidth / 2, r - outlineWidth / 2);
    }
    p.restore();
}

// The hole's oval in a 20 x 9 frame, and the pit inside it: shadowed under its far rim, lit
// on its near floor, a dark lip round it and a glint where the panel's edge catches the light.
constexpr double HoleCx = 10.0, HoleCy = 4.5, HoleRx = 9.0, HoleRy = 4.5;

// `at` is the top-left of the hole's 20 by 9 frame, not its centre. The save and restore keep the
// shift and the clip set below from reaching the caller.
void HoleAt(QPainter& p, QPointF at, Scheme scheme) {
    p.save();
    p.translate(at);
    const QPointF c(HoleCx, HoleCy);
    p.setPen(Qt::NoPen);
    // The glint below the near rim.
    QLinearGradient glint(0, HoleCy, 0, HoleCy + HoleRy + 0.6);
    glint.setColorAt(0.0, QColor(255, 255, 255, 0));
    glint.setColorAt(1.0, QColor(255, 255, 255, Dark(scheme) ? 40 : 200));
    p.setBrush(glint);
    // This oval ends at y 9.5 and the pit drawn over it at 9, so what remains of the glint is a
    // thin crescent under the near rim. It has to be drawn before the pit.
    p.drawEllipse(c + QPointF(0, 0.45), HoleRx + 0.1, HoleRy + 0.05);
    QLinearGradient pit(0, 0, 0, 2 * HoleRy);
    if (Dark(scheme)) {
        pit.setColorAt(0.0, Hex(0x07080A));
        pit.setColorAt(0.45, Hex(0x15181C));
        pit.setColorAt(1.0, Hex(0x3A4048));
    } else {
        pit.setColorAt(0.0, Hex(0x3A3E44));
        pit.setColorAt(0.45, Hex(0x62676E));
        pit.setColorAt(1.0, Hex(0xB4B9C0));
    }
    p.setBrush(pit);
    p.drawEllipse(c, HoleRx, HoleRy);
    // The lip: darker above, where the rim shades the pit.
    QLinearGradient lip(0, 0, 0, 2 * HoleRy);
    lip.setColorAt(0.0, Dark(scheme) ? Hex(0x000000, 230) : Hex(0x202328, 230));
    lip.setColorAt(1.0, Dark(scheme) ? Hex(0x000000, 120) : Hex(0x50555C, 150));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(lip), 0.7));
    // Inset by half of the 0.7 pen, so that the lip's outer side meets the pit's edge.
    p.drawEllipse(c, HoleRx - 0.35, HoleRy - 0.35);
    // The shadow the far rim casts into the pit.
    QRadialGradient shade(c + QPointF(0, -HoleRy * 0.9), HoleRx * 0.95);
    shade.setColorAt(0.0, QColor(0, 0, 0, 110));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    QPainterPath inside;
    inside.addEllipse(c, HoleRx - 0.3, HoleRy - 0.3);
    // The shade's oval runs from y -3.6 to 4.5, so without this clip its upper part would darken
    // the panel above the hole. Intersecting keeps a clip the caller may have set.
    p.setClipPath(inside, Qt::IntersectClip);
    p.drawEllipse(c + QPointF(0, -HoleRy * 0.9), HoleRx * 0.95, HoleRy * 0.9);
    p.restore();
}

// A box the way the scene draws its frames, rails, banners and bars: rounded, a thin edge.
// `width` is the edge's width in the painter's units.
void BoxShape(QPainter& p, const QRectF& r, const QColor& edge, const QColor& fill, double radius,
              double width) {
    p.save();
    p.setPen(Qt::NoPen);
    // The radius is held to half the shorter side and never below zero, so a box thinner than its
    // rounding ends in half circles.
    const double rr = std::max(0.0, std::min({radius, r.width() / 2, r.height() / 2}));
    // The edge is not stroked: the whole shape is filled in the edge's colour and the inside laid
    // over it. That needs an opaque fill, or the edge's colour would show through.
    p.setBrush(edge);
    p.drawRoundedRect(r, rr, rr);
    const QRectF inner = r.adjusted(width, width, -width, -width);
    // A box no thicker than its two edges has no inside and stays all edge.
    if (inner.width() > 0 && inner.height() > 0) {
        const double ir = std::max(0.0, std::min({rr - width * 0.6, inner.width() / 2,
                                                  inner.height() / 2}));
        p.setBrush(fill);
        p.drawRoundedRect(inner, ir, ir);
    }
    p.restore();
}

// The same box on whole device pixels, drawn where it meets `clip`: its straight parts as
// plain rectangles and only its four corners as curves, so that a box as large as the board
// costs little more than filling it, and a small part of it (a sparkling letter's) almost
// nothing.
void DeviceBox(QPainter& p, const QRect& r, const QColor& edge, const QColor& fill, double radius,
               double width, const QRect& clip) {
    if (r.isEmpty() || !r.intersects(clip)) return;
    // The edge is a whole number of device pixels, at least one, so that it stays crisp and does
    // not vanish at small scales.
    const int w = std::max(1, static_cast<int>(std::lround(width)));
    const double rr = std::max(0.0, std::min({radius, r.width() / 2.0, r.height() / 2.0}));
    // The corner squares must hold the whole curve and be no smaller than the edge. With radius
    // 7.2 and width 1.5, w is 2 and the corner 8 pixels.
    const int corner = std::max(w, static_cast<int>(std::ceil(rr)));
    const QRect inner = r.adjusted(w, w, -w, -w);
    auto fillPart = [&](const QRect& part, const QColor& colour) {
        const QRect shown = part & clip;
        if (!shown.isEmpty()) p.fillRect(shown, colour);
    };
    // The edge's four sides between the corners, and the inside as a cross.
    fillPart(QRect(r.left() + corner, r.top(), r.width() - 2 * corner, w), edge);
    // QRect::bottom() and right() name the last pixel inside, hence the + 1. For a box of rows 0
    // to 9 with w 2 this strip starts at row 8 and covers 8 and 9.
    fillPart(QRect(r.left() + corner, r.bottom() - w + 1, r.width() - 2 * corner, w), edge);
    fillPart(QRect(r.left(), r.top() + corner, w, r.height() - 2 * corner), edge);
    fillPart(QRect(r.right() - w + 1, r.top() + corner, w, r.height() - 2 * corner), edge);
    if (!inner.isEmpty()) {
        // One bar runs the inside's full height between the corner columns, the next its full
        // width between the corner rows. They overlap in the middle, which shows nothing as long
        // as the fill is opaque.
        fillPart(QRect(r.left() + corner, inner.top(), r.width() - 2 * corner, inner.height()),
                 fill);
        fillPart(QRect(inner.left(), r.top() + corner, inner.width(), r.height() - 2 * corner),
                 fill);
    }
    const QRect corners[4] = {
        QRect(r.left(), r.top(), corner, corner),
        QRect(r.right() - corner + 1, r.top(), corner, corner),
        QRect(r.left(), r.bottom() - corner + 1, corner, corner),
        QRect(r.right() - corner + 1, r.bottom() - corner + 1, corner, corner),
    };
    // Each corner is the whole rounded box drawn through a clip of that corner's square. The curve
    // gets the same rectangle, radius and whole edge width as the straight parts, so the two join
    // without a step.
    for (const QRect& square : corners) {
        const QRect shown = square & clip;
        if (shown.isEmpty()) continue;
        p.save();
        p.setClipRect(shown, Qt::IntersectClip);
        p.setRenderHint(QPainter::Antialiasing, true);
        BoxShape(p, QRectF(r), edge, fill, rr, w);
        p.restore();
    }
}

// --- The pieces

void DrawDie(QPainter& p, int side, int value, Scheme scheme) {
    const QColor strip = ToneColour(Tone::Strip, 0, scheme);
    // The frame is filled to its edges first, so the strip's colour shows round the die's rounded
    // corners.
    p.fillRect(QRectF(0, 0, 21, 21), strip);
    const QColor fill = ToneColour(side == 0 ? Tone::Gold : Tone::Teal, 0, scheme);
    const QColor pip = Hex(side == 0 ? 0x3A2A08 : 0x002424);
    // A soft shadow on the well, then the die with light on its upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, Dark(scheme) ? 110 : 55));
    p.drawRoundedRect(QRectF(1.1, 1.4, 19.6, 19.6), 4.0, 4.0);
    QLinearGradient face(0, 0, 21, 21);
    face.setColorAt(0.0, Mix(fill, Qt::white, 0.45));
    face.setColorAt(0.45, fill);
    face.setColorAt(1.0, Mix(fill, Qt::black, 0.25));
    // The near-black shape lies 0.7 outside the face on every side; what the face leaves uncovered
    // is the die's outline.
    p.setBrush(QColor(20, 20, 20));
    p.drawRoundedRect(QRectF(0.3, 0.3, 20.2, 20.2), 4.0, 4.0);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(1.0, 1.0, 18.8, 18.8), 3.4, 3.4);
    QLinearGradient top(0, 1, 0, 11);
    top.setColorAt(0.0, QColor(255, 255, 255, 90));
    top.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(top);
    p.drawRoundedRect(QRectF(1.8, 1.6, 17.2, 9.0), 2.8, 2.8);
    // The used die keeps its face but gets a cross and no pips. The cross is stroked twice, 3.6
    // wide in dark red and 2.5 wide over it, which leaves a dark border of 0.55 on each side.
    if (value == 0) {
        QPainterPath cross;
        cross.moveTo(5.6, 5.6);
        cross.lineTo(15.2, 15.2);
        cross.moveTo(15.2, 5.6);
        cross.lineTo(5.6, 15.2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Hex(0x7A0000), 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(cross);
        QLinearGradient red(5, 5, 16, 16);
        red.setColorAt(0.0, Hex(0xFF6A50));
        red.setColorAt(1.0, Hex(0xD81818));
        p.setPen(QPen(QBrush(red), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(cross);
        return;
    }
    // Each row holds the number of pips, then their cells in a 3 by 3 grid counted row by row from
    // the top left. The value is used as the index unchecked, so callers must pass 0 to 6.
    static constexpr int Pips[7][7] = {{0},          {1, 4},          {2, 0, 8},
                                       {3, 0, 4, 8}, {4, 0, 2, 6, 8}, {5, 0, 2, 4, 6, 8},
                                       {6, 0, 2, 3, 5, 6, 8}};
    for (int i = 1; i <= Pips[value][0]; ++i) {
        const int cell = Pips[value][i];
        // Cell 4 lands at (10.5, 10.5), the middle of the 21 by 21 frame, and cell 8 at (15.5,
        // 15.5). The integer division for the row is intended.
        const QPointF c(5.5 + 5 * (cell % 3), 5.5 + 5 * (cell / 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 90));
        // A pale disc a little larger and lower right peeks out from under the pip, like light on
        // the far edge of a dent.
        p.drawEllipse(c + QPointF(0.35, 0.4), 1.75, 1.75);
        QRadialGradient g(c + QPointF(0.5, 0.6), 1.9);
        g.setColorAt(0.0, Mix(pip, fill, 0.35));
        g.setColorAt(1.0, pip);
        p.setBrush(g);
        p.drawEllipse(c, 1.7, 1.7);
    }
}

void DrawBoardMarble(QPainter& p, int side, Scheme scheme) {
    const QPointF c(9.5, 6.5);
    // The shadow at the lower right stays within the cell, as the sprite's does.
    const QPointF under = c + QPointF(1.4, 1.2);
    // Centred at (10.9, 7.7) with radius 6.2, the shadow reaches 17.1 across and 13.9 down, just
    // inside the 20 by 14 frame.
    QRadialGradient shadow(under, 6.2);
    shadow.setColorAt(0.0, QColor(0, 0, 0, Dark(scheme) ? 150 : 110));
    shadow.setColorAt(0.7, QColor(0, 0, 0, Dark(scheme) ? 70 : 45));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(under, 6.2, 6.2);
    const Glass g = GlassOf(side, scheme);
    Sphere(p, c, 6.5, g, Hex(g.rim, 200), 0.45);
}

void DrawFlyingMarble(QPainter& p, int side, Scheme scheme) {
    const Glass g = GlassOf(side, scheme);
    // The sphere fills x and y from 0 to 13 of its frame. DrawSinkingMarble builds its clip and
    // its shade round this same centre and radius, so they must change together.
    Sphere(p, QPointF(6.5, 6.5), 6.5, g, Hex(g.rim, 220), 0.5);
}

void DrawSinkingMarble(QPainter& p, int side, int frame, Scheme scheme) {
    // Frame k shows the marble 2k pixels down in its cell, which begins 2 pixels left of the
    // marble and has its hole 5 rows down: what is left shows above the hole's near rim.
    const double down = 2.0 * frame;
    // Everything here is relative to the marble, so the hole rises as the marble sinks. For frame
    // 3 the marble is 6 down and the hole's centre lies at y = 5 + 4.5 - 6 = 3.5.
    const QPointF hole(HoleCx - 2, 5 + HoleCy - down);
    QPainterPath above;
    above.addRect(QRectF(-4, -30, 24, 30 + hole.y()));
    QPainterPath pit;
    pit.addEllipse(hole, HoleRx - 0.3, HoleRy - 0.3);
    // The marble may show anywhere above the hole's middle line and, below that, inside the pit's
    // oval. The union of the two lets the near rim cut it along a curve.
    above = above.united(pit);
    QPainterPath cell;
    // The cell bounds the marble as well. In frame 3 the pit's oval would reach y 7.7, but the
    // cell's rectangle ends at -6 + 13 = 7, so the marble is cut there.
    cell.addRect(QRectF(-2, -down, 20, 13));
    p.save();
    p.setClipPath(above.intersected(cell), Qt::IntersectClip);
    DrawFlyingMarble(p, side, scheme);
    // The deeper it goes, the more of the pit's shade it takes.
    p.setPen(Qt::NoPen);
    // Frame 0 gets no shade, frame 3 an alpha of 84; from frame 8 on it stays at 200, so the
    // marble never turns fully black.
    p.setBrush(QColor(0, 0, 0, std::min(200, 28 * frame)));
    p.drawEllipse(QPointF(6.5, 6.5), 6.5, 6.5);
    p.restore();
}

void RingAround(QPainter& p, const QColor& ring, Scheme scheme) {
    // The panel is painted across the whole frame, so a ring replaces whatever ring or marker was
    // in its place before.
    p.fillRect(QRectF(0, 0, 24, 11), Panel(scheme));
    const QPointF c(12.0, 5.5);
    QPainterPath band;
    band.addEllipse(c, 11.7, 5.3);
    band.addEllipse(c, HoleRx + 0.25, HoleRy + 0.1);
    // With the odd-even rule the inner oval becomes a gap, and the path fills as a ring. The gap
    // is slightly larger than the hole, which leaves a sliver of panel between the two.
    band.setFillRule(Qt::OddEvenFill);
    QLinearGradient lit(0, 0, 10, 14);
    lit.setColorAt(0.0, Mix(ring, Qt::white, 0.5));
    lit.setColorAt(0.5, ring);
    lit.setColorAt(1.0, Mix(ring, Qt::black, 0.4));
    p.setPen(QPen(Mix(ring, Qt::black, 0.45), 0.35));
    p.setBrush(lit);
    p.drawPath(band);
    // Shifted by (2, 1), the hole's centre (10, 4.5) falls on the ring's centre (12, 5.5).
    HoleAt(p, QPointF(2, 1), scheme);
}

void DrawPersonIcon(QPainter& p) {
    const QColor outline = Hex(0x1C1C24);
    QPainterPath body;
    body.addEllipse(QPointF(8.0, 17.0), 7.4, 6.5);
    QPainterPath cut;
    cut.addRect(QRectF(0, 0, 16, 15.6));
    // Cutting the oval at y 15.6 gives the shoulders a flat bottom inside the frame. The cut is
    // part of the path, so the outline is drawn along it too.
    body = body.intersected(cut);
    QPainterPath neck;
    neck.addRoundedRect(QRectF(6.0, 8.6, 4.0, 3.6), 0.8, 0.8);
    p.setPen(QPen(outline, 0.9));
    QLinearGradient shirt(3, 10, 14, 16);
    shirt.setColorAt(0.0, Hex(0x6A9CF0));
    shirt.setColorAt(1.0, Hex(0x1C3C98));
    p.setBrush(Hex(0xD09870));
    // The neck goes down to 12.2 and the shirt starts at 10.5, so the neck is drawn first and the
    // shirt covers its lower end.
    p.drawPath(neck);
    p.setBrush(shirt);
    p.drawPath(body);
    // The collar.
    QPainterPath collar;
    collar.moveTo(6.4, 10.6);
    collar.lineTo(8.0, 13.0);
    collar.lineTo(9.6, 10.6);
    collar.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Hex(0xF4F4F4));
    p.drawPath(collar);
    QRadialGradient face(QPointF(7.0, 4.4), 4.6);
    face.setColorAt(0.0, Hex(0xFFE6C8));
    face.setColorAt(1.0, Hex(0xD89868));
    p.setPen(QPen(outline, 0.9));
    p.setBrush(face);
    // The head comes after the neck and collar and hides their upper ends; the hair then has to go
    // over it.
    p.drawEllipse(QPointF(8.0, 5.2), 3.7, 3.8);
    // Hair over the crown.
    QPainterPath hair;
    hair.moveTo(4.35, 5.0);
    hair.cubicTo(4.0, 1.0, 11.5, 0.6, 11.7, 4.4);
    hair.cubicTo(10.0, 3.0, 7.0, 2.8, 4.35, 5.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Hex(0x5A3418));
    p.drawPath(hair);
}

void DrawComputerIcon(QPainter& p) {
    const QColor edge = Hex(0x202428);
    p.setPen(QPen(edge, 0.8));
    QLinearGradient casing(0, 1, 0, 11);
    casing.setColorAt(0.0, Hex(0xF2F0EA));
    casing.setColorAt(1.0, Hex(0xC8C6BC));
    p.setBrush(casing);
    p.drawRoundedRect(QRectF(1.4, 1.4, 13.2, 9.6), 1.2, 1.2);
    QLinearGradient screen(4, 4, 12, 9);
    screen.setColorAt(0.0, Hex(0x3A78D8));
    screen.setColorAt(1.0, Hex(0x123C8C));
    p.setPen(QPen(edge, 0.6));
    p.setBrush(screen);
    p.drawRect(QRectF(3.6, 3.6, 8.8, 5.4));
    p.setPen(QPen(Hex(0xB8DCFF, 200), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.4, 4.6), QPointF(11.2, 4.6));
    p.drawLine(QPointF(8.4, 6.0), QPointF(10.6, 4.9));
    p.setPen(Qt::NoPen);
    p.setBrush(Hex(0x40D040));
    p.drawEllipse(QPointF(13.2, 10.2), 0.5, 0.5);
    p.setBrush(Hex(0x5A5A5A));
    // The stand ends at 12.2 and the base begins at 12.3. The base's outline, drawn later, reaches
    // up to 11.9 and closes the gap.
    p.drawRect(QRectF(7.0, 11.0, 2.0, 1.2));
    p.setPen(QPen(edge, 0.8));
    QLinearGradient base(0, 12, 0, 16);
    base.setColorAt(0.0, Hex(0xEAE8E0));
    base.setColorAt(1.0, Hex(0xB0AEA4));
    p.setBrush(base);
    p.drawRoundedRect(QRectF(2.4, 12.3, 11.8, 3.2), 0.9, 0.9);
    p.setPen(QPen(Hex(0x404040), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.2, 14.2), QPointF(6.2, 14.2));
}

void DrawShot(QPainter& p) {
    QRadialGradient g(QPointF(1.9, 1.8), 2.6);
    g.setColorAt(0.0, Hex(0xF07060));
    g.setColorAt(0.6, Hex(0xB01818));
    g.setColorAt(1.0, Hex(0x680808));
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(g);
    // Radius 2.2 plus half the 0.6 pen makes 2.5, which fills the 5 by 5 frame exactly.
    p.drawEllipse(QPointF(2.5, 2.5), 2.2, 2.2);
}

// In row 0 the cell's three top rows are the top rail's: the painter draws them as the rail
// itself is drawn, so that they meet it exactly (TopRail).
void DrawCellBackground(QPainter& p, bool topRow, Scheme scheme) {
    // For row 0 the first three rows stay transparent in the cached image; Paint draws the rail
    // over them right after the piece.
    const double top = topRow ? 3 : 0;
    p.fillRect(QRectF(0, top, 20, 14 - top), Panel(scheme));
    HoleAt(p, QPointF(0, 5), scheme);
}

// The top rail's box, 4 pixels high from one row above the cells of row 0.
QRect TopRail(const QRect& cell) {
    // Starting one row above the cell, the 4 rows end on the cell's third. The 40 extra pixels on
    // either side put the rail's rounded ends far outside the cell, so the clip leaves a straight
    // stretch that runs on into the next cell.
    return QRect(cell.left() - 40, cell.top() - 1, cell.width() + 80, 4);
}

void DrawCursor(QPainter& p, int frame) {
    // Frame 5 is the bare cursor: nothing is drawn, and the piece's image stays transparent.
    if (frame >= 5) return;
    // A little inside the sprite's arch, so that the tube's round ends stay in the frame.
    const double cx = 10.5, cy = 8.2, ry = 6.9;
    // Each frame of the spin pairs a half width with the part to draw: 0 the whole arch, -1 its
    // left half, 1 its right half. The narrow frames show the hoop nearly edge on.
    static constexpr double Widths[5] = {9.3, 7.5, 3.0, 3.0, 7.5};
    static constexpr int Halves[5] = {0, -1, -1, 1, 1};
    const double rx = Widths[frame];
    const int half = Halves[frame];
    const double foot = 0.72;
    // From the left foot over the top to the right foot; a half stops a little past the top.
    QPainterPath arch;
    const int steps = 64;
    bool started = false;
    for (int i = 0; i <= steps; ++i) {
        // With y pointing down, the angle starts 0.72 short of Pi at the left foot (y about
        // 12.75), passes the top at 1.5 Pi and ends at 2 Pi + 0.72 at the right foot.
        const double a = (Pi - foot) + i * (Pi + 2 * foot) / steps;
        const double x = cx + rx * std::cos(a);
        const double y = cy + ry * std::sin(a);
        const double over = rx > 5 ? 1.4 : 0.25;
        // Skipped points lie at one end of the sweep, so what is kept is a single run. For a right
        // half that run starts midway, which is why `started` and not i == 0 decides where the
        // path begins.
        if ((half < 0 && x > cx + over) || (half > 0 && x < cx - over)) continue;
        if (!started) {
            arch.moveTo(x, y);
            started = true;
        } else {
            arch.lineTo(x, y);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Hex(0xB00E0E), 2.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arch);
    p.setPen(QPen(Hex(0xFF9C1C), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arch);
    p.setPen(QPen(Hex(0xFFE070, 230), 0.6, Qt::SolidLine, Qt::RoundCap));
    // The highlight is the same arch moved up a little. The shift is not undone here; DrawArt's
    // restore does that, so anything drawn after this line would be shifted too.
    p.translate(0, -0.25);
    p.drawPath(arch);
}

// The capture burst: a hot flash with rays, then specks flying apart, cooling and thinning.
void DrawBurst(QPainter& p, int k) {
    // Frame 8 ends the burst with an empty picture.
    if (k >= 8) return;
    const std::vector<BurstSpeck>& specks = BurstSpecks();
    const double cx = 13.0, cy = 9.5;
    const QColor white = Hex(0xFFFFF0), yellow = Hex(0xFFE040), orange = Hex(0xFF8C10),
                 red = Hex(0xD01808), ember = Hex(0x801008);
    // Colour by heat: white at 0, yellow at 0.25, orange at 0.5, red at 0.8, ember at 1. Values
    // below 0 or above 1 are allowed, since Mix holds them at white and ember.
    auto heat = [&](double t) {
        if (t < 0.25) return Mix(white, yellow, t / 0.25);
        if (t < 0.5) return Mix(yellow, orange, (t - 0.25) / 0.25);
        if (t < 0.8) return Mix(orange, red, (t - 0.5) / 0.3);
        return Mix(red, ember, (t - 0.8) / 0.2);
    };
    const double t = (k + 1) / 8.0;
    p.setPen(Qt::NoPen);
    // The flash lasts for the first three frames, and the tables below have an entry for just
    // these.
    if (k <= 2) {
        static constexpr double Core[3] = {3.0, 3.3, 1.6}, Ray[3] = {5.5, 9.0, 11.5},
                                RayWidth[3] = {0.9, 0.75, 0.5};
        QRadialGradient glow(QPointF(cx, cy), Core[k] * 2.2);
        glow.setColorAt(0.0, QColor(255, 250, 220, 230));
        glow.setColorAt(0.5, QColor(255, 200, 80, 150));
        glow.setColorAt(1.0, QColor(255, 140, 20, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(cx, cy), Core[k] * 2.2, Core[k] * 2.2 * 0.85);
        p.setBrush(heat(0.1 * k));
        p.drawEllipse(QPointF(cx, cy), Core[k], Core[k]);
        for (int i = 0; i < 8; ++i) {
            const double a = i * Pi / 4 + 0.2;
            const double len = Ray[k] * (i % 2 ? 0.7 : 1.0);
            // Every other ray is shorter, and in frame 2 the rays let go of the centre: a long one
            // then runs from 5.2 to 11.5. The factor 0.78 flattens the burst to suit its 26 by 19
            // frame: 11.5 across becomes about 9 down.
            const double from = k == 2 ? len * 0.45 : 0.0;
            QLinearGradient ray(cx + from * std::cos(a), cy + 0.78 * from * std::sin(a),
                                cx + len * std::cos(a), cy + 0.78 * len * std::sin(a));
            ray.setColorAt(0.0, heat(0.05 + 0.1 * k));
            ray.setColorAt(1.0, Mix(heat(0.35 + 0.1 * k), QColor(255, 140, 20, 0), 0.5));
            p.setPen(QPen(QBrush(ray), 2 * RayWidth[k], Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(cx + from * std::cos(a), cy + 0.78 * from * std::sin(a)),
                       QPointF(cx + len * std::cos(a), cy + 0.78 * len * std::sin(a)));
        }
        p.setPen(Qt::NoPen);
    }
    if (k == 0) return;
    for (const BurstSpeck& s : specks) {
        // In frame 7 t is 1, past the life of practically every speck. Those that lived longest
        // and fly upwards (y points down, so their sine is negative) are kept as small glowing
        // embers.
        const bool emberSpeck = k == 7 && s.life > 0.75 && std::sin(s.angle) < -0.35;
        if (t > s.life && !emberSpeck) continue;
        // The square root makes the specks shoot out and then slow down: half of the final
        // distance is already covered at t = 0.25.
        const double reach = 11.5 * s.speed * std::sqrt(t);
        const QPointF at(cx + reach * std::cos(s.angle), cy + 0.78 * reach * std::sin(s.angle));
        // A speck shrinks from about 1.1 of its size to 0.3 of it at the end of its life.
        const double r = emberSpeck ? 0.5 : s.size * (1.1 - 0.8 * t / s.life);
        // Dividing by 0.78 undoes the flattening, so this equals speed times the root of t and
        // lies between 0 and 1 in every direction.
        const double fromCentre = std::hypot(at.x() - cx, (at.y() - cy) / 0.78) / 11.5;
        // Age and distance both cool a speck. At t 0.5 and speed 0.8, fromCentre is 0.57 and the
        // heat 0.31 + 0.25 - 0.08 = 0.48, nearly orange.
        const QColor colour = emberSpeck ? Hex(0xEE630D) : heat(0.62 * t + 0.45 * fromCentre - 0.08);
        QRadialGradient g(at, r * 1.8);
        g.setColorAt(0.0, Mix(colour, Qt::white, 0.35));
        g.setColorAt(0.45, colour);
        QColor fade = colour;
        fade.setAlpha(0);
        g.setColorAt(1.0, fade);
        p.setBrush(g);
        p.drawEllipse(at, r * 1.8, r * 1.8);
    }
}

// The free-marble token's letter F: a dark outline round strokes of one shade of blue, light
// on their upper edges.
void DrawTokenLetter(QPainter& p, int k) {
    static constexpr QRgb Shades[7] = {0xB4F0FF, 0x86DAFF, 0x5CBCF8, 0x3A98EC,
                                       0x2672D8, 0x1850BC, 0x0E3096};
    const QColor fill = Hex(Shades[std::clamp(k, 0, 6)]);
    QPainterPath f;
    f.moveTo(2, 1);
    f.lineTo(7, 1);
    f.lineTo(7, 3);
    f.lineTo(4, 3);
    f.lineTo(4, 5);
    f.lineTo(6, 5);
    f.lineTo(6, 7);
    f.lineTo(4, 7);
    f.lineTo(4, 10);
    f.lineTo(2, 10);
    f.closeSubpath();
    // The outline is stroked first and the letter filled over its inner half, so 0.85 of the 1.7
    // stays visible outside the strokes.
    p.setPen(QPen(Hex(0x08123A), 1.7, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(f);
    QLinearGradient shade(2, 1, 6, 10);
    shade.setColorAt(0.0, Mix(fill, Qt::white, 0.45));
    shade.setColorAt(0.35, fill);
    shade.setColorAt(1.0, Mix(fill, Qt::black, 0.22));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(f);
    p.setPen(QPen(Mix(fill, Qt::white, 0.6), 0.35));
    p.drawLine(QPointF(2.3, 1.3), QPointF(6.7, 1.3));
    p.drawLine(QPointF(2.3, 1.3), QPointF(2.3, 9.6));
}

}  // namespace

// The list is made once, on the first call, from a fixed seed. Each frame of a burst is drawn on
// its own and must find the same specks, or they would jump about between frames.
const std::vector<BurstSpeck>& BurstSpecks() {
    static const std::vector<BurstSpeck> specks = [] {
        std::vector<BurstSpeck> list;
        uint32_t seed = 0x5EED1234u;
        auto next = [&]() {
            // A linear congruential step that relies on unsigned wraparound. The result is taken
            // from bits 8 to 23, as the lowest bits of such a generator repeat quickly, and lies
            // in 0 to 1 with both ends included.
            seed = seed * 1103515245u + 12345u;
            return ((seed >> 8) & 0xFFFF) / 65535.0;
        };
        const int count = 30;
        for (int i = 0; i < count; ++i) {
            BurstSpeck s;
            // Each speck has its own sector of 12 degrees and strays at most 7.2 into it, so the
            // directions stay spread all round. The order of the next() calls here fixes the
            // pattern; adding or swapping one changes every speck after it.
            s.angle = 2 * Pi * (i + 0.6 * next()) / count;
            s.speed = 0.45 + 0.55 * next();
            s.life = 0.55 + 0.45 * next();
            s.size = 0.9 + 0.7 * next();
            list.push_back(s);
        }
        return list;
    }();
    return specks;
}

// `rgb` counts for Tone::Other alone; the named tones ignore it, which is why callers pass 0 with
// them.
QColor ToneColour(Tone tone, QRgb rgb, Scheme scheme) {
    const bool dark = Dark(scheme);
    switch (tone) {
        case Tone::Ground:
        case Tone::Strip:
            return Hex(dark ? 0x1B1E23 : 0xD3D8DE);
        case Tone::Frame:
            return Hex(dark ? 0x17404F : 0x93D9E6);
        case Tone::FrameEdge:
            return Hex(dark ? 0x2C7FA6 : 0x2383BA);
        case Tone::Teal:
            return Hex(dark ? 0x1A9E8B : 0x2CC4AC);
        case Tone::TealEdge:
            return Hex(dark ? 0x0E5A53 : 0x0B5551);
        case Tone::Gold:
            return Hex(dark ? 0xB3A65C : 0xD8CF8C);
        case Tone::GoldEdge:
            return Hex(dark ? 0x6E5622 : 0x8A6A2E);
        case Tone::Idle:
            return Hex(dark ? 0x363C44 : 0xE4E7EB);
        case Tone::IdleEdge:
            return Hex(dark ? 0x59616B : 0x9AA1AA);
        case Tone::Band:
            return Hex(dark ? 0x22262C : 0xBAC0C8);
        case Tone::Line:
            return Hex(dark ? 0x323840 : 0xCDD2D9);
        case Tone::Panel:
            return Hex(dark ? 0x2A2F36 : 0xEDEFF2);
        case Tone::PanelEdge:
            return Hex(dark ? 0x0C0E11 : 0x4A525C);
        case Tone::Other:
            break;
    }
    // Reached by Tone::Other, and by a tone added to the enum without a case here: both show their
    // recorded pixel colour.
    return Hex(rgb);
}

QColor MarginColour(Scheme scheme) {
    // The same shade as Strip and Ground, so the margins run on from those parts of the picture
    // without a seam.
    return ToneColour(Tone::Strip, 0, scheme);
}

namespace {

// Text is written in the colour of its look's edge; on the smooth look's fills it wants its
// own shade to read well.
QColor TextColour(Tone tone, QRgb rgb, Scheme scheme) {
    const bool dark = Dark(scheme);
    switch (tone) {
        case Tone::IdleEdge:
            return Hex(dark ? 0xA9B1BB : 0x5F6670);
        case Tone::GoldEdge:
            return Hex(dark ? 0x241903 : 0x4E3A12);
        case Tone::TealEdge:
            return Hex(dark ? 0x00201E : 0x003634);
        default:
            return ToneColour(tone, rgb, scheme);
    }
}

}  // namespace

// Sizes are in picture pixels and belong to the coordinates used in the drawing routines.
// PieceImage makes its image from them plus a margin, so a shape that grows well past its frame is
// cut off.
QSize FrameSize(Art art) {
    switch (art) {
        case Art::DieFace:
            return {21, 21};
        case Art::BoardMarble:
        case Art::CellBackground:
            return {20, 14};
        case Art::FlyingMarble:
        case Art::PersonIcon:
        case Art::ComputerIcon:
            return {16, 16};
        case Art::SinkingMarble:
            return {16, 13};
        case Art::Ring:
        case Art::RevealRing:
        case Art::PlainMarker:
            return {24, 11};
        case Art::Shot:
            return {5, 5};
        case Art::Hole:
            return {20, 9};
        case Art::Cursor:
            return {22, 17};
        case Art::Burst:
            return {26, 19};
        case Art::TokenLetter:
            return {9, 11};
    }
    return {1, 1};
}

// Expects the painter's origin at the frame's top-left and one unit to a picture pixel. The
// routines leave pens, brushes and even a shift behind; the save and restore here keep those from
// the caller.
void DrawArt(QPainter& p, Art art, int side, int frame, Scheme scheme) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (art) {
        case Art::DieFace:
            DrawDie(p, side, frame, scheme);
            break;
        case Art::BoardMarble:
            DrawBoardMarble(p, side, scheme);
            break;
        case Art::FlyingMarble:
            DrawFlyingMarble(p, side, scheme);
            break;
        case Art::SinkingMarble:
            DrawSinkingMarble(p, side, frame, scheme);
            break;
        case Art::Ring: {
            static constexpr QRgb Rings[4] = {0xA01010, 0xF05050, 0xF89020, 0x8C8C1C};
            // A frame outside 0 to 3 takes the nearest colour instead of reading past the table.
            RingAround(p, Hex(Rings[std::clamp(frame, 0, 3)]), scheme);
            break;
        }
        case Art::RevealRing: {
            static constexpr QRgb Greys[4] = {0xCACACA, 0xA4A4A4, 0x7C7C7C, 0x545454};
            RingAround(p, Hex(Greys[std::clamp(frame, 0, 3)]), scheme);
            break;
        }
        case Art::PlainMarker:
            p.fillRect(QRectF(0, 0, 24, 11), Panel(scheme));
            HoleAt(p, QPointF(2, 1), scheme);
            break;
        case Art::PersonIcon:
            DrawPersonIcon(p);
            break;
        case Art::ComputerIcon:
            DrawComputerIcon(p);
            break;
        case Art::Shot:
            DrawShot(p);
            break;
        case Art::CellBackground:
            DrawCellBackground(p, frame == 0, scheme);
            break;
        case Art::Hole:
            p.fillRect(QRectF(0, 0, 20, 9), Panel(scheme));
            HoleAt(p, QPointF(0, 0), scheme);
            break;
        case Art::Cursor:
            DrawCursor(p, frame);
            break;
        case Art::Burst:
            DrawBurst(p, frame);
            break;
        case Art::TokenLetter:
            DrawTokenLetter(p, frame);
            break;
    }
    p.restore();
}

// --- The painter

namespace {

// Tones without a pair here come back unchanged. Two Tone::Other colours also compare equal in
// Paint, and the box then still gets its own fillRgb.
Tone FillOf(Tone edge) {
    switch (edge) {
        case Tone::GoldEdge:
            return Tone::Gold;
        case Tone::TealEdge:
            return Tone::Teal;
        case Tone::IdleEdge:
            return Tone::Idle;
        default:
            return edge;
    }
}

// Halves go up for negative values too: -0.5 gives 0, where std::lround gives -1. Rounding thus
// stays the same when a rectangle crosses zero, as the widened top rail can.
int Round(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

QFont TextFontAt(TextFont font, double scale) {
    QFont f;
    if (font == TextFont::Name) {
        f.setFamilies({"DejaVu Sans", "Liberation Sans"});
        f.setStretch(QFont::SemiCondensed);
        // Qt rejects a pixel size of 0, hence the minimum of 1.
        f.setPixelSize(std::max(1, Round(10.5 * scale)));
    } else {
        f.setFamilies({"Liberation Mono", "DejaVu Sans Mono"});
        f.setPixelSize(std::max(1, Round(10.0 * scale)));
    }
    f.setBold(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace

// The edges are rounded, not the size, so rectangles that touch in the picture touch on the
// device. At scale 1.5, column 0 covers device columns 0 and 1, and column 1 covers column 2. At
// scales below 1 a thin rectangle can come out empty.
QRect ScenePainter::ToDevice(const QRect& picture, double scale) {
    if (picture.isEmpty()) return QRect();
    const int l = Round(picture.left() * scale), t = Round(picture.top() * scale);
    const int r = Round((picture.right() + 1) * scale), b = Round((picture.bottom() + 1) * scale);
    return QRect(l, t, r - l, b - t);
}

// Finds the picture pixels whose ToDevice rectangles hold the given device pixels, so the two must
// round alike.
QRect ScenePainter::ToPicture(const QRect& device, double scale) {
    if (device.isEmpty()) return QRect();
    auto at = [scale](int d) {
        // The division is a first guess; the loops then move p until d lies between its rounded
        // edges. At scale 1.5, d = 1 gives the guess 1, but pixel 1 begins at device column 2, so
        // p steps back to 0.
        int p = static_cast<int>(std::floor((d + 0.5) / scale));
        while (Round((p + 1) * scale) <= d) ++p;
        while (p > 0 && Round(p * scale) > d) --p;
        return p;
    };
    const int l = at(device.left()), t = at(device.top());
    const int r = at(device.right()), b = at(device.bottom());
    return QRect(QPoint(l, t), QPoint(r, b));
}

// The cache serves one scale and scheme at a time, so painting two sizes in turn redraws every
// piece. The returned reference points into the cache and must not be held across a call with
// another scale or scheme.
const QImage& ScenePainter::PieceImage(Art art, int side, int frame, double scale, Scheme scheme) {
    if (scale != cacheScale_ || scheme != cacheScheme_) {
        cache_.clear();
        cacheScale_ = scale;
        cacheScheme_ = scheme;
    }
    const auto key = std::make_tuple(static_cast<int>(art), side, frame);
    const auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
    // A margin of a picture pixel all round takes what a piece draws past its frame (a
    // marble's shadow, a stroke's round cap).
    const QSize size = FrameSize(art);
    // Paint computes the same margin to place the image; the two must agree or every piece shifts.
    const int margin = static_cast<int>(std::ceil(scale));
    // At scale 1.5 a 20 by 9 hole has a margin of 2 and an image of 34 by 18 pixels.
    QImage image(static_cast<int>(std::ceil(size.width() * scale)) + 2 * margin,
                 static_cast<int>(std::ceil(size.height() * scale)) + 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is moved into the cache, as an image must
        // not change hands while it is being painted on.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The shift comes before the scaling, so it counts in device pixels and the frame starts
        // on a whole one.
        p.translate(margin, margin);
        p.scale(scale, scale);
        DrawArt(p, art, side, frame, scheme);
    }
    return cache_.emplace(key, std::move(image)).first->second;
}

void ScenePainter::Paint(QPainter& p, const Record* record, const QRect& area, double scale,
                         Scheme scheme) {
    // The painter's origin stands for the picture's (0, 0), not for the area's corner. A null
    // record is allowed: the area is then filled with the ground's colour.
    const QRect deviceArea = ToDevice(area, scale);
    if (deviceArea.isEmpty()) return;
    p.save();
    // Each operation's clip lies within the area, so the painter's own clip (a paint event's
    // region, say) still bounds it.
    const bool clipped = p.hasClipping();
    const QRegion outer = clipped ? p.clipRegion() : QRegion();
    // Each call replaces the clip of the one before and starts again from the outer region.
    // Narrowing the current clip instead would soon leave nothing, as the parts do not overlap.
    auto clipTo = [&](const QRect& rect) {
        if (clipped)
            p.setClipRegion(outer & QRegion(rect));
        else
            p.setClipRect(rect);
    };
    // A quick test in picture pixels, one pixel generous; the device rectangles below decide
    // exactly.
    const QRect probe = area.adjusted(-1, -1, 1, 1);
    const double edgeWidth = std::max(1.0, 0.5 * scale);
    const double boxRadius = 2.4 * scale;
    const int margin = static_cast<int>(std::ceil(scale));
    // Large rectangles (the frame, the panel, the strip) lie one over the other: what a later
    // one hides is not drawn at all. Only large ones are counted, so that the hidden part stays
    // a handful of rectangles.
    std::vector<const Op*> ops;
    std::vector<QRect> clips;
    if (record != nullptr) {
        for (const Op& op : record->ops) {
            if (!op.clip.intersects(probe)) continue;
            const QRect clip = ToDevice(op.clip, scale) & deviceArea;
            if (clip.isEmpty()) continue;
            ops.push_back(&op);
            clips.push_back(clip);
        }
    }
    // Large means at least a fortieth of the painted area: 40000 pixels for 1600 by 1000. The
    // products are 64 bits wide so that big canvases do not overflow.
    const qint64 large = static_cast<qint64>(deviceArea.width()) * deviceArea.height() / 40;
    std::vector<QRegion> shown(ops.size());
    QRegion hidden;
    // Runs from the last operation to the first, so `hidden` holds what later ones cover when each
    // is looked at. The test counts down before the body because the index is unsigned and cannot
    // go below 0.
    for (std::size_t i = ops.size(); i-- > 0;) {
        const Op& op = *ops[i];
        const QRect& clip = clips[i];
        shown[i] = hidden.isEmpty() ? QRegion(clip) : QRegion(clip) - hidden;
        const bool plain = op.kind == Op::Kind::Fill || op.kind == Op::Kind::Box;
        if (!plain || static_cast<qint64>(clip.width()) * clip.height() < large) continue;
        if (op.kind == Op::Kind::Fill) {
            // The whole clip counts as covered, which relies on a fill's clip lying within its
            // rectangle; anything beyond would get neither the fill nor what lies under it.
            hidden += clip;
        } else {
            // A box hides all but its round corners.
            const int corner = static_cast<int>(std::ceil(boxRadius));
            const QRect box = ToDevice(op.rect, scale);
            hidden += QRegion(box.adjusted(corner, 0, -corner, 0) & clip) +
                      QRegion(box.adjusted(0, corner, 0, -corner) & clip);
        }
    }
    // Ground goes wherever no large rectangle covers, including under small operations and behind
    // the round corners, so smooth edges there have a colour to blend with.
    const QRegion ground = QRegion(deviceArea) - hidden;
    for (const QRect& part : ground) {
        clipTo(part);
        p.fillRect(part, ToneColour(Tone::Ground, 0, scheme));
    }
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const Op& op = *ops[i];
        // The rectangles of a region do not overlap, so half-transparent art drawn once for each
        // of them is not laid twice on any pixel. An operation that is wholly hidden has no
        // rectangles and is skipped.
        for (const QRect& clip : shown[i]) {
            clipTo(clip);
            switch (op.kind) {
                case Op::Kind::Fill:
                    p.fillRect(ToDevice(op.rect, scale) & clip,
                               ToneColour(op.fill, op.fillRgb, scheme));
                    break;
                case Op::Kind::Box: {
                    // A box all in its edge's colour is a banner's sweeping front, its outline
                    // a pixel wide: here it is the box it leads, whose edge is thinner.
                    const Tone fill = op.fill == op.edge ? FillOf(op.edge) : op.fill;
                    DeviceBox(p, ToDevice(op.rect, scale), ToneColour(op.edge, op.edgeRgb, scheme),
                              ToneColour(fill, op.fillRgb, scheme), boxRadius, edgeWidth, clip);
                    break;
                }
                case Op::Kind::Piece: {
                    const QImage& image = PieceImage(op.art, op.side, op.frame, scale, scheme);
                    // Pieces start on whole device pixels, moved back by the margin in their
                    // image, so one cached image serves every place the piece appears.
                    p.drawImage(QPoint(Round(op.rect.left() * scale) - margin,
                                       Round(op.rect.top() * scale) - margin),
                                image);
                    if (op.art == Art::CellBackground && op.frame == 0) {
                        // Drawn with the same DeviceBox and rounding as the recorded boxes. The
                        // rail is far wider than the cell, and the clip cuts it back.
                        DeviceBox(p, ToDevice(TopRail(op.rect), scale),
                                  ToneColour(Tone::IdleEdge, 0, scheme),
                                  ToneColour(Tone::Idle, 0, scheme), boxRadius, edgeWidth, clip);
                    }
                    break;
                }
                case Op::Kind::Text: {
                    p.setRenderHint(QPainter::TextAntialiasing, true);
                    p.setFont(TextFontAt(op.font, scale));
                    p.setPen(TextColour(op.fill, op.fillRgb, scheme));
                    int flags = Qt::TextSingleLine | Qt::AlignVCenter;
                    flags |= op.align == TextAlign::Right    ? Qt::AlignRight
                             : op.align == TextAlign::Centre ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
                    const QRectF box(op.rect.left() * scale, op.rect.top() * scale,
                                     op.rect.width() * scale, op.rect.height() * scale);
                    // A missing text draws as an empty one.
                    p.drawText(box, flags, QString::fromUtf8(op.text ? op.text->c_str() : ""));
                    break;
                }
                case Op::Kind::Pixels:
                    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
                    p.drawImage(QRectF(ToDevice(op.rect, scale)), op.pixels);
                    break;
            }
        }
    }
    p.restore();
}

// Takes the smaller of the two ratios, so the whole picture fits. A 640 by 400 picture on 1000 by
// 600 gives 1.5625 and 1.5, so the scale is 1.5 and the area 960 by 600 at (20, 0). The picture's
// sides must not be zero.
Fit FitInto(QSize canvas, QSize picture) {
    const double scale =
        std::max(0.25, std::min(static_cast<double>(canvas.width()) / picture.width(),
                                static_cast<double>(canvas.height()) / picture.height()));
    // Rounded just as ToDevice rounds the whole picture, so this area is exactly the one Paint
    // fills.
    const QSize size(Round(picture.width() * scale), Round(picture.height() * scale));
    // At the smallest scale, 0.25, the picture can be larger than the canvas. The offset then
    // stays at 0, so the top-left remains in view and the rest is cut off.
    const QPoint at(std::max(0, (canvas.width() - size.width()) / 2),
                    std::max(0, (canvas.height() - size.height()) / 2));
    return Fit{scale, QRect(at, size)};
}

QImage PaintCanvas(ScenePainter& painter, const Record* record, QSize picture, QSize canvas,
                   Scheme scheme) {
    const Fit fit = FitInto(canvas, picture);
    QImage whole(canvas, QImage::Format_RGB32);
    // The margins are filled first; Paint then covers the fitted area completely.
    whole.fill(MarginColour(scheme));
    QPainter p(&whole);
    // A shift by whole pixels, so everything Paint has rounded stays on the pixel grid.
    p.translate(fit.area.topLeft());
    painter.Paint(p, record, QRect(QPoint(0, 0), picture), fit.scale, scheme);
    return whole;
}

}  // namespace platform::smooth
