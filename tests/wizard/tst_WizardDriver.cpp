// The wizard's driver layer: the global object, the result check, table access with the model's table
// numbering, the FFD field, and the registration sequence checked call by call against the component's
// journal, including busy answers of the fiscal storage.
#include "Exceptions.h"
#include "SequenceLock.h"
#include "SequenceProbe.h"
#include "TestEnvironment.h"
#include "untDriver.h"
#include "untRegParams.h"

#include "sim/SimDevice.h"
#include "sim/SimModel.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

using namespace orvelle;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// One journal entry as "Method: Prop=value; Prop=value".
QString render(const Tambrel::JournalEntry &e)
{
    // Writes are listed in the order the entry holds them. An entry with no writes renders as the
    // bare method name, which is how the expected lists spell calls such as GetDeviceMetrics.
    QStringList writes;
    for (const auto &[name, value] : e.writes)
        writes << name + QLatin1Char('=') + value.toString();
    return writes.isEmpty() ? e.method : e.method + QStringLiteral(": ") + writes.join(QStringLiteral("; "));
}

// Renders every call recorded since the last clearJournal, for exact comparison with expected
// sequences.
QStringList journalLines()
{
    QStringList lines;
    for (const Tambrel::JournalEntry &e : Driver().journal())
        lines << render(e);
    return lines;
}

// Gives the names only, for order and count checks that ignore which properties were written.
QStringList methodsCalled()
{
    QStringList names;
    for (const Tambrel::JournalEntry &e : Driver().journal())
        names << e.method;
    return names;
}

