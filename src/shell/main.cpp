// The desktop program: Qt's application object, the desktop machine behind the platform
// layer, and the game.
#include <QApplication>
#include <cstring>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "shell/shell.h"

#ifdef VANTARO_TIMED
// The benchmark's build of the same program (tools/bench).
#include "timed_application.h"
using Application = TimedApplication;
#else
using Application = QApplication;
#endif

int main(int argc, char** argv) {
    // The one option, for the launcher: show this text in the error box and end with 1.
    const char* startError = nullptr;
    if (argc == 3 && std::strcmp(argv[1], "--error-box") == 0) startError = argv[2];

    std::vector<char*> arguments;
    platform::DesktopMachine::PrepareArguments(argc, argv, arguments);
    Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantaro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vantaro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.vantaro.Vantaro"));

    int code = 1;
    {
        platform::DesktopMachine machine;
        if (machine.DisplayAvailable()) machine.OpenAudio();
        platform::Install(&machine);
        platform::InstallWindowSystem(&machine);
        code = startError != nullptr ? ShowStartError(startError) : WinMain();
#ifdef VANTARO_TIMED
        application.WriteAccount("timing.txt");
#endif
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
    }
    return code;
}
