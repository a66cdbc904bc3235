// The game in the player's language, on the desktop machine (Qt's offscreen platform): every
// catalogue is complete and safe to fill in, every text fits its place in every dialog and menu
// in every language, and the help file and the default names follow the language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QXmlStreamReader>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_dialog.h"
#include "platform/desktop/desktop_language.h"
#include "platform/headless/headless.h"
#include "platform/kept_files.h"
#include "platform/language.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "record/record.h"
#include "resources/templates.h"
#include "rules/errors.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "shell/kept_games.h"
#include "shell/messages.h"
#include "shell/shell.h"
#include "shell_support.h"
#include "support/boards.h"
#include "support/temp_dir.h"

namespace {

// The game's languages, as the build lists them.
std::vector<std::string> GameLanguages() {
    // The build passes the codes as one string, and the extraction splits it at any run of
    // whitespace, so extra spaces between codes add no empty language. SourcesOf reads the first
    // element, so the list has to hold at least one code.
    std::vector<std::string> languages;
    std::istringstream list(VANTARO_LANGUAGE_LIST);
    for (std::string code; list >> code;) languages.push_back(code);
    return languages;
}
const std::vector<std::string> kLanguages = GameLanguages();
// Both the layout test and the catalogue test walk this list, so a dialog left out of it has
// neither its room nor its translations checked by them.
constexpr int kDialogs[] = {DialogAbout,   DialogMessage, DialogRoll, DialogWelcome,
                            DialogOptions, DialogHelp,    DialogKeys};

std::string SourceDir() {
    // Whoever runs the tests has to set this variable. The catalogues, help files, launcher script
    // and packaging files are read below it, straight from the source tree.
    return std::getenv("VANTARO_SOURCE_DIR");
}

std::string ReadBytes(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk, which the size limits and the UTF-8
    // comparison rely on. A file that cannot be opened comes back as an empty string, so callers
    // notice it through their own size or content checks.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A text as it shows: its mnemonic marks gone.
QString Visible(const QString& text) {
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        // Skipping the mark and then appending whatever follows handles both cases: "E&xit"
        // becomes "Exit", and "A && B" becomes "A & B" because the second mark is the one
        // appended. A lone mark at the very end has nothing after it and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// --- the catalogues as their files hold them

struct Entry {
    std::string context, source;
    std::string one;                 // a counted text's English form for one (its comment)
    std::vector<std::string> forms;  // the translation, or a counted text's forms
    bool counted = false;
    // Needs at least one form. ReadCatalogue guarantees it: an ordinary entry is stored after its
    // translation is added, and a counted one without forms is given an empty one.
    const std::string& Translation() const { return forms.front(); }
};

std::vector<Entry> ReadCatalogue(const std::string& language) {
    QFile file(QString::fromStdString(SourceDir() + "/src/shell/translations/vantaro_" +
                                      language + ".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // The file is read as a stream of tokens, and an entry is stored when its translation has been
    // read. This relies on the source and comment elements coming before the translation inside a
    // message, because whatever follows it would miss the stored copy.
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    std::string context;
    Entry entry;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const QStringView name = xml.name();
        // A counted text holds its forms as child elements, so it can only be stored once its
        // translation closes. An ordinary translation never gets here with its own end tag, since
        // readElementText below has already consumed it.
        if (token == QXmlStreamReader::EndElement && name == QLatin1String("translation") &&
            entry.counted) {
            // A counted translation without forms gets one empty form. Otherwise the loop over the
            // forms in the first test would have nothing to visit, and the missing translation
            // would pass unnoticed.
            if (entry.forms.empty()) entry.forms.emplace_back();
            entries.push_back(entry);
        }
        if (token != QXmlStreamReader::StartElement) continue;
        if (name == QLatin1String("name")) {
            context = xml.readElementText().toStdString();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh entry keeps the forms and the comment of the previous message
            // from leaking into this one. The context is carried over instead, as it is named once
            // for all the messages under it.
            entry = Entry{context, {}, {}, {}, false};
            entry.counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText().toStdString();
        } else if (name == QLatin1String("comment")) {
            entry.one = xml.readElementText().toStdString();
        } else if (name == QLatin1String("translation") && !entry.counted) {
            entry.forms.push_back(xml.readElementText().toStdString());
            entries.push_back(entry);
        } else if (name == QLatin1String("numerusform")) {
            entry.forms.push_back(xml.readElementText().toStdString());
        }
    }
    // The loop also ends at malformed XML, since atEnd turns true on an error. Without this check
    // a broken file would merely look like a shorter catalogue.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// The English texts of a context, and the language's version of one.
std::vector<std::string> SourcesOf(const std::string& context) {
    std::vector<std::string> sources;
    // Only the first language's catalogue is consulted, so a source text missing there is left out
    // of the filled-in layout checks for all the languages.
    for (const Entry& e : ReadCatalogue(kLanguages[0]))
        if (e.context == context) sources.push_back(e.source);
    return sources;
}

// The mnemonic letters of a text (each single "&" before a character; "&&" is an ampersand).
std::string Mnemonics(const std::string& text) {
    std::string letters;
    // Comparing i + 1 with the size, rather than i with the size less one, keeps an empty text
    // from wrapping the unsigned subtraction. The bound also leaves out a final "&" that marks no
    // character. For example "&Cut && &Paste" gives "CP".
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        letters += text[i + 1];
    }
    return letters;
}

std::size_t Count(const std::string& text, char c) {
    std::size_t n = 0;
    for (char x : text) n += x == c;
    return n;
}

TEST(CatalogueTest, EveryTranslationIsSafeToFillAndKeepsItsShape) {
    for (const std::string& language : kLanguages) {
        const std::vector<Entry> entries = ReadCatalogue(language);
        EXPECT_FALSE(entries.empty()) << language;
        for (const Entry& e : entries) {
            const std::string where = language + " " + e.context + " \"" + e.source + "\"";
            if (e.counted) {
                // The singular and plural English forms are filled with the same arguments, as in
                // "%d marble left." and "%d marbles left.", so the singular has to take the same
                // conversions as the plural it stands in for.
                EXPECT_TRUE(platform::FillsLike(e.one.c_str(), e.source.c_str())) << where;
            }
            for (const std::string& translation : e.forms) {
                EXPECT_FALSE(translation.empty()) << where;
                // A translation is handed to printf-style calls with the arguments meant for the
                // English text. A conversion of another type, or one too many, would make such a
                // call read arguments that are not there.
                EXPECT_TRUE(platform::FillsLike(translation.c_str(), e.source.c_str()))
                    << where << ": " << translation;
                // Only the number of marks has to agree. Which letter is marked is each language's
                // own choice, and the layout tests look for clashes between the letters.
                EXPECT_EQ(Mnemonics(translation).size(), Mnemonics(e.source).size())
                    << where << ": " << translation;
                EXPECT_EQ(Count(translation, '\n'), Count(e.source, '\n')) << where;
                // Pieces of a sentence keep the spaces that join them to the next piece.
                if (e.source.front() == ' ') {
                    EXPECT_EQ(translation.front(), ' ') << where;
                }
                // This compares both ways, so a translation may neither lose a closing space nor
                // gain one. The opening space above is only required where the English has it.
                EXPECT_EQ(translation.back() == ' ', e.source.back() == ' ') << where;
                if (e.context == "PlayerNames") {
                    // A name is kept in 14 bytes of the options file.
                    EXPECT_LE(translation.size(), static_cast<std::size_t>(PlayerNameBytes - 1))
                        << where;
                }
            }
        }
    }
}

// Every reason the launcher gives is one the game knows, so it shows translated.
TEST(CatalogueTest, TheLaunchersReasonsAreTheGames) {
    std::istringstream script(ReadBytes(SourceDir() + "/packaging/vantaro-launcher.sh"));
    // The two pointers mark the start and end of the game's array of reasons, so the set holds
    // exactly what the array does.
    std::set<std::string> known(LauncherReasons, LauncherReasons + LauncherReasonCount);
    int reasons = 0;
    for (std::string line; std::getline(script, line);) {
        const std::size_t at = line.find("fail \"");
        if (at == std::string::npos) continue;
        // Six is the length of the searched text including its opening quote. In a line with four
        // spaces before the call fail "No disk", the match is at 4, the reason starts at 10 and
        // the closing quote is at 17, so seven characters are taken. A reason therefore has to
        // stand on one line with the call.
        const std::size_t start = at + 6;
        const std::string reason = line.substr(start, line.find('"', start) - start);
        EXPECT_TRUE(known.count(reason)) << reason;
        ++reasons;
    }
    // The loop shows that what the script says is known to the game. The total covers the other
    // direction: a reason that is dropped from the script, or added to the game's list alone,
    // makes the numbers differ.
    EXPECT_EQ(reasons, LauncherReasonCount);
}

TEST(CatalogueTest, EveryLanguageHasItsHelpWithinTheLimit) {
    for (const std::string& language : kLanguages) {
        const std::string help = ReadBytes(SourceDir() + "/data/help." + language + ".txt");
        // A missing file reads as an empty string, so this lower bound also catches a language
        // without a help file.
        EXPECT_GT(help.size(), 1000u) << language;
        EXPECT_LE(help.size(), static_cast<std::size_t>(TranslatedHelpTextBytes)) << language;
        // Decoding replaces malformed sequences with a substitute character, so text that is not
        // valid UTF-8 does not come back as the same bytes. Comparing inside EXPECT_TRUE also
        // keeps a failure from printing the whole help twice.
        EXPECT_TRUE(QString::fromUtf8(help.data(), static_cast<qsizetype>(help.size()))
                        .toUtf8()
                        .toStdString() == help)
            << language << ": not UTF-8";
    }
}

// As the English help names every command and option, each translation names them as its
// menus and dialogs do.
TEST(CatalogueTest, EveryHelpNamesTheCommandsAsItsLanguageDoes) {
    const std::pair<const char*, const char*> named[] = {
        {"Menu", "&New Game"},          {"Menu", "E&xit"},
        {"Menu", "&Fast Computer"},     {"Menu", "&Medium Computer"},
        {"Menu", "&Slow Computer"},     {"Menu", "&Sound Effects"},
        {"Menu", "&Music"},             {"Menu", "Show Mo&ves"},
        {"Menu", "&How To Play..."},    {"Menu", "&About ..."},
        {"WelcomeDialog", "Computer Player"},
    };
    for (const std::string& language : kLanguages) {
        const QString help = QString::fromUtf8(
            ReadBytes(SourceDir() + "/data/help." + language + ".txt").c_str());
        // The key pairs the context with the source because the same English words may be
        // translated differently in a menu and in a dialog.
        std::map<std::pair<std::string, std::string>, std::string> catalogue;
        for (const Entry& e : ReadCatalogue(language))
            catalogue[{e.context, e.source}] = e.Translation();
        for (const auto& [context, source] : named) {
            // The catalogue is searched with the marks in place and the help without them: "&New
            // Game" is the key, while the help has to contain the translated name as it shows.
            // Dots at the end of a command are part of that name and have to be in the help too.
            const QString name = Visible(QString::fromStdString(catalogue[{context, source}]));
            EXPECT_TRUE(help.contains(name, Qt::CaseInsensitive))
                << language << ": the help does not name \"" << name.toStdString() << "\"";
        }
    }
}

// The desktop menu entry and the software centre's description speak every language.
TEST(CatalogueTest, TheDesktopEntryAndTheMetainfoHaveEveryLanguage) {
    const std::string desktop = ReadBytes(SourceDir() + "/packaging/io.vantaro.Vantaro.desktop");
    const std::string metainfo =
        ReadBytes(SourceDir() + "/packaging/io.vantaro.Vantaro.metainfo.xml");
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    for (const std::string& language : kLanguages) {
        // The newline in front of the key ties the match to the start of a line. Without it
        // "Name[de]=" would also be found inside "GenericName[de]=" and be counted twice. Exactly
        // one match is wanted, so a repeated key fails as a missing one does.
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            EXPECT_EQ(count(desktop, "\n" + std::string(key) + "[" + language + "]="), 1u)
                << language << ": the desktop entry's " << key;
        }
        for (const char* element : {"name", "summary", "p", "caption"}) {
            const std::string tag = "<" + std::string(element);
            // An element without a language is the English one, and each needs a counterpart in
            // this language. One plain paragraph is allowed to have none: with three plain ones,
            // two translated ones are expected. The closing bracket in the searched tag keeps
            // longer element names that start alike out of the count.
            EXPECT_EQ(count(metainfo, tag + " xml:lang=\"" + language + "\">"),
                      count(metainfo, tag + ">") - (std::string(element) == "p" ? 1 : 0))
                << language << ": the metainfo's <" << element << ">";
        }
    }
}

// --- laying the texts out

// A language's catalogue installed for the length of a test; "en" installs none.
class Language {
  public:
    explicit Language(const std::string& code) {
        // Nothing is installed for English, so lookups give back the English text passed in. That
        // makes "en" a usable baseline without a catalogue of its own.
        if (code == "en") return;
        EXPECT_TRUE(translator_.Load(QStringLiteral(VANTARO_CATALOGUES), {code})) << code;
        platform::InstallTranslator(&translator_);
    }
    // The platform is given a pointer to the member, so it has to be cleared before the member
    // goes, and a destructor's body runs before its members are destroyed. Since this clears
    // whatever is installed, two of these objects must not overlap: the first to go would switch
    // off the other's language.
    ~Language() { platform::InstallTranslator(nullptr); }
    platform::DesktopTranslator& Translator() { return translator_; }

  private:
    platform::DesktopTranslator translator_;
};

// A counted text in each language at the counts where plural rules part: the status strip's
// marbles left, as it ends.
TEST(CatalogueTest, CountedTextsTakeTheLanguagesPluralForms) {
    EnsureApplication();
    const std::map<std::string, std::vector<std::string>> expected = {
        {"en", {"0 marbles left.", "1 marble left.", "2 marbles left.", "5 marbles left."}},
        {"de", {"noch 0 Murmeln.", "noch 1 Murmel.", "noch 2 Murmeln.", "noch 5 Murmeln."}},
        {"fr", {"0 bille restante.", "1 bille restante.", "2 billes restantes.",
                "5 billes restantes."}},
        {"es", {"quedan 0 canicas.", "queda 1 canica.", "quedan 2 canicas.",
                "quedan 5 canicas."}},
        {"it", {"restano 0 biglie.", "resta 1 biglia.", "restano 2 biglie.",
                "restano 5 biglie."}},
        // Brazilian usage, as French, takes the singular for 0.
        {"pt_BR", {"resta 0 bolinha.", "resta 1 bolinha.", "restam 2 bolinhas.",
                   "restam 5 bolinhas."}},
    };
    // English is put in front here because the build's list is only of translated languages, yet
    // its singular and plural need checking as well.
    std::vector<std::string> languages = {"en"};
    languages.insert(languages.end(), kLanguages.begin(), kLanguages.end());
    for (const std::string& language : languages) {
        // This has to stop the test rather than just note a failure, because expected.at below
        // would throw for a language without an entry. Adding a language to the build therefore
        // means adding its four endings above.
        ASSERT_TRUE(expected.count(language)) << language << ": no plural forms to expect";
        auto installed = std::make_unique<Language>(language);
        // The positions match those of the endings in the table. The counts 0, 1 and 2 are where
        // these languages differ: French says "0 bille" with the singular where German says "0
        // Murmeln" with the plural.
        const int counts[] = {0, 1, 2, 5};
        for (int i = 0; i < 4; ++i) {
            char text[128];
            // The lookup is given the count to choose a form, and the same count is then printed
            // by that form. Whichever form is chosen is filled with the same four arguments.
            std::snprintf(text, sizeof text,
                          platform::Translate("BoardWords", "%s (%s): score %d, %d marbles left.",
                                              "%s (%s): score %d, %d marble left.", counts[i]),
                          "A", "b", 0, counts[i]);
            const std::string ending = expected.at(language)[static_cast<std::size_t>(i)];
            const std::string told = text;
            // Only the end is compared, since the start holds the name and the score. The smaller
            // of the two lengths is subtracted so that a text shorter than the expected ending is
            // compared whole, instead of the unsigned difference wrapping round.
            EXPECT_EQ(told.substr(told.size() - std::min(told.size(), ending.size())), ending)
                << language << " at " << counts[i] << ": " << told;
        }
    }
}

// Stands in for the game's dialog procedures, so a dialog opened for measuring keeps its
// template's texts and changes only where a test sets an item.
int NoProc(platform::Dialog&, platform::DialogEvent, int) {
    return 0;
}


int LineWidth(const QFontMetrics& metrics, const QString& text) {
    // A text with line breaks is as wide as its widest line. The marks are removed first because
    // they are not drawn and would make a text seem wider than it shows.
    int widest = 0;
    for (const QString& line : Visible(text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int WrappedHeight(const QLabel* label, const QString& text) {
    // The rectangle has the label's real width but a height no text here will reach, so the result
    // is the height the text wants and not one cut to the control. The caller compares it with
    // what the control has.
    return label->fontMetrics()
        .boundingRect(QRect(0, 0, label->contentsRect().width(), 100000),
                      static_cast<int>(Qt::TextWordWrap | label->alignment()), text)
        .height();
}

// Across a control, the room its text has and what the text takes; a wrapping text must
// also fit the control's height.
struct Fit {
    // The zeros are meaningful: a measure that is not set counts as fitting. FitOf leaves the
    // heights at zero for push buttons, group boxes and edit fields, and a kind of widget it does
    // not know fits without any check.
    int need = 0, room = 0;
    int needHigh = 0, roomHigh = 0;
    bool Fits() const { return need <= room && needHigh <= roomHigh; }
};

Fit FitOf(QWidget* widget) {
    Fit fit;
    // Each branch asks the widget's own style how much of the control is left for text, so the
    // answer follows the style the dialogs are drawn with. The widget has to be laid out already,
    // which Open sees to.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        option.text = button->text();
        // A style may reserve a border around buttons that can become the default one, which
        // narrows their contents. The option has to say which kind this is, or the room would be
        // measured for the wrong one.
        option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                : QStyleOptionButton::None;
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The label keeps clear of the frame by the button's own margin on either side.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        fit.need = LineWidth(button->fontMetrics(), button->text());
        fit.room = contents.width() - margin;
    } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
        auto* button = static_cast<QAbstractButton*>(widget);
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        option.text = button->text();
        const bool check = qobject_cast<QCheckBox*>(widget) != nullptr;
        const QRect contents = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        fit.need = LineWidth(button->fontMetrics(), button->text());
        // Room runs from where the style starts the label, after the indicator and its gap, to the
        // control's right edge. In a control 120 wide whose contents start at 20, the text may
        // take 100.
        fit.room = button->width() - contents.left();
        fit.needHigh = button->fontMetrics().height();
        fit.roomHigh = button->height();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.rect = group->rect();
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        // The title stays as far from the frame's right end as it starts from its left.
        fit.need = label.left() + LineWidth(group->fontMetrics(), group->title()) + label.left();
        fit.room = group->width();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        const int room = label->contentsRect().width();
        fit.room = room;
        // Both measures are needed. Wrapping breaks only between words, so one overlong word runs
        // out at the side without adding a line, while many short words stay narrow but can run
        // out at the bottom.
        if (label->wordWrap()) {
            // No word wider than the control, and every line within its height.
            for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+"))))
                fit.need = std::max(fit.need, label->fontMetrics().horizontalAdvance(word));
            fit.needHigh = WrappedHeight(label, label->text());
            fit.roomHigh = label->contentsRect().height();
        } else {
            fit.need = LineWidth(label->fontMetrics(), label->text());
            fit.needHigh = label->fontMetrics().height();
            fit.roomHigh = label->height();
        }
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        option.lineWidth = field->hasFrame()
                               ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option,
                                                             field)
                               : 0;
        const QRect contents =
            field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        constexpr int QtSideMargin = 2, Caret = 1;
        // The raw text is measured here, marks included, because an edit field shows "&" as an
        // ordinary character.
        fit.need = field->fontMetrics().horizontalAdvance(field->text());
        // QLineEdit keeps a small margin of its own inside the contents rectangle, and the caret
        // needs a pixel after the last letter. Contents 100 wide therefore leave 100 - 4 - 1 = 95
        // for the text.
        fit.room = contents.width() - 2 * QtSideMargin - Caret;
    }
    return fit;
}

std::string Describe(const std::string& language, int dialog, const QString& text, const Fit& fit) {
    std::ostringstream out;
    out << language << ", dialog " << dialog << ": \"" << text.toStdString() << "\" needs "
        << fit.need << " x " << fit.needHigh << " px, has " << fit.room << " x " << fit.roomHigh;
    return out.str();
}

QString TextOfWidget(QWidget* widget) {
    // This single cast covers push buttons, check boxes and radio buttons, as all three derive
    // from QAbstractButton.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text();
    return {};
}

// A format filled in as the game fills the English one, `english`: names for its strings (the
// first one; the colour word for a second), the sinkhole bounds for its numbers. The format
// may take the arguments in its own order ("%2$d ... %1$s").
std::string Fill(const std::string& format, const std::string& english, const std::string& name,
                 const std::string& word) {
    // Each conversion's end and, when numbered, its argument.
    const auto next = [](const std::string& text, std::size_t i, int& number) {
        // Returns the index of the conversion's letter. For "%2$d" the digits end at the dollar
        // sign, so the number is 2 and the index is that of "d". For "%05d" no dollar sign
        // follows, so the scan goes back and skips the digits as flags and width, and the number
        // stays 0. A text that breaks off inside a conversion gives its own size, which both
        // callers test for.
        std::size_t end = i + 1, digits = end;
        number = 0;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (end < text.size() && text[end] == '$' && end > digits) {
            number = std::stoi(text.substr(digits, end - digits));
            digits = ++end;
        } else {
            end = digits;
        }
        while (end < text.size() && std::strchr(".0123456789", text[end])) ++end;
        return end;
    };
    // The arguments are worked out from the English text alone, because the game passes them in
    // that order whatever the translation does. "%s took %d of %d" gives the name, "0" and "50".
    std::vector<std::string> values;  // the English text's arguments, in its order
    int strings = 0, numbers = 0;
    for (std::size_t i = 0; i < english.size(); ++i) {
        if (english[i] != '%') continue;
        int number;
        const std::size_t end = next(english, i, number);
        if (end >= english.size()) break;
        if (english[end] == 's') values.push_back(strings++ == 0 ? name : word);
        if (english[end] == 'd') values.push_back(numbers++ == 0 ? "0" : "50");
        // Jumping to the conversion's letter also steps over the second sign of "%%", which would
        // otherwise be taken for the start of another conversion.
        i = end;
    }
    std::string out;
    std::size_t taken = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        int number;
        const std::size_t end = next(format, i, number);
        if (end >= format.size()) break;
        if (format[end] == '%') {
            out += '%';
        } else {
            // A numbered conversion picks its argument directly, counting from one, and an
            // unnumbered one takes the next in line. With the values "Ann" and "0", the format
            // "%2$d: %1$s" gives "0: Ann". An index beyond the values adds nothing, so a faulty
            // format shows up as a gap instead of a read past the end.
            const std::size_t index = number > 0 ? static_cast<std::size_t>(number - 1) : taken++;
            if (index < values.size()) out += values[index];
        }
        i = end;
    }
    return out;
}

class LayoutTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        // The order matters. Qt needs its application object before any widget exists, and the
        // machine has to be installed before dialogs are opened on it. The language comes last
        // here but still before a test opens anything, so the dialogs are built with its texts.
        EnsureApplication();
        machine_ = std::make_unique<platform::DesktopMachine>();
        platform::Install(machine_.get());
        platform::InstallWindowSystem(machine_.get());
        machine_->SetImageSource(platform::ImageSource{nullptr, nullptr});
        language_ = std::make_unique<Language>(GetParam());
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp. The platform holds plain pointers to the
        // translator and the machine, so each is uninstalled before the object behind it is
        // destroyed.
        language_.reset();
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
        machine_.reset();
    }

