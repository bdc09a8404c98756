#pragma once
// What a simulated register model is: its parameters, its table schema and its fonts. Pure data.

#include "../Tambrel_TLB.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace Tambrel::Sim {

struct ModelParam
{
    int number;
    QVariant value; // bool for capabilities, int for sizes and numbers
    QString description;
};

// What the register holds of its identity and registration: a field that shows one of these is the
// register's own value, not a setting; it reads as the register holds it and a table reset leaves it so.
enum class Holds { Nothing, SerialNumber, INN, RegistrationNumber, FNSerial };

struct FieldDef
{
    int number;
    QString name;
    bool isString;
    int size;    // bytes of the field in the device
    qint64 min;  // limits of an integer field
    qint64 max;
    QVariant defaultValue; // int or QString; may be overridden per row by TableDef::rowDefault
    bool secret = false;   // a password: kept in the program's secret store, never written to a file of the computer
    Holds holds = Holds::Nothing; // the register's own value shown here (the default above is not used)

    // Whether the field holds a value: a text of at most its size, a number within its limits.
    bool fits(const QVariant &value) const;
};

struct TableDef
{
    int number;
    QString name;
    int rowCount;
    QList<FieldDef> fields;
    // Optional per-row default: (row, field) -> value; invalid QVariant keeps the field's default.
    QVariant (*rowDefault)(int row, int field) = nullptr;

    const FieldDef *field(int number) const;
    // The value of a cell nothing was written to.
    QVariant defaultValue(int row, const FieldDef &field) const;
};

struct FontDef
{
    int number;
    int printWidth; // dots
    int charWidth;  // dots; 0 for a font that reports no width
    int charHeight;
};

struct ModelDef
{
    int id;
    QString name;
    QList<ModelParam> params;
    QList<TableDef> tables;
    QList<FontDef> fonts;

    const ModelParam *param(int number) const;
    const TableDef *table(int number) const;
    // The field of a cell of the model's tables; nullptr when the model has no such cell.
    const FieldDef *cellField(int table, int row, int field) const;
    const FontDef *font(int number) const;
};

// The model every simulated register is unless a test chooses another.
const ModelDef &defaultModel();
// A model of the newer generation (model parameter 28 set): other table numbering for the registration data.
const ModelDef &newGenerationModel();

} // namespace Tambrel::Sim
