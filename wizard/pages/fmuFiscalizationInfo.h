#pragma once
// "Печать чека о фискализации": reads the registration's result back from the register, shows the final
// report, prints it on the receipt tape and saves it (as text, and in the customer edition as the
// customer's registration report).

#include "ParamPage.h"

#include <QStringList>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orvelle {

class TSlip;
struct TRegParams;

class TfmFiscalizationInfo : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFiscalizationInfo(QWidget *parent = nullptr);
    ~TfmFiscalizationInfo() override;

    QLabel *lbl1 = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lbl3 = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QPushButton *btnPrintReceipt = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnSaveJ4 = nullptr;

    void Next() override;

    // Fills the registration data's result and identity fields from the register.
    static void ReadRegistrationResult(TRegParams &p);
    // The report of the registration data, its lines as wide as the register prints (LineWidth).
    void BuildResultReport(int lineWidth);
    // Characters of a line in the font: PrintWidth / CharWidth, 40 when the font reports no width.
    static int LineWidth(int font);
    // Prints the memo's lines (a step on the worker); stops at the first line the register does not print.
    void PrintMemo();
    // The result was read back whole: the report may be printed and saved.
    bool ResultRead() const { return FResultRead; }

    // How PrintMemo repeats a line while the printer is busy (80 or 75): at most `attempts` tries, `pauseMs`
    // apart.
    struct TPrintRetry
    {
        int attempts = 5;
        int pauseMs = 50;
    };
    static void SetPrintRetry(const TPrintRetry &retry);

public Q_SLOTS:
    void btnPrintReceiptClick();
    void btnSaveClick();
    void btnSaveJ4Click();

protected:
    void FormShow() override;

private:
    void SetResultRead(bool value);
    // PrintMemo's work on the register.
    static void PrintLines(const QStringList &lines);

    std::unique_ptr<TSlip> FSlip;
    bool FResultRead = false;
};

} // namespace orvelle
