// The main window at other sizes than 1x, on a 3840 x 2160 offscreen screen at the scale this
// program was built for (VANTARO_TEST_SCALE: 1, or 1.5 for a desktop scaled by one and a half):
// what it shows is the exact nearest-neighbour enlargement of the picture, each picture pixel
// a square of whole device pixels, centred on the strip's grey; presses at zoomed positions
// select the cells under them; the zoom commands size the window; full screen comes and goes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QBackingStore>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/desktop/scene_canvas.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "resources/templates.h"
#include "rules/board_text.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "shell_support.h"
#include "view/geometry.h"
#include "view/mouse.h"

namespace {

using platform::Presentation;
using platform::SceneCanvas;
using platform::WindowEvent;
using platform::WindowMessage;

constexpr double kScale = VANTARO_TEST_SCALE;

// Before the application exists: one large screen, at the scale of this program.
const bool kSetUp = [] {
    static char path[] = "/tmp/vantaro-zoom-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return false;
    const std::string json =
        "{\"screens\": [{\"name\": \"large\", \"x\": 0, \"y\": 0, \"width\": 3840,"
        " \"height\": 2160, \"logicalDpi\": 96}]}";
    const bool written = write(fd, json.data(), json.size()) == static_cast<ssize_t>(json.size());
    close(fd);
    if (kScale != 1) setenv("QT_SCALE_FACTOR", std::to_string(kScale).c_str(), 1);
    return written &&
           setenv("QT_QPA_PLATFORM", (std::string("offscreen:configfile=") + path).c_str(), 1) == 0;
}();

std::vector<WindowMessage> gMessages;
int Record(const WindowMessage& message) {
    // The board's keys are left to the window, as the game leaves Escape with nothing selected.
    if (message.event == WindowEvent::BoardKey) return 0;
    gMessages.push_back(message);
    return 1;
}
// Presses go to the game's own hit areas.
int Press(const WindowMessage& message) {
    if (message.event == WindowEvent::LeftButtonDown) ClickBoard(message.x, message.y);
    return 1;
}

class ZoomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kSetUp);
        EnsureApplication();
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), kScale);
        machine_ = std::make_unique<platform::DesktopMachine>();
        platform::Install(machine_.get());
        platform::InstallWindowSystem(machine_.get());
        gMessages.clear();
    }
    void TearDown() override {
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
        machine_.reset();
        seam::Reset();
    }

    void Open(int zoom, platform::WindowHandler handler = Record) {
        platform::MainWindowSpec spec{};
        spec.caption = "Vantaro";
        spec.left = 100;
        spec.top = 100;
        spec.clientWidth = platform::WindowWidth;
        spec.clientHeight = platform::WindowHeight;
        spec.zoom = zoom;
        spec.menu = resources::Menu(MenuMain);
        spec.accelerators = resources::Accelerators(AcceleratorsMain);
        spec.handler = handler;
        ASSERT_EQ(machine_->CreateMainWindow(spec), 1);
        machine_->ShowMainWindow();
        QCoreApplication::processEvents();
        gMessages.clear();
    }
    QWidget* Window() { return machine_->MainWidget(); }
    SceneCanvas* Canvas() { return machine_->Canvas(); }
    void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // A picture in which every pixel differs from its neighbours.
    static void FillWithPattern() {
        QImage& picture = platform::WindowPicture();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x & 0xFF, (y * 3 + x / 256) & 0xFF, (x * 7 + y) & 0xFF));
        }
    }

    // The canvas's first whole device pixel among the window's (a 19-pixel menu bar at 1.5
    // ends inside device row 28; the canvas's pixels begin at row 29).
    QPoint CanvasAt() {
        const QPointF at = QPointF(Canvas()->mapTo(Window(), QPoint(0, 0))) * kScale;
        return QPoint(static_cast<int>(std::ceil(at.x() - 1e-6)),
                      static_cast<int>(std::ceil(at.y() - 1e-6)));
    }
    // The whole window as the screen shows it, in device pixels.
    QImage Shown(QPoint* canvasAt) {
        *canvasAt = CanvasAt();
        return Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Every picture pixel shows as a factor x factor square of its own colour where the
    // layout puts it, and the margin around it is the strip's grey.
    void ExpectExactEnlargement(int factor) {
        platform::Present(0, 0, platform::WindowWidth, platform::WindowHeight);
        const Presentation layout = Canvas()->Layout();
        ASSERT_EQ(layout.Factor(), factor);
        QPoint canvasAt;
        const QImage shown = Shown(&canvasAt);
        const QImage& picture = platform::WindowPicture();
        const QPoint origin = canvasAt + layout.Origin();
        ASSERT_LE(origin.x() + factor * picture.width(), shown.width());
        ASSERT_LE(origin.y() + factor * picture.height(), shown.height());
        int wrong = 0;
        for (int y = 0; y < factor * picture.height() && wrong < 10; ++y) {
            for (int x = 0; x < factor * picture.width(); ++x) {
                const QRgb want = picture.pixel(x / factor, y / factor);
                if (shown.pixel(origin.x() + x, origin.y() + y) != want && ++wrong <= 10)
                    ADD_FAILURE() << "device " << x << "," << y << " of picture pixel "
                                  << x / factor << "," << y / factor;
            }
        }
        // What reached the window's backing store straight from the presentation, with no
        // paint event, is the same as what a repaint draws.
        const auto* store = dynamic_cast<QImage*>(Window()->backingStore()->paintDevice());
        ASSERT_NE(store, nullptr);
        const QImage stored = store->convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(stored.size(), shown.size());
        const QRect pictureShown(origin, picture.size() * factor);
        EXPECT_EQ(stored.copy(pictureShown), shown.copy(pictureShown));
        // The margin: the device pixels just outside the picture, where there is one.
        const QRect area = layout.PictureArea().translated(canvasAt);
        const QRect canvas(canvasAt, Canvas()->size() * kScale);
        for (const QPoint p : {QPoint(area.left() - 1, area.center().y()),
                               QPoint(area.right() + 1, area.center().y()),
                               QPoint(area.center().x(), area.top() - 1),
                               QPoint(area.center().x(), area.bottom() + 1)}) {
            if (canvas.adjusted(1, 1, -1, -1).contains(p)) {
                EXPECT_EQ(shown.pixel(p), SceneCanvas::MarginColour) << p.x() << "," << p.y();
            }
        }
    }

    // A press on the middle of the first or of the last device pixel of a picture pixel.
    void PressOnPicturePixel(int x, int y, bool last) {
        const Presentation layout = Canvas()->Layout();
        const QPoint device =
            CanvasAt() + layout.ToDevice(QRect(x, y, 1, 1)).topLeft() +
            (last ? QPoint(layout.Factor() - 1, layout.Factor() - 1) : QPoint(0, 0));
        const QPointF at = (QPointF(device) + QPointF(0.5, 0.5)) / kScale -
                           QPointF(Canvas()->mapTo(Window(), QPoint(0, 0)));
        QMouseEvent press(QEvent::MouseButtonPress, at, Canvas()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Canvas(), &press);
    }

    std::unique_ptr<platform::DesktopMachine> machine_;
};

