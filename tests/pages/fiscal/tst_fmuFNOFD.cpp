// The OFD exchange page: the exchange status and its bits, the extended status with the register's exchange
// log, OFD and network tables and the proxy service's state (through a service query of the test's own),
// unconfirmed documents, tickets, notification exchange, printing and saving the memo.
#include "PageTestSupport.h"
#include "Prompts.h"
#include "ServiceManager.h"
#include "fmuFNOFD.h"
#include "sim/SimDevice.h"
#include "sim/SimHandlers.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::FNDocument;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// Builds an expected memo line whose value is a plain string, using the support's line() at width
// 24; the status block, ticket and extended-status expectations are all assembled from it.
QString l24(const QString &name, const QString &value) { return line(name, value, 24); }
// Builds an expected yes/no memo line for a flag, at width 40, so the boolean rows are compared as
// the page formats them.
QString b40(const QString &name, bool value) { return line(name, yesNo(value), 40); }

// Stands in for the system's service query for as long as an instance lives. It records every name
// the page asks about and answers with the preset state; an empty state is what the page reports
// as a service that is not installed.
class TFakeServices : public TServiceQuery
{
public:
    // Installs itself as the global query when it is built, keeping the query it replaced. An
    // instance on the stack therefore covers exactly the test body that declares it.
    TFakeServices() : FPrevious(SetServiceQuery(this)) {}
    // Puts the earlier query back, so a later test never reaches this object after it is
    // destroyed.
    ~TFakeServices() override { SetServiceQuery(FPrevious); }
    std::optional<int> State(const QString &Name) override
    {
        // Kept in order, so index 0 is the first service the page looked up.
        asked << Name;
        return state;
    }
    std::optional<int> state;
    QStringList asked;

private:
    TServiceQuery *FPrevious;
};

} // namespace

class tst_fmuFNOFD : public QObject, public PageFixture<TfmFNOFD>
{
    Q_OBJECT

private:
    // Builds the 14 lines the basic exchange status writes: 3 header lines, 6 bit flags, 1
    // separator and 4 queue lines. extendedStatus skips exactly these with mid(14), and the
    // cash-core case expects this count alone.
    QStringList statusBlock(const QString &hex, const QList<bool> &bits, bool reading, int count, const QString &number,
                            const QString &date)
    {
        // Each name's position is the bit index it reports; bits[i] gives the expected yes/no for
        // bit i.
        const QStringList names = {"Транспортное соединение установлено", "Есть сообщение для передачи в ОФД",
                                   "Ожидание ответного сообщения от ОФД", "Есть команда от ОФД",
                                   "Изменились настройки соединения с ОФД", "Ожидание ответа на команду от ОФД"};
        QStringList lines = {separator(), l24("Статус инф. обмена", hex), separator()};
        for (int i = 0; i < 6; ++i)
            lines << b40(names[i], bits[i]);
        lines << separator() << b40("Состояние чтения сообщения", reading)
              << l24("Количество сообщений для ОФД", QString::number(count))
              << l24("Номер документа для ОФД первого в очереди", number)
              << l24("Дата и время документа для ОФД первого в очереди", date);
        return lines;
    }

private Q_SLOTS:
    // Documents and notifications the register made stay unsent, as these cases need them.
    void initTestCase() { TestEnvironment::keepDocumentsUnsent(); }
    // Every case starts on a freshly opened page and closes it afterwards, so memo text and button
    // states never carry over between cases.
    void init() { openPage(); }
    void cleanup() { closePage(); }

