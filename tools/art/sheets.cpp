// The three sprite sheets. Every sprite is drawn on its own, then placed at its rectangle; a
// sheet builder remembers which sprite put each pixel there, so sprites that share pixels
// (the stacked flying marbles, the hole inside the cell background, the token letter and its
// lower part, the dice sharing border lines) are checked to agree as they are placed.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "art.h"
#include "platform/smooth/smooth_art.h"
#include "raster.h"
#include "resources/palette.h"
#include "resources/sheet_layout.h"

namespace art {
namespace {

// The game's colours that the sprites meet, as 0xRRGGBB.
constexpr int Hex24(uint32_t colour) {
    return static_cast<int>(colour & 0xFFFFFFu);
}
constexpr int kFillPanel = Hex24(FillPanel);
constexpr int kFillIdle = Hex24(FillIdle);
constexpr int kPenIdle = Hex24(PenIdle);
constexpr int kFillStrip = Hex24(FillStrip);
constexpr int kFillGold = Hex24(FillGold);
constexpr int kFillTeal = Hex24(FillTeal);
constexpr int kPenGold = Hex24(PenGold);
constexpr int kPenTeal = Hex24(PenTeal);

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

QRgb Hex(int hex) {
    return 0xFF000000u | static_cast<QRgb>(hex);
}

// A place `dy` rows below another on the same sheet.
constexpr sheet::Point Below(sheet::Point at, int dy) {
    return {at.x, at.y + dy};
}

std::vector<std::string>& ConflictList() {
    static std::vector<std::string> list;
    return list;
}

// A picture with an optional mask (true = the sprite shows there).
struct Sprite {
    int w = 0, h = 0;
    std::vector<QRgb> px;
    std::vector<bool> mask;
    Sprite() = default;
    Sprite(int width, int height, QRgb fill = kBlack)
        : w(width),
          h(height),
          px(static_cast<size_t>(width * height), fill),
          mask(static_cast<size_t>(width * height), false) {}
    QRgb& At(int x, int y) { return px[static_cast<size_t>(y * w + x)]; }
    QRgb At(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
    bool Shows(int x, int y) const { return mask[static_cast<size_t>(y * w + x)]; }
    void SetShows(int x, int y, bool on) { mask[static_cast<size_t>(y * w + x)] = on; }
    // Everything outside the mask black, so that drawing it masked gives exactly the sprite.
    void BlackenOutside() {
        for (size_t i = 0; i < px.size(); ++i)
            if (!mask[i]) px[i] = kBlack;
    }
    void Paste(const Sprite& s, int x0, int y0) {
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                if (x0 + x >= 0 && x0 + x < w && y0 + y >= 0 && y0 + y < h)
                    At(x0 + x, y0 + y) = s.At(x, y);
    }
    Sprite MaskPicture() const {
        Sprite m(w, h);
        for (size_t i = 0; i < px.size(); ++i) m.px[i] = mask[i] ? kBlack : kWhite;
        return m;
    }
};

Sprite FromCanvas(const Canvas& c) {
    Sprite s(c.Width(), c.Height());
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) s.At(x, y) = ToRgb(c.At(x, y));
    return s;
}

// A sheet being filled; every pixel remembers who placed it.
class SheetBuilder {
  public:
    SheetBuilder(const char* sheet, int w, int h, QRgb fill)
        : sheet_(sheet), image_(w, h, fill), owner_(static_cast<size_t>(w * h)) {}

    // Places rows [fromRow, toRow) of the sprite at (x, y); rows outside the sheet are dropped.
    void Place(const std::string& name, const Sprite& s, int x, int y, int fromRow = 0,
               int toRow = -1) {
        if (toRow < 0) toRow = s.h;
        for (int r = fromRow; r < toRow; ++r) {
            for (int c = 0; c < s.w; ++c) {
                int sx = x + c, sy = y + r;
                if (sx < 0 || sy < 0 || sx >= image_.w || sy >= image_.h) continue;
                size_t i = static_cast<size_t>(sy * image_.w + sx);
                if (!owner_[i].empty() && image_.px[i] != s.At(c, r)) {
                    ConflictList().push_back(std::string(sheet_) + ": " + name + " and " +
                                             owner_[i] + " disagree at (" + std::to_string(sx) +
                                             ", " + std::to_string(sy) + ")");
                }
                image_.px[i] = s.At(c, r);
                owner_[i] = name;
            }
        }
    }
    void Place(const std::string& name, const Sprite& s, sheet::Point at, int fromRow = 0,
               int toRow = -1) {
        Place(name, s, at.x, at.y, fromRow, toRow);
    }
    const Sprite& Image() const { return image_; }

