#pragma once
// The form kit: how every page and dialog of both programs builds its form. A form is declared in one place,
// its constructor: first the named controls (each factory sets the objectName that the settings and the
// tests find it by), then one layout declaration that nests rows, columns, labelled forms, grids, group boxes
// and button columns, attached to the page with attachTo (or attachScrolled for a page that may need more
// room than the window gives).
//
//   edtINN = kit::Edit(this, "edtINN", {.maxLength = 12, .filter = kit::Digits});
//   cbTax = kit::Combo(this, "cbTax", {tr("ОСН"), tr("УСН доход")});
//   btnSend = kit::Button(this, "btnSend", tr("Отправить"));
//   kit::Row{
//       kit::Column{kit::Form{{tr("ИНН:"), edtINN}, {tr("Налог:"), cbTax}}, kit::Stretch{}},
//       kit::Buttons{btnSend},
//   }.attachTo(this);
//
// The wheel changes a list, spin box or date and time field only while it has the focus: over one without the
// focus it scrolls the page. The kit holds this for every such control of the program, its own or not, from
// the application object's start.

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QWidget;

namespace tessarin {

class TRadioGroup;

namespace kit {

// ---- controls -----------------------------------------------------------------------------------------

// Patterns for Edit's filter: the whole text must match while it is typed.
inline const QString Digits = QStringLiteral("[0-9]*");
inline const QString SignedDigits = QStringLiteral("-?[0-9]*");
inline const QString HexText = QStringLiteral("[0-9A-Fa-f ]*");
inline const QString Amount = QStringLiteral("-?[0-9 ]*([.,][0-9]*)?");

struct EditOptions
{
    QString text;
    int maxLength = 0;      // 0: no limit of the kit's own
    // Bounds what the user types only: a text the program sets (a chosen file, a restored setting) is kept
    // whole, however long. 0: no such bound.
    int typingLimit = 0;
    QString filter;         // regular expression the whole text must match; empty: any text
    bool readOnly = false;  // read-only edits are not kept in the settings
    QString placeholder;
};

QLineEdit *Edit(QWidget *parent, const char *name, const EditOptions &options = {});
// A password or key: masked, never written to the settings file; kept in the secret store instead.
QLineEdit *SecretEdit(QWidget *parent, const char *name, const EditOptions &options = {});
// Marks an existing edit as secret (see SecretEdit).
void Secret(QLineEdit *edit);
bool IsSecret(const QWidget *control);

struct Item
{
    QString text;
    QVariant value; // invalid: the item's index
};
QComboBox *Combo(QWidget *parent, const char *name, const QStringList &items = {});
QComboBox *Combo(QWidget *parent, const char *name, std::initializer_list<Item> items);
QComboBox *Combo(QWidget *parent, const char *name, const std::vector<Item> &items);
// A combo box whose text the user types (the items are suggestions).
QComboBox *EditCombo(QWidget *parent, const char *name, const QStringList &items = {});

QCheckBox *Check(QWidget *parent, const char *name, const QString &caption, bool checked = false);
// A check box whose caption wraps over several lines: the box, with its caption in a word-wrapped label
// beside it (named "<name>Caption"); a click on the text toggles the box as a click on a box's own caption
// does. Lay it out with WrapCheckCell.
QCheckBox *WrapCheck(QWidget *parent, const char *name, const QString &caption, bool checked = false);
QRadioButton *Radio(QWidget *parent, const char *name, const QString &caption, bool checked = false);
TRadioGroup *RadioGroup(QWidget *parent, const char *name, const QString &caption, const QStringList &items,
                        int columns = 1);
QSpinBox *Spin(QWidget *parent, const char *name, int minimum, int maximum, int value = 0);
QDoubleSpinBox *DoubleSpin(QWidget *parent, const char *name, double minimum, double maximum, int decimals,
                           double value = 0);
QDateTimeEdit *DateTimeEdit(QWidget *parent, const char *name, const QString &displayFormat,
                            const QDateTime &value = QDateTime::currentDateTime());
// The display format of a date picker: the short date of the interface locale (the default locale), as the
// pages show dates, with the year in four digits. A date sent to the register or written to a file keeps
// the format fixed for it.
QString ShortDateFormat();
QPushButton *Button(QWidget *parent, const char *name, const QString &caption);
QLabel *Label(QWidget *parent, const char *name, const QString &text = {});
// The caption of a field placed by a grid (a Form makes its own): a label beside the field, naming it as its
// buddy.
QLabel *Caption(QWidget *field, const QString &text);

struct MemoOptions
{
    bool readOnly = false;
    bool fixedFont = true; // reports line their columns up with blanks
    bool wrap = false;
    int maxBlocks = 0;     // 0: no limit; else the oldest lines go
    // Bounds what the user types, pastes or drops only: a text the program sets (a file read into the memo, a
    // restored setting) is kept whole, however long. 0: no such bound.
    int typingLimit = 0;
};
QPlainTextEdit *Memo(QWidget *parent, const char *name, const MemoOptions &options = {});

QGroupBox *Group(QWidget *parent, const char *name, const QString &caption);
QProgressBar *Progress(QWidget *parent, const char *name);
QListWidget *List(QWidget *parent, const char *name, const QStringList &items = {});
QTableWidget *Table(QWidget *parent, const char *name, int rows, int columns, const QStringList &headers = {});
QTabWidget *Tabs(QWidget *parent, const char *name);

// A control of any other class, named and parented.
template<class W>
W *Named(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Leaves the control (and everything inside it) out of the settings.
void NoSave(QWidget *control);

// ---- menus --------------------------------------------------------------------------------------------

// A menu of a menu bar, and its items (named like controls: tests and the settings find them by name).
QMenu *Menu(QMenuBar *bar, const char *name, const QString &caption);
QAction *Action(QMenu *menu, const char *name, const QString &caption);
QAction *CheckAction(QMenu *menu, const char *name, const QString &caption, bool checked = false);

// ---- layouts ------------------------------------------------------------------------------------------

class Layout;

// One thing placed in a layout: a control, a nested layout, a stretch or a fixed space.
struct Stretch
{
    int factor = 1;
};
struct Space
{
    int size = 8;
};

class Cell
{
public:
    Cell(std::nullptr_t); // an empty cell of a grid
    Cell(QWidget *widget);
    Cell(QLayout *layout);
    Cell(const Layout &layout);
    Cell(Stretch stretch);
    Cell(Space space);

    // Stretch factor in a row or column; spans in a grid.
    Cell &stretch(int factor);
    Cell &span(int rows, int columns);
    Cell &align(Qt::Alignment alignment);

    // What the layouts read.
    enum Kind { KWidget, KLayout, KBuilder, KStretch, KSpace };
    Kind kind;
    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    std::shared_ptr<const Layout> builder;
    int factor = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    Qt::Alignment alignment = {};
};

// A cell with a stretch factor / a span, for use inside the braces of a layout.
Cell Stretched(Cell cell, int factor = 1);
Cell Span(Cell cell, int columns, int rows = 1);

class Layout
{
public:
    virtual ~Layout() = default;
    // Builds the Qt layout (the controls are reparented by Qt when it is installed on a widget).
    virtual QLayout *create() const = 0;
    virtual std::shared_ptr<const Layout> clone() const = 0;
    // Installs the layout on the widget.
    void attachTo(QWidget *widget) const;
    // Installs the layout inside a vertically scrolling panel that fills the widget: the scroll area
    // "ScrollBox" with the content widget "pnlContent". Sideways, the content keeps to the window's width.
    void attachScrolled(QWidget *widget) const;
    // Margins of the created layout (left, top, right, bottom); default: Qt's style margins.
    Layout &margins(int left, int top, int right, int bottom);
    Layout &noMargins() { return margins(0, 0, 0, 0); }
    Layout &spacing(int value);

protected:
    void applySpacing(QLayout *layout) const;
    static void addToBox(QBoxLayout *box, const Cell &cell);
    static QLayout *cellLayout(const Cell &cell);

private:
    int m_margins[4] = {-1, -1, -1, -1};
    int m_spacing = -1;
};

// Controls one under another / side by side.
class Column : public Layout
{
public:
    Column(std::initializer_list<Cell> cells) : m_cells(cells) {}
    explicit Column(std::vector<Cell> cells) : m_cells(std::move(cells)) {}
    QLayout *create() const override;
    std::shared_ptr<const Layout> clone() const override { return std::make_shared<Column>(*this); }

private:
    std::vector<Cell> m_cells;
};

class Row : public Layout
{
public:
    Row(std::initializer_list<Cell> cells) : m_cells(cells) {}
    explicit Row(std::vector<Cell> cells) : m_cells(std::move(cells)) {}
    QLayout *create() const override;
    std::shared_ptr<const Layout> clone() const override { return std::make_shared<Row>(*this); }

private:
    std::vector<Cell> m_cells;
};

// A column of buttons of one width, with the free room below them.
class Buttons : public Layout
{
public:
    Buttons(std::initializer_list<Cell> cells) : m_cells(cells) {}
    explicit Buttons(std::vector<Cell> cells) : m_cells(std::move(cells)) {}
    QLayout *create() const override;
    std::shared_ptr<const Layout> clone() const override { return std::make_shared<Buttons>(*this); }

private:
    std::vector<Cell> m_cells;
};

// Labelled rows: a caption on the left (a label whose buddy is the field), the field on the right. A row
// without a caption spans both columns.
struct FormRow
{
    FormRow(const QString &caption, Cell field) : caption(caption), field(std::move(field)) {}
    FormRow(const char *labelName, const QString &caption, Cell field)
        : labelName(labelName), caption(caption), field(std::move(field)) {}
    // A label made by the page (to change its text later), then the field.
    FormRow(QLabel *label, Cell field) : label(label), field(std::move(field)) {}
    FormRow(Cell wholeRow) : field(std::move(wholeRow)), whole(true) {}
    FormRow(QWidget *wholeRow) : field(wholeRow), whole(true) {}

    const char *labelName = nullptr;
    QString caption;
    QLabel *label = nullptr;
    Cell field;
    bool whole = false;
};

class Form : public Layout
{
public:
    Form(std::initializer_list<FormRow> rows) : m_rows(rows) {}
    explicit Form(std::vector<FormRow> rows) : m_rows(std::move(rows)) {}
    QLayout *create() const override;
    std::shared_ptr<const Layout> clone() const override { return std::make_shared<Form>(*this); }

private:
    std::vector<FormRow> m_rows;
};

// Rows of cells; a cell spans with Span(cell, columns, rows); nullptr leaves a cell empty.
class Grid : public Layout
{
public:
    Grid(std::initializer_list<std::initializer_list<Cell>> rows);
    explicit Grid(std::vector<std::vector<Cell>> rows) : m_rows(std::move(rows)) {}
    QLayout *create() const override;
    std::shared_ptr<const Layout> clone() const override { return std::make_shared<Grid>(*this); }
    // Which columns take the free width (stretch factor per column).
    Grid &columnStretch(int column, int factor);

private:
    std::vector<std::vector<Cell>> m_rows;
    std::vector<std::pair<int, int>> m_columnStretch;
};

// A check box made by WrapCheck with its caption, as one cell.
Cell WrapCheckCell(QCheckBox *box);
// The caption of a check box made by Check or WrapCheck.
QString CheckCaption(const QCheckBox *box);

// A group box holding a layout, as one cell.
Cell Boxed(QGroupBox *box, const Layout &inner);
// Any container widget holding a layout, as one cell.
Cell Holding(QWidget *container, const Layout &inner);
// A page of a tab widget: adds a tab with the caption holding the layout; the tab's widget is named.
QWidget *AddTab(QTabWidget *tabs, const char *name, const QString &caption, const Layout &inner);

// Gives a dialog the size its content needs: the given size (else the layout's preferred one), never below
// what the layout needs, never above the dialog's maximum, and within the available area of the screen.
// Called once its layout is attached.
void FitToContent(QWidget *window, QSize size = {});

} // namespace kit
} // namespace tessarin
