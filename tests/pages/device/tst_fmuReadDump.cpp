// The dump page and the viewer: single blocks as hex lines, downloads of scripted dumps (complete, none,
// a short last block, a failure at block k, a stop after block 2) with every byte value kept in the saved
// file, the viewer's grid, saving and comparing with a reference file.
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuReadDump.h"
#include "sim/SimDevice.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;

namespace {

// Bytes 0x00-0xFF in a scrambled order, repeated to the size.
QByteArray allBytes(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 5 + 3) & 0xFF);
    return b;
}

QByteArray fileData(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class tst_fmuReadDump : public QObject, public PageFixture<TfmReadDump>
{
    Q_OBJECT

private:
    QPushButton *button(const char *name) { return control<QPushButton>(page.get(), name); }
    void selectUnit(int code)
    {
        auto *cb = control<QComboBox>(page.get(), "cbDeviceCode");
        cb->setCurrentIndex(cb->findData(code));
    }
    void download()
    {
        click(page.get(), "btnStart");
        QTRY_VERIFY_WITH_TIMEOUT(!page->Downloading(), 10000);
    }

private Q_SLOTS:
    void init()
    {
        makePage();
        page->Initialize();
        page->show();
    }
    void cleanup() { closePage(); }

    void deviceList()
    {
        auto *cb = control<QComboBox>(page.get(), "cbDeviceCode");
        QCOMPARE(cb->count(), 12);
        QCOMPARE(cb->currentIndex(), 0);
        QCOMPARE(cb->itemText(11), "86h Память программ КЯ");
        QCOMPARE(cb->itemData(11).toInt(), 134);
        QCOMPARE(cb->itemText(10), "0Ah Исполняемый файл ПО");
        // The register gets the item's code: each item shows its own code first.
        for (int i = 0; i < cb->count(); ++i) {
            const QString code = QStringLiteral("%1h ").arg(cb->itemData(i).toInt(), 2, 16, QLatin1Char('0')).toUpper().replace("H ", "h ");
            QVERIFY2(cb->itemText(i).startsWith(code), qPrintable(cb->itemText(i)));
        }
        // Filled again, the list holds each unit once.
        page->Initialize();
        QCOMPARE(cb->count(), 12);
        QVERIFY(!button("btnStop")->isEnabled());
    }

    // By hand: the request's block count, then a block as lines of 16 hex pairs.
    void singleBlocks()
    {
        dev->internals.dumps.units[3] = allBytes(40);
        selectUnit(3);
        click(page.get(), "btnDampRequest");
        QCOMPARE(journalText(), QStringList{"DeviceCode=3 DampRequest"});
        QCOMPARE(control<QLineEdit>(page.get(), "edtBlockCount")->text(), "2");
        QVERIFY(!button("btnStop")->isEnabled());
        click(page.get(), "btnGetData");
        QCOMPARE(control<QLineEdit>(page.get(), "edtBlockNumber")->text(), "0");
        QCOMPARE(memoLines(page.get()), (QStringList{"03 08 0D 12 17 1C 21 26 2B 30 35 3A 3F 44 49 4E ",
                                                    "53 58 5D 62 67 6C 71 76 7B 80 85 8A 8F 94 99 9E "}));
        click(page.get(), "btnGetData");
        QCOMPARE(control<QLineEdit>(page.get(), "edtBlockNumber")->text(), "1");
        QCOMPARE(memoLines(page.get()), QStringList{"A3 A8 AD B2 B7 BC C1 C6 "});
        // The end of the stream: the number is cleared, the memo stays empty.
        click(page.get(), "btnGetData");
        QVERIFY(control<QLineEdit>(page.get(), "edtBlockNumber")->text().isEmpty());
        QVERIFY(memoLines(page.get()).isEmpty());
        click(page.get(), "btnInterruptDataStream");
        QCOMPARE(methods().last(), "InterruptDataStream");
        // A unit the register does not dump: the count is cleared.
        dev->internals.dumps.units.remove(3);
        click(page.get(), "btnDampRequest");
        QVERIFY(control<QLineEdit>(page.get(), "edtBlockCount")->text().isEmpty());
        QVERIFY(!button("btnStop")->isEnabled());
    }

    // Downloads: what the dump holds, what was sent at the end, the message.
    void downloads_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("getData");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<bool>("interrupted");
        QTest::addColumn<QString>("message");
        QTest::newRow("complete, short last block") << 32 * 9 + 7 << QList<int>{} << 10 << true << QString();
        QTest::newRow("no blocks") << 0 << QList<int>{} << 0 << true << QString();
        QTest::newRow("failure at block 4") << 32 * 9 << QList<int>{0, 0, 0, 0x33} << 3 << false
                                            << "Warning: %1: Ошибка 51: Некорректные параметры в команде\n\r";
    }
    void downloads()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, getData);
        QFETCH(int, blocks);
        QFETCH(bool, interrupted);
        QFETCH(QString, message);
        const QByteArray bytes = allBytes(size);
        dev->internals.dumps.units[9] = bytes;
        selectUnit(9);
        Driver().injectSequence(Method::GetData, getData);
        TTestPrompts prompts;
        StatusPanel panel;
        download();
        const QByteArray expected = bytes.left(qMin(size, blocks * 32));
        QCOMPARE(page->Dump(), expected);
        const QStringList m = methods();
        QCOMPARE(m.first(), "DampRequest");
        QCOMPARE(int(m.count("GetData")), blocks + (interrupted ? 0 : 1));
        QCOMPARE(m.last() == "InterruptDataStream", interrupted);
        QCOMPARE(prompts.log, message.isEmpty() ? QStringList() : QStringList{message.arg(QGuiApplication::applicationDisplayName())});
        QVERIFY(buttonsEnabled(page.get()));
        for (const char *b : {"btnStart", "btnDampRequest", "btnGetData", "btnViewData", "btnSaveDump"})
            QVERIFY2(button(b)->isEnabled(), b);
        QVERIFY(!button("btnStop")->isEnabled());
        QVERIFY(!control<QWidget>(page.get(), "ProgressBar")->isVisible());
        QVERIFY(!control<QWidget>(page.get(), "lblCount")->isVisible());

        // Saved as it is, every byte value kept; a partial dump only when the user, warned, asks for it.
        QTemporaryDir dir;
        prompts.files << dir.filePath("dump.bin");
        if (interrupted) {
            click(page.get(), "btnSaveDump");
        } else {
            prompts.log.clear();
            click(page.get(), "btnSaveDump"); // answered "Нет"
            const QString warning = QStringLiteral("Warning: %1: Дамп неполный: получено блоков 3 из 9 (96 байт).\r\n"
                                                   "Сохранить неполный дамп?")
                                        .arg(QGuiApplication::applicationDisplayName());
            QCOMPARE(prompts.log, QStringList{warning});
            QVERIFY(!QFile::exists(dir.filePath("dump.bin")));
            prompts.buttons << QMessageBox::Yes;
            click(page.get(), "btnSaveDump");
            QCOMPARE(prompts.log.first(), warning);
        }
        QCOMPARE(fileData(dir.filePath("dump.bin")), expected);
    }

    // A full dump of a unit as the register holds it: all 256 byte values survive into the file.
    void everyByteValue()
    {
        selectUnit(8);
        download();
        const QByteArray unit = dev->internals.dumps.units.value(8);
        QCOMPARE(page->Dump(), unit);
        for (int v = 0; v < 256; ++v)
            QVERIFY(unit.contains(char(v)));
        QTemporaryDir dir;
        TTestPrompts prompts;
        prompts.files << dir.filePath("unit8.bin");
        click(page.get(), "btnSaveDump");
        QCOMPARE(fileData(dir.filePath("unit8.bin")), unit);
        prompts.files.clear();
        click(page.get(), "btnSaveDump"); // cancelled: nothing happens
        QCOMPARE(prompts.log.last(), QStringLiteral("Save: Сохранить"));
    }

    // A second download holds only its own blocks.
    void secondDownloadStartsAfresh()
    {
        dev->internals.dumps.units[3] = allBytes(40);
        dev->internals.dumps.units[9] = allBytes(70).mid(3);
        selectUnit(3);
        download();
        QCOMPARE(page->Dump(), dev->internals.dumps.units.value(3));
        selectUnit(9);
        download();
        QCOMPARE(page->Dump(), dev->internals.dumps.units.value(9));
    }

    // "Прервать" after block 2: the buttons and the dump wait for the worker to end; it still ends the
    // stream, and no message is shown.
    void stopAfterBlock2()
    {
        dev->internals.dumps.units[9] = allBytes(32 * 20);
        selectUnit(9);
        int blocks = 0;
        bool viewEnabled = true, saveEnabled = true, startEnabled = true, stopEnabled = true, barShown = true;
        qsizetype dumpSize = -1;
        dev->internals.onCall = [&](Method m, int) {
            if (m != Method::GetData || ++blocks != 2)
                return;
            // On the worker: stop through the GUI, then look at the page there while the worker is still busy.
            QMetaObject::invokeMethod(page.get(), [&] {
                click(page.get(), "btnStop");
                viewEnabled = button("btnViewData")->isEnabled();
                saveEnabled = button("btnSaveDump")->isEnabled();
                startEnabled = button("btnStart")->isEnabled();
                stopEnabled = button("btnStop")->isEnabled();
                barShown = control<QProgressBar>(page.get(), "ProgressBar")->isVisible();
                dumpSize = page->Dump().size();
            }, Qt::BlockingQueuedConnection);
        };
        TTestPrompts prompts;
        StatusPanel panel;
        StatusNotes status;
        download();
        dev->internals.onCall = nullptr;
        QVERIFY(!viewEnabled && !saveEnabled && !startEnabled);
        // Stopped: "Прервать" is not offered again, the bar goes at once.
        QVERIFY(!stopEnabled && !barShown);
        QCOMPARE(dumpSize, 0);
        QCOMPARE(page->Dump(), dev->internals.dumps.units.value(9).left(64));
        QCOMPARE(methods(), (QStringList{"DampRequest", "GetData", "GetData", "InterruptDataStream"}));
        QVERIFY(prompts.log.isEmpty());
        QVERIFY(button("btnViewData")->isEnabled());
        // The stop is said on the page and in the status line (after the panel's last result); the count is
        // what was received.
        QCOMPARE(panel.stops, 1);
        QCOMPARE(status.notes, QStringList{"Работа на странице \"Дамп\" прервана пользователем"});
        auto *count = control<QLabel>(page.get(), "lblCount");
        QVERIFY(count->isVisible());
        QCOMPARE(count->text(), "Получено блоков: 2 из 20 (прервано)");

        // Saving the partial dump, from the page or from the viewer, asks first and says how much there is.
        const QString warning = QStringLiteral("Warning: %1: Дамп неполный: получено блоков 2 из 20 (64 байт).\r\n"
                                               "Сохранить неполный дамп?")
                                    .arg(QGuiApplication::applicationDisplayName());
        QTemporaryDir dir;
        prompts.files << dir.filePath("part.bin");
        click(page.get(), "btnSaveDump"); // answered "Нет"
        QCOMPARE(prompts.log, QStringList{warning});
        QVERIFY(!QFile::exists(dir.filePath("part.bin")));
        prompts.dialogs << [](QDialog &viewer) {
            click(&viewer, "btnSave");
            return 0;
        };
        prompts.buttons << QMessageBox::Yes;
        click(page.get(), "btnViewData");
        QCOMPARE(prompts.log.mid(1, 2), (QStringList{"Dialog: fmDump", warning}));
        QCOMPARE(fileData(dir.filePath("part.bin")), dev->internals.dumps.units.value(9).left(64));

        // A complete download that follows hides the count again and saves without a question.
        download();
        QVERIFY(!count->isVisible());
        prompts.log.clear();
        prompts.files << dir.filePath("whole.bin");
        click(page.get(), "btnSaveDump");
        QCOMPARE(prompts.log, QStringList{"Save: Сохранить"});
        QCOMPARE(fileData(dir.filePath("whole.bin")), dev->internals.dumps.units.value(9));
    }

    // While a download runs the bar and "Получено блоков" follow the blocks received (the worker waits in its
    // third block here); a second download starts again from 0.
    void progress()
    {
        dev->internals.dumps.units[9] = allBytes(32 * 5);
        selectUnit(9);
        auto *bar = control<QProgressBar>(page.get(), "ProgressBar");
        auto *received = control<QLabel>(page.get(), "lblCount");
        std::atomic<int> holdAt{3}, calls{0};
        std::atomic<bool> held{false}, release{false};
        dev->internals.onCall = [&](Method m, int) {
            if (m != Method::GetData || ++calls != holdAt)
                return;
            held = true;
            while (!release)
                QThread::msleep(1);
        };
        // However the test ends, the worker is let go and joined before the hook's variables go.
        auto letGo = qScopeGuard([&] {
            release = true;
            page.reset();
            dev->internals.onCall = nullptr;
        });
        click(page.get(), "btnStart");
        QVERIFY(bar->isVisible() && received->isVisible());
        QCOMPARE(bar->maximum(), 5);
        QTRY_COMPARE_WITH_TIMEOUT(received->text(), "Получено блоков: 2", 5000);
        QCOMPARE(bar->value(), 2);
        release = true;
        QTRY_VERIFY_WITH_TIMEOUT(!page->Downloading(), 10000);

        calls = 0;
        holdAt = 1;
        held = release = false;
        click(page.get(), "btnStart");
        QCOMPARE(received->text(), "Получено блоков: 0");
        QCOMPARE(bar->value(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(held, 5000);
        release = true;
        QTRY_VERIFY_WITH_TIMEOUT(!page->Downloading(), 10000);
        dev->internals.onCall = nullptr;
        QCOMPARE(page->Dump(), dev->internals.dumps.units.value(9));
    }

    // The driver component failing on the worker ends the download: its error is shown once, the blocks read
    // before it are kept and the page's buttons come back.
    void workerRaises()
    {
        dev->internals.dumps.units[9] = allBytes(32 * 4);
        selectUnit(9);
        std::atomic<int> calls{0};
        dev->internals.onCall = [&](Method m, int) {
            if (m == Method::GetData && ++calls == 2)
                throw Tambrel::ComponentError(QStringLiteral("Сбой компонента драйвера"));
        };
        ShownErrors errors;
        TTestPrompts prompts;
        download();
        dev->internals.onCall = nullptr;
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages.first().contains("Сбой компонента драйвера"), qPrintable(errors.messages.first()));
        QCOMPARE(page->Dump(), allBytes(32));
        QVERIFY(buttonsEnabled(page.get()));
        QVERIFY(!control<QWidget>(page.get(), "ProgressBar")->isVisible());
    }

    void requestRefused()
    {
        dev->internals.dumps.units.remove(0);
        StatusPanel panel;
        click(page.get(), "btnStart");
        QVERIFY(!page->Downloading());
        QCOMPARE(methods(), QStringList{"DampRequest"});
        QCOMPARE(panel.result, "(51) Некорректные параметры в команде");
        QVERIFY(button("btnStart")->isEnabled() && !button("btnStop")->isEnabled());
    }

    // The viewer: 16 bytes a row with offsets, the unit it came from, saving and comparing.
    void viewer_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("rows");
        QTest::newRow("empty") << 0 << 1;
        QTest::newRow("17 bytes") << 17 << 2;
        QTest::newRow("32 bytes") << 32 << 2;
    }
    void viewer()
    {
        QFETCH(int, size);
        QFETCH(int, rows);
        dev->internals.dumps.units[4] = allBytes(size);
        selectUnit(4);
        download();
        QTemporaryDir dir;
        QFile same(dir.filePath("same.bin")), longer(dir.filePath("longer.bin"));
        QVERIFY(same.open(QIODevice::WriteOnly) && longer.open(QIODevice::WriteOnly));
        same.write(allBytes(size));
        longer.write(allBytes(size) + QByteArray(1, '\0'));
        same.close();
        longer.close();
        // Of the same size, its last byte other.
        QFile differs(dir.filePath("differs.bin"));
        QVERIFY(differs.open(QIODevice::WriteOnly));
        QByteArray other = allBytes(size);
        if (!other.isEmpty())
            other[other.size() - 1] = char(other.at(other.size() - 1) ^ 0x01);
        differs.write(other);
        differs.close();

        TTestPrompts prompts;
        prompts.files << dir.filePath("saved.bin") << same.fileName() << longer.fileName() << differs.fileName();
        QStringList cells;
        TDeviceRec device;
        int gridRows = 0;
        bool headersShown = false;
        prompts.dialogs << [&](QDialog &dialog) {
            auto &viewer = static_cast<TfmDump &>(dialog);
            device = viewer.Device();
            gridRows = viewer.Grid->verticalHeader()->count(); // the rows the grid shows
            const QAbstractItemModel *model = viewer.Grid->model();
            if (model->rowCount() != rows || model->columnCount() != 16)
                return QDialog::Rejected;
            // The column numbers and the offsets are the grid's fixed headers, not cells that scroll away.
            headersShown = viewer.Grid->horizontalHeader()->isVisibleTo(&viewer)
                           && viewer.Grid->verticalHeader()->isVisibleTo(&viewer);
            QStringList header{QString()};
            for (int c = 0; c < 16; ++c)
                header << model->headerData(c, Qt::Horizontal).toString();
            cells << header.join('|');
            for (int r = 0; r < model->rowCount(); ++r) {
                QStringList row{model->headerData(r, Qt::Vertical).toString()};
                for (int c = 0; c < 16; ++c)
                    row << model->index(r, c).data().toString();
                cells << row.join('|');
            }
            click(&viewer, "btnSave");
            click(&viewer, "btnCompare");
            click(&viewer, "btnCompare");
            click(&viewer, "btnCompare");
            click(&viewer, "btnCompare"); // cancelled: no verdict
            return QDialog::Accepted;
        };
        click(page.get(), "btnViewData");
        QCOMPARE(prompts.log.first(), "Dialog: fmDump");
        QCOMPARE(device.Code, 4);
        QCOMPARE(device.Description, "Энергонезависимая память");
        QCOMPARE(cells.size(), rows + 1);
        QCOMPARE(gridRows, rows);
        QVERIFY(headersShown);
        QCOMPARE(cells.first(), "|00|01|02|03|04|05|06|07|08|09|0A|0B|0C|0D|0E|0F");
        if (size == 0)
            QCOMPARE(cells.at(1), "000000" + QString(16, '|'));
        if (size == 17)
            QCOMPARE(cells.at(2), "000010|53" + QString(15, '|'));
        if (size == 32)
            QCOMPARE(cells.at(2), "000010|53|58|5D|62|67|6C|71|76|7B|80|85|8A|8F|94|99|9E");
        QCOMPARE(fileData(dir.filePath("saved.bin")), allBytes(size));
        QCOMPARE(prompts.log.mid(1), (QStringList{"Save: Сохранить", "Open: Выбрать эталонный файл",
                                                  "Information: " + QGuiApplication::applicationDisplayName() + ": Прошивка совпадает с эталонной.",
                                                  "Open: Выбрать эталонный файл",
                                                  "Information: " + QGuiApplication::applicationDisplayName() + ": Прошивка не совпадает с эталонной.",
                                                  "Open: Выбрать эталонный файл",
                                                  "Information: " + QGuiApplication::applicationDisplayName()
                                                      + (size == 0 ? ": Прошивка совпадает с эталонной." : ": Прошивка не совпадает с эталонной."),
                                                  "Open: Выбрать эталонный файл"}));
        QCOMPARE(prompts.messages.first().icon, QMessageBox::NoIcon);
        // A dump is saved and compared under any name, one without a dot too.
        QCOMPARE(prompts.fileRequests.size(), 5);
        for (const TFileRequest &request : std::as_const(prompts.fileRequests))
            QCOMPARE(request.filter, QStringLiteral("Все файлы (*)"));
    }

    // The grid's cells keep the item-model contract (no children under a cell) through changes of the dump.
    void gridModel()
    {
        TDumpModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetDump(allBytes(40));
        model.SetDump(QByteArray());
        model.SetDump(allBytes(16));
        QCOMPARE(model.rowCount(), 1);
        // An index of no cell reads nothing (not a byte before the dump).
        QVERIFY(!model.data(QModelIndex()).isValid());
    }

    // Freeing the page during a download stops and joins the worker.
    void freedMidDownload()
    {
        dev->internals.dumps.units[9] = allBytes(32 * 2000);
        dev->internals.latencyUs = 500;
        selectUnit(9);
        click(page.get(), "btnStart");
        QTRY_VERIFY_WITH_TIMEOUT(methods().count("GetData") > 3, 5000);
        page.reset();
        const qsizetype calls = methods().size();
        QTest::qWait(20);
        QCOMPARE(methods().size(), calls);
        FreeDriver();
    }
};

QTEST_MAIN(tst_fmuReadDump)
#include "tst_fmuReadDump.moc"
