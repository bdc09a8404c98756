/*
 * Drives payments through a processing reached via the driver: creating a payment directly or
 * through the cash register link, checking its status, cancelling, refunding, creating the link,
 * showing QR codes in a paint box and printing a QR with its amount on the register. Each button
 * sets driver properties, runs the command through Check, copies results into the edits and logs
 * the processing's response in memResult. FQRCode and FQRAmount keep the last QR drawn, and
 * btnPrintQRClick prints only while FQRCode is set. UpdatePage reads the cash register link from
 * the driver and UpdateObject writes it back.
 */
#include "fmuLusmar.h"

#include "FormKit.h"
#include "Listing.h"
#include "QRCodeImage.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <cmath>

namespace tessarin {

QString StatusCodeToStr(int Code)
{
    // Codes 1 to 9 have captions; any other code, 0 and negatives included, gives "Неизвестный".
    switch (Code) {
    case 1:
        return TfmLusmar::tr("новый");
    case 2:
        return TfmLusmar::tr("создан в процессинге");
    case 3:
        return TfmLusmar::tr("в процессе выполнения в процессинге");
    case 4:
        return TfmLusmar::tr("успешно выполнен");
    case 5:
        return TfmLusmar::tr("ошибка");
    case 6:
        return TfmLusmar::tr("отменен");
    case 7:
        return TfmLusmar::tr("частично возвращен");
    case 8:
        return TfmLusmar::tr("возвращен полностью");
    case 9:
        return TfmLusmar::tr("в процессе возврата");
    default:
        return TfmLusmar::tr("Неизвестный");
    }
}

QString GetCenterAlignedString(const QString &Text, int Width)
{
    // Half the spare width goes in front: a 30-character text at width 40 gets 5 spaces. A text
    // longer than the width comes back unchanged.
    if (Width >= Text.size())
        return QString((Width - Text.size()) / 2, QLatin1Char(' ')) + Text;
    return Text;
}

// ---- the QR box -----------------------------------------------------------------------------------------

TQrPaintBox::TQrPaintBox(QWidget *Parent) : QWidget(Parent)
{
    // paintEvent fills the whole box white itself.
    setAutoFillBackground(false);
}

void TQrPaintBox::SetPicture(const QImage &Picture)
{
    FPicture = Picture;
    // update only schedules the repaint, so the new picture shows on the next paint.
    update();
}

QRect TQrPaintBox::TargetRect(const QSize &Box, const QSize &Picture)
{
    // An empty picture gives an empty rectangle.
    if (Picture.isEmpty())
        return QRect();
    // The scale comes from the box's shorter side. A 200×300 box and a 66×66 picture give 200/66,
    // so the picture is drawn at 200×200.
    const double scale = Box.width() < Box.height() ? double(Box.width()) / Picture.width()
                                                    : double(Box.height()) / Picture.height();
    // Whole pixels of the scaled size; the small allowance keeps 150/33·33 at 150.
    const int width = int(std::floor(scale * Picture.width() + 1e-9));
    const int height = int(std::floor(scale * Picture.height() + 1e-9));
    // The picture is placed at the box's top-left corner.
    return QRect(0, 0, width, height);
}

void TQrPaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (FPicture.isNull())
        return;
    // Smoothing is off, so each module is scaled as a sharp-edged block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(TargetRect(size(), FPicture.size()), FPicture);
}

// ---- the page -------------------------------------------------------------------------------------------

