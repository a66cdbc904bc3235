/*
 * Builds a modal Qt dialog from a template of controls and lets one handler function run it. The
 * constructor turns each template entry into a widget and keeps the pairs in template order; the
 * other methods find a widget by its control number and do nothing, or give an empty answer, when
 * it is missing or of the wrong kind. Clicks, row changes, bound keys, Escape and the close button
 * go through Command, and timer ticks through Tick, which both stop at the ended flag and heed the
 * machine's waits before they call the handler. The dialog closes when End is called, not by
 * itself. The helpers at the top limit what fields accept and choose where Tab stops.
 */
#include "platform/desktop/desktop_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/desktop/desktop.h"
#include "platform/language.h"

namespace platform {

namespace {

// The 8-point dialog font, by pixels so that the layout does not depend on the screen's DPI.
constexpr int DialogFontPixels = 11;

// The rectangle the template gives, in the dialog's pixels. Naming and grouping measure with it
// and not with the widget's geometry, which images, grown labels and moves can change.
QRect PixelRect(const ControlTemplate& control) {
    return QRect(DialogUnitsToPixelsX(control.x), DialogUnitsToPixelsY(control.y),
                 DialogUnitsToPixelsX(control.width), DialogUnitsToPixelsY(control.height));
}

// A multi-line field that takes Return as text: Return never reaches the dialog's default
// button, even when the field is read-only.
class MultilineField final : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (!isReadOnly()) QPlainTextEdit::keyPressEvent(event);
            // A key event left ignored travels on to the parent widget, where the dialog would
            // press its default button, so it is accepted whatever the base class made of it.
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

// A one-line field that does not scroll sideways holds only what its width shows: typing
// or pasting more than fits is refused, as is anything but digits in a digits-only field.
class FittingValidator final : public QValidator {
  public:
    FittingValidator(QLineEdit* field, bool digitsOnly)
        : QValidator(field), field_(field), digitsOnly_(digitsOnly) {}

    // Answers only Acceptable or Invalid, never Intermediate, so an edit that goes too far is
    // refused at once and the field keeps its former text. An empty digits-only field passes the
    // digit check, since there is no character to refuse.
    State validate(QString& input, int&) const override {
        if (digitsOnly_) {
            for (const QChar c : input) {
                // Compares with the ASCII digits; QChar::isDigit would let the digits of other
                // scripts through as well.
                if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Invalid;
            }
        }
        // The width is measured at each check, so the limit follows the field's present size and
        // font: ten narrow letters may fit where ten wide ones do not.
        return field_->fontMetrics().horizontalAdvance(input) <= TextRoom() ? Acceptable : Invalid;
    }

  private:
    // The width the text may take: the field less its frame, its text margins and the two
    // pixels Qt keeps clear on either side, and the caret after the last character.
    int TextRoom() const {
        // QLineEdit fills such an option in a protected method, which cannot be called from here,
        // so the same values are set by hand. The style needs them to tell how much of the field
        // its frame takes.
        QStyleOptionFrame option;
        option.initFrom(field_);
        option.rect = field_->rect();
        option.lineWidth = field_->hasFrame() ? field_->style()->pixelMetric(
                                                    QStyle::PM_DefaultFrameWidth, &option, field_)
                                              : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        option.features = QStyleOptionFrame::None;
        const QRect contents =
            field_->style()->subElementRect(QStyle::SE_LineEditContents, &option, field_);
        const QMargins margins = field_->textMargins();
        constexpr int QtSideMargin = 2, Caret = 1;
        // With a contents rectangle 100 pixels wide and no text margins, 100 - 2 * 2 - 1 leaves 95
        // pixels for the text.
        return contents.width() - margins.left() - margins.right() - 2 * QtSideMargin - Caret;
    }

    QLineEdit* field_;
    bool digitsOnly_;
};

// A field whose text is kept in so many bytes of UTF-8 refuses what would not fit in them, on
// top of what the field refuses already.
class ByteLimitValidator final : public QValidator {
  public:
    // The earlier validator is borrowed, not owned: it must live as long as this one, which holds
    // when both are children of the same field. Null means that the byte count is the only limit.
    ByteLimitValidator(QLineEdit* field, int bytes, const QValidator* before)
        : QValidator(field), bytes_(bytes), before_(before) {}

