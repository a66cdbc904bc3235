// Running other programs from tests and tools: the program under test, its generators, the
// X tools. One way to do it, so that environments, directories and exit codes are handled
// alike everywhere.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct ProcessOptions {
    std::string directory;                 // where it runs; empty: here
    std::vector<std::string> environment;  // "NAME=value", each replacing an inherited NAME
    bool keepOutput = true;                // false: its standard output goes to /dev/null
    // Above 0: no file the program writes may grow beyond that many bytes (RLIMIT_FSIZE, with
    // SIGXFSZ ignored), so every write past it fails, as on a full disk. Its standard output
    // and error are files too.
    long fileSizeLimit = 0;
    // false: SIGXFSZ keeps the action it has here (the default kills), so that the program
    // must ignore it itself.
    bool fileSizeSignalIgnored = true;
};

struct ProcessResult {
    int exitCode = -1;  // 128 + the signal when a signal ended it; -1 when it never started
    std::string out;    // standard output (when kept)
    std::string err;    // standard error
};

// Runs the program (looked for on PATH unless it names a path) with its arguments, waits for
// it and reads back what it wrote.
ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// Starts the program and leaves it running, its output going nowhere. The process id, or -1
// when it could not start.
pid_t StartProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// Waits for a started process; its exit code as RunProcess gives it.
int WaitForProcess(pid_t pid);

// Runs a shell command line (sh -c) in the same way.
ProcessResult RunShell(const std::string& command, const ProcessOptions& options = {});
