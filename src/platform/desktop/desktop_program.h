// The desktop program around the game: Qt's application object, the desktop machine installed
// behind the platform layer, the game's own entry point, and the tidy-up afterwards.
#pragma once

#include <span>

class QApplication;

namespace platform {

struct DesktopProgram {
    // The game, given the command line as the program received it; its result is the exit
    // code.
    int (*game)(int argc, char** argv) = nullptr;
    // Makes the application object (nullptr: a plain QApplication). A tool that wants to watch
    // the events gives its own subclass; the object must live as long as argc and argv do.
    QApplication* (*makeApplication)(int& argc, char** argv) = nullptr;
    // Called once the game has returned, while the application still exists.
    void (*afterGame)(QApplication& application) = nullptr;
    // Stands for "/" where the soundfonts are looked for (nullptr: "/"), for a tool that
    // wants the game to hear a font of its choice.
    const char* soundFontRoot = nullptr;
    // The names of the game's preferences: the preferences file keeps them when it is
    // rewritten, with those used in the run, and drops anything else.
    std::span<const char* const> preferenceNames;
};

// Runs the program; returns the exit code.
int RunDesktopProgram(int argc, char** argv, const DesktopProgram& program);

}  // namespace platform
