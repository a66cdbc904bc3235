// Which language the locale asks for, and the lookup that never gives out a translation that
// would be unsafe to fill in.
#include "platform/language.h"

#include <gtest/gtest.h>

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

// For the locale itself, LC_ALL beats LC_MESSAGES, which beats LANG. Region, encoding and modifier
// are cut off, so "es_MX.UTF-8@euro" asks for "es". Empty entries in LANGUAGE are skipped, and a
// language named by both LANGUAGE and the locale is listed once.
TEST(LanguageTest, TheLocaleAsksForItsLanguagesBestFirst) {
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, nullptr, {}},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de"}},
        {nullptr, nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", {"fr"}},
        {nullptr, "es_MX.UTF-8@euro", "fr_FR", "de_DE", {"es"}},
        {nullptr, "", "", "es", {"es"}},  // empty counts as not set
        // LANGUAGE goes first, then the locale's own language.
        {"pt_BR:fr", nullptr, nullptr, "de_AT.UTF-8", {"pt", "fr", "de"}},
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
        {"DE_de", nullptr, nullptr, nullptr, {"de"}},
        {"de", nullptr, nullptr, "de_DE", {"de"}},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(platform::LanguagesAskedFor(c.language, c.lcAll, c.lcMessages, c.lang), c.asked)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

// The arguments are passed in the order of the English text, so a translation that swaps, adds or
// retypes a conversion would make printf-style formatting read the wrong argument. "%%" takes no
// argument and therefore does not count: "100%% sure" matches "sicher".
TEST(LanguageTest, ConversionsCompareInOrderAndInFull) {
    EXPECT_TRUE(platform::SameConversions("Sorry %.14s, no moves.", "%.14s: keine Züge."));
    EXPECT_TRUE(platform::SameConversions("between %d and %d", "zwischen %d und %d"));
    EXPECT_TRUE(platform::SameConversions("100%% sure", "sicher"));
    EXPECT_FALSE(platform::SameConversions("%.14s", "%s"));
    EXPECT_FALSE(platform::SameConversions("%s has won", "%s hat %s gewonnen"));
    EXPECT_FALSE(platform::SameConversions("%.14s turn, %s marble", "%s Murmel, %.14s"));
    EXPECT_FALSE(platform::SameConversions("%d", "%s"));
    EXPECT_FALSE(platform::SameConversions("no conversion", "%n"));
}

// Looks texts up by their English source alone and ignores the context. The returned pointer
// belongs to the map's string, so it holds only while that entry is left unchanged.
class FakeTranslator : public platform::Translator {
  public:
    std::map<std::string, std::string> texts;
    const char* Find(const char*, const char* source) override {
        auto it = texts.find(source);
        return it == texts.end() ? nullptr : it->second.c_str();
    }
    const char* Language() const override { return "de"; }
};

TEST(LanguageTest, ALookupGivesTheTranslationOnlyWhenItFillsLikeTheEnglish) {
    EXPECT_STREQ(platform::Language(), "en");
    const char* english = "%s has won the roll.";
    // Compares the pointers, not the characters: the very string passed in must come back.
    EXPECT_EQ(platform::Translate("RollDialog", english), english);  // no translator: itself

    FakeTranslator german;
    german.texts = {{"%s has won the roll.", "%s hat den Wurf gewonnen."},
                    {"Sorry %.14s.", "Schade %s."},  // a different conversion
                    {"%d to %d", "%d bis %s"}};
    platform::InstallTranslator(&german);
    EXPECT_STREQ(platform::Language(), "de");
    EXPECT_STREQ(platform::Translate("RollDialog", english), "%s hat den Wurf gewonnen.");
    // The catalogue does have an entry here, but "%s" drops the limit of 14 characters, so the
    // English text is returned instead.
    EXPECT_STREQ(platform::Translate("Messages", "Sorry %.14s."), "Sorry %.14s.");
    EXPECT_STREQ(platform::Translate("Messages", "%d to %d"), "%d to %d");
    EXPECT_STREQ(platform::Translate("Messages", "Not in the catalogue"), "Not in the catalogue");
    // The translator is a local object, so it must be uninstalled before the test ends; this also
    // puts the language back to English for later tests.
    platform::InstallTranslator(nullptr);
    EXPECT_STREQ(platform::Language(), "en");
}

}  // namespace
