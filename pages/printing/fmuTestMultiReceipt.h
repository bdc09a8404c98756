#pragma once
// Series of fiscal receipts for load and regression tests: a number of shifts, each with a number of
// receipts, each with a number of item lines; every receipt and line parameter is the value chosen on the
// page, a random value, or a value that cycles from 1 up to the chosen one. A run takes its settings once,
// when it starts: what is changed on the page meanwhile is for the next run, except three list choices read
// when they are needed (the exact payment type, the end of the subject's and of the tax system's cycles).

#include "Currency.h"
#include "untPages.h"

#include <QDateTime>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

using Tambrel::Currency;

class TReceiptRun;

struct TTestReceiptParams
{
    int ReceiptType = 1;
    int Department = 0;
    int DepartmentApplyType = 0;
    double Quantity = 1;
    bool RandomQuantity = false;
    Currency Price;
    bool RandomPrice = false;
    int OperationCount = 1;
    bool RandomOperationCount = false;
    int ReceiptCount = 1;
    bool RandomReceiptCount = false;
    bool CloseDay = false;
    int DayCount = 1;
    bool UnlimitedDayCount = false;
    int PaymentApplyType = 0;
    int PaymentType = 1;
    quint8 SNO = 1;
    int SNOApplyType = 0;
    QString PositionName;
    bool PositionAddNumber = true;
    int Tax = 1;
    int TaxApplyType = 0;
    int ReceiptTypeApplyType = 0;
    int ItemType = 1;
    int ItemSign = 1;
    int ItemTypeApplyType = 0;
    int ItemSignApplyType = 0;
    bool GetExchangeStatus = false;
};

struct TReceiptTestState
{
    int DayCount = 0;
    int RecCount = 0;
    QDateTime StartTime;
    QDateTime EndTime; // invalid while the run goes on
};

// Where the random values come from: Next(n) gives 0 .. n-1, NextFloat() gives [0, 1). Seed() starts a run.
class TReceiptRandom
{
public:
    virtual ~TReceiptRandom() = default;
    virtual void Seed() = 0;
    virtual int Next(int Range) = 0;
    virtual double NextFloat() = 0;
};

class TfmTestMultiReceipt : public TPage
{
    Q_OBJECT
public:
    explicit TfmTestMultiReceipt(QWidget *AOwner = nullptr);
    ~TfmTestMultiReceipt() override;

    // Apply types of a parameter.
    enum { atExact = 0, atRandom = 1, atCycle = 2 };

    static int GetCycleValue(int I, int N) { return ((I - 1) % N) + 1; }
    static int CheckTypeToOldType(int ReceiptType);
    static int SetSNO(int N) { return 1 << (N - 1); }

    // Replaces the random generator (the page owns it).
    void SetRandom(std::unique_ptr<TReceiptRandom> Random);
    void UpdatePage() override;

protected:
    void hideEvent(QHideEvent *Event) override;

private:
    TTestReceiptParams ReadParams();
    void PrintDay();
    void PrintReceipt(int ReceiptNumber, int ReceiptType);
    void PrintReceiptItem(int ItemNumber, int ReceiptNumber, int ReceiptType);
    void SetPaymentType(Currency Amount, int ReceiptNumber);
    int ItemSignCode(int Index) const;
    void CheckStop() const;
    void OnUpdatePage();
    void btnStartClick();
    void btnStopClick();

    QComboBox *cbReceiptType, *cbReceipTypeApplyType;
    QComboBox *cbDepartment, *cbDepartmentApplyType;
    QComboBox *cbTax, *cbTaxApplyType;
    QComboBox *cbSNO, *cbSNOApplyType;
    QComboBox *cbPaymentType, *cbPaymentApplyType;
    QComboBox *cbItemType, *cbItemTypeApplyType;
    QComboBox *cbItemSign, *cbItemSignApplyType;
    QLineEdit *edtQuantity, *edtPrice, *edtPositionName;
    QCheckBox *chbRandomQuantity, *chbRandomPrice, *chbRandomOperationCount, *chbRandomReceiptCount;
    QCheckBox *chbCloseDay, *chbUnlimitedDayCount, *chkGetExchangeStatus, *chkPositionAddNumber;
    QSpinBox *seOperationCount, *seReceiptCount, *seDayCount;
    QPushButton *btnStart, *btnStop;
    QLineEdit *edtDayCount, *edtRecCount, *edtTimeLeft;

    TTestReceiptParams FParams;
    TReceiptTestState FState;
    bool FStopFlag = false;
    TReceiptRun *FRun = nullptr; // the run going on
    int FCurrentDocumentNumber = 0;
    std::unique_ptr<TReceiptRandom> FRandom;
};

} // namespace tessarin
