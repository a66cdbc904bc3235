// The working directory and the few file services the game needs. Every file of the game
// (settings.stg, help.txt, the music tracks) lives in the directory that was current when
// the program started; each open makes that directory current again first, so a file is
// never looked for anywhere else.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

constexpr int PathBytes = 256;  // the working directory and every resolved path fit in this

// Stores the process's current directory, and opens it: from then on the game's files are
// reached through the directory it was started in, even should another directory later take
// that name. 1 when it fits in PathBytes (terminator included) and could be opened.
int CaptureWorkingDirectory();
// The captured directory, open (-1 before the first capture).
int WorkingDirectoryDescriptor();
// The stored directory ("" before the first capture).
const char* WorkingDirectory();
// Makes the captured directory (the one opened, not what its name leads to now) current
// again. 1 when it succeeded.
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
// The same for `name` in the open directory `directory` (or AT_FDCWD). With O_NOFOLLOW a link
// under the name is refused too (errno ELOOP).
int OpenRegularFileAt(int directory, const char* name, int flags);

// Opens `name` in the captured working directory (made current first), as a regular file
// only; one that may be created or written is never reached through a link. 1 when opened
// (and locked where locks exist); 0 otherwise, with `file` left closed.
int OpenFile(const char* name, FileAccess access, FileCreation creation, File& file);
// Reads up to `n` bytes from where the file stands; `got` receives how many arrived (fewer
// at the end of the file). 1 when the read did not fail.
int ReadFromFile(File& file, void* buffer, std::size_t n, std::size_t& got);
// Writes `n` bytes where the file stands. 1 only when all of them were written: a failed
// write and a short one both answer 0.
int WriteToFile(File& file, const void* data, std::size_t n);
// Releases the lock and closes. 1 when the file was open.
int CloseFile(File& file);

// The free-space rule. Nothing the game writes may fill a disk: before it writes something of
// known or estimated size into a directory it asks here, and the write is made only when the
// file system holding the directory keeps a margin free after it — 5 % of its size or 100 MB,
// whichever is less (so a small file system keeps a margin in proportion, a large one never
// more than 100 MB). What cannot be written for want of room the game does without; the
// caller says so once on standard error (RoomToWrite does that for it).
//
// Free space means what an unprivileged user may still use (statvfs's f_bavail), so the
// blocks kept for root never count. Where the file system tells nothing (statvfs fails) the
// write goes ahead: the write itself then succeeds or fails on its own.

// The margin a file system of `fileSystemBytes` keeps free: min(5 %, 100 MB).
std::uint64_t FreeSpaceMargin(std::uint64_t fileSystemBytes);
// 1 when writing `bytes` more still leaves the margin of a file system of `fileSystemBytes`
// with `availableBytes` free; the rule itself, on figures.
int LeavesFreeSpaceMargin(std::uint64_t availableBytes, std::uint64_t fileSystemBytes,
                          std::uint64_t bytes);
// The rule for the file system of the directory `directory` (a path, or a descriptor of an
// open directory or of any file on that file system). 1 when `bytes` may be written there.
int RoomInDirectory(const char* directory, std::uint64_t bytes);
int RoomInDirectoryAt(int descriptor, std::uint64_t bytes);
// RoomInDirectory, and when the answer is no, says once per `what` for the whole run, on
// standard error, that `what` is not written for want of free space in `directory`. Safe to
// call from any thread.
int RoomToWrite(const char* directory, std::uint64_t bytes, const char* what);
int RoomToWriteAt(int descriptor, const char* directory, std::uint64_t bytes, const char* what);

// Replaces the first `n` bytes of `name` in the captured working directory and keeps what the
// file held after them (a shorter file, or none, is n bytes long afterwards) and its mode. The
// bytes go into a new file in that directory first, which then takes the name, so a failed
// write leaves the old file whole; both are reached through the directory opened at the
// capture, never through a link, and never by a path looked up again. The old file is locked
// meanwhile, as OpenFile locks it. The free-space rule is kept (said once on standard error
// when it refuses; errno ENOSPC). 1 when the file holds the new bytes; 0 otherwise, with
// `heldElsewhere` set when another process held the lock.
int ReplaceFileHead(const char* name, const void* data, std::size_t n, int& heldElsewhere);

// Removes what ReplaceFileHead left of `name` in the working directory when its process
// ended between writing the new file and renaming it; another running process's file stays.
// How many were removed.
int RemoveLeftovers(const char* name);

// Writes `n` bytes as the whole of the file at `path` (any path, not the working directory's):
// into a new file beside it first, which then takes the name. 1 only when every byte was
// written and the file closed; otherwise 0, and nothing is left under either name. Made only
// when the free-space rule allows `n` bytes in the file's directory (errno ENOSPC otherwise).
int WriteWholeFile(const char* path, const void* data, std::size_t n);

}  // namespace platform
