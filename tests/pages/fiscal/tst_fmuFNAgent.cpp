// The agent page driven through its controls inside the main window: the tags of each button in position
// and document mode, what is not sent, and a failing step.
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "fmuFNAgent.h"
#include "fmuMain.h"
#include "sim/SimDevice.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

using namespace tessarin;
using Tambrel::JournalEntry;
using Tambrel::Method;
using PageTest::buttonsEnabled;
using PageTest::captionOf;
using PageTest::placed;
using PageTest::control;

namespace {

std::shared_ptr<Tambrel::Sim::SimDevice> device() { return Tambrel::Sim::SimWorld::instance().defaultDevice(); }

// "Method TagNumber=n value" per call; the value is the last value property written.
QStringList tagJournal()
{
    QStringList lines;
    for (const JournalEntry &e : Driver().journal()) {
        QString line = e.method;
        const QVariant number = e.written(QStringLiteral("TagNumber"));
        if (number.isValid())
            line += QStringLiteral(" %1").arg(number.toInt());
        for (const char *p : {"TagValueInt", "TagValueStr"}) {
            const QVariant v = e.written(QLatin1String(p));
            if (v.isValid())
                line += QLatin1Char(' ') + v.toString();
        }
        lines.append(line);
    }
    return lines;
}

} // namespace

class tst_fmuFNAgent : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TfmMain> main;
    TfmFNAgent *page = nullptr;
    QStringList errors;

    QLineEdit *edit(const char *name) { return control<QLineEdit>(page, name); }
    QCheckBox *check(const char *name) { return control<QCheckBox>(page, name); }
    void click(const char *name) { control<QPushButton>(page, name)->click(); }
    void setDocumentMode()
    {
        control<QRadioButton>(page, "rbTagsDocument")->click();
    }
    void useOnly(const QStringList &tags)
    {
        for (const char *t : {"1075", "1044", "1073", "1074", "1026", "1005", "1016", "1171", "1225", "1226"})
            check(qPrintable(QStringLiteral("chkUse") + QLatin1String(t)))->setChecked(tags.contains(QLatin1String(t)));
    }
    // A receipt with one position, so that tags can be bound to it.
    void openReceipt()
    {
        TDriver &drv = Driver();
        drv.setCheckType(0);
        QCOMPARE(drv.OpenCheck(), 0);
        drv.setCheckType(1);
        drv.setPrice(Tambrel::Currency::fromUnits(10));
        drv.setQuantity(1);
        drv.setTax1(1);
        drv.setPaymentTypeSign(4);
        drv.setPaymentItemSign(1);
        QCOMPARE(drv.FNOperation(), 0);
        drv.clearJournal();
    }

