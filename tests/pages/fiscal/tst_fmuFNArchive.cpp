// The fiscal storage archive page on the simulated register: the storage archive read document by document
// and saved by the driver under the chosen name, stopped between two documents; the marking notifications
// read, written as an archive file (read back here field by field, its CRC-32 recomputed with zlib) and
// confirmed only after the file is written; the counts of a partial export; failures on the way.
#include "PageTestSupport.h"
#include "Prompts.h"
#include "VersionInfo.h"
#include "fmuFNArchive.h"
#include "sim/SimDevice.h"
#include "sim/SimHandlers.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <zlib.h>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;

namespace {

// Test prompts that also keep what each file dialog proposed, and can act while a dialog is open.
class TPrompts : public TTestPrompts
{
public:
    // Records every request before anything else, then runs onFile if a test set one, so the test
    // can act or sample page and storage state at the moment the file is asked for. The answer
    // still comes from the base prompts: the cases that stand for a cancelled dialog simply leave
    // files unset.
    QStringList File(const TFileRequest &request) override
    {
        requests.append(request);
        if (onFile)
            onFile();
        return TTestPrompts::File(request);
    }
    // Every file request in the order asked; tests check how many there were and the filter,
    // proposed name and default suffix of the first.
    QList<TFileRequest> requests;
    // Run while the dialog is asked for. notificationArchive counts the confirmations already made
    // at that point; secondExportStartsAfresh reads the percentage; stopWhileConfirming arms the
    // stop from here.
    std::function<void()> onFile;
};

// Little-endian unsigned 32-bit value at the given offset, built from the highest byte down. For
// bytes 01 00 00 00 the loop gives 0, 0, 0 and then 1. The offset must leave four bytes in data.
quint32 le32(const QByteArray &data, int at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(data.at(at + i));
    return v;
}

// Little-endian 16-bit value, low byte first: bytes C9 00 give 201, the type each notification
// record in the archive is checked to carry.
int le16(const QByteArray &data, int at)
{
    return quint8(data.at(at)) | (quint8(data.at(at + 1)) << 8);
}

// The whole file, or an empty array when it cannot be opened, so a missing file fails a size or
// content comparison rather than the read itself.
QByteArray readFile(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// page, dev, openPage, closePage, methods() and journalText() used below come from the PageFixture
// base; the page is a TfmFNArchive on the simulated register.
class tst_fmuFNArchive : public QObject, public PageFixture<TfmFNArchive>
{
    Q_OBJECT

private:
    // Made inside the callback handed to openPage and released in cleanup only after the page is
    // closed.
    std::unique_ptr<TPrompts> prompts;
    std::unique_ptr<QTemporaryDir> folder; // a fresh one per test
    // Absolute name of a file inside this test's temporary folder, so no case sees another case's
    // files.
    QString path(const QString &name) const { return folder->filePath(name); }

    // Finds a child control of the page by object name, typed as T.
    template<class T>
    T *c(const char *name) { return control<T>(page.get(), name); }
    // Text of the percentage label, such as "50%" or "100%".
    QString percent() { return c<QLabel>("lblPercent")->text(); }
    // How many journal entries name the given method; exportNotifications clears the journal
    // first, so only that export is counted.
    int count(const char *method) { return int(methods().count(QLatin1String(method))); }

    // Documents up to number n in the storage.
    void documents(int n)
    {
        // Adds documents until the storage's last number reaches n; it never removes any, so a
        // smaller n than the current last adds nothing.
        while (int(dev->fn.lastDocumentNumber()) < n)
            Tambrel::Sim::addDocument(*dev, 3);
    }
    // The storage holds notifications numbered from..to.
    void notifications(int from, int to)
    {
        // Empties the storage and sets the next number before adding, so the notifications get the
        // numbers from..to. Each gets distinct data: the same code with one letter appended, 'A' +
        // n, so notification 1 ends in 'B'. With from above to, as notifications(1, 0), the
        // storage is left empty.
        dev->marking.notifications.clear();
        dev->marking.nextNotification = from;
        for (int n = from; n <= to; ++n)
            dev->marking.addNotification(QDateTime::currentDateTime(), {QByteArray("01046012345678932") + char('A' + n)},
                                         {1});
    }
    // Clicks "Прервать" as soon as an export lets it be clicked.
    void stopWhenRunning()
    {
        // A zero-delay timer that re-arms itself until btnStop is enabled, which happens only
        // while a read or export runs and lets the event loop turn. With the page as context, a
        // page destroyed first takes the pending timer with it.
        QTimer::singleShot(0, page.get(), [this] {
            auto *stop = c<QPushButton>("btnStop");
            if (stop->isEnabled())
                stop->click();
            else
                stopWhenRunning();
        });
    }
    // Sets the download-all box and both edits, then clears the journal, so counts and journal
    // text afterwards see only this export.
    void exportNotifications(bool all, const QString &first = "1", const QString &count = "1")
    {
        c<QCheckBox>("chkDownloadAll")->setChecked(all);
        c<QLineEdit>("edtFirstNotification")->setText(first);
        c<QLineEdit>("edtNotificationCount")->setText(count);
        Driver().clearJournal();
        click(page.get(), "btnSaveNotifications");
    }

private Q_SLOTS:
    // Documents and notifications the register made stay unsent, as these cases need them.
    void initTestCase() { TestEnvironment::keepDocumentsUnsent(); }
    // Each test gets fresh prompts and a fresh temporary folder; nothing carries over from the
    // previous case.
    void init()
    {
        openPage([this] {
            prompts = std::make_unique<TPrompts>();
            folder = std::make_unique<QTemporaryDir>();
        });
    }
    // The page goes first, while the prompts it may still use and the folder it wrote into still
    // exist.
    void cleanup()
    {
        closePage();
        prompts.reset();
        folder.reset();
    }

    // The name is "Arc_", the serial with its blanks trimmed and zeros added in front up to
    // sixteen digits, the first number in two digits and the last as it is: " 12345 ", 7 and 123
    // give Arc_0000000000012345_07_123.
    void defaultFileName_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("name");
        QTest::newRow("sixteen digits") << "9999078900012345" << 1 << 15 << "Arc_9999078900012345_01_15";
        QTest::newRow("fewer digits, blanks") << " 12345 " << 7 << 123 << "Arc_0000000000012345_07_123";
    }
    void defaultFileName()
    {
        QFETCH(QString, serial);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, name);
        QCOMPARE(TfmFNArchive::GetDefaultFileName(serial, first, last), name);
    }

