// The desktop machine's main window on Qt's offscreen platform: the messages its procedure
// receives, the menu from its template, the canvas showing the picture, timers and the end.
#include "platform/window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_dialog.h"
#include "platform/desktop/desktop_lines.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "resources/templates.h"
#include "shell_support.h"

namespace {

using platform::WindowEvent;
using platform::WindowMessage;

std::vector<WindowMessage> gMessages;
int gTicks = 0;
// What a test's game does with a message, after it was noted.
std::function<void(const WindowMessage&)> gGame;

int Record(const WindowMessage& message) {
    gMessages.push_back(message);
    if (gGame) gGame(message);
    return 1;
}
void CountTick(int) {
    ++gTicks;
}

// Picks out one kind of event, so that a test can count it without being upset by others, such as
// paints that the system asks for at its own time.
std::vector<WindowEvent> EventsOf(WindowEvent event) {
    std::vector<WindowEvent> found;
    for (const auto& m : gMessages) {
        if (m.event == event) found.push_back(m.event);
    }
    return found;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        machine_ = std::make_unique<platform::DesktopMachine>();
        platform::Install(machine_.get());
        platform::InstallWindowSystem(machine_.get());
        gMessages.clear();
        gTicks = 0;
        gGame = nullptr;
        platform::MainWindowSpec spec{};
        spec.caption = "Vantaro";
        spec.left = 10;
        spec.top = 20;
        spec.clientWidth = platform::WindowWidth;
        spec.clientHeight = platform::WindowHeight;
        spec.menu = resources::Menu(MenuMain);
        spec.accelerators = resources::Accelerators(AcceleratorsMain);
        spec.handler = Record;
        ASSERT_EQ(machine_->CreateMainWindow(spec), 1);
        machine_->ShowMainWindow();
        QCoreApplication::processEvents();
        gMessages.clear();
    }
    void TearDown() override {
        gGame = nullptr;
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
        machine_.reset();
    }

    platform::SceneCanvas* Canvas() { return machine_->Canvas(); }
    // sendEvent delivers at once and passes by the window system, so positions outside the canvas
    // can be tried as well. Positions are in the canvas's own coordinates.
    void SendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button) {
        QMouseEvent event(type, at, Canvas()->mapToGlobal(at), button,
                          type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(Canvas(), &event);
    }
    // The text must match exactly, with the ampersand that marks the shortcut letter. An item that
    // is not found gives nullptr.
    QAction* Action(const QString& text) {
        for (QAction* action : machine_->MainWidget()->findChildren<QAction*>()) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }

    std::unique_ptr<platform::DesktopMachine> machine_;
};

TEST_F(WindowTest, ClientAreaHoldsThePictureUnderTheMenuAndCanGrow) {
    QWidget* window = machine_->MainWidget();
    EXPECT_EQ(Canvas()->size(), QSize(489, 254));
    // The minimum equals the size at zoom 1, so the window can be enlarged but never cuts off part
    // of the picture.
    EXPECT_EQ(Canvas()->minimumSize(), QSize(489, 254));
    EXPECT_GT(window->maximumWidth(), 489);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->windowTitle(), "Vantaro");
    // The canvas starts exactly where the menu bar ends, with no gap and no overlap.
    EXPECT_EQ(Canvas()->mapTo(window, QPoint(0, 0)).y(), window->findChild<QMenuBar*>()->height());
}

// However large it is asked to be, the window is never larger than the screens can show.
TEST_F(WindowTest, AHugeResizeStopsAtWhatTheScreensShow) {
    QWidget* window = machine_->MainWidget();
    QRect screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens |= screen->virtualGeometry();
    ASSERT_FALSE(screens.isEmpty());
    window->resize(20000, 20000);
    QCoreApplication::processEvents();
    EXPECT_LE(window->width(), screens.width());
    EXPECT_LE(window->height(), screens.height());
    EXPECT_GT(window->width(), 489);  // still free to grow within them
    window->resize(489, 273);
    QCoreApplication::processEvents();
    EXPECT_EQ(Canvas()->size(), QSize(489, 254));
}

