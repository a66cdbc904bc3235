// The dialogs and the message box on the desktop machine (Qt's offscreen platform): what they
// show, what each answer returns, and what they store.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_dialog.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "rules/errors.h"
#include "rules/game_state.h"
#include "rules/seam.h"
#include "settings/settings.h"
#include "shell/shell.h"
#include "shell_support.h"

namespace {

// The tests answer modal dialogs by script: Driver().Then queues a step for a dialog number, and
// the call that opens the dialog runs the step while it waits for an answer. Steps must therefore
// be queued first, in the order the dialogs will come up, and the last one has to end the dialog
// so that the call returns. The result, gSettings and the three recorders below are then checked.
// The fixture gives every test a scratch directory, a new desktop machine, reset settings and a
// seam table whose save and sound entries lead to the recorders.
int gSaves = 0;
// Kept apart from gSaves because "Play" on the welcome dialog goes through SaveChosenSettings,
// while OK in the options and a confirmed exit go through SaveSettings.
int gChosen = 0;
// Holds the sounds in the order played, so comparing it with a one-element vector also proves that
// no other sound was played.
std::vector<int> gSounds;

// Takes the place of SaveSettings in the seam table: the call is counted and reported as a
// success, and nothing is stored.
int CountSave() {
    ++gSaves;
    return 1;
}
int CountChosen() {
    ++gChosen;
    return 1;
}
int NoteSound(int sound) {
    gSounds.push_back(sound);
    return 1;
}

// Each test gets its own instance, but the recorders, gSettings and the seam table are globals, so
// SetUp has to bring them back to a known state.
class DialogTest : public ::testing::Test {
  protected:
    // The order matters. The application object must exist before any widget, the machine must be
    // installed before the shell can open a dialog on it, and the driver is built on that machine.
    // The counters are cleared last, so nothing counted during the wiring leaks into the test.
    void SetUp() override {
        EnsureApplication();
        directory_ = std::make_unique<ScratchWorkingDirectory>("shell");
        machine_ = std::make_unique<platform::DesktopMachine>();
        platform::Install(machine_.get());
        platform::InstallWindowSystem(machine_.get());
        driver_ = std::make_unique<DialogDriver>(*machine_);
        ResetSettings();
        seam::Reset();
        WireShell();
        // The recorders go in after WireShell; put in before it, they could be overwritten by the
        // shell's own entries.
        seam::gTable.SaveSettings = CountSave;
        seam::gTable.SaveChosenSettings = CountChosen;
        seam::gTable.PlaySoundEffect = NoteSound;
        gSaves = 0;
        gChosen = 0;
        gSounds.clear();
    }
    // Takes things down in the reverse order. The steps are counted while the driver still exists,
    // the driver goes before the machine it was built on, and the platform pointers are cleared
    // before the machine is destroyed so that they never point at a dead object.
    void TearDown() override {
        // A step left over means that a dialog the test expected never came up, which the result
        // alone might not show.
        EXPECT_EQ(driver_->StepsLeft(), 0) << "not every scripted step was reached";
        driver_.reset();
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
        machine_.reset();
        directory_.reset();
        seam::Reset();
    }

    DialogDriver& Driver() { return *driver_; }
    const ScratchWorkingDirectory& Directory() const { return *directory_; }

