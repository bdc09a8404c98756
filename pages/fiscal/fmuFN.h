#pragma once
// The fiscal-storage state page: status and service commands of the fiscal storage, and the search for a
// fiscal document by number with the data lines of each document type. Every answer goes as aligned
// name/value lines into a memo that can be saved to a text file.

#include "MemoLines.h"
#include "untPages.h"

#include <QByteArray>

namespace Tambrel { class TQuorin; }

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tessarin {

class TfmFN : public TPage
{
    Q_OBJECT
public:
    explicit TfmFN(QWidget *AOwner = nullptr);

    static QString FNDocumentDataToStr(int Value);
    static QString FNSessionStateToStr(int Value);
    static QString FNVersionTypeToStr(int Value);
    static QString OSUSupportStatusToStr(int Code);
    static QString OKPAnswerToStr(int Answer);
    static QString GetUpdateKeysResult(int ResultCode, int Status);
    static int GetKeysCount(int Status) { return Status >> 2; }

    // The 4 bytes that follow FE E1 in the OKP key update: the value "OKPKeysGuard" (hex pairs) under the
    // test bench's settings key, by default the value the register expects. A setting that is not 4 hex bytes
    // raises tessarin::Exception.
    static QByteArray OKPKeysGuard();
    static const char *const kOKPKeysGuardDefault;

private:
    // fiscal-storage state and service commands
    void btnFNGetStatusClick();
    void btnFNGetSerialClick();
    void btnFNGetExpirationTimeClick();
    void btnFNGetVersionClick();
    void btnFNGetImplementationClick();
    void btnFNGetDocumentSizeClick();
    void btnFNGetOSUSupportStatusClick();
    void btnFNGetFreeMemoryResourceClick();
    void btnFNCountersSyncClick();
    void btnFNBeginOpenSessioinClick();
    void btnFNOpenSessionClick();
    void btnFNBeginCloseSessionClick();
    void btnFNCloseSessionClick();
    void btnBeginCalculationStateReportClick();
    void btnBuildCalculationStateReportClick();
    void btnFNResetStateClick();
    void btnFNCancelDocumentClick();
    void btnFNGetCurrentSessionParamsClick();
    void btnFNBeginCloseFiscalModeClick();
    void btnFNCloseFiscalModeClick();
    void btnFNReadFiscalBarcodeClick();
    void btnFNUpdateOKPKeysClick();
    void btnSaveAsClick();
    void AddFNLifeState();
    // Runs one checked driver method in the page frame with a cleared memo, writing nothing else.
    void RunChecked(int (Tambrel::TQuorin::*Method)());

    // document search and its data lines
    void btnFNFindDocumentClick();
    void AddDocumentData(int DocumentType);
    void AddDocHeader();
    void AddDoc1();
    void AddDoc2();
    void AddDoc3();
    void AddDoc6();
    void AddDoc11();
    void AddDoc21();
    void AddTaxSystem();
    void AddWorkMode();
    void AddWorkModeEx();
    void AddRegistrationReasonCodeEx();
    void AddCodeExLine(const QString &Text, int Bit);

    void AddBitLines(int Value, const QStringList &Texts);
    void AddDateLine(const QString &Name, const QDateTime &Date, const QDateTime &Time);

    QPlainTextEdit *Memo;
    TMemoLines FLines;
    QLineEdit *edtRequestType;
    QLineEdit *edtDocumentNumber;
};

} // namespace tessarin
