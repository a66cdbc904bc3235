#include "platform/desktop/desktop.h"

#include <malloc.h>

#include <QDir>
#include <QFileDialog>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <memory>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>

#include "platform/desktop/desktop_dialog.h"
#include "platform/desktop/desktop_lines.h"
#include "platform/smooth/scene_record.h"
#include "platform/desktop/music_cache.h"
#include "platform/desktop/scene_canvas.h"
#include "platform/language.h"

#include <xcb/xcb.h>

namespace platform {

namespace {

// Set when PrepareArguments added the headless platform behind the display's.
bool gFallbackAdded = false;

char kPlatformOption[] = "-platform";
constexpr const char* kPlatformFallback = "offscreen";

const QEvent::Type GameMessageType = static_cast<QEvent::Type>(QEvent::registerEventType());
// Delivers what waits held back, once no wait runs.
const QEvent::Type HeldType = static_cast<QEvent::Type>(QEvent::registerEventType());

class GameMessageEvent final : public QEvent {
  public:
    explicit GameMessageEvent(const WindowMessage& message)
        : QEvent(GameMessageType), message(message) {}
    WindowMessage message;
};

WindowMessage Message(WindowEvent event, int value = 0) {
    WindowMessage message{};
    message.event = event;
    message.value = value;
    return message;
}

}  // namespace

// Receives the posted messages and the timer ticks on the user-interface thread.
class DesktopReceiver final : public QObject {
  public:
    explicit DesktopReceiver(DesktopMachine* machine) : machine_(machine) {}

  protected:
    void customEvent(QEvent* event) override {
        if (event->type() == GameMessageType)
            machine_->DeliverPosted(static_cast<GameMessageEvent*>(event)->message);
        else if (event->type() == HeldType)
            machine_->RunHeld();
    }
    void timerEvent(QTimerEvent* event) override { machine_->Tick(event->timerId()); }

  private:
    DesktopMachine* machine_;
};

class DesktopMainWindow final : public QWidget {
  public:
    DesktopMainWindow(DesktopMachine* machine, const MainWindowSpec& spec)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
          machine_(machine),
          accelerators_(spec.accelerators) {
        setWindowTitle(QString::fromUtf8(spec.caption));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        menuBar = new QMenuBar(this);
        layout->setMenuBar(menuBar);
        canvas = new SceneCanvas(machine, this);
        layout->addWidget(canvas);
        canvas->setFocus();
        // Never larger than the screens together can show: a window of 20000 by 20000 would
        // take 1.6 GB for its picture alone, none of which anyone could see.
        CapToScreens();
        connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            connect(screen, &QScreen::virtualGeometryChanged, this, [this] { CapToScreens(); });
            CapToScreens();
        });
        connect(qApp, &QGuiApplication::screenRemoved, this, [this] { CapToScreens(); });
        for (QScreen* screen : QGuiApplication::screens())
            connect(screen, &QScreen::virtualGeometryChanged, this, [this] { CapToScreens(); });
    }

    void CapToScreens() {
        QRect all;
        for (const QScreen* screen : QGuiApplication::screens()) all |= screen->virtualGeometry();
        if (all.isEmpty()) return;
        setMaximumSize(all.size().expandedTo(minimumSizeHint()));
    }

    // The window's size for a client of that size.
    QSize SizeForClient(QSize client) const {
        return QSize(client.width(), client.height() + menuBar->heightForWidth(client.width()));
    }

    QMenuBar* menuBar;
    SceneCanvas* canvas;

  protected:
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange) machine_->MainWindowStateChanged();
    }
    void resizeEvent(QResizeEvent* event) override {
        // The maximum is only a hint to the window manager; without one (or past one that
        // ignores it) the window is sized back before anything is painted at the larger size.
        const QSize capped = event->size().boundedTo(maximumSize());
        if (capped != event->size()) {
            resize(capped);
            return;
        }
        QWidget::resizeEvent(event);
        machine_->MainWindowResized();
    }
    void closeEvent(QCloseEvent* event) override {
        // The window stays unless the game destroys it.
        event->ignore();
        machine_->PostToMainWindow(Message(WindowEvent::Close));
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool alt = event->modifiers() & Qt::AltModifier;
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (alt && event->key() == Qt::Key_F4) {
            machine_->PostToMainWindow(Message(WindowEvent::Close));
            return;
        }
        if (alt || plain) {
            const QByteArray text = event->text().toUtf8();
            char character = text.size() == 1 ? text[0] : 0;
            if (event->key() == Qt::Key_Escape) character = 27;
            if (alt && event->key() == Qt::Key_Question) character = '?';
            if (alt && event->key() == Qt::Key_Slash) character = '/';
            if (accelerators_ && character) {
                for (int i = 0; i < accelerators_->entryCount; ++i) {
                    const Accelerator& a = accelerators_->entries[i];
                    if (a.alt == alt && a.character == character) {
                        machine_->SendToMainWindow(Message(WindowEvent::Command, a.command));
                        return;
                    }
                }
            }
        }
        QWidget::keyPressEvent(event);
    }

  private:
    DesktopMachine* machine_;
    const AcceleratorTable* accelerators_;
};

