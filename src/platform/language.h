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
// A text that holds a count has an English form for one and one for every other count, and
// is looked up with the count: a catalogue holds as many forms as its language's plural
// rules have (French takes the singular for 0 as well, Polish has three forms), and the
// lookup gives the one the count asks for.
//
// A translation may put the English text's arguments in its own order by numbering them as
// printf does ("%2$s ... %1$s"): every argument of the English must appear in it exactly
// once, with the English text's conversion, all of them numbered or none.
//
// Without a translator, on the headless machine and when the player reads English, every
// lookup gives the English text itself, byte for byte.
#pragma once

#include <cstdint>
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
    // The form of a counted text for `count`, the English `other` form being its source and
    // the English form for one its comment; nullptr when the catalogue has none.
    virtual const char* FindCounted(const char* context, const char* other, const char* one,
                                    int count) {
        (void)context, (void)other, (void)one, (void)count;
        return nullptr;
    }
    // Its language as its catalogue is named ("de", "pt_BR").
    virtual const char* Language() const = 0;
};

// Installs the translator (nullptr: none, the English texts). The caller keeps ownership.
void InstallTranslator(Translator* translator);

// The text as the player reads it: the translation of `source` in `context`, or `source`
// itself when there is none. A translation that does not fill like the English (FillsLike)
// is never given out, so a format stays safe to fill with the arguments that the English one
// takes.
const char* Translate(const char* context, const char* source) __attribute__((format_arg(2)));

// A counted text as the player reads it: `other` is the English for every count but one,
// `one` the English for one (both fill alike); the language's form for `count`, or the
// English form for it when the catalogue has none that fills like `other`.
//
//     Translate("BoardWords", "%d marbles left.", "%d marble left.", n)
const char* Translate(const char* context, const char* other, const char* one, int count)
    __attribute__((format_arg(2)));

// The language of the texts: the installed translator's, "en" without one.
const char* Language();
// A moment (seconds after the epoch) as the player's locale writes a date and a time of day,
// in local time ("31.12.26 23:30" in German): by the installed way of writing one; without
// one, "2026-12-31 23:30".
std::string DateTimeText(int64_t seconds);
// Installs the machine's way (nullptr: the plain one). The caller keeps it alive.
void InstallDateTimeFormat(std::string (*format)(int64_t seconds));

// The languages the locale asks for, best first, from the values of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG (nullptr for a variable that is not set). The locale is the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty; when it is "C" or "POSIX" (with any
// codeset) the answer is English whatever LANGUAGE says. Otherwise LANGUAGE's list (entries
// such as "de_AT:fr") comes first, then the locale's own language. An entry with a country
// asks for the language of that country first ("pt_BR"), then for the language itself
// ("pt"). English ends the list: what follows "en" is never asked for, and English needs no
// catalogue.
std::vector<std::string> LanguagesAskedFor(const char* language, const char* lcAll,
                                           const char* lcMessages, const char* lang);
// The same from the process's environment.
std::vector<std::string> LanguagesAskedFor();

// True when `translation` takes the arguments of `english`, a printf format with unnumbered
// conversions: every one of them exactly once, with the same conversion ("%.14s" is not
// "%s"), either in the English order without numbers or numbered in any order ("%2$d, %1$s");
// nothing else ("%%" is no argument).
bool FillsLike(const char* translation, const char* english);

}  // namespace platform
