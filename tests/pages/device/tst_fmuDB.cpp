// The receipt database pages: a document found by number (outputs emptied first and left empty when it is
// not there), printed; the shift walks printing the control tape or listing the receipts, with their end,
// the stop button and the message when nothing is found.
#include "MemoLines.h"
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuDB.h"
#include "fmuDBSession.h"
#include "sim/SimDevice.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Currency;
using Tambrel::Method;
using Tambrel::Sim::FNDocument;
using Tambrel::Sim::SimWorld;

class tst_fmuDB : public QObject
{
    Q_OBJECT

    std::shared_ptr<Tambrel::Sim::SimDevice> dev;

    void addDocument(int number, int session, int type, int operation, qint64 raw)
    {
        FNDocument doc;
        doc.number = number;
        doc.sessionNumber = session;
        doc.type = type;
        doc.operation = operation;
        doc.summ = Currency::fromRaw(raw);
        doc.fiscalSign = 3000000000u + number;
        doc.dateTime = QDateTime(QDate(2024, 5, number), QTime(10, number, 0));
        dev->fn.documents.append(doc);
    }
    QString text(QWidget *page, const char *name) { return control<QLineEdit>(page, name)->text(); }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        freshDriver();
        dev = SimWorld::instance().defaultDevice();
        dev->fn.documents.clear();
        addDocument(1, 1, 2, 0, 0);        // shift opened
        addDocument(2, 1, 3, 1, 1234500);  // sale 123.45
        addDocument(3, 1, 3, 3, 70000);    // return of sale 7.00
        addDocument(4, 2, 2, 0, 0);
        addDocument(5, 2, 5, 0, 0);        // shift closed: no receipts in shift 2
    }

    void findDocument()
    {
        TfmDB page;
        control<QLineEdit>(&page, "edtSerialNumber")->setText(dev->fn.serial);
        control<QLineEdit>(&page, "edtDBFilePath")->setText("/tmp/db");
        control<QLineEdit>(&page, "edtDocumentNumber")->setText("2");
        click(&page, "btnDBFindDocument");
        QCOMPARE(journalText(), QStringList{"DocumentNumber=2 DBFilePath=/tmp/db SerialNumber=" + dev->fn.serial
                                            + " DBFindDocument"});
        QCOMPARE(text(&page, "edtFiscalSign"), QStringLiteral("3000000002"));
        QCOMPARE(text(&page, "edtSessionNumber"), QStringLiteral("1"));
        QCOMPARE(text(&page, "edtDateTime"), DateTimeToStr(QDateTime(QDate(2024, 5, 2), QTime(10, 2))));
        QCOMPARE(text(&page, "edtSumm"), QStringLiteral("123.45"));
        QVERIFY(memoLines(&page).contains("КАССОВЫЙ ЧЕК"));

        // A number the base does not hold: every output stays empty.
        control<QLineEdit>(&page, "edtDocumentNumber")->setText("99");
        click(&page, "btnDBFindDocument");
        for (const char *name : {"edtFiscalSign", "edtDateTime", "edtSessionNumber", "edtSumm"})
            QCOMPARE(text(&page, name), QString());
        QCOMPARE(memoLines(&page), QStringList());

        control<QLineEdit>(&page, "edtDocumentNumber")->setText("3");
        click(&page, "btnDBFindDocumentDBPrintDocument");
        QCOMPARE(text(&page, "edtFiscalSign"), QStringLiteral("3000000003"));
        QCOMPARE(text(&page, "edtDateTime"), DateTimeToStr(QDateTime(QDate(2024, 5, 3), QTime(10, 3))));
        QCOMPARE(text(&page, "edtSumm"), QString());
        QVERIFY(dev->paper.contains("ИТОГ =7.00"));
        // A print refused: no document's sign or time is shown (the last found would read as this one's).
        control<QLineEdit>(&page, "edtDocumentNumber")->setText("99");
        click(&page, "btnDBFindDocumentDBPrintDocument");
        QCOMPARE(text(&page, "edtFiscalSign"), QString());
        QCOMPARE(text(&page, "edtDateTime"), QString());
    }

    // Each field stands beside the caption that names it: what is typed goes out as the property the
    // caption names, and a document's values are read by their captions.
    void captions()
    {
        TfmDB db;
        TfmDBSession session;
        const struct
        {
            QWidget *page;
            const char *field;
            const char *caption;
        } rows[] = {{&db, "edtSerialNumber", "ЗН ФН*:"},         {&db, "edtDBFilePath", "Путь к файлам БД*:"},
                    {&db, "edtDocumentNumber", "Номер ФД:"},     {&db, "edtFiscalSign", "ФП документа:"},
                    {&db, "edtDateTime", "Дата и время ФД:"},    {&db, "edtSessionNumber", "Номер смены:"},
                    {&db, "edtSumm", "Сумма чека:"},             {&session, "edtSerialNumber", "ЗН ФН*:"},
                    {&session, "edtDBFilePath", "Путь к файлам БД*:"}, {&session, "edtSessionNumber", "Номер смены:"}};
        for (const auto &row : rows)
            QCOMPARE(captionOf(row.page, row.field), QString::fromUtf8(row.caption));
    }

    void receiptTotals()
    {
        TfmDBSession page;
        TTestPrompts prompts;
        click(&page, "btn1");
        const QStringList lines = memoLines(&page);
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.at(0), QStringLiteral("СМЕНА 1/ФД 2"));
        QCOMPARE(lines.at(1), DateTimeToStr(QDateTime(QDate(2024, 5, 2), QTime(10, 2))) + "  КАССОВЫЙ ЧЕК/ПРИХОД");
        QCOMPARE(lines.at(2), QStringLiteral("ИТОГ =123.45"));
        QCOMPARE(lines.at(5), DateTimeToStr(QDateTime(QDate(2024, 5, 3), QTime(10, 3))) + "  КАССОВЫЙ ЧЕК/ВОЗВРАТ ПРИХОДА");
        QCOMPARE(methods().last(), QStringLiteral("ClearResult"));
        QVERIFY(prompts.log.isEmpty());

        // A shift of documents that are no receipts: counted, not listed, no message.
        control<QLineEdit>(&page, "edtSessionNumber")->setText("2");
        click(&page, "btn1");
        QCOMPARE(memoLines(&page), QStringList());
        QVERIFY(prompts.log.isEmpty());
        // An empty shift: the message.
        control<QLineEdit>(&page, "edtSessionNumber")->setText("3");
        click(&page, "btn1");
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].text, QStringLiteral("Нет найденных документов"));
        QVERIFY(!methods().contains("FinishDocument"));

        // The other two receipt types, each with its own word and total; a document of the next type (5) is
        // no receipt of the list.
        addDocument(6, 4, 3, 4, 5500); // return of purchase 0.55
        addDocument(7, 4, 3, 2, 4400); // purchase 0.44
        addDocument(8, 4, 3, 5, 3300);
        control<QLineEdit>(&page, "edtSessionNumber")->setText("4");
        click(&page, "btn1");
        QCOMPARE(memoLines(&page),
                 (QStringList{"СМЕНА 4/ФД 6", DateTimeToStr(QDateTime(QDate(2024, 5, 6), QTime(10, 6))) + "  КАССОВЫЙ ЧЕК/ВОЗВРАТ РАСХОДА",
                              "ИТОГ =0.55", QString(), "СМЕНА 4/ФД 7",
                              DateTimeToStr(QDateTime(QDate(2024, 5, 7), QTime(10, 7))) + "  КАССОВЫЙ ЧЕК/РАСХОД", "ИТОГ =0.44",
                              QString()}));
    }

    void controlTape()
    {
        TfmDBSession page;
        TTestPrompts prompts;
        StatusPanel panel;
        click(&page, "btnDBPrintKL");
        QCOMPARE(methods(), (QStringList{"DBQueryDocumentsInSession", "DBPrintNextDocument", "FeedDocument",
                                         "DBPrintNextDocument", "FeedDocument", "DBPrintNextDocument", "FeedDocument",
                                         "DBPrintNextDocument", "ClearResult", "FinishDocument"}));
        QCOMPARE(journalText().at(2), QStringLiteral("StringQuantity=2 FeedDocument"));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));

        // A failing print other than the end: no ClearResult, the printed ones are finished.
        Driver().clearJournal();
        Driver().injectSequence(Method::DBPrintNextDocument, {0, 0x73});
        click(&page, "btnDBPrintKL");
        QCOMPARE(methods().mid(3), (QStringList{"DBPrintNextDocument", "FinishDocument"}));

        // A refused query of the shift ends there, its code shown.
        Driver().clearJournal();
        Driver().injectResult(Method::DBQueryDocumentsInSession, 0x73);
        click(&page, "btnDBPrintKL");
        QCOMPARE(methods(), QStringList{"DBQueryDocumentsInSession"});
        QCOMPARE(panel.result.left(6), QStringLiteral("(115) "));

        // Empty shift: ClearResult and the message.
        Driver().clearJournal();
        control<QLineEdit>(&page, "edtSessionNumber")->setText("3");
        click(&page, "btnDBPrintKL");
        QCOMPARE(methods(), (QStringList{"DBQueryDocumentsInSession", "DBPrintNextDocument", "ClearResult"}));
        QCOMPARE(prompts.messages.size(), 1);
    }

    // "Прервать" stays enabled during the walk and stops it after the document in progress.
    void stop()
    {
        TfmDBSession page;
        page.show();
        TTestPrompts prompts;
        bool stopEnabled = false;
        QTimer::singleShot(0, &page, [&] {
            stopEnabled = control<QPushButton>(&page, "btnStopPrintKL")->isEnabled();
            click(&page, "btnStopPrintKL");
        });
        click(&page, "btnDBPrintKL");
        QVERIFY(stopEnabled);
        QCOMPARE(methods().filter("DBPrintNextDocument").size(), 1);
        QVERIFY(!methods().contains("ClearResult"));
        QCOMPARE(methods().last(), QStringLiteral("FinishDocument"));
        QVERIFY(buttonsEnabled(&page));
    }

    void badNumber()
    {
        TfmDB page;
        ShownErrors errors;
        control<QLineEdit>(&page, "edtDocumentNumber")->setText("x1");
        click(&page, "btnDBFindDocument");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(methods().isEmpty());
        QVERIFY(buttonsEnabled(&page));
    }
};

QTEST_MAIN(tst_fmuDB)
#include "tst_fmuDB.moc"
