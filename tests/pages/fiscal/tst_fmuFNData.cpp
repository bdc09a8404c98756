// The fiscal documents page: TLV sent and read (the document requested first, the bytes
// decoding to the fields its text shows), documents as text and printed, the save dialog, and the document
// list read in the background: progress on the event bus, completion, stop, leaving the page and closing it
// while it reads, and driver sequences that other calls cannot split.
#include "AnsiText.h"
#include "BinUtils.h"
#include "EventBus.h"
#include "MemoLines.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "SequenceLock.h"
#include "fmuFNData.h"
#include "fmuSelectFNDocumentRange.h"
#include "sim/SimHandlers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtEndian>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Currency;
using Tambrel::Method;
using Tambrel::Sim::FNDocument;

namespace {

// The range dialog answered with a range (0: keep what the dialog proposes).
std::function<int(QDialog &)> range(int first, int last)
{
    return [first, last](QDialog &dialog) {
        auto &d = static_cast<TfmSelectFNDocumentRange &>(dialog);
        if (last)
            d.edtLastDocumentNumber->setValue(last);
        if (first)
            d.edtFirstDocumentNumber->setValue(first);
        return int(QDialog::Accepted);
    };
}

// Records the save dialog's proposal and answers with a file.
class TSavePrompts : public TTestPrompts
{
public:
    QStringList File(const TFileRequest &request) override
    {
        proposed = request.directory;
        filter = request.filter;
        return TTestPrompts::File(request);
    }
    QString proposed;
    QString filter;
};

// The messages posted on the list's channel, as a subscriber receives them.
class TReadEvents : public QObject
{
public:
    TReadEvents() { TEventBus::Default().Subscribe(QStringLiteral("ReadEvent"), this, [this](const QString &m) { messages << m; }); }
    ~TReadEvents() override { TEventBus::Default().Unsubscribe(this); }
    QStringList messages;
};

} // namespace

class tst_fmuFNData : public QObject, public PageFixture<TfmFNData>
{
    Q_OBJECT

private:
    template<class T = QLineEdit>
    T *c(const char *name) { return control<T>(page.get(), name); }
    QTreeWidget *list() { return c<QTreeWidget>("lvDocuments"); }

    // Session 1 with a receipt of return of sale (12.35) and its closing: documents 2 to 4.
    void addSession()
    {
        std::lock_guard lock(dev->mutex);
        dev->sessionNumber = 1;
        Tambrel::Sim::addDocument(*dev, 2);
        FNDocument &receipt = Tambrel::Sim::addDocument(*dev, 3);
        receipt.operation = 2;
        receipt.summ = Currency::fromDouble(12.35);
        Tambrel::Sim::addDocument(*dev, 5);
    }

    void readList(int first, int last)
    {
        TTestPrompts prompts;
        prompts.dialogs.append(range(first, last));
        click(page.get(), "btnUpdateDocuments");
        QTRY_VERIFY(!page->InReadingState());
    }

private Q_SLOTS:
    void init() { openPage(); }
    void cleanup()
    {
        closePage();
        QCOMPARE(TEventBus::Default().SubscriberCount(QStringLiteral("ReadEvent")), 0);
    }

