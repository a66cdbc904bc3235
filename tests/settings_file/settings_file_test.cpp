// The options file, in a fresh temporary working directory per test.
#include "settings_file/settings_file.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "rules/errors.h"
#include "rules/seam.h"
#include "support/process.h"
#include "support/recorder.h"
#include "support/temp_dir.h"

namespace {
// When not 0, every flock() in this program fails with this error, as on a file system
// that keeps no locks (or, with EWOULDBLOCK, as when another process holds the lock).
int gFlockError = 0;
}  // namespace

extern "C" int flock(int descriptor, int operation) noexcept {
    if (gFlockError != 0) {
        errno = gFlockError;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const auto real = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
    return real(descriptor, operation);
}

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

void Put32(Bytes& b, std::size_t at, int32_t v) {
    if (b.size() < at + 4) b.resize(at + 4, 0);
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(uint32_t(v) >> (8 * i));
}

// A record image: the eight integers, then each name's 15 bytes (zero-padded).
Bytes Record(std::vector<int32_t> ints, const std::string& gold, const std::string& teal) {
    Bytes b;
    for (std::size_t i = 0; i < ints.size(); ++i) Put32(b, 4 * i, ints[i]);
    b.resize(62, 0);
    std::memcpy(b.data() + 32, gold.data(), std::min<std::size_t>(gold.size(), 15));
    std::memcpy(b.data() + 47, teal.data(), std::min<std::size_t>(teal.size(), 15));
    return b;
}

const Bytes kDefaults = Record({123, 1, 1, 1, 0, 1, 2, 15}, "Player 1", "Player 2");

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        ASSERT_EQ(fs::path(platform::WorkingDirectory()), dir_);
        ResetSettings();
    }

    fs::path File() const { return dir_ / "settings.stg"; }
    void WriteFile(const Bytes& bytes) const {
        std::ofstream out(File(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    Bytes ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    std::string Name(int side) const { return gSettings.PlayerName[side]; }

    Recorder rec_;
    ScratchWorkingDirectory scratch_{"settings"};
    const fs::path dir_ = scratch_.Path();
};

TEST_F(SettingsFile, FirstRunCreatesTheFileAndWritesTheDefaults) {
    EXPECT_EQ(LoadSettings(), 1);
    EXPECT_EQ(ReadFile(), kDefaults);
    EXPECT_EQ(rec_.Count("ReportError"), 0);
    EXPECT_GE(rec_.Count("ShowWaitCursor"), 1);
    EXPECT_EQ(gSettings.PaceFactor, 2.0);
    EXPECT_EQ(Name(0), "Player 1");
}

// What a load makes of a file's contents: the options and names it leaves in memory, and
// the file it leaves behind.
struct LoadCase {
    const char* what;
    Bytes file;
    int32_t sound, music, showMoves, computer, shuffle;
    double pace;
    int32_t sinkholes;
    std::string gold, teal;
    Bytes after;  // empty: the file is left as it was
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.what;
}

class SettingsLoad : public SettingsFile, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsLoad, TakesWhatTheFileHolds) {
    const LoadCase& c = GetParam();
    WriteFile(c.file);
    EXPECT_EQ(LoadSettings(), 1);
    EXPECT_EQ(gSettings.SoundEffectsOn, c.sound);
    EXPECT_EQ(gSettings.MusicOn, c.music);
    EXPECT_EQ(gSettings.ShowMovesOn, c.showMoves);
    EXPECT_EQ(gSettings.ComputerPlayer, c.computer);
    EXPECT_EQ(gSettings.ShuffleMusic, c.shuffle);
    EXPECT_EQ(gSettings.PaceFactor, c.pace);
    EXPECT_EQ(gSettings.SinkholeCount, c.sinkholes);
    EXPECT_EQ(Name(0), c.gold);
    EXPECT_EQ(Name(1), c.teal);
    EXPECT_EQ(ReadFile(), c.after.empty() ? c.file : c.after);
    EXPECT_EQ(rec_.Count("ReportError"), 0);
}

Bytes Cut(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

Bytes Foreign() {
    Bytes b = Record({0x464F4F46, 9, 9, 9, 9, 9, 9, 9}, "Ann", "Bartholomew");
    b[32 + 5] = 'x';  // bytes after a name's zero carry no meaning, and stay as they were
    return b;
}

Bytes ForeignRewritten() {
    Bytes b = Record({123, 1, 1, 1, 0, 1, 2, 15}, "Ann", "Bartholomew");
    b[32 + 5] = 'x';
    return b;
}

Bytes NoZeroInName() {
    Bytes b = Record({123, 1, 1, 1, 0, 1, 2, 15}, "", "Player 2");
    std::memset(b.data() + 32, 'A', 15);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLoad,
    ::testing::Values(
        LoadCase{"marker_only_block",
                 Cut(Record({123, 0, 0, 0, 1, 1, 1, 20}, "", ""), 32),
                 0,
                 0,
                 0,
                 1,
                 1,
                 1.0,
                 20,
                 "Player 1",
                 "Player 2",
                 {}},
        LoadCase{"foreign_file_names_kept", Foreign(), 1, 1, 1, 0, 1, 2.0, 15, "Ann", "Bartholomew",
                 ForeignRewritten()},
        LoadCase{
            "empty_file_rewritten", {}, 1, 1, 1, 0, 1, 2.0, 15, "Player 1", "Player 2", kDefaults},
        LoadCase{"short_foreign_file_rewritten", Bytes{'h', 'i', '\n'}, 1, 1, 1, 0, 1, 2.0, 15,
                 "Player 1", "Player 2", kDefaults},
        // What a short block does not supply reads as zero.
        LoadCase{"short_block_zero_filled",
                 Cut(kDefaults, 20),
                 1,
                 1,
                 1,
                 0,
                 0,
                 3.0,
                 0,
                 "Player 1",
                 "Player 2",
                 {}},
        // A name that the file cuts short replaces only the bytes it supplies.
        LoadCase{"name_partly_supplied",
                 Cut(Record({123, 1, 1, 1, 0, 1, 2, 15}, "Jo", ""), 34),
                 1,
                 1,
                 1,
                 0,
                 1,
                 2.0,
                 15,
                 "Joayer 1",
                 "Player 2",
                 {}},
        LoadCase{"pace_code_0",
                 Record({123, 1, 1, 1, 0, 1, 0, 15}, "a", "b"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 3.0,
                 15,
                 "a",
                 "b",
                 {}},
        LoadCase{"pace_code_3",
                 Record({123, 1, 1, 1, 0, 1, 3, 15}, "a", "b"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 3.0,
                 15,
                 "a",
                 "b",
                 {}},
        LoadCase{"pace_code_7",
                 Record({123, 1, 1, 1, 0, 1, 7, 15}, "a", "b"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 3.0,
                 15,
                 "a",
                 "b",
                 {}},
        LoadCase{"pace_code_1",
                 Record({123, 1, 1, 1, 0, 1, 1, 15}, "a", "b"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 1.0,
                 15,
                 "a",
                 "b",
                 {}},
        LoadCase{"shuffle_off_and_flags_as_stored",
                 Record({123, 5, 0, -1, 1, 0, 2, 0}, "a", "b"),
                 5,
                 0,
                 -1,
                 1,
                 0,
                 2.0,
                 0,
                 "a",
                 "b",
                 {}},
        LoadCase{"sinkholes_below_range",
                 Record({123, 1, 1, 1, 0, 1, 2, -4}, "a", "b"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 2.0,
                 0,
                 "a",
                 "b",
                 {}},
        LoadCase{"sinkholes_above_range",
                 Record({123, 1, 1, 1, 0, 1, 2, 51}, "a", "b"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 2.0,
                 50,
                 "a",
                 "b",
                 {}},
        LoadCase{"sinkholes_at_bound",
                 Record({123, 1, 1, 1, 0, 1, 2, 50}, "a", "b"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 2.0,
                 50,
                 "a",
                 "b",
                 {}},
        LoadCase{"name_without_zero_byte",
                 NoZeroInName(),
                 1,
                 1,
                 1,
                 0,
                 1,
                 2.0,
                 15,
                 std::string(14, 'A'),
                 "Player 2",
                 {}},
        LoadCase{"utf8_name_kept",
                 Record({123, 1, 1, 1, 0, 1, 2, 15}, "Zo\xC3\xAB", "\xE2\x82\xAC"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 2.0,
                 15,
                 "Zo\xC3\xAB",
                 "\xE2\x82\xAC",
                 {}},
        LoadCase{"cp1252_name_converted",
                 Record({123, 1, 1, 1, 0, 1, 2, 15}, "Zo\xEB", "\x80\x81"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 2.0,
                 15,
                 "Zo\xC3\xAB",
                 "\xE2\x82\xAC\xEF\xBF\xBD",
                 {}},
        // A full field's fifteenth byte is cut off, so it does not decide the character set:
        // the kept bytes are UTF-8 whatever it holds.
        LoadCase{"full_utf8_field_with_a_stray_last_byte",
                 Record({123, 1, 1, 1, 0, 1, 2, 15}, "abcdefghijkl\xC3\xA9\xC3", "b"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 2.0,
                 15,
                 "abcdefghijkl\xC3\xA9",
                 "b",
                 {}},
        // The 14-byte cut falls inside a character: the whole characters before it stay.
        LoadCase{"full_utf8_field_cut_inside_a_character",
                 Record({123, 1, 1, 1, 0, 1, 2, 15}, "abcdefghijklm\xC3\xA9", "b"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 2.0,
                 15,
                 "abcdefghijklm",
                 "b",
                 {}},
        // Fourteen one-byte letters become two-byte characters: only seven fit.
        LoadCase{"cp1252_name_cut_at_a_character",
                 Record({123, 1, 1, 1, 0, 1, 2, 15}, std::string(14, '\xE9'), "b"),
                 1,
                 1,
                 1,
                 0,
                 1,
                 2.0,
                 15,
                 "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                 "b",
                 {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SettingsFile, ShuffleOffStaysOffInLaterSaves) {
    WriteFile(Record({123, 1, 1, 1, 0, 0, 2, 15}, "a", "b"));
    ASSERT_EQ(LoadSettings(), 1);
    gSettings.MusicOn = 0;
    ASSERT_EQ(SaveSettings(), 1);
    EXPECT_EQ(ReadFile(), Record({123, 1, 0, 1, 0, 0, 2, 15}, "a", "b"));
}

TEST_F(SettingsFile, SaveWritesPaceCodesAndKeepsTheTailOfALongerFile) {
    Bytes longer(100);
    for (std::size_t i = 0; i < longer.size(); ++i) longer[i] = static_cast<unsigned char>(200 - i);
    WriteFile(longer);
    const struct {
        double pace;
        int32_t code;
    } paces[] = {{1.0, 1}, {2.0, 2}, {3.0, 3}, {2.5, 3}};
    for (const auto& p : paces) {
        gSettings.PaceFactor = p.pace;
        ASSERT_EQ(SaveSettings(), 1);
        Bytes expected = Record({123, 1, 1, 1, 0, 1, p.code, 15}, "Player 1", "Player 2");
        expected.insert(expected.end(), longer.begin() + 62, longer.end());
        EXPECT_EQ(ReadFile(), expected) << "pace " << p.pace;
    }
}

TEST_F(SettingsFile, NamesRoundTripThroughTheFile) {
    StorePlayerName(0, "R\xC3\xA9my");
    StorePlayerName(1, "~Q x_9!");
    ASSERT_EQ(SaveSettings(), 1);
    ResetSettings();
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_EQ(Name(0), "R\xC3\xA9my");
    EXPECT_EQ(Name(1), "~Q x_9!");
}

// Anything but a regular file under the name is refused at once, never waited on: a FIFO
// would block the open for good and keep the window from ever appearing.
TEST_F(SettingsFile, OnlyARegularFileIsOpenedAndNothingElseBlocks) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } kinds[] = {
        {"directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"socket",
         [](const fs::path& p) {
             const int s = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, p.c_str(), sizeof address.sun_path - 1);
             ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             close(s);
         }},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"link_to_a_fifo",
         [](const fs::path& p) {
             ASSERT_EQ(mkfifo((p.string() + ".fifo").c_str(), 0600), 0);
             fs::create_symlink(p.string() + ".fifo", p);
         }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        fs::remove_all(File());
        kind.make(File());
        const auto type = fs::status(File()).type();
        rec_.Clear();
        gSettings.SinkholeCount = 33;  // whatever memory holds stays
        EXPECT_EQ(LoadSettings(), 0);
        EXPECT_EQ(SaveSettings(), 0);
        EXPECT_EQ(gSettings.SinkholeCount, 33);
        EXPECT_EQ(rec_.CallsNamed("ReportError"),
                  (std::vector<std::string>{CallOf("ReportError", ErrorLoadSettings, OwnerMainWindow), CallOf("ReportError", ErrorSaveSettings, OwnerMainWindow)}));
        EXPECT_EQ(fs::status(File()).type(), type);
        fs::remove_all(File());
        fs::remove(File().string() + ".fifo");
    }
}

TEST_F(SettingsFile, AFileLockedByAnotherCopyIsNeverOverwrittenByThisOne) {
    const Bytes stored = Record({123, 0, 0, 0, 1, 1, 1, 9}, "Held", "Fast");
    WriteFile(stored);
    const int other = open(File().c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(LoadSettings(), 0);
    EXPECT_EQ(gSettings.SinkholeCount, 15);
    close(other);

    // The other copy has let go, but this one holds the defaults, not what the file keeps:
    // saving them would wipe out the other copy's names and options.
    EXPECT_EQ(SaveSettings(), 0);
    EXPECT_EQ(rec_.CallsNamed("ReportError"),
              (std::vector<std::string>{CallOf("ReportError", ErrorLoadSettings, OwnerMainWindow), CallOf("ReportError", ErrorSaveSettings, OwnerMainWindow)}));
    EXPECT_EQ(ReadFile(), stored);

    // A load that reads the file makes it ours again.
    EXPECT_EQ(LoadSettings(), 1);
    EXPECT_EQ(gSettings.SinkholeCount, 9);
    gSettings.SinkholeCount = 10;
    EXPECT_EQ(SaveSettings(), 1);
    EXPECT_EQ(ReadFile(), Record({123, 0, 0, 0, 1, 1, 1, 10}, "Held", "Fast"));
}

// Only a lock that another process holds stands in the way; a file system without locks
// (as some network and FUSE file systems are) is used without one.
TEST_F(SettingsFile, WhereTheFileSystemKeepsNoLocksTheFileIsUsedWithoutOne) {
    WriteFile(Record({123, 0, 0, 0, 1, 1, 1, 9}, "No", "Locks"));
    for (const int error : {ENOLCK, EINVAL, EOPNOTSUPP}) {
        SCOPED_TRACE(error);
        gFlockError = error;
        rec_.Clear();
        ResetSettings();
        EXPECT_EQ(LoadSettings(), 1);
        EXPECT_EQ(gSettings.SinkholeCount, 9);
        EXPECT_EQ(SaveSettings(), 1);
        EXPECT_EQ(rec_.Count("ReportError"), 0);
    }
    gFlockError = EWOULDBLOCK;
    EXPECT_EQ(LoadSettings(), 0);
    gFlockError = 0;
    EXPECT_EQ(LoadSettings(), 1);
}

TEST_F(SettingsFile, AFailedWriteIsReported) {
    // A file-size limit below 62 bytes makes the write fall short, then fail.
    struct rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int saved = SaveSettings();
    // A save for a choice just made fails alike, but shows no box each time.
    const int chosen = SaveChosenSettings();
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(rec_.CallsNamed("ReportError"), (std::vector<std::string>{CallOf("ReportError", ErrorSaveSettings, OwnerMainWindow)}));
    EXPECT_EQ(SaveChosenSettings(), 1);
    EXPECT_EQ(ReadFile(), kDefaults);
}

// Runs a shell command as another user than the player: root's tests act as "nobody" (made
// when missing); anyone else acts as themselves, which shows the same. "" when it ran.
std::string AsAnotherUser(const std::string& command) {
    if (geteuid() != 0) return RunShell(command).exitCode == 0 ? "" : "the command failed";
    if (RunShell("id -u nobody >/dev/null 2>&1 || useradd -r -M -s /usr/sbin/nologin nobody")
            .exitCode != 0)
        return "no second user could be made";
    const ProcessResult run = RunProcess(
        {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "sh", "-c", command});
    return run.exitCode == 0 ? "" : "setpriv failed: " + run.err;
}

// Another user who may write a directory above the game's swaps it for one of their own after
// the start, with settings.stg there a link to a file of the player's: the save still goes
// into the directory the game started in, and the player's file keeps its bytes.
TEST_F(SettingsFile, ADirectorySwappedAfterTheStartIsNeverWrittenInto) {
    const TempDir open("swap");
    const TempDir mine("victim");
    ASSERT_EQ(chmod(open.Path().c_str(), 0777), 0);  // writable by all, no sticky bit
    const fs::path game = open / "vantaro";
    fs::create_directory(game);
    const fs::path victim = mine / "letter.txt";
    std::ofstream(victim) << "Dear player";
    chmod(mine.Path().c_str(), 0755);
    chmod(victim.c_str(), 0644);

    fs::current_path(game);
    ASSERT_EQ(platform::CaptureWorkingDirectory(), 1);
    ASSERT_EQ(LoadSettings(), 1);
    const std::string swap = "cd '" + open.Path().string() +
                             "' && mv vantaro started && mkdir vantaro && ln -s '" +
                             victim.string() + "' vantaro/settings.stg";
    const std::string failed = AsAnotherUser(swap);
    if (!failed.empty()) {
        fs::current_path(dir_);
        platform::CaptureWorkingDirectory();
        GTEST_SKIP() << failed;
    }

    gSettings.SinkholeCount = 42;
    EXPECT_EQ(SaveSettings(), 1);
    std::ifstream letter(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(letter), {}), "Dear player");
    EXPECT_TRUE(fs::is_symlink(game / "settings.stg"));
    EXPECT_EQ(fs::file_size(open / "started" / "settings.stg"), 62u);

    fs::current_path(dir_);
    platform::CaptureWorkingDirectory();
}

// A link in the file's place may lead anywhere: it is neither followed nor replaced.
TEST_F(SettingsFile, ALinkInTheFilesPlaceIsNeverWrittenThrough) {
    const fs::path target = dir_ / "elsewhere";
    std::ofstream(target) << "mine";
    fs::create_symlink(target, File());
    EXPECT_EQ(SaveSettings(), 0);
    EXPECT_EQ(LoadSettings(), 0);
    fs::remove(target);  // dangling: a load must not make the file at the far end either
    EXPECT_EQ(LoadSettings(), 0);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_symlink(File()));
}

TEST_F(SettingsFile, AFullDiskKeepsItsMarginAndTheOldFile) {
    const SmallFileSystem disk("settings-disk", 1024 * 1024);
    if (disk.Path().empty()) GTEST_SKIP() << disk.Reason();
    fs::current_path(disk.Path());
    ASSERT_EQ(platform::CaptureWorkingDirectory(), 1);
    ASSERT_EQ(LoadSettings(), 1);
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        filler << std::string(1024 * 1024 - 40 * 1024, 'x');
    }
    gSettings.SinkholeCount = 42;
    rec_.Clear();
    EXPECT_EQ(SaveSettings(), 0);
    EXPECT_EQ(rec_.Count("ReportError"), 1);
    std::ifstream in(disk / "settings.stg", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), kDefaults);
    fs::current_path(dir_);
    platform::CaptureWorkingDirectory();
}

// What a save killed before its rename leaves is cleared at the next start; a running copy's
// save in progress, and anything else that only looks alike, stays.
TEST_F(SettingsFile, LeftoversOfACutSaveAreRemovedAtTheStart) {
    const pid_t ended = StartProcess({"true"});
    ASSERT_EQ(WaitForProcess(ended), 0);
    const std::string dead = "settings.stg." + std::to_string(ended) + ".new";
    const std::string alive = "settings.stg." + std::to_string(getppid()) + ".new";
    for (const std::string& name : {dead, alive, std::string("settings.stg.x.new"),
                                    std::string("settings.stg.12.old")})
        std::ofstream(dir_ / name) << "half";
    ASSERT_EQ(LoadSettings(), 1);
    EXPECT_FALSE(fs::exists(dir_ / dead));
    for (const std::string& name : {alive, std::string("settings.stg.x.new"),
                                    std::string("settings.stg.12.old")})
        EXPECT_TRUE(fs::exists(dir_ / name)) << name;
}

TEST_F(SettingsFile, TheFileIsFoundInTheWorkingDirectoryWhateverIsCurrent) {
    fs::create_directory(dir_ / "elsewhere");
    fs::current_path(dir_ / "elsewhere");
    EXPECT_EQ(LoadSettings(), 1);
    EXPECT_EQ(ReadFile(), kDefaults);
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere" / "settings.stg"));
}

TEST(PlayerNameFit, KeepsAtMost14BytesAndWholeCharacters) {
    const struct {
        const char* name;
        const char* kept;
    } cases[] = {
        {"Player 1", "Player 1"},
        {"abcdefghijklmnopqrst", "abcdefghijklmn"},
        {"abcdefghijklm\xE2\x82\xAC", "abcdefghijklm"},  // the euro sign would end at 16
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"abcdefghijkl\xF0\x9F\x8E\xB2", "abcdefghijkl"},  // a four-byte character
        {"", ""},
    };
    for (const auto& c : cases) {
        char field[PlayerNameBytes];
        std::memset(field, 'z', sizeof field);
        EXPECT_EQ(FitPlayerName(c.name, field), static_cast<int>(std::strlen(c.kept))) << c.name;
        EXPECT_STREQ(field, c.kept);
        for (std::size_t i = std::strlen(c.kept); i < sizeof field; ++i) EXPECT_EQ(field[i], 0);
    }
}

}  // namespace
