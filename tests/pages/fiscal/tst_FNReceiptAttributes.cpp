// The correction receipts page and the receipt attributes page driven through their controls on the
// simulated register: the journal of a correction with its basis tags and its result lines, the older
// command, the attribute containers the register keeps on the receipt, the cash-core branch, and the
// cashless payment data with its amount parsed as every amount and every step's result checked.
#include "FieldCaptions.h"
#include "MemoLines.h"
#include "PageTestSupport.h"
#include "fmuFNCheckAttributes.h"
#include "fmuFNOperation2.h"
#include "sim/SimDevice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QTimeEdit>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Currency;
using Tambrel::JournalEntry;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimTag;
using Tambrel::Sim::SimWorld;

namespace {

// Renders one written value the way the expected journal strings spell it. A Currency gets two
// decimals, so 42 becomes "42.00". A QDateTime becomes "dd.MM.yyyy HH:mm:ss". Anything else goes
// through QVariant::toString, which gives "true" for a bool and the plain digits for an integer.
QString valueText(const QVariant &v)
{
    // Checked before the generic fallback, because a Currency would not otherwise come out with
    // its two fixed decimals.
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().toString(2);
    if (v.metaType() == QMetaType::fromType<QDateTime>())
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    return v.toString();
}

// Flattens the driver's journal into one string per call: each property write in order as
// "name=value", then the method name, all joined by single spaces. For example, a tag sent with
// number 1179 becomes "TagNumber=1179 TagType=7 TagValueStr=ПР-17 FNSendTag", and a call with no
// writes is just its method name.
QStringList journal()
{
    QStringList lines;
    for (const JournalEntry &e : Driver().journal()) {
        QStringList parts;
        // Writes keep the order in which the page set them, so two property assignments made in
        // the other order change the string and fail the comparison.
        for (const auto &[name, value] : e.writes)
            parts.append(name + QLatin1Char('=') + valueText(value));
        parts.append(e.method);
        lines.append(parts.join(QLatin1Char(' ')));
    }
    return lines;
}

// The children of a structured tag as "number=value".
QStringList childTags(const SimTag &tag)
{
    // Only direct children are listed: a nested container would show as its number and the text of
    // its own value, not its contents.
    QStringList items;
    for (const SimTag &child : tag.children)
        items.append(QStringLiteral("%1=%2").arg(child.number).arg(valueText(child.value)));
    return items;
}

} // namespace

// Each test builds its page fresh and drives it only through its named controls. It then reads
// back both the driver's journal and the state the simulated device keeps.
class tst_FNReceiptAttributes : public QObject
{
    Q_OBJECT

private:
    // The simulated register, taken anew in init. cashCoreAndEmptyContainer replaces it with a
    // device of another model, and cleanup drops the reference.
    std::shared_ptr<SimDevice> dev;

    // Puts the register into an open receipt, optionally holding one position. It then empties the
    // journal so a test compares only the calls its own clicks produce.
    void openReceipt(bool withPosition)
    {
        TDriver &d = Driver();
        d.setCheckType(0);
        QCOMPARE(d.OpenCheck(), 0);
        if (withPosition) {
            d.setCheckType(1);
            d.setTax1(1);
            d.setPaymentTypeSign(4);
            d.setPaymentItemSign(1);
            // One position of 10 units at quantity 1, so the receipt carries a single item whose
            // tag list the position-level attribute commands fill, as read through items.last() in
            // the tests.
            d.setPrice(Currency::fromUnits(10));
            d.setQuantity(1);
            QCOMPARE(d.FNOperation(), 0);
        }
        // Clearing here drops OpenCheck and FNOperation from the journal. journal().at(1) in
        // cashlessAmount and the exact expected lists depend on that.
        d.clearJournal();
    }

    // Shorthand for looking up a QLineEdit by its object name on the page.
    static QLineEdit *edit(QWidget *page, const char *name) { return control<QLineEdit>(page, name); }

private Q_SLOTS:
    // QtTest runs this before every test function and before every data row of a data-driven one,
    // so each row gets a new driver and a new device reference.
    void init()
    {
        freshDriver();
        dev = SimWorld::instance().defaultDevice();
    }
    // Drops the fixture's share of the device, including the one cashCoreAndEmptyContainer placed
    // itself.
    void cleanup() { dev.reset(); }

    // ---- correction receipts ----

