// Every required field of every wizard page, each on a page whose other fields pass: a value of blanks
// (spaces, a tab, a no-break space) counts as none. "Далее >" names the field, puts the caret in it and
// writes nothing to the register.
#include "Prompts.h"
#include "TestEnvironment.h"
#include "WizardJournal.h"
#include "WizardPageHost.h"
#include "fmuBeforeCloseFN.h"
#include "fmuEthernetParams.h"
#include "fmuINN.h"
#include "fmuOFDParams.h"
#include "fmuRNDISParams.h"
#include "fmuRegParamsJ4.h"
#include "fmuTCPParams.h"
#include "fmuUserParams.h"
#include "fmuWiFiParams.h"
#include "untDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

using namespace orvelle;
using Tambrel::Sim::SimWorld;

namespace {

// Finds the line edit by its object name and sets its text. If no edit has that name, the QVERIFY2
// failure returns from this helper only, and the text is not set.
void set(QWidget *page, const char *field, const QString &text)
{
    auto *edit = page->findChild<QLineEdit *>(QLatin1String(field));
    QVERIFY2(edit, field);
    edit->setText(text);
}

// Each page as the road brings it, its fields filled so that "Далее >" would pass.
std::unique_ptr<TParamPage> validPage(const QString &cls, TestWizardHost &host)
{
    // These registration parameters live in the shared Controller and are set before the page is
    // constructed. init clears them before every row, so values from an earlier row do not carry
    // over.
    TRegParams &p = Controller().RegParams;
    p.FirstTime = true;
    p.NewFN = false;
    p.OFDEnabled = true;
    std::unique_ptr<TParamPage> page;
    std::function<void(TParamPage *)> fill;
    if (cls == QLatin1String("TfmOFDParams")) {
        p.FFD = 4; // the marking-code server is required too
        page = std::make_unique<TfmOFDParams>();
        fill = [](TParamPage *pg) {
            set(pg, "edtOFDServer", QStringLiteral("ofd.example"));
            set(pg, "edtOFDPort", QStringLiteral("7777"));
            set(pg, "edtOFDName", QStringLiteral("ООО \"ОФД\""));
            set(pg, "edtOFDUrl", QStringLiteral("www.ofd.example"));
            set(pg, "edtINNOFD", QStringLiteral("7704211201"));
            set(pg, "edtTaxOfficeURL", TaxServiceURL);
            set(pg, "edtServerKM", QStringLiteral("km.ofd.example"));
            set(pg, "edtPortKM", QStringLiteral("7790"));
            set(pg, "edtSenderEmail", QStringLiteral("cheki@romashka.example"));
        };
    } else if (cls == QLatin1String("TfmUserParams")) {
        p.FFD = 2; // the sender's e-mail is required too
        page = std::make_unique<TfmUserParams>();
        fill = [](TParamPage *pg) {
            set(pg, "edtUser", QStringLiteral("ООО \"Ромашка\""));
            set(pg, "edtOperator", QStringLiteral("Иванова А. П."));
            set(pg, "edtAddress", QStringLiteral("г. Тверь, ул. Лесная, д. 5"));
            set(pg, "edtPaymentPlace", QStringLiteral("Касса 1"));
            set(pg, "edtSenderEmail", QStringLiteral("cheki@romashka.example"));
        };
    } else if (cls == QLatin1String("TfmINN")) {
        page = std::make_unique<TfmINN>();
        fill = [](TParamPage *pg) {
            set(pg, "edtINN", QStringLiteral("7701234560"));
            set(pg, "edtRNM", QStringLiteral("0000321008028117"));
        };
    } else if (cls == QLatin1String("TfmTCPParams")) {
        page = std::make_unique<TfmTCPParams>();
        fill = [](TParamPage *pg) {
            set(pg, "edtIP", QStringLiteral("127.0.0.1"));
            set(pg, "edtTCPPort", QStringLiteral("7778"));
        };
    } else if (cls == QLatin1String("TfmEthernetParams")) {
        page = std::make_unique<TfmEthernetParams>();
        fill = [](TParamPage *pg) { set(pg, "edtTCPPort", QStringLiteral("7778")); };
    } else if (cls == QLatin1String("TfmRNDISParams")) {
        page = std::make_unique<TfmRNDISParams>();
        fill = [](TParamPage *pg) { set(pg, "edtTCPPort", QStringLiteral("7778")); };
    } else if (cls == QLatin1String("TfmWiFiParams")) {
        page = std::make_unique<TfmWiFiParams>();
        fill = [](TParamPage *pg) {
            set(pg, "edtWiFiSSID", QStringLiteral("Romashka"));
            set(pg, "edtTCPPort", QStringLiteral("7778"));
        };
    } else if (cls == QLatin1String("TfmBeforeCloseFN")) {
        page = std::make_unique<TfmBeforeCloseFN>();
        fill = [](TParamPage *pg) { set(pg, "edtCashier", QStringLiteral("Кассир Петрова")); };
    } else if (cls == QLatin1String("TfmRegParamsJ4")) {
        page = std::make_unique<TfmRegParamsJ4>();
        fill = [](TParamPage *pg) {
            set(pg, "edtCashierName", QStringLiteral("Петрова А. В."));
            set(pg, "edtCashierPosition", QStringLiteral("кассир"));
            // FFD 1.2: the marking-code server is required too.
            auto *ffd = pg->findChild<QComboBox *>(QStringLiteral("cbbFFD"));
            // Selects the FFD entry whose item data is 4. If no entry holds that data, findData
            // gives -1 and setCurrentIndex(-1) leaves the combo box with no selection.
            ffd->setCurrentIndex(ffd->findData(4));
            set(pg, "edtServerKM", QStringLiteral("km.ofd.example"));
            set(pg, "edtPortKM", QStringLiteral("7790"));
        };
    }
    // An unknown class name leaves the page null. It is returned as is, and the caller's QVERIFY2
    // reports it with the class name.
    if (!page)
        return page;
    // The page is shown first and filled afterwards, so the filled values are the ones the edits
    // hold when Next runs.
    host.showPage(page.get());
    fill(page.get());
    return page;
}

} // namespace

