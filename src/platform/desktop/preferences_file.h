// The player's preferences in a file of their own: $XDG_CONFIG_HOME/vantaro/preferences.conf
// (~/.config/vantaro when XDG_CONFIG_HOME is not set), read and written through QSettings.
#pragma once

#include <QString>

#include "platform/preferences.h"

namespace platform {

class FilePreferences final : public Preferences {
  public:
    // The file in the player's configuration directory.
    FilePreferences();
    // Another file (for tests).
    explicit FilePreferences(QString path) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }

    // The file is read afresh on every call: nothing but a regular file is ever opened (a
    // pipe or a device in its place would wait for ever), and whatever is missing, unreadable
    // or malformed reads as the fallback.
    int Number(const char* name, int least, int most, int fallback) const override;
    // Rewrites the file with the value (through a temporary file, so that a failed write
    // leaves the old one whole); 1 when the file then holds it, 0 when it could not be
    // written. Nothing is written where a pipe, a device or a directory takes the place of
    // the file or of the lock file that QSettings writes beside it.
    int SetNumber(const char* name, int value) override;

  private:
    QString path_;
};

}  // namespace platform
