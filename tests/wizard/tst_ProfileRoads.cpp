// Every road of the wizard as a user walks it on the shipped simulated register: the register starts from a
// named profile and nothing else (no register state set by hand), the road goes from the start page to its
// end through the pages' controls, and the next start of a program (from the state file the road left)
// finds the register as the road left it. The register sends its documents to the OFD on its own, so the
// status gates let the wizard on without "Пропустить проверку...".
#include "J4File.h"
#include "Prompts.h"
#include "RNMUtil.h"
#include "Tambrel_TLB.h"
#include "TestEnvironment.h"
#include "WizardPageHost.h"
#include "WizardRoad.h"
#include "fmuBeforeCloseFN.h"
#include "fmuCheckEthernet.h"
#include "fmuCheckStatus.h"
#include "fmuCloseFN.h"
#include "fmuEthernetParams.h"
#include "fmuFFD.h"
#include "fmuFiscalizationInfo.h"
#include "fmuINN.h"
#include "fmuKKTParamsJ4.h"
#include "fmuOFDExchangeState.h"
#include "fmuOFDParams.h"
#include "fmuRegParamsJ4.h"
#include "fmuSelectNetType.h"
#include "fmuSerial.h"
#include "fmuUserParams.h"
#include "fmuReasonCodes.h"
#include "fmuWorkMode.h"
#include "sim/SimProfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelle;
using namespace orvelle::testing;
using Tambrel::TQuorin;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;
namespace Sim = Tambrel::Sim;

namespace {

// The rows of the work selection.
enum Work { FirstRegistration, ReRegistration, NewStorage, SettlementReport, Closing, OFDSetup };

// What a program started next reads from the register, through the driver as Tessarin does.
struct Seen
{
    int lifeState = -1;
    QString serial;
    QString fnSerial;
    int lastDocument = -1;
    int unsent = -1;
    QString inn, rnm;
    int reasonCode = -1;
    QString user;
};

Seen seenByNextStart(const QString &stateFile)
{
    // The program's end, then another program's start: no profile named, the state file decides.
    SimWorld::instance().saveState();
    SimWorld::instance().reset();
    const auto report = SimWorld::instance().start({{}, QString::fromLatin1(Sim::kRegistered), stateFile});
    Seen s;
    if (!report.profile.isEmpty() || report.damaged)
        return s; // not started from the state: nothing seen
    TQuorin drv(TQuorin::simulatorClassId());
    if (drv.FNGetStatus() != 0)
        return s;
    s.lifeState = drv.FNLifeState();
    s.lastDocument = drv.DocumentNumber();
    s.fnSerial = drv.SerialNumber();
    if (drv.FNGetInfoExchangeStatus() == 0)
        s.unsent = drv.MessageCount();
    if (drv.ReadSerialNumber() == 0)
        s.serial = drv.SerialNumber();
    if (drv.FNGetFiscalizationResult() == 0) {
        s.inn = drv.INN();
        s.rnm = drv.KKTRegistrationNumber();
        s.reasonCode = drv.RegistrationReasonCode();
    }
    drv.setTableNumber(18);
    drv.setRowNumber(1);
    drv.setFieldNumber(7);
    if (drv.ReadTable() == 0)
        s.user = drv.ValueOfFieldString().trimmed();
    return s;
}

} // namespace

class tst_ProfileRoads : public QObject
{
    Q_OBJECT

    QStringList m_errors;
    std::optional<ErrorCapture> m_errorCapture;
    QTemporaryDir m_dir;

    QString stateFile() const { return m_dir.filePath(QStringLiteral("simulated-register.json")); }

    // The program's start on the register of the profile; the serial search finds it on the first port.
    std::shared_ptr<SimDevice> start(const char *profile, int ofdDelayMs = 0)
    {
        QFile::remove(stateFile());
        TestEnvironment::startRegister(QString::fromLatin1(profile), stateFile(), ofdDelayMs);
        TSerialPorts::SetPortSource([] { return QList<TSystemSerialPort>{{QStringLiteral("ttyS0"), QString(), QString()}}; });
        return SimWorld::instance().defaultDevice();
    }

    // A status gate: Next becomes available once the register has sent its documents, refreshed as a user
    // does with "Обновить состояние"; "Пропустить проверку..." is never needed.
    static bool gatePasses(TfmMain &w, TfmCheckStatus *gate)
    {
        return QTest::qWaitFor(
            [&] {
                if (w.btnNext->isEnabled())
                    return true;
                if (gate->btnUpdataState->isEnabled())
                    gate->btnUpdataState->click();
                return w.btnNext->isEnabled();
            },
            10000);
    }