// A window manager may offer maximise or full screen whatever a dialog asks for; the dialogs
// go back to their one size at once, while the main window takes either state.
TEST_F(WindowTest, DialogsRefuseMaximisedOrFullScreenAndTheMainWindowTakesThem) {
    QWidget* window = machine_->MainWidget();
    DialogDriver driver(*machine_);
    QSize dialogSize, dialogAfter;
    Qt::WindowStates dialogState;
    // The step is registered before RunDialog, which returns only when the dialog has ended. The
    // driver runs it while the dialog is open, and its End call is what lets the test go on.
    driver.Then(DialogAbout, [&](platform::DesktopDialog& about) {
        dialogSize = about.size();
        about.showFullScreen();
        // Events are handled after each request, so the dialog has gone back to its size before
        // the next state is asked for.
        QCoreApplication::processEvents();
        about.showMaximized();
        QCoreApplication::processEvents();
        dialogState = about.windowState();
        dialogAfter = about.size();
        about.End(1);
    });
    machine_->RunDialog(*resources::Dialog(DialogAbout), platform::OwnerIsMainWindow,
                        [](platform::Dialog&, platform::DialogEvent, int) { return 0; });
    EXPECT_EQ(dialogState, Qt::WindowNoState);
    EXPECT_EQ(dialogAfter, dialogSize);

    for (const Qt::WindowState state : {Qt::WindowFullScreen, Qt::WindowMaximized}) {
        window->setWindowState(state);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->windowState(), state);
        EXPECT_TRUE(window->isVisible());
    }
    window->showMinimized();  // minimising stays allowed
    QCoreApplication::processEvents();
    // Only the minimised flag is tested here, because Qt keeps the maximised flag from the loop
    // above beside it.
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
}

TEST_F(WindowTest, MenuFollowsItsTemplate) {
    auto* bar = machine_->MainWidget()->findChild<QMenuBar*>();
    std::vector<std::string> lines;
    std::function<void(QMenu*, std::string)> walk = [&](QMenu* menu, std::string indent) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                lines.push_back(indent + "-");
            } else if (action->menu()) {
                lines.push_back(indent + action->text().toStdString());
                walk(action->menu(), indent + "  ");
            } else {
                lines.push_back(indent + action->text().toStdString());
            }
        }
    };
    for (QAction* top : bar->actions()) {
        lines.push_back(top->text().toStdString());
        walk(top->menu(), "  ");
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "&File", "  &New Game", "  -", "  E&xit", "  -", "  &Open Record...",
                         "  Save Record &As...", "&Options", "  &Animation",
                         "    &Fast Computer", "    &Medium Computer", "    &Slow Computer",
                         "  &Sound Effects", "  &Music", "  -", "  Show Mo&ves", "&View",
                         "  Zoom &In", "  Zoom &Out", "  &Actual Size", "  -", "  &Full Screen",
                         "  -", "  &Look", "    &Classic", "    &Smooth", "    -", "    &Light",
                         "    &Dark", "    &Follow the Desktop", "  -", "  Move &History", "&Game", "  &Undo Move", "  &Hint", "  -", "  Computer &Strength",
                         "    &Classic", "    &Strong", "    &Expert", "  -", "  S&tatistics",
                         "  &Replay", "  Re&view",
                         "&Help",
                         "  &How To Play...", "  &About ...", "  &Keys and Commands..."}));
}

// A greyed item, and its shortcut, send nothing; enabled again it sends its command.
TEST_F(WindowTest, GreyedItemSendsNothing) {
    QAction* undo = Action("&Undo Move");
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->shortcut().toString().toStdString(), "Ctrl+Z");
    EXPECT_EQ(Action("&Hint")->shortcut().toString().toStdString(), "H");
    machine_->EnableMenuItem(CommandUndoMove, 0);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(machine_->MenuItemEnabled(CommandUndoMove), 0);
    // The loop is run after the trigger because commands are posted: an empty record before that
    // would prove nothing.
    undo->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(gMessages.empty());
    machine_->EnableMenuItem(CommandUndoMove, 1);
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(gMessages.size(), 1u);
    EXPECT_EQ(gMessages[0].value, CommandUndoMove);
}