  private:
    const char* sheet_;
    Sprite image_;
    std::vector<std::string> owner_;
};

QImage ToQImage(const Sprite& s) {
    QImage image(s.w, s.h, QImage::Format_RGB32);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) image.setPixel(x, y, s.At(x, y));
    return image;
}

std::vector<double> Coverage(int w, int h, const std::function<double(double, double)>& dist,
                             int n = 8) {
    std::vector<double> cov(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int hits = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    if (dist(x + (i + 0.5) / n, y + (j + 0.5) / n) <= 0) ++hits;
            cov[static_cast<size_t>(y * w + x)] = static_cast<double>(hits) / (n * n);
        }
    return cov;
}

Colour AverageInside(double x0, double y0, const std::function<double(double, double)>& dist,
                     const std::function<Colour(double, double)>& shade, int n, bool* any) {
    Colour sum{0, 0, 0, 0};
    int hits = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            double sx = x0 + (i + 0.5) / n, sy = y0 + (j + 0.5) / n;
            if (dist(sx, sy) > 0) continue;
            Colour c = shade(sx, sy);
            sum.r += c.r, sum.g += c.g, sum.b += c.b;
            ++hits;
        }
    *any = hits > 0;
    if (!hits) return Rgb(0);
    return Colour{sum.r / hits, sum.g / hits, sum.b / hits, 1};
}

// A masked sprite: mask where `dist` covers at least `threshold`, colour the average shade of
// the covered samples (so edges take the outline's colour, never the background's).
Sprite ShapeSprite(int w, int h, const std::function<double(double, double)>& dist,
                   const std::function<Colour(double, double)>& shade, double threshold = 0.5) {
    const int n = 8;
    std::vector<double> cov = Coverage(w, h, dist, n);
    Sprite s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool any = false;
            Colour c = AverageInside(x, y, dist, shade, n, &any);
            bool on = cov[static_cast<size_t>(y * w + x)] >= threshold;
            s.SetShows(x, y, on);
            s.At(x, y) = on ? ToRgb(c) : kBlack;
        }
    return s;
}

// ---------------------------------------------------------------------------------------------
// The hole and everything that frames it.

constexpr double kHoleCx = 10.0, kHoleCy = 4.5, kHoleRx = 9.0, kHoleRy = 4.5;

Sprite Hole() {
    Canvas c(sheet::CellWidth, sheet::HoleHeight, Rgb(kFillPanel));
    auto oval = [](double x, double y) {
        return EllipseDistance(x, y, kHoleCx, kHoleCy, kHoleRx, kHoleRy);
    };
    c.Paint(
        oval,
        [&](double x, double y) {
            double v = (y - kHoleCy) / kHoleRy;  // -1 top .. 1 bottom
            double edge = -oval(x, y);           // depth inside the rim, in pixels
            // The pit: shadowed under the far (upper) rim, lit on its near floor.
            Colour pit = Mix(Rgb(0x4E4E4E), Rgb(0xA6A6A6), SmoothStep(-0.75, 0.85, v));
            // The rim: a dark lip all round, a little lighter where the light catches it below.
            Colour rim = Mix(Rgb(0x303030), Rgb(0x6E6E6E), SmoothStep(-0.2, 1.0, v));
            return Mix(rim, pit, SmoothStep(0.45, 1.35, edge));
        },
        8);
    return FromCanvas(c);
}

Sprite CellBackground(bool topRow) {
    Sprite s(sheet::CellWidth, sheet::CellHeight, Hex(kFillPanel));
    if (topRow) {
        for (int x = 0; x < sheet::CellWidth; ++x) {
            s.At(x, 0) = s.At(x, 1) = Hex(kFillIdle);
            s.At(x, 2) = Hex(kPenIdle);
        }
    }
    s.Paste(Hole(), 0, 5);
    return s;
}

Sprite PlainMarker() {
    Sprite s(sheet::MarkerWidth, sheet::MarkerHeight, Hex(kFillPanel));
    s.Paste(Hole(), 2, 1);
    return s;
}

