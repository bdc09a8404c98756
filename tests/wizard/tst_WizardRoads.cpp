// Three roads of the wizard's window on the simulated register, from the start page: the OFD connection
// setup over Ethernet with its check to the OFD exchange state; the settlement report and the closing of
// the fiscal storage's archive; and, in the customer edition, a re-registration with a new storage from
// the customer's parameter file to the saved registration report.
#include "J4File.h"
#include "Prompts.h"
#include "TestEnvironment.h"
#include "WizardPageHost.h"
#include "WizardRoad.h"
#include "fmuBeforeCloseFN.h"
#include "fmuCheckEthernet.h"
#include "fmuCloseFN.h"
#include "fmuEthernetParams.h"
#include "fmuFiscalizationBefore.h"
#include "fmuFiscalizationInfo.h"
#include "fmuKKTParamsJ4.h"
#include "fmuOFDExchangeState.h"
#include "fmuOFDParams.h"
#include "fmuRegParamsJ4.h"
#include "fmuSelectNetType.h"

#include "IPAddressEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

using namespace orvelle;
using namespace orvelle::testing;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

// Drives the real wizard window TfmMain through whole page sequences against a simulated serial
// register, checking both the screens and the state the device records. init clears the user
// settings, creates and registers the simulated device through a short-lived driver, and switches
// the customer edition off, so each test starts from the same point. cleanup releases the driver,
// error capture, module path, device, simulated world and port source. Each test pairs a
// TTestPrompts, whose log holds the messages shown and whose files list answers file dialogs in
// order, with a Road that steps pages by class name and shares m_errors. Device fields the test
// changes directly are changed under the device mutex.
class tst_WizardRoads : public QObject
{
    Q_OBJECT

