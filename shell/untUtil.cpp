/*
 * Saves and restores a form's control values in a QSettings store, keyed by the objectName path
 * below the walked widget, and holds small parsing and formatting helpers for the pages.
 * SaveControlParams and LoadControlParams share one depth-first walk that skips tagged widgets and
 * separate windows, names each persisted control and hands it to SaveValue or LoadValue, which
 * branch on the control's Qt type. Secret line edits bypass the settings and go through the secret
 * store. Loading sets values as code does, so change handlers run, and each control is restored
 * inside a handler error capture so that a failing handler stops the walk.
 */
#include "untUtil.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "LangUtils.h"
#include "RadioGroup.h"
#include "SecretStore.h"
#include "TypedNumbers.h"
#include "untPages.h"
#include "untTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>

#include <cmath>
#include <optional>

namespace tessarin {

namespace {

constexpr int kMaxSavedText = 4096;

// Delphi-style day number: days since 1899-12-30, the time as the fraction of a day.
const QDateTime &DayZero()
{
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return zero;
}

double DateTimeToDays(const QDateTime &value)
{
    // Rebuilding from date and time drops the value's time spec, so a UTC or offset value counts
    // as local time; for example 1900-01-01 12:00 gives 2.5.
    const QDateTime local(value.date(), value.time());
    return double(DayZero().msecsTo(local)) / 86400000.0;
}

QDateTime DaysToDateTime(double days)
{
    // Rounds to the nearest millisecond before adding, so 2.5 gives 1900-01-01 12:00 again.
    return DayZero().addMSecs(qint64(std::llround(days * 86400000.0)));
}

bool IsSkipped(const QWidget *w)
{
    // A widget without the property reads as 0 and is walked.
    return w->property(kTagProperty).toInt() == kSkipTag;
}

// Qt's inner containers (the stacked widget of a tab widget, the viewport of a scroll area) add no part.
bool IsTransparent(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_")) || w->property(kNoNamePartProperty).toBool();
}

QString ChildName(const QString &prefix, const QWidget *w)
{
    // A transparent widget passes its prefix on unchanged, so its children are named as if they
    // sat directly in its parent.
    return IsTransparent(w) ? prefix : prefix + QLatin1Char('.') + w->objectName();
}

// Persisted kinds are leaves: their inner widgets (the line edit of a spin box...) are not walked.
bool IsPersistedKind(const QWidget *w)
{
    // QAbstractSpinBox makes every spin box a leaf, including a subclass that SaveValue and
    // LoadValue do not match, which then keeps nothing.
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QCheckBox *>(w)
           || qobject_cast<const QRadioButton *>(w) || qobject_cast<const TRadioGroup *>(w);
}

// A secret (password, key) goes to the secret store under its value name, never to the settings; a value
// that an earlier version left in the settings is removed from them.
void SaveSecret(const QString &name, QWidget *w, QSettings &s)
{
    // Only a line edit writes to the store; an empty text deletes the stored secret instead of
    // storing an empty one.
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (e->text().isEmpty())
            SecretStore::Remove(name);
        else
            SecretStore::Write(name, e->text());
    }
    // Runs for every secret control, whatever its type, so no copy stays in the settings.
    s.remove(name);
}

void LoadSecret(const QString &name, QWidget *w, QSettings &s)
{
    auto *e = qobject_cast<QLineEdit *>(w);
    if (!e)
        return;
    std::optional<QString> value = SecretStore::Read(name);
    // A value already in the store wins over one still in the settings; the settings copy is
    // removed only once the store has accepted the write, so a failing store leaves the value
    // where it was.
    if (s.contains(name)) { // left in the clear by an earlier version: moves to the store
        if (!value)
            value = s.value(name).toString();
        if (SecretStore::Write(name, *value))
            s.remove(name);
    }
    // Found in neither place, the control keeps its text.
    if (value)
        e->setText(*value);
}

void SaveValue(const QString &name, QWidget *w, QSettings &s)
{
    // Secrets are handled first, whatever their widget type, and never reach the branches below.
    if (kit::IsSecret(w)) {
        SaveSecret(name, w, s);
        return;
    }
    // QDateEdit and QTimeEdit derive from QDateTimeEdit and are saved here too, as day numbers.
    if (auto *e = qobject_cast<QDateTimeEdit *>(w)) {
        s.setValue(name, DateTimeToDays(e->dateTime()));
    } else if (auto *e = qobject_cast<QSpinBox *>(w)) {
        s.setValue(name, e->value());
    } else if (auto *e = qobject_cast<QDoubleSpinBox *>(w)) {
        s.setValue(name, e->value());
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // A read-only text is not written, so a value an earlier save left under this name stays
        // in the settings.
        if (!e->isReadOnly())
            s.setValue(name, e->text().left(kMaxSavedText));
    } else if (auto *e = qobject_cast<QPlainTextEdit *>(w)) {
        if (!e->isReadOnly())
            s.setValue(name, e->toPlainText().left(kMaxSavedText));
    } else if (auto *e = qobject_cast<QTextEdit *>(w)) {
        if (!e->isReadOnly())
            s.setValue(name, e->toPlainText().left(kMaxSavedText));
    } else if (auto *e = qobject_cast<QComboBox *>(w)) {
        // Only the index is stored, so reordering the items changes what a saved setting selects;
        // a combo with no current item stores -1.
        s.setValue(name, e->currentIndex());
    } else if (auto *e = qobject_cast<QCheckBox *>(w)) {
        s.setValue(name, e->isChecked() ? 1 : 0);
    } else if (auto *e = qobject_cast<QRadioButton *>(w)) {
        s.setValue(name, e->isChecked() ? 1 : 0);
    } else if (auto *e = qobject_cast<TRadioGroup *>(w)) {
        s.setValue(name, e->ItemIndex());
    }
}

// A value that cannot be read as the control's type is left alone (the control keeps its value).
bool ReadInt(const QVariant &v, int &out)
{
    bool ok = false;
    out = v.toInt(&ok);
    return ok;
}

bool ReadDouble(const QVariant &v, double &out)
{
    bool ok = false;
    out = v.toDouble(&ok);
    // Infinities and NaN count as unreadable, so they never reach a control.
    return ok && std::isfinite(out);
}

void LoadValue(const QString &name, QWidget *w, QSettings &s)
{
    if (kit::IsSecret(w)) {
        LoadSecret(name, w, s);
        return;
    }
    // An absent name leaves the control with whatever value it already has.
    if (!s.contains(name))
        return;
    const QVariant v = s.value(name);
    int i = 0;
    double d = 0;
    if (auto *e = qobject_cast<QDateTimeEdit *>(w)) {
        // A native store can hand back a real date-time; any other value is read as a day number,
        // as SaveValue wrote it.
        if (v.typeId() == QMetaType::QDateTime)
            e->setDateTime(v.toDateTime());
        else if (ReadDouble(v, d) && std::fabs(d) < 3.0e6)
            e->setDateTime(DaysToDateTime(d));
    } else if (auto *e = qobject_cast<QSpinBox *>(w)) {
        if (ReadInt(v, i))
            e->setValue(i);
    } else if (auto *e = qobject_cast<QDoubleSpinBox *>(w)) {
        if (ReadDouble(v, d))
            e->setValue(d);
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // A text is read back with the limit it was saved with, whatever the file holds.
        if (!e->isReadOnly())
            e->setText(v.toString().left(kMaxSavedText));
    } else if (auto *e = qobject_cast<QPlainTextEdit *>(w)) {
        if (!e->isReadOnly())
            e->setPlainText(v.toString().left(kMaxSavedText));
    } else if (auto *e = qobject_cast<QTextEdit *>(w)) {
        if (!e->isReadOnly())
            e->setPlainText(v.toString().left(kMaxSavedText));
    } else if (auto *e = qobject_cast<QComboBox *>(w)) {
        // An index outside the list selects the first item: with 3 items, a saved 5 or -1 both
        // give index 0.
        if (ReadInt(v, i))
            e->setCurrentIndex(i < 0 || i > e->count() - 1 ? 0 : i);
    } else if (auto *e = qobject_cast<QCheckBox *>(w)) {
        if (ReadInt(v, i))
            e->setChecked(i != 0);
    } else if (auto *e = qobject_cast<QRadioButton *>(w)) {
        if (ReadInt(v, i))
            e->setChecked(i != 0);
    } else if (auto *e = qobject_cast<TRadioGroup *>(w)) {
        // The number goes to the radio group unchecked; any range rule is its own.
        if (ReadInt(v, i))
            e->SetItemIndex(i);
    }
}

// Visits the descendants of the control, not the control itself, depth first in child order,
// calling the action once for each persisted leaf with its full value name.
template<class Action>
void Walk(const QString &prefix, QWidget *control, Action &&action)
{
    // Taken as a copy, so a child added or removed by a change handler during the walk does not
    // disturb this loop.
    const auto children = control->children();
    for (QObject *child : children) {
        auto *w = qobject_cast<QWidget *>(child);
        // Dialogs and other windows a form owns keep no settings of the form's.
        if (!w || IsSkipped(w) || w->isWindow())
            continue;
        // Built before the kind test, so a container's name becomes the prefix of everything
        // inside it.
        const QString name = ChildName(prefix, w);
        if (IsPersistedKind(w))
            action(name, w);
        else
            Walk(name, w, action);
    }
}

} // namespace