TEST(PresentationTest, LargestWholeFactorCentred) {
    const struct {
        QSize canvas;
        int factor;
        QPoint origin;
    } cases[] = {
        {{489, 254}, 1, {0, 0}},     {{978, 508}, 2, {0, 0}},   {{977, 508}, 1, {244, 127}},
        {{1000, 600}, 2, {11, 46}},  {{3840, 2141}, 7, {208, 181}},
        {{100, 100}, 1, {0, 0}},  // too small for the picture: 1, from the corner
    };
    for (const auto& c : cases) {
        const Presentation layout = Presentation::Fit(c.canvas, QSize(489, 254));
        EXPECT_EQ(layout.Factor(), c.factor) << c.canvas.width() << "x" << c.canvas.height();
        EXPECT_EQ(layout.Origin(), c.origin) << c.canvas.width() << "x" << c.canvas.height();
    }
    // Device positions map to the picture pixel under them, outside the picture too.
    const Presentation layout(3, QPoint(10, 20), QSize(489, 254));
    EXPECT_EQ(layout.ToPicture(QPointF(10, 20)), QPoint(0, 0));
    EXPECT_EQ(layout.ToPicture(QPointF(12.9, 22.9)), QPoint(0, 0));
    EXPECT_EQ(layout.ToPicture(QPointF(13, 23)), QPoint(1, 1));
    EXPECT_EQ(layout.ToPicture(QPointF(9.5, 19)), QPoint(-1, -1));
    EXPECT_EQ(layout.ToDevice(QRect(1, 2, 3, 4)), QRect(13, 26, 9, 12));
    EXPECT_EQ(layout.PictureCovering(QRect(12, 22, 2, 2)), QRect(0, 0, 2, 2));
    EXPECT_EQ(layout.PictureCovering(QRect(0, 0, 5, 5)), QRect());
}

