// Two monitors, the primary one right of and below the other's origin: the main window and
// every dialog land on the primary screen, where their formulas put them, and not at the
// same numbers on the virtual desktop.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <string>

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_dialog.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "resources/templates.h"
#include "rules/game_state.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "shell/shell.h"
#include "shell_support.h"

namespace {

constexpr int PrimaryX = 1280, PrimaryY = 100, PrimaryWidth = 1024, PrimaryHeight = 768;

// Before the application exists: this test program always runs on these two screens.
const bool kScreens = [] {
    static char path[] = "/tmp/vantaro-screens-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return false;
    // The offscreen platform takes the screen whose name sorts first as the primary one.
    const std::string json =
        "{\"screens\": [{\"name\": \"second\", \"x\": 0, \"y\": 0, \"width\": 1280,"
        " \"height\": 1024, \"logicalDpi\": 96},"
        " {\"name\": \"primary\", \"x\": " +
        std::to_string(PrimaryX) + ", \"y\": " + std::to_string(PrimaryY) +
        ", \"width\": " + std::to_string(PrimaryWidth) +
        ", \"height\": " + std::to_string(PrimaryHeight) + ", \"logicalDpi\": 96}]}";
    const bool written = write(fd, json.data(), json.size()) == static_cast<ssize_t>(json.size());
    close(fd);
    return written &&
           setenv("QT_QPA_PLATFORM", (std::string("offscreen:configfile=") + path).c_str(), 1) == 0;
}();

TEST(ScreensTest, WindowAndDialogsLandOnThePrimaryScreen) {
    ASSERT_TRUE(kScreens);
    EnsureApplication();
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(),
              QRect(PrimaryX, PrimaryY, PrimaryWidth, PrimaryHeight));

    ScratchWorkingDirectory directory("shell");
    platform::DesktopMachine machine;
    platform::Install(&machine);
    platform::InstallWindowSystem(&machine);
    ResetSettings();
    seam::Reset();
    WireShell();
    EXPECT_EQ(machine.ScreenWidth(), PrimaryWidth);
    EXPECT_EQ(machine.ScreenHeight(), PrimaryHeight);

    const MainWindowPlace place = MainWindowPlaceFor(PrimaryWidth, PrimaryHeight);
    platform::MainWindowSpec spec{};
    spec.caption = "Vantaro";
    spec.left = place.left;
    spec.top = place.top;
    spec.clientWidth = platform::WindowWidth;
    spec.clientHeight = platform::WindowHeight;
    spec.handler = [](const platform::WindowMessage&) { return 1; };
    ASSERT_EQ(machine.CreateMainWindow(spec), 1);
    machine.ShowMainWindow();
    EXPECT_EQ(machine.MainWidget()->frameGeometry().topLeft(),
              QPoint(PrimaryX + place.left, PrimaryY + place.top));

    // The roll dialog places itself; the others are centred.
    DialogDriver driver(machine);
    QPoint roll, about;
    QSize aboutSize;
    driver.Then(DialogRoll, [&](platform::DesktopDialog& dialog) {
        roll = dialog.frameGeometry().topLeft();
        Click(dialog, RollOk);
    });
    driver.Then(DialogAbout, [&](platform::DesktopDialog& dialog) {
        about = dialog.frameGeometry().topLeft();
        aboutSize = dialog.size();
        Click(dialog, AboutClose);
    });
    gGameState.openingRoll[0] = 1;
    gGameState.openingRoll[1] = 4;
    gSettings.PaceFactor = 3.0;
    RollDialog();
    AboutDialog();
    EXPECT_EQ(roll, QPoint(PrimaryX + static_cast<int>(PrimaryWidth / 2 - 84.5),
                           PrimaryY + static_cast<int>(PrimaryHeight / 2 - 82.5)));
    EXPECT_EQ(about, QPoint(PrimaryX + (PrimaryWidth - aboutSize.width()) / 2,
                            PrimaryY + (PrimaryHeight - aboutSize.height()) / 2));

    platform::InstallWindowSystem(nullptr);
    platform::Install(nullptr);
    seam::Reset();
}

}  // namespace
