// The tag page and the item-code page driven through their controls on the simulated register: the value
// fields each tag type enables, the tag properties written (the BIN value as little-endian bytes, the
// 32-bit pattern of an integer, times without milliseconds), the driver's tag description, the item code
// as serial number and GTIN or as a barcode in text or hex, and input errors before anything is sent.
#include "AnsiText.h"
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "fmuFNKTN.h"
#include "fmuFNTag.h"
#include "sim/SimDevice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::JournalEntry;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimTag;
using Tambrel::Sim::SimWorld;

// Each test builds its own page on the stack, so widget state never carries from one test to the
// next, while init gives each test a fresh driver and the simulated register; the register's
// receipt is read afterwards to see what it kept.
class tst_FNTagPages : public QObject
{
    Q_OBJECT

private:
    // The simulated default register, fetched anew in init and released in cleanup; the tests
    // compare driver writes with the receipt and tags this device stores.
    std::shared_ptr<SimDevice> dev;

    // A receipt with one position, for tags bound to it.
    void openReceiptWithPosition()
    {
        // Opens a receipt and adds one position, so tags sent through FNSendTagOperation and item
        // codes have an item to bind to on the register.
        TDriver &d = Driver();
        d.setCheckType(0);
        // A failing QCOMPARE here returns only from this helper; the calling test goes on and
        // fails later on its own checks.
        QCOMPARE(d.OpenCheck(), 0);
        d.setCheckType(1);
        d.setTax1(1);
        d.setPaymentTypeSign(4);
        d.setPaymentItemSign(1);
        d.setPrice(Tambrel::Currency::fromUnits(10));
        d.setQuantity(1);
        QCOMPARE(d.FNOperation(), 0);
        // The journal is cleared so later journal checks see only the calls the page makes, not
        // the receipt setup.
        d.clearJournal();
    }

    static QLineEdit *edit(QWidget *page, const char *name) { return control<QLineEdit>(page, name); }
    // Selects by item data, so test rows give the number the page sends rather than a position; an
    // unknown number makes findData return -1, which clears the selection.
    static void chooseType(TfmFNTag &page, int value)
    {
        auto *types = control<QComboBox>(&page, "cbTagType");
        types->setCurrentIndex(types->findData(value));
    }

private Q_SLOTS:
    void init()
    {
        // A fresh driver must exist before the device is fetched and any page is built, since the
        // pages work through Driver().
        freshDriver();
        dev = SimWorld::instance().defaultDevice();
    }
    void cleanup() { dev.reset(); }

    // ---- tag page ----

    void fieldsByType_data()
    {
        QTest::addColumn<int>("type");
        // The names of the value fields a type enables, listed in the same order as the loop in
        // fieldsByType walks them, because the QStringList comparison depends on order.
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("byte") << 0 << QStringList{"edtTagValueInt"};
        QTest::newRow("uint32") << 2 << QStringList{"edtTagValueInt"};
        QTest::newRow("VLN") << 3 << QStringList{"edtTagValueBin", "edtTagValueLength"};
        QTest::newRow("bit field") << 5 << QStringList{"edtTagValueBin", "edtTagValueLength"};
        QTest::newRow("FVLN") << 11 << QStringList{"edtTagVAlueFVLN", "edtTagValueLength"};
        QTest::newRow("UnixTime") << 6 << QStringList{"dtPickerDate", "dtPickerTime"};
        QTest::newRow("string") << 7 << QStringList{"edtTagValueStr"};
        // STLV and byte array enable none of the seven value fields checked.
        QTest::newRow("STLV") << 8 << QStringList{};
        QTest::newRow("byte array") << 9 << QStringList{};
    }
    void fieldsByType()
    {
        QFETCH(int, type);
        QFETCH(QStringList, enabled);
        TfmFNTag page;
        // Ten type items; the rows cover nine of their numbers, from 0 to 11.
        QCOMPARE(control<QComboBox>(&page, "cbTagType")->count(), 10);
        chooseType(page, type);
        QStringList actual;
        // A field that exists but is disabled is left out of the list, so an empty expected list
        // means every one of these fields is disabled.
        for (const char *name : {"edtTagValueInt", "edtTagValueStr", "edtTagVAlueFVLN", "edtTagValueBin",
                                 "edtTagValueLength", "dtPickerDate", "dtPickerTime"})
            if (control<QWidget>(&page, name)->isEnabled())
                actual.append(QLatin1String(name));
        QCOMPARE(actual, enabled);
    }

