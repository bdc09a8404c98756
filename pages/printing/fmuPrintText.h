#pragma once
// Text page: single lines printed in four ways, a whole memo printed line by line (stoppable), non-fiscal
// documents, and the memo read from and written to text files.

#include "TextFiles.h"
#include "untPages.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmPrintText : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintText(QWidget *AOwner = nullptr);

    void UpdatePage() override;

    void btnPrintStringClick();
    void btnPrintWideStringClick();
    void btnPrintStringWithFontClick();
    void btnPrintStringWithWrapClick();
    void btnPrintClick();
    void btnOpenNonfiscalDocumentClick();
    void btnCloseNonFiscalDocumentClick();
    void btnOpenFileClick();
    void btnSaveToFileClick();
    void MemoChange();

    // Reads a text file's lines into the memo / writes the memo's lines to a file (whole or not at all), in
    // the encoding and with the line breaks of the file read last.
    void LoadFromFile(const QString &FileName);
    void SaveToFile(const QString &FileName);

private:
    // The ribbon flags in their order; the slip-check flag only with AllSix.
    void SendFlags(bool AllSix);
    void EndCommand(); // the frame's final step: buttons back, "Прервать" disabled again
    void UpdateLineCount();

    TTextFileFormat FFileFormat; // of the file read last: a file saved again keeps its encoding

    QCheckBox *chbUseReceiptRibbon, *chbUseJournalRibbon, *chbUseSlipDocument, *chbCarryStrings, *chbDelayedPrint,
        *chkUseSlipCheck;
    QLineEdit *edtStringForPrinting;
    QSpinBox *seFontType;
    QPlainTextEdit *Memo;
    QLabel *lblStrCount;
    QPushButton *btnStop;
};

} // namespace tessarin
