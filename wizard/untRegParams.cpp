/*
 * Turns a registration parameter record into a printed report on a TSlip, and gives bit-level
 * access to the one-byte flag fields it carries. The Tax*, Mode* and SetAgent* helpers each test
 * or set one fixed bit through tessarin::TestBit and SetBit. The *Text functions map a bit index
 * to a label from a fixed table, yielding an empty string when the index falls outside that table.
 * AddRegReport walks the record field by field, printing some lines only under conditions on
 * FirstTime, NewFN and FFD, then lists every set bit of the tax, work mode, extended mode and
 * agent bytes; its shorter overload reads the record held by Controller().
 */
#include "untRegParams.h"

#include "BinUtils.h"
#include "slip.h"
#include "untController.h"
#include "untUtils.h"

#include <QLocale>

#include <array>

namespace orvelle {

namespace {

// Local shorthands over tessarin's bit helpers, used by every accessor and report loop in this
// file.
bool Test(quint8 value, int bit) { return tessarin::TestBit(value, bit); }
void Set(quint8 &value, int bit) { tessarin::SetBit(value, bit); }

// Works with any table that has size() and indexing; the range check turns an index with no label
// into an empty string instead of a read past the array, e.g. TextOf(AgentTexts, 7) is empty
// because AgentTexts holds 7 entries.
QString TextOf(const auto &texts, int bit)
{
    return (bit >= 0 && bit < int(texts.size())) ? QString::fromUtf8(texts[bit]) : QString();
}

// Indexed by bit position in the tax system byte; the leading space indents each label under its
// heading on the slip.
constexpr std::array<const char *, 6> TaxTexts{
    " [ОСН]", " [УСН доход]", " [УСН доход минус расход]", " [ЕНВД]", " [ЕСХН]", " [ПСН]"};

// Labels for bits 0 to 7 of the work mode byte; the bit 2 entry is the one AddRegReport follows
// with the automat number.
constexpr std::array<const char *, 8> WorkModeTexts{
    " [Шифрование]", " [Автономный режим]", " [Автоматический режим]", " [Примен. в сф. услуг]",
    " [Режим БСО]", " [Примен. в Интернет]", " [ККТ в общественном питании]",
    " [Оптовая торговля с организациями и ИП]"};

// Labels for bits 0 to 7 of the extended work mode byte, printed by the second mode loop in
// AddRegReport.
constexpr std::array<const char *, 8> WorkModeExTexts{
    " [Продажа подакцизного товара]", " [Проведение азартных игр]", " [Проведение лотереи]",
    " [Установка принтера в автомате]", " [Торговля маркированными товарами]",
    " [Ломбардная деятельность]", " [Страховая деятельность]", " [ККТ с торговым автоматом]"};

// Seven labels for agent bits 0 to 6; setters below exist only for bits 0 to 3, while AddRegReport
// reads all seven.
constexpr std::array<const char *, 7> AgentTexts{
    " [Банк. плат. агент]", " [Банк. плат. субагент]", " [Плат. агент]", " [Плат. субагент]",
    " [Поверенный]", " [Комиссионер]", " [Агент]"};

// Unlike the tables above, these entries have no leading space or brackets because AddReasonCodes
// adds both; the 22 entries cover bits 0 to 21 of the 32-bit extended reason code, and bit 31 is
// handled separately in ReasonCodeExText.
constexpr std::array<const char *, 22> ReasonExTexts{
    "Замена фискального накопителя",
    "Замена оператора фискальных данных",
    "Изменение наименования пользователя контрольно-кассовой техники",
    "Изменение адреса и (или) места установки (применения) контрольно-кассовой техники",
    "Перевод ККТ из автономного режима в режим передачи данных",
    "Перевод ККТ из режима передачи данных в автономный режим",
    "Изменение версии модели ККТ",
    "Изменение перечня систем налогообложения, применяемых при осуществлении расчетов",
    "Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ",
    "Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)",
    "Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим",
    "Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО",
    "Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО",
    "Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, "
    "позволяющий печатать кассовый чек и БСО",
    "Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет "
    "(позволяющего не печатать кассовый чек и БСО)",
    "Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского "
    "платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или "
    "банковского платежного агента",
    "Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского "
    "платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского "
    "платежного агента",
    "Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде "
    "выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять "
    "ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по "
    "проведению азартных игр",
    "Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде "
    "выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ "
    "при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по "
    "проведению азартных игр",
    "Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации "
    "лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных "
    "средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий "
    "применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных "
    "билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении "
    "деятельности по проведению лотерей",
    "Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации "
    "лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных "
    "средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий "
    "применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных "
    "билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении "
    "деятельности по проведению лотерей",
    "Изменение версии ФФД"};

// An invalid date-time yields an empty value; otherwise the date follows the system locale's short
// format while the time is always 24-hour HH:mm:ss regardless of locale.
QString ReportDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return QString();
    const QLocale locale = QLocale::system();
    return locale.toString(value.date(), QLocale::ShortFormat) + QLatin1Char(' ')
         + value.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

// Each accessor tests one fixed bit in the same index order as TaxTexts, so TaxENVD checks bit 3,
// the index whose label TaxSystemText(3) returns.
bool TaxOSN(quint8 value) { return Test(value, 0); }
bool TaxUSNIncome(quint8 value) { return Test(value, 1); }
bool TaxUSNIncomeExpense(quint8 value) { return Test(value, 2); }
bool TaxENVD(quint8 value) { return Test(value, 3); }
bool TaxESHN(quint8 value) { return Test(value, 4); }
bool TaxPSN(quint8 value) { return Test(value, 5); }
// Each setter forwards to tessarin::SetBit for the same bit index as its matching test.
void SetTaxOSN(quint8 &value) { Set(value, 0); }
void SetTaxUSNIncome(quint8 &value) { Set(value, 1); }
void SetTaxUSNIncomeExpense(quint8 &value) { Set(value, 2); }
void SetTaxENVD(quint8 &value) { Set(value, 3); }
void SetTaxESHN(quint8 &value) { Set(value, 4); }
void SetTaxPSN(quint8 &value) { Set(value, 5); }

// Work mode accessors cover bits 0 to 5; bits 6 and 7 are reached only through the report loop and
// WorkModeText.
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

// All four go through TextOf, so an out-of-range bit gives an empty string rather than an error.
QString TaxSystemText(int bit) { return TextOf(TaxTexts, bit); }
QString WorkModeText(int bit) { return TextOf(WorkModeTexts, bit); }
QString WorkModeExText(int bit) { return TextOf(WorkModeExTexts, bit); }
QString AgentText(int bit) { return TextOf(AgentTexts, bit); }

QString ReasonCodeExText(int bit)
{
    // Bit 31 has its own label outside ReasonExTexts; bits 22 to 30 fall past the table and return
    // an empty string.
    if (bit == 31)
        return QStringLiteral("Иные причины");
    return TextOf(ReasonExTexts, bit);
}

void AddReasonCodes(TSlip &slip, quint32 reasonCodes)
{
    // The heading is printed even when no reason bit is set.
    slip.AddStr(QStringLiteral("Расширенные коды причин изменения сведений о ККТ:"));
    // Scans all 32 bits but skips 22 to 30, which have no label; e.g. reasonCodes 0x80000005
    // prints lines for bits 0, 2 and 31, each as the bit number followed by its bracketed text.
    for (int bit = 0; bit <= 31; ++bit) {
        if (bit > 21 && bit < 31)
            continue;
        // Shifting an unsigned quint32 keeps bit 31 from landing in the sign bit of a plain int.
        if (reasonCodes & (quint32(1) << bit))
            slip.AddStr(QStringLiteral("  %1 [%2]").arg(bit).arg(ReasonCodeExText(bit)));
    }
}

void AddRegReport(TSlip &slip, const TRegParams &p, bool header)
{
    // Title, date-time, document number and fiscal sign appear only when header is true; otherwise
    // output starts at the RNM line.
    if (header) {
        slip.AddStr(QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ"), true);
        slip.AddPair(QStringLiteral("Дата, Время:"), ReportDateTime(p.DateTime));
        slip.AddPair(QStringLiteral("Номер ФД:"), QString::number(p.DocNumber));
        slip.AddPair(QStringLiteral("ФПД:"), p.FiscalSign);
    }
    slip.AddPair(QStringLiteral("РНМ ККТ:"), p.RNM);
    slip.AddPair(QStringLiteral("ЗН ККТ:"), p.KKTSerial);
    slip.AddPair(QStringLiteral("ЗН ФН:"), p.FNSerial);
    slip.AddPair(QStringLiteral("Пользователь:"), p.User);
    slip.AddPair(QStringLiteral("ИНН пользователя:"), p.INN);
    slip.AddPair(QStringLiteral("Кассир:"), p.Cashier);
    // Cashier INN and OFD site lines are omitted when empty, whereas the other string fields print
    // even when blank.
    if (!p.CashierINN.isEmpty())
        slip.AddPair(QStringLiteral("ИНН кассира:"), p.CashierINN);
    slip.AddPair(QStringLiteral("Адрес расчета:"), p.Address);
    slip.AddPair(QStringLiteral("Место расчета:"), p.PayPlace);
    slip.AddPair(QStringLiteral("E-mail отправит.:"), p.SenderEmail);
    slip.AddPair(QStringLiteral("Сайт налог. органа:"), p.TaxOfficeURL);
    slip.AddPair(QStringLiteral("Версия ФФД:"), GetFFDText(p.FFD));
    // The reregistration reason needs both FirstTime and NewFN false, while the extended codes
    // need only FirstTime false and FFD above 2, so a NewFN record can still list extended codes.
    if (!p.FirstTime && !p.NewFN)
        slip.AddPair(QStringLiteral("Причина перерегистр.:"), GetReasonCodeText(p.ReasonCode));
    if (!p.FirstTime && p.FFD > 2)
        AddReasonCodes(slip, p.ReasonCodesEx);
    slip.AddPair(QStringLiteral("Имя ОФД:"), p.OFDName);
    slip.AddPair(QStringLiteral("ИНН ОФД:"), p.OFDINN);
    if (!p.OFDUrl.isEmpty())
        slip.AddPair(QStringLiteral("Сайт ОФД:"), p.OFDUrl);
    slip.AddPair(QStringLiteral("Сервер ОФД:"), p.OFDServer);
    slip.AddPair(QStringLiteral("Порт ОФД:"), QString::number(p.OFDPort));
    // KM server and port lines appear only when FFD equals 4.
    if (p.FFD == 4) {
        slip.AddPair(QStringLiteral("Сервер КМ:"), p.ServerKM);
        slip.AddPair(QStringLiteral("Порт КМ:"), QString::number(p.PortKM));
    }

    slip.AddStr(QStringLiteral("Системы налогообложения"));
    // Loop bounds match the table size, so TaxSystem bits above 5 are never printed.
    for (int bit = 0; bit <= 5; ++bit) {
        if (Test(p.TaxSystem, bit))
            slip.AddStr(TaxSystemText(bit));
    }

    slip.AddStr(QStringLiteral("Режим работы"));
    for (int bit = 0; bit <= 7; ++bit) {
        if (!Test(p.WorkMode, bit))
            continue;
        slip.AddStr(WorkModeText(bit));
        // The automat number follows directly under the bit 2 label and is printed nowhere else.
        if (bit == 2)
            slip.AddPair(QStringLiteral(" Номер автомата"), p.AutomatNumber);
    }
    for (int bit = 0; bit <= 7; ++bit) {
        if (Test(p.WorkModeEx, bit))
            slip.AddStr(WorkModeExText(bit));
    }

    slip.AddStr(QStringLiteral("Признак агента"));
    // A zero agent byte prints a single placeholder line instead of an empty section; bit 7 of the
    // byte is never examined.
    if (p.Agent == 0) {
        slip.AddStr(QStringLiteral(" Нет"));
    } else {
        for (int bit = 0; bit <= 6; ++bit) {
            if (Test(p.Agent, bit))
                slip.AddStr(AgentText(bit));
        }
    }
}

// Prints whatever registration parameters the shared controller currently holds, so the output
// depends on what last filled Controller().RegParams.
void AddRegReport(TSlip &slip, bool header)
{
    AddRegReport(slip, Controller().RegParams, header);
}

} // namespace orvelle
