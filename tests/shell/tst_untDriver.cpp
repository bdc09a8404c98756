// The driver object and the helpers pages share: creation and retry, the exact property order of each helper
// (through the component's journal), printing with busy retries, raw commands and fiscal tags.
#include "Exceptions.h"
#include "NotifyThread.h"
#include "ShellJournal.h"
#include "TestEnvironment.h"
#include "sim/SimDevice.h"
#include "sim/SimModel.h"
#include "untDriver.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>

using namespace tessarin;
using Tambrel::Method;

// Each private slot is a Qt Test case, and init and cleanup run around every one. Most cases drive
// a helper and then compare the component's journal, a list of the property writes and the method
// called. That pins both the values written and the order in which they were written.
class TestUntDriver : public QObject
{
    Q_OBJECT

    TDriver &drv()
    {
        // Driver() creates the object on demand. Clearing its journal here means a test's journal
        // assertions see only the calls made after drv() returned.
        TDriver &d = Driver();
        d.clearJournal();
        return d;
    }

private Q_SLOTS:
    void init()
    {
        // Freeing first means no driver object from an earlier case survives into this one, so the
        // next Driver() call builds a new object.
        FreeDriver();
        TestEnvironment::init();
    }
    void cleanup() { FreeDriver(); }

    void creationFailureIsPrefixedAndRetried()
    {
        // With a creation failure set, Driver() throws an Exception whose message is the fixed
        // prefix followed by the injected text.
        Tambrel::TQuorin::setCreationFailure(QStringLiteral("Класс не зарегистрирован"));
        try {
            Driver();
            QFAIL("creation should fail");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("Ошибка создания объекта драйвера: Класс не зарегистрирован"));
        }
        // After the failure DriverExists stays false, so once the failure is cleared the next
        // Driver() call attempts creation again and succeeds.
        QVERIFY(!DriverExists());
        Tambrel::TQuorin::setCreationFailure(std::nullopt);
        TDriver &d = Driver();
        QVERIFY(DriverExists());
        // While the object exists, every Driver() call returns the same instance.
        QCOMPARE(&Driver(), &d);
    }

    void freeDriverGivesAFreshObject()
    {
        // Settings made before FreeDriver do not carry over: the new object starts with password
        // 30 and table number 0.
        Driver().setPassword(1234);
        Driver().setTableNumber(7);
        FreeDriver();
        QVERIFY(!DriverExists());
        QCOMPARE(Driver().Password(), 30);
        QCOMPARE(Driver().TableNumber(), 0);
    }

    void modelParameters()
    {
        TDriver &d = drv();
        // ReadIntParam(24) and Font1Width() each perform their own read of model parameter 24.
        // That is why the journal holds two identical entries, each writing ModelParamNumber
        // before ReadModelParamValue.
        QCOMPARE(d.ReadIntParam(24), d.Font1Width());
        QCOMPARE(JournalText(d.journal()),
                 QStringLiteral("ModelParamNumber=24 ReadModelParamValue; ModelParamNumber=24 ReadModelParamValue"));
        d.clearJournal();
        QVERIFY(d.CapFN());
        QCOMPARE(JournalText(d.journal()), QStringLiteral("ModelParamNumber=71 ReadModelParamValue"));
        // A failed read ends the caller, for a number and for a capability alike.
        d.injectResult(Method::ReadModelParamValue, 0x37);
        QVERIFY_THROWS_EXCEPTION(EAbort, d.ReadIntParam(32));
        d.injectResult(Method::ReadModelParamValue, 0x37);
        QVERIFY_THROWS_EXCEPTION(EAbort, d.CapFN());
    }

    // The models of the second type, by the model number the register reports (model parameter 32).
    void modelType2()
    {
        // The model is static so it outlives this function. The loop below edits parameter 32 in
        // this object through id and expects IsModelType2 to see each new value.
        static Tambrel::Sim::ModelDef model = Tambrel::Sim::defaultModel();
        // The simulated world is emptied and a single device built from this model is placed, so
        // the driver talks to that device.
        Tambrel::Sim::SimWorld::instance().clear();
        Tambrel::Sim::SimWorld::instance().placeSerial(1, 6, std::make_shared<Tambrel::Sim::SimDevice>(model));
        auto id = std::find_if(model.params.begin(), model.params.end(), [](const auto &p) { return p.number == 32; });
        QVERIFY(id != model.params.end());
        const QSet<int> type2{16, 19, 20, 21, 27, 28, 29, 30, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42, 45, 46};
        // Numbers 0 to 50 are checked one by one: IsModelType2 must be true exactly for the
        // members of type2, for example 16 true and 17 false. The number is passed as the failure
        // message.
        for (int number = 0; number <= 50; ++number) {
            id->value = number;
            QVERIFY2(drv().IsModelType2() == type2.contains(number), qPrintable(QString::number(number)));
        }
    }

    void correctTableNumber()
    {
        TDriver &d = drv();
        // The expected values are read before the journal is cleared. CorrectTableNumber maps 18
        // to parameter 72 and 19 to parameter 73, and returns any other number, such as 17,
        // unchanged without a read. Hence the journal holds exactly two reads.
        const int fsTable = d.ReadIntParam(72);
        const int table19 = d.ReadIntParam(73);
        d.clearJournal();
        QCOMPARE(d.CorrectTableNumber(18), fsTable);
        QCOMPARE(d.CorrectTableNumber(19), table19);
        QCOMPARE(d.CorrectTableNumber(17), 17);
        QCOMPARE(JournalText(d.journal()), QStringLiteral("ModelParamNumber=72 ReadModelParamValue; "
                                                          "ModelParamNumber=73 ReadModelParamValue"));
    }

    void tableAccessPropertyOrder()
    {
        TDriver &d = drv();
        // The OFD table's number comes from model parameter 73, read between RowNumber and TableNumber.
        QCOMPARE(d.ReadTableInt(19, 1, 2), 7777);
        QCOMPARE(JournalText(d.journal()),
                 QStringLiteral("RowNumber=1,ModelParamNumber=73 ReadModelParamValue; TableNumber=19,FieldNumber=2 ReadTable"));
        d.clearJournal();
        // Table 2 has no mapping, so no parameter read happens, and RowNumber, TableNumber and
        // FieldNumber are written in that order before ReadTable.
        QCOMPARE(d.ReadTableStr(2, 30, 2), QStringLiteral("СИС. АДМИНИСТРАТОР"));
        QCOMPARE(JournalText(d.journal()), QStringLiteral("RowNumber=30,TableNumber=2,FieldNumber=2 ReadTable"));
        d.clearJournal();
        // Writing puts TableNumber first, unlike the reads, then the row, the field and the
        // integer value; reading back the same cell returns 33.
        d.WriteTableInt(2, 3, 1, 33);
        QCOMPARE(JournalText(d.journal()),
                 QStringLiteral("TableNumber=2,RowNumber=3,FieldNumber=1,ValueOfFieldInteger=33 WriteTable"));
        QCOMPARE(d.ReadTableInt(2, 3, 1), 33);
        d.clearJournal();
        // ReadTableDef: the number as given (no model parameter read), and no abort on a failing read.
        QCOMPARE(d.ReadTableDef(19, 1, 2, -7), 7777);
        QCOMPARE(JournalText(d.journal()), QStringLiteral("RowNumber=1,TableNumber=19,FieldNumber=2 ReadTable"));
        // Table 99 cannot be read, so ReadTableDef returns the default -7, and the failing result
        // is left in the journal's last entry instead of being thrown.
        QCOMPARE(d.ReadTableDef(99, 1, 1, -7), -7);
        QVERIFY(d.journal().last().result != 0);
        // The checked ones abort.
        QVERIFY_THROWS_EXCEPTION(EAbort, d.ReadTableInt(99, 1, 1));
        QVERIFY_THROWS_EXCEPTION(EAbort, d.ReadTableStr(99, 1, 1));
        d.injectResult(Method::WriteTable, 0x33);
        QVERIFY_THROWS_EXCEPTION(EAbort, d.WriteTableInt(1, 1, 5, 1));
    }

    void amountToStr_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("point");
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("text");
        // The user's decimal separator: a point in the C locale, a comma in the Russian one.
        for (const char *name : {"C", "ru_RU"}) {
            const QString locale = QString::fromLatin1(name);
            const QString s = locale == QLatin1String("C") ? QStringLiteral(".") : QStringLiteral(",");
            const QByteArray tag = locale.toLatin1() + ": ";
            // Raw values carry four decimal places. 123456 is 12.3456 and shows as 12.35; 123450
            // rounds up to 12.35; 123449 gives 12.34. -50 (that is -0.0050) gives -0.01, so halves
            // go away from zero.
            QTest::newRow(tag + "hundredths") << locale << true << qint64(123456) << (QStringLiteral("12") + s + QStringLiteral("35"));
            QTest::newRow(tag + "half up") << locale << true << qint64(123450) << (QStringLiteral("12") + s + QStringLiteral("35"));
            QTest::newRow(tag + "below half") << locale << true << qint64(123449) << (QStringLiteral("12") + s + QStringLiteral("34"));
            QTest::newRow(tag + "negative") << locale << true << qint64(-129900) << (QStringLiteral("-12") + s + QStringLiteral("99"));
            QTest::newRow(tag + "zero") << locale << true << qint64(0) << (QStringLiteral("0") + s + QStringLiteral("00"));
            QTest::newRow(tag + "small negative") << locale << true << qint64(-50) << (QStringLiteral("-0") + s + QStringLiteral("01"));
            // Without the point the fraction is dropped rather than rounded: 123456 gives 12 and
            // -129900 gives -12.
            QTest::newRow(tag + "whole") << locale << false << qint64(123456) << QStringLiteral("12");
            QTest::newRow(tag + "whole negative truncates") << locale << false << qint64(-129900) << QStringLiteral("-12");
        }
    }
    void amountToStr()
    {
        QFETCH(QString, locale);
        QFETCH(bool, point);
        QFETCH(qint64, raw);
        QFETCH(QString, text);
        // The default locale is process-wide. It is saved and restored by a scope guard, so a
        // failing QCOMPARE, which returns early, still does not leak this row's locale into later
        // tests.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        TDriver &d = drv();
        // setPointPosition selects between the two-decimal form and the whole-number form checked
        // by the rows.
        d.setPointPosition(point);
        QCOMPARE(d.AmountToStr(Currency::fromRaw(raw)), text);
    }

    void workerThreads_data()
    {
        QTest::addColumn<bool>("creationFails");
        QTest::newRow("driver created") << false;
        QTest::newRow("driver creation fails") << true;
    }
    void workerThreads()
    {
        // A worker's error (here: the driver object cannot be created) ends its thread and reaches the
        // completion on the GUI thread; the program goes on.
        QFETCH(bool, creationFails);
        // The injected failure makes the worker's own Driver() call throw, so the body ends before
        // it sets called.
        if (creationFails)
            Tambrel::TQuorin::setCreationFailure(QStringLiteral("нет драйвера"));
        // called tells this thread the worker holds the driver object; release keeps the worker
        // inside the driver until FreeDriver has been tried.
        std::atomic<bool> release{false};
        std::atomic<bool> called{false};
        // The body gets the driver, signals, spins in 2 ms sleeps until released, then calls Beep.
        // Any exception thrown here is carried to the completion.
        TNotifyThread worker([&](TNotifyThread *) {
            TDriver &d = Driver();
            called = true;
            while (!release)
                QThread::msleep(2);
            d.Beep();
        });
        QString outcome;
        QThread *completedOn = nullptr;
        // The completion records the thread it runs on and turns RethrowFatalException into an
        // outcome: "ok" when nothing was thrown, otherwise the exception's message.
        worker.OnTerminate = [&](TNotifyThread *sender) {
            completedOn = QThread::currentThread();
            try {
                sender->RethrowFatalException();
                outcome = QStringLiteral("ok");
            } catch (const Exception &e) {
                outcome = e.message();
            }
        };
        worker.start();
        if (!creationFails) {
            // Waiting until the worker has the driver ensures FreeDriver below is attempted while
            // the object is in use.
            QTRY_VERIFY(called.load());
            // While it runs, the driver object is neither freed nor replaced.
            QVERIFY(DriverExists());
            try {
                // FreeDriver must throw while a worker holds the object, and it must leave the
                // object in place.
                FreeDriver();
                QFAIL("freeing the driver under a running worker must be refused");
            } catch (const Exception &e) {
                QVERIFY(e.message().startsWith(QStringLiteral("Объект драйвера используется")));
            }
            QVERIFY(DriverExists());
            release = true;
        }
        // QTRY_VERIFY processes events while it polls, which lets the completion, delivered to
        // this GUI thread as the next check confirms, set outcome.
        QTRY_VERIFY(!outcome.isEmpty());
        QCOMPARE(completedOn, QThread::currentThread());
        QCOMPARE(outcome, creationFails ? QStringLiteral("Ошибка создания объекта драйвера: нет драйвера")
                                        : QStringLiteral("ok"));
        // Join succeeds once the thread has finished.
        QVERIFY(worker.Join());
        // Once it has ended, the driver object can be freed again.
        Tambrel::TQuorin::setCreationFailure(std::nullopt);
        // With the worker gone, FreeDriver no longer refuses and the object is removed.
        FreeDriver();
        QVERIFY(!DriverExists());
    }

    void printStringWidth()
    {
        TDriver &d = drv();
        // GetFontMetrics is called with password 30, and the caller's password 5 is put back
        // afterwards, also after an abort. The width is print width divided by character width:
        // font 1 gives 576 / 12 = 48 characters.
        d.setPassword(5);
        d.clearJournal();
        QCOMPARE(d.GetPrintStringWidth(1), 576 / 12);
        QCOMPARE(JournalText(d.journal()), QStringLiteral("Password=30,FontType=1 GetFontMetrics"));
        QCOMPARE(d.Password(), 5);
        // A font without a character width gives 40; the password comes back also after an abort.
        QCOMPARE(d.GetPrintStringWidth(7), 40);
        QCOMPARE(d.Password(), 5);
        d.injectResult(Method::GetFontMetrics, 0x26);
        QVERIFY_THROWS_EXCEPTION(EAbort, d.GetPrintStringWidth(1));
        QCOMPARE(d.Password(), 5);
    }

    void printTextPieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("printed");
        const QString w(24, QLatin1Char('x')); // font 3 holds 24 characters
        // An empty text prints nothing, and a single break prints one empty line. CR LF, a lone CR
        // and a lone LF each end a line, and a trailing break adds no extra line. For example, 73
        // characters in font 3 print as 24, 24, 24 and 1.
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("one break") << QStringLiteral("\n") << QStringList{QString()};
        QTest::newRow("empty line between") << QStringLiteral("a\r\n\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("CR alone") << QStringLiteral("a\rb\n") << QStringList{"a", "b"};
        QTest::newRow("CR LF at the end") << QStringLiteral("a\r\nbc\r\n") << QStringList{"a", "bc"};
        QTest::newRow("three widths and one") << (w + w + w + QStringLiteral("y"))
                                              << QStringList{w, w, w, QStringLiteral("y")};
    }
    void printTextPieces()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, printed);
        TDriver &d = drv();
        // Only the print calls are gathered, and each must have used font 3.
        d.PrintText(text, 3);
        QStringList got;
        const auto journal = d.journal();
        for (const auto &e : journal)
            if (e.method == QLatin1String("PrintStringWithFont")) {
                QCOMPARE(e.written(QStringLiteral("FontType")).toInt(), 3);
                got << e.written(QStringLiteral("StringForPrinting")).toString();
            }
        QCOMPARE(got, printed);
        // Each piece: StringForPrinting, then FontType for the attempt (the width query's password comes back
        // before the first piece).
        for (const auto &e : journal)
            if (e.method == QLatin1String("PrintStringWithFont")) {
                // For every attempt, the last two property writes before the call are
                // StringForPrinting followed by FontType.
                QCOMPARE(e.writes.constLast().first, QStringLiteral("FontType"));
                QCOMPARE(e.writes.at(e.writes.size() - 2).first, QStringLiteral("StringForPrinting"));
            }
    }

    void printTextFontZeroWraps()
    {
        TDriver &d = drv();
        // Font 0 skips splitting: the whole text, line break included, goes to one
        // PrintStringWithWrap call, and a failure of that call aborts.
        d.PrintText(QStringLiteral("длинная строка\nвторая"), 0);
        QCOMPARE(JournalText(d.journal()), QStringLiteral("StringForPrinting=длинная строка\nвторая PrintStringWithWrap"));
        d.injectResult(Method::PrintStringWithWrap, 0x6B);
        QVERIFY_THROWS_EXCEPTION(EAbort, d.PrintText(QStringLiteral("строка"), 0));
    }

    // The caller's hook runs before every print call, busy retries included (a page's run pumps its
    // window's messages there and may end the print).
    void printTextRunsTheHookBeforeEachCall()
    {
        TDriver &d = drv();
        // One busy result makes the first piece repeat. The hook records the current string and
        // the number of print calls so far: "a:0" before the first attempt, "a:1" before the
        // retry, "b:2" before the next piece.
        d.injectSequence(Method::PrintStringWithFont, {80});
        QStringList seen;
        d.PrintText(QStringLiteral("a\nb"), 1, [&d, &seen] {
            seen << QStringLiteral("%1:%2").arg(d.StringForPrinting()).arg(JournalText(d.journal()).count(QStringLiteral("PrintStringWithFont")));
        });
        QCOMPARE(seen, (QStringList{"a:0", "a:1", "b:2"}));
        // The hook ends the print before the call.
        d.clearJournal();
        // An EAbort thrown by the hook leaves PrintText before any print method is called.
        QVERIFY_THROWS_EXCEPTION(EAbort, d.PrintText(QStringLiteral("c"), 1, [] { throw EAbort(); }));
        QVERIFY(!JournalText(d.journal()).contains(QLatin1String("PrintStringWithFont")));
    }

    void printTextBusyRetries()
    {
        TDriver &d = drv();
        // Busy twice, then printed: three attempts, the piece written once.
        d.injectSequence(Method::PrintStringWithFont, {80, 75});
        d.PrintText(QStringLiteral("a"), 1);
        QCOMPARE(JournalText(d.journal()).count(QStringLiteral("PrintStringWithFont")), 3);
        QCOMPARE(JournalText(d.journal()).count(QStringLiteral("StringForPrinting=a")), 1);
        // Busy for good: five attempts with their waits, then the abort.
        d.clearJournal();
        // With the busy result injected for every call, PrintText gives up after five attempts.
        // The elapsed check, 5 × 50 − 5 = 245 ms, allows for timer slack around about 50 ms of
        // waiting per attempt.
        d.injectResult(Method::PrintStringWithFont, 80, -1);
        QElapsedTimer t;
        t.start();
        QVERIFY_THROWS_EXCEPTION(EAbort, d.PrintText(QStringLiteral("a"), 1));
        QVERIFY(t.elapsed() >= 5 * 50 - 5);
        QCOMPARE(JournalText(d.journal()).count(QStringLiteral("PrintStringWithFont")), 5);
        // Another error is not retried.
        d.clearFaults();
        d.clearJournal();
        d.injectResult(Method::PrintStringWithFont, 0x6B);
        QVERIFY_THROWS_EXCEPTION(EAbort, d.PrintText(QStringLiteral("a\nb"), 1));
        QCOMPARE(JournalText(d.journal()).count(QStringLiteral("PrintStringWithFont")), 1);
    }

    void printTextFontOfOneCharacter()
    {
        // A font exactly one character wide prints one character per call.
        static Tambrel::Sim::ModelDef model = Tambrel::Sim::defaultModel();
        // Font 8 has print width 12 and character width 12, so it holds exactly one character and
        // "ab" goes out as "a" and then "b".
        model.fonts.append({8, 12, 12, 24});
        Tambrel::Sim::SimWorld::instance().clear();
        Tambrel::Sim::SimWorld::instance().placeSerial(1, 6, std::make_shared<Tambrel::Sim::SimDevice>(model));
        TDriver &d = drv();
        d.PrintText(QStringLiteral("ab"), 8);
        QStringList got;
        for (const auto &e : d.journal())
            if (e.method == QLatin1String("PrintStringWithFont"))
                got << e.written(QStringLiteral("StringForPrinting")).toString();
        QCOMPARE(got, (QStringList{"a", "b"}));
    }

    void printTextFontNarrowerThanOneCharacter()
    {
        // A font whose print width is below its character width: an error, never an endless loop.
        static Tambrel::Sim::ModelDef model = Tambrel::Sim::defaultModel();
        // Font 9 has print width 10 and character width 12, which gives a width of 0. PrintText
        // must raise an Exception that names the font before any print call.
        model.fonts.append({9, 10, 12, 24});
        Tambrel::Sim::SimWorld::instance().clear();
        Tambrel::Sim::SimWorld::instance().placeSerial(1, 6, std::make_shared<Tambrel::Sim::SimDevice>(model));
        TDriver &d = drv();
        QCOMPARE(d.GetPrintStringWidth(9), 0);
        d.clearJournal();
        try {
            d.PrintText(QStringLiteral("text"), 9);
            QFAIL("expected an error");
        } catch (const Exception &e) {
            QVERIFY(e.message().contains(QLatin1String("9")));
        }
        QVERIFY(!JournalText(d.journal()).contains(QLatin1String("PrintStringWithFont")));
    }

    void sendCommand()
    {
        TDriver &d = drv();
        QByteArray answer;
        // SendCommand writes BinaryConversion=1 and the bytes as spaced hex, then calls
        // ExchangeBytes. It returns ResultCode and fills answer from TransferBytes as left after
        // the call.
        const int code = d.SendCommand(QByteArray::fromHex("10 1E 00 00 00"), answer);
        QCOMPARE(JournalText(d.journal()), QStringLiteral("BinaryConversion=1,TransferBytes=10 1E 00 00 00 ExchangeBytes"));
        QCOMPARE(code, d.ResultCode());
        QCOMPARE(answer, QByteArray::fromHex(d.TransferBytes().remove(QLatin1Char(' ')).toLatin1()));
        // The result is returned, not checked.
        d.injectResult(Method::ExchangeBytes, 0x37);
        // The overload without an answer buffer likewise returns the result code unchecked.
        QCOMPARE(d.SendCommand(QByteArray("\x10")), 0x37);
    }

    void tagHelpers_data()
    {
        QTest::addColumn<int>("helper");
        QTest::addColumn<QString>("journal");
        // The helper index selects a lambda in calls. Each journal row lists the tag number, the
        // TagType the helper writes, and the value property for that type; %1 stands for the time
        // in ISO form with milliseconds.
        QTest::newRow("AddTagByte") << 0 << QStringLiteral("TagNumber=1001,TagType=0,TagValueInt=255 FNAddTag");
        QTest::newRow("AddTagStr") << 1 << QStringLiteral("TagNumber=1001,TagType=7,TagValueStr= FNAddTag");
        QTest::newRow("AddTagUnixTime") << 2 << QStringLiteral("TagNumber=1001,TagType=6,TagValueDateTime=%1 FNAddTag");
        QTest::newRow("AddTagVLN") << 3 << QStringLiteral("TagNumber=1001,TagType=3,TagValueVLN=12345 FNAddTag");
        QTest::newRow("SendTagStr") << 4 << QStringLiteral("TagNumber=1001,TagType=7,TagValueStr=abc FNSendTag");
        QTest::newRow("SendTagStrOperation") << 5 << QStringLiteral("TagNumber=1001,TagType=7,TagValueStr=abc FNSendTagOperation");
        QTest::newRow("SendTagUnixTime") << 6 << QStringLiteral("TagNumber=1001,TagType=6,TagValueDateTime=%1 FNSendTag");
        QTest::newRow("SendTagUnixTimeOperation")
            << 7 << QStringLiteral("TagNumber=1001,TagType=6,TagValueDateTime=%1 FNSendTagOperation");
        QTest::newRow("BeginSTLVTag") << 8 << QStringLiteral("TagNumber=1001 FNBeginSTLVTag");
        QTest::newRow("SendSTLVTag") << 9 << QStringLiteral("TagNumber=1001 FNSendSTLVTag");
        QTest::newRow("SendSTLVTagOperation") << 10 << QStringLiteral("TagNumber=1001 FNSendSTLVTagOperation");
    }
    void tagHelpers()
    {
        QFETCH(int, helper);
        QFETCH(QString, journal);
        const QDateTime when(QDate(2026, 3, 1), QTime(12, 30));
        const std::function<void(TDriver &)> calls[] = {
            [](TDriver &d) { d.AddTagByte(1001, 255); },
            [](TDriver &d) { d.AddTagStr(1001, QString()); },
            [&](TDriver &d) { d.AddTagUnixTime(1001, when); },
            [](TDriver &d) { d.AddTagVLN(1001, QStringLiteral("12345")); },
            [](TDriver &d) { d.SendTagStr(1001, QStringLiteral("abc")); },
            [](TDriver &d) { d.SendTagStrOperation(1001, QStringLiteral("abc")); },
            [&](TDriver &d) { d.SendTagUnixTime(1001, when); },
            [&](TDriver &d) { d.SendTagUnixTimeOperation(1001, when); },
            [](TDriver &d) { d.BeginSTLVTag(1001); },
            [](TDriver &d) { d.SendSTLVTag(1001); },
            [](TDriver &d) { d.SendSTLVTagOperation(1001); },
        };
        TDriver &d = drv();
        // The method is the last word of the expected journal, looked up so that the same method
        // can be made to fail below; every row's name must be one findMethod knows.
        const QString method = journal.section(QLatin1Char(' '), -1);
        const Tambrel::Method m = *Tambrel::findMethod(method);
        // The register may refuse the tag outside a document: only the call itself is looked at here.
        try {
            calls[helper](d);
        } catch (const EAbort &) {
        }
        QCOMPARE(JournalText(d.journal()), QString(journal).replace(QLatin1String("%1"), when.toString(Qt::ISODateWithMs)));
        // Every helper checks its method's result: a failure ends the caller silently.
        d.injectResult(m, 0x02);
        QVERIFY_THROWS_EXCEPTION(EAbort, calls[helper](d));
    }

    void byteTagOutOfRangeIsRefusedUnsent_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("257") << 257;
        QTest::newRow("256") << 256;
        QTest::newRow("-1") << -1;
    }
    void byteTagOutOfRangeIsRefusedUnsent()
    {
        QFETCH(int, value);
        TDriver &d = drv();
        try {
            // Values outside 0 to 255, here 256, 257 and -1, raise an Exception naming the value
            // and tag 1057 before anything is written, so the journal stays empty.
            d.AddTagByte(1057, value);
            QFAIL("expected an error");
        } catch (const Exception &e) {
            QVERIFY(e.message().contains(QString::number(value)));
            QVERIFY(e.message().contains(QLatin1String("1057")));
        }
        QVERIFY(d.journal().isEmpty());
        // Zero passes the range check and reaches FNAddTag, where the injected failure becomes
        // EAbort.
        d.injectResult(Method::FNAddTag, 0x02);
        QVERIFY_THROWS_EXCEPTION(EAbort, d.AddTagByte(1057, 0));
        QCOMPARE(JournalText(d.journal()), QStringLiteral("TagNumber=1057,TagType=0,TagValueInt=0 FNAddTag"));
    }
};

// QTEST_MAIN supplies main, which runs every slot. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestUntDriver)
#include "tst_untDriver.moc"
