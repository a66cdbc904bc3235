/*
 * Turns locale settings into an ordered list of language codes and swaps English texts for
 * translated ones. Translate and Language both read one global translator pointer, which
 * InstallTranslator sets and nothing here deletes, so the translator must outlive its use. Each
 * translation found is compared with its source, conversion by conversion, before it is handed
 * out.
 */
#include "platform/language.h"

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

Translator* gTranslator = nullptr;

bool IsSet(const char* value) {
    return value != nullptr && value[0] != 0;
}

// The language part of a locale name: "de" of "de_AT.UTF-8@euro", lower case; "" when the
// name has none.
std::string LanguageOf(const std::string& name) {
    std::string code;
    for (char c : name) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return "";
        code += c;
    }
    return code;
}

// "C", "POSIX" and "C.UTF-8": the untranslated locale.
bool IsPlainLocale(const std::string& name) {
    const std::string base = name.substr(0, name.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

// The next printf conversion of `text` from `at` ("%%" skipped), as written; "" at the end.
std::string NextConversion(const char*& at) {
    while (*at) {
        if (*at != '%') {
            ++at;
            continue;
        }
        if (at[1] == '%') {
            at += 2;
            continue;
        }
        // A space counts as a flag, so "50% of" yields the conversion "% o". The loop tests for
        // the terminator itself because strchr would also match it.
        const char* start = at++;
        // Flags, width, precision and length, then the conversion itself.
        while (*at && std::strchr("-+ #0123456789.*'hlLqjzt$", *at)) ++at;
        // A text that ends inside a conversion must not be stepped past; a lone final "%" is
        // returned as "%".
        if (*at) ++at;
        return std::string(start, at);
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
    if (found == nullptr || !SameConversions(found, source)) return source;
    return found;
}

const char* Language() {
    return gTranslator ? gTranslator->Language() : "en";
}

std::vector<std::string> LanguagesAskedFor(const char* language, const char* lcAll,
                                           const char* lcMessages, const char* lang) {
    const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : lang;
    std::vector<std::string> asked;
    if (IsSet(locale) && IsPlainLocale(locale)) return asked;

    std::string list = IsSet(language) ? language : "";
    // With LANGUAGE "de_AT:fr" and LANG "en_US.UTF-8" the list is "de_AT:fr:en_US.UTF-8", which
    // gives de, fr and stops at en. Without LANGUAGE it starts with ":", an empty entry skipped
    // below.
    if (IsSet(locale)) list += std::string(":") + locale;
    for (std::size_t at = 0; at <= list.size();) {
        std::size_t end = list.find(':', at);
        if (end == std::string::npos) end = list.size();
        const std::string code = LanguageOf(list.substr(at, end - at));
        // Advance before the skip below, or an empty entry would loop forever.
        at = end + 1;
        if (code.empty()) continue;
        if (code == "en") break;
        bool known = false;
        for (const std::string& c : asked) known = known || c == code;
        if (!known) asked.push_back(code);
    }
    return asked;
}

std::vector<std::string> LanguagesAskedFor() {
    return LanguagesAskedFor(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                             std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

bool SameConversions(const char* a, const char* b) {
    for (;;) {
        const std::string x = NextConversion(a);
        const std::string y = NextConversion(b);
        // A text that has run out gives "", so a missing or extra conversion also differs here.
        if (x != y) return false;
        if (x.empty()) return true;
    }
}

}  // namespace platform
