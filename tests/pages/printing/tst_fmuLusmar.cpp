// The payment-gateway page: payments created, checked, cancelled and refunded on the simulated gateway with
// the log they write; the QR code drawn on the page decoded back (it must read as the payment's payload, as a
// phone's reader would); the print path's exact calls with the amount of the payment the QR code belongs to.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include "PrintingTestSupport.h"
#include "Prompts.h"
#include "QRCodeImage.h"
#include "fmuLusmar.h"
#include "sim/SimHandlers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using namespace PrintingTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

struct Decoded
{
    QString text;
    QString ecLevel;
};

Decoded decode(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return {};
    return {QString::fromStdString(result.text()), QString::fromStdString(result.ecLevel())};
}

// A register whose font 1 reports no character width.
std::shared_ptr<SimDevice> placeFontWithoutWidth()
{
    static const Tambrel::Sim::ModelDef model = [] {
        Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
        for (Tambrel::Sim::FontDef &f : m.fonts)
            if (f.number == 1)
                f.charWidth = 0;
        return m;
    }();
    auto device = std::make_shared<SimDevice>(model);
    SimWorld::instance().placeSerial(1, 6, device);
    Driver().Disconnect();
    return device;
}

} // namespace

class tst_fmuLusmar : public QObject, public PageFixture<TfmLusmar>
{
    Q_OBJECT

private:
    QLineEdit *edit(const char *name) { return control<QLineEdit>(page.get(), name); }
    QWidget *box() { return control<QWidget>(page.get(), "pbQr"); }
    QStringList log() { return memoLines(page.get(), "memResult"); }
    // What the box shows now, painted afresh.
    QImage shown() { return box()->grab().toImage(); }

    void createPayment()
    {
        click(page.get(), "btnCreatePayData");
        QVERIFY(!page->QRCode().isEmpty());
        Driver().clearJournal();
        control<QPlainTextEdit>(page.get(), "memResult")->clear();
    }

