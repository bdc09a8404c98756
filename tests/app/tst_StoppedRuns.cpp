// Every run of the test bench that a stop button ends, in one table: each is started on a slow register,
// stopped after its first steps, and must then say in the status line that the user stopped it (a stopped run
// never reads as finished; the print loop, which only a stop ends, keeps its last result) and show figures
// that count what it did. The table is checked against the program
// itself: every push button of every page of the group table is clicked, and each one during whose run a stop
// button of its page is enabled must have its row, so a run added later cannot be left out.
#include "GroupTable.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuTabbedPage.h"
#include "sim/SimDevice.h"

#include "fmuCashTotalizer.h"
#include "fmuCommand.h"
#include "fmuConnectionTest.h"
#include "fmuDBSession.h"
#include "fmuDeviceStatus.h"
#include "fmuExtendedService.h"
#include "fmuFNArchive.h"
#include "fmuFNData.h"
#include "fmuFullStatus.h"
#include "fmuPrintAttribute.h"
#include "fmuPrintBarcodePrinter.h"
#include "fmuPrintBuffer.h"
#include "fmuPrintTest.h"
#include "fmuPrintText.h"
#include "fmuReadDump.h"
#include "fmuSDCard.h"
#include "fmuTest.h"
#include "fmuTestEncoding.h"
#include "fmuTestMultiReceipt.h"
#include "fmuWorkTotalizer.h"

// The wizard's units are reached through their own namespace; their headers share names with the bench's.
#include "ParamPage.h"
#include "untController.h"
#include "../../wizard/engine/untDriver.h"
#include "../../wizard/pages/fmuMain.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Sim::SimDevice;

namespace {

const QString kStoppedRun = QStringLiteral("Работа на странице \"%1\" прервана пользователем");

// Files asked for are given (one of 0x7001 bytes to open, a fresh name to save), dialogs accepted, questions
// answered with their most cautious button.
class FilePrompts : public TTestPrompts
{
public:
    FilePrompts()
    {
        QFile file(m_dir.filePath(QStringLiteral("input.bin")));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(0x7001, '\x5A'));
        defaultDialog = [](QDialog &) { return int(QDialog::Accepted); };
    }
    QStringList File(const TFileRequest &request) override
    {
        TTestPrompts::File(request);
        if (request.kind == TFileDialogKind::Save)
            return {m_dir.filePath(QStringLiteral("saved%1.txt").arg(++m_saved))};
        if (request.kind == TFileDialogKind::Directory)
            return {m_dir.path()};
        return {m_dir.filePath(QStringLiteral("input.bin"))};
    }

private:
    QTemporaryDir m_dir;
    int m_saved = 0;
};

bool anyStopEnabled(QWidget *page)
{
    for (QPushButton *b : page->findChildren<QPushButton *>())
        if (isRunStopButton(b) && b->isEnabled())
            return true;
    return false;
}

QString lastLine(QWidget *page, const char *memo = "Memo")
{
    const QStringList lines = memoLines(page, memo);
    return lines.isEmpty() ? QString() : lines.last();
}

int calls(const QString &method) { return int(methods().count(method)); }

// What a row's figures must show; an empty text when they do, else what is wrong.
using Figures = std::function<QString(QWidget *page)>;

QString expect(bool ok, const QString &what) { return ok ? QString() : what; }

QString userAbortLast(QWidget *page, const char *memo = "Memo")
{
    return expect(lastLine(page, memo) == QStringLiteral("<Прервано пользователем>"),
                  QStringLiteral("the list's last line is \"%1\"").arg(lastLine(page, memo)));
}

void printLines(int count)
{
    TDriver &d = Driver();
    for (int i = 1; i <= count; ++i) {
        d.setStringForPrinting(QStringLiteral("line %1").arg(i));
        d.PrintString();
    }
    Driver().clearJournal();
}

void tenMemoLines(QWidget *page)
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("line %1").arg(i);
    control<QPlainTextEdit>(page, "Memo")->setPlainText(lines.join(QLatin1Char('\n')));
}

void receiptsOfShift(SimDevice &dev)
{
    dev.fn.documents.clear();
    for (int n = 1; n <= 5; ++n) {
        Tambrel::Sim::FNDocument doc;
        doc.number = n;
        doc.sessionNumber = 1;
        doc.type = 3;
        doc.operation = 1;
        doc.summ = Tambrel::Currency::fromRaw(10000 * n);
        doc.dateTime = QDateTime(QDate(2024, 5, n), QTime(10, n));
        dev.fn.documents.append(doc);
    }
}

