// A window of lines beside the main window that stays open while the game goes on: a list
// that assistive technology reads a line at a time, closed by Esc or its close box.
#pragma once

#include <QListWidget>
#include <QWidget>
#include <string>
#include <vector>

namespace platform {

class DesktopLineWindow final : public QWidget {
  public:
    // `owner`: the main window, which it stays in front of and gives the keyboard back to.
    explicit DesktopLineWindow(QWidget* owner);

    void SetCaption(const QString& caption);
    void SetLines(const std::vector<std::string>& lines);
    void AddLine(const char* line);
    // Shows it beside the owner (where it was, once the player moved it), in front with the
    // keyboard, on the latest line.
    void Open();
    QListWidget* List() const { return list_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Follow(bool wasAtEnd);

    QWidget* owner_;
    QListWidget* list_;
    bool placed_ = false;
};

}  // namespace platform