    // From the status gate of a registration to its result: the data as the pages offer them from the
    // register, with the changes the road makes.
    void registrationPages(Road &road, Work work, const QString &user)
    {
        TfmMain &w = road.w;
        const bool first = work == FirstRegistration;
        QVERIFY(road.next(first ? "TFmCheckStatusBeforeRegistration" : "TFmCheckStatusBeforeReRegistration"));
        QVERIFY(gatePasses(w, road.page<TfmCheckStatus>()));
        if (first) {
            QVERIFY(road.next("TfmEnterSerial"));
            road.page<TfmEnterSerial>()->edtSerial->setText(QStringLiteral("0012003400005679"));
        }
        QVERIFY(road.next("TfmSelectClientType"));
        QVERIFY(road.next("TfmFFD"));
        QVERIFY(road.next("TfmOFDParams"));
        // The register's OFD settings pass the page's own checks as offered.
        QCOMPARE(road.page<TfmOFDParams>()->edtINNOFD->text(), Sim::profileIdentity().ofdINN);
        QVERIFY(road.next("TfmUserParams"));
        auto *userPage = road.page<TfmUserParams>();
        userPage->edtUser->setText(user);
        if (first) {
            userPage->edtOperator->setText(QStringLiteral("Сидорова В. К."));
            userPage->edtAddress->setText(QStringLiteral("г. Псков, ул. Садовая, д. 2"));
            userPage->edtPaymentPlace->setText(QStringLiteral("Касса 2"));
        }
        QVERIFY(road.next("TfmINN"));
        auto *inn = road.page<TfmINN>();
        if (first) {
            inn->edtINN->setText(Sim::profileIdentity().inn);
            inn->edtRNM->setText(QStringLiteral("0000321008028117"));
        } else {
            QCOMPARE(inn->edtINN->text(), Sim::profileIdentity().inn);
            QCOMPARE(inn->edtRNM->text(), Sim::profileIdentity().registrationNumber);
        }
        QVERIFY(road.next("TfmWorkMode"));
        auto *mode = road.page<TfmWorkMode>();
        // A new storage holds no tax system yet: the user chooses one, as on a first registration.
        const bool taxChosen = mode->chkTax0->isChecked() || mode->chkTax1->isChecked() || mode->chkTax2->isChecked()
            || mode->chkTax4->isChecked() || mode->chkTax5->isChecked();
        if (!taxChosen)
            mode->chkTax1->setChecked(true);
        if (!first && mode->cbReasonCode->isVisibleTo(mode))
            mode->cbReasonCode->setCurrentIndex(1); // "3. Изменение реквизитов": the user's name changes
        if (!first && mode->edtReasonCodes->isVisibleTo(mode) && TfmReasonCodes::CodeFromText(mode->edtReasonCodes->text()) == 0)
            mode->edtReasonCodes->setText(QStringLiteral("4")); // a change of the user's details
        QVERIFY(road.next("TfmFiscalizationBefore"));
        QVERIFY(road.next("TfmFiscalizationInfo"));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        TestEnvironment::init();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vendra"), QStringLiteral("Orvelle")).clear();
        m_errorCapture.emplace(m_errors);
        Controller().J4Mode = false;
        TfmFiscalizationInfo::SetPrintRetry({5, 1});
    }

    void cleanup()
    {
        FreeDriver();
        m_errorCapture.reset();
        TfmMain::SetModulePath(QString());
        Controller().J4Mode = false;
        SimWorld::instance().reset();
        TSerialPorts::SetPortSource({});
    }

