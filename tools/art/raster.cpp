/*
 * Draws shapes into a grid of double-precision colours and turns the result into QImages of at
 * most 256 colours. Distance functions tell Paint which samples lie in a shape, a shade function
 * colours those samples, and Over blends the averaged result onto what earlier calls left, so the
 * order of Paint calls is the stacking order. Values become bytes only in ToImage. Quantise then
 * works on finished images alone, giving exact palette entries to important colours and
 * approximating the others.
 */
#include "raster.h"

#include <algorithm>
#include <array>
#include <map>

namespace art {

Colour Mix(const Colour& x, const Colour& y, double t) {
    return Colour{x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                  x.a + (y.a - x.a) * t};
}

Colour Over(const Colour& below, const Colour& above) {
    double a = above.a + below.a * (1 - above.a);
    // Two fully transparent colours would otherwise divide by zero below.
    if (a <= 0) return Colour{0, 0, 0, 0};
    auto channel = [&](double lo, double hi) {
        // Dividing by the joint alpha keeps the colour straight: over a transparent pixel the
        // result is exactly the upper colour, and over an opaque one with above.a 0.25 it is a
        // quarter upper and three quarters lower.
        return (hi * above.a + lo * below.a * (1 - above.a)) / a;
    };
    return Colour{channel(below.r, above.r), channel(below.g, above.g), channel(below.b, above.b),
                  a};
}

Colour WithAlpha(Colour c, double a) {
    c.a = a;
    return c;
}

double Clamp01(double t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

double SmoothStep(double e0, double e1, double x) {
    // The edges must differ, as their difference is the divisor.
    double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

static int Byte(double v) {
    return static_cast<int>(std::lround(Clamp01(v) * 255.0));
}

QRgb ToRgb(const Colour& c) {
    return qRgb(Byte(c.r), Byte(c.g), Byte(c.b));
}

QRgb ToArgb(const Colour& c) {
    return qRgba(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
}

Colour FromRgb(QRgb rgb) {
    return Colour{qRed(rgb) / 255.0, qGreen(rgb) / 255.0, qBlue(rgb) / 255.0, qAlpha(rgb) / 255.0};
}

double CircleDistance(double x, double y, double cx, double cy, double r) {
    return Hypot(x - cx, y - cy) - r;
}

double EllipseDistance(double x, double y, double cx, double cy, double rx, double ry) {
    // First-order distance (k - 1) / |grad k| of the scaled radius k: exact on the axes and
    // close enough elsewhere for shapes this small.
    double dx = (x - cx) / rx, dy = (y - cy) / ry;
    double k = Hypot(dx, dy);
    // At the centre the formula below would be 0 / 0; the nearest edge lies along the shorter
    // radius.
    if (k == 0) return -std::min(rx, ry);
    // With rx 9, a point 3 right of the centre has k = 1/3, giving (-2/3) * (1/3) / (1/27) = -6,
    // the true distance to the edge.
    return (k - 1) * k / Hypot(dx / rx, dy / ry);
}

double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
    double px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    double len2 = dx * dx + dy * dy;
    // Clamping t makes points beyond either end measure to that end; a segment of no length is
    // treated as the point a.
    double t = len2 > 0 ? Clamp01((px * dx + py * dy) / len2) : 0;
    return Hypot(px - dx * t, py - dy * t);
}

double RoundBoxDistance(double x, double y, double cx, double cy, double hw, double hh, double r) {
    // hw and hh are half sizes that include the rounded corners, so the box is first shrunk by r
    // and the final subtraction grows it back.
    double qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    double outside = Hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - r;
}

double ArcDistance(double x, double y, double cx, double cy, double r, double a0, double a1) {
    double a = std::atan2(y - cy, x - cx);
    const double twoPi = 2 * M_PI;
    double span = a1 - a0;
    double rel = std::fmod(a - a0, twoPi);
    // fmod keeps the sign of its first argument, so negative results are lifted into one turn.
    // With a0 = 3 and a = -3, -6 becomes about 0.28, just past the start of the arc.
    if (rel < 0) rel += twoPi;
    if (rel <= span) return std::fabs(Hypot(x - cx, y - cy) - r);
    double e0 = Hypot(x - (cx + r * std::cos(a0)), y - (cy + r * std::sin(a0)));
    double e1 = Hypot(x - (cx + r * std::cos(a1)), y - (cy + r * std::sin(a1)));
    return std::min(e0, e1);
}

Canvas::Canvas(int w, int h, Colour fill) : w_(w), h_(h), px_(static_cast<size_t>(w * h), fill) {}

void Canvas::Paint(const std::function<double(double, double)>& distance,
                   const std::function<Colour(double, double)>& shade, int n) {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            int hits = 0;
            Colour sum{0, 0, 0, 0};
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    double sx = x + (i + 0.5) / n, sy = y + (j + 0.5) / n;
                    // A sample exactly on the edge counts as covered, and shade is not called for
                    // samples outside the shape.
                    if (distance(sx, sy) > 0) continue;
                    Colour c = shade(sx, sy);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                    sum.a += c.a;
                    ++hits;
                }
            }
            if (!hits) continue;
            Colour c{sum.r / hits, sum.g / hits, sum.b / hits, sum.a / hits};
            // The colour is averaged over the hits alone and coverage goes into alpha, so edges
            // fade without darkening. With n = 4 and 4 opaque hits of 16, the pixel gets the full
            // colour at alpha 0.25.
            c.a *= static_cast<double>(hits) / (n * n);
            At(x, y) = Over(At(x, y), c);
        }
    }
}

