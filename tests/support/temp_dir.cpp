/*
 * Gives tests scratch directories that undo themselves, and looks up the two tree paths in the
 * environment. A failed mkdtemp or mount does not throw: it leaves a path empty, and each
 * destructor checks its path before undoing anything. Derived destructors run before TempDir's, so
 * the old current directory is back, or the mount detached, by the time the directory is removed.
 */
#include "support/temp_dir.h"

#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/files.h"

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& what) {
    std::error_code failed;
    std::string pattern = (fs::temp_directory_path(failed) / ("vantaro-" + what + "-XXXXXX"));
    if (failed) pattern = "/tmp/vantaro-" + what + "-XXXXXX";
    // mkdtemp writes the chosen name over the six X's, so pattern must be writable and holds the
    // real path afterwards.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
}

void TempDir::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

ScratchWorkingDirectory::ScratchWorkingDirectory(const std::string& what) : TempDir(what) {
    std::error_code failed;
    previous_ = fs::current_path(failed);
    fs::current_path(Path(), failed);
    platform::CaptureWorkingDirectory();
}

ScratchWorkingDirectory::~ScratchWorkingDirectory() {
    std::error_code ignored;
    if (!previous_.empty()) fs::current_path(previous_, ignored);
}

SmallFileSystem::SmallFileSystem(const std::string& what, unsigned long long bytes)
    : TempDir(what) {
    // Qualified because this class's own Path() returns mounted_, which is still empty here.
    if (TempDir::Path().empty()) {
        reason_ = "no scratch directory";
        return;
    }
    if (geteuid() != 0) {
        reason_ = "mounting a small file system needs root";
        return;
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    const char* at = TempDir::Path().c_str();
    if (mount("tmpfs", at, "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        reason_ = std::string("a tmpfs could not be mounted: ") + std::strerror(errno);
        return;
    }
    // Set only once the mount has succeeded, since the destructor takes a non-empty mounted_ as
    // its order to unmount.
    mounted_ = TempDir::Path();
}

SmallFileSystem::~SmallFileSystem() {
    if (mounted_.empty()) return;
    // Lazily, so that a file a failed test left open cannot keep the mount behind.
    umount2(mounted_.c_str(), MNT_DETACH);
}

fs::path SourceDir() {
    const char* dir = std::getenv("VANTARO_SOURCE_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path();
}

fs::path BinaryDir() {
    const char* dir = std::getenv("VANTARO_BINARY_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path();
}