    // The three registrations, each from the profile it is for, to the final page; the next start finds
    // the register registered with what the road entered.
    void registrationRoads_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("work");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("fnSerial");
        QTest::addColumn<QString>("rnm");
        QTest::addColumn<int>("reasonCode");
        QTest::addColumn<int>("lastDocument");
        const Sim::ProfileIdentity &id = Sim::profileIdentity();
        QTest::newRow("first registration") << QString::fromLatin1(Sim::kFactoryNew) << int(FirstRegistration)
                                            << QStringLiteral("ООО \"Василек\"") << QStringLiteral("0012003400005679")
                                            << id.fnSerial << QStringLiteral("0000321008028117") << 0 << 1;
        // Fifteen documents of the history, then the re-registration.
        QTest::newRow("re-registration") << QString::fromLatin1(Sim::kRegistered) << int(ReRegistration)
                                         << QStringLiteral("ООО \"Ромашка плюс\"") << id.serialNumber << id.fnSerial
                                         << id.registrationNumber << 3 << 16;
        QTest::newRow("re-registration with a new storage") << QString::fromLatin1(Sim::kNewStorage) << int(NewStorage)
                                                             << QStringLiteral("ООО \"Ромашка\"") << id.serialNumber
                                                             << id.newFnSerial << id.registrationNumber << 1 << 1;
    }
    void registrationRoads()
    {
        QFETCH(QString, profile);
        QFETCH(int, work);
        QFETCH(QString, user);
        QFETCH(QString, serial);
        QFETCH(QString, fnSerial);
        QFETCH(QString, rnm);
        QFETCH(int, reasonCode);
        QFETCH(int, lastDocument);
        start(profile.toLatin1().constData());
        tessarin::TTestPrompts prompts;
        prompts.defaultButton = [](const tessarin::TMessageRequest &) { return QMessageBox::Ok; };
        {
            TfmMain w;
            Road road(w, m_errors);
            w.show();
            QVERIFY(road.toWork(work));
            registrationPages(road, Work(work), user);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(Controller().RegParams.KKTSerial, serial);
            QVERIFY(road.next("TfmFinalMessage"));
        }
        FreeDriver();

        const Seen s = seenByNextStart(stateFile());
        QCOMPARE(s.lifeState, 3);
        QCOMPARE(s.serial, serial);
        QCOMPARE(s.fnSerial, fnSerial);
        QCOMPARE(s.inn, Sim::profileIdentity().inn);
        QCOMPARE(s.rnm, rnm);
        QCOMPARE(s.reasonCode, reasonCode);
        QCOMPARE(s.lastDocument, lastDocument);
        QCOMPARE(s.user, user);
        QCOMPARE(s.unsent, 0); // the OFD has the registration
    }

    // The settlement report, then the closing of the storage's archive: the closing's gate waits for the
    // register to send the report (as a register does a moment after), the closing leaves the storage as
    // the profile "fiscal-closed" holds it, and the next start finds it so.
    void reportThenClosing()
    {
        const auto device = start(Sim::kRegistered, 300);
        const int documents = device->fn.documents.size();
        tessarin::TTestPrompts prompts;
        prompts.defaultButton = [](const tessarin::TMessageRequest &) { return QMessageBox::Ok; };
        {
            TfmMain w;
            Road road(w, m_errors);
            w.show();
            QVERIFY(road.toWork(SettlementReport));
            QVERIFY(road.next("TfmCalculationStateReport"));
            QVERIFY(road.next("TfmSelectWorkType"));
            QVERIFY(prompts.log.last().endsWith(QStringLiteral("Отчет успешно распечатан")));
            road.page<TfmSelectWorkType>()->listBox->setCurrentRow(Closing);
            QVERIFY(road.next("TFmCheckStatusBeforeCloseFN"));
            auto *gate = road.page<TfmCheckStatus>();
            QVERIFY(gatePasses(w, gate));
            QVERIFY(!gate->btnSkip->isVisible());
            QVERIFY(road.next("TfmBeforeCloseFN"));
            road.page<TfmBeforeCloseFN>()->edtCashier->setText(QStringLiteral("Кассир Петрова"));
            QVERIFY(road.next("TfmCloseFN"));
            QCOMPARE(road.page<TfmCloseFN>()->lblStatus->text(), QStringLiteral("Архив ФН успешно закрыт "));
            QVERIFY(road.next("TfmSelectWorkType"));
        }
        FreeDriver();

        const Seen s = seenByNextStart(stateFile());
        QCOMPARE(s.lifeState, Sim::makeProfileDevice(QString::fromLatin1(Sim::kFiscalClosed))->fn.lifeState);
        QCOMPARE(s.lastDocument, documents + 2); // the report and the closing
        QCOMPARE(s.serial, Sim::profileIdentity().serialNumber);
        QCOMPARE(s.fnSerial, Sim::profileIdentity().fnSerial);
    }

    // The OFD connection setup over Ethernet with the LAN check, to the OFD exchange state and the final
    // page; the next start finds the port the road wrote.
    void networkSetupRoad()
    {
        start(Sim::kRegistered);
        tessarin::TTestPrompts prompts;
        prompts.defaultButton = [](const tessarin::TMessageRequest &) { return QMessageBox::Ok; };
        {
            TfmMain w;
            Road road(w, m_errors);
            w.show();
            QVERIFY(road.toWork(OFDSetup));
            QVERIFY(road.next("TfmOFDParams"));
            QVERIFY(road.next("TfmSelectNetType"));
            road.page<TfmSelectNetType>()->listBox->setCurrentRow(0);
            QVERIFY(road.next("TfmEthernetParams"));
            QVERIFY(road.next("TfmCheckEthernet"));
            QTRY_VERIFY_WITH_TIMEOUT(w.btnNext->isEnabled(), 15000);
            QVERIFY(road.next("TfmOFDExchangeState"));
            QCOMPARE(road.page<TfmOFDExchangeState>()->lblInfo->text(),
                     QStringLiteral("Все документы успешно отправлены в ОФД\r\nНажмите \"Далее\""));
            QVERIFY(road.next("TfmFinalMessage"));
        }
        FreeDriver();
        const Seen s = seenByNextStart(stateFile());
        QCOMPARE(s.lifeState, 3);
        QCOMPARE(s.unsent, 0);
    }

    // The customer edition (J4.ini next to the program): a re-registration with a new storage from the
    // customer's parameter file to the saved report; the next start finds the file's user registered.
    void customerRoad()
    {
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("program"))));
        {
            QFile ini(m_dir.filePath(QStringLiteral("program/J4.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
        }
        TfmMain::SetModulePath(m_dir.filePath(QStringLiteral("program")));
        start(Sim::kNewStorage);
        const Sim::ProfileIdentity &id = Sim::profileIdentity();
        const QString params = m_dir.filePath(QStringLiteral("params.txt"));
        SaveAnsiLines(params, {
            QStringLiteral("наименование пользователя: ООО \"Василек\""), QStringLiteral("адрес: г. Псков, ул. Садовая, 2"),
            QStringLiteral("ИНН пользователя: ") + id.inn, QStringLiteral("рег. номер ККТ: ") + id.registrationNumber,
            QStringLiteral("системы налогообложения: 2"), QStringLiteral("признак банковского агента: 0"),
            QStringLiteral("признак банковского субагента: 0"), QStringLiteral("признак платежного агента: 0"),
            QStringLiteral("признак платежного субагента: 0"), QStringLiteral("автономный режим: 0"),
            QStringLiteral("признак АС БСО: 0"), QStringLiteral("признак шифрования: 0"),
            QStringLiteral("автоматический режим: 0"), QStringLiteral("признак услуги: 0"),
            QStringLiteral("признак расчетов в интернете: 0"), QStringLiteral("признак лотереи: 0"),
            QStringLiteral("признак развозной торговли: 0"), QStringLiteral("признак продажи подакцизных товаров: 0"),
            QStringLiteral("признак проведения игр: 0"), QStringLiteral("признак платежный терминал: 0"),
            QStringLiteral("признак установки принтера в автомате: 0"), QStringLiteral("место расчетов: Касса 1"),
            QStringLiteral("наименование ОФД: ООО \"ОФД-Пример\""), QStringLiteral("ИНН ОФД: ") + id.ofdINN,
            QStringLiteral("Сервер ОФД: ofd.ofd-primer.example"), QStringLiteral("Порт: 7777")});

        tessarin::TTestPrompts prompts;
        prompts.defaultButton = [](const tessarin::TMessageRequest &) { return QMessageBox::Ok; };
        {
            TfmMain w;
            QVERIFY(Controller().J4Mode);
            Road road(w, m_errors);
            w.show();
            QVERIFY(road.toWork(NewStorage));
            QVERIFY(road.next("TfmKKTParamsJ4"));
            road.page<TfmKKTParamsJ4>()->edtFactoryCode->setText(QStringLiteral("F7"));
            const QString kkt = m_dir.filePath(QStringLiteral("kkt.txt"));
            prompts.files << kkt << params;
            QVERIFY(road.next("TfmOpenRegParamsJ4"));
            QVERIFY(LoadTextLines(kkt).contains(QStringLiteral("зав. номер ФН: ") + id.newFnSerial));
            QVERIFY(road.next("TfmRegParamsJ4"));
            auto *reg = road.page<TfmRegParamsJ4>();
            reg->edtCashierName->setText(QStringLiteral("Петрова А.В."));
            reg->edtCashierPosition->setText(QStringLiteral("кассир"));
            QVERIFY(road.next("TfmFiscalizationBefore"));
            QVERIFY(road.next("TfmFiscalizationInfo"));
            auto *info = road.page<TfmFiscalizationInfo>();
            const QString report = m_dir.filePath(QStringLiteral("report.txt"));
            prompts.files << report;
            info->btnSaveJ4->click();
            QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
            QVERIFY(LoadTextLines(report).contains(QStringLiteral("зав. номер ФН: ") + id.newFnSerial));
            QVERIFY(road.next("TfmFinalMessage"));
        }
        FreeDriver();
        const Seen s = seenByNextStart(stateFile());
        QCOMPARE(s.lifeState, 3);
        QCOMPARE(s.fnSerial, id.newFnSerial);
        QCOMPARE(s.reasonCode, 1);
        QCOMPARE(s.user, QStringLiteral("ООО \"Василек\""));
    }
};

QTEST_MAIN(tst_ProfileRoads)
#include "tst_ProfileRoads.moc"
