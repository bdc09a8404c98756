/*
 * Builds the controls, menus and layouts of the program's forms from short calls. Each control
 * factory creates a widget under its parent, gives it an object name and sets its first state; the
 * layout builders (Column, Row, Buttons, Form, Grid) turn lists of Cells into Qt layouts only when
 * create runs, through attachTo, attachScrolled, Holding or AddTab. A Cell holds a widget, a ready
 * layout, a nested builder, a stretch or a fixed space, and each builder decides how each kind is
 * placed. Dynamic properties mark secret edits, controls the settings skip and the caption label
 * of a wrapping check box, so other calls can read them back. An application-wide event filter,
 * installed at startup, stops the wheel from changing combo and spin boxes that lack the focus.
 */
#include "FormKit.h"

#include "RadioGroup.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QTableWidget>

namespace tessarin::kit {

namespace {

// Set on edits made secret by Secret and read back by IsSecret; a control that never got it counts
// as not secret.
constexpr const char *kSecretProperty = "secret";
constexpr const char *kTagProperty = "Tag"; // the settings skip a control whose Tag is 1000
constexpr int kSkipTag = 1000;

// Sets the object name and returns the same typed pointer, so a factory can create, name and
// return a control in one expression.
template<class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// The filter of an edit, and its typing limit. A line edit checks its validator when the user changes the text
// and refuses a change it calls invalid, but only while the text before the change passed; a text the program
// sets is checked too (not yet modified then). So a text the program set, however long, passes as it is, and
// what the user types never makes a text longer than the limit or, past the limit, longer than it was: deleting
// from a long text is free, adding to it is refused.
class TTypingValidator : public QRegularExpressionValidator
{
public:
    // An empty filter becomes ".*", so only the length rule applies; the validator is parented to
    // the edit, and FLength starts at the text the edit holds when the validator is made.
    TTypingValidator(const QString &Filter, int Limit, QLineEdit *Edit)
        : QRegularExpressionValidator(QRegularExpression(Filter.isEmpty() ? QStringLiteral(".*") : Filter), Edit),
          FEdit(Edit), FLimit(Limit), FLength(int(Edit->text().size()))
    {
        // The length of the text as it stands, for the next change to be measured against.
        QObject::connect(Edit, &QLineEdit::textChanged, this, [this](const QString &Text) { FLength = int(Text.size()); });
    }
    // Only a change made while the edit counts as modified faces the length bound; the regular
    // expression is checked in every case. Example with limit 10: after the program sets 25
    // characters, a user change to 26 is refused (26 > max(10, 25)), deleting to 24 passes, and
    // once the text is down to 9 the bound is 10 again.
    State validate(QString &input, int &pos) const override
    {
        const bool typed = FEdit && FEdit->isModified();
        if (typed && input.size() > qMax(FLimit, FLength))
            return Invalid;
        return QRegularExpressionValidator::validate(input, pos);
    }

private:
    // Guarded pointer: when the edit is gone it reads as null, and validate then skips the length
    // check and applies only the filter.
    QPointer<QLineEdit> FEdit;
    int FLimit;
    // Length of the edit's current text, kept up to date by the textChanged connection; a user
    // change may reach the larger of this and FLimit.
    int FLength;
};

} // namespace

// ---- controls -----------------------------------------------------------------------------------------

QLineEdit *Edit(QWidget *parent, const char *name, const EditOptions &options)
{
    // The starting text is set before any validator is attached to the edit.
    auto *e = named(new QLineEdit(options.text, parent), name);
    // maxLength is Qt's hard cap, which also cuts text the program sets; zero or less keeps Qt's
    // default.
    if (options.maxLength > 0)
        e->setMaxLength(options.maxLength);
    // A typing limit takes precedence, because TTypingValidator applies the filter itself; an edit
    // with neither a limit nor a filter gets no validator.
    if (options.typingLimit > 0)
        e->setValidator(new TTypingValidator(options.filter, options.typingLimit, e));
    else if (!options.filter.isEmpty())
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(options.filter), e));
    e->setReadOnly(options.readOnly);
    if (!options.placeholder.isEmpty())
        e->setPlaceholderText(options.placeholder);
    return e;
}

QLineEdit *SecretEdit(QWidget *parent, const char *name, const EditOptions &options)
{
    QLineEdit *e = Edit(parent, name, options);
    Secret(e);
    return e;
}

// Password echo mode hides the characters; the property lets IsSecret tell this edit apart from a
// plain one.
void Secret(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setProperty(kSecretProperty, true);
}