TEST_F(WindowTest, MenuCommandArrivesAndTheMarksStayTheGames) {
    QAction* slow = Action("&Slow Computer");
    ASSERT_NE(slow, nullptr);
    // The mark is set through the machine, as the game does it. A checkable Qt action flips its
    // own mark when triggered, so the checks below make sure that a click leaves both Qt's mark
    // and the machine's answer unchanged.
    machine_->CheckMenuItem(CommandMedium, 1);
    EXPECT_TRUE(Action("&Medium Computer")->isChecked());
    slow->trigger();
    EXPECT_TRUE(gMessages.empty());  // posted: handled from the loop, after the menu closed
    QCoreApplication::processEvents();
    ASSERT_EQ(gMessages.size(), 1u);
    EXPECT_EQ(gMessages[0].event, WindowEvent::Command);
    EXPECT_EQ(gMessages[0].value, CommandSlow);
    EXPECT_FALSE(slow->isChecked());  // the click alone does not tick it
    EXPECT_EQ(machine_->MenuItemChecked(CommandSlow), 0);
}

TEST_F(WindowTest, LeftButtonAndMovesBecomeMessagesInClientPixels) {
    SendMouse(QEvent::MouseButtonPress, QPointF(10.7, 20.2), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonPress, QPointF(30, 30), Qt::RightButton);
    SendMouse(QEvent::MouseButtonRelease, QPointF(30, 30), Qt::RightButton);
    SendMouse(QEvent::MouseMove, QPointF(-5, 3), Qt::NoButton);
    SendMouse(QEvent::MouseButtonRelease, QPointF(12, -1), Qt::LeftButton);
    SendMouse(QEvent::MouseButtonDblClick, QPointF(12, 9), Qt::LeftButton);
    // Six events give four messages, as the right button's press and release are dropped.
    // Fractions are cut, so 10.7 becomes 10. Negative positions wrap to 16 bits: -5 becomes 65536
    // - 5 = 65531, and -1 becomes 65535.
    ASSERT_EQ(gMessages.size(), 4u);
    EXPECT_EQ(gMessages[0].event, WindowEvent::LeftButtonDown);
    EXPECT_EQ(gMessages[0].x, 10);
    EXPECT_EQ(gMessages[0].y, 20);
    EXPECT_EQ(gMessages[1].event, WindowEvent::MouseMove);
    EXPECT_EQ(gMessages[1].x, 65531);  // left of the window: a large unsigned number
    EXPECT_EQ(gMessages[1].y, 3);
    EXPECT_EQ(gMessages[2].event, WindowEvent::LeftButtonUp);
    EXPECT_EQ(gMessages[2].y, 65535);
    // A quick second press is a press, not something else.
    EXPECT_EQ(gMessages[3].event, WindowEvent::LeftButtonDown);
}