TfmLusmar::TfmLusmar(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmLusmar"));
    setWindowTitle(QStringLiteral("Lusmar"));

    // The sum edit starts at 10.50 and takes only amount input.
    edtSum = kit::Edit(this, "edtSum", {.text = QStringLiteral("10.50"), .filter = kit::Amount});
    edtServerPaymentID = kit::Edit(this, "edtServerPaymentID");
    edtClientPaymentID = kit::Edit(this, "edtClientPaymentID");
    edtCashRegisterCode = kit::Edit(this, "edtCashRegisterCode");
    // The link's value comes from the driver in UpdatePage and goes back in UpdateObject.
    kit::NoSave(edtCashRegisterCode);
    // The processing's answers are long JSON lines: the log wraps them, so each is read whole.
    memResult = kit::Memo(this, "memResult", {.readOnly = true, .wrap = true});
    pbQr = new TQrPaintBox(this);
    pbQr->setObjectName(QStringLiteral("pbQr"));
    // The QR box is never smaller than 200×200.
    pbQr->setMinimumSize(200, 200);
    btnCreatePayData = kit::Button(this, "btnCreatePayData", tr("Создать оплату"));
    btnCreatePayDataByLink = kit::Button(this, "btnCreatePayDataByLink", tr("Создать оплату по ссылке"));
    btnCheckStatus = kit::Button(this, "btnCheckStatus", tr("Проверить статус"));
    btnCancel = kit::Button(this, "btnCancel", tr("Отмена операции"));
    btnRefund = kit::Button(this, "btnRefund", tr("Возврат"));
    btnCreateCashRegisterCode = kit::Button(this, "btnCreateCashRegisterCode", tr("Создать кассовую ссылку"));
    btnShowLink = kit::Button(this, "btnShowLink", tr("Показать кассовую ссылку"));
    btnPrintQR = kit::Button(this, "btnPrintQR", tr("Распечатать QR на ККТ"));

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{
                {"lblSum", tr("Сумма, руб:"), edtSum},
                {"lblServerPaymentID", tr("ID платежа на сервере:"), edtServerPaymentID},
                {"lblClientPaymentID", tr("ID платежа Клиента:"), edtClientPaymentID},
                {"lblCashRegisterCode", tr("Кассовая ссылка:"), edtCashRegisterCode},
            },
            kit::Stretched(kit::Row{kit::Stretched(memResult), pbQr}),
        }),
        kit::Buttons{btnCreatePayData, btnCreatePayDataByLink, btnCheckStatus, btnCancel, btnRefund,
                     btnCreateCashRegisterCode, btnShowLink, btnPrintQR},
    }.attachTo(this);

    BindClick(btnCreatePayData, this, &TfmLusmar::btnCreatePayDataClick);
    BindClick(btnCreatePayDataByLink, this, &TfmLusmar::btnCreatePayDataByLinkClick);
    BindClick(btnCheckStatus, this, &TfmLusmar::btnCheckStatusClick);
    BindClick(btnCancel, this, &TfmLusmar::btnCancelClick);
    BindClick(btnRefund, this, &TfmLusmar::btnRefundClick);
    BindClick(btnCreateCashRegisterCode, this, &TfmLusmar::btnCreateCashRegisterCodeClick);
    BindClick(btnShowLink, this, &TfmLusmar::btnShowLinkClick);
    BindClick(btnPrintQR, this, &TfmLusmar::btnPrintQRClick);
}

void TfmLusmar::UpdatePage()
{
    edtCashRegisterCode->setText(Driver().LusmarCashRegisterCode());
}

void TfmLusmar::UpdateObject()
{
    Driver().setLusmarCashRegisterCode(edtCashRegisterCode->text());
}

void TfmLusmar::Log(const QString &Text)
{
    memResult->appendPlainText(Text);
}

void TfmLusmar::DrawQr(const QString &Text, const QString &Amount)
{
    // Empty text leaves the shown QR, FQRCode and FQRAmount as they were.
    if (Text.isEmpty())
        return;
    const QImage picture = QRCodeImage(Text, 2);
    // FQRCode and FQRAmount are the text and amount that btnPrintQRClick prints.
    FQRCode = Text;
    FQRAmount = Amount;
    pbQr->SetPicture(picture);
}

// A new payment starts without a QR code: the one of an earlier payment is neither shown nor printed.
void TfmLusmar::ClearQr()
{
    FQRCode.clear();
    FQRAmount.clear();
    pbQr->SetPicture(QImage());
}

int TfmLusmar::GetPrintWidth()
{
    TDriver &d = Driver();
    d.setFontType(1);
    // The width is read from font 1. A failed read gives 40 characters and raises nothing.
    if (d.GetFontMetrics() != 0)
        return 40;
    // A printer that reports no character width prints 40 characters.
    if (d.CharWidth() <= 0)
        return 40;
    // 576 dots at 12 per character gives 48.
    return d.PrintWidth() / d.CharWidth();
}

void TfmLusmar::ShowPaymentIDs()
{
    TDriver &d = Driver();
    edtServerPaymentID->setText(d.LusmarServerPaymentID());
    edtClientPaymentID->setText(d.LusmarClientPaymentID());
}

void TfmLusmar::LogStatus()
{
    const int status = Driver().LusmarPayStatus();
    // Status 4 logs "Pay status:4 [успешно выполнен]".
    Log(QStringLiteral("Pay status:%1 [%2]").arg(status).arg(StatusCodeToStr(status)));
}

void TfmLusmar::LogResponse()
{
    Log(QStringLiteral("Processing response: ") + Driver().LusmarProcessingResponse());
}

void TfmLusmar::btnCreatePayDataClick()
{
    const TButtonsDisabled frame(this);
    Log(QStringLiteral("CREATE PAY DATA"));
    // The IDs and the QR are cleared before the command, so a failed Check leaves nothing from an
    // earlier payment.
    edtServerPaymentID->clear();
    edtClientPaymentID->clear();
    ClearQr();
    const QString amount = edtSum->text();
    TDriver &d = Driver();
    // The edit's text becomes Summ1 through GetSumm.
    d.setSumm1(GetSumm(amount, QStringLiteral("Summ1")));
    Check(d.LusmarCreatePayData());
    ShowPaymentIDs();
    // The barcode text that the command leaves on the driver is drawn as the QR, together with the
    // typed amount.
    DrawQr(d.BarCode(), amount);
    LogResponse();
}

