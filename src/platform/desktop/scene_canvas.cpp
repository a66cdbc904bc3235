#include "platform/desktop/scene_canvas.h"

#include <QBackingStore>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/desktop/desktop.h"
#include "platform/screen.h"

namespace platform {

namespace {

// The board's key for a key press; 0 for any other key (or with Ctrl, Alt or Meta held).
int GameKeyOf(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    switch (event.key()) {
        case Qt::Key_Left:
            return shift ? 0 : KeyLeft;
        case Qt::Key_Right:
            return shift ? 0 : KeyRight;
        case Qt::Key_Up:
            return shift ? 0 : KeyUp;
        case Qt::Key_Down:
            return shift ? 0 : KeyDown;
        case Qt::Key_Tab:
            return shift ? KeyPrevious : KeyNext;
        case Qt::Key_Backtab:
            return KeyPrevious;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return shift ? 0 : KeyPress;
        case Qt::Key_Escape:
            return shift ? 0 : KeyEscape;
    }
    return 0;
}

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int Round(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

// The picture pixel whose device pixels (at a smooth scale) hold device pixel d.
int SmoothBack(int d, double scale) {
    int p = static_cast<int>(std::floor((d + 0.5) / scale));
    while (Round((p + 1) * scale) <= d) ++p;
    while (Round(p * scale) > d) --p;
    return p;
}

}  // namespace

Presentation Presentation::Fit(QSize canvas, QSize picture) {
    const int factor = std::max(
        1, std::min(canvas.width() / picture.width(), canvas.height() / picture.height()));
    const QPoint origin((canvas.width() - factor * picture.width()) / 2,
                        (canvas.height() - factor * picture.height()) / 2);
    return Presentation(factor, QPoint(std::max(0, origin.x()), std::max(0, origin.y())), picture);
}

Presentation Presentation::Smooth(QSize canvas, QSize picture) {
    Presentation layout = Fit(canvas, picture);
    const smooth::Fit fit = smooth::FitInto(canvas, picture);
    layout.smooth_ = true;
    layout.scale_ = fit.scale;
    layout.origin_ = fit.area.topLeft();
    return layout;
}

QRect Presentation::ToDevice(const QRect& picture) const {
    if (smooth_) return smooth::ScenePainter::ToDevice(picture, scale_).translated(origin_);
    return QRect(origin_ + picture.topLeft() * factor_, picture.size() * factor_);
}

QPoint Presentation::ToPicture(QPointF device) const {
    if (smooth_) {
        return QPoint(
            SmoothBack(static_cast<int>(std::floor(device.x())) - origin_.x(), scale_),
            SmoothBack(static_cast<int>(std::floor(device.y())) - origin_.y(), scale_));
    }
    return QPoint(FloorDiv(static_cast<int>(std::floor(device.x())) - origin_.x(), factor_),
                  FloorDiv(static_cast<int>(std::floor(device.y())) - origin_.y(), factor_));
}

QRect Presentation::PictureCovering(const QRect& device) const {
    if (device.isEmpty()) return QRect();
    const QPoint first = ToPicture(device.topLeft());
    const QPoint last = ToPicture(device.bottomRight());
    return QRect(first, last) & QRect(QPoint(0, 0), picture_);
}

int DeviceFactorForZoom(int zoom, qreal devicePixelRatio) {
    // A hair below the product, so that 4 x 1.25 stays 5 whatever the rounding.
    return std::max(1, static_cast<int>(std::ceil(zoom * devicePixelRatio - 1e-6)));
}

QSize WidgetSizeForFactor(int factor, qreal devicePixelRatio) {
    const bool whole = std::abs(devicePixelRatio - std::round(devicePixelRatio)) < 1e-6;
    const int spare = whole ? 0 : 1;
    return QSize(
        static_cast<int>(std::ceil((WindowWidth * factor + spare) / devicePixelRatio - 1e-6)),
        static_cast<int>(std::ceil((WindowHeight * factor + spare) / devicePixelRatio - 1e-6)));
}

SceneCanvas::SceneCanvas(DesktopMachine* machine, QWidget* parent)
    : QWidget(parent), machine_(machine) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    UpdateMinimumSize();
}

qreal SceneCanvas::DevicePixelRatio() const {
    return devicePixelRatio();
}

SceneCanvas::DeviceGrid SceneCanvas::Grid() const {
    // At a fractional scale the canvas may begin inside a device pixel of the window (a
    // 19-pixel menu bar ends at device row 28.5); its own device pixels start at the next
    // whole one, so that every picture pixel covers whole ones.
    DeviceGrid grid;
    grid.ratio = DevicePixelRatio();
    const QPointF begin = mapTo(window(), QPointF(0, 0)) * grid.ratio;
    grid.shift = QPointF(std::ceil(begin.x() - 1e-6) - begin.x(),
                         std::ceil(begin.y() - 1e-6) - begin.y());
    return grid;
}

Presentation SceneCanvas::LayoutOn(const DeviceGrid& grid) const {
    const QSize device(static_cast<int>(std::floor(width() * grid.ratio - grid.shift.x() + 1e-6)),
                       static_cast<int>(std::floor(height() * grid.ratio - grid.shift.y() + 1e-6)));
    if (smooth_) return Presentation::Smooth(device, QSize(WindowWidth, WindowHeight));
    return Presentation::Fit(device, QSize(WindowWidth, WindowHeight));
}

Presentation SceneCanvas::Layout() const {
    return LayoutOn(Grid());
}

QRect SceneCanvas::DeviceGrid::ToWidget(const QRect& device) const {
    if (device.isEmpty()) return QRect();
    const int left = static_cast<int>(std::floor((device.left() + shift.x()) / ratio));
    const int top = static_cast<int>(std::floor((device.top() + shift.y()) / ratio));
    const int right = static_cast<int>(std::ceil((device.right() + 1 + shift.x()) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1 + shift.y()) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

QRect SceneCanvas::DeviceGrid::ToDevice(const QRect& widget) const {
    if (widget.isEmpty()) return QRect();
    const int left = static_cast<int>(std::floor(widget.left() * ratio - shift.x()));
    const int top = static_cast<int>(std::floor(widget.top() * ratio - shift.y()));
    const int right = static_cast<int>(std::ceil((widget.right() + 1) * ratio - shift.x()));
    const int bottom = static_cast<int>(std::ceil((widget.bottom() + 1) * ratio - shift.y()));
    return QRect(left, top, right - left, bottom - top);
}

QRectF SceneCanvas::PictureToWidget(const QRect& picture) const {
    const DeviceGrid grid = Grid();
    const QRectF device = LayoutOn(grid).ToDevice(picture).toRectF().translated(grid.shift);
    return QRectF(device.x() / grid.ratio, device.y() / grid.ratio, device.width() / grid.ratio,
                  device.height() / grid.ratio);
}

QPoint SceneCanvas::WidgetToPicture(QPointF position) const {
    const DeviceGrid grid = Grid();
    return LayoutOn(grid).ToPicture(position * grid.ratio - grid.shift);
}

void SceneCanvas::SetLook(bool smooth, smooth::Scheme scheme) {
    if (smooth == smooth_ && scheme == scheme_) return;
    smooth_ = smooth;
    scheme_ = scheme;
    // The Classic look keeps nothing of the smooth one.
    smoothPainter_ = smooth::ScenePainter();
    update();
}

void SceneCanvas::ShowPicture(const QRegion& picture) {
    const DeviceGrid grid = Grid();
    const Presentation layout = LayoutOn(grid);
    QRegion widget;
    for (const QRect& part : picture) widget += grid.ToWidget(layout.ToDevice(part));
    widget &= rect();
    if (widget.isEmpty()) return;
    if (!PaintOntoWindow(grid, layout, widget)) repaint(widget);
}

bool SceneCanvas::PaintOntoWindow(const DeviceGrid& grid, const Presentation& layout,
                                  const QRegion& widget) {
    // What the game shows draws straight into the window's backing store and flushes it: a
    // token's sparkle, thirteen small pictures a second, need not go through a paint event
    // (its dirty regions, its painter on the widget, its event's trip through the
    // application). Anything unusual (the window not yet on the screen, a resize the store has
    // not followed, a child widget on the canvas) takes the ordinary repaint.
    QWidget* top = window();
    QWindow* handle = top->windowHandle();
    QBackingStore* store = top->backingStore();
    if (!handle || !store || !handle->isExposed() || !isVisible() || store->size() != top->size())
        return false;
    for (const QObject* child : children()) {
        const auto* childWidget = qobject_cast<const QWidget*>(child);
        if (childWidget && childWidget->isVisible()) return false;
    }
    const QPoint origin = mapTo(top, QPoint(0, 0));
    const QRegion target = widget.translated(origin);
    store->beginPaint(target);
    QPaintDevice* device = store->paintDevice();
    if (device == nullptr) {
        store->endPaint();
        return false;
    }
    QRegion devicePixels;
    for (const QRect& part : widget) devicePixels += grid.ToDevice(part);
    if (!CopyDevicePixels(device, grid, layout, devicePixels, origin)) {
        QPainter painter(device);
        // The smooth look draws only within the pixels asked for by itself.
        if (!smooth_) painter.setClipRegion(target);
        PaintDevicePixels(painter, grid, layout, devicePixels, origin);
    }
    store->endPaint();
    store->flush(target, handle);
    return true;
}

bool SceneCanvas::CopyDevicePixels(QPaintDevice* device, const DeviceGrid& grid,
                                   const Presentation& layout, const QRegion& devicePixels,
                                   QPoint origin) {
    // Where the store is a plain image of the window's pixels, one device pixel to a widget
    // pixel, the picture's pixels are copied in as they are (each one a square of the layout's
    // factor): a painter's set-up would cost more than the copy of a small picture. The
    // keyboard frame, where it lies on these pixels, still needs the painter.
    if (device->devType() != QInternal::Image) return false;
    QImage& image = *static_cast<QImage*>(device);
    const QImage& picture = machine_->WindowPicture();
    const auto plain = [](QImage::Format format) {
        return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
               format == QImage::Format_ARGB32_Premultiplied;
    };
    if (!plain(image.format()) || picture.format() != QImage::Format_RGB32 ||
        image.devicePixelRatio() != 1.0 || grid.ratio != 1.0 || !grid.shift.isNull())
        return false;
    if (overlayArea_) {
        const QRect frame = overlayArea_();
        if (!frame.isEmpty() && devicePixels.intersects(layout.ToDevice(frame))) return false;
    }
    // The smooth look draws small parts aside and copies them in (CopySmooth); a large one it
    // draws straight onto the store, which keeps no second picture of the window's size.
    const QRect extent = devicePixels.boundingRect();
    if (smooth_ && static_cast<qint64>(extent.width()) * extent.height() > SmoothScratchPixels)
        return false;
    const QRect bounds = image.rect().translated(-origin);
    const QRect pictureArea = layout.PictureArea();
    const int factor = layout.Factor();
    const QRgb margin = smooth_ ? smooth::MarginColour(scheme_).rgb() : MarginColour;
    for (const QRect& whole : devicePixels) {
        const QRect part = whole & bounds;
        for (const QRect& band : QRegion(part) - QRegion(pictureArea)) {
            for (int y = band.top(); y <= band.bottom(); ++y) {
                QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y + origin.y())) + origin.x();
                std::fill_n(to + band.left(), band.width(), margin);
            }
        }
        const QRect shown = part & pictureArea;
        if (shown.isEmpty()) continue;
        if (smooth_) {
            CopySmooth(image, layout, shown, origin);
            continue;
        }
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(
                picture.constScanLine((y - pictureArea.top()) / factor));
            QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y + origin.y())) + origin.x();
            for (int x = shown.left(); x <= shown.right(); ++x)
                to[x] = from[(x - pictureArea.left()) / factor];
        }
    }
    return true;
}

