#pragma once
// Code-page checks: character tables generated into a memo and printed line by line in a chosen font.

#include "untPages.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmTestEncoding : public TPage
{
    Q_OBJECT
public:
    explicit TfmTestEncoding(QWidget *AOwner = nullptr);

    // The generated tables: the characters U+0000 to U+00FF, sixteen a line; the codes 0 to 255 as
    // numeric character references, eight a line; the Armenian block U+0530 to U+058F, eight a line.
    static QStringList CodePageLines();
    static QStringList EcrCodePageLines();
    static QStringList ArmenianLines();

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void SetLines(const QStringList &Lines);
    void UpdateLineCount();
    void btnPrintClick();
    void btnStopClick();
    void btnOpenClick();
    void btnSaveClick();
    void edtFontCodepageClick();
    void edtEcrCodePageClick();
    void btnArmenianTextClick();
    void btnFont1Click();

    QPlainTextEdit *Memo;
    QLabel *lblStrCount;
    QSpinBox *seFontType;
    QPushButton *btnStop;
    bool FStop = false;
};

} // namespace tessarin
