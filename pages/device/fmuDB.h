#pragma once
// The driver's receipt database, a journal of the fiscal documents that the driver keeps in files on the
// computer: "БД чеков" finds one document by its number and shows or prints it; "Контрольная лента" walks
// the documents of one shift, printing each (the control tape) or listing each receipt's total.

#include "untPages.h"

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
};

// A read-only memo of a document's or a shift's lines.
QPlainTextEdit *DocumentMemo(QWidget *Parent, const char *Name);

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