void SceneCanvas::CopySmooth(QImage& image, const Presentation& layout, const QRect& shown,
                             QPoint origin) {
    // A painter on a small picture of its own, then copied in: setting one up on the whole
    // store would cost several times what a sparkling letter's picture does.
    const QRect pictureArea = layout.PictureArea();
    const QRect area = layout.PictureCovering(shown);
    const QRect drawn = layout.ToDevice(area);
    if (scratch_.width() < drawn.width() || scratch_.height() < drawn.height())
        scratch_ = QImage(std::max(drawn.width(), scratch_.width()),
                          std::max(drawn.height(), scratch_.height()), QImage::Format_RGB32);
    {
        QPainter painter(&scratch_);
        painter.translate(pictureArea.topLeft() - drawn.topLeft());
        smoothPainter_.Paint(painter, smooth::Find(machine_->WindowPicture()), area,
                             layout.Scale(), scheme_);
    }
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y - drawn.top())) +
                           (shown.left() - drawn.left());
        QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y + origin.y())) + origin.x();
        std::copy_n(from, shown.width(), to + shown.left());
    }
}

void SceneCanvas::SetOverlay(Overlay overlay, OverlayArea area) {
    overlay_ = std::move(overlay);
    overlayArea_ = std::move(area);
    update();
}

