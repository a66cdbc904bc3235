// vantaro-sim: plays whole games of Vantaro headless and prints their record.
//
//     vantaro-sim --seed S [--games N] [--sinkholes K] [--cap M] [--check] [--png DIR]
//                 [--teal classic|strong|expert] [--gold random|strong|expert] [--record DIR]
//     vantaro-sim --replay FILE
//
// --teal: the computer playing Teal (Classic by default); --gold: Gold's moves, at random
// through the mouse by default, or chosen by the Strong or Expert player. --record: besides
// the record on standard output, each game's record (the format the game keeps) in a file
// DIR/gameNNNN.vrec. --replay: plays a record file through the rules and says whether it
// plays to its own end.
//
// Exit codes: 0 after the N-th ending (or a record that replays), 2 for a bad command line
// (nothing on standard output), 3 when --check finds a broken invariant, 1 when the host
// cannot go on (or the record does not replay).
#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/headless/headless.h"
#include "platform/kept_files.h"
#include "platform/virtual_clock.h"
#include "record/record.h"
#include "rules/replay.h"
#include "sim_host.h"
#include "sim_options.h"

namespace {

const char* const Winners[] = {"Gold", "Teal"};

// --replay: the record's game through the rules, from its seed to its last line.
int ReplayFile(const std::string& path) {
    std::string text;
    std::string why;
    if (!platform::ReadWholeFile(path, record::MaxRecordBytes, text, why)) {
        std::fprintf(stderr, "vantaro-sim: %s: %s\n", path.c_str(), why.c_str());
        return 1;
    }
    record::Record game;
    record::Failure failure;
    if (!record::Parse(text, game, failure)) {
        std::fprintf(stderr, "vantaro-sim: %s: %s\n", path.c_str(), failure.Text().c_str());
        return 1;
    }
    platform::VirtualClock clock;
    platform::InstallClock(&clock);
    const ReplayResult result = ReplayRecord(game);
    if (!result.ok) {
        std::fprintf(stderr, "vantaro-sim: %s: %s\n", path.c_str(),
                     result.failure.Text().c_str());
        return 1;
    }
    const record::Event* end = game.Ending();
    if (end == nullptr) {
        std::printf("%s: replays; the game is still in progress\n", path.c_str());
    } else if (end->kind == record::Kind::Cap) {
        std::printf("%s: replays to its end: cut short\n", path.c_str());
    } else {
        std::printf("%s: replays to its end: %s wins %d to %d\n", path.c_str(),
                    Winners[end->side], end->score[end->side], end->score[1 - end->side]);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!ParseSimArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "vantaro-sim: %s\n", error.c_str());
        return 2;
    }
    if (!options.replayFile.empty()) return ReplayFile(options.replayFile);
    if (!options.recordDirectory.empty() &&
        !platform::MakeDirectories(options.recordDirectory)) {
        std::fprintf(stderr, "vantaro-sim: --record: cannot make directory '%s'\n",
                     options.recordDirectory.c_str());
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
