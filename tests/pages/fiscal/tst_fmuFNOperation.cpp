// The fiscal receipt operations page driven through its controls inside the main window (status panel and
// page registry included): the driver journal of a whole receipt with agent data and extended payments,
// the receipt-type numberings, the position attributes, refusals, failing methods and input errors.
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuExpayments.h"
#include "fmuFNAgent.h"
#include "fmuFNOperation.h"
#include "fmuMain.h"
#include "sim/SimDevice.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using namespace tessarin;
using Tambrel::Currency;
using Tambrel::JournalEntry;
using Tambrel::Method;
using PageTest::buttonsEnabled;
using PageTest::control;
using PageTest::methods;

namespace {

std::shared_ptr<Tambrel::Sim::SimDevice> device() { return Tambrel::Sim::SimWorld::instance().defaultDevice(); }

QString valueText(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toString(2);
    return v.toString();
}

// One journal entry as "Method: Name=value, Name=value".
QString entryText(const JournalEntry &e)
{
    QStringList writes;
    for (const auto &[name, value] : e.writes)
        writes.append(name + QLatin1Char('=') + valueText(value));
    return e.method + QStringLiteral(": ") + writes.join(QStringLiteral(", "));
}

QStringList journalText()
{
    QStringList lines;
    for (const JournalEntry &e : Driver().journal())
        lines.append(entryText(e));
    return lines;
}

const QString kPositionWrites = QStringLiteral(
    "TaxValueEnabled=false, Summ1Enabled=false, CheckType=1, TaxValue=0.00, Tax1=1, Summ1=0.00, "
    "PaymentTypeSign=1, PaymentItemSign=1, ProductAssignedStatus=0, Department=0, Price=%1, Quantity=%2, "
    "StringForPrinting=%3, MeasureUnit=%4, DivisionalQuantity=false, Numerator=1, Denominator=1");

} // namespace

class tst_fmuFNOperation : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TfmExPayments> dialog;
    std::unique_ptr<TfmMain> main;
    TfmFNOperation *page = nullptr;
    TfmFNAgent *agent = nullptr;
    QStringList errors;

    void createMain(bool withAgent)
    {
        TGroupTable groups{{QStringLiteral("ФН чеки (ФФД 1.05-1.2)"), {&CreatePage<TfmFNOperation>}}};
        if (withAgent)
            groups[0].Pages.append(&CreatePage<TfmFNAgent>);
        main = std::make_unique<TfmMain>(groups);
        page = main->Pages()->PageByClass<TfmFNOperation>();
        agent = main->Pages()->PageByClass<TfmFNAgent>();
        QVERIFY(page);
        Driver().clearJournal();
    }

    QLineEdit *edit(const char *name) { return control<QLineEdit>(page, name); }
    QComboBox *combo(const char *name) { return control<QComboBox>(page, name); }
    void click(const char *name) { control<QPushButton>(page, name)->click(); }
    QStringList memo() const { return PageTest::memoLines(page, "memResult"); }
    QString status() const { return main->edtResult->text(); }

    void openReceiptWithPosition(const QString &price)
    {
        click("btnOpenCheck");
        edit("edtPrice")->setText(price);
        click("btnFNOperation");
        QCOMPARE(Driver().ResultCode(), 0);
    }

