#include "platform/desktop/music_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <utility>

#include "platform/desktop/content_hash.h"
#include "platform/desktop/music_encoder.h"
#include "platform/desktop/music_synth.h"
#include "platform/files.h"

namespace platform {

namespace {

constexpr char Magic[8] = {'V', 'A', 'N', 'T', 'O', 'G', 'G', '1'};
constexpr const char* KeptSuffix = ".track";
// What the free-space rule is asked for before a rendering starts: the longest of the game's
// own tracks comes to 3 MB. A longer one is still held to the rule page by page.
constexpr std::uint64_t TrackEstimateBytes = 4u << 20;
constexpr const char* WhatIsKept = "the music's renderings";
// An hour of music at most, at any quality, whatever a header claims.
constexpr long MostBytes = 512l << 20;

// Lowest byte first whatever the machine's own order: 0x0102 is stored as 02 01 and six zero
// bytes.
void PutLittle64(unsigned char* at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::uint64_t GetLittle64(const unsigned char* at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | at[i];
    return v;
}

std::string FileName(std::uint64_t key, const char* suffix) {
    char name[40];
    std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(key), suffix);
    return name;
}

// Says once for the whole run why the music is not kept.
void SayNotKeptOnce(const char* why) {
    static std::once_flag said;
    std::call_once(said, [why] {
        std::fprintf(stderr, "vantaro: the music is not kept on disk: %s\n", why);
    });
}

// pwrite may write less than asked, so this goes on from where it stopped, and tries again after a
// signal. A size of 0 succeeds without writing.
bool WriteAllAt(int descriptor, const unsigned char* data, std::size_t size, off_t at) {
    while (size > 0) {
        const ssize_t n = pwrite(descriptor, data, size, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        at += n;
    }
    return true;
}

// Makes `directory` and the ones above it that are missing, each 0700.
bool MakeDirectories(const std::string& directory) {
    // Starts at 1 to pass over a leading slash: "/a/b" makes "/a" and then "/a/b".
    for (std::size_t at = 1; at <= directory.size(); ++at) {
        if (at < directory.size() && directory[at] != '/') continue;
        const std::string part = directory.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also what mkdir reports for a plain file of that name, so the result is checked to
    // be a directory.
    struct stat info;
    return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Each regular file in `folder` with its name and time of change.
template <typename Visit>
void EachFile(int folder, Visit visit) {
    const int copy = dup(folder);
    DIR* dir = copy >= 0 ? fdopendir(copy) : nullptr;
    if (dir == nullptr) {
        if (copy >= 0) close(copy);
        return;
    }
    rewinddir(dir);  // the copy shares its place in the listing with every other descriptor
    while (const dirent* entry = readdir(dir)) {
        struct stat info;
        if (fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        visit(std::string(entry->d_name),
              std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec);
    }
    closedir(dir);
}

bool IsKey(std::string_view text) {
    return text.size() == 16 &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsKept(std::string_view name, const char* suffix) {
    return name.size() == 16 + std::strlen(suffix) && name.ends_with(suffix) &&
           IsKey(name.substr(0, 16));
}

// Removes the oldest kept tracks while there are more than MusicCacheMostFiles or they take
// more than MusicCacheMostBytes; never `newest`, the one just kept.
void Prune(int folder, const std::string& newest) {
    struct Kept {
        std::int64_t changed;
        std::string name;
        std::uint64_t size;
    };
    std::vector<Kept> kept;
    std::uint64_t total = 0;
    EachFile(folder, [&](const std::string& name, std::int64_t changed) {
        struct stat info;
        if (!IsKept(name, KeptSuffix) || fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        kept.push_back({changed, name, std::uint64_t(info.st_size)});
        total += std::uint64_t(info.st_size);
    });
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.changed < b.changed; });
    std::size_t count = kept.size();
    for (const Kept& k : kept) {
        if (count <= std::size_t(MusicCacheMostFiles) && total <= MusicCacheMostBytes) break;
        if (k.name == newest) continue;
        if (unlinkat(folder, k.name.c_str(), 0) == 0) {
            --count;
            total -= k.size;
        }
    }
}

// Removes what a process that is gone left between naming a rendering and giving it its
// name: <key>.<pid>.part. Another copy of the game that is running keeps its own. And the
// uncompressed tracks an earlier version of the game kept (<key>.pcm, 18 to 30 MB each).
void RemoveLeftovers(int folder) {
    EachFile(folder, [&](const std::string& name, std::int64_t) {
        const std::string_view text(name);
        if (IsKept(text, ".pcm")) {
            unlinkat(folder, name.c_str(), 0);
            return;
        }
        if (text.size() < 23 || !IsKey(text.substr(0, 16)) || text[16] != '.' ||
            !text.ends_with(".part"))
            return;
        const std::string_view digits = text.substr(17, text.size() - 22);
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos)
            return;
        const pid_t pid = static_cast<pid_t>(std::atoi(std::string(digits).c_str()));
        if (pid == getpid() || (kill(pid, 0) != 0 && errno == ESRCH))
            unlinkat(folder, name.c_str(), 0);
    });
}

}  // namespace

// Only absolute paths are accepted from the environment. An empty result means there is no cache,
// and OpenKeptTrack and NewTrackFile then return -1.
std::string MusicCacheDirectory() {
    const char* cache = getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/') return std::string(cache) + "/vantaro/music";
    std::string home;
    if (const char* h = getenv("HOME"); h != nullptr && h[0] == '/') {
        home = h;
    } else if (const passwd* entry = getpwuid(getuid());
               entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        home = entry->pw_dir;
    }
    return home.empty() ? std::string() : home + "/.cache/vantaro/music";
}

std::uint64_t MusicRenderingKey(const std::vector<unsigned char>& midi, const std::string& font) {
    ContentHash hash;
    hash.Add(std::string_view(MusicRenderingSettings));
    hash.Add(std::int64_t(MusicRate));
    hash.Add(std::int64_t(RenderingQuality * 100));  // what is kept is the compressed track
    char* real = realpath(font.c_str(), nullptr);
    const std::string path = real != nullptr ? real : font;
    free(real);
    hash.Add(std::string_view(path));
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        hash.Add(std::int64_t(info.st_size));
        hash.Add(std::int64_t(info.st_mtim.tv_sec));
        hash.Add(std::int64_t(info.st_mtim.tv_nsec));
    }
    hash.Add(std::int64_t(midi.size()));
    hash.Add(midi.data(), midi.size());
    return hash.value;
}

int OpenMusicCacheDirectory(const std::string& directory) {
    if (directory.empty() || directory[0] != '/' || !MakeDirectories(directory)) return -1;
    const int folder =
        open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return -1;
    struct stat info;
    if (fstat(folder, &info) != 0 || info.st_uid != getuid() ||
        (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        close(folder);
        SayNotKeptOnce((directory + " is not yours alone to write").c_str());
        return -1;
    }
    RemoveLeftovers(folder);
    return folder;
}

int OpenKeptTrack(int folder, std::uint64_t key, long& bytes) {
    bytes = 0;
    if (folder < 0) return -1;
    const int descriptor = openat(folder, FileName(key, KeptSuffix).c_str(),
                                  O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) return -1;
    unsigned char header[MusicCacheHeaderBytes];
    struct stat info;
    bool whole = fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
                 pread(descriptor, header, sizeof header, 0) == ssize_t(sizeof header) &&
                 std::memcmp(header, Magic, sizeof Magic) == 0 && GetLittle64(header + 8) == key;
    const std::uint64_t count = whole ? GetLittle64(header + 16) : 0;
    whole = whole && count > 0 && count <= std::uint64_t(MostBytes) &&
            std::uint64_t(info.st_size) == MusicCacheHeaderBytes + count;
    // Every byte of it, before a frame is heard: a file changed since it was kept is not played.
    if (whole) {
        ContentChecksum sum;
        std::vector<unsigned char> piece(1u << 20);
        off_t at = MusicCacheHeaderBytes;
        while (whole && at < info.st_size) {
            const ssize_t got = pread(descriptor, piece.data(),
                                      std::min<std::size_t>(piece.size(), std::size_t(info.st_size - at)), at);
            if (got < 0 && errno == EINTR) continue;
            whole = got > 0;
            if (whole) {
                sum.Add(piece.data(), std::size_t(got));
                at += got;
            }
        }
        whole = whole && sum.Value() == GetLittle64(header + 24);
    }
    if (!whole) {
        close(descriptor);
        return -1;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // Played again: the last to be removed.
    futimens(descriptor, nullptr);
    posix_fadvise(descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
    bytes = static_cast<long>(count);
    return descriptor;
}

int NewTrackFile(int folder, const std::string& directory) {
    if (folder < 0) return -1;
    // A limit on the size of a file the process may write counts as no room: writing past it
    // would end the game (SIGXFSZ) where the signal is not ignored.
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur < MusicCacheHeaderBytes + TrackEstimateBytes) {
        SayNotKeptOnce("the limit on a file's size is too small for a track");
        return -1;
    }
    if (RoomToWriteAt(folder, directory.c_str(), TrackEstimateBytes, WhatIsKept) == 0) return -1;
    return openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

bool WriteTrackBytes(int descriptor, long first, const unsigned char* data, std::size_t bytes) {
    if (first < 0) return false;
    const off_t at = off_t(MusicCacheHeaderBytes) + off_t(first);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        std::uint64_t(at) + bytes > limit.rlim_cur) {
        SayNotKeptOnce("the limit on a file's size is too small for a track");
        return false;
    }
    if (RoomToWriteAt(descriptor, "the cache", bytes, WhatIsKept) == 0) return false;
    if (WriteAllAt(descriptor, data, bytes, at)) return true;
    if (errno == ENOSPC || errno == EFBIG || errno == EDQUOT) SayNotKeptOnce(std::strerror(errno));
    return false;
}

bool KeepTrackFile(int descriptor, int folder, std::uint64_t key, long bytes,
                   std::uint64_t checksum) {
    if (descriptor < 0 || folder < 0 || bytes <= 0 || bytes > MostBytes) return false;
    unsigned char header[MusicCacheHeaderBytes] = {};
    std::memcpy(header, Magic, sizeof Magic);
    PutLittle64(header + 8, key);
    PutLittle64(header + 16, static_cast<std::uint64_t>(bytes));
    PutLittle64(header + 24, checksum);
    if (!WriteAllAt(descriptor, header, sizeof header, 0)) return false;
    // Named under a name of this process's first, so that the kept name only ever holds a
    // whole file: another copy of the game may be keeping the same track.
    char self[40];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", descriptor);
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%d.part", static_cast<int>(getpid()));
    const std::string part = FileName(key, suffix);
    unlinkat(folder, part.c_str(), 0);
    if (linkat(AT_FDCWD, self, folder, part.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
    const std::string name = FileName(key, KeptSuffix);
    if (renameat(folder, part.c_str(), folder, name.c_str()) != 0) {
        unlinkat(folder, part.c_str(), 0);
        return false;
    }
    Prune(folder, name);
    return true;
}

std::uint64_t KeptChecksum(const unsigned char* data, std::size_t size) {
    ContentChecksum sum;
    sum.Add(data, size);
    return sum.Value();
}

}  // namespace platform
