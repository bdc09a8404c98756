// The device status page driven through its buttons: every report line against what the register gave,
// the reports that depend on the model's capabilities, the loops that stop on a failure, and failing
// methods that leave the memo empty while the status panel shows the code.
#include "FiscalMemoryFixture.h"
#include "MemoLines.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuDeviceStatus.h"
#include "sim/SimDevice.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::ModelDef;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// The default model with some parameters changed.
ModelDef modelWith(const QList<std::pair<int, QVariant>> &changes)
{
    // Starts from a fresh copy of the default model and, for each change, overwrites the value of
    // every parameter with that number. A number the model does not have changes nothing. When a
    // number appears twice in the list, the later value wins.
    ModelDef model = Tambrel::Sim::defaultModel();
    for (const auto &[number, value] : changes)
        for (auto &p : model.params)
            if (p.number == number)
                p.value = value;
    return model;
}

// The function-local static is built once, on the first call, and the same definition is handed
// out afterwards. Every test row that calls useModel therefore starts from an identical model.
const ModelDef &noFNModel()
{
    // No fiscal storage (fiscal memory and EKLZ instead), with CashCore and an SKNO module.
    static const ModelDef model = modelWith({{71, false}, {28, true}, {57, true}});
    return model;
}

const ModelDef &sknoModel()
{
    // Fiscal storage and an SKNO module, without CashCore.
    static const ModelDef model = modelWith({{57, true}});
    return model;
}

// Sets parameter 32 to 254. keyUpdateLines needs this model for the key update lines to appear in
// the short status report.
const ModelDef &model254()
{
    static const ModelDef model = modelWith({{32, 254}});
    return model;
}

// l26 and b33 differ only in the column width passed to line. b33 renders a flag through yesNo,
// which yields the "[да]" or "[нет]" text that the flag tests filter on.
QString l26(const QString &name, const QString &value) { return line(name, value, 26); }
QString b33(const QString &name, bool value) { return line(name, yesNo(value), 33); }
// The value is cast to uint and zero-padded to the given number of uppercase hex digits. For
// example, hex(0x0841, 4) gives "0841" and hex(2048, 4) gives "0800".
QString hex(int value, int digits) { return QStringLiteral("%1").arg(uint(value), digits, 16, QLatin1Char('0')).toUpper(); }

// The device flags block from the driver's properties after a status query.
QStringList flagsBlock(bool capFN)
{
    // Reads the driver's properties, so it must be called after the status button has been
    // clicked. The rows come in the page's own order because the memo is compared line by line.
    TDriver &d = Driver();
    QStringList l;
    // The flags word appears in hex and in decimal. For example, 0x0A92 reads "0A92h, 2706".
    l << separator() << l26("Флаги кассовой техники", QStringLiteral("%1h, %2").arg(hex(d.ECRFlags(), 4)).arg(d.ECRFlags()))
      << separator();
    l << b33("Увеличенная точность количества", d.QuantityPointPosition())
      << b33("Бумага на выходе из накопителя", d.PresenterOut()) << b33("Бумага на входе в накопитель", d.PresenterIn());
    // With capFN set, the two EKLZ rows are left out, giving 14 rows. Without it there are 16
    // rows, which is why everyFlagUnderItsOwnRow expects 15 "[нет]" lines on noFNModel.
    if (!capFN)
        l << b33("ЭКЛЗ почти заполнена", d.IsEKLZOverflow());
    l << b33("Денежный ящик открыт", d.IsDrawerOpen()) << b33("Крышка корпуса поднята", d.LidPositionSensor())
      << b33("Рычаг термоголовки чека опущен", d.ReceiptRibbonLever())
      << b33("Рычаг термоголовки журнала опущен", d.JournalRibbonLever())
      << b33("Оптический датчик чека", d.ReceiptRibbonOpticalSensor())
      << b33("Оптический датчик журнала", d.JournalRibbonOpticalSensor());
    if (!capFN)
        l << b33("ЭКЛЗ есть", d.EKLZIsPresent());
    l << b33("2 знака после запятой в цене", d.PointPosition()) << b33("Нижний датчик ПД", d.SlipDocumentIsPresent())
      << b33("Верхний датчик ПД", d.SlipDocumentIsMoving()) << b33("Рулон чековой ленты", d.ReceiptRibbonIsPresent())
      << b33("Рулон контрольной ленты", d.JournalRibbonIsPresent());
    return l;
}

} // namespace