bool IsSecret(const QWidget *control)
{
    return control->property(kSecretProperty).toBool();
}

QComboBox *Combo(QWidget *parent, const char *name, const QStringList &items)
{
    auto *c = named(new QComboBox(parent), name);
    c->addItems(items);
    return c;
}

QComboBox *Combo(QWidget *parent, const char *name, const std::vector<Item> &items)
{
    auto *c = named(new QComboBox(parent), name);
    // An item with its own value keeps it as item data; one without gets its index, the count
    // before it is added. Example: items A, B with value 7 and C hold 0, 7 and 2.
    for (const Item &item : items)
        c->addItem(item.text, item.value.isValid() ? item.value : QVariant(c->count()));
    return c;
}

QComboBox *Combo(QWidget *parent, const char *name, std::initializer_list<Item> items)
{
    return Combo(parent, name, std::vector<Item>(items));
}

// Editable, but with NoInsert: what the user types stays in the edit field and is never added to
// the list.
QComboBox *EditCombo(QWidget *parent, const char *name, const QStringList &items)
{
    QComboBox *c = Combo(parent, name, items);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QCheckBox *Check(QWidget *parent, const char *name, const QString &caption, bool checked)
{
    auto *c = named(new QCheckBox(caption, parent), name);
    c->setChecked(checked);
    return c;
}

namespace {

// Links a check box made by WrapCheck to its separate caption label; WrapCheckCell and
// CheckCaption read the link back.
constexpr const char *kCaptionProperty = "kitCaption";

// The caption label of a wrapping check box: a click on it toggles the box.
class TCaptionClick : public QObject
{
public:
    // The filter is parented to the label, so it is deleted with it; the box is held by QPointer,
    // so once the box is deleted, clicks on the label do nothing.
    TCaptionClick(QLabel *label, QCheckBox *box) : QObject(label), FBox(box) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a left-button release inside the label's rect acts, and only on an enabled box: the
        // box takes the focus and click() toggles it and emits its signals. Only a handled click
        // is consumed.
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            auto *label = static_cast<QLabel *>(watched);
            if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()) && FBox
                && FBox->isEnabled()) {
                FBox->setFocus(Qt::MouseFocusReason);
                FBox->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QCheckBox> FBox;
};

} // namespace