TEST(PresentationTest, DeviceFactorIsTheLeastWholeNumberAtLeastTheZoom) {
    EXPECT_EQ(platform::DeviceFactorForZoom(1, 1.0), 1);
    EXPECT_EQ(platform::DeviceFactorForZoom(3, 1.0), 3);
    EXPECT_EQ(platform::DeviceFactorForZoom(1, 1.25), 2);
    EXPECT_EQ(platform::DeviceFactorForZoom(4, 1.25), 5);
    EXPECT_EQ(platform::DeviceFactorForZoom(1, 1.5), 2);
    EXPECT_EQ(platform::DeviceFactorForZoom(2, 1.5), 3);
    EXPECT_EQ(platform::DeviceFactorForZoom(3, 1.5), 5);
    EXPECT_EQ(platform::DeviceFactorForZoom(2, 2.0), 4);
}

TEST_F(ZoomTest, EachZoomShowsTheExactEnlargement) {
    for (const int zoom : {2, 3}) {
        SCOPED_TRACE(zoom);
        Open(zoom);
        const int factor = platform::DeviceFactorForZoom(zoom, kScale);
        int width = 0, height = 0;
        machine_->ZoomedClientSize(zoom, &width, &height);
        EXPECT_EQ(Canvas()->size(), QSize(width, height));
        EXPECT_EQ(machine_->Zoom(), zoom);
        FillWithPattern();
        ExpectExactEnlargement(factor);
        // A part presented alone lands where the whole did.
        platform::WindowPicture().fill(qRgb(1, 2, 3));
        platform::Present(100, 50, 7, 5);
        QPoint at;
        const QImage shown = Shown(&at);
        const QRect part = Canvas()->Layout().ToDevice(QRect(100, 50, 7, 5)).translated(at);
        EXPECT_EQ(shown.pixel(part.topLeft()), qRgb(1, 2, 3));
        EXPECT_EQ(shown.pixel(part.bottomRight()), qRgb(1, 2, 3));
        machine_->DestroyMainWindow();
        QCoreApplication::processEvents();
        machine_ = std::make_unique<platform::DesktopMachine>();
        platform::Install(machine_.get());
        platform::InstallWindowSystem(machine_.get());
    }
}

TEST_F(ZoomTest, ResizedMaximisedAndFullScreenShowTheLargestFactorCentred) {
    Open(1);
    FillWithPattern();
    // The player drags the window larger: the zoom follows what the picture shows.
    Window()->resize(Window()->width() + 700, Window()->height() + 400);
    Settle();
    const QSize device = Canvas()->size() * kScale;
    const int factor = std::min(device.width() / 489, device.height() / 254);
    ExpectExactEnlargement(factor);
    int zoom = 1;
    while (zoom < platform::MaxZoom && platform::DeviceFactorForZoom(zoom + 1, kScale) <= factor)
        ++zoom;
    EXPECT_EQ(machine_->Zoom(), zoom);

    Window()->showMaximized();
    Settle();
    ExpectExactEnlargement(Canvas()->Layout().Factor());
    EXPECT_EQ(machine_->Zoom(), zoom);  // the zoom of the normal size stays

    machine_->SetFullScreen(1);
    Settle();
    EXPECT_EQ(machine_->FullScreen(), 1);
    EXPECT_EQ(Window()->geometry(), QGuiApplication::primaryScreen()->geometry());
    // 3840 device pixels hold the picture 7 times across; the height less the menu, 8 times.
    ExpectExactEnlargement(7);
    machine_->SetFullScreen(0);
    Settle();
    EXPECT_EQ(machine_->FullScreen(), 0);
    EXPECT_TRUE(Window()->windowState() & Qt::WindowMaximized);
}