// Each test gets a page opened in init and closed in cleanup, so every data row starts with an
// empty memo.
class tst_fmuDeviceStatus : public QObject, public PageFixture<TfmDeviceStatus>
{
    Q_OBJECT

private:
    // Places a new simulated device built from the model and points dev at it. It must run before
    // the click, so that later dev assignments reach the device the page queries.
    void useModel(const ModelDef &model) { dev = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(model)); }

private Q_SLOTS:
    void init() { openPage(); }
    void cleanup() { closePage(); }

    void longStatusWithFiscalStorage()
    {
        // The nonzero shift number must show up in "Последняя закрытая смена" as 7.
        dev->sessionNumber = 7;
        dev->logicalNumber = 5; // apart from the document number
        // Sets bit 11 of the flags word. 0x0A92 is bits 1, 4, 7, 9 and 11: 2+16+128+512+2048 =
        // 2706.
        dev->drawerOpen = true;
        StatusPanel panel;
        click(page.get(), "btnEcrStatus");
        TDriver &d = Driver();
        // The drawer sensor is bit 11 of the flags word, paper on bits 1 and 7, lever 9, point position 4.
        QCOMPARE(d.ECRFlags(), 0x0A92);

        // Builds the whole report in memo order, starting from the blank line and the heading
        // between separators.
        QStringList expected;
        expected << QString() << separator() << " Запрос состояния:" << separator() << " Режим: "
                 << QStringLiteral("  4, %1").arg(d.ECRModeDescription()) << separator()
                 << l26("Версия ПО", dev->softVersion) << l26("Сборка ПО", QString::number(dev->softBuild))
                 << l26("Дата ПО", DateToStr(dev->softDate.startOfDay())) << separator()
                 << l26("Подрежим", "0, Бумага есть") << l26("Статус режима", "0") << l26("Номер ККМ в зале", "5")
                 << l26("Номер документа", QString::number(dev->fn.lastDocumentNumber()))
                 << l26("Интерфейс подключения", "0, RS-232") << l26("Последняя закрытая смена", "7")
                 << l26("Дата", DateToStr(d.Date())) << l26("Время", TimeToStr(d.Time()))
                 << l26("Заводской номер", dev->serialNumber) << l26("ИНН", dev->inn);
        // The default model has fiscal storage, so the flags block has no EKLZ rows and a
        // separator closes the report.
        expected << flagsBlock(true) << separator();
        QCOMPARE(memoLines(page.get()), expected);
        // The report is longer than the memo: it opens at its heading, not at its last line.
        QCOMPARE(page->findChild<QPlainTextEdit *>("Memo")->textCursor().position(), 0);
        // Ties dev->drawerOpen to its row, not just to the flags number.
        QVERIFY(expected.contains(b33("Денежный ящик открыт", true)));
        // The date line is built from d.Date(), and this check confirms that the date is today's
        // and not a fixed value.
        QCOMPARE(d.Date().date(), QDate::currentDate());
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        // The journal must open with the long status query and not with some other command.
        QCOMPARE(methods().first(), QStringLiteral("GetECRStatus"));
    }

    // The fiscal memory's lines with values that differ from field to field and from bit to bit.
    void longStatusWithoutFiscalStorage()
    {
        useModel(noFNModel());
        dev->sknoStatus = 0x0841; // bits 0, 6, 11
        // The fiscal memory values below ("B.7", "1351", 3, 13, 1987) come from this fixture. They
        // differ per field, so two swapped fields would fail the comparison.
        dev->fm = distinctFiscalMemory();
        dev->aspdMode = true;
        click(page.get(), "btnEcrStatus");
        TDriver &d = Driver();
        const QStringList lines = memoLines(page.get());

        QStringList expected;
        expected << QString() << separator() << " Запрос состояния:" << separator() << " Режим: "
                 << QStringLiteral("  4, %1").arg(d.ECRModeDescription()) << separator()
                 << l26("Версия ПО", dev->softVersion) << l26("Сборка ПО", QString::number(dev->softBuild))
                 << l26("Дата ПО", DateToStr(dev->softDate.startOfDay())) << separator()
                 << l26("Версия ПО ФП", "B.7") << l26("Сборка ПО ФП", "1351")
                 << l26("Дата ПО ФП", DateToStr(QDate(2017, 5, 23).startOfDay())) << separator()
                 << l26("Подрежим", "0, Бумага есть") << l26("Статус режима", "0") << l26("Номер ККМ в зале", "1")
                 << l26("Номер документа", QString::number(dev->fn.lastDocumentNumber()))
                 << l26("Интерфейс подключения", "0, RS-232") << l26("Количество фискализаций", "3")
                 << l26("Осталось фискализаций", "13") << l26("Последняя закрытая смена", "0")
                 << l26("Свободных записей в ФП", "1987")
                 << l26("Дата", DateToStr(d.Date())) << l26("Время", TimeToStr(d.Time()))
                 << l26("Заводской номер", dev->serialNumber) << l26("ИНН", dev->inn);
        // Without fiscal storage, both EKLZ rows appear among the flags.
        expected << flagsBlock(false);
        // The fiscal memory flags byte is shown in hex and in decimal, 0xB9 being 185, followed by
        // seven yes/no rows.
        expected << separator() << l26("Флаги ФП", "B9h, 185") << separator()
                 << b33("24 часа в ФП кончились", true) << b33("Смена в ФП открыта", false)
                 << b33("Последняя запись в ФП повреждена", true)
                 << b33("Батарея ФП заряжена более 80 %", false) // the low-battery flag is on
                 << b33("Переполнение ФП", true) << b33("ФП2 есть", false) << b33("ФП1 есть", true);
        expected << separator() << b33("Режим АСПД", true) << b33("Блокировка ККТ по неверному паролю НИ", false)
                 << b33("Повреждены 3 или более записей", true) << b33("Повреждена запись фискализации", false)
                 << l26("Тип последней записи ФП", "Фиск./активиз. ЭКЛЗ");
        // The SKNO block is a four-digit hex header followed by one line per status bit, bit 0
        // first.
        expected << separator() << "Статус СКНО: 0841h";
        const char *skno[] = {"Занят", "СКЗИ", "Соединение с сервером",
                              "Запрет обслуживания по окончанию сертификата СКЗИ",
                              "Запрет обслуживания по не переданным суточным (сменным) отчетам (Z-отчетам)",
                              "Запрет обслуживания по переполнению памяти СКНО", "Идентификация прошла успешно",
                              "Смена открыта", "Не завершена процедура по переданному документу",
                              "Наличие в памяти СКНО не переданных документов",
                              "Превышен максимальный размер электронного кассового документа", "СКНО исправно"};
        // The masked int converts to bool. For 0x0841, bits 0, 6 and 11 give "да" and the other
        // nine give "нет".
        for (int bit = 0; bit < 12; ++bit)
            expected << QString::fromUtf8(skno[bit]) + ": " + yesNo(0x0841 & (1 << bit));
        QCOMPARE(lines, expected);
    }

    // Every sensor flag under its own row and no other (a register without fiscal storage shows all sixteen),
    // and every SKNO status bit under its own text.
    void everyFlagUnderItsOwnRow_data()
    {
        // Each row pairs a flag bit with the caption it must light up.
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("row");
        // Index equals bit number, so this list runs in the reverse of flagsBlock's printing
        // order.
        const char *rows[16] = {"Рулон контрольной ленты", "Рулон чековой ленты", "Верхний датчик ПД", "Нижний датчик ПД",
                                "2 знака после запятой в цене", "ЭКЛЗ есть", "Оптический датчик журнала",
                                "Оптический датчик чека", "Рычаг термоголовки журнала опущен",
                                "Рычаг термоголовки чека опущен", "Крышка корпуса поднята", "Денежный ящик открыт",
                                "Бумага на выходе из накопителя", "Бумага на входе в накопитель", "ЭКЛЗ почти заполнена",
                                "Увеличенная точность количества"};
        for (int bit = 0; bit < 16; ++bit)
            QTest::addRow("ECRFlags bit %d", bit) << bit << QString::fromUtf8(rows[bit]);
    }
    void everyFlagUnderItsOwnRow()
    {
        QFETCH(int, bit);
        QFETCH(QString, row);
        useModel(noFNModel());
        // Exactly one sensor bit is set per row.
        dev->sensorFlags = 1 << bit;
        click(page.get(), "btnShortEcrStatus");
        const QStringList lines = memoLines(page.get());
        // The flags line shows only that bit. For example, bit 11 reads "0800h, 2048".
        QVERIFY(lines.contains(l26("Флаги кассовой техники", QStringLiteral("%1h, %2").arg(hex(1 << bit, 4)).arg(1 << bit))));
        // The single "[да]" line in the whole memo must be this bit's own row.
        QCOMPARE(lines.filter(QStringLiteral("[да]")), QStringList{b33(row, true)});
        // This counts every "[нет]" in the memo, so the short report on this model must hold no
        // yes/no lines beyond the 16 flags.
        QCOMPARE(lines.filter(QStringLiteral("[нет]")).size(), 15);
    }

    void everySknoBitUnderItsOwnText_data()
    {
        QTest::addColumn<int>("bit");
        for (int bit = 0; bit < 12; ++bit)
            QTest::addRow("bit %d", bit) << bit;
    }
    void everySknoBitUnderItsOwnText()
    {
        QFETCH(int, bit);
        const char *texts[12] = {"Занят", "СКЗИ", "Соединение с сервером",
                                 "Запрет обслуживания по окончанию сертификата СКЗИ",
                                 "Запрет обслуживания по не переданным суточным (сменным) отчетам (Z-отчетам)",
                                 "Запрет обслуживания по переполнению памяти СКНО", "Идентификация прошла успешно",
                                 "Смена открыта", "Не завершена процедура по переданному документу",
                                 "Наличие в памяти СКНО не переданных документов",
                                 "Превышен максимальный размер электронного кассового документа", "СКНО исправно"};
        // sknoModel has fiscal storage, so the long report includes the SKNO block only through
        // parameter 57.
        useModel(sknoModel()); // the SKNO block comes with its own capability, not with CashCore
        dev->sknoStatus = 1 << bit;
        click(page.get(), "btnEcrStatus");
        const QStringList lines = memoLines(page.get());
        // Finds the header by the hex of the single bit. For example, bit 3 gives "Статус СКНО:
        // 0008h".
        const int at = lines.indexOf(QStringLiteral("Статус СКНО: %1h").arg(hex(1 << bit, 4)));
        // The memo opens with a blank line and a separator, so a found header is at index 1 or
        // later. Index 0 or -1 means it was missing.
        QVERIFY(at > 0);
        // Only lines after the header are searched, so "[да]" flag rows above it cannot interfere.
        // Exactly one text must say yes.
        QCOMPARE(lines.mid(at + 1).filter(QStringLiteral("[да]")),
                 QStringList{QString::fromUtf8(texts[bit]) + QStringLiteral(": [да]")});
    }

    // The register reports the interface the driver reaches it through.
    void interfaceLine_data()
    {
        // The line shows the register's own interface code: driver connection type 6 comes back as
        // "2, TCP сокет …".
        QTest::addColumn<int>("connectionType");
        QTest::addColumn<QString>("value");
        QTest::newRow("serial port") << 0 << "0, RS-232";
        QTest::newRow("TCP socket") << 6 << "2, TCP сокет (RNDIS, Ethernet, WI-FI, ppp)";
    }
    void interfaceLine()
    {
        QFETCH(int, connectionType);
        QFETCH(QString, value);
        Driver().setConnectionType(connectionType);
        StatusPanel panel;
        click(page.get(), "btnEcrStatus");
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QVERIFY(memoLines(page.get()).contains(l26("Интерфейс подключения", value)));
    }

    // The two status queries are several commands each: on a slow register the window's messages run
    // between every two of them, and the report is the same as on a quick one.
    void statusQueriesLetMessagesRun_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("long") << "btnEcrStatus";
        QTest::newRow("short") << "btnShortEcrStatus";
    }
    void statusQueriesLetMessagesRun()
    {
        QFETCH(QString, button);
        // The first click gives the baseline report from a quick register.
        click(page.get(), qPrintable(button));
        const QStringList quick = memoLines(page.get());
        // The journal is cleared so that the count below covers only the second click.
        Driver().clearJournal();
        StatusPanel panel;
        // Returns the number of calls already made each time the window's messages ran during the
        // click.
        const QList<int> seen = callsWhenMessagesRan([&] { click(page.get(), qPrintable(button)); });
        const int calls = int(methods().size());
        QCOMPARE(calls, 4);
        // With four commands, messages run after the first, second and third calls, that is,
        // between every two of them.
        QCOMPARE(seen, (QList<int>{1, 2, 3}));
        QCOMPARE(memoLines(page.get()), quick);
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    void shortStatus()
    {
        // Three positions, so the operations line cannot be mistaken for the mode status's 0.
        dev->receipt.positions = 3; // apart from the mode status's 0
        click(page.get(), "btnShortEcrStatus");
        TDriver &d = Driver();
        QStringList expected;
        // The short report's mode line has one leading space where the long report's has two.
        expected << QString() << separator() << " Краткий запрос состояния:" << separator() << " Режим: "
                 << QStringLiteral(" 4, %1").arg(d.ECRModeDescription()) << separator()
                 << l26("Подрежим", "0, Бумага есть") << l26("Статус режима", "0")
                 << l26("Количество операций в чеке", "3") << l26("Напряжение батареи, В", FloatToStr2(3.05))
                 << l26("Напряжение источника, В", FloatToStr2(24.1)) << l26("Предыдущий режим ККТ", "4")
                 << l26("Температура ТПГ", "32") << l26("Результат последней печати", "0");
        // The default model has fiscal storage, so again no EKLZ rows appear.
        expected << flagsBlock(true) << separator();
        QCOMPARE(memoLines(page.get()), expected);
        QCOMPARE(page->findChild<QPlainTextEdit *>("Memo")->textCursor().position(), 0);
    }

    // Only model 254 reports the key update; the lines decode the code and the status bits.
    void keyUpdateLines_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        // Each row gives the result code and status the device reports, together with the three
        // lines expected for them.
        QTest::newRow("not needed") << 254 << 0
            << QStringList{l26("Код ошибки при обновлении ключей", "254, Обновление не производилось, потому что не требуется"),
                           l26("Статус обновления ключей", "0, "), l26("Кол-во обновленных ключей", "0")};
        QTest::newRow("two keys") << 0 << 8
            << QStringList{l26("Код ошибки при обновлении ключей", "0, ОБНОВЛЕНО КЛЮЧЕЙ: 2, ОШИБОК НЕТ"),
                           l26("Статус обновления ключей", "8, "), l26("Кол-во обновленных ключей", "2")};
        QTest::newRow("no server, urgent") << 255 << 3
            << QStringList{l26("Код ошибки при обновлении ключей", "255, Нет связи с сервером АС ОКП"),
                           l26("Статус обновления ключей", "3, Требуется срочное обновление"),
                           l26("Кол-во обновленных ключей", "0")};
        QTest::newRow("storage error, update needed") << 2 << 1
            << QStringList{l26("Код ошибки при обновлении ключей", "2, Другое состояние ФН"),
                           l26("Статус обновления ключей", "1, Требуется обновление"),
                           l26("Кол-во обновленных ключей", "0")};
    }
    void keyUpdateLines()
    {
        QFETCH(int, code);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        // The model is switched before the click because only this model produces the three key
        // lines.
        useModel(model254());
        dev->updateKeysResultCode = code;
        dev->updateKeysStatus = status;
        click(page.get(), "btnShortEcrStatus");
        const QStringList memo = memoLines(page.get());
        // The key lines follow the temperature line directly.
        const int at = memo.indexOf(l26("Температура ТПГ", "32"));
        QVERIFY(at > 0);
        QCOMPARE(memo.mid(at + 1, 3), lines);
        // The print result line must come right after the three key lines, so nothing extra is
        // inserted between them.
        QCOMPARE(memo.value(at + 4), l26("Результат последней печати", "0"));
    }

    void deviceMetrics()
    {
        click(page.get(), "btnDeviceMetrics");
        // The model name and id come from the device's own model, so the expected values follow
        // whichever model dev holds.
        const QStringList expected = {QString(), separator(), " Параметры принтера:", separator(),
                                      " Кодовая страница    : 2, Русский",
                                      " Описание устройства : " + dev->model.name,
                                      " Версия протокола    : 1", " Подверсия протокола : 0",
                                      " Тип устройства      : 0", " Подтип устройства   : 0",
                                      " Модель устройства   : " + QString::number(dev->model.id)};
        QCOMPARE(memoLines(page.get()), expected);
    }

    void modelParameters()
    {
        click(page.get(), "btnGetModelParams");
        QStringList expected = {QString(), separator(), " Параметры Модели:", separator()};
        for (const auto &p : dev->model.params) {
            // Boolean parameters print as yes/no and others as their string value. The label pads
            // the number to width 4 in a 44-column line.
            const QString value = p.value.typeId() == QMetaType::Bool ? yesNo(p.value.toBool()) : p.value.toString();
            expected << line(QStringLiteral("%1. %2").arg(p.number, 4).arg(p.description), value, 44);
        }
        QCOMPARE(memoLines(page.get()), expected);
        // One ReadModelParam per parameter, and no more.
        QCOMPARE(methods().count(QStringLiteral("ReadModelParam")), dev->model.params.size());
        // Journal entry 2 is the first parameter read, and it asks for index 1, so parameters are
        // numbered from 1.
        QCOMPARE(Driver().journal().value(2).written("ModelParamIndex").toInt(), 1);
    }

    void modelParametersStopAtAFailure()
    {
        StatusPanel panel;
        // The third ReadModelParam returns 0x33 (51).
        Driver().injectSequence(Method::ReadModelParam, {0, 0, 0x33});
        click(page.get(), "btnGetModelParams");
        // Four header lines plus the two parameters read before the failure. The failed one adds
        // no line.
        QCOMPARE(memoLines(page.get()).size(), 4 + 2);
        QCOMPARE(methods().count(QStringLiteral("ReadModelParam")), 3);
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // "Прервать" stops the reports that take a call per line (its click arrives between two calls): the memo
    // ends with the stop line after the lines read so far.
    void listingsStop_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("name");
        QTest::newRow("model parameters") << "btnGetModelParams" << int(Method::ReadModelParam) << "ReadModelParam";
        QTest::newRow("error texts") << "btnErrorList" << int(Method::ReadErrorDescription) << "ReadErrorDescription";
    }
    void listingsStop()
    {
        QFETCH(QString, button);
        QFETCH(int, method);
        QFETCH(QString, name);
        int calls = 0;
        // Clicks stop from inside the third call of the listed method, so the click lands between
        // two calls.
        dev->internals.onCall = [&](Method m, int) {
            if (int(m) == method && ++calls == 3)
                click(page.get(), "btnStop");
        };
        click(page.get(), qPrintable(button));
        // The hook is cleared because the lambda holds references to this test's locals.
        dev->internals.onCall = nullptr;
        const QStringList lines = memoLines(page.get());
        QCOMPARE(methods().count(name), 3);
        // The four header lines, the three lines read (the third call's line is still kept), and
        // the stop line.
        QCOMPARE(lines.size(), 4 + 3 + 1);
        QCOMPARE(lines.last(), QStringLiteral("<Прервано пользователем>"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // Asked twice: the second answer replaces the first.
    void driverVersion()
    {
        // Clicking twice checks that the memo holds one report, not two.
        click(page.get(), "btnDriverVersion");
        click(page.get(), "btnDriverVersion");
        TDriver &d = Driver();
        const QStringList expected = {QString(), separator(), " Версия драйвера:", separator(),
                                      line("Версия", QString::number(d.DriverMajorVersion()), 14),
                                      line("Подверсия", QString::number(d.DriverMinorVersion()), 14),
                                      line("Релиз", QString::number(d.DriverRelease()), 14),
                                      line("Сборка", QString::number(d.DriverBuild()), 14),
                                      line("Полная версия", d.DriverVersion(), 14)};
        QCOMPARE(memoLines(page.get()), expected);
        // The version comes from the driver itself, so no device command is sent.
        QVERIFY(methods().isEmpty());
    }

    // Every one-byte code once, and no code past the last: the listing ends without an error.
    void errorDescriptions()
    {
        StatusPanel panel;
        click(page.get(), "btnErrorList");
        const QStringList lines = memoLines(page.get());
        QCOMPARE(lines.size(), 4 + 256);
        QCOMPARE(methods().count(QStringLiteral("ReadErrorDescription")), 256);
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(lines.mid(0, 4), (QStringList{QString(), separator(), " Описания ошибок", separator()}));
        QCOMPARE(lines[4], QStringLiteral(" 00: Ошибок нет"));
        QCOMPARE(lines[4 + 0x50], QStringLiteral(" 50: Идет печать результатов выполнения предыдущей команды"));
        QCOMPARE(lines.last(), QStringLiteral(" FF: Неизвестная ошибка"));

        // When the third read fails with 0x37, only codes 00 and 01 remain listed.
        Driver().injectSequence(Method::ReadErrorDescription, {0, 0, 0x37});
        click(page.get(), "btnErrorList");
        QCOMPARE(memoLines(page.get()).size(), 4 + 2);
    }

    void serialNumber()
    {
        click(page.get(), "btnSerial");
        // The serial report is a single line with no heading block.
        QCOMPARE(memoLines(page.get()), QStringList{l26("Заводской номер", dev->serialNumber)});
    }

    // A failed read shows no serial at all, neither a stale nor a typed one.
    void failedSerialReadShowsNoSerial()
    {
        // The first read leaves a serial in the memo, so a stale value would be visible
        // afterwards.
        click(page.get(), "btnSerial");
        // A serial set on the driver must not show up after a failed read either.
        Driver().setSerialNumber(QStringLiteral("TYPED-123"));
        StatusPanel panel;
        Driver().injectResult(Method::ReadSerialNumber, -1);
        click(page.get(), "btnSerial");
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(panel.result, QStringLiteral("(-1) Нет связи"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    void failingFirstMethodLeavesTheMemoEmpty_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("method");
        // The parameter and error listings issue GetDeviceMetrics first, so failing it must stop
        // them.
        QTest::newRow("long") << "btnEcrStatus" << int(Method::GetECRStatus);
        QTest::newRow("short") << "btnShortEcrStatus" << int(Method::GetShortECRStatus);
        QTest::newRow("metrics") << "btnDeviceMetrics" << int(Method::GetDeviceMetrics);
        QTest::newRow("model parameters") << "btnGetModelParams" << int(Method::GetDeviceMetrics);
        QTest::newRow("error texts") << "btnErrorList" << int(Method::GetDeviceMetrics);
    }
    void failingFirstMethodLeavesTheMemoEmpty()
    {
        QFETCH(QString, button);
        QFETCH(int, method);
        // The memo is filled first so that emptying it can be observed.
        click(page.get(), "btnDriverVersion"); // something in the memo
        StatusPanel panel;
        Driver().clearJournal();
        // 0x50 is 80, the code the panel shows.
        Driver().injectResult(Method(method), 0x50);
        click(page.get(), qPrintable(button));
        QVERIFY(memoLines(page.get()).isEmpty());
        QCOMPARE(panel.result, QStringLiteral("(80) Идет печать результатов выполнения предыдущей команды"));
        QCOMPARE(methods().size(), 1); // nothing after the failure
        QVERIFY(buttonsEnabled(page.get()));
    }

    void resetAndTables()
    {
        // A nonzero value before the reset makes it observable that the reset clears it to 0.
        dev->ecrAdvancedMode = 3;
        click(page.get(), "btnResetPrinter");
        QCOMPARE(dev->ecrAdvancedMode, 0);
        // The driver's table dialog opens over the page's window, through the prompts.
        TTestPrompts prompts;
        QWidget *parent = nullptr;
        // Records the dialog's parent and rejects at once, so the test does not block on the
        // dialog.
        prompts.defaultDialog = [&parent](QDialog &dialog) {
            parent = dialog.parentWidget();
            return int(QDialog::Rejected);
        };
        click(page.get(), "btnTables");
        QCOMPARE(prompts.log, QStringList{QStringLiteral("Dialog: fmQuorinTables")});
        QCOMPARE(parent, page->window());
        const auto journal = Driver().journal();
        QCOMPARE(journal.last().method, QStringLiteral("ShowTablesDlg"));
        // The driver receives the page window's native handle, written as an int.
        QCOMPARE(journal.last().written("ParentWnd").toInt(), int(page->window()->winId()));
    }
};

QTEST_MAIN(tst_fmuDeviceStatus)
#include "tst_fmuDeviceStatus.moc"
