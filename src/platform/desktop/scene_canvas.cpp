#include "platform/desktop/scene_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/desktop/desktop.h"
#include "platform/screen.h"

namespace platform {

namespace {

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

Presentation Presentation::Fit(QSize canvas, QSize picture) {
    const int factor = std::max(
        1, std::min(canvas.width() / picture.width(), canvas.height() / picture.height()));
    const QPoint origin((canvas.width() - factor * picture.width()) / 2,
                        (canvas.height() - factor * picture.height()) / 2);
    return Presentation(factor, QPoint(std::max(0, origin.x()), std::max(0, origin.y())), picture);
}

QRect Presentation::ToDevice(const QRect& picture) const {
    return QRect(origin_ + picture.topLeft() * factor_, picture.size() * factor_);
}

QPoint Presentation::ToPicture(QPointF device) const {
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

QSize SceneCanvas::DeviceSize() const {
    const qreal ratio = DevicePixelRatio();
    return QSize(static_cast<int>(std::floor(width() * ratio + 1e-6)),
                 static_cast<int>(std::floor(height() * ratio + 1e-6)));
}

Presentation SceneCanvas::Layout() const {
    return Presentation::Fit(DeviceSize(), QSize(WindowWidth, WindowHeight));
}

QRect SceneCanvas::DeviceToWidget(const QRect& device) const {
    if (device.isEmpty()) return QRect();
    const qreal ratio = DevicePixelRatio();
    const int left = static_cast<int>(std::floor(device.left() / ratio));
    const int top = static_cast<int>(std::floor(device.top() / ratio));
    const int right = static_cast<int>(std::ceil((device.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

QRect SceneCanvas::WidgetToDevice(const QRect& widget) const {
    if (widget.isEmpty()) return QRect();
    const qreal ratio = DevicePixelRatio();
    const int left = static_cast<int>(std::floor(widget.left() * ratio));
    const int top = static_cast<int>(std::floor(widget.top() * ratio));
    const int right = static_cast<int>(std::ceil((widget.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::ceil((widget.bottom() + 1) * ratio));
    return QRect(left, top, right - left, bottom - top);
}

QRectF SceneCanvas::PictureToWidget(const QRect& picture) const {
    const QRect device = Layout().ToDevice(picture);
    const qreal ratio = DevicePixelRatio();
    return QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio,
                  device.height() / ratio);
}

QPoint SceneCanvas::WidgetToPicture(QPointF position) const {
    return Layout().ToPicture(position * DevicePixelRatio());
}

void SceneCanvas::ShowPicture(const QRegion& picture) {
    const Presentation layout = Layout();
    QRegion widget;
    for (const QRect& part : picture) widget += DeviceToWidget(layout.ToDevice(part));
    widget &= rect();
    if (!widget.isEmpty()) repaint(widget);
}

void SceneCanvas::SetOverlay(Overlay overlay) {
    overlay_ = std::move(overlay);
    update();
}

void SceneCanvas::UpdateMinimumSize() {
    const int factor = DeviceFactorForZoom(1, DevicePixelRatio());
    setMinimumSize(DeviceToWidget(QRect(0, 0, WindowWidth * factor, WindowHeight * factor)).size());
}

void SceneCanvas::paintEvent(QPaintEvent* event) {
    const Presentation layout = Layout();
    QRegion device;
    for (const QRect& part : event->region()) device += WidgetToDevice(part & rect());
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
            machine_->SendToMainWindow(message);
        }
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // From here on the painter works in device pixels.
    const qreal ratio = DevicePixelRatio();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const QImage& picture = machine_->WindowPicture();
    for (const QRect& part : device - QRegion(pictureArea))
        painter.fillRect(part, QColor::fromRgb(MarginColour));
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

}  // namespace platform