// The message the check raises for a code.
QString checkMessage(const std::function<void()> &f)
{
    // Returns the message of the tessarin::Exception that f throws, or "<no error>" when f returns
    // normally. Other exception types are not caught here.
    try {
        f();
    } catch (const tessarin::Exception &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// Puts a register of the model on COM1 (where the driver's default settings point).
std::shared_ptr<SimDevice> placeModel(const Tambrel::Sim::ModelDef &model)
{
    auto device = std::make_shared<SimDevice>(model);
    SimWorld::instance().placeSerial(1, 6, device);
    Driver().Disconnect(); // the next call connects to the register now standing there
    // Clearing the journal leaves only the calls made against the register just placed.
    Driver().clearJournal();
    return device;
}

// Every table write of the journal as "table/row/field=value", in order (the cell is addressed by the
// write itself or by the GetFieldStruct before it).
QStringList tableWrites()
{
    // Table, row and field are carried from entry to entry, because a WriteTable that follows a
    // GetFieldStruct writes only the value. The string value is preferred and the integer is used
    // when no string was written. Example: "GetFieldStruct: TableNumber=18; RowNumber=1;
    // FieldNumber=21" followed by "WriteTable: ValueOfFieldInteger=18" gives "18/1/21=18".
    QStringList writes;
    int table = 0, row = 0, field = 0;
    for (const Tambrel::JournalEntry &e : Driver().journal()) {
        if (e.written(QStringLiteral("TableNumber")).isValid())
            table = e.written(QStringLiteral("TableNumber")).toInt();
        if (e.written(QStringLiteral("RowNumber")).isValid())
            row = e.written(QStringLiteral("RowNumber")).toInt();
        if (e.written(QStringLiteral("FieldNumber")).isValid())
            field = e.written(QStringLiteral("FieldNumber")).toInt();
        if (e.method != QLatin1String("WriteTable"))
            continue;
        QVariant value = e.written(QStringLiteral("ValueOfFieldString"));
        if (!value.isValid())
            value = e.written(QStringLiteral("ValueOfFieldInteger"));
        writes << QStringLiteral("%1/%2/%3=%4").arg(table).arg(row).arg(field).arg(value.toString());
    }
    return writes;
}

// A model that cannot read model parameter 28 (the register answers "not supported").
const Tambrel::Sim::ModelDef &modelWithoutParam28()
{
    // Built once from the default model with parameter 28 removed. Being static, the returned
    // reference stays valid for placeModel.
    static const Tambrel::Sim::ModelDef model = [] {
        Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
        m.params.removeIf([](const Tambrel::Sim::ModelParam &p) { return p.number == 28; });
        return m;
    }();
    return model;
}

TRegParams sampleParams()
{
    // FirstTime, NewFN, FFD and CashierINN are left at their defaults here and set by each test as
    // it needs.
    TRegParams p;
    p.INN = QStringLiteral("7700000000");
    p.RNM = QStringLiteral("0000000001008723");
    p.User = QStringLiteral("ООО Ромашка");
    p.Cashier = QStringLiteral("Иванов");
    p.Address = QStringLiteral("г. Москва");
    p.OFDName = QStringLiteral("ОФД");
    p.OFDUrl = QStringLiteral("ofd.test");
    p.OFDINN = QStringLiteral("7700000001");
    p.TaxOfficeURL = QStringLiteral("nalog.test");
    p.PayPlace = QStringLiteral("Зал");
    p.SenderEmail = QStringLiteral("a@b.test");
    // Distinct values per field and per bit, so that a value written into another field shows.
    p.TaxSystem = 0x21;  // ОСН, ПСН
    p.WorkMode = 0x48;   // services, catering; no automatic mode
    p.WorkModeEx = 0x12; // gambling, marked goods
    p.Agent = 0x24;      // payment agent, commission agent
    p.AutomatNumber = QStringLiteral("A-17");
    p.ReasonCode = 3;
    p.OFDServer = QStringLiteral("ofd.server.test");
    p.OFDPort = 7777;
    p.ServerKM = QStringLiteral("km.test");
    p.PortKM = 8888;
    return p;
}

} // namespace

class TestWizardDriver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        // Freeing before creating gives each test a new driver object and an empty journal. The
        // busy bounds are reset to TBusyRetry's defaults, which later tests change.
        FreeDriver();
        SetBusyRetry(TBusyRetry{});
        CreateDriver();
        Driver().clearJournal();
    }
    void cleanup() { FreeDriver(); }

    void driverObjectIsCreatedOnceAndMayFail()
    {
        FreeDriver();
        QVERIFY(!DriverExists());
        // With no object, Driver() throws this message instead of returning anything.
        QCOMPARE(checkMessage([] { Driver(); }), QStringLiteral("Объект драйвера не создан"));

        Tambrel::TQuorin::setCreationFailure(QStringLiteral("Класс не зарегистрирован"));
        // A creation failure is raised with its message and leaves no object behind.
        QCOMPARE(checkMessage([] { CreateDriver(); }), QStringLiteral("Класс не зарегистрирован"));
        QVERIFY(!DriverExists());

        // The next creation tries again.
        Tambrel::TQuorin::setCreationFailure(std::nullopt);
        CreateDriver();
        QVERIFY(DriverExists());
        Tambrel::TQuorin *first = &Driver();
        // A new object starts with the OFD exchange suspended. A second CreateDriver keeps the
        // existing object rather than replacing it.
        QVERIFY(first->OFDExchangeSuspended());
        CreateDriver();
        QCOMPARE(&Driver(), first);
    }

    // A worker's sequence (its property writes and the call that uses them) is never interleaved with
    // another thread's access of the object.
    void aWorkersSequenceIsNotInterleaved()
    {
        RunTwoTagSequences([]() -> auto & { return Driver(); });
        // Each send must appear whole, with its own tag number, one after the other.
        QCOMPARE(journalLines(), (QStringList{"FNSendTag: TagNumber=1001", "FNSendTag: TagNumber=2002"}));
    }

    void checkRaisesCodeAndDescription()
    {
        // Check(0) raises nothing. A nonzero code raises "Ошибка <code>, " followed by its
        // description, here for the injected 80.
        Check(0);
        Driver().injectResult(Method::GetECRStatus, 80);
        const int code = Driver().GetECRStatus();
        QCOMPARE(checkMessage([code] { Check(code); }),
                 QStringLiteral("Ошибка 80, Идет печать результатов выполнения предыдущей команды"));
    }

    void correctTableNumberReadsTheModel_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QStringList>("calls");
        // Tables 18, 19 and 24 are mapped by reading model parameters 72, 73 and 75. Table 17 is
        // returned unchanged and reads no parameter.
        QTest::newRow("17 unchanged") << 17 << 17 << QStringList();
        QTest::newRow("18 by 72") << 18 << 118 << QStringList{"ReadModelParamValue: ModelParamNumber=72"};
        QTest::newRow("19 by 73") << 19 << 119 << QStringList{"ReadModelParamValue: ModelParamNumber=73"};
        QTest::newRow("24 by 75") << 24 << 124 << QStringList{"ReadModelParamValue: ModelParamNumber=75"};
    }
    void correctTableNumberReadsTheModel()
    {
        QFETCH(int, table);
        QFETCH(int, expected);
        QFETCH(QStringList, calls);
        // A model that numbers its tables differently.
        static const Tambrel::Sim::ModelDef model = [] {
            Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
            for (auto &p : m.params) {
                // The parameters are set to 118, 119 and 124 so that a mapped table number differs
                // from the one asked for.
                if (p.number == 72) p.value = 118;
                if (p.number == 73) p.value = 119;
                if (p.number == 75) p.value = 124;
            }
            return m;
        }();
        placeModel(model);
        QCOMPARE(CorrectTableNumber(table), expected);
        QCOMPARE(journalLines(), calls);
    }

    // A failed checked call reaches the caller as the check's error, and nothing that depends on it runs:
    // no write after a failed field query, no value from a failed read, no report after a failed begin.
    void failedCallsRaise_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("notCalled");
        // Each row names an action, the method made to fail and a method that must then not run.
        // An empty notCalled only checks the error.
        const auto row = [](const char *name, const char *action, Method m, const char *notCalled) {
            QTest::newRow(name) << QString::fromLatin1(action) << int(m) << QString::fromLatin1(notCalled);
        };
        row("table number", "CorrectTableNumber", Method::ReadModelParamValue, "");
        row("new model metrics", "IsNewModel", Method::GetDeviceMetrics, "ReadModelParamValue");
        row("model 19 metrics", "IsModel19", Method::GetDeviceMetrics, "");
        row("field type", "WriteTableValue", Method::GetFieldStruct, "WriteTable");
        row("value write", "WriteTableValue", Method::WriteTable, "");
        row("integer write", "WriteTableInt", Method::WriteTable, "");
        row("text write", "WriteTableStr", Method::WriteTable, "");
        row("integer read", "ReadTableInt", Method::ReadTable, "");
        row("optional text read", "ReadTableStrOpt", Method::ReadTable, "");
        row("report begin", "RegisterKKT", Method::FNBeginRegistrationReport, "FNBuildRegistrationReport");
    }
    void failedCallsRaise()
    {
        QFETCH(QString, action);
        QFETCH(int, method);
        QFETCH(QString, notCalled);
        const QHash<QString, std::function<void()>> actions{
            {"CorrectTableNumber", [] { CorrectTableNumber(18); }},
            {"IsNewModel", [] { IsNewModel(); }},
            {"IsModel19", [] { IsModel19(); }},
            {"WriteTableValue", [] { WriteTableValue(19, 1, 2, 6123); }},
            {"WriteTableInt", [] { WriteTableInt(18, 22, 6123); }},
            {"WriteTableStr", [] { WriteTableStr(18, 1, 9, QStringLiteral("ул. Садовая")); }},
            {"ReadTableInt", [] { ReadTableInt(19, 1, 2); }},
            {"ReadTableStrOpt", [] { ReadTableStrOpt(19, 1, 5); }},
            {"RegisterKKT", [] {
                 TRegParams p = sampleParams();
                 p.FirstTime = true;
                 p.FFD = 2;
                 RegisterKKT(p);
             }},
        };
        // Life state 1 lets the first registration reach its begin. The injected 0x33 must surface
        // as "Ошибка 51, ".
        SimWorld::instance().defaultDevice()->fn.lifeState = 1;
        Driver().injectResult(Method(method), 0x33);
        QVERIFY(checkMessage(actions.value(action)).startsWith(QStringLiteral("Ошибка 51, ")));
        if (!notCalled.isEmpty())
            QVERIFY(!methodsCalled().contains(notCalled));
    }

    // Each read addresses the cell it names: the cells read hold values of their own, and every read
    // follows one of another cell.
    void readsAddressTheirCell()
    {
        // The cells get distinct values and the reads alternate between them, so a read that
        // returned the previous cell's value would not match. The simulator's tables are changed
        // under the device's mutex.
        auto device = SimWorld::instance().defaultDevice();
        {
            std::lock_guard lock(device->mutex);
            device->setTableValue(18, 1, 9, QStringLiteral("ул. Садовая"));
            device->setTableValue(18, 1, 10, QStringLiteral("ОФД Север"));
            device->setTableValue(19, 1, 2, 6123);
            device->setTableValue(19, 1, 5, QStringLiteral("km.north.test"));
            device->setTableValue(19, 1, 6, 9345);
            device->setTableValue(17, 1, 17, 3);
        }
        QCOMPARE(ReadTableStr(18, 1, 9), QStringLiteral("ул. Садовая"));
        QCOMPARE(ReadTableInt(19, 1, 2), 6123);
        QCOMPARE(ReadTableStrOpt(19, 1, 5), QStringLiteral("km.north.test"));
        QCOMPARE(ReadTableIntOpt(19, 1, 6), 9345);
        QCOMPARE(ReadTableInt(17, 1, 17), 3);
        QCOMPARE(ReadTableStr(18, 1, 10), QStringLiteral("ОФД Север"));
        QCOMPARE(ReadTableIntOpt(19, 1, 2), 6123);
        QCOMPARE(ReadTableStrOpt(18, 1, 9), QStringLiteral("ул. Садовая"));
    }

    // Four one-byte fields make a dotted address, read and written most significant byte first; the
    // fields next to them keep their values.
    void addressFieldsAreFourBytes()
    {
        auto device = SimWorld::instance().defaultDevice();
        {
            std::lock_guard lock(device->mutex);
            // Fields 3 to 16 get distinct values: field 3 starts the first address and field 7 the
            // second.
            const int values[] = {11, 22, 33, 44, 55, 66, 77, 88, 99, 101, 102, 103, 104, 105};
            for (int k = 0; k < 14; ++k)
                device->setTableValue(16, 1, 3 + k, values[k]);
        }
        QCOMPARE(ReadAddressFields(16, 3), QStringLiteral("11.22.33.44"));
        QCOMPARE(ReadAddressFields(16, 7), QStringLiteral("55.66.77.88"));
        WriteAddressFields(16, 11, {172, 16, 5, 9});
        std::lock_guard lock(device->mutex);
        QStringList fields;
        for (int field = 10; field <= 15; ++field)
            fields << device->tableValue(16, 1, field).toString();
        QCOMPARE(fields, (QStringList{"88", "172", "16", "5", "9", "104"}));
    }

    // The FFD version comes from the new model's table 10 and from the older model's table 17.
    void readFFDTakesTheModelsField_data()
    {
        QTest::addColumn<bool>("newModel");
        QTest::addColumn<int>("expected");
        // Table 17 field 17 holds 2 on both models, and table 10 field 4 holds 3 on the new one.
        // The expected value therefore shows which field each model read.
        QTest::newRow("older") << false << 2;
        QTest::newRow("new") << true << 3;
    }
    void readFFDTakesTheModelsField()
    {
        QFETCH(bool, newModel);
        QFETCH(int, expected);
        auto device = newModel ? placeModel(Tambrel::Sim::newGenerationModel()) : SimWorld::instance().defaultDevice();
        {
            std::lock_guard lock(device->mutex);
            if (newModel)
                device->setTableValue(10, 1, 4, 3);
            device->setTableValue(17, 1, 17, 2);
        }
        QCOMPARE(ReadFFD(), expected);
    }

    // Model 19 is told by the metrics read now, not by those of an earlier register.
    void isModel19ReadsTheMetrics()
    {
        // A copy of the default model with id 19. Placing it and then the default model shows the
        // check follows the register now connected.
        static const Tambrel::Sim::ModelDef model19 = [] {
            Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
            m.id = 19;
            return m;
        }();
        placeModel(model19);
        QCOMPARE(IsModel19(), true);
        placeModel(Tambrel::Sim::defaultModel());
        QCOMPARE(IsModel19(), false);
    }

    void writeTableValueFollowsTheFieldType()
    {
        // Both writes of 5 first read parameter 72 to map table 18, then GetFieldStruct. Field 7
        // is written as a string and field 21 as an integer, following the field's type.
        WriteTableValue(18, 1, 7, 5); // a string field
        WriteTableValue(18, 1, 21, 5); // an integer field
        QCOMPARE(journalLines(), (QStringList{
            "ReadModelParamValue: ModelParamNumber=72",
            "GetFieldStruct: TableNumber=18; RowNumber=1; FieldNumber=7",
            "WriteTable: ValueOfFieldString=5",
            "ReadModelParamValue: ModelParamNumber=72",
            "GetFieldStruct: TableNumber=18; RowNumber=1; FieldNumber=21",
            "WriteTable: ValueOfFieldInteger=5",
        }));
        QCOMPARE(ReadTableStr(18, 1, 7), QStringLiteral("5"));
        QCOMPARE(ReadTableInt(18, 1, 21), 5);
    }

    void optionalReadsTolerateMissingFields()
    {
        // An injected 93 is tolerated by the optional reads, which return 0 or an empty string.
        // The next read without a fault returns the stored 4. Code 1 still raises, for optional
        // and plain reads alike.
        Driver().injectResult(Method::ReadTable, 93);
        QCOMPARE(ReadTableIntOpt(17, 1, 17), 0);
        Driver().injectResult(Method::ReadTable, 93);
        QCOMPARE(ReadTableStrOpt(18, 1, 7), QString());
        QCOMPARE(ReadTableIntOpt(17, 1, 17), 4);
        Driver().injectResult(Method::ReadTable, 1);
        QVERIFY(checkMessage([] { ReadTableIntOpt(17, 1, 17); }).startsWith(QStringLiteral("Ошибка 1, ")));
        Driver().injectResult(Method::ReadTable, 1);
        QVERIFY(checkMessage([] { ReadTableStr(18, 1, 7); }).startsWith(QStringLiteral("Ошибка 1, ")));
    }

    void writeFFDByModel_data()
    {
        QTest::addColumn<bool>("newModel");
        QTest::addColumn<int>("ffd");
        QTest::addColumn<QStringList>("writes"); // table/field:value, in order
        // The older model writes the version into table 17 field 17 and, for versions other than
        // 0, also 2 into field 3. The new model writes into table 10 field 29, with version 1
        // written as 0.
        QTest::newRow("old, 1.0 beta") << false << 0 << QStringList{"17/17:0"};
        QTest::newRow("old, 1.05") << false << 2 << QStringList{"17/17:2", "17/3:2"};
        QTest::newRow("new, 1.0 new") << true << 1 << QStringList{"10/29:0"};
        QTest::newRow("new, 1.2") << true << 4 << QStringList{"10/29:4"};
    }
    void writeFFDByModel()
    {
        QFETCH(bool, newModel);
        QFETCH(int, ffd);
        QFETCH(QStringList, writes);
        if (newModel)
            placeModel(Tambrel::Sim::newGenerationModel());
        WriteFFD(ffd);
        // The journal is scanned like tableWrites, carrying table and field to the WriteTable that
        // follows and taking its integer value.
        QStringList seen;
        int table = 0, field = 0;
        for (const Tambrel::JournalEntry &e : Driver().journal()) {
            if (e.written(QStringLiteral("TableNumber")).isValid())
                table = e.written(QStringLiteral("TableNumber")).toInt();
            if (e.written(QStringLiteral("FieldNumber")).isValid())
                field = e.written(QStringLiteral("FieldNumber")).toInt();
            if (e.method == QLatin1String("WriteTable"))
                seen << QStringLiteral("%1/%2:%3").arg(table).arg(field).arg(e.written(QStringLiteral("ValueOfFieldInteger")).toInt());
        }
        QCOMPARE(seen, writes);
        // The older model reads the version back from the field written; the new one from table 10 field 4.
        QCOMPARE(ReadFFD(), newModel ? ReadTableInt(10, 1, 4) : ffd);
    }

    // A failed read of model parameter 28 means "not a new model": no error, and not the value an earlier
    // query left behind.
    void isNewModelFailedReadMeansOlderModel()
    {
        // The default model is not a new model. Parameter 4 is then read successfully so that
        // ModelParamValue holds true. The failed read of parameter 28 (0x37) must still give
        // false, must raise nothing, and must be the last call in the journal.
        QCOMPARE(IsNewModel(), false);
        Driver().setModelParamNumber(4); // a capability that is set: ModelParamValue becomes true
        QCOMPARE(Driver().ReadModelParamValue(), 0);
        QVERIFY(Driver().ModelParamValue().toBool());
        Driver().injectResult(Method::ReadModelParamValue, 0x37);
        QCOMPARE(checkMessage([] { QVERIFY(!IsNewModel()); }), QStringLiteral("<no error>"));
        QCOMPARE(Driver().journal().last().result, 0x37);

        placeModel(Tambrel::Sim::newGenerationModel());
        QCOMPARE(IsNewModel(), true);
        QCOMPARE(IsModel19(), false);
    }

    // A model that rejects parameter 28 reads and writes its FFD version and registers as an older model.
    void modelWithoutParam28Registers()
    {
        // Life state 1 allows the first registration. Without parameter 28 the FFD is written and
        // read back, and the run ends in a successful build with the agent 0x24 written into table
        // 18 field 16 as 36.
        auto device = placeModel(modelWithoutParam28());
        device->fn.lifeState = 1;
        WriteFFD(2);
        QCOMPARE(ReadFFD(), 2);
        Driver().clearJournal();
        TRegParams p = sampleParams();
        p.FirstTime = true;
        p.FFD = 2;
        RegisterKKT(p);
        QCOMPARE(methodsCalled().last(), QStringLiteral("FNBuildRegistrationReport"));
        QCOMPARE(Driver().journal().last().result, 0);
        QVERIFY(tableWrites().contains(QStringLiteral("18/1/16=36"))); // the older model's agent field
    }

    void registerFirstTimeCallOrder()
    {
        SimWorld::instance().defaultDevice()->fn.lifeState = 1; // set up, not yet fiscal
        TRegParams p = sampleParams();
        p.FirstTime = true;
        p.OFDEnabled = true;
        p.FFD = 4;
        p.WorkMode = 0x05; // encryption and automatic mode
        p.AutomatNumber = QStringLiteral("A-17");
        p.CashierINN = QStringLiteral("500100732259");
        RegisterKKT(p);

        // The model is decided by reading metrics and parameter 28, and again inside the FFD
        // write. The FFD goes to table 17 fields 17 and 3. The nine texts go to table 18 fields 7
        // to 15, each after parameter 72 is read. Then come the extended mode, the automat number
        // (work mode 0x05 has bit 0x04), the OFD server and port, and the marking-code server and
        // port for FFD 4. The run ends with begin type 0, the cashier INN tag and the build.
        // Integer fields are written after GetFieldStruct; texts carry their address in the
        // WriteTable entry itself.
        QStringList expected{
            "GetDeviceMetrics: Timeout=10000",
            "ReadModelParamValue: ModelParamNumber=28",
            // FFD version (an older model: table 17)
            "GetDeviceMetrics",
            "ReadModelParamValue: ModelParamNumber=28",
            "GetFieldStruct: TableNumber=17; RowNumber=1; FieldNumber=17",
            "WriteTable: ValueOfFieldInteger=4",
            "GetFieldStruct: TableNumber=17; RowNumber=1; FieldNumber=3",
            "WriteTable: ValueOfFieldInteger=2",
        };
        const QStringList texts{p.User, p.Cashier, p.Address, p.OFDName, p.OFDUrl, p.OFDINN, p.TaxOfficeURL,
                                p.PayPlace, p.SenderEmail};
        for (int i = 0; i < texts.size(); ++i) {
            expected << "ReadModelParamValue: ModelParamNumber=72"
                     << QStringLiteral("WriteTable: TableNumber=18; RowNumber=1; FieldNumber=%1; ValueOfFieldString=%2")
                            .arg(7 + i).arg(texts[i]);
        }
        // The registration properties are set just before WaitForPrinting, so that entry carries
        // them; TaxType 33 is the 0x21 of sampleParams.
        expected << "ReadModelParamValue: ModelParamNumber=72"
                 << "GetFieldStruct: TableNumber=18; RowNumber=1; FieldNumber=21"
                 << "WriteTable: ValueOfFieldInteger=18"
                 << "ReadModelParamValue: ModelParamNumber=75"
                 << "WriteTable: TableNumber=24; RowNumber=1; FieldNumber=1; ValueOfFieldString=A-17"
                 << "ReadModelParamValue: ModelParamNumber=73"
                 << "WriteTable: TableNumber=19; RowNumber=1; FieldNumber=1; ValueOfFieldString=ofd.server.test"
                 << "ReadModelParamValue: ModelParamNumber=73"
                 << "GetFieldStruct: TableNumber=19; RowNumber=1; FieldNumber=2"
                 << "WriteTable: ValueOfFieldInteger=7777"
                 << "ReadModelParamValue: ModelParamNumber=73"
                 << "WriteTable: TableNumber=19; RowNumber=1; FieldNumber=5; ValueOfFieldString=km.test"
                 << "ReadModelParamValue: ModelParamNumber=73"
                 << "GetFieldStruct: TableNumber=19; RowNumber=1; FieldNumber=6"
                 << "WriteTable: ValueOfFieldInteger=8888"
                 << "FNBeginRegistrationReport: ReportTypeInt=0"
                 << "FNSendTag: TagNumber=1203; TagValueStr=500100732259; TagType=7"
                 << "WaitForPrinting: INN=7700000000; KKTRegistrationNumber=0000000001008723; TaxType=33; WorkMode=5; "
                    "RegistrationReasonCode=3"
                 << "FNBuildRegistrationReport";
        QCOMPARE(journalLines(), expected);
        // Every call in the run, waits included, must have returned 0.
        for (const Tambrel::JournalEntry &e : Driver().journal())
            QCOMPARE(e.result, 0);
    }

    // Which table fields a registration writes, in order, with their values: the agent sign goes into
    // table 18 before the extended modes on an older model with FFD 1.05; the automat number is written
    // only in automatic mode (on the new model its table 16 field 1 is also the network pages' DHCP flag,
    // which must keep its value otherwise). Texts the user emptied are written empty, not left as the register
    // held them.
    void registrationTableWrites_data()
    {
        QTest::addColumn<bool>("newModel");
        QTest::addColumn<int>("ffd");
        QTest::addColumn<int>("workMode");
        QTest::addColumn<QStringList>("before"); // writes before the texts of table 18
        QTest::addColumn<QStringList>("after");  // writes after them
        QTest::addColumn<bool>("emptied");       // OFD site, sender's e-mail and marking-code server emptied
        // Row "older, 1.05, agent": FFD 2 goes into 17/1/17, and 17/1/3 gets 2 as in every older
        // row. After the texts, agent 0x24 goes into 18/1/16 as 36, before the extended mode 0x12
        // as 18. Work mode 0x48 lacks bit 0x04, so no automat number is written.
        QTest::newRow("older, 1.05, agent") << false << 2 << 0x48 << QStringList{"17/1/17=2", "17/1/3=2"}
                                            << QStringList{"18/1/16=36", "18/1/21=18"} << false;
        QTest::newRow("older, 1.1, automatic") << false << 3 << 0x4C << QStringList{"17/1/17=3", "17/1/3=2"}
                                               << QStringList{"18/1/21=18", "24/1/1=A-17"} << false;
        QTest::newRow("older, 1.2, not automatic") << false << 4 << 0x48 << QStringList{"17/1/17=4", "17/1/3=2"}
                                                   << QStringList{"18/1/21=18", "19/1/5=km.test", "19/1/6=8888"} << false;
        QTest::newRow("new, 1.05, automatic") << true << 2 << 0x4C << QStringList{"10/1/32=1", "10/1/29=2"}
                                              << QStringList{"13/1/21=18", "16/1/1=A-17"} << false;
        QTest::newRow("new, 1.2, not automatic") << true << 4 << 0x48 << QStringList{"10/1/32=1", "10/1/29=4"}
                                                 << QStringList{"13/1/21=18", "19/1/5=km.test", "19/1/6=8888"} << false;
        QTest::newRow("new, 1.2, texts emptied") << true << 4 << 0x48 << QStringList{"10/1/32=1", "10/1/29=4"}
                                                 << QStringList{"13/1/21=18", "19/1/5=", "19/1/6=0"} << true;
    }
    void registrationTableWrites()
    {
        QFETCH(bool, newModel);
        QFETCH(int, ffd);
        QFETCH(int, workMode);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(bool, emptied);
        auto device = newModel ? placeModel(Tambrel::Sim::newGenerationModel()) : SimWorld::instance().defaultDevice();
        device->fn.lifeState = 1;
        // A marker in the automat-number field shows whether the registration overwrote it. The
        // old values in the OFD site, e-mail and marking-code fields show whether the emptied
        // texts were written over them.
        const QString flag = QStringLiteral("dhcp-flag");
        {
            std::lock_guard lock(device->mutex);
            device->setTableValue(newModel ? 16 : 24, 1, 1, flag);
            device->setTableValue(18, 1, 11, QStringLiteral("old.ofd.test"));
            device->setTableValue(18, 1, 15, QStringLiteral("old@b.test"));
            device->setTableValue(19, 1, 5, QStringLiteral("old.km.test"));
        }
        TRegParams p = sampleParams();
        p.FirstTime = true;
        p.FFD = ffd;
        p.WorkMode = quint8(workMode);
        if (emptied) {
            p.OFDUrl.clear();
            p.SenderEmail.clear();
            p.ServerKM.clear();
            p.PortKM = 0;
        }
        RegisterKKT(p);

        QStringList expected = before;
        const QStringList texts{p.User, p.Cashier, p.Address, p.OFDName, p.OFDUrl, p.OFDINN, p.TaxOfficeURL,
                                p.PayPlace, p.SenderEmail};
        for (int i = 0; i < texts.size(); ++i)
            expected << QStringLiteral("18/1/%1=%2").arg(7 + i).arg(texts[i]);
        expected << after;
        QCOMPARE(tableWrites(), expected);
        QCOMPARE(methodsCalled().last(), QStringLiteral("FNBuildRegistrationReport"));
        QCOMPARE(Driver().journal().last().result, 0);
        // Bit 0x04 of the work mode is the automatic mode; without it the marker must survive.
        const bool automatic = workMode & 0x04;
        std::lock_guard lock(device->mutex);
        QCOMPARE(device->tableValue(newModel ? 16 : 24, 1, 1).toString(), automatic ? p.AutomatNumber : flag);
        QCOMPARE(device->tableValue(18, 1, 11).toString(), p.OFDUrl);
        QCOMPARE(device->tableValue(18, 1, 15).toString(), p.SenderEmail);
        if (ffd == 4)
            QCOMPARE(device->tableValue(19, 1, 5).toString(), p.ServerKM);
    }

    void registerCases_data()
    {
        QTest::addColumn<bool>("newModel");
        QTest::addColumn<bool>("firstTime");
        QTest::addColumn<bool>("newFN");
        QTest::addColumn<int>("ffd");
        QTest::addColumn<int>("reportType");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QStringList>("afterBegin"); // method calls between begin and build
        QTest::addColumn<int>("agent");
        // afterBegin lists the calls between begin and build. A plain run only waits. A run that
        // is not a first registration and has FFD above 2 writes the extended reasons first: into
        // table 18 after reading parameter 72, or into table 13 on the new model. An agent on the
        // new model adds a tag. A new storage begins type 1 with reason 1, and only the new model
        // builds it as a re-registration.
        const QStringList plain{"WaitForPrinting"};
        const QStringList reasons18{"ReadModelParamValue", "WriteTable", "WaitForPrinting"};
        const QStringList reasons13{"WriteTable", "WaitForPrinting"};
        QTest::newRow("old model, new storage") << false << false << true << 2 << 1 << 1
                                                << "FNBuildRegistrationReport" << plain << 0;
        QTest::newRow("old model, re-registration 1.1") << false << false << false << 3 << 2 << 3
                                                        << "FNBuildReregistrationReport" << reasons18 << 0;
        QTest::newRow("new model, new storage 1.2") << true << false << true << 4 << 1 << 1
                                                    << "FNBuildReregistrationReport" << reasons13 << 0;
        QTest::newRow("new model, first time") << true << true << false << 4 << 0 << 3
                                               << "FNBuildRegistrationReport" << plain << 0;
        // The agent sign goes as tag 1057 only on the new model; the older one keeps it in table 18.
        QTest::newRow("new model, 1.05 with an agent") << true << true << false << 2 << 0 << 3
                                                       << "FNBuildRegistrationReport"
                                                       << QStringList{"FNSendTag", "WaitForPrinting"} << 5;
        QTest::newRow("old model, 1.05 with an agent") << false << true << false << 2 << 0 << 3
                                                       << "FNBuildRegistrationReport" << plain << 5;
    }
    void registerCases()
    {
        QFETCH(bool, newModel);
        QFETCH(bool, firstTime);
        QFETCH(bool, newFN);
        QFETCH(int, ffd);
        QFETCH(int, reportType);
        QFETCH(int, reason);
        QFETCH(QString, build);
        QFETCH(QStringList, afterBegin);
        QFETCH(int, agent);
        auto device = newModel ? placeModel(Tambrel::Sim::newGenerationModel()) : SimWorld::instance().defaultDevice();
        // A first registration or a new storage needs life state 1; a re-registration needs the
        // fiscal state 3.
        device->fn.lifeState = firstTime || newFN ? 1 : 3;
        TRegParams p = sampleParams();
        p.FirstTime = firstTime;
        p.NewFN = newFN;
        p.FFD = ffd;
        p.ReasonCode = 3;
        p.ReasonCodesEx = 0x80000001u;
        p.Agent = quint8(agent);
        RegisterKKT(p);

        const QList<Tambrel::JournalEntry> j = Driver().journal();
        QStringList names = methodsCalled();
        const int begin = names.indexOf(QStringLiteral("FNBeginRegistrationReport"));
        QVERIFY(begin > 0);
        // The report type at the begin, the calls after it and the reason given at WaitForPrinting
        // must match the row.
        QCOMPARE(j[begin].written(QStringLiteral("ReportTypeInt")).toInt(), reportType);
        QCOMPARE(names.mid(begin + 1), afterBegin + QStringList{build});
        QCOMPARE(j[names.indexOf(QStringLiteral("WaitForPrinting"))].written(QStringLiteral("RegistrationReasonCode")).toInt(), reason);
        // The new model marks its registration data first (table 10 field 32) and keeps the extended
        // modes in table 13.
        QCOMPARE(j[2].written(QStringLiteral("TableNumber")).toInt() == 10 && j[2].written(QStringLiteral("FieldNumber")).toInt() == 32,
                 newModel);
        if (afterBegin.contains(QStringLiteral("WriteTable"))) {
            // The extended reasons are written by the last call before WaitForPrinting, as
            // 0x80000001 into field 22.
            const Tambrel::JournalEntry &w = j[begin + afterBegin.size() - 1];
            QCOMPARE(w.written(QStringLiteral("TableNumber")).toInt(), newModel ? 13 : 18);
            QCOMPARE(w.written(QStringLiteral("FieldNumber")).toInt(), 22);
            QCOMPARE(quint32(w.written(QStringLiteral("ValueOfFieldInteger")).toInt()), 0x80000001u);
        }
        QVERIFY(!names.contains(QStringLiteral("FNCancelDocument")));
        if (afterBegin.contains(QStringLiteral("FNSendTag"))) {
            const QStringList lines = journalLines();
            // On the new model the agent sign is the first call after the begin, sent as an
            // integer tag of type 0.
            QCOMPARE(lines[begin + 1], QStringLiteral("FNSendTag: TagNumber=1057; TagValueInt=%1; TagType=0").arg(agent));
        }
        // Table 18 field 16 holds the agent sign on the older model with FFD 1.05 only.
        const bool agentField = journalLines().contains(QStringLiteral("GetFieldStruct: TableNumber=18; RowNumber=1; FieldNumber=16"));
        QCOMPARE(agentField, !newModel && ffd == 2);
    }

    void busyAnswersAreRepeated()
    {
        SimWorld::instance().defaultDevice()->fn.lifeState = 1;
        TRegParams p = sampleParams();
        p.FirstTime = true;
        p.FFD = 2;
        p.CashierINN = QStringLiteral("500100732259");
        // Codes 80 and 75 count as busy, and each call is repeated until it returns 0. That makes
        // three begins and four tag sends, and the run still ends in a successful build.
        Driver().injectSequence(Method::FNBeginRegistrationReport, {80, 80, 0});
        Driver().injectSequence(Method::FNSendTag, {75, 80, 75, 0});
        RegisterKKT(p);
        const QStringList names = methodsCalled();
        QCOMPARE(names.count(QStringLiteral("FNBeginRegistrationReport")), 3);
        QCOMPARE(names.count(QStringLiteral("FNSendTag")), 4);
        QCOMPARE(names.last(), QStringLiteral("FNBuildRegistrationReport"));
        QCOMPARE(Driver().journal().last().result, 0);
    }

    // A storage that never stops answering busy ends the registration after a bounded number of paced
    // attempts with the busy code, and the open document is cancelled.
    void alwaysBusyStopsAfterTheBound()
    {
        // The default bound allows more than one call and keeps attempts times pause within 20
        // seconds. The test then sets 4 attempts 40 ms apart.
        QVERIFY(BusyRetry().attempts > 1);
        QVERIFY(qint64(BusyRetry().attempts) * BusyRetry().pauseMs <= 20000);
        SetBusyRetry({4, 40});
        SimWorld::instance().defaultDevice()->fn.lifeState = 1;
        TRegParams p = sampleParams();
        p.FirstTime = true;
        p.FFD = 2;
        // With the count -1 every build returns 80 until clearFaults.
        Driver().injectResult(Method::FNBuildRegistrationReport, 80, -1);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(checkMessage([&p] { RegisterKKT(p); }),
                 QStringLiteral("Ошибка 80, Идет печать результатов выполнения предыдущей команды"));
        // Four calls have three pauses between them: at least 3 × 40 ms, less 5 ms of timer slack.
        QVERIFY(timer.elapsed() >= 3 * 40 - 5);
        const QStringList names = methodsCalled();
        QCOMPARE(names.count(QStringLiteral("FNBuildRegistrationReport")), 4);
        QCOMPARE(names.last(), QStringLiteral("FNCancelDocument"));

        Driver().clearFaults();
        Driver().clearJournal();
        // The same bound holds for a lone tag send with busy code 75: four calls, then the error.
        Driver().injectResult(Method::FNSendTag, 75, -1);
        QVERIFY(checkMessage([] { SendTagByte(1057, 1); }).startsWith(QStringLiteral("Ошибка 75, ")));
        QCOMPARE(methodsCalled().count(QStringLiteral("FNSendTag")), 4);
    }

    // The bound on the calls is at least one call: a bound below it makes one call and reports the busy code.
    void busyBoundIsAtLeastOneCall_data()
    {
        // Attempts below 1 are raised to 1, so 0 and -2 each make a single call. A pause of 0
        // keeps the test fast.
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("calls");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("negative") << -2 << 1;
        QTest::newRow("three") << 3 << 3;
    }
    void busyBoundIsAtLeastOneCall()
    {
        QFETCH(int, attempts);
        QFETCH(int, calls);
        SetBusyRetry({attempts, 0});
        QCOMPARE(BusyRetry().attempts, calls);
        Driver().injectResult(Method::FNSendTag, 80, -1);
        QVERIFY(checkMessage([] { SendTagStr(1203, QStringLiteral("500100732259")); }).startsWith(QStringLiteral("Ошибка 80, ")));
        QCOMPARE(methodsCalled().count(QStringLiteral("FNSendTag")), calls);
    }

    void failuresCancelOnlyAnOpenReport()
    {
        // Before the report is begun: the tables written so far stay, nothing is cancelled.
        TRegParams p = sampleParams();
        p.FirstTime = true;
        p.FFD = 2;
        // The fourth WriteTable fails with 0x33 while the tables are still being written. The
        // error is raised, and since no report was begun nothing is cancelled.
        Driver().injectSequence(Method::WriteTable, {0, 0, 0, 0x33});
        QVERIFY(checkMessage([&p] { RegisterKKT(p); }).startsWith(QStringLiteral("Ошибка 51, ")));
        QStringList names = methodsCalled();
        QVERIFY(!names.contains(QStringLiteral("FNBeginRegistrationReport")));
        QVERIFY(!names.contains(QStringLiteral("FNCancelDocument")));

        // After it: the document is cancelled, then the error reaches the caller unchanged.
        Driver().clearFaults();
        Driver().clearJournal();
        SimWorld::instance().defaultDevice()->fn.lifeState = 1;
        p.CashierINN = QStringLiteral("500100732259");
        // With life state 1 the begin succeeds, then the cashier INN tag fails with 2. The last
        // three calls show the cancel comes right after the failure, and the tag's own message
        // reaches the caller.
        Driver().injectResult(Method::FNSendTag, 2);
        QCOMPARE(checkMessage([&p] { RegisterKKT(p); }), QStringLiteral("Ошибка 2, Неверное состояние ФН"));
        names = methodsCalled();
        QCOMPARE(names.mid(names.size() - 3),
                 (QStringList{"FNBeginRegistrationReport", "FNSendTag", "FNCancelDocument"}));
    }
};

QTEST_MAIN(TestWizardDriver)
#include "tst_WizardDriver.moc"