// The box gets no text of its own: the caption goes into a word-wrapping label with the same
// parent, and the accessible name keeps it for the box. The label is placed only when
// WrapCheckCell builds the cell for the box.
QCheckBox *WrapCheck(QWidget *parent, const char *name, const QString &caption, bool checked)
{
    auto *c = named(new QCheckBox(parent), name);
    c->setChecked(checked);
    c->setAccessibleName(caption);
    auto *label = new QLabel(caption, parent);
    // The label is named after the box with "Caption" added, for example chkFoo gives
    // chkFooCaption.
    label->setObjectName(QLatin1String(name) + QLatin1String("Caption"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true); // the label's height follows its width: the wrapped lines
    label->setSizePolicy(policy);
    label->setWordWrap(true);
    label->setBuddy(c);
    new TCaptionClick(label, c);
    c->setProperty(kCaptionProperty, QVariant::fromValue<QObject *>(label));
    return c;
}

// A box without a caption label, such as any box not made by WrapCheck, becomes a plain cell. A
// wrapped box becomes a row with the box held to the top beside the stretching label, so it stays
// level with the first line when the caption wraps.
Cell WrapCheckCell(QCheckBox *box)
{
    auto *label = qobject_cast<QLabel *>(box->property(kCaptionProperty).value<QObject *>());
    if (!label)
        return Cell(box);
    return Cell(Row{Cell(box).align(Qt::AlignTop), Stretched(label)}.spacing(4));
}

// Gives the caption of either kind of check box: the label's text for a wrapped one, the box's own
// text otherwise.
QString CheckCaption(const QCheckBox *box)
{
    if (auto *label = qobject_cast<QLabel *>(box->property(kCaptionProperty).value<QObject *>()))
        return label->text();
    return box->text();
}

QRadioButton *Radio(QWidget *parent, const char *name, const QString &caption, bool checked)
{
    auto *r = named(new QRadioButton(caption, parent), name);
    r->setChecked(checked);
    return r;
}

TRadioGroup *RadioGroup(QWidget *parent, const char *name, const QString &caption, const QStringList &items,
                        int columns)
{
    auto *g = named(new TRadioGroup(caption, items, parent), name);
    g->SetColumns(columns);
    return g;
}

QSpinBox *Spin(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *s = named(new QSpinBox(parent), name);
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

QDoubleSpinBox *DoubleSpin(QWidget *parent, const char *name, double minimum, double maximum, int decimals,
                           double value)
{
    auto *s = named(new QDoubleSpinBox(parent), name);
    // Decimals are set before the range and the value because QDoubleSpinBox rounds both to the
    // current number of decimals.
    s->setDecimals(decimals);
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

QDateTimeEdit *DateTimeEdit(QWidget *parent, const char *name, const QString &displayFormat,
                            const QDateTime &value)
{
    auto *e = named(new QDateTimeEdit(value, parent), name);
    e->setDisplayFormat(displayFormat);
    return e;
}

// The locale's short date format with a four-digit year: every run of y becomes yyyy, so
// "dd.MM.yy" gives "dd.MM.yyyy"; a format that already has yyyy is kept as it is.
QString ShortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return format;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = named(new QPushButton(caption, parent), name);
    // Not auto-default, so in a dialog a focused button does not become the one that Enter
    // presses.
    b->setAutoDefault(false);
    return b;
}

QLabel *Label(QWidget *parent, const char *name, const QString &text)
{
    return named(new QLabel(text, parent), name);
}

// The label is created under the field's parent (none when the field has none) with the field as
// its buddy, so the label's mnemonic focuses the field; the caller places the label.
QLabel *Caption(QWidget *field, const QString &text)
{
    auto *label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    return label;
}

namespace {

// A memo whose typing stops at a length: keys, input methods, pastes and drops add no more than the room
// left. What they would add beyond it is dropped from the end of what they added (which ends at the cursor);
// text that is longer already is kept whole.
class TLimitedMemo : public QPlainTextEdit
{
public:
    TLimitedMemo(QWidget *parent, int maxLength) : QPlainTextEdit(parent), FMaxLength(maxLength) {}

protected:
    // Keys, input methods, pastes and drops all go through Limited; text the program sets, for
    // example with setPlainText, does not and is never cut.
    void keyPressEvent(QKeyEvent *event) override
    {
        Limited([&] { QPlainTextEdit::keyPressEvent(event); });
    }
    void inputMethodEvent(QInputMethodEvent *event) override
    {
        Limited([&] { QPlainTextEdit::inputMethodEvent(event); });
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        Limited([&] { QPlainTextEdit::insertFromMimeData(source); });
    }

private:
    int Length() const { return document()->characterCount() - 1; } // without the end's paragraph mark

    // Runs the edit, then measures the growth against the larger of the limit and the length
    // before it. Example: limit 10 and 8 characters, a paste of 5 gives 13, excess 3, so the 3
    // characters before the cursor (the last ones pasted) go and 10 remain. With 15 characters,
    // typing one gives 16, excess 1, and it is removed again.
    template<class Edit>
    void Limited(const Edit &edit)
    {
        const int before = Length();
        edit();
        const int excess = Length() - qMax(FMaxLength, before);
        if (excess <= 0)
            return;
        QTextCursor cursor = textCursor();
        const int end = cursor.position();
        cursor.joinPreviousEditBlock(); // undone with the edit it belongs to
        // qMax keeps the start at 0 when the cursor is closer to the start than the excess.
        cursor.setPosition(qMax(0, end - excess));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.endEditBlock();
        // Puts the widget's cursor at the end of what was kept of the insertion.
        setTextCursor(cursor);
    }

    int FMaxLength;
};

} // namespace

QPlainTextEdit *Memo(QWidget *parent, const char *name, const MemoOptions &options)
{
    // A typing limit selects TLimitedMemo; without one the memo is a plain QPlainTextEdit with no
    // limit on typing.
    auto *m = named(options.typingLimit > 0 ? new TLimitedMemo(parent, options.typingLimit) : new QPlainTextEdit(parent), name);
    m->setReadOnly(options.readOnly);
    if (options.fixedFont)
        m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m->setLineWrapMode(options.wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // With a block limit, QPlainTextEdit drops the oldest paragraphs from the top once the count
    // is exceeded.
    if (options.maxBlocks > 0)
        m->setMaximumBlockCount(options.maxBlocks);
    return m;
}

QGroupBox *Group(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QGroupBox(caption, parent), name);
}

QProgressBar *Progress(QWidget *parent, const char *name)
{
    auto *p = named(new QProgressBar(parent), name);
    // Range 0 to 100, so values read as percentages, starting empty.
    p->setRange(0, 100);
    p->setValue(0);
    return p;
}

QListWidget *List(QWidget *parent, const char *name, const QStringList &items)
{
    auto *l = named(new QListWidget(parent), name);
    l->addItems(items);
    return l;
}

QTableWidget *Table(QWidget *parent, const char *name, int rows, int columns, const QStringList &headers)
{
    auto *t = named(new QTableWidget(rows, columns, parent), name);
    if (!headers.isEmpty())
        t->setHorizontalHeaderLabels(headers);
    // Rows are as high as one line of the table's font plus 6 pixels, instead of the style's
    // default row height.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    return t;
}

QTabWidget *Tabs(QWidget *parent, const char *name)
{
    return named(new QTabWidget(parent), name);
}

void NoSave(QWidget *control)
{
    control->setProperty(kTagProperty, kSkipTag);
}

// ---- menus --------------------------------------------------------------------------------------------

QMenu *Menu(QMenuBar *bar, const char *name, const QString &caption)
{
    // The menu is owned by the bar and added after the menus that are already there.
    auto *menu = named(new QMenu(caption, bar), name);
    bar->addMenu(menu);
    return menu;
}

QAction *Action(QMenu *menu, const char *name, const QString &caption)
{
    // The action is added at the end of the menu and owned by it; the object name is set
    // afterwards, as addAction takes only the text.
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QAction *CheckAction(QMenu *menu, const char *name, const QString &caption, bool checked)
{
    QAction *action = Action(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// ---- cells --------------------------------------------------------------------------------------------

Cell::Cell(std::nullptr_t) : kind(KWidget) {}
Cell::Cell(QWidget *widget) : kind(KWidget), widget(widget) {}
Cell::Cell(QLayout *layout) : kind(KLayout), layout(layout) {}
// Stores the builder's clone() instead of the given builder; its layout is created only when the
// enclosing builder's create runs.
Cell::Cell(const Layout &layout) : kind(KBuilder), builder(layout.clone()) {}
Cell::Cell(Stretch stretch) : kind(KStretch), factor(stretch.factor) {}
// A Space keeps its size in factor, as a Stretch keeps its stretch; each builder reads factor
// according to the cell's kind.
Cell::Cell(Space space) : kind(KSpace), factor(space.size) {}

Cell &Cell::stretch(int f)
{
    factor = f;
    return *this;
}

// Only Grid reads the spans; the box layouts and Form ignore them.
Cell &Cell::span(int rows, int columns)
{
    rowSpan = rows;
    columnSpan = columns;
    return *this;
}

Cell &Cell::align(Qt::Alignment a)
{
    alignment = a;
    return *this;
}

Cell Stretched(Cell cell, int factor)
{
    return cell.stretch(factor);
}

// Takes columns first and rows second, the reverse of Cell::span.
Cell Span(Cell cell, int columns, int rows)
{
    return cell.span(rows, columns);
}

// ---- layouts ------------------------------------------------------------------------------------------

void Layout::attachTo(QWidget *widget) const
{
    // Qt does not set a layout on a widget that already has one, so the old layout is deleted
    // first; the widgets it held stay children of the widget.
    delete widget->layout();
    widget->setLayout(create());
}

// The content is built in a new widget that the scroll area stretches to its own size
// (widgetResizable), so scroll bars appear only when the content's minimum size no longer fits.
// The widget's old layout is replaced by a margin-free column holding the scroll area.
void Layout::attachScrolled(QWidget *widget) const
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("pnlContent"));
    content->setLayout(create());
    auto *scroll = new QScrollArea(widget);
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(content);
    delete widget->layout();
    auto *outer = new QVBoxLayout(widget);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

Layout &Layout::margins(int left, int top, int right, int bottom)
{
    m_margins[0] = left;
    m_margins[1] = top;
    m_margins[2] = right;
    m_margins[3] = bottom;
    return *this;
}

Layout &Layout::spacing(int value)
{
    m_spacing = value;
    return *this;
}

void Layout::applySpacing(QLayout *layout) const
{
    // A negative left margin leaves the layout's margins at Qt's defaults, and a negative spacing
    // leaves its spacing.
    if (m_margins[0] >= 0)
        layout->setContentsMargins(m_margins[0], m_margins[1], m_margins[2], m_margins[3]);
    if (m_spacing >= 0)
        layout->setSpacing(m_spacing);
}

// Gives the ready layout of a layout cell or builds one from a builder cell; the callers here pass
// only these two kinds, and any other kind gives null. The parent layout takes ownership through
// addLayout.
QLayout *Layout::cellLayout(const Cell &cell)
{
    if (cell.kind == Cell::KLayout)
        return cell.layout;
    if (cell.kind == Cell::KBuilder) {
        QLayout *l = cell.builder->create();
        // A nested layout sits inside its parent's margins: it adds none of its own unless it asks.
        if (cell.builder->m_margins[0] < 0)
            l->setContentsMargins(0, 0, 0, 0);
        return l;
    }
    return nullptr;
}

void Layout::addToBox(QBoxLayout *box, const Cell &cell)
{
    // A widget cell with a null widget, as from Cell(nullptr), adds nothing. A layout cell gets
    // the cell's factor as stretch but not its alignment; stretch and space cells use factor as
    // stretch and as pixels.
    switch (cell.kind) {
    case Cell::KWidget:
        if (cell.widget)
            box->addWidget(cell.widget, cell.factor, cell.alignment);
        break;
    case Cell::KLayout:
    case Cell::KBuilder:
        box->addLayout(cellLayout(cell), cell.factor);
        break;
    case Cell::KStretch:
        box->addStretch(cell.factor);
        break;
    case Cell::KSpace:
        box->addSpacing(cell.factor);
        break;
    }
}

QLayout *Column::create() const
{
    auto *box = new QVBoxLayout;
    applySpacing(box);
    for (const Cell &c : m_cells)
        addToBox(box, c);
    return box;
}

QLayout *Row::create() const
{
    auto *box = new QHBoxLayout;
    applySpacing(box);
    for (const Cell &c : m_cells)
        addToBox(box, c);
    return box;
}

// Lays cells out in a vertical strip: each widget gets a fixed vertical policy so it keeps its
// preferred height, and when no stretch cell was given, one is appended so the widgets stay packed
// at the top.
QLayout *Buttons::create() const
{
    auto *box = new QVBoxLayout;
    applySpacing(box);
    bool stretched = false;
    for (const Cell &c : m_cells) {
        if (c.kind == Cell::KWidget && c.widget)
            c.widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        stretched = stretched || c.kind == Cell::KStretch;
        addToBox(box, c);
    }
    if (!stretched)
        box->addStretch(1);
    return box;
}

// Two columns: labels in column 0 and fields in column 1, which alone takes extra width; each
// FormRow takes one grid row.
QLayout *Form::create() const
{
    auto *grid = new QGridLayout;
    applySpacing(grid);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const FormRow &r : m_rows) {
        QWidget *fieldWidget = r.field.kind == Cell::KWidget ? r.field.widget : nullptr;
        // Puts the field on the current row at the given column and span; a Space field sets the
        // row's minimum height and a Stretch field sets the row's stretch, where Grid uses the
        // column instead.
        auto place = [&](int column, int span) {
            if (r.field.kind == Cell::KWidget) {
                if (r.field.widget)
                    grid->addWidget(r.field.widget, row, column, 1, span, r.field.alignment);
            } else if (r.field.kind == Cell::KLayout || r.field.kind == Cell::KBuilder) {
                grid->addLayout(cellLayout(r.field), row, column, 1, span);
            } else if (r.field.kind == Cell::KSpace) {
                grid->setRowMinimumHeight(row, r.field.factor);
            } else {
                grid->setRowStretch(row, r.field.factor);
            }
        };
        // A whole row spans both columns and gets no label.
        if (r.whole) {
            place(0, 2);
        } else {
            // A label the caller supplies is used as it is; otherwise one is made from the caption
            // and named when labelName is set. It becomes the field's buddy only when the field is
            // a plain widget.
            QLabel *label = r.label;
            if (!label) {
                label = new QLabel(r.caption);
                if (r.labelName)
                    label->setObjectName(QLatin1String(r.labelName));
            }
            if (fieldWidget)
                label->setBuddy(fieldWidget);
            // A new label has no parent here; it gets one when the grid is installed on a widget.
            grid->addWidget(label, row, 0);
            place(1, 1);
        }
        ++row;
    }
    return grid;
}

// Each inner list is one row of cells, in column order.
Grid::Grid(std::initializer_list<std::initializer_list<Cell>> rows)
{
    for (const auto &r : rows)
        m_rows.emplace_back(r);
}

Grid &Grid::columnStretch(int column, int factor)
{
    m_columnStretch.emplace_back(column, factor);
    return *this;
}

// Columns advance by each cell's columnSpan, so in a row {A.span(1, 2), B} A covers columns 0 and
// 1 and B lands in column 2. Stretch and Space cells set the stretch or the minimum width of the
// column they stand in; a rowSpan does not move the cells of later rows.
QLayout *Grid::create() const
{
    auto *grid = new QGridLayout;
    applySpacing(grid);
    for (int r = 0; r < int(m_rows.size()); ++r) {
        int column = 0;
        for (const Cell &c : m_rows[r]) {
            switch (c.kind) {
            case Cell::KWidget:
                if (c.widget)
                    grid->addWidget(c.widget, r, column, c.rowSpan, c.columnSpan, c.alignment);
                break;
            case Cell::KLayout:
            case Cell::KBuilder:
                grid->addLayout(cellLayout(c), r, column, c.rowSpan, c.columnSpan);
                break;
            case Cell::KStretch:
                grid->setColumnStretch(column, c.factor);
                break;
            case Cell::KSpace:
                grid->setColumnMinimumWidth(column, c.factor);
                break;
            }
            column += c.columnSpan;
        }
    }
    // Applied after all cells, so these stretches replace any a Stretch cell set on the same
    // column.
    for (const auto &[column, factor] : m_columnStretch)
        grid->setColumnStretch(column, factor);
    return grid;
}

// Attaches the inner layout to the group box at once, replacing any layout it had, and returns the
// box as a widget cell.
Cell Boxed(QGroupBox *box, const Layout &inner)
{
    return Holding(box, inner);
}

Cell Holding(QWidget *container, const Layout &inner)
{
    inner.attachTo(container);
    return Cell(container);
}

QWidget *AddTab(QTabWidget *tabs, const char *name, const QString &caption, const Layout &inner)
{
    // The page is created without a parent; addTab reparents it to the tab widget.
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    inner.attachTo(page);
    tabs->addTab(page, caption);
    return page;
}

void FitToContent(QWidget *window, QSize size)
{
    // Activating the layout first makes the size hints reflect a freshly built layout.
    if (QLayout *layout = window->layout())
        layout->activate();
    // An invalid size, such as a default QSize(), means the window's own size hint. The result is
    // kept between the minimum and maximum sizes and within the screen's available area less 16 by
    // 48 pixels. Example: a hint of 1200 by 1000 on an available 1920 by 1040 becomes 1200 by 992.
    if (!size.isValid())
        size = window->sizeHint();
    size = size.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    // A window not yet on a screen uses the primary screen; with no screen at all the size is not
    // bounded by one.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Room for the window's frame and title bar.
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        size = size.boundedTo(room);
    }
    window->resize(size);
}

// ---- the wheel ----------------------------------------------------------------------------------------

namespace {

// A list, spin box or date and time field changes its value by the wheel only while it has the focus; over
// one without the focus the wheel goes on to its parents, so the page scrolls instead of a value changing
// unseen. Nor does the wheel give such a control the focus (Qt's controls take it from the wheel by default).
// Watches every widget of the program, so it holds for the controls of every page and dialog, the driver
// component's dialogs included, whether the kit made them or not.
class TWheelRule : public QObject
{
public:
    using QObject::QObject;

protected:
    // Acts only on Wheel and Polish events of combo and spin boxes (date and time fields are spin
    // boxes); every other event passes on untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Wheel && type != QEvent::Polish)
            return false;
        auto *control = qobject_cast<QWidget *>(watched);
        if (!control || !(qobject_cast<QComboBox *>(control) || qobject_cast<QAbstractSpinBox *>(control)))
            return false;
        // At Polish, before the control is first shown, WheelFocus is lowered to StrongFocus; any
        // other focus policy is kept as it is.
        if (type == QEvent::Polish) {
            if (control->focusPolicy() == Qt::WheelFocus)
                control->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        // A control that has the focus takes the wheel as usual.
        if (control->hasFocus())
            return false;
        // Not the control's: the application hands an ignored wheel on to the parent.
        event->ignore();
        // Returning true keeps the event from the control itself; because it is left ignored, the
        // application still offers it to the parents.
        return true;
    }
};

void InstallWheelRule()
{
    // The application object exists here, as the startup function runs after it is constructed;
    // the filter is its child, so it lives as long as the application.
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new TWheelRule(app));
}

// Every program that builds its forms with the kit gets the rule with its application object.
Q_COREAPP_STARTUP_FUNCTION(InstallWheelRule)

} // namespace

} // namespace tessarin::kit
