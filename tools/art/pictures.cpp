// Icons and pictures outside the sprite sheets: the application and desktop icons, the die
// faces and message icons of the dialogs, the two marble pictures and the title picture.
#include <cmath>

#include "art.h"
#include "raster.h"
#include "resources/palette.h"
#include "resources/resource_ids.h"

namespace art {
namespace {

using Dist = std::function<double(double, double)>;

// Distances are negative inside a shape, so a positive amount grows it and a negative one shrinks
// it: with -1, a point 3 pixels inside counts as 2 inside. The function is captured by value, so
// the result may outlive the argument.
Dist Offset(const Dist& d, double amount) {
    return [=](double x, double y) { return d(x, y) - amount; };
}

// A glass marble with its rim and soft shadow, on a canvas of any size.
void PaintMarble(Canvas& c, const MarbleColours& glass, Colour rim, double cx, double cy, double r,
                 double rimWidth, bool shadow = true) {
    // The shadow goes first so that the glass covers its upper part.
    if (shadow) {
        c.Paint(
            [=](double x, double y) {
                return EllipseDistance(x, y, cx + 0.18 * r, cy + 0.72 * r, 0.95 * r, 0.42 * r);
            },
            [=](double x, double y) {
                // k is 0 at the shadow's centre and 1 on its edge, whatever the ellipse's
                // proportions; the darkness falls from 0.35 to nothing between k = 0.2 and 1, so
                // no hard edge shows.
                double k =
                    Hypot((x - cx - 0.18 * r) / (0.95 * r), (y - cy - 0.72 * r) / (0.42 * r));
                return Colour{0, 0, 0, 0.35 * (1 - SmoothStep(0.2, 1.0, k))};
            });
    }
    // A marble with a radius below 10 gets the finer sampling of 8 instead of 4, since its rim is
    // only about a pixel wide.
    c.Paint([=](double x, double y) { return CircleDistance(x, y, cx, cy, r); },
            [=](double x, double y) {
                double d = CircleDistance(x, y, cx, cy, r);
                // The shade is worked out on a unit disc that ends where the rim begins, so r must
                // be larger than rimWidth: radius 15 with a rim of 1.4 divides by 13.6.
                Colour body =
                    MarbleShade(glass, (x - cx) / (r - rimWidth), (y - cy) / (r - rimWidth));
                // d is negative inside. With a rim of 1, the glass is pure until 1.2 pixels from
                // the edge and turns fully into the rim colour at 0.2 pixels.
                return Mix(body, rim, SmoothStep(-rimWidth * 1.2, -rimWidth * 0.2, d));
            },
            r < 10 ? 8 : 4);
}

const Colour kGoldRim = Rgb(0x4A2E00);
const Colour kTealRim = Rgb(0x002C2A);

// The program's icon: a tile of the board's blue with a gold and a teal marble.
QImage AppIcon(int size) {
    // Lengths are fractions of the size, so one drawing serves them all. Only line widths have a
    // floor: at 16 pixels s / 28 would be 0.57, so the border stays at 1.
    Canvas c(size, size);
    double s = size;
    double line = std::max(1.0, s / 28.0);
    auto tile = [=](double x, double y) {
        return RoundBoxDistance(x, y, s / 2, s / 2, s * 0.47, s * 0.47, s * 0.16);
    };
    c.Paint(tile, Rgb(PenFrame));
    // The face is the same tile shrunk by the border's width, which leaves a ring of the frame
    // colour around it.
    c.Paint(Offset(tile, -line),
            [=](double, double y) { return Mix(Rgb(0xB4ECF4), Rgb(0x58BCD4), y / s); });
    // Left out of the 16 pixel icon, where the holes would be less than two pixels high.
    if (size >= 32) {
        // Two holes of the board behind the marbles.
        for (int i = 0; i < 2; ++i) {
            double hx = s * (i == 0 ? 0.30 : 0.70), hy = s * 0.80;
            c.Paint([=](double x,
                        double y) { return EllipseDistance(x, y, hx, hy, s * 0.14, s * 0.055); },
                    Colour{0.05, 0.25, 0.35, 0.45});
        }
    }
    // The marbles overlap, so the order matters: gold is painted last and lies in front.
    PaintMarble(c, kTealGlass, kTealRim, s * 0.635, s * 0.385, s * 0.225, std::max(0.8, s / 32.0));
    PaintMarble(c, kGoldGlass, kGoldRim, s * 0.385, s * 0.60, s * 0.255, std::max(0.8, s / 32.0));
    return c.ToImage(true);
}

// A red die with white pips, 32 x 32 with transparency.
QImage DieIcon(int value) {
    Canvas c(32, 32);
    auto body = [](double x, double y) {
        return RoundBoxDistance(x, y, 15.5, 15.5, 14.0, 14.0, 5.0);
    };
    // Reading the shape at x - 1.0, y - 1.2 moves it right and down, which makes the shadow.
    c.Paint([&](double x, double y) { return body(x - 1.0, y - 1.2); }, Colour{0, 0, 0, 0.35});
    c.Paint(body, Rgb(0x500000));
    c.Paint(Offset(body, -1.0), [](double x, double y) {
        // t runs along the diagonal from the upper left. At the centre x + y is 31, so t is 0.5,
        // where both ramps meet in the same red.
        double t = Clamp01((x + y - 6) / 50.0);
        return t < 0.5 ? Mix(Rgb(0xFF6A5A), Rgb(0xE01C1C), t * 2)
                       : Mix(Rgb(0xE01C1C), Rgb(0x9A0808), t * 2 - 1);
    });
    for (int i = 1; i <= PipLayout[value][0]; ++i) {
        // A cell splits into column and row: cell 5 is column 2, row 1, so its pip sits at (22.5,
        // 15.5).
        int cell = PipLayout[value][i];
        double px = 8.5 + 7 * (cell % 3), py = 8.5 + 7 * (cell / 3);
        // A slightly larger dark disc, shifted down and right, shows as a thin edge that makes the
        // pip look sunk in.
        c.Paint([=](double x, double y) { return CircleDistance(x, y, px + 0.3, py + 0.4, 2.7); },
                Colour{0.35, 0, 0, 0.6});
        c.Paint([=](double x, double y) { return CircleDistance(x, y, px, py, 2.6); },
                [=](double x, double y) {
                    return Mix(Rgb(0xFFFFFF), Rgb(0xD8D0D0), Clamp01((x - px + y - py + 2) / 5));
                });
    }
    return c.ToImage(true);
}

// A glossy round badge for the message icons.
void Badge(Canvas& c, Colour light, Colour dark, Colour rim) {
    // Expects a 32 x 32 canvas and must be called before the symbol is drawn, because it covers
    // nearly all of it. The layers go shadow, rim, face, sheen.
    auto disc = [](double x, double y) { return CircleDistance(x, y, 15.5, 15.5, 14.5); };
    c.Paint([&](double x, double y) { return disc(x - 0.8, y - 1.0); }, Colour{0, 0, 0, 0.3});
    c.Paint(disc, rim);
    c.Paint(Offset(disc, -1.1), [=](double x, double y) {
        // The gradient's light spot is at (11, 9), up and left of the centre, and the dark colour
        // is reached 20 pixels away from it.
        double t = Clamp01(Hypot(x - 11, y - 9) / 20.0);
        return Mix(light, dark, t);
    });
    // The sheen on its upper half.
    c.Paint([](double x, double y) { return EllipseDistance(x, y, 15.5, 9.0, 10.0, 6.0); },
            [](double, double y) {
                // The sheen is strongest at y = 3 and gone at y = 12, so the lower rim of its
                // ellipse leaves no visible edge.
                return Colour{1, 1, 1, 0.38 * (1 - Clamp01((y - 3) / 9.0))};
            });
}

QImage QuestionIcon() {
    Canvas c(32, 32);
    Badge(c, Rgb(0x6CA8FF), Rgb(0x1440A0), Rgb(0x0A2460));
    auto mark = [](double x, double y) {
        // Angles grow clockwise because y points down: the hook starts at the left, goes over the
        // top and ends just short of the bottom, close to where the stem begins. Subtracting 2.05
        // turns these centre lines into strokes 4.1 wide with round ends.
        double hook = ArcDistance(x, y, 15.8, 11.6, 4.6, M_PI * 1.02, M_PI * 2.45);
        double stem = SegmentDistance(x, y, 15.2, 16.0, 15.6, 19.0);
        return std::min(hook, stem) - 2.05;
    };
    auto dot = [](double x, double y) { return CircleDistance(x, y, 15.6, 24.3, 2.2); };
    auto all = [&](double x, double y) { return std::min(mark(x, y), dot(x, y)); };
    c.Paint([&](double x, double y) { return all(x - 0.7, y - 0.8); }, Colour{0, 0.05, 0.2, 0.5});
    c.Paint(all, Rgb(0xFFFFFF));
    return c.ToImage(true);
}

QImage ErrorIcon() {
    Canvas c(32, 32);
    Badge(c, Rgb(0xFF7A6A), Rgb(0xB00C0C), Rgb(0x5A0000));
    // The minimum joins both bars into one shape, so the translucent shadow is not laid twice
    // where they cross.
    auto cross = [](double x, double y) {
        return std::min(SegmentDistance(x, y, 10.5, 10.5, 20.5, 20.5),
                        SegmentDistance(x, y, 20.5, 10.5, 10.5, 20.5)) -
               2.3;
    };
    c.Paint([&](double x, double y) { return cross(x - 0.7, y - 0.8); }, Colour{0.2, 0, 0, 0.5});
    c.Paint(cross, Rgb(0xFFFFFF));
    return c.ToImage(true);
}

QImage WarningIcon() {
    Canvas c(32, 32);
    // Ground shadow, pole, then the flag waving to the right.
    c.Paint([](double x, double y) { return EllipseDistance(x, y, 9.0, 29.0, 6.0, 1.8); },
            Colour{0, 0, 0, 0.3});
    auto pole = [](double x, double y) {
        return SegmentDistance(x, y, 8.0, 3.5, 8.0, 28.5) - 1.35;
    };
    c.Paint(pole, Rgb(0x2A2A2A));
    // Shrinking the pole by 0.7 leaves the dark paint below as an outline around a metal core 1.3
    // wide.
    c.Paint(Offset(pole, -0.7), [](double x, double) {
        return Mix(Rgb(0xE8E8E8), Rgb(0x707070), Clamp01((x - 7) / 2.0));
    });
    c.Paint([](double x, double y) { return CircleDistance(x, y, 8.0, 3.2, 2.0); }, Rgb(0x2A2A2A));
    c.Paint([](double x, double y) { return CircleDistance(x, y, 7.7, 2.9, 1.2); }, Rgb(0xFFE080));
    // One full wave over the 19 pixels from x = 9 to 28, 1.8 high; the lower edge follows it at
    // 0.8 of the height.
    auto wave = [](double x) { return 1.8 * std::sin((x - 9.0) / 19.0 * 2 * M_PI); };
    auto flag = [&](double x, double y) {
        double top = 5.0 + wave(x), bottom = 19.0 + wave(x) * 0.8;
        // The largest of the four edge distances is negative only where a point is inside all of
        // them, which cuts the flag out.
        double d = std::max({9.3 - x, x - 29.0, top - y, y - bottom});
        return d;
    };
    c.Paint([&](double x, double y) { return flag(x, y) - 1.0; }, Rgb(0x6A2800));
    c.Paint(flag, [&](double x, double y) {
        // A cosine of the same period as the wave, so the light and dark bands go with the folds.
        double shade = 0.5 + 0.5 * std::cos((x - 9.0) / 19.0 * 2 * M_PI + 0.6);
        // Measured from the waving top edge and not from a fixed y, so the border between the two
        // colours waves along with the cloth.
        Colour base = (y - 5.0 - wave(x)) < 7.0 ? Rgb(0xFFB020) : Rgb(0xF06010);
        return Mix(base, Mix(base, Rgb(0xFFFFFF), 0.35), shade * 0.8);
    });
    return c.ToImage(true);
}

QImage SorryIcon() {
    Canvas c(32, 32);
    Badge(c, Rgb(0xFFF07A), Rgb(0xE89A00), Rgb(0x6A4000));
    Colour ink = Rgb(0x3A2000);
    for (double ex : {11.0, 20.0})
        c.Paint([=](double x, double y) { return EllipseDistance(x, y, ex, 13.0, 1.7, 2.4); }, ink);
    // Brows that slant down to the outside.
    c.Paint([](double x, double y) { return SegmentDistance(x, y, 8.6, 9.2, 12.6, 8.0) - 0.75; },
            ink);
    c.Paint([](double x, double y) { return SegmentDistance(x, y, 18.4, 8.0, 22.4, 9.2) - 0.75; },
            ink);
    // The mouth turned down.
    c.Paint(
        [](double x, double y) {
            // The arc is the top part of a circle centred below the face: its middle is at y =
            // 20.5 and its ends near 22.9, so the corners hang down.
            return ArcDistance(x, y, 15.5, 27.0, 6.5, M_PI * 1.22, M_PI * 1.78) - 1.1;
        },
        ink);
    // A tear under the right eye.
    c.Paint(
        [](double x, double y) {
            return std::min(CircleDistance(x, y, 21.5, 19.0, 1.6),
                            std::max(CircleDistance(x, y, 21.5, 19.0, 2.6),
                                     -(y - 15.5) + std::fabs(x - 21.5) * 2.2 - 3.2));
        },
        Rgb(0x58B8FF));
    return c.ToImage(true);
}

// A 16 x 16 marble picture for the welcome dialog, on the dialog's own grey.
QImage MarblePicture(int side) {
    // This canvas starts out opaque and is saved without transparency, so the marble's smooth edge
    // blends into this grey.
    Canvas c(16, 16, Rgb(0xEFEFEF));
    PaintMarble(c, side == 0 ? kGoldGlass : kTealGlass, side == 0 ? kGoldRim : kTealRim, 7.6, 7.4,
                6.9, 1.0, false);
    return c.ToImage(false);
}

// --- The title picture ------------------------------------------------------------------------

// The name is written with round-ended strokes: each glyph is a set of segments and arcs in
// units of the x-height, baseline at y = 0, y growing downwards.
struct Stroke {
    // The kind decides how the six numbers are read; unused ones are 0. Angles are in radians and
    // grow clockwise on the screen, so pi to 2 * pi passes over the top.
    enum Kind { Line, Arc, Ring } kind;
    double a, b, c, d, e, f;  // Line: x0 y0 x1 y1; Arc: cx cy r a0 a1; Ring: cx cy rx ry
};

struct Glyph {
    // How far the next glyph's origin lies to the right, the gap between letters included.
    double advance;
    std::vector<Stroke> strokes;
};

// Strokes of a glyph must share end points to look joined. In the third glyph the arc leaves the
// left stem at (0, -0.55), peaks at -0.95 and comes down at (0.80, -0.55), exactly where the right
// stem starts.
std::vector<Glyph> TitleGlyphs() {
    using S = Stroke;
    const double pi = M_PI;
    return {
        {1.30, {{S::Line, 0.05, -1.45, 0.62, 0.0, 0, 0}, {S::Line, 0.62, 0.0, 1.20, -1.45, 0, 0}}},
        {1.10, {{S::Ring, 0.43, -0.5, 0.40, 0.50, 0, 0}, {S::Line, 0.86, -1.0, 0.86, 0.0, 0, 0}}},
        {1.08,
         {{S::Line, 0.0, -1.0, 0.0, 0.0, 0, 0},
          {S::Arc, 0.40, -0.55, 0.40, pi, 2 * pi, 0},
          {S::Line, 0.80, -0.55, 0.80, 0.0, 0, 0}}},
        {0.78,
         {{S::Line, 0.18, -1.38, 0.18, -0.28, 0, 0},
          {S::Arc, 0.46, -0.28, 0.28, pi * 0.5, pi, 0},
          {S::Line, -0.06, -0.95, 0.58, -0.95, 0, 0}}},
        {1.10, {{S::Ring, 0.43, -0.5, 0.40, 0.50, 0, 0}, {S::Line, 0.86, -1.0, 0.86, 0.0, 0, 0}}},
        {0.78,
         {{S::Line, 0.0, -1.0, 0.0, 0.0, 0, 0}, {S::Arc, 0.46, -0.52, 0.46, pi, pi * 1.72, 0}}},
        {1.0, {{S::Ring, 0.45, -0.5, 0.45, 0.50, 0, 0}}},
    };
}

// Distance to the stroke's centre line, without thickness; the caller subtracts the weight. A ring
// is the outline of an ellipse, so the sign for inside is dropped.
double StrokeDistance(const Stroke& s, double x, double y) {
    switch (s.kind) {
        case Stroke::Line:
            return SegmentDistance(x, y, s.a, s.b, s.c, s.d);
        case Stroke::Arc:
            return ArcDistance(x, y, s.a, s.b, s.c, s.d, s.e);
        case Stroke::Ring:
            return std::fabs(EllipseDistance(x, y, s.a, s.b, s.c, s.d));
    }
    return 1e9;
}

// Painted from back to front: background, floor, marbles, name, glints and last the frame, which
// covers whatever reached the border.
QImage TitlePicture() {
    const int w = 315, h = 233;
    Canvas c(w, h);
    // A deep teal night, lighter behind the name.
    c.Paint([](double, double) { return -1.0; },
            [&](double x, double y) {
                // The constant distance of -1 makes every pixel count as inside. k is 0 at (157.5,
                // 95) and about 0.78 in the lower corners, so those get the full dark colour.
                double k = Hypot((x - w / 2.0) / w, (y - 95.0) / h);
                return Mix(Rgb(0x2A8CA4), Rgb(0x06222E), SmoothStep(0.0, 0.75, k));
            },
            1);
    // The field: rows of holes on the floor, fading towards the top.
    for (int row = 0; row < 4; ++row) {
        double y0 = 150 + row * 19.0;
        for (int col = 0; col < 12; ++col) {
            double x0 = 22 + col * 25.5 + (row % 2) * 0.0;
            // A cheap test that spares the ellipse computation for most of the picture. Its box of
            // 11 by 7 must stay larger than the hole and its lip, or they would be cut off.
            auto near = [=](double x, double y) {
                return std::fabs(x - x0) < 11 && std::fabs(y - y0) < 7;
            };
            c.Paint(
                [=](double x, double y) {
                    return near(x, y) ? EllipseDistance(x, y, x0, y0, 9.0, 4.2) : 1.0;
                },
                Colour{0.0, 0.05, 0.08, 0.28 + 0.08 * row});
            c.Paint(
                [=](double x, double y) {
                    if (!near(x, y)) return 1.0;
                    // The ellipse moved down by 1.2 minus the hole itself: what remains is a thin
                    // crescent, the lit lower lip.
                    return std::max(EllipseDistance(x, y, x0, y0 + 1.2, 9.0, 4.2),
                                    -EllipseDistance(x, y, x0, y0, 9.0, 4.2));
                },
                Colour{0.6, 0.9, 1.0, 0.10 + 0.03 * row});
        }
    }
    // Marbles on the floor: Gold's on the left, Teal's on the right.
    PaintMarble(c, kGoldGlass, kGoldRim, 47, 196, 15, 1.4);
    PaintMarble(c, kGoldGlass, kGoldRim, 88, 181, 19, 1.6);
    PaintMarble(c, kTealGlass, kTealRim, 228, 181, 19, 1.6);
    PaintMarble(c, kTealGlass, kTealRim, 268, 196, 15, 1.4);
    PaintMarble(c, kGoldGlass, kGoldRim, 139, 201, 12, 1.2);
    PaintMarble(c, kTealGlass, kTealRim, 177, 201, 12, 1.2);

    // The name.
    std::vector<Glyph> glyphs = TitleGlyphs();
    // The advances add up to 7.14; less 0.12, since no letter follows the last one, that is 7.02
    // units or about 260 pixels, so the name starts at x = 29.6.
    double width = 0;
    for (auto& g : glyphs) width += g.advance;
    width -= 0.12;
    const double unit = 37.0, weight = 0.19;
    const double originX = (w - width * unit) / 2.0 + 2, baseline = 112.0;
    struct Placed {
        double x;
        const Glyph* g;
    };
    // Holds pointers into glyphs, so that vector must not change from here on.
    std::vector<Placed> placed;
    double pen = 0;
    for (auto& g : glyphs) {
        placed.push_back({pen, &g});
        pen += g.advance;
    }
    auto wordAt = [&](double px, double py) {
        // Works in glyph units and turns the result back into pixels, so the outline widths below
        // are pixels. The weight is half a stroke's thickness: 0.19 * 37 is about 7, which gives
        // strokes 14 pixels thick.
        double u = (px - originX) / unit, v = (py - baseline) / unit;
        double d = 1e9;
        for (auto& p : placed)
            for (auto& s : p.g->strokes) d = std::min(d, StrokeDistance(s, u - p.x, v));
        return (d - weight) * unit;
    };
    // The name's distance field, once, at the 4 x 4 sample points that every paint below uses
    // (the shadow's and the bevel's offsets are whole pixels, so they land on the grid too).
    const int grid = 4, gw = w * grid, gh = h * grid;
    std::vector<float> field(static_cast<size_t>(gw * gh));
    for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i)
            field[static_cast<size_t>(j * gw + i)] =
                static_cast<float>(wordAt((i + 0.5) / grid, (j + 0.5) / grid));
    auto word = [&](double px, double py) {
        // Reverses the formula that filled the field: 10.125 * 4 - 0.5 = 40, and sample 40 lies at
        // 40.5 / 4 = 10.125. A paint with other sample points would get the nearest stored value
        // instead of its own.
        long i = std::lround(px * grid - 0.5), j = std::lround(py * grid - 0.5);
        // Shifted lookups near the border fall outside the field, so they are computed directly.
        if (i < 0 || j < 0 || i >= gw || j >= gh) return wordAt(px, py);
        return static_cast<double>(field[static_cast<size_t>(j * gw + i)]);
    };
    // Shadow, dark outline, then the golden face, embossed: lit from the upper left.
    c.Paint([&](double x, double y) { return word(x - 3.0, y - 4.0) - 2.5; }, Colour{0, 0, 0, 0.45},
            4);
    // Each later layer is smaller, so the dark outline stays visible for 1.4 pixels and the brown
    // one inside it for 1.
    c.Paint([&](double x, double y) { return word(x, y) - 2.4; }, Rgb(0x2A1600), 4);
    c.Paint([&](double x, double y) { return word(x, y) - 1.0; }, Rgb(0x7A4600), 4);
    c.Paint(
        word,
        [&](double x, double y) {
            double v = (y - baseline) / unit;  // -1.45 .. 0
            // The two ramps do not meet: at t = 0.47, about 0.75 units above the baseline, the
            // colour jumps from light gold to orange, like a horizon mirrored in polished metal.
            double t = Clamp01((v + 1.45) / 1.5);
            Colour face = t < 0.47 ? Mix(Rgb(0xFFF4B8), Rgb(0xFFCC3A), t / 0.47)
                                   : Mix(Rgb(0xF2A414), Rgb(0xC07000), (t - 0.47) / 0.53);
            double d = word(x, y);
            // Differences over whole pixels on both sides stay on the stored grid.
            double gx = word(x + 1, y) - word(x - 1, y), gy = word(x, y + 1) - word(x, y - 1);
            double len = Hypot(gx, gy);
            // The slope can be zero, as in the middle of a stroke, where there is no direction to
            // light and the division would fail.
            if (len > 0) {
                // The outward normal is the field's gradient; facing the light is facing up-left.
                double facing = (-gx - gy) / (len * std::sqrt(2.0));
                // rim is 1 at the letter's edge and 0 from 3.2 pixels inwards, so the middle of
                // the 14 pixel stroke keeps its plain face colour.
                double rim = 1 - SmoothStep(0.0, 3.2, -d);
                face = facing > 0 ? Mix(face, Rgb(0xFFFFF0), 0.75 * facing * rim)
                                  : Mix(face, Rgb(0x7A3C00), -0.65 * facing * rim);
            }
            return face;
        },
        4);
    // Glints.
    for (auto [gx, gy, r] : {std::tuple{originX + 0.33 * unit, baseline - 1.25 * unit, 4.5},
                             std::tuple{originX + 5.9 * unit, baseline - 0.83 * unit, 3.5}}) {
        c.Paint(
            [=](double x, double y) {
                // Two stretched diamonds joined into a star with four points. With r = 4.5 each
                // point reaches 10 pixels out, while the waist is about 1.4 wide on each side.
                return std::min(std::fabs(x - gx) * 3.2 + std::fabs(y - gy) * 0.45,
                                std::fabs(y - gy) * 3.2 + std::fabs(x - gx) * 0.45) -
                       r;
            },
            [=](double x, double y) {
                // The glint fades to nothing at 1.8 * r, before the points end, so they taper off
                // softly.
                return Colour{1, 1, 0.9, 1 - Clamp01(Hypot(x - gx, y - gy) / (r * 1.8))};
            });
    }
    // A frame in the board's blue.
    c.Paint(
        [&](double x, double y) {
            // Positive within the inner box, so the shape that gets painted is the 3 pixel band
            // around it. The next paint recolours the outermost pixel, which leaves two of this
            // colour. The edges lie on whole pixels, so one sample is enough.
            return std::min({x - 3.0, y - 3.0, w - 3.0 - x, h - 3.0 - y});
        },
        Rgb(PenFrame), 1);
    c.Paint(
        [&](double x, double y) {
            return std::min({x - 1.0, y - 1.0, w - 1.0 - x, h - 1.0 - y});
        },
        Rgb(FillFrame), 1);
    return c.ToImage(false);
}

}  // namespace

