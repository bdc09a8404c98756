// The reports page: each report button calls its method with the memo cleared and its result in the status
// panel only; opening a session (with the key-update lines on the model that updates keys); the settlement
// report's lines; the key-update texts.
#include "PageTestSupport.h"
#include "PrinterTypes.h"
#include "fmuReports.h"
#include "sim/SimDevice.h"
#include "sim/SimHandlers.h"

#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

// PageFixture supplies the page and dev objects used throughout, along with openPage and
// closePage.
class tst_fmuReports : public QObject, public PageFixture<TfmReports>
{
    Q_OBJECT

private:
    QStringList memo() { return memoLines(page.get(), "memResult"); }
    void setMemo(const QString &text) { control<QPlainTextEdit>(page.get(), "memResult")->setPlainText(text); }

    // Places a device whose model is the default one with its id, and parameter 32, set to id.
    void placeModel(int id)
    {
        Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
        m.id = id;
        for (auto &p : m.params)
            if (p.number == 32)
                p.value = id;
        // A std::list keeps earlier models at fixed addresses as new ones are pushed, so devices
        // placed before still refer to valid models.
        static std::list<Tambrel::Sim::ModelDef> models; // a device refers to its model
        models.push_back(m);
        dev = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(models.back()));
    }

private Q_SLOTS:
    // Documents and notifications the register made stay unsent, as these cases need them.
    void initTestCase() { TestEnvironment::keepDocumentsUnsent(); }
    void init() { openPage(); }
    void cleanup() { closePage(); }

    // Each row gives a button, its caption, the one method it must call, and a heading that must
    // appear on the device's paper.
    void printButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("paper");
        QTest::newRow("departments") << "btnPrintDepartmentReport" << "Снять отчёт по отделам" << "PrintDepartmentReport" << "ОТЧЕТ ПО ОТДЕЛАМ";
        QTest::newRow("taxes") << "btnPrintTaxReport" << "Снять отчет по налогам" << "PrintTaxReport" << "ОТЧЕТ ПО НАЛОГАМ";
        QTest::newRow("registers") << "btnPrintOperationReg" << "Печать операционных регистров" << "PrintOperationReg" << "ОПЕРАЦИОННЫЕ РЕГИСТРЫ";
        QTest::newRow("without closing") << "btnPrintReportWithoutCleaning" << "Снять отчёт без гашения" << "PrintReportWithoutCleaning" << "СУТОЧНЫЙ ОТЧЕТ БЕЗ ГАШЕНИЯ";
        QTest::newRow("cashiers") << "btnPrintCashierReport" << "Снять отчёт по кассирам" << "PrintCashierReport" << "ОТЧЕТ ПО КАССИРАМ";
        QTest::newRow("hours") << "btnPrintHourlyReport" << "Снять отчёт почасовой" << "PrintHourlyReport" << "ПОЧАСОВОЙ ОТЧЕТ";
        QTest::newRow("wares") << "btnPrintWareReport" << "Снять отчёт по товарам" << "PrintWareReport" << "ОТЧЕТ ПО ТОВАРАМ";
    }
    void printButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, method);
        QFETCH(QString, paper);
        QCOMPARE(control<QPushButton>(page.get(), qPrintable(button))->text(), caption);
        // The memo starts as "old" to prove the report click clears it and writes nothing.
        setMemo(QStringLiteral("old"));
        StatusPanel panel;
        click(page.get(), qPrintable(button));
        QCOMPARE(methods(), QStringList{method});
        QCOMPARE(memo(), QStringList());
        QVERIFY(dev->paper.contains(paper));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        // Without paper the code only shows in the status panel.
        dev->ecrAdvancedMode = 2;
        click(page.get(), qPrintable(button));
        QCOMPARE(panel.result, QStringLiteral("(115) Команда не поддерживается в данном режиме"));
        // Even after the refusal, every button is enabled again.
        QVERIFY(buttonsEnabled(page.get()));
    }

    // Every button stands in the page's column, in its order (none left out of the layout).
    void buttonColumn()
    {
        const char *names[] = {"btnPrintDepartmentReport", "btnPrintReportWithCleaning", "btnPrintTaxReport",
                               "btnPrintOperationReg", "btnPrintReportWithoutCleaning", "btnPrintZReportInBuffer",
                               "btnPrintZReportFromBuffer", "btnPrintCashierReport", "btnPrintHourlyReport",
                               "btnPrintWareReport", "btnOpenSession", "btnFNBuildCalculationStateReport"};
        // Each button's top must lie below the previous button's bottom, so none overlap or sit
        // out of order. Starting at -1 lets a button at y = 0 pass.
        int lastBottom = -1;
        for (const char *name : names) {
            const QRect r = control<QPushButton>(page.get(), name)->geometry();
            QVERIFY2(r.top() > lastBottom, name);
            lastBottom = r.bottom();
        }
    }

    // The session: opened, closed into the buffer, printed from it, closed by the report with closing.
    void sessionAndBuffer()
    {
        // Each button of these commands says what it does.
        const QList<std::pair<const char *, QString>> captions{
            {"btnOpenSession", "Открыть смену"},
            {"btnPrintReportWithCleaning", "Закрыть смену"},
            {"btnPrintZReportInBuffer", "Снять отчёт с гашением в буфер"},
            {"btnPrintZReportFromBuffer", "Распечатать отчёт с гашением из буфера"},
            {"btnFNBuildCalculationStateReport", "Отчет о состоянии расчетов"}};
        for (const auto &[name, caption] : captions)
            QCOMPARE(control<QPushButton>(page.get(), name)->text(), caption);
        click(page.get(), "btnOpenSession");
        QVERIFY(dev->sessionOpen);
        QCOMPARE(memo(), QStringList()); // the model updates no keys
        StatusPanel panel;
        // Before anything has been closed into the buffer, printing from it yields 52.
        click(page.get(), "btnPrintZReportFromBuffer");
        QCOMPARE(panel.result, QStringLiteral("(52) Нет данных"));
        // Closing into the buffer ends the session and records a document of type 5, without
        // printing the closing report.
        click(page.get(), "btnPrintZReportInBuffer");
        QVERIFY(!dev->sessionOpen);
        QCOMPARE(dev->fn.documents.last().type, 5);
        QVERIFY(!dev->paper.join('\n').contains(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ 1")));
        click(page.get(), "btnPrintZReportFromBuffer");
        QVERIFY(dev->paper.contains(QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ 1")));
        click(page.get(), "btnOpenSession");
        // A second session is opened and then closed by the report with closing, which makes the
        // session number 2.
        click(page.get(), "btnPrintReportWithCleaning");
        QVERIFY(!dev->sessionOpen);
        QCOMPARE(dev->sessionNumber, 2);
        // Closing again with no session open is refused with 115.
        click(page.get(), "btnPrintReportWithCleaning");
        QCOMPARE(panel.result, QStringLiteral("(115) Команда не поддерживается в данном режиме"));
    }

    void openSessionUpdatesKeys()
    {
        // This model makes opening a session also read the short status and write the key-update
        // lines to the memo.
        placeModel(254);
        dev->updateKeysResultCode = 0;
        dev->updateKeysStatus = 13;
        click(page.get(), "btnOpenSession");
        // Exactly one status read accompanies the opening.
        QCOMPARE(methods().filter(QStringLiteral("GetShortECRStatus")).size(), 1);
        QCOMPARE(memo(), (QStringList{"Состояние обновления ключей:", "ОБНОВЛЕНО КЛЮЧЕЙ: 3, ОШИБОК НЕТ",
                                      "Обновление ключей проверки не выполнено."}));
        // A session already open: nothing more is asked.
        Driver().clearJournal();
        click(page.get(), "btnOpenSession");
        QCOMPARE(methods(), QStringList{"OpenSession"});
        QCOMPARE(memo(), QStringList());
        // The status that fails to come shows no key update.
        click(page.get(), "btnPrintReportWithCleaning");
        Driver().injectResult(Tambrel::Method::GetShortECRStatus, 0x50);
        StatusPanel panel;
        click(page.get(), "btnOpenSession");
        QCOMPARE(memo(), QStringList());
        QCOMPARE(panel.result, QStringLiteral("(80) Идет печать результатов выполнения предыдущей команды"));
    }

    // Pairs a result code and status with the text GetUpdateKeysResult must return; no device is
    // involved.
    void updateKeysTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("updated") << 0 << 8 << "ОБНОВЛЕНО КЛЮЧЕЙ: 2, ОШИБОК НЕТ";
        QTest::newRow("not needed") << 254 << 0 << "Обновление не требуется";
        QTest::newRow("no connection, urgent") << 255 << 2
            << "НЕТ СВЯЗИ\r\nОбновление ключей проверки не выполнено. Обратитесь в службу технической поддержки";
        QTest::newRow("storage error") << 0x23 << 0 << "Ошибка сервиса обновления ключей проверки кодов маркировки";
    }
    void updateKeysTexts()
    {
        QFETCH(int, code);
        QFETCH(int, status);
        QFETCH(QString, text);
        QCOMPARE(GetUpdateKeysResult(code, status), text);
    }

    void settlementReport()
    {
        // The document is added before the report and the date read right after, so the report's
        // count and first date refer to it.
        Tambrel::Sim::addDocument(*dev, 2);
        const QDateTime first = dev->fn.firstUnsentDate;
        click(page.get(), "btnFNBuildCalculationStateReport");
        // The report itself becomes the last document, and its number and fiscal sign open the
        // memo.
        const auto &doc = dev->fn.documents.last();
        QCOMPARE(memo(), (QStringList{line("Номер ФД", QString::number(doc.number), 24),
                                      line("Фискальный признак", QString::number(doc.fiscalSign), 24),
                                      " Кол-во неподтвержденных документов: 1",
                                      " Дата первого неподтвержденного документа: " + DateTimeToStr(first)}));
        // When the report fails the memo stays empty.
        Driver().injectResult(Method::FNBuildCalculationStateReport, 2);
        StatusPanel panel;
        click(page.get(), "btnFNBuildCalculationStateReport");
        QCOMPARE(memo(), QStringList());
        QCOMPARE(panel.result, QStringLiteral("(2) Неверное состояние ФН"));
    }
};

QTEST_MAIN(tst_fmuReports)
#include "tst_fmuReports.moc"
