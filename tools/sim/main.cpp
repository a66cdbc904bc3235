// vantaro-sim: plays whole games of Vantaro headless and prints their record.
//
//     vantaro-sim --seed S [--games N] [--sinkholes K] [--cap M] [--check] [--png DIR]
//                 [--teal classic|strong|expert] [--gold random|strong|expert]
//
// --teal: the computer playing Teal (Classic by default); --gold: Gold's moves, at random
// through the mouse by default, or chosen by the Strong or Expert player.
//
// Exit codes: 0 after the N-th ending, 2 for a bad command line (nothing on standard output),
// 3 when --check finds a broken invariant, 1 when the host cannot go on.
#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/headless/headless.h"
#include "sim_host.h"
#include "sim_options.h"

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!ParseSimArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "vantaro-sim: %s\n", error.c_str());
        return 2;
    }
    if (!options.pngDirectory.empty()) {
        std::error_code failed;
        std::filesystem::create_directories(options.pngDirectory, failed);
        if (failed || !std::filesystem::is_directory(options.pngDirectory)) {
            std::fprintf(stderr, "vantaro-sim: --png: cannot make directory '%s'\n",
                         options.pngDirectory.c_str());
            return 2;
        }
    }

    // Text is drawn with QtGui, which needs an application; no display is ever used.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    static char recordBuffer[1 << 16];
    std::setvbuf(stdout, recordBuffer, _IOFBF, sizeof recordBuffer);
    platform::HeadlessMachine backend;
    return RunSelfPlay(options, backend, stdout);
}
