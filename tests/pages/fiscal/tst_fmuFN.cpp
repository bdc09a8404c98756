// The fiscal-storage state page driven through its controls: the report lines against the register's
// state, the queries that show lines only on success, the confirmation before closing the fiscal mode,
// the OKP key update with its guard from the settings, input errors and failing methods.
#include "FieldCaptions.h"
#include "MemoLines.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuFN.h"
#include "sim/SimHandlers.h"
#include "untUtil.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;

namespace {

// The width given to line() is 24 for ordinary report lines and 40 for the flag lines under the
// life phase.
QString l24(const QString &name, const QString &value) { return line(name, value, 24); }
QString b40(const QString &name, const QString &value) { return line(name, value, 40); }

// The guard setting of the OKP key update; an empty text removes it.
void setGuardSetting(const QString &value)
{
    // The QSettings object writes its change when the pointer goes out of scope at the end of this
    // function.
    const std::unique_ptr<QSettings> s = OpenParamsKey();
    if (value.isEmpty())
        s->remove(QStringLiteral("OKPKeysGuard"));
    else
        s->setValue(QStringLiteral("OKPKeysGuard"), value);
}

} // namespace

// The fixture supplies page, the simulated register dev and openPage/closePage for each test.
class tst_fmuFN : public QObject, public PageFixture<TfmFN>
{
    Q_OBJECT

private:
    QLineEdit *edit(const char *name) { return control<QLineEdit>(page.get(), name); }

private Q_SLOTS:
    // Documents and notifications the register made stay unsent, as these cases need them.
    void initTestCase() { TestEnvironment::keepDocumentsUnsent(); }
    // Every test opens the page with no OKPKeysGuard setting; okpGuardFromTheSettings sets its own
    // values afterwards.
    void init() { openPage([] { setGuardSetting(QString()); }); }
    void cleanup() { closePage(); }

    // sessionAndReceipt opens both the session and a receipt; correction matters only when it is
    // true, switching the current document from 04h to 14h.
    void status_data()
    {
        QTest::addColumn<bool>("sessionAndReceipt");
        QTest::addColumn<bool>("correction");
        QTest::addColumn<QString>("currentDocument");
        QTest::newRow("session closed") << false << false << "00h, Нет открытого документа";
        QTest::newRow("receipt open") << true << false << "04h, Кассовый чек";
        QTest::newRow("correction receipt open") << true << true << "14h, Кассовый чек коррекции";
    }
    void status()
    {
        QFETCH(bool, sessionAndReceipt);
        QFETCH(bool, correction);
        QFETCH(QString, currentDocument);
        if (sessionAndReceipt) {
            dev->sessionOpen = true;
            dev->receipt.open = true;
            dev->receipt.correction = correction;
        }
        // 0x0A is shown as "0Ah, 10": the hex value with "h", then the same value in decimal.
        dev->fn.warningFlags = 0x0A;
        // The panel spy is created before the click so it records this operation's result.
        StatusPanel panel;
        click(page.get(), "btnFNGetStatus");
        // The date and time line and the last FD number both come from the newest stored document.
        const auto &last = dev->fn.documents.last();
        const QStringList expected = {
            separator(), l24("Состояние фазы жизни", "03h, 3"), separator(),
            b40("  Проведена настройка ФН", "[да]"), b40("  Открыт фискальный режим", "[да]"),
            b40("  Закрыт фискальный режим", "[нет]"), b40("  Закончена передача фискальных данных в ОФД", "[нет]"),
            separator(),
            l24("Текущий документ", currentDocument),
            l24("Данные документа", "00h, Нет данных документа"),
            l24("Состояние смены", sessionAndReceipt ? "01h, Смена открыта" : "00h, Смена закрыта"),
            l24("Флаги предупреждения", "0Ah, 10"),
            l24("Дата и время ФН", DateTimeToStr(last.dateTime)),
            l24("Номер ФН", dev->fn.serial),
            l24("Номер последнего ФД", QString::number(last.number)),
        };
        // The whole memo is compared line by line, so the order of lines and separators is part of
        // what is checked.
        QCOMPARE(memoLines(page.get()), expected);
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
    }