    State validate(QString& input, int& position) const override {
        // Counts encoded bytes, not characters: with a limit of 4, two letters of two bytes each
        // fit, and a further plain letter is refused.
        if (input.toUtf8().size() > bytes_) return Invalid;
        return before_ ? before_->validate(input, position) : Acceptable;
    }
    const QValidator* Before() const { return before_; }

  private:
    int bytes_;
    const QValidator* before_;
};

void ShowReadOnlyLook(QLineEdit* edit, bool readOnly) {
    // A read-only field shows the dialog's colour behind its text, as a disabled one would.
    QPalette palette = edit->palette();
    // The colours come from the application's palette and not from the field's own, whose base
    // colour an earlier call may have changed. That is what lets a field turn back from read-only
    // to its normal look.
    const QPalette base = QGuiApplication::palette();
    palette.setColor(QPalette::Base,
                     readOnly ? base.color(QPalette::Window) : base.color(QPalette::Base));
    edit->setPalette(palette);
}

// Tab stops at the chosen button of a radio group (at its first while none is chosen); the
// arrow keys reach the others.
void TabToTheChosenRadio(QButtonGroup* group) {
    const QList<QAbstractButton*> buttons = group->buttons();
    QAbstractButton* stop = group->checkedButton();
    if (stop == nullptr && !buttons.isEmpty()) stop = buttons.first();
    // Buttons that are not the stop keep ClickFocus, so a mouse click still focuses them while Tab
    // passes them by.
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// Icons and pictures show at their own size from the control's top-left.
void ShowImage(QLabel* label, const QImage& image) {
    if (image.isNull()) {
        label->clear();
        return;
    }
    // The label takes the image's size in place of the template's, so this has to run after the
    // label was given its geometry.
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(image.size());
}

}  // namespace

// Clears just these two states and keeps the others, such as minimised. Setting the state brings
// another state change event to a dialog that calls this from changeEvent; by then neither bit is
// set, so the second call does nothing.
void RefuseMaximisedOrFullScreen(QWidget* window) {
    const Qt::WindowStates state = window->windowState();
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        window->setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

// Gives the top-left for a window of the given size next to the main window, in desktop
// coordinates. PlaceBeside is given rectangles counted from the primary screen's corner, so that
// corner is taken off before the call and added back to the result.
QPoint BesideMainWindow(const QWidget* main, QSize size, bool sideFirst) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto onScreen = [&screen](const QRect& r) {
        return ScreenRect{r.x() - screen.x(), r.y() - screen.y(), r.width(), r.height()};
    };
    // The new window has no frame to measure before it is shown, so the main window's frame stands
    // for it: a frame of 506 by 300 around contents of 500 by 270 adds 6 and 30 to the size.
    const QSize extra = main->frameGeometry().size() - main->geometry().size();
    const ScreenRect at =
        PlaceBeside(onScreen(main->frameGeometry()),
                    onScreen(QGuiApplication::primaryScreen()->availableGeometry()),
                    size.width() + extra.width(), size.height() + extra.height(), sideFirst);
    return QPoint(screen.x() + at.left, screen.y() + at.top);
}

// Makes the widgets in template order, which also gives the Tab order, then names the fields and
// moves controls into their group boxes. The handler is not called from here, so a caller can
// still fill in the items first.
DesktopDialog::DesktopDialog(DesktopMachine* machine, const DialogTemplate& dialog, QWidget* parent,
                             int handle, DialogHandler handler)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      machine_(machine),
      template_(dialog),
      handle_(handle),
      handler_(handler) {
    // The template's texts are English; the player reads them in their own language.
    const auto shown = [&dialog](const char* text) {
        // A template without a context has its texts shown as they stand.
        return QString::fromUtf8(dialog.context ? Translate(dialog.context, text) : text);
    };
    setWindowTitle(shown(dialog.caption));
    setModal(true);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(DialogFontPixels);
    setFont(font);
    setFixedSize(DialogUnitsToPixelsX(dialog.width), DialogUnitsToPixelsY(dialog.height));

    QButtonGroup* radios = nullptr;
    for (int i = 0; i < dialog.controlCount; ++i) {
        const ControlTemplate& control = dialog.controls[i];
        const QString text = shown(control.text);
        const int number = control.number;
        QWidget* widget = nullptr;
        // The flag ends the current radio group on a control of whatever kind, so a label or box
        // that carries it also parts the radio buttons before it from those after it.
        if (control.flags & ControlGroupStart) radios = nullptr;
        switch (control.kind) {
            case ControlKind::PushButton:
            case ControlKind::DefaultPushButton: {
                auto* button = new QPushButton(text, this);
                // An auto-default button becomes the default while it has the focus, so Return
                // presses the focused button and otherwise the template's default one.
                button->setAutoDefault(true);
                button->setDefault(control.kind == ControlKind::DefaultPushButton);
                // The clicked signal comes from a press and not from setChecked, so a handler that
                // sets a check box or radio button through SetChecked does not get a command back
                // for it.
                connect(button, &QPushButton::clicked, this, [this, number] { Command(number); });
                widget = button;
                break;
            }
            case ControlKind::CheckBox: {
                auto* box = new QCheckBox(text, this);
                connect(box, &QCheckBox::clicked, this, [this, number] { Command(number); });
                widget = box;
                break;
            }
            case ControlKind::RadioButton: {
                // One exclusive group from each group start: auto-exclusive too, so that the
                // arrow keys move the choice and assistive technology sees radio buttons.
                auto* radio = new QRadioButton(text, this);
                if (radios == nullptr) {
                    radios = new QButtonGroup(this);
                    radios->setExclusive(true);
                    // Toggled rather than clicked, so that a choice made by SetChecked moves the
                    // Tab stop too.
                    connect(radios, &QButtonGroup::buttonToggled, this,
                            [radios] { TabToTheChosenRadio(radios); });
                }
                radios->addButton(radio);
                connect(radio, &QRadioButton::clicked, this, [this, number] { Command(number); });
                widget = radio;
                break;
            }
            case ControlKind::Edit:
                if (control.flags & ControlMultiline) {
                    auto* field = new MultilineField(this);
                    field->setPlainText(text);
                    field->setReadOnly(control.flags & ControlReadOnly);
                    if (field->isReadOnly()) {
                        // A read-only field allows selection by mouse alone; the keyboard flag
                        // lets a player without a mouse move through the text and copy it.
                        field->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                       Qt::TextSelectableByKeyboard);
                    }
                    // Tab would otherwise be typed into the text, or be swallowed, and the
                    // keyboard could not leave the field with it.
                    field->setTabChangesFocus(true);
                    field->setVerticalScrollBarPolicy((control.flags & ControlVScroll)
                                                          ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
                    field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                    widget = field;
                } else {
                    auto* field = new QLineEdit(text, this);
                    field->setFrame(control.flags & ControlBorder);
                    // A field that may not scroll gets the width check, which takes care of the
                    // digits as well; one that scrolls needs a validator only when it takes
                    // nothing but digits.
                    if (!(control.flags & ControlAutoHScroll)) {
                        field->setValidator(
                            new FittingValidator(field, control.flags & ControlDigitsOnly));
                    } else if (control.flags & ControlDigitsOnly) {
                        field->setValidator(new QRegularExpressionValidator(
                            QRegularExpression(QStringLiteral("[0-9]*")), field));
                    }
                    const bool readOnly = control.flags & ControlReadOnly;
                    field->setReadOnly(readOnly);
                    if (readOnly) ShowReadOnlyLook(field, true);
                    widget = field;
                }
                break;
            case ControlKind::StaticText: {
                auto* label = new QLabel(text, this);
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(control.flags & ControlWrap);
                label->setAlignment(
                    Qt::AlignTop |
                    ((control.flags & ControlCentred) ? Qt::AlignHCenter : Qt::AlignLeft));
                widget = label;
                break;
            }
            case ControlKind::GroupBox: {
                auto* group = new QGroupBox(text, this);
                // The frame's top line runs through the middle of the title.
                group->setStyleSheet(QStringLiteral(
                    "QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
                    " margin-top: 6px; }"
                    "QGroupBox::title { subcontrol-origin: margin; left: 6px; top: 0px;"
                    " padding: 0px 2px; }"));
                widget = group;
                break;
            }
            case ControlKind::Icon:
            case ControlKind::Picture: {
                auto* label = new QLabel(this);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                if (!text.isEmpty()) label->setAccessibleName(text);
                widget = label;
                break;
            }
            case ControlKind::Progress: {
                auto* bar = new QProgressBar(this);
                // A range from 0 to 0 would make Qt show a moving busy bar, so an unused bar runs
                // from 0 to 1 and stands at 0.
                bar->setRange(0, 1);
                bar->setValue(0);
                bar->setAccessibleName(text);
                widget = bar;
                break;
            }
            case ControlKind::Table: {
                // A real table, which assistive technology reads cell by cell with its
                // headings; it is only read, a row at a time.
                auto* table = new QTableWidget(this);
                table->setAccessibleName(text);
                table->setEditTriggers(QAbstractItemView::NoEditTriggers);
                table->setSelectionBehavior(QAbstractItemView::SelectRows);
                table->setSelectionMode(QAbstractItemView::SingleSelection);
                table->setTabKeyNavigation(false);
                table->setWordWrap(false);
                table->verticalHeader()->setVisible(false);
                table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
                table->horizontalHeader()->setHighlightSections(false);
                table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                // Only a change of row is a command: moving from column 0 to column 2 of the same
                // row tells the handler nothing. The methods that fill the table or choose a row
                // block its signals, so their own changes do not come back as commands.
                connect(table, &QTableWidget::currentCellChanged, this,
                        [this, number, table](int row, int, int previous, int) {
                            if (row != previous && !table->signalsBlocked()) Command(number);
                        });
                widget = table;
                break;
            }
        }
        widget->setGeometry(PixelRect(control));
        // Sets the focus by the template's flag first; for a radio button the next step then
        // replaces it by the rule for its whole group. In the other order the single Tab stop of
        // the group would be lost.
        widget->setFocusPolicy((control.flags & ControlTabStop) ? Qt::StrongFocus : Qt::NoFocus);
        if (radios != nullptr && control.kind == ControlKind::RadioButton)
            TabToTheChosenRadio(radios);
        // Keeps a pointer into the template's control array, so that array must outlive the
        // dialog.
        controls_.push_back(Control{&control, widget});
        // Comes after the geometry was set because ShowImage resizes the label, and the template's
        // size would otherwise win. The image's name also replaces a spoken name taken from the
        // control's text.
        if (control.image != 0) {
            if (control.kind == ControlKind::Icon) {
                ShowImage(static_cast<QLabel*>(widget), machine_->Icon(control.image));
            } else if (control.kind == ControlKind::Picture) {
                ShowImage(static_cast<QLabel*>(widget), machine_->Bitmap(control.image));
            }
            widget->setAccessibleName(machine_->ImageName(control.image));
        }
    }
    NameFieldsByTheirLabels();
    PutControlsInTheirGroups();
}

void DesktopDialog::PutControlsInTheirGroups() {
    // A template's group box is drawn around its controls but made beside them. The controls
    // inside its frame become its children, in the same places on the screen, so that
    // assistive technology says the group's title with the first of them. (Their order for
    // the keyboard stays as it was: they stay in the same window.)
    for (const Control& group : controls_) {
        if (group.control->kind != ControlKind::GroupBox) continue;
        const QRect frame = PixelRect(*group.control);
        for (const Control& c : controls_) {
            // Group boxes are not nested in one another, and a control that already moved has
            // another parent than the dialog, so where two frames overlap the first in the
            // template keeps it.
            if (c.control->kind == ControlKind::GroupBox || c.widget->parentWidget() != this ||
                !frame.contains(PixelRect(*c.control)))
                continue;
            // Changing the parent hides a widget and may lose its place, so both are read before
            // and put back after. A control at (18, 36) in a group at (10, 20) moves to (8, 16)
            // and stays where it was on the screen.
            const bool hidden = c.widget->isHidden();
            const QPoint at = c.widget->pos() - group.widget->pos();
            c.widget->setParent(group.widget);
            c.widget->move(at);
            c.widget->setVisible(!hidden);
        }
    }
}

void DesktopDialog::NameFieldsByTheirLabels() {
    // A field's label is the text or picture on its line, nearest to its left; a field with
    // none (the help text) is named by the dialog's caption.
    for (const Control& field : controls_) {
        if (field.control->kind != ControlKind::Edit) continue;
        const QRect at = PixelRect(*field.control);
        const Control* label = nullptr;
        for (const Control& c : controls_) {
            const ControlKind kind = c.control->kind;
            if (kind != ControlKind::StaticText && kind != ControlKind::Picture &&
                kind != ControlKind::Icon)
                continue;
            const QRect r = PixelRect(*c.control);
            // The two rectangles share a line when their vertical spans overlap at all, so a label
            // set a few pixels lower than its field still counts.
            const bool sameLine = r.top() <= at.bottom() && r.bottom() >= at.top();
            // The label must start left of the field and may reach at most two pixels past its
            // left edge: for a field at 80, a label ending at 82 counts and one ending at 83 does
            // not. Of several, the one reaching furthest right is nearest and wins.
            if (!sameLine || r.left() >= at.left() || r.right() > at.left() + 2) continue;
            if (label == nullptr || r.right() > PixelRect(*label->control).right()) label = &c;
        }
        QString name = windowTitle();
        if (label != nullptr) {
            // A label that shows an image has an empty text, so it falls through to the image's
            // spoken name. If that is empty too, the caption remains.
            if (auto* text = qobject_cast<QLabel*>(label->widget);
                text && !text->text().isEmpty()) {
                name = text->text();
                // "Number Of Sinkholes:" names its field "Number Of Sinkholes" (and French
                // "Nombre de gouffres :" "Nombre de gouffres").
                if (name.endsWith(QLatin1Char(':'))) name = name.chopped(1).trimmed();
                text->setBuddy(field.widget);
            } else if (!label->widget->accessibleName().isEmpty()) {
                name = label->widget->accessibleName();
            }
        }
        field.widget->setAccessibleName(name);
    }
}

// Controls without a number share NoControlNumber, so asking for it must not return the first of
// them. Should two controls have the same number, the earlier one in the template is found.
QWidget* DesktopDialog::Item(int number) const {
    if (number == NoControlNumber) return nullptr;
    for (const Control& c : controls_) {
        if (c.control->number == number) return c.widget;
    }
    return nullptr;
}

// Writes at most size bytes, the closing zero included, and returns the length without it:
// "abcdef" into 5 bytes gives "abcd" and 4. A missing item gives an empty text, and a size of zero
// or less leaves the buffer untouched.
int DesktopDialog::ItemText(int number, char* text, int size) const {
    if (size <= 0) return 0;
    QString value;
    QWidget* widget = Item(number);
    // The one cast covers push buttons, check boxes and radio buttons, which share this base
    // class.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        value = button->text();
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        value = line->text();
    } else if (auto* field = qobject_cast<QPlainTextEdit*>(widget)) {
        value = field->toPlainText();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        value = label->text();
        value.remove(QChar(0x200B));  // the break chances SetItemText gave it
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        value = group->title();
    }
    const QByteArray bytes = value.toUtf8();
    int n = static_cast<int>(bytes.size());
    if (n > size - 1) n = size - 1;
    std::memcpy(text, bytes.constData(), static_cast<std::size_t>(n));
    text[n] = 0;
    return n;
}

void DesktopDialog::SetItemText(int number, const char* text) {
    const QString value = QString::fromUtf8(text ? text : "");
    QWidget* widget = Item(number);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(value);
    } else if (auto* field = qobject_cast<QPlainTextEdit*>(widget)) {
        field->setPlainText(value);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->wordWrap()) {
            // A long path has no spaces to wrap at: it may break after each of its slashes.
            QString shown = value;
            // The zero-width space is invisible but lets the line break there; ItemText takes it
            // out again, so a caller reads back the text it set.
            shown.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
            label->setText(shown);
            GrowToShow(label);
        } else {
            label->setText(value);
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(value);
    }
}

