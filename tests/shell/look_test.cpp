// The smooth look in the desktop's window: presses at cell borders at a fractional scale, and
// the scheme chosen by the player or by the desktop's preference, which a fake desktop portal
// on a private session bus states and changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/desktop/scene_canvas.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "resources/templates.h"
#include "resources/sheet_layout.h"
#include "shell_support.h"
#include "view/geometry.h"

namespace {

using sheet::CellHeight;
using sheet::CellWidth;
using platform::WindowEvent;
using platform::WindowMessage;

constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* SettingsInterface = "org.freedesktop.portal.Settings";

// A session bus of this program's own, running before anything asks for one.
class PrivateBus : public ::testing::Environment {
  public:
    // Nothing here fails the run. If the daemon doesn't start or prints nothing within five
    // seconds, address_ stays empty, and the test that needs the bus asserts on that itself.
    void SetUp() override {
        // With --nofork the daemon stays this QProcess's own child, so TearDown can kill it;
        // --print-address=1 writes the address to standard output, where readLine picks it up.
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (!daemon_.waitForStarted(5000) || !daemon_.waitForReadyRead(5000)) return;
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        // Qt opens its shared session connection once and keeps it, so the variable must be set
        // before the first use of that connection.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    }
    void TearDown() override {
        daemon_.kill();
        daemon_.waitForFinished(2000);
    }
    static QString address_;

  private:
    QProcess daemon_;
};
QString PrivateBus::address_;
// GoogleTest takes ownership of the environment and deletes it. Registering it in a static
// initializer puts it in place before the tests run.
[[maybe_unused]] auto* const gBus = ::testing::AddGlobalTestEnvironment(new PrivateBus);

// The portal's settings, answering on a connection and a thread of its own: the game asks
// it while its own thread waits for the answer.
class FakeSettings final : public QDBusVirtualObject {
  public:
    // Written by the test's thread and read in handleMessage on the portal's thread, hence atomic.
    std::atomic<int> scheme{0};
    // Counts each ReadOne call, whichever setting it names. The test compares it to prove when the
    // desktop was or wasn't asked.
    std::atomic<int> asked{0};

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Returning false tells Qt the message was not handled, so such calls are not counted.
        if (message.interface() != QLatin1String(SettingsInterface) ||
            message.member() != QLatin1String("ReadOne"))
            return false;
        ++asked;
        // The value travels as a D-Bus variant holding an unsigned integer: scheme 2 goes out as a
        // variant around uint 2. A plain QVariant of the number would be sent as a bare integer,
        // which is a different signature.
        QDBusConnection(connection).send(message.createReply(
            QVariant::fromValue(QDBusVariant(static_cast<uint>(scheme.load())))));
        return true;
    }
};

class FakePortal {
  public:
    // The object must move to the running thread before the call is queued, because invokeMethod
    // runs the lambda in the thread the object lives in. The blocking call would deadlock if that
    // were still the caller's thread. It also means registered_ is settled when the constructor
    // returns.
    explicit FakePortal(int scheme) {
        settings_.scheme = scheme;
        thread_.start();
        settings_.moveToThread(&thread_);
        QMetaObject::invokeMethod(
            &settings_,
            [this] {
                // A named connection of its own, apart from the shared session one. The destructor
                // and Change find it again by the name "portal", so only one FakePortal may exist
                // at a time.
                QDBusConnection bus = QDBusConnection::connectToBus(PrivateBus::address_, "portal");
                bus.registerVirtualObject(PortalPath, &settings_);
                // The name is claimed after the object is in place, so whoever finds the service
                // also finds its settings.
                registered_ = bus.registerService("org.freedesktop.portal.Desktop");
            },
            Qt::BlockingQueuedConnection);
    }
    // Undoes the registration on the thread that made it, and frees the connection name for the
    // next FakePortal. The thread must then have finished before the members go, as destroying a
    // running QThread is fatal.
    ~FakePortal() {
        QMetaObject::invokeMethod(
            &settings_,
            [] {
                QDBusConnection bus(QStringLiteral("portal"));
                bus.unregisterService("org.freedesktop.portal.Desktop");
                bus.unregisterObject(PortalPath);
                QDBusConnection::disconnectFromBus("portal");
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    bool Registered() const { return registered_; }
    int Asked() const { return settings_.asked; }
    // The desktop's preference changes: the portal says so to everyone listening.
    void Change(int scheme) {
        // Stored before the signal goes out, so a listener that answers the signal by asking again
        // reads the new value.
        settings_.scheme = scheme;
        QMetaObject::invokeMethod(
            &settings_,
            [scheme] {
                QDBusMessage signal =
                    QDBusMessage::createSignal(PortalPath, SettingsInterface, "SettingChanged");
                // The signal's arguments are the setting's namespace, its key and the new value,
                // wrapped in a variant as in the ReadOne reply.
                signal << QStringLiteral("org.freedesktop.appearance")
                       << QStringLiteral("color-scheme")
                       << QVariant::fromValue(QDBusVariant(static_cast<uint>(scheme)));
                QDBusConnection(QStringLiteral("portal")).send(signal);
            },
            Qt::BlockingQueuedConnection);
    }

  private:
    FakeSettings settings_;
    QThread thread_;
    bool registered_ = false;
};

std::vector<WindowMessage> gPresses;
// Keeps left presses only, so the release that follows each press in the test adds no entry.
int Record(const WindowMessage& message) {
    if (message.event == WindowEvent::LeftButtonDown) gPresses.push_back(message);
    return message.event == WindowEvent::BoardKey ? 0 : 1;
}

class LookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        machine_ = std::make_unique<platform::DesktopMachine>();
        platform::Install(machine_.get());
        platform::InstallWindowSystem(machine_.get());
        gPresses.clear();
    }
    void TearDown() override {
        // The installed pointers are raw and the fixture owns the machine, so they are cleared
        // before it is destroyed.
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
        machine_.reset();
    }
    void Open() {
        platform::MainWindowSpec spec{};
        spec.caption = "Vantaro";
        spec.left = 0;
        spec.top = 0;
        spec.clientWidth = platform::WindowWidth;
        spec.clientHeight = platform::WindowHeight;
        spec.zoom = 2;
        spec.menu = resources::Menu(MenuMain);
        spec.accelerators = resources::Accelerators(AcceleratorsMain);
        spec.handler = Record;
        ASSERT_EQ(machine_->CreateMainWindow(spec), 1);
        machine_->ShowMainWindow();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<platform::DesktopMachine> machine_;
};

TEST_F(LookTest, PressesAtCellBordersAtAFractionalScaleFindTheCellDrawnThere) {
    Open();
    machine_->SetLook(platform::LookSmooth, platform::SchemeLight);
    QWidget* window = machine_->MainWidget();
    window->resize(1130, 640);
    // Lets the resize and any events it posts in turn be handled before the layout is read.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    platform::SceneCanvas* canvas = machine_->Canvas();
    const platform::Presentation layout = canvas->Layout();
    ASSERT_TRUE(layout.IsSmooth());
    // A whole scale equals its own floor. At such a scale the borders would need no rounding and
    // the test would prove little.
    ASSERT_NE(layout.Scale(), std::floor(layout.Scale())) << "the scale must be fractional";
    // Both sides of a hole's left and right edges and of a cell's top and bottom, on the field
    // and in a gutter.
    std::vector<QPoint> borders;
    for (int column : {0, 7, 14}) {
        // The offsets are the pixel just left of the cell, its first, its last, and the first one
        // past it.
        for (int dx : {-1, 0, CellWidth - 1, CellWidth}) {
            for (int row : {0, 5, 9}) {
                for (int y : {CellY(row) - 1, CellY(row), CellY(row) + CellHeight - 1})
                    borders.emplace_back(ColumnX(column) + dx, y);
            }
        }
    }
    for (int dx : {-1, 0, CellWidth - 1, CellWidth}) borders.emplace_back(GutterX(2) + dx, CellY(3));
    for (const QPoint& pixel : borders) {
        const QRect device = layout.ToDevice(QRect(pixel, QSize(1, 1)));
        // QRect's bottomRight is inclusive: for a rectangle two wide starting at 10 it gives 11,
        // still inside. So both extreme device points of one board pixel must lead back to that
        // same pixel.
        for (const QPoint& at : {device.topLeft(), device.bottomRight()}) {
            gPresses.clear();
            QTest::mousePress(canvas, Qt::LeftButton, {}, at);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
            // An ASSERT, because the next check reads the first element. With the list cleared
            // before each press, a count of one shows this press arrived exactly once.
            ASSERT_EQ(gPresses.size(), 1u);
            EXPECT_EQ(QPoint(gPresses[0].x, gPresses[0].y), pixel)
                << "device " << at.x() << "," << at.y() << " at scale " << layout.Scale();
        }
    }
}

TEST_F(LookTest, TheSchemeIsTheChosenOneOrTheDesktopsPreferenceAndFollowsItsChanges) {
    ASSERT_FALSE(PrivateBus::address_.isEmpty()) << "dbus-daemon gave no address";
    struct Case {
        const char* name;
        // Otherwise the value the portal reports; as the cases show, 0 is no preference, 1 dark
        // and 2 light.
        int portal;  // -1: no portal on the bus
        int scheme;
        bool dark;
    };
    const Case cases[] = {
        {"no portal: light", -1, platform::SchemeDesktop, false},
        {"no preference: light", 0, platform::SchemeDesktop, false},
        {"the desktop prefers dark", 1, platform::SchemeDesktop, true},
        {"the desktop prefers light", 2, platform::SchemeDesktop, false},
        {"light chosen on a dark desktop", 1, platform::SchemeLight, false},
        {"dark chosen with no portal", -1, platform::SchemeDark, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<FakePortal> portal;
        if (c.portal >= 0) {
            portal = std::make_unique<FakePortal>(c.portal);
            ASSERT_TRUE(portal->Registered());
        }
        // Each case gets a fresh machine, created after the portal is on the bus, so no answer
        // carries over from the case before.
        machine_ = std::make_unique<platform::DesktopMachine>();
        platform::Install(machine_.get());
        platform::InstallWindowSystem(machine_.get());
        Open();
        machine_->SetLook(platform::LookSmooth, c.scheme);
        // Checked with no event processing in between, so the desktop's answer must already have
        // taken effect when SetLook returns.
        EXPECT_EQ(machine_->DrawsDark(), c.dark);
        EXPECT_EQ(machine_->Canvas()->Scheme(),
                  c.dark ? platform::smooth::Scheme::Dark : platform::smooth::Scheme::Light);
        // The menus and dialogs go with the board.
        EXPECT_EQ(QApplication::palette().color(QPalette::Window).lightness() < 128, c.dark);
        // The Classic look has no scheme and asks nobody.
        machine_->SetLook(platform::LookClassic, c.scheme);
        EXPECT_FALSE(machine_->Canvas()->SmoothLook());
        // Holds for the dark cases too: leaving the smooth look must put the light palette back.
        EXPECT_GE(QApplication::palette().color(QPalette::Window).lightness(), 128);
        // The machine goes first; the case's portal lives until the end of the loop body.
        platform::InstallWindowSystem(nullptr);
        platform::Install(nullptr);
        machine_.reset();
    }

    // A machine in the Classic look never asks; one that follows the desktop goes with it.
    FakePortal portal(2);
    machine_ = std::make_unique<platform::DesktopMachine>();
    platform::Install(machine_.get());
    platform::InstallWindowSystem(machine_.get());
    Open();
    machine_->SetLook(platform::LookClassic, platform::SchemeDesktop);
    EXPECT_EQ(portal.Asked(), 0);
    machine_->SetLook(platform::LookSmooth, platform::SchemeDesktop);
    // The count was 0 just before, so this is the single question put by the switch to the smooth
    // look.
    EXPECT_EQ(portal.Asked(), 1);
    EXPECT_FALSE(machine_->DrawsDark());
    portal.Change(1);
    // Change returns once the signal is sent, not once it is received. qWaitFor keeps processing
    // events until the machine has reacted, or gives up after five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return machine_->DrawsDark(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return machine_->Canvas()->Scheme() == platform::smooth::Scheme::Dark; }, 5000));
    portal.Change(2);
    // A second change, back to light, shows that the machine goes on listening after the first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !machine_->DrawsDark(); }, 5000));
}

}  // namespace
