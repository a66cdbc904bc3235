#include "platform/desktop/desktop_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "platform/language.h"

namespace platform {

namespace {

// The child indexes, cells_ and interfaces_ are all laid out by these two sizes, so they have to
// change together.
constexpr int Rows = BoardTableRows;
constexpr int Columns = BoardTableColumns;
// Size of the stack buffer handed to each BoardWords callback, in bytes of UTF-8 and not in
// characters.
constexpr int TextBytes = 512;

// The status strip along the bottom of the picture.
const QRect StatusStrip(0, 220, 489, 33);

// Order of the interfaces kept by DesktopAccess.
constexpr int TableIndex = 0;
// These positions serve twice: as indexes into interfaces_ and as the child numbers that BoardView
// reports.
constexpr int StatusIndex = 1;
constexpr int AnnouncementsIndex = 2;
// The cells follow row by row. With 17 columns, the cell in row 2, column 5 is at 3 + 2 * 17 + 5 =
// 42.
constexpr int FirstCellIndex = 3;

// The one access part whose widgets the factory knows.
DesktopAccess* gAccess = nullptr;

// The objects under the board widget have no QObject of their own: they live as long as the
// access part keeps them and are valid while the board widget exists.
class BoardPart : public QAccessibleInterface {
  public:
    explicit BoardPart(DesktopAccess* access) : access_(access) {}
    // The board is held by a QPointer, so this turns false by itself when the widget is destroyed,
    // even before Detach runs.
    bool isValid() const override { return access_->Board() != nullptr; }
    QObject* object() const override { return nullptr; }
    // With object() null, Qt has no QObject from which to find the window, so it is given here. It
    // is null without a board, or while the top-level widget has no native window yet.
    QWindow* window() const override {
        QWidget* board = access_->Board();
        return board ? board->window()->windowHandle() : nullptr;
    }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    // Asking Qt instead of keeping a pointer gives the BoardView that Qt caches for the widget,
    // made through Factory if there is none at the moment.
    QAccessibleInterface* BoardInterface() const {
        QWidget* board = access_->Board();
        return board ? QAccessible::queryAccessibleInterface(board) : nullptr;
    }
    DesktopAccess* access_;
};

// A text that can be read but not edited or selected: the status strip, which reads the
// game's words whenever it is read, and each announcement, whose words never change.
class TextPart final : public BoardPart, public QAccessibleTextInterface {
  public:
    // The status strip.
    explicit TextPart(DesktopAccess* access) : BoardPart(access), role_(QAccessible::StatusBar) {}
    // An announcement.
    TextPart(DesktopAccess* access, QString said)
        : BoardPart(access), role_(QAccessible::Notification), said_(std::move(said)) {}

    // The role tells the two kinds apart: the status strip asks the game at every call, so two
    // calls may give different texts, while an announcement returns its stored words.
    QString Current() const {
        return role_ == QAccessible::StatusBar ? access_->StatusText() : said_;
    }

