// The secret store against a real keyring: a session bus of the test's own with a Secret Service on it
// (gnome-keyring-daemon, its login collection made and unlocked from a password on standard input, so no
// prompt ever shows), both started before the tests and ended after them. Home, data, config and runtime
// folders are the test's own temporary folder, so whatever the keyring or a settings file keeps lands there
// and is looked through. Where no such keyring can start, the tests say why and skip.
#include "FormKit.h"
#include "SecretStore.h"
#include "Tambrel_TLB.h"
#include "sim/SimDevice.h"
#include "sim/SimSecrets.h"
#include "untUtil.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <sys/prctl.h>

using namespace tessarin;

namespace {

const QString kSecretsName = QStringLiteral("org.freedesktop.secrets");

// A bus with no service folders: nothing is started on demand, so a keyring that is gone stays gone.
const char kBusConfig[] =
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:dir=%1</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context='default'>\n"
    "    <allow send_destination='*' eavesdrop='true'/>\n"
    "    <allow eavesdrop='true'/>\n"
    "    <allow own='*'/>\n"
    "  </policy>\n"
    "</busconfig>\n";

// The bus and the keyring daemon; both end with the test program, also when it dies.
class PrivateKeyring
{
public:
    QString skipReason;
    QTemporaryDir dir;

    bool start()
    {
        if (!dir.isValid())
            return fail(QStringLiteral("no temporary folder"));
        const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyringDaemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (busDaemon.isEmpty() || keyringDaemon.isEmpty())
            return fail(QStringLiteral("dbus-daemon or gnome-keyring-daemon is not installed"));

        for (const char *sub : {"home", "data", "config", "cache", "run", "bus"})
            QDir(dir.path()).mkpath(QLatin1String(sub));
        QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // This program's own settings (and any file a keyring library might fall back to) land here too.
        qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("run"))));
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");

        const QString config = dir.filePath(QStringLiteral("bus.conf"));
        {
            QFile f(config);
            if (!f.open(QIODevice::WriteOnly)
                || f.write(QString::fromLatin1(kBusConfig).arg(dir.filePath(QStringLiteral("bus"))).toUtf8()) < 0)
                return fail(QStringLiteral("cannot write the bus configuration"));
        }
        prepare(bus);
        bus.start(busDaemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                              QStringLiteral("--print-address=1")});
        if (!bus.waitForStarted(5000))
            return fail(QStringLiteral("dbus-daemon does not start: ") + bus.errorString());
        QDeadlineTimer deadline(10000);
        while (!bus.canReadLine() && !deadline.hasExpired() && bus.state() == QProcess::Running)
            bus.waitForReadyRead(200);
        address = QString::fromUtf8(bus.readLine()).trimmed();
        if (address.isEmpty())
            return fail(QStringLiteral("dbus-daemon gives no address: ") + QString::fromLocal8Bit(bus.readAllStandardError()));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        keyring.setProcessEnvironment(env);
        prepare(keyring);
        keyring.start(keyringDaemon, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                      QStringLiteral("--components=secrets")});
        if (!keyring.waitForStarted(5000))
            return fail(QStringLiteral("gnome-keyring-daemon does not start: ") + keyring.errorString());
        // No event loop runs yet: the password is written out, then standard input closed, here.
        keyring.write("unlock-7319");
        keyring.waitForBytesWritten(5000);
        keyring.closeWriteChannel();
        if (!waitForDefaultCollection())
            return fail(QStringLiteral("the keyring offers no unlocked default collection: ")
                        + QString::fromLocal8Bit(keyring.readAllStandardError()));
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        return true;
    }

    QString busAddress() const { return address; }

    // The Secret Service leaves the bus (the bus stays).
    void stopKeyring() { stop(keyring); }

    void stopAll()
    {
        stop(keyring);
        stop(bus);
    }

    // The files under the test's folder whose bytes hold the text, as UTF-8 or UTF-16.
    QStringList filesHolding(const QString &text) const
    {
        QStringList found;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = f.readAll();
            const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
            if (bytes.contains(text.toUtf8()) || bytes.contains(utf16))
                found << path;
        }
        return found;
    }

