// The working directory and the few file services the game needs. Every file of the game
// (settings.stg, help.txt, the music tracks) lives in the directory that was current when
// the program started; each open makes that directory current again first, so a file is
// never looked for anywhere else.
#pragma once

#include <cstddef>

namespace platform {

constexpr int PathBytes = 256;  // the working directory and every resolved path fit in this

// Stores the process's current directory. 1 when it fits in PathBytes (terminator included).
int CaptureWorkingDirectory();
// The stored directory ("" before the first capture).
const char* WorkingDirectory();
// Makes the stored directory current again. 1 when it succeeded.
int MakeWorkingDirectoryCurrent();
// Writes "<working directory>/<name>" into `path` (PathBytes long); 1 when it fits.
int ResolveInWorkingDirectory(const char* name, char* path);

enum class FileAccess { Read, Write };
enum class FileCreation {
    OpenExisting,     // a missing file is a failure to open
    CreateIfMissing,  // a missing file is created empty; an existing one is never cut short
};

// An open file. Opening takes an exclusive advisory lock at once and without waiting, so a
// file another running copy of the game holds counts as a failure to open; closing gives
// the lock back. Where the file system keeps no locks the file is used without one.
struct File {
    int descriptor = -1;
    int heldElsewhere = 0;  // set by a failed open: another process holds the lock
};

// Opens `path` with the open(2) flags given, never waiting: anything but a regular file (a
// FIFO, a socket, a device, a directory) is refused without blocking, with errno EINVAL.
// Answers the descriptor, or -1.
int OpenRegularFile(const char* path, int flags);

// Opens `name` relative to the working directory (made current first), as a regular file
// only. 1 when opened (and locked where locks exist); 0 otherwise, with `file` left closed.
int OpenFile(const char* name, FileAccess access, FileCreation creation, File& file);
// Reads up to `n` bytes from where the file stands; `got` receives how many arrived (fewer
// at the end of the file). 1 when the read did not fail.
int ReadFromFile(File& file, void* buffer, std::size_t n, std::size_t& got);
// Writes `n` bytes where the file stands. 1 only when all of them were written: a failed
// write and a short one both answer 0.
int WriteToFile(File& file, const void* data, std::size_t n);
// Releases the lock and closes. 1 when the file was open.
int CloseFile(File& file);

// Writes `n` bytes as the whole of the file at `path` (any path, not the working directory's):
// into a new file beside it first, which then takes the name. 1 only when every byte was
// written and the file closed; otherwise 0, and nothing is left under either name.
int WriteWholeFile(const char* path, const void* data, std::size_t n);

}  // namespace platform
