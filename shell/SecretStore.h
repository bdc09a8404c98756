#pragma once
// Where passwords and keys are kept between runs: never in the settings file or a log, but in the system
// keyring (the desktop's secret service) when one runs. Where none runs, a secret is simply not kept: the
// field starts empty at the next start. Tests install the in-memory backend.

#include <QString>

#include <memory>
#include <optional>

namespace tessarin {

class TSecretBackend
{
public:
    virtual ~TSecretBackend() = default;
    // The stored secret; std::nullopt when there is none (or the keyring cannot be reached).
    virtual std::optional<QString> Read(const QString &key) = 0;
    // False when the secret could not be stored.
    virtual bool Write(const QString &key, const QString &value) = 0;
    virtual bool Remove(const QString &key) = 0;
    // The same under a service named here rather than the program's (a secret both programs share); a
    // backend that keeps no services apart keeps these with the others.
    virtual std::optional<QString> ReadShared(const QString &service, const QString &key);
    virtual bool WriteShared(const QString &service, const QString &key, const QString &value);
    virtual bool RemoveShared(const QString &service, const QString &key);
};

namespace SecretStore {

// The service name the secrets are filed under in the keyring ("Tessarin", "Orvelle").
void SetService(const QString &service);
QString Service();

std::optional<QString> Read(const QString &key);
bool Write(const QString &key, const QString &value);
bool Remove(const QString &key);

// The backend in use; by default the system keyring when the program is built with it and a session bus
// is there to reach it, else none (nothing is kept).
TSecretBackend &Backend();
// Replaces the backend (tests: MemoryBackend()); returns the previous one.
std::unique_ptr<TSecretBackend> SetBackend(std::unique_ptr<TSecretBackend> backend);
std::unique_ptr<TSecretBackend> MemoryBackend();
std::unique_ptr<TSecretBackend> NoBackend();

// The simulated register's passwords (its tables' secret fields) are kept in this store too, under a
// service of their own (kSimulatedRegisterService): both programs use the one register and its state file.
// A program calls this once at its start, before its first driver object.
inline constexpr char kSimulatedRegisterService[] = "Quorin";
void KeepSimulatedRegisterSecrets();

} // namespace SecretStore
} // namespace tessarin