// --------------------------------------------------------------------------------------

void DesktopMachine::PrepareArguments(int& argc, char**& argv, std::vector<char*>& storage) {
    // The platform asked for, by argument (which Qt prefers) or by QT_QPA_PLATFORM; else the
    // session's: Wayland natively where it has a compositor, the X display otherwise (and
    // after Wayland, for a compositor that cannot be reached).
    int given = -1;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            given = i + 1;
    }
    std::string asked = given >= 0 ? argv[given] : qgetenv("QT_QPA_PLATFORM").toStdString();
    if (asked.empty()) {
        const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                             qgetenv("XDG_SESSION_TYPE") == "wayland";
        asked = wayland ? "wayland;xcb" : "xcb";
    }
    // Whoever asks for the headless platform knows there is no display.
    for (std::size_t at = 0; at <= asked.size();) {
        std::size_t end = asked.find(';', at);
        if (end == std::string::npos) end = asked.size();
        const std::string name = asked.substr(at, end - at);
        if (name.substr(0, name.find(':')) == "offscreen") return;
        at = end + 1;
    }
    static std::string choice;
    choice = asked + ";" + kPlatformFallback;
    storage.assign(argv, argv + argc);
    if (given >= 0) {
        storage[given] = choice.data();
    } else {
        storage.push_back(kPlatformOption);
        storage.push_back(choice.data());
        argc += 2;
    }
    storage.push_back(nullptr);
    argv = storage.data();
    gFallbackAdded = true;
}

DesktopMachine::DesktopMachine()
    : picture_(WindowWidth, WindowHeight, QImage::Format_RGB32),
      receiver_(std::make_unique<DesktopReceiver>(this)) {
    picture_.fill(WindowBackground);
    // What the game draws is kept in words too, so that the smooth look can draw it again
    // whenever it is chosen, also in the middle of a game.
    smooth::SetRecording(true);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, receiver_.get(),
                     [this](Qt::ApplicationState state) {
                         const bool now = state == Qt::ApplicationActive;
                         if (now == active_) return;
                         active_ = now;
                         PostToMainWindow(Message(WindowEvent::ActivateApp, now ? 1 : 0));
                     });
}

DesktopMachine::~DesktopMachine() {
    // No track-end may be posted to a receiver that is gone. The machine goes with the
    // process: the device is left to the process's end rather than closed, which would wait
    // some 50 ms for the driver to drain.
    audio_.SetTrackEndHandler({});
    audio_.Abandon();
    if (waitCursor_) QGuiApplication::restoreOverrideCursor();
    delete window_.data();
    smooth::SetRecording(false);
}

