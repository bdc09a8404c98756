// The tax inspector's pages: the password question of each page, the irreversibility warning before
// fiscalization, outputs on success and cleared on failure, the reports' properties.
#include "MemoLines.h"
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuTaxOfficer.h"
#include "fmuTaxOfficer2.h"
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
            click(&page, "btnGetRangeDatesAndSessions"); // enters the password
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
        control<QLineEdit>(&page, "edtNewPasswordTI")->setText("4321");
        control<QLineEdit>(&page, "edtRNM")->setText("1234567890");
        control<QLineEdit>(&page, "edtINN")->setText("7701234567");
        click(&page, "btnFiscalization");
        QVERIFY(journalText().contains("NewPasswordTI=4321 RNM=1234567890 INN=7701234567 Fiscalization"));
        QCOMPARE(control<QSpinBox>(&page, "seRegistrationNumber")->value(), 1);
        QCOMPARE(text(&page, "edtFreeRegistration"), QStringLiteral("15"));
        QCOMPARE(text(&page, "edtSessionNumber"), QStringLiteral("7"));
        QVERIFY(!text(&page, "edtDate").isEmpty());

        // Failure (an open shift) clears the three outputs and keeps the inputs.
        dev->sessionOpen = true;
        click(&page, "btnFiscalization");
        QCOMPARE(text(&page, "edtFreeRegistration"), QString());
        QCOMPARE(text(&page, "edtSessionNumber"), QString());
        QCOMPARE(text(&page, "edtDate"), QString());
        QCOMPARE(text(&page, "edtRNM"), QStringLiteral("1234567890"));

        control<QLineEdit>(&page, "edtNewPasswordTI")->clear();
        control<QLineEdit>(&page, "edtRNM")->clear();
        click(&page, "btnGetFiscalizationParameters");
        QCOMPARE(text(&page, "edtNewPasswordTI"), QStringLiteral("4321"));
        QCOMPARE(text(&page, "edtRNM"), QStringLiteral("1234567890"));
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

    void reports()
    {
        placeDevice(false);
        TfmTaxOfficer page;
        control<QComboBox>(&page, "cbReportType")->setCurrentIndex(1);
        QCOMPARE(control<QComboBox>(&page, "cbReportType")->currentText(), QStringLiteral("длинный")); // the long report
        control<QSpinBox>(&page, "seFirstSessionNumber")->setValue(0);
        control<QSpinBox>(&page, "seLastSessionNumber")->setValue(4);
        click(&page, "btnFiscalReportForSessionRange");
        QCOMPARE(journalText().last(),
                 QStringLiteral("ReportType=true FirstSessionNumber=0 LastSessionNumber=4 FiscalReportForSessionRange"));
        QCOMPARE(control<QSpinBox>(&page, "seFirstSessionNumber")->value(), 1); // the range the memory holds
        QCOMPARE(control<QDateTimeEdit>(&page, "dtpLastSessionDate")->date(), QDate(2024, 3, 4));
        control<QComboBox>(&page, "cbReportType")->setCurrentIndex(0);
        control<QDateTimeEdit>(&page, "dtpFirstSessionDate")->setDate(QDate(2024, 3, 10));
        control<QDateTimeEdit>(&page, "dtpLastSessionDate")->setDate(QDate(2024, 3, 12));
        click(&page, "btnFiscalReportForDatesRange");
        QCOMPARE(journalText().last(), QStringLiteral("ReportType=false FirstSessionDate=%1 LastSessionDate=%2 FiscalReportForDatesRange")
                                           .arg(QVariant(QDateTime(QDate(2024, 3, 10), QTime(0, 0))).toString(),
                                                QVariant(QDateTime(QDate(2024, 3, 12), QTime(0, 0))).toString()));
        QCOMPARE(control<QSpinBox>(&page, "seFirstSessionNumber")->value(), 10);
        QCOMPARE(control<QSpinBox>(&page, "seLastSessionNumber")->value(), 12);
        click(&page, "btnGetRangeDatesAndSessions");
        QCOMPARE(control<QSpinBox>(&page, "seLastSessionNumber")->value(), 12);
        QCOMPARE(control<QDateTimeEdit>(&page, "dtpFirstSessionDate")->date(), QDate(2024, 3, 1));
        click(&page, "btnPrintOperationalTaxReport");
        QVERIFY(dev->paper.contains("ОПЕРАТИВНЫЙ ОТЧЕТ НИ"));
    }

    // "НИ 2" asks whenever the passwords differ, even without the lock; a failure empties its outputs.
    void secondPage()
    {
        placeDevice(false);
        TfmTaxOfficer2 page;
        TTestPrompts prompts;
        prompts.buttons = {QMessageBox::No};
        click(&page, "btnGetShortReportInSessionRange");
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(methods().isEmpty() || !methods().contains("GetShortReportInSessionRange"));

        prompts.buttons = {QMessageBox::Yes};
        control<QSpinBox>(&page, "seLastSessionNumber")->setValue(2);
        click(&page, "btnGetShortReportInSessionRange");
        QCOMPARE(journalText().last(),
                 QStringLiteral("FirstSessionNumber=1 LastSessionNumber=2 GetShortReportInSessionRange"));
        // Four sums, each in its own edit, and the range as the register tells it.
        const qint64 sums[] = {2469000, 113400, 17800, 2200};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(text(&page, qPrintable(QStringLiteral("edtSumm%1").arg(i + 1))),
                     Driver().AmountToStr(Tambrel::Currency::fromRaw(sums[i])));
        QCOMPARE(control<QDateTimeEdit>(&page, "dtpFirstSessionDate")->date(), QDate(2024, 3, 1));
        QCOMPARE(control<QDateTimeEdit>(&page, "dtpLastSessionDate")->date(), QDate(2024, 3, 2));

        // The date range: first and last date each to their own property, the shifts they hold back.
        control<QDateTimeEdit>(&page, "dtpFirstSessionDate")->setDate(QDate(2024, 3, 3));
        control<QDateTimeEdit>(&page, "dtpLastSessionDate")->setDate(QDate(2024, 3, 5));
        click(&page, "btnGetShortReportInDatesRange");
        QVERIFY2(journalText().last().endsWith(QLatin1String("GetShortReportInDatesRange")), qPrintable(journalText().last()));
        QCOMPARE(control<QSpinBox>(&page, "seFirstSessionNumber")->value(), 3);
        QCOMPARE(control<QSpinBox>(&page, "seLastSessionNumber")->value(), 5);
        QCOMPARE(control<QDateTimeEdit>(&page, "dtpFirstSessionDate")->date(), QDate(2024, 3, 3));
        QCOMPARE(control<QDateTimeEdit>(&page, "dtpLastSessionDate")->date(), QDate(2024, 3, 5));
        QCOMPARE(text(&page, "edtSumm2"), Driver().AmountToStr(Tambrel::Currency::fromRaw(56700 * 3)));
        // Now the password is entered: no question.
        click(&page, "btnReadEKLZActivizationParams");
        QCOMPARE(prompts.messages.size(), 2);
        QCOMPARE(text(&page, "edtEKLZNumber"), QStringLiteral("4207311789"));
        QCOMPARE(text(&page, "edtSessionNumber"), QStringLiteral("3"));
        QCOMPARE(text(&page, "edtECRDate"), DateToStr(QDateTime(QDate(2024, 2, 29), QTime(0, 0))));
        QVERIFY(text(&page, "edtSumm1").isEmpty() == false);
        control<QSpinBox>(&page, "seRegistrationNumber")->setValue(2);
        click(&page, "btnReadEKLZActivizationParams");
        for (const char *name : {"edtSumm1", "edtSumm4", "edtSessionNumber", "edtECRDate", "edtEKLZNumber"})
            QCOMPARE(text(&page, name), QString());
    }
};

QTEST_MAIN(tst_fmuTaxOfficer)
#include "tst_fmuTaxOfficer.moc"