    // The dialog as the player sees it open, its style applied.
    std::unique_ptr<platform::DesktopDialog> Open(int number) {
        auto dialog = std::make_unique<platform::DesktopDialog>(
            machine_.get(), *resources::Dialog(number), nullptr, 100, NoProc);
        dialog->show();
        // Showing a dialog only queues part of the work. Running the pending events lets layout
        // and style settle, so that the sizes FitOf reads are the ones the player would see.
        QCoreApplication::processEvents();
        return dialog;
    }

    // The text as it fits in the control, checked against what the English one needs in the
    // same control: a translated message may take no more room than the control has, or than
    // the English takes where that already takes more (a long path, a long name). The English
    // texts are the ones the game has always shown, so they pass as they are.
    void ExpectFits(platform::DesktopDialog& dialog, int control, const std::string& shown,
                    const std::string& english) {
        // The same widget is measured twice, first with the English text and then with the shown
        // one, which is left in place afterwards. If the control has 200 pixels and the English
        // needs 230, a translation needing 225 passes and one needing 235 fails. When the test
        // runs for English both texts are the same, so it passes by construction.
        QWidget* widget = dialog.Item(control);
        dialog.SetItemText(control, english.c_str());
        const Fit base = FitOf(widget);
        dialog.SetItemText(control, shown.c_str());
        Fit fit = FitOf(widget);
        fit.room = std::max(fit.room, base.need);
        fit.roomHigh = std::max(fit.roomHigh, base.needHigh);
        EXPECT_TRUE(fit.Fits()) << Describe(GetParam(), dialog.Template().number,
                                            QString::fromStdString(shown), fit);
    }