struct StoppedRun
{
    const char *name;
    TPageFactory make;
    const char *start;
    const char *stop;  // the button that stops the run (a button whose caption turns into "Прервать" too)
    const char *step;  // the driver call counted: the stop comes once it has been made `after` times
    int after;
    std::function<void(QWidget *page, SimDevice &dev)> setup;
    Figures figures;
    // A run that goes on until it is stopped (the print loop): the stop is its end, and the status panel keeps
    // its last result (a failure the run met stays shown) instead of the stopped-run note.
    bool endless = false;
};

const QList<StoppedRun> &Runs()
{
    static const QList<StoppedRun> runs{
        {"connection loop", &CreatePage<TfmConnectionTest>, "btnStart", "btnStop", "GetDeviceMetrics", 2, {},
         [](QWidget *page) {
             const QString shown = control<QLabel>(page, "lblRepCount")->text();
             return expect(shown == QString::number(calls("GetDeviceMetrics")), QStringLiteral("commands shown: ") + shown);
         }},
        {"connection print test", &CreatePage<TfmConnectionTest>, "btnTestConnect", "btnStopTestConnect",
         "PrintString", 2, {}, [](QWidget *page) {
             const QString time = control<QLineEdit>(page, "edtTime")->text();
             return expect(time.endsWith(QStringLiteral("(прервано: напечатано строк %1 из 100)").arg(calls("PrintString"))),
                           time);
         }},
        {"load test", &CreatePage<TfmTest>, "btnStart", "btnStop", "PrintString", 2,
         [](QWidget *page, SimDevice &) { control<QLineEdit>(page, "edtCount")->setText("10"); },
         [](QWidget *page) {
             const QString shown = control<QLabel>(page, "lblRepCount")->text();
             return expect(shown == QStringLiteral("1"), QStringLiteral("repetitions shown: ") + shown);
         }},
        {"test receipts", &CreatePage<TfmTestMultiReceipt>, "btnStart", "btnStop", "FNCloseCheckEx", 2,
         [](QWidget *page, SimDevice &) { control<QSpinBox>(page, "seReceiptCount")->setValue(20); },
         [](QWidget *page) {
             const QString shown = control<QLineEdit>(page, "edtRecCount")->text();
             return expect(shown == QString::number(calls("FNCloseCheckEx")), QStringLiteral("receipts shown: ") + shown);
         }},
        {"receipt totals of a shift", &CreatePage<TfmDBSession>, "btn1", "btnStopPrintKL", "DBGetNextDocument", 2,
         [](QWidget *, SimDevice &dev) { receiptsOfShift(dev); },
         [](QWidget *page) {
             const int listed = int(memoLines(page).filter(QRegularExpression("^СМЕНА ")).size());
             if (listed != calls("DBGetNextDocument"))
                 return QStringLiteral("%1 receipts listed of %2 got").arg(listed).arg(calls("DBGetNextDocument"));
             return userAbortLast(page);
         }},
        {"control tape", &CreatePage<TfmDBSession>, "btnDBPrintKL", "btnStopPrintKL", "DBPrintNextDocument", 2,
         [](QWidget *, SimDevice &dev) { receiptsOfShift(dev); },
         [](QWidget *) {
             return expect(calls("FeedDocument") == calls("DBPrintNextDocument") && methods().last() == "FinishDocument",
                           methods().join(QLatin1Char(' ')));
         }},
        {"text memo", &CreatePage<TfmPrintText>, "btnPrint", "btnStop", "PrintStringWithFont", 2,
         [](QWidget *page, SimDevice &) { tenMemoLines(page); }, {}},
        {"code page memo", &CreatePage<TfmTestEncoding>, "btnPrint", "btnStop", "PrintStringWithFont", 2,
         [](QWidget *page, SimDevice &) { tenMemoLines(page); }, {}},
        {"unsupported commands", &CreatePage<TfmCommand>, "btnSupportedCommands", "btnStop", "ExchangeBytes", 2, {},
         [](QWidget *page) { return userAbortLast(page, "memOut"); }},
        {"print buffer", &CreatePage<TfmPrintBuffer>, "btnReadPrintBuffer", "btnStop", "ReadPrintBufferLine", 2,
         [](QWidget *, SimDevice &) { printLines(10); },
         [](QWidget *page) {
             const int listed = int(memoLines(page).filter(QRegularExpression("^\\d{3}: ")).size());
             if (listed != calls("ReadPrintBufferLine"))
                 return QStringLiteral("%1 lines listed of %2 read").arg(listed).arg(calls("ReadPrintBufferLine"));
             return userAbortLast(page);
         }},
        {"SD card upload", &CreatePage<TfmSDCard>, "btnWriteLoader", "btnStop", "LoadBlockOnSDCard", 2, {},
         [](QWidget *page) {
             const QString shown = control<QLabel>(page, "lblSuccess")->isVisible() ? control<QLabel>(page, "lblSuccess")->text() : QString();
             return expect(shown.isEmpty(), QStringLiteral("shown: ") + shown);
         }},
        {"storage archive", &CreatePage<TfmFNArchive>, "btnReadFNArchive", "btnStop", "FNReadArchiveItem", 2,
         [](QWidget *page, SimDevice &) { control<QSpinBox>(page, "seLastDocumentNumber")->setValue(20); },
         [](QWidget *) { return expect(!methods().contains("FNSaveArchive"), QStringLiteral("the archive was saved")); }},
        {"notification export", &CreatePage<TfmFNArchive>, "btnSaveNotifications", "btnStop", "FNReadNotificationBlock", 2,
         [](QWidget *, SimDevice &dev) {
             dev.ofdLink.sendDelayMs = Tambrel::Sim::OFDLink::kNever; // the notifications wait for their export
             dev.marking.notifications.clear();
             dev.marking.nextNotification = 1;
             for (int n = 1; n <= 10; ++n)
                 dev.marking.addNotification(QDateTime::currentDateTime(), {QByteArray("01046012345678932") + char('A' + n)}, {1});
         },
         [](QWidget *) { return expect(!methods().contains("FNConfirmNotificationRead"), QStringLiteral("notifications confirmed")); }},
        {"classic print preset", &CreatePage<TfmExtendedService>, "bntEnableClassicPrint", "btnStop", "WriteTable", 2, {}, {}},
        {"compact print preset", &CreatePage<TfmExtendedService>, "bntEnableCompactPrint", "btnStop", "WriteTable", 2, {}, {}},
        {"full status", &CreatePage<TfmFullStatus>, "btnFullEcrStatus", "btnInterrupt", "GetDeviceMetrics", 1, {},
         [](QWidget *page) { return userAbortLast(page); }},
        {"model parameters", &CreatePage<TfmDeviceStatus>, "btnGetModelParams", "btnStop", "ReadModelParam", 2, {},
         [](QWidget *page) { return userAbortLast(page); }},
        {"error list", &CreatePage<TfmDeviceStatus>, "btnErrorList", "btnStop", "ReadErrorDescription", 2, {},
         [](QWidget *page) { return userAbortLast(page); }},
        {"dump download", &CreatePage<TfmReadDump>, "btnStart", "btnStop", "GetData", 2,
         [](QWidget *page, SimDevice &dev) {
             auto *units = control<QComboBox>(page, "cbDeviceCode");
             units->setCurrentIndex(units->findData(6));
             dev.internals.dumps.units[6] = QByteArray(32 * 50, '\x5A');
         }, {}},
        {"all attributes", &CreatePage<TfmPrintAttribute>, "btnPrintAttributes", "btnStop", "PrintAttribute", 2, {}, {}},
        {"all barcodes", &CreatePage<TfmPrintBarcodePrinter>, "btnPrintAllBarcodes", "btnStop", "PrintBarcodeUsingPrinter", 2, {}, {}},
        {"cash registers", &CreatePage<TfmCashTotalizer>, "btnReadAll", "btnStop", "GetCashReg", 2, {},
         [](QWidget *page) { return userAbortLast(page); }},
        {"cash registers (K)", &CreatePage<TfmCashTotalizer>, "btnReadExCashReg", "btnStop", "GetCashRegEx", 2, {},
         [](QWidget *page) { return userAbortLast(page); }},
        {"operation registers", &CreatePage<TfmWorkTotalizer>, "btnReadAll", "btnStop", "GetOperationReg", 2, {},
         [](QWidget *page) { return userAbortLast(page); }},
        {"print with lock", &CreatePage<TfmPrintTest>, "btnStartPrintWithLock", "btnStopPrintWithLock", "PrintString", 2, {},
         [](QWidget *page) {
             const QString shown = control<QLabel>(page, "lblRepCount")->text();
             return expect(shown == QStringLiteral("1"), QStringLiteral("passes shown: ") + shown);
         }, true},
        {"print speed", &CreatePage<TfmPrintTest>, "btnStartSpeedPrintTest", "btnStopSpeedPrintTest", "PrintString", 2,
         [](QWidget *page, SimDevice &) { control<QSpinBox>(page, "sePrintCount")->setValue(20); }, {}},
        {"storage documents", &CreatePage<TfmFNData>, "btnUpdateDocuments", "btnUpdateDocuments", "FNFindDocument", 2, {},
         [](QWidget *page) {
             const int listed = control<QTreeWidget>(page, "lvDocuments")->topLevelItemCount();
             return expect(listed == calls("FNFindDocument"),
                           QStringLiteral("%1 documents listed of %2 read").arg(listed).arg(calls("FNFindDocument")));
         }},
    };
    return runs;
}

