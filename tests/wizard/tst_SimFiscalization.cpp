// The simulated register's side of a registration: the report begun in the fiscal storage, tags sent into
// it, the report built from the driver's properties and the tables, the storage's life state, and the
// results read back; then the wizard's whole registration sequence against it.
#include "Exceptions.h"
#include "TestEnvironment.h"
#include "sim/SimDevice.h"
#include "untDriver.h"
#include "untRegParams.h"

#include <QTest>

using namespace Tambrel;
using Sim::SimDevice;
using Sim::SimWorld;

namespace {

constexpr int FNWrongState = 0x02;
constexpr int FNNoData = 0x08;
constexpr int FNInvalidParams = 0x09;
constexpr int WrongMode = 0x73;

// A fiscal storage just set up: no documents, not yet fiscal.
void freshStorage(SimDevice &d)
{
    // Clearing the documents leaves no registration to read back, so FNGetFiscalizationResult
    // answers FNNoData (see noRegistrationNoResult). Life state 1 is the state a first
    // registration needs; after a successful build the tests expect 3.
    d.fn.documents.clear();
    d.fn.lifeState = 1;
}

// Sets the properties that the build calls read: INN, registration number, tax type, work mode and
// reason code. The default reason 2 is not always what comes back: after a first registration the
// result reads reason 0.
void setRegistrationData(TQuorin &drv, int reason = 2)
{
    drv.setINN(QStringLiteral("7707083893"));
    drv.setKKTRegistrationNumber(QStringLiteral("0000000001008723"));
    drv.setTaxType(0x03);
    drv.setWorkMode(0x21);
    drv.setRegistrationReasonCode(reason);
}

// Addresses row 1 of the given table field before calling WriteTable, which reads that address,
// and returns WriteTable's code so that callers can compare it with 0.
int writeInt(TQuorin &drv, int table, int field, int value)
{
    drv.setTableNumber(table);
    drv.setRowNumber(1);
    drv.setFieldNumber(field);
    drv.setValueOfFieldInteger(value);
    return drv.WriteTable();
}

int writeStr(TQuorin &drv, int table, int field, const QString &value)
{
    drv.setTableNumber(table);
    drv.setRowNumber(1);
    drv.setFieldNumber(field);
    drv.setValueOfFieldString(value);
    return drv.WriteTable();
}

// A failed ReadTable returns an invalid QVariant, so a comparison fails instead of seeing a stale
// property. GetFieldStruct runs after the read to learn the field's type: a nonzero FieldType
// gives the string value, zero gives the integer.
QVariant readField(TQuorin &drv, int table, int field)
{
    drv.setTableNumber(table);
    drv.setRowNumber(1);
    drv.setFieldNumber(field);
    if (drv.ReadTable() != 0)
        return {};
    drv.GetFieldStruct();
    return drv.FieldType() ? QVariant(drv.ValueOfFieldString()) : QVariant(drv.ValueOfFieldInteger());
}

// Sends tag 1203 as a type-7 string into the open document. The result is 0 while a report is open
// and FNWrongState when none is.
int sendCashierINN(TQuorin &drv)
{
    drv.setTagNumber(1203);
    drv.setTagType(7);
    drv.setTagValueStr(QStringLiteral("500100732259"));
    return drv.FNSendTag();
}

// FNCurrentDocument reports what the last FNGetStatus read, so the status is refreshed first. 0
// means no document is open; beginning report types 0, 1 and 2 shows 0x01, 0x12 and 0x13.
int currentDocument(TQuorin &drv)
{
    drv.FNGetStatus();
    return drv.FNCurrentDocument();
}

} // namespace

