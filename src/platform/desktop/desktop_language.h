// The player's language on the desktop: the game's catalogue of the first language the locale
// asks for that has one, and Qt's own texts (an edit field's context menu) in that language.
#pragma once

#include <QString>
#include <QTranslator>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/language.h"

namespace platform {

class DesktopTranslator final : public Translator {
  public:
    DesktopTranslator() = default;
    ~DesktopTranslator() override;
    DesktopTranslator(const DesktopTranslator&) = delete;
    DesktopTranslator& operator=(const DesktopTranslator&) = delete;

    // Loads the first of `languages` whose catalogue "vantaro_<code>.qm" is in `directory` and
    // gives it, with Qt's own catalogue of the same language where Qt's translations are
    // installed, to the application. False, and English, when none of them has a catalogue.
    bool Load(const QString& directory, const std::vector<std::string>& languages);
    bool Loaded() const { return loaded_; }
    // Whether Qt's own texts (key names such as "Strg") are in the language too.
    bool QtLoaded() const { return qtLoaded_; }

    // --- Translator
    const char* Find(const char* context, const char* source) override;
    const char* FindCounted(const char* context, const char* other, const char* one,
                            int count) override;
    const char* Language() const override { return language_.c_str(); }

  private:
    QTranslator game_;
    QTranslator qt_;
    bool loaded_ = false;
    bool qtLoaded_ = false;
    std::string language_ = "en";
    // Every text looked up so far, by context and source (and, for a counted text, its form
    // for one and the count); "" when the catalogue has none.
    std::unordered_map<std::string, std::string> found_;
};

// Where the installed game's catalogues are: beside the program, at the place the install
// gives them (share/vantaro/translations seen from libexec/vantaro), which the build tree
// mirrors for the program it builds.
QString GameTranslationsDirectory();

// A moment as the desktop's locale writes a date and a time of day, short, in local time.
std::string DesktopDateTime(int64_t seconds);

}  // namespace platform
