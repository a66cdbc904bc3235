/*
 * Turns locale settings into a list of language codes and English texts into the player's
 * language. The environment's values are joined into one colon-separated list, cut into entries
 * and parsed into codes without repeats. Independently of that, lookups go to one installed
 * translator, and what it finds is given out only if its printf conversions match the English;
 * otherwise the English pointer comes back. The same conversion scanner reads both texts, so they
 * are compared piece by piece as written.
 */
#include "platform/language.h"

#include <cstdlib>
#include <ctime>
#include <cstring>

namespace platform {

namespace {

// Borrowed and never deleted here: each lookup dereferences it, so it must be replaced or cleared
// before the object it points to is destroyed.
Translator* gTranslator = nullptr;

bool IsSet(const char* value) {
    return value != nullptr && value[0] != 0;
}

// The language of a locale name, "de" of "de_AT.UTF-8@euro" (lower case), and its country,
// "AT" (upper case), empty when the name has none; false when the name is no locale.
bool LanguageOf(const std::string& name, std::string& code, std::string& country) {
    code.clear();
    country.clear();
    std::size_t at = 0;
    for (; at < name.size(); ++at) {
        char c = name[at];
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return false;
        code += c;
    }
    if (code.empty()) return false;
    if (at < name.size() && (name[at] == '_' || name[at] == '-')) {
        for (++at; at < name.size() && name[at] != '.' && name[at] != '@'; ++at) {
            char c = name[at];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c < 'A' || c > 'Z') {
                // A country with anything but letters is dropped while the language stands:
                // "es_419" gives "es" and no country.
                country.clear();
                break;
            }
            country += c;
        }
    }
    return true;
}

// "C", "POSIX" and "C.UTF-8": the untranslated locale.
bool IsPlainLocale(const std::string& name) {
    const std::string base = name.substr(0, name.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

// The next printf conversion of `text` from `at` ("%%" skipped), as written but without its
// argument's number, which goes to `number` (0 when it has none); "" at the end.
std::string NextConversion(const char*& at, int& number) {
    number = 0;
    while (*at) {
        if (*at != '%') {
            ++at;
            continue;
        }
        // Both signs are skipped together, or the second would be taken for the start of a
        // conversion.
        if (at[1] == '%') {
            at += 2;
            continue;
        }
        std::string conversion = "%";
        ++at;
        // Digits may be an argument's number or a width, and only a following '$' tells. For
        // "%2$s" the number is 2 and the conversion "%s"; for "%5d" the scan goes back and keeps
        // "%5d". The bound of 1000 keeps n from overflowing.
        const char* digits = at;
        int n = 0;
        while (*at >= '0' && *at <= '9' && n < 1000) n = n * 10 + (*at++ - '0');
        if (*at == '$' && at > digits) {
            number = n > 0 ? n : -1;  // "%0$s" names no argument
            ++at;
        } else {
            at = digits;
        }
        // Flags, width, precision and length, then the conversion itself.
        while (*at && std::strchr("-+ #0123456789.*'hlLqjzt$", *at)) conversion += *at++;
        // A '%' that ends the text has no letter to add and comes back as "%", which is not empty
        // and so still counts as a conversion.
        if (*at) conversion += *at++;
        return conversion;
    }
    return "";
}

}  // namespace

void InstallTranslator(Translator* translator) {
    gTranslator = translator;
}

const char* Translate(const char* context, const char* source) {
    if (gTranslator == nullptr || source == nullptr || source[0] == 0) return source;
    const char* found = gTranslator->Find(context, source);
    if (found == nullptr || !FillsLike(found, source)) return source;
    return found;
}

// A form for one that drops the number, such as "One marble left." beside "%d marbles left.", does
// not fill alike, so the other form is used even for a count of 1.
const char* Translate(const char* context, const char* other, const char* one, int count) {
    // English: one for 1, the other form for every other count.
    const char* english = count == 1 && one != nullptr && FillsLike(one, other) ? one : other;
    if (gTranslator == nullptr || other == nullptr || other[0] == 0) return english;
    const char* found = gTranslator->FindCounted(context, other, one, count);
    if (found == nullptr || !FillsLike(found, other)) return english;
    return found;
}

const char* Language() {
    return gTranslator ? gTranslator->Language() : "en";
}

namespace {
std::string (*gDateTimeFormat)(int64_t seconds) = nullptr;
}  // namespace

void InstallDateTimeFormat(std::string (*format)(int64_t seconds)) {
    gDateTimeFormat = format;
}

std::string DateTimeText(int64_t seconds) {
    if (gDateTimeFormat != nullptr) return gDateTimeFormat(seconds);
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    return text;
}

// With LANGUAGE "de_AT:fr" and LANG "pt_BR.UTF-8" the list is "de_AT:fr:pt_BR.UTF-8", and the
// answer de_AT, de, fr, pt_BR, pt.
std::vector<std::string> LanguagesAskedFor(const char* language, const char* lcAll,
                                           const char* lcMessages, const char* lang) {
    const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : lang;
    std::vector<std::string> asked;
    if (IsSet(locale) && IsPlainLocale(locale)) return asked;

    std::string list = IsSet(language) ? language : "";
    if (IsSet(locale)) list += std::string(":") + locale;
    const auto ask = [&asked](const std::string& code) {
        // "de_AT:de_DE" would ask for "de" twice; the first place is kept, giving de_AT, de,
        // de_DE.
        for (const std::string& c : asked)
            if (c == code) return;
        asked.push_back(code);
    };
    // An empty entry, such as the one before the leading colon when LANGUAGE is unset, names no
    // language and is passed over.
    for (std::size_t at = 0; at <= list.size();) {
        std::size_t end = list.find(':', at);
        if (end == std::string::npos) end = list.size();
        std::string code, country;
        const bool named = LanguageOf(list.substr(at, end - at), code, country);
        // Moves on before the checks below, since a skipped entry would otherwise be read again
        // forever.
        at = end + 1;
        if (!named) continue;
        if (code == "en") break;
        if (!country.empty()) ask(code + "_" + country);
        ask(code);
    }
    return asked;
}

std::vector<std::string> LanguagesAskedFor() {
    return LanguagesAskedFor(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                             std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

// For "%s has %d" the arguments are "%s" and "%d". "%2$d, %1$s" takes index 1, then 0, and passes;
// "%d, %s" fails at once, as "%d" is not the first argument.
bool FillsLike(const char* translation, const char* english) {
    if (translation == nullptr || english == nullptr) return false;
    std::vector<std::string> arguments;  // the English text's, in its order
    for (const char* at = english;;) {
        int number = 0;
        std::string conversion = NextConversion(at, number);
        if (conversion.empty()) break;
        if (number != 0) return false;  // the English fills in order
        arguments.push_back(std::move(conversion));
    }
    std::vector<bool> taken(arguments.size(), false);
    std::size_t next = 0;
    bool numbered = false, unnumbered = false;
    for (const char* at = translation;;) {
        int number = 0;
        const std::string conversion = NextConversion(at, number);
        if (conversion.empty()) break;
        numbered = numbered || number != 0;
        unnumbered = unnumbered || number == 0;
        // printf takes a format with numbers in all its conversions or in none.
        if (numbered && unnumbered) return false;
        const std::size_t index = number == 0 ? next++ : static_cast<std::size_t>(number - 1);
        // The number and the index are tested before `taken` and `arguments` are read, because
        // "%0$s" arrives as -1 and its index is far out of range.
        if (number < 0 || index >= arguments.size() || taken[index] ||
            conversion != arguments[index])
            return false;
        taken[index] = true;
    }
    // An argument the translation leaves out also fails it.
    for (bool t : taken)
        if (!t) return false;
    return true;
}

}  // namespace platform