// Makes room for a wrapped text by lengthening the label, the dialog and the distance to whatever
// starts below the label. It only ever grows: a shorter text set later leaves the size as it is.
void DesktopDialog::GrowToShow(QLabel* label) {
    const int needed = label->heightForWidth(label->width());
    const int extra = needed - label->height();
    if (extra <= 0) return;
    // Measured in the dialog's coordinates, since the label may lie in a group box. A label 22
    // pixels high that needs 33 pushes the controls below it down by 11, while those beside it
    // stay.
    const int below = label->mapTo(this, QPoint(0, label->height() - 1)).y();
    for (const Control& c : controls_) {
        // What lies in a group moves with its group.
        if (c.widget != label && c.widget->parentWidget() == this && c.widget->y() > below)
            c.widget->move(c.widget->x(), c.widget->y() + extra);
    }
    label->resize(label->width(), needed);
    setFixedSize(width(), height() + extra);
}

bool DesktopDialog::IsChecked(int number) const {
    auto* button = qobject_cast<QAbstractButton*>(Item(number));
    return button && button->isChecked();
}

void DesktopDialog::SetChecked(int number, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(Item(number));
    // A plain push button has no checked state to set.
    if (!button || !button->isCheckable()) return;
    // The group is made exclusive again straight after, so a dialog can show a group with nothing
    // chosen and the next choice still clears the others.
    if (!checked && button->group() && button->group()->exclusive()) {
        // An exclusive group refuses to clear its chosen button by itself.
        button->group()->setExclusive(false);
        button->setChecked(false);
        button->group()->setExclusive(true);
        return;
    }
    button->setChecked(checked);
}

