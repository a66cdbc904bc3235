// Which language the locale asks for, and the lookup that never gives out a translation that
// would be unsafe to fill in.
#include "platform/language.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// One set of locale variables, in the argument order of LanguagesAskedFor, with nullptr for a
// variable that is not set. The expected list holds bare lower-case language codes, best first; an
// empty list means the built-in English texts are used.
struct LocaleCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    std::vector<std::string> asked;
};

TEST(LanguageTest, TheLocaleAsksForItsLanguagesBestFirst) {
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, nullptr, {}},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE", "de"}},
        {nullptr, nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", {"fr_CA", "fr"}},
        {nullptr, "es_MX.UTF-8@euro", "fr_FR", "de_DE", {"es_MX", "es"}},
        {nullptr, "", "", "es", {"es"}},  // empty counts as not set
        // LANGUAGE goes first, then the locale's own language; a country's usage before the
        // language's.
        {"pt_BR:fr", nullptr, nullptr, "de_AT.UTF-8", {"pt_BR", "pt", "fr", "de_AT", "de"}},
        {"pt-br", nullptr, nullptr, nullptr, {"pt_BR", "pt"}},
        {"pt_B2", nullptr, nullptr, nullptr, {"pt"}},  // no country
        {"de::fr", nullptr, nullptr, nullptr, {"de", "fr"}},
        // English ends the list: nothing after it is asked for.
        {"en_GB:de", nullptr, nullptr, "fr_FR.UTF-8", {}},
        {"nl:en:de", nullptr, nullptr, nullptr, {"nl"}},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", {}},
        // The plain locale is English whatever LANGUAGE says.
        {"de", "C", nullptr, "fr_FR", {}},
        {"de", nullptr, "POSIX", nullptr, {}},
        {"de", nullptr, nullptr, "C.UTF-8", {}},
        {"de", nullptr, nullptr, nullptr, {"de"}},
        {"DE_de", nullptr, nullptr, nullptr, {"de_DE", "de"}},
        {"de", nullptr, nullptr, "de_DE", {"de", "de_DE"}},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(platform::LanguagesAskedFor(c.language, c.lcAll, c.lcMessages, c.lang), c.asked)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

struct FillCase {
    const char* translation;
    const char* english;
    bool fills;
};

TEST(LanguageTest, ATranslationTakesEveryArgumentOnceInAnyOrder) {
    const FillCase cases[] = {
        {"%.14s: keine Züge.", "Sorry %.14s, no moves.", true},
        {"zwischen %d und %d", "between %d and %d", true},
        {"sicher", "100%% sure", true},
        {"%1$s, 100%%", "%s", true},
        // Numbered: any order, each argument once with its own conversion.
        {"%2$d points pour %1$.14s", "%.14s: %d points", true},
        {"%3$s %1$s %2$d", "%s %d %s", true},
        {"%1$.14s", "%.14s", true},
        // Dropped, doubled, a third one, or another conversion: refused.
        {"%.14s", "%.14s and %d", false},
        {"%1$s", "%s (%s)", false},
        {"%s hat %s gewonnen", "%s has won", false},
        {"%1$s %1$s", "%s %s", false},
        {"%1$s %1$s %2$s", "%s %s", false},
        {"%2$s", "%s", false},
        {"%0$s", "%s", false},
        {"%3$s %1$s", "%s %s", false},
        {"%2$.14s %1$s", "%.14s %s", false},
        {"%s", "%.14s", false},
        {"%d", "%s", false},
        {"%.14s Murmel, %s", "%s turn, %.14s marble", false},
        {"%n", "no conversion", false},
        // printf takes numbers in every conversion or in none.
        {"%2$d %s", "%s %d", false},
    };
    for (const FillCase& c : cases) {
        EXPECT_EQ(platform::FillsLike(c.translation, c.english), c.fills)
            << "\"" << c.translation << "\" for \"" << c.english << "\"";
    }
}

class FakeTranslator : public platform::Translator {
  public:
    std::map<std::string, std::string> texts;
    // A counted text's forms, as a language with one form for 1 and one for the rest has them.
    std::map<std::string, std::pair<std::string, std::string>> counted;
    const char* Find(const char*, const char* source) override {
        auto it = texts.find(source);
        return it == texts.end() ? nullptr : it->second.c_str();
    }
    const char* FindCounted(const char*, const char* other, const char*, int count) override {
        auto it = counted.find(other);
        if (it == counted.end()) return nullptr;
        return count == 1 ? it->second.first.c_str() : it->second.second.c_str();
    }
    const char* Language() const override { return "de"; }
};

TEST(LanguageTest, ALookupGivesTheTranslationOnlyWhenItFillsLikeTheEnglish) {
    EXPECT_STREQ(platform::Language(), "en");
    const char* english = "%s has won the roll.";
    EXPECT_EQ(platform::Translate("RollDialog", english), english);  // no translator: itself

    FakeTranslator german;
    german.texts = {{"%s has won the roll.", "%s hat den Wurf gewonnen."},
                    {"Sorry %.14s.", "Schade %s."},  // a different conversion
                    {"%d to %d", "%d bis %s"},
                    {"%s (%s) rolls %d and %d.", "%2$s: %1$s würfelt %3$d und %4$d."},
                    {"%s (%s) wins.", "%2$s: %2$s gewinnt."}};  // one argument twice
    platform::InstallTranslator(&german);
    EXPECT_STREQ(platform::Language(), "de");
    EXPECT_STREQ(platform::Translate("RollDialog", english), "%s hat den Wurf gewonnen.");
    EXPECT_STREQ(platform::Translate("Messages", "Sorry %.14s."), "Sorry %.14s.");
    EXPECT_STREQ(platform::Translate("Messages", "%d to %d"), "%d to %d");
    EXPECT_STREQ(platform::Translate("Messages", "Not in the catalogue"), "Not in the catalogue");
    // The reordered translation is used, and fills as it says.
    const char* rolls = platform::Translate("BoardWords", "%s (%s) rolls %d and %d.");
    EXPECT_STREQ(rolls, "%2$s: %1$s würfelt %3$d und %4$d.");
    char filled[64];
    std::snprintf(filled, sizeof filled, rolls, "Goldie", "Gold", 2, 5);
    EXPECT_STREQ(filled, "Gold: Goldie würfelt 2 und 5.");
    EXPECT_STREQ(platform::Translate("BoardWords", "%s (%s) wins."), "%s (%s) wins.");
    platform::InstallTranslator(nullptr);
    EXPECT_STREQ(platform::Language(), "en");
}

TEST(LanguageTest, ACountedTextTakesTheFormItsCountAsksFor) {
    const char* other = "%d marbles left.";
    const char* one = "%d marble left.";
    // English: one for 1, the other form for every other count, 0 included.
    for (const auto& [count, form] : {std::pair{0, other}, {1, one}, {2, other}, {5, other}})
        EXPECT_EQ(platform::Translate("BoardWords", other, one, count), form) << count;

    FakeTranslator german;
    german.counted = {{other, {"noch %d Murmel.", "noch %d Murmeln."}},
                      {"%d holes", {"%d Loch", "%s Löcher"}}};  // a form that fills otherwise
    platform::InstallTranslator(&german);
    EXPECT_STREQ(platform::Translate("BoardWords", other, one, 1), "noch %d Murmel.");
    EXPECT_STREQ(platform::Translate("BoardWords", other, one, 5), "noch %d Murmeln.");
    EXPECT_STREQ(platform::Translate("BoardWords", "%d holes", "%d hole", 1), "%d Loch");
    EXPECT_STREQ(platform::Translate("BoardWords", "%d holes", "%d hole", 2), "%d holes");
    EXPECT_STREQ(platform::Translate("BoardWords", "%d hats", "%d hat", 1), "%d hat");
    platform::InstallTranslator(nullptr);
}

}  // namespace
