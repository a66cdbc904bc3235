// The player's preferences in a file of their own: $XDG_CONFIG_HOME/vantaro/preferences.conf
// (~/.config/vantaro when XDG_CONFIG_HOME is unset, empty or relative), a small INI file:
//
//   [window]
//   zoom=3
//
// The file is read once, at the first question, and kept in memory; each change rewrites it
// whole from memory, at once, so that a game that dies loses nothing chosen before.
#pragma once

#include <QString>
#include <map>
#include <set>
#include <span>
#include <string>

#include "platform/preferences.h"

namespace platform {

class FilePreferences final : public Preferences {
  public:
    // A file longer than this is not the game's: it is read as empty, and the next change
    // replaces it.
    static constexpr long MaxFileBytes = 64 * 1024;

    // The file in the player's configuration directory, keeping the names in `known` (the
    // game's) besides those used in the run.
    explicit FilePreferences(std::span<const char* const> known = {});
    // Another file (for tests).
    explicit FilePreferences(QString path, std::span<const char* const> known = {});

    const QString& Path() const { return path_; }

    // Nothing but a regular file is ever opened (a pipe or a device in its place would wait
    // for ever), and whatever is missing, unreadable or malformed reads as the fallback.
    int Number(const char* name, int least, int most, int fallback) const override;
    // Keeps the value and rewrites the file (a new file beside it that then takes its name,
    // so a failed write leaves the old one whole); 1 when the file then holds it, 0 when it
    // could not be written — the value still holds for the rest of the run. Written are the
    // names the game knows (given at construction) and those it used this run; anything else
    // in the file is left out. Nothing waits: no lock is taken, and a pipe, a device or a
    // directory in the file's place is refused at once. Nothing is written that would break
    // the free-space rule (files.h), nor over a file that exists but could not be read.
    int SetNumber(const char* name, int value) override;

  private:
    void Load() const;

    QString path_;
    std::string file_;  // path_ in the file system's bytes
    mutable bool loaded_ = false;
    mutable bool unreadable_ = false;  // there, but not to be read: never written over
    mutable std::map<std::string, std::string> values_;  // "section/key" -> text
    mutable std::set<std::string> used_;  // the known names, and those used in the run
};

// The player's configuration directory: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config; "" when neither is known.
std::string ConfigurationHome();

}  // namespace platform