  private:
    // Members are destroyed in reverse order of declaration, so even without TearDown the driver
    // would go first, then the machine, then the directory.
    std::unique_ptr<ScratchWorkingDirectory> directory_;
    std::unique_ptr<platform::DesktopMachine> machine_;
    std::unique_ptr<DialogDriver> driver_;
};

// --- The message box

enum class Answer { LeftButton, RightButton, Enter, Escape, CloseBox };

struct MessageCase {
    const char* name;
    bool twoButtons;
    Answer answer;
    // 1 stands for the left button alone; the right button, Enter, Escape and the close box all
    // give 2.
    int result;
};

class MessageBoxTest : public DialogTest, public ::testing::WithParamInterface<MessageCase> {};

// The step captures c by reference. That holds because it runs inside ShowMessage, while this
// function's locals are still alive.
TEST_P(MessageBoxTest, AnswerGivesItsResult) {
    const MessageCase& c = GetParam();
    Driver().Then(DialogMessage, [&](platform::DesktopDialog& box) {
        EXPECT_EQ(TextOf(box, MessageText), "Are you sure you want to exit?");
        // The right-hand button holds the focus; a one-button box shows only that one,
        // with the first button text.
        EXPECT_EQ(box.focusWidget(), box.Item(MessageSecond));
        // With one button the text "Exit", passed as the first button's, turns up on the
        // right-hand button, since the left one is hidden.
        EXPECT_EQ(TextOf(box, MessageSecond), c.twoButtons ? "Cancel" : "Exit");
        EXPECT_EQ(box.Item(MessageFirst)->isVisible(), c.twoButtons);
        EXPECT_GT(box.Item(MessageSecond)->x(), box.Item(MessageFirst)->x());
        // Each branch ends the box in its own way; ShowMessage returns only after that.
        switch (c.answer) {
            case Answer::LeftButton:
                Click(box, MessageFirst);
                break;
            case Answer::RightButton:
                Click(box, MessageSecond);
                break;
            case Answer::Enter:
                PressKey(box, Qt::Key_Return);
                break;
            case Answer::Escape:
                PressKey(box, Qt::Key_Escape);
                break;
            case Answer::CloseBox:
                box.close();
                break;
        }
    });
    // A null second text is what asks for the one-button form.
    const int result =
        ShowMessage(OwnerNone, IconQuestion, SoundQuestion, "Are you sure you want to exit?",
                    "Exit", c.twoButtons ? "Cancel" : nullptr);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(gSounds, std::vector<int>{SoundQuestion});
}

// There is no one-button case for LeftButton because that button is hidden there. The names become
// part of the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Answers, MessageBoxTest,
                         ::testing::Values(MessageCase{"TwoLeft", true, Answer::LeftButton, 1},
                                           MessageCase{"TwoRight", true, Answer::RightButton, 2},
                                           MessageCase{"TwoEnterChoosesRight", true, Answer::Enter,
                                                       2},
                                           MessageCase{"TwoEscape", true, Answer::Escape, 2},
                                           MessageCase{"TwoCloseBox", true, Answer::CloseBox, 2},
                                           MessageCase{"OneButton", false, Answer::RightButton, 2},
                                           MessageCase{"OneEnter", false, Answer::Enter, 2},
                                           MessageCase{"OneEscape", false, Answer::Escape, 2},
                                           MessageCase{"OneCloseBox", false, Answer::CloseBox, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, ErrorShowsItsTextWithTheErrorSound) {
    Driver().Then(DialogMessage, [](platform::DesktopDialog& box) {
        EXPECT_EQ(TextOf(box, MessageText), "Unable to locate help file.");
        EXPECT_EQ(TextOf(box, MessageSecond), "OK");
        Click(box, MessageSecond);
    });
    // The step clicks the right-hand button, for which ShowMessage returns 2, yet ReportError
    // gives 0: callers learn nothing of the button from it.
    EXPECT_EQ(ReportError(ErrorHelpFileMissing, OwnerMainWindow), 0);
    EXPECT_EQ(gSounds, std::vector<int>{SoundError});
    // These two look the text up directly and open no box, so they need no scripted step. The
    // number 6 gets the general text.
    EXPECT_STREQ(ErrorText(6), "Unknown Error.");
    EXPECT_STREQ(ErrorText(ErrorTokenMissing), "Error: 01");
}

// A reason with a long path in it (German makes it longer still) shows whole: the box grows
// and the path wraps after its slashes; a short text leaves the box as it is.
TEST_F(DialogTest, ALongReasonWrapsAndTheBoxGrows) {
    // The path has no blanks, so wrapping at blanks alone could not bring it inside the label.
    const std::string path =
        "/home/spieler/ein/sehr/langer/pfad/zu/den/daten/des/spielers/.local/share/vantaro";
    // The hex escapes spell ü as its two UTF-8 bytes. The r that follows is no hex digit, so the
    // escape ends where it should.
    const std::string texts[] = {
        "Unable to locate help file.",  // fits: the box keeps its size
        "Das Spielverzeichnis " + path + " ist f\xC3\xBCr andere Benutzer beschreibbar.",
    };
    // Filled by the steps in the order of the texts: index 0 is the short text, index 1 the long
    // one.
    std::vector<QSize> sizes;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Driver().Then(DialogMessage, [&](platform::DesktopDialog& box) {
            auto* label = qobject_cast<QLabel*>(box.Item(MessageText));
            QWidget* ok = box.Item(MessageSecond);
            ASSERT_NE(label, nullptr);
            // heightForWidth is the height the wrapped text needs at the label's present width;
            // more than the label's height would mean lost lines.
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "lines cut off";
            // For a wrapping label the minimum hint is at least as wide as its longest unbreakable
            // piece, so this fails if the path could not be broken.
            EXPECT_LE(label->minimumSizeHint().width(), label->width()) << "cut at the side";
            // QRect's bottom is the last row inside the rectangle, so a greater y puts the button
            // wholly below the text.
            EXPECT_GT(ok->y(), label->geometry().bottom());
            EXPECT_LE(ok->geometry().bottom(), box.height());
            // However the path is made to wrap, the text read back must be the one passed in, with
            // no break characters added.
            EXPECT_EQ(TextOf(box, MessageText), text);
            sizes.push_back(box.size());
            Click(box, MessageSecond);
        });
        ShowMessage(OwnerNone, IconError, SoundError, text.c_str(), "OK", nullptr);
    }
    // Checked before indexing: a step that never ran, or that left early at its ASSERT, would
    // leave fewer than two sizes.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1].width(), sizes[0].width());
    EXPECT_GT(sizes[1].height(), sizes[0].height());
}

// --- The options dialog

struct SinkholeCase {
    const char* typed;
    bool accepted;
    // The count expected in gSettings afterwards; for a refused entry it is the 15 set before the
    // dialog opened.
    int stored;
};

class SinkholeTest : public DialogTest, public ::testing::WithParamInterface<SinkholeCase> {};

// An accepted count takes one step. A refused one takes three: OK in the options, the message box,
// then the same options dialog again once the box is gone.
TEST_P(SinkholeTest, CountOutsideZeroToFiftyIsRefused) {
    const SinkholeCase& c = GetParam();
    // 15 is the stored value of no accepted case, so a count that was wrongly kept or wrongly
    // stored shows up.
    gSettings.SinkholeCount = 15;
    Driver().Then(DialogOptions, [&](platform::DesktopDialog& options) {
        EXPECT_EQ(TextOf(options, OptionsSinkholes), "15");
        TypeInto(options, OptionsSinkholes, c.typed);
        Click(options, OptionsOk);
    });
    if (!c.accepted) {
        Driver().Then(DialogMessage, [](platform::DesktopDialog& box) {
            EXPECT_EQ(TextOf(box, MessageText),
                      "The number of sinkholes must be between 0 and 50.");
            Click(box, MessageSecond);
        });
        // Still open for correction: leave it with Cancel.
        Driver().Then(DialogOptions,
                      [](platform::DesktopDialog& options) { Click(options, OptionsCancel); });
    }
    const int result = OptionsDialog(OwnerNone);
    EXPECT_EQ(result, c.accepted ? OptionsOk : OptionsCancel);
    EXPECT_EQ(gSettings.SinkholeCount, c.stored);
    EXPECT_EQ(gSaves, c.accepted ? 1 : 0);
    // Checked for the refused cases alone; what an accepted OK may play is left open here.
    if (!c.accepted) {
        EXPECT_EQ(gSounds, std::vector<int>{SoundRefuse});
    }
}

// 51 is the first count too high, 50 and 0 are the two ends. 4294967295 is the largest unsigned
// 32-bit number and would be -1 if taken as signed, so it must be refused and not wrapped. An
// empty field counts as 0, and in "4x7" the letter is dropped as it is typed, which leaves 47.
INSTANTIATE_TEST_SUITE_P(Counts, SinkholeTest,
                         ::testing::Values(SinkholeCase{"51", false, 15},
                                           SinkholeCase{"4294967295", false, 15},
                                           SinkholeCase{"50", true, 50}, SinkholeCase{"0", true, 0},
                                           SinkholeCase{"", true, 0},
                                           SinkholeCase{"4x7", true, 47}));

// The field does not scroll sideways: what its width cannot show is never typed, so a long
// run of digits cannot wrap round to a count in range without a word.
TEST_F(DialogTest, SinkholeFieldHoldsOnlyWhatItsWidthShows) {
    Driver().Then(DialogOptions, [&](platform::DesktopDialog& options) {
        auto* field = qobject_cast<QLineEdit*>(options.Item(OptionsSinkholes));
        TypeInto(options, OptionsSinkholes, "99999999999");
        const std::string held = TextOf(options, OptionsSinkholes);
        // Two digits must fit, or the legal count 50 could not be entered. Fewer than the 11 typed
        // shows that some were turned away.
        EXPECT_GE(held.size(), 2u);
        EXPECT_LT(held.size(), 11u);
        EXPECT_EQ(held, std::string(held.size(), '9'));
        EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), field->width());
        QTest::keyClicks(field, "x");  // still digits only
        EXPECT_EQ(TextOf(options, OptionsSinkholes), held);
        // At least two nines are held, so the count is 99 or more and OK brings up the refusal.
        Click(options, OptionsOk);
    });
    Driver().Then(DialogMessage, [](platform::DesktopDialog& box) {
        EXPECT_EQ(TextOf(box, MessageText), "The number of sinkholes must be between 0 and 50.");
        Click(box, MessageSecond);
    });
    Driver().Then(DialogOptions, [](platform::DesktopDialog& options) { Click(options, OptionsCancel); });
    EXPECT_EQ(OptionsDialog(OwnerNone), OptionsCancel);
    // The test sets no count itself; 15 is what the fixture's reset leaves.
    EXPECT_EQ(gSettings.SinkholeCount, 15);
}