void DesktopMachine::EnableAudio(const char* soundFontRoot) {
    if (audioEnabled_) return;
    audio_.SetTrackEndHandler([this](unsigned generation) {
        // On the audio thread: the notification travels to the user-interface thread.
        PostToMainWindow(Message(WindowEvent::MusicTrackEnded, static_cast<int>(generation)));
    });
    if (soundFontRoot != nullptr) audio_.SetSoundFontRoot(soundFontRoot);
    // The tracks are heard from the renderings the game was built with, found by their place
    // seen from the program (installed, or in the build tree). A track synthesized through a
    // player's own font is rendered once and kept: every later play only reads it back.
    audio_.SetRenderingsDirectory(
        QDir::cleanPath(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/" VANTARO_MUSIC_FROM_PROGRAM))
            .toStdString());
    audio_.SetMusicCacheDirectory(MusicCacheDirectory());
    audioEnabled_ = true;
}

void DesktopMachine::ExpectSound() {
    if (!audioEnabled_) return;
    soundExpected_ = true;
    // The first picture does not wait for the device: until the window is on the screen the
    // opening only is noted.
    if (windowShown_) audio_.OpenInBackground();
}

bool DesktopMachine::DisplayAvailable() const {
    return !(gFallbackAdded && QGuiApplication::platformName() == QLatin1String("offscreen"));
}

void DesktopMachine::Present(int x, int y, int w, int h) {
    if (!MainWindowExists()) return;
    const QRect area = QRect(x, y, w, h) & picture_.rect();
    if (area.isEmpty()) return;
    if (batchDepth_ > 0) {
        batched_ += area;
        return;
    }
    presenting_ = true;
    window_->canvas->ShowPicture(area);
    presenting_ = false;
}

void DesktopMachine::EndPresentBatch() {
    if (batchDepth_ > 0 && --batchDepth_ > 0) return;
    if (batched_.isEmpty()) return;
    const QRegion region = batched_;
    batched_ = QRegion();
    if (!MainWindowExists()) return;
    presenting_ = true;
    window_->canvas->ShowPicture(region);
    presenting_ = false;
}

void DesktopMachine::SetCursorShape(CursorShape shape) {
    if (shape == CursorShape::Wait) {
        if (waitCursor_) return;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursor_ = true;
        // The arrow comes back once the thread is back in a message loop (not a wait's).
        QTimer::singleShot(0, receiver_.get(), [this] {
            AfterWaits([this] { SetCursorShape(CursorShape::Arrow); });
        });
    } else if (waitCursor_) {
        QGuiApplication::restoreOverrideCursor();
        waitCursor_ = false;
    }
}

void DesktopMachine::CaptureMouse() {
    if (MainWindowExists() && window_->isVisible()) window_->canvas->grabMouse();
}

void DesktopMachine::ReleaseMouse() {
    if (window_) window_->canvas->releaseMouse();
}

void DesktopMachine::PlayWave(const unsigned char* data, std::size_t size) {
    if (onWave) onWave(data, size);
    if (audioEnabled_) audio_.PlayWave(data, size);
}

int DesktopMachine::MusicCommand(const char* command) {
    return audioEnabled_ ? audio_.MusicCommand(command) : 0;
}

int DesktopMachine::CreateMainWindow(const MainWindowSpec& spec) {
    if (!DisplayAvailable() || window_) return 0;
    spec_ = spec;
    destroyed_ = false;
    window_ = new DesktopMainWindow(this, spec);
    SceneCanvas* canvas = window_->canvas;
    access_.Attach(
        window_, canvas,
        [canvas](const QRect& picture) { return canvas->PictureToWidget(picture).toAlignedRect(); },
        [this](const QRect& picture) {
            // Only the picture as it stands and the frame on it: the game draws nothing.
            if (!MainWindowExists()) return;
            presenting_ = true;
            window_->canvas->ShowPicture(QRegion(picture));
            presenting_ = false;
        });
    // The keyboard cursor's frame lies on top of the picture, never in it.
    canvas->SetOverlay(
        [this](QPainter& painter, const Presentation& presentation) {
            access_.PaintFrame(
                painter, [&](const QRect& picture) { return presentation.ToDevice(picture); });
        },
        [this] { return access_.FrameArea(); });
    ApplyLook();

    QIcon icon;
    for (int number : {spec.icon, spec.smallIcon}) {
        const QImage image = Icon(number);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull()) window_->setWindowIcon(icon);

    // The menu: each popup opens the entries of the next level that follow it.
    if (spec.menu) {
        std::vector<QMenu*> open(4, nullptr);
        for (int i = 0; i < spec.menu->entryCount; ++i) {
            const MenuEntry& entry = spec.menu->entries[i];
            if (entry.level < 0 || entry.level >= 3) continue;
            QMenu* container = entry.level == 0 ? nullptr : open[entry.level];
            if (entry.level > 0 && container == nullptr) continue;
            const char* context = spec.menu->context;
            const QString text =
                QString::fromUtf8(context ? Translate(context, entry.text) : entry.text);
            switch (entry.kind) {
                case MenuEntryKind::Popup:
                    open[entry.level + 1] =
                        container ? container->addMenu(text) : window_->menuBar->addMenu(text);
                    break;
                case MenuEntryKind::Separator:
                    if (container) container->addSeparator();
                    break;
                case MenuEntryKind::Item: {
                    QAction* action =
                        container ? container->addAction(text) : window_->menuBar->addAction(text);
                    const int command = entry.command;
                    if (entry.keys) {
                        action->setShortcuts(
                            QKeySequence::listFromString(QString::fromUtf8(entry.keys)));
                    }
                    QObject::connect(action, &QAction::triggered, receiver_.get(),
                                     [this, action, command] { MenuTriggered(action, command); });
                    action->setEnabled(MenuItemEnabled(command) != 0);
                    actions_[command] = action;
                    break;
                }
            }
        }
    }
    zoom_ = std::clamp(spec.zoom, 1, MaxZoom);
    int width = 0, height = 0;
    ZoomedClientSize(zoom_, &width, &height);
    window_->resize(window_->SizeForClient(QSize(width, height)));
    // The game's coordinates have their origin at the primary screen's top-left. Where the
    // compositor places windows itself (Wayland), this is only a wish.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window_->move(screen.x() + spec.left, screen.y() + spec.top);
    return 1;
}

void DesktopMachine::ZoomedClientSize(int zoom, int* width, int* height) const {
    const QScreen* screen = window_ && window_->screen() ? window_->screen()
                                                         : QGuiApplication::primaryScreen();
    const qreal ratio = screen->devicePixelRatio();
    const QSize size =
        WidgetSizeForFactor(DeviceFactorForZoom(std::clamp(zoom, 1, MaxZoom), ratio), ratio);
    *width = size.width();
    *height = size.height();
}

QSize DesktopMachine::WindowExtra() const {
    // Until the window manager has framed the window its frame is unknown: the frame and menu
    // of the window the placement was made for stand in.
    QSize extra(495 - WindowWidth, 297 - WindowHeight);
    if (window_ && window_->isVisible()) {
        const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
        extra = QSize(frame.width(), frame.height() + window_->menuBar->height());
    }
    return extra;
}

int DesktopMachine::LargestZoom() const {
    const QScreen* screen = window_ && window_->screen() ? window_->screen()
                                                         : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size() - WindowExtra();
    int zoom = 1;
    for (int next = 2; next <= MaxZoom; ++next) {
        int width = 0, height = 0;
        ZoomedClientSize(next, &width, &height);
        if (width > room.width() || height > room.height()) break;
        zoom = next;
    }
    return zoom;
}

int DesktopMachine::SetZoom(int zoom) {
    if (!MainWindowExists()) return zoom_;
    zoom = std::clamp(zoom, 1, LargestZoom());
    int width = 0, height = 0;
    ZoomedClientSize(zoom, &width, &height);
    const QSize size = window_->SizeForClient(QSize(width, height));
    zoom_ = zoom;
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // The window manager gives the normal size back once the state is left; the zoom's
        // size follows then.
        pendingSize_ = size;
        window_->setWindowState(window_->windowState() &
                                ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    ResizeKeepingCentre(size);
    return zoom_;
}

void DesktopMachine::ResizeKeepingCentre(QSize size) {
    const QRect before = window_->geometry();
    const QRect room = window_->screen()->availableGeometry();
    const QSize frame = window_->frameGeometry().size() - before.size();
    QPoint topLeft = before.center() - QPoint(size.width() / 2, size.height() / 2);
    // Within the room for windows where it fits, the frame included.
    const QPoint frameOffset = before.topLeft() - window_->frameGeometry().topLeft();
    topLeft.setX(std::clamp(topLeft.x(), room.left() + frameOffset.x(),
                            std::max(room.left() + frameOffset.x(),
                                     room.right() + 1 - size.width() - frame.width() +
                                         frameOffset.x())));
    topLeft.setY(std::clamp(topLeft.y(), room.top() + frameOffset.y(),
                            std::max(room.top() + frameOffset.y(),
                                     room.bottom() + 1 - size.height() - frame.height() +
                                         frameOffset.y())));
    resizing_ = true;
    window_->setGeometry(QRect(topLeft, size));
    resizing_ = false;
}

int DesktopMachine::Zoom() const {
    return zoom_;
}

void DesktopMachine::SetFullScreen(bool on) {
    if (!MainWindowExists()) return;
    const Qt::WindowStates state = window_->windowState();
    window_->setWindowState(on ? state | Qt::WindowFullScreen : state & ~Qt::WindowFullScreen);
}

bool DesktopMachine::FullScreen() const {
    return MainWindowExists() && (window_->windowState() & Qt::WindowFullScreen);
}

void DesktopMachine::SetLook(int look, int scheme) {
    look_ = look == LookSmooth ? LookSmooth : LookClassic;
    scheme_ = scheme == SchemeLight || scheme == SchemeDark ? scheme : SchemeDesktop;
    ApplyLook();
}

bool DesktopMachine::DrawsDark() const {
    if (look_ != LookSmooth) return false;
    if (scheme_ == SchemeDesktop) return desktopScheme_.PrefersDark();
    return scheme_ == SchemeDark;
}

namespace {

// The menus and dialogs go dark with a dark board: the toolkit's own style does not follow the
// desktop's preference by itself here. The palette the program started with comes back when
// the board is light again, and is never touched while the board has always been light.
void ApplyDarkPalette(bool dark) {
    static bool changed = false;
    static QPalette original;
    if (!changed && !dark) return;
    if (!changed) {
        original = QApplication::palette();
        changed = true;
    }
    if (!dark) {
        QApplication::setPalette(original);
        return;
    }
    QPalette palette;
    const QColor window(45, 47, 51), base(30, 32, 35), text(230, 230, 230);
    const QColor disabled(128, 128, 128), highlight(42, 130, 218);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Mid, window.darker(125));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Link, highlight.lighter(130));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    QApplication::setPalette(palette);
}

}  // namespace

