// The wizard's small helpers: integer and port input, page class references, INN check, version comparison,
// FFD and reason texts.
#include "Exceptions.h"
#include "PageClass.h"
#include "untConvert.h"
#include "untUtils.h"

#include <QTest>

using namespace orvelle;

// QtTest data-driven cases: each *_data slot builds a row table that the slot of the same name
// reads through QFETCH, running once per row.
class TestWizardUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows with valid false must raise tessarin::Exception, and their value column is only a
    // placeholder 0. The rows cover one past the int maximum (2147483648) and control characters
    // placed before, inside or after the digits, all of which must be refused rather than trimmed
    // or cut off.
    void strToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("number") << "7778" << true << 7778;
        QTest::newRow("negative") << "-30" << true << -30;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("letters") << "12a" << false << 0;
        QTest::newRow("beyond an int") << "2147483648" << false << 0;
        // QChar(0) is appended to a QString so the NUL stays inside the text; in a plain C string
        // literal it would end the string there.
        QTest::newRow("NUL then more") << QStringLiteral("12") + QChar(0) + QStringLiteral(" 99") << false << 0;
        QTest::newRow("ending in NUL") << QStringLiteral("12") + QChar(0) << false << 0;
        QTest::newRow("tab before") << "\t12" << false << 0;
        QTest::newRow("line end after") << "12\r\n" << false << 0;
        // The literal is split in two because a hex escape takes every hex digit that follows it:
        // "\x1B2" would be read as the single escape \x1B2, not ESC followed by 2.
        QTest::newRow("escape inside") << "1\x1B" "2" << false << 0;
        QTest::newRow("C1 control") << QStringLiteral("12") + QChar(0x85) << false << 0;
    }
    // Each path checks the row. A return must equal value and come from a valid row. An exception
    // must come from an invalid row and carry the exact message with the input quoted.
    void strToInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        try {
            QCOMPARE(StrToInt(text), value);
            QVERIFY2(valid, "no error for a text that is no integer");
        } catch (const tessarin::Exception &e) {
            QVERIFY2(!valid, qPrintable(e.message()));
            // The message embeds the whole input, control characters included, so arg(text) must
            // reproduce it character for character.
            QCOMPARE(e.message(), QStringLiteral("'%1' - недопустимое целое значение").arg(text));
        }
    }

    // A TCP port is 1 to 65535; a number outside is refused with the number, a text that is none as by StrToInt.
    void strToPort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // empty: accepted
        // The range message is filled with the parsed number, so the -1 and 65536 rows show that
        // number, not the raw text.
        const QString range = QStringLiteral("Недопустимый номер порта: %1 (допустимо от 1 до 65535)");
        QTest::newRow("1") << "1" << QString();
        QTest::newRow("65535") << "65535" << QString();
        QTest::newRow("0") << "0" << range.arg(0);
        QTest::newRow("-1") << "-1" << range.arg(-1);
        QTest::newRow("65536") << "65536" << range.arg(65536);
        QTest::newRow("70000") << "70000" << range.arg(70000);
        // A text that is not a number fails in the integer parse before any range check, so it
        // gets StrToInt's message and not the port one.
        QTest::newRow("letters") << "77x" << QStringLiteral("'77x' - недопустимое целое значение");
    }
    void strToPort()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        // raised stays empty when nothing is thrown. Comparing it with the row's error therefore
        // checks acceptance for empty rows and the exact text for the others.
        QString raised;
        int port = 0;
        try {
            port = StrToPort(text);
        } catch (const tessarin::Exception &e) {
            raised = e.message();
        }
        QCOMPARE(raised, error);
        // Only accepted rows compare the port. text.toInt() gives the expected value because these
        // rows are plain decimals.
        if (error.isEmpty())
            QCOMPARE(port, text.toInt());
    }

    // No page (the wizard before its first page) matches no page class, and no page class matches no page.
    void pageClassMatchesNoMissingPage()
    {
        QVERIFY(!TPageClass("TfmSelectWorkType").matches(nullptr));
        QVERIFY(!TPageClass().matches(nullptr));
        QObject page;
        QVERIFY(!TPageClass().matches(&page));
    }

    void checkINN_data()
    {
        QTest::addColumn<QString>("inn");
        QTest::addColumn<bool>("valid");
        QTest::newRow("10 digits, check digit 4") << "1234567894" << true;
        QTest::newRow("10 digits, wrong check digit") << "1234567895" << false;
        QTest::newRow("10 digits, organisation") << "7707083893" << true;
        // When the sum mod 11 is 10, the check digit is 0. So ...40 must pass and ...41 must fail.
        QTest::newRow("10 digits, sum mod 11 is 10 gives 0") << "0000000040" << true;
        QTest::newRow("10 digits, sum mod 11 is 10, not 1") << "0000000041" << false;
        QTest::newRow("12 digits") << "500100732259" << true;
        QTest::newRow("12 digits, 11th wrong") << "500100732269" << false;
        QTest::newRow("12 digits, 12th wrong") << "500100732258" << false;
        QTest::newRow("all zeros 12") << "000000000000" << true;
        QTest::newRow("9 digits") << "123456789" << false;
        QTest::newRow("11 digits") << "12345678901" << false;
        QTest::newRow("13 digits") << "5001007322590" << false;
        QTest::newRow("empty") << "" << false;
    }
    // Every row here is digits only, and on these rows CheckINN and IsValidINN must agree. They
    // part only on non-digits, which the conversion-error test covers.
    void checkINN()
    {
        QFETCH(QString, inn);
        QFETCH(bool, valid);
        QCOMPARE(CheckINN(inn), valid);
        QCOMPARE(IsValidINN(inn), valid);
    }

    // The first argument is the 1-based position of the digit being computed, and the text must
    // hold the digits before it. For example, position 10 with "123456789" gives 4, the last digit
    // of 1234567894. The result is -1 when the position is outside 2 to 12 or the text is shorter
    // than position minus one.
    void checkDigitsOverTheirPrefix()
    {
        QCOMPARE(GetINNCheckDigit(10, QStringLiteral("123456789")), 4);
        QCOMPARE(GetINNCheckDigit(11, QStringLiteral("5001007322")), 5);
        QCOMPARE(GetINNCheckDigit(12, QStringLiteral("50010073225")), 9);
        // The shortest prefix has a digit of its own; a length out of range or a text too short for it has none.
        QCOMPARE(GetINNCheckDigit(2, QStringLiteral("7")), 1);
        QCOMPARE(GetINNCheckDigit(1, QStringLiteral("123")), -1);
        QCOMPARE(GetINNCheckDigit(13, QStringLiteral("123456789012")), -1);
        QCOMPARE(GetINNCheckDigit(10, QStringLiteral("12345")), -1);
    }

    // Every row has a valid length of 10 or 12, so its characters are actually read. A decimal
    // digit outside ASCII must be refused like a letter.
    void nonDigitRaisesAConversionError_data()
    {
        QTest::addColumn<QString>("inn");
        QTest::newRow("letter in 10") << "12345A7894";
        QTest::newRow("blank in 12") << "5001 0732259";
        QTest::newRow("check digit not a digit") << "123456789X";
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("123456789") + QChar(0x0664);
    }
    // CheckINN reports a non-digit by throwing the integer conversion error, while IsValidINN
    // returns false for the same text.
    void nonDigitRaisesAConversionError()
    {
        QFETCH(QString, inn);
        try {
            CheckINN(inn);
            // This is reached only if CheckINN returned instead of throwing.
            QFAIL("no error for a non-digit");
        } catch (const tessarin::Exception &e) {
            QVERIFY(e.message().contains(QStringLiteral("недопустимое целое значение")));
        }
        QVERIFY(!IsValidINN(inn)); // the pages' check: just not valid
    }

    // No exception is expected here: a length other than 10 or 12 is answered with false before
    // any character is converted.
    void wrongLengthWithLettersIsJustInvalid()
    {
        // Only the characters of a 10- or 12-character text are read.
        QVERIFY(!CheckINN(QStringLiteral("abc")));
    }

    void compareVersion_data()
    {
        QTest::addColumn<QList<quint32>>("a");
        QTest::addColumn<QList<quint32>>("b");
        QTest::addColumn<int>("result");
        const QList<quint32> min{4, 13, 0, 594};
        QTest::newRow("equal") << min << min << 0;
        QTest::newRow("lower minor wins over higher release/build") << QList<quint32>{4, 12, 9, 999} << min << -1;
        QTest::newRow("higher major") << QList<quint32>{5, 0, 0, 0} << min << 1;
        QTest::newRow("lower build") << QList<quint32>{4, 13, 0, 593} << min << -1;
        QTest::newRow("higher build") << QList<quint32>{4, 13, 0, 595} << min << 1;
        QTest::newRow("higher release") << QList<quint32>{4, 13, 1, 0} << min << 1;
        QTest::newRow("unsigned parts") << QList<quint32>{0xFFFFFFFFu, 0, 0, 0} << QList<quint32>{1, 0, 0, 0} << 1;
        QTest::newRow("zero against max") << QList<quint32>{0, 0, 0, 0} << QList<quint32>{0, 0, 0, 0xFFFFFFFFu} << -1;
    }
    // Each row is checked both ways, so swapping the two versions must negate the result, and
    // equal versions give 0 both times.
    void compareVersion()
    {
        QFETCH(QList<quint32>, a);
        QFETCH(QList<quint32>, b);
        QFETCH(int, result);
        QCOMPARE(CompareVersion(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]), result);
        QCOMPARE(CompareVersion(b[0], b[1], b[2], b[3], a[0], a[1], a[2], a[3]), -result);
    }

    // The texts are produced while the rows are built, so the lookups run in this data slot. Any
    // FFD or reason code outside the table, including -1, 255 and reason 0, gives an empty string.
    void ffdAndReasonTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("FFD 0") << GetFFDText(0) << "ФФД 1.0 beta";
        QTest::newRow("FFD 1") << GetFFDText(1) << "ФФД 1.0 new";
        QTest::newRow("FFD 2") << GetFFDText(2) << "ФФД 1.05";
        QTest::newRow("FFD 3") << GetFFDText(3) << "ФФД 1.1";
        QTest::newRow("FFD 4") << GetFFDText(4) << "ФФД 1.2";
        QTest::newRow("FFD 5") << GetFFDText(5) << "";
        QTest::newRow("FFD 255 (not chosen)") << GetFFDText(255) << "";
        QTest::newRow("FFD -1") << GetFFDText(-1) << "";
        QTest::newRow("reason 0") << GetReasonCodeText(0) << "";
        QTest::newRow("reason 1") << GetReasonCodeText(1) << "Замена ФН";
        QTest::newRow("reason 2") << GetReasonCodeText(2) << "Замена ОФД";
        QTest::newRow("reason 3") << GetReasonCodeText(3) << "Изменение реквизитов";
        QTest::newRow("reason 4") << GetReasonCodeText(4) << "Изменение настроек ККТ";
        QTest::newRow("reason 255") << GetReasonCodeText(255) << "";
    }
    void ffdAndReasonTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, since no widget is created. The moc
// include provides the Q_OBJECT code for a class defined in a .cpp.
QTEST_GUILESS_MAIN(TestWizardUtils)
#include "tst_WizardUtils.moc"
