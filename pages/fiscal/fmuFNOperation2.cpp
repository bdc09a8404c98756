/*
 * Builds a correction-receipt page and drives the fiscal register through TDriver from it. The
 * constructor makes one line edit for each sum number that HasSummEdit accepts and stores it in
 * FSummEdits at that number, so the edit, its caption and its driver property in kSummProps share
 * one index. ReadSumms turns the edits into a TSumms array, and BuildCorrection2 copies that array
 * and the combo choices into driver properties before the build command. AddResultLines then
 * writes the register's receipt number, document number and fiscal sign into the memo. Each button
 * handler holds a TButtonsDisabled guard for its whole run and clears the memo first.
 */
#include "fmuFNOperation2.h"

#include "BinUtils.h"
#include "FormKit.h"
#include "LangUtils.h"
#include "MemoLines.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tessarin {

using Tambrel::Prop;

namespace {

// Passed to TMemoLines, together with 40, when the memo's line writer is made in the constructor.
constexpr int kNameWidth = 24;

// Driver properties indexed by sum number: entry i is Prop::Summi for i from 1 to 20.
// BuildCorrection2 reads only the numbers HasSummEdit accepts, so entry 0 is not read there.
const Prop kSummProps[21] = {Prop::Summ1,  Prop::Summ1,  Prop::Summ2,  Prop::Summ3,  Prop::Summ4,  Prop::Summ5,
                             Prop::Summ6,  Prop::Summ7,  Prop::Summ8,  Prop::Summ9,  Prop::Summ10, Prop::Summ11,
                             Prop::Summ12, Prop::Summ13, Prop::Summ14, Prop::Summ15, Prop::Summ16, Prop::Summ17,
                             Prop::Summ18, Prop::Summ19, Prop::Summ20};

// Sum numbers that get an edit are 1 to 12 and 17 to 20. Numbers 13 to 16 have an empty caption
// and no edit, and 0 is never used. Every loop over FSummEdits tests this before touching an
// entry, because the other entries stay null.
bool HasSummEdit(int i)
{
    return (i >= 1 && i <= 12) || (i >= 17 && i <= 20);
}

} // namespace