TEST_F(ZoomTest, PressesAtZoomedPositionsSelectTheCellsUnderThem) {
    seam::Reset();
    ResetSettings();
    const char* const rows[10] = {
        "G GGGGGGGGGGGGGGG T", "G GGGGGGGGGGGGGGG T", "G GGGGGGGGGGGGGGG T",
        "G GGGGGGGGGGGGGGG T", "G GGGGGGGGGGGGGGG T", "G GGGGGGGGGGGGGGG T",
        "G GGGGGGGGGGGGGGG T", "G GGGGGGGGGGGGGGG T", "G GGGGGGGGGGGGGGG T",
        "G GGGGGGGGGGGGGGG T",
    };
    ASSERT_TRUE(LoadBoard(rows));
    gGameState.currentPlayer = SideGold;
    gGameState.die[0] = 1;
    gGameState.die[1] = 2;

    // Picture pixels on both sides of the hit areas' borders, and what a press there selects.
    const struct {
        int x, y, area, column, row;
    } cases[] = {
        {13, 26, AreaLeftGutter, 0, 0},   {12, 26, AreaNone, 0, 0},
        {13, 25, AreaNone, 0, 0},         {32, 42, AreaLeftGutter, 0, 0},
        {32, 43, AreaLeftGutter, 0, 1},   {33, 43, AreaNone, 0, 0},
        {44, 60, AreaNone, 0, 0},         {45, 60, AreaField, 0, 2},
        {71, 59, AreaField, 0, 1},        {72, 59, AreaField, 1, 1},
        {443, 192, AreaField, 14, 9},     {444, 192, AreaNone, 0, 0},
        {443, 193, AreaNone, 0, 0},       {-1, 100, AreaNone, 0, 0},  // in the margin
    };
    Open(3, Press);
    for (const bool fullScreen : {false, true}) {
        machine_->SetFullScreen(fullScreen);
        Settle();
        for (const auto& c : cases) {
            for (const bool last : {false, true}) {
                gGameState.selectedArea = AreaNone;
                gGameState.selectionColumn[0] = NoPosition;
                gGameState.selectionRow[0] = NoPosition;
                gGameState.buttonDown = 0;
                PressOnPicturePixel(c.x, c.y, last);
                const std::string where = std::to_string(c.x) + "," + std::to_string(c.y) +
                                          (last ? " last" : " first") +
                                          (fullScreen ? " full screen" : " zoom 3");
                EXPECT_EQ(gGameState.selectedArea, c.area) << where;
                if (c.area == AreaNone) continue;
                EXPECT_EQ(gGameState.selectionRow[0], c.row) << where;
                if (c.area == AreaField) {
                    EXPECT_EQ(gGameState.selectionColumn[0], c.column) << where;
                }
            }
        }
    }
}

