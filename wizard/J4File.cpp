/*
 * Writes and reads the register's plain-text reports, one "key: value" attribute per line. Each
 * record's writer builds a list of lines and hands it to SaveAnsiLines, which encodes it as ANSI
 * with CR LF line ends. LoadFromJ4File goes the other way: LoadTextLines decodes the file and
 * splits it into lines, and GetAttr and its typed variants pick single values out, throwing
 * tessarin::Exception when a key is missing or malformed. The bit fields TaxSystem, Agent and
 * WorkMode are written as one line per bit and rebuilt bit by bit on reading. J4FileName proposes
 * a file name built from the report's data.
 */
#include "J4File.h"

#include "AnsiText.h"
#include "BinUtils.h"
#include "Exceptions.h"
#include "untRegParams.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace orvelle {

namespace {

// Writes "1" or "0"; GetAttrBool reads back only a trimmed "1" as true.
QString Flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// Returns the index of the lowest set bit among bits 0..5 as a decimal string; for example, 0x08
// gives "3". A value with none of these bits set gives an empty string.
QString TaxCode(quint8 taxSystem)
{
    for (int bit = 0; bit <= 5; ++bit)
        if (tessarin::TestBit(taxSystem, bit))
            return QString::number(bit);
    return {};
}

// The text is a translatable pattern: %1 receives the file name and %2 the system's reason.
QString FileError(const char *text, const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("J4File", text).arg(fileName, reason);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Reading

QString GetAttr(const QStringList &lines, const QString &key)
{
    // The match ignores case, and the key must be followed directly by the colon. So "Адрес" finds
    // "адрес: ...", but "версия ФФД" does not match "версия ФФД ККТ: ...". The first matching line
    // wins.
    const QString head = key.toUpper() + QLatin1Char(':');
    for (const QString &line : lines) {
        if (!line.toUpper().startsWith(head))
            continue;
        // The value starts after the first colon on the line; only one blank after it is dropped,
        // so "ИНН пользователя:  77" yields " 77".
        QString value = line.mid(line.indexOf(QLatin1Char(':')) + 1);
        if (value.startsWith(QLatin1Char(' ')))
            value.remove(0, 1);
        return value;
    }
    // A missing key is an error rather than an empty value, so a report lacking any attribute that
    // LoadFromJ4File asks for cannot be loaded.
    throw tessarin::Exception(QCoreApplication::translate("J4File", "Не найден атрибут файла: ") + key);
}

bool GetAttrBool(const QStringList &lines, const QString &key)
{
    // Anything other than "1" counts as false, including "true", "0" and an empty value.
    return GetAttr(lines, key).trimmed() == QLatin1String("1");
}

int GetAttrInt(const QStringList &lines, const QString &key)
{
    const QString value = GetAttr(lines, key).trimmed();
    bool ok = false;
    // Only base 10 is accepted: "0x10" fails and throws, while " 42 " passes after trimming.
    const int n = value.toInt(&ok, 10);
    if (!ok)
        throw tessarin::Exception(QCoreApplication::translate("J4File", "Некорректное значение атрибута файла")
                                  + QLatin1Char('"') + key + QStringLiteral("\": ") + value);
    return n;
}

quint8 TaxSystemBit(int n)
{
    // Only 0..5 are accepted, the same range that TaxCode scans, so a value written by TaxCode
    // reads back as the same single bit.
    if (n < 0 || n > 5)
        throw tessarin::Exception(QCoreApplication::translate("J4File", "Некорректная система налогообложения: ")
                                  + QString::number(n));
    // For example, 3 gives 0x08, and TaxCode(0x08) turns it back into "3".
    return quint8(1u << n);
}

// ---------------------------------------------------------------------------------------------------------
// Files

QStringList LoadTextLines(const QString &fileName)
{
    QFile file(fileName);
    // The message carries the file name and QFile's reason.
    if (!file.open(QIODevice::ReadOnly))
        throw tessarin::Exception(FileError("Не удалось открыть файл \"%1\": %2", fileName, file.errorString()));
    const QByteArray data = file.readAll();
    QString text;
    // A UTF-8 or UTF-16 byte-order mark selects that encoding and is dropped from the text. A file
    // without one is decoded as ANSI, the encoding that SaveAnsiLines writes.
    if (data.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(data.mid(3));
    } else if (data.startsWith("\xFF\xFE")) {
        QStringDecoder decode(QStringDecoder::Utf16LE);
        text = decode(data.mid(2));
    } else if (data.startsWith("\xFE\xFF")) {
        QStringDecoder decode(QStringDecoder::Utf16BE);
        text = decode(data.mid(2));
    } else {
        text = Tambrel::ansiToText(data);
    }
    // Lines end at CR LF, CR or LF. Split by hand: a regular expression matches nothing in text that is not
    // valid UTF-16 (a UTF-16 file with half of a surrogate pair alone), which would make the file one line.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // A CR directly followed by LF is one line break: the index skips the LF, so no empty line
        // appears between the two characters.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // The text after the last break becomes the final line. For example, "a\r\nb\n" yields "a",
    // "b" and "" before the trim below, and an empty file yields "", which the trim then removes,
    // leaving no lines.
    lines.append(text.mid(start));
    // A line break ends the last line; it does not begin another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void SaveAnsiLines(const QString &fileName, const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines)
        data += Tambrel::textToAnsi(line) + "\r\n";
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any existing file as it was and throws instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw tessarin::Exception(FileError("Не удалось записать файл \"%1\": %2", fileName, file.errorString()));
}

// ---------------------------------------------------------------------------------------------------------
// Writers

QString J4DateTimeText(const QDateTime &value)
{
    // The date comes first, then the time in 24-hour form, matching the "дата, время" lines.
    return value.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QStringList TJ4KKTParamsRec::Lines() const
{
    // The line of "=" under the title has a fixed width of 36 characters; the closing report uses
    // 37.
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

// Lines appear in a fixed order. Agent bits 0..3 and WorkMode bits 0..5 each get a line of their
// own, and LoadFromJ4File reads them back by key, so the order does not matter for reading.
QStringList J4RegReportLines(const TRegParams &p)
{
    using tessarin::TestBit;
    QStringList l;
    l << QStringLiteral("Отчёт о регистрации") << QString(36, QLatin1Char('='))
      << QStringLiteral("наименование пользователя: ") + p.User
      << QStringLiteral("адрес: ") + p.Address
      << QStringLiteral("ИНН пользователя: ") + p.INN
      << QStringLiteral("рег. номер ККТ: ") + p.RNM
      << QStringLiteral("зав. номер ККТ: ") + p.KKTSerial
      << QStringLiteral("системы налогообложения: ") + TaxCode(p.TaxSystem)
      << QStringLiteral("признак лотереи: ") + Flag(p.LotterySign)
      << QStringLiteral("признак проведения игр: ") + Flag(p.GameSign)
      << QStringLiteral("признак банковского агента: ") + Flag(TestBit(p.Agent, 0))
      << QStringLiteral("признак банковского субагента: ") + Flag(TestBit(p.Agent, 1))
      << QStringLiteral("признак платежного агента: ") + Flag(TestBit(p.Agent, 2))
      << QStringLiteral("признак платежного субагента: ") + Flag(TestBit(p.Agent, 3))
      << QStringLiteral("признак развозной торговли: ") + Flag(p.DeliveryTradeSign)
      << QStringLiteral("признак платежный терминал: ") + Flag(p.PayTerminalSign)
      << QStringLiteral("признак продажи подакцизных товаров: ") + Flag(p.ExciseSign)
      << QStringLiteral("Тип документа: ") + QString::number(p.DocType)
      << QStringLiteral("автономный режим: ") + Flag(TestBit(p.WorkMode, 1))
      << QStringLiteral("признак услуги: ") + Flag(TestBit(p.WorkMode, 3))
      << QStringLiteral("признак шифрования: ") + Flag(TestBit(p.WorkMode, 0))
      << QStringLiteral("признак расчетов в интернете: ") + Flag(TestBit(p.WorkMode, 5))
      << QStringLiteral("автоматический режим: ") + Flag(TestBit(p.WorkMode, 2))
      << QStringLiteral("номер автомата: ") + p.AutomatNumber
      << QStringLiteral("ИНН ОФД: ") + p.OFDINN;
    // The reason code line is written only for a re-registration: either a new FN, or a
    // registration that is not the first.
    if (p.NewFN || !p.FirstTime)
        l << QStringLiteral("Код причины перерегистрации: ") + QString::number(p.ReasonCode);
    // The tax office's site and the sender's e-mail are the ones the registration wrote into the register.
    l << QStringLiteral("признак установки принтера в автомате: ") + Flag(p.PrinterInAutomat)
      << QStringLiteral("признак АС БСО: ") + Flag(TestBit(p.WorkMode, 4))
      << QStringLiteral("место расчетов: ") + p.PayPlace
      << QStringLiteral("адрес сайта ФНС: ") + p.TaxOfficeURL
      << QStringLiteral("адрес электронной почты отправителя чека: ") + p.SenderEmail
      << QStringLiteral("наименование ОФД: ") + p.OFDName
      << QStringLiteral("версия ККТ: ") + p.VersionKKT
      << QStringLiteral("версия ФФД ККТ: ") + QString::number(p.FFD)
      << QStringLiteral("версия ФФД: ") + QString::number(p.FFD)
      << QStringLiteral("зав. номер ФН: ") + p.FNSerial
      << QStringLiteral("дата, время: ") + J4DateTimeText(p.DateTime)
      << QStringLiteral("порядковый номер ФД: ") + QString::number(p.DocNumber)
      << QStringLiteral("ФП документа: ") + p.FiscalSign
      << QStringLiteral("кассир: ") + p.Cashier;
    return l;
}

void TRegParams::SaveJ4Report(const QString &fileName) const
{
    SaveAnsiLines(fileName, J4RegReportLines(*this));
}

void TRegParams::LoadFromJ4File(const QString &fileName)
{
    const QStringList l = LoadTextLines(fileName);
    // Keys are narrow UTF-8 literals converted to QString; flag and text throw through GetAttr
    // when the key is absent.
    auto flag = [&l](const char *key) { return GetAttrBool(l, QString::fromUtf8(key)); };
    auto text = [&l](const char *key) { return GetAttr(l, QString::fromUtf8(key)); };
    // Only sets a bit and never clears one, which is why Agent and WorkMode are zeroed before
    // their bits are applied.
    auto setIf = [](quint8 &field, int bit, bool value) {
        if (value)
            tessarin::SetBit(field, bit);
    };

    // Fields are assigned one by one, so when an attribute further down is missing, the fields
    // read before it already hold the file's values when the exception leaves.
    User = text("наименование пользователя");
    Address = text("Адрес");
    INN = text("ИНН пользователя");
    RNM = text("рег. номер ККТ");
    // A missing, non-numeric or out-of-range number throws; otherwise exactly one TaxSystem bit is
    // set.
    TaxSystem = TaxSystemBit(GetAttrInt(l, QStringLiteral("системы налогообложения")));
    Agent = 0;
    setIf(Agent, 0, flag("Признак банковского агента"));
    setIf(Agent, 1, flag("Признак банковского субагента"));
    setIf(Agent, 2, flag("признак платежного агента"));
    setIf(Agent, 3, flag("Признак платежного субагента"));
    // Bits 0..5 are read from the same keys that J4RegReportLines writes them under; the capitals
    // in some keys here do not matter, because GetAttr ignores case.
    WorkMode = 0;
    setIf(WorkMode, 1, flag("автономный режим"));
    setIf(WorkMode, 4, flag("признак АС БСО"));
    setIf(WorkMode, 0, flag("признак шифрования"));
    setIf(WorkMode, 2, flag("автоматический режим"));
    setIf(WorkMode, 3, flag("признак услуги"));
    setIf(WorkMode, 5, flag("признак расчетов в интернете"));
    LotterySign = flag("признак лотереи");
    DeliveryTradeSign = flag("признак развозной торговли");
    ExciseSign = flag("признак продажи подакцизных товаров");
    GameSign = flag("признак проведения игр");
    PayTerminalSign = flag("признак платежный терминал");
    PrinterInAutomat = flag("признак установки принтера в автомате");
    PayPlace = text("место расчетов");
    OFDName = text("наименование ОФД");
    OFDINN = text("ИНН ОФД");
    OFDServer = text("Сервер ОФД");
    OFDPort = GetAttrInt(l, QStringLiteral("Порт"));
}

// ---------------------------------------------------------------------------------------------------------
// File names

QString J4FileName(int docType, const QString &serial, const QDateTime &dateTime, const QString &factoryCode)
{
    // The name is date_type_factory_serial.txt, with the type as at least two digits: type 1
    // becomes "01". The two-argument arg fills %3 and %4 at once, so text inside the factory code
    // is not substituted again.
    QString name = QStringLiteral("%1_%2_%3_%4.txt")
                       .arg(dateTime.toString(QStringLiteral("yyyyMMdd")))
                       .arg(docType, 2, 10, QLatin1Char('0'))
                       .arg(factoryCode, serial);
    // The factory code is typed and the serial number comes from the device: neither may lead the proposed
    // name into another folder.
    for (QChar &c : name)
        if (c < QLatin1Char(' ') || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    // For example, the serial "12/34" ends up as "12_34" in the name.
    return name;
}

} // namespace orvelle
