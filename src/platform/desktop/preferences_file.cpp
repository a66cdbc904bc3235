#include "platform/desktop/preferences_file.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

// Only a regular file, or none yet, is the preferences file.
bool Usable(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

}  // namespace

FilePreferences::FilePreferences()
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/vantaro/preferences.conf")) {}

int FilePreferences::Number(const char* name, int least, int most, int fallback) const {
    if (!Usable(path_)) return fallback;
    const QSettings file(path_, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) return fallback;
    bool ok = false;
    const int value = file.value(QString::fromUtf8(name)).toString().toInt(&ok);
    return ok && value >= least && value <= most ? value : fallback;
}

int FilePreferences::SetNumber(const char* name, int value) {
    // QSettings takes a lock file beside the file while it writes and waits for as long as it
    // cannot make one: anything but a regular file in that place would hold it for ever.
    if (!Usable(path_) || !Usable(path_ + QStringLiteral(".lock"))) return 0;
    {
        QSettings file(path_, QSettings::IniFormat);
        // A malformed file is replaced by a well-formed one with what could be read from it.
        file.setValue(QString::fromUtf8(name), value);
        file.sync();
    }
    // Kept when it reads back.
    return Number(name, value, value, value == 0 ? 1 : 0) == value ? 1 : 0;
}

}  // namespace platform