    // --- QAccessibleInterface
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The strip hangs directly under the board widget, an announcement under the list. These
    // answers must agree with the child() methods of BoardView and AnnouncementsPart, or walking
    // up and down the tree would give different results.
    QAccessibleInterface* parent() const override {
        return role_ == QAccessible::StatusBar ? BoardInterface() : access_->Announcements();
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // The whole text is also the name, so a reader that ignores the text interface still gets the
    // words.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Current() : QString();
    }
    // Announcements have no place of their own in the picture and borrow the strip's rectangle.
    QRect rect() const override { return access_->OnScreen(StatusStrip); }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    // The result is a void pointer, so the cast to the second base has to happen here: that base
    // lies at another address than the object's start, and a plain `this` would be read as the
    // wrong type.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // --- QAccessibleTextInterface
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Offsets are clamped, and a negative end means the end of the text. With five characters,
    // (-2, 9) gives all five, (2, -1) the last three and (3, 3) an empty string. The text is
    // fetched once, so that length and content belong together.
    QString text(int startOffset, int endOffset) const override {
        const QString all = Current();
        const int n = static_cast<int>(all.size());
        if (endOffset < 0 || endOffset > n) endOffset = n;
        if (startOffset < 0) startOffset = 0;
        return startOffset < endOffset ? all.mid(startOffset, endOffset - startOffset) : QString();
    }
    // Counts QString's UTF-16 units, the same units in which text() takes its offsets.
    int characterCount() const override { return static_cast<int>(Current().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as a single run without attributes, whatever offset is asked for: a
    // text of 12 characters gives 0 and 12.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

  private:
    QAccessible::Role role_;
    QString said_;
};

// The announcements so far, the latest last: each a notification of its own that shows as
// it is made, so that whoever reads it late still reads its own words.
class AnnouncementsPart final : public BoardPart {
  public:
    using BoardPart::BoardPart;

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return BoardInterface(); }
    QAccessibleInterface* child(int index) const override { return access_->Said(index); }
    int childCount() const override { return access_->SaidCount(); }
    // An announcement's index is not lasting: when the oldest one is dropped, those after it move
    // down by one.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < access_->SaidCount(); ++i) {
            if (access_->Said(i) == child) return i;
        }
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        //: The list of what was announced, each roll, move and end of a game, the latest last.
        return t == QAccessible::Name ? QString::fromUtf8(Translate("BoardWords", "Announcements"))
                                      : QString();
    }
    QRect rect() const override { return access_->OnScreen(StatusStrip); }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override { return QAccessible::State(); }
};

// A cell: what is on it is its name, where it is its description.
class CellPart final : public BoardPart {
  public:
    CellPart(DesktopAccess* access, int row, int column)
        : BoardPart(access), row_(row), column_(column) {}

    // --- QAccessibleInterface
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return access_->Table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return access_->CellText(row_, column_);
        if (t == QAccessible::Description) return access_->PlaceText(row_, column_);
        return QString();
    }
    QRect rect() const override { return access_->CellOnScreen(row_, column_); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.readOnly = true;
        QWidget* board = access_->Board();
        state.focused = board && board->window()->focusWidget() == board &&
                        access_->FocusRow() == row_ && access_->FocusColumn() == column_;
        return state;
    }

  private:
    int row_;
    int column_;
};

// The board: a table in role, whose cells say where they are themselves. It offers no table
// interface on purpose: a screen reader that finds one reads the whole row of 17 cells at
// every move to another row, and counts the gutters as columns when it tells the place, so a
// player would hear "column 2 of 17" for the game's column 1.
class TablePart final : public BoardPart {
  public:
    using BoardPart::BoardPart;

    QAccessibleInterface* focusChild() const override {
        return access_->Cell(access_->FocusRow(), access_->FocusColumn());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                if (access_->CellOnScreen(row, column).contains(x, y))
                    return access_->Cell(row, column);
            }
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return BoardInterface(); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < Rows * Columns
                   ? access_->Cell(index / Columns, index % Columns)
                   : nullptr;
    }
    int childCount() const override { return Rows * Columns; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < Rows * Columns; ++i) {
            if (access_->Cell(i / Columns, i % Columns) == child) return i;
        }
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString::fromUtf8(Translate("BoardWords", "Board"))
                                      : QString();
    }
    QRect rect() const override {
        return access_->CellOnScreen(0, 0).united(access_->CellOnScreen(Rows - 1, Columns - 1));
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
};

// The widget that shows the picture: the table, the status strip and the announcement.
class BoardView final : public QAccessibleWidget {
  public:
    BoardView(QWidget* board, DesktopAccess* access)
        : QAccessibleWidget(board, QAccessible::Pane), access_(access) {}