    std::unique_ptr<platform::DesktopMachine> machine_;
    std::unique_ptr<Language> language_;
};

TEST_P(LayoutTest, EveryTemplateTextFitsItsControlAndNoMnemonicRepeats) {
    for (int number : kDialogs) {
        auto dialog = Open(number);
        const platform::DialogTemplate& t = dialog->Template();
        // The caption leaves room for the title bar's buttons.
        EXPECT_LE(dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) + 48,
                  dialog->width())
            << GetParam() << ": caption " << dialog->windowTitle().toStdString();
        // Started afresh for each dialog, since a mnemonic only has to be unique among the
        // controls that are on screen together.
        std::map<QChar, std::string> mnemonics;
        for (int i = 0; i < t.controlCount; ++i) {
            const platform::ControlTemplate& c = t.controls[i];
            // Controls such as empty fields have nothing to measure and no mnemonic. The index i
            // is the control's place in the template, which WidgetOf takes, whereas Item in
            // ExpectFits goes by the control's identifier.
            if (c.text[0] == 0) continue;
            QWidget* widget = dialog->WidgetOf(i);
            const QString text = TextOfWidget(widget);
            const Fit fit = FitOf(widget);
            EXPECT_TRUE(fit.Fits()) << Describe(GetParam(), number, text, fit);
            for (QChar m : QString::fromStdString(Mnemonics(text.toStdString()))) {
                // Alt with a letter works the same in either case, so "&New" and "ope&n" would
                // clash. Folding to lower case makes them meet under one key.
                const QChar key = m.toLower();
                EXPECT_EQ(mnemonics.count(key), 0u)
                    << GetParam() << ", dialog " << number << ": mnemonic " << m.toLatin1()
                    << " of \"" << text.toStdString() << "\" is also \"" << mnemonics[key] << "\"";
                mnemonics[key] = text.toStdString();
            }
        }
    }
}

