/*
 * Shows fiscal storage documents and their TLV data on one page. Command buttons send hex typed in
 * the memo as TLV, request or read a document's raw TLV into the memo as hex, or have the driver
 * render or print a document as text; the memo is the shared output for all of them. The document
 * list is filled through FReader in three steps: a start step on the page asks the range and
 * resets state, a worker reads one document per driver hold into FDocuments under FDocumentsLock
 * and posts progress on the event bus, and a finish step rebuilds the list. FInReadingState,
 * FStopFlag and FStoppedByUser link the button, the stop paths and the finish step.
 */
#include "fmuFNData.h"

#include "AnsiText.h"
#include "BinUtils.h"
#include "EventBus.h"
#include "FileUtils.h"
#include "FormKit.h"
#include "MemoLines.h"
#include "Prompts.h"
#include "SequenceLock.h"
#include "StringUtils.h"
#include "fmuSelectFNDocumentRange.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTreeWidget>

namespace tessarin {

// The same name is used to subscribe and to post, so the progress of this page's reads reaches
// OnReadEvent with the number of the document just read.
const char *const TfmFNData::kReadEvent = "ReadEvent";

namespace {

// The list's columns "№", "Дата", "Тип", "Сумма" at least; "ФП" fills the rest.
constexpr int kColumnWidths[] = {45, 115, 130, 70};

// Documents with an amount: receipts, forms and their corrections.
bool HasSumm(int DocType)
{
    // Used three ways: for the check type suffix in the type text, to decide whether the amount is
    // read, and for the amount column.
    return DocType == 3 || DocType == 4 || DocType == 31 || DocType == 41;
}

} // namespace

TfmFNData::TfmFNData(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFNData"));
    setWindowTitle(tr("Данные"));

    edtDocumentNumber = kit::Edit(this, "edtDocumentNumber", {.text = QStringLiteral("0"), .filter = kit::Digits});
    btnFNSendTLV = kit::Button(this, "btnFNSendTLV", tr("Передать данные TLV"));
    btnFNSendTLVOperation = kit::Button(this, "btnFNSendTLVOperation", tr("ПередатьTLV прив. к операции"));
    btnFNRequestFiscalDocumentTLV = kit::Button(this, "btnFNRequestFiscalDocumentTLV", tr("Запросить фиск. документ в TLV "));
    btnReadFiscalDocumentTLV = kit::Button(this, "btnReadFiscalDocumentTLV", tr("Прочитать весь фиск. док. в TLV"));
    btnReadTLVDoc = kit::Button(this, "btnReadTLVDoc", tr("Прочитать фиск. документ"));
    btnPrintText = kit::Button(this, "btnPrintText", tr("Прочитать и распечатать ФД"));
    chbShowTag = kit::Check(this, "chbShowTag", tr("Показ. номера тегов"), true);
    btnReadLastDocument = kit::Button(this, "btnReadLastDocument", tr("Прочитать последний документ"));
    btnReadAndPrintLastDocument = kit::Button(this, "btnReadAndPrintLastDocument", tr("Распечатать последний документ"));

    Splitter = kit::Named<QSplitter>(this, "Splitter");
    auto *pnlDocuments = kit::Named<QWidget>(Splitter, "pnlDocuments");
    auto *pnlData = kit::Named<QWidget>(Splitter, "pnlData");
    lblDocs = kit::Label(pnlDocuments, "lblDocs");
    lvDocuments = kit::Named<QTreeWidget>(pnlDocuments, "lvDocuments");
    // Five columns, of which the last (the fiscal sign) stretches. A single selected row drives
    // lvDocumentsSelectItem.
    lvDocuments->setColumnCount(5);
    lvDocuments->setHeaderLabels({tr("№"), tr("Дата"), tr("Тип"), tr("Сумма"), tr("ФП")});
    lvDocuments->setRootIsDecorated(false);
    lvDocuments->setUniformRowHeights(true);
    lvDocuments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvDocuments->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDocuments->setSelectionMode(QAbstractItemView::SingleSelection);
    lvDocuments->header()->setStretchLastSection(true);
    // Only the first four columns get a base width from kColumnWidths; the fifth takes what
    // remains.
    for (int column = 0; column < 4; ++column)
        lvDocuments->setColumnWidth(column, kColumnWidths[column]);
    btnUpdateDocuments = kit::Button(pnlDocuments, "btnUpdateDocuments", tr("Обновить список"));
    Memo = kit::Memo(pnlData, "Memo", {.wrap = true});
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnSave = kit::Button(pnlData, "btnSave", tr("Сохранить в файл..."));

    // The commands above; under them the list and the data side by side, split by the splitter.
    kit::Column{lblDocs, kit::Stretched(lvDocuments), kit::Row{btnUpdateDocuments, kit::Stretch{}}}.noMargins().attachTo(pnlDocuments);
    auto *lblData = kit::Label(pnlData, "lblData", tr("Данные TLV (HEX):"));
    lblData->setBuddy(Memo);
    kit::Column{lblData, kit::Stretched(Memo), kit::Row{kit::Stretch{}, btnSave}}.noMargins().attachTo(pnlData);
    Splitter->addWidget(pnlDocuments);
    Splitter->addWidget(pnlData);
    // Equal stretch factors split spare room evenly between the list and the memo.
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 1);
    auto *lblDocumentNumber = kit::Label(this, "lblDocumentNumber", tr("№Док."));
    lblDocumentNumber->setBuddy(edtDocumentNumber);
    kit::Column{
        kit::Row{lblDocumentNumber, edtDocumentNumber, chbShowTag, kit::Stretch{}},
        kit::Grid{
            {btnFNSendTLV, btnFNSendTLVOperation},
            {btnFNRequestFiscalDocumentTLV, btnReadFiscalDocumentTLV},
            {btnReadTLVDoc, btnPrintText},
            {btnReadLastDocument, btnReadAndPrintLastDocument},
        },
        kit::Stretched(Splitter),
    }.attachTo(this);

