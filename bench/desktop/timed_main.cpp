// vantaro-timed: the game, run in an application object that keeps an account of its chains of
// work and of its waits, written to timing.txt at the end. VANTARO_TIMED_FONT_ROOT, when set,
// stands for "/" where the soundfonts are looked for.
#include <cstdlib>

#include "platform/desktop/desktop_program.h"
#include "settings/preferences.h"
#include "shell/shell.h"
#include "timed_application.h"

int main(int argc, char** argv) {
    platform::DesktopProgram program;
    program.game = GameMain;
    program.preferenceNames = preference::Known;
    program.makeApplication = [](int& argc, char** argv) -> QApplication* {
        return new TimedApplication(argc, argv);
    };
    program.afterGame = [](QApplication& application) {
        static_cast<TimedApplication&>(application).WriteAccount("timing.txt");
    };
    // The benchmark lets the game hear the small soundfont where the large one is installed.
    program.soundFontRoot = std::getenv("VANTARO_TIMED_FONT_ROOT");
    return platform::RunDesktopProgram(argc, argv, program);
}