// Both ways of closing only send Close. Since Record does not act on it, the window has to stay,
// which leaves the decision to the game's procedure.
TEST_F(WindowTest, CloseBoxAndAltF4AskTheGameAndTheWindowStays) {
    machine_->MainWidget()->close();
    QTest::keyClick(Canvas(), Qt::Key_F4, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(EventsOf(WindowEvent::Close).size(), 2u);
    EXPECT_TRUE(machine_->MainWidget()->isVisible());
}

TEST_F(WindowTest, AcceleratorsSendCommand104) {
    QTest::keyClick(Canvas(), Qt::Key_Question, Qt::AltModifier);
    QTest::keyClick(Canvas(), Qt::Key_Slash, Qt::AltModifier);
    QTest::keyClick(Canvas(), Qt::Key_Slash);  // without Alt: nothing
    // The count is asserted before the loop, which would pass without checking anything if no
    // message had come.
    ASSERT_EQ(gMessages.size(), 2u);
    for (const auto& m : gMessages) {
        EXPECT_EQ(m.event, WindowEvent::Command);
        EXPECT_EQ(m.value, 104);
    }
}

TEST_F(WindowTest, PresentShowsThePictureWithoutAskingForAPaint) {
    platform::WindowPicture().fill(qRgb(10, 20, 30));
    platform::Present(0, 0, 489, 254);
    // This has to be checked before the grab further down, since the grab itself makes the canvas
    // ask for a Paint.
    EXPECT_TRUE(EventsOf(WindowEvent::Paint).empty());
    // Straight into the window's backing store, where the platform's store is an image.
    QWidget* window = machine_->MainWidget();
    // Where the backing store is not an image the cast gives a null pointer and this check is
    // skipped; the grab below still checks the picture.
    if (const auto* store = dynamic_cast<QImage*>(window->backingStore()->paintDevice())) {
        // The store counts in device pixels, so the position in the window is scaled: at a ratio
        // of 2, point (100, 130) is read at (200, 260).
        const QPoint at = Canvas()->mapTo(window, QPoint(100, 100)) * store->devicePixelRatio();
        EXPECT_EQ(store->pixel(at), qRgb(10, 20, 30));
    }
    // A repaint the system asks for (a grab is one) lets the game refresh the picture first.
    const QImage shown = Canvas()->grab().toImage();
    EXPECT_EQ(shown.pixel(100, 100), qRgb(10, 20, 30));
    EXPECT_FALSE(EventsOf(WindowEvent::Paint).empty());
}

TEST_F(WindowTest, TimersTickInsideModalDialogs) {
    machine_->StartTimer(1, 10, CountTick);
    DialogDriver driver(*machine_);
    // Starts at -1, so the test fails if the driver never got to run its step.
    int ticksWhenOpen = -1;
    driver.Then(DialogAbout, [&](platform::DesktopDialog& about) {
        ticksWhenOpen = gTicks;
        QTest::qWait(80);
        about.End(2);
    });
    machine_->RunDialog(*resources::Dialog(DialogAbout), platform::OwnerIsMainWindow,
                        [](platform::Dialog&, platform::DialogEvent, int) { return 0; });
    EXPECT_GE(ticksWhenOpen, 0);
    // In 80 ms a 10 ms timer can tick about 8 times. Asking for 3 leaves room for a slow machine,
    // while a timer held up by the dialog would give none.
    EXPECT_GE(gTicks - ticksWhenOpen, 3);
}

// Read by the timer through Wanted, so a test can switch the need for ticks on and off while the
// timer stays started.
int gWanted = 1;
int Wanted() {
    return gWanted;
}
// The loop as the game runs it, waiting for events between them (QTest::qWait never waits).
void RunLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST_F(WindowTest, AnUnwantedTimerTakesNoTicksUntilItIsWantedAgain) {
    gWanted = 1;
    machine_->StartTimer(1, 20, CountTick, Wanted);
    RunLoopFor(100);
    EXPECT_GE(gTicks, 2);

    gWanted = 0;
    // The short run lets a tick that is already due go by before the count is taken. The 150 ms
    // after it would hold about 7 ticks of 20 ms, so an unchanged count shows that the timer
    // really rests.
    RunLoopFor(40);
    const int ticks = gTicks;
    RunLoopFor(150);
    EXPECT_EQ(gTicks, ticks);

    // Wanted again, as a message handler would make it: the ticks come back by themselves,
    // nothing but the loop's next wait having looked.
    gWanted = 1;
    RunLoopFor(200);
    EXPECT_GE(gTicks - ticks, 2);

    // A window that shows nothing (minimized, hidden) takes none either, until it shows again.
    machine_->MainWidget()->hide();
    // The same settling time as above, since a tick may still be due when the window is hidden.
    RunLoopFor(40);
    const int hidden = gTicks;
    RunLoopFor(150);
    EXPECT_EQ(gTicks, hidden);
    machine_->MainWidget()->show();
    RunLoopFor(200);
    EXPECT_GE(gTicks - hidden, 2);
}

TEST_F(WindowTest, OpeningADialogCancelsTheMouseCapture) {
    platform::CaptureMouse();
    EXPECT_EQ(QWidget::mouseGrabber(), Canvas());
    // Starts as the canvas, so the test fails both when the capture is kept and when the driver's
    // step never runs. With the capture kept, the dialog's mouse events would go to the canvas.
    QWidget* grabberInside = Canvas();
    DialogDriver driver(*machine_);
    driver.Then(DialogAbout, [&](platform::DesktopDialog& about) {
        grabberInside = QWidget::mouseGrabber();
        about.End(1);
    });
    machine_->RunDialog(*resources::Dialog(DialogAbout), platform::OwnerIsMainWindow,
                        [](platform::Dialog&, platform::DialogEvent, int) { return 0; });
    EXPECT_EQ(grabberInside, nullptr);
}

TEST_F(WindowTest, NothingReachesTheWindowAfterItsDestruction) {
    // The timer is running when the window is destroyed, so the test also covers stopping it: the
    // 40 ms wait below would otherwise hold about 8 ticks.
    machine_->StartTimer(1, 5, CountTick);
    machine_->DestroyMainWindow();
    // The Destroy message is there without the loop having run, so it is delivered during the call
    // and not posted.
    ASSERT_EQ(gMessages.size(), 1u);
    EXPECT_EQ(gMessages[0].event, WindowEvent::Destroy);
    machine_->DestroyMainWindow();  // once only
    machine_->PostToMainWindow(WindowMessage{WindowEvent::Command, 105, 0, 0, 0, 0, 0, 0});
    const int ticks = gTicks;
    QTest::qWait(40);
    EXPECT_EQ(gMessages.size(), 1u);
    EXPECT_EQ(gTicks, ticks);
    platform::Present(0, 0, 10, 10);  // draws nothing, and does not crash
    EXPECT_EQ(machine_->MainWindowExists(), 0);
}

TEST_F(WindowTest, OnlyTheCurrentPlaysTrackEndReachesTheWindow) {
    // The device has started no play: generation 0 is current, any other is stale.
    machine_->PostToMainWindow(WindowMessage{WindowEvent::MusicTrackEnded, 7, 0, 0, 0, 0, 0, 0});
    machine_->PostToMainWindow(WindowMessage{WindowEvent::MusicTrackEnded, 0, 0, 0, 0, 0, 0, 0});
    QCoreApplication::processEvents();
    // Both notices were posted, the stale one first. One message with value 0 shows that 7 was
    // dropped and that it did not hold back the current one.
    ASSERT_EQ(gMessages.size(), 1u);
    EXPECT_EQ(gMessages[0].event, WindowEvent::MusicTrackEnded);
    EXPECT_EQ(gMessages[0].value, 0);
}

TEST_F(WindowTest, QuitBeforeTheLoopEndsItAtItsFirstTurn) {
    // The quit has to be remembered until the loop starts; if it were lost, the loop would wait
    // for ever and the test would hang.
    machine_->PostQuit(0);
    EXPECT_EQ(machine_->RunMessageLoop(), 0);
}

// Counts the canvas's paints, and those that came while the game waited.
class PaintCounter final : public QObject {
  public:
    PaintCounter(QWidget* widget, const platform::DesktopMachine& machine) : machine_(machine) {
        widget->installEventFilter(this);
    }
    int paints = 0;
    int duringWaits = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (machine_.Waiting()) ++duringWaits;
        }
        return false;
    }

  private:
    const platform::DesktopMachine& machine_;
};