// The pace buttons are one group: Tab reaches only the chosen one, the arrow keys move the
// choice, and assistive technology is told they are radio buttons.
TEST_F(DialogTest, PaceButtonsAreOneRadioGroup) {
    // The pace factor selects the button: 1.0 is Fast, 2.0 Medium and 3.0 Slow. Starting in the
    // middle shows that Tab goes to the chosen button and not simply to the first.
    gSettings.PaceFactor = 2.0;
    Driver().Then(DialogOptions, [](platform::DesktopDialog& options) {
        for (int number : {OptionsFast, OptionsMedium, OptionsSlow}) {
            QAccessibleInterface* radio =
                QAccessible::queryAccessibleInterface(options.Item(number));
            ASSERT_NE(radio, nullptr);
            EXPECT_EQ(radio->role(), QAccessible::RadioButton) << number;
        }
        // Show Moves is the tab stop just before the group, so a single Tab enters it.
        options.Item(OptionsShowMoves)->setFocus();
        PressKey(options, Qt::Key_Tab);
        EXPECT_EQ(options.focusWidget(), options.Item(OptionsMedium));
        PressKey(options, Qt::Key_Down);
        EXPECT_EQ(options.focusWidget(), options.Item(OptionsSlow));
        EXPECT_TRUE(options.IsChecked(OptionsSlow));
        EXPECT_FALSE(options.IsChecked(OptionsMedium));
        PressKey(options, Qt::Key_Tab);
        EXPECT_EQ(options.focusWidget(), options.Item(OptionsSinkholes));
        // Coming back from the far side must land on Slow, the choice made a moment ago with the
        // arrow key, and not on Medium, where the group was first entered.
        QTest::keyClick(options.focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(options.focusWidget(), options.Item(OptionsSlow));
        // Two steps up from Slow pass Medium and end on Fast, which OK then stores as 1.0.
        PressKey(options, Qt::Key_Up);
        PressKey(options, Qt::Key_Up);
        EXPECT_TRUE(options.IsChecked(OptionsFast));
        Click(options, OptionsOk);
    });
    EXPECT_EQ(OptionsDialog(OwnerNone), OptionsOk);
    EXPECT_EQ(gSettings.PaceFactor, 1.0);
}

// Assistive technology reads a dialog's controls in the template's order, and Tab goes
// through them so. The controls a group box frames are the group's own (so that its title is
// read with the first of them), where they were on the screen.
TEST_F(DialogTest, ControlsAreReadAndTabbedInTemplateOrderGroupsHoldingTheirOwn) {
    // Without this file HelpDialog would show the missing-file message in place of the help
    // dialog, and its step below would not be reached.
    Directory().WriteFile("help.txt", "Rules.");
    // By template index: each group box and the controls inside its frame.
    const std::map<int, std::map<int, std::vector<int>>> groups = {
        {DialogWelcome, {{9, {6, 7, 10, 11}}}},
        {DialogOptions, {{5, {2, 3, 4}}, {6, {7, 8, 9}}}},
    };
    auto inOrder = [&](platform::DesktopDialog& dialog) {
        const platform::DialogTemplate& t = dialog.Template();
        const auto found = groups.find(t.number);
        // A dialog with no entry gets an empty map, so plain template order is expected of it.
        const std::map<int, std::vector<int>> held =
            found != groups.end() ? found->second : std::map<int, std::vector<int>>{};
        std::set<int> inAGroup;
        for (const auto& [group, controls] : held)
            inAGroup.insert(controls.begin(), controls.end());
        // Framed controls are skipped at their own place and listed right after their box. For the
        // options this gives 0, 1, 5, 2, 3, 4, 6, 7, 8, 9 and then whatever follows.
        std::vector<const QObject*> wanted;
        for (int i = 0; i < t.controlCount; ++i) {
            if (inAGroup.count(i)) continue;
            wanted.push_back(dialog.WidgetOf(i));
            if (const auto g = held.find(i); g != held.end()) {
                for (int k : g->second) {
                    wanted.push_back(dialog.WidgetOf(k));
                    // A framed control's pos() is relative to its group box, so it is mapped to
                    // the dialog before it is compared with the template. The rectangle's size of
                    // 1 by 1 plays no part.
                    const QRect at(platform::DialogUnitsToPixelsX(t.controls[k].x),
                                   platform::DialogUnitsToPixelsY(t.controls[k].y), 1, 1);
                    EXPECT_EQ(dialog.WidgetOf(k)->mapTo(&dialog, QPoint()), at.topLeft())
                        << "dialog " << t.number << ": control " << k << " moved";
                }
            }
        }
        QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&dialog);
        ASSERT_NE(whole, nullptr);
        // Flattens the accessible tree in reading order, going one level down into group boxes, so
        // that it can be compared with the wanted list.
        std::vector<const QObject*> read;
        for (int i = 0; i < whole->childCount(); ++i) {
            QAccessibleInterface* child = whole->child(i);
            read.push_back(child->object());
            if (child->role() != QAccessible::Grouping) continue;
            for (int k = 0; k < child->childCount(); ++k) read.push_back(child->child(k)->object());
        }
        EXPECT_EQ(read, wanted) << "dialog " << t.number;

        // Tab from the first tab stop visits every tab stop once, in the template's order.
        std::vector<const QWidget*> stops, visited;
        for (int i = 0; i < t.controlCount; ++i) {
            QWidget* widget = dialog.WidgetOf(i);
            // Tab passes over the radio buttons that are not chosen, so they must not have the
            // TabFocus policy, or the two lists would differ in the options dialog.
            if ((widget->focusPolicy() & Qt::TabFocus) && !widget->isHidden())
                stops.push_back(widget);
        }
        ASSERT_FALSE(stops.empty());
        // Starts from the first stop whatever had the focus; the message box, for one, opens with
        // it on the right-hand button. The cast is needed because the lists hold const pointers.
        const_cast<QWidget*>(stops.front())->setFocus();
        for (std::size_t n = 0; n < stops.size(); ++n) {
            // Noted before the key is pressed, so the starting stop is the first entry. Where the
            // last Tab leads is not checked.
            visited.push_back(dialog.focusWidget());
            PressKey(dialog, Qt::Key_Tab);
        }
        EXPECT_EQ(visited, stops) << "dialog " << t.number;
    };
    // inOrder leaves the dialog open, so a step made from it must also close it.
    auto inOrderThenEscape = [&](platform::DesktopDialog& dialog) {
        inOrder(dialog);
        PressKey(dialog, Qt::Key_Escape);
    };
    // Welcome has its own ending: Escape there means "Exit" and would bring up the confirmation
    // box, for which no step is queued.
    Driver().Then(DialogWelcome, [&](platform::DesktopDialog& welcome) {
        inOrder(welcome);
        Click(welcome, WelcomePlay);
    });
    WelcomeDialog();
    Driver().Then(DialogOptions, inOrderThenEscape);
    OptionsDialog(OwnerNone);
    Driver().Then(DialogHelp, inOrderThenEscape);
    HelpDialog(OwnerNone);
    Driver().Then(DialogAbout, inOrderThenEscape);
    AboutDialog();
    Driver().Then(DialogMessage, inOrderThenEscape);
    ShowMessage(OwnerNone, IconQuestion, 0, "Are you sure you want to exit?", "Exit", "Cancel");
}