    // The properties written for each kind of value, and what the register keeps of them.
    void sendTags()
    {
        TfmFNTag page;
        // The page is built before the receipt opens; the journal is cleared after setup, so only
        // the page's calls follow.
        openReceiptWithPosition();

        // VLN 1000 in two bytes: E8 03.
        edit(&page, "edtTagNumber")->setText(QStringLiteral("1079"));
        chooseType(page, 3);
        edit(&page, "edtTagValueBin")->setText(QStringLiteral("1000"));
        edit(&page, "edtTagValueLength")->setText(QStringLiteral("2"));
        click(&page, "btnSendTagOperation");
        JournalEntry e = Driver().journal().last();
        QCOMPARE(e.method, QStringLiteral("FNSendTagOperation"));
        // FNSendTagOperation writes exactly four properties, in the order TagNumber, TagType,
        // TagValueBin, TagValueLength.
        QCOMPARE(e.writes.size(), 4);
        QCOMPARE(e.writes[0].first, QStringLiteral("TagNumber"));
        QCOMPARE(e.writes[1], std::make_pair(QStringLiteral("TagType"), QVariant(3)));
        // textToAnsi turns the written text back into bytes: 1000 is 0x03E8, and with a length of
        // 2 the low byte E8 comes first.
        QCOMPARE(Tambrel::textToAnsi(e.written("TagValueBin").toString()), QByteArray::fromHex("E803"));
        QCOMPARE(e.writes[3], std::make_pair(QStringLiteral("TagValueLength"), QVariant(2)));
        QCOMPARE(e.result, 0);
        // Tags sent with FNSendTagOperation land on the last receipt item, while FNSendTag tags go
        // on the receipt itself, as the later checks read them.
        const SimTag vln = dev->receipt.items.last().tags.last();
        QCOMPARE(vln.number, 1079);
        QCOMPARE(vln.value.toULongLong(), 1000ULL);

        // An integer of 4294967295 is the 32-bit pattern of all ones.
        edit(&page, "edtTagNumber")->setText(QStringLiteral("1040"));
        chooseType(page, 2);
        edit(&page, "edtTagValueInt")->setText(QStringLiteral("4294967295"));
        Driver().clearJournal();
        click(&page, "btnFNSendTag");
        // 4294967295 is 0xFFFFFFFF, which as a signed 32-bit integer is -1, so the property shows
        // -1 while the register reads it back as unsigned.
        QCOMPARE(journalText(), QStringList{"TagNumber=1040 TagType=2 TagValueInt=-1 FNSendTag"});
        QCOMPARE(dev->receipt.tags.last().value.toLongLong(), 4294967295LL);

        // A time with seconds goes without its milliseconds.
        edit(&page, "edtTagNumber")->setText(QStringLiteral("1273"));
        chooseType(page, 6);
        control<QDateEdit>(&page, "dtPickerDate")->setDate(QDate(2024, 3, 5));
        // The 789 milliseconds are set so the check below shows they are dropped, leaving
        // 14:15:16.
        control<QTimeEdit>(&page, "dtPickerTime")->setTime(QTime(14, 15, 16, 789));
        click(&page, "btnFNSendTag");
        QCOMPARE(Driver().journal().last().written("TagValueDateTime").toDateTime(),
                 QDateTime(QDate(2024, 3, 5), QTime(14, 15, 16)));

        // String and FVLN.
        edit(&page, "edtTagNumber")->setText(QStringLiteral("1192"));
        chooseType(page, 7);
        edit(&page, "edtTagValueStr")->setText(QStringLiteral("доп"));
        click(&page, "btnFNSendTag");
        QCOMPARE(dev->receipt.tags.last().value.toString(), QStringLiteral("доп"));
        edit(&page, "edtTagNumber")->setText(QStringLiteral("1023"));
        chooseType(page, 11);
        // The number is written in the current locale, so the page's parsing of a locale decimal
        // separator is exercised; the journal shows 2.5 either way.
        edit(&page, "edtTagVAlueFVLN")->setText(QLocale().toString(2.5));
        edit(&page, "edtTagValueLength")->setText(QStringLiteral("8"));
        Driver().clearJournal();
        click(&page, "btnFNSendTag");
        // For type 11 the value goes out as TagValueFVLND together with the length.
        QCOMPARE(journalText(), QStringList{"TagNumber=1023 TagType=11 TagValueFVLND=2.5 TagValueLength=8 FNSendTag"});
    }

