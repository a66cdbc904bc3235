#include "platform/desktop/desktop_program.h"

#include <QApplication>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_language.h"
#include "platform/desktop/preferences_file.h"
#include "platform/language.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/window.h"

namespace platform {

int RunDesktopProgram(int argc, char** argv, const DesktopProgram& program) {
    // Under a file-size limit (ulimit -f) a write past it would kill the game outright; with
    // the signal ignored it fails with EFBIG instead, and is handled like any failed write.
    // First of all, before any thread exists to inherit the default.
    std::signal(SIGXFSZ, SIG_IGN);
    // The synthesizer's library brings an OpenMP runtime, which would keep a worker per core
    // but one waiting for the few parallel loops it runs on loading samples. One thread does
    // them; the runtime reads this when the library is loaded at the first sound, and setting
    // it here, before any other thread exists, races with no one.
    setenv("OMP_THREAD_LIMIT", "1", 1);
    // On X11 every picture goes to the server in its request, not through shared memory: a
    // shared image must wait for the server's round trip before the same pixels are painted
    // again, which a token's sparkle does thirteen times a second, waking both of Qt's threads
    // each time (idle with a token: 0.39 % of a core with it, 0.27 % without). A whole window
    // at zoom 6 costs 16 ms instead of 5 ms this way, which only a resize or a new game's
    // picture pays.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    // The game sees the command line as given: Qt takes its own options out of argv.
    const int argc0 = argc;
    std::vector<char*> given(argv, argv + argc);
    given.push_back(nullptr);
    std::vector<char*> arguments;
    DesktopMachine::PrepareArguments(argc, argv, arguments);
    std::unique_ptr<QApplication> application(program.makeApplication
                                                  ? program.makeApplication(argc, argv)
                                                  : new QApplication(argc, argv));
    QApplication::setApplicationName(QStringLiteral("vantaro"));
    // No display name: Qt would append it to every caption that does not end with it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.vantaro.Vantaro"));

    // The texts in the player's language from the first word on; English when the locale asks
    // for no language the game has a catalogue of.
    DesktopTranslator translator;
    if (translator.Load(GameTranslationsDirectory(), LanguagesAskedFor()))
        InstallTranslator(&translator);
    InstallDateTimeFormat(DesktopDateTime);

    int code = 1;
    {
        DesktopMachine machine;
        if (machine.DisplayAvailable()) machine.EnableAudio(program.soundFontRoot);
        FilePreferences preferences(program.preferenceNames);
        Install(&machine);
        InstallWindowSystem(&machine);
        InstallPreferences(&preferences);
        code = program.game(argc0, given.data());
        if (program.afterGame) program.afterGame(*application);
        InstallPreferences(nullptr);
        InstallWindowSystem(nullptr);
        Install(nullptr);
    }
    InstallDateTimeFormat(nullptr);
    InstallTranslator(nullptr);
    return code;
}

}  // namespace platform