TEST_F(DialogTest, OptionsShowTheSettingsAndStoreTheChoices) {
    // Each starting value is the opposite of what the step will choose, so a setting that was
    // never stored would be noticed: 3.0 becomes 1.0, 1 becomes 0 and 0 becomes 1.
    gSettings.PaceFactor = 3.0;
    gSettings.MusicOn = 1;
    gSettings.ShowMovesOn = 0;
    Driver().Then(DialogOptions, [](platform::DesktopDialog& options) {
        EXPECT_TRUE(options.IsChecked(OptionsSlow));
        EXPECT_FALSE(options.IsChecked(OptionsFast) || options.IsChecked(OptionsMedium));
        EXPECT_TRUE(options.IsChecked(OptionsSound));
        EXPECT_TRUE(options.IsChecked(OptionsMusic));
        EXPECT_FALSE(options.IsChecked(OptionsShowMoves));
        Click(options, OptionsFast);  // Fast Computer
        EXPECT_FALSE(options.IsChecked(OptionsSlow));
        Click(options, OptionsMusic);      // Music off
        Click(options, OptionsShowMoves);  // Show Moves on
        Click(options, OptionsOk);
    });
    EXPECT_EQ(OptionsDialog(OwnerNone), OptionsOk);
    EXPECT_EQ(gSettings.PaceFactor, 1.0);
    EXPECT_EQ(gSettings.MusicOn, 0);
    EXPECT_EQ(gSettings.ShowMovesOn, 1);
    // Sound was not touched, so storing the dialog must leave it as it was.
    EXPECT_EQ(gSettings.SoundEffectsOn, 1);
    // One save for the whole dialog, not one for each setting changed.
    EXPECT_EQ(gSaves, 1);
}

