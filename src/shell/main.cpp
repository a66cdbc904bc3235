// The desktop program: the game on the desktop machine.
#include "platform/desktop/desktop_program.h"
#include "settings/preferences.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    platform::DesktopProgram program;
    program.game = GameMain;
    program.preferenceNames = preference::Known;
    return platform::RunDesktopProgram(argc, argv, program);
}
