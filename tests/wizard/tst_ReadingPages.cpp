// Every wizard page that shows what it reads from the register (a report, a status, an outcome) shows
// nothing of its previous visit while it reads again: each page is visited on a register in one state,
// left, and visited again on the register in another; what the page shows when the second visit's first
// command has reached the register must hold nothing that only the first visit showed.
#include "Prompts.h"
#include "TestEnvironment.h"
#include "WizardRoad.h"
#include "fmuCheckStatus.h"
#include "fmuCloseFN.h"
#include "fmuFiscalizationBefore.h"
#include "fmuFiscalizationInfo.h"
#include "fmuMain.h"
#include "fmuOFDExchangeState.h"
#include "fmuSelectWorkType.h"
#include "fmuSerial.h"
#include "untDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <atomic>
#include <functional>

using namespace orvelle;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

// What the page shows: each visible text with the name of the control that shows it.
QSet<QString> shownTexts(const QWidget *page)
{
    QSet<QString> texts;
    const auto add = [&texts](const QWidget *w, const QString &text) {
        if (!text.isEmpty())
            texts.insert(w->objectName() + QLatin1Char('=') + text);
    };
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            add(w, label->text());
        else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(w))
            add(w, memo->toPlainText());
        else if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            add(w, edit->text());
        else if (const auto *list = qobject_cast<const QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                add(w, list->item(i)->text());
    }
    return texts;
}

// The register's own state of one visit (the first or the second).
using Setup = std::function<void(SimDevice &, int visit)>;

} // namespace

Q_DECLARE_METATYPE(Setup)

namespace {

// The first visit's register just registered, with the data of that first registration; the second
// visit's data are those of a re-registration, returned for the row to change (none at the first).
TRegParams *reRegistrationAtTheSecond(SimDevice &d, int visit)
{
    TRegParams &p = Controller().RegParams;
    if (visit == 1)
        testing::registerDevice(d);
    p.FirstTime = visit == 1;
    return visit == 1 ? nullptr : &p;
}

void documentsSent(SimDevice &d, bool sent)
{
    std::lock_guard lock(d.mutex);
    d.ofdLink.sendDelayMs = sent ? 0 : Tambrel::Sim::OFDLink::kNever;
    for (Tambrel::Sim::FNDocument &doc : d.fn.documents)
        doc.sentToOFD = sent;
}

} // namespace

class tst_ReadingPages : public QObject
{
    Q_OBJECT

    QStringList m_errors;

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        m_errors.clear();
    }

    void cleanup()
    {
        if (DriverExists())
            FreeDriver();
        SimWorld::instance().reset();
    }

    void nothingOfTheLastVisitWhileReading_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Setup>("setup");

        // A registration shown, then a re-registration with other data.
        QTest::newRow("registration result") << QStringLiteral("TfmFiscalizationInfo") << Setup([](SimDevice &d, int visit) {
            if (TRegParams *p = reRegistrationAtTheSecond(d, visit)) {
                p->Address = QStringLiteral("г. Псков, ул. Новая, 12");
                p->ReasonCode = 3;
                RegisterKKT(*p);
                Driver().Disconnect();
            }
        });
        // The preview of a first registration, then of a re-registration with another storage.
        QTest::newRow("registration preview") << QStringLiteral("TfmFiscalizationBefore") << Setup([](SimDevice &d, int visit) {
            if (TRegParams *p = reRegistrationAtTheSecond(d, visit)) {
                p->User = QStringLiteral("ИП Сидоров");
                std::lock_guard lock(d.mutex);
                d.fn.serial = QStringLiteral("9999078900054321");
            }
        });
        // Every document sent, then some waiting for the OFD.
        for (const char *page : {"TFmCheckStatusBeforeRegistration", "TfmOFDExchangeState"})
            QTest::newRow(page) << QString::fromLatin1(page) << Setup([](SimDevice &d, int visit) {
                if (visit == 1)
                    testing::registerDevice(d);
                documentsSent(d, visit == 1);
            });
        // A close refused, then one that goes through.
        QTest::newRow("archive close") << QStringLiteral("TfmCloseFN") << Setup([](SimDevice &d, int visit) {
            if (visit == 1) {
                testing::registerDevice(d);
                Driver().injectResult(Method::FNCloseFiscalMode, 0x50);
            }
        });
        // One register, then another.
        QTest::newRow("work selection") << QStringLiteral("TfmSelectWorkType") << Setup([](SimDevice &, int visit) {
            Controller().KKTName = visit == 1 ? QStringLiteral("Регистратор-1") : QStringLiteral("Регистратор-2");
            Controller().KKTSN = visit == 1 ? QStringLiteral("0012003400005678") : QStringLiteral("0012003400005679");
        });
        // A register with its serial number written, then one without.
        QTest::newRow("serial number") << QStringLiteral("TfmEnterSerial") << Setup([](SimDevice &d, int visit) {
            std::lock_guard lock(d.mutex);
            d.serialNumber = visit == 1 ? QStringLiteral("0012003400005678") : QStringLiteral("0000000000000000");
        });
    }
    void nothingOfTheLastVisitWhileReading()
    {
        QFETCH(QString, page);
        QFETCH(Setup, setup);
        const std::shared_ptr<SimDevice> device = SimWorld::instance().defaultDevice();
        tessarin::TTestPrompts prompts;
        const TErrorHandler previous = SetErrorHandler([this](const QString &m) { m_errors << m; });
        const auto restore = qScopeGuard([previous] { SetErrorHandler(previous); });
        TfmMain w;
        w.show(); // the start page, which reads nothing
        const int index = w.Pages()->PageIndexByClass(TPageClass(page.toLatin1().constData()));
        QVERIFY(index > 0);
        TParamPage *shown = w.Pages()->GetItem(index);
        const auto visit = [&] {
            Controller().CurrentPage = shown;
            w.ShowPage(index);
            return shownTexts(shown);
        };

        setup(*device, 1);
        const QSet<QString> first = visit();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        w.ShowPage(0);
        setup(*device, 2);

        // At the second visit's first command the window is asked what the page shows meanwhile.
        QSet<QString> whileReading;
        std::atomic<bool> seen{false};
        device->internals.onCall = [&](Method, int) {
            if (!seen.exchange(true))
                QMetaObject::invokeMethod(shown, [&] { whileReading = shownTexts(shown); }, Qt::BlockingQueuedConnection);
        };
        const QSet<QString> second = visit();
        device->internals.onCall = nullptr;
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        QVERIFY(seen);

        // The fixture tells the visits apart, and nothing that only the first one showed shows meanwhile.
        const QSet<QString> onlyFirst = first - second;
        QVERIFY2(!onlyFirst.isEmpty(), "both visits show the same");
        const QSet<QString> stale = whileReading & onlyFirst;
        QVERIFY2(stale.isEmpty(), qPrintable(QStringList(stale.cbegin(), stale.cend()).join('\n')));
    }
};

QTEST_MAIN(tst_ReadingPages)
#include "tst_ReadingPages.moc"