void DesktopMachine::ApplyLook() {
    if (!window_) return;
    const bool dark = DrawsDark();
    window_->canvas->SetLook(look_ == LookSmooth,
                             dark ? smooth::Scheme::Dark : smooth::Scheme::Light);
    ApplyDarkPalette(dark);
}

void DesktopMachine::MainWindowStateChanged() {
    if (!window_ || !pendingSize_.isValid()) return;
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QSize size = pendingSize_;
    pendingSize_ = QSize();
    ResizeKeepingCentre(size);
}

void DesktopMachine::MainWindowResized() {
    if (!window_) return;
    // What a larger window needed (its backing store above all) is handed back to the system
    // once the window has shrunk well below the largest it was.
    const QSize now = window_->size();
    const qint64 area = qint64(now.width()) * now.height();
    if (area > largestArea_) {
        largestArea_ = area;
    } else if (area * 2 < largestArea_) {
        largestArea_ = area;
        QTimer::singleShot(0, receiver_.get(), [] { malloc_trim(0); });
    }
    if (resizing_) return;
    if (window_->windowState() != Qt::WindowNoState) return;
    // The player resized the window: its zoom is the largest whose picture fits it now.
    const int factor = window_->canvas->Layout().Factor();
    const qreal ratio = window_->canvas->DevicePixelRatio();
    int zoom = 1;
    while (zoom < MaxZoom && DeviceFactorForZoom(zoom + 1, ratio) <= factor) ++zoom;
    zoom_ = zoom;
}

