// The player's language: which one the locale asks for, and every text the player reads in it.
//
// A text is written in English where it belongs (a template, a rule, an error) and marked with
// the context a translator sees it in:
//
//     VANTARO_TEXT("OptionsDialog", "Sound Effects")
//
// The mark is the English text itself; the translation tools read it (as QT_TRANSLATE_NOOP)
// into the catalogues of src/shell/translations. The text is looked up, by the same context,
// where it is about to be shown: the desktop machine looks up the templates and the menu as it
// builds them, and whoever fills a text in (a player's name into a message) looks up its
// template first, with Translate, and fills in the translation.
//
// Without a translator, on the headless machine and when the player reads English, every
// lookup gives the English text itself, byte for byte.
#pragma once

#include <string>
#include <vector>

#define VANTARO_TEXT(context, text) text

namespace platform {

// A language's catalogue of texts.
class Translator {
  public:
    virtual ~Translator() = default;
    // The translation of `source` in `context` as UTF-8, alive as long as the translator;
    // nullptr when the catalogue has none.
    virtual const char* Find(const char* context, const char* source) = 0;
    // Its language as a two-letter code ("de").
    virtual const char* Language() const = 0;
};

// Installs the translator (nullptr: none, the English texts). The caller keeps ownership.
void InstallTranslator(Translator* translator);

// The text as the player reads it: the translation of `source` in `context`, or `source`
// itself when there is none. A translation whose printf conversions differ from the English
// text's in any way is never given out, so a format stays safe to fill with the arguments that
// the English one takes.
const char* Translate(const char* context, const char* source) __attribute__((format_arg(2)));

// The language of the texts: the installed translator's, "en" without one.
const char* Language();

// The languages the locale asks for, best first, as two-letter codes, from the values of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG (nullptr for a variable that is not set). The locale is
// the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; when it is "C" or
// "POSIX" (with any codeset) the answer is English whatever LANGUAGE says. Otherwise LANGUAGE's
// list (entries such as "de_AT:fr") comes first, then the locale's own language. English ends
// the list: what follows "en" is never asked for, and English needs no catalogue.
std::vector<std::string> LanguagesAskedFor(const char* language, const char* lcAll,
                                           const char* lcMessages, const char* lang);
// The same from the process's environment.
std::vector<std::string> LanguagesAskedFor();

// True when both texts hold the same printf conversions in the same order ("%.14s" and "%d"
// count, "%%" does not).
bool SameConversions(const char* a, const char* b);

}  // namespace platform