// Changes stay in the dialog's controls until OK, so after Escape both settings still have their
// reset values and nothing was saved.
TEST_F(DialogTest, OptionsCancelChangesNothing) {
    Driver().Then(DialogOptions, [](platform::DesktopDialog& options) {
        Click(options, OptionsSound);
        TypeInto(options, OptionsSinkholes, "3");
        PressKey(options, Qt::Key_Escape);
    });
    EXPECT_EQ(OptionsDialog(OwnerNone), OptionsCancel);
    EXPECT_EQ(gSettings.SoundEffectsOn, 1);
    EXPECT_EQ(gSettings.SinkholeCount, 15);
    EXPECT_EQ(gSaves, 0);
}

// --- The welcome dialog

TEST_F(DialogTest, WelcomeNamesAreCutToFourteenCharacters) {
    Driver().Then(DialogWelcome, [](platform::DesktopDialog& welcome) {
        EXPECT_EQ(TextOf(welcome, WelcomeGoldName), "Player 1");
        EXPECT_EQ(TextOf(welcome, WelcomeTealName), "Player 2");
        // 20 letters typed, of which the first 14, A to N, are kept.
        TypeInto(welcome, WelcomeGoldName, "ABCDEFGHIJKLMNOPQRST");
        TypeInto(welcome, WelcomeTealName, "Ann");
        Click(welcome, WelcomePlay);
    });
    EXPECT_EQ(WelcomeDialog(), WelcomePlay);
    EXPECT_STREQ(gSettings.PlayerName[0], "ABCDEFGHIJKLMN");
    EXPECT_STREQ(gSettings.PlayerName[1], "Ann");
    EXPECT_EQ(gSettings.ComputerPlayer, 0);
    EXPECT_EQ(gSaves, 0);     // nothing to report on "Play"...
    EXPECT_EQ(gChosen, 1);  // ...but the names and the choice are kept at once
}