void SceneCanvas::UpdateMinimumSize() {
    const qreal ratio = DevicePixelRatio();
    setMinimumSize(WidgetSizeForFactor(DeviceFactorForZoom(1, ratio), ratio));
}

bool SceneCanvas::event(QEvent* event) {
    const bool handled = QWidget::event(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange) UpdateMinimumSize();
#endif
    if (event->type() == QEvent::ScreenChangeInternal) UpdateMinimumSize();
    return handled;
}

void SceneCanvas::paintEvent(QPaintEvent* event) {
    const DeviceGrid grid = Grid();
    const Presentation layout = LayoutOn(grid);
    QRegion device;
    for (const QRect& part : event->region()) device += grid.ToDevice(part & rect());
    const QRect pictureArea = layout.PictureArea();
    if (!machine_->Presenting()) {
        // A repaint the system asked for: the game refreshes its part of the picture first.
        const QRect wanted = layout.PictureCovering(device.boundingRect() & pictureArea);
        if (!wanted.isEmpty()) {
            WindowMessage message{};
            message.event = WindowEvent::Paint;
            message.left = wanted.x();
            message.top = wanted.y();
            message.width = wanted.width();
            message.height = wanted.height();
            if (machine_->Waiting()) {
                // What shows now is shown as it stands; the game refreshes its part once it
                // is done waiting, as it would have had the thread slept.
                machine_->AfterWaits([machine = machine_, message] {
                    machine->SendToMainWindow(message);
                });
            } else {
                machine_->SendToMainWindow(message);
            }
        }
    }
    QPainter painter(this);
    PaintDevicePixels(painter, grid, layout, device, QPoint(0, 0));
}