    QString text(QAccessible::Text t) const override {
        //: What the main window's picture is called: the board, the status strip and the news.
        return t == QAccessible::Name ? QString::fromUtf8(Translate("BoardWords", "Game"))
                                      : QAccessibleWidget::text(t);
    }
    // Replaces the count of child widgets that QAccessibleWidget would give, so a widget placed
    // inside the board would not be listed. The number must match the cases in child().
    int childCount() const override { return 3; }
    QAccessibleInterface* child(int index) const override {
        switch (index) {
            case TableIndex:
                return access_->Table();
            case StatusIndex:
                return access_->Status();
            case AnnouncementsIndex:
                return access_->Announcements();
        }
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < 3; ++i) {
            if (this->child(i) == child) return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Stops before the announcements: they report the same rectangle as the status strip, and
        // a point there should find the strip.
        for (int i = 0; i < 2; ++i) {
            if (child(i) && child(i)->rect().contains(x, y)) return child(i);
        }
        return nullptr;
    }
    // Falls back to the table when the cursor is on no cell. That is null too once the objects are
    // dropped.
    QAccessibleInterface* focusChild() const override {
        if (QAccessibleInterface* cell = access_->Cell(access_->FocusRow(), access_->FocusColumn()))
            return cell;
        return access_->Table();
    }

  private:
    DesktopAccess* access_;
};

// Qt calls this for any object that has no interface yet. Returning null leaves the object to the
// other factories and to Qt's own widgets support, so ordinary widgets keep their usual
// interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (gAccess == nullptr || object == nullptr) return nullptr;
    if (object == gAccess->MainWindow())
        return new QAccessibleWidget(gAccess->MainWindow(), QAccessible::Window);
    if (object == gAccess->Board()) return new BoardView(gAccess->Board(), gAccess);
    return nullptr;
}

// Forgets whatever interface was made for the object before the factory knew it (widgets
// tell assistive technology of themselves while they are being built).
void Forget(QObject* object) {
    // The query makes an interface if none is cached, and it is then deleted at once. Either way
    // nothing stays cached, and the next query goes through the factories again.
    if (object == nullptr) return;
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// The interface must already be registered and still alive, as the event refers to it by its id.
void Tell(QAccessibleInterface* iface, QAccessible::Event event) {
    QAccessibleEvent e(iface, event);
    QAccessible::updateAccessibility(&e);
}

}  // namespace

// The factory is installed once and stays for the life of the process. It reaches the current
// access part through gAccess, and the part constructed last is the one it serves.
DesktopAccess::DesktopAccess() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(Factory);
        installed = true;
    }
    gAccess = this;
}

// The objects keep a plain pointer to this access part, so they have to go before its members do.
// gAccess is cleared only if it still points here, since a part constructed later may have taken
// it over.
DesktopAccess::~DesktopAccess() {
    Detach();
    if (gAccess == this) gAccess = nullptr;
}

// May be called again without a Detach in between: the old objects are dropped first, otherwise a
// second set would be appended to interfaces_ behind the first.
void DesktopAccess::Attach(QWidget* mainWindow, QWidget* board, PictureToWidget map,
                           Repaint repaint) {
    Detach();
    mainWindow_ = mainWindow;
    board_ = board;
    map_ = std::move(map);
    repaint_ = std::move(repaint);
    MakeInterfaces();
    // Comes after the members are set, because the query inside Forget can already call Factory,
    // which recognises the two widgets by comparing them with mainWindow_ and board_.
    Forget(mainWindow);
    Forget(board);
}

// Can be called repeatedly, and with nothing attached. The game's callbacks in words_ are kept, so
// a later Attach works without another SetBoardWords.
void DesktopAccess::Detach() {
    DropInterfaces();
    mainWindow_ = nullptr;
    board_ = nullptr;
    map_ = nullptr;
    repaint_ = nullptr;
    focusRow_ = focusColumn_ = -1;
    frame_ = QRect();
    // An empty list makes the next BoardChanged a silent first reading rather than a comparison
    // with the previous window's words.
    cells_.clear();
    status_.clear();
}

// The order of the pushes must match TableIndex, StatusIndex, AnnouncementsIndex and
// FirstCellIndex, as the lookups go by position alone.
void DesktopAccess::MakeInterfaces() {
    interfaces_.push_back(new TablePart(this));
    interfaces_.push_back(new TextPart(this));
    interfaces_.push_back(new AnnouncementsPart(this));
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column)
            interfaces_.push_back(new CellPart(this, row, column));
    }
    // The accessibility framework owns them from here on; they go when the access part lets
    // them go.
    for (QAccessibleInterface* iface : interfaces_) QAccessible::registerAccessibleInterface(iface);
}