void Canvas::Paint(const std::function<double(double, double)>& distance, Colour colour, int n) {
    Paint(
        distance, [colour](double, double) { return colour; }, n);
}

QImage Canvas::ToImage(bool alpha) const {
    QImage image(w_, h_, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Without alpha, the stored colour is written as it is and its opacity dropped, not
        // blended with a background.
        for (int x = 0; x < w_; ++x) line[x] = alpha ? ToArgb(At(x, y)) : ToRgb(At(x, y));
    }
    return image;
}

const MarbleColours kGoldGlass{Rgb(0x7A4A00), Rgb(0xE8A820), Rgb(0xFFE27A), Rgb(0xFFF4C0)};
const MarbleColours kTealGlass{Rgb(0x00403C), Rgb(0x18A898), Rgb(0x7AF0DC), Rgb(0xD0FFF6)};
const MarbleColours kRedGlass{Rgb(0x500808), Rgb(0xC02020), Rgb(0xFF7060), Rgb(0xFFD0C8)};

Colour MarbleShade(const MarbleColours& m, double u, double v) {
    // Corners outside the unit disc are shaded like the rim. There SmoothStep gives about 0.985,
    // so the rim is almost wholly the deep colour.
    double t = std::min(1.0, Hypot(u, v));
    // The glass is thicker towards the rim, so it is darker and more saturated there.
    Colour c = Mix(m.body, m.deep, SmoothStep(0.35, 1.05, t));
    // Light entering at the upper left is focused by the sphere onto the lower right.
    double caustic = std::exp(-((u - 0.32) * (u - 0.32) + (v - 0.38) * (v - 0.38)) / 0.10);
    c = Mix(c, m.light, 0.85 * caustic);
    // A broad, soft sheen on the upper half.
    double sheen = std::exp(-((u + 0.25) * (u + 0.25) + (v + 0.45) * (v + 0.45)) / 0.09);
    c = Mix(c, m.glow, 0.45 * sheen);
    // The window's reflection: a small hard highlight.
    double spec = std::exp(-((u + 0.40) * (u + 0.40) + (v + 0.40) * (v + 0.40)) / 0.018);
    // The clamp stops Mix from overshooting white and leaves a flat white spot of radius about
    // 0.05 where spec exceeds 1 / 1.15.
    c = Mix(c, Colour{1, 1, 1, 1}, Clamp01(1.15 * spec));
    return c;
}

