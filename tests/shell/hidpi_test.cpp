// The main window on a screen scaled by two: the picture keeps its 489 x 254 scene pixels,
// each shown as a sharp 2 x 2 block, and pointer positions stay in scene pixels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/desktop/desktop.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "shell_support.h"

namespace {

// Before the application exists: this test program always runs on a doubled screen.
const bool kScaled = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

std::vector<platform::WindowMessage> gMessages;
int Record(const platform::WindowMessage& message) {
    gMessages.push_back(message);
    return 1;
}

TEST(HiDpiTest, PictureScalesPixelSharpAndPointerStaysInScenePixels) {
    ASSERT_TRUE(kScaled);
    EnsureApplication();
    platform::DesktopMachine machine;
    platform::Install(&machine);
    platform::InstallWindowSystem(&machine);
    platform::MainWindowSpec spec{};
    spec.caption = "Vantaro";
    spec.clientWidth = platform::WindowWidth;
    spec.clientHeight = platform::WindowHeight;
    spec.handler = Record;
    ASSERT_EQ(machine.CreateMainWindow(spec), 1);
    machine.ShowMainWindow();
    QWidget* canvas = machine.Canvas();
    ASSERT_EQ(canvas->devicePixelRatio(), 2.0);
    EXPECT_EQ(canvas->size(), QSize(489, 254));

    // A one-pixel checkerboard: any smoothing would blur it to grey.
    QImage& picture = platform::WindowPicture();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    platform::Present(0, 0, platform::WindowWidth, platform::WindowHeight);
    const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(978, 508));
    for (int y : {0, 1, 100, 253}) {
        for (int x : {0, 1, 250, 488}) {
            const QRgb want = picture.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx)
                    EXPECT_EQ(shown.pixel(2 * x + dx, 2 * y + dy), want) << x << "," << y;
            }
        }
    }

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100.5, 50.5),
                      canvas->mapToGlobal(QPointF(100.5, 50.5)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    ASSERT_FALSE(gMessages.empty());
    EXPECT_EQ(gMessages.back().event, platform::WindowEvent::LeftButtonDown);
    EXPECT_EQ(gMessages.back().x, 100);
    EXPECT_EQ(gMessages.back().y, 50);
    platform::InstallWindowSystem(nullptr);
    platform::Install(nullptr);
}

}  // namespace
