// The extended payment dialogs: parsing on "OK", the sums as last taken, the edit that holds sum 16, texts put
// back when the dialog is left without "OK", and the texts kept in the settings under the form's name.
#include "TestEnvironment.h"
#include "fmuExpayments.h"
#include "fmuExpayments2.h"
#include "Prompts.h"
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

    // A bad text is refused as a whole: the error names its field, the dialog stays open and no sum changes
    // (not even those before it); once every text is an amount, "OK" takes them all.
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
        QCOMPARE(d.Summ(3), Currency());
        QCOMPARE(d.Summ(5), Currency());
        QCOMPARE(d.SummEdit(4)->text(), QStringLiteral("x")); // kept for the user to mend
        d.SummEdit(4)->setText(QStringLiteral("4"));
        clickOk(&d);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.Summ(3), Currency::fromUnits(1));
        QCOMPARE(d.Summ(4), Currency::fromUnits(4));
        QCOMPARE(d.Summ(5), Currency::fromUnits(2));
    }

    // Escape, the close button, or "OK" refused and then Escape: the texts typed go, the dialog shows the
    // sums in force again, and that is what is kept for the next run.
    void dismissingPutsTheTextsBack_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("escape") << 0;
        QTest::newRow("close button") << 1;
        QTest::newRow("refused OK, then escape") << 2;
    }
    void dismissingPutsTheTextsBack()
    {
        QFETCH(int, way);
        {
            TfmExPayments2 d;
            d.open();
            d.SummEdit(6)->setText(QStringLiteral("6,06"));
            clickOk(&d);
            QCOMPARE(d.Summ(6), Currency::fromDouble(6.06));
            d.open();
            d.SummEdit(6)->setText(QStringLiteral("60"));
            d.SummEdit(16)->setText(way == 2 ? QStringLiteral("1,5x") : QStringLiteral("1,5"));
            if (way == 2)
                clickOk(&d);
            if (way == 1)
                d.close();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QCOMPARE(d.SummEdit(6)->text(), QStringLiteral("6,06"));
            QCOMPARE(d.SummEdit(16)->text(), QStringLiteral("0"));
            QCOMPARE(d.Summ(6), Currency::fromDouble(6.06));
            QCOMPARE(d.Summ(16), Currency());
        }
        QCOMPARE(OpenParamsKey()->value(QStringLiteral("fmExPayments2.edtSumm6")).toString(), QStringLiteral("6,06"));
        QCOMPARE(OpenParamsKey()->value(QStringLiteral("fmExPayments2.edtSumm17")).toString(), QStringLiteral("0"));
        TfmExPayments2 next;
        QCOMPARE(next.SummEdit(6)->text(), QStringLiteral("6,06"));
        QCOMPARE(next.Summ(6), Currency::fromDouble(6.06));
        QCOMPARE(errors.size(), way == 2 ? 1 : 0);
    }

    // A dialog that goes while it shows texts not taken by "OK" (the program closing) keeps the sums in force.
    void closedWhileEditing()
    {
        {
            TfmExPayments d;
            d.open();
            d.SummEdit(8)->setText(QStringLiteral("8,08"));
            clickOk(&d);
            d.open();
            d.SummEdit(8)->setText(QStringLiteral("80"));
            d.SummEdit(12)->setText(QStringLiteral("12"));
        }
        QCOMPARE(OpenParamsKey()->value(QStringLiteral("fmExPayments.edtSumm8")).toString(), QStringLiteral("8,08"));
        QCOMPARE(OpenParamsKey()->value(QStringLiteral("fmExPayments.edtSumm12")).toString(), QStringLiteral("0"));
        QVERIFY(errors.isEmpty());
    }

    // The modal show through the prompts: a dialog left any way but "OK" shows the sums in force after it.
    void showModalThroughThePrompts()
    {
        TfmExPayments d;
        TTestPrompts prompts;
        prompts.dialogs = {
            [](QDialog &dialog) {
                static_cast<TfmExPayments &>(dialog).SummEdit(9)->setText(QStringLiteral("9"));
                return int(QDialog::Rejected);
            },
            [](QDialog &dialog) {
                static_cast<TfmExPayments &>(dialog).SummEdit(9)->setText(QStringLiteral("9,99"));
                static_cast<TfmExPayments &>(dialog).SummEdit(13)->setText(QStringLiteral("13,13"));
                clickOk(&dialog);
                return dialog.result();
            },
        };
        QCOMPARE(d.ShowModal(), int(QDialog::Rejected));
        QCOMPARE(d.SummEdit(9)->text(), QStringLiteral("0"));
        QCOMPARE(d.Summ(9), Currency());
        QCOMPARE(d.ShowModal(), int(QDialog::Accepted));
        QCOMPARE(d.SummEdit(9)->text(), QStringLiteral("9,99"));
        QCOMPARE(d.Summ(9), Currency::fromDouble(9.99));
        // The last sum of the range is kept as the others.
        QCOMPARE(d.SummEdit(13)->text(), QStringLiteral("13,13"));
        QCOMPARE(d.Summ(13), Currency::fromDouble(13.13));
        QCOMPARE(prompts.log, QStringList({QStringLiteral("Dialog: fmExPayments"), QStringLiteral("Dialog: fmExPayments")}));
    }

    // A stored text that is no amount is reported once at creation and replaced by the sum in force (0); the
    // other stored texts are taken.
    void storedBadTextAtStart()
    {
        {
            const std::unique_ptr<QSettings> s = OpenParamsKey();
            s->setValue(QStringLiteral("fmExPayments.edtSumm3"), QStringLiteral("abc"));
            s->setValue(QStringLiteral("fmExPayments.edtSumm4"), QStringLiteral("5"));
            s->setValue(QStringLiteral("fmExPayments.edtSumm7"), QStringLiteral("7x"));
            s->setValue(QStringLiteral("fmExPayments.edtSumm13"), QStringLiteral("13,5"));
        }
        TfmExPayments d;
        // Two bad texts: the first is the one named; both are replaced.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("\"Summ3\"")), qPrintable(errors.first()));
        QCOMPARE(d.SummEdit(3)->text(), QStringLiteral("0"));
        QCOMPARE(d.Summ(3), Currency());
        QCOMPARE(d.SummEdit(7)->text(), QStringLiteral("0"));
        QCOMPARE(d.SummEdit(4)->text(), QStringLiteral("5"));
        QCOMPARE(d.Summ(4), Currency::fromUnits(5));
        QCOMPARE(d.Summ(13), Currency::fromDouble(13.5));
    }
};

QTEST_MAIN(tst_fmuExPayments)
#include "tst_fmuExPayments.moc"
