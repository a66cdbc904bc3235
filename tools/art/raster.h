// A small deterministic rasteriser for the game's art: shapes are signed-distance or inside
// functions sampled on a fixed grid inside each pixel, colours are mixed in plain doubles.
// Nothing depends on fonts, the paint engine or the CPU's vector unit, so the same build
// always writes the same pixels.
#pragma once

#include <QImage>
#include <QRgb>
#include <cmath>
#include <functional>
#include <vector>

namespace art {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Colour Rgb(int hex) {
    return Colour{((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0, 1};
}
Colour Mix(const Colour& x, const Colour& y, double t);
// y drawn over x with y.a as its opacity (straight alpha).
Colour Over(const Colour& below, const Colour& above);
Colour WithAlpha(Colour c, double a);
QRgb ToRgb(const Colour& c);
QRgb ToArgb(const Colour& c);
Colour FromRgb(QRgb rgb);

double Clamp01(double t);
// sqrt(x * x + y * y): the library's hypot guards against overflow that these small
// pictures never reach, at many times the cost.
inline double Hypot(double x, double y) {
    return std::sqrt(x * x + y * y);
}
double SmoothStep(double e0, double e1, double x);

// Signed distances (negative inside).
double CircleDistance(double x, double y, double cx, double cy, double r);
double EllipseDistance(double x, double y, double cx, double cy, double rx, double ry);
double SegmentDistance(double x, double y, double ax, double ay, double bx, double by);
double RoundBoxDistance(double x, double y, double cx, double cy, double hw, double hh, double r);
// Distance to the arc of the circle (cx, cy, r) from angle a0 to a1 (radians, y down,
// counter-clockwise on screen means decreasing angle; the arc runs from a0 increasing to a1).
double ArcDistance(double x, double y, double cx, double cy, double r, double a0, double a1);

// A picture being drawn, in straight-alpha colours.
class Canvas {
  public:
    Canvas(int w, int h, Colour fill = Colour{0, 0, 0, 0});
    int Width() const { return w_; }
    int Height() const { return h_; }
    Colour& At(int x, int y) { return px_[y * w_ + x]; }
    const Colour& At(int x, int y) const { return px_[y * w_ + x]; }

    // Paints every pixel with the coverage of `inside` (sampled n x n) times the colour that
    // `shade` gives at the pixel centre's covered samples (averaged).
    void Paint(const std::function<double(double, double)>& distance,
               const std::function<Colour(double, double)>& shade, int n = 4);
    void Paint(const std::function<double(double, double)>& distance, Colour colour, int n = 4);

    QImage ToImage(bool alpha) const;

  private:
    int w_, h_;
    std::vector<Colour> px_;
};

// Glass marble shading at unit-disc coordinates (u right, v down).
struct MarbleColours {
    Colour deep, body, light, glow;
};
Colour MarbleShade(const MarbleColours& m, double u, double v);
extern const MarbleColours kGoldGlass;
extern const MarbleColours kTealGlass;
extern const MarbleColours kRedGlass;

// Reduces a picture to at most 256 colours. Colours in `keep` and the most frequent colours
// stay exact; the rest go to the nearest entry of a median-cut palette. Deterministic.
QImage Quantise(const QImage& rgb, const std::vector<QRgb>& keep);

}  // namespace art