namespace {

// One bucket of the median cut: distinct colours, each with its pixel count.
struct Box {
    std::vector<std::pair<QRgb, int>> colours;
    // The spread of one channel, chosen by shift: 16 red, 8 green, 0 blue. It needs at least one
    // colour to be meaningful.
    int Range(int shift) const {
        int lo = 255, hi = 0;
        for (auto& [c, n] : colours) {
            int v = (c >> shift) & 255;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    }
    long Weight() const {
        long w = 0;
        for (auto& [c, n] : colours) w += n;
        return w;
    }
};

long Distance2(QRgb a, QRgb b) {
    long dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

QImage Quantise(const QImage& source, const std::vector<QRgb>& keep) {
    QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The top byte is forced to opaque here, for the kept colours and at lookup, so that equal
        // colours always share one map key.
        for (int x = 0; x < rgb.width(); ++x) ++histogram[line[x] | 0xFF000000u];
    }

    std::vector<QRgb> palette;
    std::map<QRgb, int> exact;  // colour -> palette index
    if (histogram.size() <= 256) {
        for (auto& [c, n] : histogram) {
            exact[c] = static_cast<int>(palette.size());
            palette.push_back(c);
        }
    } else {
        for (QRgb c : keep) {
            c |= 0xFF000000u;
            // Kept colours that the picture lacks, or that are listed twice, use no palette slot.
            if (histogram.count(c) && !exact.count(c)) {
                exact[c] = static_cast<int>(palette.size());
                palette.push_back(c);
            }
        }
        std::vector<std::pair<QRgb, int>> byCount(histogram.begin(), histogram.end());
        // The map yields colours in ascending order and the sort is stable, so equal counts always
        // rank the same way.
        std::stable_sort(byCount.begin(), byCount.end(),
                         [](auto& a, auto& b) { return a.second > b.second; });
        for (auto& [c, n] : byCount) {
            // Kept colours count towards the 96, which leaves at least 160 slots for the median
            // cut when keep itself stays within that limit.
            if (palette.size() >= 96) break;
            // Counts only fall from here on, so no later colour can qualify either.
            if (n < 6) break;
            if (!exact.count(c)) {
                exact[c] = static_cast<int>(palette.size());
                palette.push_back(c);
            }
        }
        std::vector<Box> boxes(1);
        for (auto& [c, n] : histogram)
            if (!exact.count(c)) boxes[0].colours.push_back({c, n});
        size_t room = 256 - palette.size();
        while (boxes.size() < room) {
            int best = -1, bestRange = 0, bestShift = 0;
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].colours.size() < 2) continue;
                for (int shift : {16, 8, 0}) {
                    int r = boxes[i].Range(shift);
                    // The strict comparison settles ties for the earlier box, then for red before
                    // green before blue.
                    if (r > bestRange) best = static_cast<int>(i), bestRange = r, bestShift = shift;
                }
            }
            // Every box is down to a single colour, so the palette may end up shorter than 256.
            if (best < 0) break;
            Box& box = boxes[static_cast<size_t>(best)];
            std::stable_sort(box.colours.begin(), box.colours.end(), [&](auto& a, auto& b) {
                return ((a.first >> bestShift) & 255) < ((b.first >> bestShift) & 255);
            });
            // The cut halves pixels, not distinct colours: counts 5, 1, 4 split after the first.
            // The loop stops one short of the end, so counts 1, 1, 5 split after the second and
            // neither side is empty.
            long half = box.Weight() / 2, run = 0;
            size_t cut = 1;
            for (size_t i = 0; i + 1 < box.colours.size(); ++i) {
                run += box.colours[i].second;
                cut = i + 1;
                if (run >= half) break;
            }
            Box other;
            other.colours.assign(box.colours.begin() + static_cast<long>(cut), box.colours.end());
            box.colours.resize(cut);
            // The push may move the vector's storage, so the reference box must not be used after
            // it.
            boxes.push_back(other);
        }
        for (Box& box : boxes) {
            if (box.colours.empty()) continue;
            double r = 0, g = 0, b = 0, w = 0;
            for (auto& [c, n] : box.colours) {
                r += qRed(c) * n;
                g += qGreen(c) * n;
                b += qBlue(c) * n;
                w += n;
            }
            // The entry is the pixel-weighted mean, so common colours pull it towards themselves.
            palette.push_back(qRgb(static_cast<int>(std::lround(r / w)),
                                   static_cast<int>(std::lround(g / w)),
                                   static_cast<int>(std::lround(b / w))));
        }
    }

    QImage out(rgb.width(), rgb.height(), QImage::Format_Indexed8);
    QList<QRgb> table(palette.begin(), palette.end());
    out.setColorTable(table);
    // Remembers each searched colour, so the palette scan runs once per distinct colour and not
    // once per pixel.
    std::map<QRgb, int> nearest;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            QRgb c = line[x] | 0xFF000000u;
            auto e = exact.find(c);
            if (e != exact.end()) {
                dst[x] = static_cast<uchar>(e->second);
                continue;
            }
            auto n = nearest.find(c);
            if (n == nearest.end()) {
                int best = 0;
                long bestD = -1;
                // The whole palette is searched, exact entries included, so a colour need not land
                // on the mean of its own box. On a tie the lowest index wins.
                for (size_t i = 0; i < palette.size(); ++i) {
                    long d = Distance2(c, palette[i]);
                    if (bestD < 0 || d < bestD) best = static_cast<int>(i), bestD = d;
                }
                n = nearest.emplace(c, best).first;
            }
            dst[x] = static_cast<uchar>(n->second);
        }
    }
    return out;
}

}  // namespace art