    void queries_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("lines");
        // The expected lines are built from a default-constructed device, whose fields match the
        // fresh register each test row gets.
        SimDevice d; // a register as it leaves the workshop, like the one of every test
        QTest::newRow("serial") << "btnFNGetSerial" << "FNGetSerial" << QStringList{l24("Номер ФН", d.fn.serial)};
        // The expiry is a date at midnight: shown without a time. Long names are written whole.
        QTest::newRow("expiry") << "btnFNGetExpirationTime" << "FNGetExpirationTime"
                                << QStringList{l24("Срок действия ФН", DateToStr(d.fn.expiration)),
                                               l24("Кол-во оставшихся отчетов о перерегистрации", "29"),
                                               l24("Выполнено отчетов о перерегистрации", "0")};
        QTest::newRow("version") << "btnFNGetVersion" << "FNGetVersion"
                                 << QStringList{l24("Версия ПО ФН", d.fn.softVersion), l24("Тип ПО ФН", "01h, Серийная версия")};
        QTest::newRow("implementation") << "btnFNGetImplementation" << "FNGetImplementation"
                                        << QStringList{" Исполнение ФН:          : " + d.fn.implementation};
        QTest::newRow("OSU") << "btnFNGetOSUSupportStatus" << "FNGetOSUSupportStatus"
                             << QStringList{l24("Статус поддержки ОСУ:", "0, ФН поддерживает ОСУ, функция не активна")};
        QTest::newRow("document size") << "btnFNGetDocumentSize" << "FNGetDocumentSize"
            << QStringList{l24("Размер текущего документа для ОФД, байт", "0"),
                           l24("Размер текущего уведомления о реализации маркированных товаров для ОИСМ, байт", "0")};
        QTest::newRow("session parameters") << "btnFNGetCurrentSessionParams" << "FNGetCurrentSessionParams"
            << QStringList{l24("Номер смены", "0"), l24("Состояние смены", "0"), l24("Номер чека", "0")};
        // The five-year resource is expected to be one below the device's resource5Year field, for
        // example 100 shows as "99 документов"; the other two lines show the fields as they are.
        QTest::newRow("memory resource") << "btnFNGetFreeMemoryResource" << "FNGetFreeMemoryResource"
            << QStringList{l24("Ресурс данных 5 летнего хранения", QString::number(d.fn.resource5Year - 1) + " документов"),
                           l24("Ресурс данных 30 дневного хранения", QString::number(d.fn.resource30Day) + " Кб"),
                           l24("Процент заполнения оласти хранения увед. о реализации маркир. товара",
                               QString::number(d.fn.markingFillPercentage) + " %")};
    }
    void queries()
    {
        QFETCH(QString, button);
        QFETCH(QString, method);
        QFETCH(QStringList, lines);
        click(page.get(), qPrintable(button));
        // Each query button makes exactly one driver call and nothing else.
        QCOMPARE(methods(), QStringList{method});
        QCOMPARE(memoLines(page.get()), lines);
    }

    // A failing method: the handler stops, the memo stays cleared, the panel shows the code, the buttons
    // come back. The same for the queries that read ResultCode instead of checking it.
    void failingMethod_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("method");
        QTest::newRow("status") << "btnFNGetStatus" << int(Method::FNGetStatus);
        QTest::newRow("serial") << "btnFNGetSerial" << int(Method::FNGetSerial);
        QTest::newRow("expiry") << "btnFNGetExpirationTime" << int(Method::FNGetExpirationTime);
        QTest::newRow("version") << "btnFNGetVersion" << int(Method::FNGetVersion);
        QTest::newRow("implementation") << "btnFNGetImplementation" << int(Method::FNGetImplementation);
        QTest::newRow("OSU") << "btnFNGetOSUSupportStatus" << int(Method::FNGetOSUSupportStatus);
        QTest::newRow("document size") << "btnFNGetDocumentSize" << int(Method::FNGetDocumentSize);
        QTest::newRow("memory resource") << "btnFNGetFreeMemoryResource" << int(Method::FNGetFreeMemoryResource);
        QTest::newRow("settlement report") << "btnBuildCalculationStateReport" << int(Method::FNBuildCalculationStateReport);
        QTest::newRow("session parameters") << "btnFNGetCurrentSessionParams" << int(Method::FNGetCurrentSessionParams);
    }
    // Reading the serial first fills the memo, so the empty memo afterwards proves the failing
    // handler cleared it.
    void failingMethod()
    {
        QFETCH(QString, button);
        QFETCH(int, method);
        click(page.get(), "btnFNGetSerial");
        QVERIFY(!memoLines(page.get()).isEmpty());
        StatusPanel panel;
        // The injected code 0x02 applies to the row's method and shows as "(2) Неверное состояние
        // ФН".
        Driver().injectResult(Method(method), 0x02);
        click(page.get(), qPrintable(button));
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(panel.result, QStringLiteral("(2) Неверное состояние ФН"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    void markingLineOnlyForAPercentage()
    {
        // A percentage of -1 leaves out the marking line, so only two lines remain; 0 is a real
        // percentage and gives a third line, "0 %".
        dev->fn.markingFillPercentage = -1;
        click(page.get(), "btnFNGetFreeMemoryResource");
        QCOMPARE(memoLines(page.get()).size(), 2);
        dev->fn.markingFillPercentage = 0;
        click(page.get(), "btnFNGetFreeMemoryResource");
        QCOMPARE(memoLines(page.get()).value(2),
                 l24("Процент заполнения оласти хранения увед. о реализации маркир. товара", "0 %"));
    }

    void commandsWithoutLines_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        QTest::newRow("begin opening") << "btnFNBeginOpenSessioin" << "FNBeginOpenSession";
        QTest::newRow("cancel document") << "btnFNCancelDocument" << "FNCancelDocument";
        QTest::newRow("begin settlement report") << "btnBeginCalculationStateReport" << "FNBeginCalculationStateReport";
        QTest::newRow("begin closing fiscal mode") << "btnFNBeginCloseFiscalMode" << "FNBeginCloseFiscalMode";
        QTest::newRow("reset state") << "btnFNResetState" << "FNResetState";
    }
    // The serial query fills the memo first; the journal is cleared after it, so methods() lists
    // only the command under test and the memo is shown to be emptied.
    void commandsWithoutLines()
    {
        QFETCH(QString, button);
        QFETCH(QString, method);
        click(page.get(), "btnFNGetSerial");
        StatusPanel panel;
        Driver().clearJournal();
        click(page.get(), qPrintable(button));
        QCOMPARE(methods(), QStringList{method});
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
    }

    // Each button runs the command its caption names (the first method it calls; the close of the fiscal mode
    // asks first and is cancelled here); every button and both edits have their place on the page.
    void eachCaptionRunsItsCommand()
    {
        // Pairs each caption with the first method its button calls; the close of the fiscal mode
        // is paired with an empty name, because the answer Cancel stops it before any call, and
        // value(0) of an empty journal is an empty string.
        const std::pair<const char *, const char *> commands[] = {
            {"Запрос статуса ФН", "FNGetStatus"},
            {"Запрос номера ФН", "FNGetSerial"},
            {"Запрос срока действ. ФН", "FNGetExpirationTime"},
            {"Запрос версии ФН", "FNGetVersion"},
            {"Запрос исполнения ФН", "FNGetImplementation"},
            {"Запрос размера док-та в ФН", "FNGetDocumentSize"},
            {"Запрос статуса поддержки ОСУ", "FNGetOSUSupportStatus"},
            {"Запр. ресурса своб. памяти ФН", "FNGetFreeMemoryResource"},
            {"Синхр регистры со счетч. ФН", "FNCountersSync"},
            {"Начать откр. смены в ФН", "FNBeginOpenSession"},
            {"Открыть смену в ФН", "OpenSession"},
            {"Начать закр. смены в ФН", "FNBeginCloseSession"},
            {"Закрыть смену в ФН", "PrintReportWithCleaning"},
            {"Начать отчет о сост. расчетов", "FNBeginCalculationStateReport"},
            {"Сформ. отчет о сост. расчетов", "FNBuildCalculationStateReport"},
            {"Сбросить состояние ФН", "FNResetState"},
            {"Отменить документ в ФН", "FNCancelDocument"},
            {"Параметры текущей смены", "FNGetCurrentSessionParams"},
            {"Начать закр. фиск. режима", "FNBeginCloseFiscalMode"},
            {"Закрыть фиск. режим", ""},
            {"Найти фиск. документ", "FNFindDocument"},
            {"Прочитать QR чека", "FNReadFiscalBarcode"},
            {"Обновление ключей ОКП", "ExchangeBytes"},
        };
        // Every prompt is answered Cancel; exactly one prompt is expected for the whole table, the
        // one from closing the fiscal mode.
        TTestPrompts prompts;
        prompts.buttons = {QMessageBox::Cancel};
        const QList<QPushButton *> buttons = page->findChildren<QPushButton *>();
        for (const auto &[caption, method] : commands) {
            const QString text = QString::fromUtf8(caption);
            const auto found = std::find_if(buttons.begin(), buttons.end(), [&text](const QPushButton *b) {
                return b->text() == text;
            });
            QVERIFY2(found != buttons.end(), caption);
            QVERIFY2(placed(*found), caption);
            // The journal is cleared before each click, so value(0) is that button's first call.
            Driver().clearJournal();
            (*found)->click();
            QCOMPARE(methods().value(0), QString::fromLatin1(method));
        }
        QCOMPARE(prompts.messages.size(), 1);
        for (const char *name : {"edtRequestType", "edtDocumentNumber"})
            QVERIFY2(placed(edit(name)), name);
    }

    void openAndCloseSession()
    {
        StatusPanel panel;
        // Text set in advance shows that opening replaces the memo rather than appending to it.
        control<QPlainTextEdit>(page.get(), "Memo")->setPlainText(QStringLiteral("an earlier report"));
        click(page.get(), "btnFNOpenSession");
        // The opening is followed by a short status request, which supplies the key update state
        // shown in the memo.
        QCOMPARE(methods(), (QStringList{"OpenSession", "GetShortECRStatus"}));
        QCOMPARE(memoLines(page.get()), (QStringList{"Состояние обновления ключей:", "Обновление не требуется"}));
        QVERIFY(dev->sessionOpen);

        Driver().clearJournal();
        click(page.get(), "btnFNCloseSession");
        QCOMPARE(methods(), QStringList{"PrintReportWithCleaning"});
        QVERIFY(!dev->sessionOpen);
        QCOMPARE(dev->fn.documents.last().type, 5);

        // Closing a closed session: the register refuses.
        click(page.get(), "btnFNCloseSession");
        // A second close with the session already closed is refused with code 115.
        QCOMPARE(panel.result, QStringLiteral("(115) Команда не поддерживается в данном режиме"));
    }

    void keyUpdateResultAfterOpening_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        // Code 0 with status 8 gives one line; status 10 adds the support line; code 255 with
        // status 1 gives the no-connection pair; code 3 gives one storage failure line.
        QTest::newRow("two keys") << 0 << 8 << QStringList{"ОБНОВЛЕНО КЛЮЧЕЙ: 2, ОШИБОК НЕТ"};
        QTest::newRow("two keys, contact support") << 0 << 10
            << QStringList{"ОБНОВЛЕНО КЛЮЧЕЙ: 2, ОШИБОК НЕТ",
                           "Обновление ключей проверки не выполнено. Обратитесь в службу технической поддержки"};
        QTest::newRow("no connection, update needed") << 255 << 1
            << QStringList{"НЕТ СВЯЗИ", "Обновление ключей проверки не выполнено."};
        QTest::newRow("storage error") << 3 << 0 << QStringList{"Отказ ФН"};
    }
    void keyUpdateResultAfterOpening()
    {
        QFETCH(int, code);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        // The register reports these key update fields in its answer to the short status after the
        // opening.
        dev->updateKeysResultCode = code;
        dev->updateKeysStatus = status;
        click(page.get(), "btnFNOpenSession");
        QCOMPARE(memoLines(page.get()), QStringList{"Состояние обновления ключей:"} + lines);
    }

    // A refused opening asks for no status; a refused status after the opening: neither shows key lines.
    void failingOpeningLeavesTheMemoEmpty_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("called");
        QTest::addColumn<QString>("result");
        // In the status row the opening itself succeeds, so the session is open, but the short
        // status fails with -1, so no key lines are shown.
        QTest::newRow("status") << int(Method::GetShortECRStatus) << -1
                                << QStringList{"OpenSession", "GetShortECRStatus"} << "(-1) Нет связи";
        QTest::newRow("opening") << int(Method::OpenSession) << 0x4E << QStringList{"OpenSession"}
                                 << "(78) Смена превысила 24 часа";
    }
    void failingOpeningLeavesTheMemoEmpty()
    {
        QFETCH(int, method);
        QFETCH(int, code);
        QFETCH(QStringList, called);
        QFETCH(QString, result);
        StatusPanel panel;
        Driver().injectResult(Method(method), code);
        click(page.get(), "btnFNOpenSession");
        QCOMPARE(methods(), called);
        // The session stays closed only when the opening is the method that was refused.
        QCOMPARE(dev->sessionOpen, method != int(Method::OpenSession));
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(panel.result, result);
        QVERIFY(buttonsEnabled(page.get()));
    }

    void settlementReport()
    {
        // The documents stay unsent (initTestCase), so the report counts one unconfirmed document
        // and dates it by this opening.
        click(page.get(), "btnFNOpenSession"); // document 2, not yet confirmed by the OFD
        const QDateTime firstUnsent = dev->fn.documents.last().dateTime;
        click(page.get(), "btnBuildCalculationStateReport");
        const auto &report = dev->fn.documents.last();
        // The report is stored as a document of type 21, and its number and fiscal sign are the
        // first two memo lines.
        QCOMPARE(report.type, 21);
        QCOMPARE(memoLines(page.get()),
                 (QStringList{l24("Номер ФД", QString::number(report.number)),
                              l24("Фискальный признак", QString::number(report.fiscalSign)),
                              l24("Кол-во неподтвержденных документов", "1"),
                              l24("Дата первого неподтвержденного документа", DateTimeToStr(firstUnsent))}));
    }

    void closingTheFiscalModeAsksFirst()
    {
        click(page.get(), "btnFNGetSerial");
        const QStringList before = memoLines(page.get());
        StatusPanel panel;
        Driver().clearJournal();
        TTestPrompts prompts;
        // Prompt answers are used in order: the first close is answered Cancel, the second Ok.
        prompts.buttons = {QMessageBox::Cancel, QMessageBox::Ok};
        click(page.get(), "btnFNCloseFiscalMode");
        QCOMPARE(prompts.messages.size(), 1);
        const TMessageRequest &question = prompts.messages.first();
        QCOMPARE(question.title, QStringLiteral("Закрытие фискального режима?"));
        QCOMPARE(question.text, QStringLiteral("Вы уверены, что хотите произвести закрытие фискального режима?\n"
                                               "Данное действие необратимо."));
        QCOMPARE(question.icon, QMessageBox::Warning);
        // The question offers Ok and Cancel, with Cancel as the default button.
        QCOMPARE(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(question.defaultButton, QMessageBox::Cancel);
        QVERIFY(methods().isEmpty());
        QCOMPARE(memoLines(page.get()), before);
        // A cancelled close starts no operation in the panel, calls no method and leaves the memo
        // as it was.
        QCOMPARE(panel.starts, 0);

        click(page.get(), "btnFNCloseFiscalMode");
        QCOMPARE(methods(), QStringList{"FNCloseFiscalMode"});
        const auto &closing = dev->fn.documents.last();
        // The close adds a document of type 6, and its number and fiscal sign are the only memo
        // lines.
        QCOMPARE(closing.type, 6);
        QCOMPARE(memoLines(page.get()), (QStringList{l24("Номер ФД", QString::number(closing.number)),
                                                     l24("Фискальный признак", QString::number(closing.fiscalSign))}));
        QCOMPARE(dev->fn.lifeState, 0x05); // set up, fiscal mode closed

        // A refused close shows nothing of the earlier answer.
        prompts.buttons = {QMessageBox::Ok};
        // Code 3 is injected for the next close, which is answered Ok; the memo must be emptied of
        // the closing lines.
        Driver().injectResult(Method::FNCloseFiscalMode, 3);
        click(page.get(), "btnFNCloseFiscalMode");
        QCOMPARE(memoLines(page.get()), QStringList());
    }

    // The session's number, state and receipt number, each from its own field.
    void sessionParameters()
    {
        {
            // The register's fields are changed under its mutex, and the block ends before the
            // click, so the lock is already released.
            std::lock_guard lock(dev->mutex);
            dev->sessionNumber = 7;
            dev->sessionOpen = true;
            // An extra document of type 3 in session 7 joins the device's documents before the
            // parameters are read.
            Tambrel::Sim::FNDocument receipt;
            receipt.type = 3;
            receipt.sessionNumber = 7;
            dev->fn.documents.append(receipt);
        }
        click(page.get(), "btnFNGetCurrentSessionParams");
        // The session number and state come from sessionNumber 7 and sessionOpen, shown as "1".
        QCOMPARE(memoLines(page.get()),
                 (QStringList{l24("Номер смены", "7"), l24("Состояние смены", "1"), l24("Номер чека", "2")}));
    }

    void okpKeyUpdate()
    {
        StatusPanel panel;
        click(page.get(), "btnFNUpdateOKPKeys");
        // With no guard setting the command sends FE E1 followed by four guard bytes, with binary
        // conversion on, before ExchangeBytes.
        QCOMPARE(journalText(), QStringList{"BinaryConversion=1 TransferBytes=FE E1 7A 31 C4 0E ExchangeBytes"});
        QCOMPARE(memoLines(page.get()), (QStringList{"Результат обновления ключей ОКП: ", "Успешно. 2 ключа обновлено"}));

        // The keys are up to date now: the register answers 254.
        click(page.get(), "btnFNUpdateOKPKeys");
        QCOMPARE(memoLines(page.get()), (QStringList{"Результат обновления ключей ОКП: ", "Ошибка. См. напечатанное.",
                                                     " Либо не поддерживается данной прошивкой,",
                                                     " либо ключи уже обновлены"}));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));

        // A register that takes the command but answers no byte: no result is made up.
        dev->internals.onCall = [](Method m, int) {
            // When ExchangeBytes runs, the hook empties the driver's TransferBytes, so the page
            // gets a success code but no answer byte.
            if (m == Method::ExchangeBytes)
                Driver().setTransferBytes(QString());
        };
        click(page.get(), "btnFNUpdateOKPKeys");
        // The hook is removed before the checks, so a failing QCOMPARE cannot leave it set.
        dev->internals.onCall = nullptr;
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        // With no answer byte the memo stays empty, even though the panel shows success.
        QCOMPARE(memoLines(page.get()), QStringList());
    }

    void osuStatusTexts()
    {
        // Codes 0, 1 and 255 have their own texts; any other code, such as 2, gets the unknown
        // text, still led by the number.
        QCOMPARE(TfmFN::OSUSupportStatusToStr(0), QStringLiteral("0, ФН поддерживает ОСУ, функция не активна"));
        QCOMPARE(TfmFN::OSUSupportStatusToStr(1), QStringLiteral("1, ФН поддерживает ОСУ, функция активна"));
        QCOMPARE(TfmFN::OSUSupportStatusToStr(255), QStringLiteral("255, ФН не поддерживает ОСУ"));
        QCOMPARE(TfmFN::OSUSupportStatusToStr(2), QStringLiteral("2, Неизвестный код ответа"));
    }

    void okpAnswerTexts()
    {
        // The count agrees with the number: 0 "ключей обновлено", 1 "ключ обновлен", 2 "ключа
        // обновлено"; 3 is unknown and 255 means no connection to the server.
        QCOMPARE(TfmFN::OKPAnswerToStr(0), QStringLiteral("Успешно. 0 ключей обновлено"));
        QCOMPARE(TfmFN::OKPAnswerToStr(1), QStringLiteral("Успешно. 1 ключ обновлен"));
        QCOMPARE(TfmFN::OKPAnswerToStr(3), QStringLiteral("Неизвестный ответ"));
        QCOMPARE(TfmFN::OKPAnswerToStr(255), QStringLiteral("Нет связи с сервером ОКП"));
    }

    // The guard comes from the settings: another value goes out as set (and this register refuses it);
    // a value that is not four hex bytes is reported before anything is sent.
    void okpGuardFromTheSettings()
    {
        // The four setting bytes replace the default ones after FE E1, as the journal's first
        // entry shows.
        setGuardSetting(QStringLiteral("01 02 03 04"));
        StatusPanel panel;
        click(page.get(), "btnFNUpdateOKPKeys");
        QCOMPARE(Driver().journal().value(0).written("TransferBytes").toString(), QStringLiteral("FE E1 01 02 03 04"));
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(panel.result, QStringLiteral("(9) Некорректное значение параметров команды"));
        // The refused update leaves the register's two pending keys untouched.
        QCOMPARE(dev->fn.okpKeysPending, 2);

        // Three bytes are rejected by the page itself: the error names the setting, nothing is
        // sent and the buttons come back.
        setGuardSetting(QStringLiteral("01 02 03"));
        ShownErrors errors;
        Driver().clearJournal();
        click(page.get(), "btnFNUpdateOKPKeys");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages[0].contains(QStringLiteral("OKPKeysGuard")));
        QVERIFY(methods().isEmpty());
        QVERIFY(buttonsEnabled(page.get()));
    }

    void requestTypeAndNumberInput()
    {
        auto *requestType = edit("edtRequestType");
        requestType->clear();
        // The key filter drops letters and the minus sign, so "a1-b" becomes "1".
        QTest::keyClicks(requestType, QStringLiteral("a1-b"));
        QCOMPARE(requestType->text(), QStringLiteral("1"));
        click(page.get(), "btnFNResetState");
        // The request type is written to the driver before FNResetState is called.
        QCOMPARE(journalText(), QStringList{"RequestType=1 FNResetState"});

        // The point passes the key filter but is no integer: the conversion error, no driver call.
        QTest::keyClicks(requestType, QStringLiteral(".5"));
        // The point is let through by the filter, so the text becomes "1.5", which is not an
        // integer.
        QCOMPARE(requestType->text(), QStringLiteral("1.5"));
        ShownErrors errors;
        Driver().clearJournal();
        click(page.get(), "btnFNResetState");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(methods().isEmpty());
        QVERIFY(buttonsEnabled(page.get()));

        // An empty document number also fails to convert; the spy from above now counts two
        // errors, and no call is made.
        edit("edtDocumentNumber")->clear();
        click(page.get(), "btnFNReadFiscalBarcode");
        QCOMPARE(errors.messages.size(), 2);
        QVERIFY(methods().isEmpty());
    }

    void fiscalBarcodeOfAReceipt()
    {
        // A new receipt of type 3 with operation 1 and a sum of 150.5 gives the QR text its own
        // number and sum.
        auto &receipt = Tambrel::Sim::addDocument(*dev, 3);
        receipt.operation = 1;
        receipt.summ = Tambrel::Currency::fromDouble(150.5);
        const quint32 number = receipt.number;
        edit("edtDocumentNumber")->setText(QString::number(number));
        click(page.get(), "btnFNReadFiscalBarcode");
        QCOMPARE(journalText(), QStringList{QStringLiteral("DocumentNumber=%1 FNReadFiscalBarcode").arg(number)});
        const QString text = control<QPlainTextEdit>(page.get(), "Memo")->toPlainText();
        // The memo holds exactly the driver's BarCode text.
        QCOMPARE(text, Driver().BarCode());
        // The sum is written with two decimals, 150.5 as "150.50", next to the storage serial and
        // the document number.
        QVERIFY2(text.contains(QStringLiteral("&s=150.50&fn=%1&i=%2&").arg(dev->fn.serial).arg(number)), qPrintable(text));

        // The registration report has no QR text.
        StatusPanel panel;
        edit("edtDocumentNumber")->setText(QStringLiteral("1"));
        // Document 1 has no QR text, so the register answers code 8 and the memo stays empty.
        click(page.get(), "btnFNReadFiscalBarcode");
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(panel.result, QStringLiteral("(8) Нет запрошенных данных"));
    }

    // The counters sync keeps the memo and never stops on its code.
    void countersSyncKeepsTheMemo()
    {
        click(page.get(), "btnFNGetSerial");
        const QStringList before = memoLines(page.get());
        StatusPanel panel;
        // The injected 0x02 reaches the panel, but the memo keeps the serial lines read before.
        Driver().injectResult(Method::FNCountersSync, 0x02);
        click(page.get(), "btnFNCountersSync");
        QCOMPARE(memoLines(page.get()), before);
        QCOMPARE(panel.result, QStringLiteral("(2) Неверное состояние ФН"));
    }

    // The report goes to the file chosen in the save dialog (".txt" proposed); a cancelled dialog writes
    // nothing, and a file that cannot be written is reported.
    void saveTheMemo()
    {
        // The version query gives the memo something to save.
        click(page.get(), "btnFNGetVersion");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fn.txt"));
        TTestPrompts prompts;
        // The save dialog returns this queued path, and the log records one "Save: " dialog.
        prompts.files = {path};
        click(page.get(), "btnSaveAs");
        QCOMPARE(prompts.log.size(), 1);
        QVERIFY2(prompts.log.first().startsWith(QStringLiteral("Save: ")), qPrintable(prompts.log.first()));
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
        // The file's non-empty lines must equal the memo's lines.
        QCOMPARE(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), memoLines(page.get()));

        ShownErrors errors;
        click(page.get(), "btnSaveAs"); // no file chosen: nothing happens
        QVERIFY(errors.messages.isEmpty());
        // A path under a subdirectory that does not exist cannot be written; the error names the
        // path.
        prompts.files = {dir.filePath(QStringLiteral("missing/fn.txt"))};
        click(page.get(), "btnSaveAs");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(QStringLiteral("missing/fn.txt")));
    }
};

QTEST_MAIN(tst_fmuFN)
#include "tst_fmuFN.moc"
