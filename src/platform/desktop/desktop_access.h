// The desktop's access part: the board, the status strip and the announcements for assistive
// technology through Qt's accessibility (which AT-SPI carries on Linux), and the keyboard
// cursor's frame drawn on top of the shown picture.
//
// Under the widget that shows the picture, assistive technology finds three objects: a table
// of 10 rows and 17 columns whose cells say what is on them and where (in the game's own
// words) and take the focus with the keyboard cursor, the status strip as a status bar with
// its text, and the announcements, the latest fifty, each a notification of its own that
// shows as it is made (and so is spoken at once). The words of the board and the status come
// from the game (BoardWords) when they are read; an announcement keeps the words it was made
// with, however late it is read.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

#include "platform/access.h"

class QAccessibleInterface;
class QPainter;

namespace platform {

class DesktopAccess final : public Access {
  public:
    // Maps a rectangle of picture pixels to the widget's own (logical) pixels, or to a
    // painter's.
    using PictureToWidget = std::function<QRect(const QRect& picture)>;
    // Draws a rectangle of picture pixels (and whatever lies on it) on the screen now.
    using Repaint = std::function<void(const QRect& picture)>;

    DesktopAccess();
    ~DesktopAccess() override;
    DesktopAccess(const DesktopAccess&) = delete;
    DesktopAccess& operator=(const DesktopAccess&) = delete;

    // The main window (exposed as a named frame) and the widget that shows the picture, with
    // where picture rectangles show on it and how a part of the picture is shown again.
    // Detach when they go.
    void Attach(QWidget* mainWindow, QWidget* board, PictureToWidget map, Repaint repaint);
    void Detach();

    // --- Access
    void SetBoardWords(const BoardWords& words) override { words_ = words; }
    void BoardChanged() override;
    void StatusChanged() override;
    void Announce(const char* text) override;
    void FocusCell(int row, int column) override;
    void ShowKeyboardFrame(int x, int y, int w, int h) override;
    // Tells assistive technology again of the cell the keyboard cursor is on, if any (the
    // board has the keyboard back).
    void FocusCellAgain();

    // Draws the keyboard cursor's frame, if it shows, with a painter whose pixels `toPainter`
    // maps picture rectangles to.
    void PaintFrame(QPainter& painter, const PictureToWidget& toPainter) const;
    // The frame's rectangle in picture pixels (empty while hidden).
    QRect FrameArea() const { return frame_; }

    // --- for the accessible objects
    QWidget* Board() const { return board_.data(); }
    QWidget* MainWindow() const { return mainWindow_.data(); }
    const BoardWords& Words() const { return words_; }
    QString CellText(int row, int column) const;
    QString PlaceText(int row, int column) const;
    QString StatusText() const;
    // The cell's rectangle on the screen.
    QRect CellOnScreen(int row, int column) const;
    // The picture rectangle on the screen.
    QRect OnScreen(const QRect& picture) const;
    int FocusRow() const { return focusRow_; }
    int FocusColumn() const { return focusColumn_; }

    QAccessibleInterface* Table() const;
    QAccessibleInterface* Cell(int row, int column) const;
    QAccessibleInterface* Status() const;
    QAccessibleInterface* Announcements() const;
    // The announcements kept, oldest first.
    int SaidCount() const { return static_cast<int>(said_.size()); }
    QAccessibleInterface* Said(int index) const;

  private:
    void MakeInterfaces();
    void DropInterfaces();

    BoardWords words_{};
    QPointer<QWidget> mainWindow_;
    QPointer<QWidget> board_;
    PictureToWidget map_;
    Repaint repaint_;
    QRect frame_;  // picture pixels; empty while hidden
    int focusRow_ = -1;
    int focusColumn_ = -1;
    QString status_;              // as last told
    std::vector<QString> cells_;  // as last told, by reading order
    // table, status, announcements, then the cells in reading order
    std::vector<QAccessibleInterface*> interfaces_;
    // the latest announcements, each its own object
    static constexpr int MaxSaid = 50;
    std::deque<QAccessibleInterface*> said_;
};

}  // namespace platform
