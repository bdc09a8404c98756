/*
 * Listing page that reads operation registers from number 0 upward and adds one line for each. It
 * stops at the first number answered with kNoSuchRegister or after 256 registers, and aborts the
 * listing on any other error. Three counters are stored as a low and a high 16-bit half in two
 * registers; when the high half's register is read, its line also shows the joined total. The
 * table of register pairs depends on CapFN.
 */
#include "fmuWorkTotalizer.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tessarin {

namespace {

// The result with which the register answers a number beyond its last operation register.
constexpr int kNoSuchRegister = 51;
constexpr int kRegisterCount = 256;

struct Pair
{
    int low;
    int high;
};
// Numbers rise through the loop, so a pair's low register is always read before its high one, and
// lowHalves already holds the low half when the total is joined.
constexpr Pair kPairsFN[] = {{185, 186}, {196, 197}, {198, 199}};
constexpr Pair kPairsOld[] = {{185, 186}, {195, 196}, {197, 198}};

} // namespace

TfmWorkTotalizer::TfmWorkTotalizer(QWidget *AOwner) : TListingPage(AOwner)
{
    setObjectName(QStringLiteral("fmWorkTotalizer"));
    setWindowTitle(tr("Операционные регистры"));
    btnReadAll = kit::Button(this, "btnReadAll", tr("Прочитать все"));
    kit::Row{
        kit::Stretched(Memo),
        kit::Buttons{btnReadAll, btnStop},
    }.attachTo(this);
    BindClick(btnReadAll, this, &TfmWorkTotalizer::btnReadAllClick);
}

int TfmWorkTotalizer::JoinHalves(int Low, int High)
{
    // Only the low 16 bits of each argument are used. For example, Low 0x1234 and High 0x0001 give
    // 0x00011234 = 70196. A High with bit 15 set gives a negative int.
    return int((quint32(High & 0xFFFF) << 16) | quint32(Low & 0xFFFF));
}

void TfmWorkTotalizer::btnReadAllClick()
{
    RunListing(tr(" ОПЕРАЦИОННЫЕ РЕГИСТРЫ:"), [this](TPageLoop &Loop) {
        TDriver &d = Driver();
        const bool capFN = d.CapFN();
        const auto &pairs = capFN ? kPairsFN : kPairsOld;
        int lowHalves[3] = {0, 0, 0};
        for (int n = 0; n < kRegisterCount; ++n) {
            Loop.Step();
            d.setRegisterNumber(n);
            if (d.GetOperationReg() != 0) {
                if (d.ResultCode() == kNoSuchRegister)
                    break; // the end of the register's list
                // Any error other than the end of the list stops the whole listing with a line
                // that gives the result code and its description.
                throw EListingAbort(ErrorAbortLine(d.ResultCode(), d.ResultCodeDescription()));
            }
            const QString name = d.NameOperationReg();
            const int contents = d.ContentsOfOperationRegister();
            // The number is right-aligned in 3 characters, the name is left-aligned and padded to
            // 50, and then the contents follow.
            QString line = QStringLiteral(" %1.%2 : %3").arg(n, 3).arg(name, -50).arg(contents);
            for (int i = 0; i < 3; ++i) {
                if (n == pairs[i].low)
                    lowHalves[i] = contents & 0xFFFF;
                else if (n == pairs[i].high)
                    line += QStringLiteral(" (Total: %1)").arg(JoinHalves(lowHalves[i], contents));
            }
            AddLine(line);
        }
    });
}

} // namespace tessarin
