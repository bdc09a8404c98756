// The legacy receipt page driven through its controls on the simulated register: the journal of a whole
// receipt with a discount and the extended closing (sums 5 to 16 from the second payment dialog), the
// register's totals, the captions by the register's variant, the absolute closing, input errors before
// anything is sent, and failing closings that clear their results.
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuExpayments2.h"
#include "fmuReceipt.h"
#include "sim/SimDevice.h"
#include "untUtil.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Currency;
using Tambrel::JournalEntry;
using Tambrel::Method;
using Tambrel::Sim::ModelDef;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

QString valueText(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toString(2);
    return v.toString();
}

// "Name=value ... Method" per call, amounts with two decimals.
QStringList journal()
{
    QStringList lines;
    for (const JournalEntry &e : Driver().journal()) {
        QStringList parts;
        for (const auto &[name, value] : e.writes)
            parts.append(name + QLatin1Char('=') + valueText(value));
        parts.append(e.method);
        lines.append(parts.join(QLatin1Char(' ')));
    }
    return lines;
}

// A model of the register whose variant (model parameter 31) is the given value.
const ModelDef &variantModel(const QVariant &value)
{
    static std::map<QString, ModelDef> models;
    auto it = models.find(value.toString());
    if (it == models.end()) {
        ModelDef model = Tambrel::Sim::defaultModel();
        for (auto &p : model.params)
            if (p.number == 31)
                p.value = value;
        it = models.emplace(value.toString(), model).first;
    }
    return it->second;
}

QString amount(const QString &units, const QString &cents)
{
    return units + QLocale().decimalPoint() + cents;
}

// The line parameters up to the driver's Connect.
QString lineWrites(const char *summ1, const char *price, const char *quantity, int department, int tax)
{
    return QStringLiteral("Summ1=%1 Price=%2 Quantity=%3 Department=%4 Tax1=%5 Tax2=0 Tax3=0 Tax4=0 "
                          "UseWareCode=false WareCode=1 Connect")
        .arg(QLatin1String(summ1), QLatin1String(price), QLatin1String(quantity), QString::number(department),
             QString::number(tax));
}

} // namespace

class tst_fmuReceipt : public QObject, public PageFixture<TfmReceipt>
{
    Q_OBJECT

private:
    std::unique_ptr<TfmExPayments2> dialog;

    QLineEdit *edit(const char *name) { return control<QLineEdit>(page.get(), name); }
    QComboBox *combo(const char *name) { return control<QComboBox>(page.get(), name); }
    QString caption(const char *name) { return control<QPushButton>(page.get(), name)->text(); }

    void useModel(const QVariant &variant)
    {
        dev = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(variantModel(variant)));
    }

