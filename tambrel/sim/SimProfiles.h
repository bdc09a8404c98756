#pragma once
// Profiles: the states a program's simulated register can start from, by name. Each holds an identity that
// passes the programs' own checks (the INNs' check digits, the registration number's check value over the
// number, the INN and the serial number).

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <span>

namespace Tambrel::Sim {

class SimDevice;

struct ProfileInfo
{
    const char *name;  // as TAMBREL_SIM_PROFILE and the component's settings name it
    const char *title; // as the properties dialog shows it (translated in the context "Tambrel::Profiles")
};

// A register just out of the factory: no serial number written yet, its storage set up for a first
// registration, no session.
inline constexpr char kFactoryNew[] = "factory-new";
// A registered register with three days of sessions, receipts and their documents, all sent to the OFD.
inline constexpr char kRegistered[] = "registered";
// The registered register after its storage's fiscal mode was closed (the storage is to be replaced).
inline constexpr char kFiscalClosed[] = "fiscal-closed";
// The same register with a new, empty storage installed in place of the closed one, for a re-registration.
inline constexpr char kNewStorage[] = "new-storage";
// The profile of a register for which no program named one.
inline constexpr const char *kDefaultProfile = kRegistered;

std::span<const ProfileInfo> profiles();
const ProfileInfo *findProfile(const QString &name);
// The profile's title in the interface's language.
QString profileTitle(const ProfileInfo &profile);
// The names of all profiles, for messages: "factory-new, registered, ...".
QString profileNames();

// A register in the state of the profile (nullptr for a name that is no profile). `error` receives the
// first command of the profile's history the register refused (none: empty).
std::shared_ptr<SimDevice> makeProfileDevice(const QString &name, QString *error = nullptr);

// The identity of the profiles' register once registered; the serial number a factory-new register gets
// written is the newcomer's to choose (the README proposes one).
struct ProfileIdentity
{
    QString serialNumber;
    QString inn;
    QString registrationNumber;
    QString ofdINN;
    QString fnSerial;    // the storage it was registered with
    QString newFnSerial; // the storage of the profile "new-storage"
};
const ProfileIdentity &profileIdentity();

} // namespace Tambrel::Sim