// The texts the game puts in the message box, the roll dialog and the welcome dialog's fields.
TEST_P(LayoutTest, EveryFilledInTextFitsItsControl) {
    const std::string language = GetParam();
    const auto tr = [](const std::string& context, const std::string& source) {
        return std::string(platform::Translate(context.c_str(), source.c_str()));
    };
    // Each name is kept in both forms so that the English measurement uses the English name.
    // Comparing a translated sentence with an English one that held the translated name would
    // shift the baseline.
    std::vector<std::pair<std::string, std::string>> names;  // shown, English
    for (const std::string& name : SourcesOf("PlayerNames"))
        names.emplace_back(tr("PlayerNames", name), name);
    names.emplace_back("Alexandrina M.", "Alexandrina M.");  // the longest a name can be

    auto message = Open(DialogMessage);
    for (const char* context : {"Messages", "Errors", "Launcher"}) {
        for (const std::string& format : SourcesOf(context)) {
            if (format == "gold" || format == "teal") continue;  // filled into another text
            for (const auto& [name, english] : names) {
                const std::string path = "/home/player/.local/share/vantaro";
                // The launcher's texts take a directory where the others take a player's name, so
                // both the translated and the English fill get the same long path. The name is
                // then unused, and the check merely repeats for each one.
                const bool launcher = std::strcmp(context, "Launcher") == 0;
                ExpectFits(*message, MessageText,
                           Fill(tr(context, format), format, launcher ? path : name,
                                tr("Messages", "teal")),
                           Fill(format, format, launcher ? path : english, "teal"));
            }
        }
    }
    for (const std::string& button : SourcesOf("MessageBox")) {
        if (button == "Vantaro") continue;  // the caption
        // All the labels are measured in the first button, whichever button the game would show
        // them on.
        ExpectFits(*message, MessageFirst, tr("MessageBox", button), button);
    }

    auto roll = Open(DialogRoll);
    for (const auto& [name, english] : names) {
        const std::string won = "%s has won the roll.";
        // The sentence has a single string to fill, so the colour word is never used and can be
        // left empty.
        ExpectFits(*roll, RollResult, Fill(tr("RollDialog", won), won, name, ""),
                   Fill(won, won, english, ""));
        ExpectFits(*roll, RollGoldName, name, english);
    }

    auto welcome = Open(DialogWelcome);
    for (const auto& [name, english] : names) ExpectFits(*welcome, WelcomeTealName, name, english);
}