TfmFNOperation2::TfmFNOperation2(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFNOperation2"));
    setWindowTitle(tr("Чек коррекции (ФФД 1.05)"));

    cbCorrectionType = kit::Combo(this, "cbCorrectionType", {tr("0. Cамостоятельно "), tr("1. По предписанию")});
    cbCalculationSign = kit::Combo(this, "cbCalculationSign", {tr("1. Коррекция прихода"), tr("3. Коррекция расхода")});
    // Captions are indexed by sum number, like FSummEdits. The empty entries sit at the numbers
    // HasSummEdit rejects and are never shown.
    const QString captions[21] = {QString(),
                                  tr("Сумма расчета:"),
                                  tr("Сумма по чеку нал:"),
                                  tr("Сумма по чеку безналичн.:"),
                                  tr("Сумма по чеку предопл:"),
                                  tr("Сумма по чеку постопл.:"),
                                  tr("Сумма по чеку встречн. предост.:"),
                                  tr("Сумма НДС 20%:"),
                                  tr("Сумма НДС 10%:"),
                                  tr("Сумма расч. по ставке 0%:"),
                                  tr("Сумма расч. по чеку без НДС:"),
                                  tr("Сумма расч. по расч. ст.20/120:"),
                                  tr("Сумма расч. по расч. ст.10/110:"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  tr("Сумма НДС 5%"),
                                  tr("Сумма НДС 7%"),
                                  tr("Сумма  рас. рпл расч. ст. 5/105"),
                                  tr("Сумма  рас. рпл расч. ст. 7/107")};
    std::vector<kit::FormRow> summRows;
    for (int i = 0; i <= 20; ++i) {
        // Nulled first so that the numbers without an edit hold a defined value.
        FSummEdits[i] = nullptr;
        if (!HasSummEdit(i))
            continue;
        const QByteArray name = QStringLiteral("edtSumm%1").arg(i).toLatin1();
        // Each edit is named by its number (edtSumm1, edtSumm17 and so on) and starts at 0.
        // Numbers up to 12 pass 16 as maxLength, and the rest pass 0.
        FSummEdits[i] = kit::Edit(this, name.constData(), {.text = QStringLiteral("0"), .maxLength = i <= 12 ? 16 : 0});
        summRows.emplace_back(captions[i], FSummEdits[i]);
    }
    chkAddTaxes = kit::Check(this, "chkAddTaxes", tr("Передавать суммы НДС: 5%, 7%, 5/105, 7/107  "));
    cbTaxSystem = kit::Combo(this, "cbTaxSystem", {tr("Общая"), tr("УСН доход"), tr("УСН доход - расход"), tr("ЕНВД"),
                                                   tr("ЕСН"), tr("ПСН")});
    edtDocNumber = kit::Edit(this, "edtDocNumber", {.text = QStringLiteral("0"), .maxLength = 32});
    dtpDate = kit::Named<QDateEdit>(this, "dtpDate");
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(kit::ShortDateFormat());
    dtpDate->setDate(QDate::currentDate());
    Memo = kit::Memo(this, "Memo", {.readOnly = true});
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The line writer over the read-only memo: AddResultLines fills it, and each handler clears it
    // before its command.
    FLines = std::make_unique<TMemoLines>(Memo, kNameWidth, 40);

    auto *btnFNBeginCorrectionReceipt =
        kit::Button(this, "btnFNBeginCorrectionReceipt", tr("Начать форм. чека коррекции (ФФД 1.05)"));
    auto *btnFNBuildCorrectionReceipt2 =
        kit::Button(this, "btnFNBuildCorrectionReceipt2", tr("Сформировать чек коррекции v2 (ФФД 1.05)"));
    auto *btnFNBuildCorrectionReceipt =
        kit::Button(this, "btnFNBuildCorrectionReceipt", tr("Сформировать чек коррекции v1 (устаревш.)"));
    auto *btnCorrectionReceiptWithTags = kit::Button(this, "btnCorrectionReceiptWithTags",
                                                     tr("Сформировать чек коррекции с основанием (ФФД 1.05)"));

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{
                {"lblCorrectionType", tr("Тип коррекции:"), cbCorrectionType},
                {"lblCalculationSign", tr("Признак расчета:"), cbCalculationSign},
            },
            kit::Form(summRows),
            kit::Form{
                {chkAddTaxes},
                {"lblTaxSystem", tr("Сист. налогообл.:"), cbTaxSystem},
                {"lblDocNumber", tr("Номер док-та основания:"), edtDocNumber},
                {"lblDate", tr("Дата док-та основания корр.:"), dtpDate},
            },
            kit::Stretched(Memo),
        }),
        kit::Buttons{btnFNBeginCorrectionReceipt, btnFNBuildCorrectionReceipt2, btnFNBuildCorrectionReceipt,
                     btnCorrectionReceiptWithTags},
    }.attachScrolled(this);
    Memo->setMinimumHeight(120);

    BindClick(btnFNBeginCorrectionReceipt, this, &TfmFNOperation2::btnFNBeginCorrectionReceiptClick);
    BindClick(btnFNBuildCorrectionReceipt2, this, &TfmFNOperation2::btnFNBuildCorrectionReceipt2Click);
    BindClick(btnFNBuildCorrectionReceipt, this, &TfmFNOperation2::btnFNBuildCorrectionReceiptClick);
    BindClick(btnCorrectionReceiptWithTags, this, &TfmFNOperation2::btnCorrectionReceiptWithTagsClick);
}

TfmFNOperation2::~TfmFNOperation2() = default;

void TfmFNOperation2::AddResultLines()
{
    TDriver &d = Driver();
    // Read from the driver after a build command, so these values describe the receipt just
    // formed.
    FLines->AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер чека")), UIntToStr(d.ReceiptNumber()));
    FLines->AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер ФД")), UIntToStr(d.DocumentNumber()));
    FLines->AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Фискальный признак")), UIntToStr(d.FiscalSign()));
}