void DesktopDialog::SetReadOnly(int number, bool readOnly) {
    QWidget* widget = Item(number);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setReadOnly(readOnly);
        ShowReadOnlyLook(line, readOnly);
    } else if (auto* field = qobject_cast<QPlainTextEdit*>(widget)) {
        field->setReadOnly(readOnly);
    }
}

// Calling this again replaces the byte limit rather than stacking a second one on it.
void DesktopDialog::SetItemByteLimit(int number, int bytes) {
    auto* line = qobject_cast<QLineEdit*>(Item(number));
    if (line == nullptr) return;
    const QValidator* before = line->validator();
    if (auto* limit = dynamic_cast<const ByteLimitValidator*>(before)) {
        // The validator under the old limit is taken out first and wrapped again, so a width or
        // digit check stays in force. The old limit is detached from the field before it is
        // deleted, so the field does not hold a dead pointer.
        before = limit->Before();
        line->setValidator(nullptr);
        delete limit;
    }
    line->setValidator(new ByteLimitValidator(line, bytes, before));
}

void DesktopDialog::ShowItem(int number, bool show) {
    if (QWidget* widget = Item(number)) widget->setVisible(show);
}

void DesktopDialog::MoveItem(int number, int x, int y) {
    // The position is given in the dialog's coordinates, while a control inside a group box is
    // placed relative to that box, so it is converted for the actual parent.
    if (QWidget* widget = Item(number))
        widget->move(widget->parentWidget()->mapFrom(this, QPoint(x, y)));
}