// A name is kept in 14 bytes of UTF-8, so the fields take no more: a character that would
// not fit whole is refused as it is typed, and so is a pasted name that is too long.
TEST_F(DialogTest, WelcomeNameFieldsTakeWhatTheSettingsKeep) {
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Begoña Núñez", "Begoña Núñe"},    // ñ, ú: two bytes each; 12 characters, 15 bytes
        {"Begoña Núñe", "Begoña Núñe"},     // 14 bytes exactly
        {"Ab€€€€", "Ab€€€€"},               // €: three bytes; 14 bytes
        {"Abc€€€€", "Abc€€€"},              // the fourth € would end at byte 15
        {"ABCDEFGHIJKLMN€", "ABCDEFGHIJKLMN"},
    };
    // Every case goes in twice: key by key into Gold's field, which keeps what fits, and in one
    // piece into Teal's, which takes all or nothing. "Abc€€€€" is 3 + 12 = 15 bytes, so Gold's
    // field holds "Abc€€€" and Teal's stays empty.
    for (const Case& c : cases) {
        Driver().Then(DialogWelcome, [&](platform::DesktopDialog& welcome) {
            TypeInto(welcome, WelcomeGoldName, c.typed);
            EXPECT_EQ(TextOf(welcome, WelcomeGoldName), c.kept) << c.typed;
            // Pasted whole: refused, the field keeps what it held.
            auto* teal = qobject_cast<QLineEdit*>(welcome.Item(WelcomeTealName));
            // Emptied first, so that a refused paste shows as an empty field and cannot be
            // mistaken for the old name.
            teal->selectAll();
            QTest::keyClick(teal, Qt::Key_Delete);
            teal->insert(QString::fromUtf8(c.typed));
            // strlen counts bytes, not characters, and the limit is in bytes too.
            EXPECT_EQ(TextOf(welcome, WelcomeTealName),
                      std::strlen(c.typed) <= 14 ? c.typed : "")
                << c.typed;
            Click(welcome, WelcomePlay);
        });
        EXPECT_EQ(WelcomeDialog(), WelcomePlay);
        EXPECT_STREQ(gSettings.PlayerName[SideGold], c.kept);
    }
}

// Ticking the box puts "Computer" in Teal's field and locks it; unticking brings back the name
// from the settings, so "Typed", which was never stored, is lost.
TEST_F(DialogTest, ComputerBoxRestoresTealsStoredName) {
    SetPlayerName(1, "Stored");
    Driver().Then(DialogWelcome, [](platform::DesktopDialog& welcome) {
        auto* teal = qobject_cast<QLineEdit*>(welcome.Item(WelcomeTealName));
        TypeInto(welcome, WelcomeTealName, "Typed");
        Click(welcome, WelcomeComputer);
        EXPECT_EQ(TextOf(welcome, WelcomeTealName), "Computer");
        EXPECT_TRUE(teal->isReadOnly());
        Click(welcome, WelcomeComputer);
        EXPECT_EQ(TextOf(welcome, WelcomeTealName), "Stored");
        EXPECT_FALSE(teal->isReadOnly());
        // The third click leaves the box ticked, so "Play" stores the computer as player and
        // "Computer" as Teal's name.
        Click(welcome, WelcomeComputer);
        Click(welcome, WelcomePlay);
    });
    EXPECT_EQ(WelcomeDialog(), WelcomePlay);
    EXPECT_EQ(gSettings.ComputerPlayer, 1);
    EXPECT_STREQ(gSettings.PlayerName[1], "Computer");
}

// Only the flag is set and Teal's stored name is left alone, so "Computer" in the field must come
// from the flag when the dialog opens.
TEST_F(DialogTest, WelcomeWithComputerStartsReadOnly) {
    gSettings.ComputerPlayer = 1;
    Driver().Then(DialogWelcome, [](platform::DesktopDialog& welcome) {
        EXPECT_EQ(TextOf(welcome, WelcomeTealName), "Computer");
        EXPECT_TRUE(qobject_cast<QLineEdit*>(welcome.Item(WelcomeTealName))->isReadOnly());
        EXPECT_TRUE(welcome.IsChecked(WelcomeComputer));
        PressKey(welcome, Qt::Key_Return);  // the default button: "Play"
    });
    EXPECT_EQ(WelcomeDialog(), WelcomePlay);
}