    BindClick(btnFNSendTLV, this, &TfmFNData::btnFNSendTLVClick);
    BindClick(btnFNSendTLVOperation, this, &TfmFNData::btnFNSendTLVOperationClick);
    BindClick(btnFNRequestFiscalDocumentTLV, this, &TfmFNData::btnFNRequestFiscalDocumentTLVClick);
    BindClick(btnReadFiscalDocumentTLV, this, &TfmFNData::btnReadFiscalDocumentTLVClick);
    BindClick(btnReadTLVDoc, this, &TfmFNData::btnReadTLVDocClick);
    BindClick(btnPrintText, this, &TfmFNData::btnPrintTextClick);
    BindClick(btnReadLastDocument, this, &TfmFNData::btnReadLastDocumentClick);
    BindClick(btnReadAndPrintLastDocument, this, &TfmFNData::btnReadAndPrintLastDocumentClick);
    BindClick(btnSave, this, &TfmFNData::btnSaveClick);
    BindClick(btnUpdateDocuments, this, &TfmFNData::btnUpdateDocumentsClick);
    BindEvent(lvDocuments, &QTreeWidget::itemSelectionChanged, this, &TfmFNData::lvDocumentsSelectItem);

    // Sets the label and button texts through the not-reading branch before any read has started.
    UpdateReadingState(QString());
    TEventBus::Default().Subscribe(QLatin1String(kReadEvent), this,
                                   [this](const QString &Message) { OnReadEvent(Message); });
}

TfmFNData::~TfmFNData()
{
    // Stop flag, the worker's end (no completion), no more progress, and only then the list goes.
    FStopFlag = true;
    FReader.Free();
    TEventBus::Default().Unsubscribe(this);
}

// ---- texts ------------------------------------------------------------------------------------------------

QString TfmFNData::FNDocumentTypeToStr(const TDocumentRec &Rec)
{
    // The base type text comes first, then a check type suffix for documents with an amount, then
    // the session number for shift documents. For example, type 3 with check type 2 gives "чек
    // возвр. прихода", and type 2 in session 7 gives "откр. смены №7".
    QString text;
    switch (Rec.DocType) {
    case 1: text = tr("регистрация ФН"); break;
    case 2: text = tr("откр. смены"); break;
    case 3: text = tr("чек"); break;
    case 4: text = tr("БСО"); break;
    case 5: text = tr("закр. смены"); break;
    case 6: text = tr("закр. фн"); break;
    case 7: text = tr("подтв. оператора"); break;
    case 11: text = tr("изм. парам. регистрации"); break;
    case 21: text = tr("отч. о тек. сост. расч."); break;
    case 31: text = tr("чек корр."); break;
    case 41: text = tr("БСО корр."); break;
    default: text = tr("неизв."); break;
    }
    if (HasSumm(Rec.DocType)) {
        switch (Rec.CheckType) {
        case 1: text += tr(" прихода"); break;
        case 2: text += tr(" возвр. прихода"); break;
        case 3: text += tr(" расхода"); break;
        case 4: text += tr(" возвр. расхода"); break;
        default: break;
        }
    }
    if (Rec.DocType == 2 || Rec.DocType == 5)
        text += tr(" №") + QString::number(Rec.SessionNumber);
    return text;
}