// While the game waits the window is painted, and the menu, the close box and the timers go
// on, but the game hears nothing of them until the waits are over: then the messages in the
// order they came, the ticks of a timer as one, and its own share of the repaints.
TEST_F(WindowTest, WaitsAnswerTheWindowAndHoldEverythingBackFromTheGame) {
    machine_->StartTimer(1, 10, CountTick);
    PaintCounter counter(Canvas(), *machine_);
    QTimer::singleShot(20, [&] { Action("&New Game")->trigger(); });
    QTimer::singleShot(40, [&] { machine_->MainWidget()->close(); });
    QTimer::singleShot(60, [&] { Canvas()->repaint(); });
    QTimer::singleShot(130, [&] { Action("E&xit")->trigger(); });
    QElapsedTimer elapsed;
    elapsed.start();
    machine_->Wait(100);
    EXPECT_GE(elapsed.elapsed(), 100);
    machine_->Wait(80);
    EXPECT_GE(elapsed.elapsed(), 180);
    EXPECT_TRUE(gMessages.empty());
    EXPECT_EQ(gTicks, 0);
    EXPECT_GE(counter.duringWaits, 1);

    QCoreApplication::processEvents();
    std::vector<std::pair<WindowEvent, int>> heard;
    for (const auto& m : gMessages) {
        if (m.event == WindowEvent::Command || m.event == WindowEvent::Close)
            heard.emplace_back(m.event, m.event == WindowEvent::Command ? m.value : 0);
    }
    EXPECT_EQ(heard, (std::vector<std::pair<WindowEvent, int>>{
                         {WindowEvent::Command, CommandNewGame},
                         {WindowEvent::Close, 0},
                         {WindowEvent::Command, CommandExit}}));
    EXPECT_EQ(EventsOf(WindowEvent::Paint).size(), 1u);
    EXPECT_GE(gTicks, 1);
    EXPECT_LE(gTicks, 2);  // some fifteen came during the waits
}

