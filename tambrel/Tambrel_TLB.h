#pragma once
// The cash-register driver component: the host class TQuorin with the driver's properties and methods.
//
// Every property and method is declared once, in QuorinVocabulary.def; the typed accessors below are
// generated from that table. Properties are state of the object and keep their last value; methods take
// no arguments, act on the properties and return the result code (0 for success).

#include "Currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

class QDialog;

namespace Tambrel {

enum class PropType { Int, Bool, Currency, Double, DateTime, String, Variant };
enum class Access { R, RW };

enum class Prop : int {
#define QUORIN_PROPERTY(Name, Type, Acc, Default) Name,
#define QUORIN_METHOD(Name)
#include "QuorinVocabulary.def"
#undef QUORIN_PROPERTY
#undef QUORIN_METHOD
    Count_
};

enum class Method : int {
#define QUORIN_PROPERTY(Name, Type, Acc, Default)
#define QUORIN_METHOD(Name) Name,
#include "QuorinVocabulary.def"
#undef QUORIN_PROPERTY
#undef QUORIN_METHOD
    Count_
};

constexpr int PropertyCount = int(Prop::Count_);
constexpr int MethodCount = int(Method::Count_);

struct PropertyInfo
{
    Prop id;
    const char *name;
    PropType type;
    Access access;
    QVariant defaultValue;
};

struct MethodInfo
{
    Method id;
    const char *name;
};

std::span<const PropertyInfo> properties();
std::span<const MethodInfo> methods();
const PropertyInfo &propertyInfo(Prop p);
const char *methodName(Method m);
std::optional<Prop> findProperty(const QString &name);
std::optional<Method> findMethod(const QString &name);
const char *typeName(PropType t);

// Converts a value to the property's type (as the component stores it).
QVariant coerce(PropType type, const QVariant &value);

// A failure of the component itself, not a result code: creation of an unregistered class and the like.
class ComponentError : public std::runtime_error
{
public:
    explicit ComponentError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// One method call as the component saw it: the property writes since the previous call, in order.
struct JournalEntry
{
    QString method;
    QList<std::pair<QString, QVariant>> writes;
    int result = 0;

    QVariant written(const QString &property) const; // last value written before the call, or invalid
};

namespace Sim { class SimDevice; }
class QuorinPrivate;

// A lock of the host's that every property access and method call of an object takes first, once the host
// sets it. Re-entrant for the thread that holds it: a caller holding it across several accesses makes them
// one unit that no other thread's access can interleave.
class AccessGate
{
public:
    virtual ~AccessGate() = default;
    virtual void enter() = 0;
    virtual void leave() = 0;
};

class TQuorin
{
public:
    // Creates the component registered under the configured class identifier (see classId()).
    TQuorin();
    // Creates the component registered under the given class identifier; ComponentError when none is.
    explicit TQuorin(const QString &classIdentifier);
    virtual ~TQuorin();
    TQuorin(const TQuorin &) = delete;
    TQuorin &operator=(const TQuorin &) = delete;

    // ---- typed properties and methods (generated from the vocabulary) ----
#define QUORIN_TYPE_Int int
#define QUORIN_TYPE_Bool bool
#define QUORIN_TYPE_Currency ::Tambrel::Currency
#define QUORIN_TYPE_Double double
#define QUORIN_TYPE_DateTime QDateTime
#define QUORIN_TYPE_String QString
#define QUORIN_TYPE_Variant QVariant
#define QUORIN_SETTER_R(Name, Type)
#define QUORIN_SETTER_RW(Name, Type) \
    void set##Name(QUORIN_TYPE_##Type value) { setProperty(Prop::Name, QVariant::fromValue(value)); }
#define QUORIN_PROPERTY(Name, Type, Acc, Default) \
    QUORIN_TYPE_##Type Name() const { return property(Prop::Name).value<QUORIN_TYPE_##Type>(); } \
    QUORIN_SETTER_##Acc(Name, Type)
#define QUORIN_METHOD(Name) \
    int Name() { return call(Method::Name); }
#include "QuorinVocabulary.def"
#undef QUORIN_PROPERTY
#undef QUORIN_METHOD
#undef QUORIN_SETTER_R
#undef QUORIN_SETTER_RW

    // ---- generic access, for table-driven code ----
    QVariant property(Prop p) const;
    void setProperty(Prop p, const QVariant &value);
    int call(Method m);

    // Sets the gate every later access takes (nullptr: none). Set it before other threads use the object.
    void setAccessGate(AccessGate *gate);

    // ---- test support: journal and fault injection ----
    QList<JournalEntry> journal() const;
    void clearJournal();
    // The method returns `code` (without acting) the next `times` calls; times < 0: always.
    void injectResult(Method m, int code, int times = 1);
    // The method returns the codes one after another; when they are used up it acts normally again.
    // A 0 in the sequence lets the method act normally for that call.
    void injectSequence(Method m, const QList<int> &codes);
    void clearFaults();

    // ---- registration and creation ----
    // The class identifier of the simulated register.
    static QString simulatorClassId();
    // The identifier used by TQuorin(): the environment variable TAMBREL_CLSID, else the component's own
    // setting "ClassId", else the simulated register.
    static QString classId();
    // Makes every later creation fail with this message (std::nullopt: creation works again).
    static void setCreationFailure(const std::optional<QString> &message);

    // The component's settings file group (connection settings kept between runs).
    void loadSettings();
    void saveSettings() const;

    // ---- the component's own dialogs ----
    // The component shows its modal dialogs (its properties, its tables) through this function once the
    // host program sets one, so that the program's way of asking the user, and its tests' answers, cover
    // them too; nullptr: QDialog::exec.
    using DialogRunner = int (*)(QDialog &dialog);
    static void setDialogRunner(DialogRunner runner);

    // ---- the simulated register's start ----
    // The profile the register starts from when no profile is named and no state of it is saved (see the
    // README); a program sets it before its first driver object. Empty: the component's default.
    static void setDefaultRegisterProfile(const QString &name);

private:
    std::unique_ptr<QuorinPrivate> d;
    friend class QuorinPrivate;
};

} // namespace Tambrel