    // The combined command: begun, the basis number and date (at midnight) as tags, then formed with all
    // sums; the memo shows the receipt number, document number and fiscal sign.
    void correctionWithBasis()
    {
        TfmFNOperation2 page;
        StatusPanel panel;
        // Index 1 of each list sends the number its item text begins with: CorrectionType=1 and
        // CalculationSign=3 in the expected journal below.
        control<QComboBox>(&page, "cbCorrectionType")->setCurrentIndex(1);
        control<QComboBox>(&page, "cbCalculationSign")->setCurrentIndex(1);
        // The fourth taxation system goes out as bit 8, matching the table in
        // correctionValuesEachTheirOwn.
        control<QComboBox>(&page, "cbTaxSystem")->setCurrentIndex(3); // "ЕНВД"
        // Comma and point are both accepted: "150,50" and "50.5" come out as 150.50 and 50.50.
        edit(&page, "edtSumm1")->setText(QStringLiteral("150,50"));
        edit(&page, "edtSumm2")->setText(QStringLiteral("100"));
        edit(&page, "edtSumm3")->setText(QStringLiteral("50.5"));
        edit(&page, "edtSumm7")->setText(QStringLiteral("25,08"));
        edit(&page, "edtSumm19")->setText(QStringLiteral("3"));
        control<QCheckBox>(&page, "chkAddTaxes")->setChecked(true);
        edit(&page, "edtDocNumber")->setText(QStringLiteral("ПР-17"));
        // A leap day, sent in tag 1178 as 29.02.2024 with its time part at midnight.
        control<QDateEdit>(&page, "dtpDate")->setDate(QDate(2024, 2, 29));
        click(&page, "btnCorrectionReceiptWithTags");
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));

        QStringList sums;
        // The expected value for Summ1..Summ20 by index; index 0 is unused. The null entries at
        // 13–16 are sums that never appear in the journal, as the page has no field for them.
        // Untouched fields still go out as 0.00.
        const char *values[21] = {nullptr, "150.50", "100.00", "50.50", "0.00", "0.00", "0.00", "25.08", "0.00",
                                  "0.00", "0.00", "0.00", "0.00", nullptr, nullptr, nullptr, nullptr, "0.00",
                                  "0.00", "3.00", "0.00"};
        for (int i = 1; i <= 20; ++i)
            if (values[i])
                sums.append(QStringLiteral("Summ%1=%2").arg(i).arg(QLatin1String(values[i])));
        // Begin comes first. Then the basis number (1179, as text) and the basis date (1178, as a
        // datetime) go as separate tags. Only after that are every sum and the options written in
        // one FNBuildCorrectionReceipt2 call.
        QCOMPARE(journal(), QStringList({"FNBeginCorrectionReceipt",
                                         "TagNumber=1179 TagType=7 TagValueStr=ПР-17 FNSendTag",
                                         "TagNumber=1178 TagType=6 TagValueDateTime=29.02.2024 00:00:00 FNSendTag",
                                         sums.join(' ') + " AddTaxesEnabled=true CorrectionType=1 CalculationSign=3 "
                                                          "TaxType=8 FNBuildCorrectionReceipt2"}));
        // The last fiscal document the simulated register formed: type 31, operation 3 from the
        // calculation sign, and a sum equal to Summ1, 150.50.
        const auto &doc = dev->fn.documents.last();
        QCOMPARE(doc.type, 31);
        QCOMPARE(doc.operation, 3);
        QCOMPARE(doc.summ, Currency::fromDouble(150.5));
        // The document number and fiscal sign are read from the register's document, not fixed,
        // because the register assigns them.
        QCOMPARE(memoLines(&page), QStringList({line("Номер чека", "1", 24),
                                                line("Номер ФД", QString::number(doc.number), 24),
                                                line("Фискальный признак", QString::number(doc.fiscalSign), 24)}));
        // Forming the receipt closes it on the register.
        QVERIFY(!dev->receipt.open);
    }

    // Every sum goes out under its own number, each taxation system under its own bit, and a refused
    // beginning ends the combined command with the earlier result lines gone.
    void correctionValuesEachTheirOwn()
    {
        TfmFNOperation2 page;
        StatusPanel panel;
        QStringList sums;
        // Gives each existing field a value built from its own number, so a sum sent under the
        // wrong number cannot match. For example, field 7 gets "7,07" and must go out as
        // Summ7=7.07.
        for (int i = 1; i <= 20; ++i) {
            auto *summ = page.findChild<QLineEdit *>(QStringLiteral("edtSumm%1").arg(i));
            // Numbers without a field on the page are skipped both here and in the expected list.
            if (!summ)
                continue;
            summ->setText(QStringLiteral("%1,%2").arg(i).arg(i, 2, 10, QLatin1Char('0')));
            sums.append(QStringLiteral("Summ%1=%1.%2").arg(i).arg(i, 2, 10, QLatin1Char('0')));
        }
        QCOMPARE(sums.size(), 16);
        // Each taxation system's item text and the bit it must send as TaxType; the bits are
        // distinct powers of two, from 1 to 32.
        const std::pair<const char *, int> systems[] = {{"Общая", 1},  {"УСН доход", 2}, {"УСН доход - расход", 4},
                                                        {"ЕНВД", 8},   {"ЕСН", 16},      {"ПСН", 32}};
        auto *taxSystem = control<QComboBox>(&page, "cbTaxSystem");
        for (const auto &[name, bit] : systems) {
            // Chosen by text, not by index, so the check does not depend on the list's order.
            taxSystem->setCurrentIndex(taxSystem->findText(QString::fromUtf8(name)));
            // Cleared for each system so the comparison sees only this click's single call.
            Driver().clearJournal();
            click(&page, "btnFNBuildCorrectionReceipt2");
            // No receipt is begun, yet the whole line of property writes is journaled with the
            // build call. CorrectionType=0 and CalculationSign=1 come from the lists' first items.
            QCOMPARE(journal().join(' '), sums.join(' ') + QStringLiteral(" AddTaxesEnabled=false CorrectionType=0 "
                                                                          "CalculationSign=1 TaxType=%1 "
                                                                          "FNBuildCorrectionReceipt2").arg(bit));
        }

        // Text placed before the click, to show that the failed combined command clears the memo.
        control<QPlainTextEdit>(&page, "Memo")->setPlainText(QStringLiteral("earlier"));
        // The next FNBeginCorrectionReceipt returns code 2.
        Driver().injectResult(Method::FNBeginCorrectionReceipt, 0x02);
        Driver().clearJournal();
        click(&page, "btnCorrectionReceiptWithTags");
        // Nothing follows the refused begin: no tags and no build.
        QCOMPARE(methods(), QStringList{"FNBeginCorrectionReceipt"});
        QCOMPARE(panel.result, QStringLiteral("(2) Неверное состояние ФН"));
        QVERIFY(memoLines(&page).isEmpty());
    }

    // The current command alone does not begin the receipt: the register refuses it and the memo stays
    // empty. The older command sends the calculation sign as the receipt type.
    void correctionCommands()
    {
        TfmFNOperation2 page;
        StatusPanel panel;
        // FNBuildCorrectionReceipt2 is clicked with no correction receipt begun.
        click(&page, "btnFNBuildCorrectionReceipt2");
        QCOMPARE(panel.result, QStringLiteral("(2) Неверное состояние ФН"));
        QVERIFY(memoLines(&page).isEmpty());
        // The buttons come back enabled after a refusal, so the page stays usable.
        QVERIFY(buttonsEnabled(&page));

        // The older command sends index 1 of the calculation sign list as CheckType=3, the same
        // number the combined command writes as CalculationSign.
        control<QComboBox>(&page, "cbCalculationSign")->setCurrentIndex(1);
        edit(&page, "edtSumm1")->setText(QStringLiteral("42"));
        Driver().clearJournal();
        // Begin and build are separate buttons here, and this build writes only Summ1 and
        // CheckType.
        click(&page, "btnFNBeginCorrectionReceipt");
        click(&page, "btnFNBuildCorrectionReceipt");
        QCOMPARE(journal(),
                 QStringList({"FNBeginCorrectionReceipt", "Summ1=42.00 CheckType=3 FNBuildCorrectionReceipt"}));
        // The register adds Summ1 to the non-clearable correction total kept at index 2: the text
        // "42" lands as 42 units.
        QCOMPARE(dev->fn.nonClearableCorrection[2], Currency::fromUnits(42));
        // Three result lines, as in correctionWithBasis.
        QCOMPARE(memoLines(&page).size(), 3);
    }

    // A bad amount is reported before the combined command begins anything; a failing tag stops before
    // the receipt is formed.
    void correctionFailures()
    {
        TfmFNOperation2 page;
        ShownErrors errors;
        // Two separators make the text unparseable as an amount.
        edit(&page, "edtSumm12")->setText(QStringLiteral("12,3,4"));
        click(&page, "btnCorrectionReceiptWithTags");
        // The error names the field by its property name, Summ12, not by its caption.
        QCOMPARE(errors.messages, QStringList{"Некорректное значение в поле\r\n\"Summ12\""});
        // Every sum is parsed before the begin call, so nothing reaches the register and no
        // receipt is left open.
        QVERIFY(methods().isEmpty());
        QVERIFY(!dev->receipt.open);

        edit(&page, "edtSumm12")->setText(QStringLiteral("0"));
        // The first FNSendTag, the basis number, succeeds; the second, the basis date, gets code
        // 2.
        Driver().injectSequence(Method::FNSendTag, {0, 0x02});
        click(&page, "btnCorrectionReceiptWithTags");
        // Begin and both tags are called but the build is not: the failed tag ends the command.
        QCOMPARE(methods(), QStringList({"FNBeginCorrectionReceipt", "FNSendTag", "FNSendTag"}));
        QVERIFY(memoLines(&page).isEmpty());
    }

    // Each field stands beside the caption naming it, each item of the two lists sends the number its text
    // begins with, and the basis date starts at today.
    void correctionFieldsAndChoices()
    {
        // Read before the page exists, so a date the page sets at construction cannot be earlier,
        // even if midnight passes in between.
        const QDate today = QDate::currentDate();
        TfmFNOperation2 page;
        QVERIFY(control<QDateEdit>(&page, "dtpDate")->date() >= today);
        // Pairs of object name and the exact text the caption beside that field must carry.
        // Summ13–16 have no field and so no entry.
        const std::pair<const char *, const char *> captions[] = {
            {"cbCorrectionType", "Тип коррекции:"},
            {"cbCalculationSign", "Признак расчета:"},
            {"edtSumm1", "Сумма расчета:"},
            {"edtSumm2", "Сумма по чеку нал:"},
            {"edtSumm3", "Сумма по чеку безналичн.:"},
            {"edtSumm4", "Сумма по чеку предопл:"},
            {"edtSumm5", "Сумма по чеку постопл.:"},
            {"edtSumm6", "Сумма по чеку встречн. предост.:"},
            {"edtSumm7", "Сумма НДС 20%:"},
            {"edtSumm8", "Сумма НДС 10%:"},
            {"edtSumm9", "Сумма расч. по ставке 0%:"},
            {"edtSumm10", "Сумма расч. по чеку без НДС:"},
            {"edtSumm11", "Сумма расч. по расч. ст.20/120:"},
            {"edtSumm12", "Сумма расч. по расч. ст.10/110:"},
            {"edtSumm17", "Сумма НДС 5%"},
            {"edtSumm18", "Сумма НДС 7%"},
            {"edtSumm19", "Сумма  рас. рпл расч. ст. 5/105"},
            {"edtSumm20", "Сумма  рас. рпл расч. ст. 7/107"},
            {"cbTaxSystem", "Сист. налогообл.:"},
            {"edtDocNumber", "Номер док-та основания:"},
            {"dtpDate", "Дата док-та основания корр.:"},
        };
        for (const auto &[field, caption] : captions)
            QCOMPARE(captionOf(&page, field), QString::fromUtf8(caption));

        // For both lists, every item is chosen in turn. The property written for it must equal the
        // integer before the first '.' in its text; an item whose text starts "3." must write 3.
        for (const auto &[list, property] : {std::pair{"cbCorrectionType", "CorrectionType"},
                                             std::pair{"cbCalculationSign", "CalculationSign"}}) {
            auto *box = control<QComboBox>(&page, list);
            QCOMPARE(box->count(), 2);
            for (int i = 0; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                Driver().clearJournal();
                // The build is refused without a begun receipt, but its property writes are
                // journaled with it, so the last entry still carries the value.
                click(&page, "btnFNBuildCorrectionReceipt2");
                QCOMPARE(Driver().journal().last().written(property).toInt(),
                         box->itemText(i).section(QLatin1Char('.'), 0, 0).toInt());
            }
        }
    }

    // Every command clears the result lines of the one before; a refused command shows none.
    void resultLinesOfThisCommandOnly_data()
    {
        // Each row names a button clicked on a fresh page and the status text it must produce: the
        // begin succeeds, and both builds are refused because nothing was begun.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::newRow("begin") << "btnFNBeginCorrectionReceipt" << "(0) Ошибок нет";
        QTest::newRow("v2 not begun") << "btnFNBuildCorrectionReceipt2" << "(2) Неверное состояние ФН";
        QTest::newRow("v1 not begun") << "btnFNBuildCorrectionReceipt" << "(2) Неверное состояние ФН";
    }
    void resultLinesOfThisCommandOnly()
    {
        QFETCH(QString, button);
        QFETCH(QString, result);
        TfmFNOperation2 page;
        StatusPanel panel;
        // Stale text the command must clear, whether it succeeds or is refused.
        control<QPlainTextEdit>(&page, "Memo")->setPlainText(QStringLiteral("earlier"));
        click(&page, button.toLatin1().constData());
        QCOMPARE(panel.result, result);
        QVERIFY(memoLines(&page).isEmpty());
    }

    // ---- receipt attributes ----

    // The code sent for an identity document is the number its text begins with; the list starts at the
    // first document, the passport (21).
    void documentTypeCodes()
    {
        TfmFNCheckAttributes page;
        const auto *types = control<QComboBox>(&page, "cbCustomerDocumentType");
        QCOMPARE(types->count(), 14);
        // The default selection carries 21 as its item data.
        QCOMPARE(types->currentData().toInt(), 21);
        // Each item's data must equal the number before the first '.' in its text, so the shown
        // text and the sent code cannot drift apart.
        for (int i = 0; i < types->count(); ++i)
            QCOMPARE(types->itemData(i).toInt(), types->itemText(i).section(QLatin1Char('.'), 0, 0).toInt());
    }

    // Each field of the page's forms stands beside the caption naming it.
    void fieldCaptions()
    {
        TfmFNCheckAttributes page;
        const std::pair<const char *, const char *> fields[] = {
            {"edtCustomerEmail", "E-mail или Тел. покупателя:"},
            {"edtSenderEmail", "E-mail отправителя:"},
            {"edtUserAttributeName", "Имя доп. реквизита пользователя:"},
            {"edtUserAttributeValue", "Значение доп. реквизита пользователя:"},
            {"cbCorrectionType", "Тип коррекции:"},
            {"edtDocNumber", "Номер предписания налог. органа:"},
            {"dtpDate", "Дата док-та основания корр.:"},
        };
        for (const auto &[field, caption] : fields)
            QCOMPARE(captionOf(&page, field), QString::fromUtf8(caption));
    }

    // Every attribute of one receipt: the journal of the property writes and what the register keeps.
    void attributesOfOneReceipt()
    {
        TfmFNCheckAttributes page;
        // Opened with a position, so the position-level industry attribute has an item to attach
        // to.
        openReceipt(true);
        StatusPanel panel;
        edit(&page, "edtCustomerEmail")->setText(QStringLiteral("buyer@example.test"));
        edit(&page, "edtSenderEmail")->setText(QStringLiteral("shop@example.test"));
        edit(&page, "edtUserAttributeName")->setText(QStringLiteral("Смена"));
        edit(&page, "edtUserAttributeValue")->setText(QStringLiteral("утро"));
        edit(&page, "edtCustomer")->setText(QStringLiteral("Иванов И.И."));
        edit(&page, "edtCustomerINN")->setText(QStringLiteral("771234567890"));
        // Sent as text in tag 1243, day first: 09.07.1980.
        control<QDateEdit>(&page, "dtCustomerBirthday")->setDate(QDate(1980, 7, 9));
        // The item at index 5 carries 31 as its data, and that is what tag 1245 sends.
        control<QComboBox>(&page, "cbCustomerDocumentType")->setCurrentIndex(5); // 31
        edit(&page, "edtCustomerDocumentData")->setText(QStringLiteral("AB 123"));
        // With the address box cleared, no 1254 child is sent, which leaves the customer container
        // with six children.
        control<QCheckBox>(&page, "chkCustomerAddress")->setChecked(false);
        edit(&page, "edtOperationID")->setText(QStringLiteral("12"));
        edit(&page, "edtOperationData")->setText(QStringLiteral("данные"));
        control<QDateEdit>(&page, "dtOperationDate")->setDate(QDate(2024, 5, 6));
        control<QTimeEdit>(&page, "dtOperationTime")->setTime(QTime(7, 8, 9));
        control<QCheckBox>(&page, "chkIndustryReqValue")->setChecked(false);
        edit(&page, "edtIndustryDocNumber")->setText(QStringLiteral("Д-5"));
        control<QDateEdit>(&page, "dtIndustryDocDate")->setDate(QDate(2023, 12, 31));
        // 12,345 is 1234.5 kopecks, an exact half, rounded to the even 1234 that tag 1082 carries.
        edit(&page, "edtCashlessSumm")->setText(QStringLiteral("12,345"));
        edit(&page, "edtCashlessPaymentSign")->setText(QStringLiteral("2"));
        edit(&page, "edtCashlessID")->setText(QStringLiteral("RRN 42"));
        // With this box checked, its text goes out as tag 1238.
        control<QCheckBox>(&page, "chCashlessDet")->setChecked(true);
        edit(&page, "edtCashlessDet")->setText(QStringLiteral("карта *1238"));

        // Clicked in this order, each button adding its calls to the same journal.
        for (const char *button : {"btnFnSendCustomerEmail", "btnSendSenderEmail", "btnSendUserAttribute",
                                   "btnSendCustomerData", "btnSendOperationRequisite", "btnSendIndustryRequisite",
                                   "btnSendIndustryRequisiteOperation", "btnSendCashlessPaymentInfo"})
            click(&page, button);
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));

        // Single tags go out with one call each. Containers open with FNBeginSTLVTag, take their
        // children by FNAddTag, and close with FNSendSTLVTag under the same number.
        const QStringList expected = {
            "CustomerEmail=buyer@example.test FNSendCustomerEmail",
            "EmailAddress=shop@example.test FNSendSenderEmail",
            "UserAttributeName=Смена UserAttributeValue=утро FNSendUserAttribute",
            "TagNumber=1256 FNBeginSTLVTag",
            "TagNumber=1227 TagType=7 TagValueStr=Иванов И.И. FNAddTag",
            "TagNumber=1228 TagType=7 TagValueStr=771234567890 FNAddTag",
            "TagNumber=1243 TagType=7 TagValueStr=09.07.1980 FNAddTag",
            "TagNumber=1244 TagType=7 TagValueStr=643 FNAddTag",
            "TagNumber=1245 TagType=7 TagValueStr=31 FNAddTag",
            "TagNumber=1246 TagType=7 TagValueStr=AB 123 FNAddTag",
            "TagNumber=1256 FNSendSTLVTag",
            "TagNumber=1270 FNBeginSTLVTag",
            "TagNumber=1271 TagType=0 TagValueInt=12 FNAddTag",
            "TagNumber=1272 TagType=7 TagValueStr=данные FNAddTag",
            "TagNumber=1273 TagType=6 TagValueDateTime=06.05.2024 07:08:09 FNAddTag",
            "TagNumber=1270 FNSendSTLVTag",
            "TagNumber=1261 FNBeginSTLVTag",
            "TagNumber=1262 TagType=7 TagValueStr=001 FNAddTag",
            "TagNumber=1263 TagType=7 TagValueStr=31.12.2023 FNAddTag",
            "TagNumber=1264 TagType=7 TagValueStr=Д-5 FNAddTag",
            "TagNumber=1261 FNSendSTLVTag",
            // No cash core: the position takes the fields one by one.
            "TagNumber=1262 TagType=7 TagValueStr=001 FNSendTagOperation",
            "TagNumber=1263 TagType=7 TagValueStr=31.12.2023 FNSendTagOperation",
            "TagNumber=1264 TagType=7 TagValueStr=Д-5 FNSendTagOperation",
            "TagNumber=1235 FNBeginSTLVTag",
            "TagNumber=1082 TagType=3 TagValueLength=6 TagValueVLN=1234 FNAddTag",
            "TagNumber=1236 TagType=0 TagValueInt=2 FNAddTag",
            "TagNumber=1237 TagType=7 TagValueStr=RRN 42 FNAddTag",
            "TagNumber=1238 TagType=7 TagValueStr=карта *1238 FNAddTag",
            "TagNumber=1235 FNSendSTLVTag",
        };
        // The capability query (model parameter 28) sits between the two industry attributes.
        QStringList actual = journal();
        // removeAll drops the query wherever it stands, so the comparison holds whatever its
        // position and however often it appears.
        actual.removeAll(QStringLiteral("ModelParamNumber=28 ReadModelParamValue"));
        QCOMPARE(actual, expected);

        // Seven tags are kept at receipt level. Index 2 is the user attribute container with
        // children 1085 and 1086, index 3 the customer container, and index 6 the cashless one.
        const QList<SimTag> &tags = dev->receipt.tags;
        QCOMPARE(tags.size(), 7);
        QCOMPARE(tags[0].number, 1008);
        QCOMPARE(tags[1].number, 1117);
        QCOMPARE(childTags(tags[2]), QStringList({"1085=Смена", "1086=утро"}));
        QCOMPARE(tags[3].number, 1256);
        QCOMPARE(tags[3].children.size(), 6);
        QCOMPARE(childTags(tags[6]), QStringList({"1082=1234", "1236=2", "1237=RRN 42", "1238=карта *1238"}));
        // The three FNSendTagOperation calls land on the position, not on the receipt.
        QCOMPARE(dev->receipt.items.last().tags.size(), 3);
    }

    // The cashless amount goes through the amount parser (comma or point, in kopecks, an exact half of a
    // kopeck to the even one); the program's decimal separator stays as it is.
    void cashlessAmount_data()
    {
        // Traced in kopecks: "12,355" is 1235.5 and goes to the even 1236, and "0,005" is 0.5 and
        // goes to 0. "1.2345e1" is 12.345, so 1234.5 and then 1234. "1 000,01" shows that blanks
        // inside the number are dropped.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kopecks");
        QTest::newRow("comma, half to the even kopeck below") << "12,345" << "1234";
        QTest::newRow("half to the even kopeck above") << "12,355" << "1236";
        QTest::newRow("above the half") << "12,3451" << "1235";
        QTest::newRow("below the half") << "12,3449" << "1234";
        QTest::newRow("point") << "0.5" << "50";
        QTest::newRow("blanks") << "1 000,01" << "100001";
        QTest::newRow("half kopeck") << "0,005" << "0";
        QTest::newRow("exponent") << "1.2345e1" << "1234";
    }
    void cashlessAmount()
    {
        QFETCH(QString, text);
        QFETCH(QString, kopecks);
        // The Russian locale makes the comma the default decimal separator, which the page must
        // leave as it found it.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // Restores the C locale however the test ends, so the next test does not inherit a comma
        // separator.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        TfmFNCheckAttributes page;
        // No position is needed, because the cashless container is sent at receipt level.
        openReceipt(false);
        edit(&page, "edtCashlessSumm")->setText(text);
        edit(&page, "edtCashlessPaymentSign")->setText(QStringLiteral("1"));
        click(&page, "btnSendCashlessPaymentInfo");
        // Entry 0 is FNBeginSTLVTag; entry 1 is the FNAddTag for 1082 that carries the amount.
        QCOMPARE(Driver().journal().at(1).written("TagValueVLN").toString(), kopecks);
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        // The whole command, through the closing FNSendSTLVTag, must end in success.
        QCOMPARE(Driver().ResultCode(), 0);
    }

    // The date pickers show the interface's short date (its year in four digits); the dates sent as text keep
    // their own format whatever the interface shows.
    void datesShownInTheInterfaceLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QString>("documentDate");
        // The same two dates in three interface locales: British keeps the day first with slashes,
        // while US English puts the month first without leading zeros.
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "09.07.1980" << "31.12.2023";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "09/07/1980" << "31/12/2023";
        QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << "7/9/1980" << "12/31/2023";
    }
    void datesShownInTheInterfaceLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, birthday);
        QFETCH(QString, documentDate);
        // Set before the page is built, so its pickers take this locale.
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        TfmFNCheckAttributes page;
        openReceipt(true);
        auto *birthdayPicker = control<QDateEdit>(&page, "dtCustomerBirthday");
        auto *documentPicker = control<QDateEdit>(&page, "dtIndustryDocDate");
        birthdayPicker->setDate(QDate(1980, 7, 9));
        documentPicker->setDate(QDate(2023, 12, 31));
        QCOMPARE(birthdayPicker->text(), birthday);
        QCOMPARE(documentPicker->text(), documentDate);
        control<QCheckBox>(&page, "chkCustomerAddress")->setChecked(false);
        control<QCheckBox>(&page, "chkIndustryReqValue")->setChecked(false);
        // Both commands send their dates as text, and the expected strings are the same in every
        // row.
        click(&page, "btnSendCustomerData");
        click(&page, "btnSendIndustryRequisite");
        const QStringList sent = journal();
        // On failure, the message prints the whole journal.
        QVERIFY2(sent.contains("TagNumber=1243 TagType=7 TagValueStr=09.07.1980 FNAddTag"), qPrintable(sent.join('\n')));
        QVERIFY2(sent.contains("TagNumber=1263 TagType=7 TagValueStr=31.12.2023 FNAddTag"), qPrintable(sent.join('\n')));
    }

    // A refused amount (tag 1082) ends the command: no container without its amount is sent. A bad
    // amount or payment sign is reported before anything is sent.
    void cashlessFailures()
    {
        TfmFNCheckAttributes page;
        openReceipt(false);
        StatusPanel panel;
        ShownErrors errors;
        edit(&page, "edtCashlessSumm")->setText(QStringLiteral("10"));
        edit(&page, "edtCashlessPaymentSign")->setText(QStringLiteral("1"));
        // Every FNAddTag now returns 0x10, so the first child, the amount, is refused.
        Driver().injectResult(Method::FNAddTag, 0x10);
        click(&page, "btnSendCashlessPaymentInfo");
        // The container is begun and the amount refused; no further child and no closing call
        // follow.
        QCOMPARE(methods(), QStringList({"FNBeginSTLVTag", "FNAddTag"}));
        QCOMPARE(panel.result, QStringLiteral("(16) Превышение размеров TLV данных"));
        // Nothing reaches the receipt, since the container is never closed.
        QVERIFY(dev->receipt.tags.isEmpty());

        Driver().clearJournal();
        // Neither of the next two clicks sends anything: the word is not an amount, and an empty
        // payment sign is not an integer.
        edit(&page, "edtCashlessSumm")->setText(QStringLiteral("десять"));
        click(&page, "btnSendCashlessPaymentInfo");
        edit(&page, "edtCashlessSumm")->setText(QStringLiteral("10"));
        edit(&page, "edtCashlessPaymentSign")->setText(QString());
        click(&page, "btnSendCashlessPaymentInfo");
        // The amount error names the field by its caption, and the payment sign error quotes the
        // empty text.
        QCOMPARE(errors.messages, QStringList({"Некорректное значение в поле\r\n\"Сумма оплаты безнал.\"",
                                               "'' - недопустимое целое значение"}));
        // Both errors come before any call, so the journal cleared above stays empty.
        QVERIFY(methods().isEmpty());
    }

    // A byte tag's value beyond a byte (the operation's id takes three digits) is refused before its
    // container is opened: nothing is left open on the receipt. 255 still goes.
    void byteValueCheckedBeforeTheContainer_data()
    {
        // Each row gives the button, the field it sets, the value, and the expected error, which
        // is empty when the value must go through. 255 is the largest byte and 256 the first
        // beyond it.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("operation id 256") << "btnSendOperationRequisite" << "edtOperationID" << "256"
                                          << "Значение 256 тега 1271 вне диапазона байта (от 0 до 255)";
        QTest::newRow("operation id 999") << "btnSendOperationRequisite" << "edtOperationID" << "999"
                                          << "Значение 999 тега 1271 вне диапазона байта (от 0 до 255)";
        QTest::newRow("operation id 255") << "btnSendOperationRequisite" << "edtOperationID" << "255" << "";
        QTest::newRow("payment sign 256") << "btnSendCashlessPaymentInfo" << "edtCashlessPaymentSign" << "256"
                                          << "Значение 256 тега 1236 вне диапазона байта (от 0 до 255)";
    }
    void byteValueCheckedBeforeTheContainer()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, error);
        TfmFNCheckAttributes page;
        openReceipt(false);
        Driver().clearJournal();
        ShownErrors errors;
        // A valid amount and sign are set first, so the only bad value in each row is the one the
        // row sets.
        edit(&page, "edtCashlessSumm")->setText(QStringLiteral("10"));
        edit(&page, "edtCashlessPaymentSign")->setText(QStringLiteral("1"));
        edit(&page, qPrintable(field))->setText(value);
        click(&page, qPrintable(button));
        // The 255 row: no error, the value sent as an integer tag, and the operation container
        // kept as the receipt's only tag.
        if (error.isEmpty()) {
            QCOMPARE(errors.messages, QStringList());
            QVERIFY(journal().contains(QStringLiteral("TagNumber=1271 TagType=0 TagValueInt=255 FNAddTag")));
            QCOMPARE(dev->receipt.tags.size(), 1);
        } else {
            // The other rows: the error names the value, the tag and the byte range, and not even
            // FNBeginSTLVTag was called.
            QCOMPARE(errors.messages, QStringList{error});
            QCOMPARE(methods(), QStringList());
            QVERIFY(dev->receipt.tags.isEmpty());
        }
        // After either outcome, the page's buttons are enabled again.
        QVERIFY(buttonsEnabled(&page));
    }

    // Correction data: the type, the prescription's number only for a correction by prescription, the
    // date at midnight; a refused type sends nothing more.
    void correctionData_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("expected");
        // Type 0 sends the type and the date; type 1 adds the prescription number, 1179, between
        // them.
        QTest::newRow("on its own") << 0
                                    << QStringList({"TagNumber=1173 TagType=0 TagValueInt=0 FNSendTag",
                                                    "TagNumber=1178 TagType=6 TagValueDateTime=01.03.2024 00:00:00 "
                                                    "FNSendTag"});
        QTest::newRow("by prescription")
            << 1
            << QStringList({"TagNumber=1173 TagType=0 TagValueInt=1 FNSendTag",
                            "TagNumber=1179 TagType=7 TagValueStr=77-П FNSendTag",
                            "TagNumber=1178 TagType=6 TagValueDateTime=01.03.2024 00:00:00 FNSendTag"});
    }
    void correctionData()
    {
        QFETCH(int, type);
        QFETCH(QStringList, expected);
        TfmFNCheckAttributes page;
        // The prescription number field starts disabled while type 0 is chosen.
        QVERIFY(!edit(&page, "edtDocNumber")->isEnabled());
        auto *types = control<QComboBox>(&page, "cbCorrectionType");
        types->setCurrentIndex(type);
        // The item chosen begins with the number sent.
        QCOMPARE(types->currentText().section(QLatin1Char('.'), 0, 0).toInt(), type);
        // It is enabled only while type 1 is chosen.
        QCOMPARE(edit(&page, "edtDocNumber")->isEnabled(), type == 1);
        // Begun directly on the driver rather than through a page, so the register accepts the
        // correction tags; the journal is then cleared of this call.
        Driver().FNBeginCorrectionReceipt();
        Driver().clearJournal();
        // Filled even for type 0, so leaving out 1179 there comes from the chosen type, not from
        // an empty field.
        edit(&page, "edtDocNumber")->setText(QStringLiteral("77-П"));
        control<QDateEdit>(&page, "dtpDate")->setDate(QDate(2024, 3, 1));
        click(&page, "btnSendCorrectionData");
        QCOMPARE(journal(), expected);
        // Every tag sent in these rows is kept on the receipt.
        QCOMPARE(dev->receipt.tags.size(), expected.size());

        // A refused correction type ends the command: neither the number nor the date follows it.
        StatusPanel panel;
        // The first FNSendTag, the one carrying the correction type, is refused.
        Driver().injectResult(Method::FNSendTag, 0x02);
        Driver().clearJournal();
        click(&page, "btnSendCorrectionData");
        QCOMPARE(methods(), QStringList{"FNSendTag"});
        QCOMPARE(panel.result, QStringLiteral("(2) Неверное состояние ФН"));
    }

    // The dates start at today and the operation's time at now: an untouched page sends the moment it was
    // opened.
    void datesStartAtNow()
    {
        // A second on either side of the page's construction; the page's default moment must fall
        // inside this window.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        TfmFNCheckAttributes page;
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        // Each picker's date must lie between the window's two dates, which differ only if the
        // window crosses midnight.
        for (const char *name : {"dtpDate", "dtCustomerBirthday", "dtOperationDate", "dtIndustryDocDate"}) {
            const QDate date = control<QDateEdit>(&page, name)->date();
            QVERIFY2(date >= before.date() && date <= after.date(), name);
        }
        openReceipt(false);
        // With the fields untouched, the operation's date and time go out as the page set them at
        // construction.
        click(&page, "btnSendOperationRequisite");
        const QList<JournalEntry> entries = Driver().journal();
        // Finds the call that wrote tag 1273, the tag carrying the operation's date and time.
        const auto sent = std::find_if(entries.begin(), entries.end(), [](const JournalEntry &e) {
            return e.written("TagNumber").toInt() == 1273;
        });
        QVERIFY(sent != entries.end());
        const QDateTime at = sent->written("TagValueDateTime").toDateTime();
        QVERIFY2(at >= before && at <= after, qPrintable(at.toString(Qt::ISODate)));
    }

    // A register with the cash core takes the industry attribute of the position as one container, each field
    // under its own tag;
    // with every customer box cleared an empty customer container is still sent, with the address alone its tag.
    void cashCoreAndEmptyContainer()
    {
        // Replaces the default device with a new-generation model placed in the simulated world;
        // dev now refers to it, and the checks below read its state.
        dev = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(Tambrel::Sim::newGenerationModel()));
        TfmFNCheckAttributes page;
        openReceipt(true);
        edit(&page, "edtIndustryDocNumber")->setText(QStringLiteral("Д-7"));
        control<QDateEdit>(&page, "dtIndustryDocDate")->setDate(QDate(2024, 2, 29));
        edit(&page, "edtIndustryReqValue")->setText(QStringLiteral("знач=3"));
        click(&page, "btnSendIndustryRequisiteOperation");
        // A copy of the last tag on the receipt's one position.
        const SimTag container = dev->receipt.items.last().tags.last();
        // On this model the fields go as one 1260 container on the position, with 1265 taken from
        // the value field, instead of separate FNSendTagOperation calls.
        QCOMPARE(container.number, 1260);
        QCOMPARE(childTags(container), QStringList({"1262=001", "1263=29.02.2024", "1264=Д-7", "1265=знач=3"}));
        // mid(1) skips the journal's first entry, so only the container's own calls are compared;
        // the container closes with FNSendSTLVTagOperation.
        QCOMPARE(methods().mid(1), QStringList({"FNBeginSTLVTag", "FNAddTag", "FNAddTag", "FNAddTag", "FNAddTag",
                                                "FNSendSTLVTagOperation"}));

        // With all seven boxes cleared, the command still begins and closes the 1256 container,
        // which then has no children.
        for (const char *box : {"chkCustomer", "chkCustomerINN", "chkCustomerBirthday", "chkCustomerOrigin",
                                "chkCustomerDocumentType", "chkCustomerDocumentData", "chkCustomerAddress"})
            control<QCheckBox>(&page, box)->setChecked(false);
        Driver().clearJournal();
        click(&page, "btnSendCustomerData");
        QCOMPARE(methods(), QStringList({"FNBeginSTLVTag", "FNSendSTLVTag"}));
        QCOMPARE(dev->receipt.tags.last().number, 1256);
        QVERIFY(dev->receipt.tags.last().children.isEmpty());
        // The address alone, in its own tag.
        control<QCheckBox>(&page, "chkCustomerAddress")->setChecked(true);
        edit(&page, "edtCustomerAddress")->setText(QStringLiteral("г. Тверь, ул. Лесная, д. 5"));
        Driver().clearJournal();
        click(&page, "btnSendCustomerData");
        // With only the address box checked, the container holds just tag 1254.
        QCOMPARE(journal(), QStringList({"TagNumber=1256 FNBeginSTLVTag",
                                         "TagNumber=1254 TagType=7 TagValueStr=г. Тверь, ул. Лесная, д. 5 FNAddTag",
                                         "TagNumber=1256 FNSendSTLVTag"}));
    }
};

QTEST_MAIN(tst_FNReceiptAttributes)
#include "tst_FNReceiptAttributes.moc"