// The wizard's runs with a stop button, by page class: what the page's status says once the run was stopped.
struct WizardStoppedRun
{
    const char *page;
    const char *stoppedText;
};
const WizardStoppedRun kWizardRuns[] = {
    {"orvelle::TfmSearchDevice", "Поиск остановлен"},
    {"orvelle::TfmCheckEthernet", "Операция отменена"},
    {"orvelle::TfmCheckRNDIS", "Операция отменена"},
};

// Notes when one of the buttons is enabled (a run's stop button, enabled while the run lasts).
class EnabledWatch : public QObject
{
public:
    EnabledWatch(const QList<QPushButton *> &Buttons, bool &Seen) : m_seen(Seen)
    {
        for (QPushButton *b : Buttons)
            b->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange && static_cast<QWidget *>(watched)->isEnabled())
            m_seen = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool &m_seen;
};

// A page's run goes on: a stop button of it is enabled or its start button has turned into "Прервать"
// (or its start button has not come back yet).
bool runGoesOn(QWidget *page, const StoppedRun &run)
{
    if (anyStopEnabled(page) || !control<QPushButton>(page, run.start)->isEnabled())
        return true;
    return qstrcmp(run.start, run.stop) == 0 && control<QPushButton>(page, run.stop)->text() == QStringLiteral("Прервать");
}

} // namespace

