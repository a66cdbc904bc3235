/*
 * Keeps rendered music on disk as PCM files named by a 64-bit key, so that a track need not be
 * rendered again. MusicRenderingKey makes the key and OpenKeptTrack looks for a whole file under
 * it. To keep a new track, NewTrackFile opens a nameless file, WriteTrackFrames fills it behind
 * the space for the header, and KeepTrackFile writes the header, names the file and prunes old
 * ones. Closing the descriptor without a successful KeepTrackFile discards the frames.
 */
#include "platform/desktop/music_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/desktop/music_synth.h"
#include "platform/files.h"

namespace platform {

namespace {

constexpr char Magic[8] = {'V', 'A', 'N', 'T', 'P', 'C', 'M', '1'};
// An hour of music at most, whatever a header claims.
constexpr long MostFrames = long(MusicRate) * 3600;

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

// 64-bit FNV-1a: enough to tell renderings apart, and the same on every machine.
struct Hash {
    std::uint64_t value = 0xcbf29ce484222325ull;
    void Add(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 0x100000001b3ull;
    }
    // Hashes the terminating zero too, so that "ab" then "c" differs from "a" then "bc". The view
    // must therefore be of a null-terminated string.
    void Add(std::string_view text) { Add(text.data(), text.size() + 1); }
    void Add(std::int64_t number) {
        unsigned char bytes[8];
        PutLittle64(bytes, static_cast<std::uint64_t>(number));
        Add(bytes, sizeof bytes);
    }
};

std::string FileName(const std::string& directory, std::uint64_t key, const char* suffix) {
    // Holds the slash, 16 hex digits and the terminator, which leaves 22 characters for the
    // suffix.
    char name[40];
    std::snprintf(name, sizeof name, "/%016llx%s", static_cast<unsigned long long>(key), suffix);
    return directory + name;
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

// Removes the oldest kept tracks while there are more than MusicCacheMostFiles.
void Prune(const std::string& directory) {
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) return;
    std::vector<std::pair<std::int64_t, std::string>> kept;  // time of change, path
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        // Sixteen hex digits and ".pcm" make 20 characters; the ".part" files of a track being
        // kept do not match.
        if (name.size() != 20 || !name.ends_with(".pcm")) continue;
        const std::string path = directory + "/" + std::string(name);
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        kept.emplace_back(std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                          path);
    }
    closedir(dir);
    if (kept.size() <= static_cast<std::size_t>(MusicCacheMostFiles)) return;
    std::sort(kept.begin(), kept.end());
    // The list is sorted oldest first. Were the limit 3, five files would lose those at 0 and 1.
    for (std::size_t i = 0; i + MusicCacheMostFiles < kept.size(); ++i)
        unlink(kept[i].second.c_str());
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
    Hash hash;
    hash.Add(MusicRenderingSettings);
    hash.Add(std::int64_t(MusicRate));
    // Resolving links gives one key to a font reached by different paths; if that fails, the name
    // is hashed as given.
    char* real = realpath(font.c_str(), nullptr);
    const std::string path = real != nullptr ? real : font;
    free(real);
    hash.Add(path);
    struct stat info {};
    // Size and time of change stand for the font's contents, which are not read; replacing the
    // font normally changes the key.
    if (stat(path.c_str(), &info) == 0) {
        hash.Add(std::int64_t(info.st_size));
        hash.Add(std::int64_t(info.st_mtim.tv_sec));
        hash.Add(std::int64_t(info.st_mtim.tv_nsec));
    }
    hash.Add(std::int64_t(midi.size()));
    hash.Add(midi.data(), midi.size());
    return hash.value;
}

// On success the caller owns the descriptor and must close it; on failure the result is -1 and
// frames is 0.
int OpenKeptTrack(const std::string& directory, std::uint64_t key, long& frames) {
    frames = 0;
    if (directory.empty()) return -1;
    const std::string path = FileName(directory, key, ".pcm");
    const int descriptor = OpenRegularFile(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    unsigned char header[MusicCacheHeaderBytes];
    struct stat info;
    bool whole = fstat(descriptor, &info) == 0 &&
                 pread(descriptor, header, sizeof header, 0) == ssize_t(sizeof header) &&
                 std::memcmp(header, Magic, sizeof Magic) == 0 && GetLittle64(header + 8) == key;
    const std::uint64_t count = whole ? GetLittle64(header + 16) : 0;
    // The count is bounded before it is multiplied, so the product cannot overflow. The exact size
    // test turns away a file that was cut short.
    whole = whole && count > 0 && count <= std::uint64_t(MostFrames) &&
            std::uint64_t(info.st_size) == MusicCacheHeaderBytes + count * MusicFrameBytes;
    if (!whole) {
        close(descriptor);
        return -1;
    }
    // Played again: the last to be removed.
    futimens(descriptor, nullptr);
    posix_fadvise(descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
    frames = static_cast<long>(count);
    return descriptor;
}

int NewTrackFile(const std::string& directory) {
    if (directory.empty() || !MakeDirectories(directory)) return -1;
    // O_EXCL must stay out of these flags: with O_TMPFILE it would forbid giving the file a name
    // later.
    return open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

// Frame 0 lies directly after the header, so pieces may be written in any order before
// KeepTrackFile fills the header in.
bool WriteTrackFrames(int descriptor, long first, const std::int16_t* data, long frames) {
    return first >= 0 && frames >= 0 &&
           WriteAllAt(descriptor, reinterpret_cast<const unsigned char*>(data),
                      static_cast<std::size_t>(frames) * MusicFrameBytes,
                      off_t(MusicCacheHeaderBytes) + off_t(first) * MusicFrameBytes);
}

// Leaves the descriptor open whether it succeeds or not.
bool KeepTrackFile(int descriptor, const std::string& directory, std::uint64_t key, long frames) {
    if (descriptor < 0 || frames <= 0 || frames > MostFrames) return false;
    unsigned char header[MusicCacheHeaderBytes] = {};
    std::memcpy(header, Magic, sizeof Magic);
    PutLittle64(header + 8, key);
    PutLittle64(header + 16, static_cast<std::uint64_t>(frames));
    if (!WriteAllAt(descriptor, header, sizeof header, 0)) return false;
    // Named under a name of this process's first, so that the kept name only ever holds a
    // whole file: another copy of the game may be keeping the same track.
    char self[40];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", descriptor);
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%d.part", static_cast<int>(getpid()));
    const std::string part = FileName(directory, key, suffix);
    // A leftover from an earlier process with the same number would make linkat fail.
    unlink(part.c_str());
    if (linkat(AT_FDCWD, self, AT_FDCWD, part.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
    // rename replaces an existing track in one step, so a reader finds either the old file or the
    // new one.
    if (rename(part.c_str(), FileName(directory, key, ".pcm").c_str()) != 0) {
        unlink(part.c_str());
        return false;
    }
    Prune(directory);
    return true;
}

}  // namespace platform
