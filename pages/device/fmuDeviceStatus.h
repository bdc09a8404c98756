#pragma once
// The device status page: long and short status, device metrics, model parameters, error texts, the
// driver's version and the serial number, each as a text report in one memo.

#include "MemoLines.h"
#include "untPages.h"

class QPlainTextEdit;
class QPushButton;

namespace tessarin {

class TfmDeviceStatus : public TPage
{
    Q_OBJECT
public:
    explicit TfmDeviceStatus(QWidget *AOwner = nullptr);

    static QString PortNumToStr(int PortNumber);
    static QString FMRecordTypeToStr(int Value);
    static QString UpdateKeysErrorCodeToStr(int Code, int Status);
    static QString UpdateKeysStatusToStr(int Status);
    static int GetKeysCount(int Status) { return Status >> 2; }

private:
    void btnEcrStatusClick();
    void btnShortEcrStatusClick();
    void btnDeviceMetricsClick();
    void btnResetPrinterClick();
    void btnGetModelParamsClick();
    void btnDriverVersionClick();
    void btnTablesClick();
    void btnErrorListClick();
    void btnSerialClick();

    void AddSKNOStatus(int Status);
    void AddHeading(const QString &Title);
    void AddModeHeading(const QString &Title, const QString &ModeLine);

    QPlainTextEdit *Memo;
    QPushButton *btnStop;
    TMemoLines FLines;
};

} // namespace tessarin
