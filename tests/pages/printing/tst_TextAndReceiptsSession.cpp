// The text printing and receipt pages inside the real main window with the program's group table, as a
// newcomer uses them on the simulated register: a memo printed and the buffer read back, a legacy receipt
// with a discount and the extended closing, a correction receipt, a receipt with its attributes and an
// item code; the status panel after each step.
#include "GroupTable.h"
#include "PageTestSupport.h"
#include "fmuExpayments.h"
#include "fmuExpayments2.h"
#include "fmuFNCheckAttributes.h"
#include "fmuFNKTN.h"
#include "fmuFNOperation.h"
#include "fmuFNOperation2.h"
#include "fmuFNTag.h"
#include "fmuMain.h"
#include "fmuPrintAttribute.h"
#include "fmuPrintBuffer.h"
#include "fmuPrintHeader.h"
#include "fmuPrintOperations.h"
#include "fmuPrintText.h"
#include "fmuReceipt.h"
#include "sim/SimDevice.h"
#include "untUtil.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;

class tst_TextAndReceiptsSession : public QObject
{
    Q_OBJECT

    template<class T>
    static T *page(TfmMain &w)
    {
        T *p = w.Pages()->PageByClass<T>();
        if (!p)
            qFatal("page %s is not in the group table", T::staticMetaObject.className());
        return p;
    }

    template<class T>
    static int position(TfmMain &w)
    {
        return w.Pages()->GetItemIndex(page<T>(w));
    }

private Q_SLOTS:
    void init()
    {
        freshDriver();
        OpenParamsKey()->clear();
        SetErrorHandler([](const QString &message) { QFAIL(qPrintable(message)); });
    }
    void cleanup()
    {
        SetErrorHandler(nullptr);
        FreeDriver();
    }

    void newcomerSession()
    {
        TfmMain w(GroupTable());
        TfmExPayments2 dialog2;
        TfmExPayments dialog;
        fmExPayments2 = &dialog2;
        fmExPayments = &dialog;
        const auto reset = qScopeGuard([] {
            fmExPayments2 = nullptr;
            fmExPayments = nullptr;
        });
        w.show();
        auto dev = Tambrel::Sim::SimWorld::instance().defaultDevice();
        const QString ok = QStringLiteral("(0) Ошибок нет");

        // The pages stand in their groups in tab order.
        QVERIFY(position<TfmPrintText>(w) + 1 == position<TfmPrintHeader>(w));
        QVERIFY(position<TfmPrintHeader>(w) + 1 == position<TfmPrintAttribute>(w));
        QVERIFY(position<TfmPrintAttribute>(w) + 1 == position<TfmPrintBuffer>(w));
        QVERIFY(position<TfmPrintBuffer>(w) + 1 == position<TfmPrintOperations>(w));
        QVERIFY(position<TfmFNOperation>(w) + 1 == position<TfmFNCheckAttributes>(w));
        QVERIFY(position<TfmFNCheckAttributes>(w) + 1 == position<TfmFNTag>(w));
        QVERIFY(position<TfmFNTag>(w) + 1 == position<TfmFNOperation2>(w));
        QVERIFY(position<TfmFNOperation2>(w) < position<TfmFNKTN>(w));
        QVERIFY(page<TfmReceipt>(w));

        // A memo printed, the buffer read back.
        w.ListBox->setCurrentRow(5);
        auto *text = page<TfmPrintText>(w);
        QVERIFY(text->isVisible());
        control<QPlainTextEdit>(text, "Memo")->setPlainText(QStringLiteral("Первая строка\nВторая строка"));
        click(text, "btnPrint");
        QCOMPARE(w.edtResult->text(), ok);
        auto *buffer = page<TfmPrintBuffer>(w);
        control<QComboBox>(buffer, "cbPrintBufferFormat")->setCurrentIndex(1);
        click(buffer, "btnReadPrintBuffer");
        QCOMPARE(w.edtResult->text(), ok);
        const QStringList listed = memoLines(buffer);
        QCOMPARE(listed.size(), dev->paper.size());
        QVERIFY(listed.last().endsWith(QStringLiteral(": Вторая строка")));

        // A legacy receipt with a discount and the extended closing.
        w.ListBox->setCurrentRow(3);
        auto *receipt = page<TfmReceipt>(w);
        QVERIFY(receipt->isVisible());
        click(receipt, "btnSale");
        QCOMPARE(w.edtResult->text(), ok);
        control<QLineEdit>(receipt, "edtSumm1")->setText(QStringLiteral("10"));
        click(receipt, "btnDiscount");
        QCOMPARE(w.edtResult->text(), ok);
        control<QLineEdit>(receipt, "edtSumm1")->setText(QStringLiteral("100"));
        click(receipt, "btnCloseCheckEx");
        QCOMPARE(w.edtResult->text(), ok);
        QCOMPARE(dev->fn.documents.last().summ, Tambrel::Currency::fromUnits(90));

        // A correction receipt with its basis.
        w.ListBox->setCurrentRow(2);
        auto *correction = page<TfmFNOperation2>(w);
        click(correction, "btnCorrectionReceiptWithTags");
        QCOMPARE(w.edtResult->text(), ok);
        QCOMPARE(memoLines(correction, "Memo").size(), 3);

        // A receipt with a position, its attributes and an item code, then closed.
        auto *operations = page<TfmFNOperation>(w);
        click(operations, "btnOpenCheck");
        click(operations, "btnFNOperation");
        QCOMPARE(w.edtResult->text(), ok);
        auto *attributes = page<TfmFNCheckAttributes>(w);
        click(attributes, "btnFnSendCustomerEmail");
        QCOMPARE(w.edtResult->text(), ok);
        control<QLineEdit>(attributes, "edtCashlessSumm")->setText(QStringLiteral("100"));
        control<QLineEdit>(attributes, "edtCashlessPaymentSign")->setText(QStringLiteral("1"));
        click(attributes, "btnSendCashlessPaymentInfo");
        QCOMPARE(w.edtResult->text(), ok);
        auto *itemCode = page<TfmFNKTN>(w);
        auto *types = control<QComboBox>(itemCode, "cbMarkingType");
        types->setCurrentIndex(types->findData(17677));
        control<QPlainTextEdit>(itemCode, "memBarcode")->setPlainText(QStringLiteral("4601234567893"));
        click(itemCode, "btnFNSendItemCodeData");
        QCOMPARE(w.edtResult->text(), ok);
        control<QLineEdit>(operations, "edtSumm1")->setText(QStringLiteral("100"));
        click(operations, "btnFNCloseCheckEx");
        QCOMPARE(w.edtResult->text(), ok);
        QVERIFY(!dev->receipt.open);

        // A refused step shows its code.
        click(operations, "btnSubtotal");
        QCOMPARE(w.edtResult->text(), QStringLiteral("(115) Команда не поддерживается в данном режиме"));
    }
};

QTEST_MAIN(tst_TextAndReceiptsSession)
#include "tst_TextAndReceiptsSession.moc"
