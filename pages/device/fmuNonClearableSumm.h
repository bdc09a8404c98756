#pragma once
// The non-clearable totals of the fiscal storage: the short form (four operation kinds) and the extended form
// per receipt type (sixteen payment sums and their total, or the four correction sums), listed in a memo.

#include "Currency.h"
#include "untPages.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace tessarin {

class TfmNonClearableSumm : public TPage
{
    Q_OBJECT
public:
    explicit TfmNonClearableSumm(QWidget *AOwner = nullptr);

    static QString CheckTypeToStr(int CheckType);

private:
    void btnFNGetNonClearableSummClick();
    void btnFNGetNonClearableSummExClick();
    void btnReadAllNonClearableSummClick();
    // Adds the block of one receipt type (1..5) to the memo.
    void ReadNonClearableSummEx(int CheckType);
    void AddSumm(const QString &Label, Tambrel::Currency Value);

    QComboBox *cbCheckType;
    QPushButton *btnFNGetNonClearableSumm;
    QPushButton *btnFNGetNonClearableSummEx;
    QPushButton *btnReadAllNonClearableSumm;
    QPlainTextEdit *Memo;
};

} // namespace tessarin