// The loop through the confirmation box: "Exit" asks, "Cancel" leads back to the welcome dialog,
// Escape asks again, and the left button lets WelcomeDialog return.
TEST_F(DialogTest, ExitThenCancelKeepsTheTypedNames) {
    Driver().Then(DialogWelcome, [](platform::DesktopDialog& welcome) {
        TypeInto(welcome, WelcomeGoldName, "Goldie");
        Click(welcome, WelcomeExit);
    });
    Driver().Then(DialogMessage, [](platform::DesktopDialog& box) {
        EXPECT_EQ(TextOf(box, MessageText), "Are you sure you want to exit?");
        Click(box, MessageSecond);  // "Cancel"
    });
    Driver().Then(DialogWelcome, [](platform::DesktopDialog& welcome) {
        // The first "Exit" has already put the name into gSettings, although nothing is saved
        // until the exit is confirmed.
        EXPECT_STREQ(gSettings.PlayerName[0], "Goldie");
        EXPECT_EQ(TextOf(welcome, WelcomeGoldName), "Goldie");
        EXPECT_EQ(gSaves, 0);
        PressKey(welcome, Qt::Key_Escape);  // "Exit" again
    });
    Driver().Then(DialogMessage, [](platform::DesktopDialog& box) { Click(box, MessageFirst); });
    EXPECT_EQ(WelcomeDialog(), WelcomeExit);
    EXPECT_STREQ(gSettings.PlayerName[0], "Goldie");
    EXPECT_EQ(gSaves, 1);
}

// The welcome step has to be queued again after each inner dialog, since control comes back to it:
// five steps for one WelcomeDialog call.
TEST_F(DialogTest, WelcomeOpensOptionsAndHelpOwnedByItself) {
    Directory().WriteFile("help.txt", "How to play.");
    Driver().Then(DialogWelcome,
                  [](platform::DesktopDialog& welcome) { Click(welcome, WelcomeOptions); });
    Driver().Then(DialogOptions, [](platform::DesktopDialog& options) {
        // Opened with OwnerNone there need be no parent; here the welcome dialog must be handed on
        // as the owner.
        EXPECT_NE(options.parentWidget(), nullptr);
        Click(options, OptionsCancel);
    });
    Driver().Then(DialogWelcome,
                  [](platform::DesktopDialog& welcome) { Click(welcome, WelcomeHelp); });
    Driver().Then(DialogHelp, [](platform::DesktopDialog& help) {
        EXPECT_NE(help.parentWidget(), nullptr);
        Click(help, HelpClose);
    });
    Driver().Then(DialogWelcome,
                  [](platform::DesktopDialog& welcome) { Click(welcome, WelcomePlay); });
    EXPECT_EQ(WelcomeDialog(), WelcomePlay);
}

// --- The help dialog

struct HelpCase {
    const char* name;
    // 0 is not the same as -1: an empty file still opens the help dialog, with nothing in it.
    int bytes;  // -1: no file
};

class HelpTest : public DialogTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpTest, ShowsAtMostTheFirst5120Bytes) {
    const HelpCase& c = GetParam();
    std::string text;
    // A newline at every 61st place and letters that run in cycles of 26 repeat together only
    // after 1586 bytes, so text that is shifted or has a piece missing will not match. For -1 the
    // loop does not run.
    for (int i = 0; i < c.bytes; ++i) text += static_cast<char>(i % 61 == 60 ? '\n' : 'a' + i % 26);
    if (c.bytes >= 0) Directory().WriteFile("help.txt", text);
    if (c.bytes < 0) {
        Driver().Then(DialogMessage, [](platform::DesktopDialog& box) {
            EXPECT_EQ(TextOf(box, MessageText), "Unable to locate help file.");
            Click(box, MessageSecond);
        });
    } else {
        Driver().Then(DialogHelp, [&](platform::DesktopDialog& help) {
            const std::string shown = TextOf(help, HelpField);
            // substr gives the whole text when it is shorter than the limit, so one check serves
            // the 0, 300 and 7000 byte files.
            EXPECT_EQ(shown, text.substr(0, HelpTextBytes));
            EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(help.Item(HelpField))->isReadOnly());
            PressKey(help, Qt::Key_Return);  // "Close" has the focus
        });
    }
    EXPECT_EQ(HelpDialog(OwnerNone), HelpClose);
    // HelpDialog returns HelpClose even when the file is missing, so the list of dialogs seen has
    // to tell whether the help was really shown.
    const bool helpShown = std::find(Driver().Seen().begin(), Driver().Seen().end(), DialogHelp) !=
                           Driver().Seen().end();
    EXPECT_EQ(helpShown, c.bytes >= 0);
}