void SceneCanvas::PaintDevicePixels(QPainter& painter, const DeviceGrid& grid,
                                    const Presentation& layout, const QRegion& device,
                                    QPoint origin) {
    const QRect pictureArea = layout.PictureArea();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // From here on the painter works in device pixels; `origin` is where the canvas begins on
    // what the painter paints.
    const qreal ratio = grid.ratio;
    painter.setWorldTransform(
        QTransform::fromScale(1 / ratio, 1 / ratio).translate(grid.shift.x(), grid.shift.y()) *
        QTransform::fromTranslate(origin.x(), origin.y()));
    const QImage& picture = machine_->WindowPicture();
    const QColor margin = smooth_ ? smooth::MarginColour(scheme_) : QColor::fromRgb(MarginColour);
    for (const QRect& part : device - QRegion(pictureArea)) painter.fillRect(part, margin);
    if (smooth_) {
        const smooth::Record* record = smooth::Find(picture);
        painter.save();
        painter.translate(pictureArea.topLeft());
        for (const QRect& part : device & QRegion(pictureArea)) {
            smoothPainter_.Paint(painter, record,
                                 layout.PictureCovering(part), layout.Scale(),
                                 scheme_);
        }
        painter.restore();
        if (overlay_) overlay_(painter, layout);
        return;
    }
    for (const QRect& part : device & QRegion(pictureArea)) {
        const QRect piece = layout.PictureCovering(part);
        if (!piece.isEmpty()) painter.drawImage(layout.ToDevice(piece), picture, piece);
    }
    if (overlay_) overlay_(painter, layout);
}

void SceneCanvas::SendPointer(WindowEvent event, QPointF position) {
    // The game takes unsigned 16-bit positions: left of or above the picture wraps around.
    const QPoint at = WidgetToPicture(position);
    WindowMessage message{};
    message.event = event;
    message.x = static_cast<uint16_t>(at.x());
    message.y = static_cast<uint16_t>(at.y());
    machine_->SendToMainWindow(message);
}

void SceneCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SendPointer(WindowEvent::LeftButtonDown, event->position());
}

// The window takes no double clicks: the second press is a press like the first.
void SceneCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void SceneCanvas::mouseMoveEvent(QMouseEvent* event) {
    SendPointer(WindowEvent::MouseMove, event->position());
}

void SceneCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SendPointer(WindowEvent::LeftButtonUp, event->position());
}

void SceneCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // After Qt has told of the canvas itself.
    QTimer::singleShot(0, this, [this] { machine_->AccessPart().FocusCellAgain(); });
}

void SceneCanvas::keyPressEvent(QKeyEvent* event) {
    const int key = GameKeyOf(*event);
    if (key != 0 && machine_->Waiting()) {
        // The key comes to the game once it is done, the way any key does: one the game
        // leaves goes on to the window's own keys then.
        machine_->AfterWaits([canvas = QPointer<SceneCanvas>(this), type = event->type(),
                              code = event->key(), modifiers = event->modifiers(),
                              text = event->text(), repeat = event->isAutoRepeat()] {
            QKeyEvent again(type, code, modifiers, text, repeat);
            if (canvas) QCoreApplication::sendEvent(canvas, &again);
        });
        return;
    }
    if (key != 0) {
        // A held Space or Escape presses once.
        if (event->isAutoRepeat() && (key == KeyPress || key == KeyEscape)) return;
        WindowMessage message{};
        message.event = WindowEvent::BoardKey;
        message.value = key;
        if (machine_->SendToMainWindow(message) != 0) return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace platform
