/*
 * Shows the status of a register in IBM printer emulation in a memo. Each request button disables
 * the page's buttons, clears the memo and sends one driver request. On a nonzero result the memo
 * stays empty. Otherwise the counters, the eight status bytes and the flag bits are written
 * through Add, then every byte again, bit by bit. The static helpers build each line's text, and
 * StatusByte maps a byte number to its driver getter.
 */
#include "fmuIBMPrinter.h"

#include "BinUtils.h"
#include "FormKit.h"
#include "MemoLines.h"
#include "untDriver.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tessarin {

namespace {

// Bit texts of the eight status bytes (empty list: the byte has no bit lines).
const char *const kBitTexts[8][8] = {
    {"Command complete", "Cash receipt right home position", "Left home position", "Document right home position",
     "Reserved. Always 0", "Ribbon cover open", "Cash receipt print error", "Command reject"},
    {"Document ready", "Document present under the front sensor", "Document present under the top sensor",
     "Reserved. Always equals 1", "Print buffer held", "Open throat position", "Buffer empty", "Buffer Full"},
    {"Memory sector is full", "Home error", "Document error", "Flash EPROM load error or MCT load error",
     "Reserved. Always equals 0", "User flash storage sector is full", "Firmware error", "Command complete"},
    {},
    {"Printer ID Request Address command", "EC Level", "MICR Read", "MCT Read", "User flash read",
     "Reserved. Defaults to 1", "Reserved", "Reserved"},
    {},
    {"Station selection low order bit", "Reserved", "Reserved", "Cash drawer status", "Print key pressed",
     "Reserved. Defaults to 1", "Station Selection high order bit", "Document feed error"},
    {"Fiscal offline mode", "Fiscal offline mode", "Fiscal offline mode", "Reserved", "Reserved", "Reserved",
     "Reserved", "Reserved"},
};

// Keeps the low byte and pads it to at least two digits: 7 gives "07", and 123 gives "123" with
// nothing cut.
QString TwoDigits(int Value) { return QStringLiteral("%1").arg(Value & 0xFF, 2, 10, QLatin1Char('0')); }

} // namespace

TfmIBMPrinter::TfmIBMPrinter(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmIBMPrinter"));
    setWindowTitle(tr("Принтер IBM"));
    setMinimumSize(397, 210);

    Memo = kit::Memo(this, "Memo");
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnGetIBMStatus = kit::Button(this, "btnGetIBMStatus", tr("Длинный запрос"));
    btnGetShortIBMStatus = kit::Button(this, "btnGetShortIBMStatus", tr("Краткий запрос"));
    btnClear = kit::Button(this, "btnClear", tr("Очистить"));

    kit::Row{kit::Stretched(Memo), kit::Buttons{btnGetIBMStatus, btnGetShortIBMStatus, btnClear}}.attachTo(this);

    BindClick(btnGetIBMStatus, this, &TfmIBMPrinter::btnGetIBMStatusClick);
    BindClick(btnGetShortIBMStatus, this, &TfmIBMPrinter::btnGetShortIBMStatusClick);
    BindClick(btnClear, this, &TfmIBMPrinter::btnClearClick);
}

QString TfmIBMPrinter::FormatLine(const QString &Value, const QString &Name)
{
    // Pads the value to 10 columns, then adds one space before the name, so "12" is followed by
    // nine spaces and the name. A longer value is not cut; it shifts the name right.
    return Value.leftJustified(10, QLatin1Char(' ')) + QLatin1Char(' ') + Name;
}

QString TfmIBMPrinter::Separator() { return QString(37, QLatin1Char('-')); }

QString TfmIBMPrinter::GetStatusByteText(int N, int Value)
{
    // For example, byte 2 with value 200 gives the label, then "2: 200 = 0xC8h". The value goes
    // through uint, so a negative int prints as eight hex digits.
    return QStringLiteral("%1 %2: %3 = 0x%4h")
        .arg(tr("Байт состояния"), QString::number(N), QString::number(Value), QString::number(uint(Value), 16).toUpper());
}

QString TfmIBMPrinter::BitText(int Value, int N, int Bit, const QString &Text)
{
    // Gives "byte.bit [x] text", with x when TestBit reports the bit set and a space otherwise;
    // byte 1 with bit 0 set gives "1.0 [x] Command complete".
    return QStringLiteral("%1.%2 [%3] %4").arg(N).arg(Bit).arg(TestBit(Value, Bit) ? "x" : " ", Text);
}

QString TfmIBMPrinter::BitText2(int Value, int Bit, const QString &Text)
{
    // The same mark without the byte and bit numbers, used for the flag lines.
    return QStringLiteral("[%1] %2").arg(TestBit(Value, Bit) ? "x" : " ", Text);
}

void TfmIBMPrinter::Add(const QString &Line) { Memo->appendPlainText(Line); }

void TfmIBMPrinter::AddLine(const QString &Value, const QString &Name) { Add(FormatLine(Value, Name)); }

