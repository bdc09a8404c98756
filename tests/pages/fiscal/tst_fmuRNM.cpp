// The registration-number page: the RNM as the registration authority forms it, the same as the wizard's
// check for the register's own INN and serial number, the serial read from the register, and inputs that
// are not digits.
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "RNMUtil.h"
#include "fmuRNM.h"
#include "sim/SimDevice.h"

#include <QLineEdit>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;

class tst_fmuRNM : public QObject, public PageFixture<TfmRNM>
{
    Q_OBJECT

private:
    QLineEdit *edit(const char *name) { return control<QLineEdit>(page.get(), name); }

private Q_SLOTS:
    void init() { openPage(); }
    void cleanup() { closePage(); }

    void generate_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("rnm");
        QTest::newRow("ones") << "1" << "1" << "1" << "0000000001008723";
        QTest::newRow("empty") << "" << "" << "" << "0000000000" + QString("%1").arg(CRCCITT16(QString(42, '0')), 6, 10, QChar('0'));
        QTest::newRow("check value 0") << "268618" << "" << "" << "0000268618000000";
        // The bench cuts a serial number of more than 20 characters (the wizard uses it whole: 0000000001056426).
        // Each part cut to its field, however it came.
        QTest::newRow("number of 11, INN of 13") << "12345678901" << "1234567890123" << "1"
                                                  << "1234567890" + QString("%1").arg(CRCCITT16(QStringLiteral("1234567890123456789012") + QString(19, '0') + "1"), 6, 10, QChar('0'));
        QTest::newRow("serial of 21") << "1" << "1" << "123456789012345678901" << "0000000001006521";
        QTest::newRow("maximum lengths") << "1234567890" << "123456789012" << "12345678901234567890"
                                         << "1234567890" + QString("%1").arg(CRCCITT16(QStringLiteral("123456789012345678901212345678901234567890")), 6, 10, QChar('0'));
    }
    void generate()
    {
        QFETCH(QString, number);
        QFETCH(QString, inn);
        QFETCH(QString, serial);
        QFETCH(QString, rnm);
        QCOMPARE(TfmRNM::GenerateRNM(number, inn, serial), rnm);
        QCOMPARE(TfmRNM::GenerateRNM(number, inn, serial), rnm); // the same again
    }

    // The register's serial number is read, and the generated RNM for its INN passes the wizard's check.
    void registerSerialAndTheWizardsCheck()
    {
        edit("edtNumber")->setText(QStringLiteral("7012345"));
        edit("edtINN")->setText(dev->inn);
        Driver().clearJournal();
        StatusPanel panel;
        click(page.get(), "btnGetSerial");
        QCOMPARE(methods(), QStringList{"ReadSerialNumber"});
        QCOMPARE(edit("edtSerial")->text(), dev->serialNumber);
        Driver().clearJournal();
        click(page.get(), "btnOpenDrawer");
        QCOMPARE(methods(), QStringList()); // computed here; the status panel still brackets it
        QCOMPARE(panel.stops, 2);
        const QString rnm = edit("edtRNM")->text();
        QCOMPARE(rnm.size(), 16);
        QVERIFY(rnm.startsWith(QStringLiteral("0007012345")));
        QVERIFY(orvelle::CheckRNM(rnm, dev->inn, dev->serialNumber));
        QCOMPARE(rnm, orvelle::MakeRNM(QStringLiteral("7012345"), dev->inn, dev->serialNumber));
    }

    void serialReadFails()
    {
        edit("edtSerial")->setText(QStringLiteral("42"));
        Driver().injectResult(Method::ReadSerialNumber, -1);
        StatusPanel panel;
        click(page.get(), "btnGetSerial");
        QCOMPARE(edit("edtSerial")->text(), QStringLiteral("42"));
        QCOMPARE(panel.result, QStringLiteral("(-1) Нет связи"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // A registration number is digits: a point is neither typed nor taken from elsewhere (settings, register).
    void onlyDigits()
    {
        QLineEdit *number = edit("edtNumber");
        number->setFocus();
        QTest::keyClicks(number, QStringLiteral("1.2a3"));
        QCOMPARE(number->text(), QStringLiteral("123"));
        QTest::keyClicks(number, QStringLiteral("45678901"));
        QCOMPARE(number->text(), QStringLiteral("1234567890"));
        edit("edtSerial")->setText(QStringLiteral("12.5"));
        edit("edtRNM")->setText(QStringLiteral("old"));
        ShownErrors errors;
        click(page.get(), "btnOpenDrawer");
        QCOMPARE(errors.messages, QStringList{"Поле \"Зав. Номер ККТ\" может содержать только цифры"});
        QCOMPARE(edit("edtRNM")->text(), QStringLiteral("old"));
        // A serial longer than the typing limit, as the register may report it, is shown whole.
        edit("edtSerial")->setText(QStringLiteral("123456789012345678901"));
        QCOMPARE(edit("edtSerial")->text().size(), 21);
        click(page.get(), "btnOpenDrawer");
        QCOMPARE(edit("edtRNM")->text(), TfmRNM::GenerateRNM(QStringLiteral("1234567890"), QString(),
                                                             QStringLiteral("12345678901234567890")));
    }

    // Each field stands beside its caption, and a text that is not digits is refused with that field's name.
    void eachFieldItsCaptionAndCheck_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("error");
        QTest::newRow("number") << "edtNumber" << "Номер ККТ (макс. 10 симв.):" << "Номер ККТ";
        QTest::newRow("INN") << "edtINN" << "ИНН (макс. 12 симв.):" << "ИНН";
        QTest::newRow("serial") << "edtSerial" << "Зав. Номер ККТ (макс 20 симв.):" << "Зав. Номер ККТ";
    }
    void eachFieldItsCaptionAndCheck()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, error);
        QCOMPARE(captionOf(page.get(), field.toLatin1().constData()), caption);
        QCOMPARE(captionOf(page.get(), "edtRNM"), QStringLiteral("РНМ:"));
        edit("edtNumber")->setText(QStringLiteral("7012345"));
        edit("edtINN")->setText(QStringLiteral("770123456789"));
        edit("edtSerial")->setText(QStringLiteral("0012345678"));
        edit(field.toLatin1().constData())->setText(QStringLiteral("12 5"));
        edit("edtRNM")->setText(QStringLiteral("old"));
        ShownErrors errors;
        click(page.get(), "btnOpenDrawer");
        QCOMPARE(errors.messages, QStringList{"Поле \"" + error + "\" может содержать только цифры"});
        QCOMPARE(edit("edtRNM")->text(), QStringLiteral("old"));
    }
};

QTEST_MAIN(tst_fmuRNM)
#include "tst_fmuRNM.moc"
