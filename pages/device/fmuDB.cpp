/*
 * Builds the two inputs shared by the receipt-database pages, and the page that finds one document
 * by its number. SetInputs hands the driver a number (through the subclass's SetNumber), then the
 * folder and the serial number. Each click handler follows the same steps: clear the old outputs,
 * call SetInputs, run one driver command, and copy the driver's result properties into the
 * read-only fields only when that command returns 0. Finding fills all four fields and the memo,
 * while finding and printing fills only the fiscal sign and the date and time.
 */
#include "fmuDB.h"

#include "FormKit.h"
#include "MemoLines.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tessarin {

TfmDBBase::TfmDBBase(QWidget *AOwner) : TPage(AOwner)
{
    edtSerialNumber = kit::Edit(this, "edtSerialNumber");
    edtDBFilePath = kit::Edit(this, "edtDBFilePath");
    lblNote = kit::Label(this, "lblNote",
                         tr("* Поля можно не заполнять: тогда заводской номер ФН берется из подключенной ККТ, "
                            "а путь к файлам - из настроек драйвера."));
    lblNote->setWordWrap(true);
}

void TfmDBBase::SetInputs()
{
    // SetNumber is pure virtual, so the subclass picks which number property is set: TfmDB sets
    // the document number and TfmDBSession the shift number.
    SetNumber();
    TDriver &d = Driver();
    // An empty field goes to the driver as an empty string, and the note under the fields tells
    // the user what an empty field means.
    d.setDBFilePath(edtDBFilePath->text());
    d.setSerialNumber(edtSerialNumber->text());
}

// ---- "БД чеков" ----------------------------------------------------------------------------------------

TfmDB::TfmDB(QWidget *AOwner) : TfmDBBase(AOwner)
{
    setObjectName(QStringLiteral("fmDB"));
    setWindowTitle(tr("БД чеков"));

    // The number starts at "0" until the user types one.
    edtDocumentNumber = kit::Edit(this, "edtDocumentNumber", {.text = QStringLiteral("0")});
    edtFiscalSign = kit::Edit(this, "edtFiscalSign", {.readOnly = true});
    edtDateTime = kit::Edit(this, "edtDateTime", {.readOnly = true});
    edtSessionNumber = kit::Edit(this, "edtSessionNumber", {.readOnly = true});
    edtSumm = kit::Edit(this, "edtSumm", {.readOnly = true});
    Memo = kit::Memo(this, "Memo");
    SetupReportMemo(Memo);
    auto *btnDBFindDocument = kit::Button(this, "btnDBFindDocument", tr("Найти документ"));
    auto *btnDBFindDocumentDBPrintDocument =
        kit::Button(this, "btnDBFindDocumentDBPrintDocument", tr("Найти и распечатать документ"));

    kit::Column{
        kit::Row{
            kit::Column{
                kit::Form{
                    {"lblSerialNumber", tr("ЗН ФН*:"), edtSerialNumber},
                    {"lblDBFilePath", tr("Путь к файлам БД*:"), edtDBFilePath},
                    {lblNote},
                    {"lblDocumentNumber", tr("Номер ФД:"), edtDocumentNumber},
                    {"lblFiscalSign", tr("ФП документа:"), edtFiscalSign},
                    {"lblDateTime", tr("Дата и время ФД:"), edtDateTime},
                    {"lblSessionNumber", tr("Номер смены:"), edtSessionNumber},
                    {"lblSumm", tr("Сумма чека:"), edtSumm},
                },
            },
            kit::Buttons{btnDBFindDocument, btnDBFindDocumentDBPrintDocument},
        },
        kit::Form{{"lblMemo", tr("Текст документа:"), Memo}},
    }.attachTo(this);

    BindClick(btnDBFindDocument, this, &TfmDB::btnDBFindDocumentClick);
    BindClick(btnDBFindDocumentDBPrintDocument, this, &TfmDB::btnDBFindDocumentDBPrintDocumentClick);
}

void TfmDB::SetNumber() { Driver().setDocumentNumber(StrToInt(edtDocumentNumber->text())); }

void TfmDB::ClearOutputs()
{
    // Only the outputs are cleared: the document number, serial number and folder keep their text
    // for the next search.
    for (QLineEdit *e : {edtFiscalSign, edtDateTime, edtSessionNumber, edtSumm})
        e->clear();
    Memo->clear();
}

void TfmDB::btnDBFindDocumentClick()
{
    const TButtonsDisabled frame(this);
    // Clearing before the command means a failed search leaves the fields empty instead of showing
    // the previous document's values.
    ClearOutputs();
    SetInputs();
    TDriver &d = Driver();
    // Any nonzero result ends the handler with the outputs still empty.
    if (d.DBFindDocument() != 0)
        return;
    edtFiscalSign->setText(d.FiscalSignAsString());
    // The driver's Date and Time properties are joined by DateTimeSum and shown as one text.
    edtDateTime->setText(DateTimeToStr(DateTimeSum(d.Date(), d.Time())));
    edtSessionNumber->setText(QString::number(d.SessionNumber()));
    // The default locale without group separators, with the shortest exact digits: 1234.5 shows as
    // "1234,5" under a Russian locale, not "1 234,50".
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    edtSumm->setText(locale.toString(d.Summ1().toDouble(), 'f', QLocale::FloatingPointShortest));
    Memo->setPlainText(d.StringForPrinting());
}

void TfmDB::btnDBFindDocumentDBPrintDocumentClick()
{
    const TButtonsDisabled frame(this);
    ClearOutputs();
    SetInputs();
    TDriver &d = Driver();
    // After printing, only the fiscal sign and the date and time are filled; the session number,
    // sum and memo stay cleared.
    if (d.DBPrintDocument() != 0)
        return;
    edtFiscalSign->setText(d.FiscalSignAsString());
    edtDateTime->setText(DateTimeToStr(DateTimeSum(d.Date(), d.Time())));
}

} // namespace tessarin