private Q_SLOTS:
    void init()
    {
        FreeDriver();
        TestEnvironment::init();
        OpenParamsKey()->clear();
        errors.clear();
        SetErrorHandler([this](const QString &message) { errors.append(message); });
        main = std::make_unique<TfmMain>(
            TGroupTable{{QStringLiteral("ФН чеки (ФФД 1.05-1.2)"), {&CreatePage<TfmFNAgent>}}});
        page = main->Pages()->PageByClass<TfmFNAgent>();
        QVERIFY(page);
        openReceipt();
    }

    void cleanup()
    {
        main.reset();
        FreeDriver();
        SetErrorHandler(nullptr);
    }

    // Each box, captioned as its bit means, sets its own bit; "Пл. агент" and "Агент" together give 68. Tag
    // 1222 is bound to the position, 1057 to the receipt.
    void agentSign_data()
    {
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<bool>("document");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("caption"); // of the one box ticked
        const char *captions[7] = {"Банк. пл. агент", "Банк. пл. субагент", "Пл. агент", "Пл. субагент",
                                   "Поверенный",      "Комиссионер",        "Агент"};
        for (int bit = 0; bit < 7; ++bit)
            QTest::addRow("chkAgent%d", bit) << QList<int>{bit} << false
                                             << QStringLiteral("FNSendTagOperation 1222 %1").arg(1 << bit)
                                             << QString::fromUtf8(captions[bit]);
        QTest::newRow("two boxes, position") << QList<int>{2, 6} << false << "FNSendTagOperation 1222 68" << QString();
        QTest::newRow("two boxes, document") << QList<int>{2, 6} << true << "FNSendTag 1057 68" << QString();
    }

    void agentSign()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(bool, document);
        QFETCH(QString, expected);
        QFETCH(QString, caption);
        for (int box : boxes)
            check(qPrintable(QStringLiteral("chkAgent%1").arg(box)))->setChecked(true);
        if (!caption.isEmpty()) {
            QCOMPARE(check(qPrintable(QStringLiteral("chkAgent%1").arg(boxes.first())))->text(), caption);
            QVERIFY(placed(check(qPrintable(QStringLiteral("chkAgent%1").arg(boxes.first())))));
        }
        if (document)
            setDocumentMode();
        click("btnFNSendAgentSign");
        QCOMPARE(tagJournal(), QStringList{expected});
        QVERIFY(Driver().journal().first().written("TagType").isValid());
        QCOMPARE(Driver().journal().first().written("TagType").toInt(), 0);
        QCOMPARE(main->edtResult->text(), QStringLiteral("(0) Ошибок нет"));
    }

    // Every agent field with a value of its own: each goes out under its own tag, in the order 1075, 1044,
    // 1073, 1074, 1026, 1005, 1016, bound to the position or sent for the receipt.
    void everyAgentFieldUnderItsOwnTag_data()
    {
        QTest::addColumn<bool>("document");
        QTest::newRow("position") << false;
        QTest::newRow("document") << true;
    }
    void everyAgentFieldUnderItsOwnTag()
    {
        QFETCH(bool, document);
        const std::pair<const char *, const char *> values[] = {
            {"1075", "+70000001075"}, {"1044", "Оператор 1044"}, {"1073", "+70000001073"}, {"1074", "+70000001074"},
            {"1026", "Перевод 1026"}, {"1005", "Адрес 1005"},    {"1016", "7700001016"}};
        QStringList sent;
        for (const auto &[tag, value] : values) {
            edit(qPrintable(QStringLiteral("edt") + QLatin1String(tag)))->setText(QString::fromUtf8(value));
            sent << QStringLiteral("%1 %2 %3").arg(document ? "FNSendTag" : "FNAddTag", tag, QString::fromUtf8(value));
        }
        if (document)
            setDocumentMode();
        click("btnSendAgentData");
        if (!document)
            sent = QStringList{"FNBeginSTLVTag 1223"} + sent + QStringList{"FNSendSTLVTagOperation"};
        QCOMPARE(tagJournal(), sent);
        QCOMPARE(main->edtResult->text(), QStringLiteral("(0) Ошибок нет"));
    }

    // A single field goes out whole, blanks, commas and quotes included; a list field is split into items.
    void singleAndListFields_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("values");
        const QString text = QStringLiteral("ООО \"Ромашка\", филиал 2");
        const QStringList items = {QStringLiteral("ООО"), QStringLiteral("Ромашка"), QStringLiteral("филиал"),
                                   QStringLiteral("2")};
        for (const char *tag : {"1044", "1026", "1005", "1016"})
            QTest::addRow("single %s", tag) << tag << "btnSendAgentData" << QStringList{text};
        QTest::newRow("single 1225") << "1225" << "btnSendSupplierData" << QStringList{text};
        for (const char *tag : {"1075", "1073", "1074"})
            QTest::addRow("list %s", tag) << tag << "btnSendAgentData" << items;
        QTest::newRow("list 1171") << "1171" << "btnSendSupplierData" << items;
    }
    void singleAndListFields()
    {
        QFETCH(QString, tag);
        QFETCH(QString, button);
        QFETCH(QStringList, values);
        useOnly({tag});
        auto *e = edit(qPrintable(QStringLiteral("edt") + tag));
        e->setMaxLength(100);
        e->setText(QStringLiteral("ООО \"Ромашка\", филиал 2"));
        click(qPrintable(button));
        QStringList added;
        for (const QString &value : values)
            added << QStringLiteral("FNAddTag %1 %2").arg(tag, value);
        QCOMPARE(tagJournal().mid(1, added.size() + 1), added + QStringList{"FNSendSTLVTagOperation"});
    }

    // Every field stands beside the caption naming it, inside the group it belongs to, and its "send this tag"
    // box says so beside it.
    void sendBoxesHaveCaptions()
    {
        for (const char *t : {"1075", "1044", "1073", "1074", "1026", "1005", "1016", "1171", "1225", "1226"}) {
            QCheckBox *use = check(qPrintable(QStringLiteral("chkUse") + QLatin1String(t)));
            QVERIFY2(!use->text().isEmpty(), t);
            QVERIFY(use->toolTip().contains(QLatin1String(t)));
        }
        struct Field
        {
            const char *name;
            const char *caption;
            const char *group;
        };
        const Field fields[] = {
            {"edt1075", "Тел. оператора перевода*:", "gbAgentData"},
            {"edt1044", "Опер. плат. агента:", "gbAgentData"},
            {"edt1073", "Тел. плат. агента*:", "gbAgentData"},
            {"edt1074", "Тел. опер. по приему плат.*:", "gbAgentData"},
            {"edt1026", "Наим. операт. перевода:", "gbAgentData"},
            {"edt1005", "Адр. операт. перевода:", "gbAgentData"},
            {"edt1016", "ИНН операт. перевода:", "gbAgentData"},
            {"edt1171", "Тел. поставщика*:", "gbSupplierData"},
            {"edt1225", "Наим. поставщика:", "gbSupplierData"},
            {"edtSupplierINN", "ИНН поставщика:", "gbSupplierData"},
        };
        for (const Field &f : fields) {
            QCOMPARE(captionOf(page, f.name), QString::fromUtf8(f.caption));
            QVERIFY2(control<QWidget>(page, f.group)->isAncestorOf(edit(f.name)), f.name);
            QVERIFY2(placed(edit(f.name)), f.name);
        }
    }

    void agentDataByMode_data()
    {
        QTest::addColumn<bool>("document");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("position") << false
                                  << QStringList{"FNBeginSTLVTag 1223", "FNAddTag 1044 Оператор", "FNAddTag 1073 +7001",
                                                 "FNAddTag 1073 +7002", "FNSendSTLVTagOperation"};
        QTest::newRow("document") << true
                                  << QStringList{"FNSendTag 1044 Оператор", "FNSendTag 1073 +7001",
                                                 "FNSendTag 1073 +7002"};
    }

    void agentDataByMode()
    {
        QFETCH(bool, document);
        QFETCH(QStringList, expected);
        useOnly({"1044", "1073", "1075"});
        edit("edt1044")->setText(QStringLiteral("Оператор"));
        edit("edt1073")->setText(QStringLiteral("+7001, +7002"));
        // In the order 1075, 1044, 1073: 1075 is ticked but empty, and a list without items sends nothing.
        if (document)
            setDocumentMode();
        click("btnSendAgentData");
        QCOMPARE(tagJournal(), expected);
        QCOMPARE(main->edtResult->text(), QStringLiteral("(0) Ошибок нет"));
        if (!document) {
            const auto &tags = device()->receipt.items.last().tags;
            QCOMPARE(tags.size(), 1);
            QCOMPARE(tags[0].number, 1223); // the structure keeps its own number
            QCOMPARE(tags[0].children.size(), 3);
        } else {
            QCOMPARE(device()->receipt.tags.size(), 3);
        }
    }

    // The window's messages run between the calls of a sequence (a slow register takes its time over each);
    // what goes out is what the fields held when the button was clicked.
    void messagesRunBetweenTheCalls()
    {
        useOnly({"1044", "1073"});
        edit("edt1044")->setText(QStringLiteral("Оператор"));
        edit("edt1073")->setText(QStringLiteral("+7001, +7002"));
        // Once the first call is made (the operation's start lets messages run too), the field is changed.
        qsizetype callsBefore = -1;
        QObject probing; // a probe still waiting when the test ends goes with it
        std::function<void()> probe = [this, &callsBefore, &probe, &probing] {
            if (Driver().journal().isEmpty()) {
                QTimer::singleShot(0, &probing, probe);
                return;
            }
            callsBefore = Driver().journal().size();
            edit("edt1073")->setText(QStringLiteral("+7999"));
        };
        QTimer::singleShot(0, &probing, probe);
        click("btnSendAgentData");
        QCOMPARE(callsBefore, 1); // the structure begun, before its first tag
        QCOMPARE(tagJournal(), QStringList({"FNBeginSTLVTag 1223", "FNAddTag 1044 Оператор", "FNAddTag 1073 +7001",
                                            "FNAddTag 1073 +7002", "FNSendSTLVTagOperation"}));
        QVERIFY(buttonsEnabled(page));
    }

    void nothingToSend()
    {
        useOnly({});
        click("btnSendAgentData");
        click("btnSendSupplierData");
        click("btnSendSupplierINN");
        QVERIFY(Driver().journal().isEmpty());
        QVERIFY(errors.isEmpty());
    }

    // The supplier's INN goes out bound to the position; back in position mode its button is offered again.
    void supplierINN()
    {
        edit("edtSupplierINN")->setText(QStringLiteral("7700001226"));
        click("btnSendSupplierINN");
        QCOMPARE(tagJournal(), QStringList{"FNSendTagOperation 1226 7700001226"});
        setDocumentMode();
        QVERIFY(!edit("edtSupplierINN")->isEnabled());
        QVERIFY(!check("chkUse1225")->isEnabled());
        control<QRadioButton>(page, "rbTagsPosition")->click();
        QVERIFY(control<QPushButton>(page, "btnSendSupplierINN")->isEnabled());
        QVERIFY(edit("edt1225")->isEnabled());
    }

    // In document mode the supplier's INN button is disabled by the view; a command gives every button the
    // state it had, so it stays disabled.
    void supplierINNAfterDocumentModeCommand()
    {
        setDocumentMode();
        QVERIFY(!control<QPushButton>(page, "btnSendSupplierINN")->isEnabled());
        QVERIFY(!edit("edt1225")->isEnabled());
        click("btnFNSendAgentSign");
        QVERIFY(!control<QPushButton>(page, "btnSendSupplierINN")->isEnabled());
        QVERIFY(control<QPushButton>(page, "btnFNSendAgentSign")->isEnabled());
    }

    void supplierDataByMode()
    {
        edit("edt1171")->setText(QStringLiteral("+7003"));
        edit("edt1225")->setText(QStringLiteral("Поставщик"));
        click("btnSendSupplierData");
        QCOMPARE(tagJournal(), QStringList({"FNBeginSTLVTag 1224", "FNAddTag 1171 +7003", "FNAddTag 1225 Поставщик",
                                            "FNSendSTLVTagOperation"}));
        Driver().clearJournal();
        setDocumentMode(); // the supplier's name is not sent for the whole receipt
        click("btnSendSupplierData");
        QCOMPARE(tagJournal(), QStringList{"FNSendTag 1171 +7003"});
        // The operation page's call opens and closes an empty container when both boxes are cleared.
        useOnly({});
        Driver().clearJournal();
        page->SendSupplierDataPosition();
        QCOMPARE(tagJournal(), QStringList({"FNBeginSTLVTag 1224", "FNSendSTLVTagOperation"}));
    }

    // The first failing step ends the command: nothing after it is sent.
    void failingStep()
    {
        useOnly({"1073", "1016"});
        edit("edt1073")->setText(QStringLiteral("+7001,+7002"));
        Driver().injectSequence(Method::FNAddTag, {0, 0x09});
        click("btnSendAgentData");
        QCOMPARE(tagJournal(), QStringList({"FNBeginSTLVTag 1223", "FNAddTag 1073 +7001", "FNAddTag 1073 +7002"}));
        QCOMPARE(main->edtResult->text(), QStringLiteral("(9) Некорректное значение параметров команды"));
        QVERIFY(errors.isEmpty());
        QVERIFY(buttonsEnabled(page));
    }

    void outsideAReceiptTheRegisterRefuses()
    {
        QCOMPARE(Driver().SysAdminCancelCheck(), 0);
        click("btnFNSendAgentSign");
        QCOMPARE(main->edtResult->text(), QStringLiteral("(2) Неверное состояние ФН"));
    }
};

QTEST_MAIN(tst_fmuFNAgent)
#include "tst_fmuFNAgent.moc"
