/*
 * Runs series of fiscal receipts on the register. btnStartClick reads the settings once into
 * FParams, resets FState, seeds FRandom and calls PrintDay once per shift. PrintDay prints its
 * receipts through PrintReceipt and closes the shift with a report if asked. PrintReceipt opens a
 * check, adds lines through PrintReceiptItem, takes a subtotal, sets the payment through
 * SetPaymentType and closes the check. FStopFlag is set by the stop button or by hiding the page;
 * CheckStop turns it into an EAbort, and RetryWhileBusy is handed it too. FRun points at the
 * running TReceiptRun only while btnStartClick is on the stack.
 */
#include "fmuTestMultiReceipt.h"

#include "FormKit.h"
#include "MemoLines.h"
#include "PageLoops.h"
#include "ReceiptRun.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSpinBox>

#include <climits>
#include <cmath>

namespace tessarin {

namespace {

// kBusyPrinting goes with item operations, subtotals and the shift report, and kBusyClosing only
// with FNCloseCheckEx. Each is the first field of the RetryWhileBusy options, beside 40, 50 and
// the stop flag.
constexpr int kBusyPrinting = 80;
constexpr int kBusyClosing = 50;
// The position name is cut to this length after the item number is put in front. The edit's own
// limit of 128 does not cover that prefix.
constexpr int kMaxNameLength = 128;

// The page's default randomness, seeded again at the start of each run.
class TClockRandom : public TReceiptRandom
{
public:
    // The clock's milliseconds are truncated to 32 bits, so runs started in different milliseconds
    // get different sequences.
    void Seed() override { FGenerator.seed(quint32(QDateTime::currentMSecsSinceEpoch())); }
    // A range of zero or less gives 0 without calling the generator; for n of 1 or more the result
    // is 0 to n-1.
    int Next(int Range) override { return Range > 0 ? int(FGenerator.bounded(quint32(Range))) : 0; }
    double NextFloat() override { return FGenerator.generateDouble(); }

private:
    QRandomGenerator FGenerator;
};

} // namespace

// FRandom is created here so a run can start without SetRandom being called.
TfmTestMultiReceipt::TfmTestMultiReceipt(QWidget *AOwner) : TPage(AOwner), FRandom(std::make_unique<TClockRandom>())
{
    setObjectName(QStringLiteral("fmTestMultiReceipt"));
    setWindowTitle(tr("Тестовые чеки"));

    const QStringList applyTypes{tr("Точное значение"), tr("Случайное значение"), tr("Перебирать до")};
    // The index plus 1 gives the receipt types 1 to 4 that ReadParams and CheckTypeToOldType work
    // with.
    cbReceiptType = kit::Combo(this, "cbReceiptType", {tr("приход"), tr("возврат прихода"), tr("расход"), tr("возврат расхода")});
    cbReceipTypeApplyType = kit::Combo(this, "cbReceipTypeApplyType", applyTypes);
    QStringList departments;
    // Departments 0 to 15, so each index equals its department number.
    for (int i = 0; i <= 15; ++i)
        departments.append(QString::number(i));
    cbDepartment = kit::Combo(this, "cbDepartment", departments);
    cbDepartmentApplyType = kit::Combo(this, "cbDepartmentApplyType", applyTypes);
    cbTax = kit::Combo(this, "cbTax", {tr("НДС 20%"), tr("НДС 10%"), tr("НДС 0%"), tr("БЕЗ НДС"), tr("НДС 20/120"), tr("НДС 10/110")});
    cbTaxApplyType = kit::Combo(this, "cbTaxApplyType", applyTypes);
    cbSNO = kit::Combo(this, "cbSNO", {tr("ОСН"), tr("УСН доход"), tr("УСН доход - расход"), tr("ЕНВД"), tr("ЕСХН"), tr("Патент")});
    cbSNOApplyType = kit::Combo(this, "cbSNOApplyType", applyTypes);
    // Sixteen entries whose index plus 1 is the payment type number, which SetPaymentType maps to
    // setSumm1 to setSumm16.
    QStringList payments{tr("1 - наличные"), tr("2 - безналичные")};
    for (int i = 3; i <= 13; ++i)
        payments.append(tr("%1 - иной тип оплаты").arg(i));
    payments << tr("14 - аванс") << tr("15 - кредит") << tr("16 - встречн. предост.");
    cbPaymentType = kit::Combo(this, "cbPaymentType", payments);
    cbPaymentApplyType = kit::Combo(this, "cbPaymentApplyType", applyTypes);
    cbItemType = kit::Combo(this, "cbItemType",
                            {tr("1. Предоплата 100%"), tr("2. Частичная предоплата"), tr("3. Аванс"), tr("4. Полный расчет"),
                             tr("5. Частичный расчет и кредит"), tr("6. Передача в кредит"), tr("7. Оплата кредита")});
    cbItemTypeApplyType = kit::Combo(this, "cbItemTypeApplyType", applyTypes);
    const QStringList signs{
        tr("1. Товар"), tr("2. Подакцизный товар"), tr("3. Работа"), tr("4. Услуга"), tr("5. Ставка азартной игры"),
        tr("6. Выигрыш азартной игры"), tr("7. Лотерейный билет"), tr("8. Выигрыш лотереи"), tr("9. Предоставление РИД"),
        tr("10. Платеж"), tr("11. Агентское вознаграждение"), tr("12. Выплата"), tr("13. Иной предмет расчета"),
        tr("14. Имущественное право"), tr("15. Внереализационный доход"), tr("16. Страховые взносы"),
        tr("17. Торговый сбор"), tr("18. Курортный сбор"), tr("19. Залог"), tr("20. Расход"),
        tr("21. Взносы на ОПС ИП"), tr("22. Взносы на ОПС"), tr("23. Взносы на ОМС ИП"), tr("24. Взносы на ОМС"),
        tr("25. Взносы на ОСС"), tr("26. Платеж казино"), tr("27. Выдача ДС"), tr("30. АТНМ"), tr("31. АТМ"),
        tr("32. ТНМ"), tr("33. ТМ")};
    std::vector<kit::Item> signItems;
    for (const QString &s : signs)
        signItems.push_back({s, s.section(QLatin1Char('.'), 0, 0).toInt()});
    cbItemSign = kit::Combo(this, "cbItemSign", signItems);
    cbItemSignApplyType = kit::Combo(this, "cbItemSignApplyType", applyTypes);

    edtQuantity = kit::Edit(this, "edtQuantity", {.text = QStringLiteral("1")});
    edtPrice = kit::Edit(this, "edtPrice", {.text = QStringLiteral("100")});
    edtPositionName = kit::Edit(this, "edtPositionName", {.text = tr("Товар"), .maxLength = 128});
    seOperationCount = kit::Spin(this, "seOperationCount", 1, INT_MAX, 1);
    seReceiptCount = kit::Spin(this, "seReceiptCount", 1, INT_MAX, 1);
    seDayCount = kit::Spin(this, "seDayCount", 1, INT_MAX, 1);
    chbRandomQuantity = kit::Check(this, "chbRandomQuantity", tr("Случайное количество"));
    chbRandomPrice = kit::Check(this, "chbRandomPrice", tr("Случайная цена"));
    chbRandomOperationCount = kit::Check(this, "chbRandomOperationCount", tr("Случайное количество операций"));
    chbRandomReceiptCount = kit::Check(this, "chbRandomReceiptCount", tr("Случайное количество чеков"));
    chbCloseDay = kit::Check(this, "chbCloseDay", tr("Закрывать смену"));
    chbUnlimitedDayCount = kit::Check(this, "chbUnlimitedDayCount", tr("Бесконечное количество смен"));
    chkGetExchangeStatus = kit::Check(this, "chkGetExchangeStatus", tr("Запрашивать док. и статус обмена"));
    chkPositionAddNumber = kit::Check(this, "chkPositionAddNumber", tr("Добавить номер"), true);
    btnStart = kit::Button(this, "btnStart", tr("Начать"));
    // The closing steps after the run (cancel, unlock) do not replace the result the run ended with.
    btnStart->setProperty("sweepToleratedCalls", QStringList{QStringLiteral("SysAdminCancelCheck"), QStringLiteral("UnlockPort")});
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    edtDayCount = kit::Edit(this, "edtDayCount", {.readOnly = true});
    edtRecCount = kit::Edit(this, "edtRecCount", {.readOnly = true});
    edtTimeLeft = kit::Edit(this, "edtTimeLeft", {.readOnly = true});

    kit::Row{
        kit::Column{
            kit::Grid{
                {kit::Caption(cbReceiptType, tr("Тип чека:")), cbReceiptType, cbReceipTypeApplyType},
                {kit::Caption(cbDepartment, tr("Отдел:")), cbDepartment, cbDepartmentApplyType},
                {kit::Caption(cbTax, tr("НДС:")), cbTax, cbTaxApplyType},
                {kit::Caption(cbSNO, tr("СНО:")), cbSNO, cbSNOApplyType},
                {kit::Caption(cbPaymentType, tr("Тип оплаты:")), cbPaymentType, cbPaymentApplyType},
                {kit::Caption(cbItemType, tr("Способ. расч.:")), cbItemType, cbItemTypeApplyType},
                {kit::Caption(cbItemSign, tr("Предм. расч.:")), cbItemSign, cbItemSignApplyType},
                {kit::Caption(edtQuantity, tr("Количество:")), edtQuantity, chbRandomQuantity},
                {kit::Caption(edtPrice, tr("Цена:")), edtPrice, chbRandomPrice},
                {kit::Caption(edtPositionName, tr("Наименов. позиции:")), edtPositionName, chkPositionAddNumber},
                {kit::Caption(seOperationCount, tr("Операций в чеке:")), seOperationCount, chbRandomOperationCount},
                {kit::Caption(seReceiptCount, tr("Количество чеков:")), seReceiptCount, chbRandomReceiptCount},
                {kit::Caption(seDayCount, tr("Количество смен:")), seDayCount, chbCloseDay},
                {nullptr, chbUnlimitedDayCount, chkGetExchangeStatus},
            }.columnStretch(1, 1),
            kit::Form{
                {"lblDayCount", tr("Количество смен:"), edtDayCount},
                {"lblRecCount", tr("Количество чеков:"), edtRecCount},
                {"lblTimeLeft", tr("Прошло:"), edtTimeLeft},
            },
            kit::Stretch{},
        },
        kit::Buttons{btnStart, btnStop},
    }.attachScrolled(this);

    BindClick(btnStart, this, &TfmTestMultiReceipt::btnStartClick);
    BindClick(btnStop, this, &TfmTestMultiReceipt::btnStopClick);
    for (QComboBox *c : {cbReceipTypeApplyType, cbDepartmentApplyType, cbTaxApplyType, cbSNOApplyType,
                         cbPaymentApplyType, cbItemTypeApplyType, cbItemSignApplyType})
        BindEvent(c, &QComboBox::currentIndexChanged, this, &TfmTestMultiReceipt::OnUpdatePage);
    for (QCheckBox *c : {chbRandomQuantity, chbRandomPrice, chbRandomOperationCount, chbRandomReceiptCount,
                         chbCloseDay, chbUnlimitedDayCount})
        BindEvent(c, &QCheckBox::toggled, this, &TfmTestMultiReceipt::OnUpdatePage);
    // Applies the initial enabled states before any checkbox or list changes.
    OnUpdatePage();
}

TfmTestMultiReceipt::~TfmTestMultiReceipt() = default;

void TfmTestMultiReceipt::SetRandom(std::unique_ptr<TReceiptRandom> Random) { FRandom = std::move(Random); }

// Maps the receipt types 1 to 4 to the numbering OpenCheck takes: 1→0, 2→2, 3→1, 4→3. Any other
// value gives 0.
int TfmTestMultiReceipt::CheckTypeToOldType(int ReceiptType)
{
    switch (ReceiptType) {
    case 2: return 2;
    case 3: return 1;
    case 4: return 3;
    default: return 0;
    }
}

// A value list is disabled only for a random choice. In a cycle it stays enabled because its
// choice is the cycle's upper end. The shift count can be edited only when shifts are closed and
// their number is not unlimited.
void TfmTestMultiReceipt::OnUpdatePage()
{
    const std::pair<QComboBox *, QComboBox *> lists[] = {
        {cbReceiptType, cbReceipTypeApplyType}, {cbDepartment, cbDepartmentApplyType}, {cbTax, cbTaxApplyType},
        {cbSNO, cbSNOApplyType}, {cbPaymentType, cbPaymentApplyType}, {cbItemType, cbItemTypeApplyType},
        {cbItemSign, cbItemSignApplyType}};
    for (const auto &[list, apply] : lists)
        list->setEnabled(apply->currentIndex() != atRandom);
    edtQuantity->setEnabled(!chbRandomQuantity->isChecked());
    edtPrice->setEnabled(!chbRandomPrice->isChecked());
    seOperationCount->setEnabled(!chbRandomOperationCount->isChecked());
    seReceiptCount->setEnabled(!chbRandomReceiptCount->isChecked());
    chbUnlimitedDayCount->setEnabled(chbCloseDay->isChecked());
    seDayCount->setEnabled(chbCloseDay->isChecked() && !chbUnlimitedDayCount->isChecked());
}

void TfmTestMultiReceipt::UpdatePage()
{
    // A run that goes on counts on; one that has ended shows the time it took, whenever the page is shown.
    const QDateTime until = FState.EndTime.isValid() ? FState.EndTime : QDateTime::currentDateTime();
    const qint64 ms = FState.StartTime.isValid() ? FState.StartTime.msecsTo(until) : 0;
    // The elapsed milliseconds are added to a midnight so that TimeToStr shows the span as a time
    // of day; for example, 90 000 ms becomes 00:01:30.
    edtTimeLeft->setText(TimeToStr(QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addMSecs(ms)));
    edtDayCount->setText(QString::number(FState.DayCount));
    edtRecCount->setText(QString::number(FState.RecCount));
    // This is called after every receipt, so the stop button's click and repaints are handled
    // during the run.
    QCoreApplication::processEvents();
}

TTestReceiptParams TfmTestMultiReceipt::ReadParams()
{
    TTestReceiptParams p;
    p.ReceiptType = cbReceiptType->currentIndex() + 1;
    p.Department = cbDepartment->currentIndex();
    p.DepartmentApplyType = cbDepartmentApplyType->currentIndex();
    bool ok = false;
    // The quantity is parsed with the locale's decimal separator. Text that does not parse stops
    // the start before anything is sent.
    p.Quantity = QLocale().toDouble(edtQuantity->text().trimmed(), &ok);
    if (!ok)
        throw Exception(tr("Некорректное значение в поле \"%1\"").arg(tr("Количество")));
    p.RandomQuantity = chbRandomQuantity->isChecked();
    p.Price = GetSumm(edtPrice->text(), tr("Цена"));
    p.RandomPrice = chbRandomPrice->isChecked();
    p.OperationCount = seOperationCount->value();
    p.RandomOperationCount = chbRandomOperationCount->isChecked();
    p.ReceiptCount = seReceiptCount->value();
    p.RandomReceiptCount = chbRandomReceiptCount->isChecked();
    p.CloseDay = chbCloseDay->isChecked();
    p.DayCount = seDayCount->value();
    p.UnlimitedDayCount = chbUnlimitedDayCount->isChecked();
    p.PaymentApplyType = cbPaymentApplyType->currentIndex();
    p.PaymentType = cbPaymentType->currentIndex() + 1;
    // The tax system as a bit mask: index 0 gives 1, index 2 gives 4, index 5 gives 32. qMax turns
    // a missing selection (-1) into the first bit.
    p.SNO = quint8(1 << qMax(0, cbSNO->currentIndex()));
    p.SNOApplyType = cbSNOApplyType->currentIndex();
    p.PositionName = edtPositionName->text();
    p.PositionAddNumber = chkPositionAddNumber->isChecked();
    p.Tax = cbTax->currentIndex() + 1;
    p.TaxApplyType = cbTaxApplyType->currentIndex();
    p.ReceiptTypeApplyType = cbReceipTypeApplyType->currentIndex();
    p.ItemType = cbItemType->currentIndex() + 1;
    // The code from the item's data, not its index, because the indexes and the codes part at 30.
    p.ItemSign = cbItemSign->currentData().toInt();
    p.ItemTypeApplyType = cbItemTypeApplyType->currentIndex();
    p.ItemSignApplyType = cbItemSignApplyType->currentIndex();
    p.GetExchangeStatus = chkGetExchangeStatus->isChecked();
    // A cycle from 1 up to department 0 has no values.
    if (p.DepartmentApplyType == atCycle && p.Department == 0)
        throw Exception(tr("Перебор отделов до 0 невозможен: выберите отдел от 1 до 15"));
    return p;
}

void TfmTestMultiReceipt::CheckStop() const
{
    // The EAbort unwinds through PrintReceipt, PrintDay and the run loop up to btnStartClick,
    // whose scope guards record the end of the run.
    if (FStopFlag)
        throw EAbort();
}

int TfmTestMultiReceipt::ItemSignCode(int Index) const { return cbItemSign->itemData(Index).toInt(); }

// Only the flag is set. The run notices it at its next CheckStop, or within a RetryWhileBusy that
// was handed the flag.
void TfmTestMultiReceipt::btnStopClick() { FStopFlag = true; }

// Leaving the page, or closing the window, stops a running series.
void TfmTestMultiReceipt::hideEvent(QHideEvent *Event)
{
    FStopFlag = true;
    TPage::hideEvent(Event);
}

void TfmTestMultiReceipt::btnStartClick()
{
    // The run's settings, read once: a value the run cannot use is refused before anything is sent.
    const TTestReceiptParams params = ReadParams();
    // However the run ends, its figures show what it did; a run that was stopped before it was through says so
    // in the status line once the status panel shows its last result (leaving the page stops it too).
    FStopFlag = false;
    // Set only after the shift loop runs to its end, so the guard can tell a completed run from
    // one ended by an exception or a stop.
    bool finished = false;
    const auto end = qScopeGuard([this, &finished] {
        // The run's end, once (a start refused leaves the last run's as it was).
        if (!FState.EndTime.isValid())
            FState.EndTime = QDateTime::currentDateTime();
        UpdatePage();
        // A run that ended on an error, with the flag unset, gets no stop note. A stopped run is
        // noted by NoteStopped while the page is visible, by NoteStoppedOnLeaving when the page is
        // hidden but its window is not, and not at all once the window is hidden.
        if (finished || !FStopFlag)
            return;
        if (isVisible())
            NoteStopped();
        else if (window()->isVisible())
            NoteStoppedOnLeaving();
    });
    TReceiptRun run(this, btnStop);
    // PrintReceipt calls FRun; the guard clears the pointer on every way out, so it never outlives
    // the local run.
    FRun = &run;
    const auto forget = qScopeGuard([this] { FRun = nullptr; });
    TDriver &d = run.Driver();
    // The reset leaves EndTime invalid, so UpdatePage counts live time until the end guard sets
    // it.
    FState = TReceiptTestState();
    FState.StartTime = QDateTime::currentDateTime();
    FRandom->Seed();
    FParams = params;
    // The shift limit: 1 without closing shifts (one pass, no report), DayCount when closing, and
    // -1 for unlimited, which only a stop or an error ends. With shifts closed and DayCount 3,
    // PrintDay runs three times.
    int limit = 1;
    if (FParams.CloseDay)
        limit = FParams.UnlimitedDayCount ? -1 : FParams.DayCount;

    // A stop asked from here on ends the run; the window takes its messages between the start's commands.
    FStopFlag = false;
    run.Begin();
    QCoreApplication::processEvents();
    Check(d.WaitForPrinting());
    if (FParams.GetExchangeStatus) {
        Check(d.FNGetStatus());
        // The register's current document number is the base that PrintReceipt and the shift
        // report count up from.
        FCurrentDocumentNumber = d.DocumentNumber();
    }
    QCoreApplication::processEvents();
    for (;;) {
        CheckStop();
        if (limit >= 0 && FState.DayCount >= limit)
            break;
        PrintDay();
        ++FState.DayCount;
    }
    finished = true;
}

void TfmTestMultiReceipt::PrintDay()
{
    CheckStop();
    TDriver &d = Driver();
    // A random count gives 1 to 100 receipts in the shift.
    const int count = FParams.RandomReceiptCount ? 1 + FRandom->Next(100) : FParams.ReceiptCount;
    for (int i = 1; i <= count; ++i) {
        int type = FParams.ReceiptType;
        if (FParams.ReceiptTypeApplyType == atRandom)
            type = 1 + FRandom->Next(3);
        else if (FParams.ReceiptTypeApplyType == atCycle)
            type = GetCycleValue(i, FParams.ReceiptType);
        PrintReceipt(i, type);
        ++FState.RecCount;
        UpdatePage();
    }
    if (FParams.CloseDay) {
        // The report is retried while the register is busy and gives up once the stop flag is set.
        // It is counted as one more document for the later FNFindDocument calls.
        Check(RetryWhileBusy([&d] { return d.PrintReportWithCleaning(); }, {kBusyPrinting, 40, 50, &FStopFlag}));
        ++FCurrentDocumentNumber;
    }
    Check(d.WaitForPrinting());
}

void TfmTestMultiReceipt::PrintReceipt(int ReceiptNumber, int ReceiptType)
{
    CheckStop(); // a stopped run opens no further receipt
    TDriver &d = Driver();
    // OpenCheck takes the converted number, while PrintReceiptItem passes the unconverted type to
    // each FNOperation.
    d.setCheckType(CheckTypeToOldType(ReceiptType));
    Check(d.OpenCheck());
    // Called only after OpenCheck has passed its Check, and paired with Closed after the close
    // below.
    FRun->Opened();
    // A random count gives 1 to 20 lines.
    const int lines = FParams.RandomOperationCount ? 1 + FRandom->Next(20) : FParams.OperationCount;
    for (int k = 1; k <= lines; ++k) {
        CheckStop();
        PrintReceiptItem(k, ReceiptNumber, ReceiptType);
    }
    d.setStringForPrinting(QStringLiteral("%1 #%2 ").arg(tr("Чек")).arg(ReceiptNumber));
    Check(RetryWhileBusy([&d] { return d.CheckSubTotal(); }, {kBusyPrinting, 40, 50, &FStopFlag}));
    // The Summ1 left by CheckSubTotal is the amount, paid in full with a single payment type.
    SetPaymentType(d.Summ1(), ReceiptNumber);
    // Taxes, rounding, tax values and the discount are zeroed before the close, so values set for
    // the items do not reach FNCloseCheckEx.
    d.setTax1(0);
    d.setTax2(0);
    d.setTax3(0);
    d.setTax4(0);
    d.setRoundingSumm(0);
    d.setTaxValue1(Currency());
    d.setTaxValue2(Currency());
    d.setTaxValue3(Currency());
    d.setTaxValue4(Currency());
    d.setTaxValue5(Currency());
    d.setTaxValue6(Currency());
    d.setTaxValue7(Currency());
    d.setTaxValue8(Currency());
    d.setTaxValue9(Currency());
    d.setTaxValue10(Currency());
    d.setDiscountOnCheck(0);
    int sno = FParams.SNO;
    if (FParams.SNOApplyType == atRandom)
        sno = SetSNO(1 + FRandom->Next(5));
    else if (FParams.SNOApplyType == atCycle)
        sno = SetSNO(GetCycleValue(ReceiptNumber, qMax(0, cbSNO->currentIndex()) + 1)); // the list's choice now
    d.setTaxType(sno);
    Check(RetryWhileBusy([&d] { return d.FNCloseCheckEx(); }, {kBusyClosing, 40, 50, &FStopFlag}));
    FRun->Closed();
    // The window takes its messages between the receipt's close and what follows it, as it does after each
    // position: on a slow register the stretch up to the next receipt's first position is several commands.
    QCoreApplication::processEvents();
    if (FParams.GetExchangeStatus) {
        // The closed receipt's number is taken as the last known number plus 1, and that document
        // is looked up before its exchange status is asked.
        ++FCurrentDocumentNumber;
        d.setDocumentNumber(FCurrentDocumentNumber);
        Check(d.FNFindDocument());
        Check(d.FNGetInfoExchangeStatus());
    }
    Check(d.WaitForPrinting());
    QCoreApplication::processEvents();
}

void TfmTestMultiReceipt::PrintReceiptItem(int ItemNumber, int ReceiptNumber, int ReceiptType)
{
    TDriver &d = Driver();
    const TTestReceiptParams &p = FParams;
    // A cycle goes by the receipt number, not the item number, so every line of a receipt gets the
    // same cycled value.
    const auto choose = [this, ReceiptNumber](int ApplyType, int Exact, int RandomFrom, int RandomCount, int CycleUpTo) {
        if (ApplyType == atRandom)
            return RandomFrom + FRandom->Next(RandomCount);
        if (ApplyType == atCycle)
            return GetCycleValue(ReceiptNumber, CycleUpTo);
        return Exact;
    };
    if (p.RandomPrice)
        d.setPrice(Currency::fromDouble(std::round((1 + 1000 * FRandom->NextFloat()) * 10000) / 10000));
    else
        d.setPrice(p.Price);
    // A random quantity is 1 to just under 11, not rounded.
    d.setQuantity(p.RandomQuantity ? 1 + 10 * FRandom->NextFloat() : p.Quantity);
    // A random department is 0 to 15. A cycle runs from 1 up to the chosen department, which
    // ReadParams refuses to be 0.
    d.setDepartment(choose(p.DepartmentApplyType, p.Department, 0, 16, p.Department));
    // A random tax is 1 to 6 and a random payment method 1 to 7, both drawn for each line.
    d.setTax1(choose(p.TaxApplyType, p.Tax, 1, 6, p.Tax));
    d.setPaymentTypeSign(choose(p.ItemTypeApplyType, p.ItemType, 1, 7, p.ItemType));
    int sign = p.ItemSign;
    if (p.ItemSignApplyType == atRandom)
        sign = ItemSignCode(FRandom->Next(cbItemSign->count()));
    else if (p.ItemSignApplyType == atCycle)
        sign = ItemSignCode(GetCycleValue(ReceiptNumber, qMax(0, cbItemSign->currentIndex()) + 1) - 1); // choice now
    d.setPaymentItemSign(sign);
    d.setTax2(0);
    d.setTax3(0);
    d.setTax4(0);
    d.setSumm1(Currency());
    d.setSumm2(Currency());
    // Next(1234567890) gives a barcode from 0 to 1234567889.
    d.setBarCode(QString::number(FRandom->Next(1234567890)));
    d.setSumm1Enabled(false);
    d.setTaxValueEnabled(false);
    // The unconverted type 1 to 4, unlike the number given to OpenCheck.
    d.setCheckType(ReceiptType);
    const QString name = p.PositionAddNumber ? QStringLiteral("%1 %2").arg(ItemNumber).arg(p.PositionName) : p.PositionName;
    d.setStringForPrinting(name.left(kMaxNameLength));
    Check(RetryWhileBusy([&d] { return d.FNOperation(); }, {kBusyPrinting, 40, 50, &FStopFlag}));
    QCoreApplication::processEvents();
}

void TfmTestMultiReceipt::SetPaymentType(Currency Amount, int ReceiptNumber)
{
    TDriver &d = Driver();
    // Indexed by payment type minus 1: type n uses setSumm n.
    void (TDriver::*setters[20])(Currency) = {
        &TDriver::setSumm1,  &TDriver::setSumm2,  &TDriver::setSumm3,  &TDriver::setSumm4,  &TDriver::setSumm5,
        &TDriver::setSumm6,  &TDriver::setSumm7,  &TDriver::setSumm8,  &TDriver::setSumm9,  &TDriver::setSumm10,
        &TDriver::setSumm11, &TDriver::setSumm12, &TDriver::setSumm13, &TDriver::setSumm14, &TDriver::setSumm15,
        &TDriver::setSumm16, &TDriver::setSumm17, &TDriver::setSumm18, &TDriver::setSumm19, &TDriver::setSumm20};
    // All twenty sums are cleared first, so only the chosen payment carries the amount.
    for (auto setter : setters)
        (d.*setter)(Currency());
    int n = qMax(0, cbPaymentType->currentIndex()) + 1; // the list's choice now, not the start's
    if (FParams.PaymentApplyType == atRandom)
        n = 1 + FRandom->Next(16);
    else if (FParams.PaymentApplyType == atCycle)
        n = GetCycleValue(ReceiptNumber, FParams.PaymentType);
    (d.*setters[n - 1])(Amount);
}

} // namespace tessarin