    // The stop button is checked both before and after the read, since it may be enabled only
    // while a read runs.
    void readLastDocument()
    {
        documents(15);
        QVERIFY(!c<QPushButton>("btnStop")->isEnabled());
        click(page.get(), "btnReadLastDoc");
        QCOMPARE(c<QSpinBox>("seLastDocumentNumber")->value(), 15);
        QVERIFY(!c<QPushButton>("btnStop")->isEnabled()); // enabled only while a read runs
        // A refused status leaves the number as it was (not the driver's earlier answer).
        c<QSpinBox>("seLastDocumentNumber")->setValue(7);
        // The next FNGetStatus answers with code 3; the spin box must keep the 7 set by hand
        // rather than the 15 of the previous answer.
        Driver().injectResult(Method::FNGetStatus, 3);
        click(page.get(), "btnReadLastDoc");
        QCOMPARE(c<QSpinBox>("seLastDocumentNumber")->value(), 7);
    }

    // The driver saves what it read under the chosen name, with the extension of the chosen filter once.
    void storageArchive_data()
    {
        // typed is what the user types, filter the index of the filter picked (-1 for none picked,
        // so the first offered stays), sent the name the driver must receive. The extension is
        // added only when the typed name lacks it, and the check ignores case: "arc.TXT" stays as
        // typed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("markingOnly");
        QTest::addColumn<QString>("sent");
        QTest::newRow("filter offered first kept") << "arc" << -1 << false << "arc.crpt";
        QTest::newRow("export format") << "arc" << 0 << false << "arc.crpt";
        QTest::newRow("export format, extension typed") << "arc.crpt" << 0 << true << "arc.crpt";
        QTest::newRow("text") << "arc" << 1 << false << "arc.txt";
        QTest::newRow("text, extension typed") << "arc.TXT" << 1 << false << "arc.TXT";
    }
    void storageArchive()
    {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(bool, markingOnly);
        QFETCH(QString, sent);
        // Documents 1 to 16 exist, so the range 14..16 is all present.
        documents(16);
        c<QSpinBox>("seFirstDocumentNumber")->setValue(14);
        c<QSpinBox>("seLastDocumentNumber")->setValue(16);
        c<QCheckBox>("chkIncludeMarkingOnly")->setChecked(markingOnly);
        prompts->files = {path(typed)};
        // The filters as the user reads them: each names the type it saves.
        const QString filters[] = {"Отчет о считывании ФД (*.crpt)", "Отчет о считывании ФД (*.txt)"};
        if (filter >= 0)
            prompts->filters = {filters[filter]};
        Driver().clearJournal();
        click(page.get(), "btnReadFNArchive");

        // One dialog, with both filters offered joined by ";;", proposing a name built from the
        // serial and the chosen range.
        QCOMPARE(prompts->requests.size(), 1);
        QCOMPARE(prompts->requests.at(0).filter, filters[0] + ";;" + filters[1]);
        QCOMPARE(prompts->requests.at(0).directory, QStringLiteral("Arc_9999078900012345_14_16"));
        const QString file = path(sent);
        // Status, reset and begin, then one FNReadArchiveItem per number in the range, then a
        // single save with the file name, the filter index as archive type (-1 counted as 0
        // through qMax) and the marking-only flag.
        QCOMPARE(journalText(), (QStringList{
                                    "FNGetStatus", "ResetECR", "FNBeginReadArchive",
                                    "DocumentNumber=14 FNReadArchiveItem", "DocumentNumber=15 FNReadArchiveItem",
                                    "DocumentNumber=16 FNReadArchiveItem",
                                    QStringLiteral("FileName=%1 FNArchiveType=%2 MarkingOnly=%3 FNSaveArchive")
                                        .arg(file)
                                        .arg(qMax(filter, 0))
                                        .arg(markingOnly ? "true" : "false"),
                                }));
        QVERIFY(QFile::exists(file));
        // Success is reported only once the file exists, and the bar and label both stand at full.
        QCOMPARE(prompts->log.last(), "Information: " + ApplicationTitle() + ": Файл успешно сохранен");
        QCOMPARE(percent(), QStringLiteral("100%"));
        QCOMPARE(c<QProgressBar>("Progress")->value(), c<QProgressBar>("Progress")->maximum());
        QVERIFY(!c<QPushButton>("btnStop")->isEnabled());
        QVERIFY(c<QPushButton>("btnReadFNArchive")->isEnabled());
    }

