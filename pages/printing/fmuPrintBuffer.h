#pragma once
// Print buffer page: the register's print buffer cleared, its line count, one line by number, or every
// line read back (stoppable) into the memo.

#include "untPages.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmPrintBuffer : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintBuffer(QWidget *AOwner = nullptr);

    void btnClearPrintBufferClick();
    void btnReadPrintBufferLineNumberClick();
    void btnReadPrintBufferLineClick();
    void btnReadPrintBufferClick();
    void btnClearClick();

private:
    void BeginCommand();
    void EndCommand();

    QSpinBox *seLineNumber;
    QComboBox *cbPrintBufferFormat;
    QPlainTextEdit *Memo;
    QPushButton *btnStop;
};

} // namespace tessarin
