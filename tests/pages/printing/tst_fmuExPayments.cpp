// The extended payment dialogs: parsing on "OK", the sums as last parsed, the edit that holds sum 16, and
// the texts kept in the settings under the form's name between runs.
#include "TestEnvironment.h"
#include "fmuExpayments.h"
#include "fmuExpayments2.h"
#include "untPages.h"
#include "untUtil.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using namespace tessarin;
using Tambrel::Currency;

class tst_fmuExPayments : public QObject
{
    Q_OBJECT

private:
    QStringList errors;

    static void clickOk(QWidget *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click(); }

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        OpenParamsKey()->clear();
        errors.clear();
        SetErrorHandler([this](const QString &message) { errors.append(message); });
    }

    void cleanup() { SetErrorHandler(nullptr); }

    void layoutOfBothDialogs()
    {
        TfmExPayments2 d2;
        TfmExPayments d;
        QCOMPARE(d2.windowTitle(), QStringLiteral("Доп. типы оплаты"));
        QCOMPARE(d2.objectName(), QStringLiteral("fmExPayments2"));
        QCOMPARE(d.objectName(), QStringLiteral("fmExPayments"));
        QCOMPARE(d2.findChildren<QLineEdit *>().size(), 12);
        QCOMPARE(d.findChildren<QLineEdit *>().size(), 11);
        // Sum 16 lives in edtSumm17; there is no edtSumm16.
        QVERIFY(!d2.findChild<QLineEdit *>(QStringLiteral("edtSumm16")));
        QCOMPARE(d2.SummEdit(16)->objectName(), QStringLiteral("edtSumm17"));
        QCOMPARE(d.SummEdit(3)->objectName(), QStringLiteral("edtSumm3"));
        QCOMPARE(d.SummEdit(13)->maxLength(), 16);
        QCOMPARE(d.SummEdit(13)->text(), QStringLiteral("0"));
        QCOMPARE(d.Summ(2), Currency()); // outside the dialog's range
    }

    void okParsesCommaAndPoint()
    {
        TfmExPayments2 d;
        d.open();
        d.SummEdit(7)->setText(QStringLiteral("12,5"));
        d.SummEdit(16)->setText(QStringLiteral("3.25"));
        clickOk(&d);
        QVERIFY(errors.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        QCOMPARE(d.Summ(7), Currency::fromDouble(12.5));
        QCOMPARE(d.Summ(16), Currency::fromDouble(3.25));
    }

    // A bad text stops the parse at that sum: the ones before it are updated, the dialog stays open.
    void badTextOnOk()
    {
        TfmExPayments d;
        d.open();
        d.SummEdit(3)->setText(QStringLiteral("1"));
        d.SummEdit(4)->setText(QStringLiteral("x"));
        d.SummEdit(5)->setText(QStringLiteral("2"));
        clickOk(&d);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("\"Summ4\"")), qPrintable(errors.first()));
        QVERIFY(d.isVisible());
        QCOMPARE(d.Summ(3), Currency::fromUnits(1));
        QCOMPARE(d.Summ(5), Currency());
        d.SummEdit(4)->setText(QStringLiteral("4"));
        clickOk(&d);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.Summ(5), Currency::fromUnits(2));
    }

    // Closing without "OK" keeps the sum parsed last; the text typed is kept for the next run.
    void textsKeptBetweenRuns()
    {
        {
            TfmExPayments2 d;
            d.open();
            d.SummEdit(8)->setText(QStringLiteral("9"));
            d.SummEdit(16)->setText(QStringLiteral("1,5"));
            d.close();
            QCOMPARE(d.Summ(8), Currency());
        }
        QCOMPARE(OpenParamsKey()->value(QStringLiteral("fmExPayments2.edtSumm8")).toString(), QStringLiteral("9"));
        TfmExPayments2 next;
        QCOMPARE(next.SummEdit(8)->text(), QStringLiteral("9"));
        QCOMPARE(next.Summ(8), Currency::fromUnits(9));
        QCOMPARE(next.Summ(16), Currency::fromDouble(1.5));
        QVERIFY(errors.isEmpty());
    }

    // A stored text that is no amount is reported once at creation; every sum then holds 0.
    void storedBadTextAtStart()
    {
        {
            const std::unique_ptr<QSettings> s = OpenParamsKey();
            s->setValue(QStringLiteral("fmExPayments.edtSumm3"), QStringLiteral("abc"));
            s->setValue(QStringLiteral("fmExPayments.edtSumm4"), QStringLiteral("5"));
        }
        TfmExPayments d;
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("\"Summ3\"")), qPrintable(errors.first()));
        QCOMPARE(d.SummEdit(3)->text(), QStringLiteral("abc"));
        QCOMPARE(d.SummEdit(4)->text(), QStringLiteral("5"));
        QCOMPARE(d.Summ(4), Currency());
    }
};

QTEST_MAIN(tst_fmuExPayments)
#include "tst_fmuExPayments.moc"
