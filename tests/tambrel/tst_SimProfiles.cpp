// The simulated register of the programs: the profiles it starts from (their data pass the programs' own
// checks, and each stands where its work begins), its state kept in a file between runs (read back as it
// was; a damaged file falls back to the profile, reported once), and starting again from a profile in the
// driver's properties dialog; a program's own start of its register (the environment, the profile chosen in
// the properties, the save at the program's end, the damaged file's message box) in a process of its own.
#include "ProgramEnd.h"
#include "RNMUtil.h"
#include "Tambrel_TLB.h"
#include "TestEnvironment.h"
#include "fmuRNM.h"
#include "sim/SimDevice.h"
#include "sim/SimProfiles.h"
#include "sim/SimStateFile.h"
#include "untUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <functional>

#include <csignal>

#include <sys/stat.h>

using namespace Tambrel;
using namespace Tambrel::Sim;

namespace {

// The dialogs of the component, answered by the test.
std::function<int(QDialog &)> g_answer;
int answerDialog(QDialog &dialog)
{
    return g_answer ? g_answer(dialog) : int(QDialog::Rejected);
}

QString name(const char *profile)
{
    return QString::fromLatin1(profile);
}

QString table18(const SimDevice &d, int field)
{
    return d.tableValue(18, 1, field).toString().trimmed();
}

int countOf(const SimDevice &d, int type)
{
    int n = 0;
    for (const FNDocument &doc : d.fn.documents)
        n += doc.type == type ? 1 : 0;
    return n;
}

// A registered register whose state holds one of everything the file keeps, each value its own.
std::shared_ptr<SimDevice> richRegister()
{
    auto d = makeProfileDevice(QString::fromLatin1(kRegistered));
    d->setTableValue(2, 7, 2, QStringLiteral("Кассир Семь"));
    d->setTableValue(18, 1, 22, QVariant(qlonglong(0xFFFFFFFFLL)));
    d->setTableValue(16, 1, 3, QVariant(qlonglong(10)));
    d->sessionOpen = true;
    d->sessionNumber = 4;
    d->sessionOpened = QDateTime(QDate(2024, 3, 5), QTime(9, 15, 30, 250));
    d->clockOffsetMs = -61000;
    d->cashInDrawer = Currency::fromRaw(123456789);
    d->fn.nonClearable[2] = Currency::fromRaw(5550000);
    d->fn.nonClearablePayments[1][7] = Currency::fromRaw(7770000);
    d->fn.nonClearableCorrection[3] = Currency::fromRaw(9990000);
    d->fn.okpKeysPending = 3;
    d->softVersion = QStringLiteral("D.2");
    d->fn.warningFlags = 5;
    d->fn.documents.first().workMode = 0x21;
    d->fn.documents.first().workModeEx = 0x44;
    FNDocument &doc = d->fn.documents.last();
    doc.tlv = QByteArray::fromHex("0C04070061626364");
    doc.sentToOFD = false;
    doc.reasonCodeEx = 0x80000001u;
    // Every field a document may keep, each its own value.
    doc.operation = 3;
    doc.summ = Currency::fromRaw(432109);
    doc.inn = QStringLiteral("500100732259");
    doc.innOFD = QStringLiteral("7709876545");
    doc.rnm = QStringLiteral("0000321007049895");
    doc.taxType = 0x24;
    doc.workMode = 0x12;
    doc.workModeEx = 0x09;
    doc.reasonCode = 5;
    doc.unconfirmedCount = 12;
    doc.firstUnconfirmed = QDateTime(QDate(2024, 3, 4), QTime(8, 7, 6, 500));
    d->marking.addNotification(QDateTime(QDate(2024, 3, 5), QTime(12, 0)), {"0104601234567893215abc"}, {2});
    return d;
}

// The register's identity (serial number, INN, registration number, storage number) as its fiscal-storage
// table shows it, then as its status and storage tell it.
std::pair<QStringList, QStringList> tablesAndStatus()
{
    TQuorin drv(TQuorin::simulatorClassId());
    QStringList tables, status;
    for (int field = 1; field <= 4; ++field) {
        drv.setTableNumber(18);
        drv.setRowNumber(1);
        drv.setFieldNumber(field);
        tables << (drv.ReadTable() == 0 ? drv.ValueOfFieldString().trimmed() : QStringLiteral("?"));
    }
    status << (drv.GetECRStatus() == 0 ? drv.SerialNumber() : QStringLiteral("?"))
           << (drv.GetECRStatus() == 0 ? drv.INN() : QStringLiteral("?"))
           << (drv.FNGetFiscalizationResult() == 0 ? drv.KKTRegistrationNumber() : QStringLiteral("?"))
           << (drv.FNGetSerial() == 0 ? drv.SerialNumber() : QStringLiteral("?"));
    return {tables, status};
}

// Every value of a document that its register's state file keeps.
QStringList documentFields(const FNDocument &doc)
{
    return {QString::number(doc.number), QString::number(doc.type), doc.dateTime.toString(Qt::ISODateWithMs),
            QString::number(doc.fiscalSign), QString::number(doc.operation), QString::number(doc.summ.raw()),
            QString::number(doc.sessionNumber), QString::number(doc.sentToOFD), QString::fromLatin1(doc.tlv.toHex()),
            doc.inn, doc.innOFD, doc.rnm, QString::number(doc.taxType), QString::number(doc.workMode),
            QString::number(doc.workModeEx), QString::number(doc.reasonCode), QString::number(doc.reasonCodeEx),
            QString::number(doc.unconfirmedCount), doc.firstUnconfirmed.toString(Qt::ISODateWithMs)};
}

// What tells registers apart in a state file: serial numbers, storage state and firmware version.
QString identity(const SimDevice &d)
{
    return QStringLiteral("%1 %2 %3 %4").arg(d.serialNumber, d.fn.serial).arg(d.fn.lifeState).arg(d.softVersion);
}

// ---- a program's start, in a process of its own ----------------------------------------------------------
// The register starts once per process, at the program's first driver object. The test starts itself again
// with kProgramStart as such a program (its own default profile "new-storage"), in the environment and with
// the files of a case; the child prints how its register started and every message box it was shown, and
// ends as a program does.
const char *const kProgramStart = "--program-start";

void printLine(const QString &line)
{
    QTextStream(stdout) << line << Qt::endl;
}

int showBox(QDialog &dialog)
{
    const auto *box = qobject_cast<QMessageBox *>(&dialog);
    printLine(QStringLiteral("box=%1|%2|%3|%4")
                  .arg(dialog.objectName(), dialog.windowTitle(), box ? box->text() : QString())
                  .arg(box ? int(box->icon()) : -1));
    return int(QMessageBox::Ok);
}

int programStart(int argc, char **argv)
{
    QApplication app(argc, argv);
    TQuorin::setDialogRunner(&showBox);
    TQuorin::setDefaultRegisterProfile(QString::fromLatin1(kNewStorage));
    // Two driver objects in turn: the register starts at the first only.
    for (int i = 0; i < 2; ++i) {
        TQuorin drv(TQuorin::simulatorClassId());
        const SimWorld::StartReport start = SimWorld::instance().lastStart();
        printLine(QStringLiteral("profile=") + start.profile);
        printLine(QStringLiteral("notice=") + start.notice);
        printLine(QStringLiteral("stateFile=") + SimWorld::instance().stateFile());
    }
    // The register goes on changing after the last driver object was freed (its OFD link works on its own):
    // the program's end keeps that too.
    const auto device = SimWorld::instance().defaultDevice();
    std::lock_guard lock(device->mutex);
    device->clockOffsetMs = 4321;
    return 0;
}

// A program that runs until it is ended (kProgramRun): as the programs start, on a register new from the
// factory; it holds a driver object while it runs, writes the serial number "123" as Orvelle's serial page
// does, prints the command's result and waits in its event loop. Ended by a signal the programs end on, it
// prints how its event loop ended once the driver object is freed.
const char *const kProgramRun = "--program-run";

int programRun(int argc, char **argv)
{
    QApplication app(argc, argv);
    tessarin::EndOnTerminationSignals();
    TQuorin::setDefaultRegisterProfile(QString::fromLatin1(kFactoryNew));
    int code = -1;
    {
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setSerialNumber(QStringLiteral("123"));
        printLine(QStringLiteral("serial=%1").arg(drv.SetSerialNumber()));
        code = app.exec();
    }
    printLine(QStringLiteral("ended=%1").arg(code));
    return code;
}

} // namespace

