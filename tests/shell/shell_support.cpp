/*
 * Drives real modal dialogs from test code on one shared Qt application. A test queues steps with
 * Then, and a 5 ms timer keeps calling Poll while a dialog runs its modal loop. Poll looks at the
 * innermost visible dialog and, when its number matches the front step, takes that step off the
 * queue and posts its act back to the event loop. The free functions below are what acts typically
 * call: they send Qt mouse and key events to the dialog's controls or read a control's text.
 * EnsureApplication has to come first, because timers and widgets need the application.
 */
#include "shell_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_dialog.h"
#include "platform/files.h"

// The environment is set before the application is constructed, since Qt picks its platform there.
// The argument count and array are static because QApplication keeps referring to them.
void EnsureApplication() {
    static QApplication* application = nullptr;
    if (application) return;
    static const TempDir runtime("shell-runtime");  // made 0700, as a runtime directory must be
    if (!runtime.Path().empty()) setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "shell_tests";
    static char* argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
}

DialogDriver::DialogDriver(platform::DesktopMachine& machine) : machine_(machine) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

void DialogDriver::Poll() {
    // A player's keys and clicks reach a dialog only once the game is done waiting.
    if (machine_.Waiting()) return;
    const auto& running = machine_.RunningDialogs();
    if (running.empty()) return;
    platform::DesktopDialog* dialog = running.back();
    if (!dialog->isVisible()) return;
    // Recorded on a change of innermost dialog, so an outer dialog is listed again once a nested
    // one above it has closed.
    if (dialog != lastSeen_) {
        lastSeen_ = dialog;
        seen_.push_back(dialog->Template().number);
    }
    // Counts only ticks with a visible dialog and no wait in progress, and starts again at each
    // step taken: 2000 ticks of 5 ms are the ten seconds.
    if (++ticks_ > 2000) {
        ADD_FAILURE() << "dialog " << dialog->Template().number << " stayed open; " << steps_.size()
                      << " steps left";
        steps_.clear();
        for (platform::DesktopDialog* open : running) open->End(2);
        return;
    }
    if (steps_.empty() || steps_.front().dialog != dialog->Template().number) return;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    ticks_ = 0;
    // Acted on from a posted call rather than from the tick itself: an act that opens a
    // nested dialog must not keep this timer from ticking.
    QMetaObject::invokeMethod(
        &timer_,
        [this, dialog, act = std::move(step.act)] {
            // The dialog may have closed before this runs, so its pointer is only compared with
            // the running ones until it is found there.
            machine_.AfterWaits([this, dialog, act] {
                const auto& open = machine_.RunningDialogs();
                if (std::find(open.begin(), open.end(), dialog) != open.end()) act(*dialog);
            });
        },
        Qt::QueuedConnection);
}

void Click(platform::DesktopDialog& dialog, int number) {
    QWidget* item = dialog.Item(number);
    ASSERT_NE(item, nullptr) << "control " << number;
    ASSERT_TRUE(item->isVisible()) << "control " << number;
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(4, item->height() / 2));
}

void PressKey(platform::DesktopDialog& dialog, int qtKey) {
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, static_cast<Qt::Key>(qtKey));
}

void TypeInto(platform::DesktopDialog& dialog, int number, const char* text) {
    auto* field = qobject_cast<QLineEdit*>(dialog.Item(number));
    ASSERT_NE(field, nullptr) << "control " << number;
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // A key at a time, each with its character, as a keyboard layout with it would send it
    // (QTest's own clicks know ASCII only).
    const QString typed = QString::fromUtf8(text);
    for (qsizetype i = 0; i < typed.size();) {
        // A character outside the basic plane takes two UTF-16 units and must arrive in one key
        // event; split, each half would be an invalid character.
        const qsizetype length = typed[i].isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
        const QString character = typed.mid(i, length);
        i += length;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(field, &press);
        QCoreApplication::sendEvent(field, &release);
    }
}

std::string TextOf(platform::DesktopDialog& dialog, int number) {
    char text[8192];
    dialog.ItemText(number, text, sizeof text);
    return text;
}