void DesktopDialog::SetItemSpokenText(int number, const char* text) {
    if (QWidget* widget = Item(number))
        widget->setAccessibleName(QString::fromUtf8(text ? text : ""));
}

void DesktopDialog::SetItemIcon(int number, int icon) {
    if (auto* label = qobject_cast<QLabel*>(Item(number))) {
        ShowImage(label, machine_->Icon(icon));
        label->setAccessibleName(machine_->ImageName(icon));
    }
}

void DesktopDialog::RepaintItem(int number) {
    // Draws at once instead of at the next turn of the event loop, so progress shows even during
    // work that does not return to the loop.
    if (QWidget* widget = Item(number)) widget->repaint();
}

// The scale tells how many picture pixels go to one logical pixel: a picture 64 pixels wide at
// scale 2 takes 32 on the dialog and stays sharp on a screen of that density. A scale of zero or
// less counts as 1.
void DesktopDialog::SetItemPicture(int number, const QImage& picture, int scale) {
    auto* label = qobject_cast<QLabel*>(Item(number));
    if (label == nullptr) return;
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setDevicePixelRatio(scale > 0 ? scale : 1);
    label->setPixmap(pixmap);
    label->resize(pixmap.deviceIndependentSize().toSize());
}

int DesktopDialog::PixelScale() const {
    // Rounds the screen's ratio up to a whole number, forgiving a small excess: 1.25 gives 2,
    // while 2.005 gives ceil(1.995), which is 2 and not 3.
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatioF() - 0.01)));
}

