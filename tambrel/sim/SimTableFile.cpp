// Files the register reads and writes through the driver: all device tables (export and import) and the
// user font.
#include "SimTableFile.h"

#include "SimHandlers.h"

#include "../AnsiText.h"
#include "../QuorinPrivate.h"

#include "Exceptions.h"
#include "FileUtils.h"

#include <QCryptographicHash>
#include <QFile>

namespace Tambrel::Sim {

namespace {

// The header line that writeTableFile puts first. parseTableFile skips the first record when its
// trimmed fields, joined by ';', equal this header exactly.
const QByteArray kHeader = QByteArrayLiteral("table;row;field;value");
// Upper bound in bytes (16 MiB) on a file that ImportTables or LoadFont accepts. It is checked
// against the file size before anything is read.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

// Wraps text in double quotes and doubles each quote inside, so splitRecords reads it back as one
// field: a"b becomes "a""b".
QString quoted(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Splits the file into records of fields; a quoted field may hold separators, quotes (doubled) and line
// breaks. nullopt on an unclosed quote or text after a closing quote.
std::optional<QList<QList<std::pair<QString, bool>>>> splitRecords(const QString &text)
{
    QList<QList<std::pair<QString, bool>>> records;
    QList<std::pair<QString, bool>> fields;
    QString field;
    bool wasQuoted = false;
    bool lineHasText = false;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Closes the current field and records whether it was quoted; parseTableFile uses that flag to
    // tell a string value from a number.
    auto endField = [&] {
        fields.append({field, wasQuoted});
        field.clear();
        wasQuoted = false;
    };
    while (i < n) {
        const QChar ch = text.at(i);
        // A quote opens a quoted field only as the field's first character; a quote later in an
        // unquoted field stays as literal text.
        if (ch == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            wasQuoted = true;
            lineHasText = true;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text.at(i) == QLatin1Char('"')) {
                    // Inside a quoted field a doubled quote is one literal quote, any other quote
                    // closes the field, and line breaks are kept as text.
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        field.append(QLatin1Char('"'));
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                field.append(text.at(i));
                ++i;
            }
            if (!closed)
                return std::nullopt;
            // After the closing quote only a separator, a line break or the end of the text may
            // follow, so "a"b rejects the whole text.
            if (i < n && text.at(i) != QLatin1Char(';') && text.at(i) != QLatin1Char('\r') && text.at(i) != QLatin1Char('\n'))
                return std::nullopt;
            continue;
        }
        if (ch == QLatin1Char(';')) {
            endField();
            lineHasText = true;
            ++i;
            continue;
        }
        // CR and LF each end a line. In CRLF the LF then meets an empty line, which adds no record
        // because lineHasText is false and the field is empty; blank lines are skipped the same
        // way.
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            // A separator or an opening quote also sets lineHasText, so a line of only ";" yields
            // two empty fields and a line of only "" yields one empty quoted field.
            if (lineHasText || !field.isEmpty()) {
                endField();
                records.append(fields);
            }
            fields.clear();
            field.clear();
            wasQuoted = false;
            lineHasText = false;
            ++i;
            continue;
        }
        if (wasQuoted)
            return std::nullopt;
        field.append(ch);
        lineHasText = true;
        ++i;
    }
    // A last line without a line break is still kept as a record.
    if (lineHasText || !field.isEmpty()) {
        endField();
        records.append(fields);
    }
    return records;
}

// Trims spaces and parses an int; returns false when the text is no number.
bool toNumber(const QString &text, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

QByteArray writeTableFile(const QList<TableFileRecord> &records)
{
    // Every line ends in CRLF, the header included.
    QString text = QString::fromLatin1(kHeader) + QStringLiteral("\r\n");
    for (const TableFileRecord &r : records) {
        // Only a QString value is quoted; any other type is written as its toLongLong number, so
        // the variant's type decides how parseTableFile reads the value back.
        const QString value = r.value.typeId() == QMetaType::QString ? quoted(r.value.toString())
                                                                     : QString::number(r.value.toLongLong());
        text += QStringLiteral("%1;%2;%3;%4\r\n").arg(r.table).arg(r.row).arg(r.field).arg(value);
    }
    return textToAnsi(text);
}

std::optional<QList<TableFileRecord>> parseTableFile(const QByteArray &data)
{
    // The bytes are turned into text before splitting, and any quoting error rejects the whole
    // file.
    const auto split = splitRecords(ansiToText(data));
    if (!split)
        return std::nullopt;
    QList<TableFileRecord> records;
    bool first = true;
    for (const auto &fields : *split) {
        // Only the first record may be the header, and the header is optional: a first record that
        // does not match it is parsed as data.
        if (first) {
            first = false;
            QStringList names;
            for (const auto &f : fields)
                names.append(f.first.trimmed());
            if (names.join(QLatin1Char(';')).toLatin1() == kHeader)
                continue;
        }
        // Each record needs exactly four fields, and table, row and field must be unquoted, so
        // "1;2;3" or one extra separator fails the whole file.
        if (fields.size() != 4 || fields[0].second || fields[1].second || fields[2].second)
            return std::nullopt;
        TableFileRecord r;
        if (!toNumber(fields[0].first, r.table) || !toNumber(fields[1].first, r.row)
            || !toNumber(fields[2].first, r.field))
            return std::nullopt;
        // A quoted value always becomes a string, even "5"; importTables then rejects it for a
        // numeric field.
        if (fields[3].second) {
            r.value = fields[3].first;
        } else {
            bool ok = false;
            const qlonglong n = fields[3].first.trimmed().toLongLong(&ok);
            if (!ok)
                return std::nullopt;
            r.value = n;
        }
        records.append(r);
    }
    return records;
}

QList<TableFileRecord> exportTables(const SimDevice &device)
{
    QList<TableFileRecord> records;
    // Rows run from 1 to rowCount, the same range that importTables and ReadTable accept.
    for (const TableDef &table : device.model.tables)
        for (int row = 1; row <= table.rowCount; ++row)
            for (const FieldDef &field : table.fields) {
                const QVariant v = device.tableValue(table.number, row, field.number);
                // The field's kind fixes the variant type, QString or qlonglong, which is what
                // writeTableFile and importTables test.
                records.append({table.number, row, field.number,
                                field.isString ? QVariant(v.toString()) : QVariant(qlonglong(v.toLongLong()))});
            }
    return records;
}

int importTables(SimDevice &device, const QList<TableFileRecord> &records)
{
    // This first pass only checks. If any record fails, the device stays unchanged, and
    // tableWriteCode sees the values from before the import.
    for (const TableFileRecord &r : records) {
        const TableDef *table = device.model.table(r.table);
        if (!table)
            return Code::TableNotFound;
        const FieldDef *field = table->field(r.field);
        if (r.row < 1 || r.row > table->rowCount || !field)
            return Code::InvalidCommandParam;
        if (field->isString) {
            // A string's limit is counted in bytes after textToAnsi, not in characters.
            if (r.value.typeId() != QMetaType::QString || textToAnsi(r.value.toString()).size() > field->size)
                return Code::InvalidCommandParam;
        } else {
            if (r.value.typeId() == QMetaType::QString)
                return Code::InvalidCommandParam;
            const qint64 n = r.value.toLongLong();
            if (n < field->min || n > field->max)
                return Code::InvalidCommandParam;
        }
        if (const int code = device.tableWriteCode(r.table, r.field, r.value))
            return code;
    }
    // The second pass is reached only when every record has passed, and it writes in file order;
    // an empty list returns Ok with no writes.
    for (const TableFileRecord &r : records)
        device.setTableValue(r.table, r.row, r.field, r.value);
    return Code::Ok;
}

void registerTableFiles(HandlerTable &t)
{
    t.add(Method::ExportTables, 0, [](CallContext &c) {
        // Written whole or not at all: a failed export leaves an earlier file as it was.
        try {
            tessarin::WriteFileData(c.getString(Prop::FileName), writeTableFile(exportTables(*c.device)));
        } catch (const tessarin::Exception &) {
            return Code::FileOpenError;
        }
        return Code::Ok;
    });
    t.add(Method::ImportTables, 0, [](CallContext &c) {
        QFile file(c.getString(Prop::FileName));
        if (!file.open(QIODevice::ReadOnly))
            return Code::FileOpenError;
        // The size is checked right after opening, so an oversized file is never read into memory.
        if (file.size() > kMaxFileSize)
            return Code::BadFileFormat;
        // An empty file parses to no records and imports as Ok with nothing changed.
        const auto records = parseTableFile(file.readAll());
        if (!records)
            return Code::BadFileFormat;
        return importTables(*c.device, *records);
    });

    // Fonts: the register loads a font file as its user font (number 9); the hash covers the loaded font.
    t.add(Method::LoadFont, 0xFE, [](CallContext &c) {
        QFile file(c.getString(Prop::FileName));
        if (!file.open(QIODevice::ReadOnly))
            return Code::FileOpenError;
        // An empty font file is rejected, unlike an empty table file.
        if (file.size() == 0 || file.size() > kMaxFileSize)
            return Code::BadFileFormat;
        FontState &font = c.device->internals.font;
        // Only the MD5 of the contents is kept; the font bytes themselves are not stored.
        font.hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
        return Code::Ok;
    });
    t.add(Method::ReadFontHash, 0xFE, [](CallContext &c) {
        const FontState &font = c.device->internals.font;
        // The hash is empty until a LoadFont succeeds. ResetFont replaces the whole state with a
        // default-constructed FontState.
        if (font.hash.isEmpty())
            return Code::NoData;
        c.set(Prop::FontHashHex, bytesToHexText(font.hash));
        return Code::Ok;
    });
    t.add(Method::ResetFont, 0xFE, [](CallContext &c) {
        c.device->internals.font = FontState();
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
