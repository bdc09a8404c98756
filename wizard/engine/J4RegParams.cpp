/*
 * Reads the customer's registration parameters file into TRegParams and writes the registration
 * report from it. LoadFromJ4File reads the file's lines and takes each value by its key through
 * the GetAttr helpers. It packs the agent and work-mode flags into bit fields, then runs
 * CheckFileValues, which throws J4ValueError at the first refused value. J4RegReportLines goes the
 * other way: it unpacks the same bits into "0"/"1" lines in a fixed order, and SaveJ4Report writes
 * those lines through SaveAnsiLines.
 */
#include "J4RegParams.h"

#include "BinUtils.h"
#include "J4File.h"
#include "untRegParams.h"
#include "untUtils.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvelle {

namespace {

// A value as a message quotes it: a long one cut short.
QString Quoted(const QString &value)
{
    // A 30-character value shows its first 24 characters followed by an ellipsis, so a message
    // stays readable.
    constexpr int shown = 24;
    return QLatin1Char('"') + (value.size() > shown ? value.left(shown) + QChar(0x2026) : value) + QLatin1Char('"');
}

bool AllDigits(const QString &text)
{
    // Accepts ASCII digits only. An empty text passes, but an empty registration number is refused
    // before this check runs.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// The file's values checked as the ordinary road's fields check them, in the file's order, before anything
// is written to the register: the texts the register keeps no longer than its fields, the user's name given
// and the address too unless the settlement place is also left out, the INNs with their check digits (the
// OFD's may be left out: an autonomous register has none) and the registration number of 16 digits. Whether
// the number fits the register is asked on the page (the user may go on with one that does not).
void CheckFileValues(const TRegParams &p, const QStringList &l)
{
    // Every refusal throws, so the first failing key in the order below is the only one reported.
    // The line list goes along so the error can point at the key's line.
    const auto refuse = [&l](const char *key, const QString &reason) {
        throw J4ValueError(l, QString::fromUtf8(key), reason);
    };
    const auto noValue = [] { return QCoreApplication::translate("J4RegParams", "значение не указано"); };
    const auto fits = [&refuse](const char *key, const QString &value, int limit) {
        if (value.size() > limit)
            refuse(key, TooLongText(value.size(), limit));
    };
    // An empty INN is tested first, so it gets the "no value" text rather than the check-digit
    // message.
    const auto inn = [&refuse, &noValue](const char *key, const QString &value) {
        if (value.isEmpty())
            refuse(key, noValue());
        if (!IsValidINN(value))
            refuse(key, QCoreApplication::translate("J4RegParams", "ИНН состоит из 10 или 12 цифр, последние из них "
                                                                   "контрольные: %1 не ИНН").arg(Quoted(value)));
    };

    // The name is trimmed only for the emptiness test: a name of blanks alone is refused, while
    // its length is measured untrimmed.
    if (p.User.trimmed().isEmpty())
        refuse("наименование пользователя", noValue());
    fits("наименование пользователя", p.User, RegisterFieldLength::User);
    // The address may be left out only when the settlement place is also empty.
    if (p.Address.trimmed().isEmpty() && !p.PayPlace.trimmed().isEmpty())
        refuse("Адрес", noValue());
    fits("Адрес", p.Address, RegisterFieldLength::Address);
    inn("ИНН пользователя", p.INN);
    if (p.RNM.isEmpty())
        refuse("рег. номер ККТ", noValue());
    // A 15-digit number, or 16 characters that include a letter, gets the format message.
    if (p.RNM.size() != 16 || !AllDigits(p.RNM))
        refuse("рег. номер ККТ", QCoreApplication::translate("J4RegParams", "рег. номер ККТ состоит из 16 цифр: %1 не "
                                                                            "рег. номер").arg(Quoted(p.RNM)));
    fits("место расчетов", p.PayPlace, RegisterFieldLength::PayPlace);
    fits("наименование ОФД", p.OFDName, RegisterFieldLength::OFDName);
    // An empty OFD INN is allowed; a non-empty one must pass the same INN check as the user's.
    if (!p.OFDINN.isEmpty())
        inn("ИНН ОФД", p.OFDINN);
    fits("Сервер ОФД", p.OFDServer, RegisterFieldLength::OFDServer);
}

QString Flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// Gives the index of the lowest set bit among bits 0..5: 0b100 gives "2", two set bits report only
// the lower one, and no set bit gives an empty text.
QString TaxCode(quint8 taxSystem)
{
    for (int bit = 0; bit <= 5; ++bit)
        if (tessarin::TestBit(taxSystem, bit))
            return QString::number(bit);
    return {};
}

} // namespace

QString TooLongText(qsizetype length, int limit)
{
    // For example, TooLongText(300, 256) names both the value's length and the field's limit.
    return QCoreApplication::translate("J4RegParams", "длина %1, а поле ККТ вмещает не более %2").arg(length).arg(limit);
}

QStringList J4RegReportLines(const TRegParams &p)
{
    using tessarin::TestBit;
    QStringList l;
    // The 36 '=' characters underline the title.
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
    // The reason code appears only for a new FN or a re-registration, which is why the report has
    // 39 or 40 lines.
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
    // The keys are UTF-8 literals and are converted to QString for every lookup.
    auto flag = [&l](const char *key) { return GetAttrBool(l, QString::fromUtf8(key)); };
    auto text = [&l](const char *key) { return GetAttr(l, QString::fromUtf8(key)); };
    // setIf only sets bits and never clears them, so each bit field is zeroed before its flags are
    // applied.
    auto setIf = [](quint8 &field, int bit, bool value) {
        if (value)
            tessarin::SetBit(field, bit);
    };

    User = text("наименование пользователя");
    Address = text("Адрес");
    // Blanks around the numbers are no part of them.
    INN = text("ИНН пользователя").trimmed();
    RNM = text("рег. номер ККТ").trimmed();
    // The file gives a number, which TaxSystemBit turns into the stored value; the report writes
    // back the index of its lowest set bit.
    TaxSystem = TaxSystemBit(GetAttrInt(l, QStringLiteral("системы налогообложения")));
    Agent = 0;
    setIf(Agent, 0, flag("Признак банковского агента"));
    setIf(Agent, 1, flag("Признак банковского субагента"));
    setIf(Agent, 2, flag("признак платежного агента"));
    setIf(Agent, 3, flag("Признак платежного субагента"));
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
    OFDINN = text("ИНН ОФД").trimmed();
    OFDServer = text("Сервер ОФД");
    // The limits 1 and 65535 go to GetAttrInt along with the key.
    OFDPort = GetAttrInt(l, QStringLiteral("Порт"), 1, 65535); // a TCP port
    // The check runs after every field is assigned, so when it throws, this object already holds
    // the file's values.
    CheckFileValues(*this, l);
}

} // namespace orvelle
