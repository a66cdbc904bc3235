/*
 * Runs a child program with posix_spawnp and collects its output through files rather than pipes,
 * so a child that writes a lot never blocks waiting for a reader. RunProcess goes from Spawn to
 * WaitForProcess to ReadAll, and RunShell only wraps it; StartProcess stops after Spawn and leaves
 * the waiting to its caller. The file size limit and the SIGXFSZ action belong to the whole
 * process, so while Spawn holds them other threads are under them too.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

extern char** environ;

namespace {

// The key keeps its '=', so an extra "HOME=/x" replaces "HOME=/root" but not "HOMEDIR=/y".
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& x : extra) replaced = replaced || x.rfind(key, 0) == 0;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// The pointers lead into the strings' own buffers, so the strings must outlive them unchanged. The
// closing null ends the list for exec.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Spawns with standard output and error sent to the given files ("" for /dev/null).
pid_t Spawn(const std::vector<std::string>& argv, const ProcessOptions& options,
            const std::string& outPath, const std::string& errPath) {
    std::vector<std::string> args = argv;
    std::vector<std::string> env = Environment(options.environment);
    std::vector<char*> rawArgs = Pointers(args);
    std::vector<char*> rawEnv = Pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int flags = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_addopen(&actions, 1, outPath.empty() ? "/dev/null" : outPath.c_str(),
                                     flags, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.empty() ? "/dev/null" : errPath.c_str(),
                                     flags, 0600);
    // File actions run in the order they were added, so a relative output path is still opened
    // from the old directory.
    if (!options.directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.directory.c_str());
    // The child inherits the limit and the ignored signal; this process has them only for the
    // moment of the spawn.
    struct rlimit previous {};
    void (*previousHandler)(int) = SIG_DFL;
    if (options.fileSizeLimit > 0) {
        getrlimit(RLIMIT_FSIZE, &previous);
        // Only the soft limit is lowered; a lowered hard limit could not be raised again without
        // privilege.
        struct rlimit limit = previous;
        limit.rlim_cur = static_cast<rlim_t>(options.fileSizeLimit);
        setrlimit(RLIMIT_FSIZE, &limit);
        // An ignored signal stays ignored across exec, so the child sees its write fail instead of
        // being killed.
        previousHandler = std::signal(SIGXFSZ, options.fileSizeSignalIgnored ? SIG_IGN : SIG_DFL);
    }
    pid_t pid = -1;
    // The error comes back as the return value, and pid is not to be relied on after one.
    if (posix_spawnp(&pid, rawArgs[0], &actions, nullptr, rawArgs.data(), rawEnv.data()) != 0)
        pid = -1;
    if (options.fileSizeLimit > 0) {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int WaitForProcess(pid_t pid) {
    // waitpid takes -1 and 0 as "any child" or "any in the group", so a failed spawn must not
    // reach it.
    if (pid <= 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child killed by SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    ProcessResult result;
    const TempDir output("process");
    if (output.Path().empty() || argv.empty()) return result;
    const std::string outPath = options.keepOutput ? (output / "out").string() : "";
    const std::string errPath = (output / "err").string();
    // The files are complete only once the child has ended, so the wait comes before the reading.
    result.exitCode = WaitForProcess(Spawn(argv, options, outPath, errPath));
    if (options.keepOutput) result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    return result;
}

pid_t StartProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    if (argv.empty()) return -1;
    return Spawn(argv, options, "", "");
}

ProcessResult RunShell(const std::string& command, const ProcessOptions& options) {
    return RunProcess({"sh", "-c", command}, options);
}
