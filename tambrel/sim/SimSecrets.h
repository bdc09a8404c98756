#pragma once
// The passwords of the simulated register (the table fields marked secret) between runs: never in its state
// file, but in the program's secret store, one key a cell ("simulated-register/table/<t>/<row>/<field>"),
// for the cells written over the model's defaults; a cell back at its default has no key. Where the program
// gave no store, or its store keeps nothing, they are not kept: the register starts with its defaults there.
//
// The store is asked on the application's thread only (a desktop keyring answers its jobs there): a caller
// on that thread (or in a program with no application object) runs the store's calls at once; the state's
// writer, on a thread of its own, only leaves what the store is to hold and goes on, and the application's
// thread takes it up at its next turn, so no write of the state waits for the store.

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace Tambrel::Sim {

class SimDevice;

// How a program's secret store is reached; set once at its start, before its first driver object.
struct SecretStoreAccess
{
    std::function<std::optional<QString>(const QString &key)> read; // nullopt: none kept (or no store)
    std::function<bool(const QString &key, const QString &value)> write; // false: not kept
    std::function<bool(const QString &key)> remove;
};
void setSecretStore(SecretStoreAccess access);

QString secretKey(int table, int row, int field);
// The secret cells of the register that differ from the model's defaults, by key (their values as text);
// the register's lock held.
using SecretCells = std::map<QString, QString>;
SecretCells secretCells(const SimDevice &device);

// What the store holds of one register at a time.
class SecretKeeping
{
public:
    // A register started: what the store holds of its cells is read; with take, the cells are set on it (but
    // those its state file held: a password an earlier version kept in the file is the newer).
    void attach(const std::shared_ptr<SimDevice> &device, bool take);
    // No register kept: the store is left as it is.
    void detach();
    // The register's secret cells now (the register attached): the store is to hold these and no others.
    void want(const SimDevice &device, SecretCells cells);
    // Runs what the store is to do now when on the application's thread; else asks that thread to.
    void follow();

private:
    void run();

    std::mutex m_mutex;
    std::weak_ptr<SimDevice> m_device;
    quint64 m_generation = 0;               // one an attach
    bool m_read = false;                    // the store is to be read for the register attached
    bool m_take = false;
    std::optional<SecretCells> m_wanted;
    bool m_running = false;
    bool m_posted = false;
    // The runner's own: what the store holds of the register as far as it knows, and the cells it was last
    // asked to hold.
    SecretCells m_held;
    std::optional<SecretCells> m_lastWanted;
};

} // namespace Tambrel::Sim
