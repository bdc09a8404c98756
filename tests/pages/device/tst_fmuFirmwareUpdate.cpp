// The firmware pages: the update's chain of confirmations (and what a refused or unanswered check does to
// it), the status poll; the memory-card upload in blocks with its minimum sizes, extra empty block and
// stop; formatting the card; the loader version.
#include "PageTestSupport.h"
#include "SequenceLock.h"
#include "Prompts.h"
#include "fmuFirmwareUpdate.h"
#include "fmuLoader.h"
#include "fmuSDCard.h"
#include "sim/SimDevice.h"
#include "untUtil.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <thread>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimWorld;

class tst_fmuFirmwareUpdate : public QObject
{
    Q_OBJECT

    std::shared_ptr<Tambrel::Sim::SimDevice> dev;
    QTemporaryDir dir;

    QString makeFile(int size)
    {
        const QString path = dir.filePath(QStringLiteral("f%1.bin").arg(size));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray data(size, 0);
        for (int i = 0; i < size; ++i)
            data[i] = char((i * 7 + i / 256) & 0xFF);
        f.write(data);
        return path;
    }
    // A letter for each confirmation shown, A to E, by its text; s, v and m for the questions whether to go on
// without the status, the storage's version or the mode.
    static QString letters(const TTestPrompts &prompts)
    {
        QString out;
        for (const TMessageRequest &m : prompts.messages) {
            if (m.text.contains("Выберите xmodem"))
                out += 'A';
            else if (m.text.contains("MicroUSB\r\nили установите карту"))
                out += 'B';
            else if (m.text.contains("Прошейте через меню"))
                out += 'C';
            else if (m.text.contains("несовместима"))
                out += 'D';
            else if (m.text.startsWith("Смена не закрыта"))
                out += 'E';
            else if (m.text.startsWith("Не удалось прочитать состояние ККТ:"))
                out += 's';
            else if (m.text.startsWith("Не удалось прочитать версию ФН:"))
                out += 'v';
            else if (m.text.startsWith("Не удалось прочитать режим ККТ:"))
                out += 'm';
            else
                out += '?';
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        freshDriver();
        dev = SimWorld::instance().defaultDevice();
    }

    void chain_data()
    {
        QTest::addColumn<QString>("fnVersion");
        QTest::addColumn<bool>("sessionOpen");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("keys"); // table 14, field 1 (-1: as the register has it)
        QTest::addColumn<int>("keysRead"); // the code of its read (0: as the register answers)
        QTest::addColumn<QString>("expected");
        QTest::newRow("old storage, shift closed") << "fn debug v 2.13" << false << 0 << -1 << 0 << "AD";
        QTest::newRow("storage for 1.2, shift open") << "fn_v_1_2 r5" << true << 0 << -1 << 0 << "AE";
        QTest::newRow("all fine") << "ФН fn 1.2" << false << 0 << -1 << 0 << "A";
        QTest::newRow("wi-fi, keys set") << "ФН fn 1.2" << false << 3 << 2 << 0 << "B";
        QTest::newRow("wi-fi, no keys") << "ФН fn 1.2" << true << 3 << 0 << 0 << "CE";
        // A register that refuses the read is warned about as one with keys (the value read is no answer).
        QTest::newRow("wi-fi, keys refused") << "ФН fn 1.2" << false << 3 << 0 << 0x5D << "B";
        QTest::newRow("usb") << "ФН fn 1.2" << false << 1 << -1 << 0 << "";
    }
    void chain()
    {
        QFETCH(QString, fnVersion);
        QFETCH(bool, sessionOpen);
        QFETCH(int, port);
        QFETCH(int, keys);
        QFETCH(int, keysRead);
        QFETCH(QString, expected);
        dev->fn.softVersion = fnVersion;
        dev->sessionOpen = sessionOpen;
        if (keys >= 0)
            dev->setTableValue(14, 1, 1, keys);
        if (keysRead != 0)
            Driver().injectResult(Method::ReadTable, keysRead);
        dev->reportedPort = port;
        TfmFirmwareUpdate page;
        TTestPrompts prompts;
        prompts.defaultButton = [](const TMessageRequest &) { return QMessageBox::Ok; };
        const QString file = makeFile(1000);
        control<QLineEdit>(&page, "edtFileName")->setText(file);
        control<QComboBox>(&page, "cbUpdateMethod")->setCurrentIndex(1);
        click(&page, "btnUpdateFirmware");
        QCOMPARE(letters(prompts), expected);
        for (const TMessageRequest &m : prompts.messages) {
            QCOMPARE(m.title, QStringLiteral("Внимание!"));
            QCOMPARE(m.defaultButton, QMessageBox::Cancel);
        }
        QCOMPARE(journalText().last(), "UpdateFirmwareMethod=1 FileName=" + file + " UpdateFirmware");
        // The poll shows the register's statuses until the update ends, then stops.
        auto *status = control<QLineEdit>(&page, "edtFWUpdateStatus");
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("2, Обновление прошивки завершено"), 5000);
        QVERIFY(!page.findChild<QTimer *>("Timer")->isActive());
    }

