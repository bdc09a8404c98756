// Every secret field of both programs (passwords, keys, the raw command and its answer): what a user types
// there never shows on screen in a message, and a text that is no number where a number is wanted names the
// field; the table of fields is checked against the fields the windows and dialogs really hold. A failed raw
// exchange leaves the command it sent in no file the program writes.
#include "FieldCaptions.h"
#include "FormKit.h"
#include "GroupTable.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "SecretStore.h"
#include "TypedNumbers.h"
#include "WizardErrors.h"
#include "fmuAbout.h"
#include "fmuDump.h"
#include "fmuExpayments.h"
#include "fmuExpayments2.h"
#include "fmuMain.h"
#include "fmuSelectFNDocumentRange.h"
#include "fmuTabbedPage.h"
#include "ParamPage.h"
#include "untController.h"
#include "untDriver.h"
#include "untUtil.h"
#include "../../pages/fiscal/fmuReasonCodes.h"
#include "../../wizard/engine/untDriver.h"
#include "../../wizard/pages/fmuMain.h"
#include "../../wizard/pages/fmuReasonCodes.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <set>

using namespace PageTest;

namespace {

// Tessarin's main window as its program block builds it, with the dialogs the pages share.
struct TessarinWindow
{
    TessarinWindow()
        : window(std::make_unique<tessarin::TfmMain>(tessarin::GroupTable())),
          exPayments2(std::make_unique<tessarin::TfmExPayments2>()),
          exPayments(std::make_unique<tessarin::TfmExPayments>())
    {
        tessarin::fmExPayments2 = exPayments2.get();
        tessarin::fmExPayments = exPayments.get();
        window->show();
    }
    ~TessarinWindow()
    {
        window.reset();
        tessarin::fmExPayments = nullptr;
        tessarin::fmExPayments2 = nullptr;
    }
    // Shows the group page that holds the page named and returns it.
    QWidget *showPage(const QString &name) const
    {
        if (name == window->objectName())
            return window.get();
        for (int g = 0; g < window->ListBox->count(); ++g) {
            auto *group = qobject_cast<tessarin::TfmTabbedPage *>(
                window->ListBox->item(g)->data(Qt::UserRole).value<QObject *>());
            for (int t = 0; group && t < group->PageControl()->count(); ++t) {
                auto *page = group->PageControl()->widget(t)->findChild<tessarin::TPage *>(name);
                if (page) {
                    window->ListBox->setCurrentRow(g);
                    group->PageControl()->setCurrentIndex(t);
                    return page;
                }
            }
        }
        return nullptr;
    }

    std::unique_ptr<tessarin::TfmMain> window;
    std::unique_ptr<tessarin::TfmExPayments2> exPayments2;
    std::unique_ptr<tessarin::TfmExPayments> exPayments;
};

// The page (or window) a field belongs to: its nearest ancestor that is a page of either program, else its
// window.
QString PageOf(const QWidget *field)
{
    for (const QWidget *w = field->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const tessarin::TPage *>(w) || qobject_cast<const orvelle::TParamPage *>(w) || w->isWindow())
            return w->objectName();
    return {};
}

void CollectSecrets(const QString &program, const QWidget *root, std::set<QString> &found)
{
    for (const QLineEdit *e : root->findChildren<QLineEdit *>())
        if (tessarin::kit::IsSecret(e))
            found.insert(program + QLatin1Char('/') + PageOf(e) + QLatin1Char('/') + e->objectName());
}

// Types a text into an edit as a user does: the old text selected, the first key replaces it.
void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The secret store of a test: what the program keeps there, by key.
class TKeptSecrets : public tessarin::TSecretBackend
{
public:
    std::optional<QString> Read(const QString &key) override
    {
        const auto it = values.constFind(key);
        return it == values.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    bool Write(const QString &key, const QString &value) override
    {
        values.insert(key, value);
        return true;
    }
    bool Remove(const QString &key) override
    {
        values.remove(key);
        return true;
    }
    QHash<QString, QString> values;
};

using TPrepare = std::function<void(QWidget *page)>;

} // namespace

Q_DECLARE_METATYPE(TPrepare)

class tst_SecretFields : public QObject
{
    Q_OBJECT

    // Every secret field: program/page/field.
    std::set<QString> m_listed;

private Q_SLOTS:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void init() { freshDriver(); }