QImage DrawIcon(int id) {
    switch (id) {
        case IconApplication:
            return AppIcon(32);
        case IconApplicationSmall:
            return AppIcon(16);
        case IconQuestion:
            return QuestionIcon();
        case IconError:
            return ErrorIcon();
        case IconWarning:
            return WarningIcon();
        case IconSorry:
            return SorryIcon();
        default:
            // Relies on the six die faces having consecutive ids, with the first one showing one
            // pip.
            if (id >= IconDieFace1 && id < IconDieFace1 + 6) return DieIcon(id - IconDieFace1 + 1);
            // An unknown id gives a null image, which the generator treats as a failed write.
            return QImage();
    }
}

QImage DrawBitmap(int id) {
    switch (id) {
        case BitmapEffectsSheet:
            return DrawEffectsSheet();
        case BitmapMaskSheet:
            return DrawMaskSheet();
        case BitmapPiecesSheet:
            return DrawPiecesSheet();
        case BitmapGoldMarble:
            return MarblePicture(0);
        case BitmapTealMarble:
            return MarblePicture(1);
        case BitmapTitle:
            return TitlePicture();
        default:
            return QImage();
    }
}

QImage DrawDesktopIcon(int size) {
    return AppIcon(size);
}

// Yields 24 pictures: six bitmaps, twelve icons and six desktop icons. The first two groups are
// named after their numeric resource id, so a changed id also changes the file name.
std::vector<Output> AllOutputs() {
    std::vector<Output> out;
    for (int id : {BitmapEffectsSheet, BitmapMaskSheet, BitmapPiecesSheet, BitmapGoldMarble,
                   BitmapTealMarble, BitmapTitle})
        out.push_back({"src/resources/art/" + std::to_string(id) + ".png", DrawBitmap(id)});
    std::vector<int> icons = {IconApplication, IconApplicationSmall};
    for (int face = 0; face < 6; ++face) icons.push_back(IconDieFace1 + face);
    icons.insert(icons.end(), {IconQuestion, IconError, IconWarning, IconSorry});
    for (int id : icons)
        out.push_back({"src/resources/icons/" + std::to_string(id) + ".png", DrawIcon(id)});
    // The 16 and 32 pixel pictures come out the same as the two application icons, since both go
    // through AppIcon.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        std::string n = std::to_string(size);
        out.push_back(
            {"data/icons/hicolor/" + n + "x" + n + "/apps/vantaro.png", DrawDesktopIcon(size)});
    }
    return out;
}

}  // namespace art
