/*
 * Passes every secret's read, write and removal to one process-wide backend, built lazily on first
 * use: the system keyring through QtKeychain when built with it (away from Windows and macOS only
 * if a session bus is there), else one that keeps nothing; tests put in an in-memory one. One
 * mutex guards the backend pointer and the service name, but only while they are fetched; the
 * backend's calls run outside it. The base class's shared methods drop the service, so the memory
 * and empty backends keep shared secrets with the others. KeepSimulatedRegisterSecrets gives
 * Tambrel::Sim callbacks that look the backend up at each call.
 */
#include "SecretStore.h"

#include "sim/SimSecrets.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#ifdef TESSARIN_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace tessarin {

// The service is ignored, so a shared key and a program key with the same name are the same entry
// here.
std::optional<QString> TSecretBackend::ReadShared(const QString &, const QString &key)
{
    return Read(key);
}

bool TSecretBackend::WriteShared(const QString &, const QString &key, const QString &value)
{
    return Write(key, value);
}

bool TSecretBackend::RemoveShared(const QString &, const QString &key)
{
    return Remove(key);
}

namespace {

class TMemoryBackend : public TSecretBackend
{
public:
    std::optional<QString> Read(const QString &key) override
    {
        QMutexLocker locker(&FLock);
        // constFind tells a missing key (nullopt) apart from a stored empty string.
        const auto it = FValues.constFind(key);
        if (it == FValues.constEnd())
            return std::nullopt;
        return *it;
    }
    bool Write(const QString &key, const QString &value) override
    {
        QMutexLocker locker(&FLock);
        FValues.insert(key, value);
        return true;
    }
    bool Remove(const QString &key) override
    {
        QMutexLocker locker(&FLock);
        // Removing a key that is not there still reports success.
        FValues.remove(key);
        return true;
    }

private:
    QMutex FLock;
    QHash<QString, QString> FValues;
};

class TNoBackend : public TSecretBackend
{
public:
    std::optional<QString> Read(const QString &) override { return std::nullopt; }
    // Write fails so the caller knows nothing was kept; Remove succeeds, as there is never
    // anything to remove.
    bool Write(const QString &, const QString &) override { return false; }
    bool Remove(const QString &) override { return true; }
};

#ifdef TESSARIN_HAVE_KEYCHAIN
// The system keyring. Its jobs answer asynchronously; each call waits for its job in a local event loop
// that takes no user input. Never with the library's insecure fallback (a plain settings file).
class TKeychainBackend : public TSecretBackend
{
public:
    // Service() is asked at each call, so a SetService made after the backend was built still
    // applies.
    std::optional<QString> Read(const QString &key) override { return ReadShared(SecretStore::Service(), key); }
    bool Write(const QString &key, const QString &value) override
    {
        return WriteShared(SecretStore::Service(), key, value);
    }
    bool Remove(const QString &key) override { return RemoveShared(SecretStore::Service(), key); }
    std::optional<QString> ReadShared(const QString &service, const QString &key) override
    {
        QKeychain::ReadPasswordJob job(service);
        if (!Run(job, key))
            return std::nullopt;
        return job.textData();
    }
    bool WriteShared(const QString &service, const QString &key, const QString &value) override
    {
        QKeychain::WritePasswordJob job(service);
        job.setTextData(value);
        return Run(job, key);
    }
    bool RemoveShared(const QString &service, const QString &key) override
    {
        QKeychain::DeletePasswordJob job(service);
        // An entry that was never there counts as removed, as in the memory backend.
        return Run(job, key) || job.error() == QKeychain::EntryNotFound;
    }

private:
    // Runs the job on the key; the job lives on the caller's stack.
    static bool Run(QKeychain::Job &job, const QString &key)
    {
        // The job is on the stack, so the library must not delete it after it finishes.
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        job.setKey(key);
        QEventLoop loop;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        job.start();
        // User input is held back while the loop waits, so no click starts other work mid-call;
        // other events, timers included, still run.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return job.error() == QKeychain::NoError;
    }
};
#endif

std::unique_ptr<TSecretBackend> DefaultBackend()
{
#ifdef TESSARIN_HAVE_KEYCHAIN
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return std::make_unique<TKeychainBackend>();
#else
    // The keyring is reached over the session bus; without one there is none to ask.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return std::make_unique<TKeychainBackend>();
#endif
#endif
    // Also the result of every build without the keychain.
    return std::make_unique<TNoBackend>();
}

QMutex g_lock;
std::unique_ptr<TSecretBackend> g_backend;
QString g_service;

} // namespace

namespace SecretStore {

void SetService(const QString &service)
{
    QMutexLocker locker(&g_lock);
    g_service = service;
}

QString Service()
{
    QMutexLocker locker(&g_lock);
    if (!g_service.isEmpty())
        return g_service;
    const QString app = QCoreApplication::applicationName();
    // Order: the service set, else the application's name, else "Tessarin".
    return app.isEmpty() ? QStringLiteral("Tessarin") : app;
}

TSecretBackend &Backend()
{
    QMutexLocker locker(&g_lock);
    // The reference returned stays good only while this backend is installed; SetBackend hands the
    // old one to its caller, and dropping it ends it.
    if (!g_backend)
        g_backend = DefaultBackend();
    return *g_backend;
}

std::unique_ptr<TSecretBackend> SetBackend(std::unique_ptr<TSecretBackend> backend)
{
    QMutexLocker locker(&g_lock);
    std::swap(g_backend, backend);
    // The previous backend, null when Backend() was never called.
    return backend;
}

std::unique_ptr<TSecretBackend> MemoryBackend()
{
    return std::make_unique<TMemoryBackend>();
}

std::unique_ptr<TSecretBackend> NoBackend()
{
    return std::make_unique<TNoBackend>();
}

std::optional<QString> Read(const QString &key)
{
    return Backend().Read(key);
}

bool Write(const QString &key, const QString &value)
{
    return Backend().Write(key, value);
}

bool Remove(const QString &key)
{
    return Backend().Remove(key);
}

void KeepSimulatedRegisterSecrets()
{
    // Called on the application's thread only (Tambrel::Sim::SecretKeeping), as the keyring's jobs need.
    const QString service = QString::fromLatin1(kSimulatedRegisterService);
    // The callbacks keep only the service name and call Backend() each time, so a backend set
    // later is the one they use.
    Tambrel::Sim::setSecretStore({
        [service](const QString &key) { return Backend().ReadShared(service, key); },
        [service](const QString &key, const QString &value) { return Backend().WriteShared(service, key, value); },
        [service](const QString &key) { return Backend().RemoveShared(service, key); },
    });
}

} // namespace SecretStore
} // namespace tessarin