void DesktopMachine::ShowMainWindow() {
    if (!MainWindowExists()) return;
    ShowAndWaitForExposure(window_);
    // Showing the window activates the program, as a window shown by a person's start would.
    window_->activateWindow();
    windowShown_ = true;
    if (soundExpected_) audio_.OpenInBackground();
}

void DesktopMachine::DestroyMainWindow() {
    if (!MainWindowExists()) return;
    SendToMainWindow(Message(WindowEvent::Destroy));
    destroyed_ = true;
    access_.Detach();
    for (auto& [number, timer] : timers_) KillQtTimer(timer);
    timers_.clear();
    QObject::disconnect(wakeTimers_);
    wakeTimers_ = QMetaObject::Connection();
    window_->canvas->releaseMouse();
    window_->hide();
    window_->deleteLater();
}

bool DesktopMachine::MainWindowExists() const {
    return window_ && !destroyed_;
}

void DesktopMachine::StartTimer(int number, int periodMs, TimerHandler handler, TimerWanted wanted) {
    if (!MainWindowExists()) return;
    Timer& timer = timers_[number];
    KillQtTimer(timer);
    timer = Timer{std::max(1, periodMs), handler, wanted, 0, false, std::chrono::steady_clock::now()};
    timer.qtId = receiver_->startTimer(timer.periodMs, Qt::PreciseTimer);
    timerNumbers_[timer.qtId] = number;
    if (wanted && !wakeTimers_) {
        // Emitted before every wait of every loop on this thread, a dialog's included.
        wakeTimers_ = QObject::connect(QAbstractEventDispatcher::instance(),
                                       &QAbstractEventDispatcher::aboutToBlock, receiver_.get(),
                                       [this] { WakeWantedTimers(); });
    }
}

void DesktopMachine::KillQtTimer(Timer& timer) {
    if (timer.qtId == 0) return;
    receiver_->killTimer(timer.qtId);
    timerNumbers_.erase(timer.qtId);
    timer.qtId = 0;
}

bool DesktopMachine::TimerTicks(const Timer& timer) const {
    if (!timer.wanted) return true;
    const QWindow* handle = window_ ? window_->windowHandle() : nullptr;
    return handle && handle->isExposed() && timer.wanted();
}