TEST_F(ZoomTest, ZoomCommandsSizeTheWindowAndFullScreenComesAndGoes) {
    Open(1);
    int width = 0, height = 0;
    for (const int zoom : {2, 3, 1}) {
        EXPECT_EQ(machine_->SetZoom(zoom), zoom);
        Settle();
        machine_->ZoomedClientSize(zoom, &width, &height);
        EXPECT_EQ(Canvas()->size(), QSize(width, height)) << zoom;
        EXPECT_EQ(Canvas()->Layout().Factor(), platform::DeviceFactorForZoom(zoom, kScale));
    }
    // No more than the screen holds: 6 at 1x on 3840 x 2160, 4 at 1.5 (2560 x 1440 pixels).
    const int largest = kScale == 1 ? 6 : 4;
    EXPECT_EQ(machine_->LargestZoom(), largest);
    EXPECT_EQ(machine_->SetZoom(9), largest);
    EXPECT_EQ(machine_->SetZoom(0), 1);

    // A zoom from full screen gives the normal window back, at that zoom.
    machine_->SetFullScreen(1);
    Settle();
    ASSERT_EQ(machine_->FullScreen(), 1);
    EXPECT_EQ(machine_->SetZoom(2), 2);
    Settle();
    EXPECT_EQ(machine_->FullScreen(), 0);
    machine_->ZoomedClientSize(2, &width, &height);
    EXPECT_EQ(Canvas()->size(), QSize(width, height));
}

TEST_F(ZoomTest, ShortcutsSendTheViewCommands) {
    Open(1);
    Window()->activateWindow();
    Settle();
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int command;
    } cases[] = {
        {Qt::Key_Plus, Qt::ControlModifier, CommandZoomIn},
        {Qt::Key_Equal, Qt::ControlModifier, CommandZoomIn},
        {Qt::Key_Minus, Qt::ControlModifier, CommandZoomOut},
        {Qt::Key_0, Qt::ControlModifier, CommandActualSize},
        {Qt::Key_F11, Qt::NoModifier, CommandFullScreen},
        {Qt::Key_Escape, Qt::NoModifier, CommandLeaveFullScreen},
    };
    for (const auto& c : cases) {
        gMessages.clear();
        QTest::keyClick(Canvas(), static_cast<Qt::Key>(c.key), c.modifiers);
        Settle();
        ASSERT_EQ(gMessages.size(), 1u) << c.command;
        EXPECT_EQ(gMessages[0].event, WindowEvent::Command);
        EXPECT_EQ(gMessages[0].value, c.command);
    }
}

// The keyboard cursor's frame: two rings one picture pixel wide, black outside and white
// inside, around the rectangle, on top of the picture as it shows at every zoom; the picture
// itself is never written, and once the frame hides the screen shows the picture alone again.
TEST_F(ZoomTest, KeyboardFrameLiesOnTopOfThePictureAtEveryZoom) {
    for (const int zoom : {1, 3}) {
        SCOPED_TRACE(zoom);
        Open(zoom);
        const int factor = platform::DeviceFactorForZoom(zoom, kScale);
        FillWithPattern();
        platform::Present(0, 0, platform::WindowWidth, platform::WindowHeight);
        const QImage before = platform::WindowPicture().copy();
        const QRect frame(ColumnX(4) - 3, CellY(6) - 3, 26, 20);
        machine_->ShowKeyboardFrame(frame.x(), frame.y(), frame.width(), frame.height());
        QPoint at;
        const QImage shown = Shown(&at);
        const Presentation layout = Canvas()->Layout();
        const auto device = [&](int x, int y) {
            return layout.ToDevice(QRect(x, y, 1, 1)).translated(at);
        };
        for (const QPoint p : {frame.topLeft(), frame.bottomRight(), frame.topRight(),
                               QPoint(frame.center().x(), frame.bottom())}) {
            const QRect d = device(p.x(), p.y());
            EXPECT_EQ(shown.pixel(d.topLeft()), qRgb(0, 0, 0)) << p.x() << "," << p.y();
            EXPECT_EQ(shown.pixel(d.bottomRight()), qRgb(0, 0, 0)) << p.x() << "," << p.y();
        }
        for (const QPoint p : {frame.topLeft() + QPoint(1, 1), frame.bottomRight() - QPoint(1, 1)})
            EXPECT_EQ(shown.pixel(device(p.x(), p.y()).center()), qRgb(255, 255, 255));
        // Inside and outside the rings the picture shows as it is.
        for (const QPoint p :
             {frame.topLeft() + QPoint(2, 2), frame.topLeft() - QPoint(1, 1), frame.center()}) {
            EXPECT_EQ(shown.pixel(device(p.x(), p.y()).center()),
                      platform::WindowPicture().pixel(p))
                << p.x() << "," << p.y();
        }
        EXPECT_EQ(platform::WindowPicture(), before);
        // A presentation beneath the frame, straight into the backing store, keeps it on top.
        platform::Present(frame.x() - 2, frame.y() - 2, frame.width() + 4, frame.height() + 4);
        const auto* store = dynamic_cast<QImage*>(Window()->backingStore()->paintDevice());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->pixel(device(frame.left(), frame.top()).topLeft()), qRgb(0, 0, 0));
        EXPECT_EQ(store->pixel(device(frame.left() + 1, frame.top() + 1).center()),
                  qRgb(255, 255, 255));
        EXPECT_EQ(store->pixel(device(frame.center().x(), frame.center().y()).center()),
                  platform::WindowPicture().pixel(frame.center()));

        machine_->ShowKeyboardFrame(0, 0, 0, 0);
        ExpectExactEnlargement(factor);
        machine_->DestroyMainWindow();
        QCoreApplication::processEvents();
        machine_ = std::make_unique<platform::DesktopMachine>();
        platform::Install(machine_.get());
        platform::InstallWindowSystem(machine_.get());
    }
}