class tst_SimProfiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString stateFile() const { return m_dir.filePath(QStringLiteral("register.json")); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        TQuorin::setDialogRunner(&answerDialog);
    }
    void init()
    {
        TestEnvironment::init();
        QFile::remove(stateFile());
        QFile::remove(stateFile() + QStringLiteral(".damaged"));
        g_answer = {};
    }

    // ---- profiles ----------------------------------------------------------------------------------------

    void profilesPassTheProgramsChecks_data()
    {
        QTest::addColumn<QString>("profile");
        for (const ProfileInfo &p : profiles())
            QTest::newRow(p.name) << QString::fromLatin1(p.name);
    }
    void profilesPassTheProgramsChecks()
    {
        QFETCH(QString, profile);
        QString error;
        const auto d = makeProfileDevice(profile, &error);
        QVERIFY(d);
        QCOMPARE(error, QString());
        QVERIFY(!profileTitle(*findProfile(profile)).isEmpty());
        // What the register holds in its tables and in its registration reports.
        QStringList inns{table18(*d, 2), table18(*d, 12)};
        QList<std::pair<QString, QString>> rnms{{table18(*d, 3), table18(*d, 2)}};
        for (const FNDocument &doc : d->fn.documents) {
            inns << doc.inn << doc.innOFD;
            rnms.append({doc.rnm, doc.inn});
        }
        for (const QString &inn : std::as_const(inns))
            if (!inn.isEmpty())
                QVERIFY2(orvelle::IsValidINN(inn), qPrintable(inn));
        const QString serial = d->serialNumber;
        for (const auto &[rnm, inn] : std::as_const(rnms)) {
            if (rnm.isEmpty())
                continue;
            QVERIFY2(orvelle::CheckRNM(rnm, inn, serial), qPrintable(rnm));
            QCOMPARE(tessarin::TfmRNM::GenerateRNM(rnm.left(10), inn, serial), rnm);
        }
        // The settings the registration pages offer from the register pass theirs.
        QVERIFY(orvelle::IsValidINN(table18(*d, 12)));
        QVERIFY(orvelle::IsValidSenderEmail(table18(*d, 15)));
        QCOMPARE(table18(*d, 13), QStringLiteral("www.nalog.gov.ru"));
        QVERIFY(!d->tableValue(19, 1, 5).toString().isEmpty());
        QVERIFY(d->tableValue(19, 1, 6).toInt() > 0);
    }

    void profilesStandWhereTheirWorkBegins_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("serialWritten");
        QTest::addColumn<int>("lifeState");
        QTest::addColumn<int>("documents");
        QTest::addColumn<int>("sessions");
        QTest::addColumn<int>("receipts");
        QTest::addColumn<QString>("fnSerial");
        const ProfileIdentity &id = profileIdentity();
        // Three sessions of three, three and two receipts: open and close reports, a cash-in each.
        QTest::newRow("factory-new") << name(kFactoryNew) << false << 1 << 0 << 0 << 0 << id.fnSerial;
        QTest::newRow("registered") << name(kRegistered) << true << 3 << 1 + 3 * 2 + 8 << 3 << 8 << id.fnSerial;
        QTest::newRow("fiscal-closed") << name(kFiscalClosed) << true << 5 << 1 + 3 * 2 + 8 + 1 << 3 << 8 << id.fnSerial;
        QTest::newRow("new-storage") << name(kNewStorage) << true << 1 << 0 << 0 << 0 << id.newFnSerial;
    }
    void profilesStandWhereTheirWorkBegins()
    {
        QFETCH(QString, profile);
        QFETCH(bool, serialWritten);
        QFETCH(int, lifeState);
        QFETCH(int, documents);
        QFETCH(int, sessions);
        QFETCH(int, receipts);
        QFETCH(QString, fnSerial);
        const auto d = makeProfileDevice(profile);
        QCOMPARE(d->serialNumber != QStringLiteral("0000000000000000"), serialWritten);
        QCOMPARE(d->fn.lifeState, lifeState);
        QCOMPARE(d->fn.serial, fnSerial);
        QCOMPARE(table18(*d, 4), fnSerial);
        QCOMPARE(d->fn.documents.size(), documents);
        QCOMPARE(countOf(*d, 2), sessions);
        QCOMPARE(countOf(*d, 5), sessions);
        QCOMPARE(countOf(*d, 3), receipts);
        QCOMPARE(d->sessionNumber, sessions);
        QVERIFY(!d->sessionOpen);
        QCOMPARE(d->fn.unsentCount(), 0);
        QCOMPARE(d->clockOffsetMs, 0);
        QVERIFY(d->marking.notifications.isEmpty());
        if (documents > 0) {
            // A history of days gone by: the registration weeks ago, the last session yesterday.
            QCOMPARE(d->fn.documents.first().type, 1);
            QCOMPARE(d->fn.documents.first().dateTime.date(), QDate::currentDate().addDays(-40));
            QVERIFY(d->fn.documents.last().dateTime.date() == QDate::currentDate().addDays(-1));
        }
        // The identity stays with the register once it was registered, also with a new storage.
        if (serialWritten) {
            QCOMPARE(d->serialNumber, profileIdentity().serialNumber);
            QCOMPARE(table18(*d, 2), profileIdentity().inn);
            QCOMPARE(table18(*d, 3), profileIdentity().registrationNumber);
        } else {
            // Nobody's register yet: no INN, registration number or user's details of a former owner.
            QVERIFY(d->inn.isEmpty());
            QVERIFY(d->registrationNumber.isEmpty());
            for (int field : {2, 3, 7, 8, 9, 14})
                QVERIFY2(table18(*d, field).isEmpty(), qPrintable(QString::number(field)));
        }
        // What the wizard offers from the register, each value in its own field; the OFD is set up on
        // every register, the user's details on a registered one.
        QCOMPARE(table18(*d, 10), QStringLiteral("ООО \"ОФД-Пример\""));
        QCOMPARE(table18(*d, 12), profileIdentity().ofdINN);
        QCOMPARE(d->tableValue(19, 1, 1).toString().trimmed(), QStringLiteral("ofd.ofd-primer.example"));
        if (serialWritten) {
            QCOMPARE(table18(*d, 7), QStringLiteral("ООО \"Ромашка\""));
            QCOMPARE(table18(*d, 8), QStringLiteral("Иванова А. П."));
            QCOMPARE(table18(*d, 9), QStringLiteral("г. Тверь, ул. Лесная, д. 5"));
            QCOMPARE(table18(*d, 14), QStringLiteral("Торговый зал, касса 1"));
        }
    }

    // Each profile takes the work it is for and refuses the others, as the register answers the wizard.
    void profilesTakeTheirRegistrations_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("reportType");
        QTest::addColumn<int>("expected");
        const int wrongState = 0x02;
        QTest::newRow("factory-new: first registration") << name(kFactoryNew) << 0 << 0;
        QTest::newRow("factory-new: re-registration") << name(kFactoryNew) << 2 << wrongState;
        QTest::newRow("registered: re-registration") << name(kRegistered) << 2 << 0;
        QTest::newRow("registered: first registration") << name(kRegistered) << 0 << wrongState;
        QTest::newRow("fiscal-closed: new storage") << name(kFiscalClosed) << 1 << wrongState;
        QTest::newRow("fiscal-closed: re-registration") << name(kFiscalClosed) << 2 << wrongState;
        QTest::newRow("new-storage: new storage") << name(kNewStorage) << 1 << 0;
        QTest::newRow("new-storage: re-registration") << name(kNewStorage) << 2 << wrongState;
    }
    void profilesTakeTheirRegistrations()
    {
        QFETCH(QString, profile);
        QFETCH(int, reportType);
        QFETCH(int, expected);
        TestEnvironment::startRegister(profile);
        TQuorin drv(TQuorin::simulatorClassId());
        drv.setReportTypeInt(reportType);
        QCOMPARE(drv.FNBeginRegistrationReport(), expected);
        if (expected != 0)
            return;
        if (reportType == 0) {
            drv.setSerialNumber(QStringLiteral("0012003400005679"));
            QCOMPARE(drv.SetSerialNumber(), 0);
        }
        const QString serial = SimWorld::instance().defaultDevice()->serialNumber;
        drv.setINN(profileIdentity().inn);
        drv.setKKTRegistrationNumber(orvelle::MakeRNM(QStringLiteral("0000321008"), profileIdentity().inn, serial));
        drv.setTaxType(2);
        drv.setWorkMode(0);
        drv.setRegistrationReasonCode(reportType == 0 ? 0 : reportType == 1 ? 1 : 3);
        QCOMPARE(reportType == 2 ? drv.FNBuildReregistrationReport() : drv.FNBuildRegistrationReport(), 0);
        QCOMPARE(drv.FNGetStatus(), 0);
        QCOMPARE(drv.FNLifeState(), 3);
    }

    // A reset of the tables forgets the settings written, not what the register holds of itself: its serial
    // number, INN, registration number and storage number read in its tables as in its status, also at
    // the next start.
    void tableResetKeepsTheIdentity_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("technological reset") << int(Method::ResetSettings);
        QTest::newRow("tables initialised") << int(Method::InitTable);
    }
    void tableResetKeepsTheIdentity()
    {
        QFETCH(int, method);
        const ProfileIdentity &id = profileIdentity();
        const QStringList expected{id.serialNumber, id.inn, id.registrationNumber, id.fnSerial};
        const auto identity = &tablesAndStatus;
        TestEnvironment::startRegister(name(kRegistered), stateFile());
        {
            TQuorin drv(TQuorin::simulatorClassId());
            QCOMPARE(method == int(Method::ResetSettings) ? drv.ResetSettings() : drv.InitTable(), 0);
        }
        // A setting of the registration is gone: the tables were reset.
        QCOMPARE(table18(*SimWorld::instance().defaultDevice(), 7), QStringLiteral("ООО \"ТЕСТОВЫЙ МАГАЗИН\""));
        QCOMPARE(identity().first, expected);
        QCOMPARE(identity().second, expected);
        QVERIFY(SimWorld::instance().saveState());

        TestEnvironment::startRegister(QString(), stateFile());
        QVERIFY(SimWorld::instance().lastStart().profile.isEmpty()); // from the saved state
        QCOMPARE(identity().first, expected);
        QCOMPARE(identity().second, expected);
    }

    // The identity has one source: no road that writes the tables (the table command of the pages and of
    // the driver's table dialog, a file of all tables, a state file of an earlier version that held such a
    // write) makes the table show another than the status, now or at the next start. A write of a different
    // value is refused with the code of a field the register does not let write, and changes nothing else;
    // one of the value shown changes nothing.
    void identityHasOneSource_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("table command") << QStringLiteral("write");
        QTest::newRow("table command, the value shown") << QStringLiteral("same");
        QTest::newRow("file of all tables") << QStringLiteral("import");
        QTest::newRow("state file of an earlier version") << QStringLiteral("state");
    }
    void identityHasOneSource()
    {
        QFETCH(QString, road);
        const ProfileIdentity &id = profileIdentity();
        const QStringList expected{id.serialNumber, id.inn, id.registrationNumber, id.fnSerial};
        // A value of each field's kind that none of the register's is.
        const QStringList others{QStringLiteral("0099887766554433"), QStringLiteral("1234567890"),
                                 QStringLiteral("0000111122223333"), QStringLiteral("9999000011112222")};
        TestEnvironment::startRegister(name(kRegistered), stateFile());
        const QString cliche = table18(*SimWorld::instance().defaultDevice(), 7);
        if (road == QLatin1String("write") || road == QLatin1String("same")) {
            TQuorin drv(TQuorin::simulatorClassId());
            for (int field = 1; field <= 4; ++field) {
                drv.setTableNumber(18);
                drv.setRowNumber(1);
                drv.setFieldNumber(field);
                drv.setValueOfFieldString(road == QLatin1String("same") ? expected.at(field - 1) : others.at(field - 1));
                QCOMPARE(drv.WriteTable(), road == QLatin1String("same") ? 0 : 0x5E);
            }
        } else if (road == QLatin1String("import")) {
            // All tables to a file and back, the file holding another INN and another user: refused whole.
            const QString tables = m_dir.filePath(QStringLiteral("tables.csv"));
            TQuorin drv(TQuorin::simulatorClassId());
            drv.setFileName(tables);
            QCOMPARE(drv.ExportTables(), 0);
            QCOMPARE(drv.ImportTables(), 0); // as exported: taken
            QFile f(tables);
            QVERIFY(f.open(QIODevice::Append));
            f.write(QStringLiteral("18;1;7;\"ООО Другое\"\r\n18;1;2;\"%1\"\r\n").arg(others.at(1)).toLocal8Bit());
            f.close();
            QCOMPARE(drv.ImportTables(), 0x5E);
            QCOMPARE(table18(*SimWorld::instance().defaultDevice(), 7), cliche);
        } else {
            // A state written while a table write could still change those fields: the register's own identity
            // is what it starts with, its settings beside them are kept.
            QJsonObject root = QJsonDocument::fromJson(stateToJson(*SimWorld::instance().defaultDevice())).object();
            QJsonArray cells = root.value(QStringLiteral("tables")).toArray();
            for (int field = 1; field <= 4; ++field)
                cells.append(QJsonArray{18, 1, field, others.at(field - 1)});
            cells.append(QJsonArray{18, 1, 8, QStringLiteral("Кассир Восемь")});
            root.insert(QStringLiteral("tables"), cells);
            QFile f(stateFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QJsonDocument(root).toJson());
            f.close();
            QVERIFY(TestEnvironment::startRegister(QString(), stateFile()).profile.isEmpty());
            QCOMPARE(table18(*SimWorld::instance().defaultDevice(), 8), QStringLiteral("Кассир Восемь"));
        }
        QCOMPARE(tablesAndStatus().first, expected);
        QCOMPARE(tablesAndStatus().second, expected);
        QVERIFY(SimWorld::instance().saveState());
        {
            QFile saved(stateFile());
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QVERIFY(!saved.readAll().contains(others.at(1).toLatin1()));
        }
        TestEnvironment::startRegister(QString(), stateFile());
        QCOMPARE(tablesAndStatus().first, expected);
        QCOMPARE(tablesAndStatus().second, expected);
    }

    void unknownProfileIsNone()
    {
        QVERIFY(!makeProfileDevice(QStringLiteral("registred")));
        QVERIFY(!findProfile(QString()));
        QCOMPARE(profileNames(), QStringLiteral("factory-new, registered, fiscal-closed, new-storage"));
    }

    // ---- the state file ----------------------------------------------------------------------------------

    void stateReadsBackAsItWas()
    {
        const auto d = richRegister();
        const QByteArray json = stateToJson(*d);
        const StateRead read = stateFromJson(json);
        QVERIFY2(read.device, qPrintable(read.error));
        const SimDevice &r = *read.device;
        QCOMPARE(stateToJson(r), json);
        QCOMPARE(r.serialNumber, d->serialNumber);
        QCOMPARE(r.softVersion, QStringLiteral("D.2"));
        QCOMPARE(r.fn.documents.first().dateTime, d->fn.documents.first().dateTime);
        QCOMPARE(r.fn.documents.size(), d->fn.documents.size());
        for (qsizetype i = 0; i < d->fn.documents.size(); ++i)
            QCOMPARE(documentFields(r.fn.documents.at(i)), documentFields(d->fn.documents.at(i)));
        QCOMPARE(r.fn.documents.last().tlv, QByteArray::fromHex("0C04070061626364"));
        QCOMPARE(r.fn.documents.last().reasonCodeEx, 0x80000001u);
        QCOMPARE(r.fn.unsentCount(), 1);
        QCOMPARE(r.tableValue(2, 7, 2).toString(), QStringLiteral("Кассир Семь"));
        QCOMPARE(r.tableValue(18, 1, 22).toLongLong(), 0xFFFFFFFFLL);
        QCOMPARE(r.tableValue(16, 1, 3).toLongLong(), 10);
        QCOMPARE(r.sessionOpened, d->sessionOpened);
        QCOMPARE(r.cashInDrawer, Currency::fromRaw(123456789));
        QCOMPARE(r.fn.nonClearablePayments[1][7], Currency::fromRaw(7770000));
        QCOMPARE(r.marking.notifications.size(), 1);
        QCOMPARE(r.marking.notifications.first().data, d->marking.notifications.first().data);
        QCOMPARE(r.marking.nextNotification, d->marking.nextNotification);
    }

    // The text the writer keeps making as the register changes is the text made afresh, after every kind of
    // change: a document added (also past a run of documents whose text is kept together), one sent in the
    // middle of the storage, a setting, a storage replaced by a smaller one; a take with nothing changed says
    // so. Its text of every value reads back (quotes, backslashes, control characters, Cyrillic).
    void stateTextFollowsEveryChange()
    {
        const auto d = richRegister();
        StateText kept;
        QVERIFY(kept.take(*d));
        QCOMPARE(kept.json(), stateToJson(*d));
        QVERIFY(!kept.take(*d));
        const QString odd = QStringLiteral("«Кавычки» \"q\" \\ \t\x01 конец");
        const std::function<void(SimDevice &)> changes[] = {
            [](SimDevice &r) {
                FNDocument doc = r.fn.documents.last();
                for (int i = 0; i < 70; ++i) {
                    doc.number = r.fn.lastDocumentNumber() + 1;
                    doc.sentToOFD = false;
                    r.fn.documents.append(doc);
                }
            },
            [](SimDevice &r) { r.fn.documents[2].sentToOFD = false; },
            [](SimDevice &r) { r.fn.documents[80].sentToOFD = true; r.fn.documents.last().sentToOFD = true; },
            [&odd](SimDevice &r) { r.setTableValue(4, 2, 1, odd); },
            [](SimDevice &r) { r.cashInDrawer = Currency::fromRaw(987654321); },
            [](SimDevice &r) {
                FNState fresh;
                fresh.documents = r.fn.documents.mid(0, 5);
                fresh.documents[4].number = 1000;
                r.fn = fresh;
            },
        };
        for (const auto &change : changes) {
            change(*d);
            QVERIFY(kept.take(*d));
            QCOMPARE(kept.json(), stateToJson(*d));
            QVERIFY(!kept.take(*d));
        }
        // Made ahead from the documents, then taken: the same text.
        StateText prepared;
        prepared.prepare(d->fn.documents);
        QVERIFY(prepared.take(*d));
        QCOMPARE(prepared.json(), stateToJson(*d));
        const StateRead read = stateFromJson(kept.json());
        QVERIFY2(read.device, qPrintable(read.error));
        QCOMPARE(read.device->tableValue(4, 2, 1).toString(), odd);
        QCOMPARE(read.device->fn.documents.size(), 5);
        QCOMPARE(read.device->fn.documents.last().number, 1000u);
        QCOMPARE(read.device->cashInDrawer, Currency::fromRaw(987654321));
    }

    // Every way a file can be wrong is refused whole, with the place of the fault.
    void damagedStateIsRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("where");
        const QJsonObject good = QJsonDocument::fromJson(stateToJson(*richRegister())).object();
        const auto with = [&good](const std::function<void(QJsonObject &)> &change) {
            QJsonObject o = good;
            change(o);
            return QJsonDocument(o).toJson();
        };
        const auto inStorage = [&with](const std::function<void(QJsonObject &)> &change) {
            return with([&change](QJsonObject &o) {
                QJsonObject fn = o.value(QLatin1String("fn")).toObject();
                change(fn);
                o.insert(QLatin1String("fn"), fn);
            });
        };
        const auto inDocument = [&inStorage](int index, const char *key, const QJsonValue &value) {
            return inStorage([=](QJsonObject &fn) {
                QJsonArray docs = fn.value(QLatin1String("documents")).toArray();
                QJsonObject doc = docs.at(index).toObject();
                doc.insert(QLatin1String(key), value);
                docs.replace(index, doc);
                fn.insert(QLatin1String("documents"), docs);
            });
        };
        const auto withCell = [&with](const QJsonArray &cell) {
            return with([&cell](QJsonObject &o) { o.insert(QLatin1String("tables"), QJsonArray{cell}); });
        };
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("not JSON") << QByteArray("{\"format\": ") << QString();
        QTest::newRow("an array") << QByteArray("[]") << QString();
        QTest::newRow("another format") << with([](QJsonObject &o) { o.insert(QLatin1String("format"), QLatin1String("x")); }) << "format";
        QTest::newRow("a later version") << with([](QJsonObject &o) { o.insert(QLatin1String("version"), 2); }) << "version";
        QTest::newRow("unknown model") << with([](QJsonObject &o) { o.insert(QLatin1String("model"), 99); }) << "model";
        QTest::newRow("no storage") << with([](QJsonObject &o) { o.remove(QLatin1String("fn")); }) << "fn";
        QTest::newRow("serial not digits") << with([](QJsonObject &o) { o.insert(QLatin1String("serialNumber"), QLatin1String("12A4")); }) << "serialNumber";
        QTest::newRow("serial too long") << with([](QJsonObject &o) { o.insert(QLatin1String("serialNumber"), QString(21, QLatin1Char('1'))); }) << "serialNumber";
        QTest::newRow("life state") << inStorage([](QJsonObject &fn) { fn.insert(QLatin1String("lifeState"), 16); }) << "fn.lifeState";
        QTest::newRow("life state a text") << inStorage([](QJsonObject &fn) { fn.insert(QLatin1String("lifeState"), QLatin1String("3")); }) << "fn.lifeState";
        QTest::newRow("fractional number") << inDocument(0, "fiscalSign", 1.5) << "fn.documents[0].fiscalSign";
        QTest::newRow("number beyond 32 bits") << inDocument(0, "fiscalSign", 4294967296.0) << "fn.documents[0].fiscalSign";
        const int lastDocument = int(good.value(QLatin1String("fn")).toObject().value(QLatin1String("documents")).toArray().size()) - 1;
        QTest::newRow("document number beyond the register's") << inDocument(lastDocument, "number", 2147483648.0)
                                                               << QStringLiteral("fn.documents[%1].number").arg(lastDocument);
        QTest::newRow("documents out of order") << inDocument(1, "number", 1) << "fn.documents[1].number";
        QTest::newRow("date") << inDocument(0, "dateTime", QLatin1String("2024-13-01T00:00:00")) << "fn.documents[0].dateTime";
        QTest::newRow("TLV not base64") << inDocument(0, "tlv", QLatin1String("@@@")) << "fn.documents[0].tlv";
        QTest::newRow("amount not a number") << inDocument(3, "summ", QLatin1String("12,50")) << "fn.documents[3].summ";
        QTest::newRow("totals short") << inStorage([](QJsonObject &fn) { fn.insert(QLatin1String("nonClearable"), QJsonArray{QLatin1String("1")}); }) << "fn.nonClearable";
        QTest::newRow("cell of no field") << withCell({18, 1, 99, QLatin1String("x")}) << "tables[0]";
        QTest::newRow("cell beyond the rows") << withCell({2, 31, 2, QLatin1String("x")}) << "tables[0]";
        QTest::newRow("number in a text field") << withCell({18, 1, 7, 5}) << "tables[0]";
        QTest::newRow("text longer than its field") << withCell({18, 1, 2, QString(13, QLatin1Char('7'))}) << "tables[0]";
        QTest::newRow("value beyond the field") << withCell({16, 1, 3, 256}) << "tables[0]";
        QTest::newRow("open session with no start") << with([](QJsonObject &o) {
            o.insert(QLatin1String("session"), QJsonObject{{QLatin1String("open"), true}, {QLatin1String("number"), 1}});
        }) << "session.opened";
        QTest::newRow("notification numbers") << with([](QJsonObject &o) {
            QJsonObject n = o.value(QLatin1String("notifications")).toObject();
            n.insert(QLatin1String("next"), 0);
            o.insert(QLatin1String("notifications"), n);
        }) << "notifications.next";
        // Values beyond what the register's counters hold: its sums and numbers would overflow.
        const auto withNumber = [&with](const char *key, const QJsonValue &value) {
            return with([=](QJsonObject &o) { o.insert(QLatin1String(key), value); });
        };
        QTest::newRow("cash at the 64-bit bound") << withNumber("cashInDrawer", QLatin1String("9223372036854775807")) << "cashInDrawer";
        QTest::newRow("cash at the negative bound") << withNumber("cashInDrawer", QLatin1String("-9223372036854775808")) << "cashInDrawer";
        QTest::newRow("cash one past its counter") << withNumber("cashInDrawer", QString::number(kMaxCounter.raw() + 1)) << "cashInDrawer";
        QTest::newRow("totals at the 64-bit bound") << inStorage([](QJsonObject &fn) {
            fn.insert(QLatin1String("nonClearable"), QJsonArray{QLatin1String("1"), QLatin1String("9223372036854775807"),
                                                                QLatin1String("3"), QLatin1String("4")});
        }) << "fn.nonClearable[1]";
        QTest::newRow("document total beyond its counter") << inDocument(3, "summ", QLatin1String("-9223372036854775808")) << "fn.documents[3].summ";
        QTest::newRow("session number at the 31-bit bound") << with([](QJsonObject &o) {
            o.insert(QLatin1String("session"), QJsonObject{{QLatin1String("open"), false}, {QLatin1String("number"), 2147483647}});
        }) << "session.number";
        QTest::newRow("document's session beyond its counter") << inDocument(0, "session", kMaxSessionNumber + 1) << "fn.documents[0].session";
        QTest::newRow("notification numbers used up") << with([](QJsonObject &o) {
            QJsonObject n = o.value(QLatin1String("notifications")).toObject();
            QJsonArray queue = n.value(QLatin1String("queue")).toArray();
            QJsonObject first = queue.at(0).toObject();
            first.insert(QLatin1String("number"), 2147483647);
            queue.replace(0, first);
            n.insert(QLatin1String("queue"), queue);
            n.insert(QLatin1String("next"), 2147483647);
            o.insert(QLatin1String("notifications"), n);
        }) << "notifications.next";
    }
    void damagedStateIsRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, where);
        const StateRead read = stateFromJson(json);
        QVERIFY(!read.device);
        QVERIFY(!read.error.isEmpty());
        if (!where.isEmpty())
            QVERIFY2(read.error.startsWith(where + QLatin1Char(':')), qPrintable(read.error));
    }

    // Counters at their bounds are what a register can hold: read back as they were.
    void countersAtTheirBoundsReadBack()
    {
        const auto d = richRegister();
        d->cashInDrawer = kMaxCounter;
        d->fn.nonClearable[1] = -kMaxCounter;
        d->sessionNumber = kMaxSessionNumber;
        d->fn.documents.last().number = kMaxDocumentNumber;
        const QByteArray json = stateToJson(*d);
        const StateRead read = stateFromJson(json);
        QVERIFY2(read.device, qPrintable(read.error));
        QCOMPARE(stateToJson(*read.device), json);
        QCOMPARE(read.device->fn.lastDocumentNumber(), kMaxDocumentNumber);
    }

    // The Wi-Fi network's password is not written to the state file; one an earlier version wrote there is
    // taken (for the secret store) and not written back. The network's name and the other cells are.
    void wifiPasswordIsNotKept()
    {
        const auto d = richRegister();
        d->setTableValue(21, 1, 7, QStringLiteral("Kafe-Lesnaya"));
        d->setTableValue(21, 1, 8, QStringLiteral("pw-9Tq2x"));
        const QByteArray json = stateToJson(*d);
        QVERIFY(!json.contains("pw-9Tq2x"));
        const StateRead read = stateFromJson(json);
        QVERIFY2(read.device, qPrintable(read.error));
        QCOMPARE(read.device->tableValue(21, 1, 7).toString(), QStringLiteral("Kafe-Lesnaya"));
        QCOMPARE(read.device->tableValue(21, 1, 8).toString(), QString());

        QJsonObject old = QJsonDocument::fromJson(json).object();
        QJsonArray cells = old.value(QLatin1String("tables")).toArray();
        cells.append(QJsonArray{21, 1, 8, QLatin1String("pw-9Tq2x")});
        old.insert(QLatin1String("tables"), cells);
        const StateRead oldRead = stateFromJson(QJsonDocument(old).toJson());
        QVERIFY2(oldRead.device, qPrintable(oldRead.error));
        QCOMPARE(oldRead.device->tableValue(21, 1, 8).toString(), QStringLiteral("pw-9Tq2x"));
        QCOMPARE(oldRead.device->tableValue(21, 1, 7).toString(), QStringLiteral("Kafe-Lesnaya"));
        QVERIFY(!stateToJson(*oldRead.device).contains("pw-9Tq2x"));
    }

    // ---- the register of a program: profile, state, the next start -------------------------------------

    void registerRemembersBetweenRuns()
    {
        // The first run: no state yet, the program's default profile; a registration is made.
        auto first = SimWorld::instance().start({{}, QString::fromLatin1(kFactoryNew), stateFile()});
        QCOMPARE(first.profile, QString::fromLatin1(kFactoryNew));
        QVERIFY(first.notice.isEmpty());
        {
            TQuorin drv(TQuorin::simulatorClassId());
            drv.setSerialNumber(QStringLiteral("0012003400005679"));
            QCOMPARE(drv.SetSerialNumber(), 0);
            drv.setReportTypeInt(0);
            drv.setINN(profileIdentity().inn);
            drv.setKKTRegistrationNumber(QStringLiteral("0000321008028117"));
            drv.setTaxType(1);
            QCOMPARE(drv.FNBuildRegistrationReport(), 0);
        } // the driver object freed: the state is written
        QVERIFY(QFile::exists(stateFile()));

        // The next run (of either program) finds the register as it was left, whatever its default.
        const auto next = SimWorld::instance().start({{}, QString::fromLatin1(kRegistered), stateFile()});
        QCOMPARE(next.profile, QString());
        QVERIFY(next.notice.isEmpty());
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.FNGetStatus(), 0);
        QCOMPARE(drv.FNLifeState(), 3);
        QCOMPARE(drv.ReadSerialNumber(), 0);
        QCOMPARE(drv.SerialNumber(), QStringLiteral("0012003400005679"));
        QCOMPARE(drv.FNGetFiscalizationResult(), 0);
        QCOMPARE(drv.KKTRegistrationNumber(), QStringLiteral("0000321008028117"));
        QCOMPARE(drv.Date().date(), QDate::currentDate());
    }

    // Each change is in the file while the program goes on, with no driver object freed and no end: the
    // first after the start, and one given when the writer has rested a while since its last write.
    void everyChangeIsWrittenWhileTheProgramRuns()
    {
        SimWorld::instance().start({QString::fromLatin1(kRegistered), {}, stateFile()});
        TQuorin drv(TQuorin::simulatorClassId());
        const auto cashierInFile = [this] {
            const StateRead read = loadStateFile(stateFile());
            return read.device ? table18(*read.device, 8) : QString();
        };
        for (const QString &cashier : {QStringLiteral("Кассир Первый"), QStringLiteral("Кассир Второй")}) {
            drv.setTableNumber(18);
            drv.setRowNumber(1);
            drv.setFieldNumber(8);
            drv.setValueOfFieldString(cashier);
            QCOMPARE(drv.WriteTable(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(cashierInFile(), cashier, 30000);
            QTest::qWait(int(4 * StateKeeper::kDelay.count()));
        }
    }

    void profileNamedStartsAgain()
    {
        // No state saved yet: nothing to tell.
        QCOMPARE(SimWorld::instance().start({QString::fromLatin1(kRegistered), {}, stateFile()}).notice, QString());
        // The register on the network is the one started, as the one on the serial port is.
        QCOMPARE(SimWorld::instance().tcp(QStringLiteral("127.0.0.1"), 7778), SimWorld::instance().defaultDevice());
        QVERIFY(SimWorld::instance().saveState());
        const QByteArray saved = [this] {
            QFile f(stateFile());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Named again: the profile, whatever was saved; the saved file is not read, and the user is told.
        const auto report = SimWorld::instance().start({QString::fromLatin1(kFactoryNew), {}, stateFile()});
        QCOMPARE(report.profile, QString::fromLatin1(kFactoryNew));
        QVERIFY(report.notice.contains(QLatin1String("factory-new")));
        QVERIFY(report.notice.contains(stateFile()));
        QVERIFY(!report.damaged);
        QCOMPARE(SimWorld::instance().defaultDevice()->fn.documents.size(), 0);
        // A name that is no profile is said so; the saved state is used.
        const auto unknown = SimWorld::instance().start({QStringLiteral("regsitered"), {}, stateFile()});
        QVERIFY(unknown.notice.contains(QLatin1String("regsitered")));
        QCOMPARE(unknown.profile, QString());
        QCOMPARE(stateToJson(*SimWorld::instance().defaultDevice()), saved);
    }

    void damagedFileFallsBackOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("cut short") << QByteArray("{\"format\": \"tambrel-simulated-register\", \"vers");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{}", 5);
        QTest::newRow("another program's file") << QByteArray("{\"format\": \"x\", \"version\": 1}");
    }
    void damagedFileFallsBackOnce()
    {
        QFETCH(QByteArray, content);
        {
            QFile f(stateFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QString asideName = stateFile() + QStringLiteral(".damaged");
        {
            QFile earlier(asideName); // one kept aside before: the newer takes its place
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier damaged state");
        }
        const auto report = SimWorld::instance().start({{}, QString::fromLatin1(kRegistered), stateFile()});
        QVERIFY(report.damaged);
        QCOMPARE(report.profile, QString::fromLatin1(kRegistered));
        // Which file, why, where it went and what the register started from.
        QVERIFY2(report.notice.startsWith(QStringLiteral("Файл состояния ККТ %1 не прочитан: ").arg(stateFile())),
                 qPrintable(report.notice));
        QVERIFY2(report.notice.endsWith(QStringLiteral(". Он сохранен как %1. ККТ начата с профиля \"%2\".")
                                            .arg(asideName, QString::fromLatin1(kRegistered))),
                 qPrintable(report.notice));
        QCOMPARE(SimWorld::instance().defaultDevice()->serialNumber, profileIdentity().serialNumber);
        // Kept aside for whoever wants to look, not written over; the next start hears of it no more.
        QFile aside(asideName);
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), content);
        QVERIFY(!QFile::exists(stateFile()));
        QVERIFY(SimWorld::instance().saveState());
        const auto next = SimWorld::instance().start({{}, QString::fromLatin1(kFactoryNew), stateFile()});
        QVERIFY(!next.damaged);
        QCOMPARE(next.profile, QString());
    }

    // What stands in the file's place and is no file cannot be read: set aside and reported as a damaged
    // file is (a pipe would otherwise hold the start until something writes to it).
    void notAFileFallsBack_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("pipe") << true;
        QTest::newRow("folder") << false;
    }
    void notAFileFallsBack()
    {
        QFETCH(bool, pipe);
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(stateFile()).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(stateFile()));
        const auto report = SimWorld::instance().start({{}, QString::fromLatin1(kRegistered), stateFile()});
        QVERIFY(report.damaged);
        QCOMPARE(report.profile, QString::fromLatin1(kRegistered));
        QVERIFY2(report.notice.contains(stateFile() + QStringLiteral(".damaged")), qPrintable(report.notice));
        QVERIFY(!QFileInfo::exists(stateFile()));
        QVERIFY(SimWorld::instance().saveState());
        QVERIFY(QFileInfo(stateFile()).isFile());
        QFileInfo aside(stateFile() + QStringLiteral(".damaged"));
        QVERIFY(pipe ? !aside.isFile() && aside.exists() : aside.isDir());
        QFile::remove(aside.filePath());
        QDir(aside.filePath()).removeRecursively();
    }

    void stateNotWritableIsAFailureNotACrash()
    {
        QVERIFY(QDir().mkpath(stateFile())); // a folder where the file should be
        SimWorld::instance().start({QString::fromLatin1(kRegistered), {}, stateFile()});
        QString reason;
        QVERIFY(!SimWorld::instance().saveState(&reason));
        QVERIFY(!reason.isEmpty());
        QDir(stateFile()).removeRecursively();
    }

    void resetWorldKeepsNoState()
    {
        SimWorld::instance().start({QString::fromLatin1(kRegistered), {}, stateFile()});
        SimWorld::instance().reset();
        QCOMPARE(SimWorld::instance().stateFile(), QString());
        QVERIFY(SimWorld::instance().saveState());
        QVERIFY(!QFile::exists(stateFile()));
    }

    // ---- the properties dialog starts the register again from a profile ---------------------------------

    void propertiesDialogStartsAgainFromAProfile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("startedAgain");
        QTest::newRow("confirmed") << int(QMessageBox::Yes) << true;
        QTest::newRow("declined") << int(QMessageBox::No) << false;
    }
    void propertiesDialogStartsAgainFromAProfile()
    {
        QFETCH(int, answer);
        QFETCH(bool, startedAgain);
        SimWorld::instance().start({QString::fromLatin1(kRegistered), {}, stateFile()});
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.GetECRStatus(), 0); // connected to the registered register
        QStringList asked;
        QString stateShown;
        g_answer = [&](QDialog &dialog) {
            asked.append(dialog.objectName());
            if (auto *box = qobject_cast<QMessageBox *>(&dialog))
                return box->objectName() == QLatin1String("msgSimRestart") ? answer : int(QMessageBox::Ok);
            auto *profile = dialog.findChild<QComboBox *>(QStringLiteral("cbSimProfile"));
            profile->setCurrentIndex(profile->findData(QString::fromLatin1(kFactoryNew)));
            dialog.findChild<QPushButton *>(QStringLiteral("btnSimRestart"))->click();
            stateShown = dialog.findChild<QLabel *>(QStringLiteral("lblSimState"))->text();
            return int(QDialog::Rejected);
        };
        QCOMPARE(drv.ShowProperties(), 0);
        QCOMPARE(asked, (QStringList{QStringLiteral("fmQuorinProperties"), QStringLiteral("msgSimRestart")}));
        const QString serial = SimWorld::instance().defaultDevice()->serialNumber;
        QCOMPARE(serial == QStringLiteral("0000000000000000"), startedAgain);
        QCOMPARE(QSettings(QStringLiteral("KORVANA"), QStringLiteral("Quorin")).value(QStringLiteral("Simulator/Profile")).toString(),
                 startedAgain ? QString::fromLatin1(kFactoryNew) : QString());
        QCOMPARE(QFile::exists(stateFile()), startedAgain);
        QVERIFY(stateShown.contains(stateFile()));
        // The driver's next command reaches the register as it is now.
        QCOMPARE(drv.ReadSerialNumber(), 0);
        QCOMPARE(drv.SerialNumber(), serial);
    }

    // ---- a program's own start --------------------------------------------------------------------------

    void programStartFollowsEnvironmentAndSettings_data()
    {
        QTest::addColumn<QString>("envProfile"); // TAMBREL_SIM_PROFILE (empty: not set)
        QTest::addColumn<QString>("envState");   // TAMBREL_SIM_STATE: empty: not set (the default file), "own": a file of its own
        QTest::addColumn<QByteArray>("saved");   // the state file before the start (empty: none)
        QTest::addColumn<QString>("chosen");     // the profile chosen in the driver's properties
        QTest::addColumn<QString>("profile");    // the register started from it (empty: from the saved state)
        QTest::addColumn<bool>("damaged");
        const QByteArray rich = stateToJson(*richRegister());
        const QByteArray cut("{\"format\": \"tambrel-simulated-register\", \"vers");
        QTest::newRow("damaged default file: the profile chosen")
            << QString() << QString() << cut << name(kFiscalClosed) << name(kFiscalClosed) << true;
        QTest::newRow("profile named over a saved state")
            << QStringLiteral(" factory-new ") << QStringLiteral("own") << rich << name(kFiscalClosed) << name(kFactoryNew) << false;
        QTest::newRow("saved state read") << QString() << QString() << rich << name(kFactoryNew) << QString() << false;
        // "off" leaves the default file alone; a choice that is no profile gives the program's default.
        QTest::newRow("kept nowhere") << QString() << QStringLiteral("Off") << rich << QStringLiteral("registred")
                                      << name(kNewStorage) << false;
    }
    void programStartFollowsEnvironmentAndSettings()
    {
        QFETCH(QString, envProfile);
        QFETCH(QString, envState);
        QFETCH(QByteArray, saved);
        QFETCH(QString, chosen);
        QFETCH(QString, profile);
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString defaultFile = dir.filePath(QStringLiteral("data/KORVANA/Quorin/simulated-register.json"));
        const QString ownFile = dir.filePath(QStringLiteral("own.json"));
        const QString file = envState == QLatin1String("own") ? ownFile : defaultFile;
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(saved);
        }
        QSettings(QStringLiteral("KORVANA"), QStringLiteral("Quorin")).setValue(QStringLiteral("Simulator/Profile"), chosen);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.remove(QStringLiteral("TAMBREL_SIM_PROFILE"));
        env.remove(QStringLiteral("TAMBREL_SIM_STATE"));
        if (!envProfile.isEmpty())
            env.insert(QStringLiteral("TAMBREL_SIM_PROFILE"), envProfile);
        if (!envState.isEmpty())
            env.insert(QStringLiteral("TAMBREL_SIM_STATE"), envState == QLatin1String("own") ? ownFile : envState);
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kProgramStart)});
        QVERIFY(child.waitForFinished(30000));
        const QString log = QString::fromUtf8(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, qPrintable(log));
        QMap<QString, QStringList> printed;
        for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            printed[line.section(QLatin1Char('='), 0, 0)].append(line.section(QLatin1Char('='), 1));

        const bool kept = envState.compare(QLatin1String("off"), Qt::CaseInsensitive) != 0;
        QCOMPARE(printed.value(QStringLiteral("stateFile")), QStringList(2, kept ? file : QString()));
        QCOMPARE(printed.value(QStringLiteral("profile")), QStringList(2, profile));
        const QString notice = printed.value(QStringLiteral("notice")).value(0);
        // Said on the console: where the register came from, and any notice (a warning when damaged).
        QVERIFY2(log.contains(profile.isEmpty() ? QStringLiteral("Имитатор ККТ: состояние прочитано из %1").arg(file)
                                                : QStringLiteral("Имитатор ККТ: начат с профиля \"%1\"").arg(profile)),
                 qPrintable(log));
        if (!envProfile.isEmpty())
            QCOMPARE(notice, QStringLiteral("ККТ начата заново с профиля \"%1\": сохраненное состояние (%2) не прочитано.")
                                 .arg(profile, file));
        QVERIFY2(notice.isEmpty() || log.contains(QStringLiteral("Имитатор ККТ: ") + notice), qPrintable(log));
        // A damaged file is shown to the user once, in a warning box that says all the notice says.
        if (damaged) {
            QVERIFY2(notice.contains(file + QStringLiteral(".damaged")) && notice.contains(profile), qPrintable(notice));
            QCOMPARE(printed.value(QStringLiteral("box")),
                     QStringList{QStringLiteral("msgSimulatorState|Имитатор ККТ|%1|%2").arg(notice).arg(int(QMessageBox::Warning))});
        } else {
            QCOMPARE(printed.value(QStringLiteral("box")), QStringList());
        }

        // The end of the program kept the register as it was then (also what changed after the last driver
        // object), in the file in use; "off" wrote nothing and left the default file as it was.
        if (!kept) {
            QFile f(defaultFile);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), saved);
            return;
        }
        const StateRead read = loadStateFile(file);
        QVERIFY2(read.device, qPrintable(read.error));
        QCOMPARE(identity(*read.device), identity(profile.isEmpty() ? *richRegister() : *makeProfileDevice(profile)));
        QCOMPARE(read.device->clockOffsetMs, 4321);
        if (damaged) {
            QFile aside(file + QStringLiteral(".damaged"));
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), saved);
        }
    }

    // A change survives however a running program ends, once the command that made it has returned: the
    // signals a session's end and Ctrl+C send end the program as its window's close does (its event loop
    // ends, the state is written), and a SIGKILL after the writer has written it loses nothing, the file
    // whole. Kept nowhere ("off"), nothing is written.
    void runningProgramKeepsEveryChange_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("kept");
        QTest::newRow("SIGKILL") << int(SIGKILL) << true;
        QTest::newRow("SIGTERM") << int(SIGTERM) << true;
        QTest::newRow("SIGINT") << int(SIGINT) << true;
        QTest::newRow("SIGTERM, kept nowhere") << int(SIGTERM) << false;
    }
    void runningProgramKeepsEveryChange()
    {
        QFETCH(int, signal);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("data/KORVANA/Quorin/simulated-register.json"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.remove(QStringLiteral("TAMBREL_SIM_PROFILE"));
        env.remove(QStringLiteral("TAMBREL_SIM_STATE"));
        if (!kept)
            env.insert(QStringLiteral("TAMBREL_SIM_STATE"), QStringLiteral("off"));
        QProcess child;
        child.setProcessEnvironment(env);
        QByteArray output;
        connect(&child, &QProcess::readyReadStandardOutput, this, [&] { output += child.readAllStandardOutput(); });
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kProgramRun)});
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("serial=0\n"), 30000);
        const auto serialInFile = [&file] {
            const StateRead read = loadStateFile(file);
            return read.device ? read.device->serialNumber : QString();
        };
        if (signal == SIGKILL) {
            // Written by the running program, with no end of it.
            QTRY_COMPARE_WITH_TIMEOUT(serialInFile(), QStringLiteral("123"), 30000);
            child.kill();
            QVERIFY(child.waitForFinished(30000));
        } else {
            QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
            QVERIFY(child.waitForFinished(30000));
            output += child.readAllStandardOutput();
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
            QVERIFY2(output.contains("ended=0\n"), output.constData());
        }
        if (!kept) {
            QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("data/KORVANA/Quorin"))));
            return;
        }
        // The next start finds the register as the command left it.
        QVERIFY(TestEnvironment::startRegister(QString(), file).profile.isEmpty());
        TQuorin drv(TQuorin::simulatorClassId());
        QCOMPARE(drv.ReadSerialNumber(), 0);
        QCOMPARE(drv.SerialNumber(), QStringLiteral("123"));
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], kProgramStart) == 0)
        return programStart(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kProgramRun) == 0)
        return programRun(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_SimProfiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_SimProfiles.moc"
