/*
 * Loads the game's translations and answers text lookups from them. Load settles on the first
 * language with a catalogue and installs it, together with Qt's own where there is one. Find looks
 * a text up once and serves repeats from found_; before a successful Load it returns null.
 */
#include "platform/desktop/desktop_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace platform {

DesktopTranslator::~DesktopTranslator() {
    if (QCoreApplication::instance() == nullptr) return;
    if (loaded_) QCoreApplication::removeTranslator(&game_);
    if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
}

bool DesktopTranslator::Load(const QString& directory, const std::vector<std::string>& languages) {
    if (loaded_) return true;
    for (const std::string& code : languages) {
        const QString language = QString::fromStdString(code);
        if (!game_.load(QStringLiteral("vantaro_") + language, directory)) continue;
        loaded_ = true;
        language_ = code;
        QCoreApplication::installTranslator(&game_);
        qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
        return true;
    }
    return false;
}

const char* DesktopTranslator::Find(const char* context, const char* source) {
    if (!loaded_ || context == nullptr || source == nullptr) return nullptr;
    std::string key = context;
    // The separator keeps pairs apart: "ab" with "c" and "a" with "bc" would otherwise share a
    // key.
    key += '\x04';
    key += source;
    auto it = found_.find(key);
    if (it == found_.end()) {
        const QString translation = game_.translate(context, source);
        it = found_.emplace(std::move(key), translation.toStdString()).first;
    }
    // The pointer stays good while the translator lives: entries are not erased, and rehashing an
    // unordered_map does not move them.
    return it->second.empty() ? nullptr : it->second.c_str();
}

QString GameTranslationsDirectory() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" VANTARO_TRANSLATIONS_FROM_PROGRAM));
}

}  // namespace platform
