#pragma once
// The payment-gateway page: payments by QR code through the driver's gateway methods — created for an
// amount or on the cash-register link, checked, cancelled and refunded — with a log of the answers, the QR
// code shown on screen and printed on the register with the amount to pay.

#include "untPages.h"

#include <QImage>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tessarin {

// The payment status as text ("Неизвестный" for a code the gateway does not define).
QString StatusCodeToStr(int Code);
// The text preceded by (Width - length) div 2 blanks when it fits the width; else the text unchanged.
QString GetCenterAlignedString(const QString &Text, int Width);

// The box the QR code is drawn in: white, with the symbol stretched (pixels repeated, never smoothed) to the
// box's shorter side, in the top-left corner. It paints from the picture it keeps, so any repaint shows it
// again.
class TQrPaintBox : public QWidget
{
public:
    explicit TQrPaintBox(QWidget *Parent = nullptr);
    void SetPicture(const QImage &Picture);
    const QImage &Picture() const { return FPicture; }
    // Where the picture is drawn in a box of the given size.
    static QRect TargetRect(const QSize &Box, const QSize &Picture);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QImage FPicture;
};

class TfmLusmar : public TPage
{
    Q_OBJECT
public:
    explicit TfmLusmar(QWidget *AOwner = nullptr);

    void UpdatePage() override;
    void UpdateObject() override;

    void Log(const QString &Text);
    // Draws the QR code of the text and keeps the text (with the amount of the payment it belongs to, empty
    // for a cash-register link) for printing; an empty text draws nothing.
    void DrawQr(const QString &Text, const QString &Amount = QString());
    // Characters per line of font 1 (40 when the printer does not tell).
    int GetPrintWidth();

    // The text of the QR code drawn last.
    QString QRCode() const { return FQRCode; }

private:
    void btnCreatePayDataClick();
    void btnCreatePayDataByLinkClick();
    void btnCheckStatusClick();
    void btnCancelClick();
    void btnRefundClick();
    void btnCreateCashRegisterCodeClick();
    void btnShowLinkClick();
    void btnPrintQRClick();

    void ClearQr();
    void ShowPaymentIDs();
    void LogStatus();
    void LogResponse();

    QString FQRCode;
    QString FQRAmount; // the amount the payment of the QR code was created with

    QLineEdit *edtSum, *edtServerPaymentID, *edtClientPaymentID, *edtCashRegisterCode;
    QPlainTextEdit *memResult;
    TQrPaintBox *pbQr;
    QPushButton *btnCreatePayData, *btnCreatePayDataByLink, *btnCheckStatus, *btnCancel, *btnRefund,
        *btnCreateCashRegisterCode, *btnShowLink, *btnPrintQR;
};

} // namespace tessarin