// ---- commands ---------------------------------------------------------------------------------------------

void TfmFNData::SendTLV(int (Tambrel::TQuorin::*Method)())
{
    bool complete = true;
    const QByteArray data = StringUtils::HexToStr(Memo->toPlainText(), &complete);
    // Sending only the bytes before a typing error would put a cut-off tag into the document.
    if (!complete)
        throw Exception(tr("Данные TLV (HEX) содержат символы, которые не являются шестнадцатеричными цифрами. "
                           "Данные не переданы."));
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // The parsed bytes go to the driver as text through ansiToText. The member pointer chooses the
    // plain or the operation-bound send, so both buttons share the parsing and the hex check.
    d.setTLVData(Tambrel::ansiToText(data));
    Check((d.*Method)());
}

void TfmFNData::btnFNSendTLVClick()
{
    SendTLV(&Tambrel::TQuorin::FNSendTLV);
}

void TfmFNData::btnFNSendTLVOperationClick()
{
    SendTLV(&Tambrel::TQuorin::FNSendTLVOperation);
}

void TfmFNData::btnFNRequestFiscalDocumentTLVClick()
{
    // The number is parsed before the buttons are disabled or the memo is cleared.
    const int number = StrToInt(edtDocumentNumber->text());
    const TButtonsDisabled frame(this);
    Memo->clear();
    TDriver &d = Driver();
    d.setDocumentNumber(number);
    Check(d.FNRequestFiscalDocumentTLV());
    // The request reports the document's type and total length, which are shown before any data is
    // read.
    Memo->appendPlainText(QStringLiteral("%1: %2").arg(tr("Тип документа")).arg(d.DocumentType()));
    Memo->appendPlainText(QStringLiteral("%1: %2").arg(tr("Длина док-та")).arg(d.DataLength()));
}

void TfmFNData::btnReadFiscalDocumentTLVClick()
{
    const int number = StrToInt(edtDocumentNumber->text());
    const TButtonsDisabled frame(this);
    Memo->clear();
    TDriver &d = Driver();
    // The document of the number in the edit is requested first: the reads return the requested one.
    d.setDocumentNumber(number);
    Check(d.FNRequestFiscalDocumentTLV());
    // The reads end with the length the request announced, so the last call is a read that delivered (the
    // status panel shows the document read, not the storage's "no more data"); a storage that runs out
    // earlier (code 8, or an empty chunk) ends them too.
    const qint64 length = d.DataLength();
    // For example, with a length of 300 and chunks of 128, 128 and 44 bytes, the third read brings
    // the total to 300 and ends the loop.
    qint64 read = 0;
    QString text;
    while (read < length) {
        const int code = d.FNReadFiscalDocumentTLV();
        if (code == 8)
            break;
        Check(code);
        const QByteArray data = Tambrel::textToAnsi(d.TLVData());
        if (data.isEmpty())
            break;
        read += data.size();
        // Each chunk is appended as hex followed by a space, and the memo is refreshed after every
        // chunk.
        text += QString::fromLatin1(StrToHex(data)) + QLatin1Char(' ');
        Memo->setPlainText(text);
    }
}

void TfmFNData::ReadTLVDoc()
{
    const int number = StrToInt(edtDocumentNumber->text());
    Memo->clear();
    TDriver &d = Driver();
    // The request type and the tag-number choice are set on every read, just before the number, so
    // each read uses the current tick box.
    d.setRequestDocumentType(0);
    d.setShowTagNumber(chbShowTag->isChecked());
    d.setDocumentNumber(number);
    // A failed read shows nothing: the text property may still hold an earlier document.
    if (d.FNGetDocumentAsString() == 0)
        Memo->setPlainText(d.StringForPrinting());
}

void TfmFNData::btnReadTLVDocClick()
{
    const TButtonsDisabled frame(this);
    ReadTLVDoc();
}

void TfmFNData::PrintDocument(int DocumentNumber)
{
    // The same property sequence as ReadTLVDoc, with a print command that also leaves the text in
    // StringForPrinting; the memo is filled only on result 0.
    TDriver &d = Driver();
    d.setRequestDocumentType(0);
    d.setShowTagNumber(chbShowTag->isChecked());
    d.setDocumentNumber(DocumentNumber);
    if (d.FNPrintDocument() == 0)
        Memo->setPlainText(d.StringForPrinting());
}

void TfmFNData::btnPrintTextClick()
{
    const int number = StrToInt(edtDocumentNumber->text());
    const TButtonsDisabled frame(this);
    Memo->clear();
    PrintDocument(number);
}