    // One row per secret field of both programs: its caption, the text typed, the button that uses it (none:
    // the field takes it as it is typed) and the field's name in the error (none: the program converts
    // nothing from it, the register judges it).
    void typedTextIsNeverShown_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<TPrepare>("prepare");
        const auto row = [this](const char *program, const char *page, const char *field, const QString &caption,
                                const QString &typed, const char *button, const QString &name, TPrepare prepare = {}) {
            m_listed.insert(QStringLiteral("%1/%2/%3").arg(QLatin1String(program), QLatin1String(page), QLatin1String(field)));
            QTest::addRow("%s %s", page, field) << QString::fromLatin1(program) << QString::fromLatin1(page)
                                                << QString::fromLatin1(field) << caption << typed
                                                << QString::fromLatin1(button) << name << prepare;
        };
        // The main window's password is converted as it is typed: "4." is shown wrong at once.
        row("tessarin", "fmMain", "edtPassword", "Пароль:", "4.", "", "Password");
        row("tessarin", "fmWriteSerial", "edtSCPassword", "Пароль ЦТО:", "12.5", "btnSetSCPassword", "Пароль ЦТО");
        row("tessarin", "fmWriteSerial", "edtNewSCPassword", "Новый пароль ЦТО:", "12.5", "btnSetSCPassword",
            "Новый пароль ЦТО");
        row("tessarin", "fmTaxOfficer", "edtNewPasswordTI", "Новый пароль НИ:", "12.5", "btnFiscalization",
            "Новый пароль НИ");
        row("tessarin", "fmAuthKey", "edtAuthKey", "Ключ авторизации (HEX, 16 байт):", "0A1B2C", "btnWriteAuthKey", {});
        // The command shares its row with "Передать": its caption names the row, not the field alone.
        row("tessarin", "fmCommand", "edtTxData", {}, "12.5", "btnSend", {});
        row("tessarin", "fmCommand", "edtRxData", "Ответ, HEX:", "13 8E 3C 91 00", "", {});
        // The field takes digits only: a number beyond an integer is what it cannot take.
        row("orvelle", "fmSelectPortType", "edtSysAdminPassword", "Пароль системного администратора:", "99999999999",
            "btnNext", "Пароль системного администратора");
        row("orvelle", "fmWiFiParams", "edtWiFiPass", "Пароль WiFi:",
            QStringLiteral("wifi-%1").arg(QString(70, QLatin1Char('7'))), "btnNext", {},
            [](QWidget *page) { Type(control<QLineEdit>(page, "edtWiFiSSID"), QStringLiteral("net")); });
    }
    void typedTextIsNeverShown()
    {
        QFETCH(QString, program);
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(TPrepare, prepare);
        tessarin::TTestPrompts prompts;
        prompts.defaultButton = [](const tessarin::TMessageRequest &r) {
            for (auto b : {QMessageBox::Yes, QMessageBox::Ok})
                if (r.buttons & b)
                    return b;
            return QMessageBox::NoButton;
        };
        QStringList shown;
        ShownErrors errors; // the test bench's error boxes, then the wizard's
        const orvelle::TErrorHandler previous =
            orvelle::SetErrorHandler([&errors](const QString &m) { errors.messages << m; });
        const auto restore = qScopeGuard([&previous] { orvelle::SetErrorHandler(previous); });

        // Types into the page's field and presses the button (of the page, or of the window around it).
        const auto use = [&](QWidget *host, QWidget *buttons) {
            if (prepare)
                prepare(host);
            // The field the user types into, by the caption beside it.
            QCOMPARE(captionOf(host, field.toLatin1().constData()), caption);
            auto *edit = control<QLineEdit>(host, field.toLatin1().constData());
            Type(edit, typed);
            QCOMPARE(edit->text(), typed);
            if (!button.isEmpty())
                click(buttons, button.toLatin1().constData());
        };
        if (program == QLatin1String("tessarin")) {
            TessarinWindow w;
            QWidget *host = w.showPage(page);
            QVERIFY2(host, qPrintable(page));
            use(host, host);
            shown << w.window->edtResult->text();
        } else {
            orvelle::TfmMain w;
            w.show();
            orvelle::CreateDriver();
            int index = -1;
            for (int i = 0; i < w.Pages()->Count() && index < 0; ++i)
                if (w.Pages()->GetItem(i)->objectName() == page)
                    index = i;
            QVERIFY2(index >= 0, qPrintable(page));
            orvelle::TParamPage *host = w.Pages()->GetItem(index);
            orvelle::Controller().CurrentPage = host;
            w.ShowPage(index);
            use(host, &w);
        }
        if (QTest::currentTestFailed())
            return;
        shown << errors.messages << prompts.log;
        for (const QString &text : std::as_const(shown))
            QVERIFY2(!text.contains(typed), qPrintable(text));
        if (!name.isEmpty())
            QCOMPARE(errors.messages, QStringList{tessarin::InvalidFieldMessage(name)});
    }