void DesktopMachine::WakeWantedTimers() {
    if (!MainWindowExists()) return;
    for (auto& [number, timer] : timers_) {
        if (timer.qtId != 0 || !TimerTicks(timer)) continue;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - timer.origin)
                                 .count();
        const int untilBeat = timer.periodMs - static_cast<int>(elapsed % timer.periodMs);
        timer.qtId = receiver_->startTimer(untilBeat, Qt::PreciseTimer);
        timer.firstBeat = true;
        timerNumbers_[timer.qtId] = number;
    }
}

void DesktopMachine::Tick(int qtTimer) {
    auto it = timerNumbers_.find(qtTimer);
    if (it == timerNumbers_.end() || !MainWindowExists()) return;
    const int number = it->second;
    Timer& timer = timers_[number];
    if (timer.firstBeat) {
        // The single shot that brought the timer back onto its beat: from here every period.
        KillQtTimer(timer);
        timer.firstBeat = false;
        timer.qtId = receiver_->startTimer(timer.periodMs, Qt::PreciseTimer);
        timerNumbers_[timer.qtId] = number;
    }
    if (!TimerTicks(timer)) {
        KillQtTimer(timer);  // asleep until WakeWantedTimers finds it wanted
        return;
    }
    // Ticks that come during a wait are one tick afterwards, as for a thread that slept.
    if (timer.tickHeld) return;
    timer.tickHeld = true;
    AfterWaits([this, number] {
        auto found = timers_.find(number);
        if (found == timers_.end() || !MainWindowExists()) return;
        found->second.tickHeld = false;
        if (TimerTicks(found->second) && found->second.handler) found->second.handler(number);
    });
}

void DesktopMachine::CheckMenuItem(int command, bool checked) {
    checks_[command] = checked;
    auto it = actions_.find(command);
    if (it == actions_.end()) return;
    // Only a ticked item shows a check mark; a cleared one shows nothing.
    it->second->setCheckable(checked);
    it->second->setChecked(checked);
}

bool DesktopMachine::MenuItemChecked(int command) const {
    auto it = checks_.find(command);
    return it != checks_.end() && it->second;
}

void DesktopMachine::EnableMenuItem(int command, bool enabled) {
    enabled_[command] = enabled;
    auto it = actions_.find(command);
    if (it != actions_.end()) it->second->setEnabled(enabled);
}

bool DesktopMachine::MenuItemEnabled(int command) const {
    auto it = enabled_.find(command);
    return it == enabled_.end() || it->second;
}

void DesktopMachine::MenuTriggered(QAction* action, int command) {
    // A click toggles a checkable action by itself; the marks are the game's to set.
    const bool checked = checks_[command];
    action->setCheckable(checked);
    action->setChecked(checked);
    PostToMainWindow(Message(WindowEvent::Command, command));
}

std::string DesktopMachine::ChooseFile(bool save, const char* caption, const char* filter,
                                       const char* suggested) {
    const QString title = QString::fromUtf8(caption);
    const QString kinds = QString::fromUtf8(filter);
    const QString start = QDir::home().filePath(QString::fromUtf8(suggested));
    const QString chosen =
        save ? QFileDialog::getSaveFileName(MainWidget(), title, start, kinds)
             : QFileDialog::getOpenFileName(MainWidget(), title, QDir::homePath(), kinds);
    return chosen.toStdString();
}

int DesktopMachine::RunMessageLoop() {
    if (quitPosted_) return quitCode_;
    loopRunning_ = true;
    QApplication::exec();
    loopRunning_ = false;
    return quitCode_;
}

void DesktopMachine::PostQuit(int code) {
    quitPosted_ = true;
    quitCode_ = code;
    // The game's work unwinds first: the window may be gone, the turn is not over yet.
    if (strand_.Busy())
        quitAfterWork_ = true;
    else if (loopRunning_)
        QCoreApplication::exit(code);
}

int DesktopMachine::RunDialog(const DialogTemplate& dialog, int owner, DialogHandler handler) {
    if (!DisplayAvailable()) return 2;
    QWidget* parent = nullptr;
    if (owner == OwnerIsMainWindow && MainWindowExists()) {
        parent = window_;
    } else {
        for (DesktopDialog* running : dialogs_) {
            if (running->Handle() == owner) parent = running;
        }
    }
    // A dialog that opens cancels the main window's mouse capture, as the release it was
    // taken for may never come to a window that takes no input.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    auto* running = new DesktopDialog(this, dialog, parent, nextHandle_++, handler);
    running->setAttribute(Qt::WA_DeleteOnClose, false);
    dialogs_.push_back(running);
    handler(*running, DialogEvent::Init, 0);
    if (!running->Ended()) {
        running->PrepareToOpen();
        running->exec();
    }
    const int result = running->Ended() ? running->Result() : 2;
    dialogs_.pop_back();
    delete running;
    return result;
}

