#include "platform/files.h"

#include <fcntl.h>
#include <dirent.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace platform {

namespace {
char gWorkingDirectory[PathBytes] = "";
// The directory itself, held open from the capture on: every file of the game is reached
// through it, so a directory swapped under its name later (by someone who can write a
// directory above it) is never written into.
int gWorkingDirectoryDescriptor = -1;
}

int CaptureWorkingDirectory() {
    char buffer[PathBytes];
    if (getcwd(buffer, sizeof buffer) == nullptr) return 0;
    const int descriptor = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return 0;
    if (gWorkingDirectoryDescriptor >= 0) close(gWorkingDirectoryDescriptor);
    gWorkingDirectoryDescriptor = descriptor;
    std::memcpy(gWorkingDirectory, buffer, sizeof buffer);
    return 1;
}

int WorkingDirectoryDescriptor() {
    return gWorkingDirectoryDescriptor;
}

const char* WorkingDirectory() {
    return gWorkingDirectory;
}

int MakeWorkingDirectoryCurrent() {
    if (gWorkingDirectory[0] == '\0' || gWorkingDirectoryDescriptor < 0) return 0;
    return fchdir(gWorkingDirectoryDescriptor) == 0 ? 1 : 0;
}

int ResolveInWorkingDirectory(const char* name, char* path) {
    // Before a capture (or after one that failed) there is no directory to resolve against.
    if (name == nullptr || path == nullptr || gWorkingDirectory[0] == '\0') return 0;
    const char* separator = "/";
    const std::size_t length = std::strlen(gWorkingDirectory);
    // The root directory already ends in a slash: "/" and "help.txt" give "/help.txt", not
    // "//help.txt".
    if (length > 0 && gWorkingDirectory[length - 1] == '/') separator = "";
    const int written =
        std::snprintf(path, PathBytes, "%s%s%s", gWorkingDirectory, separator, name);
    // snprintf answers the length it needed, not what it stored: 255 still fits beside the
    // terminator, 256 means the path was cut.
    return written >= 0 && written < PathBytes ? 1 : 0;
}

int OpenRegularFile(const char* path, int flags) {
    return OpenRegularFileAt(AT_FDCWD, path, flags);
}

int OpenRegularFileAt(int directory, const char* name, int flags) {
    // Looked at first, so that a device is never even opened (opening some has effects of its
    // own); the open itself cannot wait either, should the name change in between.
    struct stat info;
    const int follow = (flags & O_NOFOLLOW) != 0 ? AT_SYMLINK_NOFOLLOW : 0;
    if (fstatat(directory, name, &info, follow) == 0 && !S_ISREG(info.st_mode)) {
        errno = S_ISLNK(info.st_mode) ? ELOOP : EINVAL;
        return -1;
    }
    int descriptor;
    do {
        descriptor = openat(directory, name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return -1;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        errno = EINVAL;
        return -1;
    }
    const int status = fcntl(descriptor, F_GETFL);
    if (status != -1) fcntl(descriptor, F_SETFL, status & ~O_NONBLOCK);
    return descriptor;
}

namespace {

// Takes the file's lock without waiting. Only a lock that another process holds stands in the
// way (the descriptor is then closed, heldElsewhere set, and 0 answered). A file system that
// keeps no locks (ENOLCK, EINVAL, EOPNOTSUPP) is used without one.
int LockOrRefuse(int descriptor, File& file) {
    int locked;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        file.heldElsewhere = 1;
        return 0;
    }
    return 1;
}

}  // namespace

int OpenFile(const char* name, FileAccess access, FileCreation creation, File& file) {
    file.descriptor = -1;
    file.heldElsewhere = 0;
    MakeWorkingDirectoryCurrent();
    if (name == nullptr || gWorkingDirectoryDescriptor < 0) return 0;
    char path[PathBytes];
    if (ResolveInWorkingDirectory(name, path) == 0) return 0;

    int flags = access == FileAccess::Read ? O_RDONLY : O_WRONLY;
    // A file that may be made or written is never reached through a link: a link there could
    // lead anywhere, and creating through a dangling one would make a file elsewhere.
    if (creation == FileCreation::CreateIfMissing) flags |= O_CREAT | O_NOFOLLOW;  // never O_TRUNC
    if (access == FileAccess::Write) flags |= O_NOFOLLOW;
    const int descriptor = OpenRegularFileAt(gWorkingDirectoryDescriptor, name, flags);
    if (descriptor < 0) return 0;
    if (LockOrRefuse(descriptor, file) == 0) return 0;
    file.descriptor = descriptor;
    return 1;
}