void TfmFNData::btnReadLastDocumentClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // The status gives the number of the last document. It is written into the edit, so the read
    // and a later save use that number.
    Check(d.FNGetStatus());
    d.setRequestDocumentType(0);
    d.setShowTagNumber(chbShowTag->isChecked());
    edtDocumentNumber->setText(UIntToStr(d.DocumentNumber()));
    ReadTLVDoc();
}

void TfmFNData::btnReadAndPrintLastDocumentClick()
{
    const TButtonsDisabled frame(this);
    Memo->clear();
    TDriver &d = Driver();
    Check(d.FNGetStatus());
    // Unlike the read button, this one does not write the number into the edit.
    PrintDocument(d.DocumentNumber());
}

void TfmFNData::btnSaveClick()
{
    // The proposed name carries the edit's number, for example Doc15.hex. An empty result means
    // the dialog was cancelled, and nothing is written.
    const QString fileName =
        Prompts::SaveFileName(this, tr("Сохранить в файл"), QStringLiteral("Doc") + edtDocumentNumber->text() + QStringLiteral(".hex"),
                              tr("Hex files (*.hex)"));
    if (fileName.isEmpty())
        return;
    SaveTextFile(fileName, Memo->toPlainText());
}

// ---- the document list ------------------------------------------------------------------------------------

TDocumentRec TfmFNData::ReadDocument(int N)
{
    TDriver &d = Driver();
    d.setDocumentNumber(N);
    // Check is applied before any property is read, so a record is only built for a document that
    // was found.
    Check(d.FNFindDocument());
    TDocumentRec rec;
    rec.DocNumber = N;
    rec.DocDate = DateTimeSum(d.Date(), d.Time());
    rec.DocType = d.DocumentType();
    rec.CheckType = d.OperationType();
    rec.SessionNumber = d.SessionNumber();
    // The amount is read only for receipts, forms and their corrections; otherwise DocSum keeps
    // the record's default.
    if (HasSumm(rec.DocType))
        rec.DocSum = d.Summ1();
    rec.DocFS = d.FiscalSignAsString();
    rec.HasOFDTicket = d.OFDTicketReceived();
    return rec;
}

void TfmFNData::btnUpdateDocumentsClick()
{
    // While reading, the same button acts as "Прервать": it only raises the flags, and the worker
    // stops at its next check.
    if (FInReadingState) {
        FStopFlag = true; // the reader stops before its next document
        FStoppedByUser = true;
        return;
    }
    // The read is one operation of the page frame carried on by a worker, which holds the driver for each
    // document: other pages' operations wait for one document at most.
    FReader.Start(
        [this] {
            TDriver &d = Driver();
            if (const int code = d.FNGetStatus())
                throw Exception(tr("Не удалось запросить статус ФН: (%1) %2").arg(code).arg(d.ResultCodeDescription()));
            // The last document from the status is proposed as the upper end of the range; the
            // dialog may change both ends.
            FLastDocumentNumber = d.DocumentNumber();
            // A cancelled dialog throws EAbort from the start step, so no worker runs, and the old
            // list and records stay.
            if (!QuerySelectFNDocumentRange(FFirstDocumentNumber, FLastDocumentNumber, this))
                throw EAbort();
            // The list and the records are cleared only after a range is accepted.
            lvDocuments->clear();
            {
                std::lock_guard<std::mutex> lock(FDocumentsLock);
                FDocuments.clear();
            }
            // The reading state and flags are set before the worker starts, so the button already
            // reads "Прервать".
            FInReadingState = true;
            FStopFlag = false;
            FStoppedByUser = false;
            UpdateReadingState(QString());
        },
        [this] { ThreadReadingDocumentsProc(FFirstDocumentNumber, FLastDocumentNumber); },
        [this] { FinishReadingDocumentsProc(); });
    // Enabled again after Start, so it stays clickable as the stop button while the worker runs.
    btnUpdateDocuments->setEnabled(true);
}

void TfmFNData::ThreadReadingDocumentsProc(int First, int Last)
{
    // Counted wider than the numbers: the last one may be the largest a document can have.
    for (qint64 n = First; n <= Last; ++n) {
        // The flag is checked here and again after the driver is acquired, since a stop may come
        // while the worker waits.
        if (FStopFlag)
            break;
        TDocumentRec rec;
        try {
            TDriverSequence sequence;
            if (FStopFlag) // asked while the reader waited for the driver
                break;
            // The cast cannot overflow: n never exceeds Last, which is an int.
            rec = ReadDocument(int(n));
        } catch (...) {
            break; // a driver error ends the read; the documents read so far stay
        }
        {
            std::lock_guard<std::mutex> lock(FDocumentsLock);
            FDocuments.append(rec);
        }
        // One progress event is posted per document, after its record is stored.
        TEventBus::Default().Post(QLatin1String(kReadEvent), QString::number(n));
    }
}