// A hole inside a ring of the given colour: the marker of a destination.
Sprite RingedHole(Colour ring) {
    Canvas c(sheet::MarkerWidth, sheet::MarkerHeight, Rgb(kFillPanel));
    const double cx = 12.0, cy = 5.5;
    auto band = [&](double x, double y) {
        double outer = EllipseDistance(x, y, cx, cy, 11.9, 5.45);
        double inner = EllipseDistance(x, y, cx, cy, kHoleRx + 0.3, kHoleRy + 0.1);
        return std::max(outer, -inner);
    };
    Colour light = Mix(ring, Rgb(0xFFFFFF), 0.45), dark = Mix(ring, Rgb(0x000000), 0.35);
    c.Paint(
        band,
        [&](double x, double y) {
            double v = (y - cy) / 5.5;
            double u = (x - cx) / 12.0;
            // Lit from the upper left like the marbles.
            double t = Clamp01(0.5 + 0.6 * (v + 0.5 * u));
            return t < 0.5 ? Mix(light, ring, t * 2) : Mix(ring, dark, (t - 0.5) * 2);
        },
        8);
    Sprite s = FromCanvas(c);
    // The pit itself stays exactly the hole's, so the marker lines up with the cell.
    Sprite hole = Hole();
    for (int y = 0; y < hole.h; ++y)
        for (int x = 0; x < hole.w; ++x)
            if (hole.At(x, y) != Hex(kFillPanel)) s.At(x + 2, y + 1) = hole.At(x, y);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Marbles.

constexpr double kMarbleR = 6.5;

const MarbleColours& Glass(int side) {
    return side == 0 ? kGoldGlass : kTealGlass;
}

Colour MarbleAt(int side, double x, double y, double cx, double cy, Colour outline) {
    double d = CircleDistance(x, y, cx, cy, kMarbleR);
    if (d > -0.95) return outline;
    return MarbleShade(Glass(side), (x - cx) / (kMarbleR - 0.9), (y - cy) / (kMarbleR - 0.9));
}

// 20 x 14: the marble resting in its cell with a small shadow at the lower right.
Sprite BoardMarble(int side) {
    const double cx = 9.5, cy = 6.5;
    Colour outline = side == 0 ? Rgb(0x4A2E00) : Rgb(0x002C2A);
    auto disc = [=](double x, double y) { return CircleDistance(x, y, cx, cy, kMarbleR); };
    auto shadow = [=](double x, double y) {
        return std::max(CircleDistance(x, y, cx + 1.7, cy + 1.2, kMarbleR - 0.2),
                        -CircleDistance(x, y, cx, cy, kMarbleR));
    };
    auto any = [=](double x, double y) { return std::min(disc(x, y), shadow(x, y)); };
    return ShapeSprite(sheet::CellWidth, sheet::CellHeight, any, [=](double x, double y) {
        if (disc(x, y) <= 0) return MarbleAt(side, x, y, cx, cy, outline);
        return Rgb(0x767676);
    });
}

Sprite BoardMarbleMask() {
    Sprite s = BoardMarble(0);
    Sprite t = BoardMarble(1);
    for (size_t i = 0; i < s.mask.size(); ++i) s.mask[i] = s.mask[i] || t.mask[i];
    return s.MaskPicture();
}

// 16 x 16: the marble in flight, black outline; its disc covers the top-left 13 x 13 so that
// it lands exactly where the board marble sits (the flight starts 3 pixels into the cell).
Sprite FlyingMarble(int side) {
    const double cx = 6.5, cy = 6.5;
    auto disc = [=](double x, double y) { return CircleDistance(x, y, cx, cy, kMarbleR); };
    return ShapeSprite(sheet::FlyingMarbleSize, sheet::FlyingMarbleSize, disc, [=](double x, double y) {
        return MarbleAt(side, x, y, cx, cy, Rgb(0x000000));
    });
}

Sprite FlyingMarbleMask() {
    return FlyingMarble(0).MaskPicture();
}

// Dome mask k: black over the part of the marble still above the rim after sinking 2k rows.
Sprite DomeMasks() {
    Sprite fly = FlyingMarble(0);
    Sprite s(sheet::DomeWidth, sheet::DomeHeight * sheet::DomeFrameCount, kWhite);
    for (int k = 0; k < sheet::DomeFrameCount; ++k)
        for (int r = 2 * k; r < sheet::DomeHeight; ++r)
            for (int c = 0; c < sheet::DomeWidth; ++c)
                if (fly.Shows(c, r - 2 * k)) s.At(c, sheet::DomeHeight * k + r) = kBlack;
    return s;
}

Sprite ShotBall() {
    static const char* rows[5] = {".###.", "#hrr#", "#rrd#", "#rdd#", ".###."};
    Sprite s(5, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            char ch = rows[y][x];
            s.SetShows(x, y, ch != '.');
            s.At(x, y) = ch == 'h'   ? Hex(0xF07060)
                         : ch == 'r' ? Hex(0xB01818)
                         : ch == 'd' ? Hex(0x680808)
                                     : kBlack;
        }
    return s;
}

// ---------------------------------------------------------------------------------------------
// Dice of the status strip: 21 x 21, black border, corners in the strip's grey.

Sprite DieFace(int side, int value) {  // value 0: the used die
    Colour fill = Rgb(side == 0 ? kFillGold : kFillTeal);
    Colour pip = Rgb(side == 0 ? 0x3A2A08 : 0x002424);
    Canvas c(sheet::DieSize, sheet::DieSize, fill);
    // Bevel: light along the top and left, shade along the bottom and right.
    for (int i = 1; i < 20; ++i) {
        c.At(i, 1) = Mix(fill, Rgb(0xFFFFFF), 0.55);
        c.At(1, i) = Mix(fill, Rgb(0xFFFFFF), 0.40);
        c.At(i, 19) = Mix(fill, Rgb(0x000000), 0.32);
        c.At(19, i) = Mix(fill, Rgb(0x000000), 0.24);
    }
    c.At(1, 1) = Mix(fill, Rgb(0xFFFFFF), 0.6);
    c.At(19, 19) = Mix(fill, Rgb(0x000000), 0.4);
    c.At(19, 1) = c.At(1, 19) = fill;
    if (value == 0) {
        Colour red = Rgb(0xD81818), redDark = Rgb(0x7A0000);
        auto cross = [](double x, double y) {
            return std::min(SegmentDistance(x, y, 5.2, 5.2, 15.8, 15.8),
                            SegmentDistance(x, y, 15.8, 5.2, 5.2, 15.8)) -
                   1.45;
        };
        c.Paint([&](double x, double y) { return cross(x, y) - 0.55; }, redDark, 8);
        c.Paint(
            cross,
            [&](double x, double y) {
                return Mix(Rgb(0xFF6A50), red, Clamp01((x + y - 12) / 12.0));
            },
            8);
    } else {
        for (int i = 1; i <= PipLayout[value][0]; ++i) {
            int cell = PipLayout[value][i];
            int px = 5 + 5 * (cell % 3), py = 5 + 5 * (cell / 3);
            // A crisp 3 x 3 pip with softened corners and a glint of light on its far edge.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    c.At(px + dx, py + dy) = (dx && dy) ? Mix(pip, fill, 0.5) : pip;
            c.At(px + 2, py + 1) = c.At(px + 1, py + 2) = Mix(fill, Rgb(0xFFFFFF), 0.3);
        }
    }
    Sprite s = FromCanvas(c);
    for (int i = 0; i < 21; ++i) s.At(i, 0) = s.At(i, 20) = s.At(0, i) = s.At(20, i) = kBlack;
    s.At(0, 0) = s.At(20, 0) = s.At(0, 20) = s.At(20, 20) = Hex(kFillStrip);
    return s;
}

// ---------------------------------------------------------------------------------------------
// The banner icons, 16 x 16, each with its mask on the same sheet.

Sprite PersonIcon() {
    auto head = [](double x, double y) { return CircleDistance(x, y, 8.0, 5.2, 4.0); };
    auto neck = [](double x, double y) {
        return std::max(std::fabs(x - 8.0) - 2.2, std::fabs(y - 10.4) - 2.0);
    };
    auto body = [](double x, double y) {
        return std::max(EllipseDistance(x, y, 8.0, 17.0, 7.9, 6.9), y - 15.999);
    };
    auto figure = [&](double x, double y) {
        return std::min({head(x, y), neck(x, y), body(x, y)});
    };
    Colour outline = Rgb(0x1C1C24);
    return ShapeSprite(sheet::IconSize, sheet::IconSize, figure, [&](double x, double y) {
        if (figure(x, y) > -0.9) return outline;
        if (head(x, y) <= 0) {
            if (y < 3.3 + 0.25 * std::fabs(x - 8.0) - 0.35 * (x - 8.0))
                return Rgb(0x5A3418);  // hair
            return Mix(Rgb(0xFFE0C0), Rgb(0xD89868), Clamp01((x - 6.0 + y - 4.0) / 6.0));
        }
        if (body(x, y) > 0) return Rgb(0xD09870);  // neck, in the chin's shadow
        if (std::fabs(x - 8.0) < 1.7 - 0.45 * (y - 10.2) && y < 13.0)
            return Rgb(0xF4F4F4);  // collar
        return Mix(Rgb(0x6A9CF0), Rgb(0x1C3C98), Clamp01((x - 3.0) / 11.0 + (y - 12) / 10.0));
    });
}

Sprite ComputerIcon() {
    // clang-format off
    static const char* rows[16] = {
        "................",
        ".##############.",
        ".#wwwwwwwwwwww#.",
        ".#w##########w#.",
        ".#w#ssssssSS#w#.",
        ".#w#ssssssSs#w#.",
        ".#w#sssssSss#w#.",
        ".#w#SsssSsss#w#.",
        ".#w#ssssssss#w#.",
        ".#w##########w#.",
        ".#gggggggggggl#.",
        ".######nn######.",
        "..############..",
        "..#wwwwwwwwwwg#.",
        "..#wdddwwdgwgg#.",
        "..############..",
    };
    // clang-format on
    Sprite s(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            char ch = rows[y][x];
            QRgb c = kBlack;
            bool on = true;
            switch (ch) {
                case '#':
                    c = Hex(0x202428);
                    break;
                case 'w':
                    c = Hex(0xE8E6DE);
                    break;
                case 'g':
                    c = Hex(0xA8A69C);
                    break;
                case 'l':
                    c = Hex(0x40D040);
                    break;
                case 's':
                    c = Hex(0x1E4EA8);
                    break;
                case 'S':
                    c = Hex(0x8CC4FF);
                    break;
                case 'n':
                    c = Hex(0x5A5A5A);
                    break;
                case 'd':
                    c = Hex(0x404040);
                    break;
                default:
                    on = false;
                    break;
            }
            s.SetShows(x, y, on);
            s.At(x, y) = on ? c : kBlack;
        }
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// The selection cursor: a hoop over the marble spinning about its upright axis.

Sprite CursorFrame(int frame) {
    Sprite s(sheet::CursorWidth, sheet::CursorHeight);
    if (frame >= 5) return s;
    const double cx = 10.5, cy = 8.2, ry = 7.3, width = 1.1;
    // Frame 0 faces us; 1 and 2 show the near (left) half turning away, 3 and 4 the right.
    static const double widths[5] = {10.0, 8.0, 3.0, 3.0, 8.0};
    static const int halves[5] = {0, -1, -1, 1, 1};  // 0 both, -1 left half, 1 right half
    const double rx = widths[frame];
    const int half = halves[frame];
    // The arch runs from a foot low on one side over the top to the other foot.
    const double footAngle = 0.72;  // radians below the horizontal
    auto onArch = [=](double x, double y) {
        double a = std::atan2((y - cy) / ry, (x - cx) / rx);
        // a in (-pi, pi]; the top is -pi/2. Keep the arch above the feet.
        if (a > footAngle && a < M_PI - footAngle) return false;
        // A half reaches a little past the top, so that it rounds over instead of stopping.
        const double over = rx > 5 ? 1.4 : 0.25;
        if (half < 0 && x > cx + over) return false;
        if (half > 0 && x < cx - over) return false;
        return true;
    };
    auto dist = [=](double x, double y) {
        if (!onArch(x, y)) return 1.0;
        return std::fabs(EllipseDistance(x, y, cx, cy, rx, ry)) - width;
    };
    Colour red = Rgb(0xC81010), orange = Rgb(0xFF9C1C), yellow = Rgb(0xFFE070);
    return ShapeSprite(
        sheet::CursorWidth, sheet::CursorHeight, dist,
        [=](double x, double y) {
            // Inner edge bright, outer edge deep red: a round tube of light.
            double e = EllipseDistance(x, y, cx, cy, rx, ry) / width;  // -1 inner .. 1 outer
            double a = std::atan2((y - cy) / ry, (x - cx) / rx);
            double top = Clamp01(-std::sin(a));  // 1 at the top of the arch
            Colour core = Mix(orange, yellow, 0.6 * top);
            return e < 0.15 ? Mix(core, orange, Clamp01(e + 0.4))
                            : Mix(orange, red, Clamp01(e * 1.6));
        },
        0.4);
}

Sprite CursorStrip() {
    Sprite s(sheet::CursorWidth, sheet::CursorStripHeight);
    for (int f = 0; f < sheet::CursorFrameCount; ++f) {
        Sprite frame = CursorFrame(f);
        for (int y = 0; y < sheet::CursorHeight; ++y)
            for (int x = 0; x < sheet::CursorWidth; ++x) {
                const int row = sheet::CursorHeight * f + y;
                if (row >= sheet::CursorStripHeight) continue;
                s.At(x, row) = frame.At(x, y);
                s.SetShows(x, row, frame.Shows(x, y));
            }
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// The capture burst: nine 26 x 19 frames of specks flying apart.

Sprite Burst() {
    Sprite s(sheet::BurstWidth, sheet::BurstStripHeight);
    using Speck = platform::smooth::BurstSpeck;
    const std::vector<Speck>& specks = platform::smooth::BurstSpecks();
    const double cx = 13.0, cy = 9.5;
    const Colour EmberGlow = Rgb(0xEE630D);
    Colour white = Rgb(0xFFFFF0), yellow = Rgb(0xFFE040), orange = Rgb(0xFF8C10),
           red = Rgb(0xD01808), ember = Rgb(0x801008);
    auto heat = [&](double t) {  // 0 hot .. 1 cold
        if (t < 0.25) return Mix(white, yellow, t / 0.25);
        if (t < 0.5) return Mix(yellow, orange, (t - 0.25) / 0.25);
        if (t < 0.8) return Mix(orange, red, (t - 0.5) / 0.3);
        return Mix(red, ember, (t - 0.8) / 0.2);
    };
    for (int k = 0; k < 8; ++k) {
        double t = (k + 1) / 8.0;  // time in the burst, 0..1
        auto dist = [&](double x, double y) {
            double d = 1e9;
            // The flash: a hot core with eight rays that shoot out and fade in three frames.
            static const double core[3] = {3.0, 3.3, 1.6}, ray[3] = {5.5, 9.0, 11.5},
                                rayWidth[3] = {0.9, 0.75, 0.5};
            if (k <= 2) {
                d = CircleDistance(x, y, cx, cy, core[k]);
                for (int i = 0; i < 8; ++i) {
                    double a = i * M_PI / 4 + 0.2;
                    double len = ray[k] * (i % 2 ? 0.7 : 1.0);
                    double from = k == 2 ? len * 0.45 : 0.0;
                    d = std::min(
                        d, SegmentDistance(x, y, cx + from * std::cos(a),
                                           cy + 0.78 * from * std::sin(a), cx + len * std::cos(a),
                                           cy + 0.78 * len * std::sin(a)) -
                               rayWidth[k]);
                }
            }
            for (const Speck& p : specks) {
                if (k == 0) continue;
                // The last frame keeps a few embers that rose: the sheet ends after its top 8
                // rows, so only those show.
                const bool ember = k == 7 && p.life > 0.75 && std::sin(p.angle) < -0.35;
                if (t > p.life && !ember) continue;
                double reach = 11.5 * p.speed * std::sqrt(t);
                double px = cx + reach * std::cos(p.angle),
                       py = cy + 0.78 * reach * std::sin(p.angle);
                double r = ember ? 0.5 : p.size * (1.1 - 0.8 * t / p.life);
                d = std::min(d, CircleDistance(x, y, px, py, r));
            }
            return d;
        };
        Sprite frame = ShapeSprite(
            sheet::BurstWidth, sheet::BurstFrameHeight, dist,
            [&](double x, double y) {
                // The embers glow in one colour that the earlier frames already use, so the
                // sheet's palette, and every other frame, stays as it was.
                if (k == 7) return EmberGlow;
                double fromCentre = Hypot(x - cx, (y - cy) / 0.78) / 11.5;
                return heat(Clamp01(0.62 * t + 0.45 * fromCentre - 0.08));
            },
            0.45);
        for (int y = 0; y < sheet::BurstFrameHeight; ++y)
            for (int x = 0; x < sheet::BurstWidth; ++x) {
                s.At(x, sheet::BurstFrameHeight * k + y) = frame.At(x, y);
                s.SetShows(x, sheet::BurstFrameHeight * k + y, frame.Shows(x, y));
            }
    }
    return s;  // frame 8 stays empty
}

// ---------------------------------------------------------------------------------------------
// The free-marble token: an outlined capital F in seven shades of blue.

const char* kLetterF[11] = {
    ".#######.",  //
    ".#fffff#.",  //
    ".#fffff#.",  //
    ".#ff####.",  //
    ".#ff###..",  //
    ".#ffff#..",  //
    ".#ffff#..",  //
    ".#ff###..",  //
    ".#ff#....",  //
    ".#ff#....",  //
    ".####....",  //
};

Colour TokenShade(int k) {
    static const int stops[7] = {0xB4F0FF, 0x86DAFF, 0x5CBCF8, 0x3A98EC,
                                 0x2672D8, 0x1850BC, 0x0E3096};
    return Rgb(stops[k]);
}

Sprite TokenLetter(int k) {
    Sprite s(sheet::TokenWidth, sheet::TokenHeight);
    Colour fill = TokenShade(k);
    for (int y = 0; y < sheet::TokenHeight; ++y)
        for (int x = 0; x < sheet::TokenWidth; ++x) {
            char ch = kLetterF[y][x];
            if (ch == '.') continue;
            s.SetShows(x, y, true);
            if (ch == '#') {
                s.At(x, y) = Hex(0x08123A);
                continue;
            }
            // Light on the upper and left edges of each stroke, shade on the lower right.
            bool edgeTop = kLetterF[y - 1][x] == '#', edgeLeft = kLetterF[y][x - 1] == '#';
            bool edgeBottom = kLetterF[y + 1][x] == '#', edgeRight = kLetterF[y][x + 1] == '#';
            Colour c = fill;
            if (edgeTop || edgeLeft)
                c = Mix(fill, Rgb(0xFFFFFF), 0.45);
            else if (edgeBottom || edgeRight)
                c = Mix(fill, Rgb(0x000000), 0.22);
            s.At(x, y) = ToRgb(c);
        }
    return s;
}

Sprite TokenMask() {
    return TokenLetter(0).MaskPicture();
}

}  // namespace

const std::vector<std::string>& Conflicts() {
    return ConflictList();
}

const std::vector<SpriteInfo>& Sprites() {
    using S = Sheet;
    namespace L = sheet;
    constexpr int dieStep = L::DieFace(0, 2).y - L::DieFace(0, 1).y;
    static const std::vector<SpriteInfo> list = {
        {"Gold die faces 1-6", S::Pieces, L::DieFace(0, 1).x, L::DieFace(0, 1).y, L::DieSize,
         L::DieSize, 6, dieStep, false, S::Pieces, 0, 0, 0},
        {"Teal die faces 1-6", S::Pieces, L::DieFace(1, 1).x, L::DieFace(1, 1).y, L::DieSize,
         L::DieSize, 6, dieStep, false, S::Pieces, 0, 0, 0},
        {"Gold used die", S::Pieces, L::UsedDieFace(0).x, L::UsedDieFace(0).y, L::DieSize,
         L::DieSize, 1, 0, false, S::Pieces, 0, 0, 0},
        {"Teal used die", S::Pieces, L::UsedDieFace(1).x, L::UsedDieFace(1).y, L::DieSize,
         L::DieSize, 1, 0, false, S::Pieces, 0, 0, 0},
        {"Gold board marble", S::Pieces, L::BoardMarble(0).x, L::BoardMarble(0).y, L::CellWidth,
         L::CellHeight, 1, 0, true, S::Mask, L::BoardMarbleMask.x, L::BoardMarbleMask.y, 0},
        {"Teal board marble", S::Pieces, L::BoardMarble(1).x, L::BoardMarble(1).y, L::CellWidth,
         L::CellHeight, 1, 0, true, S::Mask, L::BoardMarbleMask.x, L::BoardMarbleMask.y, 0},
        {"Gold flying marble", S::Pieces, L::FlyingMarble(0).x, L::FlyingMarble(0).y,
         L::FlyingMarbleSize, L::FlyingMarbleSize, 1, 0, true, S::Mask, L::FlyingMarbleMask.x,
         L::FlyingMarbleMask.y, 0},
        {"Teal flying marble", S::Pieces, L::FlyingMarble(1).x, L::FlyingMarble(1).y,
         L::FlyingMarbleSize, L::FlyingMarbleSize, 1, 0, true, S::Mask, L::FlyingMarbleMask.x,
         L::FlyingMarbleMask.y, 0},
        {"Ring frames", S::Pieces, L::RingFrames.x, L::RingFrames.y, L::MarkerWidth,
         L::MarkerHeight, L::MarkerFrameCount, L::MarkerHeight, false, S::Pieces, 0, 0, 0},
        {"Person icon", S::Pieces, L::PersonIcon.x, L::PersonIcon.y, L::IconSize, L::IconSize, 1, 0,
         true, S::Pieces, L::PersonIconMask.x, L::PersonIconMask.y, 0},
        {"Computer icon", S::Pieces, L::ComputerIcon.x, L::ComputerIcon.y, L::IconSize, L::IconSize,
         1, 0, true, S::Pieces, L::ComputerIconMask.x, L::ComputerIconMask.y, 0},
        {"Shot ball", S::Pieces, L::Shot.x, L::Shot.y, L::ShotSize, L::ShotSize, 1, 0, true,
         S::Mask, L::ShotMask.x, L::ShotMask.y, 0},
        {"Plain marker", S::Pieces, L::PlainMarker.x, L::PlainMarker.y, L::MarkerWidth,
         L::MarkerHeight, 1, 0, false, S::Pieces, 0, 0, 0},
        {"Cell background, row 0", S::Pieces, L::CellBackgroundTop.x, L::CellBackgroundTop.y,
         L::CellWidth, L::CellHeight, 1, 0, false, S::Pieces, 0, 0, 0},
        {"Cell background, rows 1-9", S::Pieces, L::CellBackground.x, L::CellBackground.y,
         L::CellWidth, L::CellHeight, 1, 0, false, S::Pieces, 0, 0, 0},
        {"Hole", S::Pieces, L::Hole.x, L::Hole.y, L::CellWidth, L::HoleHeight, 1, 0, false,
         S::Pieces, 0, 0, 0},
        {"Cursor frames", S::Pieces, L::CursorStrip.x, L::CursorStrip.y, L::CursorWidth,
         L::CursorHeight, L::CursorFrameCount, L::CursorHeight, true, S::Mask, L::CursorMask.x,
         L::CursorMask.y, L::CursorHeight},
        {"Burst", S::Effects, L::BurstStrip.x, L::BurstStrip.y, L::BurstWidth, L::BurstFrameHeight,
         L::BurstFrameCount, L::BurstFrameHeight, true, S::Effects, L::BurstMask.x, L::BurstMask.y,
         L::BurstFrameHeight},
        {"Token letters", S::Effects, L::TokenLetter(0).x, L::TokenLetter(0).y, L::TokenWidth,
         L::TokenHeight, L::TokenFrameCount, L::TokenLetter(1).y - L::TokenLetter(0).y, true,
         S::Effects, L::TokenLetterMask.x, L::TokenLetterMask.y, 0},
        {"Dome masks", S::Effects, L::DomeMasks.x, L::DomeMasks.y, L::DomeWidth, L::DomeHeight,
         L::DomeFrameCount, L::DomeHeight, false, S::Effects, 0, 0, 0},
        {"Reveal frames", S::Effects, L::RevealFrames.x, L::RevealFrames.y, L::MarkerWidth,
         L::MarkerHeight, L::MarkerFrameCount, L::MarkerHeight, false, S::Effects, 0, 0, 0},
    };
    return list;
}

static std::vector<QRgb> KeptColours() {
    return {kBlack,          kWhite,         Hex(kFillPanel), Hex(kFillIdle), Hex(kPenIdle),
            Hex(kFillStrip), Hex(kFillGold), Hex(kFillTeal),  Hex(kPenGold),  Hex(kPenTeal)};
}

QImage DrawPiecesSheet() {
    SheetBuilder b("pieces", sheet::PiecesWidth, sheet::PiecesHeight, kBlack);
    for (int side = 0; side < 2; ++side) {
        for (int v = 1; v <= 6; ++v)
            b.Place("die " + std::to_string(side) + "/" + std::to_string(v), DieFace(side, v),
                    sheet::DieFace(side, v));
        b.Place("used die " + std::to_string(side), DieFace(side, 0), sheet::UsedDieFace(side));
        b.Place("board marble " + std::to_string(side), BoardMarble(side),
                sheet::BoardMarble(side));
        b.Place("flying marble " + std::to_string(side), FlyingMarble(side),
                sheet::FlyingMarble(side));
    }
    static const int rings[sheet::MarkerFrameCount] = {0xA01010, 0xF05050, 0xF89020, 0x8C8C1C};
    for (int f = 0; f < sheet::MarkerFrameCount; ++f)
        b.Place("ring frame " + std::to_string(f), RingedHole(Rgb(rings[f])),
                Below(sheet::RingFrames, sheet::MarkerHeight * f));
    Sprite person = PersonIcon(), computer = ComputerIcon();
    b.Place("person icon", person, sheet::PersonIcon);
    b.Place("computer icon", computer, sheet::ComputerIcon);
    b.Place("person mask", person.MaskPicture(), sheet::PersonIconMask);
    b.Place("computer mask", computer.MaskPicture(), sheet::ComputerIconMask);
    b.Place("shot ball", ShotBall(), sheet::Shot);
    b.Place("cell background row 0", CellBackground(true), sheet::CellBackgroundTop);
    b.Place("cell background", CellBackground(false), sheet::CellBackground);
    b.Place("hole", Hole(), sheet::Hole);
    b.Place("plain marker", PlainMarker(), sheet::PlainMarker);
    // Only the rows the cursor mask covers belong to the cursor; below them the strip runs
    // over the cell backgrounds, which its mask never lets through.
    b.Place("cursor strip", CursorStrip(), sheet::CursorStrip, 0, 84);
    return Quantise(ToQImage(b.Image()), KeptColours());
}

QImage DrawMaskSheet() {
    SheetBuilder b("mask", sheet::MaskWidth, sheet::MaskHeight, kWhite);
    b.Place("flying marble mask", FlyingMarbleMask(), sheet::FlyingMarbleMask);
    b.Place("board marble mask", BoardMarbleMask(), sheet::BoardMarbleMask);
    b.Place("shot ball mask", ShotBall().MaskPicture(), sheet::ShotMask);
    b.Place("cursor mask", CursorStrip().MaskPicture(), sheet::CursorMask, 0, 84);
    QImage rgb = ToQImage(b.Image());
    QImage mono(rgb.width(), rgb.height(), QImage::Format_Mono);
    mono.setColorTable({kBlack, kWhite});
    mono.fill(1);  // also the padding bits of each line, so the file's bytes never vary
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            mono.setPixel(x, y, (rgb.pixel(x, y) & 0xFFFFFF) ? 1 : 0);
    return mono;
}

QImage DrawEffectsSheet() {
    SheetBuilder b("effects", sheet::EffectsWidth, sheet::EffectsHeight, kBlack);
    Sprite burst = Burst();
    b.Place("burst", burst, sheet::BurstStrip);
    b.Place("burst mask", burst.MaskPicture(), sheet::BurstMask);
    for (int k = 0; k < sheet::TokenFrameCount; ++k)
        b.Place("token letter " + std::to_string(k), TokenLetter(k), sheet::TokenLetter(k));
    Sprite mask = TokenMask();
    b.Place("token mask", mask, sheet::TokenLetterMask);
    b.Place("dome masks", DomeMasks(), sheet::DomeMasks);
    static const int greys[sheet::MarkerFrameCount] = {0xCACACA, 0xA4A4A4, 0x7C7C7C, 0x545454};
    for (int f = 0; f < sheet::MarkerFrameCount; ++f)
        b.Place("reveal frame " + std::to_string(f), RingedHole(Rgb(greys[f])),
                Below(sheet::RevealFrames, sheet::MarkerHeight * f));
    return Quantise(ToQImage(b.Image()), KeptColours());
}

}  // namespace art