DesktopLineWindow* DesktopMachine::LineWindow(int number) const {
    const auto found = lineWindows_.find(number);
    return found != lineWindows_.end() ? found->second.data() : nullptr;
}

DesktopLineWindow* DesktopMachine::MakeLineWindow(int number) {
    if (!MainWindowExists()) return nullptr;
    QPointer<DesktopLineWindow>& window = lineWindows_[number];
    if (!window) window = new DesktopLineWindow(window_);
    return window;
}

void DesktopMachine::ShowLineWindow(int number, const char* caption) {
    if (DesktopLineWindow* window = MakeLineWindow(number)) {
        window->SetCaption(QString::fromUtf8(caption));
        window->Open();
    }
}

void DesktopMachine::SetLines(int number, const std::vector<std::string>& lines) {
    if (DesktopLineWindow* window = MakeLineWindow(number)) window->SetLines(lines);
}

void DesktopMachine::AddLine(int number, const char* line) {
    if (DesktopLineWindow* window = MakeLineWindow(number)) window->AddLine(line);
}

void DesktopMachine::CloseLineWindow(int number) {
    if (DesktopLineWindow* window = LineWindow(number)) window->close();
}

bool DesktopMachine::LineWindowOpen(int number) const {
    const DesktopLineWindow* window = LineWindow(number);
    return window != nullptr && window->isVisible();
}

int DesktopMachine::ScreenWidth() const {
    return QGuiApplication::primaryScreen()->geometry().width();
}

int DesktopMachine::ScreenHeight() const {
    return QGuiApplication::primaryScreen()->geometry().height();
}

QWidget* DesktopMachine::MainWidget() const {
    return window_.data();
}

SceneCanvas* DesktopMachine::Canvas() const {
    return window_ ? window_->canvas : nullptr;
}

QImage DesktopMachine::Icon(int number) const {
    return images_.icon ? images_.icon(number) : QImage();
}

QImage DesktopMachine::Bitmap(int number) const {
    return images_.bitmap ? images_.bitmap(number) : QImage();
}

QString DesktopMachine::ImageName(int number) const {
    const char* name = images_.name ? images_.name(number) : nullptr;
    return QString::fromUtf8(name ? name : "");
}