TEST_P(LayoutTest, MenuBarKeepsOneRowAndNoMenuRepeatsAMnemonic) {
    platform::MainWindowSpec spec{};
    spec.caption = "Vantaro";
    spec.clientWidth = platform::WindowWidth;
    spec.clientHeight = platform::WindowHeight;
    spec.menu = resources::Menu(MenuMain);
    spec.handler = [](const platform::WindowMessage&) { return 1; };
    // The test must stop here if there is no window, because everything below works on the menu
    // bar inside it. The bar and its actions belong to that window and must not be used after
    // DestroyMainWindow.
    ASSERT_EQ(machine_->CreateMainWindow(spec), 1);
    machine_->ShowMainWindow();
    auto* bar = machine_->MainWidget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);

    // Held in a std::function, since a lambda assigned to auto could not call itself by name for
    // the submenus. The map of letters is local to each call, so an entry may share its letter
    // with one in another menu but not with a neighbour.
    std::function<void(const QList<QAction*>&, const std::string&)> check =
        [&](const QList<QAction*>& actions, const std::string& where) {
            std::map<QChar, std::string> seen;
            for (QAction* action : actions) {
                const std::string text = action->text().toStdString();
                for (QChar m : QString::fromStdString(Mnemonics(text))) {
                    const QChar key = m.toLower();
                    EXPECT_EQ(seen.count(key), 0u)
                        << GetParam() << ", " << where << ": \"" << text << "\" and \""
                        << seen[key] << "\" share a mnemonic";
                    seen[key] = text;
                }
                // Beyond having no clashes, each entry needs exactly one mnemonic so that the
                // whole menu can be worked from the keyboard. Separators must have none.
                EXPECT_EQ(Mnemonics(text).size(), action->isSeparator() ? 0u : 1u)
                    << GetParam() << ", " << where << ": \"" << text << "\"";
                if (action->menu()) check(action->menu()->actions(), text);
            }
        };
    check(bar->actions(), "the menu bar");

    // A menu bar too narrow for its titles moves the rest to a second row, where their top is
    // lower. Comparing each top with the first one's finds this without knowing the row's height.
    const int row = bar->actionGeometry(bar->actions().first()).top();
    for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        EXPECT_EQ(place.top(), row) << GetParam() << ": the menu bar wraps at \""
                                    << action->text().toStdString() << "\"";
        EXPECT_LE(place.right(), bar->width()) << GetParam();
    }
    machine_->DestroyMainWindow();
}

std::vector<std::string> EnglishAndTheGamesLanguages() {
    // English runs as a case of its own, which shows whether the templates fit before any
    // translation comes into play.
    std::vector<std::string> languages = {"en"};
    languages.insert(languages.end(), kLanguages.begin(), kLanguages.end());
    return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest,
                         ::testing::ValuesIn(EnglishAndTheGamesLanguages()));

