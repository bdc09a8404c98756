// The driver component: property state, journal, fault injection, creation and the simulated register's
// answers.
#include "AnsiText.h"
#include "Tambrel_TLB.h"
#include "TestEnvironment.h"
#include "sim/SimDevice.h"
#include "sim/SimHandlers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace Tambrel;

// Qt Test runs every private slot as a test case and calls init before each one. The cases share
// the simulated register, the settings store and the lock directory, so one case's kept settings
// or locks can reach the next unless init clears them.
class TestComponent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each case, so every case starts from what TestEnvironment::init sets up.
    void init() { TestEnvironment::init(); }

    // An unset property reads its default (Password 30, TableNumber 0), and a set one reads back
    // unchanged. Each TQuorin object keeps its own values, as the second object shows.
    void propertiesKeepTheirValues()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.Password(), 30); // the driver's default operator password
        drv.setTableNumber(5);
        // Cyrillic text checks that a non-Latin string survives the property round trip.
        drv.setStringForPrinting(QStringLiteral("строка"));
        // A call made between the setters and the reads leaves the set input properties as they
        // were.
        QCOMPARE(drv.Beep(), 0);
        QCOMPARE(drv.TableNumber(), 5);
        QCOMPARE(drv.StringForPrinting(), QStringLiteral("строка"));
        // Another object has its own properties.
        TQuorin other(TQuorin::simulatorClassId());
        QCOMPARE(other.TableNumber(), 0);
    }

    // A journal entry pairs a method with the property writes made since the previous call, in the
    // order they were made, plus the call's result. The first ReadTable therefore carries three
    // writes, and the second carries only TableNumber set to 99.
    void journalRecordsWritesBeforeEachCall()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setTableNumber(2);
        drv.setRowNumber(30);
        drv.setFieldNumber(2);
        QCOMPARE(drv.ReadTable(), 0);
        drv.setTableNumber(99);
        // With table 99 the call returns 0x5D, and the journal records that nonzero result like
        // any other.
        QCOMPARE(drv.ReadTable(), 0x5D);
        const QList<JournalEntry> j = drv.journal();
        QCOMPARE(j.size(), 2);
        QCOMPARE(j[0].method, QStringLiteral("ReadTable"));
        QCOMPARE(j[0].writes.size(), 3);
        QCOMPARE(j[0].writes[0].first, QStringLiteral("TableNumber"));
        QCOMPARE(j[0].writes[1].first, QStringLiteral("RowNumber"));
        QCOMPARE(j[0].writes[2].first, QStringLiteral("FieldNumber"));
        QCOMPARE(j[0].result, 0);
        QCOMPARE(j[1].writes.size(), 1);
        QCOMPARE(j[1].written(QStringLiteral("TableNumber")).toInt(), 99);
        QCOMPARE(j[1].result, 0x5D);
        // The field string still holds what the first, successful ReadTable read, so the refused
        // call did not overwrite it.
        QCOMPARE(drv.ValueOfFieldString(), QStringLiteral("СИС. АДМИНИСТРАТОР"));
        drv.clearJournal();
        QVERIFY(drv.journal().isEmpty());
    }

    // ResultCode, its description and the raw exchange bytes are refreshed by each device command,
    // but not by a driver-level method.
    void resultPropertiesFollowEveryCall()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.GetShortECRStatus(), 0);
        QCOMPARE(drv.ResultCode(), 0);
        QCOMPARE(drv.ResultCodeDescription(), QStringLiteral("Ошибок нет"));
        // The bytes sent start with 10 and then carry the password 30 (0x1E) as four bytes, low
        // byte first.
        QCOMPARE(drv.ECRInput(), QStringLiteral("10 1E 00 00 00"));
        // The answer repeats the first byte and follows it with a 00 result byte.
        QVERIFY(drv.ECROutput().startsWith(QStringLiteral("10 00 ")));
        QCOMPARE(drv.OperatorNumber(), 30);
        // A driver-level method exchanges nothing: the bytes of the last exchange stay.
        const QString output = drv.ECROutput();
        // ReadModelParamValue exchanges nothing with the register, so the input and output bytes
        // below are still those of GetShortECRStatus.
        drv.setModelParamNumber(71);
        QCOMPARE(drv.ReadModelParamValue(), 0);
        QCOMPARE(drv.ECRInput(), QStringLiteral("10 1E 00 00 00"));
        QCOMPARE(drv.ECROutput(), output);

        drv.setPassword(12345);
        // A password the register refuses returns 0x4F. The answer is then only the first byte and
        // that code, with no status data.
        QCOMPARE(drv.GetShortECRStatus(), 0x4F);
        QCOMPARE(drv.ResultCodeDescription(), QStringLiteral("Неверный пароль"));
        QCOMPARE(drv.ECROutput(), QStringLiteral("10 4F"));
    }

    void injectedCodesComeBackAsSet()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        // injectResult(method, code, count) makes the next count calls of that method return code.
        // Here two Beep calls return 0x50, and the third goes through and returns 0.
        drv.injectResult(Method::Beep, 0x50, 2);
        QCOMPARE(drv.Beep(), 0x50);
        QCOMPARE(drv.ResultCodeDescription(), QStringLiteral("Идет печать результатов выполнения предыдущей команды"));
        QCOMPARE(drv.Beep(), 0x50);
        QCOMPARE(drv.Beep(), 0);

        // The listed codes come back one per call in order, and then calls go through again, so
        // five calls give 80, 80, 0, 75 and finally 0.
        drv.injectSequence(Method::PrintString, {80, 80, 0, 75});
        QList<int> got;
        for (int i = 0; i < 5; ++i)
            got << drv.PrintString();
        QCOMPARE(got, (QList<int>{80, 80, 0, 75, 0}));

        // A count of -1 keeps the code for every call until clearFaults. A code like -7 still sets
        // ResultCode and gets the generic description checked below.
        drv.injectResult(Method::CutCheck, -7, -1);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(drv.CutCheck(), -7);
        QCOMPARE(drv.ResultCodeDescription(), QStringLiteral("Неизвестная ошибка"));
        drv.clearFaults();
        QCOMPARE(drv.CutCheck(), 0);
    }

    void creationByClassIdentifier()
    {
        // A class identifier the component does not know makes the constructor throw
        // ComponentError. The try block that follows checks the exception's message.
        QVERIFY_THROWS_EXCEPTION(ComponentError, TQuorin(QStringLiteral("{00000000-0000-0000-0000-000000000000}")));
        try {
            TQuorin drv(QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
            QFAIL("created");
        } catch (const ComponentError &e) {
            QCOMPARE(e.message(), QStringLiteral("Класс не зарегистрирован"));
        }
        // The default constructor takes its class identifier from TAMBREL_CLSID: an unknown one
        // throws and the simulator's succeeds. The variable is unset afterwards so it does not
        // affect later construction.
        qputenv("TAMBREL_CLSID", "{11111111-2222-3333-4444-555555555555}");
        QVERIFY_THROWS_EXCEPTION(ComponentError, TQuorin());
        qputenv("TAMBREL_CLSID", TQuorin::simulatorClassId().toLatin1());
        TQuorin ok;
        qunsetenv("TAMBREL_CLSID");

        // setCreationFailure is static, so every construction after it throws with the given text
        // until it is cleared with std::nullopt.
        TQuorin::setCreationFailure(QStringLiteral("Ошибка при загрузке"));
        try {
            TQuorin drv;
            QFAIL("created");
        } catch (const ComponentError &e) {
            QCOMPARE(e.message(), QStringLiteral("Ошибка при загрузке"));
        }
        TQuorin::setCreationFailure(std::nullopt);
        // Once the failure is cleared, construction works again and yields default property
        // values.
        TQuorin again;
        QCOMPARE(again.Password(), 30);
    }

    void connectionFollowsTheSettings()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        // The default settings reach the simulated register, which reports UModel 16 after
        // connecting.
        QCOMPARE(drv.Connect(), 0);
        QCOMPARE(drv.UModel(), 16);
        QCOMPARE(drv.Disconnect(), 0);

        // Nothing answers on COM 7, so Connect gives -1.
        drv.setComNumber(7); // nothing stands there
        QCOMPARE(drv.Connect(), -1);
        QCOMPARE(drv.ResultCodeDescription(), QStringLiteral("Нет связи"));
        // After a failed connection ECROutput is empty, unlike a driver-level call, which keeps
        // the last exchange's bytes.
        QCOMPARE(drv.GetECRStatus(), -1); // device commands connect first and fail the same way
        QCOMPARE(drv.ECROutput(), QString());

        drv.setComNumber(1);
        // BaudRate is a code, not bits per second. Code 2 does not match the register's speed on
        // COM 1.
        drv.setBaudRate(2); // wrong speed: no answer
        QCOMPARE(drv.Connect(), -1);

        // ConnectionType 6 with UseIPAddress false connects by ComputerName and TCPPort. The
        // simulated register answers on 7778 but not on 7779.
        drv.setConnectionType(6);
        drv.setUseIPAddress(false);
        drv.setComputerName(QStringLiteral("127.0.0.1"));
        drv.setTCPPort(7778);
        QCOMPARE(drv.Connect(), 0);
        drv.setTCPPort(7779);
        QCOMPARE(drv.Connect(), -1);
    }

    // No SaveParams call is made, yet the next object reads back the settings used by the
    // successful Connect.
    void connectionSettingsAreKeptBetweenRuns()
    {
        {
            TQuorin drv(TQuorin::simulatorClassId());
            drv.setConnectionType(6);
            drv.setComputerName(QStringLiteral("localhost"));
            drv.setUseIPAddress(false);
            drv.setTCPPort(7778);
            QCOMPARE(drv.Connect(), 0);
        }
        TQuorin next(TQuorin::simulatorClassId());
        QCOMPARE(next.ConnectionType(), 6);
        QCOMPARE(next.ComputerName(), QStringLiteral("localhost"));
        QCOMPARE(next.TCPPort(), 7778);
    }

    // A kept setting out of its range (or no number at all) is passed over when the settings are read: the
    // default stands, and that is what a call uses and what is written back.
    void keptSettingsOutOfRangeAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("expected");
        // Each row stores raw text under Connection/<name> together with the value the object must
        // end with. That value is the default for out-of-range or non-numeric text (TCPPort 7778,
        // ComNumber 1, BaudRate 6, Timeout 100, ConnectionType 0) and the kept value otherwise.
        // Each range is tried beyond both ends.
        QTest::newRow("port 70000") << "TCPPort" << "70000" << 7778;
        QTest::newRow("port -1") << "TCPPort" << "-1" << 7778;
        QTest::newRow("port 77x") << "TCPPort" << "77x" << 7778;
        QTest::newRow("port 7779") << "TCPPort" << "7779" << 7779;
        QTest::newRow("COM 0") << "ComNumber" << "0" << 1;
        QTest::newRow("COM 257") << "ComNumber" << "257" << 1;
        QTest::newRow("COM 3") << "ComNumber" << "3" << 3;
        QTest::newRow("baud code 10") << "BaudRate" << "10" << 6;
        QTest::newRow("baud code 4") << "BaudRate" << "4" << 4;
        QTest::newRow("timeout -5") << "Timeout" << "-5" << 100;
        QTest::newRow("timeout 100001") << "Timeout" << "100001" << 100;
        QTest::newRow("timeout 250") << "Timeout" << "250" << 250;
        // ConnectionType 2 is kept while 3 falls back to 0.
        QTest::newRow("connection type 3") << "ConnectionType" << "3" << 0;
        QTest::newRow("connection type 2") << "ConnectionType" << "2" << 2;
    }
    void keptSettingsOutOfRangeAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, kept);
        QFETCH(int, expected);
        // Every name in the rows must be one findProperty knows, because its result is
        // dereferenced directly.
        const Prop p = *findProperty(name);
        // The value is stored before the object is created, because the object reads its kept
        // settings when it is constructed.
        QSettings(QStringLiteral("KORVANA"), QStringLiteral("Quorin")).setValue(QStringLiteral("Connection/") + name, kept);
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.property(p).toInt(), expected);
        // SaveParams writes back the default, replacing the refused text in the store.
        QCOMPARE(drv.SaveParams(), 0);
        QCOMPARE(QSettings(QStringLiteral("KORVANA"), QStringLiteral("Quorin")).value(QStringLiteral("Connection/") + name).toInt(),
                 expected);
    }

    // A refused port never reaches the connection: the register is reached at the default port.
    void refusedKeptPortNeverReachesACall()
    {
        QSettings s(QStringLiteral("KORVANA"), QStringLiteral("Quorin"));
        s.setValue(QStringLiteral("Connection/ConnectionType"), 6);
        s.setValue(QStringLiteral("Connection/UseIPAddress"), false);
        s.setValue(QStringLiteral("Connection/ComputerName"), QStringLiteral("127.0.0.1"));
        // Only the port is out of range; the other three settings are accepted as kept.
        s.setValue(QStringLiteral("Connection/TCPPort"), 70000);
        // sync writes the values out before the new object reads the store.
        s.sync();
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.ConnectionType(), 6);
        QCOMPARE(drv.Connect(), 0);
        // After connecting, TCPPort still reads 7778, showing the default is what the connection
        // used.
        QCOMPARE(drv.TCPPort(), 7778);
    }

    void showPropertiesEditsAndKeepsTheSettings()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        // ShowProperties blocks in the dialog's event loop, so the edits are queued with a
        // zero-delay timer. Once that loop runs, the lambda finds the modal dialog, sets widgets
        // by object name and accepts it.
        QTimer::singleShot(0, [] {
            auto *dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            dlg->findChild<QSpinBox *>(QStringLiteral("seComNumber"))->setValue(3);
            // Combo index 4 comes back as BaudRate 4, so the index and the code match.
            dlg->findChild<QComboBox *>(QStringLiteral("cbBaudRate"))->setCurrentIndex(4);
            dlg->accept();
        });
        QCOMPARE(drv.ShowProperties(), 0);
        QCOMPARE(drv.ComNumber(), 3);
        QCOMPARE(drv.BaudRate(), 4);
        // The password is changed only after the dialog, then SaveParams writes the settings for
        // the next object.
        drv.setPassword(12);
        QCOMPARE(drv.SaveParams(), 0);
        TQuorin next(TQuorin::simulatorClassId());
        QCOMPARE(next.ComNumber(), 3);
        QCOMPARE(next.Password(), 30); // the operator password is never written to the settings file
    }

    void statusAndMetricsAnswerFromTheRegister()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.GetECRStatus(), 0);
        // ECRMode is read after a status call: 4 before a session is opened, 2 while one is open,
        // and 4 again after the closing report.
        QCOMPARE(drv.ECRMode(), 4);
        QCOMPARE(drv.ECRModeDescription(), QStringLiteral("Закрытая смена"));
        QCOMPARE(drv.SerialNumber(), QStringLiteral("0000000000012345"));
        QCOMPARE(drv.OpenSession(), 0);
        QCOMPARE(drv.GetShortECRStatus(), 0);
        QCOMPARE(drv.ECRMode(), 2);
        QCOMPARE(drv.PrintReportWithCleaning(), 0);
        QCOMPARE(drv.GetShortECRStatus(), 0);
        QCOMPARE(drv.ECRMode(), 4);
    }

    void tablesHaveATypedSchema()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setTableNumber(1);
        // GetTableStruct fills TableName and RowNumber, the table's row count, for the TableNumber
        // given.
        QCOMPARE(drv.GetTableStruct(), 0);
        QCOMPARE(drv.TableName(), QStringLiteral("Тип и режим кассы"));
        QCOMPARE(drv.RowNumber(), 1);

        drv.setTableNumber(2);
        drv.setFieldNumber(2);
        QCOMPARE(drv.GetFieldStruct(), 0);
        // FieldType is true for a string field and false for an integer field. For an integer
        // field MAXValueOfField gives its upper limit.
        QVERIFY(drv.FieldType()); // a string field
        drv.setFieldNumber(1);
        QCOMPARE(drv.GetFieldStruct(), 0);
        QVERIFY(!drv.FieldType());
        QCOMPARE(drv.MAXValueOfField(), 99999999);

        drv.setTableNumber(1);
        drv.setRowNumber(1);
        drv.setFieldNumber(6);
        drv.setValueOfFieldInteger(5); // above the field's limit of 4
        // A value above the field's limit and a row past the table's end are both refused with
        // 0x33.
        QCOMPARE(drv.WriteTable(), 0x33);
        drv.setValueOfFieldInteger(2);
        QCOMPARE(drv.WriteTable(), 0);
        // The value is cleared before reading, so the 2 that comes back was read from the table
        // and is not left over from the write.
        drv.setValueOfFieldInteger(0);
        QCOMPARE(drv.ReadTable(), 0);
        QCOMPARE(drv.ValueOfFieldInteger(), 2);
        drv.setRowNumber(2); // the table has one row
        QCOMPARE(drv.ReadTable(), 0x33);
    }

    void modelParametersAndFonts()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setModelParamNumber(71);
        QCOMPARE(drv.ReadModelParamValue(), 0);
        // The type of ModelParamValue depends on the parameter: 71 comes back as bool, while the
        // numbers in the table below come back as int.
        QCOMPARE(drv.ModelParamValue().metaType(), QMetaType::fromType<bool>());
        QCOMPARE(drv.ModelParamValue().toBool(), true);
        const std::pair<int, int> tables[] = {{72, 18}, {73, 19}, {75, 24}, {32, 16}};
        for (auto [param, value] : tables) {
            drv.setModelParamNumber(param);
            QCOMPARE(drv.ReadModelParamValue(), 0);
            QCOMPARE(drv.ModelParamValue().metaType(), QMetaType::fromType<int>());
            QCOMPARE(drv.ModelParamValue().toInt(), value);
        }
        drv.setModelParamNumber(999);
        // An unknown parameter number returns a nonzero code.
        QVERIFY(drv.ReadModelParamValue() != 0);

        drv.setFontType(1);
        QCOMPARE(drv.GetFontMetrics(), 0);
        // For font 1, PrintWidth divided by CharWidth gives 48 characters per line.
        QCOMPARE(drv.PrintWidth() / drv.CharWidth(), 48);
        drv.setFontType(7);
        QCOMPARE(drv.GetFontMetrics(), 0);
        // Font 7 is answered successfully but with a CharWidth of 0, while font 42 is refused with
        // 0x33.
        QCOMPARE(drv.CharWidth(), 0);
        drv.setFontType(42);
        QCOMPARE(drv.GetFontMetrics(), 0x33);
    }

    void exchangeBytesAnswersRawCommands()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        // With BinaryConversion 1, TransferBytes holds hex byte pairs separated by spaces. The
        // answer replaces it in the same form and is also mirrored into ECRInput and ECROutput.
        drv.setBinaryConversion(1);
        drv.setTransferBytes(QStringLiteral("10 1E 00 00 00"));
        QCOMPARE(drv.ExchangeBytes(), 0);
        QCOMPARE(drv.TransferBytes(), QStringLiteral("10 00"));
        QCOMPARE(drv.ECRInput(), QStringLiteral("10 1E 00 00 00"));
        QCOMPARE(drv.ECROutput(), QStringLiteral("10 00"));

        drv.setTransferBytes(QStringLiteral("EE"));
        // The single byte EE is answered with 0x37, which appears both in the answer bytes and as
        // the return value.
        QCOMPARE(drv.ExchangeBytes(), 0x37);
        QCOMPARE(drv.TransferBytes(), QStringLiteral("EE 37"));

        drv.setTransferBytes(QStringLiteral("10 ZZ"));
        // ZZ is not hex, so the call returns -3.
        QCOMPARE(drv.ExchangeBytes(), -3);
    }

    // Each concern of the simulated register registers its own methods: a method given a handler twice
    // answers with whichever came last, silently dropping the other's behaviour.
    void eachMethodHasOneHandler()
    {
        // registeredTwice lists the methods that have more than one handler. They are turned into
        // names so that a failure prints which ones.
        QStringList twice;
        for (Method m : Sim::handlers().registeredTwice())
            twice.append(QString::fromLatin1(methodName(m)));
        QCOMPARE(twice, QStringList());
    }

    void portLockKeepsOtherObjectsAndProgramsOut()
    {
        // Both objects name COM 7, showing the lock belongs to the port rather than to one object.
        TQuorin a(TQuorin::simulatorClassId()), b(TQuorin::simulatorClassId());
        a.setComNumber(7);
        b.setComNumber(7);
        QCOMPARE(a.LockPort(), 0);
        const int refused = b.LockPort();
        // The refusal code is kept so the file-lock case below can be compared with it.
        QCOMPARE(refused, Sim::Code::PortBusy);
        QCOMPARE(a.UnlockPort(), 0);
        QCOMPARE(b.LockPort(), 0);
        QCOMPARE(b.UnlockPort(), 0);

        // Another program holds the port through its lock file: refused until it lets go.
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tambrel/locks";
        QVERIFY(QDir().mkpath(dir));
        auto other = std::make_unique<QLockFile>(dir + "/COM7.lock");
        // tryLock(0) returns at once instead of waiting for the lock.
        QVERIFY(other->tryLock(0));
        QCOMPARE(a.LockPort(), refused);
        other.reset();
        QCOMPARE(a.LockPort(), 0);
        // Held here, the lock file keeps the port from the other programs.
        QLockFile probe(dir + "/COM7.lock");
        // The lock taken by a just above is still held, so a fresh QLockFile on the same file
        // cannot take it.
        QVERIFY(!probe.tryLock(0));
    }

    void binaryTextIsLosslessForAllBytes()
    {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        // Every one of the 256 bytes maps to one character, and textToAnsi maps the text back byte
        // for byte.
        const QString text = ansiToText(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(textToAnsi(text), all);
        QCOMPARE(ansiToText(QByteArray("\xC0\xFF\xA8\xB8")), QStringLiteral("АяЁё"));
        // Through a property and back.
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setStringForPrinting(text);
        QCOMPARE(textToAnsi(drv.StringForPrinting()), all);
    }
};

// QTEST_MAIN creates a QApplication, which ShowProperties needs in order to open its dialog.
QTEST_MAIN(TestComponent)
#include "tst_tambrel_component.moc"