    // A count of bytes outside 1..8 gives an empty BIN value, which the register refuses.
    void binValueLength_data()
    {
        QTest::addColumn<QString>("length");
        // 0 and 9 sit just outside the accepted 1..8 byte counts.
        QTest::newRow("0") << "0";
        QTest::newRow("9") << "9";
    }
    void binValueLength()
    {
        QFETCH(QString, length);
        TfmFNTag page;
        openReceiptWithPosition();
        StatusPanel panel;
        edit(&page, "edtTagNumber")->setText(QStringLiteral("1079"));
        chooseType(page, 3);
        // edtTagValueBin keeps its starting text; only the length is out of range.
        edit(&page, "edtTagValueLength")->setText(length);
        click(&page, "btnFNSendTag");
        QVERIFY(Driver().journal().last().written("TagValueBin").toString().isEmpty());
        // The register answers -3, and the StatusPanel catches that result text.
        QCOMPARE(panel.result, QStringLiteral("(-3) Некорректное значение параметра"));
    }

    // Each type item sends the number its text begins with, and each field stands beside the caption naming it.
    void typeItemsAndCaptions()
    {
        TfmFNTag page;
        auto *types = control<QComboBox>(&page, "cbTagType");
        // An item text such as "7. …" must carry, before its first dot, the same number as the
        // item data the page sends.
        for (int i = 0; i < types->count(); ++i)
            QCOMPARE(types->itemText(i).section(QLatin1Char('.'), 0, 0).toInt(), types->itemData(i).toInt());
        const std::pair<const char *, const char *> captions[] = {
            {"edtTagNumber", "Номер тега:"},
            {"cbTagType", "Тип тега:"},
            {"edtTagValueInt", "Значение тега целое:"},
            {"edtTagValueStr", "Значение тега строка:"},
            {"edtTagVAlueFVLN", "Значение тега FVLN:"},
            {"edtTagValueBin", "Значение тега BIN:"},
            {"edtTagValueLength", "Длина значеня тега, байт:"},
        };
        // captionOf finds the label placed beside each field, so a caption moved to another field
        // fails here.
        for (const auto &[field, caption] : captions)
            QCOMPARE(PageTest::captionOf(&page, field), QString::fromUtf8(caption));
    }

    void description()
    {
        TfmFNTag page;
        chooseType(page, 0);
        edit(&page, "edtTagNumber")->setText(QStringLiteral("1008"));
        click(&page, "btnFNGetTagDescription");
        QCOMPARE(journalText(), QStringList{"TagNumber=1008 FNGetTagDescription"});
        // The driver's answer for tag 1008 switches the type box to 7, which enables the string
        // field and disables the integer field, and fills the length with 64.
        QCOMPARE(control<QComboBox>(&page, "cbTagType")->currentData().toInt(), 7);
        QVERIFY(edit(&page, "edtTagValueStr")->isEnabled());
        QVERIFY(!edit(&page, "edtTagValueInt")->isEnabled());
        QCOMPARE(edit(&page, "edtTagValueLength")->text(), QStringLiteral("64"));
        QCOMPARE(edit(&page, "edtTagDescription")->text(), QStringLiteral("телефон или электронный адрес покупателя"));

        // A tag the driver does not know leaves the form as it was, not as the earlier answer had it.
        chooseType(page, 2);
        edit(&page, "edtTagValueLength")->setText(QStringLiteral("5"));
        edit(&page, "edtTagDescription")->setText(QStringLiteral("прежнее"));
        edit(&page, "edtTagNumber")->setText(QStringLiteral("9999"));
        click(&page, "btnFNGetTagDescription");
        QCOMPARE(control<QComboBox>(&page, "cbTagType")->currentData().toInt(), 2);
        QVERIFY(edit(&page, "edtTagValueInt")->isEnabled());
        QCOMPARE(edit(&page, "edtTagValueLength")->text(), QStringLiteral("5"));
        QCOMPARE(edit(&page, "edtTagDescription")->text(), QStringLiteral("прежнее"));
        // The buttons must be enabled again after a failed driver call.
        QVERIFY(buttonsEnabled(&page));
    }

    // The page starts at the first type with the current date and time; "Текущие дата и время" sets them
    // again after they were changed.
    void startingValuesAndCurrentTime()
    {
        // Taken before the page exists, so the time the constructor sets lies after it; the
        // one-second margins allow for pickers that show whole seconds.
        const QDateTime before = QDateTime::currentDateTime();
        TfmFNTag page;
        auto *date = control<QDateEdit>(&page, "dtPickerDate");
        auto *time = control<QTimeEdit>(&page, "dtPickerTime");
        const auto isNow = [&] {
            const QDateTime shown(date->date(), time->time());
            return shown >= before.addSecs(-1) && shown <= QDateTime::currentDateTime().addSecs(1);
        };
        // Type 0 is the starting choice.
        QCOMPARE(control<QComboBox>(&page, "cbTagType")->currentData().toInt(), 0);
        QVERIFY(isNow());
        // Far-off values make sure btnSetCurrent really sets the pickers again.
        date->setDate(QDate(2001, 2, 3));
        time->setTime(QTime(4, 5, 6));
        click(&page, "btnSetCurrent");
        QVERIFY(isNow());
    }

