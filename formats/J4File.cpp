#include "J4File.h"

#include "CodePages.h"
#include "Exceptions.h"
#include "FileUtils.h"
#include "TextFiles.h"

#include <QCoreApplication>
#include <QFile>

namespace orvelle {

namespace {

// A file error's text: the text marked with QT_TRANSLATE_NOOP in the context "J4File", translated here.
QString FileError(const char *text, const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("J4File", text).arg(fileName, reason);
}

// Where a file is no text, in the user's words.
QString TextFault(const QString &fileName, const tessarin::TTextFileFault &fault)
{
    using tessarin::TTextFileFault;
    switch (fault.Kind) {
    case TTextFileFault::Utf16WithoutMark:
        return QCoreApplication::translate("J4File", "Файл \"%1\" не прочитан: похоже, это текст в кодировке UTF-16 без "
                                                     "метки порядка байтов (нулевой байт на смещении %2). Сохраните файл "
                                                     "в кодировке UTF-8 или Windows-1251.")
            .arg(fileName)
            .arg(fault.Offset);
    case TTextFileFault::NulByte:
        return QCoreApplication::translate("J4File", "Файл \"%1\" не прочитан: это не текстовый файл (нулевой байт в "
                                                     "строке %2, символ %3, смещение %4)")
            .arg(fileName)
            .arg(fault.Line)
            .arg(fault.Column)
            .arg(fault.Offset);
    case TTextFileFault::BadSequence:
        break;
    }
    return QCoreApplication::translate("J4File", "Файл \"%1\" не прочитан: он не является текстом в кодировке %2 "
                                                 "(строка %3, символ %4, смещение %5)")
        .arg(fileName, fault.Encoding)
        .arg(fault.Line)
        .arg(fault.Column)
        .arg(fault.Offset);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Reading

TJ4Attr FindAttr(const QStringList &lines, const QString &key)
{
    const QString head = key.toUpper() + QLatin1Char(':');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.toUpper().startsWith(head))
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        QString value = line.mid(colon + 1);
        if (value.startsWith(QLatin1Char(' ')))
            value.remove(0, 1);
        return {int(i) + 1, line.left(colon), value};
    }
    return {};
}

QString GetAttr(const QStringList &lines, const QString &key)
{
    const TJ4Attr attr = FindAttr(lines, key);
    if (attr.Line == 0)
        throw tessarin::Exception(QCoreApplication::translate("J4File", "Не найден атрибут файла: ") + key);
    return attr.Value;
}

tessarin::Exception J4ValueError(const QStringList &lines, const QString &key, const QString &reason)
{
    const TJ4Attr attr = FindAttr(lines, key);
    return tessarin::Exception(QCoreApplication::translate("J4File", "Некорректное значение атрибута файла \"%1\" (строка %2): %3")
                                   .arg(attr.Line ? attr.Key : key)
                                   .arg(attr.Line)
                                   .arg(reason));
}

namespace {

// "Некорректное значение атрибута файла" with the key in double quotes and the value after a colon.
tessarin::Exception BadValue(const QString &key, const QString &value)
{
    return tessarin::Exception(QCoreApplication::translate("J4File", "Некорректное значение атрибута файла")
                               + QLatin1Char('"') + key + QStringLiteral("\": ") + value);
}

} // namespace

bool GetAttrBool(const QStringList &lines, const QString &key)
{
    // A flag is "0" or "1"; any other text ("2", "10", "1x", "yes") is a fault of the file, not a "no".
    const QString value = GetAttr(lines, key).trimmed();
    if (value == QLatin1String("1"))
        return true;
    if (value == QLatin1String("0"))
        return false;
    throw BadValue(key, value);
}

int GetAttrInt(const QStringList &lines, const QString &key)
{
    const QString value = GetAttr(lines, key).trimmed();
    bool ok = false;
    const int n = value.toInt(&ok, 10);
    if (!ok)
        throw BadValue(key, value);
    return n;
}

int GetAttrInt(const QStringList &lines, const QString &key, int min, int max)
{
    const int n = GetAttrInt(lines, key);
    if (n < min || n > max)
        throw BadValue(key, GetAttr(lines, key).trimmed());
    return n;
}

quint8 TaxSystemBit(int n)
{
    if (n < 0 || n > 5)
        throw tessarin::Exception(QCoreApplication::translate("J4File", "Некорректная система налогообложения: ")
                                  + QString::number(n));
    return quint8(1u << n);
}

// ---------------------------------------------------------------------------------------------------------
// Files

QStringList LoadTextLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw tessarin::Exception(
            FileError(QT_TRANSLATE_NOOP("J4File", "Не удалось открыть файл \"%1\": %2"), fileName, file.errorString()));
    // No more than the largest file is read: a larger one is refused whole.
    const QByteArray data = file.read(kMaxJ4FileSize + 1);
    if (data.size() > kMaxJ4FileSize)
        throw tessarin::Exception(QCoreApplication::translate("J4File", "Файл \"%1\" не прочитан: он больше %2 КБ")
                                      .arg(fileName)
                                      .arg(kMaxJ4FileSize / 1024));
    // UTF-8 (with or without its mark, as editors save it), UTF-16 with its mark, else the Windows code
    // page. A file that is no text in the encoding it is read in is named so, with the place it breaks:
    // read on, it would only make a key seem missing. The text comes with its lines joined by LF, the
    // break after the last one left out.
    const auto decoded = tessarin::DecodeStrictTextFile(data);
    if (const auto *fault = std::get_if<tessarin::TTextFileFault>(&decoded))
        throw tessarin::Exception(TextFault(fileName, *fault));
    const tessarin::TTextFileContent &content = std::get<tessarin::TTextFileContent>(decoded);
    // An empty file has no line; one line break alone ends one empty line.
    if (content.Text.isEmpty() && !content.Format.FinalBreak)
        return {};
    return content.Text.split(QLatin1Char('\n'));
}