void SaveControlParams(const QString &Prefix, QWidget *Control, QSettings &Settings)
{
    Walk(Prefix, Control, [&Settings](const QString &name, QWidget *w) { SaveValue(name, w, Settings); });
}

void LoadControlParams(const QString &Prefix, QWidget *Control, QSettings &Settings)
{
    Walk(Prefix, Control, [&Settings](const QString &name, QWidget *w) {
        // Each control gets its own capture; Rethrow must run while the capture is alive, and it
        // raises the first handler failure, ending the walk so that later controls keep their
        // values.
        THandlerErrorCapture capture;
        LoadValue(name, w, Settings);
        capture.Rethrow();
    });
}

std::unique_ptr<QSettings> OpenParamsKey()
{
#ifdef Q_OS_WIN
    // The caller owns the returned settings; as with any QSettings, changes reach storage on sync
    // or when the object is destroyed.
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Vendra\\Tests\\Halvek\\U2\\Param"), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vendra"),
                                       QStringLiteral("Tests/Halvek/U2/Param"));
#endif
}

bool ParamsKeyExists(QSettings &Settings)
{
    // allKeys also lists the keys of every subgroup, so one saved control anywhere under the key
    // counts.
    return !Settings.allKeys().isEmpty();
}

// ---- input helpers ------------------------------------------------------------------------------------

