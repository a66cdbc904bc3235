// The file system of tests: scratch directories, made fresh (owner only) under the system's
// temporary directory and removed with everything in them when they go; the two trees.
#pragma once

#include <filesystem>
#include <string>

class TempDir {
  public:
    // "<temp>/vantaro-<what>-XXXXXX"; Path() is empty when it could not be made.
    explicit TempDir(const std::string& what);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Writes a file of these bytes into the directory.
    void WriteFile(const std::string& name, const std::string& bytes) const;

  private:
    std::filesystem::path path_;
};

// A scratch directory that is the process's current directory, and the game's working
// directory (platform::CaptureWorkingDirectory), while it lives; the previous current
// directory comes back afterwards.
class ScratchWorkingDirectory : public TempDir {
  public:
    explicit ScratchWorkingDirectory(const std::string& what);
    ~ScratchWorkingDirectory();

  private:
    std::filesystem::path previous_;
};

// A scratch directory that is a file system of its own, of `bytes` bytes (a tmpfs), while it
// lives: where a disk fills up. Only root may mount one; elsewhere Path() is empty and
// Reason() says why, for a test to skip with.
class SmallFileSystem : public TempDir {
  public:
    SmallFileSystem(const std::string& what, unsigned long long bytes);
    ~SmallFileSystem();
    const std::string& Reason() const { return reason_; }
    const std::filesystem::path& Path() const { return mounted_; }
    std::filesystem::path operator/(const std::string& name) const { return mounted_ / name; }

  private:
    std::filesystem::path mounted_;
    std::string reason_;
};

// The source and build trees of the tests (VANTARO_SOURCE_DIR and VANTARO_BINARY_DIR, which
// every test program sets for itself unless the caller did).
std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();
