// Device tables, model parameters and font metrics: all answered from the model's data.
#include "SimHandlers.h"

#include "../DriverText.h"
#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

// Result of locate. A nonzero code means the lookup failed and table, field or both may be null,
// so callers test code before dereferencing.
struct Cell
{
    const TableDef *table = nullptr;
    const FieldDef *field = nullptr;
    int code = Code::Ok;
};

// Looks up the table, then the row, then the field from the call's properties and stops at the
// first failure. A missing table gives TableNotFound; a bad row or field gives
// InvalidCommandParam. With needRow false, as GetFieldStruct passes, row 0 is accepted.
Cell locate(const CallContext &c, bool needRow)
{
    Cell cell;
    cell.table = c.device->model.table(c.getInt(Prop::TableNumber));
    if (!cell.table) {
        cell.code = Code::TableNotFound;
        return cell;
    }
    const int row = c.getInt(Prop::RowNumber);
    if (needRow && (row < 1 || row > cell.table->rowCount)) {
        cell.code = Code::InvalidCommandParam;
        return cell;
    }
    cell.field = cell.table->field(c.getInt(Prop::FieldNumber));
    if (!cell.field)
        cell.code = Code::InvalidCommandParam;
    return cell;
}

// The driver learns a field's structure before it reads or writes the field: the structure properties
// are filled as GetFieldStruct fills them.
void putFieldStruct(CallContext &c, const FieldDef &field)
{
    c.set(Prop::FieldName, field.name);
    // The field type property receives the bool isString, which is true for a string field.
    c.set(Prop::FieldType, field.isString);
    c.set(Prop::FieldSize, field.size);
    // 32-bit properties: the limits of an unsigned 32-bit field keep their bits.
    c.set(Prop::MINValueOfField, int(quint32(field.min)));
    c.set(Prop::MAXValueOfField, int(quint32(field.max)));
}

// The value of a cell in the driver's value properties.
void putFieldValue(CallContext &c, const FieldDef &field, const QVariant &v)
{
    if (field.isString) {
        c.set(Prop::ValueOfFieldString, v.toString());
    } else {
        // A number goes out both ways. The integer keeps only the low 32 bits and the string keeps
        // the exact decimal: for 3000000000 the integer reads -1294967296 and the string reads
        // "3000000000".
        c.set(Prop::ValueOfFieldInteger, int(quint32(v.toLongLong())));
        c.set(Prop::ValueOfFieldString, QString::number(v.toLongLong()));
    }
}

} // namespace

