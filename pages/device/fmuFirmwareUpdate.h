#pragma once
// The register's firmware update from a file: the checks of the connection, the fiscal storage's version
// and the shift state, the start of the driver's update and the poll of its progress.

#include "untPages.h"

class QComboBox;
class QLineEdit;
class QTimer;

namespace tessarin {

class TfmFirmwareUpdate : public TPage
{
    Q_OBJECT
public:
    explicit TfmFirmwareUpdate(QWidget *AOwner = nullptr);

    // Whether a fiscal storage of this version works with firmware for FFD 1.2.
    static bool IsFNCompatibleToFFD12(const QString &Version);

private:
    // A confirmation (OK / Cancel, Cancel the default); Cancel ends the command.
    void Confirm(const QString &Text);
    // The result of a query the checks need: true when it was read. A query the register refuses asks
    // whether to go on without it (What: what could not be read; Unchecked: which check is left out); No
    // ends the command.
    bool Read(int Code, const QString &What, const QString &Unchecked);
    void btnUpdateFirmwareClick();
    void btnCancelFirmwareUpdateClick();
    void btnOpenFileClick();
    void TimerTimer();

    QLineEdit *edtFileName;
    QComboBox *cbUpdateMethod;
    QLineEdit *edtFWUpdateStatus;
    QTimer *Timer;
};

} // namespace tessarin