void DesktopMachine::ShowAndWaitForExposure(QWidget* window) {
    window->show();
    QWindow* handle = window->windowHandle();
    if (handle == nullptr) return;
    // Until a window is exposed nothing drawn on it reaches the screen, so an animation must
    // not start before. Only what showing takes is handled meanwhile: no input, no timers,
    // and what would reach the game is held back as during a wait.
    QElapsedTimer elapsed;
    elapsed.start();
    ++waitDepth_;
    while (!handle->isExposed() && elapsed.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::X11ExcludeTimers);
        if (!handle->isExposed()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EndWait();
}

void DesktopMachine::Wait(uint32_t ms) {
    using std::chrono::steady_clock;
    const auto start = steady_clock::now();
    if (onWait) onWait(ms);
    // Events are handled while they cannot make the wait late; the clock keeps the last
    // stretch to the millisecond.
    constexpr auto Margin = std::chrono::milliseconds(2);
    const auto until = start + std::chrono::milliseconds(ms) - Margin;
    if (ms > 2 * Margin.count()) {
        if (CanStopStrand()) {
            ++waitDepth_;
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(until - steady_clock::now());
            QTimer::singleShot(std::max<int>(0, static_cast<int>(left.count())), Qt::PreciseTimer,
                               receiver_.get(), [this] { TakeUpStrand(); });
            StopStrand();
            EndWait();
        } else {
            AnswerWhile([until] { return steady_clock::now() >= until; }, &until);
        }
    }
    clock_.FinishWait(start, ms);
}

void DesktopMachine::WaitFor(const std::function<void()>& work) {
    if (CanStopStrand()) {
        ++waitDepth_;
        std::thread worker([this, &work] {
            work();
            QMetaObject::invokeMethod(receiver_.get(), [this] { TakeUpStrand(); },
                                      Qt::QueuedConnection);
        });
        StopStrand();
        worker.join();
        EndWait();
        return;
    }
    std::atomic<bool> finished{false};
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    std::thread worker([&] {
        work();
        finished.store(true);
        dispatcher->wakeUp();
    });
    AnswerWhile([&finished] { return finished.load(); }, nullptr);
    worker.join();
}

void DesktopMachine::RunGameWork(void (*work)()) {
    if (strand_.Inside()) {
        work();
        return;
    }
    if (Waiting() || strand_.Busy()) {
        AfterWaits([this, work] { RunGameWork(work); });
        return;
    }
    levelTakenUp_ = QThread::currentThread()->loopLevel();
    if (strand_.Start(work)) GameWorkEnded();
}

bool DesktopMachine::CanStopStrand() const {
    // Not from inside another wait's handling of events either: its frames are on the strand.
    return strand_.Inside() && waitDepth_ == 0 &&
           QThread::currentThread()->loopLevel() == levelTakenUp_;
}

void DesktopMachine::StopStrand() {
    strand_.Suspend();
}

void DesktopMachine::TakeUpStrand() {
    levelTakenUp_ = QThread::currentThread()->loopLevel();
    if (strand_.Resume()) GameWorkEnded();
}

void DesktopMachine::GameWorkEnded() {
    if (quitAfterWork_) {
        quitAfterWork_ = false;
        if (loopRunning_) QCoreApplication::exit(quitCode_);
    }
    if (!held_.empty()) QCoreApplication::postEvent(receiver_.get(), new QEvent(HeldType));
}

void DesktopMachine::AnswerWhile(const std::function<bool()>& done,
                                 const std::chrono::steady_clock::time_point* wakeAt) {
    ++waitDepth_;
    // A single shot wakes the loop at `wakeAt`; should it come a little early, another one.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!done()) {
        if (wakeAt != nullptr && !wake.isActive()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                *wakeAt - std::chrono::steady_clock::now());
            wake.start(std::max<int>(1, static_cast<int>(left.count())));
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
    EndWait();
}

void DesktopMachine::EndWait() {
    if (--waitDepth_ > 0) return;
    if (!held_.empty()) QCoreApplication::postEvent(receiver_.get(), new QEvent(HeldType));
    // On X, Qt keeps the input it held back in a queue of its own that it looks at only when
    // the next event comes from the X server: a click made during the wait would wait for
    // the pointer to move. A property of the window's own, changed, is such an event.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow* handle = window_ ? window_->windowHandle() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr || handle == nullptr) return;
    if (wakeAtom_ == 0) {
        static const char name[] = "_VANTARO_WAKE";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (reply == nullptr) return;
        wakeAtom_ = reply->atom;
        free(reply);
    }
    const uint8_t nothing = 0;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(handle->winId()),
                        wakeAtom_, XCB_ATOM_CARDINAL, 8, 1, &nothing);
    xcb_flush(connection);
}

void DesktopMachine::AfterWaits(std::function<void()> action) {
    held_.push_back(std::move(action));
    RunHeld();
}

void DesktopMachine::RunHeld() {
    while (waitDepth_ == 0 && !held_.empty()) {
        const std::function<void()> action = std::move(held_.front());
        held_.pop_front();
        action();
    }
}

void DesktopMachine::PostToMainWindow(const WindowMessage& message) {
    QCoreApplication::postEvent(receiver_.get(), new GameMessageEvent(message));
}

void DesktopMachine::DeliverPosted(const WindowMessage& message) {
    AfterWaits([this, message] {
        // The end of a track that was stopped, replaced or closed meanwhile is no end at all.
        if (message.event == WindowEvent::MusicTrackEnded &&
            !audio_.IsCurrent(static_cast<unsigned>(message.value)))
            return;
        SendToMainWindow(message);
    });
}

int DesktopMachine::SendToMainWindow(const WindowMessage& message) {
    if (!MainWindowExists() || spec_.handler == nullptr) return 0;
    // The game's own calls (its work, and whatever a dialog it runs delivers) and the
    // window's end are told at once.
    if (strand_.Inside() || message.event == WindowEvent::Destroy) return spec_.handler(message);
    if (Waiting() || strand_.Busy()) {
        AfterWaits([this, message] { SendToMainWindow(message); });
        return 1;
    }
    // The answer of work that stops at a wait is not known yet: the message counts as
    // handled (a key's default handling would come too late).
    auto answer = std::make_shared<int>(1);
    levelTakenUp_ = QThread::currentThread()->loopLevel();
    const WindowHandler handler = spec_.handler;
    if (strand_.Start([handler, message, answer] { *answer = handler(message); })) GameWorkEnded();
    return *answer;
}

}  // namespace platform
