/*
 * Finds the program's own directories and reads, writes, lists and removes files in one piece
 * through POSIX calls. Both writers go through WriteTemporary, which puts synced data beside the
 * target; WriteFileDurably then renames it over the old file, while CreateFileDurably links it and
 * fails if the name is taken. The directory is synced last, so the new name is also on its way to
 * disk. Writers do not create directories, so MakeDirectories has to come first where one may be
 * absent. Failure is a 0 or an empty string or list.
 */
#include "platform/kept_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"

namespace platform {

namespace {

// HOME comes first, then the user's passwd entry. A value that is unset, empty or relative is
// passed over, since a relative one would make the place depend on the working directory.
std::string Home() {
    if (const char* h = std::getenv("HOME"); h != nullptr && h[0] == '/') return h;
    if (const passwd* p = getpwuid(getuid()); p != nullptr && p->pw_dir != nullptr &&
                                               p->pw_dir[0] == '/')
        return p->pw_dir;
    return "";
}

// A relative value of the variable is ignored, as the XDG rules ask, and the fallback under the
// home directory is used. The result is empty when no home is known, which MakeDirectories
// refuses.
std::string XdgDirectory(const char* variable, const char* fallback) {
    if (const char* v = std::getenv(variable); v != nullptr && v[0] == '/') {
        return std::string(v) + "/vantaro";
    }
    const std::string home = Home();
    return home.empty() ? "" : home + "/" + fallback + "/vantaro";
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".", so the result can always be opened as
// a directory name.
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// write may take fewer bytes than asked, so the rest is offered again from where it stopped. An
// interrupted call is repeated; a result of 0 counts as failure, as retrying it could loop
// forever.
bool WriteAll(int descriptor, const void* data, std::size_t n) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = write(descriptor, bytes + done, n - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += static_cast<std::size_t>(w);
    }
    return true;
}

// Makes a new or replaced name last through a crash, which syncing the file alone does not
// promise. It is a best effort: callers are not told when it fails.
void SyncDirectory(const std::string& directory) {
    const int d = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return;
    fsync(d);
    close(d);
}

// Writes a synced temporary file beside `path`; its name, or "" on failure.
std::string WriteTemporary(const std::string& path, const void* data, std::size_t n) {
    if (!RoomToWrite(DirectoryOf(path).c_str(), n, "the game's record")) {
        // Gives a refusal for lack of room the same errno as a disk that fills during the write.
        errno = ENOSPC;
        return "";
    }
    // The temporary file lies in the target's own directory because rename and link do not work
    // across file systems. mkostemp overwrites the six X's in place, so the string then holds the
    // real name.
    std::string temporary = path + ".partial-XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return "";
    // Sets owner-only access whatever the umask. A file replaced by rename takes on this mode too,
    // not its earlier one.
    fchmod(descriptor, 0600);
    const bool good = WriteAll(descriptor, data, n) && fsync(descriptor) == 0;
    // close stands first in the condition so that the descriptor is released even when writing
    // failed. Its own error also counts, since some file systems report a failed write only then.
    if (close(descriptor) != 0 || !good) {
        unlink(temporary.c_str());
        return "";
    }
    return temporary;
}

}  // namespace

std::string StateDirectory() {
    return XdgDirectory("XDG_STATE_HOME", ".local/state");
}

std::string DataDirectory() {
    return XdgDirectory("XDG_DATA_HOME", ".local/share");
}

int MakeDirectories(const std::string& path) {
    if (path.empty()) return 0;
    // Starting at 1 steps over a leading slash. "/a/b" makes "/a", then "/a/b", where no further
    // slash is found and the loop ends.
    std::size_t at = 1;
    for (;;) {
        const std::size_t slash = path.find('/', at);
        const std::string part = path.substr(0, slash);
        // EEXIST also comes back when the name belongs to a plain file; the stat at the end
        // catches that for the last part. Directories already there keep their mode.
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return 0;
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    struct stat s {};
    return stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode) ? 1 : 0;
}

int ReadWholeFile(const std::string& path, std::size_t limit, std::string& out,
                  std::string& why, ReadFault* fault) {
    ReadFault ignored;
    ReadFault& kind = fault != nullptr ? *fault : ignored;
    kind = ReadFault::None;
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe.
    const int descriptor = OpenRegularFile(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        kind = errno == ENOENT ? ReadFault::Missing
               : errno == EINVAL ? ReadFault::NotAFile
                                 : ReadFault::Unreadable;
        why = errno == ENOENT ? "there is no such file"
              : errno == EINVAL ? "it is not a regular file"
                                : std::string("it cannot be read (") + std::strerror(errno) + ")";
        return 0;
    }
    struct stat s {};
    if (fstat(descriptor, &s) != 0 || static_cast<uint64_t>(s.st_size) > limit) {
        close(descriptor);
        kind = ReadFault::TooLarge;
        why = "it is too large to be a game record";
        return 0;
    }
    std::string text(static_cast<std::size_t>(s.st_size), '\0');
    std::size_t got = 0;
    // A file that grows while it is read is read no further than the limit.
    for (;;) {
        // The buffer is full at the reported size, so it grows to find out whether more follows.
        // With a limit of 10000 and a file of that size, it grows to 10001: end of file means it
        // fits, while one more byte takes got past the limit and the file is refused.
        if (got == text.size()) {
            if (text.size() > limit) break;
            text.resize(std::min(limit + 1, text.size() + 4096));
        }
        const ssize_t r = read(descriptor, text.data() + got, text.size() - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            close(descriptor);
            kind = ReadFault::Unreadable;
            why = std::string("it cannot be read (") + std::strerror(errno) + ")";
            return 0;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    close(descriptor);
    if (got > limit) {
        kind = ReadFault::TooLarge;
        why = "it is too large to be a game record";
        return 0;
    }
    // Drops the unread tail of the buffer, which also covers a file that shrank after its size was
    // taken. The caller's out is assigned only now, so a failed read leaves it unchanged.
    text.resize(got);
    out = std::move(text);
    return 1;
}

int WriteFileDurably(const std::string& path, const void* data, std::size_t n) {
    const std::string temporary = WriteTemporary(path, data, n);
    if (temporary.empty()) return 0;
    // rename swaps the name in one step: a reader finds the whole old file or the whole new one.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return 0;
    }
    SyncDirectory(DirectoryOf(path));
    return 1;
}

int CreateFileDurably(const std::string& path, const void* data, std::size_t n) {
    const std::string temporary = WriteTemporary(path, data, n);
    if (temporary.empty()) return 0;
    // A link never replaces what is there already.
    const int linked = link(temporary.c_str(), path.c_str()) == 0 ? 1 : 0;
    // Removed in either case: after a successful link the data lives on under the final name.
    unlink(temporary.c_str());
    if (linked) SyncDirectory(DirectoryOf(path));
    return linked;
}

std::vector<std::string> ListFiles(const std::string& directory, const char* suffix,
                                   std::size_t limit) {
    std::vector<std::string> names;
    DIR* d = opendir(directory.c_str());
    if (d == nullptr) return names;
    const std::size_t suffixLength = std::strlen(suffix);
    while (const dirent* entry = readdir(d)) {
        const std::string name = entry->d_name;
        // The name must be longer than the suffix, so a file called just the suffix is skipped, as
        // are hidden files.
        if (name.size() <= suffixLength || name[0] == '.' ||
            name.compare(name.size() - suffixLength, suffixLength, suffix) != 0)
            continue;
        struct stat s {};
        // Symbolic links are not followed, so a link to a regular file is left out as well.
        if (fstatat(dirfd(d), entry->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(s.st_mode))
            continue;
        names.push_back(name);
        // The limit is applied in directory order, before sorting, so when more files match, the
        // ones kept need not be the first by name.
        if (names.size() >= limit) break;
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

int RemoveFile(const std::string& path) {
    // A file that is already gone counts as removed, so the call may be repeated.
    return unlink(path.c_str()) == 0 || errno == ENOENT ? 1 : 0;
}

}  // namespace platform
