/*
 * Keeps small numeric preferences in memory, backed by an INI file. Number and SetNumber both call
 * Load first, which fills values_ through Parse at most once per object; from then on values_ is
 * what counts and the file is only written. SetNumber stores the value, drops the names not in
 * used_, turns the rest back into text with Compose and hands it to WriteWholeFile. Because both
 * methods add to used_, asking for a name is enough to keep its entry in later writes.
 */
#include "platform/desktop/preferences_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/files.h"

namespace platform {

namespace {

// The result is a view into the caller's text, so it must not outlive it.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The '\r' goes too, so a file with CRLF line ends gives the same values.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The entries of an INI text, "section/key" -> value; keys before any section are the
// "General" ones, which have no section in their name.
std::map<std::string, std::string> Parse(const std::string& text) {
    std::map<std::string, std::string> entries;
    std::string section;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline still counts; start then lands past the end and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        const std::string_view line = Trimmed(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // For "[window]" close is 7, so six characters from 1 are taken. A header without ']'
            // puts the keys after it among the General ones.
            section = close == std::string_view::npos ? std::string()
                                                      : std::string(line.substr(1, close - 1));
            if (section == "General") section.clear();
            continue;
        }
        // Only the first '=' splits, so a value may itself contain one.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string key(Trimmed(line.substr(0, equals)));
        if (key.empty()) continue;
        // When a key is repeated, its last line wins.
        entries[section.empty() ? key : section + "/" + key] =
            std::string(Trimmed(line.substr(equals + 1)));
    }
    return entries;
}

// The INI text of the entries, one section after another in the order of their names.
std::string Compose(const std::map<std::string, std::string>& entries) {
    // Grouped first, since names without a section sort in between those with one and would
    // otherwise split General into several blocks.
    std::map<std::string, std::string> sections;  // section -> its lines
    for (const auto& [name, value] : entries) {
        const std::size_t slash = name.find('/');
        const std::string section = slash == std::string::npos ? "General" : name.substr(0, slash);
        const std::string key = slash == std::string::npos ? name : name.substr(slash + 1);
        sections[section] += key + "=" + value + "\n";
    }
    std::string text;
    for (const auto& [section, lines] : sections) {
        if (!text.empty()) text += "\n";
        text += "[" + section + "]\n" + lines;
    }
    return text;
}

// Makes the directory and those above it that are missing, for the player only.
bool MakeDirectories(const std::string& directory) {
    struct stat info;
    if (stat(directory.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const std::size_t slash = directory.rfind('/');
    // The recursion ends at the nearest ancestor that exists; slash > 0 keeps it from asking for
    // an empty name above a top-level directory.
    if (slash != std::string::npos && slash > 0 && !MakeDirectories(directory.substr(0, slash)))
        return false;
    // EEXIST is no failure: another process may have made the directory since the stat.
    return mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

std::string ConfigurationHome() {
    // Relative values are to be ignored: they would mean a different place from every
    // directory the game is started in.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return config;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.config";
    return "";
}

FilePreferences::FilePreferences(std::span<const char* const> known)
    : FilePreferences(ConfigurationHome().empty()
                          ? QString()
                          : QString::fromStdString(ConfigurationHome()) +
                                QStringLiteral("/vantaro/preferences.conf"),
                      known) {}

// path_ is declared before file_, so it is already set when file_ is converted from it; `path` has
// been moved from by then.
FilePreferences::FilePreferences(QString path, std::span<const char* const> known)
    : path_(std::move(path)), file_(path_.toLocal8Bit().toStdString()),
      used_(known.begin(), known.end()) {}

void FilePreferences::Load() const {
    if (loaded_) return;
    // Set before the attempt, so a failed read is not tried again.
    loaded_ = true;
    if (file_.empty()) return;
    const int descriptor = OpenRegularFile(file_.c_str(), O_RDONLY);
    if (descriptor < 0) {
        // Missing is only the first run; anything else in the way is never written over.
        unreadable_ = errno != ENOENT;
        return;
    }
    struct stat info;
    // An oversized file leaves values_ empty but unreadable_ false, which is what lets the next
    // change replace it.
    if (fstat(descriptor, &info) == 0 && info.st_size <= MaxFileBytes) {
        std::string text(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t got = 0;
        File file;
        file.descriptor = descriptor;
        if (ReadFromFile(file, text.data(), text.size(), got) != 0) {
            text.resize(got);
            values_ = Parse(text);
        } else {
            unreadable_ = true;
        }
    }
    close(descriptor);
}

int FilePreferences::Number(const char* name, int least, int most, int fallback) const {
    Load();
    used_.insert(name);
    const auto it = values_.find(name);
    if (it == values_.end() || it->second.empty()) return fallback;
    // A whole number in decimal, nothing else.
    char* end = nullptr;
    // strtol reports overflow through errno but never clears it, so an older error would pass for
    // one.
    errno = 0;
    const long value = std::strtol(it->second.c_str(), &end, 10);
    if (errno != 0 || end == it->second.c_str() || *end != '\0') return fallback;
    // Out of range means the fallback, not the nearest limit: with 1 to 4 allowed, "9" does not
    // become 4. The comparison is made on the long, before the cast could cut it.
    return value >= least && value <= most ? static_cast<int>(value) : fallback;
}

int FilePreferences::SetNumber(const char* name, int value) {
    // Must come before the store below: a later Load would replace values_ whole, losing this
    // value.
    Load();
    used_.insert(name);
    values_[name] = std::to_string(value);
    if (file_.empty() || unreadable_) return 0;

    std::map<std::string, std::string> kept;
    for (const auto& [key, text] : values_) {
        if (used_.count(key) != 0) kept[key] = text;
    }
    const std::string text = Compose(kept);

    const std::size_t slash = file_.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : file_.substr(0, slash);
    struct stat info;
    // lstat judges the name itself and lets a link through; the stat after it judges what the link
    // leads to. Where nothing exists both calls fail, and the write goes on.
    if (lstat(file_.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
        return 0;
    if (stat(file_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return 0;
    if (!MakeDirectories(directory)) return 0;
    if (RoomToWrite(directory.c_str(), text.size(), "the preferences") == 0) return 0;
    return WriteWholeFile(file_.c_str(), text.data(), text.size());
}

}  // namespace platform