void DesktopDialog::SetItemProgress(int number, int done, int total) {
    auto* bar = qobject_cast<QProgressBar*>(Item(number));
    if (bar == nullptr) return;
    // A total of zero or less becomes 1, which keeps the bar out of Qt's busy look; the value is
    // then held within the range.
    bar->setRange(0, std::max(1, total));
    bar->setValue(std::clamp(done, 0, std::max(1, total)));
}

int DesktopDialog::ItemProgress(int number) const {
    auto* bar = qobject_cast<QProgressBar*>(Item(number));
    return bar ? bar->value() : 0;
}

// Must come before SetTableRows, which fills as many cells in each row as there are columns by
// then.
void DesktopDialog::SetTableColumns(int number, const std::vector<std::string>& headings) {
    auto* table = qobject_cast<QTableWidget*>(Item(number));
    if (table == nullptr) return;
    QStringList labels;
    for (const std::string& heading : headings) labels << QString::fromStdString(heading);
    table->setColumnCount(static_cast<int>(labels.size()));
    table->setHorizontalHeaderLabels(labels);
}

// Replaces the whole contents and keeps the choice by row number, not by what the row says. A row
// shorter than the headings is filled up with empty cells, and cells past the last column are
// dropped.
void DesktopDialog::SetTableRows(int number, const std::vector<std::vector<std::string>>& rows) {
    auto* table = qobject_cast<QTableWidget*>(Item(number));
    if (table == nullptr) return;
    const int chosen = table->currentRow();
    const QSignalBlocker quiet(table);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const std::string& cell = c < static_cast<int>(rows[r].size()) ? rows[r][c] : "";
            // The table owns the new item and deletes the one it replaces.
            table->setItem(r, c, new QTableWidgetItem(QString::fromStdString(cell)));
        }
    }
    table->resizeColumnsToContents();
    // A chosen row that no longer exists is not restored: with row 4 chosen and three rows left,
    // this step is skipped.
    if (chosen >= 0 && chosen < table->rowCount()) table->setCurrentCell(chosen, 0);
}

