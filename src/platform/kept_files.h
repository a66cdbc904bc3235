// The files in which games are kept: the game in progress in the player's state directory,
// every finished game in the data directory, and any record a player opens or saves. A
// record is small; what is read is refused past a limit, and anything but a regular file (a
// FIFO, a directory, a device) is refused without waiting on it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// $XDG_STATE_HOME/vantaro (~/.local/state/vantaro when unset or not absolute), and
// $XDG_DATA_HOME/vantaro (~/.local/share/vantaro). "" when no home is known.
std::string StateDirectory();
std::string DataDirectory();

// Makes `path` and the directories above it (mode 0700 for the new ones). 1 when it is a
// directory afterwards.
int MakeDirectories(const std::string& path);

enum class ReadFault { None, Missing, NotAFile, TooLarge, Unreadable };

// Reads the whole of the regular file at `path` into `out` when it holds at most `limit`
// bytes. 0 otherwise, with `why` saying in English what is wrong (missing, not a regular
// file, too large, unreadable), and `fault` (where given) which of them.
int ReadWholeFile(const std::string& path, std::size_t limit, std::string& out, std::string& why,
                  ReadFault* fault = nullptr);

// Writes `n` bytes as the whole of the file at `path`: into a new file beside it, synced to
// the disk, which then takes the name, so that a crash or a full disk leaves the last good
// file. Only when the file system has room for it. 1 when done; 0 with nothing changed.
int WriteFileDurably(const std::string& path, const void* data, std::size_t n);
// The same for a file that must not exist yet: an existing one is never replaced (0 then).
int CreateFileDurably(const std::string& path, const void* data, std::size_t n);

// The names (not paths) of the regular files in `directory` whose names end in `suffix`,
// sorted; at most `limit` of them.
std::vector<std::string> ListFiles(const std::string& directory, const char* suffix,
                                   std::size_t limit);

// Removes the file at `path`. 1 when it is gone (or was never there).
int RemoveFile(const std::string& path);

}  // namespace platform
