/*
 * Reads back the result of the registration just made and shows it as a report the user can print,
 * save as text or, in the customer edition, save in J4 format. FormShow reads the result into a
 * copy of RegParams and measures the print line from the register's font. Only when both succeed
 * does it store the copy and build the report; until then SetResultRead keeps the three buttons
 * disabled. Printing sends the report line by line, with retries governed by the file-wide
 * g_printRetry that SetPrintRetry sets.
 */
#include "fmuFiscalizationInfo.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "J4File.h"
#include "Prompts.h"
#include "StepTask.h"
#include "slip.h"
#include "untController.h"
#include "untDriver.h"
#include "untUtils.h"
#include "untRegParams.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

// Shared by every instance and left at its default values until SetPrintRetry is called.
TfmFiscalizationInfo::TPrintRetry g_printRetry;

} // namespace

void TfmFiscalizationInfo::SetPrintRetry(const TPrintRetry &retry)
{
    // Clamped so there is at least one attempt and no negative pause; for example {0, -5} becomes
    // {1, 0}.
    g_printRetry.attempts = qMax(1, retry.attempts);
    g_printRetry.pauseMs = qMax(0, retry.pauseMs);
}

// The slip's 40 columns are only a start; BuildResultReport sets the width measured from the
// register.
TfmFiscalizationInfo::TfmFiscalizationInfo(QWidget *parent) : TParamPage(parent), FSlip(std::make_unique<TSlip>(40))
{
    setObjectName(QStringLiteral("fmFiscalizationInfo"));
    setWindowTitle(tr("Печать чека о фискализации"));

    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lbl1 = kit::Label(this, "lbl1");
    lbl2 = kit::Label(this, "lbl2", tr("Необходимо зарегистрировать ККТ в личном кабинете ОФД"));
    lbl3 = kit::Label(this, "lbl3", tr("Для продолжения нажмите \"Далее\""));
    for (QLabel *l : {lbl1, lbl2, lbl3})
        l->setFont(bold);
    Memo = kit::Memo(this, "Memo", {.readOnly = true});
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPixelSize(13);
    Memo->setFont(courier);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnPrintReceipt = kit::Button(this, "btnPrintReceipt", tr("Распечатать чек для регистрации в ЛК ОФД"));
    btnSave = kit::Button(this, "btnSave", tr("Сохранить..."));
    btnSaveJ4 = kit::Button(this, "btnSaveJ4", tr("Сохранить в формате J4..."));
    for (QPushButton *b : {btnPrintReceipt, btnSave, btnSaveJ4})
        b->setAutoDefault(false);
    // Paper that the cutter could not cut still holds the whole report.
    btnPrintReceipt->setProperty("sweepToleratedCalls", QStringList{QStringLiteral("CutCheck")});

    kit::Column{
        lbl1,
        kit::Row{kit::Stretched(Memo), kit::Buttons{btnPrintReceipt, btnSave, btnSaveJ4}},
        lbl2,
        lbl3,
    }.attachTo(this);
    ClearEachVisit({lbl1, Memo});

    connect(btnPrintReceipt, &QPushButton::clicked, this, [this] { CallHandler([this] { btnPrintReceiptClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { CallHandler([this] { btnSaveClick(); }); });
    connect(btnSaveJ4, &QPushButton::clicked, this, [this] { CallHandler([this] { btnSaveJ4Click(); }); });
}

TfmFiscalizationInfo::~TfmFiscalizationInfo() = default;

void TfmFiscalizationInfo::SetResultRead(bool value)
{
    FResultRead = value;
    // The click handlers test FResultRead as well, so a click that still arrives does nothing
    // before the result is read.
    for (QPushButton *b : {btnPrintReceipt, btnSave, btnSaveJ4})
        b->setEnabled(value);
}

void TfmFiscalizationInfo::FormShow()
{
    btnSaveJ4->setVisible(Controller().J4Mode);
    SetResultRead(false);
    lbl1->setText(Controller().RegParams.FirstTime ? tr("Чтение результата регистрации ККТ...")
                                                   : tr("Чтение результата перерегистрации ККТ..."));
    try {
        // The reads fill a copy, so RegParams changes only after every read and the font
        // measurement succeeded.
        TRegParams read = Controller().RegParams;
        int lineWidth = 0;
        RunStep([&] {
            ReadRegistrationResult(read);
            TStepTask::CheckStop();
            // The font's metrics come from the register too: it is left free afterwards, also on a failure.
            const auto disconnect = qScopeGuard([] { Driver().Disconnect(); });
            // The width of font 1 in characters becomes the report's line width, so the shown text
            // matches the paper.
            lineWidth = LineWidth(1);
        });
        Controller().RegParams = read;
        BuildResultReport(lineWidth);
    } catch (...) {
        // What was read so far is not confirmed by the register: no report is shown, printed or saved.
        const bool first = Controller().RegParams.FirstTime;
        lbl1->setText(first ? tr("Не удалось прочитать результат регистрации ККТ")
                            : tr("Не удалось прочитать результат перерегистрации ККТ"));
        Memo->clear();
        // SetResultRead(true) is skipped on this path, so the buttons stay disabled after the
        // error.
        throw;
    }
    SetResultRead(true);
}

void TfmFiscalizationInfo::ReadRegistrationResult(TRegParams &p)
{
    Tambrel::TQuorin &d = Driver();
    // This guard disconnects when the result read ends; LineWidth runs afterwards under the
    // separate guard in FormShow.
    const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
    // Printing is awaited before the storage is queried.
    Check(d.WaitForPrinting());
    Check(d.FNGetSerial());
    p.FNSerial = d.SerialNumber();
    Check(d.FNGetFiscalizationResult());
    // The date part of Date() and the time part of Time() are joined into one timestamp.
    p.DateTime = QDateTime(d.Date().date(), d.Time().time());
    p.INN = d.INN().trimmed();
    p.RNM = d.KKTRegistrationNumber().trimmed();
    p.TaxSystem = quint8(d.TaxType());
    p.WorkMode = quint8(d.WorkMode());
    p.ReasonCode = d.RegistrationReasonCode();
    p.DocNumber = d.DocumentNumber();
    p.FiscalSign = d.FiscalSignAsString();
    p.KKTSerial = ReadTableStr(18, 1, 1).trimmed();
    p.Cashier = ReadTableStr(18, 1, 8).trimmed();
    p.User = ReadTableStr(18, 1, 7).trimmed();
    p.Address = ReadTableStr(18, 1, 9).trimmed();
    p.OFDName = ReadTableStr(18, 1, 10).trimmed();
    p.OFDUrl = ReadTableStr(18, 1, 11).trimmed();
    p.OFDINN = ReadTableStr(18, 1, 12).trimmed();
    p.VersionKKT = QStringLiteral("001");
    // DocType picks the J4 registration or re-registration document from FirstTime; VersionKKT is
    // always "001".
    p.DocType = p.FirstTime ? J4DocRegistration : J4DocReregistration;
}

int TfmFiscalizationInfo::LineWidth(int font)
{
    Tambrel::TQuorin &d = Driver();
    d.setFontType(font);
    Check(d.GetFontMetrics());
    // A zero character width gives 40 columns instead of a division by zero; otherwise, for
    // example, a print width of 576 with a character width of 12 gives 48.
    if (d.CharWidth() == 0)
        return 40;
    return d.PrintWidth() / d.CharWidth();
}

void TfmFiscalizationInfo::BuildResultReport(int lineWidth)
{
    FSlip->Clear();
    FSlip->setWidth(lineWidth);
    // Right-aligned, unlike the preview built before registration.
    FSlip->setRightAligned(true);
    lbl1->setText(Controller().RegParams.FirstTime ? tr("Произведена фискализация ККТ со следующими параметрами:")
                                                   : tr("Произведена перерегистрация ККТ со следующими параметрами:"));
    Memo->clear();
    AddRegReport(*FSlip, Controller().RegParams, true);
    Memo->setPlainText(FSlip->Lines().join(QLatin1Char('\n')));
}

void TfmFiscalizationInfo::PrintMemo()
{
    const QString text = Memo->toPlainText();
    // An empty memo gives no lines rather than one empty line; splitting on '\n' undoes the join
    // in BuildResultReport.
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    RunStep([&lines] { PrintLines(lines); });
}

void TfmFiscalizationInfo::PrintLines(const QStringList &lines)
{
    Tambrel::TQuorin &d = Driver();
    const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
    for (const QString &line : lines) {
        // Closing the window ends the printing between two lines.
        TStepTask::CheckStop();
        int code = 0;
        for (int attempt = 1;; ++attempt) {
            d.setStringForPrinting(line);
            code = d.PrintString();
            // Only the printing and storage-busy codes are retried. Example: with 3 attempts, a
            // line still busy after the third try leaves the loop with that code, and Check then
            // ends the printing.
            if ((code != ResultPrinting && code != ResultFNBusy) || attempt >= g_printRetry.attempts)
                break;
            QThread::msleep(g_printRetry.pauseMs);
        }
        // A line the register did not print ends the printing: the report on paper would be incomplete.
        Check(code);
    }
    // After the last line the paper is fed 8 lines and printing is awaited before any cut.
    d.setStringQuantity(8);
    Check(d.FeedDocument());
    Check(d.WaitForPrinting());
    d.setCutType(true);
    d.setModelParamNumber(35);
    // The model parameter read here decides whether the paper is cut; CutCheck's result is not
    // passed to Check.
    Check(d.ReadModelParamValue());
    if (d.ModelParamValue().toBool())
        d.CutCheck();
}

void TfmFiscalizationInfo::btnPrintReceiptClick()
{
    // The report is printed only once it has been read and confirmed on this visit.
    if (!FResultRead)
        return;
    PrintMemo();
}

void TfmFiscalizationInfo::btnSaveClick()
{
    if (!FResultRead)
        return;
    const QString fileName =
        tessarin::Prompts::SaveFileName(this, tr("Сохранить отчет"), QStringLiteral("Fiscalization"), TextFileFilter, QStringLiteral("txt"));
    if (fileName.isEmpty())
        return;
    const QString text = Memo->toPlainText();
    // Saves the memo text as it is shown, split into the same lines that printing uses.
    SaveAnsiLines(fileName, text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
}

void TfmFiscalizationInfo::btnSaveJ4Click()
{
    if (!FResultRead)
        return;
    const TRegParams &p = Controller().RegParams;
    // The factory code comes from RegParams, not from an edit on this page.
    const QString proposed = J4FileName(p.DocType, p.KKTSerial, p.DateTime, p.J4FactoryCode);
    const QString fileName =
        tessarin::Prompts::SaveFileName(this, tr("Сохранить в формате J4"), proposed, TextFileFilter, QStringLiteral("txt"));
    if (!fileName.isEmpty())
        p.SaveJ4Report(fileName);
}

void TfmFiscalizationInfo::Next()
{
    // The next page reports the result of the whole run and leads back to the start.
    Controller().NextPageClass = TPageClass("TfmFinalMessage");
}

} // namespace orvelle