    void conversionErrors_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        // Each row picks a type that enables its field, so the bad text 'x1' is read from an
        // enabled control.
        QTest::newRow("tag number") << "edtTagNumber" << 0 << "'x1' - недопустимое целое значение";
        QTest::newRow("integer value") << "edtTagValueInt" << 0 << "'x1' - недопустимое целое значение";
        QTest::newRow("BIN value") << "edtTagValueBin" << 3 << "'x1' - недопустимое целое значение";
        QTest::newRow("length") << "edtTagValueLength" << 5 << "'x1' - недопустимое целое значение";
        // Only the FVLN field is read as a real number and gets the floating-point message.
        QTest::newRow("FVLN value") << "edtTagVAlueFVLN" << 11 << "'x1' - недопустимое вещественное значение";
    }
    void conversionErrors()
    {
        QFETCH(QString, field);
        QFETCH(int, type);
        QFETCH(QString, message);
        TfmFNTag page;
        ShownErrors errors;
        chooseType(page, type);
        // control takes a const char*, so the fetched QString is turned into Latin-1 bytes for the
        // lookup.
        edit(&page, field.toLatin1().constData())->setText(QStringLiteral("x1"));
        click(&page, "btnFNSendTag");
        QCOMPARE(errors.messages, QStringList{message});
        // The conversion error stops the send before any driver method is called, so the journal
        // holds no method at all.
        QVERIFY(methods().isEmpty());
    }

    // ---- item-code page ----

    void markingTypes()
    {
        TfmFNKTN page;
        auto *types = control<QComboBox>(&page, "cbMarkingType");
        // Eight marking types, starting on the first, whose info text is the 30-byte barcode array
        // and whose GTIN field is disabled.
        QCOMPARE(types->count(), 8);
        QCOMPARE(control<QLabel>(&page, "lblDataInfo")->text(),
                 QStringLiteral("Массив информации шк товара. Длина до 30 байт"));
        QVERIFY(!edit(&page, "edtGTIN")->isEnabled());
        // Only type 17485 among those checked enables the GTIN field.
        types->setCurrentIndex(types->findData(17485));
        QCOMPARE(control<QLabel>(&page, "lblDataInfo")->text(), QStringLiteral("Серийный номер (и GTIN)"));
        QVERIFY(edit(&page, "edtGTIN")->isEnabled());
        types->setCurrentIndex(types->findData(50462));
        QCOMPARE(types->currentText(), QStringLiteral("Код EGAIS 3.0 Data Matrix (50462)"));
        QVERIFY(!edit(&page, "edtGTIN")->isEnabled());
        // Each item sends the type its text names, and shows what the code is to hold.
        const QStringList infos = {
            "Массив информации шк товара. Длина до 30 байт",
            "Код товара в кодировке EAN-8 в формате ASCII. 8 цифр",
            "Код товара в кодировке EAN-13 в формате ASCII. 13 цифр",
            "Код товара в кодировке ITF-14 в формате ASCII. 14 цифр",
            "Серийный номер (и GTIN)",
            "Код мехового изделия. 20 символов (СС-ЦЦЦЦЦЦ-СССССССССС)",
            "Код EGAIS 2.0 в кодировке ASCII. 23 символа (с 9 по 31 из 68)",
            "Код EGAIS 3.0 в кодировке ASCII. Первые 14 символов из 150",
        };
        for (int i = 0; i < types->count(); ++i) {
            const QString text = types->itemText(i);
            // The item data must equal the number in the text's last parentheses: "Код EGAIS 3.0
            // Data Matrix (50462)" gives "50462)" after the last '(' and "50462" once the ')' is
            // chopped.
            QCOMPARE(types->itemData(i).toString(), text.section('(', -1).chopped(1));
            types->setCurrentIndex(i);
            QCOMPARE(control<QLabel>(&page, "lblDataInfo")->text(), infos.at(i));
        }
        // ASCII is the default encoding and stays checked, since switching types does not touch
        // it.
        QVERIFY(control<QRadioButton>(&page, "rbASCII")->isChecked());
    }

    // The memo's line breaks go (nothing else); the type decides between serial number with GTIN and a
    // barcode in text or in hex.
    void itemCodes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("journal");
        // The expected value of tag 1162 as the register stores it; the serial number or fur code
        // text appears at the end of the bytes.
        QTest::addColumn<QByteArray>("tag"); // the register's tag 1162
        // The hex memo with a line break reaches the driver as SerialNumber=ABC together with the
        // GTIN field's value.
        QTest::newRow("GS1 DataMatrix in hex")
            << 17485 << true << "41 42\n43"
            << "MarkingType=17485 SerialNumber=ABC GTIN=04601234567893 FNSendItemCodeData"
            << QByteArray::fromHex("444D" "042F4EF3B2D5") + "ABC";
        // The two lines are joined into 13 digits, 460123 followed by 4567893; the GTIN field is
        // disabled for this type and is not sent.
        QTest::newRow("EAN-13 over two lines")
            << 17677 << false << "460123\n4567893"
            << "MarkingType=17677 BarCode=4601234567893 FNSendItemCodeData"
            << QByteArray::fromHex("450D" "042F4EF3B2D5");
        // For this type the hex text goes to BarcodeHex unchanged instead of being turned into
        // text.
        QTest::newRow("fur code in hex")
            << 21062 << true << "414B2D3132333435362D41424344454647484A4B"
            << "MarkingType=21062 BarcodeHex=414B2D3132333435362D41424344454647484A4B FNSendItemCodeData"
            << QByteArray::fromHex("5246") + "AK-123456-ABCDEFGHJK";
    }
    void itemCodes()
    {
        QFETCH(int, type);
        QFETCH(bool, hex);
        QFETCH(QString, memo);
        QFETCH(QString, journal);
        QFETCH(QByteArray, tag);
        TfmFNKTN page;
        openReceiptWithPosition();
        StatusPanel panel;
        auto *types = control<QComboBox>(&page, "cbMarkingType");
        types->setCurrentIndex(types->findData(type));
        // The radio button decides whether the memo is read as text or as hex pairs.
        control<QRadioButton>(&page, hex ? "rbHEX" : "rbASCII")->setChecked(true);
        control<QPlainTextEdit>(&page, "memBarcode")->setPlainText(memo);
        // GTIN is filled in every row; only the GS1 DataMatrix row sends it.
        edit(&page, "edtGTIN")->setText(QStringLiteral("04601234567893"));
        click(&page, "btnFNSendItemCodeData");
        QCOMPARE(journalText(), QStringList{journal});
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        // Item codes bind to the last receipt item, like tags sent with FNSendTagOperation.
        const SimTag code = dev->receipt.items.last().tags.last();
        QCOMPARE(code.number, 1162);
        QCOMPARE(code.value.toByteArray(), tag);
    }

    // A hex text with a bad pair is refused before the code is sent; a code of the wrong length is the
    // register's refusal.
    void itemCodeErrors()
    {
        TfmFNKTN page;
        openReceiptWithPosition();
        ShownErrors errors;
        StatusPanel panel;
        auto *types = control<QComboBox>(&page, "cbMarkingType");
        types->setCurrentIndex(types->findData(17485));
        control<QRadioButton>(&page, "rbHEX")->setChecked(true);
        // "4G" is not a hex pair, so the page refuses the memo and names the bad pair in the error
        // message.
        control<QPlainTextEdit>(&page, "memBarcode")->setPlainText(QStringLiteral("41 4G"));
        click(&page, "btnFNSendItemCodeData");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages[0].contains(QStringLiteral("4G")), qPrintable(errors.messages[0]));
        // Only the item-code send is checked for absence.
        QVERIFY(!methods().contains(QStringLiteral("FNSendItemCodeData")));

        // The second case is valid hex-free text that the page sends, so this time the refusal
        // comes from the register.
        types->setCurrentIndex(types->findData(17672));
        control<QRadioButton>(&page, "rbASCII")->setChecked(true);
        control<QPlainTextEdit>(&page, "memBarcode")->setPlainText(QStringLiteral("123"));
        click(&page, "btnFNSendItemCodeData");
        QCOMPARE(panel.result, QStringLiteral("(-3) Некорректное значение параметра"));
        // The refused code leaves the position without any tag.
        QVERIFY(dev->receipt.items.last().tags.isEmpty());
    }
};

// QTEST_MAIN builds the application and runs each private slot, calling init and cleanup around
// every test and every data row.
QTEST_MAIN(tst_FNTagPages)
#include "tst_FNTagPages.moc"
