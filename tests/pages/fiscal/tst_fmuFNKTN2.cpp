// The marking-code checks page driven through its controls on the simulated register: the property writes
// before each call (the code with its separators, the quantity TLV of goods sold by measure), the report
// lines of a recognition, a check, accepting and the status queries, the notification read block by block
// with its checksum and confirmed, the separator typed and pasted, and the failures.
#include "MemoLines.h"
#include "PageTestSupport.h"
#include "Notifications.h"
#include "fmuFNKTN2.h"
#include "sim/SimDevice.h"
#include "sim/SimHandlers.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;

namespace {

// Character 29 (0x1D), the ASCII group separator. The page shows it as "<0x1D>" in its memos and
// sends it raw to the driver.
const QString GS(QChar(29));
// The page's sample code as it goes to the driver: one line, separators in place of "<0x1D>".
const QString kSample = "0104601234567893215Rt9kJxy2Lbc" + GS + "91EE10" + GS
                        + "92Ab3dEf7hIj1kLm5nOp9qRs2tUv6wXy0zAb4cDe8fGh==";

// Indents a text by two spaces and wraps it in double quotes, the form the page gives each flag's
// description, e.g. q("x") gives `  "x"`.
QString q(const QString &text) { return QStringLiteral("  \"") + text + QLatin1Char('"'); }

// What the page writes for a check that the register's server confirmed (bits 0 to 3 set).
const QStringList kConfirmedLines = {
    q("код маркировки проверен"),
    q("результат проверки КП КМ положительный"),
    q("проверка статуса ОИСМ выполнена"),
    q("от ОИСМ получены сведения, что планируемый статус товара корректен"),
    q("результат проверки КП КМ и статуса товара сформирован ККТ, работающей в режиме передачи данных"),
};

// The lines of the storage's own check of a KM-44 code, positive.
const QStringList kLocalLines = {
    "Статус локальной проверки    : 3",
    q("код маркировки проверен фискальным накопителем с использованием ключа проверки КП"),
    q("результат проверки КП КМ фискальным накопителем с использованием ключа проверки КП положительный"),
    "Результат локальной проверки : 0, КМ проверен в ФН",
    "Распознанный тип КМ          : 4, КМ со значением кода проверки длиной 44 символа, подлежащим проверке в ФН",
};

} // namespace

// Each case runs on a freshly opened page, and the fixture's page and dev serve as the page under
// test and the simulated register. Cases set the register's marking and storage state before
// clicking, then compare the driver journal, the memResult lines and the register's state
// afterwards.
class tst_fmuFNKTN2 : public QObject, public PageFixture<TfmFNKTN2>
{
    Q_OBJECT

private:
    // Finds a child control of the page by type and object name. The name must be spelled as the
    // page spells it, e.g. "btnFNAcceptMakringCode".
    template<class T>
    T *c(const char *name) { return control<T>(page.get(), name); }
    // The memResult memo split into lines. After a refused command it is empty and compares equal
    // to an empty QStringList.
    QStringList result() { return memoLines(page.get(), "memResult"); }
    // Puts the text in the memo as a user would see it, "<0x1D>" markers and line breaks included,
    // so the page's own conversion to the sent code is exercised.
    void setCode(const QString &text) { c<QPlainTextEdit>("memBarcode")->setPlainText(text); }

private Q_SLOTS:
    // Documents and notifications the register made stay unsent, as these cases need them.
    void initTestCase() { TestEnvironment::keepDocumentsUnsent(); }
    // Each case starts from the first status (piece sold, no measure or quantity tags) and an
    // empty journal.
    void init()
    {
        // Opening the page may itself call the driver, so the journal is cleared after it and
        // holds only the calls the case makes.
        openPage();
        c<QComboBox>("cbItemStatus")->setCurrentIndex(0);
        Driver().clearJournal();
    }
    // Closes the page so the next case opens a new one with default fields.
    void cleanup() { closePage(); }

    // A page built here rather than the fixture's shows the state before init picks a status. That
    // state is no status (-1), 24 measure units, ASCII input, quantity 1, and the separate-code
    // box disabled while the OSU box is unchecked. It also holds a sample code broken across lines
    // after the "92".
    void defaults()
    {
        TfmFNKTN2 fresh;
        QCOMPARE(control<QComboBox>(&fresh, "cbItemStatus")->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(&fresh, "cbMeasureUnit")->count(), 24);
        QVERIFY(control<QRadioButton>(&fresh, "rbASCII")->isChecked());
        QVERIFY(!control<QCheckBox>(&fresh, "chkSeparateKT")->isEnabled());
        QVERIFY(control<QPlainTextEdit>(&fresh, "memBarcode")->toPlainText().contains("<0x1D>91EE10<0x1D>92\n"));
        QCOMPARE(control<QLineEdit>(&fresh, "edtQuantity")->text(), QStringLiteral("1"));
    }

