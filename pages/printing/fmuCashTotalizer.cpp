/*
 * Lists the register's cash registers and extended registers into the page's memo, one padded line
 * per register, and asks the driver to synchronise the registers with the fiscal storage's
 * counters. Each listing passes a heading and a loop body to RunListing. The body sets the
 * register number on the shared driver, runs the read, and throws EListingAbort with the error
 * line on the first non-zero result, so the listing stops at that register. Extended registers
 * named in kCountRegisters are shown as whole counts, and all others as amounts.
 */
#include "fmuCashTotalizer.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace tessarin {

namespace {

// Cash registers 0 to 255 are read, so one listing sends 256 reads.
constexpr int kCashCount = 256;
// The extended listing runs from kExFirst to kExLast inclusive, which is 395 reads.
constexpr int kExFirst = 4096;
constexpr int kExLast = 4490;

// The extended registers that count operations (sorted, looked up by bisection).
constexpr int kCountRegisters[] = {4228, 4229, 4230, 4243, 4256, 4269, 4282, 4283, 4285, 4287, 4289, 4291, 4292, 4293,
                                   4306, 4319, 4332, 4345, 4346, 4348, 4350, 4352, 4354, 4355, 4357, 4359, 4361};

// " %3d.%-56s : %s"
QString registerLine(int n, const QString &name, const QString &value)
{
    // The number is right-aligned in 3 places and the name is left-aligned and padded to 56,
    // because of the negative field width. Register 7 gives "   7." followed by its padded name.
    return QStringLiteral(" %1.%2 : %3").arg(n, 3).arg(name, -56).arg(value);
}

} // namespace

TfmCashTotalizer::TfmCashTotalizer(QWidget *AOwner) : TListingPage(AOwner)
{
    setObjectName(QStringLiteral("fmCashTotalizer"));
    setWindowTitle(tr("Денежные регистры"));
    btnReadAll = kit::Button(this, "btnReadAll", tr("Прочитать денежные регистры"));
    btnReadExCashReg = kit::Button(this, "btnReadExCashReg", tr("Прочитать расширенные регистры (К)"));
    btnReadFNCounters = kit::Button(this, "btnReadFNCounters", tr("Синхронизировать регистры с счетчиками ФН"));
    // The memo takes the page's whole width and shows a register's line whole, its value included
    // (" %3d.", the name padded to 56, " : " and an amount of up to 14 characters); the buttons go below it.
    Memo->setMinimumWidth(Memo->fontMetrics().horizontalAdvance(QString(78, QLatin1Char('0')))
                          + Memo->verticalScrollBar()->sizeHint().width() + 2 * Memo->frameWidth() + 8);
    kit::Column{
        kit::Stretched(Memo),
        kit::Row{
            kit::Grid{{btnReadAll, btnReadExCashReg}, {btnReadFNCounters, btnStop}}.noMargins(),
            kit::Stretch{},
        }.noMargins(),
    }.attachTo(this);
    BindClick(btnReadAll, this, &TfmCashTotalizer::btnReadAllClick);
    BindClick(btnReadExCashReg, this, &TfmCashTotalizer::btnReadExCashRegClick);
    BindClick(btnReadFNCounters, this, &TfmCashTotalizer::btnReadFNCountersClick);
}

bool TfmCashTotalizer::IsCountRegister(int Number)
{
    // std::binary_search needs kCountRegisters sorted ascending, so a number added out of order
    // would not be found.
    return std::binary_search(std::begin(kCountRegisters), std::end(kCountRegisters), Number);
}

void TfmCashTotalizer::btnReadAllClick()
{
    RunListing(tr(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"), [this](TPageLoop &Loop) {
        TDriver &d = Driver();
        for (int n = 0; n < kCashCount; ++n) {
            Loop.Step();
            d.setRegisterNumber(n);
            // A non-zero result ends the listing at this register, with the driver's code and
            // description as the last line.
            if (d.GetCashReg() != 0)
                throw EListingAbort(ErrorAbortLine(d.ResultCode(), d.ResultCodeDescription()));
            AddLine(registerLine(n, d.NameCashReg(), d.AmountToStr(d.ContentsOfCashRegister())));
        }
    });
}

void TfmCashTotalizer::btnReadExCashRegClick()
{
    RunListing(tr(" ДЕНЕЖНЫЕ РЕГИСТРЫ (К):"), [this](TPageLoop &Loop) {
        TDriver &d = Driver();
        for (int n = kExFirst; n <= kExLast; ++n) {
            Loop.Step();
            d.setRegisterNumber(n);
            if (d.GetCashRegEx() != 0)
                throw EListingAbort(ErrorAbortLine(d.ResultCode(), d.ResultCodeDescription()));
            const Currency contents = d.ContentsOfCashRegister();
            // A count register's contents are rounded to the nearest whole number, so 12.0 prints
            // as "12" and not in amount format.
            const QString value = IsCountRegister(n) ? QString::number(std::llround(contents.toDouble()))
                                                     : d.AmountToStr(contents);
            AddLine(registerLine(n, d.NameCashRegEx(), value));
        }
    });
}

void TfmCashTotalizer::btnReadFNCountersClick()
{
    // frame lives until the method returns, and also while Check unwinds.
    const TButtonsDisabled frame(this);
    Check(Driver().FNCountersSync());
}

} // namespace tessarin
