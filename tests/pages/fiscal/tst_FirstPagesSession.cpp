// The first pages inside the main window, as a newcomer uses them on the simulated register: connect, read
// the long and short status, read the fiscal storage's state, find document 1, open and close a session;
// the main window's status panel after each operation and after a failing one; and a restart that brings
// the pages' fields back.
#include "PageTestSupport.h"
#include "fmuConnection.h"
#include "fmuDeviceStatus.h"
#include "fmuFN.h"
#include "fmuMain.h"
#include "sim/SimDevice.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;

namespace {

// Builds one group per caption from GroupCaptions(), all pageless except indexes 0, 1 and 10, so
// there must be at least eleven captions; the list box rows used by the tests follow these
// indexes.
TGroupTable groups()
{
    TGroupTable table;
    for (const QString &caption : GroupCaptions())
        table.append(TGroupDef{caption, {}});
    // Row 0 holds the device status page, row 1 the fiscal storage page and row 10 the connection
    // page; newcomerSession selects exactly these rows.
    table[0].Pages = {&CreatePage<TfmDeviceStatus>};
    table[1].Pages = {&CreatePage<TfmFN>};
    table[10].Pages = {&CreatePage<TfmConnection>};
    return table;
}

} // namespace

class tst_FirstPagesSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfmMain> start()
    {
        // Each call builds a new main window, so restartRestoresTheFields can destroy one and
        // start another to read back what was saved.
        auto w = std::make_unique<TfmMain>(groups());
        w->show();
        return w;
    }

    template<class T>
    T *page(TfmMain &w)
    {
        // Looks the page up by its class through the window's page container, wherever the groups
        // put it.
        return w.Pages()->PageByClass<T>();
    }

private Q_SLOTS:
    // Each test starts with a new driver and an empty settings key, so saved fields from an
    // earlier test cannot reach it; any error the code reports fails the test at once.
    void init()
    {
        freshDriver();
        OpenParamsKey()->clear();
        SetErrorHandler([](const QString &message) { QFAIL(qPrintable(message)); });
    }
    void cleanup()
    {
        // The handler is removed before the driver is freed, so nothing reported while freeing
        // reaches a test that has already ended.
        SetErrorHandler(nullptr);
        FreeDriver();
    }

    void newcomerSession()
    {
        auto w = start();
        // The simulated register's own fields give the expected serial numbers and the stored
        // documents.
        auto dev = Tambrel::Sim::SimWorld::instance().defaultDevice();

        w->ListBox->setCurrentRow(10);
        auto *connection = page<TfmConnection>(*w);
        QVERIFY(connection->isVisible());
        click(connection, "btnConnect");
        // A successful call leaves the code 0 and its text in the main window's result field.
        QCOMPARE(w->edtResult->text(), QStringLiteral("(0) Ошибок нет"));
        QVERIFY(control<QCheckBox>(connection, "chkConnected")->isChecked());

        w->ListBox->setCurrentRow(0);
        auto *status = page<TfmDeviceStatus>(*w);
        click(status, "btnEcrStatus");
        QCOMPARE(memoLines(status).value(2), QStringLiteral(" Запрос состояния:"));
        // line() pads the name to width 26 on this page, against 24 on the fiscal storage page.
        QVERIFY(memoLines(status).contains(line("Заводской номер", dev->serialNumber, 26)));
        QCOMPARE(w->edtResult->text(), QStringLiteral("(0) Ошибок нет"));
        click(status, "btnShortEcrStatus");
        QCOMPARE(memoLines(status).value(2), QStringLiteral(" Краткий запрос состояния:"));

        w->ListBox->setCurrentRow(1);
        auto *fn = page<TfmFN>(*w);
        click(fn, "btnFNGetStatus");
        QVERIFY(memoLines(fn).contains(line("Номер ФН", dev->fn.serial, 24)));
        control<QLineEdit>(fn, "edtDocumentNumber")->setText(QStringLiteral("1"));
        click(fn, "btnFNFindDocument");
        // Document 1 of a fresh register comes back as the registration report.
        QCOMPARE(memoLines(fn).value(0), line("Тип фиск. документа", "1, Отчет о регистрации", 24));
        click(fn, "btnFNOpenSession");
        click(fn, "btnFNCloseSession");
        // Closing the session adds a document of type 5 to the storage.
        QCOMPARE(dev->fn.documents.last().type, 5);
        QCOMPARE(w->edtResult->text(), QStringLiteral("(0) Ошибок нет"));
        QVERIFY(!w->edtInput->text().isEmpty());

        // A failing method: the panel shows its code and text, the page's buttons are back.
        Driver().injectResult(Method::FNGetStatus, 0x02);
        click(fn, "btnFNGetStatus");
        // Code 0x02 given to the next FNGetStatus turns into "(2) ..." in the panel, and the memo
        // is left empty.
        QCOMPARE(w->edtResult->text(), QStringLiteral("(2) Неверное состояние ФН"));
        QVERIFY(memoLines(fn).isEmpty());
        QVERIFY(buttonsEnabled(fn));
    }

    void restartRestoresTheFields()
    {
        {
            // The inner block ends the first window's life; its destructor is what writes the
            // fields to the settings.
            auto w = start();
            w->ListBox->setCurrentRow(10);
            auto *connection = page<TfmConnection>(*w);
            control<QSpinBox>(connection, "seTimeout")->setValue(250);
            control<QComboBox>(connection, "cbPortNumber")->setCurrentIndex(4);
            control<QSpinBox>(connection, "seConnectionTimeout")->setValue(1500);
            // Row 1 is the last row selected, so the restarted window must open on row 1.
            w->ListBox->setCurrentRow(1);
            auto *fn = page<TfmFN>(*w);
            control<QLineEdit>(fn, "edtDocumentNumber")->setText(QStringLiteral("17"));
            control<QLineEdit>(fn, "edtRequestType")->setText(QStringLiteral("1"));
        } // closing the window saves its state
        // init cleared the settings only before the test, so this window reads what the first one
        // saved.
        auto w = start();
        QCOMPARE(w->ListBox->currentRow(), 1);
        auto *fn = page<TfmFN>(*w);
        QCOMPARE(control<QLineEdit>(fn, "edtDocumentNumber")->text(), QStringLiteral("17"));
        QCOMPARE(control<QLineEdit>(fn, "edtRequestType")->text(), QStringLiteral("1"));
        auto *connection = page<TfmConnection>(*w);
        QCOMPARE(control<QSpinBox>(connection, "seTimeout")->value(), 250);
        QCOMPARE(control<QComboBox>(connection, "cbPortNumber")->currentIndex(), 4);
        QVERIFY(control<QSpinBox>(connection, "seTCPPortCode")->isEnabled()); // the restored TCP interface
        QCOMPARE(control<QSpinBox>(connection, "seConnectionTimeout")->value(), 1500);
        // The COM number list is filled afresh with 256 entries, whatever was saved.
        QCOMPARE(control<QComboBox>(connection, "cbCOMNumber")->count(), 256);
    }
};

QTEST_MAIN(tst_FirstPagesSession)
#include "tst_FirstPagesSession.moc"