// Every text of every template and of the menu is in every catalogue, under the context that
// the desktop machine looks it up in.
TEST(CatalogueTest, EveryTemplateTextIsTranslated) {
    EnsureApplication();
    for (const std::string& language : kLanguages) {
        Language installed(language);
        // Find is asked directly because it answers null for a text the catalogue lacks. Going
        // through Translate would hide the gap, as an untranslated text would simply show in
        // English.
        platform::Translator& t = installed.Translator();
        for (int number : kDialogs) {
            const platform::DialogTemplate* d = resources::Dialog(number);
            // The context is used in each lookup that follows for this dialog, so without one the
            // test stops instead of passing null on.
            ASSERT_NE(d->context, nullptr);
            EXPECT_NE(t.Find(d->context, d->caption), nullptr) << language << " " << d->caption;
            for (int i = 0; i < d->controlCount; ++i) {
                const char* text = d->controls[i].text;
                if (text[0] != 0) {
                    EXPECT_NE(t.Find(d->context, text), nullptr) << language << " " << text;
                }
            }
        }
        const platform::MenuTemplate* menu = resources::Menu(MenuMain);
        for (int i = 0; i < menu->entryCount; ++i) {
            const char* text = menu->entries[i].text;
            if (text[0] != 0) {
                EXPECT_NE(t.Find(menu->context, text), nullptr) << language << " " << text;
            }
        }
        // The errors are looked up by the English text that ErrorText gives for each number. An
        // error numbered above 8 would need this bound raised to be covered.
        for (int number = 1; number <= 8; ++number) {
            EXPECT_NE(t.Find("Errors", ErrorText(number)), nullptr) << language << " " << number;
        }
    }
}

// What assistive technology reads, in German: the cells, the places and the status strip.
TEST(SpokenWordsTest, TheBoardReadsInThePlayersLanguage) {
    EnsureApplication();
    Language german("de");
    // Reset after German is installed and before the game starts. No name is set by the test, so
    // the "Spieler 1" and "Spieler 2" expected below are the built-in names in German.
    seam::Reset();
    ResetSettings();
    StartNewGame();
    char text[256];
    CellWords(0, 0, text, sizeof text);
    EXPECT_STREQ(text, "Goldene Murmel");
    // Rows are passed counting from zero and told from one, so 3 is read as "Reihe 4". The last
    // column of the table is teal's gutter, and a column of the field is told by the number
    // passed, so 5 stays "Spalte 5".
    PlaceWords(3, platform::BoardTableColumns - 1, text, sizeof text);
    EXPECT_STREQ(text, "Rinne Türkis, Reihe 4");
    PlaceWords(3, 5, text, sizeof text);
    EXPECT_STREQ(text, "Spalte 5, Reihe 4");
    StatusWords(text, sizeof text);
    const std::string status =
        "Spieler 1 (Gold): 0 Punkte, noch 10 Murmeln. Spieler 2 (Türkis): 0 Punkte, noch 10 "
        "Murmeln.";
    // Only the beginning is compared, because the strip goes on after the two players with whose
    // turn it is.
    EXPECT_EQ(std::string(text).substr(0, status.size()), status);
    ResetSettings();
}

// A kept game that cannot be continued is refused with its reason in the player's language,
// and a replayed game's date is written as the locale writes dates.
TEST(SpokenWordsTest, AKeptGamesReasonAndAReplaysDateAreInThePlayersLanguage) {
    EnsureApplication();
    Language german("de");
    TempDir state("kept-reasons");
    const char* const before = std::getenv("XDG_STATE_HOME");
    // The value is copied before setenv replaces it, since the pointer from getenv may no longer
    // lead to the old text afterwards. Later the pointer is only compared with null, to tell a
    // variable that was unset from one that was empty.
    const std::string saved = before != nullptr ? before : "";
    // Points the game at a temporary directory, so the files written below are the ones it reads
    // and the player's own kept game is left alone.
    setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"hello\n", "Die Datei ist keine Vantaro-Spielaufzeichnung"},
        {"vantaro-record 1\ndate 2026", "Die Datei bricht mitten in Zeile 2 ab"},
        {"vantaro-record 1\ndate yesterday\n", "Zeile 2 ist beschädigt"},
    };
    // The three files fail at different stages: the first has no record header, the second stops
    // without ending its second line, and the third has a complete second line whose date cannot
    // be read. Each overwrites the one before it.
    for (const auto& c : cases) {
        std::filesystem::create_directories(state.Path() / "vantaro");
        state.WriteFile("vantaro/current.vrec", c.text);
        record::Record kept;
        std::string why, detail;
        EXPECT_EQ(ReadKeptGame(kept, why, &detail), -1) << c.text;
        EXPECT_EQ(why, c.reason) << detail;
        EXPECT_NE(detail, why);  // the English for the developer
    }
    if (before != nullptr) {
        setenv("XDG_STATE_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_STATE_HOME");
    }

    // The desktop's date format is installed just for this one call and taken out again, so other
    // tests are not affected by it.
    platform::InstallDateTimeFormat(platform::DesktopDateTime);
    const std::string date = platform::DateTimeText(record::DateSeconds("2026-12-31T10:30:00Z"));
    platform::InstallDateTimeFormat(nullptr);
    EXPECT_EQ(date.find("2026-12-31"), std::string::npos) << date;
    // The test does not fix the locale's order of day, month and year. It only asks that the ISO
    // form is gone and the day is there. With the time at 10:30 UTC the day stays the 31st in
    // zones from ten and a half hours behind to more than thirteen ahead.
    EXPECT_NE(date.find("31"), std::string::npos) << date;
}

// A move as it is told, in French: whole sentences, and the captured marbles' cells listed with
// the language's own punctuation.
TEST(SpokenWordsTest, AMoveIsToldWithTheLanguagesOwnPunctuation) {
    EnsureApplication();
    Language french("fr");
    platform::HeadlessMachine machine;
    platform::Install(&machine);
    seam::Reset();
    ResetSettings();
    SetPlayerName(SideGold, "Goldie");
    WireAnnouncer();
    // In the second row gold stands on field column 1, teal on 2 to 4 and a token on 7, all
    // counted from zero. A die of 6 takes gold from 1 to 7 over the three teal marbles. They are
    // told counting from one, hence columns 2, 8 and 3 to 5 in row 5. The gold gutter is empty in
    // the first row, and there the new marble goes.
    LoadRows({{0, ". ............... T"}, {4, "G .GTTT..*....... ."}});
    gGameState.currentPlayer = SideGold;
    // Marking one die as used leaves the 6 as the only move to play.
    SetDice(UsedDie, 6);
    seam::NoteGameSetUp();
    // Setting up the game may itself be announced. Clearing the list makes the first announcement
    // below the one for the move.
    machine.ClearAnnouncements();
    ExecuteMove(AreaField, 1, 4, 7, 4);
    ASSERT_FALSE(machine.Announcements().empty());
    EXPECT_EQ(
        machine.Announcements().front(),
        "Goldie joue de la colonne 2, rangée 5, vers la colonne 8, rangée 5. Prend 3 billes "
        "turquoise en colonne 3, rangée 5\u00a0; colonne 4, rangée 5 et colonne 5, rangée 5. "
        "Ramasse un jeton, 50 points\u00a0: une nouvelle bille dans la rigole d'Or, rangée 1.");
    // The machine is a local object, so the platform has to let go of it before the function ends.
    // The resets keep the names and hooks set here out of later tests.
    platform::Install(nullptr);
    seam::Reset();
    ResetSettings();
}