void registerTables(HandlerTable &t)
{
    t.add(Method::ReadTable, 0x1F, [](CallContext &c) {
        const Cell cell = locate(c, true);
        if (cell.code)
            return cell.code;
        putFieldStruct(c, *cell.field);
        putFieldValue(c, *cell.field,
                      c.device->tableValue(cell.table->number, c.getInt(Prop::RowNumber), cell.field->number));
        return Code::Ok;
    });
    t.add(Method::WriteTable, 0x1E, [](CallContext &c) {
        const Cell cell = locate(c, true);
        if (cell.code)
            return cell.code;
        // The service fields of the mode table take the service password only.
        const int field = cell.field->number;
        if (cell.table->number == 10 && (field == 7 || field == 10 || field == 11 || field == 14 || field == 15)
            && c.getInt(Prop::Password) != c.device->service.servicePassword)
            return Code::WrongPassword;
        QVariant v;
        if (cell.field->isString) {
            const QString s = c.getString(Prop::ValueOfFieldString);
            // The limit here is compared with the QString's character count.
            if (s.size() > cell.field->size)
                return Code::InvalidCommandParam;
            v = s;
        } else {
            // The number comes as text when the caller wrote ValueOfFieldString last, else as the integer
            // (a 32-bit unsigned field takes the integer's bits).
            const bool asText = c.lastWrite(Prop::ValueOfFieldString) > c.lastWrite(Prop::ValueOfFieldInteger);
            // Equal write stamps also take the integer path.
            qint64 n = c.getInt(Prop::ValueOfFieldInteger);
            if (asText) {
                bool ok = false;
                n = c.getString(Prop::ValueOfFieldString).trimmed().toLongLong(&ok);
                if (!ok)
                    return Code::InvalidCommandParam;
            } else if (n < 0 && cell.field->max > std::numeric_limits<int>::max()) {
                n = qint64(quint32(n));
            }
            // Text input is never reinterpreted, so "-1" is checked as -1.
            if (n < cell.field->min || n > cell.field->max)
                return Code::InvalidCommandParam;
            v = QVariant(qlonglong(n));
        }
        // The device can refuse a value that passes the range check; its code is returned and
        // nothing is written.
        if (const int code = c.device->tableWriteCode(cell.table->number, cell.field->number, v))
            return code;
        c.device->setTableValue(cell.table->number, c.getInt(Prop::RowNumber), cell.field->number, v);
        // After the write the structure and the stored value are echoed back, just as ReadTable
        // would report them.
        putFieldStruct(c, *cell.field);
        putFieldValue(c, *cell.field, v);
        return Code::Ok;
    });
    t.add(Method::GetTableStruct, 0x2D, [](CallContext &c) {
        const TableDef *table = c.device->model.table(c.getInt(Prop::TableNumber));
        if (!table)
            return Code::TableNotFound;
        c.set(Prop::TableName, table->name);
        // RowNumber is overwritten with the table's row count.
        c.set(Prop::RowNumber, table->rowCount);
        int maxField = 0;
        for (const FieldDef &f : table->fields)
            maxField = qMax(maxField, f.number);
        // FieldNumber receives the highest field number, not a count: fields 1, 2 and 5 give 5.
        c.set(Prop::FieldNumber, maxField);
        return Code::Ok;
    });
    t.add(Method::GetFieldStruct, 0x2E, [](CallContext &c) {
        const Cell cell = locate(c, false);
        if (cell.code)
            return cell.code;
        putFieldStruct(c, *cell.field);
        return Code::Ok;
    });
    // Every table back to its initial values; not while a session is open.
    t.add(Method::InitTable, 0x14, [](CallContext &c) {
        if (c.device->sessionOpen)
            return Code::WrongMode;
        // Each table of the model is reset, one by one, in model order.
        for (const TableDef &table : c.device->model.tables)
            c.device->resetTable(table.number);
        return Code::Ok;
    });
    t.add(Method::ReadModelParamValue, 0, [](CallContext &c) {
        const ModelParam *p = c.device->model.param(c.getInt(Prop::ModelParamNumber));
        // An unknown parameter number reports NotSupported rather than a parameter error.
        if (!p)
            return Code::NotSupported;
        c.set(Prop::ModelParamValue, p->value);
        c.set(Prop::ModelParamDescription, driverText(p->description));
        return Code::Ok;
    });
    t.add(Method::ReadModelParam, 0, [](CallContext &c) {
        const auto &params = c.device->model.params;
        const int index = c.getInt(Prop::ModelParamIndex);
        // The count is set before the index check, so a caller learns it even from a bad index.
        // Indexes start at 0, so with 3 params index 3 fails.
        c.set(Prop::ModelParamCount, int(params.size()));
        if (index < 0 || index >= params.size())
            return Code::InvalidCommandParam;
        c.set(Prop::ModelParamNumber, params[index].number);
        c.set(Prop::ModelParamValue, params[index].value);
        c.set(Prop::ModelParamDescription, driverText(params[index].description));
        return Code::Ok;
    });
    t.add(Method::GetFontMetrics, 0x26, [](CallContext &c) {
        const FontDef *f = c.device->model.font(c.getInt(Prop::FontType));
        if (!f)
            return Code::InvalidCommandParam;
        c.set(Prop::PrintWidth, f->printWidth);
        c.set(Prop::CharWidth, f->charWidth);
        c.set(Prop::CharHeight, f->charHeight);
        // FontCount is the size of the model's font list, reported together with the metrics of
        // the chosen font.
        c.set(Prop::FontCount, int(c.device->model.fonts.size()));
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
