#pragma once
// Code-page checks: character tables generated into a memo and printed line by line in a chosen font; text
// files of any code page read into the memo and saved back in their own.

#include "TextFiles.h"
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

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void SetLines(const QStringList &Lines);
    void UpdateLineCount();
    void btnPrintClick();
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
    TTextFileFormat FFileFormat; // of the file read last: a file saved again keeps its encoding
};

} // namespace tessarin