void SaveAnsiLines(const QString &fileName, const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines)
        data += tessarin::TextToAnsiBytes(line) + "\r\n";
    tessarin::WriteFileData(fileName, data);
}

// ---------------------------------------------------------------------------------------------------------
// Writers

QString J4DateTimeText(const QDateTime &value)
{
    return value.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QStringList TJ4KKTParamsRec::Lines() const
{
    return {
        QStringLiteral("Параметры ФР"),
        QString(36, QLatin1Char('=')),
        QStringLiteral("Код завода: ") + FactoryCode,
        QStringLiteral("зав. номер ККТ: ") + KKTSerial,
        QStringLiteral("Модель ККТ: ") + KKTModel,
        QStringLiteral("зав. номер ФН: ") + FNSerial,
        QStringLiteral("Модель ФН: ") + FNModel,
        QStringLiteral("Версия модели: ") + KKTModelNumber,
        QStringLiteral("Номер автомата: ") + AutomatNumber,
        QStringLiteral("Производитель: КОРВАНА"),
    };
}

void TJ4KKTParamsRec::SaveToFile(const QString &fileName) const
{
    SaveAnsiLines(fileName, Lines());
}

QStringList TJ4CloseFNRec::Lines() const
{
    return {
        QStringLiteral("Отчёт о закрытии архива"),
        QString(37, QLatin1Char('=')),
        QStringLiteral("Тип документа: 3"),
        QStringLiteral("наименование пользователя: ") + UserName,
        QStringLiteral("адрес: ") + Address,
        QStringLiteral("место расчетов: ") + PayPlace,
        QStringLiteral("ИНН пользователя: ") + INN,
        QStringLiteral("рег. номер ККТ: ") + RNM,
        QStringLiteral("зав. номер ККТ: ") + KKTSerial,
        QStringLiteral("версия ФФД: ") + QString::number(FFD),
        QStringLiteral("номер смены: ") + QString::number(SessionNumber),
        QStringLiteral("кассир: ") + Cashier,
        QStringLiteral("ИНН кассира: ") + CashierINN,
        QStringLiteral("зав. номер ФН: ") + FNSerial,
        QStringLiteral("дата, время: ") + J4DateTimeText(DateTime),
        QStringLiteral("порядковый номер ФД: ") + QString::number(DocNumber),
        QStringLiteral("ФП документа: ") + FiscalSign,
    };
}

void TJ4CloseFNRec::SaveToFile(const QString &fileName) const
{
    SaveAnsiLines(fileName, Lines());
}

// ---------------------------------------------------------------------------------------------------------
// File names

QString J4FileName(int docType, const QString &serial, const QDateTime &dateTime, const QString &factoryCode)
{
    QString name = QStringLiteral("%1_%2_%3_%4.txt")
                       .arg(dateTime.toString(QStringLiteral("yyyyMMdd")))
                       .arg(docType, 2, 10, QLatin1Char('0'))
                       .arg(factoryCode, serial);
    // The factory code is typed and the serial number comes from the device: neither may lead the proposed
    // name into another folder.
    for (QChar &c : name)
        if (c < QLatin1Char(' ') || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name;
}

} // namespace orvelle