class tst_StoppedRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each run stopped after its first steps on a slow register: the status line says the user stopped it
    // (after the status panel's result, once), the run made no step after the one in progress, and its
    // figures count what it did.
    void stopped_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < Runs().size(); ++i)
            QTest::newRow(Runs().at(i).name) << i;
    }
    void stopped()
    {
        QFETCH(int, index);
        const StoppedRun &run = Runs().at(index);
        // The register as the test bench meets it at its first start: registered, with three days of documents.
        freshDriver();
        TestEnvironment::startRegister(QStringLiteral("registered"));
        const auto dev = Tambrel::Sim::SimWorld::instance().defaultDevice();
        std::unique_ptr<TPage> page(run.make(nullptr));
        if (run.setup)
            run.setup(page.get(), *dev);
        page->show();
        Driver().clearJournal();
        FilePrompts prompts;
        StatusNotes status;
        dev->internals.latencyUs = 200000;
        // The steps are counted as the register answers them (on whichever thread calls it); the stop is clicked
        // on the GUI thread once the run has made `after` of them.
        std::atomic<int> steps{0};
        dev->internals.onCall = [&steps, &run](Tambrel::Method m, int) {
            if (qstrcmp(Tambrel::methodName(m), run.step) == 0)
                ++steps;
        };
        bool stopped = false;
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, page.get(), [&] {
            if (!stopped && steps >= run.after) {
                stopped = true;
                click(page.get(), run.stop);
            }
        });
        poll.start();
        click(page.get(), run.start);
        QTRY_VERIFY2_WITH_TIMEOUT(stopped && !runGoesOn(page.get(), run),
                                  qPrintable(prompts.log.join(" | ") + " :: " + methods().join(QLatin1Char(' '))), 30000);
        poll.stop();
        dev->internals.onCall = nullptr;
        dev->internals.latencyUs = 0;

        QVERIFY2(calls(run.step) <= run.after + 1, qPrintable(methods().join(QLatin1Char(' '))));
        const QStringList note = run.endless ? QStringList() : QStringList{kStoppedRun.arg(page->windowTitle())};
        QVERIFY2(status.notes == note,
                 qPrintable(status.notes.join(" | ") + " :: " + prompts.log.join(" | ") + " :: " + methods().join(QLatin1Char(' '))));
        if (run.figures) {
            const QString wrong = run.figures(page.get());
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        QVERIFY(buttonsEnabled(page.get()));
    }

    // Every run of the program that a stop button ends has its row above: each push button of each page
    // that has a stop button is clicked (files given, dialogs accepted), and one during whose run a stop
    // button of its page comes on must be a row's start button, with that stop button.
    void everyStoppableRunIsInTheTable()
    {
        TestEnvironment::init();
        QSet<QString> rows;
        for (const StoppedRun &run : Runs()) {
            std::unique_ptr<TPage> page(run.make(nullptr));
            rows.insert(page->objectName() + QLatin1Char('.') + QLatin1String(run.start));
        }
        QSet<QString> found;
        QStringList pagesWithStop;
        const TGroupTable &groups = GroupTable();
        for (const TGroupDef &group : groups)
            for (TPageFactory make : group.Pages) {
                freshDriver();
                // Every run has data to go through: a dump of each unit.
                const auto dev = Tambrel::Sim::SimWorld::instance().defaultDevice();
                for (int unit = 0; unit <= 15; ++unit)
                    dev->internals.dumps.units[unit] = QByteArray(32 * 4, '\x5A');
                std::unique_ptr<TPage> page(make(nullptr));
                QList<QPushButton *> stops;
                for (QPushButton *b : page->findChildren<QPushButton *>())
                    if (isRunStopButton(b))
                        stops.append(b);
                if (stops.isEmpty())
                    continue;
                pagesWithStop.append(page->objectName());
                // A text to work on in every memo that takes one.
                for (QPlainTextEdit *memo : page->findChildren<QPlainTextEdit *>())
                    if (!memo->isReadOnly() && memo->toPlainText().isEmpty())
                        memo->setPlainText(QStringLiteral("line 1\nline 2\nline 3"));
                page->show();
                FilePrompts prompts;
                ShownErrors errors;
                for (QPushButton *b : page->findChildren<QPushButton *>()) {
                    if (isRunStopButton(b) || !b->isEnabled() || !b->isVisible())
                        continue;
                    bool seen = false;
                    EnabledWatch watch(stops, seen);
                    b->click();
                    if (anyStopEnabled(page.get())) {
                        seen = true;
                        for (QPushButton *s : stops)
                            if (s->isEnabled())
                                s->click();
                        QTRY_VERIFY_WITH_TIMEOUT(!anyStopEnabled(page.get()), 20000);
                    }
                    if (seen)
                        found.insert(page->objectName() + QLatin1Char('.') + b->objectName());
                }
            }
        QVERIFY(pagesWithStop.size() > 10);
        // The runs whose stop is their own start button (its caption turns into "Прервать") are rows of their
        // own; all the others must have been found.
        QStringList missing;
        for (const QString &run : std::as_const(found))
            if (!rows.contains(run))
                missing.append(run);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("runs with a stop button and no row: ") + missing.join(", ")));
        QStringList stale;
        for (const StoppedRun &run : Runs()) {
            std::unique_ptr<TPage> page(run.make(nullptr));
            const QString key = page->objectName() + QLatin1Char('.') + QLatin1String(run.start);
            if (qstrcmp(run.start, run.stop) != 0 && !found.contains(key))
                stale.append(key);
        }
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("rows whose run has no stop button: ") + stale.join(", ")));
    }

    // The wizard's runs that a stop button ends (every page of its registry that has one has a row): each is
    // started by showing its page on a slow register, stopped at once, and its status says it was stopped.
    void wizardRunsSayTheyWereStopped()
    {
        TestEnvironment::init();
        Tambrel::Sim::SimWorld::instance().setNoAnswerDelay(1000); // a silent port takes long to search
        orvelle::TfmMain w;
        w.show();
        orvelle::CreateDriver();
        QStringList missing;
        QStringList checked;
        for (int i = 0; i < w.Pages()->Count(); ++i) {
            orvelle::TParamPage *page = w.Pages()->GetItem(i);
            QPushButton *stop = nullptr;
            for (QPushButton *b : page->findChildren<QPushButton *>())
                if (isRunStopButton(b))
                    stop = b;
            if (!stop)
                continue;
            const QString name = QString::fromLatin1(page->metaObject()->className());
            const WizardStoppedRun *run = nullptr;
            for (const WizardStoppedRun &r : kWizardRuns)
                if (name == QLatin1String(r.page))
                    run = &r;
            if (!run) {
                missing.append(name);
                continue;
            }
            Tambrel::Sim::SimWorld::instance().defaultDevice()->internals.latencyUs = 200000;
            orvelle::Controller().CurrentPage = page;
            w.ShowPage(i);
            QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), 5000);
            stop->click();
            QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 30000);
            Tambrel::Sim::SimWorld::instance().defaultDevice()->internals.latencyUs = 0;
            QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(page, "lblStatus")->text(), QString::fromUtf8(run->stoppedText), 5000);
            checked.append(name);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("wizard runs with a stop button and no row: ") + missing.join(", ")));
        QCOMPARE(checked.size(), int(std::size(kWizardRuns)));
        Tambrel::Sim::SimWorld::instance().setNoAnswerDelay(0);
    }
};

QTEST_MAIN(tst_StoppedRuns)
#include "tst_StoppedRuns.moc"