// 1 for a correction of income, 3 for one of expense; nothing when no sign is chosen.
void TfmFNOperation2::SetCalculationSign(bool AsCheckType)
{
    const int index = cbCalculationSign->currentIndex();
    if (index < 0)
        return;
    const int sign = index == 0 ? 1 : 3;
    // The v1 command takes the sign as its check type, while v2 takes it as the calculation sign.
    // The same number, 1 or 3, goes to either.
    if (AsCheckType)
        Driver().setCheckType(sign);
    else
        Driver().setCalculationSign(sign);
}

void TfmFNOperation2::BeginCorrection()
{
    // Starts a correction receipt in the register. BuildCorrection2 forms it afterwards, and the
    // combined handler calls the two in that order with SendTags between them.
    Check(Driver().FNBeginCorrectionReceipt());
}

TfmFNOperation2::TSumms TfmFNOperation2::ReadSumms() const
{
    // Value-initialized, so the entries without an edit (0 and 13 to 16) hold a zero Currency.
    TSumms summs{};
    for (int i = 1; i <= 20; ++i)
        if (HasSummEdit(i))
            summs[i] = GetSumm(FSummEdits[i]->text(), QStringLiteral("Summ%1").arg(i));
    return summs;
}

void TfmFNOperation2::BuildCorrection2(const TSumms &Summs)
{
    TDriver &d = Driver();
    for (int i = 1; i <= 20; ++i)
        if (HasSummEdit(i))
            d.setProperty(kSummProps[i], QVariant::fromValue(Summs[i]));
    d.setAddTaxesEnabled(chkAddTaxes->isChecked());
    // The combo index is sent as the correction type: 0 for self-initiated and 1 for by
    // prescription, matching the item captions.
    d.setCorrectionType(cbCorrectionType->currentIndex());
    SetCalculationSign(false);
    quint8 taxType = 0;
    // The tax system is sent as a one-bit mask, with the selected index choosing the bit SetBit
    // sets. For example, the third item passes bit 2. With nothing selected, qMax falls back to
    // bit 0.
    SetBit(taxType, qMax(0, cbTaxSystem->currentIndex()));
    d.setTaxType(taxType);
    // The build runs only after every property above is set, and the result lines are added after
    // it.
    Check(d.FNBuildCorrectionReceipt2());
    AddResultLines();
}

// The basis document: its number (tag 1179) and its date at midnight (tag 1178).
void TfmFNOperation2::SendTags()
{
    TDriver &d = Driver();
    d.SendTagStr(1179, edtDocNumber->text());
    d.SendTagUnixTime(1178, QDateTime(dtpDate->date(), QTime(0, 0)));
}

void TfmFNOperation2::btnFNBeginCorrectionReceiptClick()
{
    // The guard lives until the end of the handler, so it covers the driver command.
    const TButtonsDisabled frame(this);
    FLines->Clear();
    BeginCorrection();
}

void TfmFNOperation2::btnFNBuildCorrectionReceipt2Click()
{
    const TButtonsDisabled frame(this);
    FLines->Clear();
    // The sums are read before any driver property is set.
    BuildCorrection2(ReadSumms());
}

void TfmFNOperation2::btnFNBuildCorrectionReceiptClick()
{
    const TButtonsDisabled frame(this);
    FLines->Clear();
    TDriver &d = Driver();
    // The v1 command takes only the first sum and the sign; the other fields of the page are not
    // sent.
    d.setSumm1(GetSumm(FSummEdits[1]->text(), QStringLiteral("Summ1")));
    SetCalculationSign(true);
    Check(d.FNBuildCorrectionReceipt());
    AddResultLines();
}

void TfmFNOperation2::btnCorrectionReceiptWithTagsClick()
{
    const TButtonsDisabled frame(this);
    FLines->Clear();
    // The sums are checked before the receipt is begun: a bad amount leaves nothing begun in the register.
    const TSumms summs = ReadSumms();
    // Order matters: the receipt is begun, then the basis-document tags are sent, then the build
    // runs with the sums read earlier.
    BeginCorrection();
    SendTags();
    BuildCorrection2(summs);
}

} // namespace tessarin