class TestSimFiscalization : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { TestEnvironment::init(); }
    void cleanup() { orvelle::FreeDriver(); }

    void firstRegistrationOnAFreshStorage()
    {
        const auto dev = SimWorld::instance().defaultDevice();
        freshStorage(*dev);
        TQuorin drv(TQuorin::simulatorClassId());
        // Table 18 fields 21 and 12 are written before the report. The result read later returns
        // them as WorkModeEx 0x10 and INNOFD, so the build takes these two values from the tables,
        // not from properties.
        QCOMPARE(writeInt(drv, 18, 21, 0x10), 0);
        QCOMPARE(writeStr(drv, 18, 12, QStringLiteral("7700000002")), 0);

        // Report type 0 is a first registration. It needs the fresh storage's life state 1, and
        // its open document reads as 0x01.
        drv.setReportTypeInt(0);
        QCOMPARE(drv.FNBeginRegistrationReport(), 0);
        QCOMPARE(currentDocument(drv), 0x01);
        QCOMPARE(sendCashierINN(drv), 0);
        setRegistrationData(drv);
        // The cleared storage makes this document number 1, and it must carry a nonzero fiscal
        // sign.
        QCOMPARE(drv.FNBuildRegistrationReport(), 0);
        QCOMPARE(drv.DocumentNumber(), 1);
        const quint32 sign = quint32(drv.FiscalSign());
        QVERIFY(sign != 0);

        // A successful build turns the storage fiscal (life state 3) and leaves no document open.
        drv.FNGetStatus();
        QCOMPARE(drv.FNLifeState(), 3);
        QCOMPARE(drv.FNCurrentDocument(), 0);
        QVERIFY(dev->paper.contains(QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ")));

        // The properties are blanked so that the values compared next can only have come from
        // FNGetFiscalizationResult.
        drv.setINN(QString());
        drv.setTaxType(0);
        QCOMPARE(drv.FNGetFiscalizationResult(), 0);
        QCOMPARE(drv.INN(), QStringLiteral("7707083893"));
        QCOMPARE(drv.KKTRegistrationNumber(), QStringLiteral("0000000001008723"));
        QCOMPARE(drv.TaxType(), 0x03);
        QCOMPARE(drv.WorkMode(), 0x21);
        QCOMPARE(drv.WorkModeEx(), 0x10);
        QCOMPARE(drv.INNOFD(), QStringLiteral("7700000002"));
        // The result reads reason 0 for a first registration although setRegistrationData set 2.
        QCOMPARE(drv.RegistrationReasonCode(), 0);
        QCOMPARE(drv.DocumentNumber(), 1);
        QCOMPARE(drv.FiscalSignAsString(), QString::number(sign));
        QCOMPARE(drv.Date().date(), dev->now().date());
        // The register works with the new data.
        QCOMPARE(readField(drv, 18, 2).toString(), QStringLiteral("7707083893"));
        QCOMPARE(readField(drv, 18, 3).toString(), QStringLiteral("0000000001008723"));
    }

    // Each row sets the storage's life state and whether a session is open, then gives the report
    // type to begin and the code expected. When begin succeeds, build chooses the build call (1
    // registration, 2 re-registration) and buildCode is its expected result. Example:
    // "re-registration built as a registration" begins type 2 on a fiscal storage with code 0,
    // then calls FNBuildRegistrationReport and gets FNWrongState.
    void storageStateDecides_data()
    {
        QTest::addColumn<int>("lifeState");
        QTest::addColumn<bool>("sessionOpen");
        QTest::addColumn<int>("reportType");
        QTest::addColumn<int>("beginCode");
        QTest::addColumn<int>("build"); // 0 none, 1 registration report, 2 re-registration report
        QTest::addColumn<int>("buildCode");
        QTest::newRow("first registration, storage already fiscal") << 3 << false << 0 << FNWrongState << 0 << 0;
        QTest::newRow("re-registration, storage not fiscal") << 1 << false << 2 << FNWrongState << 0 << 0;
        QTest::newRow("re-registration after closing the fiscal mode") << 5 << false << 2 << FNWrongState << 0 << 0;
        QTest::newRow("session open") << 3 << true << 2 << WrongMode << 0 << 0;
        QTest::newRow("unknown report type") << 3 << false << 3 << FNInvalidParams << 0 << 0;
        QTest::newRow("re-registration built as a registration") << 3 << false << 2 << 0 << 1 << FNWrongState;
        QTest::newRow("first registration built as a re-registration") << 1 << false << 0 << 0 << 2 << FNWrongState;
        QTest::newRow("new storage, registration report") << 1 << false << 1 << 0 << 1 << 0;
        QTest::newRow("new storage, re-registration report") << 1 << false << 1 << 0 << 2 << 0;
        QTest::newRow("re-registration") << 3 << false << 2 << 0 << 2 << 0;
    }
    void storageStateDecides()
    {
        QFETCH(int, lifeState);
        QFETCH(bool, sessionOpen);
        QFETCH(int, reportType);
        QFETCH(int, beginCode);
        QFETCH(int, build);
        QFETCH(int, buildCode);
        const auto dev = SimWorld::instance().defaultDevice();
        dev->fn.lifeState = lifeState;
        dev->sessionOpen = sessionOpen;
        // The count is taken first so that the test can tell whether a build added a document,
        // whatever earlier tests left in the storage.
        const int documents = dev->fn.documents.size();
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setReportTypeInt(reportType);
        QCOMPARE(drv.FNBeginRegistrationReport(), beginCode);
        // A refused begin must leave no document open.
        if (beginCode != 0) {
            QCOMPARE(currentDocument(drv), 0);
            return;
        }
        // Report type 1 goes with reason 1, the other types with reason 2.
        setRegistrationData(drv, reportType == 1 ? 1 : 2);
        QCOMPARE(build == 1 ? drv.FNBuildRegistrationReport() : drv.FNBuildReregistrationReport(), buildCode);
        if (buildCode == 0) {
            QCOMPARE(dev->fn.documents.size(), documents + 1);
            // A type 0 report is stored as document type 1, and types 1 and 2 as type 11. Any
            // successful build leaves the storage fiscal.
            QCOMPARE(dev->fn.documents.last().type, reportType == 0 ? 1 : 11);
            QCOMPARE(dev->fn.lifeState, 3);
        } else {
            // A refused build adds no document and leaves the life state as it was.
            QCOMPARE(dev->fn.documents.size(), documents);
            QCOMPARE(dev->fn.lifeState, lifeState);
        }
    }

    void secondBeginWhileAReportIsOpenFails()
    {
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setReportTypeInt(2);
        // The default device's storage is fiscal, so type 2 opens document 0x13. A second begin
        // while that document is open is refused, and the first report stays open.
        QCOMPARE(drv.FNBeginRegistrationReport(), 0);
        QCOMPARE(drv.FNBeginRegistrationReport(), FNWrongState);
        QCOMPARE(currentDocument(drv), 0x13);
    }

    // Each row breaks one property and keeps the rest valid; the build must reject every one with
    // FNInvalidParams. The broken values are an 11-digit or lettered INN, an empty INN, an empty,
    // lettered or 21-digit RNM, tax type 0 or 255, work mode 256, and reasons 0 and 5.
    void badDataKeepsTheReportOpenUntilCancelled_data()
    {
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("rnm");
        QTest::addColumn<int>("taxType");
        QTest::addColumn<int>("workMode");
        QTest::addColumn<int>("reason");
        const QString inn = QStringLiteral("7707083893");
        const QString rnm = QStringLiteral("0000000001008723");
        QTest::newRow("INN of 11 digits") << "77070838931" << rnm << 1 << 0 << 2;
        QTest::newRow("INN with letters") << "77070838AB" << rnm << 1 << 0 << 2;
        QTest::newRow("empty INN") << "" << rnm << 1 << 0 << 2;
        QTest::newRow("empty RNM") << inn << "" << 1 << 0 << 2;
        QTest::newRow("RNM with letters") << inn << "00000000010087AB" << 1 << 0 << 2;
        QTest::newRow("RNM of 21 digits") << inn << "000000000100872300000" << 1 << 0 << 2;
        QTest::newRow("no tax system") << inn << rnm << 0 << 0 << 2;
        QTest::newRow("tax system not chosen (255)") << inn << rnm << 255 << 0 << 2;
        QTest::newRow("work mode beyond a byte") << inn << rnm << 1 << 256 << 2;
        QTest::newRow("no reason") << inn << rnm << 1 << 0 << 0;
        QTest::newRow("unknown reason") << inn << rnm << 1 << 0 << 5;
    }
    void badDataKeepsTheReportOpenUntilCancelled()
    {
        QFETCH(QString, inn);
        QFETCH(QString, rnm);
        QFETCH(int, taxType);
        QFETCH(int, workMode);
        QFETCH(int, reason);
        const auto dev = SimWorld::instance().defaultDevice();
        const int documents = dev->fn.documents.size();
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setReportTypeInt(2);
        QCOMPARE(drv.FNBeginRegistrationReport(), 0);
        drv.setINN(inn);
        drv.setKKTRegistrationNumber(rnm);
        drv.setTaxType(taxType);
        drv.setWorkMode(workMode);
        drv.setRegistrationReasonCode(reason);
        // A rejected build stores nothing and leaves the report open: document 0x13 is still
        // current and still takes a tag.
        QCOMPARE(drv.FNBuildReregistrationReport(), FNInvalidParams);
        QCOMPARE(dev->fn.documents.size(), documents);
        QCOMPARE(currentDocument(drv), 0x13);
        QCOMPARE(sendCashierINN(drv), 0);
        // Only FNCancelDocument closes the report; after it no document is current.
        QCOMPARE(drv.FNCancelDocument(), 0);
        QCOMPARE(currentDocument(drv), 0);
        // With no document open the storage takes no tag.
        QCOMPARE(sendCashierINN(drv), FNWrongState);
        // The register keeps the INN it had before, so none of the rejected data reached it.
        QCOMPARE(dev->inn, QStringLiteral("7700000000"));
    }

    void registrationsAreKeptInOrder()
    {
        const auto dev = SimWorld::instance().defaultDevice(); // registered at the workshop: document 1
        TQuorin drv(TQuorin::simulatorClassId());
        // Extended reasons with bit 31: the driver's integer carries it as a negative number.
        QCOMPARE(writeInt(drv, 18, 22, int(0x80000001u)), 0);
        // A re-registration on the default fiscal storage with reason 3 follows the workshop's
        // document 1, so it is numbered 2.
        drv.setReportTypeInt(2);
        QCOMPARE(drv.FNBeginRegistrationReport(), 0);
        setRegistrationData(drv, 3);
        QCOMPARE(drv.FNBuildReregistrationReport(), 0);
        QCOMPARE(drv.DocumentNumber(), 2);
        QVERIFY(dev->paper.contains(QStringLiteral("ОТЧЕТ ОБ ИЗМ. ПАРАМЕТРОВ РЕГИСТРАЦИИ")));

        // The extended reason written into table 18 field 22 comes back as
        // RegistrationReasonCodeEx, with bit 31 intact once cast to quint32.
        QCOMPARE(drv.FNGetFiscalizationResult(), 0);
        QCOMPARE(drv.DocumentNumber(), 2);
        QCOMPARE(drv.RegistrationReasonCode(), 3);
        QCOMPARE(quint32(drv.RegistrationReasonCodeEx()), 0x80000001u);

        // The storage is replaced: the new one is set up, not yet fiscal.
        dev->fn.lifeState = 1;
        // Report type 1 on a life-state-1 storage opens document 0x12. Its build is stored as type
        // 11 and becomes registration 3.
        drv.setReportTypeInt(1);
        QCOMPARE(drv.FNBeginRegistrationReport(), 0);
        QCOMPARE(currentDocument(drv), 0x12);
        setRegistrationData(drv, 1);
        QCOMPARE(drv.FNBuildRegistrationReport(), 0);
        QCOMPARE(dev->fn.documents.last().type, 11);

        // Each registration is read back by its number and must return its own document number,
        // INN and reason. A later registration therefore does not overwrite an earlier one's
        // result.
        struct Expected { int number; QString inn; int reason; };
        const QList<Expected> expected{{1, QStringLiteral("7700000000"), 0},
                                       {2, QStringLiteral("7707083893"), 3},
                                       {3, QStringLiteral("7707083893"), 1}};
        for (int n = 1; n <= 3; ++n) {
            drv.setRegistrationNumber(n);
            QCOMPARE(drv.FNGetFiscalizationResultByNumber(), 0);
            QCOMPARE(drv.DocumentNumber(), expected[n - 1].number);
            QCOMPARE(drv.INN(), expected[n - 1].inn);
            QCOMPARE(drv.RegistrationReasonCode(), expected[n - 1].reason);
        }
        // Numbers 0 and 4 lie outside the three registrations kept and give FNNoData.
        for (int n : {0, 4}) {
            drv.setRegistrationNumber(n);
            QCOMPARE(drv.FNGetFiscalizationResultByNumber(), FNNoData);
        }
    }

    void noRegistrationNoResult()
    {
        freshStorage(*SimWorld::instance().defaultDevice());
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.FNGetFiscalizationResult(), FNNoData);
    }

    void newGenerationModelKeepsItsRegistrationDataElsewhere()
    {
        // The new-generation register replaces the default one at serial position 1, so the driver
        // object created next talks to it.
        const auto dev = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(Sim::newGenerationModel()));
        freshStorage(*dev);
        TQuorin drv(TQuorin::simulatorClassId());
        // Model parameter 28 reads true on this model. The writes that follow address its tables
        // 10, 13 and 16 rather than the default model's.
        drv.setModelParamNumber(28);
        QCOMPARE(drv.ReadModelParamValue(), 0);
        QCOMPARE(drv.ModelParamValue().toBool(), true);
        // Table 10 field 29 takes the FFD version 3 and field 32 gets 1. Table 13 field 21 holds
        // the extended mode that the result returns as WorkModeEx 0x90.
        QCOMPARE(writeInt(drv, 10, 29, 3), 0);
        QCOMPARE(writeInt(drv, 10, 32, 1), 0);
        QCOMPARE(writeInt(drv, 13, 21, 0x90), 0);
        // The text written into table 16 field 1 must still be there after the registration.
        QCOMPARE(writeStr(drv, 16, 1, QStringLiteral("AUTO-1")), 0);
        drv.setReportTypeInt(0);
        QCOMPARE(drv.FNBeginRegistrationReport(), 0);
        setRegistrationData(drv);
        QCOMPARE(drv.FNBuildRegistrationReport(), 0);
        QCOMPARE(drv.FNGetFiscalizationResult(), 0);
        QCOMPARE(drv.WorkModeEx(), 0x90);
        QCOMPARE(readField(drv, 10, 4).toInt(), 3); // the FFD version chosen became the register's
        QCOMPARE(readField(drv, 16, 1).toString(), QStringLiteral("AUTO-1"));
    }

    // The wizard's registration sequence against the register, read back as the result page does.
    void wizardRegistrationRun_data()
    {
        // documentType is the stored type expected: 1 for a first registration and 11 otherwise,
        // as in storageStateDecides.
        QTest::addColumn<bool>("newModel");
        QTest::addColumn<bool>("firstTime");
        QTest::addColumn<bool>("newFN");
        QTest::addColumn<int>("ffd");
        QTest::addColumn<int>("documentType");
        QTest::newRow("first registration, FFD 1.2") << false << true << false << 4 << 1;
        QTest::newRow("new storage, older model, FFD 1.05") << false << false << true << 2 << 11;
        QTest::newRow("re-registration, FFD 1.1") << false << false << false << 3 << 11;
        QTest::newRow("first registration, newer model") << true << true << false << 4 << 1;
        QTest::newRow("new storage, newer model") << true << false << true << 4 << 11;
    }
    void wizardRegistrationRun()
    {
        QFETCH(bool, newModel);
        QFETCH(bool, firstTime);
        QFETCH(bool, newFN);
        QFETCH(int, ffd);
        QFETCH(int, documentType);
        // For the newer model, dev is replaced by the register placed at position 1, so it always
        // points at the register the wizard talks to.
        std::shared_ptr<SimDevice> dev = SimWorld::instance().defaultDevice();
        if (newModel)
            dev = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(Sim::newGenerationModel()));
        // A first registration or a new storage needs life state 1. Otherwise the default storage
        // stays fiscal, as a re-registration requires.
        if (firstTime || newFN)
            dev->fn.lifeState = 1;
        const int documents = dev->fn.documents.size();

        orvelle::TRegParams p;
        p.FirstTime = firstTime;
        p.NewFN = newFN;
        p.OFDEnabled = true;
        p.FFD = ffd;
        p.INN = QStringLiteral("500100732259");
        p.RNM = QStringLiteral("0000000001008723");
        p.User = QStringLiteral("ИП Петров");
        p.Cashier = QStringLiteral("Петров");
        p.CashierINN = QStringLiteral("500100732259");
        p.Address = QStringLiteral("г. Тверь");
        p.PayPlace = QStringLiteral("Магазин");
        p.SenderEmail = QStringLiteral("shop@example.test");
        p.TaxOfficeURL = QStringLiteral("www.nalog.gov.ru");
        p.OFDName = QStringLiteral("ОФД-Я");
        p.OFDUrl = QStringLiteral("www.ofd.test");
        p.OFDINN = QStringLiteral("7704358518");
        p.OFDServer = QStringLiteral("ofd.test");
        p.OFDPort = 21101;
        p.ServerKM = QStringLiteral("km.test");
        p.PortKM = 21102;
        p.TaxSystem = 0x02;
        p.WorkMode = 0x04; // automatic
        p.AutomatNumber = QStringLiteral("17");
        p.WorkModeEx = 0x01;
        p.Agent = 0x04;
        p.ReasonCode = 3;
        p.ReasonCodesEx = 0x80000004u;

        // RegisterKKT works on the global driver object, so that object is created first. An
        // exception from the run becomes a test failure carrying its message.
        orvelle::CreateDriver();
        try {
            orvelle::RegisterKKT(p);
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        TQuorin &drv = orvelle::Driver();
        // Exactly one document is added, none stays open, and the register reports the FFD version
        // chosen.
        QCOMPARE(dev->fn.documents.size(), documents + 1);
        QCOMPARE(dev->fn.documents.last().type, documentType);
        QCOMPARE(currentDocument(drv), 0);
        QCOMPARE(orvelle::ReadFFD(), ffd);

        QCOMPARE(drv.FNGetFiscalizationResult(), 0);
        QCOMPARE(drv.INN(), p.INN);
        QCOMPARE(drv.KKTRegistrationNumber(), p.RNM);
        QCOMPARE(drv.TaxType(), int(p.TaxSystem));
        QCOMPARE(drv.WorkMode(), int(p.WorkMode));
        QCOMPARE(drv.WorkModeEx(), int(p.WorkModeEx));
        QCOMPARE(drv.INNOFD(), p.OFDINN);
        // The reason reads 0 for a first registration, 1 for a new storage and the given 3
        // otherwise. Extended reasons come back only for a run that is not a first registration
        // and whose FFD is above 2.
        QCOMPARE(drv.RegistrationReasonCode(), firstTime ? 0 : newFN ? 1 : 3);
        QCOMPARE(quint32(drv.RegistrationReasonCodeEx()), !firstTime && ffd > 2 ? p.ReasonCodesEx : 0u);
        QCOMPARE(drv.DocumentNumber(), int(dev->fn.lastDocumentNumber()));

        // The texts and the OFD connection are read back from the tables; the marking-code server
        // fields are checked for FFD 4 only. The automat number is in table 16 on the newer model
        // and in table 24 on the older one.
        QCOMPARE(orvelle::ReadTableStr(18, 1, 8), p.Cashier);
        QCOMPARE(orvelle::ReadTableStr(18, 1, 15), p.SenderEmail);
        QCOMPARE(orvelle::ReadTableStr(19, 1, 1), p.OFDServer);
        QCOMPARE(orvelle::ReadTableInt(19, 1, 2), p.OFDPort);
        if (ffd == 4) {
            QCOMPARE(orvelle::ReadTableStr(19, 1, 5), p.ServerKM);
            QCOMPARE(orvelle::ReadTableInt(19, 1, 6), p.PortKM);
        }
        QCOMPARE(orvelle::ReadTableStr(newModel ? 16 : 24, 1, 1), p.AutomatNumber);
    }

    void wizardRunRefusedByTheStorageCancelsTheReport()
    {
        // A first registration on a storage that is already fiscal.
        const auto dev = SimWorld::instance().defaultDevice();
        // A first registration on the default fiscal storage is refused at the begin, so
        // RegisterKKT throws. The storage keeps its single document and has none open.
        orvelle::TRegParams p;
        p.FirstTime = true;
        p.FFD = 2;
        p.INN = QStringLiteral("7707083893");
        p.RNM = QStringLiteral("1");
        p.TaxSystem = 1;
        p.WorkMode = 0;
        p.WorkModeEx = 0;
        p.Agent = 0;
        orvelle::CreateDriver();
        QVERIFY_THROWS_EXCEPTION(tessarin::Exception, orvelle::RegisterKKT(p));
        QCOMPARE(dev->fn.documents.size(), 1);
        QCOMPARE(dev->fn.currentDocument, 0);
        // Data the register refuses: the report is cancelled, nothing is registered.
        dev->fn.lifeState = 1;
        // With life state 1 the begin succeeds, but tax system 255 is refused. The report begun is
        // cancelled: no document is added and the storage stays unfiscal.
        p.TaxSystem = 255;
        QVERIFY_THROWS_EXCEPTION(tessarin::Exception, orvelle::RegisterKKT(p));
        QCOMPARE(dev->fn.documents.size(), 1);
        QCOMPARE(dev->fn.currentDocument, 0);
        QCOMPARE(dev->fn.lifeState, 1);
    }
};

QTEST_MAIN(TestSimFiscalization)
#include "tst_SimFiscalization.moc"