int DesktopDialog::TableRowCount(int number) const {
    auto* table = qobject_cast<QTableWidget*>(Item(number));
    return table ? table->rowCount() : 0;
}

std::string DesktopDialog::TableCell(int number, int row, int column) const {
    auto* table = qobject_cast<QTableWidget*>(Item(number));
    // The table gives null for a cell that is out of range or was never filled, which reads as an
    // empty string.
    const QTableWidgetItem* cell = table ? table->item(row, column) : nullptr;
    return cell ? cell->text().toStdString() : std::string();
}

int DesktopDialog::ChosenRow(int number) const {
    auto* table = qobject_cast<QTableWidget*>(Item(number));
    return table ? table->currentRow() : -1;
}

void DesktopDialog::ChooseRow(int number, int row) {
    auto* table = qobject_cast<QTableWidget*>(Item(number));
    if (table == nullptr || row < 0 || row >= table->rowCount()) return;
    const QSignalBlocker quiet(table);
    table->setCurrentCell(row, 0);
}

void DesktopDialog::StartTimer(int periodMs) {
    if (periodMs <= 0) {
        if (timer_ != nullptr) timer_->stop();
        return;
    }
    // The timer is made and connected once; a later call only restarts it with the new period.
    // Connecting again would deliver every tick twice.
    if (timer_ == nullptr) {
        timer_ = new QTimer(this);
        connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
    }
    timer_->start(periodMs);
}

