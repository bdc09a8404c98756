#pragma once
// The file of all device tables that the driver exports and imports: text in the Windows-1251 code page,
// one cell a line, "table;row;field;value" with the header line first. A string value stands in double
// quotes (a quote inside doubled; it may hold line breaks); a number stands as it is.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace Tambrel::Sim {

class SimDevice;

struct TableFileRecord
{
    int table = 0;
    int row = 0;
    int field = 0;
    QVariant value; // qlonglong for a number, QString for a string
};

QByteArray writeTableFile(const QList<TableFileRecord> &records);
// nullopt when the text is not such a file (a broken line, a number that is none, an unclosed quote...).
std::optional<QList<TableFileRecord>> parseTableFile(const QByteArray &data);

// Every cell of every table of the register, in table, row, field order.
QList<TableFileRecord> exportTables(const SimDevice &device);
// Checks every record against the register's tables (table, row and field exist, the value has the field's
// type and fits it, an identity field holds the register's own value) and writes them all, or none: returns
// the result code.
int importTables(SimDevice &device, const QList<TableFileRecord> &records);

} // namespace Tambrel::Sim
