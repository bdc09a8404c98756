#include "QuorinTablesDialog.h"

#include "QuorinPrivate.h"
#include "sim/SimHandlers.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>
#include <optional>
#include <utility>

namespace Tambrel {

namespace {

constexpr int kTableNotFound = 0x5D;
constexpr int kLastTableNumber = 255;

// The wait cursor while a write and the reading of the value it left hold the dialog.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

TQuorinTablesDialog::TQuorinTablesDialog(QuorinPrivate &quorin, QWidget *parent) : QDialog(parent), q(quorin)
{
    setObjectName(QStringLiteral("fmQuorinTables"));
    setWindowTitle(tr("Таблицы"));

    lbTables = new QListWidget(this);
    lbTables->setObjectName(QStringLiteral("lbTables"));
    seRow = new QSpinBox(this);
    seRow->setObjectName(QStringLiteral("seRow"));
    seRow->setRange(1, 1);
    grdFields = new QTableWidget(0, ColumnCount, this);
    grdFields->setObjectName(QStringLiteral("grdFields"));
    grdFields->setHorizontalHeaderLabels({tr("Поле"), tr("Наименование"), tr("Тип"), tr("Значение")});
    grdFields->verticalHeader()->hide();
    grdFields->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFields->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFields->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    grdFields->setWordWrap(false);
    grdFields->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView *header = grdFields->horizontalHeader();
    header->setSectionResizeMode(colNumber, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(colName, QHeaderView::Interactive);
    header->setSectionResizeMode(colType, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(colValue, QHeaderView::Stretch);
    header->resizeSection(colName, 260);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *rowLine = new QHBoxLayout;
    auto *lblRow = new QLabel(tr("Ряд:"), this);
    lblRow->setBuddy(seRow);
    rowLine->addWidget(lblRow);
    rowLine->addWidget(seRow);
    rowLine->addStretch();
    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(rowLine);
    rightLayout->addWidget(grdFields);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(lbTables);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 790});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(lblStatus);
    layout->addWidget(buttons);
    // Wide enough for the value column beside the longest type ("Число, размер 4, ...").
    resize(1090, 600);

    connect(lbTables, &QListWidget::currentRowChanged, this, &TQuorinTablesDialog::ShowTable);
    connect(seRow, &QSpinBox::valueChanged, this, &TQuorinTablesDialog::ShowRow);
    connect(grdFields, &QTableWidget::itemChanged, this, &TQuorinTablesDialog::ItemChanged);
    m_reader.setSingleShot(true);
    m_reader.setInterval(0);
    connect(&m_reader, &QTimer::timeout, this, &TQuorinTablesDialog::ReadStep);
    ContinueReading();
}

bool TQuorinTablesDialog::Loading() const
{
    return !m_listRead || m_nextField > 0;
}

void TQuorinTablesDialog::ContinueReading()
{
    if (Loading()) {
        setCursor(Qt::BusyCursor);
        m_reader.start();
    } else {
        unsetCursor();
    }
}

// While both are being read, the fields of the row shown and the list of tables take turns, so that both
// fill in as the user looks at them.
void TQuorinTablesDialog::ReadStep()
{
    const bool listTurn = !m_listRead && (m_nextField == 0 || m_listTurn);
    m_listTurn = !m_listTurn;
    if (listTurn)
        ReadNextTable();
    else if (m_nextField > 0)
        ReadNextField();
    ContinueReading();
}

int TQuorinTablesDialog::Call(Method method)
{
    return q.call(method);
}

void TQuorinTablesDialog::ShowStatus(const QString &text, bool error)
{
    lblStatus->setText(text);
    lblStatus->setStyleSheet(error ? QStringLiteral("color: red") : QString());
}

const TQuorinTablesDialog::Table *TQuorinTablesDialog::CurrentTable() const
{
    const int row = lbTables->currentRow();
    return row >= 0 && row < m_tables.size() ? &m_tables.at(row) : nullptr;
}

// The tables from the first on, as long as the register knows them; when the list is complete, the first
// table is shown unless one was chosen meanwhile.
void TQuorinTablesDialog::ReadNextTable()
{
    const int number = int(m_tables.size()) + 1;
    int code = kTableNotFound;
    if (number <= kLastTableNumber) {
        q.write(Prop::TableNumber, number);
        code = Call(Method::GetTableStruct);
    }
    if (code == 0) {
        Table table{number, q.value(Prop::TableName).toString().trimmed(), q.value(Prop::RowNumber).toInt(),
                    q.value(Prop::FieldNumber).toInt()};
        m_tables.append(table);
        lbTables->addItem(QStringLiteral("%1. %2").arg(table.number).arg(table.name));
        // Laid out now: the list's own delayed layout would come after the next table's reading, which
        // drops it again, so a list growing at every turn would show nothing until it is complete.
        lbTables->doItemsLayout();
        return;
    }
    m_listRead = true;
    QString refusal;
    if (code != kTableNotFound) {
        refusal = tr("Чтение таблицы %1: (%2) %3").arg(number).arg(code).arg(q.value(Prop::ResultCodeDescription).toString());
        ShowStatus(refusal, true);
    }
    if (!m_tables.isEmpty() && lbTables->currentRow() < 0) {
        m_listError = refusal; // said again once the first table's row is read
        lbTables->setCurrentRow(0);
    }
}

void TQuorinTablesDialog::ShowTable()
{
    const Table *table = CurrentTable();
    if (!table)
        return;
    const QSignalBlocker block(seRow);
    seRow->setRange(1, qMax(1, table->rows));
    seRow->setValue(1);
    ShowRow();
}

// The fields of the chosen row, read one by one from here on; a refusal ends the list there.
void TQuorinTablesDialog::ShowRow()
{
    const Table *table = CurrentTable();
    m_filling = true;
    grdFields->setRowCount(0);
    m_fields.clear();
    m_filling = false;
    m_nextField = 0;
    if (!table)
        return;
    ShowStatus(QString(), false);
    if (table->fields > 0)
        m_nextField = 1;
    else
        RowRead();
    ContinueReading();
}

void TQuorinTablesDialog::ReadNextField()
{
    const Table *table = CurrentTable();
    if (!table || m_nextField > table->fields) {
        RowRead();
        return;
    }
    m_fields.append(Field{m_nextField});
    m_filling = true;
    grdFields->insertRow(grdFields->rowCount());
    m_filling = false;
    if (!ReadField(int(m_fields.size()) - 1)) {
        m_filling = true;
        grdFields->removeRow(grdFields->rowCount() - 1);
        m_filling = false;
        m_fields.removeLast();
        m_nextField = 0;
        return;
    }
    if (++m_nextField > table->fields)
        RowRead();
}

// A refusal that ended the list of tables is said until something else is: again once the first table's row
// has been read without one.
void TQuorinTablesDialog::RowRead()
{
    m_nextField = 0;
    if (!m_listError.isEmpty() && lblStatus->text().isEmpty())
        ShowStatus(m_listError, true);
    m_listError.clear();
}

bool TQuorinTablesDialog::ReadField(int line)
{
    const Table *table = CurrentTable();
    if (!table || line < 0 || line >= m_fields.size())
        return false;
    Field &field = m_fields[line];
    q.write(Prop::TableNumber, table->number);
    q.write(Prop::RowNumber, seRow->value());
    q.write(Prop::FieldNumber, field.number);
    const int code = Call(Method::ReadTable);
    if (code != 0) {
        ShowStatus(tr("Чтение поля %1: (%2) %3").arg(field.number).arg(code).arg(q.value(Prop::ResultCodeDescription).toString()),
                   true);
        return false;
    }
    field.isString = q.value(Prop::FieldType).toBool();
    const int size = q.value(Prop::FieldSize).toInt();
    const int min = q.value(Prop::MINValueOfField).toInt();
    const int max = q.value(Prop::MAXValueOfField).toInt();
    // A limit above the integer's range comes with its bits: such a field holds unsigned 32-bit values.
    field.isUnsigned = !field.isString && max < 0;
    QString type;
    QString value;
    if (field.isString) {
        type = tr("Строка, размер %1").arg(size);
        value = q.value(Prop::ValueOfFieldString).toString();
    } else {
        const QString maxText = field.isUnsigned ? QString::number(quint32(max)) : QString::number(max);
        type = tr("Число, размер %1, %2..%3").arg(size).arg(min).arg(maxText);
        const int v = q.value(Prop::ValueOfFieldInteger).toInt();
        value = field.isUnsigned ? QString::number(quint32(v)) : QString::number(v);
    }
    const QString texts[ColumnCount] = {QString::number(field.number), q.value(Prop::FieldName).toString().trimmed(),
                                        type, value};
    m_filling = true;
    for (int column = 0; column < ColumnCount; ++column) {
        auto *item = new QTableWidgetItem(texts[column]);
        if (column != colValue)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        if (column == colNumber)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A long name is cut in its column: its tip shows it whole.
        if (column == colName)
            item->setToolTip(texts[column]);
        grdFields->setItem(line, column, item);
    }
    m_filling = false;
    return true;
}

void TQuorinTablesDialog::ItemChanged(QTableWidgetItem *item)
{
    if (m_filling || !item || item->column() != colValue)
        return;
    WriteField(item->row(), item->text());
}

bool TQuorinTablesDialog::WriteField(int line, const QString &text)
{
    const Table *table = CurrentTable();
    if (!table || line < 0 || line >= m_fields.size())
        return false;
    const Field field = m_fields.at(line);
    std::optional<int> integer;
    if (!field.isString) {
        bool ok = false;
        const qint64 n = text.trimmed().toLongLong(&ok);
        if (!ok || n < std::numeric_limits<int>::min() || n > qint64(std::numeric_limits<quint32>::max())) {
            ShowStatus(tr("Поле %1: значение \"%2\" не целое число").arg(field.number).arg(text), true);
            ReadField(line); // the cell shows what the register holds
            return false;
        }
        integer = int(quint32(n)); // values above the integer's range travel with their bits
    }
    const BusyCursor busy;
    q.write(Prop::TableNumber, table->number);
    q.write(Prop::RowNumber, seRow->value());
    q.write(Prop::FieldNumber, field.number);
    if (integer)
        q.write(Prop::ValueOfFieldInteger, *integer);
    else
        q.write(Prop::ValueOfFieldString, text);
    const int code = Call(Method::WriteTable);
    const QString result = tr("Запись поля %1: (%2) %3").arg(field.number).arg(code).arg(q.value(Prop::ResultCodeDescription).toString());
    // The cell shows what the register holds now, the written value or the one it kept.
    ReadField(line);
    ShowStatus(result, code != 0);
    return code == 0;
}

namespace Sim {

void registerTablesDialog(HandlerTable &t)
{
    t.addDialog(Method::ShowTablesDlg, [](CallContext &c) {
        // The writes that came with the call stay its own: the dialog's commands journal theirs.
        const auto callWrites = std::exchange(c.q.pendingWrites, {});
        QWidget *parent = QWidget::find(WId(quint32(c.q.value(Prop::ParentWnd).toInt())));
        {
            TQuorinTablesDialog dialog(c.q, parent ? parent->window() : nullptr);
            runDialog(dialog);
        }
        c.q.pendingWrites = callWrites;
        return Code::Ok;
    });
}

} // namespace Sim

} // namespace Tambrel
