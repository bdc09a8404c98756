// Closing the fiscal storage's archive and the settlement-state report on the simulated register: the
// cashier written, the close sent when the page is entered (once per visit, never again once it went
// through in the work), its refusal shown on the page, the closing report of the customer edition read from the register and saved, and the settlement
// report printed or refused.
#include "Exceptions.h"
#include "J4File.h"
#include "Prompts.h"
#include "TestEnvironment.h"
#include "WizardJournal.h"
#include "WizardPageHost.h"
#include "WizardRoad.h"
#include "fmuBeforeCloseFN.h"
#include "fmuCalculationStateReport.h"
#include "fmuCloseFN.h"
#include "untDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTest>

using namespace orvelle;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

class tst_CloseFNPages : public QObject
{
    Q_OBJECT

    std::shared_ptr<SimDevice> m_device;
    QStringList m_errors;
    std::optional<ErrorCapture> m_errorCapture;
    QTemporaryDir m_dir;

    int closeCalls() const { return int(WizardJournal::methods().count(QStringLiteral("FNCloseFiscalMode"))); }
    bool fiscal() const { return m_device->fn.lifeState & Tambrel::Sim::FNState::LifeFiscalMode; }

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        m_device = SimWorld::instance().defaultDevice();
        m_errorCapture.emplace(m_errors);
        CreateDriver();
        Controller().J4Mode = false;
        testing::registerDevice(*m_device);
        Driver().clearJournal();
    }

    void cleanup()
    {
        FreeDriver();
        m_errorCapture.reset();
        Controller().J4Mode = false;
        m_device.reset();
        SimWorld::instance().reset();
        TSerialPorts::SetPortSource({});
    }

    void cashierPage()
    {
        TfmBeforeCloseFN page;
        QCOMPARE(page.windowTitle(), QStringLiteral("Закрытие архива ФН"));
        QCOMPARE(page.edtCashier->maxLength(), 64);
        QCOMPARE(failure([&] { page.Next(); }), QStringLiteral("Введите имя и должность кассира"));
        QVERIFY(WizardJournal::tableWrites().isEmpty());
        page.edtCashier->setText(QStringLiteral("Старший кассир Петрова"));
        page.Next();
        QCOMPARE(WizardJournal::tableWrites(), QStringList{QStringLiteral("2.2=Старший кассир Петрова")});
        QCOMPARE(m_device->tableValue(2, 30, 2).toString(), QStringLiteral("Старший кассир Петрова"));
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmCloseFN"));
        // A refused write stops Next.
        Driver().injectResult(Method::WriteTable, 0x73);
        Controller().NextPageClass = TPageClass();
        QVERIFY(failure([&] { page.Next(); }).startsWith(QStringLiteral("Ошибка 115, ")));
        QVERIFY(Controller().NextPageClass.isNull());
    }

    void close_data()
    {
        QTest::addColumn<bool>("j4");
        QTest::newRow("ordinary edition") << false;
        QTest::newRow("customer edition") << true;
    }
    void close()
    {
        QFETCH(bool, j4);
        Controller().J4Mode = j4;
        // The cashier the cashier page wrote, apart from the registration's (table 18).
        m_device->setTableValue(2, 30, 2, QStringLiteral("Старший кассир Петрова"));
        TestWizardHost host;
        TfmCloseFN page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QVERIFY(!fiscal());
        QCOMPARE(page.lblStatus->text(), QStringLiteral("Архив ФН успешно закрыт "));
        QCOMPARE(page.lblStatus->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(page.btnSaveJ4->isVisibleTo(&page), j4);
        QCOMPARE(page.edtJ4FactoryCode->isVisibleTo(&page), j4);
        QCOMPARE(page.lblJ4FactoryCode->isVisibleTo(&page), j4);
        QVERIFY(!Driver().Connected());
        if (!j4) {
            // Nothing more is read from the register.
            QCOMPARE(WizardJournal::methods(), (QStringList{"FNCloseFiscalMode", "Disconnect"}));
            return;
        }
        const Tambrel::Sim::FNDocument closing = m_device->fn.documents.last();
        QCOMPARE(closing.type, 6);
        const TJ4CloseFNRec &r = page.J4Params();
        QCOMPARE(r.DocNumber, int(closing.number));
        QCOMPARE(r.FiscalSign, QString::number(closing.fiscalSign));
        QCOMPARE(r.UserName, QStringLiteral("ООО \"Ромашка\""));
        QCOMPARE(r.Address, QStringLiteral("г. Тверь, ул. Лесная, 5"));
        QCOMPARE(r.PayPlace, QStringLiteral("Касса 3"));
        QCOMPARE(r.INN, testing::kRoadINN);
        QCOMPARE(r.RNM, Controller().RegParams.RNM);
        QCOMPARE(r.KKTSerial, m_device->serialNumber);
        QCOMPARE(r.FNSerial, m_device->fn.serial);
        QCOMPARE(r.Cashier, QStringLiteral("Старший кассир Петрова")); // who closed, not who registered
        QCOMPARE(m_device->tableValue(18, 1, 8).toString(), QStringLiteral("Иванова А."));
        QCOMPARE(r.CashierINN, QString());
        QCOMPARE(r.FFD, 2);
        QCOMPARE(r.SessionNumber, m_device->sessionNumber);
        QCOMPARE(r.DateTime.toString(QStringLiteral("yyyyMMddhhmmss")), closing.dateTime.toString(QStringLiteral("yyyyMMddhhmmss")));

        tessarin::TTestPrompts prompts;
        const QString file = m_dir.filePath(QStringLiteral("close.txt"));
        prompts.files << file;
        page.edtJ4FactoryCode->setText(QStringLiteral("F9"));
        page.btnSaveJ4->click();
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(prompts.fileRequests.value(0).directory,
                 closing.dateTime.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_03_F9_") + m_device->serialNumber
                     + QStringLiteral(".txt"));
        const QStringList lines = LoadTextLines(file);
        QCOMPARE(lines, r.Lines());
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.value(2), QStringLiteral("Тип документа: 3"));
        QCOMPARE(lines.value(15), QStringLiteral("порядковый номер ФД: %1").arg(closing.number));
    }

    void closeRefused()
    {
        Controller().J4Mode = true;
        Driver().injectResult(Method::FNCloseFiscalMode, 1);
        TestWizardHost host;
        TfmCloseFN page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QVERIFY(fiscal());
        const QString text = page.lblStatus->text();
        QVERIFY2(text.startsWith(QStringLiteral("Ошибка при закрытии архива ФН: 1, ")), qPrintable(text));
        QVERIFY(text.size() > QStringLiteral("Ошибка при закрытии архива ФН: 1, ").size());
        QCOMPARE(page.lblStatus->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(!page.btnSaveJ4->isVisibleTo(&page));
        QCOMPARE(WizardJournal::methods(), (QStringList{"FNCloseFiscalMode", "Disconnect"}));
        page.Next();
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmSelectWorkType"));
    }

    // In the customer edition the report is offered only once its values are read: a refused read shows
    // the error and leaves the save controls hidden, while the close itself stays reported as done.
    void customerReportUnread_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("code");
        QTest::newRow("table") << int(Method::ReadTable) << 0x02;
        QTest::newRow("FN status") << int(Method::FNGetStatus) << 0x33;
        QTest::newRow("document") << int(Method::FNFindDocument) << 0x34;
        QTest::newRow("session") << int(Method::FNGetCurrentSessionParams) << 0x35;
    }
    void customerReportUnread()
    {
        QFETCH(int, method);
        QFETCH(int, code);
        Controller().J4Mode = true;
        Driver().injectResult(Method(method), code);
        TestWizardHost host;
        TfmCloseFN page;
        host.showPage(&page);
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().startsWith(QStringLiteral("Ошибка %1, ").arg(code)), qPrintable(m_errors.first()));
        QVERIFY(!fiscal());
        QCOMPARE(page.lblStatus->text(), QStringLiteral("Архив ФН успешно закрыт "));
        QVERIFY(!page.btnSaveJ4->isVisibleTo(&page));
        QVERIFY(!page.edtJ4FactoryCode->isVisibleTo(&page));
        QVERIFY(!page.lblJ4FactoryCode->isVisibleTo(&page));
        QVERIFY(!Driver().Connected());
    }

    // Back on the page after a close that went through: nothing is sent again (the closed storage would
    // refuse it), the success stays on the page and the customer edition's closing report can still be
    // saved. A new work sends the close again, and the refusal takes the save away.
    void revisitAfterTheCloseSendsNothing_data()
    {
        QTest::addColumn<bool>("j4");
        QTest::newRow("ordinary edition") << false;
        QTest::newRow("customer edition") << true;
    }
    void revisitAfterTheCloseSendsNothing()
    {
        QFETCH(bool, j4);
        Controller().J4Mode = j4;
        Controller().ClearRegParams();
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmCloseFN page;
        host.showPage(&page);
        QCOMPARE(closeCalls(), 1);
        const int closing = int(m_device->fn.documents.last().number);
        page.hide();
        Driver().clearJournal();
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QVERIFY(Driver().journal().isEmpty());
        QCOMPARE(page.lblStatus->text(), QStringLiteral("Архив ФН успешно закрыт "));
        QCOMPARE(page.lblStatus->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(page.btnSaveJ4->isVisibleTo(&page), j4);
        QCOMPARE(page.edtJ4FactoryCode->isVisibleTo(&page), j4);
        if (j4) {
            const QString file = m_dir.filePath(QStringLiteral("revisit.txt"));
            prompts.files << file;
            page.btnSaveJ4->click();
            QCOMPARE(LoadTextLines(file).value(15), QStringLiteral("порядковый номер ФД: %1").arg(closing));
        }

        Controller().ClearRegParams();
        page.hide();
        host.showPage(&page);
        QCOMPARE(closeCalls(), 1);
        QVERIFY(page.lblStatus->text().startsWith(QStringLiteral("Ошибка при закрытии архива ФН: ")));
        QCOMPARE(page.lblStatus->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(!page.btnSaveJ4->isVisibleTo(&page));
        QVERIFY(!page.edtJ4FactoryCode->isVisibleTo(&page));
        QVERIFY(!page.lblJ4FactoryCode->isVisibleTo(&page));
    }

    // A close refused once (the register was busy) and sent again on the next visit: the success is shown
    // black, no longer in the refusal's red, with the customer report offered.
    void successAfterRefusal()
    {
        Controller().J4Mode = true;
        Driver().injectResult(Method::FNCloseFiscalMode, 0x50);
        TestWizardHost host;
        TfmCloseFN page;
        host.showPage(&page);
        QCOMPARE(page.lblStatus->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(fiscal());
        page.hide();
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QVERIFY(!fiscal());
        QCOMPARE(page.lblStatus->text(), QStringLiteral("Архив ФН успешно закрыт "));
        QCOMPARE(page.lblStatus->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(page.btnSaveJ4->isVisibleTo(&page));
    }

    // The close is sent once per visit: the window minimised and restored, hidden and shown again or
    // repainted sends nothing; leaving the page and coming back is a new visit.
    void closeOncePerVisit()
    {
        auto device = testing::serialRegister();
        m_device = device;
        testing::registerDevice(*m_device);
        FreeDriver();
        tessarin::TTestPrompts prompts;
        TfmMain w;
        testing::Road road(w, m_errors);
        w.show();
        QVERIFY(road.toWork(4));
        QVERIFY(road.next("TFmCheckStatusBeforeCloseFN"));
        QVERIFY(road.next("TfmBeforeCloseFN"));
        auto *before = road.page<TfmBeforeCloseFN>();
        const QString invitation = QStringLiteral("Введите имя и должность кассира и нажмите \"Далее\", \r\nчтобы закрыть архив ФН");
        QCOMPARE(before->lblSerialEntered->text(), invitation);
        before->edtCashier->setText(QStringLiteral("Кассир Петрова"));
        Driver().clearJournal();
        QVERIFY(road.next("TfmCloseFN"));
        auto *close = road.page<TfmCloseFN>();
        QCOMPARE(closeCalls(), 1);
        QCOMPARE(WizardJournal::tableWrites(), QStringList{QStringLiteral("2.2=Кассир Петрова")});
        QCOMPARE(close->lblStatus->text(), QStringLiteral("Архив ФН успешно закрыт "));

        w.showMinimized();
        QTest::qWait(20);
        w.showNormal();
        w.hide();
        w.show();
        close->repaint();
        w.update();
        QTest::qWait(20);
        QCOMPARE(closeCalls(), 1);
        QCOMPARE(close->lblStatus->text(), QStringLiteral("Архив ФН успешно закрыт "));

        // Back and on again: a new visit of the same work, which sends nothing again. The cashier page says
        // the archive is closed instead of inviting its close, shows who closed it and writes nothing.
        w.btnPrev->click();
        QCOMPARE(Controller().CurrentPage, before);
        QCOMPARE(before->lblSerialEntered->text(),
                 QStringLiteral("Архив ФН закрыт.\r\nНажмите \"Далее\", чтобы увидеть результат закрытия"));
        QCOMPARE(before->edtCashier->text(), QStringLiteral("Кассир Петрова"));
        QVERIFY(before->edtCashier->isReadOnly());
        QVERIFY(road.next("TfmCloseFN"));
        QCOMPARE(closeCalls(), 1);
        QCOMPARE(WizardJournal::tableWrites().size(), 1);
        QCOMPARE(close->lblStatus->text(), QStringLiteral("Архив ФН успешно закрыт "));
        QVERIFY(road.next("TfmSelectWorkType"));

        // Choosing the work again starts a new one, as the archive was closed in this one: the cashier page
        // invites the close again (which the storage would refuse, on the close page).
        road.page<TfmSelectWorkType>()->listBox->setCurrentRow(4);
        QVERIFY(road.next("TFmCheckStatusBeforeCloseFN"));
        w.ShowPage(w.Pages()->IndexOf(before));
        QCOMPARE(before->lblSerialEntered->text(), invitation);
        QVERIFY(!before->edtCashier->isReadOnly());
    }

    void settlementReport()
    {
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmCalculationStateReport page;
        host.showPage(&page);
        QCOMPARE(page.windowTitle(), QStringLiteral("Отчет о текущем состоянии расчетов"));
        const int paper = m_device->paper.size();
        page.Next();
        QCOMPARE(m_device->paper.mid(paper).value(0), QStringLiteral("ОТЧЕТ О ТЕКУЩЕМ СОСТОЯНИИ РАСЧЕТОВ"));
        QCOMPARE(prompts.log, QStringList{QStringLiteral("Information: Отчет о текущем состоянии расчетов: Отчет успешно распечатан")});
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmSelectWorkType"));
        QVERIFY(!Driver().Connected());

        // Refused: the error goes up (the window keeps the page) and no success is shown.
        Driver().injectResult(Method::FNBuildCalculationStateReport, 0x02);
        QVERIFY(failure([&] { page.Next(); }).startsWith(QStringLiteral("Ошибка 2, ")));
        QCOMPARE(prompts.log.size(), 1);
        QVERIFY(!Driver().Connected());
    }

    // A briefly busy register is waited for as a step: the window keeps taking events (a timer fires while
    // "Далее >" runs) with the navigation off, and gets it back as it was when the report is printed.
    void settlementReportWaitsForABusyRegisterAsAStep()
    {
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmCalculationStateReport page;
        host.showPage(&page);
        host.homeEnabled = false;
        const TBusyRetry before = BusyRetry();
        const auto restore = qScopeGuard([before] { SetBusyRetry(before); });
        SetBusyRetry({10, 60});
        Driver().injectResult(Method::FNBuildCalculationStateReport, 0x50, 4);
        bool running = false;
        bool firedWhileRunning = false;
        TNavigation during{true, true, true, true};
        QTimer::singleShot(40, [&] {
            firedWhileRunning = running;
            during = host.Navigation();
        });
        running = true;
        page.Next();
        running = false;
        QVERIFY(firedWhileRunning);
        QCOMPARE(during, TNavigation{});
        QCOMPARE(host.Navigation(), (TNavigation{true, true, false, true}));
        QCOMPARE(WizardJournal::methods().count(QStringLiteral("FNBuildCalculationStateReport")), 5);
        QCOMPARE(prompts.log, QStringList{QStringLiteral("Information: Отчет о текущем состоянии расчетов: Отчет успешно распечатан")});
    }
};

QTEST_MAIN(tst_CloseFNPages)
#include "tst_CloseFNPages.moc"
