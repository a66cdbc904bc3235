#include "platform/desktop/desktop_language.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QDir>
#include <QFile>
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
        // Only the catalogue of exactly this language: Qt's own search would take
        // vantaro_de.qm for "de_AT", and the help text would then be looked for as de_AT's.
        const QString file = QStringLiteral("vantaro_") + language + QStringLiteral(".qm");
        if (!QFile::exists(directory + QLatin1Char('/') + file) || !game_.load(file, directory))
            continue;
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

const char* DesktopTranslator::FindCounted(const char* context, const char* other, const char* one,
                                           int count) {
    if (!loaded_ || context == nullptr || other == nullptr) return nullptr;
    // The catalogue keeps a counted text under its English other form and, as the comment that
    // tells it apart, the form for one; Qt picks the form by the language's plural rules.
    std::string key = context;
    key += '\x04';
    key += other;
    key += '\x04';
    key += one ? one : "";
    key += '\x04';
    key += std::to_string(count);
    auto it = found_.find(key);
    if (it == found_.end()) {
        const QString translation = game_.translate(context, other, one, count);
        it = found_.emplace(std::move(key), translation.toStdString()).first;
    }
    return it->second.empty() ? nullptr : it->second.c_str();
}

QString GameTranslationsDirectory() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" VANTARO_TRANSLATIONS_FROM_PROGRAM));
}

std::string DesktopDateTime(int64_t seconds) {
    return QLocale::system()
        .toString(QDateTime::fromSecsSinceEpoch(seconds).toLocalTime(), QLocale::ShortFormat)
        .toStdString();
}

}  // namespace platform