int ReadFromFile(File& file, void* buffer, std::size_t n, std::size_t& got) {
    got = 0;
    if (file.descriptor < 0) return 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    // One read may bring less than was asked, say 6 bytes of 10, so the loop asks for the other 4.
    // After a failure `got` still tells how many arrived.
    while (got < n) {
        const ssize_t r = read(file.descriptor, bytes + got, n - got);
        if (r < 0) {
            if (errno == EINTR) continue;
            return 0;
        }
        if (r == 0) break;  // end of the file
        got += static_cast<std::size_t>(r);
    }
    return 1;
}

int WriteToFile(File& file, const void* data, std::size_t n) {
    if (file.descriptor < 0) return 0;
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = write(file.descriptor, bytes + done, n - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return 0;
        }
        // Without this, a write that takes nothing would keep the loop turning for ever.
        if (w == 0) return 0;
        done += static_cast<std::size_t>(w);
    }
    return 1;
}

int CloseFile(File& file) {
    if (file.descriptor < 0) return 0;
    flock(file.descriptor, LOCK_UN);
    const int result = close(file.descriptor);
    // Cleared even when close reports an error, so the same number is not closed twice.
    file.descriptor = -1;
    return result == 0 ? 1 : 0;
}

int ReplaceFileHead(const char* name, const void* data, std::size_t n, int& heldElsewhere) {
    heldElsewhere = 0;
    const int directory = gWorkingDirectoryDescriptor;
    if (name == nullptr || directory < 0) return 0;

    // The old file, if any, for its lock, its mode and what it holds after the n-th byte.
    File old;
    old.descriptor = OpenRegularFileAt(directory, name, O_RDONLY | O_NOFOLLOW);
    if (old.descriptor < 0 && errno != ENOENT) return 0;
    std::uint64_t tail = 0;
    mode_t mode = 0644;
    if (old.descriptor >= 0) {
        const int descriptor = old.descriptor;
        if (LockOrRefuse(descriptor, old) == 0) {
            heldElsewhere = old.heldElsewhere;
            return 0;
        }
        struct stat info;
        if (fstat(descriptor, &info) == 0) {
            mode = info.st_mode & 07777;
            if (info.st_size > 0 && std::uint64_t(info.st_size) > n) tail = info.st_size - n;
        }
    }
    const auto finish = [&old](int result) {
        CloseFile(old);
        return result;
    };
    if (RoomToWriteAt(directory, gWorkingDirectory, n + tail, name) == 0) {
        errno = ENOSPC;
        return finish(0);
    }

    // The new contents under a name of this process's own, then renamed over the old one.
    char fresh[PathBytes];
    if (std::snprintf(fresh, sizeof fresh, "%s.%ld.new", name, long(getpid())) >= PathBytes)
        return finish(0);
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    File replacement;
    replacement.descriptor = openat(directory, fresh, flags, 0644);
    if (replacement.descriptor < 0 && errno == EEXIST) {
        // Left by an earlier process of the same number that died before its rename.
        unlinkat(directory, fresh, 0);
        replacement.descriptor = openat(directory, fresh, flags, 0644);
    }
    if (replacement.descriptor < 0) return finish(0);
    if (old.descriptor >= 0) fchmod(replacement.descriptor, mode);

    int written = WriteToFile(replacement, data, n);
    if (written != 0 && tail > 0 && lseek(old.descriptor, off_t(n), SEEK_SET) == off_t(n)) {
        char buffer[16384];
        std::size_t got = 0;
        do {
            written = ReadFromFile(old, buffer, sizeof buffer, got) != 0 &&
                      WriteToFile(replacement, buffer, got) != 0;
        } while (written != 0 && got == sizeof buffer);
    }
    const int closed = close(replacement.descriptor) == 0 ? 1 : 0;
    if (written == 0 || closed == 0 || renameat(directory, fresh, directory, name) != 0) {
        const int error = errno;
        unlinkat(directory, fresh, 0);
        errno = error;
        return finish(0);
    }
    return finish(1);
}

