/*
 * Defines the lookups of the model description types and builds the two register models the
 * simulator offers. Every lookup walks its list for the first entry with the wanted number and
 * returns a pointer into that list, or nullptr when none matches. The table schema is assembled
 * from small field builders; per-row defaults come from plain functions that each table may point
 * to. withReserveFields then sorts the tables and fills the gaps in their field numbers. The newer
 * model starts from the base tables and parameters and changes a few of them, and each model is a
 * function-local static built once and handed out by const reference.
 */
#include "SimModel.h"

#include <QCoreApplication>

#include <algorithm>

namespace Tambrel::Sim {

// The pointer points into fields, so appending to that list can leave earlier results dangling;
// withReserveFields only tests it against nullptr while it appends.
const FieldDef *TableDef::field(int n) const
{
    for (const FieldDef &f : fields)
        if (f.number == n)
            return &f;
    return nullptr;
}

// A string field compares the text's QString length with size, so size 64 takes up to 64
// characters. Any other value must convert to a 64-bit integer; a text such as "abc" fails the
// conversion, ok stays false and the value does not fit. Table 18 field 22 accepts both
// -2147483648 and 4294967295.
bool FieldDef::fits(const QVariant &value) const
{
    if (isString)
        return value.toString().size() <= size;
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    return ok && n >= min && n <= max;
}

// The row function is asked first and its value wins only when valid. For example, table 2 row 29
// field 2 gives "АДМИНИСТРАТОР", while any field the row function does not know falls back to the
// field's own default.
QVariant TableDef::defaultValue(int row, const FieldDef &field) const
{
    if (rowDefault) {
        const QVariant v = rowDefault(row, field.number);
        if (v.isValid())
            return v;
    }
    return field.defaultValue;
}

// Same first-match linear search as TableDef::field; the parameter numbers have gaps, so some
// numbers find nothing.
const ModelParam *ModelDef::param(int n) const
{
    for (const ModelParam &p : params)
        if (p.number == n)
            return &p;
    return nullptr;
}

// Tables are kept sorted by withReserveFields, but the search does not rely on that order.
const TableDef *ModelDef::table(int n) const
{
    for (const TableDef &t : tables)
        if (t.number == n)
            return &t;
    return nullptr;
}

// Rows count from 1. An unknown table, row 0 or a row past rowCount gives nullptr before the field
// is looked up: table 2 has 30 rows, so row 31 finds no cell.
const FieldDef *ModelDef::cellField(int tableNumber, int row, int fieldNumber) const
{
    const TableDef *t = table(tableNumber);
    if (!t || row < 1 || row > t->rowCount)
        return nullptr;
    return t->field(fieldNumber);
}

// Linear search over the model's fonts; numbers 1 to 7 exist in both models.
const FontDef *ModelDef::font(int n) const
{
    for (const FontDef &f : fonts)
        if (f.number == n)
            return &f;
    return nullptr;
}

namespace {

// The default is stored as qlonglong whatever the field size. secret stays false and holds stays
// Nothing through the member initializers.
FieldDef intField(int n, const char *name, int size, qint64 min, qint64 max, qint64 def = 0)
{
    return FieldDef{n, QString::fromUtf8(name), false, size, min, max, QVariant(qlonglong(def))};
}

// min and max are 0 here and are never consulted, because fits checks only the length of a string
// field.
FieldDef strField(int n, const char *name, int size, const char *def = "")
{
    return FieldDef{n, QString::fromUtf8(name), true, size, 0, 0, QVariant(QString::fromUtf8(def))};
}

// Takes the field by value and returns the changed copy, so it can wrap a builder call inside a
// table list.
FieldDef secretField(FieldDef field)
{
    field.secret = true;
    return field;
}

// Like secretField: marks the copy as showing one of the register's own values, whose stored
// default goes unused.
FieldDef holding(Holds what, FieldDef field)
{
    field.holds = what;
    return field;
}

// Operator passwords: operator n has the password n; the administrator (29) and the system
// administrator (30) have 29 and 30.
QVariant cashierRow(int row, int field)
{
    // The password of row n is n itself, so rows 29 and 30 also get 29 and 30.
    if (field == 1)
        return QVariant(qlonglong(row));
    if (field == 2)
        return row == 30 ? QStringLiteral("СИС. АДМИНИСТРАТОР")
               : row == 29 ? QStringLiteral("АДМИНИСТРАТОР")
                           : QStringLiteral("КАССИР %1").arg(row);
    // Any other field gives an invalid value, which makes TableDef::defaultValue use the field's
    // default.
    return {};
}

QVariant paymentTypeRow(int row, int field)
{
    static const char *names[] = {"НАЛИЧНЫМИ", "КАРТОЙ", "КРЕДИТОМ", "ТАРОЙ"};
    // Table 5 has 16 rows; only rows 1 to 4 get names, and rows 5 to 16 keep the empty default.
    if (field == 1 && row >= 1 && row <= 4)
        return QString::fromUtf8(names[row - 1]);
    return {};
}

QVariant taxRow(int row, int field)
{
    // The last two rates come from integer division: 2000 * 100 / 120 is 1666 and 1000 * 100 / 110
    // is 909. Rows 3 and 4 both carry rate 0 and differ only in their names.
    static const int rates[] = {2000, 1000, 0, 0, 2000 * 100 / 120, 1000 * 100 / 110};
    static const char *names[] = {"НДС 20%", "НДС 10%", "НДС 0%", "БЕЗ НДС", "НДС 20/120", "НДС 10/110"};
    // Checked before the arrays are indexed, so rows outside 1 to 6 cannot read past them.
    if (row < 1 || row > 6)
        return {};
    if (field == 1)
        return QVariant(qlonglong(rates[row - 1]));
    if (field == 2)
        return QString::fromUtf8(names[row - 1]);
    return {};
}

QVariant clicheRow(int row, int field)
{
    // Table 4 has 14 rows of one field; rows 1 to 3 carry text and rows 4 to 14 stay empty.
    if (field != 1)
        return {};
    switch (row) {
    case 1: return QStringLiteral("ООО \"ТЕСТОВЫЙ МАГАЗИН\"");
    case 2: return QStringLiteral("г. Москва, ул. Тестовая, д. 1");
    case 3: return QStringLiteral("СПАСИБО ЗА ПОКУПКУ!");
    default: return {};
    }
}

QVariant departmentRow(int row, int field)
{
    // Each of the 16 rows of table 7 gets a numbered name, for example row 3 gives "ОТДЕЛ 3".
    if (field == 1)
        return QStringLiteral("ОТДЕЛ %1").arg(row);
    return {};
}

QList<TableDef> buildTables()
{
    // Tables are appended out of number order and with gaps in their field numbers;
    // withReserveFields sorts them and fills the gaps afterwards. Each entry gives number, name,
    // row count, fields and an optional row function.
    QList<TableDef> t;
    // Fields 9 to 15 and 17 to 28 are left out here and become reserve fields later, so this table
    // ends with 29 fields.
    t.append({1, QStringLiteral("Тип и режим кассы"), 1, {
        intField(1, "Автоматическое обнуление денежной наличности", 1, 0, 1, 1),
        intField(2, "Печать рекламного текста", 1, 0, 1, 0),
        intField(3, "Отрезка чека", 1, 0, 2, 1),
        intField(4, "Печать необнуляемой суммы", 1, 0, 1, 0),
        intField(5, "Открытие денежного ящика", 1, 0, 1, 1),
        intField(6, "Количество строк рекламного текста", 1, 0, 4, 3),
        intField(7, "Ширина ленты", 1, 0, 2, 0),
        intField(8, "Шрифт", 1, 1, 7, 1),
        intField(16, "Форма печати чека", 1, 0, 3, 1),
        intField(29, "Межстрочный интервал", 1, 0, 9, 4),
    }});
    // The 30 rows line up with cashierRow, whose rows 29 and 30 are the administrators.
    t.append({2, QStringLiteral("Пароли кассиров и администраторов"), 30, {
        secretField(intField(1, "Пароль", 4, 0, 99999999)),
        strField(2, "Имя", 64),
    }, &cashierRow});
    t.append({4, QStringLiteral("Текст в чеке"), 14, {strField(1, "Строка", 64)}, &clicheRow});
    t.append({5, QStringLiteral("Наименования типов оплаты"), 16, {strField(1, "Наименование", 64)}, &paymentTypeRow});
    t.append({6, QStringLiteral("Налоговые ставки"), 6, {
        intField(1, "Ставка", 2, 0, 9999),
        strField(2, "Наименование", 64),
    }, &taxRow});
    t.append({10, QStringLiteral("Параметры режимов"), 1, {
        intField(1, "Режим работы", 1, 0, 255, 0),
        intField(2, "Система налогообложения", 1, 0, 63, 1),
        intField(7, "Узкая лента", 1, 0, 1, 0),
        intField(10, "Таймаут ФН, с", 1, 1, 255, 30),
        intField(11, "Чувствительность датчика чековой ленты", 1, 0, 255, 130),
        intField(14, "Обход ошибки ФН 996044050x", 1, 0, 1, 0),
        intField(15, "Логирование", 1, 0, 3, 0),
        intField(29, "Версия ФФД при регистрации", 1, 0, 4, 4),
    }});
    t.append({13, QStringLiteral("Параметры SD"), 1, {
        intField(1, "Состояние", 1, 0, 255, 0),
    }});
    // The wired network: field 1 is 0 for an address by DHCP, else a static one; addresses one byte per field.
    t.append({16, QStringLiteral("Сетевые настройки"), 1, {
        intField(1, "Статический IP", 1, 0, 1, 0),
        intField(2, "Состояние DHCP", 1, 0, 255, 10),
        intField(3, "IP-адрес 1", 1, 0, 255, 192), intField(4, "IP-адрес 2", 1, 0, 255, 168),
        intField(5, "IP-адрес 3", 1, 0, 255, 137), intField(6, "IP-адрес 4", 1, 0, 255, 111),
        intField(7, "Шлюз 1", 1, 0, 255, 192), intField(8, "Шлюз 2", 1, 0, 255, 168),
        intField(9, "Шлюз 3", 1, 0, 255, 137), intField(10, "Шлюз 4", 1, 0, 255, 1),
        intField(11, "Маска 1", 1, 0, 255, 255), intField(12, "Маска 2", 1, 0, 255, 255),
        intField(13, "Маска 3", 1, 0, 255, 255), intField(14, "Маска 4", 1, 0, 255, 0),
        intField(15, "DNS 1", 1, 0, 255, 192), intField(16, "DNS 2", 1, 0, 255, 168),
        intField(17, "DNS 3", 1, 0, 255, 137), intField(18, "DNS 4", 1, 0, 255, 1),
        intField(19, "Клиент Socks5", 1, 0, 1, 0),
        intField(20, "IP Socks5 1", 1, 0, 255, 0), intField(21, "IP Socks5 2", 1, 0, 255, 0),
        intField(22, "IP Socks5 3", 1, 0, 255, 0), intField(23, "IP Socks5 4", 1, 0, 255, 0),
        intField(24, "Порт Socks5", 2, 0, 65535, 1080),
    }});
    t.append({17, QStringLiteral("Региональные настройки"), 1, {
        intField(1, "Округление суммы", 1, 0, 1, 0),
        // Bit sets: which receipt attributes are printed, which tags the electronic form leaves out.
        intField(12, "Печать реквизитов", 4, 0, 0xFFFFFFFFLL, 0),
        intField(28, "Минимизация ЭФ", 4, 0, 0xFFFFFFFFLL, 0),
        intField(3, "Режим ФФД", 1, 0, 2, 2),
        intField(17, "Версия ФФД", 1, 0, 4, 4),
        intField(18, "Сжатие шрифта реквизитов", 1, 0, 6, 0),
        intField(56, "Сжатие шрифта позиций", 1, 0, 6, 0),
        intField(66, "Часовая зона", 1, 0, 11, 0),
    }});
    {
        // Fonts of the receipt's print elements (one field per element).
        QList<FieldDef> fonts;
        // Every element defaults to font 1 except element 18, which defaults to 2, and element 24,
        // which defaults to 5; the range 1 to 7 matches the fonts of buildFonts.
        for (int f = 1; f <= 24; ++f)
            fonts.append(intField(f, "Шрифт элемента", 1, 1, 7, f == 18 ? 2 : f == 24 ? 5 : 1));
        t.append({8, QStringLiteral("Шрифты элементов чека"), 1, fonts});
    }
    // The four holding fields have empty defaults; they read as the register holds its identity,
    // and a reset leaves them so.
    t.append({18, QStringLiteral("Фискальный накопитель"), 1, {
        holding(Holds::SerialNumber, strField(1, "Заводской номер ККТ", 20)),
        holding(Holds::INN, strField(2, "ИНН", 12)),
        holding(Holds::RegistrationNumber, strField(3, "РНМ", 20)),
        holding(Holds::FNSerial, strField(4, "Заводской номер ФН", 16)),
        strField(7, "Пользователь", 256, "ООО \"ТЕСТОВЫЙ МАГАЗИН\""),
        strField(8, "Кассир", 64, "АДМИНИСТРАТОР"),
        strField(9, "Адрес расчетов", 256, "г. Москва, ул. Тестовая, д. 1"),
        strField(10, "Наименование ОФД", 256, "ООО \"ОФД\""),
        strField(11, "Сайт ОФД", 64, "www.ofd.example.test"),
        strField(12, "ИНН ОФД", 12, "7700000001"),
        strField(13, "Сайт ФНС", 64, "www.nalog.gov.ru"),
        strField(14, "Место расчетов", 256, "Торговый зал"),
        strField(15, "Адрес электронной почты отправителя чека", 64, ""),
        intField(16, "Признак агента", 1, 0, 255, 0),
        intField(21, "Расширенные признаки работы", 1, 0, 255, 0),
        // A 32-bit bit set: the driver's integer carries bit 31 as a negative number.
        intField(22, "Коды причин изменения сведений о ККТ", 4, -0x80000000LL, 0xFFFFFFFFLL, 0),
    }});
    t.append({19, QStringLiteral("Параметры ОФД"), 1, {
        strField(1, "Сервер", 64, "ofd.example.test"),
        intField(2, "Порт", 2, 0, 65535, 7777),
        intField(3, "Таймаут чтения ответа", 2, 0, 65535, 1000),
        strField(5, "Сервер проверки КМ", 64, ""),
        intField(6, "Порт сервера проверки КМ", 2, 0, 65535, 0),
    }});
    // The exchange with the OFD: the OFD's last answer (flag and code) and the lines of the exchange log.
    t.append({20, QStringLiteral("Статус обмена с ОФД"), 1, {
        intField(6, "Флаг ответа ОФД", 1, 0, 1, 0),
        intField(7, "Код ответа ОФД", 1, 0, 255, 0),
        strField(8, "Лог 1", 64, "Соединение с ofd.example.test:7777"),
        strField(9, "Лог 2", 64, "Документ 1 передан, квитанция получена"),
        strField(10, "Лог 3", 64), strField(11, "Лог 4", 64), strField(12, "Лог 5", 64), strField(13, "Лог 6", 64),
        strField(14, "Лог 7", 64), strField(15, "Лог 8", 64), strField(16, "Лог 9", 64), strField(17, "Лог 10", 64),
    }});
    t.append({21, QStringLiteral("Сетевые интерфейсы"), 1, {
        intField(1, "Тип интерфейса", 1, 0, 255, 0),
        intField(2, "Таймаут соединения", 2, 0, 65535, 0),
        intField(3, "Сетевой интерфейс включен", 1, 0, 1, 1),
        intField(4, "TCP порт", 2, 0, 65535, 7778),
        intField(5, "Резерв", 1, 0, 255, 0),
        intField(6, "Использовать WiFi", 1, 0, 1, 0),
        strField(7, "Точка доступа WiFi", 32, ""),
        secretField(strField(8, "Пароль WiFi", 64, "")),
        intField(9, "Использовать RNDIS", 1, 0, 1, 0),
    }});
    t.append({22, QStringLiteral("Настройки WiFi"), 1, {
        intField(1, "Статический IP-адрес", 1, 0, 1, 0),
        strField(2, "IP-адрес", 15, "192.168.1.50"),
        strField(3, "Маска", 15, "255.255.255.0"),
        strField(4, "Шлюз", 15, "192.168.1.1"),
        strField(5, "DNS", 15, "192.168.1.1"),
    }});
    t.append({24, QStringLiteral("Встраиваемая и интернет техника"), 1, {
        strField(1, "Номер автомата", 20, ""),
    }});
    // The other tables of the register, which no page reads by number: they stand in the full walk, the
    // export and the import of all tables.
    t.append({3, QStringLiteral("Перевод времени"), 1, {intField(1, "Переход на летнее время", 1, 0, 1, 0)}});
    t.append({7, QStringLiteral("Наименования отделов"), 16, {strField(1, "Наименование", 64)}, &departmentRow});
    t.append({9, QStringLiteral("Формат чека"), 1, {
        intField(1, "Печать заголовка", 1, 0, 1, 1),
        intField(2, "Межстрочный интервал", 1, 0, 255, 3),
    }});
    t.append({11, QStringLiteral("Параметры ЭКЛЗ"), 1, {intField(1, "Тип ЭКЛЗ", 1, 0, 255, 0)}});
    t.append({12, QStringLiteral("Параметры модема"), 1, {strField(1, "Строка инициализации", 32, "ATZ")}});
    t.append({14, QStringLiteral("Параметры ключей"), 1, {intField(1, "Количество ключей", 1, 0, 255, 4)}});
    t.append({15, QStringLiteral("Параметры сервиса"), 1, {intField(1, "Интервал обслуживания, дней", 2, 0, 65535, 365)}});
    t.append({23, QStringLiteral("Сервер времени"), 1, {strField(1, "Адрес", 64, "pool.ntp.org")}});
    return t;
}

// Tables in number order, each with every field from 1 to its last: the numbers between the named fields
// are reserve fields of the register.
QList<TableDef> withReserveFields(QList<TableDef> tables)
{
    // Sorted by table number, so a walk over the model's tables meets them in ascending order
    // whatever order buildTables used.
    std::sort(tables.begin(), tables.end(), [](const TableDef &a, const TableDef &b) { return a.number < b.number; });
    for (TableDef &table : tables) {
        // last is the highest field number of the table. Table 1 has 29, so the loop below adds 19
        // reserve fields to its 10 named ones.
        int last = 0;
        for (const FieldDef &f : table.fields)
            last = qMax(last, f.number);
        // Only missing numbers are added; a named field is never replaced.
        for (int n = 1; n <= last; ++n)
            if (!table.field(n))
                table.fields.append(intField(n, "Резерв", 1, 0, 255, 0));
        // Appended fields land at the end, so the fields are sorted again to run 1, 2, 3 and on.
        std::sort(table.fields.begin(), table.fields.end(),
                  [](const FieldDef &a, const FieldDef &b) { return a.number < b.number; });
    }
    return tables;
}

// The descriptions are the component's texts: translated where they are given out.
QList<ModelParam> buildParams()
{
    // b wraps a bool and i an int into the QVariant value. QT_TRANSLATE_NOOP only marks the text
    // for translation and leaves the source text in the description.
    auto b = [](int n, bool v, const char *d) { return ModelParam{n, QVariant(v), QString::fromUtf8(d)}; };
    auto i = [](int n, int v, const char *d) { return ModelParam{n, QVariant(v), QString::fromUtf8(d)}; };
    // The numbers skip 33, 43, 56, 58 to 70 and 74, so ModelDef::param gives nullptr for them.
    return {
        b(1, false, QT_TRANSLATE_NOOP("Tambrel", "Датчик контрольной ленты")),
        b(2, false, QT_TRANSLATE_NOOP("Tambrel", "Оптический датчик контрольной ленты")),
        b(3, false, QT_TRANSLATE_NOOP("Tambrel", "Рычаг контрольной ленты")),
        b(4, true, QT_TRANSLATE_NOOP("Tambrel", "Датчик чековой ленты")),
        b(5, true, QT_TRANSLATE_NOOP("Tambrel", "Оптический датчик чековой ленты")),
        b(6, true, QT_TRANSLATE_NOOP("Tambrel", "Рычаг чековой ленты")),
        b(7, false, QT_TRANSLATE_NOOP("Tambrel", "Верхний датчик ПД")),
        b(8, false, QT_TRANSLATE_NOOP("Tambrel", "Нижний датчик ПД")),
        b(9, true, QT_TRANSLATE_NOOP("Tambrel", "Датчик крышки")),
        b(10, false, QT_TRANSLATE_NOOP("Tambrel", "Датчик переполнения ЭКЛЗ")),
        b(11, true, QT_TRANSLATE_NOOP("Tambrel", "Расчет налогов")),
        i(12, 0, QT_TRANSLATE_NOOP("Tambrel", "Поле расчета налогов")),
        b(13, false, QT_TRANSLATE_NOOP("Tambrel", "Денежный ящик как презентер")),
        b(14, true, QT_TRANSLATE_NOOP("Tambrel", "Датчик денежного ящика")),
        b(15, false, QT_TRANSLATE_NOOP("Tambrel", "Датчик бумаги на входе презентера")),
        b(16, false, QT_TRANSLATE_NOOP("Tambrel", "Датчик бумаги на выходе презентера")),
        b(17, false, QT_TRANSLATE_NOOP("Tambrel", "Презентер")),
        b(18, false, QT_TRANSLATE_NOOP("Tambrel", "Команды презентера")),
        b(19, false, QT_TRANSLATE_NOOP("Tambrel", "Купюроприемник")),
        b(20, false, QT_TRANSLATE_NOOP("Tambrel", "Подкладной документ")),
        b(21, true, QT_TRANSLATE_NOOP("Tambrel", "Нефискальный документ")),
        b(22, false, QT_TRANSLATE_NOOP("Tambrel", "Контрольная лента")),
        b(23, false, QT_TRANSLATE_NOOP("Tambrel", "Налоговая клавиатура")),
        i(24, 48, QT_TRANSLATE_NOOP("Tambrel", "Ширина шрифта 1")),
        i(25, 57, QT_TRANSLATE_NOOP("Tambrel", "Ширина шрифта 2")),
        b(26, false, QT_TRANSLATE_NOOP("Tambrel", "Обмен байтов в строке графики")),
        i(27, 1, QT_TRANSLATE_NOOP("Tambrel", "Первая линия графики")),
        b(28, false, QT_TRANSLATE_NOOP("Tambrel", "CashCore")),
        i(29, 12, QT_TRANSLATE_NOOP("Tambrel", "Число цифр ИНН")),
        i(30, 16, QT_TRANSLATE_NOOP("Tambrel", "Число цифр РНМ")),
        i(31, 1, QT_TRANSLATE_NOOP("Tambrel", "Вариант исполнения")),
        i(32, 16, QT_TRANSLATE_NOOP("Tambrel", "Идентификатор модели")),
        b(34, false, QT_TRANSLATE_NOOP("Tambrel", "ЭКЛЗ")), b(35, true, QT_TRANSLATE_NOOP("Tambrel", "Отрезчик")),
        i(36, 0, QT_TRANSLATE_NOOP("Tambrel", "Пароль НИ по умолчанию")),
        i(37, 30, QT_TRANSLATE_NOOP("Tambrel", "Пароль сист. администратора по умолчанию")),
        i(38, 16, QT_TRANSLATE_NOOP("Tambrel", "Длинный РНМ")),
        i(39, 16, QT_TRANSLATE_NOOP("Tambrel", "Длинный заводской номер")),
        b(40, false, QT_TRANSLATE_NOOP("Tambrel", "Блокировка по паролю НИ")),
        b(41, true, QT_TRANSLATE_NOOP("Tambrel", "Ведущие нули ИНН")),
        b(42, true, QT_TRANSLATE_NOOP("Tambrel", "Ведущие нули РНМ")),
        b(44, false, QT_TRANSLATE_NOOP("Tambrel", "Альтернативный протокол")),
        b(45, true, QT_TRANSLATE_NOOP("Tambrel", "Перенос нефискальных строк")),
        b(46, true, QT_TRANSLATE_NOOP("Tambrel", "Перенос нефискальных строк со шрифтом")),
        b(47, true, QT_TRANSLATE_NOOP("Tambrel", "Перенос фискальных строк")),
        b(48, true, QT_TRANSLATE_NOOP("Tambrel", "Перенос фискальных строк со шрифтом")),
        b(49, false, QT_TRANSLATE_NOOP("Tambrel", "Старший кассир")),
        b(50, true, QT_TRANSLATE_NOOP("Tambrel", "Результат последней печати")),
        b(51, true, QT_TRANSLATE_NOOP("Tambrel", "Загрузка графики блоками")),
        b(52, true, QT_TRANSLATE_NOOP("Tambrel", "Описание ошибок")),
        i(53, 256, QT_TRANSLATE_NOOP("Tambrel", "Максимальная длина команды")),
        b(54, true, QT_TRANSLATE_NOOP("Tambrel", "Флаги печати графики")),
        i(55, 72, QT_TRANSLATE_NOOP("Tambrel", "Максимальная ширина линии")),
        b(57, false, QT_TRANSLATE_NOOP("Tambrel", "СКНО")), b(71, true, QT_TRANSLATE_NOOP("Tambrel", "ФН")),
        i(72, 18, QT_TRANSLATE_NOOP("Tambrel", "Номер таблицы ФН")),
        i(73, 19, QT_TRANSLATE_NOOP("Tambrel", "Номер таблицы ОФД")),
        i(75, 24, QT_TRANSLATE_NOOP("Tambrel", "Номер таблицы встраиваемой техники")),
    };
}

QList<FontDef> buildFonts()
{
    // All fonts share a print width of 576 dots; the fields read number, print width, character
    // width and character height.
    return {
        {1, 576, 12, 24}, {2, 576, 10, 20}, {3, 576, 24, 45}, {4, 576, 12, 36},
        {5, 576, 8, 16}, {6, 576, 16, 24}, {7, 576, 0, 24}, // font 7 reports no character width
    };
}

// The newer generation: the FFD version and the registration switches live in table 10, the extended
// work modes and reason codes in table 13, the automat number in table 16.
QList<TableDef> buildNewGenerationTables()
{
    // Works on a copy of the base tables, so the default model is left unchanged.
    QList<TableDef> t = buildTables();
    for (TableDef &table : t) {
        switch (table.number) {
        case 10:
            // These fields are appended after field 29; withReserveFields later sorts them into
            // place and fills numbers 30 and 31 with reserve fields.
            table.fields.append(intField(4, "Версия ФФД", 1, 0, 4, 4));
            table.fields.append(intField(32, "Запись параметров регистрации", 1, 0, 1, 0));
            break;
        case 13:
            // Adding fields 21 and 22 makes reserve fields of numbers 2 to 20 in this table.
            table.name = QStringLiteral("Параметры ФН");
            table.fields.append(intField(21, "Расширенные признаки работы", 1, 0, 255, 0));
            table.fields.append(intField(22, "Коды причин изменения сведений о ККТ", 4, -0x80000000LL, 0xFFFFFFFFLL, 0));
            break;
        case 16:
            // The whole network table is replaced, so the new model's table 16 has one string
            // field and no row function.
            table = TableDef{16, QStringLiteral("Встраиваемая техника"), 1, {strField(1, "Номер автомата", 20, "")}};
            break;
        default:
            break;
        }
    }
    return t;
}

QList<ModelParam> buildNewGenerationParams()
{
    // Only parameter 28 differs from the base list; all the others keep their values and
    // descriptions.
    QList<ModelParam> params = buildParams();
    for (ModelParam &p : params)
        if (p.number == 28)
            p.value = true;
    return params;
}

} // namespace

const ModelDef &defaultModel()
{
    // Built on the first call only; C++ makes this initialization happen once even if threads
    // race, and the reference stays valid to the end of the program.
    static const ModelDef model{16, QStringLiteral("КАССА-Ф 01"), buildParams(), withReserveFields(buildTables()),
                                buildFonts()};
    return model;
}

const ModelDef &newGenerationModel()
{
    // Differs from the default model in its id, its name, parameter 28 and tables 10, 13 and 16;
    // fonts and other tables are built by the same functions.
    static const ModelDef model{45, QStringLiteral("КАССА-Ф 02"), buildNewGenerationParams(),
                                withReserveFields(buildNewGenerationTables()), buildFonts()};
    return model;
}

} // namespace Tambrel::Sim
