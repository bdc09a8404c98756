// The tax inspector's pages: the password question of each page, the irreversibility warning before
// fiscalization, outputs on success and cleared on failure, the reports' properties.
#include "MemoLines.h"
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "RNMUtil.h"
#include "fmuTaxOfficer.h"
#include "fmuTaxOfficer2.h"
#include "TestEnvironment.h"
#include "sim/SimDevice.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include <list>
#include <memory>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

class tst_fmuTaxOfficer : public QObject
{
    Q_OBJECT

    std::shared_ptr<SimDevice> dev;

    // A register with or without the lock on a wrong tax-inspector password.
    void placeDevice(bool passwordLock)
    {
        Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
        for (auto &p : m.params)
            if (p.number == 40)
                p.value = passwordLock;
        static std::list<Tambrel::Sim::ModelDef> models; // a device refers to its model
        models.push_back(m);
        dev = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(models.back()));
    }
    QString text(QWidget *page, const char *name) { return control<QLineEdit>(page, name)->text(); }

    // The register's storage: registered on 20.02.2024 in shift 0 and registered again after shift 2; shifts 1
    // to 3 closed on 01.03, 03.03 and 06.03.2024 (days apart by more than one), shift 4 open. Each shift's receipts total other sums for each
    // operation; shift 2 also holds a correction receipt and shift 4 a sale, neither of which a shift report
    // of the fiscal memory counts.
    void addHistory()
    {
        dev->fn.documents.clear();
        quint32 number = 0;
        const auto add = [&](int type, const QDate &day, int session, int operation = 0, qint64 raw = 0) -> auto & {
            Tambrel::Sim::FNDocument doc;
            doc.number = ++number;
            doc.type = type;
            doc.dateTime = QDateTime(day, QTime(9, 0).addSecs(60 * int(number)));
            doc.sessionNumber = session;
            doc.operation = operation;
            doc.summ = Tambrel::Currency::fromRaw(raw);
            dev->fn.documents.append(doc);
            return dev->fn.documents.last();
        };
        auto &registration = add(1, QDate(2024, 2, 20), 0);
        registration.rnm = QStringLiteral("0000111122223333");
        registration.inn = QStringLiteral("7701234560");
        // Totals by operation: sale, return of sale, purchase, return of purchase.
        const struct
        {
            QDate day;
            qint64 totals[4];
        } shifts[] = {{QDate(2024, 3, 1), {10000000, 30000, 200000, 4000}},
                      {QDate(2024, 3, 3), {5000000, 60000, 700000, 8000}},
                      {QDate(2024, 3, 6), {90000000, 110000, 1200000, 13000}}};
        int session = 0;
        for (const auto &shift : shifts) {
            ++session;
            add(2, shift.day, session);
            for (int operation = 1; operation <= 4; ++operation)
                add(3, shift.day, session, operation, shift.totals[operation - 1]);
            if (session == 2)
                add(31, shift.day, session, 1, 99990000);
            add(5, shift.day, session);
            if (session == 2) {
                auto &again = add(11, shift.day, session);
                again.rnm = QStringLiteral("0000444455556666");
                again.inn = QStringLiteral("7709876545");
            }
        }
        add(2, QDate(2024, 3, 7), 4);
        add(3, QDate(2024, 3, 7), 4, 1, 777770000);
        dev->sessionNumber = 4;
        dev->sessionOpen = true;
    }
    QDate date(QWidget *page, const char *name) { return control<QDateTimeEdit>(page, name)->date(); }
    int number(QWidget *page, const char *name) { return control<QSpinBox>(page, name)->value(); }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { freshDriver(); }

    // Which questions come before "Фискализация": the lock decides the first and whether the second is
    // asked; the second only when the entered password differs from the driver's.
    void questions_data()
    {
        QTest::addColumn<bool>("lock");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<int>("questions");
        QTest::newRow("no lock") << false << false << 0;
        QTest::newRow("lock, password differs") << true << false << 2;
        QTest::newRow("lock, password entered") << true << true << 1;
    }
    void questions()
    {
        QFETCH(bool, lock);
        QFETCH(bool, entered);
        QFETCH(int, questions);
        placeDevice(lock);
        TfmTaxOfficer page;
        TTestPrompts prompts;
        prompts.defaultButton = [](const TMessageRequest &) { return QMessageBox::Yes; };
        if (entered) {
            click(&page, "btnInterruptFullReport"); // enters the password
            prompts.messages.clear();
        }
        click(&page, "btnFiscalization");
        QCOMPARE(prompts.messages.size(), questions);
        if (questions == 2) {
            QCOMPARE(prompts.messages[0].text, QStringLiteral("Фискализацию аппарата нельзя отменить.\r\nВы хотите продолжить?"));
            QCOMPARE(prompts.messages[0].defaultButton, QMessageBox::No);
            // The password is not shown in the question.
            QCOMPARE(prompts.messages[1].title, QStringLiteral("Внимание!"));
            QVERIFY(!prompts.messages[1].text.contains("30"));
            QCOMPARE(prompts.messages[1].defaultButton, QMessageBox::Yes);
        }
        QCOMPARE(methods().last(), QStringLiteral("Fiscalization"));
    }

    // Refused warnings send nothing; the default answer to the irreversibility warning is No.
    void refused()
    {
        placeDevice(true);
        TfmTaxOfficer page;
        TTestPrompts prompts;
        Driver().clearJournal();
        click(&page, "btnFiscalization");
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(!methods().contains("Fiscalization"));
        prompts.buttons = {QMessageBox::Yes, QMessageBox::No};
        click(&page, "btnFiscalization");
        QVERIFY(!methods().contains("Fiscalization"));
        QVERIFY(buttonsEnabled(&page));
    }

    void fiscalizationAndParameters()
    {
        placeDevice(false);
        dev->sessionNumber = 7;
        TfmTaxOfficer page;
        const QString rnm = orvelle::MakeRNM(QStringLiteral("1234567890"), QStringLiteral("500100732259"), dev->serialNumber);
        control<QLineEdit>(&page, "edtNewPasswordTI")->setText("4321");
        control<QLineEdit>(&page, "edtRNM")->setText(rnm);
        control<QLineEdit>(&page, "edtINN")->setText("500100732259");
        click(&page, "btnFiscalization");
        QVERIFY(journalText().contains("NewPasswordTI=4321 RNM=" + rnm + " INN=500100732259 Fiscalization"));
        // The register's own registration is the first: this is the second of 16.
        QCOMPARE(control<QSpinBox>(&page, "seRegistrationNumber")->value(), 2);
        QCOMPARE(text(&page, "edtFreeRegistration"), QStringLiteral("14"));
        QCOMPARE(text(&page, "edtSessionNumber"), QStringLiteral("7"));
        QVERIFY(!text(&page, "edtDate").isEmpty());

        // Failure (an open shift) clears the three outputs and keeps the inputs.
        dev->sessionOpen = true;
        click(&page, "btnFiscalization");
        QCOMPARE(text(&page, "edtFreeRegistration"), QString());
        QCOMPARE(text(&page, "edtSessionNumber"), QString());
        QCOMPARE(text(&page, "edtDate"), QString());
        QCOMPARE(text(&page, "edtRNM"), rnm);

        control<QLineEdit>(&page, "edtNewPasswordTI")->clear();
        control<QLineEdit>(&page, "edtRNM")->clear();
        click(&page, "btnGetFiscalizationParameters");
        QCOMPARE(text(&page, "edtNewPasswordTI"), QStringLiteral("4321"));
        QCOMPARE(text(&page, "edtRNM"), rnm);
        QCOMPARE(text(&page, "edtINN"), QStringLiteral("500100732259"));
        QCOMPARE(text(&page, "edtSessionNumber"), QStringLiteral("7"));
        QVERIFY(!text(&page, "edtDate").isEmpty());
        dev->maintenance.tax.fiscalizations[0].inn.clear();
        click(&page, "btnGetFiscalizationParameters");
        QCOMPARE(text(&page, "edtINN"), QStringLiteral("не задан"));
        control<QSpinBox>(&page, "seRegistrationNumber")->setValue(5);
        click(&page, "btnGetFiscalizationParameters");
        QCOMPARE(text(&page, "edtSessionNumber"), QString());
        QCOMPARE(text(&page, "edtDate"), QString());
    }

    // The register takes no fiscalization whose INN fails its check digits or whose registration number
    // fails its check value (over the number, the INN and the register's serial number): nothing is
    // recorded, the refusal shows, the outputs are empty. The page's defaults are such numbers.
    void fiscalizationRefusesBadNumbers_data()
    {
        QTest::addColumn<QString>("rnm");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<bool>("taken");
        const QString inn10 = QStringLiteral("7701234560"), inn12 = QStringLiteral("500100732259");
        const QString serial = QStringLiteral("0000000000012345"); // the test register's
        const QString rnm10 = orvelle::MakeRNM(QStringLiteral("321007"), inn10, serial);
        QTest::newRow("valid, 10-digit INN") << rnm10 << inn10 << true;
        QTest::newRow("valid, 12-digit INN") << orvelle::MakeRNM(QStringLiteral("55"), inn12, serial) << inn12 << true;
        QTest::newRow("the page's defaults") << QStringLiteral("0") << QStringLiteral("0") << false;
        QTest::newRow("INN: last check digit wrong") << orvelle::MakeRNM(QStringLiteral("321007"), QStringLiteral("7701234567"), serial)
                                                     << QStringLiteral("7701234567") << false;
        QTest::newRow("12-digit INN: last check digit wrong") << orvelle::MakeRNM(QStringLiteral("55"), QStringLiteral("500100732250"), serial)
                                                              << QStringLiteral("500100732250") << false;
        QTest::newRow("INN: 11 digits") << orvelle::MakeRNM(QStringLiteral("55"), QStringLiteral("50010073225"), serial)
                                        << QStringLiteral("50010073225") << false;
        QTest::newRow("RNM: check value of another INN") << rnm10 << QStringLiteral("7709876545") << false;
        QTest::newRow("RNM: check value of another register")
            << orvelle::MakeRNM(QStringLiteral("321007"), inn10, QStringLiteral("0012003400005678")) << inn10 << false;
        QTest::newRow("RNM: the number alone") << QStringLiteral("0000321007") << inn10 << false;
        QTest::newRow("RNM: letters with their check value") << orvelle::MakeRNM(QStringLiteral("ABCDEFGHIJ"), inn10, serial)
                                                             << inn10 << false;
    }
    void fiscalizationRefusesBadNumbers()
    {
        QFETCH(QString, rnm);
        QFETCH(QString, inn);
        QFETCH(bool, taken);
        placeDevice(false);
        QCOMPARE(dev->serialNumber, QStringLiteral("0000000000012345"));
        TfmTaxOfficer page;
        StatusPanel panel;
        control<QLineEdit>(&page, "edtFreeRegistration")->setText("earlier");
        control<QLineEdit>(&page, "edtRNM")->setText(rnm);
        control<QLineEdit>(&page, "edtINN")->setText(inn);
        click(&page, "btnFiscalization");
        QCOMPARE(methods().last(), QStringLiteral("Fiscalization"));
        QCOMPARE(dev->maintenance.tax.fiscalizations.size(), taken ? 1 : 0);
        QCOMPARE(panel.result, taken ? QStringLiteral("(0) Ошибок нет") : QStringLiteral("(51) Некорректные параметры в команде"));
        QCOMPARE(text(&page, "edtFreeRegistration"), taken ? QStringLiteral("14") : QString());
        if (taken)
            QCOMPARE(dev->maintenance.tax.fiscalizations.first().rnm, rnm);
    }

    // Every command of both pages asks for the password when it differs from the one entered (on a register
    // with the lock): a refusal sends nothing, a consent sends the page's command.
    void passwordQuestion_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        const char *first[][2] = {{"btnGetFiscalizationParameters", "GetFiscalizationParameters"},
                                  {"btnGetRangeDatesAndSessions", "GetRangeDatesAndSessions"},
                                  {"btnFiscalReportForDatesRange", "FiscalReportForDatesRange"},
                                  {"btnFiscalReportForSessionRange", "FiscalReportForSessionRange"},
                                  {"btnInterruptFullReport", "InterruptFullReport"},
                                  {"btnPrintOperationalTaxReport", "PrintOperationalTaxReport"}};
        for (const auto &[button, method] : first)
            QTest::newRow(button) << false << QString(button) << QString(method);
        const char *second[][2] = {{"btnGetShortReportInSessionRange", "GetShortReportInSessionRange"},
                                   {"btnGetShortReportInDatesRange", "GetShortReportInDatesRange"},
                                   {"btnReadEKLZActivizationParams", "ReadEKLZActivizationParams"}};
        for (const auto &[button, method] : second)
            QTest::newRow(button) << true << QString(button) << QString(method);
    }
    void passwordQuestion()
    {
        QFETCH(bool, second);
        QFETCH(QString, button);
        QFETCH(QString, method);
        placeDevice(true);
        std::unique_ptr<QWidget> page;
        if (second)
            page = std::make_unique<TfmTaxOfficer2>();
        else
            page = std::make_unique<TfmTaxOfficer>();
        TTestPrompts prompts;
        prompts.buttons = {QMessageBox::No};
        Driver().clearJournal();
        click(page.get(), qPrintable(button));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(!methods().contains(method));
        QVERIFY(buttonsEnabled(page.get()));
        prompts.buttons = {QMessageBox::Yes};
        click(page.get(), qPrintable(button));
        QCOMPARE(prompts.messages.size(), 2);
        QCOMPARE(methods().last(), method);
    }

    // Each field stands beside the caption that names it: the sums and numbers a request shows are read by
    // their captions, and the range typed beside one caption goes out as that bound.
    void captions()
    {
        TfmTaxOfficer first;
        TfmTaxOfficer2 second;
        const struct
        {
            QWidget *page;
            const char *field;
            const char *caption;
        } rows[] = {{&first, "edtNewPasswordTI", "Новый пароль НИ:"},
                    {&first, "edtRNM", "РНМ:"},
                    {&first, "edtINN", "ИНН:"},
                    {&first, "seRegistrationNumber", "Номер фискализации:"},
                    {&first, "edtFreeRegistration", "Количество оставшихся фискализаций:"},
                    {&first, "edtSessionNumber", "Номер смены перед фискализацией:"},
                    {&first, "edtDate", "Дата фискализации:"},
                    {&first, "dtpFirstSessionDate", "Начальная дата:"},
                    {&first, "dtpLastSessionDate", "Конечная дата:"},
                    {&first, "seFirstSessionNumber", "Начальная смена:"},
                    {&first, "seLastSessionNumber", "Конечная смена:"},
                    {&first, "cbReportType", "Тип отчета:"},
                    {&second, "dtpFirstSessionDate", "Начальная дата:"},
                    {&second, "dtpLastSessionDate", "Конечная дата:"},
                    {&second, "seFirstSessionNumber", "Начальная смена:"},
                    {&second, "seLastSessionNumber", "Конечная смена:"},
                    {&second, "seRegistrationNumber", "№ активизации:"},
                    {&second, "edtSumm1", "Продажа:"},
                    {&second, "edtSumm2", "Покупка:"},
                    {&second, "edtSumm3", "Возврат продаж:"},
                    {&second, "edtSumm4", "Возврат покупок:"},
                    {&second, "edtSessionNumber", "Номер смены:"},
                    {&second, "edtECRDate", "Дата:"},
                    {&second, "edtEKLZNumber", "Регистр. номер:"}};
        for (const auto &row : rows)
            QVERIFY2(captionOf(row.page, row.field) == QString::fromUtf8(row.caption),
                     qPrintable(row.page->objectName() + QLatin1Char(' ') + QLatin1String(row.field)));
    }

    // A refused request empties the sums of the one before: they would read as its answer.
    void failedShortReportEmptiesTheSums_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("method");
        QTest::newRow("shift range") << "btnGetShortReportInSessionRange" << int(Tambrel::Method::GetShortReportInSessionRange);
        QTest::newRow("date range") << "btnGetShortReportInDatesRange" << int(Tambrel::Method::GetShortReportInDatesRange);
    }
    void failedShortReportEmptiesTheSums()
    {
        QFETCH(QString, button);
        QFETCH(int, method);
        placeDevice(false);
        addHistory();
        TfmTaxOfficer2 page;
        TTestPrompts prompts;
        prompts.defaultButton = [](const TMessageRequest &) { return QMessageBox::Yes; };
        control<QSpinBox>(&page, "seLastSessionNumber")->setValue(2);
        click(&page, "btnGetShortReportInSessionRange");
        QVERIFY(!text(&page, "edtSumm1").isEmpty());
        Driver().injectResult(Tambrel::Method(method), 0x50);
        click(&page, qPrintable(button));
        for (const char *name : {"edtSumm1", "edtSumm2", "edtSumm3", "edtSumm4"})
            QCOMPARE(text(&page, name), QString());
    }

    // A password that is no integer stops before the driver is called.
    void badPassword()
    {
        placeDevice(false);
        TfmTaxOfficer page;
        ShownErrors errors;
        control<QLineEdit>(&page, "edtNewPasswordTI")->setText("1.5");
        click(&page, "btnFiscalization");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(!methods().contains("Fiscalization"));
        QVERIFY(buttonsEnabled(&page));
    }

    // The full reports and the range: the shifts the register closed, clamped to the range asked for, with the
    // dates of their closing.
    void reports()
    {
        placeDevice(false);
        addHistory();
        TfmTaxOfficer page;
        control<QComboBox>(&page, "cbReportType")->setCurrentIndex(1);
        QCOMPARE(control<QComboBox>(&page, "cbReportType")->currentText(), QStringLiteral("длинный")); // the long report
        control<QSpinBox>(&page, "seFirstSessionNumber")->setValue(0);
        control<QSpinBox>(&page, "seLastSessionNumber")->setValue(9);
        click(&page, "btnFiscalReportForSessionRange");
        QCOMPARE(journalText().last(),
                 QStringLiteral("ReportType=true FirstSessionNumber=0 LastSessionNumber=9 FiscalReportForSessionRange"));
        QCOMPARE(number(&page, "seFirstSessionNumber"), 1); // the range the memory holds: not the open shift
        QCOMPARE(number(&page, "seLastSessionNumber"), 3);
        QCOMPARE(date(&page, "dtpFirstSessionDate"), QDate(2024, 3, 1));
        QCOMPARE(date(&page, "dtpLastSessionDate"), QDate(2024, 3, 6));
        QVERIFY(dev->paper.contains(QStringLiteral("ПОЛНЫЙ ФИСКАЛЬНЫЙ ОТЧЕТ (ДЛИННЫЙ)")));
        control<QComboBox>(&page, "cbReportType")->setCurrentIndex(0);
        control<QDateTimeEdit>(&page, "dtpFirstSessionDate")->setDate(QDate(2024, 3, 2));
        control<QDateTimeEdit>(&page, "dtpLastSessionDate")->setDate(QDate(2024, 3, 10));
        click(&page, "btnFiscalReportForDatesRange");
        QCOMPARE(journalText().last(), QStringLiteral("ReportType=false FirstSessionDate=%1 LastSessionDate=%2 FiscalReportForDatesRange")
                                           .arg(QVariant(QDateTime(QDate(2024, 3, 2), QTime(0, 0))).toString(),
                                                QVariant(QDateTime(QDate(2024, 3, 10), QTime(0, 0))).toString()));
        QCOMPARE(number(&page, "seFirstSessionNumber"), 2);
        QCOMPARE(number(&page, "seLastSessionNumber"), 3);
        QCOMPARE(date(&page, "dtpFirstSessionDate"), QDate(2024, 3, 3));
        QCOMPARE(date(&page, "dtpLastSessionDate"), QDate(2024, 3, 6));
        // Dates with no shift closed: the register has nothing, the page keeps what it showed.
        control<QDateTimeEdit>(&page, "dtpFirstSessionDate")->setDate(QDate(2024, 3, 4));
        control<QDateTimeEdit>(&page, "dtpLastSessionDate")->setDate(QDate(2024, 3, 5));
        click(&page, "btnFiscalReportForDatesRange");
        QCOMPARE(Driver().ResultCode(), 0x34);
        QCOMPARE(number(&page, "seFirstSessionNumber"), 2);
        control<QSpinBox>(&page, "seLastSessionNumber")->setValue(0);
        click(&page, "btnGetRangeDatesAndSessions");
        QCOMPARE(number(&page, "seFirstSessionNumber"), 1);
        QCOMPARE(number(&page, "seLastSessionNumber"), 3);
        QCOMPARE(date(&page, "dtpFirstSessionDate"), QDate(2024, 3, 1));
        QCOMPARE(date(&page, "dtpLastSessionDate"), QDate(2024, 3, 6));
        click(&page, "btnPrintOperationalTaxReport");
        QVERIFY(dev->paper.contains("ОПЕРАТИВНЫЙ ОТЧЕТ НИ"));
        // A shift range with no shift closed in it: nothing, the page keeps what it showed.
        control<QSpinBox>(&page, "seFirstSessionNumber")->setValue(7);
        control<QSpinBox>(&page, "seLastSessionNumber")->setValue(9);
        click(&page, "btnFiscalReportForSessionRange");
        QCOMPARE(Driver().ResultCode(), 0x34);
        QCOMPARE(number(&page, "seFirstSessionNumber"), 7);
        QCOMPARE(date(&page, "dtpFirstSessionDate"), QDate(2024, 3, 1));

        // The register's registrations are its first fiscalizations, with the tax inspector's default
        // password; nothing else in the storage is one.
        Driver().setNewPasswordTI(77);
        control<QSpinBox>(&page, "seRegistrationNumber")->setValue(1);
        click(&page, "btnGetFiscalizationParameters");
        QCOMPARE(text(&page, "edtNewPasswordTI"), QStringLiteral("0"));
        QCOMPARE(text(&page, "edtRNM"), QStringLiteral("0000111122223333"));
        QCOMPARE(text(&page, "edtINN"), QStringLiteral("7701234560"));
        QCOMPARE(text(&page, "edtSessionNumber"), QStringLiteral("0"));
        QCOMPARE(text(&page, "edtDate"), DateToStr(QDateTime(QDate(2024, 2, 20), QTime(0, 0))));
        control<QSpinBox>(&page, "seRegistrationNumber")->setValue(2);
        click(&page, "btnGetFiscalizationParameters");
        QCOMPARE(text(&page, "edtRNM"), QStringLiteral("0000444455556666"));
        QCOMPARE(text(&page, "edtINN"), QStringLiteral("7709876545"));
        QCOMPARE(text(&page, "edtSessionNumber"), QStringLiteral("2"));
        QCOMPARE(text(&page, "edtDate"), DateToStr(QDateTime(QDate(2024, 3, 3), QTime(0, 0))));
        control<QSpinBox>(&page, "seRegistrationNumber")->setValue(3);
        click(&page, "btnGetFiscalizationParameters");
        QCOMPARE(Driver().ResultCode(), 0x34);
        QCOMPARE(text(&page, "edtSessionNumber"), QString());
    }

    // A register that closed no shift has none in its fiscal memory, and one never registered no activation.
    void registerWithNoHistory()
    {
        placeDevice(false);
        dev->fn.documents.clear();
        TfmTaxOfficer first;
        TfmTaxOfficer2 second;
        TTestPrompts prompts;
        prompts.defaultButton = [](const TMessageRequest &) { return QMessageBox::Yes; };
        click(&first, "btnGetRangeDatesAndSessions");
        QCOMPARE(Driver().ResultCode(), 0x34);
        click(&second, "btnReadEKLZActivizationParams");
        QCOMPARE(Driver().ResultCode(), 0x34);
        QCOMPARE(text(&second, "edtEKLZNumber"), QString());
    }

    // The shipped register answers with its own history: three shifts on the last three days, registered 40
    // days ago under its registration number.
    void shippedRegister()
    {
        TestEnvironment::startRegister(QStringLiteral("registered"));
        TfmTaxOfficer first;
        TfmTaxOfficer2 second;
        TTestPrompts prompts;
        prompts.defaultButton = [](const TMessageRequest &) { return QMessageBox::Yes; };
        click(&first, "btnGetRangeDatesAndSessions");
        QCOMPARE(number(&first, "seFirstSessionNumber"), 1);
        QCOMPARE(number(&first, "seLastSessionNumber"), 3);
        QCOMPARE(date(&first, "dtpFirstSessionDate"), QDate::currentDate().addDays(-3));
        QCOMPARE(date(&first, "dtpLastSessionDate"), QDate::currentDate().addDays(-1));
        click(&second, "btnReadEKLZActivizationParams");
        QCOMPARE(text(&second, "edtEKLZNumber"), QStringLiteral("0000321007049895"));
        QCOMPARE(text(&second, "edtECRDate"), DateToStr(QDateTime(QDate::currentDate().addDays(-40), QTime(0, 0))));
    }

    // "НИ 2" asks whenever the passwords differ, even without the lock; a failure empties its outputs.
    void secondPage()
    {
        placeDevice(false);
        addHistory();
        TfmTaxOfficer2 page;
        TTestPrompts prompts;
        prompts.buttons = {QMessageBox::No};
        click(&page, "btnGetShortReportInSessionRange");
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(methods().isEmpty() || !methods().contains("GetShortReportInSessionRange"));

        prompts.buttons = {QMessageBox::Yes};
        control<QSpinBox>(&page, "seFirstSessionNumber")->setValue(2);
        control<QSpinBox>(&page, "seLastSessionNumber")->setValue(5);
        click(&page, "btnGetShortReportInSessionRange");
        QCOMPARE(journalText().last(),
                 QStringLiteral("FirstSessionNumber=2 LastSessionNumber=5 GetShortReportInSessionRange"));
        // Four sums, each in its own edit (sale, purchase, return of sale, return of purchase) of the closed
        // shifts 2 and 3, and the range as the register tells it.
        const qint64 sums[] = {95000000, 1900000, 170000, 21000};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(text(&page, qPrintable(QStringLiteral("edtSumm%1").arg(i + 1))),
                     Driver().AmountToStr(Tambrel::Currency::fromRaw(sums[i])));
        const Tambrel::Currency exact[] = {Driver().Summ1(), Driver().Summ2(), Driver().Summ3(), Driver().Summ4()};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(exact[i], Tambrel::Currency::fromRaw(sums[i]));
        QCOMPARE(number(&page, "seLastSessionNumber"), 3);
        QCOMPARE(date(&page, "dtpFirstSessionDate"), QDate(2024, 3, 3));
        QCOMPARE(date(&page, "dtpLastSessionDate"), QDate(2024, 3, 6));

        // The date range: first and last date each to their own property, the shifts closed in it back.
        control<QDateTimeEdit>(&page, "dtpFirstSessionDate")->setDate(QDate(2024, 3, 1));
        control<QDateTimeEdit>(&page, "dtpLastSessionDate")->setDate(QDate(2024, 3, 5));
        click(&page, "btnGetShortReportInDatesRange");
        QVERIFY2(journalText().last().endsWith(QLatin1String("GetShortReportInDatesRange")), qPrintable(journalText().last()));
        QCOMPARE(number(&page, "seFirstSessionNumber"), 1);
        QCOMPARE(number(&page, "seLastSessionNumber"), 2);
        QCOMPARE(date(&page, "dtpFirstSessionDate"), QDate(2024, 3, 1));
        QCOMPARE(date(&page, "dtpLastSessionDate"), QDate(2024, 3, 3));
        QCOMPARE(text(&page, "edtSumm1"), Driver().AmountToStr(Tambrel::Currency::fromRaw(15000000)));
        QCOMPARE(text(&page, "edtSumm4"), Driver().AmountToStr(Tambrel::Currency::fromRaw(12000)));
        // One day: the shift closed on it.
        control<QDateTimeEdit>(&page, "dtpFirstSessionDate")->setDate(QDate(2024, 3, 3));
        control<QDateTimeEdit>(&page, "dtpLastSessionDate")->setDate(QDate(2024, 3, 3));
        click(&page, "btnGetShortReportInDatesRange");
        QCOMPARE(number(&page, "seFirstSessionNumber"), 2);
        QCOMPARE(number(&page, "seLastSessionNumber"), 2);
        QCOMPARE(text(&page, "edtSumm1"), Driver().AmountToStr(Tambrel::Currency::fromRaw(5000000)));
        // Now the password is entered: no question. The activation is the register's registration.
        Driver().setSessionNumber(55);
        click(&page, "btnReadEKLZActivizationParams");
        QCOMPARE(prompts.messages.size(), 2);
        QCOMPARE(text(&page, "edtEKLZNumber"), QStringLiteral("0000111122223333"));
        QCOMPARE(text(&page, "edtSessionNumber"), QStringLiteral("0"));
        QCOMPARE(text(&page, "edtECRDate"), DateToStr(QDateTime(QDate(2024, 2, 20), QTime(0, 0))));
        QVERIFY(text(&page, "edtSumm1").isEmpty() == false);
        // Shifts the register never closed: nothing, and no sums shown.
        control<QSpinBox>(&page, "seFirstSessionNumber")->setValue(4);
        control<QSpinBox>(&page, "seLastSessionNumber")->setValue(9);
        click(&page, "btnGetShortReportInSessionRange");
        QCOMPARE(Driver().ResultCode(), 0x34);
        QCOMPARE(text(&page, "edtSumm1"), QString());
        control<QSpinBox>(&page, "seRegistrationNumber")->setValue(2);
        click(&page, "btnReadEKLZActivizationParams");
        for (const char *name : {"edtSumm1", "edtSumm4", "edtSessionNumber", "edtECRDate", "edtEKLZNumber"})
            QCOMPARE(text(&page, name), QString());
    }
};

QTEST_MAIN(tst_fmuTaxOfficer)
#include "tst_fmuTaxOfficer.moc"
