#pragma once
// The customer edition's parameter files: plain text files of lines "key: value" through which the wizard
// exchanges registration data with the customer's own systems. Written files use the Windows-1251 code
// page with CR LF after every line; read files are UTF-8 (with or without a byte-order mark), UTF-16 with
// its mark, or of the Windows-1251 code page, and valid throughout in the encoding they are read in.
//
// Four kinds of file: the device parameters (TJ4KKTParamsRec), the registration parameters the customer
// prepares and the registration report (both in the wizard's registration record: J4RegParams.h in the
// wizard's engine, which reads and writes them with the functions here) and the archive closing report
// (TJ4CloseFNRec). J4FileName proposes their names.

#include "Exceptions.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace orvelle {

// Document types of the file names.
constexpr int J4DocRegistration = 1;
constexpr int J4DocReregistration = 2;
constexpr int J4DocCloseFN = 3;
constexpr int J4DocKKTParams = 4;

// The device parameters file, written before a registration.
struct TJ4KKTParamsRec
{
    QString FactoryCode;
    QString KKTSerial;
    QString KKTModel;
    QString FNSerial;
    QString FNModel;
    QString KKTModelNumber;
    QString AutomatNumber;

    QStringList Lines() const;
    void SaveToFile(const QString &fileName) const;
};

// The archive closing report.
struct TJ4CloseFNRec
{
    QString UserName;
    QString Address;
    QString PayPlace;
    QString INN;
    QString RNM;
    QString KKTSerial;
    int FFD = 0;
    int SessionNumber = 0;
    QString Cashier;
    QString CashierINN;
    QString FNSerial;
    QDateTime DateTime;
    int DocNumber = 0;
    QString FiscalSign;

    QStringList Lines() const;
    void SaveToFile(const QString &fileName) const;
};

// ---- reading the lines of a file ----

// A key's line: its number (from 1; 0 when no line has the key), the key as the line writes it, and the value.
struct TJ4Attr
{
    int Line = 0;
    QString Key;
    QString Value;
};
// The first line that starts with the key and a colon (letter case ignored); its value is everything after
// the line's first colon, less one leading blank.
TJ4Attr FindAttr(const QStringList &lines, const QString &key);

// The value of FindAttr. Raises tessarin::Exception "Не найден атрибут файла: <key>"
// when no line has the key.
QString GetAttr(const QStringList &lines, const QString &key);
// The trimmed value as a flag: "1" true, "0" false; raises tessarin::Exception
// "Некорректное значение атрибута файла"<key in double quotes>": <value>" for any other text.
bool GetAttrBool(const QStringList &lines, const QString &key);
// The trimmed value as a decimal integer; raises tessarin::Exception (as above) for another text.
int GetAttrInt(const QStringList &lines, const QString &key);
// The same, and a number outside min to max raises the same exception.
int GetAttrInt(const QStringList &lines, const QString &key, int min, int max);
// A value the register cannot take: "Некорректное значение атрибута файла "<key as the file writes it>"
// (строка <n>): <reason>".
tessarin::Exception J4ValueError(const QStringList &lines, const QString &key, const QString &reason);
// A byte with only bit n set (n from 0 to 5); raises tessarin::Exception for any other n.
quint8 TaxSystemBit(int n);

// ---- files ----

// The largest file read: a parameter file is a few dozen short lines (about 2 KB).
inline constexpr qint64 kMaxJ4FileSize = 64 * 1024;

// The lines of a text file: in the encoding of its byte-order mark; without one, UTF-8 when the file is
// valid UTF-8 or mostly so, Windows-1251 otherwise (tessarin::DecodeStrictTextFile). Lines end at CR LF, CR
// or LF. Raises tessarin::Exception when the file cannot be read, is larger than kMaxJ4FileSize or is no
// text in the encoding it is read in (the message names the encoding, the line and the character).
QStringList LoadTextLines(const QString &fileName);
// Writes the lines in Windows-1251, each ended by CR LF, replacing the file. Raises tessarin::Exception when
// the file cannot be written.
void SaveAnsiLines(const QString &fileName, const QStringList &lines);

// "<yyyymmdd>_<type, two digits>_<factory code>_<serial>.txt". Characters a file name cannot hold become "_".
QString J4FileName(int docType, const QString &serial, const QDateTime &dateTime, const QString &factoryCode);

// Date and time as the files write them: "dd.mm.yyyy hh:nn:ss".
QString J4DateTimeText(const QDateTime &value);

} // namespace orvelle
