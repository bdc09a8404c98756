// The fiscal-storage service pages inside the main window with the program's group table, as a newcomer
// uses them on the simulated register: re-registration with reasons picked in the dialog and its result read
// back, the document list read in the background, a document opened as TLV and as text, the registration
// number of the register, a report; and the window closed while the list is being read.
#include "EventBus.h"
#include "GroupTable.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "SequenceLock.h"
#include "fmuFNData.h"
#include "fmuFNFiscalization.h"
#include "fmuRNM.h"
#include "fmuReasonCodes.h"
#include "fmuReports.h"
#include "fmuSelectFNDocumentRange.h"
#include "fmuTabbedPage.h"
#include "sim/SimDevice.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// A register whose model writes the extended modes and reasons through the bench (not of the second family).
std::shared_ptr<SimDevice> placeRegister()
{
    static const Tambrel::Sim::ModelDef model = [] {
        Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
        m.id = 6;
        for (auto &p : m.params)
            if (p.number == 32)
                p.value = 6;
        return m;
    }();
    return SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(model));
}

} // namespace

class tst_FNServiceSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfmReasonCodes> reasonCodes;

    template<class T>
    T *show(TfmMain &w, int group)
    {
        w.ListBox->setCurrentRow(group);
        T *page = w.Pages()->PageByClass<T>();
        QWidget *tabs = page->parentWidget();
        while (tabs && !qobject_cast<TfmTabbedPage *>(tabs))
            tabs = tabs->parentWidget();
        QTabWidget *control = static_cast<TfmTabbedPage *>(tabs)->PageControl();
        for (QWidget *sheet = page; sheet; sheet = sheet->parentWidget())
            if (control->indexOf(sheet) >= 0)
                control->setCurrentIndex(control->indexOf(sheet));
        return page;
    }

private Q_SLOTS:
    void init()
    {
        freshDriver();
        OpenParamsKey()->clear();
        SetErrorHandler([](const QString &message) { QFAIL(qPrintable(message)); });
        reasonCodes = std::make_unique<TfmReasonCodes>();
        fmReasonCodes = reasonCodes.get();
    }
    void cleanup()
    {
        SetErrorHandler(nullptr);
        FreeDriver();
        fmReasonCodes = nullptr;
        reasonCodes.reset();
    }

    void newcomerSession()
    {
        auto dev = placeRegister();
        TfmMain w(GroupTable());
        w.show();
        TTestPrompts prompts;

        // Re-registration with two reasons picked in the dialog; the result read back.
        auto *fiscalization = show<TfmFNFiscalization>(w, 1);
        QVERIFY(fiscalization->isVisible());
        control<QLineEdit>(fiscalization, "edtINN")->setText(dev->inn + QStringLiteral("00"));
        control<QLineEdit>(fiscalization, "edtKKTRegistrationNumber")->setText(dev->registrationNumber);
        control<QCheckBox>(fiscalization, "chbTax0")->click();
        prompts.dialogs.append([](QDialog &d) {
            d.findChild<QCheckBox *>(QStringLiteral("chk1"))->setChecked(true);
            d.findChild<QCheckBox *>(QStringLiteral("chk7"))->setChecked(true);
            return int(QDialog::Accepted);
        });
        click(fiscalization, "btn1");
        click(fiscalization, "btnFNBuildReregistrationReport");
        QCOMPARE(w.edtResult->text(), QStringLiteral("(0) Ошибок нет"));
        QCOMPARE(dev->fn.documents.last().reasonCodeEx, (1u << 1) | (1u << 7));
        click(fiscalization, "btnFNGetFiscalizationResult");
        const QStringList result = memoLines(fiscalization);
        QVERIFY(result.contains(line("  Замена оператора фискальных данных", "[да]", 40)));
        QVERIFY(result.contains(line("Код причины изменения сведений о ККТ", "130", 24)));

        // The document list read in the background, then a document as TLV and as text.
        auto *data = show<TfmFNData>(w, 1);
        prompts.dialogs.append([](QDialog &) { return int(QDialog::Accepted); });
        click(data, "btnUpdateDocuments");
        QTRY_VERIFY(!data->InReadingState());
        auto *list = control<QTreeWidget>(data, "lvDocuments");
        QCOMPARE(list->topLevelItemCount(), int(dev->fn.documents.size()));
        QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("изм. парам. регистрации"));
        list->setCurrentItem(list->topLevelItem(1));
        QCOMPARE(memoLines(data).value(0), QStringLiteral("ОТЧЕТ ОБ ИЗМ. ПАРАМЕТРОВ РЕГИСТРАЦИИ"));
        QVERIFY(memoLines(data).contains(QStringLiteral("[1205] КОДЫ ПРИЧИН ИЗМ. СВЕДЕНИЙ О ККТ: 130")));
        click(data, "btnReadFiscalDocumentTLV");
        QVERIFY(memoLines(data).value(0).contains(QStringLiteral("B5 04 04 00 82 00 00 00"))); // tag 1205, 130
        QCOMPARE(w.edtResult->text(), QStringLiteral("(0) Ошибок нет")); // the whole document read

        // The register's registration number from its own number, INN and serial number.
        auto *rnm = show<TfmRNM>(w, 1);
        control<QLineEdit>(rnm, "edtNumber")->setText(dev->registrationNumber.left(10));
        control<QLineEdit>(rnm, "edtINN")->setText(dev->inn);
        click(rnm, "btnGetSerial");
        click(rnm, "btnOpenDrawer");
        QCOMPARE(control<QLineEdit>(rnm, "edtRNM")->text(),
                 TfmRNM::GenerateRNM(dev->registrationNumber.left(10), dev->inn, dev->serialNumber));

        // A report.
        auto *reports = show<TfmReports>(w, 4);
        click(reports, "btnFNBuildCalculationStateReport");
        QCOMPARE(memoLines(reports, "memResult").size(), 4);
        QCOMPARE(w.edtResult->text(), QStringLiteral("(0) Ошибок нет"));
    }

    // Closing the program while the list is read: the reader ends first, nothing is left subscribed.
    void closingWhileTheListIsRead()
    {
        auto dev = placeRegister();
        auto w = std::make_unique<TfmMain>(GroupTable());
        w->show();
        auto *data = show<TfmFNData>(*w, 1);
        TTestPrompts prompts;
        prompts.dialogs.append([](QDialog &) { return int(QDialog::Accepted); });
        auto hold = std::make_unique<TDriverSequence>();
        click(data, "btnUpdateDocuments");
        QVERIFY(data->InReadingState());
        w.reset();
        QCOMPARE(TEventBus::Default().SubscriberCount(QStringLiteral("ReadEvent")), 0);
        hold.reset();
        QTest::qWait(10);
    }
};

QTEST_MAIN(tst_FNServiceSession)
#include "tst_FNServiceSession.moc"