// Deleting by id removes an object from Qt's registry and frees it in one step. A plain delete
// would leave the registry with a dangling pointer.
void DesktopAccess::DropInterfaces() {
    for (QAccessibleInterface* iface : said_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    said_.clear();
    for (QAccessibleInterface* iface : interfaces_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    interfaces_.clear();
}

QAccessibleInterface* DesktopAccess::Table() const {
    return interfaces_.empty() ? nullptr : interfaces_[TableIndex];
}
QAccessibleInterface* DesktopAccess::Status() const {
    return interfaces_.empty() ? nullptr : interfaces_[StatusIndex];
}
QAccessibleInterface* DesktopAccess::Announcements() const {
    return interfaces_.empty() ? nullptr : interfaces_[AnnouncementsIndex];
}
QAccessibleInterface* DesktopAccess::Said(int index) const {
    return index >= 0 && index < SaidCount() ? said_[static_cast<std::size_t>(index)] : nullptr;
}
// The one gate for cell positions: anything outside the table gives null, and so does everything
// while nothing is attached. Callers rely on this for the cursor's -1.
QAccessibleInterface* DesktopAccess::Cell(int row, int column) const {
    if (interfaces_.empty() || row < 0 || row >= Rows || column < 0 || column >= Columns)
        return nullptr;
    return interfaces_[FirstCellIndex + row * Columns + column];
}

// The buffer starts zeroed, so a callback that is not set, or writes nothing, gives an empty
// string. The other text getters work the same way.
QString DesktopAccess::CellText(int row, int column) const {
    char text[TextBytes] = {};
    if (words_.cell) words_.cell(row, column, text, sizeof text);
    return QString::fromUtf8(text);
}

QString DesktopAccess::PlaceText(int row, int column) const {
    char text[TextBytes] = {};
    if (words_.place) words_.place(row, column, text, sizeof text);
    return QString::fromUtf8(text);
}

QString DesktopAccess::StatusText() const {
    char text[TextBytes] = {};
    if (words_.status) words_.status(text, sizeof text);
    return QString::fromUtf8(text);
}

// The mapping gives the widget's logical pixels, so only the corner needs moving to screen
// coordinates and the size carries over. Without a board or a mapping the result is a null
// rectangle, which contains no point.
QRect DesktopAccess::OnScreen(const QRect& picture) const {
    if (!board_ || !map_) return QRect();
    const QRect widget = map_(picture);
    return QRect(board_->mapToGlobal(widget.topLeft()), widget.size());
}

QRect DesktopAccess::CellOnScreen(int row, int column) const {
    int x = 0, y = 0, w = 0, h = 0;
    if (words_.cellRect) words_.cellRect(row, column, &x, &y, &w, &h);
    return OnScreen(QRect(x, y, w, h));
}

// Does nothing while no assistive technology is active, which spares reading every cell after each
// move. Changes made meanwhile are found at the next active call, because cells_ still holds the
// words last recorded.
void DesktopAccess::BoardChanged() {
    if (!board_ || !QAccessible::isActive()) return;
    // Only the cells that read differently now are told.
    const bool first = cells_.empty();
    cells_.resize(Rows * Columns);
    for (int i = 0; i < Rows * Columns; ++i) {
        QString now = CellText(i / Columns, i % Columns);
        if (now == cells_[i]) continue;
        cells_[i] = std::move(now);
        // The first reading only fills cells_: telling it would send an event for every cell with
        // words, though nothing had changed.
        if (!first) Tell(interfaces_[FirstCellIndex + i], QAccessible::NameChanged);
    }
}

// Unlike the board, the first text is told as well: status_ starts empty, so any words differ from
// it. Repeating the same text sends nothing.
void DesktopAccess::StatusChanged() {
    if (!board_ || !QAccessible::isActive()) return;
    QString now = StatusText();
    if (now == status_) return;
    status_ = std::move(now);
    Tell(Status(), QAccessible::NameChanged);
}

// Announcements are kept even while no assistive technology is active, so that one started later
// finds them in the list. Those made while nothing is attached are dropped.
void DesktopAccess::Announce(const char* text) {
    if (interfaces_.empty()) return;
    const bool active = QAccessible::isActive();
    // Room is made before the new one is added: with 50 kept, the 51st pushes out the first. Its
    // end is told before it is deleted, as the event needs a living object.
    if (static_cast<int>(said_.size()) == MaxSaid) {
        QAccessibleInterface* oldest = said_.front();
        if (active) Tell(oldest, QAccessible::ObjectDestroyed);
        said_.pop_front();
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(oldest));
    }
    // A null text becomes an empty announcement.
    auto* said = new TextPart(this, QString::fromUtf8(text ? text : ""));
    QAccessible::registerAccessibleInterface(said);
    said_.push_back(said);
    if (!active) return;
    // A notification that shows is spoken at once.
    Tell(said, QAccessible::ObjectCreated);
    Tell(said, QAccessible::ObjectShow);
}

// A position outside the table means that no cell has the focus. The position is stored before the
// checks, so the focused state is right even if assistive technology becomes active later.
void DesktopAccess::FocusCell(int row, int column) {
    QAccessibleInterface* cell = Cell(row, column);
    // Has to be worked out before the two members are overwritten, or every call would look like a
    // press on the same cell.
    const bool moved = row != focusRow_ || column != focusColumn_;
    focusRow_ = cell ? row : -1;
    focusColumn_ = cell ? column : -1;
    if (!cell || !board_ || !QAccessible::isActive()) return;
    if (moved) {
        // The cursor moves only by keys, which only the window with the keyboard focus gets.
        Tell(cell, QAccessible::Focus);
        return;
    }
    // The same cell after a press: told only when it reads differently (a selection).
    BoardChanged();
}

void DesktopAccess::FocusCellAgain() {
    QAccessibleInterface* cell = Cell(focusRow_, focusColumn_);
    QWidget* board = board_.data();
    if (!cell || !board || !QAccessible::isActive() || !board->hasFocus()) return;
    Tell(cell, QAccessible::Focus);
}

// A width or height of zero or less hides the frame. All hidden frames become the same empty
// rectangle, so hiding twice repaints nothing.
void DesktopAccess::ShowKeyboardFrame(int x, int y, int w, int h) {
    const QRect before = frame_;
    frame_ = w > 0 && h > 0 ? QRect(x, y, w, h) : QRect();
    if (before == frame_ || !repaint_) return;
    // frame_ already holds the new value here, and PaintFrame reads it: repainting the old area
    // therefore wipes the old frame instead of drawing it again.
    if (!before.isEmpty()) repaint_(before);
    if (!frame_.isEmpty()) repaint_(frame_);
}

void DesktopAccess::PaintFrame(QPainter& painter, const PictureToWidget& toPainter) const {
    if (frame_.isEmpty()) return;
    // Two rings one picture pixel wide each, dark outside and light inside, so that the frame
    // shows on every cell whatever lies around it, at every zoom.
    const auto ring = [&](const QRect& r, const QColor& colour) {
        // The upright sides leave out the corner pixels, which belong to the top and bottom rows.
        // QRect's right() and bottom() are the last pixels inside: a frame at (10, 20) of 30 by 30
        // has its rows at y 20 and 49 and its columns at x 10 and 39, from y 21 to 48.
        const QRect sides[4] = {QRect(r.left(), r.top(), r.width(), 1),
                                QRect(r.left(), r.bottom(), r.width(), 1),
                                QRect(r.left(), r.top() + 1, 1, r.height() - 2),
                                QRect(r.right(), r.top() + 1, 1, r.height() - 2)};
        // Each side is mapped on its own from picture pixels, so the lines grow with the zoom
        // along with the picture.
        for (const QRect& side : sides) painter.fillRect(toPainter(side), colour);
    };
    ring(frame_, QColor(0, 0, 0));
    // One pixel further in on every side: 30 by 30 at (10, 20) becomes 28 by 28 at (11, 21), so
    // the rings touch without overlapping.
    ring(frame_.adjusted(1, 1, -1, -1), QColor(255, 255, 255));
}

}  // namespace platform