    void documentTypeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("session");
        QTest::addColumn<QString>("text");
        QTest::newRow("open session") << 2 << 0 << 12 << "откр. смены №12";
        QTest::newRow("close session") << 5 << 1 << 3 << "закр. смены №3";
        QTest::newRow("return of sale") << 3 << 2 << 1 << "чек возвр. прихода";
        QTest::newRow("correction of purchase") << 31 << 3 << 1 << "чек корр. расхода";
        QTest::newRow("form correction") << 41 << 4 << 1 << "БСО корр. возвр. расхода";
        QTest::newRow("receipt, unknown operation") << 3 << 9 << 1 << "чек";
        QTest::newRow("closing the storage") << 6 << 2 << 7 << "закр. фн";
        QTest::newRow("re-registration") << 11 << 0 << 0 << "изм. парам. регистрации";
        QTest::newRow("unknown") << 99 << 1 << 1 << "неизв.";
    }
    void documentTypeTexts()
    {
        QFETCH(int, type);
        QFETCH(int, operation);
        QFETCH(int, session);
        QFETCH(QString, text);
        TDocumentRec rec;
        rec.DocType = type;
        rec.CheckType = operation;
        rec.SessionNumber = session;
        QCOMPARE(TfmFNData::FNDocumentTypeToStr(rec), text);
    }

    // The whole document is read as TLV after requesting the document of the edit; the bytes decode, tag by
    // tag, to the lines of the same document read as text.
    void documentAsTLVAndAsText_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("registration") << 1;
        QTest::newRow("receipt") << 3;
        QTest::newRow("closing of the session") << 4;
    }
    void documentAsTLVAndAsText()
    {
        QFETCH(int, number);
        addSession();
        c("edtDocumentNumber")->setText(QString::number(number));
        Driver().clearJournal();
        StatusPanel panel;
        click(page.get(), "btnReadFiscalDocumentTLV");
        const QStringList journal = journalText();
        QCOMPARE(journal.value(0), QStringLiteral("DocumentNumber=%1 FNRequestFiscalDocumentTLV").arg(number));
        QCOMPARE(journal.last(), QStringLiteral("FNReadFiscalDocumentTLV"));
        const QByteArray bytes = QByteArray::fromHex(control<QPlainTextEdit>(page.get(), "Memo")->toPlainText().toLatin1());
        QCOMPARE(bytes, Tambrel::Sim::documentTLV(*dev, *dev->fn.find(quint32(number))));
        // Read to the announced length: one read per tag and none that finds no more data, so the panel
        // shows the read's success.
        QCOMPARE(journal.size() - 1, int(Tambrel::Sim::documentTags(*dev, *dev->fn.find(quint32(number))).size()));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));

        click(page.get(), "btnReadTLVDoc");
        const QStringList text = memoLines(page.get());
        const FNDocument &doc = *dev->fn.find(quint32(number));
        QStringList decoded;
        for (int pos = 0; pos < bytes.size();) {
            QVERIFY(bytes.size() - pos >= 4);
            const int tag = qFromLittleEndian<quint16>(bytes.constData() + pos);
            const int length = qFromLittleEndian<quint16>(bytes.constData() + pos + 2);
            const QByteArray value = bytes.mid(pos + 4, length);
            QCOMPARE(value.size(), length);
            pos += 4 + length;
            QString shown;
            for (const QString &l : text)
                if (l.startsWith(QStringLiteral("[%1] ").arg(tag)))
                    shown = l.mid(l.indexOf(QStringLiteral(": ")) + 2);
            QVERIFY2(!shown.isEmpty(), qPrintable(QString::number(tag)));
            decoded << QString::number(tag);
            switch (tag) {
            case 1040: QCOMPARE(qFromLittleEndian<quint32>(value.constData()), doc.number); QCOMPARE(shown, QString::number(doc.number)); break;
            case 1077: QCOMPARE(qFromLittleEndian<quint32>(value.constData()), doc.fiscalSign); QCOMPARE(shown, QString::number(doc.fiscalSign)); break;
            case 1018: QCOMPARE(shown, Tambrel::ansiToText(value).trimmed()); QCOMPARE(shown, doc.inn); break;
            case 1038: QCOMPARE(shown, QString::number(qFromLittleEndian<quint32>(value.constData()))); QCOMPARE(shown, QString::number(doc.sessionNumber)); break;
            case 1054: QCOMPARE(shown, QString::number(quint8(value.at(0)))); QCOMPARE(int(quint8(value.at(0))), doc.operation); break;
            case 1020: QCOMPARE(value, QByteArray::fromHex("D304")); QCOMPARE(shown, QStringLiteral("12.35")); break;
            case 1012: {
                const QDateTime t = QDateTime::fromSecsSinceEpoch(qFromLittleEndian<quint32>(value.constData()), Qt::UTC);
                QCOMPARE(shown, t.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
                QCOMPARE(shown, doc.dateTime.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
                break;
            }
            default: break;
            }
        }
        QCOMPARE(decoded.size(), text.size() - 1); // every line but the title stands for one tag
        // Without tag numbers the lines are the same but for the numbers.
        c<QCheckBox>("chbShowTag")->setChecked(false);
        click(page.get(), "btnReadTLVDoc");
        QCOMPARE(memoLines(page.get()).value(1), text.value(1).mid(text.value(1).indexOf(QLatin1Char(']')) + 2));
    }

    void requestAndReadFailures()
    {
        c("edtDocumentNumber")->setText(QStringLiteral("1"));
        control<QPlainTextEdit>(page.get(), "Memo")->setPlainText(QStringLiteral("an earlier document"));
        click(page.get(), "btnFNRequestFiscalDocumentTLV");
        QCOMPARE(memoLines(page.get()), (QStringList{"Тип документа: 1",
                                                     QStringLiteral("Длина док-та: %1").arg(Tambrel::Sim::documentTLV(*dev, dev->fn.documents.first()).size())}));
        // A first read that already finds no data leaves the memo empty and shows no error.
        Driver().injectResult(Method::FNReadFiscalDocumentTLV, 8);
        ShownErrors errors;
        click(page.get(), "btnReadFiscalDocumentTLV");
        QCOMPARE(memoLines(page.get()), QStringList());
        QVERIFY(errors.messages.isEmpty());
        // An empty chunk before the announced length ends the read too, with the chunks before it.
        dev->internals.onCall = [this](Method m, int) {
            if (m == Method::FNRequestFiscalDocumentTLV) {
                std::lock_guard lock(dev->mutex);
                dev->fnRead.tags[1].clear();
            }
        };
        Driver().clearJournal();
        click(page.get(), "btnReadFiscalDocumentTLV");
        dev->internals.onCall = nullptr;
        QCOMPARE(methods().count(QStringLiteral("FNReadFiscalDocumentTLV")), 2);
        QCOMPARE(QByteArray::fromHex(control<QPlainTextEdit>(page.get(), "Memo")->toPlainText().toLatin1()),
                 Tambrel::Sim::documentTags(*dev, dev->fn.documents.first()).value(0));
        QVERIFY(errors.messages.isEmpty());
        // Another error ends the read with what was read so far.
        Driver().injectSequence(Method::FNReadFiscalDocumentTLV, {0, 0, 3});
        StatusPanel panel;
        click(page.get(), "btnReadFiscalDocumentTLV");
        QCOMPARE(memoLines(page.get()).value(0).count(QLatin1Char(' ')) > 8, true);
        QCOMPARE(panel.result, QStringLiteral("(3) Ошибка ФН"));
        // A document that is not there: the text read shows nothing of the document read before.
        click(page.get(), "btnReadTLVDoc");
        QVERIFY(!memoLines(page.get()).isEmpty());
        c("edtDocumentNumber")->setText(QStringLiteral("77"));
        click(page.get(), "btnReadTLVDoc");
        QCOMPARE(memoLines(page.get()), QStringList());
        QCOMPARE(panel.result, QStringLiteral("(8) Нет запрошенных данных"));
        // A refused request after a good one: nothing of the earlier answer is shown, nothing is read.
        c("edtDocumentNumber")->setText(QStringLiteral("1"));
        click(page.get(), "btnFNRequestFiscalDocumentTLV");
        for (const char *button : {"btnFNRequestFiscalDocumentTLV", "btnReadFiscalDocumentTLV"}) {
            control<QPlainTextEdit>(page.get(), "Memo")->setPlainText(QStringLiteral("an earlier document"));
            Driver().injectResult(Method::FNRequestFiscalDocumentTLV, 3);
            Driver().clearJournal();
            click(page.get(), button);
            QCOMPARE(methods(), QStringList{"FNRequestFiscalDocumentTLV"});
            QCOMPARE(memoLines(page.get()), QStringList());
            QCOMPARE(panel.result, QStringLiteral("(3) Ошибка ФН"));
        }
    }

    void lastDocumentAndPrinting()
    {
        addSession();
        Driver().clearJournal();
        click(page.get(), "btnReadLastDocument");
        QCOMPARE(c("edtDocumentNumber")->text(), QStringLiteral("4"));
        QCOMPARE(journalText(), (QStringList{"FNGetStatus",
                                             "RequestDocumentType=0 ShowTagNumber=true RequestDocumentType=0 ShowTagNumber=true DocumentNumber=4 FNGetDocumentAsString"}));
        QCOMPARE(memoLines(page.get()).value(0), QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ"));

        c("edtDocumentNumber")->setText(QStringLiteral("3"));
        c<QCheckBox>("chbShowTag")->setChecked(false);
        Driver().clearJournal();
        click(page.get(), "btnPrintText");
        QCOMPARE(journalText(), QStringList{"RequestDocumentType=0 ShowTagNumber=false DocumentNumber=3 FNPrintDocument"});
        QCOMPARE(memoLines(page.get()).value(0), QStringLiteral("КАССОВЫЙ ЧЕК"));
        QVERIFY(dev->paper.contains(QStringLiteral("КАССОВЫЙ ЧЕК")));

        Driver().clearJournal();
        click(page.get(), "btnReadAndPrintLastDocument");
        QCOMPARE(journalText().last(), QStringLiteral("RequestDocumentType=0 ShowTagNumber=false DocumentNumber=4 FNPrintDocument"));
        QCOMPARE(c("edtDocumentNumber")->text(), QStringLiteral("3"));
        // Without paper nothing is shown, whichever button printed: not even the document shown before.
        dev->ecrAdvancedMode = 2;
        for (const char *button : {"btnPrintText", "btnReadAndPrintLastDocument"}) {
            control<QPlainTextEdit>(page.get(), "Memo")->setPlainText(QStringLiteral("an earlier document"));
            click(page.get(), button);
            QCOMPARE(methods().last(), QStringLiteral("FNPrintDocument"));
            QCOMPARE(memoLines(page.get()), QStringList());
        }
        // A status the storage refuses reads and prints nothing: its number would be an earlier answer's.
        for (const char *button : {"btnReadLastDocument", "btnReadAndPrintLastDocument"}) {
            Driver().injectResult(Method::FNGetStatus, 2);
            Driver().clearJournal();
            click(page.get(), button);
            QCOMPARE(methods(), QStringList{"FNGetStatus"});
        }
    }

    void sendTLV()
    {
        dev->sessionOpen = true;
        dev->receipt.open = true;
        auto *memo = control<QPlainTextEdit>(page.get(), "Memo");
        memo->setPlainText(QStringLiteral("F6 03 02 00 41 42\n26 04 1 0 1"));
        Driver().clearJournal();
        click(page.get(), "btnFNSendTLV");
        QCOMPARE(methods(), QStringList{"FNSendTLV"});
        QCOMPARE(Tambrel::textToAnsi(Driver().journal().first().written(QStringLiteral("TLVData")).toString()),
                 QByteArray::fromHex("F6030200414226040100 01"));
        QCOMPARE(dev->receipt.tags.size(), 2);
        QCOMPARE(dev->receipt.tags.at(1).number, 1062);
        QCOMPARE(memo->toPlainText(), QStringLiteral("F6 03 02 00 41 42\n26 04 1 0 1")); // not cleared
        // Bound to an operation it needs a position.
        StatusPanel panel;
        click(page.get(), "btnFNSendTLVOperation");
        QCOMPARE(panel.result, QStringLiteral("(2) Неверное состояние ФН"));
        // A typing error is refused: nothing cut off is sent.
        memo->setPlainText(QStringLiteral("26 04 01 0G 01"));
        Driver().clearJournal();
        ShownErrors errors;
        click(page.get(), "btnFNSendTLV");
        QCOMPARE(methods(), QStringList());
        QCOMPARE(errors.messages.size(), 1);
    }

    void saveProposesTheDocumentName()
    {
        QTemporaryDir dir;
        TSavePrompts prompts;
        prompts.files << dir.filePath(QStringLiteral("out.hex"));
        c("edtDocumentNumber")->setText(QStringLiteral("15"));
        control<QPlainTextEdit>(page.get(), "Memo")->setPlainText(QStringLiteral("01 02\n03"));
        click(page.get(), "btnSave");
        QCOMPARE(prompts.proposed, QStringLiteral("Doc15.hex"));
        QCOMPARE(prompts.filter, QStringLiteral("Hex files (*.hex);;Все файлы (*)"));
        QFile file(dir.filePath(QStringLiteral("out.hex")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("01 02\n03\n"));
        // The dialog cancelled: nothing written, no error.
        ShownErrors errors;
        click(page.get(), "btnSave");
        QVERIFY(errors.messages.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.hex"});
    }

    void rangeDialog()
    {
        TfmSelectFNDocumentRange d;
        d.SetLast(10);
        QCOMPARE(d.lblFNInfo->text(), QStringLiteral("В ФН доступно 10 документов"));
        QCOMPARE(d.First(), 1);
        QCOMPARE(d.Last(), 10);
        QCOMPARE(d.edtFirstDocumentNumber->maximum(), 10);
        // The first never passes the last, the last never falls below the first.
        d.edtLastDocumentNumber->setValue(3);
        d.edtFirstDocumentNumber->setValue(5);
        QCOMPARE(d.First(), 3);
        d.edtLastDocumentNumber->setValue(1);
        QCOMPARE(d.Last(), 3);
        QVERIFY(d.btnOK->isDefault());
        d.btnOK->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        d.btnCancel->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // A storage of one document offers that one alone.
        TfmSelectFNDocumentRange one;
        one.SetLast(1);
        QCOMPARE(one.edtFirstDocumentNumber->maximum(), 1);
        QCOMPARE(one.edtLastDocumentNumber->maximum(), 1);
    }

    // An empty storage has no range to offer: the page says so and reads nothing.
    // A storage whose last document has the highest number the register gives: the page reads it, shows
    // its number and lists it, as any other.
    void lastDocumentAtTheRegistersBound()
    {
        const quint32 last = Tambrel::Sim::kMaxDocumentNumber;
        {
            std::lock_guard lock(dev->mutex);
            dev->fn.documents.last().number = last;
        }
        ShownErrors errors;
        click(page.get(), "btnReadLastDocument");
        QCOMPARE(c("edtDocumentNumber")->text(), QString::number(last));
        QVERIFY(journalText().last().endsWith(QStringLiteral(" DocumentNumber=%1 FNGetDocumentAsString").arg(last)));
        QVERIFY(!memoLines(page.get()).isEmpty());
        readList(int(last), int(last));
        QCOMPARE(errors.messages, QStringList());
        QCOMPARE(list()->topLevelItemCount(), 1);
        QCOMPARE(list()->topLevelItem(0)->text(0), QString::number(last));
    }

    void emptyStorageReadsNothing()
    {
        {
            std::lock_guard lock(dev->mutex);
            dev->fn.documents.clear();
        }
        TTestPrompts prompts;
        Driver().clearJournal();
        click(page.get(), "btnUpdateDocuments");
        QCOMPARE(prompts.log, QStringList{"Information: " + ApplicationTitle() + ": В ФН нет документов"});
        QCOMPARE(methods(), QStringList{"FNGetStatus"});
        QVERIFY(!page->InReadingState());
        QCOMPARE(list()->topLevelItemCount(), 0);
        QVERIFY(buttonsEnabled(page.get()));
    }

    // The list: progress posted per document, the rows, the first row selected and read as text.
    void listRead()
    {
        addSession();
        TReadEvents events;
        Driver().clearJournal();
        StatusPanel panel;
        readList(2, 0);
        QCOMPARE(events.messages, (QStringList{"2", "3", "4"}));
        QCOMPARE(list()->topLevelItemCount(), 3);
        const FNDocument &receipt = *dev->fn.find(3);
        const QTreeWidgetItem *row = list()->topLevelItem(1);
        // Each column stands under the header naming what it shows.
        QStringList headers;
        for (int column = 0; column < list()->columnCount(); ++column)
            headers << list()->headerItem()->text(column);
        QCOMPARE(headers, (QStringList{"№", "Дата", "Тип", "Сумма", "ФП"}));
        QCOMPARE(row->text(0), QStringLiteral("3"));
        QCOMPARE(row->text(1), receipt.dateTime.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        QCOMPARE(row->text(2), QStringLiteral("чек возвр. прихода"));
        QCOMPARE(row->text(3), AmountToStr2(receipt.summ));
        QCOMPARE(row->text(4), QString::number(receipt.fiscalSign));
        QCOMPARE(list()->topLevelItem(0)->text(2), QStringLiteral("откр. смены №1"));
        QCOMPARE(list()->topLevelItem(0)->text(3), QStringLiteral("-"));
        // Every column but the last (which fills the rest) shows its widest text whole.
        for (int column = 0; column < 4; ++column)
            for (int i = 0; i < list()->topLevelItemCount(); ++i) {
                const QString text = list()->topLevelItem(i)->text(column);
                QVERIFY2(list()->columnWidth(column) > list()->fontMetrics().horizontalAdvance(text), qPrintable(text));
            }
        // The first row is selected and read as text.
        QCOMPARE(list()->currentItem(), list()->topLevelItem(0));
        QCOMPARE(c("edtDocumentNumber")->text(), QStringLiteral("2"));
        QCOMPARE(memoLines(page.get()).value(0), QStringLiteral("ОТЧЕТ ОБ ОТКРЫТИИ СМЕНЫ"));
        QCOMPARE(journalText().first(), QStringLiteral("FNGetStatus"));
        QCOMPARE(journalText().mid(1, 3), (QStringList{"DocumentNumber=2 FNFindDocument", "DocumentNumber=3 FNFindDocument",
                                                       "DocumentNumber=4 FNFindDocument"}));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(c<QLabel>("lblDocs")->text(), QStringLiteral("Документы ФН:"));
        QCOMPARE(c<QPushButton>("btnUpdateDocuments")->text(), QStringLiteral("Обновить список"));
        QVERIFY(buttonsEnabled(page.get()));
        // Another row reads its document.
        list()->setCurrentItem(list()->topLevelItem(2));
        QCOMPARE(c("edtDocumentNumber")->text(), QStringLiteral("4"));
        QCOMPARE(memoLines(page.get()).value(0), QStringLiteral("ОТЧЕТ О ЗАКРЫТИИ СМЕНЫ"));
        // A second read shows its own range only.
        readList(3, 4);
        QCOMPARE(list()->topLevelItemCount(), 2);
        QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("3"));
    }

    // "Прервать" while the reader waits for the driver: it reads no further document.
    void stopDuringTheRead()
    {
        addSession();
        readList(0, 0);
        QCOMPARE(list()->topLevelItemCount(), 4);
        auto hold = std::make_unique<TDriverSequence>(); // the reader waits for the driver
        TTestPrompts prompts;
        prompts.dialogs.append(range(0, 0));
        click(page.get(), "btnUpdateDocuments");
        QVERIFY(page->InReadingState());
        QCOMPARE(c<QLabel>("lblDocs")->text(), QStringLiteral("Чтение /4"));
        QCOMPARE(list()->topLevelItemCount(), 0); // the earlier read's documents are not shown as this one's
        auto *button = c<QPushButton>("btnUpdateDocuments");
        QCOMPARE(button->text(), QStringLiteral("Прервать"));
        QVERIFY(button->isEnabled());
        QVERIFY(!c<QPushButton>("btnReadTLVDoc")->isEnabled());
        QTest::qWait(50); // the reader is past its first stop check, waiting for the driver
        click(page.get(), "btnUpdateDocuments");
        hold.reset();
        QTRY_VERIFY(!page->InReadingState());
        QCOMPARE(list()->topLevelItemCount(), 0);
        QVERIFY(buttonsEnabled(page.get()));
        QCOMPARE(button->text(), QStringLiteral("Обновить список"));
    }

    void readErrorEndsTheList()
    {
        addSession();
        // The documents read before the error stay; the first is selected and read as text.
        Driver().injectSequence(Method::FNFindDocument, {0, 0, 2});
        StatusPanel panel;
        readList(0, 0);
        QCOMPARE(list()->topLevelItemCount(), 2);
        QCOMPARE(memoLines(page.get()).value(0), QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ"));
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // The status at the start of the list is reported when it fails; no dialog, buttons back.
    void statusFailureReported()
    {
        Driver().injectResult(Method::FNGetStatus, 2);
        TTestPrompts prompts;
        ShownErrors errors;
        StatusPanel panel;
        click(page.get(), "btnUpdateDocuments");
        QCOMPARE(errors.messages, QStringList{"Не удалось запросить статус ФН: (2) Неверное состояние ФН"});
        QCOMPARE(panel.result, QStringLiteral("(2) Неверное состояние ФН"));
        QVERIFY(prompts.log.isEmpty());
        QVERIFY(!page->InReadingState());
        QVERIFY(buttonsEnabled(page.get()));
        // Cancel in the dialog reads nothing.
        Driver().clearJournal();
        click(page.get(), "btnUpdateDocuments");
        QCOMPARE(prompts.log, QStringList{"Dialog: fmSelectFNDocumentRange"});
        QCOMPARE(methods(), QStringList{"FNGetStatus"});
        QVERIFY(buttonsEnabled(page.get()));
    }

    // Leaving the page ends the read: the list shows what was read, the buttons come back.
    void leavingThePageStopsTheRead()
    {
        addSession();
        auto hold = std::make_unique<TDriverSequence>();
        TTestPrompts prompts;
        prompts.dialogs.append(range(0, 0));
        click(page.get(), "btnUpdateDocuments");
        QStringList notes;
        PageNotifier().OnStatus = [&notes](const QString &text) { notes.append(text); };
        page->UpdateObject(); // waits for the reader (letting it have the driver)
        PageNotifier().OnStatus = nullptr;
        QCOMPARE(notes, QStringList{"Работа на странице \"Данные\" остановлена: страница закрыта"});
        QVERIFY(!page->InReadingState());
        QCOMPARE(list()->topLevelItemCount(), 0);
        QVERIFY(buttonsEnabled(page.get()));
        hold.reset();
        // The reader's own completion, arriving late, changes nothing; a new list reads again.
        QTest::qWait(20);
        QVERIFY(buttonsEnabled(page.get()));
        readList(3, 4);
        QCOMPARE(list()->topLevelItemCount(), 2);
        // Leaving the page with no read going stops nothing and says nothing.
        PageNotifier().OnStatus = [&notes](const QString &text) { notes.append(text); };
        page->UpdateObject();
        PageNotifier().OnStatus = nullptr;
        QCOMPARE(notes.size(), 1);
        QCOMPARE(list()->topLevelItemCount(), 2);
    }

    // Left after some documents were read: the list shows them, and the reader's completion, arriving later,
    // neither selects a row again nor reads its document.
    void leftAfterSomeDocuments()
    {
        addSession();
        std::unique_ptr<TDriverSequence> hold;
        QObject subscriber;
        TEventBus::Default().Subscribe(QStringLiteral("ReadEvent"), &subscriber, [&hold](const QString &m) {
            if (m == QLatin1String("2") && !hold)
                hold = std::make_unique<TDriverSequence>(); // the reader waits before a later document
        });
        TTestPrompts prompts;
        prompts.dialogs.append(range(2, 4));
        dev->internals.latencyUs = 100000; // each document takes a while: the hold comes before the last
        click(page.get(), "btnUpdateDocuments");
        QTRY_VERIFY(hold);
        TEventBus::Default().Unsubscribe(&subscriber);
        QVERIFY(page->InReadingState());
        // The progress names the last document read (2, or a later one the reader got in before the hold).
        const QString progress = c<QLabel>("lblDocs")->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^Чтение [234]/4$")).match(progress).hasMatch(), qPrintable(progress));
        page->UpdateObject();
        hold.reset();
        dev->internals.latencyUs = 0;
        QVERIFY(!page->InReadingState());
        QVERIFY(list()->topLevelItemCount() >= 1);
        list()->setCurrentItem(list()->topLevelItem(list()->topLevelItemCount() - 1));
        const QString chosen = c("edtDocumentNumber")->text();
        Driver().clearJournal();
        QTest::qWait(20);
        QCOMPARE(methods(), QStringList());
        QCOMPARE(c("edtDocumentNumber")->text(), chosen);
        QVERIFY(buttonsEnabled(page.get()));
    }

    // Closing while the list is read: the reader stops and is waited for, and the page's progress
    // subscription ends, before the page and its list go.
    void closingDuringTheRead()
    {
        for (int i = 0; i < 50; ++i)
            addSession();
        auto hold = std::make_unique<TDriverSequence>();
        TTestPrompts prompts;
        prompts.dialogs.append(range(0, 0));
        click(page.get(), "btnUpdateDocuments");
        QCOMPARE(TEventBus::Default().SubscriberCount(QStringLiteral("ReadEvent")), 1);
        page.reset();
        QCOMPARE(TEventBus::Default().SubscriberCount(QStringLiteral("ReadEvent")), 0);
        hold.reset();
        QTest::qWait(20);
        QCoreApplication::processEvents();
    }

    // Each document's number write and search run as one unit: the GUI thread's own calls in the meantime
    // never land between them.
    void readerSequencesAreNotSplit()
    {
        for (int i = 0; i < 300; ++i)
            addSession();
        TTestPrompts prompts;
        prompts.dialogs.append(range(0, 0));
        Driver().clearJournal();
        click(page.get(), "btnUpdateDocuments");
        int own = 0;
        while (page->InReadingState()) {
            {
                TDriverSequence sequence;
                Driver().setDocumentNumber(1);
                Driver().FNFindDocument();
                ++own;
            }
            QCoreApplication::processEvents();
        }
        QVERIFY(own > 0);
        QCOMPARE(list()->topLevelItemCount(), int(dev->fn.documents.size()));
        for (const Tambrel::JournalEntry &e : Driver().journal())
            if (e.method == QLatin1String("FNFindDocument"))
                QCOMPARE(e.writes.size(), 1);
    }
};

QTEST_MAIN(tst_fmuFNData)
#include "tst_fmuFNData.moc"