void TfmFNData::FinishReadingDocumentsProc()
{
    // Nothing on the page is updated when Finish returns false.
    if (!FReader.Finish())
        return;
    FInReadingState = false;
    FStopFlag = false;
    UpdateReadingState(QString());
    UpdateDocumentsView();
    if (lvDocuments->topLevelItemCount() > 0)
        lvDocuments->setCurrentItem(lvDocuments->topLevelItem(0)); // reads it as text
    // A read that "Прервать" ended before its last document says so, after the status panel's result.
    qint64 read = 0;
    {
        std::lock_guard<std::mutex> lock(FDocumentsLock);
        read = FDocuments.size();
    }
    // For the range 1..100 stopped after 40 documents, 40 < 100 and the stop is noted. If the stop
    // came after the last document had been read, 100 is not less than 100 and nothing is noted.
    const bool stopped = FStoppedByUser && read < qint64(FLastDocumentNumber) - FFirstDocumentNumber + 1;
    FStoppedByUser = false;
    if (stopped)
        NoteStopped();
}

// Used by the page's leaving: it raises the stop flag and runs the finish step directly instead of
// waiting for the worker's completion.
void TfmFNData::StopReading()
{
    if (!FInReadingState)
        return;
    FStopFlag = true;
    FStoppedByUser = false; // the page's leaving or end says why
    FinishReadingDocumentsProc();
}

void TfmFNData::UpdateObject()
{
    // Leaving the page ends the list's read; the status line says so.
    if (!FInReadingState)
        return;
    StopReading();
    NoteStoppedOnLeaving();
}

void TfmFNData::OnReadEvent(const QString &Message)
{
    UpdateReadingState(Message);
}

void TfmFNData::UpdateReadingState(const QString &Message)
{
    // While reading, the label reads, for example, "Чтение 12/100", with the message's number over
    // the range's last number.
    if (FInReadingState) {
        btnUpdateDocuments->setText(tr("Прервать"));
        lblDocs->setText(tr("Чтение ") + Message + QLatin1Char('/') + QString::number(FLastDocumentNumber));
    } else {
        btnUpdateDocuments->setText(tr("Обновить список"));
        lblDocs->setText(tr("Документы ФН:"));
    }
}

void TfmFNData::UpdateDocumentsView()
{
    // The records are copied under the lock, and the list is built outside it.
    QList<TDocumentRec> documents;
    {
        std::lock_guard<std::mutex> lock(FDocumentsLock);
        documents = FDocuments;
    }
    // The blocker keeps clear and the new items from firing the selection handler, which would
    // read a document.
    const QSignalBlocker block(lvDocuments);
    lvDocuments->setUpdatesEnabled(false);
    lvDocuments->clear();
    for (const TDocumentRec &rec : std::as_const(documents)) {
        auto *item = new QTreeWidgetItem(lvDocuments);
        item->setData(0, Qt::UserRole, rec.DocNumber);
        item->setText(0, QString::number(rec.DocNumber));
        item->setText(1, rec.DocDate.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        item->setText(2, FNDocumentTypeToStr(rec));
        item->setText(3, HasSumm(rec.DocType) ? AmountToStr2(rec.DocSum) : QStringLiteral("-"));
        item->setText(4, rec.DocFS);
    }
    // The columns are at least as wide as the widest text they hold (the date and time, a type in English).
    for (int column = 0; column < 4; ++column) {
        lvDocuments->resizeColumnToContents(column);
        lvDocuments->setColumnWidth(column, qMax(kColumnWidths[column], lvDocuments->columnWidth(column)));
    }
    lvDocuments->setUpdatesEnabled(true);
}

void TfmFNData::lvDocumentsSelectItem()
{
    const QList<QTreeWidgetItem *> selected = lvDocuments->selectedItems();
    // Selections are ignored while the reader runs; the finish step selects the first row after
    // clearing the reading state, so that row is read.
    if (selected.isEmpty() || FInReadingState)
        return;
    // The number comes from the item's data, not its text, and goes into the edit, which
    // ReadTLVDoc then reads.
    edtDocumentNumber->setText(QString::number(selected.first()->data(0, Qt::UserRole).toInt()));
    const TButtonsDisabled frame(this);
    ReadTLVDoc();
}

} // namespace tessarin