private Q_SLOTS:
    void init()
    {
        FreeDriver();
        TestEnvironment::init();
        errors.clear();
        SetErrorHandler([this](const QString &message) { errors.append(message); });
        // Each run starts from default texts: nothing stored from an earlier test.
        OpenParamsKey()->clear();
        dialog = std::make_unique<TfmExPayments>();
        fmExPayments = dialog.get();
        createMain(true);
    }

    void cleanup()
    {
        main.reset();
        fmExPayments = nullptr;
        dialog.reset();
        FreeDriver();
        SetErrorHandler(nullptr);
    }

    // A receipt with two positions, the second with agent data and every position attribute set to a value
    // of its own, closed with a distinct amount in every payment and tax field: every property written before
    // each method, in order, so that a field read from its neighbour's edit shows.
    void wholeReceiptJournal()
    {
        // Agent page: "Пл. агент" and "Агент"; two phones of the payment agent and the operator's INN;
        // the supplier's phone, name and INN.
        control<QCheckBox>(agent, "chkAgent2")->setChecked(true);
        control<QCheckBox>(agent, "chkAgent6")->setChecked(true);
        for (const char *name : {"chkUse1075", "chkUse1044", "chkUse1074", "chkUse1026", "chkUse1005"})
            control<QCheckBox>(agent, name)->setChecked(false);
        control<QLineEdit>(agent, "edt1073")->setText(QStringLiteral("+79990000001, +79990000002"));
        control<QLineEdit>(agent, "edt1016")->setText(QStringLiteral("7700000001"));
        control<QLineEdit>(agent, "edt1171")->setText(QStringLiteral("+79990000003"));
        control<QLineEdit>(agent, "edt1225")->setText(QStringLiteral("ООО Поставщик"));
        control<QLineEdit>(agent, "edtSupplierINN")->setText(QStringLiteral("7711111111"));

        // Extended payments: sum n of the dialog is n,0n (3,03 ... 13,13), taken by its "OK".
        for (int i = 3; i <= 13; ++i)
            dialog->SummEdit(i)->setText(QStringLiteral("%1,%2").arg(i).arg(i, 2, 10, QLatin1Char('0')));
        control<QPushButton>(dialog.get(), "btnOk")->click();
        QCOMPARE(dialog->Summ(13), Currency::fromDouble(13.13));

        click("btnOpenCheck");
        edit("edtName")->setText(QStringLiteral("Товар 1"));
        edit("edtPrice")->setText(QStringLiteral("100"));
        edit("edtQuantity")->setText(QStringLiteral("2"));
        click("btnFNOperation");
        // The second position: every attribute other than its default.
        edit("edtName")->setText(QStringLiteral("Товар 2"));
        edit("edtPrice")->setText(QStringLiteral("25,25"));
        edit("edtQuantity")->setText(QStringLiteral("3"));
        control<QCheckBox>(page, "chbTaxValue")->setChecked(true);
        edit("edtTaxValue")->setText(QStringLiteral("7,77"));
        control<QCheckBox>(page, "chkSumm1EnabledPosition")->setChecked(true);
        edit("edtSumm1Position")->setText(QStringLiteral("50,49"));
        combo("cbTax1")->setCurrentIndex(8);            // "9. НДС 5/105"
        combo("cbPaymentTypeSign")->setCurrentIndex(3); // "4. Полный расчет"
        combo("cbPaymentItemSign")->setCurrentIndex(combo("cbPaymentItemSign")->findData(31));
        combo("cbProductAssignedStatus")->setCurrentIndex(6); // "6. Мерный товар, реализован"
        combo("cbDepartment")->setCurrentIndex(5);
        combo("cbMeasureUnit")->setCurrentIndex(2); // "11. Килограмм"
        edit("edtNumerator")->setText(QStringLiteral("2"));
        edit("edtDenominator")->setText(QStringLiteral("3"));
        click("btnFNOperationAgent");

        // The register holds the agent data on the second position.
        const Tambrel::Sim::ReceiptState &r = device()->receipt;
        QCOMPARE(r.items.size(), 2);
        QVERIFY(r.items[0].tags.isEmpty());
        QCOMPARE(r.items[1].tags.size(), 4);
        QCOMPARE(r.items[1].tags[0].number, 1222);
        QCOMPARE(r.items[1].tags[0].value.toInt(), 68);
        QCOMPARE(r.items[1].tags[1].number, 1223);
        QCOMPARE(r.items[1].tags[1].children.size(), 3);
        QCOMPARE(r.items[1].tags[2].number, 1226);
        QCOMPARE(r.items[1].tags[3].number, 1224);
        QCOMPARE(r.items[1].tags[3].children.size(), 2);

        // The closing: cash 200, each other payment n,nn for sum n, tax n 0,0n, 7 kopecks rounded off.
        edit("edtSumm1")->setText(QStringLiteral("200"));
        for (const char *name : {"edtSumm2", "edtSumm14", "edtSumm15", "edtSumm16"}) {
            const int n = QByteArray(name).mid(7).toInt();
            edit(name)->setText(QStringLiteral("%1,%2").arg(n).arg(n, 2, 10, QLatin1Char('0')));
        }
        for (int i = 1; i <= 10; ++i)
            edit(qPrintable(QStringLiteral("edtTaxValue%1").arg(i)))->setText(QStringLiteral("0,%1").arg(i, 2, 10, QLatin1Char('0')));
        control<QCheckBox>(page, "chkAddTaxes")->setChecked(true);
        edit("edtRoundingSumm")->setText(QStringLiteral("7"));
        combo("cbTaxSystem")->setCurrentIndex(3); // "ЕСХН"
        edit("edtStringForPrint")->setText(QStringLiteral("Спасибо"));
        click("btnFNCloseCheckEx");
        QCOMPARE(status(), QStringLiteral("(0) Ошибок нет"));
        QVERIFY(errors.isEmpty());

        // Due 250,49 - 0,07; paid 200 + 136,35 (2,02 + 3,03 + ... + 16,16).
        const Tambrel::Sim::FNDocument &doc = device()->fn.documents.last();
        QCOMPARE(doc.type, 3);
        QCOMPARE(doc.summ, Currency::fromDouble(250.42));
        const QString point = QLocale().decimalPoint();
        QCOMPARE(memo(), QStringList({QStringLiteral("Сдача: 85") + point + QStringLiteral("93"),
                                      QStringLiteral("№ ФД : %1").arg(doc.number),
                                      QStringLiteral("ФП   : %1").arg(doc.fiscalSign)}));

        QStringList sums;
        for (int i = 2; i <= 16; ++i)
            sums.append(QStringLiteral("Summ%1=%1.%2").arg(i).arg(i, 2, 10, QLatin1Char('0')));
        QStringList taxes;
        for (int i = 1; i <= 10; ++i)
            taxes.append(QStringLiteral("TaxValue%1=0.%2").arg(i).arg(i, 2, 10, QLatin1Char('0')));
        const QStringList expected = {
            QStringLiteral("OpenCheck: CheckType=0"),
            QStringLiteral("FNOperation: ") + kPositionWrites.arg("100.00", "2", "Товар 1", "0"),
            QStringLiteral("FNOperation: TaxValueEnabled=true, Summ1Enabled=true, CheckType=1, TaxValue=7.77, Tax1=9, "
                           "Summ1=50.49, PaymentTypeSign=4, PaymentItemSign=31, ProductAssignedStatus=6, "
                           "Department=5, Price=25.25, Quantity=3, StringForPrinting=Товар 2, MeasureUnit=11, "
                           "DivisionalQuantity=false, Numerator=2, Denominator=3"),
            QStringLiteral("FNSendTagOperation: TagNumber=1222, TagType=0, TagValueInt=68"),
            QStringLiteral("FNBeginSTLVTag: TagNumber=1223"),
            QStringLiteral("FNAddTag: TagNumber=1073, TagType=7, TagValueStr=+79990000001"),
            QStringLiteral("FNAddTag: TagNumber=1073, TagType=7, TagValueStr=+79990000002"),
            QStringLiteral("FNAddTag: TagNumber=1016, TagType=7, TagValueStr=7700000001"),
            QStringLiteral("FNSendSTLVTagOperation: "),
            QStringLiteral("FNSendTagOperation: TagNumber=1226, TagType=7, TagValueStr=7711111111"),
            QStringLiteral("FNBeginSTLVTag: TagNumber=1224"),
            QStringLiteral("FNAddTag: TagNumber=1171, TagType=7, TagValueStr=+79990000003"),
            QStringLiteral("FNAddTag: TagNumber=1225, TagType=7, TagValueStr=ООО Поставщик"),
            QStringLiteral("FNSendSTLVTagOperation: "),
            QStringLiteral("FNCloseCheckEx: Summ1=200.00, ") + sums.join(QStringLiteral(", ")) + QStringLiteral(", ")
                + taxes.join(QStringLiteral(", "))
                + QStringLiteral(", AddTaxesEnabled=true, RoundingSumm=7, TaxType=16, StringForPrinting=Спасибо"),
        };
        QCOMPARE(journalText(), expected);
    }

    // "Открыть чек" numbers the receipt types 0, 2, 1, 3; the position command numbers them 1 to 4. Each row is
    // named by the text of its item.
    void receiptTypeNumberings_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("openType");
        QTest::newRow("Приход") << 0 << 0;
        QTest::newRow("Возврат прихода") << 1 << 2;
        QTest::newRow("Расход") << 2 << 1;
        QTest::newRow("Возврат расхода") << 3 << 3;
    }

    void receiptTypeNumberings()
    {
        QFETCH(int, index);
        QFETCH(int, openType);
        combo("cbCheckType")->setCurrentIndex(index);
        QCOMPARE(combo("cbCheckType")->currentText(), QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(page->GetCheckType(), openType);
        click("btnOpenCheck");
        click("btnFNOperation");
        click("btnFNOpenCorrectionReceipt");
        const QList<JournalEntry> j = Driver().journal();
        QCOMPARE(j.size(), 3);
        QCOMPARE(j[0].written("CheckType").toInt(), openType);
        QCOMPARE(j[1].written("CheckType").toInt(), index + 1);
        QCOMPARE(j[1].result, 0); // the register took the position into the receipt of that type
        QCOMPARE(j[2].written("CheckType").toInt(), openType);
        QCOMPARE(j[2].result, 0x4A); // a receipt is already open
        QCOMPARE(device()->receipt.type, openType);
    }

    void positionAttributes()
    {
        QComboBox *sign = combo("cbPaymentItemSign");
        QComboBox *status = combo("cbProductAssignedStatus");
        QComboBox *units = combo("cbMeasureUnit");
        QCOMPARE(sign->count(), 31);
        QCOMPARE(sign->itemData(27).toInt(), 30); // 28 and 29 do not occur
        QCOMPARE(units->count(), 24);
        QCOMPARE(units->itemText(23), QStringLiteral("255. Иное"));
        QCOMPARE(units->itemData(23).toInt(), 255);
        QCOMPARE(combo("cbTaxSystem")->itemData(4).toInt(), 32);

        // A marked-goods sign enables the assigned status, which the position then carries.
        QVERIFY(!status->isEnabledTo(page));
        sign->setCurrentIndex(sign->findData(31));
        QVERIFY(status->isEnabledTo(page));
        status->setCurrentIndex(7); // "255. Статус товара не изменился"
        click("btnFNOperation");
        QCOMPARE(Driver().journal().last().written("ProductAssignedStatus").toInt(), 255);
        QCOMPARE(Driver().journal().last().written("PaymentItemSign").toInt(), 31);
        // "1. Товар" disables it again: 0 whatever the list shows.
        sign->setCurrentIndex(0);
        QVERIFY(!status->isEnabledTo(page));
        click("btnFNOperation");
        QCOMPARE(Driver().journal().last().written("ProductAssignedStatus").toInt(), 0);

        // Fractional quantity: the quantity edit is disabled but still converted and sent; the numerator and
        // the denominator are open only then.
        QVERIFY(edit("edtQuantity")->isEnabledTo(page));
        QVERIFY(!edit("edtNumerator")->isEnabledTo(page));
        QVERIFY(!edit("edtDenominator")->isEnabledTo(page));
        control<QCheckBox>(page, "chkDivisionalQuantity")->setChecked(true);
        QVERIFY(edit("edtDenominator")->isEnabledTo(page));
        QVERIFY(!edit("edtQuantity")->isEnabledTo(page));
        QVERIFY(edit("edtNumerator")->isEnabledTo(page));
        edit("edtQuantity")->setText(QStringLiteral("3"));
        edit("edtNumerator")->setText(QStringLiteral("1"));
        edit("edtDenominator")->setText(QStringLiteral("4"));
        click("btnOpenCheck");
        click("btnFNOperation");
        const JournalEntry last = Driver().journal().last();
        QCOMPARE(last.written("Quantity").toDouble(), 3.0);
        QCOMPARE(last.written("DivisionalQuantity").toBool(), true);
        QCOMPARE(last.written("Numerator").toString(), QStringLiteral("1"));
        QCOMPARE(last.written("Denominator").toString(), QStringLiteral("4"));
        QCOMPARE(last.result, 0);
        QCOMPARE(device()->receipt.total, Currency::fromUnits(25)); // 100 x 1/4
    }

    // Each item of the position's numbered lists sends the number its text begins with, and every list stands
    // in the order of its numbers (the settings keep the place of the item chosen, not its number).
    void numberedListsSendTheirNumbers_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("count");
        QTest::newRow("tax") << "cbTax1" << "Tax1" << 10;
        QTest::newRow("payment type") << "cbPaymentTypeSign" << "PaymentTypeSign" << 7;
        QTest::newRow("payment item") << "cbPaymentItemSign" << "PaymentItemSign" << 31;
        QTest::newRow("assigned status") << "cbProductAssignedStatus" << "ProductAssignedStatus" << 8;
        QTest::newRow("measure unit") << "cbMeasureUnit" << "MeasureUnit" << 24;
    }
    void numberedListsSendTheirNumbers()
    {
        QFETCH(QString, list);
        QFETCH(QString, property);
        QFETCH(int, count);
        QComboBox *sign = combo("cbPaymentItemSign");
        sign->setCurrentIndex(sign->findData(33)); // the assigned status goes with marked goods only
        QComboBox *c = combo(list.toLatin1().constData());
        QCOMPARE(c->count(), count);
        int previous = -1;
        for (int i = 0; i < count; ++i) {
            bool ok = false;
            const int number = c->itemText(i).section(QLatin1Char('.'), 0, 0).toInt(&ok);
            QVERIFY2(ok && number > previous, qPrintable(c->itemText(i)));
            previous = number;
            c->setCurrentIndex(i);
            click("btnFNOperation");
            QCOMPARE(Driver().journal().last().written(property).toInt(), number);
        }
    }

    // Each field of the closing stands right beside the caption naming it (and is that caption's buddy), so a
    // sum typed for a payment or a tax rate goes out under that payment's or rate's number; each taxation
    // system sends its own bit.
    void closingFields()
    {
        const std::pair<const char *, const char *> captions[] = {
            {"edtSumm1", "Наличн.:"},
            {"edtSumm2", "Безнал.:"},
            {"edtSumm14", "Аванс:"},
            {"edtSumm15", "Кредит:"},
            {"edtSumm16", "ВП:"},
            {"edtTaxValue1", "НДС 20%, сумма:"},
            {"edtTaxValue2", "НДС 10%, сумма:"},
            {"edtTaxValue3", "НДС 0%, сумма:"},
            {"edtTaxValue4", "БЕЗ НДС, сумма:"},
            {"edtTaxValue5", "НДС 20/120, сумма:"},
            {"edtTaxValue6", "НДС 10/110, сумма:"},
            {"edtTaxValue7", "НДС 5%, сумма:"},
            {"edtTaxValue8", "НДС 7%, сумма:"},
            {"edtTaxValue9", "НДС 5/105, сумма:"},
            {"edtTaxValue10", "НДС 7/107, сумма:"},
            {"edtRoundingSumm", "Округление до рубля, коп.:"},
            {"cbTaxSystem", "СНО:"},
        };
        for (const auto &[name, text] : captions) {
            QWidget *field = control<QWidget>(page, name);
            QLabel *label = nullptr;
            for (QLabel *l : page->findChildren<QLabel *>())
                if (l->buddy() == field)
                    label = l;
            QVERIFY2(label, name);
            QCOMPARE(label->text(), QString::fromUtf8(text));
            auto *grid = qobject_cast<QGridLayout *>(label->parentWidget()->layout());
            QVERIFY(grid);
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
            QLayoutItem *beside = grid->itemAtPosition(row, column + columnSpan);
            QVERIFY2(beside && beside->widget() == field, name);
        }

        const std::pair<const char *, int> systems[] = {{"ОСН", 1}, {"УСНД", 2}, {"УСНДМР", 4}, {"ЕСХН", 16}, {"ПСН", 32}};
        QComboBox *system = combo("cbTaxSystem");
        QCOMPARE(system->count(), int(std::size(systems)));
        for (int i = 0; i < system->count(); ++i) {
            system->setCurrentIndex(i);
            QCOMPARE(system->currentText(), QString::fromUtf8(systems[i].first));
            click("btnFNCloseCheckEx");
            QCOMPARE(Driver().journal().last().written("TaxType").toInt(), systems[i].second);
        }
    }

    // A close the register refuses keeps the receipt open; the status panel shows why.
    void refusedCloseKeepsReceiptOpen()
    {
        openReceiptWithPosition(QStringLiteral("100"));
        edit("edtSumm1")->setText(QStringLiteral("99,99"));
        click("btnFNCloseCheckEx");
        QCOMPARE(status(), QStringLiteral("(69) Cумма всех типов оплаты меньше итога чека"));
        QVERIFY(memo().isEmpty());
        QVERIFY(buttonsEnabled(page));
        QVERIFY(device()->receipt.open);

        click("btnSubtotal");
        QCOMPARE(memo(), QStringList({QStringLiteral("Подытог чека: 100") + QLocale().decimalPoint() + "00"}));
        edit("edtSumm1")->setText(QStringLiteral("100"));
        click("btnFNCloseCheckEx");
        QCOMPARE(status(), QStringLiteral("(0) Ошибок нет"));
        QVERIFY(!device()->receipt.open);
    }

    // A method that fails ends the command: nothing of its output is written, the buttons come back and
    // the status panel shows the code and its description.
    // Each box of the position and each item of the department list sends its own value, and each print
    // button its own command.
    void ownValuePerControl()
    {
        openReceiptWithPosition(QStringLiteral("10"));
        QCheckBox *tax = control<QCheckBox>(page, "chbTaxValue");
        QCheckBox *summ = control<QCheckBox>(page, "chkSumm1EnabledPosition");
        for (const auto &[taxOn, summOn] : {std::pair{true, false}, std::pair{false, true}}) {
            tax->setChecked(taxOn);
            summ->setChecked(summOn);
            click("btnFNOperation");
            QCOMPARE(Driver().journal().last().written("TaxValueEnabled").toBool(), taxOn);
            QCOMPARE(Driver().journal().last().written("Summ1Enabled").toBool(), summOn);
        }

        QComboBox *departments = combo("cbDepartment");
        QCOMPARE(departments->count(), 17);
        departments->setCurrentIndex(16);
        QCOMPARE(departments->currentText(), QStringLiteral("16 отдел"));
        click("btnFNOperation");
        QCOMPARE(Driver().journal().last().written("Department").toInt(), 16);

        Driver().clearJournal();
        click("btnContinuePrint");
        click("btnRepeatDocument");
        QCOMPARE(methods(), QStringList({QStringLiteral("ContinuePrint"), QStringLiteral("RepeatDocument")}));
    }

    void failingMethod_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("open") << "btnOpenCheck" << int(Method::OpenCheck) << 0x4E << "Смена превысила 24 часа";
        QTest::newRow("open correction") << "btnFNOpenCorrectionReceipt" << int(Method::FNOpenCheckCorrection) << 0x4E
                                         << "Смена превысила 24 часа";
        QTest::newRow("position") << "btnFNOperation" << int(Method::FNOperation) << 0x33
                                  << "Некорректные параметры в команде";
        QTest::newRow("subtotal") << "btnSubtotal" << int(Method::CheckSubTotal) << 0x73
                                  << "Команда не поддерживается в данном режиме";
        QTest::newRow("close") << "btnFNCloseCheckEx" << int(Method::FNCloseCheckEx) << 0x50
                               << "Идет печать результатов выполнения предыдущей команды";
        QTest::newRow("non-clearable sums") << "btnFNGetClearableSumm" << int(Method::FNGetNonClearableSumm) << 0x03
                                            << "Ошибка ФН";
        QTest::newRow("position with agent") << "btnFNOperationAgent" << int(Method::FNOperation) << 0x33
                                             << "Некорректные параметры в команде";
        QTest::newRow("cash in") << "btnCashIncome" << int(Method::CashIncome) << -1 << "Нет связи";
    }

    void failingMethod()
    {
        QFETCH(QString, button);
        QFETCH(int, method);
        QFETCH(int, code);
        QFETCH(QString, text);
        openReceiptWithPosition(QStringLiteral("10"));
        // Values an earlier answer left in the driver must not show up as this command's answer.
        Driver().setSumm1(Currency::fromUnits(111));
        Driver().setSumm2(Currency::fromUnits(222));
        control<QPlainTextEdit>(page, "memResult")->setPlainText(QStringLiteral("earlier"));
        edit("edtSumm1")->setText(QStringLiteral("10"));
        Driver().clearJournal();
        Driver().injectResult(Method(method), code);

        click(button.toLatin1().constData());
        QCOMPARE(status(), QStringLiteral("(%1) %2").arg(code).arg(text));
        QVERIFY(buttonsEnabled(page));
        QVERIFY(errors.isEmpty());
        if (button != QLatin1String("btnCashIncome"))
            QVERIFY(memo().isEmpty());
        QCOMPARE(methods().size(), 1); // with the agent button: no agent tag after a refused position
        QCOMPARE(methods().first(), QString::fromLatin1(Tambrel::methodName(Method(method))));
    }

    // A refused agent step ends the position-with-agent command: nothing after it is sent.
    void agentStepRefused_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("agent sign") << int(Method::FNSendTagOperation);
        QTest::newRow("agent data") << int(Method::FNSendSTLVTagOperation);
    }
    void agentStepRefused()
    {
        QFETCH(int, method);
        openReceiptWithPosition(QStringLiteral("10"));
        Driver().clearJournal();
        Driver().injectResult(Method(method), 0x33);
        click("btnFNOperationAgent");
        const QString failing = QString::fromLatin1(Tambrel::methodName(Method(method)));
        QCOMPARE(methods().last(), failing);
        QCOMPARE(methods().count(failing), 1);
        QCOMPARE(status(), QStringLiteral("(51) Некорректные параметры в команде"));
        QVERIFY(buttonsEnabled(page));
        QVERIFY(errors.isEmpty());
    }

    // The four totals of the fiscal storage by operation, each its own value, in the order the register
    // gives them; after a receipt the sale total has grown by it.
    void nonClearableSums()
    {
        const Currency totals[4] = {Currency::fromDouble(1111.11), Currency::fromDouble(2222.2),
                                    Currency::fromDouble(3333.03), Currency::fromUnits(4444)};
        for (int i = 0; i < 4; ++i)
            device()->fn.nonClearable[i] = totals[i];
        openReceiptWithPosition(QStringLiteral("12,5"));
        edit("edtSumm1")->setText(QStringLiteral("12,5"));
        click("btnFNCloseCheckEx");
        click("btnFNGetClearableSumm");
        const QString point = QLocale().decimalPoint();
        QCOMPARE(memo(), QStringList({QStringLiteral("Сумма 1: 1123") + point + "61",
                                      QStringLiteral("Сумма 2: 2222") + point + "2",
                                      QStringLiteral("Сумма 3: 3333") + point + "03", QStringLiteral("Сумма 4: 4444")}));
    }

    void cashInAndOut()
    {
        control<QPlainTextEdit>(page, "memResult")->setPlainText(QStringLiteral("kept"));
        edit("edtSumm1")->setText(QStringLiteral("100"));
        click("btnCashIncome");
        QCOMPARE(status(), QStringLiteral("(0) Ошибок нет"));
        edit("edtSumm1")->setText(QStringLiteral("150"));
        click("btnCashOutcome");
        QCOMPARE(status(), QStringLiteral("(70) Не хватает наличности в кассе"));
        QCOMPARE(memo(), QStringList({QStringLiteral("kept")}));
        QCOMPARE(journalText(), QStringList({QStringLiteral("CashIncome: Summ1=100.00"),
                                             QStringLiteral("CashOutcome: Summ1=150.00")}));
        QCOMPARE(device()->cashInDrawer, Currency::fromUnits(100));
    }

    // "Адм. отмена чека" clears the report and resets the first string whether the register takes it or not.
    void cancelResetsFirstStringWhateverTheResult()
    {
        Driver().setOperationBlockFirstString(5);
        control<QPlainTextEdit>(page, "memResult")->setPlainText(QStringLiteral("earlier"));
        click("btnCancelCheck"); // nothing open: refused
        QCOMPARE(status(), QStringLiteral("(115) Команда не поддерживается в данном режиме"));
        QVERIFY(memo().isEmpty());
        QCOMPARE(Driver().OperationBlockFirstString(), 0);
        openReceiptWithPosition(QStringLiteral("10"));
        Driver().setOperationBlockFirstString(5);
        click("btnCancelCheck");
        QCOMPARE(status(), QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(Driver().OperationBlockFirstString(), 0);
        QVERIFY(!device()->receipt.open);
    }

    // Bad input stops the command before its method; properties written before it stay written.
    void inputErrors_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("price") << "edtPrice" << "abc" << "btnFNOperation" << "\"Price\"";
        QTest::newRow("quantity") << "edtQuantity" << "1x" << "btnFNOperation" << "'1x'";
        const QString grouped = QStringLiteral("1") + QLocale().groupSeparator() + QStringLiteral("500");
        QTest::newRow("quantity with digit grouping") << "edtQuantity" << grouped << "btnFNOperation"
                                                      << QLatin1Char('\'') + grouped + QLatin1Char('\'');
        QTest::newRow("long quantity") << "edtQuantity" << QString(1025, QLatin1Char('1')) << "btnFNOperation"
                                       << "\"Количество\"";
        QTest::newRow("tax sum") << "edtTaxValue7" << "1,2,3" << "btnFNCloseCheckEx" << "\"TaxValue7\"";
        QTest::newRow("rounding") << "edtRoundingSumm" << "5.5" << "btnFNCloseCheckEx" << "'5.5'";
        QTest::newRow("cash") << "edtSumm1" << "-" << "btnCashIncome" << "\"Summ1\"";
    }

    void inputErrors()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QString, message);
        auto *e = control<QLineEdit>(page, edit.toLatin1().constData());
        e->setMaxLength(32767);
        e->setText(text);
        click(button.toLatin1().constData());
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(message), qPrintable(errors.first()));
        QVERIFY(methods().isEmpty());
        QVERIFY(buttonsEnabled(page));
    }

    void agentPageMissing()
    {
        main.reset();
        createMain(false);
        click("btnOpenCheck");
        click("btnFNOperationAgent");
        QCOMPARE(errors, QStringList({QStringLiteral("Cannot find Agent page")}));
        QCOMPARE(device()->receipt.positions, 1); // the position was added before
        QVERIFY(buttonsEnabled(page));
    }

    // The extended closing sends the sums the dialog shows: what its "OK" took, also when it was never
    // opened; a sum typed and left with Escape (or the close button) is dropped from the dialog as well.
    void extendedSumsAreThoseTheDialogShows_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("sent");
        QTest::newRow("escape") << false << "0" << 0.0;
        QTest::newRow("OK") << true << "3" << 3.0;
    }
    void extendedSumsAreThoseTheDialogShows()
    {
        QFETCH(bool, confirm);
        QFETCH(QString, shown);
        QFETCH(double, sent);
        openReceiptWithPosition(QStringLiteral("10"));
        edit("edtSumm1")->setText(QStringLiteral("10"));
        click("btnFNCloseCheckEx"); // the dialog never opened: its sums as created
        QCOMPARE(Driver().journal().last().written("Summ13").value<Currency>(), Currency());
        QCOMPARE(status(), QStringLiteral("(0) Ошибок нет"));

        // "Расширен. типы оплат..." shows the dialog modally: 3 typed into sum 13, then Escape or "OK".
        TTestPrompts prompts;
        prompts.dialogs = {[confirm](QDialog &d) {
            static_cast<TfmExPayments &>(d).SummEdit(13)->setText(QStringLiteral("3"));
            if (confirm)
                control<QPushButton>(&d, "btnOk")->click();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        }};
        click("btnSummEx");
        QCOMPARE(prompts.log, QStringList{QStringLiteral("Dialog: fmExPayments")});
        QCOMPARE(dialog->SummEdit(13)->text(), shown);
        Driver().clearJournal();
        openReceiptWithPosition(QStringLiteral("10"));
        edit("edtSumm1")->setText(QStringLiteral("10"));
        click("btnFNCloseCheckEx");
        QCOMPARE(Driver().journal().last().written("Summ13").value<Currency>(), Currency::fromDouble(sent));
        QCOMPARE(status(), QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(methods().first(), QStringLiteral("OpenCheck")); // the button itself made no driver call
    }
};

QTEST_MAIN(tst_fmuFNOperation)
#include "tst_fmuFNOperation.moc"