void TfmLusmar::btnCreatePayDataByLinkClick()
{
    const TButtonsDisabled frame(this);
    Log(QStringLiteral("CREATE PAY DATA BY CODE"));
    edtServerPaymentID->clear();
    edtClientPaymentID->clear();
    ClearQr();
    TDriver &d = Driver();
    // The link in the edit goes to the driver before the command uses it.
    d.setLusmarCashRegisterCode(edtCashRegisterCode->text());
    const QString amount = edtSum->text();
    const Currency summ = GetSumm(amount, QStringLiteral("Summ1"));
    // The QR of the link is drawn before the command runs, so it shows even when the command
    // fails.
    DrawQr(edtCashRegisterCode->text(), amount);
    d.setSumm1(summ);
    Check(d.LusmarCreatePayDataByCode());
    ShowPaymentIDs();
    LogResponse();
}

void TfmLusmar::btnCheckStatusClick()
{
    const TButtonsDisabled frame(this);
    Log(QStringLiteral("STATUS"));
    TDriver &d = Driver();
    Check(d.LusmarGetPayStatus());
    LogStatus();
    // The final flag is logged as "True" or "False".
    Log(QStringLiteral("Is status final: ") + (d.LusmarIsStatusFinal() ? QStringLiteral("True") : QStringLiteral("False")));
    LogResponse();
}

void TfmLusmar::btnCancelClick()
{
    const TButtonsDisabled frame(this);
    Log(QStringLiteral("CANCEL"));
    Check(Driver().LusmarCancel());
    LogStatus();
    // The cancel's line has its own spelling.
    Log(QStringLiteral("Processing respnose: ") + Driver().LusmarProcessingResponse());
}

void TfmLusmar::btnRefundClick()
{
    const TButtonsDisabled frame(this);
    Log(QStringLiteral("REFUND"));
    TDriver &d = Driver();
    // The refund uses whatever server ID is in the edit: the one filled by the last create, or one
    // typed by hand.
    d.setLusmarServerPaymentID(edtServerPaymentID->text());
    d.setSumm1(GetSumm(edtSum->text(), QStringLiteral("Summ1")));
    Check(d.LusmarRefund());
    LogStatus();
    LogResponse();
}

void TfmLusmar::btnCreateCashRegisterCodeClick()
{
    const TButtonsDisabled frame(this);
    edtCashRegisterCode->clear();
    TDriver &d = Driver();
    Check(d.LusmarCreateCashRegisterCode());
    // The link is drawn with no amount, so a print takes the sum edit's text at print time.
    DrawQr(d.LusmarCashRegisterCode());
    edtCashRegisterCode->setText(d.LusmarCashRegisterCode());
    // SaveParams runs once the new link is on the driver.
    d.SaveParams();
    LogResponse();
}

void TfmLusmar::btnShowLinkClick()
{
    // An empty edit leaves the current QR unchanged.
    DrawQr(edtCashRegisterCode->text());
}

// Messages run between the commands, so that the window answers; its close ends the print.
void TfmLusmar::btnPrintQRClick()
{
    // With no QR drawn, nothing is printed.
    if (FQRCode.isEmpty())
        return;
    TPageLoop loop(this);
    TDriver &d = Driver();
    const QString savedBarCode = d.BarCode();
    // The driver's BarCode is restored on every exit, Check's exceptions included, so the QR text
    // does not stay behind for other pages.
    auto restore = qScopeGuard([&d, savedBarCode] { d.setBarCode(savedBarCode); });
    // The amount kept with the QR wins; a QR drawn without one prints the sum edit's current text.
    const QString amount = FQRAmount.isEmpty() ? edtSum->text() : FQRAmount;
    d.setBarCode(FQRCode);
    // The barcode kind, start block 0, the five parameters and alignment 0 are fixed for this
    // print.
    d.setBarcodeType(3);
    d.setBarcodeStartBlockNumber(0);
    d.setBarcodeParameter1(0);
    d.setBarcodeParameter2(0);
    d.setBarcodeParameter3(7);
    d.setBarcodeParameter4(0);
    d.setBarcodeParameter5(1);
    d.setBarcodeAlignment(0);
    Check(d.LoadAndPrint2DBarcode());
    loop.Step();
    Check(d.WaitForPrinting());
    loop.Step();
    // A line of one space separates the QR from the amount line.
    d.setStringForPrinting(QStringLiteral(" "));
    Check(d.PrintString());
    loop.Step();
    Check(d.WaitForPrinting());
    loop.Step();
    // GetPrintWidth leaves the driver's font type at 1.
    const int width = GetPrintWidth();
    loop.Step();
    // The amount line is centred to the characters per line that GetPrintWidth returns.
    d.setStringForPrinting(GetCenterAlignedString(tr("Сумма к оплате: ") + amount + tr("руб."), width));
    Check(d.PrintString());
    loop.Step();
    Check(d.WaitForPrinting());
    loop.Step();
    // Fourteen lines are fed after the amount.
    d.setStringQuantity(14);
    Check(d.FeedDocument());
}

} // namespace tessarin