int RemoveLeftovers(const char* name) {
    const int directory = gWorkingDirectoryDescriptor;
    if (name == nullptr || directory < 0) return 0;
    const int copy = dup(directory);
    if (copy < 0) return 0;
    DIR* entries = fdopendir(copy);
    if (entries == nullptr) {
        close(copy);
        return 0;
    }
    rewinddir(entries);
    const std::size_t length = std::strlen(name);
    int removed = 0;
    while (const dirent* entry = readdir(entries)) {
        // "<name>.<pid>.new", and only that.
        const char* e = entry->d_name;
        if (std::strncmp(e, name, length) != 0 || e[length] != '.') continue;
        char* end = nullptr;
        const long pid = std::strtol(e + length + 1, &end, 10);
        if (end == e + length + 1 || pid <= 0 || std::strcmp(end, ".new") != 0) continue;
        // A copy of the game that is still running may be writing it this moment.
        if (pid != long(getpid()) && (kill(pid_t(pid), 0) == 0 || errno != ESRCH)) continue;
        if (unlinkat(directory, e, 0) == 0) ++removed;
    }
    closedir(entries);
    return removed;
}

std::uint64_t FreeSpaceMargin(std::uint64_t fileSystemBytes) {
    constexpr std::uint64_t MostMargin = 100ull * 1000 * 1000;
    const std::uint64_t share = fileSystemBytes / 20;
    return share < MostMargin ? share : MostMargin;
}

int LeavesFreeSpaceMargin(std::uint64_t availableBytes, std::uint64_t fileSystemBytes,
                          std::uint64_t bytes) {
    const std::uint64_t margin = FreeSpaceMargin(fileSystemBytes);
    // Written as a subtraction so that a huge estimate cannot wrap around.
    return availableBytes >= margin && availableBytes - margin >= bytes ? 1 : 0;
}

namespace {

int RoomBy(const struct statvfs& info, std::uint64_t bytes) {
    const std::uint64_t unit = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    // A file system that reports no size (some virtual ones) cannot be reasoned about.
    if (unit == 0 || info.f_blocks == 0) return 1;
    return LeavesFreeSpaceMargin(std::uint64_t(info.f_bavail) * unit,
                                 std::uint64_t(info.f_blocks) * unit, bytes);
}

// Says once per `what` that it went unwritten.
void SayNoRoomOnce(const char* directory, const char* what) {
    static std::mutex lock;
    static std::set<std::string> said;
    const std::string key = what != nullptr ? what : "";
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (!said.insert(key).second) return;
    }
    std::fprintf(stderr, "vantaro: not enough free space in %s: %s is not written\n",
                 directory != nullptr ? directory : "the directory", key.c_str());
}

}  // namespace

int RoomInDirectory(const char* directory, std::uint64_t bytes) {
    if (directory == nullptr) return 1;
    struct statvfs info;
    if (statvfs(directory, &info) != 0) return 1;
    return RoomBy(info, bytes);
}

int RoomInDirectoryAt(int descriptor, std::uint64_t bytes) {
    struct statvfs info;
    if (descriptor < 0 || fstatvfs(descriptor, &info) != 0) return 1;
    return RoomBy(info, bytes);
}

int RoomToWrite(const char* directory, std::uint64_t bytes, const char* what) {
    if (RoomInDirectory(directory, bytes) != 0) return 1;
    SayNoRoomOnce(directory, what);
    return 0;
}

int RoomToWriteAt(int descriptor, const char* directory, std::uint64_t bytes, const char* what) {
    if (RoomInDirectoryAt(descriptor, bytes) != 0) return 1;
    SayNoRoomOnce(directory, what);
    return 0;
}

int WriteWholeFile(const char* path, const void* data, std::size_t n) {
    if (path == nullptr) return 0;
    {
        std::string directory = path;
        const std::size_t slash = directory.rfind('/');
        directory = slash == std::string::npos ? "."
                    : slash == 0                ? "/"
                                                : directory.substr(0, slash);
        if (RoomInDirectory(directory.c_str(), n) == 0) {
            errno = ENOSPC;
            return 0;
        }
    }
    std::string temporary = std::string(path) + ".partial-XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return 0;
    fchmod(descriptor, 0644);
    File file;
    file.descriptor = descriptor;
    const int written = WriteToFile(file, data, n);
    const int closed = close(descriptor) == 0 ? 1 : 0;
    if (written == 0 || closed == 0 || std::rename(temporary.c_str(), path) != 0) {
        unlink(temporary.c_str());
        return 0;
    }
    return 1;
}

}  // namespace platform