    QString payload() const { return dev->lusmar.payments.last().payload; }

private Q_SLOTS:
    void init()
    {
        makePage();
        page->resize(900, 600);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    void cleanup() { closePage(); }

    void statusTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const char *texts[] = {"новый", "создан в процессинге", "в процессе выполнения в процессинге",
                               "успешно выполнен", "ошибка", "отменен", "частично возвращен", "возвращен полностью",
                               "в процессе возврата"};
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%d", i + 1) << i + 1 << QString::fromUtf8(texts[i]);
        QTest::newRow("0") << 0 << "Неизвестный";
        QTest::newRow("10") << 10 << "Неизвестный";
    }
    void statusTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(StatusCodeToStr(code), text);
    }

    void centring()
    {
        QCOMPARE(GetCenterAlignedString(QStringLiteral("abcd"), 9), QStringLiteral("  abcd"));
        QCOMPARE(GetCenterAlignedString(QStringLiteral("abcd"), 4), QStringLiteral("abcd"));
        QCOMPARE(GetCenterAlignedString(QStringLiteral("abcd"), 3), QStringLiteral("abcd"));
    }

    // The symbol at the box's shorter side, in the top-left corner.
    void qrGeometry_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("target");
        QTest::newRow("wide box") << QSize(200, 150) << QSize(33, 33) << QRect(0, 0, 150, 150);
        QTest::newRow("tall box") << QSize(150, 200) << QSize(33, 33) << QRect(0, 0, 150, 150);
        QTest::newRow("square box") << QSize(100, 100) << QSize(29, 29) << QRect(0, 0, 100, 100);
        QTest::newRow("no picture") << QSize(200, 150) << QSize(0, 0) << QRect();
    }
    void qrGeometry()
    {
        QFETCH(QSize, box);
        QFETCH(QSize, picture);
        QFETCH(QRect, target);
        QCOMPARE(TQrPaintBox::TargetRect(box, picture), target);
    }

    // One pixel per module with a quiet zone of 2; level L; a phone reads the text back.
    void qrSymbol()
    {
        const QString text = QStringLiteral("https://pay.lusmar.test/qr/SP0000000001?sum=10.50");
        const QImage image = QRCodeImage(text, 2);
        QCOMPARE(image.width(), image.height());
        QCOMPARE((image.width() - 4 - 17) % 4, 0); // 17 + 4·version modules, plus the quiet zone
        for (int i = 0; i < image.width(); ++i) {
            QCOMPARE(image.pixel(i, 0) & 0xFFFFFF, 0xFFFFFFu);
            QCOMPARE(image.pixel(1, i) & 0xFFFFFF, 0xFFFFFFu);
        }
        QCOMPARE(image.pixel(2, 2) & 0xFFFFFF, 0u); // the finder pattern's corner
        const Decoded scaled = decode(image.scaled(image.size() * 6));
        QCOMPARE(scaled.text, text);
        QCOMPARE(scaled.ecLevel, QStringLiteral("L"));
        // Text of the register's own language reads back too.
        QCOMPARE(decode(QRCodeImage(QStringLiteral("Оплата заказа №5"), 2).scaled(200, 200)).text,
                 QStringLiteral("Оплата заказа №5"));
        QVERIFY(QRCodeImage(QString()).isNull());
    }

    // The encoder takes the modes that hold a text best: the largest text of version 1 (21 modules) at level L
    // is 41 digits, 25 upper-case letters and signs, or 17 bytes; one more character takes version 2 (25).
    // A mixed text packs its digits densely too, and every symbol reads back.
    void qrModes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modules");
        QTest::newRow("41 digits") << QString(41, '7') << 21;
        QTest::newRow("42 digits") << QString(42, '7') << 25;
        QTest::newRow("25 alphanumeric") << QStringLiteral("HTTPS://PAY.TEST/$%*+-./:") << 21;
        QTest::newRow("26 alphanumeric") << QStringLiteral("HTTPS://PAY.TEST/$%*+-./:A") << 25;
        QTest::newRow("17 bytes") << QStringLiteral("https://pay.test/") << 21;
        QTest::newRow("18 bytes") << QStringLiteral("https://pay.test/q") << 25;
        QTest::newRow("bytes and a long number") << QStringLiteral("sum=") + QString(20, '5') << 21;
    }
    void qrModes()
    {
        QFETCH(QString, text);
        QFETCH(int, modules);
        const QImage image = QRCodeImage(text, 2);
        QCOMPARE(image.width(), modules + 4);
        QCOMPARE(decode(image.scaled(image.size() * 8)).text, text);
    }

    void createPaymentDrawsItsQRCode()
    {
        StatusPanel panel;
        click(page.get(), "btnCreatePayData");
        QCOMPARE(journalWithAmounts(), QStringList{"Summ1=10.50 LusmarCreatePayData"});
        const auto &payment = dev->lusmar.payments.last();
        QCOMPARE(edit("edtServerPaymentID")->text(), payment.serverID);
        QCOMPARE(edit("edtClientPaymentID")->text(), payment.clientID);
        QVERIFY(payment.serverID != payment.clientID);
        QCOMPARE(page->QRCode(), payment.payload);
        QCOMPARE(log(), (QStringList{"CREATE PAY DATA", "Processing response: " + Driver().LusmarProcessingResponse()}));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));

        QCOMPARE(decode(shown()).text, payment.payload);
        // Any later repaint shows it again, at another size too: a box of 200 by 150 holds the symbol in
        // its left 150 pixels.
        TQrPaintBox other;
        other.SetPicture(static_cast<TQrPaintBox *>(box())->Picture());
        other.resize(200, 150);
        const QImage image = other.grab().toImage();
        QCOMPARE(image.size(), QSize(200, 150));
        QCOMPARE(decode(image).text, payment.payload);
        const int modules = other.Picture().width();
        const QRect symbol = TQrPaintBox::TargetRect(QSize(200, 150), other.Picture().size());
        QCOMPARE(symbol, QRect(0, 0, 150, 150));
        for (int y = 0; y < 150; y += 7)
            for (int x = 0; x < 150; x += 5) {
                const int mx = x * modules / 150, my = y * modules / 150;
                // Pixels well inside one module show that module's colour.
                if ((x * modules) % 150 > 20 && (x * modules) % 150 < 130 && (y * modules) % 150 > 20
                    && (y * modules) % 150 < 130)
                    QCOMPARE(image.pixel(x, y) & 0xFFFFFF, other.Picture().pixel(mx, my) & 0xFFFFFF);
            }
        for (int y = 0; y < 150; ++y)
            for (int x = 150; x < 200; ++x)
                QCOMPARE(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
    }

    // Payment, status checks up to the final one, a partial and a whole refund.
    void statusAndRefunds()
    {
        createPayment();
        const QString id = edit("edtServerPaymentID")->text();
        for (int i = 0; i < 3; ++i)
            click(page.get(), "btnCheckStatus");
        QStringList lines = log();
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.mid(0, 3), (QStringList{"STATUS", "Pay status:2 [создан в процессинге]", "Is status final: False"}));
        QVERIFY(lines.at(3).startsWith(QStringLiteral("Processing response: {")));
        QCOMPARE(lines.mid(8, 3), (QStringList{"STATUS", "Pay status:4 [успешно выполнен]", "Is status final: True"}));
        QCOMPARE(methods(), (QStringList{"LusmarGetPayStatus", "LusmarGetPayStatus", "LusmarGetPayStatus"}));

        control<QPlainTextEdit>(page.get(), "memResult")->clear();
        Driver().clearJournal();
        edit("edtSum")->setText(QStringLiteral("4,00"));
        click(page.get(), "btnRefund");
        QCOMPARE(journalWithAmounts(), QStringList{"LusmarServerPaymentID=" + id + " Summ1=4.00 LusmarRefund"});
        click(page.get(), "btnCheckStatus");
        edit("edtSum")->setText(QStringLiteral("6.50"));
        click(page.get(), "btnRefund");
        click(page.get(), "btnCheckStatus");
        lines = log();
        QCOMPARE(lines.at(0), QStringLiteral("REFUND"));
        QCOMPARE(lines.at(1), QStringLiteral("Pay status:9 [в процессе возврата]"));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("Processing response: ")));
        QCOMPARE(lines.at(4), QStringLiteral("Pay status:7 [частично возвращен]"));
        QCOMPARE(lines.last(), QStringLiteral("Processing response: ") + Driver().LusmarProcessingResponse());
        QVERIFY(lines.contains(QStringLiteral("Pay status:8 [возвращен полностью]")));

        // More than was paid: refused; the log keeps what was written.
        StatusPanel panel;
        click(page.get(), "btnRefund");
        QCOMPARE(panel.result, QStringLiteral("(115) Команда не поддерживается в данном режиме"));
        QCOMPARE(log().last(), QStringLiteral("REFUND"));
        // A refused status query logs no status of the query before.
        Driver().injectResult(Method::LusmarGetPayStatus, 0x33);
        click(page.get(), "btnCheckStatus");
        QCOMPARE(log().last(), QStringLiteral("STATUS"));
    }

    void cancel()
    {
        createPayment();
        click(page.get(), "btnCancel");
        QCOMPARE(log().mid(0, 2), (QStringList{"CANCEL", "Pay status:6 [отменен]"}));
        QCOMPARE(log().at(2), QStringLiteral("Processing respnose: ") + Driver().LusmarProcessingResponse());
        StatusPanel panel;
        click(page.get(), "btnCancel");
        QCOMPARE(panel.result, QStringLiteral("(115) Команда не поддерживается в данном режиме"));
        QCOMPARE(log().size(), 4);
    }

    void cashRegisterLink()
    {
        // No link made yet: the gateway refuses a payment on it.
        StatusPanel panel;
        edit("edtCashRegisterCode")->setText(QStringLiteral("nothing"));
        click(page.get(), "btnCreatePayDataByLink");
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));

        Driver().clearJournal();
        click(page.get(), "btnCreateCashRegisterCode");
        QCOMPARE(methods(), (QStringList{"LusmarCreateCashRegisterCode", "SaveParams"}));
        QVERIFY(log().last().startsWith(QStringLiteral("Processing response: ")));
        const QString link = dev->lusmar.cashRegisterCode;
        QCOMPARE(edit("edtCashRegisterCode")->text(), link);
        QCOMPARE(page->QRCode(), link);
        QCOMPARE(decode(shown()).text, link);

        Driver().clearJournal();
        click(page.get(), "btnCreatePayDataByLink");
        QCOMPARE(journalWithAmounts(), QStringList{"LusmarCashRegisterCode=" + link + " Summ1=10.50 LusmarCreatePayDataByCode"});
        QCOMPARE(edit("edtServerPaymentID")->text(), dev->lusmar.payments.last().serverID);
        QCOMPARE(log().mid(log().size() - 2, 1), QStringList{"CREATE PAY DATA BY CODE"});
        QCOMPARE(page->QRCode(), link);

        // Shown again from the field, without the driver.
        Driver().clearJournal();
        click(page.get(), "btnCreatePayData");
        click(page.get(), "btnShowLink");
        QCOMPARE(page->QRCode(), link);
        QCOMPARE(methods(), QStringList{"LusmarCreatePayData"});

        // An empty field has nothing to show: the QR code shown stays.
        edit("edtCashRegisterCode")->clear();
        click(page.get(), "btnShowLink");
        QCOMPARE(page->QRCode(), link);
        QCOMPARE(decode(shown()).text, link);
    }

    // The field follows the driver's link when the page is shown and writes it back when it is left; it is
    // not kept in the settings.
    void linkFieldFollowsTheDriver()
    {
        Driver().setLusmarCashRegisterCode(QStringLiteral("link-a"));
        page->UpdatePage();
        QCOMPARE(edit("edtCashRegisterCode")->text(), QStringLiteral("link-a"));
        edit("edtCashRegisterCode")->setText(QStringLiteral("link-b"));
        page->UpdateObject();
        QCOMPARE(Driver().LusmarCashRegisterCode(), QStringLiteral("link-b"));
        QCOMPARE(edit("edtCashRegisterCode")->property("Tag").toInt(), 1000);
    }

    void printQR()
    {
        createPayment();
        const QString qr = payload();
        Driver().setBarCode(QStringLiteral("kept"));
        Driver().clearJournal();
        // The amount typed afterwards is not the payment's.
        edit("edtSum")->setText(QStringLiteral("99.99"));
        const QString amountLine = QString(11, QLatin1Char(' ')) + QStringLiteral("Сумма к оплате: 10.50руб.");
        click(page.get(), "btnPrintQR");
        QCOMPARE(journalText(),
                 (QStringList{"BarCode=" + qr + " BarcodeType=3 BarcodeStartBlockNumber=0 BarcodeParameter1=0 "
                              "BarcodeParameter2=0 BarcodeParameter3=7 BarcodeParameter4=0 BarcodeParameter5=1 "
                              "BarcodeAlignment=0 LoadAndPrint2DBarcode",
                              "WaitForPrinting", "StringForPrinting=  PrintString", "WaitForPrinting",
                              "FontType=1 GetFontMetrics", "StringForPrinting=" + amountLine + " PrintString",
                              "WaitForPrinting", "StringQuantity=14 FeedDocument"}));
        QCOMPARE(Driver().BarCode(), QStringLiteral("kept"));
        QCOMPARE(dev->graphics.printed.last().data, Tambrel::textToAnsi(qr));
        QCOMPARE(dev->graphics.printed.last().barcodeType, 3);
        QVERIFY(dev->paper.contains(amountLine));
    }

    // Forty characters when the printer does not tell its width: its metrics fail, or its font reports no
    // character width (no division by zero).
    void printWidthWithoutMetrics_data()
    {
        QTest::addColumn<bool>("noCharWidth");
        QTest::newRow("metrics fail") << false;
        QTest::newRow("no character width") << true;
    }
    void printWidthWithoutMetrics()
    {
        QFETCH(bool, noCharWidth);
        if (noCharWidth)
            dev = placeFontWithoutWidth();
        createPayment();
        if (!noCharWidth) {
            // An earlier answer (font 2: 57 characters) does not stand in for the refused one.
            Driver().setFontType(2);
            QCOMPARE(Driver().GetFontMetrics(), 0);
            Driver().injectResult(Method::GetFontMetrics, 0x33);
        }
        QCOMPARE(page->GetPrintWidth(), 40);
        Driver().clearJournal();
        if (!noCharWidth)
            Driver().injectResult(Method::GetFontMetrics, 0x33);
        click(page.get(), "btnPrintQR");
        QVERIFY(journalText().contains(QStringLiteral("StringForPrinting=       Сумма к оплате: 10.50руб. PrintString")));
        QCOMPARE(methods().last(), QStringLiteral("FeedDocument"));
    }

    void printNothingBeforeAQRCode()
    {
        StatusPanel panel;
        click(page.get(), "btnPrintQR");
        QCOMPARE(panel.starts, 0);
        QVERIFY(methods().isEmpty());
    }

    // The print's commands, as far as a failure or the window's close ends it.
    static QStringList printUpTo(int calls)
    {
        return QStringList{"LoadAndPrint2DBarcode", "WaitForPrinting", "PrintString", "WaitForPrinting",
                           "GetFontMetrics", "PrintString", "WaitForPrinting", "FeedDocument"}
            .mid(0, calls);
    }

    // A failed step ends the print with its code; the driver's barcode text is put back all the same.
    void printFailure_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("calls");
        QTest::newRow("barcode") << int(Method::LoadAndPrint2DBarcode) << QList<int>{0x50} << 1;
        QTest::newRow("first wait") << int(Method::WaitForPrinting) << QList<int>{0x50} << 2;
        QTest::newRow("second wait") << int(Method::WaitForPrinting) << QList<int>{0, 0x50} << 4;
        QTest::newRow("blank line") << int(Method::PrintString) << QList<int>{0x50} << 3;
        QTest::newRow("amount line") << int(Method::PrintString) << QList<int>{0, 0x50} << 6;
        QTest::newRow("third wait") << int(Method::WaitForPrinting) << QList<int>{0, 0, 0x50} << 7;
    }
    void printFailure()
    {
        QFETCH(int, method);
        QFETCH(QList<int>, codes);
        QFETCH(int, calls);
        createPayment();
        Driver().setBarCode(QStringLiteral("kept"));
        Driver().clearJournal();
        StatusPanel panel;
        Driver().injectSequence(Method(method), codes);
        click(page.get(), "btnPrintQR");
        QCOMPARE(methods(), printUpTo(calls));
        QCOMPARE(Driver().BarCode(), QStringLiteral("kept"));
        QCOMPARE(panel.result, QStringLiteral("(80) Идет печать результатов выполнения предыдущей команды"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // Closing the window ends the print after the command in progress, whichever it is; the barcode text is
    // put back.
    void printEndsWithTheWindow_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("calls");
        QTest::newRow("symbol") << "LoadAndPrint2DBarcode" << 1 << 1;
        QTest::newRow("blank line") << "PrintString" << 1 << 3;
        QTest::newRow("second wait") << "WaitForPrinting" << 2 << 4;
        QTest::newRow("amount line") << "PrintString" << 2 << 6;
    }
    void printEndsWithTheWindow()
    {
        QFETCH(QString, method);
        QFETCH(int, count);
        QFETCH(int, calls);
        createPayment();
        page->show();
        Driver().setBarCode(QStringLiteral("kept"));
        Driver().clearJournal();
        {
            CloseWindowAfter close(page.get(), method, count);
            click(page.get(), "btnPrintQR");
        }
        QCOMPARE(methods(), printUpTo(calls));
        QCOMPARE(Driver().BarCode(), QStringLiteral("kept"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // A link the gateway refuses to make: the field is emptied, the QR code shown stays, nothing is saved.
    void failedLinkCreation()
    {
        createPayment();
        const QString qr = page->QRCode();
        edit("edtCashRegisterCode")->setText(QStringLiteral("link-x"));
        StatusPanel panel;
        Driver().injectResult(Method::LusmarCreateCashRegisterCode, 0x33);
        click(page.get(), "btnCreateCashRegisterCode");
        QCOMPARE(methods(), QStringList{"LusmarCreateCashRegisterCode"});
        QVERIFY(edit("edtCashRegisterCode")->text().isEmpty());
        QCOMPARE(page->QRCode(), qr);
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
    }

    // A new payment starts without the old QR code and payment numbers: after a failed creation nothing of the
    // earlier payment is shown or printed, and no processing answer is logged. (By the link, the link's own
    // QR code is drawn before the call.)
    void failedCreationClearsTheQRCode_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("qrCode");
        QTest::newRow("gateway refuses") << "gateway" << "btnCreatePayData" << QString();
        QTest::newRow("gateway refuses, by the link") << "gateway" << "btnCreatePayDataByLink" << "link-x";
        QTest::newRow("bad amount") << "amount" << "btnCreatePayData" << QString();
        QTest::newRow("bad amount, by the link") << "amount" << "btnCreatePayDataByLink" << QString();
    }
    void failedCreationClearsTheQRCode()
    {
        QFETCH(QString, fault);
        QFETCH(QString, button);
        QFETCH(QString, qrCode);
        createPayment();
        edit("edtCashRegisterCode")->setText(QStringLiteral("link-x"));
        ShownErrors errors;
        if (fault == QLatin1String("gateway"))
            Driver().injectResult(qrCode.isEmpty() ? Method::LusmarCreatePayData : Method::LusmarCreatePayDataByCode,
                                  0x33);
        else
            edit("edtSum")->setText(QStringLiteral("abc"));
        click(page.get(), qPrintable(button));
        QVERIFY(edit("edtServerPaymentID")->text().isEmpty());
        QVERIFY(edit("edtClientPaymentID")->text().isEmpty());
        QVERIFY(!log().last().startsWith(QStringLiteral("Processing response")));
        QCOMPARE(page->QRCode(), qrCode);
        if (!qrCode.isEmpty())
            return;
        QVERIFY(decode(shown()).text.isEmpty());
        if (fault == QLatin1String("amount")) {
            QCOMPARE(errors.messages.size(), 1);
            QVERIFY(errors.messages.first().contains(QStringLiteral("Summ1")));
            QVERIFY(methods().isEmpty());
        }
        Driver().clearJournal();
        click(page.get(), "btnPrintQR");
        QVERIFY(methods().isEmpty());
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_fmuLusmar t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fmuLusmar.moc"
