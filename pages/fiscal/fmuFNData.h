#pragma once
// The fiscal documents page: sends typed TLV data to the fiscal storage, reads a fiscal document as TLV
// bytes or as text, prints it, saves the hex text, and lists the documents of a chosen number range. The
// list is read by a worker thread that posts its progress on the event bus's channel "ReadEvent".

#include "Currency.h"
#include "untPages.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace Tambrel { class TQuorin; }

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;

namespace tessarin {


// One listed document.
struct TDocumentRec
{
    int DocNumber = 0;
    QDateTime DocDate;
    int DocType = 0;     // the document search's numbering
    int CheckType = 0;   // receipt operation
    Tambrel::Currency DocSum; // receipts and forms (3, 4, 31, 41) only
    int SessionNumber = 0;
    QString DocFS;
    bool HasOFDTicket = false;
};

class TfmFNData : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNData(QWidget *AOwner = nullptr);
    // A list read still running is stopped and waited for before anything of the page goes.
    ~TfmFNData() override;

    // Leaving the page ends a list read: the list shows the documents read so far.
    void UpdateObject() override;

    static QString FNDocumentTypeToStr(const TDocumentRec &Rec);
    // Finds document N in the fiscal storage (the caller holds the driver's sequence); a failure aborts.
    static TDocumentRec ReadDocument(int N);

    bool InReadingState() const { return FInReadingState; }
    static const char *const kReadEvent;

private:
    void btnFNSendTLVClick();
    void btnFNSendTLVOperationClick();
    void btnFNRequestFiscalDocumentTLVClick();
    void btnReadFiscalDocumentTLVClick();
    void btnReadTLVDocClick();
    void btnPrintTextClick();
    void btnReadLastDocumentClick();
    void btnReadAndPrintLastDocumentClick();
    void btnSaveClick();
    void btnUpdateDocumentsClick();
    void lvDocumentsSelectItem();

    void SendTLV(int (Tambrel::TQuorin::*Method)());
    void ReadTLVDoc();
    void PrintDocument(int DocumentNumber);

    void ThreadReadingDocumentsProc(int First, int Last);
    void FinishReadingDocumentsProc();
    void StopReading();
    void OnReadEvent(const QString &Message);
    void UpdateReadingState(const QString &Message);
    void UpdateDocumentsView();

    QLineEdit *edtDocumentNumber;
    QPushButton *btnFNSendTLV;
    QPushButton *btnFNSendTLVOperation;
    QPushButton *btnFNRequestFiscalDocumentTLV;
    QPushButton *btnReadFiscalDocumentTLV;
    QPushButton *btnReadTLVDoc;
    QPushButton *btnPrintText;
    QCheckBox *chbShowTag;
    QPushButton *btnReadLastDocument;
    QPushButton *btnReadAndPrintLastDocument;
    QLabel *lblDocs;
    QTreeWidget *lvDocuments;
    QPushButton *btnUpdateDocuments;
    QPlainTextEdit *Memo;
    QPushButton *btnSave;
    QSplitter *Splitter;

    bool FInReadingState = false;
    std::atomic<bool> FStopFlag{false};
    // "Прервать" asked the running read to stop: its end says so when it was not through.
    bool FStoppedByUser = false;
    std::mutex FDocumentsLock;
    QList<TDocumentRec> FDocuments; // filled by the worker under the lock
    int FFirstDocumentNumber = 1;
    int FLastDocumentNumber = 0;
    TPageRun FReader{this}; // the list's read
};

} // namespace tessarin