    // The table above holds every secret field of both programs: their windows with every page, and every
    // dialog they open.
    void everySecretFieldIsInTheTable()
    {
        QVERIFY2(!m_listed.empty(), "the table's rows were not made");
        std::set<QString> found;
        {
            TessarinWindow w;
            CollectSecrets(QStringLiteral("tessarin"), w.window.get(), found);
            CollectSecrets(QStringLiteral("tessarin"), w.exPayments.get(), found);
            CollectSecrets(QStringLiteral("tessarin"), w.exPayments2.get(), found);
            const std::unique_ptr<QWidget> dialogs[] = {
                std::make_unique<tessarin::TfmReasonCodes>(), std::make_unique<tessarin::TfmSelectFNDocumentRange>(),
                std::make_unique<tessarin::TfmDump>(), std::make_unique<tessarin::TfmAbout>()};
            for (const auto &dialog : dialogs)
                CollectSecrets(QStringLiteral("tessarin"), dialog.get(), found);
        }
        {
            orvelle::TfmMain w;
            CollectSecrets(QStringLiteral("orvelle"), &w, found);
            orvelle::TfmReasonCodes reasonCodes;
            CollectSecrets(QStringLiteral("orvelle"), &reasonCodes, found);
        }
        QCOMPARE(QStringList(found.begin(), found.end()), QStringList(m_listed.begin(), m_listed.end()));
    }

    // "Передать" failing: the answer field then holds the command that was sent, operator password and all.
    // It is kept in the secret store as the command is; no file the program writes (its settings, the
    // driver's, the register's state: anything in its configuration, data and cache folders) holds those
    // bytes.
    void failedExchangeLeavesTheCommandInNoFile()
    {
        if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") || qEnvironmentVariableIsEmpty("XDG_DATA_HOME")
            || qEnvironmentVariableIsEmpty("XDG_CACHE_HOME"))
            QSKIP("run through CTest, which gives the program folders of its own");
        tessarin::OpenParamsKey()->clear();
        auto *kept = new TKeptSecrets;
        auto previousStore = tessarin::SecretStore::SetBackend(std::unique_ptr<tessarin::TSecretBackend>(kept));
        const auto restoreStore = qScopeGuard([&previousStore] { tessarin::SecretStore::SetBackend(std::move(previousStore)); });
        const QStringList folders{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                                  QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                  QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)};
        const QString stateFile = folders.at(1) + QStringLiteral("/KORVANA/Quorin/simulated-register.json");
        QFile::remove(stateFile);
        TestEnvironment::startRegister(QStringLiteral("registered"), stateFile);
        const QString command = QStringLiteral("13 8E 3C 91 00");
        {
            TessarinWindow w;
            QWidget *page = w.showPage(QStringLiteral("fmCommand"));
            QVERIFY(page);
            Type(control<QLineEdit>(page, "edtTxData"), command);
            tessarin::Driver().injectResult(Tambrel::Method::ExchangeBytes, -1);
            click(page, "btnSend");
            QCOMPARE(control<QLineEdit>(page, "edtRxData")->text(), command);
            QVERIFY(!w.window->edtResult->text().startsWith(QLatin1String("(0)")));
        }
        tessarin::FreeDriver();
        QVERIFY(Tambrel::Sim::SimWorld::instance().saveState());
        QVERIFY(QFile::exists(stateFile));

        const QByteArray forms[] = {command.toLatin1(), QByteArrayLiteral("138E3C9100"), QByteArrayLiteral("8E 3C 91"),
                                    QByteArray::fromHex("138E3C9100")};
        int scanned = 0;
        for (const QString &folder : folders) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                const QByteArray data = file.readAll();
                ++scanned;
                for (const QByteArray &form : forms)
                    QVERIFY2(!data.toUpper().contains(form.toUpper()), qPrintable(file.fileName()));
            }
        }
        QVERIFY2(scanned >= 2, "the settings and the register's state were not written");
        // The answer is kept, as the command is: in the secret store.
        QStringList answers;
        for (auto it = kept->values.cbegin(); it != kept->values.cend(); ++it)
            if (it.key().endsWith(QLatin1String(".fmCommand.edtRxData")))
                answers << it.value();
        QCOMPARE(answers, QStringList{command});
    }
};

QTEST_MAIN(tst_SecretFields)
#include "tst_SecretFields.moc"