// The computer under its own name is told as the language says it where it acts, in the
// announcements, the game-over question and whose turn it is, and its side's words in the
// status strip do not say "computer" twice.
TEST(SpokenWordsTest, TheComputerActsWithTheLanguagesArticle) {
    struct Case {
        // For each language: the announcement of a roll, the game-over question, and the two parts
        // of the status strip that say whose turn it is and how the computer's side stands.
        const char* language;
        const char* rolls;
        const char* won;
        const char* toMove;
        const char* side;
    };
    const Case cases[] = {
        {"de", "Der Computer (Türkis) würfelt 2 und 5.",
         "Der Computer hat das Spiel gewonnen! Möchten Sie noch einmal spielen?",
         "Der Computer ist am Zug.", "Computer (Türkis): 0 Punkte, noch 10 Murmeln."},
        // Where the computer is not the subject the language writes the whole sentence.
        {"fr", "L'ordinateur (Turquoise) obtient 2 et 5.",
         "L'ordinateur a gagné la partie\u00a0! Voulez-vous rejouer\u00a0?",
         "À l'ordinateur de jouer.",
         "Ordinateur (Turquoise)\u00a0: 0 points, 10 billes restantes."},
    };
    EnsureApplication();
    platform::HeadlessMachine machine;
    platform::Install(&machine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language language(c.language);
        // Each round starts from a clean state, as the settings and the game of the previous
        // language would otherwise carry over into this one.
        seam::Reset();
        ResetSettings();
        gSettings.ComputerPlayer = 1;
        // The name is the language's own word for the computer, "Ordinateur" in French. Together
        // with the computer setting above, it is what the sentences with an article are expected
        // for; the end of the test shows that the name alone is not enough.
        SetPlayerName(SideTeal, platform::Translate("PlayerNames", "Computer"));
        WireAnnouncer();
        StartNewGame();
        gGameState.currentPlayer = SideTeal;
        // The dice are set and the roll reported by hand, so that the announcement has known
        // numbers. It comes after StartNewGame and the choice of teal, which it depends on.
        SetDice(2, 5);
        machine.ClearAnnouncements();
        seam::NoteDiceRolled();
        ASSERT_FALSE(machine.Announcements().empty());
        EXPECT_EQ(machine.Announcements().front(), c.rolls);
        EXPECT_STREQ(PlayAgainMessage(SideTeal).text, c.won);
        char text[256];
        StatusWords(text, sizeof text);
        EXPECT_NE(std::string(text).find(c.side), std::string::npos) << text;
        EXPECT_NE(std::string(text).find(c.toMove), std::string::npos) << text;
    }
    // A player who is not the computer keeps the name as it is.
    Language german("de");
    // The game from the last round goes on, with teal still to move and the dice still at 2 and 5.
    // The setting, the name and the language change, so the missing article below comes from the
    // player no longer being the computer.
    gSettings.ComputerPlayer = 0;
    SetPlayerName(SideTeal, "Computer");
    machine.ClearAnnouncements();
    seam::NoteDiceRolled();
    EXPECT_EQ(machine.Announcements().front(), "Computer (Türkis) würfelt 2 und 5.");
    EXPECT_STREQ(PlayAgainMessage(SideTeal).text,
                 "Computer hat das Spiel gewonnen! Möchten Sie noch einmal spielen?");
    char text[256];
    StatusWords(text, sizeof text);
    // The full stop and space before the name are part of the search: they show that no article
    // stands in front of it.
    EXPECT_NE(std::string(text).find(". Computer ist am Zug."), std::string::npos) << text;
    platform::Install(nullptr);
    seam::Reset();
    ResetSettings();
}

// --- Help › Keys and Commands in every language

// The layout test's desktop and language, and a driver for the dialog.
class KeysAndCommandsTest : public LayoutTest {
  protected:
    void SetUp() override {
        // The base class has to run first, because the driver is built on the machine it creates.
        // TearDown drops the driver before that machine goes.
        LayoutTest::SetUp();
        driver_ = std::make_unique<DialogDriver>(*machine_);
    }
    void TearDown() override {
        driver_.reset();
        LayoutTest::TearDown();
    }

    std::unique_ptr<DialogDriver> driver_;
};

// It names every command of the View and Game menus as the menu names it, with every key the
// menu gives it as the language names that key ("Strg+Z").
TEST_P(KeysAndCommandsTest, NamesEveryViewAndGameCommandWithItsKeys) {
    std::string shown;
    // The step is queued before the dialog is opened, since KeysDialog returns only after the
    // dialog is closed. The step copies out the text while the dialog exists and then closes it.
    driver_->Then(DialogKeys, [&](platform::DesktopDialog& keys) {
        shown = TextOf(keys, HelpField);
        Click(keys, HelpClose);
    });
    EXPECT_EQ(KeysDialog(), HelpClose);
    // No step left over means that the dialog really opened and the text was taken from it.
    EXPECT_EQ(driver_->StepsLeft(), 0);
    const QString text = QString::fromStdString(shown);
    // The names of keys, such as "Strg" for "Ctrl", come from Qt's own translations. Where those
    // are not loaded the keys are not compared, but the commands' names still are.
    const bool keyNames = GetParam() == "en" || language_->Translator().QtLoaded();
    const platform::MenuTemplate* menu = resources::Menu(MenuMain);
    bool inside = false;
    int named = 0;
    for (int i = 0; i < menu->entryCount; ++i) {
        const platform::MenuEntry& e = menu->entries[i];
        if (e.level == 0) {
            // Entries at level 0 are the titles in the menu bar, and the entries after one belong
            // to it until the next title. The comparison uses the template's English text with its
            // marks, so it holds in any language.
            inside = std::strcmp(e.text, "&View") == 0 || std::strcmp(e.text, "&Game") == 0;
            continue;
        }
        if (!inside || e.kind == platform::MenuEntryKind::Separator) continue;
        const QString name = Visible(QString::fromUtf8(platform::Translate("Menu", e.text)));
        EXPECT_TRUE(text.contains(name)) << GetParam() << ": \"" << name.toStdString() << "\"";
        ++named;
        if (e.keys == nullptr || !keyNames) continue;
        // An entry may list several keys separated by "; ". They are stored in Qt's portable
        // spelling and converted to the form shown to the player, so "Ctrl+Z" is looked for as
        // "Strg+Z" in German.
        for (const QString& key : QString::fromUtf8(e.keys).split(QStringLiteral("; "))) {
            const QString shownKey = QKeySequence(key, QKeySequence::PortableText)
                                         .toString(QKeySequence::NativeText);
            EXPECT_TRUE(text.contains(shownKey))
                << GetParam() << ": " << name.toStdString() << " " << shownKey.toStdString();
        }
    }
    // Guards against a test that checks nothing: if the two titles above no longer matched the
    // template, no command would be visited and the loop would pass.
    EXPECT_GE(named, 10);
}

