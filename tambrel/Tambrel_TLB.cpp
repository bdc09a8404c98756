/*
 * The component's vocabulary, its creation and its entry points. The property and method tables
 * are built from QuorinVocabulary.def. TQuorin checks the class id and any creation failure that
 * has been set, then loads the kept settings over the defaults. Each host access takes the
 * object's access gate and then its recursive mutex before it reaches QuorinPrivate. A host first
 * writes the properties a method needs: each write waits in pendingWrites until the next
 * QuorinPrivate::call. That call frames the command bytes, applies injected result codes, runs the
 * simulator handler under the register's mutex, fills the result and exchange properties, and
 * appends one journal entry holding those writes and the calling thread.
 */
#include "Tambrel_TLB.h"
#include "DriverText.h"

#include "AnsiText.h"
#include "QuorinPrivate.h"
#include "JournalThreads.h"
#include "sim/SimAnnounce.h"
#include "sim/SimHandlers.h"

#include <QHash>
#include <mutex>
#include <QSettings>
#include <QThread>

namespace Tambrel {

// ---------------------------------------------------------------------------------------------------------
// Vocabulary tables

namespace {

// The component is built with the programs and carries their version (an empty part counts as 0).
constexpr int kComponentVersion[4] = {TESSARIN_VERSION_MAJOR + 0, TESSARIN_VERSION_MINOR + 0,
                                      TESSARIN_VERSION_RELEASE + 0, TESSARIN_VERSION_BUILD + 0};

QString componentVersionText()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(kComponentVersion[0])
        .arg(kComponentVersion[1])
        .arg(kComponentVersion[2])
        .arg(kComponentVersion[3]);
}

// Built once on first use, as a function-local static. propertyInfo indexes this array by the Prop
// value, so slot i must hold the i-th property of the .def file, and the Prop enum must list the
// properties in that same order.
const std::array<PropertyInfo, PropertyCount> &propertyTable()
{
    static const std::array<PropertyInfo, PropertyCount> table = [] {
        std::array<PropertyInfo, PropertyCount> t{};
        int i = 0;
// Each default is coerced to its property's type here, once, so resetToDefaults copies values that
// already have the right type.
#define QUORIN_PROPERTY(Name, Type, Acc, Default)                                                          \
    t[i] = PropertyInfo{Prop::Name, #Name, PropType::Type, Access::Acc,                                   \
                        coerce(PropType::Type, QVariant(Default))};                                        \
    ++i;
// Method entries expand to nothing here, so only properties advance i.
#define QUORIN_METHOD(Name)
#include "QuorinVocabulary.def"
#undef QUORIN_PROPERTY
#undef QUORIN_METHOD
        return t;
    }();
    return table;
}

// Same scheme as propertyTable: only the method entries of the .def file fill slots, in file
// order, and methodName relies on that order matching the Method enum.
const std::array<MethodInfo, MethodCount> &methodTable()
{
    static const std::array<MethodInfo, MethodCount> table = [] {
        std::array<MethodInfo, MethodCount> t{};
        int i = 0;
#define QUORIN_PROPERTY(Name, Type, Acc, Default)
#define QUORIN_METHOD(Name)                                                                                \
    t[i] = MethodInfo{Method::Name, #Name};                                                                \
    ++i;
#include "QuorinVocabulary.def"
#undef QUORIN_PROPERTY
#undef QUORIN_METHOD
        return t;
    }();
    return table;
}

// Maps each entry's name to its id. Lookup is case-sensitive, and if two entries share a name,
// QHash::insert keeps the later one.
template<typename Table>
auto nameIndex(const Table &table)
{
    QHash<QString, decltype(table[0].id)> h;
    for (const auto &e : table)
        h.insert(QString::fromLatin1(e.name), e.id);
    return h;
}

} // namespace

std::span<const PropertyInfo> properties() { return propertyTable(); }
std::span<const MethodInfo> methods() { return methodTable(); }
// No range check: p must be a real Prop value below PropertyCount.
const PropertyInfo &propertyInfo(Prop p) { return propertyTable()[size_t(p)]; }
const char *methodName(Method m) { return methodTable()[size_t(m)].name; }

std::optional<Prop> findProperty(const QString &name)
{
    // The index is built on the first lookup and then reused. A name that is not in it gives
    // nullopt rather than a default property.
    static const auto index = nameIndex(propertyTable());
    auto it = index.find(name);
    if (it == index.end())
        return std::nullopt;
    return *it;
}

std::optional<Method> findMethod(const QString &name)
{
    static const auto index = nameIndex(methodTable());
    auto it = index.find(name);
    if (it == index.end())
        return std::nullopt;
    return *it;
}

const char *typeName(PropType t)
{
    switch (t) {
    case PropType::Int: return "int";
    case PropType::Bool: return "bool";
    case PropType::Currency: return "currency";
    case PropType::Double: return "double";
    case PropType::DateTime: return "datetime";
    case PropType::String: return "string";
    case PropType::Variant: return "variant";
    }
    return "";
}

// Gives a value the stored type of its property. An invalid QVariant becomes 0, false, 0.0 or an
// empty string for the plain types.
QVariant coerce(PropType type, const QVariant &value)
{
    switch (type) {
    case PropType::Int:
        return QVariant(value.isValid() ? value.toInt() : 0);
    case PropType::Bool:
        return QVariant(value.isValid() ? value.toBool() : false);
    case PropType::Currency:
        // A value that is already a Currency passes through untouched; any other value goes
        // through a double.
        if (value.metaType() == QMetaType::fromType<Currency>())
            return value;
        return QVariant::fromValue(Currency::fromDouble(value.isValid() ? value.toDouble() : 0.0));
    case PropType::Double:
        return QVariant(value.isValid() ? value.toDouble() : 0.0);
    case PropType::DateTime:
        // A date alone becomes midnight of that day.
        if (value.metaType() == QMetaType::fromType<QDate>())
            return QVariant(value.toDate().startOfDay());
        // A time alone is placed on the fixed base day written here, so only its time of day
        // carries meaning.
        if (value.metaType() == QMetaType::fromType<QTime>())
            return QVariant(QDateTime(QDate(1899, 12, 30), value.toTime()));
        // Anything else goes through toDateTime; an invalid value gives an invalid QDateTime.
        return QVariant(value.toDateTime());
    case PropType::String:
        return QVariant(value.isValid() ? value.toString() : QString());
    case PropType::Variant:
        return value;
    }
    return value;
}

ComponentError::ComponentError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

// Searches from the newest write back, so a property written twice in one entry yields its second
// value. A name that was never written gives an invalid QVariant.
QVariant JournalEntry::written(const QString &property) const
{
    for (auto it = writes.crbegin(); it != writes.crend(); ++it)
        if (it->first == property)
            return it->second;
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Class registration and creation

namespace {

// The only class id the constructor accepts, compared without regard to case.
const QString kSimulatorClassId = QStringLiteral("{6C1E2A47-3B5D-4F80-9A12-7D4E5C3B2A19}");

// Guards g_creationFailure, since objects may be created on one thread while a test sets the
// failure on another.
std::mutex g_creationMutex;
std::optional<QString> g_creationFailure;

// Opens the same settings scope as the connection settings, so ClassId sits beside the Connection
// group.
QSettings componentSettings()
{
    return QSettings(QStringLiteral("KORVANA"), QStringLiteral("Quorin"));
}

} // namespace

QString TQuorin::simulatorClassId() { return kSimulatorClassId; }

// The environment variable wins over the stored ClassId, which wins over the simulator id. Any
// other id makes the default constructor throw.
QString TQuorin::classId()
{
    const QByteArray env = qgetenv("TAMBREL_CLSID");
    if (!env.isEmpty())
        return QString::fromUtf8(env);
    const QString stored = componentSettings().value(QStringLiteral("ClassId")).toString();
    return stored.isEmpty() ? kSimulatorClassId : stored;
}

// Passing nullopt lets creation succeed again; a message makes every later construction throw it.
void TQuorin::setCreationFailure(const std::optional<QString> &message)
{
    std::lock_guard lock(g_creationMutex);
    g_creationFailure = message;
}

TQuorin::TQuorin() : TQuorin(classId()) {}

// The set failure is checked first, then the class id; either one throws before d exists. Only
// after that are the defaults set and the kept connection settings loaded over them, so a kept
// value replaces its default.
TQuorin::TQuorin(const QString &classIdentifier)
{
    {
        std::lock_guard lock(g_creationMutex);
        if (g_creationFailure)
            throw ComponentError(*g_creationFailure);
    }
    if (classIdentifier.compare(kSimulatorClassId, Qt::CaseInsensitive) != 0)
        throw ComponentError(driverText(QT_TRANSLATE_NOOP("Tambrel", "Класс не зарегистрирован")));
    // The first driver object of a program finds the program's register: started from its profile or from
    // the state the last run left.
    Sim::SimWorld::instance().startOnce();
    d = std::make_unique<QuorinPrivate>();
    d->resetToDefaults();
    loadSettings();
    Sim::startAnnouncing(); // the simulated registers make themselves heard on the network
}

namespace Sim {
void releasePortLocks(const QuorinPrivate *owner); // SimConnection.cpp
} // namespace Sim

// Frees the port locks this object holds, then lets the simulated world keep its pending state.
TQuorin::~TQuorin()
{
    if (d)
        Sim::releasePortLocks(d.get());
    // A driver object freed: what its commands changed and is not written yet is kept for the next run
    // (when the program keeps one).
    Sim::SimWorld::instance().keepState();
}

// ---------------------------------------------------------------------------------------------------------
// Settings kept between runs: the connection settings of the driver (QuorinProperties.cpp)

namespace Sim {
void loadConnectionSettings(QuorinPrivate &q);
void saveConnectionSettings(const QuorinPrivate &q);
} // namespace Sim

// Runs under the object's mutex. Values are placed with store, so loading leaves the journal and
// pendingWrites untouched.
void TQuorin::loadSettings()
{
    std::lock_guard lock(d->mutex);
    Sim::loadConnectionSettings(*d);
}

void TQuorin::saveSettings() const
{
    std::lock_guard lock(d->mutex);
    Sim::saveConnectionSettings(*d);
}

// ---------------------------------------------------------------------------------------------------------
// Properties and methods

namespace {

// Holds an object's access gate (when it has one) for one access.
class GateHold
{
public:
    // Pairs enter with leave for the length of one access. A null gate makes it do nothing.
    explicit GateHold(AccessGate *gate) : m_gate(gate)
    {
        if (m_gate)
            m_gate->enter();
    }
    ~GateHold()
    {
        if (m_gate)
            m_gate->leave();
    }
    GateHold(const GateHold &) = delete;
    GateHold &operator=(const GateHold &) = delete;

private:
    AccessGate *m_gate;
};

// Tells the gate (when there is one) of one method call.
class CallHold
{
public:
    // Pairs callStarted with callEnded around one method call, including a Connect or Disconnect
    // set off by writing Connected.
    explicit CallHold(AccessGate *gate) : m_gate(gate)
    {
        if (m_gate)
            m_gate->callStarted();
    }
    ~CallHold()
    {
        if (m_gate)
            m_gate->callEnded();
    }
    CallHold(const CallHold &) = delete;
    CallHold &operator=(const CallHold &) = delete;

private:
    AccessGate *m_gate;
};

} // namespace

void TQuorin::setAccessGate(AccessGate *gate)
{
    d->gate.store(gate);
}

// The gate is entered before the mutex is locked, as in every entry point here. A read is never
// journaled.
QVariant TQuorin::property(Prop p) const
{
    GateHold gate(d->gate.load());
    std::lock_guard lock(d->mutex);
    // This status is polled at the moment of reading, so the value returned is up to date rather
    // than the one the last call left.
    if (p == Prop::UpdateFirmwareStatus)
        Sim::pollFirmwareUpdate(*d);
    return d->value(p);
}

void TQuorin::setProperty(Prop p, const QVariant &value)
{
    GateHold gate(d->gate.load());
    std::lock_guard lock(d->mutex);
    // The write joins pendingWrites, so it lands in the journal entry of the next call, or of the
    // Connect/Disconnect started just below.
    d->write(p, value);
    if (p == Prop::Connected) {
        // Writing Connected opens or closes the connection, as Connect and Disconnect do.
        const bool wanted = d->value(p).toBool();
        // A method runs only when the wanted state differs from whether a device is held; writing
        // true while already connected calls nothing.
        if (wanted != bool(d->device)) {
            CallHold call(d->gate.load());
            d->call(wanted ? Method::Connect : Method::Disconnect);
        }
        // Connected ends up showing whether a device is really held: if Connect fails, the
        // property reads false again even though true was written.
        d->store(Prop::Connected, bool(d->device));
    }
}

int TQuorin::call(Method m)
{
    // The gate is read once, so enter/leave and callStarted/callEnded all reach the same gate even
    // if setAccessGate changes it during the call.
    AccessGate *const host = d->gate.load();
    GateHold gate(host);
    CallHold call(host);
    std::lock_guard lock(d->mutex);
    return d->call(m);
}

QList<JournalEntry> TQuorin::journal() const
{
    std::lock_guard lock(d->mutex);
    return d->journal;
}

// Also drops the writes made since the last call, so the next entry holds only writes made after
// this point.
void TQuorin::clearJournal()
{
    std::lock_guard lock(d->mutex);
    d->journal.clear();
    d->journalThreads.clear();
    d->pendingWrites.clear();
}

QList<std::pair<JournalEntry, Qt::HANDLE>> journalWithThreads(const TQuorin &quorin)
{
    // journal and journalThreads grow and shrink together, so index i of one matches index i of
    // the other.
    const QuorinPrivate &d = QuorinPrivate::of(quorin);
    std::lock_guard lock(d.mutex);
    QList<std::pair<JournalEntry, Qt::HANDLE>> calls;
    for (qsizetype i = 0; i < d.journal.size(); ++i)
        calls.append({d.journal.at(i), d.journalThreads.value(i)});
    return calls;
}

void TQuorin::injectResult(Method m, int code, int times)
{
    std::lock_guard lock(d->mutex);
    auto &f = d->faults[int(m)];
    // A negative count sets a permanent code, replacing any earlier one. The queued codes still
    // come first, and a count of 0 adds nothing.
    if (times < 0) {
        f.always = true;
        f.alwaysCode = code;
    } else {
        for (int i = 0; i < times; ++i)
            f.sequence.append(code);
    }
}

void TQuorin::injectSequence(Method m, const QList<int> &codes)
{
    std::lock_guard lock(d->mutex);
    // Appended behind the codes already queued for the method, without replacing them.
    d->faults[int(m)].sequence.append(codes);
}

void TQuorin::clearFaults()
{
    std::lock_guard lock(d->mutex);
    d->faults.clear();
}

// ---------------------------------------------------------------------------------------------------------
// QuorinPrivate

void QuorinPrivate::store(Prop p, const QVariant &v)
{
    // Every stored value is coerced to its property's type first, so values[] holds only typed
    // values.
    values[size_t(p)] = coerce(propertyInfo(p).type, v);
    // BarCode and BarcodeHex are one datum: the text, and its bytes as hex (a hex text that is no bytes
    // leaves no code).
    if (p == Prop::BarCode) {
        // The barcode text is turned into its ANSI bytes and written out as hex.
        values[size_t(Prop::BarcodeHex)] = bytesToHexText(textToAnsi(values[size_t(p)].toString()));
    } else if (p == Prop::BarcodeHex) {
        const std::optional<QByteArray> bytes = hexTextToBytes(values[size_t(p)].toString());
        // A hex text that does not parse to bytes leaves BarCode empty.
        values[size_t(Prop::BarCode)] = bytes ? ansiToText(*bytes) : QString();
    }
}

void QuorinPrivate::write(Prop p, const QVariant &v)
{
    const PropertyInfo &info = propertyInfo(p);
    const QVariant value = coerce(info.type, v);
    // The journal records the coerced value under the property's name, the same value that is then
    // stored.
    pendingWrites.append({QString::fromLatin1(info.name), value});
    store(p, value);
}

void QuorinPrivate::resetToDefaults()
{
    // Only the property values are reset; the journal, pendingWrites and the injected faults stay.
    for (const PropertyInfo &info : properties())
        values[size_t(info.id)] = info.defaultValue;
}

std::optional<int> QuorinPrivate::takeFault(Method m)
{
    auto it = faults.find(int(m));
    if (it == faults.end())
        return std::nullopt;
    if (!it->sequence.isEmpty()) {
        // A queued code is used up by the call whether or not it is 0; a 0 makes that one call run
        // normally.
        const int code = it->sequence.takeFirst();
        if (code == 0)
            return std::nullopt; // this call acts normally
        return code;
    }
    // The permanent code applies only once the queue is empty.
    if (it->always)
        return it->alwaysCode;
    return std::nullopt;
}

int QuorinPrivate::call(Method m)
{
    using namespace Sim;
    const MethodSpec &spec = handlers().spec(m);
    CallContext ctx(*this, m);

    // A command-bearing method starts ctx.sent with its code, high byte first when it needs two
    // bytes, then the password in four bytes, low byte first. For code 0xFF01 and password 30 this
    // gives FF 01 1E 00 00 00.
    if (spec.command) {
        if (spec.command > 0xFF)
            ctx.sent.append(char(spec.command >> 8));
        ctx.sent.append(char(spec.command & 0xFF));
        const quint32 pwd = quint32(value(Prop::Password).toInt());
        for (int i = 0; i < 4; ++i)
            ctx.sent.append(char((pwd >> (8 * i)) & 0xFF));
    }

    int code = Code::Ok;
    bool answered = false;
    // The fault is taken before the connection is checked, so a queued code is used up even by a
    // call that ends with NoConnection.
    const std::optional<int> fault = takeFault(m);
    // A register method with no device held tries to connect first; if that fails, the result is
    // NoConnection and the handler never runs.
    if (spec.needs == Needs::Register && !device && !ctx.connect()) {
        code = Code::NoConnection;
    } else if (fault) {
        code = *fault;
        // An injected code counts as the register's answer only for register methods, so ECROutput
        // carries it as the result byte.
        answered = spec.needs == Needs::Register;
    } else {
        ctx.device = device;
        // The register the call began with (a Disconnect lets go of it in the middle).
        const std::shared_ptr<Sim::SimDevice> held = device;
        std::unique_lock<std::mutex> deviceLock;
        if (held)
            deviceLock = std::unique_lock(held->mutex);
        if (spec.needs == Needs::Register && ctx.device) {
            // The register's own exchange with the OFD goes on between the commands it is given.
            exchangeWithOFD(*ctx.device);
            // Operator 0 means the password matches no operator. Every register method but Connect
            // and Disconnect is then refused.
            const int op = ctx.device->operatorForPassword(value(Prop::Password).toInt());
            if (op == 0 && m != Method::Connect && m != Method::Disconnect) {
                code = Code::WrongPassword;
            } else if (op != 0) {
                store(Prop::OperatorNumber, op);
            }
        }
        if (code == Code::Ok && spec.handler) {
            // A dialog's handler runs with the device unlocked, because the dialog's own calls
            // lock it again one by one.
            if (spec.dialog && deviceLock.owns_lock())
                deviceLock.unlock(); // the dialog's own commands take the register one at a time
            code = spec.handler(ctx);
        }
        // The register's exchange is run again after the command, but only while the lock is still
        // held, which is never the case after a dialog.
        if (deviceLock.owns_lock()) {
            exchangeWithOFD(*held);
            deviceLock.unlock();
        }
        // What the command changed is kept (a while later, off its path) when the program keeps the register.
        if (held)
            SimWorld::instance().commandGiven();
        // Gets the final result code, the refusals included.
        if (ctx.device)
            afterCall(ctx.device->internals, m, code);
        // A call that never reached a register, or ended with NoConnection, has no answer, so its
        // ECROutput stays empty.
        answered = spec.needs == Needs::Register && code != Code::NoConnection;
    }

    // ECRInput/ECROutput keep the bytes of the last exchange with the register: a driver-level method
    // (no command) leaves them as they are.
    if (ctx.raw || spec.command) {
        QByteArray rx;
        // A raw handler's received bytes are shown exactly as they came. Otherwise the answer is
        // rebuilt as the command code, the result byte and the handler's data.
        if (ctx.raw) {
            rx = ctx.received;
        } else if (answered) {
            if (spec.command > 0xFF)
                rx.append(char(spec.command >> 8));
            rx.append(char(spec.command & 0xFF));
            // Only the low byte of a positive code is kept (0x1FF gives FF), and a negative code
            // gives 0.
            rx.append(char(code > 0 ? code & 0xFF : 0));
            rx.append(ctx.received);
        }
        store(Prop::ECRInput, bytesToHexText(ctx.sent));
        store(Prop::ECROutput, bytesToHexText(rx));
    }
    store(Prop::ResultCode, code);
    store(Prop::ResultCodeDescription, resultCodeDescription(code));
    // Read after the handler, so a Connect or Disconnect is reflected at once.
    store(Prop::Connected, bool(device));

    // The entry takes every write since the previous call, including writes made for other
    // purposes in between.
    journal.append(JournalEntry{QString::fromLatin1(methodName(m)), pendingWrites, code});
    journalThreads.append(QThread::currentThreadId());
    // A page that keeps the register busy for hours (status loop, load test) must not grow the journal without
    // end: it keeps the latest calls.
    constexpr qsizetype kJournalLimit = 100000;
    // Past the limit the oldest entry is dropped from both lists, which keeps journal and
    // journalThreads aligned.
    if (journal.size() > kJournalLimit) {
        journal.removeFirst();
        journalThreads.removeFirst();
    }
    // Cleared only after the entry is made, so writes made during the call's handler also belong
    // to this entry.
    pendingWrites.clear();
    return code;
}

} // namespace Tambrel
