#pragma once
// The IBM printer page: the long and short status of a register in IBM printer emulation, its eight status
// bytes decoded bit by bit.

#include "untPages.h"

class QPlainTextEdit;
class QPushButton;

namespace tessarin {

class TfmIBMPrinter : public TPage
{
    Q_OBJECT
public:
    explicit TfmIBMPrinter(QWidget *AOwner = nullptr);

    // The report's line forms.
    static QString FormatLine(const QString &Value, const QString &Name);
    static QString Separator();
    static QString GetStatusByteText(int N, int Value);
    static QString BitText(int Value, int N, int Bit, const QString &Text);
    static QString BitText2(int Value, int Bit, const QString &Text);

private:
    void btnGetIBMStatusClick();
    void btnGetShortIBMStatusClick();
    void btnClearClick();

    void AddLine(const QString &Value, const QString &Name);
    void Add(const QString &Line);
    void AddStatusBytes();
    void AddStatusBits();
    int StatusByte(int N);

    QPlainTextEdit *Memo;
    QPushButton *btnGetIBMStatus;
    QPushButton *btnGetShortIBMStatus;
    QPushButton *btnClear;
};

} // namespace tessarin