    void storageArchiveEnds_data()
    {
        // Only the range case shows an error message of its own; the other endings shown here put
        // up no message.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("error");
        QTest::newRow("status refused") << "status" << QStringList();
        QTest::newRow("cancelled") << "cancel" << QStringList();
        QTest::newRow("last below first") << "range" << QStringList{
            "Номер последнего документа не может быть меньше номера первого документа"};
        QTest::newRow("a document missing") << "missing" << QStringList();
        QTest::newRow("begin refused") << "begin" << QStringList();
        QTest::newRow("reset refused") << "reset" << QStringList();
        QTest::newRow("save refused") << "save" << QStringList();
        QTest::newRow("stopped") << "stop" << QStringList();
        QTest::newRow("window closed") << "close" << QStringList();
    }
    void storageArchiveEnds()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, error);
        ShownErrors errors;
        documents(5);
        // The range case asks for 4..3; the missing case asks up to 9 while only 5 documents
        // exist.
        c<QSpinBox>("seFirstDocumentNumber")->setValue(how == "range" ? 4 : 1);
        c<QSpinBox>("seLastDocumentNumber")->setValue(how == "range" ? 3 : how == "missing" ? 9 : 5);
        // The cancel case gives the prompts no file, so no name comes back from the dialog.
        if (how != "cancel")
            prompts->files = {path("arc")};
        if (how == "stop")
            stopWhenRunning();
        // Closing the page from a zero-delay timer takes effect once the read lets the event loop
        // run.
        if (how == "close")
            QTimer::singleShot(0, page.get(), [this] { page->close(); });
        if (how == "status")
            Driver().injectResult(Method::FNGetStatus, 3);
        if (how == "save")
            Driver().injectResult(Method::FNSaveArchive, 3);
        if (how == "reset")
            Driver().injectResult(Method::ResetECR, 3);
        if (how == "begin") {
            // The bar and label are set as an earlier read would have left them, to show that a
            // refused begin resets them to zero.
            Driver().injectResult(Method::FNBeginReadArchive, 3);
            // An earlier read's end.
            c<QLabel>("lblPercent")->setText(QStringLiteral("100%"));
            c<QProgressBar>("Progress")->setMaximum(5);
            c<QProgressBar>("Progress")->setValue(5);
        }
        Driver().clearJournal();
        click(page.get(), "btnReadFNArchive");
        QCOMPARE(errors.messages, error);
        // Only the save case reaches FNSaveArchive; in no case does a file appear or a success
        // message show.
        QCOMPARE(count("FNSaveArchive"), how == "save" ? 1 : 0);
        QVERIFY(!QFile::exists(path("arc.crpt")));
        QVERIFY(!prompts->log.join('\n').contains("Information"));
        // Stopping or closing must end the read before all five documents are read.
        if (how == "stop" || how == "close")
            QVERIFY(count("FNReadArchiveItem") < 5);
        if (how == "stop") // the bar shows the documents read
            QCOMPARE(c<QProgressBar>("Progress")->value(), count("FNReadArchiveItem"));
        // Without a status there is no serial number to build a name from, so neither the reset
        // nor the dialog comes.
        if (how == "status") { // no serial number, no dialog after a refused status
            QCOMPARE(methods(), QStringList{"FNGetStatus"});
            QVERIFY(prompts->requests.isEmpty());
        }
        if (how == "cancel" || how == "range" || how == "begin" || how == "reset")
            QCOMPARE(count("FNReadArchiveItem"), 0);
        if (how == "reset")
            QCOMPARE(count("FNBeginReadArchive"), 0);
        if (how == "begin") {
            QCOMPARE(percent(), QStringLiteral("0%"));
            QCOMPARE(c<QProgressBar>("Progress")->value(), 0);
        }
        // Every ending returns the buttons to their idle state: stop disabled, read enabled.
        QVERIFY(!c<QPushButton>("btnStop")->isEnabled());
        QVERIFY(c<QPushButton>("btnReadFNArchive")->isEnabled());
    }

    // A range of a single document still ends at 100%.
    void oneDocumentShowsAHundredPercent()
    {
        documents(3);
        c<QSpinBox>("seFirstDocumentNumber")->setValue(2);
        c<QSpinBox>("seLastDocumentNumber")->setValue(2);
        prompts->files = {path("one")};
        click(page.get(), "btnReadFNArchive");
        QCOMPARE(percent(), QStringLiteral("100%"));
    }

    // Round trip: the register's notifications in a file, read back here byte by byte; then confirmed.
    void notificationArchive()
    {
        // The fixture's storage starts with three notifications; they are kept here to compare
        // against the file and the confirmations.
        const QList<Tambrel::Sim::MarkingNotification> stored = dev->marking.notifications;
        QCOMPARE(stored.size(), 3);
        int confirmedAtDialog = -1;
        // Three minus what is left in the storage gives how many were confirmed when the dialog
        // was asked; 0 shows confirmation waits for the file.
        prompts->onFile = [&] { confirmedAtDialog = 3 - int(dev->marking.notifications.size()); };
        prompts->files = {path("marks")};
        exportNotifications(true);

        // The proposed name here is the serial, the first and the last number, with no prefix.
        QCOMPARE(prompts->requests.at(0).directory, QStringLiteral("9999078900012345_1_3"));
        QCOMPARE(confirmedAtDialog, 0);
        // "marks" had no extension, so the default suffix crpt2 was added.
        const QByteArray file = readFile(path("marks.crpt2"));
        QVERIFY(file.size() > 375);
        // A fixed 40-byte title followed by 26 blanks fills the first 66 bytes.
        QCOMPARE(file.left(66), QByteArray::fromHex("8EE2E7A5E220AE20E0A5A0ABA8A7A0E6A8A820ACA0E0AAA8E0AEA2A0ADADAEA3AE20E2AEA2A0E0A0")
                                    + QByteArray(26, ' '));
        // The program line is padded with blanks to 256 bytes and ends in the file version string.
        QCOMPARE(file.mid(66, 256), ("VENDRA-OBT: Halvek " + GetFileVersionInfoStr().toLatin1()).leftJustified(256, ' '));
        QCOMPARE(file.mid(322, 20), QByteArray("0000000001000123    "));
        QCOMPARE(file.mid(342, 16), QByteArray("9999078900012345"));
        // Header layout as checked: one byte for the FFD version, then first number, last number
        // and count as little-endian 32-bit values, then the CRC, with records starting at 375.
        QCOMPARE(int(file.at(358)), 4);
        QCOMPARE(le32(file, 359), 1u);
        QCOMPARE(le32(file, 363), 3u);
        QCOMPARE(le32(file, 367), 3u);
        // crc32 with a null buffer gives the starting value; the two runs cover everything but the
        // four CRC bytes themselves.
        uLong crc = crc32(0, nullptr, 0);
        crc = crc32(crc, reinterpret_cast<const Bytef *>(file.constData()), 371);
        crc = crc32(crc, reinterpret_cast<const Bytef *>(file.constData()) + 375, uInt(file.size() - 375));
        QCOMPARE(le32(file, 371), quint32(crc));
        // Each record is a 16-bit type, a 16-bit length and the data; the walk must end exactly at
        // the file's end, so no bytes trail.
        int at = 375;
        for (const auto &n : stored) {
            QCOMPARE(le16(file, at), 201);
            QCOMPARE(le16(file, at + 2), int(n.data.size()));
            QCOMPARE(file.mid(at + 4, n.data.size()), n.data);
            at += 4 + int(n.data.size());
        }
        QCOMPARE(at, int(file.size()));

        // Then each confirmed with its checksum, in order.
        QStringList confirms;
        // Confirmations follow the storage order, each carrying the notification's number and its
        // checksum as the simulator computes it.
        for (const QString &line : journalText())
            if (line.endsWith("FNConfirmNotificationRead"))
                confirms.append(line);
        QStringList expected;
        for (const auto &n : stored)
            expected.append(QStringLiteral("NotificationNumber=%1 CheckSum=%2 FNConfirmNotificationRead")
                                .arg(n.number)
                                .arg(Tambrel::Sim::markingNotificationCRC(n.data)));
        QCOMPARE(confirms, expected);
        // Confirmed notifications leave the storage.
        QVERIFY(dev->marking.notifications.isEmpty());
        QCOMPARE(prompts->log.last(), "Information: " + ApplicationTitle() + ": Файл успешно сохранен");
        QCOMPARE(percent(), QStringLiteral("100%"));
    }

    // Without "all": from the first number asked (or the first the storage still holds), that many.
    void partialExport_data()
    {
        // The rows read blocks from the storage's first held notification up to the last one
        // wanted: from 6, two reads 5, 6 and 7, three reads, but exports only 6 and 7.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QList<int>>("exported");
        QTest::addColumn<int>("notificationsRead");
        // The storage holds 5..9.
        QTest::newRow("from 3, five: the three from 5") << "3" << "5" << QList<int>{5, 6, 7} << 3;
        QTest::newRow("from 6, two") << "6" << "2" << QList<int>{6, 7} << 3;
        // No more than the storage holds from the first asked: nothing is read past its last.
        QTest::newRow("more than there are") << "8" << "10" << QList<int>{8, 9} << 5;
        // A count that ends at 0 or below exports nothing, and reads nothing.
        QTest::newRow("from 1, two: all below the storage's first") << "1" << "2" << QList<int>{} << 0;
        QTest::newRow("count 0") << "5" << "0" << QList<int>{} << 0;
        QTest::newRow("negative count") << "5" << "-3" << QList<int>{} << 0;
    }
    // Five stored, 5..9, so what remains afterwards is five minus the number exported.
    void partialExport()
    {
        QFETCH(QString, first);
        QFETCH(QString, count);
        QFETCH(QList<int>, exported);
        QFETCH(int, notificationsRead);
        notifications(5, 9);
        prompts->files = {path("part.bin")};
        ShownErrors errors;
        exportNotifications(false, first, count);
        QCOMPARE(errors.messages, QStringList());
        QList<int> confirmed;
        // The first value written to each confirmation is the notification number, as the journal
        // text in notificationArchive shows.
        for (const Tambrel::JournalEntry &e : Driver().journal())
            if (e.method == "FNConfirmNotificationRead")
                confirmed.append(e.writes.at(0).second.toInt());
        QCOMPARE(confirmed, exported);
        QCOMPARE(dev->marking.notifications.size(), 5 - exported.size());
        // A maximum of 0 would turn the bar into a busy indicator.
        QVERIFY(c<QProgressBar>("Progress")->maximum() > 0); // never left as a busy indicator
        // Each notification here is one block.
        QCOMPARE(this->count("FNReadNotificationBlock"), notificationsRead);
        // Nothing to export: no dialog, no file, an information message and an empty bar.
        if (exported.isEmpty()) {
            QVERIFY(prompts->requests.isEmpty());
            QVERIFY(!QFile::exists(path("part.bin")));
            QCOMPARE(prompts->log.last(), "Information: " + ApplicationTitle() + ": Нет уведомлений для выгрузки");
            QCOMPARE(percent(), QStringLiteral("0%"));
        } else {
            // The header's count, a little-endian value at 367, must match what was exported.
            QCOMPARE(le32(readFile(path("part.bin")), 367), quint32(exported.size()));
            QCOMPARE(prompts->log.last(), "Information: " + ApplicationTitle() + ": Файл успешно сохранен");
            QCOMPARE(percent(), QStringLiteral("100%"));
        }
    }

    // A storage that holds no notification: the export says there is nothing to export, asks for no file and
    // leaves the progress bar empty, not busy.
    void nothingStored_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("all") << true;
        QTest::newRow("from 1, three") << false;
    }
    void nothingStored()
    {
        QFETCH(bool, all);
        // An empty storage, since from is above to.
        notifications(1, 0);
        ShownErrors errors;
        exportNotifications(all, "1", "3");
        QCOMPARE(errors.messages, QStringList());
        QCOMPARE(count("FNBeginReadNotifications"), 1);
        QCOMPARE(count("FNReadNotificationBlock"), 0);
        QCOMPARE(prompts->log, QStringList{"Information: " + ApplicationTitle() + ": Нет уведомлений для выгрузки"});
        QVERIFY(prompts->requests.isEmpty());
        auto *progress = c<QProgressBar>("Progress");
        QCOMPARE(progress->value(), 0);
        QVERIFY(progress->maximum() > 0);
        QCOMPARE(percent(), QStringLiteral("0%"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // A notification the reader refuses (size 0 or beyond 65 535 bytes) stops the reading and is named; a
    // storage that delivers fewer than it counted likewise. What was read is saved (the file's header counts
    // what it holds) and confirmed, and the end is an error that says how many of how many, not a success.
    void fewerThanCountedIsAnError_data()
    {
        // how names which notification breaks and in what way; exported lists the numbers that
        // still reach the file and are confirmed.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<int>>("exported");
        QTest::addColumn<QString>("error");
        QTest::newRow("second empty") << "empty 2" << QList<int>{1}
                                      << "Уведомление 2 не выгружено: размер 0 байт (допустимо от 1 до 65535)\r\n"
                                         "Выгружено уведомлений: 1 из 3.";
        QTest::newRow("third too long") << "long 3" << QList<int>{1, 2}
                                        << "Уведомление 3 не выгружено: размер 65536 байт (допустимо от 1 до 65535)\r\n"
                                           "Выгружено уведомлений: 2 из 3.";
        QTest::newRow("first empty") << "empty 1" << QList<int>{}
                                     << "Уведомление 1 не выгружено: размер 0 байт (допустимо от 1 до 65535)\r\n"
                                        "Выгружено уведомлений: 0 из 3.";
        QTest::newRow("storage ends early") << "ends" << QList<int>{1, 2} << "Выгружено уведомлений: 2 из 3.";
    }
    void fewerThanCountedIsAnError()
    {
        QFETCH(QString, how);
        QFETCH(QList<int>, exported);
        QFETCH(QString, error);
        // One block per notification, so a bad size shows up on that notification's own read.
        dev->marking.blockSize = 0x10000; // every notification in one block
        const QList<Tambrel::Sim::MarkingNotification> stored = dev->marking.notifications;
        QCOMPARE(stored.size(), 3);
        // The digit at the end of the case name picks which notification loses its data: "empty 2"
        // clears the second.
        if (how.startsWith("empty"))
            dev->marking.notifications[how.back().digitValue() - 1].data.clear();
        // 65536 bytes, one more than the allowed maximum of 65535.
        if (how == "long 3")
            dev->marking.notifications[2].data = QByteArray(0x10000, 'L');
        // The first two block reads succeed, the third answers with code 8, so two of the three
        // counted arrive.
        if (how == "ends")
            Driver().injectSequence(Method::FNReadNotificationBlock, {0, 0, 8});
        prompts->files = {path("marks")};
        ShownErrors errors;
        exportNotifications(true);
        QCOMPARE(errors.messages, QStringList{error});
        QVERIFY(!prompts->log.join('\n').contains("Файл успешно сохранен"));
        QCOMPARE(count("FNConfirmNotificationRead"), int(exported.size()));
        QCOMPARE(dev->marking.notifications.size(), 3 - exported.size());
        if (exported.isEmpty()) {
            QVERIFY(prompts->requests.isEmpty());
            QVERIFY(!QFile::exists(path("marks.crpt2")));
        } else {
            const QByteArray file = readFile(path("marks.crpt2"));
            // The header's first, last and count describe what the file holds, not what was
            // counted.
            QCOMPARE(le32(file, 359), quint32(exported.first()));
            QCOMPARE(le32(file, 363), quint32(exported.last()));
            QCOMPARE(le32(file, 367), quint32(exported.size()));
            int at = 375;
            for (int number : exported) {
                const QByteArray &data = stored.at(number - 1).data;
                QCOMPARE(le16(file, at + 2), int(data.size()));
                QCOMPARE(file.mid(at + 4, data.size()), data);
                at += 4 + int(data.size());
            }
            QCOMPARE(at, int(file.size()));
        }
        QVERIFY(buttonsEnabled(page.get()));
    }

    // The proposed name keeps the serial number's characters but never leaves the chosen folder.
    void proposedNameStaysInTheFolder_data()
    {
        // Blanks are trimmed; slashes, backslashes, colons and control characters become '_'. Dots
        // stay, except a name of dots alone: ".." gives "__", then "_5_9".
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("name");
        QTest::newRow("digits") << " 9999078900012345 " << "9999078900012345_5_9";
        QTest::newRow("up and out") << "../../etc/x" << ".._.._etc_x_5_9";
        QTest::newRow("absolute") << "/tmp/x" << "_tmp_x_5_9";
        QTest::newRow("windows") << "..\\C:x" << ".._C_x_5_9";
        QTest::newRow("dots alone") << ".." << "___5_9";
        QTest::newRow("control") << QStringLiteral("A\tB") << "A_B_5_9";
    }
    void proposedNameStaysInTheFolder()
    {
        QFETCH(QString, serial);
        QFETCH(QString, name);
        QCOMPARE(TfmFNArchive::ProposedNotificationFileName(serial, 5, 9), name);
        QVERIFY(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
        // From the register: what the dialog proposes.
        dev->fn.serial = serial;
        notifications(5, 9);
        exportNotifications(true);
        QCOMPARE(prompts->requests.value(0).directory, name);
    }

    // Nothing is confirmed unless the whole file was written.
    void nothingConfirmedWithoutTheFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("error");
        // The crc case's message names notification 2, the one whose data is altered below.
        QTest::newRow("bad checksum") << "crc" << "Уведомление 2: неверная контрольная сумма";
        QTest::newRow("file not written") << "write" << "";
        QTest::newRow("dialog cancelled") << "cancel" << "";
        QTest::newRow("stopped while reading") << "stop" << "";
        QTest::newRow("storage fails") << "fail" << "";
        QTest::newRow("reading refused") << "begin" << "";
    }
    void nothingConfirmedWithoutTheFile()
    {
        QFETCH(QString, how);
        QFETCH(QString, error);
        ShownErrors errors;
        if (how == "crc")
            dev->marking.notifications[1].data[10] ^= 0x55;
        if (how == "write")
            prompts->files = {path("no such folder/marks")};
        else if (how != "cancel")
            prompts->files = {path("marks")};
        if (how == "stop")
            stopWhenRunning();
        if (how == "fail")
            Driver().injectSequence(Method::FNReadNotificationBlock, {0, 0, 0x03});
        // The count is fetched first so the driver holds an earlier answer, and the label is
        // preset to an earlier export's end; a refused begin must reset it to 0%.
        if (how == "begin") {
            // The driver still holds the count of an earlier answer, the label an earlier export's end.
            click(page.get(), "btnGetNotificationCount");
            Driver().injectResult(Method::FNBeginReadNotifications, 0x03);
            c<QLabel>("lblPercent")->setText(QStringLiteral("100%"));
        }
        // Collect the result text and the status notes shown during the export, as checked below.
        StatusPanel panel;
        StatusNotes status;
        exportNotifications(true);
        // The note that the user stopped the page appears only in the stop case.
        QCOMPARE(status.notes.contains(QStringLiteral("Работа на странице \"Архив ФН\" прервана пользователем")), how == "stop");
        if (how == "write")
            QVERIFY(errors.messages.value(0).startsWith("Не удалось записать файл"));
        else
            QCOMPARE(errors.messages.value(0), error);
        // Whatever the cause, nothing is confirmed, the storage keeps its three and no file
        // remains.
        QCOMPARE(count("FNConfirmNotificationRead"), 0);
        QCOMPARE(dev->marking.notifications.size(), 3);
        QVERIFY(!QFile::exists(path("marks.crpt2")));
        if (how == "fail" || how == "begin")
            QCOMPARE(panel.result, QStringLiteral("(3) Ошибка ФН"));
        if (how == "begin") {
            QCOMPARE(count("FNReadNotificationBlock"), 0);
            QCOMPARE(percent(), QStringLiteral("0%"));
        }
        QVERIFY(buttonsEnabled(page.get()));
    }

    // A confirmation the storage refuses ends the export with its code: the file stays, the notifications
    // after it are neither confirmed nor reported saved.
    void failedConfirmationIsNoSuccess()
    {
        // The first confirmation succeeds, the second answers with code 3.
        prompts->files = {path("marks")};
        Driver().injectSequence(Method::FNConfirmNotificationRead, {0, 0x03});
        StatusPanel panel;
        exportNotifications(true);
        QVERIFY(!prompts->log.join('\n').contains("Файл успешно сохранен"));
        // The third is never asked; one notification left the storage, two remain, and the written
        // file stays.
        QCOMPARE(count("FNConfirmNotificationRead"), 2);
        QCOMPARE(dev->marking.notifications.size(), 2);
        QCOMPARE(panel.result, QStringLiteral("(3) Ошибка ФН"));
        QVERIFY(QFile::exists(path("marks.crpt2")));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // The archive's header carries the FFD version from the table where the register's model keeps it.
    void ffdVersionFromTheModelsTable_data()
    {
        // Each row's model reads the FFD version from a different table field; the fields get
        // distinct values 1, 2 and 3 below, so the header byte shows which one was read.
        QTest::addColumn<int>("modelId");
        QTest::addColumn<int>("version");
        QTest::newRow("model 19: table 10, field 4") << 19 << 1;
        QTest::newRow("second family: table 10, field 29") << 45 << 2;
        QTest::newRow("model 38 (second family): table 10, field 29") << 38 << 2;
        QTest::newRow("model 37: table 17, field 17") << 37 << 3;
        QTest::newRow("first family: table 17, field 17") << 14 << 3;
    }
    void ffdVersionFromTheModelsTable()
    {
        QFETCH(int, modelId);
        QFETCH(int, version);
        // A register keeps a reference to its model.
        static QList<std::shared_ptr<Tambrel::Sim::ModelDef>> models;
        auto model = std::make_shared<Tambrel::Sim::ModelDef>(Tambrel::Sim::newGenerationModel());
        model->id = modelId;
        for (auto &param : model->params)
            if (param.number == 32) // the model's number as the driver reads it
                param.value = modelId;
        models.append(model);
        // The new device takes the place of dev for the rest of this case.
        dev = Tambrel::Sim::SimWorld::instance().placeSerial(1, 6, std::make_shared<Tambrel::Sim::SimDevice>(*model));
        dev->setTableValue(10, 1, 4, 1);
        dev->setTableValue(10, 1, 29, 2);
        dev->setTableValue(17, 1, 17, 3);
        notifications(1, 2);
        prompts->files = {path("marks")};
        exportNotifications(true);
        const QByteArray file = readFile(path("marks.crpt2"));
        QVERIFY(file.size() > 358);
        QCOMPARE(int(file.at(358)), version);
    }

    // A typed extension is kept, though the dialog still proposes crpt2 as default suffix.
    void suffixOnlyWhenMissing()
    {
        prompts->files = {path("marks.dat")};
        exportNotifications(true);
        QVERIFY(QFile::exists(path("marks.dat")));
        QCOMPARE(prompts->requests.at(0).defaultSuffix, QStringLiteral("crpt2"));
    }

    // The stop is armed when the file is asked for, so it fires during the confirmations; only the
    // stop note shows, no error.
    void stopWhileConfirming()
    {
        ShownErrors errors;
        prompts->files = {path("marks")};
        prompts->onFile = [this] { stopWhenRunning(); };
        StatusNotes status;
        exportNotifications(true);
        QVERIFY(errors.messages.isEmpty());
        QCOMPARE(status.notes, QStringList{"Работа на странице \"Архив ФН\" прервана пользователем"});
        // The file stays; what was confirmed before the stop stays confirmed.
        QVERIFY(QFile::exists(path("marks.crpt2")));
        QCOMPARE(count("FNConfirmNotificationRead"), 2);
        QCOMPARE(dev->marking.notifications.size(), 1);
    }

    // The progress of a second export starts from nothing: when the file is asked for, the notifications
    // are read and none confirmed yet, half the way.
    void secondExportStartsAfresh()
    {
        // The first export takes the fixture's three; the second takes 4 and 5. Both dialogs must
        // see 50%, and the count of two covers only the second export, since its journal was
        // cleared first.
        QStringList atDialog;
        prompts->onFile = [&] { atDialog.append(percent()); };
        prompts->files = {path("first"), path("second")};
        exportNotifications(true);
        notifications(4, 5);
        exportNotifications(true);
        QCOMPARE(atDialog, (QStringList{"50%", "50%"}));
        QCOMPARE(count("FNConfirmNotificationRead"), 2);
        QCOMPARE(percent(), QStringLiteral("100%"));
    }

    // Fetching the count fills the first number 5 and the count 3 for a storage holding 5..7, and
    // ticks "all", which disables both edits until it is cleared.
    void countAndForm()
    {
        // The page's starting values.
        QCOMPARE(c<QSpinBox>("seFirstDocumentNumber")->value(), 1);
        QCOMPARE(c<QSpinBox>("seLastDocumentNumber")->value(), 1);
        QVERIFY(!c<QCheckBox>("chkIncludeMarkingOnly")->isChecked());
        notifications(5, 7);
        click(page.get(), "btnGetNotificationCount");
        QCOMPARE(c<QLineEdit>("edtFirstNotification")->text(), QStringLiteral("5"));
        QCOMPARE(c<QLineEdit>("edtNotificationCount")->text(), QStringLiteral("3"));
        auto *all = c<QCheckBox>("chkDownloadAll");
        QVERIFY(all->isChecked());
        QVERIFY(!c<QLineEdit>("edtFirstNotification")->isEnabled());
        QVERIFY(!c<QLineEdit>("edtNotificationCount")->isEnabled());
        all->setChecked(false);
        QVERIFY(c<QLineEdit>("edtFirstNotification")->isEnabled());
        QVERIFY(c<QLineEdit>("edtNotificationCount")->isEnabled());
        // A refused request leaves the edits as they were (no values of an earlier answer).
        c<QLineEdit>("edtFirstNotification")->setText("7");
        c<QLineEdit>("edtNotificationCount")->setText("8");
        Driver().injectResult(Method::FNBeginReadNotifications, 3);
        click(page.get(), "btnGetNotificationCount");
        QCOMPARE(c<QLineEdit>("edtFirstNotification")->text(), QStringLiteral("7"));
        QCOMPARE(c<QLineEdit>("edtNotificationCount")->text(), QStringLiteral("8"));
    }
};

QTEST_MAIN(tst_fmuFNArchive)
#include "tst_fmuFNArchive.moc"