INSTANTIATE_TEST_SUITE_P(Languages, KeysAndCommandsTest,
                         ::testing::ValuesIn(EnglishAndTheGamesLanguages()));

// --- the game in French

int NoSave() {
    // Reports success without writing, so the tests leave no settings file behind.
    return 1;
}

class InFrenchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        directory_ = std::make_unique<ScratchWorkingDirectory>("language");
        machine_ = std::make_unique<platform::DesktopMachine>();
        platform::Install(machine_.get());
        platform::InstallWindowSystem(machine_.get());
        driver_ = std::make_unique<DialogDriver>(*machine_);
        // French is installed before the settings are reset and the shell is wired, which is why
        // the built-in names are already French when a test begins.
        language_ = std::make_unique<Language>("fr");
        ResetSettings();
        seam::Reset();
        WireShell();
        // Set after both the reset and the wiring, so that neither can put another function in its
        // place.
        seam::gTable.SaveSettings = NoSave;
    }
    void TearDown() override {
        // A step still queued means that a dialog the test expected never opened, and the checks
        // inside that step never ran.
        EXPECT_EQ(driver_->StepsLeft(), 0) << "not every scripted step was reached";
        driver_.reset();
        language_.reset();
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
        machine_.reset();
        directory_.reset();
        seam::Reset();
        ResetSettings();
    }

    std::unique_ptr<ScratchWorkingDirectory> directory_;
    std::unique_ptr<platform::DesktopMachine> machine_;
    std::unique_ptr<DialogDriver> driver_;
    std::unique_ptr<Language> language_;
};

TEST_F(InFrenchTest, HelpShowsTheFrenchFileWhereThereIsOne) {
    // The French help is shown whole where it is longer than the English may be.
    std::string french = "Règles.";
    while (french.size() <= static_cast<std::size_t>(HelpTextBytes)) french += " Règles.";
    directory_->WriteFile("help.txt", "Rules.");
    directory_->WriteFile("help.fr.txt", french);
    // The first round finds the French file, which is removed at the end of the round, so the
    // second falls back to the English one. The dialog's own title and button stay French in both.
    // Removing the missing file again in the second round does no harm, as remove just reports
    // that there was nothing.
    for (const std::string& expected : {french, std::string("Rules.")}) {
        driver_->Then(DialogHelp, [&](platform::DesktopDialog& help) {
            EXPECT_EQ(TextOf(help, HelpField), expected);
            EXPECT_EQ(help.windowTitle(), QStringLiteral("Aide"));
            EXPECT_EQ(TextOf(help, HelpClose), "Fermer");
            Click(help, HelpClose);
        });
        EXPECT_EQ(HelpDialog(OwnerNone), HelpClose);
        std::filesystem::remove(*directory_ / "help.fr.txt");
    }
}

// An edit field's context menu is Qt's own: it speaks French where Qt's translations are there.
TEST_F(InFrenchTest, QtsOwnTextsFollowWhereQtHasThem) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_fr.qm")))
        GTEST_SKIP() << "Qt's own translations are not installed";
    // The text is looked up under a Qt class as its context, not one of the game's, so it comes
    // out in French only if Qt's catalogue was loaded along with the game's.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Annuler"));
}

TEST_F(InFrenchTest, MessagesErrorsAndNamesAreFrench) {
    driver_->Then(DialogMessage, [](platform::DesktopDialog& box) {
        EXPECT_EQ(TextOf(box, MessageText), "Fichier d'aide introuvable.");
        // A box with a single button uses the second button for it, so that is the one to read and
        // click.
        EXPECT_EQ(TextOf(box, MessageSecond), "OK");
        Click(box, MessageSecond);
    });
    ReportError(ErrorHelpFileMissing, OwnerNone);

    driver_->Then(DialogMessage, [](platform::DesktopDialog& box) {
        EXPECT_EQ(TextOf(box, MessageText), "Voulez-vous vraiment quitter\u00a0?");
        EXPECT_EQ(TextOf(box, MessageFirst), "Quitter");
        EXPECT_EQ(TextOf(box, MessageSecond), "Annuler");
        Click(box, MessageSecond);
    });
    // The result 2 stands for the second button, here "Annuler", so the player stays in the game.
    EXPECT_EQ(AskToExit(OwnerNone), 2);

    // The launcher's reason, its path filled into the French text.
    driver_->Then(DialogMessage, [](platform::DesktopDialog& box) {
        EXPECT_EQ(TextOf(box, MessageText), "Impossible de créer le dossier du jeu /nulle/part.");
        Click(box, MessageSecond);
    });
    // The same failure is reported twice: in French in the box for the player, and in English on
    // the error stream. The capture has to begin before the call that writes.
    testing::internal::CaptureStderr();
    ShowStartError("Cannot make the game's directory %s.", "/nulle/part");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vantaro: Cannot make the game's directory /nulle/part.\n");

    // The built-in names become French; a name of the player's own stays.
    EXPECT_STREQ(gSettings.PlayerName[0], "Joueur 1");
    // The English built-in name is put back on purpose, as settings kept from an English game
    // would hold it. It is recognised and replaced, while "Aline" matches no built-in name and is
    // left alone.
    SetPlayerName(SideGold, "Player 1");
    SetPlayerName(SideTeal, "Aline");
    LocaliseDefaultNames();
    EXPECT_STREQ(gSettings.PlayerName[0], "Joueur 1");
    EXPECT_STREQ(gSettings.PlayerName[1], "Aline");

    gSettings.ComputerPlayer = 1;
    driver_->Then(DialogWelcome, [](platform::DesktopDialog& welcome) {
        // With the computer playing teal, the field offers the computer's French name although the
        // setting still holds "Aline". Pressing play then stores the field's text, as the last
        // check shows.
        EXPECT_EQ(TextOf(welcome, WelcomeTealName), "Ordinateur");
        EXPECT_EQ(TextOf(welcome, WelcomePlay), "Jouer");
        Click(welcome, WelcomePlay);
    });
    EXPECT_EQ(WelcomeDialog(), WelcomePlay);
    EXPECT_STREQ(gSettings.PlayerName[1], "Ordinateur");
}

}  // namespace
