/*
 * Decodes the registration record's bit sets into translated texts and lays out the registration
 * report on a TSlip. Small wrappers read and set single bits of the one-byte tax system, work mode
 * and agent fields. Fixed text tables, indexed by bit number, give each bit's label. AddRegReport
 * writes lines in a fixed order: the optional header, the labelled values, the reason codes, and
 * then one line per set bit under the tax, work-mode and agent headings. Its conditions on
 * FirstTime, NewFN and FFD mirror those RegisterKKT uses when writing the same data. The slip's
 * Width, Width2 and RightAligned settings decide how each pair is laid out.
 */
#include "untRegParams.h"

#include "BinUtils.h"
#include "slip.h"
#include "untController.h"
#include "untUtils.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>

namespace orvelle {

namespace {

// Bit helpers for the one-byte registration fields; bit 0 is the least significant.
bool Test(quint8 value, int bit) { return tessarin::TestBit(value, bit); }
void Set(quint8 &value, int bit) { tessarin::SetBit(value, bit); }

// The context of the report's texts.
struct Texts
{
    // Gives tr() the same context, "orvelle::untRegParams", that TextOf passes to translate, so
    // headings and table texts come from one translation context.
    Q_DECLARE_TR_FUNCTIONS(orvelle::untRegParams)
};

// QT_TRANSLATE_NOOP only marks the table strings, and the translation happens here at call time. A
// bit outside the table gives an empty text: with the 6-entry TaxTexts, bit 6 gives "".
QString TextOf(const auto &texts, int bit)
{
    return (bit >= 0 && bit < int(texts.size())) ? QCoreApplication::translate("orvelle::untRegParams", texts[bit]) : QString();
}

// The index is the bit number. The leading blank indents each item under its heading line.
constexpr std::array<const char *, 6> TaxTexts{
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [ОСН]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [УСН доход]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [УСН доход минус расход]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [ЕНВД]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [ЕСХН]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [ПСН]")};

constexpr std::array<const char *, 8> WorkModeTexts{
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Шифрование]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Автономный режим]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Автоматический режим]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Примен. в сф. услуг]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Режим БСО]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Примен. в Интернет]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [ККТ в общественном питании]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Оптовая торговля с организациями и ИП]")};

constexpr std::array<const char *, 8> WorkModeExTexts{
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Продажа подакцизного товара]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Проведение азартных игр]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Проведение лотереи]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Установка принтера в автомате]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Торговля маркированными товарами]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Ломбардная деятельность]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Страховая деятельность]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [ККТ с торговым автоматом]")};

// Seven entries, so only bits 0 to 6 of Agent have a text.
constexpr std::array<const char *, 7> AgentTexts{
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Банк. плат. агент]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Банк. плат. субагент]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Плат. агент]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Плат. субагент]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Поверенный]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Комиссионер]"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", " [Агент]")};

// The 22 entries cover bits 0 to 21. Adjacent string literals inside one QT_TRANSLATE_NOOP join
// into a single source text.
constexpr std::array<const char *, 22> ReasonExTexts{
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Замена фискального накопителя"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Замена оператора фискальных данных"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Изменение наименования пользователя контрольно-кассовой техники"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Изменение адреса и (или) места установки (применения) контрольно-кассовой техники"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из автономного режима в режим передачи данных"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из режима передачи данных в автономный режим"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Изменение версии модели ККТ"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Изменение перечня систем налогообложения, применяемых при осуществлении расчетов"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, "
    "позволяющий печатать кассовый чек и БСО"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет "
    "(позволяющего не печатать кассовый чек и БСО)"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского "
    "платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или "
    "банковского платежного агента"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского "
    "платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского "
    "платежного агента"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде "
    "выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять "
    "ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по "
    "проведению азартных игр"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде "
    "выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ "
    "при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по "
    "проведению азартных игр"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации "
    "лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных "
    "средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий "
    "применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных "
    "билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении "
    "деятельности по проведению лотерей"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации "
    "лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных "
    "средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий "
    "применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных "
    "билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении "
    "деятельности по проведению лотерей"),
    QT_TRANSLATE_NOOP("orvelle::untRegParams", "Изменение версии ФФД")};

