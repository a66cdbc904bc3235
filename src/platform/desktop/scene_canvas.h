// How the window's picture reaches the screen: the main window's client area shows the 489 x 254
// picture enlarged by a whole number of device pixels per picture pixel, the largest that fits,
// centred, with the margin around it in one plain colour. The picture itself is never scaled or
// written here; only what shows it is.
//
// Whatever is drawn on top of the picture (a keyboard cursor, say) draws through the canvas's
// overlay, in device pixels, at the places ToDevice gives for picture rectangles.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <functional>

#include "platform/smooth/smooth_art.h"
#include "platform/window.h"

class QPainter;

namespace platform {

class DesktopMachine;

// The place of the picture on a canvas, in the canvas's device pixels: each picture pixel is a
// square of Factor() x Factor() device pixels, the picture's top-left at Origin(). The canvas's
// device pixels are the window's, counted from the first whole one inside the canvas.
//
// The smooth look draws the picture at any scale instead: picture pixel x then covers the
// device pixels from round(x * Scale()) to round((x + 1) * Scale()), counted from Origin(). Its
// Factor() stays the whole factor the Classic look would show there.
class Presentation {
  public:
    Presentation() = default;
    Presentation(int factor, QPoint origin, QSize picture)
        : factor_(factor), scale_(factor), origin_(origin), picture_(picture) {}

    // The largest whole factor at which `picture` fits a canvas of `canvas` device pixels (1 on a
    // canvas too small for it), centred; the odd device pixel of a margin goes right or below.
    static Presentation Fit(QSize canvas, QSize picture);
    // The largest scale, whole or not, at which `picture` fits, centred.
    static Presentation Smooth(QSize canvas, QSize picture);

    int Factor() const { return factor_; }
    bool IsSmooth() const { return smooth_; }
    double Scale() const { return scale_; }
    // The device size of the whole picture.
    QSize DeviceSize() const { return PictureArea().size(); }
    QPoint Origin() const { return origin_; }
    // The device rectangle that the whole picture covers.
    QRect PictureArea() const { return ToDevice(QRect(QPoint(0, 0), picture_)); }
    // The device rectangle of a rectangle of picture pixels.
    QRect ToDevice(const QRect& picture) const;
    // The picture pixel under a device position (outside the picture too: left of or above it
    // gives negative numbers).
    QPoint ToPicture(QPointF device) const;
    // The picture pixels that a device rectangle touches, within the picture (maybe empty).
    QRect PictureCovering(const QRect& device) const;

  private:
    int factor_ = 1;
    double scale_ = 1;
    bool smooth_ = false;
    QPoint origin_;
    QSize picture_;
};

// The smallest whole number of device pixels per picture pixel that shows the picture at least
// `zoom` times its size in the desktop's own pixels, on a screen of that device pixel ratio:
// at a ratio of 1.5, zoom 1 is 2 device pixels and zoom 2 is 3.
int DeviceFactorForZoom(int zoom, qreal devicePixelRatio);
// The least widget size that shows the whole picture at that many device pixels per picture
// pixel, wherever the widget begins: at a fractional ratio it may begin inside a device pixel,
// so one more device pixel is allowed for.
QSize WidgetSizeForFactor(int factor, qreal devicePixelRatio);

// The main window's client area. It takes the left button and every pointer movement as
// messages in picture pixels, the board's keys as BoardKey messages, and a paint the system
// asks for lets the game refresh the picture's part first.
class SceneCanvas final : public QWidget {
  public:
    // Drawn after the picture on every paint, clipped to what is repainted; the painter works in
    // the canvas's device pixels.
    using Overlay = std::function<void(QPainter& painter, const Presentation& presentation)>;
    // The picture pixels the overlay may draw on now (empty when it draws nothing).
    using OverlayArea = std::function<QRect()>;

    // The plain colour around the picture: the status strip's grey.
    static constexpr QRgb MarginColour = 0xFFC0C0C0;

    SceneCanvas(DesktopMachine* machine, QWidget* parent);

    // Where the picture shows now.
    Presentation Layout() const;
    qreal DevicePixelRatio() const;
    // Widget (logical) coordinates of a rectangle of picture pixels, and the picture pixel
    // under a widget position.
    QRectF PictureToWidget(const QRect& picture) const;
    QPoint WidgetToPicture(QPointF position) const;

    // Draws these picture pixels on the screen now.
    void ShowPicture(const QRegion& picture);
    // The look: the picture enlarged pixel for pixel (Classic), or drawn again smooth at the
    // canvas's own resolution in a scheme.
    void SetLook(bool smooth, smooth::Scheme scheme);
    bool SmoothLook() const { return smooth_; }
    smooth::Scheme Scheme() const { return scheme_; }
    void SetOverlay(Overlay overlay, OverlayArea area);
    // The least size that shows the picture at zoom 1 on the current screen.
    void UpdateMinimumSize();

  protected:
    bool event(QEvent* event) override;  // a screen of another pixel ratio
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The board's keys go to the game first: what it leaves (Escape with nothing selected, any
    // other key) goes on to the window, its menu bar and its accelerators.
    void keyPressEvent(QKeyEvent* event) override;
    // Back from a menu or a dialog, assistive technology is told of the cell under the
    // keyboard cursor rather than of the whole picture.
    void focusInEvent(QFocusEvent* event) override;
    // Tab and Shift+Tab are the board's: they jump between marbles, not between widgets.
    bool focusNextPrevChild(bool) override { return false; }

  private:
    // The canvas's device pixels against its widget pixels: the ratio, and from the widget's
    // top-left to its first whole device pixel (in device pixels). Taken once for each thing
    // shown, since asking the window for them costs more than a small picture's copy.
    struct DeviceGrid {
        qreal ratio = 1;
        QPointF shift;
        QRect ToWidget(const QRect& device) const;  // the smallest widget rectangle holding it
        QRect ToDevice(const QRect& widget) const;
    };
    DeviceGrid Grid() const;
    Presentation LayoutOn(const DeviceGrid& grid) const;
    // Shows a region of the canvas without a paint event; false where only a repaint can.
    bool PaintOntoWindow(const DeviceGrid& grid, const Presentation& layout, const QRegion& widget);
    // The picture (and the margin and overlay) on these device pixels of the canvas.
    void PaintDevicePixels(QPainter& painter, const DeviceGrid& grid, const Presentation& layout,
                           const QRegion& device, QPoint origin);
    // The same without a painter, where the store allows it; false where it does not.
    bool CopyDevicePixels(QPaintDevice* device, const DeviceGrid& grid, const Presentation& layout,
                          const QRegion& devicePixels, QPoint origin);
    void SendPointer(WindowEvent event, QPointF position);
    // The smooth look's pixels of `shown` (device pixels within the picture) into the store.
    void CopySmooth(QImage& image, const Presentation& layout, const QRect& shown, QPoint origin);

    DesktopMachine* machine_;
    Overlay overlay_;
    OverlayArea overlayArea_;
    bool smooth_ = false;
    smooth::Scheme scheme_ = smooth::Scheme::Light;
    // Draws straight onto the window: the smooth look keeps no picture of its own, only its
    // pieces drawn at the scale in force.
    smooth::ScenePainter smoothPainter_;
    // What CopySmooth draws on: a part of up to this many device pixels.
    static constexpr qint64 SmoothScratchPixels = 320 * 320;
    QImage scratch_;
};

}  // namespace platform