private Q_SLOTS:
    // Numbers typed with a point, as in an English locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        makePage([this] {
            OpenParamsKey()->clear();
            dialog = std::make_unique<TfmExPayments2>();
            fmExPayments2 = dialog.get();
        });
    }
    void cleanup()
    {
        closePage();
        fmExPayments2 = nullptr;
        dialog.reset();
    }

    // Two lines, a discount and the extended closing with cash and sums 5, 7 and 16 of the dialog.
    void receiptWithDiscountAndExtendedClosing()
    {
        StatusPanel panel;
        TTestPrompts prompts;
        prompts.dialogs.append([](QDialog &d) {
            control<QLineEdit>(&d, "edtSumm5")->setText(QStringLiteral("1,25"));
            control<QLineEdit>(&d, "edtSumm7")->setText(QStringLiteral("12,5"));
            control<QLineEdit>(&d, "edtSumm17")->setText(QStringLiteral("0,75")); // sum 16
            control<QPushButton>(&d, "btnOk")->click();
            return d.result();
        });
        // Sum 8 typed but the dialog left without "OK": neither shown nor sent.
        prompts.dialogs.append([](QDialog &d) {
            control<QLineEdit>(&d, "edtSumm8")->setText(QStringLiteral("99"));
            return int(QDialog::Rejected);
        });
        page->show();
        click(page.get(), "btnSummEx");
        click(page.get(), "btnSummEx");
        QCOMPARE(prompts.log, QStringList({"Dialog: fmExPayments2", "Dialog: fmExPayments2"}));
        QCOMPARE(dialog->Summ(7), Currency::fromDouble(12.5));

        combo("cbTax1")->setCurrentIndex(2);
        control<QSpinBox>(page.get(), "seDepartment")->setValue(3);
        edit("edtQuantity")->setText(QStringLiteral("2"));
        edit("edtPrice")->setText(QStringLiteral("15,50"));
        click(page.get(), "btnSale");
        edit("edtName")->setText(QStringLiteral("Кефир"));
        edit("edtQuantity")->setText(QStringLiteral("1"));
        edit("edtPrice")->setText(QStringLiteral("40"));
        click(page.get(), "btnSale");
        edit("edtSumm1")->setText(QStringLiteral("5"));
        click(page.get(), "btnDiscount");
        click(page.get(), "btnCheckSubTotal");
        QCOMPARE(edit("edtCheckSubTotal")->text(), amount("66", "00"));

        edit("edtSumm1")->setText(QStringLiteral("60"));
        click(page.get(), "btnCloseCheckEx");
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(edit("edtChange")->text(), amount("8", "50"));
        QCOMPARE(dev->fn.documents.last().summ, Currency::fromUnits(66));
        QVERIFY(!dev->receipt.open);

        QStringList sums5to16;
        for (int i = 5; i <= 16; ++i)
            sums5to16.append(QStringLiteral("Summ%1=%2").arg(i).arg(i == 5 ? "1.25" : i == 7 ? "12.50" : i == 16 ? "0.75" : "0.00"));
        const QStringList expected = {
            lineWrites("0.00", "15.50", "2", 3, 2), "StringForPrinting=Булка Sale",
            lineWrites("0.00", "40.00", "1", 3, 2), "StringForPrinting=Кефир Sale",
            lineWrites("5.00", "40.00", "1", 3, 2), "StringForPrinting=Кефир Discount",
            "CheckSubTotal",
            "Summ1=60.00 Summ2=0.00 Summ3=0.00 Summ4=0.00 " + sums5to16.join(' ')
                + " Tax1=2 Tax2=0 Tax3=0 Tax4=0 DiscountOnCheck=0 StringForPrinting=Строка для печати CloseCheckEx",
        };
        QCOMPARE(journal(), expected);
        // Every sum sent is the one the dialog shows.
        const JournalEntry closing = Driver().journal().last();
        for (int i = 5; i <= 16; ++i)
            QCOMPARE(closing.written(QStringLiteral("Summ%1").arg(i)).value<Currency>(),
                     GetSumm(dialog->SummEdit(i)->text(), QString()));

        // Taking the dialog's sums leaves the rest of the page whole: the next receipt starts.
        click(page.get(), "btnSale");
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(Driver().journal().last().method, QStringLiteral("Sale"));
        QCOMPARE(dev->receipt.total, Currency::fromUnits(40));
    }

    // Returns, storno and surcharges keep the register's total; the plain closing with a percentage
    // discount and the closing with the control code show change and code.
    void stornoChargeAndClosings()
    {
        edit("edtPrice")->setText(QStringLiteral("100"));
        click(page.get(), "btnSale");
        click(page.get(), "btnSale");
        click(page.get(), "btnStorno");
        edit("edtSumm1")->setText(QStringLiteral("10"));
        click(page.get(), "btnCharge");
        edit("edtSumm1")->setText(QStringLiteral("4"));
        click(page.get(), "btnStornoCharge");
        QCOMPARE(dev->receipt.total, Currency::fromUnits(106));
        QCOMPARE(dev->receipt.legacy.storno, Currency::fromUnits(100));
        QCOMPARE(dev->receipt.legacy.charges, Currency::fromUnits(6));

        // A line of another receipt type is refused while this receipt is open.
        StatusPanel panel;
        click(page.get(), "btnReturnSale");
        QCOMPARE(panel.result, QStringLiteral("(74) Открыт чек - операция невозможна"));

        edit("edtDiscountOnCheck")->setText(QStringLiteral("50"));
        edit("edtSumm1")->setText(QStringLiteral("60"));
        click(page.get(), "btnCloseCheck");
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(edit("edtChange")->text(), amount("7", "00"));
        QCOMPARE(dev->fn.documents.last().summ, Currency::fromUnits(53));
        QCOMPARE(Driver().journal().last().written("DiscountOnCheck").toDouble(), 50.0);

        // A return of sale paid from the drawer, after cash was put in.
        edit("edtSumm1")->setText(QStringLiteral("100"));
        click(page.get(), "btnCashIncome");
        combo("cbCheckType")->setCurrentIndex(2); // "Возврат продажи": code 2
        click(page.get(), "btnOpenCheck");
        QCOMPARE(Driver().journal().last().written("CheckType").toInt(), 2);
        edit("edtDiscountOnCheck")->setText(QStringLiteral("0"));
        click(page.get(), "btnReturnSale");
        click(page.get(), "btnCloseCheckWithKPK");
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(Driver().journal().last().written("Summ1").value<Currency>(), Currency::fromUnits(100));
        const auto &doc = dev->fn.documents.last();
        QCOMPARE(doc.operation, 2);
        QCOMPARE(edit("edtKPKStr")->text(), QStringLiteral("%1 #%2").arg(doc.number, 8, 10, QLatin1Char('0'))
                                                .arg(doc.fiscalSign % 1000000, 6, 10, QLatin1Char('0')));
    }

    // The captions follow the register's variant; their commands stay the same.
    void captionsByVariant_data()
    {
        QTest::addColumn<QVariant>("variant");
        QTest::addColumn<QString>("storno");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("variant 3") << QVariant(3) << "Коррекция" << "Отменить чек";
        QTest::newRow("variant 1") << QVariant(1) << "Сторно" << "Аннулировать";
        QTest::newRow("variant 4") << QVariant(4) << "Сторно" << "Аннулировать";
        QTest::newRow("not an integer") << QVariant(QStringLiteral("3.5")) << "Коррекция" << "Отменить чек";
    }
    void captionsByVariant()
    {
        QFETCH(QVariant, variant);
        QFETCH(QString, storno);
        QFETCH(QString, cancel);
        ShownErrors errors;
        // Start from the correction captions, so that a value that changes nothing is seen as such.
        useModel(3);
        Driver().Connect();
        page->UpdatePage();
        QCOMPARE(caption("btnStorno"), QStringLiteral("Коррекция"));

        useModel(variant);
        Driver().Disconnect();
        Driver().Connect();
        page->UpdatePage();
        QVERIFY(errors.messages.isEmpty());
        QCOMPARE(caption("btnStorno"), storno);
        const bool plain = storno == QStringLiteral("Сторно");
        QCOMPARE(caption("btnStornoCharge"),
                 plain ? QStringLiteral("Сторно надбавки") : QStringLiteral("Коррекция надбавки"));
        QCOMPARE(caption("btnStornoDiscount"),
                 plain ? QStringLiteral("Сторно скидки") : QStringLiteral("Коррекция скидки"));
        QCOMPARE(caption("btnCancelCheck"), cancel);

        Driver().clearJournal();
        click(page.get(), "btnStorno");
        click(page.get(), "btnCancelCheck");
        QCOMPARE(methods(), QStringList({"Connect", "Storno", "CancelCheck"}));
    }

    // A refused read of the variant leaves the captions, whatever an earlier read of another parameter left in
    // the driver (parameter 24 holds 48).
    void captionsKeptOnAFailedRead()
    {
        useModel(3);
        Driver().Connect();
        page->UpdatePage();
        QCOMPARE(caption("btnStorno"), QStringLiteral("Коррекция"));
        Driver().setModelParamNumber(24);
        QCOMPARE(Driver().ReadModelParamValue(), 0);
        Driver().injectResult(Method::ReadModelParamValue, 0x37);
        page->UpdatePage();
        QCOMPARE(caption("btnStorno"), QStringLiteral("Коррекция"));
        QCOMPARE(caption("btnCancelCheck"), QStringLiteral("Отменить чек"));
    }

    // Without a driver object or before the driver knows the model, the captions stay and nothing is read.
    void captionsWithoutModel()
    {
        FreeDriver();
        page->UpdatePage();
        QVERIFY(!DriverExists());
        Driver(); // created, never connected: the model index is 0
        page->UpdatePage();
        QVERIFY(methods().isEmpty());
        QCOMPARE(caption("btnStorno"), QStringLiteral("Сторно"));
    }

    // The closing with absolute discount and surcharge: no taxes and no text; a register of another variant
    // refuses it.
    void absoluteClosing()
    {
        StatusPanel panel;
        click(page.get(), "btnSale");
        click(page.get(), "btnCloseCheckBel");
        QCOMPARE(panel.result, QStringLiteral("(55) Команда не поддерживается в данной реализации ККТ"));

        useModel(3);
        Driver().Disconnect();
        click(page.get(), "btnSale");
        edit("edtDiscountValue")->setText(QStringLiteral("7,25"));
        edit("edtChargeValue")->setText(QStringLiteral("2"));
        edit("edtSumm2")->setText(QStringLiteral("94,75"));
        Driver().clearJournal();
        click(page.get(), "btnCloseCheckBel");
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(journal(), QStringList{"Summ1=0.00 Summ2=94.75 Summ3=0.00 Summ4=0.00 DiscountValue=7.25 "
                                        "ChargeValue=2.00 DiscountOnCheck=0 CloseCheckBel"});
        QCOMPARE(dev->fn.documents.last().summ, Currency::fromDouble(94.75));
        QCOMPARE(edit("edtChange")->text(), amount("0", "00"));
    }

    // A bad input raises before anything of that command is sent; the buttons come back.
    void inputErrors_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("amount beyond the limit") << "edtSumm1" << "10995116278" << "btnSale"
                                                 << "Некорректное значение в поле\r\n\"Summ1\"";
        QTest::newRow("price") << "edtPrice" << "abc" << "btnStorno" << "Некорректное значение в поле\r\n\"Price\"";
        QTest::newRow("quantity with grouping") << "edtQuantity" << "1,500" << "btnBuy"
                                                << "'1,500' - недопустимое вещественное значение";
        QTest::newRow("cash") << "edtSumm1" << "1.2.3" << "btnCashIncome"
                              << "Некорректное значение в поле\r\n\"Summ1\"";
        QTest::newRow("payment 3") << "edtSumm3" << "x" << "btnCloseCheckEx"
                                   << "Некорректное значение в поле\r\n\"Summ3\"";
        QTest::newRow("discount") << "edtDiscountOnCheck" << "5%" << "btnCloseCheck"
                                  << "'5%' - недопустимое вещественное значение";
        QTest::newRow("absolute discount") << "edtDiscountValue" << "-" << "btnCloseCheckBel"
                                           << "Некорректное значение в поле\r\n\"DiscountValue\"";
        QTest::newRow("excise price") << "edtPrice" << "1e" << "btnExcisableOperation"
                                      << "Некорректное значение в поле\r\n\"Price\"";
    }
    void inputErrors()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QString, message);
        ShownErrors errors;
        edit(field.toLatin1().constData())->setText(text);
        click(page.get(), button.toLatin1().constData());
        QCOMPARE(errors.messages, QStringList{message});
        QVERIFY(methods().isEmpty());
        QVERIFY(buttonsEnabled(page.get()));
    }

    // A closing or subtotal the register refuses clears what it would have shown.
    void failuresClearResults()
    {
        edit("edtCheckSubTotal")->setText("x");
        edit("edtChange")->setText("x");
        edit("edtKPKStr")->setText("x");
        click(page.get(), "btnCheckSubTotal"); // no receipt open
        QVERIFY(edit("edtCheckSubTotal")->text().isEmpty());
        click(page.get(), "btnSale");
        click(page.get(), "btnCloseCheckWithKPK"); // nothing paid
        QCOMPARE(Driver().ResultCode(), 0x45);
        QVERIFY(edit("edtChange")->text().isEmpty());
        QVERIFY(edit("edtKPKStr")->text().isEmpty());

        // The administrator's cancel resets the first line of the operation block even when it fails.
        Driver().setOperationBlockFirstString(5);
        Driver().injectResult(Method::SysAdminCancelCheck, 0x4F);
        click(page.get(), "btnSysAdminCancelCheck");
        QCOMPARE(Driver().OperationBlockFirstString(), 0);
        QVERIFY(dev->receipt.open);
        click(page.get(), "btnCancelCheck");
        QVERIFY(!dev->receipt.open);
    }

    void excisableOperation()
    {
        combo("cbOperationType")->setCurrentIndex(combo("cbOperationType")->findData(17)); // storno of purchase
        QCOMPARE(combo("cbOperationType")->currentText(), QStringLiteral("Сторно покупки"));
        control<QSpinBox>(page.get(), "seExciseCode")->setValue(4);
        edit("edtBarcode")->setText(QStringLiteral("4601234567893"));
        click(page.get(), "btnExcisableOperation");
        QCOMPARE(journal(), QStringList{"OperationType=17 ExciseCode=4 Department=1 Price=100.00 Tax1=0 Tax2=0 Tax3=0 "
                                        "Tax4=0 StringForPrinting=Строка для печати BarCode=4601234567893 "
                                        "ExcisableOperation"});
        QCOMPARE(Driver().ResultCode(), 0x73); // no purchase receipt open to take the storno
        combo("cbOperationType")->setCurrentIndex(1);
        click(page.get(), "btnExcisableOperation");
        QCOMPARE(Driver().ResultCode(), 0);
        QCOMPARE(dev->receipt.type, 1);
        QCOMPARE(dev->receipt.total, Currency::fromUnits(100));

        // What a fresh page sends (whatever the register answers).
        TfmReceipt fresh;
        Driver().clearJournal();
        click(&fresh, "btnExcisableOperation");
        QCOMPARE(journal(), QStringList{"OperationType=0 ExciseCode=1 Department=1 Price=100.00 Tax1=0 Tax2=0 Tax3=0 "
                                        "Tax4=0 StringForPrinting=Строка для печати BarCode=0 ExcisableOperation"});
    }

    void numberAndDropDowns()
    {
        // The number's box opens for either kind of number, not without one (a fresh page has none).
        auto *number = control<QSpinBox>(page.get(), "seNumber");
        QComboBox *kind = combo("cbNumber");
        QCOMPARE(kind->currentText(), QStringLiteral("без номера"));
        QVERIFY(!number->isEnabled());
        for (const QString &text : {QStringLiteral("№ ТРК"), QStringLiteral("№ счета"), QStringLiteral("без номера")}) {
            kind->setCurrentIndex(kind->findText(text));
            QCOMPARE(number->isEnabled(), text != QStringLiteral("без номера"));
        }

        QComboBox *operations = combo("cbOperationType");
        const QFontMetrics metrics(operations->view()->font());
        QCOMPARE(operations->view()->minimumWidth(), metrics.horizontalAdvance("Сторно возврата продажи") + 10);
    }

    // Each item of the two lists sends the code of what it shows.
    void listItemsAndTheirCodes()
    {
        const auto items = [this](const char *name) {
            QStringList list;
            for (int i = 0; i < combo(name)->count(); ++i)
                list.append(QStringLiteral("%1=%2").arg(combo(name)->itemText(i)).arg(combo(name)->itemData(i).toInt()));
            return list;
        };
        QCOMPARE(items("cbCheckType"),
                 QStringList({"Продажа=0", "Покупка=1", "Возврат продажи=2", "Возврат покупки=3"}));
        QCOMPARE(items("cbOperationType"),
                 QStringList({"Продажа=0", "Покупка=1", "Возврат продажи=2", "Возврат покупки=3", "Сторно продажи=16",
                              "Сторно покупки=17", "Сторно возврата продажи=18", "Сторно возврата покупки=19"}));
        // "нет" and the six groups a register has, none beyond.
        QCOMPARE(combo("cbTax3")->count(), 7);
        QCOMPARE(combo("cbTax3")->itemText(6), QStringLiteral("6 группа"));
        // A fresh page opens a sale.
        click(page.get(), "btnOpenCheck");
        QCOMPARE(Driver().journal().last().written("CheckType"), QVariant(0));
        // The captions of the inputs stand beside their own boxes (the form puts each in its box's row).
        const QList<std::pair<const char *, QString>> captions{
            {"lblQuantity", "Кол-во:"}, {"lblPrice", "Цена:"}, {"lblDepartment", "Отдел:"}, {"lblName", "Название:"},
            {"lblTax1", "Налог1:"}, {"lblTax2", "Налог2:"}, {"lblTax3", "Налог3:"}, {"lblTax4", "Налог4:"},
            {"lblWareCode", "Код товара:"}, {"lblCheckType", "Тип:"}, {"lblNumber", "Номер:"},
            {"lblUseNumber", "Исп. номер:"}, {"lblSumm1", "Сумма1:"}, {"lblSumm2", "Сумма2:"}, {"lblSumm3", "Сумма3:"},
            {"lblSumm4", "Сумма4:"}, {"lblDiscountOnCheck", "Скидка на чек,%"}, {"lblStringForPrint", "Строка:"},
            {"lblOperationType", "Операция:"}, {"lblExciseCode", "Акциз:"}, {"lblBarcode", "Штрихкод:"},
            {"lblDiscountValue", "Абс. скидка (Бел.):"}, {"lblChargeValue", "Абс. надбавка (Бел.):"}};
        for (const auto &[name, caption] : captions)
            QCOMPARE(control<QLabel>(page.get(), name)->text(), caption);
    }

    // Each command's button says what it sends (captions of a register without a model) and stands in the
    // page's layout where it can be clicked.
    void commandButtons()
    {
        const QList<std::pair<const char *, QString>> buttons{
            {"btnSale", "Продажа"}, {"btnBuy", "Покупка"}, {"btnReturnSale", "Возврат продажи"},
            {"btnReturnBuy", "Возврат покупки"}, {"btnStorno", "Сторно"}, {"btnCharge", "Надбавка"},
            {"btnStornoCharge", "Сторно надбавки"}, {"btnDiscount", "Скидка"},
            {"btnStornoDiscount", "Сторно скидки"}, {"btnSaleEx", "Продажа (Точно)"},
            {"btnExcisableOperation", "Подакцизн. операция"}, {"btnCashIncome", "Внесение"},
            {"btnCashOutcome", "Выплата"}, {"btnOpenCheck", "Открыть чек"}, {"btnCheckSubTotal", "Подытог чека"},
            {"btnCloseCheck", "Закрыть чек"}, {"btnCloseCheckWithKPK", "Закр. чека c КПК"},
            {"btnCloseCheckEx", "Закрыть чек расш."}, {"btnSummEx", "Сумма5 – Сумма16..."},
            {"btnCloseCheckBel", "Закрыть чек Бел."}, {"btnSysAdminCancelCheck", "Адм. отмена чека"},
            {"btnCancelCheck", "Аннулировать"}, {"btnRepeatDocument", "Печать копии чека"}, {"btnBeep", "Гудок"},
            {"btnContinuePrint", "Продолжить печать"}};
        const QList<QLayout *> layouts = page->findChildren<QLayout *>();
        for (const auto &[name, text] : buttons) {
            QCOMPARE(caption(name), text);
            auto *button = control<QPushButton>(page.get(), name);
            const auto holds = [button](QLayout *l) { return l->indexOf(button) >= 0; };
            QVERIFY2(std::any_of(layouts.begin(), layouts.end(), holds), name);
        }
        // The results stand beside the captions that name them.
        QCOMPARE(control<QLabel>(page.get(), "lblChange")->text(), QStringLiteral("Сдача"));
        QCOMPARE(control<QLabel>(page.get(), "lblKPKStr")->text(), QStringLiteral("КПК:"));
        QCOMPARE(control<QLabel>(page.get(), "lblCheckSubTotal")->text(), QStringLiteral("Подытог:"));
    }

    // The four tax boxes each send their own group, on a line and on each closing; the closings send the
    // page's discount and text too.
    void taxesEachTheirOwn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        QTest::newRow("plain") << "btnCloseCheck" << "CloseCheck";
        QTest::newRow("with the control code") << "btnCloseCheckWithKPK" << "CloseCheckWithKPK";
        QTest::newRow("extended") << "btnCloseCheckEx" << "CloseCheckEx";
    }
    void taxesEachTheirOwn()
    {
        QFETCH(QString, button);
        QFETCH(QString, method);
        for (int i = 1; i <= 4; ++i)
            combo(qPrintable(QStringLiteral("cbTax%1").arg(i)))->setCurrentIndex(i + 2);
        click(page.get(), "btnSale");
        edit("edtSumm1")->setText(QStringLiteral("100"));
        edit("edtDiscountOnCheck")->setText(QStringLiteral("2.5"));
        edit("edtStringForPrint")->setText(QStringLiteral("Спасибо"));
        click(page.get(), qPrintable(button));
        for (const JournalEntry &e : {Driver().journal().first(), Driver().journal().last()}) {
            for (int i = 1; i <= 4; ++i)
                QCOMPARE(e.written(QStringLiteral("Tax%1").arg(i)).toInt(), i + 2);
        }
        const JournalEntry closing = Driver().journal().last();
        QCOMPARE(closing.method, method);
        QCOMPARE(closing.written("DiscountOnCheck").toDouble(), 2.5);
        QCOMPARE(closing.written("StringForPrinting").toString(), QStringLiteral("Спасибо"));
    }

    // The commands without inputs send their own call; both cancels start the operation block from its first
    // line again.
    void plainCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        QTest::newRow("copy") << "btnRepeatDocument" << "RepeatDocument";
        QTest::newRow("beep") << "btnBeep" << "Beep";
        QTest::newRow("continue") << "btnContinuePrint" << "ContinuePrint";
        QTest::newRow("administrator's cancel") << "btnSysAdminCancelCheck" << "SysAdminCancelCheck";
        QTest::newRow("cancel") << "btnCancelCheck" << "CancelCheck";
    }
    void plainCommands()
    {
        QFETCH(QString, button);
        QFETCH(QString, method);
        Driver().setOperationBlockFirstString(5);
        click(page.get(), qPrintable(button));
        QCOMPARE(methods(), QStringList{method});
        QCOMPARE(Driver().OperationBlockFirstString(), method.endsWith(QStringLiteral("CancelCheck")) ? 0 : 5);
    }
};

QTEST_MAIN(tst_fmuReceipt)
#include "tst_fmuReceipt.moc"