    std::shared_ptr<SimDevice> m_device;
    // Error messages raised during one test; tests assert either an exact count or that none
    // arrived.
    QStringList m_errors;
    // Optional so a fresh capture can be built in init and dropped in cleanup for every test.
    std::optional<ErrorCapture> m_errorCapture;
    // Holds the customer edition's program folder, the parameter file and the files the wizard
    // saves.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        // Removes every stored user setting under this organization and application, so nothing
        // remembered by an earlier test carries over.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vendra"), QStringLiteral("Orvelle")).clear();
        m_errorCapture.emplace(m_errors);
        m_device = serialRegister();
        // The driver exists only long enough to register the simulated device, then it is freed.
        CreateDriver();
        registerDevice(*m_device);
        FreeDriver();
        // Tests start in the ordinary edition; customerRoad gets the customer edition by placing
        // J4.ini beside the program.
        Controller().J4Mode = false;
    }

    void cleanup()
    {
        FreeDriver();
        m_errorCapture.reset();
        // An empty module path keeps the next test's window from finding this test's J4.ini.
        TfmMain::SetModulePath(QString());
        Controller().J4Mode = false;
        m_device.reset();
        // Resetting the world and the port source leaves no simulated device visible to the next
        // test.
        SimWorld::instance().reset();
        TSerialPorts::SetPortSource({});
    }

    void networkRoad()
    {
        tessarin::TTestPrompts prompts;
        TfmMain w;
        Road road(w, m_errors);
        w.show();
        QVERIFY(road.toWork(5)); // "Настройка связи с ОФД"
        QVERIFY(road.next("TfmOFDParams"));
        QVERIFY(road.next("TfmSelectNetType"));
        // Row 0 of the network type list is the choice that leads to the Ethernet parameters page.
        road.page<TfmSelectNetType>()->listBox->setCurrentRow(0);
        QVERIFY(road.next("TfmEthernetParams"));
        auto *ethernet = road.page<TfmEthernetParams>();
        // As the register holds them: an address by DHCP (it has 192.168.137.111), port 7778.
        QVERIFY(ethernet->chkDHCP->isChecked());
        QCOMPARE(ethernet->ipStatic->text(), QStringLiteral("192.168.137.111"));
        QCOMPARE(ethernet->edtTCPPort->text(), QStringLiteral("7778"));
        // Leaving the Ethernet page writes the settings to the register, which the last prompt
        // confirms.
        QVERIFY(road.next("TfmCheckEthernet"));
        QVERIFY(prompts.log.last().contains(QStringLiteral("Настройки Ethernet успешно записаны.")));
        auto *check = road.page<TfmCheckEthernet>();
        // While the connection check runs, Next and Home are disabled.
        QVERIFY(!w.btnNext->isEnabled());
        QVERIFY(!w.btnHome->isEnabled());
        QVERIFY(w.btnPrev->isEnabled()); // entered by "Далее >": Back stops the check
        // The check may take a while, so the test waits up to 15 seconds for Next to come back.
        QTRY_VERIFY_WITH_TIMEOUT(w.btnNext->isEnabled(), 15000);
        QCOMPARE(check->lblStatus->text(), QStringLiteral("Связь успешно установлена: 192.168.137.111:7778\r\nНажмите \"Далее\""));
        QVERIFY(road.next("TfmOFDExchangeState"));
        QCOMPARE(road.page<TfmOFDExchangeState>()->lblInfo->text(),
                 QStringLiteral("Все документы успешно отправлены в ОФД\r\nНажмите \"Далее\""));
        QVERIFY(road.next("TfmFinalMessage"));
    }

    void closingRoad()
    {
        tessarin::TTestPrompts prompts;
        TfmMain w;
        Road road(w, m_errors);
        w.show();
        QVERIFY(road.toWork(3)); // the settlement report
        QVERIFY(road.next("TfmCalculationStateReport"));
        // The printed paper line count is taken here, so only lines printed by the next step are
        // compared.
        const int paper = m_device->paper.size();
        QVERIFY(road.next("TfmSelectWorkType"));
        // Exactly one new line, the report title, must have been printed.
        QCOMPARE(m_device->paper.mid(paper), QStringList{QStringLiteral("ОТЧЕТ О ТЕКУЩЕМ СОСТОЯНИИ РАСЧЕТОВ")});
        QVERIFY(prompts.log.last().endsWith(QStringLiteral("Отчет успешно распечатан")));

        {
            // The OFD took the report, so the status gate lets the wizard on.
            std::lock_guard lock(m_device->mutex);
            for (Tambrel::Sim::FNDocument &doc : m_device->fn.documents)
                doc.sentToOFD = true;
        }
        // Row 4 of the work type list is the archive closing.
        road.page<TfmSelectWorkType>()->listBox->setCurrentRow(4); // closing the archive
        QVERIFY(road.next("TFmCheckStatusBeforeCloseFN"));
        QVERIFY(road.next("TfmBeforeCloseFN"));
        // This cashier name is written to table 2, row 30, field 2 when the archive is closed.
        road.page<TfmBeforeCloseFN>()->edtCashier->setText(QStringLiteral("Кассир Петрова"));
        QVERIFY(road.next("TfmCloseFN"));
        QCOMPARE(road.page<TfmCloseFN>()->lblStatus->text(), QStringLiteral("Архив ФН успешно закрыт "));
        // After closing, the storage's life state no longer carries the fiscal mode bit.
        QVERIFY(!(m_device->fn.lifeState & Tambrel::Sim::FNState::LifeFiscalMode));
        QCOMPARE(m_device->tableValue(2, 30, 2).toString(), QStringLiteral("Кассир Петрова"));
        QVERIFY(road.next("TfmSelectWorkType"));

        // The closed storage refuses the report; the wizard keeps the page to try again.
        road.page<TfmSelectWorkType>()->listBox->setCurrentRow(3);
        QVERIFY(road.next("TfmCalculationStateReport"));
        // Clicked directly instead of through road.next, because the page is expected not to
        // change.
        w.btnNext->click();
        // The refusal produces exactly one error, and it starts with the error prefix.
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_errors.first().startsWith(QStringLiteral("Ошибка ")));
        QCOMPARE(Controller().CurrentPage, road.page("TfmCalculationStateReport"));
    }

    void customerRoad()
    {
        // The customer edition (J4.ini next to the program), a re-registration with a new storage.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("program"))));
        {
            QFile ini(m_dir.filePath(QStringLiteral("program/J4.ini")));
            // An empty file is enough; the window checks J4Mode right after it is constructed.
            QVERIFY(ini.open(QIODevice::WriteOnly));
        }
        TfmMain::SetModulePath(m_dir.filePath(QStringLiteral("program")));
        {
            std::lock_guard lock(m_device->mutex);
            // A storage with no documents and in the set-up state, with a new serial that must
            // reach both the device file and the report.
            m_device->fn.documents.clear();
            m_device->fn.lifeState = Tambrel::Sim::FNState::LifeSetUp;
            m_device->fn.serial = QStringLiteral("9999078900054321");
        }
        const QString params = m_dir.filePath(QStringLiteral("params.txt"));
        // The registration number is built from the file's INN and the simulated device's serial
        // number.
        SaveAnsiLines(params, {
            QStringLiteral("наименование пользователя: ООО \"Василек\""), QStringLiteral("адрес: г. Псков, ул. Садовая, 2"),
            QStringLiteral("ИНН пользователя: ") + kRoadINN,
            QStringLiteral("рег. номер ККТ: ") + MakeRNM(QStringLiteral("1008723"), kRoadINN, m_device->serialNumber),
            QStringLiteral("системы налогообложения: 1"), QStringLiteral("признак банковского агента: 0"),
            QStringLiteral("признак банковского субагента: 0"), QStringLiteral("признак платежного агента: 0"),
            QStringLiteral("признак платежного субагента: 0"), QStringLiteral("автономный режим: 0"),
            QStringLiteral("признак АС БСО: 0"), QStringLiteral("признак шифрования: 1"),
            QStringLiteral("автоматический режим: 0"), QStringLiteral("признак услуги: 0"),
            QStringLiteral("признак расчетов в интернете: 0"), QStringLiteral("признак лотереи: 1"),
            QStringLiteral("признак развозной торговли: 0"), QStringLiteral("признак продажи подакцизных товаров: 1"),
            QStringLiteral("признак проведения игр: 0"), QStringLiteral("признак платежный терминал: 0"),
            QStringLiteral("признак установки принтера в автомате: 0"), QStringLiteral("место расчетов: Касса 1"),
            QStringLiteral("наименование ОФД: ООО \"Такт\""), QStringLiteral("ИНН ОФД: 7704211201"),
            QStringLiteral("Сервер ОФД: ofd.takt.test"), QStringLiteral("Порт: 7790")});

        tessarin::TTestPrompts prompts;
        TfmMain w;
        QVERIFY(Controller().J4Mode);
        Road road(w, m_errors);
        w.show();
        // Start page item 2 leads straight to the device parameters.
        QVERIFY(road.toWork(2)); // re-registration with a new storage: straight to the device parameters
        QVERIFY(road.next("TfmKKTParamsJ4"));
        road.page<TfmKKTParamsJ4>()->edtFactoryCode->setText(QStringLiteral("F7"));
        const QString kkt = m_dir.filePath(QStringLiteral("kkt.txt"));
        // The first queued name answers saving the device file, the second answers opening the
        // parameter file.
        prompts.files << kkt << params;
        QVERIFY(road.next("TfmOpenRegParamsJ4"));
        // The device file written on leaving the parameters page carries the new storage serial.
        QVERIFY(LoadTextLines(kkt).contains(QStringLiteral("зав. номер ФН: 9999078900054321")));
        QVERIFY(road.next("TfmRegParamsJ4"));
        auto *reg = road.page<TfmRegParamsJ4>();
        // The reason code list is hidden in this edition.
        QVERIFY(!reg->cbbReasonCode->isVisibleTo(reg));
        reg->edtCashierName->setText(QStringLiteral("Петрова А.В."));
        reg->edtCashierPosition->setText(QStringLiteral("кассир"));
        reg->edtFNSSite->setText(QStringLiteral("www.nalog.example"));
        QVERIFY(road.next("TfmFiscalizationBefore"));
        // The preview shows the file's extended modes only.
        const QString preview = road.page<TfmFiscalizationBefore>()->Memo->toPlainText();
        QVERIFY(preview.contains(QStringLiteral("[Продажа подакцизного товара]")));
        QVERIFY(preview.contains(QStringLiteral("[Проведение лотереи]")));
        QVERIFY(!preview.contains(QStringLiteral("[Проведение азартных игр]")));
        QVERIFY(!preview.contains(QStringLiteral("[Торговля маркированными товарами]")));
        QVERIFY(road.next("TfmFiscalizationInfo"));

        // Registered with those modes; the register's OFD site, which the file does not carry, is kept.
        QCOMPARE(m_device->tableValue(18, 1, 21).toInt(), 0x05);
        QCOMPARE(m_device->tableValue(18, 1, 11).toString(), QStringLiteral("takt.test"));
        QCOMPARE(m_device->tableValue(18, 1, 7).toString(), QStringLiteral("ООО \"Василек\""));
        // The storage was emptied beforehand, so its only document is this registration report.
        QCOMPARE(m_device->fn.documents.size(), 1);

        auto *info = road.page<TfmFiscalizationInfo>();
        QVERIFY(info->btnSaveJ4->isVisibleTo(info));
        const QString report = m_dir.filePath(QStringLiteral("report.txt"));
        prompts.files << report;
        // Saving asks for a file name, which prompts answers with report.txt.
        info->btnSaveJ4->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        const QStringList lines = LoadTextLines(report);
        QCOMPARE(lines.size(), 40);
        QVERIFY(lines.contains(QStringLiteral("Тип документа: 2")));
        QVERIFY(lines.contains(QStringLiteral("Код причины перерегистрации: 1")));
        QVERIFY(lines.contains(QStringLiteral("адрес сайта ФНС: www.nalog.example")));
        QVERIFY(lines.contains(QStringLiteral("адрес электронной почты отправителя чека: ") + J4SenderEmail));
        // The cashier line joins the position and the name: "кассир" and "Петрова А.В." give
        // "кассир Петрова А.В.".
        QVERIFY(lines.contains(QStringLiteral("кассир: кассир Петрова А.В.")));
        QVERIFY(lines.contains(QStringLiteral("зав. номер ФН: 9999078900054321")));
        QVERIFY(road.next("TfmFinalMessage"));
    }
};

// Generates main, which runs each slot between init and cleanup.
QTEST_MAIN(tst_WizardRoads)
#include "tst_WizardRoads.moc"
