#pragma once
// The driver's receipt database, a journal of the fiscal documents that the driver keeps in files on the
// computer: "БД чеков" finds one document by its number and shows or prints it; "Контрольная лента" walks
// the documents of one shift, printing each (the control tape) or listing each receipt's total.

#include "untPages.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tessarin {

// Both pages' inputs: the fiscal storage's serial number and the folder of the database files.
class TfmDBBase : public TPage
{
    Q_OBJECT
public:
    explicit TfmDBBase(QWidget *AOwner = nullptr);

protected:
    // Sets the number property first, then the folder and the serial number.
    void SetInputs();
    virtual void SetNumber() = 0;

    QLineEdit *edtSerialNumber;
    QLineEdit *edtDBFilePath;
    // The note that both fields may be left empty; each page places it under them.
    QLabel *lblNote;
};

class TfmDB : public TfmDBBase
{
    Q_OBJECT
public:
    explicit TfmDB(QWidget *AOwner = nullptr);

private:
    void SetNumber() override;
    void ClearOutputs();
    void btnDBFindDocumentClick();
    void btnDBFindDocumentDBPrintDocumentClick();

    QLineEdit *edtDocumentNumber;
    QLineEdit *edtFiscalSign;
    QLineEdit *edtDateTime;
    QLineEdit *edtSessionNumber;
    QLineEdit *edtSumm;
    QPlainTextEdit *Memo;
};

} // namespace tessarin