// The game decides on the board's keys first; what it leaves goes on to the window.
int gLeaveEscape = 1;
int BoardKeys(const WindowMessage& message) {
    gMessages.push_back(message);
    if (message.event == WindowEvent::BoardKey && message.value == platform::KeyEscape)
        return gLeaveEscape ? 0 : 1;
    return 1;
}

TEST_F(ZoomTest, BoardKeysGoToTheGameAndWhatItLeavesToTheWindow) {
    Open(1, BoardKeys);
    Window()->activateWindow();
    Settle();
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int boardKey;
    } cases[] = {
        {Qt::Key_Left, Qt::NoModifier, platform::KeyLeft},
        {Qt::Key_Right, Qt::NoModifier, platform::KeyRight},
        {Qt::Key_Up, Qt::NoModifier, platform::KeyUp},
        {Qt::Key_Down, Qt::NoModifier, platform::KeyDown},
        {Qt::Key_Tab, Qt::NoModifier, platform::KeyNext},
        {Qt::Key_Backtab, Qt::ShiftModifier, platform::KeyPrevious},
        {Qt::Key_Space, Qt::NoModifier, platform::KeyPress},
        {Qt::Key_Return, Qt::NoModifier, platform::KeyPress},
        {Qt::Key_Enter, Qt::KeypadModifier, platform::KeyPress},
        {Qt::Key_Escape, Qt::NoModifier, platform::KeyEscape},
    };
    gLeaveEscape = 0;
    for (const auto& c : cases) {
        gMessages.clear();
        QTest::keyClick(Canvas(), static_cast<Qt::Key>(c.key), c.modifiers);
        Settle();
        ASSERT_EQ(gMessages.size(), 1u) << c.key;
        EXPECT_EQ(gMessages[0].event, WindowEvent::BoardKey) << c.key;
        EXPECT_EQ(gMessages[0].value, c.boardKey) << c.key;
        // Tab and Shift+Tab stay on the board.
        EXPECT_TRUE(Canvas()->hasFocus()) << c.key;
    }
    // Escape that the game leaves (nothing selected) is the window's: out of full screen.
    gLeaveEscape = 1;
    gMessages.clear();
    QTest::keyClick(Canvas(), Qt::Key_Escape);
    Settle();
    ASSERT_EQ(gMessages.size(), 2u);
    EXPECT_EQ(gMessages[1].event, WindowEvent::Command);
    EXPECT_EQ(gMessages[1].value, CommandLeaveFullScreen);
    // Keys with Ctrl are never the board's.
    gMessages.clear();
    QTest::keyClick(Canvas(), Qt::Key_Left, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(gMessages.empty());
}

}  // namespace
