#include "platform/desktop/desktop_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace platform {

namespace {

constexpr const char* PortalService = "org.freedesktop.portal.Desktop";
constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* SettingsInterface = "org.freedesktop.portal.Settings";
constexpr const char* AppearanceGroup = "org.freedesktop.appearance";
constexpr const char* SchemeKey = "color-scheme";
// A portal that does not answer within this long is taken as none: the window waits for it.
constexpr int AnswerMs = 500;

// The value inside however many variants wrap it (Read wraps it twice, ReadOne once).
QVariant Unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return value;
}

bool IsDark(const QVariant& value) {
    bool ok = false;
    const uint scheme = Unwrapped(value).toUInt(&ok);
    return ok && scheme == 1;
}

}  // namespace

bool DesktopScheme::PrefersDark() {
    if (asked_) return dark_;
    asked_ = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return dark_;
    bus.connect(PortalService, PortalPath, SettingsInterface, "SettingChanged", this,
                SLOT(SettingChanged(QString, QString, QDBusVariant)));
    // ReadOne where the portal has it; the older Read otherwise.
    for (const char* method : {"ReadOne", "Read"}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, method);
        call << QString::fromLatin1(AppearanceGroup) << QString::fromLatin1(SchemeKey);
        const QDBusMessage reply = bus.call(call, QDBus::Block, AnswerMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            dark_ = IsDark(reply.arguments().constFirst());
            break;
        }
    }
    return dark_;
}

void DesktopScheme::SettingChanged(const QString& group, const QString& key,
                                   const QDBusVariant& value) {
    if (group != QLatin1String(AppearanceGroup) || key != QLatin1String(SchemeKey)) return;
    const bool dark = IsDark(value.variant());
    if (dark == dark_) return;
    dark_ = dark;
    if (changed_) changed_();
}

}  // namespace platform