// An invalid value gives an empty text, so the report still prints the label with no date. The
// time is always 24-hour with seconds, whatever the locale.
QString ReportDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return QString();
    // The short date of the interface language (the default locale).
    return QLocale().toString(value.date(), QLocale::ShortFormat) + QLatin1Char(' ')
         + value.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

// Tax system bits 0 to 5, in the same order as TaxTexts.
bool TaxOSN(quint8 value) { return Test(value, 0); }
bool TaxUSNIncome(quint8 value) { return Test(value, 1); }
bool TaxUSNIncomeExpense(quint8 value) { return Test(value, 2); }
bool TaxENVD(quint8 value) { return Test(value, 3); }
bool TaxESHN(quint8 value) { return Test(value, 4); }
bool TaxPSN(quint8 value) { return Test(value, 5); }
void SetTaxOSN(quint8 &value) { Set(value, 0); }
void SetTaxUSNIncome(quint8 &value) { Set(value, 1); }
void SetTaxUSNIncomeExpense(quint8 &value) { Set(value, 2); }
void SetTaxENVD(quint8 &value) { Set(value, 3); }
void SetTaxESHN(quint8 &value) { Set(value, 4); }
void SetTaxPSN(quint8 &value) { Set(value, 5); }

// Only bits 0 to 5 of the work mode have named accessors; bits 6 and 7 appear only through
// WorkModeTexts.
bool ModeEncryption(quint8 value) { return Test(value, 0); }
bool ModeAutonomous(quint8 value) { return Test(value, 1); }
bool ModeAutomatic(quint8 value) { return Test(value, 2); }
bool ModeServices(quint8 value) { return Test(value, 3); }
bool ModeBSO(quint8 value) { return Test(value, 4); }
bool ModeInternet(quint8 value) { return Test(value, 5); }
void SetModeEncryption(quint8 &value) { Set(value, 0); }
void SetModeAutonomous(quint8 &value) { Set(value, 1); }
void SetModeAutomatic(quint8 &value) { Set(value, 2); }
void SetModeServices(quint8 &value) { Set(value, 3); }
void SetModeBSO(quint8 &value) { Set(value, 4); }
void SetModeInternet(quint8 &value) { Set(value, 5); }

void SetAgentBankPayAgent(quint8 &value) { Set(value, 0); }
void SetAgentBankPaySubagent(quint8 &value) { Set(value, 1); }
void SetAgentPayAgent(quint8 &value) { Set(value, 2); }
void SetAgentPaySubagent(quint8 &value) { Set(value, 3); }

QString TaxSystemText(int bit) { return TextOf(TaxTexts, bit); }
QString WorkModeText(int bit) { return TextOf(WorkModeTexts, bit); }
QString WorkModeExText(int bit) { return TextOf(WorkModeExTexts, bit); }
QString AgentText(int bit) { return TextOf(AgentTexts, bit); }

// Bit 31 has its own text outside the table, because bits 22 to 30 have none.
QString ReasonCodeExText(int bit)
{
    if (bit == 31)
        return Texts::tr("Иные причины");
    return TextOf(ReasonExTexts, bit);
}

void AddReasonCodes(TSlip &slip, quint32 reasonCodes)
{
    slip.AddStr(Texts::tr("Расширенные коды причин изменения сведений о ККТ:"));
    // Bits 22 to 30 are skipped. For example, 0x80000001 adds "  0 [Замена фискального
    // накопителя]" and "  31 [Иные причины]"; with no bits set, only the heading line is added.
    for (int bit = 0; bit <= 31; ++bit) {
        if (bit > 21 && bit < 31)
            continue;
        if (reasonCodes & (quint32(1) << bit))
            slip.AddStr(QStringLiteral("  %1 [%2]").arg(bit).arg(ReasonCodeExText(bit)));
    }
}