private:
    QProcess bus;
    QProcess keyring;
    QString address;

    bool fail(const QString &reason)
    {
        skipReason = reason;
        stopAll();
        return false;
    }

    static void prepare(QProcess &p)
    {
        p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }

    static void stop(QProcess &p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

    // The name on the bus, then the login collection made and named the default one.
    bool waitForDefaultCollection()
    {
        QDBusConnection probe = QDBusConnection::connectToBus(address, QStringLiteral("keyring-probe"));
        const auto done = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("keyring-probe")); });
        if (!probe.isConnected())
            return false;
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && keyring.state() == QProcess::Running) {
            if (probe.interface()->isServiceRegistered(kSecretsName)) {
                QDBusInterface service(kSecretsName, QStringLiteral("/org/freedesktop/secrets"),
                                       QStringLiteral("org.freedesktop.Secret.Service"), probe);
                const QDBusReply<QDBusObjectPath> alias = service.call(QStringLiteral("ReadAlias"),
                                                                       QStringLiteral("default"));
                if (alias.isValid() && alias.value().path() != QLatin1String("/"))
                    return true;
            }
            QThread::msleep(100);
        }
        return false;
    }
};

PrivateKeyring *g_keyring = nullptr;

// Ends the program when one test takes longer than a keyring call ever should (a call that waits for an
// answer that never comes): better a clear failure than a run that waits for CTest's timeout.
class Watchdog
{
public:
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex);
            quit = true;
        }
        cv.notify_all();
        if (thread.joinable())
            thread.join();
    }
    void arm(std::chrono::seconds limit)
    {
        std::lock_guard lock(mutex);
        deadline = std::chrono::steady_clock::now() + limit;
        armed = true;
        if (!thread.joinable())
            thread = std::thread([this] { run(); });
        cv.notify_all();
    }
    void disarm()
    {
        std::lock_guard lock(mutex);
        armed = false;
        cv.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable cv;
    std::thread thread;
    std::chrono::steady_clock::time_point deadline;
    bool armed = false;
    bool quit = false;

    void run()
    {
        std::unique_lock lock(mutex);
        while (!quit) {
            if (!armed) {
                cv.wait(lock);
                continue;
            }
            if (cv.wait_until(lock, deadline) == std::cv_status::timeout && armed && !quit) {
                std::fputs("FAIL: a keyring call did not finish in time\n", stderr);
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }
};

const QString kPort = QStringLiteral("fmKeyring.edtPortPassword");
const QString kAdmin = QStringLiteral("fmKeyring.edtAdminPassword");

} // namespace

class tst_SecretStore : public QObject
{
    Q_OBJECT

    Watchdog watchdog;

    // The store as the programs get it: a new default backend (the keyring when a session bus is there).
    static void freshDefaultBackend() { SecretStore::SetBackend(nullptr); }

private Q_SLOTS:
    void initTestCase()
    {
#ifndef TESSARIN_HAVE_KEYCHAIN
        QSKIP("built without the keyring library");
#endif
        if (!g_keyring->skipReason.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no Secret Service to test against: ") + g_keyring->skipReason));
        SecretStore::SetService(QStringLiteral("TessarinKeyringTest"));
    }

    void init() { watchdog.arm(std::chrono::seconds(20)); }
    void cleanup() { watchdog.disarm(); }

    // Each password is kept under its own name and read back by a store made afresh, so it lives in the
    // keyring and not in the store object; a password written again replaces the old one.
    void passwordsAreKeptInTheKeyring()
    {
        freshDefaultBackend();
        QVERIFY(SecretStore::Write(kPort, QStringLiteral("port-5521")));
        QVERIFY(SecretStore::Write(kAdmin, QStringLiteral("admin-8830")));
        freshDefaultBackend();
        QCOMPARE(SecretStore::Read(kPort), QStringLiteral("port-5521"));
        QCOMPARE(SecretStore::Read(kAdmin), QStringLiteral("admin-8830"));

        QVERIFY(SecretStore::Write(kPort, QStringLiteral("port-6642")));
        freshDefaultBackend();
        QCOMPARE(SecretStore::Read(kPort), QStringLiteral("port-6642"));
        QCOMPARE(SecretStore::Read(kAdmin), QStringLiteral("admin-8830"));
    }

    // Each program files its secrets under its own service name (the application's name unless one is set):
    // one program does not read the other's.
    void eachServiceKeepsItsOwnPasswords()
    {
        const auto restore = qScopeGuard([] { SecretStore::SetService(QStringLiteral("TessarinKeyringTest")); });
        freshDefaultBackend();
        SecretStore::SetService(QString());
        QCOMPARE(SecretStore::Service(), QCoreApplication::applicationName());
        QVERIFY(SecretStore::Write(kPort, QStringLiteral("app-1207")));
        SecretStore::SetService(QStringLiteral("OrvelleKeyringTest"));
        QCOMPARE(SecretStore::Service(), QStringLiteral("OrvelleKeyringTest"));
        QCOMPARE(SecretStore::Read(kPort), std::nullopt);
        QVERIFY(SecretStore::Write(kPort, QStringLiteral("orvelle-3391")));
        SecretStore::SetService(QString());
        QCOMPARE(SecretStore::Read(kPort), QStringLiteral("app-1207"));
        QVERIFY(SecretStore::Remove(kPort));
    }

    // A password that is not there reads as none, not as an empty one; removing it twice is no error.
    void aMissingPasswordReadsAsNone()
    {
        freshDefaultBackend();
        QVERIFY(SecretStore::Write(kAdmin, QStringLiteral("admin-9941")));
        QVERIFY(SecretStore::Remove(kAdmin));
        QCOMPARE(SecretStore::Read(kAdmin), std::nullopt);
        QVERIFY(SecretStore::Remove(kAdmin));
        QCOMPARE(SecretStore::Read(QStringLiteral("fmKeyring.edtNeverStored")), std::nullopt);
        QCOMPARE(SecretStore::Read(kPort), QStringLiteral("port-6642"));
    }

    // A form's password field goes to the keyring: the settings file and every other file keep no clear
    // copy of it, and the field gets it back at the next start.
    void aPasswordFieldIsKeptInTheKeyringAndNoFile()
    {
        freshDefaultBackend();
        const QString ini = g_keyring->dir.filePath(QStringLiteral("config/form.ini"));
        auto make = [](QWidget &root) {
            root.setObjectName(QStringLiteral("fmKeyring"));
            return kit::SecretEdit(&root, "edtLoginPassword");
        };
        {
            QWidget root;
            make(root)->setText(QStringLiteral("login-2718"));
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(QStringLiteral("fmKeyring.other"), 1);
            SaveControlParams(QStringLiteral("fmKeyring"), &root, settings);
        }
        QVERIFY(QFile::exists(ini));
        QCOMPARE(g_keyring->filesHolding(QStringLiteral("login-2718")), QStringList());
        freshDefaultBackend();
        {
            QWidget root;
            QLineEdit *edit = make(root);
            QSettings settings(ini, QSettings::IniFormat);
            LoadControlParams(QStringLiteral("fmKeyring"), &root, settings);
            QCOMPARE(edit->text(), QStringLiteral("login-2718"));
        }
    }

    // The simulated register's password written by a command: its state's writer leaves it to the
    // application's thread, which files it in the keyring under the register's own service; no file holds it,
    // and the next start of either program (another service of its own) reads it back.
    void theSimulatedRegistersPasswordIsKeptInTheKeyring()
    {
        const auto restore = qScopeGuard([] {
            SecretStore::SetService(QStringLiteral("TessarinKeyringTest"));
            Tambrel::Sim::SimWorld::instance().reset();
        });
        freshDefaultBackend();
        SecretStore::KeepSimulatedRegisterSecrets();
        const QString service = QString::fromLatin1(SecretStore::kSimulatedRegisterService);
        const QString key = Tambrel::Sim::secretKey(2, 7, 1);
        const QString state = g_keyring->dir.filePath(QStringLiteral("register.json"));
        Tambrel::Sim::SimWorld &world = Tambrel::Sim::SimWorld::instance();
        world.start({{}, {}, state});
        {
            Tambrel::TQuorin drv(Tambrel::TQuorin::simulatorClassId());
            drv.setPassword(30);
            drv.setTableNumber(2);
            drv.setRowNumber(7);
            drv.setFieldNumber(1);
            drv.setValueOfFieldInteger(97002071);
            QCOMPARE(drv.WriteTable(), 0);
            QTRY_COMPARE(SecretStore::Backend().ReadShared(service, key), QStringLiteral("97002071"));
        }
        QVERIFY(QFile::exists(state));
        QCOMPARE(g_keyring->filesHolding(QStringLiteral("97002071")), QStringList());
        SecretStore::SetService(QStringLiteral("OrvelleKeyringTest"));
        freshDefaultBackend();
        world.start({{}, {}, state});
        QCOMPARE(world.defaultDevice()->tableValue(2, 7, 1), QVariant(qlonglong(97002071)));
        // Set back to its default: the keyring holds it no more.
        world.defaultDevice()->setTableValue(2, 7, 1, QVariant(qlonglong(7)));
        QVERIFY(world.saveState());
        QCOMPARE(SecretStore::Backend().ReadShared(service, key), std::nullopt);
    }

    // On a desktop whose keyring is KWallet and none runs (the keyring library then takes no Secret Service),
    // a password is not kept rather than written to a plain file. The library picks its keyring once per
    // program, so a second run of this program writes it (see main).
    void aDesktopWithoutItsKeyringGetsNoPlainFile()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        env.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("4"));
        env.insert(QStringLiteral("SECRETSTORE_TEST_WRITE"), QStringLiteral("kwallet-4402"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(15000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("not stored"));
        QCOMPARE(g_keyring->filesHolding(QStringLiteral("kwallet-4402")), QStringList());
    }

    // With the keyring gone from the bus, a write fails and falls back to no file, and a stored password
    // reads as none (unknown), not as an empty one. Runs last: it ends the keyring.
    void withTheKeyringGoneNothingIsKeptAnywhere()
    {
        g_keyring->stopKeyring();
        freshDefaultBackend();
        QVERIFY(!SecretStore::Write(kAdmin, QStringLiteral("admin-3167")));
        QCOMPARE(SecretStore::Read(kPort), std::nullopt);
        QCOMPARE(g_keyring->filesHolding(QStringLiteral("admin-3167")), QStringList());
    }
};

int main(int argc, char **argv)
{
    // The second run (see aDesktopWithoutItsKeyringGetsNoPlainFile): one write through the default store.
    if (const QByteArray value = qgetenv("SECRETSTORE_TEST_WRITE"); !value.isEmpty()) {
        QCoreApplication app(argc, argv);
        SecretStore::SetService(QStringLiteral("TessarinKeyringTest"));
        const bool stored = SecretStore::Write(kAdmin, QString::fromUtf8(value));
        std::puts(stored ? "stored" : "not stored");
        return 0;
    }
    // The application first (it opens no bus), then the keyring; the session bus is set for the store only
    // once its keyring is ready.
    QApplication app(argc, argv);
    PrivateKeyring keyring;
    g_keyring = &keyring;
    if (!keyring.start())
        std::fprintf(stderr, "%s\n", qPrintable(keyring.skipReason));
    tst_SecretStore test;
    const int rc = QTest::qExec(&test, argc, argv);
    SecretStore::SetBackend(nullptr);
    keyring.stopAll();
    return rc;
}

#include "tst_SecretStore.moc"
