// A modal dialog of the desktop machine, built from a template: one widget per control at its
// place in pixels, made in the template's order (which is the tab order and the order that
// assistive technology reads), with the template's default button.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/window.h"

class QLabel;
class QTimer;

namespace platform {

class DesktopMachine;

// The dialogs have one size: a window manager that maximises one or makes it full screen is
// undone at once.
void RefuseMaximisedOrFullScreen(QWidget* window);
// Where a window of that client size goes beside `main` (PlaceBeside), its frame taken to be
// the main window's less its menu: the position to move() it to.
QPoint BesideMainWindow(const QWidget* main, QSize size, bool sideFirst);

class DesktopDialog final : public QDialog, public Dialog {
  public:
    DesktopDialog(DesktopMachine* machine, const DialogTemplate& dialog, QWidget* parent,
                  int handle, DialogHandler handler);

    // --- Dialog
    int Handle() const override { return handle_; }
    const DialogTemplate& Template() const override { return template_; }
    int ItemText(int number, char* text, int size) const override;
    void SetItemText(int number, const char* text) override;
    void SetItemSpokenText(int number, const char* text) override;
    bool IsChecked(int number) const override;
    void SetChecked(int number, bool checked) override;
    void SetReadOnly(int number, bool readOnly) override;
    void SetItemByteLimit(int number, int bytes) override;
    void ShowItem(int number, bool show) override;
    void MoveItem(int number, int x, int y) override;
    void SetItemIcon(int number, int icon) override;
    void RepaintItem(int number) override;
    void SetItemPicture(int number, const QImage& picture, int scale) override;
    int PixelScale() const override;
    void SetItemProgress(int number, int done, int total) override;
    int ItemProgress(int number) const override;
    void SetTableColumns(int number, const std::vector<std::string>& headings) override;
    void SetTableRows(int number, const std::vector<std::vector<std::string>>& rows) override;
    int TableRowCount(int number) const override;
    std::string TableCell(int number, int row, int column) const override;
    int ChosenRow(int number) const override;
    void ChooseRow(int number, int row) override;
    void StartTimer(int periodMs) override;
    void Place(int left, int top) override;
    void ShowNow() override;
    void End(int result) override;
    void BindKey(DialogKey key, int command) override;
    void PlaceBesideMainWindow() override;

    // The control's widget (nullptr for an unknown number).
    QWidget* Item(int number) const;
    // The widget made for the template's control at that index.
    QWidget* WidgetOf(int index) const { return controls_[static_cast<std::size_t>(index)].widget; }
    bool Ended() const { return ended_; }
    int Result() const { return result_; }
    // Places a dialog that has not placed itself, and gives the first tab stop the focus.
    void PrepareToOpen();

    void reject() override;  // Esc

  protected:
    void changeEvent(QEvent* event) override;      // refuses maximised and full screen
    void closeEvent(QCloseEvent* event) override;  // the close box

  private:
    struct Control {
        const ControlTemplate* control;
        QWidget* widget;
    };

    void Command(int number);
    void Tick();
    // Makes a wrapping text tall enough for all of its lines, the dialog and what lies below
    // the text moving down with it; a text that fits changes nothing.
    void GrowToShow(QLabel* label);
    void FocusFirstTabStop();
    void NameFieldsByTheirLabels();
    void PutControlsInTheirGroups();

    DesktopMachine* machine_;
    const DialogTemplate& template_;
    int handle_;
    DialogHandler handler_;
    std::vector<Control> controls_;
    QTimer* timer_ = nullptr;
    bool placed_ = false;
    bool focused_ = false;
    bool ended_ = false;
    int result_ = 2;
};

}  // namespace platform
