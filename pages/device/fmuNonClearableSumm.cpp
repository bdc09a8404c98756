/*
 * Lists the fiscal storage's non-clearable totals in a read-only memo. The short request prints
 * four sums. The extended request first sets the driver's CheckType from the combo, then prints
 * that type's block. The read-all button runs the extended block for types 1 to 4 in turn and lets
 * window messages run between reads. Every listing clears the memo first, and each sum line goes
 * through AddSumm as "label: amount".
 */
#include "fmuNonClearableSumm.h"

#include "FormKit.h"
#include "Listing.h"
#include "MemoLines.h"
#include "untDriver.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextCursor>

namespace tessarin {

namespace {

// The separator goes before the Total line of a sixteen-sum block, and after every block in the
// read-all listing.
const QString kHyphens = QString(25, QLatin1Char('-'));

} // namespace

TfmNonClearableSumm::TfmNonClearableSumm(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmNonClearableSumm"));
    setWindowTitle(tr("Необнуляемые суммы"));

    // The combo's order follows receipt types 1..5, so index 0 is type 1 (Приход) and the handlers
    // add 1 to currentIndex.
    cbCheckType = kit::Combo(this, "cbCheckType",
                             {tr("Приход"), tr("Возврат прихода"), tr("Расход"), tr("Возврат расхода"), tr("Коррекция")});
    btnFNGetNonClearableSumm = kit::Button(this, "btnFNGetNonClearableSumm", tr("Запрос необнуляемых сумм"));
    btnFNGetNonClearableSummEx =
        kit::Button(this, "btnFNGetNonClearableSummEx", tr("Запрос необнуляемых сумм (расш.)"));
    btnReadAllNonClearableSumm =
        kit::Button(this, "btnReadAllNonClearableSumm", tr("Запрос всех необн. сумм (расш.)"));
    Memo = kit::Memo(this, "Memo", {.readOnly = true});
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    kit::Row{
        kit::Stretched(Memo),
        kit::Column{
            kit::Form{{"lblCheckType", tr("Тип:"), cbCheckType}},
            kit::Buttons{btnFNGetNonClearableSumm, btnFNGetNonClearableSummEx, btnReadAllNonClearableSumm},
        },
    }.attachTo(this);

    BindClick(btnFNGetNonClearableSumm, this, &TfmNonClearableSumm::btnFNGetNonClearableSummClick);
    BindClick(btnFNGetNonClearableSummEx, this, &TfmNonClearableSumm::btnFNGetNonClearableSummExClick);
    BindClick(btnReadAllNonClearableSumm, this, &TfmNonClearableSumm::btnReadAllNonClearableSummClick);
}

// Gives the genitive form used in a block's heading. Any value outside 1..5 gives an empty string,
// and the heading then reads "Необн. суммы :".
QString TfmNonClearableSumm::CheckTypeToStr(int CheckType)
{
    switch (CheckType) {
    case 1: return tr("прихода");
    case 2: return tr("возврата прихода");
    case 3: return tr("расхода");
    case 4: return tr("возврата расхода");
    case 5: return tr("коррекции");
    default: return {};
    }
}

void TfmNonClearableSumm::AddSumm(const QString &Label, Tambrel::Currency Value)
{
    Memo->appendPlainText(QStringLiteral("%1: %2").arg(Label, AmountToStr2(Value)));
}

// The short form always lists Summ1..Summ4 under the four operation names. The result goes to
// Check before any sum is read.
void TfmNonClearableSumm::btnFNGetNonClearableSummClick()
{
    const TButtonsDisabled frame(this);
    Memo->clear();
    TDriver &d = Driver();
    Check(d.FNGetNonClearableSumm());
    AddSumm(tr("Приход"), d.Summ1());
    AddSumm(tr("Возврат прихода"), d.Summ2());
    AddSumm(tr("Расход"), d.Summ3());
    AddSumm(tr("Возврат расхода"), d.Summ4());
}

void TfmNonClearableSumm::ReadNonClearableSummEx(int CheckType)
{
    TDriver &d = Driver();
    // CheckType must be set before the request. The heading uses CheckType() read back from the
    // driver, not the argument.
    d.setCheckType(CheckType);
    Check(d.FNGetNonClearableSummEx());
    Memo->appendPlainText(QStringLiteral("%1 %2:").arg(tr("Необн. суммы"), CheckTypeToStr(d.CheckType())));
    // Type 5 (correction) has four sums and returns early, with no Total line and no separator of
    // its own.
    if (CheckType == 5) {
        // The labels are padded to one width so that the colons line up.
        AddSumm(tr("Коррекция прихода").leftJustified(26), d.Summ1());
        // "Коррекция возврата прихода" is 26 characters, the longest label, so it gets no padding.
        // "Коррекция прихода" (17) gets nine spaces.
        AddSumm(tr("Коррекция возврата прихода").leftJustified(26), d.Summ2());
        AddSumm(tr("Коррекция расхода").leftJustified(26), d.Summ3());
        AddSumm(tr("Коррекция возврата расхода").leftJustified(26), d.Summ4());
        return;
    }
    // Types 1..4 copy all sixteen sums into one array, so a single loop both prints and totals
    // them.
    const Tambrel::Currency summs[16] = {d.Summ1(),  d.Summ2(),  d.Summ3(),  d.Summ4(),  d.Summ5(),  d.Summ6(),
                                         d.Summ7(),  d.Summ8(),  d.Summ9(),  d.Summ10(), d.Summ11(), d.Summ12(),
                                         d.Summ13(), d.Summ14(), d.Summ15(), d.Summ16()};
    Tambrel::Currency total;
    for (int i = 0; i < 16; ++i) {
        // Width 6 lines up "Summ1".."Summ9" (five characters plus a space) with "Summ10".."Summ16"
        // and with "Total ".
        AddSumm(QStringLiteral("Summ%1").arg(i + 1).leftJustified(6), summs[i]);
        total += summs[i];
    }
    Memo->appendPlainText(kHyphens);
    AddSumm(QStringLiteral("Total "), total);
}

void TfmNonClearableSumm::btnFNGetNonClearableSummExClick()
{
    const TButtonsDisabled frame(this);
    Memo->clear();
    // Index 0..4 becomes type 1..5. With no selection, index -1 becomes type 0: that is not 5, so
    // the sixteen-sum block is listed under an empty type name.
    ReadNonClearableSummEx(cbCheckType->currentIndex() + 1);
}

// Window messages run between the four reads, so that the window answers on a slow register.
void TfmNonClearableSumm::btnReadAllNonClearableSummClick()
{
    TPageLoop loop(this);
    Memo->clear();
    // Repainted once, then the caret goes to the top.
    auto toTop = qScopeGuard([this] { Memo->moveCursor(QTextCursor::Start); });
    auto repaint = HoldUpdates(Memo);
    // Only types 1..4 are read; the correction block is left out. Each block is followed by a
    // separator, so consecutive blocks are split by hyphens.
    for (int type = 1; type <= 4; ++type) {
        // There is no Step before the first read, so four reads make three steps.
        if (type > 1)
            loop.Step();
        ReadNonClearableSummEx(type);
        Memo->appendPlainText(kHyphens);
    }
}

} // namespace tessarin