    // Each row gives the typed memo, the HEX/ASCII choice, the OSU and separate-code boxes, the
    // expected journal (property writes followed by the method name) and the expected memResult
    // lines.
    void recognition_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<bool>("osu");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QStringList>("lines");
        // The second separator is written in lowercase and the line ends after "92". The expected
        // BarCode is kSample, with a raw separator in both places and no line break, so the marker
        // is matched in either case and the break is dropped.
        const QString sampleMemo = "0104601234567893215Rt9kJxy2Lbc<0x1D>91EE10<0x1d>92\n"
                                   "Ab3dEf7hIj1kLm5nOp9qRs2tUv6wXy0zAb4cDe8fGh==";
        // A KM-44 code: one BarCode write, and the storage's local check lines follow the
        // recognised type.
        QTest::newRow("marking code") << sampleMemo << false << false << false
                                      << QStringList{"MCOSUSign=false BarCode=" + kSample + " FNSendItemBarcode"}
                                      << QStringList{"Распознанный тип КТ: Код GS1 Data Matrix: КМ-44"} + kLocalLines;
        // Optional marking: only the GTIN goes out when one can be taken from the code.
        QTest::newRow("OSU, GTIN taken") << sampleMemo << false << true << true
                                         << QStringList{"MCOSUSign=true BarCode=" + kSample
                                                        + " BarCode=04601234567893 FNSendItemBarcode"}
                                         << QStringList{"Распознанный тип КТ: ОСУ GTIN ITF14"};
        // An EAN-13 holds no "01" group to take a GTIN from, so even with separation asked only
        // the one BarCode write goes out.
        QTest::newRow("OSU, no GTIN in the code") << "4006381333931" << false << true << true
                                                  << QStringList{"MCOSUSign=true BarCode=4006381333931 FNSendItemBarcode"}
                                                  << QStringList{"Распознанный тип КТ: ОСУ EAN-13"};
        // Without separation the OSU sign alone changes: the full code goes as in the first row
        // and the same local lines come back.
        QTest::newRow("OSU without taking the GTIN") << sampleMemo << false << true << false
                                                     << QStringList{"MCOSUSign=true BarCode=" + kSample + " FNSendItemBarcode"}
                                                     << QStringList{"Распознанный тип КТ: Код GS1 Data Matrix: КМ-44"}
                                                            + kLocalLines;
        // HEX: the text goes as it is, its line breaks removed.
        QTest::newRow("hex") << "34 30 30 36 33 38 31\n33 33 33 39 33 31" << true << false << false
                             << QStringList{"MCOSUSign=false BarcodeHex=34 30 30 36 33 38 3133 33 33 39 33 31 FNSendItemBarcode"}
                             << QStringList{"Распознанный тип КТ: Код EAN-13, UPC-A"};
    }
    // Sets every control from the row before the click, so leftover state from another row cannot
    // decide the outcome.
    void recognition()
    {
        // The row "OSU, GTIN taken" expects a second BarCode write of 04601234567893. These are
        // the 14 digits after the leading "01" of the sample.
        QFETCH(QString, memo);
        QFETCH(bool, hex);
        QFETCH(bool, osu);
        QFETCH(bool, separate);
        QFETCH(QStringList, journal);
        QFETCH(QStringList, lines);
        setCode(memo);
        c<QRadioButton>(hex ? "rbHEX" : "rbASCII")->setChecked(true);
        c<QCheckBox>("chkOSUSign")->setChecked(osu);
        c<QCheckBox>("chkSeparateKT")->setChecked(separate);
        // Created before the click, its result holds the status the page reports for this call.
        // Here it must be the no-error status.
        StatusPanel panel;
        click(page.get(), "btnFNSendItemBarcode");
        QCOMPARE(journalText(), journal);
        QCOMPARE(result(), lines);
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
    }

    // itemStatus is the combo's index and the sent ItemStatus is one more (0 gives 1, 1 gives 2, 3
    // gives 4). TLVDataHex is written empty first. The tags are then built one by one with
    // GetTagAsTLV, and their joined hex is written just before the check.
    void checkByStorageAndServer_data()
    {
        QTest::addColumn<int>("itemStatus");
        QTest::addColumn<bool>("divisional");
        QTest::addColumn<QStringList>("journal");
        // The common tail of every row: the OSU-check flag, the code, then the check method.
        const QString send = "MCCheckWithOSU=false BarCode=" + kSample + " FNCheckItemBarcode";
        // A piece-sold status builds no tags, so TLVDataHex stays empty when the check is sent.
        QTest::newRow("piece sold: no quantity") << 0 << false << QStringList{"ItemStatus=1 TLVDataHex= " + send};
        // Measure 11 (kg), quantity 0.5: tags 2108 and 1023 (FVLN: point position 1, digits 5).
        QTest::newRow("by measure") << 1 << false
                                    << QStringList{
                                           "ItemStatus=2 TLVDataHex= TagNumber=2108 TagType=0 TagValueInt=11 GetTagAsTLV",
                                           "TagNumber=1023 TagType=11 TagValueFVLND=0.5 GetTagAsTLV",
                                           "TLVDataHex=3C0801000BFF0302000105 " + send,
                                       };
        // A fraction: quantity 1 and the structured tag 1291 with numerator 1 and denominator 3.
        QTest::newRow("part returned, fraction") << 3 << true
                                                 << QStringList{
                                                        "ItemStatus=4 TLVDataHex= TagNumber=2108 TagType=0 TagValueInt=11 GetTagAsTLV",
                                                        "TagNumber=1023 TagType=11 TagValueFVLND=1 GetTagAsTLV",
                                                        "TagNumber=1291 TagType=8 FNBeginSTLVTag",
                                                        "TagNumber=1293 TagType=3 TagValueVLN=1 FNAddTag",
                                                        "TagNumber=1294 TagType=3 TagValueVLN=3 FNAddTag",
                                                        "TagNumber=1291 TagType=8 GetTagAsTLV",
                                                        "TLVDataHex=3C0801000BFF03020000010B050A000D0501000" "10E05010003 " + send,
                                                    };
    }
    // The same measure, quantity and fraction fields are filled for every row; only the row's
    // status and the fraction box decide which of them are sent.
    void checkByStorageAndServer()
    {
        QFETCH(int, itemStatus);
        QFETCH(bool, divisional);
        QFETCH(QStringList, journal);
        c<QComboBox>("cbItemStatus")->setCurrentIndex(itemStatus);
        c<QComboBox>("cbMeasureUnit")->setCurrentIndex(2); // 11. Килограмм
        // Typed with the locale's decimal point so "0.5" parses as a number under any system
        // locale.
        c<QLineEdit>("edtQuantity")->setText(QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("5"));
        c<QCheckBox>("chkDivisionalQuantity")->setChecked(divisional);
        // Numerator 1 and denominator 3 go out only in the divisional row. There the quantity tag
        // carries 1 instead of the typed 0.5.
        c<QLineEdit>("edtNumerator")->setText(QStringLiteral("1"));
        c<QLineEdit>("edtDenominator")->setText(QStringLiteral("3"));
        click(page.get(), "btnFNCheckItemBarcode");
        QCOMPARE(journalText(), journal);
        // A full check shows the local lines first, then the storage's answer code 0, the result
        // 15 with its four confirmed flags, and the server's TLV in hex.
        const QStringList expected = kLocalLines
                                     + QStringList{"Код ответа ФН на команду онлайн-проверки: 0, Ошибок нет",
                                                   "Результат проверки КМ        : 15"}
                                     + kConfirmedLines
                                     + QStringList{"Реквизиты ответа сервера     : 3A0801000F3D08010001"};
        QCOMPARE(result(), expected);
        // After the check the register holds the code as pending until it is accepted or declined,
        // with the status it was checked for (index 3 gives 4).
        QVERIFY(dev->marking.pending);
        QCOMPARE(dev->marking.pendingItemStatus, itemStatus + 1);
    }

    // online false means the server never answers, and the storage reports 255. online true with
    // answerError 5 gives code 32 and a reason line. In that row the text after "32, " is expected
    // empty.
    void checkWithoutAnswer_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("answerError");
        QTest::addColumn<QStringList>("serverLines");
        QTest::newRow("no answer") << false << 0
                                   << QStringList{"Код ответа ФН на команду онлайн-проверки: 255, Сервер не ответил в "
                                                  "течение таймаута или онлайн-проверка не выполнялась"};
        QTest::newRow("answer with a bad CRC") << true << 5
                                               << QStringList{"Код ответа ФН на команду онлайн-проверки: 32, ",
                                                              "Причина ошибки             : 5, Неверный CRC блока данных"};
    }
    // The local check runs before the server's, so its lines come first even when the server part
    // fails.
    void checkWithoutAnswer()
    {
        QFETCH(bool, online);
        QFETCH(int, answerError);
        QFETCH(QStringList, serverLines);
        dev->marking.serverOnline = online;
        dev->marking.serverAnswerError = answerError;
        click(page.get(), "btnFNCheckItemBarcode");
        QCOMPARE(result(), kLocalLines + serverLines);
    }

    // Accepting the code just checked keeps its result in the storage; then nothing waits any more.
    void acceptAndDecline()
    {
        // A check must come first: accepting needs a pending code.
        click(page.get(), "btnFNCheckItemBarcode");
        click(page.get(), "btnFNAcceptMakringCode");
        // Accepting shows the saved result and its flags but not the local lines of the check.
        QCOMPARE(result(), QStringList{"Сохраненный результат проверки КМ: 15"} + kConfirmedLines);
        // The saved code is kSample's bytes, separators included; every character of the sample is
        // ASCII, so Latin-1 keeps it as sent.
        QCOMPARE(dev->marking.savedCodes, QList<QByteArray>{kSample.toLatin1()});

        // Once the code is accepted nothing is pending, so a decline is refused with the storage
        // state error (2). The memo is emptied and the buttons come back.
        StatusPanel panel;
        click(page.get(), "btnFNDeclineMarkingCode");
        QCOMPARE(result(), QStringList());
        QCOMPARE(panel.result, QStringLiteral("(2) Неверное состояние ФН"));
        QVERIFY(buttonsEnabled(page.get()));

        // Clearing the buffer removes the saved check results from the register.
        click(page.get(), "btnFNMarkingClearBuffer");
        QVERIFY(dev->marking.savedCodes.isEmpty());
    }

    void statusQueries()
    {
        // An 85% fill shows as class 2 ("80 to 90%") in the work status and as the plain 85% in
        // the exchange status below.
        dev->fn.markingFillPercentage = 85;
        // Checking and accepting one code makes the saved-results and included-codes counts 1. The
        // three queued notifications come from the simulator as it starts.
        click(page.get(), "btnFNCheckItemBarcode");
        click(page.get(), "btnFNAcceptMakringCode");
        click(page.get(), "btnFNGetMarkingCodeWorkStatus");
        QCOMPARE(result(), (QStringList{
                               "Состояние проверки КМ               : 1, нет КМ на проверке",
                               "Сост. по форм. уведомления          : 1, начато формирование уведомления о реализации",
                               "Флаги разрешения команд работы с КМ : 15",
                               "Кол-во сохр. результатов проверки КМ: 1",
                               "Кол-во КМ, вкл. в уведомление о реализации: 1",
                               "Заполнение области хранения уведомлений   : 2, от 80 до 90%",
                               "Количество уведомлений в очереди: 3",
                           }));
        // A refused status shows nothing of the answer before (here and in the exchange status below).
        Driver().injectResult(Method::FNGetMarkingCodeWorkStatus, 0x33);
        // The refused query must empty the memo rather than leave the previous answer standing.
        click(page.get(), "btnFNGetMarkingCodeWorkStatus");
        QCOMPARE(result(), QStringList());

        click(page.get(), "btnFNGetKMServerExchangeStatus");
        // The date line is expected in the same DateTimeToStr form the page uses for the first
        // queued notification.
        const auto &first = dev->marking.notifications.constFirst();
        const QStringList exchange = {
            QStringLiteral("Состояние передачи уведомлений   : 2, ожидание квитанции на уведомление"),
            QStringLiteral("Количество уведомлений в очереди : 3"),
            QStringLiteral("Номер текущего уведомления       : 1"),
            QStringLiteral("Дата и время текущего уведомления: ") + DateTimeToStr(first.dateTime),
            QStringLiteral("Заполн. обл. хранения уведомлений  : 85%"),
        };
        QCOMPARE(result(), exchange);
        Driver().injectResult(Method::FNGetKMServerExchangeStatus, 0x33);
        click(page.get(), "btnFNGetKMServerExchangeStatus");
        QCOMPARE(result(), QStringList());
        // With the queue empty the fourth line (index 3) reports that every notification is
        // acknowledged instead of a date.
        dev->marking.notifications.clear();
        click(page.get(), "btnFNGetKMServerExchangeStatus");
        QCOMPARE(result().at(3), QStringLiteral("Дата и время текущего уведомления: на все уведомления получена квитанция"));
        // Clearing the check results leaves nothing of the query before on the page.
        click(page.get(), "btnFNMarkingClearBuffer");
        QCOMPARE(result(), QStringList());
    }

    // A notification read block by block, its checksum computed without its own two bytes, confirmed with it.
    void readAndConfirmNotification()
    {
        // With the 100-byte blocks readOneBlock also shows, the 264 bytes take 100 + 100 + 64,
        // hence the three block reads expected below.
        const QByteArray second = dev->marking.notifications.at(1).data; // 264 bytes: three blocks
        click(page.get(), "btnFNBeginReadNotifications");
        QCOMPARE(result(), (QStringList{"Количество уведомлений    : 3", "Номер первого уведомления : 1",
                                        "Размер первого уведомления: "
                                            + QString::number(dev->marking.notifications.at(0).data.size())}));
        // Reading the whole first notification moves on to the second. The journal is cleared
        // after it so methods() sees only the second read.
        click(page.get(), "btnReadNotification"); // the first
        Driver().clearJournal();
        click(page.get(), "btnReadNotification");
        QCOMPARE(methods(), QStringList(3, QStringLiteral("FNReadNotificationBlock")));
        // The page's checksum must agree with the simulator's over the same bytes. The
        // confirmation carries this value, and the register checks it.
        const quint16 crc = Tambrel::Sim::markingNotificationCRC(second);
        QCOMPARE(NotificationCRC(second), crc);
        // The report holds the number, the checksum in decimal, and the data as space-separated
        // uppercase hex.
        QCOMPARE(result(), (QStringList{"Уведомление: 2", "CRC: " + QString::number(crc), "Данные:",
                                        QString::fromLatin1(second.toHex(' ').toUpper())}));
        // A successful read fills the confirmation fields with the notification's number and
        // checksum.
        QCOMPARE(c<QLineEdit>("edtNotificationNumber")->text(), QStringLiteral("2"));
        QCOMPARE(c<QLineEdit>("edtCheckSum")->text(), QString::number(crc));

        Driver().clearJournal();
        // Confirming sends exactly those two fields. The register drops notification 2, so two
        // remain and number 3 moves to index 1.
        click(page.get(), "btnFNConfirmNotificationRead");
        QCOMPARE(journalText(),
                 QStringList{"NotificationNumber=2 CheckSum=" + QString::number(crc) + " FNConfirmNotificationRead"});
        QCOMPARE(result(), QStringList()); // the confirmation answers nothing: the notification's lines go
        QCOMPARE(dev->marking.notifications.size(), 2);
        QCOMPARE(dev->marking.notifications.at(1).number, 3);
    }

    // A single block read shows the current notification's number, offset and size, and the first
    // 100 bytes from offset 0.
    void readOneBlock()
    {
        click(page.get(), "btnFNBeginReadNotifications");
        click(page.get(), "btnFNReadNotificationBlock");
        const QByteArray first = dev->marking.notifications.at(0).data;
        QCOMPARE(result(), (QStringList{"Номер текущего уведомления   : 1", "Смещение текущего уведомления: 0",
                                        "Размер текущего уведомления  : " + QString::number(first.size()),
                                        "Блок данных                  : ",
                                        QString::fromLatin1(first.left(100).toHex(' ').toUpper())}));
        // Each command shows its own answer only, and a refused one nothing of the answer before.
        click(page.get(), "btnFNBeginReadNotifications");
        QCOMPARE(result(), (QStringList{"Количество уведомлений    : 3", "Номер первого уведомления : 1",
                                        "Размер первого уведомления: " + QString::number(first.size())}));
        // A refused begin empties the memo rather than leaving the answer of the begin before it.
        Driver().injectResult(Method::FNBeginReadNotifications, 0x33);
        click(page.get(), "btnFNBeginReadNotifications");
        QCOMPARE(result(), QStringList());
        // Beginning again restores a valid reading state, so the injected block-read failure is
        // the only cause of the empty memo.
        click(page.get(), "btnFNBeginReadNotifications");
        Driver().injectResult(Method::FNReadNotificationBlock, 0x33);
        click(page.get(), "btnFNReadNotificationBlock");
        QCOMPARE(result(), QStringList());
    }

    // A read that delivers no notification writes so, and leaves the confirmation fields alone.
    void readNotificationFails_data()
    {
        // blocksBefore is the number of single blocks read first. -1 means begin and then empty
        // the queue; -2 means reading is never begun. fault is a status injected for the next
        // block read, 0 for none.
        QTest::addColumn<int>("blocksBefore");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QStringList>("lines");
        const QStringList failed{"Уведомление не прочитано: нет уведомления или чтение начато не с его начала"};
        QTest::newRow("first block in the middle") << 1 << 0 << failed;
        QTest::newRow("no more notifications") << -1 << 0 << failed;
        QTest::newRow("reading not begun") << -2 << 0 << QStringList();
        QTest::newRow("the storage fails") << 0 << 3 << QStringList();
    }
    void readNotificationFails()
    {
        QFETCH(int, blocksBefore);
        QFETCH(int, fault);
        QFETCH(QStringList, lines);
        // With 10-byte blocks a single block read leaves the reader in the middle of the first
        // notification.
        dev->marking.blockSize = 10;
        if (blocksBefore != -2)
            click(page.get(), "btnFNBeginReadNotifications");
        if (blocksBefore == -1)
            dev->marking.notifications.clear();
        for (int i = 0; i < blocksBefore; ++i)
            click(page.get(), "btnFNReadNotificationBlock");
        // Only a nonzero fault is injected; rows with 0 let the register answer normally.
        if (fault)
            Driver().injectResult(Method::FNReadNotificationBlock, fault);
        StatusPanel panel;
        // The status panel exists before the click so the failure's status is caught. The
        // confirmation fields must keep the "1" they hold after opening.
        click(page.get(), "btnReadNotification");
        QCOMPARE(result(), lines);
        QCOMPARE(c<QLineEdit>("edtNotificationNumber")->text(), QStringLiteral("1"));
        QCOMPARE(c<QLineEdit>("edtCheckSum")->text(), QStringLiteral("1"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // The reader the notification archive uses takes a notification whole or refuses it with the reason: a
    // first block that is not its beginning, or a later block of another number, size or place. The register
    // is changed between two blocks, where the archive lets the window's messages run.
    void blocksOfOneNotification_data()
    {
        // change names what the hook alters in the register between blocks, and reason is the
        // expected refusal text; an empty reason means a whole read.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        const QString broken = QStringLiteral("его блоки не составляют одно уведомление");
        QTest::newRow("none") << "" << "";
        QTest::newRow("first block in the middle") << "start" << "чтение начато не с начала уведомления";
        QTest::newRow("another number") << "number" << broken;
        QTest::newRow("another size") << "size" << broken;
        QTest::newRow("empty") << "empty" << "размер 0 байт (допустимо от 1 до 65535)";
        QTest::newRow("a block skipped") << "skip" << broken;
        QTest::newRow("an empty block") << "empty block" << broken;
        QTest::newRow("the largest size") << "largest" << "";
    }
    // ReadNotification fills number and data, puts the refusal text in why, and calls the hook
    // before each block. The copy first is taken before any change, so number must equal its
    // number even when a later block is altered.
    void blocksOfOneNotification()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        Tambrel::Sim::MarkingState &m = dev->marking;
        m.blockSize = 10;
        // 0xFFFF (65535) bytes is the top of the allowed size range. A repeating A..Z pattern
        // makes a block placed wrongly visible. With 4096-byte blocks the read takes 16 blocks,
        // the last one 4095 bytes.
        if (change == "largest") {
            QByteArray largest(0xFFFF, '\0');
            for (int i = 0; i < largest.size(); ++i)
                largest[i] = char('A' + i % 26);
            m.notifications.first().data = largest;
            m.blockSize = 0x1000;
        }
        const Tambrel::Sim::MarkingNotification first = m.notifications.first();
        // With 10-byte blocks more than 30 bytes means at least four blocks, so a change made
        // before block 2 happens well before the end.
        QVERIFY(first.data.size() > 30);
        click(page.get(), "btnFNBeginReadNotifications");
        int blocks = 0;
        // Counts the blocks. Before block 1 it can move the start to offset 5 or empty the
        // notification, and "empty block" makes block 2 zero bytes long. Before block 2 it can
        // change the number, grow the size by one byte, or skip 10 bytes.
        const auto beforeBlock = [&] {
            ++blocks;
            if (blocks == 1 && change == "start")
                m.readOffset = 5;
            if (blocks == 1 && change == "empty")
                m.notifications.first().data.clear();
            if (change == "empty block")
                m.blockSize = blocks == 2 ? 0 : 10;
            if (blocks != 2)
                return;
            if (change == "number")
                m.notifications.first().number += 100;
            else if (change == "size")
                m.notifications.first().data.append('\0');
            else if (change == "skip")
                m.readOffset += 10;
        };
        int number = 0;
        // Prefilled with other bytes so a whole read must replace the buffer's contents, not
        // append to them.
        QByteArray data("the notification read before"); // the archive reads them all into one buffer
        QString why;
        const TfmFNKTN2::TNotificationRead read = TfmFNKTN2::ReadNotification(number, data, &why, beforeBlock);
        QCOMPARE(why, reason);
        // Read and an empty reason go together, Refused and a reason together; data is compared
        // only on a whole read.
        QCOMPARE(read, reason.isEmpty() ? TfmFNKTN2::TNotificationRead::Read : TfmFNKTN2::TNotificationRead::Refused);
        QCOMPARE(number, first.number);
        if (reason.isEmpty())
            QCOMPARE(data, first.data);
    }

    void failuresAndInput()
    {
        // Created before the failures so their messages and statuses are caught.
        ShownErrors errors;
        StatusPanel panel;
        // 0x33 is 51, the value the status panel shows below for a refused command.
        Driver().injectResult(Method::FNSendItemBarcode, 0x33);
        // Earlier text in the memo shows that a refused recognition clears it.
        c<QPlainTextEdit>("memResult")->setPlainText(QStringLiteral("an earlier answer"));
        click(page.get(), "btnFNSendItemBarcode");
        QCOMPARE(result(), QStringList());
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));

        // A quantity that is no number: the error is shown and nothing is checked.
        c<QComboBox>("cbItemStatus")->setCurrentIndex(1);
        // A status by measure makes the quantity needed, so the non-number is parsed and refused
        // before any call to the register.
        c<QLineEdit>("edtQuantity")->setText(QStringLiteral("abc"));
        Driver().clearJournal();
        click(page.get(), "btnFNCheckItemBarcode");
        QCOMPARE(errors.messages, QStringList{"'abc' - недопустимое вещественное значение"});
        QVERIFY(!methods().contains(QStringLiteral("FNCheckItemBarcode")));
        QVERIFY(buttonsEnabled(page.get()));
        // A measure, a quantity or a fraction the driver refuses to encode: its code is shown and nothing is
        // checked.
        c<QLineEdit>("edtQuantity")->setText(QStringLiteral("2"));
        c<QLineEdit>("edtNumerator")->setText(QStringLiteral("1"));
        c<QLineEdit>("edtDenominator")->setText(QStringLiteral("3"));
        // Each list gives the answers of successive GetTagAsTLV calls: the measure, the quantity,
        // then the fraction tag refused. Only the third needs the fraction box, which adds a third
        // tag.
        const QList<QList<int>> refusals{{0x33}, {0, 0x33}, {0, 0, 0x33}};
        for (const QList<int> &codes : refusals) {
            c<QCheckBox>("chkDivisionalQuantity")->setChecked(codes.size() == 3);
            // The GetTagAsTLV count must equal the list's length: the page stops at the first
            // refusal and never sends the check. The failing list's length is printed to tell the
            // iterations apart.
            Driver().injectSequence(Method::GetTagAsTLV, codes);
            Driver().clearJournal();
            panel.result.clear();
            click(page.get(), "btnFNCheckItemBarcode");
            QVERIFY2(!methods().contains(QStringLiteral("FNCheckItemBarcode")), qPrintable(QString::number(codes.size())));
            QCOMPARE(methods().count(QStringLiteral("GetTagAsTLV")), codes.size());
            QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
        }
        c<QCheckBox>("chkDivisionalQuantity")->setChecked(false);

        // A checksum that is not an integer is refused before the confirmation is sent.
        c<QLineEdit>("edtCheckSum")->setText(QStringLiteral("x1"));
        click(page.get(), "btnFNConfirmNotificationRead");
        QCOMPARE(errors.messages.last(), QStringLiteral("'x1' - недопустимое целое значение"));
        QVERIFY(!methods().contains(QStringLiteral("FNConfirmNotificationRead")));

        // A check the storage refuses shows its code, and nothing of the check before it.
        c<QComboBox>("cbItemStatus")->setCurrentIndex(0);
        click(page.get(), "btnFNCheckItemBarcode");
        QCOMPARE(result().value(0), kLocalLines.first());
        Driver().injectResult(Method::FNCheckItemBarcode, 0x33);
        click(page.get(), "btnFNCheckItemBarcode");
        QCOMPARE(result(), QStringList());
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
    }

    void controlsFollowTheChoices()
    {
        // For each of the six statuses, measure and quantity open only for indexes 1 and 3
        // (statuses 2 and 4). The fraction box closes the quantity and opens the denominator only
        // under those two statuses.
        auto *status = c<QComboBox>("cbItemStatus");
        auto *fraction = c<QCheckBox>("chkDivisionalQuantity");
        for (int i = 0; i < 6; ++i) {
            // The fraction box first: the status alone must open or close the fields.
            fraction->setChecked(false);
            status->setCurrentIndex(i);
            const bool measured = i == 1 || i == 3;
            QCOMPARE(c<QComboBox>("cbMeasureUnit")->isEnabled(), measured);
            QCOMPARE(c<QLineEdit>("edtQuantity")->isEnabled(), measured);
            QVERIFY(!c<QLineEdit>("edtNumerator")->isEnabled());
            fraction->setChecked(true);
            QVERIFY(!c<QLineEdit>("edtQuantity")->isEnabled());
            QCOMPARE(c<QLineEdit>("edtDenominator")->isEnabled(), measured);
        }
        auto *osu = c<QCheckBox>("chkOSUSign");
        auto *separate = c<QCheckBox>("chkSeparateKT");
        // Clicking the checked OSU box unchecks it. The separate-code box must then be both
        // disabled and unchecked, so no hidden choice stays set.
        osu->setChecked(true);
        separate->setChecked(true);
        osu->click();
        QVERIFY(!separate->isEnabled());
        QVERIFY(!separate->isChecked());
    }

    // The separator is typed and pasted as "<0x1D>"; the clipboard keeps what it held.
    void separatorTypedAndPasted()
    {
        // Ctrl+] and a key event carrying the raw separator character must each insert the
        // "<0x1D>" marker.
        auto *memo = c<QPlainTextEdit>("memBarcode");
        memo->clear();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("21AB"));
        QTest::keyClick(memo, Qt::Key_BracketRight, Qt::ControlModifier);
        QKeyEvent gs(QEvent::KeyPress, 0, Qt::NoModifier, GS);
        QCoreApplication::sendEvent(memo, &gs);
        QTest::keyClicks(memo, QStringLiteral("91"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("21AB<0x1D><0x1D>91"));

        // A pasted code has its raw separators shown as markers, while the clipboard still holds
        // the raw text.
        QClipboard *clipboard = QGuiApplication::clipboard();
        const QString copied = "0104601234567893" + GS + "93abcd";
        clipboard->setText(copied);
        memo->clear();
        memo->paste();
        QCOMPARE(memo->toPlainText(), QStringLiteral("0104601234567893<0x1D>93abcd"));
        QCOMPARE(clipboard->text(), copied);
    }

    // Each code of the answers' vocabularies gives its own text (a swapped pair shows one code as another).
    void vocabularyTexts()
    {
        using F = QString (*)(int);
        // A table of function, code and expected text. It checks that every code maps to its own
        // text and that no two codes share one.
        const struct { F f; int code; const char *text; } rows[] = {
            {TfmFNKTN2::MarkingTypeexToStr, 0, "КМ-88"}, {TfmFNKTN2::MarkingTypeexToStr, 1, "Симметричный"},
            {TfmFNKTN2::MarkingTypeexToStr, 2, "Табачный"}, {TfmFNKTN2::MarkingTypeexToStr, 3, "КМ-44"},
            {TfmFNKTN2::MarkingTypeToStr2, 0, "Тип КМ не идентифицирован"}, {TfmFNKTN2::MarkingTypeToStr2, 1, "Короткий КМ"},
            {TfmFNKTN2::MarkingTypeToStr2, 2, "КМ со значением кода проверки длиной 88 символов, подлежащим проверке в ФН"},
            {TfmFNKTN2::MarkingTypeToStr2, 3, "КМ со значением кода проверки длиной 44 символа, не подлежащим проверке в ФН"},
            {TfmFNKTN2::MarkingTypeToStr2, 4, "КМ со значением кода проверки длиной 44 символа, подлежащим проверке в ФН"},
            {TfmFNKTN2::MarkingTypeToStr2, 5, "КМ со значением кода проверки длиной 4 символа, не подлежащим проверке в ФН"},
            {TfmFNKTN2::MarkingTypeToStr2, 255, "КМ не подлежит проверке"},
            {TfmFNKTN2::CheckItemLocalErrorToStr, 0, "КМ проверен в ФН"},
            {TfmFNKTN2::CheckItemLocalErrorToStr, 1, "КМ данного типа не подлежит проверке в ФН"},
            {TfmFNKTN2::CheckItemLocalErrorToStr, 2, "ФН не содержит ключ проверки кода проверки этого КМ"},
            {TfmFNKTN2::CheckItemLocalErrorToStr, 3, "Проверка невозможна, так как отсутствуют теги 91 и / или 92 или их формат неверный"},
            {TfmFNKTN2::CheckItemLocalErrorToStr, 4, "Внутренняя ошибка в ФН при проверке этого КМ"},
            {TfmFNKTN2::ReasonErrorToStr, 1, "Неверный фискальный признак"}, {TfmFNKTN2::ReasonErrorToStr, 2, "Неверный формат ответа"},
            {TfmFNKTN2::ReasonErrorToStr, 3, "Неверный номер запроса в ответе"}, {TfmFNKTN2::ReasonErrorToStr, 4, "Неверный номер ФН"},
            {TfmFNKTN2::ReasonErrorToStr, 5, "Неверный CRC блока данных"}, {TfmFNKTN2::ReasonErrorToStr, 7, "Неверная длина ответа"},
            {TfmFNKTN2::MessageStateToStr, 0, "нет активного обмена"}, {TfmFNKTN2::MessageStateToStr, 1, "начато чтение уведомления"},
            {TfmFNKTN2::MessageStateToStr, 2, "ожидание квитанции на уведомление"},
            {TfmFNKTN2::MCCheckStatusToStr, 0, "работа с КМ временно заблокирована"},
            {TfmFNKTN2::MCCheckStatusToStr, 1, "нет КМ на проверке"},
            {TfmFNKTN2::MCCheckStatusToStr, 2, "передан КМ в команде B1h"},
            {TfmFNKTN2::MCCheckStatusToStr, 3, "сформирован запрос о статусе КМ в команде B5h"},
            {TfmFNKTN2::MCCheckStatusToStr, 4, "получен ответ на запрос о статусе КМ в команде B6h"},
            {TfmFNKTN2::MCNotificationStatusToStr, 0, "уведомление о реализации не формируется"},
            {TfmFNKTN2::MCNotificationStatusToStr, 1, "начато формирование уведомления о реализации"},
            {TfmFNKTN2::MCStorageSizeToStr, 0, "менее чем 50%"}, {TfmFNKTN2::MCStorageSizeToStr, 1, "от 50 до 80%"},
            {TfmFNKTN2::MCStorageSizeToStr, 2, "от 80 до 90%"}, {TfmFNKTN2::MCStorageSizeToStr, 3, "более чем 90%"},
        };
        for (const auto &r : rows)
            QCOMPARE(r.f(r.code), QString::fromUtf8(r.text));
        // The recognised-type codes are checked with 0 as the second argument.
        const std::pair<int, const char *> types[] = {
            {0, "Нераспознанный код"}, {17672, "Код EAN-8, UPC-E"}, {17677, "Код EAN-13, UPC-A"}, {18702, "Код ITF-14"},
            {20232, "ОСУ EAN-8"}, {20237, "ОСУ EAN-13"}, {20238, "ОСУ GTIN ITF14"}, {21062, "Код мехового изделия"},
            {50452, "Код EGAIS 2.0 PDF14"}, {50462, "Код EGAIS 3.0 Data Matrix"},
        };
        for (const auto &[code, text] : types)
            QCOMPARE(TfmFNKTN2::MarkingTypeToStr(code, 0), QString::fromUtf8(text));
        // The status sent is the item's place plus one: the items stand in the order of their numbers.
        const auto *status = c<QComboBox>("cbItemStatus");
        QCOMPARE(status->count(), 6);
        for (int i = 0; i < status->count(); ++i)
            QVERIFY(status->itemText(i).startsWith(QString::number(i + 1) + QLatin1Char('.')));
    }

    void vocabularies()
    {
        // The second argument picks the suffix after "Код GS1 Data Matrix: "; for 9 the suffix is
        // empty.
        QCOMPARE(TfmFNKTN2::MarkingTypeToStr(17485, 255), QStringLiteral("Код GS1 Data Matrix: GS-1 без маркировки"));
        QCOMPARE(TfmFNKTN2::MarkingTypeToStr(17485, 9), QStringLiteral("Код GS1 Data Matrix: "));
        QCOMPARE(TfmFNKTN2::MarkingTypeToStr(1, 0), QStringLiteral("Неизвестный тип"));
        // Code 7 has no server error text, and reason 6, missing from the reason table above,
        // reads "unknown value".
        QCOMPARE(TfmFNKTN2::KMServerErrorCodeToStr(7), QString());
        QCOMPARE(TfmFNKTN2::ReasonErrorToStr(6), QStringLiteral("неизвестное значение"));
        // The local result joins its lines with "\r\n"; 0 gives the single "could not be checked"
        // line.
        QCOMPARE(TfmFNKTN2::CheckItemLocalResultToStr(0),
                 q("код маркировки не может быть проверен фискальным накопителем с использованием ключа проверки КП"));
        // Bit 0: checked by the storage, bit 1 its result.
        const QString checked = q("код маркировки проверен фискальным накопителем с использованием ключа проверки КП");
        const QString result = q("результат проверки КП КМ фискальным накопителем с использованием ключа проверки КП %1");
        QCOMPARE(TfmFNKTN2::CheckItemLocalResultToStr(1), checked + "\r\n" + result.arg("отрицательный"));
        QCOMPARE(TfmFNKTN2::CheckItemLocalResultToStr(3), checked + "\r\n" + result.arg("положительный"));
        // Bit 1 alone: the storage could not check, yet the result line is the positive one.
        QCOMPARE(TfmFNKTN2::CheckItemLocalResultToStr(2).split("\r\n").at(1),
                 q("результат проверки КП КМ фискальным накопителем с использованием ключа проверки КП положительный"));
        // In 0x10 bits 0 to 3 are clear, so each of the first four lines takes its negative form.
        // Bit 4 is set, and the last line names the autonomous mode, where 15 (bit 4 clear) named
        // the data-transmission mode.
        QCOMPARE(TfmFNKTN2::KMServerCheckingStatusToStr(0x10).split("\r\n"),
                 (QStringList{q("код маркировки не был проверен ФН и (или) ОИСМ"),
                              q("результат проверки КП КМ отрицательный или код маркировки не был проверен"),
                              q("сведения о статусе товара от ОИСМ не получены"),
                              q("от ОИСМ получены сведения, что планируемый статус товара некорректен или сведения о "
                                "статусе товара от ОИСМ не получены"),
                              q("результат проверки КП КМ сформирован ККТ, работающей в автономном режиме")}));
    }
};

QTEST_MAIN(tst_fmuFNKTN2)
#include "tst_fmuFNKTN2.moc"
