// A program around the desktop machine that only writes one file, bigger than a file-size
// limit the test sets: it must fail as a write, never end the program.
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/desktop/desktop_program.h"
#include "platform/files.h"

namespace {

int WriteTooMuch(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string bytes(64 * 1024, 'x');
    errno = 0;
    if (platform::WriteWholeFile(argv[1], bytes.data(), bytes.size()) != 0) return 3;
    std::printf("%s\n", errno == EFBIG ? "EFBIG" : "other");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::DesktopProgram program;
    program.game = WriteTooMuch;
    return platform::RunDesktopProgram(argc, argv, program);
}
