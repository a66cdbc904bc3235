// Whether the desktop prefers dark: the desktop portal's appearance setting (color-scheme: 0
// no preference, 1 dark, 2 light), read from the session bus and followed as it changes. No
// bus, no portal or no answer reads as no preference: light.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QDBusVariant;

namespace platform {

class DesktopScheme final : public QObject {
    Q_OBJECT

  public:
    // `changed` is called when the preference the portal states changes.
    explicit DesktopScheme(std::function<void()> changed) : changed_(std::move(changed)) {}

    // Asks the portal the first time (and from then on follows its changes): true for dark.
    bool PrefersDark();

  private slots:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

  private:
    bool asked_ = false;
    bool dark_ = false;
    std::function<void()> changed_;
};

}  // namespace platform