    void exchangeStatus_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("unsent");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QList<bool>>("lines");
        // With status 0 and nothing queued, the hex shows as "0h" and every flag reads no.
        QTest::newRow("nothing") << 0 << false << "0h" << QList<bool>{false, false, false, false, false, false};
        // 0x21 is bits 0 and 5, so only the first and sixth flag lines read yes.
        QTest::newRow("bits 0 and 5") << 0x21 << false << "21h" << QList<bool>{true, false, false, false, false, true};
        // Only bits 3 and 4 are set (0x18), yet the expected status is 1Ah and flag 1 reads yes.
        // The queued document adds bit 1 (0x02), and the count, number and date lines then
        // describe that document.
        QTest::newRow("a message waits") << 0x18 << true << "1Ah" << QList<bool>{false, true, false, true, true, false};
    }
    void exchangeStatus()
    {
        QFETCH(int, bits);
        QFETCH(bool, unsent);
        QFETCH(QString, hex);
        QFETCH(QList<bool>, lines);
        dev->ofdLink.statusBits = bits;
        dev->ofdLink.messageState = unsent ? 1 : 0;
        FNDocument *first = nullptr;
        if (unsent) {
            first = &Tambrel::Sim::addDocument(*dev, 21);
            // 4000000000 is above the largest signed 32-bit value, so the expected text proves the
            // number is not printed as negative.
            first->number = 4000000000u; // shown unsigned
        }
        click(page.get(), "btnFNGetInfoExchangeStatus");
        // With nothing queued, the number line must read "0" and the date line must be empty, not
        // a stale value.
        QCOMPARE(memoLines(page.get()),
                 statusBlock(hex, lines, unsent, unsent ? 1 : 0, unsent ? "4000000000" : "0",
                             unsent ? DateTimeToStr(first->dateTime) : QString()));
    }

    // The extended status: the basic block, the exchange log, the OFD and network parameters, the service.
    void extendedStatus_data()
    {
        QTest::addColumn<std::optional<int>>("service");
        QTest::addColumn<QString>("serviceLine");
        // An empty optional from the fake query is the not-installed case.
        QTest::newRow("not installed") << std::optional<int>() << " Velcaris    : Служба не установлена";
        QTest::newRow("running") << std::optional<int>(ServiceState::Running) << " Velcaris    : Служба запущена";
        // A paused service is shown with the same wording as a stopped one.
        QTest::newRow("paused") << std::optional<int>(ServiceState::Paused) << " Velcaris    : Служба остановлена";
    }
    void extendedStatus()
    {
        QFETCH(std::optional<int>, service);
        QFETCH(QString, serviceLine);
        // Declared before the click, so the page's service lookup is answered by this fake.
        TFakeServices services;
        services.state = service;
        // Field 6 of table 20 is the answer flag here. Set to 1, it makes code 9 in field 7 show
        // as an error text; code 9 has no text of its own, so it reads as an unknown code.
        dev->setTableValue(20, 1, 6, QVariant(qlonglong(1)));
        dev->setTableValue(20, 1, 7, QVariant(qlonglong(9)));
        dev->setTableValue(20, 1, 9, QString()); // an empty log line adds nothing
        dev->setTableValue(20, 1, 12, QStringLiteral("Ответ ОФД получен"));
        dev->setTableValue(16, 1, 1, QVariant(qlonglong(1)));
        dev->setTableValue(16, 1, 19, QVariant(qlonglong(1)));
        // Fields 20 to 23 get 10, 11, 12 and 13, which the page joins into the Socks5 address
        // 10.11.12.13.
        for (int f = 20; f <= 23; ++f)
            dev->setTableValue(16, 1, f, QVariant(qlonglong(f - 10)));
        dev->setTableValue(16, 1, 24, QVariant(qlonglong(9050)));
        click(page.get(), "btnFNGetInfoExchangeStatusEx");
        const QStringList lines = memoLines(page.get());
        const QStringList expected = {
            separator(), " Лог обмена с ОФД", separator(),
            " Код ответа ОФД: 9, Неизвестный код ошибки",
            " Соединение с ofd.example.test:7777", " Ответ ОФД получен",
            separator(), " Параметры обмена с ОФД", separator(),
            " ИНН ОФД    : 7700000001", " Сервер ОФД : ofd.example.test", " Порт ОФД   : 7777", "",
            " IP KKT     : Статический", " IP ККТ     : 192.168.137.111", "",
            " Socks5 клиент: Включен", " IP Socks5  : 10.11.12.13", " Порт Socks5: 9050", "",
            serviceLine,
        };
        // The first 14 lines are the basic block already covered by exchangeStatus, so only what
        // the extended part appends is compared.
        QCOMPARE(lines.mid(14), expected);
        // Shows the page looks up the proxy service under this exact name before writing the last
        // line.
        QCOMPARE(services.asked.value(0), QStringLiteral("Velcaris"));
        // The buttons are turned off during the run and must be back on once it ends.
        QVERIFY(buttonsEnabled(page.get()));
    }

    void extendedStatusVariants()
    {
        TFakeServices services;
        // No answer flag: no error whatever the code; dynamic address, no Socks5 (its address kept all the same).
        dev->setTableValue(20, 1, 7, QVariant(qlonglong(3)));
        // A Socks5 address field is set while the other flags stay at their defaults. This checks
        // the dynamic and off wording does not depend on the address being empty.
        dev->setTableValue(16, 1, 20, QVariant(qlonglong(10)));
        click(page.get(), "btnFNGetInfoExchangeStatusEx");
        QStringList lines = memoLines(page.get());
        QVERIFY(lines.contains(" Код ответа ОФД: 0, Нет ошибок"));
        QVERIFY(lines.contains(" IP KKT     : Динамический"));
        QVERIFY(lines.contains(" Socks5 клиент: Выключен"));
        // A table read that fails ends the status; the lines written stay.
        Driver().injectSequence(Method::ReadTable, {0, 0, 0, 0x5D});
        StatusPanel panel;
        click(page.get(), "btnFNGetInfoExchangeStatusEx");
        lines = memoLines(page.get());
        QCOMPARE(lines.last(), QStringLiteral(" Соединение с ofd.example.test:7777"));
        QCOMPARE(panel.result, QStringLiteral("(93) Таблица не определена"));
        // Even after the early stop, the memo must not be left with updates switched off.
        QVERIFY(page->findChild<QPlainTextEdit *>(QStringLiteral("Memo"))->updatesEnabled());
        // A cash-core model shows the basic block only.
        Tambrel::Sim::ModelDef model = dev->model;
        // A copy of the model with parameter 28 set true is the cash-core model the comment above
        // refers to.
        for (auto &p : model.params)
            if (p.number == 28)
                p.value = true;
        auto core = std::make_shared<SimDevice>(model);
        // Replaces the simulated device, and Disconnect makes the next click connect afresh.
        // Without it, the page would still talk to the old model.
        SimWorld::instance().placeSerial(1, 6, core);
        Driver().Disconnect();
        services.asked.clear();
        click(page.get(), "btnFNGetInfoExchangeStatusEx");
        // Only the 14-line basic block appears, and the empty lookup list shows the service was
        // never queried.
        QCOMPARE(memoLines(page.get()).size(), 14);
        QVERIFY(services.asked.isEmpty());
    }

    // The OFD's answer codes, each with its own text; no answer flag, no error whatever the code.
    void ofdErrorTexts()
    {
        // With the answer flag 0, code 3 still reads as no errors.
        QCOMPARE(TfmFNOFD::OFDErrorToStr(0, 3), QStringLiteral("0, Нет ошибок"));
        const QStringList texts = {"Неизвестный код ошибки", "Неверный фискальный признак", "Неверный формат квитанции",
                                   "Неверный номер ФД", "Неверный номер ФН", "Неверный CRC", "Неверный ИНН ОФД",
                                   "Неизвестный код ошибки"};
        // Codes 0 to 7 are checked in order. Codes 0 and 7 share the unknown text, and 1 to 6 each
        // have their own.
        for (int code = 0; code < texts.size(); ++code)
            QCOMPARE(TfmFNOFD::OFDErrorToStr(1, code), QStringLiteral("%1, %2").arg(code).arg(texts[code]));
    }

    void unconfirmedAndTicket()
    {
        Tambrel::Sim::addDocument(*dev, 2);
        Tambrel::Sim::addDocument(*dev, 5);
        click(page.get(), "btnFNGetUnconfirmedDocCount");
        // Two documents were added without being sent, so the count reads 2.
        QCOMPARE(memoLines(page.get()), QStringList{l24("Кол-во неподтвержденных документов", "2")});

        control<QLineEdit>(page.get(), "edtDocumentNumber")->setText(QStringLiteral("1"));
        Driver().clearJournal();
        click(page.get(), "btnFNGetOFDTicketByDocNumber");
        // The journal proves the number typed in the field reaches the driver unchanged, before
        // the ticket method is called.
        QCOMPARE(journalText(), QStringList{"DocumentNumber=1 FNGetOFDTicketByDocNumber"});
        const QStringList lines = memoLines(page.get());
        QCOMPARE(lines.mid(0, 3), (QStringList{separator(), "Квитанция", separator()}));
        // The simulated ticket is dated 60 seconds after the first document.
        QCOMPARE(lines.value(3), l24("Дата и время", DateTimeToStr(dev->fn.documents.first().dateTime.addSecs(60))));
        // The OFD fiscal sign must be 18 hex bytes in upper case, separated by single spaces.
        QVERIFY(QRegularExpression(QStringLiteral("^ Фискальный признак ОФД  : ([0-9A-F]{2} ){17}[0-9A-F]{2}$")).match(lines.value(4)).hasMatch());
        QCOMPARE(lines.value(5), l24("Номер ФД", "1"));
        // No ticket for a document the OFD has not confirmed; a bad number is refused before the driver.
        control<QLineEdit>(page.get(), "edtDocumentNumber")->setText(QStringLiteral("2"));
        StatusPanel panel;
        click(page.get(), "btnFNGetOFDTicketByDocNumber");
        QCOMPARE(memoLines(page.get()), QStringList());
        // A refusal clears the memo and shows the driver's code 8 on the panel.
        QCOMPARE(panel.result, QStringLiteral("(8) Нет запрошенных данных"));
        control<QLineEdit>(page.get(), "edtDocumentNumber")->setText(QStringLiteral("x"));
        ShownErrors errors;
        Driver().clearJournal();
        click(page.get(), "btnFNGetOFDTicketByDocNumber");
        // For text that is not a number, the empty journal shows nothing reached the driver; one
        // error message is shown instead.
        QCOMPARE(methods(), QStringList());
        QCOMPARE(errors.messages.size(), 1);
    }

    void operatorConfirmKeepsTheMemo()
    {
        auto *memo = control<QPlainTextEdit>(page.get(), "Memo");
        memo->setPlainText(QStringLiteral("notes"));
        control<QLineEdit>(page.get(), "edtDocumentNumber")->setText(QStringLiteral("1"));
        click(page.get(), "btnFNPrintOperatorConfirm");
        // Printing the operator confirmation writes to paper but leaves the memo as the operator
        // typed it.
        QCOMPARE(memo->toPlainText(), QStringLiteral("notes"));
        QVERIFY(dev->paper.contains(QStringLiteral("ПОДТВЕРЖДЕНИЕ ОПЕРАТОРА")));
    }

    void notificationExchange_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("stateText");
        QTest::newRow("idle") << 0 << 0 << "0, нет активного обмена";
        QTest::newRow("waiting for a ticket") << 2 << 3 << "2, ожидание квитанции на уведомление";
        QTest::newRow("unknown state") << 3 << 1 << "3, неизвестное значение";
    }
    void notificationExchange()
    {
        QFETCH(int, state);
        QFETCH(int, count);
        QFETCH(QString, stateText);
        // The storage's queue of marking notifications, from number 17 on.
        const QDateTime current(QDate(2024, 3, 5), QTime(14, 30, 15));
        dev->marking.notifications.clear();
        // Numbering starts at 17, so the current notification is the first one added, carrying the
        // time in current.
        dev->marking.nextNotification = 17;
        for (int i = 0; i < count; ++i)
            dev->marking.addNotification(current.addSecs(60 * i), {QByteArray("04601234567893")}, {1});
        dev->marking.messageState = state;
        dev->fn.markingFillPercentage = 12;
        click(page.get(), "btnFNGetKMServerExchangeStatus");
        QCOMPARE(memoLines(page.get()),
                 (QStringList{"Состояние передачи уведомлений   : " + stateText,
                              "Количество уведомлений в очереди : " + QString::number(count),
                              "Номер текущего уведомления       : " + QString::number(count ? 17 : 0),
                              "Дата и время текущего уведомления: "
                                  + (count ? DateTimeToStr(current)
                                           : QStringLiteral("на все уведомления получена квитанция")),
                              "Заполн. обл. хранения уведомлений  : 12%"}));
    }

    void printAndSave()
    {
        auto *memo = control<QPlainTextEdit>(page.get(), "Memo");
        memo->setPlainText(QStringLiteral("first line\nsecond"));
        Driver().clearJournal();
        click(page.get(), "btnPrint");
        // One print call per memo line: two lines give two calls, and FinishDocument closes the
        // document.
        QCOMPARE(methods().filter(QStringLiteral("PrintStringWithFont")).size(), 2);
        QCOMPARE(methods().last(), QStringLiteral("FinishDocument"));
        // Shows each line is printed with font 5.
        QVERIFY(journalText().contains("StringForPrinting=second FontType=5 PrintStringWithFont"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("first line\nsecond"));

        // A document end the register refuses is the print's failure: the panel shows its code, not success.
        {
            StatusPanel panel;
            // 0x73 is 115. Only the document end is refused, so the panel shows that code even
            // though every line printed.
            Driver().injectResult(Method::FinishDocument, 0x73);
            click(page.get(), "btnPrint");
            QCOMPARE(methods().last(), QStringLiteral("FinishDocument"));
            QCOMPARE(panel.result, QStringLiteral("(115) Команда не поддерживается в данном режиме"));
            QVERIFY(buttonsEnabled(page.get()));
        }

        QTemporaryDir dir;
        TTestPrompts prompts;
        ShownErrors errors;
        // No file is queued in the prompts, so the dialog counts as cancelled; log size 1 proves
        // it was still shown once.
        click(page.get(), "btnSaveAs"); // the dialog cancelled: nothing written, no error
        QCOMPARE(errors.messages, QStringList());
        QCOMPARE(prompts.log.size(), 1);
        prompts.files << dir.filePath(QStringLiteral("ofd.txt"));
        click(page.get(), "btnSaveAs");
        QFile file(dir.filePath(QStringLiteral("ofd.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each memo line is written with a trailing newline, the last one included.
        QCOMPARE(file.readAll(), QByteArray("first line\nsecond\n"));
    }

    // A status the register refuses shows no lines (nothing stale from an earlier answer), only its code.
    void refusedStatusShowsNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("method");
        QTest::newRow("exchange") << "btnFNGetInfoExchangeStatus" << int(Method::FNGetInfoExchangeStatus);
        // The extended status begins with the basic query, so refusing that method is enough to
        // stop it.
        QTest::newRow("exchange, extended") << "btnFNGetInfoExchangeStatusEx" << int(Method::FNGetInfoExchangeStatus);
        QTest::newRow("notifications") << "btnFNGetKMServerExchangeStatus" << int(Method::FNGetKMServerExchangeStatus);
        QTest::newRow("unconfirmed documents") << "btnFNGetUnconfirmedDocCount" << int(Method::FNGetUnconfirmedDocCount);
    }
    void refusedStatusShowsNothing()
    {
        QFETCH(QString, button);
        QFETCH(int, method);
        TFakeServices services;
        control<QPlainTextEdit>(page.get(), "Memo")->setPlainText(QStringLiteral("earlier"));
        // 0x03 is code 3; the memo held "earlier" beforehand, so an empty memo proves the old text
        // was cleared.
        Driver().injectResult(Method(method), 0x03);
        StatusPanel panel;
        click(page.get(), qPrintable(button));
        QCOMPARE(memoLines(page.get()), QStringList());
        QCOMPARE(panel.result, QStringLiteral("(3) Ошибка ФН"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // The long runs let the window's messages run between their calls: a window closed meanwhile ends them
    // early and quietly (no error), with the buttons back.
    void closedWindowEndsTheRun_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("fullRun");
        QTest::addColumn<QString>("notAfterwards");
        QTest::newRow("extended status") << "btnFNGetInfoExchangeStatusEx" << "ReadTable" << 26 << "";
        QTest::newRow("print") << "btnPrint" << "PrintStringWithFont" << 12 << "FinishDocument";
    }
    void closedWindowEndsTheRun()
    {
        QFETCH(QString, button);
        QFETCH(QString, method);
        QFETCH(int, fullRun);
        QFETCH(QString, notAfterwards);
        TFakeServices services;
        QStringList text;
        // For printing, the run is one call per memo line, so the memo is filled with as many
        // lines as the full run expects. The extended status makes its 26 table reads whatever the
        // memo holds.
        for (int i = 1; i <= fullRun; ++i)
            text << QStringLiteral("line %1").arg(i);
        control<QPlainTextEdit>(page.get(), "Memo")->setPlainText(text.join(QLatin1Char('\n')));
        // The full run makes that many calls.
        Driver().clearJournal();
        click(page.get(), qPrintable(button));
        QCOMPARE(methods().filter(method).size(), fullRun);

        control<QPlainTextEdit>(page.get(), "Memo")->setPlainText(text.join(QLatin1Char('\n')));
        ShownErrors errors;
        Driver().clearJournal();
        // The timer fires only once the page lets events run between its calls, so the window
        // closes partway through the run.
        QTimer::singleShot(0, page.get(), [this] { page->close(); });
        click(page.get(), qPrintable(button));
        // Fewer calls than the full run shows the closed window ended the run early. For printing,
        // FinishDocument must then not be sent at all.
        QVERIFY(methods().filter(method).size() < fullRun);
        if (!notAfterwards.isEmpty())
            QVERIFY(!methods().contains(notAfterwards));
        QCOMPARE(errors.messages, QStringList());
        QVERIFY(buttonsEnabled(page.get()));
    }
};

QTEST_MAIN(tst_fmuFNOFD)
#include "tst_fmuFNOFD.moc"