void DesktopDialog::Tick() {
    // A tick that comes while the game waits is skipped: the next one comes soon enough.
    if (ended_ || machine_->Waiting()) return;
    handler_(*this, DialogEvent::Timer, 0);
}

void DesktopDialog::Place(int left, int top) {
    // The game's coordinates have their origin at the primary screen's top-left.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + left, screen.y() + top);
    // Marks the position as chosen, so that PrepareToOpen does not centre the dialog over it.
    placed_ = true;
}

// Opens the dialog without waiting for its result: control returns to the caller once it is on the
// screen and drawn.
void DesktopDialog::ShowNow() {
    PrepareToOpen();
    machine_->ShowAndWaitForExposure(this);
    repaint();
}

void DesktopDialog::End(int result) {
    if (timer_ != nullptr) timer_->stop();
    // Set before done, so that a command or tick that arrives while the dialog is closing no
    // longer reaches the handler.
    ended_ = true;
    result_ = result;
    done(result);
}

// Bind a key once per dialog: Qt treats two equal shortcuts in one window as ambiguous and then
// does not send activated for either.
void DesktopDialog::BindKey(DialogKey key, int command) {
    Qt::Key qtKey = Qt::Key_Home;
    switch (key) {
        case DialogKey::Home:
            qtKey = Qt::Key_Home;
            break;
        case DialogKey::End:
            qtKey = Qt::Key_End;
            break;
        case DialogKey::Left:
            qtKey = Qt::Key_Left;
            break;
        case DialogKey::Right:
            qtKey = Qt::Key_Right;
            break;
    }
    // A shortcut of the dialog's window comes before the focused button, which would move
    // the focus on the arrows instead.
    auto* shortcut = new QShortcut(QKeySequence(qtKey), this);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(true);
    connect(shortcut, &QShortcut::activated, this, [this, command] { Command(command); });
}

void DesktopDialog::PlaceBesideMainWindow() {
    // Without a main window the dialog stays unplaced, and PrepareToOpen centres it instead.
    if (const QWidget* main = machine_->MainWidget()) {
        move(BesideMainWindow(main, size(), false));
        placed_ = true;
    }
}

// Has its effect on the first opening only: a dialog that was already placed or focused keeps its
// position and focus.
void DesktopDialog::PrepareToOpen() {
    if (!placed_) {
        // Centred on the screen (a dialog that does not place itself is centred as well).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        move(screen.x() + (screen.width() - width()) / 2,
             screen.y() + (screen.height() - height()) / 2);
        placed_ = true;
    }
    FocusFirstTabStop();
}

void DesktopDialog::FocusFirstTabStop() {
    if (focused_) return;
    focused_ = true;
    for (const Control& c : controls_) {
        // Asks isHidden and not isVisible because the dialog itself may not be on the screen yet,
        // when isVisible would be false for every control.
        if ((c.control->flags & ControlTabStop) && !c.widget->isHidden() && c.widget->isEnabled()) {
            c.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void DesktopDialog::Command(int number) {
    if (ended_) return;
    if (machine_->Waiting()) {
        // A button pressed by assistive technology while the game waits (the opening roll's
        // dice still rolling) is pressed once the wait is over.
        QPointer<DesktopDialog> self(this);
        machine_->AfterWaits([self, number] {
            if (self) self->Command(number);
        });
        return;
    }
    handler_(*this, DialogEvent::Command, number);
}

// Qt calls this for Escape. The base class is left out on purpose, as it would close the dialog
// before the handler had its say.
void DesktopDialog::reject() {
    Command(2);
}

void DesktopDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) RefuseMaximisedOrFullScreen(this);
}

void DesktopDialog::closeEvent(QCloseEvent* event) {
    // Refuses the close itself and hands the handler the same command as Escape; the window goes
    // only if that leads to End.
    event->ignore();
    Command(2);
}

}  // namespace platform