    // The poll asks the register its status a few times a second, not at every turn of the event loop: an
    // update of a hundred status queries is still running after most of a second.
    void pollPaced()
    {
        dev->fn.softVersion = "ФН fn 1.2";
        dev->reportedPort = 1;
        dev->maintenance.firmware.progressTicks = 100;
        TfmFirmwareUpdate page;
        TTestPrompts prompts;
        control<QLineEdit>(&page, "edtFileName")->setText(makeFile(1000));
        click(&page, "btnUpdateFirmware");
        QVERIFY(prompts.messages.isEmpty());
        QTest::qWait(700);
        const QString status = control<QLineEdit>(&page, "edtFWUpdateStatus")->text();
        const QString running = QStringLiteral("1, Идет обновление прошивки: ");
        QVERIFY2(status.startsWith(running), qPrintable(status));
        QVERIFY2(status.mid(running.size()).chopped(1).toInt() <= 5, qPrintable(status));
    }

    // Cancel at a confirmation ends the command. A query the register refuses is not judged on, but the
    // update goes on past it only when the user says so, "Нет" the default; a query that gets no answer at
    // all ends the command (the shift is judged on a status read anew after the questions).
    void stops_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<QList<int>>("results"); // of the failing method's calls
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<bool>("goOn"); // the answer to the questions whether to go on
        QTest::addColumn<QString>("lastMethod");
        QTest::addColumn<QString>("asked");
        QTest::newRow("cancel A") << -1 << QList<int>{} << 0 << false << "GetECRStatus" << "A";
        QTest::newRow("cancel D") << -1 << QList<int>{} << 1 << false << "FNGetVersion" << "AD";
        QTest::newRow("status refused, no") << int(Method::GetECRStatus) << QList<int>{0x73} << -1 << false << "GetECRStatus" << "s";
        QTest::newRow("status refused, yes") << int(Method::GetECRStatus) << QList<int>{0x73, 0x73} << -1 << true << "UpdateFirmware" << "sDm";
        QTest::newRow("status not answered") << int(Method::GetECRStatus) << QList<int>{-1} << -1 << true << "GetECRStatus" << "";
        QTest::newRow("storage version refused, no") << int(Method::FNGetVersion) << QList<int>{0x73} << -1 << false << "FNGetVersion" << "Av";
        QTest::newRow("storage version refused, yes") << int(Method::FNGetVersion) << QList<int>{0x73} << -1 << true << "UpdateFirmware" << "Av";
        QTest::newRow("storage version not answered") << int(Method::FNGetVersion) << QList<int>{-3} << -1 << true << "FNGetVersion" << "A";
        QTest::newRow("mode refused, no") << int(Method::GetECRStatus) << QList<int>{0, 0x73} << -1 << false << "GetECRStatus" << "ADm";
        QTest::newRow("mode refused, yes") << int(Method::GetECRStatus) << QList<int>{0, 0x73} << -1 << true << "UpdateFirmware" << "ADm";
    }
    void stops()
    {
        QFETCH(int, failing);
        QFETCH(QList<int>, results);
        QFETCH(int, cancelAt);
        QFETCH(bool, goOn);
        QFETCH(QString, lastMethod);
        QFETCH(QString, asked);
        dev->sessionOpen = false;
        TfmFirmwareUpdate page;
        TTestPrompts prompts;
        prompts.defaultButton = [goOn](const TMessageRequest &r) {
            if (r.buttons & QMessageBox::Yes)
                return goOn ? QMessageBox::Yes : r.defaultButton;
            return QMessageBox::Ok;
        };
        if (cancelAt >= 0)
            prompts.buttons = QList<QMessageBox::StandardButton>(cancelAt, QMessageBox::Ok) << QMessageBox::Cancel;
        if (failing >= 0)
            Driver().injectSequence(Method(failing), results);
        control<QLineEdit>(&page, "edtFileName")->setText(makeFile(10));
        click(&page, "btnUpdateFirmware");
        QCOMPARE(methods().last(), lastMethod);
        QCOMPARE(methods().contains("UpdateFirmware"), lastMethod == "UpdateFirmware");
        QCOMPARE(letters(prompts), asked);
        // A question names the refusal and defaults to "Нет".
        for (const TMessageRequest &m : prompts.messages)
            if (m.text.startsWith("Не удалось прочитать")) {
                QCOMPARE(m.buttons, QMessageBox::Yes | QMessageBox::No);
                QCOMPARE(m.defaultButton, QMessageBox::No);
                QVERIFY2(m.text.contains("(115) ") && m.text.endsWith("Все равно продолжить?"), qPrintable(m.text));
            }
        QVERIFY(buttonsEnabled(&page));
    }

    // Wi-Fi: a register that does not answer the read of its keys stops the update before any question.
    void wifiKeysNotRead()
    {
        dev->reportedPort = 3;
        TfmFirmwareUpdate page;
        TTestPrompts prompts;
        prompts.defaultButton = [](const TMessageRequest &) { return QMessageBox::Ok; };
        Driver().injectResult(Method::ReadTable, -1);
        click(&page, "btnUpdateFirmware");
        QCOMPARE(methods().last(), QStringLiteral("ReadTable"));
        QVERIFY(!methods().contains("UpdateFirmware"));
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(buttonsEnabled(&page));
    }

    void cancelAndFile()
    {
        TfmFirmwareUpdate page;
        // The register gets the item's index: 0 is DFU, 1 XMODEM.
        auto *methodsList = control<QComboBox>(&page, "cbUpdateMethod");
        QCOMPARE(methodsList->count(), 2);
        QVERIFY(methodsList->itemText(0).startsWith(QStringLiteral("DFU ")));
        QVERIFY(methodsList->itemText(1).startsWith(QStringLiteral("XMODEM ")));
        TTestPrompts prompts;
        prompts.files = {"/tmp/new.bin"};
        click(&page, "btnOpenFile");
        QCOMPARE(control<QLineEdit>(&page, "edtFileName")->text(), QStringLiteral("/tmp/new.bin"));
        click(&page, "btnCancelFirmwareUpdate");
        QCOMPARE(methods(), QStringList{"CancelFirmwareUpdate"});
    }

    // The 100-character limit bounds typing only: a longer path chosen in the dialog is kept whole and is
    // the file the update gets.
    void longPathKeptWhole()
    {
        TfmFirmwareUpdate page;
        TTestPrompts prompts;
        const QString longPath = QStringLiteral("/tmp/") + QString(150, QLatin1Char('d')) + QStringLiteral("/upd_app.bin");
        prompts.files = {longPath};
        click(&page, "btnOpenFile");
        auto *edit = control<QLineEdit>(&page, "edtFileName");
        QCOMPARE(edit->text(), longPath);
        prompts.defaultButton = [](const TMessageRequest &) { return QMessageBox::Ok; };
        click(&page, "btnUpdateFirmware");
        QCOMPARE(journalText().last(), "UpdateFirmwareMethod=0 FileName=" + longPath + " UpdateFirmware");

        // Past the limit, what is typed deletes but never adds, also after a deletion.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("z"));
        QCOMPARE(edit->text(), longPath);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QStringLiteral("z"));
        QCOMPARE(edit->text(), longPath.chopped(3));

        edit->clear();
        QTest::keyClicks(edit, QString(120, QLatin1Char('x')));
        QCOMPARE(edit->text(), QString(100, QLatin1Char('x')));
    }

    void upload_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("softVersion");
        QTest::addColumn<int>("calls");
        QTest::newRow("loader at the minimum") << 0 << 0x7000 << "C.1" << 224;
        QTest::newRow("loader one byte over") << 0 << 0x7001 << "C.1" << 225 + 1;
        QTest::newRow("loader over, old register") << 0 << 0x7001 << "D.3.1" << 225;
        QTest::newRow("loader under") << 0 << 0x6FFF << "C.1" << 0;
        QTest::newRow("firmware under") << 1 << 0x77FFF << "C.1" << 0;
        QTest::newRow("firmware at the minimum") << 1 << 0x78000 << "C.1" << 3840;
    }
    void upload()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QString, softVersion);
        QFETCH(int, calls);
        dev->softVersion = softVersion;
        TfmSDCard page;
        TTestPrompts prompts;
        ShownErrors errors;
        const QString file = makeFile(size);
        prompts.files = {file};
        click(&page, type == 0 ? "btnWriteLoader" : "btnWriteFirmware");
        QCOMPARE(methods().filter("LoadBlockOnSDCard").size(), calls);
        auto *success = control<QLabel>(&page, "lblSuccess");
        if (calls == 0) {
            QCOMPARE(errors.messages, QStringList{"Invalid file size"});
            QVERIFY(success->isHidden());
        } else {
            QVERIFY(errors.messages.isEmpty());
            QFile f(file);
            f.open(QIODevice::ReadOnly);
            QCOMPARE(dev->maintenance.sd.files[type], f.readAll());
            QCOMPARE(success->text(), QStringLiteral("Запись прошла успешно"));
            QVERIFY(!success->isHidden());
            QCOMPARE(control<QLabel>(&page, "lblLoading")->text(), QStringLiteral("Загрузка: 100%"));
            // The bar agrees with the label: full, not short of its end.
            QCOMPARE(control<QProgressBar>(&page, "Progress")->text(), QStringLiteral("100%"));
            QVERIFY(journalText().at(1).startsWith(QStringLiteral("FileType=%1 BlockNumber=0 BlockData=").arg(type)));
            QVERIFY(journalText().at(2).startsWith(QStringLiteral("BlockNumber=1 BlockData=")));
        }
        QVERIFY(!control<QPushButton>(&page, "btnStop")->isEnabled());
        QVERIFY(control<QPushButton>(&page, "btnFormatSDCard")->isEnabled());
    }

    void stopAndFailure()
    {
        TfmSDCard page;
        page.show();
        // Nothing written yet: no success shown, no stop offered.
        QVERIFY(!control<QLabel>(&page, "lblSuccess")->isVisible());
        QVERIFY(buttonsEnabled(&page));
        TTestPrompts prompts;
        ShownErrors errors;
        StatusNotes notes;
        prompts.files = {makeFile(0x7000)};
        // The page processes messages once before the upload and then after each block: the stop comes
        // in the first blocks. Meanwhile the page's other buttons are off.
        QStringList enabledDuring;
        QTimer::singleShot(0, &page, [&] {
            QTimer::singleShot(0, &page, [&] {
                for (QPushButton *b : page.findChildren<QPushButton *>())
                    if (b->isEnabled())
                        enabledDuring << b->objectName();
                click(&page, "btnStop");
            });
        });
        click(&page, "btnWriteLoader");
        QCOMPARE(enabledDuring, QStringList{"btnStop"});
        QVERIFY(errors.messages.isEmpty());
        QCOMPARE(notes.notes, QStringList{"Работа на странице \"SD-карта\" прервана пользователем"});
        const int blocks = int(methods().filter("LoadBlockOnSDCard").size());
        QVERIFY(blocks >= 1 && blocks <= 2);
        QCOMPARE(dev->maintenance.sd.blockCount, blocks);
        QVERIFY(!control<QPushButton>(&page, "btnStop")->isEnabled());

        // A refused block: the label shows the driver's error.
        auto *success = control<QLabel>(&page, "lblSuccess");
        prompts.files = {makeFile(0x7000)};
        Driver().injectSequence(Method::LoadBlockOnSDCard, {0, 0x73});
        click(&page, "btnWriteLoader");
        QCOMPARE(success->text(), QStringLiteral("Ошибка: Команда не поддерживается в данном режиме"));
        QVERIFY(success->isVisible());

        // After a written file, a file refused for its size shows neither that success nor its progress.
        prompts.files = {makeFile(0x7000), makeFile(0x6FFF)};
        click(&page, "btnWriteLoader");
        QCOMPARE(success->text(), QStringLiteral("Запись прошла успешно"));
        QVERIFY(success->isVisible());
        click(&page, "btnWriteLoader");
        QCOMPARE(errors.messages.last(), "Invalid file size");
        QVERIFY(!success->isVisible());
        QCOMPARE(control<QProgressBar>(&page, "Progress")->value(), 0);
        QCOMPARE(control<QLabel>(&page, "lblLoading")->text(), QStringLiteral("Загрузка: 0%"));
    }

    // A register that does not report its status gets no block: its loader version decides how the file ends.
    void uploadStopsWhenStatusNotRead()
    {
        TfmSDCard page;
        TTestPrompts prompts;
        prompts.files = {makeFile(0x7001)};
        Driver().injectResult(Method::GetECRStatus, 0x73);
        click(&page, "btnWriteLoader");
        QCOMPARE(methods(), QStringList{"GetECRStatus"});
        QCOMPARE(control<QLabel>(&page, "lblSuccess")->text(), QStringLiteral("Ошибка: Команда не поддерживается в данном режиме"));
        QVERIFY(control<QPushButton>(&page, "btnWriteLoader")->isEnabled());
    }

    // A driver object that cannot be made: the error is shown and the page is free again (its buttons, and
    // the driver's sequence lock for any later work).
    void uploadWithoutDriver()
    {
        TfmSDCard page;
        TTestPrompts prompts;
        ShownErrors errors;
        prompts.files = {makeFile(0x7000)};
        FreeDriver();
        Tambrel::TQuorin::setCreationFailure(QStringLiteral("Класс не зарегистрирован"));
        click(&page, "btnWriteLoader");
        Tambrel::TQuorin::setCreationFailure(std::nullopt);
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages.first().contains(QStringLiteral("Класс не зарегистрирован")), qPrintable(errors.messages.first()));
        for (const char *name : {"btnWriteLoader", "btnWriteFirmware", "btnFormatSDCard"})
            QVERIFY2(control<QPushButton>(&page, name)->isEnabled(), name);
        QVERIFY(!control<QPushButton>(&page, "btnStop")->isEnabled());
        QVERIFY(!DriverSequenceLock().heldByCurrentThread());
        bool taken = false;
        std::thread other([&taken] {
            TDriverSequence sequence;
            taken = true;
        });
        other.join();
        QVERIFY(taken);
    }

    // The format command's field comes from the same setting as on the extended service page.
    void formatAndLoader()
    {
        TfmSDCard page;
        click(&page, "btnFormatSDCard");
        QVERIFY(dev->service.sdFormatted);
        QCOMPARE(journalText().last(), QStringLiteral("BinaryConversion=1 TransferBytes=FE 04 00 00 00 00 ExchangeBytes"));
        OpenParamsKey()->setValue(QStringLiteral("ServiceCommandField04"), QStringLiteral("0A 1B 2C 3D"));
        click(&page, "btnFormatSDCard");
        OpenParamsKey()->remove(QStringLiteral("ServiceCommandField04"));
        QCOMPARE(journalText().last(), QStringLiteral("BinaryConversion=1 TransferBytes=FE 04 0A 1B 2C 3D ExchangeBytes"));
        TfmLoader loader;
        click(&loader, "btnReadLoaderVersion");
        QCOMPARE(control<QLineEdit>(&loader, "edtLoaderVersion")->text(), QStringLiteral("LDR 1.4.12"));
        // A refused read shows no version as read.
        control<QLineEdit>(&loader, "edtLoaderVersion")->clear();
        Driver().injectResult(Method::ReadLoaderVersion, 0x73);
        click(&loader, "btnReadLoaderVersion");
        QCOMPARE(control<QLineEdit>(&loader, "edtLoaderVersion")->text(), QString());
    }
};

QTEST_MAIN(tst_fmuFirmwareUpdate)
#include "tst_fmuFirmwareUpdate.moc"
