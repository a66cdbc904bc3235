#include "platform/desktop/desktop_lines.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/desktop/desktop_dialog.h"

namespace platform {

namespace {

// Room for a game's longest sentences on two lines, and a screenful of turns.
constexpr int LineWindowWidth = 380;
constexpr int LineWindowHeight = 420;

}  // namespace

DesktopLineWindow::DesktopLineWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      owner_(owner) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list_ = new QListWidget(this);
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(list_);
    resize(LineWindowWidth, LineWindowHeight);
    // Esc anywhere in it, as in every other window of the game that is not the board.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void DesktopLineWindow::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    list_->setAccessibleName(caption);
}

void DesktopLineWindow::SetLines(const std::vector<std::string>& lines) {
    list_->clear();
    for (const std::string& line : lines) list_->addItem(QString::fromStdString(line));
    if (list_->count() > 0) list_->setCurrentRow(list_->count() - 1);
    list_->scrollToBottom();
}

void DesktopLineWindow::AddLine(const char* line) {
    const QScrollBar* bar = list_->verticalScrollBar();
    const bool wasAtEnd = bar->value() >= bar->maximum();
    list_->addItem(QString::fromUtf8(line));
    Follow(wasAtEnd);
}

void DesktopLineWindow::Follow(bool wasAtEnd) {
    // The current line stays where the player left it: moving it would make a screen reader
    // say the turn a second time, over the announcement of it.
    if (wasAtEnd) list_->scrollToBottom();
}

void DesktopLineWindow::Open() {
    if (!placed_ && owner_ != nullptr) {
        move(BesideMainWindow(owner_, size(), true));
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    list_->setFocus(Qt::OtherFocusReason);
    if (list_->count() > 0) list_->setCurrentRow(list_->count() - 1);
}

void DesktopLineWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The board has the keyboard again.
    if (owner_ != nullptr && owner_->isVisible()) owner_->activateWindow();
}

}  // namespace platform