void AddRegReport(TSlip &slip, const TRegParams &p, bool header)
{
    // The header lines (title, date, document number and fiscal sign) come from a finished
    // registration; callers pass false to show only the data entered.
    if (header) {
        slip.AddStr(Texts::tr("ОТЧЕТ О РЕГИСТРАЦИИ"), true);
        slip.AddPair(Texts::tr("Дата, Время:"), ReportDateTime(p.DateTime));
        slip.AddPair(Texts::tr("Номер ФД:"), QString::number(p.DocNumber));
        slip.AddPair(Texts::tr("ФПД:"), p.FiscalSign);
    }
    slip.AddPair(Texts::tr("РНМ ККТ:"), p.RNM);
    slip.AddPair(Texts::tr("ЗН ККТ:"), p.KKTSerial);
    slip.AddPair(Texts::tr("ЗН ФН:"), p.FNSerial);
    slip.AddPair(Texts::tr("Пользователь:"), p.User);
    slip.AddPair(Texts::tr("ИНН пользователя:"), p.INN);
    slip.AddPair(Texts::tr("Кассир:"), p.Cashier);
    // Only the cashier's INN and the OFD site are left out when empty. Every other pair is printed
    // even with an empty value.
    if (!p.CashierINN.isEmpty())
        slip.AddPair(Texts::tr("ИНН кассира:"), p.CashierINN);
    slip.AddPair(Texts::tr("Адрес расчета:"), p.Address);
    slip.AddPair(Texts::tr("Место расчета:"), p.PayPlace);
    slip.AddPair(Texts::tr("E-mail отправит.:"), p.SenderEmail);
    slip.AddPair(Texts::tr("Сайт налог. органа:"), p.TaxOfficeURL);
    slip.AddPair(Texts::tr("Версия ФФД:"), GetFFDText(p.FFD));
    // Matches RegisterKKT, which sends code 1 for a new fiscal storage, so ReasonCode is shown
    // only for a plain re-registration.
    if (!p.FirstTime && !p.NewFN)
        slip.AddPair(Texts::tr("Причина перерегистр.:"), GetReasonCodeText(p.ReasonCode));
    // Listed under the same conditions RegisterKKT uses to write the extended codes (not
    // FirstTime, FFD above 2).
    if (!p.FirstTime && p.FFD > 2)
        AddReasonCodes(slip, p.ReasonCodesEx);
    slip.AddPair(Texts::tr("Имя ОФД:"), p.OFDName);
    slip.AddPair(Texts::tr("ИНН ОФД:"), p.OFDINN);
    if (!p.OFDUrl.isEmpty())
        slip.AddPair(Texts::tr("Сайт ОФД:"), p.OFDUrl);
    slip.AddPair(Texts::tr("Сервер ОФД:"), p.OFDServer);
    slip.AddPair(Texts::tr("Порт ОФД:"), QString::number(p.OFDPort));
    if (p.FFD == 4) {
        slip.AddPair(Texts::tr("Сервер КМ:"), p.ServerKM);
        slip.AddPair(Texts::tr("Порт КМ:"), QString::number(p.PortKM));
    }

    slip.AddStr(Texts::tr("Системы налогообложения"));
    // One line per set bit. For example, TaxSystem 3 gives " [ОСН]" and " [УСН доход]".
    for (int bit = 0; bit <= 5; ++bit) {
        if (Test(p.TaxSystem, bit))
            slip.AddStr(TaxSystemText(bit));
    }

    slip.AddStr(Texts::tr("Режим работы"));
    for (int bit = 0; bit <= 7; ++bit) {
        if (!Test(p.WorkMode, bit))
            continue;
        slip.AddStr(WorkModeText(bit));
        // The automat number follows directly under the automatic-mode line.
        if (bit == 2)
            slip.AddPair(Texts::tr(" Номер автомата"), p.AutomatNumber);
    }
    // The extended work-mode texts continue under the same "Режим работы" heading, with no heading
    // of their own.
    for (int bit = 0; bit <= 7; ++bit) {
        if (Test(p.WorkModeEx, bit))
            slip.AddStr(WorkModeExText(bit));
    }

    slip.AddStr(Texts::tr("Признак агента"));
    // An Agent of zero prints " Нет". Otherwise each of bits 0 to 6 that is set adds a line, and
    // bit 7 has no text.
    if (p.Agent == 0) {
        slip.AddStr(Texts::tr(" Нет"));
    } else {
        for (int bit = 0; bit <= 6; ++bit) {
            if (Test(p.Agent, bit))
                slip.AddStr(AgentText(bit));
        }
    }
}

void AddRegReport(TSlip &slip, bool header)
{
    // Reports the global controller's record, the one the wizard's pages fill in.
    AddRegReport(slip, Controller().RegParams, header);
}

} // namespace orvelle