Tambrel::Currency GetSumm(const QString &Text, const QString &FieldName, TAmountRounding Rounding)
{
    // Parsing and rounding are done by TypedAmountCents; an empty optional means the text was
    // refused.
    const std::optional<qint64> cents = TypedAmountCents(Text, Rounding);
    if (!cents)
        throw Exception(InvalidFieldMessage(FieldName, QStringLiteral("\r\n")));
    // Hundredths become the raw four-decimal value: 1,005 gives 101 cents and raw 10100.
    return Tambrel::Currency::fromRaw(*cents * (Tambrel::Currency::Scale / 100));
}

void CheckIntStr(const QString &Text, const QString &FieldName)
{
    if (!IsIntFieldText(Text))
        throw Exception(InvalidFieldMessage(FieldName));
}

// ---- conversions --------------------------------------------------------------------------------------

QString IntToHex(int Value, int Digits)
{
    // arg pads but never truncates: IntToHex(255, 4) gives "00FF", and IntToHex(0x12345, 2) gives
    // "12345".
    return QStringLiteral("%1").arg(uint(Value), Digits, 16, QLatin1Char('0')).toUpper();
}

QString GetBitStr(qint64 Value, int Bit)
{
    return BoolToYesNo(TestBit(Value, Bit));
}

quint8 EncodeTCPPort(quint16 Port)
{
    // Keeps the high nibble of the high byte and the low nibble of the low byte: 0x1234 gives
    // 0x14.
    return quint8(((Port >> 8) & 0xF0) | (Port & 0x0F));
}

quint16 DecodeTCPPort(quint8 Value)
{
    // Puts the nibbles back and always sets the 0x30 bits: 0x14 gives 0x1034, which encodes to
    // 0x14 again.
    return quint16(((Value & 0xF0) << 8) | (Value & 0x0F) | 0x30);
}

QString GetINN(const QString &Text)
{
    // Only an empty text is replaced; a text of blanks is returned as it is.
    return Text.isEmpty() ? GetRes(QT_TRANSLATE_NOOP("Res", "не задан")) : Text;
}

QString GetRNM(const QString &Text)
{
    return Text.isEmpty() ? GetRes(QT_TRANSLATE_NOOP("Res", "не задан")) : Text;
}

QString GetSerialNumber(const QString &Text)
{
    return Text.isEmpty() ? GetRes(QT_TRANSLATE_NOOP("Res", "не введен")) : Text;
}

// ---- numbers typed by the user ------------------------------------------------------------------------

double StrToFloat(const QString &Text)
{
    QLocale locale;
    // QLocale() is the default locale, normally the system one; trimming lets surrounding blanks
    // pass.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(Text.trimmed(), &ok);
    // An out-of-range or infinite value is refused like any other bad text.
    if (!ok || !std::isfinite(value))
        throw Exception(NotAFloatMessage(Text));
    return value;
}

qint64 StrToInt64(const QString &Text)
{
    // The parsing rules are TypedInt64's; an empty optional means the text was refused.
    const std::optional<qint64> value = TypedInt64(Text);
    if (!value)
        throw Exception(NotAnIntegerMessage(Text));
    return *value;
}

} // namespace tessarin