int TfmIBMPrinter::StatusByte(int N)
{
    TDriver &d = Driver();
    // Any N other than 1 to 7 returns byte 8.
    switch (N) {
    case 1: return d.IBMStatusByte1();
    case 2: return d.IBMStatusByte2();
    case 3: return d.IBMStatusByte3();
    case 4: return d.IBMStatusByte4();
    case 5: return d.IBMStatusByte5();
    case 6: return d.IBMStatusByte6();
    case 7: return d.IBMStatusByte7();
    default: return d.IBMStatusByte8();
    }
}

void TfmIBMPrinter::AddStatusBytes()
{
    Add(Separator());
    for (int n = 1; n <= 8; ++n)
        Add(GetStatusByteText(n, StatusByte(n)));
    Add(Separator());
}

// Every byte again, each with its bit lines (byte 6 holds a line count instead of bits).
void TfmIBMPrinter::AddStatusBits()
{
    // For byte 6 a fixed note replaces the bits, and byte 4 shows only its value line. Every other
    // byte takes its eight texts from kBitTexts row n - 1, so the empty rows are never read.
    for (int n = 1; n <= 8; ++n) {
        const int value = StatusByte(n);
        Add(Separator());
        Add(GetStatusByteText(n, value));
        if (n == 6) {
            Add(QStringLiteral("    Contains the current line count"));
            continue;
        }
        if (n == 4)
            continue;
        for (int bit = 0; bit < 8; ++bit)
            Add(BitText(value, n, bit, QLatin1String(kBitTexts[n - 1][bit])));
    }
    Add(Separator());
}

void TfmIBMPrinter::btnGetIBMStatusClick()
{
    // The buttons stay disabled until frame goes out of scope. The memo is cleared before the
    // request, so a failed request leaves it empty.
    const TButtonsDisabled frame(this);
    Memo->clear();
    TDriver &d = Driver();
    if (d.GetIBMStatus() != 0)
        return;
    // shown is held to the end of the method, across all the appends below.
    auto shown = HoldUpdates(Memo);
    AddLine(QString::number(d.OperatorNumber()), tr("Номер оператора"));
    AddLine(DateToStr(d.Date()), tr("Текущая дата"));
    AddLine(TimeToStr(d.Time()), tr("Текущее время"));
    AddLine(QString::number(d.SessionNumber()), tr("Последняя закрытая смена"));
    AddLine(QString::number(d.IBMDocumentNumber()), tr("Номер документа"));
    AddLine(QString::number(d.IBMLastSaleReceiptNumber()), tr("Количество чеков продаж"));
    AddLine(QString::number(d.IBMLastBuyReceiptNumber()), tr("Количество чеков покупок"));
    AddLine(QString::number(d.IBMLastReturnSaleReceiptNumber()), tr("Количество чеков возврата продаж"));
    AddLine(QString::number(d.IBMLastReturnBuyReceiptNumber()), tr("Количество чеков возврата покупок"));
    // Day, month and year each go through TwoDigits, so 5, 3 and 24 give "05.03.24".
    AddLine(TwoDigits(d.IBMSessionDay()) + QLatin1Char('.') + TwoDigits(d.IBMSessionMonth()) + QLatin1Char('.')
                + TwoDigits(d.IBMSessionYear()),
            tr("Дата начала открытой смены"));
    AddLine(TwoDigits(d.IBMSessionHour()) + QLatin1Char(':') + TwoDigits(d.IBMSessionMin()) + QLatin1Char(':')
                + TwoDigits(d.IBMSessionSec()),
            tr("Время начала открытой смены"));
    AddLine(d.AmountToStr(d.Summ1()), tr("Наличные в кассе"));
    AddStatusBytes();
    const int flags = d.IBMFlags();
    Add(QStringLiteral("%1: %2").arg(tr("Флаги")).arg(flags));
    // Flag bits 0 to 4 map to these texts in this order, one line each through BitText2.
    const QString flagTexts[] = {tr("Сериализована"), tr("Фискализирована"), tr("Активизирована"),
                                 tr("Смена открыта"), tr("24 часа кончились")};
    for (int bit = 0; bit < 5; ++bit)
        Add(BitText2(flags, bit, flagTexts[bit]));
    AddStatusBits();
}

void TfmIBMPrinter::btnGetShortIBMStatusClick()
{
    const TButtonsDisabled frame(this);
    Memo->clear();
    TDriver &d = Driver();
    if (d.GetShortIBMStatus() != 0)
        return;
    auto shown = HoldUpdates(Memo);
    Add(QStringLiteral("%1: %2").arg(tr("Номер оператора")).arg(d.OperatorNumber()));
    AddStatusBytes();
    const int flags = d.IBMFlags();
    Add(QStringLiteral("%1: %2").arg(tr("Флаги")).arg(flags));
    // The short answer shows only bit 0 of the flags, under a different label than in the long
    // request.
    Add(BitText2(flags, 0, tr("Буфер печати пуст")));
    AddStatusBits();
}

void TfmIBMPrinter::btnClearClick() { Memo->clear(); }

} // namespace tessarin