// A plan made aside runs on another thread, and the window answers until it is done.
TEST_F(WindowTest, WorkWaitedForRunsAsideWhileTheWindowAnswers) {
    PaintCounter counter(Canvas(), *machine_);
    QTimer::singleShot(10, [&] { Canvas()->repaint(); });
    QTimer::singleShot(20, [&] { Action("&New Game")->trigger(); });
    std::thread::id ranOn;
    machine_->WaitFor([&] {
        ranOn = std::this_thread::get_id();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_GE(counter.duringWaits, 1);
    EXPECT_TRUE(gMessages.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(EventsOf(WindowEvent::Command).size(), 1u);
}

// A button pressed by assistive technology while the dialog's own animation waits is pressed
// once, after the wait.
TEST_F(WindowTest, ADialogButtonPressedDuringAWaitIsPressedOnceAfterIt) {
    static platform::DesktopMachine* machine;
    static std::vector<std::pair<int, bool>> commands;  // command, during a wait
    machine = machine_.get();
    commands.clear();
    const int result = machine_->RunDialog(
        *resources::Dialog(DialogAbout), platform::OwnerIsMainWindow,
        [](platform::Dialog& dialog, platform::DialogEvent event, int command) {
            if (event == platform::DialogEvent::Init) {
                dialog.ShowNow();
                auto& shown = static_cast<platform::DesktopDialog&>(dialog);
                auto* close = qobject_cast<QAbstractButton*>(shown.Item(AboutClose));
                QTimer::singleShot(20, close, [close] { close->click(); });
                machine->Wait(100);
                commands.emplace_back(-1, false);  // the wait's end
                return 1;
            }
            if (event == platform::DialogEvent::Command) {
                commands.emplace_back(command, machine->Waiting());
                dialog.End(command);
            }
            return 1;
        });
    EXPECT_EQ(result, AboutClose);
    EXPECT_EQ(commands, (std::vector<std::pair<int, bool>>{{-1, false}, {AboutClose, false}}));
}

// The game's work stops at its waits and gives the thread back: the message that began it
// returns at once, the work goes on from the event loop, each wait as long as it was asked
// to be, and whatever comes meanwhile (a press, a command, a tick) reaches the game after the
// work, in the order it came.
TEST_F(WindowTest, WorkThatWaitsReturnsToTheLoopAndGoesOnWithEverythingHeldUntilItEnds) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::string> steps;
    std::vector<std::pair<int, long long>> waits;  // asked, waited (microseconds)
    gGame = [&](const WindowMessage& message) {
        if (message.event != WindowEvent::Command || message.value != CommandNewGame) {
            steps.push_back(message.event == WindowEvent::Command ? "command" : "other");
            return;
        }
        steps.push_back("begun");
        for (int ms : {30, 5, 20}) {
            const auto start = Clock::now();
            machine_->Wait(ms);
            waits.emplace_back(
                ms, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start)
                        .count());
        }
        std::thread::id ranOn;
        machine_->WaitFor([&] {
            ranOn = std::this_thread::get_id();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
        EXPECT_NE(ranOn, std::this_thread::get_id());
        steps.push_back("ended");
    };
    machine_->StartTimer(1, 10, CountTick);
    PaintCounter counter(Canvas(), *machine_);
    EXPECT_EQ(machine_->SendToMainWindow(
                  WindowMessage{WindowEvent::Command, CommandNewGame, 0, 0, 0, 0, 0, 0}),
              1);
    EXPECT_EQ(steps, std::vector<std::string>{"begun"});
    EXPECT_TRUE(machine_->GameBusy());
    EXPECT_TRUE(machine_->Waiting());
    SendMouse(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton);
    machine_->PostToMainWindow(WindowMessage{WindowEvent::Command, CommandAbout, 0, 0, 0, 0, 0, 0});
    Canvas()->repaint();
    EXPECT_GE(counter.duringWaits, 1);  // painted at once all the same
    QElapsedTimer elapsed;
    elapsed.start();
    while (machine_->GameBusy() && elapsed.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(steps, (std::vector<std::string>{"begun", "ended"}));
    EXPECT_EQ(gTicks, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(waits.size(), 3u);
    for (const auto& [asked, waited] : waits) EXPECT_GE(waited, asked * 1000) << asked;
    std::vector<WindowEvent> heard;
    for (const auto& m : gMessages) {
        if (m.event != WindowEvent::Paint) heard.push_back(m.event);
    }
    EXPECT_EQ(heard, (std::vector<WindowEvent>{WindowEvent::Command, WindowEvent::LeftButtonDown,
                                               WindowEvent::Command}));
    EXPECT_EQ(steps.back(), "command");
    EXPECT_GE(gTicks, 1);
}

// A quit that the game's work asks for ends the loop only once the work has unwound.
TEST_F(WindowTest, AQuitFromWorkThatStillWaitsEndsTheLoopAfterTheWork) {
    bool unwound = false;
    gGame = [&](const WindowMessage& message) {
        if (message.event != WindowEvent::Command) return;
        machine_->PostQuit(7);
        machine_->Wait(30);
        unwound = true;
    };
    machine_->PostToMainWindow(WindowMessage{WindowEvent::Command, CommandExit, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(machine_->RunMessageLoop(), 7);
    EXPECT_TRUE(unwound);
}

TEST_F(WindowTest, MessagesWaitWhileAWindowIsBeingShown) {
    machine_->PostToMainWindow(
        WindowMessage{WindowEvent::Command, CommandNewGame, 0, 0, 0, 0, 0, 0});
    QWidget other;
    // Waiting for the window to appear handles events, so a posted command could run in the middle
    // of it. The command is held back instead and delivered once, at the next turn of the loop.
    machine_->ShowAndWaitForExposure(&other);
    EXPECT_TRUE(EventsOf(WindowEvent::Command).empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(EventsOf(WindowEvent::Command).size(), 1u);
}

// A window beside the main one goes where it covers none of it, in the order asked for, and
// to the screen's corner when nothing has room.
TEST(PlaceBeside, TakesTheFirstSideWithRoom) {
    const platform::ScreenRect screen{0, 0, 1000, 800};
    struct Case {
        const char* what;
        platform::ScreenRect main;
        bool sideFirst;
        int left, top;
    } cases[] = {
        {"below", {100, 100, 500, 300}, false, 100, 400},
        {"below, pushed back from the right", {700, 100, 300, 300}, false, 600, 400},
        {"to the right, the main window low", {100, 500, 500, 280}, false, 600, 500},
        {"to the right first", {100, 100, 500, 300}, true, 600, 100},
        {"to the left", {400, 500, 600, 280}, false, 0, 500},
        {"above", {0, 400, 1000, 400}, false, 0, 100},
        {"nowhere: the corner", {0, 0, 1000, 800}, true, 0, 0},
    };
    for (const Case& c : cases) {
        const platform::ScreenRect at = platform::PlaceBeside(c.main, screen, 400, 300, c.sideFirst);
        EXPECT_EQ(at.left, c.left) << c.what;
        EXPECT_EQ(at.top, c.top) << c.what;
    }
}

// The window of lines opens beside the board with the keyboard, on its latest line, and reads
// as a list named by its caption; Esc closes it and gives the keyboard back to the board, and
// lines added while the board has it never take it away.
TEST_F(WindowTest, AWindowOfLinesTakesTheKeyboardOnlyWhenOpened) {
    QWidget* main = machine_->MainWidget();
    machine_->SetLines(1, {"Goldie (gold) rolls 2 and 5.", "Goldie moves."});
    machine_->ShowLineWindow(1, "Move History");
    QCoreApplication::processEvents();
    platform::DesktopLineWindow* lines = machine_->LineWindow(1);
    ASSERT_NE(lines, nullptr);
    EXPECT_TRUE(machine_->LineWindowOpen(1));
    EXPECT_FALSE(lines->frameGeometry().intersects(main->frameGeometry()));
    EXPECT_EQ(QApplication::activeWindow(), lines);
    EXPECT_EQ(QApplication::focusWidget(), lines->List());
    EXPECT_EQ(lines->List()->currentRow(), 1);
    EXPECT_EQ(lines->List()->accessibleName(), QStringLiteral("Move History"));

    main->activateWindow();  // the player goes back to the board
    QCoreApplication::processEvents();
    for (int i = 0; i < 40; ++i) machine_->AddLine(1, "Teal moves from column 2, row 5.");
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(lines->List()->count(), 42);

    machine_->ShowLineWindow(1, "Move History");
    QCoreApplication::processEvents();
    QTest::keyClick(lines->List(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(machine_->LineWindowOpen(1));
    EXPECT_EQ(QApplication::activeWindow(), main);
}

// Keys a dialog bound send their commands whichever of its buttons has the focus, and a
// dialog placed beside the main window covers none of it.
TEST_F(WindowTest, ADialogsBoundKeysSendItsCommandsAndItSitsBesideTheBoard) {
    static std::vector<int> commands;
    commands.clear();
    DialogDriver driver(*machine_);
    bool overlaps = true;
    driver.Then(DialogReplay, [&](platform::DesktopDialog& replay) {
        overlaps = replay.frameGeometry().intersects(machine_->MainWidget()->frameGeometry());
        for (const int key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Left})
            PressKey(replay, key);
        replay.End(2);
    });
    machine_->RunDialog(*resources::Dialog(DialogReplay), platform::OwnerIsMainWindow,
                        [](platform::Dialog& dialog, platform::DialogEvent event, int command) {
                            if (event == platform::DialogEvent::Init) {
                                dialog.BindKey(platform::DialogKey::Home, ReplayFirst);
                                dialog.BindKey(platform::DialogKey::Left, ReplayBack);
                                dialog.BindKey(platform::DialogKey::Right, ReplayNext);
                                dialog.BindKey(platform::DialogKey::End, ReplayLast);
                                dialog.PlaceBesideMainWindow();
                                return 1;
                            }
                            commands.push_back(command);
                            return 1;
                        });
    EXPECT_FALSE(overlaps);
    EXPECT_EQ(commands, (std::vector<int>{ReplayLast, ReplayFirst, ReplayNext, ReplayBack}));
}

}  // namespace