INSTANTIATE_TEST_SUITE_P(Files, HelpTest,
                         ::testing::Values(HelpCase{"Missing", -1}, HelpCase{"Empty", 0},
                                           HelpCase{"Short", 300}, HelpCase{"Long", 7000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Files a player may leave lying about: a huge one, and one with zero and stray bytes. The
// field shows text up to the first zero byte, as a text field does; neither may crash.
TEST_F(DialogTest, HugeAndBinaryHelpFilesStillShow) {
    struct Case {
        std::string bytes;
        std::string shown;
    };
    // 10 MiB in lines of 79 letters and a newline, of which the field must hold just the first
    // HelpTextBytes.
    std::string huge(10 * 1024 * 1024, 'x');
    for (std::size_t i = 79; i < huge.size(); i += 80) huge[i] = '\n';
    std::string binary = "Rules\xff\xfe here";
    // The zero byte is appended as a character; inside a literal it would end the string there,
    // and the text after it would be lost.
    binary += '\0';
    binary += "never shown";
    // The bytes FF and FE cannot occur in UTF-8. Each is shown as the replacement character
    // U+FFFD, which reads back as EF BF BD.
    const Case cases[] = {{huge, huge.substr(0, HelpTextBytes)},
                          {binary, "Rules\xef\xbf\xbd\xef\xbf\xbd here"}};
    for (const Case& c : cases) {
        Directory().WriteFile("help.txt", c.bytes);
        Driver().Then(DialogHelp, [&](platform::DesktopDialog& help) {
            EXPECT_EQ(TextOf(help, HelpField), c.shown);
            PressKey(help, Qt::Key_Return);
        });
        EXPECT_EQ(HelpDialog(OwnerNone), HelpClose);
    }
}

// A help.txt that is no regular file never holds the dialog up: a FIFO would block the open
// for good, a device would read for ever. Each is the missing help file's error.
TEST_F(DialogTest, HelpThatIsNoRegularFileIsTheMissingFileError) {
    const std::string help = (Directory().Path() / "help.txt").string();
    // ASSERT_EQ returns from the function it stands in, so these lambdas must return void; a
    // failure leaves the lambda, not the test.
    const std::function<void()> kinds[] = {
        [&] { ASSERT_EQ(mkfifo(help.c_str(), 0600), 0); },
        [&] { ASSERT_EQ(symlink("/dev/zero", help.c_str()), 0); },
        [&] { ASSERT_EQ(mkdir(help.c_str(), 0700), 0); },
    };
    for (const auto& make : kinds) {
        make();
        Driver().Then(DialogMessage, [](platform::DesktopDialog& box) {
            EXPECT_EQ(TextOf(box, MessageText), "Unable to locate help file.");
            Click(box, MessageSecond);
        });
        EXPECT_EQ(HelpDialog(OwnerNone), HelpClose);
        // Driver().Seen() covers the whole test, so the count must still be zero after the second
        // and third kind.
        EXPECT_EQ(std::count(Driver().Seen().begin(), Driver().Seen().end(), DialogHelp), 0);
        // The name must be free before the next kind is made, or mkdir and the like would fail
        // with "file exists". remove() also deletes an empty directory, and for the link it
        // deletes the link itself.
        remove(help.c_str());
    }
}

// --- The roll dialog and the about box

TEST_F(DialogTest, RollDialogShowsBothRollsAndTheWinner) {
    SetPlayerName(0, "Goldie");
    SetPlayerName(1, "Tealia");
    // Rolls are stored from 0 to 5, one less than the die shows: 2 is spoken as "rolls 3" and 5 as
    // "rolls 6". currentPlayer names the winner, here 1 for Teal.
    gGameState.openingRoll[0] = 2;
    gGameState.openingRoll[1] = 5;
    gGameState.currentPlayer = 1;
    gSettings.PaceFactor = 3.0;
    Driver().Then(DialogRoll, [](platform::DesktopDialog& roll) {
        EXPECT_EQ(TextOf(roll, RollGoldName), "Goldie");
        EXPECT_EQ(TextOf(roll, RollTealName), "Tealia");
        EXPECT_EQ(TextOf(roll, RollResult), "Tealia has won the roll.");
        // A screen reader reads each name with its die, then the winner.
        const auto spoken = [&roll](int number) {
            return roll.Item(number)->accessibleName().toStdString();
        };
        EXPECT_EQ(spoken(RollGoldName), "Goldie rolls 3.");
        EXPECT_EQ(spoken(RollTealName), "Tealia rolls 6.");
        EXPECT_EQ(spoken(RollResult), "Tealia has won the roll.");
        // Both dice rest at their template places after the slide.
        EXPECT_EQ(roll.Item(RollGoldDie)->pos(), QPoint(11, 11));
        EXPECT_EQ(roll.Item(RollTealDie)->pos(), QPoint(11, 37));
        const QRect screen = roll.screen()->geometry();
        // The dialog is centred by subtracting its half size, 84.5 by 82.5, and dropping the
        // fraction. On a screen 800 pixels wide, 400 - 84.5 = 315.5 gives x = 315.
        EXPECT_EQ(roll.pos(), QPoint(static_cast<int>(screen.width() / 2 - 84.5),
                                     static_cast<int>(screen.height() / 2 - 82.5)));
        PressKey(roll, Qt::Key_Return);
    });
    EXPECT_EQ(RollDialog(), RollOk);
}

TEST_F(DialogTest, AboutEndsWithCloseOrEscape) {
    Driver().Then(DialogAbout, [](platform::DesktopDialog& about) { Click(about, AboutClose); });
    EXPECT_EQ(AboutDialog(), AboutClose);
    Driver().Then(DialogAbout,
                  [](platform::DesktopDialog& about) { PressKey(about, Qt::Key_Escape); });
    // Escape gives 2, the same result it has in the message box.
    EXPECT_EQ(AboutDialog(), 2);
}

}  // namespace