// A data-driven test: each row names a page class, one of its required line edits and the exact
// message Next must give when that edit holds only blanks.
class tst_RequiredFields : public QObject
{
    Q_OBJECT

    QStringList m_errors;
    // Collects error text into m_errors while engaged. It is emplaced in init and reset in
    // cleanup, so each data row gets its own capture.
    std::optional<ErrorCapture> m_errorCapture;

private Q_SLOTS:
    // Runs before every data row. Capture starts before the driver is created, so errors raised
    // while the driver is set up are collected. ClearRegParams gives each row fresh registration
    // parameters.
    void init()
    {
        TestEnvironment::init();
        m_errorCapture.emplace(m_errors);
        CreateDriver();
        Controller().J4Mode = false;
        Controller().ClearRegParams();
    }

    // Undoes init in reverse order, then resets the simulation singleton so the next row starts
    // from a fresh simulated world.
    void cleanup()
    {
        FreeDriver();
        m_errorCapture.reset();
        SimWorld::instance().reset();
    }

    void blanksAreNoValue_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        // Each row gets a title made of page and field, e.g. "TfmOFDParams edtOFDServer", which
        // QTest prints when that row fails.
        const auto row = [](const char *page, const char *field, const QString &message) {
            QTest::addRow("%s %s", page, field) << QString::fromLatin1(page) << QString::fromLatin1(field) << message;
        };
        // Builds the common message form, e.g. named("Порт") gives Введите значение "Порт"!. The
        // name is read with fromUtf8 because the literals are UTF-8 narrow strings.
        const auto named = [](const char *name) { return QStringLiteral("Введите значение \"%1\"!").arg(QString::fromUtf8(name)); };
        row("TfmOFDParams", "edtOFDServer", named("Сервер ОФД"));
        row("TfmOFDParams", "edtOFDPort", named("Порт сервера ОФД"));
        row("TfmOFDParams", "edtOFDName", named("Имя ОФД"));
        row("TfmOFDParams", "edtOFDUrl", named("URL ОФД"));
        row("TfmOFDParams", "edtINNOFD", named("ИНН ОФД"));
        row("TfmOFDParams", "edtTaxOfficeURL", named("URL налог. органа"));
        row("TfmOFDParams", "edtServerKM", named("Сервер KM"));
        row("TfmOFDParams", "edtPortKM", named("Порт сервера KM"));
        row("TfmOFDParams", "edtSenderEmail", named("E-mail отправителя"));
        row("TfmUserParams", "edtUser", named("Наименование организации"));
        row("TfmUserParams", "edtOperator", named("Имя оператора"));
        row("TfmUserParams", "edtAddress", named("Адрес организации"));
        // Asked whether to go on without a place; the answer "Отмена" makes it required.
        row("TfmUserParams", "edtPaymentPlace", named("Место расчетов"));
        row("TfmUserParams", "edtSenderEmail", named("E-mail отправителя"));
        // This page, TfmBeforeCloseFN and TfmRegParamsJ4 use their own wording rather than the
        // named() form.
        row("TfmINN", "edtRNM", QStringLiteral("Введите РНМ!"));
        row("TfmTCPParams", "edtIP", named("IP адрес"));
        row("TfmTCPParams", "edtTCPPort", named("Порт"));
        row("TfmEthernetParams", "edtTCPPort", named("Порт"));
        row("TfmRNDISParams", "edtTCPPort", named("Порт"));
        row("TfmWiFiParams", "edtWiFiSSID", named("Точка доступа WiFI"));
        row("TfmWiFiParams", "edtTCPPort", named("Порт"));
        row("TfmBeforeCloseFN", "edtCashier", QStringLiteral("Введите имя и должность кассира"));
        row("TfmRegParamsJ4", "edtCashierName", QStringLiteral("Введите ФИО кассира!"));
        row("TfmRegParamsJ4", "edtCashierPosition", QStringLiteral("Введите должность кассира!"));
        row("TfmRegParamsJ4", "edtServerKM", named("Сервер KM"));
        row("TfmRegParamsJ4", "edtPortKM", named("Порт сервера KM"));
    }
    // Runs in two phases. First a control: with every field filled, Next must not report this
    // row's message, so the message can only come from the blanked field. Then each blank form is
    // tried on a freshly built host and page.
    void blanksAreNoValue()
    {
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QString, message);
        // Declared outside both scopes, so it stays in place for every page built below, including
        // the control page.
        tessarin::TTestPrompts prompts; // every question answered "Отмена"
        {
            // The field filled, the page does not ask for it.
            TestWizardHost host;
            const std::unique_ptr<TParamPage> p = validPage(page, host);
            QVERIFY2(p, qPrintable(page));
            // Only inequality is checked here, because the filled page may still stop for another
            // reason without failing the test.
            QVERIFY(failure([&] { p->Next(); }) != message);
        }
        // The four blank forms are one space, three spaces, a tab followed by a space, and a
        // single no-break space (U+00A0).
        for (const QString &blanks : {QStringLiteral(" "), QStringLiteral("   "), QStringLiteral("\t "), QStringLiteral("\u00A0")}) {
            TestWizardHost host;
            const std::unique_ptr<TParamPage> p = validPage(page, host);
            QVERIFY2(p, qPrintable(page));
            auto *edit = p->findChild<QLineEdit *>(field);
            QVERIFY(edit);
            // Building and filling the page must not have produced any captured errors. This keeps
            // errors from setup apart from the behaviour under test.
            QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
            edit->setText(blanks);
            // The journal is cleared right before Next, so tableWrites sees only what Next itself
            // writes.
            Driver().clearJournal();
            QCOMPARE(failure([&] { p->Next(); }), message);
            // Checks that the caret was put in the offending edit, not in some other widget of the
            // page.
            QCOMPARE(p->focusWidget(), edit);
            // An empty list means Next wrote nothing to the register before rejecting the blank
            // field.
            QCOMPARE(WizardJournal::tableWrites(), QStringList());
        }
    }
};

// QTEST_MAIN generates main for this test object. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(tst_RequiredFields)
#include "tst_RequiredFields.moc"
